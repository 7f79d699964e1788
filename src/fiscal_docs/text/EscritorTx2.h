#pragma once

#include "platform/Connection.h"

#include <QString>
#include <QStringList>

namespace tulva::fiscal_docs::text {

// The emission server's TX2 text: one field a line as name "=" value, grouped by keyword lines.
// The NF-e, NFC-e, CT-e, MDF-e and NFS-e blocks are tables of queries whose column aliases are
// the field names, all written by escreverTags.

// Keyword lines.
inline const QString kIncluir = QStringLiteral("INCLUIR");
inline const QString kSalvar = QStringLiteral("SALVAR");
inline const QString kIncluirItem = QStringLiteral("INCLUIRITEM");
inline const QString kSalvarItem = QStringLiteral("SALVARITEM");
inline const QString kIncluirCobranca = QStringLiteral("INCLUIRCOBRANCA");
inline const QString kSalvarCobranca = QStringLiteral("SALVARCOBRANCA");
inline QString IncluirParte(const QString& grupo) { return QStringLiteral("INCLUIRPARTE=") + grupo; }
inline QString SalvarParte(const QString& grupo) { return QStringLiteral("SALVARPARTE=") + grupo; }
// Second line of every batch, after the batch number.
inline const QString kFormatoTx2 = QStringLiteral("Formato=tx2");
// Optional last line: send even when the server's mode would hold the document.
inline const QString kIgnorarModo = QStringLiteral("ignorarmodo=true");

// One value as it goes on its line: its lines trimmed and joined with single blanks, every
// other control character (tab, form feed, DEL ...) a blank, the result trimmed. A value typed
// with Enter or Tab can so never split its line or start a field that was never written.
QString ValorTx2(const QString& valor);

// The row writer: the field lines of row `linha` of the result, in column order, the last column
// (the query's key, never a field) left out. A Null writes no line; a blank writes "name=". A
// result of fewer than two columns writes nothing. Values are the server's text of the column
// (numbers and dates as the query formats them).
void escreverTags(QStringList& lista, const platform::Result& resultado, int linha);
// The same over many rows of one result: the "name=" of each written column, made once.
QStringList PrefixosTx2(const platform::Result& resultado);
void escreverTags(QStringList& lista, const platform::Result& resultado, int linha, const QStringList& prefixos);
// The same for the columns from `de` up to (not including) `ate` only.
void escreverTags(QStringList& lista, const platform::Result& resultado, int linha, const QStringList& prefixos,
                  int de, int ate);

// Whether the line is the field line "name=value" of that name (case ignored), told without
// making a string a line.
bool LinhaDoCampo(const QString& linha, QLatin1String nome);

// Takes the next batch number (sequence tulva_nfe.sq_numero_lote) and adds "NumLote=" + it;
// the caller adds kFormatoTx2 next.
qint64 GerarNFeNumeroLote(QStringList& lista, platform::Connection& banco);

// The technical responsible's hash of a document: Base64 of the SHA-1 digest of the CSRT
// followed by the document's 44-digit access key. Used by the NF-e, CT-e and MDF-e texts.
QString HashCSRT(const QString& csrt, const QString& chaveAcesso);

// The company's CSRT, a secret deployed per company as setting edoc/csrt_<company> (empty in the
// committed settings file). Empty when not set.
QString CsrtDaEmpresa(qint64 codigoEmpresa);

} // namespace tulva::fiscal_docs::text
