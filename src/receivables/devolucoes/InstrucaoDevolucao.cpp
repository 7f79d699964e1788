// What the instructions window proposes for a goods return: its instruction and amounts.
#include "receivables/devolucoes/InstrucaoDevolucao.h"

#include "platform/Field.h"

#include <cmath>

namespace tulva::receivables::devolucoes {

// Works on the whole part, the cents and the third decimal separately. For 10.345 the parts are
// 10, then 34 from 34.5001, then d = 5, which adds the last cent: 10.35.
double Truncar(double v)
{
    const double inteiro = std::trunc(v);
    // 34.5 may be held as 34.4999999 in binary; without the added 0.0001 the third decimal would
    // read 4 and the cent would be lost.
    const double a = (v - inteiro) * 100 + 0.0001;
    const double centavos = std::trunc(a);
    const double d = std::trunc((a - centavos) * 10);
    return inteiro + centavos / 100 + (d >= 5 ? 0.01 : 0);
}

std::optional<QVariant> InstrucaoDaDevolucao(const ContextoDevolucao& c, bool eletronica, const ParametrosInstrucao& p)
{
    // Each row of the table is a pair of parameters; the species' electronic collection picks the
    // first.
    const auto escolhe = [eletronica](const QVariant& comEnvio, const QVariant& semEnvio) {
        return eletronica ? comEnvio : semEnvio;
    };
    // Stays empty when no case applies, which is different from holding a Null QVariant: the first
    // leaves the field alone, the second means that the parameter itself is empty.
    std::optional<QVariant> codigo;
    const bool devolucaoOuRefaturamento = c.tipo == ContextoDevolucao::Devolucao || c.tipo == ContextoDevolucao::Refaturamento;
    // Tested before the extent, so a type 0 return with weight shrink takes the classification
    // even when it is integral. Weight shrink on a re-invoicing (type 1) is not looked at, and its
    // extent decides.
    if ((c.tipo == ContextoDevolucao::Devolucao && c.quebraPeso) || c.tipo == ContextoDevolucao::Classificacao)
        codigo = escolhe(p.CLASSIFICACAO_COM_ENVIO, p.CLASSIFICACAO_SEM_ENVIO);
    else if (devolucaoOuRefaturamento && c.extensao == ContextoDevolucao::Parcial)
        codigo = escolhe(p.CODIGO_INSTRUCAO_PARCIAL, p.INSTRUCAO_PARCIAL_DEPOSITO);
    else if (devolucaoOuRefaturamento && c.extensao == ContextoDevolucao::Integral)
        codigo = escolhe(p.CODIGO_INSTRUCAO_INTEGRAL, p.INSTRUCAO_INTEGRAL_DEPOSITO);
    // Type 8 matches none of the cases above, so this replaces no earlier choice.
    if (c.tipo == ContextoDevolucao::DevolucaoAbatimentoOutraVenda)
        codigo = escolhe(p.DEVOLUCAO_OUTRA_VENDA_C_ENVIO, p.DEVOLUCAO_OUTRA_VENDA_S_ENVIO);
    return codigo;
}

QString PropostaComplemento(const ContextoDevolucao& c, const TituloProposto& t)
{
    const auto geral = [](double v) { return platform::textOf(v); };
    // Composition "O" comes first and ignores the grouping, the extent and the title's values.
    if (c.composicaoComissao == QLatin1String("O")) return geral(Truncar(c.DESCONTO_SOBREPRECO));
    if (c.pedidoAgrupado != 1) {
        if (c.extensao == ContextoDevolucao::Integral || c.tipo == ContextoDevolucao::Bonificacao
            || c.tipo == ContextoDevolucao::Classificacao) {
            // With a discount of 90 and ICMS ST of 15, v is 105: an open value of 105 still covers
            // it and 105 is proposed, while an open value of 100 proposes 100.
            const double v = c.TOTAL_DESCONTO_2 + c.TOTAL_VALOR_ICMS_ST;
            return t.valorAberto >= v ? platform::formatNumber(QStringLiteral("0.00"), v) : geral(t.valorAberto);
        }
        // The items' total is proposed as it is, without a comparison with the title.
        return geral(c.TOTAL_GERAL);
    }
    // With a title of 100, an abatement of 30 and a discount of 80, the sum of 110 passes the
    // title and 70 is proposed. A discount of 70 fits exactly and is proposed whole.
    if (t.valor < t.abatimento + c.TOTAL_DESCONTO) return geral(t.valor - t.abatimento);
    return geral(c.TOTAL_DESCONTO);
}

} // namespace tulva::receivables::devolucoes
