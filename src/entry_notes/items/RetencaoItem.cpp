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

namespace {
// A tax type t valid for the entry category :categoria.
constexpr const char* kTipoValidoParaCategoria = R"(t.entrada = 1 AND t.reinf_retencao_previdenciaria = 1
           AND (COALESCE(t.permitir_todas_categorias, 1) = 1
                OR EXISTS (SELECT 1 FROM tulva_fis.tipo_imposto_categoria_entrada c
                            WHERE c.codigo_tipo_imposto = t.codigo_tipo_imposto
                              AND c.sequencial_categoria_entrada = CAST(:categoria AS numeric))))";
} // namespace

QString SqlPesquisaTiposImpostoRetencao()
{
    return uR"(SELECT t.codigo_tipo_imposto AS "Código", t.descricao AS "Nome" FROM tulva_fis.tipo_imposto t WHERE )"_s
           + QString::fromUtf8(kTipoValidoParaCategoria);
}

const char* const kSqlPesquisaTiposServicoRetencao =
    R"(SELECT codigo AS "Código", descricao AS "Descrição" FROM tulva_fis.v_reinf_classificacao_servicos)";

std::optional<QString> LeTipoServicoRetencao(platform::Connection& banco, const QVariant& codigo)
{
    const platform::Result r = banco.exec(uR"(SELECT descricao FROM tulva_fis.v_reinf_classificacao_servicos
                                               WHERE codigo = CAST(:codigo AS numeric))"_s,
                                          {{u"codigo"_s, codigo}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.value(0, 0).toString();
}

const char* const kTipoServicoNaoEncontrado = "Código tipo serviço informado não foi encontrado.";

std::optional<TipoImpostoRetencao> LeTipoImpostoRetencao(platform::Connection& banco, const QVariant& codigo,
                                                         const QVariant& categoria)
{
    const platform::Result r = banco.exec(uR"(
        SELECT t.descricao, COALESCE(t.reinf_aliquota_principal, 0), COALESCE(t.reinf_aliquota_cprb, 0),
               COALESCE(t.reinf_aliquota_15_anos, 0), COALESCE(t.reinf_aliquota_20_anos, 0),
               COALESCE(t.reinf_aliquota_25_anos, 0), COALESCE(t.permitir_aliquotas_diversas, 0)
          FROM tulva_fis.tipo_imposto t
         WHERE t.codigo_tipo_imposto = CAST(:codigo AS numeric) AND )"_s
                                              + QString::fromUtf8(kTipoValidoParaCategoria),
                                          {{u"codigo"_s, codigo}, {u"categoria"_s, categoria}});
    if (r.rowCount() == 0) return std::nullopt;
    TipoImpostoRetencao t;
    t.descricao = r.value(0, 0).toString();
    t.aliquotaPrincipal = Currency::fromVariant(r.value(0, 1));
    t.aliquotaCprb = Currency::fromVariant(r.value(0, 2));
    t.aliquota15 = Currency::fromVariant(r.value(0, 3));
    t.aliquota20 = Currency::fromVariant(r.value(0, 4));
    t.aliquota25 = Currency::fromVariant(r.value(0, 5));
    t.aliquotasDiversas = r.value(0, 6).toInt() != 0;
    return t;
}

bool PrevidenciaSobreReceitaBruta(platform::Connection& banco, const QVariant& fornecedor)
{
    return banco.scalar(uR"(SELECT previdencia_sobre_receita_bru FROM tulva_mat.fornecedor
                             WHERE codigo_fornecedor = CAST(:fornecedor AS numeric))"_s,
                        {{u"fornecedor"_s, fornecedor}})
               .toInt()
           == 1;
}

const char* const kTipoImpostoNaoEncontrado =
    "Código tipo imposto informado não foi encontrado.\r Verifique o cadastro de Tipo Imposto!";

} // namespace tulva::entry_notes::items
