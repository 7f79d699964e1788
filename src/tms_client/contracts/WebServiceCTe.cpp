// WebService.CTe and CTe: the CT-e as the CTe service's queries return it (`CTe`: its dates texts
// as the platform formats them, its Serie an int, its files XML and PDF texts passed on unchanged,
// the protocols of its orders a list of ints), its documents, previous CT-e with their notes and
// observations (the Observacao of CTe, not that of Embarcador.CTe), and the requests and answers
// around it: complementary CT-e, endorsements, invoices with their titles, situations, the
// correction letter with its fields, earlier CT-e to integrate, the merchant data, the managerial
// annulment. Every element optional, in the code-point order of the names; the platform's
// spellings (`InticativoRetencaoIss`, `FlagIsendoContribuicoes`, `ChaveCte` beside `ChaveCTe`).
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Holds a line-based description of the CT-e service's data contracts in one constant text that
// declares nothing to the C++ compiler. An `in` line sets the namespace for the blocks below it, a
// `contract` line opens a block, and the indented rows give each element's name, type and
// presence. The main CT-e block refers to its documents, earlier CT-e and observations, and later
// blocks refer back to it or carry its key. A type in another namespace has that namespace in
// brackets, so the text depends on contracts described elsewhere. The text is fixed at compile
// time and shares no mutable state.
extern const char* const kWebServiceCTe = R"(
in WebService.CTe

contract CTe                          WSCTe.CTe4 WSCargas.CTe4
    Afretamento                        boolean                                                                     optional
    AliquotaCofins                     decimal                                                                     optional
    AliquotaISS                        decimal                                                                     optional
    AliquotaIcmsDestinatario           decimal                                                                     optional
    AliquotaIcmsPobreza                decimal                                                                     optional
    AliquotaIcmsRemetente              decimal                                                                     optional
    AliquotaPis                        decimal                                                                     optional
    CFOP                               int                                                                         optional
    CTeFaturadoExclusivamente          boolean                                                                     optional
    CentroResultado                    CentroResultado (Embarcador.ConfiguracaoContabil)                           optional nillable
    CentroResultadoDestinatario        CentroResultado (Embarcador.ConfiguracaoContabil)                           optional nillable
    CentroResultadoEscrituracao        CentroResultado (Embarcador.ConfiguracaoContabil)                           optional nillable
    Chave                              string                                                                      optional nillable
    ChaveCTeVinculado                  string                                                                      optional nillable
    Containeres                        list of Container (Embarcador.Carga) item Container                         optional nillable
    ContasContabeis                    list of ContaContabil (Embarcador.ConfiguracaoContabil) item ContaContabil  optional nillable
    DataAnulacao                       string                                                                      optional nillable
    DataAutorizacao                    string                                                                      optional nillable
    DataCancelamento                   string                                                                      optional nillable
    DataColeta                         string                                                                      optional nillable
    DataETA                            string                                                                      optional nillable
    DataEmbarque                       string                                                                      optional nillable
    DataEmissao                        string                                                                      optional nillable
    DataEmissaoBoleto                  string                                                                      optional nillable
    DataEmissaoFatura                  string                                                                      optional nillable
    DataEmissaoMDFeVinculado           string                                                                      optional nillable
    DataEntrega                        string                                                                      optional nillable
    DataPreviaVencimento               string                                                                      optional nillable
    DataPrevisaoEntrega                string                                                                      optional nillable
    Destinatario                       Pessoa (Embarcador.Pessoas)                                                 optional nillable
    DocumentoGlobalizado               boolean                                                                     optional
    Documentos                         list of DocumentosCTe item DocumentosCTe                                    optional nillable
    DocumentosAnterior                 list of CTeAnterior item CTeAnterior                                        optional nillable
    Expedidor                          Pessoa (Embarcador.Pessoas)                                                 optional nillable
    FlagDebitoIcms                     boolean                                                                     optional
    FlagDebitoPisCofins                boolean                                                                     optional
    FlagIsendoContribuicoes            boolean                                                                     optional
    FlagIsentoIcms                     boolean                                                                     optional
    FlagIsentoPisCofins                boolean                                                                     optional
    InticativoRetencaoIss              boolean                                                                     optional
    ItemServico                        string                                                                      optional nillable
    LocalidadeFimPrestacao             Localidade (Dominio.ObjetosDeValor)                                         optional nillable
    LocalidadeInicioPrestacao          Localidade (Dominio.ObjetosDeValor)                                         optional nillable
    Lotacao                            boolean                                                                     optional
    MensagemRetornoSefaz               string                                                                      optional nillable
    Modelo                             string                                                                      optional nillable
    MotivoCancelamento                 string                                                                      optional nillable
    Motoristas                         list of Motorista (Embarcador.Carga) item Motorista                         optional nillable
    MunicipioColeta                    string                                                                      optional nillable
    MunicipioEntrega                   string                                                                      optional nillable
    MunicipioRemetente                 string                                                                      optional nillable
    NaturezaOperacao                   string                                                                      optional nillable
    NaturezaServico                    string                                                                      optional nillable
    Numero                             int                                                                         optional
    NumeroBoleto                       string                                                                      optional nillable
    NumeroCEFEEDER                     string                                                                      optional nillable
    NumeroCEMercante                   string                                                                      optional nillable
    NumeroCTeAnulacao                  string                                                                      optional nillable
    NumeroCTeComplementar              string                                                                      optional nillable
    NumeroCTeDuplicado                 string                                                                      optional nillable
    NumeroCTeOriginal                  string                                                                      optional nillable
    NumeroCTeSubstituto                string                                                                      optional nillable
    NumeroCarga                        string                                                                      optional nillable
    NumeroControle                     string                                                                      optional nillable
    NumeroControleCTeAnulacao          string                                                                      optional nillable
    NumeroControleCTeComplementar      string                                                                      optional nillable
    NumeroControleCTeDuplicado         string                                                                      optional nillable
    NumeroControleCTeOriginal          string                                                                      optional nillable
    NumeroControleCTeSubstituto        string                                                                      optional nillable
    NumeroMDFeVinculado                string                                                                      optional nillable
    NumeroManifesto                    string                                                                      optional nillable
    NumeroManifestoFEEDER              string                                                                      optional nillable
    NumeroManifestoTransbordo          string                                                                      optional nillable
    NumeroNFSePrefeitura               string                                                                      optional nillable
    NumeroProtocoloANTAQ               string                                                                      optional nillable
    NumeroTitulo                       int                                                                         optional
    ObservacoesContribuinte            list of Observacao (CTe) item Observacao                                    optional nillable
    OcorreuSinistroAvaria              boolean                                                                     optional
    PDF                                string                                                                      optional nillable
    PDFBoleto                          string                                                                      optional nillable
    PercentualIcmsDestinatario         decimal                                                                     optional
    PercentualIcmsRemetente            decimal                                                                     optional
    Peso                               decimal                                                                     optional
    PesoCubado                         decimal                                                                     optional
    PesoFaturado                       decimal                                                                     optional
    PossuiCTeComplementar              boolean                                                                     optional
    PrazoPgtoCliente                   string                                                                      optional nillable
    PrazoPgtoSacado                    string                                                                      optional nillable
    ProdutoPredominante                string                                                                      optional nillable
    Protocolo                          int                                                                         optional
    ProtocoloAutorizacao               string                                                                      optional nillable
    ProtocoloCancelamentoInutilizacao  string                                                                      optional nillable
    ProtocoloCarga                     int                                                                         optional
    ProtocolosDePedidos                list of int item int                                                        optional nillable
    Recebedor                          Pessoa (Embarcador.Pessoas)                                                 optional nillable
    Remetente                          Pessoa (Embarcador.Pessoas)                                                 optional nillable
    SFCSacado                          string                                                                      optional nillable
    Serie                              int                                                                         optional
    SituacaoCTeSefaz                   SituacaoCTeSefaz (Embarcador.Enumeradores)                                  optional
    StatusMDFeVinculado                StatusMDFe (Dominio.Enumeradores)                                           optional
    TipoCTE                            TipoCTE (Dominio.Enumeradores)                                              optional
    TipoDocumentoFiscal                string                                                                      optional nillable
    TipoIcms                           string                                                                      optional nillable
    TipoModal                          TipoModal (Embarcador.Enumeradores)                                         optional
    TipoOperacao                       TipoOperacao (Embarcador.Carga)                                             optional nillable
    TipoServico                        TipoServico (Dominio.Enumeradores)                                          optional
    TipoTomador                        TipoTomador (Dominio.Enumeradores)                                          optional
    Tomador                            Pessoa (Embarcador.Pessoas)                                                 optional nillable
    TransportadoraEmitente             Empresa (Embarcador.Pessoas)                                                optional nillable
    ValorBaseIcms                      decimal                                                                     optional
    ValorBaseIcmsDestinatario          decimal                                                                     optional
    ValorBaseIcmsPobreza               decimal                                                                     optional
    ValorBaseIcmsRemetente             decimal                                                                     optional
    ValorFrete                         FreteValor (Embarcador.Frete)                                               optional nillable
    ValorIcmsDestinatario              decimal                                                                     optional
    ValorIcmsPobreza                   decimal                                                                     optional
    ValorIcmsReduzido                  decimal                                                                     optional
    ValorIcmsRemetente                 decimal                                                                     optional
    ValorIss                           decimal                                                                     optional
    ValorReducao                       decimal                                                                     optional
    ValorTaxaFeeder                    decimal                                                                     optional
    ValorTotalMercadoria               decimal                                                                     optional
    Veiculo                            Veiculo (Embarcador.Frota)                                                  optional nillable
    VersaoCTE                          string                                                                      optional nillable
    XML                                string                                                                      optional nillable
    XMLAutorizacao                     string                                                                      optional nillable
    XMLCancelamento                    string                                                                      optional nillable

contract DocumentosCTe                WSCTe.DocumentosCTe2 WSCargas.DocumentosCTe2
    ChaveNFe               string  optional nillable
    CodigoProduto          string  optional nillable
    Descricao              string  optional nillable
    NCMPredominante        string  optional nillable
    Numero                 string  optional nillable
    NumeroCanhoto          string  optional nillable
    NumeroControleCliente  string  optional nillable
    NumeroReferenciaEDI    string  optional nillable
    PINSuframa             string  optional nillable
    Serie                  string  optional nillable
    XML                    string  optional nillable
list ArrayOfDocumentosCTe             DocumentosCTe        WSCTe WSCargas

contract CTeAnterior                  WSCTe.CTeAnterior2 WSCargas.CTeAnterior2
    CNPJCPF          string                                        optional nillable
    ChaveCTe         string                                        optional nillable
    DataHoraEmissao  string                                        optional nillable
    IERG             string                                        optional nillable
    Notas            list of CTeAnteriorNota item CTeAnteriorNota  optional nillable
    Numero           int                                           optional
    PesoTotal        decimal                                       optional
    Serie            string                                        optional nillable
    TipoDocumento    string                                        optional nillable
    ValorMercadoria  decimal                                       optional
    ValorTotal       decimal                                       optional
list ArrayOfCTeAnterior               CTeAnterior          WSCTe WSCargas

contract CTeAnteriorNota              WSCTe.CTeAnteriorNota2 WSCargas.CTeAnteriorNota2
    ChaveNFe         string  optional nillable
    CodigoProduto    string  optional nillable
    NCMPredominante  string  optional nillable
    Numero           string  optional nillable
    PINSuframa       string  optional nillable
    ReferenciaEDI    string  optional nillable
    Serie            string  optional nillable
list ArrayOfCTeAnteriorNota           CTeAnteriorNota      WSCTe WSCargas

in CTe

contract Observacao                   WSCTe.Observacao4 WSCargas.Observacao4
    Descricao      string  optional nillable
    Identificador  string  optional nillable
list ArrayOfObservacao                Observacao           WSCTe WSCargas

in WebService.CTe

contract CTeComplementar              WSCTe.CTeComplementar3
    CTe                        CTe (WebService.CTe)                optional nillable
    Ocorrencia                 Ocorrencia (WebService.Ocorrencia)  optional nillable
    ProtocoloCTeComplementado  int                                 optional

contract CTeAverbacao                 WSCTe.CTeAverbacao2
    Chave                   string  optional nillable
    Numero                  int     optional
    NumeroControle          string  optional nillable
    Protocolo               int     optional
    XMLAverbacaoDefinitiva  string  optional nillable
    XMLAverbacaoProvisoria  string  optional nillable

contract CTeFatura                    WSCTe.CTeFatura2
    Banco                       string                                    optional nillable
    Chave                       string                                    optional nillable
    DataEmissao                 string                                    optional nillable
    DataEmissaoFatura           dateTime                                  optional nillable
    DataEmissaoFaturaFormatado  string                                    optional nillable
    DataEmissaoFormatado        string                                    optional nillable
    DataVencimento              string                                    optional nillable
    DataVencimentoFormatado     string                                    optional nillable
    Desconto                    decimal                                   optional
    Empresa                     Empresa (Embarcador.Pessoas)              optional nillable
    Favorecido                  Pessoa (Embarcador.Pessoas)               optional nillable
    Numero                      int                                       optional
    NumeroBoleto                string                                    optional nillable
    NumeroControle              string                                    optional nillable
    NumeroFaturaAgrupado        int                                       optional
    NumeroFaturaIndividual      int                                       optional
    PDFBoleto                   string                                    optional nillable
    PDFCTe                      string                                    optional nillable
    PDFFatura                   string                                    optional nillable
    Protocolo                   int                                       optional
    SituacaoFatura              SituacaoFatura (Embarcador.Enumeradores)  optional nillable
    ValorAgrupado               decimal                                   optional
    ValorIndividual             decimal                                   optional
    ValorTotal                  decimal                                   optional
    Viagem                      Viagem (Embarcador.Carga)                 optional nillable

contract FaturasCTe                   WSCTe.FaturasCTe2
    Banco                    string                        optional nillable
    Chave                    string                        optional nillable
    DataEmissao              string                        optional nillable
    DataEmissaoFormatado     string                        optional nillable
    DataVencimento           string                        optional nillable
    DataVencimentoFormatado  string                        optional nillable
    Desconto                 decimal                       optional
    Empresa                  Empresa (Embarcador.Pessoas)  optional nillable
    Faturas                  list of Faturas item Faturas  optional nillable
    Favorecido               Pessoa (Embarcador.Pessoas)   optional nillable
    Numero                   int                           optional
    NumeroBoleto             string                        optional nillable
    NumeroControle           string                        optional nillable
    NumeroFaturaIndividual   int                           optional
    PDFBoleto                string                        optional nillable
    PDFCTe                   string                        optional nillable
    Protocolo                int                           optional
    ValorIndividual          decimal                       optional
    ValorTotal               decimal                       optional
    Viagem                   Viagem (Embarcador.Carga)     optional nillable

contract Faturas                      WSCTe.Faturas2
    DataEmissaoFatura           dateTime                                  optional nillable
    DataEmissaoFaturaFormatado  string                                    optional nillable
    NumeroFaturaAgrupado        int                                       optional
    PDFFatura                   string                                    optional nillable
    SituacaoFatura              SituacaoFatura (Embarcador.Enumeradores)  optional nillable
    ValorAgrupado               decimal                                   optional
list ArrayOfFaturas                   Faturas              WSCTe

contract Titulo                       WSCTe.Titulo2
    CTe              CTe (WebService.CTe)                    optional nillable
    DataPagamento    string                                  optional nillable
    DataVencimento   string                                  optional nillable
    StatusPagamento  StatusTitulo (Embarcador.Enumeradores)  optional
    ValorTitulo      decimal                                 optional

contract SituacaoCTe                  WSCTe.SituacaoCTe2
    ChaveCTe           string                                       optional nillable
    ProtocoloCTe       int                                          optional
    SituacaoDocumento  SituacaoDocumento (Embarcador.Enumeradores)  optional

contract CCe                          WSCTe.CCe2
    CampoCCe                list of CampoCCe item CampoCCe    optional nillable
    ChaveCTe                string                            optional nillable
    CodigoErroSefaz         int                               optional
    CodigoIntegrador        int                               optional
    DataEmissao             dateTime                          optional nillable
    DataRetornoSefaz        dateTime                          optional nillable
    Log                     string                            optional nillable
    MensagemRetornoSefaz    string                            optional nillable
    NumeroSequencialEvento  int                               optional
    Protocolo               string                            optional nillable
    Status                  StatusCCe (Dominio.Enumeradores)  optional

contract CamposCCe                    WSCTe.CamposCCe2
    CampoCCe  list of CampoCCe item CampoCCe  optional nillable

contract CampoCCe                     WSCTe.CampoCCe2
    Descricao             string                               optional nillable
    GrupoCampo            string                               optional nillable
    IndicadorRepeticao    boolean                              optional
    NomeCampo             string                               optional nillable
    NumeroItemAlterado    int                                  optional
    QuantidadeCaracteres  int                                  optional
    QuantidadeDecimais    int                                  optional
    QuantidadeInteiros    int                                  optional
    TipoCampo             TipoCampoCCe (Dominio.Enumeradores)  optional
    ValorAlterado         string                               optional nillable
list ArrayOfCampoCCe                  CampoCCe             WSCTe

contract DadosCTes                    WSCTe.DadosCTes2
    ListaCte          list of CTe (Embarcador.CTe) item CTe  optional nillable
    ProtocoloDaCarga  int                                    optional

contract DadosDoMercante              WSCTe.DadosDoMercante2
    ChaveCte                   string  optional nillable
    NumeroCe                   string  optional nillable
    NumeroManifesto            string  optional nillable
    NumeroManifestoTransbordo  string  optional nillable

contract RequestAnulacaoGerencial     WSCTe.RequestAnulacaoGerencial2
    ChaveCte        string  optional nillable
    Motivo          string  optional nillable
    ProtocoloCarga  int     optional
)";

} // namespace tulva::tms::contracts
