// WebService.CargaCancelamento: the cancellation record a shipper sends (with the state of each
// CT-e and of each CT-e insurance registration, and two justifications), and the cancelled loads
// a carrier lists. Its JustificativaCancelamento has the elements of the Justificativa of
// Embarcador.Financeiro (Financeiro.cpp) under another wire name; CodigoIntegradao as the
// platform spells it. The
// CargaCancelamento of this namespace dates with a dateTime; that of WebService.Carga (the
// details the console reads) with a text.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Holds the descriptions of the cancellation contracts as one raw string, with a row per element
// giving its name, its type and whether it may be absent or nil. EnvioCancelamentoCarga is the
// root of the sending side: its two lists pull in the per-document contracts, and its
// JustificativaCancelamento the local justification. CargaCancelamento stands apart: no element
// here refers to it, and it nests no other contract. A type followed by a namespace in parentheses
// is described outside this text, so its spelling has to match the one used there.
extern const char* const kCancelamento = R"(
in WebService.CargaCancelamento

contract EnvioCancelamentoCarga       WSCargas.EnvioCancelamentoCarga2
    AverbacaoCTes                           list of EnvioCancelamentoAverbacaoCTe item EnvioCancelamentoAverbacaoCTe  optional nillable
    CTes                                    list of EnvioCancelamentoCTe item EnvioCancelamentoCTe                    optional nillable
    CancelarDocumentosEmitidosNoEmbarcador  boolean                                                                   optional
    DataCancelamento                        dateTime                                                                  optional nillable
    DuplicarCarga                           boolean                                                                   optional
    EnviouAverbacoesCTesParaCancelamento    boolean                                                                   optional
    Justificativa                           Justificativa (Embarcador.Financeiro)                                     optional nillable
    JustificativaCancelamento               JustificativaCancelamento                                                 optional nillable
    LiberarPedidosParaMontagemCarga         boolean                                                                   optional
    MotivoCancelamento                      string                                                                    optional nillable
    OperadorResponsavel                     string                                                                    optional nillable
    ProtocoloCarga                          int                                                                       optional
    Situacao                                SituacaoCancelamentoCarga (Embarcador.Enumeradores)                       optional
    SituacaoCargaNoCancelamento             SituacaoCarga (Embarcador.Enumeradores)                                   optional
    Tipo                                    TipoCancelamentoCarga (Embarcador.Enumeradores)                           optional
    Usuario                                 string                                                                    optional nillable

contract EnvioCancelamentoCTe         WSCargas.EnvioCancelamentoCTe2
    Cancelado                          string     optional nillable
    ChaveCTe                           string     optional nillable
    DataAnulacao                       dateTime   optional nillable
    DataCancelamento                   dateTime   optional nillable
    DataRetornoSefaz                   dateTime   optional nillable
    MensagemRetornoSefaz               string     optional nillable
    ObservacaoCancelamento             string     optional nillable
    ProtocoloCancelamentoInutilizacao  string     optional nillable
    Status                             string     optional nillable
list ArrayOfEnvioCancelamentoCTe      EnvioCancelamentoCTe            WSCargas

contract EnvioCancelamentoAverbacaoCTe   WSCargas.EnvioCancelamentoAverbacaoCTe2
    ChaveCTe          string                                      optional nillable
    CodigoIntegracao  int                                         optional
    CodigoRetorno     string                                      optional nillable
    DataRetorno       dateTime                                    optional nillable
    MensagemRetorno   string                                      optional nillable
    Protocolo         string                                      optional nillable
    Status            StatusAverbacaoCTe (Dominio.Enumeradores)   optional
    Tipo              TipoAverbacaoCTe (Dominio.Enumeradores)     optional
list ArrayOfEnvioCancelamentoAverbacaoCTe   EnvioCancelamentoAverbacaoCTe   WSCargas

contract JustificativaCancelamento    WSCargas.JustificativaCancelamento2
    Codigo            int      optional
    CodigoIntegradao  string   optional nillable
    Descricao         string   optional nillable

# An entry of BuscarCargasCanceladasPorTransportador's answer.
contract CargaCancelamento            WSCargas.CargaCancelamento3
    DataCancelamento          dateTime   optional nillable
    MotivoCancelamento        string     optional nillable
    PossuiDocumentoCancelado  boolean    optional
    ProtocoloCancelamento     int        optional
    ProtocoloCarga            int        optional
)";

} // namespace tulva::tms::contracts
