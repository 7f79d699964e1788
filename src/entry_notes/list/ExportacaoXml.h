#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::list {

// The entry-note XML export, apart from its dialog.

// The file a note's XML goes to: the company's base folder, the company's CGC reduced to its
// letters and digits (a punctuated "12.345.678/0001-90" and the stored digits give the same
// folder), the entry month as "yyyy-MM", and "NF" + the access key + ".xml", joined by QDir. A
// base folder that is empty, a CGC with no letter or digit, an entry date that is no date or a key
// that is not exactly 44 digits build no path: `recusa` says which.
struct CaminhoXml {
    QString pasta;
    QString arquivo;
    QString recusa;
};
CaminhoXml CaminhoArquivoXml(const QString& caminhoBase, const QString& cgc, const QDate& entrada, const QString& chave);

// Whether a stored document may be written as the note's XML: it is well-formed, declares no
// document type, passes the published schema of its root and version (platform::XmlSchema: an
// NF-e 4.00 or 3.10, a CT-e 4.00, with or without their authorisation) and its own identity (the
// Id of infNFe or infCte) is the note's key. A CT-e 3.00, whose package is not at hand, is taken
// when it is well-formed and carries the key; any other root or version is refused. Empty when
// accepted, else why not.
QString RecusaDocumento(const QByteArray& documento, const QString& chave);

// One note to export, as the dialog's list holds it.
struct NotaExportada {
    QVariant sequencial;
    QString numero;
    QString chave;
    QDate entrada;
};

// What an export did: the files written, the notes whose file was already there (never replaced),
// and each refused note with its reason ("Nota 123 (chave ...): ...").
struct ResultadoExportacao {
    int gravados = 0;
    int existentes = 0;
    QStringList recusas;
};

// Writes the stored XML (the first one TULVA_FIS.MDE_XMLNFE holds for the key) of each note into
// its file under the company's base folder, creating the folders it needs. The documents are read
// a batch of notes at a time, only for the notes whose file is not there yet; a file is written
// whole (a partial file of the same folder renamed into place, which never replaces a file) with
// the document's bytes as stored. A note without a valid path or document is refused, and
// the others go on. A folder that cannot be made or a file that cannot be written stops the
// export with platform::Error naming it; the files written before it stay.
ResultadoExportacao ExportaXmlNotas(platform::Connection& banco, const QString& caminhoBase, const QString& cgc,
                                    const std::vector<NotaExportada>& notas);

// The box after an export: "Arquivos exportados com sucesso no caminho "<base>"!" when nothing
// was refused, else that the export ended with refusals; then the three counts and the refusals.
QString MensagemExportacao(const ResultadoExportacao& resultado, const QString& caminhoBase);

} // namespace tulva::entry_notes::list
