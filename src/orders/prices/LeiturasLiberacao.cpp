/*
 * Reads from the database what the price release rules need and turns each result into a plain
 * value, a list or an optional. Nothing is cached: each call runs its own query on the connection
 * it is given. Missing rows and null results become an empty list, false or nullopt, so callers
 * need not look at the raw result.
 */
#include "orders/prices/LeiturasLiberacao.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::orders::prices {

// Both EXISTS must hold for the same cp row, so the enclosing statement has to supply that alias.
// The table arrives by its sequential key, and the subquery finds the number that
// condicao_valida_tabela expects.
const char* const kCondicaoAdmissivelSql = R"(
       EXISTS (SELECT 1 FROM tulva_fin.cliente c
                 JOIN tulva_fin.condicao_situacao cs ON cs.sequencial_situacao_cliente = c.sequencial_situacao_cliente
                WHERE c.codigo_cliente = CAST(:codigo_cliente AS numeric)
                  AND cs.sequencial_condicao_pagamento = cp.sequencial_condicao_pagamento)
   AND EXISTS (SELECT 1 FROM tulva_ven.tabela_preco t
                WHERE t.sequencial_tabela_preco = CAST(:sequencial_tabela_preco AS numeric)
                  AND tulva_ven.condicao_valida_tabela(t.numero_tabela, cp.sequencial_condicao_pagamento)))";

std::vector<FaixaLiberacao> FaixasUsuario(platform::Connection& banco)
{
    const platform::Result r = banco.exec(uR"(
SELECT f.percentual_minimo, f.percentual_maximo, f.tipo_faixa
  FROM tulva_ven.faixa_liberacao_preco f
  JOIN tulva_ven.faixa_liberacao_preco_user u ON u.id_faixa_liberacao_preco = f.id_faixa_liberacao_preco
 WHERE trim(u.usuario) = trim(tulva.usuario_banco())
 ORDER BY f.percentual_minimo, f.id_faixa_liberacao_preco)"_s);
    // The query's order is kept, with the id settling equal minimums so that the sequence is the
    // same on each read. A null percentage is read as 0.
    std::vector<FaixaLiberacao> faixas;
    for (int i = 0; i < r.rowCount(); ++i)
        faixas.push_back({r.value(i, 0).toDouble(), r.value(i, 1).toDouble(), r.value(i, 2).toString().trimmed()});
    return faixas;
}

bool PermiteForaFaixa(platform::Connection& banco)
{
    const QVariant v = frame::PermissaoFuncionario(banco, u"permite_prec_fora_fx_liberacao"_s);
    return !platform::isNull(v) && v.toDouble() != 0;
}

PermissaoForaFaixa PermissaoForaFaixaDe(platform::Connection& banco)
{
    // The lambda holds a reference to the connection, not a copy, so banco must outlive the
    // returned function.
    return [&banco] { return PermiteForaFaixa(banco); };
}

bool CondicaoAdmissivel(platform::Connection& banco, const QVariant& cliente, const QVariant& tabela,
                        const QVariant& condicao)
{
    // The rule is selected as a boolean over the single condition row. A condition that does not
    // exist yields no row, hence a null scalar and false.
    const QVariant ok = banco.scalar(u"SELECT /*PRG# 295*/ "_s + QString::fromUtf8(kCondicaoAdmissivelSql)
                                         + u" FROM tulva_ven.condicao_pagamento cp"
                                           " WHERE cp.sequencial_condicao_pagamento = CAST(:condicao AS numeric)"_s,
                                     {{u"codigo_cliente"_s, platform::valueOrZero(cliente)},
                                      {u"sequencial_tabela_preco"_s, platform::valueOrZero(tabela)},
                                      {u"condicao"_s, platform::valueOrZero(condicao)}});
    return !platform::isNull(ok) && ok.toBool();
}

std::optional<PrecoTabela> PrecoTabelaProduto(platform::Connection& banco, const QVariant& tabela,
                                              const QVariant& produto, const QVariant& condicao, double quantidade)
{
    const platform::Result r = banco.exec(
        u"SELECT preco, preco_custo, venda_liberada FROM tulva_ven.preco_tabela_produto("
        "CAST(:tabela AS numeric), CAST(:produto AS numeric), CAST(:condicao AS numeric), CAST(:quantidade AS numeric))"_s,
        {{u"tabela"_s, tabela}, {u"produto"_s, produto}, {u"condicao"_s, platform::valueOrZero(condicao)},
         {u"quantidade"_s, quantidade}});
    // A row with a null price counts as no price, while a price of 0 is returned as a real one. A
    // null cost or flag becomes 0.
    if (r.rowCount() == 0 || platform::isNull(r.value(0, 0))) return std::nullopt;
    return PrecoTabela{r.value(0, 0).toDouble(), r.value(0, 1).toDouble(), r.value(0, 2).toInt()};
}

} // namespace tulva::orders::prices
