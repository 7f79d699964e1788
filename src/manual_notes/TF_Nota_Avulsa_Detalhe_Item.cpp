// "Detalhes Serviços": the item window of a manual note's header.
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Item.h"

#include "manual_notes/ExportacaoItemNotaAvulsa.h"
#include "manual_notes/GrupoIcmsItemNotaAvulsa.h"
#include "manual_notes/LeiturasItemNotaAvulsa.h"
#include "manual_notes/PisCofinsItemNotaAvulsa.h"
#include "manual_notes/RegrasItemNotaAvulsa.h"
#include "manual_notes/RegrasTitulosTributacao.h"
#include "manual_notes/SituacaoItemNotaAvulsa.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"
#include "manual_notes/TF_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_item_exportacao.h"

#include "frame/Biblioteca.h"
#include "frame/Controles.h"
#include "frame/Recusa.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "frame/UnidadeCache.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/DataSource.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <tuple>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// A QPointer does not own the window and turns null once the window is destroyed, so code that
// reaches the item window through this global must test it before use.
QPointer<TF_Nota_Avulsa_Detalhe_Item> F_Nota_Avulsa_Detalhe_Item;

namespace {

// The item's numeric columns the computations read and write, by their members.
const struct {
    // LeItem and GravaItem both walk this table, so one row here makes a column both an input and
    // an output of the computations. A column left out would reach the computation as the member's
    // default and its result would not be stored. The members are plain doubles: the computations
    // cannot tell a Null from what asFloat gives for it, which is why the columns where that
    // matters stand in the next table.
    const char* coluna;
    double ItemNotaAvulsa::*membro;
} kNumeros[] = {
    {"QUANTIDADE", &ItemNotaAvulsa::quantidade},
    {"PESO", &ItemNotaAvulsa::peso},
    {"VALOR_UNITARIO", &ItemNotaAvulsa::valorUnitario},
    {"VALOR_TOTAL", &ItemNotaAvulsa::valorTotal},
    {"DESCONTO_PERCENTUAL", &ItemNotaAvulsa::descontoPercentual},
    {"DESCONTO_VALOR", &ItemNotaAvulsa::descontoValor},
    {"DESPESAS_ACESSORIAS", &ItemNotaAvulsa::despesasAcessorias},
    {"INSS", &ItemNotaAvulsa::inss},
    {"IRRF", &ItemNotaAvulsa::irrf},
    {"ISS", &ItemNotaAvulsa::iss},
    {"BASE_CALCULO_ISS", &ItemNotaAvulsa::baseCalculoIss},
    {"VALOR_ISS", &ItemNotaAvulsa::valorIss},
    {"IPI", &ItemNotaAvulsa::ipi},
    {"IPI_VALOR", &ItemNotaAvulsa::ipiValor},
    {"BASE_CALCULO_IPI", &ItemNotaAvulsa::baseCalculoIpi},
    {"VALOR_IPI_NFE", &ItemNotaAvulsa::valorIpiNfe},
    {"ALIQUOTA_IPI_NFE", &ItemNotaAvulsa::aliquotaIpiNfe},
    {"ICMS", &ItemNotaAvulsa::icms},
    {"REDUCAO_BASE_ICMS", &ItemNotaAvulsa::reducaoBaseIcms},
    {"BASE_CALCULO_ICMS", &ItemNotaAvulsa::baseCalculoIcms},
    {"VALOR_ICMS_NFE", &ItemNotaAvulsa::valorIcmsNfe},
    {"ALIQUOTA_ICMS_NFE", &ItemNotaAvulsa::aliquotaIcmsNfe},
    {"ICMS_DIFERIDO", &ItemNotaAvulsa::icmsDiferido},
    {"ALIQUOTA_PERCENTUAL_PIS", &ItemNotaAvulsa::aliquotaPercentualPis},
    {"BASE_CALCULO_PIS", &ItemNotaAvulsa::baseCalculoPis},
    {"VALOR_PIS_NFE", &ItemNotaAvulsa::valorPisNfe},
    {"ALIQUOTA_PERCENTUAL_COFINS", &ItemNotaAvulsa::aliquotaPercentualCofins},
    {"BASE_CALCULO_COFINS", &ItemNotaAvulsa::baseCalculoCofins},
    {"VALOR_COFINS_NFE", &ItemNotaAvulsa::valorCofinsNfe},
    {"BASE_CALCULO_ICMS_ST", &ItemNotaAvulsa::baseCalculoIcmsSt},
    {"ALIQUOTA_ICMS_ST", &ItemNotaAvulsa::aliquotaIcmsSt},
    {"REDUCAO_BASE_ICMS_ST", &ItemNotaAvulsa::reducaoBaseIcmsSt},
    {"VALOR_ICMS_ST", &ItemNotaAvulsa::valorIcmsSt},
    {"BASE_CALCULO_ICMS_ST_RETIDO", &ItemNotaAvulsa::baseCalculoIcmsStRetido},
    {"ALIQUOTA_ICMS_ST_RETIDO", &ItemNotaAvulsa::aliquotaIcmsStRetido},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", &ItemNotaAvulsa::aliquotaRedIcmsStRetido},
    {"VALOR_ICMS_ST_RETIDO", &ItemNotaAvulsa::valorIcmsStRetido},
    {"ALIQUOTA_ICMS_INTER", &ItemNotaAvulsa::aliquotaIcmsInter},
    {"VALOR_ICMS_INTER_UF_DESTINO", &ItemNotaAvulsa::valorIcmsInterUfDestino},
    {"VALOR_ICMS_INTER_UF_REM", &ItemNotaAvulsa::valorIcmsInterUfRem},
    {"VALOR_COMBATE_POBREZA", &ItemNotaAvulsa::valorCombatePobreza},
    {"ALIQUOTA_DESONERACAO", &ItemNotaAvulsa::aliquotaDesoneracao},
    {"VALOR_DESONERACAO", &ItemNotaAvulsa::valorDesoneracao},
};
// The DIFAL's columns a Null tells apart from 0.
const struct {
    // LeItem leaves the optional empty when the column is Null, and GravaItem writes back the
    // members that hold a value. An empty optional therefore leaves the row's column as it stands.
    const char* coluna;
    std::optional<double> ItemNotaAvulsa::*membro;
} kOpcionais[] = {
    {"BASE_CALCULO_ICMS_UF_DESTINO", &ItemNotaAvulsa::baseCalculoIcmsUfDestino},
    {"ALIQ_ICMS_INTERNA_UF_DESTINO", &ItemNotaAvulsa::aliqIcmsInternaUfDestino},
    {"PERCENTUAL_COMBATE_POBREZA", &ItemNotaAvulsa::percentualCombatePobreza},
    {"PERCENTUAL_ICMS_INTER_PART", &ItemNotaAvulsa::percentualIcmsInterPart},
    {"ALIQ_INT_REDUCAO_DEST_DIFAL", &ItemNotaAvulsa::aliqIntReducaoDestDifal},
};

// The lookups' lists. The word-search ones take the typed text as :wordsearch.
const char* const kSqlServicos = R"(
SELECT m.codigo_material AS "Código", m.nome AS "Descrição" FROM tulva_mat.material m
 WHERE m.tipo_material = 'S' AND upper(m.nome) LIKE :wordsearch ORDER BY m.nome)";
// The description comes first here and the code second, the reverse of the services list.
// b_produtoClick passes the position of the code column to the search, 2 for this list and 1 for
// the services, so reordering the columns of either list would store the description in the code
// field.
const char* const kSqlProdutos = R"(
SELECT p.descricao AS "Descrição", p.codigo_produto AS "Código" FROM tulva_ven.produto p
 WHERE upper(p.descricao) LIKE :wordsearch ORDER BY p.descricao)";
// The natures of the note's states (VALIDA_CFOP) or every outgoing one; the state's list of
// natures "within the state" names its column "Nome".
const char* const kSqlNaturezasDoTipo = R"(
SELECT n.codigo_natureza_operacao AS "Código", upper(n.nome) AS "Descrição" FROM tulva_mat.natureza_operacao n
 WHERE n.operacao = 'S' AND n.tipo_natureza = :tipo)";
// b_cfopClick hands the name of this list's description column, "Nome", to the search as its
// order, while the other nature lists pass "Descrição". The alias and that argument must change
// together.
const char* const kSqlNaturezasDentro = R"(
SELECT n.codigo_natureza_operacao AS "Código", upper(n.nome) AS "Nome" FROM tulva_mat.natureza_operacao n
 WHERE n.operacao = 'S' AND n.tipo_natureza = :tipo)";
// No ORDER BY here: the caller names the order column as a separate argument of the search dialog.
const char* const kSqlNaturezas = R"(
SELECT n.codigo_natureza_operacao AS "Código", upper(n.nome) AS "Descrição" FROM tulva_mat.natureza_operacao n
 WHERE n.operacao = 'S')";
// Serves both the ICMS situation and the "Rubro" of the IVA page, because the two fields store
// into the same column, CODIGO_SITUACAO_TRIBUTARIA.
const char* const kSqlSituacoesIcms = R"(
SELECT s.codigo AS "Situação Tributária", s.descricao AS "Descrição" FROM tulva_fis.situacao_tributaria s ORDER BY s.codigo)";
// The filter operacao = 'S' is the same one the exits use when they look the description up, so a
// code picked from this list also finds its description there.
const char* const kSqlSituacoesIpi = R"(
SELECT s.codigo_situacao_ipi AS "Situação Tributária", s.descricao AS "Descrição" FROM tulva_fis.situacao_tributaria_ipi s
 WHERE s.operacao = 'S' ORDER BY 1)";
// Used by the complement page, where PIS and COFINS have a situation field of their own. The order
// is by position, so it follows whichever column stands first.
const char* const kSqlSituacoesPisCofins = R"(
SELECT s.codigo_situacao_pis_cofins AS "Situação Tributária", s.descricao AS "Descrição"
  FROM tulva_fis.situacao_tributaria_pis_cofins s WHERE s.operacao = 'S' ORDER BY 1)";
// The same situations for the regular page's single field. It is shown in the other search dialog,
// which gets its order by column name, hence the "Código" alias and no ORDER BY.
const char* const kSqlSituacoesPisCofins5 = R"(
SELECT s.codigo_situacao_pis_cofins AS "Código", s.descricao AS "Descrição"
  FROM tulva_fis.situacao_tributaria_pis_cofins s WHERE s.operacao = 'S')";
// The company's stock locations that hold the material; its exit reads the name on the same terms.
const char* const kSqlAlmoxarifados = R"(
SELECT a.codigo_almoxarifado AS "Código", a.nome AS "Descrição" FROM tulva_mat.v_almoxarifado a
 WHERE a.codigo_empresa = :empresa
   AND EXISTS (SELECT 1 FROM tulva_mat.estoque e WHERE e.codigo_almoxarifado = a.codigo_almoxarifado AND e.codigo_material = :material))";

} // namespace

// Builds the controls, the queries and their handlers; which pages and fields are open is decided
// later, in FormShow, from the note's category. The regular and the complement tax pages bind two
// sets of controls to the same columns of the item, so many handlers are shared. Some are shared
// by copying a function object, so the original has to be assigned before the line that copies it.
TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(TF_Nota_Avulsa_Detalhe* cabecalho) : TF_DetailGrid2(cabecalho), cabecalho_(cabecalho)
{
    using platform::Arrange, platform::at;
    setObjectName(u"F_Nota_Avulsa_Detalhe_Item"_s);
    setWindowTitle(u"Detalhes Serviços"_s);
    platform::FormBuilder ui(this, &frame::DataModule_Library->Data_Base);
    // The fields are bound to the header's own item query. What is typed lands in that row, and
    // the computations read it back from there rather than from the controls.
    platform::DataSource* fonte = cabecalho->DS_Item_Servico;
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    // A coded field with its lookup button beside it, its caption above both.
    const auto comBotao = [](platform::Area& a, const char* nome, const platform::Bound& c, const QString& legenda, int linha, int coluna,
                             const char* botao, QPushButton*& b, QLabel** rotulo = nullptr) {
        // The caption goes one grid row above the field, so a caller passes the field's row and
        // that row must be at least 1. Buddying the label to the field also lets FormShow find the
        // caption of a field it hides.
        QLabel* l = a.label({}, legenda, platform::at(linha - 1, coluna));
        if (rotulo) *rotulo = l;
        platform::Area par = a.nested(platform::Arrange::Row, platform::at(linha, coluna));
        platform::DBEdit* e = par.edit(QString::fromLatin1(nome), c);
        l->setBuddy(e);
        b = par.button(QString::fromLatin1(botao), u"..."_s);
        b->setFixedWidth(26);
        // The button takes no focus, so clicking it does not make the field lose the focus and run
        // its exit before the search. Pesquisa moves the focus to the field itself.
        b->setFocusPolicy(Qt::NoFocus);
        return e;
    };
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area topo = corpo.panel(u"pnlTopo"_s, Arrange::GridCaptionsAbove);
    rgTipo = topo.radioGroup(u"rgTipo"_s, campo("TIPO"), u"Tipo"_s, {}, at(1, 0));
    // The stored values are "P" and "S". The code tests for "S" and treats whatever else it finds
    // as a product.
    rgTipo->setItems({u"Produto"_s, u"Serviço"_s}, {u"P"_s, u"S"_s});
    // The field starts bound to CODIGO_PRODUTO. AplicaTipo rebinds it to CODIGO_MATERIAL for a
    // service and changes the caption, which is why the label is kept as a member here.
    edtProduto = comBotao(topo, "edtProduto", campo("CODIGO_PRODUTO"), u"Produto"_s, 1, 1, "b_produto", b_produto, &lblProduto);
    memoDescricao = topo.memo(u"memoDescricao"_s, campo("DESCRICAO"), u"Descrição"_s, at(1, 2));
    memoDescricao->setToolTip(u"Para mudar de linha pressione as teclas <Ctrl> + <Enter>"_s);
    platform::DBEdit* unidade = topo.edit(u"edtUnidade"_s, campo("CODIGO_UNIDADE_MEDIDA"), u"Unidade Medida"_s, at(1, 3));
    unidade->setEnabled(false);
    topo.edit(u"edtDescricaoUnidade"_s, campo("UNIDADE_MEDIDA"), {}, at(1, 4))->setEnabled(false);
    edtQuantidade = topo.edit(u"edtQuantidade"_s, campo("QUANTIDADE"), u"Quantidade"_s, at(3, 0));
    edtPeso = topo.edit(u"edtPeso"_s, campo("PESO"), u"Peso"_s, at(3, 1));
    edtValorUnitario = topo.edit(u"edtValorUnitario"_s, campo("VALOR_UNITARIO"), u"Valor Unitário"_s, at(3, 2));
    edtValorTotal = topo.edit(u"edtValorTotal"_s, campo("VALOR_TOTAL"), u"Valor Total"_s, at(3, 3));
    edtDescontoPercentual = topo.edit(u"edtDescontoPercentual"_s, campo("DESCONTO_PERCENTUAL"), u"Desconto %"_s, at(5, 0));
    edtDescontoValor = topo.edit(u"edtDescontoValor"_s, campo("DESCONTO_VALOR"), u"Desconto"_s, at(5, 1));
    topo.edit(u"edtPauta"_s, campo("VALOR_UNITARIO_PAUTA"), u"Valor Unit. Pauta"_s, at(5, 2))->setEnabled(false);
    topo.edit(u"edtDespesas"_s, campo("DESPESAS_ACESSORIAS"), u"Despesas Acessórias"_s, at(5, 3))->setEnabled(false);
    edtAlmoxarifado = comBotao(topo, "edtAlmoxarifado", campo("CODIGO_ALMOXARIFADO"), u"Almoxarifado"_s, 5, 4, "b_almoxarifado", b_almoxarifado);
    topo.edit(u"edtDescricaoAlmoxarifado"_s, campo("DESCRICAO_ALMOXARIFADO"), {}, at(5, 5))->setEnabled(false);

    // Three pages of this control carry the caption "Impostos": tsImpostos, TabSheetComplemento
    // and TabSheetNFSE. FormShow sets which of them are visible, and several methods ask this
    // control which one is showing to know which set of fields to work with.
    PageControl = corpo.tabs(u"PageControl"_s);
    platform::Area impostos = corpo.page(PageControl, u"tsImpostos"_s, u"Impostos"_s, Arrange::Column);
    tsImpostos = impostos.widget();
    platform::Area cfop = impostos.panel(u"pnlCfop"_s, Arrange::GridCaptionsAbove);
    edtCfop = comBotao(cfop, "edtCfop", campo("CODIGO_NATUREZA_OPERACAO"), u"CFOP"_s, 1, 0, "b_cfop", b_cfop);
    cfop.edit(u"edtDescricaoCfop"_s, campo("DESCRICAO_NATUREZA_OPERACAO"), {}, at(1, 1))->setEnabled(false);
    cfop.edit(u"edtNcm"_s, campo("CODIGO_NCM"), u"NCM"_s, at(1, 2))->setEnabled(false);
    PageControlImpostos = impostos.tabs(u"PageControlImpostos"_s);
    platform::Area icms = impostos.page(PageControlImpostos, u"tsICMSRegular"_s, u"ICMS"_s, Arrange::GridCaptionsAbove);
    edtSituacaoTributaria = comBotao(icms, "edtSituacaoTributaria", campo("CODIGO_SITUACAO_TRIBUTARIA"), u"Situação Tributária ICMS"_s, 1, 0,
                                     "b_situacao", b_situacao);
    icms.edit(u"edtDescricaoSituacao"_s, campo("DESCRICAO_SITUACAO_TRIBUTARIA"), {}, at(1, 1))->setEnabled(false);
    edtAliquotaIcms = icms.edit(u"edtAliquotaIcms"_s, campo("ICMS"), u"Alíquota"_s, at(3, 0));
    edtReducaoIcms = icms.edit(u"edtReducaoIcms"_s, campo("REDUCAO_BASE_ICMS"), u"Redução"_s, at(3, 1));
    edtIcmsDiferido = icms.edit(u"edtIcmsDiferido"_s, campo("ICMS_DIFERIDO"), u"ICMS Diferido"_s, at(3, 2));
    edtAliquotaDesoneracao = icms.edit(u"edtAliquotaDesoneracao"_s, campo("ALIQUOTA_DESONERACAO"), u"Alíquota Desoneração %"_s, at(3, 3));
    edtValorDesoneracao = icms.edit(u"edtValorDesoneracao"_s, campo("VALOR_DESONERACAO"), u"Valor Desoneração"_s, at(3, 4));
    edtBaseIcms = icms.edit(u"edtBaseIcms"_s, campo("BASE_CALCULO_ICMS"), u"Base Cálculo"_s, at(5, 0));
    // Closed to begin with. verifica_situacao may open the base and the value when its result
    // carries an entry for them, which is why the base still has an exit handler that recomputes
    // the line.
    edtBaseIcms->setEnabled(false);
    edtValorIcms = icms.edit(u"edtValorIcms"_s, campo("VALOR_ICMS_NFE"), u"Valor Imposto"_s, at(5, 1));
    edtValorIcms->setEnabled(false);
    // ICMS ST: opened by a substitution situation (verifica_situacao), closed otherwise.
    platform::Area st = impostos.page(PageControlImpostos, u"tsICMSST"_s, u"ICMS ST"_s, Arrange::Column);
    tsICMSST = st.widget();
    platform::Area comCredito = st.group(u"gbComCredito"_s, u"Aproveitamento de Crédito"_s, Arrange::GridCaptionsAbove);
    rgModalidadeSt = comCredito.radioGroup(u"rgModalidadeSt"_s, campo("MODALIDADE_ICMS_ST"), u"Base ICMS calculada com Pauta"_s, {}, at(1, 0));
    // The column holds the code "1" for "Sim" and "3" for "Não". The complement page's groups use
    // the same pair, since they write the same kind of column.
    rgModalidadeSt->setItems({u"Sim"_s, u"Não"_s}, {u"1"_s, u"3"_s});
    comCredito.edit(u"edtBaseSt"_s, campo("BASE_CALCULO_ICMS_ST"), u"Base Cálculo"_s, at(1, 1));
    edtAliquotaSt = comCredito.edit(u"edtAliquotaSt"_s, campo("ALIQUOTA_ICMS_ST"), u"Alíquota"_s, at(1, 2));
    edtReducaoSt = comCredito.edit(u"edtReducaoSt"_s, campo("REDUCAO_BASE_ICMS_ST"), u"Aliq. Redução"_s, at(1, 3));
    comCredito.edit(u"edtValorSt"_s, campo("VALOR_ICMS_ST"), u"Valor Imposto"_s, at(1, 4));
    platform::Area semCredito = st.group(u"gbSemCredito"_s, u"Sem Aproveitamento de Crédito"_s, Arrange::GridCaptionsAbove);
    cbFormatoStRetido = semCredito.make<platform::DBLookupComboBox>(u"cbFormatoStRetido"_s, u"Formato"_s, at(1, 0));
    // The first row is a Null code with an empty description, put ahead of the formats by ordem 0
    // against their 1. It gives the user a way to take the format back to Null after choosing one.
    Q_ICMSST = ui.query(u"Q_ICMSST"_s, uR"(
SELECT f.codigo, f.descricao FROM (SELECT NULL::numeric AS codigo, ''::varchar AS descricao, 0 AS ordem
                                   UNION ALL SELECT v.codigo, v.descricao, 1 FROM tulva_fis.vw_formato_icms_st_retido v) f
 ORDER BY f.ordem, f.codigo)"_s);
    DS_ICMSST = ui.source(u"DS_ICMSST"_s, Q_ICMSST);
    cbFormatoStRetido->setDataSource(fonte);
    cbFormatoStRetido->setDataField(u"FORMATO_ICMS_ST_RETIDO"_s);
    // The key and list field names must match the columns of Q_ICMSST: the code goes to the item's
    // FORMATO_ICMS_ST_RETIDO and the description is what the user sees.
    cbFormatoStRetido->keyField = u"CODIGO"_s;
    cbFormatoStRetido->listField = u"DESCRICAO"_s;
    cbFormatoStRetido->setListSource(DS_ICMSST);
    cbFormatoStRetido->setMinimumWidth(160);
    semCredito.edit(u"edtBaseStRetido"_s, campo("BASE_CALCULO_ICMS_ST_RETIDO"), u"Base Cálculo"_s, at(1, 1));
    semCredito.edit(u"edtAliquotaStRetido"_s, campo("ALIQUOTA_ICMS_ST_RETIDO"), u"Alíquota"_s, at(1, 2));
    semCredito.edit(u"edtReducaoStRetido"_s, campo("ALIQUOTA_RED_ICMS_ST_RETIDO"), u"Aliq. Redução"_s, at(1, 3));
    semCredito.edit(u"edtValorStRetido"_s, campo("VALOR_ICMS_ST_RETIDO"), u"Valor Imposto"_s, at(1, 4));
    // The whole page starts closed and is opened as a unit, not field by field: verifica_situacao
    // does it through the PaginaIcmsSt entry of its result.
    frame::HabilitaEdicao(tsICMSST, false);
    platform::Area ipi = impostos.page(PageControlImpostos, u"tsIPI"_s, u"IPI"_s, Arrange::GridCaptionsAbove);
    edtSituacaoIpi = comBotao(ipi, "edtSituacaoIpi", campo("SITUACAO_TRIBUTARIA_IPI"), u"Situação Tributária IPI"_s, 1, 0, "b_situacaoIpi",
                              b_situacaoIpi);
    edtAliquotaIpi = ipi.edit(u"edtAliquotaIpi"_s, campo("IPI"), u"Alíquota"_s, at(3, 0));
    edtValorIpi = ipi.edit(u"edtValorIpi"_s, campo("IPI_VALOR"), u"Valor"_s, at(3, 1));
    platform::Area pis = impostos.page(PageControlImpostos, u"tsPISCOFINS"_s, u"PIS/COFINS"_s, Arrange::GridCaptionsAbove);
    // One situation field stands for both taxes on this page. It is bound to the PIS column, and
    // its exit copies the code into SITUACAO_TRIBUTARIA_COFINS.
    edtSituacaoPisCofins = comBotao(pis, "edtSituacaoPisCofins", campo("SITUACAO_TRIBUTARIA_PIS"), u"Situação Tributária"_s, 1, 0,
                                    "b_situacaoPisCofins", b_situacaoPisCofins);
    edtAliquotaPis = pis.edit(u"edtAliquotaPis"_s, campo("ALIQUOTA_PERCENTUAL_PIS"), u"Alíquota PIS"_s, at(3, 0));
    edtAliquotaCofins = pis.edit(u"edtAliquotaCofins"_s, campo("ALIQUOTA_PERCENTUAL_COFINS"), u"Alíquota COFINS"_s, at(3, 1));
    tsPISCOFINS = pis.widget();
    // Computed from the item's values: closed whenever the page shows.
    calculadosPisCofins_ = {pis.edit(u"edtBasePis"_s, campo("BASE_CALCULO_PIS"), u"Base Cálculo PIS"_s, at(5, 0)),
                            pis.edit(u"edtValorPis"_s, campo("VALOR_PIS_NFE"), u"Valor PIS"_s, at(5, 1)),
                            pis.edit(u"edtBaseCofins"_s, campo("BASE_CALCULO_COFINS"), u"Base Cálculo COFINS"_s, at(5, 2)),
                            pis.edit(u"edtValorCofins"_s, campo("VALOR_COFINS_NFE"), u"Valor COFINS"_s, at(5, 3))};
    platform::Area outros = impostos.page(PageControlImpostos, u"tsOutros"_s, u"Outros Impostos"_s, Arrange::GridCaptionsAbove);
    outros.edit(u"edtInss"_s, campo("INSS"), u"INSS"_s, at(1, 0));
    outros.edit(u"edtIrrf"_s, campo("IRRF"), u"IRRF"_s, at(1, 1));
    outros.edit(u"edtIssOutros"_s, campo("ISS"), u"ISS"_s, at(1, 2));
    platform::Area difal = impostos.page(PageControlImpostos, u"tsDIFAL"_s, u"DIFAL"_s, Arrange::GridCaptionsAbove);
    tsDIFAL = difal.widget();
    // Kept as a member because HabilitaAbaDifal puts the focus here when the DIFAL page opens. The
    // complement page has its own controls over the same columns.
    edtBaseDifal = difal.edit(u"edtBaseDifal"_s, campo("BASE_CALCULO_ICMS_UF_DESTINO"), u"Base Calc. UF Término"_s, at(1, 0));
    difal.edit(u"edtAliquotaDestino"_s, campo("ALIQ_ICMS_INTERNA_UF_DESTINO"), u"Alíquota UF Término"_s, at(1, 1));
    difal.edit(u"edtValorInicio"_s, campo("VALOR_ICMS_INTER_UF_REM"), u"Valor ICMS Início"_s, at(1, 2));
    difal.edit(u"edtReducaoDestino"_s, campo("ALIQ_INT_REDUCAO_DEST_DIFAL"), u"Alíquota Redução UF Término"_s, at(3, 0));
    difal.edit(u"edtPartilha"_s, campo("PERCENTUAL_ICMS_INTER_PART"), u"Percentual Partilha"_s, at(3, 1));
    difal.edit(u"edtValorTermino"_s, campo("VALOR_ICMS_INTER_UF_DESTINO"), u"Valor ICMS Término"_s, at(3, 2));
    difal.edit(u"edtFcp"_s, campo("PERCENTUAL_COMBATE_POBREZA"), u"Percentual Combate Pobreza"_s, at(5, 0));
    difal.edit(u"edtValorFcp"_s, campo("VALOR_COMBATE_POBREZA"), u"Valor Combate Pobreza"_s, at(5, 1));
    btnCalcularDifal = difal.button(u"btnCalcularDifal"_s, u"Calcular"_s, at(5, 2));

    // Export references: "Drawnback" and the references to entry notes and to shipments.
    platform::Area exportacao = corpo.page(PageControl, u"TabSheetExport"_s, u"Exportação"_s, Arrange::Column);
    TabSheetExport = exportacao.widget();
    platform::Area drawnback = exportacao.panel(u"pnlDrawnback"_s, Arrange::GridCaptionsAbove);
    edtDrawnback = drawnback.edit(u"edtDrawnback"_s, campo("NUMERO_DRAWNBACK"), u"Drawnback"_s, at(1, 0));
    drawnback.stretchColumn(1);
    Q_ItemExportacao = ui.query(u"Q_ItemExportacao"_s, QString::fromUtf8(kSqlItemExportacao));
    // With cached updates, a reference inserted, changed or deleted stays in the query until it is
    // applied, and the statements of the update object below do the writing.
    Q_ItemExportacao->setCachedUpdates(true);
    UPD_ItemExportacao = new platform::UpdateSql(this);
    UPD_ItemExportacao->setObjectName(u"UPD_ItemExportacao"_s);
    UPD_ItemExportacao->insertSql = uR"(
INSERT /*PRG# 4489*/ INTO tulva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada,
                                                codigo_material, quantidade_exportada, numero_re)
VALUES (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_MATERIAL, :QUANTIDADE_EXPORTADA,
        :NUMERO_RE))"_s;
    // The WHERE uses the OLD_ value of the key while the SET writes the current one, so the row is
    // found by the key it had when it was read. The names after the colons must match the query's
    // columns.
    UPD_ItemExportacao->modifySql = uR"(
UPDATE /*PRG# 4489*/ tulva_mat.item_nota_exportacao
   SET id_item_nota_exportacao = :ID_ITEM_NOTA_EXPORTACAO, sequencial_item_nota_servico = :SEQUENCIAL_ITEM_NOTA_SERVICO,
       sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, codigo_material = :CODIGO_MATERIAL,
       quantidade_exportada = :QUANTIDADE_EXPORTADA, numero_re = :NUMERO_RE
 WHERE id_item_nota_exportacao = :OLD_ID_ITEM_NOTA_EXPORTACAO)"_s;
    UPD_ItemExportacao->deleteSql =
        u"DELETE /*PRG# 4489*/ FROM tulva_mat.item_nota_exportacao WHERE id_item_nota_exportacao = :OLD_ID_ITEM_NOTA_EXPORTACAO"_s;
    Q_ItemExportacao->setUpdateObject(UPD_ItemExportacao);
    // The shipment references live in the same table as the entry-note ones. Their statements add
    // sequencial_nota_saida, which the statements for the entry notes leave out.
    Q_ItemExportacaoSaida = ui.query(u"Q_ItemExportacaoSaida"_s, QString::fromUtf8(kSqlItemExportacaoSaida));
    Q_ItemExportacaoSaida->setCachedUpdates(true);
    UPD_ItemExportacaoSaida = new platform::UpdateSql(this);
    UPD_ItemExportacaoSaida->setObjectName(u"UPD_ItemExportacaoSaida"_s);
    UPD_ItemExportacaoSaida->insertSql = uR"(
INSERT /*PRG# 4489*/ INTO tulva_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada,
                                                sequencial_nota_saida, codigo_material, quantidade_exportada, numero_re)
VALUES (:ID_ITEM_NOTA_EXPORTACAO, :SEQUENCIAL_ITEM_NOTA_SERVICO, :SEQUENCIAL_NOTA_ENTRADA, :SEQUENCIAL_NOTA_SAIDA, :CODIGO_MATERIAL,
        :QUANTIDADE_EXPORTADA, :NUMERO_RE))"_s;
    UPD_ItemExportacaoSaida->modifySql = uR"(
UPDATE /*PRG# 4489*/ tulva_mat.item_nota_exportacao
   SET id_item_nota_exportacao = :ID_ITEM_NOTA_EXPORTACAO, sequencial_item_nota_servico = :SEQUENCIAL_ITEM_NOTA_SERVICO,
       sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA,
       codigo_material = :CODIGO_MATERIAL, quantidade_exportada = :QUANTIDADE_EXPORTADA, numero_re = :NUMERO_RE
 WHERE id_item_nota_exportacao = :OLD_ID_ITEM_NOTA_EXPORTACAO)"_s;
    // Both queries delete from the same table by the same key, so one statement serves them.
    UPD_ItemExportacaoSaida->deleteSql = UPD_ItemExportacao->deleteSql;
    Q_ItemExportacaoSaida->setUpdateObject(UPD_ItemExportacaoSaida);
    for (platform::Query* q : {Q_ItemExportacao, Q_ItemExportacaoSaida}) {
        // One hook serves both queries although their quantity columns differ: findField skips the
        // name a query does not have. The entry-note grid shows QUANTIDADE and the shipment grid
        // QUANTIDADE_LOTE.
        q->afterOpen = [](platform::Dataset& d) {
            for (const char* c : {"QUANTIDADE_EXPORTADA", "QUANTIDADE", "QUANTIDADE_LOTE"})
                if (platform::Field* f = d.findField(QString::fromLatin1(c))) f->displayFormat = u"###,###0.000"_s;
        };
        q->afterInsert = [this](platform::Dataset& d) {
            // The key is drawn when the row is inserted, before it is posted. PostgreSQL does not
            // give a sequence number back, so a reference that is cancelled leaves a gap in the
            // keys.
            d.field(u"ID_ITEM_NOTA_EXPORTACAO"_s).setValue(banco().scalar(u"SELECT nextval('tulva_mat.sq_item_nota_exportacao')"_s));
            // The reference needs the key of a stored item. That is why ReferenciaClick stores the
            // item before it lets the sub-window insert a row.
            d.field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).setValue(item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value());
            d.field(u"CODIGO_MATERIAL"_s).setValue(MaterialDoItem());
        };
    }
    // Inside the sub-window's save: an entry-note reference takes no more than what is left of
    // the note's line, read again under the line's lock.
    Q_ItemExportacao->beforePost = [this](platform::Dataset& d) {
        // No lot quantity is passed for an entry note; what limits the amount is the balance taken
        // just below. A refusal is raised as an exception, so the balance is not touched and the
        // row is not posted. The refusal names the sub-window's field to correct: edtNumeroRE for
        // the RE number, otherwise the exported quantity.
        if (auto r = ChecaReferencia(d.field(u"NUMERO_RE"_s).value(), d.field(u"QUANTIDADE_EXPORTADA"_s).asFloat(), std::nullopt))
            frame::LevantaRecusa({r->texto, {}, r->campo == u"NUMERO_RE" ? u"edtNumeroRE"_s : u"edtQuantidadeExportada"_s,
                                  QMessageBox::Critical, {}});
        // The row's own key goes along with the quantity, because this runs both for a new
        // reference and for one that is being changed.
        ReservaSaldoExportacao(banco(), d.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).value(), d.field(u"CODIGO_MATERIAL"_s).value(),
                               d.field(u"QUANTIDADE_EXPORTADA"_s).asFloat(), d.field(u"ID_ITEM_NOTA_EXPORTACAO"_s).value());
    };
    Q_ItemExportacaoSaida->beforePost = [](platform::Dataset& d) {
        // For a shipment the exported quantity is checked against the row's own QUANTIDADE_LOTE,
        // and no balance is reserved.
        if (auto r = ChecaReferencia(d.field(u"NUMERO_RE"_s).value(), d.field(u"QUANTIDADE_EXPORTADA"_s).asFloat(),
                                     d.field(u"QUANTIDADE_LOTE"_s).asFloat()))
            frame::LevantaRecusa({r->texto, {}, {}, QMessageBox::Critical, {}});
    };
    DS_ItemExportacao = ui.source(u"DS_ItemExportacao"_s, Q_ItemExportacao);
    DS_ItemExportacaoSaida = ui.source(u"DS_ItemExportacaoSaida"_s, Q_ItemExportacaoSaida);
    pcExportacao = exportacao.tabs(u"pcExportacao"_s, platform::grow());
    platform::Area entrada =
        exportacao.page(pcExportacao, u"tsNotaEntradaExportacao"_s, u"Nota Entrada Referênciada(Exportação Indireta)"_s, Arrange::Row);
    tsNotaEntradaExportacao = entrada.widget();
    grdExportacao = entrada.grid(u"grdExportacao"_s, DS_ItemExportacao,
                                 {{u"ESPECIE"_s, u"Espécie"_s, 60},
                                  {u"SERIE"_s, u"Série"_s, 50},
                                  {u"NOTA_ENTRADA"_s, u"Documento"_s, 80},
                                  {u"FORNECEDOR"_s, u"Fornecedor"_s, 220},
                                  {u"DATA_ENTRADA"_s, u"Emissão"_s, 80},
                                  {u"QUANTIDADE"_s, u"Qtd. Compra"_s, 90},
                                  {u"QUANTIDADE_EXPORTADA"_s, u"Qtd. Exportada"_s, 90},
                                  {u"NUMERO_RE"_s, u"Nro. RE"_s, 100}},
                                 platform::grow());
    platform::Area botoesEntrada = entrada.panel(u"pnlBotoesExportacao"_s, Arrange::Column);
    b_incluiExportacao = botoesEntrada.button(u"b_incluiExportacao"_s, u"+"_s, {}, u"Inclui Nota Referenciada"_s);
    b_alteraExportacao = botoesEntrada.button(u"b_alteraExportacao"_s, u"..."_s, {}, u"Altera Nota Relacionada de exportação"_s);
    b_excluiExportacao = botoesEntrada.button(u"b_excluiExportacao"_s, u"-"_s, {}, u"Exclui Nota Relacionada de Exportação"_s);
    botoesEntrada.stretch();
    platform::Area saida =
        exportacao.page(pcExportacao, u"tsNotaSaidaExportacao"_s, u"Nota Saída Referênciada (Remessa Formação Lote)"_s, Arrange::Row);
    tsNotaSaidaExportacao = saida.widget();
    grdExportacaoSaida = saida.grid(u"grdExportacaoSaida"_s, DS_ItemExportacaoSaida,
                                    {{u"ESPECIE"_s, u"Espécie"_s, 60},
                                     {u"SERIE"_s, u"Série"_s, 50},
                                     {u"NOTA_SAIDA"_s, u"Documento"_s, 80},
                                     {u"CLIENTE"_s, u"Cliente"_s, 220},
                                     {u"DATA_EMISSAO"_s, u"Emissão"_s, 80},
                                     {u"QUANTIDADE_LOTE"_s, u"Qtde Lote"_s, 90},
                                     {u"QUANTIDADE_EXPORTADA"_s, u"Qtde Exportada"_s, 90},
                                     {u"NUMERO_RE"_s, u"Nro. RE"_s, 100}},
                                    platform::grow());
    platform::Area botoesSaida = saida.panel(u"pnlBotoesRemessa"_s, Arrange::Column);
    b_incluiRemessa = botoesSaida.button(u"b_incluiRemessa"_s, u"+"_s, {}, u"Inclui Nota Referenciada de Remessa"_s);
    b_excluiRemessa = botoesSaida.button(u"b_excluiRemessa"_s, u"-"_s, {}, u"Exclui Nota Relacionada de Remessa"_s);
    b_alteraRemessa = botoesSaida.button(u"b_alteraRemessa"_s, u"..."_s, {}, u"Altera Nota Relacionada de Remessa"_s);
    botoesSaida.stretch();
    // The six buttons share one method. The first argument picks the kind of reference, false for
    // entry notes and true for shipments, and the second the operation.
    ui.on(b_incluiExportacao, [this] { ReferenciaClick(false, Operacao::Inclui); });
    ui.on(b_alteraExportacao, [this] { ReferenciaClick(false, Operacao::Altera); });
    ui.on(b_excluiExportacao, [this] { ReferenciaClick(false, Operacao::Exclui); });
    ui.on(b_incluiRemessa, [this] { ReferenciaClick(true, Operacao::Inclui); });
    ui.on(b_alteraRemessa, [this] { ReferenciaClick(true, Operacao::Altera); });
    ui.on(b_excluiRemessa, [this] { ReferenciaClick(true, Operacao::Exclui); });
    // A double click on a shipment does the same as its "..." button, including the test that the
    // button is enabled.
    ui.on(grdExportacaoSaida, &QAbstractItemView::doubleClicked, [this] { ReferenciaClick(true, Operacao::Altera); });
    // Changing the page reopens the query of the page that comes to the front, so its rows are
    // read again. AbreExportacao does nothing while the export pages are not in use, so a change
    // made during set-up is harmless before the flag is set.
    ui.on(pcExportacao, &QTabWidget::currentChanged, [this] { AbreExportacao(); });
    // The sub-windows get this window as their parent, and the global names are pointed at the
    // ones made last.
    F_Nota_Avulsa_Detalhe_item_exportacao = ItemExportacao = new TF_Nota_Avulsa_Detalhe_item_exportacao(this);
    F_NotaAvulsaDetalheItemExportacaoRemessa = ItemExportacaoRemessa = new TF_NotaAvulsaDetalheItemExportacaoRemessa(this);
    // Fixed assets: the links of the item ("Bens"), its write-off and its placement.
    platform::Area patrimonio = corpo.page(PageControl, u"tsPatrimonio"_s, u"Patrimônio"_s, Arrange::Column);
    tsPatrimonio = patrimonio.widget();
    pcPatrimonio = patrimonio.tabs(u"pcPatrimonio"_s, platform::grow());
    platform::Area bens = patrimonio.page(pcPatrimonio, u"tsBens"_s, u"Bens"_s, Arrange::Row);
    tsBens = bens.widget();
    // Despite its name, the parameter :ID_ITEM_NOTA_SERVICO_BEM carries the item's key, not a
    // link's: it is compared with sequencial_item_nota_servico, and AbreBens binds it so. The LEFT
    // JOIN keeps a link in the list even when its asset is not found.
    Q_Bens = ui.query(u"Q_Bens"_s, uR"(
SELECT /*PRG# 4489*/ x.id_item_nota_servico_bem, x.sequencial_item_nota_servico, x.id_bem, b.descricao, b.codigo_bem
  FROM tulva_mat.item_nota_servico_bem x
  LEFT JOIN tulva_fis.bem b ON b.id_bem = x.id_bem
 WHERE x.sequencial_item_nota_servico = :ID_ITEM_NOTA_SERVICO_BEM
 ORDER BY x.id_item_nota_servico_bem)"_s);
    Q_Bens->setCachedUpdates(true);
    // The query joins the asset table for the code and description, so the writing is spelled out
    // here and touches item_nota_servico_bem alone.
    UPD_Bens = new platform::UpdateSql(this);
    UPD_Bens->setObjectName(u"UPD_Bens"_s);
    UPD_Bens->insertSql = uR"(
INSERT /*PRG# 4489*/ INTO tulva_mat.item_nota_servico_bem (id_item_nota_servico_bem, sequencial_item_nota_servico, id_bem)
VALUES (:ID_ITEM_NOTA_SERVICO_BEM, :SEQUENCIAL_ITEM_NOTA_SERVICO, :ID_BEM))"_s;
    UPD_Bens->modifySql = uR"(
UPDATE /*PRG# 4489*/ tulva_mat.item_nota_servico_bem
   SET id_item_nota_servico_bem = :ID_ITEM_NOTA_SERVICO_BEM, sequencial_item_nota_servico = :SEQUENCIAL_ITEM_NOTA_SERVICO,
       id_bem = :ID_BEM
 WHERE id_item_nota_servico_bem = :OLD_ID_ITEM_NOTA_SERVICO_BEM)"_s;
    UPD_Bens->deleteSql =
        u"DELETE /*PRG# 4489*/ FROM tulva_mat.item_nota_servico_bem WHERE id_item_nota_servico_bem = :OLD_ID_ITEM_NOTA_SERVICO_BEM"_s;
    Q_Bens->setUpdateObject(UPD_Bens);
    // Supplies the key and nothing else. The asset and the item are set by b_incluiBemClick
    // between the append and the post.
    Q_Bens->afterInsert = [this](platform::Dataset& d) {
        d.field(u"ID_ITEM_NOTA_SERVICO_BEM"_s).setValue(banco().scalar(u"SELECT nextval('tulva_mat.sq_item_nota_servico_bem')"_s));
    };
    DS_Bens = ui.source(u"DS_Bens"_s, Q_Bens);
    grdBens = bens.grid(u"grdBens"_s, DS_Bens, {{u"CODIGO_BEM"_s, u"Código"_s, 120}, {u"DESCRICAO"_s, u"Descrição"_s, 420}},
                        platform::grow());
    // The grid shows the links without editing them: a link is made by "+" and removed by "-", in
    // units of their own.
    grdBens->setReadOnly(true);
    platform::Area botoesBens = bens.panel(u"pnlBotoesBens"_s, Arrange::Column);
    b_incluiBem = botoesBens.button(u"b_incluiBem"_s, u"+"_s, {}, u"Inclui Adiantamento"_s);
    b_excluiBem = botoesBens.button(u"b_excluiBem"_s, u"-"_s, {}, u"Exclui Adiantamento"_s);
    botoesBens.stretch();
    platform::Area baixa = patrimonio.page(pcPatrimonio, u"tsBaixa"_s, u"Baixa"_s, Arrange::GridCaptionsAbove);
    tsBaixa = baixa.widget();
    // The description beside a coded field is a column of the item too, filled by the field's exit
    // and not by the user.
    edtTipoBaixa = comBotao(baixa, "edtTipoBaixa", campo("ID_TIPO_BAIXA_BEM"), u"Tipo"_s, 1, 0, "b_tipoBaixa", b_tipoBaixa);
    baixa.edit(u"edtDescricaoTipoBaixa"_s, campo("DESC_TIPO_BAIXA"), {}, at(1, 1))->setEnabled(false);
    baixa.memo(u"memoObservacaoBaixa"_s, campo("OBSERVACAO_BAIXA_BEM"), u"Observações"_s, at(3, 0, 1, 2));
    baixa.stretchColumn(1);
    platform::Area local = patrimonio.page(pcPatrimonio, u"tsLocalizacao"_s, u"Localização"_s, Arrange::GridCaptionsAbove);
    tsLocalizacao = local.widget();
    edtObjetoCusto = comBotao(local, "edtObjetoCusto", campo("CODIGO_OBJETO_CUSTO_BEM"), u"Objeto Custo"_s, 1, 0, "b_objetoCusto",
                              b_objetoCusto);
    local.edit(u"edtDescricaoObjetoCusto"_s, campo("DESC_OBJETO_CUSTO"), {}, at(1, 1))->setEnabled(false);
    edtLocal = comBotao(local, "edtLocal", campo("ID_LOCAL_BEM"), u"Local"_s, 3, 0, "b_local", b_local);
    local.edit(u"edtDescricaoLocal"_s, campo("DESC_LOCAL"), {}, at(3, 1))->setEnabled(false);
    edtResponsavel = comBotao(local, "edtResponsavel", campo("RESPONSAVEL_BEM"), u"Responsável"_s, 5, 0, "b_responsavel", b_responsavel);
    local.memo(u"memoObservacaoLocal"_s, campo("OBSERVACAO_LOCAL_BEM"), u"Observações"_s, at(7, 0, 1, 2));
    local.stretchColumn(1);
    ui.on(b_incluiBem, [this] { b_incluiBemClick(); });
    ui.on(b_excluiBem, [this] { b_excluiBemClick(); });
    ui.on(b_tipoBaixa, [this] { b_tipoBaixaClick(); });
    ui.on(b_objetoCusto, [this] { b_objetoCustoClick(); });
    ui.on(b_local, [this] { b_localClick(); });
    ui.on(b_responsavel, [this] { b_responsavelClick(); });
    edtTipoBaixa->onExit = [this](QWidget&) { edtTipoBaixaExit(); };
    edtObjetoCusto->onExit = [this](QWidget&) { edtObjetoCustoExit(); };
    edtLocal->onExit = [this](QWidget&) { edtLocalExit(); };
    platform::Area complemento = corpo.page(PageControl, u"TabSheetComplemento"_s, u"Impostos"_s, Arrange::Column);
    // The tax page used in place of tsImpostos. Its controls are bound to the same columns, so a
    // value typed here is read by the same computations.
    TabSheetComplemento = complemento.widget();
    platform::Area cfopC = complemento.panel(u"pnlCfopComplemento"_s, Arrange::GridCaptionsAbove);
    edtCfopComplemento = comBotao(cfopC, "edtCfopComplemento", campo("CODIGO_NATUREZA_OPERACAO"), u"CFOP"_s, 1, 0, "b_cfopComplemento",
                                  b_cfopComplemento);
    cfopC.edit(u"edtDescricaoCfopComplemento"_s, campo("DESCRICAO_NATUREZA_OPERACAO"), {}, at(1, 1))->setEnabled(false);
    cfopC.edit(u"edtNcmComplemento"_s, campo("CODIGO_NCM"), u"NCM"_s, at(1, 2))->setEnabled(false);
    pcImpostosComplemento = complemento.tabs(u"pcImpostosComplemento"_s);
    platform::Area icmsC = complemento.page(pcImpostosComplemento, u"tsICMS"_s, u"ICMS"_s, Arrange::GridCaptionsAbove);
    edtSituacaoTributariaComplemento = comBotao(icmsC, "edtSituacaoTributariaComplemento", campo("CODIGO_SITUACAO_TRIBUTARIA"), u"CST"_s, 1,
                                                0, "b_situacaoComplemento", b_situacaoComplemento);
    edtBaseIcmsComplemento = icmsC.edit(u"edtBaseIcmsComplemento"_s, campo("BASE_CALCULO_ICMS"), u"Base Cálculo"_s, at(1, 1));
    platform::DBEdit* aliquotaIcmsC = icmsC.edit(u"edtAliquotaIcmsComplemento"_s, campo("ICMS"), u"Aliq."_s, at(1, 2));
    platform::DBEdit* reducaoIcmsC = icmsC.edit(u"edtReducaoIcmsComplemento"_s, campo("REDUCAO_BASE_ICMS"), u"Aliq. Redução"_s, at(1, 3));
    platform::DBEdit* valorIcmsC = icmsC.edit(u"edtValorIcmsComplemento"_s, campo("VALOR_ICMS_NFE"), u"Valor Imposto"_s, at(1, 4));
    rgModalidadeIcmsComplemento =
        icmsC.radioGroup(u"rgModalidadeIcmsComplemento"_s, campo("MODALIDADE_ICMS"), u"Base ICMS calculada com Pauta"_s, {}, at(3, 0));
    rgModalidadeIcmsComplemento->setItems({u"Sim"_s, u"Não"_s}, {u"1"_s, u"3"_s});
    edtAliquotaDesoneracaoComplemento = icmsC.edit(u"edtAliquotaDesoneracaoComplemento"_s, campo("ALIQUOTA_DESONERACAO"),
                                                   u"Alíquota Desoneração %"_s, at(3, 1));
    edtValorDesoneracaoComplemento =
        icmsC.edit(u"edtValorDesoneracaoComplemento"_s, campo("VALOR_DESONERACAO"), u"Valor Desoneração"_s, at(3, 2));
    platform::Area stC = complemento.page(pcImpostosComplemento, u"tsICMSSTComplemento"_s, u"ICMS ST"_s, Arrange::GridCaptionsAbove);
    platform::DBRadioGroup* modalidadeStC =
        stC.radioGroup(u"rgModalidadeStComplemento"_s, campo("MODALIDADE_ICMS_ST"), u"Base ICMS calculada com Pauta"_s, {}, at(1, 0));
    modalidadeStC->setItems({u"Sim"_s, u"Não"_s}, {u"1"_s, u"3"_s});
    platform::DBEdit* baseStC = stC.edit(u"edtBaseStComplemento"_s, campo("BASE_CALCULO_ICMS_ST"), u"Base Cálculo"_s, at(1, 1));
    platform::DBEdit* aliquotaStC = stC.edit(u"edtAliquotaStComplemento"_s, campo("ALIQUOTA_ICMS_ST"), u"Alíquota"_s, at(1, 2));
    platform::DBEdit* valorStC = stC.edit(u"edtValorStComplemento"_s, campo("VALOR_ICMS_ST"), u"Valor Imposto"_s, at(1, 3));
    // Held twice on purpose: the local goes into the control table below, and the member lets
    // B_GravaClick test whether a situation has opened the field.
    platform::DBEdit* reducaoStC = edtReducaoStComplemento = stC.edit(u"edtReducaoStComplemento"_s, campo("REDUCAO_BASE_ICMS_ST"), u"Aliq. Redução"_s, at(1, 4));
    platform::Area ipiC = complemento.page(pcImpostosComplemento, u"tsIPIComplemento"_s, u"IPI"_s, Arrange::GridCaptionsAbove);
    platform::DBEdit* baseIpiC = ipiC.edit(u"edtBaseIpiComplemento"_s, campo("BASE_CALCULO_IPI"), u"Base Cálculo"_s, at(1, 0));
    platform::DBEdit* aliquotaIpiC = ipiC.edit(u"edtAliquotaIpiComplemento"_s, campo("IPI"), u"Aliq."_s, at(1, 1));
    platform::DBEdit* valorIpiC = ipiC.edit(u"edtValorIpiComplemento"_s, campo("IPI_VALOR"), u"Valor Imposto"_s, at(1, 2));
    edtSituacaoIpiComplemento = comBotao(ipiC, "edtSituacaoIpiComplemento", campo("SITUACAO_TRIBUTARIA_IPI"), u"CST"_s, 1, 3,
                                         "b_situacaoIpiComplemento", b_situacaoIpiComplemento);
    platform::Area pisC = complemento.page(pcImpostosComplemento, u"tsPISComplemento"_s, u"PIS"_s, Arrange::GridCaptionsAbove);
    platform::DBEdit* basePisC = pisC.edit(u"edtBasePisComplemento"_s, campo("BASE_CALCULO_PIS"), u"Base Cálculo"_s, at(1, 0));
    platform::DBEdit* aliquotaPisC = pisC.edit(u"edtAliquotaPisComplemento"_s, campo("ALIQUOTA_PERCENTUAL_PIS"), u"Aliq."_s, at(1, 1));
    platform::DBEdit* valorPisC = pisC.edit(u"edtValorPisComplemento"_s, campo("VALOR_PIS_NFE"), u"Valor Imposto"_s, at(1, 2));
    edtSituacaoPisComplemento = comBotao(pisC, "edtSituacaoPisComplemento", campo("SITUACAO_TRIBUTARIA_PIS"), u"Situação Tributária PIS"_s, 1,
                                         3, "b_situacaoPisComplemento", b_situacaoPisComplemento);
    platform::Area cofC = complemento.page(pcImpostosComplemento, u"tsCOFINSComplemento"_s, u"COFINS"_s, Arrange::GridCaptionsAbove);
    platform::DBEdit* baseCofC = cofC.edit(u"edtBaseCofinsComplemento"_s, campo("BASE_CALCULO_COFINS"), u"Base Cálculo"_s, at(1, 0));
    platform::DBEdit* aliquotaCofC = cofC.edit(u"edtAliquotaCofinsComplemento"_s, campo("ALIQUOTA_PERCENTUAL_COFINS"), u"Aliq."_s, at(1, 1));
    platform::DBEdit* valorCofC = cofC.edit(u"edtValorCofinsComplemento"_s, campo("VALOR_COFINS_NFE"), u"Valor Imposto"_s, at(1, 2));
    edtSituacaoCofinsComplemento = comBotao(cofC, "edtSituacaoCofinsComplemento", campo("SITUACAO_TRIBUTARIA_COFINS"),
                                            u"Situação Tributária COFINS"_s, 1, 3, "b_situacaoCofinsComplemento", b_situacaoCofinsComplemento);
    platform::Area outrosC = complemento.page(pcImpostosComplemento, u"tsOutrosComplemento"_s, u"OUTROS"_s, Arrange::GridCaptionsAbove);
    outrosC.edit(u"edtInssComplemento"_s, campo("INSS"), u"INSS"_s, at(1, 0));
    outrosC.edit(u"edtIrrfComplemento"_s, campo("IRRF"), u"IRRF"_s, at(1, 1));
    outrosC.edit(u"edtIssComplemento"_s, campo("ISS"), u"ISS"_s, at(1, 2));
    platform::Area iva = complemento.page(pcImpostosComplemento, u"tsIVA"_s, u"IVA"_s, Arrange::GridCaptionsAbove);
    tsIVA = iva.widget();
    iva.edit(u"edtInciso"_s, campo("IVA_INCISO"), u"Inciso"_s, at(1, 0));
    // The IVA page has no base, rate or value columns of its own: it reuses BASE_CALCULO_ICMS,
    // ICMS and VALOR_ICMS_NFE, and its "Rubro" reuses the ICMS situation. FormShow shows this page
    // instead of the others, not beside them, when the category calls for it.
    platform::DBEdit* baseIva = iva.edit(u"edtBaseIva"_s, campo("BASE_CALCULO_ICMS"), u"Base Cálculo"_s, at(1, 1));
    platform::DBEdit* aliquotaIva = iva.edit(u"edtAliquotaIva"_s, campo("ICMS"), u"Alíquota"_s, at(1, 2));
    platform::DBEdit* valorIva = iva.edit(u"edtValorIva"_s, campo("VALOR_ICMS_NFE"), u"Valor Imposto"_s, at(1, 3));
    edtRubro = comBotao(iva, "edtRubro", campo("CODIGO_SITUACAO_TRIBUTARIA"), u"Rubro"_s, 3, 0, "b_rubro", b_rubro);
    platform::Area difalC = complemento.page(pcImpostosComplemento, u"tsDIFALComplemento"_s, u"DIFAL"_s, Arrange::GridCaptionsAbove);
    tsDIFALComplemento = difalC.widget();
    difalC.edit(u"edtBaseDifalComplemento"_s, campo("BASE_CALCULO_ICMS_UF_DESTINO"), u"Base Calc. UF Término"_s, at(1, 0));
    difalC.edit(u"edtAliquotaDestinoComplemento"_s, campo("ALIQ_ICMS_INTERNA_UF_DESTINO"), u"Alíquota UF Término"_s, at(1, 1));
    difalC.edit(u"edtValorInicioComplemento"_s, campo("VALOR_ICMS_INTER_UF_REM"), u"Valor ICMS Início"_s, at(1, 2));
    difalC.edit(u"edtReducaoDestinoComplemento"_s, campo("ALIQ_INT_REDUCAO_DEST_DIFAL"), u"Alíquota Redução UF Término"_s, at(3, 0));
    difalC.edit(u"edtPartilhaComplemento"_s, campo("PERCENTUAL_ICMS_INTER_PART"), u"Percentual Partilha"_s, at(3, 1));
    difalC.edit(u"edtValorTerminoComplemento"_s, campo("VALOR_ICMS_INTER_UF_DESTINO"), u"Valor ICMS Término"_s, at(3, 2));
    difalC.edit(u"edtFcpComplemento"_s, campo("PERCENTUAL_COMBATE_POBREZA"), u"Percentual Combate Pobreza"_s, at(5, 0));
    difalC.edit(u"edtValorFcpComplemento"_s, campo("VALOR_COMBATE_POBREZA"), u"Valor Combate Pobreza"_s, at(5, 1));
    QPushButton* calcularDifalC = difalC.button(u"btnCalcularDifalComplemento"_s, u"Calcular"_s, at(5, 2));
    // The computed fields of the complement page and the fields verifica_situacao opens and closes.
    for (QWidget* w : {static_cast<QWidget*>(edtBaseIcmsComplemento), static_cast<QWidget*>(valorIcmsC), static_cast<QWidget*>(baseIpiC),
                       static_cast<QWidget*>(valorIpiC), static_cast<QWidget*>(basePisC), static_cast<QWidget*>(valorPisC),
                       static_cast<QWidget*>(baseCofC), static_cast<QWidget*>(valorCofC), static_cast<QWidget*>(baseIva),
                       static_cast<QWidget*>(valorIva)})
        calculadosComplemento_.push_back(w);
    using C = CampoImposto;
    // Ties the names verifica_situacao answers with to the widgets of the complement page. A
    // control missing here would keep its state whatever the situation says. The regular page has
    // a table of the same kind inside verifica_situacao.
    controlesComplemento_ = {{C::AliquotaIcmsComplemento, aliquotaIcmsC}, {C::ReducaoIcmsComplemento, reducaoIcmsC},
                             {C::BaseIcmsComplemento, edtBaseIcmsComplemento}, {C::ValorIcmsComplemento, valorIcmsC},
                             {C::AliquotaIva, aliquotaIva}, {C::BaseIva, baseIva}, {C::ValorIva, valorIva},
                             {C::ModalidadeStComplemento, modalidadeStC}, {C::BaseStComplemento, baseStC},
                             {C::AliquotaStComplemento, aliquotaStC},     {C::ReducaoStComplemento, reducaoStC},
                             {C::ValorStComplemento, valorStC},           {C::AliquotaIpiComplemento, aliquotaIpiC},
                             {C::BaseIpiComplemento, baseIpiC},           {C::ValorIpiComplemento, valorIpiC},
                             {C::SituacaoPisComplemento, edtSituacaoPisComplemento}, {C::BasePisComplemento, basePisC},
                             {C::AliquotaPisComplemento, aliquotaPisC},   {C::ValorPisComplemento, valorPisC},
                             {C::SituacaoCofinsComplemento, edtSituacaoCofinsComplemento}, {C::BaseCofinsComplemento, baseCofC},
                             {C::AliquotaCofinsComplemento, aliquotaCofC}, {C::ValorCofinsComplemento, valorCofC}};
    // The complement PIS and COFINS values follow their base and rate.
    for (auto [base, aliquota, valor] : {std::tuple{basePisC, aliquotaPisC, "VALOR_PIS_NFE"}, {baseCofC, aliquotaCofC, "VALOR_COFINS_NFE"}})
        for (platform::DBEdit* e : {base, aliquota})
            e->onExit = [this, e, valor](QWidget&) {
                // On a note that is not complementary the whole line is recomputed first; the
                // value set below is then taken from the base and rate the row holds after that.
                if (v_nota_complementar == 0 && editando()) Recalcula();
                if (!editando()) return;
                platform::Dataset& d = item();
                // One handler serves four fields. The name of the value column tells whether the
                // exit belongs to PIS or to COFINS, and the base and rate columns follow from it.
                const bool pis = QLatin1StringView(valor) == QLatin1StringView("VALOR_PIS_NFE");
                platform::Field& b = d.field(pis ? u"BASE_CALCULO_PIS"_s : u"BASE_CALCULO_COFINS"_s);
                platform::Field& a = d.field(pis ? u"ALIQUOTA_PERCENTUAL_PIS"_s : u"ALIQUOTA_PERCENTUAL_COFINS"_s);
                // A Null base or rate is stored as 0 in the row before the product is taken, so
                // the fields show the figure the value was computed from.
                if (b.isNull()) b.setValue(0);
                if (a.isNull()) a.setValue(0);
                // The rate is a percentage: a base of 1000 at 1.65 gives 1000 * 1.65 / 100 = 16.5.
                // No rounding is done here.
                d.field(QString::fromLatin1(valor)).setValue(b.asFloat() * a.asFloat() / 100);
            };
    ui.on(calcularDifalC, [this] { btnCalcularDifalClick(); });
    platform::Area nfse = corpo.page(PageControl, u"TabSheetNFSE"_s, u"Impostos"_s, Arrange::GridCaptionsAbove);
    TabSheetNFSE = nfse.widget();
    nfse.edit(u"edtBaseIss"_s, campo("BASE_CALCULO_ISS"), u"Base Cálculo"_s, at(1, 0))->setEnabled(false);
    // The rate is the one open field of this page. The base and the value beside it are closed and
    // are filled by CalculaIss.
    edtIss = nfse.edit(u"edtIss"_s, campo("ISS"), u"Alíquota ISS"_s, at(1, 1));
    nfse.edit(u"edtValorIss"_s, campo("VALOR_ISS"), u"Valor ISS"_s, at(1, 2))->setEnabled(false);

    // Value triggers: the entry and exit values of quantity, weight and unit value.
    edtQuantidade->onEnter = [this](QWidget&) { estado.old_quantidade = item().field(u"QUANTIDADE"_s).asFloat(); };
    // The order counts. The new quantity has to be in the shared state before Recalcula uses that
    // state, and the ISS and the relief read the row again afterwards, so they work on the totals
    // Recalcula has just written.
    edtQuantidade->onExit = [this](QWidget&) {
        estado.new_quantidade = item().field(u"QUANTIDADE"_s).asFloat();
        Recalcula();
        CalculaIss();
        CalculaValorDesoneracao();
    };
    // The value on entry goes to the shared state, and the exit adds the new one, so the
    // computations are given both sides of the change. Quantity and unit value follow the same
    // pattern.
    edtPeso->onEnter = [this](QWidget&) { estado.old_peso = item().field(u"PESO"_s).asFloat(); };
    edtPeso->onExit = [this](QWidget&) {
        estado.new_peso = item().field(u"PESO"_s).asFloat();
        Recalcula();
        CalculaValorDesoneracao();
    };
    edtValorUnitario->onEnter = [this](QWidget&) { estado.old_unitario = item().field(u"VALOR_UNITARIO"_s).asFloat(); };
    edtValorUnitario->onExit = [this](QWidget&) {
        estado.new_unitario = item().field(u"VALOR_UNITARIO"_s).asFloat();
        if (!editando()) return;
        // A typed unit value leads to the total directly and not through Recalcula, which on a
        // category that launches items by total would go the other way and derive the unit value
        // from the old total.
        Valor_Total();
        CalculaIss();
        CalculaValorDesoneracao();
        // Without quantity and weight the line can only be given by its total.
        if (SemQuantidadeNemPeso()) frame::HabilitaCampo(edtValorTotal, true);
    };
    // The mirror of the unit value's exit: the total was typed, so the unit value is derived from
    // it. With neither quantity nor weight the unit field is opened as well.
    edtValorTotal->onExit = [this](QWidget&) {
        if (!editando()) return;
        Valor_Unitario();
        CalculaIss();
        CalculaValorDesoneracao();
        if (SemQuantidadeNemPeso()) frame::HabilitaCampo(edtValorUnitario, true);
    };
    // The percentage and the amount are two views of one discount. The helper decides whether the
    // exit has anything to do; when it says no, or the row is not being edited, nothing is written
    // and nothing is recomputed.
    edtDescontoPercentual->onExit = [this](QWidget&) {
        ItemNotaAvulsa i = LeItem();
        if (!editando() || !SaidaDescontoPercentual(i, estado, i.descontoPercentual)) return;
        GravaItem(i);
        Recalcula();
        CalculaValorDesoneracao();
    };
    edtDescontoValor->onExit = [this](QWidget&) {
        ItemNotaAvulsa i = LeItem();
        if (!editando() || !SaidaDescontoValor(i, estado, i.descontoValor)) return;
        // The discount is written before Recalcula, because Recalcula reads the item from the row
        // again and would not see a change left in the local copy.
        GravaItem(i);
        Recalcula();
        CalculaValorDesoneracao();
    };
    // The unit code: its description, then the line again (a "KG" unit totals by weight).
    unidade->onExit = [this](QWidget&) {
        if (!editando()) return;
        platform::Dataset& d = item();
        d.field(u"UNIDADE_MEDIDA"_s).setValue(frame::BuscaValor(banco(), u"TULVA_MAT.UNIDADE_MEDIDA"_s, u"DESCRICAO"_s,
                                                                u"CODIGO_UNIDADE_MEDIDA"_s, d.field(u"CODIGO_UNIDADE_MEDIDA"_s).value()));
        Recalcula();
    };
    // The rates of either tax page (the complement page's ST, IPI, ICMS and IVA rates too) recompute
    // the line of a note that is not complementary.
    for (platform::DBEdit* e : {edtAliquotaIcms, edtBaseIcms, edtIcmsDiferido, edtAliquotaIpi, edtAliquotaSt, edtReducaoSt, edtAliquotaPis,
                                edtAliquotaCofins, aliquotaStC, reducaoStC, aliquotaIpiC, aliquotaIcmsC, aliquotaIva})
        e->onExit = [this](QWidget&) {
            // On a complementary note the figures are the user's own, so leaving a rate does not
            // recompute the line and overwrite them.
            if (v_nota_complementar == 0 && editando()) Recalcula();
        };
    // A typed IPI value recomputes the line on any note.
    edtValorIpi->onExit = [this](QWidget&) {
        if (editando()) Recalcula();
    };
    edtIss->onExit = [this](QWidget&) { CalculaIss(); };
    // The ICMS reduction: a changed reduction recomputes the benefit's relief.
    edtReducaoIcms->onEnter = [this](QWidget&) {
        // A negative reduction is remembered as 0. The exit compares against this value to see
        // whether the reduction changed.
        estado.old_reducao_base_icms = std::max(0.0, item().field(u"REDUCAO_BASE_ICMS"_s).asFloat());
    };
    // Shared by the reduction fields of both tax pages. Entering with 0 and leaving with 30 runs
    // the benefit's relief; entering and leaving with 30 does not. The new value then becomes the
    // old one, so a second exit without a change does no work.
    const auto desoneracaoPelaReducao = [this] {
        const double reducao = item().field(u"REDUCAO_BASE_ICMS"_s).asFloat();
        if (reducao != estado.old_reducao_base_icms) CalculaDesoneracaoBeneficio();
        estado.old_reducao_base_icms = std::max(0.0, reducao);
    };
    // The line is recomputed first, so the relief that follows reads the base already reduced.
    edtReducaoIcms->onExit = [this, desoneracaoPelaReducao](QWidget&) {
        if (v_nota_complementar == 0 && editando()) Recalcula();
        desoneracaoPelaReducao();
    };
    // The complement page's reduction: a complementary note reduces its typed total into the ICMS
    // base; any other note recomputes the line.
    reducaoIcmsC->onEnter = edtReducaoIcms->onEnter;
    reducaoIcmsC->onExit = [this, desoneracaoPelaReducao](QWidget&) {
        platform::Dataset& d = item();
        // A complementary note's total is typed, not derived, so the reduction is applied straight
        // to it and the rest of the line is left alone.
        if (v_nota_complementar == 1) {
            const double total = d.field(u"VALOR_TOTAL"_s).asFloat();
            // With a total of 1000 and a reduction of 30 the base becomes 1000 - 300 = 700. A
            // total of 0 leaves the base as it was, so a base typed without a total is not wiped.
            if (editando() && total != 0)
                d.field(u"BASE_CALCULO_ICMS"_s)
                    .setValue(total - RedondaValores(2, total * d.field(u"REDUCAO_BASE_ICMS"_s).asFloat() / 100));
        } else if (editando()) {
            Recalcula();
        }
        desoneracaoPelaReducao();
    };
    // Leaving the complement page's tabs for another control of this window recomputes the line
    // of a note that is not complementary (a message box taking the focus is not leaving them).
    ui.on(qApp, &QApplication::focusChanged, [this, abas = QPointer<QTabWidget>(pcImpostosComplemento)](QWidget* antes, QWidget* agora) {
        // The conditions let through a move from inside the tabs to a control of this same window
        // outside them. A null side means the focus came from, or went to, something outside the
        // application, and the QPointer is null once the tabs are destroyed, which can happen
        // while this signal is still arriving.
        if (!abas || !antes || !agora || agora->window() != this || !abas->isAncestorOf(antes) || abas->isAncestorOf(agora))
            return;
        if (v_nota_complementar == 0 && editando()) Recalcula();
    });
    edtAliquotaDesoneracao->onEnter = [this](QWidget&) {
        estado.old_aliquota_desoneracao = std::max(0.0, item().field(u"ALIQUOTA_DESONERACAO"_s).asFloat());
    };
    // The relief is recomputed on leaving the rate, and the rate left behind becomes the old one
    // for the next comparison. A negative rate is remembered as 0.
    edtAliquotaDesoneracao->onExit = [this](QWidget&) {
        if (editando()) CalculaValorDesoneracao();
        estado.old_aliquota_desoneracao = std::max(0.0, item().field(u"ALIQUOTA_DESONERACAO"_s).asFloat());
    };
    // Remembered so that the exit can tell a new code from one merely passed over: a product's
    // defaults are fetched again just for a changed code.
    edtProduto->onEnter = [this](QWidget&) { old_produto = item().field(u"CODIGO_PRODUTO"_s).asString(); };
    edtProduto->onExit = [this](QWidget&) {
        // The validation has shown its message by now if it had one, so the exit is cut short
        // without another. It also returns false, with no message, when neither a product nor a
        // material code is filled.
        if (!ValidaProdutoServico()) platform::abortSilently();
        edtProdutoExit();
    };
    // The PIS/COFINS rule runs again only when the nature differs from this value. The rule itself
    // sets it to "0" after some refusals to force that.
    edtCfop->onEnter = [this](QWidget&) { old_cfop = item().field(u"CODIGO_NATUREZA_OPERACAO"_s).asString(); };
    edtCfop->onExit = [this](QWidget&) { edtCfopExit(); };
    // The exit compares the situation with this one to decide whether the benefit's reduction and
    // relief must be worked out again.
    edtSituacaoTributaria->onEnter = [this](QWidget&) {
        situacaoTributariaICMSAnterior = item().field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString();
    };
    edtSituacaoTributaria->onExit = [this](QWidget&) { edtSituacaoTributariaExit(); };
    edtSituacaoIpi->onExit = [this](QWidget&) { edtSituacaoIpiExit(); };
    edtSituacaoPisCofins->onExit = [this](QWidget&) { edtSituacaoPisCofinsExit(); };
    // These copy the function held at this moment, so they have to stay below the assignments for
    // the regular field. The copies read and write the row, which both fields share.
    edtSituacaoTributariaComplemento->onEnter = edtSituacaoTributaria->onEnter;
    edtSituacaoTributariaComplemento->onExit = edtSituacaoTributaria->onExit;
    edtRubro->onExit = [this](QWidget&) { edtRubroExit(); };
    // The IPI situation has one exit for both pages. PIS and COFINS do not, because the complement
    // page keeps their codes apart while the regular page copies one to the other.
    edtSituacaoIpiComplemento->onExit = [this](QWidget&) { edtSituacaoIpiExit(); };
    edtSituacaoPisComplemento->onExit = [this](QWidget&) { edtSituacaoPisComplementoExit(); };
    edtSituacaoCofinsComplemento->onExit = [this](QWidget&) { edtSituacaoCofinsComplementoExit(); };
    ui.on(btnCalcularDifal, [this] { btnCalcularDifalClick(); });
    // The inner pages: "PIS/COFINS" closes its computed fields and recalculates the item; a
    // complement page focuses its first field ("COFINS" moves no focus).
    ui.on(PageControlImpostos, &QTabWidget::currentChanged, [this] {
        // Entering any other inner page does nothing. On the PIS/COFINS page the bases and values
        // are closed again and the line is recomputed, so the page opens on current figures.
        if (PageControlImpostos->currentWidget() != tsPISCOFINS) return;
        for (QWidget* w : calculadosPisCofins_) frame::HabilitaCampo(w, false);
        if (v_nota_complementar == 0 && editando()) Recalcula();
    });
    ui.on(pcImpostosComplemento, &QTabWidget::currentChanged, [this, baseStC, icmsSt = stC.widget(), ipiC = ipiC.widget(),
                                                                     pisC = pisC.widget(), icmsC = icmsC.widget()] {
        // A page that matches none of the four gives no first field and the focus stays where it
        // was.
        QWidget* pagina = pcImpostosComplemento->currentWidget();
        QWidget* primeiro = pagina == icmsC  ? static_cast<QWidget*>(edtSituacaoTributariaComplemento)
                            : pagina == icmsSt ? static_cast<QWidget*>(baseStC)
                            : pagina == ipiC   ? static_cast<QWidget*>(edtSituacaoIpiComplemento)
                            : pagina == pisC   ? static_cast<QWidget*>(edtSituacaoPisComplemento)
                                               : nullptr;
        // The field may have been closed by the current situation, and a closed field is not given
        // the focus.
        if (primeiro && primeiro->isEnabled() && primeiro->focusPolicy() != Qt::NoFocus) primeiro->setFocus(Qt::OtherFocusReason);
    });
    // Both CFOP fields write the same column. A refusal inside the shared exit picks the field of
    // the page that is showing through Visivel.
    edtCfopComplemento->onEnter = edtCfop->onEnter;
    edtCfopComplemento->onExit = edtCfop->onExit;
    rgTipo->onChange = [this](QWidget&) { rgTipoChange(); };
    rgTipo->onExit = [this](QWidget&) {
        if (item().field(u"TIPO"_s).asString() == u"S") edtProduto->setFocus(Qt::OtherFocusReason);
    };
    // The stock location's exit is the check of the typed code; the lookup runs it too, through
    // Pesquisa.
    edtAlmoxarifado->onExit = [this](QWidget&) { edtAlmoxarifadoExit(); };
    // The complement page's relief: its rate and the ICMS base recompute the relief value.
    edtAliquotaDesoneracaoComplemento->onEnter = edtAliquotaDesoneracao->onEnter;
    edtAliquotaDesoneracaoComplemento->onExit = edtAliquotaDesoneracao->onExit;
    edtBaseIcmsComplemento->onExit = [this](QWidget&) {
        if (editando()) CalculaValorDesoneracao();
    };

    // The lookups, by their buttons and F3 in their fields.
    const auto situacao = [this](platform::DBEdit* regular, platform::DBEdit* complemento, const char* sql, Dialogo dialogo,
                                 const QString& ordem = {}) {
        // The returned function is kept by the button after this constructor has ended, so it
        // captures by value. The page showing is looked up at the click and not here, since
        // FormShow changes it later. A null complemento means the field exists on one page alone
        // and is used as it is.
        return [this, regular, complemento, sql, dialogo, ordem] {
            Pesquisa(complemento ? Visivel(regular, complemento) : regular, QString::fromUtf8(sql), {}, 1, dialogo, ordem);
        };
    };
    ui.on(b_produto, [this] { b_produtoClick(); });
    ui.on(b_cfop, [this] { b_cfopClick(); });
    ui.on(b_cfopComplemento, [this] { b_cfopClick(); });
    ui.on(b_almoxarifado, [this] { b_almoxarifadoClick(); });
    ui.on(b_situacao, situacao(edtSituacaoTributaria, edtSituacaoTributariaComplemento, kSqlSituacoesIcms, Dialogo::Global));
    ui.on(b_situacaoComplemento, situacao(edtSituacaoTributaria, edtSituacaoTributariaComplemento, kSqlSituacoesIcms, Dialogo::Global));
    ui.on(b_rubro, situacao(edtRubro, nullptr, kSqlSituacoesIcms, Dialogo::Global));
    ui.on(b_situacaoIpi, situacao(edtSituacaoIpi, edtSituacaoIpiComplemento, kSqlSituacoesIpi, Dialogo::Global));
    ui.on(b_situacaoIpiComplemento, situacao(edtSituacaoIpi, edtSituacaoIpiComplemento, kSqlSituacoesIpi, Dialogo::Global));
    ui.on(b_situacaoPisComplemento, situacao(edtSituacaoPisComplemento, nullptr, kSqlSituacoesPisCofins, Dialogo::Global));
    ui.on(b_situacaoCofinsComplemento, situacao(edtSituacaoCofinsComplemento, nullptr, kSqlSituacoesPisCofins, Dialogo::Global));
    // The one situation list shown in the Global5 dialog, which takes the order column by name.
    ui.on(b_situacaoPisCofins, situacao(edtSituacaoPisCofins, nullptr, kSqlSituacoesPisCofins5, Dialogo::Global5, u"Código"_s));
    // eventFilter searches this list on F3 and clicks the button beside the field, so a new field
    // with a lookup has to be added here for the key to work. The buttons keep their own rules: a
    // disabled one does not open the search.
    pesquisas_ = {{edtProduto, b_produto},
                  {edtAlmoxarifado, b_almoxarifado},
                  {edtCfop, b_cfop},
                  {edtCfopComplemento, b_cfopComplemento},
                  {edtSituacaoTributaria, b_situacao},
                  {edtSituacaoTributariaComplemento, b_situacaoComplemento},
                  {edtRubro, b_rubro},
                  {edtSituacaoIpi, b_situacaoIpi},
                  {edtSituacaoIpiComplemento, b_situacaoIpiComplemento},
                  {edtSituacaoPisCofins, b_situacaoPisCofins},
                  {edtSituacaoPisComplemento, b_situacaoPisComplemento},
                  {edtSituacaoCofinsComplemento, b_situacaoCofinsComplemento},
                  {edtTipoBaixa, b_tipoBaixa},
                  {edtObjetoCusto, b_objetoCusto},
                  {edtLocal, b_local},
                  {edtResponsavel, b_responsavel}};
    // The filter sits on the fields themselves because the key arrives at the control that has the
    // focus.
    for (const auto& [caixa, botao] : pesquisas_) caixa->installEventFilter(this);
    FirstTabField = edtProduto;
    resize(860, 560);
}

platform::Connection& TF_Nota_Avulsa_Detalhe_Item::banco() const { return frame::Data_Base(); }

// The live row of the header's query, not a copy: what one method writes here is what the next one
// reads, and what the header stores.
platform::Dataset& TF_Nota_Avulsa_Detalhe_Item::item() const { return *cabecalho_->Q_Item_Servico; }

// The guard in front of most writes. Exits also run while the item is just being looked at, and
// then the row must not be touched.
bool TF_Nota_Avulsa_Detalhe_Item::editando() const
{
    const auto s = item().state();
    return s == platform::DatasetState::Insert || s == platform::DatasetState::Edit;
}

// Takes a snapshot of the row for the computation functions, which work on plain values and know
// nothing of the dataset. Each computation follows the same round: LeItem, the function,
// GravaItem. Changing the row between the first and the last step risks having GravaItem put the
// older figure back.
ItemNotaAvulsa TF_Nota_Avulsa_Detalhe_Item::LeItem() const
{
    const platform::Dataset& d = item();
    ItemNotaAvulsa i;
    // findField lets a column the query does not carry pass; its member keeps its default.
    for (const auto& n : kNumeros)
        if (const platform::Field* f = d.findField(QString::fromLatin1(n.coluna))) i.*n.membro = f->asFloat();
    // A Null leaves the optional empty, so the computation can tell a rate that was not given from
    // a rate of 0.
    for (const auto& o : kOpcionais)
        if (const platform::Field* f = d.findField(QString::fromLatin1(o.coluna)); f && !f->isNull()) i.*o.membro = f->asFloat();
    i.tipo = d.field(u"TIPO"_s).asString();
    i.codigoUnidadeMedida = d.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString();
    i.codigoSituacaoTributaria = d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString();
    i.codigoNaturezaOperacao = d.field(u"CODIGO_NATUREZA_OPERACAO"_s).asString();
    i.formaCalculoDifal = d.field(u"FORMA_CALCULO_DIFAL"_s).asString();
    i.codAjusteIcmsDesonerado = d.field(u"COD_AJUSTE_ICMS_DESONERADO"_s).asString();
    // The same care for the integer codes: a Null stays an empty optional, and GravaItem relies on
    // that to tell "cleared" from "unchanged".
    if (const platform::Field& f = d.field(u"MOTIVO_DESONERACAO_ICMS"_s); !f.isNull()) i.motivoDesoneracaoIcms = f.asInteger();
    if (const platform::Field& f = d.field(u"MODALIDADE_ICMS"_s); !f.isNull()) i.modalidadeIcms = f.asInteger();
    if (const platform::Field& f = d.field(u"MODALIDADE_ICMS_ST"_s); !f.isNull()) i.modalidadeIcmsSt = f.asInteger();
    return i;
}

// Writes back what a computation changed, comparing with the row field by field. The row must be
// in insert or edit for the writes, which is why the callers test editando() where the exit can
// run without it.
void TF_Nota_Avulsa_Detalhe_Item::GravaItem(const ItemNotaAvulsa& i)
{
    platform::Dataset& d = item();
    // A number equal to the row's is not written. LeItem read it through the same asFloat, so a
    // Null column stays Null unless the computation gave it another figure.
    for (const auto& n : kNumeros)
        if (platform::Field* f = d.findField(QString::fromLatin1(n.coluna)); f && f->asFloat() != i.*n.membro) f->setValue(i.*n.membro);
    // These are written whenever the member holds a value, without a comparison. An empty one is
    // passed over.
    for (const auto& o : kOpcionais)
        if (platform::Field* f = d.findField(QString::fromLatin1(o.coluna)); f && (i.*o.membro).has_value()) f->setValue(*(i.*o.membro));
    // An empty way of calculating the DIFAL means that the computation did not settle one, and the
    // row keeps its own.
    if (!i.formaCalculoDifal.isEmpty()) d.field(u"FORMA_CALCULO_DIFAL"_s).setValue(i.formaCalculoDifal);
    // Written only where the computation changed them, so a recomputation keeps what the row holds.
    const auto poeInteiro = [&d](const QString& coluna, const std::optional<int>& valor) {
        platform::Field& f = d.field(coluna);
        // Three cases lead to a write: a Null column that now has a value, a filled column whose
        // value was taken away, which becomes Null, and two different values. Equal values, or
        // Null against empty, leave the column alone.
        if (f.isNull() ? valor.has_value() : (!valor || f.asInteger() != *valor)) f.setValue(valor ? QVariant(*valor) : QVariant());
    };
    poeInteiro(u"MOTIVO_DESONERACAO_ICMS"_s, i.motivoDesoneracaoIcms);
    // MODALIDADE_ICMS is only read (the ST modality's default): no computation changes it, and a
    // row's Null stays Null.
    poeInteiro(u"MODALIDADE_ICMS_ST"_s, i.modalidadeIcmsSt);
    // The relief's adjustment code goes with its reason (set with a relief, cleared without one).
    if (i.codAjusteIcmsDesonerado != d.field(u"COD_AJUSTE_ICMS_DESONERADO"_s).asString())
        d.field(u"COD_AJUSTE_ICMS_DESONERADO"_s).setValue(i.codAjusteIcmsDesonerado.isEmpty() ? QVariant() : QVariant(i.codAjusteIcmsDesonerado));
}

// Gathers what the computations need to know of the note around the item. It queries the customer
// or supplier and the ICMS group on each call, so a recomputation costs those reads too; in return
// it follows a product or customer changed since the last one.
NotaDoItem TF_Nota_Avulsa_Detalhe_Item::Nota() const
{
    const platform::Query& n = *cabecalho_->lista()->Q_Nota_Saida;
    NotaDoItem nota;
    nota.ramoAtividade = ramo_;
    // Valor_Total replaces this figure with the note's stored TOTAL_PRODUTOS before computing;
    // Valor_Unitario and the DIFAL use it as given here.
    nota.totalProdutos = estado.valorTotalProdutosNota;
    nota.despesasAcessorias = n.field(u"DESPESAS_ACESSORIAS"_s).asFloat();
    // Not every opening of the note's list has the NOTA_PDV column, so its presence is tested, and
    // an absent one counts as Null.
    nota.notaPdv = n.findField(u"NOTA_PDV"_s) ? n.field(u"NOTA_PDV"_s).value() : QVariant();
    // Both levels are asked, because the IVA tab keeps its own visible mark even while the
    // complement page that contains it is hidden.
    nota.ivaVisivel = PageControl->isTabVisible(PageControl->indexOf(TabSheetComplemento))
                      && pcImpostosComplemento->isTabVisible(pcImpostosComplemento->indexOf(tsIVA));
    nota.casasMoeda = casasMoeda_;
    nota.transferenciaIcms = cabecalho_->NFE_transferencia_icms == 1;
    // An outgoing note may be to a customer or to a supplier; both codes are passed and the reader
    // picks.
    nota.entidade = LeEntidadeIcms(banco(), n.field(u"CODIGO_CLIENTE"_s).value(), n.field(u"CODIGO_FORNECEDOR"_s).value());
    nota.formaDifalGrupo = FormaDifalGrupoIcms(banco(), n.field(u"CODIGO_CLIENTE"_s).value(), item().field(u"CODIGO_PRODUTO"_s).asString(),
                                               n.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value());
    return nota;
}

// Chooses the direction of the computation. On a category that launches items by total the total
// is the given and the unit value follows; on the others the total follows from the unit value.
// Callers that know which of the two was typed call that method directly.
void TF_Nota_Avulsa_Detalhe_Item::Recalcula()
{
    if (v_lancar_item_valor_total == 1) Valor_Unitario();
    else Valor_Total();
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Total()
{
    ItemNotaAvulsa i = LeItem();
    NotaDoItem n = Nota();
    // The note's own total of products replaces the one kept in the state before the computation
    // runs.
    n.totalProdutos = cabecalho_->lista()->Q_Nota_Saida->field(u"TOTAL_PRODUTOS"_s).asFloat();
    manual_notes::Valor_Total(i, estado, n);
    GravaItem(i);
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario()
{
    ItemNotaAvulsa i = LeItem();
    const auto aviso = manual_notes::Valor_Unitario(i, estado, Nota());
    GravaItem(i);
    // The row is written before the message is shown, so the figures are in place while the user
    // reads it.
    if (aviso) platform::Messages::padrao(*aviso, QMessageBox::Information);
}

void TF_Nota_Avulsa_Detalhe_Item::CalculaIss()
{
    // The flag is copied into the state just before use, so the ISS follows the window's member
    // even if it was changed after FormShow.
    estado.nota_servico_eletronica = nota_servico_eletronica;
    ItemNotaAvulsa i = LeItem();
    manual_notes::CalculaIss(i, estado);
    GravaItem(i);
}

// Tests that the typed code exists and settles SEQUENCIAL_PRODUTO. It returns false without a
// message when both codes are empty, and with a message and the focus back on the field when the
// code is unknown; the exit handler then stops.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico()
{
    platform::Dataset& d = item();
    const QString produto = d.field(u"CODIGO_PRODUTO"_s).asString().trimmed();
    const QString material = d.field(u"CODIGO_MATERIAL"_s).asString().trimmed();
    // Either code is enough, since a service fills CODIGO_MATERIAL and a product CODIGO_PRODUTO.
    if (produto.isEmpty() && material.isEmpty()) return false;
    // The codes are compared as text, so a code that is not a number simply finds nothing instead
    // of failing in a conversion. The second half accepts materials of type 'S', the services.
    auto r = banco().exec(uR"(
SELECT p.sequencial_produto FROM tulva_ven.produto p WHERE p.codigo_produto::text = :produto
UNION ALL
SELECT 1 FROM tulva_mat.material m WHERE m.codigo_material::text = :material AND m.tipo_material = 'S')"_s,
                          {{u"produto"_s, produto}, {u"material"_s, material}});
    const bool servico = d.field(u"TIPO"_s).asString() == u"S";
    if (r.rowCount() == 0) {
        frame::AvisaRecusa(this, {servico ? u"Código de serviço inexistente. Por favor informe um serviço válido!"_s
                                          : u"Código de produto inexistente. Por favor informe um produto válido!"_s,
                                  {}, edtProduto->objectName(), QMessageBox::Critical, {}});
        frame::FocaControle(this, edtProduto->objectName());
        return false;
    }
    // A service has no product behind it, so its key is cleared; the row found for a service
    // carries just a constant 1, which must not be stored as a key.
    d.field(u"SEQUENCIAL_PRODUTO"_s).setValue(servico ? QVariant() : r.value(0, 0));
    return true;
}

// Runs after the code was found valid. A service takes its description and unit on each exit, a
// product just when the code differs from the one held on entry, so passing through the field does
// not undo what the user changed. The later steps then need a code different from the old one.
void TF_Nota_Avulsa_Detalhe_Item::edtProdutoExit()
{
    platform::Dataset& d = item();
    if (d.field(u"TIPO"_s).asString() == u"S") DefaultsDoServico();
    else if (d.field(u"CODIGO_PRODUTO"_s).asString() != old_produto) DefaultsDoProduto();
    // Both kinds, when the code typed changed: the PIS/COFINS rule and, on a complementary note,
    // the referenced NF-e's taxes.
    if (edtProduto->text().trimmed() == old_produto.trimmed()) return;
    // The rule is asked before the copy from the referenced note, so on a line where both could
    // act the copied taxes are the ones that remain.
    parametros_pis_cofins_metodo_b();
    CopiaImpostosNotaReferenciada(d.field(u"CODIGO_PRODUTO"_s).asString());
}

void TF_Nota_Avulsa_Detalhe_Item::DefaultsDoServico()
{
    // Fills the item from the service's material record. The queried columns are read by position,
    // so the order of the SELECT and the numbers below belong together.
    platform::Dataset& d = item();
    // NCM and classification only for a service whose stock location exists.
    auto m = banco().exec(uR"(
SELECT m.nome, m.codigo_unidade_medida, u.descricao,
       CASE WHEN a.codigo_almoxarifado IS NOT NULL THEN cf.codigo_ncm END,
       CASE WHEN a.codigo_almoxarifado IS NOT NULL THEN m.sequencial_classificacao_fiscal END
  FROM tulva_mat.material m
  LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = m.codigo_unidade_medida
  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = m.sequencial_classificacao_fiscal
  LEFT JOIN tulva_mat.v_almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
 WHERE m.codigo_material::text = :material)"_s,
                          {{u"material"_s, d.field(u"CODIGO_MATERIAL"_s).asString().trimmed()}});
    // A code that is not found changes nothing in the item.
    if (m.rowCount() == 0) return;
    d.field(u"DESCRICAO"_s).setValue(m.value(0, 0));
    // The description is already set when the warning shows. The refusal ends the exit here, so
    // the unit, the NCM and the classification are not filled until the service has a unit.
    if (m.value(0, 2).isNull())
        frame::MostraRecusa(this, {u"ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no "
                                   u"cadastro de serviços!"_s,
                                   {}, {}, QMessageBox::Warning, {}});
    d.field(u"CODIGO_UNIDADE_MEDIDA"_s).setValue(m.value(0, 1));
    d.field(u"UNIDADE_MEDIDA"_s).setValue(m.value(0, 2));
    d.field(u"CODIGO_NCM"_s).setValue(m.value(0, 3));
    d.field(u"ID_CLASSIFICACAO_FISCAL"_s).setValue(m.value(0, 4));
}

// Fills the item from the product, in stages: the description and unit, the taxes of the ICMS
// group for a new item, the relief, the classification and stock location, and last the kind, IPI
// and nature. A refusal on the way ends the method, leaving what was set before it.
void TF_Nota_Avulsa_Detalhe_Item::DefaultsDoProduto()
{
    platform::Dataset& d = item();
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    const QString codigo = d.field(u"CODIGO_PRODUTO"_s).asString().trimmed();
    // The left joins keep the product's row when its unit, group, classification, material or the
    // customer is missing; the columns concerned are then Null. The customer is joined by the
    // note's code and not through the product, to bring in its state and region for the group's
    // key. The columns are read by position.
    auto p = banco().exec(uR"(
SELECT p.descricao, p.codigo_unidade_medida, u.descricao, g.codigo_grupo_icms, cf.codigo_ncm, p.codigo_material,
       c.uf, e.codigo_regiao_uf, COALESCE(en.simples_nacional, 0), COALESCE(c.consumidor_final, 0),
       p.sequencial_classificacao_fiscal, a.codigo_almoxarifado, a.nome, p.natureza, COALESCE(cf.tributa_ipi, 0),
       COALESCE(cf.aliquota_ipi, 0)
  FROM tulva_ven.produto p
  LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
  LEFT JOIN tulva_ven.grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
  LEFT JOIN tulva_mat.material m ON m.codigo_material = p.codigo_material
  LEFT JOIN tulva_mat.v_almoxarifado a ON a.codigo_almoxarifado = m.codigo_almoxarifado
  LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = :cliente
  LEFT JOIN tulva_mat.estado e ON e.uf = c.uf
  LEFT JOIN tulva_ven.entidade en ON en.id_entidade = c.id_entidade
 WHERE p.codigo_produto::text = :produto)"_s,
                          {{u"produto"_s, codigo}, {u"cliente"_s, nota.field(u"CODIGO_CLIENTE"_s).value()}});
    if (p.rowCount() == 0) return;
    d.field(u"DESCRICAO"_s).setValue(p.value(0, 0));
    // The unit's description is tested and not its code, so a code pointing at no existing unit is
    // refused as well.
    if (p.value(0, 2).isNull()) {
        frame::MostraRecusa(this, {u"ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no "
                                   u"cadastro de produtos!"_s,
                                   {}, {}, QMessageBox::Warning, {}});
    }
    d.field(u"CODIGO_UNIDADE_MEDIDA"_s).setValue(p.value(0, 1));
    d.field(u"UNIDADE_MEDIDA"_s).setValue(p.value(0, 2));
    // The group's line is found by the product, the note's category, the customer's region and
    // state, the company, and the customer's simples_nacional and consumidor_final flags. With no
    // customer the two flags are 0 and the region is Null.
    ChaveGrupoIcms chave{codigo, nota.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value(), p.value(0, 7), p.value(0, 6).toString(),
                         nota.field(u"CODIGO_EMPRESA"_s).asFloat(), p.value(0, 8).toInt(), p.value(0, 9).toInt()};
    // No line for this key is refused on the spot. The code below uses the line without testing it
    // again, so the refusal must not return.
    const auto g = LeItemGrupoIcms(banco(), chave);
    if (!g)
        frame::MostraRecusa(this, {AvisoItemGrupoIcmsAusente(p.value(0, 3), chave.regiao, chave.categoria), {}, {}, QMessageBox::Warning, {}});
    if (d.state() == platform::DatasetState::Insert) {
        // A new item takes its taxes from the group; a changed one keeps its own.
        d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(g->codigoSituacaoTributaria);
        // The group's rate is also kept in V_aliquota_ICMS further down, because this column may
        // be changed by the user or by a situation and the deferral still needs the original.
        d.field(u"ICMS"_s).setValue(g->aliquota);
        d.field(u"REDUCAO_BASE_ICMS"_s).setValue(g->reducao);
        d.field(u"SITUACAO_TRIBUTARIA_IPI"_s).setValue(g->codigoSituacaoIpi);
        d.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).setValue(
            banco().scalar(u"SELECT descricao FROM tulva_fis.situacao_tributaria WHERE codigo = :cst"_s, {{u"cst"_s, g->codigoSituacaoTributaria}}));
        d.field(u"DESCRICAO_SITUACAO_IPI"_s)
            .setValue(banco().scalar(
                u"SELECT descricao FROM tulva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :ipi AND operacao = 'S'"_s,
                {{u"ipi"_s, g->codigoSituacaoIpi}}));
        d.field(u"IVA_INCISO"_s).setValue(g->ivaInciso);
        d.field(u"ALIQUOTA_DESONERACAO"_s).setValue(g->aliquotaDesoneracaoBeneficio);
        // A group without a deferral stores 0 and not Null.
        d.field(u"ICMS_DIFERIDO"_s).setValue(g->icmsDiferido.isNull() ? QVariant(0.0) : g->icmsDiferido);
        d.field(u"ALIQ_ICMS_INTERNA_UF_DESTINO"_s).setValue(g->aliquotaInternaDestDifal);
        d.field(u"ALIQ_INT_REDUCAO_DEST_DIFAL"_s).setValue(g->aliqIntReducaoDestDifal);
        d.field(u"PERCENTUAL_COMBATE_POBREZA"_s).setValue(g->aliquotaFundoPobrezaDifal);
        d.field(u"REDUCAO_BASE_ICMS_ST"_s).setValue(g->reducaoSubstituicao);
        d.field(u"ALIQUOTA_ICMS_ST"_s).setValue(g->icmsInterno);
        d.field(u"ALIQUOTA_CREDITO_PRESUMIDO"_s).setValue(g->aliquotaCreditoPresumido);
        d.field(u"ALIQUOTA_CREDITO_PRESUMIDO_MT"_s).setValue(g->aliquotaCustoIcms);
        // The retention rate is taken when the group asks for a title to pay, marked by 1;
        // otherwise the item keeps what it has.
        if (g->gerarTituloPagarRetencao == 1) d.field(u"ALIQUOTA_RETENCAO"_s).setValue(g->aliquotaRetencao);
        d.field(u"COD_AJUSTE_CREDITO_PRESUMIDO"_s).setValue(g->codigoAjuste);
        d.field(u"ID_HISTORICO_CRED_PRESUMIDO"_s).setValue(g->idHistoricoIcms);
        d.field(u"COD_AJUSTE_PRESUMIDO_APURACAO"_s).setValue(g->codigoAjusteApuracao);
        d.field(u"POSSUI_RESOLUCAO_ICMS_SEFAZ"_s).setValue(g->possuiResolucaoSefaz33);
        // The refusal comes after the group's values were put in the row but before the shared
        // state and the situation are brought up to date, since it ends the method.
        if (const auto recusa = RecusaCreditoPresumido(*g)) frame::MostraRecusa(this, {*recusa, {}, {}, QMessageBox::Warning, {}});
        // A destination rate above 0 sets the share to 100. Without one the share is not touched.
        if (!g->aliquotaInternaDestDifal.isNull() && g->aliquotaInternaDestDifal.toDouble() > 0)
            d.field(u"PERCENTUAL_ICMS_INTER_PART"_s).setValue(100);
        // This and the next line outlive the method: edtSituacaoTributariaExit passes both to the
        // deferral whenever the situation changes. FormShow sets them back to 0 for the next item.
        vicmsDiferidoGrupoICMS = g->icmsDiferido.toDouble();
        V_aliquota_ICMS = g->aliquota;
        // The group's exceptions and benefit go into the shared state, from where the later
        // PIS/COFINS and relief computations take them without reading the group again.
        estado.v_grupo_icms_possui_excecao_base_pis_cofins = g->possuiExcecaoBasePisCofins;
        estado.v_grupo_icms_deduz_icms_base_pis = g->deduzIcmsBasePis;
        estado.v_grupo_icms_deduz_icms_base_cofins = g->deduzIcmsBaseCofins;
        estado.v_grupo_icms_deduz_fecp_base_pis = g->deduzFecpBasePis;
        estado.v_grupo_icms_deduz_fecp_base_cofins = g->deduzFecpBaseCofins;
        estado.V_PossuiResolucaoSefaz_33 = g->possuiResolucaoSefaz33;
        estado.V_AliquotaBeneficioFiscal = g->aliquotaBeneficioFiscal;
        estado.V_ReducaoBeneficioFiscal = g->reducaoBeneficioFiscal;
        estado.V_CodigoAjusteIcmsDesonerado = g->codigoAjusteIcmsDesonerado;
        // Called once the codes, the rates and the state are in place, since it reads the
        // situations from the row and may recompute the line.
        verifica_situacao();
    }
    // Runs for a changed item too, not just for a new one: another product may have another relief
    // even when the taxes are kept.
    CalculaDesoneracaoBeneficio();
    // NCM and classification only for a product whose material has a stock location; without one
    // they are cleared and the material and location keep what the item had.
    if (!p.value(0, 11).isNull()) {
        d.field(u"CODIGO_NCM"_s).setValue(p.value(0, 4));
        d.field(u"ID_CLASSIFICACAO_FISCAL"_s).setValue(p.value(0, 10));
        d.field(u"CODIGO_MATERIAL"_s).setValue(p.value(0, 5));
        d.field(u"CODIGO_ALMOXARIFADO"_s).setValue(p.value(0, 11));
        d.field(u"DESCRICAO_ALMOXARIFADO"_s).setValue(p.value(0, 12));
    } else {
        d.field(u"CODIGO_NCM"_s).clear();
        d.field(u"ID_CLASSIFICACAO_FISCAL"_s).clear();
    }
    // Under the setting calculo_faturamento "METODO_C" the kind, the IPI rate and the nature stay as typed.
    if (frame::LeConfig(banco(), u"calculo_faturamento"_s).toString() != u"METODO_C") {
        // Anything but "S" in the product's nature counts as a product, a Null included.
        const QString tipo = p.value(0, 13).toString() == u"S" ? u"S"_s : u"P"_s;
        if (d.field(u"TIPO"_s).asString() != tipo) d.field(u"TIPO"_s).setValue(tipo);
        // The classification's IPI rate replaces the group-independent one when tributa_ipi is 1;
        // otherwise IPI keeps its value.
        if (p.value(0, 14).toInt() == 1) d.field(u"IPI"_s).setValue(p.value(0, 15).toDouble());
        if (d.state() == platform::DatasetState::Insert) {
            // Two attempts. A nature found by the first one replaces whatever the item has. If it
            // gives 0, a nature already in the item stays, and the second attempt is made just
            // when the item has none, that is when the column reads as 0.
            const double natureza = NaturezaGrupoIcms(banco(), true, codigo, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat());
            if (natureza != 0) d.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(natureza);
            else if (d.field(u"CODIGO_NATUREZA_OPERACAO"_s).asFloat() == 0)
                d.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(
                    NaturezaGrupoIcms(banco(), false, codigo, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()));
            d.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).setValue(banco().scalar(
                u"SELECT upper(nome) FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = :n AND operacao = 'S'"_s,
                {{u"n"_s, d.field(u"CODIGO_NATUREZA_OPERACAO"_s).value()}}));
        }
        // The nature may have changed without passing through its own exit, so the DIFAL page is
        // brought in line here.
        HabilitaAbaDifal();
    }
    // A product without a list price stores 0, so a price of the previous product does not stay in
    // the row.
    const auto pauta = PrecoPauta(banco(), codigo);
    d.field(u"VALOR_UNITARIO_PAUTA"_s).setValue(pauta ? *pauta : 0.0);
}

// Checks the typed nature against the operation and, under the header's valida_cfop, against the
// states of the company and the note. It fills the description on success. With no nature typed it
// does nothing, so an empty field can be left.
void TF_Nota_Avulsa_Detalhe_Item::edtCfopExit()
{
    platform::Dataset& d = item();
    if (!editando() || d.field(u"CODIGO_NATUREZA_OPERACAO"_s).isNull()) return;
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    // Selecting from a single made-up row makes the query return one row even for an unknown
    // nature. Its type is then Null, and the two states are still there.
    auto r = banco().exec(uR"(
SELECT n.tipo_natureza, upper(n.nome), (SELECT e.uf FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa),
       (SELECT ns.uf FROM tulva_mat.nota_saida ns WHERE ns.sequencial_nota_saida = :nota)
  FROM (SELECT 1) um
  LEFT JOIN tulva_mat.natureza_operacao n ON n.codigo_natureza_operacao = :natureza AND n.operacao = 'S')"_s,
                          {{u"empresa"_s, nota.field(u"CODIGO_EMPRESA"_s).value()},
                           {u"nota"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()},
                           {u"natureza"_s, d.field(u"CODIGO_NATUREZA_OPERACAO"_s).value()}});
    const QString tipo = r.value(0, 0).toString(), ufEmpresa = r.value(0, 2).toString(), ufNota = r.value(0, 3).toString();
    // The refusal raises an abort, so the tests below stop at the first one that fails. It points
    // at the field of the page being shown.
    const auto recusa = [this](const QString& texto) {
        frame::MostraRecusa(this, {texto, {}, Visivel(edtCfop, edtCfopComplemento)->objectName(), QMessageBox::Critical, {}});
    };
    // The DIFAL page and the PIS/COFINS rule follow the typed code whether it is refused or taken.
    const auto segueOCodigo = [this, &d] {
        HabilitaAbaDifal();
        // The comparison is with the nature held on entry, so walking through the field does not
        // run the PIS/COFINS rule again.
        if (d.field(u"CODIGO_NATUREZA_OPERACAO"_s).asString() != old_cfop) parametros_pis_cofins_metodo_b();
    };
    try {
        // Tested first, for the state tests need a known type.
        if (r.value(0, 0).isNull()) recusa(u"Natureza de Operação inexistente !"_s);
        // The rule is "DE" when both states are equal, "EI" when the note's state is "EX" and "FE"
        // otherwise. A company in SP with a note to SP accepts "DE"; with a note to RJ it accepts
        // "FE"; with a note to "EX" it accepts "EI".
        if (cabecalho_->valida_cfop == 1) {
            if (ufEmpresa == ufNota && tipo != u"DE") recusa(u"Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"_s);
            if (ufNota == u"EX" && tipo != u"EI") recusa(u"Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !"_s);
            // "EX" also differs from the company's state, so it is left out here; otherwise a
            // valid "EI" nature would be refused as not being "FE".
            if (ufEmpresa != ufNota && tipo != u"FE" && ufNota != u"EX")
                recusa(u"Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!"_s);
        }
    } catch (const platform::Abort&) {
        // The abort is caught just to bring the page and the rule in line, and goes on to the
        // caller so the field still counts as refused.
        segueOCodigo();
        throw;
    }
    d.field(u"DESCRICAO_NATUREZA_OPERACAO"_s).setValue(r.value(0, 1));
    segueOCodigo();
}

// An unknown code is not refused here: the description becomes Null. verifica_situacao then opens
// or closes the fields for the code typed. Both tax pages use this exit.
void TF_Nota_Avulsa_Detalhe_Item::edtSituacaoIpiExit()
{
    platform::Dataset& d = item();
    d.field(u"DESCRICAO_SITUACAO_IPI"_s)
        .setValue(banco().scalar(
            u"SELECT descricao FROM tulva_fis.situacao_tributaria_ipi WHERE codigo_situacao_ipi = :ipi AND operacao = 'S'"_s,
            {{u"ipi"_s, d.field(u"SITUACAO_TRIBUTARIA_IPI"_s).asString()}}));
    verifica_situacao();
}

namespace {
// Gives the description of an outgoing situation, or Null for a code that does not exist for that
// operation. The callers decide whether the Null is a refusal or just an empty description.
QVariant DescricaoSituacaoPisCofins(platform::Connection& banco, const QString& situacao)
{
    return banco.scalar(
        u"SELECT descricao FROM tulva_fis.situacao_tributaria_pis_cofins WHERE codigo_situacao_pis_cofins = :s AND operacao = 'S'"_s,
        {{u"s"_s, situacao}});
}
} // namespace

// The regular page's one field answers for both taxes: a valid code is copied to COFINS. An empty
// one skips the lookup and the copy, but the fields are still brought in line.
void TF_Nota_Avulsa_Detalhe_Item::edtSituacaoPisCofinsExit()
{
    platform::Dataset& d = item();
    const QString situacao = d.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString();
    if (!situacao.trimmed().isEmpty()) {
        const QVariant descricao = DescricaoSituacaoPisCofins(banco(), situacao);
        // Refused before the copy, so an unknown code does not reach the COFINS column.
        if (descricao.isNull())
            frame::MostraRecusa(this, {u"Situação Tributária não cadastrada!"_s, {}, edtSituacaoPisCofins->objectName(), QMessageBox::Critical, {}});
        d.field(u"DESCRICAO_SITUACAO_PIS"_s).setValue(descricao);
        d.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).setValue(situacao);
    }
    verifica_situacao();
    // Tested after verifica_situacao, which may just have closed the rate.
    if (edtAliquotaPis->isEnabled() && edtAliquotaPis->isVisible()) edtAliquotaPis->setFocus();
}

// Unlike the regular page's exit, this one neither refuses an unknown code nor copies it to
// COFINS, nor moves the focus. That lets parametros_pis_cofins_metodo_b and the copy from a
// referenced note call it to refresh the description.
void TF_Nota_Avulsa_Detalhe_Item::edtSituacaoPisComplementoExit()
{
    platform::Dataset& d = item();
    d.field(u"DESCRICAO_SITUACAO_PIS"_s).setValue(DescricaoSituacaoPisCofins(banco(), d.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString()));
    verifica_situacao();
}

// The same for COFINS, whose code on this page is independent of the one for PIS.
void TF_Nota_Avulsa_Detalhe_Item::edtSituacaoCofinsComplementoExit()
{
    platform::Dataset& d = item();
    d.field(u"DESCRICAO_SITUACAO_COFINS"_s)
        .setValue(DescricaoSituacaoPisCofins(banco(), d.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).asString()));
    verifica_situacao();
}

// Works on the ICMS situation's column under the name it has on the IVA page. An empty one is
// accepted and clears the description; an unknown one clears it and is refused; a known one fills
// it and sets the fields.
void TF_Nota_Avulsa_Detalhe_Item::edtRubroExit()
{
    platform::Dataset& d = item();
    const QString rubro = d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString();
    if (rubro.trimmed().isEmpty()) {
        d.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).clear();
        return;
    }
    const QVariant descricao =
        banco().scalar(u"SELECT descricao FROM tulva_fis.situacao_tributaria WHERE codigo = :cst"_s, {{u"cst"_s, rubro}});
    if (descricao.isNull()) {
        // Cleared before the refusal, because the refusal does not return and the old description
        // would stay beside the wrong code.
        d.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).clear();
        frame::MostraRecusa(this, {u"Rubro inválido ou não cadastrado!"_s, {}, edtRubro->objectName(), QMessageBox::Warning, {}});
    }
    d.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).setValue(descricao);
    verifica_situacao();
}

// Picks one of two rules for the relief value. The customer, the note's date, the category's
// operation and the resolution flag decide; if they point to the benefit, the work goes to
// CalculaDesoneracaoBeneficio, and otherwise the value is worked out directly from the item.
void TF_Nota_Avulsa_Detalhe_Item::CalculaValorDesoneracao()
{
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    const ClienteDesoneracao cliente = LeClienteDesoneracao(banco(), nota.field(u"CODIGO_CLIENTE"_s).value());
    if (EscolheDesoneracao(cliente, nota.field(u"DATA_SAIDA"_s).asDate(), v_operacao, estado.V_PossuiResolucaoSefaz_33)
        == RegraDesoneracao::Beneficio) {
        CalculaDesoneracaoBeneficio();
        return;
    }
    ItemNotaAvulsa i = LeItem();
    // The regular page's relief value when that page is the one shown, else the complement page's.
    const bool regular = PageControl->isTabVisible(PageControl->indexOf(tsImpostos)) && !edtValorDesoneracao->isHidden()
                         && edtValorDesoneracao->isEnabled();
    const bool complemento = PageControl->isTabVisible(PageControl->indexOf(TabSheetComplemento))
                             && !edtAliquotaDesoneracaoComplemento->isHidden() && !edtValorDesoneracaoComplemento->isReadOnly();
    // The two flags tell the direct rule which page's fields are in play. With both false the
    // relief fields are shown on neither page.
    DesoneracaoDireta(i, regular, complemento);
    GravaItem(i);
}

// Computes the relief from the benefit kept in the shared state. It depends on that state having
// been filled before, by DefaultsDoProduto for a new item or by CarregaIcmsDesonerado when the
// window is shown.
void TF_Nota_Avulsa_Detalhe_Item::CalculaDesoneracaoBeneficio()
{
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    ItemNotaAvulsa i = LeItem();
    // The base comes from the stored note and the row as it stands, so the callers recompute the
    // line first where the change affects it.
    const double base = ValorBaseDesoneracao(LeNotaDesoneracao(banco(), nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).asFloat()), i);
    const bool beneficio =
        EmpresaPossuiBeneficioIcms(banco(), estado.V_CodigoSituacaoTributaria, nota.field(u"CODIGO_EMPRESA"_s).asFloat());
    manual_notes::CalculaDesoneracaoBeneficio(i, estado, base, beneficio);
    GravaItem(i);
}

// Finds the PIS/COFINS situation and rates for the company, nature, customer and classification,
// and applies them or refuses the item. It acts under the setting metodo_pis_cofins "METODO_B" and
// not on a complementary note. naGravacao tells that it is called while the item is being stored,
// which changes how a refusal is delivered.
void TF_Nota_Avulsa_Detalhe_Item::parametros_pis_cofins_metodo_b(bool naGravacao)
{
    if (metodo_pis_cofins != u"METODO_B" || v_nota_complementar == 1) return;
    platform::Dataset& d = item();
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    const QVariant classificacao = d.field(u"ID_CLASSIFICACAO_FISCAL"_s).value();
    // Without a classification the parameters are not looked up at all. The decision is told so,
    // and can treat that case apart from a lookup that found nothing.
    const bool temClassificacao = !classificacao.isNull() && !classificacao.toString().trimmed().isEmpty();
    const auto p = temClassificacao ? LeParametrosPisCofins(banco(), nota.field(u"CODIGO_EMPRESA"_s).asFloat(),
                                                            d.field(u"CODIGO_NATUREZA_OPERACAO"_s).value(),
                                                            nota.field(u"CODIGO_CLIENTE"_s).value(), classificacao)
                                    : std::nullopt;
    const DecisaoPisCofins decisao =
        DecideParametrosPisCofins(p, temClassificacao, d.field(u"TIPO"_s).asString(), classificacao.toString(),
                                  nota.field(u"CODIGO_CLIENTE"_s).asString(), d.field(u"CODIGO_NATUREZA_OPERACAO"_s).asString());
    switch (decisao.acao) {
    case DecisaoPisCofins::Acao::Nada:
        return;
    case DecisaoPisCofins::Acao::Aplica:
        // The parameters are used without a test here, so the decision may answer Aplica just when
        // they were found.
        d.field(u"SITUACAO_TRIBUTARIA_PIS"_s).setValue(p->situacao);
        d.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).setValue(p->situacao);
        d.field(u"ALIQUOTA_PERCENTUAL_PIS"_s).setValue(p->aliquotaPis);
        d.field(u"ALIQUOTA_PERCENTUAL_COFINS"_s).setValue(p->aliquotaCofins);
        d.field(u"ID_NATUREZA_RECEITA_PIS_COFINS"_s).setValue(p->idNaturezaReceita);
        d.field(u"ID_OBSERVACAO_PIS_COFINS"_s).setValue(p->idObservacao);
        // The complement page's exits are used whichever page is showing: they fill the two
        // descriptions and set the fields, without the focus change of the regular page's exit.
        edtSituacaoPisComplementoExit();
        edtSituacaoCofinsComplementoExit();
        return;
    case DecisaoPisCofins::Acao::Recusa:
        // The situations, the rates and the ids go back to Null together, so that a refused item
        // does not keep half of an earlier rule.
        for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "DESCRICAO_SITUACAO_PIS",
                              "ID_NATUREZA_RECEITA_PIS_COFINS", "SITUACAO_TRIBUTARIA_COFINS"})
            d.field(QString::fromLatin1(c)).clear();
        // "0" makes the next exit of the product (and nature) fields count as a change.
        old_produto = u"0"_s;
        // The nature is opened again just when the decision asks for it; otherwise leaving that
        // field unchanged does not run the rule a second time.
        if (decisao.reabreNatureza) old_cfop = u"0"_s;
        const frame::Recusa recusa{decisao.mensagem, {}, {}, decisao.tipo, {}};
        // Inside the header's save the unit rolls back before the message shows.
        if (naGravacao) frame::LevantaRecusa(recusa);
        frame::MostraRecusa(this, recusa);
    }
}

// Gives a new item the taxes the same product has in the NF-e the note refers to, from the list
// FormShow loaded. A product not found there, or an item already stored, is left as it is.
void TF_Nota_Avulsa_Detalhe_Item::CopiaImpostosNotaReferenciada(const QString& codigoProduto)
{
    const ImpostosNotaComplemento* r = ImpostosDoProduto(Q_ImpostosNotaComplemento, codigoProduto);
    platform::Dataset& d = item();
    if (!r || d.state() != platform::DatasetState::Insert) return;
    d.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(r->cfop);
    // The nature goes through its own exit first, so its checks run before the taxes are copied: a
    // refused nature ends the copy with the other columns untouched.
    edtCfopExit();
    const std::pair<const char*, QVariant> valores[] = {
        {"CODIGO_SITUACAO_TRIBUTARIA", r->cstIcms},
        {"ICMS", r->aliquotaIcms},
        {"REDUCAO_BASE_ICMS", r->aliquotaReducao},
        {"MODALIDADE_ICMS", r->modalidadeIcms},
        {"ICMS_DIFERIDO", r->icmsDiferido},
        {"MODALIDADE_ICMS_ST", r->modalidadeIcmsSt},
        {"ALIQUOTA_ICMS_ST", r->aliquotaIcmsSt},
        {"REDUCAO_BASE_ICMS_ST", r->aliquotaReducaoSt},
        {"SITUACAO_TRIBUTARIA_IPI", r->cstIpi},
        {"IPI", r->aliquotaIpi},
        {"SITUACAO_TRIBUTARIA_PIS", r->cstPis},
        {"SITUACAO_TRIBUTARIA_COFINS", r->cstCofins},
        {"ALIQUOTA_PERCENTUAL_PIS", r->aliquotaPis},
        {"ALIQUOTA_PERCENTUAL_COFINS", r->aliquotaCofins},
        {"IVA_INCISO", r->ivaInciso},
        {"ALIQ_ICMS_INTERNA_UF_DESTINO", r->aliqIcmsInternaUfDestino},
        {"PERCENTUAL_ICMS_INTER_PART", r->percentualIcmsInterPart},
        {"ALIQ_INT_REDUCAO_DEST_DIFAL", r->aliqIntReducaoDestDifal},
        {"ALIQUOTA_ICMS_INTER", r->aliquotaIcmsInter},
        {"PERCENTUAL_COMBATE_POBREZA", r->percentualCombatePobreza},
    };
    // The values are copied as they are, Nulls included, so a tax the referenced note does not
    // have is cleared from the item.
    for (const auto& [coluna, valor] : valores) d.field(QString::fromLatin1(coluna)).setValue(valor);
    const auto visivel = [](QTabWidget* t, QWidget* p) { return t->isTabVisible(t->indexOf(p)); };
    // Setting a column runs no exit, so the exits are called by hand for the page that is showing.
    // They fill the descriptions and open or close the fields.
    if (visivel(PageControl, tsImpostos)) {
        edtCfopExit();
        edtSituacaoTributariaExit();
        edtSituacaoIpiExit();
        edtSituacaoPisCofinsExit();
    } else if (visivel(PageControl, TabSheetComplemento)) {
        edtSituacaoTributariaExit();
        edtSituacaoIpiExit();
        edtSituacaoPisComplementoExit();
        edtSituacaoCofinsComplementoExit();
        // Comes last because it works on the same code as the ICMS situation's exit above. An
        // empty code passes without a refusal.
        edtRubroExit();
    }
}

// Brings the item in line with its ICMS situation: the description, the deferral, the fields that
// are open and, when the code changed, the benefit's reduction and relief. An unknown code is not
// refused: its description becomes Null and its deferral flag 0.
void TF_Nota_Avulsa_Detalhe_Item::edtSituacaoTributariaExit()
{
    platform::Dataset& d = item();
    auto r = banco().exec(u"SELECT descricao, COALESCE(diferimento, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = :cst"_s,
                          {{u"cst"_s, d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString()}});
    d.field(u"DESCRICAO_SITUACAO_TRIBUTARIA"_s).setValue(r.rowCount() ? r.value(0, 0) : QVariant());
    // Kept in the shared state as well as being used just below.
    estado.V_Diferimento = r.rowCount() ? r.value(0, 1).toInt() : 0;
    ItemNotaAvulsa i = LeItem();
    // The deferral is the regular page's: the complement page keeps its typed (or copied) value.
    if (PageControl->isTabVisible(PageControl->indexOf(tsImpostos)))
        frame::HabilitaCampo(edtIcmsDiferido, DiferimentoDaSituacao(i, estado.V_Diferimento, vicmsDiferidoGrupoICMS, V_aliquota_ICMS));
    // On an ICMS transfer the item carries neither rate nor value, whatever the situation says. It
    // is done on the snapshot, before GravaItem, so the deferral and these zeros reach the row in
    // one go.
    if (cabecalho_->NFE_transferencia_icms == 1) i.icms = i.valorIcmsNfe = 0;
    GravaItem(i);
    // After GravaItem, because it takes its own snapshot of the row and would otherwise work on
    // the old figures.
    verifica_situacao();
    const QString cst = d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString();
    // The part that replaces typed values runs just for a changed situation, so leaving the field
    // again does not undo them.
    if (cst != situacaoTributariaICMSAnterior) {
        // The benefit's reduction fills an empty reduction of a group with the SEFAZ resolution.
        if (estado.V_PossuiResolucaoSefaz_33 == 1 && d.field(u"REDUCAO_BASE_ICMS"_s).asFloat() == 0
            && estado.V_ReducaoBeneficioFiscal > 0 && edtReducaoIcms->isEnabled())
            d.field(u"REDUCAO_BASE_ICMS"_s).setValue(estado.V_ReducaoBeneficioFiscal);
        CalculaDesoneracaoBeneficio();
    }
    // The current code becomes the previous one, so that an exit called by hand, as from
    // CopiaImpostosNotaReferenciada, is not counted as a change twice.
    situacaoTributariaICMSAnterior = cst;
}

// Opens and closes the tax fields for the item's four situations. It reads their types from the
// tables, lets the function of the same name decide and change the item, writes the item and then
// applies the answer to the widgets. It runs when the window is shown and after a change of any of
// the situations.
void TF_Nota_Avulsa_Detalhe_Item::verifica_situacao()
{
    platform::Dataset& d = item();
    // Built on one made-up row with left joins: an unknown or empty situation gives 0 for its
    // types and there is one row to read in every case.
    auto r = banco().exec(uR"(
SELECT COALESCE(st.codigo_tipo_tributacao, 0), COALESCE(st.codigo_tipo_reducao, 0), COALESCE(st.substituicao_tributaria, 0),
       COALESCE(ipi.codigo_tipo_tributacao, 0), COALESCE(ipi.tributado_aliquota_zero, 0),
       COALESCE(pis.codigo_tipo_tributacao, 0), COALESCE(pis.tributado_aliquota_zero, 0),
       COALESCE(cof.codigo_tipo_tributacao, 0), COALESCE(cof.tributado_aliquota_zero, 0)
  FROM (SELECT 1) um
  LEFT JOIN tulva_fis.situacao_tributaria st ON st.codigo = :icms
  LEFT JOIN tulva_fis.situacao_tributaria_ipi ipi ON ipi.codigo_situacao_ipi = :ipi AND ipi.operacao = 'S'
  LEFT JOIN tulva_fis.situacao_tributaria_pis_cofins pis ON pis.codigo_situacao_pis_cofins = :pis AND pis.operacao = 'S'
  LEFT JOIN tulva_fis.situacao_tributaria_pis_cofins cof ON cof.codigo_situacao_pis_cofins = :cofins AND cof.operacao = 'S')"_s,
                          {{u"icms"_s, d.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString()},
                           {u"ipi"_s, d.field(u"SITUACAO_TRIBUTARIA_IPI"_s).asString()},
                           {u"pis"_s, d.field(u"SITUACAO_TRIBUTARIA_PIS"_s).asString()},
                           {u"cofins"_s, d.field(u"SITUACAO_TRIBUTARIA_COFINS"_s).asString()}});
    TiposSituacao t;
    int k = 0;
    // The addresses follow the order of the SELECT, for example the third column,
    // substituicao_tributaria, goes to t.substituicao. A column added to one has to be added at
    // the same place in the other.
    for (int* v : {&t.tipoIcms, &t.tipoReducao, &t.substituicao, &t.tipoIpi, &t.zeroIpi, &t.tipoPis, &t.zeroPis, &t.tipoCofins, &t.zeroCofins})
        *v = r.value(0, k++).toInt();
    ItemNotaAvulsa i = LeItem();
    // The method, the complementary mark and the ICMS transfer go in with the situations. The item
    // and the shared state go in as well, and the item is written back straight after.
    const EstadoSituacao e = manual_notes::verifica_situacao(
        t, {metodo_pis_cofins, v_nota_complementar == 1, cabecalho_->NFE_transferencia_icms == 1}, i, estado);
    GravaItem(i);
    using C = CampoImposto;
    const std::pair<C, QWidget*> controles[] = {
        {C::AliquotaIcms, edtAliquotaIcms}, {C::ReducaoIcms, edtReducaoIcms},     {C::BaseIcms, edtBaseIcms},
        {C::ValorIcms, edtValorIcms},       {C::AliquotaIpi, edtAliquotaIpi},     {C::ValorIpi, edtValorIpi},
        {C::SituacaoPisCofins, edtSituacaoPisCofins}, {C::AliquotaPis, edtAliquotaPis}, {C::AliquotaCofins, edtAliquotaCofins}};
    // The answer is a map and holds just the fields it has an opinion on. A field missing from it
    // keeps the state it had.
    for (const auto& [campo, controle] : controles)
        if (const auto f = e.habilitado.find(campo); f != e.habilitado.end()) frame::HabilitaCampo(controle, f->second);
    // The situations' lookup buttons go with their fields.
    for (const auto& [campo, botao] : {std::pair{C::SituacaoPisCofins, b_situacaoPisCofins}, std::pair{C::SituacaoPisComplemento, b_situacaoPisComplemento},
                                       std::pair{C::SituacaoCofinsComplemento, b_situacaoCofinsComplemento}})
        if (const auto f = e.habilitado.find(campo); f != e.habilitado.end()) botao->setEnabled(f->second);
    // The regular ST page is switched as a whole, since its fields have no entries of their own in
    // the table above.
    if (const auto f = e.habilitado.find(C::PaginaIcmsSt); f != e.habilitado.end()) frame::HabilitaEdicao(tsICMSST, f->second);
    for (const auto& [campo, controle] : controlesComplemento_)
        if (const auto f = e.habilitado.find(campo); f != e.habilitado.end()) frame::HabilitaCampo(controle, f->second);
    if (e.reabreFormatosSt) AbreFormatosStRetido();
    // Runs last, when the fields and the row are settled. Recalcula does not come back to this
    // method, so there is no loop.
    if (e.recalculaIpi && v_nota_complementar == 0 && editando()) Recalcula();
}

// Closing first makes the open run the query again, so the list is read afresh.
void TF_Nota_Avulsa_Detalhe_Item::AbreFormatosStRetido()
{
    Q_ICMSST->close();
    Q_ICMSST->open();
}

// Computes the item's DIFAL on request. It serves the button of both tax pages.
void TF_Nota_Avulsa_Detalhe_Item::btnCalcularDifalClick()
{
    ItemNotaAvulsa i = LeItem();
    // The question is asked when one of the three values is already above 0, since the computation
    // would replace them. A first calculation runs without asking. An answer other than Yes leaves
    // the row untouched.
    if ((i.valorIcmsInterUfRem > 0 || i.valorIcmsInterUfDestino > 0 || i.valorCombatePobreza > 0)
        && platform::Messages::padrao(u"Deseja recalcular o DIFAL? Os valores da aba DIFAL serão atualizados."_s, QMessageBox::Question,
                                      QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // The values are written before the warning, if there is one, is shown.
    const auto aviso = CalculaDifalItem(i, Nota());
    GravaItem(i);
    if (aviso) platform::Messages::padrao(*aviso, QMessageBox::Information);
}

// Shows or hides the DIFAL page according to the item's nature, on whichever tax page is visible.
// It has to be called again whenever the nature changes.
void TF_Nota_Avulsa_Detalhe_Item::HabilitaAbaDifal()
{
    const bool aba = manual_notes::HabilitaAbaDifal(item().field(u"CODIGO_NATUREZA_OPERACAO"_s).asString());
    const bool regular = PageControl->isTabVisible(PageControl->indexOf(tsImpostos));
    // With neither tax page visible, as on a service note, there is no DIFAL page to deal with.
    if (!regular && !PageControl->isTabVisible(PageControl->indexOf(TabSheetComplemento))) return;
    QTabWidget* abas = regular ? PageControlImpostos : pcImpostosComplemento;
    const int indice = abas->indexOf(regular ? tsDIFAL : tsDIFALComplemento);
    // Hiding a tab keeps its page and its index, so the index found above is still right for the
    // next line.
    abas->setTabVisible(indice, aba);
    abas->setTabEnabled(indice, aba);
    // The focus goes to the first DIFAL field on the regular page alone, and just when the page
    // has opened and the field can take it.
    if (regular && aba && edtBaseDifal->isEnabled() && edtBaseDifal->isVisibleTo(this)) edtBaseDifal->setFocus(Qt::OtherFocusReason);
}

// Prepares the window for the item at hand: clears the state left by the previous one, reads the
// settings and the category, sets the pages and then the fields. The later steps depend on the
// earlier ones, because the methods called near the end ask which pages are visible and use the
// state filled before them.
void TF_Nota_Avulsa_Detalhe_Item::FormShow()
{
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    metodo_pis_cofins = frame::LeConfig(banco(), u"metodo_pis_cofins"_s).toString();
    // The window is reused from item to item, so the shared state has to be emptied here; a
    // benefit or deferral of the item shown before would otherwise enter this one's figures.
    estado.v_base_cheia = 0;
    vicmsDiferidoGrupoICMS = V_aliquota_ICMS = 0;
    estado.V_PossuiResolucaoSefaz_33 = estado.V_CodigoTipoTributacao = estado.V_Diferimento = estado.V_CodigoTipoReducao = 0;
    estado.V_AliquotaBeneficioFiscal = estado.V_ReducaoBeneficioFiscal = 0;
    estado.V_CodigoSituacaoTributaria.clear();
    estado.V_CodigoAjusteIcmsDesonerado.clear();
    const double empresa = nota.field(u"CODIGO_EMPRESA"_s).asFloat();
    ramo_ = frame::RamoAtividadeEmpresa(banco(), empresa);
    // Comes after the reset above, since it fills the same state with the deductions for this
    // customer, product and category.
    CarregaDeducoesPisCofins(banco(), empresa, nota.field(u"CODIGO_CLIENTE"_s).value(), item().field(u"CODIGO_PRODUTO"_s).asString(),
                             nota.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value(), estado);
    auto c = banco().exec(uR"(
SELECT COALESCE(c.nota_complemento, 0), COALESCE(c.nota_servico_eletronica, 0), COALESCE(c.lancar_item_valor_total, 0),
       COALESCE(c.controle_patrimonial, 0), c.operacao_controle_patrimonial, c.operacao,
       (SELECT max(t.codigo_pais_empresa) FROM tulva.config_tulva t), (SELECT max(t.moeda_nacional) FROM tulva.config_tulva t)
  FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                          {{u"categoria"_s, nota.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    CategoriaDoItem categoria;
    // A note without a known category keeps the defaults of CategoriaDoItem, and the page
    // configuration is told so by this flag.
    categoria.existe = c.rowCount() > 0;
    if (categoria.existe) {
        categoria.notaComplemento = c.value(0, 0).toInt();
        categoria.notaServicoEletronica = c.value(0, 1).toDouble();
        categoria.lancarItemValorTotal = c.value(0, 2).toDouble();
        categoria.controlePatrimonial = c.value(0, 3).toInt();
        categoria.operacaoControlePatrimonial = c.value(0, 4).toString();
        v_operacao = c.value(0, 5).toString();
        // A country that is not configured counts as 55.
        categoria.codigoPaisEmpresa = c.value(0, 6).isNull() ? 55 : c.value(0, 6).toDouble();
        // Values have no decimals when the country code is 5860 and the note's index is the
        // configured national currency; in every other case they have 2.
        casasMoeda_ = categoria.codigoPaisEmpresa == 5860 && nota.field(u"CODIGO_INDICE"_s).value() == c.value(0, 7) ? 0 : 2;
    }
    // The decision about pages and fields is taken in one function from the category alone. What
    // follows just applies its answer to the widgets.
    const PaginasItem p = ConfiguraPaginasItem(categoria);
    v_lancar_item_valor_total = p.v_lancar_item_valor_total;
    // Kept twice, in the window for its handlers and in the state for the computations. The two
    // must agree.
    v_nota_complementar = estado.v_nota_complementar = p.v_nota_complementar;
    v_controle_patrimonial = p.v_controle_patrimonial;
    nota_servico_eletronica = estado.nota_servico_eletronica = categoria.notaServicoEletronica;
    operacao_controle_patrimonial = categoria.operacaoControlePatrimonial;
    // Of the unit value and the total, the answer says which is typed. The exits open the other
    // one when the item has neither quantity nor weight.
    frame::HabilitaCampo(edtValorUnitario, p.unitarioEditavel);
    frame::HabilitaCampo(edtValorTotal, p.totalEditavel);
    for (const auto& [pagina, visivel] : {std::pair{tsImpostos, p.tsImpostos}, {TabSheetComplemento, p.tabSheetComplemento},
                                          {TabSheetNFSE, p.tabSheetNFSE}, {tsPatrimonio, p.tsPatrimonio}})
        PageControl->setTabVisible(PageControl->indexOf(pagina), visivel);
    pcPatrimonio->setTabVisible(pcPatrimonio->indexOf(tsBaixa), p.baixa);
    pcPatrimonio->setTabVisible(pcPatrimonio->indexOf(tsLocalizacao), p.localizacao);
    pcPatrimonio->setCurrentWidget(tsBens);
    // The links belong to the item, so they are read again each time the window is shown.
    AbreBens();
    // The IVA page excludes the others: with it the loop leaves tsIVA alone visible, without it
    // tsIVA is the one hidden. HabilitaAbaDifal settles the DIFAL page afterwards.
    for (int i = 0; i < pcImpostosComplemento->count(); ++i)
        pcImpostosComplemento->setTabVisible(i, p.paginaIva ? pcImpostosComplemento->widget(i) == tsIVA
                                                            : pcImpostosComplemento->widget(i) != tsIVA);
    PageControl->setCurrentWidget(p.paginaAtual == u"TabSheetComplemento" ? TabSheetComplemento
                                  : p.paginaAtual == u"TabSheetNFSE"     ? TabSheetNFSE
                                                                         : tsImpostos);
    if (p.paginaIva) pcImpostosComplemento->setCurrentWidget(tsIVA);
    // Read once per showing; CopiaImpostosNotaReferenciada searches this list each time a product
    // is typed.
    Q_ImpostosNotaComplemento = LeImpostosNotaComplemento(banco(), nota.field(u"ID_NOTA_FISCAL_REFERENCIA"_s).value());
    // Loaded before the loop below, which hides or shows the relief fields by it.
    estado.V_exige_beneficio_fiscal_icms = ExigeBeneficioFiscalIcms(banco(), empresa);
    // ExibeCamposDesoneracao: the relief fields show only for a company that requires the benefit.
    for (QWidget* w : {static_cast<QWidget*>(edtAliquotaDesoneracao), static_cast<QWidget*>(edtValorDesoneracao),
                       static_cast<QWidget*>(edtAliquotaDesoneracaoComplemento), static_cast<QWidget*>(edtValorDesoneracaoComplemento)}) {
        // The field and its caption go together. The caption is found as the label whose buddy is
        // the field, so a label without that link would stay on the screen.
        w->setVisible(estado.V_exige_beneficio_fiscal_icms == 1);
        for (QLabel* legenda : findChildren<QLabel*>())
            if (legenda->buddy() == w) legenda->setVisible(estado.V_exige_beneficio_fiscal_icms == 1);
    }
    // The complement page's computed fields are closed before verifica_situacao runs, so that a
    // situation which lets them be typed can open them again. In the other order they would end up
    // closed.
    for (QWidget* w : calculadosComplemento_) frame::HabilitaCampo(w, false);
    AbreFormatosStRetido();
    verifica_situacao();
    // Both discount fields open for every item (the last one changed decides the discount).
    frame::HabilitaCampo(edtDescontoPercentual, true);
    // Opened after verifica_situacao and the page set-up, so neither field is left closed from the
    // item shown before.
    frame::HabilitaCampo(edtDescontoValor, true);
    rgTipo->setEnabled(!p.tipoFixoServico);
    // On a page set-up limited to services the kind is written into the row, but just while it is
    // being edited. AplicaTipo comes after, as it reads that column.
    if (p.tipoFixoServico && editando()) item().field(u"TIPO"_s).setValue(u"S"_s);
    AplicaTipo();
    PageControlImpostos->setCurrentIndex(0);
    HabilitaAbaDifal();
    // The old values start from the stored row, so a first exit without a change is not taken as
    // one.
    estado.old_aliquota_desoneracao = item().field(u"ALIQUOTA_DESONERACAO"_s).asFloat();
    estado.old_reducao_base_icms = item().field(u"REDUCAO_BASE_ICMS"_s).asFloat();
    // A stored item does not go through DefaultsDoProduto, so its benefit is brought into the
    // state here.
    CarregaIcmsDesonerado();
    // The item keeps whether its relief is under the resolution, whatever the group says now.
    estado.V_PossuiResolucaoSefaz_33 = item().field(u"POSSUI_RESOLUCAO_ICMS_SEFAZ"_s).asInteger();
    ConfiguraAbaExportacao();
}

// Shows the export page for an export category and, inside it, the kinds of reference the category
// uses: entry notes for an indirect export, shipments for a lot. It then opens their queries for
// this item.
void TF_Nota_Avulsa_Detalhe_Item::ConfiguraAbaExportacao()
{
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    const platform::Result r = banco().exec(uR"(
SELECT /*PRG# 4489*/ COALESCE((SELECT max(t.utiliza_exportacao) FROM tulva.config_tulva t), 0),
       COALESCE(c.venda_exportacao_indireta, 0), COALESCE(c.venda_exportacao_lote, 0), c.sub_operacao
  FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria)"_s,
                                            {{u"categoria"_s, nota.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value()}});
    // The page needs the setting utiliza_exportacao at 0 and the category's sub_operacao equal to
    // "EXP". A category that is not found has no page.
    const bool pagina = r.rowCount() > 0 && r.value(0, 0).toDouble() == 0 && r.value(0, 3).toString() == u"EXP";
    const bool indireta = pagina && r.value(0, 1).toDouble() == 1, lote = pagina && r.value(0, 2).toDouble() == 1;
    PageControl->setTabVisible(PageControl->indexOf(TabSheetExport), pagina);
    // Set before the inner tabs change, because changing them fires AbreExportacao, which works by
    // this flag. An export category with neither mark shows the page with the drawback field
    // alone.
    exportacaoEmUso_ = indireta || lote;
    pcExportacao->setVisible(exportacaoEmUso_);
    pcExportacao->setTabVisible(pcExportacao->indexOf(tsNotaEntradaExportacao), indireta);
    pcExportacao->setTabVisible(pcExportacao->indexOf(tsNotaSaidaExportacao), lote);
    // Closed even when the page is not used, so the references of the previous item are not left
    // in the queries.
    Q_ItemExportacao->close();
    Q_ItemExportacaoSaida->close();
    if (!exportacaoEmUso_) return;
    pcExportacao->setCurrentWidget(indireta ? tsNotaEntradaExportacao : tsNotaSaidaExportacao);
    // Just the queries whose page is visible are opened; the other stays closed and
    // ReferenciaClick does not reach it.
    for (platform::Query* q : {indireta ? Q_ItemExportacao : nullptr, lote ? Q_ItemExportacaoSaida : nullptr})
        if (q) {
            q->bind(u"item"_s, item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value());
            q->open();
        }
    // On a note that can only be read the buttons are disabled. ReferenciaClick tests the button,
    // so the double click on the grid is stopped as well.
    const bool livre = !SomenteLeitura();
    for (QPushButton* b : {b_incluiExportacao, b_alteraExportacao, b_excluiExportacao, b_incluiRemessa, b_alteraRemessa, b_excluiRemessa})
        b->setEnabled(livre);
}

// Reads the references of the page in front again. It is used after a change, after a failure and
// on a change of tab; closing the query drops the rows still held in it that were not stored.
void TF_Nota_Avulsa_Detalhe_Item::AbreExportacao()
{
    if (!exportacaoEmUso_) return;
    platform::Query* q = pcExportacao->currentWidget() == tsNotaSaidaExportacao ? Q_ItemExportacaoSaida : Q_ItemExportacao;
    q->close();
    q->bind(u"item"_s, item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value());
    q->open();
}

// Goes from the product to its material, not through the item's CODIGO_MATERIAL. A code that
// matches no product gives no material.
QVariant TF_Nota_Avulsa_Detalhe_Item::MaterialDoItem() const
{
    return banco().scalar(u"SELECT /*PRG# 4489*/ p.codigo_material FROM tulva_ven.produto p WHERE p.codigo_produto::text = :produto"_s,
                          {{u"produto"_s, item().field(u"CODIGO_PRODUTO"_s).asString().trimmed()}});
}

// One path for including, changing and deleting a reference of either kind. It stores the item,
// opens the list if needed, hands the work to the kind's sub-window and reads the list again.
void TF_Nota_Avulsa_Detalhe_Item::ReferenciaClick(bool remessa, Operacao operacao)
{
    QPushButton* botao = remessa ? (operacao == Operacao::Inclui ? b_incluiRemessa : operacao == Operacao::Altera ? b_alteraRemessa : b_excluiRemessa)
                                 : (operacao == Operacao::Inclui ? b_incluiExportacao
                                    : operacao == Operacao::Altera ? b_alteraExportacao
                                                                   : b_excluiExportacao);
    if (!exportacaoEmUso_ || !botao->isEnabled()) return;
    // The item is stored first, so that its key exists for the reference.
    if (editando()) {
        // A refused store leaves the row in edit, and then the reference is given up. A stored
        // item is put back in edit, so the user goes on where he was.
        Grava();
        if (editando()) return;
        Altera();
    }
    platform::Query& q = remessa ? *Q_ItemExportacaoSaida : *Q_ItemExportacao;
    if (!q.active()) AbreExportacao();
    // The two sub-windows share a base class, and the cast brings them to it so that one set of
    // calls serves both.
    frame::TF_DetailGrid5& janela = remessa ? static_cast<frame::TF_DetailGrid5&>(*ItemExportacaoRemessa)
                                            : static_cast<frame::TF_DetailGrid5&>(*ItemExportacao);
    try {
        // A change or a deletion needs a row, so on an empty list those two do nothing.
        if (operacao == Operacao::Inclui) janela.NovoRegistro(q);
        else if (!q.isEmpty()) {
            if (operacao == Operacao::Altera) janela.AlteraRegistro(q);
            else janela.ExcluiRegistro(q, true);
        }
    } catch (...) {
        // The list is read again even when the sub-window fails, so a rejected row does not remain
        // on the grid; the exception then goes on to the caller.
        AbreExportacao();
        throw;
    }
    AbreExportacao();
}

// Reads the asset links of the current item and sets the buttons. It is called on showing the
// window and after each change of a link, failed or not.
void TF_Nota_Avulsa_Detalhe_Item::AbreBens()
{
    Q_Bens->close();
    Q_Bens->bind(u"ID_ITEM_NOTA_SERVICO_BEM"_s, item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value());
    Q_Bens->open();
    const bool livre = !SomenteLeitura();
    b_incluiBem->setEnabled(livre);
    b_excluiBem->setEnabled(livre);
}

// 0 when the query was not made or is not open, so it can be asked before the window was ever
// shown.
int TF_Nota_Avulsa_Detalhe_Item::QuantidadeBens() const { return Q_Bens && Q_Bens->active() ? Q_Bens->recordCount() : 0; }

// Links one more asset to the item. The item must be stored and have room for another asset; the
// user then picks one, and the link is stored in a unit of its own.
void TF_Nota_Avulsa_Detalhe_Item::b_incluiBemClick()
{
    if (!b_incluiBem->isEnabled()) return;
    // The item is stored first (the header's checks inside its post), so that its key exists.
    if (editando()) {
        Grava();
        // Still in edit after Grava means the store was refused, and the link would have no item
        // to belong to.
        if (editando()) return;
    }
    Altera();
    if (!Q_Bens->active()) AbreBens();
    // A quantity of 2 with 1 link goes on; with 2 links it is refused and the focus goes to the
    // quantity. The test comes before the search, so the user does not choose an asset in vain.
    if (Q_Bens->recordCount() >= item().field(u"QUANTIDADE"_s).asFloat()) {
        platform::Messages::padrao(u"A quantidade de bens não pode ser maior que a quantidade total de itens!"_s, QMessageBox::Warning);
        frame::FocaControle(this, edtQuantidade->objectName());
        platform::abortSilently();
    }
    QVariant bem;
    frame::TF_PesquisaGlobal5 d(this);
    // Offers assets that have not been written off and are not linked to this item yet. The third
    // column, the id, is the one returned, hence the 3 below; the first two are for the user to
    // read.
    d.Open(uR"(
SELECT /*PRG# 4489*/ b.descricao AS "Descrição", b.codigo_bem AS "Código", b.id_bem AS "ID"
  FROM tulva_fis.bem b
 WHERE b.data_baixa IS NULL AND b.id_bem IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.item_nota_servico_bem x
                    WHERE x.id_bem = b.id_bem AND x.sequencial_item_nota_servico = :item))"_s,
           platform::Params{{u"item"_s, item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value()}}, 3, bem, u"Descrição"_s,
           frame::pgWordSearch);
    // Closing the search without a choice leaves the links as they were.
    if (bem.isNull() || !bem.isValid()) return;
    // The link is its own unit, apart from the item's save.
    try {
        frame::AplicaEmUnidade(banco(), *Q_Bens, [&] {
            Q_Bens->append();
            // The asset and the item are set by hand, the link's key having come from afterInsert.
            // All three are needed before the post.
            Q_Bens->field(u"ID_BEM"_s).setValue(bem);
            Q_Bens->field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).setValue(item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value());
            Q_Bens->post();
        });
    } catch (...) {
        // The failed row is still in the cached query; reading the list again takes it off the
        // grid before the error goes on.
        AbreBens();
        throw;
    }
    AbreBens();
}

void TF_Nota_Avulsa_Detalhe_Item::b_excluiBemClick()
{
    if (!b_excluiBem->isEnabled() || !Q_Bens->active() || Q_Bens->isEmpty()) return;
    if (platform::Messages::padrao(u"Deseja excluir registro?"_s, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    try {
        // The deletion is applied at once in its own unit, so cancelling the item afterwards does
        // not bring the link back.
        frame::AplicaEmUnidade(banco(), *Q_Bens, [&] { Q_Bens->remove(); });
    } catch (...) {
        AbreBens();
        throw;
    }
    AbreBens();
}

// Shows the description for the typed write-off type. A code that is not found, or not allowed for
// the operation, is not refused: it just gets no description.
void TF_Nota_Avulsa_Detalhe_Item::edtTipoBaixaExit()
{
    if (!editando()) return;
    // A transfer takes a transfer's type only: any other shows no description.
    const bool transferencia = operacao_controle_patrimonial == u"T";
    item().field(u"DESC_TIPO_BAIXA"_s).setValue(frame::BuscaValor(banco(), u"tulva_fis.tipo_baixa_bem"_s, u"descricao"_s,
                                                                  u"id_tipo_baixa_bem"_s, item().field(u"ID_TIPO_BAIXA_BEM"_s).value(),
                                                                  transferencia ? u"classificacao = 'T'"_s : QString()));
}

// Active cost objects alone are described, the same ones the lookup offers.
void TF_Nota_Avulsa_Detalhe_Item::edtObjetoCustoExit()
{
    if (!editando()) return;
    item().field(u"DESC_OBJETO_CUSTO"_s).setValue(frame::BuscaValor(banco(), u"tulva_ger.objeto_custo"_s, u"descricao"_s,
                                                                    u"codigo_objeto_custo"_s,
                                                                    item().field(u"CODIGO_OBJETO_CUSTO_BEM"_s).value(), u"ativo = 1"_s));
}

void TF_Nota_Avulsa_Detalhe_Item::edtLocalExit()
{
    if (!editando()) return;
    item().field(u"DESC_LOCAL"_s).setValue(frame::BuscaValor(banco(), u"tulva_fis.local"_s, u"descricao"_s, u"id_local"_s,
                                                             item().field(u"ID_LOCAL_BEM"_s).value()));
}

void TF_Nota_Avulsa_Detalhe_Item::b_tipoBaixaClick()
{
    // The lookup narrows by the same test as the exit, so a type chosen from this list is one the
    // exit describes.
    const bool transferencia = operacao_controle_patrimonial == u"T";
    Pesquisa(edtTipoBaixa,
             u"SELECT /*PRG# 4489*/ t.descricao AS \"Descrição\", t.id_tipo_baixa_bem AS \"Código\" FROM tulva_fis.tipo_baixa_bem t"_s
                 + (transferencia ? u" WHERE t.classificacao = 'T'"_s : QString()) + u" ORDER BY t.descricao"_s,
             {}, 2, Dialogo::Global);
}

void TF_Nota_Avulsa_Detalhe_Item::b_objetoCustoClick()
{
    Pesquisa(edtObjetoCusto,
             u"SELECT /*PRG# 4489*/ o.descricao AS \"Objeto Custo\", o.codigo_objeto_custo AS \"Código\" FROM tulva_ger.objeto_custo o "
             u"WHERE o.ativo = 1 ORDER BY o.descricao"_s,
             {}, 2, Dialogo::Global);
}

// Lists the locations of the cost object typed in the item together with those that belong to
// none. With no cost object the comparison is with Null and matches nothing, so the second group
// remains. The cast gives the parameter a type when its value is Null.
void TF_Nota_Avulsa_Detalhe_Item::b_localClick()
{
    Pesquisa(edtLocal,
             u"SELECT /*PRG# 4489*/ l.descricao AS \"Local\", l.id_local AS \"Código\" FROM tulva_fis.local l "
             u"WHERE l.codigo_objeto_custo = CAST(:objeto_custo AS numeric) OR l.codigo_objeto_custo IS NULL ORDER BY l.descricao"_s,
             {{u"objeto_custo"_s, item().field(u"CODIGO_OBJETO_CUSTO_BEM"_s).value()}}, 2, Dialogo::Global);
}

// The second column is the one returned, so what goes into RESPONSAVEL_BEM is the employee's name,
// not the code.
void TF_Nota_Avulsa_Detalhe_Item::b_responsavelClick()
{
    Pesquisa(edtResponsavel,
             u"SELECT /*PRG# 4489*/ f.codigo_funcionario AS \"Código\", f.nome AS \"Nome\" FROM tulva_rh.funcionario f ORDER BY f.nome"_s,
             {}, 2, Dialogo::Global);
}

// Compares the item with the total already referenced for export and tells whether the item may be
// left or stored. It runs when the item is saved, when a new one is started and when the record is
// closed. Without export references in use it lets everything pass.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaQuantidadeExportada()
{
    if (!exportacaoEmUso_ || !PageControl->isTabVisible(PageControl->indexOf(TabSheetExport))) return true;
    QuantidadeExportadaItem q;
    q.quantidade = item().field(u"QUANTIDADE"_s).asFloat();
    q.peso = item().field(u"PESO"_s).asFloat();
    q.unidade = item().field(u"CODIGO_UNIDADE_MEDIDA"_s).asString();
    // An item in "KG" is measured by its weight and the others by their quantity. The figure for
    // the message is taken as it is displayed, so it matches what the user sees in the field.
    q.quantidadeMostrada = item().field(q.unidade == u"KG" ? u"PESO"_s : u"QUANTIDADE"_s).displayText();
    // The exported total is read from the database by the item's key, so it covers stored
    // references.
    q.exportado = TotalExportadoItem(banco(), item().field(u"SEQUENCIAL_ITEM_NOTA_SERVICO"_s).value());
    const auto recusa = manual_notes::ValidaQuantidadeExportada(q);
    if (!recusa) return true;
    platform::Messages::padrao(*recusa, QMessageBox::Critical);
    return false;
}

// Loads the benefit of the product's group for the customer's region and the note's category into
// the state. FormShow calls it so that a stored item has the benefit at hand for its relief.
void TF_Nota_Avulsa_Detalhe_Item::CarregaIcmsDesonerado()
{
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    const auto b = LeBeneficioDesoneracao(banco(), frame::RegiaoCliente(banco(), nota.field(u"CODIGO_CLIENTE"_s).asFloat()),
                                          item().field(u"CODIGO_PRODUTO"_s).asString(),
                                          nota.field(u"SEQUENCIAL_CATEGORIA_PEDIDO"_s).value());
    // With no benefit found the state stays as it is.
    if (!b) return;
    estado.V_PossuiResolucaoSefaz_33 = b->possuiResolucaoSefaz33;
    estado.V_AliquotaBeneficioFiscal = b->aliquotaBeneficioFiscal;
    estado.V_ReducaoBeneficioFiscal = b->reducaoBeneficioFiscal;
    estado.V_CodigoAjusteIcmsDesonerado = b->codigoAjusteIcmsDesonerado;
}

// The one field for the code serves two columns. Rebinding it is what makes the typing, the search
// result and the exit go to the material for a service and to the product otherwise, so it has to
// run whenever the kind may have changed.
void TF_Nota_Avulsa_Detalhe_Item::AplicaTipo()
{
    const bool servico = item().field(u"TIPO"_s).asString() == u"S";
    lblProduto->setText(servico ? u"Serviço"_s : u"Produto"_s);
    edtProduto->setDataField(servico ? u"CODIGO_MATERIAL"_s : u"CODIGO_PRODUTO"_s);
}

// A change of kind makes the item's code, description, unit, situation and nature meaningless, so
// they are emptied and the figures set to 0. The caption and binding are changed even when the row
// is not being edited.
void TF_Nota_Avulsa_Detalhe_Item::rgTipoChange()
{
    AplicaTipo();
    if (!editando()) return;
    platform::Dataset& d = item();
    for (const char* c : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                          "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
        d.field(QString::fromLatin1(c)).clear();
    for (const char* c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) d.field(QString::fromLatin1(c)).setValue(0);
}

// Picks the field of the tax page that is showing out of a pair bound to the same column. It is
// used where the widget itself matters, for the focus, the exit or a refusal's target.
platform::DBEdit* TF_Nota_Avulsa_Detalhe_Item::Visivel(platform::DBEdit* regular, platform::DBEdit* complemento) const
{
    return PageControl->isTabVisible(PageControl->indexOf(tsImpostos)) ? regular : complemento;
}

// Runs a search and puts the choice into the field. coluna is the position, counted from 1, of the
// list's column that is returned, so it depends on the order of the SELECT. ordem is used by the
// Global5 dialog alone.
void TF_Nota_Avulsa_Detalhe_Item::Pesquisa(platform::DBEdit* caixa, const QString& sql, const platform::Params& parametros, int coluna,
                                           Dialogo dialogo, const QString& ordem)
{
    // Done before the search opens, so the field's entry handler has stored the old value by the
    // time the new one is written. Without it the exit could not tell that the code changed.
    if (caixa->isEnabled() && caixa->focusPolicy() != Qt::NoFocus) caixa->setFocus(Qt::OtherFocusReason);
    QVariant resultado;
    if (dialogo == Dialogo::Global5) {
        frame::TF_PesquisaGlobal5 d(this);
        d.Open(sql, parametros, coluna, resultado, ordem, frame::pgWordSearch);
    } else {
        frame::TF_PesquisaGlobal d(this);
        d.Query->setSql(sql);
        // The parameters are bound after the SQL is set, by the names the statement uses.
        for (const platform::Param& p : parametros.items()) d.Query->bind(p.name, p.value);
        d.ResultField = coluna;
        d.WordSearch = dialogo == Dialogo::GlobalPalavra;
        d.Open(resultado);
    }
    // A chosen value goes into the field and its exit runs at once.
    if (resultado.isNull() || !resultado.isValid() || !editando()) return;
    // The column is asked of the field and not fixed here, because AplicaTipo may have rebound it.
    item().field(caixa->dataField()).setValue(resultado);
    // The exit is called by hand since the focus has not left the field. It makes the same checks
    // as for a typed code, and it may raise a refusal.
    if (caixa->onExit) caixa->onExit(*caixa);
}

// The two lists have the code in different positions, hence 1 for services and 2 for products.
void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick()
{
    if (item().field(u"TIPO"_s).asString() == u"S") Pesquisa(edtProduto, QString::fromUtf8(kSqlServicos), {}, 1, Dialogo::GlobalPalavra);
    else Pesquisa(edtProduto, QString::fromUtf8(kSqlProdutos), {}, 2, Dialogo::GlobalPalavra);
}

// Offers the natures that fit the note, in the terms edtCfopExit checks: with valida_cfop at 1
// just those of the type the two states ask for, otherwise all the outgoing ones.
void TF_Nota_Avulsa_Detalhe_Item::b_cfopClick()
{
    // The note's states as stored: the company's against the note's (VALIDA_CFOP).
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    platform::DBEdit* caixa = Visivel(edtCfop, edtCfopComplemento);
    if (cabecalho_->valida_cfop != 1) {
        Pesquisa(caixa, QString::fromUtf8(kSqlNaturezas), {}, 1, Dialogo::Global5, u"Descrição"_s);
        return;
    }
    auto r = banco().exec(uR"(
SELECT (SELECT e.uf FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa),
       (SELECT ns.uf FROM tulva_mat.nota_saida ns WHERE ns.sequencial_nota_saida = :nota))"_s,
                          {{u"empresa"_s, nota.field(u"CODIGO_EMPRESA"_s).value()},
                           {u"nota"_s, nota.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value()}});
    // The type is worked out from the company's state and the note's. The search and its order are
    // then chosen by it, as the list for "DE" names its column differently.
    const QString tipo = TipoNaturezaDoEstado(r.value(0, 0).toString(), r.value(0, 1).toString());
    const bool dentro = tipo == u"DE";
    Pesquisa(caixa, QString::fromUtf8(dentro ? kSqlNaturezasDentro : kSqlNaturezasDoTipo), {{u"tipo"_s, tipo}}, 1, Dialogo::Global5,
             dentro ? u"Nome"_s : u"Descrição"_s);
}

// The list depends on the material, so without one the user is sent to the product field and the
// search does not open.
void TF_Nota_Avulsa_Detalhe_Item::b_almoxarifadoClick()
{
    if (item().field(u"CODIGO_MATERIAL"_s).asString().trimmed().isEmpty()) {
        frame::AvisaRecusa(this, {u"É Necessário Informar o Produtos!"_s, {}, edtProduto->objectName(), QMessageBox::Warning, {}});
        return;
    }
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    Pesquisa(edtAlmoxarifado, QString::fromUtf8(kSqlAlmoxarifados),
             {{u"empresa"_s, nota.field(u"CODIGO_EMPRESA"_s).value()}, {u"material"_s, item().field(u"CODIGO_MATERIAL"_s).asFloat()}}, 1,
             Dialogo::Global5, u"Descrição"_s);
}

// Checks the typed stock location against the same list as the lookup, so a location of another
// company, or one that does not hold the material, is refused like an unknown one.
void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit()
{
    platform::Dataset& d = item();
    if (!editando()) return;
    const QVariant codigo = d.field(u"CODIGO_ALMOXARIFADO"_s).value();
    // An empty or zero code is accepted as no location, and its description goes with it.
    if (codigo.isNull() || d.field(u"CODIGO_ALMOXARIFADO"_s).asFloat() == 0) {
        d.field(u"DESCRICAO_ALMOXARIFADO"_s).clear();
        return;
    }
    if (d.field(u"CODIGO_MATERIAL"_s).asString().trimmed().isEmpty())
        frame::MostraRecusa(this, {u"É Necessário Informar o Produtos!"_s, {}, edtProduto->objectName(), QMessageBox::Warning, {}});
    const platform::Query& nota = *cabecalho_->lista()->Q_Nota_Saida;
    // The lookup's SELECT is wrapped whole and filtered by its own column names. Renaming "Código"
    // or "Descrição" in that list, or ending it with a semicolon, would break this check.
    const QVariant nome = banco().scalar(u"SELECT a.\"Descrição\" FROM ("_s + QString::fromUtf8(kSqlAlmoxarifados)
                                             + u") a WHERE a.\"Código\" = :almoxarifado"_s,
                                         {{u"empresa"_s, nota.field(u"CODIGO_EMPRESA"_s).value()},
                                          {u"material"_s, d.field(u"CODIGO_MATERIAL"_s).asFloat()},
                                          {u"almoxarifado"_s, d.field(u"CODIGO_ALMOXARIFADO"_s).asFloat()}});
    if (nome.isNull()) {
        // The code and the description are cleared before the refusal, which does not return, so a
        // wrong code cannot stay in the row and be stored.
        d.field(u"DESCRICAO_ALMOXARIFADO"_s).clear();
        d.field(u"CODIGO_ALMOXARIFADO"_s).clear();
        frame::MostraRecusa(this, {u"Almoxarifado não localizado ou inativo!\rVerifique se o código foi digitado corretamente."_s,
                                   {}, edtAlmoxarifado->objectName(), QMessageBox::Warning, u" Atenção "_s});
    }
    d.field(u"DESCRICAO_ALMOXARIFADO"_s).setValue(nome);
}

// Makes F3 in a coded field do what its "..." button does. Other keys, F3 with a modifier and
// fields without a lookup go on to the base class.
bool TF_Nota_Avulsa_Detalhe_Item::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(event);
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier)
            for (const auto& [caixa, botao] : pesquisas_)
                if (caixa == watched) {
                    // The click respects the button's state, and the key is taken even when the
                    // button is disabled, so F3 does not reach another handler.
                    if (botao->isEnabled()) botao->click();
                    return true;
                }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick()
{
    // A substitution situation opened the complement's ST reduction: its values must be typed.
    if (!edtReducaoStComplemento->isReadOnly() && PageControl->isTabVisible(PageControl->indexOf(TabSheetComplemento))
        && item().field(u"REDUCAO_BASE_ICMS_ST"_s).asFloat() <= 0) {
        platform::Messages::padrao(u"Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada."_s,
                                   QMessageBox::Information);
        return;
    }
    // Both checks come before the base class stores anything, so a refusal leaves the item open as
    // typed. The ST check stands on the reduction being above 0.
    if (!ValidaQuantidadeExportada()) return;
    TF_DetailGrid2::B_GravaClick();
}

// Starting a new item leaves the current one behind, so its exported quantity is checked first.
void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick()
{
    if (!ValidaQuantidadeExportada()) return;
    TF_DetailGrid2::B_NovoClick();
}

// Both at 0 mean that neither can turn a unit value into a total, so the exits of those two fields
// open the other one to be typed.
bool TF_Nota_Avulsa_Detalhe_Item::SemQuantidadeNemPeso() const
{
    return item().field(u"QUANTIDADE"_s).asFloat() == 0 && item().field(u"PESO"_s).asFloat() == 0;
}

// The answer the base class gets when it asks whether the record may be closed: false keeps the
// user on the item until the exported quantity agrees.
bool TF_Nota_Avulsa_Detalhe_Item::FechaRegistro() { return ValidaQuantidadeExportada(); }

// Stores the item through the base class and then lets the header do its part. Both conditions are
// needed: the row must have left the edit state and the header must have marked it as stored, so
// the header's step does not run after a refusal.
void TF_Nota_Avulsa_Detalhe_Item::Grava()
{
    TF_DetailGrid2::Grava();
    // A refusal puts the row back in edit: only a stored item goes on.
    if (!editando() && cabecalho_->gravou) cabecalho_->AposGravarItem();
}

} // namespace tulva::manual_notes
