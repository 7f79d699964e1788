// "Notas Entrada": the entry-note console, its three tabs, its search and the hand-over to the XML export.
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"

#include "entry_notes/list/ChecagensGravacao.h"
#include "entry_notes/list/ConsultasConsoleEntrada.h"
#include "entry_notes/list/TF_Nota_Entrada_ExportarXml.h"
#include "fiscal_docs/entry_prints/TF_Rel_Nota_Entrada_Unica.h"
#include "fiscal_docs/entry_prints/TF_Relatorio_Recibo_Nota.h"
#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Cores.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal5Report.h"
#include "frame/TrechoSQL.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/JitOff.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/StoredProc.h"
#include "platform/Uncaught.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabWidget>
#include <QTextEdit>

namespace tulva::entry_notes::list {

// The constructor sets this pointer to the console being made, so a second console takes it over
// from the first. Being a QPointer, it reads null once the console it points to is destroyed, so a
// holder must test it before use.
QPointer<TF_Nota_Entrada_Novo> F_Nota_Entrada_Novo;

namespace {

// Q_Nota_EntradaAfterOpen looks each of these names up in the open list and gives it the
// two-decimal money format. A name the statement does not return is passed over, so removing a
// column from the SQL needs no change here.
const char* const kValoresMoeda[] = {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE",         "DESPESAS_ACESSORIAS",
                                     "VALOR_TOTAL",    "VALOR_IPI", "VALOR_SERVICO", "VALOR_TITULO"};
const char* const kValoresDecimais[] = {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"};

// Why a command is still disabled: its window or its road comes with other work.
const QString kSemDetalhe = QStringLiteral("Indisponível: a janela de detalhes da nota de entrada não está instalada");
const QString kSemComando = QStringLiteral("Indisponível nesta versão do console");

// The field name is read as Latin-1 because it is plain ASCII, the title as UTF-8 because captions
// such as "Série" carry accents. Columns made here are read-only, which is why the one column the
// user edits, "check" in the import grid, is written out by hand instead of going through this
// function.
platform::GridColumn Coluna(const char* campo, const char* titulo, int largura = 0)
{
    return {.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura, .readOnly = true};
}

// For fields that stay in the grid's column list without being shown, among them SITUACAO and MDE,
// which the cell styles and the MDe buttons read by name.
platform::GridColumn Oculta(const char* campo)
{
    platform::GridColumn c = Coluna(campo, "");
    c.visible = false;
    return c;
}

// The current row white on navy, as every list of the system paints it.
void MarinhoNaSelecao(platform::DBGrid* grade)
{
    QPalette cores = grade->palette();
    cores.setColor(QPalette::Highlight, QColor(0, 0, 128));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    grade->setPalette(cores);
}

// Keeps the button's own hint and adds the reason in brackets: a hint "Novo" becomes "Novo
// (reason)", and an empty hint becomes the reason alone. A second call on the same button would
// add the reason again.
void Desabilita(QPushButton* botao, const QString& porque)
{
    botao->setEnabled(false);
    botao->setToolTip(botao->toolTip().isEmpty() ? porque : botao->toolTip() + QStringLiteral(" (") + porque + u')');
}

} // namespace

// Builds the console in a fixed order: the datasets, the search bar and three tabs, the signal
// connections and last FormCreate. Nothing is searched here; the first notes are prepared in
// FormShow.
TF_Nota_Entrada_Novo::TF_Nota_Entrada_Novo(QWidget* parent) : TF_EntryGrid2(parent)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Nota_Entrada_Novo"));
    setWindowTitle(QStringLiteral("Notas Entrada"));
    F_Nota_Entrada_Novo = this;
    platform::Database* banco = MainTable->database();
    platform::FormBuilder ui(this, banco);

    // Tool bar, in the order of its Tags: the base's record buttons, "&Localiza", "&Filtro",
    // "&Sair" and "e&Doc"; "&Imprimir" hidden.
    btnLocaliza = AdicionaBotao(QStringLiteral("btnLocaliza"), QStringLiteral("&Localiza"),
                                QStringLiteral("Localizar os registros de Notas Fiscais"), B_Filtro);
    BtneDoc = AdicionaBotao(QStringLiteral("BtneDoc"), QStringLiteral("e&Doc"), QStringLiteral("Abrir gerenciador eDoc"));
    B_Print->setText(QStringLiteral("&Imprimir"));
    EscondeBotao(B_Print);
    Imprime1->setVisible(false);
    ExecutaConsulta1 = ui.item(PopupMenu1, "ExecutaConsulta1", "Executa Consulta", Qt::Key_F9);
    eDoc1 = ui.item(PopupMenu1, "eDoc1", "eDoc", {}, BtneDoc);
    ImportaXML1 = ui.item(PopupMenu1, "ImportaXML1", "Importa XML", {}, btnLocaliza);

    // The note row: the base's list under the console's names.
    MainTable->setObjectName(QStringLiteral("Q_Nota_Entrada"));
    DS_MainTable->setObjectName(QStringLiteral("DS_Nota_Entrada"));
    // A second name for the base's own update object, not a new one, so what
    // DefineAtualizacaoNotaEntrada sets on it holds for the posts of MainTable.
    Upd_Nota_Entrada = UPD_MainTable;
    Upd_Nota_Entrada->setObjectName(QStringLiteral("Upd_Nota_Entrada"));
    DefineAtualizacaoNotaEntrada(*Upd_Nota_Entrada);
    // FormCreate copies this text into SQLOriginalNotaEntrada, and every search of the notes
    // starts again from that copy. A change to the list's statement must therefore be made before
    // FormCreate runs.
    MainTable->setSql(SemDocumentoDaNota(*MainTable->database(), SqlNotaEntrada()));
    // These seven handlers capture the console itself, so the destructor sets each of them back to
    // null. A handler added here needs its line there too.
    MainTable->beforeOpen = [this](platform::Dataset&) { Q_Nota_EntradaBeforeOpen(); };
    MainTable->afterOpen = [this](platform::Dataset&) { Q_Nota_EntradaAfterOpen(); };
    MainTable->afterScroll = [this](platform::Dataset&) { Q_Nota_EntradaAfterScroll(); };
    MainTable->afterInsert = [this](platform::Dataset&) { Q_Nota_EntradaAfterInsert(); };
    MainTable->afterPost = [this](platform::Dataset&) { Q_Nota_EntradaAfterPost(); };
    MainTable->beforeDelete = [this](platform::Dataset&) { Q_Nota_EntradaBeforeDelete(); };
    MainTable->beforePost = [this](platform::Dataset&) { Q_Nota_EntradaBeforePost(); };

    Q_Empresa = ui.query("Q_Empresa", SqlEmpresa());
    DSEmpresa = ui.source("DSEmpresa", Q_Empresa);
    Q_ConfigTulva_ = ui.query("Q_ConfigTulva", QStringLiteral(R"(
        SELECT /*PRG#1753*/ c.codigo_pais_empresa, c.calculo_faturamento FROM tulva.config_tulva c)"));
    Q_NotaEntradaParametro_ = ui.query("Q_NotaEntradaParametro", QStringLiteral(R"(
        SELECT /*PRG#1753*/ p.mascara_numero_documento, p.permite_varias_ordens_compra, p.utiliza_console_divergencia
          FROM tulva_mat.nota_entrada_parametros p
         WHERE p.codigo_empresa = :codigo_empresa)"));
    qryFluxoEntrada = ui.query("qryFluxoEntrada", QStringLiteral(R"(
        SELECT /*PRG#1753*/ p.fluxo_entrada FROM tulva_ven.parametros p WHERE p.codigo_empresa = :p_codigo_empresa)"));
    SP_DESCRICAO_SITUACAO_TELAS = new platform::StoredProc(*banco, QStringLiteral("tulva_nfe.descricao_situacao_telas"), this);
    SP_DESCRICAO_SITUACAO_TELAS->setObjectName(QStringLiteral("SP_DESCRICAO_SITUACAO_TELAS"));
    // SITUACAO goes both ways: the procedure receives a one-letter code in it and hands back the
    // caption in the same parameter. It must therefore be bound anew before each call, as
    // DefineCaixasSituacao does.
    SP_DESCRICAO_SITUACAO_TELAS->addParam(QStringLiteral("SITUACAO"), platform::ParamDirection::InputOutput)
        .addParam(QStringLiteral("COR_LABEL"), platform::ParamDirection::Output);
    // The marks of both document lists live in their datasets alone: nothing writes them.
    Q_ImportaXML = ui.query("Q_ImportaXML", SqlImportaXML());
    Q_ImportaXML->setCachedUpdates(true);
    Q_ImportaXML->afterOpen = [this](platform::Dataset&) {
        if (platform::Field* f = Q_ImportaXML->findField(QStringLiteral("VALORTOTAL"))) f->displayFormat = QStringLiteral("###,###,##0.00");
    };
    // The "check" column posts as soon as it is clicked, so the species is validated at the click
    // that marks a row. Clearing a mark (any value but "1") validates nothing, and marcandoTodos_
    // keeps the bulk commands from running the check once for every row they touch.
    Q_ImportaXML->afterPost = [this](platform::Dataset& d) {
        if (!marcandoTodos_ && d.field(QStringLiteral("check")).asString() == QStringLiteral("1"))
            ValidaEspecieSelecionada(d.field(QStringLiteral("ESPECIE")).asString());
    };
    DS = ui.source("DS", Q_ImportaXML);
    Q_MultiCTE = ui.query("Q_MultiCTE", SqlMultiCTE());
    Q_MultiCTE->setCachedUpdates(true);
    Q_MultiCTE->afterOpen = [this](platform::Dataset&) {
        if (platform::Field* f = Q_MultiCTE->findField(QStringLiteral("VALORTOTAL"))) f->displayFormat = QStringLiteral("###,###,##0.00");
    };
    DS_MultiCTE = ui.source("DS_MultiCTE", Q_MultiCTE);

    // The body: the search bar above the three tabs; the base's grid goes into the first tab.
    auto* corpo = static_cast<QBoxLayout*>(Corpo->layout());
    // The base has already laid its grid out in the body. It is taken out here and put into the
    // first tab further down, where grd_NotasEntrada becomes another name for the same widget. The
    // cast relies on the body having a box layout.
    corpo->removeWidget(Grid);
    platform::Area area = platform::Area::over(Corpo, corpo, Arrange::Column);
    platform::Area Panel1 = area.panel("Panel1", Arrange::GridCaptionsAbove);
    Combo_Empresa = Panel1.make<platform::DBLookupComboBox>(QStringLiteral("Combo_Empresa"), QStringLiteral("E&mpresa"), at(1, 0));
    Combo_Empresa->keyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->listField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->setMinimumWidth(320);
    Combo_Empresa->setListSource(DSEmpresa);
    ComboCampo = Panel1.combo("ComboCampo", "&Campo", at(1, 1));
    // The position of each item matters: the searches pass the current index to MontaCondicao, and
    // the code compares it with constants such as Documento and CodigoEmitente. The list and those
    // constants must keep the same order.
    ComboCampo->addItems(CamposPesquisa());
    ComboOperador = Panel1.combo("ComboOperador", "&Operador", at(1, 2));
    ComboOperador->addItems(OperadoresPesquisa());
    ComboOperador->setCurrentText(QStringLiteral("="));
    Word_Search = Panel1.lineEdit("Word_Search", "Con&teúdo", at(1, 3));
    Word_Search->setFixedWidth(280);
    btnPesquisaEmitente = Panel1.button("btnPesquisaEmitente", "...", at(1, 4), "Pesquisar Emitente");
    lbEmitente = Panel1.label("lbEmitente", {}, at(1, 5));
    lbEmitente->setMinimumWidth(260);
    Panel1.stretchColumn(6);

    pgPrincipal = area.tabs("pgPrincipal", platform::grow());

    // "Notas de Entrada": situations and entry period, the notes.
    platform::Area notas = area.page(pgPrincipal, "tsNotasEntrada", "Notas de Entrada", Arrange::Column);
    tsNotasEntrada = notas.widget();
    platform::Area filtrosNotas = notas.nested(Arrange::Row);
    platform::Area situacao = filtrosNotas.group("lbSituacao", "Situação", Arrange::Row);
    lbSituacao = situacao.as<QGroupBox>();
    CkbAbertas = situacao.check("CkbAbertas", "* Abertas");
    CkbAdvertencia = situacao.check("CkbAdvertencia", "* Advertências");
    CkbDivergentes = situacao.check("CkbDivergentes", "* Divergentes");
    CkbCanceladas = situacao.check("CkbCanceladas", "* Canceladas");
    CkbDenegadas = situacao.check("CkbDenegadas", "* Denegadas");
    ChkAgAnalise = situacao.check("ChkAgAnalise", "* Ag. Análise");
    ChkAnalisado = situacao.check("ChkAnalisado", "* Analisado");
    CkbFechadas = situacao.check("CkbFechadas", "* Fechadas");
    // These five boxes match the situations FormShow binds as "S" for the first list; closed,
    // cancelled and denied notes start unchecked and are bound as "N". Change both places
    // together, or the first list will not agree with the boxes shown above it.
    for (QCheckBox* c : {CkbAbertas, CkbAdvertencia, CkbDivergentes, ChkAgAnalise, ChkAnalisado}) c->setChecked(true);
    platform::Area periodoEntrada = filtrosNotas.group("lbPeriodoEntrada", "Período Entrada", Arrange::Row);
    lbPeriodoEntrada = periodoEntrada.as<QGroupBox>();
    DataInicialEd = periodoEntrada.date("DataInicialEd");
    DataFinalEd = periodoEntrada.date("DataFinalEd");
    filtrosNotas.stretch();
    btn_ExportaExcelNotaEntrada = filtrosNotas.button("btn_ExportaExcelNotaEntrada", "Excel", {}, "Exportar para Excel");
    grd_NotasEntrada = notas.add(Grid, {}, platform::grow());
    grd_NotasEntrada->setObjectName(QStringLiteral("grd_NotasEntrada"));
    grd_NotasEntrada->setReadOnly(true);
    platform::GridColumn mdeNota = Coluna("ULTIMO_EVENTO", "MDe", 170);
    // The button appears on the current row alone, and there only when HistoricoNaNota accepts the
    // row's import mark and manifest code.
    mdeNota.button = [](const platform::GridRow& r) {
        return r.current() && HistoricoNaNota(r.value(QStringLiteral("IMPORTADA_D")).toString(), r.value(QStringLiteral("MDE")).toString());
    };
    mdeNota.onButton = [this] { platform::Guarded([this] { cxEditRepository1ButtonItem1PropertiesButtonClick(); }); };
    mdeNota.buttonHint = QStringLiteral("Histórico de Manifesto");
    // Columns as wide as the texts they always hold: a whole key, a day with its time.
    const int larguraChave = fontMetrics().horizontalAdvance(QString(44, u'0')) + 24;
    const int larguraMomento = fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 16;
    const int larguraCriacao = fontMetrics().horizontalAdvance(QStringLiteral("OPERADOR 00/00/0000 00:00")) + 24;
    // The manifest's longest caption beside its button.
    const int larguraEvento = fontMetrics().horizontalAdvance(QStringLiteral("Operação não Realizada")) + 48;
    // Replaces the 170 given when the column was made, so that the width follows the form's font.
    mdeNota.width = larguraEvento;
    grd_NotasEntrada->setColumns({
        Coluna("CODIGO_EMPRESA", "Emp.", 40),
        Coluna("CODIGO_MODELO_DOCUMENTO", "Mod.", 40),
        Coluna("ESPECIE", "Esp.", 45),
        Coluna("SERIE", "Série", 45),
        Coluna("NOTA_ENTRADA", "Documento", 80),
        Coluna("DESC_SITUACAO", "Situação", 110),
        Coluna("DESC_FORMA_EMISSAO", "Modo", 70),
        Coluna("SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 70),
        Coluna("CODIGO_CLIENTE_FORNECEDOR", "Remetente", 75),
        Coluna("NOME_CLIENTE_FORNECEDOR", "Razão Social", 260),
        Coluna("DATA_EMISSAO", "Emissão", 80),
        Coluna("DATA_ENTRADA", "Entrada", 80),
        Coluna("VALOR_TOTAL", "Valor Total", 95),
        Coluna("CHAVE_ACESSO_NFE", "Chave de Acesso", larguraChave),
        Coluna("CRIACAO", "Criação", larguraCriacao),
        Coluna("IMPORTADA_D", "Importada", 70),
        Oculta("SITUACAO"),
        Oculta("SEQUENCIAL_NOTA_ENTRADA"),
        mdeNota,
        Oculta("MDE"),
        Coluna("MULTICTE", "Multi Cte", 65),
    });
    // Black is set first and replaced only by a valid colour. A situation that belongs to no box
    // gives an invalid colour and stays black, as does every row painted before
    // DefineCaixasSituacao has filled the colours.
    grd_NotasEntrada->setCellStyle([this](const platform::GridRow& r, const platform::GridColumn&, platform::CellStyle& estilo) {
        estilo.foreground = QColor(Qt::black);
        const QColor cor = CorDaCaixa(CaixaDaSituacao(r.value(QStringLiteral("SITUACAO")).toString()));
        if (cor.isValid()) estilo.foreground = cor;
    });
    MarinhoNaSelecao(grd_NotasEntrada);

    // "Importação XML": the emission period, the destined documents, their commands and legend.
    platform::Area importacao = area.page(pgPrincipal, "tsImportacaoXML", "Importação XML", Arrange::Column);
    tsImportacaoXML = importacao.widget();
    platform::Area filtrosImportacao = importacao.nested(Arrange::Row);
    platform::Area periodoEmissao = filtrosImportacao.group("lbPeriodoEmissao", "Período Emissão", Arrange::Row);
    lbPeriodoEmissao = periodoEmissao.as<QGroupBox>();
    cxDataInicial = periodoEmissao.date("cxDataInicial");
    cxDataFinal = periodoEmissao.date("cxDataFinal");
    b_importa_nota = filtrosImportacao.button("b_importa_nota", "&Gerar Nota Entrada", {}, "Importar XML e Gerar Documento de Entrada");
    filtrosImportacao.stretch();
    platform::Area meio = importacao.nested(Arrange::Row, platform::grow());
    grd_ImportacaoXml = meio.grid("grd_ImportacaoXml", DS, {}, platform::grow(), platform::GridMode::Editable);
    platform::GridColumn mdeDocumento = Coluna("MDEDESCRICAO", "MDe", larguraEvento);
    // Unlike the notes' grid, this button depends on the row's manifest code alone, so several
    // rows can show it at once.
    mdeDocumento.button = [](const platform::GridRow& r) { return HistoricoNoDocumento(r.value(QStringLiteral("MDE")).toString()); };
    mdeDocumento.onButton = [this] { platform::Guarded([this] { cxEditRepository1ButtonItem1PropertiesButtonClick(); }); };
    mdeDocumento.buttonHint = QStringLiteral("Clique aqui para visualizar os Detalhes da Manifestação");
    // The order of the visible columns is tied to the bands set below. "check" is the only column
    // here that can be edited, and it posts at once so that the species check in afterPost runs on
    // the click itself.
    grd_ImportacaoXml->setColumns({
        {.fieldName = QStringLiteral("check"), .title = QStringLiteral("Check"), .width = 45, .check = true, .postAtOnce = true},
        Coluna("CHAVE", "Chave", larguraChave),
        Coluna("DTEMISSAO", "Emissão", larguraMomento),
        Oculta("DTAUTORIZACAO"),
        Coluna("ESPECIE", "Esp.", 45),
        Coluna("SERIE", "Série", 45),
        Coluna("NNF", "Documento", 80),
        Coluna("SITUACAO", "Situação", 110),
        Coluna("VALORTOTAL", "Valor Total", 95),
        Oculta("EVENTO"),
        Oculta("DESTINATARIO"),
        Oculta("ARQUIVO_XML_INVALIDO"),
        Oculta("CIENCIAOPERACAO_CONFIRMADA"),
        Coluna("CNPJ", "CNPJ / CPF", 130),
        Coluna("NOMEEMITENTE", "Nome Emitente", 240),
        mdeDocumento,
        Oculta("MDE"),
        Coluna("XML", "XML", 45),
        Oculta("CADASTRADO"),
        Coluna("MULTICTE", "Multi Cte", 65),
    });
    // The bands count visible columns from left to right: the first 8 run from "Check" to "Valor
    // Total", the next 3 under "Emitente" are CNPJ, name and MDe, and the last 2 are XML and Multi
    // Cte, 13 in all. Hidden columns are not counted; showing, hiding or moving a column means
    // adjusting these numbers.
    grd_ImportacaoXml->setBands({{{}, 8}, {QStringLiteral("Emitente"), 3}, {{}, 2}});
    // With this set, AjustaColunas leaves the grid alone after a search.
    grd_ImportacaoXml->setFitColumnsToWidth(true);
    // EstiloLinhaImportacao decides from six values of the row which legend entry applies and
    // whether the text is struck out. The colour is then taken from the legend label itself, so
    // rows and legend cannot differ. The labels are made further down; that is enough, because the
    // function reads them when a cell is painted.
    grd_ImportacaoXml->setCellStyle([this](const platform::GridRow& r, const platform::GridColumn&, platform::CellStyle& estilo) {
        const auto texto = [&r](const char* campo) { return r.value(QString::fromLatin1(campo)).toString(); };
        const EstiloImportacao e = EstiloLinhaImportacao({texto("MDE"), texto("CADASTRADO"), texto("XML"), texto("EVENTO"),
                                                          texto("CIENCIAOPERACAO_CONFIRMADA"), texto("SITUACAO")});
        estilo.foreground = QColor(Qt::black);
        estilo.strikeOut = e.riscado;
        const QLabel* legenda = e.legenda == LegendaImportacao::Pendente                ? lbLegendaPendente
                                : e.legenda == LegendaImportacao::Manifestado           ? lbLegendaManifestado
                                : e.legenda == LegendaImportacao::ManifestadoConfirmado ? lbLegendaManifestadoConfirmado
                                : e.legenda == LegendaImportacao::Desconhecimento       ? lbLegendaManifestadoOperacaoNaoRealizada
                                : e.legenda == LegendaImportacao::XmlBaixado            ? lbLegendaXmlBaixado
                                                                                        : nullptr;
        if (legenda) estilo.foreground = legenda->palette().color(QPalette::WindowText);
    });
    MarinhoNaSelecao(grd_ImportacaoXml);
    platform::Area lateral = meio.nested(Arrange::Column);
    b_mde = lateral.button("b_mde", "MDe", {}, "Manifestação");
    b_download = lateral.button("b_download", "Download", {}, "Forçar download do XML no servidor");
    SpeedButton3 = lateral.button("SpeedButton3", "Carga", {}, "Fazer carga do XML manualmente");
    b_Exporta_Xml = lateral.button("b_Exporta_Xml", "Exportar", {}, "Exportar XML em pasta local");
    lateral.stretch();
    redtResultado = importacao.make<QTextEdit>(QStringLiteral("redtResultado"));
    redtResultado->setReadOnly(true);
    redtResultado->setMaximumHeight(90);
    ProgressBar1 = importacao.make<QProgressBar>(QStringLiteral("ProgressBar1"));
    ProgressBar1->hide();
    platform::Area rodape = importacao.nested(Arrange::Row);
    rodape.label({}, QStringLiteral("Legenda:"));
    lbLegendaPendente = rodape.label("lbLegendaPendente", "Pendente");
    lbLegendaManifestado = rodape.label("lbLegendaManifestado", "Manifestado");
    lbLegendaManifestadoConfirmado = rodape.label("lbLegendaManifestadoConfirmado", "Manifestado e Confirmado");
    lbLegendaManifestadoOperacaoNaoRealizada =
        rodape.label("lbLegendaManifestadoOperacaoNaoRealizada", "Manifestado - Desconhecimento ou Operação não realizada");
    lbLegendaXmlBaixado = rodape.label("lbLegendaXmlBaixado", "XML Baixado");
    // The only place where these colours are set: the rows of the import grid read them back from
    // the labels' palettes. A new state needs a label here and a branch in the grid's cell style.
    const std::pair<QLabel*, QColor> legendas[] = {{lbLegendaPendente, Qt::red},
                                                   {lbLegendaManifestado, Qt::magenta},
                                                   {lbLegendaManifestadoConfirmado, QColor(0, 128, 0)},
                                                   {lbLegendaManifestadoOperacaoNaoRealizada, Qt::black},
                                                   {lbLegendaXmlBaixado, Qt::blue}};
    for (const auto& [rotulo, cor] : legendas) {
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        rotulo->setFont(fonte);
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, cor);
        rotulo->setPalette(p);
    }
    rodape.stretch();
    b_SelecionarTodos = rodape.button("b_SelecionarTodos", "Selecionar Todos");
    b_DesmarcarTodos = rodape.button("b_DesmarcarTodos", "Desmarcar Todos");
    b_InverterSelecao = rodape.button("b_InverterSelecao", "Inverter Seleção");
    btnExportaExcel = rodape.button("btnExportaExcel", "Exportar para Excel");

    // "Multi CTe": the emission period and the pending CT-e with their entry note.
    platform::Area multi = area.page(pgPrincipal, "tsMultiCte", "Multi CTe", Arrange::Column);
    tsMultiCte = multi.widget();
    platform::Area filtrosMulti = multi.nested(Arrange::Row);
    platform::Area periodoMulti = filtrosMulti.group("lbPeriodoEmissaoMultiCTE", "Período Emissão", Arrange::Row);
    lbPeriodoEmissaoMultiCTE = periodoMulti.as<QGroupBox>();
    cxDataInicialMultiCTE = periodoMulti.date("cxDataInicialMultiCTE");
    cxDataFinalMultiCTE = periodoMulti.date("cxDataFinalMultiCTE");
    btnPosicinarInconcistencia = filtrosMulti.button("btnPosicinarInconcistencia", "Inconsistência", {}, "Posicionar na Inconsistência");
    btnImportarMultiCTE = filtrosMulti.button("btnImportarMultiCTE", "Importar", {}, "Importar Multi CTe");
    filtrosMulti.stretch();
    grd_MultiCTE = multi.grid("grd_MultiCTE", DS_MultiCTE, {}, platform::grow());
    grd_MultiCTE->setReadOnly(true);
    platform::GridColumn erro = Coluna("CTE_LOG_ERROS", "Erro", 260);
    grd_MultiCTE->setColumns({
        Coluna("CTE_NUMERO", "Documento", 80),
        Coluna("CTE_SERIE", "Série", 45),
        Coluna("CTE_CHAVE_ACESSO", "Chave de Acesso", larguraChave),
        Coluna("CTE_DATA_EMISSAO", "Data Emissão", larguraMomento),
        Coluna("DESCRICAO_CTE_SITUACAO", "Situação", 95),
        Coluna("TIPO", "Tipo", 150),
        erro,
        Coluna("DOCUMENTO_NOTA_ENTRADA", "Documento", 80),
        Coluna("SERIE_NOTA_ENTRADA", "Série", 45),
        Coluna("EMISSAO_NOTA_ENTRADA", "Data Emissão", 90),
    });
    // Seven columns of the CT-e, from number to error, then three of its entry note. The 7 and the
    // 3 must follow the column list above.
    grd_MultiCTE->setBands({{QStringLiteral("Multi CTe"), 7}, {QStringLiteral("Nota Entrada"), 3}});
    MarinhoNaSelecao(grd_MultiCTE);
    platform::Area gerando = multi.panel("pnlGerandoNota", Arrange::Row);
    pnlGerandoNota = gerando.widget();
    gerando.label({}, QStringLiteral("Aguarde, criando nota!"));
    pnlGerandoNota->setStyleSheet(QStringLiteral("background: white"));
    pnlGerandoNota->hide();

    // The commands that wait for their own work.
    for (QPushButton* b : {B_Novo, B_Altera, B_Exclui}) Desabilita(b, kSemDetalhe);

    // The destined documents' commands.
    ui.on(b_mde, [this] { b_mdeClick(); });
    ui.on(b_download, [this] { b_downloadClick(); });
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    // The argument tells the search that the user asked for it; on the import tab this clears the
    // text of the previous results.
    ui.on(btnLocaliza, [this] { btnLocalizaClick(true); });
    ui.on(btnPesquisaEmitente, [this] { btnPesquisaEmitenteClick(); });
    // Qt emits "activated" for a choice made by the user, not for a change made in code.
    // PosicionaEmpresa can therefore move the box without starting a search.
    ui.on(Combo_Empresa, &QComboBox::activated, [this] { btnLocalizaClick(true); });
    ui.on(ComboCampo, &QComboBox::activated, [this] { ComboCampoCloseUp(); });
    ui.on(ComboOperador, &QComboBox::activated, [this] { Word_Search->setFocus(); });
    // Fires for typed text and for text set by code alike, so clearing the box in
    // ComboCampoCloseUp also enables the filters again. The upper-case handler below listens to
    // textEdited, which setText does not emit, so it cannot call itself.
    ui.on(Word_Search, &QLineEdit::textChanged, [this] { Word_SearchChange(); });
    ui.on(Word_Search, &QLineEdit::textEdited, [this](const QString& texto) {
        // What is typed shows in upper case, the cursor where it was.
        const int cursor = Word_Search->cursorPosition();
        // Rewriting the text moves the cursor to its end, so the position is saved and put back.
        // Without that, typing in the middle of a word would jump to the end after the first small
        // letter. Text already in capitals is not rewritten.
        if (texto != texto.toUpper()) {
            Word_Search->setText(texto.toUpper());
            Word_Search->setCursorPosition(cursor);
        }
    });
    // Qt emits this on Return as well as when the box loses focus, so Return both fetches the
    // issuer's name and, through the connection below, starts the search.
    ui.on(Word_Search, &QLineEdit::editingFinished, [this] { Word_SearchExit(); });
    ui.on(Word_Search, &QLineEdit::returnPressed, [this] {
        if (btnLocaliza->isEnabled()) btnLocalizaClick(true);
    });
    // Connected only after the pages exist: a tab widget reports a change when its first page is
    // added, and that would call pgPrincipalChange on a console still being built.
    ui.on(pgPrincipal, &QTabWidget::currentChanged, [this] { pgPrincipalChange(); });
    ui.on(b_SelecionarTodos, [this] { MarcaTodos(1); });
    ui.on(b_DesmarcarTodos, [this] { MarcaTodos(0); });
    ui.on(b_InverterSelecao, [this] { InverteSelecao(); });
    ui.on(b_Exporta_Xml, [this] { b_Exporta_XmlClick(); });
    ui.on(b_importa_nota, [this] { b_importa_notaClick(); });
    ui.on(BtneDoc, [this] { BtneDocClick(); });
    ui.on(btnImportarMultiCTE, [this] { btnImportarMultiCTEClick(); });
    ui.on(btnPosicinarInconcistencia, [this] { btnPosicinarInconcistenciaClick(); });
    ui.on(btnExportaExcel, [this] { btnExportaExcelClick(); });
    ui.on(btn_ExportaExcelNotaEntrada, [this] { btn_ExportaExcelNotaEntradaClick(); });
    // A double click goes through the button, so wherever the button is disabled (no detail
    // window, another rule of the base) the double click does nothing either.
    ui.on(grd_NotasEntrada, &QAbstractItemView::doubleClicked, [this] {
        if (B_Altera->isEnabled()) B_Altera->click();
    });
    ui.on(grd_MultiCTE, &QAbstractItemView::doubleClicked, [this] {
        if (btnPosicinarInconcistencia->isEnabled()) btnPosicinarInconcistencia->click();
    });

    resize(1280, 720);
    // Must stay last: it keeps the SQL of the three lists, enables the record buttons and hides
    // boxes, all of which have to exist by then.
    FormCreate();
}

// The work in the database and on the other windows is done only if FormCreate left the console
// active. The handlers are unhooked in either case.
TF_Nota_Entrada_Novo::~TF_Nota_Entrada_Novo()
{
    // Destruction, when the console was usable: the list closed, the supply-entry mark cleared,
    // the windows it made released.
    if (vAtivaCadNotaEntrada) {
        // The close and the call that clears the mark share one guarded block, so they run before
        // the windows below are released and while the connection is still reachable through
        // MainTable.
        platform::Guarded([this] {
            if (MainTable) MainTable->close();
            MarcaSuprimento(0);
        });
        // Both are weak pointers: a window already destroyed reads as null, and deleting null does
        // nothing.
        delete F_Nota_Entrada_Detalhe_Novo.data();
        delete F_Dados_XML_Novo.data();
    }
    // The base class and the child objects are torn down after this body. A handler left in place
    // could then run on a console whose own members are already gone.
    Q_ImportaXML->afterOpen = nullptr;
    Q_MultiCTE->afterOpen = nullptr;
    if (MainTable) {
        MainTable->beforeOpen = nullptr;
        MainTable->afterOpen = nullptr;
        MainTable->afterScroll = nullptr;
        MainTable->afterInsert = nullptr;
        MainTable->afterPost = nullptr;
        MainTable->beforeDelete = nullptr;
        MainTable->beforePost = nullptr;
    }
}

// Decides whether the console may be used at all, keeps the unfiltered statements, makes the
// detail windows through the factories and sets which situation boxes are visible. It runs inside
// the constructor, before the window is shown.
void TF_Nota_Entrada_Novo::FormCreate()
{
    platform::Connection& banco = MainTable->database()->connection();
    vAtivaCadNotaEntrada = true;
    // Only a stored 0 blocks the console. A missing setting (null) counts as active, as does 1 or
    // any other number.
    const QVariant ativa = frame::LeConfig(banco, QStringLiteral("ATIVA_NOTA_ENTRADA_UNIFICADA"));
    if (!ativa.isNull() && ativa.toInt() == 0) {
        vAtivaCadNotaEntrada = false;
        platform::Messages::padrao(QStringLiteral("É necessário configurar o sistema para ativar a utilização da tela! Ative o "
                                                  "parâmetro \"Ativa Nota de Entrada Unificada\" nas Configurações do Sistema!\" "),
                                   QMessageBox::Critical, QMessageBox::Ok);
        // The close is queued because the constructor is still running; it takes place when the
        // event loop next runs, on a finished object.
        QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
    } else {
        // Kept before any search has changed them. Each search puts its condition in the place of
        // a marker in the text, so it has to start from a text that still contains the marker.
        SQLOriginalNotaEntrada = MainTable->sql();
        SQLOriginalImportaXML = Q_ImportaXML->sql();
        SQLOriginalMultiCTE = Q_MultiCTE->sql();
        telaChamadaNotaEntrada = false;
        FabricasNotaEntrada& fabricas = Fabricas();
        // The factory is optional and may also return no window. temDetalhe_ is true only when a
        // window really exists, and the record buttons depend on it here, in FormShow and in
        // pgPrincipalChange.
        if (fabricas.detalhe) {
            F_Nota_Entrada_Detalhe_Novo = fabricas.detalhe(*this);
            temDetalhe_ = !F_Nota_Entrada_Detalhe_Novo.isNull();
        }
        for (QPushButton* b : {B_Novo, B_Altera, B_Exclui}) {
            b->setEnabled(temDetalhe_);
            // Removes the whole hint, including the reason Desabilita added in the constructor.
            if (temDetalhe_) b->setToolTip({});
        }
        if (fabricas.dadosXml) F_Dados_XML_Novo = fabricas.dadosXml(*this);
    }
    // The analysis boxes by the company's parameters (the first company listed, else the
    // session's); "* Fechadas" stands after whatever is shown.
    Q_Empresa->open();
    Q_Empresa->first();
    // An empty company list gives 0, and 0 falls back to the session's company. A first company of
    // 3 reads the parameters of 3; with no company listed, those of the session's company are
    // read.
    const double primeira = Q_Empresa->isEmpty() ? 0 : Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    const QVariant empresa = primeira > 0 ? QVariant(primeira) : frame::EmpresaAtual(banco);
    Q_NotaEntradaParametro_->close();
    Q_NotaEntradaParametro_->bind(QStringLiteral("codigo_empresa"), empresa).open();
    const bool analise = !Q_NotaEntradaParametro_->isEmpty()
                         && Q_NotaEntradaParametro_->field(QStringLiteral("UTILIZA_CONSOLE_DIVERGENCIA")).asInteger() == 1;
    // Shown only for a company whose parameter is exactly 1; with no parameter row both stay
    // hidden. They remain checked while hidden, and the search reads them all the same.
    ChkAgAnalise->setVisible(analise);
    ChkAnalisado->setVisible(analise);
    // Both queries are closed again: FormShow opens the companies afresh, and the parameters are
    // read again each time the notes open.
    Q_Empresa->close();
    Q_NotaEntradaParametro_->close();
}

// The day comes from the database server, so the periods do not depend on the workstation's clock.
QDate TF_Nota_Entrada_Novo::Hoje() { return frame::DataServidor(MainTable->database()->connection()).date(); }

// Prepares the first list. The order counts: the company box can be positioned only after the
// companies are open, and the parameters of the notes are bound from that box and the dates before
// the base's FormShow runs. A console FormCreate left inactive returns at once, without touching
// the database.
void TF_Nota_Entrada_Novo::FormShow()
{
    if (!vAtivaCadNotaEntrada) return;
    platform::Connection& banco = MainTable->database()->connection();
    vAtivaModoDesenvolvedor = false;
    pgPrincipal->setCurrentWidget(tsNotasEntrada);
    lbEmitente->hide();
    btnPesquisaEmitente->hide();
    Word_Search->setFixedWidth(280);

    const QDate hoje = Hoje();
    // The entry period covers the last 60 days up to today; the two emission periods are today
    // alone. On 31 March of a common year the entry period starts on 30 January.
    const auto periodos = [&] {
        DataInicialEd->setDate(hoje.addDays(-60));
        for (QDateEdit* d : {DataFinalEd, cxDataInicial, cxDataFinal, cxDataInicialMultiCTE, cxDataFinalMultiCTE}) d->setDate(hoje);
    };
    periodos();
    ComboCampo->setCurrentIndex(Documento);

    Q_ConfigTulva_->close();
    Q_ConfigTulva_->open();
    vCalculoFaturamento = Q_ConfigTulva_->isEmpty() ? QString() : Q_ConfigTulva_->field(QStringLiteral("CALCULO_FATURAMENTO")).asString();

    // Fills the captions and colours before the notes are first painted, so that the rows have
    // their colours from the start.
    DefineCaixasSituacao();

    Q_Empresa->close();
    Q_Empresa->open();
    PosicionaEmpresa(frame::EmpresaAtual(banco));
    periodos();

    platform::Query& q = *MainTable;
    // The box is read only now, after PosicionaEmpresa has set it to the session's company. If
    // that company is not listed, the box has no current item.
    q.bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida());
    // Fixed letters rather than the state of the boxes; they repeat the checks the constructor
    // made.
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO"}) q.bind(QString::fromLatin1(s), QStringLiteral("S"));
    for (const char* s : {"FECHADA", "CANCELADA", "DENEGADA"}) q.bind(QString::fromLatin1(s), QStringLiteral("N"));
    q.bind(QStringLiteral("CHAVE"), 0);
    q.bind(QStringLiteral("DATA_INICIAL"), QDateTime(DataInicialEd->date(), QTime()));
    q.bind(QStringLiteral("DATA_FINAL"), QDateTime(DataFinalEd->date(), QTime()));
    q.bind(QStringLiteral("ELIMINAR_FILTRO_DATA"), QVariant());
    q.bind(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QVariant());
    q.close();
    {
        // The guard holds until the end of this block, so the setting covers the base's FormShow
        // and nothing after it. The same pattern surrounds every open of the three lists.
        const platform::JitOff semJit(banco);
        TF_EntryGrid2::FormShow();
    }
    if (!temDetalhe_) {
        // The base's rights would enable the record buttons; without the detail they stay off.
        for (QPushButton* b : {B_Novo, B_Altera, B_Exclui}) b->setEnabled(false);
        for (QAction* a : {Novo1, Altera1, Exclui1}) a->setEnabled(false);
    }

    // Set to 1 while the console is in use; the destructor sets it back to 0.
    MarcaSuprimento(1);

    qryFluxoEntrada->close();
    // The flow is taken for the company of the list's current note, not for the one in the box.
    // With an empty list the query is bound to 0, and vFluxoEntrada is left empty if no row comes
    // back. Q_Nota_EntradaBeforePost hands this value on to the save checks.
    const double empresaNota = q.isEmpty() ? 0 : q.field(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    qryFluxoEntrada->bind(QStringLiteral("p_codigo_empresa"), empresaNota).open();
    vFluxoEntrada = qryFluxoEntrada->isEmpty() ? QString() : qryFluxoEntrada->field(QStringLiteral("FLUXO_ENTRADA")).asString();
    v_AprovacaoTituloPagar = false;

    const platform::Result parametros = banco.exec(QStringLiteral(R"(
        SELECT /*PRG#1753*/ p.utiliza_nfe, p.identificacao_ambiente_nfe, p.tipo_emissor,
               COALESCE(p.ativar_integracao_multi_cte, 0) AS ativar_integracao_multi_cte
          FROM tulva_ven.parametros p
         WHERE p.codigo_empresa = :CODIGO_EMPRESA)"),
                                                   {{QStringLiteral("CODIGO_EMPRESA"), frame::EmpresaAtual(banco)}});
    // A company with no parameter row gets 0 for all three numbers, and the "Multi CTe" tab stays
    // hidden. A null integration flag becomes 0 in the statement, so the tab shows only for an
    // explicit 1.
    const bool temParametros = parametros.rowCount() > 0;
    utiliza_nfe = temParametros ? parametros.value(0, 0).toInt() : 0;
    tipo_ambiente = temParametros ? parametros.value(0, 1).toInt() : 0;
    tipo_emissor = temParametros ? parametros.value(0, 2).toInt() : 0;
    pgPrincipal->setTabVisible(pgPrincipal->indexOf(tsMultiCte), temParametros && parametros.value(0, 3).toInt() == 1);
    mostrado_ = true;
}

// Each code is sent to the database procedure, which answers with a caption and the name of a
// colour. The caption goes to the check box, and the colour goes both to the box and to
// coresCaixas_, from which the notes' grid paints its rows.
void TF_Nota_Entrada_Novo::DefineCaixasSituacao()
{
    // The codes each box sends, as the database knows them ("D" for the open notes, "I" for the
    // divergent ones); the caption and colour are the database's.
    const std::pair<const char*, std::pair<QCheckBox*, CaixaSituacaoNota>> caixas[] = {
        {"D", {CkbAbertas, CaixaSituacaoNota::Abertas}},        {"V", {CkbAdvertencia, CaixaSituacaoNota::Advertencias}},
        {"I", {CkbDivergentes, CaixaSituacaoNota::Divergentes}}, {"C", {CkbCanceladas, CaixaSituacaoNota::Canceladas}},
        {"R", {CkbDenegadas, CaixaSituacaoNota::Denegadas}},     {"F", {CkbFechadas, CaixaSituacaoNota::Fechadas}},
        {"O", {ChkAgAnalise, CaixaSituacaoNota::AgAnalise}},     {"L", {ChkAnalisado, CaixaSituacaoNota::Analisado}},
    };
    coresCaixas_.clear();
    for (const auto& [codigo, caixa] : caixas) {
        // Bound on every turn, because the previous call left a caption in this parameter. For "D"
        // the answer becomes the text of the open notes' box.
        SP_DESCRICAO_SITUACAO_TELAS->bind(QStringLiteral("SITUACAO"), QString::fromLatin1(codigo));
        SP_DESCRICAO_SITUACAO_TELAS->bind(QStringLiteral("COR_LABEL"), QVariant());
        SP_DESCRICAO_SITUACAO_TELAS->execProc();
        caixa.first->setText(SP_DESCRICAO_SITUACAO_TELAS->value(QStringLiteral("SITUACAO")).toString());
        const QColor cor = frame::CorDoNome(SP_DESCRICAO_SITUACAO_TELAS->value(QStringLiteral("COR_LABEL")).toString());
        QPalette p = caixa.first->palette();
        // A colour name that is not recognised becomes black, and the next line but one stores
        // that same result, so the box and its rows stay alike.
        p.setColor(QPalette::WindowText, cor.isValid() ? cor : QColor(Qt::black));
        caixa.first->setPalette(p);
        coresCaixas_.insert(int(caixa.second), p.color(QPalette::WindowText));
    }
    // The cell colours changed without any change of data, so the grid has to be told to paint
    // again.
    grd_NotasEntrada->viewport()->update();
}

// An invalid colour means "no colour of its own". It comes back for Nenhuma and for a box whose
// colour has not been stored yet, and the grid then keeps black.
QColor TF_Nota_Entrada_Novo::CorDaCaixa(CaixaSituacaoNota caixa) const
{
    return caixa == CaixaSituacaoNota::Nenhuma ? QColor() : coresCaixas_.value(int(caixa));
}

// Selects the first entry whose code equals the given one as a number, so a code held as text "12"
// matches 12. A null code counts as 0. With no match the box is left without a selection.
void TF_Nota_Entrada_Novo::PosicionaEmpresa(const QVariant& codigo)
{
    for (int i = 0; i < Combo_Empresa->count(); ++i)
        if (Combo_Empresa->itemData(i).toDouble() == codigo.toDouble()) {
            Combo_Empresa->setCurrentIndex(i);
            return;
        }
    Combo_Empresa->setCurrentIndex(-1);
}

// A value that is null or not a number reads as 0, the value RecusaTodas treats as no company
// chosen.
double TF_Nota_Entrada_Novo::EmpresaEscolhida() const { return Combo_Empresa->keyValue().toDouble(); }

// Compares page widgets, not positions, so hiding the "Multi CTe" tab changes nothing here. Any
// page other than the two tested counts as the notes' tab.
AbaConsole TF_Nota_Entrada_Novo::abaAtiva() const
{
    QWidget* aba = pgPrincipal->currentWidget();
    return aba == tsImportacaoXML ? AbaConsole::ImportacaoXML : aba == tsMultiCte ? AbaConsole::MultiCTe : AbaConsole::NotasEntrada;
}

void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeOpen() { PreparaBlocosNotaEntrada(*MainTable); }

// Runs after each open of the list and puts the display formats and masks on its fields. The
// parameters are read again because the company in the box may have changed since the last search;
// with no company chosen, the session's is used.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterOpen()
{
    platform::Connection& banco = MainTable->database()->connection();
    if (!Q_ConfigTulva_->active()) Q_ConfigTulva_->open();
    const double escolhida = EmpresaEscolhida();
    Q_NotaEntradaParametro_->close();
    Q_NotaEntradaParametro_->bind(QStringLiteral("codigo_empresa"), escolhida > 0 ? QVariant(escolhida) : frame::EmpresaAtual(banco)).open();
    // The document mask is applied only when the configured country code is 5860 and the company
    // has a parameter row. Otherwise the number keeps the field's default format.
    const bool pais5860 = !Q_ConfigTulva_->isEmpty() && Q_ConfigTulva_->field(QStringLiteral("CODIGO_PAIS_EMPRESA")).asInteger() == 5860;
    if (pais5860 && !Q_NotaEntradaParametro_->isEmpty())
        if (platform::Field* f = MainTable->findField(QStringLiteral("NOTA_ENTRADA"))) {
            f->displayFormat = Q_NotaEntradaParametro_->field(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString();
            f->editMask = f->displayFormat;
        }
    // The key's 44 digits typed in their groups (state, year and month, CNPJ, model, series,
    // number, emission form and code, check digit); only the digits are stored.
    if (platform::Field* f = MainTable->findField(QStringLiteral("CHAVE_ACESSO_NFE")))
        f->editMask = QStringLiteral("99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_");
    // findField is used so that a column missing from the statement is skipped, whereas field() is
    // kept for columns the code cannot do without.
    for (const char* nome : kValoresMoeda)
        if (platform::Field* f = MainTable->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral("###,###,##0.00");
    for (const char* nome : kValoresDecimais)
        if (platform::Field* f = MainTable->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.00");
}

// Runs on every change of row, so it returns straight away when there is no detail window. An
// empty list hides the mark, as does a note whose IMPORTADA is not 1.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterScroll()
{
    // The detail's mark of a note the SEFAZ key consultation imported.
    if (!F_Nota_Entrada_Detalhe_Novo) return;
    if (auto* imagem = F_Nota_Entrada_Detalhe_Novo->findChild<QWidget*>(QStringLiteral("imgChaveValidaSefaz")))
        imagem->setVisible(!MainTable->isEmpty() && MainTable->field(QStringLiteral("IMPORTADA")).asInteger() == 1);
}

void TF_Nota_Entrada_Novo::MarcaSuprimento(int valor)
{
    // A setting of the database session: nothing else of the session's work is committed by it.
    MainTable->database()->connection().execute(QStringLiteral("CALL tulva_mat_pkg_nota_entrada.set_nota_suprimento(:valor)"),
                                                 {{QStringLiteral("valor"), valor}});
}

// True means the command must stop. The user has then been told, and the box is already back on
// the session's company, so pressing the button again goes through if that company is listed.
// Creating a note and the searches of the two document tabs call it; the notes' search does not
// and accepts 0.
bool TF_Nota_Entrada_Novo::RecusaTodas()
{
    if (EmpresaEscolhida() != 0) return false;
    platform::Messages::informacao(QStringLiteral("Empresa não foi selecionada."), QStringLiteral("Informação"));
    PosicionaEmpresa(frame::EmpresaAtual(MainTable->database()->connection()));
    Combo_Empresa->setFocus();
    return true;
}

// Gives the detail window or throws with the same text the disabled buttons show as a hint, so
// callers can use the result without testing it. A window that is not a TF_DetailGrid2 counts as
// missing.
frame::TF_DetailGrid2& TF_Nota_Entrada_Novo::Detalhe()
{
    auto* detalhe = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Novo.data());
    if (!detalhe) throw platform::Error(kSemDetalhe);
    return *detalhe;
}

namespace {

// A control of the detail window by its name (the system's routines reach the window so).
template <typename W> W* ControleDetalhe(QWidget& detalhe, const char* nome)
{
    // Searches the whole tree below the window. It gives null if no control has that name or if
    // the control is of another type, so each use has to test the result.
    return detalhe.findChild<W*>(QString::fromLatin1(nome));
}

// A new note opens the company, its button and the date; an existing one locks them. The emission
// date is opened for a new note but is not touched for an existing one.
void HabilitaEmpresaEDatas(QWidget& detalhe, bool novo)
{
    if (auto* e = ControleDetalhe<QWidget>(detalhe, "DBEdit5")) frame::HabilitaCampo(e, novo);
    if (auto* b = ControleDetalhe<QWidget>(detalhe, "b_empresa")) b->setEnabled(novo);
    if (auto* d = ControleDetalhe<QWidget>(detalhe, "DBDateEdit1")) frame::HabilitaCampo(d, novo);
    if (novo)
        if (auto* d = ControleDetalhe<QWidget>(detalhe, "dbDataEmissao")) frame::HabilitaCampo(d, true);
}

} // namespace

void TF_Nota_Entrada_Novo::B_NovoClick()
{
    // RecusaTodas has already shown its message. The Abort ends the command here, before any
    // control of the detail window is changed.
    if (RecusaTodas()) throw platform::Abort();
    frame::TF_DetailGrid2& detalhe = Detalhe();
    HabilitaEmpresaEDatas(detalhe, true);
    detalhe.NovoRegistro(*MainTable);
}

// Prepares the detail window before handing it the current row: company and date locked, the
// items' page in front, the XML mark cleared and the right party field enabled.
void TF_Nota_Entrada_Novo::B_AlteraClick()
{
    frame::TF_DetailGrid2& detalhe = Detalhe();
    HabilitaEmpresaEDatas(detalhe, false);
    if (auto* itens = ControleDetalhe<QWidget>(detalhe, "TabSheetItens"))
        for (QWidget* w = itens->parentWidget(); w; w = w->parentWidget())
            if (auto* abas = qobject_cast<QTabWidget*>(w)) {
                abas->setCurrentWidget(itens);
                break;
            }
    // Q_Nota_EntradaBeforePost copies this mark into the state it checks. A note opened by hand
    // must not keep the mark left by an earlier import.
    NotaGeradaPorXML = false;
    // DetalheNotaEntrada is an interface the window may or may not implement, hence the cast and
    // the test. A new note passes 0 to the same method.
    if (auto* partes = dynamic_cast<DetalheNotaEntrada*>(&detalhe))
        partes->HabilitaFornecedorOuCliente(MainTable->field(QStringLiteral("DEVOLUCAO")).asInteger());
    detalhe.AlteraRegistro(*MainTable);
}

void TF_Nota_Entrada_Novo::B_ExcluiClick() { Detalhe().ExcluiRegistro(*MainTable); }

// Gives a new row its defaults, whether the insert came from the button or from other code. The
// values go straight into the fields of the row being inserted and are saved only by its post.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterInsert()
{
    platform::Query& q = *MainTable;
    platform::Connection& banco = q.database()->connection();
    const auto poe = [&q](const char* campo, const QVariant& valor) { q.field(QString::fromLatin1(campo)).setValue(valor); };
    poe("TIPO_FRETE", QStringLiteral("C"));
    // The number is taken from the sequence at the insert, not at the post, so the note's key is
    // known while it is being filled in. A cancelled insert leaves a gap in the sequence, since
    // nextval is not undone.
    poe("SEQUENCIAL_NOTA_ENTRADA", banco.scalar(QStringLiteral(
                                       "SELECT /*PRG #1753*/ nextval('tulva_mat.sq_nota_entrada') AS sequencial")));
    double empresa = EmpresaEscolhida();
    // B_NovoClick refuses 0 beforehand, so this covers inserts that start elsewhere while no
    // company is selected.
    if (empresa == 0) empresa = frame::EmpresaAtual(banco).toDouble();
    poe("CODIGO_EMPRESA", empresa);
    const platform::Result e = banco.exec(QStringLiteral(R"(
        SELECT /*PRG #1753*/ e.razao_social, e.uf, p.codigo_pais
          FROM tulva_fis.empresa e
          JOIN tulva_fis.pais p ON p.id_pais = e.id_pais
         WHERE e.codigo_empresa = :CODIGO_EMPRESA)"), {{QStringLiteral("CODIGO_EMPRESA"), empresa}});
    // The join needs both the company and its country. If either is missing there is no row, and
    // name, state, country and series stay as they were.
    if (e.rowCount() > 0) {
        poe("RAZAO_SOCIAL_EMPRESA", e.value(0, 0));
        poe("UF_EMPRESA", e.value(0, 1));
        poe("CODIGO_PAIS", e.value(0, 2));
        // Only the country code 598 presets a series, "A"; for others the field is left alone.
        if (e.value(0, 2).toInt() == 598) poe("SERIE", QStringLiteral("A"));
    }
    poe("CONFERIDA", QStringLiteral("N"));
    // The server's day at midnight, so the field holds no time of day.
    poe("DATA_ENTRADA", QDateTime(frame::DataServidor(banco).date(), QTime(0, 0)));
    poe("SENHA", frame::ProximoSequencial(banco, QStringLiteral("Tulva_Mat.SQ_Senha_Nota")));
    for (const char* c : {"SUBSTITUICAO_ICMS", "FRETE", "DESCONTOS", "DESPESAS_ACESSORIAS", "VALOR_IPI", "VALOR_SERVICO"}) poe(c, 0);
    poe("SITUACAO", QStringLiteral("A"));
    poe("DESCRICAO_SITUACAO", QStringLiteral("ABERTA"));
    poe("ORIGEM", QStringLiteral("M"));
    poe("TRANSFERENCIA", 0);
    poe("CODIGO_INDICE", 1);
    poe("IMPORTADA", 0);
    poe("TIPO_DOCUMENTOS_RELACIONADOS", QStringLiteral("NE"));
    for (const char* c : {"RATEIO_MANUAL", "VOUCHER", "VOUCHER_UTILIZADO"}) poe(c, 0);
    if (auto* partes = dynamic_cast<DetalheNotaEntrada*>(F_Nota_Entrada_Detalhe_Novo.data()))
        partes->HabilitaFornecedorOuCliente(0);
}

// Locks what may no longer change once the row is saved: the category and the company, each only
// if it has a value. A note saved without a category keeps that field open for a later edit.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaAfterPost()
{
    platform::Query& q = *MainTable;
    if (QWidget* detalhe = F_Nota_Entrada_Detalhe_Novo.data()) {
        const auto trava = [detalhe](const char* edicao, const char* botao) {
            if (auto* e = ControleDetalhe<QWidget>(*detalhe, edicao)) frame::HabilitaCampo(e, false);
            if (auto* b = ControleDetalhe<QWidget>(*detalhe, botao)) b->setEnabled(false);
        };
        if (!q.field(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).isNull()) trava("DBEdit28", "b_categoria");
        if (!q.field(QStringLiteral("CODIGO_EMPRESA")).isNull()) trava("DBEdit5", "b_empresa");
    }
    // Every later post of a closed note marks its bulletin again, as long as it reads "FECHADA".
    if (q.field(QStringLiteral("DESCRICAO_SITUACAO")).asString() == u"FECHADA"
        && q.field(QStringLiteral("IMPRIME_NOTA")).asInteger() == 0 && !q.field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).isNull())
        q.database()->connection().execute(QStringLiteral(R"(
            UPDATE /*PRG #1753*/ tulva_ven.boletim_ocorrencia_dev
               SET situacao = 'I'
             WHERE id_boletim_ocorrencia_dev = :id_boletim_ocorrencia_dev)"),
                                              {{QStringLiteral("id_boletim_ocorrencia_dev"),
                                                q.field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).value()}});
}

// Runs before each post and may stop it by throwing. It works in stages: copy the row, collect the
// window's state, read the database, run the checks, show the notices, fill in values, test for a
// duplicate and finally draw the number. The number comes last so that a refused note uses none.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforePost()
{
    platform::Query& q = *MainTable;
    platform::Connection& banco = q.database()->connection();
    QVariantMap linha;
    // A name the row holds twice (a note's own column beside a joined one) reads as the dataset
    // reads it by name: the first.
    for (const auto& f : q.fields())
        if (!linha.contains(f->name().toUpper())) linha.insert(f->name().toUpper(), f->value());
    EstadoDetalheGravacao estado;
    auto* detalhe = dynamic_cast<DetalheNotaEntrada*>(F_Nota_Entrada_Detalhe_Novo.data());
    // Without a detail window the state keeps its defaults, apart from the XML mark set on the
    // next line.
    if (detalhe) estado = detalhe->EstadoGravacao();
    estado.notaGeradaPorXML = NotaGeradaPorXML;
    const bool inserindo = q.state() == platform::DatasetState::Insert;
    // A refusal: silent when the user declined a question; in the window, raised inside the
    // save's unit (shown after its rollback); to an import writing the note, an error it sees.
    const auto recusa = [&](const frame::Recusa& r) {
        if (r.texto.isEmpty()) throw platform::Abort();
        if (estado.mostrando) frame::LevantaRecusa(r);
        throw platform::Error(r.texto);
    };
    // What the checks need from the database is read here in one go. ChecaGravacao receives the
    // result together with a function for asking the user.
    const LeiturasGravacao leituras =
        LeLeiturasGravacao(banco, linha, estado, inserindo, EmpresaEscolhida(), vFluxoEntrada, utiliza_nfe, tipo_ambiente);
    // Only an explicit Yes counts as agreement; closing the question any other way is taken as a
    // no.
    const ResultadoGravacao r = ChecaGravacao(linha, estado, leituras, [](const QString& texto, QMessageBox::Icon tipo) {
        return platform::Messages::padrao(texto, tipo, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    });
    // Notices are shown before the refusal is looked at, so the user sees them even when the save
    // is then refused.
    for (const frame::Recusa& a : r.avisos) frame::AvisaRecusa(nullptr, a);
    if (r.recusa) recusa(*r.recusa);
    // Values the checks worked out go into the row only after no refusal was found, so a refused
    // note keeps what the user typed.
    for (auto it = r.completa.cbegin(); it != r.completa.cend(); ++it) q.field(it.key()).setValue(it.value());
    if (auto d = RecusaImportacaoDuplicada(banco, linha, inserindo)) recusa(*d);
    // Taken before the number is generated, so that two sessions cannot draw one at the same time.
    // In PostgreSQL this mode blocks other writers but lets plain reads through, and it lasts
    // until the transaction ends, so the post that follows is covered too.
    if (r.travaNumeracao)
        banco.execute(QStringLiteral("LOCK TABLE /*PRG #1753*/ tulva_mat.nota_saida, tulva_mat.nota_entrada IN EXCLUSIVE MODE"));
    // An empty type means the note keeps the number it already has. Otherwise the generated one
    // replaces it.
    if (!r.tipoNumero.isEmpty())
        q.field(QStringLiteral("NOTA_ENTRADA"))
            .setValue(banco.scalar(QStringLiteral("SELECT /*PRG #1753*/ tulva_mat.gerar_numero_nfe(:codigo_empresa, :tipo_nota) AS numero_nota"),
                                   {{QStringLiteral("codigo_empresa"), q.field(QStringLiteral("CODIGO_EMPRESA")).value()},
                                    {QStringLiteral("tipo_nota"), r.tipoNumero}}));
}

// A note with delivered purchase orders cannot be deleted. One such row is enough: the message
// tells the user to remove the order first, and the Abort stops the deletion.
void TF_Nota_Entrada_Novo::Q_Nota_EntradaBeforeDelete()
{
    platform::Query& q = *MainTable;
    const QVariant entregues = q.database()->connection().scalar(QStringLiteral(R"(
        SELECT /*PRG #1753*/ count(*) FROM tulva_mat.ordem_compra_entregue o
         WHERE o.sequencial_nota_entrada = :sequencial_nota_entrada)"),
                                                                    {{QStringLiteral("sequencial_nota_entrada"),
                                                                      q.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()}});
    if (entregues.toInt() > 0) {
        platform::Messages::erro(QStringLiteral("NÃO FOI POSSÍVEL EXCLUIR A NOTA PORQUE POSSUI ORDEM DE COMPRA. EXCLUA A "
                                                "ORDEM DE COMPRA ANTES DE EXCLUIR A NOTA"));
        throw platform::Abort();
    }
}

void TF_Nota_Entrada_Novo::b_reciboClick() { fiscal_docs::entry_prints::ImprimeReciboNota(*this); }

// The detail is pointed at the console's list before the report is made. Without a detail window,
// Detalhe() throws and nothing is printed. The report is a local object and the call to exec is
// modal, so it is gone when this method returns.
void TF_Nota_Entrada_Novo::BtnImprime1Click()
{
    Detalhe().MainTable = MainTable;
    fiscal_docs::entry_prints::TF_Rel_Nota_Entrada_Unica relatorio(*this, this);
    platform::Dialogs::exec(relatorio);
}

// Runs the search of the tab in front. The argument matters to the import tab alone.
void TF_Nota_Entrada_Novo::btnLocalizaClick(bool comSender)
{
    switch (abaAtiva()) {
    case AbaConsole::NotasEntrada:
        PesquisaNotasEntrada();
        break;
    case AbaConsole::ImportacaoXML:
        PesquisaImportacaoXml(comSender);
        break;
    case AbaConsole::MultiCTe:
        PesquisaMultiCte();
        break;
    }
}

// Searches the notes by rebuilding the statement from its original text, then binding company,
// situations and period. A company of 0 is passed on without a refusal, unlike on the other two
// tabs.
void TF_Nota_Entrada_Novo::PesquisaNotasEntrada()
{
    platform::Query& q = *MainTable;
    platform::Connection& banco = q.database()->connection();
    q.close();
    // Going back to the original text drops the condition of the previous search and brings back
    // the marker the new one will replace.
    q.setSql(SQLOriginalNotaEntrada);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida());
    const int campo = ComboCampo->currentIndex();
    const CondicaoPesquisa c = MontaCondicao(AbaConsole::NotasEntrada, campo, ComboOperador->currentText(), Word_Search->text());
    // A refused condition ends here with the list already closed, so the grid stays empty until a
    // search succeeds. The cursor goes back to the text to be corrected.
    if (!c.recusa.isEmpty()) {
        platform::Messages::informacao(c.recusa, QStringLiteral("Informação"));
        Word_Search->setFocus();
        return;
    }
    if (!c.trecho.isEmpty()) {
        q.setSql(frame::SubstituiSQL(q.sql(), MarcaFiltro(), c.trecho));
        // The parameter exists only in a statement that received a condition, so it is bound in
        // this branch alone.
        q.bind(ParametroPesquisa(), c.valor);
    }
    CaixasSituacao caixas;
    caixas.abertas = CkbAbertas->isChecked();
    caixas.divergentes = CkbDivergentes->isChecked();
    caixas.fechadas = CkbFechadas->isChecked();
    caixas.advertencias = CkbAdvertencia->isChecked();
    caixas.canceladas = CkbCanceladas->isChecked();
    caixas.denegadas = CkbDenegadas->isChecked();
    caixas.agAnalise = ChkAgAnalise->isChecked();
    caixas.analisado = ChkAnalisado->isChecked();
    const QVariantMap parametros = ParametrosNotasEntrada(campo, Word_Search->text(), caixas);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q.bind(it.key(), it.value());
    const QDate hoje = Hoje();
    // The day is worked out from the text in the date box together with the server's today. An
    // invalid QTime beside a valid date gives midnight in Qt, so both ends of the period are bound
    // at 00:00.
    q.bind(QStringLiteral("DATA_INICIAL"), QDateTime(DiaDoPeriodo(DataInicialEd->text(), hoje), QTime()));
    q.bind(QStringLiteral("DATA_FINAL"), QDateTime(DiaDoPeriodo(DataFinalEd->text(), hoje), QTime()));
    // Clears the single note AbreNotaImportada may have bound before; left in place, it would go
    // on limiting later searches to that note.
    q.bind(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), QVariant());
    {
        const platform::JitOff semJit(banco);
        q.open();
    }
    AjustaColunas(grd_NotasEntrada);
}

// The company is tested first, so a refusal for that reason leaves the current list open. A
// refused condition, tested later, leaves it closed.
void TF_Nota_Entrada_Novo::PesquisaImportacaoXml(bool comSender)
{
    if (RecusaTodas()) return;
    const platform::WaitCursor ampulheta;
    // A search not started by the user keeps the results text, so the report of a command would
    // survive a refresh of the list.
    if (comSender) redtResultado->clear();
    platform::Query& q = *Q_ImportaXML;
    q.close();
    q.setSql(SQLOriginalImportaXML);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaEscolhida());
    const int campo = ComboCampo->currentIndex();
    const CondicaoPesquisa c = MontaCondicao(AbaConsole::ImportacaoXML, campo, ComboOperador->currentText(), Word_Search->text());
    if (!c.recusa.isEmpty()) {
        platform::Messages::informacao(c.recusa, QStringLiteral("Informação"));
        Word_Search->setFocus();
        return;
    }
    if (!c.trecho.isEmpty()) {
        q.setSql(frame::SubstituiSQL(q.sql(), MarcaFiltro(), c.trecho));
        q.bind(ParametroPesquisa(), c.valor);
    }
    const QDate hoje = Hoje();
    q.bind(QStringLiteral("DATA_INICIAL"), QDateTime(DiaDoPeriodo(cxDataInicial->text(), hoje), QTime()));
    q.bind(QStringLiteral("DATA_FINAL"), QDateTime(DiaDoPeriodo(cxDataFinal->text(), hoje), QTime()));
    // Searching by a document's key sets this to 1, so the document can be found whatever its
    // date; any other search sends 0 and keeps to the period.
    q.bind(QStringLiteral("ELIMINAR_FILTRO_DATA"), BuscaPorChave(campo, Word_Search->text()) ? 1 : 0);
    {
        const platform::JitOff semJit(q.database()->connection());
        q.open();
    }
    AjustaColunas(grd_ImportacaoXml);
    grd_ImportacaoXml->setFocus();
}

// Follows the same steps as the import search, with this tab's own dates and statement, and
// without a results text to clear. A key search ignores the period here too.
void TF_Nota_Entrada_Novo::PesquisaMultiCte()
{
    if (RecusaTodas()) return;
    const platform::WaitCursor ampulheta;
    platform::Query& q = *Q_MultiCTE;
    q.close();
    q.setSql(SQLOriginalMultiCTE);
    const int campo = ComboCampo->currentIndex();
    const CondicaoPesquisa c = MontaCondicao(AbaConsole::MultiCTe, campo, ComboOperador->currentText(), Word_Search->text());
    if (!c.recusa.isEmpty()) {
        platform::Messages::informacao(c.recusa, QStringLiteral("Informação"));
        Word_Search->setFocus();
        return;
    }
    if (!c.trecho.isEmpty()) {
        q.setSql(frame::SubstituiSQL(q.sql(), MarcaFiltro(), c.trecho));
        q.bind(ParametroPesquisa(), c.valor);
    }
    q.bind(QStringLiteral("ELIMINAR_FILTRO_DATA"), BuscaPorChave(campo, Word_Search->text()) ? 1 : 0);
    const QDate hoje = Hoje();
    q.bind(QStringLiteral("DATA_INICIAL"), QDateTime(DiaDoPeriodo(cxDataInicialMultiCTE->text(), hoje), QTime()));
    q.bind(QStringLiteral("DATA_FINAL"), QDateTime(DiaDoPeriodo(cxDataFinalMultiCTE->text(), hoje), QTime()));
    {
        const platform::JitOff semJit(q.database()->connection());
        q.open();
    }
    AjustaColunas(grd_MultiCTE);
    grd_MultiCTE->setFocus();
}

// Called after each open, because the widths are measured on the rows just loaded. The import grid
// fits its columns to the window and returns at once. For the other two, the measured widths
// replace those set in the constructor.
void TF_Nota_Entrada_Novo::AjustaColunas(platform::DBGrid* grade)
{
    // Each column fitted to its content, the grid repainted once.
    if (grade->fitColumnsToWidth()) return;
    grade->setUpdatesEnabled(false);
    grade->resizeColumnsToContents();
    grade->setUpdatesEnabled(true);
}

// Lets the user pick a supplier and puts its code in the search box. Without the global search
// window, or when nothing is chosen, the text stays as it was.
void TF_Nota_Entrada_Novo::btnPesquisaEmitenteClick()
{
    Word_Search->setFocus();
    if (!frame::F_PesquisaGlobal5Report) return;
    // The code must stay the first column: the first value of the chosen row is what goes into the
    // search box.
    frame::F_PesquisaGlobal5Report->ParametrosPesquisa.Sql = QStringLiteral(R"(
        SELECT f.codigo_fornecedor AS "Código", f.razao_social AS "Razão Social", f.cgc AS "CNPJ"
          FROM tulva_mat.fornecedor f)");
    const std::optional<QStringList> escolha = frame::F_PesquisaGlobal5Report->Open();
    if (!escolha || escolha->isEmpty()) return;
    Word_Search->setText(escolha->first());
    // Setting the text in code does not emit editingFinished, so the name is fetched by calling
    // the handler directly.
    Word_SearchExit();
}

void TF_Nota_Entrada_Novo::pgPrincipalChange()
{
    const AbaConsole aba = abaAtiva();
    // The rule receives the new tab and whether the import list is closed or empty, and decides if
    // arriving there starts a search.
    if (PesquisaAoMudarAba(aba, !Q_ImportaXML->active() || Q_ImportaXML->isEmpty())) btnLocalizaClick(true);
    const bool notas = aba == AbaConsole::NotasEntrada;
    B_Filtro->setEnabled(notas);
    Filtro1->setEnabled(notas);
    // Creating, changing and deleting belong to the notes' tab. On return the buttons are first
    // enabled, and then AtualizaBotoes, called last, settles their state.
    if (temDetalhe_)
        for (QPushButton* b : {B_Novo, B_Altera, B_Exclui}) b->setEnabled(notas);
    if (notas && temDetalhe_) AtualizaBotoes();
}

// Starts the search over for the field just chosen: the old text and issuer name go, and
// BarraDoCampo supplies the operator, the width of the text box and whether the issuer's button
// and name are shown.
void TF_Nota_Entrada_Novo::ComboCampoCloseUp()
{
    Word_Search->clear();
    lbEmitente->clear();
    const BarraPesquisa barra = BarraDoCampo(ComboCampo->currentIndex());
    lbEmitente->setVisible(barra.emitenteVisivel);
    btnPesquisaEmitente->setVisible(barra.emitenteVisivel);
    Word_Search->setFixedWidth(barra.larguraTexto);
    ComboOperador->setCurrentText(barra.operador);
    Word_Search->setFocus();
}

// Greys the filters a key search ignores, so that the screen agrees with the search. Both the
// chosen field and the text count, so it runs on every change of the text, and emptying the box
// enables the filters again if the rule says so.
void TF_Nota_Entrada_Novo::Word_SearchChange()
{
    const bool habilitados = FiltrosHabilitados(ComboCampo->currentIndex(), Word_Search->text());
    // The list type is spelled out because check boxes and date boxes are different classes, and
    // the compiler could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{CkbAbertas, CkbDivergentes, CkbFechadas, CkbAdvertencia, CkbCanceladas,
                                                       CkbDenegadas, DataInicialEd, DataFinalEd, cxDataInicial, cxDataFinal,
                                                       cxDataInicialMultiCTE, cxDataFinalMultiCTE})
        w->setEnabled(habilitados);
    // The groups' captions ("Situação", the periods) grey with their contents; the analysis
    // boxes, which the key search never touches, stay as they are.
    for (QGroupBox* g : {lbSituacao, lbPeriodoEntrada, lbPeriodoEmissao, lbPeriodoEmissaoMultiCTE}) {
        QPalette p = g->palette();
        p.setColor(QPalette::WindowText, habilitados ? palette().color(QPalette::WindowText) : palette().color(QPalette::Disabled, QPalette::WindowText));
        g->setPalette(p);
    }
}

// Shows the supplier's name for the code typed. For any other search field it does nothing, and an
// empty text clears the name without asking the database.
void TF_Nota_Entrada_Novo::Word_SearchExit()
{
    if (ComboCampo->currentIndex() != CodigoEmitente) return;
    const QString texto = Word_Search->text().trimmed();
    if (texto.isEmpty()) {
        lbEmitente->clear();
        return;
    }
    lbEmitente->setText(frame::BuscaValor(MainTable->database()->connection(), QStringLiteral("TULVA_MAT.FORNECEDOR"),
                                          QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_FORNECEDOR"), texto)
                            .toString());
}

// Writes 1 or 0 into the mark of every row of the import list. Nothing happens while the list is
// closed.
void TF_Nota_Entrada_Novo::MarcaTodos(int valor)
{
    if (!Q_ImportaXML->active()) return;
    // Silences the species check in afterPost while the rows are marked. The old value returns
    // when the method ends, even through an exception; a flag left on would switch the check off
    // for later clicks.
    const QScopedValueRollback marcando(marcandoTodos_, true);
    frame::MarcaSelecao(*Q_ImportaXML, QStringLiteral("check"), 0, valor, frame::PercursoMarcas::TodasAsLinhas);
}

void TF_Nota_Entrada_Novo::InverteSelecao()
{
    if (!Q_ImportaXML->active()) return;
    const QScopedValueRollback marcando(marcandoTodos_, true);
    frame::InverteSelecao(*Q_ImportaXML, QStringLiteral("check"), frame::PercursoMarcas::TodasAsLinhas);
}

// False means only that the user cancelled. With no print services it returns true and leaves the
// caller's choice untouched.
bool TF_Nota_Entrada_Novo::ExecutaPrintDialogNotaEntrada(platform::PrinterChoice& escolha)
{
    platform::PrintServices* servicos = platform::printServices();
    if (!servicos) return true;
    // The dialog works on a copy, so cancelling changes neither the caller's choice nor the one
    // remembered in PrintDialog1.
    platform::PrinterChoice resposta = escolha;
    if (!servicos->choosePrinter(resposta, false)) return false;
    escolha = resposta;
    PrintDialog1 = resposta;
    return true;
}

void TF_Nota_Entrada_Novo::b_Exporta_XmlClick()
{
    F_Nota_Entrada_ExportarXml = new TF_Nota_Entrada_ExportarXml(*this, this);
    // Ownership goes to this pointer although the console is also the Qt parent: the dialog is
    // destroyed when the method ends, even if Abre throws, and the global pointer then reads null
    // again.
    const std::unique_ptr<TF_Nota_Entrada_ExportarXml> dialogo(F_Nota_Entrada_ExportarXml.data());
    dialogo->Abre();
    platform::Dialogs::exec(*dialogo);
}

// Shows one given note in the list, without looking at the search bar or changing it. The boxes
// and dates on screen may therefore not match what is listed until the next search.
void TF_Nota_Entrada_Novo::AbreNotaImportada(double codigoEmpresa, double sequencialNotaEntrada)
{
    // The list's statement without the search's filter, every situation and no period, so that
    // it holds the note whatever the close makes of it.
    platform::Query& q = *MainTable;
    platform::Connection& banco = q.database()->connection();
    q.close();
    q.setSql(SQLOriginalNotaEntrada);
    CaixasSituacao todas;
    todas.abertas = todas.divergentes = todas.fechadas = todas.advertencias = todas.canceladas = todas.denegadas = true;
    todas.agAnalise = todas.analisado = true;
    // A field index of -1 with an empty text stands for no search field, so the parameters come
    // from the boxes alone, all of them set just above.
    const QVariantMap parametros = ParametrosNotasEntrada(-1, {}, todas);
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it) q.bind(it.key(), it.value());
    // Bound after the loop, so that these values stand even if the loop bound the same names. With
    // the period switched off, its two dates can be null.
    q.bind(QStringLiteral("ELIMINAR_FILTRO_DATA"), 1);
    q.bind(QStringLiteral("DATA_INICIAL"), QVariant());
    q.bind(QStringLiteral("DATA_FINAL"), QVariant());
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    // Limits the list to this one note. PesquisaNotasEntrada binds null here again, which brings
    // back the full list.
    q.bind(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), sequencialNotaEntrada);
    {
        const platform::JitOff semJit(banco);
        q.open();
    }
    AjustaColunas(grd_NotasEntrada);
}

} // namespace tulva::entry_notes::list
