// The conversion settlement posted: destination titles, conversion and items, and the origins'
// write-off in one unit.
#include "receivables/liquidacao/PostagemConversao.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "receivables/liquidacao/PostagemCheque.h"
#include "settlement/GravaLiquidacao.h"

namespace tulva::receivables::liquidacao {

namespace {

// Proposes, checks and writes the destination titles of a conversion, then posts the conversion
// that replaces the staged origin titles with them. The origins are not passed in: PostaConversao
// reads them from work_recebimento, while the destinations arrive as the keys of rows already
// written through SqlGravaTituloDestino. Those rows must be readable on the same connection at
// posting time, because their values are summed from titulo_receber. ConfereEmpenhoDestino just
// returns a message and no write here calls it, so the caller has to run it before saving.
QString chaves(const QList<double>& l) { return platform::arrayLiteral(QVariantList(l.begin(), l.end())); }

// An unset date is bound as an empty QVariant and reaches the statement as no value, instead of as
// an invalid QDate. The discount date, for one, may be left out this way.
QVariant dataOuNula(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

// What is still to be distributed, rounded to cents so that the binary residue of the subtraction
// does not reach the proposal: 100.00 with destinations of 33.33 and 33.33 gives 33.34. An empty
// list gives the whole total. The result is negative when the destinations already exceed the
// origins; PropoeTituloDestino turns that into 0.
double ValorNovoTitulo(double totalOrigens, const QList<double>& destinos)
{
    double soma = 0;
    for (double v : destinos) soma += v;
    return std::round((totalOrigens - soma) * 100) / 100;
}

TituloDestino PropoeTituloDestino(platform::Connection& banco, double tituloOrigem, const QDate& data, double proposto)
{
    // The columns are read by position below, so their order matters. nextval is in the select
    // list, so a key is drawn only when the origin row exists. A sequence value is not given back
    // on rollback: a cancelled proposal leaves a gap in the keys. Without an 'NPR' species the
    // last column is NULL and t.especie stays empty.
    const platform::Result o = banco.exec(QStringLiteral(R"(
SELECT t.codigo_empresa, t.codigo_cliente, t.codigo_empenho, t.codigo_representante, t.codigo_indice, t.id_especie_cobranca,
       nextval('tulva_fin.sq_titulo_receber'),
       (SELECT e.codigo_especie FROM tulva_fin.especie_titulo e WHERE e.codigo_especie = 'NPR' LIMIT 1)
  FROM tulva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber = :titulo)"),
                                          {{QStringLiteral("titulo"), tituloOrigem}});
    if (o.rowCount() == 0) throw platform::Error(QStringLiteral("Dados inválidos ! Processo Cancelado."));
    TituloDestino t;
    t.chave = o.value(0, 6).toDouble();
    // The detour through qint64 keeps the number in plain digits. QString::number on a double uses
    // six significant digits by default, so 1234567 would become "1.23457e+06".
    t.numero = QString::number(qint64(t.chave));
    t.empresa = t.empresaLocal = t.empresaOrigem = o.value(0, 0);
    t.cliente = o.value(0, 1);
    t.empenho = o.value(0, 2);
    t.representante = o.value(0, 3);
    t.indice = o.value(0, 4);
    t.especieCobranca = o.value(0, 5);
    t.especie = o.value(0, 7).toString();
    // Of the four dates just the issue date is filled. The two due dates and the discount date
    // stay invalid, and are saved as NULL unless the caller sets them first.
    t.emissao = data;
    t.valor = proposto > 0 ? proposto : 0;
    return t;
}

// Returns the message of the first check that fails. The group check applies whatever the setting
// is, and any value other than 0 selects the ledger wording of its message; the ledger check below
// it runs for the value 1 alone.
QString ConfereEmpenhoDestino(platform::Connection& banco, const TituloDestino& t, int planoContasUnificado)
{
    // An empty cost account belongs to no group: refused with the group's message, as a title of
    // the list is (saved, it would be hidden from the list, whose commitment join is inner).
    const QVariant empenho = t.empenho.isNull() || t.empenho.toString().trimmed().isEmpty() ? QVariant() : t.empenho;
    // count(*) without GROUP BY returns exactly one row, so the result is read without testing
    // rowCount. A NULL account compares equal to nothing and counts 0, as does an account whose
    // group is missing.
    const platform::Result g = banco.exec(QStringLiteral(R"(
SELECT count(*) FROM tulva_ger.empenho e JOIN tulva_ger.grupo_empenho g ON g.codigo_grupo_empenho = e.codigo_grupo_empenho
 WHERE e.codigo_empenho = CAST(:empenho AS numeric) AND g.tipo IN ('R', 'I'))"),
                                          {{QStringLiteral("empenho"), empenho}});
    if (g.value(0, 0).toInt() == 0)
        return planoContasUnificado != 0
                   ? QStringLiteral("A conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não Operacionais' !")
                   : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou 'Não Operacionais' !");
    if (planoContasUnificado != 1) return {};
    // The cost account and the ledger account are matched by the text of their numbers. EXISTS
    // keeps several matching ledger accounts, such as one of the company and one of its parent,
    // from multiplying the count. A title without a company matches no ledger account and is
    // refused here.
    const platform::Result c = banco.exec(QStringLiteral(R"(
SELECT count(*) FROM tulva_ger.empenho e
 WHERE e.codigo_empenho = CAST(:empenho AS numeric) AND e.ativo = 1 AND e.tipo_empenho_financeiro = 1
   AND EXISTS (SELECT 1 FROM tulva_fis.conta_contabil c
                WHERE CAST(c.conta AS text) = CAST(e.codigo_empenho AS text)
                  AND (c.codigo_empresa = :empresa
                       OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM tulva_fis.filial f WHERE f.codigo_empresa_filial = :empresa))
                  AND tulva_fis_pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0))"),
                                          {{QStringLiteral("empenho"), empenho}, {QStringLiteral("empresa"), t.empresa}});
    if (c.value(0, 0).toInt() == 0)
        return QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo Financeiro! "
                              "É necessário configurá-la no cadastro de Plano de Contas! ");
    return {};
}

QString SqlGravaTituloDestino()
{
    // One statement serves the first save and later edits, told apart by the key. An update leaves
    // customer, origin company, origin, the interest columns and the status as first inserted, so
    // changing those fields on an existing title has no effect. Missing amounts become 0, missing
    // dates stay NULL and the remark is cut at 1024 characters. min() gives the species lookup a
    // single value even when the code is repeated, and NULL when it is unknown.
    return QStringLiteral(R"(
INSERT INTO tulva_fin.titulo_receber
  (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_empresa_local, codigo_empresa_origem, codigo_cliente,
   codigo_empenho, codigo_representante, codigo_indice, id_especie_cobranca, codigo_banco, sequencial_especie_titulo,
   data_emissao, data_vencimento_original, data_vencimento, data_desconto, valor, multa, mora_diaria, desconto, abatimento,
   despesas, numero_titulo_banco, observacao, origem, juros, juros_banco, juros_cheque, juros_dinheiro, situacao)
VALUES (CAST(:SEQUENCIAL_TITULO_RECEBER AS numeric), trim(CAST(:NUMERO_TITULO AS text)), CAST(:CODIGO_EMPRESA AS numeric),
        CAST(:CODIGO_EMPRESA_LOCAL AS numeric), CAST(:CODIGO_EMPRESA_ORIGEM AS numeric), CAST(:CODIGO_CLIENTE AS numeric),
        CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:CODIGO_INDICE AS numeric),
        CAST(:ID_ESPECIE_COBRANCA AS numeric), CAST(:CODIGO_BANCO AS numeric),
        (SELECT min(e.sequencial_especie_titulo) FROM tulva_fin.especie_titulo e
          WHERE e.codigo_especie = trim(CAST(:CODIGO_ESPECIE AS text))),
        CAST(:DATA_EMISSAO AS timestamp), CAST(:DATA_VENCIMENTO_ORIGINAL AS timestamp), CAST(:DATA_VENCIMENTO AS timestamp),
        CAST(:DATA_DESCONTO AS timestamp), coalesce(CAST(:VALOR AS numeric), 0), coalesce(CAST(:MULTA AS numeric), 0),
        coalesce(CAST(:MORA_DIARIA AS numeric), 0), coalesce(CAST(:DESCONTO AS numeric), 0),
        coalesce(CAST(:ABATIMENTO AS numeric), 0), coalesce(CAST(:DESPESAS AS numeric), 0), CAST(:NUMERO_TITULO_BANCO AS text),
        left(CAST(:OBSERVACAO AS text), 1024), CAST(:ORIGEM AS text), 0, 0, 0, 0, 'A')
ON CONFLICT (sequencial_titulo_receber) DO UPDATE
   SET numero_titulo = excluded.numero_titulo, codigo_empresa = excluded.codigo_empresa,
       codigo_empresa_local = excluded.codigo_empresa_local, codigo_empenho = excluded.codigo_empenho,
       codigo_representante = excluded.codigo_representante, codigo_indice = excluded.codigo_indice,
       id_especie_cobranca = excluded.id_especie_cobranca, codigo_banco = excluded.codigo_banco,
       sequencial_especie_titulo = excluded.sequencial_especie_titulo, data_emissao = excluded.data_emissao,
       data_vencimento_original = excluded.data_vencimento_original, data_vencimento = excluded.data_vencimento,
       data_desconto = excluded.data_desconto, valor = excluded.valor, multa = excluded.multa,
       mora_diaria = excluded.mora_diaria, desconto = excluded.desconto, abatimento = excluded.abatimento,
       despesas = excluded.despesas, numero_titulo_banco = excluded.numero_titulo_banco, observacao = excluded.observacao)");
}

// The key must already be in t.chave, since none is drawn here; PropoeTituloDestino supplies it.
// Saving the same t twice therefore inserts and then updates one row. No transaction is opened, so
// the row belongs to whatever unit the caller has open.
double GravaTituloDestino(platform::Connection& banco, const TituloDestino& t)
{
    banco.exec(SqlGravaTituloDestino(), {{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), t.chave},
                                         {QStringLiteral("NUMERO_TITULO"), t.numero},
                                         {QStringLiteral("CODIGO_EMPRESA"), t.empresa},
                                         {QStringLiteral("CODIGO_EMPRESA_LOCAL"), t.empresaLocal},
                                         {QStringLiteral("CODIGO_EMPRESA_ORIGEM"), t.empresaOrigem},
                                         {QStringLiteral("CODIGO_CLIENTE"), t.cliente},
                                         {QStringLiteral("CODIGO_EMPENHO"), t.empenho},
                                         {QStringLiteral("CODIGO_REPRESENTANTE"), t.representante},
                                         {QStringLiteral("CODIGO_INDICE"), t.indice},
                                         {QStringLiteral("ID_ESPECIE_COBRANCA"), t.especieCobranca},
                                         {QStringLiteral("CODIGO_BANCO"), t.codigoBanco},
                                         {QStringLiteral("CODIGO_ESPECIE"), t.especie},
                                         {QStringLiteral("DATA_EMISSAO"), dataOuNula(t.emissao)},
                                         {QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), dataOuNula(t.vencimentoOriginal)},
                                         {QStringLiteral("DATA_VENCIMENTO"), dataOuNula(t.vencimento)},
                                         {QStringLiteral("DATA_DESCONTO"), dataOuNula(t.dataDesconto)},
                                         {QStringLiteral("VALOR"), t.valor},
                                         {QStringLiteral("MULTA"), t.multa},
                                         {QStringLiteral("MORA_DIARIA"), t.moraDiaria},
                                         {QStringLiteral("DESCONTO"), t.desconto},
                                         {QStringLiteral("ABATIMENTO"), t.abatimento},
                                         {QStringLiteral("DESPESAS"), t.despesas},
                                         {QStringLiteral("NUMERO_TITULO_BANCO"), t.numeroBanco},
                                         {QStringLiteral("OBSERVACAO"), t.observacao},
                                         {QStringLiteral("ORIGEM"), t.origem}});
    return t.chave;
}

// Deletes by key alone, within the caller's unit. A key without a row deletes nothing, and the
// caller is not told because the result is dropped.
void ExcluiTituloDestino(platform::Connection& banco, double chave)
{
    banco.exec(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :chave"),
               {{QStringLiteral("chave"), chave}});
}

double PostaConversao(platform::Connection& banco, const QList<double>& destinos)
{
    // Opened before the first read, so the totals, the inserts and the write-off belong to one
    // unit. Every throw written below leaves before commit().
    platform::Transaction unidade(banco);
    // Three figures in one row: staged titles, their gross total and the destinations' total.
    // Staged titles of 100.00 and 50.00 against destinations of 90.00 and 60.00 compare as 150.00
    // with 150.00. A key repeated in the list is summed once, since ANY tests each title row once,
    // and an empty list sums to 0.
    const platform::Result s = banco.exec(QStringLiteral(R"(
SELECT (SELECT count(*) FROM tulva_fin.work_recebimento w),
       (SELECT coalesce(sum(w.valor_bruto), 0) FROM tulva_fin.work_recebimento w),
       (SELECT coalesce(sum(t.valor), 0) FROM tulva_fin.titulo_receber t
         WHERE t.sequencial_titulo_receber = ANY (CAST(:destinos AS numeric[]))))"),
                                          {{QStringLiteral("destinos"), chaves(destinos)}});
    // This refuses the case where both sides are empty, in which 0 would equal 0 in the comparison
    // below. With one side empty, its sum of 0 goes through that comparison.
    if (s.value(0, 0).toInt() == 0 && destinos.isEmpty())
        throw platform::Error(QStringLiteral("Dados inválidos ! Processo Cancelado."));
    // ValoresConferem compares the two doubles as text at cents, so a binary residue does not
    // count as a difference. The message has to keep "Valores" as its first word:
    // TF_Recebimento_Titulo::ConcluiLiquidacao shows texts that begin so as a warning and other
    // errors as critical.
    if (!ValoresConferem(s.value(0, 1).toDouble(), s.value(0, 2).toDouble()))
        throw platform::Error(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Títulos(s) não podem ser diferentes !\n"
                                             "Processamento Cancelado."));
    // Drawn ahead of the insert because the same key is needed three times: for the header, for
    // reading the origins back and as the return value.
    const QVariant chave = banco.exec(QStringLiteral("SELECT nextval('tulva_fin.sq_conversao_titulo_receber')")).value(0, 0);
    // Header of the staged customer on the settlement date; the origins in their staged order,
    // then the destinations in the order they were made.
    const platform::Result r = banco.exec(QStringLiteral(R"(
WITH cabecalho AS (
  INSERT INTO tulva_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente)
  SELECT :chave, date_trunc('day', min(w.data)), min(t.codigo_cliente)
    FROM tulva_fin.work_recebimento w
    JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber
  RETURNING sequencial_conversao),
origens AS (
  INSERT INTO tulva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_origem, tipo_baixa)
  SELECT nextval('tulva_fin.sq_item_conversao_receber'), c.sequencial_conversao, o.sequencial_titulo_receber, o.codigo_tipo_baixa
    FROM cabecalho c
    CROSS JOIN (SELECT w.sequencial_titulo_receber, w.codigo_tipo_baixa FROM tulva_fin.work_recebimento w
                 ORDER BY w.sequencial_titulo_receber) o
  RETURNING sequencial_titulo_origem)
INSERT INTO tulva_fin.item_conversao_receber (sequencial_item_conversao, sequencial_conversao, sequencial_titulo_destino)
SELECT nextval('tulva_fin.sq_item_conversao_receber'), c.sequencial_conversao, d.chave
  FROM cabecalho c CROSS JOIN unnest(CAST(:destinos AS numeric[])) WITH ORDINALITY AS d (chave, ordem)
 ORDER BY d.ordem
RETURNING (SELECT array_agg(o.sequencial_titulo_origem) FROM origens o))"),
                                          {{QStringLiteral("chave"), chave}, {QStringLiteral("destinos"), chaves(destinos)}});
    QList<double> origens;
    // The origins are read back in a second statement, which sees the rows the first one inserted.
    // Destination items have no origin key and are filtered out by IS NOT NULL. The array returned
    // by the insert itself is not used.
    const platform::Result o = banco.exec(
        QStringLiteral("SELECT sequencial_titulo_origem FROM tulva_fin.item_conversao_receber WHERE sequencial_conversao = :chave "
                       "AND sequencial_titulo_origem IS NOT NULL"),
        {{QStringLiteral("chave"), chave}});
    for (int i = 0; i < o.rowCount(); ++i) origens << o.value(i, 0).toDouble();
    Q_UNUSED(r);
    // The settlement rule receives the origin titles, not the destinations. It runs after the
    // items exist and before the commit, so an exception from it also keeps the conversion from
    // being committed.
    settlement::GravaLiquidacao(banco, origens);
    unidade.commit();
    return chave.toDouble();
}

} // namespace tulva::receivables::liquidacao
