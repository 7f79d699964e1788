// The web-service layer's smaller namespaces: the meso-region of a person and the document
// transport's route kind, details, document type and business unit (WebService), the branch and
// organisation entries of a product and an order change with its answer (WebService.Pedido), an
// occurrence of a load with the orders it concerns (WebService.Ocorrencia: its Pedido is not the
// order of WebService.Carga, though both travel as "Pedido"), the document-transport interface
// (WebService.Rest: the transport document, its short vehicle and driver, not the Veiculo of
// Embarcador.Frota nor either other Motorista; WebService.Rest.Unilever: its orders and stages),
// and the yard-management stage update (WebService.GestaoPatio). Every element optional, in the
// code-point order of the names.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Declares the contracts of several small namespaces as catalogue text, from which the
// order-change, transport-document, yard-stage and occurrence messages are built. An "in" line
// sets the namespace for the declarations after it, so the same name can be declared again further
// down. A contract line gives the names under which each service registers the type, its indented
// lines give the elements, and a list line gives the array type of a contract. The operations in
// kPortas reach these types by name: SalvarDocumentoTransporte takes DocumentoTransporte, which
// leads on to Pedido and Stage.
extern const char* const kWebService = R"(
in WebService

contract MesoRegiao                   WSNFe.MesoRegiao2 WSCTe.MesoRegiao2 WSMDFe.MesoRegiao2 WSCargas.MesoRegiao2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

# The route kind of a document-transport order: a contract here, while the stage's TipoPercurso
# is the enumeration Vazio.
contract TipoPercurso                 WSCargas.TipoPercurso2
    Codigo     int      optional
    Descricao  string   optional nillable

contract InformacoesAdicionais        WSCargas.InformacoesAdicionais2
    GlobalStatus  string   optional nillable

contract TipoDT                       WSCargas.TipoDT2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract UnidadeNegocio               WSCargas.UnidadeNegocio2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

in WebService.Pedido

# An order change (AlterarPedido) and the platform's answer to one.
contract AlteracaoPedido              WSCargas.AlteracaoPedido2
    Companhia                  string                        optional nillable
    DataPrevisaoEntrega        string                        optional nillable
    Destinatario               Pessoa (Embarcador.Pessoas)   optional nillable
    ETA                        string                        optional nillable
    Navio                      string                        optional nillable
    Ordem                      string                        optional nillable
    PesoBrutoTotal             decimal                       optional
    PortoChegada               string                        optional nillable
    PortoSaida                 string                        optional nillable
    ProtocoloIntegracaoPedido  int                           optional
    Recebedor                  Pessoa (Embarcador.Pessoas)   optional nillable
    Remetente                  Pessoa (Embarcador.Pessoas)   optional nillable
    Reserva                    string                        optional nillable
    Resumo                     string                        optional nillable
    Temperatura                string                        optional nillable
    TipoEmbarque               string                        optional nillable
    Vendedor                   string                        optional nillable

contract RetornoAlteracaoPedido       WSCargas.RetornoAlteracaoPedido2
    MotivoRejeicao             string                                             optional nillable
    ProtocoloIntegracaoPedido  int                                                optional
    Situacao                   SituacaoAlteracaoPedido (Embarcador.Enumeradores)  optional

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

# The transport document of the document-transport interface (SalvarDocumentoTransporte): its
# seals a list of texts, its orders those of WebService.Rest.Unilever; ExternalID1 and ExternalID2
# as the platform spells them.
contract DocumentoTransporte          WSCargas.DocumentoTransporte2
    DataCriacaoCarga         string                                                    optional nillable
    DataInicioCarregamento   string                                                    optional nillable
    DataTerminoCarregamento  string                                                    optional nillable
    DocumentoGlobalizado     boolean                                                   optional
    ExternalID1              string                                                    optional nillable
    ExternalID2              string                                                    optional nillable
    Filial                   Filial (Dominio.ObjetosDeValor)                           optional nillable
    InformacoesAdicionais    InformacoesAdicionais (WebService)                        optional nillable
    Lacres                   list of string item string                                optional nillable
    Motoristas               list of Motorista item Motorista                          optional nillable
    NumeroCarga              string                                                    optional nillable
    Pedido                   list of Pedido (WebService.Rest.Unilever) item Pedido     optional nillable
    TipoCargaEmbarcador      TipoCargaEmbarcador (Embarcador.Carga)                    optional nillable
    TipoDT                   TipoDT (WebService)                                       optional nillable
    TipoOperacao             TipoOperacao (Embarcador.Carga)                           optional nillable
    TransportadoraEmitente   Empresa (Embarcador.Pessoas)                              optional nillable
    UnidadeNegocio           UnidadeNegocio (WebService)                               optional nillable
    Veiculo                  Veiculo                                                   optional nillable

in WebService.Rest.Unilever

# A document-transport order with its stages: a third "Pedido", told apart by this namespace.
contract Pedido                       WSCargas.Pedido5
    ProtocoloPedido  string                       optional nillable
    Stage            list of Stage item Stage     optional nillable
    TipoPercurso     TipoPercurso (WebService)    optional nillable
list ArrayOfPedido                    Pedido               WSCargas

contract Stage                        WSCargas.Stage2
    Agrupamento           string                                 optional nillable
    CanalEntrega          CanalEntrega (Embarcador.Pedido)       optional nillable
    CanalVenda            CanalVenda (Embarcador.Pedido)         optional nillable
    Distancia             decimal                                optional
    Expedidor             Cliente (Dominio.ObjetosDeValor)       optional nillable
    ModeloVeicular        ModeloVeicular (Embarcador.Carga)      optional nillable
    NaoPossuiValePedagio  boolean                                optional
    NumeroStage           string                                 optional nillable
    NumeroVeiculo         int                                    optional
    OrdemEntrega          int                                    optional
    Recebedor             Cliente (Dominio.ObjetosDeValor)       optional nillable
    RelevanciaCusto       boolean                                optional
    TipoModal             TipoModal (Embarcador.Enumeradores)    optional
    TipoPercurso          Vazio (Embarcador.Enumeradores)        optional
list ArrayOfStage                     Stage                WSCargas

in WebService.GestaoPatio

# A yard-management stage update (AtualizarStatusPreCarga's etapas).
contract AtualizacaoStatusEtapa       WSCargas.AtualizacaoStatusEtapa2
    Data    string   optional nillable
    Hora    string   optional nillable
    Status  string   optional nillable
list ArrayOfAtualizacaoStatusEtapa    AtualizacaoStatusEtapa   WSCargas
)";

} // namespace tulva::tms::contracts
