// WebService.MDFe and MDFe: the manifest as the MDFe service returns it (`MDFe`: its date a text,
// its PDF and XML texts passed on unchanged), the request to issue one for loads with its CIOT
// entries and toll vouchers (the ValePedagio of MDFe, not that of WebService.Carga) and its answer,
// and the waterway manifest (its TransportadoraEmitente the Empresa of Dominio.ObjetosDeValor,
// where the manifest's is that of Embarcador.Pessoas). Every element optional, in the code-point
// order of the names (`protocoloMDFeManual` in lower case).
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// Describes the manifest messages as one block of text, split into two namespaces by its `in`
// lines: the messages exchanged come first, and the CIOT and toll voucher entries they carry come
// under the second. Each `contract` line opens a type and the indented rows below it are its
// elements, so a row's meaning depends on both headings above it. MDFeManual reaches down into the
// second section for its two lists, while MDFeAquaviario wraps the MDFe of its own section. The
// text is constant data and nothing is computed here.
extern const char* const kMDFe = R"(
in WebService.MDFe

contract MDFe                         WSMDFe.MDFe2
    Chave                   string                             optional nillable
    ChavesDeCTe             list of string item string         optional nillable
    DataAutorizacao         dateTime                           optional
    DataEmissao             string                             optional nillable
    Numero                  int                                optional
    PDF                     string                             optional nillable
    Protocolo               int                                optional
    ProtocoloAutorizacao    string                             optional nillable
    ProtocolosDeCTe         list of int item int               optional nillable
    Serie                   int                                optional
    StatusMDFe              StatusMDFe (Dominio.Enumeradores)  optional
    TransportadoraEmitente  Empresa (Embarcador.Pessoas)       optional nillable
    UFDestino               string                             optional nillable
    UFOrigem                string                             optional nillable
    XML                     string                             optional nillable
    XMLAutorizacao          string                             optional nillable

contract MDFeManual                   WSMDFe.MDFeManual2
    ListaCIOT            list of CIOT (MDFe) item CIOT                        optional nillable
    ListaValePedagio     list of ValePedagio (MDFe) item ValePedagio          optional nillable
    Motoristas           list of Motorista (Embarcador.Carga) item Motorista  optional nillable
    ProtocolosDasCargas  list of int item int                                 optional nillable
    Veiculo              Veiculo (Embarcador.Frota)                           optional nillable

contract ProtocoloMDFeManual          WSMDFe.ProtocoloMDFeManual2
    protocoloMDFeManual  int  optional

contract MDFeAquaviario               WSMDFe.MDFeAquaviario2
    Destino                 Localidade (Dominio.ObjetosDeValor)                          optional nillable
    MDFe                    MDFe                                                         optional nillable
    Origem                  Localidade (Dominio.ObjetosDeValor)                          optional nillable
    PortoDesembarque        Porto (Embarcador.Carga)                                     optional nillable
    PortoEmbarque           Porto (Embarcador.Carga)                                     optional nillable
    TerminaisDestino        list of TerminalPorto (Embarcador.Carga) item TerminalPorto  optional nillable
    TerminaisOrigem         list of TerminalPorto (Embarcador.Carga) item TerminalPorto  optional nillable
    TipoModalMDFe           TipoModalMDFe (Embarcador.Enumeradores)                      optional
    TransportadoraEmitente  Empresa (Dominio.ObjetosDeValor)                             optional nillable
    UsarDadosCTe            boolean                                                      optional
    UsarSeguroCTe           boolean                                                      optional
    Viagem                  Viagem (Embarcador.Carga)                                    optional nillable

in MDFe

contract CIOT                         WSMDFe.CIOT2
    CNPJCPFResponsavel  string  optional nillable
    Numero              string  optional nillable
list ArrayOfCIOT                      CIOT                 WSMDFe

contract ValePedagio                  WSNFe.ValePedagio2 WSMDFe.ValePedagio2
    CNPJFornecedor          string                                        optional nillable
    CNPJResponsavel         string                                        optional nillable
    CodigoAgendamentoPorto  string                                        optional nillable
    NumeroComprovante       string                                        optional nillable
    QuantidadeEixos         int                                           optional
    TipoCompra              TipoCompraValePedagio (Dominio.Enumeradores)  optional nillable
    ValorValePedagio        decimal                                       optional
list ArrayOfValePedagio               ValePedagio          WSMDFe
)";

} // namespace tulva::tms::contracts
