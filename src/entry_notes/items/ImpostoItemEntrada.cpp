#include "entry_notes/items/ImpostoItemEntrada.h"

#include "frame/Texto.h"
#include "platform/Connection.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::items {

namespace {

// a × b / c, rounded once to casas places.
Currency Quociente(unsigned casas, Currency a, Currency b, Currency c)
{
    return ArredondaQuociente(casas, static_cast<__int128>(a.units()) * b.units(), c.units());
}

const Currency kCem = Currency::fromUnits(100 * Currency::kScale);

Currency Centavos(Currency v) { return frame::ArredondaDecimais(2, v); }
Currency Centavos(Currency a, Currency b, Currency c) { return Quociente(2, a, b, c); }

// The value less its deferred part, kept at four places for the column to round.
Currency MenosDiferido(Currency valor, Currency diferido)
{
    if (diferido.units() == 0) return valor;
    return ArredondaQuociente(4, static_cast<__int128>(valor.units()) * (kCem - diferido).units(), kCem.units());
}

} // namespace

Currency ArredondaQuociente(unsigned casas, __int128 numerador, __int128 denominador)
{
    if (denominador == 0) return {};
    const bool negativo = (numerador < 0) != (denominador < 0);
    const __int128 n = numerador < 0 ? -numerador : numerador;
    const __int128 d = denominador < 0 ? -denominador : denominador;
    __int128 q = n / d;
    if (n % d != 0) q |= 1;
    return frame::ArredondaDecimais(casas, Currency::fromUnits(static_cast<std::int64_t>(negativo ? -q : q)));
}

ImpostoItem CalculaImpostoItemEntrada(const EntradaImpostoItem& e, const OutrosItensNota& outros,
                                      Currency valorTotalItem)
{
    ImpostoItem r{e.aliquota, e.reducao, e.base, e.valorIcms, {}, {}};
    const Currency zero;
    if (e.descontoNota > zero) r.descontoRateado = Centavos(e.valorMercadoria, e.descontoNota, e.totalNota);
    if (e.despesasNota > zero) r.despesaRateada = Centavos(e.valorMercadoria, e.despesasNota, e.totalNota);
    if (e.rateiaResiduo && outros.quantidade > 0 && (e.descontoNota > zero || e.despesasNota > zero)
        && valorTotalItem >= outros.maiorValorTotal) {
        const Currency residuoDesconto = e.descontoNota - outros.descontos - r.descontoRateado;
        const Currency residuoDespesa = e.despesasNota - outros.despesas - r.despesaRateada;
        if (residuoDesconto != zero) r.descontoRateado += residuoDesconto;
        if (residuoDespesa != zero) r.despesaRateada += residuoDespesa;
    }
    Currency s = e.valorMercadoria + e.ipiNaBase + r.despesaRateada + e.frete;
    if (!e.naoConsideraDesconto) s -= r.descontoRateado;

    if (e.tipoTributacao != 1 && !e.especial090) {
        r.aliquota = zero;
        r.reducao = zero;
        if (r.base == zero || e.atualizaBase) r.base = Centavos(s);
        if (e.calculaValor) r.valorIcms = zero;
        return r;
    }
    if (e.tipoTributacao != 1) { // "090" of a transfer or special regime
        r.valorIcms = MenosDiferido(r.base.percent(r.aliquota), e.icmsDiferido);
        return r;
    }
    if ((r.base == zero || e.atualizaBase) && e.valorMercadoria > zero) r.base = Centavos(s - s.percent(r.reducao));
    if (!e.calculaValor) return r;
    if (!e.pais5860) {
        r.valorIcms = r.base.percent(r.aliquota);
    } else {
        const unsigned casas = e.moedaNacional ? 0 : 2;
        r.base = frame::ArredondaDecimais(casas, r.base);
        // base / ((rate + 100) / rate): the tax included in the price.
        r.valorIcms = r.aliquota == zero ? zero : Quociente(casas, r.base, r.aliquota, r.aliquota + kCem);
        r.base -= r.valorIcms;
    }
    r.valorIcms = MenosDiferido(r.valorIcms, e.icmsDiferido);
    return r;
}

OutrosItensNota LeOutrosItensNota(platform::Connection& banco, const QVariant& sequencialNota,
                                  const QVariant& sequencialItem)
{
    const platform::Result q = banco.exec(uR"(SELECT /*PRG #1755*/ COUNT(*), COALESCE(SUM(desconto_nota), 0),
                  COALESCE(SUM(despesas_acessorias), 0), COALESCE(MAX(valor_total), 0)
             FROM tulva_mat.item_entrada
            WHERE sequencial_nota_entrada = CAST(:nota AS numeric)
              AND sequencial_item_entrada IS DISTINCT FROM CAST(:item AS numeric))"_s,
                                          {{u"nota"_s, sequencialNota}, {u"item"_s, sequencialItem}});
    OutrosItensNota o;
    o.quantidade = q.value(0, 0).toInt();
    o.descontos = Currency::fromVariant(q.value(0, 1));
    o.despesas = Currency::fromVariant(q.value(0, 2));
    o.maiorValorTotal = Currency::fromVariant(q.value(0, 3));
    return o;
}

EstadoDiferimento HabilitaDiferimento(int diferimento)
{
    return diferimento == 1 ? EstadoDiferimento{true, false} : EstadoDiferimento{false, true};
}

int LeDiferimento(platform::Connection& banco, const QString& codigoSituacao)
{
    const platform::Result q = banco.exec(
        u"SELECT /*PRG #1755*/ COALESCE(diferimento, 0) FROM tulva_fis.situacao_tributaria WHERE codigo = :c"_s,
        {{u"c"_s, codigoSituacao}});
    return q.rowCount() > 0 ? q.value(0, 0).toInt() : 0;
}

} // namespace tulva::entry_notes::items
