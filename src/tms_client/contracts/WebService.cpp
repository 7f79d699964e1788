// The web-service layer's smaller namespaces: the meso-region of a person (WebService), the branch
// and organisation entries of a product (WebService.Pedido), an occurrence of a load with the
// orders it concerns (WebService.Ocorrencia: its Pedido is not the order of WebService.Carga,
// though both travel as "Pedido"), and the short vehicle and driver of the document-transport
// interface (WebService.Rest: not the Veiculo of Embarcador.Frota nor either other Motorista).
// Every element optional, in the code-point order of the names.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kWebService = R"(
in WebService

contract MesoRegiao                   WSNFe.MesoRegiao2 WSCTe.MesoRegiao2 WSMDFe.MesoRegiao2 WSCargas.MesoRegiao2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

in WebService.Pedido

contract Filiais                      WSNFe.Filiais2 WSCargas.Filiais2
    CodigoIntegracao  string                                    optional nillable
    NCM               string                                    optional nillable
    Situacao          SituacaoFilial (Embarcador.Enumeradores)  optional
    UsoMaterial       UsoMaterial (Embarcador.Enumeradores)     optional
list ArrayOfFiliais                   Filiais              WSNFe WSCargas

contract Organizacao                  WSNFe.Organizacao2 WSCargas.Organizacao2
    Canal                string   optional nillable
    CodigoIntegracao     string   optional nillable
    DescricaoHierarquia  string   optional nillable
    Hierarquia           string   optional nillable
    Nivel                string   optional nillable
    Setor                string   optional nillable
list ArrayOfOrganizacao               Organizacao          WSNFe WSCargas

in WebService.Ocorrencia

# Carried inside the complementary CT-e.
contract Ocorrencia                   WSCTe.Ocorrencia2
    CPFResponsavel         string                       optional nillable
    CodigoIntegracao       string                       optional nillable
    Descricao              string                       optional nillable
    NomeResponsavel        string                       optional nillable
    NumeroCargaEmbarcador  string                       optional nillable
    NumeroOcorrencia       int                          optional
    Pedidos                list of Pedido item Pedido   optional nillable
    Protocolo              int                          optional
    ProtocoloCarga         int                          optional

contract Pedido                       WSCTe.Pedido2
    NumeroEmbarcador  string   optional nillable
    Protocolo         int      optional
list ArrayOfPedido                    Pedido               WSCTe

in WebService.Rest

# A vehicle by its plate, its trailers nested like those of the fleet's Veiculo.
contract Veiculo                      WSCargas.Veiculo3
    Placa     string                         optional nillable
    Reboques  list of Veiculo item Veiculo   optional nillable
list ArrayOfVeiculo                   Veiculo              WSCargas

contract Motorista                    WSCargas.Motorista4
    CPF   string   optional nillable
    Nome  string   optional nillable
list ArrayOfMotorista                 Motorista            WSCargas
)";

} // namespace tulva::tms::contracts
