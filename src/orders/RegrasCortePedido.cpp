// The cuts of order items as data to data.
#include "orders/RegrasCortePedido.h"

#include <algorithm>
#include <cmath>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {
// Halves away from zero to the given places, as the database's ROUND.
double arredonda(double v, int casas)
{
    // The 1e-9 nudge goes away from zero, so a half that binary holds slightly low still rounds
    // up: 1.005 × 100 is 100.49999999999999, which alone would give 1.00, and with the nudge gives
    // 1.01.
    const double f = std::pow(10.0, casas);
    return std::round(v * f + (v >= 0 ? 1e-9 : -1e-9)) / f;
}
} // namespace

std::optional<frame::Recusa> RecusaCorte(double x, const QString& justificativa, double quantidadeOriginal, double quantidadeCorte)
{
    if (x <= 0) return frame::Recusa{u"A quantidade à cortar deve ser maior que zero!"_s, {}, u"nedtQtdeCortar"_s, QMessageBox::Information, {}};
    // Trimmed first, so a justification of blanks alone counts as empty.
    if (justificativa.trimmed().isEmpty())
        return frame::Recusa{u"A Justificativa deve ser preenchida!"_s, {}, u"mmJustificativa"_s, QMessageBox::Information, {}};
    // Compared in ten-thousandths, the columns' scale, so a cut of exactly what is left passes.
    if (std::llround(x * 10000) > std::llround((quantidadeOriginal - quantidadeCorte) * 10000))
        return frame::Recusa{u"Operação não permitida! A Quantidade de Corte não pode ser maior que a Quantidade Original do item do pedido!"_s,
                             {}, u"nedtQtdeCortar"_s, QMessageBox::Warning, {}};
    return std::nullopt;
}

double QuantidadeAposCorte(double quantidade, double x)
{
    return std::max(quantidade - x, 0.0);
}

FigurasCorte Figuras(const QString& tipoUnidade, double quantidade, double pesoMedio)
{
    if (tipoUnidade == u"P") {
        // At an average of 4, 10 kilos are 2.5 boxes, 2.999 with the addend, so 3; 8 kilos give
        // 2.499, so 2. An excess under a thousandth of a box adds none. Testing the average first
        // avoids a division by zero.
        const double caixas = pesoMedio > 0 ? arredonda(quantidade / pesoMedio + 0.499, 0) : (quantidade > 0 ? 1.0 : 0.0);
        return {caixas, quantidade};
    }
    return {quantidade, arredonda(quantidade * pesoMedio, 3)};
}

double ValorCorte(const FigurasCorte& f, const QString& unidadeProduto, double valorUnitario)
{
    // The product's unit decides here, not the item's type: 3 boxes weighing 10 kilos at 12.345
    // are worth 123.45 in "KG", else 37.04.
    return arredonda((unidadeProduto == u"KG" ? f.peso : f.qtde) * valorUnitario, 2);
}

double QuantidadeResgate(const QString& tipoUnidade, double quantidadeCorte, double quantidadeResgatada,
                         double disponivelCaixa, double disponivelPeso)
{
    // Both figures must be positive, although only one limits the result below.
    if (disponivelCaixa <= 0 || disponivelPeso <= 0) return 0;
    // More rescued than cut leaves 0, not a negative remainder.
    const double resto = std::max(quantidadeCorte - quantidadeResgatada, 0.0);
    return std::min(resto, tipoUnidade == u"P" ? disponivelPeso : disponivelCaixa);
}

} // namespace tulva::orders
