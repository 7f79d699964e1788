#include "entry_notes/items/DesoneracaoIcms.h"

#include "entry_notes/items/ImpostoItemEntrada.h"

namespace tulva::entry_notes::items {

namespace {

enum class Forma { Simples, Bruta, Reduzida, Limpa, Mantem };

struct Calculo {
    const EntradaDesoneracao& e;
    Desoneracao r;

    // A result of 0 or below leaves the reason and the code; below 0 it is stored as 0.
    void grava(double valor, int motivo, bool comCodigo)
    {
        r.valor = valor < 0 ? 0 : valor;
        if (valor > 0) {
            r.motivo = motivo;
            if (comCodigo) r.codigoAjuste = e.codigoAjuste;
        }
    }
    void limpa()
    {
        if (r.valor > 0) {
            r.valor = 0;
            r.motivo = QVariant();
            r.codigoAjuste = QVariant();
        }
    }
    void aplica(Forma f, int motivo = 9)
    {
        const double a = e.aliquota / 100;
        // The gross and reduced forms divide by 1 - rate: at 100 % there is nothing to exempt.
        if ((f == Forma::Bruta || f == Forma::Reduzida) && e.aliquota >= 100) f = Forma::Limpa;
        switch (f) {
        case Forma::Simples: grava(a * e.base, motivo, false); break;
        case Forma::Bruta: grava(e.valorMercadoria / (1 - a) * a, 9, true); break;
        case Forma::Reduzida:
            grava((1 - a * (1 - e.reducao / 100)) * e.valorMercadoria / (1 - a) - e.valorMercadoria, 9, true);
            break;
        case Forma::Limpa: limpa(); break;
        case Forma::Mantem: break;
        }
    }
};

// The SUFRAMA registration valid on the entry date, or a public body.
bool SuframaOuOrgaoPublico(const EntradaDesoneracao& e)
{
    const bool suframaValida = !e.suframa.isEmpty() && e.dataValidadeSuframa.isValid()
                               && e.dataEntrada.isValid() && e.dataEntrada <= e.dataValidadeSuframa;
    return suframaValida || e.orgaoPublico;
}

Forma RegraT1(const EntradaDesoneracao& e)
{
    if (e.diferimento == 0 && e.tipoReducao >= 1)
        return e.aliquota > 0 && e.reducao > 0 ? Forma::Reduzida : Forma::Limpa;
    return e.aliquota > 0 && e.diferimento == 1 ? Forma::Bruta : Forma::Limpa;
}

// The tax-type table: its METODO_M column or the column of the other methods.
void TabelaTipo(Calculo& c, bool colunaM)
{
    const EntradaDesoneracao& e = c.e;
    const bool beneficio = e.exigeBeneficio && e.aliquota > 0 && e.possuiBeneficio;
    if (!beneficio) return c.aplica(Forma::Limpa);
    const bool resolucao = colunaM ? e.possuiResolucao != 0 : e.possuiResolucao == 1;
    if (e.tipoTributacao == 1) {
        if (colunaM && !resolucao) return c.aplica(Forma::Simples);
        return c.aplica(resolucao ? RegraT1(e) : Forma::Mantem);
    }
    if (resolucao) return c.aplica(Forma::Bruta);
    c.aplica(colunaM ? Forma::Simples : Forma::Mantem);
}

// The SUFRAMA or public-body exemption; false when the note is neither.
bool TesteSuframa(Calculo& c)
{
    if (!SuframaOuOrgaoPublico(c.e)) return false;
    c.aplica(Forma::Simples, c.e.orgaoPublico && c.e.suframa.isEmpty() ? 8 : 7);
    return true;
}

} // namespace

Desoneracao CalculaDesoneracaoIcms(const EntradaDesoneracao& e, const Desoneracao& atual)
{
    Calculo c{e, atual};
    if (e.metodo == u"METODO_M") {
        if (!TesteSuframa(c)) TabelaTipo(c, true);
    } else if (e.metodo == u"METODO_H") {
        if (!TesteSuframa(c)) TabelaTipo(c, false);
    } else if (e.metodo == u"METODO_E") {
        TabelaTipo(c, false);
    } else if (e.metodo == u"METODO_O" || e.metodo == u"METODO_P") {
        if (e.suframa.isEmpty()) TabelaTipo(c, false);
    }
    return c.r;
}

ValorDesonerado CalculaValorDesonerado(platform::Currency base, platform::Currency aliquota,
                                       platform::Currency aliquotaDesoneracao)
{
    // In units: ICMS = B × (100 - D) / 100 × A / 100 and the exempted part B × A / 100 - ICMS =
    // B × D × A / 10000, both exact over 10^12 before their one rounding.
    const __int128 cem = 100 * platform::Currency::kScale;
    const __int128 b = base.units(), a = aliquota.units(), d = aliquotaDesoneracao.units();
    const __int128 escala = cem * cem;
    return {ArredondaQuociente(2, b * (cem - d) * a, escala), ArredondaQuociente(2, b * d * a, escala)};
}

} // namespace tulva::entry_notes::items
