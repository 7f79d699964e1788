// DOZ.WebService: the result envelope and the page, each declared once as a shape over its
// payload, and their instances. An instance's wire name is checked when the catalogue is read:
// the shape's prefix, the argument's wire name (a list's by its list type, "ArrayOf" and the
// item's name) and the suffix of the argument's namespace (Namespaces.cpp). A payload that a
// later contract text declares is named here by its namespace and wire name.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Defines one block of text that describes generic XML types in a small line-based language. Two
// shapes come first, an outcome wrapper and a page, then the lines that apply them to concrete
// payloads, and last the list types those payloads use. The levels nest: an answer wraps a page,
// the page holds a list, and the list repeats one item type. Nothing is computed here. To the
// compiler the text is an opaque string, so a misspelt type or a wrong namespace does not stop the
// build and matters only once the catalogue is read.
extern const char* const kEnvelopes = R"(
in DOZ.WebService

# The outcome of a call, judged by the caller from CodigoMensagem by the operation's range
# (Retorno.h); Objeto carries the payload, nillable where it can hold nothing.
shape RetornoOf T
    CodigoMensagem          int                 optional
    DataRetorno             string              optional nillable
    Mensagem                string              optional nillable
    Objeto                  T                   optional nillable?
    Status                  boolean             optional

# One page of a longer list: the entries and the count the server reports.
shape PaginacaoOf T
    Itens                   list of T item T    optional nillable
    NumeroTotalDeRegistro   int                 optional

# The instances of the NFe, CTe and MDFe services (some shared with the Cargas service).
RetornoOf   RetornoOfArrayOfDadosAverbacao_S2VakUsz              list of DadosAverbacao (Embarcador.CTe) item DadosAverbacao             WSCTe.RetornoOfArrayOfDadosAverbacao_S2VakUsz2
RetornoOf   RetornoOfArrayOfEDINotfisYCIsJlsP                    list of EDINotfis (Embarcador.Carga) item EDINotfis                     WSCargas.RetornoOfArrayOfEDINotfisYCIsJlsP2
RetornoOf   RetornoOfArrayOfRateioFreteProdutoknUzgH84           list of RateioFreteProduto (Embarcador.Pedido) item RateioFreteProduto  WSCargas.RetornoOfArrayOfRateioFreteProdutoknUzgH842
RetornoOf   RetornoOfArrayOfSituacaoCTepIzbOyUQ                  list of SituacaoCTe (WebService.CTe) item SituacaoCTe                   WSCTe.RetornoOfArrayOfSituacaoCTepIzbOyUQ2
RetornoOf   RetornoOfCTe_S2VakUsz                                CTe (Embarcador.CTe)                                                    WSCTe.RetornoOfCTe_S2VakUsz2
RetornoOf   RetornoOfCTepIzbOyUQ                                 CTe (WebService.CTe)                                                    WSCTe.RetornoOfCTepIzbOyUQ2
RetornoOf   RetornoOfCanhotoNotaFiscal6G1AQy_Sx                  CanhotoNotaFiscal (Embarcador.NFe)                                      WSNFe.RetornoOfCanhotoNotaFiscal6G1AQy_Sx2
RetornoOf   RetornoOfDocumentosCTepIzbOyUQ                       DocumentosCTe (WebService.CTe)                                          WSCTe.RetornoOfDocumentosCTepIzbOyUQ2
RetornoOf   RetornoOfFaturasCTepIzbOyUQ                          FaturasCTe (WebService.CTe)                                             WSCTe.RetornoOfFaturasCTepIzbOyUQ2
RetornoOf   RetornoOfMDFeUBGeyIFJ                                MDFe (WebService.MDFe)                                                  WSMDFe.RetornoOfMDFeUBGeyIFJ2
RetornoOf   RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU     PaginacaoOfCTeAverbacaopIzbOyUQ                                         WSCTe.RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU  PaginacaoOfCTeComplementarpIzbOyUQ                                      WSCTe.RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU        PaginacaoOfCTeFaturapIzbOyUQ                                            WSCTe.RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU              PaginacaoOfCTepIzbOyUQ                                                  WSCTe.RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU         PaginacaoOfCanhoto6G1AQy_Sx                                             WSNFe.RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU   PaginacaoOfCanhotoAvulso6G1AQy_Sx                                       WSNFe.RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU  PaginacaoOfDadosNotaFiscalgj5B5PAD                                      WSNFe.RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU             PaginacaoOfMDFeUBGeyIFJ                                                 WSMDFe.RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU      PaginacaoOfNotaFiscal6G1AQy_Sx                                          WSNFe.RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU       PaginacaoOfProtocolosVQbIXuKl                                           WSNFe.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2 WSCargas.RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU           PaginacaoOfTitulopIzbOyUQ                                               WSCTe.RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfint51p1vPsU                      PaginacaoOfint                                                          WSCTe.RetornoOfPaginacaoOfint51p1vPsU2 WSCargas.RetornoOfPaginacaoOfint51p1vPsU2
RetornoOf   RetornoOfProtocoloMDFeManualUBGeyIFJ                 ProtocoloMDFeManual (WebService.MDFe)                                   WSMDFe.RetornoOfProtocoloMDFeManualUBGeyIFJ2
RetornoOf   RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX      RetornoSolicitacaoCancelamento (Embarcador.Enumeradores)                WSNFe.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2 WSCargas.RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2
RetornoOf   RetornoOfStatusMDFeCgwIm_SdB                         StatusMDFe (Dominio.Enumeradores)                                       WSMDFe.RetornoOfStatusMDFeCgwIm_SdB2
RetornoOf   RetornoOfboolean                                     boolean                                                                 WSNFe.RetornoOfboolean2 WSCTe.RetornoOfboolean2 WSMDFe.RetornoOfboolean2 WSCargas.RetornoOfboolean2
RetornoOf   RetornoOfint                                         int                                                                     WSNFe.RetornoOfint2 WSCargas.RetornoOfint2
RetornoOf   RetornoOfstring                                      string                                                                  WSNFe.RetornoOfstring2 WSCTe.RetornoOfstring2 WSMDFe.RetornoOfstring2 WSCargas.RetornoOfstring2

PaginacaoOf PaginacaoOfCTeAverbacaopIzbOyUQ         CTeAverbacao (WebService.CTe)           WSCTe.PaginacaoOfCTeAverbacaopIzbOyUQ2
PaginacaoOf PaginacaoOfCTeComplementarpIzbOyUQ      CTeComplementar (WebService.CTe)        WSCTe.PaginacaoOfCTeComplementarpIzbOyUQ2
PaginacaoOf PaginacaoOfCTeFaturapIzbOyUQ            CTeFatura (WebService.CTe)              WSCTe.PaginacaoOfCTeFaturapIzbOyUQ2
PaginacaoOf PaginacaoOfCTepIzbOyUQ                  CTe (WebService.CTe)                    WSCTe.PaginacaoOfCTepIzbOyUQ2
PaginacaoOf PaginacaoOfCanhoto6G1AQy_Sx             Canhoto (Embarcador.NFe)                WSNFe.PaginacaoOfCanhoto6G1AQy_Sx2
PaginacaoOf PaginacaoOfCanhotoAvulso6G1AQy_Sx       CanhotoAvulso (Embarcador.NFe)          WSNFe.PaginacaoOfCanhotoAvulso6G1AQy_Sx2
PaginacaoOf PaginacaoOfCarregamentoYCIsJlsP         Carregamento (Embarcador.Carga)         WSCargas.PaginacaoOfCarregamentoYCIsJlsP2
PaginacaoOf PaginacaoOfDadosNotaFiscalgj5B5PAD      DadosNotaFiscal (WebService.NFe)        WSNFe.PaginacaoOfDadosNotaFiscalgj5B5PAD2
PaginacaoOf PaginacaoOfMDFeUBGeyIFJ                 MDFe (WebService.MDFe)                  WSMDFe.PaginacaoOfMDFeUBGeyIFJ2
PaginacaoOf PaginacaoOfNotaFiscal6G1AQy_Sx          NotaFiscal (Embarcador.NFe)             WSNFe.PaginacaoOfNotaFiscal6G1AQy_Sx2
PaginacaoOf PaginacaoOfProtocolosVQbIXuKl           Protocolos (WebService.Carga)           WSNFe.PaginacaoOfProtocolosVQbIXuKl2 WSCargas.PaginacaoOfProtocolosVQbIXuKl2
PaginacaoOf PaginacaoOfTipoCargaEmbarcadorYCIsJlsP  TipoCargaEmbarcador (Embarcador.Carga)  WSCargas.PaginacaoOfTipoCargaEmbarcadorYCIsJlsP2
PaginacaoOf PaginacaoOfTitulopIzbOyUQ               Titulo (WebService.CTe)                 WSCTe.PaginacaoOfTitulopIzbOyUQ2
PaginacaoOf PaginacaoOfint                          int                                     WSCTe.PaginacaoOfint2 WSCargas.PaginacaoOfint2

# The instances only the Cargas service carries.
RetornoOf   RetornoOfAgrupamentoCargaYCIsJlsP                           AgrupamentoCarga (Embarcador.Carga)                                                                  WSCargas.RetornoOfAgrupamentoCargaYCIsJlsP2
RetornoOf   RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl   list of CargaAgrupadaAguardandoIntegracao (WebService.Carga) item CargaAgrupadaAguardandoIntegracao  WSCargas.RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl2
RetornoOf   RetornoOfArrayOfCargaCancelamentog6I2ue_Sm                  list of CargaCancelamento (WebService.CargaCancelamento) item CargaCancelamento                      WSCargas.RetornoOfArrayOfCargaCancelamentog6I2ue_Sm2
RetornoOf   RetornoOfArrayOfCargaIntegracaoVQbIXuKl                     list of CargaIntegracao (WebService.Carga) item CargaIntegracao                                      WSCargas.RetornoOfArrayOfCargaIntegracaoVQbIXuKl2
RetornoOf   RetornoOfArrayOfCargaSituacaoVQbIXuKl                       list of CargaSituacao (WebService.Carga) item CargaSituacao                                          WSCargas.RetornoOfArrayOfCargaSituacaoVQbIXuKl2
RetornoOf   RetornoOfArrayOfCargaVQbIXuKl                               list of Carga (WebService.Carga) item Carga                                                          WSCargas.RetornoOfArrayOfCargaVQbIXuKl2
RetornoOf   RetornoOfArrayOfDocumentacaooGuvdyq5                        list of Documentacao (Embarcador.Documentos) item Documentacao                                       WSCargas.RetornoOfArrayOfDocumentacaooGuvdyq52
RetornoOf   RetornoOfArrayOfProtocolosVQbIXuKl                          list of Protocolos (WebService.Carga) item Protocolos                                                WSCargas.RetornoOfArrayOfProtocolosVQbIXuKl2
RetornoOf   RetornoOfArrayOfstringuHEDJ7Dj                              list of string item string                                                                           WSCargas.RetornoOfArrayOfstringuHEDJ7Dj2
RetornoOf   RetornoOfCargaCancelamentoVQbIXuKl                          CargaCancelamento (WebService.Carga)                                                                 WSCargas.RetornoOfCargaCancelamentoVQbIXuKl2
RetornoOf   RetornoOfCargaVQbIXuKl                                      Carga (WebService.Carga)                                                                             WSCargas.RetornoOfCargaVQbIXuKl2
RetornoOf   RetornoOfCargapqvO6z3K                                      Carga (WebService.Carga.Resumo)                                                                      WSCargas.RetornoOfCargapqvO6z3K2
RetornoOf   RetornoOfCarregamentoPreCargaYCIsJlsP                       CarregamentoPreCarga (Embarcador.Carga)                                                              WSCargas.RetornoOfCarregamentoPreCargaYCIsJlsP2
RetornoOf   RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU            PaginacaoOfCarregamentoYCIsJlsP                                                                      WSCargas.RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU          PaginacaoOfModeloVeicularYCIsJlsP                                                                    WSCargas.RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU              PaginacaoOfProtocolosoGuvdyq5                                                                        WSCargas.RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU2
RetornoOf   RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU  PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H                                                            WSCargas.RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU     PaginacaoOfTipoCargaEmbarcadorYCIsJlsP                                                               WSCargas.RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU            PaginacaoOfTipoOperacaoYCIsJlsP                                                                      WSCargas.RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU2
RetornoOf   RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU             PaginacaoOfValePedagioVQbIXuKl                                                                       WSCargas.RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU2
RetornoOf   RetornoOfProtocolosVQbIXuKl                                 Protocolos (WebService.Carga)                                                                        WSCargas.RetornoOfProtocolosVQbIXuKl2

PaginacaoOf PaginacaoOfModeloVeicularYCIsJlsP          ModeloVeicular (Embarcador.Carga)           WSCargas.PaginacaoOfModeloVeicularYCIsJlsP2
PaginacaoOf PaginacaoOfProtocolosoGuvdyq5              Protocolos (Embarcador.Documentos)          WSCargas.PaginacaoOfProtocolosoGuvdyq52
PaginacaoOf PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H  RetornoAlteracaoPedido (WebService.Pedido)  WSCargas.PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H2
PaginacaoOf PaginacaoOfTipoOperacaoYCIsJlsP            TipoOperacao (Embarcador.Carga)             WSCargas.PaginacaoOfTipoOperacaoYCIsJlsP2
PaginacaoOf PaginacaoOfValePedagioVQbIXuKl             ValePedagio (WebService.Carga)              WSCargas.PaginacaoOfValePedagioVQbIXuKl2

# The list types of the envelopes' and pages' lists: each in the namespace of its items.
in Embarcador.CTe
list ArrayOfDadosAverbacao                    DadosAverbacao (Embarcador.CTe)

in Embarcador.Carga
list ArrayOfCarregamento                      Carregamento (Embarcador.Carga)
list ArrayOfEDINotfis                         EDINotfis (Embarcador.Carga)
list ArrayOfModeloVeicular                    ModeloVeicular (Embarcador.Carga)
list ArrayOfTipoCargaEmbarcador               TipoCargaEmbarcador (Embarcador.Carga)
list ArrayOfTipoOperacao                      TipoOperacao (Embarcador.Carga)

in Embarcador.Documentos
list ArrayOfDocumentacao                      Documentacao (Embarcador.Documentos)
list ArrayOfProtocolos                        Protocolos (Embarcador.Documentos)

in Embarcador.NFe
list ArrayOfCanhoto                           Canhoto (Embarcador.NFe)
list ArrayOfCanhotoAvulso                     CanhotoAvulso (Embarcador.NFe)
list ArrayOfNotaFiscal                        NotaFiscal (Embarcador.NFe)

in Embarcador.Pedido
list ArrayOfRateioFreteProduto                RateioFreteProduto (Embarcador.Pedido)

in WebService.CTe
list ArrayOfCTe                               CTe (WebService.CTe)
list ArrayOfCTeAverbacao                      CTeAverbacao (WebService.CTe)
list ArrayOfCTeComplementar                   CTeComplementar (WebService.CTe)
list ArrayOfCTeFatura                         CTeFatura (WebService.CTe)
list ArrayOfSituacaoCTe                       SituacaoCTe (WebService.CTe)
list ArrayOfTitulo                            Titulo (WebService.CTe)

in WebService.Carga
list ArrayOfCarga                             Carga (WebService.Carga)
list ArrayOfCargaAgrupadaAguardandoIntegracao CargaAgrupadaAguardandoIntegracao (WebService.Carga)
list ArrayOfCargaIntegracao                   CargaIntegracao (WebService.Carga)
list ArrayOfCargaSituacao                     CargaSituacao (WebService.Carga)
list ArrayOfProtocolos                        Protocolos (WebService.Carga)
list ArrayOfValePedagio                       ValePedagio (WebService.Carga)

in WebService.CargaCancelamento
list ArrayOfCargaCancelamento                 CargaCancelamento (WebService.CargaCancelamento)

in WebService.MDFe
list ArrayOfMDFe                              MDFe (WebService.MDFe)

in WebService.NFe
list ArrayOfDadosNotaFiscal                   DadosNotaFiscal (WebService.NFe)

in WebService.Pedido
list ArrayOfRetornoAlteracaoPedido            RetornoAlteracaoPedido (WebService.Pedido)
)";

} // namespace tulva::tms::contracts
