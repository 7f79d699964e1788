// The ICMS group item a manual-note item takes its tax defaults from, the group's nature and the guide price.
#include "manual_notes/GrupoIcmsItemNotaAvulsa.h"

#include "platform/Connection.h"

namespace tulva::manual_notes {

using namespace Qt::StringLiterals;

namespace {

// S the customer's Simples Nacional flag, C its final-consumer flag, X the item's Simples exception.
const QString Q_GrupoIcmsItem = uR"(
SELECT CASE WHEN :simples = 1 AND x.excecao = 1 THEN i.cst_simples_nacional
            WHEN :consumidor = 1 THEN COALESCE(i.cst_consumidor_final, i.codigo_situacao_tributaria)
            ELSE i.codigo_situacao_tributaria END AS codigo_situacao_tributaria,
       COALESCE(CASE WHEN :simples = 1 AND x.excecao = 1 THEN i.aliquota_simples_nacional
                     WHEN :consumidor = 1 THEN COALESCE(i.aliquota_consumidor_final, COALESCE(i.aliquota, 0))
                     ELSE COALESCE(i.aliquota, 0) END, 0)::float8 AS aliquota,
       COALESCE(CASE WHEN :simples = 1 AND x.excecao = 1 THEN i.reducao_simples_nacional
                     WHEN :consumidor = 1 THEN COALESCE(i.reducao_consumidor_final, COALESCE(i.reducao, 0))
                     ELSE COALESCE(i.reducao, 0) END, 0)::float8 AS reducao,
       cf.codigo_situacao_ipi, i.iva_inciso, i.aliquota_interna_dest_difal, i.aliq_int_reducao_dest_difal,
       CASE WHEN i.tipo_fundo_pobreza_difal = 'G' THEN i.aliquota_fundo_pobreza_difal ELSE fp.percentual_fundo_pobreza END
           AS aliquota_fundo_pobreza_difal,
       COALESCE(id.aliquota_beneficio_fiscal, 0)::float8 AS aliquota_desoneracao_beneficio,
       CASE WHEN :simples = 1 AND :consumidor = 0 AND x.excecao = 1 THEN i.icms_diferido_simples_nacional
            WHEN :simples = 1 AND :consumidor = 0 AND x.excecao = 0 THEN i.icms_diferido
            WHEN :simples = 1 AND :consumidor = 1 AND x.excecao = 1 THEN i.icms_diferido_simples_nacional
            WHEN :simples = 1 AND :consumidor = 1 AND x.excecao = 0 THEN COALESCE(i.icms_diferido_consumidor_final, i.icms_diferido)
            WHEN :simples = 0 AND :consumidor = 1 THEN COALESCE(i.icms_diferido_consumidor_final, i.icms_diferido)
            WHEN :simples = 0 AND :consumidor = 0 THEN i.icms_diferido
            ELSE 0 END AS icms_diferido,
       COALESCE(i.possui_excecao_base_pis_cofins, 0) AS possui_excecao_base_pis_cofins,
       COALESCE(i.deduz_icms_base_pis, 0) AS deduz_icms_base_pis, COALESCE(i.deduz_icms_base_cofins, 0) AS deduz_icms_base_cofins,
       COALESCE(i.deduz_fecp_base_pis, 0) AS deduz_fecp_base_pis, COALESCE(i.deduz_fecp_base_cofins, 0) AS deduz_fecp_base_cofins,
       COALESCE(i.forma_difal_consumidor_final, 'N') AS forma_difal_consumidor_final,
       COALESCE(i.reducao_substituicao, 0)::float8 AS reducao_substituicao, COALESCE(i.icms_interno, 0)::float8 AS icms_interno,
       COALESCE(cp.aliquota_credito_presumido, 0)::float8 AS aliquota_credito_presumido,
       COALESCE(cp.aliquota_retencao, 0)::float8 AS aliquota_retencao, cp.beneficio_fiscal, cp.uf, cp.decreto, cp.codigo_ajuste,
       cp.id_historico_icms, cp.observacao, COALESCE(cp.gerar_titulo_pagar_retencao, 0) AS gerar_titulo_pagar_retencao,
       cp.codigo_ajuste_apuracao, COALESCE(cp.aliquota_custo_icms, 0)::float8 AS aliquota_custo_icms,
       COALESCE(id.possui_resolucao_sefaz_33, 0) AS possui_resolucao_sefaz_33,
       COALESCE(id.aliquota_beneficio_fiscal, 0)::float8 AS aliquota_beneficio_fiscal,
       COALESCE(id.reducao_beneficio_fiscal, 0)::float8 AS reducao_beneficio_fiscal,
       CASE WHEN id.possui_resolucao_sefaz_33 = 1 THEN id.codigo_ajuste END AS codigo_ajuste_icms_desonerado
  FROM tulva_ven.produto p
  JOIN tulva_ven.produto caixa ON caixa.codigo_material = p.codigo_material AND caixa.quantidade_caixa = 1
  JOIN tulva_ven.item_grupo_icms i ON i.sequencial_grupo_icms = caixa.sequencial_grupo_icms
                                  AND i.codigo_regiao_uf = :regiao AND i.sequencial_categoria_pedido = :categoria
 CROSS JOIN LATERAL (SELECT COALESCE(i.possui_excec_simples_nacional, 0) AS excecao) x
  LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
  LEFT JOIN tulva_ven.aliquota_fundo_pobreza fp ON fp.uf = :uf AND fp.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
  LEFT JOIN tulva_ven.grupo_icms_beneficio_fiscal cp ON cp.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms
                                                    AND cp.beneficio_fiscal = 'CP' AND cp.codigo_empresa = :empresa
  LEFT JOIN tulva_ven.grupo_icms_beneficio_fiscal id ON id.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms
                                                    AND id.beneficio_fiscal = 'ID'
 WHERE p.codigo_produto::text = :produto
 ORDER BY i.sequencial_item_grupo_icms
 LIMIT 1)"_s;

} // namespace

// Fetches one row with the customer-dependent choices already made in SQL, so callers get final
// values. The Simples values win when both the customer flag and the item's exception are 1;
// otherwise a final consumer gets its own values, falling back to the general ones. With a general
// rate of 18 and no consumer rate, a final consumer gets 18. A Simples rate that is Null gives 0
// instead, without falling back. The group comes from the product of the same material with
// quantidade_caixa 1, not from the product asked for.
std::optional<ItemGrupoIcms> LeItemGrupoIcms(platform::Connection& banco, const ChaveGrupoIcms& c)
{
    auto r = banco.exec(Q_GrupoIcmsItem, {{u"simples"_s, c.simplesNacional},
                                          {u"consumidor"_s, c.consumidorFinal},
                                          {u"regiao"_s, c.regiao},
                                          {u"categoria"_s, c.categoria},
                                          {u"uf"_s, c.ufCliente},
                                          {u"empresa"_s, c.empresa},
                                          {u"produto"_s, c.codigoProduto.trimmed()}});
    // No row means the product is unknown, its material has no product with quantidade_caixa 1, or
    // the group has no item for this region and category. A missing benefit or poverty-fund row
    // does not cause this, as those are left joins. When several items match, the lowest
    // sequencial_item_grupo_icms is taken.
    if (r.rowCount() == 0) return std::nullopt;
    int k = 0;
    // Each call moves on one column, so the assignments below must stay in SELECT order, one call
    // per statement. A column added in the middle of the query needs its assignment at the same
    // place here.
    const auto v = [&r, &k] { return r.value(0, k++); };
    ItemGrupoIcms i;
    i.codigoSituacaoTributaria = v().toString();
    i.aliquota = v().toDouble();
    i.reducao = v().toDouble();
    i.codigoSituacaoIpi = v().toString();
    i.ivaInciso = v().toString();
    // These three stay QVariant because the query does not replace their Null with 0, so a rate
    // that was not given can be told from a rate of zero. The poverty-fund rate is the group
    // item's own when its type is 'G', and otherwise the one stored for the state and the
    // product's fiscal classification.
    i.aliquotaInternaDestDifal = v();
    i.aliqIntReducaoDestDifal = v();
    i.aliquotaFundoPobrezaDifal = v();
    i.aliquotaDesoneracaoBeneficio = v().toDouble();
    // May be Null too. The Simples value applies only with the item's exception; without it, a
    // Simples customer is treated like any other, and a final consumer falls back to the general
    // value.
    i.icmsDiferido = v();
    i.possuiExcecaoBasePisCofins = v().toInt();
    i.deduzIcmsBasePis = v().toInt();
    i.deduzIcmsBaseCofins = v().toInt();
    i.deduzFecpBasePis = v().toInt();
    i.deduzFecpBaseCofins = v().toInt();
    i.formaDifalConsumidorFinal = v().toString();
    i.reducaoSubstituicao = v().toDouble();
    i.icmsInterno = v().toDouble();
    // From here to aliquotaCustoIcms the values come from the 'CP' benefit of the given company.
    // Without such a row the numbers are 0, the texts empty and the history Null.
    i.aliquotaCreditoPresumido = v().toDouble();
    i.aliquotaRetencao = v().toDouble();
    i.beneficioFiscal = v().toString();
    i.ufBeneficio = v().toString();
    i.decreto = v().toString();
    i.codigoAjuste = v().toString();
    i.idHistoricoIcms = v();
    i.observacao = v().toString();
    i.gerarTituloPagarRetencao = v().toInt();
    i.codigoAjusteApuracao = v().toString();
    i.aliquotaCustoIcms = v().toDouble();
    // These last four come from the 'ID' benefit, which is joined without a company filter. The
    // adjustment code is filled only when the resolution flag is 1. The benefit rate is the same
    // column already read into aliquotaDesoneracaoBeneficio.
    i.possuiResolucaoSefaz33 = v().toInt();
    i.aliquotaBeneficioFiscal = v().toDouble();
    i.reducaoBeneficioFiscal = v().toDouble();
    i.codigoAjusteIcmsDesonerado = v().toString();
    return i;
}

QString AvisoItemGrupoIcmsAusente(const QVariant& codigoGrupo, const QVariant& regiao, const QVariant& categoria)
{
    // A Null key adds no text, so the message is still built, with a blank in that place.
    return u"Verifique o Grupo de ICMS: "_s + codigoGrupo.toString() + u". Não localizado Item para o Destino: "_s + regiao.toString()
           + u" e Categoria: "_s + categoria.toString();
}

// Tells whether a presumed-credit benefit has the data its bookkeeping needs. The fields are
// tested in the array's order and only the first blank one is reported: with codigoAjuste filled
// but both codigoAjusteApuracao and the history missing, the user reads about
// codigoAjusteApuracao.
std::optional<QString> RecusaCreditoPresumido(const ItemGrupoIcms& i)
{
    // An item read without a 'CP' row has an empty beneficioFiscal and leaves here, so its blank
    // fields are not reported.
    if (i.beneficioFiscal != u"CP") return std::nullopt;
    const struct {
        QString valor;
        const char* meio;
    } partes[] = {
        {i.codigoAjuste, ", porém não foi informado o Código Ajuste Doc. Fiscal da Apuração e EFD"},
        {i.codigoAjusteApuracao, ", porém não foi informado o Código Ajuste Apuração ICMS da Apuração e EFD "},
        {i.idHistoricoIcms.isNull() ? QString() : i.idHistoricoIcms.toString(), ", porém não foi informado o Histórico da Apuração e EFD"},
        {i.observacao, ", porém não foi informado a Observação da Apuração e EFD"},
    };
    // Text made only of spaces counts as blank. The middle parts are plain char literals with
    // accented letters, so they go through fromUtf8 before being joined.
    for (const auto& p : partes)
        if (p.valor.trimmed().isEmpty())
            return u"ATENÇÃO: Grupo de ICMS possui alíquota de Crédito Presumido informada para o estado de "_s + i.ufBeneficio
                   + QString::fromUtf8(p.meio) + u"Por favor, corrija a parametrização ou contacte o Suporte!"_s;
    return std::nullopt;
}

// State and category are read from the stored note, so its row must already be visible to this
// connection. Without comProduto the product filter is switched off and every group of that region
// and category takes part. The highest code wins, 5102 over 5101, and max with COALESCE returns 0
// when nothing matches.
double NaturezaGrupoIcms(platform::Connection& banco, bool comProduto, const QString& codigoProduto, double nota)
{
    return banco
        .scalar(uR"(
SELECT COALESCE(max(i.codigo_natureza_operacao), 0)::float8
  FROM tulva_mat.nota_saida n
  JOIN tulva_mat.estado e ON e.uf = n.uf
  JOIN tulva_ven.item_grupo_icms i ON i.codigo_regiao_uf = e.codigo_regiao_uf AND i.sequencial_categoria_pedido = n.sequencial_categoria_pedido
 WHERE n.sequencial_nota_saida = :nota
   AND (NOT :com_produto OR i.sequencial_grupo_icms IN (SELECT p.sequencial_grupo_icms FROM tulva_ven.produto p
                                                          WHERE p.codigo_produto::text = :produto)))"_s,
                {{u"nota"_s, nota}, {u"com_produto"_s, comProduto}, {u"produto"_s, codigoProduto.trimmed()}})
        .toDouble();
}

// The region is found through the customer's state, and the group is the product's own, without
// the quantidade_caixa step of LeItemGrupoIcms.
QString FormaDifalGrupoIcms(platform::Connection& banco, const QVariant& cliente, const QString& codigoProduto, const QVariant& categoria)
{
    const QVariant forma = banco.scalar(uR"(
SELECT COALESCE(i.forma_difal_consumidor_final, 'N')
  FROM tulva_fin.cliente c
  JOIN tulva_mat.estado e ON e.uf = c.uf
  JOIN tulva_ven.produto p ON p.codigo_produto::text = :produto
  JOIN tulva_ven.item_grupo_icms i ON i.sequencial_grupo_icms = p.sequencial_grupo_icms AND i.codigo_regiao_uf = e.codigo_regiao_uf
                                  AND i.sequencial_categoria_pedido = :categoria
 WHERE c.codigo_cliente = :cliente
 ORDER BY i.sequencial_item_grupo_icms
 LIMIT 1)"_s,
                                        {{u"produto"_s, codigoProduto.trimmed()}, {u"categoria"_s, categoria}, {u"cliente"_s, cliente}});
    // Two different absences both give "N": COALESCE covers an item whose column is Null, and this
    // line covers no item being found at all.
    return forma.isNull() ? u"N"_s : forma.toString();
}

// Reads only the 'ID' benefit, for a region the caller already knows, through the product's own
// group. An empty result means there is no such benefit, while one stored with Null rates comes
// back as a benefit with zeros. If there are several, the lowest item and then the lowest benefit
// id is taken.
std::optional<BeneficioDesoneracao> LeBeneficioDesoneracao(platform::Connection& banco, const QVariant& regiao,
                                                           const QString& codigoProduto, const QVariant& categoria)
{
    auto r = banco.exec(uR"(
SELECT COALESCE(b.possui_resolucao_sefaz_33, 0), COALESCE(b.aliquota_beneficio_fiscal, 0)::float8,
       COALESCE(b.reducao_beneficio_fiscal, 0)::float8, CASE WHEN b.possui_resolucao_sefaz_33 = 1 THEN b.codigo_ajuste END
  FROM tulva_ven.produto p
  JOIN tulva_ven.item_grupo_icms i ON i.sequencial_grupo_icms = p.sequencial_grupo_icms AND i.codigo_regiao_uf = :regiao
                                  AND i.sequencial_categoria_pedido = :categoria
  JOIN tulva_ven.grupo_icms_beneficio_fiscal b ON b.sequencial_item_grupo_icms = i.sequencial_item_grupo_icms
                                              AND b.beneficio_fiscal = 'ID'
 WHERE p.codigo_produto::text = :produto
 ORDER BY i.sequencial_item_grupo_icms, b.id_grupo_icms_beneficio_fiscal
 LIMIT 1)"_s,
                        {{u"regiao"_s, regiao}, {u"categoria"_s, categoria}, {u"produto"_s, codigoProduto.trimmed()}});
    if (r.rowCount() == 0) return std::nullopt;
    // Filled by position, so the SELECT's columns must keep the order in which
    // BeneficioDesoneracao declares its members.
    return BeneficioDesoneracao{r.value(0, 0).toInt(), r.value(0, 1).toDouble(), r.value(0, 2).toDouble(), r.value(0, 3).toString()};
}

// The price table is the one named in the configuration. If none is set there, the comparison with
// Null matches nothing and the result is empty. A stored price of 0 is filtered out as well, so a
// returned price is always above zero and callers need to handle only the empty case.
std::optional<double> PrecoPauta(platform::Connection& banco, const QString& codigoProduto)
{
    auto r = banco.exec(uR"(
SELECT ip.preco_tabela::float8
  FROM tulva_ven.item_preco ip
  JOIN tulva_ven.produto p ON p.sequencial_produto = ip.sequencial_produto
 WHERE p.codigo_produto::text = :produto AND ip.preco_tabela > 0
   AND ip.sequencial_tabela_preco = (SELECT max(c.tabela_pauta) FROM tulva.config_tulva c)
 ORDER BY ip.sequencial_tabela_preco
 LIMIT 1)"_s,
                        {{u"produto"_s, codigoProduto.trimmed()}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.value(0, 0).toDouble();
}

} // namespace tulva::manual_notes
