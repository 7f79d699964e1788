// Loads the tests' seed files of fixed rows.
#include "support/Seeds.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace tulva::test {

void Semeia(platform::Connection& banco, std::initializer_list<const char*> sementes)
{
    static const QRegularExpression kNome(QStringLiteral("^[a-z0-9_]+$"));
    QStringList nomes;
    QString corpo;
    for (const char* semente : sementes) {
        const QString nome = QString::fromUtf8(semente);
        if (!kNome.match(nome).hasMatch()) throw std::invalid_argument("bad seed name: " + nome.toStdString());
        QFile arquivo(QStringLiteral(TULVA_TEST_SEEDS "/") + nome + QStringLiteral(".sql"));
        if (!arquivo.open(QIODevice::ReadOnly)) throw std::runtime_error("no seed " + arquivo.fileName().toStdString());
        corpo += QString::fromUtf8(arquivo.readAll()) + u'\n';
        nomes << nome;
    }
    // The body is dollar-quoted: the seeds' texts reach the server as they are written.
    try {
        banco.execute(QStringLiteral("DO $semente$\nBEGIN\n") + corpo + QStringLiteral("END\n$semente$"));
    } catch (const std::exception& e) {
        throw std::runtime_error("seeds " + nomes.join(QStringLiteral(", ")).toStdString() + ": " + e.what());
    }
}

} // namespace tulva::test
