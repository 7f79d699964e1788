#pragma once

#include <QVariant>

namespace tulva::platform {
class Connection;
}

namespace tulva::orders::shipping {

// An order item's export rows (TULVA_VEN.ITEM_PEDIDO_EXPORTACAO): the entry notes bought for
// export (natures 1501 and 2501) an indirect-export item takes its goods from.

// Q_ItemPedidoExportacao (:sequencial_item_pedido), ordered by its key.
extern const char* const kSqlItemPedidoExportacao;
// The note lookup: the eligible lines of the material (:material) with a balance, not yet linked
// to this item (:item); its columns are the lookup's titles.
extern const char* const kSqlPesquisaNotaEntradaPedido;
// The typed note's data (:nota_entrada), when it has a line of nature 1501 or 2501.
extern const char* const kSqlSaidaNotaEntradaPedido;

// The item's saved export rows: NVL(ROUND(SUM(QUANTIDADE_EXPORTADA), 3), 0).
double TotalExportadoItem(platform::Connection& banco, const QVariant& item);

// Inside the export row's save, after its apply: the note's lines of the material are locked
// (FOR UPDATE, held to the commit) and its balance read again with every other live link, this
// row included; a row that takes more than was left is refused with the note's message. The
// lookup alone checked the balance, so two items (or sessions) could export one purchase twice.
void ChecaSaldoExportacaoPedido(platform::Connection& banco, const QVariant& notaEntrada, const QVariant& material);

// "Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"
QString MensagemNotaExportacao();

} // namespace tulva::orders::shipping
