// The boleto web service's remittance wizard, its first step: instructions distributed into one remittance per kind.
#include "collection_files/remessa/TF_RemessaPlugBoleto.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/base/TtlPesquisa.h"
#include "collection_files/remessa/AdicionaInstrucoes.h"
#include "collection_files/remessa/AssistentePlugBoleto.h"
#include "collection_files/remessa/Remessas.h"
#include "collection_files/remessa/TF_ArquivoRemessa.h"
#include "collection_files/remessa/TF_RemessaPlugBoleto_Detalhe.h"
#include "frame/Controles.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace tulva::cob::remessa {

namespace {

// Lets the user filter pending instructions and spreads them over new remittances, one per
// instruction kind, before the wizard's second window opens. B_AdicionaClick refreshes the
// console's list, validates the filters and calls SeparaInstrucoesPorTipo, which creates each
// remittance through the console's dataset and stamps the instructions on it. The new keys and
// numbers go into the shared clause lists 99 and 77, which outlive a single click. The grid is
// read again after each addition or removal. Cancelling undoes the remittances first and clears
// those lists afterwards.
const QString kAtencao = QStringLiteral("Atenção");

// Shows the warning and returns normally. It does not abort, so a caller that must stop has to
// return by itself, as ValidaFiltros does.
void Aviso(const QString& texto, const QString& titulo = kAtencao)
{
    platform::Messages::padrao(texto, QMessageBox::Warning, QMessageBox::Ok, titulo);
}

// A box the user must fill again: emptied, and focused when it can take the focus.
void Limpa(QLineEdit* caixa)
{
    caixa->clear();
    if (caixa->isEnabled() && caixa->isVisible()) caixa->setFocus();
}

} // namespace

TF_RemessaPlugBoleto::TF_RemessaPlugBoleto(TF_ArquivoRemessa* console, QWidget* parent)
    : frame::TCF_Global_Form7(parent), console_(console)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_RemessaPlugBoleto"));
    setWindowTitle(QStringLiteral("Adicionar Instruções na Remessa"));
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    B_Proximo = AdicionaBotao(QStringLiteral("B_Proximo"), QStringLiteral("Próximo"),
                              QStringLiteral("Separa os Títulos e  continua para o próximo passo"));
    B_Sair = AdicionaBotao(QStringLiteral("B_Sair"), QStringLiteral("&Cancela"), QStringLiteral("Fechar a janela"));

    // The remittances' date and account.
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area cabecalho = corpo.panel("Panel1", Arrange::GridCaptionsAbove);
    CXD_DataRemessa = cabecalho.dateEdit("CXD_DataRemessa", {}, "Data Remessa", at(1, 0));
    // The date is for display only. It stays disabled, FormShow sets it to today, and adicao()
    // does not read it, because the date used comes from the remittance's own row.
    CXD_DataRemessa->setEnabled(false);
    LBL_Conta = cabecalho.display("LBL_Conta", "Conta Corrente", at(1, 1));
    cabecalho.stretchColumn(2);

    // The ways of choosing, each with its inputs on its line, the species filter, and the buttons.
    platform::Area filtros = corpo.group("GBX_Filtros", "Opções de Filtro", Arrange::Grid);
    GBX_Filtros = filtros.as<QGroupBox>();
    RB_Todas = filtros.radio("RB_Todas", "Todas instruções não enviadas", at(0, 0, 1, 4));
    RB_GeradasEm = filtros.radio("RB_GeradasEm", "Instruções geradas em", at(1, 0));
    CXD_DataInicial = filtros.dateEdit("CXD_DataInicial", {}, {}, at(1, 1));
    CXD_DataFinal = filtros.dateEdit("CXD_DataFinal", {}, {}, at(1, 2));
    RB_TituloAvuslo = filtros.radio("RB_TituloAvuslo", "Título Avulso", at(2, 0));
    EDT_Avulso = filtros.lineEdit("EDT_Avulso", {}, at(2, 1, 1, 2));
    tlP_Avulsos = filtros.make<TtlPesquisa>("tlP_Avulsos", {}, at(2, 3));
    RB_Bordero = filtros.radio("RB_Bordero", "Borderô", at(3, 0));
    EDT_Bordero = filtros.lineEdit("EDT_Bordero", {}, at(3, 1, 1, 2));
    tlP_Bordero = filtros.make<TtlPesquisa>("tlP_Bordero", {}, at(3, 3));
    RB_PastaFechada = filtros.radio("RB_PastaFechada", "Todos os Títulos de Pastas Fechadas", at(4, 0, 1, 4));
    CHK_Especie = filtros.check("CHK_Especie", "Espécie", at(5, 0));
    EDT_Especie = filtros.lineEdit("EDT_Especie", {}, at(5, 1));
    tlP_Especie = filtros.make<TtlPesquisa>("tlP_Especie", {}, at(5, 2));
    LBL_Especie = filtros.display("LBL_Especie", {}, at(5, 3, 1, 2));
    B_Adiciona = filtros.button("B_Adiciona", "Adiciona", at(0, 5, 2, 1), "Adiciona os Títulos á Remessa");
    B_Remove = filtros.button("B_Remove", "Remove", at(2, 5, 2, 1), "Remove os Títulos Selecionados da Remessa");
    filtros.stretchColumn(4);
    // The lookups of the instruction dialog, without the title's approval.
    const auto pesquisa = [](TtlPesquisa* p, QLineEdit* caixa, const QString& sql, int resultado, const QString& naoEncontrado) {
        p->setSQL(sql);
        p->setReturn(caixa);
        p->TelvarroOptions.Result = resultado;
        p->TelvarroOptions.MsgNotFound = naoEncontrado;
    };
    pesquisa(tlP_Avulsos, EDT_Avulso, SqlPesquisaTituloAdicao(true), 1, QStringLiteral("Título Não Encontrado"));
    pesquisa(tlP_Especie, EDT_Especie, SqlPesquisaEspecieAdicao(), 2, QStringLiteral("Espécie Não Encontrada"));
    pesquisa(tlP_Bordero, EDT_Bordero, SqlPesquisaBorderoAdicao(true), 1, QStringLiteral("Borderô Não Encontrado"));
    tlP_Especie->TelvarroOptions.ResultDesc = 1;
    tlP_Especie->TelvarroOptions.Description = LBL_Especie;
    LBL_Aviso = corpo.label("LBL_Aviso", "Adicionando os Títulos à Remessa. Por favor, aguarde...");
    LBL_Aviso->hide();

    // What this run distributed.
    Q_InstrucaoTitulo = ui.query("Q_InstrucaoTitulo", SqlInstrucoesAssistente());
    DSP_InstrucaoTitulo = ui.provider("DSP_InstrucaoTitulo", Q_InstrucaoTitulo);
    CDS_InstrucaoTitulo = ui.clientDataset("CDS_InstrucaoTitulo", DSP_InstrucaoTitulo);
    // The format is set after each open because reabreInstrucoes closes and opens the dataset
    // repeatedly. A result without VALOR is tolerated.
    CDS_InstrucaoTitulo->afterOpen = [](platform::Dataset& d) {
        if (auto* v = d.findField(QStringLiteral("VALOR"))) v->displayFormat = QStringLiteral("###,###,##0.00");
    };
    DS_Conteudo = ui.source("DS_Conteudo", CDS_InstrucaoTitulo);
    // The grid is editable so that SELECIONA can be ticked. B_RemoveClick takes the rows where it
    // is 1 and identifies them by SEQUENCIAL_INSTRUCAO_RECEBER, so the query must keep supplying
    // both fields.
    CXG_Titulos = corpo.grid("CXG_Titulos", DS_Conteudo, {
        {.fieldName = "SELECIONA", .title = "Excluir", .width = 50, .check = true},
        {"SEQUENCIAL_TITULO_RECEBER", "Chave", 60, {}, true},
        {"NUMERO_TITULO", "Nº Título", 90, {}, true},
        {"CODIGO_ESPECIE", "Espécie", 50, {}, true},
        {"RAZAO_SOCIAL", "Sacado", 200, {}, true},
        {"DATA_EMISSAO", "Emissão", 80, {}, true},
        {"DATA_VENCIMENTO_ORIGINAL", "Vencimento", 80, {}, true},
        {"VALOR", "Valor", 90, {}, true},
        {"SEQUENCIAL_INSTRUCAO_RECEBER", "Seq. Instrução", 0, {}, true, false},
        {"DESCRICAO", "Instrução", 150, {}, true},
        {"NUMERO_TITULO_BANCO", "Nosso Número", 110, {}, true},
    }, grow(), platform::GridMode::Editable);
    TGlobal_Library::Default(*CXG_Titulos);
    platform::Area rodape = corpo.nested(Arrange::Row);
    B_SelecionarTodos = rodape.button("B_SelecionarTodos", {}, {}, "Selecionar Todos");
    B_DesmarcarTodos = rodape.button("B_DesmarcarTodos", {}, {}, "Desmarcar Todos");
    B_InverterSelecao = rodape.button("B_InverterSelecao", {}, {}, "Inverter Seleção");
    B_SelecionarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    B_DesmarcarTodos->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    B_InverterSelecao->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    rodape.stretch();
    LBL_Totais = rodape.label("LBL_Totais", {});

    // Only the button being switched on triggers the update. Qt has already unchecked the previous
    // one by then, so AtualizaControles sees the final choice and resets the dates just once.
    for (QRadioButton* r : {RB_Todas, RB_GeradasEm, RB_TituloAvuslo, RB_Bordero, RB_PastaFechada})
        ui.on(r, &QRadioButton::toggled, [this](bool marcado) {
            if (marcado) AtualizaControles();
        });
    ui.on(CHK_Especie, &QCheckBox::toggled, [this] { CHK_EspecieClick(); });
    ui.on(B_Adiciona, [this] { B_AdicionaClick(); });
    ui.on(B_Remove, [this] { B_RemoveClick(); });
    ui.on(B_SelecionarTodos, [this] { frame::MarcaSelecao(*CDS_InstrucaoTitulo, QStringLiteral("SELECIONA"), 0, 1); });
    ui.on(B_DesmarcarTodos, [this] { frame::MarcaSelecao(*CDS_InstrucaoTitulo, QStringLiteral("SELECIONA"), 1, 0); });
    ui.on(B_InverterSelecao, [this] { frame::InverteSelecao(*CDS_InstrucaoTitulo, QStringLiteral("SELECIONA")); });
    ui.on(B_Proximo, [this] { B_ProximoClick(); });
    ui.on(B_Sair, [this] { B_SairClick(); });

    // The run starts empty.
    LimpaClausulaIn7(77);
    LimpaClausulaIn7(99);
    RB_Todas->setChecked(true);
    CHK_Especie->setChecked(false);
    CHK_EspecieClick();
    AtualizaControles();
    reabreInstrucoes();
    resize(960, 600);
}

// Detaches the handler before the rest of the form is torn down, so nothing can call it during
// destruction.
TF_RemessaPlugBoleto::~TF_RemessaPlugBoleto() { CDS_InstrucaoTitulo->afterOpen = nullptr; }

// Key 1 takes the bank from the console's Codigo_Banco, not from a remittance row, since the
// account may have no remittance yet. Each list is cleared first so that it holds just one value.
void TF_RemessaPlugBoleto::FormShow()
{
    // The lookups read the bank (key 1) and the company (key 2).
    LimpaClausulaIn7(1);
    GravaClausulaIn7(1, console_->Codigo_Banco);
    LimpaClausulaIn7(2);
    GravaClausulaIn7(2, console_->EmpresaSelecionada());
    CXD_DataRemessa->setDate(QDate::currentDate());
    LBL_Conta->setText(console_->DescricaoContaBanco);
}

// Choosing the period sets both dates to today, and any other choice blanks them. Dates typed
// earlier are therefore lost when the user switches away and back.
void TF_RemessaPlugBoleto::AtualizaControles()
{
    const bool periodo = RB_GeradasEm->isChecked();
    CXD_DataInicial->setEnabled(periodo);
    CXD_DataFinal->setEnabled(periodo);
    if (periodo) {
        CXD_DataInicial->setDate(QDate::currentDate());
        CXD_DataFinal->setDate(QDate::currentDate());
    } else {
        CXD_DataInicial->clear();
        CXD_DataFinal->clear();
    }
    EDT_Avulso->setEnabled(RB_TituloAvuslo->isChecked());
    tlP_Avulsos->setEnabled(RB_TituloAvuslo->isChecked());
    EDT_Bordero->setEnabled(RB_Bordero->isChecked());
    tlP_Bordero->setEnabled(RB_Bordero->isChecked());
    // A single title or a borderô rules out the species filter, so the check is disabled and
    // unticked for both.
    const bool especie = !RB_TituloAvuslo->isChecked() && !RB_Bordero->isChecked();
    CHK_Especie->setEnabled(especie);
    if (!especie) CHK_Especie->setChecked(false);
    // Called directly because setChecked emits nothing when the tick does not change, and the
    // species inputs must match in that case too.
    CHK_EspecieClick();
}

void TF_RemessaPlugBoleto::CHK_EspecieClick()
{
    const bool marcado = CHK_Especie->isChecked();
    EDT_Especie->setEnabled(marcado);
    tlP_Especie->setEnabled(marcado);
    LBL_Especie->setEnabled(marcado);
    // Unticking empties the code and the description, so an old species cannot come back with a
    // later tick. The focus moves only when the box is visible, which it is not while the
    // constructor runs.
    if (!marcado) {
        EDT_Especie->clear();
        LBL_Especie->clear();
    } else if (EDT_Especie->isVisible()) {
        EDT_Especie->setFocus();
    }
}

void TF_RemessaPlugBoleto::reabreInstrucoes()
{
    CDS_InstrucaoTitulo->close();
    CDS_InstrucaoTitulo->bind(QStringLiteral("ENVIADO"), 0);
    CDS_InstrucaoTitulo->open();
    double soma = 0;
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    for (d.first(); !d.eof(); d.next()) soma += d.field(QStringLiteral("VALOR")).asFloat();
    // The summing loop leaves the cursor past the last row, so it is put back on the first one for
    // the grid.
    d.first();
    LBL_Totais->setText(QStringLiteral("Títulos: %1    Valor: %2").arg(d.recordCount()).arg(platform::formatNumber(QStringLiteral("#,##0.00"), soma)));
}

// Checks only the inputs that belong to the chosen way and stops at the first problem, after
// warning and clearing the inputs concerned. It looks only at the form, while checks against the
// database come later in VerificaAdicao.
bool TF_RemessaPlugBoleto::ValidaFiltros()
{
    if (RB_GeradasEm->isChecked()) {
        if (CXD_DataInicial->isBlank() || CXD_DataFinal->isBlank()) {
            Aviso(QStringLiteral("É necessário informar a data Inicial e Final."));
            CXD_DataInicial->clear();
            CXD_DataFinal->clear();
            return false;
        }
        // Equal dates pass, so a period of one day is valid. A final date one day before the
        // initial one is refused.
        if (CXD_DataFinal->date() < CXD_DataInicial->date()) {
            Aviso(QStringLiteral("A Data Inicial não pode ser maior que a final."));
            CXD_DataInicial->setFocus();
            CXD_DataInicial->clear();
            CXD_DataFinal->clear();
            return false;
        }
    }
    if (RB_TituloAvuslo->isChecked() && EDT_Avulso->text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("É necessário informar o título Avulso para continuar."));
        Limpa(EDT_Avulso);
        return false;
    }
    if (RB_Bordero->isChecked() && EDT_Bordero->text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("É necessário informar o título Bordero para continuar."));
        Limpa(EDT_Bordero);
        return false;
    }
    if (CHK_Especie->isChecked() && EDT_Especie->text().trimmed().isEmpty()) {
        Aviso(QStringLiteral("É necessário informar a Espécie para continuar."));
        Limpa(EDT_Especie);
        return false;
    }
    // Handles waiting events, so the notice shown by B_AdicionaClick can be painted before the
    // database work holds the thread.
    QApplication::processEvents();
    return true;
}

// Builds the part of the request that is the same for each kind. The remittance key, its date and
// the instruction kind are left for SeparaInstrucoesPorTipo, which works on copies of this record.
AdicaoInstrucoes TF_RemessaPlugBoleto::adicao() const
{
    AdicaoInstrucoes a;
    a.modo = RB_GeradasEm->isChecked()      ? ModoAdicao::Periodo
             : RB_TituloAvuslo->isChecked() ? ModoAdicao::TituloAvulso
             : RB_Bordero->isChecked()      ? ModoAdicao::Bordero
             : RB_PastaFechada->isChecked() ? ModoAdicao::PastasFechadas
                                            : ModoAdicao::Todas;
    a.assistente = true;
    a.codigoBanco = console_->Codigo_Banco;
    a.contaCorrente = console_->Sequencial_CT_Corrente;
    a.empresaSelecionada = console_->EmpresaSelecionada();
    // A provisional value used by the check. Each new remittance replaces it with the
    // CODIGO_EMPRESA of its own row.
    a.empresaRemessa = a.empresaSelecionada;
    a.dataInicio = CXD_DataInicial->date();
    a.dataFim = CXD_DataFinal->date();
    a.numeroTitulo = EDT_Avulso->text();
    a.bordero = EDT_Bordero->text();
    a.filtraEspecie = CHK_Especie->isChecked();
    a.especie = EDT_Especie->text().trimmed();
    a.tipoRemessa = console_->TipoParametrizacaoBoleto();
    // The kind is always supplied by the caller in instrucaoLista, so the list counts as filled
    // even when the grid has no rows.
    a.listaVazia = false;
    return a;
}

void TF_RemessaPlugBoleto::B_AdicionaClick()
{
    LBL_Aviso->show();
    LBL_Aviso->repaint();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The list describes the latest click only, and it is emptied even if the filters are then
    // refused. The clause lists 77 and 99 are not cleared here and keep what earlier clicks wrote.
    FListaRemessas.clear();
    CDS_InstrucaoTitulo->disableControls();
    // Shared by the normal and the failing path, so that the cursor override and the disabled
    // controls are each undone once. The grid is read again before its controls are enabled, which
    // avoids showing the intermediate states.
    const auto restaura = [this] {
        reabreInstrucoes();
        CDS_InstrucaoTitulo->enableControls();
        QApplication::restoreOverrideCursor();
        LBL_Aviso->hide();
    };
    try {
        // The console's list afresh: its first row is the account's latest remittance.
        platform::ClientDataset& lista = *console_->Main_CDS;
        // A row still being inserted or edited is dropped before the list is closed. B_RemoveClick
        // can leave such a new row behind when it empties the grid.
        if (lista.state() == platform::DatasetState::Insert || lista.state() == platform::DatasetState::Edit) lista.cancel();
        lista.close();
        lista.open();
        if (ValidaFiltros()) SeparaInstrucoesPorTipo();
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

// Makes one remittance per configured kind, in the order of tipos, and stamps on each the
// instructions of that kind which the filters admit. All checks run once before the loop, so a
// refused species or borderô creates no remittance.
void TF_RemessaPlugBoleto::SeparaInstrucoesPorTipo()
{
    platform::Connection& b = banco();
    const QList<double> tipos = TiposInstrucaoPlugBoleto(b);
    if (tipos.isEmpty()) {
        Aviso(QStringLiteral("Não existe tipo de instrução de cobrança configurado para o PlugBoleto."));
        return;
    }
    // Every check before anything is made: the species, the borderô, and the title's account
    // against the account's latest remittance, for the first kind.
    const AdicaoInstrucoes base = adicao();
    AdicaoInstrucoes verificacao = base;
    platform::ClientDataset& lista = *console_->Main_CDS;
    // An account without remittances is checked with key 0 and the current time. Otherwise the
    // list's current row, the first after B_AdicionaClick reopened it, supplies both.
    const bool temRemessa = lista.active() && !lista.isEmpty();
    verificacao.remessa = temRemessa ? lista.field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat() : 0;
    verificacao.dataRemessa = temRemessa ? lista.field(QStringLiteral("DATA")).asDateTime() : QDateTime::currentDateTime();
    verificacao.instrucaoLista = tipos.first();
    try {
        VerificaAdicao(b, verificacao);
    } catch (const platform::Error& e) {
        const QString mensagem = QString::fromUtf8(e.what());
        platform::Messages::erro(mensagem);
        // The text is compared exactly, including the space before the exclamation mark, so it
        // must stay in step with where it is raised.
        if (mensagem == u"Espécie inexistente !") EDT_Especie->setFocus();
        return;
    }

    for (double tipo : tipos) {
        // A new remittance of the account through the console, which numbers and names it.
        lista.insert();
        lista.post();
        lista.applyUpdates(0);
        // The key is read after the row was posted and applied, and everything that follows in
        // this pass depends on it.
        const double chave = lista.field(QStringLiteral("SEQUENCIAL_REMESSA")).asFloat();
        // The number is read from the table by key, not from the list's row.
        const QVariant numero = b.scalar(QStringLiteral("SELECT numero_remessa FROM tulva_fin.remessa WHERE sequencial_remessa = :r"),
                                         {{QStringLiteral("r"), chave}});
        AdicaoInstrucoes a = base;
        a.remessa = chave;
        a.codigoBanco = lista.field(QStringLiteral("CODIGO_BANCO")).asFloat();
        // For Todas the account stays the console's Sequencial_CT_Corrente, set in adicao(). The
        // other ways take the account of the new remittance's row.
        if (a.modo != ModoAdicao::Todas) a.contaCorrente = lista.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
        a.empresaRemessa = lista.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
        a.dataRemessa = lista.field(QStringLiteral("DATA")).asDateTime();
        a.instrucaoLista = tipo;
        // Written before the statement runs, so that "&Cancela" finds it whatever happens next.
        FListaRemessas.append(chave);
        GravaClausulaIn7(99, chave);
        GravaClausulaIn7(77, numero.toDouble());
        try {
            // The remittance was made empty: the instructions stamped are all it holds.
            if (AdicionaInstrucoes(b, a) == 0) ExcluiRemessa(b, chave);
        } catch (...) {
            // The remittance is released on failure too, before the error goes on to
            // B_AdicionaClick. The remaining kinds are then not processed.
            LiberaRemessa(b, chave);
            throw;
        }
        // It holds its instructions now (or is gone): the clean-up of empty remittances may
        // have it as soon as it is emptied again.
        LiberaRemessa(b, chave);
    }
}

// Takes the ticked instructions out of their remittances, then brings the console's list and the
// grid up to date. The keys are collected in a first pass, so the dataset is not being walked
// while the removal runs.
void TF_RemessaPlugBoleto::B_RemoveClick()
{
    platform::Dataset& d = *CDS_InstrucaoTitulo;
    if (!d.active() || d.isEmpty()) {
        Aviso(QStringLiteral("Não existem títulos para serem removidos."), QStringLiteral(".::Atenção::."));
        return;
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja remover o(s) registro(s) selecionado(s) ?"))) return;
    QList<double> marcadas;
    d.disableControls();
    for (d.first(); !d.eof(); d.next())
        if (d.field(QStringLiteral("SELECIONA")).asFloat() == 1)
            marcadas.append(d.field(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).asFloat());
    d.enableControls();
    try {
        RemoveInstrucoesAssistente(banco(), marcadas);
    } catch (const platform::Abort&) {
        throw;
    } catch (const platform::Error& e) {
        // Nothing was taken out.
        platform::Messages::padrao(QString::fromUtf8(e.what()), QMessageBox::Question);
        return;
    }
    // The order matters: the console's list is reopened to reflect the removal, remittances left
    // empty are cleaned up, and only then is the grid read again.
    console_->Main_CDS->close();
    console_->Main_CDS->open();
    console_->VerificaEDeletaRemessasZeradas();
    reabreInstrucoes();
    // When nothing is left, the console's list is put on a new unsaved row. B_AdicionaClick and
    // DesfazRemessasGeradas both cancel such a row before they close the list.
    if (CDS_InstrucaoTitulo->isEmpty()) {
        platform::ClientDataset& lista = *console_->Main_CDS;
        lista.cancel();
        lista.insert();
    }
}

// Naming QWidget bypasses virtual dispatch, so no setVisible override of a class in between runs.
// QDialog's override, for instance, ends a modal exec() when the dialog is hidden.
void TF_RemessaPlugBoleto::Esconde() { QWidget::setVisible(false); }

void TF_RemessaPlugBoleto::B_ProximoClick()
{
    if (!CDS_InstrucaoTitulo->active() || CDS_InstrucaoTitulo->isEmpty()) {
        Aviso(QStringLiteral("Não existem títulos para gerar essa remessa. Por Favor, Verifique."), QStringLiteral(".::Atenção::."));
        return;
    }
    // The second window lives on the stack and exec blocks until it closes, so the pointer to this
    // window that it receives stays valid throughout.
    TF_RemessaPlugBoleto_Detalhe geradas(console_, this);
    console_->Main_CDS->close();
    console_->Main_CDS->open();
    console_->VerificaEDeletaRemessasZeradas();
    geradas.FormularioAnterior = this;
    Esconde();
    platform::Dialogs::exec(geradas);
    // Read only once the second window has closed. If the wizard was not completed, this window is
    // not closed, and nothing in this method shows it again.
    if (ConcluiuWizard) close();
}

// Undoes the remittances in the database first and then reopens the console's list, so that it no
// longer shows them. A pending insert or edit is cancelled because its row must not be carried
// into the close.
void TF_RemessaPlugBoleto::DesfazRemessasGeradas()
{
    platform::ClientDataset& lista = *console_->Main_CDS;
    // The namespace is needed because the member function has the same name and would hide the
    // free one. That function receives only the connection, so FListaRemessas is not available to
    // it.
    remessa::DesfazRemessasGeradas(banco());
    if (lista.state() == platform::DatasetState::Insert || lista.state() == platform::DatasetState::Edit) lista.cancel();
    lista.close();
    lista.open();
}

// The undo must come before the two lists are cleared, since the keys of the generated remittances
// are registered there. With an empty grid the undo is skipped and the window just clears the
// lists and closes.
void TF_RemessaPlugBoleto::B_SairClick()
{
    if (CDS_InstrucaoTitulo->active() && !CDS_InstrucaoTitulo->isEmpty()) DesfazRemessasGeradas();
    LimpaClausulaIn7(77);
    LimpaClausulaIn7(99);
    close();
}

} // namespace tulva::cob::remessa
