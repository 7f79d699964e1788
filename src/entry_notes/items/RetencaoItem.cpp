#include "entry_notes/items/RetencaoItem.h"

#include "platform/Connection.h"

namespace tulva::entry_notes::items {

using namespace Qt::StringLiterals;

Currency AliquotaPrincipalRetencao(bool previdenciaSobreReceitaBruta, Currency aliquotaPrincipal, Currency aliquotaCprb)
{
    return previdenciaSobreReceitaBruta ? aliquotaCprb : aliquotaPrincipal;
}

std::optional<Currency> BaseRetencaoProposta(Currency baseAtual, Currency mercadoria, Currency despesas, Currency desconto,
                                             bool naoConsideraDesconto)
{
    if (baseAtual != Currency()) return std::nullopt;
    return mercadoria + despesas - (naoConsideraDesconto ? Currency() : desconto);
}

void TotalizaRetencaoPrevidencia(ValoresRetencao& v)
{
    v.totalPrincipal = v.retencaoPrincipal - v.subcontratado - v.processoPrincipal;
    v.totalAdicional = v.retencaoAdicional - v.processoAdicional;
    v.totalGeral = v.totalPrincipal + v.totalAdicional;
}

void AplicaRetencaoPrevidencia(ValoresRetencao& v, const ResultadoProcedimento& p, bool emEdicao, bool liberaPrincipal,
                               bool liberaAdicional)
{
    if (!emEdicao) return;
    if (!liberaPrincipal) v.retencaoPrincipal = p.principal;
    if (!liberaAdicional) v.retencaoAdicional = p.adicional;
    TotalizaRetencaoPrevidencia(v);
}

ResultadoProcedimento CalcularImpostosPrevidencia(platform::Connection& banco, const ValoresRetencao& v)
{
    const auto n = [](Currency c) { return QVariant(c.toString()); };
    const platform::Result r = banco.exec(uR"(
        CALL tulva_mat_pkg_item_entrada.calcular_impostos_previdencia(
               p_prev_base_calculo => CAST(:base AS float8), p_prev_aliquota => CAST(:aliquota AS float8),
               p_valor_principal => CAST(0 AS float8),
               p_prev_base_15_anos => CAST(:b15 AS float8), p_prev_aliquota_15_anos => CAST(:a15 AS float8),
               p_prev_base_20_anos => CAST(:b20 AS float8), p_prev_aliquota_20_anos => CAST(:a20 AS float8),
               p_prev_base_25_anos => CAST(:b25 AS float8), p_prev_aliquota_25_anos => CAST(:a25 AS float8),
               p_valor_adicional => CAST(0 AS float8)))"_s,
                                          {{u"base"_s, n(v.baseCalculo)}, {u"aliquota"_s, n(v.aliquota)},
                                           {u"b15"_s, n(v.base15)}, {u"a15"_s, n(v.aliquota15)},
                                           {u"b20"_s, n(v.base20)}, {u"a20"_s, n(v.aliquota20)},
                                           {u"b25"_s, n(v.base25)}, {u"a25"_s, n(v.aliquota25)}});
    ResultadoProcedimento p;
    if (r.rowCount() > 0) {
        p.principal = Currency::fromVariant(r.value(0, u"p_valor_principal"_s));
        p.adicional = Currency::fromVariant(r.value(0, u"p_valor_adicional"_s));
    }
    return p;
}

} // namespace tulva::entry_notes::items
