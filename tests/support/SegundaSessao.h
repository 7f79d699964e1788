#pragma once

// Two sessions over one row: the test's session holds a lock, and the work of a second session runs
// in a thread of its own until the database shows it waiting on that lock. Header only.

#include "support/TestDatabase.h"

#include <QString>
#include <QTest>

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <thread>

namespace tulva::test {

class SegundaSessao {
public:
    ~SegundaSessao()
    {
        if (fio_.joinable()) fio_.join();
    }

    // Runs `trabalho` in a thread and waits until a session of this database waits on a lock while
    // running a statement containing `trecho`. False when the work ended without waiting (its
    // failure in `falha()`); the time limit only catches a hang.
    bool inicia(std::function<void()> trabalho, const QString& trecho)
    {
        fio_ = std::thread([this, trabalho = std::move(trabalho)] {
            try {
                trabalho();
            } catch (const std::exception& e) {
                falha_ = e.what();
            }
            terminou_ = true;
        });
        auto vigia = TestDatabase::instance().connect();
        const bool visto = QTest::qWaitFor([&] {
            return terminou_.load()
                   || vigia->scalar(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'"
                                                   " AND position(:t in query) > 0 AND datname = current_database()"),
                                    {{QStringLiteral("t"), trecho}})
                              .toInt()
                          > 0;
        }, 30000);
        return visto && !terminou_.load();
    }
    // Waits for the work to end (after the test's session let the lock go).
    void termina()
    {
        if (fio_.joinable()) fio_.join();
    }
    // The text of what the work threw, empty when it ended normally.
    const std::string& falha() const { return falha_; }

private:
    std::thread fio_;
    std::atomic<bool> terminou_{false};
    std::string falha_;
};

} // namespace tulva::test
