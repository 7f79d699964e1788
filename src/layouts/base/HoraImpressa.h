#pragma once

#include "platform/Connection.h"

#include <QDateTime>

#include <optional>

namespace tulva::layouts {

// The date and time a layout prints on a form (an exit time, a "printed at" line): the database
// server's (frame::DataServidor), so every workstation prints the same clock.
QDateTime HoraImpressa(platform::Connection& banco);

// The workstation's date and time, for the forms that print the local clock in place of the
// server's.
QDateTime HoraLocal();

// While it lives, HoraImpressa and HoraLocal answer this moment instead of a clock: the tests'
// fixed clock, so a golden picture holds the same time on every run. With a step, each read moves
// it on by that many seconds (a test that a form reads the clock again). One at a time, in one
// thread.
class HoraImpressaFixa {
public:
    explicit HoraImpressaFixa(const QDateTime& momento, int passoSegundos = 0);
    ~HoraImpressaFixa();
    HoraImpressaFixa(const HoraImpressaFixa&) = delete;
    HoraImpressaFixa& operator=(const HoraImpressaFixa&) = delete;

private:
    std::optional<QDateTime> anterior_;
    int passoAnterior_;
};

} // namespace tulva::layouts
