// The payables list's statement: its derived columns, its blocks and its opening.
#include "payables/titles/ConsultaTitulosPagar.h"

#include "frame/TrechoSQL.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/JitOff.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QDate>

namespace tulva::payables::titles {

namespace {

// Every parameter stands once, typed, in the row "p", always live, so an opener may bind any of
// them whichever blocks are on. A search block is one line; its "==" becomes the chosen operator.
const char* const kSql = R"(
WITH p AS NOT MATERIALIZED (
  SELECT CAST(:EMPRESA AS numeric) AS empresa, CAST(:CHAVE AS numeric) AS chave, CAST(:ABERTO AS text) AS aberto,
         CAST(:LIQUIDADO AS text) AS liquidado, CAST(:VENCIDO AS text) AS vencido, CAST(:HOJE AS date) AS hoje,
         CAST(:USUARIO AS text) AS usuario, CAST(:RETORNO_PAGFOR AS numeric) AS retorno_pagfor,
         CAST(:NUMERO_TITULO AS text) AS numero_titulo, CAST(:CODIGO_ESPECIE AS text) AS codigo_especie,
         CAST(:NUMERO_TITULO_BANCO AS text) AS numero_titulo_banco, CAST(:FAVORECIDO AS text) AS favorecido,
         CAST(:NOME_FANTASIA AS text) AS nome_fantasia, CAST(:DATA_EMISSAO AS date) AS data_emissao,
         CAST(:DATA_VENCIMENTO AS date) AS data_vencimento, CAST(:DATA_BAIXA AS date) AS data_baixa,
         CAST(:VALOR AS numeric) AS valor, CAST(:CODIGO_FORNECEDOR AS text) AS codigo_fornecedor),
cfg AS MATERIALIZED (SELECT c.moeda_nacional FROM tulva.config_tulva c LIMIT 1)
SELECT /*PRG #4043*/ t.*,
       et.codigo_especie, et.descricao AS descricao_especie_titulo,
       ind.mascara, ind.cifra, ind.descricao AS descricao_indice,
       f.razao_social AS favorecido, f.nome_fantasia AS nome_fantasia_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cli.cgc ELSE f.cgc END AS cgc_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cli.razao_social ELSE f.razao_social END AS razao_social_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN cli.tipo_pessoa ELSE f.tipo_pessoa END AS tipo_pessoa_fornecedor,
       CASE WHEN t.codigo_cliente IS NOT NULL THEN t.codigo_cliente ELSE t.codigo_fornecedor END AS codigo_cliente_fornecedor,
       f.codigo_banco AS codigo_banco_f, f.codigo_agencia AS codigo_agencia_f, f.digito_agencia AS digito_agencia_f,
       f.conta_corrente AS conta_corrente_f, f.digito_conta_corrente AS digito_conta_corrente_f,
       fav.razao_social AS razao_favorecido,
       emp.razao_social AS razao_social_empresa, loc.razao_social AS razao_social_local, bco.nome AS nome_banco,
       CASE t.situacao_aprovacao WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado'
                                 WHEN 'R' THEN 'Não Aprovado' END AS situacao,
       ap.usuario_visto, to_char(ap.data_visto, 'DD/MM/YYYY HH24:MI:SS') AS data_visto,
       ap.usuario_aprovacao, to_char(ap.data_aprovacao, 'DD/MM/YYYY HH24:MI:SS') AS data_aprovacao,
       coalesce(ap.existe_visto, 0) AS existe_visto, coalesce(ap.existe_aprovacao, 0) AS existe_aprovacao,
       CASE WHEN t.data_baixa IS NULL
             AND EXISTS (SELECT 1 FROM tulva_fin.item_pagamento_eletronico i
                          WHERE i.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND i.retorno IS NULL)
            THEN 1 ELSE 0 END AS retorno,
       CASE WHEN md.descricoes > 1 THEN 'DIVERSAS' ELSE md.descricao END AS descricao_modalidade_pagamento,
       CASE WHEN pg.bancos > 1 THEN 'DIVERSOS' ELSE coalesce(pg.banco, '0') END AS codigo_banco_pagamento,
       CASE WHEN pg.agencias > 1 THEN 'DIVERSAS' ELSE coalesce(pg.agencia, '0') END AS codigo_agencia_pagamento,
       CASE WHEN pg.contas > 1 THEN 'DIVERSAS' ELSE coalesce(pg.conta, '0') END AS numero_conta_pagamento,
       CASE WHEN pg.documentos > 1 THEN 'DIVERSOS' ELSE coalesce(pg.documento, '0') END AS documento_pagamento,
       CASE WHEN ccb.id_contrato_cambio IS NULL THEN 0 ELSE 1 END AS contrato_cambio,
       CASE t.tipo_desconto WHEN 'P' THEN '%' WHEN 'V' THEN '$' END AS desc_tipo_desconto,
       to_char(t.data_redirecionamento, 'DD/MM/YYYY HH24:MI:SS') AS data_hora_redirecionamento,
       coalesce(cce.cnpj_cpf, fcce.cgc) AS cgc_favorecido,
       nullif(concat(coalesce(cce.codigo_banco, fcce.codigo_banco), '-', bfav.nome), '-') AS banco_fav,
       nullif(concat(coalesce(cce.agencia, fcce.codigo_agencia), '-', coalesce(cce.digito_agencia, fcce.digito_agencia)), '-') AS codigo_agencia_fav,
       nullif(concat(coalesce(cce.conta, fcce.conta_corrente), '-', coalesce(cce.digito_conta, fcce.digito_conta_corrente)), '-') AS conta_corrente_fav,
       coalesce(cce.tipo_pessoa, fcce.tipo_pessoa) AS tipo_pessoa_favorecido_cce,
       coalesce(cce.codigo_banco, fcce.codigo_banco) AS codigo_banco_favorecido_cce,
       coalesce(cce.agencia, fcce.codigo_agencia) AS agencia_favorecido_cce,
       coalesce(cce.digito_agencia, fcce.digito_agencia) AS digito_agencia_cce,
       coalesce(cce.conta, fcce.conta_corrente) AS conta_favorecido_cce,
       coalesce(cce.digito_conta, fcce.digito_conta_corrente) AS digito_conta_favorecido_cce,
       d.cambio AS valor_cambio, d.cotacao AS cotacao_hoje,
       concat(to_char(p.hoje, 'DD/MM/YYYY'), ' - ', to_char(d.cotacao, 'FM9999990D000')) AS cotacao_dia,
       t.valor AS valor_total,
       CASE WHEN d.estrangeiro THEN t.valor * d.cambio ELSE t.valor END AS valor_titulo,
       d.atualizado AS valor_liquido,
       CASE WHEN d.estrangeiro THEN (t.valor - d.liquidado) * d.cotacao ELSE d.atualizado END AS valor_atualizado,
       CASE WHEN d.estrangeiro THEN t.valor - d.liquidado ELSE d.atualizado / nullif(d.cotacao, 0) END AS valor_atualizado_dolar,
       d.liquidado AS valor_liquido_dolar,
       d.aberto AS valor_aberto,
       p.aberto AS p_aberto, p.vencido AS p_vencido, p.liquidado AS p_liquidado, p.chave AS p_chave, p.hoje AS p_hoje,
       p.usuario, p.empresa AS p_empresa, p.numero_titulo AS p_numero_titulo, p.codigo_especie AS p_codigo_especie,
       p.numero_titulo_banco AS p_numero_titulo_banco, p.favorecido AS p_favorecido, p.nome_fantasia AS p_nome_fantasia,
       p.data_emissao AS p_data_emissao, p.data_vencimento AS p_data_vencimento, p.data_baixa AS p_data_baixa,
       p.valor AS p_valor, p.retorno_pagfor AS p_retorno_pagfor
  FROM p
  CROSS JOIN tulva_fin.titulo_pagar t
  CROSS JOIN cfg
  LEFT JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = t.codigo_indice
  LEFT JOIN tulva_fin.banco bco ON bco.codigo_banco = t.codigo_banco
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
  LEFT JOIN tulva_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido
  LEFT JOIN tulva_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN tulva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
  LEFT JOIN tulva_fis.empresa loc ON loc.codigo_empresa = t.codigo_empresa_local
  LEFT JOIN tulva_fin.contrato_cambio ccb ON ccb.id_contrato_cambio = t.id_contrato_cambio
  LEFT JOIN tulva_fin.conta_corrente_entidade cce ON cce.id_conta_corrente_entidade = t.id_conta_corrente_entidade
  LEFT JOIN LATERAL (SELECT x.* FROM tulva_mat.fornecedor x WHERE x.id_entidade = cce.id_entidade_favorecido
                      ORDER BY x.codigo_fornecedor LIMIT 1) fcce ON cce.id_entidade_favorecido IS NOT NULL
  LEFT JOIN tulva_fin.banco bfav ON bfav.codigo_banco = coalesce(cce.codigo_banco, fcce.codigo_banco)
  -- The approval history once per title: counts and the latest endorsement and approval.
  LEFT JOIN (SELECT a.sequencial_titulo_pagar,
                    count(*) FILTER (WHERE a.tipo = 'V') AS existe_visto, count(*) FILTER (WHERE a.tipo = 'A') AS existe_aprovacao,
                    (array_agg(a.usuario ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC) FILTER (WHERE a.tipo = 'V'))[1] AS usuario_visto,
                    max(a.data) FILTER (WHERE a.tipo = 'V') AS data_visto,
                    (array_agg(a.usuario ORDER BY a.data DESC, a.id_titulo_pagar_aprovacao DESC) FILTER (WHERE a.tipo = 'A'))[1] AS usuario_aprovacao,
                    max(a.data) FILTER (WHERE a.tipo = 'A') AS data_aprovacao
               FROM tulva_fin.titulo_pagar_aprovacao a WHERE a.sequencial_titulo_pagar IS NOT NULL
              GROUP BY a.sequencial_titulo_pagar) ap ON ap.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  LEFT JOIN (SELECT m.sequencial_titulo_pagar, count(DISTINCT m.descricao_modalidade) AS descricoes,
                    max(m.descricao_modalidade) AS descricao
               FROM tulva_fin.titulo_pagar_modalidade m GROUP BY m.sequencial_titulo_pagar) md
         ON md.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  -- What each title paid, once per title: the net total, what the payments up to today settled in
  -- the title's index (each payment at the index's latest value up to its day), and the banks,
  -- branches, accounts and documents of the payments' movements.
  LEFT JOIN (SELECT v.sequencial_titulo_pagar,
                    sum(coalesce(v.valor_bruto / nullif(coalesce(ic.valor,
                          CASE WHEN ti.codigo_indice IS NULL OR ti.codigo_indice = cfg.moeda_nacional THEN 1 END), 0), 0))
                      FILTER (WHERE CAST(v.data AS date) <= p.hoje) AS liquidado,
                    count(DISTINCT ag.codigo_banco) AS bancos, CAST(max(ag.codigo_banco) AS text) AS banco,
                    count(DISTINCT ag.codigo_agencia) AS agencias, max(ag.codigo_agencia) AS agencia,
                    count(DISTINCT cc.numero_conta) AS contas, max(cc.numero_conta) AS conta,
                    count(DISTINCT mb.sequencial_movimento_bancario) AS documentos,
                    max(concat('(', mb.codigo_especie_movimento, ') ', mb.documento)) AS documento
               FROM p CROSS JOIN cfg
               JOIN tulva_fin.v_pago_titulo_pagar v ON true
               JOIN tulva_fin.titulo_pagar ti ON ti.sequencial_titulo_pagar = v.sequencial_titulo_pagar
               LEFT JOIN LATERAL (SELECT c.valor FROM tulva_fin.indice_cotacao c
                                   WHERE c.codigo_indice = ti.codigo_indice AND c.data <= CAST(v.data AS date)
                                   ORDER BY c.data DESC LIMIT 1) ic ON true
               LEFT JOIN tulva_fin.movimento_bancario mb ON mb.sequencial_movimento_bancario = v.sequencial_movimento_bancario
               LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = mb.sequencial_conta_corrente
               LEFT JOIN tulva_fin.agencia ag ON ag.sequencial_agencia = cc.sequencial_agencia
              GROUP BY v.sequencial_titulo_pagar) pg ON pg.sequencial_titulo_pagar = t.sequencial_titulo_pagar
  -- The index's value of the server's day (TULVA_FIN.VALOR_INDICE: the national currency 1 on a
  -- day without a row of its own, any other index 0).
  LEFT JOIN LATERAL (SELECT c.valor FROM tulva_fin.indice_cotacao c
                      WHERE c.codigo_indice = t.codigo_indice AND c.data = p.hoje) hj ON true
  CROSS JOIN LATERAL (SELECT coalesce(hj.valor, CASE WHEN t.codigo_indice = cfg.moeda_nacional THEN 1 END, 0) AS cotacao,
                             t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional AS estrangeiro,
                             round(coalesce(pg.liquidado, 0), 2) AS liquidado) q
  CROSS JOIN LATERAL (SELECT tulva_fin_pkg_titulo_pagar.valor_aberto_regra(t.valor, t.data_baixa, pg.liquidado, p.hoje) AS aberto) a
  CROSS JOIN LATERAL (
    SELECT q.cotacao, q.estrangeiro, q.liquidado, a.aberto,
           CASE WHEN t.origem = 'T' AND ccb.id_contrato_cambio IS NOT NULL THEN ccb.valor_cambio ELSE q.cotacao END AS cambio,
           tulva_fin_pkg_titulo_pagar.valor_atualizado_regra(
             a.aberto, t.valor, t.abatimento, t.data_baixa, t.data_vencimento_original, t.multa, t.mora_diaria, t.valor_juros,
             t.data_desconto, t.desconto, t.tipo_desconto, t.desconto_diario, t.taxa_boleto, p.hoje) AS atualizado) d
 WHERE t.codigo_empresa IN (SELECT ep.codigo_empresa FROM tulva.empresas_permitidas ep WHERE ep.username = tulva.usuario_banco())
   AND t.codigo_empresa_local IN (SELECT ep.codigo_empresa FROM tulva.empresas_permitidas ep WHERE ep.username = tulva.usuario_banco())
   /*CRITERIO-A(R) AND t.data_baixa IS NULL CRITERIO-A(R)*/
   /*CRITERIO-B(R) AND t.data_vencimento >= p.hoje CRITERIO-B(R)*/
   /*CRITERIO-C(R) AND t.data_vencimento < p.hoje CRITERIO-C(R)*/
   /*CRITERIO-D(R) AND t.data_baixa > DATE '1500-01-01' CRITERIO-D(R)*/
   /*CRITERIO-U(R) AND t.usuario_criacao = p.usuario CRITERIO-U(R)*/
   /*CRITERIO-U2(R) AND EXISTS (SELECT 1 FROM tulva_fin.especie_titulo_usuario eu WHERE eu.id_especie_titulo = t.sequencial_especie_titulo AND eu.usuario = upper(p.usuario)) CRITERIO-U2(R)*/
   /*CRITERIO-E(R) AND t.codigo_empresa = p.empresa CRITERIO-E(R)*/
   /*CRITERIO-F(R) AND (t.data_vencimento >= p.hoje OR t.data_baixa > DATE '1500-01-01') CRITERIO-F(R)*/
   /*CRITERIO-00(R) AND t.numero_titulo == p.numero_titulo CRITERIO-00(R)*/
   /*CRITERIO-01(R) AND t.sequencial_titulo_pagar == p.chave CRITERIO-01(R)*/
   /*CRITERIO-02(R) AND et.codigo_especie == p.codigo_especie CRITERIO-02(R)*/
   /*CRITERIO-03(R) AND t.numero_titulo_banco == p.numero_titulo_banco CRITERIO-03(R)*/
   /*CRITERIO-04(R) AND f.razao_social == p.favorecido CRITERIO-04(R)*/
   /*CRITERIO-05(R) AND f.nome_fantasia == p.nome_fantasia CRITERIO-05(R)*/
   /*CRITERIO-06(R) AND CAST(t.data_emissao AS date) == p.data_emissao CRITERIO-06(R)*/
   /*CRITERIO-07(R) AND CAST(t.data_vencimento AS date) == p.data_vencimento CRITERIO-07(R)*/
   /*CRITERIO-08(R) AND CAST(t.data_baixa AS date) == p.data_baixa CRITERIO-08(R)*/
   /*CRITERIO-09(R) AND t.valor == p.valor CRITERIO-09(R)*/
   /*CRITERIO-10(R) AND CAST(t.codigo_fornecedor AS text) == p.codigo_fornecedor CRITERIO-10(R)*/
   /*CRITERIO-R(R) AND t.data_baixa IS NULL AND EXISTS (SELECT 1 FROM tulva_fin.item_pagamento_eletronico r WHERE r.sequencial_titulo_pagar = t.sequencial_titulo_pagar AND r.retorno IS NULL) CRITERIO-R(R)*/
/* Clausula ORDER BY */
ORDER BY t.data_vencimento, t.sequencial_titulo_pagar)";

// "==" replaced by the operator in the lines that name the block (the operator is one of the
// fixed list, checked by MontaCondicaoPesquisa).
QString TrocaOperador(const QString& sql, const QString& bloco, const QString& operador)
{
    // Works line by line so that only the chosen block's operator changes; the other search blocks
    // keep their "==" and stay switched off. With CRITERIO-09 and ">=", "t.valor == p.valor"
    // becomes "t.valor >= p.valor". Splitting and joining on the same character leaves the rest of
    // the text as it was.
    QStringList linhas = sql.split(u'\n');
    const QString marca = QStringLiteral("/*") + bloco + QStringLiteral("(");
    for (QString& linha : linhas)
        if (linha.contains(marca, Qt::CaseInsensitive)) linha.replace(QStringLiteral("=="), operador);
    return linhas.join(u'\n');
}

// Reads a parameter the opener may never have set: an unbound one comes back as an empty QVariant,
// the same as a Null, so antesDeAbrir can treat both as "not given".
QVariant Parametro(platform::Query& q, const QString& nome)
{
    const platform::QueryParam& p = q.param(nome);
    return p.bound() ? p.value() : QVariant();
}

} // namespace

// Returns the statement with its optional blocks off and each "==" in place. It is read as UTF-8
// because the text holds accented letters, as in "Não Aprovado". In a title of a foreign index,
// payments are turned into that index before they are subtracted: with a value of 300, a payment
// of 500 at 5 settles 100, and at today's 5.2 valor_atualizado is (300 - 100) * 5.2 = 1040. The
// cfg row is cross joined, so an empty tulva.config_tulva gives an empty list.
QString SqlTitulosPagar() { return QString::fromUtf8(kSql); }

// Names the blocks antesDeAbrir switches off before it chooses again. A block added to kSql has to
// be named here too, or once switched on it would stay on in later openings of the same text.
QStringList BlocosOpcionais()
{
    QStringList blocos = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                          QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-U"), QStringLiteral("CRITERIO-U2"),
                          QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-F")};
    // The search blocks follow the positions in CamposPesquisa, so a new search field brings its
    // block name along, but kSql still needs the matching line. Position 1 has to remain the
    // title's key, as antesDeAbrir uses BlocoPesquisa(1) for CHAVE.
    for (int i = 0; i < static_cast<int>(CamposPesquisa().size()); ++i) blocos << BlocoPesquisa(i);
    blocos << QStringLiteral("CRITERIO-R");
    return blocos;
}

// Binds the five choices an opener makes before opening; the day, the user and the search values
// are bound later by antesDeAbrir. An empresa of 0 adds no company condition, and a chave of 0
// means no single title is asked for. Any other chave makes the opening ignore the three status
// flags. Both travel as double, which is exact for whole numbers up to 2^53.
void DefineParametros(platform::Query& consulta, double empresa, double chave, bool aberto, bool liquidado, bool vencido)
{
    // The flags travel as the texts "S" and "N", and the statement hands them back in p_aberto,
    // p_liquidado and p_vencido.
    const auto sn = [](bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); };
    consulta.bind(QStringLiteral("EMPRESA"), empresa)
        .bind(QStringLiteral("CHAVE"), chave)
        .bind(QStringLiteral("ABERTO"), sn(aberto))
        .bind(QStringLiteral("LIQUIDADO"), sn(liquidado))
        .bind(QStringLiteral("VENCIDO"), sn(vencido));
}

// Attaches itself to the query through its two opening hooks, so the blocks and parameters are
// prepared however the query is opened, by Pesquisa or by a plain open(). Hooks already on the
// query are kept and called from the new ones.
ConsultaTitulosPagar::ConsultaTitulosPagar(platform::Query& consulta) : consulta_(consulta)
{
    // Read a row at a time: the whole result (about 150 texts a title) is never held beside the
    // rows made from it, which was a third of the list's peak (docs/BENCHMARKS.md).
    consulta_.setStreamed(true);
    // A query that already has a text keeps it; the default goes in only when the text is empty or
    // blank.
    if (consulta_.sql().trimmed().isEmpty()) consulta_.setSql(SqlTitulosPagar());
    auto antes = std::move(consulta_.beforeOpen);
    // The hook holds a bare this and a reference to the query, so this object must live as long as
    // the query can still be opened.
    consulta_.beforeOpen = [this, antes](platform::Dataset& ds) {
        // Runs before the earlier hook, which therefore finds the final text and all parameters
        // bound, and can still change a value before the statement runs.
        antesDeAbrir();
        if (antes) antes(ds);
    };
    auto depois = std::move(consulta_.afterOpen);
    consulta_.afterOpen = [this, depois](platform::Dataset& ds) {
        // The guard is released before the earlier hook is called, so whatever that hook runs is
        // no longer under it.
        jitOff_.reset();
        if (depois) depois(ds);
    };
}

// Defined here, where platform/JitOff.h is included, because destroying the guard held in jitOff_
// needs its complete type.
ConsultaTitulosPagar::~ConsultaTitulosPagar() = default;

// Starts a new search from a fresh statement. The order matters: the text, the parameters and
// pesquisa_ must all be in place before open(), whose beforeOpen hook reads them in antesDeAbrir.
// The list is closed first, so a search value that cannot be read leaves it closed.
void ConsultaTitulosPagar::Pesquisa(double empresa, bool aberto, bool liquidado, bool vencido, bool pagfor,
                                    const PesquisaTitulos& pesquisa)
{
    consulta_.close();
    // The text is loaded again because the last opening wrote its operator over the "==" of the
    // searched block. Without this, a second search on the same field with another operator would
    // find no "==" to replace and would run with the old one.
    consulta_.setSql(SqlTitulosPagar());
    // The key is set to 0 so that one left by an earlier opening neither narrows this search nor
    // switches the status flags off.
    DefineParametros(consulta_, empresa, 0, aberto, liquidado, vencido);
    consulta_.bind(QStringLiteral("RETORNO_PAGFOR"), pagfor ? 1 : 0);
    // Kept in the member since the hook takes no search argument; a later plain open() uses the
    // same search again.
    pesquisa_ = pesquisa;
    consulta_.open();
}

// Tells whether the user sees only the titles they created. The answer is true when
// visualizar_titulo_pagar is 0 or Null, and also when no employee has the session's user name,
// because the coalesce turns the missing row into 0. If several employees share the name, the one
// with the lowest codigo_funcionario decides. Names are compared without regard to case or outer
// spaces.
bool ConsultaTitulosPagar::VisualizaSomenteProprios() const
{
    platform::Connection& banco = consulta_.database()->connection();
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT coalesce((SELECT f.visualizar_titulo_pagar FROM tulva_rh.funcionario f
                          WHERE upper(trim(f.username)) = upper(trim(tulva.usuario_banco()))
                          ORDER BY f.codigo_funcionario LIMIT 1), 0))"));
    return platform::valueOrZero(r.value(0, 0)) == 0;
}

// Prepares one opening: reads the search, switches all optional blocks off, asks the server for
// the day and the user, chooses the blocks, writes the text back and binds each parameter again.
// It works on a local copy of the text, so an exception before the write leaves the query's own
// text unchanged.
void ConsultaTitulosPagar::antesDeAbrir()
{
    // A guard can still be here if the last opening never reached afterOpen. It is dropped now
    // because the assignment at the end would build the new guard before destroying the old one.
    jitOff_.reset();
    platform::Query& q = consulta_;

    // The search is read first: a value it cannot read stops the opening before anything runs.
    const std::optional<CondicaoPesquisa> condicao = MontaCondicaoPesquisa(pesquisa_);

    // The text may still have the blocks of the last opening switched on. Without this step, an
    // opening for company 3 followed by one with EMPRESA 0 would keep CRITERIO-E and look for
    // titles of company 0.
    QString sql = frame::AtivaTrechoSQL(q.sql(), BlocosOpcionais(), false);
    platform::Connection& banco = q.database()->connection();
    // Day and user come from the database session, not from the workstation, so due dates,
    // quotations and payments are all measured against the server's day, whatever the local clock
    // says.
    const platform::Result sessao = banco.exec(QStringLiteral(
        "SELECT current_date AS hoje, trim(tulva.usuario_banco()) AS usuario"));
    const QDate hoje = sessao.value(0, 0).toDate();
    const QString usuario = sessao.value(0, 1).toString();

    // Collects the blocks to switch on. In the statement each is a further AND, so every name
    // added can only narrow the list, on top of the permitted companies, which are checked outside
    // the blocks.
    QStringList ligados;
    if (VisualizaSomenteProprios()) ligados << QStringLiteral("CRITERIO-U");
    // Added on every opening: only titles whose species is granted to the user in
    // especie_titulo_usuario are listed, even when a single title is asked for by its key.
    ligados << QStringLiteral("CRITERIO-U2");
    const double empresa = platform::valueOrZero(Parametro(q, QStringLiteral("EMPRESA")));
    // With 0, or with no EMPRESA given, the list covers all the companies the user is permitted.
    if (empresa != 0) ligados << QStringLiteral("CRITERIO-E");
    // Exactly 1 limits the list to unsettled titles that have an electronic payment item still
    // without a return.
    if (platform::valueOrZero(Parametro(q, QStringLiteral("RETORNO_PAGFOR"))) == 1) ligados << QStringLiteral("CRITERIO-R");
    // Not const, because a search by key further down replaces it.
    double chave = platform::valueOrZero(Parametro(q, QStringLiteral("CHAVE")));
    // A title asked for by key is shown whether it is open, overdue or settled: its block takes
    // the place of the status blocks, always with "=".
    if (chave != 0) {
        ligados << BlocoPesquisa(1);
        sql = TrocaOperador(sql, BlocoPesquisa(1), QStringLiteral("="));
    } else {
        // Without a key, the three flags as bound by the opener decide the status blocks; a flag
        // never bound arrives here as an empty value.
        ligados << BlocosSituacao(Parametro(q, QStringLiteral("ABERTO")), Parametro(q, QStringLiteral("LIQUIDADO")),
                                  Parametro(q, QStringLiteral("VENCIDO")));
    }
    // The field search comes on top of the blocks chosen so far. Only the operator goes into the
    // text; the value travels as a bound parameter.
    if (condicao) {
        ligados << condicao->bloco;
        sql = TrocaOperador(sql, condicao->bloco, condicao->operadorSql);
        // A search by key has no parameter of its own but uses CHAVE, so its value takes over the
        // variable and reaches the statement through the bind below.
        if (condicao->parametro == u"CHAVE") chave = condicao->valor.toDouble();
    }

    // The operators are in place by now, so no switched-on search block reaches the server with a
    // "==", which is only a placeholder.
    q.sql() = frame::AtivaTrechoSQL(sql, ligados, true);
    q.bind(QStringLiteral("HOJE"), hoje).bind(QStringLiteral("USUARIO"), usuario);
    // Binds the values as they were read above: a missing EMPRESA or CHAVE becomes 0 rather than
    // Null, and CHAVE carries the searched key if there is one.
    q.bind(QStringLiteral("EMPRESA"), empresa).bind(QStringLiteral("CHAVE"), chave);
    q.bind(QStringLiteral("RETORNO_PAGFOR"), platform::valueOrZero(Parametro(q, QStringLiteral("RETORNO_PAGFOR"))));
    // Binding each flag to its own value looks idle, but it turns one the opener never set into a
    // bound Null, which the row "p" needs because it names all parameters whatever blocks are on.
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"}) {
        const QString n = QString::fromLatin1(nome);
        q.bind(n, Parametro(q, n));
    }
    // Gives each search parameter either the searched value or a Null, so nothing of the last
    // search remains. In a search on VALOR, for example, VALOR gets the value while NUMERO_TITULO,
    // DATA_BAIXA and the rest get Null.
    for (const CampoPesquisa& campo : CamposPesquisa()) {
        // CHAVE is already bound; passing it through this loop would overwrite an opener's key
        // with a Null whenever the search is on another field.
        if (campo.parametro == u"CHAVE") continue;
        q.bind(campo.parametro, condicao && condicao->parametro == campo.parametro ? condicao->valor : QVariant());
    }
    // Taken last, after the session queries above, so that it covers the opening itself. That runs
    // after this method has returned, which is why the guard sits in a member and not in a local
    // variable; afterOpen releases it.
    jitOff_ = std::make_unique<platform::JitOff>(banco);
}

} // namespace tulva::payables::titles
