// An order item's export rows: the statements and the balance re-read under the note's lock.
#include "orders/shipping/ExportacaoItemPedido.h"

#include "frame/Recusa.h"
#include "platform/Connection.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::orders::shipping {

// The export rows of one order item in order of creation key. The note's quantity comes from a
// subquery, not a join, so a note with two lines of the material, say 100 and 50, gives one row
// with 150 instead of two rows. The left joins keep a row whose note or supplier isn't found, with
// those columns null.
const char* const kSqlItemPedidoExportacao = R"(/*PRG# 270*/
SELECT x.id_item_pedido_exportacao, x.sequencial_item_pedido, x.sequencial_nota_entrada, x.codigo_material,
       x.quantidade_exportada, x.numero_re, ne.nota_entrada, ne.especie, ne.serie, ne.data_entrada,
       f.codigo_fornecedor || '-' || f.razao_social AS fornecedor,
       (SELECT sum(ie.quantidade) FROM tulva_mat.item_entrada ie
         WHERE ie.sequencial_nota_entrada = x.sequencial_nota_entrada AND ie.codigo_material = x.codigo_material) AS quantidade
  FROM tulva_ven.item_pedido_exportacao x
  LEFT JOIN tulva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = x.sequencial_nota_entrada
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
 WHERE x.sequencial_item_pedido = :sequencial_item_pedido
 ORDER BY x.id_item_pedido_exportacao)";

// Entry notes that can still be linked to the item :item for :material. The outer SELECT exists
// because a column alias such as "Saldo" can't be used in the WHERE of its own level. trunc() lets
// a nature like 1501.01 count as 1501. Notes already linked to this item and material are left
// out; with :item null that test excludes nothing. A null balance fails the comparison and drops
// out too.
const char* const kSqlPesquisaNotaEntradaPedido = R"(
SELECT * FROM (
SELECT /*PRG# 270*/ ne.sequencial_nota_entrada AS "Código", ne.data_entrada AS "Data Entrada", ne.especie AS "Espécie",
       ne.serie AS "Série", ne.nota_entrada AS "Documento", f.codigo_fornecedor || '-' || f.razao_social AS "Fornecedor",
       ie.quantidade AS "Quantidade Compra", ie.unidade AS "Unidade Medida",
       tulva_mat_pkg_nota_saida.saldo_exportacao_nota_entrada(ne.sequencial_nota_entrada, ie.codigo_material) AS "Saldo"
  FROM tulva_mat.nota_entrada ne
  JOIN (SELECT e.sequencial_nota_entrada, e.codigo_material, sum(e.quantidade) AS quantidade, max(e.codigo_unidade_medida) AS unidade
          FROM tulva_mat.item_entrada e
         WHERE trunc(e.codigo_natureza_operacao) IN (1501, 2501) AND e.codigo_material = :material
         GROUP BY e.sequencial_nota_entrada, e.codigo_material) ie ON ie.sequencial_nota_entrada = ne.sequencial_nota_entrada
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
 WHERE NOT EXISTS (SELECT 1 FROM tulva_ven.item_pedido_exportacao x
                    WHERE x.sequencial_item_pedido = :item AND x.sequencial_nota_entrada = ne.sequencial_nota_entrada
                      AND x.codigo_material = ie.codigo_material)) n
 WHERE n."Saldo" > 0)";

// Looks up one note by its key and gives no row unless at least one of its items has nature 1501
// or 2501. EXISTS keeps the result to one row however many items qualify. Material and balance are
// not tested here.
const char* const kSqlSaidaNotaEntradaPedido = R"(/*PRG# 270*/
SELECT ne.nota_entrada, ne.data_entrada, ne.serie, f.codigo_fornecedor || '-' || f.razao_social AS fornecedor
  FROM tulva_mat.nota_entrada ne
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = ne.codigo_fornecedor
 WHERE ne.sequencial_nota_entrada = :nota_entrada
   AND EXISTS (SELECT 1 FROM tulva_mat.item_entrada ie
                WHERE ie.sequencial_nota_entrada = ne.sequencial_nota_entrada AND trunc(ie.codigo_natureza_operacao) IN (1501, 2501)))";

// Sums in the database's numeric type and rounds to three decimals before converting to double, so
// 0.1 and 0.2 add up to exactly 0.300 there. An item without export rows gives 0, not null.
double TotalExportadoItem(platform::Connection& banco, const QVariant& item)
{
    return banco
        .scalar(u"SELECT /*PRG# 270*/ coalesce(round(sum(x.quantidade_exportada), 3), 0) FROM tulva_ven.item_pedido_exportacao x"
                " WHERE x.sequencial_item_pedido = :item"_s,
                {{u"item"_s, item}})
        .toDouble();
}

QString MensagemNotaExportacao()
{
    return u"Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"_s;
}

// Has to run inside the caller's transaction, because the row locks last until that ends. In
// autocommit they would be gone before the balance is read.
void ChecaSaldoExportacaoPedido(platform::Connection& banco, const QVariant& notaEntrada, const QVariant& material)
{
    const platform::Params p{{u"nota"_s, notaEntrada}, {u"material"_s, material}};
    // Run for its locks, not its result: a second session checking the same note and material
    // waits here until the first one ends its transaction.
    banco.exec(u"SELECT /*PRG# 270*/ 1 FROM tulva_mat.item_entrada ie"
               " WHERE ie.sequencial_nota_entrada = :nota AND ie.codigo_material = :material FOR UPDATE"_s,
               p);
    // Read in a statement of its own after the lock: a link another session committed meanwhile
    // counts. The balance is the lookup's (issued export notes only), so what it offers is taken.
    const double saldo = banco.scalar(u"SELECT /*PRG# 270*/ tulva_mat_pkg_nota_saida.saldo_exportacao_nota_entrada("
                                      "CAST(:nota AS numeric), CAST(:material AS numeric))"_s,
                                      p)
                             .toDouble();
    // Compares in whole thousandths, so floating-point residue doesn't refuse a valid quantity:
    // -0.0004 rounds to zero and passes, -0.0006 rounds to -1 and is refused. A balance of exactly
    // zero passes.
    if (std::round(saldo * 1000) < 0) frame::LevantaRecusa({MensagemNotaExportacao(), {}, u"edtQuantidadeExportada"_s, QMessageBox::Warning, {}});
}

} // namespace tulva::orders::shipping
