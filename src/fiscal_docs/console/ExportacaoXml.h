#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace tulva::fiscal_docs::console {

// The one writer of the documents' XML exports (NF-e, NFS-e, CT-e, MDF-e).

// The file an exported document goes to: folder + "/" + name + ".xml". The key must be 44
// digits (`chave`), an NFS-e number digits only; a name with "/", "\" or ".." is refused first.
QString ArquivoXmlChave(const QString& pasta, const QString& chave);
QString ArquivoXmlNumero(const QString& pasta, const QString& numero);

// The text written whole (QSaveFile: nothing under the name until it is complete; a failed write
// leaves what was there).
void GravaArquivoInteiro(const QString& caminho, const QByteArray& conteudo);

// A document's XML exported by its access key: the key checked before `busca` asks the server
// for the XML (so a key that is no key sends nothing), then the answer written whole as
// pasta/<chave>.xml in UTF-8. Whatever fails raises platform::Error.
void ExportaXmlChave(const QString& pasta, const QString& chave, const std::function<QString()>& busca);

} // namespace tulva::fiscal_docs::console
