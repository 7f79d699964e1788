#include "entry_notes/base/OrdensCompraNota.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes {

const QString kMsgVariasOrdensCompra =
    u"Operação não permitida! Está configurado nos Parâmetros Nota Entrada que não permite Várias Ordens de Compra "
    u"para a mesma nota fiscal. Por favor verifique."_s;
const QString kMsgOrdemInexistente = u"Ordem compra inexistente ou não pertence ao mesmo fornecedor da nota !"_s;
const QString kMsgOrdemNaoCadastrada = u"Ordem de Compra não cadastrada ou já baixada!"_s;
const QString kMsgOrdemInvalida = u"Ordem de Compra inválida!"_s;
const QString kMsgItensLancados = u"Atencão! Existem itens lançados na Nota de Entrada. Confirmar a Operação ?"_s;

QString SqlFamiliaFornecedor(const QString& coluna)
{
    return coluna + uR"( IN (
       SELECT s.codigo_fornecedor FROM tulva_mat.fornecedor s
        WHERE s.cgc = CAST(:cgc_familia AS varchar)
           OR s.cgc_matriz = CAST(:cgc_familia AS varchar)
           OR EXISTS (SELECT 1 FROM tulva_mat.fornecedor e
                       WHERE e.cgc = CAST(:cgc_familia AS varchar) AND COALESCE(e.cgc_matriz, '') <> ''
                         AND (s.cgc_matriz = e.cgc_matriz OR s.cgc = e.cgc_matriz))))"_s;
}

QVariant ParametroFamilia(const QVariant& cgcMatriz, const QVariant& cgcFornecedor)
{
    const QString matriz = cgcMatriz.isNull() ? QString() : cgcMatriz.toString().trimmed();
    if (!matriz.isEmpty())
        return matriz;
    return cgcFornecedor.isNull() ? QVariant() : QVariant(cgcFornecedor.toString().trimmed());
}

QString SqlOrdemElegivel()
{
    return uR"(o.enviada = 1 AND o.aprovado = 'S' AND o.data_baixa IS NULL
   AND o.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND )"_s + SqlFamiliaFornecedor(u"o.codigo_fornecedor"_s) + uR"(
   AND EXISTS (SELECT 1 FROM tulva_mat.item_compra p
                WHERE p.ano_ordem_compra = o.ano_ordem_compra AND p.numero_ordem_compra = o.numero_ordem_compra
                  AND p.quantidade_recebida < p.quantidade AND p.aprovado = 1)
   AND NOT EXISTS (SELECT 1 FROM tulva_mat.ordem_compra_entregue x
                     JOIN tulva_mat.nota_entrada xn ON xn.sequencial_nota_entrada = x.sequencial_nota_entrada
                    WHERE x.ano_ordem_compra = o.ano_ordem_compra AND x.numero_ordem_compra = o.numero_ordem_compra
                      AND COALESCE(xn.situacao, 'A') <> 'F'))"_s;
}

namespace {

// The index factor of an order at the note's emission, 0 or none counting as 1.
const QString kFator =
    u" CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(tulva_fin.valor_indice(o.codigo_indice, "
    u"CAST(:data_emissao AS timestamp)), 0), 1) AS fator) f"_s;

// The condition the order's supplier quoted in the latest round of its purchase process.
const QString kCondicaoCotada = uR"((SELECT c.descricao
            FROM tulva_mat.processo_compra pc
            JOIN tulva_mat.cotacao_compra cc ON cc.sequencial_processo_compra = pc.sequencial_processo_compra
            JOIN tulva_mat.cotacao_compra_fornecedor cf
              ON cf.id_cotacao_compra = cc.id_cotacao_compra AND cf.codigo_fornecedor = o.codigo_fornecedor
            JOIN tulva_mat.condicao_pagamento_compra c ON c.sequencial_condicao_pagamento = cf.sequencial_condicao_pagamento
           WHERE pc.ano_processo = o.ano_processo AND pc.numero_processo = o.numero_processo
           ORDER BY cc.id_cotacao_compra DESC
           LIMIT 1))"_s;

} // namespace

QString SqlPesquisaOrdensPendentes()
{
    // Each order's pending value is summed over its items first (one row an order), then joined to
    // the eligible orders: the order's checks and the row's lookups run once an order, not once
    // an item, and nothing an item wide is sorted.
    return uR"(SELECT substr(o.ano_ordem_compra::text || '/' || o.numero_ordem_compra::text, 1, 12) AS "Ordem Compra",
       o.numero_ordem AS "Documento",
       o.data_emissao AS "Data",
       o.id_integracao AS "Cód. NIMBI",
       substr(pr.ano_processo::text || '/' || pr.numero_processo::text, 1, 12) AS "Processo Compra",
       o.previsao_entrega AS "Previsão Entrega",
       GREATEST(current_date - CAST(o.previsao_entrega AS date), 0) AS "Atraso",
       round(o.valor_total * f.fator, 2) AS "Valor",
       round(pend.pendente * f.fator, 2) AS "Vr.Pendente",
       ix.descricao AS "Índice",
       round(o.valor_total, 2) AS "Valor Índice",
       substr(COALESCE()"_s + kCondicaoCotada + uR"(,
              tulva_mat_pkg_ordem_compra.concatena_forma_pagamento(o.numero_ordem_compra, o.ano_ordem_compra)), 1, 40)
         AS "Prazo Pagamento"
  FROM tulva_mat.ordem_compra o
  JOIN (SELECT i.ano_ordem_compra, i.numero_ordem_compra, sum((i.quantidade - i.quantidade_recebida) * i.valor_unitario) AS pendente
          FROM tulva_mat.item_compra i
          JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
          JOIN tulva_mat.grupo g ON g.codigo_familia = m.codigo_familia AND g.codigo_grupo = m.codigo_grupo
         WHERE i.quantidade_recebida < i.quantidade AND i.aprovado = 1
         GROUP BY i.ano_ordem_compra, i.numero_ordem_compra) pend
    ON pend.ano_ordem_compra = o.ano_ordem_compra AND pend.numero_ordem_compra = o.numero_ordem_compra
  LEFT JOIN tulva_mat.processo_compra pr ON pr.ano_processo = o.ano_processo AND pr.numero_processo = o.numero_processo
  LEFT JOIN tulva_fin.indice ix ON ix.codigo_indice = o.codigo_indice
)"_s + kFator + uR"(
 WHERE )"_s + SqlOrdemElegivel() + uR"(
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra)"_s;
}

QString SqlOrdemDigitada()
{
    return uR"(SELECT o.data_emissao AS "Data", o.numero_ordem_compra, o.ano_ordem_compra,
       substr(pr.ano_processo::text || '/' || pr.numero_processo::text, 1, 12) AS "Processo Compra",
       round(o.valor_total * f.fator, 2) AS "Valor"
  FROM tulva_mat.ordem_compra o
  LEFT JOIN tulva_mat.processo_compra pr ON pr.ano_processo = o.ano_processo AND pr.numero_processo = o.numero_processo
)"_s + kFator + uR"(
 WHERE btrim(o.numero_ordem) = btrim(CAST(:numero_ordem AS varchar))
   AND )"_s + SqlOrdemElegivel() + uR"(
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra
 LIMIT 1)"_s;
}

QString SqlOrdemDaLinha()
{
    return uR"(SELECT o.ano_ordem_compra, o.numero_ordem_compra, o.codigo_empenho, o.data_emissao,
       substr(COALESCE()"_s + kCondicaoCotada + uR"(,
              tulva_mat_pkg_ordem_compra.concatena_forma_pagamento(o.numero_ordem_compra, o.ano_ordem_compra)), 1, 40)
         AS prazo_pagamento
  FROM tulva_mat.ordem_compra o
 WHERE btrim(o.numero_ordem) = btrim(CAST(:numero_ordem AS varchar))
   AND )"_s + SqlFamiliaFornecedor(u"o.codigo_fornecedor"_s) + uR"(
 ORDER BY o.ano_ordem_compra, o.numero_ordem_compra
 LIMIT 1)"_s;
}

QString SqlNotaTemOrdem()
{
    return u"SELECT 1 FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = "
           u"CAST(:sequencial_nota_entrada AS numeric) LIMIT 1"_s;
}

QString SqlTotaisOrdensNota()
{
    // Each link counts once per row, as the dataset lists them; the items' sums per order are
    // taken before the join so an order's discounts are not multiplied by its items.
    return uR"(SELECT COALESCE(sum(CASE WHEN p.considera_desc_oc_ne = 1 THEN COALESCE(o.valor_descontos, 0) ELSE 0 END), 0) AS desconto,
       COALESCE(sum(COALESCE(o.valor_ipi, 0)), 0) AS valor_ipi,
       COALESCE(sum(COALESCE(o.valor_acrescimos, 0)), 0) AS acrescimo,
       COALESCE(sum(t.valor_total), 0) AS valor_total,
       COALESCE(sum(t.valor_servico), 0) AS valor_servico
  FROM tulva_mat.ordem_compra_entregue e
  JOIN tulva_mat.ordem_compra o ON o.ano_ordem_compra = e.ano_ordem_compra AND o.numero_ordem_compra = e.numero_ordem_compra
  JOIN tulva_mat.parametro_materiais p ON p.codigo_empresa = o.codigo_empresa
 CROSS JOIN LATERAL (
       SELECT COALESCE(sum(i.valor_total) FILTER (WHERE COALESCE(m.tipo_material, '') <> 'S'), 0) AS valor_total,
              COALESCE(sum(i.valor_total) FILTER (WHERE m.tipo_material = 'S'), 0) AS valor_servico
         FROM tulva_mat.item_compra i
         JOIN tulva_mat.material m ON m.codigo_material = i.codigo_material
        WHERE i.ano_ordem_compra = o.ano_ordem_compra AND i.numero_ordem_compra = o.numero_ordem_compra) t
 WHERE e.sequencial_nota_entrada = CAST(:sequencial_nota_entrada AS numeric))"_s;
}

double FatorIndice(const QVariant& valorIndice)
{
    if (valorIndice.isNull() || !valorIndice.isValid())
        return 1;
    bool ok = false;
    const double v = valorIndice.toDouble(&ok);
    return ok && v != 0 ? v : 1;
}

TotaisOrdensNota DecideTotaisOrdens(const SomasOrdensNota& s)
{
    TotaisOrdensNota t;
    t.totalProdutos = s.produtos;
    t.valorServico = s.servico;
    t.valorIpi = s.ipi;
    if ((s.desconto > 0 && t.totalProdutos > 0) || t.valorServico > 0)
        t.descontos = s.desconto;
    if ((s.acrescimo > 0 && t.totalProdutos > 0) || t.valorServico > 0)
        t.despesasAcessorias = s.acrescimo;
    return t;
}

std::optional<QString> ChecaEmissaoOrdem(bool validarEmissao, const QDate& emissaoNota, const QDate& emissaoOrdem)
{
    if (!validarEmissao || !emissaoNota.isValid() || !emissaoOrdem.isValid() || !(emissaoNota < emissaoOrdem))
        return std::nullopt;
    const auto data = [](const QDate& d) { return d.toString(u"dd/MM/yyyy"_s); };
    return u"A emissão da ordem compra ("_s + data(emissaoOrdem) + u") não pode ser maior que a emissão da nota ("_s +
           data(emissaoNota) + u") !"_s;
}

} // namespace tulva::entry_notes
