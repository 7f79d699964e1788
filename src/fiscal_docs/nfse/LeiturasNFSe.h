#pragma once

// The NFS-e replies of the emission server read from data to data: a consult line of the NFS-e
// field list, the RPS number and series a "already exists" message names, whether a consult found
// anything, the handle of a send's reply line, and the rules of the manual key.

#include "fiscal_docs/console/TRetornoManager.h"

#include <QDate>
#include <QString>

namespace tulva::fiscal_docs::nfse {

// The fields every NFS-e consult asks for, in this order; the reader below follows it.
inline const QString kCamposConsultaNFSe = QStringLiteral(
    "nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc");

// One consult line of kCamposConsultaNFSe (fields separated by the delimiter; the last takes the
// rest of the line). The integration id is the note's id (0 when empty or not a number); the
// server's situation word becomes the NF-e letter (AUTORIZADA A, CANCELADA C, DENEGADA G,
// REJEITADA D ...), REGISTRADA and PENDENTE becoming D; an empty reason takes the situation's
// description (the server's word).
console::TRetornoManager LerRetornoNFSe(const QString& linha, const QString& delimitador);

// The RPS number and series a server message names: the text after "rps(" and after "série("
// up to the next ")" each (case ignored); empty when the marker or its ")" is missing.
struct RpsNomeado {
    QString numero, serie;
};
RpsNomeado RpsDaMensagem(const QString& mensagem);

// Whether the reply line is the server's "already exists" exception (EspdManNFSeJaExiste, case
// ignored).
bool NFSeJaExiste(const QString& linha);

// False when the consult reply says it found nothing ("NENHUM", case ignored).
bool NFSeEncontrada(const QString& resposta);

// The handle of one reply line of a send: its first field. Empty ends the reading of the reply.
QString HandleDaLinha(const QString& linha, const QString& delimitador);

// The manual key of the key dialog: at least 8 characters and an RPS number.
bool ChaveNFSeAceita(const QString& chave, const QString& rps);
// The protocol the dialog writes: key, "_", the day as dd/MM/yyyy, " 00:00:00_1_2705101".
QString ProtocoloChaveNFSe(const QString& chave, const QDate& dia);

// A city's name as the emission server names it in the NFS-e requests: each word's first letter
// upper case, the rest lower ("BIRIGUI" gives "Birigui"); with the UF appended without a blank
// when given ("BiriguiSP").
QString NomeCidadeServidor(const QString& cidade, const QString& uf = {});

} // namespace tulva::fiscal_docs::nfse
