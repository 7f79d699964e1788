// "Títulos a Receber": the titles list window, its filter panel, marks, listing, export and manual-title report.
#include "receivables/TF_Titulo_Receber_Novo.h"

#include "receivables/BoletoListaTitulos.h"
#include "receivables/TF_Titulo_Receber_Inconsistencias.h"

#include "frame/ClausulaIn.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"
#include "platform/WaitCursor.h"
#include "receivables/AtualizacaoTitulos.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/ExportaTitulosCsv.h"
#include "receivables/JanelasNotas.h"
#include "receivables/RegrasListaTitulos.h"
#include "receivables/RelatorioTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>

namespace tulva::receivables {

// Runs the receivable titles window on top of the base's main table, which becomes the titles
// query shared by grid, search, report and export. Pesquisa gathers the filter panel into one
// request for consulta_, and every opening of the query passes through Q_Titulo_ReceberAfterOpen.
// New, change and delete are handed to Detalhe, which also answers the query's events before a
// post and after an edit. The flag vSelecao links marking to saving: it is set before marks are
// written and cleared by each post and each search. Clausula key 33 is emptied at creation and
// read at destruction to relate instalments to a note.
QPointer<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;
// A QPointer turns null by itself when its window is destroyed, so isNull() tells whether one is
// alive; Q_Titulo_ReceberAfterInsert tests this one that way.
QPointer<QDialog> F_Nota_Faturada;
QPointer<QDialog> F_Faturamento_Nota_Saida;
QPointer<QDialog> F_Nota_Avulsa;

namespace {

// The companies of the chooser: those the session may work with, and "<Todas>" (0).
const char* const kSqlEmpresa = R"(
    SELECT /*PRG# 4049*/ codigo_empresa, texto
      FROM (SELECT e.codigo_empresa,
                   '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS texto
              FROM tulva_fis.empresa e
             WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
            UNION ALL
            SELECT 0, '<Todas>') empresas
     ORDER BY texto)";

// The instalments generated while the list lived (key 33) related to the list's note and order,
// in one statement: the relation rows that exist take the order, the missing ones are made.
const char* const kSqlRelacionaParcelas = R"(
    WITH parcelas AS (
        SELECT DISTINCT c.numero AS titulo FROM tulva.clausula_in c WHERE c.chave = 33 AND c.numero IS NOT NULL),
    alteradas AS (
        UPDATE tulva_fin.relacionamento_titulo_receber r
           SET sequencial_pedido = CAST(:pedido AS numeric)
          FROM parcelas p
         WHERE r.sequencial_titulo_receber = p.titulo
           AND r.sequencial_nota_saida = :nota
        RETURNING r.sequencial_titulo_receber)
    INSERT INTO tulva_fin.relacionamento_titulo_receber
           (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido, sequencial_nota_saida)
    SELECT nextval('tulva_fin.sq_relacionamento_titulo_receb'), p.titulo, CAST(:pedido AS numeric), :nota
      FROM parcelas p
     WHERE NOT EXISTS (SELECT 1 FROM alteradas a WHERE a.sequencial_titulo_receber = p.titulo))";

// Amounts shown with cents and those shown with four decimals.
const char* const kValores[] = {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
                                "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO",
                                "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR",
                                "VALOR_ABERTO_DOLAR"};
const char* const kQuatroDecimais[] = {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

} // namespace

// The order of the steps matters. The query gets its text and its opening handler before anything
// can open it, the combos are filled before their signals are connected, and Detalhe is made near
// the end, just before the handlers that call it. The titles themselves are first searched in
// FormShow.
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget* parent) : TF_EntryGrid2(parent)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));
    F_Titulo_Receber_Novo = this;
    platform::Database* banco = MainTable->database();
    platform::FormBuilder ui(this, banco);
    B_Exportar = AdicionaBotao(QStringLiteral("B_Exportar"), QStringLiteral("E&xportar"), {}, B_Sair);
    B_Boleto = AdicionaBotao(QStringLiteral("B_Boleto"), QStringLiteral("&Boleto"), {}, B_Sair);
    Exportar1 = ui.item(PopupMenu1, "Exportar1", "Exportar", {}, B_Exportar);

    // The list: the base's main table under the list's names, its opening step attached.
    Q_Titulo_Receber = MainTable;
    Q_Titulo_Receber->setObjectName(QStringLiteral("Q_Titulo_Receber"));
    DS_Titulo_Receber = DS_MainTable;
    DS_Titulo_Receber->setObjectName(QStringLiteral("DS_Titulo_Receber"));
    UPD_MainTable->setObjectName(QStringLiteral("Upd_Titulo_Receber"));
    DefineAtualizacaoTitulos(*UPD_MainTable);
    Q_Titulo_Receber->setSql(SqlTitulosReceber());
    Q_Titulo_Receber->afterOpen = [this](platform::Dataset&) { Q_Titulo_ReceberAfterOpen(); };
    // After a post: the selection flag and the supplier advance of the checks are forgotten.
    Q_Titulo_Receber->afterPost = [this](platform::Dataset&) {
        vSelecao = false;
        id_adiantamento_fornecedor = 0;
    };
    consulta_ = std::make_unique<ConsultaTitulosReceber>(*Q_Titulo_Receber);
    DefineParametrosTitulos(*Q_Titulo_Receber, 0, 0, true, false, false);

    Q_Empresa = ui.query("Q_Empresa", QString::fromUtf8(kSqlEmpresa));
    DSEmpresa = ui.source("DSEmpresa", Q_Empresa);

    // The filter panel, above the grid.
    platform::Area corpo = platform::Area::over(Corpo, Corpo->layout(), Arrange::Column);
    platform::Area filtro = corpo.panel("pnlFiltro", Arrange::Grid);
    // Index 0 puts the panel ahead of what the layout already holds. The cast is not checked at
    // run time, so the layout of Corpo has to be a QBoxLayout.
    static_cast<QBoxLayout*>(Corpo->layout())->insertWidget(0, filtro.widget());
    DBLKEmpresa = filtro.make<platform::DBLookupComboBox>(QStringLiteral("DBLKEmpresa"), QStringLiteral("Empresa"), at(0, 1, 1, 3));
    DBLKEmpresa->keyField = QStringLiteral("CODIGO_EMPRESA");
    DBLKEmpresa->listField = QStringLiteral("TEXTO");
    DBLKEmpresa->setMinimumWidth(360);
    platform::Area pesquisa = filtro.group("gbPesquisa", "Pesquisa", Arrange::GridCaptionsAbove, at(1, 0, 1, 5));
    cbCampo = pesquisa.combo("cbCampo", "Campo", at(1, 0));
    cbOperador = pesquisa.combo("cbOperador", "Operador", at(1, 1));
    edConteudo = pesquisa.lineEdit("edConteudo", "Conteúdo", at(1, 2));
    edConteudo->setMinimumWidth(260);
    B_Pesquisa = pesquisa.button("B_Pesquisa", "Pesquisar", at(1, 3), "Pesquisar (F9)");
    // The case options and the situation boxes, on the row below.
    platform::Area opcoes = pesquisa.nested(Arrange::Row, at(2, 0, 1, 4));
    rbMaiusculas = opcoes.radio("rbMaiusculas", "&Maiúsculas");
    rbMinusculas = opcoes.radio("rbMinusculas", "Minúsc&ulas");
    rbIdentico = opcoes.radio("rbIdentico", "I&dêntico");
    // Upper case is also what Pesquisa falls back to when neither of the other two options is
    // checked, so the initial mark and the fallback agree.
    rbMaiusculas->setChecked(true);
    opcoes.layout()->addItem(new QSpacerItem(24, 0));
    cbAbertos = opcoes.check("cbAbertos", "Abertos");
    cbLiquidados = opcoes.check("cbLiquidados", "Liquidados");
    cbVencidos = opcoes.check("cbVencidos", "Vencidos");
    cbVencidos->setStyleSheet(QStringLiteral("color: red"));
    cbAbertos->setChecked(true);
    opcoes.stretch();
    pesquisa.stretchColumn(4);
    filtro.stretchColumn(5);
    // The items go in the order of the table because the combo's index, not its text, is later
    // passed to OperadoresCampoTitulo and stored in the search's campo.
    for (const CampoPesquisaTitulo& c : CamposPesquisaTitulos()) cbCampo->addItem(c.item);

    // The grid: the title, the boleto's band with its mark, the amounts and dates.
    grd_TituloReceber = Grid;
    grd_TituloReceber->setObjectName(QStringLiteral("grd_TituloReceber"));
    // The grid as a whole has to accept edits for the "Gerar" mark to work; the other columns are
    // kept from editing one by one, through somente.
    grd_TituloReceber->setReadOnly(false);
    auto somente = [](const char* campo, const char* titulo, int largura) {
        return platform::GridColumn{.fieldName = QString::fromLatin1(campo), .title = QString::fromUtf8(titulo),
                                    .width = largura, .readOnly = true};
    };
    platform::GridColumn gerado = somente("GERADO", "Gerado", 60);
    // Decides row by row whether the cell offers its button, from the row's own state and its
    // count of recorded failures.
    gerado.button = [](const platform::GridRow& r) {
        return MostraInconsistencias(r.value(QStringLiteral("GERADO")), r.value(QStringLiteral("QTDE_INCONSISTENCIAS")));
    };
    // The key comes from the query's current record at the moment of the press, not from the row
    // passed to the test above. The window lives on the stack and is gone once exec returns.
    gerado.onButton = [this] {
        TF_Titulo_Receber_Inconsistencias inconsistencias(this, Q_Titulo_Receber->field(QStringLiteral("CHAVE")).value());
        platform::Dialogs::exec(inconsistencias);
    };
    gerado.buttonHint = QStringLiteral("Visualizar as inconsistências");
    grd_TituloReceber->setColumns({
        somente("CODIGO_EMPRESA", "Empresa", 50),
        somente("CHAVE", "Chave", 60),
        somente("CODIGO_ESPECIE", "Esp.", 40),
        somente("NUMERO_TITULO", "Número", 90),
        somente("CODIGO_CLIENTE", "Cliente", 55),
        somente("DESCRICAO_TITULO", "Favorecido", 220),
        somente("CIDADE_CLIENTE", "Cidade", 120),
        somente("DATA_VENCIMENTO", "Vencimento", 82),
        somente("CIFRA", "Moeda", 45),
        somente("VALOR", "Valor", 90),
        {.fieldName = QStringLiteral("check"), .title = QStringLiteral("Gerar"), .width = 45, .check = true,
         .postAtOnce = true, .onCheck = [this] { vSelecao = true; }},
        gerado,
        somente("DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 130),
        somente("VALOR_CANCELADO", "Valor Cancelado", 90),
        somente("VALOR_RECEBIDO_GRID", "Valor Recebido", 90),
        somente("VALOR_ATUALIZADO", "Valor Atualizado", 95),
        somente("DATA_EMISSAO", "Emissão", 82),
        somente("CODIGO_TIPO_BAIXA", "Tipo Baixa", 60),
        somente("CODIGO_EMPENHO", "Empenho", 80),
        somente("DATA_BAIXA", "Liquidacao", 82),
        somente("SEQUENCIAL_BORDERO", "Borderô", 60),
    });
    // The bands are counted in columns, left to right: 10 without a title up to "Valor", 3 under
    // "Boleto" (mark, "Gerado", "Espécie Cobrança") and 8 without a title, 21 in all. Adding,
    // removing or moving a column above means adjusting these counts.
    grd_TituloReceber->setBands({{{}, 10}, {QStringLiteral("Boleto"), 3}, {{}, 8}});
    // Runs for each cell drawn, taking today's date anew. The text colour is always replaced, but
    // the background only when the rule gives a valid one; otherwise the alternating row colours
    // stay visible.
    grd_TituloReceber->setCellStyle([](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        const CoresTitulo cor = CorTitulo(linha.value(QStringLiteral("DATA_BAIXA")),
                                          linha.value(QStringLiteral("DATA_VENCIMENTO")), QDate::currentDate(), linha.current());
        estilo.foreground = cor.texto;
        if (cor.fundo.isValid()) estilo.background = cor.fundo;
    });
    grd_TituloReceber->setAlternatingRowColors(true);
    // The current row: white on navy.
    QPalette cores = grd_TituloReceber->palette();
    cores.setColor(QPalette::Highlight, QColor(0, 0, 128));
    cores.setColor(QPalette::HighlightedText, Qt::white);
    grd_TituloReceber->setPalette(cores);

    platform::Area selecao = corpo.nested(Arrange::Row);
    B_SelecionarTodos = selecao.button("B_SelecionarTodos", "Selecionar Todos");
    B_DesmarcarTodos = selecao.button("B_DesmarcarTodos", "Desmarcar Todos");
    B_InverterSelecao = selecao.button("B_InverterSelecao", "Inverter Seleção");
    selecao.stretch();

    ui.on(B_Pesquisa, [this] { Pesquisa(); });
    // The activated signal comes from a choice made by the user, not from setCurrentIndex, so
    // resetting the chooser in code does not reopen the query through this handler.
    ui.on(DBLKEmpresa, &QComboBox::activated, [this] { EmpresaEscolhida(); });
    ui.on(cbCampo, &QComboBox::currentIndexChanged, [this] { CampoEscolhido(); });
    // The clicked signal is not emitted by setChecked. The box that SituacaoClicada marks again
    // and the resets in ReiniciaPesquisa therefore do not come back through these handlers.
    ui.on(cbAbertos, &QCheckBox::clicked, [this] { SituacaoClicada(cbAbertos); });
    ui.on(cbLiquidados, &QCheckBox::clicked, [this] { SituacaoClicada(cbLiquidados); });
    ui.on(cbVencidos, &QCheckBox::clicked, [this] { SituacaoClicada(cbVencidos); });
    ui.on(B_Boleto, [this] { ExecutaBoletosDaLista(*this); });
    ui.on(B_SelecionarTodos, [this] { MarcaTodos(0, 1); });
    ui.on(B_DesmarcarTodos, [this] { MarcaTodos(1, 0); });
    ui.on(B_InverterSelecao, [this] {
        // Set before the marks are written, as in MarcaTodos, because the first post clears it.
        vSelecao = true;
        frame::InverteSelecao(*Q_Titulo_Receber, QStringLiteral("check"), frame::PercursoMarcas::TodasAsLinhas);
    });
    ui.on(B_Exportar, [this] {
        Exporta(platform::Dialogs::saveFileName(this, QStringLiteral("Exportar"), {}, QStringLiteral("*.*")));
    });
    ui.on(grd_TituloReceber, &QAbstractItemView::doubleClicked, [this] {
        // Going through the button keeps a double click under the same condition as the button:
        // when it is disabled, nothing opens.
        if (B_Altera->isEnabled()) B_Altera->click();
    });
    // The fields were added before the currentIndexChanged handler was connected, so the operators
    // of the first field have to be filled here by hand.
    CampoEscolhido();

    // Creation: the company chooser on "<Todas>", the instalments' selection emptied.
    Q_Empresa->open();
    DBLKEmpresa->setListSource(DSEmpresa);
    DBLKEmpresa->setCurrentIndex(DBLKEmpresa->findData(QVariant(0)));
    // findData gives -1 when no item's data matches 0; the entry is then looked up by its text.
    if (DBLKEmpresa->currentIndex() < 0) DBLKEmpresa->setCurrentIndex(DBLKEmpresa->findText(QStringLiteral("<Todas>")));
    // RelacionaParcelas takes whatever is under key 33 when the window is destroyed, so rows left
    // from earlier use must be gone before the first instalment is generated.
    frame::LimpaClausulaIn(banco->connection(), 33);
    // Made before the three handlers below are attached: two of them call it without testing the
    // pointer. This window is its parent and destroys it with its other children.
    Detalhe = new TF_Titulo_Receber_Novo_Detalhe(this);
    Q_Titulo_Receber->beforePost = [this](platform::Dataset&) { Detalhe->Q_Titulo_ReceberBeforePost(); };
    Q_Titulo_Receber->afterInsert = [this](platform::Dataset&) { Q_Titulo_ReceberAfterInsert(); };
    Q_Titulo_Receber->afterEdit = [this](platform::Dataset&) { Detalhe->Q_Titulo_ReceberAfterEdit(); };
    resize(1200, 700);
}

// The relating comes first, while the query can still give its connection. With vSeqNotaSaida at 0
// the list served no note and nothing is written. The call runs inside Guarded because an
// exception leaving a destructor ends the program. The handlers are then dropped, since those set
// here capture this object and a later event would reach it after its end.
TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo()
{
    // Destruction: the instalments generated here are related to the note the list served.
    if (vSeqNotaSaida > 0) platform::Guarded([this] { RelacionaParcelas(); });
    // The query outlives this object and its opening step (both go with the window's children).
    Q_Titulo_Receber->beforeOpen = nullptr;
    Q_Titulo_Receber->afterOpen = nullptr;
    Q_Titulo_Receber->afterPost = nullptr;
    Q_Titulo_Receber->beforePost = nullptr;
    Q_Titulo_Receber->afterInsert = nullptr;
    Q_Titulo_Receber->afterEdit = nullptr;
}

// Fills a new title's defaults while the inserted record is still being edited; nothing is posted
// here. The company is settled early because the local company's exit step and the index looked up
// further down depend on it.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterInsert()
{
    platform::Connection& banco = Q_Titulo_Receber->database()->connection();
    // A field missing from the query's result is passed over, so the list's statement may lack
    // some of these names without stopping the insertion.
    const auto define = [this](const char* campo, const QVariant& v) {
        if (platform::Field* f = Q_Titulo_Receber->findField(QString::fromLatin1(campo))) f->setValue(v);
    };
    // The key is drawn now rather than at the post, so it is known while the title is being filled
    // in. A sequence does not give numbers back, so a cancelled insertion leaves a gap.
    define("CHAVE", banco.scalar(QStringLiteral("SELECT /*PRG# 4049*/ nextval('tulva_fin.sq_titulo_receber')")));
    // The chooser's company, or the session's when it shows "<Todas>".
    const QVariant escolhida = DBLKEmpresa->keyValue();
    // A chooser with no key converts to 0 too and takes the same way as "<Todas>". With company 7
    // chosen the title gets 7; with 0 or null it gets the session's company.
    const QVariant empresa = escolhida.toDouble() != 0 ? escolhida : frame::EmpresaAtual(banco);
    define("CODIGO_EMPRESA", empresa);
    define("CODIGO_EMPRESA_LOCAL", empresa);
    // Setting the field from code does not leave the edit control, so its exit step is run
    // explicitly, after both company fields have their value. It is skipped while an
    // F_Nota_Faturada window is alive.
    if (F_Nota_Faturada.isNull() && Detalhe) Detalhe->DBE_EmpresaLocal->runExit();
    define("ORIGEM", QStringLiteral("D"));
    define("MANUAL", 1);
    define("SITUACAO_APROVACAO", QStringLiteral("P"));
    define("DESCRICAO_SITUACAO_APROVACAO", QStringLiteral("Pendente"));
    define("CODIGO_INDICE", banco.scalar(QStringLiteral("SELECT codigo_indice FROM tulva_fis.empresa WHERE codigo_empresa = :e"),
                                         {{QStringLiteral("e"), empresa}}));
    define("DATA_EMISSAO", QDate::currentDate());
    // Descending order with one row proposes the kind with the highest code. When the table is
    // empty both fields stay as they were.
    const platform::Result especie = banco.exec(QStringLiteral(R"(
        SELECT e.codigo_especie, e.descricao FROM tulva_fin.especie_titulo e
         ORDER BY e.codigo_especie DESC LIMIT 1)"));
    if (especie.rowCount()) {
        define("CODIGO_ESPECIE", especie.value(0, 0).toString());
        define("DESCRICAO_ESPECIE", especie.value(0, 1));
    }
    define("VALOR_FECHAMENTO_CAMBIO", 0);
    define("CIFRA_MOEDA_NACIONAL", banco.scalar(QStringLiteral(R"(
        SELECT i.cifra FROM tulva_fin.indice i JOIN tulva.config_tulva c ON c.moeda_nacional = i.codigo_indice LIMIT 1)")));
    define("NUMERO_TITULO_BANCO", QStringLiteral("."));
}

// Updates and inserts in one statement, so a title gets either one or the other. If key 33 holds
// 10, 10 and 11 and only 10 already has a row for the note, that row takes the order and a single
// new row is made for 11; DISTINCT removes the repeated 10. An order of 0 is sent as null, which
// also clears the order of the rows that exist.
void TF_Titulo_Receber_Novo::RelacionaParcelas()
{
    platform::Connection& banco = Q_Titulo_Receber->database()->connection();
    platform::Transaction unidade(banco);
    banco.exec(QString::fromUtf8(kSqlRelacionaParcelas),
               {{QStringLiteral("nota"), vSeqNotaSaida},
                {QStringLiteral("pedido"), vSeqPedido == 0 ? QVariant() : QVariant(vSeqPedido)}});
    unidade.commit();
}

// The search runs first, with the filter as it stands, and only then does the base's own step
// follow. The configuration values are read again at each showing, so a change to them is seen the
// next time the window is shown.
void TF_Titulo_Receber_Novo::FormShow()
{
    vSelecao = false;
    Pesquisa();
    TF_EntryGrid2::FormShow();
    cbCampo->setCurrentIndex(0);
    // setCurrentIndex(0) emits nothing when the first field was already current, so the operators
    // are refilled here in either case.
    CampoEscolhido();
    // Each showing starts in change mode; a caller that wants titles opened for viewing only has
    // to set the flag after this point.
    consulta = false;
    platform::Connection& banco = Q_Titulo_Receber->database()->connection();
    CALCULO_FATURAMENTO = frame::LeConfig(banco, QStringLiteral("CALCULO_FATURAMENTO")).toString();
    plano_contas_unificado = frame::LeConfig(banco, QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    // The list is changed outside the grid and handed back with setColumns, which is what makes
    // the new heading appear.
    QList<platform::GridColumn> colunas = grd_TituloReceber->columns();
    const int empenho = grd_TituloReceber->columnOfField(QStringLiteral("CODIGO_EMPENHO"));
    if (empenho >= 0) {
        // Only the value 1 gives "Conta Contábil"; 0, 2 or a null setting, which toInt turns into
        // 0, gives "Empenho".
        colunas[empenho].title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
        grd_TituloReceber->setColumns(colunas);
    }
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TF_Titulo_Receber_Novo::B_NovoClick()
{
    // Detalhe is one window reused for every title, so the button's state must be set before each
    // use: enabled here for a new title, disabled in B_AlteraClick for an existing one.
    Detalhe->B_GerarParcelas->setEnabled(true);
    Detalhe->NovoRegistro(*Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_AlteraClick()
{
    // A closed or empty list has no current record to hand over, so the click does nothing.
    if (!Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty()) return;
    Detalhe->B_GerarParcelas->setEnabled(false);
    // The flag consulta chooses between viewing and changing the same current record.
    if (consulta) Detalhe->Consulta(*Q_Titulo_Receber);
    else Detalhe->AlteraRegistro(*Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick()
{
    // Same condition as for changing: without a current record there is nothing to delete.
    if (!Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty()) return;
    Detalhe->ExcluiRegistro(*Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::keyPressEvent(QKeyEvent* event)
{
    // Only the bare key searches; F9 with Shift, Ctrl or Alt goes on to the base class like the
    // other keys. The search runs inside Guarded because exceptions must not travel through Qt's
    // event handling.
    if (event->key() == Qt::Key_F9 && event->modifiers() == Qt::NoModifier) {
        platform::Guarded([this] { Pesquisa(); });
        return event->accept();
    }
    TF_EntryGrid2::keyPressEvent(event);
}

// Sets the display formats again on every opening and skips names that the result does not
// contain, so the two name lists may be wider than the statement.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen()
{
    for (const char* nome : kValores)
        if (platform::Field* f = Q_Titulo_Receber->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.00");
    for (const char* nome : kQuatroDecimais)
        if (platform::Field* f = Q_Titulo_Receber->findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.0000");
    // This handler is attached well before the constructor makes Detalhe, hence the test. Once it
    // exists, its lists follow each opening of the titles.
    if (Detalhe) Detalhe->AbreListasDoTitulo();
}

// Rebuilds the operators for the chosen field. The previous choice is lost on purpose of the
// clear, and the first operator becomes current, so code that wants another one must select it
// after this call.
void TF_Titulo_Receber_Novo::CampoEscolhido()
{
    cbOperador->clear();
    cbOperador->addItems(OperadoresCampoTitulo(cbCampo->currentIndex()));
    cbOperador->setCurrentIndex(0);
}

// Reads the whole panel at the moment of the search; ticking a box or typing a text changes
// nothing in the list before this runs. A chooser without a key counts as 0. The wait cursor lasts
// until the method returns, by an exception too.
void TF_Titulo_Receber_Novo::Pesquisa()
{
    platform::WaitCursor ampulheta;
    // The rows are about to be replaced, so a flag left by an earlier mark must not carry over to
    // the next save.
    vSelecao = false;
    PesquisaTitulos p;
    p.campo = cbCampo->currentIndex();
    p.operador = cbOperador->currentText();
    p.texto = edConteudo->text();
    p.caixa = rbMinusculas->isChecked() ? CaixaPesquisa::Minusculas
              : rbIdentico->isChecked() ? CaixaPesquisa::Identico
                                        : CaixaPesquisa::Maiusculas;
    consulta_->Pesquisa(DBLKEmpresa->keyValue().toDouble(), cbAbertos->isChecked(), cbLiquidados->isChecked(),
                        cbVencidos->isChecked(), p);
}

// Puts the panel back to its starting filter and searches once at the end. The field has to come
// before the operator, because CampoEscolhido empties and refills the operator list. The upper,
// lower or identical case option is left as the user set it.
void TF_Titulo_Receber_Novo::ReiniciaPesquisa()
{
    Q_Titulo_Receber->close();
    DBLKEmpresa->setCurrentIndex(DBLKEmpresa->findData(QVariant(0)));
    cbAbertos->setChecked(true);
    cbLiquidados->setChecked(false);
    cbVencidos->setChecked(false);
    // findText gives -1 when the text is not there, which would leave the combo without a choice;
    // max turns -1 into 0, the first item.
    cbCampo->setCurrentIndex(std::max(0, cbCampo->findText(QStringLiteral("Numero Titulo"))));
    CampoEscolhido();
    cbOperador->setCurrentIndex(std::max(0, cbOperador->findText(QStringLiteral("Contendo"))));
    edConteudo->clear();
    Pesquisa();
}

void TF_Titulo_Receber_Novo::EmpresaEscolhida()
{
    // Only the company changes: the statement keeps the operator of the last search.
    platform::WaitCursor ampulheta;
    // The new company is bound between closing and opening so that the reopened query uses it; a
    // chooser without a key binds 0.
    Q_Titulo_Receber->close();
    Q_Titulo_Receber->bind(QStringLiteral("EMPRESA"), DBLKEmpresa->keyValue().toDouble());
    Q_Titulo_Receber->open();
}

// Runs after the box has already changed, so the three states passed on include the click. The
// rule may answer with a box to mark again or with none; an answer other than Liquidados marks
// cbAbertos, and cbVencidos is never marked from here. No search is started.
void TF_Titulo_Receber_Novo::SituacaoClicada(QCheckBox* clicada)
{
    const CaixaSituacao qual = clicada == cbAbertos ? CaixaSituacao::Abertos
                               : clicada == cbLiquidados ? CaixaSituacao::Liquidados
                                                         : CaixaSituacao::Vencidos;
    const auto outra = CaixaAMarcarDeNovo(cbAbertos->isChecked(), cbLiquidados->isChecked(), cbVencidos->isChecked(), qual);
    if (outra) (*outra == CaixaSituacao::Liquidados ? cbLiquidados : cbAbertos)->setChecked(true);
}

void TF_Titulo_Receber_Novo::MarcaTodos(int de, int para)
{
    // Every row is posted, those already marked too: the save rules run on each, and only the
    // first save skips its checks (the flag is cleared after every save).
    vSelecao = true;
    frame::MarcaSelecao(*Q_Titulo_Receber, QStringLiteral("check"), de, para, frame::PercursoMarcas::TodasAsLinhas);
}

void TF_Titulo_Receber_Novo::B_PrintClick()
{
    FiltroListagemTitulos filtro;
    filtro.abertos = cbAbertos->isChecked();
    filtro.liquidados = cbLiquidados->isChecked();
    filtro.vencidos = cbVencidos->isChecked();
    filtro.usuario = frame::UsuarioBanco(Q_Titulo_Receber->database()->connection()).trimmed();
    filtro.empresa = DBLKEmpresa->currentText();
    // A bookmark of 0 stands for no position, as when the query is closed; both restoring steps
    // below then leave the cursor alone.
    const platform::Bookmark atual = Q_Titulo_Receber->active() ? Q_Titulo_Receber->bookmark() : 0;
    // The report works on the same query as the grid, so the controls are detached to keep them
    // from following it row by row. Each disableControls needs its enableControls, or the grid
    // would stop following the query.
    Q_Titulo_Receber->disableControls();
    try {
        RelatorioTitulosReceber relatorio(*Q_Titulo_Receber, filtro);
        relatorio.preview();
    } catch (...) {
        // Repeats the normal ending before the exception goes on: position first, controls
        // afterwards, so the grid comes back directly on the row the user had left.
        if (atual && Q_Titulo_Receber->bookmarkValid(atual)) Q_Titulo_Receber->gotoBookmark(atual);
        Q_Titulo_Receber->enableControls();
        throw;
    }
    if (atual && Q_Titulo_Receber->bookmarkValid(atual)) Q_Titulo_Receber->gotoBookmark(atual);
    Q_Titulo_Receber->enableControls();
}

void TF_Titulo_Receber_Novo::Exporta(const QString& nome)
{
    if (nome.isEmpty()) return; // the dialog was cancelled
    // A name made only of blanks is not a cancelled dialog, so it gets a message, while an empty
    // one ends silently above.
    if (nome.trimmed().isEmpty()) {
        platform::Messages::erro(QStringLiteral("ATENÇÃO: Escolha um arquivo de saída válido !"));
        return;
    }
    if (!Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty()) {
        platform::Messages::informacao(QStringLiteral("Não há dados para serem gerados !"));
        return;
    }
    {
        // The inner block ends the wait cursor before the closing message appears. If writing
        // throws, that message is not reached.
        platform::WaitCursor ampulheta;
        GravaTitulosCsv(*Q_Titulo_Receber, NomeArquivoCsv(nome));
    }
    platform::Messages::informacao(QStringLiteral("Arquivo gerado !"));
}

// Writes straight to the table, not through the list's query, so a loaded row's failure count does
// not change until the list is read again. Each call adds a row, even for a repeated message; the
// ascending sequence number is what the details window sorts by. No transaction is opened here.
void TF_Titulo_Receber_Novo::InsereInconsistencia(double chave, const QString& mensagem)
{
    Q_Titulo_Receber->database()->connection().exec(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receb_inconsistencia
               (id_titulo_receb_inconsistencia, sequencial_titulo_receber, mensagem)
        VALUES (nextval('tulva_fin.sq_titulo_receb_inconsistencia'), :chave, :mensagem))"),
                                                    {{QStringLiteral("chave"), chave}, {QStringLiteral("mensagem"), mensagem}});
}

// The result goes back to the caller unchanged. Only a printing request without data shows the
// message; when a file was asked for, the caller has to notice SemDados by itself.
RelatorioGerado TF_Titulo_Receber_Novo::GeraRelatorio(double Chave, const QDate& Data, bool GeraArquivo)
{
    const RelatorioGerado r = GeraRelatorioTitulo(Q_Titulo_Receber->database()->connection(), Chave, Data, GeraArquivo);
    if (r == RelatorioGerado::SemDados && !GeraArquivo)
        platform::Messages::informacao(QStringLiteral("Não Existe dados para ser impresso."));
    return r;
}

} // namespace tulva::receivables
