// The traceability service's port, registered and never bound.
#include "integrations/traceability/CatalogoSafeTrace.h"

namespace tulva::integrations::traceability {

namespace {

// Document style, no SOAPAction; the operation's arguments are texts, its answer the text
// "return".
const char* const kPorta = R"(
port LeitorCarnesWS {A48CE8A4-A109-2C0F-7C19-6F8A7CD753CD}
    namespace   SafeTrace
    action      -
    style       document
    encoding    UTF-8
    op xml -> string result return
        xml                    string
        codigoEmpresa          string
        senha                  string
)";

} // namespace

const soap::Catalogue& CatalogoSafeTrace()
{
    static const QByteArray cabecalho = QByteArray("namespace SafeTrace ") + kNamespaceSafeTrace + '\n';
    static const soap::Catalogue catalogo({
        {"Namespace", cabecalho.constData()},
        {"Porta", kPorta},
    });
    return catalogo;
}

} // namespace tulva::integrations::traceability
