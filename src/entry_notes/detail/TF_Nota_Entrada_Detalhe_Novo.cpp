// "Detalhes Nota Entrada": the entry-note detail window.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "entry_notes/base/AnexosNotaEntrada.h"
#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/FechamentoDetalhe.h"
#include "entry_notes/detail/LayoutDetalhe.h"
#include "entry_notes/detail/PesquisaItensDetalhe.h"
#include "entry_notes/detail/PostagemItemEntrada.h"
#include "entry_notes/detail/RegraCategoriaDetalhe.h"
#include "entry_notes/detail/RegraIdentidadeDetalhe.h"
#include "entry_notes/detail/RegraHabilitacaoDetalhe.h"
#include "entry_notes/detail/RegraTransporteDetalhe.h"
#include "entry_notes/detail/TotaisNotaEntrada.h"
#include "entry_notes/detail/WebhookReclassificacao.h"
#include "entry_notes/items/ChecagemImpostoItem.h"
#include "entry_notes/items/ImportacaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "entry_notes/subforms/RegrasDocumentosReferenciados.h"
#include "entry_notes/subforms/RegrasOutraTributacao.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include "entry_notes/xml_document_service/WS_MDE.h"
#include "fiscal_docs/console/ClienteEdoc.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "frame/ManagerEdoc.h"
#include "frame/Biblioteca.h"
#include "entry_notes/base/ObjetoCustoConta.h"
#include "frame/ContaContabil.h"
#include "frame/Controles.h"
#include "frame/Rotinas.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/FormBuilder.h"
#include "platform/Uncaught.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QApplication>
#include <QComboBox>
#include <QThread>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

namespace {

// Every column Upd_Item_Entrada writes, in the order of its insert; the update sets them all but
// the note's, the item's and the material sequence's keys, plus OPERACAO_ST_DIEF.
const char* const kColunasItem[] = {
    "SEQUENCIAL_NOTA_ENTRADA", "CODIGO_ALMOXARIFADO", "CODIGO_MATERIAL", "VALOR_TOTAL", "UTILIZACAO", "ICMS",
    "ALIQUOTA_ICMS_NFE", "IPI", "ALIQUOTA_IPI_NFE", "SEQUENCIAL_MATERIAL", "QUANTIDADE", "QUANTIDADE_CONFERIDA",
    "VALOR_UNITARIO", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO", "REDUCAO_ICMS",
    "CREDITA_ICMS", "CREDITA_IPI", "CODIGO_UNIDADE_MEDIDA", "QUANTIDADE_CONVERSAO", "VALOR_MERCADORIA", "VALOR_IPI",
    "SEQUENCIAL_ITEM_ENTRADA", "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "QUANTIDADE_UND",
    "UNIDADE_ENTRADA", "QUANTIDADE_CAIXA", "APLICACAO_DIRETA", "DETALHES", "CODIGO_SITUACAO_TRIBUTARIA",
    "SITUACAO_TRIBUTARIA_ICMS", "CODIGO_NATUREZA_OPERACAO", "ID_BEM", "DESCRICAO_BEM", "COMPLEMENTO_BEM", "ID_CATEGORIA_BEM",
    "ID_MARCA_BEM", "ID_MODELO_BEM", "NUMERO_SERIE_BEM", "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM",
    "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "CODIGO_OBJETO_CUSTO_BEM", "ID_LOCAL_BEM", "RESPONSAVEL_BEM",
    "CREDITA_PIS", "CREDITA_COFINS", "OBSERVACAO_LOCAL_BEM", "CODIGO_BEM_INICIAL", "GERAR_CIAP_BEM", "VALOR_BASE_CIAP_BEM",
    "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "ID_AGREGADO", "NUMERO_PLACA_REGISTRO", "SITUACAO_TRIBUTARIA_IPI",
    "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "CREDITA_ICMS_ST",
    "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "DIFERENCIAL_ALIQUOTA", "VALOR_FRETE", "BASE_CALCULO_IPI", "VALOR_IPI_NFE",
    "ALIQUOTA_ICMS_INTERNO", "CODIGO_TIPO_CREDITO", "CODIGO_BASE_CREDITO", "SITUACAO_TRIBUTARIA_PIS",
    "SITUACAO_TRIBUTARIA_COFINS", "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS",
    "ALIQUOTA_PERCENTUAL_COFINS", "ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
    "BASE_CALCULO_COFINS", "NUMERO_DI", "DATA_REGISTRO_DI", "TIPO_DI", "ID_ENTIDADE_EXPORTADOR", "NUMERO_ACDRAW",
    "LOCAL_DESEMBARACO", "UF_DESEMBARACO", "DATA_DESEMBARACO", "DESPESAS_ACESSORIAS", "DESCONTO_NOTA", "TRIBUTACAO_ALTERADA_MANUAL",
    "NUMERO_PARCELA_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "DESTACA_IPI_BASE_CALCULO_ICMS", "BASE_CALCULO_IMPORTACAO",
    "DESPESAS_ADUANEIRAS", "VALOR_IMPOSTO_IMPORTACAO", "IOF", "FORMATO_ICMS_ST_RETIDO", "BASE_CALCULO_ICMS_ST_RETIDO",
    "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_LIVROS",
    "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "IMPRIME_OBS_CST_ICMS_NOTA",
    "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IVA_INCISO", "IVA_CAIXA", "TPVIA_TRANSPORTE_INTERMEDIARIO",
    "CREDITA_DIFERENCIAL_ALIQUOTA", "IMPORT_VALOR_ADICIONAL_RENOV", "IMPORT_TIPO_INTERMEDIADOR", "IMPORT_ID_ENTIDADE_INTER",
    "NCM", "QUANTIDADE_AUXILIAR", "NAO_CONSIDERA_DESCONTO", "DIFAL_BASE_ICMS_DESTINO", "DIFAL_ALIQUOTA_ICMS_DESTINO",
    "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_PERCENTUAL_POBREZA",
    "DIFAL_VALOR_COMBATE_POBREZA", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_ALIQUOTA_INTERESTADUAL", "LIBERADO_VALOR_ICMS_NFE",
    "LIBERADO_VALOR_IPI_NFE", "LIBERADO_VALOR_PIS_NFE", "LIBERADO_VALOR_COFINS_NFE", "LIBERADO_VALOR_ISS",
    "PREV_POSSUI_CONTRIBUICAO", "CODIGO_TIPO_IMPOSTO", "CODIGO_TIPO_SERVICO", "PREV_BASE_CALCULO", "PREV_ALIQUOTA",
    "PREV_RETENCAO_SUBCONTRATADO", "PREV_BASE_15_ANOS", "PREV_BASE_20_ANOS", "PREV_BASE_25_ANOS", "PREV_ALIQUOTA_15_ANOS",
    "PREV_ALIQUOTA_20_ANOS", "PREV_ALIQUOTA_25_ANOS", "PREV_RETENCAO_PRINCIPAL", "PREV_RETENCAO_ADICIONAL",
    "SEQUENCIAL_NOTA_SAIDA", "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL", "LIBERA_BASE_DIF_ALIQUOTA",
    "BASE_DIFERENCIAL_ALIQUOTA", "ICMS_DIFERIDO", "FORMA_CALCULO_DIFAL", "ID_PARAMETRO_IMP_ENT_ICMS",
    "ID_PARAMETRO_IMP_ENT_IPI", "ID_PARAMETRO_IMP_ENT_PISCOFINS", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
    "LIBERA_VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA", "ALIQUOTA_ESTADO_ORIGEM",
    "MOTIVO_DESONERACAO_ICMS", "COD_AJUSTE_ICMS_DESONERADO"};

// The field of the item dataset a column takes: the rates come from the ICMS and IPI fields, the
// ICMS situation from CODIGO_SITUACAO_TRIBUTARIA, the released flags from the query's NVL copies.
QString CampoDoItem(const QString& coluna)
{
    if (coluna == u"ALIQUOTA_ICMS_NFE") return u"ICMS"_s;
    if (coluna == u"ALIQUOTA_IPI_NFE") return u"IPI"_s;
    if (coluna == u"SITUACAO_TRIBUTARIA_ICMS") return u"CODIGO_SITUACAO_TRIBUTARIA"_s;
    if (coluna.startsWith(u"LIBERADO_VALOR_") || coluna == u"LIBERA_VALOR_DESONERACAO") return coluna + u'1';
    return coluna;
}

// The item fields whose Null is written as 0 (the ICMS and IPI fields in both the columns they
// name and the rates that take them).
bool NuloViraZero(const QString& campo)
{
    static const QStringList zeros = {
        u"VALOR_TOTAL"_s,      u"ICMS"_s,           u"IPI"_s,           u"QUANTIDADE"_s,           u"QUANTIDADE_CONFERIDA"_s,
        u"VALOR_UNITARIO"_s,   u"PERCENTUAL_DESCONTO"_s, u"PERCENTUAL_ACRESCIMO"_s, u"VALOR_DESCONTO"_s, u"VALOR_ACRESCIMO"_s,
        u"REDUCAO_ICMS"_s,     u"CREDITA_ICMS"_s,   u"CREDITA_IPI"_s,   u"QUANTIDADE_CONVERSAO"_s, u"VALOR_MERCADORIA"_s,
        u"VALOR_IPI"_s,        u"QUANTIDADE_UND"_s, u"ALIQUOTA_DESONERACAO"_s, u"VALOR_DESONERACAO"_s,
        u"LIBERA_VALOR_DESONERACAO1"_s};
    return zeros.contains(campo);
}

QString ValorDoItem(const QString& coluna)
{
    // An item written without its key takes the next of the sequence, never a Null key.
    if (coluna == u"SEQUENCIAL_ITEM_ENTRADA")
        return u"COALESCE(CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric), nextval('tulva_mat.sq_item_entrada'))"_s;
    const QString campo = CampoDoItem(coluna);
    return NuloViraZero(campo) ? u"COALESCE(CAST(:%1 AS numeric), 0)"_s.arg(campo) : u':' + campo;
}

// Upd_Item_Entrada's three statements, made once from the program's own column list.
void MontaUpdItemEntrada(platform::UpdateSql& upd)
{
    QStringList colunas, valores, sets;
    for (const char* c : kColunasItem) {
        const QString coluna = QString::fromLatin1(c);
        colunas << coluna;
        valores << ValorDoItem(coluna);
        if (coluna != u"SEQUENCIAL_NOTA_ENTRADA" && coluna != u"SEQUENCIAL_ITEM_ENTRADA" && coluna != u"SEQUENCIAL_MATERIAL")
            sets << coluna + u" = "_s + ValorDoItem(coluna);
    }
    sets << u"OPERACAO_ST_DIEF = :OPERACAO_ST_DIEF"_s;
    upd.insertSql = u"INSERT INTO tulva_mat.item_entrada (%1)\nVALUES (%2)"_s.arg(colunas.join(u", "), valores.join(u", "));
    upd.modifySql = u"UPDATE tulva_mat.item_entrada\n   SET %1\n WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA"_s.arg(
        sets.join(u",\n       "));
    upd.deleteSql = u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = :OLD_SEQUENCIAL_ITEM_ENTRADA"_s;
}

// The items of the note with what the grid and the item window show of their material (stock
// unit, batch control, NCM; under a return bulletin of the note the product's name), store room,
// average cost (figured once for each material of the note: it reads the material's stored
// items), the supplier's own code, situations (the IPI and PIS/COFINS ones by the columns the item
// window writes, the older ones when those are empty; with the PIS/COFINS situation's base
// exception and deductions, 0 when it has none), the book observation's CST, CFOP, asset (its model, location and the asset it
// is an aggregate of), the clearance state's name, the unit's description, the import's
// intermediary, bulletin, credit, exporter, tax type, whether the material's product is composed,
// the PIS/COFINS bases and values by origin with their sums, social-security processes (the totals
// start at zero: the item window sums them), the remittance note and the origin state's rate;
// only items with store room, material and note keys above zero. The origin rate, when the item has none but pays a rate difference, is the
// internal rate less that difference.
const char* const kSqlItemEntrada = R"(
    SELECT /*PRG #1754*/ i.*, 0 AS selecionado,
           COALESCE(i.liberado_valor_icms_nfe, 0) AS liberado_valor_icms_nfe1,
           COALESCE(i.liberado_valor_ipi_nfe, 0) AS liberado_valor_ipi_nfe1,
           COALESCE(i.liberado_valor_pis_nfe, 0) AS liberado_valor_pis_nfe1,
           COALESCE(i.liberado_valor_cofins_nfe, 0) AS liberado_valor_cofins_nfe1,
           COALESCE(i.liberado_valor_iss, 0) AS liberado_valor_iss1,
           COALESCE(i.libera_valor_desoneracao, 0) AS libera_valor_desoneracao1,
           i.aliquota_icms_nfe AS icms_nfe,
           CASE WHEN bo.id_boletim_ocorrencia_dev IS NOT NULL THEN COALESCE(p.descricao, m.nome) ELSE m.nome END AS nome_material,
           m.unidade_estoque, COALESCE(m.utiliza_lote_validade, 0) AS utiliza_lote_validade,
           m.sequencial_classificacao_fiscal AS id_classificacao_fiscal, cf.codigo_ncm,
           (SELECT max(mf.codigo_material_fornecedor) FROM tulva_mat.material_fornecedor mf
             WHERE mf.codigo_material = i.codigo_material AND mf.codigo_fornecedor = n.codigo_fornecedor) AS codigo_material_fornecedor,
           sti.descricao AS descricao_situacao_icms, stp.descricao AS descricao_situacao_ipi,
           (SELECT so.descricao FROM tulva_fis.situacao_tributaria so
             WHERE CASE WHEN so.codigo ~ '^[0-9]+$' THEN CAST(so.codigo AS numeric) END = i.imprime_obs_cst_icms_nota
             ORDER BY so.codigo LIMIT 1) AS desc_cst_obs_icms,
           stpc.descricao AS descricao_situacao_pis_cofins, nat.descricao AS descricao_natureza_operacao,
           b.codigo_bem, b.marca_bem, cb.descricao AS descricao_categoria_bem,
           COALESCE(cb.calcular_depreciacao, 0) AS calcular_depreciacao, ob.descricao AS descricao_objeto_custo_bem,
           mb.codigo AS codigo_modelo_bem, mb.descricao AS desc_modelo_bem, lb.descricao AS desc_local,
           ag.codigo_bem AS codigo_bem_agregado, ag.descricao AS descricao_bem_agregado,
           ag.codigo_bem AS codigo_agregado, ag.descricao AS desc_agregado,
           mk.codigo AS codigo_marca_bem, mk.descricao AS desc_marca_bem,
           ud.nome AS nome_uf_desembaraco, um.descricao AS descricao_unidade_medida,
           ei.nome AS nome_entidade_intermediador,
           COALESCE(stpc.possui_excecao_base_pis_cofins, 0) AS possui_excecao_base_pis_cofins,
           COALESCE(stpc.deduz_icms_base_pis, 0) AS deduz_icms_base_pis,
           COALESCE(stpc.deduz_icms_base_cofins, 0) AS deduz_icms_base_cofins,
           COALESCE(stpc.deduz_fecp_base_pis, 0) AS deduz_fecp_base_pis,
           COALESCE(stpc.deduz_fecp_base_cofins, 0) AS deduz_fecp_base_cofins,
           CASE WHEN bo.id_boletim_ocorrencia_dev IS NOT NULL
                THEN 'Pedido: ' || COALESCE(CAST(bo.numero_pedido AS text), '') || ' - '
                     || CASE WHEN bo.devolucao_integral = 1 THEN 'Integral' ELSE 'Parcial' END END AS desc_boletim,
           tc.descricao AS descricao_tipo_credito, bc.descricao AS descricao_base_credito,
           fe.codigo_fornecedor AS codigo_fornecedor_exportador, fe.razao_social AS nome_exportador,
           sti.codigo_tipo_tributacao, COALESCE(tpi.permitir_aliquotas_diversas, 0) AS permitir_aliquotas_diversas,
           tpi.descricao AS descricao_tipo_imposto, rcs.descricao AS descricao_tipo_servico,
           COALESCE(pr.principal, 0) AS prev_valor_processo_principal, COALESCE(pr.adicional, 0) AS prev_valor_processo_adicional,
           0::numeric AS prev_total_principal, 0::numeric AS prev_total_adicional, 0::numeric AS prev_total_geral,
           ns.nota_saida AS nota_remessa,
           CASE WHEN COALESCE(i.diferencial_aliquota, 0) > 0 AND i.aliquota_estado_origem IS NULL
                     AND COALESCE(i.aliquota_icms_interno, 0) > 0
                THEN i.aliquota_icms_interno - i.diferencial_aliquota ELSE i.aliquota_estado_origem END AS aliquotaestadoorigem,
           substr(lpad(CAST(i.codigo_material AS text), 6, '0') || ' - ' || COALESCE(m.nome, ''), 1, 200) AS material,
           a.descricao AS nome_almoxarifado,
           substr(lpad(CAST(i.codigo_almoxarifado AS text), 4, '0') || ' - ' || COALESCE(a.descricao, ''), 1, 50) AS almoxarifado,
           cm.custo_medio,
           n.codigo_empresa, n.total_produtos AS total_produtos_nota, n.descontos AS descontos_nota,
           n.despesas_acessorias AS despesas_acessorias_nota, n.frete AS frete_nota, n.codigo_fornecedor,
           CASE WHEN EXISTS (SELECT 1 FROM tulva_ven.produto pd
                               JOIN tulva_ven.composicao c ON c.sequencial_produto = pd.sequencial_produto
                              WHERE pd.codigo_material = i.codigo_material) THEN 1 ELSE 0 END AS possui_composicao,
           ic.valor_isento_icms, ic.valor_outras_icms, ic.valor_isento_ipi, ic.valor_outras_ipi,
           pc.base_pis_mi, pc.valor_pis_mi, pc.base_pis_nt, pc.valor_pis_nt, pc.base_pis_ex, pc.valor_pis_ex,
           pc.base_cofins_mi, pc.valor_cofins_mi, pc.base_cofins_nt, pc.valor_cofins_nt, pc.base_cofins_ex, pc.valor_cofins_ex,
           pc.base_pis_mi + pc.base_pis_nt + pc.base_pis_ex AS base_credito_pis,
           pc.valor_pis_mi + pc.valor_pis_nt + pc.valor_pis_ex AS valor_credito_pis,
           pc.base_cofins_mi + pc.base_cofins_nt + pc.base_cofins_ex AS base_credito_cofins,
           pc.valor_cofins_mi + pc.valor_cofins_nt + pc.valor_cofins_ex AS valor_credito_cofins,
           (SELECT c.codigo_conta_contabil FROM tulva_mat.nota_entrada_custo c
             WHERE c.sequencial_nota_entrada = i.sequencial_nota_entrada
             ORDER BY c.id_nota_entrada_custo LIMIT 1) AS codigo_conta_contabil
      FROM tulva_mat.item_entrada i
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
      LEFT JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
      LEFT JOIN tulva_mat.almoxarifado a ON a.codigo_almoxarifado = i.codigo_almoxarifado
      LEFT JOIN tulva_fis.v_nota_entrada_icms ic ON ic.sequencial_item_entrada = i.sequencial_item_entrada
      LEFT JOIN tulva_fis.v_nota_entrada_pis_cofins pc ON pc.sequencial_item_entrada = i.sequencial_item_entrada
      LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = m.sequencial_classificacao_fiscal
      LEFT JOIN tulva_fis.situacao_tributaria sti ON sti.codigo = i.codigo_situacao_tributaria
      LEFT JOIN tulva_fis.situacao_tributaria_ipi stp
             ON stp.codigo_situacao_ipi = COALESCE(i.situacao_tributaria_ipi, i.situacao_ipi) AND stp.operacao = 'E'
      LEFT JOIN tulva_fis.situacao_tributaria_pis_cofins stpc
             ON stpc.codigo_situacao_pis_cofins = COALESCE(i.situacao_tributaria_pis, i.situacao_pis) AND stpc.operacao = 'E'
      LEFT JOIN tulva_mat.natureza_operacao nat ON nat.codigo_natureza_operacao = i.codigo_natureza_operacao
      LEFT JOIN tulva_fis.bem b ON b.sequencial_bem = i.id_bem
      LEFT JOIN tulva_fis.categoria_bem cb ON cb.id_categoria_bem = i.id_categoria_bem
      LEFT JOIN tulva_ger.objeto_custo ob ON ob.codigo_objeto_custo = i.codigo_objeto_custo_bem
      LEFT JOIN tulva_fis.modelo_bem mb ON mb.id_modelo_bem = i.id_modelo_bem
      LEFT JOIN tulva_fis.local_bem lb ON lb.id_local_bem = i.id_local_bem
      LEFT JOIN tulva_fis.bem ag ON ag.sequencial_bem = i.id_agregado
      LEFT JOIN tulva_fis.marca_bem mk ON mk.id_marca_bem = i.id_marca_bem
      LEFT JOIN tulva_mat.estado ud ON ud.uf = i.uf_desembaraco
      LEFT JOIN tulva_mat.unidade_medida um ON um.codigo_unidade_medida = i.codigo_unidade_medida
      LEFT JOIN tulva_ven.entidade ei ON ei.id_entidade = i.import_id_entidade_inter
      LEFT JOIN tulva_fis.tipo_credito tc ON tc.codigo_tipo_credito = i.codigo_tipo_credito
      LEFT JOIN tulva_fis.base_credito bc ON bc.codigo_base_credito = i.codigo_base_credito
      LEFT JOIN LATERAL (SELECT f.codigo_fornecedor, f.razao_social FROM tulva_mat.fornecedor f
                          WHERE f.id_entidade = i.id_entidade_exportador
                          ORDER BY f.codigo_fornecedor LIMIT 1) fe ON true
      LEFT JOIN tulva_fis.tipo_imposto tpi ON tpi.codigo_tipo_imposto = i.codigo_tipo_imposto
      LEFT JOIN tulva_fis.v_reinf_classificacao_servicos rcs ON rcs.codigo = i.codigo_tipo_servico
      LEFT JOIN (SELECT x.sequencial_item_entrada, sum(x.valor_processo) FILTER (WHERE x.tipo = 'P') AS principal,
                        sum(x.valor_processo) FILTER (WHERE x.tipo = 'A') AS adicional
                   FROM tulva_mat.item_entrada_processo x GROUP BY x.sequencial_item_entrada) pr
             ON pr.sequencial_item_entrada = i.sequencial_item_entrada
      LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = i.sequencial_nota_saida
      LEFT JOIN LATERAL (SELECT d.id_boletim_ocorrencia_dev, pe.numero_pedido, d.devolucao_integral
                           FROM tulva_ven.boletim_ocorrencia_dev d
                           LEFT JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = d.sequencial_pedido
                          WHERE d.sequencial_nota_entrada = i.sequencial_nota_entrada AND COALESCE(d.operacao, ' ') <> 'R'
                          ORDER BY d.id_boletim_ocorrencia_dev LIMIT 1) bo ON true
      LEFT JOIN (SELECT x.codigo_material, tulva_mat.custo_medio(x.codigo_material, localtimestamp, x.codigo_empresa) AS custo_medio
                   FROM (SELECT DISTINCT it.codigo_material, nt.codigo_empresa
                           FROM tulva_mat.item_entrada it
                           JOIN tulva_mat.nota_entrada nt ON nt.sequencial_nota_entrada = it.sequencial_nota_entrada
                          WHERE it.sequencial_nota_entrada = :sequencial_nota_entrada) x) cm
             ON cm.codigo_material = i.codigo_material
      LEFT JOIN LATERAL (SELECT pd.descricao FROM tulva_ven.produto pd WHERE pd.codigo_material = i.codigo_material
                          ORDER BY pd.sequencial_produto LIMIT 1) p ON true
     WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
       AND i.codigo_almoxarifado > 0 AND i.codigo_material > 0 AND i.sequencial_nota_entrada > 0
     ORDER BY i.sequencial_item_entrada)";

// The purchase orders the note delivers, each with its payment terms (40 characters): the
// condition its supplier quoted in the order's purchase process (the latest round that has one),
// else the order's own payment forms. An order whose process quoted only other suppliers is
// listed still, with its own forms.
const char* const kSqlOrdemCompraEntregue = R"(
    SELECT /*PRG #1754*/ v.*,
           substr(COALESCE(cp.descricao, tulva_mat_pkg_ordem_compra.concatena_forma_pagamento(v.numero_ordem_compra,
                                                                                               v.ano_ordem_compra)),
                  1, 40) AS prazo_pagamento
      FROM tulva_mat.v_ordem_compra_entregue v
      LEFT JOIN LATERAL (SELECT p.descricao
                           FROM tulva_mat.cotacao_compra c
                           JOIN tulva_mat.cotacao_compra_fornecedor cf
                             ON cf.id_cotacao_compra = c.id_cotacao_compra AND cf.codigo_fornecedor = v.codigo_fornecedor
                           JOIN tulva_mat.condicao_pagamento_compra p
                             ON p.sequencial_condicao_pagamento = cf.sequencial_condicao_pagamento
                          WHERE c.sequencial_processo_compra = v.sequencial_processo_compra AND p.descricao IS NOT NULL
                          ORDER BY c.id_cotacao_compra DESC LIMIT 1) cp ON true
     WHERE v.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY v.ano_ordem_compra, v.numero_ordem_compra)";

// The note's payables, every column of their row: those of the note without an instalment link,
// at their value, and those an instalment link ties to it, at what the link paid; each with the
// total of its kind.
const char* const kSqlTituloPagar = R"(
    SELECT /*PRG #1754*/ t.*, t.valor AS valor_titulo, sum(t.valor) OVER () AS valor_total
      FROM tulva_fin.v_titulo_pagar t
     WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
    UNION ALL
    SELECT t.*, v.valor_pago AS valor_titulo, sum(v.valor_pago) OVER () AS valor_total
      FROM tulva_mat.vencimentos_nota v
      JOIN tulva_fin.v_titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
     WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
     ORDER BY data_vencimento, sequencial_titulo_pagar)";

// The ICMS, IPI, PIS, COFINS and ISS lines (1 to 4 and 11; without ISS on a freight note) of
// tax treatments 1 to 5; "IVA" for ICMS in the country that calls it so.
const char* const kSqlGridTributacao = R"(
    SELECT /*PRG #1754*/ t.*,
           CASE t.codigo_tipo_imposto WHEN 1 THEN CASE WHEN CAST(:codigo_pais AS numeric) = 5860 THEN 'IVA' ELSE 'ICMS' END
                WHEN 2 THEN 'IPI' WHEN 3 THEN 'PIS' WHEN 4 THEN 'COFINS' WHEN 11 THEN 'ISS' END AS tipo_imposto
      FROM tulva_mat.v_tributacao_entrada t
     WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada
       AND ((CAST(:frete AS numeric) = 0 AND t.codigo_tipo_imposto IN (1, 2, 3, 4, 11))
            OR (CAST(:frete AS numeric) = 1 AND t.codigo_tipo_imposto IN (1, 2, 3, 4)))
       AND t.codigo_tipo_tributacao BETWEEN 1 AND 5
     ORDER BY tipo_imposto)";

// The other taxes: treatment 1, in the country 55 the types the summary leaves out, in other
// countries every type; a freight note also lists every type but 1 to 4. The type's name and
// flags come from the type itself.
const char* const kSqlOutraTributacao = R"(
    SELECT /*PRG #1754*/ t.sequencial_tributacao_entrada, t.sequencial_nota_entrada, t.codigo_tipo_imposto,
           t.codigo_tipo_tributacao, t.codigo_natureza_operacao, t.base_calculo, t.aliquota, t.imposto_creditado,
           t.origem, t.destacado, t.id_tipo_retencao_irrf, t.liberado_imposto_creditado, t.codigo_retencao,
           t.descricao_codigo_retencao, ti.descricao AS nome_imposto, ti.retencao_fonte, ti.base_calculo_cumulativa,
           ti.tipo_aliquota_imp_retencao
      FROM tulva_mat.v_tributacao_entrada t
      LEFT JOIN tulva_fis.tipo_imposto ti ON ti.codigo_tipo_imposto = t.codigo_tipo_imposto
     WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada
       AND t.codigo_tipo_tributacao = 1
       AND ((COALESCE(CAST(:codigo_pais AS numeric), 0) = 55 AND t.codigo_tipo_imposto NOT IN (1, 2, 3, 4, 11))
            OR COALESCE(CAST(:codigo_pais AS numeric), 0) <> 55
            OR (CAST(:frete AS numeric) = 1 AND t.codigo_tipo_imposto NOT IN (1, 2, 3, 4)))
     ORDER BY t.sequencial_tributacao_entrada)";

// An other-tax line's type as its checks read it, for the note's country and category, with the
// withholding type the type permits for the typed code.
const char* const kSqlTipoOutraTributacao = R"(
    SELECT /*PRG #1754*/
           EXISTS (SELECT 1 FROM tulva_fis.pais pa
                     JOIN tulva_fis.pais_tipo_imposto pt ON pt.id_pais = pa.id_pais
                    WHERE pa.codigo_pais = :codigo_pais AND pt.codigo_tipo_imposto = ti.codigo_tipo_imposto),
           COALESCE(ti.entrada, 0) = 1, ti.permitir_todas_categorias,
           EXISTS (SELECT 1 FROM tulva_fis.tipo_imposto_categoria_entrada c
                    WHERE c.codigo_tipo_imposto = ti.codigo_tipo_imposto AND c.sequencial_categoria_entrada = :categoria),
           COALESCE(ti.retencao_fonte, 0) = 1, COALESCE(ti.base_calculo_cumulativa, 0) = 1,
           (SELECT r.id_tipo_retencao_irrf FROM tulva_fis.tipo_retencao_irrf r
              JOIN tulva_fis.tipo_imposto_ret_permitido p ON p.id_tipo_retencao_irrf = r.id_tipo_retencao_irrf
             WHERE p.codigo_tipo_imposto = ti.codigo_tipo_imposto AND r.codigo_retencao = :codigo_retencao
             ORDER BY r.id_tipo_retencao_irrf LIMIT 1)
      FROM tulva_fis.tipo_imposto ti
     WHERE ti.codigo_tipo_imposto = :tipo)";

const char* const kSqlFreteNota = R"(
    SELECT /*PRG #1754*/ f.*, n.nota_entrada, n.serie, n.especie, n.data_entrada, n.valor_total, n.codigo_fornecedor, fo.razao_social
      FROM tulva_mat.frete_nota_entrada f
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = f.sequencial_nota_entrada
      LEFT JOIN tulva_mat.fornecedor fo ON fo.codigo_fornecedor = n.codigo_fornecedor
     WHERE f.sequencial_nota_frete = :sequencial_nota_entrada
     ORDER BY f.sequencial_frete_nota_entrada)";

const char* const kSqlDistribuicaoCusto = R"(
    SELECT /*PRG #1754*/ c.*, e.descricao AS descricao_empenho, o.descricao AS descricao_objeto_custo,
           c.codigo_conta_contabil AS conta, cc.descricao AS descricao_conta_contabil
      FROM tulva_mat.nota_entrada_custo c
      LEFT JOIN tulva_ger.empenho e ON e.codigo_empenho = c.codigo_empenho
      LEFT JOIN tulva_fis.conta_contabil cc ON cc.codigo_conta_contabil = c.codigo_conta_contabil
      LEFT JOIN tulva_ger.objeto_custo o ON o.codigo_objeto_custo = c.codigo_objeto_custo
     WHERE c.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
     ORDER BY c.id_nota_entrada_custo)";

const char* const kSqlTotalCusto = R"(
    SELECT /*PRG #1754*/ COALESCE(sum(c.valor), 0) AS valor_distribuido,
           (SELECT n.valor_total FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :sequencial_nota_entrada)
             - COALESCE(sum(c.valor), 0) AS a_distribuir
      FROM tulva_mat.nota_entrada_custo c
     WHERE c.sequencial_nota_entrada = :sequencial_nota_entrada)";

const char* const kSqlHistoricoEquip = R"(
    SELECT /*PRG #1754*/ h.*, b.codigo_bem, b.descricao AS descricao_bem, rpad(COALESCE(h.observacoes, ''), 50) AS observacao_grid
      FROM tulva_mat.historico_nota_equipamento h
      LEFT JOIN tulva_fis.bem b ON b.id_bem = h.id_bem
     WHERE h.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY h.id_historico_nota_equipamento)";

// The export invoices charged to the note with the invoice's number and its sales order.
const char* const kSqlNotaEntradaInvoice = R"(
    SELECT /*PRG #1754*/ i.*, iv.numero_invoice, iv.id_ordem_venda AS ordem_venda, ov.descricao AS descricao_ordem_venda
      FROM tulva_mat.nota_entrada_invoice i
      LEFT JOIN tulva_ven.invoice iv ON iv.id_invoice = i.id_invoice
      LEFT JOIN tulva_ven.ordem_venda ov ON ov.id_ordem_venda = iv.id_ordem_venda
     WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY i.id_nota_entrada_invoice)";

// The cattle purchase orders of the note with the rancher, the property and the order's total.
const char* const kSqlOrdCompAnimais = R"(
    SELECT /*PRG #1754*/ o.*, en.nome AS nome_pecuarista, pr.nome AS nome_propriedade, oc.valor_total AS valor_total_ordem
      FROM tulva_mat.nota_entrada_ordem_compra_gado o
      LEFT JOIN tulva_pec.ordem_compra_gado oc ON oc.id_ordem_compra_gado = o.id_ordem_compra_gado
      LEFT JOIN tulva_pec.pecuarista pe ON pe.id_pecuarista = oc.id_pecuarista
      LEFT JOIN tulva_ven.entidade en ON en.id_entidade = pe.id_entidade
      LEFT JOIN tulva_pec.propriedade_rural pr ON pr.sequencial_propriedade_rural = oc.sequencial_propriedade_rural
     WHERE o.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY o.id_nota_entrada_ord_comp_gado)";

// The note's divergences and their state: resolved once the note is closed, cancelled or denied,
// or, with the divergence console, once their occurrence item is approved. The console (1) lists
// only the divergences no occurrence took yet: the others show under "Divergências Compra".
const char* const kSqlCompra = R"(
    SELECT /*PRG #1754*/ d.ocorrencia, d.valor_a, d.valor_b, d.tipo, d.id_nota_entrada_divergencia,
           CASE WHEN n.situacao IN ('F', 'C', 'R') THEN 'R'
                WHEN CAST(:console AS numeric) = 1
                     AND EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_ocorr_item oi
                                  WHERE oi.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia AND oi.situacao = 'A')
                THEN 'R' ELSE 'P' END AS situacao_divergencia,
           n.situacao AS situacao_nota
      FROM tulva_mat.nota_entrada_divergencia d
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada
     WHERE d.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
       AND (CAST(:console AS numeric) = 0
            OR NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada_ocorr_item oi
                            WHERE oi.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia))
     ORDER BY d.id_nota_entrada_divergencia)";

// The divergences an occurrence of the purchasing department took and has not resolved yet.
const char* const kSqlDivergenciaCompra = R"(
    SELECT /*PRG #1754*/ d.ocorrencia, d.valor_a, d.valor_b, d.tipo, d.id_nota_entrada_divergencia, o.id_nota_entrada_ocorrencia,
           CASE o.situacao WHEN 'P' THEN 'Pendente' WHEN 'A' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Resolvida'
                ELSE 'Pendente' END AS situacao_ocorrencia
      FROM tulva_mat.nota_entrada_divergencia d
      JOIN tulva_mat.nota_entrada_ocorr_item oi ON oi.id_nota_entrada_divergencia = d.id_nota_entrada_divergencia
      JOIN tulva_mat.nota_entrada_ocorrencia o ON o.id_nota_entrada_ocorrencia = oi.id_nota_entrada_ocorrencia
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND COALESCE(o.situacao, 'P') <> 'R'
     ORDER BY d.id_nota_entrada_divergencia)";

// The items of the resolved occurrences of the note's divergences: what was diverging, how the
// purchasing occurrence resolved it, who made and who approved it.
const char* const kSqlItensOcorencias = R"(
    SELECT /*PRG #1754*/ o.id_nota_entrada_ocorrencia, oi.id_nota_entrada_ocorr_item, d.id_nota_entrada_divergencia,
           d.ocorrencia AS descricao_divergencia, d.valor_a, d.valor_b,
           CASE oi.tipo_divergencia WHEN 'NO' THEN 'Nota Entrada x Ordem Compra' WHEN 'NF' THEN 'Nota Entrada x Físico'
                END AS tipo_divergencia,
           CASE oi.situacao WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação' WHEN 'A' THEN 'Aprovada'
                WHEN 'R' THEN 'Reprovada' END AS situacao_item,
           oc.descricao AS descricao_ocorrencia, COALESCE(oc.necessita_justificativa, 0) AS necessita_justificativa,
           COALESCE(oc.necessita_aprovacao, 0) AS necessita_aprovacao, oc.operacao, 'Resolvida' AS situacao_ocorrencia,
           oi.justificativa, oi.usuario_criacao, oi.data_criacao, oi.usuario_aprovacao, oi.data_aprovacao
      FROM tulva_mat.nota_entrada_ocorrencia o
      JOIN tulva_mat.nota_entrada_ocorr_item oi ON oi.id_nota_entrada_ocorrencia = o.id_nota_entrada_ocorrencia
      JOIN tulva_mat.nota_entrada_divergencia d ON d.id_nota_entrada_divergencia = oi.id_nota_entrada_divergencia
      LEFT JOIN tulva_mat.ocorrencias_compras oc ON oc.id_ocorrencias_compras = oi.id_ocorrencias_compras
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND o.situacao = 'R'
     ORDER BY o.id_nota_entrada_ocorrencia, oi.id_nota_entrada_ocorr_item)";

// The physical reception's divergence of each material of the note, from the database's own
// comparison; the product as code and name, the tolerance as "12,50%" right-aligned in nine.
const char* const kSqlDivergenciaRecepcaoFisica = R"(
    SELECT /*PRG #1754*/ d.*, substr(d.codigo_material || ' - ' || COALESCE(d.descricao_material, ''), 1, 255) AS produto,
           lpad(replace(to_char(COALESCE(d.tolerancia, 0), 'FM990.00'), '.', ',') || '%', 9) AS tolerancia_desc
      FROM tulva_mat_pkg_nota_entrada.ppl_divergencia_nota(CAST(:P_SEQUENCIAL_NOTA_ENTRADA AS numeric)) d
     ORDER BY d.codigo_material)";

// The settlement requests of the note's divergences in the approval workflow.
const char* const kSqlWorkflow = R"(
    SELECT /*PRG #1754*/ w.data, w.usuario,
           CASE w.situacao WHEN 'R' THEN 'Reprovado' WHEN 'A' THEN 'Aprovado' WHEN 'V' THEN 'Vistado' ELSE 'Pendente' END AS situacao,
           w.justificativa
      FROM tulva_mat.aprovacao_divergencia_workflow w
     WHERE w.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
     ORDER BY w.data DESC, w.id_aprovacao_diverg_workflow DESC)";

const char* const kSqlParametros = R"(
    SELECT /*PRG #1754*/ p.*, COALESCE(p.versao_xml_nfe, '3.10') AS versao_xml
      FROM tulva_ven.parametros p WHERE p.codigo_empresa = :codigo_empresa)";

// The NF-e freight modalities: 0 to 4 and 9, every one from the layout 4 on.
const char* const kSqlModalidadeFrete = R"(
    SELECT /*PRG #1754*/ m.codigo_modalidade_frete,
           substr(m.codigo_modalidade_frete || ' - ' || m.descricao, 1, 120) AS descricao,
           CASE m.codigo_modalidade_frete WHEN 0 THEN 'C' WHEN 1 THEN 'F' ELSE CAST(m.codigo_modalidade_frete AS varchar) END AS codigo
      FROM tulva_fis.modalidade_frete_nfe m
     WHERE m.codigo_modalidade_frete IN (0, 1, 2, 3, 4, 9) OR CAST(substr(:VERSAO_XML_NFE, 1, 1) AS integer) > 3
     ORDER BY m.codigo_modalidade_frete)";

const char* const kSqlUF = R"(
    SELECT /*PRG #1754*/ '' AS uf UNION SELECT e.uf FROM tulva_mat.estado e ORDER BY 1)";

// The documents the note refers to, one branch per kind: a related entry note of a customer, one
// of a supplier ("Entrada", or "Inconsistência" for a row of kind "I"), a related outgoing note
// ("Saída"), a producer note without and with its cattle reception ("Recebimento": the producer's
// supplier, the first reception of its cattle order or the row's own), a document the database does
// not hold ("NFP não encontrada" or "nfe não encontrada" as it was typed or imported), a producer note
// typed by hand ("Nota Fiscal Produtor", kinds "P" and "I" with the producer note's model) and a CT-e
// with this note's participant. VALOR_FRETE: the freight of the purchase orders the related
// supplier's note delivered, the freight to pay of the related outgoing note's order (0 without one),
// of the producer note's reception (Null while it has none). CODIGO_FORNECEDOR is the party's CNPJ
// or CPF as text, the window's boxes read it.
const char* const kSqlDocumentosRelacionados = R"(
    SELECT /*PRG #1754*/ CASE d.tipo WHEN 'I' THEN 'Inconsistência' ELSE 'Entrada' END AS tipo_documento,
           r.especie, r.serie, r.nota_entrada AS numero_documento, r.data_emissao, r.data_entrada,
           cl.razao_social AS cliente_fornecedor, r.valor_total,
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           COALESCE(nf.chave_acesso, r.chave_acesso_nfe) AS chave_acesso, COALESCE(d.valor_rateio, 0) AS valor_rateio, d.tipo,
           d.cpf_cnpj_produtor, d.inscricao_produtor, d.id_cte, 0::numeric AS valor_frete,
           NULL::numeric AS np_modelo_documento_fiscal, NULL::numeric AS np_id_propriedade_rural,
           NULL::varchar AS desc_propriedade_rural, NULL::numeric AS np_id_entidade, NULL::numeric AS codigo_entidade,
           d.sequencial_romaneio, CAST(cl.cgc AS varchar) AS codigo_fornecedor, CAST(cl.razao_social AS varchar) AS descricao_fornecedor,
           NULL::varchar AS descricao_nota, NULL::numeric AS id_recebimento_gado, NULL::numeric AS id_nota_fiscal_produtor,
           NULL::numeric AS sequencial_nota_saida
      FROM tulva_mat.nota_entrada_documentos d
      JOIN tulva_mat.nota_entrada r ON r.sequencial_nota_entrada = d.nota_entrada_relacionada
      JOIN tulva_fin.cliente cl ON cl.codigo_cliente = r.codigo_cliente
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = r.id_nota_fiscal
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND d.tipo IN ('E', 'I')
    UNION ALL
    SELECT CASE d.tipo WHEN 'I' THEN 'Inconsistência' ELSE 'Entrada' END, r.especie, r.serie, r.nota_entrada, r.data_emissao,
           r.data_entrada, fo.razao_social, r.valor_total,
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           COALESCE(nf.chave_acesso, r.chave_acesso_nfe), COALESCE(d.valor_rateio, 0), d.tipo,
           d.cpf_cnpj_produtor, d.inscricao_produtor, d.id_cte,
           (SELECT COALESCE(sum(ic.frete), 0) FROM tulva_mat.ordem_compra_entregue e
              JOIN tulva_mat.item_compra ic
                ON ic.ano_ordem_compra = e.ano_ordem_compra AND ic.numero_ordem_compra = e.numero_ordem_compra
             WHERE e.sequencial_nota_entrada = r.sequencial_nota_entrada),
           NULL, NULL, NULL, NULL, NULL, d.sequencial_romaneio, fo.cgc, fo.razao_social, NULL, NULL, NULL, NULL
      FROM tulva_mat.nota_entrada_documentos d
      JOIN tulva_mat.nota_entrada r ON r.sequencial_nota_entrada = d.nota_entrada_relacionada
      LEFT JOIN tulva_fin.cliente cl ON cl.codigo_cliente = r.codigo_cliente
      LEFT JOIN tulva_mat.fornecedor fo ON fo.codigo_fornecedor = r.codigo_fornecedor
      LEFT JOIN tulva_nfe.nota_fiscal nf ON nf.id_nota_fiscal = r.id_nota_fiscal
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND d.tipo IN ('E', 'I') AND cl.codigo_cliente IS NULL
    UNION ALL
    SELECT 'Saída', s.especie, s.serie, s.nota_saida, s.data_emissao, s.data_emissao, cs.razao_social, s.valor_total_nota,
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           s.chave_acesso_nfe, COALESCE(d.valor_rateio, 0), d.tipo, d.cpf_cnpj_produtor, d.inscricao_produtor, d.id_cte,
           COALESCE((SELECT p.valor_frete_pagar FROM tulva_ven.pedido p WHERE p.sequencial_pedido = s.sequencial_pedido), 0),
           NULL, NULL, NULL, NULL, NULL, COALESCE(s.sequencial_romaneio, d.sequencial_romaneio), cs.cgc, cs.razao_social,
           NULL, NULL, NULL, s.sequencial_nota_saida
      FROM tulva_mat.nota_entrada_documentos d
      JOIN tulva_mat.nota_saida s ON s.sequencial_nota_saida = d.nota_saida_relacionada
      LEFT JOIN tulva_fin.cliente cs ON cs.codigo_cliente = s.codigo_cliente
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND d.tipo = 'S'
    UNION ALL
    SELECT CASE d.tipo WHEN 'I' THEN 'Inconsistência' ELSE 'Recebimento' END, np.especie, np.serie, np.numero, np.data_emissao, np.data_emissao, fp.razao_social, np.valor_total,
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           np.chave_acesso, 0, d.tipo, d.cpf_cnpj_produtor, d.inscricao_produtor, d.id_cte, g.valor_frete,
           NULL, NULL, NULL, NULL, NULL, d.sequencial_romaneio, fp.cgc, fp.razao_social,
           np.numero || ' - ' || to_char(np.data_emissao, 'DD/MM/YYYY'), g.id_recebimento_gado, d.id_nota_fiscal_produtor, NULL
      FROM tulva_mat.nota_entrada_documentos d
      JOIN tulva_pec.nota_fiscal_produtor np ON np.id_nota_fiscal_produtor = d.id_nota_fiscal_produtor
      LEFT JOIN LATERAL (SELECT f.cgc, f.razao_social FROM tulva_mat.fornecedor f WHERE f.id_entidade = np.id_entidade
                          ORDER BY f.codigo_fornecedor LIMIT 1) fp ON true
      LEFT JOIN LATERAL (SELECT rg.id_recebimento_gado, rg.valor_frete FROM tulva_pec.recebimento_gado rg
                          WHERE CASE WHEN d.id_recebimento_gado IS NULL THEN rg.id_ordem_compra_gado = np.id_ordem_compra_gado
                                     ELSE rg.id_recebimento_gado = d.id_recebimento_gado END
                          ORDER BY rg.id_recebimento_gado LIMIT 1) g ON true
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND d.tipo IN ('R', 'E', 'S', 'I')
       AND d.nota_entrada_relacionada IS NULL AND d.nota_saida_relacionada IS NULL
    UNION ALL
    SELECT CASE WHEN d.tipo = 'I' THEN 'Inconsistência' WHEN upper(d.modelo) = 'NFP' OR d.tipo = 'R' THEN 'NFP não encontrada'
                ELSE 'nfe não encontrada' END,
           COALESCE(d.modelo, d.especie), d.serie, d.numero_documento, d.data_emissao, d.data_emissao,
           CASE WHEN upper(d.modelo) = 'NFP' OR d.tipo = 'R' THEN 'NFP não encontrada' ELSE 'nfe não encontrada' END,
           d.valor_documento,
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           d.chave_acesso, COALESCE(d.valor_rateio, 0), d.tipo, d.cpf_cnpj_produtor, d.inscricao_produtor, d.id_cte, NULL,
           NULL, NULL, NULL, NULL, NULL, d.sequencial_romaneio, NULL,
           CASE WHEN upper(d.modelo) = 'NFP' OR d.tipo = 'R' THEN 'NFP não encontrada' ELSE 'nfe não encontrada' END,
           NULL, d.id_recebimento_gado, d.id_nota_fiscal_produtor, NULL
      FROM tulva_mat.nota_entrada_documentos d
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada
       AND COALESCE(d.tipo, 'I') NOT IN ('C', 'P')
       AND NOT (d.tipo = 'I' AND d.np_modelo_documento_fiscal IS NOT NULL)
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_entrada r WHERE r.sequencial_nota_entrada = d.nota_entrada_relacionada)
       AND NOT EXISTS (SELECT 1 FROM tulva_mat.nota_saida s WHERE s.sequencial_nota_saida = d.nota_saida_relacionada)
       AND NOT EXISTS (SELECT 1 FROM tulva_pec.nota_fiscal_produtor np
                        WHERE np.id_nota_fiscal_produtor = d.id_nota_fiscal_produtor
                          AND d.nota_entrada_relacionada IS NULL AND d.nota_saida_relacionada IS NULL)
    UNION ALL
    SELECT 'Nota Fiscal Produtor', d.especie, d.serie, d.numero_documento, d.data_emissao, d.data_emissao,
           e.nome, d.valor_documento,
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           d.chave_acesso, COALESCE(d.valor_rateio, 0), d.tipo, d.cpf_cnpj_produtor, d.inscricao_produtor, d.id_cte, NULL,
           d.np_modelo_documento_fiscal, d.np_id_propriedade_rural, pr.descricao, d.np_id_entidade, e.codigo_entidade,
           d.sequencial_romaneio, CAST(e.cpf_cnpj AS varchar), e.nome, NULL, NULL, NULL, NULL
      FROM tulva_mat.nota_entrada_documentos d
      LEFT JOIN tulva_ven.entidade e ON e.id_entidade = d.np_id_entidade
      LEFT JOIN tulva_ven.v_propriedade_rural pr ON pr.id_propriedade_rural = d.np_id_propriedade_rural
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada
       AND (d.tipo = 'P' OR (d.tipo = 'I' AND d.np_modelo_documento_fiscal IS NOT NULL))
    UNION ALL
    SELECT 'CT-e', COALESCE(CAST(c.especie AS varchar), d.especie), COALESCE(CAST(c.serie AS varchar), d.serie),
           COALESCE(c.numero_documento, d.numero_documento), COALESCE(c.data_emissao, d.data_emissao),
           COALESCE(c.data_emissao, d.data_emissao), COALESCE(pf.razao_social, pc.razao_social),
           COALESCE(c.valor_prestacao_servico_total, d.valor_documento),
           d.id_nota_entrada_documentos, d.sequencial_nota_entrada, d.nota_entrada_relacionada, d.nota_saida_relacionada,
           COALESCE(c.chave_acesso, d.chave_acesso), COALESCE(d.valor_rateio, 0), d.tipo, d.cpf_cnpj_produtor,
           d.inscricao_produtor, d.id_cte, NULL, NULL, NULL, NULL, NULL, NULL, d.sequencial_romaneio,
           CAST(COALESCE(pf.cgc, pc.cgc) AS varchar), COALESCE(pf.razao_social, pc.razao_social), NULL, NULL, NULL, NULL
      FROM tulva_mat.nota_entrada_documentos d
      JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = d.sequencial_nota_entrada
      LEFT JOIN tulva_fis.cte c ON c.id_cte = d.id_cte
      LEFT JOIN tulva_mat.fornecedor pf ON pf.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_fin.cliente pc ON pc.codigo_cliente = n.codigo_cliente
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND d.tipo = 'C'
     ORDER BY 9)";

// The return bulletins the note receives (operation "R" aside): date, order, whether the goods
// went through the physical reception, the outgoing note they return (through the order, or the
// bulletin's own for the return options "C" and "N") and whether the return is whole.
const char* const kSqlBO = R"(
    SELECT /*PRG #1754*/ b.id_boletim_ocorrencia_dev, b.data_boletim, b.sequencial_pedido, p.numero_pedido,
           CASE WHEN COALESCE(b.recepcao_fisica, 0) = 1 THEN 'Sim' ELSE 'Não' END AS desc_recepcao_fisica,
           s.nota_saida, CASE WHEN COALESCE(b.devolucao_integral, 0) = 1 THEN 'Integral' ELSE 'Parcial' END AS tipo_devolucao,
           b.opcao_devolucao
      FROM tulva_ven.boletim_ocorrencia_dev b
      LEFT JOIN tulva_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido
      LEFT JOIN LATERAL (SELECT n.nota_saida FROM tulva_mat.nota_saida n
                          WHERE CASE WHEN b.opcao_devolucao IN ('C', 'N') THEN n.sequencial_nota_saida = b.sequencial_nota_saida
                                     ELSE n.sequencial_pedido = b.sequencial_pedido END
                          ORDER BY n.sequencial_nota_saida LIMIT 1) s ON true
     WHERE b.sequencial_nota_entrada = :sequencial_nota_entrada AND COALESCE(b.operacao, '') <> 'R'
     ORDER BY b.id_boletim_ocorrencia_dev)";

// The fuelling orders of CT-e trips the note pays, with their trip and its issue date.
const char* const kSqlOrdemAbastecimento = R"(
    SELECT /*PRG #1754*/ a.id_cte_viagem_abastecimento, a.codigo_ordem_abastecimento, a.id_cte_viagem, v.data_emissao
      FROM tulva_fis.cte_viagem_abastecimento a
      LEFT JOIN tulva_fis.cte_viagem v ON v.id_cte_viagem = a.id_cte_viagem
     WHERE a.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY a.codigo_ordem_abastecimento, a.id_cte_viagem_abastecimento)";

// The note's freight letter: its CT-e (key, number, value), the letter's key, its number (the
// CT-e's series followed by its number, as a number), the subcontracting value and the CT-e's
// company.
const char* const kSqlCartaFrete = R"(
    SELECT /*PRG #1754*/ c.id_cte AS chave_cte, c.numero_documento AS numero_cte, c.valor_prestacao_servico_total AS valor_cte,
           f.sequencial_carta_frete AS chave_carta_frete,
           CAST(NULLIF(regexp_replace(COALESCE(c.serie, '') || COALESCE(CAST(c.numero_documento AS text), ''), '[^0-9]', '', 'g'), '')
                AS numeric) AS numero_carta_frete,
           f.valor_subcontratacao AS valor_carta_frete, c.codigo_empresa || ' - ' || COALESCE(e.razao_social, '') AS empresa_cte
      FROM tulva_fis.cte_carta_frete f
      JOIN tulva_fis.cte c ON c.id_cte = f.id_cte
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = c.codigo_empresa
     WHERE f.sequencial_carta_frete = :sequencial_carta_frete)";

const char* const kSqlTipoDocRelacionados = R"(
    SELECT t.codigo, t.descricao
      FROM (VALUES ('NE', 'Nota Entrada'), ('NS', 'Nota Saída'), ('RG', 'Recebimento de Gado'),
                   ('NP', 'Nota Fiscal Produtor'), ('CT', 'CT-e')) AS t(codigo, descricao))";

// The company's finance parameters: the minimum days to a payable's due date (the due date they
// give from the entry date) and the approval of titles on closing.
const char* const kSqlParametrosFinanceiro = R"(
    SELECT /*PRG #1754*/ p.dias_minimo_vencimento,
           CAST(:data_entrada AS date) + CAST(COALESCE(p.dias_minimo_vencimento, 0) AS integer) AS data_vencimento,
           p.aprova_titulo_fechamento_nota, p.permite_aprovacao_criador
      FROM tulva_fin.parametros p WHERE p.codigo_empresa = :codigo_empresa)";

// The freight type and transport modality the category fixes, only when it fixes one of them.
const char* const kSqlModalidadeTransporte = R"(
    SELECT /*PRG #1754*/ c.numero AS sequencial_categoria_entrada, c.tipo_frete, c.id_modalidade_transporte
      FROM tulva_mat.categoria_nota_entrada c
     WHERE c.numero = :sequencial_categoria_entrada
       AND (c.tipo_frete IS NOT NULL OR c.id_modalidade_transporte IS NOT NULL))";

// The model's default species and series, the series also as the model's number format writes it.
const char* const kSqlEspecieSerie = R"(
    SELECT /*PRG #1754*/ m.especie_padrao, m.serie_padrao, m.formato_serie,
           CASE WHEN m.formato_serie IS NOT NULL AND m.serie_padrao IS NOT NULL
                THEN ltrim(to_char(CAST(m.serie_padrao AS numeric), m.formato_serie)) END AS serie_formatada
      FROM tulva_fis.modelo_documento_efd m WHERE m.codigo = :CODIGO)";

// The items of one material among the purchase orders the note delivers: what was ordered, what
// was received, what is left, and what each costs.
const char* const kSqlItensOrdemCompra = R"(
    SELECT /*PRG #1754*/ i.ano_ordem_compra, i.numero_ordem_compra, i.id_item_compra, i.codigo_material,
           m.nome AS nome_material, i.quantidade, i.quantidade_recebida, i.unidade, i.valor_unitario, i.frete,
           COALESCE(i.valor_icms_st, 0) + COALESCE(i.valor_ipi, 0) AS valor_impostos, i.desconto_valor, i.acrescimo_valor,
           i.valor_total, i.ano_ordem_compra || '/' || i.numero_ordem_compra AS ano_numero_ordem_compra,
           COALESCE(i.quantidade, 0) - COALESCE(i.quantidade_recebida, 0) AS quantidade_saldo,
           i.codigo_material || ' - ' || COALESCE(m.nome, '') AS codigo_descricao_material
      FROM tulva_mat.ordem_compra_entregue e
      JOIN tulva_mat.item_compra i ON i.ano_ordem_compra = e.ano_ordem_compra AND i.numero_ordem_compra = e.numero_ordem_compra
      LEFT JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
     WHERE e.sequencial_nota_entrada = :sequencial_nota_entrada
       AND (CAST(:codigo_material AS numeric) IS NULL OR i.codigo_material = CAST(:codigo_material AS numeric))
     ORDER BY i.ano_ordem_compra, i.numero_ordem_compra, i.sequencial_item)";

// The payment protocol of the note's payables (those of the system's own origin "A" aside): the
// same two kinds as Q_Titulo_Pagar, each with its supplier, the supplier that holds the bank data
// (the title's beneficiary, else its supplier), its own note and that note's category. Texts are
// joined with concat, so that a missing part leaves the others, never the whole, empty.
const char* const kSqlProtocolo = R"(
    SELECT /*PRG #1754*/ t.sequencial_titulo_pagar AS chave, e.codigo_especie, t.numero_titulo AS titulo, t.data_vencimento,
           t.data_emissao, t.codigo_empresa, t.codigo_empresa_local, t.codigo_banco, t.numero_titulo_banco,
           tulva.formata_cnpj(f.cgc) AS cnpj_fornecedor, concat(f.codigo_fornecedor, ' - ', f.razao_social) AS razao_social_fornecedor,
           f.nome_fantasia AS fantasia_fornecedor, concat(f.endereco, ', ', f.numero) AS endereco_fornecedor1,
           concat('CEP ', f.cep, ' - ', f.bairro, ' - ', f.cidade, ' - ', f.uf) AS endereco_fornecedor2,
           n.especie, n.nota_entrada, n.data_entrada AS data_entrada_nota,
           concat(n.sequencial_categoria_entrada, ' - ', c.descricao) AS categoria_nota,
           t.valor AS valor_titulo, n.valor_total AS valor_nota, t.observacao, fb.nome_vendedor AS nome_vendedor_fav,
           CASE WHEN COALESCE(fb.codigo_banco, 0) = 0 THEN NULL ELSE concat(fb.codigo_banco, ' - ', b.nome) END AS banco_fav,
           fb.codigo_agencia AS codigo_agencia_fav, fb.digito_agencia AS digito_agencia_fav,
           fb.conta_corrente AS conta_corrente_fornecedor_fav, fb.digito_conta_corrente AS digito_conta_corrente_fav
      FROM (SELECT t.sequencial_titulo_pagar FROM tulva_fin.titulo_pagar t
             WHERE t.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
               AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
            UNION
            SELECT v.sequencial_titulo_pagar FROM tulva_mat.vencimentos_nota v
             WHERE v.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA) x
      JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = x.sequencial_titulo_pagar
      LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
      LEFT JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
      LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = n.sequencial_categoria_entrada
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
      LEFT JOIN tulva_mat.fornecedor fb ON fb.codigo_fornecedor = COALESCE(t.codigo_favorecido, t.codigo_fornecedor)
      LEFT JOIN tulva_fin.banco b ON b.codigo_banco = fb.codigo_banco
     WHERE COALESCE(t.origem, '') <> 'A'
     ORDER BY t.data_vencimento, t.sequencial_titulo_pagar)";

// How the note's financial distribution picks its accounts (1: those of the notes it relates;
// 2: the stock-expense accounts of its items' material groups), the database's answer.
const char* const kSqlVerificaNotasReferenciadas = R"(
    SELECT /*PRG #1754*/ tulva_mat_pkg_nota_entrada.verificanotareferenciada(CAST(:sequencial_nota_entrada AS numeric)) AS referenciada)";

// The checks of the closing, saving and divergence work: the note's physical-reception
// divergences, the user's right to release divergences (the login as the table keeps it, upper
// case, no blanks), one export invoice with its sales order, the next number of a note the
// company issues itself (the database's counter of the company and kind: "NE", "NEP" or "DS").
const char* const kSqlDivergencias = R"(
    SELECT /*PRG #1754*/ d.* FROM tulva_mat.nota_entrada_divergencia d
     WHERE d.sequencial_nota_entrada = :sequencial_nota_entrada AND d.tipo_divergencia = 'RF'
     ORDER BY d.id_nota_entrada_divergencia)";
const char* const kSqlPermissaoBaixarDivergencias = R"(
    SELECT /*PRG #1754*/ p.* FROM tulva_mat.parametro_materiais_usuario_cp p
     WHERE p.codigo_empresa = :codigo_empresa AND p.usuario = trim(upper(:USUARIO)))";
const char* const kSqlInvoice = R"(
    SELECT /*PRG #1754*/ i.id_invoice, i.numero_invoice, i.id_ordem_venda, o.descricao
      FROM tulva_ven.invoice i LEFT JOIN tulva_ven.ordem_venda o ON o.id_ordem_venda = i.id_ordem_venda
     WHERE i.id_invoice = :id_invoice)";
const char* const kSqlNumeroNFe = R"(
    SELECT /*PRG #1753*/ tulva_mat.gerar_numero_nfe(CAST(:CODIGO_EMPRESA AS numeric), CAST(:TIPO_NOTA AS text)) AS numero_nota)";

// Every payable of the note goes, in one statement (the same two kinds as Q_Titulo_Pagar): those
// the system made from other work (origin "A", or "T") only leave the note, their instalment link
// to it removed; the others are deleted with their cost split. Run inside the caller's transaction.
const char* const kSqlExcluirTitulos = R"(
    WITH titulos AS (
           SELECT t.sequencial_titulo_pagar, COALESCE(t.origem, '') AS origem FROM tulva_fin.titulo_pagar t
            WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada
              AND NOT EXISTS (SELECT 1 FROM tulva_mat.vencimentos_nota v WHERE v.sequencial_titulo_pagar = t.sequencial_titulo_pagar)
           UNION
           SELECT t.sequencial_titulo_pagar, COALESCE(t.origem, '') FROM tulva_mat.vencimentos_nota v
             JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = v.sequencial_titulo_pagar
            WHERE v.sequencial_nota_entrada = :sequencial_nota_entrada),
         desvinculados AS (
           UPDATE tulva_fin.titulo_pagar t SET sequencial_nota_entrada = NULL
             FROM titulos x
            WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND x.origem IN ('A', 'T')
           RETURNING t.sequencial_titulo_pagar),
         vinculos AS (
           DELETE FROM tulva_mat.vencimentos_nota v USING titulos x
            WHERE v.sequencial_titulo_pagar = x.sequencial_titulo_pagar AND x.origem IN ('A', 'T')
              AND v.sequencial_nota_entrada = :sequencial_nota_entrada
           RETURNING v.sequencial_vencimento),
         custos AS (
           DELETE FROM tulva_fin.custo_titulo_pagar k USING titulos x
            WHERE k.sequencial_titulo_pagar = x.sequencial_titulo_pagar AND x.origem NOT IN ('A', 'T')
           RETURNING k.id_custo_titulo_pagar)
    DELETE /*PRG #1754*/ FROM tulva_fin.titulo_pagar t USING titulos x
     WHERE x.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND x.origem NOT IN ('A', 'T'))";

// The largest contractual discount among the sales-order items the note's return bulletins return.
const char* const kSqlTaxaDescontoContratual = R"(
    SELECT /*PRG #1754*/ COALESCE(max(COALESCE(ip.desconto_contratual, 0)), 0) AS desconto_contratual
      FROM tulva_ven.boletim_ocorrencia_dev b
      JOIN tulva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
      JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido
     WHERE b.sequencial_nota_entrada = :sequencial_nota_entrada)";

// The item's batches whose labels were printed, and the note's bulletin items of order items
// shipped loose ("L").
const char* const kSqlVerificaLoteValidade = R"(
    SELECT /*PRG #1754*/ l.* FROM tulva_mat.lote_validade l
     WHERE l.sequencial_item_entrada = :sequencial_item_entrada AND l.etiqueta_impressa = 1)";
const char* const kSqlItemPedidoBO = R"(
    SELECT /*PRG #1754*/ bi.id_boletim_ocorrencia_dev, bi.sequencial_item_pedido
      FROM tulva_ven.boletim_ocorrencia_dev b
      JOIN tulva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
      JOIN tulva_ven.item_pedido ip ON ip.sequencial_item_pedido = bi.sequencial_item_pedido
     WHERE b.sequencial_nota_entrada = :sequencial_nota_entrada AND ip.modo_embarque = 'L')";

// A payable the note makes: nothing charged or paid yet, the company's default species, typed
// ("M"), in the note's currency, with no bank number.
const char* const kSqlGeraTituloPagar = R"(
    INSERT /*PRG #1754*/ INTO tulva_fin.titulo_pagar
           (sequencial_titulo_pagar, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento, valor, numero_titulo,
            codigo_empresa, sequencial_nota_entrada, codigo_empresa_local, multa, mora_diaria, desconto, valor_pago, abatimento,
            despesas, desconto_diario, juros_multa, juros_mora, sequencial_especie_titulo, origem, codigo_indice, numero_titulo_banco)
    SELECT :SEQUENCIAL_TITULO_PAGAR, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL, :DATA_VENCIMENTO, :VALOR,
           :NUMERO_TITULO, :CODIGO_EMPRESA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPRESA_LOCAL, 0, 0, 0, 0, 0, 0, 0, 0, 0,
           (SELECT p.sequencial_especie_default FROM tulva_mat.parametro_materiais p WHERE p.codigo_empresa = :CODIGO_EMPRESA),
           'M', (SELECT n.codigo_indice FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA), '.')";

// One item's shares of the header's expenses and discount and its ICMS after the header changed;
// its released values are computed again. Inside the caller's transaction.
const char* const kSqlAtualizaItem = R"(
    UPDATE /*PRG #1754*/ tulva_mat.item_entrada
       SET despesas_acessorias = :despesas_acessorias, acrescimo_nota = :despesas_acessorias, icms = :icms,
           reducao_icms = :reducao_icms, base_calculo_icms = :base_calculo_icms, valor_icms_nfe = :valor_icms_nfe,
           tributacao_alterada_manual = :tributacao_alterada_manual, desconto_nota = :desconto_nota,
           liberado_valor_icms_nfe = 0, liberado_valor_ipi_nfe = 0, liberado_valor_pis_nfe = 0, liberado_valor_cofins_nfe = 0,
           liberado_valor_iss = 0
     WHERE sequencial_item_entrada = :sequencial_item_entrada)";

// The note's distribution rows of a commitment that its items' own distribution also uses: those
// come from the items and change only through them.
const char* const kSqlValidaAlteracaoDistribuicao = R"(
    SELECT /*PRG #1754*/ c.* FROM tulva_mat.nota_entrada_custo c
     WHERE c.sequencial_nota_entrada = :sequencial_nota_entrada AND c.codigo_empenho = :CODIGO_EMPENHO
       AND EXISTS (SELECT 1 FROM tulva_mat.objeto_custo_item_entrada o
                    WHERE o.sequencial_nota_entrada = c.sequencial_nota_entrada AND o.codigo_empenho = c.codigo_empenho))";

// The freight instalment rule of the note's supplier: one row per instalment of its carrier's
// rule, by number, with the last number; without a carrier or a rule one row with no instalment.
// Titles follow the rule only for a freight category, a carrier with a rule and the freight
// financial closing switched on. A note without a category gives no row.
const char* const kSqlVerificaTransportadora = R"(
    SELECT /*PRG #1754*/
           CASE WHEN COALESCE(c.frete, 0) = 1 AND COALESCE(t.id_transp_parametros_regras, 0) > 0
                     AND COALESCE(cfg.utiliza_fechamento_fin_frete, 0) = 1 THEN 1 ELSE 0 END AS gera_titulo_frete_auto,
           p.numero, p.percentual, p.dias_vencimento, t.razao_social,
           COALESCE(t.criterio_aprovacao_parcelas, 'T') AS criterio_aprovacao_parcelas,
           max(p.numero) OVER () AS ultima_parcela
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.categoria_nota_entrada c ON c.numero = n.sequencial_categoria_entrada
      LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
      LEFT JOIN tulva_ven.transportadora t ON t.id_entidade = f.id_entidade
      LEFT JOIN tulva_ven.transp_parametros_parcelas p ON p.id_transp_parametros_regras = t.id_transp_parametros_regras
      LEFT JOIN LATERAL (SELECT x.utiliza_fechamento_fin_frete FROM tulva.config_tulva x LIMIT 1) cfg ON true
     WHERE n.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY p.numero)";

// One related outgoing note of a romaneio, written into the note's documents as an "S" row; a
// key of 0 is written as Null.
const char* const kSqlInsereNotasRomaneioRef = R"(
    INSERT /*PRG #1754*/ INTO tulva_mat.nota_entrada_documentos
           (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada, tipo,
            sequencial_romaneio)
    VALUES (nextval('tulva_mat.sq_nota_entrada_documentos'), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric),
            NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0), NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0),
            CAST(:TIPO AS text), CAST(:SEQUENCIAL_ROMANEIO AS numeric)))";

// Each item's unit value with its share of the given note discount: the material's cost in the
// note over the item's stock quantity (1 when it has none).
const char* const kSqlItemNota = R"(
    SELECT /*PRG #1754*/ i.sequencial_item_entrada,
           tulva_mat.calcula_valor_unitario(i.sequencial_nota_entrada, i.codigo_material, CAST(:DESCONTO_NOTA AS numeric),
                                            CAST(:TOTAL_PRODUTOS AS numeric))
             / CASE WHEN COALESCE(i.quantidade_und, 0) = 0 THEN 1 ELSE i.quantidade_und END AS valor_unitario_corrigido
      FROM tulva_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
     ORDER BY i.sequencial_item_entrada)";

// The note's tax lines of a CFOP and tax type taken away, inside the caller's transaction.
const char* const kSqlExcluiTributacaoEntrada = R"(
    CALL tulva_mat_pkg_tributacao_entrada.exclui_tributacao(CAST(:NOTA_ENTRADA AS numeric), CAST(:NATUREZA_OPERACAO AS numeric),
                                                            CAST(:TIPO_IMPOSTO AS numeric)))";

// The physical reception's detail per component of the note's composed products: one row per
// component under the note's material it belongs to (its product's composition), with what the
// note's composed items brought of it, what the reception of the note's number and series
// received, with what came back in the lots of its return bulletins' items, what the orders its
// return bulletins had invoiced again (bulletins of no physical reception), what the notes
// complementing it brought, what its return notes gave back and the stock adjustments made on it,
// in and out; weights only for components kept in KG.
const char* const kSqlDivergenciaRecepcaoFisicaDet = R"(
    WITH nota AS (
           SELECT n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie FROM tulva_mat.nota_entrada n
            WHERE n.sequencial_nota_entrada = CAST(:P_SEQUENCIAL_NOTA_ENTRADA AS numeric)),
         componentes AS (
           SELECT DISTINCT i.codigo_material AS codigo_material_pai, pc.sequencial_produto, pc.codigo_material
             FROM nota
             JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = nota.sequencial_nota_entrada
             JOIN tulva_ven.produto pp ON pp.codigo_material = i.codigo_material
             JOIN tulva_ven.composicao c ON c.sequencial_produto = pp.sequencial_produto
             JOIN tulva_ven.produto pc ON pc.sequencial_produto = c.sequencial_produto_filho),
         medidas (codigo_material_pai, codigo_material, qtde_nota, qtde_recepcao, peso_recepcao, qtde_refaturamento,
                  qtde_complemento, qtde_devolucao, qtde_ajuste_entrada, qtde_ajuste_saida) AS (
           SELECT i.codigo_material, ic.codigo_material, ic.quantidade, 0, 0, 0, 0, 0, 0, 0
             FROM nota
             JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = nota.sequencial_nota_entrada
             JOIN tulva_mat.item_entrada_composto ic ON ic.sequencial_item_entrada = i.sequencial_item_entrada
           UNION ALL
           SELECT co.codigo_material_pai, co.codigo_material, 0, r.quantidade, r.peso, 0, 0, 0, 0, 0
             FROM nota
             JOIN tulva_ven.recepcao_produto p
               ON p.codigo_empresa = nota.codigo_empresa AND p.nota_entrada = nota.nota_entrada AND p.serie = nota.serie
             JOIN tulva_ven.item_recepcao_produto r ON r.id_recepcao_produto = p.id_recepcao_produto
             JOIN componentes co ON co.sequencial_produto = r.sequencial_produto
           UNION ALL
           SELECT co.codigo_material_pai, co.codigo_material, 0, l.quantidade, l.peso, 0, 0, 0, 0, 0
             FROM nota
             JOIN tulva_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_entrada = nota.sequencial_nota_entrada
             JOIN tulva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
             JOIN tulva_ven.item_lote_devolucao l ON l.sequencial_item_pedido = bi.sequencial_item_pedido
             JOIN componentes co ON co.sequencial_produto = l.sequencial_produto
           UNION ALL
           SELECT co.codigo_material_pai, co.codigo_material, 0, 0, 0, ip.quantidade, 0, 0, 0, 0
             FROM nota
             JOIN tulva_ven.boletim_ocorrencia_dev b ON b.sequencial_nota_entrada = nota.sequencial_nota_entrada
             JOIN tulva_ven.boletim_pedido_refaturado bp ON bp.id_boletim_ocorrencia_dev = b.id_boletim_ocorrencia_dev
             JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = bp.sequencial_pedido
             JOIN componentes co ON co.sequencial_produto = ip.sequencial_produto
            WHERE COALESCE(b.refaturamento, 0) = 1 AND COALESCE(b.recepcao_fisica, 0) = 0
           UNION ALL
           SELECT i.codigo_material, ic.codigo_material, 0, 0, 0, 0, ic.quantidade, 0, 0, 0
             FROM nota
             JOIN tulva_mat.nota_entrada c
               ON c.codigo_empresa = nota.codigo_empresa AND c.nota_complemento = nota.nota_entrada
              AND COALESCE(c.serie_complemento, '') = COALESCE(nota.serie, '')
              AND c.sequencial_nota_entrada <> nota.sequencial_nota_entrada
             JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = c.sequencial_nota_entrada
             JOIN tulva_mat.item_entrada_composto ic ON ic.sequencial_item_entrada = i.sequencial_item_entrada
            WHERE EXISTS (SELECT 1 FROM tulva_mat.item_entrada x
                           WHERE x.sequencial_nota_entrada = nota.sequencial_nota_entrada AND x.codigo_material = i.codigo_material)
           UNION ALL
           SELECT co.codigo_material_pai, co.codigo_material, 0, 0, 0, 0, 0, d.quantidade, 0, 0
             FROM nota
             JOIN tulva_mat.entrada_nota_devolucao e ON e.sequencial_nota_entrada = nota.sequencial_nota_entrada
             JOIN tulva_mat.item_nota_devolucao d ON d.sequencial_nota_devolucao = e.sequencial_nota_devolucao
             JOIN (SELECT DISTINCT codigo_material_pai, codigo_material FROM componentes) co ON co.codigo_material = d.codigo_material
           UNION ALL
           SELECT co.codigo_material_pai, co.codigo_material, 0, 0, 0, 0, 0, 0,
                  CASE WHEN a.tipo_ajuste = 'E' THEN a.quantidade ELSE 0 END, CASE WHEN a.tipo_ajuste = 'S' THEN a.quantidade ELSE 0 END
             FROM nota
             JOIN tulva_mat.conta_corrente_estoque_ajuste a ON a.sequencial_nota_entrada = nota.sequencial_nota_entrada
             JOIN (SELECT DISTINCT codigo_material_pai, codigo_material FROM componentes) co ON co.codigo_material = a.codigo_material)
    SELECT /*PRG #1754*/ m.codigo_material_pai, m.codigo_material,
           COALESCE((SELECT min(p.descricao) FROM tulva_ven.produto p WHERE p.codigo_material = m.codigo_material), mt.nome)
             AS descricao_produto,
           mt.unidade_estoque AS unidade,
           sum(CASE WHEN mt.unidade_estoque = 'KG' THEN COALESCE(m.qtde_nota, 0) ELSE 0 END) AS peso_nota,
           sum(COALESCE(m.qtde_nota, 0)) AS qtde_nota,
           sum(CASE WHEN mt.unidade_estoque = 'KG' THEN COALESCE(m.peso_recepcao, 0) ELSE 0 END) AS peso_recepcao,
           sum(COALESCE(m.qtde_recepcao, 0)) AS qtde_recepcao,
           0::numeric AS peso_refaturamento, sum(COALESCE(m.qtde_refaturamento, 0)) AS qtde_refaturamento,
           sum(CASE WHEN mt.unidade_estoque = 'KG' THEN COALESCE(m.qtde_complemento, 0) ELSE 0 END) AS peso_complemento,
           sum(COALESCE(m.qtde_complemento, 0)) AS qtde_complemento,
           sum(CASE WHEN mt.unidade_estoque = 'KG' THEN COALESCE(m.qtde_devolucao, 0) ELSE 0 END) AS peso_devolucao,
           sum(COALESCE(m.qtde_devolucao, 0)) AS qtde_devolucao,
           sum(COALESCE(m.qtde_ajuste_entrada, 0)) AS qtde_ajuste_entrada, sum(COALESCE(m.qtde_ajuste_saida, 0)) AS qtde_ajuste_saida
      FROM medidas m
      LEFT JOIN tulva_mat.material mt ON mt.codigo_material = m.codigo_material
     WHERE m.codigo_material_pai IS NOT NULL
     GROUP BY m.codigo_material_pai, m.codigo_material, mt.nome, mt.unidade_estoque
     ORDER BY m.codigo_material_pai, m.codigo_material)";

// The note's items of a CFOP and ICMS situation, counted.
const char* const kSqlVerificaItem = R"(
    SELECT /*PRG #1754*/ count(*) AS quantidade FROM tulva_mat.item_entrada i
     WHERE i.sequencial_nota_entrada = :sequencial_nota_entrada
       AND i.codigo_natureza_operacao = CAST(:codigo_natureza_operacao AS numeric)
       AND i.situacao_tributaria_icms = CAST(:situacao_tributaria_icms AS text))";

// The stock rooms the physical reception of a note (by company, supplier, number and series) put
// the note's materials into, with the note's number, series and issue date for the message.
const char* const kSqlValidaNotaAlmoxarifado = R"(
    SELECT /*PRG #1754*/ i.codigo_material, r.codigo_almoxarifado AS almoxarifado_recepcao, a.descricao AS nome_almoxarifado,
           n.nota_entrada, n.serie, n.data_emissao
      FROM tulva_mat.nota_entrada n
      JOIN tulva_mat.item_entrada i ON i.sequencial_nota_entrada = n.sequencial_nota_entrada
      JOIN tulva_ven.recepcao_produto p ON p.codigo_empresa = n.codigo_empresa AND p.nota_entrada = n.nota_entrada AND p.serie = n.serie
      JOIN tulva_ven.item_recepcao_produto r ON r.id_recepcao_produto = p.id_recepcao_produto
      JOIN tulva_ven.produto pr ON pr.sequencial_produto = r.sequencial_produto AND pr.codigo_material = i.codigo_material
      LEFT JOIN tulva_mat.almoxarifado a ON a.codigo_almoxarifado = r.codigo_almoxarifado
     WHERE n.codigo_empresa = :CODIGO_EMPRESA AND n.codigo_fornecedor = :ENTIDADE AND n.nota_entrada = :NOTA_ENTRADA
       AND n.serie = CAST(:SERIE AS text)
     ORDER BY i.sequencial_item_entrada, r.id_item_recepcao_produto)";

// The payables of the note's withheld taxes, in one statement: one per tax line of a type withheld
// at source that makes a payable and that the company configured (its creditor and species), for
// the amount withheld, due on the configured day of the month after the entry (the month's last
// day when it has fewer), numbered as the note, of the entry notes ("M") and tied to its tax line. A
// line that already has its payable, or withheld nothing, makes none.
const char* const kSqlGeraTitPagarImpostoRetido = R"(
    INSERT /*PRG #1754*/ INTO tulva_fin.titulo_pagar
           (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo, data_emissao,
            data_vencimento_original, data_vencimento, valor, numero_titulo, numero_titulo_banco, sequencial_nota_entrada,
            sequencial_tributacao_entrada, origem, codigo_indice, multa, mora_diaria, desconto, valor_pago, abatimento, despesas,
            desconto_diario, juros_multa, juros_mora)
    SELECT nextval('tulva_fin.sq_titulo_pagar'), x.codigo_empresa, CAST(:CODIGO_EMPRESA_LOCAL AS numeric), x.codigo_fornecedor,
           x.sequencial_especie_titulo, x.data_entrada, x.vencimento, x.vencimento, x.imposto_creditado, x.nota_entrada, '.',
           x.sequencial_nota_entrada, x.sequencial_tributacao_entrada, 'M', x.codigo_indice, 0, 0, 0, 0, 0, 0, 0, 0, 0
      FROM (SELECT n.codigo_empresa, n.data_entrada, n.nota_entrada::text AS nota_entrada, n.sequencial_nota_entrada,
                   n.codigo_indice, t.sequencial_tributacao_entrada, t.imposto_creditado, c.codigo_fornecedor,
                   c.sequencial_especie_titulo,
                   date_trunc('month', n.data_entrada) + interval '1 month'
                     + (LEAST(COALESCE(c.dia_vencimento, 1),
                              extract(day FROM date_trunc('month', n.data_entrada) + interval '2 month' - interval '1 day')) - 1)
                       * interval '1 day' AS vencimento
              FROM tulva_mat.tributacao_entrada t
              JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada
              JOIN tulva_fis.tipo_imposto i ON i.codigo_tipo_imposto = t.codigo_tipo_imposto
              JOIN tulva_fis.tipo_imposto_titulo c ON c.codigo_tipo_imposto = t.codigo_tipo_imposto AND c.codigo_empresa = n.codigo_empresa
             WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada
               AND COALESCE(i.retencao_fonte, 0) = 1 AND COALESCE(i.gera_titulo_pagar, 0) = 1
               AND COALESCE(t.imposto_creditado, 0) > 0
               AND NOT EXISTS (SELECT 1 FROM tulva_fin.titulo_pagar e
                                WHERE e.sequencial_tributacao_entrada = t.sequencial_tributacao_entrada)) x)";

// The cost split of the note's withheld-tax payables, in one statement: each payable not yet
// split takes the note's financial distribution in its proportions, in cents, the last part
// taking what rounding left, so the parts sum to the payable's value. A note without distribution
// splits nothing.
const char* const kSqlGeraCustoTituloPagarImpostoRetido = R"(
    INSERT /*PRG #1754*/ INTO tulva_fin.custo_titulo_pagar
           (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor, origem)
    SELECT nextval('tulva_fin.sq_custo_titulo_pagar'), y.sequencial_titulo_pagar, y.codigo_empenho, y.codigo_objeto_custo,
           CASE WHEN y.ordem = y.partes THEN y.valor_titulo - y.anteriores ELSE y.parte END, 'A'
      FROM (SELECT x.*, COALESCE(sum(x.parte) OVER (PARTITION BY x.sequencial_titulo_pagar ORDER BY x.id_nota_entrada_custo
                                                    ROWS BETWEEN UNBOUNDED PRECEDING AND 1 PRECEDING), 0) AS anteriores
              FROM (SELECT t.sequencial_titulo_pagar, t.valor AS valor_titulo, c.id_nota_entrada_custo, c.codigo_empenho,
                           c.codigo_objeto_custo,
                           round(t.valor * c.valor / sum(c.valor) OVER (PARTITION BY t.sequencial_titulo_pagar), 2) AS parte,
                           row_number() OVER (PARTITION BY t.sequencial_titulo_pagar ORDER BY c.id_nota_entrada_custo) AS ordem,
                           count(*) OVER (PARTITION BY t.sequencial_titulo_pagar) AS partes
                      FROM tulva_fin.titulo_pagar t
                      JOIN tulva_mat.nota_entrada_custo c ON c.sequencial_nota_entrada = t.sequencial_nota_entrada
                     WHERE t.sequencial_nota_entrada = :sequencial_nota_entrada AND t.sequencial_tributacao_entrada IS NOT NULL
                       AND c.valor > 0
                       AND NOT EXISTS (SELECT 1 FROM tulva_fin.custo_titulo_pagar k
                                        WHERE k.sequencial_titulo_pagar = t.sequencial_titulo_pagar)) x) y)";

// The note's situation written, inside the caller's transaction.
const char* const kSqlUpdateSituacao = R"(
    UPDATE /*PRG #1754*/ tulva_mat.nota_entrada SET situacao = CAST(:situacao AS text)
     WHERE sequencial_nota_entrada = :sequencial_nota_entrada)";

// The database's routines of the tax lines and the titles: a CFOP's automatic tax lines made
// again from its items, the items' ICMS computed again, the number of the note's next payable.
const char* const kSqlGeraTributacaoEntrada = R"(
    CALL tulva_mat_pkg_tributacao_entrada.gera_tributacao(CAST(:NOTA_ENTRADA AS numeric), CAST(:NATUREZA_OPERACAO AS numeric)))";
const char* const kSqlCalculoIcms = R"(
    CALL tulva_mat_pkg_nota_entrada.calculoicms(CAST(:P_SEQUENCIAL_NOTA_ENTRADA AS numeric)))";
const char* const kSqlComplementoTitulo = R"(
    SELECT tulva_fin.complemento_titulo(CAST(:P_SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:P_COMPLEMENTO_TITULO AS numeric),
                                        CAST(:p_numero_complemento AS text)) AS p_complemento_titulo_numero)";

// The supplier's budget commitment.
const char* const kSqlEmpenho = R"(
    SELECT /*PRG #1754*/ f.codigo_empenho FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :CODIGO_FORNECEDOR)";

// The category's flags; a missing row leaves the purchase order demanded and the rest off.
const char* const kSqlCategoria = R"(
    SELECT /*PRG #1754*/ CF.ESTOQUE, CF.INFORMAR_QTDE_AUX_MOV_ESTOQUE, CF.OBRIGATORIO_ORDEM_COMPRA, CF.SOLICITAR_BOLETIM_OCORRENCIA, CF.VALIDA_COMISSAO,
           CF.VALIDA_COMISSAO_COMPRA, CF.VALIDA_FECHAMENTO_FRETE_COMPRA, CF.NOTA_COMPLEMENTO, CF.OBRIGATORIO_TITULO_PAGAR,
           CF.EFD_REGISTROC100, CF.EXIGE_ORDEM_ABASTECIMENTO, COALESCE(CF.CONTRATO_DESPESA, 0) AS CONTRATO_DESPESA,
           COALESCE(CF.REALIZAR_APONTAMENTO_RET_REM, 0) AS REALIZAR_APONTAMENTO_RET_REM,
           COALESCE(CF.CREDITO_ICMS_ATIVO_PERMANENTE, 0) AS CREDITO_ICMS_ATIVO_PERMANENTE, CF.PERMITIR_DIGITACAO_MANUAL
      FROM TULVA_MAT.CATEGORIA_NOTA_ENTRADA CF
     WHERE CF.NUMERO = :CATEGORIA)";

int Inteiro(const QVariant& v) { return platform::isNull(v) ? 0 : v.toInt(); }

QVariantMap LinhaComoMapa(const platform::Result& r);

platform::Query* Consulta(platform::FormBuilder& ui, const char* nome, const char* sql, platform::UpdateSql** upd = nullptr,
                          QObject* dono = nullptr)
{
    platform::Query* q = ui.query(QString::fromLatin1(nome), QString::fromUtf8(sql));
    if (upd) {
        q->setCachedUpdates(true);
        *upd = new platform::UpdateSql(dono);
        q->setUpdateObject(*upd);
    }
    return q;
}

// The note is being edited or inserted: the header's exits act only then, so leaving a field of
// a note in browse leaves it in browse.
bool EmEdicao(const platform::Query& n)
{
    return n.editing();
}

} // namespace

SubJanelasDetalhe& SubJanelas()
{
    static SubJanelasDetalhe fabricas;
    return fabricas;
}

void RegistraJanelaDetalhe()
{
    Fabricas().detalhe = [](ListaNotasEntrada& lista) -> QDialog* { return new TF_Nota_Entrada_Detalhe_Novo(lista); };
}

void RegistraJanelaItem()
{
    SubJanelas().item = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new items::TF_Nota_Entrada_Detalhe_Item_Novo(detalhe);
    };
}

void RegistraJanelaTributacao()
{
    SubJanelas().tributacao = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Detalhe_Tributacao_Novo(detalhe);
    };
    SubJanelas().outraTributacao = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo(detalhe);
    };
}

QString TF_Nota_Entrada_Detalhe_Novo::CfopDigitado() const { return Edit1 ? Edit1->currentText() : QString(); }

bool TF_Nota_Entrada_Detalhe_Novo::PossuiOrdemCompraEntregue()
{
    return Q_Ordem_Compra_Entregue->active() && !Q_Ordem_Compra_Entregue->isEmpty();
}

bool TF_Nota_Entrada_Detalhe_Novo::PossuiBoletim() { return Q_BO->active() && !Q_BO->isEmpty(); }

FlagsItensDetalhe TF_Nota_Entrada_Detalhe_Novo::FlagsItens() const
{
    FlagsItensDetalhe f;
    f.Estoque = Estoque;
    f.solicita_boletim_ocorrencia = solicita_boletim_ocorrencia;
    f.vInformarQtdeAuxMovEstoque = vInformarQtdeAuxMovEstoque;
    f.FsolicitarBoletimOcorrencia = FsolicitarBoletimOcorrencia;
    f.registraRetornoRemessa = vRealizaApontamentoRetornoNotaRemessa == 1;
    return f;
}

QWidget* TF_Nota_Entrada_Detalhe_Novo::CampoDescontoNota() { return DBEdit8; }

void TF_Nota_Entrada_Detalhe_Novo::ReabreTotalCusto()
{
    Q_Total_Custo->close();
    Q_Total_Custo->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
}

TF_Nota_Entrada_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Novo(ListaNotasEntrada& lista)
    : TF_DetailGrid2(lista.janelaLista()), lista_(lista)
{
    using platform::Arrange, platform::at, platform::grow;
    setObjectName(u"F_Nota_Entrada_Detalhe_Novo"_s);
    setWindowTitle(u"Detalhes Nota Entrada"_s);
    platform::Query& principal = lista.Q_Nota_Entrada();
    platform::FormBuilder ui(this, principal.database());
    platform::DataSource* fonte = &lista.DS_Nota_Entrada();
    const auto campo = [fonte](const char* c) { return platform::Bound{fonte, QString::fromLatin1(c)}; };
    const auto lupa = [](platform::Area& a, const char* nome, platform::Place p = {}) {
        return a.lookupButton(QString::fromLatin1(nome), p);
    };

    // ---- datasets
    Q_Item_Entrada = Consulta(ui, "Q_Item_Entrada", kSqlItemEntrada, &Upd_Item_Entrada, this);
    // Moving among the items shows the order history of the item's material, but not while the
    // selection marks every row.
    Q_Item_Entrada->afterScroll = [this](platform::Dataset&) {
        if (!vSelecao && b_Historico_OC) ExibeHistoricoOC();
    };
    MontaUpdItemEntrada(*Upd_Item_Entrada);
    Q_Item_Entrada->beforePost = [this](platform::Dataset&) { Q_Item_EntradaBeforePost(); };
    Q_Item_Entrada->afterPost = [this](platform::Dataset&) { Q_Item_EntradaAfterPost(); };
    Q_Item_Entrada->afterInsert = [this](platform::Dataset&) { Q_Item_EntradaAfterInsert(); };
    Q_Item_Entrada->afterEdit = [this](platform::Dataset&) { Q_Item_EntradaAfterEdit(); };
    Q_Item_Entrada->afterOpen = [this](platform::Dataset&) { Q_Item_EntradaAfterOpen(); };
    Q_Ordem_Compra_Entregue = Consulta(ui, "Q_Ordem_Compra_Entregue", kSqlOrdemCompraEntregue, &Upd_Ordem_Compra_Entregue, this);
    Upd_Ordem_Compra_Entregue->insertSql = uR"(INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
        VALUES (:SEQUENCIAL_NOTA_ENTRADA, :ANO_ORDEM_COMPRA, :NUMERO_ORDEM_COMPRA))"_s;
    Upd_Ordem_Compra_Entregue->modifySql = uR"(UPDATE tulva_mat.ordem_compra_entregue
           SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, ano_ordem_compra = :ANO_ORDEM_COMPRA,
               numero_ordem_compra = :NUMERO_ORDEM_COMPRA
         WHERE sequencial_nota_entrada = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ano_ordem_compra = :OLD_ANO_ORDEM_COMPRA
           AND numero_ordem_compra = :OLD_NUMERO_ORDEM_COMPRA)"_s;
    Upd_Ordem_Compra_Entregue->deleteSql = uR"(DELETE FROM tulva_mat.ordem_compra_entregue
         WHERE sequencial_nota_entrada = :OLD_SEQUENCIAL_NOTA_ENTRADA AND ano_ordem_compra = :OLD_ANO_ORDEM_COMPRA
           AND numero_ordem_compra = :OLD_NUMERO_ORDEM_COMPRA)"_s;
    Q_Ordem_Compra_Entregue->afterOpen = [this](platform::Dataset&) { Q_Ordem_Compra_EntregueAfterOpen(); };
    Q_Ordem_Compra_Entregue->afterInsert = [this](platform::Dataset&) { Q_Ordem_Compra_EntregueAfterInsert(); };
    Q_Ordem_Compra_Entregue->beforePost = [this](platform::Dataset&) { Q_Ordem_Compra_EntregueBeforePost(); };
    Q_Titulo_Pagar = Consulta(ui, "Q_Titulo_Pagar", kSqlTituloPagar, &Upd_Titulo_Pagar, this);
    // A payable the note makes is of origin "M", nothing paid yet; its null charges are zeros. The
    // title's own value is VALOR (VALOR_TITULO is what the note pays of a linked title).
    Upd_Titulo_Pagar->insertSql = uR"(INSERT INTO tulva_fin.titulo_pagar
          (sequencial_titulo_pagar, codigo_empenho, codigo_fornecedor, data_emissao, data_vencimento_original, data_vencimento,
           valor, numero_titulo, multa, mora_diaria, desconto, data_desconto, sequencial_especie_titulo, origem, abatimento,
           despesas, codigo_empresa, codigo_indice, numero_titulo_banco, codigo_objeto_custo, valor_pago, sequencial_nota_entrada)
        VALUES (:SEQUENCIAL_TITULO_PAGAR, :CODIGO_EMPENHO, :CODIGO_FORNECEDOR, :DATA_EMISSAO, :DATA_VENCIMENTO_ORIGINAL,
                :DATA_VENCIMENTO, :VALOR, :NUMERO_TITULO, COALESCE(CAST(:MULTA AS numeric), 0),
                COALESCE(CAST(:MORA_DIARIA AS numeric), 0), COALESCE(CAST(:DESCONTO AS numeric), 0), :DATA_DESCONTO,
                :SEQUENCIAL_ESPECIE_TITULO, 'M', COALESCE(CAST(:ABATIMENTO AS numeric), 0), COALESCE(CAST(:DESPESAS AS numeric), 0),
                :CODIGO_EMPRESA, :CODIGO_INDICE, :NUMERO_TITULO_BANCO, :CODIGO_OBJETO_CUSTO, 0, :SEQUENCIAL_NOTA_ENTRADA))"_s;
    Upd_Titulo_Pagar->modifySql = uR"(UPDATE tulva_fin.titulo_pagar
           SET codigo_empenho = :CODIGO_EMPENHO, codigo_fornecedor = :CODIGO_FORNECEDOR, data_emissao = :DATA_EMISSAO,
               data_vencimento_original = :DATA_VENCIMENTO_ORIGINAL, data_vencimento = :DATA_VENCIMENTO, valor = :VALOR,
               numero_titulo = :NUMERO_TITULO, multa = COALESCE(CAST(:MULTA AS numeric), 0),
               mora_diaria = COALESCE(CAST(:MORA_DIARIA AS numeric), 0), desconto = COALESCE(CAST(:DESCONTO AS numeric), 0),
               data_desconto = :DATA_DESCONTO, sequencial_especie_titulo = :SEQUENCIAL_ESPECIE_TITULO, origem = 'M',
               abatimento = COALESCE(CAST(:ABATIMENTO AS numeric), 0), despesas = COALESCE(CAST(:DESPESAS AS numeric), 0),
               codigo_empresa = :CODIGO_EMPRESA, codigo_indice = :CODIGO_INDICE, numero_titulo_banco = :NUMERO_TITULO_BANCO,
               codigo_objeto_custo = :CODIGO_OBJETO_CUSTO
         WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR)"_s;
    Upd_Titulo_Pagar->deleteSql = u"DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :OLD_SEQUENCIAL_TITULO_PAGAR"_s;
    Q_Titulo_Pagar->beforePost = [this](platform::Dataset&) { Q_Titulo_PagarBeforePost(); };
    Q_Titulo_Pagar->afterScroll = [this](platform::Dataset&) { Q_Titulo_PagarAfterScroll(); };
    Q_Titulo_Pagar->afterOpen = [this](platform::Dataset&) { Q_Titulo_PagarAfterOpen(); };
    Q_Grid_Tributacao = Consulta(ui, "Q_Grid_Tributacao", kSqlGridTributacao, &UpdateSQL1, this);
    // A line added here is typed by hand: ORIGEM "M" unless the row says otherwise, so the
    // regeneration of the CFOP's automatic lines leaves it.
    UpdateSQL1->insertSql = uR"(INSERT INTO tulva_mat.tributacao_entrada
          (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
           codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, observacoes, reducao_base_icms,
           id_tributacao_base, aliquota_icms_corresp, origem)
        VALUES (COALESCE(CAST(:SEQUENCIAL_TRIBUTACAO_ENTRADA AS numeric), nextval('tulva_mat.sq_tributacao_entrada')),
                :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, :CODIGO_TIPO_TRIBUTACAO, :CODIGO_NATUREZA_OPERACAO,
                :BASE_CALCULO, :ALIQUOTA, :IMPOSTO_CREDITADO, :OBSERVACOES, :REDUCAO_BASE_ICMS, :ID_TRIBUTACAO_BASE,
                :ALIQUOTA_ICMS_CORRESP, COALESCE(CAST(:ORIGEM AS varchar), 'M')))"_s;
    UpdateSQL1->modifySql = uR"(UPDATE tulva_mat.tributacao_entrada
           SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO,
               codigo_tipo_tributacao = :CODIGO_TIPO_TRIBUTACAO, codigo_natureza_operacao = :CODIGO_NATUREZA_OPERACAO,
               base_calculo = :BASE_CALCULO, aliquota = :ALIQUOTA, imposto_creditado = :IMPOSTO_CREDITADO,
               observacoes = :OBSERVACOES, reducao_base_icms = :REDUCAO_BASE_ICMS, imposto_calculado = :IMPOSTO_CALCULADO,
               id_tributacao_base = :ID_TRIBUTACAO_BASE, aliquota_icms_corresp = :ALIQUOTA_ICMS_CORRESP
         WHERE sequencial_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)"_s;
    UpdateSQL1->deleteSql =
        u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA"_s;
    Q_Grid_Tributacao->afterInsert = [this](platform::Dataset&) { Q_Grid_TributacaoAfterInsert(); };
    Q_Grid_Tributacao->beforePost = [this](platform::Dataset&) { Q_Grid_TributacaoBeforePost(); };
    Q_Outra_Tributacao = Consulta(ui, "Q_Outra_Tributacao", kSqlOutraTributacao, &Upd_Outra_Tributacao, this);
    // A typed line is "M": the regeneration after its save takes away only the automatic ones.
    Upd_Outra_Tributacao->insertSql = uR"(INSERT INTO tulva_mat.tributacao_entrada
          (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo,
           aliquota, imposto_creditado, codigo_natureza_operacao, destacado, id_tipo_retencao_irrf, liberado_imposto_creditado,
           origem)
        VALUES (:SEQUENCIAL_TRIBUTACAO_ENTRADA, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_TIPO_IMPOSTO, 1,
                COALESCE(CAST(:BASE_CALCULO AS numeric), 0), COALESCE(CAST(:ALIQUOTA AS numeric), 0),
                COALESCE(CAST(:IMPOSTO_CREDITADO AS numeric), 0), :CODIGO_NATUREZA_OPERACAO, :DESTACADO, :ID_TIPO_RETENCAO_IRRF,
                :LIBERADO_IMPOSTO_CREDITADO, COALESCE(CAST(:ORIGEM AS varchar), 'M')))"_s;
    Upd_Outra_Tributacao->modifySql = uR"(UPDATE tulva_mat.tributacao_entrada
           SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, codigo_tipo_imposto = :CODIGO_TIPO_IMPOSTO,
               base_calculo = COALESCE(CAST(:BASE_CALCULO AS numeric), 0), aliquota = COALESCE(CAST(:ALIQUOTA AS numeric), 0),
               imposto_creditado = COALESCE(CAST(:IMPOSTO_CREDITADO AS numeric), 0), destacado = :DESTACADO,
               id_tipo_retencao_irrf = :ID_TIPO_RETENCAO_IRRF, liberado_imposto_creditado = :LIBERADO_IMPOSTO_CREDITADO
         WHERE sequencial_tributacao_entrada = :OLD_SEQUENCIAL_TRIBUTACAO_ENTRADA)"_s;
    Upd_Outra_Tributacao->deleteSql = UpdateSQL1->deleteSql;
    Q_Outra_Tributacao->afterOpen = [this](platform::Dataset&) { Q_Outra_TributacaoAfterOpen(); };
    Q_Outra_Tributacao->afterInsert = [this](platform::Dataset&) { Q_Outra_TributacaoAfterInsert(); };
    Q_Outra_Tributacao->beforePost = [this](platform::Dataset&) { Q_Outra_TributacaoBeforePost(); };
    Q_Outra_Tributacao->afterPost = [this](platform::Dataset&) { Q_Outra_TributacaoAfterPost(); };
    Q_Outra_Tributacao->afterScroll = [this](platform::Dataset&) { Q_Outra_TributacaoAfterScroll(); };
    Q_Frete_Nota = Consulta(ui, "Q_Frete_Nota", kSqlFreteNota, &Upd_Frete_Nota, this);
    Upd_Frete_Nota->insertSql = uR"(INSERT INTO tulva_mat.frete_nota_entrada
          (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada, valor_frete)
        VALUES (:SEQUENCIAL_FRETE_NOTA_ENTRADA, :SEQUENCIAL_NOTA_FRETE, :SEQUENCIAL_NOTA_ENTRADA, :VALOR_FRETE))"_s;
    Upd_Frete_Nota->modifySql = uR"(UPDATE tulva_mat.frete_nota_entrada
           SET sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA, valor_frete = :VALOR_FRETE
         WHERE sequencial_frete_nota_entrada = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA)"_s;
    Upd_Frete_Nota->deleteSql =
        u"DELETE FROM tulva_mat.frete_nota_entrada WHERE sequencial_frete_nota_entrada = :OLD_SEQUENCIAL_FRETE_NOTA_ENTRADA"_s;
    Q_DistribuicaoCusto = Consulta(ui, "Q_DistribuicaoCusto", kSqlDistribuicaoCusto, &Upd_DistribuicaoCusto, this);
    Upd_DistribuicaoCusto->insertSql = uR"(INSERT INTO tulva_mat.nota_entrada_custo
          (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, codigo_conta_contabil, valor, origem)
        VALUES (:ID_NOTA_ENTRADA_CUSTO, :SEQUENCIAL_NOTA_ENTRADA, :CODIGO_EMPENHO, :CODIGO_OBJETO_CUSTO, :CODIGO_CONTA_CONTABIL,
                :VALOR, :ORIGEM))"_s;
    Upd_DistribuicaoCusto->modifySql = uR"(UPDATE tulva_mat.nota_entrada_custo
           SET codigo_empenho = :CODIGO_EMPENHO, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,
               codigo_conta_contabil = :CODIGO_CONTA_CONTABIL, valor = :VALOR
         WHERE id_nota_entrada_custo = :OLD_ID_NOTA_ENTRADA_CUSTO)"_s;
    Upd_DistribuicaoCusto->deleteSql = u"DELETE FROM tulva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = :OLD_ID_NOTA_ENTRADA_CUSTO"_s;
    Q_Total_Custo = Consulta(ui, "Q_Total_Custo", kSqlTotalCusto);
    Q_HistoricoEquip = Consulta(ui, "Q_HistoricoEquip", kSqlHistoricoEquip, &Upd_HistoricoEquip, this);
    Upd_HistoricoEquip->insertSql = uR"(INSERT INTO tulva_mat.historico_nota_equipamento
          (id_historico_nota_equipamento, sequencial_nota_entrada, id_bem, observacoes, observacao)
        VALUES (:ID_HISTORICO_NOTA_EQUIPAMENTO, :SEQUENCIAL_NOTA_ENTRADA, :ID_BEM, :OBSERVACOES, :OBSERVACAO))"_s;
    Upd_HistoricoEquip->modifySql = uR"(UPDATE tulva_mat.historico_nota_equipamento
           SET id_bem = :ID_BEM, observacoes = :OBSERVACOES, observacao = :OBSERVACAO
         WHERE id_historico_nota_equipamento = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO)"_s;
    Upd_HistoricoEquip->deleteSql =
        u"DELETE FROM tulva_mat.historico_nota_equipamento WHERE id_historico_nota_equipamento = :OLD_ID_HISTORICO_NOTA_EQUIPAMENTO"_s;
    Q_NotaEntradaInvoice = Consulta(ui, "Q_NotaEntradaInvoice", kSqlNotaEntradaInvoice, &Upd_NotaEntradaInvoice, this);
    Upd_NotaEntradaInvoice->insertSql = uR"(INSERT INTO tulva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
        VALUES (:ID_NOTA_ENTRADA_INVOICE, :SEQUENCIAL_NOTA_ENTRADA, :ID_INVOICE, :VALOR))"_s;
    Upd_NotaEntradaInvoice->modifySql = uR"(UPDATE tulva_mat.nota_entrada_invoice SET id_invoice = :ID_INVOICE, valor = :VALOR
         WHERE id_nota_entrada_invoice = :OLD_ID_NOTA_ENTRADA_INVOICE)"_s;
    Upd_NotaEntradaInvoice->deleteSql =
        u"DELETE FROM tulva_mat.nota_entrada_invoice WHERE id_nota_entrada_invoice = :OLD_ID_NOTA_ENTRADA_INVOICE"_s;
    // The list's one text with the payables' list of a note's attachments (base/).
    Q_NotaEntradaAnexos = Consulta(ui, "Q_NotaEntradaAnexos", SqlNotaEntradaAnexos().toUtf8().constData(), &UPD_NotaEntradaAnexos, this);
    UPD_NotaEntradaAnexos->insertSql = uR"(INSERT INTO tulva_mat.nota_entrada_anexos (descricao, nome_arquivo, id_nota_entrada_anexos, sequencial_nota_entrada)
        VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA))"_s;
    UPD_NotaEntradaAnexos->modifySql = uR"(UPDATE tulva_mat.nota_entrada_anexos SET descricao = :DESCRICAO, nome_arquivo = :NOME_ARQUIVO
         WHERE id_nota_entrada_anexos = :OLD_ID_NOTA_ENTRADA_ANEXOS)"_s;
    UPD_NotaEntradaAnexos->deleteSql =
        u"DELETE FROM tulva_mat.nota_entrada_anexos WHERE id_nota_entrada_anexos = :OLD_ID_NOTA_ENTRADA_ANEXOS"_s;
    qryOrdCompAnimais = Consulta(ui, "qryOrdCompAnimais", kSqlOrdCompAnimais, &updOrdCompAnimais, this);
    updOrdCompAnimais->insertSql = uR"(INSERT INTO tulva_mat.nota_entrada_ordem_compra_gado
          (id_nota_entrada_ord_comp_gado, sequencial_nota_entrada, id_ordem_compra_gado, valor_total)
        VALUES (:ID_NOTA_ENTRADA_ORD_COMP_GADO, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO, :VALOR_TOTAL))"_s;
    updOrdCompAnimais->deleteSql =
        u"DELETE FROM tulva_mat.nota_entrada_ordem_compra_gado WHERE id_nota_entrada_ord_comp_gado = :OLD_ID_NOTA_ENTRADA_ORD_COMP_GADO"_s;
    Q_Compra = Consulta(ui, "Q_Compra", kSqlCompra);
    Q_DivergenciaCompra = Consulta(ui, "Q_DivergenciaCompra", kSqlDivergenciaCompra);
    Q_ItensOcorencias = Consulta(ui, "Q_ItensOcorencias", kSqlItensOcorencias);
    Q_DivergenciaRecepcaoFisica = Consulta(ui, "Q_DivergenciaRecepcaoFisica", kSqlDivergenciaRecepcaoFisica);
    qryWorkflow = Consulta(ui, "qryWorkflow", kSqlWorkflow);
    Q_ParametrosFinanceiro = Consulta(ui, "Q_ParametrosFinanceiro", kSqlParametrosFinanceiro);
    Q_ModalidadeTransporte = Consulta(ui, "Q_ModalidadeTransporte", kSqlModalidadeTransporte);
    Q_EspecieSerie = Consulta(ui, "Q_EspecieSerie", kSqlEspecieSerie);
    Q_ItensOrdemCompra = Consulta(ui, "Q_ItensOrdemCompra", kSqlItensOrdemCompra);
    Q_ItensOrdemCompra->setCachedUpdates(true);
    Q_Empenho = Consulta(ui, "Q_Empenho", kSqlEmpenho);
    Q_Protocolo = Consulta(ui, "Q_Protocolo", kSqlProtocolo);
    Q_VerificaNotasReferenciadas = Consulta(ui, "Q_VerificaNotasReferenciadas", kSqlVerificaNotasReferenciadas);
    Q_Divergencias = Consulta(ui, "Q_Divergencias", kSqlDivergencias);
    Q_PermissaoBaixarDivergencias = Consulta(ui, "Q_PermissaoBaixarDivergencias", kSqlPermissaoBaixarDivergencias);
    Q_Invoice = Consulta(ui, "Q_Invoice", kSqlInvoice);
    Q_NumeroNFe = Consulta(ui, "Q_NumeroNFe", kSqlNumeroNFe);
    Q_ExcluirTitulos = Consulta(ui, "Q_ExcluirTitulos", kSqlExcluirTitulos);
    Q_TaxaDescontoContratual = Consulta(ui, "Q_TaxaDescontoContratual", kSqlTaxaDescontoContratual);
    Q_VerificaLoteValidade = Consulta(ui, "Q_VerificaLoteValidade", kSqlVerificaLoteValidade);
    Q_ItemPedidoBO = Consulta(ui, "Q_ItemPedidoBO", kSqlItemPedidoBO);
    Q_GeraTituloPagar = Consulta(ui, "Q_GeraTituloPagar", kSqlGeraTituloPagar);
    Q_Atualiza_Item = Consulta(ui, "Q_Atualiza_Item", kSqlAtualizaItem);
    Q_validaAlteracaoDistribuicao = Consulta(ui, "Q_validaAlteracaoDistribuicao", kSqlValidaAlteracaoDistribuicao);
    Q_VerificaTransportadora = Consulta(ui, "Q_VerificaTransportadora", kSqlVerificaTransportadora);
    Q_InsereNotasRomaneioRef = Consulta(ui, "Q_InsereNotasRomaneioRef", kSqlInsereNotasRomaneioRef);
    Q_ItemNota = Consulta(ui, "Q_ItemNota", kSqlItemNota);
    SP_Exclui_Tributacao_Entrada = Consulta(ui, "SP_Exclui_Tributacao_Entrada", kSqlExcluiTributacaoEntrada);
    Q_DivergenciaRecepcaoFisicaDet = Consulta(ui, "Q_DivergenciaRecepcaoFisicaDet", kSqlDivergenciaRecepcaoFisicaDet);
    Q_VerificaItem = Consulta(ui, "Q_VerificaItem", kSqlVerificaItem);
    Q_ValidaNotaAlmoxarifado = Consulta(ui, "Q_ValidaNotaAlmoxarifado", kSqlValidaNotaAlmoxarifado);
    Q_GeraTitPagarImpostoRetido = Consulta(ui, "Q_GeraTitPagarImpostoRetido", kSqlGeraTitPagarImpostoRetido);
    Q_GeraCustoTituloPagarImpostoRetido =
        Consulta(ui, "Q_GeraCustoTituloPagarImpostoRetido", kSqlGeraCustoTituloPagarImpostoRetido);
    Q_Update_Situacao = Consulta(ui, "Q_Update_Situacao", kSqlUpdateSituacao);
    SP_Gera_Tributacao_Entrada = Consulta(ui, "SP_Gera_Tributacao_Entrada", kSqlGeraTributacaoEntrada);
    SP_CalculoIcms = Consulta(ui, "SP_CalculoIcms", kSqlCalculoIcms);
    SP_ComplementoTitulo = Consulta(ui, "SP_ComplementoTitulo", kSqlComplementoTitulo);
    Q_Parametros = Consulta(ui, "Q_Parametros", kSqlParametros);
    Q_ModalidadeFrete = Consulta(ui, "Q_ModalidadeFrete", kSqlModalidadeFrete);
    Q_UF = Consulta(ui, "Q_UF", kSqlUF);
    Q_TipoDocRelacionados = Consulta(ui, "Q_TipoDocRelacionados", kSqlTipoDocRelacionados);
    q_DocumentosRelacionados =
        Consulta(ui, "q_DocumentosRelacionados", kSqlDocumentosRelacionados, &UPD_DocumentosRelacionados, this);
    // Written by the documents sub-window's save; a document is taken away by its own statement,
    // never through this object. A related note, producer note or reception of 0 is none; the row's
    // producer note, its reception and an outgoing note's romaneio are kept; what was typed of a document the
    // database does not hold is written only for a producer note typed by hand ("P"), and kept
    // by a change only while the stored row is one.
    UPD_DocumentosRelacionados->insertSql = uR"(INSERT INTO tulva_mat.nota_entrada_documentos
          (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, nota_entrada_relacionada, nota_saida_relacionada,
           id_cte, valor_rateio, cpf_cnpj_produtor, inscricao_produtor, especie, serie, numero_documento, data_emissao,
           chave_acesso, valor_documento, np_modelo_documento_fiscal, np_id_propriedade_rural, np_id_entidade,
           id_nota_fiscal_produtor, id_recebimento_gado, sequencial_romaneio)
        SELECT COALESCE(CAST(:ID_NOTA_ENTRADA_DOCUMENTOS AS numeric), nextval('tulva_mat.sq_nota_entrada_documentos')),
               :SEQUENCIAL_NOTA_ENTRADA, v.tipo, NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0),
               NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0), :ID_CTE, :VALOR_RATEIO,
               CASE WHEN v.tipo = 'P' THEN CAST(:CPF_CNPJ_PRODUTOR AS varchar) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:INSCRICAO_PRODUTOR AS varchar) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:ESPECIE AS varchar) END, CASE WHEN v.tipo = 'P' THEN CAST(:SERIE AS varchar) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:NUMERO_DOCUMENTO AS numeric) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:DATA_EMISSAO AS timestamp) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:VALOR_TOTAL AS numeric) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric) END,
               CASE WHEN v.tipo = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) END,
               NULLIF(CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric), 0), NULLIF(CAST(:ID_RECEBIMENTO_GADO AS numeric), 0),
               CAST(:SEQUENCIAL_ROMANEIO AS numeric)
          FROM (SELECT CAST(:TIPO AS varchar) AS tipo) v)"_s;
    UPD_DocumentosRelacionados->modifySql = uR"(UPDATE tulva_mat.nota_entrada_documentos d
           SET nota_entrada_relacionada = NULLIF(CAST(:NOTA_ENTRADA_RELACIONADA AS numeric), 0),
               nota_saida_relacionada = NULLIF(CAST(:NOTA_SAIDA_RELACIONADA AS numeric), 0), id_cte = :ID_CTE,
               valor_rateio = :VALOR_RATEIO,
               cpf_cnpj_produtor = CASE WHEN d.tipo = 'P' THEN CAST(:CPF_CNPJ_PRODUTOR AS varchar) ELSE d.cpf_cnpj_produtor END,
               inscricao_produtor = CASE WHEN d.tipo = 'P' THEN CAST(:INSCRICAO_PRODUTOR AS varchar) ELSE d.inscricao_produtor END,
               especie = CASE WHEN d.tipo = 'P' THEN CAST(:ESPECIE AS varchar) ELSE d.especie END,
               serie = CASE WHEN d.tipo = 'P' THEN CAST(:SERIE AS varchar) ELSE d.serie END,
               numero_documento = CASE WHEN d.tipo = 'P' THEN CAST(:NUMERO_DOCUMENTO AS numeric) ELSE d.numero_documento END,
               data_emissao = CASE WHEN d.tipo = 'P' THEN CAST(:DATA_EMISSAO AS timestamp) ELSE d.data_emissao END,
               chave_acesso = CASE WHEN d.tipo = 'P' THEN CAST(:CHAVE_ACESSO AS varchar) ELSE d.chave_acesso END,
               valor_documento = CASE WHEN d.tipo = 'P' THEN CAST(:VALOR_TOTAL AS numeric) ELSE d.valor_documento END,
               np_modelo_documento_fiscal = CASE WHEN d.tipo = 'P' THEN CAST(:NP_MODELO_DOCUMENTO_FISCAL AS numeric)
                                                 ELSE d.np_modelo_documento_fiscal END,
               np_id_propriedade_rural = CASE WHEN d.tipo = 'P' THEN CAST(:NP_ID_PROPRIEDADE_RURAL AS numeric)
                                              ELSE d.np_id_propriedade_rural END,
               np_id_entidade = CASE WHEN d.tipo = 'P' THEN CAST(:NP_ID_ENTIDADE AS numeric) ELSE d.np_id_entidade END,
               id_nota_fiscal_produtor = NULLIF(CAST(:ID_NOTA_FISCAL_PRODUTOR AS numeric), 0),
               id_recebimento_gado = NULLIF(CAST(:ID_RECEBIMENTO_GADO AS numeric), 0),
               sequencial_romaneio = CAST(:SEQUENCIAL_ROMANEIO AS numeric)
         WHERE d.id_nota_entrada_documentos = :OLD_ID_NOTA_ENTRADA_DOCUMENTOS)"_s;
    Q_BO = Consulta(ui, "Q_BO", kSqlBO);
    Q_OrdemAbastecimento = Consulta(ui, "Q_OrdemAbastecimento", kSqlOrdemAbastecimento);
    LigaVinculos();
    Q_CartaFrete = Consulta(ui, "Q_CartaFrete", kSqlCartaFrete);
    // The energy tab's lists, by code: read once, kept for every note, and only the codes that
    // name a connection type or voltage group (above 0; a note of another model holds 0).
    qryTipoLigacao = Consulta(ui, "qryTipoLigacao", "SELECT t.codigo, t.descricao FROM tulva_fis.v_tipo_ligacao t ORDER BY t.codigo");
    qryGrupoTensao = Consulta(ui, "qryGrupoTensao", "SELECT g.codigo, g.descricao FROM tulva_fis.v_grupo_tensao g ORDER BY g.codigo");
    for (platform::Query* q : {qryTipoLigacao, qryGrupoTensao}) {
        q->setCachedUpdates(true);
        q->onFilterRecord = [](platform::Dataset& d, bool& aceita) {
            bool numero = false;
            aceita = d.field(u"CODIGO"_s).asString().trimmed().toInt(&numero) > 0 && numero;
        };
        q->setFiltered(true);
    }

    DS_Item_Entrada = ui.source(u"DS_Item_Entrada"_s, Q_Item_Entrada);
    DS_Ordem_Compra_Entregue = ui.source(u"DS_Ordem_Compra_Entregue"_s, Q_Ordem_Compra_Entregue);
    DS_Titulo_Pagar = ui.source(u"DS_Titulo_Pagar"_s, Q_Titulo_Pagar);
    ds_grid_tributacao = ui.source(u"ds_grid_tributacao"_s, Q_Grid_Tributacao);
    DS_Outra_Tributacao = ui.source(u"DS_Outra_Tributacao"_s, Q_Outra_Tributacao);
    DS_Frete_Nota = ui.source(u"DS_Frete_Nota"_s, Q_Frete_Nota);
    DS_DistribuicaoCusto = ui.source(u"DS_DistribuicaoCusto"_s, Q_DistribuicaoCusto);
    DS_Total_Custo = ui.source(u"DS_Total_Custo"_s, Q_Total_Custo);
    DS_HistoricoEquip = ui.source(u"DS_HistoricoEquip"_s, Q_HistoricoEquip);
    DS_NotaEntradaInvoice = ui.source(u"DS_NotaEntradaInvoice"_s, Q_NotaEntradaInvoice);
    DS_NotaEntradaAnexos = ui.source(u"DS_NotaEntradaAnexos"_s, Q_NotaEntradaAnexos);
    dsOrdCompAnimais = ui.source(u"dsOrdCompAnimais"_s, qryOrdCompAnimais);
    ds_DocumentosRelacionados = ui.source(u"ds_DocumentosRelacionados"_s, q_DocumentosRelacionados);
    DS_TipoDocRelacionados = ui.source(u"DS_TipoDocRelacionados"_s, Q_TipoDocRelacionados);
    DS_BO = ui.source(u"DS_BO"_s, Q_BO);
    DS_OrdemAbastecimento = ui.source(u"DS_OrdemAbastecimento"_s, Q_OrdemAbastecimento);
    DS_CartaFrete = ui.source(u"DS_CartaFrete"_s, Q_CartaFrete);
    DS_Compra = ui.source(u"DS_Compra"_s, Q_Compra);
    DS_DivergenciaCompra = ui.source(u"DS_DivergenciaCompra"_s, Q_DivergenciaCompra);
    DS_ItensOcorencias = ui.source(u"DS_ItensOcorencias"_s, Q_ItensOcorencias);
    ds_DivergenciaRecepcaoFisica = ui.source(u"ds_DivergenciaRecepcaoFisica"_s, Q_DivergenciaRecepcaoFisica);
    ds_DivergenciaRecepcaoFisicaDet = ui.source(u"ds_DivergenciaRecepcaoFisicaDet"_s, Q_DivergenciaRecepcaoFisicaDet);
    dsWorkflow = ui.source(u"dsWorkflow"_s, qryWorkflow);
    DS_ItensOrdemCompra = ui.source(u"DS_ItensOrdemCompra"_s, Q_ItensOrdemCompra);
    DSQ_Empenho = ui.source(u"DSQ_Empenho"_s, Q_Empenho);
    DS_Protocolo = ui.source(u"DS_Protocolo"_s, Q_Protocolo);
    DS_ModalidadeFrete = ui.source(u"DS_ModalidadeFrete"_s, Q_ModalidadeFrete);
    DS_UF = ui.source(u"DS_UF"_s, Q_UF);
    dsTipoLigacao = ui.source(u"dsTipoLigacao"_s, qryTipoLigacao);
    dsGrupoTensao = ui.source(u"dsGrupoTensao"_s, qryGrupoTensao);

    // ---- tool bar
    b_conferir_nota = AdicionaBotao(u"b_conferir_nota"_s, u"&Fechar Nota"_s, u"Fecha/Reabre a Nota"_s, B_Sair);
    btnProtocolo = AdicionaBotao(u"btnProtocolo"_s, u"Protocolo"_s, u"Imprime Protocolo de Pagamento"_s, B_Sair);
    FecharNota1 = ui.item(PopupMenu1, u"FecharNota1"_s, u"Fechar Nota"_s);
    BaixarDivergencias1 = ui.item(PopupMenu1, u"BaixarDivergencias1"_s, u"Baixar Divergências"_s);
    ReabrirDivergencias1 = ui.item(PopupMenu1, u"ReabrirDivergencias1"_s, u"Reabrir Divergências"_s);
    Protocolo1 = ui.item(PopupMenu1, u"Protocolo1"_s, u"Protocolo"_s);

    platform::Area corpo = ui.area(Corpo, Arrange::Column);

    // ---- the header: identification at the left, the note's links at the right
    platform::Area topo = corpo.panel(u"Panel1"_s, Arrange::Row);
    Panel1 = topo.widget();
    platform::Area esq = topo.panel(u"pnTopoEsquerdo"_s, Arrange::Grid, grow());
    pnTopoEsquerdo = esq.widget();
    // Each lookup button right after its edit, the next caption after the button.
    DBEdit5 = esq.edit(u"DBEdit5"_s, campo("CODIGO_EMPRESA"), u"Empresa"_s, at(0, 1));
    b_empresa = lupa(esq, "b_empresa", at(0, 2));
    DBEdit1 = esq.edit(u"DBEdit1"_s, campo("CODIGO_FORNECEDOR"), u"Fornecedor"_s, at(0, 4));
    DBEdtCNPJPessoa = esq.edit(u"DBEdtCNPJPessoa"_s, campo("CGC_FORNECEDOR"), u"CNPJ"_s, at(0, 6));
    b_fornecedor = lupa(esq, "b_fornecedor", at(0, 7).aligned(Qt::AlignLeft));
    for (QLabel* l : pnTopoEsquerdo->findChildren<QLabel*>())
        if (l->buddy() == DBEdit1) Label1 = l;
    if (Label1) Label1->setObjectName(u"Label1"_s);
    esq.edit(u"DBEdtRazaoSocial"_s, campo("NOME_CLIENTE_FORNECEDOR"), u"Razão Social"_s, at(0, 9, 1, 2))->showsDisplayText = true;
    DBEdit28 = esq.edit(u"DBEdit28"_s, campo("SEQUENCIAL_CATEGORIA_ENTRADA"), u"Categoria"_s, at(1, 1));
    b_categoria = lupa(esq, "b_categoria", at(1, 2));
    esq.edit(u"DBEdtNomeCategoria"_s, campo("NOME_CATEGORIA"), {}, at(1, 3, 1, 3));
    DBDateEdit1 = esq.dateEdit(u"DBDateEdit1"_s, campo("DATA_ENTRADA"), u"Data Entrada"_s, at(1, 7));
    DBEdit_ChaveAcessoNFe = esq.edit(u"DBEdit_ChaveAcessoNFe"_s, campo("CHAVE_ACESSO_NFE"), u"Chave de Acesso"_s, at(2, 1, 1, 5));
    DBEdit31 = esq.edit(u"DBEdit31"_s, campo("CODIGO_INDICE"), u"Moeda"_s, at(2, 7));
    b_moeda = lupa(esq, "b_moeda", at(2, 8));
    // The index's name after its lookup.
    DBText10 = esq.make<platform::DBText>(u"DBText10"_s, QString(), at(2, 9));
    DBText10->setDataSource(fonte);
    DBText10->setDataField(u"DESCRICAO_INDICE"_s);
    // The SEFAZ consultation of the typed key: consult, synchronise, and the result's two icons.
    platform::Area sefaz = esq.panel(u"PnConsultaChaveAcesso"_s, Arrange::Row, at(2, 10, 1, 2));
    PnConsultaChaveAcesso = sefaz.widget();
    const auto icone = [&sefaz, this](const char* nome, QStyle::StandardPixmap figura, const QString& dica) {
        QPushButton* b = sefaz.button(QString::fromLatin1(nome), {}, {}, dica);
        b->setIcon(style()->standardIcon(figura));
        b->setFixedWidth(26);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    SBConsultaSEFAZ = icone("SBConsultaSEFAZ", QStyle::SP_FileDialogContentsView, u"Consultar situação da Nota na SEFAZ."_s);
    SBSinconizaSEFAZ = icone("SBSinconizaSEFAZ", QStyle::SP_BrowserReload, u"Sincronizar com SEFAZ."_s);
    SBResultadoSefazOk = icone("SBResultadoSefazOk", QStyle::SP_DialogApplyButton, {});
    SBResultadoSefazErro = icone("SBResultadoSefazErro", QStyle::SP_MessageBoxCritical, {});
    for (QPushButton* b : {SBResultadoSefazOk, SBResultadoSefazErro}) {
        b->setEnabled(false);
        b->hide();
    }
    sefaz.stretch();
    DBEdit3 = esq.edit(u"DBEdit3"_s, campo("SERIE"), u"Série"_s, at(3, 1));
    DBEdit2 = esq.edit(u"DBEdit2"_s, campo("ESPECIE"), u"Espécie"_s, at(3, 3));
    DBEdtModeloDocumento = esq.edit(u"DBEdtModeloDocumento"_s, campo("CODIGO_MODELO_DOCUMENTO"), u"Modelo"_s, at(3, 5));
    dbDataEmissao = esq.dateEdit(u"dbDataEmissao"_s, campo("DATA_EMISSAO"), u"Data Emissão"_s, at(3, 7));
    DBEdit32 = esq.edit(u"DBEdit32"_s, campo("ID_PROPRIEDADE_RURAL"), u"Propriedade Rural"_s, at(3, 9));
    b_propriedade = lupa(esq, "b_propriedade", at(3, 10));
    DBEdit4 = esq.edit(u"DBEdit4"_s, campo("NOTA_ENTRADA"), u"Nota"_s, at(4, 1));
    DBEdit25 = esq.edit(u"DBEdit25"_s, campo("DOCUMENTO"), u"Documento"_s, at(4, 3));
    Label29 = esq.label(u"Label29"_s, u"a"_s, at(4, 4));
    DBEdit30 = esq.edit(u"DBEdit30"_s, campo("NUMERO_COMPLEMENTO"), {}, at(4, 5));
    dbNFOrigem = esq.edit(u"dbNFOrigem"_s, campo("NOTA_COMPLEMENTO"), u"Nota Origem"_s, at(4, 7));
    dbSerieOrigem = esq.edit(u"dbSerieOrigem"_s, campo("SERIE_COMPLEMENTO"), u"Série Origem"_s, at(4, 9));
    b_NF_Origem = lupa(esq, "b_NF_Origem", at(4, 10));
    DBLookupComboBox1 = esq.make<platform::DBLookupComboBox>(u"DBLookupComboBox1"_s, u"UF Destino"_s, at(1, 9));
    DBLookupComboBox1->setDataSource(fonte);
    DBLookupComboBox1->setDataField(u"UF_DESTINO"_s);
    DBLookupComboBox1->keyField = u"UF"_s;
    DBLookupComboBox1->listField = u"UF"_s;
    DBLookupComboBox1->setListSource(DS_UF);
    // The grey markers share the cells of the participant's code and CNPJ; entering one hands
    // the typing to its field.
    const auto marcador = [&esq](const char* nome, const QString& texto, platform::Place lugar) {
        QLineEdit* m = esq.add(new QLineEdit, {}, lugar);
        m->setObjectName(QString::fromLatin1(nome));
        m->setText(texto);
        m->setReadOnly(true);
        QPalette cores = m->palette();
        cores.setColor(QPalette::Text, Qt::gray);
        m->setPalette(cores);
        return m;
    };
    edtCodTransparente = marcador("edtCodTransparente", u"Código"_s, at(0, 4));
    edtCNPJTransparente = marcador("edtCNPJTransparente", u"CNPJ"_s, at(0, 6));
    for (QLineEdit* m : {edtCodTransparente, edtCNPJTransparente}) {
        m->installEventFilter(this);
        m->hide();
    }
    for (QLabel* rotulo : pnTopoEsquerdo->findChildren<QLabel*>())
        if (rotulo->buddy() == DBEdit25) lblDocumento = rotulo;
    esq.stretchColumn(7);
    // Each identification edit as wide as what it holds.
    const std::pair<QWidget*, int> larguras[] = {{DBEdit5, 50},  {DBEdit1, 80},  {DBEdtCNPJPessoa, 150}, {DBEdit28, 60},
                                                 {DBEdit_ChaveAcessoNFe, 340}, {DBEdit31, 50}, {DBEdit3, 50}, {DBEdit2, 60},
                                                 {DBEdtModeloDocumento, 50}, {DBEdit32, 70}, {DBEdit4, 100}, {DBEdit25, 100},
                                                 {DBEdit30, 80}, {dbNFOrigem, 90}, {dbSerieOrigem, 50},
                                                 {DBLookupComboBox1, 60}};
    for (const auto& [w, largura] : larguras) w->setMinimumWidth(largura);
    if (auto* nome = findChild<QWidget*>(u"DBEdtNomeCategoria"_s)) nome->setMinimumWidth(220);

    platform::Area dir = topo.panel(u"pnTopoDireito"_s, Arrange::Column);
    pnTopoDireito = dir.widget();
    platform::Area recepcao = dir.panel(u"PnRecepcao"_s, Arrange::Row);
    DBEdit16 = recepcao.edit(u"DBEdit16"_s, campo("ID_RECEPCAO_PRODUTO"), u"Recepção Produto"_s);
    SpeedButton7 = lupa(recepcao, "SpeedButton7");
    DBEdit16->onExit = [this](QWidget&) { DBEdit16Exit(); };
    ui.on(SpeedButton7, [this] { SpeedButton7Click(); });
    // The panel's second button runs the same reception lookup.
    SpeedButton5 = lupa(recepcao, "SpeedButton5");
    ui.on(SpeedButton5, [this] { SpeedButton7Click(); });
    // The contract with its lookup and description, the instalment with its lookup and value, its
    // due date.
    platform::Area contrato = dir.group(u"grbContratoDespesas"_s, u"Contrato Despesas"_s, Arrange::Grid);
    grbContratoDespesas = contrato.as<QGroupBox>();
    edtContrato = contrato.edit(u"edtContrato"_s, campo("ID_CONTRATO"), u"Contrato"_s, at(0, 1));
    btnContrato = lupa(contrato, "btnContrato", at(0, 2));
    txtContrato = contrato.make<platform::DBText>(u"txtContrato"_s, QString(), at(0, 3, 1, 2));
    txtContrato->setDataSource(fonte);
    txtContrato->setDataField(u"DESCRICAO_CONTRATO"_s);
    edtParcela = contrato.edit(u"edtParcela"_s, campo("NUMERO_TITULO"), u"Parcela"_s, at(1, 1));
    btnParcela = lupa(contrato, "btnParcela", at(1, 2));
    txtValor = contrato.display(u"txtValor"_s, u"Valor"_s, at(1, 4));
    txtValor->setMinimumWidth(80);
    txtValor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edtDataVencimento = contrato.dateEdit(u"edtDataVencimento"_s, campo("VENCIMENTO_PARCELA"), u"Vencimento"_s, at(2, 1));
    edtContrato->setMinimumWidth(60);
    edtParcela->setMinimumWidth(110);
    edtDataVencimento->setMinimumWidth(110);
    contrato.stretchColumn(4);
    edtContrato->onExit = [this](QWidget&) { edtContratoExit(); };
    edtParcela->onExit = [this](QWidget&) { edtParcelaExit(); };
    edtDataVencimento->onExit = [this](QWidget&) { edtDataVencimentoExit(); };
    ui.on(btnContrato, [this] { btnContratoClick(); });
    ui.on(btnParcela, [this] { btnParcelaClick(); });
    platform::Area conta = dir.group(u"PnlContaCorrente"_s, u"Fechamento Comissão Venda"_s, Arrange::Row);
    PnlContaCorrente = conta.widget();
    DBContaCorrente = conta.edit(u"DBContaCorrente"_s, campo("ID_CONTA_CORRENTE_AGENTE"), {});
    SbtContaCorrente = lupa(conta, "SbtContaCorrente");
    DBContaCorrente->onExit = [this](QWidget&) { DBContaCorrenteExit(); };
    ui.on(SbtContaCorrente, [this] { SbtContaCorrenteClick(); });
    platform::Area fechamento = dir.group(u"Pnl_FechamentoComissaEntidade"_s, u"Fechamento Comissão Compra"_s, Arrange::Row);
    Pnl_FechamentoComissaEntidade = fechamento.as<QGroupBox>();
    DBE_ComissaoEntidade = fechamento.edit(u"DBE_ComissaoEntidade"_s, campo("ID_CONTA_CORRENTE_ENTIDADE"), {});
    btnComissaoEntidade = lupa(fechamento, "b_comissaoentidade");
    DBE_ComissaoEntidade->onExit = [this](QWidget&) { DBE_ComissaoEntidadeExit(); };
    ui.on(btnComissaoEntidade, [this] { b_comissaoentidadeClick(); });
    platform::Area carta = dir.group(u"gbCartaFrete"_s, u"Carta Frete"_s, Arrange::Row);
    gbCartaFrete = carta.as<QGroupBox>();
    view_CartaFrete = carta.grid(u"view_CartaFrete"_s, DS_CartaFrete,
                                 {{u"NUMERO_CARTA_FRETE"_s, u"Carta Frete"_s, 90}, {u"VALOR_CARTA_FRETE"_s, u"Valor Carta"_s, 90},
                                  {u"NUMERO_CTE"_s, u"CT-e"_s, 80}, {u"VALOR_CTE"_s, u"Valor CT-e"_s, 90},
                                  {u"EMPRESA_CTE"_s, u"Empresa"_s, 200}},
                                 grow());
    platform::Area abastecimento = dir.group(u"gbOrdemAbastecimento"_s, u"Ordem Abastecimento"_s, Arrange::Row);
    gbOrdemAbastecimento = abastecimento.as<QGroupBox>();
    view_OrdemAbastecimento = abastecimento.grid(
        u"view_OrdemAbastecimento"_s, DS_OrdemAbastecimento,
        {{u"CODIGO_ORDEM_ABASTECIMENTO"_s, u"Abastecimento"_s, 90}, {u"ID_CTE_VIAGEM"_s, u"Viagem"_s, 80},
         {u"DATA_EMISSAO"_s, u"Data Emissão"_s, 90}},
        grow());
    btnAdicionaOrdemAbastecimento =
        abastecimento.button(u"btnAdicionaOrdemAbastecimento"_s, u"+"_s, {}, u"Adiciona registro "_s);
    btnExcluiOrdemAbastecimento = abastecimento.button(u"btnExcluiOrdemAbastecimento"_s, u"-"_s, {}, u"Exclui registro "_s);
    // The category that demands fuelling orders shows them.
    gbOrdemAbastecimento->setVisible(false);
    platform::Area boletim = dir.group(u"GroupBox6"_s, u"Boletim de Ocorrência"_s, Arrange::Column);
    GroupBox6 = boletim.as<QGroupBox>();
    platform::Area linhaBoletim = boletim.nested(Arrange::Row);
    view_BO = linhaBoletim.grid(u"view_BO"_s, DS_BO,
                                {{u"ID_BOLETIM_OCORRENCIA_DEV"_s, u"B.O."_s, 60}, {u"DATA_BOLETIM"_s, u"Data"_s, 80},
                                 {u"NUMERO_PEDIDO"_s, u"Pedido"_s, 70}, {u"NOTA_SAIDA"_s, u"N.F."_s, 70},
                                 {u"TIPO_DEVOLUCAO"_s, u"Tipo Devolução"_s, 90}},
                                grow());
    SpeedButton8 = linhaBoletim.button(u"SpeedButton8"_s, u"+"_s, {}, u"Adiciona registro "_s);
    SpeedButton9 = linhaBoletim.button(u"SpeedButton9"_s, u"-"_s, {}, u"Exclui registro "_s);
    platform::Area regra = boletim.group(u"GRB_RegraFinanceira"_s, u"Regra Financeira"_s, Arrange::Row);
    GRB_RegraFinanceira = regra.as<QGroupBox>();
    cxDB_RegraFinanceira = regra.radioGroup(u"cxDB_RegraFinanceira"_s, campo("REGRA_FINANCEIRA_DEVOLUCAO"), {},
                                            {u"Reembolso"_s, u"Compensação"_s});
    cxDB_RegraFinanceira->setItems({u"Reembolso"_s, u"Compensação"_s}, {u"R"_s, u"C"_s});
    GRB_RegraFinanceira->setVisible(false);
    platform::Area gado = dir.group(u"groupOrdemCompraAnimais"_s, u"Ordens de Compra de Animais"_s, Arrange::Row);
    groupOrdemCompraAnimais = gado.as<QGroupBox>();
    view_OrdCompAnimais = gado.grid(u"view_OrdCompAnimais"_s, dsOrdCompAnimais,
                                    {{u"ID_ORDEM_COMPRA_GADO"_s, u"Núumero"_s, 70},
                                     {u"NOME_PECUARISTA"_s, u"Pecuarista"_s, 180},
                                     {u"NOME_PROPRIEDADE"_s, u"Propriedade"_s, 160},
                                     {u"VALOR_TOTAL_ORDEM"_s, u"Valor Total"_s, 100}},
                                    grow());
    btnAdicionaOc = gado.button(u"btnAdicionaOc"_s, u"+"_s);
    btnExcluiOc = gado.button(u"btnExcluiOc"_s, u"-"_s);
    platform::Area ordens = dir.group(u"GroupBox1"_s, u"Ordens de Compra"_s, Arrange::Row);
    GroupBox1 = ordens.as<QGroupBox>();
    view_OrdemCompraEntregue = ordens.grid(u"view_OrdemCompraEntregue"_s, DS_Ordem_Compra_Entregue,
                                           {{u"NUMERO_ORDEM"_s, u"Ordem Compra"_s, 90},
                                            {u"CODIGO_EMPENHO"_s, u"Empenho"_s, 80},
                                            {u"PRAZO_PAGAMENTO"_s, u"Prazo Pagamento"_s, 200},
                                            {u"VALOR_TOTAL"_s, u"Valor Total"_s, 100}},
                                           grow());
    b_add_ordem = ordens.button(u"b_add_ordem"_s, u"+"_s);
    b_exclui_ordem = ordens.button(u"b_exclui_ordem"_s, u"-"_s);
    platform::Area solicitante = ordens.panel(u"panel_Solicitante"_s, Arrange::Row);
    panel_Solicitante = solicitante.widget();
    DBEdit11 = solicitante.edit(u"DBEdit11"_s, campo("CODIGO_FUNCIONARIO"), u"Solicitante"_s);
    QPushButton* b_solicitante = lupa(solicitante, "b_solicitante");
    DBEdit11->onExit = [this](QWidget&) { DBEdit11Exit(); };
    ui.on(b_solicitante, [this] { b_solicitanteClick(); });
    platform::Area estado = dir.group(u"GroupBox5"_s, u"Situação"_s, Arrange::Row);
    GroupBox5 = estado.as<QGroupBox>();
    estado.edit(u"DBEdtSituacao"_s, campo("DESCRICAO_SITUACAO"), {})->showsDisplayText = true;
    LblResultadoSefaz = estado.label(u"LblResultadoSefaz"_s, u"LblResultadoSefaz"_s);

    // ---- the lower header tabs
    platform::Area inferior = corpo.panel(u"pnlPageControl2"_s, Arrange::Column);
    pnlPageControl2 = inferior.widget();
    PageControl2 = inferior.tabs(u"PageControl2"_s);
    platform::Area aba = inferior.page(PageControl2, u"tbsTransporte"_s, u"Transporte"_s, Arrange::Column);
    tbsTransporte = aba.widget();
    // The transport data in its four panels, in two rows: the freight modality, the transport
    // modality and the carrier with its vehicle; the municipalities with the volumes. The
    // descriptions beside the codes are the note's.
    const auto descricao = [fonte](platform::Area& a, const char* nome, const char* c) {
        auto* t = a.make<platform::DBText>(QString::fromLatin1(nome));
        t->setDataSource(fonte);
        t->setDataField(QString::fromLatin1(c));
        t->setMinimumWidth(140);
        return t;
    };
    platform::Area transporte = aba.nested(Arrange::Row);
    platform::Area modalidadeFrete = transporte.panel(u"Pn_ModalidadeFrete"_s, Arrange::Row);
    Pn_ModalidadeFrete = modalidadeFrete.widget();
    Label17 = modalidadeFrete.label(u"Label17"_s, u"Modalidade Frete"_s);
    DBLookupComboBox2 = modalidadeFrete.make<platform::DBLookupComboBox>(u"DBLookupComboBox2"_s);
    DBLookupComboBox2->setDataSource(fonte);
    DBLookupComboBox2->setDataField(u"TIPO_FRETE"_s);
    DBLookupComboBox2->keyField = u"CODIGO"_s;
    DBLookupComboBox2->setListSource(DS_ModalidadeFrete);
    platform::Area modalidadeTransporte = transporte.panel(u"Pn_ModalidadeTransporte"_s, Arrange::Row);
    Pn_ModalidadeTransporte = modalidadeTransporte.widget();
    Label20 = modalidadeTransporte.label(u"Label20"_s, u"Modalidade Transporte"_s);
    DBEdit17 = modalidadeTransporte.edit(u"DBEdit17"_s, campo("CODIGO_MODALIDADE_TRANSPORTE"));
    b_modalidade = lupa(modalidadeTransporte, "b_modalidade");
    DBText19 = descricao(modalidadeTransporte, "DBText19", "DESCRICAO_MODALIDADE_TRANSP");
    platform::Area pnlTransporte = transporte.panel(u"PnlTransporte"_s, Arrange::Row);
    PnlTransporte = pnlTransporte.widget();
    Label16 = pnlTransporte.label(u"Label16"_s, u"Transportadora"_s);
    DBEdit13 = pnlTransporte.edit(u"DBEdit13"_s, campo("SEQUENCIAL_TRANSPORTADORA"));
    b_transportadora = lupa(pnlTransporte, "b_transportadora");
    DBText18 = descricao(pnlTransporte, "DBText18", "RAZAO_SOCIAL");
    lblPlaca = pnlTransporte.label(u"Label18"_s, u"Placa Veículo / UF"_s);
    DBEditPlaca = pnlTransporte.edit(u"DBEdit14"_s, campo("PLACA_VEICULO"));
    DBEditUfPlaca = pnlTransporte.edit(u"DBEdit15"_s, campo("UF_PLACA"));
    transporte.stretch();
    platform::Area panel4 = aba.panel(u"Panel4"_s, Arrange::Row);
    Panel4 = panel4.widget();
    lblCidadeOrigem = panel4.label(u"lblCidadeOrigem"_s, u"Município Origem"_s);
    DBEdit19 = panel4.edit(u"DBEdit19"_s, campo("ORIGEM_FRETE"));
    btnCidadeOrigem = lupa(panel4, "btnCidadeOrigem");
    DBText3 = descricao(panel4, "DBText3", "CID_ORIG_DESC");
    lblCidadeDestino = panel4.label(u"lblCidadeDestino"_s, u"Município Destino"_s);
    DBEdit22 = panel4.edit(u"DBEdit22"_s, campo("DESTINO_FRETE"));
    btnCidadeDestino = lupa(panel4, "btnCidadeDestino");
    DBText20 = descricao(panel4, "DBText20", "CID_DEST_DESC");
    platform::Area volumes = panel4.panel(u"PnlQuantVol"_s, Arrange::Row);
    lblQtdVolumes = volumes.label(u"lblQtdVolumes"_s, u"Quantidade Volumes"_s);
    DBEditVolumes = volumes.edit(u"DBEdit12"_s, campo("QUANTIDADE_VOLUMES"));
    lblEspVol = volumes.label(u"lblEspVol"_s, u"Espécie Volumes"_s);
    DBEditEspecieVolumes = volumes.edit(u"DBEdit18"_s, campo("ESPECIE_VOLUMES"));
    panel4.stretch();
    platform::Area contabil = inferior.page(PageControl2, u"tbsContabil"_s, u"Contábil"_s, Arrange::Row);
    tbsContabil = contabil.widget();
    lblEmpenho = contabil.label(u"lblEmpenho"_s, u"Empenho"_s);
    contabil.edit(u"DBEdit23"_s, campo("CODIGO_EMPENHO"));
    b_empenho = lupa(contabil, "b_empenho");
    DBEdit24 = contabil.edit(u"DBEdit24"_s, campo("CODIGO_OBJETO_CUSTO"), u"Objeto de Custo"_s);
    b_objeto_custo = lupa(contabil, "b_objeto_custo");
    contabil.stretch();
    platform::Area energia = inferior.page(PageControl2, u"tbsEnergia"_s, u"Energia"_s, Arrange::Row);
    tbsEnergia = energia.widget();
    // The voltage group and connection type are picked from their lists by description.
    DBEdtGrupoTensao = energia.make<platform::DBLookupComboBox>(u"DBEdtGrupoTensao"_s, u"Grupo de Tensão"_s);
    DBEdtTipoLigacao = energia.make<platform::DBLookupComboBox>(u"DBEdtTipoLigacao"_s, u"Tipo de Ligação"_s);
    for (const auto& [combo, campoNota, lista] : {std::tuple{DBEdtGrupoTensao, u"CODIGO_GRUPO_TENSAO"_s, dsGrupoTensao},
                                                  std::tuple{DBEdtTipoLigacao, u"CODIGO_TIPO_LIGACAO"_s, dsTipoLigacao}}) {
        combo->setDataSource(fonte);
        combo->setDataField(campoNota);
        combo->keyField = u"CODIGO"_s;
        combo->listField = u"DESCRICAO"_s;
        combo->setListSource(lista);
    }
    energia.stretch();

    // ---- the main tabs
    PageControl1 = corpo.tabs(u"PageControl1"_s, grow());
    platform::Area itens = corpo.page(PageControl1, u"TabSheetItens"_s, u"I&tens"_s, Arrange::Column);
    TabSheetItens = itens.widget();
    platform::Area busca = itens.group(u"GroupBox2"_s, u"Pesquisa"_s, Arrange::Row);
    GroupBox2 = busca.as<QGroupBox>();
    cbCampoPesq = busca.combo(u"cbCampoPesquisa"_s);
    cbCampoPesq->addItems({u"Código"_s, u"Descrição"_s});
    edtPesq = busca.lineEdit(u"edtPesquisaItem"_s);
    // The items in bands: the product (selection, code, supplier's code, name), the quantities,
    // values and accounts, then each tax's columns.
    view_ItensEntrada = itens.grid(
        u"view_ItensEntrada"_s, DS_Item_Entrada,
        {{u"SELECIONADO"_s, u" "_s, 24}, {u"CODIGO_MATERIAL"_s, u"Código"_s, 70},
         {u"CODIGO_MATERIAL_FORNECEDOR"_s, u"Cód. Fabricante"_s, 90}, {u"NOME_MATERIAL"_s, u"Nome"_s, 240},
         {u"CODIGO_ALMOXARIFADO"_s, u"Almox."_s, 60}, {u"QUANTIDADE_CONVERSAO"_s, u"Quantidade"_s, 80},
         {u"CODIGO_UNIDADE_MEDIDA"_s, u"Und"_s, 40}, {u"VALOR_UNITARIO_ITEM"_s, u"Unitário"_s, 90},
         {u"VALOR_TOTAL"_s, u"Valor Total"_s, 90}, {u"PERCENTUAL_DESCONTO_ITEM"_s, u"% Desconto"_s, 70},
         {u"VALOR_DESCONTO_ITEM"_s, u"Desconto"_s, 80}, {u"PERCENTUAL_ACRESCIMO"_s, u"% Acréscimo"_s, 70},
         {u"VALOR_ACRESCIMO"_s, u"Acréscimo"_s, 80}, {u"VALOR_UNITARIO"_s, u"Custo Médio"_s, 90},
         {u"CODIGO_NATUREZA_OPERACAO"_s, u"CFOP"_s, 60}, {u"CODIGO_CONTA_CONTABIL"_s, u"Conta Contábil"_s, 90},
         // ICMS
         {u"CODIGO_SITUACAO_TRIBUTARIA"_s, u"CST"_s, 40}, {u"BASE_CALCULO_ICMS"_s, u"Base Cálculo"_s, 90},
         {u"ICMS"_s, u"Alíquota"_s, 60}, {u"REDUCAO_ICMS"_s, u"Redução"_s, 60}, {u"VALOR_ICMS_NFE"_s, u"Valor Imposto"_s, 90},
         // ST
         {u"BASE_CALCULO_ICMS_ST"_s, u"Base Cálculo"_s, 90}, {u"ALIQUOTA_ICMS_ST"_s, u"Alíquota Interna"_s, 70},
         {u"ALIQUOTA_REDUCAO_ICMS_ST"_s, u"Redução"_s, 60}, {u"VALOR_ICMS_ST"_s, u"Valor Imposto"_s, 90},
         // IPI
         {u"SITUACAO_TRIBUTARIA_IPI"_s, u"CST"_s, 40}, {u"BASE_CALCULO_IPI"_s, u"Base Cálculo"_s, 90},
         {u"IPI"_s, u"Alíquota"_s, 60}, {u"VALOR_IPI_NFE"_s, u"Valor Imposto"_s, 90},
         // DIFAL
         {u"DIFAL_BASE_ICMS_DESTINO"_s, u"Base Cálculo"_s, 90}, {u"DIFAL_ALIQUOTA_ICMS_DESTINO"_s, u"Alíquota Interna"_s, 70},
         {u"DIFAL_ALIQUOTA_REDUCAO_DESTINO"_s, u"Redução"_s, 60}, {u"DIFAL_ALIQUOTA_INTERESTADUAL"_s, u"Alíquota ICMS"_s, 70},
         {u"DIFAL_VALOR_ICMS_INICIO"_s, u"Valor Remetente"_s, 90}, {u"DIFAL_VALOR_ICMS_DESTINO"_s, u"Valor Destinatário"_s, 90},
         {u"DIFAL_VALOR_COMBATE_POBREZA"_s, u"Fundo Combate Pobreza"_s, 90},
         // PIS/PASEP
         {u"SITUACAO_TRIBUTARIA_PIS"_s, u"CST"_s, 40}, {u"BASE_CALCULO_PIS"_s, u"Base Cálculo"_s, 90},
         {u"ALIQUOTA_PERCENTUAL_PIS"_s, u"Alíquota"_s, 60}, {u"VALOR_PIS_NFE"_s, u"Valor Crédito"_s, 90},
         // COFINS
         {u"SITUACAO_TRIBUTARIA_COFINS"_s, u"CST"_s, 40}, {u"BASE_CALCULO_COFINS"_s, u"Base Cálculo"_s, 90},
         {u"ALIQUOTA_PERCENTUAL_COFINS"_s, u"Alíquota"_s, 60}, {u"VALOR_COFINS_NFE"_s, u"Valor Crédito"_s, 90}},
        grow());
    view_ItensEntrada->setBands({{u"Produto"_s, 4}, {QString(), 12}, {u"ICMS"_s, 5}, {u"ST"_s, 4}, {u"IPI"_s, 4},
                                 {u"DIFAL"_s, 7}, {u"PIS/PASEP"_s, 4}, {u"COFINS"_s, 4}});
    // The purchase-order item level (view_ItensOrdemCompra): under each item, the items of the
    // delivered orders of its material.
    view_ItensEntrada->setDetail(DS_ItensOrdemCompra, u"CODIGO_MATERIAL"_s, u"CODIGO_MATERIAL"_s,
                                 {{u"ANO_NUMERO_ORDEM_COMPRA"_s, u"Ano/OC"_s, 80}, {u"ID_ITEM_COMPRA"_s, u"Ítem OC"_s, 60},
                                  {u"CODIGO_MATERIAL"_s, u"Material"_s, 70}, {u"NOME_MATERIAL"_s, u"Nome"_s, 220},
                                  {u"QUANTIDADE"_s, u"Qtd. Solicitada"_s, 90}, {u"QUANTIDADE_RECEBIDA"_s, u"Qtd. Recebida"_s, 90},
                                  {u"UNIDADE"_s, u"Und."_s, 40}, {u"VALOR_UNITARIO"_s, u"Vl. Unitário"_s, 90},
                                  {u"FRETE"_s, u"Frete"_s, 70}, {u"VALOR_IMPOSTOS"_s, u"Impostos"_s, 70},
                                  {u"DESCONTO_VALOR"_s, u"Desconto"_s, 70}, {u"ACRESCIMO_VALOR"_s, u"Acréscimo"_s, 70},
                                  {u"VALOR_TOTAL"_s, u"Total"_s, 90}});
    platform::Area botoesItem = itens.panel(u"pnBotoesItem"_s, Arrange::Row);
    pnBotoesItem = botoesItem.widget();
    b_MarcarTodos = botoesItem.button(u"b_MarcarTodos"_s, u"Marcar Todos"_s, {}, u"Selecionar Todos"_s);
    b_DesmarcarTodos = botoesItem.button(u"b_DesmarcarTodos"_s, u"Desmarcar Todos"_s, {}, u"Desmarcar Todos"_s);
    b_add_item = botoesItem.button(u"b_add_item"_s, u"Adiciona"_s);
    b_modifica_item = botoesItem.button(u"b_modifica_item"_s, u"Modifica"_s);
    b_exclui_item = botoesItem.button(u"b_exclui_item"_s, u"Exclui"_s);
    b_Historico_OC = botoesItem.button(u"b_Historico_OC"_s, u"Histórico OC"_s);
    b_Historico_OC->setEnabled(false);
    b_Historico_OC->hide();
    botoesItem.stretch();

    platform::Area impostos = corpo.page(PageControl1, u"TabSheetImpostos"_s, u"Imp&ostos"_s, Arrange::Column);
    TabSheetImpostos = impostos.widget();
    platform::Area icms = impostos.group(u"GrIcmsIpi"_s, u" ICMS/IPI/PIS/COFINS/ISS "_s, Arrange::Column, grow());
    GrIcmsIpi = icms.as<QGroupBox>();
    platform::Area cfop = icms.nested(Arrange::Row);
    Edit1 = cfop.combo(u"Edit1"_s, u"CFOP"_s);
    Edit1->setEditable(true);
    Edit1->setMinimumWidth(90);
    SpeedButton1 = lupa(cfop, "SpeedButton1");
    Label32 = cfop.label(u"Label32"_s, {});
    b_gera_tributacao = cfop.button(u"b_gera_tributacao"_s, u"Processar"_s);
    cfop.stretch();
    view_Tributacao = icms.grid(u"view_Tributacao"_s, ds_grid_tributacao,
                                {{u"TIPO_IMPOSTO"_s, u"Imposto"_s, 80}, {u"CODIGO_NATUREZA_OPERACAO"_s, u"CFOP"_s, 70},
                                 {u"BASE_CALCULO"_s, u"Base de Cálculo"_s, 110}, {u"ALIQUOTA"_s, u"Alíquota"_s, 80},
                                 {u"IMPOSTO_CREDITADO"_s, u"Imposto Creditado"_s, 110}},
                                grow());
    platform::Area botoesTributacao = icms.panel(u"Panel13"_s, Arrange::Row);
    Panel13 = botoesTributacao.widget();
    b_adiciona_tributacao = botoesTributacao.button(u"b_adiciona_tributacao"_s, u"Adiciona"_s, {}, u"Adiciona registro"_s);
    b_exclui_tributacao = botoesTributacao.button(u"b_exclui_tributacao"_s, u"Exclui"_s, {}, u"Exclui registro"_s);
    botoesTributacao.stretch();
    platform::Area outros = impostos.group(u"GrOutrosImpostos"_s, u" Outros Impostos "_s, Arrange::Column, grow());
    GrOutrosImpostos = outros.as<QGroupBox>();
    view_OutrosImpostos = outros.grid(u"view_OutrosImpostos"_s, DS_Outra_Tributacao,
                                      {{u"NOME_IMPOSTO"_s, u"Imposto"_s, 160}, {u"BASE_CALCULO"_s, u"Base de Cálculo"_s, 110},
                                       {u"ALIQUOTA"_s, u"Alíquota"_s, 80}, {u"IMPOSTO_CREDITADO"_s, u"Valor"_s, 110}},
                                      grow());
    platform::Area botoesOutros = outros.panel(u"Panel12"_s, Arrange::Row);
    Panel12 = botoesOutros.widget();
    b_add_tributacao = botoesOutros.button(u"b_add_tributacao"_s, u"Adiciona"_s, {}, u"Adiciona registro "_s);
    b_modifica_tributacao = botoesOutros.button(u"b_modifica_tributacao"_s, u"Modifica"_s, {}, u"Modifica registro "_s);
    b_del_tributacao = botoesOutros.button(u"b_del_tributacao"_s, u"Exclui"_s, {}, u"Exclui registro "_s);
    botoesOutros.stretch();

    platform::Area frete = corpo.page(PageControl1, u"TabSheetFrete"_s, u"Rateio de Frete"_s, Arrange::Column);
    TabSheetFrete = frete.widget();
    view_Frete = frete.grid(u"view_Frete"_s, DS_Frete_Nota,
                            {{u"NOTA_ENTRADA"_s, u"Nota"_s, 90}, {u"SERIE"_s, u"Série"_s, 50}, {u"RAZAO_SOCIAL"_s, u"Fornecedor"_s, 260},
                             {u"VALOR_TOTAL"_s, u"Valor Total"_s, 100}, {u"VALOR_FRETE"_s, u"Valor Frete"_s, 100}},
                            grow());
    platform::Area botoesFrete = frete.panel(u"pnBotoesFrete"_s, Arrange::Row);
    pnBotoesFrete = botoesFrete.widget();
    B_Adiciona_Nota = botoesFrete.button(u"B_Adiciona_Nota"_s, u"Adiciona"_s, {}, u"Adiciona registro "_s);
    B_Exclui_Nota = botoesFrete.button(u"B_Exclui_Nota"_s, u"Exclui"_s, {}, u"Exclui registro "_s);
    botoesFrete.stretch();

    platform::Area custo = corpo.page(PageControl1, u"TabSheetCusto"_s, u"Fin&anceiro"_s, Arrange::Column);
    TabSheetCusto = custo.widget();
    platform::Area distribuicao = custo.group(u"GrCusto"_s, u" Distribuição Financeira "_s, Arrange::Column);
    GrCusto = distribuicao.as<QGroupBox>();
    // The apportionment table's panel on top (shown by the chart and the category); the
    // commands with the note's value, what is distributed and what is left below the lines.
    platform::Area topoDistribuicao = distribuicao.panel(u"pnDistribuicaoFinanceiraTopo"_s, Arrange::Row);
    pnDistribuicaoFinanceiraTopo = topoDistribuicao.widget();
    topoDistribuicao.stretch();
    // The lines by commitment, cost object and account, each code beside its description; the
    // footer sums the values.
    platform::GridColumn valorCusto{u"VALOR"_s, u"Valor"_s, 100};
    valorCusto.footerSum = true;
    valorCusto.footerFormat = u",0.00"_s;
    view_DistribuicaoCusto = distribuicao.grid(u"view_DistribuicaoCusto"_s, DS_DistribuicaoCusto,
                                               {{u"CODIGO_EMPENHO"_s, u"Cód."_s, 60},
                                                {u"DESCRICAO_EMPENHO"_s, u"Emprenho"_s, 220},
                                                {u"CODIGO_OBJETO_CUSTO"_s, u"Cód."_s, 60},
                                                {u"DESCRICAO_OBJETO_CUSTO"_s, u"Objeto Custo"_s, 200},
                                                {u"CONTA"_s, u"Cód."_s, 80},
                                                {u"DESCRICAO_CONTA_CONTABIL"_s, u"Conta Contábil"_s, 200},
                                                valorCusto},
                                               grow());
    view_DistribuicaoCusto->setFooter(true);
    platform::Area totaisCusto = distribuicao.panel(u"pnTotaisDistribuicao"_s, Arrange::Row);
    pnTotaisDistribuicao = totaisCusto.widget();
    b_AdicionaCusto = totaisCusto.button(u"b_AdicionaCusto"_s, u"Adiciona"_s);
    b_ModificaCusto = totaisCusto.button(u"b_ModificaCusto"_s, u"Modifica"_s);
    b_ExcluiCusto = totaisCusto.button(u"b_ExcluiCusto"_s, u"Exclui"_s);
    totaisCusto.stretch();
    const auto totalCusto = [this](const char* c) { return platform::Bound{DS_Total_Custo, QString::fromLatin1(c)}; };
    DBEditValorNota = totaisCusto.edit(u"DBEditValorNota"_s, campo("VALOR_TOTAL"), u"Valor Nota"_s);
    DBEditDistribuido = totaisCusto.edit(u"DBEditDistribuido"_s, totalCusto("VALOR_DISTRIBUIDO"), u"Distribuído"_s);
    DBEditADistribuir = totaisCusto.edit(u"DBEditADistribuir"_s, totalCusto("A_DISTRIBUIR"), u"A Distribuir"_s);
    for (platform::DBEdit* e : {DBEditValorNota, DBEditADistribuir, DBEditDistribuido}) {
        e->setReadOnly(true);
        e->showsDisplayText = true;
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
    }
    platform::Area titulos = custo.group(u"GrTitulo"_s, u" Títulos a Pagar "_s, Arrange::Column, grow());
    GrTitulo = titulos.as<QGroupBox>();
    // The payables by due date, the footer summing what the note pays of each.
    platform::GridColumn valorTitulo{u"VALOR_TITULO"_s, u"Valor"_s, 100};
    valorTitulo.footerSum = true;
    valorTitulo.footerFormat = u",0.00"_s;
    view_Titulos = titulos.grid(u"view_Titulos"_s, DS_Titulo_Pagar,
                                {{u"DATA_VENCIMENTO"_s, u"Vencimento"_s, 90}, {u"NUMERO_TITULO"_s, u"Título"_s, 120},
                                 {u"CIFRA"_s, u"Moeda"_s, 50}, {u"MORA_DIARIA"_s, u"Mora Diária"_s, 80},
                                 {u"MULTA"_s, u"Multa"_s, 80}, valorTitulo},
                                grow());
    view_Titulos->setFooter(true);
    platform::Area botoesTitulo = titulos.panel(u"pnBotoesTitulo"_s, Arrange::Row);
    b_add_vencimento = botoesTitulo.button(u"b_add_vencimento"_s, u"Adiciona"_s);
    b_modifica_vencimento = botoesTitulo.button(u"b_modifica_vencimento"_s, u"Modifica"_s);
    b_exclui_vencimento = botoesTitulo.button(u"b_exclui_vencimento"_s, u"Exclui"_s);
    botoesTitulo.stretch();
    // The grids' pop-up menus press the commands beside them, and are enabled as those are.
    const auto popup = [&ui](platform::DBGrid* grade, const QString& nome) {
        QMenu* m = ui.menu(nome);
        grade->setContextMenuPolicy(Qt::ActionsContextMenu);
        return m;
    };
    QMenu* menuCusto = popup(view_DistribuicaoCusto, u"PopupMenuCusto"_s);
    MenuItem2 = ui.item(menuCusto, u"MenuItem2"_s, u"Adiciona"_s, {}, b_AdicionaCusto);
    MenuItem4 = ui.item(menuCusto, u"MenuItem4"_s, u"Modifica"_s, {}, b_ModificaCusto);
    MenuItem5 = ui.item(menuCusto, u"MenuItem5"_s, u"Exclui"_s, {}, b_ExcluiCusto);
    // The payables' keys belong to their grid (Insert there adds a payable, not a note).
    QMenu* menuTitulos = frame::MenuDaLista(view_Titulos, u"PopupMenuTitulos"_s,
                                            {{u"Adiciona2"_s, u"Adiciona"_s, QKeySequence(Qt::Key_Insert), b_add_vencimento},
                                             {u"Modifica2"_s, u"Modifica"_s, QKeySequence(Qt::Key_Return), b_modifica_vencimento},
                                             {u"Exclui2"_s, u"Exclui"_s, QKeySequence(Qt::CTRL | Qt::Key_Delete), b_exclui_vencimento}});
    Adiciona2 = menuTitulos->findChild<QAction*>(u"Adiciona2"_s);
    Modifica2 = menuTitulos->findChild<QAction*>(u"Modifica2"_s);
    Exclui2 = menuTitulos->findChild<QAction*>(u"Exclui2"_s);
    view_DistribuicaoCusto->addActions({MenuItem2, MenuItem4, MenuItem5});
    LigaDistribuicaoFinanceira();

    platform::Area historico = corpo.page(PageControl1, u"TabSheetHistorico"_s, u"Histórico do Bem"_s, Arrange::Column);
    TabSheetHistorico = historico.widget();
    view_HistoricoEquip = historico.grid(u"view_HistoricoEquip"_s, DS_HistoricoEquip,
                                         {{u"CODIGO_BEM"_s, u"Bem"_s, 90}, {u"DESCRICAO_BEM"_s, u"Descrição"_s, 260},
                                          {u"OBSERVACAO_GRID"_s, u"Observação"_s, 300}},
                                         grow());
    platform::Area botoesHistorico = historico.panel(u"pnBotoesHistorico"_s, Arrange::Row);
    pnBotoesHistorico = botoesHistorico.widget();
    b_AdicionaHistorico = botoesHistorico.button(u"b_AdicionaHistorico"_s, u"Adiciona"_s);
    b_ModificaHist = botoesHistorico.button(u"b_ModificaHist"_s, u"Modifica"_s);
    b_ExcluiHistorico = botoesHistorico.button(u"b_ExcluiHistorico"_s, u"Exclui"_s);
    botoesHistorico.stretch();
    platform::Area invoices = corpo.page(PageControl1, u"TabInvoice"_s, u"Invoices"_s, Arrange::Column);
    TabInvoice = invoices.widget();
    view_Invoice = invoices.grid(u"view_Invoice"_s, DS_NotaEntradaInvoice,
                                 {{u"NUMERO_INVOICE"_s, u"Número Invoice"_s, 120, {}, true},
                                  {u"ORDEM_VENDA"_s, u"Ordem de Venda"_s, 100, {}, true},
                                  {u"DESCRICAO_ORDEM_VENDA"_s, u"Descrição"_s, 260, {}, true},
                                  {u"VALOR"_s, u"Valor Despesa"_s, 110}},
                                 grow());
    platform::Area botoesInvoice = invoices.panel(u"pnBotoesInvoice"_s, Arrange::Row);
    SpeedButton4 = botoesInvoice.button(u"SpeedButton4"_s, u"Adiciona"_s, {}, u"Adiciona registro "_s);
    SpeedButton6 = botoesInvoice.button(u"SpeedButton6"_s, u"Exclui"_s, {}, u"Exclui registro "_s);
    botoesInvoice.stretch();
    platform::Area documentos =
        corpo.page(PageControl1, u"tsDocumentosRelacionados"_s, u"Documentos Relacionados"_s, Arrange::Column);
    tsDocumentosRelacionados = documentos.widget();
    platform::Area tipoDocumentos = documentos.panel(u"pnTipoDocumentos"_s, Arrange::Row);
    dbcomboTipo = tipoDocumentos.make<platform::DBLookupComboBox>(u"dbcomboTipo"_s, u"Tipo Documento"_s);
    dbcomboTipo->setDataSource(fonte);
    dbcomboTipo->setDataField(u"TIPO_DOCUMENTOS_RELACIONADOS"_s);
    dbcomboTipo->keyField = u"CODIGO"_s;
    dbcomboTipo->listField = u"DESCRICAO"_s;
    dbcomboTipo->setListSource(DS_TipoDocRelacionados);
    checkRateioManual = tipoDocumentos.checkBox(u"checkRateioManual"_s, campo("RATEIO_MANUAL"), u"Rateio Manual"_s);
    checkRateioManual->valueChecked = 1;
    checkRateioManual->valueUnchecked = 0;
    tipoDocumentos.stretch();
    view_DocRelacionados = documentos.grid(u"view_DocRelacionados"_s, ds_DocumentosRelacionados,
                                           {{u"TIPO_DOCUMENTO"_s, u"Tipo"_s, 130},
                                            {u"VALOR_RATEIO"_s, u"Rateio"_s, 100},
                                            {u"ESPECIE"_s, u"Espécie"_s, 60},
                                            {u"SERIE"_s, u"Série"_s, 50},
                                            {u"NUMERO_DOCUMENTO"_s, u"Documento"_s, 90},
                                            {u"DATA_ENTRADA"_s, u"Data Entrada"_s, 90},
                                            {u"DATA_EMISSAO"_s, u"Data Emissão"_s, 90},
                                            {u"CLIENTE_FORNECEDOR"_s, u"Cliente/Fornecedor"_s, 240},
                                            {u"VALOR_TOTAL"_s, u"Valor Documento"_s, 100},
                                            {u"VALOR_FRETE"_s, u"Valor Frete"_s, 100},
                                            {u"SEQUENCIAL_ROMANEIO"_s, u"Romaneio"_s, 80},
                                            {u"CHAVE_ACESSO"_s, u"Chave Acesso"_s, 300}},
                                           grow());
    colunasDocumentos_ = view_DocRelacionados->columns();
    // Only the freight can be typed in the list; every other value comes from the related document.
    for (platform::GridColumn& c : colunasDocumentos_) c.readOnly = c.fieldName != u"VALOR_FRETE";
    view_DocRelacionados->setColumns(colunasDocumentos_);
    view_DocRelacionados->setReadOnly(false);
    platform::Area botoesDocumentos = documentos.panel(u"pnBotoesDocumentos"_s, Arrange::Row);
    b_addDocumentosRelacionados =
        botoesDocumentos.button(u"b_addDocumentosRelacionados"_s, u"Adiciona"_s, {}, u"Adiciona registro "_s);
    B_modificaRef = botoesDocumentos.button(u"B_modificaRef"_s, u"Modifica"_s, {}, u"Modifica registro "_s);
    b_delDocumentosRelacionados =
        botoesDocumentos.button(u"b_delDocumentosRelacionados"_s, u"Exclui"_s, {}, u"Exclui registro "_s);
    botoesDocumentos.stretch();
    platform::Area anexos = corpo.page(PageControl1, u"TabSheetAnexos"_s, u"Anexos"_s, Arrange::Column);
    TabSheetAnexos = anexos.widget();
    view_Anexos = anexos.grid(u"view_Anexos"_s, DS_NotaEntradaAnexos,
                              {{u"ORIGEM"_s, u"Origem"_s, 160}, {u"DESCRICAO"_s, u"Descrição"_s, 260},
                               {u"NOME_ARQUIVO"_s, u"Arquivo"_s, 260}},
                              grow());
    platform::Area botoesAnexos = anexos.panel(u"pnBotoesAnexos"_s, Arrange::Row);
    B_AdicionaAnexos = botoesAnexos.button(u"B_AdicionaAnexos"_s, u"Adiciona Anexo"_s);
    B_ModificaAnexos = botoesAnexos.button(u"B_ModificaAnexos"_s, u"Modifica Anexo"_s);
    B_ExcluiAnexos = botoesAnexos.button(u"B_ExcluiAnexos"_s, u"Exclui Anexo"_s);
    botoesAnexos.stretch();
    platform::Area conferencia = corpo.page(PageControl1, u"TabSheetConferencia"_s, u"Conferência"_s, Arrange::Column);
    TabSheetConferencia = conferencia.widget();
    PageControlConferencia = conferencia.tabs(u"PageControlConferencia"_s, grow());
    platform::Area divNota =
        conferencia.page(PageControlConferencia, u"tbsDivergenciaNota"_s, u"Divergências Nota"_s, Arrange::Column);
    tbsDivergenciaNota = divNota.widget();
    // The divergences over the reception, the user sharing the page's height between them.
    auto* divisorNota = divNota.make<QSplitter>(u"splDivergenciaNota"_s, {}, grow());
    divisorNota->setOrientation(Qt::Vertical);
    divisorNota->setChildrenCollapsible(false);
    platform::Area divergenciasNota(new QWidget(divisorNota), Arrange::Column);
    platform::Area reservaNota(new QWidget(divisorNota), Arrange::Row);
    for (QWidget* w : {divergenciasNota.widget(), reservaNota.widget()}) {
        divisorNota->addWidget(w);
        w->layout()->setContentsMargins(0, 0, 0, 0);
    }
    // The reception's lists, and beside them how the current material's divergence is resolved.
    platform::Area recepcaoNota = reservaNota.nested(Arrange::Column, grow());
    platform::Area resolucaoNota = reservaNota.nested(Arrange::Column);
    view_Conferencia = divergenciasNota.grid(u"view_Conferencia"_s, DS_Compra,
                                    {{u"TIPO"_s, u"Tipo"_s, 50}, {u"OCORRENCIA"_s, u"Ocorrência"_s, 360},
                                     {u"VALOR_A"_s, u"Valor A"_s, 100}, {u"VALOR_B"_s, u"Valor B"_s, 100}},
                                    grow());
    // The reception per material, banded by where each measure comes from.
    view_RecepcaoFisica = recepcaoNota.grid(u"view_RecepcaoFisica"_s, ds_DivergenciaRecepcaoFisica,
                                       {{u"PRODUTO"_s, u"Produto"_s, 260}, {u"UNIDADE"_s, u"Unidade"_s, 60},
                                        {u"TOLERANCIA_DESC"_s, u"Tolerância"_s, 80},
                                        {u"QTDE_NOTA"_s, u"Qtde"_s, 90}, {u"PESO_NOTA"_s, u"Kg"_s, 100},
                                        {u"QTDE_RECEPCAO"_s, u"Qtde"_s, 90}, {u"PESO_RECEPCAO"_s, u"Kg"_s, 100},
                                        {u"QTDE_REFATURAMENTO"_s, u"Qtde"_s, 90}, {u"PESO_REFATURAMENTO"_s, u"Kg"_s, 100},
                                        {u"QTDE_NF_COMPLEMENTO"_s, u"Qtde"_s, 90}, {u"PESO_NF_COMPLEMENTO"_s, u"Kg"_s, 100},
                                        {u"QTDE_NF_DEVOLUCAO"_s, u"Qtde"_s, 90}, {u"PESO_NF_DEVOLUCAO"_s, u"Kg"_s, 100},
                                        {u"AJUSTE_ENTRADA_PC"_s, u"Entrada Qtde"_s, 90}, {u"AJUSTE_ENTRADA"_s, u"Entrada Kg"_s, 100},
                                        {u"AJUSTE_SAIDA_PC"_s, u"Saída Qtde"_s, 90}, {u"AJUSTE_SAIDA"_s, u"Saída Kg"_s, 100},
                                        {u"DIFERENCA_QTDE"_s, u"Qtde"_s, 90}, {u"DIFERENCA_PESO"_s, u"Kg"_s, 100}},
                                       grow(2));
    view_RecepcaoFisica->setBands({{u"Material"_s, 3}, {u"Nota"_s, 2}, {u"Recepção"_s, 2}, {u"Refaturamento"_s, 2},
                                   {u"NF Compl."_s, 2}, {u"NF Dev."_s, 2}, {u"Ajustes"_s, 4}, {u"Diferença"_s, 2}});
    DBMemoComoResolver = resolucaoNota.memo(u"DBMemoComoResolver"_s, {ds_DivergenciaRecepcaoFisica, u"COMO_RESOLVER"_s},
                                      u"Resolução da Divergência"_s);
    platform::Area divCompra =
        conferencia.page(PageControlConferencia, u"tbsDivergenciaCompra"_s, u"Divergências Compra"_s, Arrange::Column);
    tbsDivergenciaCompra = divCompra.widget();
    cxGridDBTableView1 = divCompra.grid(u"cxGridDBTableView1"_s, DS_DivergenciaCompra,
                                        {{u"TIPO"_s, u"Tipo"_s, 50}, {u"OCORRENCIA"_s, u"Ocorrência"_s, 360},
                                         {u"VALOR_A"_s, u"Valor A"_s, 100}, {u"VALOR_B"_s, u"Valor B"_s, 100}},
                                        grow());
    // The current row's occurrence and its state, under the list.
    platform::Area ocorrenciaCompra = divCompra.panel(u"pnOcorrenciaCompra"_s, Arrange::Row);
    DBTextIdOcorrencia = ocorrenciaCompra.make<platform::DBText>(u"DBTextIdOcorrencia"_s, u"ID Ocorrência:"_s);
    DBTextIdOcorrencia->setDataSource(DS_DivergenciaCompra);
    DBTextIdOcorrencia->setDataField(u"ID_NOTA_ENTRADA_OCORRENCIA"_s);
    DBTextSituacaoOcorrencia = ocorrenciaCompra.make<platform::DBText>(u"DBTextSituacaoOcorrencia"_s, u"Situação"_s);
    DBTextSituacaoOcorrencia->setDataSource(DS_DivergenciaCompra);
    DBTextSituacaoOcorrencia->setDataField(u"SITUACAO_OCORRENCIA"_s);
    ocorrenciaCompra.stretch();
    b_EnviarAnalise = ocorrenciaCompra.button(u"b_EnviarAnalise"_s, u"Enviar para Análise"_s);
    platform::Area divResolvidas =
        conferencia.page(PageControlConferencia, u"tbsDivergenciaResolvida"_s, u"Divergências Resolvidas"_s, Arrange::Column);
    tbsDivergenciaResolvida = divResolvidas.widget();
    // The resolved occurrences' items, one occurrence's together (the rows come by occurrence).
    view_ItensOcorrencias = divResolvidas.grid(u"view_ItensOcorrencias"_s, DS_ItensOcorencias,
                                               {{u"ID_NOTA_ENTRADA_OCORRENCIA"_s, u"Ocorrência"_s, 80},
                                                {u"DESCRICAO_DIVERGENCIA"_s, u"Descrição"_s, 260},
                                                {u"TIPO_DIVERGENCIA"_s, u"Tipo"_s, 180},
                                                {u"VALOR_A"_s, u"Valor A"_s, 90}, {u"VALOR_B"_s, u"Valor B"_s, 90},
                                                {u"DESCRICAO_OCORRENCIA"_s, u"Ocorrência"_s, 220},
                                                {u"OPERACAO"_s, u"Operação"_s, 70},
                                                {u"SITUACAO_ITEM"_s, u"Situação"_s, 140},
                                                {u"JUSTIFICATIVA"_s, u"Justificativa"_s, 220},
                                                {u"USUARIO_CRIACAO"_s, u"Usuário"_s, 100}, {u"DATA_CRIACAO"_s, u"Data"_s, 120},
                                                {u"USUARIO_APROVACAO"_s, u"Usuário"_s, 100}, {u"DATA_APROVACAO"_s, u"Data"_s, 120}},
                                               grow());
    view_ItensOcorrencias->setBands({{u"Divergência"_s, 5}, {u"Ocorrência de Resolução"_s, 4}, {u"Criação"_s, 2},
                                     {u"Aprovação"_s, 2}});
    platform::Area botoesConferencia = conferencia.panel(u"pnBotoesConferencia"_s, Arrange::Row);
    b_baixar = botoesConferencia.button(u"b_baixar"_s, u"&Baixar Divergências"_s);
    b_reabrir = botoesConferencia.button(u"b_reabrir"_s, u"Rea&brir Divergências"_s);
    botoesConferencia.stretch();
    MontaConferencia();

    // The other grids' pop-ups, each entry pressing the grid's button while it is enabled.
    const QKeySequence inserir(Qt::Key_Insert), excluir(Qt::CTRL | Qt::Key_Delete), enter(Qt::Key_Return),
        altEnter(Qt::ALT | Qt::Key_Return);
    PopupMenuOrdemCompra = frame::MenuDaLista(view_OrdemCompraEntregue, u"PopupMenuOrdemCompra"_s,
                                              {{u"Adiciona1"_s, u"&Adiciona"_s, {}, b_add_ordem},
                                               {u"Exclui1"_s, u"Exclui"_s, {}, b_exclui_ordem}});
    PopupMenu4 = frame::MenuDaLista(view_ItensEntrada, u"PopupMenu4"_s,
                                    {{u"Adiciona3"_s, u"Adiciona"_s, inserir, b_add_item},
                                     {u"Modifica3"_s, u"Modifica"_s, enter, b_modifica_item},
                                     {u"Exclui3"_s, u"Exclui"_s, excluir, b_exclui_item}});
    PopupMenu4->addSeparator();
    Seleciona1 = PopupMenu4->addAction(u"Seleciona"_s);
    Seleciona1->setObjectName(u"Seleciona1"_s);
    PopupMenu5 = frame::MenuDaLista(view_Tributacao, u"PopupMenu5"_s,
                                    {{u"MenuItem1"_s, u"Adiciona"_s, inserir, b_adiciona_tributacao},
                                     {u"MenuItem3"_s, u"Exclui"_s, excluir, b_exclui_tributacao}});
    PopupMenu7 = frame::MenuDaLista(view_OutrosImpostos, u"PopupMenu7"_s,
                                    {{u"Adiciona5"_s, u"Adiciona"_s, inserir, b_add_tributacao},
                                     {u"Modifica5"_s, u"Modifica"_s, enter, b_modifica_tributacao},
                                     {u"Exclui5"_s, u"Exclui"_s, excluir, b_del_tributacao}});
    PopupMenu6 = frame::MenuDaLista(view_Frete, u"PopupMenu6"_s,
                                    {{u"MenuItemFreteAdiciona"_s, u"Adiciona"_s, inserir, B_Adiciona_Nota},
                                     {u"MenuItemFreteExclui"_s, u"Exclui"_s, excluir, B_Exclui_Nota}});
    frame::MenuDaLista(view_BO, u"PopupMenuBoletim"_s,
                       {{u"MenuItem9"_s, u"Adiciona"_s, {}, SpeedButton8}, {u"MenuItem11"_s, u"Exclui"_s, {}, SpeedButton9}});
    PopupMenu9 = frame::MenuDaLista(view_HistoricoEquip, u"PopupMenu9"_s,
                                    {{u"MenuItem6"_s, u"Adiciona"_s, inserir, b_AdicionaHistorico},
                                     {u"MenuItem7"_s, u"Modifica"_s, enter, b_ModificaHist},
                                     {u"MenuItem8"_s, u"Exclui"_s, excluir, b_ExcluiHistorico}});
    PopupMenu11 = frame::MenuDaLista(view_Invoice, u"PopupMenu11"_s,
                                     {{u"MenuItemInvoiceAdiciona"_s, u"Adiciona"_s, inserir, SpeedButton4},
                                      {u"MenuItemInvoiceExclui"_s, u"Exclui"_s, excluir, SpeedButton6}});
    // Its "Modifica" runs the modify command, as its caption says.
    PopupMenu13 = frame::MenuDaLista(view_DocRelacionados, u"PopupMenu13"_s,
                                     {{u"MenuItemDocAdiciona"_s, u"Adiciona"_s, inserir, b_addDocumentosRelacionados},
                                      {u"MenuItemDocModifica"_s, u"Modifica"_s, altEnter, B_modificaRef},
                                      {u"MenuItemDocExclui"_s, u"Exclui"_s, excluir, b_delDocumentosRelacionados}});
    PopupMenu14 = frame::MenuDaLista(view_Anexos, u"PopupMenu14"_s,
                                     {{u"MenuItemAnexoAdiciona"_s, u"Adiciona"_s, inserir, B_AdicionaAnexos},
                                      {u"MenuItemAnexoModifica"_s, u"Modifica"_s, altEnter, B_ModificaAnexos},
                                      {u"MenuItemAnexoExclui"_s, u"Exclui"_s, excluir, B_ExcluiAnexos}});
    PopupMenu15 = frame::MenuDaLista(view_OrdCompAnimais, u"PopupMenu15"_s,
                                     {{u"MenuItemGadoAdiciona"_s, u"Adiciona"_s, inserir, btnAdicionaOc},
                                      {u"MenuItemGadoExclui"_s, u"Exclui"_s, excluir, btnExcluiOc}});
    // The cattle orders' list changes no link in place: its "Modifica" is there, off and hidden.
    MenuItemGadoModifica = new QAction(u"Modifica"_s, PopupMenu15);
    MenuItemGadoModifica->setObjectName(u"MenuItemGadoModifica"_s);
    MenuItemGadoModifica->setEnabled(false);
    MenuItemGadoModifica->setVisible(false);
    PopupMenu15->insertAction(PopupMenu15->findChild<QAction*>(u"MenuItemGadoExclui"_s), MenuItemGadoModifica);
    PopupMenu12 = frame::MenuDaLista(view_OrdemAbastecimento, u"PopupMenu12"_s,
                                     {{u"MenuItem15"_s, u"Adiciona"_s, inserir, btnAdicionaOrdemAbastecimento},
                                      {u"MenuItemAbastecimentoExclui"_s, u"Exclui"_s, excluir, btnExcluiOrdemAbastecimento}});

    // ---- the totals
    platform::Area totais = corpo.panel(u"pnBottom"_s, Arrange::Row);
    pnBottom = totais.widget();
    DBEdit7 = totais.edit(u"DBEdit7"_s, campo("TOTAL_PRODUTOS"), u"Total Produtos"_s);
    DBEdit6 = totais.edit(u"DBEdit6"_s, campo("FRETE"), u"Frete"_s);
    DBEdit27 = totais.edit(u"DBEdit27"_s, campo("VALOR_IPI"), u"Valor IPI"_s);
    DBEdit29 = totais.edit(u"DBEdit29"_s, campo("VALOR_SERVICO"), u"Valor Serviço"_s);
    DBEdit8 = totais.edit(u"DBEdit8"_s, campo("DESCONTOS"), u"Descontos"_s);
    DBEdit9 = totais.edit(u"DBEdit9"_s, campo("DESPESAS_ACESSORIAS"), u"Despesas Acessórias"_s);
    DBEdit26 = totais.edit(u"DBEdit26"_s, campo("SUBSTITUICAO_ICMS"), u"ICMS ST"_s);
    DBEdit10 = totais.edit(u"DBEdit10"_s, campo("VALOR_TOTAL"), u"Valor Total"_s);
    DBEdit20 = totais.edit(u"DBEdit20"_s, campo("PESO_BRUTO"), u"Peso Bruto"_s);
    DBEdit21 = totais.edit(u"DBEdit21"_s, campo("PESO_LIQUIDO"), u"Peso Líquido"_s);
    for (platform::DBEdit* e : {DBEdit7, DBEdit6, DBEdit27, DBEdit29, DBEdit8, DBEdit9, DBEdit26, DBEdit10, DBEdit20, DBEdit21}) {
        e->showsDisplayText = true;
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(110);
    }
    frame::HabilitaCampo(DBEdit6, false);
    frame::HabilitaCampo(DBEdit26, false);
    // The service value and the ICMS ST make the note's total again when left while the note is
    // edited; the products total and the accessory expenses keep what they held on entering, for
    // the item recalculation to compare.
    for (platform::DBEdit* e : {DBEdit26, DBEdit29})
        e->onExit = [this](QWidget&) {
            const platform::DatasetState estado = nota().state();
            if (estado == platform::DatasetState::Edit || estado == platform::DatasetState::Insert) Valor_Total();
        };
    DBEdit9->onEnter = [this](QWidget&) { DBEdit9Enter(); };
    DBEdit7->onEnter = [this](QWidget&) { DBEdit7Enter(); };
    DBEdit7->onExit = [this](QWidget&) { DBEdit7Exit(); };
    DBEdit9->onExit = [this](QWidget&) { DBEdit9Exit(); };
    DBEdit8->onExit = [this](QWidget&) { DBEdit8Exit(); };
    // Freight and IPI make the total again when left while the note is edited; entering the
    // total makes it always.
    for (platform::DBEdit* e : {DBEdit6, DBEdit27})
        e->onExit = [this](QWidget&) {
            const platform::DatasetState estado = nota().state();
            if (estado == platform::DatasetState::Edit || estado == platform::DatasetState::Insert) Valor_Total();
        };
    DBEdit10->onEnter = [this](QWidget&) { Valor_Total(); };
    totais.stretch();
    DBMemo1 = corpo.memo(u"DBMemo1"_s, campo("OBSERVACOES"), u"Observações"_s);
    DBMemo1->setMaximumHeight(48);
    DBMemo1->maxChars = 512;

    // The company and the access key decide whether the key is consulted at SEFAZ.
    DBEdit5->onExit = [this](QWidget&) { DBEdit5Exit(); };
    ui.on(b_empresa, [this] { b_empresaClick(); });
    DBEdit31->onExit = [this](QWidget&) { DBEdit31Exit(); };
    ui.on(b_moeda, [this] { b_moedaClick(); });
    DBEdit_ChaveAcessoNFe->onExit = [this](QWidget&) { DBEdit_ChaveAcessoNFeExit(); };
    DBEdtModeloDocumento->onExit = [this](QWidget&) { DBEdtModeloDocumentoExit(); };
    DBEdit28->onExit = [this](QWidget&) { DBEdit28Exit(DBEdit28); };
    DBEdit3->onExit = [this](QWidget&) { DBEdit3Exit(); };
    DBEdit13->onExit = [this](QWidget&) { DBEdit13Exit(); };
    DBEdit17->onExit = [this](QWidget&) { DBEdit17Exit(); };
    DBEdit19->onExit = [this](QWidget&) { DBEdit19Exit(); };
    DBEdit22->onExit = [this](QWidget&) { DBEdit22Exit(); };
    ui.on(b_transportadora, [this] { b_transportadoraClick(); });
    ui.on(b_modalidade, [this] { b_modalidadeClick(); });
    ui.on(btnCidadeOrigem, [this] { btnCidadeOrigemClick(); });
    ui.on(btnCidadeDestino, [this] { btnCidadeDestinoClick(); });

    ui.on(SBConsultaSEFAZ, [this] { SBConsultaSEFAZClick(); });
    ui.on(SBSinconizaSEFAZ, [this] { SBSinconizaSEFAZClick(); });
    TimerSefaz = new QTimer(this);
    TimerSefaz->setObjectName(u"TimerSefaz"_s);
    TimerSefaz->setInterval(6000);
    // Each tick takes away the consultation's last result.
    connect(TimerSefaz, &QTimer::timeout, this, [this] {
        if (!LblResultadoSefaz->isVisible()) return;
        LblResultadoSefaz->clear();
        LblResultadoSefaz->hide();
        LblResultadoSefaz->setPalette({});
    });

    // The financial distribution's height follows the tab's (AjustaAlturaGrupoCusto), set
    // whenever the tab takes a size, since before its first showing the layout has given it none.
    TabSheetCusto->installEventFilter(this);

    // The F3 keys of the header's lookup fields.
    for (const TeclaPesquisa& t : TeclasPesquisa())
        if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(t.campo))) w->installEventFilter(this);

    // The commands whose work is still to come: closing and reopening, sending for analysis, the
    // items and the instalments.
    ui.on(b_conferir_nota, [this] { b_conferir_notaClick(); });
    ui.on(FecharNota1, [this] { b_conferir_notaClick(); });
    ui.on(b_EnviarAnalise, [this] { b_EnviarAnaliseClick(); });
    ui.on(edtPesq, &QLineEdit::textChanged, [this] { edtPesqChange(); });
    ui.on(PageControl1, &QTabWidget::currentChanged, [this] {
        if (isVisible()) PageControl1Change();
    });
    ui.on(cbCampoPesq, &QComboBox::activated, [this] {
        edtPesq->clear();
        edtPesq->setFocus(Qt::OtherFocusReason);
    });
    ui.on(b_add_item, [this] { b_add_itemClick(); });
    ui.on(b_modifica_item, [this] { b_modifica_itemClick(); });
    ui.on(b_exclui_item, [this] { b_exclui_itemClick(); });
    ui.on(b_add_vencimento, [this] { b_add_vencimentoClick(); });
    ui.on(b_modifica_vencimento, [this] { b_modifica_vencimentoClick(); });
    ui.on(b_exclui_vencimento, [this] { b_exclui_vencimentoClick(); });
    ui.on(SpeedButton8, [this] { SpeedButton8Click(); });
    ui.on(SpeedButton9, [this] { SpeedButton9Click(); });
    DBDateEdit1->onEnter = [this](QWidget&) { TravaDataComBoletim(DBDateEdit1, u"Data de Entrada"_s); };
    dbDataEmissao->onEnter = [this](QWidget&) { TravaDataComBoletim(dbDataEmissao, u"Data de Emissão"_s); };
    DBDateEdit1->onExit = [this](QWidget&) { DBDateEdit1Exit(); };
    Edit1->lineEdit()->installEventFilter(this);

    // The purchase-order and cattle-order buttons act only while the enable rule lets them: an
    // imported note being edited keeps their look and takes nothing.
    ui.on(b_add_ordem, [this] {
        if (comandosOrdemCompraAtivos_) b_add_ordemClick();
    });
    ui.on(b_exclui_ordem, [this] {
        if (comandosOrdemCompraAtivos_) b_exclui_ordemClick();
    });
    ui.on(btnAdicionaOc, [this] {
        if (comandosOrdemGadoAtivos_) btnAdicionaOcClick();
    });
    ui.on(btnExcluiOc, [this] {
        if (comandosOrdemGadoAtivos_) btnExcluiOcClick();
    });
    ui.on(b_categoria, [this] { b_categoriaClick(); });
    ui.on(btnAdicionaOrdemAbastecimento, [this] { btnAdicionaOrdemAbastecimentoClick(); });
    ui.on(btnExcluiOrdemAbastecimento, [this] { btnExcluiOrdemAbastecimentoClick(); });
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    ui.on(b_adiciona_tributacao, [this] { b_adiciona_tributacaoClick(); });
    QObject::connect(view_Tributacao, &QAbstractItemView::clicked, this,
                     [this] { platform::Guarded([this] { view_TributacaoCellClick(); }); });
    ui.on(b_exclui_tributacao, [this] { b_exclui_tributacaoClick(); });
    ui.on(b_add_tributacao, [this] { b_add_tributacaoClick(); });
    ui.on(b_modifica_tributacao, [this] { b_modifica_tributacaoClick(); });
    ui.on(b_del_tributacao, [this] { b_del_tributacaoClick(); });
    QObject::connect(view_OutrosImpostos, &QAbstractItemView::doubleClicked, this, [this] {
        platform::Guarded([this] {
            if (b_modifica_tributacao->isEnabled()) b_modifica_tributacao->click();
        });
    });
    ui.on(b_Historico_OC, [this] { b_Historico_OCClick(); });
    ui.on(B_Adiciona_Nota, [this] { B_Adiciona_NotaClick(); });
    ui.on(B_Exclui_Nota, [this] { B_Exclui_NotaClick(); });
    ui.on(b_AdicionaHistorico, [this] { b_AdicionaHistoricoClick(); });
    ui.on(b_ModificaHist, [this] { b_ModificaHistClick(); });
    ui.on(b_ExcluiHistorico, [this] { b_ExcluiHistoricoClick(); });
    QObject::connect(view_HistoricoEquip, &QAbstractItemView::doubleClicked, this,
                     [this] { platform::Guarded([this] { view_HistoricoEquipDblClick(); }); });
    QObject::connect(view_Titulos, &QAbstractItemView::doubleClicked, this,
                     [this] { platform::Guarded([this] { view_Titulo_PagarDblClick(); }); });
    ui.on(btnProtocolo, [this] { btnProtocoloClick(); });
    ui.on(Protocolo1, [this] { btnProtocoloClick(); });
    ui.on(SpeedButton4, [this] { SpeedButton4Click(); });
    ui.on(SpeedButton6, [this] { SpeedButton6Click(); });
    ui.on(b_MarcarTodos, [this] { MarcaItens(1); });
    ui.on(b_DesmarcarTodos, [this] { MarcaItens(0); });
    // "Seleciona" marks the items chosen in the grid.
    QObject::connect(Seleciona1, &QAction::triggered, this, [this] { MarcaItensEscolhidos(); });
    ui.on(b_addDocumentosRelacionados, [this] { b_addDocumentosRelacionadosClick(); });
    ui.on(B_modificaRef, [this] { B_modificaRefClick(); });
    ui.on(b_delDocumentosRelacionados, [this] { b_delDocumentosRelacionadosClick(); });
    LigaDocumentosRelacionados();
    ui.on(B_AdicionaAnexos, [this] { B_AdicionaAnexosClick(); });
    ui.on(B_ModificaAnexos, [this] { B_ModificaAnexosClick(); });
    ui.on(B_ExcluiAnexos, [this] { B_ExcluiAnexosClick(); });
    if (auto* b = findChild<QPushButton*>(u"b_gera_tributacao"_s)) ui.on(b, [this] { b_gera_tributacaoClick(); });
    // The participant's pair: entering keeps the code it had, leaving resolves what was typed.
    DBEdit1->onExit = [this](QWidget&) { DBEdit1Exit(); };
    DBEdtCNPJPessoa->onExit = [this](QWidget&) { DBEdtCNPJPessoaExit(); };
    DBEdit1->onEnter = [this](QWidget&) {
        vCGCFornecedorold = valor("CODIGO_FORNECEDOR").toString();
        AtualizaMarcadoresParticipante();
    };
    DBEdtCNPJPessoa->onEnter = DBEdit1->onEnter;
    QObject::connect(DBEdit1, &QLineEdit::textEdited, this, [this] { DBEdit1Change(); });
    ui.on(b_fornecedor, [this] { b_fornecedorClick(); });
    ui.on(b_propriedade, [this] { b_propriedadeClick(); });
    DBEdit32->onExit = [this](QWidget&) { DBEdit32Exit(); };

    LigaAnexosInvoices();
    OnCommit = [this](int operacao) { EnviaReclassificacaoWebhook(operacao != 0); };
    resize(1280, 800);
    FormCreate();
}

TF_Nota_Entrada_Detalhe_Novo::~TF_Nota_Entrada_Detalhe_Novo() { FormDestroy(); }

void TF_Nota_Entrada_Detalhe_Novo::FormCreate()
{
    LblResultadoSefaz->clear();
    // The sub-windows, in their order; a slot whose work has not come stays empty.
    const SubJanelasDetalhe& f = SubJanelas();
    const auto cria = [this](const std::function<QDialog*(TF_Nota_Entrada_Detalhe_Novo&)>& fabrica, QPointer<QDialog>& slot) {
        if (fabrica) slot = fabrica(*this);
    };
    cria(f.frete, F_Nota_Entrada_Frete_Novo);
    cria(f.ordem, F_Nota_Entrada_Detalhe_Ordem_Novo);
    cria(f.item, F_Nota_Entrada_Detalhe_Item_Novo);
    cria(f.outraTributacao, F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo);
    cria(f.divergencia, F_Consulta_Divergencia_Detalhe_Novo);
    cria(f.custo, F_Nota_Entrada_Detalhe_Custo_Novo);
    cria(f.historicoEquipamento, F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo);
    cria(f.tributacao, F_Nota_Entrada_Detalhe_Tributacao_Novo);
    // An other tax saved: the item taxation made again after the line is applied, in the save's
    // unit, so that it sees the line and a failure of either leaves both as they were.
    if (auto* outra = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.data()))
        outra->OnCommit = [this](int operacao) {
            if (operacao == 0) RegeraTributacaoAutomatica(nota().database()->connection(), valor("SEQUENCIAL_NOTA_ENTRADA"));
        };
    cria(f.documentos, F_Nota_Entrada_Detalhe_Documentos_Novo);
    cria(f.anexos, F_Nota_Entrada_Detalhe_Anexos_Novo);
    TravaComandosSemSubJanela();
    tamanho_form = 0;
    frame::EstiloDefault(*view_Conferencia);
    frame::EstiloDefault2(*view_RecepcaoFisica);
    codigo_fornecedor_pesquisa_lupa = 0;
    LigaComandosDivergencias();
}

void TF_Nota_Entrada_Detalhe_Novo::FormDestroy()
{
    for (QPointer<QDialog>* slot :
         {&F_Nota_Entrada_Frete_Novo, &F_Nota_Entrada_Detalhe_Ordem_Novo, &F_Nota_Entrada_Detalhe_Item_Novo,
          &F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, &F_Consulta_Divergencia_Detalhe_Novo, &F_Nota_Entrada_Detalhe_Custo_Novo,
          &F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, &F_Nota_Entrada_Detalhe_Tributacao_Novo,
          &F_Nota_Entrada_Detalhe_Documentos_Novo, &F_Nota_Entrada_Detalhe_Anexos_Novo})
        delete slot->data();
}

platform::Query& TF_Nota_Entrada_Detalhe_Novo::nota() const { return lista_.Q_Nota_Entrada(); }

frame::ParametrosEdoc TF_Nota_Entrada_Detalhe_Novo::Q_ParametrosEDoc()
{
    platform::Connection& banco = nota().database()->connection();
    const QVariant empresa = frame::EmpresaAtual(banco);
    // The panel's label ends with the last missing setting's message.
    const frame::ParametrosXml x =
        frame::CarregaParametrosXml(banco, platform::isNull(empresa) ? 0.0 : empresa.toDouble(), frame::FaltaParametro::Ultima);
    frame::ParametrosEdoc p;
    p.host = x.host;
    p.porta = x.porta;
    p.grupo = x.grupo;
    p.usuario = x.usuario;
    p.senha = x.senha;
    p.delimitador = x.delimitador;
    p.cnpj = x.cnpj;
    p.https = x.https;
    return p;
}

ServicosSefaz TF_Nota_Entrada_Detalhe_Novo::ServicosConsultaSefaz()
{
    ServicosSefaz s;
    auto grupo = std::make_shared<ServicosSefaz::Parametros>();
    s.parametros = [this, grupo] {
        platform::Connection& banco = nota().database()->connection();
        frame::ParametrosEdoc p;
        try {
            p = Q_ParametrosEDoc();
        } catch (const platform::Error& e) {
            ExibeResultadoSefaz({true, e.message(), ExibicaoSefaz::Cor::Vermelha, ExibicaoSefaz::Icone::Nenhum, false});
            const QVariant empresa = frame::EmpresaAtual(banco);
            const QString cnpj = banco.scalar(u"SELECT tulva.so_numero(e.cgc) FROM tulva_fis.empresa e WHERE e.codigo_empresa = :empresa"_s,
                                              {{u"empresa"_s, empresa}})
                                     .toString();
            throw platform::Error(u"Atenção! Host não configurado para CNPJ "_s + cnpj);
        }
        // Made at each use, so it takes the deployed limits ([edoc]) as they are now.
        IdHTTP1 = std::make_unique<fiscal_docs::console::ClienteEdoc>(banco, windowTitle());
        IdHTTP1->configura(p);
        ServerURL = IdHTTP1->ServerURL();
        *grupo = {p.cnpj, p.grupo, p.delimitador};
        return *grupo;
    };
    s.consulta = [grupo](const QString& inicio, const QString& fim, const QString& filtro) {
        return xml_document_service::GetITDM(false)->ConsultaNotasDestinadas(grupo->grupo, grupo->cnpj, inicio, fim, 50, filtro);
    };
    s.sincroniza = [this] { return IdHTTP1->post(u"/ManagerAPIWeb/nfe/envia"_s, {{u"arquivo"_s, u"Documento=dfe"_s}}); };
    s.exibe = [this](const ExibicaoSefaz& e) { ExibeResultadoSefaz(e); };
    s.caixaErro = [](const QString& texto) { platform::Messages::erro(texto); };
    return s;
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeResultadoSefaz(const ExibicaoSefaz& e)
{
    using Icone = ExibicaoSefaz::Icone;
    // A coloured text follows an emptied label and a pause, so each answer is seen apart.
    if (e.pausa) {
        LblResultadoSefaz->clear();
        LblResultadoSefaz->repaint();
        QThread::msleep(300);
    }
    if (e.rotulo && e.texto.isEmpty())
        for (QPushButton* b : {SBResultadoSefazOk, SBResultadoSefazErro}) b->hide();
    if (e.icone != Icone::Nenhum) {
        SBResultadoSefazOk->setVisible(e.icone == Icone::Ok);
        SBResultadoSefazErro->setVisible(e.icone == Icone::Erro);
    }
    if (!e.rotulo) {
        LblResultadoSefaz->clear();
        LblResultadoSefaz->hide();
        return;
    }
    QPalette paleta = LblResultadoSefaz->palette();
    paleta.setColor(QPalette::WindowText, e.cor == ExibicaoSefaz::Cor::Vermelha ? QColor(Qt::red)
                                          : e.cor == ExibicaoSefaz::Cor::Azul   ? QColor(Qt::blue)
                                                                                 : QColor(Qt::black));
    LblResultadoSefaz->setPalette(paleta);
    LblResultadoSefaz->setText(e.texto);
    LblResultadoSefaz->show();
    LblResultadoSefaz->repaint();
}

void TF_Nota_Entrada_Detalhe_Novo::PassoSefaz(const std::function<void(ConsultaSefaz&, const ServicosSefaz&)>& passo)
{
    TimerSefaz->stop();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ConsultaSefaz estado;
    estado.erro = ErroChaveAcessoSefaz;
    estado.sincronizou = SincronizouSefaz != 0;
    // Whatever the step ends with, the state it reached is the form's, the cursor comes back and
    // the timer runs again.
    struct Restaura {
        TF_Nota_Entrada_Detalhe_Novo* janela;
        ConsultaSefaz& estado;
        ~Restaura()
        {
            janela->ErroChaveAcessoSefaz = estado.erro;
            janela->SincronizouSefaz = estado.sincronizou ? 1 : 0;
            QApplication::restoreOverrideCursor();
            janela->TimerSefaz->start();
        }
    } restaura{this, estado};
    passo(estado, ServicosConsultaSefaz());
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaSituacaoSefaz()
{
    const QString chave = valor("CHAVE_ACESSO_NFE").toString();
    const QDate entrada = valor("DATA_ENTRADA").toDate(), emissao = valor("DATA_EMISSAO").toDate();
    PassoSefaz([&](ConsultaSefaz& c, const ServicosSefaz& s) { c.Verifica(chave, entrada, emissao, s); });
}

void TF_Nota_Entrada_Detalhe_Novo::SincronizaNotasDestinadas()
{
    const QString chave = valor("CHAVE_ACESSO_NFE").toString();
    const QDate entrada = valor("DATA_ENTRADA").toDate(), emissao = valor("DATA_EMISSAO").toDate();
    PassoSefaz([&](ConsultaSefaz& c, const ServicosSefaz& s) { c.Sincroniza(chave, entrada, emissao, s); });
}

void TF_Nota_Entrada_Detalhe_Novo::SBConsultaSEFAZClick()
{
    for (QPushButton* b : {SBResultadoSefazOk, SBResultadoSefazErro}) b->hide();
    LblResultadoSefaz->clear();
    LblResultadoSefaz->hide();
    VerificaSituacaoSefaz();
}

void TF_Nota_Entrada_Detalhe_Novo::SBSinconizaSEFAZClick()
{
    for (QPushButton* b : {SBResultadoSefazOk, SBResultadoSefazErro}) b->hide();
    LblResultadoSefaz->clear();
    LblResultadoSefaz->hide();
    SincronizaNotasDestinadas();
}

QVariant TF_Nota_Entrada_Detalhe_Novo::valor(const char* campo) const
{
    const platform::Field* f = nota().findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

QString TF_Nota_Entrada_Detalhe_Novo::situacao() const { return valor("SITUACAO").toString(); }

void TF_Nota_Entrada_Detalhe_Novo::AbreDatasets(double chave)
{
    platform::Query& n = nota();
    Q_Parametros->close();
    Q_Parametros->bind(u"codigo_empresa"_s, valor("CODIGO_EMPRESA")).open();
    for (platform::Query* q : {Q_NotaEntradaAnexos, Q_Ordem_Compra_Entregue, Q_Titulo_Pagar}) {
        q->close();
        q->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    }
    ReabreItensEmSilencio(chave);
    Q_ItensOrdemCompra->close();
    Q_ItensOrdemCompra->bind(u"sequencial_nota_entrada"_s, chave).bind(u"codigo_material"_s, QVariant()).open();
    Q_Frete_Nota->close();
    Q_Frete_Nota->bind(u"sequencial_nota_entrada"_s, chave).open();
    for (platform::Query* q : {qryTipoLigacao, qryGrupoTensao})
        if (!q->active()) q->open();
    Q_HistoricoEquip->close();
    Q_HistoricoEquip->bind(u"sequencial_nota_entrada"_s, chave).open();
    AbreConferencia(chave);
    qryWorkflow->close();
    qryWorkflow->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    Q_ModalidadeFrete->close();
    const QString versao = Q_Parametros->isEmpty() ? u"3.10"_s : Q_Parametros->field(u"VERSAO_XML"_s).asString();
    Q_ModalidadeFrete->bind(u"VERSAO_XML_NFE"_s, versao).open();
    Q_UF->close();
    Q_UF->open();
    (void)n;
}

void TF_Nota_Entrada_Detalhe_Novo::AbreConferencia(const QVariant& chave)
{
    // Q_CompraBeforeOpen: the divergence console of the company's note parameters.
    const int console = UtilizaConsoleDivergencia();
    Q_Compra->close();
    Q_Compra->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).bind(u"console"_s, console).open();
    for (platform::Query* q : {Q_DivergenciaCompra, Q_ItensOcorencias}) {
        q->close();
        q->bind(u"sequencial_nota_entrada"_s, chave).open();
    }
    Q_DivergenciaRecepcaoFisica->close();
    Q_DivergenciaRecepcaoFisica->bind(u"P_SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    for (const char* c : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_NF_DEVOLUCAO", "PESO_NF_COMPLEMENTO",
                          "AJUSTE_ENTRADA", "AJUSTE_SAIDA", "DIFERENCA_PESO"})
        Q_DivergenciaRecepcaoFisica->field(QString::fromLatin1(c)).displayFormat = u"#,###,###,##0.0000"_s;
    Q_DivergenciaRecepcaoFisica->field(u"PESO_SAIDA"_s).displayFormat = u"#,###,###,##0.000"_s;
    for (const char* c : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_REFATURAMENTO", "QTDE_NF_DEVOLUCAO", "QTDE_NF_COMPLEMENTO",
                          "DIFERENCA_QTDE", "QUANTIDADE_SAIDA", "AJUSTE_SAIDA_PC", "AJUSTE_ENTRADA_PC"})
        Q_DivergenciaRecepcaoFisica->field(QString::fromLatin1(c)).displayFormat = u"#,###,###,##0.00"_s;
    Q_DivergenciaRecepcaoFisicaDet->close();
    Q_DivergenciaRecepcaoFisicaDet->bind(u"P_SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    for (const char* c : {"PESO_NOTA", "PESO_RECEPCAO", "PESO_REFATURAMENTO", "PESO_DEVOLUCAO", "PESO_COMPLEMENTO",
                          "QTDE_AJUSTE_ENTRADA", "QTDE_AJUSTE_SAIDA"})
        Q_DivergenciaRecepcaoFisicaDet->field(QString::fromLatin1(c)).displayFormat = u"#,###,###,##0.000"_s;
    for (const char* c : {"QTDE_NOTA", "QTDE_RECEPCAO", "QTDE_DEVOLUCAO", "QTDE_COMPLEMENTO"})
        Q_DivergenciaRecepcaoFisicaDet->field(QString::fromLatin1(c)).displayFormat = u"#,###,###,##0.00"_s;
    Q_DivergenciaRecepcaoFisicaDet->field(u"QTDE_REFATURAMENTO"_s).displayFormat = u"#,###,###,##0"_s;
    // The master's columns fitted to what they show, every material's components expanded under
    // it, the list back on its first material.
    view_RecepcaoFisica->resizeColumnsToContents();
    view_RecepcaoFisica->expandAll();
    Q_DivergenciaRecepcaoFisica->first();
}

bool TF_Nota_Entrada_Detalhe_Novo::existemItensCompostos()
{
    return nota().database()->connection().scalar(uR"(
        SELECT EXISTS (SELECT 1 FROM tulva_mat.item_entrada i
                         JOIN tulva_ven.produto p ON p.codigo_material = i.codigo_material
                        WHERE i.sequencial_nota_entrada = :nota
                          AND (p.romaneio_composicao = 1
                               OR (p.romaneio_composicao = 0
                                   AND EXISTS (SELECT 1 FROM tulva_ven.composicao c
                                                WHERE c.sequencial_produto = p.sequencial_produto)))))"_s,
                                                  {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}})
        .toBool();
}

void TF_Nota_Entrada_Detalhe_Novo::AbreTributacao(double chave)
{
    // The opening shows the first summary line's CFOP in the box; it leaves the box itself later
    // (the description), and only while the box can take the focus.
    LeGradesTributacao(chave);
    if (!Q_Grid_Tributacao->isEmpty()) Edit1->setEditText(Q_Grid_Tributacao->field(u"CODIGO_NATUREZA_OPERACAO"_s).asString());
    Q_DistribuicaoCusto->close();
    Q_DistribuicaoCusto->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    q_DocumentosRelacionados->close();
    q_DocumentosRelacionados->bind(u"sequencial_nota_entrada"_s, chave).open();
    Q_TipoDocRelacionados->close();
    Q_TipoDocRelacionados->open();
}

void TF_Nota_Entrada_Detalhe_Novo::LeGradesTributacao(double chave)
{
    const QVariant pais = valor("CODIGO_PAIS");
    const int frete = Inteiro(valor("EH_FRETE"));
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->bind(u"sequencial_nota_entrada"_s, chave).bind(u"frete"_s, frete).bind(u"codigo_pais"_s, pais).open();
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        if (platform::Field* f = Q_Grid_Tributacao->findField(QString::fromLatin1(c))) f->displayFormat = u"#,###,###,##0.00"_s;
    if (platform::Field* f = Q_Grid_Tributacao->findField(u"ALIQUOTA"_s)) f->displayFormat = u"#,###,###,##0.0000"_s;
    Q_Outra_Tributacao->close();
    Q_Outra_Tributacao->bind(u"sequencial_nota_entrada"_s, chave).bind(u"codigo_pais"_s, pais).bind(u"frete"_s, frete).open();
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaGradesTributacao(double chave)
{
    // The grids are read whatever the box holds: lines made while it is empty show too.
    LeGradesTributacao(chave);
    b_gera_tributacao->setEnabled(ProcessarHabilitado(Edit1->currentText().trimmed()));
    // The box takes the first line's CFOP and is left as the user leaves it: the CFOP checked
    // against the note's states, named, and the summary read again. A refusal keeps the focus
    // in the box while it can take it (and stops here), as a typed one does.
    if (!Q_Grid_Tributacao->isEmpty()) {
        Q_Grid_Tributacao->first();
        Edit1->setEditText(Q_Grid_Tributacao->field(u"CODIGO_NATUREZA_OPERACAO"_s).asString());
    }
    if (!Edit1->currentText().trimmed().isEmpty()) {
        Edit1Exit();
        // The exit reads the summary of the header's note; an import's refresh shows the note it writes.
        if (chave != valor("SEQUENCIAL_NOTA_ENTRADA").toDouble()) ReabreGradeTributacao(chave);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::b_gera_tributacaoClick()
{
    // An import works on the note it is writing.
    const QVariant chave = NotaGeradaPorXML ? QVariant(SequenceNotaEntradaImportacao) : valor("SEQUENCIAL_NOTA_ENTRADA");
    platform::Connection& banco = nota().database()->connection();
    {
        // The automatic lines go and come back in one unit: a regeneration that fails leaves the
        // lines the note had.
        platform::Transaction unidade(banco);
        RegeraTributacaoAutomatica(banco, chave);
        unidade.commit();
    }
    AtualizaGradesTributacao(chave.toDouble());
}

void TF_Nota_Entrada_Detalhe_Novo::RegeraTributacaoAutomatica(platform::Connection& banco, const QVariant& chave)
{
    banco.execute(uR"(
        DELETE /*PRG# 4488*/ FROM tulva_mat.tributacao_entrada
         WHERE sequencial_nota_entrada = :SEQUENCIAL_NOTA_ENTRADA
           AND nvl(origem, 'A') = 'A')"_s,
                  {{u"SEQUENCIAL_NOTA_ENTRADA"_s, chave}});
    banco.execute(u"CALL tulva_mat_pkg_tributacao_entrada.gera_tributacao_item(CAST(:sequencial_nota AS numeric))"_s,
                  {{u"sequencial_nota"_s, chave}});
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaValorNota()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return;
    platform::Connection& banco = n.database()->connection();
    const platform::Result somas = banco.exec(uR"(
        SELECT /*PRG #1754*/ COALESCE(sum(valor_icms_st), 0), COALESCE(sum(valor_frete), 0),
               COALESCE(sum(valor_imposto_importacao), 0)
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)"_s,
                                              {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    if (!n.editing()) n.edit();
    n.field(u"SUBSTITUICAO_ICMS"_s).setValue(somas.value(0, 0));
    n.field(u"FRETE"_s).setValue(somas.value(0, 1));
    n.field(u"VALOR_IMPOSTO_IMPORTACAO"_s).setValue(somas.value(0, 2));
    Grava();
    n.edit();
}

TF_Nota_Entrada_Detalhe_Novo::SomasCabecalho TF_Nota_Entrada_Detalhe_Novo::LeSomasCabecalho() const
{
    return {valor("SUBSTITUICAO_ICMS"), valor("FRETE"), valor("VALOR_IMPOSTO_IMPORTACAO")};
}

void TF_Nota_Entrada_Detalhe_Novo::RestauraSomasCabecalho(const SomasCabecalho& s)
{
    // The unit that saved them rolled back: the header shows again what the database holds.
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return;
    if (!n.editing()) n.edit();
    n.field(u"SUBSTITUICAO_ICMS"_s).setValue(s.substituicaoIcms);
    n.field(u"FRETE"_s).setValue(s.frete);
    n.field(u"VALOR_IMPOSTO_IMPORTACAO"_s).setValue(s.impostoImportacao);
}

void TF_Nota_Entrada_Detalhe_Novo::PesoNota()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return;
    const platform::Result pesos = n.database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ COALESCE(sum(liquido), 0), COALESCE(sum(liquido + tara), 0)
          FROM (SELECT CASE WHEN i.codigo_unidade_medida = 'KG' THEN i.quantidade
                            WHEN p.apuracao_quantidade_expedida = 0
                                 THEN COALESCE(i.quantidade_caixa, i.quantidade) * p.peso_liquido
                            ELSE i.quantidade END AS liquido,
                       COALESCE(p.quantidade_embalagem, 1) * COALESCE(p.embalagem_individual, 0)
                         + COALESCE(e.peso, 0) + COALESCE(p.embalagem_coletiva, 0) AS tara
                  FROM tulva_mat.item_entrada i
                  JOIN tulva_ven.produto p ON p.codigo_material = i.codigo_material
                  LEFT JOIN tulva_ven.embalagem e ON e.codigo_embalagem = p.codigo_embalagem
                 WHERE i.sequencial_nota_entrada = :nota) pesos)"_s,
                                                                     {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    if (!n.editing()) n.edit();
    n.field(u"PESO_LIQUIDO"_s).setValue(pesos.value(0, 0));
    n.field(u"PESO_BRUTO"_s).setValue(pesos.value(0, 1));
}

bool TF_Nota_Entrada_Detalhe_Novo::verificaDivergenciaRateioItem()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return true;
    // Every item the category or its direct application distributes, with what its cost-object
    // rows hold, in the items' order.
    const platform::Result r = n.database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ i.codigo_material, i.valor_total, i.desconto_nota, i.valor_frete, i.despesas_acessorias,
               (SELECT COALESCE(sum(o.valor), 0) FROM tulva_mat.objeto_custo_item_entrada o
                 WHERE o.sequencial_nota_entrada = i.sequencial_nota_entrada AND o.codigo_material = i.codigo_material
                   AND o.codigo_almoxarifado IS NOT DISTINCT FROM i.codigo_almoxarifado) AS rateado
          FROM tulva_mat.item_entrada i
          JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada
          LEFT JOIN tulva_mat.categoria_nota_entrada c ON c.numero = n.sequencial_categoria_entrada
         WHERE i.sequencial_nota_entrada = :nota
           AND (COALESCE(c.objeto_custo_item_nota_entrada, 0) = 1 OR COALESCE(i.aplicacao_direta, 0) = 1)
         ORDER BY i.sequencial_item_entrada)"_s,
                                                               {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    auto numero = [](const QVariant& v) { return platform::isNull(v) ? 0.0 : v.toDouble(); };
    const double descontos = numero(valor("DESCONTOS"));
    const double total = numero(valor("TOTAL_PRODUTOS")) + numero(valor("VALOR_SERVICO"));
    QStringList materiais;
    for (int k = 0; k < r.rowCount(); ++k) {
        const RateioItemNota item{numero(r.value(k, 1)), numero(r.value(k, 2)), numero(r.value(k, 3)),
                                  numero(r.value(k, 4)), descontos, total, numero(r.value(k, 5))};
        if (ItemComDivergenciaRateio(item)) materiais << r.value(k, 0).toString();
    }
    const QString mensagem = MensagemDivergenciaRateio(materiais);
    if (mensagem.isEmpty()) return true;
    platform::Messages::informacao(mensagem);
    return false;
}

bool TF_Nota_Entrada_Detalhe_Novo::ApuracaoFechada(const QVariant& sequencial_nota_entrada)
{
    const platform::Result r = nota().database()->connection().exec(uR"(
        SELECT /*PRG #1754*/
               (SELECT count(*) FROM tulva_mat.item_entrada i
                  JOIN tulva_fis.v_nota_entrada_icms v ON v.sequencial_item_entrada = i.sequencial_item_entrada
                 WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada
                   AND EXISTS (SELECT 1 FROM tulva_fis.apuracao_icms a
                                WHERE a.codigo_empresa = n.codigo_empresa AND a.data_fechamento IS NOT NULL
                                  AND CAST(n.data_entrada AS date) BETWEEN a.data_inicial AND a.data_final)),
               (SELECT count(*) FROM tulva_mat.item_entrada i
                  JOIN tulva_fis.v_nota_entrada_pis_cofins v ON v.sequencial_item_entrada = i.sequencial_item_entrada
                 WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada
                   AND EXISTS (SELECT 1 FROM tulva_fis.apuracao_pis_cofins a
                                WHERE a.codigo_empresa = n.codigo_empresa AND a.data_fechamento IS NOT NULL
                                  AND CAST(n.data_entrada AS date) BETWEEN a.data_inicial AND a.data_final))
          FROM tulva_mat.nota_entrada n
         WHERE n.sequencial_nota_entrada = :nota AND n.codigo_empresa = :empresa)"_s,
                                                                    {{u"nota"_s, sequencial_nota_entrada},
                                                                     {u"empresa"_s, valor("CODIGO_EMPRESA")}});
    if (r.rowCount() == 0) return false;
    const QString mensagem = MensagemApuracaoFechada(r.value(0, 0).toLongLong(), r.value(0, 1).toLongLong());
    if (mensagem.isEmpty()) return false;
    platform::Messages::erro(mensagem);
    return true;
}

void TF_Nota_Entrada_Detalhe_Novo::RecalculaImpostoItens()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return;
    const DecisaoRecalculo decisao =
        DecideRecalculo({old_total_produtos, old_descontos, old_despesas_acessorias},
                        {new_total_produtos, new_descontos, new_despesas_acessorias}, valor("VALOR_SERVICO").toDouble());
    if (decisao == DecisaoRecalculo::RecusaDespesasSemProdutos) {
        platform::Messages::erro(kRecusaDespesasSemProdutos);
        if (DBEdit7 && DBEdit7->isEnabled()) DBEdit7->setFocus();
        platform::abortSilently();
    }
    if (decisao == DecisaoRecalculo::Nada) return;
    const platform::Result marca = n.database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ max(COALESCE(tributacao_alterada_manual, 0)), count(tributacao_alterada_manual)
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota)"_s,
                                                                     {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    if (marca.rowCount() == 0 || marca.value(0, 1).toLongLong() == 0) return;
    if (marca.value(0, 0).toInt() == 1
        && platform::Messages::padrao(kPerguntaTributacaoManual, QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes) {
        if (!n.editing()) n.edit();
        n.field(u"TOTAL_PRODUTOS"_s).setValue(old_total_produtos);
        n.field(u"DESCONTOS"_s).setValue(old_descontos);
        n.field(u"DESPESAS_ACESSORIAS"_s).setValue(old_despesas_acessorias);
        new_total_produtos = old_total_produtos;
        new_descontos = old_descontos;
        new_despesas_acessorias = old_despesas_acessorias;
        // The note's total follows the values put back, as the exits made it follow the typed ones.
        if (old_total_produtos > 0) Valor_Total();
        return;
    }
    ReprocessaItens();
}

void TF_Nota_Entrada_Detalhe_Novo::ReprocessaItens()
{
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    auto dinheiro = [this](const char* campo) { return platform::Currency::fromVariant(valor(campo)); };
    const double descontos = valor("DESCONTOS").toDouble();
    const double totalProdutos = valor("TOTAL_PRODUTOS").toDouble();
    {
        platform::Transaction unidade(banco);
        // Every item as it is, with whether the note's items carry discounts of their own.
        const platform::Result r = banco.exec(uR"(
            SELECT /*PRG #1754*/ i.sequencial_item_entrada, i.icms, i.reducao_icms, i.base_calculo_icms, i.valor_icms_nfe,
                   i.desconto_nota, i.despesas_acessorias, i.valor_mercadoria, i.valor_total, i.valor_frete,
                   CASE WHEN COALESCE(i.destaca_ipi_base_calculo_icms, 0) = 1 THEN i.valor_ipi ELSE 0 END,
                   COALESCE(s.codigo_tipo_tributacao, 1), COALESCE(i.nao_considera_desconto, 0), d.descontos_itens
              FROM tulva_mat.item_entrada i
              CROSS JOIN (SELECT sum(COALESCE(valor_desconto_item, 0)) AS descontos_itens FROM tulva_mat.item_entrada
                           WHERE sequencial_nota_entrada = :nota) d
              LEFT JOIN tulva_fis.situacao_tributaria s ON s.codigo = i.codigo_situacao_tributaria
             WHERE i.sequencial_nota_entrada = :nota
             ORDER BY i.sequencial_item_entrada
               FOR UPDATE OF i)"_s,
                                              {{u"nota"_s, chave}});
        if (r.rowCount() == 0) return;
        std::vector<ItemRecalculo> itens;
        itens.reserve(r.rowCount());
        auto c = [&](int linha, int coluna) { return platform::Currency::fromVariant(r.value(linha, coluna)); };
        for (int k = 0; k < r.rowCount(); ++k) {
            ItemRecalculo i;
            i.chave = r.value(k, 0);
            i.icms = c(k, 1);
            i.reducao = c(k, 2);
            i.base = c(k, 3);
            i.valorIcms = c(k, 4);
            i.descontoNota = c(k, 5);
            i.despesas = c(k, 6);
            i.valorMercadoria = c(k, 7);
            i.valorTotal = c(k, 8);
            i.valorFrete = c(k, 9);
            i.ipiNaBase = c(k, 10);
            i.tipoTributacao = r.value(k, 11).toInt();
            i.naoConsideraDesconto = r.value(k, 12).toInt() != 0;
            itens.push_back(i);
        }
        NotaRecalculo nr;
        nr.totalNota = dinheiro("TOTAL_PRODUTOS") + dinheiro("VALOR_SERVICO");
        nr.despesas = dinheiro("DESPESAS_ACESSORIAS");
        // The items' own discounts stand for the note's: then the note's discount is not shared.
        nr.desconto = c(0, 13) == platform::Currency() ? dinheiro("DESCONTOS") : platform::Currency();
        nr.pais5860 = lista_.Q_ConfigTulva().active() && !lista_.Q_ConfigTulva().isEmpty()
                      && lista_.Q_ConfigTulva().field(u"CODIGO_PAIS_EMPRESA"_s).asInteger() == 5860;
        if (nr.pais5860) {
            const platform::Field* moeda = lista_.Q_ConfigTulva().findField(u"MOEDA_NACIONAL"_s);
            nr.moedaNacional = moeda && !moeda->isNull() && valor("CODIGO_INDICE").toLongLong() == moeda->asLargeInt();
        }
        const std::vector<ItemRecalculado> novos = RecalculaItensNota(itens, nr, nr.totalNota);

        // The columns as arrays: one statement writes every item, one moves every distribution.
        QStringList chaves, desp, aliq, red, base, vlr, desc, descAntes, despAntes;
        for (const ItemRecalculado& i : novos) {
            chaves << i.chave.toString();
            desp << i.despesas.toString();
            aliq << i.icms.toString();
            red << i.reducao.toString();
            base << i.base.toString();
            vlr << i.valorIcms.toString();
            desc << i.descontoNota.toString();
            descAntes << i.descontoAntes.toString();
            despAntes << i.despesasAntes.toString();
        }
        auto arr = [](const QStringList& l) { return QVariant(u"{"_s + l.join(u',') + u"}"_s); };
        const platform::Params colunas{{u"itens"_s, arr(chaves)},    {u"despesas"_s, arr(desp)},  {u"icms"_s, arr(aliq)},
                                       {u"reducao"_s, arr(red)},     {u"base"_s, arr(base)},      {u"valor"_s, arr(vlr)},
                                       {u"desconto"_s, arr(desc)},   {u"desconto_antes"_s, arr(descAntes)},
                                       {u"despesas_antes"_s, arr(despAntes)}};
        banco.execute(uR"(
            UPDATE /*PRG #1754*/ tulva_mat.item_entrada i
               SET despesas_acessorias = v.despesas, acrescimo_nota = v.despesas, icms = v.icms, reducao_icms = v.reducao,
                   base_calculo_icms = v.base, valor_icms_nfe = v.valor, desconto_nota = v.desconto,
                   tributacao_alterada_manual = 0, liberado_valor_icms_nfe = 0, liberado_valor_ipi_nfe = 0,
                   liberado_valor_pis_nfe = 0, liberado_valor_cofins_nfe = 0, liberado_valor_iss = 0
              FROM unnest(CAST(:itens AS numeric[]), CAST(:despesas AS numeric[]), CAST(:icms AS numeric[]),
                          CAST(:reducao AS numeric[]), CAST(:base AS numeric[]), CAST(:valor AS numeric[]),
                          CAST(:desconto AS numeric[])) AS v (item, despesas, icms, reducao, base, valor, desconto)
             WHERE i.sequencial_item_entrada = v.item)"_s,
                      colunas);
        // Each item's distribution moved from the shares it had to the ones it has now.
        banco.exec(uR"(
            SELECT /*PRG #1754*/ tulva_mat_pkg_item_entrada.atualizar_distribuicao_financ(v.item, v.desconto_antes,
                   v.despesas_antes, v.desconto, v.despesas)
              FROM unnest(CAST(:itens AS numeric[]), CAST(:desconto_antes AS numeric[]), CAST(:despesas_antes AS numeric[]),
                          CAST(:desconto AS numeric[]), CAST(:despesas AS numeric[]))
                   AS v (item, desconto_antes, despesas_antes, desconto, despesas))"_s,
                   colunas);
        AjustaDiferencasRateio(banco, chave, descontos, totalProdutos);
        RegeraTributacaoAutomatica(banco, chave);
        unidade.commit();
    }
    // The recalculation is stored: the pairs are one again before the summary's refresh, whose
    // CFOP check may stop on a refused box.
    old_total_produtos = new_total_produtos;
    old_descontos = new_descontos;
    old_despesas_acessorias = new_despesas_acessorias;
    Q_Item_Entrada->close();
    Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, chave).open();
    AtualizaGradesTributacao(chave.toDouble());
}

void TF_Nota_Entrada_Detalhe_Novo::AjustaDiferencasRateio(platform::Connection& banco, const QVariant& nota,
                                                           double descontos, double totalProdutos)
{
    if (descontos <= 0) return;
    // The material's cost in the note is figured once for each material of the note (kept apart,
    // so that the planner does not call it again for every item).
    banco.execute(uR"(
        WITH c AS MATERIALIZED (
               SELECT m.codigo_material,
                      tulva_mat.calcula_valor_unitario(CAST(:nota AS numeric), m.codigo_material, CAST(:descontos AS numeric),
                                                       CAST(:total_produtos AS numeric)) AS custo
                 FROM (SELECT DISTINCT codigo_material FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota) m)
        UPDATE /*PRG #1754*/ tulva_mat.item_entrada i
           SET valor_unitario = c.custo / CASE WHEN COALESCE(i.quantidade_und, 0) = 0 THEN 1 ELSE i.quantidade_und END
          FROM c
         WHERE i.sequencial_nota_entrada = :nota AND i.codigo_material = c.codigo_material)"_s,
                  {{u"nota"_s, nota}, {u"descontos"_s, descontos}, {u"total_produtos"_s, totalProdutos}});
}

ContextoCfop TF_Nota_Entrada_Detalhe_Novo::ContextoCfopNota() const
{
    ContextoCfop c;
    c.notaFrete = Inteiro(valor("EH_FRETE")) != 0;
    if (lista_.Q_ConfigTulva().active() && !lista_.Q_ConfigTulva().isEmpty())
        c.paisEmpresa = lista_.Q_ConfigTulva().field(u"CODIGO_PAIS_EMPRESA"_s).asInteger();
    c.ufEmpresa = valor("UF_EMPRESA").toString();
    c.ufParticipante = valor("UF_CLIENTE_FORNECEDOR").toString();
    return c;
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreGradeTributacao(const QVariant& chave)
{
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->bind(u"sequencial_nota_entrada"_s, chave)
        .bind(u"frete"_s, Inteiro(valor("EH_FRETE")))
        .bind(u"codigo_pais"_s, valor("CODIGO_PAIS"))
        .open();
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        if (platform::Field* f = Q_Grid_Tributacao->findField(QString::fromLatin1(c))) f->displayFormat = u"#,###,###,##0.00"_s;
    for (const char* c : {"ALIQUOTA", "ALIQUOTA_ICMS_CORRESP"})
        if (platform::Field* f = Q_Grid_Tributacao->findField(QString::fromLatin1(c))) f->displayFormat = u"#,###,###,##0.0000"_s;
}

void TF_Nota_Entrada_Detalhe_Novo::Edit1Exit()
{
    const QString texto = Edit1->currentText().trimmed();
    b_gera_tributacao->setEnabled(ProcessarHabilitado(texto));
    if (texto.isEmpty()) return;
    std::optional<NaturezaCfop> natureza;
    // A text that is no number names no CFOP: refused like one that does not exist.
    if (const std::optional<double> codigo = CodigoCfop(texto)) {
        const platform::Result r = nota().database()->connection().exec(uR"(
            SELECT /*PRG #1754*/ tipo_natureza, nome FROM tulva_mat.natureza_operacao
             WHERE codigo_natureza_operacao = :codigo)"_s,
                                                                         {{u"codigo"_s, *codigo}});
        if (r.rowCount() > 0) natureza = NaturezaCfop{r.value(0, 0).toString(), r.value(0, 1).toString()};
    }
    const DecisaoCfop d = RegraCfop(natureza, ContextoCfopNota());
    if (d.recusa != RecusaCfop::Nenhuma) {
        platform::Messages::erro(d.mensagem);
        encontrouDivergencia = true;
        if (Edit1->isEnabled() && Edit1->isVisibleTo(this)) {
            if (d.recusa == RecusaCfop::ForaEstado) PageControl1->setCurrentWidget(TabSheetImpostos);
            Edit1->setFocus();
            platform::abortSilently();
        }
    }
    if (natureza) Label32->setText(natureza->nome);
    ReabreGradeTributacao(valor("SEQUENCIAL_NOTA_ENTRADA"));
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton1Click()
{
    if (Edit1->isEnabled() && Edit1->isVisibleTo(this)) Edit1->setFocus();
    const QString tipo = TipoNaturezaDaNota(ContextoCfopNota());
    QVariant escolhido;
    frame::F_PesquisaGlobal5->Open(uR"(
        SELECT /*PRG #1754*/ n.nome AS "Descrição", n.codigo_natureza_operacao AS "Código"
          FROM tulva_mat.natureza_operacao n
         WHERE n.operacao = 'E'
           AND (CAST(:tipo AS varchar) = '' OR n.tipo_natureza = :tipo)
         ORDER BY n.nome)"_s,
                                   {{u"tipo"_s, tipo}}, 2, escolhido, u"Descrição"_s, frame::pgWordSearch);
    if (platform::isNull(escolhido)) return;
    Edit1->setEditText(escolhido.toString());
    Edit1Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::view_TributacaoCellClick()
{
    if (!Q_Grid_Tributacao->active() || Q_Grid_Tributacao->isEmpty()) return;
    const QVariant codigo = Q_Grid_Tributacao->field(u"CODIGO_NATUREZA_OPERACAO"_s).value();
    if (platform::isNull(codigo) || codigo.toString().isEmpty()) return;
    const double caixa = CodigoCfop(Edit1->currentText()).value_or(0);
    if (caixa == codigo.toDouble()) return;
    Edit1->setEditText(Q_Grid_Tributacao->field(u"CODIGO_NATUREZA_OPERACAO"_s).asString());
    Label32->setText(nota()
                         .database()
                         ->connection()
                         .scalar(u"SELECT nome FROM tulva_mat.natureza_operacao WHERE codigo_natureza_operacao = :codigo"_s,
                                 {{u"codigo"_s, codigo}})
                         .toString());
}

void TF_Nota_Entrada_Detalhe_Novo::b_adiciona_tributacaoClick()
{
    if (!b_adiciona_tributacao->isEnabled()) return;
    if (Edit1->currentText().trimmed().isEmpty()) {
        platform::Messages::erro(kInformeNatureza);
        if (Edit1->isEnabled() && Edit1->isVisibleTo(this)) Edit1->setFocus();
        return;
    }
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Tributacao_Novo.data());
    if (!janela) return;
    GravaNotaEmEdicao();
    janela->NovoRegistro(*Q_Grid_Tributacao);
    PageControl1Change();
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoAfterInsert()
{
    platform::Query& q = *Q_Grid_Tributacao;
    q.field(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s)
        .setValue(frame::ProximoSequencial(nota().database()->connection(), u"TULVA_MAT.SQ_TRIBUTACAO_ENTRADA"_s));
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    for (const char* c : {"IMPOSTO_CREDITADO", "ALIQUOTA", "BASE_CALCULO", "REDUCAO_BASE_ICMS", "IMPOSTO_CALCULADO"})
        if (platform::Field* f = q.findField(QString::fromLatin1(c))) f->setValue(0);
    q.field(u"ORIGEM"_s).setValue(u"M"_s);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Grid_TributacaoBeforePost()
{
    platform::Query& q = *Q_Grid_Tributacao;
    const QString texto = Edit1->currentText().trimmed();
    const std::optional<double> cfop = CodigoCfop(texto);
    if (!cfop) {
        // No CFOP in the box: the line cannot say which operation it belongs to.
        if (Edit1->isEnabled() && Edit1->isVisibleTo(this)) Edit1->setFocus();
        throw platform::Error(kInformeNatureza);
    }
    q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(*cfop);
    if (platform::Field* f = q.findField(u"DESCRICAO_NATUREZA_OPERACAO"_s)) f->setValue(Label32->text());
    static const char* const rotulos[] = {"", "Tributado", "Isentas", "Outras", "Diferença"};
    const int tratamento = Inteiro(q.field(u"CODIGO_TIPO_TRIBUTACAO"_s).value());
    if (platform::Field* f = q.findField(u"TRIBUTACAO"_s); f && tratamento >= 1 && tratamento <= 4)
        f->setValue(QString::fromUtf8(rotulos[tratamento]));
    if (q.state() == platform::DatasetState::Insert && q.field(u"OBSERVACOES"_s).isNull())
        q.field(u"OBSERVACOES"_s)
            .setValue(Observacao_Imposto(*cfop, q.field(u"CODIGO_TIPO_IMPOSTO"_s).value(), tratamento, valor("CODIGO_EMPRESA")));
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_tributacaoClick()
{
    if (Q_Grid_Tributacao->isEmpty()) {
        platform::Messages::advertencia(u"Não existe Tributação gerada para ser removida!"_s);
        return;
    }
    ExcluiRegistro(*Q_Grid_Tributacao);
    Q_Grid_Tributacao->close();
    Q_Grid_Tributacao->open();
    PageControl1Change();
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick()
{
    if (!b_add_tributacao->isEnabled()) return;
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.data());
    if (!janela) return;
    GravaNotaEmEdicao();
    janela->NovoRegistro(*Q_Outra_Tributacao);
    AtualizaGradesTributacao(valor("SEQUENCIAL_NOTA_ENTRADA").toDouble());
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick()
{
    if (!b_modifica_tributacao->isEnabled() || Q_Outra_Tributacao->isEmpty()) return;
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.data());
    if (!janela) return;
    NotaGeradaPorXML = false;
    janela->AlteraRegistro(*Q_Outra_Tributacao);
    AtualizaGradesTributacao(valor("SEQUENCIAL_NOTA_ENTRADA").toDouble());
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick()
{
    if (!b_del_tributacao->isEnabled() || Q_Outra_Tributacao->isEmpty()) return;
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.data());
    if (!janela) return;
    janela->ExcluiRegistro(*Q_Outra_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterOpen()
{
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        if (platform::Field* f = Q_Outra_Tributacao->findField(QString::fromLatin1(c))) f->displayFormat = u"##,###,##0.00"_s;
    if (platform::Field* f = Q_Outra_Tributacao->findField(u"ALIQUOTA"_s)) f->displayFormat = u"##,###,##0.0000"_s;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert()
{
    platform::Query& q = *Q_Outra_Tributacao;
    q.field(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s)
        .setValue(frame::ProximoSequencial(nota().database()->connection(), u"TULVA_MAT.SQ_TRIBUTACAO_ENTRADA"_s));
    q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
    // The taxes tab's CFOP, when the box holds one.
    if (const std::optional<double> cfop = CodigoCfop(Edit1->currentText().trimmed()))
        q.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(*cfop);
    q.field(u"DESTACADO"_s).setValue(1);
    q.field(u"LIBERADO_IMPOSTO_CREDITADO"_s).setValue(0);
    q.field(u"ORIGEM"_s).setValue(u"M"_s);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost()
{
    platform::Query& q = *Q_Outra_Tributacao;
    auto* janela = qobject_cast<subforms::TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo*>(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.data());
    subforms::LinhaOutraTributacao l;
    l.codigoRetencao = q.field(u"CODIGO_RETENCAO"_s).asString();
    l.base = q.field(u"BASE_CALCULO"_s).isNull() ? 0 : q.field(u"BASE_CALCULO"_s).asFloat();
    l.destacado = q.field(u"DESTACADO"_s).isNull() ? 1 : q.field(u"DESTACADO"_s).asInteger();
    subforms::NotaOutraTributacao n;
    n.codigoPais = Inteiro(valor("CODIGO_PAIS"));
    n.frete = Inteiro(valor("EH_FRETE")) != 0;
    n.valorTotal = valor("VALOR_TOTAL").toDouble();
    subforms::TipoImpostoOutraLinha t;
    t.codigo = Inteiro(q.field(u"CODIGO_TIPO_IMPOSTO"_s).value());
    const platform::Result r = nota().database()->connection().exec(
        QString::fromUtf8(kSqlTipoOutraTributacao), {{u"codigo_pais"_s, n.codigoPais},
                                                      {u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")},
                                                      {u"codigo_retencao"_s, l.codigoRetencao.trimmed()},
                                                      {u"tipo"_s, q.field(u"CODIGO_TIPO_IMPOSTO"_s).value()}});
    if (r.rowCount() > 0) {
        t.doPais = r.value(0, 0).toBool();
        t.entrada = r.value(0, 1).toBool();
        if (!r.value(0, 2).isNull()) t.permitirTodasCategorias = r.value(0, 2).toInt();
        t.categoriaPermitida = r.value(0, 3).toBool();
        t.retencaoFonte = r.value(0, 4).toBool();
        t.baseCumulativa = r.value(0, 5).toBool();
        if (!r.value(0, 6).isNull()) l.retencao = r.value(0, 6);
    }
    const bool painel = janela && janela->PanelCodigoRetencao->isVisibleTo(janela);
    const subforms::ChecagemOutraTributacao c = subforms::ChecaOutraTributacao(l, t, n, painel);
    if (!c.recusa.isEmpty()) {
        const QString campo = c.foco == subforms::FocoOutraTributacao::TipoImposto ? u"DBEdit4"_s
                              : c.foco == subforms::FocoOutraTributacao::Base    ? u"DBEdit1"_s
                                                                                 : QString();
        frame::LevantaRecusa({c.recusa, {}, campo, c.erro ? QMessageBox::Critical : QMessageBox::Warning});
    }
    q.field(u"DESTACADO"_s).setValue(c.destacado);
    q.field(u"ID_TIPO_RETENCAO_IRRF"_s).setValue(c.idTipoRetencao);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost()
{
    // The entry date stays typed unless the system took over the note's costs after it.
    const QVariant custo = frame::LeConfig(nota().database()->connection(), u"DATA_SISTEMA_CUSTO_NE"_s);
    const QVariant entrada = valor("DATA_ENTRADA");
    const bool travada = !custo.isNull() && !entrada.isNull() && custo.toDate() > entrada.toDate();
    DBDateEdit1->setEnabled(!travada);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll()
{
    const platform::Query& q = *Q_Outra_Tributacao;
    const bool automatica = !q.isEmpty() && q.field(u"ORIGEM"_s).asString() == u"A"_s;
    const QString situacao = valor("SITUACAO").toString();
    b_modifica_tributacao->setEnabled(!automatica);
    b_del_tributacao->setEnabled(!automatica && situacao != u"C"_s && situacao != u"F"_s);
    TravaComandosSemSubJanela();
}

void TF_Nota_Entrada_Detalhe_Novo::AbrePedidosDaNota(double chave)
{
    Q_BO->close();
    Q_BO->bind(u"sequencial_nota_entrada"_s, chave).open();
    Q_OrdemAbastecimento->close();
    Q_OrdemAbastecimento->bind(u"sequencial_nota_entrada"_s, chave).open();
    if (platform::Field* f = Q_OrdemAbastecimento->findField(u"CODIGO_ORDEM_ABASTECIMENTO"_s)) f->displayFormat = u"#00000"_s;
    qryOrdCompAnimais->close();
    qryOrdCompAnimais->bind(u"sequencial_nota_entrada"_s, chave).open();
}

void TF_Nota_Entrada_Detalhe_Novo::LeFlagsCategoria()
{
    const platform::Result r = nota().database()->connection().exec(QString::fromUtf8(kSqlCategoria),
                                                                    {{u"CATEGORIA"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    obriga_ordem_compra = 1;
    contrato_despesa = solicita_boletim_ocorrencia = exige_ordem_abastecimento = 0;
    utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
    valida_comissao = valida_comissao_compra = valida_fechamento_frete_compra = false;
    // The stock flags the item window reads, as the category's exit sets them: a note opened
    // after another keeps none of the other's.
    const FlagsEstoqueCategoria estoque = EstoqueCategoria(LinhaComoMapa(r), lista_.vCalculoFaturamento);
    Estoque = estoque.Estoque;
    vInformarQtdeAuxMovEstoque = estoque.vInformarQtdeAuxMovEstoque;
    FsolicitarBoletimOcorrencia = estoque.solicitarBoletimOcorrencia;
    if (r.rowCount() == 0) return;
    const auto v = [&r](const char* c) { return r.value(0, QString::fromLatin1(c)); };
    obriga_ordem_compra = platform::isNull(v("OBRIGATORIO_ORDEM_COMPRA")) ? 1 : v("OBRIGATORIO_ORDEM_COMPRA").toInt();
    contrato_despesa = Inteiro(v("CONTRATO_DESPESA"));
    valida_comissao = Inteiro(v("VALIDA_COMISSAO")) == 1;
    valida_comissao_compra = Inteiro(v("VALIDA_COMISSAO_COMPRA")) == 1;
    valida_fechamento_frete_compra = Inteiro(v("VALIDA_FECHAMENTO_FRETE_COMPRA")) == 1;
    solicita_boletim_ocorrencia = Inteiro(v("SOLICITAR_BOLETIM_OCORRENCIA"));
    exige_ordem_abastecimento = Inteiro(v("EXIGE_ORDEM_ABASTECIMENTO"));
    utiliza_registroc100 = Inteiro(v("EFD_REGISTROC100"));
    vObrigatorioTituloPagar = Inteiro(v("OBRIGATORIO_TITULO_PAGAR"));
    vRealizaApontamentoRetornoNotaRemessa = Inteiro(v("REALIZAR_APONTAMENTO_RET_REM"));
}

void TF_Nota_Entrada_Detalhe_Novo::FormShow()
{
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    const bool inserindo = n.state() == platform::DatasetState::Insert;

    // A lock of the previous showing is lifted first: each step below decides its controls again.
    HabilitaEdicaoNota(true);
    // Step 1, then the base's show (its focus), then the note's datasets.
    V_Carrega_CPF_CNPJ = false;
    Maximiza();
    v_credito_icms_ativo_permanente = 0;
    nao_gravou_detalhe = false;
    v_larguracoluna = 193;
    utiliza_registroc100 = vObrigatorioTituloPagar = vRealizaApontamentoRetornoNotaRemessa = 0;
    FirstTabField = DBEdit1;
    vCGCFornecedorold = valor("CODIGO_FORNECEDOR").toString();
    quebraPeso = utilizaQuantidadeCaixa = vNFE_Produtor_Rural = 0;
    auxT = inserindo ? 0 : 1;
    v_codigo_cliente_old = valor("CODIGO_CLIENTE").toDouble();
    v_codigo_fornecedor_old = valor("CODIGO_FORNECEDOR").toDouble();
    GERAR_ITEM_ENTRADA = Inteiro(frame::LeConfig(banco, u"GERAR_ITEM_ENTRADA"_s));
    DBLookupComboBox2->listField = u"DESCRICAO"_s; // the freight type shows its description

    const double chave = valor("SEQUENCIAL_NOTA_ENTRADA").toDouble();
    AbreDatasets(chave);

    // Step 4: the energy tab only for the electricity and communication models.
    const QString modelo = valor("CODIGO_MODELO_DOCUMENTO").toString();
    ConfiguraAbaEnergia(modelo);

    // Steps 5 and 6: the tax lines, the other taxes by the company's country, the distribution
    // and the related documents.
    AbreTributacao(chave);

    // Step 7: the related-documents tab by the note's documents, kind, manual split and situation.
    AplicaDocumentosRelacionados();

    // Step 8: the system's own distribution rows cannot be deleted.
    b_ExcluiCusto->setEnabled(Q_DistribuicaoCusto->isEmpty()
                              || Q_DistribuicaoCusto->field(u"ORIGEM"_s).asString() != u"A");
    for (platform::Query* q : {Q_Total_Custo, Q_NotaEntradaInvoice}) {
        q->close();
        q->bind(u"sequencial_nota_entrada"_s, chave).open();
    }

    // Step 9: an edited note's CFOP is left as the user would leave it (its description); with
    // none, or a box that cannot take the focus, the description is emptied.
    if (!Edit1->currentText().isEmpty() && !inserindo && Edit1->isEnabled() && Edit1->isVisibleTo(this))
        Edit1Exit();
    else
        Label32->clear();
    PageControl1->setCurrentWidget(TabSheetItens);
    PageControlConferencia->setCurrentIndex(0);

    // Steps 11 and 12: the header's places, the accounting tab, what the note's origin allows.
    AplicaLugaresEOrigem();
    // Step 13: of the category's rules the opening takes its ICMS-asset credit, which locks the
    // instalments; the rest the opening reads itself (a note opened is not rewritten).
    LeCreditoIcmsCategoria();
    // Step 14: category and currency by the mode, and where the typing starts: a new note at its
    // category (or the first identity field that takes the focus), an edited one at its number,
    // else on the items tab.
    TravaCategoriaPeloModo();
    const auto podeFocar = [this](QWidget* w) {
        return w && w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus;
    };
    if (inserindo) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{DBEdit28, DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
            if (podeFocar(w)) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
    } else if (podeFocar(DBEdit4)) {
        DBEdit4->setFocus(Qt::OtherFocusReason);
    } else {
        PageControl1->setFocus(Qt::OtherFocusReason);
    }
    // Step 15: the close command on every note but a cancelled or denied one (the enable rule
    // sets the other divergence and protocol commands, never this one).
    b_conferir_nota->setEnabled(situacao() != u"C" && situacao() != u"R");
    // Step 16.
    if (!inserindo) numero_antigo = valor("NOTA_ENTRADA").toDouble();
    // Steps 17 and 18: the financial distribution by the cost date and the unified chart; with
    // the unified chart an edited note's commitment is a ledger account, which fixes what its
    // cost object may be.
    AplicaDistribuicaoFinanceira();
    if (!inserindo && plano_contas_unificado == 1) verifica_conta_contabil(valor("CODIGO_EMPENHO"));
    // Step 19: the category's flags; steps 20 to 23: the panels they shape.
    LeFlagsCategoria();
    AplicaPaineisCategoria();
    // Step 24: the note's bulletins, fuelling orders and cattle orders.
    AbrePedidosDaNota(chave);
    valida_ordem_compra_animais = true;

    // Step 25: the header values the item recalculation compares.
    new_despesas_acessorias = old_despesas_acessorias = valor("DESPESAS_ACESSORIAS").toDouble();
    new_total_produtos = old_total_produtos = valor("TOTAL_PRODUTOS").toDouble();
    new_descontos = old_descontos = valor("DESCONTOS").toDouble();
    configurarCampoDesconto(u"N"_s, 0, 0);
    // Steps 26 and 27: the company's country and a foreign issuer's number.
    AplicaPaisEEmissor();
    TravaComandosSemSubJanela();

    // Step 28: how the distribution picks its accounts, then the freight letter.
    Q_VerificaNotasReferenciadas->close();
    Q_VerificaNotasReferenciadas->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    Q_CartaFrete->close();
    const QVariant cartaFrete = valor("SEQUENCIAL_CARTA_FRETE");
    gbCartaFrete->setVisible(!platform::isNull(cartaFrete));
    if (!platform::isNull(cartaFrete)) {
        Q_CartaFrete->bind(u"sequencial_carta_frete"_s, cartaFrete).open();
        for (const char* c : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
            if (platform::Field* f = Q_CartaFrete->findField(QString::fromLatin1(c))) f->displayFormat = u"##,###,##0.00"_s;
    }

    // Step 29: placeholders, workflow, identity fields.
    AlternaCamposTransparentes();
    verificaWorkflow();
    habilitaDesabilitaCampos();

    // Steps 30 and 31: the enable rule (the refund rule its last step), the lower panel and the
    // model's default species and series.
    ativaDesativaTela(StatusAoAbrir(situacao()));
    exibePageControlInferior();
    Q_EspecieSerie->close();
    Q_EspecieSerie->bind(u"CODIGO"_s, modelo).open();

    // Step 32: the SEFAZ state of this showing.
    v_codigo_modelo_documento_old = modelo;
    v_sequencial_categoria_entrada_old = valor("SEQUENCIAL_CATEGORIA_ENTRADA").toDouble();
    ErroChaveAcessoSefaz = u"N"_s;
    v_ChaveAcessoNfe.clear();
    SincronizouSefaz = 0;
    for (QPushButton* b : {SBResultadoSefazOk, SBResultadoSefazErro}) b->hide();
    for (QPushButton* b : {SBSinconizaSEFAZ, SBConsultaSEFAZ}) b->setEnabled(false);
    // Step 33: the SEFAZ consultation, the order history, the supplier or customer fields.
    ConfiguraConsultaSefaz();
    ExibeHistoricoOC();
    AjustaCamposPessoa();
    AtualizaMarcadoresParticipante();
    // Step 34: a divergence found opens the conference.
    if (encontrouDivergencia) {
        PageControl1->setCurrentWidget(TabSheetConferencia);
        PageControl1Change();
    }
    V_Carrega_CPF_CNPJ = true;

    // Step 36: a note awaiting analysis opens with its editing switch off, locked, and closes
    // with "&Fechar Nota".
    const QString situacaoNota = valor("SITUACAO_NOTA").toString();
    HabilitaEdicaoNota(EdicaoNotaLigada(situacaoNota));
    if (!EdicaoNotaLigada(situacaoNota)) ativaDesativaTela(false);

    // Step 37: a note an import just wrote under an expense contract takes the import's title.
    if (NotaGeradaPorXML && contrato_despesa == 1) {
        if (!n.editing()) n.edit();
        n.field(u"NUMERO_TITULO"_s).setValue(lista_.v_numero_titulo);
        // A refusal of the instalment is told and the opening goes on.
        try {
            edtParcelaExit();
        } catch (const platform::Abort&) {
        }
    }
    MostraValorParcela();
    // A note opened (not a new one) keeps its company whatever the enable rule gave the header
    // (its entry date follows the identity rule of its items and payables).
    if (n.state() != platform::DatasetState::Insert) {
        frame::HabilitaCampo(DBEdit5, false);
        b_empresa->setEnabled(false);
    }
    TravaComandosSemSubJanela();
}

void TF_Nota_Entrada_Detalhe_Novo::Adiciona3Click() { b_add_item->click(); }
void TF_Nota_Entrada_Detalhe_Novo::Modifica3Click() { b_modifica_item->click(); }
void TF_Nota_Entrada_Detalhe_Novo::Exclui3Click() { b_exclui_item->click(); }

void TF_Nota_Entrada_Detalhe_Novo::Maximiza()
{
    setWindowState(windowState() | Qt::WindowMaximized);
}

namespace {

bool EmEdicao(const platform::Query& n);

// The category's rules row: its flags, its model with the model's default series formatted by the
// model's format when it has one. No active or permission filter: the save refuses such a note.
const char* const kSqlRegrasCategoria = R"(
    SELECT /*PRG #1754*/ c.imprime_nota_devolucao, c.nota_transferencia_icms, c.nfe_estorno, c.frete, c.credito_ciap,
           c.exige_os_mnt_aplicacao_direta, c.credito_icms_ativo_permanente, c.solicita_numero_recepcao, c.estoque,
           c.livro_fiscal, c.conta_debito, c.incluir_esc_pis_cofins, c.informar_equipamento_item, c.utiliza_invoice,
           c.solicitar_boletim_ocorrencia, c.exige_ordem_abastecimento, c.contrato_despesa, c.exige_ordem_compra_animais,
           c.registro_88_grf, c.importacao, c.portaria_cat108_2013, c.devolucao, c.nota_complemento,
           c.relacionar_documentos, c.possui_recepcao_fisica, c.possui_recepcao_material, c.valida_comissao,
           c.valida_comissao_compra, c.valida_fechamento_frete_compra, c.utiliza_quantidade_caixa, c.efd_registroc100,
           c.obrigatorio_titulo_pagar, c.realizar_apontamento_ret_rem, c.informar_qtde_aux_mov_estoque,
           c.nfe_produtor_rural, c.obrigatorio_ordem_compra, c.servicos, c.objeto_custo_item_nota_entrada,
           c.id_modelo_documento_efd, m.codigo AS codigo_modelo_documento, m.descricao AS descricao_modelo_documento,
           CASE WHEN m.formato_serie IS NOT NULL AND m.serie_padrao IS NOT NULL
                THEN ltrim(to_char(CAST(m.serie_padrao AS numeric), m.formato_serie)) ELSE m.serie_padrao END AS serie_padrao
      FROM tulva_mat.categoria_nota_entrada c
      LEFT JOIN tulva_fis.modelo_documento_efd m ON m.id_modelo_documento_efd = c.id_modelo_documento_efd
     WHERE c.numero = :categoria)";

// The category's name, only of an active category open to everybody or listing the user.
const char* const kSqlNomeCategoria = R"(
    SELECT /*PRG #1754*/ c.descricao, c.nota_complemento
      FROM tulva_mat.categoria_nota_entrada c
     WHERE c.numero = :categoria AND c.ativa = 1
       AND (coalesce(c.utiliza_permissao_usuario, 0) = 0
            OR EXISTS (SELECT 1 FROM tulva_mat.categoria_entrada_usuario u
                        WHERE u.sequencial_categoria_entrada = c.numero AND u.username = tulva.usuario_banco())))";

// One past the highest number among the company's outgoing notes and its own return notes of a
// species and series.
const char* const kSqlMaiorNumeroPropria = R"(
    SELECT /*PRG #1754*/ 1 + coalesce(max(x.numero), 0) FROM (
        SELECT s.nota_saida AS numero FROM tulva_mat.nota_saida s
         WHERE s.codigo_empresa = :empresa AND s.especie = :especie AND s.serie = :serie
        UNION ALL
        SELECT e.nota_entrada FROM tulva_mat.nota_entrada e
         WHERE e.codigo_empresa = :empresa AND e.origem = 'D' AND e.especie = :especie AND e.serie = :serie) x)";

QVariantMap LinhaComoMapa(const platform::Result& r)
{
    QVariantMap m;
    if (r.rowCount() == 0) return m;
    for (int c = 0; c < r.columnCount(); ++c) m.insert(r.columnName(c).toUpper(), r.value(0, c));
    return m;
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit()
{
    DBEdit28Exit(nullptr);
}

void TF_Nota_Entrada_Detalhe_Novo::LeCreditoIcmsCategoria()
{
    if (!EmEdicao(nota())) return;
    const platform::Result r = nota().database()->connection().exec(
        u"SELECT COALESCE(c.credito_icms_ativo_permanente, 0) FROM tulva_mat.categoria_nota_entrada c WHERE c.numero = :c"_s,
        {{u"c"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (r.rowCount() > 0) v_credito_icms_ativo_permanente = r.value(0, 0).toInt();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit28Exit(QWidget* sender)
{
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    const QVariant categoria = valor("SEQUENCIAL_CATEGORIA_ENTRADA");
    EntradaCategoria e;
    e.editando = EmEdicao(n);
    e.inserindo = n.state() == platform::DatasetState::Insert;
    Q_Parametros->close();
    Q_Parametros->bind(u"codigo_empresa"_s, valor("CODIGO_EMPRESA")).open();
    e.parametros = LinhaComoMapa(banco.exec(QString::fromUtf8(kSqlParametros), {{u"codigo_empresa"_s, valor("CODIGO_EMPRESA")}}));
    const QVariantMap regras = platform::isNull(categoria)
                                   ? QVariantMap()
                                   : LinhaComoMapa(banco.exec(QString::fromUtf8(kSqlRegrasCategoria), {{u"categoria"_s, categoria}}));
    if (!regras.isEmpty()) e.regras = regras;
    if (e.editando) {
        const platform::Field& f = n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s);
        e.pedeNome = e.inserindo || f.oldValue() != f.value();
        if (e.pedeNome && !platform::isNull(categoria)) {
            const QVariantMap nome = LinhaComoMapa(banco.exec(QString::fromUtf8(kSqlNomeCategoria), {{u"categoria"_s, categoria}}));
            if (!nome.isEmpty()) e.nome = nome;
        }
    }
    for (const char* c : {"CODIGO_MODELO_DOCUMENTO", "SITUACAO", "NOTA_ENTRADA"}) e.nota.insert(QString::fromLatin1(c), valor(c));
    // The model the note ends with: a new note takes its category's.
    const QVariant modelo = e.inserindo && e.regras ? regras.value(u"CODIGO_MODELO_DOCUMENTO"_s) : valor("CODIGO_MODELO_DOCUMENTO");
    Q_EspecieSerie->close();
    Q_EspecieSerie->bind(u"CODIGO"_s, modelo).open();
    e.especieSerie = LinhaComoMapa(banco.exec(QString::fromUtf8(kSqlEspecieSerie), {{u"CODIGO"_s, modelo}}));
    e.utilizaNfe = lista_.utiliza_nfe;
    e.calculoFaturamento = lista_.vCalculoFaturamento;
    e.utilizaObjetoCustoEntrada = Inteiro(frame::LeConfig(banco, u"UTILIZA_OBJETO_CUSTO_ENTRADA"_s));
    e.utilizaWorkflow = Inteiro(banco.scalar(
        u"SELECT COALESCE(max(g.ativo), 0) FROM tulva_ger.grupo_workflow g WHERE g.id_tabela_base = 1"_s));
    e.obrigaOrdemCompra = obriga_ordem_compra;
    e.contratoDespesa = contrato_despesa;
    e.solicitaBoletim = solicita_boletim_ocorrencia;
    e.grupoContratoVisivel = grbContratoDespesas->isVisibleTo(this);
    e.novaDevolucaoFinanceiraAtiva = NovaDevolucaoFinanceiraAtiva();
    const SaidaCategoria s = RegraCategoria(e);
    AplicaRegraCategoria(s);
    if (!s.chamaFinais) return;

    // Step 19: the category's own exit goes on to the first identity field that takes the focus.
    if (sender == DBEdit28)
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdtCNPJPessoa, DBEdit4, DBEdit25, DBEdit30, dbNFOrigem, dbSerieOrigem})
            if (w && w->isEnabled() && w->isVisibleTo(this) && w->focusPolicy() != Qt::NoFocus) {
                w->setFocus(Qt::OtherFocusReason);
                break;
            }
    // Step 20.
    ConfiguraAbaEnergia(valor("CODIGO_MODELO_DOCUMENTO").toString().trimmed());
    exibePageControlInferior();
    AplicaTransporteCategoria();
    v_sequencial_categoria_entrada_old = valor("SEQUENCIAL_CATEGORIA_ENTRADA").toDouble();
    ConfiguraConsultaSefaz();
}

QVariant TF_Nota_Entrada_Detalhe_Novo::NumeroPropostoCategoria(const NumeroCategoria& pedido)
{
    platform::Connection& banco = nota().database()->connection();
    if (pedido.fonte == NumeroCategoria::Fonte::MaiorNumero)
        return banco.scalar(QString::fromUtf8(kSqlMaiorNumeroPropria),
                            {{u"empresa"_s, valor("CODIGO_EMPRESA")}, {u"especie"_s, pedido.especie}, {u"serie"_s, pedido.serie}});
    // The number shown is read in a unit rolled back at once: showing it spends no number, the
    // save draws the note's own.
    platform::Transaction unidade(banco);
    Q_NumeroNFe->close();
    Q_NumeroNFe->bind(u"CODIGO_EMPRESA"_s, valor("CODIGO_EMPRESA")).bind(u"TIPO_NOTA"_s, pedido.tipoNota).open();
    const QVariant numero = Q_NumeroNFe->isEmpty() ? QVariant() : Q_NumeroNFe->field(u"NUMERO_NOTA"_s).value();
    Q_NumeroNFe->close();
    unidade.rollback();
    return numero;
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaRegraCategoria(const SaidaCategoria& s)
{
    const CamposCategoria& f = s.campos;
    if (f.v_atualiza_boletim) v_atualiza_boletim = *f.v_atualiza_boletim;
    if (f.NFE_transferenciaICMS) NFE_transferenciaICMS = *f.NFE_transferenciaICMS;
    if (f.NFeEstorno) NFeEstorno = *f.NFeEstorno;
    if (!s.aplicou) return;
    platform::Query& n = nota();
    vInformarQtdeAuxMovEstoque = f.vInformarQtdeAuxMovEstoque;
    if (s.possuiRegras) {
        FsolicitarBoletimOcorrencia = f.solicitarBoletimOcorrencia;
        vNFE_Produtor_Rural = f.vNFE_Produtor_Rural;
        utiliza_registroc100 = f.utiliza_registroc100;
        vObrigatorioTituloPagar = f.vObrigatorioTituloPagar;
        vRealizaApontamentoRetornoNotaRemessa = f.vRealizaApontamentoRetornoNotaRemessa;
        utilizaQuantidadeCaixa = f.utilizaQuantidadeCaixa;
        valida_comissao = f.valida_comissao;
        valida_comissao_compra = f.valida_comissao_compra;
        valida_fechamento_frete_compra = f.valida_fechamento_frete_compra;
        v_credito_icms_ativo_permanente = f.v_credito_icms_ativo_permanente;
        Estoque = f.Estoque;
        solicita_boletim_ocorrencia = f.solicita_boletim_ocorrencia;
        exige_ordem_abastecimento = f.exige_ordem_abastecimento;
        contrato_despesa = f.contrato_despesa;
        v_nf_importacao_cat108 = f.v_nf_importacao_cat108;
    }
    obriga_ordem_compra = f.obriga_ordem_compra;
    utiliza_workflow = f.utiliza_workflow;
    if (f.v_codigo_modelo_documento_old) v_codigo_modelo_documento_old = *f.v_codigo_modelo_documento_old;

    // The values into the note, only those that change.
    for (auto it = s.escritas.cbegin(); it != s.escritas.cend(); ++it) {
        platform::Field* campo = n.findField(it.key());
        if (campo && campo->value() != it.value()) campo->setValue(it.value());
    }
    if (s.numero) n.field(u"NOTA_ENTRADA"_s).setValue(NumeroPropostoCategoria(*s.numero));
    if (s.exibeChaveAcesso) ExibeChaveAcesso();

    // The pair bound to the customer or the supplier.
    if (s.participanteCliente) {
        const bool cliente = *s.participanteCliente;
        DBEdit1->setDataField(cliente ? u"CODIGO_CLIENTE"_s : u"CODIGO_FORNECEDOR"_s);
        DBEdtCNPJPessoa->setDataField(cliente ? u"CGC_CLIENTE"_s : u"CGC_FORNECEDOR"_s);
    }
    // Controls and tabs: a tab's page shows through its page control.
    const auto controle = [this](const QString& nome) -> QWidget* {
        if (nome == u"Panel1") return Panel1;
        return findChild<QWidget*>(nome);
    };
    for (auto it = s.visiveis.cbegin(); it != s.visiveis.cend(); ++it) {
        QWidget* w = controle(it.key());
        if (!w) continue;
        bool aba = false;
        for (QTabWidget* t : {PageControl1, PageControl2, PageControlConferencia})
            if (t && t->indexOf(w) >= 0) {
                t->setTabVisible(t->indexOf(w), it.value());
                aba = true;
            }
        if (!aba) w->setVisible(it.value());
    }
    for (auto it = s.habilitados.cbegin(); it != s.habilitados.cend(); ++it) {
        QWidget* w = controle(it.key());
        if (!w) continue;
        if (qobject_cast<platform::DBEdit*>(w))
            frame::HabilitaCampo(w, it.value());
        else
            w->setEnabled(it.value());
    }
    for (QAction* a : {Adiciona2, Modifica2, Exclui2})
        if (a && s.habilitados.contains(a->objectName())) a->setEnabled(s.habilitados.value(a->objectName()));
    for (auto it = s.legendas.cbegin(); it != s.legendas.cend(); ++it) {
        QWidget* w = controle(it.key());
        if (auto* l = qobject_cast<QLabel*>(w)) l->setText(it.value());
        else if (auto* g = qobject_cast<QGroupBox*>(w)) g->setTitle(it.value());
    }
    if (s.legendas.contains(u"Lb_ComissaoEntidade"_s))
        Pnl_FechamentoComissaEntidade->setTitle(s.legendas.value(u"Lb_ComissaoEntidade"_s));
    if (s.mascaraPlaca)
        if (platform::Field* placa = n.findField(u"PLACA_VEICULO"_s)) placa->editMask = *s.mascaraPlaca;
    if (s.abreUF) {
        Q_UF->close();
        if (*s.abreUF) Q_UF->open();
    }
    if (s.abreModalidadeFrete) {
        const QString versao = Q_Parametros->isEmpty() ? u"3.10"_s : Q_Parametros->field(u"VERSAO_XML"_s).asString();
        Q_ModalidadeFrete->close();
        Q_ModalidadeFrete->bind(u"VERSAO_XML_NFE"_s, versao).open();
    }
    Panel1->setFixedHeight(s.alturaCabecalho);
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeChaveAcesso()
{
    // The key is typed only for an electronic document the company does not issue itself.
    const QVariant eletronico = nota().database()->connection().scalar(
        u"SELECT m.eletronico FROM tulva_fis.modelo_documento_efd m WHERE m.id_modelo_documento_efd = :id"_s,
        {{u"id"_s, valor("ID_MODELO_DOCUMENTO_EFD")}});
    frame::HabilitaCampo(DBEdit_ChaveAcessoNFe, ChaveAcessoHabilitada(valor("IMPRIME_NOTA"), eletronico));
}

void TF_Nota_Entrada_Detalhe_Novo::verifica_conta_contabil(const QVariant& codigoEmpenho)
{
    platform::Query& n = nota();
    contaContabil_ = frame::VerificaContaContabil(n.database()->connection(), codigoEmpenho, valor("CODIGO_EMPRESA"));
    if (!n.editing()) n.edit();
    // Only a value that changes is written: checking the account of an opened note leaves a note
    // whose cost object already agrees unchanged.
    const auto define = [&n](const char* campo, const QVariant& v) {
        platform::Field& f = n.field(QString::fromLatin1(campo));
        if (f.value() != v) f.setValue(v);
    };
    const auto objetoEditavel = [this](bool sim) {
        b_objeto_custo->setEnabled(sim);
        frame::HabilitaCampo(DBEdit24, sim);
    };
    const ObjetoCustoDecidido r = DecideObjetoCusto(contaContabil_, situacao() != u"F");
    if (r.escreve) {
        define("CODIGO_OBJETO_CUSTO", r.objeto);
        define("DESCRICAO_OBJETO_CUSTO", r.descricao);
    }
    if (r.editavel) objetoEditavel(*r.editavel);
}

QString TF_Nota_Entrada_Detalhe_Novo::Observacao_Imposto(const QVariant& cfop, const QVariant& tipoImposto,
                                                        const QVariant& tipoTributacao, const QVariant& codigoEmpresa)
{
    const platform::Result r = nota().database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ o.observacao FROM tulva_mat.observacao_imposto o
         WHERE o.sequencial_natureza_operacao = :cfop AND o.codigo_tipo_imposto = :tipo_imposto
           AND o.codigo_tipo_tributacao = :tipo_tributacao
           AND COALESCE(o.codigo_empresa, CAST(:empresa AS numeric)) = CAST(:empresa AS numeric)
         ORDER BY o.sequencial_observacao_imposto LIMIT 1)"_s,
        {{u"cfop"_s, cfop}, {u"tipo_imposto"_s, tipoImposto}, {u"tipo_tributacao"_s, tipoTributacao},
         {u"empresa"_s, codigoEmpresa}});
    return r.rowCount() > 0 ? r.value(0, 0).toString() : QString();
}

bool TF_Nota_Entrada_Detalhe_Novo::validar_emissao_compra()
{
    const QVariant v = nota().database()->connection().scalar(
        u"SELECT /*PRG #1754*/ c.validar_emissao_ordem_compra FROM tulva_mat.categoria_nota_entrada c "
          u"WHERE c.numero = :sequencial_categoria"_s,
        {{u"sequencial_categoria"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    return !v.isNull() && v.toInt() == 1;
}

// The companies the user may work for, by code and name.
void TF_Nota_Entrada_Detalhe_Novo::b_empresaClick()
{
    DBEdit5->setFocus();
    frame::TF_PesquisaGlobal& pesquisa = *frame::F_PesquisaGlobal;
    pesquisa.Query->close();
    pesquisa.Query->setSql(uR"(
        SELECT /*PRG #1754*/ e.codigo_empresa AS "Código Empresa", e.razao_social AS "Razão Social"
          FROM tulva_fis.empresa e
         WHERE tulva.permissao_empresa(e.codigo_empresa) = 1
         ORDER BY e.codigo_empresa)"_s);
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = false;
    QVariant escolhida;
    pesquisa.Open(escolhida);
    if (escolhida.isNull() || !escolhida.isValid()) return;
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    n.field(u"CODIGO_EMPRESA"_s).setValue(escolhida);
    DBEdit5Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_moedaClick()
{
    if (DBEdit31->isEnabled() && DBEdit31->isVisibleTo(this)) DBEdit31->setFocus();
    frame::TF_PesquisaGlobal& pesquisa = *frame::F_PesquisaGlobal;
    pesquisa.Query->close();
    pesquisa.Query->setSql(uR"(
        SELECT /*PRG #1754*/ i.descricao AS "Descrição", i.codigo_indice AS "Código"
          FROM tulva_fin.indice i)"_s);
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = false;
    QVariant escolhido;
    pesquisa.Open(escolhido);
    if (platform::isNull(escolhido)) return;
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    n.field(u"CODIGO_INDICE"_s).setValue(escolhido);
    DBEdit31Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit31Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    n.field(u"DESCRICAO_INDICE"_s)
        .setValue(frame::BuscaValor(n.database()->connection(), u"tulva_fin.indice"_s, u"descricao"_s, u"codigo_indice"_s,
                                    valor("CODIGO_INDICE")));
}

// The typed company, while the note is edited: only one the user may work for; its name, state
// and country into the note, then the key consulted again for it.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit5Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    {
        const platform::Result e = n.database()->connection().exec(uR"(
            SELECT /*PRG #1754*/ e.razao_social, e.uf, p.codigo_pais
              FROM tulva_fis.empresa e
              JOIN tulva_fis.pais p ON p.id_pais = e.id_pais
             WHERE e.codigo_empresa = :codigo_empresa
               AND tulva.permissao_empresa(e.codigo_empresa) = 1)"_s,
                                                                   {{u"codigo_empresa"_s, valor("CODIGO_EMPRESA")}});
        if (e.rowCount() == 0) {
            platform::Messages::padrao(u"Empresa não permitida ou não cadastrada!"_s, QMessageBox::Critical);
            n.field(u"CODIGO_EMPRESA"_s).setValue(QVariant());
            DBEdit5->setFocus();
            platform::abortSilently();
        }
        n.field(u"RAZAO_SOCIAL_EMPRESA"_s).setValue(e.value(0, 0));
        n.field(u"UF_EMPRESA"_s).setValue(e.value(0, 1));
        n.field(u"CODIGO_PAIS"_s).setValue(e.value(0, 2));
    }
    ConfiguraConsultaSefaz();
    ErroChaveAcessoSefaz = u"N"_s;
    if (!valor("CHAVE_ACESSO_NFE").toString().trimmed().isEmpty()) {
        v_ChaveAcessoNfe.clear();
        DBEdit_ChaveAcessoNFeExit();
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit_ChaveAcessoNFeExit()
{
    const QString chave = valor("CHAVE_ACESSO_NFE").toString().trimmed();
    // An imported note's key came with its document: there is nothing to consult.
    if (chave.isEmpty() || Inteiro(valor("IMPORTADA")) != 0) {
        ErroChaveAcessoSefaz = u"N"_s;
        return;
    }
    SBSinconizaSEFAZ->setEnabled(true);
    SBConsultaSEFAZ->setEnabled(true);
    ConfiguraConsultaSefaz();
    // A key typed again unchanged is not consulted twice.
    if (PnConsultaChaveAcesso->isVisibleTo(this) && chave != v_ChaveAcessoNfe) {
        SincronizouSefaz = 0;
        VerificaSituacaoSefaz();
    }
    v_ChaveAcessoNfe = chave;
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdtModeloDocumentoExit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    EntradaModelo e;
    e.codigo = valor("CODIGO_MODELO_DOCUMENTO").toString().trimmed();
    if (!e.codigo.isEmpty()) {
        const platform::Result m = n.database()->connection().exec(
            u"SELECT m.descricao, m.id_modelo_documento_efd FROM tulva_fis.modelo_documento_efd m WHERE m.codigo = :codigo "
            u"ORDER BY m.id_modelo_documento_efd LIMIT 1"_s,
            {{u"codigo"_s, e.codigo}});
        if (m.rowCount() > 0) e.modelo = LinhaComoMapa(m);
    }
    e.modeloAnterior = v_codigo_modelo_documento_old;
    e.nfeEstorno = NFeEstorno;
    e.abaTransporteVisivel = PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte));
    const SaidaModelo s = RegraModelo(e);
    for (auto it = s.escritas.cbegin(); it != s.escritas.cend(); ++it) {
        platform::Field& f = n.field(it.key());
        if (f.value() != it.value()) f.setValue(it.value());
    }
    if (s.recusa) {
        platform::Messages::padrao(u"Modelo do Documento inválido ou não cadastrado!"_s, QMessageBox::Warning);
        DBEdtModeloDocumento->setFocus();
        platform::abortSilently();
    }
    if (s.exibeDadosEnergia) ExibeDadosEnergia();
    if (s.abaTransporte) PageControl2->setTabVisible(PageControl2->indexOf(tbsTransporte), *s.abaTransporte);
    if (s.aplicaTransporteCategoria) AplicaTransporteCategoria();
    if (s.exibePageControlInferior) exibePageControlInferior();
    if (s.atualizaTransportadora) AtualizaTransportadoraParticipante();
    if (s.modeloAnterior) v_codigo_modelo_documento_old = *s.modeloAnterior;
    if (!s.verificaChave) return;
    ExibeChaveAcesso();
    ConfiguraConsultaSefaz();
    // The key is checked again for the new model.
    if (PnConsultaChaveAcesso->isVisibleTo(this)) {
        v_ChaveAcessoNfe.clear();
        ErroChaveAcessoSefaz = u"N"_s;
        DBEdit_ChaveAcessoNFeExit();
    }
    if (s.zeraErroSefaz) ErroChaveAcessoSefaz = u"N"_s;
}

// The series typed under a model with a series format, formatted by it; a series that is not a
// number is refused before the statement, with the save's own text.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit3Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    const QVariant formato = Q_EspecieSerie->active() && !Q_EspecieSerie->isEmpty()
                                 ? Q_EspecieSerie->field(u"FORMATO_SERIE"_s).value() : QVariant();
    const QString serie = valor("SERIE").toString();
    const SaidaSerie s = RegraSerie(serie, formato);
    if (s.recusa) {
        platform::Messages::padrao(*s.recusa, QMessageBox::Warning);
        DBEdit3->setFocus();
        platform::abortSilently();
    }
    if (!s.formata) return;
    const QVariant formatada = n.database()->connection().scalar(
        u"SELECT ltrim(to_char(CAST(:serie AS numeric), m.formato_serie)) FROM tulva_fis.modelo_documento_efd m "
        u"WHERE m.codigo = :codigo ORDER BY m.id_modelo_documento_efd LIMIT 1"_s,
        {{u"serie"_s, serie.trimmed()}, {u"codigo"_s, valor("CODIGO_MODELO_DOCUMENTO").toString().trimmed()}});
    if (platform::isNull(formatada)) return;
    if (n.field(u"SERIE"_s).value().toString() != formatada.toString()) n.field(u"SERIE"_s).setValue(formatada);
    DBEdit3->reload();
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeDadosEnergia()
{
    ConfiguraAbaEnergia(valor("CODIGO_MODELO_DOCUMENTO").toString().trimmed());
}

// The products total, the accessory expenses and the discount as left, Null as 0, for the item
// recalculation to compare with what they held on entering.
void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Exit()
{
    if (!EmEdicao(nota())) return;
    if (valor("TOTAL_PRODUTOS").toDouble() > 0) Valor_Total();
    new_total_produtos = valor("TOTAL_PRODUTOS").toDouble();
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Exit()
{
    if (!EmEdicao(nota())) return;
    new_despesas_acessorias = valor("DESPESAS_ACESSORIAS").toDouble();
    if (valor("TOTAL_PRODUTOS").toDouble() > 0) Valor_Total();
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit8Exit()
{
    if (!EmEdicao(nota())) return;
    new_descontos = valor("DESCONTOS").toDouble();
    // A discount of the note's own excludes the items' discounts: the item window reads this
    // when it shows its discount fields.
    descontoItemHabilitado = new_descontos <= 0;
    if (F_Nota_Entrada_Detalhe_Item_Novo)
        for (QWidget* w : F_Nota_Entrada_Detalhe_Item_Novo->findChildren<QWidget*>())
            if (auto* d = dynamic_cast<platform::DataAware*>(w)) {
                const QString campo = d->dataField().toUpper();
                if (campo == u"PERCENTUAL_DESCONTO_ITEM" || campo == u"VALOR_DESCONTO_ITEM") w->setEnabled(descontoItemHabilitado);
            }
    if (valor("TOTAL_PRODUTOS").toDouble() > 0) Valor_Total();
    RecalculaImpostoItens();
}

void TF_Nota_Entrada_Detalhe_Novo::Valor_Total()
{
    if (v_nf_importacao_cat108) return;
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    try {
        const double total = ValorTotalNota({valor("TOTAL_PRODUTOS"), valor("DESCONTOS"), valor("FRETE"), valor("DESPESAS_ACESSORIAS"),
                                             valor("VALOR_IPI"), valor("SUBSTITUICAO_ICMS"), valor("VALOR_SERVICO")});
        n.field(u"VALOR_TOTAL"_s).setValue(total);
    } catch (const platform::Error& e) {
        // A total that cannot be made is told, and the one the note holds stays: a silent 0 would
        // be saved as the note's value.
        platform::Messages::erro(e.message());
    }
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit9Enter() { old_despesas_acessorias = valor("DESPESAS_ACESSORIAS").toDouble(); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdit7Enter()
{
    old_total_produtos = valor("TOTAL_PRODUTOS").toDouble();
    // A category that asks for the return bulletin takes the products' value from its bulletins:
    // with one linked the value is not typed; without, it starts from zero.
    if (FsolicitarBoletimOcorrencia != 1) return;
    if (Q_BO->active() && !Q_BO->isEmpty()) {
        platform::Messages::advertencia(
            u"Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada "_s);
        platform::abortSilently();
    }
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    n.field(u"TOTAL_PRODUTOS"_s).setValue(0);
}

bool TF_Nota_Entrada_Detalhe_Novo::ConsultaChaveAcessoAtiva()
{
    if (valor("CODIGO_MODELO_DOCUMENTO").toString() != u"55") return false;
    return Inteiro(nota().database()->connection().scalar(
               u"SELECT COALESCE(max(p.consulta_chave_acesso_sefaz), 0) FROM tulva_mat.nota_entrada_parametros p "
               u"WHERE p.codigo_empresa = :empresa"_s,
               {{u"empresa"_s, valor("CODIGO_EMPRESA")}}))
           > 0;
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraConsultaSefaz()
{
    LblResultadoSefaz->clear();
    LblResultadoSefaz->hide();
    TimerSefaz->stop();
    const bool chave = DBEdit_ChaveAcessoNFe->isEnabled() && !DBEdit_ChaveAcessoNFe->isReadOnly();
    const bool exibe = ExibeConsultaChaveAcesso(ConsultaChaveAcessoAtiva(), chave, auxT == 0, Inteiro(valor("IMPORTADA")) == 1);
    PnConsultaChaveAcesso->setVisible(exibe);
    if (exibe) TimerSefaz->start();
}

void TF_Nota_Entrada_Detalhe_Novo::ExibeHistoricoOC()
{
    bool exibe = false;
    if (Q_Ordem_Compra_Entregue->active() && !Q_Ordem_Compra_Entregue->isEmpty() && Q_Item_Entrada->active()
        && !Q_Item_Entrada->isEmpty()) {
        const QString material = Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).asString();
        const QVariant achado = nota().database()->connection().scalar(uR"(
            SELECT /*PRG #1754*/ i.codigo_material FROM tulva_mat.item_compra i
              JOIN tulva_mat.ordem_compra_entregue e
                ON e.ano_ordem_compra = i.ano_ordem_compra AND e.numero_ordem_compra = i.numero_ordem_compra
             WHERE e.sequencial_nota_entrada = :nota AND i.codigo_material = :material
             LIMIT 1)"_s,
                                                                       {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")},
                                                                        {u"material"_s, Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).value()}});
        exibe = !material.isEmpty() && achado.isValid() && !achado.isNull() && achado.toString() == material;
    }
    b_Historico_OC->setVisible(exibe);
    b_Historico_OC->setEnabled(exibe);
}

bool TF_Nota_Entrada_Detalhe_Novo::DevolucaoPagaComCartao()
{
    return nota().database()->connection().scalar(uR"(
        SELECT EXISTS (SELECT 1 FROM tulva_ven.boletim_ocorrencia_dev b
                         JOIN tulva_ven.pedido p ON p.sequencial_pedido = b.sequencial_pedido
                         JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = p.id_especie_cobranca
                        WHERE b.sequencial_nota_entrada = :nota AND e.tipo = 'CT'))"_s,
                                                   {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}})
        .toBool();
}

// While the refund rule shows, it may be chosen on a note open for editing unless a bulletin of
// the note returns an order paid by card: the card's own refund settles it. A locked note keeps
// its rule as it was closed with.
void TF_Nota_Entrada_Detalhe_Novo::AplicaRegraFinanceira(bool status)
{
    if (GRB_RegraFinanceira->isHidden()) return;
    cxDB_RegraFinanceira->setEnabled(status && !DevolucaoPagaComCartao());
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaDocumentosRelacionados()
{
    const DocumentosRelacionados r = RegraDocumentosRelacionados(
        !q_DocumentosRelacionados->isEmpty(), dbcomboTipo->keyValue().toString(), Inteiro(valor("RATEIO_MANUAL")), situacao());
    documentosRelacionados_ = r;
    checkRateioManual->setVisible(r.rateioVisivel);
    AplicaColunasDocumentos();
    frame::HabilitaControles(tsDocumentosRelacionados, r.aba);
    TravaTipoDocumentos();
}

// The kind and the manual split stay locked over whatever opens the tab's controls: a note that
// already holds related documents keeps the kind they were typed under.
void TF_Nota_Entrada_Detalhe_Novo::TravaTipoDocumentos()
{
    if (!documentosRelacionados_.tipoHabilitado) dbcomboTipo->setEnabled(false);
    if (!documentosRelacionados_.rateioHabilitado) checkRateioManual->setEnabled(false);
}

void TF_Nota_Entrada_Detalhe_Novo::ConfiguraAbaEnergia(const QString& modelo)
{
    platform::Query& n = nota();
    std::optional<std::pair<QVariant, QVariant>> padrao;
    if (EmEdicao(n) && QStringList{u"06"_s, u"28"_s, u"29"_s, u"66"_s}.contains(modelo)) {
        const platform::Result r = n.database()->connection().exec(
            u"SELECT p.codigo_tipo_ligacao, p.codigo_grupo_tensao FROM tulva_mat.parametro_materiais p WHERE p.codigo_empresa = :empresa"_s,
            {{u"empresa"_s, valor("CODIGO_EMPRESA")}});
        if (r.rowCount() > 0) padrao = std::make_pair(r.value(0, 0), r.value(0, 1));
    }
    const SaidaEnergia s = RegraEnergia(modelo, valor("CODIGO_TIPO_LIGACAO"), valor("CODIGO_GRUPO_TENSAO"), padrao);
    PageControl2->setTabVisible(PageControl2->indexOf(tbsEnergia), s.aba);
    if (!EmEdicao(n)) return;
    // A note holding none (Null) already holds what 0 says: opening it changes nothing.
    for (auto it = s.escritas.cbegin(); it != s.escritas.cend(); ++it) {
        const QVariant atual = n.field(it.key()).value();
        const bool vazio = platform::isNull(atual) || atual.toString().trimmed().isEmpty() || atual.toString().trimmed() == u"0";
        if (it.value().toString() == u"0" ? !vazio : atual != it.value()) n.field(it.key()).setValue(it.value());
    }
}

void TF_Nota_Entrada_Detalhe_Novo::TravaCategoriaPeloModo()
{
    // A new note takes its category and currency; an edited one keeps them.
    const bool inserindo = nota().state() == platform::DatasetState::Insert;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit28, DBEdit31}) frame::HabilitaCampo(w, inserindo);
    b_categoria->setEnabled(inserindo);
    b_moeda->setEnabled(inserindo);
}

EntradaLayout TF_Nota_Entrada_Detalhe_Novo::EntradaDoLayout()
{
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    EntradaLayout e;
    e.visualizaNumeroComplemento = Inteiro(frame::LeConfig(banco, u"VISUALIZA_NUMERO_COMPLEMENTO"_s));
    e.documentoNotaEntrada = Inteiro(frame::LeConfig(banco, u"DOCUMENTO_NOTA_ENTRADA"_s));
    e.utilizaObjetoCustoEntrada = Inteiro(frame::LeConfig(banco, u"UTILIZA_OBJETO_CUSTO_ENTRADA"_s));
    const QVariant dataCusto = frame::LeConfig(banco, u"DATA_SISTEMA_CUSTO_NE"_s);
    if (!platform::isNull(dataCusto)) e.dataSistemaCustoNE = dataCusto.toDate();
    e.planoContasUnificado = Inteiro(frame::LeConfig(banco, u"PLANO_CONTAS_UNIFICADO"_s));
    platform::Query& config = lista_.Q_ConfigTulva();
    e.codigoPaisEmpresa = config.active() && !config.isEmpty() ? config.field(u"CODIGO_PAIS_EMPRESA"_s).asInteger() : 0;
    e.inserindo = n.state() == platform::DatasetState::Insert;
    if (!platform::isNull(valor("DATA_ENTRADA"))) e.dataEntrada = valor("DATA_ENTRADA").toDate();
    e.origem = valor("ORIGEM").toString();
    e.creditoIcmsAtivoPermanente = v_credito_icms_ativo_permanente;
    e.abaItensVisivel = PageControl1->isTabVisible(PageControl1->indexOf(TabSheetItens));
    e.abaTransporteVisivel = PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte));
    e.utilizaPlaca = Inteiro(valor("UTILIZA_PLACA"));
    e.tipoEntidade = valor("TIPO_ENTIDADE").toString();
    e.obrigaOrdemCompra = obriga_ordem_compra;
    e.contratoDespesa = contrato_despesa;
    e.solicitaBoletimOcorrencia = solicita_boletim_ocorrencia;
    e.validaComissao = valida_comissao;
    e.validaComissaoCompra = valida_comissao_compra;
    e.validaFechamentoFreteCompra = valida_fechamento_frete_compra;
    e.utilizaWorkflow = utiliza_workflow;
    return e;
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaLugaresEOrigem()
{
    const LayoutDetalhe l = LayoutAoAbrir(EntradaDoLayout());
    DBEdit30->setVisible(l.complemento.visivel);
    DBEdit25->setVisible(l.documento.visivel);
    if (lblDocumento) lblDocumento->setVisible(l.documento.visivel);
    Label29->setVisible(l.rotuloComplemento);
    ColocaDocumentoComplemento(l);
    PageControl2->setTabVisible(PageControl2->indexOf(tbsContabil), l.abaContabil);

    // A reception's note takes its instalments, purchase orders and items from the reception.
    for (QPushButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->setEnabled(l.parcelas);
    parcelasLayout_ = l.parcelas;
    incluirExcluirItemLayout_ = l.incluirExcluirItem;
    view_Titulos->setEnabled(l.gradeTitulos);
    GroupBox1->setEnabled(l.grupoOrdemCompra);
    b_add_item->setEnabled(l.incluirExcluirItem);
    b_exclui_item->setEnabled(l.incluirExcluirItem);
    TravaComandosSemSubJanela();
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaDistribuicaoFinanceira()
{
    const EntradaLayout e = EntradaDoLayout();
    const LayoutDetalhe l = LayoutAoAbrir(e);
    GrCusto->setVisible(l.grupoCusto);
    // A new note under the financial distribution takes its titles from it, never from instalments.
    if (e.inserindo && l.grupoCusto) {
        for (QPushButton* b : {b_add_vencimento, b_modifica_vencimento, b_exclui_vencimento}) b->setEnabled(false);
        parcelasLayout_ = false;
        view_Titulos->setEnabled(true);
    }
    plano_contas_unificado = e.planoContasUnificado;
    pnDistribuicaoFinanceiraTopo->setVisible(l.painelDistribuicaoTopo);
    lblEmpenho->setText(l.rotuloEmpenho);
    // The unified chart names the commitment column after the ledger account and hides the two
    // account columns; otherwise the commitment and both columns show.
    QList<platform::GridColumn> colunas = view_DistribuicaoCusto->columns();
    for (platform::GridColumn& c : colunas) {
        if (c.fieldName == u"DESCRICAO_EMPENHO") c.title = l.rotuloEmpenho;
        if (c.fieldName == u"CONTA" || c.fieldName == u"DESCRICAO_CONTA_CONTABIL") c.visible = l.colunasContaContabil;
    }
    view_DistribuicaoCusto->setColumns(colunas);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPaineisCategoria()
{
    utiliza_workflow = Inteiro(nota().database()->connection().scalar(
        u"SELECT COALESCE(max(g.ativo), 0) FROM tulva_ger.grupo_workflow g WHERE g.id_tabela_base = 1"_s));
    const LayoutDetalhe l = LayoutAoAbrir(EntradaDoLayout());
    boletimHabilitado_ = l.boletimOcorrencia;
    SpeedButton8->setEnabled(l.boletimOcorrencia);
    SpeedButton9->setEnabled(l.boletimOcorrencia);
    panel_Solicitante->setVisible(l.painelSolicitante);
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlaca, DBEditPlaca, DBEditUfPlaca}) w->setVisible(l.camposPlaca);
    PnlContaCorrente->setVisible(l.painelContaAgente);
    Pnl_FechamentoComissaEntidade->setVisible(l.painelFechamento);
    if (l.painelFechamento) Pnl_FechamentoComissaEntidade->setTitle(l.legendaFechamento);
}

void TF_Nota_Entrada_Detalhe_Novo::AplicaPaisEEmissor()
{
    const LayoutDetalhe l = LayoutAoAbrir(EntradaDoLayout());
    GrIcmsIpi->setTitle(l.legendaImpostos);
    if (l.legendaTotalItem)
        if (platform::Field* f = Q_Item_Entrada->findField(u"VALOR_TOTAL"_s)) f->displayLabel = *l.legendaTotalItem;
    if (!l.mascaraNumeroNota)
        if (platform::Field* f = nota().findField(u"NOTA_ENTRADA"_s)) {
            f->displayFormat.clear();
            f->editMask.clear();
            DBEdit4->reload();
        }
}

void TF_Nota_Entrada_Detalhe_Novo::ColocaDocumentoComplemento(const LayoutDetalhe& l)
{
    // The header's two places after the note number: 240 the cell right after it, 316 the one
    // after "a" (Label29); the document's caption goes with it. The tab order follows the places.
    auto* grade = qobject_cast<QGridLayout*>(pnTopoEsquerdo->layout());
    const auto coluna = [](int esquerda) { return esquerda == 240 ? 3 : 5; };
    const auto coloca = [grade](QWidget* w, int c) {
        if (!w) return;
        grade->removeWidget(w);
        grade->addWidget(w, 4, c);
    };
    coloca(DBEdit25, coluna(l.documento.esquerda));
    coloca(lblDocumento, coluna(l.documento.esquerda) - 1);
    coloca(DBEdit30, coluna(l.complemento.esquerda));
    const bool documentoPrimeiro = l.documento.ordem < l.complemento.ordem;
    setTabOrder(DBEdit4, documentoPrimeiro ? DBEdit25 : DBEdit30);
    setTabOrder(documentoPrimeiro ? DBEdit25 : DBEdit30, documentoPrimeiro ? DBEdit30 : DBEdit25);
    // The note it complements comes after both.
    setTabOrder(documentoPrimeiro ? DBEdit30 : DBEdit25, dbNFOrigem);
    setTabOrder(dbNFOrigem, dbSerieOrigem);
}

void TF_Nota_Entrada_Detalhe_Novo::ativaDesativaTela(bool status)
{
    EntradaHabilitacao e;
    e.status = status;
    e.situacao = situacao();
    e.importada = Inteiro(valor("IMPORTADA")) == 1;
    e.inserindo = nota().state() == platform::DatasetState::Insert;
    const platform::Result r = nota().database()->connection().exec(
        u"SELECT c.permitir_digitacao_manual FROM tulva_mat.categoria_nota_entrada c WHERE c.numero = :c"_s,
        {{u"c"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    e.permiteDigitacaoManual = r.rowCount() > 0 && r.value(0, 0).toString() == u"1";
    e.creditoIcmsAtivoPermanente = v_credito_icms_ativo_permanente;
    e.possuiOutraTributacao = Q_Outra_Tributacao->active() && !Q_Outra_Tributacao->isEmpty();
    e.origemOutraTributacao = e.possuiOutraTributacao ? Q_Outra_Tributacao->field(u"ORIGEM"_s).asString() : QString();
    e.grupoOrdemCompraHabilitado = GroupBox1->isEnabled();
    e.grupoOrdemGadoHabilitado = groupOrdemCompraAnimais->isEnabled();
    e.comandosOrdemCompraAtivos = comandosOrdemCompraAtivos_;
    e.comandosOrdemGadoAtivos = comandosOrdemGadoAtivos_;
    e.parcelasPermitidas = parcelasLayout_;
    e.incluirExcluirItemPermitido = incluirExcluirItemLayout_;
    const HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);

    b_conferir_nota->setText(h.legendaFechar);
    FecharNota1->setText(h.legendaMenuFechar);
    // The editing areas; a grid takes the status itself, an area passes it to what it holds.
    for (QWidget* w : std::initializer_list<QWidget*>{Panel1, pnBotoesItem, GroupBox2, view_ItensEntrada, GrIcmsIpi,
                                                      GrOutrosImpostos, view_Frete, pnBotoesFrete, pnDistribuicaoFinanceiraTopo,
                                                      view_DistribuicaoCusto, view_Titulos, TabSheetConferencia,
                                                      TabSheetHistorico, TabInvoice, TabSheetAnexos}) {
        if (qobject_cast<platform::DBGrid*>(w))
            w->setEnabled(h.areasEdicao);
        else
            frame::HabilitaControles(w, h.areasEdicao);
    }
    // Unlocking the header gives back what the note's mode, contents and category keep locked:
    // the category and currency of an edited note, the identity fields of a note with items or
    // payables, the return-bulletin buttons of a category that asks for no bulletin.
    if (h.areasEdicao) {
        TravaCategoriaPeloModo();
        habilitaDesabilitaCampos();
        SpeedButton8->setEnabled(boletimHabilitado_);
        SpeedButton9->setEnabled(boletimHabilitado_);
    }
    for (QPushButton* b : {b_add_vencimento, b_exclui_vencimento}) b->setEnabled(h.incluirParcela);
    b_modifica_vencimento->setEnabled(h.modificarParcela);
    b_modifica_item->setEnabled(h.modificarItem);
    b_ModificaCusto->setEnabled(h.modificarDistribuicao);
    b_add_item->setEnabled(h.incluirItem);
    b_exclui_item->setEnabled(h.excluirItem);
    if (h.abaDocumentosRelacionados) {
        frame::HabilitaControles(tsDocumentosRelacionados, *h.abaDocumentosRelacionados);
        TravaTipoDocumentos();
    }
    // The documents' commands take the status after the tab's rule (a missing sub-window turns
    // them off again below).
    for (QPushButton* b : {b_addDocumentosRelacionados, B_modificaRef, b_delDocumentosRelacionados})
        b->setEnabled(h.botoesDocumentosRelacionados);
    b_baixar->setEnabled(h.baixarDivergencias);
    BaixarDivergencias1->setEnabled(h.baixarDivergencias);
    b_reabrir->setEnabled(h.reabrirDivergencias);
    ReabrirDivergencias1->setEnabled(h.reabrirDivergencias);
    btnProtocolo->setEnabled(h.protocolo);
    Protocolo1->setEnabled(h.protocolo);
    grbContratoDespesas->setEnabled(h.contratoDespesa);
    b_add_tributacao->setEnabled(h.incluirOutraTributacao);
    b_modifica_tributacao->setEnabled(h.modificarOutraTributacao);
    b_del_tributacao->setEnabled(h.excluirOutraTributacao);
    b_add_ordem->setEnabled(h.incluirOrdemCompra);
    if (h.paineisImportadaTravados) {
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit32, DBEdit_ChaveAcessoNFe, DBEdit16, DBEdit20, DBEdit21})
            frame::HabilitaCampo(w, false);
        for (QWidget* w : std::initializer_list<QWidget*>{tbsTransporte, tbsContabil, tbsEnergia, PnlContaCorrente})
            frame::HabilitaControles(w, false);
    } else {
        // The window serves the next note too: the weights an imported note locked open again.
        for (QWidget* w : std::initializer_list<QWidget*>{DBEdit20, DBEdit21}) frame::HabilitaCampo(w, true);
    }
    if (h.valorIpi) frame::HabilitaCampo(DBEdit27, *h.valorIpi);
    groupOrdemCompraAnimais->setEnabled(h.grupoOrdemGado);
    btnAdicionaOc->setEnabled(h.incluirExcluirOrdemGado);
    btnExcluiOc->setEnabled(h.incluirExcluirOrdemGado);
    comandosOrdemCompraAtivos_ = h.comandosOrdemCompraAtivos;
    comandosOrdemGadoAtivos_ = h.comandosOrdemGadoAtivos;
    AplicaRegraFinanceira(status);
    TravaComandosSemSubJanela();
}

QList<TF_Nota_Entrada_Detalhe_Novo::ComandosSubJanela> TF_Nota_Entrada_Detalhe_Novo::ComandosSubJanelas() const
{
    // The commands that open each sub-window (to add, change or delete a row of its subject: the
    // base deletes through the sub-window too). Each sub-window's work adds the commands it
    // brings to its row.
    return {
        {&F_Nota_Entrada_Frete_Novo, {B_Adiciona_Nota, B_Exclui_Nota}},
        {&F_Nota_Entrada_Detalhe_Ordem_Novo, {b_add_ordem, b_exclui_ordem}},
        {&F_Nota_Entrada_Detalhe_Item_Novo, {b_add_item, b_modifica_item, b_exclui_item}},
        {&F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo, {b_add_tributacao, b_modifica_tributacao, b_del_tributacao}},
        {&F_Consulta_Divergencia_Detalhe_Novo, {}},
        {&F_Nota_Entrada_Detalhe_Custo_Novo, {b_AdicionaCusto, b_ModificaCusto, b_ExcluiCusto}},
        {&F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo, {b_AdicionaHistorico, b_ModificaHist, b_ExcluiHistorico}},
        {&F_Nota_Entrada_Detalhe_Tributacao_Novo, {b_adiciona_tributacao, b_exclui_tributacao}},
        {&F_Nota_Entrada_Detalhe_Documentos_Novo, {}},
        {&F_Nota_Entrada_Detalhe_Anexos_Novo, {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos}},
    };
}

void TF_Nota_Entrada_Detalhe_Novo::TravaComandosSemSubJanela()
{
    // Run after every step that enables commands (the layout, the enable rule, the opening): a
    // command whose sub-window is not there would open nothing.
    for (const ComandosSubJanela& c : ComandosSubJanelas())
        if (c.slot->isNull())
            for (QWidget* w : c.comandos) w->setEnabled(false);
    // The referenced-documents window is made for each use: without its factory the related
    // documents can only be deleted.
    if (!SubJanelas().documentosReferenciados)
        for (QWidget* w : {static_cast<QWidget*>(b_addDocumentosRelacionados), static_cast<QWidget*>(B_modificaRef)}) w->setEnabled(false);
    // A menu item follows its command's own state (not the state its tab passes down).
    const std::pair<QAction*, QPushButton*> itens[] = {
        {MenuItem2, b_AdicionaCusto}, {MenuItem4, b_ModificaCusto},   {MenuItem5, b_ExcluiCusto},
        {Adiciona2, b_add_vencimento}, {Modifica2, b_modifica_vencimento}, {Exclui2, b_exclui_vencimento}};
    for (const auto& [item, botao] : itens) item->setEnabled(!botao->testAttribute(Qt::WA_ForceDisabled));
}

void TF_Nota_Entrada_Detalhe_Novo::habilitaDesabilitaCampos()
{
    // Called from the closing and saving steps too, when the note's items or payables may be
    // closed: they are read before deciding.
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    if (!Q_Item_Entrada->active()) Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, chave).open();
    if (!Q_Titulo_Pagar->active()) Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
    const bool possui = (Q_Item_Entrada->active() && !Q_Item_Entrada->isEmpty())
                        || (Q_Titulo_Pagar->active() && !Q_Titulo_Pagar->isEmpty());
    const CamposIdentidade c = HabilitaDesabilitaCampos(possui, DBEdit28->isEnabled() && !DBEdit28->isReadOnly());
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit25, DBEdit30, DBEdit1, DBEdtCNPJPessoa, DBEdit31, DBEdit2, DBEdit3})
        frame::HabilitaCampo(w, c.campos);
    frame::HabilitaCampo(DBEdit4, c.numero);
    for (QWidget* w : std::initializer_list<QWidget*>{DBDateEdit1, dbDataEmissao}) frame::HabilitaCampo(w, !c.datasSomenteLeitura);
}

void TF_Nota_Entrada_Detalhe_Novo::exibePageControlInferior()
{
    pnlPageControl2->setVisible(ExibePageControlInferior(PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte)),
                                                         PageControl2->isTabVisible(PageControl2->indexOf(tbsContabil)),
                                                         PageControl2->isTabVisible(PageControl2->indexOf(tbsEnergia))));
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaEdicaoNota(bool liga)
{
    if (liga) {
        for (const QPointer<QWidget>& w : std::as_const(travadosEdicaoNota_))
            if (w) w->setEnabled(true);
        travadosEdicaoNota_.clear();
    } else {
        QList<QWidget*> alvos{pnTopoEsquerdo, B_Grava, b_conferir_nota, btnProtocolo};
        for (QTabWidget* abas : findChildren<QTabWidget*>())
            for (int i = 0; i < abas->count(); ++i)
                if (AbaSegueEdicaoNota(abas->widget(i)->objectName())) alvos << abas->widget(i);
        for (QGroupBox* g : findChildren<QGroupBox*>()) alvos << g;
        // Only what is itself on is taken (a control off by its own rule stays off afterwards).
        for (QWidget* w : std::as_const(alvos)) {
            if (w->testAttribute(Qt::WA_Disabled) || travadosEdicaoNota_.contains(w)) continue;
            travadosEdicaoNota_ << w;
            w->setEnabled(false);
        }
    }
    b_EnviarAnalise->setEnabled(true);
}

bool TF_Nota_Entrada_Detalhe_Novo::PossuiItemEntradaComposto()
{
    return NotaPossuiItemComposto(valor("SEQUENCIAL_NOTA_ENTRADA").toDouble());
}

bool TF_Nota_Entrada_Detalhe_Novo::NotaPossuiItemComposto(double nota)
{
    // A component counts only with everything the reclassification reports of it: the item's and
    // its own material with their products, the stock movement its entry made and its material's
    // EFD item type.
    return this->nota().database()->connection().scalar(uR"(
        SELECT EXISTS (SELECT 1
                         FROM tulva_mat.item_entrada_composto c
                         JOIN tulva_mat.item_entrada i ON i.sequencial_item_entrada = c.sequencial_item_entrada
                         JOIN tulva_mat.material mi ON mi.codigo_material = i.codigo_material
                         JOIN tulva_mat.material mc ON mc.codigo_material = c.codigo_material
                         JOIN tulva_mat.conta_corrente_estoque ce ON ce.sequencial_material = c.sequencial_estoque
                         JOIN tulva_fis.tipo_item_efd t ON t.codigo_tipo_item_efd = mc.codigo_tipo_item_efd
                         JOIN tulva_ven.produto pi ON pi.codigo_material = mi.codigo_material
                         JOIN tulva_ven.produto pc ON pc.codigo_material = mc.codigo_material
                        WHERE i.sequencial_nota_entrada = :nota))"_s,
                                                         {{u"nota"_s, nota}})
        .toBool();
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreItensEmSilencio(const QVariant& chave)
{
    Q_Item_Entrada->close();
    vSelecao = true;
    try {
        Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, chave).open();
    } catch (...) {
        vSelecao = false;
        throw;
    }
    vSelecao = false;
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaItens(int marca)
{
    if (!Q_Item_Entrada->active() || Q_Item_Entrada->isEmpty()) return;
    // The scroll handler stays quiet while every row is walked; the current row comes back.
    const int atual = Q_Item_Entrada->recNo();
    vSelecao = true;
    Q_Item_Entrada->disableControls();
    try {
        for (Q_Item_Entrada->first(); !Q_Item_Entrada->eof(); Q_Item_Entrada->next()) {
            Q_Item_Entrada->edit();
            Q_Item_Entrada->field(u"SELECIONADO"_s).setValue(marca);
            Q_Item_Entrada->post();
        }
    } catch (...) {
        if (atual > 0) Q_Item_Entrada->setRecNo(atual);
        Q_Item_Entrada->enableControls();
        vSelecao = false;
        throw;
    }
    if (atual > 0) Q_Item_Entrada->setRecNo(atual);
    Q_Item_Entrada->enableControls();
    vSelecao = false;
}

void TF_Nota_Entrada_Detalhe_Novo::MarcaItensEscolhidos()
{
    if (!Q_Item_Entrada->active() || Q_Item_Entrada->isEmpty()) return;
    const QList<platform::Bookmark> escolhidos = view_ItensEntrada->selectedBookmarks();
    for (const platform::Bookmark& b : escolhidos) {
        Q_Item_Entrada->gotoBookmark(b);
        Q_Item_Entrada->edit();
        Q_Item_Entrada->field(u"SELECIONADO"_s).setValue(1);
        Q_Item_Entrada->post();
    }
}

int TF_Nota_Entrada_Detalhe_Novo::QuantidadeItensSelecionados() const
{
    if (!Q_Item_Entrada->active()) return 0;
    const platform::Field& f = Q_Item_Entrada->field(u"SELECIONADO"_s);
    int n = 0;
    for (int i = 0; i < Q_Item_Entrada->recordCount(); ++i)
        if (Q_Item_Entrada->valueAt(i, f).toInt() == 1) ++n;
    return n;
}

void TF_Nota_Entrada_Detalhe_Novo::EnviaReclassificacaoWebhook(bool status)
{
    EntradaWebhook e;
    e.chamadaComStatus = status;
    e.integracaoAtiva = !status && frame::IntegracaoApiAtiva(nota().database()->connection(), u"TelvarroWebhooks"_s,
                                                             u"Reclassificacao"_s);
    e.tipoOperacao = Tipo_Operacao;
    e.enviaWebHooks = EnviaWebHooks;
    e.sequencialNotaEntrada = valor("SEQUENCIAL_NOTA_ENTRADA").toLongLong();
    e.tempoLimiteMs = TempoLimiteWebhookMs();
    EnviaWebHooks = detail::EnviaReclassificacaoWebhook(e, [this] { return PossuiItemEntradaComposto(); },
                                                        *fiscal_docs::integrations::IntegracoesInstaladas());
}

bool TF_Nota_Entrada_Detalhe_Novo::FechaRegistro()
{
    if (perguntasFechamentoFeitas_) return true;
    EntradaFechamento e;
    e.abaInvoicesVisivel = PageControl1->isTabVisible(PageControl1->indexOf(TabInvoice));
    double soma = 0;
    if (Q_NotaEntradaInvoice->active()) {
        const platform::Field& f = Q_NotaEntradaInvoice->field(u"VALOR"_s);
        for (int i = 0; i < Q_NotaEntradaInvoice->recordCount(); ++i) soma += Q_NotaEntradaInvoice->valueAt(i, f).toDouble();
    }
    valor_total_invoice = soma;
    e.valorTotalInvoice = soma;
    e.valorTotalNota = valor("VALOR_TOTAL").toDouble();
    e.aprovacaoTituloPagar = lista_.v_AprovacaoTituloPagar;
    e.situacao = situacao();
    if (PerguntaInvoices(e) && !platform::Messages::confirmacao(TextoPerguntaInvoices())) return false;
    if (PerguntaDivergencias(e) && !platform::Messages::confirmacao(TextoPerguntaDivergencias())) {
        platform::Query& n = nota();
        if (!n.editing()) n.edit();
        return false;
    }
    return true;
}


void TF_Nota_Entrada_Detalhe_Novo::closeEvent(QCloseEvent* evento)
{
    // The invoices and divergences questions come before the base's question of pending changes:
    // a user who stays to mend the invoices or divergences is not asked to save first.
    bool fecha = false;
    if (!platform::Guarded([&] { fecha = FechaRegistro(); }) || !fecha) {
        evento->ignore();
        return;
    }
    perguntasFechamentoFeitas_ = true;
    TF_DetailGrid2::closeEvent(evento);
    perguntasFechamentoFeitas_ = false;
    if (!evento->isAccepted()) return;
    // The window really closes: its item and divergence datasets go, the SEFAZ timer stops, and
    // the console's row is read again, so that the list shows what the database holds.
    platform::Guarded([this] {
        Q_Item_Entrada->close();
        Q_Compra->close();
        Q_DivergenciaRecepcaoFisica->close();
        Q_DivergenciaRecepcaoFisicaDet->close();
        TimerSefaz->stop();
        platform::Query& n = nota();
        // What the closing left in edit the base discards once the window is gone; it goes first.
        if (n.editing()) n.cancel();
        const QVariant chave = n.active() && !n.isEmpty() ? valor("SEQUENCIAL_NOTA_ENTRADA") : QVariant();
        n.close();
        n.open();
        if (!platform::isNull(chave)) n.locate(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave);
    });
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaMarcadoresParticipante()
{
    // The markers show while the code and the CNPJ are both empty and neither is being typed in.
    const bool vazios = DBEdit1->text().isEmpty() && DBEdtCNPJPessoa->text().isEmpty() && !DBEdit1->hasFocus()
                        && !DBEdtCNPJPessoa->hasFocus();
    for (QLineEdit* m : {edtCodTransparente, edtCNPJTransparente}) {
        m->setVisible(vazios);
        if (vazios) m->raise();
    }
    VerificaPropriedadeParticipante();
}

bool TF_Nota_Entrada_Detalhe_Novo::eventFilter(QObject* objeto, QEvent* evento)
{
    // Entering a marker hands the typing to the field under it.
    if (evento->type() == QEvent::FocusIn && (objeto == edtCodTransparente || objeto == edtCNPJTransparente)) {
        QWidget* campo = objeto == edtCodTransparente ? static_cast<QWidget*>(DBEdit1) : DBEdtCNPJPessoa;
        static_cast<QWidget*>(objeto)->hide();
        if (campo->isEnabled() && campo->isVisibleTo(this)) campo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (evento->type() == QEvent::KeyPress && EventFilterF3(objeto, static_cast<QKeyEvent*>(evento))) return true;
    if (evento->type() == QEvent::FocusOut && Edit1 && objeto == Edit1->lineEdit()) Edit1Exit();
    if (objeto == TabSheetCusto && evento->type() == QEvent::Resize) AjustaAlturaGrupoCusto();
    return TF_DetailGrid2::eventFilter(objeto, evento);
}

bool TF_Nota_Entrada_Detalhe_Novo::EventFilterF3(QObject* objeto, QKeyEvent* evento)
{
    // F3 clicks the field's lookup only while its button is enabled: a closed note's commission
    // closing link does not change through the key either.
    for (const TeclaPesquisa& t : TeclasPesquisa()) {
        if (objeto->objectName() != QLatin1String(t.campo)) continue;
        auto* botao = findChild<QPushButton*>(QString::fromLatin1(t.botao));
        if (!botao) return false;
        const QString alvo = BotaoDaTecla(objeto->objectName(), evento->key(), botao->isEnabled());
        if (alvo.isEmpty()) return false;
        botao->click();
        return true;
    }
    return false;
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaFornecedorOuCliente(int devolucao)
{
    const bool cliente = devolucao == 1;
    if (Label1) Label1->setText(cliente ? u"Cliente"_s : u"Fornecedor"_s);
    DBEdit1->setDataField(cliente ? u"CODIGO_CLIENTE"_s : u"CODIGO_FORNECEDOR"_s);
    DBEdtCNPJPessoa->setDataField(cliente ? u"CGC_CLIENTE"_s : u"CGC_FORNECEDOR"_s);
    if (auto* nome = findChild<platform::DBEdit*>(u"DBEdtRazaoSocial"_s))
        nome->setDataField(cliente ? u"RAZAO_SOCIAL_CLIENTE"_s : u"RAZAO_SOCIAL_FORNECEDOR"_s);
}

EstadoDetalheGravacao TF_Nota_Entrada_Detalhe_Novo::EstadoGravacao() const
{
    EstadoDetalheGravacao e;
    e.ErroChaveAcessoSefaz = ErroChaveAcessoSefaz.isEmpty() ? u"N"_s : ErroChaveAcessoSefaz;
    e.vNFE_Produtor_Rural = vNFE_Produtor_Rural;
    e.plano_contas_unificado = plano_contas_unificado;
    e.contrato_despesa = contrato_despesa;
    e.valida_ordem_compra_animais = valida_ordem_compra_animais;
    e.mostrando = isVisible();
    e.reabrir = b_conferir_nota->text() == u"&Reabrir Nota";
    e.rotuloParticipante = Label1 ? Label1->text() : u"Fornecedor"_s;
    e.campoParticipante = DBEdit1->dataField();
    e.chaveHabilitada = DBEdit_ChaveAcessoNFe->isEnabled();
    e.ordensAnimaisVazias = !qryOrdCompAnimais->active() || qryOrdCompAnimais->isEmpty();
    return e;
}

// ---- the participant: supplier, or a return note's customer

bool TF_Nota_Entrada_Detalhe_Novo::ParClienteAtivo() const
{
    return DBEdit1->dataField().compare(u"CODIGO_FORNECEDOR"_s, Qt::CaseInsensitive) != 0;
}

void TF_Nota_Entrada_Detalhe_Novo::b_fornecedorClick()
{
    if (!DBEdit1->isEnabled() || !DBEdit1->isVisibleTo(this)) return;
    DBEdit1->setFocus();
    vCGCFornecedorold = u"0"_s;
    const bool cliente = ParClienteAtivo();
    const QString sql = cliente ? uR"(
        SELECT /*PRG #1754*/ c.razao_social AS "Razão Social", c.codigo_cliente AS "Código", c.cpf_cnpj AS "CGC",
               c.nome_fantazia AS "Fantasia"
          FROM tulva_fin.cliente c
          JOIN tulva_ven.v_entidade e ON e.id_entidade = c.id_entidade)"_s
                                : uR"(
        SELECT /*PRG #1754*/ f.razao_social AS "Razão Social", f.codigo_fornecedor AS "Código", f.cgc AS "CGC",
               f.nome_fantasia AS "Fantasia"
          FROM tulva_mat.fornecedor f
          JOIN tulva_ven.v_entidade e ON e.id_entidade = f.id_entidade)"_s;
    QVariant escolhido;
    frame::F_PesquisaGlobal5->Open(sql, 2, escolhido, u"Razão Social"_s, frame::pgWordSearch);
    if (platform::isNull(escolhido)) return;
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    codigo_fornecedor_pesquisa_lupa = escolhido.toDouble();
    platform::Connection& banco = n.database()->connection();
    const platform::Result r = banco.exec(
        cliente ? u"SELECT c.codigo_cliente, c.id_entidade FROM tulva_fin.cliente c WHERE c.codigo_cliente = :codigo"_s
                : u"SELECT f.codigo_fornecedor, f.id_entidade FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :codigo"_s,
        {{u"codigo"_s, escolhido}});
    const QVariant codigo = r.rowCount() > 0 ? r.value(0, 0) : QVariant();
    n.field(cliente ? u"CODIGO_CLIENTE"_s : u"CODIGO_FORNECEDOR"_s).setValue(escolhido);
    n.field(u"ID_ENTIDADE"_s).setValue(r.rowCount() > 0 ? r.value(0, 1) : QVariant());
    const QString digitado = DBEdit1->text().trimmed();
    const bool outraOrigem = !platform::isNull(codigo) && codigo.toString() != digitado && !digitado.isEmpty()
                             && dbNFOrigem->isVisibleTo(this);
    if (outraOrigem) platform::Messages::advertencia(u"A Nota Fiscal de origem informada não pertence a esse fornecedor!"_s);
    n.field(DBEdit1->dataField()).setValue(codigo);
    DBEdit1Exit();
    if (outraOrigem) {
        n.field(u"NOTA_COMPLEMENTO"_s).setValue(QVariant());
        n.field(u"SERIE_COMPLEMENTO"_s).setValue(QVariant());
    }
    Panel1->setFixedHeight(grbContratoDespesas->isVisibleTo(this) ? 320 : 220);
}

void TF_Nota_Entrada_Detalhe_Novo::b_categoriaClick()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    n.field(u"CODIGO_FUNCIONARIO"_s).setValue(QVariant());
    n.field(u"NOME"_s).setValue(QVariant());
    if (!DBEdit28->isEnabled() || !DBEdit28->isVisibleTo(this)) return;
    DBEdit28->setFocus();
    frame::TF_PesquisaGlobal& pesquisa = *frame::F_PesquisaGlobal;
    pesquisa.Query->close();
    // Only active categories, and those restricted to users only for a listed user.
    pesquisa.Query->setSql(uR"(
        SELECT t.descricao AS "Descrição", t.numero AS "Código"
          FROM tulva_mat.categoria_nota_entrada t
         WHERE t.ativa = 1
           AND (coalesce(t.utiliza_permissao_usuario, 0) = 0
                OR (t.utiliza_permissao_usuario = 1
                    AND EXISTS (SELECT 1 FROM tulva_mat.categoria_entrada_usuario u
                                 WHERE u.sequencial_categoria_entrada = t.numero
                                   AND u.username = tulva.usuario_banco())))
         ORDER BY t.descricao)"_s);
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = false;
    QVariant escolhida;
    pesquisa.Open(escolhida);
    if (platform::isNull(escolhida)) return;
    n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).setValue(escolhida);
    DBEdit28Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::FinalizaSaidaParticipante()
{
    vCGCFornecedorold = valor("CODIGO_FORNECEDOR").toString();
    codigo_fornecedor_pesquisa_lupa = 0;
    AtualizaMarcadoresParticipante();
}

void TF_Nota_Entrada_Detalhe_Novo::SaiParticipante(QWidget* campo, QWidget* outro)
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) {
        FinalizaSaidaParticipante();
        return;
    }
    try {
        // An emptied field empties the other one: the lookup then resolves nothing.
        auto* vazio = static_cast<platform::DBEdit*>(campo);
        if (vazio->text().trimmed().isEmpty()) n.field(static_cast<platform::DBEdit*>(outro)->dataField()).setValue(QVariant());
        ctrl = campo;
        if (ParClienteAtivo())
            CarregaCliente();
        else
            CarregaFornecedor();
        if (!platform::isNull(valor("ID_PROPRIEDADE_RURAL"))) {
            const platform::Result p = n.database()->connection().exec(uR"(
                SELECT /*PRG #6753*/ p.descricao, c.uf
                  FROM tulva_ven.v_propriedade_rural p
                  LEFT JOIN tulva_fin.cep e ON e.cep = p.cep
                  LEFT JOIN tulva_fin.cidade c ON c.codigo_cidade = e.codigo_cidade
                 WHERE p.id_propriedade_rural = :id)"_s,
                                                                      {{u"id"_s, valor("ID_PROPRIEDADE_RURAL")}});
            if (p.rowCount() > 0) n.field(u"UF_CLIENTE_FORNECEDOR"_s).setValue(p.value(0, 1));
        }
        const double cliente = valor("CODIGO_CLIENTE").toDouble(), fornecedor = valor("CODIGO_FORNECEDOR").toDouble();
        if (cliente != v_codigo_cliente_old || fornecedor != v_codigo_fornecedor_old) AtualizaTransportadoraParticipante();
        v_codigo_cliente_old = cliente;
        v_codigo_fornecedor_old = fornecedor;
    } catch (...) {
        FinalizaSaidaParticipante();
        throw;
    }
    FinalizaSaidaParticipante();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Exit() { SaiParticipante(DBEdit1, DBEdtCNPJPessoa); }

void TF_Nota_Entrada_Detalhe_Novo::DBEdtCNPJPessoaExit() { SaiParticipante(DBEdtCNPJPessoa, DBEdit1); }

void TF_Nota_Entrada_Detalhe_Novo::PreencheParticipante(const CandidatoParticipante& c, bool cliente)
{
    platform::Query& n = nota();
    n.field(cliente ? u"CODIGO_CLIENTE"_s : u"CODIGO_FORNECEDOR"_s).setValue(c.codigo);
    n.field(u"CODIGO_CLIENTE_FORNECEDOR"_s).setValue(c.codigo);
    n.field(cliente ? u"RAZAO_SOCIAL_CLIENTE"_s : u"RAZAO_SOCIAL_FORNECEDOR"_s).setValue(c.nome);
    n.field(u"NOME_CLIENTE_FORNECEDOR"_s).setValue(c.nome);
    n.field(u"UF_CLIENTE_FORNECEDOR"_s).setValue(c.uf);
    n.field(cliente ? u"CGC_CLIENTE"_s : u"CGC_FORNECEDOR"_s).setValue(c.cgc);
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaFornecedor()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    platform::Connection& banco = n.database()->connection();
    const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
    if (!ResolveFornecedor(valor("CODIGO_FORNECEDOR"), vCGCFornecedorold)) {
        // The supplier stays; a CNPJ typed beside it would be stored with another supplier's
        // code, so the row gets its supplier's CNPJ back.
        if (porCnpj)
            n.field(u"CGC_FORNECEDOR"_s).setValue(banco.scalar(
                u"SELECT f.cgc FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :codigo"_s,
                {{u"codigo"_s, valor("CODIGO_FORNECEDOR")}}));
        return;
    }
    for (const char* c : {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "CODIGO_CLIENTE_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR", "ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO",
                          "VENCIMENTO_PARCELA"})
        n.field(QString::fromLatin1(c)).setValue(QVariant());
    const BuscaParticipante busca = ParametrosBusca(porCnpj, valor("CODIGO_FORNECEDOR"), valor("CGC_FORNECEDOR"));
    const platform::Result r = banco.exec(uR"(
        SELECT f.codigo_fornecedor, f.razao_social, f.cgc, f.uf, f.id_entidade
          FROM tulva_mat.fornecedor f
         WHERE f.codigo_fornecedor = :codigo_fornecedor OR f.cgc = :cgc_fornecedor
         ORDER BY f.codigo_fornecedor)"_s,
                                          {{u"codigo_fornecedor"_s, busca.codigo}, {u"cgc_fornecedor"_s, busca.cgc}});
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR", "CGC_FORNECEDOR"})
        n.field(QString::fromLatin1(c)).setValue(QVariant());
    QList<CandidatoParticipante> linhas;
    for (int i = 0; i < r.rowCount(); ++i)
        linhas.append({r.value(i, 0), r.value(i, 1), r.value(i, 2), r.value(i, 3), r.value(i, 4), false});
    // Only a single match is checked here; the chooser's is checked once chosen.
    if (linhas.size() == 1)
        linhas.front().ativa = frame::EntidadeAtiva(banco, linhas.front().idEntidade.toDouble()) == 1;
    DecisaoParticipante d = DecideFornecedor(linhas);
    if (d.acao == AcaoParticipante::Escolhe) d = DecideEscolhido(EscolheFornecedorPorCNPJ(d.candidato.cgc), d.candidato.cgc);
    switch (d.acao) {
    case AcaoParticipante::Recusa:
        platform::Messages::erro(d.mensagem);
        platform::abortSilently();
    case AcaoParticipante::Preenche: PreencheParticipante(d.candidato, false); break;
    case AcaoParticipante::Limpa:
        // Nothing found leaves the pair empty and stops; the chooser cancelled keeps the CNPJ
        // typed and goes on, so the property and the masks follow the supplier now empty.
        if (platform::isNull(d.candidato.cgc)) return;
        n.field(u"CGC_FORNECEDOR"_s).setValue(d.candidato.cgc);
        break;
    case AcaoParticipante::Escolhe: break;
    }
    // The supplier's entity: its country decides the plate's mask, its kind the number's mask, a
    // property of it opens the rural property.
    const platform::Result e = banco.exec(uR"(
        SELECT p.codigo_pais, e.tipo_entidade, max(r.id_propriedade_rural) AS propriedade_rural
          FROM tulva_mat.fornecedor f
          JOIN tulva_ven.entidade e ON e.id_entidade = f.id_entidade
          LEFT JOIN tulva_fis.pais p ON p.id_pais = e.id_pais
          LEFT JOIN tulva_ven.v_propriedade_rural r ON r.id_entidade = e.id_entidade
         WHERE f.codigo_fornecedor = :codigo
         GROUP BY p.codigo_pais, e.tipo_entidade)"_s,
                                          {{u"codigo"_s, valor("CODIGO_FORNECEDOR")}});
    const bool achou = e.rowCount() > 0;
    HabilitaPropriedadeRural(achou && !platform::isNull(e.value(0, 2)));
    if (platform::Field* placa = n.findField(u"PLACA_VEICULO"_s)) placa->editMask = MascaraPlaca(achou ? e.value(0, 0) : QVariant());
    const QString mascara = MascaraNumeroNota(achou ? e.value(0, 1) : QVariant(),
                                              lista_.Q_NotaEntradaParametro().active()
                                                  ? lista_.Q_NotaEntradaParametro().field(u"MASCARA_NUMERO_DOCUMENTO"_s).asString()
                                                  : QString());
    if (platform::Field* numero = n.findField(u"NOTA_ENTRADA"_s)) {
        numero->displayFormat = mascara;
        numero->editMask = mascara;
    }
    // The edits take their fields' new masks.
    DBEditPlaca->reload();
    DBEdit4->reload();
}

std::optional<CandidatoParticipante> TF_Nota_Entrada_Detalhe_Novo::EscolheFornecedorPorCNPJ(const QVariant& cgc)
{
    QVariant escolhido;
    frame::F_PesquisaGlobal5->Open(uR"(
        SELECT f.codigo_fornecedor AS "Código", f.razao_social AS "Razão Social", f.endereco AS "Endereço", f.uf AS "UF"
          FROM tulva_mat.fornecedor f
         WHERE f.cgc = :cgc)"_s,
                                   {{u"cgc"_s, cgc.toString()}}, 1, escolhido, u"Código"_s, frame::pgWordSearch, 3, 2);
    if (platform::isNull(escolhido)) return std::nullopt;
    platform::Connection& banco = nota().database()->connection();
    const platform::Result r = banco.exec(
        u"SELECT f.razao_social, f.uf, f.id_entidade FROM tulva_mat.fornecedor f WHERE f.codigo_fornecedor = :codigo"_s,
        {{u"codigo"_s, escolhido}});
    CandidatoParticipante c;
    c.codigo = escolhido;
    if (r.rowCount() > 0) {
        c.nome = r.value(0, 0);
        c.uf = r.value(0, 1);
        c.idEntidade = r.value(0, 2);
        c.ativa = frame::EntidadeAtiva(banco, c.idEntidade.toDouble()) == 1;
    }
    return c;
}

void TF_Nota_Entrada_Detalhe_Novo::CarregaCliente()
{
    // While the window is being shown the pair is only being filled, not typed.
    if (!V_Carrega_CPF_CNPJ) return;
    platform::Query& n = nota();
    for (const char* c : {"CODIGO_FORNECEDOR", "RAZAO_SOCIAL_FORNECEDOR", "NOME_CLIENTE_FORNECEDOR", "CODIGO_CLIENTE_FORNECEDOR",
                          "UF_CLIENTE_FORNECEDOR"})
        n.field(QString::fromLatin1(c)).setValue(QVariant());
    const bool porCnpj = ctrl == DBEdtCNPJPessoa || ctrl == edtCNPJTransparente;
    const BuscaParticipante busca = ParametrosBusca(porCnpj, valor("CODIGO_CLIENTE"), valor("CGC_CLIENTE"));
    platform::Connection& banco = n.database()->connection();
    const platform::Result r = banco.exec(uR"(
        SELECT c.codigo_cliente, c.razao_social, c.cpf_cnpj, c.uf, c.id_entidade
          FROM tulva_fin.cliente c
         WHERE c.codigo_cliente = :codigo_cliente OR c.cpf_cnpj = :cgc_cliente
         ORDER BY c.codigo_cliente)"_s,
                                          {{u"codigo_cliente"_s, busca.codigo}, {u"cgc_cliente"_s, busca.cgc}});
    QList<CandidatoParticipante> linhas;
    if (r.rowCount() > 0)
        linhas.append({r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3), r.value(0, 4),
                       frame::EntidadeAtiva(banco, r.value(0, 4).toDouble()) == 1});
    const DecisaoParticipante d = DecideCliente(linhas);
    if (d.acao == AcaoParticipante::Recusa) {
        platform::Messages::erro(d.mensagem);
        platform::abortSilently();
    }
    if (d.acao == AcaoParticipante::Preenche)
        PreencheParticipante(d.candidato, true);
    else
        PreencheParticipante({}, true);
    VerificaPropriedadeCliente();
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaPropriedadeRural(bool habilita)
{
    platform::Query& n = nota();
    // Only a note being typed loses its property: the opening and the markers' refresh of a note
    // shown in browse leave the stored row as it is.
    if (!habilita && EmEdicao(n)) {
        n.field(u"ID_PROPRIEDADE_RURAL"_s).setValue(QVariant());
        n.field(u"DESC_PROPRIEDADE_RURAL"_s).setValue(QVariant());
    }
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit32, b_propriedade, panel_propriedade})
        if (w) w->setVisible(habilita);
    for (QLabel* rotulo : pnTopoEsquerdo->findChildren<QLabel*>())
        if (rotulo->buddy() == DBEdit32) rotulo->setVisible(habilita);
    DBEdit32->setEnabled(habilita);
    b_propriedade->setEnabled(habilita);
    DBEdit32->setReadOnly(!habilita);
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeFornecedor()
{
    const QVariant existe = nota().database()->connection().scalar(uR"(
        SELECT max(r.id_propriedade_rural)
          FROM tulva_mat.fornecedor f
          JOIN tulva_ven.v_propriedade_rural r ON r.id_entidade = f.id_entidade
         WHERE f.codigo_fornecedor = :codigo)"_s,
                                                                   {{u"codigo"_s, valor("CODIGO_FORNECEDOR")}});
    HabilitaPropriedadeRural(!platform::isNull(existe));
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeCliente()
{
    const QVariant existe = nota().database()->connection().scalar(uR"(
        SELECT count(*)
          FROM tulva_fin.cliente c
          JOIN tulva_ven.v_propriedade_rural r ON r.id_entidade = c.id_entidade
         WHERE c.codigo_cliente = :codigo)"_s,
                                                                   {{u"codigo"_s, valor("CODIGO_CLIENTE")}});
    HabilitaPropriedadeRural(existe.toInt() > 0);
}

void TF_Nota_Entrada_Detalhe_Novo::VerificaPropriedadeParticipante()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty()) return;
    if (ParClienteAtivo())
        VerificaPropriedadeCliente();
    else
        VerificaPropriedadeFornecedor();
}

void TF_Nota_Entrada_Detalhe_Novo::b_propriedadeClick()
{
    DBEdit32->setFocus();
    const bool cliente = ParClienteAtivo();
    const QString sql = cliente ? uR"(
        SELECT /*PRG #1754*/ r.id_propriedade_rural AS "Código", r.inscricao_produtor AS "Inscrição", r.descricao AS "Nome",
               r.endereco AS "Endereço"
          FROM tulva_ven.v_propriedade_rural r
          JOIN tulva_fin.cliente c ON c.id_entidade = r.id_entidade
         WHERE c.codigo_cliente = :codigo)"_s
                                : uR"(
        SELECT /*PRG #1754*/ r.id_propriedade_rural AS "Código", r.inscricao_produtor AS "Inscrição", r.descricao AS "Nome",
               r.endereco AS "Endereço"
          FROM tulva_ven.v_propriedade_rural r
          JOIN tulva_mat.fornecedor f ON f.id_entidade = r.id_entidade
         WHERE f.codigo_fornecedor = :codigo)"_s;
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(sql, {{u"codigo"_s, valor(cliente ? "CODIGO_CLIENTE" : "CODIGO_FORNECEDOR")}}, 1, escolhida,
                                   {}, frame::pgWordSearch, 1, 4);
    if (!PoeEscolhaNaNota(u"ID_PROPRIEDADE_RURAL"_s, escolhida)) return;
    DBEdit32Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit32Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    if (platform::isNull(valor("ID_PROPRIEDADE_RURAL"))) {
        n.field(u"DESC_PROPRIEDADE_RURAL"_s).setValue(QVariant());
        return;
    }
    const platform::Result p = n.database()->connection().exec(uR"(
        SELECT p.descricao, c.uf
          FROM tulva_ven.v_propriedade_rural p
          LEFT JOIN tulva_fin.cep e ON e.cep = p.cep
          LEFT JOIN tulva_fin.cidade c ON c.codigo_cidade = e.codigo_cidade
         WHERE p.id_propriedade_rural = :id)"_s,
                                                              {{u"id"_s, valor("ID_PROPRIEDADE_RURAL")}});
    // An id that matches no property stays as typed.
    if (p.rowCount() == 0) return;
    n.field(u"UF_CLIENTE_FORNECEDOR"_s).setValue(p.value(0, 1));
    n.field(u"DESC_PROPRIEDADE_RURAL"_s).setValue(p.value(0, 0));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit1Change()
{
    platform::Query& n = nota();
    if (!DBEdit1->hasFocus() || !EmEdicao(n)) return;
    if (valida_comissao && !platform::isNull(valor("ID_CONTA_CORRENTE_AGENTE")))
        n.field(u"ID_CONTA_CORRENTE_AGENTE"_s).setValue(QVariant());
    if ((valida_comissao_compra || valida_fechamento_frete_compra) && !platform::isNull(valor("ID_CONTA_CORRENTE_ENTIDADE")))
        n.field(u"ID_CONTA_CORRENTE_ENTIDADE"_s).setValue(QVariant());
}

} // namespace tulva::entry_notes::detail

// ---- the transport tab

namespace tulva::entry_notes::detail {

namespace {

using namespace Qt::StringLiterals;

// An input control in the white of windows or the grey of menus, as the transport fields show
// whether they are open.
void Colore(QWidget* w, bool janela)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QColor(Qt::white) : QColor(240, 240, 240));
    w->setPalette(p);
}

void EscreveCampos(platform::Query& n, const QVariantMap& escritas)
{
    for (auto it = escritas.cbegin(); it != escritas.cend(); ++it) {
        platform::Field& f = n.field(it.key());
        if (f.value() != it.value()) f.setValue(it.value());
    }
}

} // namespace

void TF_Nota_Entrada_Detalhe_Novo::DesabilitaCamposTransporte()
{
    for (QWidget* w : std::initializer_list<QWidget*>{PnlTransporte, Panel4, Pn_ModalidadeTransporte, Label17, Label20, Label16,
                                                      lblPlaca, lblCidadeOrigem, lblCidadeDestino, lblQtdVolumes, lblEspVol,
                                                      DBText19, DBText18, DBText3, DBText20, b_modalidade, b_transportadora,
                                                      btnCidadeOrigem, btnCidadeDestino})
        w->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, DBEdit17, DBEdit13, DBEditPlaca, DBEditUfPlaca, DBEdit19,
                                                      DBEdit22, DBEditVolumes, DBEditEspecieVolumes})
        Colore(w, false);
}

void TF_Nota_Entrada_Detalhe_Novo::HabilitaCamposTransporte()
{
    frame::HabilitaControles(PnlTransporte, true);
    for (QWidget* w : std::initializer_list<QWidget*>{PnlTransporte, Panel4, Pn_ModalidadeFrete}) w->setEnabled(true);
    const bool frete = Pn_ModalidadeFrete->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{Pn_ModalidadeTransporte, Label17, Label20}) w->setEnabled(frete);
    for (QWidget* w : std::initializer_list<QWidget*>{Label16, lblPlaca, lblCidadeOrigem, lblCidadeDestino, lblQtdVolumes, lblEspVol,
                                                      DBText19, DBText18, DBText3, DBText20})
        w->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{DBLookupComboBox2, DBEdit17, DBEdit13, DBEditPlaca, DBEditUfPlaca, DBEdit19,
                                                      DBEdit22, DBEditVolumes, DBEditEspecieVolumes})
        Colore(w, true);
}

void TF_Nota_Entrada_Detalhe_Novo::ControlaAbaTransporte()
{
    platform::Query& n = nota();
    EntradaAbaTransporte e;
    e.abaVisivel = PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte));
    e.modelo = valor("CODIGO_MODELO_DOCUMENTO").toString().trimmed();
    e.editando = EmEdicao(n);
    e.situacao = situacao();
    if (LeRegraTransporte(e)) {
        Q_ModalidadeTransporte->close();
        Q_ModalidadeTransporte->bind(u"sequencial_categoria_entrada"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")).open();
        if (!Q_ModalidadeTransporte->isEmpty())
            e.regra = QVariantMap{{u"TIPO_FRETE"_s, Q_ModalidadeTransporte->field(u"tipo_frete"_s).value()},
                                  {u"ID_MODALIDADE_TRANSPORTE"_s, Q_ModalidadeTransporte->field(u"id_modalidade_transporte"_s).value()}};
        e.categoriaEModeloDaAbertura = valor("SEQUENCIAL_CATEGORIA_ENTRADA").toDouble() == v_sequencial_categoria_entrada_old
                                       && v_codigo_modelo_documento_old == e.modelo;
    }
    for (const PassoTransporte& p : RegraAbaTransporte(e)) {
        switch (p.tipo) {
        case PassoTransporte::Tipo::HabilitaCampos: HabilitaCamposTransporte(); break;
        case PassoTransporte::Tipo::DesabilitaCampos: DesabilitaCamposTransporte(); break;
        case PassoTransporte::Tipo::TravaFrete:
            Label17->setEnabled(false);
            Colore(DBLookupComboBox2, false);
            Pn_ModalidadeFrete->setEnabled(false);
            if (!Q_ModalidadeFrete->active()) Q_ModalidadeFrete->open();
            break;
        case PassoTransporte::Tipo::LiberaFrete:
            Pn_ModalidadeFrete->setEnabled(true);
            Label17->setEnabled(true);
            Colore(DBLookupComboBox2, true);
            break;
        case PassoTransporte::Tipo::LiberaModalidade:
            Label20->setEnabled(true);
            Colore(DBEdit17, true);
            Pn_ModalidadeTransporte->setEnabled(true);
            break;
        case PassoTransporte::Tipo::EscreveTipoFrete: n.field(u"TIPO_FRETE"_s).setValue(p.valor); break;
        case PassoTransporte::Tipo::EscreveModalidade:
            // The category keeps the modality's id; the note's edit holds its code.
            n.field(u"CODIGO_MODALIDADE_TRANSPORTE"_s)
                .setValue(n.database()->connection().scalar(
                    u"SELECT m.codigo_modalidade_transporte FROM tulva_mat.modalidade_transporte m "
                    u"WHERE m.id_modalidade_transporte = :id"_s,
                    {{u"id"_s, p.valor}}));
            DBEdit17->reload();
            DBEdit17Exit();
            break;
        }
    }
}

void TF_Nota_Entrada_Detalhe_Novo::ExibePlacaVeiculo(bool exibe)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblPlaca, DBEditPlaca, DBEditUfPlaca}) w->setVisible(exibe);
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit13Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n) || !b_transportadora->isEnabled()) return;
    const QVariant codigo = valor("SEQUENCIAL_TRANSPORTADORA");
    platform::Connection& banco = n.database()->connection();
    std::optional<QVariantMap> transportadora;
    if (TransportadoraInformada(codigo)) {
        const platform::Result r = banco.exec(uR"(
            SELECT t.razao_social, t.placa_veiculo, t.uf_placa, t.id_entidade
              FROM tulva_ven.transportadora t WHERE t.sequencial_transportadora = :codigo)"_s,
                                              {{u"codigo"_s, codigo}});
        if (r.rowCount() > 0) {
            transportadora = LinhaComoMapa(r);
            transportadora->insert(u"ATIVA"_s,
                                   frame::EntidadeAtiva(banco, platform::valueOrZero(transportadora->value(u"ID_ENTIDADE"_s))));
        }
    }
    const SaidaTransportadora s = RegraTransportadora(codigo, transportadora);
    if (s.naoEncontrada) {
        platform::Messages::padrao(u"Tranportadora não encontrada ou não cadastrada!"_s, QMessageBox::Warning);
        DBEdit13->setFocus();
        platform::abortSilently();
    }
    EscreveCampos(n, s.escritas);
    if (s.inativa)
        throw platform::Error(u"Atenção! Essa Transportadora encontra-se inativada no Sistema. Verificar o Cadastro de Entidades! "_s);
}

// A town chosen in the global lookup by its name (its id), Null when the user gave up.
QVariant TF_Nota_Entrada_Detalhe_Novo::PesquisaCidade()
{
    QVariant escolhida;
    frame::F_PesquisaGlobal5->Open(u"SELECT c.id_cidade AS \"Código\", c.descricao AS \"Cidade\", c.uf AS \"UF\" FROM tulva_fin.cidade c"_s,
                                   1, escolhida, frame::pgWordSearch, 1, 2);
    return escolhida;
}

// A lookup's choice written into the note's column (the note put into editing first); false, and
// nothing written, when the user gave up.
bool TF_Nota_Entrada_Detalhe_Novo::PoeEscolhaNaNota(const QString& coluna, const QVariant& escolhida)
{
    if (platform::isNull(escolhida)) return false;
    platform::Query& n = nota();
    if (!EmEdicao(n)) n.edit();
    n.field(coluna).setValue(escolhida);
    return true;
}

void TF_Nota_Entrada_Detalhe_Novo::b_transportadoraClick()
{
    DBEdit13->setFocus();
    const QVariant escolhida = frame::PesquisaPalavra(uR"(
        SELECT /*PRG #4407*/ t.razao_social AS "Razão Social", t.sequencial_transportadora AS "Código"
          FROM tulva_ven.transportadora t
         WHERE upper(t.razao_social) LIKE :wordsearch
         ORDER BY t.razao_social)"_s,
                                                      {}, 2);
    if (!PoeEscolhaNaNota(u"SEQUENCIAL_TRANSPORTADORA"_s, escolhida)) return;
    DBEdit13Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit17Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    const QString codigo = valor("CODIGO_MODALIDADE_TRANSPORTE").toString().trimmed();
    std::optional<QVariantMap> modalidade;
    if (!codigo.isEmpty()) {
        const platform::Result r = n.database()->connection().exec(uR"(
            SELECT m.id_modalidade_transporte, m.descricao AS descricao_modalidade_transp, m.utiliza_placa
              FROM tulva_mat.modalidade_transporte m WHERE m.codigo_modalidade_transporte = :codigo
             ORDER BY m.id_modalidade_transporte LIMIT 1)"_s,
                                                                   {{u"codigo"_s, codigo}});
        if (r.rowCount() > 0) modalidade = LinhaComoMapa(r);
    }
    const SaidaModalidadeTransporte s = RegraModalidadeTransporte(codigo, modalidade);
    if (s.naoEncontrada) {
        platform::Messages::padrao(u"Modalidade de Transporte não encontrada!"_s, QMessageBox::Warning);
        DBEdit17->setFocus();
        platform::abortSilently();
    }
    EscreveCampos(n, s.escritas);
    if (s.exibePlaca) ExibePlacaVeiculo(*s.exibePlaca);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modalidadeClick()
{
    DBEdit17->setFocus();
    const QVariant escolhida = frame::PesquisaPalavra(uR"(
        SELECT /*PRG #4407*/ m.codigo_modalidade_transporte AS "Código", m.descricao AS "Descrição"
          FROM tulva_mat.modalidade_transporte m
         WHERE upper(m.descricao) LIKE :wordsearch
         ORDER BY m.descricao)"_s,
                                                      {}, 1);
    if (!PoeEscolhaNaNota(u"CODIGO_MODALIDADE_TRANSPORTE"_s, escolhida)) return;
    DBEdit17Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeOrigemClick()
{
    DBEdit19->setFocus();
    const QVariant escolhida = PesquisaCidade();
    if (!PoeEscolhaNaNota(u"ORIGEM_FRETE"_s, escolhida)) return;
    DBEdit19Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::btnCidadeDestinoClick()
{
    DBEdit22->setFocus();
    const QVariant escolhida = PesquisaCidade();
    if (!PoeEscolhaNaNota(u"DESTINO_FRETE"_s, escolhida)) return;
    DBEdit22Exit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit19Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    n.field(u"CID_ORIG_DESC"_s)
        .setValue(n.database()->connection().scalar(u"SELECT c.descricao FROM tulva_fin.cidade c WHERE c.id_cidade = :id"_s,
                                                    {{u"id"_s, valor("ORIGEM_FRETE")}}));
}

void TF_Nota_Entrada_Detalhe_Novo::DBEdit22Exit()
{
    platform::Query& n = nota();
    if (!EmEdicao(n)) return;
    n.field(u"CID_DEST_DESC"_s)
        .setValue(n.database()->connection().scalar(u"SELECT c.descricao FROM tulva_fin.cidade c WHERE c.id_cidade = :id"_s,
                                                    {{u"id"_s, valor("DESTINO_FRETE")}}));
}

void TF_Nota_Entrada_Detalhe_Novo::AtualizaTransportadoraParticipante()
{
    platform::Query& n = nota();
    EntradaPropostaTransportadora e;
    e.modelo = valor("CODIGO_MODELO_DOCUMENTO").toString().trimmed();
    e.abaVisivel = PageControl2->isTabVisible(PageControl2->indexOf(tbsTransporte));
    e.cliente = valor("CODIGO_CLIENTE");
    e.fornecedor = valor("CODIGO_FORNECEDOR");
    e.clienteAnterior = v_codigo_cliente_old;
    e.fornecedorAnterior = v_codigo_fornecedor_old;
    e.inserindo = n.state() == platform::DatasetState::Insert;
    e.editando = n.state() == platform::DatasetState::Edit;
    e.transportadoraNota = valor("SEQUENCIAL_TRANSPORTADORA");
    std::optional<QVariant> encontrada;
    if (const std::optional<double> participante = ParticipanteDaProposta(e)) {
        // The participant's code is read as the carrier's entity, as the carriers are registered.
        const platform::Result r = n.database()->connection().exec(uR"(
            SELECT t.sequencial_transportadora
              FROM tulva_ven.transportadora t
              JOIN tulva_ven.entidade en ON en.id_entidade = t.id_entidade
             WHERE t.id_entidade = :entidade
             ORDER BY t.sequencial_transportadora LIMIT 1)"_s,
                                                                   {{u"entidade"_s, *participante}});
        if (r.rowCount() > 0) encontrada = r.value(0, 0);
    }
    const SaidaPropostaTransportadora s = RegraPropostaTransportadora(e, encontrada);
    bool escreve = s.escreve.has_value();
    if (s.pergunta)
        escreve = platform::Messages::padrao(u"Deseja alterar a Transportadora da aba de Transporte ?"_s, QMessageBox::Question,
                                             QMessageBox::Yes | QMessageBox::No)
                  == QMessageBox::Yes;
    if (escreve) n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).setValue(*s.escreve);
    if (s.limpaRazao) n.field(u"RAZAO_SOCIAL"_s).setValue(QVariant());
    if (s.saiTransportadora) DBEdit13Exit();
}

} // namespace tulva::entry_notes::detail

// ---- the related note by its number, the NF-e's situation

namespace tulva::entry_notes::detail {

namespace {

using namespace Qt::StringLiterals;

// A value of the current related-documents row, Null when the row has no such column.
QVariant ValorDocumento(platform::Query& q, const char* campo)
{
    platform::Field* f = q.findField(QString::fromLatin1(campo));
    return f ? f->value() : QVariant();
}

QVariant TextoOuNulo(const QVariant& v)
{
    const QString t = platform::isNull(v) ? QString() : v.toString().trimmed();
    return t.isEmpty() ? QVariant() : QVariant(t);
}

} // namespace

double TF_Nota_Entrada_Detalhe_Novo::sequencial_nota(TTipo_Nota tipo)
{
    platform::Query& d = *q_DocumentosRelacionados;
    platform::Connection& banco = nota().database()->connection();
    const bool saida = tipo == TTipo_Nota::tn_Saida;
    const QString qual = saida ? u"saída"_s : u"entrada"_s;
    const QVariant serie = TextoOuNulo(ValorDocumento(d, "SERIE")), especie = TextoOuNulo(ValorDocumento(d, "ESPECIE"));
    platform::Result r = saida
        // Series, species and romaneio narrow the search only when they were typed.
        ? banco.exec(uR"(
            SELECT /*PRG #1754*/ count(*) OVER () AS total, s.sequencial_nota_saida AS chave, s.situacao
              FROM tulva_mat.nota_saida s
             WHERE s.nota_saida = CAST(:numero AS numeric)
               AND (CAST(:romaneio AS numeric) IS NULL OR s.sequencial_romaneio = CAST(:romaneio AS numeric))
               AND (CAST(:serie AS varchar) IS NULL OR s.serie = CAST(:serie AS varchar))
               AND (CAST(:especie AS varchar) IS NULL OR s.especie = CAST(:especie AS varchar))
             LIMIT 2)"_s,
                     {{u"numero"_s, ValorDocumento(d, "NUMERO_DOCUMENTO")},
                      {u"romaneio"_s, TextoOuNulo(ValorDocumento(d, "SEQUENCIAL_ROMANEIO"))},
                      {u"serie"_s, serie},
                      {u"especie"_s, especie}})
        // The participant's CNPJ narrows it only when the row carries one.
        : banco.exec(uR"(
            SELECT /*PRG #1754*/ count(*) OVER () AS total, x.chave, x.situacao
              FROM (SELECT n.sequencial_nota_entrada AS chave, n.situacao
                      FROM tulva_mat.nota_entrada n
                      JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
                     WHERE n.nota_entrada = CAST(:numero AS numeric) AND n.serie = CAST(:serie AS varchar)
                       AND n.especie = CAST(:especie AS varchar)
                       AND (CAST(:cnpj AS varchar) IS NULL OR c.cgc = CAST(:cnpj AS varchar))
                    UNION
                    SELECT n.sequencial_nota_entrada, n.situacao
                      FROM tulva_mat.nota_entrada n
                      JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
                     WHERE n.nota_entrada = CAST(:numero AS numeric) AND n.serie = CAST(:serie AS varchar)
                       AND n.especie = CAST(:especie AS varchar)
                       AND (CAST(:cnpj AS varchar) IS NULL OR f.cgc = CAST(:cnpj AS varchar))) x
             LIMIT 2)"_s,
                     {{u"numero"_s, ValorDocumento(d, "NUMERO_DOCUMENTO")},
                      {u"serie"_s, serie},
                      {u"especie"_s, especie},
                      {u"cnpj"_s, TextoOuNulo(ValorDocumento(d, "CODIGO_FORNECEDOR"))}});
    const auto informa = [](const QString& texto) {
        platform::Messages::padrao(texto, QMessageBox::Information);
        return -1.0;
    };
    if (r.rowCount() == 0)
        return informa(u"A nota de "_s + qual + u" informada não foi localizada. Por favor, verifique os dados!"_s);
    if (platform::valueOrZero(r.value(0, u"total"_s)) > 1)
        return informa(subforms::TextoVariasNotasRelacionadas(saida));
    const double chave = platform::valueOrZero(r.value(0, u"chave"_s));
    if (!saida && chave == valor("SEQUENCIAL_NOTA_ENTRADA").toDouble())
        return informa(u"Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"_s);
    const QString situacaoNota = r.value(0, u"situacao"_s).toString();
    if (situacaoNota.startsWith(u'C') || situacaoNota.startsWith(u'R'))
        return informa(u"Operação não permitida! Nota Fiscal Cancelada ou Denegada!"_s);
    return chave;
}

QString TF_Nota_Entrada_Detalhe_Novo::retornaSituacaoNfe(double sequencialNotaEntrada)
{
    const platform::Result r = nota().database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ f.situacao
          FROM tulva_mat.nota_entrada n
          JOIN tulva_nfe.nota_fiscal f ON f.id_nota_fiscal = n.id_nota_fiscal
         WHERE n.sequencial_nota_entrada = :nota)"_s,
                                                                    {{u"nota"_s, sequencialNotaEntrada}});
    return r.rowCount() == 0 ? u"D"_s : r.value(0, 0).toString();
}

} // namespace tulva::entry_notes::detail

namespace tulva::entry_notes::detail {

using namespace Qt::StringLiterals;

// ---- the items' commands and posting

namespace {

// The row's values (and the values it was read with) by the columns' upper-case names.
void CarregaLinha(const platform::Dataset& q, QVariantMap& valores, QVariantMap* antigos)
{
    for (const auto& f : q.fields()) {
        const QString nome = f->name().toUpper();
        valores.insert(nome, q.valueOf(*f));
        if (antigos) antigos->insert(nome, q.oldValueOf(*f));
    }
}

bool MesmoValor(const QVariant& a, const QVariant& b)
{
    if (platform::isNull(a) || platform::isNull(b)) return platform::isNull(a) == platform::isNull(b);
    return a.toString() == b.toString();
}

// Writes back to the row every value that differs from what it holds.
void GravaLinha(platform::Dataset& q, const QVariantMap& valores)
{
    for (auto it = valores.begin(); it != valores.end(); ++it) {
        platform::Field* f = q.findField(it.key());
        if (!f || MesmoValor(q.valueOf(*f), it.value())) continue;
        q.setValueOf(*f, it.value());
    }
}

// ValidaAlmoxarifado's row: the stock room of the company holding the material, and whether active.
std::optional<AlmoxarifadoLido> LeAlmoxarifado(platform::Connection& banco, const QVariant& empresa, const QVariant& material,
                                               const QVariant& almoxarifado)
{
    const platform::Result a = banco.exec(uR"(
        SELECT /*PRG #1754*/ a.nome, a.codigo_almoxarifado, e.ativo
          FROM tulva_mat.v_almoxarifado a
          JOIN tulva_mat.estoque e ON e.codigo_almoxarifado = a.codigo_almoxarifado
         WHERE a.codigo_empresa = :empresa AND e.codigo_material = :material AND a.codigo_almoxarifado = :almox)"_s,
                                          {{u"empresa"_s, empresa}, {u"material"_s, material}, {u"almox"_s, almoxarifado}});
    if (a.rowCount() == 0) return std::nullopt;
    return AlmoxarifadoLido{a.value(0, 0).toString(), a.value(0, 2).toString() == u"0"_s ? 0 : 1};
}

// The items' keys as one bound text, for statements over all of them at once.
QString ListaChaves(const QList<double>& chaves)
{
    QStringList t;
    for (double c : chaves) t << QString::number(c, 'f', 0);
    return t.join(u',');
}

} // namespace

bool TF_Nota_Entrada_Detalhe_Novo::Verifica_RateioItem()
{
    platform::Connection& banco = nota().database()->connection();
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    platform::Query& q = *Q_Item_Entrada;
    // The distribution's key: the item window's cost-object table when it is open, else the item.
    QVariant material = q.field(u"CODIGO_MATERIAL"_s).value(), almox = q.field(u"CODIGO_ALMOXARIFADO"_s).value();
    QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    bool possuiLinhas = false;
    if (janela && janela->Q_Objeto_Custo_Empenho && janela->Q_Objeto_Custo_Empenho->active()) {
        possuiLinhas = !janela->Q_Objeto_Custo_Empenho->isEmpty();
    }
    const platform::Result t = banco.exec(uR"(
        SELECT /*PRG #1754*/ COALESCE(SUM(o.valor), 0) AS total, SUM(COALESCE(o.quantidade_os_manutencao, 0)) AS quantidade,
               COUNT(*) AS linhas
          FROM tulva_mat.objeto_custo_item_entrada o
         WHERE o.sequencial_nota_entrada = :nota AND o.codigo_material = :material AND o.codigo_almoxarifado = :almox)"_s,
                                          {{u"nota"_s, chave}, {u"material"_s, material}, {u"almox"_s, almox}});
    RateioItem r;
    auto v = [&](const char* c) { return platform::valueOrZero(q.field(QString::fromLatin1(c)).value()); };
    r.valorMercadoria = v("VALOR_MERCADORIA");
    r.valorTotal = v("VALOR_TOTAL");
    r.descontoNota = v("DESCONTO_NOTA");
    r.valorFrete = v("VALOR_FRETE");
    r.despesasAcessorias = v("DESPESAS_ACESSORIAS");
    r.valorIcmsSt = v("VALOR_ICMS_ST");
    r.valorIcmsStRetido = v("VALOR_ICMS_ST_RETIDO");
    r.quantidadeConversao = v("QUANTIDADE_CONVERSAO");
    r.descontosNota = platform::valueOrZero(valor("DESCONTOS"));
    r.totalProdutosMaisServicos = platform::valueOrZero(valor("TOTAL_PRODUTOS")) + platform::valueOrZero(valor("VALOR_SERVICOS"));
    r.exigeOsMntAplicacaoDireta = Inteiro(valor("EXIGE_OS_MNT_APLICACAO_DIRETA"));
    r.situacaoNota = valor("SITUACAO").toString();
    r.totalRateado = platform::valueOrZero(t.value(0, u"total"_s));
    r.quantidadeOs = platform::valueOrZero(t.value(0, u"quantidade"_s));
    r.possuiLinhas = possuiLinhas || t.value(0, u"linhas"_s).toInt() > 0;
    r.dialogoXmlAberto = F_Dados_XML_Novo && F_Dados_XML_Novo->isVisible() && !NotaGeradaPorXML;
    const VerificacaoRateio resultado = detail::Verifica_RateioItem(r);
    if (resultado.mensagem) frame::AvisaRecusa(janela, *resultado.mensagem);
    return resultado.aceito;
}

int TF_Nota_Entrada_Detalhe_Novo::NotaReferenciada()
{
    // Read with the note (and again on every tab change); a note not read yet is read now.
    if (!Q_VerificaNotasReferenciadas->active()) {
        Q_VerificaNotasReferenciadas->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
    }
    return Q_VerificaNotasReferenciadas->isEmpty() ? 0 : Q_VerificaNotasReferenciadas->field(u"REFERENCIADA"_s).asInteger();
}

QString TF_Nota_Entrada_Detalhe_Novo::ValidaAlmoxarifado(double codigo_almoxarifado, double codigo_empresa,
                                                         double codigo_material)
{
    const std::optional<AlmoxarifadoLido> linha =
        LeAlmoxarifado(nota().database()->connection(), codigo_empresa, codigo_material, codigo_almoxarifado);
    const ResultadoAlmoxarifado a = detail::ValidaAlmoxarifado(linha, codigo_almoxarifado, codigo_empresa, codigo_material);
    if (a.recusa) frame::AvisaRecusa(nullptr, *a.recusa);
    return a.nome;
}

void TF_Nota_Entrada_Detalhe_Novo::BeforePostItemEntrada()
{
    platform::Query& q = *Q_Item_Entrada;
    PostagemItem p;
    CarregaLinha(q, p.item, &p.antigo);
    CarregaLinha(nota(), p.nota, nullptr);
    p.inserindo = q.state() == platform::DatasetState::Insert;
    p.importandoMultiCTe = ImportacaoMultiCTeAtiva;
    const LeiturasPostagem l = LeiturasPostagemItem();
    ResultadoPostagem r;
    const auto recusa = detail::BeforePostItemEntrada(p, l, r);
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    if (recusa) frame::MostraRecusa(janela, *recusa);
    GravaLinha(q, p.item);
}

LeiturasPostagem TF_Nota_Entrada_Detalhe_Novo::LeiturasPostagemItem()
{
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    const bool janelaNoItem = janela && janela->MainTable == Q_Item_Entrada;
    LeiturasPostagem l;
    const platform::Result cat = nota().database()->connection().exec(uR"(
        SELECT /*PRG #1754*/ COALESCE(c.nota_complemento, 0) AS nota_complemento,
               COALESCE(c.nota_transferencia_icms, 0) AS nota_transferencia_icms,
               COALESCE(c.objeto_custo_item_nota_entrada, 0) AS objeto_custo_item_nota_entrada,
               COALESCE(c.importacao, 0) AS importacao, COALESCE(c.ressarcimento_st, 0) AS ressarcimento_st
          FROM tulva_mat.categoria_nota_entrada c
         WHERE c.numero = :categoria)"_s,
                                            {{u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    if (cat.rowCount() > 0) {
        l.categoria.NOTA_COMPLEMENTO = cat.value(0, 0).toInt();
        l.categoria.NOTA_TRANSFERENCIA_ICMS = cat.value(0, 1).toInt();
        l.categoria.OBJETO_CUSTO_ITEM_NOTA_ENTRADA = cat.value(0, 2).toInt();
        l.categoria.IMPORTACAO = cat.value(0, 3).toInt();
        l.categoria.RESSARCIMENTO_ST = cat.value(0, 4).toInt();
    }
    l.cfopEntrada = [this](PostagemItem& i) -> std::optional<frame::Recusa> {
        const QVariant cfop = i.item.value(u"CODIGO_NATUREZA_OPERACAO"_s);
        if (platform::isNull(cfop)) return std::nullopt;
        const items::Verdito v = items::ValidaCFOPEntrada(items::LeCfop(nota().database()->connection(), cfop));
        if (v.ok) return std::nullopt;
        return frame::Recusa{v.mensagem, {}, u"DBEdit18"_s, QMessageBox::Warning, {}};
    };
    // The CIAP instalments' check and the asset's making are the item window's (the CIAP and asset
    // work): until they come, those steps pass.
    if (janelaNoItem) {
        // The item window's routines work on the row itself: the table reads it again after them.
        l.valorUnitario = [this, janela](PostagemItem& i) {
            if (custoImportacaoNaPostagem) janela->Valor_UnitarioImportacao();
            else janela->Valor_Unitario();
            CarregaLinha(*Q_Item_Entrada, i.item, nullptr);
        };
        l.verificaSituacao = [this, janela](PostagemItem& i) {
            janela->verifica_situacao(items::ChamadaSituacao::SemAtualizacao);
            CarregaLinha(*Q_Item_Entrada, i.item, nullptr);
        };
    }
    l.rateioItem = [this](PostagemItem&) { return Verifica_RateioItem(); };
    // An import category's ten fields, in their order (ImportacaoItem.h).
    l.dadosImportacao = [](PostagemItem& i) { return items::validaDadosImportacao(i.item); };
    l.bemAgregado = [this](const QVariant& codigo) -> std::optional<std::pair<QString, QVariant>> {
        const platform::Result b = nota().database()->connection().exec(
            u"SELECT /*PRG #1754*/ b.descricao, b.id_bem FROM tulva_fis.bem b WHERE b.codigo_bem = CAST(:codigo AS varchar)"_s,
            {{u"codigo"_s, codigo}});
        if (b.rowCount() == 0) return std::nullopt;
        return std::pair<QString, QVariant>(b.value(0, 0).toString(), b.value(0, 1));
    };
    l.quantidadeConvertida = [this](const QVariant& m, const QVariant& qt, const QVariant& u) {
        return platform::valueOrZero(nota().database()->connection().scalar(
            u"SELECT tulva_mat_pkg_conta_corrente_estoque.quantidade_convertida(CAST(:m AS numeric), CAST(:q AS numeric), CAST(:u AS varchar))"_s,
            {{u"m"_s, m}, {u"q"_s, qt}, {u"u"_s, u}}));
    };
    l.totalLote = [this] {
        return platform::valueOrZero(nota().database()->connection().scalar(uR"(
            SELECT /*PRG #1754*/ COALESCE(SUM(lv.quantidade), 0)
              FROM tulva_mat.lote_validade lv WHERE lv.sequencial_item_entrada = :item)"_s,
                                                  {{u"item"_s, Q_Item_Entrada->field(u"SEQUENCIAL_ITEM_ENTRADA"_s).value()}}));
    };
    l.idMarcaBem = [this](const QVariant& codigo) {
        return nota().database()->connection().scalar(u"SELECT id_marca_bem FROM tulva_fis.marca_bem WHERE codigo = CAST(:codigo AS varchar)"_s,
                            {{u"codigo"_s, codigo}});
    };
    l.idModeloBem = [this](const QVariant& codigo, const QVariant& marca) {
        return nota().database()->connection().scalar(uR"(
            SELECT id_modelo_bem FROM tulva_fis.modelo_bem
             WHERE codigo = CAST(:codigo AS varchar) AND id_marca_bem = CAST(:marca AS numeric))"_s,
                            {{u"codigo"_s, codigo}, {u"marca"_s, marca}});
    };
    l.calcularDepreciacao = [this](const QVariant& categoria) {
        return nota().database()->connection().scalar(
            u"SELECT calcular_depreciacao FROM tulva_fis.categoria_bem WHERE id_categoria_bem = CAST(:c AS numeric)"_s,
            {{u"c"_s, categoria}});
    };
    l.substituicaoTributaria = [this](const QVariant& situacao) {
        return Inteiro(nota().database()->connection().scalar(
            u"SELECT substituicao_tributaria FROM tulva_fis.situacao_tributaria WHERE codigo = CAST(:s AS varchar)"_s,
            {{u"s"_s, situacao}}));
    };
    l.quebraPesoBoletim = [this]() -> std::optional<int> {
        const platform::Result b = nota().database()->connection().exec(uR"(
            SELECT /*PRG #1754*/ COALESCE(m.quebra_peso, 0) AS quebra_peso
              FROM tulva_ven.boletim_ocorrencia_dev bo
              JOIN tulva_ven.boletim_ocorrencia_dev_item bi ON bi.id_boletim_ocorrencia_dev = bo.id_boletim_ocorrencia_dev
              JOIN tulva_ven.produto pr ON pr.sequencial_produto = bi.sequencial_produto
              JOIN tulva_ven.motivo_devolucao_venda m ON m.codigo_motivo_devolucao_venda = bi.codigo_motivo_devolucao_venda
             WHERE bo.sequencial_nota_entrada = :nota AND pr.codigo_material = :material
             ORDER BY bo.id_boletim_ocorrencia_dev, bi.sequencial_item_pedido
             LIMIT 1)"_s,
                                              {{u"nota"_s, valor("SEQUENCIAL_NOTA_ENTRADA")},
                                               {u"material"_s, Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).value()}});
        if (b.rowCount() == 0) return std::nullopt;
        return b.value(0, 0).toInt();
    };
    l.boletimComEmbarqueL = [this] {
        Q_ItemPedidoBO->close();
        Q_ItemPedidoBO->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
        return !Q_ItemPedidoBO->isEmpty();
    };
    l.almoxarifado = [this] {
        return LeAlmoxarifado(nota().database()->connection(), valor("CODIGO_EMPRESA"), Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).value(),
                              Q_Item_Entrada->field(u"CODIGO_ALMOXARIFADO"_s).value());
    };
    l.operacaoStDief = [this](double valorSt, const QVariant& cfop) {
        return frame::OperacaoStDief(nota().database()->connection(), {u"DE"_s, u"FE"_s}, valorSt, cfop);
    };
    l.tipoReducaoIcms = [this](const QVariant& situacao) -> std::optional<int> {
        const platform::Result s = nota().database()->connection().exec(
            u"SELECT COALESCE(codigo_tipo_reducao, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = CAST(:s AS varchar)"_s,
            {{u"s"_s, situacao}});
        if (s.rowCount() == 0) return std::nullopt;
        return s.value(0, 0).toInt();
    };

    return l;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforePost()
{
    postagemItemAplica_ = false;
    platform::Query& q = *Q_Item_Entrada;
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    PostagemItem p;
    CarregaLinha(q, p.item, &p.antigo);
    CarregaLinha(nota(), p.nota, nullptr);
    p.inserindo = q.state() == platform::DatasetState::Insert;
    if (p.inserindo) p.antigo.clear();
    p.adicionaPeloItem = janela && janela->Estado().clickAdiciona;
    p.vSelecao = vSelecao;
    p.importandoMultiCTe = ImportacaoMultiCTeAtiva;
    p.Estoque = Estoque;
    p.obriga_ordem_compra = obriga_ordem_compra;
    p.contrato_despesa = contrato_despesa;
    p.solicita_boletim_ocorrencia = solicita_boletim_ocorrencia;
    p.utilizaQuantidadeCaixa = utilizaQuantidadeCaixa;
    p.vInformarQtdeAuxMovEstoque = vInformarQtdeAuxMovEstoque;
    p.vRealizaApontamentoRetornoNotaRemessa = vRealizaApontamentoRetornoNotaRemessa;
    p.NFE_transferenciaICMS = NFE_transferenciaICMS;
    if (janela) {
        p.controle_patrimonial = janela->Estado().controlePatrimonial;
        if (!janela->Estado().operacaoControlePatrimonial.isNull())
            p.vOperacaoControlePatrimonial = QString(janela->Estado().operacaoControlePatrimonial);
    }

    LeiturasPostagem l = LeiturasPostagemItem();
    // The item window's CIAP check (it tells the user why it refuses).
    if (janela && janela->isVisible())
        l.parcelasCiap = [janela](PostagemItem&) -> std::optional<frame::Recusa> {
            if (janela->validaSomaParcelaCIAPBem()) return std::nullopt;
            return frame::Recusa{};
        };
    // The item window's assets, in the post's unit: a later refusal takes them back with it.
    if (janela && janela->isVisible())
        l.bemPatrimonio = [janela](PostagemItem& p) { janela->BemPatrimonioNaPostagem(p.item, p.inserindo); };
    const ResultadoPostagem r = ExecutaPostagemItem(p, l);
    quebraPeso = r.quebraPeso;
    if (r.recusa) {
        GravaLinha(q, r.naRecusa);
        if (r.recusa->texto.isEmpty()) platform::abortSilently(); // its routine told the user
        frame::LevantaRecusa(*r.recusa);
    }
    if (r.pulado) return;
    GravaLinha(q, r.item);
    postagemItemAplica_ = true;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterPost()
{
    if (!postagemItemAplica_) return; // a selection change, or a row without material: nothing written
    postagemItemAplica_ = false;
    platform::Query& q = *Q_Item_Entrada;
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = NotaGeradaPorXML ? QVariant(SequenceNotaEntradaImportacao) : valor("SEQUENCIAL_NOTA_ENTRADA");
    // The row, the note's totals and the automatic tax lines in one unit (a savepoint inside the
    // item window's save): a failure anywhere leaves the row pending in the cache as typed. An
    // item without unit value or goods value is written like any other.
    const SomasCabecalho antes = LeSomasCabecalho();
    try {
        platform::Transaction unidade(banco);
        q.applyUpdates();
        AtualizaValorNota();
        RegeraTributacaoAutomatica(banco, chave);
        AtualizaValorNota();
        unidade.commit();
    } catch (...) {
        RestauraSomasCabecalho(antes);
        throw;
    }
    q.commitUpdates();
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    if (janela && DBEdit8 && !DBEdit8->isEnabled()) janela->configurarCampoDesconto(0, 0, u"S"_s);
    Valor_Total();
    if (janela && janela->DBEdit1 && janela->b_fornecedor) {
        const bool grade = frame::LeConfig(banco, u"compra_grade"_s).toInt() == 1;
        janela->DBEdit1->setReadOnly(grade);
        janela->b_fornecedor->setEnabled(!grade);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert()
{
    platform::Query& q = *Q_Item_Entrada;
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    auto poe = [&](const char* campo, const QVariant& v) {
        if (platform::Field* f = q.findField(QString::fromLatin1(campo))) q.setValueOf(*f, v);
    };
    // 2. The credit flags of the note's category.
    const platform::Result cat = banco.exec(uR"(
        SELECT /*PRG #1754*/ credita_icms, credita_ipi, credita_diferencial_aliquota
          FROM tulva_mat.categoria_nota_entrada WHERE numero = :categoria)"_s,
                                            {{u"categoria"_s, valor("SEQUENCIAL_CATEGORIA_ENTRADA")}});
    poe("CREDITA_ICMS", cat.rowCount() > 0 ? cat.value(0, 0) : QVariant(1));
    poe("CREDITA_IPI", cat.rowCount() > 0 ? cat.value(0, 1) : QVariant(0));
    poe("CREDITA_PIS", 0);
    poe("CREDITA_COFINS", 0);
    // 3. The keys.
    poe("SEQUENCIAL_NOTA_ENTRADA", chave);
    poe("SEQUENCIAL_ITEM_ENTRADA", frame::ProximoSequencial(banco, u"TULVA_MAT.SQ_ITEM_ENTRADA"_s));
    // 4. and 5. The amounts and flags a new item starts with.
    for (const char* c :
         {"VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA", "APLICACAO_DIRETA",
          "VALOR_BASE_DEPRECIACAO_BEM", "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA",
          "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM", "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST",
          "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS",
          "TRIBUTACAO_ALTERADA_MANUAL", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS",
          "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS",
          "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
          "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO",
          "IMPRIME_OBS_LIVROS", "IMPORT_VALOR_ADICIONAL_RENOV", "NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1",
          "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1",
          "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL", "BASE_DIFERENCIAL_ALIQUOTA",
          "LIBERA_BASE_DIF_ALIQUOTA", "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO",
          "LIBERA_VALOR_DESONERACAO1", "VALOR_ICMS_DESTACADO_NFE", "ALIQUOTA_ESTADO_ORIGEM",
          "VALOR_DIFERENCIAL_ALIQUOTA", "PREV_POSSUI_CONTRIBUICAO"})
        poe(c, 0);
    for (const char* c : {"CALCULAR_DEPRECIACAO", "TPVIA_TRANSPORTE_INTERMEDIARIO", "IMPORT_TIPO_INTERMEDIADOR"}) poe(c, 1);
    poe("CREDITA_DIFERENCIAL_ALIQUOTA", cat.rowCount() > 0 ? cat.value(0, 2) : QVariant());
    const bool pais5860 = lista_.Q_ConfigTulva().active() && !lista_.Q_ConfigTulva().isEmpty()
                          && lista_.Q_ConfigTulva().field(u"CODIGO_PAIS_EMPRESA"_s).asInteger() == 5860;
    // 6. A foreign note's IPI situation.
    if (Inteiro(valor("CODIGO_PAIS")) != 55 && !pais5860) poe("SITUACAO_TRIBUTARIA_IPI", u"003"_s);
    // 7. An import category's import kind.
    if (Inteiro(valor("IMPORTACAO")) == 1) poe("TIPO_DI", 0);
    // 8. The CFOP and ICMS situation of the note's last item.
    const platform::Result ultimo = banco.exec(uR"(
        SELECT /*PRG #1754*/ i.codigo_natureza_operacao, i.codigo_situacao_tributaria
          FROM tulva_mat.item_entrada i
         WHERE i.sequencial_nota_entrada = :nota
         ORDER BY i.sequencial_item_entrada DESC
         LIMIT 1)"_s,
                                               {{u"nota"_s, chave}});
    if (ultimo.rowCount() > 0) {
        if (!platform::isNull(ultimo.value(0, 0))) poe("CODIGO_NATUREZA_OPERACAO", ultimo.value(0, 0));
        if (!platform::isNull(ultimo.value(0, 1))) poe("CODIGO_SITUACAO_TRIBUTARIA", ultimo.value(0, 1));
    }
    // 9. and 10.
    poe("SITUACAO_TRIBUTARIA_PIS", 70);
    poe("SITUACAO_TRIBUTARIA_COFINS", 70);
    if (pais5860) poe("SITUACAO_TRIBUTARIA_IPI", u"003"_s);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit()
{
    if (vSelecao) return;
    const bool pais5860 = lista_.Q_ConfigTulva().active() && !lista_.Q_ConfigTulva().isEmpty()
                          && lista_.Q_ConfigTulva().field(u"CODIGO_PAIS_EMPRESA"_s).asInteger() == 5860;
    platform::Field* ipi = Q_Item_Entrada->findField(u"SITUACAO_TRIBUTARIA_IPI"_s);
    if (ipi && Inteiro(valor("CODIGO_PAIS")) != 55 && !pais5860 && Q_Item_Entrada->valueOf(*ipi).toString().isEmpty())
        Q_Item_Entrada->setValueOf(*ipi, u"003"_s);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterOpen()
{
    platform::Query& q = *Q_Item_Entrada;
    auto formato = [&](const QString& mascara, std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            if (platform::Field* f = q.findField(QString::fromLatin1(c))) f->displayFormat = mascara;
    };
    formato(u"###,###,##0.00"_s,
            {"VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "ICMS", "IPI", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO",
             "VALOR_DESCONTO", "VALOR_ACRESCIMO", "VALOR_BASE_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA",
             "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS", "DIFERENCIAL_ALIQUOTA",
             "VALOR_FRETE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
             "BASE_CALCULO_PIS", "BASE_CALCULO_ISS", "VALOR_ISS", "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF",
             "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO", "BASE_CALCULO_ICMS_ST_RETIDO", "DESCONTO_NOTA",
             "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS", "DIFAL_BASE_ICMS_DESTINO",
             "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA",
             "BASE_DIFERENCIAL_ALIQUOTA", "VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA"});
    formato(u"###,###,##0.0000"_s, {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"});
    formato(u",0.0000"_s, {"QUANTIDADE_UND", "ICMS_DIFERIDO"});
    formato(u"###,##0.0000000"_s, {"VALOR_UNITARIO"});
    formato(u"###,##0.000000"_s, {"CUSTO_MEDIO"});
    formato(u",0.0000000"_s, {"VALOR_UNITARIO_ITEM"});
    formato(u",0.00"_s, {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM"});
    const bool composicao = !q.isEmpty() && q.findField(u"POSSUI_COMPOSICAO"_s)
                            && Inteiro(q.field(u"POSSUI_COMPOSICAO"_s).value()) != 0;
    formato(composicao ? u",0.00"_s : u",0"_s, {"QUANTIDADE_CAIXA"});
    formato(u",0.000"_s, {"VALOR_BASE_CIAP_BEM"});
    formato(u"#0.00"_s,
            {"ALIQUOTA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS",
             "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO", "IMPRIME_OBS_ALIQUOTA_ICMS",
             "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV", "DIFAL_ALIQUOTA_ICMS_DESTINO",
             "DIFAL_PERCENTUAL_PARTILHA", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL",
             "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"});
    formato(u"#0.0000"_s, {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"});
}

void TF_Nota_Entrada_Detalhe_Novo::b_add_itemClick()
{
    if (!b_add_item->isEnabled()) return;
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    if (!janela) return;
    // The note is stored first, so that its first item has the note's key.
    GravaNotaEmEdicao();
    janela->NovoRegistro(*Q_Item_Entrada);
    habilitaDesabilitaCampos();
    Q_Item_Entrada->close();
    Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_itemClick()
{
    if (!b_modifica_item->isEnabled() || Q_Item_Entrada->isEmpty()) return;
    auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
    if (!janela) return;
    // The material of an existing item cannot change; its stock room can.
    if (janela->DBEdit11) janela->DBEdit11->setEnabled(true);
    if (janela->b_almoxarifado) janela->b_almoxarifado->setEnabled(true);
    Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).readOnly = true;
    if (janela->b_fornecedor) janela->b_fornecedor->setEnabled(false);
    NotaGeradaPorXML = false;
    try {
        janela->AlteraRegistro(*Q_Item_Entrada);
    } catch (...) {
        Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).readOnly = false;
        throw;
    }
    Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).readOnly = false;
    Q_Item_Entrada->close();
    Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")).open();
}

void TF_Nota_Entrada_Detalhe_Novo::ExcluiTitulosDifal(platform::Connection& banco, const QVariant& empresa,
                                                      const QVariant& chave)
{
    if (Inteiro(banco.scalar(uR"(
            SELECT /*PRG #1754*/ nvl(gerar_titulo_pagar_difal, 0) FROM tulva_mat.parametro_materiais
             WHERE codigo_empresa = :empresa)"_s,
                             {{u"empresa"_s, empresa}}))
        != 1)
        return;
    // A title that was paid or settled stays: the delete of the last item is refused with its number.
    const QVariant pago = banco.scalar(uR"(
        SELECT /*PRG #1754*/ t.numero_titulo
          FROM tulva_fin.titulo_pagar t
         WHERE t.sequencial_nota_entrada = :nota
           AND t.sequencial_tributacao_entrada IN (SELECT te.sequencial_tributacao_entrada FROM tulva_mat.tributacao_entrada te
                                                    WHERE te.sequencial_nota_entrada = :nota AND te.codigo_tipo_tributacao = 4
                                                      AND te.codigo_tipo_imposto = 1 AND te.diferencial_aliquota IS NOT NULL)
           AND (COALESCE(t.valor_pago, 0) <> 0 OR t.data_baixa IS NOT NULL)
         ORDER BY t.sequencial_titulo_pagar
         LIMIT 1)"_s,
                                       {{u"nota"_s, chave}});
    if (!platform::isNull(pago))
        throw platform::Error(u"O título a pagar DIFAL "_s + pago.toString()
                              + u" já foi pago ou baixado e não pode ser excluído. O último item da nota não pode ser excluído."_s);
    banco.execute(uR"(
        DELETE /*PRG #1754*/ FROM tulva_fin.titulo_pagar t
         WHERE t.sequencial_nota_entrada = :nota
           AND t.sequencial_tributacao_entrada IN (SELECT te.sequencial_tributacao_entrada FROM tulva_mat.tributacao_entrada te
                                                    WHERE te.sequencial_nota_entrada = :nota AND te.codigo_tipo_tributacao = 4
                                                      AND te.codigo_tipo_imposto = 1 AND te.diferencial_aliquota IS NOT NULL))"_s,
                  {{u"nota"_s, chave}});
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_itemClick()
{
    if (!b_exclui_item->isEnabled() || !Q_Item_Entrada->active() || Q_Item_Entrada->isEmpty()) return;
    platform::Query& q = *Q_Item_Entrada;
    const int selecionados = QuantidadeItensSelecionados();
    if (Inteiro(valor("IMPORTADA")) == 1 && selecionados != q.recordCount()) {
        platform::Messages::advertencia(u"Atenção! \nSelecione Todos os itens para realizar a exclusão.\nNão é permitido "
                                        u"excluir itens individuais quando a Nota Fiscal for importada por XML"_s);
        return;
    }
    if (selecionados == 0) {
        platform::Messages::informacao(u"Não há ítens selecionados!"_s);
        return;
    }
    if (!platform::Messages::confirmacao(u"Deseja excluir todos os registros selecionados?"_s)) return;

    // The selected items, and each one's discount for the note-discount correction.
    struct Excluido {
        double item, material;
        double desconto;
    };
    QList<Excluido> excluidos;
    QList<double> chaves;
    const platform::Field& sel = q.field(u"SELECIONADO"_s);
    const platform::Field& fItem = q.field(u"SEQUENCIAL_ITEM_ENTRADA"_s);
    const platform::Field& fMaterial = q.field(u"CODIGO_MATERIAL"_s);
    const platform::Field& fDesconto = q.field(u"VALOR_DESCONTO_ITEM"_s);
    for (int i = 0; i < q.recordCount(); ++i) {
        if (q.valueAt(i, sel).toInt() != 1) continue;
        excluidos.append({q.valueAt(i, fItem).toDouble(), q.valueAt(i, fMaterial).toDouble(),
                          platform::valueOrZero(q.valueAt(i, fDesconto))});
        chaves.append(excluidos.last().item);
    }
    platform::Connection& banco = nota().database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const QString lista = ListaChaves(chaves);
    QStringList materiais;
    for (const Excluido& e : excluidos) materiais << QString::number(e.material, 'f', 0);

    // Both questions before anything is written: No to either deletes nothing.
    if (Inteiro(banco.scalar(uR"(
            SELECT /*PRG #1754*/ count(*) FROM tulva_mat.lote_validade lv
             WHERE lv.etiqueta_impressa = 1
               AND lv.sequencial_item_entrada = ANY (string_to_array(:itens, ',')::numeric[]))"_s,
                             {{u"itens"_s, lista}}))
            > 0
        && !platform::Messages::confirmacao(u"Atenção!Existem etiquetas impressas para o lote de validade!Se confirmar a "
                                            u"exclusão as etiquetas deverão ser substituídas!Deseja continuar?"_s))
        return;
    if (Inteiro(banco.scalar(uR"(
            SELECT /*PRG #1754*/ count(*) FROM tulva_mat.conta_corrente_estoque_ajuste a
             WHERE a.sequencial_nota_entrada = :nota
               AND a.codigo_material = ANY (string_to_array(:materiais, ',')::numeric[]))"_s,
                             {{u"nota"_s, chave}, {u"materiais"_s, materiais.join(u',')}}))
            > 0
        && !platform::Messages::confirmacao(u"Atenção! Este item possui ajuste de recepção física, e caso seja excluído o "
                                            u"ajuste será excluído também. Deseja Continuar?"_s))
        return;

    q.disableControls();
    const SomasCabecalho antes = LeSomasCabecalho();
    try {
        platform::Transaction unidade(banco);
        const platform::Params itens{{u"itens"_s, lista}};
        for (const char* sql : {
                 "DELETE /*PRG #1754*/ FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada = ANY (string_to_array(:itens, ',')::numeric[])",
                 "DELETE /*PRG #1754*/ FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = ANY (string_to_array(:itens, ',')::numeric[])",
                 "DELETE /*PRG #1754*/ FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = ANY (string_to_array(:itens, ',')::numeric[])",
                 "DELETE /*PRG #1754*/ FROM tulva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = ANY (string_to_array(:itens, ',')::numeric[])",
                 "DELETE /*PRG #1754*/ FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = ANY (string_to_array(:itens, ',')::numeric[])",
             })
            banco.execute(QString::fromLatin1(sql), itens);
        banco.execute(uR"(
            DELETE /*PRG #1754*/ FROM tulva_mat.conta_corrente_estoque_ajuste
             WHERE sequencial_nota_entrada = :nota
               AND codigo_material = ANY (string_to_array(:materiais, ',')::numeric[])
               AND NOT EXISTS (SELECT 1 FROM tulva_mat.item_entrada i
                                WHERE i.sequencial_nota_entrada = :nota
                                  AND i.codigo_material = conta_corrente_estoque_ajuste.codigo_material))"_s,
                      {{u"nota"_s, chave}, {u"materiais"_s, materiais.join(u',')}});
        auto* janela = qobject_cast<items::TF_Nota_Entrada_Detalhe_Item_Novo*>(F_Nota_Entrada_Detalhe_Item_Novo.data());
        if (janela && DBEdit8 && !DBEdit8->isEnabled())
            for (const Excluido& e : excluidos) janela->configurarCampoDesconto(0, -e.desconto, u"S"_s);
        if (Inteiro(banco.scalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota"_s,
                                 {{u"nota"_s, chave}}))
            == 0)
            ExcluiTitulosDifal(banco, valor("CODIGO_EMPRESA"), chave);
        RegeraTributacaoAutomatica(banco, chave);
        AtualizaValorNota();
        unidade.commit();
    } catch (...) {
        RestauraSomasCabecalho(antes);
        q.enableControls();
        throw;
    }
    q.enableControls();
    q.close();
    q.bind(u"sequencial_nota_entrada"_s, chave).open();
    Valor_Total();
    habilitaDesabilitaCampos();
}

void TF_Nota_Entrada_Detalhe_Novo::edtPesqChange()
{
    platform::Query& q = *Q_Item_Entrada;
    if (edtPesq->text().isEmpty() || !q.active()) return;
    std::vector<ItemPesquisado> itens;
    const platform::Field& codigo = q.field(u"CODIGO_MATERIAL"_s);
    const platform::Field& nome = q.field(u"NOME_MATERIAL"_s);
    for (int i = 0; i < q.recordCount(); ++i)
        itens.push_back({QString::number(platform::valueOrZero(q.valueAt(i, codigo)), 'f', 0), q.valueAt(i, nome).toString()});
    const ResultadoPesquisa r = PesquisaItens(cbCampoPesq->currentText(), edtPesq->text(), itens);
    if (r.limpaTexto) edtPesq->clear();
    if (r.linha >= 0) q.setRecNo(r.linha + 1);
}

void TF_Nota_Entrada_Detalhe_Novo::PageControl1Change()
{
    platform::Query& n = nota();
    if (!n.active() || n.isEmpty() || !PageControl1) return;
    platform::Connection& banco = n.database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const QString situacao = valor("SITUACAO").toString().left(1);
    QWidget* aba = PageControl1->currentWidget();
    const bool abaItensVisivel = PageControl1->isTabVisible(PageControl1->indexOf(TabSheetItens));
    auto gravaCabecalho = [&] {
        if (situacao == u"F"_s) return;
        GravaNotaEmEdicao();
    };
    auto geraItens = [&] {
        banco.execute(u"CALL tulva_mat_pkg_item_entrada.gera_item_entrada(CAST(:sequencial_nota AS numeric))"_s,
                      {{u"sequencial_nota"_s, chave}});
    };
    // 1.
    Q_VerificaNotasReferenciadas->close();
    Q_VerificaNotasReferenciadas->bind(u"sequencial_nota_entrada"_s, chave).open();
    {
        // The header save and the package blocks below are one unit: a failure undoes them all.
        platform::Transaction unidade(banco);
        // 2. The taxes tab: a note without any summary line gets its automatic lines.
        if (aba == TabSheetImpostos && GrIcmsIpi && GrIcmsIpi->isVisibleTo(this)
            && Inteiro(banco.scalar(u"SELECT count(*) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :nota"_s,
                                    {{u"nota"_s, chave}}))
                   == 0)
            banco.execute(u"CALL tulva_mat_pkg_tributacao_entrada.gera_tributacao_item(CAST(:sequencial_nota AS numeric))"_s,
                          {{u"sequencial_nota"_s, chave}});
        // 3. The items tab: a note without items takes its orders' pending items.
        if (aba == TabSheetItens && GERAR_ITEM_ENTRADA == 1
            && Inteiro(banco.scalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :nota"_s,
                                    {{u"nota"_s, chave}}))
                   == 0) {
            gravaCabecalho();
            geraItens();
        }
        // 8. The financial tab: the header saved; the financial group shows from the costing
        // start date on, and then a freight note takes its distribution from the notes it carries.
        if (aba == TabSheetCusto) {
            gravaCabecalho();
            const QVariant inicio = frame::LeConfig(banco, u"DATA_SISTEMA_CUSTO_NE"_s);
            const QVariant entrada = valor("DATA_ENTRADA");
            const bool grupo = !platform::isNull(inicio) && !platform::isNull(entrada)
                               && inicio.toDate() <= entrada.toDate();
            GrCusto->setVisible(grupo);
            if (grupo)
                banco.execute(u"CALL tulva_mat_pkg_nota_entrada_custo.gera_custo_nota_frete(CAST(:sequencial_nota AS numeric))"_s,
                              {{u"sequencial_nota"_s, chave}});
        }
        // 9. With the items tab hidden and summary lines, the item generation runs as well (it
        // finds nothing for a note that has items).
        if (!abaItensVisivel && Q_Grid_Tributacao->active() && !Q_Grid_Tributacao->isEmpty()) geraItens();
        unidade.commit();
    }
    if (aba == TabSheetCusto) {
        Q_DistribuicaoCusto->close();
        Q_DistribuicaoCusto->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
        ReabreTotalCusto();
    }
    if (aba == TabSheetImpostos) AtualizaGradesTributacao(chave.toDouble());
    if (aba == TabSheetItens) {
        ReabreItensEmSilencio(chave);
        if (cbCampoPesq) cbCampoPesq->setCurrentIndex(0);
        if (edtPesq) {
            edtPesq->clear();
            if (TabSheetItens->isEnabled() && edtPesq->isVisibleTo(this)) edtPesq->setFocus(Qt::OtherFocusReason);
        }
    }
    // 5.
    habilitaDesabilitaCampos();
    // 6. The conference tab: the purchase and reception checks; the components' level only for a
    // note with composite items.
    if (aba == TabSheetConferencia) {
        AbreConferencia(chave);
        ExibeComponentesRecepcao(existemItensCompostos());
    }
    // 7.
    if (aba == TabSheetHistorico) {
        Q_HistoricoEquip->close();
        Q_HistoricoEquip->bind(u"sequencial_nota_entrada"_s, chave).open();
    }
    // 9. The summary's commands (and so its own pop-up's items).
    if (Q_Grid_Tributacao->active()) {
        const bool linhas = !Q_Grid_Tributacao->isEmpty();
        if (abaItensVisivel) {
            const platform::Field* origem = Q_Grid_Tributacao->findField(u"ORIGEM"_s);
            if (linhas && origem) b_exclui_tributacao->setEnabled(Q_Grid_Tributacao->valueOf(*origem).toString() != u"A"_s);
        } else if (linhas) {
            b_exclui_tributacao->setEnabled(true);
        } else {
            b_adiciona_tributacao->setEnabled(true);
            b_exclui_tributacao->setEnabled(true);
        }
    }
    // 10. A new note's entry date is fixed once it has payables.
    if (auxT == 0 && DBDateEdit1 && Q_Titulo_Pagar->active()) {
        const bool titulos = !Q_Titulo_Pagar->isEmpty();
        DBDateEdit1->setEnabled(!titulos);
        DBDateEdit1->setReadOnly(titulos);
    }
    // 11. The other taxes were re-read with the summary (AtualizaGradesTributacao) above.
    // 12.
    const bool aberta = situacao != u"F"_s && situacao != u"C"_s && situacao != u"R"_s && situacao != u"O"_s;
    ativaDesativaTela(aberta);
    // 13.
    if (Panel13) Panel13->hide();
    // 14.
    if (aba == TabSheetCusto) {
        Q_Titulo_Pagar->close();
        Q_Titulo_Pagar->bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, chave).open();
        controlaBotoesTitulosPagar();
    }
    // 15. The related documents: the kind and split locked once there are rows, the columns
    // by the kind.
    if (aba == tsDocumentosRelacionados) {
        if (!Q_Parametros->active()) Q_Parametros->bind(u"codigo_empresa"_s, valor("CODIGO_EMPRESA")).open();
        AplicaDocumentosRelacionados();
    }
    // 16. Only the note's own attachments are changed here (a title's belong to the title).
    if (aba == TabSheetAnexos && aberta && Q_NotaEntradaAnexos->active()) {
        const bool daNota = !Q_NotaEntradaAnexos->isEmpty() && Q_NotaEntradaAnexos->field(u"TIPO"_s).asString() == u"N"_s;
        B_ModificaAnexos->setEnabled(daNota);
        B_ExcluiAnexos->setEnabled(daNota);
    }
    // 17.
    verificaWorkflow();
}

void TF_Nota_Entrada_Detalhe_Novo::GravaNotaEmEdicao()
{
    platform::Query& n = nota();
    if (!n.editing()) n.edit();
    Grava();
    n.edit();
}

} // namespace tulva::entry_notes::detail
