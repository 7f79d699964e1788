// The store-network distribution of an order on the database.
#include "orders/DistribuicaoRede.h"

#include "platform/Database.h"
#include "platform/Numbers.h"

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// Locks the order row; its situation.
QString travaPedido(platform::Connection& banco, const QVariant& pedido)
{
    // The lock lasts until the transaction ends and has to come before LeLojasPedido: a column
    // chosen from rows read earlier could already be taken by another session.
    return banco.scalar(u"SELECT /*PRG# 270*/ situacao FROM tulva_ven.pedido WHERE sequencial_pedido = :p FOR UPDATE"_s, {{u"p"_s, pedido}})
        .toString();
}

// Every row of the order carries its store's column, and every item a row of each store.
void aplicaColunas(platform::Connection& banco, const QVariant& pedido, const QVector<qint64>& colunas)
{
    QVariantList lojas, numeros;
    // Position n - 1 holds the store of column n, and 0 marks a free column: {501, 0, 730} gives
    // stores 501 and 730 with columns 1 and 3.
    for (int n = 1; n <= colunas.size(); ++n)
        if (colunas[n - 1] != 0) {
            lojas << colunas[n - 1];
            numeros << n;
        }
    const platform::Params p{{u"p"_s, pedido}, {u"lojas"_s, platform::arrayLiteral(lojas)}, {u"colunas"_s, platform::arrayLiteral(numeros)}};
    // IS DISTINCT FROM also matches a Null column, which a plain inequality would pass over, and
    // leaves rows that are already right unwritten.
    banco.execute(u"UPDATE /*PRG# 270*/ tulva_ven.pedido_distribuicao_rede d SET coluna = c.coluna"
                  " FROM unnest(CAST(:lojas AS numeric[]), CAST(:colunas AS numeric[])) AS c(loja, coluna), tulva_ven.item_pedido i"
                  " WHERE i.sequencial_item_pedido = d.sequencial_item_pedido AND i.sequencial_pedido = :p"
                  " AND d.codigo_cliente = c.loja AND d.coluna IS DISTINCT FROM c.coluna"_s,
                  p);
    // NOT EXISTS adds just the missing pairs: 3 items and 2 stores need 6 rows, so with 4 present
    // 2 are inserted, and a second call inserts none.
    banco.execute(u"INSERT /*PRG# 270*/ INTO tulva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,"
                  " codigo_cliente, coluna)"
                  " SELECT nextval('tulva_ven.sq_pedido_distribuicao_rede'), i.sequencial_item_pedido, c.loja, c.coluna"
                  " FROM tulva_ven.item_pedido i CROSS JOIN unnest(CAST(:lojas AS numeric[]), CAST(:colunas AS numeric[])) AS c(loja, coluna)"
                  " WHERE i.sequencial_pedido = :p AND NOT EXISTS (SELECT 1 FROM tulva_ven.pedido_distribuicao_rede x"
                  " WHERE x.sequencial_item_pedido = i.sequencial_item_pedido AND x.codigo_cliente = c.loja)"
                  " ORDER BY i.sequencial_item_pedido, c.coluna"_s,
                  p);
}

} // namespace

LojasPedido LeLojasPedido(platform::Connection& banco, const QVariant& pedido)
{
    LojasPedido l;
    const platform::Result r = banco.exec(
        u"SELECT /*PRG# 270*/ d.codigo_cliente, min(d.coluna) AS coluna FROM tulva_ven.pedido_distribuicao_rede d"
        " JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = d.sequencial_item_pedido"
        " WHERE i.sequencial_pedido = :p GROUP BY d.codigo_cliente ORDER BY min(d.id_pedido_distribuicao_rede)"_s,
        {{u"p"_s, pedido}});
    // Stores come oldest row first, so when two claim one column the older keeps it and the other
    // goes to semColuna, along with stores whose column is Null or out of range. min skips Nulls,
    // so one numbered row is enough to give a store its column.
    for (int i = 0; i < r.rowCount(); ++i) {
        const qint64 loja = r.value(i, 0).toLongLong();
        const int n = r.isNull(i, 1) ? 0 : r.value(i, 1).toInt();
        if (n >= 1 && n <= kColunasDistribuicao && l.colunas[n - 1] == 0) l.colunas[n - 1] = loja;
        else l.semColuna << loja;
    }
    return l;
}

std::optional<QString> GravaLojasSelecionadas(platform::Connection& banco, const QVariant& pedido, const QList<qint64>& adicionar,
                                              const QList<qint64>& remover, int qtdeAdicionada)
{
    platform::Transaction unidade(banco);
    // Called for the lock alone; the situation it returns is not looked at here.
    travaPedido(banco, pedido);
    if (qtdeAdicionada == 0) {
        banco.execute(u"DELETE /*PRG# 270*/ FROM tulva_ven.pedido_distribuicao_rede d USING tulva_ven.item_pedido i"
                      " WHERE i.sequencial_item_pedido = d.sequencial_item_pedido AND i.sequencial_pedido = :p"_s,
                      {{u"p"_s, pedido}});
        unidade.commit();
        return std::nullopt;
    }
    const LojasPedido atuais = LeLojasPedido(banco, pedido);
    // Stores already in the order without a column stand ahead of the new ones in the list. The
    // refusal is returned before the DELETE, so there is no row to restore.
    const ColunasLojas r = EscolheColunasLojas(atuais.colunas, atuais.semColuna + adicionar, remover);
    if (r.recusa) return r.recusa;
    if (!r.removidas.isEmpty()) {
        QVariantList lojas;
        for (qint64 l : r.removidas) lojas << l;
        banco.execute(u"DELETE /*PRG# 270*/ FROM tulva_ven.pedido_distribuicao_rede d USING tulva_ven.item_pedido i"
                      " WHERE i.sequencial_item_pedido = d.sequencial_item_pedido AND i.sequencial_pedido = :p"
                      " AND d.codigo_cliente = ANY(CAST(:lojas AS numeric[]))"_s,
                      {{u"p"_s, pedido}, {u"lojas"_s, platform::arrayLiteral(lojas)}});
    }
    aplicaColunas(banco, pedido, r.colunas);
    unidade.commit();
    return std::nullopt;
}

void PreparaLinhasDistribuicao(platform::Connection& banco, const QVariant& pedido)
{
    platform::Transaction unidade(banco);
    if (travaPedido(banco, pedido) != u"C") {
        const LojasPedido atuais = LeLojasPedido(banco, pedido);
        const ColunasLojas r = EscolheColunasLojas(atuais.colunas, atuais.semColuna, {});
        // On a refusal the stored columns are applied as they are: stores that have one still get
        // a row for every item, and those without stay without.
        aplicaColunas(banco, pedido, r.recusa ? atuais.colunas : r.colunas);
    }
    // Reached for a cancelled order too, where the unit has done no more than take the lock.
    unidade.commit();
}

} // namespace tulva::orders
