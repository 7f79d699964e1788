#pragma once

// Another database of the run's cluster, made from the schema's template for as long as the
// object lives (dropped, sessions and all, when it goes): the master of the MASTER link, or
// another unit of the group reached through its link. Header only.

#include "support/TestDatabase.h"

#include <QRegularExpression>
#include <QString>

#include <memory>

namespace tulva::test {

class SegundoBanco {
public:
    // The database "<the program's database>_<sufixo>".
    explicit SegundoBanco(const QString& sufixo)
    {
        const QString admin = TestDatabase::instance().adminConninfo();
        host_ = QRegularExpression(QStringLiteral("host=(\\S+)")).match(admin).captured(1);
        nome_ = TestDatabase::instance().name() + u'_' + sufixo;
        postgres()->execute(QStringLiteral("CREATE DATABASE \"%1\" TEMPLATE tulva_template").arg(nome_));
    }
    ~SegundoBanco()
    {
        try {
            postgres()->execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(nome_));
        } catch (...) {
        }
    }
    SegundoBanco(const SegundoBanco&) = delete;
    SegundoBanco& operator=(const SegundoBanco&) = delete;

    const QString& nome() const { return nome_; }
    const QString& host() const { return host_; }
    // As the superuser, for its rows (seeds) and set-up.
    std::unique_ptr<platform::Connection> conectaAdmin() const
    {
        return platform::Connection::open(QStringLiteral("host=%1 dbname=%2 user=postgres").arg(host_, nome_));
    }

private:
    std::unique_ptr<platform::Connection> postgres() const
    {
        return platform::Connection::open(QStringLiteral("host=%1 dbname=postgres user=postgres").arg(host_));
    }

    QString nome_;
    QString host_;
};

} // namespace tulva::test
