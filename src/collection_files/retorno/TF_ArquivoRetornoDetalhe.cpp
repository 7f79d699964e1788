// The return's detail window: the file imported, its items corrected, the processing run.
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"

#include "collection_files/base/Biblioteca7.h"
#include "collection_files/base/Rotinas7.h"
#include "collection_files/base/TF_PesquisaGlobal7.h"
#include "collection_files/base/TGlobal_Library.h"
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/RetornoCobreBemX.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalheTitulo.h"
#include "frame/RotinaConfigurada.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QPushButton>

namespace tulva::cob::retorno {

// Opened from the console, the window works on the console's current row: MostraRetornoAtual takes
// the return's key from it, and an account chosen here goes into that row and not straight to the
// database.
TF_ArquivoRetornoDetalhe::TF_ArquivoRetornoDetalhe(TF_ArquivoRetorno* console, QWidget* parent)
    : frame::TCF_DetailGrid7(parent), console_(console)
{
    montaJanela();
}

// Opened for one stored return, with no console behind it. console_ stays null, and the methods
// that test it read the return from the database and write a chosen account directly to it. There
// is no row to insert or post, so the new and save buttons are hidden.
TF_ArquivoRetornoDetalhe::TF_ArquivoRetornoDetalhe(double sequencialRetorno, QWidget* parent)
    : frame::TCF_DetailGrid7(parent), sequencialRetorno_(sequencialRetorno)
{
    montaJanela();
    EscondeBotao(B_Novo);
    EscondeBotao(B_Grava);
}

// Shared by both constructors. The order counts: buttons come before the queries whose scroll
// event switches them, each query before its data source and grid, and the signals are connected
// last, when every widget they name exists. No query is opened here; MostraRetornoAtual does that.
void TF_ArquivoRetornoDetalhe::montaJanela()
{
    using platform::Arrange, platform::grow;
    setObjectName(QStringLiteral("F_ArquivoRetornoDetalhe"));
    setWindowTitle(QStringLiteral("Importação do Arquivo Retorno"));
    platform::FormBuilder ui(this, &Global_Library->DBXConnection);
    B_ImportarArquivo = AdicionaBotao(QStringLiteral("B_ImportarArquivo"), QStringLiteral("&Importar"),
                                      QStringLiteral("Importar o arquivo retorno"), B_Sair);
    B_ProcessarRetorno = AdicionaBotao(QStringLiteral("B_ProcessarRetorno"), QStringLiteral("&Processar"),
                                       QStringLiteral("Processar Retorno"), B_Sair);
    btnExcluir = AdicionaBotao(QStringLiteral("btnExcluir"), QStringLiteral("&Excluir"), QString(), B_Sair);
    B_Corrige = AdicionaBotao(QStringLiteral("B_Corrige"), QStringLiteral("&Corrige"), QStringLiteral("Corrige Retorno"), B_Sair);
    btnDetalhes = AdicionaBotao(QStringLiteral("btnDetalhes"), QStringLiteral("&Detalhes"), QString(), B_Sair);

    // The return's account.
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area conta = corpo.nested(Arrange::Row);
    conta.label("Label4", "Conta Corrente");
    DBEContaCorrente = conta.lineEdit("DBEContaCorrente");
    tlPesquisa1 = conta.button("tlPesquisa1", "...");
    Label6 = conta.display("Label6", {}, grow());
    DBEContaCorrente->setMaximumWidth(140);
    tlPesquisa1->setMaximumWidth(30);

    // The items of a file return, with the selection buttons and the export; an account of the
    // boleto web API has its return in a panel of its own instead.
    paineis = corpo.make<QStackedWidget>({}, {}, grow());
    // The panel is a child of the stack from the start, but it becomes one of its pages with the
    // addWidget further down, once its contents are built.
    platform::Area titulos(pnlTitulos = new QWidget(paineis), Arrange::Column);
    pnlTitulos->setObjectName(QStringLiteral("pnlTitulos"));
    titulos.layout()->setContentsMargins(0, 0, 0, 0);
    platform::Area selecao = titulos.panel("pnlMenuBotoes", Arrange::Row);
    pnlMenuBotoes = selecao.widget();
    b_SelecionarTodos = selecao.button("b_SelecionarTodos", "Selecionar Todos", {}, "Selecionar Todos");
    b_DesmarcarTodos = selecao.button("b_DesmarcarTodos", "Desmarcar Todos", {}, "Desmarcar Todos");
    b_InverterSelecao = selecao.button("b_InverterSelecao", "Inverter Seleção", {}, "Inverter Seleção");
    btnExportaExcel = selecao.button("btnExportaExcel", "Exportar", {}, "Exportar");
    selecao.stretch();
    // The item's own write-off date when it was copied, else its title's.
    qryRetorno = ui.query("qryRetorno", R"(
        SELECT a.id_arquivo_retorno, a.linha, a.seleciona, a.sequencial_titulo_receber, a.numero_conta_corrente,
               a.digito_conta_corrente, a.numero_agencia, a.digito_agencia, a.numero_titulo, a.nosso_numero,
               a.nosso_numero_correspondente, a.codigo_ocorrencia, a.descricao_ocorrencia, a.carteira_titulo,
               a.carteira_banco, a.valor_pago, a.valor_despesa, a.valor_acrescimo, a.valor_desconto, a.valor_bruto,
               a.motivo_protesto, a.valor_encargos, a.codigo_empresa_banco, a.identificacao_empresa, a.data_credito,
               a.data_movimento, coalesce(a.data_baixa, t.data_baixa) AS data_baixa, a.seu_numero, a.obs_importacao,
               a.processado, a.rejeitado, a.motivo_rejeicao, a.atualiza_nosso_numero, a.excluido,
               a.identificador_titulo_banco,
               CASE a.situacao WHEN 'O' THEN 'OK' WHEN 'R' THEN 'Rejeitado' ELSE '' END AS desc_situacao
          FROM tulva_fin.arquivo_retorno a
          LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = a.sequencial_titulo_receber
         WHERE a.sequencial_retorno = :sequencial_retorno
         ORDER BY a.linha)");
    // Moving to another item re-evaluates the correction button, since whether a correction is
    // possible depends on the item.
    qryRetorno->afterScroll = [this](platform::Dataset&) { cdsRetornoAfterScroll(); };
    DS_Retorno = ui.source({}, qryRetorno);
    // The "Chave Título" column is the one F3 searches: it stands out.
    DtvRetorno = titulos.grid("DtvRetorno", DS_Retorno, {
        {.fieldName = "SELECIONA", .title = "Excluir", .width = 50, .check = true}, {"LINHA", "Linha", 45},
        {.fieldName = "SEQUENCIAL_TITULO_RECEBER", .title = "Chave Título", .width = 85, .color = QColor(0xFF, 0xFF, 0xE1)},
        {"NUMERO_CONTA_CORRENTE", "Nº C/C", 80}, {"DIGITO_CONTA_CORRENTE", "Dig. C/C", 55},
        {"NUMERO_AGENCIA", "Nº Agência", 70}, {"DIGITO_AGENCIA", "Dig. Agência", 70},
        {"NUMERO_TITULO", "Nº Título", 90}, {"NOSSO_NUMERO", "Nosso Nº", 110},
        {"NOSSO_NUMERO_CORRESPONDENTE", "Nosso Nº Corresp.", 110}, {"CODIGO_OCORRENCIA", "Ocorrência", 70},
        {"DESCRICAO_OCORRENCIA", "Descrição da Ocorrência", 170}, {"CARTEIRA_TITULO", "Carteira Título", 80},
        {"CARTEIRA_BANCO", "Carteira Banco", 80}, {"VALOR_PAGO", "Valor Pago", 90},
        {"VALOR_DESPESA", "Valor Despesas", 90}, {"VALOR_ACRESCIMO", "Valor Acréscimo", 90},
        {"VALOR_DESCONTO", "Valor Desconto", 90}, {"VALOR_BRUTO", "Valor Bruto", 90},
        {"MOTIVO_PROTESTO", "Motivo Protesto", 90}, {"VALOR_ENCARGOS", "Valor Encargos", 90},
        {"CODIGO_EMPRESA_BANCO", "Cód. da Empresa no Banco", 120}, {"IDENTIFICACAO_EMPRESA", "Id. da Empresa Cobradora", 120},
        {"DATA_CREDITO", "Data Crédito", 85}, {"DATA_MOVIMENTO", "Data Movimento", 85},
        {"DATA_BAIXA", "Data Baixa", 85}, {"SEU_NUMERO", "Seu Nº", 90},
        {"OBS_IMPORTACAO", "Observação da Importação", 220}, {"MOTIVO_REJEICAO", "Motivo Rejeição", 200},
        {"DESC_SITUACAO", "Situação", 70}, {"IDENTIFICADOR_TITULO_BANCO", "Identificador Título Factoring", 150}}, grow());
    DtvRetorno->setToolTip(QStringLiteral("Pressione <F3> para pesquisar nas colunas Destacadas"));
    // The callback runs for each cell but passes on just the row, so a whole line gets one look
    // whatever the column.
    DtvRetorno->setCellStyle([this](const platform::GridRow& row, const platform::GridColumn&, platform::CellStyle& style) {
        DtvRetornoCustomDrawCell(row, style);
    });
    paineis->addWidget(pnlTitulos);
    montaPainelPlugBoleto();

    // The legend of the colours the grid paints.
    platform::Area legenda = corpo.nested(Arrange::Row);
    // Adds one legend entry: a 12 by 12 square in the colour, its text and a gap. The text's
    // object name derives from the square's, so shpLiquidado is followed by shpLiquidadoTexto.
    const auto cor = [&](const QString& nome, const QColor& c, const QString& texto) {
        QLabel* quadro = legenda.display(nome);
        quadro->setFixedSize(12, 12);
        quadro->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid black;").arg(c.name()));
        legenda.label(nome + QStringLiteral("Texto"), texto);
        // addSpacing belongs to QBoxLayout and not to QLayout; the cast holds because the legend
        // is laid out as a row.
        static_cast<QBoxLayout*>(legenda.layout())->addSpacing(16);
    };
    cor(QStringLiteral("shpLiquidado"), Qt::red, QStringLiteral("Título já liquidado"));
    // The same palette entry that DtvRetornoCustomDrawCell uses for an ignored line. Change both
    // together or the legend stops matching the grid.
    cor(QStringLiteral("shpExcluida"), QPalette().color(QPalette::Disabled, QPalette::Text), QStringLiteral("Linha excluída"));
    legenda.stretch();
    ProgressaoImportacao = corpo.make<QProgressBar>("ProgressaoImportacao");
    ProgressaoImportacao->setVisible(false);

    // The errors of processing, of every log of the return; a message on one line.
    qryErros = ui.query("qryErros", R"(
        SELECT e.id_log_retorno_erro, e.linha, regexp_replace(e.mensagem, '[\r\n]+', ' ', 'g') AS mensagem
          FROM tulva_fin.log_retorno_erro e
          JOIN tulva_fin.log_retorno l ON l.id_log_retorno = e.id_log_retorno
         WHERE l.sequencial_retorno = :sequencial_retorno
         ORDER BY e.linha, e.id_log_retorno_erro)");
    // The query joins through the log because the error rows hold the log's key and not the
    // return's. Its regexp_replace turns each run of line breaks into one space, so a message of
    // "A", CR, LF and "B" shows as "A B".
    DS_Erros = ui.source({}, qryErros);
    DtvErros = corpo.group("grpErros", "Erros do Retorno", Arrange::Column)
                   .grid("DtvErros", DS_Erros, {{"LINHA", "Linha", 60}, {"MENSAGEM", "Mensagem de Erro", 900}});
    DtvErros->setMaximumHeight(110);
    TGlobal_Library::Default2(*DtvErros);
    // The message column takes the width that is left, whatever its own 900 says.
    DtvErros->horizontalHeader()->setStretchLastSection(true);

    ui.on(B_ImportarArquivo, [this] { B_ImportarArquivoClick(); });
    ui.on(B_ProcessarRetorno, [this] { B_ProcessarRetornoClick(); });
    ui.on(B_Corrige, [this] { B_CorrigeClick(); });
    ui.on(btnDetalhes, [this] { btnDetalhesClick(); });
    ui.on(btnExcluir, [this] { btnExcluirClick(); });
    ui.on(DBEContaCorrente, &QLineEdit::editingFinished, [this] { DBEContaCorrenteExit(); });
    ui.on(tlPesquisa1, [this] { tlPesquisa1Click(); });
    // With WidgetShortcut the key works while the grid itself has the focus, so F3 in the account
    // box does not open the title search. The grid is the shortcut's parent and deletes it.
    ui.on(new QShortcut(QKeySequence(Qt::Key_F3), DtvRetorno, nullptr, nullptr, Qt::WidgetShortcut), &QShortcut::activated,
          [this] { DtvRetornoSEQUENCIAL_TITULO_RECEBERPropertiesButtonClick(); });
    ui.on(Exclui1, [this] { ExcluiItemAtual(); }); // Ctrl+Del: the child grid's "Exclui" deletes the current item
    // The clicked column is passed on because the double click means something different on the
    // title key, on the mark and elsewhere.
    ui.on(DtvRetorno, &QAbstractItemView::doubleClicked, [this](const QModelIndex& i) { DtvRetornoDblClick(i.column()); });
    // The three buttons share one method: 1 marks, 0 unmarks and -1 inverts.
    ui.on(b_SelecionarTodos, [this] { MarcaSelecaoTitulos(1); });
    ui.on(b_DesmarcarTodos, [this] { MarcaSelecaoTitulos(0); });
    ui.on(b_InverterSelecao, [this] { MarcaSelecaoTitulos(-1); });
    ui.on(btnExportaExcel, [this] { btnExportaExcelClick(); });
}

// The return as the user sees it now, put together from two sources. Without a console it is the
// stored one. With one, a row being inserted has nothing stored to read, so just its key is set
// first; in Edit and Browse the stored return is read. For Insert and Edit the company, bank and
// account then come from the row. Example: a stored return on account 10, edited to account 20 and
// not yet saved, gives account 20 with the stored processed and ignored flags.
RetornoAtual TF_ArquivoRetornoDetalhe::retorno() const
{
    if (!console_) return LeRetorno(banco(), sequencialRetorno_);
    platform::Dataset& linha = *console_->Main_CDS;
    const auto estado = linha.state();
    RetornoAtual r;
    // Processed and ignored are the stored ones: a row being changed here never changes them.
    if (estado == platform::DatasetState::Insert) r.sequencialRetorno = sequencialRetorno_;
    else r = LeRetorno(banco(), sequencialRetorno_);
    // In Browse the row holds no pending change, so what was read from the database stands.
    if (estado == platform::DatasetState::Insert || estado == platform::DatasetState::Edit) {
        const auto numero = [&](const char* campo) { return linha.field(QString::fromLatin1(campo)).asFloat(); };
        r.codigoEmpresa = numero("CODIGO_EMPRESA");
        r.codigoBanco = numero("CODIGO_BANCO");
        r.sequencialContaCorrente = numero("SEQUENCIAL_CONTA_CORRENTE");
        r.numeroConta = linha.field(QStringLiteral("NUMERO_CONTA")).asString();
    }
    return r;
}

// Brings the whole window to the current return. The key comes first, because the items, the
// errors and the status below are all read with it; the buttons come after the items, because they
// depend on whether there are any.
void TF_ArquivoRetornoDetalhe::MostraRetornoAtual()
{
    if (console_) {
        sequencialRetorno_ = console_->Main_CDS->field(QStringLiteral("SEQUENCIAL_RETORNO")).asFloat();
        DiretorioRetorno = console_->DiretorioRetorno;
        // Forgets the file of the return shown before, since the processing run is handed this
        // name.
        ArquivoImportado.clear();
    }
    qryRetorno->close();
    qryRetorno->bind("sequencial_retorno", sequencialRetorno_);
    qryRetorno->open();
    const RetornoAtual ret = retorno();
    // Kept in a field for the cell painting, which would otherwise have to read the return for
    // every cell.
    codigoBanco_ = ret.codigoBanco;
    // Turns the red of occurrence 16 back on for the return now shown; a processing run had
    // switched it off.
    processou = false;
    reabreErros();
    reabrePlugBoleto();
    mostraConta();
    AtualizaBotoes();
    // A missing or null status counts as still in progress, since just the exact text "Processado"
    // gives the other caption.
    LBL_SituacaoPB->setText(banco().scalar(QStringLiteral("SELECT situacao_plugboleto FROM tulva_fin.retorno "
                                                          "WHERE sequencial_retorno = :r"),
                                           {{QStringLiteral("r"), sequencialRetorno_}})
                                    .toString() == u"Processado"
                                ? QStringLiteral("Processado")
                                : QStringLiteral("Em Processamento"));
    HabilitaBotoesPlugBoleto(false);
}

// Binds the key again at every call, so it serves both a change of return and a refresh of the
// same one.
void TF_ArquivoRetornoDetalhe::reabreErros()
{
    qryErros->close();
    qryErros->bind("sequencial_retorno", sequencialRetorno_);
    qryErros->open();
}

// One place decides what the user may do. The return is editable while it is neither processed nor
// ignored, and most actions also need items. Example: a new return without items allows the import
// and the choice of account but no processing; once three items are imported, processing and
// exclusion open and the account locks. On a processed return just the details, and the correction
// where the item allows it, can stay enabled.
void TF_ArquivoRetornoDetalhe::AtualizaBotoes()
{
    const RetornoAtual ret = retorno();
    const bool editavel = ret.processado == 0 && ret.excluido <= 0;
    const bool temItens = qryRetorno->active() && !qryRetorno->isEmpty();
    B_ImportarArquivo->setEnabled(editavel);
    B_ProcessarRetorno->setEnabled(editavel && temItens);
    btnExcluir->setEnabled(editavel && temItens);
    // Looking at a title changes nothing in the return, so it does not ask for an editable one.
    btnDetalhes->setEnabled(temItens);
    // Items were read for the account: it is chosen before the import only.
    DBEContaCorrente->setEnabled(editavel && !temItens);
    tlPesquisa1->setEnabled(editavel && !temItens);
    for (QPushButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) b->setEnabled(editavel && temItens);
    // The correction button has a rule of its own, evaluated for the current item.
    cdsRetornoAfterScroll();
}

// Refreshes the grid after a change to the items. The line number is read before the close,
// because the current row is gone after it; 0 stands for no line to go back to. The query is not
// bound again and relies on the key MostraRetornoAtual gave it.
void TF_ArquivoRetornoDetalhe::reabreItens()
{
    // Reopened on the same line, so a correction leaves the user where he was.
    const int linha = qryRetorno->active() && !qryRetorno->isEmpty()
        ? qryRetorno->field(QStringLiteral("LINHA")).asInteger() : 0;
    qryRetorno->close();
    qryRetorno->open();
    if (linha > 0) qryRetorno->locate(QStringLiteral("LINHA"), linha);
    reabreErros(); // the last item deleted takes the errors along
    AtualizaBotoes();
}

// Shows the account from retorno(), so an account chosen but not saved yet already appears.
void TF_ArquivoRetornoDetalhe::mostraConta()
{
    const RetornoAtual ret = retorno();
    DBEContaCorrente->setText(ret.numeroConta);
    Label6->setText(banco().scalar("SELECT nome FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c",
                                   {{"c", ret.sequencialContaCorrente}}).toString());
    // Without an account there is no remittance type to look up, and the panel in view stays as it
    // was.
    if (!ret.numeroConta.trimmed().isEmpty()) AjustaPainelTipoRemessa(ret.sequencialContaCorrente);
}

// Chooses the page by the account's remittance type and hands the type back. PM and PA show the
// web API's panel; any other value, an empty one or an account not found shows the file items.
QString TF_ArquivoRetornoDetalhe::AjustaPainelTipoRemessa(double conta)
{
    const QString tipo = banco().scalar(QStringLiteral("SELECT tipo_remessa FROM tulva_fin.conta_corrente "
                                                       "WHERE sequencial_conta_corrente = :c"),
                                        {{QStringLiteral("c"), conta}})
                             .toString();
    const bool arquivo = tipo != u"PM" && tipo != u"PA";
    paineis->setCurrentWidget(arquivo ? static_cast<QWidget*>(pnlTitulos) : PNL_RetornoPlugBoleto);
    // The selection buttons and the export act on the file items' grid, so they go and come with
    // it.
    MostraBotoesSelecao(arquivo);
    return tipo;
}

void TF_ArquivoRetornoDetalhe::MostraBotoesSelecao(bool mostra)
{
    for (QWidget* w : std::initializer_list<QWidget*>{b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao, btnExportaExcel,
                                                      pnlMenuBotoes})
        w->setVisible(mostra);
}

// Resolves a typed account number when the box is left. Blank, "0" and the number the return
// already has are passed over.
void TF_ArquivoRetornoDetalhe::DBEContaCorrenteExit()
{
    const QString numero = DBEContaCorrente->text().trimmed();
    const RetornoAtual ret = retorno();
    // Qt emits editingFinished on Enter and again when the focus leaves. After the first one
    // mostraConta has written the account's number into the box, so the second finds it equal and
    // does no second lookup.
    if (numero.isEmpty() || numero == u"0" || numero == ret.numeroConta.trimmed()) return;
    double conta = 0;
    try {
        conta = BuscaContaPorNumero(banco(), ret.codigoEmpresa, ret.codigoBanco, numero);
    } catch (...) {
        // Refused: the box is emptied and the return keeps the account it had.
        DBEContaCorrente->clear();
        Label6->clear();
        // Rethrown so the reason of the refusal still reaches the user; the box is emptied first,
        // and an empty box is ignored by the next exit.
        throw;
    }
    defineConta(conta);
}

// Both ways of choosing an account, typing and searching, end here. Without a console the choice
// is written to the return at once. With one it is checked and put into the console's row, and the
// import later has that row stored through GravaRetornoAtual before any item is written.
void TF_ArquivoRetornoDetalhe::defineConta(double conta)
{
    if (!console_) {
        DefineContaRetorno(banco(), sequencialRetorno_, conta);
    } else {
        // The check comes before the row is touched: if it throws, the row is neither put into
        // edit nor changed.
        const QString numero = VerificaContaRetorno(banco(), retorno(), conta);
        platform::Dataset& linha = *console_->Main_CDS;
        // A row already in Insert or Edit takes the values as it is; calling edit is for the
        // browsing one.
        if (linha.state() == platform::DatasetState::Browse) linha.edit();
        linha.field(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setValue(conta);
        linha.field(QStringLiteral("NUMERO_CONTA")).setValue(numero);
    }
    mostraConta();
}

// Offers the active accounts of the return's company and bank. A search closed without a choice
// returns a null key and leaves the account alone.
void TF_ArquivoRetornoDetalhe::tlPesquisa1Click()
{
    const RetornoAtual ret = retorno();
    // The return's company and bank are bound, never written into the statement.
    const QString sql = QStringLiteral(
        "SELECT c.sequencial_conta_corrente AS \"ID\", c.numero_conta AS \"Número Conta\", c.nome AS \"Nome\" "
        "FROM tulva_fin.conta_corrente c JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia "
        "WHERE c.ativa = 'S' AND c.codigo_empresa = :codigo_empresa AND a.codigo_banco = :codigo_banco");
    TF_PesquisaGlobal7 pesquisa(this);
    const QVariant chave = pesquisa.Open(sql, 1, QStringLiteral("Número Conta"), pgStyle::pgWordSearch, 3, 2,
                                         {{QStringLiteral("codigo_empresa"), ret.codigoEmpresa},
                                          {QStringLiteral("codigo_banco"), ret.codigoBanco}});
    if (chave.isNull()) return;
    defineConta(chave.toDouble());
}

// Deletes the current item after a confirmation, whatever the marks say. btnExcluirClick is the
// other road: it ignores the marked items and deletes none itself.
void TF_ArquivoRetornoDetalhe::ExcluiItemAtual()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) return;
    if (!btnExcluir->isEnabled()) return; // a processed or ignored return is read-only
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente excluir o registro selecionado?"))) return;
    ExcluiItemRetorno(banco(), qryRetorno->field(QStringLiteral("ID_ARQUIVO_RETORNO")).asFloat());
    reabreItens();
}

// Runs when the dialog closes, whether accepted or rejected. If the items were read and there are
// none, the return's logs are removed before the base class closes the window; a query that was
// never opened says nothing about the items, so then nothing is removed.
void TF_ArquivoRetornoDetalhe::done(int resultado)
{
    if (qryRetorno->active() && qryRetorno->isEmpty())
        platform::Guarded([this] { ExcluiLogsRetornoSemItens(banco(), sequencialRetorno_); });
    frame::TCF_DetailGrid7::done(resultado);
}

// Called by the query on each scroll and by AtualizaBotoes. The key is read after the tests for an
// open, non-empty query, since without a row there is no item to ask about.
void TF_ArquivoRetornoDetalhe::cdsRetornoAfterScroll()
{
    if (!B_Corrige) return;
    B_Corrige->setEnabled(qryRetorno->active() && !qryRetorno->isEmpty()
                          && PodeCorrigirOcorrencia16(banco(), qryRetorno->field(QStringLiteral("ID_ARQUIVO_RETORNO")).asFloat()));
}

// Corrects the current item and reopens the grid; the reopening also asks again whether the button
// still applies to it.
void TF_ArquivoRetornoDetalhe::B_CorrigeClick()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) return;
    CorrigeOcorrencia16(banco(), qryRetorno->field(QStringLiteral("ID_ARQUIVO_RETORNO")).asFloat());
    reabreItens();
}

// Links the current item to a title by hand. It applies while the return is unprocessed and the
// item came without a title number; otherwise it returns without a message. The SQL writes values
// the Brazilian way: to_char gives 1,234.50 for 1234.5, and translate swaps comma and point, so
// the list shows R$ 1.234,50.
void TF_ArquivoRetornoDetalhe::DtvRetornoSEQUENCIAL_TITULO_RECEBERPropertiesButtonClick()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) return;
    if (retorno().processado != 0) return;
    if (!qryRetorno->field(QStringLiteral("NUMERO_TITULO")).asString().trimmed().isEmpty()) return;
    // The return's company and bank are bound: the lookup never offers another company's title.
    const QString sql = QStringLiteral(
        "SELECT t.sequencial_titulo_receber AS \"Chave Título\", t.numero_titulo AS \"N° Titulo\", "
        "'R$ ' || translate(to_char(t.valor, 'FM999,999,999,999,990.00'), ',.', '.,') AS \"Valor\", "
        "c.razao_social AS \"Razão Social Cliente\", c.nome_fantazia AS \"Nome Fantasia Cliente\" "
        "FROM tulva_fin.titulo_receber t JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente "
        "WHERE t.codigo_banco = :codigo_banco AND t.codigo_empresa = :codigo_empresa");
    const RetornoAtual ret = retorno();
    TF_PesquisaGlobal7 pesquisa(this);
    const QVariant chave = pesquisa.Open(sql, 1, QStringLiteral("Chave Título"), pgStyle::pgWordSearch, 3, 1,
                                         {{QStringLiteral("codigo_banco"), ret.codigoBanco},
                                          {QStringLiteral("codigo_empresa"), ret.codigoEmpresa}});
    if (chave.isNull()) return;
    // The chosen title goes to the item by its own key, and the reopening then shows the write-off
    // date of the new title when the item has none.
    AlteraTituloItemRetorno(banco(), qryRetorno->field(QStringLiteral("ID_ARQUIVO_RETORNO")).asFloat(), chave.toDouble());
    reabreItens();
}

// The rules run from weak to strong and the last assignment wins. Occurrence 16 of bank 341 starts
// red before processing; a settled title whose item is not OK is red; otherwise the current line
// is white on dark blue, which also covers the red of occurrence 16; an ignored line is grey
// whatever came before. Example: a line with a write-off date and an empty status stays red even
// as the current line, but turns grey once EXCLUIDO is 1.
void TF_ArquivoRetornoDetalhe::DtvRetornoCustomDrawCell(const platform::GridRow& row, platform::CellStyle& style) const
{
    style.foreground = Qt::black;
    if (!processou && codigoBanco_ == 341 && row.value(QStringLiteral("CODIGO_OCORRENCIA")).toString() == u"16")
        style.foreground = Qt::red;
    if (row.value(QStringLiteral("EXCLUIDO")).toString() != u"1") {
        const QVariant baixa = row.value(QStringLiteral("DATA_BAIXA"));
        if (!baixa.isNull() && !baixa.toString().trimmed().isEmpty()
            && row.value(QStringLiteral("DESC_SITUACAO")).toString() != u"OK") {
            // Tested before the current line, so the cursor does not hide the warning.
            style.foreground = Qt::red; // title already settled, item not processed
        } else if (row.current()) {
            style.foreground = Qt::white;
            style.background = QColor(0x0A, 0x24, 0x6A);
        }
    } else {
        style.foreground = QPalette().color(QPalette::Disabled, QPalette::Text);
    }
}

// Imports in a fixed order: account, road, confirmation, file, storing the return, reading the
// file, refreshing. Everything the user can refuse comes before the first write, so giving up
// leaves the return and its items as they were.
void TF_ArquivoRetornoDetalhe::B_ImportarArquivoClick()
{
    RetornoAtual ret = retorno();
    if (ret.numeroConta.isEmpty()) {
        platform::Messages::erro(QStringLiteral("Cota Corrente não informada! Por favor, verifique! "));
        platform::abortSilently();
    }
    // A web API return has no file to choose, so it leaves here for its own import.
    if (plugBoleto()) {
        importaPlugBoleto();
        return;
    }
    if (qryRetorno->active() && !qryRetorno->isEmpty()
        && !platform::Messages::confirmacao(QStringLiteral("Deseja realmente sobrepor os registros já carregados?\r\rOBS: "
                                                           "TODOS OS REGISTROS DESSE RETORNO SERÃO APAGADOS!")))
        platform::abortSilently();
    const QString arquivo = platform::Dialogs::openFileName(this, QStringLiteral("Arquivo Retorno"), DiretorioRetorno, {});
    // A cancelled file dialog gives an empty name. ArquivoImportado is set after this test, so it
    // keeps its former value then.
    if (arquivo.isEmpty()) return;
    ArquivoImportado = arquivo;
    if (console_) {
        // The items are stored under the return: a new return, or one whose account was just
        // chosen, is stored first. A file dialog given up stores nothing.
        console_->GravaRetornoAtual();
        // Read again because the row has just been stored; the importer has to work with the
        // return as it is now and not with the copy taken before the dialog.
        ret = retorno();
        console_->SetarDiretorioRetorno(QFileInfo(arquivo).absolutePath(), ret.codigoEmpresa);
    }
    ProgressaoImportacao->setVisible(true);
    ImportacaoRetorno contexto(banco(), ret);
    contexto.ArquivoImportado = arquivo;
    const platform::Result conta = banco().exec(R"(
        SELECT coalesce(layout_retorno, 0) AS layout_retorno, coalesce(utiliza_cobrebemx, 0) AS utiliza_cobrebemx
          FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = :c)", {{"c", ret.sequencialContaCorrente}});
    // An account not found, or one with a null layout, gives layout 0.
    contexto.rgLayout = conta.rowCount() > 0 ? conta.value(0, "layout_retorno").toInt() : 0;
    // Accounts whose returns the collection component reads take its road.
    const bool componente = conta.rowCount() > 0 && conta.value(0, "utiliza_cobrebemx").toInt() == 1;
    contexto.ProgressaoImportacao = [this](int posicao, int maximo) {
        // The maximum goes first: QProgressBar ignores a value outside its range. With a maximum
        // still at 100, position 150 of 200 would be dropped.
        ProgressaoImportacao->setMaximum(maximo);
        ProgressaoImportacao->setValue(posicao);
    };
    ResultadoImportacao resultado;
    // Both roads fill the same result, so all that follows is shared. The bar is hidden on each
    // way out; a library that could not be loaded gets its own message, and any other error is
    // passed on.
    try {
        resultado = componente ? ImportaRetornoCobreBemX(contexto)
                               : ExecutaRotinaRetorno(contexto, NomeRotinaRetorno(contexto), platform::exportTable());
    } catch (const frame::ErroCarregandoDll&) {
        ProgressaoImportacao->setVisible(false);
        platform::Messages::erro(QStringLiteral("Não foi possível Importar os títulos do arquivo retorno!"));
        return;
    } catch (...) {
        ProgressaoImportacao->setVisible(false);
        throw;
    }
    ProgressaoImportacao->setVisible(false);
    // A refused import ends here, before the grid is reopened and before processing is offered.
    if (!resultado.gravado) {
        // The component's refusals are of its occurrences, the importers' of the file's lines.
        QStringList linhas;
        // Each refusal becomes a text such as "Linha 12: reason". The reason is inserted last,
        // because a chained arg would take a %1 inside it for a place marker.
        for (const auto& r : resultado.recusados)
            linhas << QStringLiteral("%1 %2: %3").arg(componente ? QStringLiteral("Ocorrência") : QStringLiteral("Linha"))
                          .arg(r.linha).arg(r.motivo);
        platform::Messages::erro(QStringLiteral("O arquivo não foi importado: %1 registro(s) não puderam ser lidos.\r%2")
                                     .arg(resultado.recusados.size()).arg(linhas.join(u'\r')));
        return;
    }
    // The component's road leaves the items' write-off dates as imported.
    if (!componente) AtualizaDataBaixaTitulos(banco(), sequencialRetorno_);
    // Reopened after the write-off dates were updated, since the query reads them for the column
    // and the colours.
    qryRetorno->close();
    qryRetorno->open();
    reabreErros(); // the notices the import left
    AtualizaBotoes();
    platform::Messages::informacao(QStringLiteral("Processo de Importação de títulos do Arquivo concluído!"));
    // AtualizaBotoes has just set the button, so its state tells whether there is something to
    // process: an import that left no items does not ask.
    if (B_ProcessarRetorno->isEnabled() && platform::Messages::confirmacao(QStringLiteral("Deseja processar o retorno?")))
        B_ProcessarRetornoClick();
}

// Runs the processing and reports how it ended. Whatever happens, a finished run, a refused
// question, a warning or an exception, reabre restores the window from the database.
void TF_ArquivoRetornoDetalhe::B_ProcessarRetornoClick()
{
    // Keeps a second import from starting during the run; AtualizaBotoes, called by reabre, sets
    // the button again by the return's new state.
    B_ImportarArquivo->setEnabled(false);
    // Switches off the red of occurrence 16 in the painting until MostraRetornoAtual shows a
    // return again.
    processou = true;
    // The web API's return steps the bar of its own panel.
    QProgressBar* barra = plugBoleto() ? PGB_RetornoPlugBoleto : ProgressaoImportacao;
    // Both exits use this. The queries are reopened before the buttons are set, because the
    // buttons look at the return and its items.
    const auto reabre = [this, barra] {
        barra->setVisible(false);
        qryRetorno->close();
        qryRetorno->open();
        reabreErros();
        reabrePlugBoleto();
        AtualizaBotoes();
        HabilitaBotoesPlugBoleto(false);
    };
    try {
        // The run says what it needs before it runs: each question is asked here and the run
        // called again with the answer, until it runs or stops. Its checks look at what the user sees.
        const std::optional<std::vector<int>> linhas = linhasMostradas(false);
        RespostasProcessamento respostas;
        // The answers pile up in respostas across the calls. Example: the first call asks A and
        // gets a yes, the second asks B and gets a yes, the third carries both answers and runs.
        // The shown lines are taken once before the loop, so every call checks the same ones.
        for (;;) {
            const ResultadoProcessamento r =
                ProcessaRetorno(banco(), sequencialRetorno_, respostas, ArquivoImportado, linhas, [barra](int p, int m) {
                    barra->setVisible(true);
                    barra->setMaximum(m);
                    barra->setValue(p);
                });
            if (r.executado) {
                // Tested apart from the outcome below, so this message can come before either the
                // success or the inconsistencies.
                if (r.complementoInvalido)
                    platform::Messages::erro(QStringLiteral("Erro na Formatação do Tipo do Complemento da Instrução de "
                                                            "Código %1! Por favor, verifique o Cadastro! ")
                                                 .arg(*r.complementoInvalido));
                // A run can be executed and still not confirmed; then the number of inconsistent
                // lines is reported in place of the processed ones.
                if (r.confirmado) {
                    platform::Messages::informacao(
                        QStringLiteral("Processamento concluído!\rForam processadas %1 linhas.").arg(r.processados));
                    if (plugBoleto()) LBL_SituacaoPB->setText(QStringLiteral("Processado"));
                }
                else
                    platform::Messages::advertencia(QStringLiteral("Existe %1 linha(s) com inconsistência no Retorno.\r"
                                                                   "Acerte essas inconsistências e tente processar novamente.")
                                                        .arg(r.inconsistencias));
                break;
            }
            // A question answered with no falls through to the break and ends the run without
            // another message; a step that is a warning shows its text and ends it too.
            if (r.passo.tipo == PassoProcessamento::Tipo::Pergunta && platform::Messages::confirmacao(r.passo.texto)) {
                respostas.sim(r.passo.pergunta);
                continue;
            }
            if (r.passo.tipo == PassoProcessamento::Tipo::Advertencia) platform::Messages::advertencia(r.passo.texto);
            break;
        }
    } catch (...) {
        // The window is restored before the error goes on, so the bar is hidden and the buttons
        // are right when the user sees the message.
        reabre();
        throw;
    }
    reabre();
}

// Ignores the marked items of the return; the current line plays no part unless it is marked. The
// marks are read after the confirmation, and with none among the shown lines the handler warns,
// puts the focus on the grid and stops.
void TF_ArquivoRetornoDetalhe::btnExcluirClick()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) {
        platform::Messages::advertencia(QStringLiteral("Nenhum registro selecionado para ser excluído!"));
        platform::abortSilently();
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja realmente excluir o registro selecionado?"))) return;
    const std::vector<int> marcadas = linhasMostradas(/*soMarcadas=*/true);
    if (marcadas.empty()) {
        platform::Messages::atencao(QStringLiteral("Nenhum registro selecionado para ser excluído!"));
        DtvRetorno->setFocus();
        platform::abortSilently();
    }
    IgnoraItensRetorno(banco(), sequencialRetorno_, marcadas);
    reabreItens();
}

std::vector<int> TF_ArquivoRetornoDetalhe::linhasMostradas(bool soMarcadas) const
{
    // The lines as the grid shows them: a filtered grid acts on what the user sees only.
    std::vector<int> linhas;
    auto* m = DtvRetorno->gridModel();
    // The columns are found by field name, so the order in which the grid lists them does not
    // matter here.
    const int colLinha = DtvRetorno->columnOfField(QStringLiteral("LINHA"));
    const int colSeleciona = DtvRetorno->columnOfField(QStringLiteral("SELECIONA"));
    for (int r = 0; r < m->rowCount(); ++r) {
        if (soMarcadas && m->data(m->index(r, colSeleciona), Qt::CheckStateRole) != Qt::Checked) continue;
        linhas.push_back(m->data(m->index(r, colLinha), Qt::DisplayRole).toInt());
    }
    return linhas;
}

// Marks, unmarks or inverts the lines the grid shows, in the database, and then rereads them.
// Lines hidden by a filter keep their marks.
void TF_ArquivoRetornoDetalhe::MarcaSelecaoTitulos(int valor)
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) return;
    MarcaSelecaoItensRetorno(banco(), sequencialRetorno_, linhasMostradas(false), valor);
    reabreItens();
}

// The title key opens the search, the mark is toggled, and any other column opens the title's
// details.
void TF_ArquivoRetornoDetalhe::DtvRetornoDblClick(int coluna)
{
    if (coluna == DtvRetorno->columnOfField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))) {
        DtvRetornoSEQUENCIAL_TITULO_RECEBERPropertiesButtonClick();
    } else if (coluna == DtvRetorno->columnOfField(QStringLiteral("SELECIONA"))) {
        // Returns without falling back to the details, so a double click on the mark of a
        // read-only return does nothing.
        if (!btnExcluir->isEnabled()) return;
        // A list of one line with -1 inverts just the mark of the clicked row, by the same routine
        // the selection buttons use.
        MarcaSelecaoItensRetorno(banco(), sequencialRetorno_, {qryRetorno->field(QStringLiteral("LINHA")).asInteger()}, -1);
        reabreItens();
    } else if (btnDetalhes->isEnabled()) {
        btnDetalhesClick();
    }
}

// Exports from the grid's model and not from the query, so the export starts from what the grid
// holds.
void TF_ArquivoRetornoDetalhe::btnExportaExcelClick()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) return;
    ExportaGrid7(*DtvRetorno->gridModel(), this);
}

// The title's key is set before exec, because exec does not return until the details window is
// closed.
void TF_ArquivoRetornoDetalhe::btnDetalhesClick()
{
    if (!qryRetorno->active() || qryRetorno->isEmpty()) return;
    TF_ArquivoRetornoDetalheTitulo detalhes(this);
    detalhes.chave_titulo = qryRetorno->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
    platform::Dialogs::exec(detalhes);
}

} // namespace tulva::cob::retorno
