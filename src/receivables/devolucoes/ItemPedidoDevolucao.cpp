// The return order's item checks before a save, with the price engine.
#include "receivables/devolucoes/ItemPedidoDevolucao.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"

namespace tulva::receivables::devolucoes {

bool ValidaTabelaPreco(platform::Connection& banco)
{
    try {
        return frame::LeConfig(banco, QStringLiteral("UTILIZA_TABELA_PRECO")).toInt() == 1;
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<RecusaPedido> ValidaItemPedido(platform::Connection& banco, QVariantMap& item, double pedido, int limiteItens,
                                             bool refaturamento)
{
    const QString und = item.value("TIPO_UNIDADE_MEDIDA").toString();
    if (und == QLatin1String("KG")) item["TIPO_UNIDADE_MEDIDA"] = QStringLiteral("P");
    else if (und == QLatin1String("UN")) item["TIPO_UNIDADE_MEDIDA"] = QStringLiteral("U");

    // 4189
    if (auto r = ChecaLimiteItens(banco.scalar("/* 4189 */ SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :p",
                                               {{"p", pedido}}).toInt(), limiteItens))
        return r;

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
    if (p.rowCount() == 0 || !p.value(0, 13).toBool())
        return RecusaPedido{QMessageBox::Critical, QStringLiteral("Este produto não pertence à esta tabela! ")};

    const QVariant tabelaAnterior = item.value("VALOR_UNITARIO_TABELA");
    std::optional<double> precoMinimo;
    if (ValidaTabelaPreco(banco)) {
        QVariant condicao = p.value(0, 3);
        const QString tipo = p.value(0, 12).toString();
        if (tipo == QLatin1String("CA") || tipo == QLatin1String("CO")) {
            const QVariant vista = frame::LeConfig(banco, QStringLiteral("CONDICAO_PAGAMENTO_VISTA"));
            if (!vista.isNull()) condicao = vista;
        }
        const double quantidade = item.value("QUANTIDADE").toDouble();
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
        if (auto recusa = ChecaPrecoItem(item.value("VALOR_UNITARIO").toDouble(), p.value(0, 11).toString(), r)) return recusa;
        item["VALOR_UNITARIO_TABELA"] = r.PRECO_MINIMO;
        item["PESO_MINIMO_NEGOCIADO"] = r.PESO_MINIMO_NEGOCIADO;
        item["VALOR_UNITARIO_MINIMO"] = r.PRECO_MINIMO;
        precoMinimo = r.PRECO_MINIMO;
    }
    if (refaturamento) {
        item["VALOR_UNITARIO_TABELA"] = tabelaAnterior;
        return std::nullopt;
    }
    if (p.value(0, 14).toString() == QLatin1String("O")) {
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

} // namespace tulva::receivables::devolucoes
