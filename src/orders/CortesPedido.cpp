// The cuts of order items on the database: the cut, the discard and the rescue, each one unit.
#include "orders/CortesPedido.h"

#include "orders/RegrasCortePedido.h"
#include "frame/ClausulaIn.h"
#include "platform/Database.h"
#include "platform/Numbers.h"
#include "platform/StoredProc.h"

#include <map>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {

// The SQL texts below spell this key out as a literal 19 (k.chave = 19), so changing the constant
// alone would fill one list and read another.
constexpr int kChaveCortes = 19;

double numero(const platform::Result& r, int linha, const char* coluna)
{
    return platform::valueOrZero(r.value(linha, QString::fromLatin1(coluna)));
}

// The figures of the items under key 19 with their cut still pending: remainder, unit kind,
// average, product and its unit, the item's prices and mode, the stock of the product's material
// for the company of the item's own order, today.
const char* const kSqlPendentesChave = R"(/*PRG# 8959*/
SELECT i.sequencial_item_pedido, i.sequencial_produto, i.tipo_unidade_medida, i.quantidade_corte, i.quantidade_resgatada,
       i.peso_medio, i.valor_unitario, i.valor_unitario_tabela, i.modo_embarque, pr.codigo_unidade_medida,
       s.qtde_disponivel_producao, s.peso_disponivel_producao
  FROM tulva_ven.item_pedido i
  JOIN tulva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido
  JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
 CROSS JOIN LATERAL tulva_mat_pkg_saldo_estoque.ppl_saldo_disponivel(
         p.codigo_empresa, CAST(0 AS numeric), pr.codigo_material, CAST(current_date AS date), CAST(NULL AS date)) s
 WHERE i.sequencial_item_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 19)
   AND tulva_ven.pendente_corte(i.quantidade_corte, i.quantidade_resgatada, i.data_descarte, i.usuario_descarte) > 0
 ORDER BY i.sequencial_item_pedido)";

// What the sources give, by product: the order's first item of the product grows by the kilos
// (an item sold by weight) or the boxes (otherwise).
const char* const kSqlSomaItens = R"(/*PRG# 8959*/
WITH r AS (SELECT * FROM unnest(CAST(:produtos AS numeric[]), CAST(:pesos AS numeric[]), CAST(:qtdes AS numeric[])) AS r(produto, peso, qtde)),
     s AS (SELECT produto, sum(peso) AS peso, sum(qtde) AS qtde FROM r GROUP BY produto),
     alvo AS (SELECT DISTINCT ON (i.sequencial_produto) i.sequencial_item_pedido, s.peso, s.qtde
                FROM tulva_ven.item_pedido i JOIN s ON s.produto = i.sequencial_produto
               WHERE i.sequencial_pedido = :pedido
               ORDER BY i.sequencial_produto, i.sequencial_item_pedido)
UPDATE tulva_ven.item_pedido i
   SET quantidade = n.nova, expedido = CASE WHEN n.nova = 0 THEN 1 ELSE 0 END
  FROM (SELECT a.sequencial_item_pedido,
               coalesce(x.quantidade, 0) + CASE WHEN x.tipo_unidade_medida = 'P' THEN a.peso ELSE a.qtde END AS nova
          FROM alvo a JOIN tulva_ven.item_pedido x ON x.sequencial_item_pedido = a.sequencial_item_pedido) n
 WHERE i.sequencial_item_pedido = n.sequencial_item_pedido)";

// A product the order lacks: a new item like its first source (prices, mode, unit kind), of what
// the product's sources gave in that unit.
const char* const kSqlIncluiItens = R"(/*PRG# 8959*/
WITH r AS (SELECT * FROM unnest(CAST(:itens AS numeric[]), CAST(:produtos AS numeric[]), CAST(:pesos AS numeric[]),
                                CAST(:qtdes AS numeric[])) AS r(item, produto, peso, qtde)),
     s AS (SELECT produto, min(item) AS primeiro, sum(peso) AS peso, sum(qtde) AS qtde FROM r
            WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_pedido i WHERE i.sequencial_pedido = :pedido AND i.sequencial_produto = r.produto)
            GROUP BY produto)
INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_original,
                                   valor_unitario, modo_embarque, valor_unitario_tabela, tipo_unidade_medida, peso_medio, expedido)
SELECT nextval('tulva_ven.sq_item_pedido'), :pedido, s.produto, q.quantidade, q.quantidade, o.valor_unitario, o.modo_embarque,
       o.valor_unitario_tabela, o.tipo_unidade_medida, o.peso_medio, CASE WHEN q.quantidade = 0 THEN 1 ELSE 0 END
  FROM s JOIN tulva_ven.item_pedido o ON o.sequencial_item_pedido = s.primeiro
 CROSS JOIN LATERAL (SELECT CASE WHEN o.tipo_unidade_medida = 'P' THEN s.peso ELSE s.qtde END AS quantidade) q)";

} // namespace

// With quantidade 80 and quantidade_corte 20, an accepted x of 30 leaves quantidade 50,
// quantidade_corte 50 and expedido 0; an accepted x of 80 leaves 0, 100 and expedido 1. Both early
// returns come before the first UPDATE, so a refusal has nothing to undo.
std::optional<frame::Recusa> CortaItem(platform::Connection& banco, const QVariant& item, double x, const QString& justificativa)
{
    platform::Transaction unidade(banco);
    const platform::Result r = banco.exec(
        u"SELECT /*PRG# 8960*/ quantidade, quantidade_original, quantidade_corte FROM tulva_ven.item_pedido"
        " WHERE sequencial_item_pedido = :item FOR UPDATE"_s,
        {{u"item"_s, item}});
    if (r.rowCount() == 0) return frame::Recusa{u"Item do pedido não encontrado!"_s, {}, {}, QMessageBox::Warning, {}};
    // Read under the row lock and used twice, for the check and as the base of the new total; read
    // before the lock, it could miss a cut another session had just committed.
    const double c = numero(r, 0, "quantidade_corte");
    if (auto recusa = RecusaCorte(x, justificativa, numero(r, 0, "quantidade_original"), c)) return recusa;
    const double n = QuantidadeAposCorte(numero(r, 0, "quantidade"), x);
    const platform::Params p{{u"item"_s, item}, {u"nova"_s, n}, {u"corte"_s, c + x}, {u"justificativa"_s, justificativa},
                             {u"expedido"_s, n == 0 ? 1 : 0}};
    banco.execute(u"UPDATE /*PRG# 8960*/ tulva_ven.item_pedido SET quantidade = :nova WHERE sequencial_item_pedido = :item"_s, p);
    // quantidade is written by the ordinary statement above; joining the two would move it into
    // the replicated change as well. Both belong to one unit, so neither stays without the other.
    platform::replicated(banco, platform::localReplication(), [&] {
        banco.execute(u"UPDATE /*PRG# 8960*/ tulva_ven.item_pedido SET quantidade_resgatada = 0, data_corte = localtimestamp(0),"
                      " usuario_corte = tulva.usuario_banco(), quantidade_corte = :corte, justificativa_corte = :justificativa,"
                      " expedido = :expedido WHERE sequencial_item_pedido = :item"_s,
                      p);
    });
    unidade.commit();
    return std::nullopt;
}

// Stamps the listed items without testing whether a cut is pending, so the caller decides what
// goes into the list. An item listed twice is one row and counts once.
qint64 DescartaCortes(platform::Connection& banco, const QVariantList& itens)
{
    platform::Transaction unidade(banco);
    // Emptied first because the UPDATE takes whatever stands under the key: ids left there by an
    // earlier discard or rescue would be stamped too.
    frame::LimpaClausulaIn(banco, kChaveCortes);
    frame::GravaClausulaInNumeros(banco, kChaveCortes, itens);
    const qint64 n = banco.execute(
        u"UPDATE /*PRG# 8959*/ tulva_ven.item_pedido SET data_descarte = localtimestamp(0), usuario_descarte = tulva.usuario_banco()"
        " WHERE sequencial_item_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 19)"_s);
    unidade.commit();
    return n;
}

// Works in two halves: the loop turns each locked source into kilos, boxes and a value without
// writing to the order; once the credit check has passed, three statements write the lot from
// array parameters.
ResgateCortes ResgataCortes(platform::Connection& banco, const QVariant& pedido, const QVariantList& itens,
                            const std::function<void(double valor)>& verificaCredito)
{
    platform::Transaction unidade(banco);
    frame::LimpaClausulaIn(banco, kChaveCortes);
    frame::GravaClausulaInNumeros(banco, kChaveCortes, itens);
    // Locked first, in key order; the figures are read by a statement of their own after it, so a
    // rescue that waited here sees what the one before it left (its rescued quantities, its stock).
    banco.execute(u"SELECT /*PRG# 8959*/ sequencial_item_pedido FROM tulva_ven.item_pedido"
                  " WHERE sequencial_item_pedido IN (SELECT k.numero FROM tulva.clausula_in k WHERE k.chave = 19)"
                  " ORDER BY sequencial_item_pedido FOR UPDATE"_s);
    const platform::Result r = banco.exec(QString::fromUtf8(kSqlPendentesChave));
    // Parallel lists: position k of each belongs to the same source, because unnest pairs the
    // arrays by position. A source is skipped before its first append or appended to all five.
    QVariantList ids, produtos, pesos, qtdes, resgates;
    ResgateCortes feito;
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString tipo = r.value(i, u"tipo_unidade_medida"_s).toString();
        // For an item of kind 'P' with 30 cut, 10 rescued and 15 kilos available, the remainder is
        // 20 and the stock holds the rescue to 15; with 50 available it would be 20.
        const double resgate = QuantidadeResgate(tipo, numero(r, i, "quantidade_corte"), numero(r, i, "quantidade_resgatada"),
                                                 numero(r, i, "qtde_disponivel_producao"), numero(r, i, "peso_disponivel_producao"));
        if (resgate <= 0) continue;
        // Both kilos and boxes are kept because the receiving item may be sold in the other unit:
        // kSqlSomaItens picks peso or qtde by the receiving item's kind, not the source's.
        const FigurasCorte f = Figuras(tipo, resgate, numero(r, i, "peso_medio"));
        feito.valor += ValorCorte(f, r.value(i, u"codigo_unidade_medida"_s).toString(), numero(r, i, "valor_unitario"));
        ++feito.itens;
        ids << r.value(i, u"sequencial_item_pedido"_s);
        produtos << r.value(i, u"sequencial_produto"_s);
        pesos << f.peso;
        qtdes << f.qtde;
        resgates << resgate;
    }
    // The array literals below are thus never built from empty lists.
    if (feito.itens == 0) {
        unidade.commit();
        return feito;
    }
    // Called once, on the sum, before the order is touched. The source rows stay locked while it
    // runs, so a callback that waits also keeps other sessions cutting or rescuing these items
    // waiting.
    verificaCredito(feito.valor);
    const QString listaProdutos = platform::arrayLiteral(produtos), listaPesos = platform::arrayLiteral(pesos),
                  listaQtdes = platform::arrayLiteral(qtdes);
    // Has to run before kSqlIncluiItens. The other way round, an item just inserted with 40 would
    // be found here as the order's first of its product and grown by the same 40, to 80. Two
    // sources of one product giving 10 and 15 kilos reach their target as a single 25.
    banco.execute(QString::fromUtf8(kSqlSomaItens),
                  {{u"pedido"_s, pedido}, {u"produtos"_s, listaProdutos}, {u"pesos"_s, listaPesos}, {u"qtdes"_s, listaQtdes}});
    // With sources 7 and 9 of a product the order lacks, item 7 supplies the prices, mode, unit
    // kind and average, and the new item holds what both gave, in 7's unit, as quantidade and
    // quantidade_original alike.
    banco.execute(QString::fromUtf8(kSqlIncluiItens), {{u"pedido"_s, pedido}, {u"itens"_s, platform::arrayLiteral(ids)},
                                                       {u"produtos"_s, listaProdutos}, {u"pesos"_s, listaPesos}, {u"qtdes"_s, listaQtdes}});
    // Adds R in the source's own unit: 10 rescued before plus 15 now makes 25. The next rescue
    // reads this figure to find the remainder, so without this step the same quantity would be
    // given again.
    platform::replicated(banco, platform::localReplication(), [&] {
        banco.execute(u"UPDATE /*PRG# 8959*/ tulva_ven.item_pedido i SET quantidade_resgatada = coalesce(i.quantidade_resgatada, 0) + r.resgate"
                      " FROM unnest(CAST(:itens AS numeric[]), CAST(:resgates AS numeric[])) AS r(item, resgate)"
                      " WHERE i.sequencial_item_pedido = r.item"_s,
                      {{u"itens"_s, platform::arrayLiteral(ids)}, {u"resgates"_s, platform::arrayLiteral(resgates)}});
    });
    unidade.commit();
    return feito;
}

} // namespace tulva::orders
