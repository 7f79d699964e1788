#pragma once

// The CF-e SAT's readers, from data to data: the accent replacement the CF-e text and the
// receipt's resolve reply go through, the SAT's error reply, and its send, consult and cancel
// replies read into their fields. Nothing here talks to the SAT or the database.

#include "fiscal_docs/console/TRetornoManager.h"
#include "platform/Error.h"

#include <QString>

namespace tulva::fiscal_docs::receipts {

using console::TRetornoManager;

// The consulted CF-e is not at the SAT.
class ECupomNaoEncontradoSAT : public platform::Error {
public:
    ECupomNaoEncontradoSAT();
};

// Accented letters to plain ones, the ordinal signs º and ª to "."; Ë and Ü always become
// lower-case "e" and "u" (they stand first among the lower-case letters of the table).
QString ReplaceCaracteres(const QString& texto);

// The text the SAT raises when a reply holds no delimiter.
QString MensagemDelimitadorSAT();

// Raises " " + the reply after its first and second delimiters when the reply holds "EXCEPTION"
// in any case; a missing delimiter removes nothing.
void ValidaExcecaoSAT(const QString& resposta, const QString& delimitador);

// A send reply: protocol, key, status, and the rest from the third delimiter on (delimiter
// included). Raises on an empty reply, an error reply, a reply without the delimiter and a
// status other than 06000.
struct RetornoEnvioSAT {
    QString protocolo, chave, stat, descricao;
};
RetornoEnvioSAT LerRetornoEnvioSAT(const QString& resposta, const QString& delimitador);

// A consult reply: fields 1 key, 3 status, 5 the emission date (dashes removed, yyyymmdd, written
// dd/MM/yyyy), 6 the time, 7 the number, 10 the description. Raises on an empty reply,
// ECupomNaoEncontradoSAT on "Nenhum registro foi encontrado" in any case, on an error reply and
// on a reply without the delimiter.
struct RetornoConsultaSAT {
    QString chave, stat, dataEmissao, horaEmissao, numeroCupom, descricao;
};
RetornoConsultaSAT LerRetornoConsultaSAT(const QString& resposta, const QString& delimitador);

// "2023-05-09" (or "20230509") as "09/05/2023"; a text too short for the three parts gives what
// its pieces hold.
QString DataConsultaSAT(const QString& campo);

// The consult's result: number and key always; 06000 A, 100 and its text; 07000 C, 101 and its
// text; any other status leaves situation, code and text empty.
TRetornoManager ResultadoConsultaSAT(const RetornoConsultaSAT& consulta);

// A cancel reply: protocol, status, and the rest from the second delimiter on. 07000 gives C and
// the rest as the text; any other status no situation and the SAT's problem text. Raises on an
// error reply and on a reply without the delimiter.
TRetornoManager LerRetornoCancelamentoSAT(const QString& resposta, const QString& delimitador);

} // namespace tulva::fiscal_docs::receipts
