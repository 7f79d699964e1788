// "Detalhes Item Entrada": the item window, its datasets and its opening.
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"

#include "entry_notes/items/ChecagemImpostoItem.h"
#include "entry_notes/items/DesoneracaoIcms.h"
#include "entry_notes/items/ValorItemEntrada.h"

#include "entry_notes/items/AtribuicaoLocalizacao.h"
#include "entry_notes/items/FechamentoItem.h"
#include "entry_notes/items/RegrasCamposItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Processos.h"
#include "entry_notes/items/TF_NotaEntradaDetalheItemAdicao_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Despesa_Novo.h"
#include "entry_notes/tax_rules/TF_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "frame/BeneficioIcms.h"
#include "frame/Controles.h"
#include "frame/Cores.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Dialogs.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "platform/Uncaught.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QScopeGuard>
#include <QTabWidget>

#include <string_view>
#include <tuple>
#include <vector>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// Shown by B_GravaClick when the contribution box is checked and the tax type or the service type
// is null, blank or zero; the save stops there. The text is a narrow UTF-8 literal, so it has to
// go through QString::fromUtf8 to keep its accents.
const char* const MsgTipoImpostoServico =
    "Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!";

// The units offered in the unit combo: those with a conversion row for the material. A material
// without conversions, or an item still without a material, gives an empty list. Opened by
// ReabreDoItem and again by AplicaCargaMaterial when the loaded material changes the list.
const char* const kSqlUnidade = R"(
    SELECT /*PRG #1755*/ u.codigo_unidade_medida, u.descricao
      FROM tulva_mat.unidade_medida u
      JOIN tulva_mat.conversao_unidade c ON c.unidade_medida_conversao = u.codigo_unidade_medida
     WHERE c.codigo_material = :material
     ORDER BY u.codigo_unidade_medida)";

// One row with one column, read as RESULT by LeMaterial. The casts fix the parameter types, so
// that a null value can still be matched to the function's signature. LeMaterial treats a failure
// of this statement as "no purchase unit".
const char* const kSqlUnidadeCompra = R"(
    SELECT /*PRG #1755*/ tulva_mat.f_unidade_compra(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:CODIGO_MATERIAL AS numeric)) AS result)";

// The category's flags the item window reads, one row.
const char* const kSqlCategoria = R"(
    SELECT /*PRG #1755*/ c.controle_patrimonial, c.operacao_controle_patrimonial, c.solicitar_boletim_ocorrencia,
           c.nota_complemento, c.importacao, c.nota_transferencia_icms, COALESCE(c.possui_regime_especial, 0) AS possui_regime_especial,
           COALESCE(c.objeto_custo_item_nota_entrada, 0) AS objeto_custo_item_nota_entrada,
           COALESCE(c.utiliza_quantidade_caixa, 0) AS utiliza_quantidade_caixa,
           COALESCE(c.utiliza_despesa_viagem, 0) AS utiliza_despesa_viagem,
           COALESCE(c.informar_equipamento_item, 0) AS informar_equipamento_item,
           COALESCE(c.exige_os_mnt_aplicacao_direta, 0) AS exige_os_mnt_aplicacao_direta
      FROM tulva_mat.categoria_nota_entrada c
     WHERE c.numero = :sequencial_categoria_entrada)";

// The item's batches: its own ones that no transfer of the same batch into the item repeats,
// and the batches transferred into the item with the transfer's quantity.
const char* const kSqlLoteValidade = R"(
    SELECT /*PRG #1755*/ p.codigo_produto, p.descricao, u.descricao AS descricao_unidade_medida, l.id_lote_validade,
           l.sequencial_item_entrada, l.sequencial_produto, l.quantidade, l.data_validade, l.numero_lote_fabrica,
           l.documento, l.referencia, l.id_item_compra, l.id_devolucao_cliente_item, l.etiqueta_impressa, l.referencia2, l.lote
      FROM tulva_mat.lote_validade l
      LEFT JOIN tulva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
      LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
     WHERE l.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.lote_validade_transferencia t
                        WHERE t.id_lote_validade = l.id_lote_validade AND t.sequencial_item_entrada = l.sequencial_item_entrada)
    UNION ALL
    SELECT p.codigo_produto, p.descricao, u.descricao, l.id_lote_validade,
           COALESCE(l.sequencial_item_entrada, t.sequencial_item_entrada), l.sequencial_produto, t.quantidade, l.data_validade,
           l.numero_lote_fabrica, l.documento, l.referencia, l.id_item_compra, l.id_devolucao_cliente_item, l.etiqueta_impressa,
           l.referencia2, l.lote
      FROM tulva_mat.lote_validade_transferencia t
      JOIN tulva_mat.lote_validade l ON l.id_lote_validade = t.id_lote_validade
      LEFT JOIN tulva_ven.produto p ON p.sequencial_produto = l.sequencial_produto
      LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida
     WHERE t.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)
     ORDER BY id_lote_validade)";

// The batches' total in the material's unit: the rows of the batch grid, each product's quantity
// converted by the database.
const char* const kSqlTotalLote = R"(
    SELECT /*PRG #1755*/ COALESCE(sum(tulva_ven_pkg_conta_corrente_produto.quantidade_convertida(x.sequencial_produto,
                                                                                                x.quantidade)), 0) AS quantidade
      FROM (SELECT l.sequencial_produto, l.quantidade
              FROM tulva_mat.lote_validade l
             WHERE l.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)
               AND NOT EXISTS (SELECT 1 FROM tulva_mat.lote_validade_transferencia t
                                WHERE t.id_lote_validade = l.id_lote_validade
                                  AND t.sequencial_item_entrada = l.sequencial_item_entrada)
            UNION ALL
            SELECT l.sequencial_produto, t.quantidade
              FROM tulva_mat.lote_validade_transferencia t
              JOIN tulva_mat.lote_validade l ON l.id_lote_validade = t.id_lote_validade
             WHERE t.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)) x)";

// An asset by its code with the descriptions of its category, brand, model, cost object and location.
const char* const kSqlBem = R"(
    SELECT /*PRG #1755*/ b.id_bem, b.codigo_bem, b.descricao, b.complemento, b.id_categoria, b.id_marca_bem, b.id_modelo_bem,
           b.numero_serie, b.valor_base_depreciacao, b.vida_util, b.taxa_depreciacao, b.valor_depreciacao_acumulada,
           b.codigo_objeto_custo, b.id_local, b.responsavel, c.descricao AS desc_categoria, mb.codigo AS codigo_marca_bem,
           mb.descricao AS desc_marca_bem, md.codigo AS codigo_modelo_bem, md.descricao AS desc_modelo_bem,
           oc.descricao AS desc_objeto_custo, l.descricao AS desc_local
      FROM tulva_fis.bem b
      LEFT JOIN tulva_fis.categoria_bem c ON c.id_categoria_bem = b.id_categoria
      LEFT JOIN tulva_fis.marca_bem mb ON mb.id_marca_bem = b.id_marca_bem
      LEFT JOIN tulva_fis.modelo_bem md ON md.id_modelo_bem = b.id_modelo_bem
      LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = b.codigo_objeto_custo
      LEFT JOIN tulva_fis.local l ON l.id_local = b.id_local
     WHERE b.codigo_bem = CAST(:codigo_bem AS varchar)
     ORDER BY b.id_bem
     LIMIT 1)";

// Unlike the asset read by its code above, this one is keyed by the item and can return several
// rows, one for each asset that names the item as its origin.
const char* const kSqlBens = R"(
    SELECT /*PRG #1755*/ b.id_bem, b.codigo_bem, b.codigo_objeto_custo
      FROM tulva_fis.bem b
     WHERE b.sequencial_item_entrada = :sequencial_item_entrada
     ORDER BY b.id_bem)";

// The item's unit rows with their assets' codes, numbered in their order.
const char* const kSqlSeriePlaca = R"(
    SELECT /*PRG #1757*/ u.id_item_entrada_bem, u.sequencial_item_entrada, u.id_bem, u.numero_serie, u.numero_placa_registro,
           b.codigo_bem, row_number() OVER (ORDER BY u.id_item_entrada_bem) AS seq
      FROM tulva_mat.item_entrada_bem u
      LEFT JOIN tulva_fis.bem b ON b.id_bem = u.id_bem
     WHERE u.sequencial_item_entrada = CAST(:sequencial_item_entrada AS numeric)
     ORDER BY u.id_item_entrada_bem)";

// The quantity of the item's assets that goes to each cost object. The order by id matters:
// GravaObjetosCustoBens reads the same table in the same order when it hands the cost objects out
// to the assets, so the grid shows the order of that allocation.
const char* const kSqlLocalizacaoBem = R"(
    SELECT /*PRG #1755*/ l.id_localizacao_bem, l.sequencial_item_entrada, l.codigo_objeto_custo,
           oc.descricao AS descricao_objeto_custo, l.quantidade
      FROM tulva_fis.localizacao_bem l
      LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = l.codigo_objeto_custo
     WHERE l.sequencial_item_entrada = :sequencial_item_entrada
     ORDER BY l.id_localizacao_bem)";

// The item's CIAP instalments: each one's year and month are the entry date plus its number less
// one months; the sum over them and that sum rounded to 4 places by the database.
const char* const kSqlCiapBem = R"(
    SELECT /*PRG #1755*/ i.id_item_entrada_bem_ciap, i.sequencial_item_entrada, i.numero_parcela, i.valor,
           to_char(CAST(:DATA_AQUISICAO AS timestamp) + (i.numero_parcela - 1) * interval '1 month', 'YYYY') AS ano,
           to_char(CAST(:DATA_AQUISICAO AS timestamp) + (i.numero_parcela - 1) * interval '1 month', 'MM') AS mes,
           sum(i.valor) OVER () AS total_parcelas, round(sum(i.valor) OVER (), 4) AS total_redondo
      FROM tulva_mat.item_entrada_bem_ciap i
     WHERE i.sequencial_item_entrada = CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)
     ORDER BY i.numero_parcela)";

// The item's additions with their manufacturer (a supplier by its entity).
const char* const kSqlAdicao = R"(
    SELECT /*PRG #1755*/ a.id_item_entrada_adicao, a.sequencial_item_entrada, a.numero_adicao, a.codigo_fabricante,
           a.desconto, f.razao_social AS razao_social_fabricante, f.codigo_fornecedor
      FROM tulva_mat.item_entrada_adicao a
      LEFT JOIN tulva_mat.fornecedor f ON f.id_entidade = a.codigo_fabricante
     WHERE a.sequencial_item_entrada = :sequencial_item_entrada
     ORDER BY a.numero_adicao, a.id_item_entrada_adicao)";

// The note the entry note complements, of the same participant and company.
// The unit cost's walk over the complement chain. The note that complements a note: same number
// and series in its complement fields and the same participant (the supplier, or the client of a
// return category).
const char* const kSqlNFComplementar = R"(
    SELECT /*PRG #1758*/ ne2.sequencial_nota_entrada, ne2.codigo_empresa, ne2.nota_entrada, ne2.serie, ne2.codigo_fornecedor,
           ne2.codigo_cliente, CASE WHEN COALESCE(c.devolucao, 0) = 0 THEN ne2.codigo_fornecedor ELSE ne2.codigo_cliente END AS cod_cli_for,
           COALESCE(c.devolucao, 0) AS devolucao
      FROM tulva_mat.nota_entrada ne
      JOIN tulva_mat.nota_entrada ne2 ON ne2.nota_complemento = ne.nota_entrada AND ne2.serie_complemento = ne.serie
      LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = ne2.sequencial_categoria_entrada
     WHERE ne.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND ne.codigo_empresa = CAST(:empresa AS numeric)
       AND CAST(:cli_for AS numeric) = CASE WHEN CAST(:devolucao AS numeric) = 0 THEN ne2.codigo_fornecedor ELSE ne2.codigo_cliente END
     ORDER BY ne2.sequencial_nota_entrada
     LIMIT 1)";

// The note a note complements.
const char* const kSqlNFOrigem = R"(
    SELECT /*PRG #1758*/ ne.sequencial_nota_entrada, ne.codigo_empresa, ne.nota_entrada, ne.serie,
           CASE WHEN COALESCE(c.devolucao, 0) = 0 THEN ne.codigo_fornecedor ELSE ne.codigo_cliente END AS cod_cli_for,
           COALESCE(c.devolucao, 0) AS devolucao
      FROM tulva_mat.nota_entrada ne2
      JOIN tulva_mat.nota_entrada ne ON ne2.nota_complemento = ne.nota_entrada AND ne2.serie_complemento = ne.serie
      LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = ne.sequencial_categoria_entrada
     WHERE ne2.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND ne2.codigo_empresa = CAST(:empresa AS numeric)
       AND CAST(:cli_for AS numeric) = CASE WHEN CAST(:devolucao AS numeric) = 0 THEN ne.codigo_fornecedor ELSE ne.codigo_cliente END
     ORDER BY ne.sequencial_nota_entrada
     LIMIT 1)";

// The stored row of a material on a note, with the note's totals.
const char* const kSqlNFItem = R"(
    SELECT /*PRG #1758*/ ne.codigo_indice, ne.data_emissao, ne.codigo_empresa, ne.total_produtos AS total_produtos_nota,
           ne.descontos AS descontos_nota, ne.despesas_acessorias AS despesas_acessorias_nota, ne.frete AS frete_nota, ie.*
      FROM tulva_mat.nota_entrada ne
      JOIN tulva_mat.item_entrada ie ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
     WHERE ne.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric) AND ie.codigo_material = CAST(:codigo_material AS numeric)
     ORDER BY ie.sequencial_item_entrada)";

// An empty first row, then the formats.
const char* const kSqlFormatoIcmsStRetido = R"(
    SELECT /*PRG #1755*/ codigo, descricao FROM (
      SELECT CAST(NULL AS numeric) AS codigo, CAST('' AS varchar) AS descricao, 0 AS ordem
      UNION ALL
      SELECT f.codigo, f.descricao, 1 FROM tulva_fis.vw_formato_icms_st_retido f) x
     ORDER BY ordem, codigo)";

// The smallest credit base and type the CFOP allows, a row when one of them exists.
const char* const kSqlBaseCreditoCfop = R"(
    SELECT /*PRG #1759*/ b.codigo_base_credito, bp.descricao AS descricao_base_credito,
           t.codigo_tipo_credito, tp.descricao AS descricao_tipo_credito
      FROM tulva_mat.natureza_operacao n
      LEFT JOIN (SELECT min(codigo_base_credito) AS codigo_base_credito FROM tulva_fis.base_credito_cfop
                  WHERE codigo_natureza_operacao = CAST(:cfop AS numeric)) b ON true
      LEFT JOIN (SELECT min(codigo_tipo_credito) AS codigo_tipo_credito FROM tulva_fis.tipo_credito_cfop
                  WHERE codigo_natureza_operacao = CAST(:cfop AS numeric)) t ON true
      LEFT JOIN tulva_fis.base_credito_pis_cofins bp ON bp.codigo_credito = b.codigo_base_credito
      LEFT JOIN tulva_fis.tipo_credito_pis_cofins tp ON tp.codigo_credito = t.codigo_tipo_credito
     WHERE n.codigo_natureza_operacao = CAST(:cfop AS numeric)
       AND (b.codigo_base_credito IS NOT NULL OR t.codigo_tipo_credito IS NOT NULL)
     ORDER BY 1, 3)";

// The product receptions of the note whose stock rooms are those of the note's items, with the
// item's material: one row a material and reception stock room.
const char* const kSqlValidaNotaAlmoxarifado = R"(
    SELECT /*PRG #1755*/ DISTINCT i.codigo_material, irp.codigo_almoxarifado AS almoxarifado_recepcao, a.nome AS nome_almoxarifado,
           n.nota_entrada, n.serie, n.data_emissao, min(i.sequencial_item_entrada) OVER (PARTITION BY i.codigo_material) AS ordem
      FROM tulva_mat.nota_entrada n
      JOIN tulva_ven.recepcao_produto rp ON rp.codigo_empresa = n.codigo_empresa AND rp.numero_nota_entrada = n.nota_entrada
                                        AND rp.serie = n.serie
      JOIN tulva_ven.item_recepcao_produto irp ON irp.id_recepcao_produto = rp.id_recepcao_produto
      JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
                                   AND i.codigo_almoxarifado = irp.codigo_almoxarifado
      LEFT JOIN tulva_mat.v_almoxarifado a ON a.codigo_almoxarifado = irp.codigo_almoxarifado
     WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND n.nota_entrada = CAST(:NOTA_ENTRADA AS numeric)
       AND n.serie = CAST(:SERIE AS varchar) AND n.codigo_fornecedor = CAST(:ENTIDADE AS numeric)
     ORDER BY ordem, almoxarifado_recepcao)";

// What the item's batch rows write; the modify statement is one of two, chosen by the origin.
void MontaUpdLote(platform::UpdateSql& u)
{
    // A row that brings its own id keeps it, and a null id takes the next value of the sequence. A
    // null label flag is stored as 0, so a new batch counts as not yet labelled.
    u.insertSql = uR"(INSERT INTO tulva_mat.lote_validade
          (id_lote_validade, sequencial_item_entrada, lote, numero_lote_fabrica, sequencial_produto, documento, quantidade,
           data_validade, referencia, referencia2, etiqueta_impressa)
        VALUES (COALESCE(CAST(:ID_LOTE_VALIDADE AS numeric), nextval('tulva_mat.sq_lote_validade')), :SEQUENCIAL_ITEM_ENTRADA,
                :LOTE, :NUMERO_LOTE_FABRICA, :SEQUENCIAL_PRODUTO, :DOCUMENTO, :QUANTIDADE, :DATA_VALIDADE, :REFERENCIA,
                :REFERENCIA2, COALESCE(CAST(:ETIQUETA_IMPRESSA AS numeric), 0)))"_s;
    // Deletes by the key alone, through the OLD_ parameter. A transfer of the batch into another
    // item is a row of another table and is not touched by this statement.
    u.deleteSql = u"DELETE FROM tulva_mat.lote_validade WHERE id_lote_validade = :OLD_ID_LOTE_VALIDADE"_s;
}

// Whether a control can take the focus now. Qt's isVisible is false while a parent is hidden or a
// tab page is not the current one, so callers that want the focus on another page make that page
// current first, as DBEdit20Exit does. Null gives false.
bool Habilitavel(QWidget* w) { return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus; }

// An edit enabled and white, or disabled and grey.
void Liga(QWidget* w, bool liga)
{
    // Null is accepted because configurarCampoDesconto passes the detail's note-discount control
    // straight in, and that control may not exist.
    if (!w) return;
    w->setEnabled(liga);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, liga ? QColor(Qt::white) : QColor(240, 240, 240));
    w->setPalette(p);
}

// Hides or shows the tab without removing its page, so page pointers and indexes stay valid. A
// page that is not in the given tab widget has index -1 and is ignored, which means that a page
// paired with the wrong tab widget is silently left as it is.
void MostraAba(QTabWidget* abas, QWidget* pagina, bool mostra)
{
    const int i = abas->indexOf(pagina);
    if (i >= 0) abas->setTabVisible(i, mostra);
}
// Reads the tab's own flag and not the page's isVisible. It therefore also answers for a page that
// is not current and for a window not shown yet, which FormShow, AjustaForm and FormClose depend
// on.
bool AbaVisivel(QTabWidget* abas, QWidget* pagina)
{
    const int i = abas->indexOf(pagina);
    return i >= 0 && abas->isTabVisible(i);
}

} // namespace

// One set of factories shared by the whole process, built at the first call and returned by a
// modifiable reference. The constructor reads it to switch off the buttons of empty slots, and
// FormShow and btnVisualizaRegrasImpostosClick test their slot again at the time of use.
SubJanelasItem& SubJanelasItemEntrada()
{
    // The rules' view is a room below: its slot is filled here, with the item's three rule ids.
    static SubJanelasItem fabricas = [] {
        // A std::function that is not assigned tests as false, and the callers take that as "this
        // window is not available".
        SubJanelasItem f;
        // The cost-object window of the distribution lines, of this room.
        f.objetoCusto = [](TF_Nota_Entrada_Detalhe_Item_Novo& janela) -> QDialog* {
            return new TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(janela);
        };
        // The import additions of the item, one window the item keeps.
        f.adicao = [](TF_Nota_Entrada_Detalhe_Item_Novo& janela) -> QDialog* {
            return new TF_NotaEntradaDetalheItemAdicao_Novo(janela);
        };
        // The trip expenses of the note's supplier, one window per selection.
        f.despesaViagem = [](TF_Nota_Entrada_Detalhe_Item_Novo& janela) -> QDialog* {
            // The pair is company first, supplier second, the same order as the expense window's
            // constructor takes them. Both are QVariant parameters there, so a swap would compile
            // and search the expenses of the wrong keys.
            const auto [empresa, fornecedor] = janela.EmpresaFornecedorDaNota();
            return new TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(janela, empresa, fornecedor);
        };
        // The processes of the kind, company and item the withholding tab asked for.
        f.processos = [](TF_Nota_Entrada_Detalhe_Item_Novo& janela) -> QDialog* {
            // The request is read when the window is made, so whoever opens it has to fill
            // ProcessosPedidos with the item, the kind and the company beforehand.
            const TF_Nota_Entrada_Detalhe_Item_Novo::PedidoProcessos& p = janela.ProcessosPedidos();
            return new TF_Nota_Entrada_Detalhe_Item_Processos(&janela, p.sequencialItem, p.tipo, p.empresa);
        };
        f.regrasImposto = [](TF_Nota_Entrada_Detalhe_Item_Novo& janela) -> QDialog* {
            auto* tela = tax_rules::CriaRegrasImposto();
            // Reads one rule id of the current item as a number. No main table, a column the query
            // does not have and a null value all give 0.0, so the rules' window receives 0 for a
            // tax without a rule.
            const auto id = [&](const char* c) {
                const platform::Field* f = janela.MainTable ? janela.MainTable->findField(QString::fromLatin1(c)) : nullptr;
                return f ? f->value().toDouble() : 0.0;
            };
            tela->vID_ParametroICMS = id("ID_PARAMETRO_IMP_ENT_ICMS");
            tela->vID_ParametroIPI = id("ID_PARAMETRO_IMP_ENT_IPI");
            tela->vID_ParametroPISCOFINS = id("ID_PARAMETRO_IMP_ENT_PISCOFINS");
            return tela;
        };
        return f;
    }();
    return fabricas;
}

// Builds the window once; FormShow fills it for each opening. The order is bound: datasets first,
// then the data sources over them, then the controls bound to those sources, then the buttons
// without a window, and the handlers last. The list passed in is kept in detalhe_ and used by most
// methods, so it has to outlive the window.
TF_Nota_Entrada_Detalhe_Item_Novo::TF_Nota_Entrada_Detalhe_Item_Novo(ItensNotaEntrada& detalhe)
    : TF_DetailGrid2(detalhe.janelaDetalhe()), detalhe_(detalhe)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Nota_Entrada_Detalhe_Item_Novo"_s);
    setWindowTitle(u"Detalhes Item Entrada"_s);
    // The builder works on the item dataset's own database, so the queries made here run where the
    // item is saved and can take part in its unit of work.
    platform::FormBuilder ui(this, detalhe.ItemEntrada().database());
    // The single source of the item row. Controls bound to the same column through it show the
    // same value, which is how the ICMS page and the IVA page can both edit the column ICMS.
    platform::DataSource* fonte = &detalhe.FonteItemEntrada();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto lupa = [](platform::Area& a, const char* nome, platform::Place p = {}) {
        return a.lookupButton(QString::fromLatin1(nome), p);
    };
    const auto consulta = [&ui](const char* nome, const char* sql) {
        return ui.query(QString::fromLatin1(nome), QString::fromUtf8(sql));
    };
    // Turns a query into one with cached updates: edits wait in memory until applyUpdates sends
    // them through the statements of the UpdateSql. The object is created with the window as
    // parent and handed back through the second argument, because the statements are filled in
    // afterwards.
    const auto comUpd = [this](platform::Query* q, platform::UpdateSql** upd) {
        q->setCachedUpdates(true);
        *upd = new platform::UpdateSql(this);
        q->setUpdateObject(*upd);
        return q;
    };

    // ---- datasets
    Q_Unidade = consulta("Q_Unidade", kSqlUnidade);
    F_UNIDADE_COMPRA = consulta("F_UNIDADE_COMPRA", kSqlUnidadeCompra);
    Q_Categoria = consulta("Q_Categoria", kSqlCategoria);
    // The distribution lines, their trip expense and the balance (DistribuicaoJanelaItem.cpp).
    Q_Objeto_Custo_Empenho = comUpd(ui.query(u"Q_Objeto_Custo_Empenho"_s), &UPD_Objeto_Custo_Empenho);
    // Made without a statement at this point, since the sources and the grid further down need the
    // object to exist. MontaDistribuicao is called after it and before the sources are created.
    Q_Viagem_Despesa = ui.query(u"Q_Viagem_Despesa"_s);
    Q_Total_Custo = ui.query(u"Q_Total_Custo"_s);
    Q_LoteValidade = comUpd(consulta("Q_LoteValidade", kSqlLoteValidade), &Upd_LoteValidade);
    MontaUpdLote(*Upd_LoteValidade);
    // A starting value for a note without an origin. AplicaModificaLote replaces it at each
    // opening with the statement for the origin of the note then on screen.
    Upd_LoteValidade->modifySql = QString::fromUtf8(ModificaLote({}));
    Q_TotalLote = consulta("Q_TotalLote", kSqlTotalLote);
    Q_Bem = consulta("Q_Bem", kSqlBem);
    Q_Bens = consulta("Q_Bens", kSqlBens);
    Q_SeriePlaca = comUpd(consulta("Q_SeriePlaca", kSqlSeriePlaca), &UPD_SeriePlaca);
    // The row is located by the OLD_ key, so the statement can also write the key column itself.
    // The update covers the asset link, the series number and the plate.
    UPD_SeriePlaca->modifySql = uR"(UPDATE tulva_mat.item_entrada_bem
           SET id_item_entrada_bem = :ID_ITEM_ENTRADA_BEM, sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA, id_bem = :ID_BEM,
               numero_serie = :NUMERO_SERIE, numero_placa_registro = :NUMERO_PLACA_REGISTRO
         WHERE id_item_entrada_bem = :OLD_ID_ITEM_ENTRADA_BEM)"_s;
    // The id is inserted as it stands in the row; there is no fallback to a sequence here as there
    // is for the batches. The row must have received its id before the updates are applied.
    UPD_SeriePlaca->insertSql = uR"(INSERT INTO tulva_mat.item_entrada_bem
          (id_item_entrada_bem, sequencial_item_entrada, id_bem, numero_serie, numero_placa_registro)
        VALUES (:ID_ITEM_ENTRADA_BEM, :SEQUENCIAL_ITEM_ENTRADA, :ID_BEM, :NUMERO_SERIE, :NUMERO_PLACA_REGISTRO))"_s;
    UPD_SeriePlaca->deleteSql = u"DELETE FROM tulva_mat.item_entrada_bem WHERE id_item_entrada_bem = :OLD_ID_ITEM_ENTRADA_BEM"_s;
    Q_Localizacao_Bem = comUpd(consulta("Q_Localizacao_Bem", kSqlLocalizacaoBem), &Upd_Localizacao_Bem);
    // A null id takes the next sequence value and a null quantity is stored as 0, so that the sum
    // of the quantities made at closing has a number in each stored row.
    Upd_Localizacao_Bem->insertSql = uR"(INSERT INTO tulva_fis.localizacao_bem
          (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade)
        VALUES (COALESCE(CAST(:ID_LOCALIZACAO_BEM AS numeric), nextval('tulva_fis.sq_localizacao_bem')), :SEQUENCIAL_ITEM_ENTRADA,
                :CODIGO_OBJETO_CUSTO, COALESCE(CAST(:QUANTIDADE AS numeric), 0)))"_s;
    // Changes the cost object and the quantity. The item is left out on purpose of the column
    // list's reach: a location row stays with the item it was inserted for.
    Upd_Localizacao_Bem->modifySql = uR"(UPDATE tulva_fis.localizacao_bem
           SET codigo_objeto_custo = :CODIGO_OBJETO_CUSTO, quantidade = COALESCE(CAST(:QUANTIDADE AS numeric), 0)
         WHERE id_localizacao_bem = :OLD_ID_LOCALIZACAO_BEM)"_s;
    Upd_Localizacao_Bem->deleteSql = u"DELETE FROM tulva_fis.localizacao_bem WHERE id_localizacao_bem = :OLD_ID_LOCALIZACAO_BEM"_s;
    Q_CiapBem = comUpd(consulta("Q_CiapBem", kSqlCiapBem), &upd_CiapBem);
    // The value is the one editable column of an instalment. Year, month and the two totals are
    // computed by the query and have no place to be written to.
    upd_CiapBem->modifySql = uR"(UPDATE tulva_mat.item_entrada_bem_ciap SET valor = :VALOR
         WHERE id_item_entrada_bem_ciap = :OLD_ID_ITEM_ENTRADA_BEM_CIAP)"_s;
    Q_Adicao = comUpd(consulta("Q_Adicao", kSqlAdicao), &Upd_Adiciao);
    // As with the series rows, the id comes from the row and not from the statement, so it has to
    // be set before the insert is applied.
    Upd_Adiciao->insertSql = uR"(INSERT INTO tulva_mat.item_entrada_adicao
          (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao, codigo_fabricante, desconto)
        VALUES (:ID_ITEM_ENTRADA_ADICAO, :SEQUENCIAL_ITEM_ENTRADA, :NUMERO_ADICAO, :CODIGO_FABRICANTE, :DESCONTO))"_s;
    Upd_Adiciao->modifySql = uR"(UPDATE tulva_mat.item_entrada_adicao
           SET sequencial_item_entrada = :SEQUENCIAL_ITEM_ENTRADA, numero_adicao = :NUMERO_ADICAO,
               codigo_fabricante = :CODIGO_FABRICANTE, desconto = :DESCONTO
         WHERE id_item_entrada_adicao = :OLD_ID_ITEM_ENTRADA_ADICAO)"_s;
    Upd_Adiciao->deleteSql = u"DELETE FROM tulva_mat.item_entrada_adicao WHERE id_item_entrada_adicao = :OLD_ID_ITEM_ENTRADA_ADICAO"_s;
    Q_NF_Complementar = consulta("Q_NF_Complementar", kSqlNFComplementar);
    Q_NF_Origem = consulta("Q_NF_Origem", kSqlNFOrigem);
    Q_NF_Item = consulta("Q_NF_Item", kSqlNFItem);
    // The statements of the industrial service orders and the social-security taxes come with the
    // work that reads them.
    Q_BaseCreditoCFOP = consulta("Q_BaseCreditoCFOP", kSqlBaseCreditoCfop);
    Q_FormatoICMSSTRetido = consulta("Q_FormatoICMSSTRetido", kSqlFormatoIcmsStRetido);
    Q_VerificaOrdemServicoIndustrial = ui.query(u"Q_VerificaOrdemServicoIndustrial"_s);
    // Placed after the distribution's queries exist and before DS_Objeto_Custo_Empenho and
    // DS_Total_Custo are created over them.
    MontaDistribuicao();
    strprcdCalculaPrevidencia = ui.query(u"strprcdCalculaPrevidencia"_s);
    Q_ValidaNotaAlmoxarifado = consulta("Q_ValidaNotaAlmoxarifado", kSqlValidaNotaAlmoxarifado);
    DS_Unidade = ui.source(u"DS_Unidade"_s, Q_Unidade);
    DS_Objeto_Custo_Empenho = ui.source(u"DS_Objeto_Custo_Empenho"_s, Q_Objeto_Custo_Empenho);
    DS_Total_Custo = ui.source(u"DS_Total_Custo"_s, Q_Total_Custo);
    DS_LoteValidade = ui.source(u"DS_LoteValidade"_s, Q_LoteValidade);
    DS_TotalLote = ui.source(u"DS_TotalLote"_s, Q_TotalLote);
    DS_SeriePlaca = ui.source(u"DS_SeriePlaca"_s, Q_SeriePlaca);
    DS_Localizacao_Bem = ui.source(u"DS_Localizacao_Bem"_s, Q_Localizacao_Bem);
    DS_Adicao = ui.source(u"DS_Adicao"_s, Q_Adicao);
    DS_FormatoICMSSTRetido = ui.source(u"DS_FormatoICMSSTRetido"_s, Q_FormatoICMSSTRetido);

    // ---- the upper part
    platform::Area corpo = ui.area(Corpo, Arrange::Column);
    platform::Area painel1 = corpo.panel(u"Panel1"_s, Arrange::Row);
    Panel1 = painel1.widget();
    platform::Area esquerda = painel1.nested(Arrange::Column, grow());
    platform::Area codigo = esquerda.panel(u"pnlCodigo"_s, Arrange::Row);
    pnlCodigo = codigo.widget();
    platform::Area produto = codigo.panel(u"pnlCodigoProduto"_s, Arrange::Row);
    pnlCodigoProduto = produto.widget();
    DBEdit1 = produto.edit(u"DBEdit1"_s, campo("CODIGO_MATERIAL"), u"Código Produto"_s);
    b_fornecedor = lupa(produto, "b_fornecedor");
    platform::Area remessa = codigo.panel(u"pnlNotaSaida"_s, Arrange::Row);
    pnlNotaSaida = remessa.widget();
    DBEditNotaRemessa = remessa.edit(u"DBEditNotaRemessa"_s, campo("NOTA_REMESSA"), u"Nota Remessa"_s);
    platform::Area fabricante = codigo.panel(u"pnlFabricante"_s, Arrange::Row);
    pnlFabricante = fabricante.widget();
    // A plain edit that is not bound to the item row. Its text is the supplier's own code for a
    // material; Edit1Exit translates it into CODIGO_MATERIAL.
    Edit1 = fabricante.lineEdit(u"Edit1"_s, u"Código Fabricante"_s);
    platform::Area aplicacao = codigo.panel(u"pnlAplicacaoDireta"_s, Arrange::Row);
    pnlAplicacaoDireta = aplicacao.widget();
    cbTipoAplicacao = aplicacao.checkBox(u"cbTipoAplicacao"_s, campo("APLICACAO_DIRETA"), u"Aplicação Direta"_s);
    // The column holds 1 or 0, and the code tests it as a number (toInt() == 1), so the checked
    // and unchecked values are set to match.
    cbTipoAplicacao->valueChecked = 1;
    cbTipoAplicacao->valueUnchecked = 0;
    DBEditNome = esquerda.edit(u"DBEditNome"_s, campo("NOME_MATERIAL"), u"Material"_s);
    DBMemo1 = esquerda.memo(u"DBMemo1"_s, campo("DETALHES"), u"Detalhes"_s);
    DBMemo1->maxChars = 255;
    DBMemo1->setFixedHeight(40);

    // In this arrangement a caption takes the grid row above its control. That is why the edits
    // sit on odd rows: the one at row 3 has its caption in row 2.
    platform::Area valores = esquerda.panel(u"pnlValores"_s, Arrange::GridCaptionsAbove);
    pnlValores = valores.widget();
    DBEdit11 = valores.edit(u"DBEdit11"_s, campo("CODIGO_ALMOXARIFADO"), u"Almoxarifado"_s, at(1, 0));
    b_almoxarifado = lupa(valores, "b_almoxarifado", at(1, 1));
    DBEditNomeAlmoxarifado = valores.edit(u"DBEditNomeAlmoxarifado"_s, campo("NOME_ALMOXARIFADO"), {}, at(1, 2, 1, 4));
    // The name follows from the stock room's code and is not typed, so it is read-only and left
    // out of the tab order.
    DBEditNomeAlmoxarifado->setReadOnly(true);
    DBEditNomeAlmoxarifado->setFocusPolicy(Qt::NoFocus);
    // The caption is a label of its own, and not the edit's, because the two are hidden and shown
    // together by AplicaAbasInferiores and AplicaQuantidadeEstoque.
    Label23 = valores.label(u"Label23"_s, u"Quantidade Caixas / Peças"_s, at(2, 0));
    DBEdit19 = valores.edit(u"DBEdit19"_s, campo("QUANTIDADE_CAIXA"), {}, at(3, 0));
    DBEdit13 = valores.edit(u"DBEdit13"_s, campo("QUANTIDADE_CONVERSAO"), u"Quantidade Compra"_s, at(3, 1));
    DBLookupComboBox1 = valores.make<platform::DBLookupComboBox>(u"DBLookupComboBox1"_s, u"Unidade"_s, at(3, 2));
    // The row stores the unit's code while the list shows its description. List and row use the
    // same column name, CODIGO_UNIDADE_MEDIDA, once as the key in the list and once as the field
    // in the item.
    DBLookupComboBox1->setDataSource(fonte);
    DBLookupComboBox1->setDataField(u"CODIGO_UNIDADE_MEDIDA"_s);
    DBLookupComboBox1->keyField = u"CODIGO_UNIDADE_MEDIDA"_s;
    DBLookupComboBox1->listField = u"DESCRICAO"_s;
    DBLookupComboBox1->setListSource(DS_Unidade);
    // An edit that serves two looks: plain bold text when the stock quantity is computed, a normal
    // input when it has to be typed. AplicaQuantidadeEstoque chooses between them.
    DBTxtQdtEstoque = valores.edit(u"DBTxtQdtEstoque"_s, campo("QUANTIDADE_UND"), u"Quantidade Estoque"_s, at(3, 3));
    DBTxtDescUnidadeEntrada = valores.make<platform::DBText>(u"DBTxtDescUnidadeEntrada"_s, {}, at(3, 4));
    DBTxtDescUnidadeEntrada->setDataSource(fonte);
    DBTxtDescUnidadeEntrada->setDataField(u"DESCRICAO_UNIDADE_MEDIDA"_s);
    DBEdit3 = valores.edit(u"DBEdit3"_s, campo("VALOR_UNITARIO_ITEM"), u"Valor Unitário"_s, at(5, 0));
    DBEdit12 = valores.edit(u"DBEdit12"_s, campo("PERCENTUAL_DESCONTO_ITEM"), u"% Desconto"_s, at(5, 1));
    DBEdit17 = valores.edit(u"DBEdit17"_s, campo("VALOR_DESCONTO_ITEM"), u"Valor Desconto"_s, at(5, 2));
    DBEdit14 = valores.edit(u"DBEdit14"_s, campo("VALOR_MERCADORIA"), u"Valor Total"_s, at(5, 3));
    DBEdit15 = valores.edit(u"DBEdit15"_s, campo("VALOR_IPI"), u"Valor IPI"_s, at(5, 4));
    DBEdit46 = valores.edit(u"DBEdit46"_s, campo("VALOR_FRETE"), u"Valor Frete"_s, at(5, 5));
    DBEditDespesas = valores.edit(u"DBEditDespesas"_s, campo("DESPESAS_ACESSORIAS"), u"Despesas Acessórias"_s, at(7, 0));
    DBEditDescontoNota = valores.edit(u"DBEditDescontoNota"_s, campo("DESCONTO_NOTA"), u"Desconto Nota"_s, at(7, 1));
    cbNaoConsideraDesconto = valores.checkBox(u"cbNaoConsideraDesconto"_s, campo("NAO_CONSIDERA_DESCONTO"),
                                              u"Não Considerar Desconto nos Impostos"_s, at(7, 2, 1, 3));
    cbNaoConsideraDesconto->valueChecked = 1;
    cbNaoConsideraDesconto->valueUnchecked = 0;

    // ---- "Tributação" and "Estoque"
    platform::Area direita = painel1.nested(Arrange::Column);
    platform::Area tributacao = direita.group(u"GroupBox1"_s, u"Tributação"_s, Arrange::Column);
    GroupBox1 = tributacao.as<QGroupBox>();
    platform::Area cfop = tributacao.nested(Arrange::Row);
    DBEdit18 = cfop.edit(u"DBEdit18"_s, campo("CODIGO_NATUREZA_OPERACAO"), u"CFOP"_s);
    b_cfop = lupa(cfop, "b_cfop");
    DBText5 = cfop.make<platform::DBText>(u"DBText5"_s);
    DBText5->setDataSource(fonte);
    DBText5->setDataField(u"DESCRICAO_NATUREZA_OPERACAO"_s);
    btnRegrasImposto = cfop.button(u"btnRegrasImposto"_s, u"Regras"_s);
    PageControl4 = tributacao.tabs(u"PageControl4"_s);
    // "ICMS": three columns of edits with their captions above, each released box beside its
    // value; under them the rate difference's group and the book observation's.
    platform::Area icms = tributacao.page(PageControl4, u"TabSheet10"_s, u"ICMS"_s, Arrange::GridCaptionsAbove);
    TabSheet10 = icms.widget();
    icms.layout()->setContentsMargins(6, 2, 6, 2);
    if (auto* grade = qobject_cast<QGridLayout*>(icms.layout())) grade->setVerticalSpacing(1);
    DBEdit20 = icms.edit(u"DBEdit20"_s, campo("CODIGO_SITUACAO_TRIBUTARIA"), u"Situação Tributária"_s, at(1, 0));
    b_STributaria = lupa(icms, "b_STributaria", at(1, 1));
    DBText6 = icms.make<platform::DBText>(u"DBText6"_s, {}, at(1, 2, 1, 4));
    DBText6->setDataSource(fonte);
    DBText6->setDataField(u"DESCRICAO_SITUACAO_ICMS"_s);
    DBEdit4 = icms.edit(u"DBEdit4"_s, campo("ICMS"), u"Alíquota"_s, at(3, 0));
    DBEdit16 = icms.edit(u"DBEdit16"_s, campo("REDUCAO_ICMS"), u"Aliquota Redução"_s, at(3, 2));
    edtIcmsDiferido = icms.edit(u"edtIcmsDiferido"_s, campo("ICMS_DIFERIDO"), u"ICMS Diferido"_s, at(3, 4));
    // A released value's box: 1/0 in its field, its hint naming what it frees.
    const auto liberado = [&](platform::Area& a, const char* nome, const char* coluna, const char* dica, platform::Place p = {}) {
        // The box gets no caption, since it stands beside the value it frees; the tooltip is what
        // tells the user its purpose.
        platform::DBCheckBox* c = a.checkBox(QString::fromLatin1(nome), campo(coluna), {}, p);
        c->valueChecked = 1;
        c->valueUnchecked = 0;
        c->setToolTip(QString::fromUtf8(dica));
        return c;
    };
    DBEdit43 = icms.edit(u"DBEdit43"_s, campo("BASE_CALCULO_ICMS"), u"Base Cálculo"_s, at(5, 0));
    chkLiberadaBaseICMS =
        liberado(icms, "chkLiberadaBaseICMS", "TRIBUTACAO_ALTERADA_MANUAL", "Alterar o valor da base de cálculo", at(5, 1));
    DBEdit44 = icms.edit(u"DBEdit44"_s, campo("VALOR_ICMS_NFE"), u"Valor Imposto"_s, at(5, 2));
    chkLiberadoICMS = liberado(icms, "chkLiberadoICMS", "LIBERADO_VALOR_ICMS_NFE1", "Alterar o valor do imposto", at(5, 3));
    Edt_ValorIcmsDestacadoNfe =
        icms.edit(u"Edt_ValorIcmsDestacadoNfe"_s, campo("VALOR_ICMS_DESTACADO_NFE"), u"ICMS Destacado Nota"_s, at(5, 4));
    Edt_AliquotaDesoneracao =
        icms.edit(u"Edt_AliquotaDesoneracao"_s, campo("ALIQUOTA_DESONERACAO"), u"Alíq. Desoneração"_s, at(7, 0));
    Edt_ValorDesoneracao = icms.edit(u"Edt_ValorDesoneracao"_s, campo("VALOR_DESONERACAO"), u"Valor Desoneração"_s, at(7, 2));
    chkLiberadaValorDesoneracao = liberado(icms, "chkLiberadaValorDesoneracao", "LIBERA_VALOR_DESONERACAO1",
                                           "Alterar o valor da Desoneração", at(7, 3));
    MontaGrupoDiferencial(icms, fonte, at(8, 0, 1, 6));
    platform::Area obs = icms.group(u"GPObsIcms"_s, {}, Arrange::Grid, at(9, 0, 1, 6));
    GPObsIcms = obs.as<QGroupBox>();
    obs.layout()->setContentsMargins(6, 0, 6, 2);
    if (auto* grade = qobject_cast<QGridLayout*>(obs.layout())) grade->setVerticalSpacing(1);
    dbCheckImprimeObsLivros =
        obs.checkBox(u"dbCheckImprimeObsLivros"_s, campo("IMPRIME_OBS_LIVROS"), u"Imprime na OBS. dos Livros"_s, at(0, 0, 1, 3));
    dbCheckImprimeObsLivros->valueChecked = 1;
    dbCheckImprimeObsLivros->valueUnchecked = 0;
    DBText20ObsCst = obs.make<platform::DBText>(u"DBText20ObsCst"_s, {}, at(0, 3, 1, 2));
    DBText20ObsCst->setDataSource(fonte);
    DBText20ObsCst->setDataField(u"DESC_CST_OBS_ICMS"_s);
    DBEditCSTOBS = obs.edit(u"DBEditCSTOBS"_s, campo("IMPRIME_OBS_CST_ICMS_NOTA"), u"CST Nota"_s, at(1, 1));
    b_cst_obsicms = lupa(obs, "b_cst_obsicms", at(1, 2));
    DBEditObsAliq = obs.edit(u"DBEditObsAliq"_s, campo("IMPRIME_OBS_ALIQUOTA_ICMS"), u"Alíquota"_s, at(1, 4));
    DBEditObsAliqRed = obs.edit(u"DBEditObsAliqRed"_s, campo("IMPRIME_OBS_ALIQUOTA_REDUCAO"), u"Aliquota Redução"_s, at(2, 1, 1, 2));
    DBEditObsBase = obs.edit(u"DBEditObsBase"_s, campo("IMPRIME_OBS_BASE_CALCULO_ICMS"), u"Base Cálculo"_s, at(2, 4));
    DBEditObsValor = obs.edit(u"DBEditObsValor"_s, campo("IMPRIME_OBS_VALOR_ICMS"), u"Valor Imposto"_s, at(3, 1, 1, 2));
    for (int c : {1, 4}) obs.stretchColumn(c);
    for (int c : {0, 2, 4}) icms.stretchColumn(c);
    // A long description takes the room it is given and never widens the window.
    for (QWidget* d : {static_cast<QWidget*>(DBText6), static_cast<QWidget*>(DBText20ObsCst)})
        d->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // "ICMS ST": the ST with its credit used, and the retained ST without credit with its format.
    platform::Area st = tributacao.page(PageControl4, u"TSICMSST"_s, u"ICMS ST"_s, Arrange::Column);
    TSICMSST = st.widget();
    platform::Area comCredito = st.group(u"GBAproveitamentoCreditoICMSST"_s, u"Aproveitamento de Crédito"_s, Arrange::Form);
    GBAproveitamentoCreditoICMSST = comCredito.as<QGroupBox>();
    DbEdtBaseCalculoAproveitamentoICMSST =
        comCredito.edit(u"DbEdtBaseCalculoAproveitamentoICMSST"_s, campo("BASE_CALCULO_ICMS_ST"), u"Base Cálculo"_s);
    DbEdtAliquotaAproveitamentoICMSST = comCredito.edit(u"DbEdtAliquotaAproveitamentoICMSST"_s, campo("ALIQUOTA_ICMS_ST"), u"Alíquota"_s);
    DbEdtAliquotaRedAproveitamentoICMSST =
        comCredito.edit(u"DbEdtAliquotaRedAproveitamentoICMSST"_s, campo("ALIQUOTA_REDUCAO_ICMS_ST"), u"Aliq. Redução"_s);
    DbEdtValorAproveitamentoICMSST = comCredito.edit(u"DbEdtValorAproveitamentoICMSST"_s, campo("VALOR_ICMS_ST"), u"Valor Imposto"_s);
    platform::Area semCredito = st.group(u"GBSemAproveitamentoCreditoICMSST"_s, u"Sem Aproveitamento de Crédito"_s, Arrange::Form);
    GBSemAproveitamentoCreditoICMSST = semCredito.as<QGroupBox>();
    DBLCBFormatoICMSST = semCredito.make<platform::DBLookupComboBox>(u"DBLCBFormatoICMSST"_s, u"Formato"_s);
    DBLCBFormatoICMSST->setDataSource(fonte);
    DBLCBFormatoICMSST->setDataField(u"FORMATO_ICMS_ST_RETIDO"_s);
    DBLCBFormatoICMSST->keyField = u"CODIGO"_s;
    DBLCBFormatoICMSST->listField = u"DESCRICAO"_s;
    DBLCBFormatoICMSST->setListSource(DS_FormatoICMSSTRetido);
    DbEdtBaseCalculoSAproveitamentoICMSST =
        semCredito.edit(u"DbEdtBaseCalculoSAproveitamentoICMSST"_s, campo("BASE_CALCULO_ICMS_ST_RETIDO"), u"Base Cálculo"_s);
    DbEdtAliquotaSAproveitamentoICMSST =
        semCredito.edit(u"DbEdtAliquotaSAproveitamentoICMSST"_s, campo("ALIQUOTA_ICMS_ST_RETIDO"), u"Alíquota"_s);
    DbEdtAliquotaRedSAproveitamentoICMSST =
        semCredito.edit(u"DbEdtAliquotaRedSAproveitamentoICMSST"_s, campo("ALIQUOTA_RED_ICMS_ST_RETIDO"), u"Aliq. Redução"_s);
    DbEdtValorSAproveitamentoICMSST =
        semCredito.edit(u"DbEdtValorSAproveitamentoICMSST"_s, campo("VALOR_ICMS_ST_RETIDO"), u"Valor Imposto"_s);
    st.stretch();
    // "IPI" and "PIS/COFINS" as "ICMS": the edits' captions above them, each code with its lookup and
    // its description beside it, each released box beside its value.
    const auto compacta = [](platform::Area& a) {
        // Has to be called when the page has its last control, because the stretch below depends
        // on the number of rows in use.
        a.layout()->setContentsMargins(6, 2, 6, 2);
        for (int c : {0, 2, 4}) a.stretchColumn(c);
        // The rows kept together at the top.
        if (auto* grade = qobject_cast<QGridLayout*>(a.layout())) {
            grade->setVerticalSpacing(1);
            // Row indexes start at 0, so rowCount() names the first row after the used ones. On
            // the IPI page rows 0 to 3 are used, the count is 4, and the empty row 4 takes the
            // spare height. A control added later would land in that stretched row.
            grade->setRowStretch(grade->rowCount(), 1);
        }
    };
    // Makes a description text beside a code. With the Ignored width policy a long description is
    // cut to the space of its cells and does not push the window wider.
    const auto descricao = [&](platform::Area& a, const char* nome, const char* coluna, platform::Place p) {
        platform::DBText* t = a.make<platform::DBText>(QString::fromLatin1(nome), {}, p);
        t->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(coluna));
        return t;
    };
    platform::Area ipi = tributacao.page(PageControl4, u"TabSheet12"_s, u"IPI"_s, Arrange::GridCaptionsAbove);
    TabSheet12 = ipi.widget();
    DBEdit38 = ipi.edit(u"DBEdit38"_s, campo("SITUACAO_TRIBUTARIA_IPI"), u"Sit. Tributária"_s, at(1, 0));
    SpeedButton11 = lupa(ipi, "SpeedButton11", at(1, 1));
    DBText13 = descricao(ipi, "DBText13", "DESCRICAO_SITUACAO_IPI", at(1, 2, 1, 4));
    DBEdit5 = ipi.edit(u"DBEdit5"_s, campo("IPI"), u"Alíquota"_s, at(3, 0));
    DBEdit47 = ipi.edit(u"DBEdit47"_s, campo("BASE_CALCULO_IPI"), u"Base Cálculo"_s, at(3, 2));
    DBEdit48 = ipi.edit(u"DBEdit48"_s, campo("VALOR_IPI_NFE"), u"Valor Imposto"_s, at(3, 4));
    chkLiberadoIPI = liberado(ipi, "chkLiberadoIPI", "LIBERADO_VALOR_IPI_NFE1", "Alterar o valor do imposto", at(3, 5));
    compacta(ipi);
    platform::Area pis = tributacao.page(PageControl4, u"TabSheet13"_s, u"PIS/COFINS"_s, Arrange::GridCaptionsAbove);
    TabSheet13 = pis.widget();
    DBEdit49 = pis.edit(u"DBEdit49"_s, campo("CODIGO_BASE_CREDITO"), u"Base de Crédito"_s, at(1, 0));
    b_base_credito = lupa(pis, "b_base_credito", at(1, 1));
    DBText14 = descricao(pis, "DBText14", "DESCRICAO_BASE_CREDITO", at(1, 2, 1, 4));
    DBEdit50 = pis.edit(u"DBEdit50"_s, campo("CODIGO_TIPO_CREDITO"), u"Tipo de Crédito"_s, at(3, 0));
    b_tipo_credito = lupa(pis, "b_tipo_credito", at(3, 1));
    DBText15 = descricao(pis, "DBText15", "DESCRICAO_TIPO_CREDITO", at(3, 2, 1, 4));
    DBEdit51 = pis.edit(u"DBEdit51"_s, campo("SITUACAO_TRIBUTARIA_PIS"), u"Situação Tributária"_s, at(5, 0));
    b_sit_pis_cofins = lupa(pis, "b_sit_pis_cofins", at(5, 1));
    DBText16 = descricao(pis, "DBText16", "DESCRICAO_SITUACAO_PIS_COFINS", at(5, 2, 1, 4));
    DBEdit52 = pis.edit(u"DBEdit52"_s, campo("BASE_CALCULO_PIS"), u"Base Cálculo PIS"_s, at(7, 0));
    DBEdit53 = pis.edit(u"DBEdit53"_s, campo("ALIQUOTA_PERCENTUAL_PIS"), u"Alíquota PIS"_s, at(7, 2));
    DBEdit56 = pis.edit(u"DBEdit56"_s, campo("VALOR_PIS_NFE"), u"Valor PIS"_s, at(7, 4));
    chkLiberadoPIS = liberado(pis, "chkLiberadoPIS", "LIBERADO_VALOR_PIS_NFE1", "Alterar o valor do imposto", at(7, 5));
    Edt_BaseCalculoCofins = pis.edit(u"Edt_BaseCalculoCofins"_s, campo("BASE_CALCULO_COFINS"), u"Base Cálculo COFINS"_s, at(9, 0));
    DBEdit54 = pis.edit(u"DBEdit54"_s, campo("ALIQUOTA_PERCENTUAL_COFINS"), u"Alíquota COFINS"_s, at(9, 2));
    DBEdit57 = pis.edit(u"DBEdit57"_s, campo("VALOR_COFINS_NFE"), u"Valor COFINS"_s, at(9, 4));
    chkLiberadoCOFINS = liberado(pis, "chkLiberadoCOFINS", "LIBERADO_VALOR_COFINS_NFE1", "Alterar o valor do imposto", at(9, 5));
    DBEdit55 = pis.edit(u"DBEdit55"_s, campo("CREDITO_PRESUMIDO_PIS_COFINS"), u"Crédito Presumido"_s, at(11, 0));
    compacta(pis);
    platform::Area iss = tributacao.page(PageControl4, u"TabSheet14"_s, u"ISS"_s, Arrange::Form);
    TabSheet14 = iss.widget();
    DBEdit58 = iss.edit(u"DBEdit58"_s, campo("BASE_CALCULO_ISS"), u"Base Cálculo"_s);
    DBEdit59 = iss.edit(u"DBEdit59"_s, campo("ALIQUOTA_ISS"), u"Alíquota"_s);
    DBEdit60 = iss.edit(u"DBEdit60"_s, campo("VALOR_ISS"), u"Valor Imposto"_s);
    chkLiberadoISS = liberado(iss, "chkLiberadoISS", "LIBERADO_VALOR_ISS1", "Alterar o valor do imposto");
    platform::Area iva = tributacao.page(PageControl4, u"TabIVA"_s, u"IVA"_s, Arrange::Form);
    TabIVA = iva.widget();
    platform::Area rubro = iva.nested(Arrange::Row);
    // The IVA page edits the same columns as the ICMS page: situation, rate, base and value.
    // AplicaLayoutPais decides which of the two is shown, and the rules of both fields work on one
    // stored value.
    DBEditRubro = rubro.edit(u"DBEditRubro"_s, campo("CODIGO_SITUACAO_TRIBUTARIA"), u"Rubro"_s);
    B_Rubro = lupa(rubro, "B_Rubro");
    DBText20 = rubro.make<platform::DBText>(u"DBText20"_s);
    DBText20->setDataSource(fonte);
    DBText20->setDataField(u"DESCRICAO_SITUACAO_ICMS"_s);
    DBText20->setMinimumWidth(220);
    DBEditInciso = iva.edit(u"DBEditInciso"_s, campo("IVA_INCISO"), u"Inciso"_s);
    DBEditCasilla = iva.edit(u"DBEditCasilla"_s, campo("IVA_CAIXA"), u"Casilla"_s);
    DBEditAliquotaIVA = iva.edit(u"DBEditAliquotaIVA"_s, campo("ICMS"), u"Alíquota"_s);
    DBEditBaseIVA = iva.edit(u"DBEditBaseIVA"_s, campo("BASE_CALCULO_ICMS"), u"Base Cálculo"_s);
    DBEditImpostoIVA = iva.edit(u"DBEditImpostoIVA"_s, campo("VALOR_ICMS_NFE"), u"Valor Imposto"_s);
    platform::Area difal = tributacao.page(PageControl4, u"tbDifal"_s, u"DIFAL"_s, Arrange::Form);
    tbDifal = difal.widget();
    MontaAbaDifal(difal, fonte);
    platform::Area previdencia = tributacao.page(PageControl4, u"tbPrevidencia"_s, u"Previdência"_s, Arrange::Column);
    tbPrevidencia = previdencia.widget();
    MontaAbaPrevidencia(previdencia, fonte);

    platform::Area estoque = direita.group(u"GroupBox2"_s, u"Estoque"_s, Arrange::Grid);
    GroupBox2 = estoque.as<QGroupBox>();
    // Tight enough for the IVA layout's 45 pixels: the group's title and the unit cost's row.
    estoque.layout()->setContentsMargins(6, 0, 6, 2);
    if (auto* grade = qobject_cast<QGridLayout*>(estoque.layout())) grade->setVerticalSpacing(2);
    const auto credito = [&](const char* nome, const char* coluna, const char* texto, int linha, int coluna_) {
        platform::DBCheckBox* c = estoque.checkBox(QString::fromLatin1(nome), campo(coluna), QString::fromUtf8(texto), at(linha, coluna_));
        c->valueChecked = 1;
        c->valueUnchecked = 0;
        return c;
    };
    cbIcms = credito("cbIcms", "CREDITA_ICMS", "ICMS (-)", 0, 0);
    cbIpi = credito("cbIpi", "CREDITA_IPI", "IPI (-)", 0, 1);
    cbPis = credito("cbPis", "CREDITA_PIS", "PIS (-)", 0, 2);
    cbCofins = credito("cbCofins", "CREDITA_COFINS", "COFINS (-)", 1, 0);
    CBICMSST = credito("CBICMSST", "CREDITA_ICMS_ST", "ICMS ST (+)", 1, 1);
    cbxDifAliquota = credito("cbxDifAliquota", "CREDITA_DIFERENCIAL_ALIQUOTA", "DIF (+)", 1, 2);
    Label10 = estoque.label(u"Label10"_s, u"Custo Médio Unitário"_s, at(2, 0));
    DBEdit10 = estoque.edit(u"DBEdit10"_s, campo("VALOR_UNITARIO"), {}, at(2, 1, 1, 2));
    // The average unit cost is a result of Valor_Unitario and is not typed. AplicaHabilitacao has
    // to disable it again each time it enables the whole panel.
    frame::HabilitaCampo(DBEdit10, false);

    // ---- the lower tabs
    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());
    platform::Area distribuicao = corpo.page(PageControl1, u"TabSheet2"_s, u"Distribuição Financeira"_s, Arrange::Column);
    TabSheet2 = distribuicao.widget();
    platform::Area rateio = distribuicao.panel(u"Panel5"_s, Arrange::Row);
    Panel5 = rateio.widget();
    Edit2 = rateio.lineEdit(u"Edit2"_s, u"Tabela de Rateio"_s);
    SpeedButton1 = lupa(rateio, "SpeedButton1");
    SpeedButton2 = rateio.button(u"SpeedButton2"_s, u"Aplicar"_s);
    Label29 = rateio.label(u"Label29"_s, QString());
    platform::GridColumn valorLinha{u"VALOR"_s, u"Valor"_s, 90};
    valorLinha.footerSum = true;
    // Kept as a member because it is the full set of columns. TabSheet2Show copies it and hides
    // some columns in the copy, and FormShow changes the title of CODIGO_EMPENHO in it, so a later
    // item starts again from the complete list.
    colunasDistribuicao_ = {{u"CODIGO_OBJETO_CUSTO"_s, u"Objeto Custo"_s, 90}, {u"DESCRICAO_OBJETO_CUSTO"_s, u"Descrição"_s, 200},
                            {u"CODIGO_EMPENHO"_s, u"Empenho"_s, 90}, {u"DESCRICAO_EMPENHO"_s, u"Descrição"_s, 200},
                            {u"CODIGO_BEM"_s, u"Bem"_s, 90}, valorLinha,
                                 {u"QUANTIDADE_COMBUSTIVEL"_s, u"Qtde. Comb"_s, 80}, {u"KM_ATUAL"_s, u"Km Atual"_s, 80},
                                 {u"NUM_OS_SERVICO"_s, u"OS"_s, 70}, {u"QUANTIDADE_OS_MANUTENCAO"_s, u"Qtde. OS"_s, 70}};
    DBGrid1 = distribuicao.grid(u"DBGrid1"_s, DS_Objeto_Custo_Empenho, colunasDistribuicao_, grow());
    DBGrid1->setFooter(true);
    platform::Area botoesDistribuicao = distribuicao.nested(Arrange::Row);
    b_add_obj_custo_empenho = botoesDistribuicao.button(u"b_add_obj_custo_empenho"_s, u"Adiciona"_s);
    b_modify_obj_custo_empenho = botoesDistribuicao.button(u"b_modify_obj_custo_empenho"_s, u"Modifica"_s);
    b_exc_obj_custo_empenho = botoesDistribuicao.button(u"b_exc_obj_custo_empenho"_s, u"Exclui"_s);
    btnDespesa = botoesDistribuicao.button(u"btnDespesa"_s, u"Despesa"_s);
    btnDespesa->setToolTip(u"Incluir despesas de viagem"_s);
    botoesDistribuicao.stretch();

    platform::Area lotes = corpo.page(PageControl1, u"TabLoteValidade"_s, u"Lote Validade"_s, Arrange::Column);
    TabLoteValidade = lotes.widget();
    // The order of these columns is a contract: LiberaSomenteValidadeLote addresses the expiry
    // date by its position, counting from 0: lot, code, product, unit, quantity, then
    // DATA_VALIDADE as number 5. Inserting a column before it needs a change there too.
    colunasLote_ = {{u"ID_LOTE_VALIDADE"_s, u"Nº Lote"_s, 70, {}, true},
                    {u"CODIGO_PRODUTO"_s, u"Código"_s, 70, {}, true},
                    {u"DESCRICAO"_s, u"Produto"_s, 200, {}, true},
                    {u"DESCRICAO_UNIDADE_MEDIDA"_s, u"Unidade"_s, 80},
                    {u"QUANTIDADE"_s, u"Qtde"_s, 80},
                    {u"DATA_VALIDADE"_s, u"Validade"_s, 90},
                    {u"NUMERO_LOTE_FABRICA"_s, u"N° Lote Fábrica"_s, 100},
                    {u"DOCUMENTO"_s, u"At./Cert."_s, 90},
                    {u"REFERENCIA"_s, u"Pureza"_s, 80},
                    {u"REFERENCIA2"_s, u"Germinação"_s, 80}};
    DBGrid2 = lotes.grid(u"DBGrid2"_s, DS_LoteValidade, colunasLote_, grow(), platform::GridMode::Editable);
    platform::Area botoesLote = lotes.nested(Arrange::Row);
    b_AdicionaLote = botoesLote.button(u"b_AdicionaLote"_s, u"Adiciona"_s);
    b_ModificaLote = botoesLote.button(u"b_ModificaLote"_s, u"Modifica"_s);
    b_ExcluiLote = botoesLote.button(u"b_ExcluiLote"_s, u"Exclui   "_s);
    botoesLote.stretch();
    MontaLotes(botoesLote);

    MontaPatrimonio(ui, corpo); // PatrimonioJanelaItem.cpp

    platform::Area importacao = corpo.page(PageControl1, u"TS_Importacao"_s, u"Importação"_s, Arrange::Column);
    TS_Importacao = importacao.widget();
    PageControl2 = importacao.tabs(u"PageControl2"_s, grow());
    MontaImportacao(ui, importacao); // ImportacaoJanelaItem.cpp
    MontaDespesaViagem(ui);          // DespesaViagemItem.cpp
    MontaRubro(ui);                  // RubroItem.cpp

    // The sub-windows' buttons: each opens its window through its slot; an empty slot leaves them off.
    const SubJanelasItem& s = SubJanelasItemEntrada();
    for (const auto& [fabrica, botoes] :
         std::initializer_list<std::pair<const std::function<QDialog*(TF_Nota_Entrada_Detalhe_Item_Novo&)>*, QList<QWidget*>>>{
             {&s.objetoCusto, {b_add_obj_custo_empenho, b_modify_obj_custo_empenho}},
             {&s.adicao, {b_AdicionaAdicao, b_ModificaAdicao, b_ExcluiAdicao}},
             {&s.processos, {btnProcessos}},
             {&s.despesaViagem, {btnDespesa}},
             {&s.regrasImposto, {btnRegrasImposto}}})
        if (!*fabrica)
            for (QWidget* b : botoes) {
                // This loop comes after the pages are built, since it dereferences buttons that
                // the page builders create. A button switched off here stays off unless some later
                // step enables it, which is why FormShow asks for the slot again before it touches
                // btnDespesa.
                b->setEnabled(false);
                b->setToolTip(u"Ainda não disponível"_s);
            }

    // Every save of the item writes its assets' cost objects in its unit.
    OnCommit = [this](int operacao) {
        // Operation codes other than 0 leave without writing. For 0 the four steps run one after
        // another inside the item's save: first the assets' cost objects, then the two pending
        // deletions, then the pending apportionment.
        if (operacao != 0) return;
        GravaObjetosCustoBens();
        ApagaDistribuicaoPendente();
        ApagaCiapPendente();
        AplicaRateioPendente();
    };
    // Connected after the pages exist. A QTabWidget emits currentChanged when its first page is
    // added, and PageControl1Change would then run during construction, before the item row is
    // ready.
    ui.on(PageControl1, &QTabWidget::currentChanged, [this] { PageControl1Change(); });
    // Qt emits clicked for a user's click or click(), and not for setChecked. Code that changes a
    // credit box therefore goes through MarcaCaixaCredito, which calls the handler itself.
    ui.on(cbIcms, &QCheckBox::clicked, [this] { cbIcmsClick(); });
    ui.on(cbIpi, &QCheckBox::clicked, [this] { cbIpiClick(); });
    ui.on(cbPis, &QCheckBox::clicked, [this] { cbPisClick(); });
    ui.on(cbCofins, &QCheckBox::clicked, [this] { cbCofinsClick(); });
    ui.on(CBICMSST, &QCheckBox::clicked, [this] { CBICMSSTClick(); });
    ui.on(cbNaoConsideraDesconto, &QCheckBox::clicked, [this] { cbNaoConsideraDescontoClick(); });
    ui.on(btnRegrasImposto, [this] { btnVisualizaRegrasImpostosClick(); });
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    ui.on(b_fornecedor, [this] { b_fornecedorClick(); });
    // editingFinished comes with Enter and with the loss of focus, also when nothing was typed;
    // Edit1Exit returns at once for an empty text.
    ui.on(Edit1, &QLineEdit::editingFinished, [this] { Edit1Exit(); });
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    DBEdit12->onExit = [this](QWidget&) { DBEdit12Exit(); };
    // The stock room, the direct application and the apportionment table (DistribuicaoJanelaItem.cpp).
    DBEdit11->onExit = [this](QWidget&) { DBEdit11Exit(); };
    ui.on(b_almoxarifado, [this] { b_almoxarifadoClick(); });
    ui.on(cbTipoAplicacao, &QCheckBox::clicked, [this] { cbTipoAplicacaoClick(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    // The existing asset, its cost object and the apportionment table (BemExistenteItem.cpp).
    MontaBemExistente();
    ui.on(b_add_obj_custo_empenho, [this] { b_add_obj_custo_empenhoClick(); });
    ui.on(b_modify_obj_custo_empenho, [this] { b_modify_obj_custo_empenhoClick(); });
    ui.on(b_exc_obj_custo_empenho, [this] { b_exc_obj_custo_empenhoClick(); });
    // The grid's menu (PopupMenu2) clicks the button of the same action.
    ui.on(Adiciona1, [this] { b_add_obj_custo_empenho->click(); });
    // click() on a disabled button does nothing, so the menu follows the enabled state of the
    // buttons without a check of its own.
    ui.on(Modifica1, [this] { b_modify_obj_custo_empenho->click(); });
    ui.on(Exclui1, [this] { b_exc_obj_custo_empenho->click(); });
    Despesa1 = PopupMenu2->addAction(u"Despesa"_s);
    Despesa1->setObjectName(u"Despesa1"_s);
    ui.on(Despesa1, [this] { btnDespesa->click(); });
    // For a grid, which is a scroll area, the requested position is in the coordinates of its
    // viewport. It is mapped from there; mapping it from the grid itself would shift the menu by
    // the header's size.
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    ui.on(DBGrid1, &QWidget::customContextMenuRequested,
          [this](const QPoint& p) { PopupMenu2->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    ui.on(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (b_modify_obj_custo_empenho->isEnabled()) b_modify_obj_custo_empenho->click();
    });
    // The field table's edits: every enter keeps the old value; the exits run the field's row, those
    // that do more through their own handler.
    using F = CampoItem;
    // Pairs each edit with its row in the field rules. An edit that is missing here keeps no old
    // value on entry and runs no rule on exit unless a handler is set for it further down, as is
    // done for DBEdit3, DBEdit12 and DBEdit20.
    const std::pair<platform::DBEdit*, CampoItem> camposTabela[] = {
        {DBEdit13, F::QuantidadeCompra}, {DBEdit14, F::ValorMercadoria}, {DBEdit15, F::ValorIpi}, {DBEdit17, F::ValorDesconto},
        {DBEdit46, F::Frete}, {DBEdit19, F::Caixas}, {DBEdit16, F::ReducaoIcms}, {DBEdit43, F::BaseIcms},
        {DBEdit44, F::ValorIcms}, {edtIcmsDiferido, F::Diferimento}, {Edt_AliquotaDesoneracao, F::AliquotaDesoneracao},
        {DBEdit4, F::AliquotaIcms}, {DBEdit5, F::AliquotaIpi}, {Edt_ValorIcmsDestacadoNfe, F::IcmsDestacado}, {Edt_AliquotaEstadoOrigem, F::AliquotaEstadoOrigem},
        {DBEdit38, F::SituacaoIpi}, {DBEdit47, F::BaseIpi},
        {DBEdit51, F::SituacaoPisCofins}, {DBEdit52, F::BasePis}, {Edt_BaseCalculoCofins, F::BaseCofins},
        {DBEdit53, F::AliquotaPis}, {DBEdit54, F::AliquotaCofins}, {DBEdit58, F::BaseIss}, {DBEdit59, F::AliquotaIss},
        {DBEditBaseIVA, F::BaseIva}, {DBEditAliquotaIVA, F::AliquotaIva}, {DBEditImpostoIVA, F::ImpostoIva}};
    // Gives the generic entry and exit to the whole table. The assignments below replace some of
    // them, so they have to stay after this loop; moved above it, they would be overwritten.
    for (const auto& [edit, c] : camposTabela) {
        // A structured binding cannot be captured by a lambda in every language level, so the
        // value is copied to a plain variable first. The copy hides the binding helper of the same
        // name inside this loop.
        const CampoItem campo = c;
        edit->onEnter = [this, campo](QWidget&) { EntraCampoItem(campo); };
        edit->onExit = [this, campo](QWidget&) { SaiCampoItem(campo); };
    }
    // From here on the exit is replaced for the fields that recompute totals or check something
    // else. Their entry stays the generic one, so the old value is still kept, and most of the
    // handlers call SaiCampoItem themselves.
    DBEdit13->onExit = [this](QWidget&) { DBEdit13Exit(); };
    DBEdit14->onExit = [this](QWidget&) { DBEdit14Exit(); };
    DBEdit15->onExit = [this](QWidget&) { DBEdit15Exit(); };
    DBEdit17->onExit = [this](QWidget&) { DBEdit17Exit(); };
    DBEdit19->onExit = [this](QWidget&) { DBEdit19Exit(); };
    DBEdit46->onExit = [this](QWidget&) { DBEdit46Exit(); };
    DBEdit43->onExit = [this](QWidget&) { DBEdit43Exit(); };
    DBEdit4->onExit = [this](QWidget&) { DBEdit4Exit(); };
    DBEdit5->onExit = [this](QWidget&) { DBEdit5Exit(); };
    // The PIS and COFINS rates' rows, then the unit cost.
    for (const auto& [edit, c] : {std::pair{DBEdit53, CampoItem::AliquotaPis}, std::pair{DBEdit54, CampoItem::AliquotaCofins}}) {
        const CampoItem campo = c;
        // Replaces the generic exit of the two rates: the field's rule runs first and may
        // recompute the tax value, and the unit cost is then computed over the result.
        edit->onExit = [this, campo](QWidget&) {
            SaiCampoItem(campo);
            Valor_Unitario();
        };
    }
    // The unit value's and the discount percentage's old values; the quantities and values a
    // category with an occurrence bulletin checks first.
    DBEdit3->onEnter = [this](QWidget&) {
        // The unit value is not in the table above, so its old value is kept here. DBEdit3Exit
        // compares against it to decide whether released values are given back.
        verificaBoletimNotaEntrada();
        estado_.valorUnitario.antigo = valorItem("VALOR_UNITARIO_ITEM").toDouble();
    };
    // The percentage on entry, compared by DBEdit12Exit with the one on exit.
    DBEdit12->onEnter = [this](QWidget&) { estado_.desconto.antigo = valorItem("PERCENTUAL_DESCONTO_ITEM").toDouble(); };
    for (platform::DBEdit* e : {DBEdit13, DBEdit14}) {
        // Wraps the entry handler that the loop gave these two edits: bulletin check first, then
        // the handler that keeps the old value. The loop has to have run before, because calling
        // an empty std::function throws.
        const auto entra = e->onEnter;
        e->onEnter = [this, entra](QWidget& w) {
            verificaBoletimNotaEntrada();
            entra(w);
        };
    }
    DBEdit16->onExit = [this](QWidget&) { DBEdit16Exit(); };
    Edt_AliquotaDesoneracao->onExit = [this](QWidget&) { Edt_AliquotaDesoneracaoExit(); };
    // Every change of the ICMS value in the row, whoever writes it.
    connect(fonte, &platform::DataSource::recordChanged, this, [this](platform::Field* f) {
        // The column name is compared without regard to case, and a notification without a field
        // is ignored. Guarded keeps an exception inside the slot, since Qt does not support
        // exceptions passing through a signal's emission.
        if (f && f->name().compare(u"VALOR_ICMS_NFE"_s, Qt::CaseInsensitive) == 0) platform::Guarded([this] { DBEdit44Change(); });
    });
    Edt_AliquotaEstadoOrigem->onExit = [this](QWidget&) { Edt_AliquotaEstadoOrigemExit(); };
    DBEdit45->onExit = [this](QWidget&) { DBEdit45Exit(); };
    DBEdit38->onExit = [this](QWidget&) { DBEdit38Exit(); };
    DBEdit20->onEnter = [this](QWidget&) { EntraCampoItem(CampoItem::SituacaoIcms); };
    DBEdit20->onExit = [this](QWidget&) { DBEdit20Exit(); };
    // Only digits reach the ICMS situation.
    DBEdit20->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), DBEdit20));
    ui.on(dbCheckImprimeObsLivros, &QCheckBox::clicked, [this] { dbCheckImprimeObsLivrosClick(); });
    for (platform::DBEdit* st : {DbEdtValorAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
        st->onExit = [this](QWidget&) { DbEdtValorSAproveitamentoICMSSTExit(); };
    // The format's choice is its close-up.
    ui.on(DBLCBFormatoICMSST, &QComboBox::activated, [this] { DBLCBFormatoICMSSTCloseUp(); });
    ui.on(b_cst_obsicms, [this] { b_cst_obsicmsClick(); });
    DBEditCSTOBS->onExit = [this](QWidget&) { DBEditCSTOBSExit(); };
    DBEdit51->onExit = [this](QWidget&) { DBEdit51Exit(); };
    DBEdit44->onExit = [this](QWidget&) {
        // Calls SaiCampo directly and not SaiCampoItem, so the resets and the recomputation that
        // the rule returns are not carried out here. AtualizaIcmsDestacado runs the situation
        // itself, and a value that did not change runs nothing.
        if (SaiCampo(estado_, CampoItem::ValorIcms, valorItem("VALOR_ICMS_NFE"), CaixasDoItem()).mudou) AtualizaIcmsDestacado();
    };
    DBEditAliquotaIVA->onExit = [this](QWidget&) {
        Valor_Unitario(); // the unit value first, even when the rate did not change
        SaiCampoItem(CampoItem::AliquotaIva);
    };
    // The old CFOP is kept as it is in the row; DBEdit18Exit passes it on as cfopOld.
    DBEdit18->onEnter = [this](QWidget&) { estado_.cfop.antigo = valorItem("CODIGO_NATUREZA_OPERACAO"); };
    DBEdit18->onExit = [this](QWidget&) { DBEdit18Exit(); };
    ui.on(PageControl4, &QTabWidget::currentChanged, [this] { PageControl4Change(); });
    ui.on(b_cfop, [this] { b_cfopClick(); });
    ui.on(chkLiberaRetencaoPrincipal, &QCheckBox::clicked, [this] { chkLiberaRetencaoPrincipalClick(); });
    ui.on(chkLiberaRetencaoAdicional, &QCheckBox::clicked, [this] { chkLiberaRetencaoAdicionalClick(); });
    ui.on(b_STributaria, [this] { b_STributariaClick(); });
    ui.on(SpeedButton11, [this] { SpeedButton11Click(); });
    ui.on(b_sit_pis_cofins, [this] { b_sit_pis_cofinsClick(); });
    ui.on(b_base_credito, [this] { b_base_creditoClick(); });
    ui.on(b_tipo_credito, [this] { b_tipo_creditoClick(); });
    DBEdit49->onExit = [this](QWidget&) { DBEdit49Exit(); };
    DBEdit50->onExit = [this](QWidget&) { DBEdit50Exit(); };
    // These edits need the filter for F3 alone, which eventFilter turns into a click on the lookup
    // beside them.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit18), static_cast<QWidget*>(DBEdit20), static_cast<QWidget*>(DBEdit38),
                       static_cast<QWidget*>(DBEdit51), static_cast<QWidget*>(DBEdit49), static_cast<QWidget*>(DBEdit50),
                       static_cast<QWidget*>(DBEditCSTOBS)})
        w->installEventFilter(this);
    // The released boxes: a click is the user's; a change by code runs the handler itself.
    for (CaixaLiberada c : {CaixaLiberada::BaseIcms, CaixaLiberada::Icms, CaixaLiberada::Ipi, CaixaLiberada::Cofins,
                            CaixaLiberada::Pis, CaixaLiberada::Iss, CaixaLiberada::Desoneracao}) {
        // Copied because the loop's variable is captured by the handler, which runs long after the
        // loop has ended.
        const CaixaLiberada caixa = c;
        ui.on(CaixaDe(caixa), &QCheckBox::clicked, [this, caixa] { chkLiberadoICMSClick(caixa, true); });
    }
    // The unit combo's key, choice and exit run the purchase quantity's exit.
    ui.on(DBLookupComboBox1, &QComboBox::activated, [this] { DBEdit13Exit(); });
    DBLookupComboBox1->onExit = [this](QWidget&) { DBEdit13Exit(); };
    // The filter also sees the combo's key releases, so a unit changed with the arrow keys
    // recomputes the quantities before the combo is left.
    DBLookupComboBox1->installEventFilter(this);
    DBEdit1->installEventFilter(this);
    DBEdit11->installEventFilter(this);

    // The window takes the height the lay-out gives it (515 without a lower tab cuts the tabs
    // off), not what its controls would ask for.
    if (layout()) layout()->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(0, 0);
    resize(980, AlturaSemAbas);
}

TF_Nota_Entrada_Detalhe_Item_Novo::~TF_Nota_Entrada_Detalhe_Item_Novo() = default;

// The note's row belongs to the list window and is read live through the detail. Nothing is copied
// here, so a change of the note is seen at the next read.
platform::Query& TF_Nota_Entrada_Detalhe_Item_Novo::nota() const { return detalhe_.listaNotas().Q_Nota_Entrada(); }

// A column the note's query does not have gives an invalid QVariant. Its conversions yield 0 and
// an empty text, so the callers treat a missing column like an empty one and do not fail.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::valorNota(const char* campo) const
{
    const platform::Field* f = nota().findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

// As valorNota, for the item row; a window without a main table also reads as empty. A misspelt
// column name therefore shows up as zeros and not as an error.
QVariant TF_Nota_Entrada_Detalhe_Item_Novo::valorItem(const char* campo) const
{
    if (!MainTable) return {};
    const platform::Field* f = MainTable->findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

// Writes one column of the item row. No table or no such column is silently ignored. It does not
// open the row for editing, so callers test EmEdicao or call edit() before.
void TF_Nota_Entrada_Detalhe_Item_Novo::colocaCampo(const char* campo, const QVariant& valor)
{
    if (platform::Field* f = MainTable ? MainTable->findField(QString::fromLatin1(campo)) : nullptr) f->setValue(valor);
}

// True while the row is being inserted. After PageControl1Change has saved the item and reopened
// it for editing this is false, although the window is still showing the same item.
bool TF_Nota_Entrada_Detalhe_Item_Novo::itemNovo() const
{
    return MainTable && MainTable->state() == platform::DatasetState::Insert;
}

// Gives 0 when the configuration is not open or has no row. The callers compare the result with a
// given country, so 0 takes them down the path of the other countries.
int TF_Nota_Entrada_Detalhe_Item_Novo::codigoPaisEmpresa() const
{
    platform::Query& c = detalhe_.listaNotas().Q_ConfigTulva();
    if (!c.active() || c.isEmpty()) return 0;
    return c.field(u"CODIGO_PAIS_EMPRESA"_s).asInteger();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::FormShow()
{
    if (!MainTable) return;
    // While this is set, the page-change handlers and DBEdit44Change return at once, so showing
    // pages and writing values does not save a new item or start a recomputation. The scope guard
    // clears it on an early exit and on an exception too.
    abrindo_ = true;
    // Whatever was noted there for an item shown earlier is dropped before this one is loaded.
    distribuicaoApagada_.reset();
    const auto fim = qScopeGuard([this] { abrindo_ = false; });
    const QString situacao = valorNota("SITUACAO").toString();
    const QString origem = valorNota("ORIGEM").toString().trimmed().toUpper();
    const FlagsItensDetalhe flags = detalhe_.FlagsItens();

    // 1. The state reset, the retained-ST formats read again.
    estado_.valorUnitarioAntigo = valorItem("VALOR_UNITARIO").toDouble();
    // Closed and opened, not just left open, so that the combo shows the formats as they are in
    // the database now.
    Q_FormatoICMSSTRetido->close();
    Q_FormatoICMSSTRetido->open();
    // Switches verifica_situacao off until LeEstadoDoItem has taken the snapshot. A run before
    // that would compare the item with the values of the one shown previously. It is switched on
    // again right after the snapshot.
    estado_.executaVerificaSituacao = false;
    // The normal case: DBEdit13Exit derives the stock quantity from the purchase quantity. Step 2
    // turns this off when the quantity has to be typed.
    estado_.calculaQtdeEstoque = true;
    // These are results of the last situation run. They are cleared so that a value of another
    // item cannot reach CalculaDesoneracaoIcms before the situations have been run for this one.
    estado_.codigoTipoTributacao = estado_.diferimento = estado_.codigoTipoReducao = 0;
    estado_.codigoSituacaoTributaria.clear();

    // 2. The bulletin items shipped loose, when the stock quantity is typed.
    bool possuiItensBoletim = true;
    // possuiItensBoletim starts as true, so without this flag the item counts as having bulletin
    // items and AplicaQuantidadeEstoque shows the quantity as text. With the flag set, an empty
    // result makes it an input.
    if (flags.vInformarQtdeAuxMovEstoque == 1) {
        platform::Query& bo = detalhe_.ItemPedidoBO();
        bo.close();
        bo.bind(u"sequencial_nota_entrada"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")).open();
        possuiItensBoletim = !bo.isEmpty();
        if (!possuiItensBoletim) estado_.calculaQtdeEstoque = false;
    }

    // 3. The enabling by the note's situation and import.
    AplicaHabilitacao();
    // 4. The country layout.
    AplicaLayoutPais();
    // 5. The origin-state rate the query derived, when the item has none of its own.
    if (valorItem("ALIQUOTA_ESTADO_ORIGEM").toString().trimmed().isEmpty() && valorItem("ALIQUOTAESTADOORIGEM").toDouble() > 0)
        colocaCampo("ALIQUOTA_ESTADO_ORIGEM", valorItem("ALIQUOTAESTADOORIGEM"));
    // 6 and 7. The snapshot and the tax type.
    LeEstadoDoItem();
    // The snapshot is complete, so the situation runs below have something to compare with.
    estado_.executaVerificaSituacao = true;
    // 8. The category.
    Q_Categoria->close();
    // Opened before the situation run and before the lower tabs and the asset page, since those
    // read the category's flags from here. A category that is not found leaves the query empty,
    // and the readers then take the flags as 0.
    Q_Categoria->bind(u"sequencial_categoria_entrada"_s, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA")).open();
    // 9. An edited item's situations again, nothing changed.
    if (!itemNovo()) {
        // Runs the situations for the state of the controls; the call kind asks for no update of
        // the values, so opening an item does not alter its taxes.
        verifica_situacao(ChamadaSituacao::SemAtualizacao);
        // Loaded here and not in LeEstadoDoItem, so it applies to edited items. Leaving the CFOP
        // unchanged then compares equal.
        estado_.cfop.carrega(valorItem("CODIGO_NATUREZA_OPERACAO"));
        estado_.codBem.carrega(valorItem("CODIGO_BEM_INICIAL"));
    }
    // 10. The unified chart of accounts.
    estado_.planoContasUnificado = frame::LeConfig(detalhe_.ItemEntrada().database()->connection(), u"plano_contas_unificado"_s).toInt();
    // The apportionment table is offered only with the unified chart of accounts. The same setting
    // renames the commitment column in the loop below, and the grid takes the new title when its
    // columns are set again.
    Panel5->setVisible(estado_.planoContasUnificado == 1);
    for (platform::GridColumn& c : colunasDistribuicao_)
        if (c.fieldName == u"CODIGO_EMPENHO") c.title = estado_.planoContasUnificado == 1 ? u"Conta Contábil"_s : u"Empenho"_s;
    DBGrid1->setColumns(colunasDistribuicao_);
    // 11. The direct application and the code.
    if (itemNovo()) cbTipoAplicacao->setEnabled(true);
    // A first state. AplicaItemSemValor and AplicaCodigoEFoco run later and may close the code
    // again, so their order after this line matters.
    DBEdit1->setEnabled(true);
    // 12. The stock room, unless the category asks for the bulletin.
    if (flags.solicita_boletim_ocorrencia == 0) {
        // The stock room can be chosen while the item is new; on an existing item both the edit
        // and its lookup are closed.
        Liga(DBEdit11, itemNovo());
        b_almoxarifado->setEnabled(itemNovo());
    }
    // 13. The value-less items.
    AplicaItemSemValor();
    // 14. The material code and the first focus.
    AplicaCodigoEFoco();
    // 15. The base's show step: the focus on the first field.
    if (FirstTabField && Habilitavel(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
    // 16. An item without use is for consumption.
    if (valorItem("UTILIZACAO").toString().isEmpty() && MainTable->state() != platform::DatasetState::Browse)
        colocaCampo("UTILIZACAO", u"C"_s);
    // 17. The item's datasets.
    ReabreDoItem();
    // 18 to 21. The lower tabs, the boxes and the batch statement.
    AplicaAbasInferiores();
    // Runs after the batch grid was filled, because it sets the grid's columns and the buttons by
    // the note's origin.
    AplicaModificaLote();
    // 22. An edited service's details are typed.
    if (!itemNovo()) {
        // The type is read from the material's table and not from the item row. An unknown
        // material gives an empty text, which leaves the details closed.
        const QString tipo = detalhe_.ItemEntrada().database()->connection()
                                 .scalar(u"SELECT /*PRG #1755*/ tipo_material FROM tulva_mat.material WHERE codigo_material = CAST(:m AS numeric)"_s,
                                         {{u"m"_s, valorItem("CODIGO_MATERIAL")}})
                                 .toString();
        Liga(DBMemo1, tipo == u"S");
    }
    // 23. The code row's panels: the remittance note only where the detail records remittance returns.
    PosicionaPaineisCodigo();
    VerificaAplicacaoDireta();
    // 24. "Tributação".
    GroupBox1->setVisible(GrupoTributacaoVisivel(valorNota("CODIGO_PAIS").toInt(), codigoPaisEmpresa()));
    // 25. The asset page.
    AplicaPatrimonio();
    // 26. The active pages.
    if (AbaVisivel(PageControl3, TabSheet9)) PageControl3->setCurrentWidget(TabSheet9);
    // These page changes do not reach PageControl1Change's work, as the window is still marked as
    // opening.
    if (AbaVisivel(PageControl1, TabSheet2)) PageControl1->setCurrentWidget(TabSheet2);
    // Set once more because pages have been shown, hidden and focused since AplicaLayoutPais first
    // chose the active one.
    PageControl4->setCurrentIndex(LayoutPorPais(codigoPaisEmpresa()).paginaTributoAtiva);
    // 27. The import tab.
    MostraAba(PageControl1, TS_Importacao, !Q_Categoria->isEmpty() && Q_Categoria->field(u"IMPORTACAO"_s).asInteger() == 1);
    // 28. A closed or awaiting-analysis note is only seen.
    const HabilitacaoAbertura h = HabilitacaoPorSituacao(situacao, valorNota("IMPORTADA").toInt() == 1);
    lblPrevProcessoPrincipal->setEnabled(h.rotulosProcessoPrevidencia);
    lblPrevProcessoAdicional->setEnabled(h.rotulosProcessoPrevidencia);
    // Comes after the steps that enable single controls, such as the stock room, the batch buttons
    // and the asset edits. Placed before them, it would be undone one control at a time.
    if (h.travaEdicao) {
        frame::HabilitaControles(Panel1, false);
        frame::HabilitaControles(PageControl1, false);
        MenuItem1->setEnabled(false);
        MenuItem2->setEnabled(false);
    }
    // The buttons and their menu entries are set from one flag, so neither offers what the other
    // refuses. B_SairClick later reads B_Grava's state to tell a note that is only viewed.
    B_Novo->setEnabled(h.novoEGrava);
    B_Grava->setEnabled(h.novoEGrava);
    Novo1->setEnabled(h.novoEGrava);
    Grava1->setEnabled(h.novoEGrava);
    // 29. The CIAP instalment the item holds in the table.
    if (!itemNovo()) {
        // The stored value is read from the table and put into the row only when the row is being
        // edited, since a browsed row cannot be written. A new item has no stored row and is
        // skipped.
        const QVariant parcela = detalhe_.ItemEntrada().database()->connection().scalar(
            u"SELECT /*PRG #1755*/ numero_parcela_ciap_bem FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = CAST(:i AS numeric)"_s,
            {{u"i"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")}});
        if (MainTable->state() != platform::DatasetState::Browse) colocaCampo("NUMERO_PARCELA_CIAP_BEM", parcela);
    }
    // 30. The assets' series and plates.
    if (!itemNovo()) {
        // Reopened under the key of this item. For a new item the query is not touched here.
        Q_SeriePlaca->close();
        Q_SeriePlaca->bind(u"sequencial_item_entrada"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
    }
    // 31. The height and place.
    AjustaForm();
    estado_.validaBaseCiap = true;
    // 32. The item discounts.
    {
        // Item discounts depend on the state of the note's own discount edit and on the note's
        // discount. A detail without such an edit counts as one that is disabled.
        QWidget* descontoNota = detalhe_.CampoDescontoNota();
        const bool liga = DescontoItemHabilitado(descontoNota && descontoNota->isEnabled(), valorNota("DESCONTOS").toDouble());
        DBEdit12->setEnabled(liga);
        DBEdit17->setEnabled(liga);
    }
    // 33. The item's total before and after.
    estado_.totalItem.carrega(itemNovo() ? 0.0 : valorItem("VALOR_MERCADORIA").toDouble());
    // 34. The trip expenses follow the distribution's delete button.
    if (SubJanelasItemEntrada().despesaViagem) btnDespesa->setEnabled(b_exc_obj_custo_empenho->isEnabled());
    // 35. The stock quantity shown or typed.
    AplicaQuantidadeEstoque(possuiItensBoletim);
    // 36 and 37. The released-value boxes, the situations' exits and the rest of the tax tabs.
    ClicaCaixasLiberadas();
    // The rate-difference page depends on the CFOP, which is in the row by now.
    HabilitaAbaDifal();
    VerificaImpostoEntradaAutomatico();
    // Uses the tax type that the steps above left in estado_, so it has to come after the snapshot
    // and the situation run.
    HabilitaIcmsDestacado(estado_.codigoTipoTributacao);
    // The code gets the focus in the end if it can take it; otherwise the focus chosen by the
    // earlier steps stays.
    if (Habilitavel(DBEdit1)) DBEdit1->setFocus(Qt::OtherFocusReason);
    // Runs while the window is still marked as opening, so the change of the ICMS value does not
    // start DBEdit44Change as well.
    AtualizaImpostosAbertura();
    AbreDiferencialAliquota();
    // 38. The withholding tab by its box, and its totals.
    AbrePrevidencia(h.travaEdicao, h.rotulosProcessoPrevidencia);
}

// Takes the snapshot that the field exits compare with. It must run after the steps that still
// write to the row, such as the origin-state rate, and before verifica_situacao is allowed; a
// field forgotten here would look changed at its first exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::LeEstadoDoItem()
{
    // A null column reads as 0 here and as an empty text in the helper below, so an empty field
    // and a zero are the same for the comparisons.
    const auto d = [this](const char* c) { return valorItem(c).toDouble(); };
    const auto s = [this](const char* c) { return valorItem(c).toString(); };
    EstadoItemEntrada& e = estado_;
    e.valorTotal.carrega(d("VALOR_MERCADORIA"));
    e.valorFrete.carrega(d("VALOR_FRETE"));
    e.quantidade.carrega(d("QUANTIDADE_CONVERSAO"));
    // Besides the pair kept for the field rule, the purchase and the stock quantity are kept as
    // plain old values. EntraCampoItem refreshes both when the purchase quantity is entered.
    e.qtdCompraOld = d("QUANTIDADE_CONVERSAO");
    e.qtdEstoqueOld = d("QUANTIDADE_UND");
    e.valorUnitario.carrega(d("VALOR_UNITARIO_ITEM"));
    e.custoMedioUnit.carrega(d("VALOR_UNITARIO"));
    e.valorUnitarioAntigo = d("VALOR_UNITARIO");
    e.valorIpi.carrega(d("VALOR_IPI"));
    e.desconto.carrega(d("PERCENTUAL_DESCONTO_ITEM"));
    e.valorDesconto.carrega(d("VALOR_DESCONTO_ITEM"));
    e.qtdeCaixas.carrega(d("QUANTIDADE_CAIXA"));
    e.base.carrega(d("BASE_CALCULO_ICMS"));
    e.aliq.carrega(d("ICMS"));
    e.aliqRed.carrega(d("REDUCAO_ICMS"));
    e.sitTrib.carrega(s("CODIGO_SITUACAO_TRIBUTARIA"));
    e.sitTribPisCofins.carrega(s("SITUACAO_TRIBUTARIA_PIS"));
    e.sitTribIpi.carrega(s("SITUACAO_TRIBUTARIA_IPI"));
    e.valorBaseCiap.carrega(d("VALOR_BASE_CIAP_BEM"));
    e.aliqDesoneracao.carrega(d("ALIQUOTA_DESONERACAO"));
    e.aliqEstadoOrigem.carrega(d("ALIQUOTA_ESTADO_ORIGEM"));
    e.aliqIcmsInterno.carrega(d("ALIQUOTA_ICMS_INTERNO"));
    // 7. The tax type of the loaded ICMS situation, -1 without one.
    e.codigoTipoTributacao = e.sitTrib.antigo.trimmed().isEmpty() ? -1 : valorItem("CODIGO_TIPO_TRIBUTACAO").toInt();
}

// Applies one of three answers to the panels: locked for an imported note, opened, or left as they
// are. The decision itself is made by HabilitacaoPorSituacao from the note's situation and its
// imported flag; FormShow asks the same function again for the final lock.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaHabilitacao()
{
    const HabilitacaoAbertura h = HabilitacaoPorSituacao(valorNota("SITUACAO").toString(), valorNota("IMPORTADA").toInt() == 1);
    switch (h.paineis) {
    case HabilitacaoAbertura::Paineis::ImportadaTravada:
        // The two panels are locked as a whole, and the few fields that stay open are then taken
        // out of the lock one by one.
        frame::HabilitaControles(pnlCodigo, false);
        frame::HabilitaControles(pnlValores, false);
        // An imported note's unit, boxes and IPI value stay for the user to correct.
        for (QWidget* w : {static_cast<QWidget*>(DBLookupComboBox1), static_cast<QWidget*>(DBEdit19), static_cast<QWidget*>(DBEdit15)}) {
            // Being enabled is not enough for an edit that was left read-only, so that is undone
            // as well. The unit combo is no QLineEdit and the cast gives null for it.
            w->setEnabled(true);
            if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(false);
        }
        break;
    case HabilitacaoAbertura::Paineis::Liberados:
        for (QWidget* w : {Panel1, static_cast<QWidget*>(PageControl1), pnlCodigo, pnlValores}) frame::HabilitaControles(w, true);
        // Enabling the panel also enabled the unit cost, which has to stay closed because it is
        // computed.
        frame::HabilitaCampo(DBEdit10, false);
        MenuItem1->setEnabled(true);
        MenuItem2->setEnabled(true);
        break;
    case HabilitacaoAbertura::Paineis::Inalterados:
        // Nothing is touched, so the controls keep the state of the opening before.
        break;
    }
}

// Arranges the tax area for the company's country: the credit boxes, the height of the stock
// group, and either the Brazilian tax pages or the IVA page, as LayoutPorPais says. The active
// page is set last, when the pages' visibility is settled.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaLayoutPais()
{
    const LayoutPais l = LayoutPorPais(codigoPaisEmpresa());
    for (QWidget* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota}) c->setVisible(l.caixasCredito);
    Label10->setProperty("top", l.topoLabel10);
    DBEdit10->setProperty("top", l.topoDBEdit10);
    GroupBox2->setFixedHeight(l.alturaGroupBox2);
    // The five pages go on and off together. The IVA page has a flag of its own.
    for (QWidget* aba : {TabSheet10, TSICMSST, TabSheet12, TabSheet13, TabSheet14}) MostraAba(PageControl4, aba, l.abasTributosBrasil);
    MostraAba(PageControl4, TabIVA, l.abaIva);
    PageControl4->setCurrentIndex(l.paginaTributoAtiva);
}

// Closes and zeroes the quantities, prices and discounts of an item that carries no value. It is
// decided from the stock flag, a delivered purchase order and a bulletin on the detail.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaItemSemValor()
{
    const FlagsItensDetalhe flags = detalhe_.FlagsItens();
    const bool semValor = ItemSemValor(flags.Estoque == 1, detalhe_.PossuiOrdemCompraEntregue(), detalhe_.PossuiBoletim());
    // Works in both directions: the same fields that are closed for an item without value are
    // opened again for the next one that has a value.
    for (QWidget* w : {DBEdit1, DBEdit13, DBEdit3, DBEdit12, DBEdit17}) Liga(w, !semValor);
    if (!semValor) return;
    // Also an item only viewed is written with zeros: leaving then asks about the changed row.
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                          "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
        colocaCampo(c, 0);
}

// Collects the facts of the opening, lets CodigoAoAbrir decide and applies the answer: whether the
// code and its lookup are open, where the focus goes, and which field counts as the first. No rule
// is written in this method itself.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaCodigoEFoco()
{
    EntradaCodigoAbertura e;
    e.compraGrade = frame::LeConfig(detalhe_.ItemEntrada().database()->connection(), u"compra_grade"_s).toInt();
    e.itemNovo = itemNovo();
    // An item with distribution lines is reported as such, since its material is tied to them. A
    // query that is not open yet counts as having no lines.
    e.distribuicaoComLinhas = Q_Objeto_Custo_Empenho->active() && !Q_Objeto_Custo_Empenho->isEmpty();
    const platform::Field* codigo = MainTable->findField(u"CODIGO_MATERIAL"_s);
    e.codigoSomenteLeitura = codigo && codigo->readOnly;
    // isHidden tells the control's own flag. isVisible would also be false because of a parent
    // that is not shown yet.
    e.caixasVisiveis = !DBEdit19->isHidden();
    e.estoque = detalhe_.FlagsItens().Estoque == 1;
    e.origem = valorNota("ORIGEM").toString().trimmed().toUpper();
    e.almoxarifadoHabilitado = DBEdit11->isEnabled();
    e.quantidadeHabilitada = DBEdit13->isEnabled();
    const CodigoAbertura c = CodigoAoAbrir(e);
    Liga(DBEdit1, c.codigoHabilitado);
    b_fornecedor->setEnabled(c.pesquisaHabilitada);
    using Foco = CodigoAbertura::Foco;
    // The chosen control is focused without a further test, except the unit combo, which is
    // checked because it may be closed.
    switch (c.foco) {
    case Foco::Codigo: DBEdit1->setFocus(Qt::OtherFocusReason); break;
    case Foco::Caixas: DBEdit19->setFocus(Qt::OtherFocusReason); break;
    case Foco::Quantidade: DBEdit13->setFocus(Qt::OtherFocusReason); break;
    case Foco::Unidade:
        if (Habilitavel(DBLookupComboBox1)) DBLookupComboBox1->setFocus(Qt::OtherFocusReason);
        break;
    case Foco::Almoxarifado: DBEdit11->setFocus(Qt::OtherFocusReason); break;
    case Foco::AbaLote: PageControl1->setCurrentWidget(TabLoteValidade); break;
    case Foco::Nenhum: break;
    }
    // The first enabled one of code, stock room and purchase quantity, or null if all three are
    // closed. FormShow moves the focus there in its next step when the control can take it.
    FirstTabField = DBEdit1->isEnabled() ? static_cast<QWidget*>(DBEdit1)
                    : DBEdit11->isEnabled() ? static_cast<QWidget*>(DBEdit11)
                    : DBEdit13->isEnabled() ? static_cast<QWidget*>(DBEdit13) : nullptr;
}

// Reopens what hangs on the item's key or material: cost-object locations, import additions, units
// and the distribution. A null key matches no row in SQL, so the lists then open empty.
void TF_Nota_Entrada_Detalhe_Item_Novo::ReabreDoItem()
{
    const QVariant item = valorItem("SEQUENCIAL_ITEM_ENTRADA");
    Q_Localizacao_Bem->close();
    Q_Localizacao_Bem->bind(u"sequencial_item_entrada"_s, item).open();
    Q_Adicao->close();
    Q_Adicao->bind(u"sequencial_item_entrada"_s, item).open();
    // Follows the additions' reopening, so it can look at the rows just read.
    VisibilidadeImportacao();
    Q_Unidade->close();
    // A null material converts to 0, which is then what the units are searched by.
    Q_Unidade->bind(u"material"_s, valorItem("CODIGO_MATERIAL").toLongLong()).open();
    // Rounded to four decimal places, the scale the quantity is compared at: 1.23456 becomes
    // 12345.6, rounds to 12346 and gives 1.2346.
    estado_.qtdeOld = std::round(valorItem("QUANTIDADE_CONVERSAO").toDouble() * 10000.0) / 10000.0;
    estado_.unidadeMedidaOld = valorItem("CODIGO_UNIDADE_MEDIDA").toString();
    ReabreDistribuicao();
    estado_.valorAntigo = 0;
    estado_.novo = false;
}

// Decides which lower tabs the item shows: the distribution by the category or a direct
// application, the batches by the item's batch flag together with the note. It also loads the
// batches and their total, and shows or hides the box quantity.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaAbasInferiores()
{
    // Without a category row the flag helper answers 0 for any column, so the category opens no
    // tab.
    const bool categoria = !Q_Categoria->isEmpty();
    const auto flag = [&](const char* c) { return categoria ? Q_Categoria->field(QString::fromLatin1(c)).asInteger() : 0; };
    // 18. The distribution: by the category, or for a direct application.
    const bool distribuicao = flag("OBJETO_CUSTO_ITEM_NOTA_ENTRADA") != 0 || cbTipoAplicacao->isChecked();
    MostraAba(PageControl1, TabSheet2, distribuicao);
    // Called directly, because PageControl1Change returns at once while the window is opening and
    // would not adjust the columns.
    if (distribuicao) TabSheet2Show();
    // 19. The batches.
    const QVariant lote = valorItem("UTILIZA_LOTE_VALIDADE");
    // The flag can arrive as the text S or as the number 1, and the rule functions expect S or N.
    // So S and 1 give S, while null, 0 and N give N.
    const QString utilizaLote = lote.toString() == u"S" || lote.toInt() == 1 ? u"S"_s : u"N"_s;
    MostraAba(PageControl1, TabLoteValidade,
              AbaLoteVisivelAoAbrir(utilizaLote, valorNota("TRANSFERENCIA").toInt(), valorNota("SITUACAO").toString()));
    // Read also when the tab is hidden; the total below is what FormClose compares for items kept
    // by batch.
    Q_LoteValidade->close();
    Q_LoteValidade->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
    Q_TotalLote->close();
    Q_TotalLote->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
    estado_.clickAdiciona = false;
    // 20. The boxes.
    const bool caixas = flag("UTILIZA_QUANTIDADE_CAIXA") == 1;
    Label23->setVisible(caixas);
    DBEdit19->setVisible(caixas);
}

// Adapts the batch part to the note's origin. With origin R the upper part, the distribution and
// adding or deleting batches are closed, and the expiry date is the one column left open; for
// other origins these are opened again.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaModificaLote()
{
    const QString origem = valorNota("ORIGEM").toString();
    // The origin goes in as stored. The comparison below trims it and makes it upper case for its
    // own use.
    Upd_LoteValidade->modifySql = QString::fromUtf8(ModificaLote(origem));
    const bool revaliacao = origem.trimmed().toUpper() == u"R";
    Panel1->setEnabled(!revaliacao);
    TabSheet2->setEnabled(!revaliacao);
    b_AdicionaLote->setEnabled(!revaliacao);
    b_ExcluiLote->setEnabled(!revaliacao);
    b_ModificaLote->setEnabled(true);
    // The full columns are set first, because an earlier opening with origin R may have left them
    // read-only. LiberaSomenteValidadeLote then restricts them again if needed.
    DBGrid2->setColumns(colunasLote_);
    LiberaSomenteValidadeLote(revaliacao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LiberaSomenteValidadeLote(bool libera)
{
    // False does nothing here; opening the columns again is done by the caller, which has just set
    // the full list.
    if (!libera) return;
    QList<platform::GridColumn> colunas = DBGrid2->columns();
    // Position 5 is DATA_VALIDADE in the list the constructor fills. The other columns become
    // read-only, whatever they were before.
    for (int i = 0; i < colunas.size(); ++i) colunas[i].readOnly = i != 5;
    DBGrid2->setColumns(colunas);
}

// Sets up the asset page from the category. Without asset control the pages are hidden and the
// operation is cleared; with it, PaginaPorOperacao turns the operation, the two asset codes and
// the quantity into a set of optional states that are applied one by one.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaPatrimonio()
{
    estado_.controlePatrimonial = Q_Categoria->isEmpty() ? 0 : Q_Categoria->field(u"CONTROLE_PATRIMONIAL"_s).asInteger();
    if (estado_.controlePatrimonial != 1) {
        // The two pages belong to different tab widgets. MostraAba ignores a page it cannot find,
        // so each has to be paired with its own.
        for (QWidget* aba : {TabSheet7, TabSheet9}) MostraAba(aba == TabSheet7 ? pcPatrimonio : PageControl3, aba, false);
        MostraAba(PageControl1, TabSheet1, false);
        estado_.operacaoControlePatrimonial = QChar();
        return;
    }
    MostraAba(PageControl1, TabSheet1, true);
    const QString operacao = Q_Categoria->field(u"OPERACAO_CONTROLE_PATRIMONIAL"_s).asString();
    // The operation is the first character in upper case, and a null QChar when the category has
    // none, so comparisons with a letter then fail.
    estado_.operacaoControlePatrimonial = operacao.isEmpty() ? QChar() : operacao.at(0).toUpper();
    // Each member of the answer is optional. A member without a value means "leave this control as
    // it is", which is why the lines below test for the value before they use it.
    const PaginaPatrimonio p = PaginaPorOperacao(estado_.operacaoControlePatrimonial, platform::isNull(valorItem("CODIGO_BEM_INICIAL")),
                                                 platform::isNull(valorItem("CODIGO_BEM")), valorItem("QUANTIDADE_CONVERSAO").toDouble());
    if (p.bemInicialVisivel) DBEdit34->setVisible(*p.bemInicialVisivel);
    if (p.bemInicialHabilitado) Liga(DBEdit34, *p.bemInicialHabilitado);
    if (p.bemVisivel) {
        DBEdit29->setVisible(*p.bemVisivel);
        SpeedButton8->setVisible(*p.bemVisivel);
    }
    if (p.bemHabilitado) {
        Liga(DBEdit29, *p.bemHabilitado);
        SpeedButton8->setEnabled(*p.bemHabilitado);
    }
    if (p.descricaoEditavel) frame::HabilitaCampo(DBEdit21, *p.descricaoEditavel);
    if (p.paineisGeralDepreciacao) {
        PnlPatrimonioGeral->setVisible(*p.paineisGeralDepreciacao);
        PnlPatrimonioDepreciacao->setVisible(*p.paineisGeralDepreciacao);
        MostraAba(pcPatrimonio, TabSheet4, *p.paineisGeralDepreciacao);
    }
    if (p.depreciacaoAcumulada) {
        Label43->setVisible(*p.depreciacaoAcumulada);
        DBEdit32->setVisible(*p.depreciacaoAcumulada);
    }
    // Set after the controls but before the last page visibilities; the index counts the pages of
    // pcPatrimonio, including hidden ones.
    if (p.paginaAtiva) pcPatrimonio->setCurrentIndex(*p.paginaAtiva);
    if (p.abaAgregado) MostraAba(pcPatrimonio, TabSheet7, *p.abaAgregado);
    if (p.abaObjetoCusto) MostraAba(PageControl3, TabSheet9, *p.abaObjetoCusto);
    if (p.painelLocalizacaoGeral) PnlLocalizacaoObjetoGeral->setVisible(*p.painelLocalizacaoGeral);
    if (p.objetoCustoLocalizacao) {
        Liga(DBEdit23, *p.objetoCustoLocalizacao);
        SpeedButton7->setEnabled(*p.objetoCustoLocalizacao);
    }
    if (p.serieCiap) {
        MostraAba(pcPatrimonio, tsSeriePlaca, *p.serieCiap);
        MostraAba(pcPatrimonio, tsCiap, *p.serieCiap);
        PnlPatrimonioCiap->setVisible(*p.serieCiap);
    }
    // isHidden asks for the panel's own flag as set just above. isVisible would be false here
    // whenever the asset tab is not the current one.
    if (!PnlPatrimonioGeral->isHidden()) {
        if (valorItem("CALCULAR_DEPRECIACAO").toInt() == 1) {
            MostraAba(pcPatrimonio, TabSheet4, true);
            // The rate of the asset's category. No category or a null rate reads as 0, and the two
            // edits below are then open for typing; a category with a rate keeps them closed.
            const double taxa = detalhe_.ItemEntrada().database()->connection()
                                    .scalar(u"SELECT /*PRG #1755*/ COALESCE(taxa_depreciacao, 0) FROM tulva_fis.categoria_bem WHERE id_categoria_bem = CAST(:c AS numeric)"_s,
                                            {{u"c"_s, valorItem("ID_CATEGORIA_BEM")}})
                                    .toDouble();
            Liga(DBEdit27, taxa == 0);
            Liga(DBEdit31, taxa == 0);
        } else {
            // Without depreciation both the page and the panel are hidden, whatever the operation
            // asked for above.
            MostraAba(pcPatrimonio, TabSheet4, false);
            PnlPatrimonioDepreciacao->setVisible(false);
        }
    }
    // The CIAP fields follow the check box without clearing the item's CIAP values (Tag 0); then
    // the opening has prepared the page.
    cbGerarCIAP->setProperty("Tag", 0);
    cbGerarCIAPClick();
    cbGerarCIAP->setProperty("Tag", 1);
}

// Chooses how the stock quantity appears. It is typed only if the detail asks for it and the note
// has no bulletin items; in the other cases it is shown as text and computed. The choice is also
// left in calculaQtdeEstoque for DBEdit13Exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaQuantidadeEstoque(bool possuiItensBoletim)
{
    const FlagsItensDetalhe flags = detalhe_.FlagsItens();
    // Flag not 1: shown. Flag 1 with bulletin items: shown. Flag 1 without them: typed.
    const bool exibe = flags.vInformarQtdeAuxMovEstoque != 1 || possuiItensBoletim;
    // Copies of the current palette and font. They are changed in either branch and set back on
    // the control at the end.
    QPalette p = DBTxtQdtEstoque->palette();
    QFont f = DBTxtQdtEstoque->font();
    if (exibe) {
        DBTxtQdtEstoque->setGeometry(DBTxtQdtEstoque->x(), DBTxtDescUnidadeEntrada->y(), DBTxtQdtEstoque->width(),
                                     DBTxtDescUnidadeEntrada->height());
        DBTxtQdtEstoque->setReadOnly(true);
        // Shown as text, the control also leaves the tab order, so the user does not stop in a
        // field that cannot be changed.
        DBTxtQdtEstoque->setFocusPolicy(Qt::NoFocus);
        DBTxtQdtEstoque->setFrame(false);
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        p.setColor(QPalette::Text, QColor(0, 0, 128));
        f.setBold(true);
        estado_.calculaQtdeEstoque = true;
    } else {
        DBTxtQdtEstoque->setGeometry(DBTxtQdtEstoque->x(), DBTxtDescUnidadeEntrada->y() - 4, DBTxtQdtEstoque->width(), 21);
        DBTxtQdtEstoque->setReadOnly(false);
        DBTxtQdtEstoque->setFocusPolicy(Qt::StrongFocus);
        DBTxtQdtEstoque->setFrame(true);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Text, p.color(QPalette::WindowText));
        f.setBold(false);
        Label23->setVisible(false);
        DBEdit19->setVisible(false);
        // The box quantity has no place beside a typed stock quantity, so it is emptied in the
        // row. A browsed row is left alone.
        if (MainTable->state() != platform::DatasetState::Browse) colocaCampo("QUANTIDADE_CAIXA", QVariant());
        // The snapshot is loaded again from the row, as it was taken before the box quantity was
        // emptied; otherwise the boxes would look changed.
        estado_.qtdeCaixas.carrega(valorItem("QUANTIDADE_CAIXA").toDouble());
        estado_.calculaQtdeEstoque = false;
    }
    DBTxtQdtEstoque->setPalette(p);
    DBTxtQdtEstoque->setFont(f);
}

// Gives the window the height for the tabs now shown and moves it back inside the screen if the
// new height pushes it out. Called at opening and after the material's exit, as both can show or
// hide lower tabs.
void TF_Nota_Entrada_Detalhe_Item_Novo::AjustaForm()
{
    // Asks for the tabs' flags and not for the pages' visibility, since only one page can be
    // visible at a time.
    const bool abas = AbaVisivel(PageControl1, TabSheet2) || AbaVisivel(PageControl1, TabLoteValidade)
                      || AbaVisivel(PageControl1, TabSheet1) || AbaVisivel(PageControl1, TS_Importacao);
    // The resize and the move below raise events that would call AoMoverForm in the middle of the
    // adjustment. The flag keeps them quiet until both are done.
    ajustando_ = true;
    resize(width(), AlturaItem(abas));
    if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen()) {
        // pos() and frameSize() both include the window's frame, so the title bar and borders are
        // kept on the screen too. The margin leaves some room at the bottom, which AoMoverForm
        // does not ask for.
        const QRect lugar = MantemNaTela(QRect(pos(), frameSize()), tela->availableGeometry(), MargemInferiorAjuste);
        if (lugar.topLeft() != pos()) move(lugar.topLeft());
    }
    ajustando_ = false;
}

// Brings a window that was moved or resized beyond the screen back into the available area. It has
// no bottom margin, so a user may place the window lower than AjustaForm would.
void TF_Nota_Entrada_Detalhe_Item_Novo::AoMoverForm()
{
    QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!tela) return;
    const QRect lugar = MantemNaTela(QRect(pos(), frameSize()), tela->availableGeometry(), 0);
    // Moves only when the position really differs, and under the flag, because move() raises a new
    // move event that would come back here.
    if (lugar.topLeft() != pos()) {
        ajustando_ = true;
        move(lugar.topLeft());
        ajustando_ = false;
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::moveEvent(QMoveEvent* evento)
{
    TF_DetailGrid2::moveEvent(evento);
    // A window not yet visible is being placed by code and is not corrected.
    if (!ajustando_ && isVisible()) AoMoverForm();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::resizeEvent(QResizeEvent* evento)
{
    TF_DetailGrid2::resizeEvent(evento);
    if (!ajustando_ && isVisible()) AoMoverForm();
}

// Adds the given discount to the stored discounts of the note's other items. With 10 and 5 on
// other items and 3 here the total is 18: the note's own discount edit is closed, and with "S" the
// note's DESCONTOS becomes 18. A total of 0 opens the edit again.
void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencial_item_entrada, double desconto_item,
                                                                const QString& gravar_valor)
{
    platform::Query& n = nota();
    // The item itself is left out, because its stored value may differ from the one passed in.
    // Item 0 leaves out none, which suits a call that is not about one item.
    const double soma = n.database()->connection()
                            .scalar(u"SELECT /*PRG #1755*/ COALESCE(sum(COALESCE(valor_desconto_item, 0)), 0) FROM tulva_mat.item_entrada "
                                    u"WHERE sequencial_nota_entrada = CAST(:nota AS numeric) "
                                    u"AND (CAST(:item AS numeric) = 0 OR sequencial_item_entrada <> CAST(:item AS numeric))"_s,
                                    {{u"nota"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")}, {u"item"_s, sequencial_item_entrada}})
                            .toDouble();
    const double total = soma + desconto_item;
    // The discount is given either on the note or on its items, so the note's edit is open only
    // while the items have none.
    Liga(detalhe_.CampoDescontoNota(), total == 0);
    if (gravar_valor == u"S") {
        // This writes to the note's row and not to the item's; a browsed note is put into editing
        // first, so it then has a change to be saved.
        if (n.state() == platform::DatasetState::Browse) n.edit();
        n.field(u"DESCONTOS"_s).setValue(total);
    }
}

// ---- saving, new item, exit and closing

void TF_Nota_Entrada_Detalhe_Item_Novo::B_GravaClick()
{
    // The totals are computed again before the save, so the stored row holds figures that match
    // the values now in it.
    Valor_Total();
    Valor_Unitario();
    detalhe_.ReabreTotalCusto();
    const auto vazio = [this](const char* c) {
        // Zero counts as missing, like null and blanks. A text that is not a number converts to 0
        // and counts as missing as well.
        const QVariant v = valorItem(c);
        return platform::isNull(v) || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
    };
    // Both codes are needed once the contribution box is checked. The return leaves the item
    // unsaved and the window open on it.
    if (chkPossuiContribuicao->isChecked() && (vazio("CODIGO_TIPO_IMPOSTO") || vazio("CODIGO_TIPO_SERVICO"))) {
        platform::Messages::advertencia(QString::fromUtf8(MsgTipoImpostoServico));
        return;
    }
    // The save proper is the base window's, reached only when the check above has passed.
    TF_DetailGrid2::B_GravaClick();
}

// Lets the base window start the new item and then opens the stock room and the material code,
// which an existing item may have closed. The guard does this also when the base call fails, and
// estado_.novo is true just for the duration of that call.
void TF_Nota_Entrada_Detalhe_Item_Novo::B_NovoClick()
{
    estado_.novo = true;
    // Tag 0 makes cbGerarCIAPClick leave the CIAP values alone while the new row is prepared.
    cbGerarCIAP->setProperty("Tag", 0);
    const auto fim = qScopeGuard([this] {
        estado_.novo = false;
        Liga(DBEdit11, true);
        b_almoxarifado->setEnabled(true);
        // The field itself is unlocked, not just its edit: b_fornecedorClick and Edit1Exit ask for
        // readOnly on the field.
        if (platform::Field* f = MainTable ? MainTable->findField(u"CODIGO_MATERIAL"_s) : nullptr) f->readOnly = false;
        b_fornecedor->setEnabled(true);
    });
    TF_DetailGrid2::B_NovoClick();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_SairClick()
{
    // A note only seen (Save off) closes without the question: what was typed is dropped.
    if (!B_Grava->isEnabled() && MainTable && MainTable->active()) {
        // Cached changes and an open edit are separate states, and either one would make FormClose
        // ask whether to save. Both are dropped before close() leads there.
        if (MainTable->updatesPending()) MainTable->cancelUpdates();
        if (MainTable->state() != platform::DatasetState::Browse) MainTable->cancel();
    }
    close();
}

// Gives each asset of the item its cost object by the quantities of the location rows. It runs
// from OnCommit, inside the item's save, so the assets change together with the item or not at
// all.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaObjetosCustoBens()
{
    // Without both the asset tab and its cost-object page there is no allocation for the user to
    // make, and the assets keep what they have.
    if (!(AbaVisivel(PageControl1, TabSheet1) && AbaVisivel(PageControl3, TabSheet9))) return;
    platform::Connection& banco = MainTable->database()->connection();
    // The allocation below reads the table and not the dataset. Rows still waiting in the cache
    // have to be sent first, or the assets would follow the old quantities.
    if (Q_Localizacao_Bem->active() && Q_Localizacao_Bem->updatesPending()) Q_Localizacao_Bem->applyUpdates();
    std::vector<LocalizacaoBem> locais;
    // The order decides which assets get which cost object, so it is fixed by the id, as the
    // assets' order is in the second read.
    const platform::Result l = banco.exec(uR"(SELECT /*PRG #1755*/ codigo_objeto_custo, quantidade FROM tulva_fis.localizacao_bem
         WHERE sequencial_item_entrada = CAST(:i AS numeric) ORDER BY id_localizacao_bem)"_s,
                                          {{u"i"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")}});
    // The quantity counts whole assets, so a fraction is cut off: 2.9 is taken as 2.
    for (int r = 0; r < l.rowCount(); ++r) locais.push_back({l.value(r, 0).toLongLong(), int(l.value(r, 1).toDouble())});
    std::vector<qlonglong> bens;
    const platform::Result b = banco.exec(u"SELECT /*PRG #1755*/ id_bem FROM tulva_fis.bem WHERE sequencial_item_entrada = CAST(:i AS numeric) ORDER BY id_bem"_s,
                                          {{u"i"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")}});
    for (int r = 0; r < b.rowCount(); ++r) bens.push_back(b.value(r, 0).toLongLong());
    const std::vector<ObjetoCustoBem> dados = AtribuiObjetoCustoBens(locais, bens);
    // Without locations or without assets there is nothing to allocate and no statement is sent.
    if (dados.empty()) return;
    QStringList ids, objetos;
    // The two lists grow in step, so position n of one belongs to position n of the other. Ids 7
    // and 8 with cost object 30 become {7,8} and {30,30}, and unnest turns them back into the rows
    // (7,30) and (8,30).
    for (const ObjetoCustoBem& d : dados) {
        ids << QString::number(d.idBem);
        objetos << QString::number(d.codigoObjetoCusto);
    }
    // One statement for every asset, inside the item's save.
    banco.execute(uR"(UPDATE /*PRG #1755*/ tulva_fis.bem b SET codigo_objeto_custo = x.objeto
          FROM unnest(CAST(:ids AS numeric[]), CAST(:objetos AS numeric[])) AS x(id_bem, objeto)
         WHERE b.id_bem = x.id_bem)"_s,
                  {{u"ids"_s, u"{%1}"_s.arg(ids.join(u','))}, {u"objetos"_s, u"{%1}"_s.arg(objetos.join(u','))}});
}

bool TF_Nota_Entrada_Detalhe_Item_Novo::eventFilter(QObject* objeto, QEvent* evento)
{
    if ((objeto == DBEdit1 || objeto == DBEdit11) && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // F3 without Shift, Ctrl or Alt. The key counts as handled even if the lookup is disabled,
        // so it goes no further.
        if (tecla->key() == Qt::Key_F3 && tecla->modifiers() == Qt::NoModifier) {
            QPushButton* lupa = objeto == DBEdit1 ? b_fornecedor : b_almoxarifado;
            if (lupa->isEnabled()) lupa->click();
            return true;
        }
    }
    // F3 in a tax field clicks its lookup while the button is enabled.
    if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F3
        && static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
        // Built at each F3, from the controls as they are then. An edit has to be in this table
        // and also have the window installed as its event filter; one of the two alone does
        // nothing.
        const std::pair<QObject*, QPushButton*> lupas[] = {{DBEdit18, b_cfop},          {DBEdit20, b_STributaria},
                                                           {DBEdit38, SpeedButton11},   {DBEdit51, b_sit_pis_cofins},
                                                           {DBEdit49, b_base_credito},  {DBEdit50, b_tipo_credito},
                                                           {DBEditCSTOBS, b_cst_obsicms},
                                                           {edtTipoImposto, btnTipoImposto}, {edtTipoServico, btnTipoServico},
                                                           // the asset tab's lookups and the apportionment table's
                                                           {DBEdit29, SpeedButton8},    {DBEdit28, SpeedButton5},
                                                           {DBEdit33, SpeedButton6},    {Edit2, SpeedButton1},
                                                           {DBEdit22, SpeedButton3},    {DBEdit25, B_Marca},
                                                           {DBEdit24, SpeedButton4},    {DBEdit23, SpeedButton7},
                                                           {DBEdit35, SpeedButton9},
                                                           // the import tab's
                                                           {DBEdit66, B_UF_Desembaracao}, {DBEdtExportador, B_exportador},
                                                           {DBIntermediador, b_Intermediador}, {DBEditNotaRemessa, btnNotaRemessa},
                                                           {DBEditRubro, B_Rubro}};
        for (const auto& [edit, botao] : lupas)
            if (objeto == edit) {
                // The click runs the lookup to its end, and the key is then reported as handled.
                if (botao->isEnabled()) botao->click();
                return true;
            }
    }
    // On the release and not on the press, because by then the combo has already taken the new
    // choice. The event still goes on to the base filter.
    if (objeto == DBLookupComboBox1 && evento->type() == QEvent::KeyRelease) DBEdit13Exit();
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::closeEvent(QCloseEvent* evento)
{
    // Nothing can be pending here, so the base window closes without the checks of FormClose.
    if (!MainTable || !MainTable->active() || NO_Update || SomenteLeitura()) {
        TF_DetailGrid2::closeEvent(evento);
        return;
    }
    // What is typed in any box counts, focused or not.
    if (!platform::Guarded([this] {
            // The handler of the field being edited runs first. Then, in an open edit, each
            // control bound to the item source writes its text to the row, so FormClose judges
            // what is on the screen. An exception in this block keeps the window open.
            ExecutaOnExit();
            if (MainTable->state() != platform::DatasetState::Browse)
                for (QWidget* w : findChildren<QWidget*>())
                    if (auto* c = dynamic_cast<platform::DataAware*>(w); c && c->dataSource() == &detalhe_.FonteItemEntrada()) c->updateRecord();
        })) {
        evento->ignore();
        return;
    }
    // Starts as false, so that an exception inside FormClose, which Guarded holds back, also
    // leaves the window open.
    bool fecha = false;
    platform::Guarded([&] { fecha = FormClose(); });
    if (!fecha) {
        evento->ignore();
        return;
    }
    // Calls the close of TF_Single_Form and passes over that of TF_DetailGrid2, since FormClose
    // has already asked and saved or cancelled.
    frame::TF_Single_Form::closeEvent(evento);
}

// Decides whether the window may close. It collects the facts, DecideFechamento gives the
// decision, and the rest carries it out in order: message, back to editing, deletion of empty
// batches, save, cancel. True lets the window close.
bool TF_Nota_Entrada_Detalhe_Item_Novo::FormClose()
{
    const QVariant lote = valorItem("UTILIZA_LOTE_VALIDADE");
    EntradaFechamento e;
    // Run before the rest is collected; its answer goes into the decision like the other facts.
    e.ciapConfere = validaSomaParcelaCIAPBem();
    e.abaObjetoCustoVisivel = AbaVisivel(PageControl1, TabSheet1) && AbaVisivel(PageControl3, TabSheet9);
    // Added up again at each attempt, over the rows in the dataset, so quantities not yet applied
    // count too. Rows of 2 and 3 give 5, which is compared with the purchase quantity by the
    // decision.
    estado_.qtdeObjeto = 0;
    if (Q_Localizacao_Bem->active())
        for (int i = 0; i < Q_Localizacao_Bem->recordCount(); ++i)
            estado_.qtdeObjeto += Q_Localizacao_Bem->valueAt(i, Q_Localizacao_Bem->field(u"QUANTIDADE"_s)).toDouble();
    e.somaLocalizacoes = estado_.qtdeObjeto;
    // Left without a value for a null quantity, so that the decision can tell "not typed" from
    // zero.
    if (!platform::isNull(valorItem("QUANTIDADE_CONVERSAO"))) e.quantidadeCompra = valorItem("QUANTIDADE_CONVERSAO").toDouble();
    e.utilizaLote = lote.toString() == u"S" || lote.toInt() == 1 ? u"S"_s : u"N"_s;
    e.transferencia = valorNota("TRANSFERENCIA").toInt();
    e.situacao = valorNota("SITUACAO").toString();
    // The batch total is read again from the database only if this item's batches are checked at
    // all; otherwise the member keeps its initial value.
    if (ConfereLotesAoFechar(e.utilizaLote, e.transferencia, e.situacao)) {
        Q_TotalLote->close();
        Q_TotalLote->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")).open();
        e.totalLote = Q_TotalLote->isEmpty() ? 0 : Q_TotalLote->field(u"QUANTIDADE"_s).asFloat();
    }
    e.quantidadeUnd = valorItem("QUANTIDADE_UND").toDouble();
    // Either a change already in the cache or a row still open for editing counts as something to
    // be saved.
    e.pendente = MainTable->updatesPending() || MainTable->state() != platform::DatasetState::Browse;
    // A new row that has not reached the cache yet: the user may have opened the item and typed
    // nothing worth keeping.
    e.inserindo = itemNovo() && !MainTable->updatesPending();
    e.exigeRateio = (!Q_Categoria->isEmpty() && Q_Categoria->field(u"OBJETO_CUSTO_ITEM_NOTA_ENTRADA"_s).asInteger() == 1)
                    || valorItem("APLICACAO_DIRETA").toInt() == 1;
    // The questions are passed as functions, so the user is asked only if the decision gets that
    // far.
    e.confirmaLocalizacoes = [] { return platform::Messages::confirmacao(QString::fromUtf8(MsgLocalizacoesDivergem)); };
    e.perguntaGravar = [] {
        switch (platform::Messages::padrao(QString::fromUtf8(MsgDadosAlterados), QMessageBox::Question,
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return RespostaGravar::Sim;
        case QMessageBox::No: return RespostaGravar::Nao;
        // Cancel, and also closing the message box without a choice, keep the window open with the
        // changes.
        default: return RespostaGravar::Cancelar;
        }
    };
    e.rateioConfere = [this] { return detalhe_.RateioItemConfere(); };
    const DecisaoFechamento d = DecideFechamento(e);
    // The message comes before the row is opened again, and both happen whether or not the window
    // closes.
    if (d.erro) platform::Messages::erro(*d.erro);
    if (d.reeditar && MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    // Nothing below this line runs unless the window is going to close, so a cancelled close
    // neither deletes batches nor saves.
    if (d.fim != DecisaoFechamento::Fim::Fecha) return false;
    if (d.apagaLotesZerados) {
        // An open edit on a batch is posted before the empty batches are removed from the table.
        if (Q_LoteValidade->active() && Q_LoteValidade->state() != platform::DatasetState::Browse) Q_LoteValidade->post();
        MainTable->database()->connection().execute(
            u"DELETE /*PRG #1755*/ FROM tulva_mat.lote_validade WHERE quantidade = 0 AND sequencial_item_entrada = CAST(:i AS numeric)"_s,
            {{u"i"_s, valorItem("SEQUENCIAL_ITEM_ENTRADA")}});
    }
    // Yes saves the row; the assets' cost objects go with that save (OnCommit), and only then.
    if (d.grava) {
        Grava();
        // A refused save hands the row back in edit: the window stays open on it.
        if (MainTable->editing())
            return false;
    }
    // Emptied before the cancel, so that steps run by the cancel no longer see a material.
    if (d.limpaMaterial) colocaCampo("CODIGO_MATERIAL", QVariant());
    if (d.cancela) Cancela();
    // Back to the state in which the CIAP box does not clear values; the next opening sets it
    // again when the asset page is prepared.
    cbGerarCIAP->setProperty("Tag", 0);
    return true;
}

// Keeps the item stored before the user works on a lower tab, and fills the batch tab. When an
// item that is kept by batch has no batch yet, the database procedure proposes them and they are
// read again.
void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl1Change()
{
    if (abrindo_) return;
    // The rows of the lower tabs refer to the item's key, so a new item is saved first and then
    // reopened for editing.
    if (itemNovo()) {
        Grava();
        Altera();
        Q_LoteValidade->setProperty("Tag", 1);
    }
    const QVariant lote = valorItem("UTILIZA_LOTE_VALIDADE");
    // The same reduction to S or N as at opening; the rule function below expects that form.
    const QString utilizaLote = lote.toString() == u"S" || lote.toInt() == 1 ? u"S"_s : u"N"_s;
    if (PageControl1->currentWidget() == TabSheet2) TabSheet2Show();
    // From here on the work is for the batch tab, and only if this item's batches are checked at
    // all.
    if (PageControl1->currentWidget() != TabLoteValidade
        || !ConfereLotesAoFechar(utilizaLote, valorNota("TRANSFERENCIA").toInt(), valorNota("SITUACAO").toString()))
        return;
    DBGrid2->setEnabled(true);
    // With origin R the buttons keep the state AplicaModificaLote gave them, so adding and
    // deleting stay closed.
    if (valorNota("ORIGEM").toString().trimmed().toUpper() != u"R")
        for (QPushButton* b : {b_AdicionaLote, b_ModificaLote, b_ExcluiLote}) b->setEnabled(true);
    const QVariant chave = valorItem("SEQUENCIAL_ITEM_ENTRADA");
    Q_LoteValidade->close();
    Q_LoteValidade->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, chave).open();
    // Batches that exist are left as they are; the proposal is made for an item without one.
    if (!Q_LoteValidade->isEmpty()) return;
    // The item is saved: the proposal is a unit of its own.
    platform::Connection& banco = MainTable->database()->connection();
    {
        // The commit is reached only if the procedure succeeded. An exception leaves the block
        // without it and also skips the reading below.
        platform::Transaction unidade(banco);
        banco.execute(u"CALL /*PRG #1755*/ tulva_mat_pkg_lote_validade.gera_lote_validade(CAST(:item AS numeric), CAST(:material AS numeric))"_s,
                      {{u"item"_s, chave}, {u"material"_s, valorItem("CODIGO_MATERIAL")}});
        unidade.commit();
    }
    // Read again because the procedure wrote to the table and the open dataset does not know about
    // it.
    Q_LoteValidade->close();
    Q_LoteValidade->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, chave).open();
    Q_TotalLote->close();
    Q_TotalLote->bind(u"SEQUENCIAL_ITEM_ENTRADA"_s, chave).open();
    // The procedure may also propose nothing; the grid then keeps its empty state and the focus
    // does not move.
    if (!Q_LoteValidade->isEmpty()) {
        DBGrid2->setFocus(Qt::OtherFocusReason);
        DBGrid2->setCurrentIndex(DBGrid2->model()->index(0, 0));
    }
}

// Shows the columns that fit the material and the category: fuel quantity and mileage for a fuel
// material, service order and its quantity by the category's flags. Called from the page change
// and, while opening, directly by AplicaAbasInferiores.
void TF_Nota_Entrada_Detalhe_Item_Novo::TabSheet2Show()
{
    const auto flag = [this](const char* c) { return Q_Categoria->isEmpty() ? 0 : Q_Categoria->field(QString::fromLatin1(c)).asInteger(); };
    const ColunasDistribuicao c =
        ColunasDistribuicaoItem(MaterialFamiliaCombustivel(), flag("INFORMAR_EQUIPAMENTO_ITEM"), flag("EXIGE_OS_MNT_APLICACAO_DIRETA"));
    // A fresh copy of the full list, so columns hidden for another item come back when this one
    // needs them.
    QList<platform::GridColumn> colunas = colunasDistribuicao_;
    for (platform::GridColumn& col : colunas) {
        if (col.fieldName == u"QUANTIDADE_COMBUSTIVEL" || col.fieldName == u"KM_ATUAL") col.visible = c.combustivel;
        if (col.fieldName == u"NUM_OS_SERVICO" || col.fieldName == u"QUANTIDADE_OS_MANUTENCAO") col.visible = c.ordemServico;
    }
    DBGrid1->setColumns(colunas);
}

// Whether the material has the fuel group and family set for the note's company. No parameter row,
// or a null group or family, matches nothing and gives false.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MaterialFamiliaCombustivel()
{
    return MainTable->database()->connection()
               .scalar(uR"(SELECT /*PRG #1755*/ count(*) FROM tulva_mat.material m
          JOIN tulva_fro.parametro_empresa p ON p.codigo_empresa = CAST(:empresa AS numeric)
         WHERE m.codigo_material = CAST(:material AS numeric)
           AND m.codigo_grupo = p.codigo_grupo_combustivel AND m.codigo_familia = p.codigo_familia_combustivel)"_s,
                       {{u"empresa"_s, valorNota("CODIGO_EMPRESA")}, {u"material"_s, valorItem("CODIGO_MATERIAL")}})
               .toInt()
           > 0;
}

// ---- the material, the supplier's code, the unit and the unit value

namespace {

// What the material load reads of a material, its product, its stock rooms and the company, one row.
const char* const kSqlMaterialCarga = R"(
    SELECT /*PRG #1755*/ m.situacao, m.nome, m.codigo_unidade_medida, u.descricao AS descricao_unidade,
           m.destaca_ipi_base_calculo_icms, m.sequencial_classificacao_fiscal, cf.codigo_ncm,
           tulva.so_numero(cf.codigo_ncm) AS ncm,
           EXISTS (SELECT 1 FROM tulva_ven.produto p JOIN tulva_ven.composicao c ON c.sequencial_produto = p.sequencial_produto
                    WHERE p.codigo_material = m.codigo_material) AS possui_composicao,
           (SELECT p.descricao_exportacao
              FROM tulva_ven.boletim_ocorrencia_dev b
              JOIN tulva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
              JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido
              JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
              JOIN tulva_ven.container ct ON ct.sequencial_pedido = ip.sequencial_pedido
              JOIN tulva_ven.container_produto cp ON cp.id_container = ct.id_container AND cp.sequencial_produto = p.sequencial_produto
             WHERE b.sequencial_nota_entrada = CAST(:nota AS numeric) AND p.codigo_material = m.codigo_material
             ORDER BY b.id_boletim_ocorrencia_dev, bi.sequencial_item_pedido LIMIT 1) AS desc_exportacao,
           (SELECT p.descricao_faturamento
              FROM tulva_ven.boletim_ocorrencia_dev b
              JOIN tulva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
              JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido
              JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
             WHERE b.sequencial_nota_entrada = CAST(:nota AS numeric) AND p.codigo_material = m.codigo_material
             ORDER BY b.id_boletim_ocorrencia_dev, bi.sequencial_item_pedido LIMIT 1) AS descricao_faturamento,
           m.iva_codigo_cfop, m.iva_rubro, m.iva_inciso, m.iva_caixa, m.iva_aliquota,
           m.codigo_almoxarifado,
           EXISTS (SELECT 1 FROM tulva_mat.v_almoxarifado a
                    WHERE a.codigo_almoxarifado = m.codigo_almoxarifado AND a.codigo_empresa = CAST(:empresa AS numeric)) AS almoxarifado_da_empresa,
           (SELECT min(e.codigo_almoxarifado) FROM tulva_mat.estoque e
              JOIN tulva_mat.v_almoxarifado a ON a.codigo_almoxarifado = e.codigo_almoxarifado
             WHERE e.codigo_material = m.codigo_material AND e.ativo = '1'
               AND (a.codigo_empresa = CAST(:empresa AS numeric) OR a.codigo_empresa IS NULL)) AS menor_almoxarifado,
           pr.substituicao_pis_cofins, pm.desconto_automatico_custo, pm.percentual_desconto_custo,
           pr.sequencial_produto IS NOT NULL AND pm.codigo_empresa IS NOT NULL AS possui_parametro_desconto,
           CASE WHEN COALESCE(m.utiliza_lote_validade, 0) = 1 THEN 'S' ELSE 'N' END AS utiliza_lote_validade, m.tipo_material
      FROM tulva_mat.material m
      LEFT JOIN tulva_mat.unidade_medida u ON u.codigo_unidade_medida = m.codigo_unidade_medida
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = m.sequencial_classificacao_fiscal
      LEFT JOIN tulva_mat.parametro_materiais pm ON pm.codigo_empresa = CAST(:empresa AS numeric)
      LEFT JOIN LATERAL (SELECT p.sequencial_produto, p.substituicao_pis_cofins FROM tulva_ven.produto p
                          WHERE p.codigo_material = m.codigo_material
                            AND p.codigo_unidade_medida IS NOT DISTINCT FROM m.codigo_unidade_medida
                          ORDER BY p.sequencial_produto LIMIT 1) pr ON true
     WHERE m.codigo_material = CAST(:material AS numeric))";

// A supplier's code that stands for several materials gives the one with the smallest material
// code, so the same text leads to the same material each time.
const char* const kSqlMaterialFornecedor = R"(
    SELECT /*PRG #1755*/ m.codigo_material, m.nome
      FROM tulva_mat.material_fornecedor mf
      JOIN tulva_mat.material m ON m.codigo_material = mf.codigo_material
     WHERE mf.codigo_fornecedor = CAST(:fornecedor AS numeric) AND mf.codigo_material_fornecedor = :codigo
     ORDER BY m.codigo_material LIMIT 1)";

// The material lookup: with the suppliers' own codes, the note's supplier's (or none); with the
// bulletin demand, only materials whose product is on a bulletin item.
const char* const kSqlPesquisaMaterial = R"(
    SELECT M.NOME AS "Nome", M.CODIGO_MATERIAL AS "Código", P.CODIGO_PRODUTO AS "Código Produto",
           CASE M.SITUACAO WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS "Situação"
      FROM TULVA_MAT.MATERIAL M
      LEFT JOIN TULVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
     WHERE (CAST(:boletim AS integer) = 0 OR EXISTS (
             SELECT 1 FROM TULVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
               JOIN TULVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
              WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)))";
// Lists each material with the note's supplier's code, or without a code when no supplier has one.
// A material that only other suppliers have coded is left out, since its rows have a supplier that
// is neither this one nor null. The material's code is the second column, as in the plain lookup.
const char* const kSqlPesquisaMaterialFornecedor = R"(
    SELECT M.NOME AS "Nome", M.CODIGO_MATERIAL AS "Código", MF.CODIGO_MATERIAL_FORNECEDOR AS "Código Fornecedor",
           P.CODIGO_PRODUTO AS "Código Produto", CASE M.SITUACAO WHEN 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END AS "Situação"
      FROM TULVA_MAT.MATERIAL M
      LEFT JOIN TULVA_VEN.PRODUTO P ON P.CODIGO_MATERIAL = M.CODIGO_MATERIAL
      LEFT JOIN TULVA_MAT.MATERIAL_FORNECEDOR MF ON MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL
     WHERE (MF.CODIGO_FORNECEDOR = CAST(:fornecedor AS numeric) OR MF.CODIGO_FORNECEDOR IS NULL)
       AND (CAST(:boletim AS integer) = 0 OR EXISTS (
             SELECT 1 FROM TULVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM BI
               JOIN TULVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = BI.SEQUENCIAL_ITEM_PEDIDO
              WHERE IP.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO)))";

} // namespace

// Reads everything the load needs to know of a material into one structure, without writing to the
// item. One statement brings the material, its stock rooms and the company's parameters; the
// purchase unit is asked for separately because it may fail.
MaterialLido TF_Nota_Entrada_Detalhe_Item_Novo::LeMaterial(const QVariant& codigo)
{
    MaterialLido m;
    m.codigo = codigo.toString().trimmed();
    platform::Connection& banco = MainTable->database()->connection();
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlMaterialCarga),
                                          {{u"material"_s, codigo}, {u"nota"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA")},
                                           {u"empresa"_s, valorNota("CODIGO_EMPRESA")}});
    // An unknown code returns with existe still false and the code filled in; the other members
    // keep their initial values.
    if (r.rowCount() == 0) return m;
    const auto v = [&r](const char* c) { return r.value(0, QString::fromLatin1(c)); };
    m.existe = true;
    m.situacao = v("situacao").toString();
    m.nome = v("nome").toString();
    m.codigoUnidade = v("codigo_unidade_medida").toString();
    m.descricaoUnidade = v("descricao_unidade").toString();
    m.destacaIpiBaseIcms = v("destaca_ipi_base_calculo_icms");
    m.idClassificacaoFiscal = v("sequencial_classificacao_fiscal");
    m.codigoNcm = v("codigo_ncm");
    m.ncm = v("ncm").toString();
    m.possuiComposicao = v("possui_composicao").toBool();
    m.descricaoExportacao = v("desc_exportacao").toString();
    m.descricaoFaturamento = v("descricao_faturamento").toString();
    // The IVA parameters count as a set: if one of the five is missing, or the company is in
    // another country, the member stays without a value.
    if (codigoPaisEmpresa() == PaisIva && !platform::isNull(v("iva_codigo_cfop")) && !v("iva_rubro").toString().isEmpty()
        && !v("iva_inciso").toString().isEmpty() && !v("iva_caixa").toString().isEmpty() && !platform::isNull(v("iva_aliquota")))
        m.iva = ParametrosIva{v("iva_codigo_cfop").toLongLong(), v("iva_rubro").toString(), v("iva_inciso").toString(),
                              v("iva_caixa").toString(), v("iva_aliquota").toDouble()};
    // The purchase unit's failure is no refusal: the item keeps its unit.
    try {
        F_UNIDADE_COMPRA->close();
        F_UNIDADE_COMPRA->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, valorNota("SEQUENCIAL_NOTA_ENTRADA").toLongLong())
            .bind(u"CODIGO_MATERIAL"_s, codigo.toLongLong())
            .open();
        m.unidadeCompra = F_UNIDADE_COMPRA->field(u"RESULT"_s).asString();
    } catch (const std::exception&) {
        // Cleared in case the failure came after a value was read; an empty unit means that the
        // item keeps its own.
        m.unidadeCompra = QString();
    }
    // A null stock room leaves the member without a value, so it is not confused with a room
    // numbered 0.
    if (!platform::isNull(v("codigo_almoxarifado"))) m.almoxarifadoMaterial = v("codigo_almoxarifado").toLongLong();
    m.almoxarifadoMaterialDaEmpresa = v("almoxarifado_da_empresa").toBool();
    if (!platform::isNull(v("menor_almoxarifado"))) m.menorAlmoxarifadoAtivo = v("menor_almoxarifado").toLongLong();
    m.possuiParametroDesconto = v("possui_parametro_desconto").toBool();
    m.substituicaoPisCofins = v("substituicao_pis_cofins").toDouble();
    m.descontoAutomaticoCusto = v("desconto_automatico_custo").toInt();
    m.percentualDescontoCusto = v("percentual_desconto_custo").toDouble();
    m.utilizaLoteValidade = v("utiliza_lote_validade").toString();
    m.tipoMaterial = v("tipo_material").toString();
    return m;
}

// Loads the material now in the row. LeMaterial reads, CarregaMaterial decides, and this method
// writes the values and shows the messages. False means the code was refused, and DBEdit1Exit then
// skips the rules that follow.
bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaCargaMaterial()
{
    const MaterialLido m = LeMaterial(valorItem("CODIGO_MATERIAL"));
    ContextoCarga c;
    c.possuiBoletim = detalhe_.PossuiBoletim();
    c.codigoPaisEmpresa = codigoPaisEmpresa();
    c.itemNovo = itemNovo();
    // The decision needs to know whether the row can be written, and whether the item already has
    // a unit or a direct application of its own.
    c.emEdicao = MainTable->state() != platform::DatasetState::Browse;
    c.transferencia = valorNota("TRANSFERENCIA").toInt();
    c.unidadeItemNula = platform::isNull(valorItem("CODIGO_UNIDADE_MEDIDA"));
    c.aplicacaoDiretaItem = valorItem("APLICACAO_DIRETA").toInt();
    const ResultadoCarga r = CarregaMaterial(m, c);
    const auto foca = [this] {
        if (Habilitavel(DBEdit1)) DBEdit1->setFocus(Qt::OtherFocusReason);
    };
    // The message of the refusal is present for an unknown material. Nothing has been written to
    // the row at this point.
    if (!m.existe) {
        platform::Messages::erro(*r.recusa);
        foca();
        return false;
    }
    // Only a notice: the load goes on unless the result also carries a refusal.
    if (r.bloqueado) platform::Messages::informacao(QString::fromUtf8(MsgMaterialBloqueado));
    // The result names the columns to write, so a new value of the load needs no line here. The
    // batch flag is the exception because its form differs.
    for (const auto& [coluna, valor] : r.valores) {
        // The item row carries the material's batch flag as a number (1 kept by batch).
        if (coluna == u"UTILIZA_LOTE_VALIDADE")
            colocaCampo("UTILIZA_LOTE_VALIDADE", valor.toString() == u"S" ? 1 : 0);
        else
            colocaCampo(coluna.toLatin1().constData(), valor);
    }
    if (platform::Field* f = MainTable->findField(u"QUANTIDADE_CAIXA"_s)) f->displayFormat = r.formatoCaixas;
    // With the IVA parameters taken from the material, the fields they fill and their lookups are
    // closed.
    if (r.ivaTravado)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit18, b_cfop, DBEditRubro, B_Rubro, DBEditInciso, DBEditCasilla, DBEditAliquotaIVA})
            w->setEnabled(false);
    // Shown without a return: the load continues after an IVA error, with the focus back on the
    // code.
    if (r.erroIva) {
        platform::Messages::erro(*r.erroIva);
        foca();
    }
    // The code is in the row by now, and the unit combo must list the units of the new material.
    if (r.reabreUnidades) {
        Q_Unidade->close();
        Q_Unidade->bind(u"material"_s, valorItem("CODIGO_MATERIAL").toLongLong()).open();
    }
    // This refusal comes after the values were written, unlike the one for an unknown material;
    // what is skipped are the steps below and, in the caller, the automatic rules.
    if (r.recusa) {
        platform::Messages::erro(*r.recusa);
        foca();
        return false;
    }
    // The stock room was set by code, which does not fire the edit's exit, so its handler is
    // called to do the rest.
    if (r.saidaAlmoxarifado) DBEdit11Exit();
    if (r.abaLote) MostraAba(PageControl1, TabLoteValidade, *r.abaLote);
    if (r.tipoAplicacaoHabilitado) cbTipoAplicacao->setEnabled(*r.tipoAplicacaoHabilitado);
    return true;
}

// Leaving the material code: load the material, apply the automatic rules, then settle the direct
// application, the height of the window and the rate difference. The lookup and the supplier's
// code end here too, so the three ways of giving a material behave alike.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit1Exit()
{
    if (!MainTable || !MainTable->active()) return;
    const platform::Field& codigo = MainTable->field(u"CODIGO_MATERIAL"_s);
    const bool emEdicao = MainTable->state() != platform::DatasetState::Browse;
    // An unchanged code of an existing item skips the load, not the rules.
    const bool alterado = itemNovo() || codigo.value() != codigo.oldValue();
    // An empty code loads nothing. A refused load ends the exit here, before the rules could be
    // applied to a material that was not accepted.
    if (!codigo.asString().trimmed().isEmpty() && alterado && !AplicaCargaMaterial()) return;
    // The rules write to the row, so they need it open and a code in the edit. False from them
    // also ends the exit.
    if (emEdicao && !DBEdit1->text().isEmpty() && !AplicaRegrasAutomaticas()) return;
    VerificaAplicacaoDireta();
    AjustaForm();
    // A new item goes on to its distribution. If this really changes the page, PageControl1Change
    // runs and saves the new item.
    if (itemNovo() && AbaVisivel(PageControl1, TabSheet2)) {
        PageControl1->setCurrentWidget(TabSheet2);
        Q_SeriePlaca->close();
    }
    // The cost after the load is the new starting point for later comparisons.
    estado_.valorUnitarioAntigo = valorItem("VALOR_UNITARIO").toDouble();
    AtualizaDiferencialAliquota();
}

// Opens the material search in one of two forms and treats the choice as a typed code. A cancelled
// search or a locked code changes nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_fornecedorClick()
{
    // Moving the focus first lets the field that was being edited finish its own exit before the
    // search opens.
    if (Habilitavel(DBEdit1)) DBEdit1->setFocus(Qt::OtherFocusReason);
    // The form with suppliers' codes needs both the setting and a supplier on the note; without a
    // supplier its condition would have nothing to compare.
    const bool fornecedores = frame::LeConfig(MainTable->database()->connection(), u"utiliza_material_fornecedor"_s).toInt() == 1
                              && !valorNota("CODIGO_FORNECEDOR").toString().trimmed().isEmpty();
    const int boletim = !Q_Categoria->isEmpty() && Q_Categoria->field(u"SOLICITAR_BOLETIM_OCORRENCIA"_s).asInteger() == 1 ? 1 : 0;
    platform::Params p{{u"boletim"_s, boletim}};
    // Bound only for the statement that has this parameter; the other one does not mention it.
    if (fornecedores) p.bind(u"fornecedor"_s, valorNota("CODIGO_FORNECEDOR"));
    frame::TF_PesquisaGlobal2 pesquisa(this);
    // The handler holds a reference to the local search window, so it is removed again right after
    // the search has ended.
    pesquisa.DBGrid1->setCellStyle([&pesquisa](const platform::GridRow& linha, const platform::GridColumn&, platform::CellStyle& estilo) {
        CorGridPesquisa(pesquisa, linha, estilo);
    });
    QVariant escolhido;
    // The number after the parameters is the position of the column returned in escolhido, counted
    // from 1. Here it is 2, the material's code in both statements; the lookups that list the code
    // first pass 1.
    pesquisa.Open(QString::fromUtf8(fornecedores ? kSqlPesquisaMaterialFornecedor : kSqlPesquisaMaterial), p, 2, escolhido,
                  frame::pgWordSearch, 1, 1);
    pesquisa.DBGrid1->setCellStyle({});
    platform::Field& codigo = MainTable->field(u"CODIGO_MATERIAL"_s);
    if (platform::isNull(escolhido) || codigo.readOnly) return;
    // An item that was only being viewed is opened for editing by the choice.
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    codigo.setValue(escolhido);
    // Setting the field by code does not fire the edit's exit, so it is called here.
    DBEdit1Exit();
}

// Colours one row of the search: white text on the current row while the grid has the focus, red
// for a blocked material. The text compared has to stay the same as the one both search statements
// produce in the column "Situação".
void TF_Nota_Entrada_Detalhe_Item_Novo::CorGridPesquisa(frame::TF_PesquisaGlobal2& pesquisa, const platform::GridRow& linha,
                                                         platform::CellStyle& estilo)
{
    if (linha.current() && pesquisa.DBGrid1->hasFocus())
        estilo.foreground = Qt::white;
    else if (linha.value(u"Situação"_s).toString() == u"Bloqueado")
        estilo.foreground = Qt::red;
}

// Translates the supplier's own code into a material. SaidaCodigoFornecedor decides from the text,
// the material found and the lock on the code; this method writes its values, shows its error or
// moves on to the quantity.
void TF_Nota_Entrada_Detalhe_Item_Novo::Edit1Exit()
{
    const QString digitado = Edit1->text();
    if (digitado.isEmpty() || !MainTable) return;
    platform::Connection& banco = MainTable->database()->connection();
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlMaterialFornecedor),
                                          {{u"fornecedor"_s, valorNota("CODIGO_FORNECEDOR")}, {u"codigo"_s, digitado}});
    // Stays without a value if the supplier has no such code, which the decision tells apart from
    // a material found.
    std::optional<MaterialFornecedorLido> lido;
    if (r.rowCount() > 0) lido = MaterialFornecedorLido{r.value(0, 0).toString(), r.value(0, 1).toString()};
    const platform::Field& codigo = MainTable->field(u"CODIGO_MATERIAL"_s);
    const ResultadoCodigoFornecedor s = SaidaCodigoFornecedor(digitado, lido, codigo.readOnly);
    if (MainTable->state() == platform::DatasetState::Browse) MainTable->edit();
    for (const auto& [coluna, valor] : s.valores) colocaCampo(coluna.toLatin1().constData(), valor);
    // On an error the focus returns to the material code; otherwise it goes to the box quantity if
    // that is shown, or else to the purchase quantity.
    if (s.erro) {
        platform::Messages::erro(*s.erro);
        if (Habilitavel(DBEdit1)) DBEdit1->setFocus(Qt::OtherFocusReason);
    } else {
        (DBEdit19->isVisible() ? static_cast<QWidget*>(DBEdit19) : static_cast<QWidget*>(DBEdit13))->setFocus(Qt::OtherFocusReason);
    }
    // A material from the supplier's code loads as one typed in the code, rules and all.
    if (s.carregaMaterial) DBEdit1Exit();
}

// Leaving the unit value. The amounts are recomputed first, then the released values are given
// back if the value changed, and the situation run comes last because it computes the taxes from
// both.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit3Exit()
{
    // A closed field may still lose the focus, and then it must not recompute anything.
    if (!DBEdit3->isEnabled() || DBEdit3->isReadOnly()) return;
    estado_.valorUnitario.novo = valorItem("VALOR_UNITARIO_ITEM").toDouble();
    // The order carries the figures along: the item's value from quantity and price, the total
    // from that value, the unit cost from the totals.
    Valor_Total_Item();
    Valor_Total();
    Valor_Unitario();
    // A changed unit value releases no box any longer: every one is given back, the exemption's too.
    if (estado_.valorUnitario.novo != estado_.valorUnitario.antigo) {
        // With 10 on entry and 12 on exit the boxes are given back and the taxes computed again.
        // With 10 on both they stay as the user released them. The exemption is not part of
        // kResetTotal and is reset by its own line.
        for (CaixaLiberada c : kResetTotal) ResetaLiberado(c);
        ResetaLiberado(CaixaLiberada::Desoneracao);
    }
    verifica_situacao(ChamadaSituacao::ValorMercadoria, estado_.valorUnitario.novo != estado_.valorUnitario.antigo);
}

namespace {

// The item's amounts the situation run reads and writes, one line a column.
const std::pair<const char*, platform::Currency ValoresItem::*> kColunasValores[] = {
    {"VALOR_MERCADORIA", &ValoresItem::valorMercadoria},
    {"VALOR_FRETE", &ValoresItem::valorFrete},
    {"VALOR_IPI", &ValoresItem::valorIpi},
    {"VALOR_TOTAL", &ValoresItem::valorTotal},
    {"DESPESAS_ACESSORIAS", &ValoresItem::despesas},
    {"DESCONTO_NOTA", &ValoresItem::desconto},
    {"ICMS", &ValoresItem::icms},
    {"REDUCAO_ICMS", &ValoresItem::reducaoIcms},
    {"BASE_CALCULO_ICMS", &ValoresItem::baseIcms},
    {"VALOR_ICMS_NFE", &ValoresItem::valorIcmsNfe},
    {"ICMS_DIFERIDO", &ValoresItem::icmsDiferido},
    {"VALOR_ICMS_DESTACADO_NFE", &ValoresItem::valorIcmsDestacado},
    {"ALIQUOTA_DESONERACAO", &ValoresItem::aliquotaDesoneracao},
    {"VALOR_DESONERACAO", &ValoresItem::valorDesoneracao},
    {"BASE_CALCULO_ICMS_ST", &ValoresItem::baseSt},
    {"ALIQUOTA_ICMS_ST", &ValoresItem::aliquotaSt},
    {"ALIQUOTA_REDUCAO_ICMS_ST", &ValoresItem::reducaoSt},
    {"VALOR_ICMS_ST", &ValoresItem::valorSt},
    {"BASE_CALCULO_ICMS_ST_RETIDO", &ValoresItem::baseStRetido},
    {"ALIQUOTA_ICMS_ST_RETIDO", &ValoresItem::aliquotaStRetido},
    {"ALIQUOTA_RED_ICMS_ST_RETIDO", &ValoresItem::reducaoStRetido},
    {"VALOR_ICMS_ST_RETIDO", &ValoresItem::valorStRetido},
    {"IPI", &ValoresItem::ipi},
    {"BASE_CALCULO_IPI", &ValoresItem::baseIpi},
    {"VALOR_IPI_NFE", &ValoresItem::valorIpiNfe},
    {"BASE_CALCULO_PIS", &ValoresItem::basePis},
    {"BASE_CALCULO_COFINS", &ValoresItem::baseCofins},
    {"ALIQUOTA_PERCENTUAL_PIS", &ValoresItem::aliquotaPis},
    {"ALIQUOTA_PERCENTUAL_COFINS", &ValoresItem::aliquotaCofins},
    {"VALOR_PIS_NFE", &ValoresItem::valorPis},
    {"VALOR_COFINS_NFE", &ValoresItem::valorCofins},
    {"BASE_CALCULO_ISS", &ValoresItem::baseIss},
    {"ALIQUOTA_ISS", &ValoresItem::aliquotaIss},
    {"VALOR_ISS", &ValoresItem::valorIss},
};

// Null gives false, so this one test covers a missing table and a row that is not open.
bool EmEdicao(const platform::Query* q)
{
    return q && q->editing();
}

} // namespace

// Takes the amounts of the row into one structure for the situation run. The table above pairs
// each column with its member, so a new amount needs one line there to be read, written back and
// passed to the unit cost.
ValoresItem TF_Nota_Entrada_Detalhe_Item_Novo::LeValoresItem() const
{
    ValoresItem v;
    for (const auto& [coluna, membro] : kColunasValores) v.*membro = platform::Currency::fromVariant(valorItem(coluna));
    v.situacaoIcms = valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString();
    v.destacaIpiBaseIcms = valorItem("DESTACA_IPI_BASE_CALCULO_ICMS").toInt() == 1;
    v.tipoTributacao = valorItem("CODIGO_TIPO_TRIBUTACAO").toInt();
    v.formatoStRetido = valorItem("FORMATO_ICMS_ST_RETIDO");
    return v;
}

// Writes back the amounts that differ. An equal value is not touched, so the row is not marked as
// changed for nothing and the handler on VALOR_ICMS_NFE is not started. The ICMS situation and the
// IPI flag are inputs of the run and are not written.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaValoresItem(const ValoresItem& antes, const ValoresItem& depois)
{
    for (const auto& [coluna, membro] : kColunasValores)
        if (antes.*membro != depois.*membro) colocaCampo(coluna, QVariant::fromValue(depois.*membro));
    if (antes.tipoTributacao != depois.tipoTributacao) colocaCampo("CODIGO_TIPO_TRIBUTACAO", depois.tipoTributacao);
    if (antes.formatoStRetido != depois.formatoStRetido) colocaCampo("FORMATO_ICMS_ST_RETIDO", depois.formatoStRetido);
}

// Puts the result of a situation run on the controls. Optional members without a value leave their
// control as it is; the plain ones are applied in any case. It runs with custoPelaSituacao_ set,
// so the credit boxes at the end do not each compute the unit cost.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaControlesSituacao(const ControlesSituacao& k)
{
    // The reduction, deferral, origin and internal rates, rate difference and ST edits; the
    // differential's base and its box by the CFOP's type, the base in its box's look.
    if (k.reducaoIcms) frame::HabilitaCampo(DBEdit16, *k.reducaoIcms);
    if (k.diferencialAliquota) Liga(DBEdit45, *k.diferencialAliquota);
    if (k.aliquotaEstadoOrigem) Liga(Edt_AliquotaEstadoOrigem, *k.aliquotaEstadoOrigem);
    if (k.aliquotaInterna) Liga(DBEdit37, *k.aliquotaInterna);
    DBEditBASEDIFERENCIAL->setEnabled(k.baseDiferencial);
    CKLIBERABASEDIF->setEnabled(k.baseDiferencial);
    PintaBaseDiferencial();
    Liga(edtIcmsDiferido, k.diferido);
    // The ST with its credit used: its group, base and value, and its rates unless the automatic
    // taxes hold them; the retained ST: its group, format and value, and its base and rates by format.
    GBAproveitamentoCreditoICMSST->setEnabled(k.aproveitamentoSt);
    Liga(DbEdtBaseCalculoAproveitamentoICMSST, k.aproveitamentoSt);
    Liga(DbEdtValorAproveitamentoICMSST, k.aproveitamentoSt);
    if (k.aliquotasAproveitamentoSt) {
        Liga(DbEdtAliquotaAproveitamentoICMSST, *k.aliquotasAproveitamentoSt);
        Liga(DbEdtAliquotaRedAproveitamentoICMSST, *k.aliquotasAproveitamentoSt);
    }
    GBSemAproveitamentoCreditoICMSST->setEnabled(k.semAproveitamentoSt);
    Liga(DBLCBFormatoICMSST, k.semAproveitamentoSt);
    // The base, rates and value of the retained ST need both conditions: the group is in use and
    // the chosen format asks for them. The format itself depends on the group alone.
    for (platform::DBEdit* e : {DbEdtBaseCalculoSAproveitamentoICMSST, DbEdtAliquotaSAproveitamentoICMSST,
                                DbEdtAliquotaRedSAproveitamentoICMSST, DbEdtValorSAproveitamentoICMSST})
        Liga(e, k.semAproveitamentoSt && k.retidoSt);
    // MarcaCreditosSituacao: ICMS, ICMS ST, IPI, then PIS and COFINS.
    if (k.creditaIcms) MarcaCaixaCredito(cbIcms, *k.creditaIcms);
    if (k.creditaIcmsSt) MarcaCaixaCredito(CBICMSST, *k.creditaIcmsSt);
    if (k.creditaIpi) MarcaCaixaCredito(cbIpi, *k.creditaIpi);
    if (k.creditaPis) MarcaCaixaCredito(cbPis, *k.creditaPis);
    if (k.creditaCofins) MarcaCaixaCredito(cbCofins, *k.creditaCofins);
}

// The short form for callers that keep the item's situations: it reads the three codes from the
// row and turns the kind of call and the released boxes into the list of values to update.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(ChamadaSituacao chamada, bool mudou)
{
    verifica_situacao(valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString(), valorItem("SITUACAO_TRIBUTARIA_IPI").toString(),
                      valorItem("SITUACAO_TRIBUTARIA_PIS").toString(), false, AtualizacoesDe(chamada, CaixasDoItem(), mudou));
}

// False for an import, for a complement note and when the category is not known; the run then does
// not work out the ICMS base by itself.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS() const
{
    if (!Q_Categoria->active() || Q_Categoria->isEmpty()) return false;
    return Q_Categoria->field(u"IMPORTACAO"_s).asInteger() != 1 && Q_Categoria->field(u"NOTA_COMPLEMENTO"_s).asInteger() != 1;
}

// The guarded entrance to a situation run. It does nothing while the snapshot is missing, on a
// note with situation F or without a table. It also counts the runs in progress, so that a change
// of the ICMS value made by a run is followed once, after the run is complete.
void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                          const QString& situacao_pis_cofins, bool /*pergunta*/,
                                                          const AtualizacoesSituacao& atualizacoes)
{
    if (!estado_.executaVerificaSituacao || valorNota("SITUACAO").toString() == u"F" || !MainTable) return;
    // A change of the ICMS value the run writes is followed once the whole run is written.
    ++situacaoEmCurso_;
    try {
        ExecutaSituacao(situacao_icms, situacao_ipi, situacao_pis_cofins, atualizacoes);
    } catch (...) {
        // A failed run must not leave the counter raised, or later changes of the ICMS value would
        // wait for ever. The pending follow-up is dropped when no outer run is left.
        if (--situacaoEmCurso_ == 0) destacadoPendente_ = false;
        throw;
    }
    // Runs can nest. An inner run takes the counter from 2 to 1 and leaves the follow-up to the
    // outer one; the outer run brings it to 0 and goes on if a change is pending.
    if (--situacaoEmCurso_ > 0 || !destacadoPendente_) return;
    // Cleared before the call, because AtualizaIcmsDestacado starts a run of its own that would
    // otherwise find the old mark.
    destacadoPendente_ = false;
    AtualizaIcmsDestacado();
}

// One situation run in three phases: gather the context and read the database, compute with
// CalculaSituacao, then write the amounts, the controls and the unit cost. The phases must not be
// mixed, since an exception while reading has to leave the row as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo::ExecutaSituacao(const QString& situacao_icms, const QString& situacao_ipi,
                                                        const QString& situacao_pis_cofins, const AtualizacoesSituacao& atualizacoes)
{
    const auto dinheiro = [this](const char* c) { return platform::Currency::fromVariant(valorNota(c)); };
    const auto categoria = [this](const char* c) {
        return Q_Categoria->active() && !Q_Categoria->isEmpty() && Q_Categoria->field(QString::fromLatin1(c)).asInteger() == 1;
    };
    ContextoSituacao c;
    c.situacaoNota = valorNota("SITUACAO").toString();
    c.impostoAutomatico = estado_.impostoEntradaAutomatico;
    // The rate on the item as the field rules last left it, passed as money like the other
    // amounts.
    c.aliqNew = platform::Currency::fromDouble(estado_.aliq.novo);
    c.transferenciaIcms = categoria("NOTA_TRANSFERENCIA_ICMS");
    c.regimeEspecial = categoria("POSSUI_REGIME_ESPECIAL");
    c.creditoCiap = valorNota("CREDITO_CIAP").toInt() != 0;
    // The note's discount shares out only while the note-discount edit takes it.
    const QWidget* campoDesconto = detalhe_.CampoDescontoNota();
    if (campoDesconto && campoDesconto->isEnabled()) c.descontoNota = dinheiro("DESCONTOS");
    // The base for sharing out the note's discount and expenses is products and services together.
    c.totalNota = dinheiro("TOTAL_PRODUTOS") + dinheiro("VALOR_SERVICO");
    c.despesasNota = dinheiro("DESPESAS_ACESSORIAS");
    c.notaComplemento = valorNota("CATEGORIA_NOTA_COMPLEMENTO").toInt() != 0;
    c.buscaBaseIcms = BuscaBaseICMS();
    c.naoConsideraDesconto = cbNaoConsideraDesconto->isChecked();
    c.emEdicao = EmEdicao(MainTable);
    c.pais5860 = codigoPaisEmpresa() == 5860;
    // The note's currency matters for this country alone. Without a configured national currency
    // the member keeps its initial value, or becomes false if the setting is null.
    if (c.pais5860) {
        const platform::Field* moeda = detalhe_.listaNotas().Q_ConfigTulva().findField(u"MOEDA_NACIONAL"_s);
        c.moedaNacional = moeda && !moeda->isNull() && valorNota("CODIGO_INDICE").toLongLong() == moeda->asLargeInt();
    }
    // The situations the run is given are the ones now on the item.
    estado_.sitTrib.novo = situacao_icms;
    estado_.sitTribIpi.novo = situacao_ipi;
    estado_.sitTribPisCofins.novo = situacao_pis_cofins;
    // Compared before the old values are overtaken at the end of the run; the calculation uses it
    // to tell a new situation from a repeated run.
    c.situacaoMudou = estado_.sitTrib.antigo != estado_.sitTrib.novo || estado_.sitTribIpi.antigo != estado_.sitTribIpi.novo
                      || estado_.sitTribPisCofins.antigo != estado_.sitTribPisCofins.novo;

    // Everything read before anything is written: a failing read leaves the row as it was.
    platform::Connection& banco = MainTable->database()->connection();
    const LinhasSituacao linhas =
        LeLinhasSituacao(banco, situacao_icms, situacao_ipi, situacao_pis_cofins, valorItem("CODIGO_NATUREZA_OPERACAO"));
    OutrosItensNota outros;
    // The other items are needed just for sharing out a discount or expenses. Without either
    // amount, or with a CIAP credit, the read is saved.
    if (!c.creditoCiap && (c.descontoNota > platform::Currency() || c.despesasNota > platform::Currency()))
        outros = LeOutrosItensNota(banco, valorNota("SEQUENCIAL_NOTA_ENTRADA"), valorItem("SEQUENCIAL_ITEM_ENTRADA"));
    const ValoresItem antes = LeValoresItem();
    PassosSituacao passos;
    // The two steps depend on this window's methods, so the calculation receives them as functions
    // and calls them at the right point on its own copy of the amounts.
    passos.recalculaDifalItem = [this](ValoresItem& v) { recalculaDifalItem(v); };
    passos.deduzBasePisCofinsLiminar = [this](ValoresItem& v, platform::Currency m, platform::Currency e,
                                              platform::Currency d, platform::Currency f) { deduzBasePisCofinsLiminar(v, m, e, d, f); };
    const ResultadoSituacao r = CalculaSituacao(c, linhas, antes, atualizacoes, outros, passos);
    // Nothing has been written to the row or the controls yet.
    if (!r.executou) return;
    // A box the run changes recomputes the unit cost: it is read now, over the values and flags
    // about to be written, so that a failing read of the complement chain writes nothing either.
    std::map<QString, QVariant> sobre;
    // Collects the credit flags that the run is about to change. A box now checked that the run
    // wants off puts 0 under its column; a box already right is not entered, and with none entered
    // the cost need not be computed here.
    const std::tuple<const std::optional<bool>&, platform::DBCheckBox*, const char*> caixas[] = {
        {r.controles.creditaIcms, cbIcms, "CREDITA_ICMS"}, {r.controles.creditaIcmsSt, CBICMSST, "CREDITA_ICMS_ST"},
        {r.controles.creditaIpi, cbIpi, "CREDITA_IPI"}, {r.controles.creditaPis, cbPis, "CREDITA_PIS"},
        {r.controles.creditaCofins, cbCofins, "CREDITA_COFINS"}};
    for (const auto& [marca, caixa, coluna] : caixas)
        if (marca && caixa->isChecked() != *marca) sobre[QString::fromLatin1(coluna)] = *marca ? 1 : 0;
    std::optional<double> custo;
    if (!sobre.empty() && c.emEdicao) {
        // The cost has to be taken over the new amounts as well, which are not in the row yet, so
        // they go in beside the flags.
        for (const auto& [coluna, membro] : kColunasValores) sobre[QString::fromLatin1(coluna)] = QVariant::fromValue(r.valores.*membro);
        custo = CalculaValorUnitario(sobre);
    }

    // The first write of the run. All reads are behind it.
    GravaValoresItem(antes, r.valores);
    estado_.diferimento = r.diferimento;
    estado_.codigoTipoReducao = r.tipoReducao;
    estado_.codigoSituacaoTributaria = r.codigoSituacaoTributaria;
    // Tells ClicaCaixaCredito to write its flag without computing the cost; otherwise each changed
    // box would compute it again over a row that is only partly updated. The guard takes the mark
    // back on an exception too.
    custoPelaSituacao_ = true;
    const auto fim = qScopeGuard([this] { custoPelaSituacao_ = false; });
    AplicaControlesSituacao(r.controles);
    if (custo) GravaValorUnitario(*custo);
    // The new situations become the old ones, so a run that follows sees a change only if there is
    // another one.
    estado_.sitTrib.antigo = estado_.sitTrib.novo;
    estado_.sitTribIpi.antigo = estado_.sitTribIpi.novo;
    estado_.sitTribPisCofins.antigo = estado_.sitTribPisCofins.novo;
}

// Changes a credit box by code and then runs the handler a click would have run, as setChecked
// does not emit clicked. A box already in the wanted state is left alone, so its flag is not
// written again.
void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCaixaCredito(platform::DBCheckBox* caixa, bool marcada)
{
    if (caixa->isChecked() == marcada) return;
    caixa->setChecked(marcada);
    if (caixa == cbIcms) cbIcmsClick();
    else if (caixa == cbIpi) cbIpiClick();
    else if (caixa == cbPis) cbPisClick();
    else if (caixa == cbCofins) cbCofinsClick();
    else if (caixa == CBICMSST) CBICMSSTClick();
}

// Common work of the five credit boxes: store the flag and bring the unit cost up to date. A row
// that is not being edited is not touched.
void TF_Nota_Entrada_Detalhe_Item_Novo::ClicaCaixaCredito(platform::DBCheckBox* caixa, const char* coluna)
{
    if (!EmEdicao(MainTable)) return;
    const int marcada = caixa->isChecked() ? 1 : 0;
    // The unit cost is read with the new flag before either is written.
    const std::optional<double> custo =
        custoPelaSituacao_ ? std::nullopt : std::optional<double>(CalculaValorUnitario({{QString::fromLatin1(coluna), marcada}}));
    // Written after the cost was computed, so a failing read changes neither the flag nor the
    // cost.
    colocaCampo(coluna, marcada);
    if (custo) GravaValorUnitario(*custo);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbIcmsClick() { ClicaCaixaCredito(cbIcms, "CREDITA_ICMS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbIpiClick() { ClicaCaixaCredito(cbIpi, "CREDITA_IPI"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbPisClick() { ClicaCaixaCredito(cbPis, "CREDITA_PIS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::cbCofinsClick() { ClicaCaixaCredito(cbCofins, "CREDITA_COFINS"); }
void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick() { ClicaCaixaCredito(CBICMSST, "CREDITA_ICMS_ST"); }

void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick()
{
    // A window that is not on screen is being prepared by code, and that is not the user's
    // decision.
    if (!isVisible()) return;
    // The flag is in the row before the boxes are given back, because their handlers may recompute
    // the taxes and the discount's treatment is part of that.
    if (EmEdicao(MainTable)) {
        colocaCampo("NAO_CONSIDERA_DESCONTO", cbNaoConsideraDesconto->isChecked() ? 1 : 0);
        // Every released value but the exempted ICMS's given up, the ICMS base's first.
        for (CaixaLiberada c : kResetTotal) ResetaLiberado(c);
    }
    if (EmEdicao(MainTable)) verifica_situacao(ChamadaSituacao::NaoConsideraDesconto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnVisualizaRegrasImpostosClick()
{
    const SubJanelasItem& s = SubJanelasItemEntrada();
    // An empty slot also has its button switched off; the test covers a call that does not come
    // from the button.
    if (!s.regrasImposto) return;
    if (QDialog* tela = s.regrasImposto(*this)) {
        platform::Dialogs::exec(*tela);
        tela->close();
    }
}

namespace {
// A column of the dataset's current row, Null when it has no such column.
QVariant ValorDe(const platform::Query& q, const QString& campo)
{
    const platform::Field* f = q.findField(campo);
    return f ? f->value() : QVariant();
}
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit()
{
    // The unit cost first, with the rate just typed; the field's rule then runs the taxes.
    Valor_Unitario();
    // A changed rate no longer matches a typed ICMS value: its release is given back (the field's row).
    SaiCampoItem(CampoItem::AliquotaIcms);
    if (Q_Categoria->active()
        && (ValorDe(*Q_Categoria, u"nota_transferencia_icms"_s).toInt() == 1 || ValorDe(*Q_Categoria, u"possui_regime_especial"_s).toInt() == 1)
        && valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString() == u"090" && !estado_.impostoEntradaAutomatico)
        Liga(DBEdit4, true); // "090" of a transfer or special regime keeps a typed rate, unless the rules set it
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit()
{
    // A changed rate gives the typed IPI value back (the field's row); then the unit cost.
    SaiCampoItem(CampoItem::AliquotaIpi);
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit12Exit()
{
    if (!DBEdit12->isEnabled() || DBEdit12->isReadOnly()) return;
    // As for the unit value: item value, total, unit cost, and then the new percentage is compared
    // with the one kept on entry.
    Valor_Total_Item();
    Valor_Total();
    Valor_Unitario();
    estado_.desconto.novo = valorItem("PERCENTUAL_DESCONTO_ITEM").toDouble();
    // Another discount changes every base: the released values (all but the exemption) are given back.
    if (estado_.desconto.novo != estado_.desconto.antigo)
        for (CaixaLiberada c : kResetTotal) ResetaLiberado(c);
    verifica_situacao(ChamadaSituacao::ValorMercadoria, estado_.desconto.novo != estado_.desconto.antigo);
}

// Recomputes the item's value from quantity, unit value and the two forms of discount. A discount
// larger than the value is refused: the user is told, the discount at fault is set to 0 and gets
// the focus.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item()
{
    if (!EmEdicao(MainTable)) return;
    const auto v = [this](const char* c) { return platform::Currency::fromVariant(valorItem(c)); };
    // The qualifier is needed: without it the name would mean this method and not the calculation.
    const TotalItem t = items::Valor_Total_Item(v("QUANTIDADE_CONVERSAO"), v("VALOR_UNITARIO_ITEM"), v("PERCENTUAL_DESCONTO_ITEM"),
                                         v("VALOR_DESCONTO_ITEM"));
    if (t.descontoRecusado || t.percentualRecusado) {
        platform::Messages::padrao(QString::fromUtf8(kMsgDescontoMaiorTotal), QMessageBox::Warning);
        // The two forms are handled separately, so a refusal of one does not empty the other
        // unless both are refused.
        if (t.descontoRecusado) {
            colocaCampo("VALOR_DESCONTO_ITEM", 0);
            if (DBEdit17->isEnabled()) DBEdit17->setFocus();
        }
        if (t.percentualRecusado) {
            colocaCampo("PERCENTUAL_DESCONTO_ITEM", 0);
            if (DBEdit12->isEnabled()) DBEdit12->setFocus();
        }
    }
    // Left without a value when the calculation has nothing to store; the row then keeps the value
    // it has.
    if (t.valorMercadoria) colocaCampo("VALOR_MERCADORIA", *t.valorMercadoria);
}

// Computes the item's total from merchandise, IPI and ICMS ST, and keeps the total before it. The
// pair is a moving one: a total of 100 that becomes 120 leaves 100 as the old and 120 as the new
// value, and a second call without a change makes both 120.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total()
{
    if (!EmEdicao(MainTable)) return;
    const auto v = [this](const char* c) { return platform::Currency::fromVariant(valorItem(c)); };
    const platform::Currency total = items::Valor_Total(v("VALOR_MERCADORIA"), v("VALOR_IPI"), v("VALOR_ICMS_ST"));
    colocaCampo("VALOR_TOTAL", QVariant::fromValue(total));
    estado_.totalItem.antigo = estado_.totalItem.novo;
    estado_.totalItem.novo = total.toDouble();
}

// The reverse of Valor_Total_Item: the unit value from a typed item value. DBEdit14Exit uses it
// when the value was entered directly. Without a result the unit value stays.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item()
{
    if (!EmEdicao(MainTable)) return;
    const auto v = [this](const char* c) { return platform::Currency::fromVariant(valorItem(c)); };
    if (const auto u = items::Valor_Unitario_Item(v("VALOR_MERCADORIA"), v("VALOR_UNITARIO_ITEM"), v("QUANTIDADE_CONVERSAO"),
                                                  v("PERCENTUAL_DESCONTO_ITEM"), v("VALOR_DESCONTO_ITEM")))
        colocaCampo("VALOR_UNITARIO_ITEM", *u);
}

namespace {
// The row is costed with its note's own totals: the item's columns and the note's they copy.
const std::pair<const char*, const char*> kTotaisNota[] = {{"CODIGO_EMPRESA", "CODIGO_EMPRESA"},
                                                       {"TOTAL_PRODUTOS_NOTA", "TOTAL_PRODUTOS"},
                                                       {"DESCONTOS_NOTA", "DESCONTOS"},
                                                       {"DESPESAS_ACESSORIAS_NOTA", "DESPESAS_ACESSORIAS"},
                                                       {"FRETE_NOTA", "FRETE"}};
} // namespace

// Computes the average unit cost, stores it and then refreshes the asset's depreciation base,
// which depends on it. Does nothing on a row that is not being edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario()
{
    if (!EmEdicao(MainTable)) return;
    GravaValorUnitario(CalculaValorUnitario({}));
    Base_Depreciacao_Bem(); // PatrimonioJanelaItem.cpp
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_UnitarioImportacao()
{
    if (!EmEdicao(MainTable)) return;
    // The same path as Valor_Unitario; the second argument selects the import calculation.
    GravaValorUnitario(CalculaValorUnitario({}, true));
    Base_Depreciacao_Bem();
}

// Computes the unit cost over the chain of notes that complement one another, and writes nothing.
// The argument holds values that are not in the row yet, so a caller can ask for the cost of a
// change before making it; GravaValorUnitario stores the result.
double TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorUnitario(const std::map<QString, QVariant>& sobre, bool custoImportacao)
{
    platform::Connection& banco = MainTable->database()->connection();
    NotaCadeia inicio;
    inicio.sequencial = valorNota("SEQUENCIAL_NOTA_ENTRADA");
    inicio.empresa = valorNota("CODIGO_EMPRESA");
    // A note without a number has no chain, so its category is not asked for and the return flag
    // keeps its initial value.
    if (inicio.sequencial.toLongLong() != 0)
        inicio.devolucao = banco.scalar(uR"(SELECT /*PRG #1758*/ COALESCE(c.devolucao, 0) FROM tulva_mat.categoria_nota_entrada c
                                              WHERE c.numero = CAST(:c AS numeric))"_s,
                                        {{u"c"_s, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA")}}).toInt();
    // On a return the participant is the client, otherwise the supplier. The queries of the chain
    // compare this code, so the flag has to be known first.
    inicio.cliFor = valorNota(inicio.devolucao != 0 ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR");

    // The row is costed with its note's own totals; they are written with the unit cost once the
    // walk has read everything, so that a failing read leaves the row as it was.
    const LinhaCustoItem editado = LinhaCustoItem::de([&](const QString& c) {
        // Three sources in a fixed order: the note's totals, then the values passed in, then the
        // row. With CREDITA_IPI = 0 passed in, a 1 in the row is not seen; FRETE_NOTA comes from
        // the note's FRETE in any case.
        for (const auto& [campoItem, campoNota] : kTotaisNota)
            if (c == QLatin1String(campoItem)) return valorNota(campoNota);
        if (const auto s = sobre.find(c); s != sobre.end()) return s->second;
        return valorItem(c.toLatin1().constData());
    });

    // Reads one neighbour of a note in the chain, with the same four parameters for either
    // direction. The return flag of the note found goes along, as it decides which participant the
    // next step compares.
    const auto leNota = [](platform::Query* q, const NotaCadeia& n) -> std::optional<NotaCadeia> {
        q->close();
        q->bind(u"empresa"_s, n.empresa).bind(u"sequencial_nota_entrada"_s, n.sequencial)
            .bind(u"devolucao"_s, n.devolucao).bind(u"cli_for"_s, n.cliFor).open();
        // No neighbour ends the chain in this direction.
        if (q->isEmpty()) return std::nullopt;
        return NotaCadeia{ValorDe(*q, u"sequencial_nota_entrada"_s), ValorDe(*q, u"codigo_empresa"_s), ValorDe(*q, u"cod_cli_for"_s),
                          ValorDe(*q, u"devolucao"_s).toInt()};
    };
    LeituraCadeia leitura;
    leitura.complementar = [&](const NotaCadeia& n) { return leNota(Q_NF_Complementar, n); };
    leitura.origem = [&](const NotaCadeia& n) { return leNota(Q_NF_Origem, n); };
    leitura.itemDaNota = [&](const QVariant& sequencial) -> std::optional<LinhaCustoItem> {
        // The row of the same material on another note of the chain; if there are several, the
        // first one by its key is taken.
        Q_NF_Item->close();
        Q_NF_Item->bind(u"sequencial_nota_entrada"_s, sequencial).bind(u"codigo_material"_s, valorItem("CODIGO_MATERIAL")).open();
        std::optional<LinhaCustoItem> linha;
        if (!Q_NF_Item->isEmpty())
            linha = LinhaCustoItem::de([this](const QString& c) { return ValorDe(*Q_NF_Item, c); });
        // The line was taken from the row already; the query is reused for the next note.
        Q_NF_Item->close();
        return linha;
    };
    // Both calculations get the same start, the same edited row and the same reader, so they
    // differ in the costing alone.
    const ValorUnitarioCadeia r = custoImportacao ? items::Valor_UnitarioImportacao(inicio, editado, leitura)
                                                       : items::Valor_Unitario(inicio, editado, leitura);
    Q_NF_Complementar->close();
    Q_NF_Origem->close();
    return r.valorUnitario;
}

// Stores a cost computed before. The note's totals it was computed with go into the item's columns
// together with it, so the row shows the figures its cost is based on.
void TF_Nota_Entrada_Detalhe_Item_Novo::GravaValorUnitario(double valorUnitario)
{
    for (const auto& [campoItem, campoNota] : kTotaisNota) colocaCampo(campoItem, valorNota(campoNota));
    estado_.custoMedioUnit.antigo = valorItem("VALOR_UNITARIO").toDouble();
    colocaCampo("VALOR_UNITARIO", valorUnitario);
    estado_.custoMedioUnit.novo = valorUnitario;
}

// Recomputes the rate difference from the internal rate and the origin state's. Notes whose
// situation starts with C, F, O or R are left alone, as are rows not being edited.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota()
{
    const QString situacao = valorNota("SITUACAO").toString();
    if (situacao.startsWith(u'C') || situacao.startsWith(u'F') || situacao.startsWith(u'O') || situacao.startsWith(u'R')) return;
    if (!EmEdicao(MainTable)) return;
    colocaCampo("DIFERENCIAL_ALIQUOTA", DiferencialAliquota(MainTable->database()->connection(), valorItem("ALIQUOTA_ICMS_INTERNO"),
                                                            valorItem("ALIQUOTA_ESTADO_ORIGEM")));
    // After the value is in the row, because the box is decided from it.
    MarcaDiferencialAliquota();
}

// The adjustment code of purpose ID for a state and a note category. Several rows give the one
// with the smallest id, and none gives an empty text.
QString TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAjusteIcmsDesonerado(const QVariant& uf, const QVariant& categoria)
{
    return MainTable->database()->connection()
        .scalar(uR"(SELECT /*PRG #1758*/ a.codigo_ajuste FROM tulva_mat.categoria_ajustes_efd a
                     WHERE a.uf = :uf AND a.finalidade = 'ID' AND a.sequencial_categoria_entrada = CAST(:categoria AS numeric)
                     ORDER BY a.id_categoria_ajustes_efd LIMIT 1)"_s,
                {{u"uf"_s, uf}, {u"categoria"_s, categoria}})
        .toString();
}

// Computes the exempted ICMS with its reason and adjustment code. The inputs come from the note,
// the item and the results of the last situation run in estado_, so that run has to come first, as
// in DBEdit20Exit.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracaoIcms()
{
    if (!EmEdicao(MainTable)) return;
    platform::Connection& banco = MainTable->database()->connection();
    const auto numero = [this](const char* c) { return valorItem(c).toDouble(); };
    EntradaDesoneracao e;
    e.metodo = frame::LeConfig(banco, u"calculo_faturamento"_s).toString().trimmed();
    e.suframa = valorNota("SUFRAMA").toString().trimmed();
    e.dataValidadeSuframa = valorNota("DATA_VALIDADE_SUFRAMA").toDate();
    e.dataEntrada = valorNota("DATA_ENTRADA").toDate();
    e.orgaoPublico = valorNota("ORGAO_PUBLICO").toInt() == 1;
    const double empresa = valorNota("CODIGO_EMPRESA").toDouble();
    e.exigeBeneficio = frame::ExigeBeneficioFiscalIcms(banco, empresa) == 1;
    // The second question is asked of the database only when the company has to show a benefit at
    // all.
    e.possuiBeneficio = e.exigeBeneficio && frame::EmpresaPossuiBeneficioIcms(banco, estado_.codigoSituacaoTributaria, empresa);
    e.tipoTributacao = estado_.codigoTipoTributacao;
    e.diferimento = estado_.diferimento;
    e.tipoReducao = estado_.codigoTipoReducao;
    e.aliquota = numero("ALIQUOTA_DESONERACAO");
    e.reducao = numero("REDUCAO_ICMS");
    e.valorMercadoria = numero("VALOR_MERCADORIA");
    e.base = numero("BASE_CALCULO_ICMS");
    e.possuiResolucao = valorItem("POSSUI_RESOLUCAO_ICMS_SEFAZ").toInt();
    e.codigoAjuste = valorItem("COD_AJUSTE_ICMS_DESONERADO").toString().trimmed();
    // The item's own adjustment code comes first; the category's is looked up when the item has
    // none.
    if (e.codigoAjuste.isEmpty())
        e.codigoAjuste = BuscaAjusteIcmsDesonerado(valorNota("UF_EMPRESA"), valorNota("SEQUENCIAL_CATEGORIA_ENTRADA"));
    const Desoneracao atual{numero("VALOR_DESONERACAO"), valorItem("MOTIVO_DESONERACAO_ICMS"), valorItem("COD_AJUSTE_ICMS_DESONERADO")};
    const Desoneracao d = items::CalculaDesoneracaoIcms(e, atual);
    // Every read is done: the three columns are written together.
    if (d.valor != atual.valor) colocaCampo("VALOR_DESONERACAO", d.valor);
    // Each column is written only if it differs, so leaving the field unchanged does not mark the
    // row.
    if (d.motivo != atual.motivo) colocaCampo("MOTIVO_DESONERACAO_ICMS", d.motivo);
    if (d.codigoAjuste != atual.codigoAjuste) colocaCampo("COD_AJUSTE_ICMS_DESONERADO", d.codigoAjuste);
}

// Counts the material's products, provided that one of them is sold one by box in the material's
// own unit. The join multiplies: three products and one such unit product give 3, and without a
// unit product the result is 0.
int TF_Nota_Entrada_Detalhe_Item_Novo::ContaProdutosUnidade()
{
    return detalhe_.ItemEntrada().database()->connection()
        .scalar(uR"(SELECT /*PRG #1758*/ count(*)
                      FROM tulva_mat.material m
                      JOIN tulva_ven.produto p ON p.codigo_material = m.codigo_material
                      JOIN tulva_ven.produto u ON u.codigo_material = m.codigo_material AND u.quantidade_caixa = 1
                                              AND u.codigo_unidade_medida = m.codigo_unidade_medida
                     WHERE m.codigo_material = CAST(:material AS numeric))"_s,
                {{u"material"_s, detalhe_.ItemEntrada().findField(u"CODIGO_MATERIAL"_s)
                                     ? detalhe_.ItemEntrada().field(u"CODIGO_MATERIAL"_s).value() : QVariant()}})
        .toInt();
}

// ---- the tax and value fields

platform::DBCheckBox* TF_Nota_Entrada_Detalhe_Item_Novo::CaixaDe(CaixaLiberada caixa) const
{
    // The three mappings of a released value, its box, its edit and its column, have to agree.
    // There is no default branch, so a compiler can warn when a new kind is not handled here.
    switch (caixa) {
    case CaixaLiberada::BaseIcms: return chkLiberadaBaseICMS;
    case CaixaLiberada::Icms: return chkLiberadoICMS;
    case CaixaLiberada::Ipi: return chkLiberadoIPI;
    case CaixaLiberada::Cofins: return chkLiberadoCOFINS;
    case CaixaLiberada::Pis: return chkLiberadoPIS;
    case CaixaLiberada::Iss: return chkLiberadoISS;
    case CaixaLiberada::Desoneracao: return chkLiberadaValorDesoneracao;
    }
    return nullptr;
}

// The edit that the box of the same kind frees. AplicaChecagemLiberado and chkLiberadoICMSClick
// use it together with CaixaDe.
platform::DBEdit* TF_Nota_Entrada_Detalhe_Item_Novo::CampoLiberadoDe(CaixaLiberada caixa) const
{
    switch (caixa) {
    case CaixaLiberada::BaseIcms: return DBEdit43;
    case CaixaLiberada::Icms: return DBEdit44;
    case CaixaLiberada::Ipi: return DBEdit48;
    case CaixaLiberada::Cofins: return DBEdit57;
    case CaixaLiberada::Pis: return DBEdit56;
    case CaixaLiberada::Iss: return DBEdit60;
    case CaixaLiberada::Desoneracao: return Edt_ValorDesoneracao;
    }
    return nullptr;
}

// The boxes as stored in the row, not as drawn. During a click or a reset the row is the state the
// rules go by; null counts as not released.
CaixasLiberadas TF_Nota_Entrada_Detalhe_Item_Novo::CaixasDoItem() const
{
    CaixasLiberadas l;
    for (CaixaLiberada c : {CaixaLiberada::BaseIcms, CaixaLiberada::Icms, CaixaLiberada::Ipi, CaixaLiberada::Cofins,
                            CaixaLiberada::Pis, CaixaLiberada::Iss, CaixaLiberada::Desoneracao})
        Caixa(l, c) = valorItem(ColunaCaixa(c)).toInt() == 1;
    return l;
}

// Gives a released value back to the computation. The handler runs even if the box was already
// off, because it also sets the edit's look and whether it can be typed in.
void TF_Nota_Entrada_Detalhe_Item_Novo::ResetaLiberado(CaixaLiberada caixa)
{
    if (EmEdicao(MainTable) && valorItem(ColunaCaixa(caixa)).toInt() == 1) colocaCampo(ColunaCaixa(caixa), 0);
    chkLiberadoICMSClick(caixa, false);
}

// Brings the edits in line with the stored boxes at opening. The calls are marked as made by code,
// not by the user.
void TF_Nota_Entrada_Detalhe_Item_Novo::ClicaCaixasLiberadas()
{
    for (CaixaLiberada c : {CaixaLiberada::Icms, CaixaLiberada::BaseIcms, CaixaLiberada::Ipi, CaixaLiberada::Pis,
                            CaixaLiberada::Cofins, CaixaLiberada::Iss, CaixaLiberada::Desoneracao})
        chkLiberadoICMSClick(c, false);
    CKLIBERABASEDIFClick();
}

// Central handler of the released values. ClicaLiberado decides from the row what to store, which
// other boxes to give back, what to check and whether to recompute; this method carries it out in
// that order. The second argument separates a user's click from a change by code.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(CaixaLiberada caixa, bool usuario)
{
    EntradaLiberado e;
    e.caixa = caixa;
    e.doUsuario = usuario;
    e.caixas = CaixasDoItem();
    e.emEdicao = EmEdicao(MainTable);
    const auto tem = [this](const char* c) { return !valorItem(c).toString().trimmed().isEmpty(); };
    e.situacaoIcms = tem("CODIGO_SITUACAO_TRIBUTARIA");
    e.situacaoIpi = tem("SITUACAO_TRIBUTARIA_IPI");
    e.situacaoPisCofins = tem("SITUACAO_TRIBUTARIA_PIS");
    e.baseIss = valorItem("BASE_CALCULO_ISS").toDouble();
    e.aliquotaIss = valorItem("ALIQUOTA_ISS").toDouble();
    const ResultadoLiberado r = ClicaLiberado(e);
    if (!r.executou) return;
    // Stored first, because the handlers and checks that follow read the boxes from the row.
    for (const auto& [c, marcada] : r.grava)
        if (valorItem(ColunaCaixa(c)).toInt() != (marcada ? 1 : 0)) colocaCampo(ColunaCaixa(c), marcada ? 1 : 0);
    // Another box the routine gives back runs its own handler, as changed by code.
    for (CaixaLiberada c : r.desmarca)
        if (c != caixa && !(caixa == CaixaLiberada::Pis && c == CaixaLiberada::Cofins)
            && !(caixa == CaixaLiberada::Cofins && c == CaixaLiberada::Pis))
            ResetaLiberado(c);
    // The released edits' looks: PIS and COFINS each by its own box.
    const auto pinta = [this](CaixaLiberada c, bool liberadoCampo) {
        platform::DBEdit* campo = CampoLiberadoDe(c);
        campo->setReadOnly(!liberadoCampo);
        // An edit that cannot be typed in also leaves the tab order.
        campo->setFocusPolicy(liberadoCampo ? Qt::StrongFocus : Qt::NoFocus);
        frame::PintaAparencia(campo, frame::AparenciaLiberado(liberadoCampo));
    };
    // Read again after the writes above, so the looks show the state that is now stored.
    const CaixasLiberadas agora = CaixasDoItem();
    if (caixa == CaixaLiberada::Pis || caixa == CaixaLiberada::Cofins) {
        // PIS and COFINS are settled in one run, each by its own box. That is also why they are
        // left out of the loop above, where each would call the other.
        pinta(CaixaLiberada::Pis, agora.pis && r.checagem != ResultadoLiberado::Checagem::Nenhuma);
        pinta(CaixaLiberada::Cofins, agora.cofins && r.checagem != ResultadoLiberado::Checagem::Nenhuma);
    } else {
        pinta(caixa, r.liberado);
    }
    if (caixa == CaixaLiberada::Desoneracao) Edt_ValorDesoneracao->setEnabled(r.liberado);
    // Comes after the painting: a passed check may close a value that the box alone would have
    // opened, and it has the last word on the look.
    AplicaChecagemLiberado(r.checagem);
    if (r.foca && Habilitavel(CampoLiberadoDe(caixa))) CampoLiberadoDe(caixa)->setFocus(Qt::OtherFocusReason);
    // The situations stay the same; the list of values to update comes from the decision and not
    // from a kind of call.
    if (r.recalcula)
        verifica_situacao(valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString(), valorItem("SITUACAO_TRIBUTARIA_IPI").toString(),
                          valorItem("SITUACAO_TRIBUTARIA_PIS").toString(), false, *r.recalcula);
    if (r.atualizaRegras) VerificaImpostoEntradaAutomatico();
}

// Keeps the field's value on entry, to be compared on exit. For the purchase quantity the stock
// quantity is kept too, as the two change together.
void TF_Nota_Entrada_Detalhe_Item_Novo::EntraCampoItem(CampoItem campo)
{
    EntraCampo(estado_, campo, valorItem(LinhaDe(campo).coluna));
    if (campo == CampoItem::QuantidadeCompra) {
        estado_.qtdCompraOld = estado_.quantidade.antigo;
        estado_.qtdEstoqueOld = valorItem("QUANTIDADE_UND").toDouble();
    }
}

// Leaving a field by its rule: give back the released values it touches, mark the manual change,
// then run the situations. The optional function is called between the marks and the run; false
// from it skips the run. The rule's result is returned, so callers can ask whether the value
// changed.
SaidaCampo TF_Nota_Entrada_Detalhe_Item_Novo::SaiCampoItem(CampoItem campo, const std::function<bool(const SaidaCampo&)>& antes)
{
    const SaidaCampo s = SaiCampo(estado_, campo, valorItem(LinhaDe(campo).coluna), CaixasDoItem());
    // Before the run, so that values given back are computed again by it and not kept as typed.
    for (CaixaLiberada c : s.reseta) ResetaLiberado(c);
    if (s.marcaAlteradaManual && EmEdicao(MainTable)) colocaCampo("TRIBUTACAO_ALTERADA_MANUAL", 1);
    // By now the resets are done and stay done, even if the function stops the run.
    if (antes && !antes(s)) return s;
    if (s.atualizacoes)
        verifica_situacao(valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString(), valorItem("SITUACAO_TRIBUTARIA_IPI").toString(),
                          valorItem("SITUACAO_TRIBUTARIA_PIS").toString(), false, *s.atualizacoes);
    return s;
}

namespace {
bool Editavel(const QLineEdit* e) { return e->isEnabled() && !e->isReadOnly(); }
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit13Exit()
{
    if (!Editavel(DBEdit13)) return;
    // Only for a computed stock quantity; one that is typed must not be overwritten. The factor
    // depends on the material and the chosen unit, so the unit combo uses this same exit.
    if (estado_.calculaQtdeEstoque && EmEdicao(MainTable)) {
        const QVariant fator = MainTable->database()->connection().scalar(
            u"SELECT /*PRG #1759*/ tulva_mat.f_fator_conversao_compra(CAST(:material AS numeric), CAST(:unidade AS varchar)) AS fator_conversao"_s,
            {{u"material"_s, valorItem("CODIGO_MATERIAL").toLongLong()}, {u"unidade"_s, valorItem("CODIGO_UNIDADE_MEDIDA")}});
        colocaCampo("QUANTIDADE_UND", QuantidadeEstoque(fator, valorItem("QUANTIDADE_CONVERSAO").toDouble()));
    }
    // The amounts are brought up to date before the field's rule runs the taxes over them.
    Valor_Total_Item();
    Valor_Unitario();
    Valor_Total();
    SaiCampoItem(CampoItem::QuantidadeCompra);
    const QString operacao = Q_Categoria->active() && !Q_Categoria->isEmpty()
                                 ? ValorDe(*Q_Categoria, u"OPERACAO_CONTROLE_PATRIMONIAL"_s).toString().trimmed()
                                 : QString();
    // The page for the assets' parts depends on the quantity, which may just have changed, and on
    // the category's operation.
    MostraAba(pcPatrimonio, TabSheet7,
              AbaAgregadoVisivel(valorItem("QUANTIDADE_CONVERSAO").toDouble(), operacao.isEmpty() ? QChar() : operacao.front()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit14Exit()
{
    if (!Editavel(DBEdit14)) return;
    Valor_Total();
    // With the stock flag the typed value leads: the unit cost and the unit value are derived from
    // it. Without it the unit value stays as typed.
    if (detalhe_.FlagsItens().Estoque == 1) {
        Valor_Unitario();
        Valor_Unitario_Item();
    }
    // After the amounts, so the taxes are computed from the new value.
    SaiCampoItem(CampoItem::ValorMercadoria);
    estado_.valorUnitarioAntigo = valorItem("VALOR_UNITARIO").toDouble();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit15Exit()
{
    if (!Editavel(DBEdit15)) return;
    // The IPI is part of the item's total and of its cost, so both are computed before the rule.
    Valor_Total();
    Valor_Unitario();
    SaiCampoItem(CampoItem::ValorIpi);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Exit()
{
    if (!Editavel(DBEdit17)) return;
    const double desconto = valorItem("VALOR_DESCONTO_ITEM").toDouble();
    // An unchanged discount leaves the note alone. A changed one also sets the note's discount to
    // the sum over its items, through the "S" passed below.
    if (desconto != estado_.valorDesconto.antigo) {
        configurarCampoDesconto(valorItem("SEQUENCIAL_ITEM_ENTRADA").toDouble(), desconto, u"S"_s);
        Valor_Total_Item();
        Valor_Total();
        Valor_Unitario();
    }
    SaiCampoItem(CampoItem::ValorDesconto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit()
{
    if (!Editavel(DBEdit19)) return;
    SaiCampoItem(CampoItem::Caixas);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit()
{
    if (!Editavel(DBEdit46)) return;
    Valor_Total();
    Valor_Unitario();
    SaiCampoItem(CampoItem::Frete);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit()
{
    // The rate-difference page depends on the CFOP. The guard brings it up to date on each way
    // out, the cleared CFOP and the Abort included.
    const auto fim = qScopeGuard([this] { HabilitaAbaDifal(); });
    platform::Connection& banco = MainTable->database()->connection();
    EntradaCfop e;
    // An emptied edit counts as no CFOP, whatever the row still holds.
    e.cfop = DBEdit18->text().trimmed().isEmpty() ? QVariant() : valorItem("CODIGO_NATUREZA_OPERACAO");
    // Kept when the field was entered or the item was loaded; no old CFOP reads as 0.
    e.cfopOld = estado_.cfop.antigo.toDouble();
    estado_.cfop.novo = e.cfop;
    e.pais5860 = codigoPaisEmpresa() == 5860;
    e.frete = valorNota("EH_FRETE").toInt() == 1;
    e.ufEmpresa = valorNota("UF_EMPRESA").toString().trimmed();
    e.ufParceiro = valorNota("UF_CLIENTE_FORNECEDOR").toString().trimmed();
    e.baseAtual = valorItem("CODIGO_BASE_CREDITO");
    e.tipoAtual = valorItem("CODIGO_TIPO_CREDITO");
    if (!e.cfop.isNull()) {
        // Every read before anything is written.
        if (!e.pais5860) {
            // A refusal is noted and not shown yet, since SaiCfop decides what to do with it
            // together with the other facts.
            const Verdito v = ValidaCFOPEntrada(LeCfop(banco, e.cfop));
            if (!v.ok) e.recusaEntrada = v.mensagem;
            Q_BaseCreditoCFOP->close();
            Q_BaseCreditoCFOP->bind(u"cfop"_s, e.cfop.toDouble()).open();
            if (!Q_BaseCreditoCFOP->isEmpty())
                e.credito = CreditoCfopLido{ValorDe(*Q_BaseCreditoCFOP, u"CODIGO_BASE_CREDITO"_s),
                                            ValorDe(*Q_BaseCreditoCFOP, u"DESCRICAO_BASE_CREDITO"_s),
                                            ValorDe(*Q_BaseCreditoCFOP, u"CODIGO_TIPO_CREDITO"_s),
                                            ValorDe(*Q_BaseCreditoCFOP, u"DESCRICAO_TIPO_CREDITO"_s)};
        }
        // The kind and name of the CFOP. The member stays without a value if the code does not
        // exist.
        const platform::Result n = banco.exec(uR"(SELECT /*PRG #1759*/ tipo_natureza, nome FROM tulva_mat.natureza_operacao
                                                    WHERE codigo_natureza_operacao = CAST(:cfop AS numeric))"_s,
                                               {{u"cfop"_s, e.cfop.toDouble()}});
        if (n.rowCount() > 0) e.natureza = NaturezaLida{n.value(0, 0).toString().trimmed(), n.value(0, 1).toString()};
    }
    const ResultadoCfop r = SaiCfop(e);
    // The CFOP was emptied: the row follows and the exit ends without touching the credit.
    if (r.limpaCfop) {
        if (EmEdicao(MainTable)) colocaCampo("CODIGO_NATUREZA_OPERACAO", QVariant());
        return;
    }
    // An item only being viewed is opened for editing when there is something to write, and not
    // otherwise.
    if (!EmEdicao(MainTable) && (r.limpaCredito || r.credito || r.nome)) MainTable->edit();
    if (r.limpaCredito)
        for (const char* c : {"CODIGO_BASE_CREDITO", "DESCRICAO_BASE_CREDITO", "CODIGO_TIPO_CREDITO", "DESCRICAO_TIPO_CREDITO"})
            colocaCampo(c, QVariant());
    // The base and the type of credit are written separately, because the decision may keep one
    // that the user has chosen.
    if (r.credito && r.escreveBase) {
        colocaCampo("CODIGO_BASE_CREDITO", r.credito->base);
        colocaCampo("DESCRICAO_BASE_CREDITO", r.credito->descricaoBase);
    }
    if (r.credito && r.escreveTipo) {
        colocaCampo("CODIGO_TIPO_CREDITO", r.credito->tipo);
        colocaCampo("DESCRICAO_TIPO_CREDITO", r.credito->descricaoTipo);
    }
    // Shown after the credit columns were handled. Abort leaves the rest of this exit undone and
    // passes to the caller; during closeEvent that keeps the window open.
    if (!r.recusa.isEmpty()) {
        platform::Messages::padrao(r.recusa, QMessageBox::Critical);
        if (Habilitavel(DBEdit18)) DBEdit18->setFocus(Qt::OtherFocusReason);
        throw platform::Abort();
    }
    if (r.nome) colocaCampo("DESCRICAO_NATUREZA_OPERACAO", *r.nome);
    // Some changes of the CFOP affect the cost, and the decision says when.
    if (r.valorUnitario) Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaAbaDifal()
{
    // Hidden and disabled together, so that a page without a matching CFOP can be neither seen nor
    // typed in.
    const bool mostra = AbaDifalVisivel(valorItem("CODIGO_NATUREZA_OPERACAO"));
    tbDifal->setEnabled(mostra);
    MostraAba(PageControl4, tbDifal, mostra);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit()
{
    // An emptied situation clears its description. The taxes are not run again and the rates stay
    // as they are.
    if (DBEdit51->text().trimmed().isEmpty()) {
        if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_SITUACAO_PIS_COFINS", QVariant());
        return;
    }
    platform::Connection& banco = MainTable->database()->connection();
    const QString situacao = valorItem("SITUACAO_TRIBUTARIA_PIS").toString();
    // Typing sets the COFINS situation as the lookup does (it used to set only the PIS one).
    if (EmEdicao(MainTable) && valorItem("SITUACAO_TRIBUTARIA_COFINS").toString() != situacao)
        colocaCampo("SITUACAO_TRIBUTARIA_COFINS", situacao);
    // The check runs inside the field's exit, after the released values were given back and before
    // the taxes are computed. Its false keeps a refused situation from being computed.
    SaiCampoItem(CampoItem::SituacaoPisCofins, [&](const SaidaCampo& s) {
        EntradaPisCofins e;
        e.situacao = situacao;
        e.aliquotaPis = valorItem("ALIQUOTA_PERCENTUAL_PIS").toDouble();
        e.valorPis = valorItem("VALOR_PIS_NFE").toDouble();
        e.aliquotaCofins = valorItem("ALIQUOTA_PERCENTUAL_COFINS").toDouble();
        e.valorCofins = valorItem("VALOR_COFINS_NFE").toDouble();
        e.caixaPis = CaixasDoItem().pis;
        e.caixaCofins = CaixasDoItem().cofins;
        const ChecagemSituacao c = ValidaSituacaoTributariaPisCofins(LeSituacaoPisCofins(banco, situacao), e);
        if (!c.ok) {
            if (!c.mensagem.isEmpty()) platform::Messages::padrao(c.mensagem, QMessageBox::Critical);
            // A refused situation stops here with the focus back on the field. For this one
            // country the message is shown but the work goes on.
            if (codigoPaisEmpresa() != 5860) {
                PageControl4->setCurrentWidget(TabSheet13);
                if (Habilitavel(DBEdit51)) DBEdit51->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
        // The description, the situation's tax type and flags and the regime's rates in one read.
        const platform::Result l = banco.exec(uR"(SELECT /*PRG #1759*/ s.descricao, s.codigo_tipo_tributacao, COALESCE(s.incide_custo_medio, 0),
                   s.aliq_pis_nao_cumulativo, s.aliq_pis_cumulativo, s.aliq_cofins_nao_cumulativo, s.aliq_cofins_cumulativo,
                   COALESCE(s.possui_excecao_base_pis_cofins, 0), COALESCE(s.deduz_icms_base_pis, 0), COALESCE(s.deduz_icms_base_cofins, 0),
                   COALESCE(s.deduz_fecp_base_pis, 0), COALESCE(s.deduz_fecp_base_cofins, 0),
                   (SELECT e.incidencia_trib_pis_cofins FROM tulva_fis.empresa e WHERE e.codigo_empresa = CAST(:empresa AS numeric))
              FROM tulva_fis.situacao_tributaria_pis_cofins s
             WHERE s.codigo_situacao_pis_cofins = :situacao AND s.operacao = 'E')"_s,
                                         {{u"situacao"_s, situacao}, {u"empresa"_s, valorNota("CODIGO_EMPRESA")}});
        // A code that is not known among the entry situations clears the description and skips the
        // rest of this block.
        colocaCampo("DESCRICAO_SITUACAO_PIS_COFINS", l.rowCount() == 0 ? QVariant() : l.value(0, 0));
        if (l.rowCount() > 0) {
            PisCofinsLido p;
            p.tipoTributacao = l.value(0, 1).toInt();
            p.incideCustoMedio = l.value(0, 2).toInt();
            p.aliqPisNaoCumulativo = l.value(0, 3);
            p.aliqPisCumulativo = l.value(0, 4);
            p.aliqCofinsNaoCumulativo = l.value(0, 5);
            p.aliqCofinsCumulativo = l.value(0, 6);
            const bool credita = CreditaPisCofins(p);
            // The credit follows the situation, so both boxes are set and then closed. Setting
            // them stores the flag and updates the unit cost.
            MarcaCaixaCredito(cbPis, credita);
            MarcaCaixaCredito(cbCofins, credita);
            cbPis->setEnabled(false);
            cbCofins->setEnabled(false);
            const char* const flags[] = {"POSSUI_EXCECAO_BASE_PIS_COFINS", "DEDUZ_ICMS_BASE_PIS", "DEDUZ_ICMS_BASE_COFINS",
                                         "DEDUZ_FECP_BASE_PIS", "DEDUZ_FECP_BASE_COFINS"};
            // The names stand in the order of the statement's columns 7 to 11: the first flag is
            // column 7, the last one column 11. A column inserted in the statement shifts this and
            // the incidence read below from column 12.
            for (int i = 0; i < 5; ++i) colocaCampo(flags[i], l.value(0, 7 + i).toInt());
            // The situation's standard rates are taken when the situation changed. Passing through
            // the field without a change keeps rates the user has typed.
            if (s.mudou) {
                const auto [aliqPis, aliqCofins] = AliquotasPadraoPisCofins(p, l.value(0, 12));
                colocaCampo("ALIQUOTA_PERCENTUAL_PIS", aliqPis);
                colocaCampo("ALIQUOTA_PERCENTUAL_COFINS", aliqCofins);
            }
        }
        return true;
    });
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit()
{
    if (DBEdit38->text().trimmed().isEmpty()) {
        // The new situation is cleared in the state as well, because the field's rule is not run
        // for an empty edit.
        estado_.sitTribIpi.novo.clear();
        if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_SITUACAO_IPI", QVariant());
        return;
    }
    platform::Connection& banco = MainTable->database()->connection();
    const QString situacao = valorItem("SITUACAO_TRIBUTARIA_IPI").toString();
    // As in the PIS and COFINS exit, the check is placed between the resets and the tax run and
    // can stop the run.
    SaiCampoItem(CampoItem::SituacaoIpi, [&](const SaidaCampo&) {
        EntradaIpi e;
        e.aliquota = valorItem("IPI").toDouble();
        e.valor = valorItem("VALOR_IPI_NFE").toDouble();
        e.caixaMarcada = CaixasDoItem().ipi;
        const ChecagemSituacao c = ValidaSituacaoTributariaIPI(LeSituacaoIpi(banco, situacao), e);
        if (!c.ok) {
            if (!c.mensagem.isEmpty()) platform::Messages::padrao(c.mensagem, QMessageBox::Critical);
            // The page is made current first, as an edit on a hidden page could not take the
            // focus.
            if (codigoPaisEmpresa() != 5860) {
                PageControl4->setCurrentWidget(TabSheet12);
                if (Habilitavel(DBEdit38)) DBEdit38->setFocus(Qt::OtherFocusReason);
                return false;
            }
        }
        // The same code can exist for entries and for exits; the order by operation makes the
        // choice between them a fixed one.
        colocaCampo("DESCRICAO_SITUACAO_IPI",
                    banco.scalar(uR"(SELECT /*PRG #1759*/ descricao FROM tulva_fis.situacao_tributaria_ipi
                                      WHERE codigo_situacao_ipi = :situacao ORDER BY operacao LIMIT 1)"_s,
                                 {{u"situacao"_s, situacao}}));
        return true;
    });
}

// Follows a change of the ICMS value: copies it to the highlighted value for tax type 1 and runs
// the situations again for what depends on it. Reached from DBEdit44, from changes by code through
// DBEdit44Change, and after a run that changed the value.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaIcmsDestacado()
{
    if (!EmEdicao(MainTable)) return;
    if (estado_.codigoTipoTributacao == 1) colocaCampo("VALOR_ICMS_DESTACADO_NFE", valorItem("VALOR_ICMS_NFE"));
    // Whether an injunction takes the ICMS out of the PIS base for this supplier; it widens the
    // list of values to update.
    const bool liminar =
        LiminarExcluiIcmsBasePis(MainTable->database()->connection(), valorNota("CODIGO_FORNECEDOR")) == 1;
    verifica_situacao(valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString(), valorItem("SITUACAO_TRIBUTARIA_IPI").toString(),
                      valorItem("SITUACAO_TRIBUTARIA_PIS").toString(), false,
                      AtualizacoesDe(ChamadaSituacao::AtualizaIcmsDestacado, CaixasDoItem(), false, liminar));
}

// Takes the item as an argument and not from the window, so it can be used for another dataset
// with the same columns. Missing columns are bound as null.
double TF_Nota_Entrada_Detalhe_Item_Novo::BuscaAliquotaPisCofins(const platform::Dataset& item, int imposto)
{
    const auto campo = [&](const char* c) {
        const platform::Field* f = item.findField(QString::fromLatin1(c));
        return f ? f->value() : QVariant();
    };
    // One read of both figures; a failing read reaches the caller, which stores nothing.
    const platform::Result r = MainTable->database()->connection().exec(
        uR"(SELECT /*PRG #1759*/
                   COALESCE((SELECT COALESCE(cp.credito_presumido_pis_cofins, cm.credito_presumido_pis_cofins)
                               FROM tulva_mat.material m
                               LEFT JOIN tulva_fis.classificacao_fiscal cm ON cm.sequencial_classificacao_fiscal = m.sequencial_classificacao_fiscal
                               LEFT JOIN tulva_ven.produto p ON p.codigo_material = m.codigo_material
                               LEFT JOIN tulva_fis.classificacao_fiscal cp ON cp.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
                              WHERE m.codigo_material = CAST(:material AS numeric)
                              ORDER BY p.sequencial_produto LIMIT 1), 0) AS credito_presumido,
                   COALESCE((SELECT o.aliquota FROM tulva_mat.observacao_imposto o
                              WHERE o.sequencial_natureza_operacao = CAST(:cfop AS numeric)
                                AND o.codigo_tipo_imposto = CAST(:imposto AS numeric)
                                AND (o.codigo_empresa = CAST(:empresa AS numeric) OR o.codigo_empresa IS NULL)
                              ORDER BY o.codigo_empresa NULLS LAST, o.sequencial_observacao_imposto LIMIT 1), 0) AS aliquota)"_s,
        {{u"material"_s, campo("CODIGO_MATERIAL")}, {u"cfop"_s, campo("CODIGO_NATUREZA_OPERACAO")}, {u"imposto"_s, imposto},
         {u"empresa"_s, campo("CODIGO_EMPRESA")}});
    // The statement has no FROM of its own and gives one row in any case, with 0 where nothing was
    // found. Column 0 is the presumed credit, column 1 the rate of the tax.
    return AliquotaCreditoPisCofins(r.value(0, 1).toDouble(), r.value(0, 0).toDouble());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change()
{
    if (abrindo_) return;
    QWidget* aba = PageControl4->currentWidget();
    QWidget* foco = aba == TabSheet10   ? static_cast<QWidget*>(DBEdit20)
                    : aba == TSICMSST   ? static_cast<QWidget*>(DbEdtAliquotaAproveitamentoICMSST)
                    : aba == TabSheet12 ? static_cast<QWidget*>(DBEdit38)
                    : aba == TabSheet13 ? static_cast<QWidget*>(DBEdit51)
                    : aba == TabSheet14 ? static_cast<QWidget*>(DBEdit58)
                                        : nullptr;
    // A page without an entry above, such as the IVA or the withholding page, and a closed edit
    // leave the focus where it is.
    if (foco && Habilitavel(foco)) foco->setFocus(Qt::OtherFocusReason);
}

// Leaving the ICMS situation. The field's rule runs without its tax run, the situation is checked
// against the rate and value, and SaiSituacaoIcms decides the rest. The taxes, the cost, the rate
// difference and the exemption are then computed in that order.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit()
{
    // An emptied situation clears the description and does nothing else.
    if (DBEdit20->text().trimmed().isEmpty()) {
        if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_SITUACAO_ICMS", QVariant());
        return;
    }
    platform::Connection& banco = MainTable->database()->connection();
    const QString situacao = valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString();
    // Taken before the field's rule and the tax run, since the run replaces the old situation by
    // the new one.
    const QString anterior = estado_.sitTrib.antigo;
    const auto categoria = [this](const char* c) {
        return Q_Categoria->active() && !Q_Categoria->isEmpty() && ValorDe(*Q_Categoria, QString::fromLatin1(c)).toInt() == 1;
    };
    // The situation's new value and its ICMS box, as the field table says; the recomputation below.
    SaidaCampo saida;
    // The function keeps the rule's result and returns false: the released ICMS value is given
    // back, but the taxes wait until the new tax type is known and the check has passed.
    SaiCampoItem(CampoItem::SituacaoIcms, [&](const SaidaCampo& s) {
        saida = s;
        return false;
    });
    EntradaSituacaoIcms e;
    e.mudou = saida.mudou;
    e.anterior = anterior;
    e.transferenciaOuRegime = categoria("NOTA_TRANSFERENCIA_ICMS") || categoria("POSSUI_REGIME_ESPECIAL");
    e.situacao090 = situacao == u"090";
    e.impostoAutomatico = estado_.impostoEntradaAutomatico;
    e.pais5860 = codigoPaisEmpresa() == 5860;
    e.notaFechada = valorNota("SITUACAO").toString() == u"F";
    e.habilitaCheck = estado_.habilitaCheck;
    // The tax types of the two situations and the new one's description, in one read.
    const platform::Result tipos = banco.exec(uR"(SELECT /*PRG #1759*/ codigo, descricao, CAST(codigo_tipo_tributacao AS text)
                                                     FROM tulva_fis.situacao_tributaria WHERE codigo IN (:nova, :anterior))"_s,
                                              {{u"nova"_s, situacao}, {u"anterior"_s, anterior}});
    QVariant descricao;
    // The rows come in no fixed order, so they are matched by their code. If old and new are the
    // same code, one row fills both types, which is why these are two separate tests.
    for (int i = 0; i < tipos.rowCount(); ++i) {
        if (tipos.value(i, 0).toString() == situacao) {
            descricao = tipos.value(i, 1);
            e.tipoNovo = tipos.value(i, 2).toString();
        }
        if (tipos.value(i, 0).toString() == anterior) e.tipoAnterior = tipos.value(i, 2).toString();
    }
    // Situation 090 on a transfer or under a special regime is not checked; its rate is typed.
    if (!(e.transferenciaOuRegime && e.situacao090)) {
        EntradaIcms icms;
        icms.situacao = situacao;
        icms.aliquota = valorItem("ICMS").toDouble();
        icms.valor = valorItem("VALOR_ICMS_NFE").toDouble();
        icms.transferencia = categoria("NOTA_TRANSFERENCIA_ICMS") ? 1 : 0;
        icms.regimeEspecial = categoria("POSSUI_REGIME_ESPECIAL") ? 1 : 0;
        icms.ressarcimentoSt = LeRessarcimentoSt(banco, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA").toString());
        icms.caixaMarcada = CaixasDoItem().icms;
        const ChecagemSituacao c = ValidaSituacaoTributariaICMS(LeSituacaoIcms(banco, situacao), icms);
        // A message can also come with a passed check; it is then a warning and the exit
        // continues.
        if (!c.mensagem.isEmpty()) platform::Messages::padrao(c.mensagem, c.ok ? QMessageBox::Warning : QMessageBox::Critical);
        e.recusada = !c.ok;
        if (c.ok && c.aliquotaAberta) Liga(DBEdit4, *c.aliquotaAberta);
    }
    const ResultadoSituacaoIcms r = SaiSituacaoIcms(e);
    estado_.habilitaCheck = r.habilitaCheck;
    if (r.abreAliquotaBase) {
        Liga(DBEdit4, true);
        Liga(DBEdit43, true);
    }
    // A refusal ends the exit with the page shown and the focus on the field, before a description
    // or a tax is written.
    if (r.para) {
        PageControl4->setCurrentWidget(TabSheet10);
        if (Habilitavel(DBEdit20)) DBEdit20->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Before the taxes, because it may zero the exemption that they take into account.
    HabilitaDesoneracao();
    if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_SITUACAO_ICMS", descricao);
    bool numero = false;
    // A tax type that is missing or no number becomes 0.
    const int tipo = e.tipoNovo.toInt(&numero);
    estado_.codigoTipoTributacao = numero ? tipo : 0;
    if (r.caixaObsHabilitada) dbCheckImprimeObsLivros->setEnabled(*r.caixaObsHabilitada);
    if (r.obs == ResultadoSituacaoIcms::Obs::Marca && EmEdicao(MainTable)) colocaCampo("IMPRIME_OBS_LIVROS", 1);
    // The box was changed by code, so its handler is called to open or clear the observation's
    // fields.
    if (r.obs != ResultadoSituacaoIcms::Obs::Nada) dbCheckImprimeObsLivrosClick();
    if (r.zeraDestacado && EmEdicao(MainTable)) colocaCampo("VALOR_ICMS_DESTACADO_NFE", 0);
    // Needs the new tax type in estado_ set above; the cost and the rate difference that follow
    // use the values this run writes.
    verifica_situacao(ChamadaSituacao::SituacaoIcms, e.mudou);
    Valor_Unitario();
    calculaDiferencialAliquota();
    HabilitaIcmsDestacado(estado_.codigoTipoTributacao);
    // The injunction and the exemption are looked at for a changed situation only, so passing
    // through the field does not repeat the reads.
    if (e.mudou) {
        if (LiminarExcluiIcmsBasePis(banco, valorNota("CODIGO_FORNECEDOR")) == 1)
            verifica_situacao(ChamadaSituacao::SituacaoIcmsLiminar, true);
        CalculaDesoneracaoIcms();
    }
}

// Opens or closes the exemption's rate, value and box, and zeroes them when the item may not have
// an exemption.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaDesoneracao()
{
    platform::Connection& banco = MainTable->database()->connection();
    const bool regime = Q_Categoria->active() && !Q_Categoria->isEmpty() && ValorDe(*Q_Categoria, u"POSSUI_REGIME_ESPECIAL"_s).toInt() == 1;
    const bool solicita = detalhe_.FlagsItens().solicita_boletim_ocorrencia == 1;
    const bool motivo = !valorItem("MOTIVO_DESONERACAO_ICMS").toString().trimmed().isEmpty();
    // The database is asked only if the category demands the bulletin and the item has no reason
    // yet; in the other cases the answer is false without a read.
    const bool exige = solicita && !motivo && frame::ExigeBeneficioFiscalIcms(banco, valorNota("CODIGO_EMPRESA").toDouble()) == 1;
    const EstadoDesoneracao d =
        items::HabilitaDesoneracao(solicita, motivo, exige, regime, valorItem(ColunaCaixa(CaixaLiberada::Desoneracao)).toInt() == 1);
    Liga(Edt_AliquotaDesoneracao, d.aliquotaHabilitada);
    Liga(Edt_ValorDesoneracao, d.valorHabilitado);
    chkLiberadaValorDesoneracao->setEnabled(d.caixaHabilitada);
    // Columns already at 0 are not written again, while a null one is set to 0, so the row is
    // marked as changed only for a real change.
    if (d.zera && EmEdicao(MainTable))
        for (const char* c : {"VALOR_DESONERACAO", "ALIQUOTA_DESONERACAO", ColunaCaixa(CaixaLiberada::Desoneracao)})
            if (valorItem(c).toDouble() != 0 || valorItem(c).isNull()) colocaCampo(c, 0);
}

// Opens the fields of the book observation, or closes and clears them. Clearing also takes the
// print flag back, so a closed observation is not printed with old figures.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool habilita)
{
    for (platform::DBEdit* e : {DBEditObsAliq, DBEditCSTOBS, DBEditObsAliqRed, DBEditObsBase, DBEditObsValor}) Liga(e, habilita);
    b_cst_obsicms->setEnabled(habilita);
    if (habilita) return;
    // The text is emptied directly as well, because a row that is not being edited keeps its
    // description.
    DBText20ObsCst->setText({});
    if (!EmEdicao(MainTable)) return;
    colocaCampo("DESC_CST_OBS_ICMS", QVariant());
    for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO"})
        colocaCampo(c, 0);
    colocaCampo("IMPRIME_OBS_CST_ICMS_NOTA", QVariant());
    colocaCampo("IMPRIME_OBS_LIVROS", 0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick()
{
    // While the window is being prepared the stored observation must not be cleared by a box that
    // is not yet up to date.
    if (!isVisible()) return;
    HabilitaObservacaoLivros(dbCheckImprimeObsLivros->isChecked());
}

// Shared exit of the two ST values. With formats 1 and 2 the retained value is also the ST value
// of the item, so it is copied before the total, which includes the ST, is computed.
void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit()
{
    const int formato = valorItem("FORMATO_ICMS_ST_RETIDO").toInt();
    if (EmEdicao(MainTable) && (formato == 1 || formato == 2)) colocaCampo("VALOR_ICMS_ST", valorItem("VALOR_ICMS_ST_RETIDO"));
    Valor_Total();
    Valor_Unitario();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp()
{
    // The format changes which ST values apply, so the taxes are run first and the total is then
    // taken from their result.
    verifica_situacao(ChamadaSituacao::FormatoSt);
    DbEdtValorSAproveitamentoICMSSTExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit()
{
    // The reduction is an input of the exemption; it is computed again only after a real change.
    if (SaiCampoItem(CampoItem::ReducaoIcms).mudou) CalculaDesoneracaoIcms();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit()
{
    if (SaiCampoItem(CampoItem::AliquotaDesoneracao).mudou) CalculaDesoneracaoIcms();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change()
{
    // The opening refreshes the highlighted ICMS itself; a run in course has not written the rest
    // of the row yet.
    if (abrindo_ || !isVisible()) return;
    if (situacaoEmCurso_ > 0) {
        // A mark and not a call: verifica_situacao picks it up when the outermost run has written
        // the whole row, so several changes in one run lead to one follow-up.
        destacadoPendente_ = true;
        return;
    }
    AtualizaIcmsDestacado();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit()
{
    // The rule may compute the ICMS again; the rate difference is then taken from the new base.
    SaiCampoItem(CampoItem::BaseIcms);
    if (EmEdicao(MainTable)) calculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit()
{
    // An unchanged rate must not overwrite a rate difference typed by the user.
    if (!SaiCampoItem(CampoItem::AliquotaEstadoOrigem).mudou) return;
    // The rate difference first, since the item's amounts of the difference are computed from it.
    AtualizaDiferencialAliquota();
    recalculaDifalItem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit()
{
    // The difference can be part of the cost, and its box follows the value typed.
    Valor_Unitario();
    MarcaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int tipoTributacao)
{
    // The decision needs the note's situation and the tax type, so this is called again whenever
    // the type changes.
    const EstadoIcmsDestacado e = items::HabilitaIcmsDestacado(valorNota("SITUACAO").toString(), tipoTributacao);
    Edt_ValorIcmsDestacadoNfe->setEnabled(e.habilitado);
    Edt_ValorIcmsDestacadoNfe->setReadOnly(!e.habilitado);
    frame::PintaAparencia(Edt_ValorIcmsDestacadoNfe, e.habilitado ? frame::Aparencia{frame::CorDoNome(u"clWindow"_s), QColor(Qt::black)}
                                                                  : frame::Aparencia{frame::CorDoNome(u"clMenu"_s),
                                                                                     frame::CorDoNome(u"clWindowText"_s)});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit()
{
    if (DBEditCSTOBS->text().trimmed().isEmpty()) {
        if (EmEdicao(MainTable)) colocaCampo("DESC_CST_OBS_ICMS", QVariant());
        // An empty CST ends the exit here and also whatever called it, since the exception passes
        // on.
        throw platform::Abort();
    }
    // The CST is kept as a number: the situation whose code reads as that number.
    const QVariant descricao = MainTable->database()->connection().scalar(
        uR"(SELECT /*PRG #1759*/ descricao FROM tulva_fis.situacao_tributaria
             WHERE CASE WHEN codigo ~ '^[0-9]+$' THEN CAST(codigo AS numeric) END = CAST(:cst AS numeric)
             ORDER BY codigo LIMIT 1)"_s,
        {{u"cst"_s, valorItem("IMPRIME_OBS_CST_ICMS_NOTA")}});
    // An unknown CST gives an empty text, while an emptied field gives null above.
    if (EmEdicao(MainTable)) colocaCampo("DESC_CST_OBS_ICMS", descricao.isNull() ? QVariant(QString()) : descricao);
}

namespace {
// The lookups' lists; the note's kind of CFOP and the item's CFOP are bound values.
const char* const kSqlPesquisaCfop = R"(
    SELECT /*PRG #1759*/ nome AS "Descrição", codigo_natureza_operacao AS "Código"
      FROM tulva_mat.natureza_operacao
     WHERE operacao = 'E' AND (CAST(:tipo AS varchar) = '' OR tipo_natureza = CAST(:tipo AS varchar))
     ORDER BY nome)";
// Used by two lookups: the item's situation and the CST of the book observation. The code is the
// second column, so both pass 2.
const char* const kSqlPesquisaSituacaoIcms = R"(
    SELECT /*PRG #1759*/ descricao AS "Descrição", codigo AS "Código" FROM tulva_fis.situacao_tributaria ORDER BY descricao)";
// Entry situations only. The code is the second column here, unlike in the three lists below.
const char* const kSqlPesquisaSituacaoIpi = R"(
    SELECT /*PRG #1757*/ descricao AS "Descrição", codigo_situacao_ipi AS "Código"
      FROM tulva_fis.situacao_tributaria_ipi WHERE operacao = 'E' ORDER BY descricao)";
// Lists the code first, so its lookup asks for column 1.
const char* const kSqlPesquisaSituacaoPisCofins = R"(
    SELECT /*PRG #1759*/ codigo_situacao_pis_cofins AS "Código", descricao AS "Descrição"
      FROM tulva_fis.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY codigo_situacao_pis_cofins)";
// The join limits the list to the credit bases allowed for the item's CFOP. Without a CFOP the
// comparison is with null and the list is empty.
const char* const kSqlPesquisaBaseCredito = R"(
    SELECT /*PRG #1759*/ b.codigo_credito AS "Código", b.descricao AS "Descrição"
      FROM tulva_fis.base_credito_pis_cofins b
      JOIN tulva_fis.base_credito_cfop c ON c.codigo_base_credito = b.codigo_credito
     WHERE c.codigo_natureza_operacao = CAST(:cfop AS numeric)
     ORDER BY b.codigo_credito)";
// The same limit by CFOP for the credit types; an item without a CFOP gets an empty list.
const char* const kSqlPesquisaTipoCredito = R"(
    SELECT /*PRG #1759*/ t.codigo_credito AS "Código", t.descricao AS "Descrição"
      FROM tulva_fis.tipo_credito_pis_cofins t
      JOIN tulva_fis.tipo_credito_cfop c ON c.codigo_tipo_credito = t.codigo_credito
     WHERE c.codigo_natureza_operacao = CAST(:cfop AS numeric)
     ORDER BY t.codigo_credito)";
} // namespace

// The pattern of the tax lookups: focus on the field, search, leave if nothing was chosen, open
// the row, write the code and run the field's exit by hand. The exit's checks thus hold for a
// chosen code as for a typed one.
void TF_Nota_Entrada_Detalhe_Item_Novo::b_cfopClick()
{
    if (Habilitavel(DBEdit18)) DBEdit18->setFocus(Qt::OtherFocusReason);
    // The kind of CFOP follows from the freight flag and the states of company and partner. An
    // empty kind makes the statement list all entry CFOPs.
    const QString tipo = TipoNaturezaDaNota(valorNota("EH_FRETE").toInt() == 1, valorNota("UF_EMPRESA").toString().trimmed(),
                                            valorNota("UF_CLIENTE_FORNECEDOR").toString().trimmed());
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaCfop), platform::Params{{u"tipo"_s, tipo}}, 2, escolhido, frame::pgWordSearch, 1, 1);
    // A null choice means that the search was left without one; the row is not even opened for
    // editing.
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_NATUREZA_OPERACAO", escolhido);
    DBEdit18Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_STributariaClick()
{
    if (Habilitavel(DBEdit20)) DBEdit20->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaSituacaoIcms), 2, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_SITUACAO_TRIBUTARIA", escolhido);
    // Called directly, as writing the column does not make the edit lose the focus.
    DBEdit20Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick()
{
    if (Habilitavel(DBEditCSTOBS)) DBEditCSTOBS->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaSituacaoIcms), 2, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("IMPRIME_OBS_CST_ICMS_NOTA", escolhido);
    // The chosen CST is not empty, so the exit goes on to look up its description.
    DBEditCSTOBSExit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click()
{
    if (Habilitavel(DBEdit38)) DBEdit38->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaSituacaoIpi), 2, escolhido, frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("SITUACAO_TRIBUTARIA_IPI", escolhido);
    DBEdit38Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_sit_pis_cofinsClick()
{
    if (Habilitavel(DBEdit51)) DBEdit51->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaSituacaoPisCofins), 1, escolhido, frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("SITUACAO_TRIBUTARIA_PIS", escolhido);
    // Both columns get the code before the exit runs, so that the exit finds PIS and COFINS in
    // agreement.
    colocaCampo("SITUACAO_TRIBUTARIA_COFINS", escolhido);
    DBEdit51Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_base_creditoClick()
{
    if (Habilitavel(DBEdit49)) DBEdit49->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    // The list depends on the CFOP in the row, so a CFOP typed before has to have been left
    // already; the focus change above sees to that.
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaBaseCredito), platform::Params{{u"cfop"_s, valorItem("CODIGO_NATUREZA_OPERACAO")}}, 1,
                  escolhido, frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_BASE_CREDITO", escolhido);
    DBEdit49Exit();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::b_tipo_creditoClick()
{
    if (Habilitavel(DBEdit50)) DBEdit50->setFocus(Qt::OtherFocusReason);
    frame::TF_PesquisaGlobal2 pesquisa(this);
    QVariant escolhido;
    pesquisa.Open(QString::fromUtf8(kSqlPesquisaTipoCredito), platform::Params{{u"cfop"_s, valorItem("CODIGO_NATUREZA_OPERACAO")}}, 1,
                  escolhido, frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    if (!EmEdicao(MainTable)) MainTable->edit();
    colocaCampo("CODIGO_TIPO_CREDITO", escolhido);
    DBEdit50Exit();
}

// Checks the credit base against the CFOP. The description is written before the verdict is looked
// at, so a refused code does not keep the text of the previous one.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit()
{
    if (DBEdit49->text().trimmed().isEmpty()) {
        if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_BASE_CREDITO", QVariant());
        return;
    }
    const QVariant cfop = valorItem("CODIGO_NATUREZA_OPERACAO");
    const ChecagemCredito c =
        ValidaBaseCreditoCFOP(LeBaseCreditoCfop(MainTable->database()->connection(), cfop, valorItem("CODIGO_BASE_CREDITO")), cfop);
    if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_BASE_CREDITO", c.descricao.isEmpty() ? QVariant() : QVariant(c.descricao));
    if (c.ok) return;
    platform::Messages::padrao(c.mensagem, QMessageBox::Critical);
    if (Habilitavel(DBEdit49)) DBEdit49->setFocus(Qt::OtherFocusReason);
    // The exception stops what was under way, such as the closing of the window, until the code is
    // corrected or emptied.
    throw platform::Abort();
}

// The same check for the credit type, with its own description column.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit()
{
    if (DBEdit50->text().trimmed().isEmpty()) {
        if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_TIPO_CREDITO", QVariant());
        return;
    }
    const QVariant cfop = valorItem("CODIGO_NATUREZA_OPERACAO");
    const ChecagemCredito c =
        ValidaTipoCreditoCFOP(LeTipoCreditoCfop(MainTable->database()->connection(), cfop, valorItem("CODIGO_TIPO_CREDITO")), cfop);
    if (EmEdicao(MainTable)) colocaCampo("DESCRICAO_TIPO_CREDITO", c.descricao.isEmpty() ? QVariant() : QVariant(c.descricao));
    if (c.ok) return;
    platform::Messages::padrao(c.mensagem, QMessageBox::Critical);
    if (Habilitavel(DBEdit50)) DBEdit50->setFocus(Qt::OtherFocusReason);
    // As for the credit base: the message was shown, and the exception stops the caller.
    throw platform::Abort();
}

// Checks or unchecks the rate-difference box from the value in the row. The company has to ask for
// it and the difference has to be above 0: a difference of 6 checks it, 0 or null unchecks it, and
// a company without the setting has it unchecked.
void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaDiferencialAliquota()
{
    const QString situacao = valorNota("SITUACAO").toString().trimmed();
    // An empty situation is taken as one of those the note can no longer change.
    if (situacao.isEmpty() || u"CFOR"_s.contains(situacao.front())) return;
    if (!EmEdicao(MainTable)) return;
    const bool marca =
        MarcaDifalAutomatico(valorNota("CODIGO_EMPRESA").toDouble()) && valorItem("DIFERENCIAL_ALIQUOTA").toDouble() > 0;
    // Written only if it differs from what the box shows, so the row is not marked as changed
    // without need.
    if (cbxDifAliquota->isChecked() != marca) colocaCampo("CREDITA_DIFERENCIAL_ALIQUOTA", marca ? 1 : 0);
}

// A company without a parameter row reads as 0 and so has no automatic marking.
bool TF_Nota_Entrada_Detalhe_Item_Novo::MarcaDifalAutomatico(double empresa)
{
    return MainTable->database()->connection()
               .scalar(uR"(SELECT /*PRG #1759*/ COALESCE(marcar_auto_nota_entrada_difal, 0) FROM tulva_mat.parametro_materiais
                            WHERE codigo_empresa = CAST(:empresa AS numeric))"_s,
                       {{u"empresa"_s, empresa}})
               .toInt()
           > 0;
}

namespace {
// A withheld value released for typing, or computed; true: computed again (the box unchecked).
bool LiberaRetencao(platform::DBCheckBox* caixa, platform::DBEdit* campo)
{
    // The box alone decides: checked opens the edit for typing, unchecked closes it. The returned
    // value tells the caller that a typed figure has to be replaced by a computed one.
    const bool liberado = caixa->isChecked();
    campo->setEnabled(liberado);
    campo->setReadOnly(!liberado);
    frame::PintaAparencia(campo, frame::AparenciaLiberado(liberado));
    return !liberado;
}
} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoPrincipalClick()
{
    // A value just released stays as it is, ready to be changed. The computation runs when the
    // release is taken back.
    if (LiberaRetencao(chkLiberaRetencaoPrincipal, edtPrincipalRetApurada) && MainTable) CalculaRetencaoPrevidencia();
}
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberaRetencaoAdicionalClick()
{
    if (LiberaRetencao(chkLiberaRetencaoAdicional, edtAdicionalApurada) && MainTable) CalculaRetencaoPrevidencia();
}

// Repeats the check of a tax after its box was clicked and applies the states it gives for rate,
// box and value. A refused check leaves the controls as they are and shows nothing.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaChecagemLiberado(ResultadoLiberado::Checagem checagem)
{
    using K = ResultadoLiberado::Checagem;
    if (checagem == K::Nenhuma) return;
    platform::Connection& banco = MainTable->database()->connection();
    const auto numero = [this](const char* c) { return valorItem(c).toDouble(); };
    // A value edit and its box as the check leaves them: a disabled box is also unchecked.
    const auto aplica = [this](const std::optional<EstadoLiberado>& e, CaixaLiberada caixa) {
        // Without a state from the check, the edit and its box stay as chkLiberadoICMSClick left
        // them.
        if (!e) return;
        platform::DBCheckBox* box = CaixaDe(caixa);
        box->setEnabled(e->caixaHabilitada);
        // The stored flag has to go with the disabled box; otherwise the value would stay released
        // with no way for the user to take it back.
        if (!e->caixaHabilitada && valorItem(ColunaCaixa(caixa)).toInt() == 1) colocaCampo(ColunaCaixa(caixa), 0);
        platform::DBEdit* campo = CampoLiberadoDe(caixa);
        campo->setReadOnly(e->somenteLeitura);
        frame::PintaAparencia(campo, frame::AparenciaLiberado(e->destacado));
    };
    // The checks' refusals are their exits' to show: here only the edits' states of a check that passes.
    switch (checagem) {
    case K::Icms: {
        const auto categoria = [this](const char* c) {
            return Q_Categoria->active() && !Q_Categoria->isEmpty() && ValorDe(*Q_Categoria, QString::fromLatin1(c)).toInt() == 1 ? 1 : 0;
        };
        EntradaIcms e;
        e.situacao = valorItem("CODIGO_SITUACAO_TRIBUTARIA").toString();
        e.aliquota = numero("ICMS");
        e.valor = numero("VALOR_ICMS_NFE");
        e.transferencia = categoria("NOTA_TRANSFERENCIA_ICMS");
        e.regimeEspecial = categoria("POSSUI_REGIME_ESPECIAL");
        e.ressarcimentoSt = LeRessarcimentoSt(banco, valorNota("SEQUENCIAL_CATEGORIA_ENTRADA").toString());
        e.caixaMarcada = CaixasDoItem().icms;
        const ChecagemSituacao c = ValidaSituacaoTributariaICMS(LeSituacaoIcms(banco, e.situacao), e);
        if (!c.ok) return;
        // The rate is opened or closed only if the check has something to say about it.
        if (c.aliquotaAberta) Liga(DBEdit4, *c.aliquotaAberta);
        aplica(c.valor, CaixaLiberada::Icms);
        break;
    }
    case K::Ipi: {
        EntradaIpi e;
        e.aliquota = numero("IPI");
        e.valor = numero("VALOR_IPI_NFE");
        e.caixaMarcada = CaixasDoItem().ipi;
        const ChecagemSituacao c = ValidaSituacaoTributariaIPI(LeSituacaoIpi(banco, valorItem("SITUACAO_TRIBUTARIA_IPI").toString()), e);
        if (!c.ok) return;
        if (c.aliquotaAberta) Liga(DBEdit5, *c.aliquotaAberta);
        aplica(c.valor, CaixaLiberada::Ipi);
        break;
    }
    case K::PisCofins: {
        EntradaPisCofins e;
        e.situacao = valorItem("SITUACAO_TRIBUTARIA_PIS").toString();
        e.aliquotaPis = numero("ALIQUOTA_PERCENTUAL_PIS");
        e.valorPis = numero("VALOR_PIS_NFE");
        e.aliquotaCofins = numero("ALIQUOTA_PERCENTUAL_COFINS");
        e.valorCofins = numero("VALOR_COFINS_NFE");
        e.caixaPis = CaixasDoItem().pis;
        e.caixaCofins = CaixasDoItem().cofins;
        const ChecagemSituacao c = ValidaSituacaoTributariaPisCofins(LeSituacaoPisCofins(banco, e.situacao), e);
        if (!c.ok) return;
        // One answer serves the two rates, while the two values below have a state each.
        if (c.aliquotaAberta) {
            Liga(DBEdit53, *c.aliquotaAberta);
            Liga(DBEdit54, *c.aliquotaAberta);
        }
        aplica(c.valor, CaixaLiberada::Pis);
        aplica(c.valor2, CaixaLiberada::Cofins);
        break;
    }
    case K::Iss:
        // The ISS has no situation to check. Its state follows from the base, the rate and the box
        // alone.
        aplica(HabilitaValorLiberado(numero("BASE_CALCULO_ISS"), numero("ALIQUOTA_ISS"), CaixasDoItem().iss), CaixaLiberada::Iss);
        break;
    case K::Nenhuma: break;
    }
}

} // namespace tulva::entry_notes::items
