// The item window's "Patrimônio" tab: the asset's code row and general panel (category, brand,
// model), the series and plates of its units, depreciation, location (cost objects and the general
// location), complement and the asset it is added to; their lookups and exits; the assets of a new
// item made inside the item's post and the asset of an edited item rewritten.
#include "entry_notes/items/ConsultasItem.h"
#include "entry_notes/items/PatrimonioItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// False for a null dataset as well, so callers can test MainTable without a check of their own.
// Most handlers use it before writing a column or storing the item.
bool EmEdicaoBem(const platform::Dataset* q)
{
    return q && q->editing();
}

// A missing column, a Null and a text of blanks all come back as an empty string, so callers test
// isEmpty() and need not tell the three apart. " 12 " comes back as "12".
QString Texto(const QVariantMap& item, const char* coluna)
{
    const QVariant v = item.value(QString::fromLatin1(coluna));
    return platform::isNull(v) ? QString() : v.toString().trimmed();
}

// Keeps the value's own type, unlike Texto: nothing is trimmed or turned into text. A missing
// column gives an empty QVariant, which is bound as Null.
QVariant Valor(const QVariantMap& item, const char* coluna)
{
    const QVariant v = item.value(QString::fromLatin1(coluna));
    return platform::isNull(v) ? QVariant() : v;
}

// A text column bound as text, Null when empty.
QVariant ComoTexto(const QVariantMap& item, const char* coluna)
{
    const QString t = Texto(item, coluna);
    return t.isEmpty() ? QVariant() : QVariant(t);
}

// The order of the columns in these lookups matters: the click handlers name the returned and the
// searched column by position, counted from 1. Swapping two columns here also means changing the
// numbers passed to Pesquisa.
const char* const kSqlPesquisaCategoria =
    R"(SELECT /*PRG# 1757*/ id_categoria_bem AS "Categoria", descricao AS "Descrição" FROM tulva_fis.categoria_bem)";
// Returns the brand's codigo, the value a user types, and not id_marca_bem. DBEdit25Exit turns
// that code into the id.
const char* const kSqlPesquisaMarca = R"(SELECT /*PRG# 1757*/ codigo AS "Código", descricao AS "Marca" FROM tulva_fis.marca_bem)";
// Filtered by the brand's id, not by its typed code. With a Null :marca the comparison holds for
// no row and the list is empty, which is why SpeedButton4Click asks for the brand first.
const char* const kSqlPesquisaModelo = R"(
    SELECT /*PRG# 1757*/ codigo AS "Código", descricao AS "Modelo" FROM tulva_fis.modelo_bem
     WHERE id_marca_bem = CAST(:marca AS numeric))";
// The locations of the item's general cost object (or of none) while that edit is open; otherwise
// those of a cost object the item's locations hold, or of none.
const char* const kSqlPesquisaLocalGeral = R"(
    SELECT /*PRG# 1757*/ l.descricao AS "Local", l.id_local AS "Código" FROM tulva_fis.local l
     WHERE l.codigo_objeto_custo = CAST(:objeto AS numeric) OR l.codigo_objeto_custo IS NULL)";
// EXISTS and not a join: an item with several location rows on one cost object would otherwise
// list the same location once for each of them.
const char* const kSqlPesquisaLocalItem = R"(
    SELECT /*PRG# 1757*/ l.descricao AS "Local", l.id_local AS "Código" FROM tulva_fis.local l
     WHERE l.codigo_objeto_custo IS NULL
        OR EXISTS (SELECT 1 FROM tulva_fis.localizacao_bem lb
                    WHERE lb.sequencial_item_entrada = CAST(:item AS numeric) AND lb.codigo_objeto_custo = l.codigo_objeto_custo))";
// Both columns are shown, but SpeedButton6Click takes the second, so the name and not the employee
// code goes into RESPONSAVEL_BEM.
const char* const kSqlPesquisaResponsavel =
    R"(SELECT /*PRG# 1757*/ codigo_funcionario AS "Código", nome AS "Nome" FROM tulva_rh.funcionario)";
// Assets with a data_baixa are left out of the list.
const char* const kSqlPesquisaAgregado = R"(
    SELECT /*PRG# 1757*/ descricao AS "Descrição", codigo_bem AS "Código" FROM tulva_fis.bem WHERE data_baixa IS NULL)";

// The typed initial code held by an asset of another item (or of none), in any company.
const char* const kSqlCodigoBemTomado = R"(
    SELECT /*PRG #1757*/ count(*) FROM tulva_fis.bem
     WHERE codigo_bem = CAST(:codigo AS varchar) AND COALESCE(sequencial_item_entrada, -1) <> CAST(:item AS numeric))";
// The same in the item's company only: the initial code's own check.
const char* const kSqlCodigoBemNaEmpresa = R"(
    SELECT /*PRG #1757*/ count(*) FROM tulva_fis.bem
     WHERE codigo_bem = CAST(:codigo AS varchar) AND COALESCE(sequencial_item_entrada, -1) <> CAST(:item AS numeric)
       AND codigo_empresa = CAST(:empresa AS numeric))";

// The arguments reach the procedure by position, although they are bound by name, so their order
// here must stay that of the procedure. The casts give each argument a type even when its value is
// Null.
const char* const kSqlIncluirBem = R"(
    CALL /*PRG #1757*/ tulva_mat_pkg_item_entrada.incluir_bem(
      CAST(:nota AS numeric), CAST(:quantidade AS numeric), CAST(:item AS numeric), CAST(:descricao AS text),
      CAST(:complemento AS text), CAST(:categoria AS numeric), CAST(:marca AS numeric), CAST(:modelo AS numeric),
      CAST(:valor_total AS numeric), CAST(:base_depreciacao AS numeric), CAST(:vida_util AS numeric), CAST(:taxa AS numeric),
      CAST(:acumulada AS numeric), CAST(:objeto_custo AS text), CAST(:local AS text), CAST(:responsavel AS text),
      CAST(:id_bem AS numeric), CAST(:observacao_local AS text), CAST(:codigo_inicial AS text), CAST(:base_ciap AS numeric),
      CAST(:credita_pis AS numeric), CAST(:aliquota_pis AS numeric), CAST(:credita_cofins AS numeric),
      CAST(:aliquota_cofins AS numeric), CAST(:agregado AS text), CAST(:parcelas_ciap AS numeric),
      CAST(:original_ciap AS numeric)))";

// There is no COALESCE on these columns: a value that is Null or missing in the item's row
// overwrites what the asset held. Cost object and location come as text, and NULLIF turns '' into
// Null first, because casting an empty string to numeric fails.
const char* const kSqlAtualizaBem = R"(
    UPDATE /*PRG #1757*/ tulva_fis.bem
       SET descricao = CAST(:descricao AS varchar), complemento = CAST(:complemento AS varchar),
           id_categoria = CAST(:categoria AS numeric), id_marca_bem = CAST(:marca AS numeric),
           id_modelo_bem = CAST(:modelo AS numeric), valor_aquisicao = CAST(:valor AS numeric),
           valor_base_depreciacao = CAST(:base_depreciacao AS numeric),
           valor_depreciacao_acumulada = CAST(:acumulada AS numeric), vida_util = CAST(:vida_util AS numeric),
           taxa_depreciacao = CAST(:taxa AS numeric), codigo_objeto_custo = CAST(NULLIF(CAST(:objeto_custo AS text), '') AS numeric),
           id_local = CAST(NULLIF(CAST(:local AS text), '') AS numeric), responsavel = CAST(:responsavel AS varchar),
           observacao_local = CAST(:observacao_local AS varchar), valor_base_ciap = CAST(:base_ciap AS numeric),
           credita_pis = CAST(:credita_pis AS numeric), aliquota_pis = CAST(:aliquota_pis AS numeric),
           credita_cofins = CAST(:credita_cofins AS numeric), aliquota_cofins = CAST(:aliquota_cofins AS numeric),
           numero_parcela_ciap = CAST(:parcelas_ciap AS numeric), valor_original_ciap = CAST(:original_ciap AS numeric)
     WHERE id_bem = CAST(:id_bem AS numeric))";

} // namespace

// Runs inside the caller's unit and opens none of its own, so the lock, the calls and the item's
// post stand or fall together. It returns the initial code in force: the typed one when it is
// free, otherwise the next in the numbering. The caller has to copy a changed code back to the
// row.
QString GeraBensDoItemNaUnidade(platform::Connection& banco, const QVariantMap& item, const QString& codigoDigitado)
{
    const QVariant chave = Valor(item, "SEQUENCIAL_ITEM_ENTRADA");
    // The numbering is one session's at a time until this unit ends: the taken check and the
    // next code are read only once the lock is held.
    banco.execute(QString::fromLatin1(kSqlTravaNumeracaoBem));
    // These two calls come before the taken check and run for a free code as well as for a taken
    // one. Both work on the item's stored key, so SEQUENCIAL_ITEM_ENTRADA must already be filled
    // in the row.
    banco.execute(u"CALL /*PRG #1757*/ tulva_mat_pkg_item_entrada.gera_item_entrada_bem(CAST(:item AS numeric), CAST(:quantidade AS numeric))"_s,
                  {{u"item"_s, chave}, {u"quantidade"_s, Valor(item, "QUANTIDADE_UND")}});
    banco.execute(u"CALL /*PRG #1757*/ tulva_mat_pkg_item_entrada.excluir_bem(CAST(:item AS numeric))"_s, {{u"item"_s, chave}});
    // Assets of this same item do not count as taking the code, while an asset without an item
    // does: its Null becomes -1, which differs from the item's key. With a Null item key the
    // comparison is never true, so the count is 0 and the code passes as free.
    const bool tomado =
        banco.scalar(QString::fromUtf8(kSqlCodigoBemTomado), {{u"codigo"_s, codigoDigitado}, {u"item"_s, chave}}).toInt() > 0;
    if (!tomado) return codigoDigitado; // the stored item makes its assets from its own columns
    // Read under the lock taken above. Without it, two sessions could read the same next code and
    // both create assets with it.
    const QString codigo = banco.scalar(QString::fromLatin1(kSqlProximoCodigoBem)).toString();
    // Reached only when the typed code is taken. All values come from the item's row except
    // codigo_inicial, which is the new code: the row still holds the typed one until GerarBem
    // replaces it.
    banco.execute(QString::fromUtf8(kSqlIncluirBem),
                  {{u"nota"_s, Valor(item, "SEQUENCIAL_NOTA_ENTRADA")},
                   {u"quantidade"_s, Valor(item, "QUANTIDADE_UND")},
                   {u"item"_s, chave},
                   {u"descricao"_s, ComoTexto(item, "DESCRICAO_BEM")},
                   {u"complemento"_s, ComoTexto(item, "COMPLEMENTO_BEM")},
                   {u"categoria"_s, Valor(item, "ID_CATEGORIA_BEM")},
                   {u"marca"_s, Valor(item, "ID_MARCA_BEM")},
                   {u"modelo"_s, Valor(item, "ID_MODELO_BEM")},
                   {u"valor_total"_s, Valor(item, "VALOR_UNITARIO_ITEM")},
                   {u"base_depreciacao"_s, Valor(item, "VALOR_BASE_DEPRECIACAO_BEM")},
                   {u"vida_util"_s, Valor(item, "VIDA_UTIL_BEM")},
                   {u"taxa"_s, Valor(item, "TAXA_DEPRECIACAO_BEM")},
                   {u"acumulada"_s, Valor(item, "VALOR_DEPRECIACAO_ACUMULADA")},
                   {u"objeto_custo"_s, ComoTexto(item, "CODIGO_OBJETO_CUSTO_BEM")},
                   {u"local"_s, ComoTexto(item, "ID_LOCAL_BEM")},
                   {u"responsavel"_s, ComoTexto(item, "RESPONSAVEL_BEM")},
                   {u"id_bem"_s, Valor(item, "ID_BEM")},
                   {u"observacao_local"_s, ComoTexto(item, "OBSERVACAO_LOCAL_BEM")},
                   {u"codigo_inicial"_s, codigo},
                   {u"base_ciap"_s, Valor(item, "VALOR_BASE_CIAP_BEM")},
                   {u"credita_pis"_s, Valor(item, "CREDITA_PIS")},
                   {u"aliquota_pis"_s, Valor(item, "ALIQUOTA_PIS")},
                   {u"credita_cofins"_s, Valor(item, "CREDITA_COFINS")},
                   {u"aliquota_cofins"_s, Valor(item, "ALIQUOTA_COFINS")},
                   {u"agregado"_s, ComoTexto(item, "ID_AGREGADO")},
                   {u"parcelas_ciap"_s, Valor(item, "NUMERO_PARCELA_CIAP_BEM")},
                   {u"original_ciap"_s, Valor(item, "VALOR_ORIGINAL_CIAP_BEM")}});
    return codigo;
}

// Builds the page and then hooks its datasets and edits. PageControl1 must already exist, as must
// the datasets used below, because their handlers are assigned here. The lambdas set on datasets
// and widgets capture this window, so they may run only while it lives.
void TF_Nota_Entrada_Detalhe_Item_Novo::MontaPatrimonio(platform::FormBuilder& ui, platform::Area& corpo)
{
    using platform::Arrange, platform::at, platform::grow;
    // Taken as a pointer and captured by value in the helpers below, so the edits and texts made
    // through them share one data source: the item's row.
    platform::DataSource* fonte = &detalhe_.FonteItemEntrada();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto lupa = [](platform::Area& a, const char* nome, platform::Place p = {}) {
        return a.lookupButton(QString::fromLatin1(nome), p);
    };
    // A text that shows a column without letting it be edited, used for the descriptions that the
    // exits fill beside the codes. The minimum width keeps its place while the column is empty.
    const auto texto = [fonte](platform::Area& a, const char* nome, const char* c, platform::Place p = {}) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, p);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(c));
        t->setMinimumWidth(180);
        return t;
    };

    platform::Area patrimonio = corpo.page(PageControl1, u"TabSheet1"_s, u"Patrimônio"_s, Arrange::Column);
    TabSheet1 = patrimonio.widget();
    // The code row: the initial code ("A", "T") or the existing asset ("R"), and the description.
    platform::Area codigo = patrimonio.panel(u"PnlPatrimonioCodigo"_s, Arrange::GridCaptionsAbove);
    PnlPatrimonioCodigo = codigo.widget();
    // Bound to the same column that GerarBem reads and may replace, so a code changed during the
    // post can show here again.
    DBEdit34 = codigo.edit(u"DBEdit34"_s, campo("CODIGO_BEM_INICIAL"), u"Código Bem Inicial"_s, at(1, 0));
    DBEdit29 = codigo.edit(u"DBEdit29"_s, campo("CODIGO_BEM"), u"Código do Bem"_s, at(1, 1));
    SpeedButton8 = lupa(codigo, "SpeedButton8", at(1, 2));
    DBEdit21 = codigo.edit(u"DBEdit21"_s, campo("DESCRICAO_BEM"), u"Descrição"_s, at(1, 3));
    codigo.stretchColumn(3);
    // The general panel: category, brand, model and the depreciation base.
    platform::Area geral = patrimonio.panel(u"PnlPatrimonioGeral"_s, Arrange::GridCaptionsAbove);
    PnlPatrimonioGeral = geral.widget();
    DBEdit22 = geral.edit(u"DBEdit22"_s, campo("ID_CATEGORIA_BEM"), u"Categoria do Bem"_s, at(1, 0));
    SpeedButton3 = lupa(geral, "SpeedButton3", at(1, 1));
    texto(geral, "DBText7", "DESCRICAO_CATEGORIA_BEM", at(1, 2));
    DBEdit25 = geral.edit(u"DBEdit25"_s, campo("CODIGO_MARCA_BEM"), u"Marca"_s, at(1, 3));
    B_Marca = lupa(geral, "B_Marca", at(1, 4));
    texto(geral, "DBText10", "DESC_MARCA_BEM", at(1, 5));
    DBEdit24 = geral.edit(u"DBEdit24"_s, campo("CODIGO_MODELO_BEM"), u"Modelo"_s, at(3, 0));
    SpeedButton4 = lupa(geral, "SpeedButton4", at(3, 1));
    texto(geral, "DBText9", "DESC_MODELO_BEM", at(3, 2));
    geral.label(u"Label44"_s, u"Valor Base"_s, at(2, 3));
    texto(geral, "DBText19", "VALOR_BASE_DEPRECIACAO_BEM", at(3, 3));

    pcPatrimonio = patrimonio.tabs(u"pcPatrimonio"_s, grow());
    platform::Area seriePlaca = patrimonio.page(pcPatrimonio, u"tsSeriePlaca"_s, u"Série e Placa (Registro)"_s, Arrange::Column);
    tsSeriePlaca = seriePlaca.widget();
    // The order of the columns is relied on: pcPatrimonioChange sets read-only from index 2
    // onwards, the series and the plate. A column inserted before them would shift which ones are
    // locked on a closed note.
    DBGridSeriePlaca = seriePlaca.grid(u"dbgSeriePlaca"_s, DS_SeriePlaca,
                                       {{u"SEQ"_s, u"Seq"_s, 50, {}, true},
                                        {u"CODIGO_BEM"_s, u"Código Bem"_s, 90, {}, true},
                                        {u"NUMERO_SERIE"_s, u"Número de Série"_s, 160},
                                        {u"NUMERO_PLACA_REGISTRO"_s, u"Número Placa (Registro)"_s, 160}},
                                       grow(), platform::GridMode::Editable);

    platform::Area depreciacao = patrimonio.page(pcPatrimonio, u"TabSheet4"_s, u"Depreciação"_s, Arrange::Column);
    TabSheet4 = depreciacao.widget();
    platform::Area pnlDepreciacao = depreciacao.panel(u"PnlPatrimonioDepreciacao"_s, Arrange::GridCaptionsAbove);
    PnlPatrimonioDepreciacao = pnlDepreciacao.widget();
    DBEdit31 = pnlDepreciacao.edit(u"DBEdit31"_s, campo("TAXA_DEPRECIACAO_BEM"), u"Taxa Anual"_s, at(1, 0));
    pnlDepreciacao.label({}, u"%"_s, at(1, 1));
    DBEdit27 = pnlDepreciacao.edit(u"DBEdit27"_s, campo("VIDA_UTIL_BEM"), u"Vida Útil"_s, at(1, 2));
    pnlDepreciacao.label({}, u"ano(s)"_s, at(1, 3));
    Label43 = pnlDepreciacao.label(u"Label43"_s, u"Acumulada"_s, at(0, 4));
    DBEdit32 = pnlDepreciacao.edit(u"DBEdit32"_s, campo("VALOR_DEPRECIACAO_ACUMULADA"), {}, at(1, 4));
    // Hidden together with the edit below it. The same column is already shown as a text in the
    // general panel, by DBText19.
    pnlDepreciacao.label(u"Label45"_s, u"Valor Base Depreciação"_s, at(0, 5))->setVisible(false);
    pnlDepreciacao.edit(u"DBEdit30"_s, campo("VALOR_BASE_DEPRECIACAO_BEM"), {}, at(1, 5))->setVisible(false);
    depreciacao.stretch();

    platform::Area localizacao = patrimonio.page(pcPatrimonio, u"TabSheet5"_s, u"Localização"_s, Arrange::Column);
    TabSheet5 = localizacao.widget();
    PageControl3 = localizacao.tabs(u"PageControl3"_s, grow());
    platform::Area objetoCusto = localizacao.page(PageControl3, u"TabSheet9"_s, u"Objeto Custo"_s, Arrange::Column);
    TabSheet9 = objetoCusto.widget();
    platform::GridColumn quantidadeLocal{u"QUANTIDADE"_s, u"Quantidade"_s, 80};
    quantidadeLocal.footerSum = true; // qtde_objeto, the sum checked against the purchase quantity
    quantidadeLocal.footerFormat = u"0"_s;
    // The cost object's column: typed, or chosen with its button (DistribuicaoJanelaItem.cpp).
    platform::GridColumn objetoLocal{u"CODIGO_OBJETO_CUSTO"_s, u"Objeto Custo"_s, 90};
    objetoLocal.onButton = [this] { LocalizacaoObjetoCustoBotao(); };
    objetoLocal.typedBeside = true;
    // The buttons beside the grid: the page is low, the rows take its height.
    platform::Area linhaLocal = objetoCusto.nested(Arrange::Row, grow());
    DBGridLocalizacao = linhaLocal.grid(u"cxGrid1"_s, DS_Localizacao_Bem,
                                        {objetoLocal, {u"DESCRICAO_OBJETO_CUSTO"_s, u"Descrição"_s, 220, {}, true}, quantidadeLocal},
                                        grow(), platform::GridMode::Editable);
    DBGridLocalizacao->setFooter(true);
    platform::Area botoesLocal = linhaLocal.nested(Arrange::Column);
    b_AdicionaHistorico = botoesLocal.button(u"b_AdicionaHistorico"_s, u"Adiciona"_s);
    b_ExcluiHistorico = botoesLocal.button(u"b_ExcluiHistorico"_s, u"Exclui"_s);
    botoesLocal.stretch();
    PopupLocalizacao = ui.menu(u"PopupLocalizacao"_s);
    // Each menu item is tied to its button, so the shortcut, the menu and the button end in the
    // same click handler. Insert adds a location and Ctrl+Delete removes one.
    MenuItem1 = ui.item(PopupLocalizacao, u"MenuItem1"_s, u"Adiciona"_s, QKeySequence(Qt::Key_Insert), b_AdicionaHistorico);
    MenuItem2 = ui.item(PopupLocalizacao, u"MenuItem2"_s, u"Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), b_ExcluiHistorico);
    DBGridLocalizacao->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the point in its viewport's coordinates. Mapping it from the grid
    // itself would place the menu off by the height of the header.
    ui.on(DBGridLocalizacao, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PopupLocalizacao->popup(DBGridLocalizacao->viewport()->mapToGlobal(p)); });

    platform::Area localGeral = localizacao.page(PageControl3, u"TabSheet8"_s, u"Geral"_s, Arrange::Column);
    TabSheet8 = localGeral.widget();
    platform::Area pnlLocalGeral = localGeral.panel(u"PnlLocalizacaoObjetoGeral"_s, Arrange::GridCaptionsAbove);
    PnlLocalizacaoObjetoGeral = pnlLocalGeral.widget();
    DBEdit23 = pnlLocalGeral.edit(u"DBEdit23"_s, campo("CODIGO_OBJETO_CUSTO_BEM"), u"Objeto Custo"_s, at(1, 0));
    SpeedButton7 = lupa(pnlLocalGeral, "SpeedButton7", at(1, 1));
    texto(pnlLocalGeral, "DBText8", "DESCRICAO_OBJETO_CUSTO_BEM", at(1, 2));
    platform::Area pnlLocal = localGeral.panel(u"PnlLocalizacaoLocal"_s, Arrange::GridCaptionsAbove);
    // No exit is assigned to this edit here, so SpeedButton5Click tests onExit before calling it.
    DBEdit28 = pnlLocal.edit(u"DBEdit28"_s, campo("ID_LOCAL_BEM"), u"Local"_s, at(1, 0));
    SpeedButton5 = lupa(pnlLocal, "SpeedButton5", at(1, 1));
    texto(pnlLocal, "DBText11", "DESC_LOCAL", at(1, 2));
    DBEdit33 = pnlLocal.edit(u"DBEdit33"_s, campo("RESPONSAVEL_BEM"), u"Responsável"_s, at(3, 0, 1, 3));
    SpeedButton6 = lupa(pnlLocal, "SpeedButton6", at(3, 3));
    DBMemo3 = localGeral.memo(u"DBMemo3"_s, campo("OBSERVACAO_LOCAL_BEM"), u"Observações"_s);

    platform::Area ciap = patrimonio.page(pcPatrimonio, u"tsCiap"_s, u"CIAP"_s, Arrange::Column);
    tsCiap = ciap.widget();
    platform::Area pnlCiap = ciap.panel(u"PnlPatrimonioCiap"_s, Arrange::Row);
    PnlPatrimonioCiap = pnlCiap.widget();
    cbGerarCIAP = pnlCiap.checkBox(u"cbGerarCIAP"_s, campo("GERAR_CIAP_BEM"), u"Gerar CIAP"_s);
    // The column stores 1 or 0. GerarBem does not read the column for its decision but asks the
    // check box itself.
    cbGerarCIAP->valueChecked = 1;
    cbGerarCIAP->valueUnchecked = 0;
    // Given both the panel with the check box and the page around it, so that the rest of the CIAP
    // controls can go beside the box or below it.
    MontaCiap(pnlCiap, ciap);
    platform::Area complemento = patrimonio.page(pcPatrimonio, u"TabSheet6"_s, u"Complemento"_s, Arrange::Column);
    TabSheet6 = complemento.widget();
    DBMemo2 = complemento.memo(u"DBMemo2"_s, campo("COMPLEMENTO_BEM"));
    platform::Area agregado = patrimonio.page(pcPatrimonio, u"TabSheet7"_s, u"Agregado"_s, Arrange::GridCaptionsAbove);
    TabSheet7 = agregado.widget();
    DBEdit35 = agregado.edit(u"DBEdit35"_s, campo("CODIGO_AGREGADO"), u"Bem a ser Agregado"_s, at(1, 0));
    SpeedButton9 = lupa(agregado, "SpeedButton9", at(1, 1));
    texto(agregado, "DBText12", "DESC_AGREGADO", at(1, 2));

    // The series and plates: rows are neither added nor removed in the grid; each change is
    // stored at once, in a unit of its own.
    Q_SeriePlaca->beforeInsert = [](platform::Dataset&) { platform::abortSilently(); };
    Q_SeriePlaca->beforeDelete = [](platform::Dataset&) { platform::abortSilently(); };
    // Each posted row is tied to the item on screen, whatever the row held before.
    Q_SeriePlaca->beforePost = [this](platform::Dataset& d) {
        d.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).setValue(valorItem("SEQUENCIAL_ITEM_ENTRADA"));
    };
    // The order matters: the changes are sent, the unit is committed, and only then does
    // commitUpdates settle the dataset. If applyUpdates or the commit throws, commitUpdates is not
    // reached and the dataset does not take the change as stored.
    Q_SeriePlaca->afterPost = [this](platform::Dataset&) {
        platform::Connection& banco = Q_SeriePlaca->database()->connection();
        platform::Transaction unidade(banco);
        Q_SeriePlaca->applyUpdates();
        unidade.commit();
        Q_SeriePlaca->commitUpdates();
    };
    // The locations: a new row's key and item; each change stored at once; the footer's check.
    Q_Localizacao_Bem->afterInsert = [this](platform::Dataset& d) {
        d.field(u"ID_LOCALIZACAO_BEM"_s)
            .setValue(frame::ProximoSequencial(Q_Localizacao_Bem->database()->connection(), u"tulva_fis.sq_localizacao_bem"_s));
        d.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).setValue(valorItem("SEQUENCIAL_ITEM_ENTRADA"));
    };
    // Shared by post and delete, so both store at once and both check the sum again. The inner
    // block ends the unit before ConfereSomaLocalizacao, which may open a message box: the
    // transaction is not left open while the user reads it. The check therefore runs on rows
    // already stored and only warns about them.
    const auto gravaLocalizacao = [this](platform::Dataset&) {
        platform::Connection& banco = Q_Localizacao_Bem->database()->connection();
        {
            platform::Transaction unidade(banco);
            Q_Localizacao_Bem->applyUpdates();
            unidade.commit();
        }
        Q_Localizacao_Bem->commitUpdates();
        ConfereSomaLocalizacao();
    };
    Q_Localizacao_Bem->afterPost = gravaLocalizacao;
    Q_Localizacao_Bem->afterDelete = gravaLocalizacao;

    // Leaving these edits is what resolves a typed code into its id and description. The lookup
    // buttons call the same exits directly, so typing and choosing give the same result.
    DBEdit34->onEnter = [this](QWidget&) { DBEdit34Enter(); };
    DBEdit34->onExit = [this](QWidget&) { DBEdit34Exit(); };
    DBEdit22->onExit = [this](QWidget&) { DBEdit22Exit(); };
    DBEdit25->onExit = [this](QWidget&) { DBEdit25Exit(); };
    DBEdit24->onExit = [this](QWidget&) { DBEdit24Exit(); };
    DBEdit35->onExit = [this](QWidget&) { DBEdit35Exit(); };
    ui.on(SpeedButton3, [this] { SpeedButton3Click(); });
    ui.on(B_Marca, [this] { B_MarcaClick(); });
    ui.on(SpeedButton4, [this] { SpeedButton4Click(); });
    ui.on(SpeedButton5, [this] { SpeedButton5Click(); });
    ui.on(SpeedButton6, [this] { SpeedButton6Click(); });
    ui.on(SpeedButton9, [this] { SpeedButton9Click(); });
    ui.on(b_AdicionaHistorico, [this] { b_AdicionaHistoricoClick(); });
    ui.on(b_ExcluiHistorico, [this] { b_ExcluiHistoricoClick(); });
    ui.on(pcPatrimonio, &QTabWidget::currentChanged, [this] { pcPatrimonioChange(); });
    // F3 in these edits clicks their lookups (the window's key filter).
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit22, DBEdit25, DBEdit24, DBEdit23, DBEdit35}) w->installEventFilter(this);
}

// Takes the row by reference because making the assets of a new item can change its initial code,
// which later steps of the post need. An edited item makes no assets here: its existing asset is
// rewritten from the row.
void TF_Nota_Entrada_Detalhe_Item_Novo::BemPatrimonioNaPostagem(QVariantMap& item, bool inserindo)
{
    if (inserindo)
        GerarBem(item);
    else
        atualizaDadosBemPatrimonio(item);
}

// Decides whether the item gets assets, makes them through GeraBensDoItemNaUnidade and carries the
// resulting code back. Both exits return true: having nothing to make does not stop the post.
bool TF_Nota_Entrada_Detalhe_Item_Novo::GerarBem(QVariantMap& item)
{
    const QString operacao = OperacaoCiap();
    // One filled column among description, category, brand and model is enough. Brand and model
    // are tested by their typed codes and not by their ids, so a code that was typed but not
    // resolved still counts.
    const bool algumDado = !Texto(item, "DESCRICAO_BEM").isEmpty() || !Texto(item, "ID_CATEGORIA_BEM").isEmpty()
                           || !Texto(item, "CODIGO_MARCA_BEM").isEmpty() || !Texto(item, "CODIGO_MODELO_BEM").isEmpty();
    if (!GeraBensDoItem(estado_.controlePatrimonial, operacao, algumDado, cbGerarCIAP->isChecked())) return true;
    // Placed after the early return, so the series are read again only when assets were to be
    // made. It runs on each way out from here, an exception included, and by then the code has
    // been settled.
    const auto reabre = qScopeGuard([this] { ReabreSeriePlaca(); });
    // The initial code as typed (the edit is bound to the column).
    const QString digitado = Texto(item, "CODIGO_BEM_INICIAL");
    const QString codigo = GeraBensDoItemNaUnidade(MainTable->database()->connection(), item, digitado);
    // Kept for the typed and for the replaced code alike, so the window's state agrees with what
    // the assets received.
    estado_.codBem.novo = codigo;
    // Say 100 was typed, another item's asset holds it and the next code is 245: the row being
    // posted and, if it is still in edit, the dataset both change to 245. Updating just one of
    // them would let a later step bring 100 back.
    if (codigo != digitado) {
        // The row itself too: later steps of the post read the row again.
        item.insert(u"CODIGO_BEM_INICIAL"_s, codigo);
        if (EmEdicaoBem(MainTable)) colocaCampo("CODIGO_BEM_INICIAL", codigo);
    }
    return true;
}

// Finds the asset by initial code and company and rewrites it from the item's row. It opens no
// unit of its own, so the change belongs to the one the post is running in.
void TF_Nota_Entrada_Detalhe_Item_Novo::atualizaDadosBemPatrimonio(const QVariantMap& item)
{
    platform::Connection& banco = MainTable->database()->connection();
    // The code is text in the row but is searched as a number: "0100" is looked up as 100, and a
    // Null or non-numeric text becomes 0. A Null company also becomes 0.
    const double idBem = BuscaIdBem(banco, Valor(item, "CODIGO_BEM_INICIAL").toDouble(), Valor(item, "CODIGO_EMPRESA").toDouble());
    banco.execute(QString::fromUtf8(kSqlAtualizaBem),
                  {{u"descricao"_s, ComoTexto(item, "DESCRICAO_BEM")},
                   {u"complemento"_s, ComoTexto(item, "COMPLEMENTO_BEM")},
                   {u"categoria"_s, Valor(item, "ID_CATEGORIA_BEM")},
                   {u"marca"_s, Valor(item, "ID_MARCA_BEM")},
                   {u"modelo"_s, Valor(item, "ID_MODELO_BEM")},
                   {u"valor"_s, Valor(item, "VALOR_UNITARIO_ITEM")},
                   {u"base_depreciacao"_s, Valor(item, "VALOR_BASE_DEPRECIACAO_BEM")},
                   {u"acumulada"_s, Valor(item, "VALOR_DEPRECIACAO_ACUMULADA")},
                   {u"vida_util"_s, Valor(item, "VIDA_UTIL_BEM")},
                   {u"taxa"_s, Valor(item, "TAXA_DEPRECIACAO_BEM")},
                   {u"objeto_custo"_s, ComoTexto(item, "CODIGO_OBJETO_CUSTO_BEM")},
                   {u"local"_s, ComoTexto(item, "ID_LOCAL_BEM")},
                   {u"responsavel"_s, ComoTexto(item, "RESPONSAVEL_BEM")},
                   {u"observacao_local"_s, ComoTexto(item, "OBSERVACAO_LOCAL_BEM")},
                   {u"base_ciap"_s, Valor(item, "VALOR_BASE_CIAP_BEM")},
                   {u"credita_pis"_s, Valor(item, "CREDITA_PIS")},
                   {u"aliquota_pis"_s, Valor(item, "ALIQUOTA_PIS")},
                   {u"credita_cofins"_s, Valor(item, "CREDITA_COFINS")},
                   {u"aliquota_cofins"_s, Valor(item, "ALIQUOTA_COFINS")},
                   {u"parcelas_ciap"_s, Valor(item, "NUMERO_PARCELA_CIAP_BEM")},
                   {u"original_ciap"_s, Valor(item, "VALOR_ORIGINAL_CIAP_BEM")},
                   {u"id_bem"_s, idBem}});
}

// Brings the depreciation base up to date from the current unit value and CIAP base. It writes
// into the item's row, so it does nothing while the row is not in edit.
void TF_Nota_Entrada_Detalhe_Item_Novo::Base_Depreciacao_Bem()
{
    if (!EmEdicaoBem(MainTable)) return;
    // True only when none of the four values changed: unit value, quantity, CIAP base and average
    // unit cost. One differing pair, such as a quantity going from 2 to 3, is enough to make it
    // false. It relies on the old and new values in estado_ being current when this is called.
    const bool pares = estado_.valorUnitario.antigo == estado_.valorUnitario.novo && estado_.quantidade.antigo == estado_.quantidade.novo
                       && estado_.valorBaseCiap.antigo == estado_.valorBaseCiap.novo
                       && estado_.custoMedioUnit.antigo == estado_.custoMedioUnit.novo;
    const auto base = BaseDepreciacaoBem({estado_.controlePatrimonial == 1, valorItem("VALOR_BASE_DEPRECIACAO_BEM"), pares,
                                          platform::Currency::fromVariant(valorItem("VALOR_UNITARIO")),
                                          platform::Currency::fromVariant(valorItem("VALOR_BASE_CIAP_BEM"))});
    // The rule may return no value, and the base already in the row then stays as it is.
    if (base) colocaCampo("VALOR_BASE_DEPRECIACAO_BEM", base->toString());
}

// Closed first so that the key bound next is the one the query runs with. Reopening is also what
// makes series rows created by a post appear in the grid.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreSeriePlaca()
{
    Q_SeriePlaca->close();
    Q_SeriePlaca->bind(u"sequencial_item_entrada"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
}

// Loads the series when their tab is shown, and stores the item when there are none yet. A mere
// change of tab can therefore post a pending item.
void TF_Nota_Entrada_Detalhe_Item_Novo::pcPatrimonioChange()
{
    // Building and filling the window can switch tabs too. Without the test of abrindo_ such a
    // switch could read the series, or store the item, before the window is ready.
    if (abrindo_ || pcPatrimonio->currentWidget() != tsSeriePlaca) return;
    ReabreSeriePlaca();
    // No rows and an item still in edit: the item is stored first and the series are read a second
    // time, to pick up what the store created. An item that is not in edit simply shows an empty
    // grid.
    if (Q_SeriePlaca->isEmpty() && EmEdicaoBem(MainTable)) {
        validaCiapEGravaItem();
        ReabreSeriePlaca();
    }
    // The list is changed as a copy and has to be handed back with setColumns to take effect. The
    // flag is set both ways, so moving from a closed note to an open one unlocks the columns
    // again. With four columns, indices 2 and 3 change and the first two keep the setting they
    // were built with.
    QList<platform::GridColumn> c = DBGridSeriePlaca->columns();
    const bool fechada = valorNota("SITUACAO").toString() == u"F";
    for (int i = 2; i < c.size(); ++i) c[i].readOnly = fechada;
    DBGridSeriePlaca->setColumns(c);
}

// Proposes the next code when the edit is empty. The number is read without the numbering lock, so
// it is a suggestion that another session may use first. GeraBensDoItemNaUnidade checks it again
// during the post.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Enter()
{
    if (DBEdit34->text().trimmed().isEmpty()) {
        const QVariant proximo = MainTable->database()->connection().scalar(QString::fromLatin1(kSqlProximoCodigoBem));
        if (EmEdicaoBem(MainTable)) colocaCampo("CODIGO_BEM_INICIAL", proximo.toString());
    }
    // Read back from the edit, so it covers both a code already there and one just proposed
    // through the bound column.
    estado_.codBem.novo = DBEdit34->text().trimmed();
}

// Checks the typed code against the item's company only. A code held by another company passes
// here, but GeraBensDoItemNaUnidade looks in all companies and then replaces it with the next one.
// The number the user finally sees can thus differ from the one accepted on this exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit34Exit()
{
    const QString codigo = DBEdit34->text().trimmed();
    estado_.codBem.novo = codigo;
    // An item row without a company of its own takes that of the note.
    const QVariant empresa = platform::isNull(valorItem("CODIGO_EMPRESA")) ? valorNota("CODIGO_EMPRESA") : valorItem("CODIGO_EMPRESA");
    // The item's own assets are excluded, so leaving the edit unchanged on a stored item is not
    // reported as a duplicate.
    const int existentes = MainTable->database()
                               ->connection()
                               .scalar(QString::fromUtf8(kSqlCodigoBemNaEmpresa),
                                       {{u"codigo"_s, codigo}, {u"item"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")}, {u"empresa"_s, empresa}})
                               .toInt();
    // The focus goes back to the edit, and the abort ends the exit before the item can be stored
    // with a code already in use.
    if (existentes > 0) {
        platform::Messages::informacao(QString::fromUtf8(kTextoCodigoBemExiste));
        DBEdit34->setFocus(Qt::OtherFocusReason);
        platform::abortSilently();
    }
    const QString antigo = estado_.codBem.antigo.isNull() ? QString() : estado_.codBem.antigo.toString().trimmed();
    // Tests for Edit and not just for editing in general: a new row is not stored from here,
    // because its assets are made when it is posted. For a stored item, a code that differs from
    // the old one is stored at once and the series are read again to match it. A Null old code
    // counts as an empty one.
    if (antigo != codigo && MainTable->state() == platform::DatasetState::Edit) {
        validaCiapEGravaItem();
        ReabreSeriePlaca();
    }
}

// Reads the category, fills its description and sets up the depreciation tab from it.
// SpeedButton3Click calls it too, after a category has been chosen.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit22Exit()
{
    if (!EmEdicaoBem(MainTable)) return;
    const platform::Result c = MainTable->database()->connection().exec(
        u"SELECT /*PRG #1757*/ calcular_depreciacao, taxa_depreciacao, descricao FROM tulva_fis.categoria_bem "
        "WHERE id_categoria_bem = CAST(:c AS numeric)"_s,
        {{u"c"_s, valorItem("ID_CATEGORIA_BEM")}});
    // A category that is not found clears the description and the calculation flag, and passes
    // Nulls to the rule, so nothing of the previous category stays in those two columns.
    const bool achou = c.rowCount() > 0;
    colocaCampo("DESCRICAO_CATEGORIA_BEM", achou ? c.value(0, 2) : QVariant());
    colocaCampo("CALCULAR_DEPRECIACAO", achou ? c.value(0, 0) : QVariant());
    const DepreciacaoCategoria d = DepreciacaoDaCategoria(achou ? c.value(0, 0) : QVariant(), achou ? c.value(0, 1) : QVariant());
    // The tab is looked up by its widget and not by a fixed index, so moving pages does not break
    // this. When it is hidden, the method ends below and leaves the row's rate and useful life
    // untouched.
    pcPatrimonio->setTabVisible(pcPatrimonio->indexOf(TabSheet4), d.abaVisivel);
    if (!d.abaVisivel) return;
    PnlPatrimonioDepreciacao->setVisible(true);
    // Rate and useful life are each written only when the rule gives one, so a value already typed
    // survives a category that brings none.
    if (d.taxa) colocaCampo("TAXA_DEPRECIACAO_BEM", *d.taxa);
    if (d.vidaUtil) colocaCampo("VIDA_UTIL_BEM", *d.vidaUtil);
    // Locked in the menu colour with a rate, open in the window colour without one.
    for (platform::DBEdit* e : {DBEdit27, DBEdit31}) {
        e->setEnabled(!d.travada);
        e->setBackgroundRole(d.travada ? QPalette::Button : QPalette::Base);
    }
}

// The code typed by the user is not the key. The id found here goes into ID_MARCA_BEM, which the
// model's lookup and the asset's own row use, and the description is for display.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit25Exit()
{
    const QVariant codigo = valorItem("CODIGO_MARCA_BEM");
    if (platform::isNull(codigo)) return;
    platform::Connection& banco = MainTable->database()->connection();
    colocaCampo("ID_MARCA_BEM", frame::BuscaValor(banco, u"tulva_fis.marca_bem"_s, u"id_marca_bem"_s, u"codigo"_s, codigo));
    colocaCampo("DESC_MARCA_BEM", frame::BuscaValor(banco, u"tulva_fis.marca_bem"_s, u"descricao"_s, u"codigo"_s, codigo));
}

// Needs the brand's id as well as the model's code, so the brand has to be resolved before the
// model. Without either one it leaves the row alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit24Exit()
{
    const QVariant codigo = valorItem("CODIGO_MODELO_BEM");
    const QVariant marca = valorItem("ID_MARCA_BEM");
    if (platform::isNull(codigo) || platform::isNull(marca)) return;
    platform::Connection& banco = MainTable->database()->connection();
    // Limits both searches to the brand: a model code that also exists under another brand must
    // not bring that brand's id or description.
    const QString condicao = u"id_marca_bem = CAST(:marca AS numeric)"_s;
    const platform::Params p{{u"marca"_s, marca}};
    colocaCampo("ID_MODELO_BEM", frame::BuscaValor(banco, u"tulva_fis.modelo_bem"_s, u"id_modelo_bem"_s, u"codigo"_s, codigo, condicao, p));
    colocaCampo("DESC_MODELO_BEM", frame::BuscaValor(banco, u"tulva_fis.modelo_bem"_s, u"descricao"_s, u"codigo"_s, codigo, condicao, p));
}

// Resolves the code of the asset this one is added to. ID_AGREGADO is what goes to the procedure
// that makes the assets; the code and the description serve the screen.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit35Exit()
{
    const QVariant codigo = valorItem("CODIGO_AGREGADO");
    if (platform::isNull(codigo) || codigo.toString().trimmed().isEmpty()) {
        // An emptied code also removes the link: the id becomes Null, so an id left from an
        // earlier code is not sent with the item.
        if (EmEdicaoBem(MainTable)) {
            colocaCampo("DESC_AGREGADO", QString());
            colocaCampo("ID_AGREGADO", QVariant());
        }
        return;
    }
    Q_Bem->close();
    Q_Bem->bind(u"codigo_bem"_s, codigo.toString().trimmed()).open();
    if (!Q_Bem->isEmpty() && EmEdicaoBem(MainTable)) {
        colocaCampo("DESC_AGREGADO", Q_Bem->field(u"DESCRICAO"_s).value());
        colocaCampo("ID_AGREGADO", Q_Bem->field(u"ID_BEM"_s).value());
    }
}

namespace {

// The global lookup in word-search style (operator 1) over two titled columns; Null when nothing
// was chosen.
QVariant Pesquisa(QWidget* janela, const char* sql, const platform::Params& p, int retorno, int busca)
{
    frame::TF_PesquisaGlobal2 pesquisa(janela);
    QVariant escolhido;
    // Fills escolhido by reference, so it keeps its initial Null when the window closes without a
    // choice. retorno and busca are column positions: 1 and 2 on the category query return the
    // code while the search runs on the description.
    pesquisa.Open(QString::fromUtf8(sql), p, retorno, escolhido, frame::pgWordSearch, 1, busca);
    return escolhido;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton3Click()
{
    DBEdit22->setFocus(Qt::OtherFocusReason);
    const QVariant v = Pesquisa(this, kSqlPesquisaCategoria, {}, 1, 2);
    if (platform::isNull(v)) return;
    // The row is put into edit only after something was chosen, so a cancelled lookup leaves it
    // unmodified. The other lookup buttons keep the same order.
    if (!EmEdicaoBem(MainTable)) MainTable->edit();
    colocaCampo("ID_CATEGORIA_BEM", v);
    // Called by hand because the value was set from code and not by typing and leaving the edit.
    // Without it the description and the depreciation fields would still belong to the old
    // category.
    DBEdit22Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_MarcaClick()
{
    DBEdit25->setFocus(Qt::OtherFocusReason);
    const QVariant v = Pesquisa(this, kSqlPesquisaMarca, {}, 1, 2);
    if (platform::isNull(v)) return;
    if (!EmEdicaoBem(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_MARCA_BEM", v.toString());
    // Fills ID_MARCA_BEM from the chosen code. Until that has happened, the model's lookup refuses
    // to open.
    DBEdit25Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton4Click()
{
    // The focus moves before the brand is tested, so that a brand still being typed can be left
    // and resolved first.
    DBEdit24->setFocus(Qt::OtherFocusReason);
    // A model belongs to a brand: without one there is nothing to list.
    if (platform::isNull(valorItem("ID_MARCA_BEM"))) {
        platform::Messages::informacao(u"Informe a Marca do Bem antes do Modelo."_s);
        DBEdit25->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QVariant v = Pesquisa(this, kSqlPesquisaModelo, {{u"marca"_s, valorItem("ID_MARCA_BEM")}}, 1, 2);
    if (platform::isNull(v)) return;
    if (!EmEdicaoBem(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_MODELO_BEM", v.toString());
    DBEdit24Exit();
}

// Uses the enabled state of DBEdit23 to choose between two queries with different parameters. The
// general cost object filters by :objeto, the item's location rows by :item, and just the one the
// query needs is bound.
void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton5Click()
{
    DBEdit28->setFocus(Qt::OtherFocusReason);
    const bool geral = DBEdit23->isEnabled();
    platform::Params p;
    if (geral)
        p.bind(u"objeto"_s, valorItem("CODIGO_OBJETO_CUSTO_BEM"));
    else
        p.bind(u"item"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA"));
    // Returns column 2, the location's id, and searches column 1, its description. When the bound
    // value is Null, the list is reduced to locations without a cost object.
    const QVariant v = Pesquisa(this, geral ? kSqlPesquisaLocalGeral : kSqlPesquisaLocalItem, p, 2, 1);
    if (platform::isNull(v)) return;
    if (!EmEdicaoBem(MainTable)) MainTable->edit();
    colocaCampo("ID_LOCAL_BEM", v);
    if (DBEdit28->onExit) DBEdit28->onExit(*DBEdit28);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton6Click()
{
    DBEdit33->setFocus(Qt::OtherFocusReason);
    // Both positions are 2: the search runs on the name and the name is returned. It is stored as
    // text, with nothing left to resolve, so no exit is called afterwards.
    const QVariant v = Pesquisa(this, kSqlPesquisaResponsavel, {}, 2, 2);
    if (platform::isNull(v)) return;
    if (!EmEdicaoBem(MainTable)) MainTable->edit();
    colocaCampo("RESPONSAVEL_BEM", v);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton9Click()
{
    DBEdit35->setFocus(Qt::OtherFocusReason);
    // Returns the asset's code, not its id. DBEdit35Exit below finds the id and the description
    // for it.
    const QVariant v = Pesquisa(this, kSqlPesquisaAgregado, {}, 2, 1);
    if (platform::isNull(v)) return;
    if (!EmEdicaoBem(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_AGREGADO", v.toString());
    DBEdit35Exit();
}

// Stores a pending item first: the new location refers to the item by its key and is itself stored
// as soon as it is posted, so the item has to be there before it.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_AdicionaHistoricoClick()
{
    if (EmEdicaoBem(MainTable)) GravaItemDistribuicao();
    DBGridLocalizacao->setFocus(Qt::OtherFocusReason);
    // Opened only when closed, so rows already loaded are kept. The append then runs afterInsert,
    // which gives the row its key and its item.
    if (!Q_Localizacao_Bem->active())
        Q_Localizacao_Bem->bind(u"sequencial_item_entrada"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
    Q_Localizacao_Bem->append();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_ExcluiHistoricoClick()
{
    // The item is stored before the question is asked, so answering No keeps the location but does
    // not undo that store.
    if (EmEdicaoBem(MainTable)) GravaItemDistribuicao();
    if (!Q_Localizacao_Bem->active() || Q_Localizacao_Bem->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // Triggers afterDelete, which stores the removal at once and checks the sum again.
    Q_Localizacao_Bem->remove();
}

// Adds up the rows held by the dataset and compares the total with the purchased quantity. Rows of
// 3 and 4 give 7, which is compared with QUANTIDADE_CONVERSAO. A Null quantity counts as 0, and a
// closed dataset gives a sum of 0.
void TF_Nota_Entrada_Detalhe_Item_Novo::ConfereSomaLocalizacao()
{
    double soma = 0;
    if (Q_Localizacao_Bem->active())
        for (int i = 0; i < Q_Localizacao_Bem->recordCount(); ++i)
            soma += Q_Localizacao_Bem->valueAt(i, Q_Localizacao_Bem->field(u"QUANTIDADE"_s)).toDouble();
    // Kept even when the sum is too high, so the window's state holds the real total and not the
    // last accepted one.
    estado_.qtdeObjeto = soma;
    if (LocalizacaoExcedeCompra(soma, valorItem("QUANTIDADE_CONVERSAO").toDouble())) {
        platform::Messages::erro(QString::fromUtf8(kTextoLocalizacaoExcede));
        // The focus returns to the locations so that they can be corrected. Nothing is aborted or
        // undone here.
        DBGridLocalizacao->setFocus(Qt::OtherFocusReason);
    }
}

} // namespace tulva::entry_notes::items
