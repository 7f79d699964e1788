// "Exportar XML": the entry notes with a stored XML of a company and period, marked and written to the company's folder.
#include "entry_notes/list/TF_Nota_Entrada_ExportarXml.h"

#include "entry_notes/list/ConsultasConsoleEntrada.h"
#include "entry_notes/list/ExportacaoXml.h"
#include "entry_notes/list/RegrasConsoleEntrada.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QToolBar>
#include <QWidgetAction>

namespace tulva::entry_notes::list {

QPointer<TF_Nota_Entrada_ExportarXml> F_Nota_Entrada_ExportarXml;

namespace {

platform::GridColumn Coluna(const char* campo, const char* titulo, int largura)
{
    return {.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo), .width = largura, .readOnly = true};
}

platform::GridColumn Oculta(const char* campo)
{
    platform::GridColumn c = Coluna(campo, "", 0);
    c.visible = false;
    return c;
}

QAction* AcaoDe(QToolBar* barra, QWidget* botao)
{
    for (QAction* a : barra->actions())
        if (barra->widgetForAction(a) == botao) return a;
    return nullptr;
}

} // namespace

TF_Nota_Entrada_ExportarXml::TF_Nota_Entrada_ExportarXml(TF_Nota_Entrada_Novo& lista, QWidget* parent)
    : TF_DetailGrid5(parent), lista_(lista)
{
    using platform::Arrange, platform::at;
    setObjectName(QStringLiteral("F_Nota_Entrada_ExportarXml"));
    setWindowTitle(QStringLiteral("Exportar XML"));
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    platform::Database* banco = lista.Q_Nota_Entrada().database();
    platform::FormBuilder ui(this, banco);

    // Tool bar by its Tags: "Sair" (1) before "&Exportar" (2); "Novo" hidden.
    EscondeBotao(B_Novo);
    Novo1->setVisible(false);
    B_Grava->setText(QStringLiteral("&Exportar"));
    B_Grava->setToolTip(QStringLiteral("Exportar XML para a Caminho configurado nos Parâmetros Fiscais"));
    Grava1->setText(QStringLiteral("&Exportar"));
    if (QAction* sair = AcaoDe(ToolBar1, B_Sair); sair && AcaoDe(ToolBar1, B_Grava)) {
        ToolBar1->removeAction(sair);
        ToolBar1->insertAction(AcaoDe(ToolBar1, B_Grava), sair);
        B_Sair->show();
    }

    Q_Empresa = ui.query("Q_Empresa", SqlEmpresaExportacao());
    DSEmpresa = ui.source("DSEmpresa", Q_Empresa);
    // The marks are edits of the list's cache, never written.
    Q_Nota_Entrada = ui.query("Q_Nota_Entrada", SemDocumentoDaNota(*banco, SqlNotasExportacao()));
    Q_Nota_Entrada->setCachedUpdates(true);
    DS_Nota_Entrada = ui.source("DS_Nota_Entrada", Q_Nota_Entrada);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.panel("Panel1", Arrange::GridCaptionsAbove);
    Combo_Empresa = topo.make<platform::DBLookupComboBox>(QStringLiteral("Combo_Empresa"), QStringLiteral("Empresa"), at(1, 0));
    Combo_Empresa->keyField = QStringLiteral("CODIGO_EMPRESA");
    Combo_Empresa->listField = QStringLiteral("RAZAO_SOCIAL");
    Combo_Empresa->setMinimumWidth(320);
    Combo_Empresa->setListSource(DSEmpresa);
    DataInicialEd = topo.date("DataInicialEd", "Período Entrada", at(1, 1));
    DataFinalEd = topo.date("DataFinalEd", {}, at(1, 2));
    lbCaminho = topo.label("lbCaminho", {}, at(2, 0, 1, 3));
    topo.stretchColumn(3);

    view_NotasEntrada = corpo.grid("view_NotasEntrada", DS_Nota_Entrada, {}, platform::grow(), platform::GridMode::Editable);
    const int larguraChave = fontMetrics().horizontalAdvance(QString(44, u'0')) + 24;
    const int larguraCriacao = fontMetrics().horizontalAdvance(QStringLiteral("OPERADOR 00/00/0000 00:00")) + 24;
    view_NotasEntrada->setColumns({
        {.fieldName = QStringLiteral("check"), .title = QStringLiteral("Check"), .width = 45, .check = true, .postAtOnce = true},
        Coluna("CODIGO_EMPRESA", "Emp.", 40),
        Coluna("CODIGO_MODELO_DOCUMENTO", "Mod.", 40),
        Coluna("ESPECIE", "Esp.", 45),
        Coluna("SERIE", "Série", 45),
        Coluna("NOTA_ENTRADA", "Documento", 80),
        Coluna("DESC_SITUACAO", "Situação", 110),
        Coluna("DESC_FORMA_EMISSAO", "Modo", 70),
        Coluna("SEQUENCIAL_CATEGORIA_ENTRADA", "Categoria", 70),
        Coluna("CODIGO_CLIENTE_FORNECEDOR", "Remetente", 75),
        Coluna("NOME_CLIENTE_FORNECEDOR", "Razão Social", 240),
        Coluna("DATA_EMISSAO", "Emissão", 80),
        Coluna("DATA_ENTRADA", "Entrada", 80),
        Coluna("VALOR_TOTAL", "Valor Total", 95),
        Coluna("CHAVE_ACESSO_NFE", "Chave de Acesso", larguraChave),
        Coluna("IMPORTADA_D", "Importada", 70),
        Coluna("CRIACAO", "Criação", larguraCriacao),
        Coluna("ULTIMO_EVENTO", "MDe", 170),
        Oculta("SITUACAO"),
        Oculta("SEQUENCIAL_NOTA_ENTRADA"),
        Oculta("MDE"),
    });
    view_NotasEntrada->setCellStyle([this](const platform::GridRow& r, const platform::GridColumn&, platform::CellStyle& estilo) {
        estilo.foreground = QColor(Qt::black);
        const CaixaSituacaoNota caixa = CaixaDaSituacaoExportacao(r.value(QStringLiteral("SITUACAO")).toString());
        const QLabel* legenda = caixa == CaixaSituacaoNota::Divergentes    ? lbLegendaDivergentes
                                : caixa == CaixaSituacaoNota::Abertas      ? lbLegendaAbertas
                                : caixa == CaixaSituacaoNota::Fechadas     ? lbLegendaFechadas
                                : caixa == CaixaSituacaoNota::Advertencias ? lbLegendaAdvertencias
                                : caixa == CaixaSituacaoNota::Canceladas   ? lbLegendaCanceladas
                                : caixa == CaixaSituacaoNota::Denegadas    ? lbLegendaDenegadas
                                                                           : nullptr;
        if (legenda) estilo.foreground = legenda->palette().color(QPalette::WindowText);
    });
    QPalette cores = view_NotasEntrada->palette();
    cores.setColor(QPalette::Highlight, QColor(0, 0, 128));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    view_NotasEntrada->setPalette(cores);

    platform::Area rodape = corpo.panel("Panel2", Arrange::Row);
    rodape.label({}, QStringLiteral("Legenda:"));
    lbLegendaAbertas = rodape.label("lbLegendaAbertas", "Abertas");
    lbLegendaAdvertencias = rodape.label("lbLegendaAdvertencias", "Advertências");
    lbLegendaDivergentes = rodape.label("lbLegendaDivergentes", "Divergentes");
    lbLegendaCanceladas = rodape.label("lbLegendaCanceladas", "Canceladas");
    lbLegendaDenegadas = rodape.label("lbLegendaDenegadas", "Denegadas");
    lbLegendaFechadas = rodape.label("lbLegendaFechadas", "Fechadas");
    rodape.stretch();
    b_SelecionarTodos = rodape.button("b_SelecionarTodos", "Selecionar Todos", {}, "Selecionar Todos");
    b_DesmarcarTodos = rodape.button("b_DesmarcarTodos", "Desmarcar Todos", {}, "Desmarcar Todos");
    b_InverterSelecao = rodape.button("b_InverterSelecao", "Inverter Seleção", {}, "Inverter Seleção");

    ui.on(Combo_Empresa, &QComboBox::activated, [this] { Combo_EmpresaCloseUp(); });
    for (QDateEdit* d : {DataInicialEd, DataFinalEd})
        ui.on(d, &QDateEdit::dateChanged, [this] {
            if (!abrindo_) AtualizaDados();
        });
    ui.on(b_SelecionarTodos, [this] {
        frame::MarcaSelecao(*Q_Nota_Entrada, QStringLiteral("check"), 0, 1, frame::PercursoMarcas::TodasAsLinhas);
    });
    ui.on(b_DesmarcarTodos, [this] {
        frame::MarcaSelecao(*Q_Nota_Entrada, QStringLiteral("check"), 1, 0, frame::PercursoMarcas::TodasAsLinhas);
    });
    ui.on(b_InverterSelecao, [this] { frame::InverteSelecao(*Q_Nota_Entrada, QStringLiteral("check"), frame::PercursoMarcas::TodasAsLinhas); });
    Q_Nota_Entrada->afterOpen = [this](platform::Dataset&) {
        for (const char* nome : {"TOTAL_PRODUTOS", "DESCONTOS", "FRETE", "DESPESAS_ACESSORIAS", "VALOR_TOTAL", "VALOR_IPI",
                                 "VALOR_SERVICO", "VALOR_TITULO"})
            if (platform::Field* f = Q_Nota_Entrada->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral("###,###,##0.00");
        for (const char* nome : {"SUBSTITUICAO_ICMS", "PESO_BRUTO", "PESO_LIQUIDO", "QUANTIDADE_VOLUMES"})
            if (platform::Field* f = Q_Nota_Entrada->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.00");
        // The console's document-number mask where the installation's country asks for it.
        platform::Query& config = lista_.Q_ConfigTulva();
        platform::Query& parametro = lista_.Q_NotaEntradaParametro();
        if (config.active() && !config.isEmpty() && config.field(QStringLiteral("CODIGO_PAIS_EMPRESA")).asInteger() == 5860
            && parametro.active() && !parametro.isEmpty())
            if (platform::Field* f = Q_Nota_Entrada->findField(QStringLiteral("NOTA_ENTRADA")))
                f->displayFormat = parametro.field(QStringLiteral("MASCARA_NUMERO_DOCUMENTO")).asString();
    };
    resize(1180, 620);
}

void TF_Nota_Entrada_ExportarXml::Abre()
{
    const QDate hoje = frame::DataServidor(lista_.Q_Nota_Entrada().database()->connection()).date();
    abrindo_ = true;
    DataInicialEd->setDate(hoje);
    DataFinalEd->setDate(hoje);
    abrindo_ = false;
    AtualizaDados();
    // The legend in the console's colours of its situation boxes.
    const std::pair<QLabel*, CaixaSituacaoNota> legendas[] = {
        {lbLegendaAbertas, CaixaSituacaoNota::Abertas},       {lbLegendaAdvertencias, CaixaSituacaoNota::Advertencias},
        {lbLegendaDivergentes, CaixaSituacaoNota::Divergentes}, {lbLegendaCanceladas, CaixaSituacaoNota::Canceladas},
        {lbLegendaDenegadas, CaixaSituacaoNota::Denegadas},    {lbLegendaFechadas, CaixaSituacaoNota::Fechadas},
    };
    for (const auto& [rotulo, caixa] : legendas) {
        const QColor cor = lista_.CorDaCaixa(caixa);
        QPalette p = rotulo->palette();
        p.setColor(QPalette::WindowText, cor.isValid() ? cor : QColor(Qt::black));
        rotulo->setPalette(p);
    }
}

void TF_Nota_Entrada_ExportarXml::AtualizaDados()
{
    Q_Empresa->close();
    Q_Empresa->open();
    const double empresa = double(qint64(lista_.EmpresaEscolhida()));
    Combo_Empresa->setCurrentIndex(-1);
    for (int i = 0; i < Combo_Empresa->count(); ++i)
        if (Combo_Empresa->itemData(i).toDouble() == empresa) Combo_Empresa->setCurrentIndex(i);
    lbCaminho->setText(CaminhoBase());
    AbreNotas(empresa);
}

void TF_Nota_Entrada_ExportarXml::Combo_EmpresaCloseUp()
{
    lbCaminho->setText(CaminhoBase());
    AbreNotas(Combo_Empresa->keyValue().toDouble());
}

void TF_Nota_Entrada_ExportarXml::AbreNotas(double empresa)
{
    Q_Nota_Entrada->close();
    Q_Nota_Entrada->bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    Q_Nota_Entrada->bind(QStringLiteral("DATA_INICIAL"), QDateTime(DataInicialEd->date(), QTime()));
    Q_Nota_Entrada->bind(QStringLiteral("DATA_FINAL"), QDateTime(DataFinalEd->date(), QTime()));
    Q_Nota_Entrada->open();
}

QVariant TF_Nota_Entrada_ExportarXml::ValorDaEmpresa(const char* campo) const
{
    if (!Q_Empresa->active() || Combo_Empresa->currentIndex() < 0) return {};
    const double empresa = Combo_Empresa->keyValue().toDouble();
    const platform::Field& chave = Q_Empresa->field(QStringLiteral("CODIGO_EMPRESA"));
    const platform::Field& valor = Q_Empresa->field(QString::fromLatin1(campo));
    for (int i = 0; i < Q_Empresa->recordCount(); ++i)
        if (Q_Empresa->valueAt(i, chave).toDouble() == empresa) return Q_Empresa->valueAt(i, valor);
    return {};
}

QString TF_Nota_Entrada_ExportarXml::CaminhoBase() const { return ValorDaEmpresa("CAMINHO_BASE").toString(); }
QString TF_Nota_Entrada_ExportarXml::CgcEmpresa() const { return ValorDaEmpresa("CGC").toString(); }

void TF_Nota_Entrada_ExportarXml::B_GravaClick()
{
    ExecutaOnExit();
    platform::Query& q = *Q_Nota_Entrada;
    if (q.state() == platform::DatasetState::Edit) q.post();
    std::vector<NotaExportada> marcadas;
    if (q.active()) {
        const platform::Field& marca = q.field(QStringLiteral("check"));
        const platform::Field& sequencial = q.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
        const platform::Field& numero = q.field(QStringLiteral("NOTA_ENTRADA"));
        const platform::Field& chave = q.field(QStringLiteral("CHAVE_ACESSO_NFE"));
        const platform::Field& entrada = q.field(QStringLiteral("DATA_ENTRADA"));
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.valueAt(i, marca).toString() == u"1")
                marcadas.push_back({q.valueAt(i, sequencial), numero.displayText(q.valueAt(i, numero)),
                                    q.valueAt(i, chave).toString(), q.valueAt(i, entrada).toDate()});
    }
    if (marcadas.empty()) {
        platform::Messages::informacao(QStringLiteral("Não há notas fiscais selecionadas."), QStringLiteral("Informação"));
        return;
    }
    const QString base = CaminhoBase();
    if (base.trimmed().isEmpty()) {
        platform::Messages::informacao(
            QStringLiteral("É necessário configurar o Caminho Base na aba \"Importação XML\" dos Parâmetros Fiscais."),
            QStringLiteral("Informação"));
        return;
    }
    if (!platform::Messages::confirmacao(QStringLiteral("Deseja exportar o arquivo XML das Notas selecionadas?"))) return;
    ResultadoExportacao resultado;
    {
        const platform::WaitCursor ampulheta;
        // A folder or file that cannot be written stops here with its name; the marks stay, so
        // the export can be run again once it is mended (the files written are kept, never
        // written twice).
        resultado = ExportaXmlNotas(q.database()->connection(), base, CgcEmpresa(), marcadas);
        // Every mark cleared (only the marked rows change), the list still and back on the row
        // that was current.
        const platform::Bookmark atual = q.isEmpty() ? 0 : q.bookmark();
        frame::MarcaSelecao(q, QStringLiteral("check"), 1, 0, frame::PercursoMarcas::SoAsAlteradas);
        if (atual && q.bookmarkValid(atual)) q.gotoBookmark(atual);
    }
    platform::Messages::informacao(MensagemExportacao(resultado, base), QStringLiteral("Informação"));
}

} // namespace tulva::entry_notes::list
