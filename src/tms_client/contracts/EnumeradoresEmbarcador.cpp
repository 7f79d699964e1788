// The enumerations of the shipper domain, Dominio.ObjetosDeValor.Embarcador.Enumeradores, in the
// order of their table. Each is declared once for every service that carries it (the services as
// notes); its values stand in ordinal order, written letter for letter as the platform spells
// them ("SemSitaucao", "AgAprovocao", "PendeciaDocumentos", "Poupança", "LançamentoDeLinhas").
// A wrapped list notes the ordinal of each line's first value. The list of DiaSemana is
// Serializacao.cpp's ArrayOfDiaSemana.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Holds the enumerations of a single namespace as one constant string in a small line-based
// notation, with no code to run. The one "in" line at the top applies to each declaration down to
// the closing delimiter, so it has to stay first. Every "enum" line carries its own set of
// services, and the indented words beneath are its values, numbered from 0 by position alone.
// Being a raw string, the text keeps its line breaks and "#" notes as written, takes no escapes,
// and ends at the first closing parenthesis followed by a double quote.
extern const char* const kEnumeradoresEmbarcador = R"(
in Embarcador.Enumeradores

enum TipoTipoSubareaCliente               WSCargas
    Portaria  Patio  Estacionamento  Balanca  Carregamento  Descarregamento

enum TipoIntegracao                       WSCargas
    NaoInformada  NaoPossuiIntegracao  Avior  FTP  Email  Avon  Natura  OpenTech  AngelLira       # 0
    SemParar  BrasilRisk  Buonny  NOX  Carrefour  GoldenService  GPA  CIOT  BuonnyRNTRC  Ortec    # 9
    APIGoogle  DezevUzerezerorCIOT  Magalog  MundialRisk  DiariaMotoristaProprio  Piracanjuba     # 19
    OnixSat  Trafegus  Marfrig  Minerva  Sascar  Logiun  InteliPost  GPAMDFe  Target  Raster      # 25
    GPAEscrituracaoCTe  DezevUzerezeror  MagalogMDFe  Omnilink  Autotrac  UnileverFourKites       # 35
    Digibee  Sighra  Telerisco  Krona  CargoX  BrasilRiskGestao  PH  Infolog  Ravex               # 41
    SmartTracking  MagalogEscrituracao  Riachuelo  Boticario  MercadoLivre  Repom  MixTelematics  # 50
    SaintGobain  Toledo  A52  Intercement  Adagio  PagBem  Trizy  ANTT  Qbit  AX  Sefaz           # 57
    Positron  Ultragaz  GVSAT  Kaboo  SAD  Correios  SystemSat  Getrak  Michelin  KuehneNagel     # 68
    Dansales  DBTrans  Emillenium  DTe  MicDta  VTEX  TelhaNorte  Vtrack  QualP  CadastrosMulti   # 78
    Totvs  Gadle  Cobasi  A2  Pamcard  Onetrust  MarfrigOrdemEmbarque  InforDoc  Sintegra  Isis   # 88
    Magalu  GSW  DPA  DPACiot  CTASmart  Havan  Frota162  Dexco  Spytruck  Intercab  Link         # 98
    RastreamentoCSX  Traffilog  Protheus  Unilever  NSTech  Simonetti  Marisa  Deca               # 109

enum TipoUltimoPontoRoteirizacao          WSCargas
    Todos  Retornando  AteOrigem  PontoMaisDistante

enum Vazio                                WSCargas
    Todos  Ida  Volta

enum TipoModal                            WSCargas WSCTe
    Todos  Rodoviario  Aereo  Aquaviario  Ferroviario  Dutoviario  Multimodal

enum TipoArea                             WSCargas
    Raio  Poligono  Ponto

enum ModoCompraValePedagioTarget          WSCargas WSNFe WSCTe WSMDFe
    CartaoTarget  PedagioTagViaFacil  PedagioTagVeloe  PedagioTagMoveMais

enum TipoVeiculo                          WSCargas WSNFe WSCTe WSMDFe
    Tracao  Reboque

enum TipoMotorista                        WSCargas WSNFe WSCTe WSMDFe
    Todos  Proprio  Terceiro

enum TipoParentesco                       WSCargas WSNFe WSCTe WSMDFe
    Nenhum  Outro  Pai  Mae  Filhos  Irmao  Avo  Neto  Tio  Sobrinho  Bisavo  Bisneto  Primo      # 0
    Trisavo  Trineto  TioAvo  SobrinhoNeto  Esposo                                                # 13

enum TipoRodado                           WSCargas WSNFe WSCTe WSMDFe
    NaoAplicavel  Truck  Toco  CavaloMecanico  VAN  Utilitario  Outros

enum TipoPropriedadeVeiculo               WSCargas WSNFe WSCTe WSMDFe
    Proprio  Terceiros

enum TipoCarroceria                       WSCargas WSNFe WSCTe WSMDFe
    NaoAplicavel  Aberta  FechadaBau  Graneleira  PortaContainer  Utilitario  Sider  Todos

enum TipoPropriedadeContainer             WSCargas WSNFe WSCTe
    Nenhum  Proprio  Soc

enum SituacaoCarga                        WSCargas
    NaLogistica  Nova  CalculoFrete  AgTransportador  AgNFe  PendeciaDocumentos                   # 0
    AgImpressaoDocumentos  ProntoTransporte  EmTransporte  LiberadoPagamento  Encerrada           # 6
    Cancelada  AgIntegracao  EmTransbordo  Anulada  Todas  PermiteCTeManual                       # 11

enum SituacaoCancelamentoCarga            WSCargas
    AgConfirmacao  EmCancelamento  Cancelada  RejeicaoCancelamento  Anulada  Reprovada            # 0
    AgCancelamentoMDFe  AgCancelamentoAverbacaoMDFe  AgCancelamentoCTe                            # 6
    AgCancelamentoAverbacaoCTe  AgIntegracao  FinalizandoCancelamento  AgAprovacaoSolicitacao     # 9
    SolicitacaoReprovada                                                                          # 13

enum TipoComponenteFrete                  WSCargas WSNFe WSCTe
    TODOS  ICMS  PEDAGIO  DESCARGA  FRETE  ADVALOREM  ISS  OUTROS  ValorKM  ValorKMExcedente      # 0
    CLIENTE  PISCONFIS  INCONSISTENTE                                                             # 10

enum AcondicionamentoCarga                WSCargas
    NaoDefinido  Paletizado  Estivado  Pendurado  Granel  Outros

enum SituacaoCTeSefaz                     WSCargas WSCTe
    Autorizada  Cancelada  Denegada  Rejeitada  Pendente  Enviada  Inutilizada  EmDigitacao       # 0
    EmCancelamento  EmInutilizacao  Anulado  AguardandoAssinatura                                 # 8
    AguardandoAssinaturaCancelamento  AguardandoAssinaturaInutilizacao  AguardandoEmissaoEmail    # 12
    AguardandoNFSe  ContingenciaFSDA  AnuladoGerencialmente                                       # 15

enum TipoCancelamentoCarga                WSCargas
    Cancelamento  Anulacao

enum DirecaoViagemMultimodal              WSCargas WSNFe WSCTe WSMDFe
    Todos  Norte  Sul  Leste  Oeste

enum UsoMaterial                          WSCargas WSNFe
    Revenda  ContinuacaoProcessamento  Consumo  Imobilizado

enum SituacaoFilial                       WSCargas WSNFe
    SemSitaucao  RecibidoDeMRDR  RequisitoDeCompra  PrecoPadraoEstimado  ProntoTodosUsuarios      # 0
    IntencaoDescontinuar  EmDescontinuacao  Descontinuado  DesativadoCriadoComErro                # 5

enum TipoInclusaoPedagioBaseCalculoICMS   WSCargas WSNFe WSMDFe
    UsarPadrao  SempreIncluir  NuncaIncluir

enum TipoEmbarcacao                       WSCargas WSNFe WSCTe WSMDFe
    Nenhum  Alvarenga  Barcaca  BarcacaPropulsada  Cargueiro  CatamaraMisto  CatamaraPassageiros  # 0
    ChataCargueira  ChataGraneleira  ChataMista  ChataTanque  Empurrador  Estimulacao  FerryBoat  # 7
    Flotel  Flutuante  CabreaGuindaste  LanchaMista  LanchaPassageiros  LanchaPratico             # 14
    ManuseioDeEspias  Pesquisa  Rebocador  Suprimento  Transbordador  CargaPesada  Frigorifico    # 20
    Glp  Graneleiro  MineroPetroleiro  MultiProposito  NavioCisterna  Passageiros  Petroleiro     # 27
    PortaConteiner  TanqueQuimico  RoRo  Draga  Outros  Balsa  Dsv  Swath  Rov  Ahts  Ut4000      # 34
    Ut750  Rsv  TanqueGlp  PatrolVessel  TanqueGnl  LançamentoDeLinhas  BarcoAMotor               # 45
    BalsaMotorizada  Mpsv  Pesqueiro  Psv                                                         # 52

enum TipoServicoCarga                     WSCargas WSNFe
    Normal  SubContratada  NormalESubContratada  Redespacho  RedespachoIntermediario  SVMProprio  # 0
    SVMTerceiro  Feeder  NaoInformado                                                             # 6

enum TipoOperacaoNotaFiscal               WSCargas WSNFe
    Entrada  Saida

enum EstadoCivil                          WSCargas WSNFe WSCTe WSMDFe
    Outros  Solteiro  Casado  Divorciado  Desquitado  Viuvo

enum DiaSemana                            WSCargas
    Domingo  Segunda  Terca  Quarta  Quinta  Sexta  Sabado

enum TipoFilial                           WSCargas WSNFe
    Filial  Matriz  Agencia

enum TipoFavorecidoCIOT                   WSCargas WSNFe WSCTe WSMDFe
    Transportador  Motorista

enum TipoEmissaoCTeDocumentos             WSCargas WSNFe WSCTe WSMDFe
    NaoInformado  EmitePorPedidoAgrupado  EmitePorNotaFiscalAgrupada                              # 0
    EmitePorNotaFiscalIndividual  EmitePorPedidoIndividual                                        # 3
    EmitePorNotaFiscalAgrupadaEntrePedidos                                                        # 5

enum RegimeTributario                     WSCargas WSNFe WSCTe WSMDFe
    NaoInformado  SimplesNacional  LucroReal  LucroPresumido

enum Escolaridade                         WSCargas WSNFe WSCTe WSMDFe
    SemInstrucaoFormal  EnsinoFundamental  EnsinoMedio  EnsinoSuperior  PosGraduacao  Mestrado    # 0
    Doutorado                                                                                     # 6

enum TipoContaBanco                       WSCargas WSNFe WSCTe WSMDFe
    Nenhum  Corrente  Poupança  Salario

enum TipoPagamentoCIOT                    WSCargas WSNFe WSCTe WSMDFe
    SemPgto  Cartao  Deposito  Transferencia

enum ParametroRateioFormula               WSCargas WSNFe WSCTe WSMDFe
    todos  peso  distancia  porNotaFiscal  ValorMercadoria  porCTe  porValorCTe  MetroCubico      # 0
    porFracionadaTonelada  porFracionadaMetroCubico  PesoLiquido  Volume                          # 8

enum TipoCobrancaMultimodal               WSCargas WSNFe WSCTe WSMDFe
    Nenhum  BLLongoCurso  NotaFiscalServico  CTeRodoviario  CTeMultimodal  CTEAquaviario

enum ModalPropostaMultimodal              WSCargas WSNFe WSCTe WSMDFe
    Nenhum  PortoPorta  PortaPorto  PortaPorta  PortoPorto

enum TipoModeloVeicularCarga              WSCargas WSNFe WSCTe WSMDFe
    SemModeloVeicular  Todos  Geral  Reboque  Tracao

enum IndicadorIE                          WSCargas WSNFe WSCTe WSMDFe
    ContribuinteICMS  ContribuinteIsento  NaoContribuinte

enum TipoServicoMultimodal                WSCargas WSNFe WSCTe WSMDFe
    Nenhum  Normal  Subcontratacao  RedespachoIntermediario  VinculadoMultimodalTerceiro          # 0
    VinculadoMultimodalProprio  Redespacho                                                        # 5

enum TipoPropostaMultimodal               WSCargas WSNFe WSCTe WSMDFe
    Nenhum  CargaFechada  CargaFracionada  Feeder  VAS  TakePayFeeder  TAkePayCabotagem           # 0
    NoShowCabotagem  FaturamentoContabilidade                                                     # 7

enum IndicativoColetaEntrega              WSCargas
    NaoInformado  Coleta  Entrega

enum TipoComercial                        WSCargas
    NaoComercial  Vendedor  Gerente  Supervisor  GerenteNacional  GerenteRede  GerenteArea        # 0
    Promotor  SupervisorDanone                                                                    # 7

enum SituacaoRetornoFreteRota             WSCargas
    Todos  FreteValido  TabelaNaoEncontrada  NaoEncontrouTipoCarga                                # 0
    NaoEncontrouModeloVeicularCarga  MaisQueUmaTabelaParaRota                                     # 4

enum TipoCanhoto                          WSCargas WSNFe
    Todos  NFe  Avulso  CTeSubcontratacao  CTe

enum SituacaoDigitalizacaoCanhoto         WSCargas WSNFe
    Todas  PendenteDigitalizacao  AgAprovocao  Digitalizado  DigitalizacaoRejeitada  Cancelada

enum SituacaoCanhoto                      WSCargas WSNFe
    Todas  Pendente  Justificado  RecebidoFisicamente  Extraviado  EntregueMotorista              # 0
    EnviadoCliente  RecebidoCliente  Cancelado                                                    # 6

enum FretePrepaid                         WSCargas
    Collect  Prepaid  PrepaidAbroad

enum TipoTrafego                          WSCargas WSCTe
    Proprio  Mutuo  Rodoferroviario  Rodoviario

enum FerroviaResponsavel                  WSCargas WSCTe
    FerroviaOrigem  FerroviaDestino

enum InformacaoManuseio                   WSCargas WSCTe
    Im01  Im02  Im03  Im04  Im05  Im06  Im07  Im08  Im09  Im10  Im11  Im12  Im13  Im14  Im15      # 0
    Im99                                                                                          # 15

enum UnidadeDeMedidaCTeAereo              WSCargas WSCTe
    Quilograma  QuilogramaBruto  Litros  TI  Unidades

enum TipoOutroDocumento                   WSCargas WSCTe
    Declaracao  Dutoviario  Outros

enum ModeloNotaFiscal                     WSCargas WSCTe
    NFModelo01Avulsa  Produtor

enum ClassificacaoNFe                     WSCargas WSNFe
    Todos  SemClassificacao  Revenda  NaoRevenda  NFEletronicos  GrandesVolumes  MateriaPrima     # 0
    Retira  VM                                                                                    # 7

enum TipoIMO                              WSCargas
    Todos  ApenasIMO  TodosDocumentos

enum SituacaoTrackingDocumentacao         WSCargas
    Todos  SemRegistros  TodosRegistros

enum TipoProbe                            WSCargas
    NaoDefinido  Probe  Termografo

enum SituacaoAlteracaoPedido              WSCargas
    AguardandoAprovacao  AguardandoAprovacaoTransportador  Aprovada  Reprovada

enum RetornoSolicitacaoCancelamento       WSCargas WSNFe
    Cancelada  EmCancelamento  CancelamentoRejeitado  AguardandoAprovacao

enum TipoTrackingDocumentacao             WSCargas
    Todos  Cabotagem  Feeder

enum TipoPedido                           WSCargas
    Entrega  Coleta  Reentrega

enum PagamentoMaritimo                    WSCargas
    NaoDefinido  Collect  Prepaid  PrepaidAbroad

enum SituacaoNFeSefaz                     WSCargas WSNFe
    Autorizada  Cancelada  Denegada

enum ModalidadePagamentoFrete             WSCargas WSNFe
    Pago  A_Pagar  Outros  NaoDefinido

enum TipoCalculoCargaFracionada           WSCargas
    Nenhum  Tonelada  MetroCubito

enum StatusPedidoEmbarcador               WSCargas
    Todos  NaoDefinido  Aberto  BloqueadoPorRegra  BloqueadoPorVerba  AguardandoSalesForce        # 0
    Liberado  Encerrado                                                                           # 6

enum StatusEXP                            WSCargas
    NaoDefinido  AguardandoDistrib  PEGerado  EXPCancelada  PEParcialGerado                       # 0
    EXPEXPParcialDistrib  Distrib  PVGerado                                                       # 5

enum StatusNfe                            WSNFe
    Autorizado  Cancelado

enum TipoNotaFiscalIntegrada              WSNFe
    Faturamento  RemessaPallet

enum SeguradoraAverbacao                  WSCTe
    NaoDefinido  ATM  Bradesco  PortoSeguro  ELT  Senig

enum SituacaoAverbacaoFechamento          WSCTe
    Todas  EmAberto  EmFechamento  Finalizada

enum ResponsavelSeguro                    WSCTe
    Transportador  Embarcador

enum SituacaoFatura                       WSCTe
    EmAntamento  Fechado  Cancelado  Liquidado  EmFechamento  EmCancelamento  SemRegraAprovacao   # 0
    AguardandoAprovacao  AprovacaoRejeitada                                                       # 7

enum StatusTitulo                         WSCTe
    Todos  EmAberto  Atrazada  Quitada  Cancelado  EmNegociacao  Bloqueado

enum SituacaoDocumento                    WSCTe
    NaoLocalizado  Aprovado  Rejeitado  Inconsistente

enum TipoDocumentoRetorno                 WSCTe WSMDFe
    Nenhum  PDF  XML  Todos

enum TipoModalMDFe                        WSMDFe
    Todos  Rodoviario  Aquaviario
)";

} // namespace tulva::tms::contracts
