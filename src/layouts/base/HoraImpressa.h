#pragma once

#include "platform/Connection.h"

#include <QDateTime>

#include <optional>

namespace tulva::layouts {

// The date and time a layout prints on a form (an exit time, a "printed at" line): the database
// server's (frame::DataServidor), so every workstation prints the same clock.
QDateTime HoraImpressa(platform::Connection& banco);

// While it lives, HoraImpressa answers this moment instead of the server's: the tests' fixed
// clock, so a golden picture holds the same time on every run. One at a time, in one thread.
class HoraImpressaFixa {
public:
    explicit HoraImpressaFixa(const QDateTime& momento);
    ~HoraImpressaFixa();
    HoraImpressaFixa(const HoraImpressaFixa&) = delete;
    HoraImpressaFixa& operator=(const HoraImpressaFixa&) = delete;

private:
    std::optional<QDateTime> anterior_;
};

} // namespace tulva::layouts
