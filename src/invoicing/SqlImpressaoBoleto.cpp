// The boleto statement of the pre-printed bank boleto routines, shared by their two callers.
#include "invoicing/SqlImpressaoBoleto.h"

namespace tulva::invoicing {

namespace {

// %1 joins the title to its note, %2 names the relation that gives its species and representative.
const char* const kSqlImpressaoBoleto = R"(
    SELECT DISTINCT CAST(:numero_primeiro_boleto AS numeric) AS numero_primeiro_boleto, t.sequencial_titulo_receber,
           t.data_emissao, t.numero_titulo, t.numero_titulo_banco,
           CASE WHEN e.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS data_vencimento,
           v.valor, round(v.valor * coalesce(t.desconto, 0) / 100, 2) AS valor_desconto, t.data_desconto, t.mora_diaria,
           emp.codigo_empresa, emp.cgc AS cnpj, emp.razao_social AS nome_empresa, c.razao_social,
           tulva.formata_cnpj(c.cpf_cnpj) AS cnpj_cliente,
           concat_ws(' - ', ec.endereco, ec.bairro) AS endereco_bairro_cliente,
           'CEP: ' || coalesce(c.cep_cobranca, c.cep) || ' - ' || coalesce(c.cidade_cobranca, c.cidade) AS cep_cidade_cliente,
           ec.endereco, ec.bairro, ec.cep, c.razao_social || ', ' || tulva.formata_cnpj(c.cpf_cnpj) AS nome_cgc_cliente,
           c.codigo_cliente || '/' || coalesce(%2.codigo_representante::text, '') AS codigo_cliente_representante,
           ec.uf, %2.codigo_representante, c.codigo_cliente, ec.cidade, e.valor_minimo AS valor_minimo_boleto,
           e.taxa_adicional, CAST('' AS varchar) AS instrucao, CAST('' AS varchar) AS observacao_especie,
           CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE e.percentual_mora_diaria END / 100 AS mora,
           t.codigo_banco, coalesce(t.sequencial_conta_corrente, b.sequencial_conta_corrente) AS sequencial_conta_corrente,
           ns.sequencial_nota_saida, ns.nota_saida, CAST(:data_base AS date) AS data_base
      FROM tulva_fin.titulo_receber t
      %1
      JOIN tulva_fin.especie_cobranca e ON e.id_especie_cobranca = %2.id_especie_cobranca
      LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
      JOIN tulva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
      LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
      CROSS JOIN LATERAL (
          SELECT CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN concat_ws(', ', c.endereco_cobranca, c.numero_cobranca)
                      ELSE concat_ws(', ', c.endereco, c.numero) END AS endereco,
                 CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.bairro_cobranca ELSE c.bairro END AS bairro,
                 CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.cep_cobranca ELSE c.cep END AS cep,
                 CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.cidade_cobranca ELSE c.cidade END AS cidade,
                 CASE WHEN coalesce(c.endereco_cobranca, '') <> '' THEN c.uf_cobranca ELSE c.uf END AS uf) ec
      CROSS JOIN LATERAL (
          SELECT CASE WHEN coalesce(t.codigo_indice, 1) <> 1
                      THEN t.valor * tulva_fin.valor_indice(t.codigo_indice, CAST(:data_base AS timestamp))
                      ELSE t.valor END AS valor) v
     WHERE e.tipo = 'CO' AND t.data_baixa IS NULL
       AND (CAST(:banco AS numeric) = 0 OR t.codigo_banco = CAST(:banco AS numeric))
)";

// Goes from the title to its order and from there to the notes of that order, so an order with two
// notes yields two rows per title; DISTINCT keeps both because the note's key is among the
// columns. It defines the alias p that %2 then names, and the alias ns that the column list and
// the callers' conditions use.
const char* const kNotaPorPedido = R"(JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = r.sequencial_pedido
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_pedido = p.sequencial_pedido)";
// The relation row names the note itself, so no order is needed and a title without one is still
// found. There is no alias p here, which is why this join goes with "t" for %2. Relation rows
// repeated for the same title and note collapse through DISTINCT.
const char* const kNotaPorRelacao = R"(JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
      JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = r.sequencial_nota_saida)";

} // namespace

// Fills the two markers and leaves :numero_primeiro_boleto, :data_base and :banco for the caller
// to bind. In the resulting rows a value of 150 with a desconto of 10 gives a valor_desconto of
// 15.00, and a daily percentage of 0.2 gives a mora of 0.002. A title whose index is null or 1
// keeps its value unconverted.
QString SqlImpressaoBoleto(JuncaoBoleto juncao)
{
    // Join and alias must change together, since "p" exists only inside kNotaPorPedido. The
    // two-argument arg() replaces both markers in one pass, so the inserted join text is not
    // itself searched for markers.
    return juncao == JuncaoBoleto::PeloPedido
               ? QString::fromUtf8(kSqlImpressaoBoleto).arg(QString::fromUtf8(kNotaPorPedido), QStringLiteral("p"))
               : QString::fromUtf8(kSqlImpressaoBoleto).arg(QString::fromUtf8(kNotaPorRelacao), QStringLiteral("t"));
}

} // namespace tulva::invoicing
