// Embarcador.Financeiro: the result centre of a vehicle or an equipment, the account of a product
// purpose's credit or debit, and the justification a load's cancellation sends (CodigoIntegradao
// as the platform spells it). Every element optional. The result centre of the accounting
// configuration, by integration code and amount, is another contract (NFe.cpp).
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kFinanceiro = R"(
in Embarcador.Financeiro

contract CentroResultado              WSNFe.CentroResultado2 WSCTe.CentroResultado4 WSMDFe.CentroResultado2 WSCargas.CentroResultado3
    Codigo     int      optional
    Descricao  string   optional nillable

# An account of the chart of accounts, Plano its designation in the plan.
contract PlanoDeConta                 WSNFe.PlanoDeConta2 WSCargas.PlanoDeConta2
    Codigo            int      optional
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable
    Plano             string   optional nillable

contract Justificativa                WSCargas.Justificativa2
    Codigo            int      optional
    CodigoIntegradao  string   optional nillable
    Descricao         string   optional nillable
)";

} // namespace tulva::tms::contracts
