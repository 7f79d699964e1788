#pragma once

// The return of an account of the boleto web API ("PM", "PA"): its file handed to the service,
// the service's reading of it stored as the return's items, and the removal of items. Processing
// is ProcessaRetorno's, as for a file return. The window, TF_ArquivoRetornoDetalhe's web panel,
// asks and shows around these.

#include "boleto_web/ClientePlugBoleto.h"
#include "platform/Connection.h"

#include <QList>
#include <QString>

namespace tulva::cob::retorno {

// Hands the file to the service and keeps the protocol it answers on the return; the return's
// items go (the service's new reading will replace them), in one unit with the protocol. The file
// is read whole before anything is sent: a file that cannot be read is refused with its name, and
// a refusal of the service (shown, then a silent abort) changes nothing. Refused for a processed
// or ignored return. Tells the user "Arquivo de Retorno Importado com sucesso.".
void ImportaRetornoPlugBoleto(boleto_web::ClientePlugBoleto& cliente, platform::Connection& banco, double sequencialRetorno,
                              const QString& arquivo);

// Whether the return's file was handed to the service: it has a protocol.
bool RetornoEnviadoPlugBoleto(platform::Connection& banco, double sequencialRetorno);

// Whether the protocol the caller read with the return is still the return's: a return whose file
// was handed to the service again meanwhile is read under its new protocol only.
bool TokenRetornoPlugBoletoConfere(platform::Connection& banco, double sequencialRetorno, const QString& token);

// Reads the service's reconciliation of the return and makes it the return's items: the old
// items are replaced (a second reading never adds to the first), and the return's log row says
// how many were read and of which file (`arquivoImportado`; the log's own when it is empty), all
// in one transaction with the rows read. Returns the items stored. When the service has nothing
// for the return, its message was shown and 0 comes back with the items as they were; any failure
// (the service, a title it does not know, an occurrence without its instruction, a lost
// connection) leaves the return as it was and passes on. Refused for a processed or ignored return
// and for one without a protocol.
int ConsultaRetornoPlugBoleto(boleto_web::ClientePlugBoleto& cliente, platform::Connection& banco, double sequencialRetorno,
                              const QString& arquivoImportado = {});

// Deletes the items of the return whose keys are given (handed over under key 22 of the selection
// table), in one statement; refused for a processed return. Returns the items deleted.
int ExcluiArquivoRetornoSelecionados(platform::Connection& banco, double sequencialRetorno, const QList<double>& itens);

} // namespace tulva::cob::retorno
