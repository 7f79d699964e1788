// The routing service's registered-only SOAP port type.
#include "integrations/monitoring_console/CatalogoRotas.h"

namespace tulva::integrations::monitoring_console {

namespace {

const char* const kPorta = R"(
namespace Rotas http://tempuri.org/
port VisiLog_Rotas_PRO_WSSoap {9077118E-58D1-808B-0617-66BCB229FBDB}
    namespace   Rotas
    action      http://tempuri.org/%operationName%
    style       document
    encoding    utf-8
    result      %operationName%Result
    op getRotas -> string
        SeacAut        string
        Lote           string
        status         string
        codRota        string
        date           string
    op deletePedidosLote -> string
        SeacAut        string
        Lote           string
        Justificativa  string
    op getRotasPer -> string
        SeacAut        string
        Lote           string
        status         string
        codRota        string
        dateI          string
        dateF          string
)";

} // namespace

const soap::Catalogue& CatalogoRotas()
{
    static const soap::Catalogue catalogo({{"RotasSoap", kPorta}});
    return catalogo;
}

} // namespace tulva::integrations::monitoring_console
