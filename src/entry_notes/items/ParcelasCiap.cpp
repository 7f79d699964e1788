// The CIAP instalments of an asset item as data: the instalment value, the instalment's month and
// the check of the instalments against the count and the credit.
#include "entry_notes/items/ParcelasCiap.h"

#include <QLocale>

namespace tulva::entry_notes::items {

using platform::Currency;

Currency ValorParcelaCiap(Currency credito, int numeroParcelas)
{
    if (numeroParcelas <= 0) return Currency();
    // In thousandths: the credit's ten-thousandths over ten times the count, halves away from zero.
    const std::int64_t num = credito.units();
    const std::int64_t den = std::int64_t(numeroParcelas) * 10;
    const std::int64_t q = num / den, r = num % den;
    std::int64_t milesimos = q;
    if (2 * (r < 0 ? -r : r) >= den) milesimos += num < 0 ? -1 : 1;
    return Currency::fromUnits(milesimos * 10);
}

QDate MesParcelaCiap(const QDate& dataEntrada, int numeroParcela)
{
    return dataEntrada.addMonths(numeroParcela - 1);
}

bool CiapConferivel(bool controlePatrimonial, const QString& operacao)
{
    const QString op = operacao.trimmed().toUpper();
    return controlePatrimonial && (op == u"A" || op == u"T");
}

namespace {
QString Reais(Currency v)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v.roundedToCents().toDouble(), 'f', 2);
}
} // namespace

std::optional<QString> ConfereParcelasCiap(const ConferenciaCiap& c)
{
    if (!CiapConferivel(c.controlePatrimonial, c.operacao) || !c.validaBase || !c.gerarCiap) return std::nullopt;
    if (c.linhas == 0)
        return QStringLiteral("As parcelas do CIAP não foram geradas. \rPor favor, verifique na aba CIAP dentro da aba Patrimônio!");
    if (c.linhas != c.numeroParcelas.value_or(0))
        return QStringLiteral("A quantidade de parcelas do CIAP não confere com o número de parcelas informado. \r"
                              "Por favor, verifique na aba CIAP dentro da aba Patrimônio!");
    if (c.somaRedonda != c.creditoRedondo)
        return QStringLiteral("A Soma das parcelas do CIAP (R$ %1) não confere com o valor do Crédito (R$ %2). \r"
                              "Por favor, verifique os valores na aba CIAP dentro da aba Patrimônio!")
            .arg(Reais(c.soma), Reais(c.credito));
    return std::nullopt;
}

std::optional<int> ParcelasAposCredito(Currency credito, std::optional<int> numeroParcelas)
{
    if (credito == Currency()) return std::nullopt;
    if (!numeroParcelas || *numeroParcelas == 0) return ParcelasCiapAtivo;
    return numeroParcelas;
}

} // namespace tulva::entry_notes::items
