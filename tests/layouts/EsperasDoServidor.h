#pragma once

#include "platform/Connection.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QThread>

#include <atomic>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace tulva::test {

// The statements a print runs that wait on a lock, as the server shows them: each lock statement
// is taken by a session of its own; whenever the print's session waits, the statement it waits
// with is read from pg_stat_activity and the session that blocks it rolls back, so the print goes
// on. The holders left when the print ends roll back too.
class EsperasDoServidor {
public:
    struct Trava {
        QString sql;
        platform::Params valores;
    };
    EsperasDoServidor(int pid, const std::vector<Trava>& travas) : pid_(pid)
    {
        for (const Trava& t : travas) {
            auto s = test::TestDatabase::instance().connectAdmin();
            s->execute(QStringLiteral("BEGIN"));
            s->execute(t.sql, t.valores);
            const int p = s->scalar(QStringLiteral("SELECT pg_backend_pid()")).toInt();
            donos_.emplace(p, std::move(s));
        }
        vigia_ = std::thread([this] { vigia(); });
    }
    // Waits for the watcher and returns the statements waited with, in their order.
    QStringList fim()
    {
        acabou_ = true;
        vigia_.join();
        return esperas_;
    }

private:
    void vigia()
    {
        auto olho = test::TestDatabase::instance().connectAdmin();
        QElapsedTimer relogio;
        relogio.start();
        // The time limit only catches a hang: a print that never waits is over long before it.
        const auto espera = [&] {
            return olho->exec(QStringLiteral("SELECT query, pg_blocking_pids(pid) FROM pg_stat_activity"
                                             " WHERE pid = :p AND wait_event_type = 'Lock'"),
                              {{QStringLiteral("p"), pid_}});
        };
        while (!acabou_ && !donos_.empty() && relogio.elapsed() < 120000) {
            if (espera().rowCount() == 0) {
                QThread::msleep(5);
                continue;
            }
            // The server takes a session's statement and its wait at two moments, so the first
            // read may pair the wait with the statement before it. The session waits until its
            // holder rolls back: a second read shows the statement it waits with.
            const platform::Result r = espera();
            if (r.rowCount() == 0) continue;
            const QString bloqueios = r.value(0, 1).toString();
            for (auto it = donos_.begin(); it != donos_.end(); ++it) {
                if (!bloqueios.contains(QString::number(it->first))) continue;
                esperas_ << r.value(0, 0).toString();
                it->second->execute(QStringLiteral("ROLLBACK"));
                donos_.erase(it);
                break;
            }
        }
        for (auto& [p, s] : donos_) s->execute(QStringLiteral("ROLLBACK"));
        donos_.clear();
    }

    const int pid_;
    std::map<int, std::unique_ptr<platform::Connection>> donos_;
    QStringList esperas_;
    std::atomic<bool> acabou_{false};
    std::thread vigia_;
};

} // namespace tulva::test
