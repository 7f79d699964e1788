// Embarcador.Filial: the shipper's branch, of which a load sends only CodigoIntegracao. Every
// element optional, in the code-point order of the names; the classes of each service as notes.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kFilial = R"(
in Embarcador.Filial

contract Filial                       WSNFe.Filial2 WSCargas.Filial4
    Ativo             boolean                               optional
    CNPJ              string                                optional nillable
    CodigoAtividade   int                                   optional
    CodigoIntegracao  string                                optional nillable
    Descricao         string                                optional nillable
    Endereco          Endereco (Embarcador.Localidade)      optional nillable
    TipoFilial        TipoFilial (Embarcador.Enumeradores)  optional
)";

} // namespace tulva::tms::contracts
