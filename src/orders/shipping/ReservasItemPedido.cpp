// An order item's box and pallet reservations: the statements and the units that write them.
#include "orders/shipping/ReservasItemPedido.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Numbers.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

// Holds the statements that list an item's reservations and the free stock, and the functions that
// write and delete reservations. ReservaCaixas and ReservaPallets take the same path: lock the
// pallets concerned, decide under those locks, then commit everything or roll back and return a
// refusal for the user. They differ in where the decision falls: the box run inserts first and
// counts what got in, the pallet run checks quantities first and inserts afterwards. Ids travel as
// one array literal, so the number of statements does not grow with the selection.
const char* const kSqlReservaPallet = R"(/*PRG# 270*/
SELECT r.id_item_reserva_pallet, r.id_pallet, c.descricao AS camara_descricao, e.descricao AS endereco_descricao,
       (SELECT sum(CASE WHEN pr.forma_movimentacao = 'L' THEN coalesce(le.quantidade, 0) ELSE 1 END)
          FROM tulva_pcp.lote_entrada le
         WHERE le.id_pallet = r.id_pallet AND le.sequencial_produto = i.sequencial_produto) AS quantidade,
       r.quantidade_reservada
  FROM tulva_ven.item_reserva_pallet r
  JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = r.sequencial_item_pedido
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN tulva_pcp.pallet pa ON pa.id_pallet = r.id_pallet
  LEFT JOIN tulva_mat.endereco_almoxarifado e ON e.id_endereco_almoxarifado = pa.id_endereco_almoxarifado
  LEFT JOIN tulva_mat.camara c ON c.id_camara = e.id_camara
 WHERE r.sequencial_item_pedido = :sequencial_item_pedido
 ORDER BY r.id_item_reserva_pallet)";

// A box on a pallet shows the pallet's address, and a loose box its own. The left joins keep a
// reservation in the list even when its box, pallet or address row is not found.
const char* const kSqlReservaCaixa = R"(/*PRG# 270*/
SELECT r.id_item_reserva_caixa, r.id_lote_entrada, le.id_pallet, c.descricao AS camara_descricao, e.descricao AS endereco_descricao
  FROM tulva_ven.item_reserva_caixa r
  LEFT JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = r.id_lote_entrada
  LEFT JOIN tulva_pcp.pallet pa ON pa.id_pallet = le.id_pallet
  LEFT JOIN tulva_mat.endereco_almoxarifado e
         ON e.id_endereco_almoxarifado = coalesce(pa.id_endereco_almoxarifado, le.id_endereco_almoxarifado)
  LEFT JOIN tulva_mat.camara c ON c.id_camara = e.id_camara
 WHERE r.sequencial_item_pedido = :sequencial_item_pedido
 ORDER BY r.id_item_reserva_caixa)";

// Each box counts 1 and each pallet its reserved quantity: pallets of 40 and 10 with 3 boxes give
// 53. The sum over no pallets is Null and would make the whole total Null, hence its coalesce;
// count(*) gives 0 by itself.
const char* const kSqlTotalReserva = R"(/*PRG# 270*/
SELECT coalesce((SELECT sum(p.quantidade_reservada) FROM tulva_ven.item_reserva_pallet p
                  WHERE p.sequencial_item_pedido = :sequencial_item_pedido), 0)
     + (SELECT count(*) FROM tulva_ven.item_reserva_caixa c WHERE c.sequencial_item_pedido = :sequencial_item_pedido)
       AS total_reserva)";

// Boxes of reserved pallets and reserved boxes stay out.
const char* const kSqlSelecaoCaixa = R"(/*PRG# 270*/
SELECT 0 AS selecionado, v.id_lote_entrada, v.numero_caixa, v.sequencial_produto, v.codigo_produto, v.descricao_produto,
       v.data_producao, v.data_validade, v.codigo_camara, v.id_camara, v.camara_descricao, v.endereco_descricao, v.id_pallet,
       v.id_endereco_almoxarifado, CAST(NULL AS numeric) AS id_romaneio_separacao, CAST(NULL AS numeric) AS sequencial_romaneio
  FROM tulva_ven.v_caixa_livre_reserva v
 WHERE v.sequencial_produto = :sequencial_produto
   AND NOT v.caixa_reservada
   AND NOT EXISTS (SELECT 1 FROM tulva_ven.item_reserva_pallet r WHERE r.id_pallet = v.id_pallet)
   AND (CAST(:busca AS text) IS NULL OR CAST(v.numero_caixa AS text) LIKE '%' || CAST(:busca AS text) || '%')
 ORDER BY v.data_producao, v.endereco_descricao, v.id_lote_entrada)";

// One row a pallet with what it still offers of the product: a pallet with some reserved boxes is
// listed with the others, net of the pallet reservations of that product already made; one with
// nothing left is not listed.
const char* const kSqlSelecaoPallet = R"(/*PRG# 270*/
SELECT 0 AS selecionado, g.id_pallet, g.sequencial_produto, g.codigo_produto, g.descricao_produto, g.id_camara,
       g.codigo_camara, g.camara_descricao, g.endereco_descricao, g.data_producao, g.data_validade,
       g.quantidade - coalesce(r.reservado, 0) AS quantidade
  FROM (SELECT v.id_pallet, v.sequencial_produto, max(v.codigo_produto) AS codigo_produto,
               max(v.descricao_produto) AS descricao_produto, max(v.id_camara) AS id_camara, max(v.codigo_camara) AS codigo_camara,
               max(v.camara_descricao) AS camara_descricao, max(v.endereco_descricao) AS endereco_descricao,
               min(v.data_producao) AS data_producao, min(v.data_validade) AS data_validade,
               sum(v.quantidade_movimento) AS quantidade
          FROM tulva_ven.v_caixa_livre_reserva v
         WHERE v.sequencial_produto = :sequencial_produto AND NOT v.caixa_reservada
           AND (CAST(:busca AS text) IS NULL OR CAST(v.id_pallet AS text) LIKE '%' || CAST(:busca AS text) || '%')
         GROUP BY v.id_pallet, v.sequencial_produto) g
  LEFT JOIN (SELECT p.id_pallet, sum(p.quantidade_reservada) AS reservado FROM tulva_ven.item_reserva_pallet p
               JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = p.sequencial_item_pedido
              WHERE p.data_cancelamento IS NULL AND i.sequencial_produto = :sequencial_produto
              GROUP BY p.id_pallet) r ON r.id_pallet = g.id_pallet
 WHERE g.quantidade - coalesce(r.reservado, 0) > 0
 ORDER BY g.data_producao, g.endereco_descricao, g.id_pallet)";

double TotalReserva(platform::Connection& banco, const QVariant& item)
{
    return banco.scalar(QString::fromUtf8(kSqlTotalReserva), {{u"sequencial_item_pedido"_s, item}}).toDouble();
}

namespace {

// The first column of every row, as a comma list.
QString lista(const platform::Result& r)
{
    QStringList s;
    for (int i = 0; i < r.rowCount(); ++i) s << r.value(i, 0).toString();
    return s.join(u", "_s);
}

} // namespace

// Success is judged by comparing the rows inserted with the size of the list, so each id should
// come only once: the insert works on distinct ids, and a repeated one would make the count fall
// short.
std::optional<frame::Recusa> ReservaCaixas(platform::Connection& banco, const QVariant& item, const QList<QVariant>& caixas)
{
    // An empty selection returns the same nullopt as a successful run, before any transaction is
    // opened; a caller that wants to tell the two apart has to look at its own list.
    if (caixas.isEmpty()) return std::nullopt;
    const QString ids = platform::arrayLiteral(caixas);
    platform::Transaction unidade(banco);
    // The ascending order prevents deadlocks: two runs that both want pallets 7 and 9 ask for 7
    // first, so one waits instead of each holding what the other needs. Boxes on no pallet lock
    // nothing here; for them the insert's ON CONFLICT settles a race.
    banco.exec(u"SELECT /*PRG# 270*/ pa.id_pallet FROM tulva_pcp.pallet pa"
               " WHERE pa.id_pallet IN (SELECT le.id_pallet FROM tulva_pcp.lote_entrada le"
               "                         WHERE le.id_lote_entrada = ANY(CAST(:caixas AS numeric[])))"
               " ORDER BY pa.id_pallet FOR UPDATE"_s,
               {{u"caixas"_s, ids}});
    // Only reservations with data_cancelamento Null block a box. A loose box has a Null id_pallet,
    // which equals no reserved pallet, so the second test lets it through. ON CONFLICT DO NOTHING
    // drops a box that another session has just reserved instead of raising an error, which would
    // abort the transaction before the refusal could be worded. RETURNING tells which boxes really
    // got in.
    const platform::Result gravadas = banco.exec(uR"(/*PRG# 270*/
        INSERT INTO tulva_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva)
        SELECT :item, c.id, localtimestamp(0), upper(session_user)
          FROM (SELECT DISTINCT unnest(CAST(:caixas AS numeric[])) AS id) c
          LEFT JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = c.id
         WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_reserva_caixa r WHERE r.id_lote_entrada = c.id AND r.data_cancelamento IS NULL)
           AND NOT EXISTS (SELECT 1 FROM tulva_ven.item_reserva_pallet p
                            WHERE p.id_pallet = le.id_pallet AND p.data_cancelamento IS NULL)
        ON CONFLICT DO NOTHING
        RETURNING id_lote_entrada)"_s,
                                                 {{u"item"_s, item}, {u"caixas"_s, ids}});
    // With 11, 12 and 13 asked for and 11 and 13 returned, 2 < 3 refuses the run, and taking the
    // returned ids out of the copy leaves 12 as the box to name.
    if (gravadas.rowCount() < caixas.size()) {
        QList<QVariant> tomadas = caixas;
        for (int i = 0; i < gravadas.rowCount(); ++i) {
            const double id = gravadas.value(i, 0).toDouble();
            // Compared as numbers, since the list's values and the returned ones may be held in
            // different QVariant types.
            tomadas.removeIf([id](const QVariant& v) { return v.toDouble() == id; });
        }
        // The message shows the box number, or the id when the box has no number or is not found.
        const QString numeros = lista(banco.exec(u"SELECT /*PRG# 270*/ coalesce(le.numero_caixa, c.id)"
                                                 " FROM unnest(CAST(:caixas AS numeric[])) AS c(id)"
                                                 " LEFT JOIN tulva_pcp.lote_entrada le ON le.id_lote_entrada = c.id ORDER BY 1"_s,
                                                 {{u"caixas"_s, platform::arrayLiteral(tomadas)}}));
        // Takes back the boxes that did get in, 11 and 13 in the example above.
        unidade.rollback();
        return frame::Recusa{u"Atenção! A(s) Caixa(s) "_s + numeros
                                 + u" já foi(ram) reservada(s) por outro pedido. Nenhuma caixa foi reservada. Por favor verifique!"_s,
                             {}, {}, QMessageBox::Warning, {}};
    }
    unidade.commit();
    return std::nullopt;
}

// Several items may share a pallet as long as their quantities fit. Each entry is weighed alone
// against what the pallet offers, so a pallet belongs in the list once, with its whole quantity.
std::optional<frame::Recusa> ReservaPallets(platform::Connection& banco, const QVariant& item, const QVariant& produto,
                                            const QList<PalletReservado>& pallets)
{
    if (pallets.isEmpty()) return std::nullopt;
    // The two lists grow together because unnest pairs them by position: the third quantity
    // belongs to the third pallet.
    QList<QVariant> ids, quantidades;
    for (const PalletReservado& p : pallets) {
        ids << p.pallet;
        quantidades << p.quantidade;
    }
    const platform::Params p{{u"item"_s, item}, {u"produto"_s, produto}, {u"pallets"_s, platform::arrayLiteral(ids)},
                             {u"quantidades"_s, platform::arrayLiteral(quantidades)}};
    platform::Transaction unidade(banco);
    banco.exec(u"SELECT /*PRG# 270*/ pa.id_pallet FROM tulva_pcp.pallet pa"
               " WHERE pa.id_pallet = ANY(CAST(:pallets AS numeric[])) ORDER BY pa.id_pallet FOR UPDATE"_s,
               p);
    // Read under the locks: what each pallet still offers, the run's own rows not yet in.
    const platform::Result curtos = banco.exec(uR"(/*PRG# 270*/
        SELECT r.pallet FROM unnest(CAST(:pallets AS numeric[]), CAST(:quantidades AS numeric[])) WITH ORDINALITY AS r(pallet, qtde, n)
         WHERE tulva_ven.disponivel_pallet_reserva(r.pallet, CAST(:produto AS numeric)) < r.qtde
         ORDER BY r.n LIMIT 1)"_s,
                                               p);
    // The comparison is strict: a pallet that offers 30 passes for 30 and is short for 31. The
    // ordinality makes the pallet named the first short one in the order of the selection, not the
    // lowest id.
    if (curtos.rowCount() > 0) {
        const QString pallet = curtos.value(0, 0).toString();
        unidade.rollback();
        return frame::Recusa{u"Atenção! O Pallet "_s + pallet
                                 + u" não possui mais a quantidade selecionada disponível, foi reservado por outro pedido."
                                   " Nenhum pallet foi reservado. Por favor verifique!"_s,
                             {}, {}, QMessageBox::Warning, {}};
    }
    // No condition is needed here: the locks are held since before the check, so another run that
    // locks the same pallets cannot reserve between the check and this insert.
    banco.execute(uR"(/*PRG# 270*/
        INSERT INTO tulva_ven.item_reserva_pallet (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada)
        SELECT :item, r.pallet, localtimestamp(0), upper(session_user), r.qtde
          FROM unnest(CAST(:pallets AS numeric[]), CAST(:quantidades AS numeric[])) WITH ORDINALITY AS r(pallet, qtde, n)
         ORDER BY r.n)"_s,
                  p);
    // The commit also releases the locks; a run waiting on one of these pallets then goes on and
    // finds the new rows counted.
    unidade.commit();
    return std::nullopt;
}

// Removes the row itself instead of filling data_cancelamento. The key is the reservation's, not
// the pallet's; one already gone matches nothing and raises no error.
void ExcluiReservaPallet(platform::Connection& banco, const QVariant& id)
{
    banco.execute(u"DELETE /*PRG# 270*/ FROM tulva_ven.item_reserva_pallet WHERE id_item_reserva_pallet = :id"_s, {{u"id"_s, id}});
}

// Once the row is gone, the NOT EXISTS test of ReservaCaixas no longer finds it and the box can be
// reserved again.
void ExcluiReservaCaixa(platform::Connection& banco, const QVariant& id)
{
    banco.execute(u"DELETE /*PRG# 270*/ FROM tulva_ven.item_reserva_caixa WHERE id_item_reserva_caixa = :id"_s, {{u"id"_s, id}});
}

} // namespace tulva::orders::shipping
