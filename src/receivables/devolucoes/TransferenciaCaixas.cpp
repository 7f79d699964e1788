// The move of shipped boxes between two orders, local or across the MASTER link.
#include "receivables/devolucoes/TransferenciaCaixas.h"

#include "frame/ClausulaIn.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/StoredProc.h"

#include <algorithm>
#include <map>
#include <set>

namespace tulva::receivables::devolucoes {

namespace {

// Moves boxes from the items of one order to those of another, where each order may be in the
// local schemas or in master. TransfereCaixas drives it within one transaction: it finds a target
// item for each product, moves the boxes that have one, clears the source's consistency records,
// recalculates the items and writes the control rows. The SQL is mostly written for the local
// schemas and turned to the other side by NoMaster. Replication mode is switched on only around
// the moves themselves, on the sides they write to.
const platform::ReplicationSwitch kReplicacaoMaster{QStringLiteral("CALL master.enable_replication_mode()"),
                                                   QStringLiteral("CALL master.disable_replication_mode()")};

// The columns of a box copied from one side of the link to the other; those not listed are
// left Null (account, return date, reception and exit items, cancelled account).
const QString kColunasCopiadas = QStringLiteral(
    "id_lote, peso, numero_caixa, data_producao, sequencial_produto, quantidade, data_movimentacao, peso_embalagem, "
    "distribuido, id_lote_validade, id_item_prateleira, codigo_almoxarifado");

// Runs the moves with replication mode on where they write: both sides when the box crosses the
// link, the master alone when both orders are there, none for a local move.
void comReplicacao(platform::Connection& banco, Link origem, Link destino, const std::function<void()>& trabalho)
{
    // A move from Local to Remoto inserts on one side and deletes on the other, so it takes the
    // last branch: local replication mode outside, the master's inside, and the work within both.
    if (origem == Link::Local && destino == Link::Local) {
        trabalho();
    } else if (origem == Link::Remoto && destino == Link::Remoto) {
        platform::replicated(banco, kReplicacaoMaster, trabalho);
    } else {
        platform::replicated(banco, platform::localReplication(),
                             [&] { platform::replicated(banco, kReplicacaoMaster, trabalho); });
    }
}

// Tells whether the order's category asks for entry consistency, reading on the side where the
// order is. An order that isn't found, or whose category lacks the flag, counts 0 and gives false.
bool geraConsistencia(platform::Connection& banco, const LadoTransferencia& lado)
{
    const QString sql = QStringLiteral(R"(
SELECT count(*) FROM tulva_ven.pedido p
  JOIN tulva_ven.categoria_pedido c ON c.sequencial_categoria_pedido = p.sequencial_categoria_pedido
 WHERE p.sequencial_pedido = :pedido AND c.gera_consistencia_entrada = 1)");
    return banco.scalar(lado.link == Link::Remoto ? NoMaster(sql) : sql, {{"pedido", lado.pedido}}).toInt() > 0;
}

} // namespace

// Nenhum gives an empty string. The switch has no default, so a compiler that checks enum switches
// can point out a value added to Link later.
QString TextoLink(Link link)
{
    switch (link) {
    case Link::Local: return QStringLiteral("LOCAL");
    case Link::Remoto: return QStringLiteral("REMOTO");
    case Link::Nenhum: break;
    }
    return {};
}

// Plain text replacement that folds four schemas into one: "tulva_pcp.lote_entrada" becomes
// "master.lote_entrada". The dot is part of the match, so "tulva_ven_pkg_item_pedido_lote." is
// left alone; calls to that package need their master form written out, as move does. Any SQL
// passed here must find its tables under the same names in master.
QString NoMaster(const QString& sql)
{
    QString s = sql;
    for (const char* esquema : {"tulva_ven.", "tulva_fin.", "tulva_pcp.", "tulva_mat."})
        s.replace(QLatin1String(esquema), QLatin1String("master."), Qt::CaseInsensitive);
    return s;
}

// Here :produto is a product code, with 0 for all products, and it is compared with the product of
// the order item, not with the one shipped in the box; the two can differ. The label shows the
// shipped product, its code padded to eight digits: 123 gives "00000123 - " and the description.
QString SqlCaixas(Link link)
{
    const QString sql = QStringLiteral(R"(
SELECT l.id_item_pedido_lote, l.sequencial_item_pedido, l.numero_caixa, l.sequencial_produto,
       substr(lpad(CAST(pl.codigo_produto AS text), 8, '0') || ' - ' || pl.descricao, 1, 250) AS produto,
       l.peso, l.data_producao, l.quantidade, i.sequencial_produto AS produto_pedido,
       l.sequencial_produto AS produto_expedido,
       (SELECT max(coalesce(t.codigo_sif, e.codigo_sif))
          FROM tulva_pcp.lote_entrada e
          LEFT JOIN tulva_pcp.item_tabela_pcp t ON t.id_item_tabela_pcp = e.id_item_tabela_pcp
         WHERE e.numero_caixa = l.numero_caixa) AS codigo_sif
  FROM tulva_ven.item_pedido_lote l
  JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido
  JOIN tulva_ven.produto pi ON pi.sequencial_produto = i.sequencial_produto
  JOIN tulva_ven.produto pl ON pl.sequencial_produto = l.sequencial_produto
 WHERE i.sequencial_pedido = :pedido
   AND (CAST(:produto AS numeric) = 0 OR pi.codigo_produto = :produto)
 ORDER BY l.numero_caixa, l.id_item_pedido_lote)");
    return link == Link::Remoto ? NoMaster(sql) : sql;
}

// Here :produto is the product's sequential key, unlike in SqlCaixas. An item of the product
// itself ranks 1, an item whose composition contains it 2, and one that contains it a level deeper
// 3. If item 10 is a composite holding the product and item 12 is the product, 12 wins although 10
// has the lower key. A non-zero :item narrows the choice to that item, which must still fit the
// product; no fit returns no row.
QString SqlItemDestino(Link link)
{
    const QString sql = QStringLiteral(R"(
SELECT x.sequencial_item_pedido FROM (
  SELECT i.sequencial_item_pedido, 1 AS nivel
    FROM tulva_ven.item_pedido i
   WHERE i.sequencial_pedido = :pedido AND i.sequencial_produto = :produto
  UNION
  SELECT i.sequencial_item_pedido, 2
    FROM tulva_ven.item_pedido i
    JOIN tulva_ven.composicao c ON c.sequencial_produto = i.sequencial_produto
   WHERE i.sequencial_pedido = :pedido AND c.sequencial_produto_filho = :produto
  UNION
  SELECT i.sequencial_item_pedido, 3
    FROM tulva_ven.item_pedido i
    JOIN tulva_ven.composicao c1 ON c1.sequencial_produto = i.sequencial_produto
    JOIN tulva_ven.composicao c2 ON c2.sequencial_produto = c1.sequencial_produto_filho
   WHERE i.sequencial_pedido = :pedido AND c2.sequencial_produto_filho = :produto) x
 WHERE CAST(:item AS numeric) = 0 OR x.sequencial_item_pedido = :item
 ORDER BY x.nivel, x.sequencial_item_pedido
 LIMIT 1)");
    return link == Link::Remoto ? NoMaster(sql) : sql;
}

// The two sides need separate queries: the local one asks a function whether the material is a
// virtual composition, the master one looks the material up in a table, and NoMaster only changes
// schema names. One matching item is enough for true.
bool PedidoTemComposto(platform::Connection& banco, Link link, double pedido)
{
    if (link == Link::Remoto)
        return banco.scalar(QStringLiteral(R"(
SELECT count(*) FROM master.item_pedido i
  JOIN master.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido
   AND (p.romaneio_composicao = 1
        OR EXISTS (SELECT 1 FROM master.material_composicao_virtual m WHERE m.codigo_material = p.codigo_material)))"),
                            {{"pedido", pedido}})
                   .toInt()
            > 0;
    return banco.scalar(QStringLiteral(R"(
SELECT count(*) FROM tulva_ven.item_pedido i
  JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE i.sequencial_pedido = :pedido
   AND (p.romaneio_composicao = 1 OR tulva_mat.composicao_virtual(p.codigo_material) = 1))"),
                        {{"pedido", pedido}})
               .toInt()
        > 0;
}

// The product counts on either side of a group, as the one that has a substitute or as the
// substitute itself.
bool PedidoTemSimilar(platform::Connection& banco, Link link, double pedido)
{
    const QString sql = QStringLiteral(R"(
SELECT count(*) FROM tulva_ven.item_pedido i
 WHERE i.sequencial_pedido = :pedido
   AND EXISTS (SELECT 1 FROM tulva_ven.grupo_produto g
                WHERE g.sequencial_produto = i.sequencial_produto OR g.produto_substituido = i.sequencial_produto))");
    return banco.scalar(link == Link::Remoto ? NoMaster(sql) : sql, {{"pedido", pedido}}).toInt() > 0;
}

namespace {

// Runs one prepared statement per set of values, back to back in one pipeline: one round trip
// for the lot.
std::vector<platform::Result> emLote(platform::Connection& banco, platform::Statement& comando,
                                     const std::vector<platform::Params>& valores)
{
    // Without values no pipeline is started. Otherwise the results come back in the order of
    // valores, and callers rely on it: TransfereCaixas pairs result i with product i, and move
    // pairs new key i with box i.
    if (valores.empty()) return {};
    platform::Pipeline lote(banco);
    for (const platform::Params& p : valores) lote.add(comando, p);
    return lote.finish();
}

} // namespace

// Moves each box to its target item, by (source, target): a local or a master box re-attached,
// or a box crossing the link copied as a new row of the other side (its key from that side's
// sequence; account, return date, reception and exit items and cancelled account left Null;
// released, created by the database user) and deleted where it was. Set-based where the link
// allows: the master's sequence is read one value a call (a one-row view), in one pipeline.
void move(platform::Connection& banco, Link origem, Link destino,
          const std::vector<std::pair<const CaixaTransferencia*, double>>& movimentos)
{
    // ids, itens and porCaixa run parallel, entry i of each being the same box. The SQL below
    // pairs the arrays by position, so they must keep equal length and order, and each box should
    // be listed once, since each entry yields a row.
    QVariantList ids, itens;
    std::vector<platform::Params> porCaixa;
    for (const auto& [caixa, item] : movimentos) {
        ids << caixa->id;
        itens << item;
        porCaixa.push_back({{"id_item_pedido_lote", caixa->id}, {"seq_item_pedido_destino", item}});
    }
    const QString& colunas = kColunasCopiadas;
    QString colunasOrigem = colunas;
    // Turns "id_lote, peso" into "l.id_lote, l.peso", so the values are taken from the source
    // box's row. It relies on the column list using a comma and one space throughout; a column
    // separated otherwise would stay without its prefix.
    colunasOrigem.replace(QStringLiteral(", "), QStringLiteral(", l.")).prepend(QStringLiteral("l."));
    const QString idsArray = platform::arrayLiteral(ids);
    const QString itensArray = platform::arrayLiteral(itens);

    if (origem == destino) {
        const bool remoto = origem == Link::Remoto;
        const auto atualiza = banco.prepare(
            remoto ? QStringLiteral("UPDATE master.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino "
                                    "WHERE id_item_pedido_lote = :id_item_pedido_lote")
                   : QStringLiteral("UPDATE tulva_ven.item_pedido_lote SET sequencial_item_pedido = :seq_item_pedido_destino "
                                    "WHERE id_item_pedido_lote = :id_item_pedido_lote"));
        // On the same side the box keeps its row and key, and only its item changes. All updates
        // finish before the consistency calls start, so each call finds its box already on the new
        // item.
        emLote(banco, *atualiza, porCaixa);
        const auto consistencia = banco.prepare(
            remoto ? QStringLiteral("CALL master.atualiza_consist_item_recepcao(:id_item_pedido_lote)")
                   : QStringLiteral("CALL tulva_ven_pkg_item_pedido_lote.atualiza_consist_item_recepcao(:id_item_pedido_lote)"));
        emLote(banco, *consistencia, porCaixa);
        return;
    }
    if (origem == Link::Local) {
        const auto proximo = banco.prepare(QStringLiteral("SELECT valor FROM master.sq_item_pedido_lote"));
        QVariantList novos;
        // One set of empty parameters per box makes the statement run once for each, which gives
        // as many new keys as there are boxes.
        for (const platform::Result& r : emLote(banco, *proximo, std::vector<platform::Params>(movimentos.size())))
            novos << r.value(0, 0);
        // unnest sets the three arrays side by side: ids {5,6}, novos {90,91} and itens {12,12}
        // give box 5 the new key 90 and box 6 the key 91, both on item 12.
        banco.execute(QStringLiteral(R"(
INSERT INTO master.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, %1, liberado, usuario_criacao)
SELECT m.novo, m.item, %2, 1, session_user
  FROM tulva_ven.item_pedido_lote l
  JOIN unnest(CAST(:ids AS numeric[]), CAST(:novos AS numeric[]), CAST(:itens AS numeric[])) AS m (id, novo, item)
    ON m.id = l.id_item_pedido_lote)")
                          .arg(colunas, colunasOrigem),
                      {{"ids", idsArray}, {"novos", platform::arrayLiteral(novos)}, {"itens", itensArray}});
        // The delete has to come after the insert, which reads the box from this very row.
        banco.execute(QStringLiteral("DELETE FROM tulva_ven.item_pedido_lote WHERE id_item_pedido_lote = ANY (CAST(:ids AS numeric[]))"),
                      {{"ids", idsArray}});
        return;
    }
    // In this direction the new key comes from the local sequence within the statement, so no keys
    // are fetched beforehand. The last condition repeats what the join already demands; it changes
    // no result but gives the read of the master table a filter of its own.
    banco.execute(QStringLiteral(R"(
INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, %1, liberado, usuario_criacao)
SELECT nextval('tulva_ven.sq_item_pedido_lote'), m.item, %2, 1, session_user
  FROM master.item_pedido_lote l
  JOIN unnest(CAST(:ids AS numeric[]), CAST(:itens AS numeric[])) AS m (id, item) ON m.id = l.id_item_pedido_lote
 WHERE l.id_item_pedido_lote = ANY (CAST(:ids AS numeric[])))")
                      .arg(colunas, colunasOrigem),
                  {{"ids", idsArray}, {"itens", itensArray}});
    banco.execute(QStringLiteral("DELETE FROM master.item_pedido_lote WHERE id_item_pedido_lote = ANY (CAST(:ids AS numeric[]))"),
                  {{"ids", idsArray}});
}

ResultadoTransferencia TransfereCaixas(platform::Connection& banco, const PedidoTransferencia& pedido)
{
    ResultadoTransferencia resultado;
    platform::Transaction transacao(banco);
    // Lists 1 and 2 are emptied at the start and filled further down with the source and target
    // items, but only when something moved. A run without moves thus leaves both empty.
    frame::LimpaClausulaIn(banco, 1);
    frame::LimpaClausulaIn(banco, 2);

    // The target item of each product among the boxes (the same for every box of a product),
    // looked up together.
    const auto itemDestino = banco.prepare(SqlItemDestino(pedido.destino.link));
    // Keeps each product once, in order of first appearance. The position matters, because the
    // looked-up results are matched to this list by index.
    std::vector<double> produtos;
    for (const CaixaTransferencia& caixa : pedido.caixas)
        if (std::find(produtos.begin(), produtos.end(), caixa.produtoExpedido) == produtos.end())
            produtos.push_back(caixa.produtoExpedido);
    std::vector<platform::Params> procura;
    for (double produto : produtos)
        procura.push_back({{"pedido", pedido.destino.pedido}, {"produto", produto}, {"item", pedido.destino.item}});
    const std::vector<platform::Result> achados = emLote(banco, *itemDestino, procura);
    std::map<double, QVariant> alvoDoProduto;
    // A product without a fitting item is entered with an invalid value, which is how the loop
    // over the boxes recognises a box that can't move.
    for (size_t i = 0; i < produtos.size(); ++i)
        alvoDoProduto[produtos[i]] = achados[i].rowCount() > 0 ? achados[i].value(0, 0) : QVariant();
    std::vector<std::pair<const CaixaTransferencia*, double>> movimentos; // box, target item
    QString anterior;
    for (const CaixaTransferencia& caixa : pedido.caixas) {
        const QVariant& alvo = alvoDoProduto[caixa.produtoExpedido];
        if (alvo.isValid()) {
            // The pointer leads into pedido.caixas, which stays unchanged for the whole call, so
            // movimentos remains usable down to the control rows.
            movimentos.emplace_back(&caixa, alvo.toDouble());
            continue;
        }
        // Only a repeat of the last unmoved product is left out: unmoved boxes of A, A, B, A are
        // reported as A, B, A. Boxes that did move don't reset the comparison.
        if (caixa.produto != anterior) resultado.naoMovidos << caixa.produto;
        anterior = caixa.produto;
    }

    // Sets, because several boxes often share an item and each item needs recalculating just once:
    // ten boxes going to item 12 cause one call.
    std::set<double> itensOrigem, itensDestino;
    for (const auto& [caixa, item] : movimentos) {
        itensOrigem.insert(caixa->sequencialItemPedido);
        itensDestino.insert(item);
    }
    // With nothing to move, replication mode isn't touched at all.
    if (!movimentos.empty()) {
        comReplicacao(banco, pedido.origem.link, pedido.destino.link,
                      [&] { move(banco, pedido.origem.link, pedido.destino.link, movimentos); });
    }

    // The source order's consistency records of every chosen box, moved or not.
    if (geraConsistencia(banco, pedido.origem)) {
        // Matched by box number, not by row key: a box that crossed the link has a new key by now,
        // while its number was copied along.
        QVariantList caixas;
        for (const CaixaTransferencia& caixa : pedido.caixas) caixas << caixa.numeroCaixa;
        const QString sql = QStringLiteral(
            "DELETE FROM tulva_ven.consistencia_item_recepcao WHERE sequencial_pedido = :pedido "
            "AND numero_caixa = ANY (CAST(:caixas AS numeric[]))");
        banco.execute(pedido.origem.link == Link::Remoto ? NoMaster(sql) : sql,
                      {{"pedido", pedido.origem.pedido}, {"caixas", platform::arrayLiteral(caixas)}});
    }

    if (!movimentos.empty()) {
        frame::GravaClausulaInNumeros(banco, 1, QVariantList(itensOrigem.begin(), itensOrigem.end()));
        frame::GravaClausulaInNumeros(banco, 2, QVariantList(itensDestino.begin(), itensDestino.end()));
        const auto recalculaLocal =
            banco.prepare(QStringLiteral("CALL tulva_ven_pkg_item_pedido_lote.atualiza_item_pedido(:item)"));
        // The source items are recalculated only on request and only when that order is local;
        // those of a source order in master are not recalculated here.
        if (pedido.recalculaOrigem && pedido.origem.link == Link::Local) {
            std::vector<platform::Params> valores;
            for (double item : itensOrigem) valores.push_back({{"item", item}});
            emLote(banco, *recalculaLocal, valores);
        }
        const bool remoto = pedido.destino.link == Link::Remoto;
        QVariantList destinos(itensDestino.begin(), itensDestino.end());
        // The target items are marked as shipped before their recalculation below, which therefore
        // runs on rows already marked.
        banco.execute(remoto ? QStringLiteral("UPDATE master.item_pedido SET expedido = 1 "
                                              "WHERE sequencial_item_pedido = ANY (CAST(:itens AS numeric[]))")
                             : QStringLiteral("UPDATE tulva_ven.item_pedido SET expedido = 1 "
                                              "WHERE sequencial_item_pedido = ANY (CAST(:itens AS numeric[]))"),
                      {{"itens", platform::arrayLiteral(destinos)}});
        const auto recalculaRemoto = banco.prepare(QStringLiteral("CALL master.atualiza_item_pedido(:item)"));
        std::vector<platform::Params> valores;
        for (double item : itensDestino) valores.push_back({{"item", item}});
        emLote(banco, remoto ? *recalculaRemoto : *recalculaLocal, valores);
    }
    resultado.movidas = static_cast<int>(movimentos.size());

    // Control rows, only when every box moved: the first row of a box that records a move
    // between these two orders (either way) is deleted, as the move undoes it; every other box
    // gets a row of this move.
    if (resultado.naoMovidos.isEmpty() && !movimentos.empty()) {
        // The statement works box by box on the lowest-keyed control row. Say box 7 moved from
        // order 100 to 200 and left such a row; moving it back finds that row, deletes it and adds
        // none. If its first row concerns other orders, that row stays and a new one is added. The
        // insert learns of the deletions through RETURNING, since both parts see the table as it
        // was before the statement.
        QVariantList caixas;
        for (const auto& [caixa, item] : movimentos) caixas << caixa->numeroCaixa;
        banco.execute(QStringLiteral(R"(
WITH caixa AS (SELECT DISTINCT unnest(CAST(:caixas AS numeric[])) AS numero_caixa),
     primeiro AS (SELECT DISTINCT ON (c.numero_caixa) c.id_controle_etiqueta, c.numero_caixa,
                         c.sequencial_pedido_origem AS o, c.sequencial_pedido_destino AS d
                    FROM tulva_ven.controle_etiqueta c JOIN caixa USING (numero_caixa)
                   ORDER BY c.numero_caixa, c.id_controle_etiqueta),
     desfeito AS (DELETE FROM tulva_ven.controle_etiqueta c USING primeiro p
                   WHERE c.id_controle_etiqueta = p.id_controle_etiqueta
                     AND ((p.o = :origem AND p.d = :destino) OR (p.o = :destino AND p.d = :origem))
               RETURNING c.numero_caixa)
INSERT INTO tulva_ven.controle_etiqueta (id_controle_etiqueta, numero_caixa, sequencial_pedido_origem,
                                         sequencial_pedido_destino, data_transferencia, usuario_transferencia)
SELECT nextval('tulva_ven.sq_controle_etiqueta'), caixa.numero_caixa, :origem, :destino, localtimestamp(0), session_user
  FROM caixa
 WHERE caixa.numero_caixa NOT IN (SELECT numero_caixa FROM desfeito)
 ORDER BY caixa.numero_caixa)"),
                      {{"caixas", platform::arrayLiteral(caixas)},
                       {"origem", pedido.origem.pedido},
                       {"destino", pedido.destino.pedido}});
    }
    // The only commit, so moves, deletions, recalculations and control rows take effect together.
    // It is also reached when no box found a target: movidas is then 0 and naoMovidos tells the
    // products.
    transacao.commit();
    return resultado;
}

} // namespace tulva::receivables::devolucoes
