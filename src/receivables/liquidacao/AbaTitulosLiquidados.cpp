// "Títulos Liquidados": the settled titles of the settlement console and their cancellations.
#include "receivables/liquidacao/AbaTitulosLiquidados.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/TDataModule_Library.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "frame/TF_Single_Form.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco_Detalhe.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Conversao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

namespace tulva::receivables::liquidacao {

namespace {

// Shows the settlements of a period in one grid and the titles behind the selected settlement in
// another, and lets the user cancel, modify or print them. Opening Q_Baixa binds the filter, fills
// the totals and loads the detail of the current row; scrolling reloads that detail. The key
// columns of the current row decide its TipoLiquidacao, and that kind selects the detail query,
// the enabled buttons and the key passed to the cancelling and editing routines. The console
// supplies companies, permissions and the staging query used for editing, so the tab depends on it
// throughout.
platform::Connection& banco() { return frame::DataModule_Library->Data_Base.connection(); }

// The settlements of the period, one row per settlement document, of the titles of the chosen
// company (0 all) and of the local company, of the types the user may receive with.
const QString kSqlBaixa = QStringLiteral(R"(
WITH tipos AS (
  SELECT b.codigo_tipo_baixa, b.descricao, b.tipo FROM tulva_fin.tipo_baixa b
   WHERE b.receber = 1 AND tulva_fin_pkg_tipo_baixa.permissao_usuario(b.codigo_tipo_baixa) = 1),
titulos AS (
  SELECT t.sequencial_titulo_receber, t.numero_titulo, t.valor_recebido FROM tulva_fin.titulo_receber t
   WHERE (CAST(:EMPRESA AS numeric) = 0 OR t.codigo_empresa = CAST(:EMPRESA AS numeric))
     AND t.codigo_empresa_local = CAST(:LOCAL AS numeric)),
periodo AS (
  SELECT CAST(:DATA_INICIAL AS date) AS inicio, CAST(:DATA_FINAL AS date) + 1 AS fim),
linhas AS (
  SELECT CAST(f.data AS date) AS data, CAST('T I T' AS varchar) AS especie, CAST(t.numero_titulo AS varchar) AS documento,
         f.valor_liquido AS valor, f.sequencial_recebimento_fatura, f.sequencial_titulo_receber AS titulo,
         CAST(0 AS numeric) AS movimento_bancario, CAST(0 AS numeric) AS cheque_pre,
         CAST(tp.descricao AS varchar) AS descricao_historico, f.codigo_tipo_baixa
    FROM tulva_fin.recebimento_fatura f
    JOIN titulos t ON t.sequencial_titulo_receber = f.sequencial_titulo_receber
    JOIN tipos tp ON tp.codigo_tipo_baixa = f.codigo_tipo_baixa AND tp.tipo <> 'V'
    CROSS JOIN periodo p
   WHERE f.data >= p.inicio AND f.data < p.fim
  UNION
  SELECT CAST(m.data AS date), m.codigo_especie_movimento, m.documento, m.valor, 0, 0, m.sequencial_movimento_bancario, 0,
         h.descricao, r.codigo_tipo_baixa
    FROM tulva_fin.recebimento_titulo r
    JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario
    JOIN titulos t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber AND t.valor_recebido IS NOT NULL
    JOIN tipos tp ON tp.codigo_tipo_baixa = r.codigo_tipo_baixa
    LEFT JOIN tulva_fin.historico_bancario h ON h.codigo_historico = m.codigo_historico
    CROSS JOIN periodo p
   WHERE r.data >= p.inicio AND r.data < p.fim
  UNION
  SELECT CAST(c.data AS date), 'P R E', c.numero_cheque, c.valor, 0, 0, 0, c.sequencial_cheque_pre, tp.descricao,
         rc.codigo_tipo_baixa
    FROM tulva_fin.recebimento_titulo_cheque rc
    JOIN tulva_fin.link_recebimento_cheque l ON l.id_recebimento_titulo_cheque = rc.id_recebimento_titulo_cheque
    JOIN tulva_fin.cheque_pre c ON c.sequencial_cheque_pre = l.sequencial_cheque_pre
    JOIN titulos t ON t.sequencial_titulo_receber = rc.sequencial_titulo_receber AND t.valor_recebido IS NOT NULL
    JOIN tipos tp ON tp.codigo_tipo_baixa = rc.codigo_tipo_baixa
    CROSS JOIN periodo p
   WHERE rc.data >= p.inicio AND rc.data < p.fim
  UNION
  SELECT CAST(cv.data AS date), 'CONV.', CAST(cv.sequencial_conversao AS varchar),
         (SELECT sum(d.valor) FROM tulva_fin.item_conversao_receber i2
            JOIN tulva_fin.titulo_receber d ON d.sequencial_titulo_receber = i2.sequencial_titulo_destino
           WHERE i2.sequencial_conversao = cv.sequencial_conversao),
         cv.sequencial_conversao, 0, 0, 0, 'CONVERSÃO DE TÍTULOS', i.tipo_baixa
    FROM tulva_fin.conversao_titulo_receber cv
    JOIN tulva_fin.item_conversao_receber i ON i.sequencial_conversao = cv.sequencial_conversao
    JOIN titulos t ON t.sequencial_titulo_receber = i.sequencial_titulo_origem
    JOIN tipos tp ON tp.codigo_tipo_baixa = i.tipo_baixa AND tp.tipo = 'V'
    CROSS JOIN periodo p
   WHERE cv.data >= p.inicio AND cv.data < p.fim)
SELECT l.*, sum(l.valor) OVER () AS valor_total, count(*) OVER () AS quantidade_total
  FROM linhas l
 WHERE CAST(:TIPO_BAIXA AS numeric) = 0 OR l.codigo_tipo_baixa = CAST(:TIPO_BAIXA AS numeric)
 ORDER BY l.data, l.documento)");

// The titles of one settlement; each query's own rows and key column.
const QString kColunasDetalhe = QStringLiteral(R"(
SELECT s.codigo_especie, t.numero_titulo, t.sequencial_titulo_receber, t.codigo_cliente,
       substr(tulva_fin.descricao_titulo_receber(t.sequencial_titulo_receber), 1, 40) AS descricao, )");
// Goes after a FROM whose source has the alias r and a SEQUENCIAL_TITULO_RECEBER column; the four
// detail queries follow that pattern, the conversion one through a subselect. The LEFT JOIN keeps
// a title that has no kind, with a null CODIGO_ESPECIE.
const QString kDeTitulo = QStringLiteral(R"(
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo s ON s.sequencial_especie_titulo = t.sequencial_especie_titulo)");

// One column list serves all four detail queries, which is why each of them must name its amounts
// VALOR_BRUTO, ACRESCIMOS, DESCONTOS and VALOR_LIQUIDO, even where, as for conversions, two of
// them are constant zeros.
QList<platform::GridColumn> colunasDetalhe()
{
    return {
        {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 60},
        {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 90},
        {QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Cliente"), 60},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Sacado"), 220},
        {QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto"), 80},
        {QStringLiteral("ACRESCIMOS"), QStringLiteral("Acrésc."), 70},
        {QStringLiteral("DESCONTOS"), QStringLiteral("Desc."), 70},
        {QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 80},
    };
}

void formataDetalhe(platform::Dataset& d)
{
    for (const char* nome : {"VALOR_BRUTO", "ACRESCIMOS", "DESCONTOS", "VALOR_LIQUIDO"})
        if (platform::Field* f = d.findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral(",0.00");
}

// Brazilian format with two decimals: 1234.5 becomes "1.234,50". A null value converts to 0 and
// gives "0,00".
QString moeda(const QVariant& v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.toDouble(), 'f', 2); }

} // namespace

// The tab is a QObject child of the console, and its controls and queries are built on the console
// too. Console members read here, such as Sair1, must be set before the tab is constructed: a null
// Sair1 is skipped and not added later.
AbaTitulosLiquidados::AbaTitulosLiquidados(TF_Recebimento_Titulo* console, QWidget* pagina) : QObject(console), console_(console)
{
    using platform::Arrange, platform::grow;
    platform::FormBuilder ui(console, &frame::DataModule_Library->Data_Base);
    platform::Area aba = platform::Area::over(pagina, pagina->layout(), Arrange::Column);
    platform::Area filtro = aba.nested(Arrange::Row);
    AdrockDateTimeEdit1 = filtro.date(QStringLiteral("AdrockDateTimeEdit1"), QStringLiteral("Período"));
    AdrockDateTimeEdit2 = filtro.date(QStringLiteral("AdrockDateTimeEdit2"), {});
    // The minimum date stands for "no date chosen": Qt shows the special text in place of the date
    // when the value equals the minimum. The text is one space because an empty one would switch
    // the feature off. Prepara tests for the same minimum, so the two must change together.
    for (QDateEdit* d : {AdrockDateTimeEdit1, AdrockDateTimeEdit2}) {
        d->setMinimumDate(QDate(1900, 1, 1));
        d->setSpecialValueText(QStringLiteral(" "));
        d->setDate(d->minimumDate());
    }
    DBLookupComboBox2 = filtro.make<platform::DBLookupComboBox>(QStringLiteral("DBLookupComboBox2"), QStringLiteral("Tipo Baixa"));
    SpeedButton1 = filtro.button(QStringLiteral("SpeedButton1"), QStringLiteral("Executa"), {}, QStringLiteral("Executa Consulta"));
    filtro.stretch();
    Q_Tipo_Baixa = ui.query(QStringLiteral("Q_Tipo_Baixa"), QStringLiteral(R"(
SELECT b.codigo_tipo_baixa, b.descricao || ' (' || b.codigo_tipo_baixa || ')' AS descricao
  FROM tulva_fin.tipo_baixa b
 WHERE b.tipo IN ('C', 'B', 'N', 'D', 'F', 'V') AND b.receber = 1
   AND tulva_fin_pkg_tipo_baixa.permissao_usuario(b.codigo_tipo_baixa) = 1
UNION ALL SELECT 0, '<Todos>'
 ORDER BY 1)"));
    // The cast is valid because the control was made as a platform::DBLookupComboBox a few lines
    // above; the key and list settings belong to that class.
    auto* tipo = static_cast<platform::DBLookupComboBox*>(DBLookupComboBox2);
    tipo->keyField = QStringLiteral("CODIGO_TIPO_BAIXA");
    tipo->listField = QStringLiteral("DESCRICAO");
    tipo->setListSource(ui.source(QStringLiteral("DS_Tipo_Baixa"), Q_Tipo_Baixa));

    // The branches of kSqlBaixa are joined with UNION, not UNION ALL, and this matters for the
    // totals. A bank movement of 300.00 that settles three titles with the same type yields three
    // equal rows, which collapse into one, so the total counts 300.00 and not 900.00. Adding a
    // column that differs per title to that branch would break this.
    Q_Baixa = ui.query(QStringLiteral("Q_Baixa"), kSqlBaixa);
    // Binding here, and not in the button's handler, means that any opening of the query takes the
    // filter as it stands at that moment.
    Q_Baixa->beforeOpen = [this](platform::Dataset&) {
        Q_Baixa->bind(QStringLiteral("DATA_INICIAL"), AdrockDateTimeEdit1->date());
        // The last day is bound as it is; the SQL adds one day and compares with "less than", so
        // times during that day are included. For bank movements and cheques the period tests the
        // receipt's date, while the DATA column shows the date of the movement or cheque: a
        // receipt of the 10th paid with a cheque dated the 30th is listed for a period of the 1st
        // to the 15th, showing the 30th.
        Q_Baixa->bind(QStringLiteral("DATA_FINAL"), AdrockDateTimeEdit2->date());
        Q_Baixa->bind(QStringLiteral("EMPRESA"), console_->EscolhaEmpresa());
        Q_Baixa->bind(QStringLiteral("LOCAL"), console_->EmpresaLocal());
        const QVariant t = DBLookupComboBox2->currentData();
        // With nothing selected the combo's data is null, which is sent as 0 and so lists every
        // type the user may receive with.
        Q_Baixa->bind(QStringLiteral("TIPO_BAIXA"), t.isNull() ? QVariant(0) : t);
    };
    Q_Baixa->afterOpen = [this](platform::Dataset& d) {
        for (const char* nome : {"VALOR", "VALOR_TOTAL"})
            if (platform::Field* f = d.findField(QString::fromLatin1(nome))) f->displayFormat = QStringLiteral("##,###,##0.00");
        depoisDeAbrir();
    };
    // Moving to another settlement replaces the detail grid's contents and sets the buttons again
    // for that row's kind.
    Q_Baixa->afterScroll = [this](platform::Dataset&) { mostraDetalhe(); };
    platform::Area movimento = aba.group(QStringLiteral("GroupBox3"), QStringLiteral("Movimento"), Arrange::Column, grow());
    DBGrid1 = movimento.grid(QStringLiteral("DBGrid1"), ui.source(QStringLiteral("DS_Baixa"), Q_Baixa),
                             {
                                 {QStringLiteral("DATA"), QStringLiteral("Data"), 80},
                                 {QStringLiteral("CODIGO_TIPO_BAIXA"), QStringLiteral("Tipo"), 40},
                                 {QStringLiteral("ESPECIE"), QStringLiteral("Esp."), 50},
                                 {QStringLiteral("DOCUMENTO"), QStringLiteral("Documento"), 100},
                                 {QStringLiteral("DESCRICAO_HISTORICO"), QStringLiteral("Histórico"), 220},
                                 {QStringLiteral("VALOR"), QStringLiteral("Valor"), 90},
                             },
                             grow());
    DBGrid1->setReadOnly(true);
    DBGrid1->onTitleClick = [](platform::DBGrid& grade, int coluna) { frame::OrdenaPorColuna(grade, coluna); };
    platform::Area botoes = movimento.nested(Arrange::Row);
    b_cancelar = botoes.button(QStringLiteral("b_cancelar"), QStringLiteral("C&ancelar"));
    B_Imprime = botoes.button(QStringLiteral("B_Imprime"), QStringLiteral("Im&prime"), {}, QStringLiteral("Imprime os titulos"));
    botoes.stretch();
    QUANTIDADE_TOTAL = botoes.display(QStringLiteral("QUANTIDADE_TOTAL"), QStringLiteral("Quantidade"));
    VALOR_TOTAL = botoes.display(QStringLiteral("VALOR_TOTAL"), QStringLiteral("Valor Total"));
    // Stays disabled until a query has returned rows; depoisDeAbrir then decides by rows and
    // permission.
    b_cancelar->setEnabled(false);

    // Besides the columns shown, each detail query selects the key of its posted row.
    // b_modificaClick reads that key from the detail row, so removing it as unused would break
    // editing.
    Q_Recebimento_Fatura = ui.query(QStringLiteral("Q_Recebimento_Fatura"), kColunasDetalhe + QStringLiteral(R"(
       r.valor_bruto, r.acrescimo1 + r.acrescimo2 AS acrescimos, r.desconto1 + r.desconto2 AS descontos, r.valor_liquido,
       r.sequencial_recebimento_fatura
  FROM tulva_fin.recebimento_fatura r)") + kDeTitulo + QStringLiteral(R"(
 WHERE r.sequencial_recebimento_fatura = :SEQUENCIAL_RECEBIMENTO_FATURA
 ORDER BY 1, 2)"));
    // One movement can settle several titles, so this query may return several rows for a single
    // row of the upper grid.
    Q_Recebimento = ui.query(QStringLiteral("Q_Recebimento"), kColunasDetalhe + QStringLiteral(R"(
       r.valor_bruto, r.acrescimo1 + r.acrescimo2 AS acrescimos, r.desconto1 + r.desconto2 AS descontos, r.valor_liquido,
       r.sequencial_movimento_bancario
  FROM tulva_fin.recebimento_titulo r)") + kDeTitulo + QStringLiteral(R"(
 WHERE r.sequencial_movimento_bancario = :MOVIMENTO_BANCARIO
 ORDER BY 1, 2)"));
    // The cheque reaches its receipts through the link table. IN returns each receipt once even if
    // the link table held the same pair twice, where a join would repeat it.
    Q_Recebimento_Titulo_Cheque = ui.query(QStringLiteral("Q_Recebimento_Titulo_Cheque"), kColunasDetalhe + QStringLiteral(R"(
       r.valor_bruto, r.acrescimo1 + r.acrescimo2 AS acrescimos, r.desconto1 + r.desconto2 AS descontos, r.valor_liquido,
       r.id_recebimento_titulo_cheque
  FROM tulva_fin.recebimento_titulo_cheque r)") + kDeTitulo + QStringLiteral(R"(
 WHERE r.id_recebimento_titulo_cheque IN (SELECT l.id_recebimento_titulo_cheque FROM tulva_fin.link_recebimento_cheque l
                                           WHERE l.sequencial_cheque_pre = :CHEQUE_PRE)
 ORDER BY 1, 2)"));
    // A conversion's origins, each with what was open of it when converted, as the settlement rule
    // counts it: its value less its abatement and the receipts of the conversion's day and before.
    Q_Recebimento_Conversao = ui.query(QStringLiteral("Q_Recebimento_Conversao"), kColunasDetalhe + QStringLiteral(R"(
       r.aberto AS valor_bruto, CAST(0 AS numeric) AS acrescimos, CAST(0 AS numeric) AS descontos, r.aberto AS valor_liquido,
       r.sequencial_conversao AS sequencial_recebimento_fatura
  FROM (SELECT i.sequencial_conversao, i.sequencial_titulo_origem AS sequencial_titulo_receber,
               greatest(coalesce(o.valor, 0) - coalesce(o.abatimento, 0)
                        - coalesce((SELECT sum(v.valor_bruto) FROM tulva_fin.v_recebido_titulo_receber v
                                     WHERE v.sequencial_titulo_receber = i.sequencial_titulo_origem
                                       AND CAST(v.data AS date) <= CAST(c.data AS date)), 0), 0) AS aberto
          FROM tulva_fin.item_conversao_receber i
          JOIN tulva_fin.conversao_titulo_receber c ON c.sequencial_conversao = i.sequencial_conversao
          JOIN tulva_fin.titulo_receber o ON o.sequencial_titulo_receber = i.sequencial_titulo_origem
         WHERE i.sequencial_titulo_origem IS NOT NULL) r)") + kDeTitulo + QStringLiteral(R"(
 WHERE r.sequencial_conversao = :SEQUENCIAL_CONVERSAO
 ORDER BY 1, 2)"));
    // The formatter is a free function that captures nothing, so unlike the hooks of Q_Baixa these
    // need no clearing in the destructor.
    for (platform::Query* q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao})
        q->afterOpen = formataDetalhe;
    // "&Modifica": a posted row's four accounts, by the kind's key.
    const auto atualizacao = [this](const char* nome, TipoLiquidacao tipo) {
        auto* u = new platform::UpdateSql(this);
        u->setObjectName(QString::fromLatin1(nome));
        u->modifySql = SqlContasLiquidacao(tipo);
        return u;
    };
    // Three update objects, one for each kind that can be edited. Conversions have none, and
    // b_modificaClick returns before needing one.
    Upd_Recebimento_Titulo4 = atualizacao("Upd_Recebimento_Titulo4", TipoLiquidacao::Direta);
    Upd_Recebimento_Titulo2 = atualizacao("Upd_Recebimento_Titulo2", TipoLiquidacao::Movimento);
    Upd_Recebimento_Titulo3 = atualizacao("Upd_Recebimento_Titulo3", TipoLiquidacao::Cheque);
    // Only the starting dataset; mostraDetalhe points the source at the query of the current kind.
    DS_Detalhe = ui.source(QStringLiteral("DS_Detalhe"), Q_Recebimento);
    platform::Area detalhes = aba.group(QStringLiteral("GroupBox4"), QStringLiteral("Detalhes do Movimento"), Arrange::Column, grow());
    DBGrid2 = detalhes.grid(QStringLiteral("DBGrid2"), DS_Detalhe, colunasDetalhe(), grow());
    DBGrid2->setReadOnly(true);
    // Whichever detail query the grid shows is ordered.
    DBGrid2->onTitleClick = [](platform::DBGrid& grade, int coluna) { frame::OrdenaPorColuna(grade, coluna); };
    platform::Area botoesDetalhe = detalhes.nested(Arrange::Row);
    SpeedButton2 = botoesDetalhe.button(QStringLiteral("SpeedButton2"), QStringLiteral("Ca&ncelar"));
    b_modifica = botoesDetalhe.button(QStringLiteral("b_modifica"), QStringLiteral("&Modifica"));
    botoesDetalhe.stretch();
    SpeedButton2->setEnabled(false);
    b_modifica->setEnabled(false);

    // The tab's pop-up menu: the console's "&Sair" (Esc) and "Executa Consulta" (F9).
    QMenu* menu = ui.menu(QStringLiteral("PopupMenuLiquidados"));
    if (console->Sair1) menu->addAction(console->Sair1);
    ExecutaConsulta1 = ui.item(menu, QStringLiteral("ExecutaConsulta1"), QStringLiteral("Executa Consulta"), Qt::Key_F9);
    // F9 belongs to the tab (the criteria panel's F9 runs the first tab's list).
    console->removeAction(ExecutaConsulta1);
    // With this context the shortcut fires only while the focus is on the page or a control inside
    // it, which requires the action to be added to the page as done next.
    ExecutaConsulta1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    pagina->addAction(ExecutaConsulta1);
    if (console->Sair1) pagina->addAction(console->Sair1);
    // Under this policy Qt builds the page's context menu from the actions added to the page, in
    // the order they were added: the query first, then Sair1 if there is one.
    pagina->setContextMenuPolicy(Qt::ActionsContextMenu);
    // The shortcut follows the button: while the button is not visible, the action does nothing.
    ui.on(ExecutaConsulta1, [this] {
        if (SpeedButton1->isVisible()) SpeedButton1Click();
    });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    ui.on(b_cancelar, [this] { b_cancelarClick(); });
    ui.on(SpeedButton2, [this] { SpeedButton2Click(); });
    ui.on(b_modifica, [this] { b_modificaClick(); });
    ui.on(B_Imprime, [this] { B_ImprimeClick(); });
    // A double click obeys the state of the button, so it does nothing on a conversion, for which
    // mostraDetalhe disables b_modifica.
    ui.on(DBGrid2, &QAbstractItemView::doubleClicked, [this] {
        if (b_modifica->isEnabled() && b_modifica->isVisible()) b_modificaClick();
    });
}

// The three hooks capture this tab, while the query was built on the console and can outlive it.
// Clearing them stops a later open or scroll from calling into a destroyed object. Q_Baixa must
// still exist at this point.
AbaTitulosLiquidados::~AbaTitulosLiquidados()
{
    Q_Baixa->beforeOpen = nullptr;
    Q_Baixa->afterOpen = nullptr;
    Q_Baixa->afterScroll = nullptr;
}

// Can be called repeatedly: apart from disabling b_detalhes, each step acts only on what has not
// been filled yet, so dates, type and results already on the tab are kept.
void AbaTitulosLiquidados::Prepara()
{
    console_->b_detalhes->setEnabled(false);
    const auto vazia = [](QDateEdit* d) { return d->date() == d->minimumDate(); };
    // The console's period is copied only if both dates are still blank and the console is itself
    // filtering by period. One date typed by the user is enough to leave both alone.
    if (vazia(AdrockDateTimeEdit1) && vazia(AdrockDateTimeEdit2) && console_->ComboBox1->currentIndex() == TF_Recebimento_Titulo::Periodo) {
        AdrockDateTimeEdit1->setDate(console_->DateEdit1->date());
        AdrockDateTimeEdit2->setDate(console_->DateEdit2->date());
    }
    if (!Q_Tipo_Baixa->active()) {
        Q_Tipo_Baixa->open();
        TF_Recebimento_Titulo::EscolheEmpresa(DBLookupComboBox2, 0);
    }
    // Runs the list by itself only the first time, when both dates are known. It comes last
    // because the opening reads the dates and the type prepared above.
    if (!Q_Baixa->active() && !vazia(AdrockDateTimeEdit1) && !vazia(AdrockDateTimeEdit2)) SpeedButton1Click();
}

void AbaTitulosLiquidados::SpeedButton1Click()
{
    Q_Baixa->close();
    Q_Baixa->open();
}

// Returns 0 when the list is closed or empty. The SQL also writes 0 in the key columns that do not
// belong to a row's kind, so 0 means "no such key" in both cases.
double AbaTitulosLiquidados::chave(const char* coluna) const
{
    return Q_Baixa->active() && !Q_Baixa->isEmpty() ? Q_Baixa->field(QString::fromLatin1(coluna)).asFloat() : 0;
}

// Callers declare the kind without a value and may read it only after true is returned.
bool AbaTitulosLiquidados::TipoAtual(TipoLiquidacao& tipo) const
{
    if (!Q_Baixa->active() || Q_Baixa->isEmpty()) return false;
    // The four keys together tell the kinds apart. A direct settlement fills both TITULO and
    // SEQUENCIAL_RECEBIMENTO_FATURA; a conversion fills only the latter, with its own number;
    // movements and cheques each fill their own column. For example, keys 0, 0, 0, 57 in this
    // order come from conversion 57, while 812, 0, 0, 57 come from direct settlement 57 of title
    // 812.
    return TipoDaLinha(chave("TITULO"), chave("MOVIMENTO_BANCARIO"), chave("CHEQUE_PRE"), chave("SEQUENCIAL_RECEBIMENTO_FATURA"), tipo);
}

void AbaTitulosLiquidados::fechaDetalhes()
{
    for (platform::Query* q : {Q_Recebimento_Fatura, Q_Recebimento, Q_Recebimento_Titulo_Cheque, Q_Recebimento_Conversao}) q->close();
}

void AbaTitulosLiquidados::depoisDeAbrir()
{
    const bool linhas = !Q_Baixa->isEmpty();
    b_cancelar->setEnabled(linhas && console_->permite_cancelar == 1);
    // A first setting by rows alone; mostraDetalhe, called at the end, narrows it by kind. The
    // order matters, since setting it afterwards would enable editing on a conversion.
    b_modifica->setEnabled(linhas);
    // Window functions put the totals on every row, after the type filter, so the current row is
    // enough to read them. An empty result has no row to carry them, hence the explicit zeros.
    QUANTIDADE_TOTAL->setText(linhas ? Q_Baixa->field(QStringLiteral("QUANTIDADE_TOTAL")).asString() : QStringLiteral("0"));
    VALOR_TOTAL->setText(moeda(linhas ? Q_Baixa->field(QStringLiteral("VALOR_TOTAL")).value() : QVariant(0)));
    if (!linhas) {
        SpeedButton2->setEnabled(false);
        // Without rows mostraDetalhe would return early, so the titles of the previous result are
        // cleared here.
        fechaDetalhes();
        return;
    }
    mostraDetalhe();
}

void AbaTitulosLiquidados::mostraDetalhe()
{
    TipoLiquidacao tipo;
    if (!TipoAtual(tipo)) return;
    // All four are closed, not just the one shown, because the previous row may have been of
    // another kind. This also lets the chosen query be opened again with its new key.
    fechaDetalhes();
    platform::Query* q = nullptr;
    switch (tipo) {
    case TipoLiquidacao::Direta:
        q = Q_Recebimento_Fatura;
        q->bind(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"), chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    case TipoLiquidacao::Movimento:
        q = Q_Recebimento;
        q->bind(QStringLiteral("MOVIMENTO_BANCARIO"), chave("MOVIMENTO_BANCARIO"));
        break;
    case TipoLiquidacao::Cheque:
        q = Q_Recebimento_Titulo_Cheque;
        q->bind(QStringLiteral("CHEQUE_PRE"), chave("CHEQUE_PRE"));
        break;
    case TipoLiquidacao::Conversao:
        q = Q_Recebimento_Conversao;
        // The conversion's number travels in the SEQUENCIAL_RECEBIMENTO_FATURA column of the list,
        // where the conversion branch of kSqlBaixa places it: conversion 57 is bound here as 57.
        q->bind(QStringLiteral("SEQUENCIAL_CONVERSAO"), chave("SEQUENCIAL_RECEBIMENTO_FATURA"));
        break;
    }
    q->open();
    DS_Detalhe->setDataset(q);
    // The queries also select internal keys such as SEQUENCIAL_TITULO_RECEBER; giving the column
    // list again after the change of dataset keeps the grid to the eight columns meant for the
    // user.
    DBGrid2->setColumns(colunasDetalhe());
    b_modifica->setEnabled(tipo != TipoLiquidacao::Conversao);
    // Removing a single title applies only to bank movements; the other kinds are cancelled whole
    // through b_cancelar. The permission must be exactly 1 for both buttons.
    SpeedButton2->setEnabled(tipo == TipoLiquidacao::Movimento && console_->permite_cancelar == 1);
    B_Imprime->setVisible(tipo == TipoLiquidacao::Conversao);
}

void AbaTitulosLiquidados::b_cancelarClick()
{
    TipoLiquidacao tipo;
    if (!TipoAtual(tipo)) return;
    if (platform::Messages::padrao(QStringLiteral("Deseja Realmente Cancelar a Baixa ?"), QMessageBox::Question,
                                   QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The key must match the kind passed with it, since the same number can exist as a receipt, a
    // conversion, a movement and a cheque. It is read before the list is reloaded and the current
    // row changes.
    const double k = tipo == TipoLiquidacao::Direta || tipo == TipoLiquidacao::Conversao ? chave("SEQUENCIAL_RECEBIMENTO_FATURA")
                     : tipo == TipoLiquidacao::Movimento                                  ? chave("MOVIMENTO_BANCARIO")
                                                                                          : chave("CHEQUE_PRE");
    try {
        CancelaLiquidacao(banco(), tipo, k);
    } catch (const platform::Error& e) {
        // A refused cancellation (a conversion's destination already received, sent or issued):
        // its unit left everything as it was.
        platform::Messages::erro(e.message());
        return;
    }
    // Reached only after a successful cancellation; a refusal or a "No" leaves both the console
    // and this list as they were.
    console_->Reativa_Sql();
    SpeedButton1Click();
}

void AbaTitulosLiquidados::SpeedButton2Click()
{
    TipoLiquidacao tipo;
    if (!TipoAtual(tipo) || tipo != TipoLiquidacao::Movimento || !Q_Recebimento->active() || Q_Recebimento->isEmpty()) return;
    // Kept in a variable because reloading the list loses the current row, and the key is needed
    // afterwards to find it again.
    const double movimento = chave("MOVIMENTO_BANCARIO");
    // Takes the title under the cursor of the detail grid out of the movement. The result chooses
    // what follows: true only reloads the list, false also returns to the movement, which remains
    // with its other titles.
    const bool removido =
        CancelaTituloMovimento(banco(), movimento, Q_Recebimento->field(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat());
    if (removido) {
        SpeedButton1Click();
    } else {
        // The list shows the movement's new value; its detail stays on the movement.
        SpeedButton1Click();
        Q_Baixa->locate(QStringLiteral("MOVIMENTO_BANCARIO"), movimento);
        // Loads the detail for the row on which the search ended, since the reload had left it on
        // whichever row was current after opening.
        mostraDetalhe();
    }
    console_->Reativa_Sql();
}

void AbaTitulosLiquidados::b_modificaClick()
{
    TipoLiquidacao tipo;
    platform::Dataset* detalhe = DS_Detalhe->dataset();
    // The kind comes from the upper grid and the row from the dataset the lower grid is showing;
    // mostraDetalhe keeps the two in step, so the key columns read below exist in that dataset.
    if (!TipoAtual(tipo) || tipo == TipoLiquidacao::Conversao || !detalhe || !detalhe->active() || detalhe->isEmpty()) return;
    const auto valor = [detalhe](const char* coluna) { return detalhe->field(QString::fromLatin1(coluna)).value(); };
    // The console's staging dataset over the posted row under DBGrid2's cursor, written by the
    // kind's update object (the four accounts only).
    platform::Query& registro = *console_->Q_Recebimento_Titulo;
    // The staging query is shared with the console and loses whatever it held. It is closed before
    // its SQL, parameters and update object are replaced.
    registro.close();
    switch (tipo) {
    case TipoLiquidacao::Direta:
        registro.setSql(TF_Recebimento_Titulo::SqlRegistroLiquidacao(
            QStringLiteral("tulva_fin.recebimento_fatura"),
            QStringLiteral("work_recebimento.sequencial_recebimento_fatura = :SEQUENCIAL_RECEBIMENTO_FATURA")));
        registro.bind(QStringLiteral("SEQUENCIAL_RECEBIMENTO_FATURA"), valor("SEQUENCIAL_RECEBIMENTO_FATURA"));
        registro.setUpdateObject(Upd_Recebimento_Titulo4);
        break;
    case TipoLiquidacao::Movimento:
        // The movement alone is not enough here: it can have one row per title, so the title's key
        // is added to reach the single row under the cursor.
        registro.setSql(TF_Recebimento_Titulo::SqlRegistroLiquidacao(
            QStringLiteral("tulva_fin.recebimento_titulo"),
            QStringLiteral("work_recebimento.sequencial_movimento_bancario = :SEQUENCIAL_MOVIMENTO_BANCARIO"
                           "\n   AND work_recebimento.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER")));
        registro.bind(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"), valor("SEQUENCIAL_MOVIMENTO_BANCARIO"));
        registro.bind(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), valor("SEQUENCIAL_TITULO_RECEBER"));
        registro.setUpdateObject(Upd_Recebimento_Titulo2);
        break;
    case TipoLiquidacao::Cheque:
        registro.setSql(TF_Recebimento_Titulo::SqlRegistroLiquidacao(
            QStringLiteral("tulva_fin.recebimento_titulo_cheque"),
            QStringLiteral("work_recebimento.id_recebimento_titulo_cheque = :ID_RECEBIMENTO_TITULO_CHEQUE")));
        registro.bind(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE"), valor("ID_RECEBIMENTO_TITULO_CHEQUE"));
        registro.setUpdateObject(Upd_Recebimento_Titulo3);
        break;
    // Already turned away above; the case keeps the switch complete over the enumeration.
    case TipoLiquidacao::Conversao: return;
    }
    registro.open();
    // The posted row may have been removed since the detail was loaded; then there is nothing to
    // edit.
    if (registro.isEmpty()) return;
    AlteraContasLiquidacao(console_, registro, console_->EmpresaLocal(), console_->devolucao);
}

void AbaTitulosLiquidados::B_ImprimeClick()
{
    TipoLiquidacao tipo;
    if (!TipoAtual(tipo) || tipo != TipoLiquidacao::Conversao) return;
    // A conversion's item rows may have an origin or a destination missing, so those without a
    // destination are left out. The conversion's number comes from SEQUENCIAL_RECEBIMENTO_FATURA,
    // as in mostraDetalhe.
    const platform::Result r = banco().exec(QStringLiteral(R"(
SELECT sequencial_titulo_destino FROM tulva_fin.item_conversao_receber
 WHERE sequencial_conversao = :conversao AND sequencial_titulo_destino IS NOT NULL
 ORDER BY sequencial_titulo_destino)"),
                                            {{QStringLiteral("conversao"), chave("SEQUENCIAL_RECEBIMENTO_FATURA")}});
    QList<double> destinos;
    // The notes are requested in the order of the destination keys, as the query sorted them.
    for (int i = 0; i < r.rowCount(); ++i) destinos << r.value(i, 0).toDouble();
    ImprimeNotasPromissorias(banco(), destinos);
}

} // namespace tulva::receivables::liquidacao
