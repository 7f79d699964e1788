// The CT-e service's port type ICTe ("CTe") and its 42 operations, in the order of the port type:
// the CT-e of loads with their XML and PDF, correction letters, insurance data, earlier CT-e,
// payments and invoices. tipoDocumentoRetorno is written by value name.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// The placeholder %operationName% stands for the name of the operation, so one header serves the
// whole port. For EnviarCCe the action ends in ICTe/EnviarCCe and the element with the return
// value is EnviarCCeResult. Renaming an op line therefore changes the action and the expected
// result element together, and a misspelt name fails only when the call is made. In SOAP 1.1 the
// action travels in the SOAPAction header of the HTTP request, apart from the body.
extern const char* const kPortaCTe = R"(
# The platform's BasicHttpBinding ports speak SOAP 1.1.
port ICTe {34419398-8DEB-8BCA-3692-08ABF2F5E622}
    namespace   Porta
    action      http://tempuri.org/ICTe/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op BuscarAverbacaoCTes -> RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU
        protocolo                                Protocolos (WebService.Carga)
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarCTes -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        protocolo                                Protocolos (WebService.Carga)
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarCTesTk -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        protocolo                                Protocolos (WebService.Carga)
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        token                                    string
        inicio                                   int
        limite                                   int
    op BuscarCTesPorCarga -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        protocoloIntegracaoCarga                 int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarCTesPorOcorrencia -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        protocoloIntegracaoOcorrencia            int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarCTesPorBoleto -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        nossoNumeroBoleto                        string
        numeroBanco                              string
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarCTesPorPeriodo -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        dataInicial                              string
        dataFinal                                string
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
        codigoTipoOperacao                       string
        situacao                                 string
    op BuscarCTesPorPeriodoTk -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        dataInicial                              string
        dataFinal                                string
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
        codigoTipoOperacao                       string
        situacao                                 string
        token                                    string
    op BuscarCTesComplementaresAguardandoIntegracao -> RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        codificarUTF8                            string
        inicio                                   int
        limite                                   int
    op ConfirmarIntegracaoCTeComplementar -> RetornoOfboolean
        protocoloCTe                             int
    op GerarCCe -> RetornoOfboolean
        camposCCe                                CamposCCe
        protocoloCTe                             int
    op EnviarCCe -> RetornoOfboolean
        cce                                      CCe
    op ConfirmarRecebimentoCancelamentoCTeComplementar -> RetornoOfboolean
        protocoloCTe                             int
    op BuscarCTePorProtocolo -> RetornoOfCTepIzbOyUQ
        protocoloCTe                             int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
    op InformarPrevisaoPagamentoCTe -> RetornoOfboolean
        protocoloCTe                             int
        dataPrevisaoPagamento                    string
        observacao                               string
    op ConfirmarPagamentoCTe -> RetornoOfboolean
        protocoloCTe                             int
        dataPagamento                            string
        observacao                               string
    op BuscarProtocoloCTesCanceladosAguardandoConfirmacaoConsulta -> RetornoOfPaginacaoOfint51p1vPsU
        inicio                                   int
        limite                                   int
    op BuscarTitulosPorPeriodo -> RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU
        inicio                                   int
        limite                                   int
        dataInicial                              string
        dataFinal                                string
    op BuscarCTeCanceladoPorProtocolo -> RetornoOfCTepIzbOyUQ
        protocoloCTe                             int
        statusCTe                                string
    op ConfirmarConsultaCTeCancelado -> RetornoOfboolean
        protocoloCTe                             int
    op BuscarOutrosDocsPorPeriodo -> RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU
        dataInicial                              string
        dataFinal                                string
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarFaturaCTes -> RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU
        protocolo                                Protocolos (WebService.Carga)
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op QuitarTituloCTe -> RetornoOfboolean
        codigoTitulo                             int
        dataPagamento                            string
        observacao                               string
        valorAcrescimo                           decimal
        valorDesconto                            decimal
    op BuscarFaturasCTePorProtocolo -> RetornoOfFaturasCTepIzbOyUQ
        protocoloCTe                             int
    op BuscarNotaFiscal -> RetornoOfDocumentosCTepIzbOyUQ
        chaveNFe                                 string
    op BuscarCTesFaturadosPendenteDeIntegracao -> RetornoOfPaginacaoOfint51p1vPsU
        inicio                                   int
        limite                                   int
    op ConfirmarIntegracaoCTeFaturado -> RetornoOfboolean
        protocoloCTe                             int
    op VerificarSituacaoCTe -> RetornoOfArrayOfSituacaoCTepIzbOyUQ
        chavesCTe                                list of string item string
    op EnviarArquivoXMLCTe -> RetornoOfstring
        arquivo                                  StreamBody
    op AnularCTe -> RetornoOfboolean
        protocoloCTe                             int
        dataEventoDesacordo                      string
        valorCTeSustituicao                      decimal
        cnpjTomador                              string
        observacaoCTeAnulacao                    string
        observacaoCTeSustituicao                 string
    op IntegrarDadosCTesAnteriores -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        Ctes                                     list of CTe (Embarcador.CTe) item CTe
    op IntegrarCTesAnteriores -> RetornoOfboolean
        protocolo                                Protocolos (WebService.Carga)
        TokensXMLCtes                            list of TokenCte item TokenCte
    op ReemitirCTesRejeitados -> RetornoOfboolean
        protocoloCarga                           int
    op RetornarIntegracaoPagamento -> RetornoOfboolean
        retornoIntegracaoPagamento               RetornoIntegracaoPagamento
    op BuscarCTePorChave -> RetornoOfCTe_S2VakUsz
        chaveCTe                                 string
    op EnviarCTeAnterior -> RetornoOfboolean
        cte                                      CTe (Embarcador.CTe)
        numeroCarga                              string
        numeroBooking                            string
        numeroOS                                 string
    op EnviarDadosAverbacao -> RetornoOfboolean
        dadosAverbacao                           DadosAverbacao
        numeroCarga                              string
        numeroBooking                            string
        numeroOS                                 string
    op BuscarDadosAverbacao -> RetornoOfArrayOfDadosAverbacao_S2VakUsz
        chaveCTe                                 string
    op SalvarDadosDoMercante -> RetornoOfboolean
        dadosDoMercante                          DadosDoMercante
    op IntegrarDadosCTeAnteriores -> RetornoOfboolean
        dadosCtes                                DadosCTes
    op RealizarAnulacaoGerencial -> RetornoOfboolean
        requestAnulacao                          RequestAnulacaoGerencial
    op EnviarCTe -> RetornoOfboolean
        cte                                      CTe (Embarcador.CTe)
        protocoloCarga                           int
)";

} // namespace tulva::tms::contracts
