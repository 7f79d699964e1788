// The receipts' rules over values: the layout, the date range, the reference text, the amounts.
#include "payables/titles/RegrasReciboPagar.h"

#include "frame/Digitos.h"
#include "platform/Field.h"

namespace tulva::payables::titles {

LeiauteRecibo LeiauteDoRecibo(const QVariant& configuracao)
{
    const QString valor = platform::textOf(configuracao);
    static const struct {
        const char* texto;
        LeiauteRecibo leiaute;
    } ordem[] = {{"LAYOUT_B", LeiauteRecibo::B},
                 {"LAYOUT_F", LeiauteRecibo::F},
                 {"LAYOUT_E", LeiauteRecibo::E},
                 {"LAYOUT_C", LeiauteRecibo::C},
                 {"LAYOUT_D", LeiauteRecibo::D}};
    for (const auto& o : ordem)
        if (valor == QLatin1String(o.texto)) return o.leiaute;
    return LeiauteRecibo::A;
}

QVariant DataDoRecibo(const QDate& escolhida, const QDate& hoje)
{
    if (escolhida.isValid() && escolhida >= QDate(1970, 1, 1) && escolhida <= hoje.addDays(3650)) return escolhida;
    return QVariant(QMetaType::fromType<QDate>());
}

QString TextoReferencia(int qtdBaixas, const QDate& dataPagamento, const QDate& dataBaixa)
{
    if (qtdBaixas <= 0) return {};
    const bool outraData = dataPagamento != dataBaixa;
    if (outraData) return QStringLiteral("referente ao pagamento parcial do(s):");
    return qtdBaixas == 1 ? QStringLiteral("referente ao pagamento total do(s):")
                          : QStringLiteral("referente ao pagamento final do(s):");
}

QString ValorRecibo(double valor) { return platform::formatNumber(QStringLiteral("#,##0.00"), valor); }

QString ExtensoRecibo(double valor) { return QLatin1Char('(') + frame::ValorPorExtenso(valor) + QLatin1Char(')'); }

} // namespace tulva::payables::titles
