// Embarcador.CTe: the platform's model of a CT-e (`CTe`, carried in a load's CTes and sent by the
// CTe service) with its annulment, complement and substitution references, duplicate, cargo and
// modal information, the six transport modes with their barges, containers, documents, railways
// and handling items, the documents it carries (NF-e, notes, other documents, previous documents
// electronic and on paper), observations, dangerous goods, quantities with their unit, insurance;
// the insurance endorsement record with its policy and insurer, and the token of a CT-e XML.
// Every element optional, in the code-point order of the names. The spellings are the platform's
// (`ChaveCTEReferenciado`, `NFEs`, `NummeroBooking`, `tentativasIntegracao`). Dates are dateTimes but
// ModalRodoviario's DataEntrega, a text; NumeroMinuta and NumeroOperacionalConhecimentoAereo are
// longs, CTeSubstituicao's Emitente and a railway's Ferrovia doubles. Not the CTe, CTeComplementar
// and Observacao of the web-service namespaces (WebServiceCTe.cpp), nor the NotaFiscal of
// Embarcador.NFe and WebService.Carga.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// The extern gives the constant external linkage, which a const at namespace scope would otherwise
// lack. The text is data read at run time, so the compiler checks no name or type in it. The raw
// string ends at the first closing bracket followed by a double quote, so that pair must not occur
// inside. Code-point order puts capitals before small letters: NFEs stands before NaturezaOP, and
// tentativasIntegracao comes last in its contract. A namespace in brackets settles which type is
// meant: in QuantidadeCarga, Unidade is the UnidadeMedida of Dominio.Enumeradores, while the
// element UnidadeMedida is the contract of Embarcador.CTe.
extern const char* const kCTe = R"(
in Embarcador.CTe

contract CTe                          WSCTe.CTe3 WSCargas.CTe3
    CFOP                               int                                                             optional
    CTeAnulacao                        CTeAnulacao                                                     optional nillable
    CTeComplementar                    CTeComplementar (Embarcador.CTe)                                optional nillable
    CTeSubstituicao                    CTeSubstituicao                                                 optional nillable
    Chave                              string                                                          optional nillable
    ChaveCTEReferenciado               string                                                          optional nillable
    ChaveCTeComplementado              string                                                          optional nillable
    Codigo                             int                                                             optional
    CodigoDuplicado                    int                                                             optional
    Containers                         list of ModalAquaviarioContainer item ModalAquaviarioContainer  optional nillable
    DataCancelamento                   dateTime                                                        optional nillable
    DataEmissao                        dateTime                                                        optional
    Destinatario                       Pessoa (Embarcador.Pessoas)                                     optional nillable
    DetalhesRetira                     string                                                          optional nillable
    DocumentosAnteriores               list of DocumentoAnterior item DocumentoAnterior                optional nillable
    DocumentosAnterioresDePapel        list of DocumentoAnteriorPapel item DocumentoAnteriorPapel      optional nillable
    Duplicata                          Duplicata                                                       optional nillable
    Emitente                           Empresa (Embarcador.Pessoas)                                    optional nillable
    Expedidor                          Pessoa (Embarcador.Pessoas)                                     optional nillable
    IndicadorGlobalizado               OpcaoSimNao (Dominio.Enumeradores)                              optional
    IndicadorIETomador                 IndicadorIE (Embarcador.Enumeradores)                           optional nillable
    InformacaoAdicionalContribuinte    string                                                          optional nillable
    InformacaoAdicionalFisco           string                                                          optional nillable
    InformacaoCarga                    InformacaoCarga                                                 optional nillable
    InformacaoModal                    InformacaoModal                                                 optional nillable
    LocalidadeFimPrestacao             Localidade (Dominio.ObjetosDeValor)                             optional nillable
    LocalidadeInicioPrestacao          Localidade (Dominio.ObjetosDeValor)                             optional nillable
    MensagemRetornoSefaz               string                                                          optional nillable
    ModalAereo                         ModalAereo                                                      optional nillable
    ModalAquaviario                    ModalAquaviario                                                 optional nillable
    ModalDutoviario                    ModalDutoviario                                                 optional nillable
    ModalFerroviario                   ModalFerroviario                                                optional nillable
    ModalMultimodal                    ModalMultimodal                                                 optional nillable
    ModalRodoviario                    ModalRodoviario                                                 optional nillable
    NFEs                               list of NFe item NFe                                            optional nillable
    NaturezaOP                         string                                                          optional nillable
    NotasFiscais                       list of NotaFiscal (Embarcador.CTe) item NotaFiscal             optional nillable
    Numero                             int                                                             optional
    NumeroPedido                       string                                                          optional nillable
    NumeroRomaneio                     string                                                          optional nillable
    NumeroViagem                       string                                                          optional nillable
    ObservacoesContribuinte            list of Observacao (Embarcador.CTe) item Observacao             optional nillable
    ObservacoesFisco                   list of Observacao (Embarcador.CTe) item Observacao             optional nillable
    ObservacoesGeral                   Observacao (Embarcador.CTe)                                     optional nillable
    OutrosDocumentos                   list of OutroDocumento item OutroDocumento                      optional nillable
    PesoTotal                          decimal                                                         optional
    ProdutosPerigosos                  list of ProdutoPerigoso item ProdutoPerigoso                    optional nillable
    Protocolo                          string                                                          optional nillable
    ProtocoloCancelamentoInutilizacao  string                                                          optional nillable
    QuantidadesCarga                   list of QuantidadeCarga item QuantidadeCarga                    optional nillable
    Recebedor                          Pessoa (Embarcador.Pessoas)                                     optional nillable
    Remetente                          Pessoa (Embarcador.Pessoas)                                     optional nillable
    Retira                             boolean                                                         optional
    Seguros                            list of Seguro item Seguro                                      optional nillable
    Serie                              string                                                          optional nillable
    SituacaoCTeSefaz                   SituacaoCTeSefaz (Embarcador.Enumeradores)                      optional
    TipoAmbiente                       TipoAmbiente (Dominio.Enumeradores)                             optional
    TipoCTE                            TipoCTE (Dominio.Enumeradores)                                  optional
    TipoImpressao                      TipoImpressao (Dominio.Enumeradores)                            optional
    TipoModal                          TipoModal (Embarcador.Enumeradores)                             optional
    TipoPagamento                      TipoPagamento (Dominio.Enumeradores)                            optional
    TipoServico                        TipoServico (Dominio.Enumeradores)                              optional
    TipoTomador                        TipoTomador (Dominio.Enumeradores)                              optional
    Tomador                            Pessoa (Embarcador.Pessoas)                                     optional nillable
    ValorFrete                         FreteValor (Embarcador.Frete)                                   optional nillable
    Versao                             string                                                          optional nillable
    Xml                                string                                                          optional nillable
list ArrayOfCTe                       CTe                  WSCTe WSCargas

contract CTeAnulacao                  WSCTe.CTeAnulacao2 WSCargas.CTeAnulacao2
    ChaveCTeAnulado  string    optional nillable
    DataAnulacao     dateTime  optional

contract CTeComplementar              WSCTe.CTeComplementar4 WSCargas.CTeComplementar2
    ChaveCTeComplementado  string  optional nillable

contract CTeSubstituicao              WSCTe.CTeSubstituicao2 WSCargas.CTeSubstituicao2
    Chave                  string                                        optional nillable
    ChaveCTeSubstituido    string                                        optional nillable
    ContribuinteICMS       OpcaoSimNao (Dominio.Enumeradores)            optional
    DataEmissao            dateTime                                      optional
    Emitente               double                                        optional
    ModeloDocumentoFiscal  int                                           optional
    Numero                 string                                        optional nillable
    Serie                  string                                        optional nillable
    Subserie               string                                        optional nillable
    Tipo                   TipoDocumentoAnulacao (Dominio.Enumeradores)  optional
    Valor                  decimal                                       optional

contract Duplicata                    WSCTe.Duplicata2 WSCargas.Duplicata2
    DataDuplicata   dateTime  optional
    Parcela         int       optional
    ValorDuplicata  decimal   optional

contract InformacaoCarga              WSCTe.InformacaoCarga2 WSCargas.InformacaoCarga2
    CaracteristicaServico     string    optional nillable
    CaracteristicaTransporte  string    optional nillable
    Container                 string    optional nillable
    DataEntregaContainer      dateTime  optional
    NumeroLacreContainer      string    optional nillable
    OutrasCaracteristicas     string    optional nillable
    ProdutoPredominante       string    optional nillable
    ValorCargaAverbacao       decimal   optional
    ValorTotalCarga           decimal   optional

contract InformacaoModal              WSCTe.InformacaoModal2 WSCargas.InformacaoModal2
    CodigoDocumentacaoPortoDestino         string                                     optional nillable
    CodigoDocumentacaoPortoOrigem          string                                     optional nillable
    CodigoDocumentacaoPortoPassagemCinco   string                                     optional nillable
    CodigoDocumentacaoPortoPassagemDois    string                                     optional nillable
    CodigoDocumentacaoPortoPassagemQuatro  string                                     optional nillable
    CodigoDocumentacaoPortoPassagemTres    string                                     optional nillable
    CodigoDocumentacaoPortoPassagemUm      string                                     optional nillable
    CodigoDocumentacaoTerminalDestino      string                                     optional nillable
    CodigoDocumentacaoTerminalOrigem       string                                     optional nillable
    DescricaoCarrier                       string                                     optional nillable
    DescricaoViagem                        string                                     optional nillable
    NumeroBooking                          string                                     optional nillable
    NumeroControle                         string                                     optional nillable
    OcorreuSinistroAvaria                  boolean                                    optional
    PortoDestino                           int                                        optional
    PortoOrigem                            int                                        optional
    PortoPassagemCinco                     int                                        optional
    PortoPassagemDois                      int                                        optional
    PortoPassagemQuatro                    int                                        optional
    PortoPassagemTres                      int                                        optional
    PortoPassagemUm                        int                                        optional
    TerminalDestino                        int                                        optional
    TerminalOrigem                         int                                        optional
    TipoPropostaFeeder                     TipoPropostaFeeder (Dominio.Enumeradores)  optional
    Viagem                                 int                                        optional

contract ModalAereo                   WSCTe.ModalAereo2 WSCargas.ModalAereo2
    ClasseTarifa                        string                                              optional nillable
    CodigoTarifa                        string                                              optional nillable
    DataPrevistaEntrega                 dateTime                                            optional
    Dimensao                            string                                              optional nillable
    Manuseios                           list of ModalAereoManuseio item ModalAereoManuseio  optional nillable
    NumeroMinuta                        long                                                optional nillable
    NumeroOperacionalConhecimentoAereo  long                                                optional nillable
    ValorTarifa                         decimal                                             optional nillable

contract ModalAereoManuseio           WSCTe.ModalAereoManuseio2 WSCargas.ModalAereoManuseio2
    InformacaoManuseio  InformacaoManuseio (Embarcador.Enumeradores)  optional
list ArrayOfModalAereoManuseio        ModalAereoManuseio   WSCTe WSCargas

contract ModalAquaviario              WSCTe.ModalAquaviario2 WSCargas.ModalAquaviario2
    Balsas               list of ModalAquaviarioBalsa item ModalAquaviarioBalsa  optional nillable
    Direcao              string                                                  optional nillable
    Navio                int                                                     optional
    NumeroViagem         string                                                  optional nillable
    ValorAdicionalAfrmm  decimal                                                 optional nillable
    ValorPrestacaoAfrmm  decimal                                                 optional nillable

contract ModalAquaviarioBalsa         WSCTe.ModalAquaviarioBalsa2 WSCargas.ModalAquaviarioBalsa2
    Balsa  string  optional nillable
list ArrayOfModalAquaviarioBalsa      ModalAquaviarioBalsa WSCTe WSCargas

contract ModalAquaviarioContainer     WSCTe.ModalAquaviarioContainer2 WSCargas.ModalAquaviarioContainer2
    Container        int                                                                               optional
    Documentos       list of ModalAquaviarioContainerDocumento item ModalAquaviarioContainerDocumento  optional nillable
    Lacre1           string                                                                            optional nillable
    Lacre2           string                                                                            optional nillable
    Lacre3           string                                                                            optional nillable
    NumeroContainer  string                                                                            optional nillable
list ArrayOfModalAquaviarioContainer  ModalAquaviarioContainer WSCTe WSCargas

contract ModalAquaviarioContainerDocumento WSCTe.ModalAquaviarioContainerDocumento2 WSCargas.ModalAquaviarioContainerDocumento2
    Chave                 string                                   optional nillable
    Numero                string                                   optional nillable
    Serie                 string                                   optional nillable
    TipoDocumento         TipoDocumentoCTe (Dominio.Enumeradores)  optional
    UnidadeMedidaRateada  decimal                                  optional
list ArrayOfModalAquaviarioContainerDocumento ModalAquaviarioContainerDocumento WSCTe WSCargas

contract ModalDutoviario              WSCTe.ModalDutoviario2 WSCargas.ModalDutoviario2
    DataFimPrestacaoServico     dateTime  optional nillable
    DataInicioPrestacaoServico  dateTime  optional nillable
    ValorTarifa                 decimal   optional nillable

contract ModalFerroviario             WSCTe.ModalFerroviario2 WSCargas.ModalFerroviario2
    ChaveCTeFerroviaOrigem  string                                                          optional nillable
    FerroviaEmitente        FerroviaResponsavel (Embarcador.Enumeradores)                   optional nillable
    Ferrovias               list of ModalFerroviarioFerrovia item ModalFerroviarioFerrovia  optional nillable
    NumeroFluxoFerroviario  string                                                          optional nillable
    ResponsavelFaturamento  FerroviaResponsavel (Embarcador.Enumeradores)                   optional nillable
    TipoTrafego             TipoTrafego (Embarcador.Enumeradores)                           optional
    ValorFrete              decimal                                                         optional

contract ModalFerroviarioFerrovia     WSCTe.ModalFerroviarioFerrovia2 WSCargas.ModalFerroviarioFerrovia2
    Ferrovia  double  optional
list ArrayOfModalFerroviarioFerrovia  ModalFerroviarioFerrovia WSCTe WSCargas

contract ModalMultimodal              WSCTe.ModalMultimodal2 WSCargas.ModalMultimodal2
    Containers           list of ModalMultimodalContainer item ModalMultimodalContainer  optional nillable
    IndicadorNegociavel  OpcaoSimNao (Dominio.Enumeradores)                              optional nillable
    NumeroCOTM           string                                                          optional nillable

contract ModalMultimodalContainer     WSCTe.ModalMultimodalContainer2 WSCargas.ModalMultimodalContainer2
    Container   int                                                                               optional
    Documentos  list of ModalMultimodalContainerDocumento item ModalMultimodalContainerDocumento  optional nillable
    Lacre1      string                                                                            optional nillable
    Lacre2      string                                                                            optional nillable
    Lacre3      string                                                                            optional nillable
list ArrayOfModalMultimodalContainer  ModalMultimodalContainer WSCTe WSCargas

contract ModalMultimodalContainerDocumento WSCTe.ModalMultimodalContainerDocumento2 WSCargas.ModalMultimodalContainerDocumento2
    Chave                 string                                   optional nillable
    Numero                string                                   optional nillable
    Serie                 string                                   optional nillable
    TipoDocumento         TipoDocumentoCTe (Dominio.Enumeradores)  optional
    UnidadeMedidaRateada  decimal                                  optional
list ArrayOfModalMultimodalContainerDocumento ModalMultimodalContainerDocumento WSCTe WSCargas

contract ModalRodoviario              WSCTe.ModalRodoviario2 WSCargas.ModalRodoviario2
    CIOT         string                                                     optional nillable
    DataEntrega  string                                                     optional nillable
    Lotacao      boolean                                                    optional
    Motoristas   list of Motorista (Dominio.ObjetosDeValor) item Motorista  optional nillable
    RNTRC        string                                                     optional nillable
    Veiculos     list of Veiculo (Embarcador.Frota) item Veiculo            optional nillable

contract DocumentoAnterior            WSCTe.DocumentoAnterior2 WSCargas.DocumentoAnterior2
    ChaveAcesso  string                       optional nillable
    Emitente     Pessoa (Embarcador.Pessoas)  optional nillable
list ArrayOfDocumentoAnterior         DocumentoAnterior    WSCTe WSCargas

contract DocumentoAnteriorPapel       WSCTe.DocumentoAnteriorPapel2 WSCargas.DocumentoAnteriorPapel2
    DataEmissao                           dateTime                     optional
    Emitente                              Pessoa (Embarcador.Pessoas)  optional nillable
    Numero                                string                       optional nillable
    Serie                                 string                       optional nillable
    TipoDocumentoTransportaAnteriorPapel  string                       optional nillable
list ArrayOfDocumentoAnteriorPapel    DocumentoAnteriorPapel WSCTe WSCargas

contract NFe                          WSCTe.NFe2 WSCargas.NFe2
    CFOP                   string                        optional nillable
    Chave                  string                        optional nillable
    DataEmissao            dateTime                      optional
    NCMPredominante        string                        optional nillable
    Numero                 int                           optional
    NumeroControleCliente  string                        optional nillable
    NumeroPedido           string                        optional nillable
    NumeroReferenciaEDI    string                        optional nillable
    NumeroRomaneio         string                        optional nillable
    PINSuframa             string                        optional nillable
    Peso                   decimal                       optional
    PesoCubado             decimal                       optional
    Protocolo              string                        optional nillable
    Transportador          Empresa (Embarcador.Pessoas)  optional nillable
    Valor                  decimal                       optional
    Volumes                decimal                       optional
list ArrayOfNFe                       NFe                  WSCTe WSCargas

contract NotaFiscal                   WSCTe.NotaFiscal2 WSCargas.NotaFiscal6
    BaseCalculoICMS        decimal                                     optional
    BaseCalculoICMSST      decimal                                     optional
    CFOP                   string                                      optional nillable
    DataEmissao            dateTime                                    optional
    ModeloNotaFiscal       ModeloNotaFiscal (Embarcador.Enumeradores)  optional
    NCMPredominante        string                                      optional nillable
    Numero                 string                                      optional nillable
    NumeroControleCliente  string                                      optional nillable
    NumeroReferenciaEDI    string                                      optional nillable
    PIN                    string                                      optional nillable
    PINSuframa             string                                      optional nillable
    Peso                   decimal                                     optional
    Serie                  string                                      optional nillable
    Valor                  decimal                                     optional
    ValorICMS              decimal                                     optional
    ValorICMSST            decimal                                     optional
    ValorProdutos          decimal                                     optional
list ArrayOfNotaFiscal                NotaFiscal           WSCTe WSCargas

contract OutroDocumento               WSCTe.OutroDocumento2 WSCargas.OutroDocumento2
    CFOP                   string                                        optional nillable
    DataEmissao            dateTime                                      optional
    Descricao              string                                        optional nillable
    NCMPredominante        string                                        optional nillable
    Numero                 string                                        optional nillable
    NumeroControleCliente  string                                        optional nillable
    NumeroReferenciaEDI    string                                        optional nillable
    PINSuframa             string                                        optional nillable
    Peso                   decimal                                       optional
    Tipo                   TipoOutroDocumento (Embarcador.Enumeradores)  optional
    Valor                  decimal                                       optional
list ArrayOfOutroDocumento            OutroDocumento       WSCTe WSCargas

contract Observacao                   WSCTe.Observacao3 WSCargas.Observacao3
    Campo  string  optional nillable
    Texto  string  optional nillable
list ArrayOfObservacao                Observacao           WSCTe WSCargas

contract ProdutoPerigoso              WSCTe.ProdutoPerigoso2 WSCargas.ProdutoPerigoso2
    ClasseRisco      string                                             optional nillable
    Grupo            string                                             optional nillable
    NomeApropriado   string                                             optional nillable
    NumeroONU        int                                                optional
    PontoFulgor      string                                             optional nillable
    Quantidade       string                                             optional nillable
    QuantidadeTotal  decimal                                            optional nillable
    UnidadeDeMedida  UnidadeDeMedidaCTeAereo (Embarcador.Enumeradores)  optional nillable
    Volumes          string                                             optional nillable
list ArrayOfProdutoPerigoso           ProdutoPerigoso      WSCTe WSCargas

contract QuantidadeCarga              WSCTe.QuantidadeCarga2 WSCargas.QuantidadeCarga2
    Medida         string                                optional nillable
    Quantidade     decimal                               optional
    Unidade        UnidadeMedida (Dominio.Enumeradores)  optional
    UnidadeMedida  UnidadeMedida (Embarcador.CTe)        optional nillable
list ArrayOfQuantidadeCarga           QuantidadeCarga      WSCTe WSCargas

contract UnidadeMedida                WSCTe.UnidadeMedida3 WSCargas.UnidadeMedida3
    Codigo     int     optional
    Descricao  string  optional nillable

contract Seguro                       WSCTe.Seguro2 WSCargas.Seguro2
    Apolice            string                             optional nillable
    Averbacao          string                             optional nillable
    CNPJSeguradora     string                             optional nillable
    ResponsavelSeguro  TipoSeguro (Dominio.Enumeradores)  optional
    Seguradora         string                             optional nillable
    Valor              decimal                            optional
list ArrayOfSeguro                    Seguro               WSCTe WSCargas

contract DadosAverbacao               WSCTe.DadosAverbacao2
    Adicional               decimal                                                optional
    ApoliceSeguroAverbacao  ApoliceSeguro                                          optional nillable
    Averbacao               string                                                 optional nillable
    CTe                     CTe (Embarcador.CTe)                                   optional nillable
    ChaveCTe                string                                                 optional nillable
    ChaveNFe                string                                                 optional nillable
    CodigoIntegracao        int                                                    optional
    CodigoRetorno           string                                                 optional nillable
    DataRetorno             dateTime                                               optional nillable
    Desconto                decimal                                                optional
    Forma                   FormaAverbacaoCTE (Dominio.Enumeradores)               optional
    IOF                     decimal                                                optional
    MensagemRetorno         string                                                 optional nillable
    NumeroCarga             string                                                 optional nillable
    NumeroOS                string                                                 optional nillable
    NummeroBooking          string                                                 optional nillable
    Percentual              decimal                                                optional nillable
    Protocolo               string                                                 optional nillable
    SeguradoraAverbacao     IntegradoraAverbacao (Dominio.Enumeradores)            optional
    SituacaoFechamento      SituacaoAverbacaoFechamento (Embarcador.Enumeradores)  optional
    Status                  StatusAverbacaoCTe (Dominio.Enumeradores)              optional
    Tipo                    TipoAverbacaoCTe (Dominio.Enumeradores)                optional
    tentativasIntegracao    int                                                    optional

contract ApoliceSeguro                WSCTe.ApoliceSeguro2
    DataUltimoAlerta     dateTime                                       optional nillable
    Empresa              Empresa (Embarcador.Pessoas)                   optional nillable
    FimVigencia          dateTime                                       optional
    GrupoPessoa          GrupoPessoa (Embarcador.Pessoas)               optional nillable
    InicioVigencia       dateTime                                       optional
    NumeroApolice        string                                         optional nillable
    NumeroAverbacao      string                                         optional nillable
    Observacao           string                                         optional nillable
    Pessoa               Pessoa (Embarcador.Pessoas)                    optional nillable
    Responsavel          ResponsavelSeguro (Embarcador.Enumeradores)    optional
    Seguradora           Seguradora                                     optional nillable
    SeguradoraAverbacao  SeguradoraAverbacao (Embarcador.Enumeradores)  optional
    ValorLimiteApolice   decimal                                        optional

contract Seguradora                   WSCTe.Seguradora2
    ClienteSeguradora  Pessoa (Embarcador.Pessoas)  optional nillable
    Nome               string                       optional nillable
    Observacao         string                       optional nillable

contract TokenCte                     WSCTe.TokenCte2
    Token  string  optional nillable
list ArrayOfTokenCte                  TokenCte             WSCTe
)";

} // namespace tulva::tms::contracts
