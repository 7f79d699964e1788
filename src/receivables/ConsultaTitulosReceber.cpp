// The titles list's query: its search fields, its situation blocks and its opening.
#include "receivables/ConsultaTitulosReceber.h"

#include "frame/TrechoSQL.h"
#include "platform/Error.h"
#include "platform/JitOff.h"
#include "platform/Numbers.h"
#include "platform/Query.h"

#include <QDate>

namespace tulva::receivables {

// Builds the titles list's statement by switching blocks of its text on and off, then opens it.
// Pesquisa sets a fresh text, binds the opener's parameters and keeps the search; the rest happens
// in the beforeOpen hook, so a plain open of the query goes the same way. There antesDeAbrir
// switches the optional blocks off, chooses those that apply, puts in the operators and binds the
// values. A search field's index ties the parts together: index 4 is Favorecido in
// CamposPesquisaTitulos and CRITERIO-04 in the SQL, so table and text must change together.
QString BlocoPesquisa(int campo) { return QStringLiteral("CRITERIO-%1").arg(campo, 2, 10, QLatin1Char('0')); }

namespace {

// The list's query. Every derived value is worked out in the one statement: receipts,
// inconsistencies and boletos grouped once per title, the indices' values of today and of the
// day before (with today's caption) worked out once per index, those of the issue day and of the
// profit-and-loss day joined by their key, and the stored
// rules (open, updated, cancelled value) written into the plan, so a whole company is read
// without a call per row. Every parameter stands once, typed, in the row "p", which is always
// live: the opener may bind any of them whichever blocks are on, and the blocks compare with p. A block is one line: the search's "=="
// is replaced in the lines that name its block.
const char* const kSql = R"(
WITH p AS NOT MATERIALIZED (
  SELECT CAST(:EMPRESA AS numeric) AS empresa, CAST(:CHAVE AS numeric) AS chave, CAST(:ABERTO AS text) AS aberto,
         CAST(:LIQUIDADO AS text) AS liquidado, CAST(:VENCIDO AS text) AS vencido, CAST(:HOJE AS date) AS hoje,
         CAST(:USUARIO AS text) AS usuario, CAST(:NUMERO_TITULO AS text) AS numero_titulo,
         CAST(:CODIGO_ESPECIE AS text) AS codigo_especie, CAST(:NUMERO_TITULO_BANCO AS text) AS numero_titulo_banco,
         CAST(:FAVORECIDO AS text) AS favorecido, CAST(:NOME_FANTAZIA AS text) AS nome_fantazia,
         CAST(:NOTA_SAIDA AS numeric) AS nota_saida, CAST(:DATA_EMISSAO AS date) AS data_emissao,
         CAST(:DATA_VENCIMENTO AS date) AS data_vencimento, CAST(:DATA_VENCIMENTO_ORIGINAL AS date) AS data_vencimento_original,
         CAST(:DATA_BAIXA AS date) AS data_baixa, CAST(:VALOR AS numeric) AS valor, CAST(:AGENTE AS text) AS agente,
         CAST(:EMPENHO AS text) AS empenho, CAST(:BORDERO AS numeric) AS bordero, CAST(:CODIGO_CLIENTE AS text) AS codigo_cliente,
         CAST(:NUMERO_INVOICE AS text) AS numero_invoice, CAST(:NUMERO_ORDEM_VENDA AS numeric) AS numero_ordem_venda)
SELECT /*PRG# 4049*/ 0 AS "check",
       t.sequencial_titulo_receber AS chave, t.sequencial_titulo_receber, t.numero_titulo, t.parcela,
       t.sequencial_titulo_anterior, t.codigo_empresa, t.codigo_empresa_local, t.codigo_empresa_origem,
       t.codigo_cliente, t.codigo_cliente_emitente, t.codigo_representante, t.codigo_representante_baixa,
       t.codigo_empenho, t.codigo_objeto_custo, t.sequencial_especie_titulo, t.id_especie_cobranca,
       t.valor, coalesce(t.valor_recebido, 0) AS valor_recebido, t.multa, t.mora_diaria, t.desconto, t.data_desconto,
       t.abatimento, t.despesas, t.comissao, t.data_comissao, t.codigo_indice, t.valor_cambio_faturamento,
       t.data_fechamento_cambio, t.valor_fechamento_cambio, t.data_lucro_perda, t.codigo_indice_lucro_perda,
       t.valor_lucro_perda, t.data_emissao, t.data_vencimento_original, t.data_vencimento, t.data_baixa,
       t.codigo_tipo_baixa, t.usuario_baixa, t.justificativa, t.data_reabertura, t.usuario_reabertura,
       t.data_criacao, t.usuario_criacao, t.situacao_aprovacao, t.data_aprovacao, t.usuario_aprovacao, t.origem,
       t.manual, t.observacao, t.termo_responsabilidade, t.codigo_banco, t.sequencial_conta_corrente,
       t.banco_correspondente, t.seq_conta_correspondente, t.numero_titulo_banco, t.nosso_numero_bcocorrespondente, t.sequencial_bordero,
       t.sequencial_cobranca, t.numero_cobranca, coalesce(t.retornado_carteira_cobranca, 0) AS retornado_carteira_cobranca,
       t.id_integracao_plugboleto, t.sequencial_nota_saida, t.sequencial_transportadora, t.sequencial_romaneio,
       t.sequencial_ad, t.id_contrato, t.numero_recno_dataflex,
       et.codigo_especie, et.descricao AS descricao_especie,
       ec.tipo AS tipo_cobranca, ec.descricao AS descricao_especie_cobranca,
       ind.descricao AS descricao_indice, ind.mascara, ind.cifra, nac.cifra AS cifra_moeda_nacional,
       cli.razao_social, cli.nome_fantazia, cli.cgc, cli.id_entidade, cli.cep, cid.descricao AS cidade_cliente,
       cid.uf AS uf_cliente, emi.razao_social AS razao_social_emitente, rep.razao_social AS nome_representante,
       emh.descricao AS descricao_empenho, oc.descricao AS descricao_objeto_custo,
       emp.razao_social AS razao_social_empresa, loc.razao_social AS razao_social_empresa_local,
       bco.nome AS nome_banco, bcor.nome AS nome_banco_correspondente,
       cc.numero_conta, cc.nome AS nome_conta_corrente, ccor.numero_conta AS numero_conta_correspondente,
       tb.descricao AS descricao_tipo_baixa,
       rel.id_relacionamento_titulo_receb, rel.sequencial_pedido, rel.sequencial_nota_saida AS sequencial_nota_relacionada,
       ns.nota_saida, ns.especie AS especie_nota, ns.serie AS serie_nota,
       inv.numero_invoice, inv.id_ordem_venda AS numero_ordem_venda,
       CASE t.situacao_aprovacao WHEN 'P' THEN 'Pendente' WHEN 'N' THEN 'Aguardando Aprovação' WHEN 'R' THEN 'Reprovado'
                                 ELSE 'Aprovado' END AS descricao_situacao_aprovacao,
       coalesce(t.situacao_aprovacao, 'A') AS situacao_aprova,
       CASE WHEN t.situacao_aprovacao IS NULL THEN t.data_criacao WHEN t.situacao_aprovacao <> 'P' THEN t.data_aprovacao END
         AS data_aprova,
       CASE WHEN t.situacao_aprovacao IS NULL THEN t.usuario_criacao WHEN t.situacao_aprovacao <> 'P' THEN t.usuario_aprovacao END
         AS usuario_aprova,
       left(CASE WHEN t.codigo_cliente IS NULL THEN emh.descricao ELSE cli.razao_social END, 40) AS descricao_titulo,
       left(CASE WHEN t.codigo_cliente IS NULL THEN emh.descricao ELSE cli.razao_social END, 40) AS favorecido,
       coalesce(t.valor - t.valor_recebido, 0) AS valor_liquido,
       d.valor_cambio,
       CASE WHEN d.lucro_perda THEN d.valor_lucro_perda_dia
            WHEN t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional THEN t.valor * d.valor_cambio
            ELSE t.valor END AS valor_convertido,
       CASE WHEN d.lucro_perda THEN d.valor_lucro_perda_dia ELSE t.valor END AS valor_total_convertido,
       tulva_fin_pkg_titulo_receber.valor_cancelado_regra(t.valor, t.abatimento, t.data_baixa, tb.tipo, rec.sem_cancelamento)
         AS valor_cancelado,
       CASE WHEN d.correcao THEN (t.valor - d.liquidado_hoje) * d.cotacao ELSE d.atualizado END AS valor_atualizado,
       CASE WHEN d.correcao THEN t.valor - d.liquidado_hoje
            ELSE d.atualizado / nullif(CASE WHEN t.data_emissao IS NULL THEN d.cotacao ELSE d.cotacao_emissao END, 0) END
         AS valor_atualizado_dolar,
       CASE WHEN d.correcao THEN (t.valor - d.liquidado_hoje) * d.cotacao ELSE d.aberto END AS valor_aberto,
       CASE WHEN d.correcao THEN t.valor - d.liquidado_hoje
            ELSE d.aberto / nullif(CASE WHEN t.data_emissao IS NULL THEN d.cotacao ELSE d.cotacao_emissao END, 0) END
         AS valor_aberto_dolar,
       coalesce(rec.ate_hoje, 0) AS valor_recebido_grid,
       CASE WHEN d.cotacao = 0 THEN d.cotacao_ontem ELSE d.cotacao END AS cotacao_hoje,
       coalesce(hj.cotacao_dia, concat(to_char(p.hoje, 'DD/MM/YYYY'), ' - ', to_char(d.cotacao, 'FM9990D00000')))
         AS cotacao_dia,
       concat(to_char(t.data_emissao, 'DD/MM/YYYY'), ' - ', to_char(d.cotacao_emissao, 'FM9990D00000')) AS cotacao_emissao,
       coalesce(inc.quantidade, 0) AS qtde_inconsistencias, coalesce(bol.quantidade, 0) AS qtde_boletos,
       CASE WHEN coalesce(inc.quantidade, 0) = 0 AND coalesce(bol.quantidade, 0) > 0 THEN 'Sim' ELSE 'Não' END AS gerado
  FROM p
  CROSS JOIN tulva_fin.titulo_receber t
  JOIN tulva_fis.empresa emp ON emp.codigo_empresa = t.codigo_empresa
  JOIN tulva_fis.empresa loc ON loc.codigo_empresa = t.codigo_empresa_local
  JOIN tulva_ger.empenho emh ON emh.codigo_empenho = t.codigo_empenho
  JOIN tulva_fin.especie_titulo et ON et.sequencial_especie_titulo = t.sequencial_especie_titulo
  CROSS JOIN (SELECT c.moeda_nacional, c.moeda_estrangeira1, c.moeda_estrangeira2, c.calculo_mora
                FROM tulva.config_tulva c LIMIT 1) cfg
  LEFT JOIN tulva_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca
  LEFT JOIN tulva_fin.indice ind ON ind.codigo_indice = t.codigo_indice
  LEFT JOIN tulva_fin.indice nac ON nac.codigo_indice = cfg.moeda_nacional
  LEFT JOIN tulva_fin.cliente cli ON cli.codigo_cliente = t.codigo_cliente
  LEFT JOIN tulva_fin.cep cep ON cep.cep = cli.cep
  LEFT JOIN tulva_fin.cidade cid ON cid.codigo_cidade = cep.codigo_cidade
  LEFT JOIN tulva_fin.cliente emi ON emi.codigo_cliente = t.codigo_cliente_emitente
  LEFT JOIN tulva_fin.representante rep ON rep.codigo_representante = t.codigo_representante
  LEFT JOIN tulva_ger.objeto_custo oc ON oc.codigo_objeto_custo = t.codigo_objeto_custo
  LEFT JOIN tulva_fin.banco bco ON bco.codigo_banco = t.codigo_banco
  LEFT JOIN tulva_fin.banco bcor ON bcor.codigo_banco = t.banco_correspondente
  LEFT JOIN tulva_fin.conta_corrente cc ON cc.sequencial_conta_corrente = t.sequencial_conta_corrente
  LEFT JOIN tulva_fin.conta_corrente ccor ON ccor.sequencial_conta_corrente = t.seq_conta_correspondente
  LEFT JOIN tulva_fin.bordero bor ON bor.sequencial_bordero = t.sequencial_bordero
  LEFT JOIN tulva_fin.tipo_baixa tb ON tb.codigo_tipo_baixa = t.codigo_tipo_baixa
  LEFT JOIN tulva_fin.relacionamento_titulo_receber rel ON rel.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = rel.sequencial_nota_saida
  LEFT JOIN (SELECT DISTINCT ON (k.sequencial_pedido) k.sequencial_pedido, i.numero_invoice, i.id_ordem_venda
               FROM tulva_ven.container k JOIN tulva_ven.invoice i ON i.id_invoice = k.id_invoice
              ORDER BY k.sequencial_pedido, k.id_container) inv ON inv.sequencial_pedido = rel.sequencial_pedido
  LEFT JOIN (SELECT v.sequencial_titulo_receber,
                    sum(v.valor_bruto) FILTER (WHERE v.data::date <= p.hoje) AS ate_hoje,
                    sum(v.valor_bruto) FILTER (WHERE vb.tipo IS DISTINCT FROM 'N') AS sem_cancelamento
               FROM tulva_fin.v_recebido_titulo_receber v CROSS JOIN p
               LEFT JOIN tulva_fin.tipo_baixa vb ON vb.codigo_tipo_baixa = v.codigo_tipo_baixa
              GROUP BY v.sequencial_titulo_receber) rec
         ON rec.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN (SELECT i.sequencial_titulo_receber, count(*) AS quantidade
               FROM tulva_fin.titulo_receb_inconsistencia i GROUP BY i.sequencial_titulo_receber) inc
         ON inc.sequencial_titulo_receber = t.sequencial_titulo_receber
  LEFT JOIN (SELECT b.sequencial_titulo_receber, count(*) AS quantidade
               FROM tulva_fin.titulo_receber_boleto b GROUP BY b.sequencial_titulo_receber) bol
         ON bol.sequencial_titulo_receber = t.sequencial_titulo_receber
  -- Today's and yesterday's values of each index (and today's caption) worked out once per index,
  -- not once per title: every index defined or with a value of those days.
  LEFT JOIN (SELECT k.codigo_indice, x.cotacao, x.cotacao_ontem,
                    concat(to_char(p.hoje, 'DD/MM/YYYY'), ' - ', to_char(x.cotacao, 'FM9990D00000')) AS cotacao_dia
               FROM p
               CROSS JOIN LATERAL (SELECT i.codigo_indice FROM tulva_fin.indice i
                                   UNION SELECT c.codigo_indice FROM tulva_fin.indice_cotacao c
                                          WHERE c.data BETWEEN p.hoje - 1 AND p.hoje) k
               LEFT JOIN tulva_fin.indice_cotacao h ON h.codigo_indice = k.codigo_indice AND h.data = p.hoje
               LEFT JOIN tulva_fin.indice_cotacao o ON o.codigo_indice = k.codigo_indice AND o.data = p.hoje - 1
               CROSS JOIN LATERAL (SELECT CASE WHEN k.codigo_indice = (SELECT c.moeda_nacional FROM tulva.config_tulva c LIMIT 1)
                                               THEN 1 END AS nacional) n
               CROSS JOIN LATERAL (SELECT coalesce(h.valor, n.nacional, 0) AS cotacao,
                                          coalesce(o.valor, n.nacional, 0) AS cotacao_ontem) x) hj
         ON hj.codigo_indice = t.codigo_indice
  LEFT JOIN tulva_fin.indice_cotacao c_emissao ON c_emissao.codigo_indice = t.codigo_indice
                                              AND c_emissao.data = CAST(t.data_emissao AS date)
  LEFT JOIN tulva_fin.indice_cotacao c_lp ON c_lp.codigo_indice = t.codigo_indice_lucro_perda
         AND c_lp.data = CASE WHEN t.data_baixa IS NULL THEN p.hoje ELSE CAST(t.data_baixa AS date) END
  -- An index's value of a day is the one recorded (TULVA_FIN.VALOR_INDICE's rule): the national
  -- currency is worth 1 on a day without a row of its own, any other index 0.
  CROSS JOIN LATERAL (SELECT CASE WHEN t.codigo_indice = cfg.moeda_nacional THEN 1 END AS nacional) r
  CROSS JOIN LATERAL (
    SELECT tulva_fin_pkg_titulo_receber.valor_aberto_regra(t.valor, t.abatimento, t.data_baixa, rec.ate_hoje,
                                                           p.hoje) AS aberto) a
  CROSS JOIN LATERAL (
    SELECT coalesce(hj.cotacao, r.nacional, 0) AS cotacao, coalesce(c_emissao.valor, r.nacional, 0) AS cotacao_emissao,
           coalesce(hj.cotacao_ontem, r.nacional, 0) AS cotacao_ontem,
           CASE WHEN t.origem = 'F' THEN coalesce(t.valor_cambio_faturamento, c_emissao.valor, r.nacional, 0)
                ELSE coalesce(c_emissao.valor, r.nacional, 0) END AS valor_cambio,
           t.codigo_indice IS NOT NULL AND t.codigo_indice IS DISTINCT FROM cfg.moeda_nacional
             AND t.codigo_indice IS DISTINCT FROM cfg.moeda_estrangeira1
             AND t.codigo_indice IS DISTINCT FROM cfg.moeda_estrangeira2 AS correcao,
           coalesce(coalesce(t.valor_lucro_perda, 0) <> 0 AND t.codigo_indice_lucro_perda <> t.codigo_indice, false) AS lucro_perda,
           coalesce(t.valor_lucro_perda, 0)
             * coalesce(c_lp.valor, CASE WHEN t.codigo_indice_lucro_perda = cfg.moeda_nacional THEN 1 END, 0)
             AS valor_lucro_perda_dia,
           round(coalesce(rec.ate_hoje, 0), 2) AS liquidado_hoje,
           tulva_fin_pkg_titulo_receber.valor_atualizado_regra(
             a.aberto, t.valor, t.multa, t.mora_diaria,
             CAST(CASE WHEN ec.impressao_vencimento_fat = 'O' THEN t.data_vencimento_original ELSE t.data_vencimento END AS date),
             p.hoje, cfg.calculo_mora) AS atualizado, a.aberto) d
 WHERE t.codigo_empresa IN (SELECT ep.codigo_empresa FROM tulva.empresas_permitidas ep
                             WHERE ep.username = tulva.usuario_banco())
   /*CRITERIO-U(R) AND t.usuario_criacao = p.usuario CRITERIO-U(R)*/
   /*CRITERIO-E(R) AND t.codigo_empresa = p.empresa CRITERIO-E(R)*/
   /*CRITERIO-A(R) AND t.data_baixa IS NULL CRITERIO-A(R)*/
   /*CRITERIO-B(R) AND t.data_vencimento >= p.hoje CRITERIO-B(R)*/
   /*CRITERIO-C(R) AND t.data_vencimento < p.hoje CRITERIO-C(R)*/
   /*CRITERIO-D(R) AND t.data_baixa > DATE '1500-01-01' CRITERIO-D(R)*/
   /*CRITERIO-F(R) AND (t.data_vencimento >= p.hoje OR t.data_baixa > DATE '1500-01-01') CRITERIO-F(R)*/
   /*CRITERIO-00(R) AND t.numero_titulo == p.numero_titulo CRITERIO-00(R)*/
   /*CRITERIO-01(R) AND t.sequencial_titulo_receber == p.chave CRITERIO-01(R)*/
   /*CRITERIO-02(R) AND et.codigo_especie == p.codigo_especie CRITERIO-02(R)*/
   /*CRITERIO-03(R) AND t.numero_titulo_banco == p.numero_titulo_banco CRITERIO-03(R)*/
   /*CRITERIO-04(R) AND cli.razao_social == p.favorecido CRITERIO-04(R)*/
   /*CRITERIO-05(R) AND cli.nome_fantazia == p.nome_fantazia CRITERIO-05(R)*/
   /*CRITERIO-06(R) AND ns.nota_saida == p.nota_saida CRITERIO-06(R)*/
   /*CRITERIO-07(R) AND CAST(t.data_emissao AS date) == p.data_emissao CRITERIO-07(R)*/
   /*CRITERIO-08(R) AND CAST(t.data_vencimento AS date) == p.data_vencimento CRITERIO-08(R)*/
   /*CRITERIO-09(R) AND CAST(t.data_vencimento_original AS date) == p.data_vencimento_original CRITERIO-09(R)*/
   /*CRITERIO-10(R) AND CAST(t.data_baixa AS date) == p.data_baixa CRITERIO-10(R)*/
   /*CRITERIO-11(R) AND t.valor == p.valor CRITERIO-11(R)*/
   /*CRITERIO-12(R) AND rep.razao_social == p.agente CRITERIO-12(R)*/
   /*CRITERIO-13(R) AND emh.descricao == p.empenho CRITERIO-13(R)*/
   /*CRITERIO-14(R) AND bor.sequencial_bordero == p.bordero CRITERIO-14(R)*/
   /*CRITERIO-15(R) AND CAST(t.codigo_cliente AS text) == p.codigo_cliente CRITERIO-15(R)*/
   /*CRITERIO-16(R) AND inv.numero_invoice == p.numero_invoice CRITERIO-16(R)*/
   /*CRITERIO-17(R) AND inv.id_ordem_venda == p.numero_ordem_venda CRITERIO-17(R)*/
/* Clausula ORDER BY */
ORDER BY t.data_vencimento, t.sequencial_titulo_receber, rel.id_relacionamento_titulo_receb)";

// The 26 optional blocks: the user's and the company's, the five situations and the 18 searches.
QStringList BlocosOpcionais()
{
    // antesDeAbrir switches these off before it chooses, because the query's text may still carry
    // the blocks of its last opening. A block added to the SQL has to be named here too, or once
    // switched on it would stay on at the next opening.
    QStringList blocos = {QStringLiteral("CRITERIO-U"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-A"),
                          QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"), QStringLiteral("CRITERIO-D"),
                          QStringLiteral("CRITERIO-F")};
    // The count comes from the field table, so a new search field gets its block name here by
    // itself; its line in the SQL still has to be written.
    for (int i = 0; i < static_cast<int>(CamposPesquisaTitulos().size()); ++i) blocos << BlocoPesquisa(i);
    return blocos;
}

// "==" replaced by the operator in the lines that name the block.
QString TrocaOperador(const QString& sql, const QString& bloco, const QString& operador)
{
    // For CRITERIO-11 and ">=", "t.valor == p.valor" becomes "t.valor >= p.valor" and the other
    // lines keep their "==". The work is done by whole lines, so a block's name and its "==" must
    // stay on the same line. A line already replaced has no "==" left, and a second call doesn't
    // change it.
    QStringList linhas = sql.split(u'\n');
    for (QString& linha : linhas)
        if (linha.contains(bloco, Qt::CaseInsensitive)) linha.replace(QStringLiteral("=="), operador);
    return linhas.join(u'\n');
}

// A Null becomes an empty text, which is not "S", so a situation that was never bound counts as
// not chosen.
QString TextoParametro(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

} // namespace

// The position in this table is the number of the block, so a field inserted in the middle would
// shift every later one onto the wrong SQL line; new ones belong at the end. Each entry has the
// caption, which the error messages also use, the parameter's name as the row "p" of the SQL
// spells it, and the way the typed text becomes a value.
const std::vector<CampoPesquisaTitulo>& CamposPesquisaTitulos()
{
    using C = ConversaoPesquisa;
    static const std::vector<CampoPesquisaTitulo> campos = {
        {QStringLiteral("Numero Titulo"), QStringLiteral("NUMERO_TITULO"), C::Texto},
        {QStringLiteral("Chave"), QStringLiteral("CHAVE"), C::Numero},
        {QStringLiteral("Codigo Especie"), QStringLiteral("CODIGO_ESPECIE"), C::Texto},
        {QStringLiteral("Numero Titulo Banco"), QStringLiteral("NUMERO_TITULO_BANCO"), C::Texto},
        {QStringLiteral("Favorecido"), QStringLiteral("FAVORECIDO"), C::Texto},
        {QStringLiteral("Nome Fantasia Cliente"), QStringLiteral("NOME_FANTAZIA"), C::Texto},
        {QStringLiteral("Nota Saida"), QStringLiteral("NOTA_SAIDA"), C::Numero},
        {QStringLiteral("Data Emissao"), QStringLiteral("DATA_EMISSAO"), C::Data},
        {QStringLiteral("Data Vencimento"), QStringLiteral("DATA_VENCIMENTO"), C::Data},
        {QStringLiteral("Vencimento Original"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), C::Data},
        {QStringLiteral("Data Baixa"), QStringLiteral("DATA_BAIXA"), C::Data},
        {QStringLiteral("Valor"), QStringLiteral("VALOR"), C::Numero},
        {QStringLiteral("Agente"), QStringLiteral("AGENTE"), C::Texto},
        {QStringLiteral("Conta Contabil - Empenho"), QStringLiteral("EMPENHO"), C::Texto},
        {QStringLiteral("Borderô"), QStringLiteral("BORDERO"), C::NumeroOuZero},
        {QStringLiteral("Código Cliente"), QStringLiteral("CODIGO_CLIENTE"), C::Texto},
        {QStringLiteral("Invoice"), QStringLiteral("NUMERO_INVOICE"), C::Texto},
        {QStringLiteral("Ordem Venda"), QStringLiteral("NUMERO_ORDEM_VENDA"), C::NumeroOuZero},
    };
    return campos;
}

// The operators offered for a field, which antesDeAbrir also uses to check the one it was given.
// The operator goes into the SQL text and can't be bound as a value, so this list decides what may
// be put there.
QStringList OperadoresCampoTitulo(int campo)
{
    const auto& campos = CamposPesquisaTitulos();
    // An index outside the table gets an empty list rather than an error; antesDeAbrir checks the
    // index itself and throws.
    if (campo < 0 || campo >= static_cast<int>(campos.size())) return {};
    QStringList operadores = {QStringLiteral("="), QStringLiteral("<"), QStringLiteral("<="),
                              QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")};
    // The three pattern operators make sense for text alone and come first in the list: Favorecido
    // offers nine operators, Valor six.
    if (campos[campo].conversao == ConversaoPesquisa::Texto)
        operadores = QStringList{QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado")} + operadores;
    return operadores;
}

// Turns the three choices into blocks. The blocks are joined by AND, so a pair of choices can't be
// had by adding up the blocks of each one; every combination has its own answer. Anything but
// exactly "S" counts as not chosen.
QStringList BlocosSituacao(const QString& aberto, const QString& liquidado, const QString& vencido)
{
    const bool a = aberto == u"S", l = liquidado == u"S", v = vencido == u"S";
    // Open alone means not settled and due today or later. An unsettled title that was due
    // yesterday is left out here and found under the overdue choice.
    if (a && !l && !v) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B")};
    // One block with an OR inside. CRITERIO-A and CRITERIO-D together would ask for a DATA_BAIXA
    // that is both Null and filled, and find nothing.
    if (a && l && !v) return {QStringLiteral("CRITERIO-F")};
    // Open and overdue together cover every due date, so it is enough that the title is not
    // settled.
    if (a && !l && v) return {QStringLiteral("CRITERIO-A")};
    if (!a && l && !v) return {QStringLiteral("CRITERIO-D")};
    // CRITERIO-C looks at the due date alone, so this takes titles due before today, settled or
    // not.
    if (!a && l && v) return {QStringLiteral("CRITERIO-C")};
    if (!a && !l && v) return {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-C")};
    // Reached when none or all three are chosen: the situation then sets no limit.
    return {};
}

// Binds what the opener decides and opens nothing; the caller opens the query afterwards. Zero
// stands for "not given" in both numbers: company 0 leaves the company block off, key 0 leaves the
// choice to the situations. A key other than 0 makes antesDeAbrir ignore the three situations.
void DefineParametrosTitulos(platform::Query& consulta, double empresa, double chave, bool aberto, bool liquidado,
                             bool vencido)
{
    // The situations travel as "S" and "N" because the statement casts them to text and
    // BlocosSituacao compares with "S".
    const auto sn = [](bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); };
    consulta.bind(QStringLiteral("EMPRESA"), empresa)
        .bind(QStringLiteral("CHAVE"), chave)
        .bind(QStringLiteral("ABERTO"), sn(aberto))
        .bind(QStringLiteral("LIQUIDADO"), sn(liquidado))
        .bind(QStringLiteral("VENCIDO"), sn(vencido));
}

// The text with its optional blocks still inside comments and "==" in the search lines, which is
// not an SQL operator and must be replaced before a block is switched on. For a worked value, take
// a title of 100 in an index that is neither the national currency nor one of the two foreign
// ones, with 40 received up to today and a quotation of 2.5: VALOR_ABERTO is (100 - 40) * 2.5 =
// 150 and VALOR_ABERTO_DOLAR 60. If today's quotation is 0, COTACAO_HOJE shows yesterday's.
QString SqlTitulosReceber() { return QString::fromUtf8(kSql); }

// Hooks itself into the query's opening. Both hooks capture this, and the destructor doesn't take
// them out, so the object has to live as long as the query can still be opened.
ConsultaTitulosReceber::ConsultaTitulosReceber(platform::Query& consulta) : consulta_(consulta)
{
    // A statement already set on the query is kept; just an empty one is filled in.
    if (consulta_.sql().trimmed().isEmpty()) consulta_.setSql(SqlTitulosReceber());
    // The hook that was there is kept and runs second, so it sees the finished text and the bound
    // parameters. It may be empty, hence the test before the call.
    auto antes = std::move(consulta_.beforeOpen);
    consulta_.beforeOpen = [this, antes](platform::Dataset& ds) {
        antesDeAbrir();
        if (antes) antes(ds);
    };
    auto depois = std::move(consulta_.afterOpen);
    consulta_.afterOpen = [this, depois](platform::Dataset& ds) {
        // The guard goes before the earlier hook runs, so statements which that hook sends, or an
        // exception from it, no longer fall within it.
        jitOff_.reset();
        if (depois) depois(ds);
    };
}

// Defined here, where JitOff is a complete type, as the destruction of jitOff_ needs. A guard
// still held goes with the object.
ConsultaTitulosReceber::~ConsultaTitulosReceber() = default;

// Starts a new search on the list. The key is bound as 0, so one left by an earlier opening
// doesn't narrow it.
void ConsultaTitulosReceber::Pesquisa(double empresa, bool aberto, bool liquidado, bool vencido,
                                      const PesquisaTitulos& pesquisa)
{
    consulta_.close();
    // The text is set afresh because the last opening wrote its operators into it: with "=="
    // already replaced by, say, "<", a search on the same field with "=" would still run with "<".
    consulta_.setSql(SqlTitulosReceber());
    DefineParametrosTitulos(consulta_, empresa, 0, aberto, liquidado, vencido);
    // Must be stored before the open, whose hook reads it. It also stays afterwards, so closing
    // and opening the query repeats the same search.
    pesquisa_ = pesquisa;
    consulta_.open();
}

void ConsultaTitulosReceber::antesDeAbrir()
{
    // If the previous opening failed before afterOpen, its guard may still be held; it is dropped
    // before a new one is taken.
    jitOff_.reset();
    platform::Query& q = consulta_;
    // Gives Null for a parameter nobody has bound, so the code below can treat "not bound" and
    // Null alike.
    const auto parametro = [&q](const QString& nome) -> QVariant {
        const platform::QueryParam& p = q.param(nome);
        return p.bound() ? p.value() : QVariant();
    };

    // Works on a copy: the query's own text is replaced further down, once the search has passed
    // its checks.
    QString sql = frame::AtivaTrechoSQL(q.sql(), BlocosOpcionais(), false);

    // The server's day, the user, and whether his staff row lets him see every title: one trip.
    platform::Connection& banco = q.database()->connection();
    // The outer coalesce makes a user without a staff row count as 0. If several rows match the
    // user name, the one with the lowest CODIGO_FUNCIONARIO decides.
    const platform::Result sessao = banco.exec(QStringLiteral(R"(
        SELECT current_date AS hoje, trim(tulva.usuario_banco()) AS usuario,
               coalesce((SELECT f.visualizar_titulo_receber FROM tulva_rh.funcionario f
                          WHERE upper(trim(f.username)) = upper(trim(tulva.usuario_banco()))
                          ORDER BY f.codigo_funcionario LIMIT 1), 0) AS ve_todos)"));
    const QDate hoje = sessao.value(0, 0).toDate();
    const QString usuario = sessao.value(0, 1).toString();
    // Null and 0 both mean no: the list is then limited to the titles the user created, also when
    // a single key is asked for.
    const bool veTodos = platform::valueOrZero(sessao.value(0, 2)) != 0;

    QStringList ligados;
    if (!veTodos) ligados << QStringLiteral("CRITERIO-U");
    const double empresa = platform::valueOrZero(parametro(QStringLiteral("EMPRESA")));
    // Without a company the list isn't unlimited: the statement itself still keeps to the
    // companies permitted to the user.
    if (empresa != 0) ligados << QStringLiteral("CRITERIO-E");
    // A key takes the place of the situations, so the title is found whether it is open, settled
    // or overdue. The user's and the company's blocks still apply.
    const double chave = platform::valueOrZero(parametro(QStringLiteral("CHAVE")));
    if (chave != 0) {
        ligados << BlocoPesquisa(1);
        sql = TrocaOperador(sql, BlocoPesquisa(1), QStringLiteral("="));
    } else {
        // BlocosSituacao may return nothing, in which case no situation block is added.
        ligados << BlocosSituacao(TextoParametro(parametro(QStringLiteral("ABERTO"))),
                                  TextoParametro(parametro(QStringLiteral("LIQUIDADO"))),
                                  TextoParametro(parametro(QStringLiteral("VENCIDO"))));
    }

    // The search: its block, its operator and its value, read before anything is bound.
    const auto& campos = CamposPesquisaTitulos();
    // From here to the end of the search block just local values change. A search that is refused
    // throws and leaves the query's text and parameters as they were.
    QString parametroPesquisa;
    QVariant valorPesquisa;
    QString texto = pesquisa_.texto;
    // A blank text means no search; field and operator are then not looked at, so whatever values
    // they hold do no harm.
    if (!texto.trimmed().isEmpty()) {
        if (pesquisa_.campo < 0 || pesquisa_.campo >= static_cast<int>(campos.size()))
            throw platform::Error(QStringLiteral("Campo de pesquisa inválido: %1").arg(pesquisa_.campo));
        const CampoPesquisaTitulo& campo = campos[pesquisa_.campo];
        // The check goes by field, so "Contendo" passes for Favorecido and is refused for Valor.
        if (!OperadoresCampoTitulo(pesquisa_.campo).contains(pesquisa_.operador))
            throw platform::Error(QStringLiteral("Operador de pesquisa inválido: \"%1\"").arg(pesquisa_.operador));
        // Changes the typed text and not the column: "Porto" in capitals looks for "PORTO" and, as
        // PostgreSQL normally compares by case, doesn't find "Porto". Any other setting leaves the
        // text as typed.
        if (pesquisa_.caixa == CaixaPesquisa::Maiusculas) texto = texto.toUpper();
        else if (pesquisa_.caixa == CaixaPesquisa::Minusculas) texto = texto.toLower();
        texto = texto.trimmed();
        // "Contendo", "Iniciado" and "Finalizado" are not SQL; such an operator becomes LIKE in
        // the text, and its meaning moves into the place of the "%" in the value.
        const bool like = frame::OperadorLike(pesquisa_.operador);
        switch (campo.conversao) {
        case ConversaoPesquisa::Texto:
            // With "abc" typed, the values are "%abc%", "abc%" and "%abc" in this order. A "%" or
            // "_" typed by the user works as a wildcard too. Under the remaining operators the
            // text is compared as it stands.
            if (pesquisa_.operador == u"Contendo") valorPesquisa = u'%' + texto + u'%';
            else if (pesquisa_.operador == u"Iniciado") valorPesquisa = texto + u'%';
            else if (pesquisa_.operador == u"Finalizado") valorPesquisa = u'%' + texto;
            else valorPesquisa = texto;
            break;
        case ConversaoPesquisa::Numero: {
            const auto numero = platform::parseTypedDecimal(texto);
            // A text that can't be read as a number stops the opening with a message naming the
            // field, as there is no sensible value to search for.
            if (!numero)
                throw platform::Error(QStringLiteral("\"%1\" não é um número válido para o campo %2").arg(texto, campo.item));
            valorPesquisa = *numero;
            break;
        }
        case ConversaoPesquisa::NumeroOuZero:
            // Unlike Numero, a text that can't be read doesn't fail here: it searches for 0. This
            // holds for Borderô and Ordem Venda.
            valorPesquisa = platform::parseTypedDecimal(texto).value_or(0);
            break;
        case ConversaoPesquisa::Data: {
            // The format is strict: two digits for the day and the month, four for the year. A day
            // that doesn't exist, such as 31/02, is refused and not moved into March. The value
            // has no time, which fits the date blocks, where the column is cast to a date.
            const QDate dia = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
            if (!dia.isValid())
                throw platform::Error(QStringLiteral("\"%1\" não é uma data válida (dd/mm/aaaa) para o campo %2").arg(texto, campo.item));
            valorPesquisa = dia;
            break;
        }
        }
        // The search is added to the situations and doesn't replace them: the number of a settled
        // title finds nothing while just open titles are chosen.
        ligados << BlocoPesquisa(pesquisa_.campo);
        sql = TrocaOperador(sql, BlocoPesquisa(pesquisa_.campo), like ? QStringLiteral("LIKE") : pesquisa_.operador);
        parametroPesquisa = campo.parametro;
    }

    // The finished text is stored in the query, so the next opening starts from it, with these
    // blocks on; that is why the switching off at the top comes first.
    q.sql() = frame::AtivaTrechoSQL(sql, ligados, true);
    // The server's day serves the whole statement, from the situation blocks to the quotations and
    // the open values, so the clock of the user's machine plays no part.
    q.bind(QStringLiteral("HOJE"), hoje).bind(QStringLiteral("USUARIO"), usuario);
    // Bound again as plain numbers: what was Null or never bound is now 0.
    q.bind(QStringLiteral("EMPRESA"), empresa).bind(QStringLiteral("CHAVE"), chave);
    // Written back as "S" or "N", so the three parameters have a value even if the opener never
    // bound them.
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"}) {
        const QString n = QString::fromLatin1(nome);
        q.bind(n, TextoParametro(parametro(n)) == u"S" ? QStringLiteral("S") : QStringLiteral("N"));
    }
    // The fields not searched hold nothing; CHAVE is the opener's unless "Chave" is searched.
    for (const CampoPesquisaTitulo& campo : campos) {
        // Passing over CHAVE keeps the key bound just above. When "Chave" is the field searched,
        // the typed number replaces it.
        if (campo.parametro == u"CHAVE" && parametroPesquisa != u"CHAVE") continue;
        // A search for 150 on Valor binds VALOR to 150 and the other search fields to Null, which
        // also clears what an earlier search left in them.
        q.bind(campo.parametro, campo.parametro == parametroPesquisa ? valorPesquisa : QVariant());
    }
    // Taken last, after the session query and every check that can throw, so a refused search
    // never holds it. afterOpen lets it go.
    jitOff_ = std::make_unique<platform::JitOff>(banco);
}

} // namespace tulva::receivables
