// The server's date and time as the layouts print it, and the fixed clock of the tests.
#include "layouts/base/HoraImpressa.h"

#include "frame/Rotinas.h"

namespace tulva::layouts {

namespace {

std::optional<QDateTime>& fixa()
{
    static std::optional<QDateTime> momento;
    return momento;
}

} // namespace

QDateTime HoraImpressa(platform::Connection& banco)
{
    if (fixa()) return *fixa();
    return frame::DataServidor(banco);
}

HoraImpressaFixa::HoraImpressaFixa(const QDateTime& momento) : anterior_(fixa()) { fixa() = momento; }

HoraImpressaFixa::~HoraImpressaFixa() { fixa() = anterior_; }

} // namespace tulva::layouts
