// The NF-e service's port type INFe ("NFe") and its 34 operations, in the order of the port type:
// uploads of NF-e XML and of stub images (StreamBody, in the message-streaming namespace, never
// nil), their ties to loads and orders, the stubs. dataEntregaNotaCliente may be nil.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Each operation with a StreamBody has it as its sole parameter, because WCF allows nothing else
// in the body of a streamed message. Details about an upload therefore need a call of their own.
// EnviarStreamImagemCanhoto takes just the image and returns a string, while EnviarImagemCanhoto
// takes the string tokenImagem along with usuario, canhoto and the position.
// EnviarStreamImagemOcorrencia and EnviarImagemOcorrencia are split in the same way. Adding a
// second parameter beside a StreamBody would break the contract.
extern const char* const kPortaNFe = R"(
# The platform's BasicHttpBinding ports speak SOAP 1.1.
port INFe {962A44B6-80C1-3A54-84D7-09A893F36BCC}
    namespace   Porta
    action      http://tempuri.org/INFe/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op BuscarNotasFiscaisVinculadas -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
        protocoloCarga                           int
        protocoloPedido                          int
        chaveCTe                                 string
        inicio                                   int
        limite                                   int
    op EnviarStreamImagemCanhoto -> RetornoOfstring
        imagem                                   StreamBody
    op EnviarImagemCanhotoLeituraOCR -> RetornoOfboolean
        usuario                                  int
        tokenImagem                              string
    op EnviarImagemCanhoto -> RetornoOfboolean
        latitude                                 string
        longitude                                string
        usuario                                  int
        canhoto                                  int
        tokenImagem                              string
        dataEntregaNotaCliente                   dateTime nillable
        chaveNFe                                 string
        numeroNota                               int
        serieNota                                int
        cnpjCpfEmissor                           string
    op BuscarCargasAguardandoNotasFiscais -> RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU
        inicio                                   int
        limite                                   int
        codigoTipoOperacao                       string
    op ConfirmarRecebimentoCargaAguardandoNotasFiscais -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
    op EnviarArquivoXMLNFe -> RetornoOfstring
        arquivo                                  StreamBody
    op IntegrarNotasFiscais -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        TokensXMLNotasFiscais                    list of TokenNF item TokenNF
    op IntegrarNotasFiscaisComAverbacaoeValePedagio -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        TokensXMLNotasFiscais                    list of TokenNF item TokenNF
        Averbacao                                Averbacao
        ValePedagio                              ValePedagio (MDFe)
    op IntegrarNotaFiscal -> RetornoOfint
        tokenXML                                 TokenNF
    op InformarCancelamentoNotaFiscal -> RetornoOfboolean
        protocoloNFe                             int
    op IntegrarNotaFiscalPorPedido -> RetornoOfboolean
        Pedido                                   Pedido (WebService.Carga)
        TokenXMLNotaFiscal                       TokenNF
    op SolicitarNotasFiscais -> RetornoOfboolean
        protocoloCarga                           int
    op BuscarCanhotosAvulsos -> RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU
        protocoloIntegracaoCarga                 int
        inicio                                   int
        limite                                   int
    op BuscarNotasFiscaisComRecebimentoConfirmadoNoDestinatario -> RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU
        inicio                                   int
        limite                                   int
    op ConfirmarRecebimentoNotaFiscalComRecebimentoConfirmadoNoDestinatario -> RetornoOfboolean
        protocoloNFe                             int
    op ExcluirNotaFiscalPorChave -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        chaveNFe                                 string
    op ExcluirNotaFiscal -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        protocoloNotaFiscal                      int
    op RemoverNotaFiscal -> RetornoOfboolean
        notaFiscal                               NotaFiscal (WebService.Carga)
    op InformarNotasFiscaisPorNumeroControle -> RetornoOfboolean
        notasFiscais                             list of NotaFiscal (Embarcador.NFe) item NotaFiscal
        NumeroControle                           string
    op InformarDadosContabeisNotaFiscal -> RetornoOfboolean
        notasFiscais                             list of NotaFiscal (Embarcador.NFe) item NotaFiscal
    op IntegrarDadosNotasFiscais -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        notasFiscais                             list of NotaFiscal (Embarcador.NFe) item NotaFiscal
    op EnviarStreamImagemOcorrencia -> RetornoOfstring
        imagem                                   StreamBody
    op EnviarDigitalizacaoCanhoto -> RetornoOfboolean
        canhotoIntegracao                        Canhoto
    op EnviarImagemOcorrencia -> RetornoOfboolean
        usuario                                  int
        ocorrencia                               int
        tokenImagem                              string
    op BuscarCanhotosNotasFiscaisDigitalizados -> RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU
        inicio                                   int
        limite                                   int
    op ConfirmarIntegracaoDigitalizacaoCanhotoNotasFiscais -> RetornoOfboolean
        protocolo                                int
    op BuscarCanhoto -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx
        protocolo                                int
    op BuscarCanhotoPorChaveNFe -> RetornoOfCanhotoNotaFiscal6G1AQy_Sx
        chaveNFe                                 string
    op SolicitarCancelamentoDoPedido -> RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX
        protocoloIntegracaoPedido                int
        motivoDoCancelamento                     string
    op EnvioNFeColeta -> RetornoOfboolean
        numeroOS                                 string
        numeroContainer                          string
        taraContainer                            decimal
        listaLacres                              list of string item string
        listaChaves                              list of string item string
    op BuscarNotasPorNumeroCarga -> RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU
        numerosCarga                             list of string item string
        dataCriacaoCargaInicial                  string
        dataCriacaoCargaFinal                    string
        codigoIntegracaoFilial                   string
        destinatario                             string
        codigoTipoOperacao                       string
    op EnviarXMLNotaFiscal -> RetornoOfstring
        arquivo                                  StreamBody
    op VincularNotaFiscal -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        listaNotasFiscaisChaves                  list of NotaFiscalChave item NotaFiscalChave
)";

} // namespace tulva::tms::contracts
