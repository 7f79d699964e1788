// The titles list's control rules: row colours, the situation boxes, the inconsistencies' button.
#include "receivables/RegrasListaTitulos.h"

#include "platform/Numbers.h"

namespace tulva::receivables {

CoresTitulo CorTitulo(const QVariant& dataBaixa, const QVariant& vencimento, const QDate& hoje, bool linhaAtual)
{
    if (linhaAtual) return {QColor(Qt::white), QColor(0, 0, 128)};
    const bool aberto = dataBaixa.isNull() || !dataBaixa.toDate().isValid();
    if (!aberto) return {QColor(Qt::black), {}};
    const QDate venc = vencimento.toDate();
    return {venc.isValid() && venc < hoje ? QColor(Qt::red) : QColor(Qt::blue), {}};
}

std::optional<CaixaSituacao> CaixaAMarcarDeNovo(bool abertos, bool liquidados, bool vencidos, CaixaSituacao clicada)
{
    if (abertos || liquidados || vencidos) return std::nullopt;
    return clicada == CaixaSituacao::Abertos ? CaixaSituacao::Liquidados : CaixaSituacao::Abertos;
}

bool MostraInconsistencias(const QVariant& gerado, const QVariant& inconsistencias)
{
    if (gerado.toString() != QStringLiteral("Não")) return false;
    return platform::parseInteger(inconsistencias.toString().trimmed()).value_or(0) > 0;
}

} // namespace tulva::receivables
