#pragma once

#include "platform/Connection.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace tulva::cob::remessa {

// Rules of the boleto web service's remittance wizard (TF_RemessaPlugBoleto and its second step)
// that need no window. A run of the wizard keeps the keys of the remittances it created under
// selection key 99 of TULVA.CLAUSULA_IN and their numbers under key 77; both are the session's own.

// The instruction kinds that go to the web service (OCORRENCIA_PLUGBOLETO set), ascending.
QList<double> TiposInstrucaoPlugBoleto(platform::Connection& banco);

// Step two's list: the remittances of :SEQUENCIAL_CONTA_CORRENTE and :CODIGO_EMPRESA (bank
// :CODIGO_BANCO) dated :HOJE whose numbers are under key 77, by number: the console's columns
// and DESC_INSTRUCAO (the kind of its instructions), TITULOS and VALOR_AGREGADO.
QString SqlRemessasGeradas();

// "&Cancela": the remittances of the run (key 99) let their instructions go and are deleted, in
// one unit of work; a remittance sent meanwhile (DATA_ENVIO set) is left as it is, its
// instructions with it. The borderô numbers written on the instructions stay. Returns how many
// remittances went.
int DesfazRemessasGeradas(platform::Connection& banco);

// "Remove": the marked instructions leave their remittances (selection key 0 and
// TULVA_FIN.PKG_INSTRUCAO_TITULO.REMOVE_INSTRUCAO_REMESSA), all or none. An instruction of a
// remittance already sent refuses the whole removal with platform::Error "Não é permitida a
// exclusão da instrução <key> pois já foi gerado o arquivo!". With none marked the procedure still
// runs, on an empty key 0. Returns how many left.
int RemoveInstrucoesAssistente(platform::Connection& banco, const QList<double>& instrucoes);

} // namespace tulva::cob::remessa
