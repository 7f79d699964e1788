// The return order's item checks before a save, with the price engine.
#include "receivables/devolucoes/ItemPedidoDevolucao.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"

namespace tulva::receivables::devolucoes {

// Decides whether ValidaItemPedido calls the price engine at all; a setting that cannot be read
// counts as switched off, so the item is then checked without it.
bool ValidaTabelaPreco(platform::Connection& banco)
{
    try {
        // toInt gives 0 for a Null or non-numeric setting, so both end as false.
        return frame::LeConfig(banco, QStringLiteral("UTILIZA_TABELA_PRECO")).toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

// The checks run from the cheapest to the price engine and stop at the first refusal. The item is
// changed along the way: a refusal leaves the unit letter already converted, but none of the price
// columns written, because those are set only after the price has passed.
std::optional<RecusaPedido> ValidaItemPedido(platform::Connection& banco, QVariantMap& item, double pedido, int limiteItens,
                                             bool refaturamento)
{
    // Has to come before the weight calculation, which tests for the stored letter "P". Values
    // already stored as "P" or "U" match neither test and pass unchanged.
    const QString und = item.value("TIPO_UNIDADE_MEDIDA").toString();
    if (und == QLatin1String("KG")) item["TIPO_UNIDADE_MEDIDA"] = QStringLiteral("P");
    else if (und == QLatin1String("UN")) item["TIPO_UNIDADE_MEDIDA"] = QStringLiteral("U");

    // 4189
    if (auto r = ChecaLimiteItens(banco.scalar("/* 4189 */ SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :p",
                                               {{"p", pedido}}).toInt(), limiteItens))
        return r;

    // Gathers in one row what the later steps need of the order, the product, the table and the
    // agent. The values are read by position (0 the table, 3 the condition, 10 the gross weight,
    // 12 the price type, 13 the product's presence in the table, 14 the commission composition),
    // so a new column belongs at the end of the list.
    const auto p = banco.exec(R"(/* 5122 */
        SELECT o.sequencial_tabela_preco, o.codigo_empresa, o.codigo_cliente, o.sequencial_condicao_pagamento, o.data_emissao,
               o.sequencial_regiao_venda, o.codigo_representante, o.id_especie_cobranca, o.id_secao_comercial,
               pr.sequencial_linha, pr.peso_bruto, pr.codigo_produto, t.tipo_preco,
               EXISTS (SELECT 1 FROM tulva_ven.item_preco i
                        WHERE i.sequencial_tabela_preco = o.sequencial_tabela_preco AND i.sequencial_produto = pr.sequencial_produto),
               (SELECT tc.composicao FROM tulva_fin.representante r
                  JOIN tulva_fin.tipo_comissao tc ON tc.codigo_tipo_comissao = r.codigo_tipo_comissao
                 WHERE r.codigo_representante = o.codigo_representante)
          FROM tulva_ven.pedido o
          JOIN tulva_ven.produto pr ON pr.sequencial_produto = :produto
          LEFT JOIN tulva_ven.tabela_preco t ON t.sequencial_tabela_preco = o.sequencial_tabela_preco
         WHERE o.sequencial_pedido = :pedido)",
                              {{"pedido", pedido}, {"produto", item.value("SEQUENCIAL_PRODUTO")}});
    // No row means that the order or the product does not exist; an order without a price table
    // does give a row, but with column 13 false. All of these get the same refusal, whether or not
    // the price check is on.
    if (p.rowCount() == 0 || !p.value(0, 13).toBool())
        return RecusaPedido{.texto = QStringLiteral("Este produto não pertence à esta tabela! "), .tipo = QMessageBox::Critical};

    // Kept now because the price check overwrites this column, and a re-invoicing return needs the
    // former value back.
    const QVariant tabelaAnterior = item.value("VALOR_UNITARIO_TABELA");
    // Stays empty when the price check is off, so the last step can tell that there is no minimum
    // price.
    std::optional<double> precoMinimo;
    if (ValidaTabelaPreco(banco)) {
        QVariant condicao = p.value(0, 3);
        const QString tipo = p.value(0, 12).toString();
        // For these two price types the engine is asked with the configured cash condition instead
        // of the order's own, when one is configured. The replacement lives only in condicao: the
        // order's condition in column 3 is unchanged and is what the table value query below uses.
        if (tipo == QLatin1String("CA") || tipo == QLatin1String("CO")) {
            const QVariant vista = frame::LeConfig(banco, QStringLiteral("CONDICAO_PAGAMENTO_VISTA"));
            if (!vista.isNull()) condicao = vista;
        }
        const double quantidade = item.value("QUANTIDADE").toDouble();
        // The engine wants a weight. A weight item's quantity is one already; otherwise 10 units
        // of 2.5 gross make 25.
        const double peso = item.value("TIPO_UNIDADE_MEDIDA").toString() == QLatin1String("P") ? quantidade
                                                                                                : quantidade * p.value(0, 10).toDouble();
        const auto e = banco.exec(R"(/* 5122 */ SELECT preco_minimo, preco_tabela, preco_base, preco_liberado, preco_promocao,
                                                        tabela_preco_base, sequencial_produto_base, numero_tabela_base, peso_minimo_negociado
                                                   FROM tulva_ven_pkg_tabela_preco.ppl_tabela_preco(:tabela, :produto, :empresa, :cliente,
                                                        :condicao, :emissao, :linha, :regiao, :representante, :especie, :secao, :peso))",
                                  {{"tabela", p.value(0, 0)}, {"produto", item.value("SEQUENCIAL_PRODUTO")}, {"empresa", p.value(0, 1)},
                                   {"cliente", p.value(0, 2)}, {"condicao", condicao}, {"emissao", p.value(0, 4)},
                                   {"linha", p.value(0, 9)}, {"regiao", p.value(0, 5)}, {"representante", p.value(0, 6)},
                                   {"especie", p.value(0, 7)}, {"secao", p.value(0, 8)}, {"peso", peso}});
        // When the engine returns no row, r goes to the check with its initial values; the check
        // is not skipped.
        RespostaPreco r;
        if (e.rowCount() > 0) {
            r.PRECO_MINIMO = e.value(0, 0).toDouble();
            r.PRECO_TABELA = e.value(0, 1).toDouble();
            r.PRECO_BASE = e.value(0, 2).toDouble();
            r.PRECO_LIBERADO = e.value(0, 3).toDouble();
            r.PRECO_PROMOCAO = e.value(0, 4).toDouble();
            r.TABELA_PRECO_BASE = e.value(0, 5).toDouble();
            r.SEQUENCIAL_PRODUTO_BASE = e.value(0, 6);
            r.NUMERO_TABELA_BASE = e.value(0, 7);
            r.PESO_MINIMO_NEGOCIADO = e.value(0, 8).toDouble();
        }
        // A re-invoicing return passes through this check too; only its table value is treated
        // differently afterwards.
        if (auto recusa = ChecaPrecoItem(item.value("VALOR_UNITARIO").toDouble(), p.value(0, 11).toString(), r)) return recusa;
        // The table value and the minimum both take the engine's minimum price here; the steps
        // below may still replace the table value, but not the minimum.
        item["VALOR_UNITARIO_TABELA"] = r.PRECO_MINIMO;
        item["PESO_MINIMO_NEGOCIADO"] = r.PESO_MINIMO_NEGOCIADO;
        item["VALOR_UNITARIO_MINIMO"] = r.PRECO_MINIMO;
        precoMinimo = r.PRECO_MINIMO;
    }
    // Returns before the commission rule, so an "O" agent does not change the table value of a
    // re-invoiced item. The minimum weight and minimum value just set by the price check remain.
    if (refaturamento) {
        item["VALOR_UNITARIO_TABELA"] = tabelaAnterior;
        return std::nullopt;
    }
    // For other compositions the table value stays as it stands: the minimum price if the price
    // check ran, else what the item brought.
    if (p.value(0, 14).toString() == QLatin1String("O")) {
        // "T" asks the database for the table's unit value and works even with the price check
        // off. Any other setting falls back on the minimum price, which is 0 when the check did
        // not run.
        if (frame::LeConfig(banco, QStringLiteral("VALOR_UNITARIO_TABELA_PRECO")).toString() == QLatin1String("T"))
            item["VALOR_UNITARIO_TABELA"] = banco.scalar(R"(SELECT tulva_ven_pkg_tabela_preco.valor_unitario_tabela(
                                                                :tabela, :produto, :linha, :condicao, :cliente, :regiao))",
                                                         {{"tabela", p.value(0, 0)}, {"produto", item.value("SEQUENCIAL_PRODUTO")},
                                                          {"linha", p.value(0, 9)}, {"condicao", p.value(0, 3)},
                                                          {"cliente", p.value(0, 2)}, {"regiao", p.value(0, 5)}});
        else
            item["VALOR_UNITARIO_TABELA"] = precoMinimo.value_or(0);
    }
    return std::nullopt;
}

// Sends the whole list to the server as arrays instead of one insert per item. The context must
// already hold idDevolucaoPedido, since the link row written first refers to it.
int AdicionaItensDevolucao(platform::Connection& banco, const ContextoDevolucao& c, double pedido)
{
    // Spans both statements, so an order is not left linked to the return without the items that
    // belong to it.
    platform::Transaction passo(banco);
    // 5122
    banco.execute(R"(INSERT INTO tulva_ven.devolucao_pedido_refaturado (id_devolucao_pedido_refaturado, id_devolucao_pedido, sequencial_pedido)
                     SELECT nextval('tulva_ven.sq_devolucao_pedido_refaturado'), :id, :pedido
                      WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.devolucao_pedido_refaturado
                                         WHERE id_devolucao_pedido = :id AND sequencial_pedido = :pedido))",
                  {{"id", c.idDevolucaoPedido}, {"pedido", pedido}});
    const bool refaturamento = c.tipo == ContextoDevolucao::Refaturamento;
    // Eight parallel lists that unnest puts back together by position: each pass of the loop must
    // append exactly one value to each, Null included, or the values of one product would slide
    // onto another. Their order also counts, because of a product listed twice the first entry is
    // the one kept.
    QVariantList produtos, quantidades, unitarios, unidades, umFat, qtdFat, vuFat, vuTabela;
    for (const ItemDevolvido& i : c.itens) {
        produtos << i.SEQUENCIAL_PRODUTO;
        // A unit item returned as 120 units in 10 boxes is added with the quantity 10.
        quantidades << (i.TIPO_UNIDADE_MEDIDA == QLatin1String("U") ? i.QUANTIDADE_CAIXAS : i.QUANTIDADE);
        unitarios << (i.UNIDADE_MEDIDA_FATURAMENTO.isEmpty() ? 0.0 : i.VALOR_UNITARIO);
        unidades << i.TIPO_UNIDADE_MEDIDA;
        // An empty text becomes Null here, so the column says that there is no billing unit
        // instead of storing a blank one.
        umFat << (i.UNIDADE_MEDIDA_FATURAMENTO.isEmpty() ? QVariant() : QVariant(i.UNIDADE_MEDIDA_FATURAMENTO));
        qtdFat << i.QUANTIDADE_FATURAMENTO;
        vuFat << i.VALOR_UNITARIO_FATURAMENTO;
        // Null leaves the table value open for the other return types; a re-invoicing carries over
        // the value of the returned item.
        vuTabela << (refaturamento ? QVariant(i.VALOR_UNITARIO_TABELA) : QVariant());
    }
    // One statement for the whole list, in the list's order; a product listed twice is added once.
    const qint64 n = banco.execute(R"(
        INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, valor_unitario,
               tipo_unidade_medida, modo_embarque, permite_carregar_producao_dia, expedido, unidade_medida_faturamento,
               quantidade_faturamento, valor_unitario_faturamento, valor_unitario_tabela)
        SELECT nextval('tulva_ven.sq_item_pedido'), :pedido, r.produto, r.quantidade, r.unitario, r.unidade, 'B',
               p.permite_carregar_producao_dia, 1, r.um_fat, r.qtd_fat, r.vu_fat, r.vu_tabela
          FROM (SELECT DISTINCT ON (produto) *
                  FROM unnest(CAST(:produtos AS numeric[]), CAST(:quantidades AS numeric[]), CAST(:unitarios AS numeric[]),
                              CAST(:unidades AS varchar[]), CAST(:umfat AS varchar[]), CAST(:qtdfat AS numeric[]),
                              CAST(:vufat AS numeric[]), CAST(:vutabela AS numeric[])) WITH ORDINALITY
                       AS u(produto, quantidade, unitario, unidade, um_fat, qtd_fat, vu_fat, vu_tabela, ordem)
                 ORDER BY produto, ordem) r
          LEFT JOIN tulva_ven.produto p ON p.sequencial_produto = r.produto
         WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = :pedido AND i.sequencial_produto = r.produto)
         ORDER BY r.ordem)",
        {{"pedido", pedido}, {"produtos", platform::arrayLiteral(produtos)}, {"quantidades", platform::arrayLiteral(quantidades)},
         {"unitarios", platform::arrayLiteral(unitarios)}, {"unidades", platform::arrayLiteral(unidades)},
         {"umfat", platform::arrayLiteral(umFat)}, {"qtdfat", platform::arrayLiteral(qtdFat)},
         {"vufat", platform::arrayLiteral(vuFat)}, {"vutabela", platform::arrayLiteral(vuTabela)}});
    passo.commit();
    // Counts the inserted items only, not the link row. For the products A, B, A on an order that
    // already has B, the result is 1.
    return int(n);
}

} // namespace tulva::receivables::devolucoes
