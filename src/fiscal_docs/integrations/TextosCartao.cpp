// The texts of a card transaction's history row.
#include "fiscal_docs/integrations/TextosCartao.h"

namespace tulva::fiscal_docs::integrations {

QString DescricaoStatusCartao(const QVariant& status)
{
    static const char* const kTextos[] = {"Pendente", "Pago", "Negado", "Expirado", "Cancelado", "Não Finalizado", "Autorizado"};
    bool ok = false;
    // A null leaves ok false, as does text that is not a number, so both fall through to
    // "Chargeback".
    const qlonglong s = status.isNull() ? 0 : status.toLongLong(&ok);
    // The table starts at status 1: status 3 reads kTextos[2], "Negado". Keep the bound 7 equal to
    // the table's length.
    if (ok && s >= 1 && s <= 7) return QString::fromUtf8(kTextos[s - 1]);
    return QStringLiteral("Chargeback");
}

QString DescricaoOperacaoCartao(const QString& operacao)
{
    // Padding is tolerated, case is not: "F " matches, "f" gives an empty text.
    const QString o = operacao.trimmed();
    if (o == u"A") return QStringLiteral("Pré-Autorização Crédito");
    if (o == u"C") return QStringLiteral("Cancelamento");
    if (o == u"P") return QStringLiteral("Consulta Pré-Autorização");
    if (o == u"F") return QStringLiteral("Consulta Faturamento");
    if (o == u"V") return QStringLiteral("Captura de Valor");
    return {};
}

} // namespace tulva::fiscal_docs::integrations
