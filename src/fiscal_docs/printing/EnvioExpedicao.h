#pragma once

#include "fiscal_docs/console/ClienteEdoc.h"
#include "platform/Connection.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The customers' shipping-data files after a romaneio's notes are sent or re-sent: for each note
// whose recipient's preferences ask for one, the file of its scanned shipping lines written in the
// customer's layout, queued with an e-mail to each of the customer's billing addresses, and
// removed. Problems are red lines of the console's log, never raised: the next note follows.
namespace tulva::fiscal_docs::printing {

// One selected note as this step reads it: its id and its own order's number (for the template's
// "<NUMERO_PEDIDO>"); the rest is read from the note's row.
struct NotaExpedicao {
    qint64 id = 0;
    QString numeroPedido;
    QString numeroDocumento;
    QVariant empresa;
    QString nomeDest;
    QVariant idEntidadeDest;
};

// Why a folder setting is refused ("/", "\" or a folder holding ".."); nullopt when it may be used.
std::optional<QString> RecusaPastaExpedicao(const QString& pasta);

// The folder of the files: setting edoc/pasta_expedicao, the user's private folder when empty;
// platform::Error when refused or missing.
QString PastaArquivoExpedicao();

// The file's full name in `pasta`: "EXPEDICAO_NF", the note's number and the extension. Empty when
// the number would make a name that leaves the folder or names none.
QString NomeArquivoExpedicao(const QString& pasta, const QString& numeroDocumento, const QString& extensao);

// The step over the selected notes, in their order.
void enviarArquivoExpedicao(console::ClienteEdoc& cliente, platform::Connection& banco, const QList<NotaExpedicao>& notas);

// One field of a layout as read once for it: the shipped lines' column, its mask and its alias.
struct CampoLayoutExpedicao {
    QString campo;
    QString formato;
    QString alias;
};

// What one note's file did: produced and queued without a logged problem; whether the company's
// e-mail template exists.
struct ResultadoArquivoExpedicao {
    bool enviado = false;
    bool existeAutoTexto = false;
};

// One note's file in the layout of kind `tipoLayout` (its FORMATO letter) written into `pasta`,
// queued to each address and removed; an unknown kind writes nothing and logs nothing.
ResultadoArquivoExpedicao gerarArquivoExpedicao(console::ClienteEdoc& cliente, platform::Connection& banco,
                                                const QList<CampoLayoutExpedicao>& campos, const NotaExpedicao& nota,
                                                const QString& tipoLayout, const QString& pasta);

} // namespace tulva::fiscal_docs::printing
