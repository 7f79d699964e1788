// WebService.Carga and its two sub-namespaces: the protocol pair by which the platform names a
// load and one of its orders, the web-service order with its invoices, a load as a whole (the
// load sent complete, the load a carrier reads, its transport data), the keys a load is looked up
// by, its situation and the details of its cancellation, grouped loads, freight pre-calculation,
// the route, toll vouchers, order date adjustments, the load after a container's roll-over, a load's freight documents,
// an order's postal label, the booking of a sea or air shipment with its nine parts and the
// answer to its integration, a load's sea leg, ports, vessel, inland and transport-mode codes,
// species, customs broker and a container's loading on board; the pick-up loading
// (Carregamento.EncaixeRetira); the
// grouping of loads with its routing (Agrupamento) and the load summary with its documents
// (Resumo); and, beside them, the loading blocks of an order (Embarcador.Pedido,
// Embarcador.Carga.MontagemCarga). Every element optional, in the code-point order of the names
// (`protocoloIntegracaoCarga` after `Remetente`), the booking contracts excepted: required, in
// the platform's own order. Dates are texts but the invoice's DataEmissao, a
// dateTime. The product of an order, the freight value and the shipper's invoice come with their
// own texts (Pedido.cpp, Frete.cpp, NFe.cpp).
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Describes the contracts for loads, orders, bookings and groupings as one constant text in the
// line notation of namespaces, contracts, elements and list types. Blocks build on each other by
// name: a complete load holds orders, an order holds invoices, and a booking is a small tree of
// parts. Several short names, Pedido above all, recur in different namespaces, so the `in` line
// above a block decides which one a plain reference means. Most blocks have optional elements in
// code-point order, while the booking blocks require theirs in a fixed order of their own. The
// text is immutable and refers to types described elsewhere by their bracketed namespace.
extern const char* const kWebServiceCarga = R"(
in WebService.Carga

# AdicionarCarga answers with one; BuscarSituacaoCarga takes one naming the load alone,
# IntegrarNotasFiscais one naming the load and its order.
contract Protocolos                   WSNFe.Protocolos4 WSCTe.Protocolos2 WSCargas.Protocolos4
    Destinatario                   Pessoa (Embarcador.Pessoas)   optional nillable
    ParametroIdentificacaoCliente  string                        optional nillable
    RastreamentoPedido             string                        optional nillable
    Remetente                      Pessoa (Embarcador.Pessoas)   optional nillable
    protocoloIntegracaoCarga       int                           optional
    protocoloIntegracaoPedido      int                           optional

# The web-service order: not the Pedido of WebService.Ocorrencia, which shares its wire name.
# ExecaoCap as the platform spells it here (the load's is ExecaoCab); two Empresa of two
# namespaces.
contract Pedido                       WSNFe.Pedido2 WSCargas.Pedido7
    CNPJsDestinatariosNaoAutorizados         list of string item string                               optional nillable
    CargaRefrigeradaPrecisaEnergia           boolean                                                  optional
    CentroCusto                              CentroCusto (Embarcador.Carga)                           optional nillable
    CodigoBooking                            int                                                      optional
    CodigoOrdemServico                       int                                                      optional
    Container                                Container (Embarcador.Carga)                             optional nillable
    ContainerADefinir                        boolean                                                  optional
    ContemCargaPerigosa                      boolean                                                  optional
    ContemCargaRefrigerada                   boolean                                                  optional
    CubagemTotal                             decimal                                                  optional
    DataFinalCarregamento                    string                                                   optional nillable
    DataInicioCarregamento                   string                                                   optional nillable
    DataPrevisaoEntrega                      string                                                   optional nillable
    DescricaoCarrierNavioViagem              string                                                   optional nillable
    DescricaoTipoPropostaFeeder              string                                                   optional nillable
    Destinatario                             Pessoa (Embarcador.Pessoas)                              optional nillable
    Destino                                  Endereco (Embarcador.Localidade)                         optional nillable
    Embarcador                               Pessoa (Embarcador.Pessoas)                              optional nillable
    EmpresaResponsavel                       Empresa (Dominio.ObjetosDeValor)                         optional nillable
    ExecaoCap                                boolean                                                  optional nillable
    Expedidor                                Pessoa (Embarcador.Pessoas)                              optional nillable
    FormaAverbacaoCTE                        FormaAverbacaoCTE (Dominio.Enumeradores)                 optional
    NecessitaAverbacao                       boolean                                                  optional
    NotasFiscais                             list of NotaFiscal item NotaFiscal                       optional nillable
    NumeroBL                                 string                                                   optional nillable
    NumeroBooking                            string                                                   optional nillable
    NumeroLacre1                             string                                                   optional nillable
    NumeroLacre2                             string                                                   optional nillable
    NumeroLacre3                             string                                                   optional nillable
    NumeroOrdemServico                       string                                                   optional nillable
    NumeroPedido                             string                                                   optional nillable
    NumeroPedidoEmbarcador                   string                                                   optional nillable
    Observacao                               string                                                   optional nillable
    ObservacaoLocalEntrega                   string                                                   optional nillable
    ObservacaoProposta                       string                                                   optional nillable
    Ordem                                    string                                                   optional nillable
    Origem                                   Endereco (Embarcador.Localidade)                         optional nillable
    PalletAgrupamento                        string                                                   optional nillable
    PedidoCancelado                          boolean                                                  optional
    PercentualADValorem                      decimal                                                  optional
    PesoBruto                                decimal                                                  optional
    PortoDestino                             Porto (Embarcador.Carga)                                 optional nillable
    PortoOrigem                              Porto (Embarcador.Carga)                                 optional nillable
    PossuiCTe                                boolean                                                  optional
    PossuiNFS                                boolean                                                  optional
    PossuiNFSManual                          boolean                                                  optional
    Produtos                                 list of CargaPedidoProduto (Embarcador.Carga) item CargaPedidoProduto optional nillable
    ProdutosPedido                           list of Produto (Embarcador.Pedido) item Produto         optional nillable
    PropostaComercial                        PropostaComercial (Embarcador.Carga)                     optional nillable
    Protocolo                                int                                                      optional
    ProvedorOS                               Pessoa (Embarcador.Pessoas)                              optional nillable
    QuantidadeConhecimentosTaxaDocumentacao  int                                                      optional
    QuantidadeContainerBooking               int                                                      optional
    QuantidadeTipoContainerReserva           int                                                      optional
    QuantidadeVolumes                        int                                                      optional
    RealizarCobrancaTaxaDocumentacao         boolean                                                  optional
    Recebedor                                Pessoa (Embarcador.Pessoas)                              optional nillable
    Remetente                                Pessoa (Embarcador.Pessoas)                              optional nillable
    TaraContainer                            int                                                      optional
    Temperatura                              string                                                   optional nillable
    TemperaturaObservacao                    string                                                   optional nillable
    TerminalPortoDestino                     TerminalPorto (Embarcador.Carga)                         optional nillable
    TerminalPortoOrigem                      TerminalPorto (Embarcador.Carga)                         optional nillable
    TipoCargaEmbarcador                      TipoCargaEmbarcador (Embarcador.Carga)                   optional nillable
    TipoContainerReserva                     TipoContainer (Embarcador.Carga)                         optional nillable
    TipoDocumentoAverbacao                   TipoDocumentoAverbacao (Dominio.Enumeradores)            optional
    TipoOperacao                             TipoOperacao (Embarcador.Carga)                          optional nillable
    TipoPagamento                            TipoPagamento (Dominio.Enumeradores)                     optional
    TipoPropostaFeeder                       TipoPropostaFeeder (Dominio.Enumeradores)                optional
    TipoRateio                               TipoEmissaoCTeDocumentos (Embarcador.Enumeradores)       optional
    TipoServicoCarga                         TipoServicoCarga (Embarcador.Enumeradores)               optional nillable
    TipoTomador                              TipoTomador (Dominio.Enumeradores)                       optional
    Tomador                                  Pessoa (Embarcador.Pessoas)                              optional nillable
    Transbordo                               list of Transbordo (Embarcador.Carga) item Transbordo    optional nillable
    TransportadoraEmitente                   Empresa (Dominio.ObjetosDeValor)                         optional nillable
    TransportadoraEmitentePedido             Empresa (Embarcador.Pessoas)                             optional nillable
    UsarOutroEnderecoDestino                 boolean                                                  optional
    UsarOutroEnderecoOrigem                  boolean                                                  optional
    ValidarNumeroContainer                   boolean                                                  optional
    ValorDescarga                            decimal                                                  optional
    ValorFrete                               FreteValor (Embarcador.Frete)                            optional nillable
    ValorFreteCalculado                      boolean                                                  optional
    ValorPedagio                             decimal                                                  optional
    ValorTaxaDocumento                       decimal                                                  optional
    ValorTotalPaletes                        decimal                                                  optional
    Viagem                                   Viagem (Embarcador.Carga)                                optional nillable
    ViagemJaFoiFinalizada                    boolean                                                  optional
    ViagemLongoCurso                         Viagem (Embarcador.Carga)                                optional nillable
list ArrayOfPedido                    Pedido               WSNFe WSCargas

contract NotaFiscal                   WSNFe.NotaFiscal3 WSCargas.NotaFiscal4
    Chave                   string                                            optional nillable
    DataEmissao             dateTime                                          optional
    Destinatario            Pessoa (Embarcador.Pessoas)                       optional nillable
    Emitente                Pessoa (Embarcador.Pessoas)                       optional nillable
    Numero                  int                                               optional
    Peso                    decimal                                           optional
    PossuiCTe               boolean                                           optional
    PossuiNFS               boolean                                           optional
    PossuiNFSManual         boolean                                           optional
    Produtos                list of Produto (Embarcador.Pedido) item Produto  optional nillable
    Serie                   string                                            optional nillable
    TipoOperacaoNotaFiscal  TipoOperacaoNotaFiscal (Embarcador.Enumeradores)  optional
    Valor                   decimal                                           optional
    ValorFrete              decimal                                           optional
    Volumes                 int                                               optional
list ArrayOfNotaFiscal                NotaFiscal           WSNFe WSCargas

# The load sent whole with its orders (AdicionarCargaCompleta).
contract CargaIntegracaoCompleta      WSCargas.CargaIntegracaoCompleta2
    DataCriacaoCarga            string                           optional nillable
    FecharCargaAutomaticamente  boolean                          optional nillable
    Filial                      Filial (Embarcador.Filial)       optional nillable
    NumeroCarga                 string                           optional nillable
    NumeroPreCarga              string                           optional nillable
    Pedidos                     list of Pedido item Pedido       optional nillable

contract CodigosIntegracao            WSCargas.CodigosIntegracao2
    CodigoIntegracaoFilial  string   optional nillable
    NumeroCarga             string   optional nillable
    NumeroPedidoEmbarcador  string   optional nillable

# An entry of BuscarSituacaoCarga's answer.
contract CargaSituacao                WSCargas.CargaSituacao2
    Mensagem        string                                   optional nillable
    NumeroCarga     string                                   optional nillable
    ProtocoloCarga  int                                      optional
    SituacaoCarga   SituacaoCarga (Embarcador.Enumeradores)  optional

# ConsultarDetalhesCancelamentoDaCarga's answer; its date is a text here. Not the
# CargaCancelamento of WebService.CargaCancelamento.
contract CargaCancelamento            WSCargas.CargaCancelamento4
    DataCancelamento            string                                                    optional nillable
    MotivoCancelamento          string                                                    optional nillable
    MotivoRejeicaoCancelamento  string                                                    optional nillable
    SituacaoCancelamento        RetornoSolicitacaoCancelamento (Embarcador.Enumeradores)  optional
    UsuarioERP                  string                                                    optional nillable
    UsuarioMultisoftware        string                                                    optional nillable

contract CargaAgrupadaAguardandoIntegracao   WSCargas.CargaAgrupadaAguardandoIntegracao2
    CargasFilhas    list of CargaFilhaAguardandoIntegracao item CargaFilhaAguardandoIntegracao  optional nillable
    ProtocoloCarga  int                                                                         optional

contract CargaFilhaAguardandoIntegracao      WSCargas.CargaFilhaAguardandoIntegracao2
    ProtocoloCarga  int   optional
list ArrayOfCargaFilhaAguardandoIntegracao   CargaFilhaAguardandoIntegracao   WSCargas

contract CargaPreCalculoFrete         WSCargas.CargaPreCalculoFrete2
    DadosPedidos           list of CargaPreCalculoFreteDadosPedido item CargaPreCalculoFreteDadosPedido  optional nillable
    ProtocoloCarga         int                                                                           optional
    ProtocoloTipoOperacao  string                                                                        optional nillable

contract CargaPreCalculoFreteDadosPedido     WSCargas.CargaPreCalculoFreteDadosPedido2
    PesoCargaPedido  decimal   optional
    ProtocoloPedido  int       optional
list ArrayOfCargaPreCalculoFreteDadosPedido  CargaPreCalculoFreteDadosPedido  WSCargas

contract CargaRotaFrete               WSCargas.CargaRotaFrete2
    Polilinha                    string                                                 optional nillable
    ProtocoloCarga               int                                                    optional
    TempoViagemMinutos           int                                                    optional
    TipoUltimoPontoRoteirizacao  TipoUltimoPontoRoteirizacao (Embarcador.Enumeradores)  optional nillable

# The load's toll voucher; not the ValePedagio of the MDF-e.
contract ValePedagio                  WSCargas.ValePedagio2
    CompraComEixosSuspensos  boolean                                       optional
    NumeroValePedagio        string                                        optional nillable
    Observacao               string                                        optional nillable
    PracasValePedagio        list of PracaValePedagio item PracaValePedagio  optional nillable
    ProtocoloCarga           int                                           optional
    QuantidadeEixos          int                                           optional
    TipoIntegradora          TipoIntegracao (Embarcador.Enumeradores)      optional
    ValorTotalValePedagio    decimal                                       optional

contract PracaValePedagio             WSCargas.PracaValePedagio2
    CodigoPraca           int       optional
    ConcessionariaCodigo  int       optional
    ConcessionariaNome    string    optional nillable
    NomePraca             string    optional nillable
    NomeRodovia           string    optional nillable
    Valor                 decimal   optional
list ArrayOfPracaValePedagio          PracaValePedagio     WSCargas

# The vehicle, its two trailers, carrier and drivers of a load (InformarDadosTransporteCarga).
contract DadosTransporte              WSCargas.DadosTransporte2
    Motoristas      list of Motorista (Embarcador.Carga) item Motorista   optional nillable
    NumeroCarga     string                                                optional nillable
    ProtocoloCarga  int                                                   optional
    Reboque1        Veiculo (Embarcador.Frota)                            optional nillable
    Reboque2        Veiculo (Embarcador.Frota)                            optional nillable
    Transportador   Empresa (Embarcador.Pessoas)                          optional nillable
    Veiculo         Veiculo (Embarcador.Frota)                            optional nillable

# A load as the carrier queries read it.
contract Carga                        WSCargas.Carga4
    CargaDePreCarga      boolean                                              optional
    DataCriacaoCarga     string                                               optional nillable
    DataPrevisaoEntrega  string                                               optional nillable
    Destino              string                                               optional nillable
    FilialOrigem         string                                               optional nillable
    Motoristas           list of Motorista (Embarcador.Carga) item Motorista  optional nillable
    NumeroCarga          string                                               optional nillable
    Origem               string                                               optional nillable
    Pedidos              list of Pedido item Pedido                           optional nillable
    Protocolo            int                                                  optional
    TipoCarga            TipoCargaEmbarcador (Embarcador.Carga)               optional nillable
    Transportador        Empresa (Embarcador.Pessoas)                         optional nillable
    Veiculo              Veiculo (Embarcador.Frota)                           optional nillable

# The freight documents of a load (EnviarCargaDocumentos): its CT-e as the CTe service returns them.
contract CargaDocumentos              WSCargas.CargaDocumentos2
    Conhecimentos         list of CTe (WebService.CTe) item CTe   optional nillable
    PesoBruto             decimal                                 optional
    PesoLiquido           decimal                                 optional
    ProtocoloCarga        int                                     optional
    ValorFrete            decimal                                 optional
    ValorFreteAPagar      decimal                                 optional
    ValorFreteEmbarcador  decimal                                 optional
    ValorFreteLiquido     decimal                                 optional
    ValorICMS             decimal                                 optional

# A load after its container was rolled over to another vessel (AtualizarRolagemCarga).
contract CargaAtualizacaoRolagem      WSCargas.CargaAtualizacaoRolagem2
    Container             Container (Embarcador.Carga)                                optional nillable
    Lacre1                string                                                      optional nillable
    Lacre2                string                                                      optional nillable
    Lacre3                string                                                      optional nillable
    NumeroCarga           string                                                      optional nillable
    PortoDestino          Porto (Embarcador.Carga)                                    optional nillable
    PortoOrigem           Porto (Embarcador.Carga)                                    optional nillable
    ProtocoloCarga        int                                                         optional
    TerminalPortoDestino  TerminalPorto (Embarcador.Carga)                            optional nillable
    TerminalPortoOrigem   TerminalPorto (Embarcador.Carga)                            optional nillable
    Transbordo            list of Transbordo (Embarcador.Carga) item Transbordo       optional nillable
    Viagem                Viagem (Embarcador.Carga)                                   optional nillable

contract AjusteDatasPedido            WSCargas.AjusteDatasPedido2
    DataPrevisaoEntrega  string   optional nillable
    DataValidade         string   optional nillable
    ProtocoloPedido      int      optional

# The load as the load send describes it, one for each note of a romaneio: 269 elements, every
# one optional, in code-point order (CFOP, CNPJsDestinatariosNaoAutorizados and CTes before
# CanalEntrega). Its dates (the Data... elements, ETA, ETS, HoraPrevisaoEntrega,
# PrevisaoEntregaTransportador) are texts passed as given; ExecaoCab its one nillable boolean.
contract CargaIntegracao              WSCargas.CargaIntegracao2
    AcondicionamentoCarga                        AcondicionamentoCarga                                        optional nillable
    Adicional1                                   string                                                       optional nillable
    Adicional2                                   string                                                       optional nillable
    Adicional3                                   string                                                       optional nillable
    Adicional4                                   string                                                       optional nillable
    Adicional5                                   string                                                       optional nillable
    Adicional6                                   string                                                       optional nillable
    Adicional7                                   string                                                       optional nillable
    AntecipacaoICMS                              boolean                                                      optional
    Averbacao                                    Averbacao (Embarcador.Carga)                                 optional nillable
    BlocosCarregamento                           list of BlocoCarregamento (Embarcador.Carga) item BlocoCarregamento optional nillable
    CFOP                                         int                                                          optional
    CNPJsDestinatariosNaoAutorizados             list of string item string                                   optional nillable
    CTes                                         list of CTe (Embarcador.CTe) item CTe                        optional nillable
    CanalEntrega                                 CanalEntrega (Embarcador.Pedido)                             optional nillable
    CanalVenda                                   CanalVenda (Embarcador.Pedido)                               optional nillable
    CargaDePreCarga                              boolean                                                      optional
    CargaPaletizada                              boolean                                                      optional
    CargaRefrigeradaPrecisaEnergia               boolean                                                      optional
    CentroCusto                                  CentroCusto (Embarcador.Carga)                               optional nillable
    ChavesCTes                                   list of string item string                                   optional nillable
    ClienteAdicional                             Pessoa (Embarcador.Pessoas)                                  optional nillable
    ClienteDonoContainer                         Pessoa (Embarcador.Pessoas)                                  optional nillable
    ClientePropostaComercial                     Pessoa (Embarcador.Pessoas)                                  optional nillable
    ClusterRota                                  string                                                       optional nillable
    CodigoAgrupamento                            string                                                       optional nillable
    CodigoAgrupamentoCarregamento                string                                                       optional nillable
    CodigoBooking                                int                                                          optional
    CodigoIntegracaoRota                         string                                                       optional nillable
    CodigoOrdemServico                           int                                                          optional
    CodigoPedidoCliente                          string                                                       optional nillable
    Companhia                                    string                                                       optional nillable
    CondicaoExpedicao                            string                                                       optional nillable
    Container                                    Container (Embarcador.Carga)                                 optional nillable
    ContainerADefinir                            boolean                                                      optional
    ContemCargaPerigosa                          boolean                                                      optional
    ContemCargaRefrigerada                       boolean                                                      optional
    CubagemTotal                                 decimal                                                      optional
    DadosTransporteMaritimo                      DadosTransporteMaritimo                                      optional nillable
    DataAgendamento                              string                                                       optional nillable
    DataAnulacaoCarga                            string                                                       optional nillable
    DataCancelamentoCarga                        string                                                       optional nillable
    DataColeta                                   string                                                       optional nillable
    DataCriacaoCarga                             string                                                       optional nillable
    DataCriacaoRemessa                           string                                                       optional nillable
    DataCriacaoVenda                             string                                                       optional nillable
    DataEstufagem                                string                                                       optional nillable
    DataFinalAcerto                              string                                                       optional nillable
    DataFinalCarregamento                        string                                                       optional nillable
    DataInclusaoBooking                          string                                                       optional nillable
    DataInclusaoPCP                              string                                                       optional nillable
    DataInicialAcerto                            string                                                       optional nillable
    DataInicioCarregamento                       string                                                       optional nillable
    DataInicioViagem                             string                                                       optional nillable
    DataPrevisaoChegadaDestinatario              string                                                       optional nillable
    DataPrevisaoEntrega                          string                                                       optional nillable
    DataPrevisaoInicioViagem                     string                                                       optional nillable
    DataSeparacaoMercadoria                      string                                                       optional nillable
    DataTerminoCarregamento                      string                                                       optional nillable
    DataUltimaLiberacao                          string                                                       optional nillable
    DataValidade                                 string                                                       optional nillable
    DeliveryTerm                                 string                                                       optional nillable
    Deposito                                     Deposito (Embarcador.Pedido)                                 optional nillable
    DescricaoCarrierNavioViagem                  string                                                       optional nillable
    DescricaoRota                                string                                                       optional nillable
    DescricaoTipoPropostaFeeder                  string                                                       optional nillable
    Despachante                                  Despachante                                                  optional nillable
    Destinatario                                 Pessoa (Embarcador.Pessoas)                                  optional nillable
    Destino                                      Endereco (Embarcador.Localidade)                             optional nillable
    DetalheEntrega                               TipoDetalhe (Embarcador.Carga)                               optional nillable
    DiasItinerario                               int                                                          optional
    DiasRestricaoEntrega                         list of DiaSemana item DiaSemana                             optional nillable
    DiasUteisPrazoTransportador                  int                                                          optional
    Distancia                                    decimal                                                      optional
    Distribuicoes                                list of Distribuicao (Embarcador.Carga) item Distribuicao    optional nillable
    Doca                                         Doca (Embarcador.Carga)                                      optional nillable
    ETA                                          string                                                       optional nillable
    ETS                                          string                                                       optional nillable
    Embarcador                                   Pessoa (Embarcador.Pessoas)                                  optional nillable
    Embarque                                     string                                                       optional nillable
    EmpresaResponsavel                           EmpresaResponsavel (Embarcador.Carga)                        optional nillable
    EntregaAgendada                              boolean                                                      optional
    Especie                                      Especie                                                      optional nillable
    ExecaoCab                                    boolean                                                      optional nillable
    Expedidor                                    Pessoa (Embarcador.Pessoas)                                  optional nillable
    FaixaTemperatura                             FaixaTemperatura (Embarcador.Carga)                          optional nillable
    FecharCargaAutomaticamente                   boolean                                                      optional
    Filial                                       Filial (Embarcador.Filial)                                   optional nillable
    FilialVenda                                  Filial (Embarcador.Filial)                                   optional nillable
    FormaAverbacaoCTE                            FormaAverbacaoCTE                                            optional nillable
    FreeDeten                                    int                                                          optional
    FreteNegociado                               FreteNegociado (Embarcador.Carga)                            optional nillable
    FreteRota                                    FreteRota (Embarcador.Frete)                                 optional nillable
    Fronteira                                    Fronteira (Embarcador.Logistica)                             optional nillable
    FuncionarioGerente                           Funcionario (Embarcador.Carga)                               optional nillable
    FuncionarioSupervisor                        Funcionario (Embarcador.Carga)                               optional nillable
    FuncionarioVendedor                          Funcionario (Embarcador.Carga)                               optional nillable
    GrupoFreteMaterial                           string                                                       optional nillable
    HoraPrevisaoEntrega                          string                                                       optional nillable
    HorarioEntrega                               TipoDetalhe (Embarcador.Carga)                               optional nillable
    IDLoteTrizy                                  int                                                          optional
    IDPropostaTrizy                              int                                                          optional
    IMOClasse                                    string                                                       optional nillable
    IMOSequencia                                 string                                                       optional nillable
    IMOUnidade                                   string                                                       optional nillable
    IdAutorizacao                                string                                                       optional nillable
    IdentificacaoAdicional                       string                                                       optional nillable
    ImpressoraNumero                             string                                                       optional nillable
    InLand                                       InLand                                                       optional nillable
    IndicadorPOF                                 string                                                       optional nillable
    IndicativoColetaEntrega                      IndicativoColetaEntrega                                      optional
    KMAsfaltoAteDestino                          decimal                                                      optional
    KMChaoAteDestino                             decimal                                                      optional
    Lacres                                       list of string item string                                   optional nillable
    MasterBL                                     string                                                       optional nillable
    ModeloVeicular                               ModeloVeicular (Embarcador.Carga)                            optional nillable
    Motoristas                                   list of Motorista (Embarcador.Carga) item Motorista          optional nillable
    NaoAtualizarDadosDoPedido                    boolean                                                      optional
    NaoGlobalizarPedido                          boolean                                                      optional
    Navio                                        string                                                       optional nillable
    NavioViagem                                  NavioViagem                                                  optional nillable
    NecessarioAjudante                           boolean                                                      optional
    NecessitaAverbacao                           boolean                                                      optional
    NotasFiscais                                 list of NotaFiscal (Embarcador.NFe) item NotaFiscal          optional nillable
    NumeroAcerto                                 int                                                          optional
    NumeroAutorizacaoColetaEntrega               string                                                       optional nillable
    NumeroBL                                     string                                                       optional nillable
    NumeroBooking                                string                                                       optional nillable
    NumeroCE                                     string                                                       optional nillable
    NumeroCIOT                                   string                                                       optional nillable
    NumeroCarga                                  string                                                       optional nillable
    NumeroCombis                                 decimal                                                      optional
    NumeroCombisPagas                            decimal                                                      optional
    NumeroControlePedido                         string                                                       optional nillable
    NumeroDIEmbarque                             string                                                       optional nillable
    NumeroEXP                                    string                                                       optional nillable
    NumeroEntregasFinais                         int                                                          optional
    NumeroLacre1                                 string                                                       optional nillable
    NumeroLacre2                                 string                                                       optional nillable
    NumeroLacre3                                 string                                                       optional nillable
    NumeroOSMae                                  string                                                       optional nillable
    NumeroOrdem                                  string                                                       optional nillable
    NumeroOrdemServico                           string                                                       optional nillable
    NumeroPager                                  string                                                       optional nillable
    NumeroPaletes                                int                                                          optional
    NumeroPaletesFracionado                      decimal                                                      optional
    NumeroPaletesPagos                           decimal                                                      optional
    NumeroPedidoCliente                          string                                                       optional nillable
    NumeroPedidoDevolucao                        string                                                       optional nillable
    NumeroPedidoEmbarcador                       string                                                       optional nillable
    NumeroPedidoICT                              string                                                       optional nillable
    NumeroPedidoProvisorio                       string                                                       optional nillable
    NumeroPedidoTrocaNota                        string                                                       optional nillable
    NumeroPreCarga                               string                                                       optional nillable
    NumeroRastreioCorreios                       string                                                       optional nillable
    NumeroSemiPaletes                            decimal                                                      optional
    NumeroSemiPaletesPagos                       decimal                                                      optional
    Observacao                                   string                                                       optional nillable
    ObservacaoCTe                                string                                                       optional nillable
    ObservacaoInterna                            string                                                       optional nillable
    ObservacaoLocalEntrega                       string                                                       optional nillable
    ObservacaoProposta                           string                                                       optional nillable
    ObservacaoTransportador                      string                                                       optional nillable
    Onda                                         string                                                       optional nillable
    OperadorCargaCPF                             string                                                       optional nillable
    OperadorCargaEmail                           string                                                       optional nillable
    OperadorCargaNome                            string                                                       optional nillable
    Ordem                                        string                                                       optional nillable
    OrdemColeta                                  int                                                          optional
    OrdemColetaProgramada                        int                                                          optional
    OrdemEntrega                                 int                                                          optional
    Origem                                       Endereco (Embarcador.Localidade)                             optional nillable
    PagamentoMaritimo                            PagamentoMaritimo                                            optional nillable
    ParametroIdentificacaoCliente                string                                                       optional nillable
    PedidoDeDevolucao                            boolean                                                      optional
    PedidoDeSVMTerceiro                          boolean                                                      optional
    PedidoPallet                                 boolean                                                      optional
    PedidoTrocaNota                              boolean                                                      optional
    PercentualADValorem                          decimal                                                      optional
    PeriodoEntrega                               TipoDetalhe (Embarcador.Carga)                               optional nillable
    PermiteQuebraPedidoMultiplosCarregamentos    boolean                                                      optional
    PesoBruto                                    decimal                                                      optional
    PesoLiquido                                  decimal                                                      optional
    PesoTotalPaletes                             decimal                                                      optional
    PontoPartida                                 Pessoa (Embarcador.Pessoas)                                  optional nillable
    PortoChegada                                 string                                                       optional nillable
    PortoDestino                                 Porto (Embarcador.Carga)                                     optional nillable
    PortoOrigem                                  Porto (Embarcador.Carga)                                     optional nillable
    PortoSaida                                   string                                                       optional nillable
    PortoViagemDestino                           PortoViagem                                                  optional nillable
    PortoViagemOrigem                            PortoViagem                                                  optional nillable
    PossuiGenset                                 boolean                                                      optional
    PossuiPendenciaRoteirizacao                  boolean                                                      optional
    PrevisaoEntregaTransportador                 string                                                       optional nillable
    ProcessamentoEspecial                        TipoDetalhe (Embarcador.Carga)                               optional nillable
    ProdutoPredominante                          Produto (Embarcador.Pedido)                                  optional nillable
    ProdutoVolumoso                              boolean                                                      optional
    Produtos                                     list of Produto (Embarcador.Pedido) item Produto             optional nillable
    PropostaComercial                            PropostaComercial (Embarcador.Carga)                         optional nillable
    ProtocoloCarga                               int                                                          optional
    ProtocoloCotacao                             long                                                         optional
    ProtocoloPedido                              int                                                          optional
    ProvedorOS                                   Pessoa (Embarcador.Pessoas)                                  optional nillable
    QuantidadeConhecimentosTaxaDocumentacao      int                                                          optional
    QuantidadeContainerBooking                   int                                                          optional
    QuantidadeTipoContainerReserva               int                                                          optional
    QuantidadeVolumes                            int                                                          optional
    RealizarCobrancaTaxaDocumentacao             boolean                                                      optional
    Recebedor                                    Pessoa (Embarcador.Pessoas)                                  optional nillable
    RefEXPTransferencia                          string                                                       optional nillable
    RegiaoDestino                                Regiao (Embarcador.Localidade)                               optional nillable
    Remetente                                    Pessoa (Embarcador.Pessoas)                                  optional nillable
    Reserva                                      string                                                       optional nillable
    RestricaoEntrega                             string                                                       optional nillable
    Resumo                                       string                                                       optional nillable
    RotaEmbarcador                               string                                                       optional nillable
    SenhaAgendamentoEntrega                      string                                                       optional nillable
    SituacaoCarga                                SituacaoCarga                                                optional
    StatusEXP                                    StatusEXP                                                    optional nillable
    StatusPedidoEmbarcador                       StatusPedidoEmbarcador                                       optional nillable
    TaraContainer                                int                                                          optional
    Temperatura                                  string                                                       optional nillable
    TemperaturaObservacao                        string                                                       optional nillable
    TerminalPortoDestino                         TerminalPorto (Embarcador.Carga)                             optional nillable
    TerminalPortoOrigem                          TerminalPorto (Embarcador.Carga)                             optional nillable
    TipoCalculoCargaFracionada                   TipoCalculoCargaFracionada                                   optional nillable
    TipoCargaEmbarcador                          TipoCargaEmbarcador (Embarcador.Carga)                       optional nillable
    TipoContainerReserva                         TipoContainer (Embarcador.Carga)                             optional nillable
    TipoDocumentoAverbacao                       TipoDocumentoAverbacao                                       optional nillable
    TipoEmbarque                                 string                                                       optional nillable
    TipoOperacao                                 TipoOperacao (Embarcador.Carga)                              optional nillable
    TipoPagamento                                TipoPagamento                                                optional
    TipoPedido                                   TipoPedido                                                   optional nillable
    TipoProbe                                    TipoProbe                                                    optional nillable
    TipoPropostaFeeder                           TipoPropostaFeeder                                           optional nillable
    TipoRateioProdutos                           TipoRateioProdutos                                           optional
    TipoSeguro                                   string                                                       optional nillable
    TipoServico                                  string                                                       optional nillable
    TipoServicoCarga                             TipoServicoCarga                                             optional nillable
    TipoTomador                                  TipoTomador                                                  optional
    Tomador                                      Pessoa (Embarcador.Pessoas)                                  optional nillable
    Transbordo                                   list of Transbordo (Embarcador.Carga) item Transbordo        optional nillable
    TransportadoraEmitente                       Empresa (Embarcador.Pessoas)                                 optional nillable
    UsarOutroEnderecoDestino                     boolean                                                      optional
    UsarOutroEnderecoOrigem                      boolean                                                      optional
    UsuarioCriacaoRemessa                        string                                                       optional nillable
    UtilizarTipoTomadorInformado                 boolean                                                      optional
    ValidarNumeroContainer                       boolean                                                      optional
    ValorCusteioSVM                              decimal                                                      optional
    ValorCustoFrete                              decimal                                                      optional
    ValorDescarga                                decimal                                                      optional
    ValorFrete                                   FreteValor (Embarcador.Frete)                                optional nillable
    ValorFreteCalculado                          boolean                                                      optional
    ValorFreteCobradoCliente                     decimal                                                      optional
    ValorFreteFilialEmissora                     FreteValor (Embarcador.Frete)                                optional nillable
    ValorFreteInformativo                        decimal                                                      optional
    ValorPedagio                                 decimal                                                      optional
    ValorTaxaDocumento                           decimal                                                      optional
    ValorTaxaFeeder                              decimal                                                      optional
    ValorTotalPaletes                            decimal                                                      optional
    ValorTotalPedido                             decimal                                                      optional
    Veiculo                                      Veiculo (Embarcador.Frota)                                   optional nillable
    VeiculoDaNota                                Veiculo (Embarcador.Frota)                                   optional nillable
    Vendedor                                     string                                                       optional nillable
    ViaTransporte                                ViaTransporte                                                optional nillable
    Viagem                                       Viagem (Embarcador.Carga)                                    optional nillable
    ViagemJaFoiFinalizada                        boolean                                                      optional
    ViagemLongoCurso                             Viagem (Embarcador.Carga)                                    optional nillable
    ZonaTransporte                               TipoDetalhe (Embarcador.Carga)                               optional nillable

# The postal label of an order (items "PostagemCorreios" of AtualizarPLPeObejtoPostalCorreios).
contract PostagemCorreios             WSCargas.PostagemCorreios2
    NumeroEtiqueta           string   optional nillable
    NumeroPedidoEmbarcador   string   optional nillable
    PLP                      string   optional nillable
list ArrayOfPostagemCorreios          PostagemCorreios     WSCargas

# The booking RecebimentoBooking hands over and its nine parts: every element required, always
# written, in the platform's own order (not code-point order); texts and parts nil when they hold
# nothing, numbers as they stand. A dateTime holds no nil form: the writer refuses a booking with
# one unset, naming it.
contract Booking                      WSCargas.Booking2
    ProtocolReferenceIntegration   string                   required nillable
    ClientReference                string                   required nillable
    Reference                      string                   required nillable
    ModeOfTransport                int                      required
    TypeOfTransport                int                      required
    Status                         BookingStatus            required nillable
    Portage                        BookingPortage           required nillable
    Container                      BookingContainer         required nillable

contract BookingStatus                WSCargas.BookingStatus2
    ShipmentStatus                 int                      required
    StatusMaritme                  BookingStatusMaritme     required nillable
    StatusAir                      BookingStatusAir         required nillable

contract BookingStatusMaritme         WSCargas.BookingStatusMaritme2
    StatusCode                     string                   required nillable
    StatusDateTime                 dateTime                 required
    UTCTimeDifference              string                   required nillable
    StatusLocation                 string                   required nillable
    StatusRemarks                  string                   required nillable

contract BookingStatusAir             WSCargas.BookingStatusAir2
    StatusCode                     string                   required nillable
    StatusDateTime                 dateTime                 required
    UTCTimeDifference              string                   required nillable
    StatusLocation                 string                   required nillable

contract BookingPortage               WSCargas.BookingPortage2
    Freight                        BookingPortageFreight              required nillable
    RoutingInformation             BookingPortageRoutingInformation   required nillable
    CargoDetails                   BookingPortageCargoDetails         required nillable

contract BookingPortageFreight        WSCargas.BookingPortageFreight2
    BookingDate                    dateTime                 required
    BookingNumber                  int                      required
    Despachante                    string                   required nillable
    PortOfLoading                  string                   required nillable
    PortOfLoadingETS               dateTime                 required
    PortOfDischargeETA             dateTime                 required
    RevisionOfDeparture            dateTime                 required
    Departure                      dateTime                 required
    RevisionArrival                dateTime                 required
    FinalArrival                   dateTime                 required
    GateOutDestination             dateTime                 required
    ShippingLineSCACCode           string                   required nillable
    OceanBLNo                      string                   required nillable
    VoyageNo                       string                   required nillable
    VesselName                     string                   required nillable
    ShipmentMovement               int                      required
    CargoDeadline                  dateTime                 required
    DraftDeadline                  dateTime                 required

# PortOfoadingLocation and PortOfDischargLocation as the platform spells them.
contract BookingPortageRoutingInformation   WSCargas.BookingPortageRoutingInformation2
    RoutingCode                    int                      required
    VoyageNo                       int                      required
    VesselName                     string                   required nillable
    PortOfoadingLocation           string                   required nillable
    PortOfLoading                  dateTime                 required
    PortOfDischargLocation         string                   required nillable
    PortOfDischarge                dateTime                 required

contract BookingPortageCargoDetails   WSCargas.BookingPortageCargoDetails2
    TotalNumberOfPackages          int                      required

contract BookingContainer             WSCargas.BookingContainer2
    ContainerDetails               BookingContainerDetails  required nillable

contract BookingContainerDetails      WSCargas.BookingContainerDetails2
    EmptyGate                      dateTime                 required
    TerminalName                   string                   required nillable
    ContainerAtCY                  dateTime                 required
    ContainerNumber                string                   required nillable
    SealNumber                     string                   required nillable
    EmptyGateInDestination         dateTime                 required

# The answer to a booking integration (CallbackIntegracaoBooking).
contract RetornoBooking               WSCargas.RetornoBooking2
    CodigoMensagem           int      optional
    Mensagem                 string   optional nillable
    ProtocoloReferencia      string   optional nillable
    Status                   boolean  optional

# A load's sea leg as the load carries it: every date a text, DataDeadLCarga and
# SegundaDataDeadLineDraf as the platform spells them.
contract DadosTransporteMaritimo      WSCargas.DadosTransporteMaritimo2
    CodigoContratoFOB                      string   optional nillable
    CodigoIdentificacaoCarga               string   optional nillable
    CodigoNCM                              string   optional nillable
    CodigoPortoCarregamentoTransbordo      string   optional nillable
    CodigoPortoDestinoTransbordo           string   optional nillable
    CodigoRota                             string   optional nillable
    CodigoViagem                           string   optional nillable
    DataBooking                            string   optional nillable
    DataDepositoContainer                  string   optional nillable
    DataETADestino                         string   optional nillable
    DataETADestinoFinal                    string   optional nillable
    DataETASegundaOrigem                   string   optional nillable
    DataETASegundoDestino                  string   optional nillable
    DataETATransbordo                      string   optional nillable
    DataETSTransbordo                      string   optional nillable
    DataRetiradaContainerDestino           string   optional nillable
    DescricaoIdentificacaoCarga            string   optional nillable
    DescricaoPortoCarregamentoTransbordo   string   optional nillable
    DescricaoPortoDestinoTransbordo        string   optional nillable
    FretePrepaid                           FretePrepaid (Embarcador.Enumeradores)   optional
    Halal                                  string   optional nillable
    Incoterm                               string   optional nillable
    MensagemTransbordo                     string   optional nillable
    MetragemCarga                          string   optional nillable
    NomeNavioTransbordo                    string   optional nillable
    NumeroBL                               string   optional nillable
    NumeroViagem                           string   optional nillable
    NumeroViagemTransbordo                 string   optional nillable
    SegundaDataDeadLineCarga               string   optional nillable
    SegundaDataDeadLineDraf                string   optional nillable
    TipoEnvio                              string   optional nillable
    Transbordo                             string   optional nillable

contract PortoViagem                  WSCargas.PortoViagem2
    Codigo                   string   optional nillable
    Descricao                string   optional nillable
    Pais                     string   optional nillable
    SiglaPais                string   optional nillable

contract NavioViagem                  WSCargas.NavioViagem2
    Codigo                   string   optional nillable
    DataDeadLCarga           string   optional nillable
    DataDeadLine             string   optional nillable
    Nome                     string   optional nillable

contract InLand                       WSCargas.InLand2
    Codigo                   string   optional nillable
    Descricao                string   optional nillable

contract ViaTransporte                WSCargas.ViaTransporte2
    Codigo                   string   optional nillable
    Descricao                string   optional nillable

contract Especie                      WSCargas.Especie2
    Codigo                   string   optional nillable
    Descricao                string   optional nillable

contract Despachante                  WSCargas.Despachante2
    Codigo                   string   optional nillable
    Descricao                string   optional nillable

# A container's loading on board (InformarEmbarqueContainer), dated by a text.
contract EmbarqueContainer            WSCargas.EmbarqueContainer2
    CodigoIntegracaoContainer  string   optional nillable
    DataEmbarque               string   optional nillable
    Descricao                  string   optional nillable

in WebService.Carregamento.EncaixeRetira

# The pick-up loading GerarEncaixeRetira sends: the slot dated by a text; the order's integration
# code an int, the product's a text.
contract Carregamento                 WSCargas.Carregamento4
    DataHoraEncaixe     string                                                       optional nillable
    Filial              Filial (Embarcador.Filial)                                   optional nillable
    ModeloVeicular      ModeloVeicular (Embarcador.Carga)                            optional nillable
    Motorista           Motorista (Embarcador.Carga)                                 optional nillable
    Pedidos             list of Pedido item Pedido                                   optional nillable
    TipoCarga           TipoCargaEmbarcador (Embarcador.Carga)                       optional nillable
    TipoOperacao        TipoOperacao (Embarcador.Carga)                              optional nillable
    Transportador       Empresa (Embarcador.Pessoas)                                 optional nillable
    Veiculo             Veiculo (Embarcador.Frota)                                   optional nillable

contract Pedido                       WSCargas.Pedido8
    CodigoIntegracao    int                                                          optional
    IdLote              int                                                          optional
    IdProposta          int                                                          optional
    Produtos            list of Produto item Produto                                 optional nillable
list ArrayOfPedido                    Pedido               WSCargas

contract Produto                      WSCargas.Produto4
    CodigoIntegracao    string                                                       optional nillable
    Peso                decimal                                                      optional
    Quantidade          decimal                                                      optional
list ArrayOfProduto                   Produto              WSCargas

in WebService.Carga.Agrupamento

contract Agrupador                    WSCargas.Agrupador2
    CodigoAgrupador           string                                          optional nillable
    DataPrevisaoInicioViagem  string                                          optional nillable
    Pedidos                   list of PedidoAgrupamento item PedidoAgrupamento  optional nillable
    Roteirizacao              list of Roteirizacao item Roteirizacao          optional nillable
    TipoViagem                string                                          optional nillable
    Transportadora            Empresa (Embarcador.Pessoas)                    optional nillable
    Veiculo                   Veiculo (Embarcador.Frota)                      optional nillable

# NotasFiscal as the platform spells it.
contract PedidoAgrupamento            WSCargas.PedidoAgrupamento2
    DataCarregamento     string                                                 optional nillable
    DataPrevisaoEntrega  string                                                 optional nillable
    Expedidor            Pessoa (Embarcador.Pessoas)                            optional nillable
    IDIntegracao         int                                                    optional
    NotasFiscal          list of NotaFiscal (Embarcador.NFe) item NotaFiscal    optional nillable
    NumeroCarga          string                                                 optional nillable
    NumeroPedido         string                                                 optional nillable
    PedidoDeEncaixe      boolean                                                optional
    Recebedor            Pessoa (Embarcador.Pessoas)                            optional nillable
    Reentrega            boolean                                                optional
list ArrayOfPedidoAgrupamento         PedidoAgrupamento    WSCargas

contract Roteirizacao                 WSCargas.Roteirizacao2
    DataInicioDescarregamento    string                        optional nillable
    DataPrevisaoChegada          string                        optional nillable
    Destinatario                 Pessoa (Embarcador.Pessoas)   optional nillable
    IdEntrega                    string                        optional nillable
    JanelaDeRecebimento          string                        optional nillable
    Sequencia                    int                           optional
    TempoDescarregamentoMinutos  int                           optional
list ArrayOfRoteirizacao              Roteirizacao         WSCargas

# The load summary: its orders, each with the CT-e and NFS-e issued for it (two lists of one
# contract, both of items "Documento").
in WebService.Carga.Resumo

contract Carga                        WSCargas.Carga3
    NumeroCarga  string                       optional nillable
    Pedidos      list of Pedido item Pedido   optional nillable
    Protocolo    int                          optional
    Situacao     string                       optional nillable

contract Pedido                       WSCargas.Pedido6
    CTe                     list of Documento item Documento   optional nillable
    NFSe                    list of Documento item Documento   optional nillable
    NumeroPedidoEmbarcador  string                             optional nillable
    Protocolo               int                                optional
list ArrayOfPedido                    Pedido               WSCargas

contract Documento                    WSCargas.Documento2
    ChaveCTe        string   optional nillable
    CodigoMensagem  string   optional nillable
    Mensagem        string   optional nillable
    Status          string   optional nillable
list ArrayOfDocumento                 Documento            WSCargas

in Embarcador.Pedido

contract BlocosPedidosCarregamento    WSCargas.BlocosPedidosCarregamento2
    BlocosCarregamento  list of BlocoCarregamento (Embarcador.Carga.MontagemCarga) item BlocoCarregamento  optional nillable
    ProtocoloPedido     int                                                                                optional
list ArrayOfBlocosPedidosCarregamento BlocosPedidosCarregamento   WSCargas

in Embarcador.Carga.MontagemCarga

contract BlocoCarregamento            WSCargas.BlocoCarregamento3
    Bloco   string   optional nillable
    Codigo  int      optional
list ArrayOfBlocoCarregamento         BlocoCarregamento    WSCargas
)";

} // namespace tulva::tms::contracts
