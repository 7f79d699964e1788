/*
 * Turns a sheet row into one update-or-insert on tulva_ven.liberacao_preco, and the removal of a
 * row into one DELETE. Both entry points take the same path: open a transaction, take the advisory
 * lock in a statement of its own, run the change, commit. They share the condition kDaLinha and
 * the parameter set of chave, so a posting and a deletion with the same header and product select
 * the same releases.
 */
#include "orders/prices/PlanilhaLiberacao.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"

using namespace Qt::StringLiterals;

namespace tulva::orders::prices {

namespace {

// The releases of a product for the header whose validity holds both dates.
const char* const kDaLinha = R"(
       l.sequencial_produto = CAST(:sequencial_produto AS numeric)
   AND l.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND l.codigo_representante = CAST(:codigo_representante AS numeric)
   AND l.codigo_cliente = CAST(:codigo_cliente AS numeric)
   AND l.sequencial_tabela_preco = CAST(:sequencial_tabela_preco AS numeric)
   AND coalesce(l.sequencial_condicao_pagamento, 0) = CAST(:sequencial_condicao_pagamento AS numeric)
   AND CAST(:data_vencimento AS date) BETWEEN l.data_vencimento AND coalesce(l.data_vencimento_final, l.data_vencimento)
   AND CAST(:data_vencimento_final AS date) BETWEEN l.data_vencimento AND coalesce(l.data_vencimento_final, l.data_vencimento))";

// Two sessions posting one product for one header take turns here, so the second updates the
// release the first inserted instead of adding another.
const char* const kTrava = R"(
SELECT pg_advisory_xact_lock(hashtextextended(concat_ws('/', 'liberacao_preco',
         CAST(:codigo_empresa AS numeric), CAST(:codigo_representante AS numeric), CAST(:codigo_cliente AS numeric),
         CAST(:sequencial_tabela_preco AS numeric), CAST(:sequencial_condicao_pagamento AS numeric),
         CAST(:sequencial_produto AS numeric)), 0)))";

// kDaLinha fills %1. The UPDATE returns a row for each release it changed and the INSERT runs when
// it returned none. A matching release has its validity replaced by the sheet's period: one valid
// from 1 to 31 March, posted for 10 to 20 March, ends up valid from 10 to 20. Posted for 25 March
// to 5 April, the end falls outside its validity, so a second release is inserted beside it.
const char* const kAtualiza = R"(
WITH atualizadas AS (
  UPDATE tulva_ven.liberacao_preco l /*PRG# 6575*/
     SET preco_anterior = CAST(:preco_anterior AS numeric), preco_liberado = CAST(:preco_liberado AS numeric),
         peso_minimo_liberacao = CASE WHEN CAST(:rede AS integer) = 1 THEN NULL ELSE CAST(:peso_minimo_liberacao AS numeric) END,
         data_vencimento = CAST(:data_vencimento AS date), data_vencimento_final = CAST(:data_vencimento_final AS date),
         comissao = CAST(:comissao AS numeric), altera_comissao = CAST(:altera_comissao AS integer),
         rede = CAST(:rede AS integer), venda_liberada = CAST(:venda_liberada AS integer),
         liberado_preco_fora_alcada = CAST(:liberado_preco_fora_alcada AS integer), usuario = tulva.usuario_banco()
   WHERE %1
  RETURNING 1)
INSERT INTO tulva_ven.liberacao_preco
       (id_liberacao_preco, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
        codigo_empresa, sequencial_produto, preco_anterior, preco_liberado, peso_minimo_liberacao, data_vencimento,
        data_vencimento_final, comissao, altera_comissao, rede, venda_liberada, liberado_preco_fora_alcada, usuario)
SELECT CAST(:id_liberacao_preco AS numeric), CAST(:codigo_cliente AS numeric), CAST(:codigo_representante AS numeric),
       CAST(:sequencial_tabela_preco AS numeric), nullif(CAST(:sequencial_condicao_pagamento AS numeric), 0),
       CAST(:codigo_empresa AS numeric), CAST(:sequencial_produto AS numeric), CAST(:preco_anterior AS numeric),
       CAST(:preco_liberado AS numeric),
       CASE WHEN CAST(:rede AS integer) = 1 THEN NULL ELSE CAST(:peso_minimo_liberacao AS numeric) END,
       CAST(:data_vencimento AS date), CAST(:data_vencimento_final AS date), CAST(:comissao AS numeric),
       CAST(:altera_comissao AS integer), CAST(:rede AS integer), CAST(:venda_liberada AS integer),
       CAST(:liberado_preco_fora_alcada AS integer), tulva.usuario_banco()
 WHERE NOT EXISTS (SELECT 1 FROM atualizadas))";

// The lock text uses neither date of this set, so postings of one product and header wait for each
// other even when their periods differ. A condition of 0 finds the releases stored with Null,
// through the coalesce in kDaLinha.
platform::Params chave(const CabecalhoPlanilha& c, double produto)
{
    return {{u"sequencial_produto"_s, produto},
            {u"codigo_empresa"_s, c.empresa},
            {u"codigo_representante"_s, c.representante},
            {u"codigo_cliente"_s, c.cliente},
            {u"sequencial_tabela_preco"_s, c.tabela},
            {u"sequencial_condicao_pagamento"_s, c.condicao},
            {u"data_vencimento"_s, c.inicio},
            {u"data_vencimento_final"_s, c.fim}};
}

} // namespace

void GravaLinhaPlanilha(platform::Connection& banco, const CabecalhoPlanilha& c, const LinhaPlanilha& l)
{
    // Leaves before a key is taken or a transaction opened; a release already stored for the row
    // stays as it is.
    if (l.precoLiberado == 0) return;
    platform::Params p = chave(c, l.produto);
    // Read by the INSERT half alone: an updated release keeps its own key and this one goes
    // unused.
    p.bind(u"id_liberacao_preco"_s, frame::ProximoSequencial(banco, u"TULVA_VEN.SQ_LIBERACAO_PRECO"_s));
    p.bind(u"preco_anterior"_s, l.precoAnterior);
    p.bind(u"preco_liberado"_s, l.precoLiberado);
    p.bind(u"peso_minimo_liberacao"_s, l.pesoMinimo);
    p.bind(u"comissao"_s, l.comissao);
    p.bind(u"altera_comissao"_s, l.alteraComissao);
    p.bind(u"rede"_s, c.rede ? 1 : 0);
    p.bind(u"venda_liberada"_s, l.vendaLiberada);
    p.bind(u"liberado_preco_fora_alcada"_s, l.foraAlcada);
    platform::Transaction unidade(banco);
    // The lock lasts until the transaction ends, so it has to follow the opening of the
    // transaction. It also has to be a separate statement: under PostgreSQL's read committed level
    // the next statement takes a fresh snapshot and sees the release that the session ahead has
    // just committed.
    banco.execute(QString::fromUtf8(kTrava), chave(c, l.produto));
    banco.execute(QString::fromUtf8(kAtualiza).arg(QString::fromUtf8(kDaLinha)), p);
    unidade.commit();
}

void ExcluiLinhaPlanilha(platform::Connection& banco, const CabecalhoPlanilha& c, double produto)
{
    platform::Transaction unidade(banco);
    // The same lock as in GravaLinhaPlanilha, so a deletion and a posting of one product and
    // header run one after the other.
    banco.execute(QString::fromUtf8(kTrava), chave(c, produto));
    // A release goes whole even when its validity is wider than the sheet's period: a period of 10
    // to 20 March removes one valid from 1 to 31 March.
    banco.execute(u"DELETE FROM tulva_ven.liberacao_preco l /*PRG# 6575*/ WHERE "_s + QString::fromUtf8(kDaLinha),
                  chave(c, produto));
    unidade.commit();
}

} // namespace tulva::orders::prices
