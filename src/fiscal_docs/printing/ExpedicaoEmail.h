#pragma once

#include "platform/Connection.h"

#include <QString>

namespace tulva::fiscal_docs::printing {

// What queueing a shipping-data file did: whether the company's template exists, and the red
// log line of a failure (empty when the notification was queued).
struct ResultadoExpedicaoEmail {
    bool existeAutoTexto = false;
    bool enfileirado = false;
    QString erro;
};

// Queues the shipping-data file as an e-mail notification (process 7) to `enderecos`, from the
// company's template with "<NUMERO_PEDIDO>" (any case) replaced by the order number; the
// notification and its attachment are written as one unit, so a failed attachment leaves no
// mail without its file.
ResultadoExpedicaoEmail enviarArquivoExpedicaoEmail(platform::Connection& banco, const QString& arquivo,
                                                    const QString& enderecos, qint64 empresa, const QString& chave,
                                                    const QString& numeroPedido);

} // namespace tulva::fiscal_docs::printing
