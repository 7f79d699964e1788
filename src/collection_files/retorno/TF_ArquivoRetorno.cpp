// The return console: the company's returns by bank and account, and the way to their detail.
#include "collection_files/retorno/TF_ArquivoRetorno.h"

#include "collection_files/base/AbreFormulario.h"
#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/base/TtlDataControl.h"
#include "collection_files/base/TtlPesquisa.h"
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/TF_ArquivoRetornoAtencao.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace tulva::cob::retorno {

// Set by the constructor and cleared by the destructor, so it names the console built last, or
// none.
QPointer<TF_ArquivoRetorno> F_ArquivoRetornoConsole;
QPointer<QDialog> F_ArquivoRetorno;

namespace {

// The banks a return can be read for: those with a return routine, and those with an account
// read through the CobreBemX component or through a routine of its own (the import takes the
// account's routine first, so such a bank has a return road too).
const char* const kSqlBancos = R"(
    SELECT b.codigo_banco "Código", b.nome "Nome"
      FROM tulva_fin.banco b
     WHERE b.retorno_cobranca_eletronica IS NOT NULL
        OR EXISTS (SELECT 1 FROM tulva_fin.conta_corrente c
                     JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                    WHERE a.codigo_banco = b.codigo_banco
                      AND (c.utiliza_cobrebemx = 1 OR trim(c.retorno_cobranca_eletronica) <> '')))";

} // namespace

TF_ArquivoRetorno::TF_ArquivoRetorno(QWidget* parent) : TCF_EntryGrid7(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    // Builds the whole window in order: buttons and menu, filter, query and dataset hooks, grid,
    // data control, then signals. The grid and the data control use Main_DTS and Main_CDS, and the
    // last connection depends on the data control having connected B_Novo first.
    setObjectName(QStringLiteral("F_ArquivoRetorno"));
    setWindowTitle(QStringLiteral("Arquivo de Retorno"));
    F_ArquivoRetornoConsole = this;
    platform::FormBuilder ui(this);

    // The visible "&Exclui" is btnIgnorado: it decides between deleting and ignoring the return.
    // The base's B_Exclui stays hidden behind it, and its menu item gives Ctrl+Del to Exclui2.
    btnIgnorado->setText(QStringLiteral("&Exclui"));
    btnIgnorado->setToolTip(QStringLiteral("Exclui o registro corrente"));
    EscondeBotao(btnIgnorado, false);
    EscondeBotao(B_Exclui);
    // Two enabled actions with the same shortcut are ambiguous in Qt and neither is triggered, so
    // Exclui1 gives its key up before Exclui2 takes it.
    Exclui1->setShortcut({});
    Exclui1->setVisible(false);
    btnExportaExcel = AdicionaBotao(QStringLiteral("btnExportaExcel"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"),
                                    B_Print);
    Localizar1 = ui.item(Main_PopupMenu, "Localizar1", "Localizar", QKeySequence(Qt::CTRL | Qt::Key_L));
    Exclui2 = ui.item(Main_PopupMenu, "Exclui2", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));

    // The filter: company, bank (with its lookup and name) and period; the attention box.
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area filtro = corpo.nested(Arrange::Grid);
    comboEmpresas = filtro.combo("comboEmpresas", "Empresa", at(0, 1, 1, 3));
    platform::Area bancoBox = filtro.nested(Arrange::Row, at(1, 1));
    nedtCodBanco = bancoBox.numEdit("nedtCodBanco", {});
    tlPesquisa1 = bancoBox.make<TtlPesquisa>("tlPesquisa1");
    filtro.label({}, "Banco", at(1, 0));
    lblBanco = filtro.display("lblBanco", {}, at(1, 2, 1, 2));
    cxDataInicial = filtro.date("cxDataInicial", "Período", at(2, 1));
    cxDataFinal = filtro.date("cxDataFinal", {}, at(2, 2));
    filtro.stretchColumn(3);
    // Bank codes are whole numbers, so the box takes no decimals.
    nedtCodBanco->Decimals = 0;
    nedtCodBanco->setMaximumWidth(80);
    tlPesquisa1->setSQL(QString::fromUtf8(kSqlBancos));
    tlPesquisa1->setReturn(nedtCodBanco);
    // 1 and 2 are the positions of "Código" and "Nome" in kSqlBancos; a change to its column order
    // has to be made here too.
    tlPesquisa1->TelvarroOptions.Result = 1;
    tlPesquisa1->TelvarroOptions.ResultDesc = 2;
    tlPesquisa1->TelvarroOptions.Default = 2;
    tlPesquisa1->TelvarroOptions.Description = lblBanco;
    tlPesquisa1->TelvarroOptions.MsgNotFound = QStringLiteral("Banco Não Encontrado ou sem Rotina de Retorno cadastrada");
    platform::Area atencao = corpo.group("grpAtencao", "Atenção", Arrange::Column);
    grpAtencao = atencao.as<QGroupBox>();
    atencao.label({}, "Exitem arquivos de retornos pendentes de processamento.");
    btnVerAtencao = atencao.button("btnVerAtencao", "Visualizar", platform::Place{}.aligned(Qt::AlignLeft));

    // The returns of the period, painted by their situation.
    Main_QRY->setSql(R"(
        SELECT r.sequencial_retorno, r.codigo_banco, r.codigo_empresa, r.data, r.nome_arquivo,
               r.sequencial_conta_corrente, r.situacao_plugboleto, r.token_retorno_plugboleto, r.excluido,
               b.nome AS nome_banco, cc.numero_conta,
               coalesce(max(l.processado), 0) AS processado,
               sum(l.importados) AS registros_importados, sum(l.rejeitados) AS registros_rejeitados,
               coalesce(sum(l.excluido), 0) AS registros_excluidos,
               coalesce(sum(l.rejeitados), 0) + coalesce(sum(l.importados), 0) + coalesce(sum(l.excluido), 0)
                   AS total_registros,
               CASE WHEN r.excluido = 1 THEN 'Excluída'
                    WHEN coalesce(max(l.processado), 0) = 0 THEN 'Pendente' ELSE 'Processada' END AS situacao
          FROM tulva_fin.retorno r
          JOIN tulva_fin.banco b ON b.codigo_banco = r.codigo_banco
          LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
          LEFT JOIN tulva_fin.log_retorno l ON l.sequencial_retorno = r.sequencial_retorno
         WHERE r.codigo_empresa = :EMPRESA AND r.codigo_banco = :BANCO
           AND CAST(r.data AS date) BETWEEN :DATA_INICIAL AND :DATA_FINAL
         GROUP BY r.sequencial_retorno, r.codigo_banco, r.codigo_empresa, r.data, r.nome_arquivo,
                  r.sequencial_conta_corrente, r.situacao_plugboleto, r.token_retorno_plugboleto, r.excluido,
                  b.nome, cc.numero_conta
         ORDER BY r.data DESC, r.sequencial_retorno DESC)");
    // The query joins four tables, so the one that receives the updates is named here.
    Main_DSP->updateTableName = QStringLiteral("TULVA_FIN.RETORNO");
    // Only RETORNO's own columns are written, by key alone.
    Main_QRY->afterOpen = [](platform::Dataset& q) {
        // The WHERE of an update needs the key alone, so a row is found again even when its other
        // columns have changed.
        SetFlagKey(q, QStringLiteral("SEQUENCIAL_RETORNO"));
        // These columns come from the joins and the aggregates. Another such column added to the
        // SELECT must join this list, or the update would try to write to RETORNO a column that is
        // not its own.
        SetFlagField(q,
                     QStringLiteral("NOME_BANCO;REGISTROS_IMPORTADOS;REGISTROS_REJEITADOS;REGISTROS_EXCLUIDOS;"
                                    "TOTAL_REGISTROS;PROCESSADO;NUMERO_CONTA;SITUACAO"),
                     platform::ProviderFlags::none());
    };
    // These three hooks call members of this window through the captured pointer, which is why the
    // destructor takes them off.
    Main_CDS->afterInsert = [this](platform::Dataset&) { Main_CDSAfterInsert(); };
    Main_CDS->beforePost = [this](platform::Dataset&) { Main_CDSBeforePost(); };
    Main_CDS->beforeDelete = [this](platform::Dataset&) { Main_CDSBeforeDelete(); };
    // The three counts are sums over LOG_RETORNO. A return with no log shows a blank for imported
    // and rejected, but 0 for ignored and for the total, as only those two are coalesced as a
    // whole.
    DtvRetorno = corpo.grid("DtvRetorno", Main_DTS,
                            {{"SEQUENCIAL_RETORNO", "Nº Retorno", 80}, {"DATA", "Data", 140}, {"NOME_ARQUIVO", "Nome do Arquivo", 200},
                             {"SITUACAO", "Situação", 90}, {"REGISTROS_IMPORTADOS", "Importados", 80},
                             {"REGISTROS_REJEITADOS", "Rejeitados", 80}, {"REGISTROS_EXCLUIDOS", "Ignorado", 80},
                             {"TOTAL_REGISTROS", "Total", 80}},
                            grow(), platform::GridMode::Rows);
    TGlobal_Library::Default2(*DtvRetorno);
    // The column is not used: every cell of a row gets the same colours.
    DtvRetorno->setCellStyle([this](const platform::GridRow& row, const platform::GridColumn&, platform::CellStyle& style) {
        DtvRetornoCustomDrawCell(row, style);
    });

    tlDataControl = new TtlDataControl(this);
    tlDataControl->MainTable = Main_CDS;
    // Main_CDSBeforeInsert checks the bank and may abort, which stops the insertion before a new
    // row exists.
    tlDataControl->setButtonInsert(B_Novo, [this] { Main_CDSBeforeInsert(); });
    // What the detail form stored (items, counts, processing) shows on the list when it closes.
    tlDataControl->setButtonEdit(B_Altera, [this] { reabreNaLinhaAtual(); });
    tlDataControl->setButtonDelete(B_Exclui);
    // Builds a detail form at each call, with the window given as its parent, and ties that form's
    // own save and new buttons to the data control. A new return started inside the form is shown
    // by MostraRetornoAtual, without going back to the list.
    tlDataControl->FormDetail = [this](QWidget* dono) {
        auto* detalhe = new TF_ArquivoRetornoDetalhe(this, dono);
        tlDataControl->setButtonPost(detalhe->B_Grava);
        tlDataControl->setButtonPostInsert(detalhe->B_Novo, [detalhe] { detalhe->MostraRetornoAtual(); });
        return detalhe;
    };

    ui.on(B_Localiza, [this] { B_LocalizaClick(); });
    ui.on(Localizar1, [this] { Localizar1Click(); });
    ui.on(btnIgnorado, [this] { btnIgnoradoClick(); });
    ui.on(Exclui2, [this] { Exclui2Click(); });
    ui.on(btnExportaExcel, [this] { btnExportaExcelClick(); });
    ui.on(btnVerAtencao, [this] { btnVerAtencaoClick(); });
    // QComboBox::activated fires only when the user picks an entry, not on setCurrentIndex, so
    // FormShow refreshes the box itself. The list keeps its rows until the next locate.
    ui.on(comboEmpresas, &QComboBox::activated, [this] { MostraAtencao(VisualizaAtencao()); });
    // A double click acts as the edit button, and does nothing while that button is disabled.
    ui.on(DtvRetorno, &QAbstractItemView::doubleClicked, [this] {
        if (B_Altera->isEnabled()) B_Altera->click();
    });
    // Connected after the data control's: runs once the detail form of a new return has closed.
    ui.on(B_Novo, [this] {
        // std::exchange reads the flag and clears it in one step. It is set only by
        // Main_CDSAfterInsert, so an insertion stopped at the bank check does not reopen the list.
        if (std::exchange(detalheAberto_, false)) reabreNaLinhaAtual();
    });
}

TF_ArquivoRetorno::~TF_ArquivoRetorno()
{
    // The datasets belong to the base and are still there while it is being destroyed. A hook that
    // fired then would call into a window already partly gone.
    Main_QRY->afterOpen = nullptr;
    Main_CDS->afterInsert = nullptr;
    Main_CDS->beforePost = nullptr;
    Main_CDS->beforeDelete = nullptr;
    // A newer console may have taken the global, and then it must be left alone.
    if (F_ArquivoRetornoConsole == this) F_ArquivoRetornoConsole = nullptr;
}

// The number kept as the entry's data, not its text. It is 0 for "< Todas >" and also while the
// box has no entries.
double TF_ArquivoRetorno::EmpresaSelecionada() const { return comboEmpresas->currentData().toDouble(); }

double TF_ArquivoRetorno::CodigoBanco() const { return nedtCodBanco->Value(); }

void TF_ArquivoRetorno::FormShow()
{
    // The base opens the list: no company, bank or period yet, so it opens empty.
    for (const char* p : {"EMPRESA", "BANCO", "DATA_INICIAL", "DATA_FINAL"}) Main_CDS->bind(QString::fromLatin1(p), QVariant());
    // A comparison with NULL is never true in SQL, so the four null parameters let the base open
    // the query without bringing any row.
    TCF_EntryGrid7::FormShow();
    comboEmpresas->clear();
    comboEmpresas->addItem(QStringLiteral("< Todas >"), 0.0);
    const auto empresas = banco().exec(R"(
        SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM00') || ') ' || e.razao_social AS razao_social
          FROM tulva_fis.empresa e
         WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                                     WHERE p.username = tulva.usuario_banco())
         ORDER BY 2)");
    // Column 1 is the text shown and column 0 the code kept as data. The code is stored as a
    // double, the type findData is given below.
    for (int i = 0; i < empresas.rowCount(); ++i)
        comboEmpresas->addItem(empresas.value(i, 1).toString(), empresas.value(i, 0).toDouble());
    // findData returns -1 when the current company is not among those permitted to the user; the
    // box then stays on its first entry.
    const int atual = comboEmpresas->findData(EmpresaAtual7().toDouble());
    if (atual >= 0) comboEmpresas->setCurrentIndex(atual);
    const QDate hoje = DataServidor7().date();
    cxDataInicial->setDate(hoje);
    cxDataFinal->setDate(hoje);
    // The empty list opened by the base is closed again. A closed list is what tells
    // Main_CDSBeforeInsert that no locate was made and that the parameters must still be bound.
    Main_CDS->close();
    // Read after the company is selected, because the default bank belongs to the company.
    const QVariant padrao = banco().scalar("SELECT banco_padrao FROM tulva_fin.parametros WHERE codigo_empresa = :e",
                                           {{"e", EmpresaSelecionada()}});
    // A bank already in the box is kept; the default fills only an empty or zero code.
    if (!padrao.isNull() && CodigoBanco() == 0) {
        nedtCodBanco->setValue(padrao.toDouble());
        // Setting the value in code is not an exit from the box, so the check is called here to
        // get the bank's name into lblBanco.
        nedtCodBancoExit();
    }
    MostraAtencao(VisualizaAtencao());
}

void TF_ArquivoRetorno::AtivaDesativaBotoes()
{
    // The base sets its own buttons first; the ones added by this window follow, based on whether
    // the list is open and has rows.
    TCF_EntryGrid7::AtivaDesativaBotoes();
    const bool comLinhas = Main_CDS->active() && !Main_CDS->isEmpty();
    btnIgnorado->setEnabled(comLinhas && !NO_Delete);
    btnExportaExcel->setEnabled(comLinhas);
    // Copied from the button after it is set, so Ctrl+Del and the visible button always agree.
    Exclui2->setEnabled(btnIgnorado->isEnabled());
}

// The box's exit: the lookup button checks the code typed and shows the bank's name.
void TF_ArquivoRetorno::nedtCodBancoExit() { tlPesquisa1->ValidaParam(); }

QString TF_ArquivoRetorno::PegarDiretorioRetorno(double Empresa)
{
    // A folder stored as NULL comes back as an empty string.
    return banco().scalar("SELECT /*PRG #7884*/ DIRETORIO_RETORNO FROM TULVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                          {{"EMPRESA", Empresa}}).toString();
}

void TF_ArquivoRetorno::SetarDiretorioRetorno(const QString& Diretorio, double Empresa)
{
    banco().execute("UPDATE TULVA_FIN.PARAMETROS SET DIRETORIO_RETORNO = :DIRETORIO WHERE CODIGO_EMPRESA = :EMPRESA",
                    {{"DIRETORIO", Diretorio}, {"EMPRESA", Empresa}});
    // The copy in memory changes only after the UPDATE has run, so a failed one leaves the old
    // folder in use.
    DiretorioRetorno = Diretorio;
}

void TF_ArquivoRetorno::SetarParametroMainQuery()
{
    // Binding alone changes nothing on the screen; the values count from the next open. Both dates
    // are included, and the query drops the time of DATA, so a period from one day to the same day
    // brings that whole day.
    Main_CDS->bind(QStringLiteral("EMPRESA"), EmpresaSelecionada());
    Main_CDS->bind(QStringLiteral("BANCO"), CodigoBanco());
    Main_CDS->bind(QStringLiteral("DATA_INICIAL"), cxDataInicial->date());
    Main_CDS->bind(QStringLiteral("DATA_FINAL"), cxDataFinal->date());
}

// Looks at the whole company, whatever the bank and period in the filter, so the warning can show
// while the list is empty. A return with no log counts as pending, since its max is NULL and
// becomes 0.
bool TF_ArquivoRetorno::VisualizaAtencao()
{
    // Pending: not ignored and without a processed log; only returns of a known bank and account.
    return banco().scalar(R"(
        SELECT count(*) FROM (
          SELECT r.sequencial_retorno
            FROM tulva_fin.retorno r
            JOIN tulva_fin.banco b ON b.codigo_banco = r.codigo_banco
            JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = r.sequencial_conta_corrente
            LEFT JOIN tulva_fin.log_retorno l ON l.sequencial_retorno = r.sequencial_retorno
           WHERE r.codigo_empresa = :empresa AND coalesce(r.excluido, 0) <> 1
           GROUP BY r.sequencial_retorno
          HAVING coalesce(max(l.processado), 0) = 0) pendentes)",
                          {{"empresa", EmpresaSelecionada()}}).toLongLong() > 0;
}

void TF_ArquivoRetorno::MostraAtencao(bool mostra)
{
    grpAtencao->setVisible(mostra);
    grpAtencao->setEnabled(mostra);
    btnVerAtencao->setEnabled(mostra);
}

void TF_ArquivoRetorno::btnExportaExcelClick()
{
    // The list is tested here too, so the export does not depend on the button's state.
    if (!Main_CDS->active() || Main_CDS->isEmpty()) return;
    ExportaGrid7(*DtvRetorno->gridModel(), this);
}

void TF_ArquivoRetorno::btnVerAtencaoClick()
{
    // The dialog lives on the stack: exec returns only when it closes, and it is destroyed on
    // leaving this method.
    TF_ArquivoRetornoAtencao atencao(this, this);
    platform::Dialogs::exec(atencao);
}

void TF_ArquivoRetorno::B_LocalizaClick()
{
    nedtCodBanco->setFocus();
    // Equal dates are accepted. The check comes before the close, so a refused period leaves the
    // current list as it was.
    if (cxDataFinal->date() < cxDataInicial->date()) {
        platform::Messages::erro(QStringLiteral("A Data Inicial não poderá ser maior que a Data Final! Por favor, verifique! "));
        platform::abortSilently();
    }
    Main_CDS->close();
    // The parameters are bound between close and open, so the query runs once with the new filter.
    SetarParametroMainQuery();
    Main_CDS->open();
    MostraAtencao(VisualizaAtencao());
}

// Ctrl+L: the locate, which also refreshes the attention box.
void TF_ArquivoRetorno::Localizar1Click() { B_LocalizaClick(); }

void TF_ArquivoRetorno::reabreNaLinhaAtual()
{
    if (!Main_CDS->active()) return;
    // The key is read before the close, while there is still a current row; an empty list has none
    // and skips the locate below.
    const QVariant chave = Main_CDS->isEmpty() ? QVariant() : Main_CDS->field(QStringLiteral("SEQUENCIAL_RETORNO")).value();
    Main_CDS->close();
    // No parameter is bound here, so the list returns with the filter of the last binding, even if
    // the boxes were changed since.
    Main_CDS->open();
    if (!chave.isNull()) Main_CDS->locate(QStringLiteral("SEQUENCIAL_RETORNO"), chave);
    MostraAtencao(VisualizaAtencao());
}

void TF_ArquivoRetorno::Main_CDSBeforeInsert()
{
    const double codigo = CodigoBanco();
    if (BuscaValor7(QStringLiteral("tulva_fin.banco"), QStringLiteral("codigo_banco"), QStringLiteral("codigo_banco"),
                    codigo).isNull()) {
        platform::Messages::advertencia(QStringLiteral("O Banco informado (%1) não foi localizado !\r\rInforme um Banco "
                                                       "válido para processar um novo retorno.")
                                            .arg(nedtCodBanco->text()));
        platform::abortSilently();
    }
    // Read again for each new return, since the company may have changed since the last one.
    DiretorioRetorno = PegarDiretorioRetorno(EmpresaSelecionada());
    // Before the first locate the list is closed: the new return joins the list of its bank.
    if (!Main_CDS->active()) SetarParametroMainQuery();
}

void TF_ArquivoRetorno::Main_CDSAfterInsert()
{
    platform::Dataset& d = *Main_CDS;
    // The key comes from the sequence as soon as the row is created, so the return has its number
    // before it is saved. A cancelled insertion leaves a gap in the numbering.
    d.field(QStringLiteral("SEQUENCIAL_RETORNO")).setValue(ProximoSequencial7(QStringLiteral("TULVA_FIN.SQ_RETORNO")));
    d.field(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaSelecionada());
    d.field(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco());
    // NOME_BANCO comes from a join and is not written; it is filled by hand so that the new row
    // shows the bank's name before the list is read again.
    d.field(QStringLiteral("NOME_BANCO")).setValue(lblBanco->text());
    // Date and time of the server, so the workstation's clock does not decide the period the
    // return falls in.
    d.field(QStringLiteral("DATA")).setValue(DataServidor7());
    d.field(QStringLiteral("EXCLUIDO")).setValue(0);
    // Tells the second handler of B_Novo that a row was really created and the list has to be read
    // again.
    detalheAberto_ = true;
}

void TF_ArquivoRetorno::Main_CDSBeforePost()
{
    platform::Field& nome = Main_CDS->field(QStringLiteral("NOME_ARQUIVO"));
    // A return saved before a file was chosen gets "." as its name, so the column is never stored
    // blank.
    if (nome.asString().trimmed().isEmpty()) nome.setValue(QStringLiteral("."));
}

void TF_ArquivoRetorno::GravaRetornoAtual()
{
    const auto estado = Main_CDS->state();
    // Posting is only for a row being inserted or edited. applyUpdates runs in either case, so
    // changes posted earlier are sent as well.
    if (estado == platform::DatasetState::Insert || estado == platform::DatasetState::Edit) Main_CDS->post();
    Main_CDS->applyUpdates(0);
}

bool TF_ArquivoRetorno::ValidacaoRetornoExcluir()
{
    // The qualifier is needed: inside the class the plain name finds this method, not the function
    // of the namespace that takes the database and the key.
    if (retorno::ValidacaoRetornoExcluir(banco(), Main_CDS->field(QStringLiteral("SEQUENCIAL_RETORNO")).asFloat())) return true;
    // Every item was ignored: the return was marked ignored instead, and shows so.
    reabreNaLinhaAtual();
    return false;
}

void TF_ArquivoRetorno::btnIgnoradoClick()
{
    if (!Main_CDS->active() || Main_CDS->isEmpty()) return;
    // Two steps: the validation decides between deleting and ignoring, and only a true answer goes
    // on to the data control, whose delete passes through Main_CDSBeforeDelete.
    if (ValidacaoRetornoExcluir()) tlDataControl->Delete();
}

void TF_ArquivoRetorno::Exclui2Click()
{
    // The menu action goes through the button's state, so the user's right to delete holds for
    // Ctrl+Del too.
    if (btnIgnorado->isEnabled()) btnIgnoradoClick();
}

void TF_ArquivoRetorno::Main_CDSBeforeDelete()
{
    const double retorno = Main_CDS->field(QStringLiteral("SEQUENCIAL_RETORNO")).asFloat();
    // PROCESSADO is the highest value among the return's logs, as read when the list was opened;
    // one processed log is enough to stop the deletion.
    if (Main_CDS->field(QStringLiteral("PROCESSADO")).asFloat() > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Este retorno já foi processado e não poderá ser excluido!"));
        platform::abortSilently();
    }
    // Asked of the database and not of the grid, so files imported since the list was read are
    // counted.
    if (banco().scalar("SELECT count(*) FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = :r", {{"r", retorno}})
            .toLongLong() > 0) {
        platform::Messages::advertencia(QStringLiteral("ATENÇÃO: Este retorno não poderá ser excluido enquanto possuir "
                                                       "arquivo importado!"));
        platform::abortSilently();
    }
    // Reached only when both checks pass, because each abort leaves the method. The logs go before
    // the return they belong to.
    banco().execute("DELETE /*PRG #7884*/ FROM TULVA_FIN.LOG_RETORNO LOG WHERE LOG.SEQUENCIAL_RETORNO = :r", {{"r", retorno}});
}

void TF_ArquivoRetorno::DtvRetornoCustomDrawCell(const platform::GridRow& row, platform::CellStyle& style) const
{
    // The current row is always white on dark blue; returning here keeps the situation's colour
    // from replacing the white text.
    if (row.current()) {
        style.foreground = Qt::white;
        style.background = QColor(10, 36, 106);
        return;
    }
    // Three letters in upper case are enough to tell the query's texts apart: "Excluída" gives EXC
    // and is grey, "Pendente" gives PEN and is red, and "Processada" falls to black.
    const QString situacao = row.value(QStringLiteral("SITUACAO")).toString().left(3).toUpper();
    style.foreground = situacao == u"EXC" ? QColor(Qt::gray) : situacao == u"PEN" ? QColor(Qt::red) : QColor(Qt::black);
}

// The window is built before AbreFormulario is entered, so F_ArquivoRetornoConsole is already set
// when the form is opened.
void MostraArquivoRetorno(bool modal) { AbreFormulario(F_ArquivoRetorno, new TF_ArquivoRetorno(), modal); }

} // namespace tulva::cob::retorno
