// The order's credit rules: roundings, the three limit checks, the maximum price, the freight type, the SEFAZ situation and the agreement choice.
#include "orders/RegrasCredito.h"

#include "frame/Texto.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::orders {

// A negative casas becomes 0 first, since the cast to unsigned would turn it into a huge count.
double ArredondaValor(int casas, double valor) { return frame::ArredondaDecimais(static_cast<unsigned>(std::max(casas, 0)), valor); }

double TruncaValor(int casas, double valor)
{
    const double fator = std::pow(10.0, casas);
    double escalado = valor * fator;
    // A product a hair below a whole number is that number: binary doubles cannot hold most
    // decimal fractions, and cutting 28,999999999999996 would lose a cent that is there.
    const double inteiro = std::round(escalado);
    // The tolerance grows with the scaled value but is never under 1e-9. 0.299 to 2 places scales
    // to 29.9, too far from 30 to snap, and is cut to 0.29.
    if (std::fabs(escalado - inteiro) <= 1e-9 * std::max(1.0, std::fabs(escalado))) escalado = inteiro;
    return std::trunc(escalado) / fator;
}

double LimitePedido(double limiteCliente, double limiteRede)
{
    if (limiteCliente > 0) return limiteCliente;
    // A negative customer limit ends the search here, so the head office's limit applies only when
    // the customer's is exactly 0.
    if (limiteCliente < 0) return 0;
    return limiteRede > 0 ? limiteRede : 0;
}

bool UltrapassouLimiteCredito(const QString& tipoEspecie, bool bloqueioCategoria, const FigurasCredito& f, double pendente)
{
    if (tipoEspecie == u"CT") return false;
    // The comparison is strict: a pending value equal to the available credit passes.
    return bloqueioCategoria && f.bloqueioLimiteCliente && pendente > f.disponivel;
}

bool UltrapassouLimitePedido(const QString& tipoEspecie, const FigurasCredito& f, double totalPedido, double pendente)
{
    if (tipoEspecie == u"CT") return false;
    const double limite = LimitePedido(f.limitePedido, f.limitePedidoRede);
    // Reaching the limit exactly is allowed: with 1000, an order of 900 plus 100 pending passes,
    // and plus 100.01 does not.
    return limite > 0 && limite < totalPedido + pendente;
}

bool UltrapassouLimiteDia(const FigurasCredito& f, double totalDia, double totalPedido, double pendente)
{
    const double limite = LimitePedido(f.limitePedido, f.limitePedidoRede);
    if (limite <= 0) return false;
    const double restante = limite - totalDia;
    // A day already over its limit leaves a negative remainder, and the comparison below would
    // then refuse even an order of 0. This branch lets that one through. With room left, a limit
    // of 1000 and 800 used accept 200 and refuse 200.01.
    if (restante <= 0) return totalPedido + pendente > 0;
    return restante < totalPedido + pendente;
}

PrecoMaximo ValidaPrecoMaximo(double valorUnitario, double precoLiberado, double precoMaximo, bool campanhaFifo,
                              bool necessitaAprovacao, const QString& calculoFaturamento)
{
    // Both sides are rounded to the 4 places the message shows, so a difference beyond them
    // refuses nothing: 10.00004 against 10 is accepted.
    const double unitario = ArredondaValor(4, valorUnitario);
    const double maximo = ArredondaValor(4, precoMaximo);
    // The maximum is tested before the released price, so a released price below it cannot tighten
    // the check: maximum 10, released 8 and unit value 9 is accepted.
    if (unitario == 0 || campanhaFifo || maximo >= unitario) return {};
    // A positive released price replaces the maximum as the ceiling, in the test and in the text.
    // With maximum 10 and released 12, 11 passes and 13 is refused quoting 12.
    const double teto = precoLiberado <= 0 ? maximo : ArredondaValor(4, precoLiberado);
    if (teto >= unitario) return {};
    const QString texto = u"O valor máximo permitido é de R$ "_s + platform::formatFloat(u"#,##0.0000"_s, teto);
    // Approval needs both the flag and this calculation method; with either missing the price is
    // refused outright.
    if (necessitaAprovacao && calculoFaturamento == u"METODO_O")
        return {PrecoMaximo::AceitoParaAprovacao, texto + u". O Pedido será enviado para Aprovação!"_s};
    return {PrecoMaximo::Recusado, texto};
}

QString TipoFrete(const QVariant& modalidade)
{
    if (platform::isNull(modalidade)) return u"C"_s;
    // Content that does not convert to a number gives 0 and so ends as "C".
    const int m = modalidade.toInt();
    return m == 1 || m == 2 || m == 4 ? u"F"_s : u"C"_s;
}

SituacaoSefazCliente SituacaoSefaz(int resultado, bool statusLido)
{
    switch (resultado) {
    case 0:
    case 2:
        return {u"H"_s, true, false};
    case 1:
        return {u"B"_s, true, true};
    case -1:
        // A -1 with a status read is an answer the registry gave (exempt); without one the call
        // failed and the customer was not consulted at all.
        if (statusLido) return {u"H"_s, true, false};
        return {u"N"_s, false, false};
    default:
        return {u"N"_s, false, false};
    }
}

QString TextoSituacaoSefaz(const QString& situacao)
{
    // SituacaoSefaz never returns "F"; it can only come from elsewhere. Its "N", like an empty or
    // unknown code, falls to the last text.
    if (situacao == u"F") return u"HABILITADO PELO USUÁRIO"_s;
    if (situacao == u"H") return u"HABILITADO"_s;
    if (situacao == u"B") return u"NÃO HABILITADO - VENDA BLOQUEADA!"_s;
    return u"Não foi possível consultar..."_s;
}

std::optional<DescontoAcordo> EscolheAcordoComercial(std::vector<AcordoComercial> candidatos)
{
    if (candidatos.empty()) return std::nullopt;
    // Descending with Nulls first: a Null key sorts before every value.
    const auto antes = [](const QVariant& a, const QVariant& b) -> int {
        // The result is negative when a goes first. Two Nulls tie, which passes the decision to
        // the next key.
        const bool na = platform::isNull(a), nb = platform::isNull(b);
        if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
        const double x = a.toDouble(), y = b.toDouble();
        return x == y ? 0 : (x > y ? -1 : 1);
    };
    // The sort is stable, so rows equal in every key keep the caller's order and the earliest of
    // them wins.
    std::stable_sort(candidatos.begin(), candidatos.end(), [&](const AcordoComercial& a, const AcordoComercial& b) {
        // The network flag outranks all the other keys: a row with 0 goes before one with 1
        // whatever their customers. Among equal flags and companies, a Null customer goes before
        // 42, and 42 before 7.
        if (a.rede != b.rede) return a.rede < b.rede;
        for (auto campo : {&AcordoComercial::empresa, &AcordoComercial::cliente, &AcordoComercial::representante,
                           &AcordoComercial::especie, &AcordoComercial::condicao})
            if (const int c = antes(a.*campo, b.*campo)) return c < 0;
        return false;
    });
    const AcordoComercial& a = candidatos.front();
    // The value and its addition come from the same pair, never mixed; a financial addition
    // without a financial discount above 0 is ignored.
    if (a.descontoFinanceiro > 0) return DescontoAcordo{a.descontoFinanceiro, a.descontoFinanceiroAcrescido};
    return DescontoAcordo{a.descontoInstrucao, a.descontoInstrucaoAcrescido};
}

bool ConsultaLimiteCredito(bool inserindo, double valorTotal, bool valorMudou, bool clienteMudou, bool categoriaMudou)
{
    // The change flags count only for a stored order, which is consulted after a change even when
    // its total is now 0.
    if (inserindo) return valorTotal != 0;
    return valorMudou || clienteMudou || categoriaMudou;
}

} // namespace tulva::orders
