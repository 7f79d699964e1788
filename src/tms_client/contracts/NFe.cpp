// The notes and taxes: Embarcador.NFe (the shipper's note, `NotaFiscal`, with its volumes, its
// products' batches, its accounting data and its receipt stub; the stand-alone stubs, a stub's
// file, the token of an uploaded NF-e XML, the keys of notes to link), WebService.NFe (a note
// found by load number), Embarcador.ICMS and Embarcador.ISS (the tax groups of a freight value),
// Embarcador.ConfiguracaoContabil (the accounting configuration's result centre and ledger
// account: not the CentroResultado of Embarcador.Financeiro) and Embarcador.Escrituracao (the
// result of a payment integration, `ProtolocoIntegracao` as the platform spells it). Every element
// optional, in the code-point order of the names; the note's dates are texts
// (`DataHoraCriacaoEmbrcador` as the platform spells it), the batch's dateTimes.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Describes the fiscal note and the smaller messages around it as one constant text of six
// namespace sections. NotaFiscal is the hub: it nests its receipt, accounting data and volumes
// from its own section, and takes parties, vehicle, products and containers from other namespaces.
// The remaining contracts of the first section stand beside the note rather than inside it, and
// the later sections hold a short note summary, two tax groups, accounting codes and a payment
// result. An `in` line governs all contracts down to the next one, so the position of a contract
// decides its namespace.
extern const char* const kNFe = R"(
in Embarcador.NFe

# The note of a load or of the NFe service: not the NotaFiscal of WebService.Carga nor that of
# Embarcador.CTe. ClassificacaoNFe is its one value element that may be sent nil.
contract NotaFiscal                   WSNFe.NotaFiscal4 WSCargas.NotaFiscal5
    AliquotaICMS                      decimal                                              optional
    BaseCalculoICMS                   decimal                                              optional
    BaseCalculoST                     decimal                                              optional
    CFOPPredominante                  string                                               optional nillable
    Canhoto                           Canhoto                                              optional nillable
    Chave                             string                                               optional nillable
    ChaveCTe                          string                                               optional nillable
    ClassificacaoNFe                  ClassificacaoNFe (Embarcador.Enumeradores)           optional nillable
    CodigoIntegracaoCliente           string                                               optional nillable
    CodigoProduto                     string                                               optional nillable
    Contabilizacao                    NotaFiscalContabilizacao                             optional nillable
    Containeres                       list of Container (Embarcador.Carga) item Container  optional nillable
    Cubagem                           decimal                                              optional
    DataEmissao                       string                                               optional nillable
    DataEmissaoDT                     string                                               optional nillable
    DataHoraCriacaoEmbrcador          string                                               optional nillable
    DataPrevisao                      string                                               optional nillable
    DescricaoMercadoria               string                                               optional nillable
    Destinatario                      Pessoa (Embarcador.Pessoas)                          optional nillable
    DocumentoRecebidoViaNOTFIS        boolean                                              optional
    Emitente                          Pessoa (Embarcador.Pessoas)                          optional nillable
    Expedidor                         Pessoa (Embarcador.Pessoas)                          optional nillable
    GrauRisco                         string                                               optional nillable
    IBGEInicioPrestacao               string                                               optional nillable
    InformacoesComplementares         string                                               optional nillable
    KMRota                            decimal                                              optional
    MasterBL                          string                                               optional nillable
    MetroCubico                       decimal                                              optional
    ModalidadeFrete                   ModalidadePagamentoFrete (Embarcador.Enumeradores)   optional
    Modelo                            string                                               optional nillable
    ModeloVeicular                    string                                               optional nillable
    NCMPredominante                   string                                               optional nillable
    NaturezaOP                        string                                               optional nillable
    Numero                            int                                                  optional
    NumeroCanhoto                     string                                               optional nillable
    NumeroCarregamento                string                                               optional nillable
    NumeroControleCliente             string                                               optional nillable
    NumeroDT                          string                                               optional nillable
    NumeroDocumentoEmbarcador         string                                               optional nillable
    NumeroOutroDocumento              string                                               optional nillable
    NumeroPedido                      string                                               optional nillable
    NumeroReferenciaEDI               string                                               optional nillable
    NumeroRomaneio                    string                                               optional nillable
    NumeroSolicitacao                 string                                               optional nillable
    NumeroTransporte                  string                                               optional nillable
    ObsPlaca                          string                                               optional nillable
    ObsTransporte                     string                                               optional nillable
    Observacao                        string                                               optional nillable
    PINSuframa                        string                                               optional nillable
    PesoAferido                       decimal                                              optional
    PesoBruto                         decimal                                              optional
    PesoLiquido                       decimal                                              optional
    PesoMiligrama                     string                                               optional nillable
    Produtos                          list of Produto (Embarcador.Pedido) item Produto     optional nillable
    Protocolo                         int                                                  optional
    QuantidadePallets                 decimal                                              optional
    Recebedor                         Pessoa (Embarcador.Pessoas)                          optional nillable
    Rota                              string                                               optional nillable
    Serie                             string                                               optional nillable
    SituacaoNFeSefaz                  SituacaoNFeSefaz (Embarcador.Enumeradores)           optional
    SubRota                           string                                               optional nillable
    TipoCarga                         TipoCargaEmbarcador (Embarcador.Carga)               optional nillable
    TipoDeCarga                       string                                               optional nillable
    TipoDocumento                     string                                               optional nillable
    TipoOperacao                      string                                               optional nillable
    TipoOperacaoNotaFiscal            TipoOperacaoNotaFiscal (Embarcador.Enumeradores)     optional
    Tomador                           Pessoa (Embarcador.Pessoas)                          optional nillable
    Transportador                     Empresa (Embarcador.Pessoas)                         optional nillable
    Ultimos7DigitosNumeroPedido       string                                               optional nillable
    Valor                             decimal                                              optional
    ValorCOFINS                       decimal                                              optional
    ValorComponenteAdValorem          decimal                                              optional
    ValorComponenteAdicionalEntrega   decimal                                              optional
    ValorComponenteDescarga           decimal                                              optional
    ValorComponenteFreteCrossDocking  decimal                                              optional
    ValorComponentePedagio            decimal                                              optional
    ValorDesconto                     decimal                                              optional
    ValorFrete                        decimal                                              optional
    ValorFreteLiquido                 decimal                                              optional
    ValorICMS                         decimal                                              optional
    ValorIPI                          decimal                                              optional
    ValorImpostoImportacao            decimal                                              optional
    ValorOutros                       decimal                                              optional
    ValorPIS                          decimal                                              optional
    ValorST                           decimal                                              optional
    ValorSeguro                       decimal                                              optional
    ValorTotalProdutos                decimal                                              optional
    Veiculo                           Veiculo (Embarcador.Frota)                           optional nillable
    Volumes                           list of Volume item Volume                           optional nillable
    VolumesTotal                      decimal                                              optional

contract Volume                       WSNFe.Volume2 WSCargas.Volume2
    Especie       string    optional nillable
    MarcaVolume   string    optional nillable
    Numeracao     string    optional nillable
    NumeroLacre   string    optional nillable
    PesoBruto     decimal   optional
    PesoLiquido   decimal   optional
    Quantidade    int       optional
list ArrayOfVolume                    Volume               WSNFe WSCargas

# A production batch of a product (its ProdutoLotes).
contract Lote                         WSNFe.Lote2 WSCargas.Lote2
    DataFabricacao  dateTime   optional
    DataValidade    dateTime   optional
    NumeroLote      string     optional nillable
    QuantidadeLote  decimal    optional
list ArrayOfLote                      Lote                 WSNFe WSCargas

contract NotaFiscalContabilizacao     WSNFe.NotaFiscalContabilizacao2 WSCargas.NotaFiscalContabilizacao2
    CFOPEntrada                 string    optional nillable
    CalcularPisCofins           boolean   optional
    CodigoEmpresa               int       optional
    CodigoTransacaoRecebimento  string    optional nillable
    CodigoUnicoNF               string    optional nillable
    ContaTransacao              string    optional nillable
    DataContabilizacao          string    optional nillable
    DataOrdemVenda              string    optional nillable
    DataRecebimentoFisico       string    optional nillable
    Especie                     string    optional nillable
    EstruturaVenda              string    optional nillable
    ItemFrete                   string    optional nillable
    NomeEmpresa                 string    optional nillable
    NumeroRecebimento           int       optional
    OrdemVenda                  string    optional nillable
    ReversaoRecebimento         boolean   optional
    TransacaoRecebimento        string    optional nillable
    UC                          string    optional nillable

# The signed delivery receipt; its image travels as the Base64 text the platform sends, unchanged.
contract Canhoto                      WSNFe.Canhoto2 WSCargas.Canhoto2
    ChaveAcesso                   string                                             optional nillable
    DataEntregaNota               string                                             optional nillable
    DataEnvioCanhoto              string                                             optional nillable
    ImagemCanhotoBase64           string                                             optional nillable
    Latitude                      string                                             optional nillable
    Longitude                     string                                             optional nillable
    NomeImagemCanhoto             string                                             optional nillable
    Observacao                    string                                             optional nillable
    Protocolo                     int                                                optional
    SituacaoCanhoto               SituacaoCanhoto (Embarcador.Enumeradores)          optional
    SituacaoDigitalizacaoCanhoto  SituacaoDigitalizacaoCanhoto (Embarcador.Enumeradores)  optional
    TipoCanhoto                   TipoCanhoto (Embarcador.Enumeradores)              optional

contract CanhotoAvulso                WSNFe.CanhotoAvulso2
    DataEmissao      string                                      optional nillable
    Destinatario     Pessoa (Embarcador.Pessoas)                 optional nillable
    Numero           int                                         optional
    PDF              string                                      optional nillable
    SituacaoCanhoto  SituacaoCanhoto (Embarcador.Enumeradores)   optional

contract CanhotoNotaFiscal            WSNFe.CanhotoNotaFiscal2
    Arquivo   string   optional nillable
    Extensao  string   optional nillable

# The reference to an NF-e XML uploaded before (tms::TokenNF): Token is the upload's Objeto.
contract TokenNF                      WSNFe.TokenNF2
    AverbacaoNF              Averbacao (Embarcador.Carga)                        optional nillable
    TipoNotaFiscalIntegrada  TipoNotaFiscalIntegrada (Embarcador.Enumeradores)   optional
    Token                    string                                              optional nillable
list ArrayOfTokenNF                   TokenNF              WSNFe

contract NotaFiscalChave              WSNFe.NotaFiscalChave2
    ChaveNFe                 string                                              optional nillable
    NumeroFatura             string                                              optional nillable
    Status                   StatusNfe (Embarcador.Enumeradores)                 optional
    TipoNotaFiscalIntegrada  TipoNotaFiscalIntegrada (Embarcador.Enumeradores)   optional
list ArrayOfNotaFiscalChave           NotaFiscalChave      WSNFe

in WebService.NFe

contract DadosNotaFiscal              WSNFe.DadosNotaFiscal2
    Chave                         string   optional nillable
    CodigoIntegracaoDestinatario  string   optional nillable
    CodigoIntegracaoEmitente      string   optional nillable
    Numero                        int      optional
    NumeroCarga                   string   optional nillable
    Serie                         string   optional nillable

in Embarcador.ICMS

contract ICMS                         WSNFe.ICMS2 WSCTe.ICMS2 WSCargas.ICMS2
    Aliquota               decimal   optional
    CST                    string    optional nillable
    ExibirNaDacte          boolean   optional
    IncluirICMSBC          boolean   optional
    ObservacaoCTe          string    optional nillable
    PercentualInclusaoBC   decimal   optional
    PercentualReducaoBC    decimal   optional
    SimplesNacional        boolean   optional
    ValorBaseCalculoICMS   decimal   optional
    ValorCreditoPresumido  decimal   optional
    ValorICMS              decimal   optional
    ValorTotalTributos     decimal   optional

in Embarcador.ISS

contract ISS                          WSNFe.ISS2 WSCTe.ISS2 WSCargas.ISS2
    Aliquota               decimal   optional
    IncluirISSBaseCalculo  boolean   optional
    PercentualRetencao     decimal   optional
    ValorBaseCalculoISS    decimal   optional
    ValorISS               decimal   optional
    ValorRetencaoISS       decimal   optional

in Embarcador.ConfiguracaoContabil

contract CentroResultado              WSCTe.CentroResultado3 WSCargas.CentroResultado4
    CodigoIntegracao  string    optional nillable
    Valor             decimal   optional

contract ContaContabil                WSCTe.ContaContabil2 WSCargas.ContaContabil2
    CodigoIntegracao  string   optional nillable
list ArrayOfContaContabil             ContaContabil        WSCTe WSCargas

in Embarcador.Escrituracao

contract RetornoIntegracaoPagamento   WSCTe.RetornoIntegracaoPagamento2
    MensagemRetorno      string    optional nillable
    ProcessadoSucesso    boolean   optional
    ProtolocoIntegracao  int       optional
)";

} // namespace tulva::tms::contracts
