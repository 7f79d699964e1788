#pragma once

#include "frame/ManagerEdoc.h"

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::xml_import {

// "&DANFE" of the import forms: the NF-e's PDF asked of the document manager
// ("/ManagerAPIWeb/nfe/imprime", ChaveNota and Url=1, the company's XML login), whose reply is the
// PDF's address; the address fetched only when it is the configured server's
// (fiscal_docs/printing's EnderecoPdfPermitido), the body only when it begins with "%PDF-",
// written into the user's private folder as the key's 44 digits + ".pdf" (the same file for the
// same key) and handed to the desktop's opener (frame::AbreArquivo). A key that is not 44 digits
// is refused before any request. Each failure raises platform::Error saying what failed; the
// password is in none. BaixaDanfe returns the file's name.
QString BaixaDanfe(const frame::ParametrosXml& parametros, const QString& chave);
void AbreDanfe(platform::Connection& banco, double empresa, const QString& chave);

} // namespace tulva::entry_notes::xml_import
