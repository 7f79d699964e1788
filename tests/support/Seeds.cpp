// Loads the tests' seed files of fixed rows.
#include "support/Seeds.h"

#include "frame/Digitos.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <stdexcept>

namespace tulva::test {

QString ChaveAcesso(const QString& uf, const QString& aamm, const QString& cnpj, const QString& modelo,
                    const QString& serie, const QString& numero, const QString& tpEmis, const QString& codigo)
{
    static const QRegularExpression kDigitos(QStringLiteral("^[0-9]+$"));
    const struct {
        const char* nome;
        const QString& valor;
        int largura;
    } partes[] = {{"UF", uf, 2},        {"AAMM", aamm, 4},      {"CNPJ", cnpj, 14},     {"MOD", modelo, 2},
                  {"SERIE", serie, 3},  {"NUMERO", numero, 9},  {"TPEMIS", tpEmis, 1},  {"CODIGO", codigo, 8}};
    QString chave;
    for (const auto& p : partes) {
        if (!kDigitos.match(p.valor).hasMatch() || p.valor.size() > p.largura)
            throw std::invalid_argument(std::string("access key part ") + p.nome + " is not " + std::to_string(p.largura)
                                        + " digits at most: \"" + p.valor.toStdString() + "\"");
        chave += p.valor.rightJustified(p.largura, u'0');
    }
    return chave + QString::number(frame::DigitoModulo(chave, 11));
}

QString ChaveDaSemente(const QString& placeholder)
{
    const QStringList p = placeholder.simplified().split(u' ');
    if (p.size() != 9 || p[0] != u"chave")
        throw std::invalid_argument("a seed's key is {{chave UF AAMM CNPJ MOD SERIE NUMERO TPEMIS CODIGO}}: {{"
                                    + placeholder.toStdString() + "}}");
    return ChaveAcesso(p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
}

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
    static const QRegularExpression kChave(QStringLiteral("\\{\\{(chave[^}]*)\\}\\}"));
    try {
        for (auto m = kChave.match(corpo); m.hasMatch(); m = kChave.match(corpo, m.capturedStart()))
            corpo.replace(m.capturedStart(), m.capturedLength(), ChaveDaSemente(m.captured(1)));
    } catch (const std::exception& e) {
        throw std::runtime_error("seeds " + nomes.join(QStringLiteral(", ")).toStdString() + ": " + e.what());
    }
    // The body is dollar-quoted: the seeds' texts reach the server as they are written.
    try {
        banco.execute(QStringLiteral("DO $semente$\nBEGIN\n") + corpo + QStringLiteral("END\n$semente$"));
    } catch (const std::exception& e) {
        throw std::runtime_error("seeds " + nomes.join(QStringLiteral(", ")).toStdString() + ": " + e.what());
    }
}

} // namespace tulva::test
