// Rows of a query as JSON objects.
#include "integrations/registry/LinhasJson.h"

#include "platform/Connection.h"

#include <charconv>
#include <cmath>

namespace tulva::integrations::registry {

namespace {

// The server's type OIDs (pg_type.h).
enum : unsigned {
    kBool = 16, kInt8 = 20, kInt2 = 21, kInt4 = 23, kFloat4 = 700, kFloat8 = 701, kNumeric = 1700,
    kDate = 1082, kTimestamp = 1114, kTimestampTz = 1184,
};

// A number as the server wrote it: a whole value within 64 bits as an integer ("80.0000" of a
// decimal column included: the peers have always read 80), anything else (a fraction, an exponent,
// a whole number too long) as a double. Read without the process locale.
Json Numero(QByteArrayView texto)
{
    QByteArrayView inteiros = texto;
    if (const qsizetype ponto = texto.indexOf('.'); ponto >= 0) {
        QByteArrayView fracao = texto.sliced(ponto + 1);
        while (!fracao.isEmpty() && fracao.back() == '0') fracao.chop(1);
        if (fracao.isEmpty()) inteiros = texto.first(ponto);
    }
    qint64 inteiro = 0;
    const char* fim = inteiros.data() + inteiros.size();
    if (const auto r = std::from_chars(inteiros.data(), fim, inteiro); r.ec == std::errc() && r.ptr == fim && fim != inteiros.data())
        return inteiro;
    bool ok = false;
    const double d = QByteArray(texto.data(), texto.size()).toDouble(&ok);
    if (!ok || !std::isfinite(d)) return QString::fromLatin1(texto).toStdString(); // NaN and the like: as written
    return d;
}

Json Valor(const platform::Result& linhas, int linha, int coluna)
{
    if (linhas.isNull(linha, coluna)) return nullptr;
    const unsigned tipo = linhas.columnType(coluna);
    switch (tipo) {
    case kInt2: case kInt4: case kInt8: case kFloat4: case kFloat8: case kNumeric: return Numero(linhas.text(linha, coluna));
    case kBool: return linhas.value(linha, coluna).toBool();
    case kDate: return linhas.value(linha, coluna).toDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    case kTimestamp: case kTimestampTz:
        return linhas.value(linha, coluna).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    default: break;
    }
    // orafce's DATE holds a time of day, as Oracle's does.
    if (linhas.typeName(tipo) == u"date")
        return linhas.value(linha, coluna).toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")).toStdString();
    const QByteArrayView texto = linhas.text(linha, coluna);
    return std::string(texto.data(), size_t(texto.size()));
}

} // namespace

Json LinhaJson(const platform::Result& linhas, int linha)
{
    Json objeto = Json::object();
    for (int c = 0; c < linhas.columnCount(); ++c) objeto[linhas.columnName(c).toLower().toStdString()] = Valor(linhas, linha, c);
    return objeto;
}

Json LinhasJson(const platform::Result& linhas)
{
    Json lista = Json::array();
    for (int i = 0; i < linhas.rowCount(); ++i) lista.push_back(LinhaJson(linhas, i));
    return lista;
}

} // namespace tulva::integrations::registry
