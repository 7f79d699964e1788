// The invoice-care NF-e query service (NF-e data by access key, NF-e listing by period): its
// port type is declared and no factory binds it; nothing calls it. Unlike the platform's ports,
// its action is the port namespace followed directly by the operation's name, and it registers
// no result element names.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kRavovadUvaz = R"(
in Porta
text ObterDadosNFeResult        RavovadUvazServices1
text ObterListagemNFeResult     RavovadUvazServices1

port RavovadUvazServicesSoap {FD8528D2-28B5-6B58-DB7B-2B480F856475}
    namespace   Porta
    action      http://tempuri.org/%operationName%
    style       document
    encoding    utf-8
    op ObterDadosNFe -> ObterDadosNFeResult
        userName        string
        Password        string
        chaveNFe        string
    op ObterListagemNFe -> ObterListagemNFeResult
        userName        string
        Password        string
        tipoNfe         int
        PeriodoMesAno   string
)";

} // namespace tulva::tms::contracts
