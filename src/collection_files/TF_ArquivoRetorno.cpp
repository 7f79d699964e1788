/*
 * Runs the list of bank return files for one company, bank and period, and from it creates, opens,
 * deletes and exports returns. FormShow prepares the filter and leaves the list closed;
 * B_LocalizaClick binds the filter to Main_QRY and opens it. The handlers that create, open or
 * delete a return finish in B_LocalizaClick, so the grid is read again from the database. A
 * warning box, independent of bank and period, tells whether the company still has unprocessed
 * returns.
 */
#include "collection_files/TF_ArquivoRetorno.h"

#include "collection_files/ProcessaRetorno.h"
#include "collection_files/Rotinas7.h"
#include "collection_files/TF_ArquivoRetornoAtencao.h"
#include "collection_files/TF_ArquivoRetornoDetalhe.h"
#include "collection_files/Biblioteca7.h"
#include "collection_files/TGlobal_Library.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tulva::cob {

// The QPointer turns null by itself when the form is destroyed, so test it before use. With
// several forms it holds the one constructed last.
QPointer<TF_ArquivoRetorno> F_ArquivoRetornoConsole;

namespace {

// Uses Global_Library directly, without the initialisation and null test of DBXConnection(), so
// the library must be up before this form is constructed.
platform::Connection& banco() { return Global_Library->DBXConnection.connection(); }

} // namespace

// Only builds the widgets, the connections and the query text. No company, date or row is read
// before FormShow.
TF_ArquivoRetorno::TF_ArquivoRetorno(QWidget* parent) : TCF_Single_Form7(parent)
{
    setObjectName(QStringLiteral("F_ArquivoRetorno"));
    setWindowTitle(QStringLiteral("Arquivo de Retorno"));
    F_ArquivoRetornoConsole = this;

    B_Novo = AdicionaBotao(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), QStringLiteral("Novo retorno"), B_Sair);
    B_Altera = AdicionaBotao(QStringLiteral("B_Altera"), QStringLiteral("&Altera"), QStringLiteral("Abrir o retorno"), B_Sair);
    btnIgnorado = AdicionaBotao(QStringLiteral("btnIgnorado"), QStringLiteral("&Exclui"), QStringLiteral("Excluir/Ignorar"), B_Sair);
    B_Localiza = AdicionaBotao(QStringLiteral("B_Localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar"), B_Sair);
    btnExportaExcel = AdicionaBotao(QStringLiteral("btnExportaExcel"), QStringLiteral("E&xportar"), QStringLiteral("Exportar"), B_Sair);
    // Handlers leave by exception when they fail or abort, and Qt does not support exceptions
    // escaping a slot, so the button handlers run inside platform::Guarded.
    connect(B_Novo, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_NovoClick(); }); });
    connect(B_Altera, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_AlteraClick(); }); });
    connect(btnIgnorado, &QPushButton::clicked, this, [this] { platform::Guarded([this] { btnIgnoradoClick(); }); });
    connect(B_Localiza, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_LocalizaClick(); }); });
    connect(btnExportaExcel, &QPushButton::clicked, this, [this] { platform::Guarded([this] { btnExportaExcelClick(); }); });

    auto* corpo = new QVBoxLayout(Corpo);
    auto* filtro = new QGridLayout;
    corpo->addLayout(filtro);
    filtro->addWidget(new QLabel(QStringLiteral("Empresa"), Corpo), 0, 0);
    comboEmpresas = new QComboBox(Corpo);
    comboEmpresas->setObjectName(QStringLiteral("comboEmpresas"));
    filtro->addWidget(comboEmpresas, 0, 1, 1, 3);
    filtro->addWidget(new QLabel(QStringLiteral("Banco"), Corpo), 1, 0);
    nedtCodBanco = new QLineEdit(Corpo);
    nedtCodBanco->setObjectName(QStringLiteral("nedtCodBanco"));
    filtro->addWidget(nedtCodBanco, 1, 1);
    lblBanco = new QLabel(Corpo);
    lblBanco->setObjectName(QStringLiteral("lblBanco"));
    filtro->addWidget(lblBanco, 1, 2, 1, 2);
    filtro->addWidget(new QLabel(QStringLiteral("Período"), Corpo), 2, 0);
    cxDataInicial = new QDateEdit(Corpo);
    cxDataInicial->setObjectName(QStringLiteral("cxDataInicial"));
    cxDataFinal = new QDateEdit(Corpo);
    cxDataFinal->setObjectName(QStringLiteral("cxDataFinal"));
    filtro->addWidget(cxDataInicial, 2, 1);
    filtro->addWidget(cxDataFinal, 2, 2);
    grpAtencao = new QGroupBox(QStringLiteral("Atenção"), Corpo);
    grpAtencao->setObjectName(QStringLiteral("grpAtencao"));
    auto* atencao = new QVBoxLayout(grpAtencao);
    atencao->addWidget(new QLabel(QStringLiteral("Exitem arquivos de retornos pendentes de processamento."), grpAtencao));
    btnVerAtencao = new QPushButton(QStringLiteral("Visualizar"), grpAtencao);
    btnVerAtencao->setObjectName(QStringLiteral("btnVerAtencao"));
    atencao->addWidget(btnVerAtencao, 0, Qt::AlignLeft);
    connect(btnVerAtencao, &QPushButton::clicked, this, [this] { platform::Guarded([this] { btnVerAtencaoClick(); }); });
    corpo->addWidget(grpAtencao);
    connect(nedtCodBanco, &QLineEdit::editingFinished, this, [this] { platform::Guarded([this] { nedtCodBancoExit(); }); });
    // activated fires only on a choice made by the user, so filling the box in FormShow does not
    // trigger it; FormShow refreshes the warning itself.
    connect(comboEmpresas, &QComboBox::activated, this, [this] { MostraAtencao(VisualizaAtencao()); });

    Main_QRY = new platform::Query(Global_Library->DBXConnection, this);
    Main_QRY->setObjectName(QStringLiteral("Main_QRY"));
    // Grouping folds the log rows into one row per return. The joins to account and log are LEFT
    // because a new return has neither: its imported and rejected counts are null, the other sums
    // 0 and its situation 'Pendente'. One log row with processado above 0 is enough for
    // 'Processada', and excluido = 1 overrides both. Imported 10, rejected 2 and ignored 1 give a
    // total of 13. The cast to date drops the time, so returns from late on the final day are
    // still included.
    Main_QRY->setSql(R"(
        SELECT r.sequencial_retorno, r.codigo_banco, r.codigo_empresa, r.data, r.nome_arquivo,
               r.sequencial_conta_corrente, r.excluido, b.nome AS nome_banco, cc.numero_conta,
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
                  r.sequencial_conta_corrente, r.excluido, b.nome, cc.numero_conta
         ORDER BY r.data DESC, r.sequencial_retorno DESC)");
    Main_DTS = new platform::DataSource(Main_QRY, this);
    Main_DTS->setObjectName(QStringLiteral("Main_DTS"));
    DtvRetorno = new platform::DBGrid(Corpo);
    DtvRetorno->setObjectName(QStringLiteral("DtvRetorno"));
    DtvRetorno->setDataSource(Main_DTS);
    DtvRetorno->setReadOnly(true);
    DtvRetorno->setRowSelect(true);
    // The field names must match the columns and aliases of the query above; renaming an alias
    // there means renaming it here.
    DtvRetorno->setColumns({{QStringLiteral("SEQUENCIAL_RETORNO"), QStringLiteral("Nº Retorno"), 80},
                            {QStringLiteral("DATA"), QStringLiteral("Data"), 140},
                            {QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Nome do Arquivo"), 200},
                            {QStringLiteral("SITUACAO"), QStringLiteral("Situação"), 90},
                            {QStringLiteral("REGISTROS_IMPORTADOS"), QStringLiteral("Importados"), 80},
                            {QStringLiteral("REGISTROS_REJEITADOS"), QStringLiteral("Rejeitados"), 80},
                            {QStringLiteral("REGISTROS_EXCLUIDOS"), QStringLiteral("Ignorado"), 80},
                            {QStringLiteral("TOTAL_REGISTROS"), QStringLiteral("Total"), 80}});
    corpo->addWidget(DtvRetorno, 1);
    // Goes through the button and not the handler, so a double click does nothing while B_Altera
    // is disabled and otherwise takes the same guarded path.
    connect(DtvRetorno, &QAbstractItemView::doubleClicked, B_Altera, &QPushButton::click);
}

// Gives 0 for the "< Todas >" entry and also when the box has no current item, because an invalid
// QVariant converts to 0.
double TF_ArquivoRetorno::EmpresaSelecionada() const { return comboEmpresas->currentData().toDouble(); }

void TF_ArquivoRetorno::FormShow()
{
    // Clearing first keeps the companies from being listed twice when the form is shown again.
    comboEmpresas->clear();
    comboEmpresas->addItem(QStringLiteral("< Todas >"), 0.0);
    // Only companies permitted to the database user are offered. The label pads the code, so
    // company 3 reads "(03) " plus its name, and ORDER BY 2 sorts on that text, which puts codes
    // of up to two digits in numeric order.
    const auto empresas = banco().exec(R"(
        SELECT e.codigo_empresa, '(' || to_char(e.codigo_empresa, 'FM00') || ') ' || e.razao_social AS razao_social
          FROM tulva_fis.empresa e
         WHERE e.codigo_empresa IN (SELECT p.codigo_empresa FROM tulva.empresas_permitidas p
                                     WHERE p.username = tulva.usuario_banco())
         ORDER BY 2)");
    for (int i = 0; i < empresas.rowCount(); ++i)
        comboEmpresas->addItem(empresas.value(i, 1).toString(), empresas.value(i, 0).toDouble());
    // The items hold doubles, so the current company is converted to double before the search. If
    // it is not among the permitted ones, findData returns -1 and the first entry stays selected.
    const int atual = comboEmpresas->findData(EmpresaAtual7().toDouble());
    if (atual >= 0) comboEmpresas->setCurrentIndex(atual);
    // The server's date is used, so the default period does not depend on the workstation's clock.
    const QDate hoje = DataServidor7().date();
    cxDataInicial->setDate(hoje);
    cxDataFinal->setDate(hoje);
    Main_QRY->close();
    // Has to follow the choice of company, since the default bank is looked up for the selected
    // one.
    const QVariant padrao = banco().scalar("SELECT banco_padrao FROM tulva_fin.parametros WHERE codigo_empresa = :e",
                                           {{"e", EmpresaSelecionada()}});
    // Text that is empty or not a number converts to 0, so the default bank fills only a box
    // without a usable code and a bank typed earlier survives a new showing of the form.
    if (!padrao.isNull() && nedtCodBanco->text().toDouble() == 0) {
        // Fifteen digits keep a long code whole: with the default precision of six, 1234567 would
        // become 1.23457e+06.
        nedtCodBanco->setText(QString::number(padrao.toDouble(), 'g', 15));
        // setText does not emit editingFinished, so the bank's name has to be refreshed by hand.
        nedtCodBancoExit();
    }
    MostraAtencao(VisualizaAtencao());
}

void TF_ArquivoRetorno::nedtCodBancoExit()
{
    // Finds the name only if the bank has a return routine or at least one account with
    // utiliza_cobrebemx = 1. A null result covers both an unknown bank and one without a routine,
    // hence the double wording of the message. Only the label changes here; the list is not
    // searched.
    const QVariant nome = banco().scalar(R"(
        SELECT b.nome FROM tulva_fin.banco b
         WHERE b.codigo_banco = :banco
           AND (b.retorno_cobranca_eletronica IS NOT NULL
                OR EXISTS (SELECT 1 FROM tulva_fin.conta_corrente c
                             JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
                            WHERE a.codigo_banco = b.codigo_banco AND c.utiliza_cobrebemx = 1)))",
                                         {{"banco", nedtCodBanco->text().toDouble()}});
    lblBanco->setText(nome.isNull() ? QStringLiteral("Banco Não Encontrado ou sem Rotina de Retorno cadastrada")
                                    : nome.toString());
}

QString TF_ArquivoRetorno::PegarDiretorioRetorno(double Empresa)
{
    // Read from the database at each call, so a directory changed meanwhile is picked up. A null
    // column comes back as an empty string.
    return banco().scalar("SELECT /*PRG #7884*/ DIRETORIO_RETORNO FROM TULVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA",
                          {{"EMPRESA", Empresa}}).toString();
}

void TF_ArquivoRetorno::SetarDiretorioRetorno(const QString& Diretorio, double Empresa)
{
    banco().execute("UPDATE TULVA_FIN.PARAMETROS SET DIRETORIO_RETORNO = :DIRETORIO WHERE CODIGO_EMPRESA = :EMPRESA",
                    {{"DIRETORIO", Diretorio}, {"EMPRESA", Empresa}});
    // Set after the UPDATE, so an exception there leaves the field with its former value.
    DiretorioRetorno = Diretorio;
}

bool TF_ArquivoRetorno::VisualizaAtencao()
{
    // Looks at the whole company, whatever the bank and period on screen. A return is pending
    // while no log row of it has processado above 0. The coalesce matters: a null excluido
    // compared with 1 gives null, and the row would drop out of the count.
    return banco().scalar(R"(
        SELECT count(*) FROM tulva_fin.retorno r
         WHERE r.codigo_empresa = :empresa AND coalesce(r.excluido, 0) <> 1
           AND NOT EXISTS (SELECT 1 FROM tulva_fin.log_retorno l
                            WHERE l.sequencial_retorno = r.sequencial_retorno AND l.processado > 0))",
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
    if (!Main_QRY->active() || Main_QRY->isEmpty()) return;
    // Exports the rows already loaded in the grid; filters changed since the last search have no
    // effect on it.
    ExportaGrid7(*DtvRetorno->gridModel(), this);
}

void TF_ArquivoRetorno::btnVerAtencaoClick()
{
    // The dialog lives on the stack although it has a parent: its destructor removes it from this
    // form's children, so it is not deleted twice.
    TF_ArquivoRetornoAtencao atencao(this, this);
    platform::Dialogs::exec(atencao);
}

void TF_ArquivoRetorno::B_LocalizaClick()
{
    // Equal dates are accepted and search a single day. The lines below count on abortSilently not
    // returning.
    if (cxDataFinal->date() < cxDataInicial->date()) {
        platform::Messages::erro(QStringLiteral("A Data Inicial não poderá ser maior que a Data Final! Por favor, verifique! "));
        platform::abortSilently();
    }
    // The query is closed before it is bound again, so that open() runs it with the new values.
    Main_QRY->close();
    Main_QRY->bind("EMPRESA", EmpresaSelecionada())
        .bind("BANCO", nedtCodBanco->text().toDouble())
        .bind("DATA_INICIAL", cxDataInicial->date())
        .bind("DATA_FINAL", cxDataFinal->date());
    Main_QRY->open();
    // The warning is worked out again because this method also runs after a return was created,
    // opened or deleted, which may change what is pending.
    MostraAtencao(VisualizaAtencao());
}

void TF_ArquivoRetorno::B_NovoClick()
{
    const double codigo = nedtCodBanco->text().toDouble();
    // BuscaValor7 is null only when no row was found, so this tests that the bank exists. It runs
    // before a sequence number is taken or a row inserted.
    if (BuscaValor7(QStringLiteral("tulva_fin.banco"), QStringLiteral("codigo_banco"), QStringLiteral("codigo_banco"),
                    codigo).isNull()) {
        platform::Messages::advertencia(QStringLiteral("O Banco informado (%1) não foi localizado !\r\rInforme um Banco "
                                                       "válido para processar um novo retorno.")
                                            .arg(nedtCodBanco->text()));
        platform::abortSilently();
    }
    DiretorioRetorno = PegarDiretorioRetorno(EmpresaSelecionada());
    // The key is drawn before the INSERT because the detail form needs it to find the new row.
    const double sequencial = ProximoSequencial7(QStringLiteral("TULVA_FIN.SQ_RETORNO"));
    // The row exists before the detail form opens, as that form reads the return by its key.
    // Nothing in this method removes it afterwards, so a return closed without an import stays
    // listed as 'Pendente'.
    banco().execute(R"(
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_empresa, codigo_banco, data, nome_arquivo, excluido)
        VALUES (:r, :empresa, :banco, :data, '.', 0))",
                    {{"r", sequencial}, {"empresa", EmpresaSelecionada()}, {"banco", codigo}, {"data", DataServidor7()}});
    TF_ArquivoRetornoDetalhe detalhe(sequencial, this);
    // Must be set before exec, since the file dialog of the import starts in this directory.
    detalhe.DiretorioRetorno = DiretorioRetorno;
    platform::Dialogs::exec(detalhe);
    B_LocalizaClick();
}

void TF_ArquivoRetorno::B_AlteraClick()
{
    if (!Main_QRY->active() || Main_QRY->isEmpty()) return;
    DiretorioRetorno = PegarDiretorioRetorno(EmpresaSelecionada());
    // The key is copied from the current row now; the search at the end closes the query and moves
    // that row.
    TF_ArquivoRetornoDetalhe detalhe(Main_QRY->field(QStringLiteral("SEQUENCIAL_RETORNO")).asFloat(), this);
    detalhe.DiretorioRetorno = DiretorioRetorno;
    platform::Dialogs::exec(detalhe);
    B_LocalizaClick();
}

void TF_ArquivoRetorno::btnIgnoradoClick()
{
    if (!Main_QRY->active() || Main_QRY->isEmpty()) return;
    const double retorno = Main_QRY->field(QStringLiteral("SEQUENCIAL_RETORNO")).asFloat();
    // When the validation refuses, nothing is deleted and only the list is read again.
    if (ValidacaoRetornoExcluir(banco(), retorno)) {
        // Asked before the transaction starts, so no transaction stays open while the user
        // decides.
        if (!platform::Messages::confirmacao(QStringLiteral("Deseja excluir registro?"))) platform::abortSilently();
        platform::Transaction t(banco());
        // Log rows point to the return by its number, so they go first. The single commit makes
        // both deletions take effect together, and a return is not left stripped of its log.
        banco().execute("DELETE /*PRG #7884*/ FROM TULVA_FIN.LOG_RETORNO WHERE SEQUENCIAL_RETORNO = :r", {{"r", retorno}});
        banco().execute("DELETE FROM tulva_fin.retorno WHERE sequencial_retorno = :r", {{"r", retorno}});
        t.commit();
    }
    B_LocalizaClick();
}

} // namespace tulva::cob
