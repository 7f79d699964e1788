// A row of the payment's items as the writers read it.
#include "payments/payment_files/LinhaArquivo.h"

#include "bank_files/ArquivoRecusado.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Numbers.h"

namespace tulva::payments {

// Turns one row of a query result into typed values for the payment writers. ColunasArquivo maps
// column names to indexes once per statement, and LinhaArquivo looks each name up there, reads the
// text, then parses it as an amount, a whole number or a date. Empty text becomes a zero or a null
// date, while text that does not parse ends in Recusa, which throws. The row holds references
// only, so the result and the column map must outlive it.
void ColunasArquivo::le(const platform::Result& resultado)
{
    indices_.clear();
    // A name that occurs twice keeps its last index, since insert replaces the earlier one.
    for (int c = 0; c < resultado.columnCount(); ++c) indices_.insert(resultado.columnName(c).toUpper(), c);
}

int ColunasArquivo::indice(const QString& coluna) const
{
    const auto achado = indices_.constFind(coluna);
    if (achado != indices_.cend()) return *achado;
    // Keys are stored in upper case, so a name such as "Tipo" is found only by this second lookup.
    const auto maiuscula = indices_.constFind(coluna.toUpper());
    if (maiuscula != indices_.cend()) return *maiuscula;
    throw platform::Error(QStringLiteral("Os itens do pagamento (Q_Arquivo) não têm a coluna %1").arg(coluna));
}

QString LinhaArquivo::texto(const QString& coluna) const
{
    const int c = colunas_.indice(coluna);
    if (resultado_.isNull(0, c)) return {};
    return QString::fromUtf8(resultado_.text(0, c));
}

namespace {

[[noreturn]] void Recusa(const LinhaArquivo& l, const QString& coluna, const QString& texto, const char* o_que)
{
    throw bank_files::ArquivoRecusado(QStringLiteral("O valor \"%1\" do campo %2, item %3 do pagamento, não é %4.")
                                          .arg(texto, coluna).arg(l.numero()).arg(QString::fromUtf8(o_que)));
}

} // namespace

platform::Currency LinhaArquivo::valor(const QString& coluna) const
{
    const QString t = texto(coluna).trimmed();
    if (t.isEmpty()) return {};
    // The server writes a number with a point, never an exponent for a NUMERIC.
    if (const auto c = platform::Currency::parse(t)) return *c;
    if (const auto d = platform::parseDecimal(t)) return platform::Currency::fromDouble(*d);
    Recusa(*this, coluna, t, "um número");
}

qint64 LinhaArquivo::inteiro(const QString& coluna) const
{
    const QString t = texto(coluna).trimmed();
    if (t.isEmpty()) return 0;
    if (const auto n = platform::parseInteger(t)) return *n;
    // A whole number stored in a NUMERIC column comes as "3.00" or "3".
    if (const auto d = platform::parseDecimal(t); d && *d == static_cast<double>(static_cast<qint64>(*d)))
        return static_cast<qint64>(*d);
    Recusa(*this, coluna, t, "um número inteiro");
}

QDate LinhaArquivo::data(const QString& coluna) const
{
    const QString t = texto(coluna).trimmed();
    if (t.isEmpty()) return {};
    // The first ten characters drop a timestamp's time: "2024-03-05 14:30:00" is read as
    // 2024-03-05.
    const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
    if (!d.isValid()) Recusa(*this, coluna, t, "uma data");
    return d;
}

double LinhaArquivo::sequencialTitulo() const { return static_cast<double>(inteiro(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))); }
double LinhaArquivo::codigoFornecedor() const { return static_cast<double>(inteiro(QStringLiteral("CODIGO_FORNECEDOR"))); }

bank_files::LinhaRegistro LinhaArquivo::registro(std::function<QString(const QString&)> extra) const
{
    bank_files::LinhaRegistro l;
    if (extra)
        l.coluna = [this, extra = std::move(extra)](const QString& c) {
            QString v = extra(c);
            return v.isNull() ? texto(c) : v;
        };
    else
        l.coluna = [this](const QString& c) { return texto(c); };
    l.linhaDados = numero_;
    l.titulo = texto(QStringLiteral("NUMERO_TITULO")).trimmed();
    return l;
}

} // namespace tulva::payments
