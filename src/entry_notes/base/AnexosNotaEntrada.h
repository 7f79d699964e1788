#pragma once

#include "frame/Recusa.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes {

// Q_NotaEntradaAnexos: the attachments of one entry note (parameter SEQUENCIAL_NOTA_ENTRADA),
// from four sources, never the files' bytes:
// - the note's own, TULVA_MAT.NOTA_ENTRADA_ANEXOS (TIPO "N", ORIGEM "Nota Entrada");
// - those of the titles whose SEQUENCIAL_NOTA_ENTRADA is the note, when the note has no due-date
//   rows and the title is not paid through a cattle settlement;
// - those of the titles named by the note's due-date rows (TULVA_MAT.VENCIMENTOS_NOTA);
// - those of the titles that pay a cattle settlement the note belongs to;
// the title rows TULVA_FIN.TITULO_PAGAR_ANEXOS with TIPO "T" and ORIGEM "Título - " and the
// title's number, each title's attachment once. Columns TIPO, ORIGEM, DESCRICAO, NOME_ARQUIVO,
// ID_NOTA_ENTRADA_ANEXOS and SEQUENCIAL_NOTA_ENTRADA (empty on title rows), ID_ANEXO (the key of
// the row in its own table). The one text of the entry note's "Anexos" tab and of the payables'
// attachments of a note.
QString SqlNotaEntradaAnexos();

// An attachment's stored name and bytes: from TULVA_MAT.NOTA_ENTRADA_ANEXOS by
// ID_NOTA_ENTRADA_ANEXOS for TIPO "N", from TULVA_FIN.TITULO_PAGAR_ANEXOS by
// ID_TITULO_PAGAR_ANEXOS otherwise. An attachment no longer stored is refused with
// platform::Error.
struct ArquivoAnexo {
    QString nome;
    QByteArray conteudo; // empty when no bytes were stored
};
ArquivoAnexo LeArquivoAnexo(platform::Connection& banco, const QString& tipo, const QVariant& idAnexo);

// The checks before an attachment (of a note or of a title) is posted, in order: a file chosen,
// then a description; each refusal names the control to focus (edtArquivo, edtDescricao).
std::optional<frame::Recusa> ChecaGravacaoAnexo(const QVariant& nomeArquivo, const QVariant& descricao);

// The chosen file read whole, before anything is written: a file that cannot be read is
// refused with platform::Error naming it.
QByteArray LeArquivoEscolhido(const QString& caminho);

// ARQUIVO of the note's attachment ID_NOTA_ENTRADA_ANEXOS, a statement of the caller's unit.
void GravaArquivoAnexoNota(platform::Connection& banco, const QVariant& idAnexo, const QByteArray& conteudo);

// Reads the attachment and opens it through frame::AbreDocumentoGravado (the user's private
// folder, the stored name's last part; a file the desktop would run is saved, not opened, and the
// user is told where). The one opening of a stored attachment, for every window that lists them.
void AbreAnexo(platform::Connection& banco, const QString& tipo, const QVariant& idAnexo);

} // namespace tulva::entry_notes
