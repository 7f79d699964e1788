// The instalments command's rules as data.
#include "entry_notes/detail/ParcelasFreteDetalhe.h"

#include "frame/Texto.h"

#include <algorithm>

namespace tulva::entry_notes::detail {

namespace {

double Centavos(double valor) { return frame::ArredondaDecimais(2, valor); }

} // namespace

Cobertura CoberturaTitulos(double valorTotal, double coberto)
{
    if (coberto == 0 && valorTotal == 0) return {Cobertura::Resultado::TotalZero, 0};
    // The comparison is strict, so links of 100 against a total of 100 pass on as Restante with 0
    // left, and GeraTitulo then declines the title.
    if (valorTotal < coberto) return {Cobertura::Resultado::Excedido, 0};
    return {Cobertura::Resultado::Restante, valorTotal - coberto};
}

// Each amount is rounded before subtracting, and the difference again so that binary residue can't
// pass for a positive amount: 100.004 less 100 gives 0 and no title.
bool GeraTitulo(double restante, double retido) { return Centavos(Centavos(restante) - Centavos(retido)) > 0; }

std::vector<ParcelaFrete> ParcelasFrete(std::vector<RegraParcela> regra, double restante, double retido,
                                        const QDate& entrada, const QString& criterio)
{
    std::vector<ParcelaFrete> parcelas;
    if (regra.empty()) return parcelas;
    // The running sum needs every other instalment before the last.
    std::stable_sort(regra.begin(), regra.end(), [](const RegraParcela& a, const RegraParcela& b) { return a.numero < b.numero; });
    // The last instalment is the one with the highest number, not the count of rows, so gaps in
    // the numbering do no harm.
    int ultima = 0;
    for (const RegraParcela& r : regra) ultima = std::max(ultima, r.numero);
    double soma = 0;
    for (const RegraParcela& r : regra) {
        ParcelaFrete p;
        p.numero = r.numero;
        if (r.numero != ultima) {
            p.valor = Centavos(r.percentual * restante / 100);
            soma += p.valor;
        } else {
            // The last instalment's own percentage is never read. With 100 remaining, 5 withheld
            // and two earlier instalments of 33.33%, soma is 66.66 and this one gets 28.34.
            p.valor = Centavos(restante - soma - Centavos(retido));
        }
        p.vencimento = entrada.addDays(r.diasVencimento);
        p.aprovada = criterio == QStringLiteral("S") && r.numero == 1 && ultima > 1;
        parcelas.push_back(p);
    }
    return parcelas;
}

std::optional<QDate> SugestaoVencimentoCompra(const QDate& emissao, const std::vector<int>& diasFormas, int diasMinimo)
{
    // Negative days are passed over and 0 days gives the emission date itself. An invalid emission
    // with at least one form returns an invalid date rather than nullopt, which is why
    // VencimentoTitulo also tests isValid.
    for (const int dias : diasFormas) {
        const QDate d = emissao.addDays(dias);
        if (d >= emissao) return d;
    }
    if (diasMinimo > 0) return emissao.addDays(diasMinimo);
    return std::nullopt;
}

QDate VencimentoTitulo(const QDate& entrada, int diasMinimo, const QDate& dataParametro, const std::optional<QDate>& sugestao)
{
    // An invalid parameter date falls back to the entry date even when the minimum days are above
    // 0.
    QDate vencimento = diasMinimo > 0 && dataParametro.isValid() ? dataParametro : entrada;
    if (sugestao && sugestao->isValid() && *sugestao > vencimento) vencimento = *sugestao;
    return vencimento;
}

} // namespace tulva::entry_notes::detail
