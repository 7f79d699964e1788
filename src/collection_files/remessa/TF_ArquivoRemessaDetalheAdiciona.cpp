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
#include "platform/MemDataset.h"
#include "platform/Messages.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tulva::cob::remessa {

TF_ArquivoRemessaDetalheAdiciona::TF_ArquivoRemessaDetalheAdiciona(TF_ArquivoRemessa* console, TF_ArquivoRemessaDetalhe* detalhe,
                                                                   QWidget* parent)
    : TCF_Dialog_Form7(parent), console_(console), detalhe_(detalhe)
{
    setObjectName(QStringLiteral("F_ArquivoRemessaDetalheAdiciona"));
    setWindowTitle(QStringLiteral("Adicionar Instruções na Remessa"));
    auto* grade = new QGridLayout(Corpo);
    auto radio = [this](const QString& nome, const QString& texto) {
        auto* r = new QRadioButton(texto, Corpo);
        r->setObjectName(nome);
        connect(r, &QRadioButton::toggled, this, [this] { AtualizaControles(); });
        return r;
    };
    auto edit = [this](const QString& nome) {
        auto* e = new QLineEdit(Corpo);
        e->setObjectName(nome);
        return e;
    };
    cxRadioButton1 = radio(QStringLiteral("cxRadioButton1"), QStringLiteral("Todas instruções não enviadas"));
    cxRadioButton2 = radio(QStringLiteral("cxRadioButton2"), QStringLiteral("Instruções geradas em"));
    cxDateEdit1 = new QDateEdit(Corpo);
    cxDateEdit1->setObjectName(QStringLiteral("cxDateEdit1"));
    cxDateEdit2 = new QDateEdit(Corpo);
    cxDateEdit2->setObjectName(QStringLiteral("cxDateEdit2"));
    for (QDateEdit* d : {cxDateEdit1, cxDateEdit2}) {
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
    }
    cxRadioButton3 = radio(QStringLiteral("cxRadioButton3"), QStringLiteral("Título Avulso"));
    Edit2 = edit(QStringLiteral("Edit2"));
    cxRadioButton5 = radio(QStringLiteral("cxRadioButton5"), QStringLiteral("Borderô"));
    Edit3 = edit(QStringLiteral("Edit3"));
    cxRadioButton4 = radio(QStringLiteral("cxRadioButton4"), QStringLiteral("Todos os Títulos de Pastas Fechadas"));
    CheckBox1 = new QCheckBox(QStringLiteral("Espécie"), Corpo);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    Edit1 = edit(QStringLiteral("Edit1"));
    Label1 = new QLabel(Corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    // The lookups: the chosen key goes into the box; a key typed by hand is checked on leaving it.
    const auto pesquisa = [this](const QString& nome, QLineEdit* caixa, const QString& sql, int resultado,
                                 const QString& naoEncontrado) {
        auto* p = new TtlPesquisa(Corpo);
        p->setObjectName(nome);
        p->setSQL(sql);
        p->setReturn(caixa);
        p->TelvarroOptions.Result = resultado;
        p->TelvarroOptions.MsgNotFound = naoEncontrado;
        return p;
    };
    tlPesquisa1 = pesquisa(QStringLiteral("tlPesquisa1"), Edit2, SqlPesquisaTituloAdicao(), 1,
                           QStringLiteral("Título Não Encontrado"));
    tlPesquisa2 = pesquisa(QStringLiteral("tlPesquisa2"), Edit1, SqlPesquisaEspecieAdicao(), 2,
                           QStringLiteral("Espécie Não Encontrada"));
    tlPesquisa2->TelvarroOptions.ResultDesc = 1;
    tlPesquisa2->TelvarroOptions.Description = Label1;
    tlPesquisa3 = pesquisa(QStringLiteral("tlPesquisa3"), Edit3, SqlPesquisaBorderoAdicao(), 1,
                           QStringLiteral("Borderô Não Encontrado"));
    grade->addWidget(cxRadioButton1, 0, 0, 1, 4);
    grade->addWidget(cxRadioButton2, 1, 0);
    grade->addWidget(cxDateEdit1, 1, 1);
    grade->addWidget(cxDateEdit2, 1, 2, 1, 2);
    grade->addWidget(cxRadioButton3, 2, 0);
    grade->addWidget(Edit2, 2, 1, 1, 2);
    grade->addWidget(tlPesquisa1, 2, 3);
    grade->addWidget(cxRadioButton5, 3, 0);
    grade->addWidget(Edit3, 3, 1, 1, 2);
    grade->addWidget(tlPesquisa3, 3, 3);
    grade->addWidget(cxRadioButton4, 4, 0, 1, 4);
    grade->addWidget(CheckBox1, 5, 0);
    grade->addWidget(Edit1, 5, 1);
    grade->addWidget(tlPesquisa2, 5, 2);
    grade->addWidget(Label1, 5, 3);
    cxRadioButton1->setChecked(true);
    CheckBox1->setChecked(false);
    CheckBox1Click();
    AtualizaControles();
}

void TF_ArquivoRemessaDetalheAdiciona::CheckBox1Click()
{
    const bool marcado = CheckBox1->isChecked();
    Edit1->setEnabled(marcado);
    tlPesquisa2->setEnabled(marcado);
    Label1->setEnabled(marcado);
    if (marcado) Edit1->setFocus();
}

void TF_ArquivoRemessaDetalheAdiciona::AtualizaControles()
{
    cxDateEdit1->setEnabled(cxRadioButton2->isChecked());
    cxDateEdit2->setEnabled(cxRadioButton2->isChecked());
    Edit2->setEnabled(cxRadioButton3->isChecked());
    tlPesquisa1->setEnabled(cxRadioButton3->isChecked());
    Edit3->setEnabled(cxRadioButton5->isChecked());
    tlPesquisa3->setEnabled(cxRadioButton5->isChecked());
    const bool especie = !cxRadioButton3->isChecked() && !cxRadioButton5->isChecked();
    CheckBox1->setEnabled(especie);
    if (!especie) CheckBox1->setChecked(false);
}

void TF_ArquivoRemessaDetalheAdiciona::FormShow()
{
    // The lookups of the dialog read the remittance's bank (key 1) and company (key 2).
    LimpaClausulaIn7(1);
    GravaClausulaIn7(1, console_->Main_CDS->field(QStringLiteral("CODIGO_BANCO")).asFloat());
    LimpaClausulaIn7(2);
    GravaClausulaIn7(2, console_->EmpresaSelecionada());
    cxDateEdit1->setDate(QDate::currentDate());
    cxDateEdit2->setDate(QDate::currentDate());
}

void TF_ArquivoRemessaDetalheAdiciona::B_OKClick()
{
    platform::Dataset& remessa = *console_->Main_CDS;
    AdicaoInstrucoes a;
    a.modo = cxRadioButton2->isChecked()   ? ModoAdicao::Periodo
             : cxRadioButton3->isChecked() ? ModoAdicao::TituloAvulso
             : cxRadioButton5->isChecked() ? ModoAdicao::Bordero
             : cxRadioButton4->isChecked() ? ModoAdicao::PastasFechadas
                                           : ModoAdicao::Todas;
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
    a.listaVazia = !lista.active() || lista.isEmpty();
    if (!a.listaVazia) a.instrucaoLista = lista.field(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).value();
    try {
        AdicionaInstrucoes(Global_Library->DBXConnection.connection(), a);
    } catch (const platform::Abort&) {
        throw;
    } catch (const platform::Error& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        if (mensagem == u"Borderô não informado!") {
            platform::Messages::show({platform::MessageKind::Padrao, mensagem, QMessageBox::Warning});
        } else {
            platform::Messages::erro(mensagem);
            if (mensagem == u"Espécie inexistente !") Edit1->setFocus();
        }
        platform::abortSilently();
    }
    TCF_Dialog_Form7::B_OKClick();
}

} // namespace tulva::cob::remessa
