// The enumerations of the platform's two general enumeration namespaces: Dominio.Enumeradores
// and Dominio.ObjetosDeValor.Enumerador. Each is declared once for every service that carries
// it (the services as notes); its values stand in ordinal order, the first one what an element
// holds before its setter runs. A wrapped list notes the ordinal of each line's first value.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Holds, as one constant string, a line-based declaration of enumerations; nothing executes here.
// An "in" line names the namespace of the enumerations under it, an "enum" line gives a name and
// the services that carry it, and the indented lines below list its values. Nothing but position
// gives a value its number, so the order of the words is data just as their spelling is. The "#"
// notes stand inside the raw string and are part of the text, not C++ comments. The explicit
// extern gives the constant external linkage, which a const at namespace scope would otherwise
// lack.
extern const char* const kEnumeradores = R"(
in Dominio.Enumeradores

enum TipoServico                          WSCargas WSCTe
    Normal  SubContratacao  Redespacho  RedIntermediario  ServVinculadoMultimodal                 # 0
    TransporteDePessoas  TransporteDeValores  ExcessoDeBagagem                                    # 5

enum TipoCTE                              WSCargas WSCTe
    Todos  Normal  Complemento  Anulacao  Substituto

enum StatusMDFe                           WSCargas WSCTe WSMDFe
    Todos  EmDigitacao  Pendente  Enviado  Autorizado  EmEncerramento  Encerrado  EmCancelamento  # 0
    Cancelado  Rejeicao  EmitidoContingencia  AguardandoCompraValePedagio                         # 8
    EventoInclusaoMotoristaEnviado                                                                # 12

enum TipoDocumentoCTe                     WSCargas WSCTe
    NFe  NF  Outros

enum TipoDocumentoAnulacao                WSCargas WSCTe
    NFe  CTe  CTouNF

enum OpcaoSimNao                          WSCargas WSCTe
    Nao  Sim  Todos

enum TipoAverbacaoCTe                     WSCargas WSCTe
    Autorizacao  Cancelamento

enum TipoPagamento                        WSCargas WSNFe WSCTe
    Pago  A_Pagar  Outros

enum TipoDocumentoAverbacao               WSCargas WSNFe
    Conhecimento  OrdemServico

enum FormaAverbacaoCTE                    WSCargas WSNFe WSCTe
    Definitiva  Provisoria

enum StatusAverbacaoCTe                   WSCargas WSCTe
    Pendente  Sucesso  Cancelado  Enviado  AgEmissao  AgCancelamento  Rejeicao  Todos

enum TipoTomador                          WSCargas WSNFe WSCTe
    NaoInformado  Remetente  Expedidor  Recebedor  Destinatario  Intermediario  Outros

enum TipoPropostaFeeder                   WSCargas WSNFe WSCTe
    Mercosul  Alianca  HSBR  Outros

enum TipoSeguro                           WSCargas WSCTe
    Remetente  Expedidor  Recebedor  Destinatario  Emitente_CTE  Tomador_Servico

enum TipoRateioProdutos                   WSCargas
    Nenhum  Peso  Valor

enum TipoImpressao                        WSCargas WSCTe
    Retrato  Paisagem

enum TipoAmbiente                         WSCargas WSCTe
    Nenhum  Producao  Homologacao

enum TipoProprietarioVeiculo              WSCargas WSNFe WSCTe WSMDFe
    TACAgregado  TACIndependente  Outros

enum TipoPessoa                           WSCargas WSNFe WSCTe WSMDFe
    Fisica  Juridica

# WSCargas and WSCTe name the type UnidadeMedida2; on the wire it is UnidadeMedida, told apart
# from the contract UnidadeMedida of Embarcador.CTe by its namespace.
enum UnidadeMedida                        WSCargas.UnidadeMedida2 WSCTe.UnidadeMedida2 WSNFe.UnidadeMedida WSMDFe.UnidadeMedida
    M3  KG  TON  UN  LT  MMBTU  M3_ST

enum TipoCompraValePedagio                WSNFe WSMDFe
    Nenhum  Cartao  Tag  Cupom

enum IntegradoraAverbacao                 WSCTe
    NaoDefinido  ATM  Quorum  PortoSeguro  ELT  Senig

enum TipoCampoCCe                         WSCTe
    Texto  Inteiro  Decimal  Selecao  Data

enum StatusCCe                            WSCTe
    EmDigitacao  Pendente  Enviado  Autorizado  Rejeicao

in Enumerador

enum OrgaoEmissorRG                       WSCargas WSNFe WSCTe WSMDFe
    Nenhum  SSP  CNH  MMA  DIC  POF  IFP  POM  IPF  SES  MAE  MEX  SJS  SJ  SPTC  SECC  SEJUSP
)";

} // namespace tulva::tms::contracts
