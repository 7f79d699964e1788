#include "entry_notes/items/DifalItem.h"

#include "entry_notes/items/ValorItemEntrada.h"
#include "platform/Connection.h"

namespace tulva::entry_notes::items {

using namespace Qt::StringLiterals;

namespace {

using I128 = __int128;
constexpr I128 kCem = 100 * Currency::kScale;  // 100 in units of 10^-4
constexpr I128 k10e8 = I128(100000000);

// num / den to the cent, exactly: halves to the even cent (par) or away from zero.
Currency Centavos(I128 num, I128 den, bool par)
{
    if (den < 0) num = -num, den = -den;
    const bool negativo = num < 0;
    if (negativo) num = -num;
    I128 q = num / den;
    const I128 resto2 = (num % den) * 2;
    if (resto2 > den || (resto2 == den && (!par || q % 2 == 1))) ++q;
    if (negativo) q = -q;
    return Currency::fromUnits(static_cast<std::int64_t>(q * 100));
}

// pct % of x to the cent: R2 and RV halves to the even cent, DR away from zero.
Currency PorCento(Currency pct, Currency x, bool par) { return Centavos(I128(pct.units()) * x.units(), k10e8, par); }
Currency R2(Currency pct, Currency x) { return PorCento(pct, x, true); }
Currency RV(Currency pct, Currency x) { return PorCento(pct, x, true); }
Currency DR(Currency pct, Currency x) { return PorCento(pct, x, false); }
Currency RV(Currency x) { return RedondaValores(x, 2); }

const Currency kZero;
const Currency k100 = Currency::fromUnits(static_cast<std::int64_t>(kCem));

bool Vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

} // namespace

bool RecalculaDiferencial(const QString& situacaoNota, bool emEdicao, const QVariant& material,
                          const QVariant& classificacaoFiscal, const QVariant& cfop, const QVariant& situacaoIcms)
{
    const QString s = situacaoNota.left(1).toUpper();
    if (s == u"C"_s || s == u"F"_s || s == u"O"_s || s == u"R"_s) return false;
    if (!emEdicao) return false;
    return !Vazio(material) && !Vazio(classificacaoFiscal) && !Vazio(cfop) && !Vazio(situacaoIcms);
}

FormaDifal FormaCalculoDifal(bool solicitaBoletim, const QString& formaGravada, const std::function<QString()>& busca)
{
    if (solicitaBoletim) return {formaGravada, false};
    return {busca(), true};
}

const char* const kAvisoAliquotaTermino = "A Alíquota UF Término não foi informada.\rPor Favor Verifique!";

ResultadoPartilha CalculaDifalPartilha(const EntradaPartilha& e,
                                       const std::function<BaseValorDifal(const EntradaPartilha&)>& funcoes)
{
    ResultadoPartilha r;
    const Currency partilha = Currency::fromVariant(e.percentualPartilha);
    r.percentualPartilha = partilha == kZero ? k100 : partilha;
    const Currency pobreza = Currency::fromVariant(e.percentualPobreza);
    r.percentualPobreza = pobreza <= kZero ? kZero : pobreza;

    const auto zera = [&r](bool aviso) {
        r.alteraResultados = true;
        r.baseDestino = r.valorInicio = r.valorDestino = r.valorPobreza = kZero;
        r.avisoAliquota = aviso;
    };
    if (!(e.aliquotaDestino > kZero && e.aliquotaInterestadual > kZero && r.percentualPartilha > kZero)) {
        zera(e.aliquotaDestino <= kZero);
        return r;
    }
    if (e.valorMercadoria <= kZero) return r;

    EntradaPartilha dados = e;
    dados.percentualPartilha = r.percentualPartilha.toDouble();
    dados.percentualPobreza = r.percentualPobreza.toDouble();
    const BaseValorDifal ht = funcoes(dados);
    const Currency h = ht.base;
    const Currency w = R2(e.aliquotaInterestadual, e.baseIcms); // the origin ICMS
    Currency b = ht.valor;
    const Currency fundo = r.percentualPobreza;
    const Currency share = r.percentualPartilha;

    if (e.forma == u"U"_s) {
        r.baseDestino = h; // stored unreduced
        Currency reduzida = h;
        if (e.reducaoDestino > kZero) {
            reduzida = DR(k100 - e.reducaoDestino, h);
            b = R2(e.aliquotaDestino, reduzida) - w;
        }
        r.valorDestino = R2(share, b);
        r.valorInicio = R2(k100 - share, b);
        r.valorPobreza = fundo <= kZero ? kZero : R2(fundo, reduzida);
        r.alteraResultados = true;
        return r;
    }

    if (e.reducaoDestino <= kZero && fundo <= kZero) {
        r.baseDestino = h;
    } else {
        Currency g = RV(e.baseIcms - w);
        if (e.reducaoDestino > kZero) g = RV(k100 - e.reducaoDestino, g);
        Currency j = e.aliquotaDestino + fundo; // J in percent
        if (j >= k100 && e.aliquotaDestino < k100) j = e.aliquotaDestino;
        if (k100 - j <= kZero) {
            zera(true); // 1 − J of 0 or less: no destination base
            return r;
        }
        // L = RV(G / (1 − J)), exactly: G·100 / (100 − J%) to the cent.
        const Currency l = Centavos(I128(g.units()) * Currency::kScale, I128((k100 - j).units()), true);
        r.baseDestino = l;
        b = RV(j, l) - w;
    }
    r.valorPobreza = fundo <= kZero ? kZero : RV(fundo, e.baseIcms);
    r.valorDestino = RV(share, b - r.valorPobreza);
    r.valorInicio = RV(b - r.valorPobreza - r.valorDestino);
    r.alteraResultados = true;
    return r;
}

DeducaoPisCofins FlagsDeducaoPisCofins(bool possuiExcecao, const DeducaoPisCofins& daSituacao,
                                       const std::optional<DeducaoPisCofins>& daEmpresa)
{
    if (possuiExcecao) return daSituacao;
    return daEmpresa.value_or(DeducaoPisCofins{});
}

std::optional<DeducaoPisCofins> LeDeducaoEmpresa(platform::Connection& banco, const QVariant& empresa)
{
    const platform::Result r = banco.exec(uR"(
        SELECT COALESCE(deduz_icms_pis, 0), COALESCE(deduz_icms_cofins, 0),
               COALESCE(deduz_fecp_base_pis, 0), COALESCE(deduz_fecp_base_cofins, 0)
          FROM tulva_fis.empresa
         WHERE codigo_empresa = CAST(:empresa AS numeric))"_s,
                                          {{u"empresa"_s, empresa}});
    if (r.rowCount() == 0) return std::nullopt;
    return DeducaoPisCofins{r.value(0, 0).toInt() == 1, r.value(0, 1).toInt() == 1, r.value(0, 2).toInt() == 1,
                            r.value(0, 3).toInt() == 1};
}

std::optional<BasesPisCofins> DeduzBasePisCofinsLiminar(int liminar, const DeducaoPisCofins& f, Currency frete,
                                                        Currency desconto, Currency despesas, Currency mercadoria,
                                                        Currency icmsDestacado, Currency combatePobreza)
{
    if (liminar != 1) return std::nullopt;
    const Currency s = mercadoria + despesas - desconto + frete;
    BasesPisCofins b;
    b.pis = s - (f.icmsPis ? icmsDestacado : kZero) - (f.fecpPis ? combatePobreza : kZero);
    b.cofins = s - (f.icmsCofins ? icmsDestacado : kZero) - (f.fecpCofins ? combatePobreza : kZero);
    if (b.pis < kZero) b.pis = kZero;
    if (b.cofins < kZero) b.cofins = kZero;
    return b;
}

} // namespace tulva::entry_notes::items
