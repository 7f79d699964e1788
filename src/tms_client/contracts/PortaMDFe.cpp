// The MDF-e service's port type IMDFe ("MDFe") and its 11 operations, in the order of the port
// type: the MDF-e of loads, manual and waterway manifests. tipoDocumentoRetorno and statusMDFe are
// written by value name; the dateTime dataEvento is never nil.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// BuscarMDFes and BuscarMDFesPorCarga have the same four parameters and the same return type, so
// only the operation name, and with it the action and the result element, tells the calls apart.
// BuscarMDFesPorMDFeManual has the same shape too, but its first parameter is
// protocoloIntegracaoMDFeManual; copying the block of a neighbour without changing that name would
// send an element the operation does not declare. The name ConsultaStatusMDFePorChaveCTe has no
// final r in its verb, unlike the Buscar operations, and has to stay so.
extern const char* const kPortaMDFe = R"(
# The platform's BasicHttpBinding ports speak SOAP 1.1.
port IMDFe {5C66A51F-2581-396D-29FE-2EF0CA825275}
    namespace   Porta
    action      http://tempuri.org/IMDFe/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op BuscarMDFes -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
        protocoloIntegracaoCarga                 int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarMDFesPorCarga -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
        protocoloIntegracaoCarga                 int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarMDFesPorPeriodo -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
        dataInicial                              string
        dataFinal                                string
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op BuscarMDFePorProtocolo -> RetornoOfMDFeUBGeyIFJ
        protocoloMDFe                            int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
    op SolicitarEncerramentoMDFePorChaveCTe -> RetornoOfboolean
        chaveCTe                                 string
    op EnviarArquivoXMLMDFe -> RetornoOfstring
        arquivo                                  StreamBody
    op ConsultaStatusMDFePorChaveCTe -> RetornoOfStatusMDFeCgwIm_SdB
        chaveCTe                                 string
    op SolicitarEmissaoMDFe -> RetornoOfProtocoloMDFeManualUBGeyIFJ
        mdfeManual                               MDFeManual
    op BuscarMDFesPorMDFeManual -> RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU
        protocoloIntegracaoMDFeManual            int
        tipoDocumentoRetorno                     TipoDocumentoRetorno
        inicio                                   int
        limite                                   int
    op EnviarMDFeAquaviario -> RetornoOfboolean
        mdfeAquaviario                           MDFeAquaviario
    op AtualizarSituacaoMDFeAquaviario -> RetornoOfboolean
        chaveMDFe                                string
        statusMDFe                               StatusMDFe
        protocolo                                string
        dataEvento                               dateTime
        mensagemRetornoSefaz                     string
        motivo                                   string
)";

} // namespace tulva::tms::contracts
