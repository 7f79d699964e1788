#pragma once

#include <QString>

namespace tulva::fiscal_docs::printing {

// Fetches the PDF a server's reply names, only from that server (`servidorUrl`, as
// EnderecoPdfPermitido judges it; else refused naming `nomeServidor`), and keeps it in the user's
// private folder as <nome>.pdf (frame::GravaDocumentoPrivado); returns the file's name. An answer
// other than 200, or one that does not begin with "%PDF-" (an error page, a text), is refused with
// platform::Error and nothing is kept.
QString BaixaPdfDoServidor(const QString& endereco, const QString& servidorUrl, const QString& nomeServidor,
                           const QString& nome);

} // namespace tulva::fiscal_docs::printing
