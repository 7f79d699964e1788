// The server's and the workstation's date and time as the layouts print them, and the fixed clock
// of the tests.
#include "layouts/base/HoraImpressa.h"

#include "frame/Rotinas.h"

namespace tulva::layouts {

namespace {

std::optional<QDateTime>& fixa()
{
    static std::optional<QDateTime> momento;
    return momento;
}

int& passo()
{
    static int segundos = 0;
    return segundos;
}

// The fixed moment, moved on by the step for the next read.
QDateTime LeFixa()
{
    const QDateTime agora = *fixa();
    fixa() = agora.addSecs(passo());
    return agora;
}

} // namespace

QDateTime HoraImpressa(platform::Connection& banco)
{
    if (fixa()) return LeFixa();
    return frame::DataServidor(banco);
}

QDateTime HoraLocal()
{
    if (fixa()) return LeFixa();
    return QDateTime::currentDateTime();
}

HoraImpressaFixa::HoraImpressaFixa(const QDateTime& momento, int passoSegundos) : anterior_(fixa()), passoAnterior_(passo())
{
    fixa() = momento;
    passo() = passoSegundos;
}

HoraImpressaFixa::~HoraImpressaFixa()
{
    fixa() = anterior_;
    passo() = passoAnterior_;
}

} // namespace tulva::layouts
