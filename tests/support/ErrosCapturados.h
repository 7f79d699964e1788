#pragma once

#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <utility>

namespace tulva::test {

// While it lives, what reaches the application's error display is kept as its text instead of
// shown ("<abort>" for the silent abort, "?" for what is no std::exception); the display in place
// before it is given back when it ends.
class ErrosCapturados {
public:
    ErrosCapturados()
        : anterior_(platform::setUncaughtHandler([this](std::exception_ptr e) { textos_ << TextoDe(e); }))
    {
    }
    ~ErrosCapturados() { platform::setUncaughtHandler(std::move(anterior_)); }
    ErrosCapturados(const ErrosCapturados&) = delete;
    ErrosCapturados& operator=(const ErrosCapturados&) = delete;

    const QStringList& textos() const { return textos_; }
    // The last error's text; empty when none came.
    QString ultimo() const { return textos_.isEmpty() ? QString() : textos_.last(); }
    void limpa() { textos_.clear(); }

private:
    static QString TextoDe(std::exception_ptr e)
    {
        try {
            std::rethrow_exception(e);
        } catch (const platform::Abort&) {
            return QStringLiteral("<abort>");
        } catch (const std::exception& x) {
            return platform::MensagemDe(x);
        } catch (...) {
            return QStringLiteral("?");
        }
    }

    QStringList textos_;
    platform::UncaughtHandler anterior_;
};

} // namespace tulva::test
