// Whether an order category may still be used.
#include "frame/CategoriaPedido.h"

#include "platform/Messages.h"

using namespace Qt::StringLiterals;

namespace tulva::frame {

bool CategoriaPedidoAtiva(platform::Connection& banco, const QVariant& categoria)
{
    // No category chosen passes at once, without a query or a message.
    if (categoria.isNull() || !categoria.isValid() || categoria.toDouble() == 0) return true;
    auto r = banco.exec(u"SELECT COALESCE(c.ativa, 1) FROM tulva_ven.categoria_pedido c WHERE c.sequencial_categoria_pedido = :categoria"_s,
                        {{u"categoria"_s, categoria.toDouble()}});
    // Tested before the value is read: COALESCE only covers an existing row whose ativa is Null,
    // not a missing row.
    if (r.rowCount() == 0) {
        platform::Messages::padrao(u"Categoria não cadastrada!"_s, QMessageBox::Warning);
        return false;
    }
    // Exactly 1 counts as active; 0 or any other number is refused.
    if (r.value(0, 0).toInt() != 1) {
        platform::Messages::padrao(u"Atenção! Esta categoria está desativada!"_s, QMessageBox::Warning);
        return false;
    }
    return true;
}

} // namespace tulva::frame
