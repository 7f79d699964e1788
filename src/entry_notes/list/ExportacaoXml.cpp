// The entry-note XML export: each note's file, the check of its stored document, the writing in batches.
#include "entry_notes/list/ExportacaoXml.h"

#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <map>

namespace tulva::entry_notes::list {

namespace {

// Compares with ASCII '0' to '9' because QChar::isDigit also accepts digits of other scripts. Only
// length and characters are tested, not the key's check digit.
bool QuarentaEQuatroDigitos(const QString& chave)
{
    if (chave.size() != 44) return false;
    for (const QChar c : chave)
        if (c < u'0' || c > u'9') return false;
    return true;
}

// Drops punctuation so the result can be a single folder name: "12.ABC/0001-90" becomes
// "12ABC000190", whereas its slash would otherwise split the path. Accented letters are dropped
// and case is kept.
QString LetrasEDigitos(const QString& texto)
{
    QString s;
    for (const QChar c : texto)
        if ((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z')) s += c;
    return s;
}

// How many notes' documents one statement reads: a few megabytes of XML at a time, whatever the
// number of notes exported.
constexpr int kLote = 250;

} // namespace

// Only the first failing condition is told. On refusal `pasta` and `arquivo` stay empty, so
// callers must test `recusa` before using them.
CaminhoXml CaminhoArquivoXml(const QString& caminhoBase, const QString& cgc, const QDate& entrada, const QString& chave)
{
    CaminhoXml c;
    const QString base = caminhoBase.trimmed();
    const QString empresa = LetrasEDigitos(cgc);
    if (base.isEmpty()) c.recusa = QStringLiteral("o Caminho Base não está configurado");
    else if (empresa.isEmpty()) c.recusa = QStringLiteral("a empresa não tem CNPJ");
    else if (!entrada.isValid()) c.recusa = QStringLiteral("a nota não tem data de entrada");
    else if (!QuarentaEQuatroDigitos(chave)) c.recusa = QStringLiteral("a chave de acesso \"%1\" não tem 44 dígitos").arg(chave);
    if (!c.recusa.isEmpty()) return c;
    // Notes are grouped by month of entry, not of emission. With base /xml and company
    // 12ABC000190, an entry in March goes to a folder under /xml/12ABC000190 whose name ends in
    // -03.
    c.pasta = QDir::cleanPath(QDir(QDir(base).filePath(empresa)).filePath(entrada.toString(QStringLiteral("yyyy-MM"))));
    c.arquivo = QDir(c.pasta).filePath(QStringLiteral("NF") + chave + QStringLiteral(".xml"));
    return c;
}

namespace {

// The schemas one export uses, each read once for all its documents.
using Esquemas = std::map<QString, platform::XmlSchema>;

// An empty result means accepted, otherwise it is the reason. The checks run from cheap to costly:
// well-formed, known layout, right key, and the schema last.
QString Recusa(const QByteArray& documento, const QString& chave, Esquemas& esquemas)
{
    // Read once: what it says it is, then its schema on the same reading.
    const platform::XmlDocument lido(documento);
    const platform::XmlDocumentInfo& info = lido.info();
    if (!info.wellFormed) return info.error;
    const bool cte = info.root == u"cteProc" || info.root == u"CTe";
    const bool nfe = info.root == u"nfeProc" || info.root == u"NFe";
    const QString esquema = platform::schemaForDocument(info.root, info.version);
    // A CT-e of version 3.00 may go on without a schema; it still has to pass the key check below,
    // but its content is not validated.
    if (esquema.isEmpty() && !(cte && info.version.trimmed() == u"3.00"))
        return QStringLiteral("leiaute não reconhecido (%1 versão %2)").arg(info.root, info.version.isEmpty() ? QStringLiteral("?") : info.version);
    // The document's Id carries a prefix before the 44 digits, so the comparison also ties the
    // kind to the root element. A root of neither kind is compared with the bare key.
    const QString identidade = (cte ? QStringLiteral("CTe") : nfe ? QStringLiteral("NFe") : QString()) + chave;
    if (info.firstId != identidade)
        return QStringLiteral("o documento é de outra chave (%1)").arg(info.firstId.isEmpty() ? QStringLiteral("sem Id") : info.firstId);
    if (esquema.isEmpty()) return {};
    // A schema is loaded on its first use and kept in the caller's map, so a batch of one layout
    // parses it once.
    auto carregado = esquemas.find(esquema);
    if (carregado == esquemas.end()) carregado = esquemas.emplace(esquema, platform::XmlSchema(esquema)).first;
    const QString erros = carregado->second.errors(lido);
    if (erros.isEmpty()) return {};
    // Only the first error line is kept, so each refusal stays on one line of the final message.
    return QStringLiteral("não passa no esquema %1: %2").arg(QFileInfo(esquema).fileName(), erros.section(u'\n', 0, 0));
}

} // namespace

QString RecusaDocumento(const QByteArray& documento, const QString& chave)
{
    // The map lives for this call only, so each call loads the schema afresh; the export shares
    // one map over all its notes.
    Esquemas esquemas;
    return Recusa(documento, chave, esquemas);
}

// When it returns, each note has been counted once: written, existing or refused. A refusal lets
// the run go on, but a folder or file that can't be written throws and the counts are lost. Files
// already written stay, and a repeated run counts them as existing.
ResultadoExportacao ExportaXmlNotas(platform::Connection& banco, const QString& caminhoBase, const QString& cgc,
                                    const std::vector<NotaExportada>& notas)
{
    ResultadoExportacao r;
    const auto recusa = [&r](const NotaExportada& n, const QString& motivo) {
        r.recusas << QStringLiteral("Nota %1 (chave %2): %3").arg(n.numero, n.chave.isEmpty() ? QStringLiteral("vazia") : n.chave, motivo);
    };
    // Prepared once and run per batch. If a key has several stored documents, the one with the
    // lowest id is taken.
    const std::unique_ptr<platform::Statement> documentos = banco.prepare(QStringLiteral(R"(
        SELECT DISTINCT ON (x.chave) x.chave, x.arquivo_xml
          FROM tulva_fis.mde_xmlnfe x
         WHERE x.chave = ANY (CAST(:chaves AS varchar[]))
         ORDER BY x.chave, x.id_mde_xmlnfe)"));
    QSet<QString> pastasFeitas;
    Esquemas esquemas;
    for (size_t inicio = 0; inicio < notas.size(); inicio += kLote) {
        // The last batch may be shorter: 600 notes are read as 250, 250 and 100.
        const size_t fim = std::min(notas.size(), inicio + kLote);
        // The notes of the batch that still need their file, by key.
        std::vector<std::pair<const NotaExportada*, CaminhoXml>> pendentes;
        QVariantList chaves;
        for (size_t k = inicio; k < fim; ++k) {
            const NotaExportada& n = notas[k];
            CaminhoXml c = CaminhoArquivoXml(caminhoBase, cgc, n.entrada, n.chave);
            if (!c.recusa.isEmpty()) {
                recusa(n, c.recusa);
                continue;
            }
            // Tested before the query so documents already on disk aren't fetched. Existence is
            // enough; the file's content is not compared.
            if (QFileInfo::exists(c.arquivo)) {
                ++r.existentes;
                continue;
            }
            chaves << n.chave;
            // Holds a pointer into `notas`, which the caller keeps alive and unchanged during the
            // call.
            pendentes.emplace_back(&n, std::move(c));
        }
        if (pendentes.empty()) continue;
        const platform::Result lidos = documentos->exec({{QStringLiteral("chaves"), platform::arrayLiteral(chaves)}});
        // The rows come ordered by key, not in the order of the notes, and a key without a
        // document has no row, hence the look-up by key.
        QHash<QString, int> linhaDaChave;
        for (int i = 0; i < lidos.rowCount(); ++i) linhaDaChave.insert(lidos.value(i, 0).toString(), i);
        for (const auto& [nota, caminho] : pendentes) {
            const auto linha = linhaDaChave.constFind(nota->chave);
            // The end test must come first, since `*linha` is only valid for a key that was found.
            if (linha == linhaDaChave.constEnd() || lidos.isNull(*linha, 1)) {
                recusa(*nota, QStringLiteral("o XML não está armazenado"));
                continue;
            }
            // The document's bytes as the database holds them, never converted.
            const QByteArrayView texto = lidos.text(*linha, 1);
            const QByteArray documento(texto.data(), texto.size());
            const QString motivo = Recusa(documento, nota->chave, esquemas);
            if (!motivo.isEmpty()) {
                recusa(*nota, motivo);
                continue;
            }
            // Reached only by an accepted document, so a month whose notes are all refused gets no
            // empty folder.
            if (!pastasFeitas.contains(caminho.pasta)) {
                if (!QDir().mkpath(caminho.pasta))
                    throw platform::Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(caminho.pasta));
                pastasFeitas.insert(caminho.pasta);
            }
            // Written whole under a name of its own in the same folder, then renamed without
            // replacing: a failed write leaves no half file that would block the note for good (a
            // partial file of an earlier failure is written over), and a file another export
            // wrote meanwhile stays as it is.
            const QString parcial = QDir(caminho.pasta).filePath(QStringLiteral(".NF") + nota->chave + QStringLiteral(".parcial"));
            QFile temporario(parcial);
            // A short write counts as failure, and flush pushes out buffered data so that a full
            // disk shows up here, before the rename gives the file its final name.
            if (!temporario.open(QIODevice::WriteOnly | QIODevice::Truncate) || temporario.write(documento) != documento.size()
                || !temporario.flush()) {
                temporario.remove();
                throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\" na pasta \"%2\".")
                                          .arg(QFileInfo(caminho.arquivo).fileName(), caminho.pasta));
            }
            temporario.close();
            // QFile::rename does not overwrite: it returns false if the target exists. Two notes
            // with the same key in one batch end here, the first written and the second counted as
            // existing.
            if (!QFile::rename(parcial, caminho.arquivo)) {
                QFile::remove(parcial);
                if (QFileInfo::exists(caminho.arquivo)) {
                    ++r.existentes;
                    continue;
                }
                throw platform::Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(caminho.arquivo));
            }
            ++r.gravados;
        }
    }
    return r;
}

QString MensagemExportacao(const ResultadoExportacao& r, const QString& caminhoBase)
{
    QString texto = r.recusas.isEmpty()
                        ? QStringLiteral("Arquivos exportados com sucesso no caminho \"%1\"!").arg(caminhoBase)
                        : QStringLiteral("Exportação para o caminho \"%1\" concluída com documentos recusados!").arg(caminhoBase);
    // The counts are filled into a string of their own, so a "%1" inside the base path already in
    // `texto` is not taken for a placeholder.
    texto += QStringLiteral("\n\nArquivos gravados: %1\nJá existentes (mantidos): %2\nRecusados: %3")
                 .arg(r.gravados)
                 .arg(r.existentes)
                 .arg(r.recusas.size());
    if (!r.recusas.isEmpty()) texto += u'\n' + r.recusas.join(u'\n');
    return texto;
}

} // namespace tulva::entry_notes::list
