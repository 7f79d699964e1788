// Embarcador.Logistica: the sub-areas of a customer and a border crossing, carried by the Cargas
// service alone. Every element optional, in the code-point order of the names; the classes as
// notes.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kLogistica = R"(
in Embarcador.Logistica

contract SubareaCliente               WSCargas.SubareaCliente2
    Area           string                                            optional nillable
    Codigo         int                                               optional
    CodigoCliente  double                                            optional
    Descricao      string                                            optional nillable
    TipoSubarea    TipoTipoSubareaCliente (Embarcador.Enumeradores)  optional
list ArrayOfSubareaCliente   SubareaCliente                 WSCargas

# A border crossing; FronteiraOutroLado holds the crossing on the other side, owned by this one.
contract Fronteira                    WSCargas.Fronteira2
    CodigoFronteiraEmbarcador  string                               optional nillable
    CodigoIntegracao           string                               optional nillable
    Descricao                  string                               optional nillable
    FronteiraOutroLado         Fronteira                            optional nillable
    Localidade                 Localidade (Dominio.ObjetosDeValor)  optional nillable
)";

} // namespace tulva::tms::contracts
