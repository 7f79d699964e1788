#pragma once

// The anchor of a road that writes: the statements one pass of the road sent, taken from the
// server's log of the run's private cluster (the run script names the file in
// TULVA_BENCH_SERVER_LOG), written out with their parameters written in, and replayed by psql in
// one session: the database's own share of the same work.
#include "BenchDatabase.h"

#include "platform/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tulva::bench {

// The statements of a recorded pass, as psql can run them again, with the server's milliseconds
// of each (for the profile).
struct Registro {
    QStringList comandos;
    QList<double> ms;
};

// The server's log from `desde` to `ate`: the statements the backend `pid` ran. With
// log_min_duration_statement 0 every statement logs its duration; one sent with parameters logs
// its parse, bind and execute apart ("duration: 0.1 ms  execute <unnamed>: ...", then "DETAIL:
// parameters: $1 = '81', $2 = NULL"): the execute is the one kept, its values written in as the
// log quotes them; a simple query ("statement: ...") stands as it is. The log's lines start with
// "@@<pid>@@ " (RegistraPasse sets that prefix).
inline Registro Reproducao(const QString& log, qint64 desde, qint64 ate, qint64 pid)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read the server's log " + log.toStdString());
    f.seek(desde);
    const QString texto = QString::fromUtf8(f.read(ate - desde));
    const QString prefixo = QStringLiteral("@@%1@@ ").arg(pid);
    // The log's entries: a line that starts with the prefix, and the lines of its text after it.
    QStringList entradas;
    bool nossa = false;
    for (const QString& linha : texto.split(u'\n')) {
        if (linha.startsWith(QStringLiteral("@@"))) {
            nossa = linha.startsWith(prefixo);
            if (nossa) entradas << linha.mid(prefixo.size());
        } else if (nossa && !entradas.isEmpty()) {
            entradas.last() += u'\n' + linha;
        }
    }
    static const QRegularExpression duracao(
        QStringLiteral(R"(^LOG:  duration: ([0-9.]+) ms  (execute [^:]*|statement|parse [^:]*|bind [^:]*): )"));
    static const QRegularExpression valor(QStringLiteral(R"(\$(\d+) = ('(?:[^']|'')*'|NULL))"));
    static const QRegularExpression marcador(QStringLiteral(R"(\$(\d+)(?!\d))"));
    Registro r;
    bool execucao = false; // the entry before a DETAIL was an execute
    for (const QString& e : std::as_const(entradas)) {
        const QRegularExpressionMatch m = duracao.match(e);
        if (m.hasMatch()) {
            const QString tipo = m.captured(2);
            execucao = tipo.startsWith(QStringLiteral("execute"));
            if (execucao || tipo == QStringLiteral("statement")) {
                r.comandos << e.mid(m.capturedLength());
                r.ms << m.captured(1).toDouble();
            }
            continue;
        }
        if (!execucao || !e.startsWith(QStringLiteral("DETAIL:  parameters: ")) || r.comandos.isEmpty()) continue;
        execucao = false;
        std::map<int, QString> valores;
        for (auto it = valor.globalMatch(e); it.hasNext();) {
            const QRegularExpressionMatch v = it.next();
            valores[v.captured(1).toInt()] = v.captured(2);
        }
        QString& sql = r.comandos.last();
        QString escrito;
        qsizetype de = 0;
        for (auto it = marcador.globalMatch(sql); it.hasNext();) {
            const QRegularExpressionMatch p = it.next();
            const auto v = valores.find(p.captured(1).toInt());
            if (v == valores.end()) continue;
            escrito += sql.mid(de, p.capturedStart() - de) + v->second;
            de = p.capturedEnd();
        }
        sql = escrito + sql.mid(de);
    }
    return r;
}

// On stderr, under `titulo`: the recorded statements by the server's time, the five that took
// most, each by the start of its text.
inline void Perfil(const Registro& r, const QString& titulo)
{
    std::map<QString, std::pair<double, int>> soma;
    for (qsizetype i = 0; i < r.comandos.size(); ++i) {
        auto& s = soma[r.comandos[i].simplified().left(90)];
        s.first += r.ms[i];
        ++s.second;
    }
    std::vector<std::pair<QString, std::pair<double, int>>> ordem(soma.begin(), soma.end());
    std::sort(ordem.begin(), ordem.end(), [](const auto& a, const auto& b) { return a.second.first > b.second.first; });
    std::fprintf(stderr, "%s:\n", qPrintable(titulo));
    for (size_t i = 0; i < std::min<size_t>(5, ordem.size()); ++i)
        std::fprintf(stderr, "  %9.1f ms %5d x  %s\n", ordem[i].second.first, ordem[i].second.second, qPrintable(ordem[i].first));
}

// Waits until the session reads log_min_duration_statement as given (a reload reaches a backend
// between its commands).
inline void EsperaConfiguracao(platform::Connection& banco, const QString& valor)
{
    for (int vez = 0; vez < 1000; ++vez) {
        if (banco.scalar(QStringLiteral("SELECT current_setting('log_min_duration_statement')")).toString() == valor) return;
        QThread::msleep(10);
    }
    throw std::runtime_error("the server did not take log_min_duration_statement = " + valor.toStdString());
}

// Runs `passo` with the server logging every statement (log_min_duration_statement 0, each line
// prefixed by its backend's pid), and returns what the connection's backend sent meanwhile.
inline Registro RegistraPasse(platform::Connection& banco, const std::function<void()>& passo)
{
    const QString log = qEnvironmentVariable("TULVA_BENCH_SERVER_LOG");
    if (log.isEmpty()) throw std::runtime_error("TULVA_BENCH_SERVER_LOG names no file (run the benchmark's bench/run-* script)");
    const qint64 pid = banco.scalar(QStringLiteral("SELECT pg_backend_pid()")).toLongLong();
    Psql({QStringLiteral("ALTER SYSTEM SET log_min_duration_statement = 0"), QStringLiteral("ALTER SYSTEM SET log_line_prefix = '@@%p@@ '"),
          QStringLiteral("SELECT pg_reload_conf()")});
    EsperaConfiguracao(banco, QStringLiteral("0"));
    const qint64 desde = QFileInfo(log).size();
    passo();
    const qint64 ate = QFileInfo(log).size();
    Psql({QStringLiteral("ALTER SYSTEM RESET log_min_duration_statement"), QStringLiteral("ALTER SYSTEM RESET log_line_prefix"),
          QStringLiteral("SELECT pg_reload_conf()")});
    EsperaConfiguracao(banco, QStringLiteral("-1"));
    return Reproducao(log, desde, ate, pid);
}

// The recorded statements written to `arquivo`, one a line ending in ";", for Reproduz.
inline void EscreveReproducao(const Registro& r, const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw std::runtime_error("cannot write the replay " + arquivo.toStdString());
    for (const QString& c : r.comandos) f.write((c + QStringLiteral(";\n")).toUtf8());
}

// psql running the file in one session.
inline void Reproduz(const QString& arquivo) { Psql({QStringLiteral("\\i ") + arquivo}); }

} // namespace tulva::bench
