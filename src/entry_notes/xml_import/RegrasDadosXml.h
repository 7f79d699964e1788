#pragma once

#include "entry_notes/xml_import/Geracao.h"
#include "entry_notes/xml_import/LeituraDocumento.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace tulva::entry_notes::xml_import {

// The rules of the XML import dialog (TF_Dados_XML_Novo) as functions of data.

// retornaVersao: the layout version a document declares, read through the guarded reader: the
// versao attribute of infNFe for an NF-e (an attribute of that name elsewhere in the document
// decides nothing), of the root cteProc for a CT-e. Empty when the text is not well-formed XML or
// carries no such attribute.
QString retornaVersao(const QByteArray& texto, TipoDocumento tipo);

// The generation of the import form for a document of that kind and version: NF-e "2.00" V1,
// "3.10" V2, "4.00" V3, any other none (refused with the version message); CT-e "1.04" V1,
// "3.00" and "4.00" V3, any other V2.
std::optional<Geracao> geracaoDoDocumento(TipoDocumento tipo, const QString& versao);
extern const char* const kVersaoNaoSuportada;

// verificaExcecaoRetorno: nothing when the upper-cased reply holds no "EXCEPTION". The service's
// not-found exception (ESPDMANNFEHANDLENOTFOUNDEXCEPTION) calls `aviso` with the long warning and
// raises the same text; any other exception raises the reply with its text up to the first
// character of `delimitador` cut twice (the exception's name and code go, its message stays).
void verificaExcecaoRetorno(const QString& resposta, const QString& delimitador,
                            const std::function<void(const QString&)>& aviso = {});
QString textoNotaNaoEncontrada();

// retiraCaracteres: accented and special characters replaced, rule after rule in a fixed order
// (each every occurrence, left to right, its result not scanned again by the same rule); the
// order matters: the first character of UTF-8 read as Windows-1252 has already become "A" or
// "i" when the rules of the two-character remnants run.
QString retiraCaracteres(const QString& retorno);

// The folder walk's choice: among the names (the "*.xml" entries of a folder, any order), those
// containing the key exactly (case-sensitive) are candidates and the last in name order wins, so
// the choice does not hang on the order the file system lists them in. Empty when none matches.
QString escolheArquivoPasta(const QStringList& nomes, const QString& chave);

// A file name without extension gets ".xml"; a name with any extension keeps it.
QString comExtensaoXml(const QString& nome);

} // namespace tulva::entry_notes::xml_import
