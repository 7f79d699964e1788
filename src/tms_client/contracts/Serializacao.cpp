// The lists whose items are no contracts, and the upload body.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Registers list types service by service, each under the namespace set by the "in" line above it.
// Moving a line past an "in" changes its namespace, and a service not named on a line, like WSNFe
// for ArrayOfint, lacks that list.
extern const char* const kSerializacao = R"(
in Arrays
list ArrayOfstring     string                                  WSCargas WSNFe WSCTe WSMDFe
list ArrayOfint        int                                     WSCargas WSCTe WSMDFe
list ArrayOfanyType    anyType                                 WSCargas

in Embarcador.Enumeradores
list ArrayOfDiaSemana  DiaSemana (Embarcador.Enumeradores)     WSCargas

# The bytes of an upload (EnviarArquivoXMLNFe's arquivo), written as their Base64 text.
in Mensagem
bytes StreamBody                                               WSNFe WSCTe WSMDFe
)";

} // namespace tulva::tms::contracts
