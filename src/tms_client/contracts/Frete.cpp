// Embarcador.Frete: the freight value of a load, an order or a CT-e with its additional
// components, and the freight the platform priced for a load's route. Every element optional, in
// the code-point order of the names: FreteRota's rotaSemFrete, situacao and tabelas begin in lower
// case and stand last. rotaSemFrete and tabelas are untyped: each holds the value received with
// its own xsi:type and is written back as it was read.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kFrete = R"(
in Embarcador.Frete

contract FreteValor                   WSNFe.FreteValor2 WSCTe.FreteValor2 WSCargas.FreteValor2
    ComponentesAdicionais           list of ComponenteAdicional item ComponenteAdicional   optional nillable
    FreteFilialEmissora             decimal                                                optional
    FreteProprio                    decimal                                                optional
    ICMS                            ICMS (Embarcador.ICMS)                                 optional nillable
    ISS                             ISS (Embarcador.ISS)                                   optional nillable
    ValorAReceberSemImpostoIncluso  decimal                                                optional
    ValorPrestacaoServico           decimal                                                optional
    ValorTotalAReceber              decimal                                                optional

contract ComponenteAdicional          WSNFe.ComponenteAdicional2 WSCTe.ComponenteAdicional2 WSCargas.ComponenteAdicional2
    Componente                   Componente   optional nillable
    DescontarValorTotalAReceber  boolean      optional
    IncluirBaseCalculoICMS       boolean      optional
    ValorComponente              decimal      optional
list ArrayOfComponenteAdicional       ComponenteAdicional   WSNFe WSCTe WSCargas

contract Componente                   WSNFe.Componente2 WSCTe.Componente2 WSCargas.Componente2
    CodigoIntegracao     string                                         optional nillable
    Descricao            string                                         optional nillable
    TipoComponenteFrete  TipoComponenteFrete (Embarcador.Enumeradores)  optional

# A received route freight without situacao reads it unset, at its first value (Todos).
contract FreteRota                    WSCargas.FreteRota2
    Codigo                 string                                              optional nillable
    DescricaoDestinos      string                                              optional nillable
    Destino                string                                              optional nillable
    ModeloVeicularCarga    string                                              optional nillable
    Origem                 string                                              optional nillable
    Tabela                 string                                              optional nillable
    TipoCarga              string                                              optional nillable
    ValorFrete             decimal                                             optional
    ValorFreteAPagar       decimal                                             optional
    ValorFreteLeilao       decimal                                             optional
    ValorFreteOperador     decimal                                             optional
    ValorFreteTabelaFrete  decimal                                             optional
    ValorPedagio           decimal                                             optional
    rotaSemFrete           anyType                                             optional nillable
    situacao               SituacaoRetornoFreteRota (Embarcador.Enumeradores)  optional
    tabelas                anyType                                             optional nillable
)";

} // namespace tulva::tms::contracts
