// The dialog that adds instructions of titles to a remittance.
#include "collection_files/remessa/TF_ArquivoRemessaDetalheAdiciona.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/base/TtlPesquisa.h"
#include "collection_files/remessa/AdicionaInstrucoes.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_ArquivoRemessaDetalhe.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::cob::remessa {

// Gathers how the user wants instructions chosen and hands it to AdicionaInstrucoes as one
// AdicaoInstrucoes record. The constructor builds the inputs and ties each radio button to
// AtualizaControles, which decides what can be edited. FormShow then loads the shared lookup keys
// from the console's current remittance. On OK the inputs, that remittance and the state of the
// detail form's instruction list are copied into the record. The base class's OK is reached only
// when the addition succeeds, and a failure shows a message and stops silently.
TF_ArquivoRemessaDetalheAdiciona::TF_ArquivoRemessaDetalheAdiciona(TF_ArquivoRemessa* console, TF_ArquivoRemessaDetalhe* detalhe,
                                                                   QWidget* parent)
    : TCF_Dialog_Form7(parent), console_(console), detalhe_(detalhe)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_ArquivoRemessaDetalheAdiciona"));
    setWindowTitle(QStringLiteral("Adicionar Instruções na Remessa"));
    platform::FormBuilder ui(this);
    // The ways of choosing, each with its inputs on its line, and the species filter.
    platform::Area modos = ui.area(Corpo, Arrange::Grid);
    cxRadioButton1 = modos.radio("cxRadioButton1", "Todas instruções não enviadas", at(0, 0, 1, 4));
    cxRadioButton2 = modos.radio("cxRadioButton2", "Instruções geradas em", at(1, 0));
    cxDateEdit1 = modos.date("cxDateEdit1", {}, at(1, 1));
    cxDateEdit2 = modos.date("cxDateEdit2", {}, at(1, 2, 1, 2));
    cxRadioButton3 = modos.radio("cxRadioButton3", "Título Avulso", at(2, 0));
    Edit2 = modos.lineEdit("Edit2", {}, at(2, 1, 1, 2));
    tlPesquisa1 = modos.make<TtlPesquisa>("tlPesquisa1", {}, at(2, 3));
    cxRadioButton5 = modos.radio("cxRadioButton5", "Borderô", at(3, 0));
    Edit3 = modos.lineEdit("Edit3", {}, at(3, 1, 1, 2));
    tlPesquisa3 = modos.make<TtlPesquisa>("tlPesquisa3", {}, at(3, 3));
    cxRadioButton4 = modos.radio("cxRadioButton4", "Todos os Títulos de Pastas Fechadas", at(4, 0, 1, 4));
    CheckBox1 = modos.check("CheckBox1", "Espécie", at(5, 0));
    Edit1 = modos.lineEdit("Edit1", {}, at(5, 1));
    tlPesquisa2 = modos.make<TtlPesquisa>("tlPesquisa2", {}, at(5, 2));
    Label1 = modos.display("Label1", {}, at(5, 3));
    // The lookups: the chosen key goes into the box; a key typed by hand is checked on leaving it.
    const auto pesquisa = [](TtlPesquisa* p, QLineEdit* caixa, const QString& sql, int resultado, const QString& naoEncontrado) {
        p->setSQL(sql);
        p->setReturn(caixa);
        p->TelvarroOptions.Result = resultado;
        p->TelvarroOptions.MsgNotFound = naoEncontrado;
    };
    // The three lookups differ in query, target box, result setting and not-found text. The
    // species one also fills Label1 with a description, which is why it gets two more options
    // below.
    pesquisa(tlPesquisa1, Edit2, SqlPesquisaTituloAdicao(), 1, QStringLiteral("Título Não Encontrado"));
    pesquisa(tlPesquisa2, Edit1, SqlPesquisaEspecieAdicao(), 2, QStringLiteral("Espécie Não Encontrada"));
    pesquisa(tlPesquisa3, Edit3, SqlPesquisaBorderoAdicao(), 1, QStringLiteral("Borderô Não Encontrado"));
    tlPesquisa2->TelvarroOptions.ResultDesc = 1;
    tlPesquisa2->TelvarroOptions.Description = Label1;

    // A change of choice toggles two buttons, the one going off and the one going on, so
    // AtualizaControles runs twice. That is harmless because it only derives the enabled states
    // from what is checked at that moment.
    for (QRadioButton* r : {cxRadioButton1, cxRadioButton2, cxRadioButton3, cxRadioButton5, cxRadioButton4})
        ui.on(r, &QRadioButton::toggled, [this] { AtualizaControles(); });
    ui.on(CheckBox1, &QCheckBox::toggled, [this] { CheckBox1Click(); });
    cxRadioButton1->setChecked(true);
    CheckBox1->setChecked(false);
    // Unticking a box that is already unticked emits no toggled signal, so the species inputs get
    // their initial disabled state from this direct call.
    CheckBox1Click();
    AtualizaControles();
}

// The species box, its lookup and the description follow the tick. Unticking leaves the typed text
// in Edit1, and B_OKClick sends the tick separately as filtraEspecie.
void TF_ArquivoRemessaDetalheAdiciona::CheckBox1Click()
{
    const bool marcado = CheckBox1->isChecked();
    Edit1->setEnabled(marcado);
    tlPesquisa2->setEnabled(marcado);
    Label1->setEnabled(marcado);
    if (marcado) Edit1->setFocus();
}

// Derives every enabled state from the radio buttons and remembers nothing, so it can be called at
// any time and in any order.
void TF_ArquivoRemessaDetalheAdiciona::AtualizaControles()
{
    cxDateEdit1->setEnabled(cxRadioButton2->isChecked());
    cxDateEdit2->setEnabled(cxRadioButton2->isChecked());
    Edit2->setEnabled(cxRadioButton3->isChecked());
    tlPesquisa1->setEnabled(cxRadioButton3->isChecked());
    Edit3->setEnabled(cxRadioButton5->isChecked());
    tlPesquisa3->setEnabled(cxRadioButton5->isChecked());
    // A single title or a borderô excludes the species filter. For example, choosing
    // cxRadioButton3 while CheckBox1 is ticked disables the check and unticks it, and the
    // resulting toggled signal runs CheckBox1Click, which disables Edit1 and its lookup.
    const bool especie = !cxRadioButton3->isChecked() && !cxRadioButton5->isChecked();
    CheckBox1->setEnabled(especie);
    if (!especie) CheckBox1->setChecked(false);
}

// The clause lists live outside the dialog, so each is cleared before its single value is written.
// Otherwise values left by an earlier window would remain beside the new one.
void TF_ArquivoRemessaDetalheAdiciona::FormShow()
{
    // The lookups of the dialog read the remittance's bank (key 1) and company (key 2).
    LimpaClausulaIn7(1);
    GravaClausulaIn7(1, console_->Main_CDS->field(QStringLiteral("CODIGO_BANCO")).asFloat());
    LimpaClausulaIn7(2);
    GravaClausulaIn7(2, console_->EmpresaSelecionada());
    // Both ends of the period start at today, even though the date boxes stay disabled until
    // cxRadioButton2 is chosen.
    cxDateEdit1->setDate(QDate::currentDate());
    cxDateEdit2->setDate(QDate::currentDate());
}

// Copies everything into the record before touching the database, then lets the outcome of
// AdicionaInstrucoes decide whether the dialog may finish.
void TF_ArquivoRemessaDetalheAdiciona::B_OKClick()
{
    platform::Dataset& remessa = *console_->Main_CDS;
    AdicaoInstrucoes a;
    // Todas is the fallback of the chain, so cxRadioButton1 is never tested. A new way of choosing
    // needs its own branch here, or it would be taken as Todas.
    a.modo = cxRadioButton2->isChecked()   ? ModoAdicao::Periodo
             : cxRadioButton3->isChecked() ? ModoAdicao::TituloAvulso
             : cxRadioButton5->isChecked() ? ModoAdicao::Bordero
             : cxRadioButton4->isChecked() ? ModoAdicao::PastasFechadas
                                           : ModoAdicao::Todas;
    // The keys, account, date and company come from the console's current row, so that row must
    // still be the remittance the detail form shows.
    a.remessa = remessa.field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat();
    a.codigoBanco = remessa.field(QStringLiteral("CODIGO_BANCO")).asFloat();
    a.contaCorrente = remessa.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    a.dataRemessa = remessa.field(QStringLiteral("DATA")).asDateTime();
    a.empresaRemessa = remessa.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    a.empresaSelecionada = console_->EmpresaSelecionada();
    a.dataInicio = cxDateEdit1->date();
    a.dataFim = cxDateEdit2->date();
    a.numeroTitulo = Edit2->text();
    a.bordero = Edit3->text();
    a.filtraEspecie = CheckBox1->isChecked();
    a.especie = Edit1->text().trimmed();
    a.tipoRemessa = console_->TipoParametrizacaoBoleto();
    platform::Dataset& lista = *detalhe_->CDS_InstrucaoTitulo;
    // A list that is closed counts as empty. Only a list with rows has a current instruction code
    // to read, so instrucaoLista keeps its default otherwise.
    a.listaVazia = !lista.active() || lista.isEmpty();
    if (!a.listaVazia) a.instrucaoLista = lista.field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
    try {
        AdicionaInstrucoes(Global_Library->DBXConnection.connection(), a);
    } catch (const platform::Abort&) {
        throw;
    } catch (const platform::Error& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        // The error is recognised by its exact text, including accents and punctuation. Rewording
        // it where it is raised would send it to the general error box instead of the warning.
        if (mensagem == u"Borderô não informado!") {
            platform::Messages::show({platform::MessageKind::Padrao, mensagem, QMessageBox::Warning});
        } else {
            platform::Messages::erro(mensagem);
            // The text matched here has a space before the exclamation mark, and it must stay
            // identical for the focus to return to the species box.
            if (mensagem == u"Espécie inexistente !") Edit1->setFocus();
        }
        // The user has already seen the message, so the stop carries none. It also keeps the base
        // OK below from running, and the inputs stay as they were typed.
        platform::abortSilently();
    }
    TCF_Dialog_Form7::B_OKClick();
}

} // namespace tulva::cob::remessa
