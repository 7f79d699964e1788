// A bank settlement posted: the movement, the receipts and the titles' write-off in one unit.
#include "receivables/liquidacao/PostagemBanco.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "settlement/GravaLiquidacao.h"

namespace tulva::receivables::liquidacao {

double PostaRecebimentoBanco(platform::Connection& banco, const MovimentoRecebimento& m)
{
    const QString faltaDados = QStringLiteral("Falta Dados !");
    if (m.contaCorrente == 0 || !m.data.isValid() || m.especie.trimmed().isEmpty() || m.historico.isNull()
        || m.historico.toString().trimmed().isEmpty())
        throw platform::Error(faltaDados);
    platform::Transaction unidade(banco);
    const platform::Result staged = banco.exec(QStringLiteral(R"(
SELECT count(*), coalesce(sum(w.valor_liquido), 0), max(t.codigo_empresa), array_agg(w.sequencial_titulo_receber)
  FROM tulva_fin.work_recebimento w
  LEFT JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = w.sequencial_titulo_receber)"));
    // A movement without receipts would be a deposit of nothing.
    if (staged.value(0, 0).toInt() == 0) throw platform::Error(faltaDados);
    const QVariant chave = m.movimento.isNull()
                               ? banco.exec(QStringLiteral("SELECT nextval('tulva_fin.sq_movimento_bancario')")).value(0, 0)
                               : m.movimento;
    banco.exec(QStringLiteral(R"(
INSERT INTO tulva_fin.movimento_bancario
  (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_historico, codigo_especie_movimento, documento,
   origem, valor, codigo_empresa)
VALUES (:chave, :conta, date_trunc('day', CAST(:data AS timestamp)), CAST(:historico AS integer), :especie, :documento,
        'R', :valor, :empresa))"),
               {{QStringLiteral("chave"), chave},
                {QStringLiteral("conta"), m.contaCorrente},
                {QStringLiteral("data"), m.data},
                {QStringLiteral("historico"), m.historico.toString().trimmed()},
                {QStringLiteral("especie"), m.especie.trimmed()},
                {QStringLiteral("documento"), m.documento},
                {QStringLiteral("valor"), staged.value(0, 1)},
                {QStringLiteral("empresa"), staged.value(0, 2)}});
    // The staged rows take the movement's key and date, and each becomes its receipt, in one pass.
    banco.exec(QStringLiteral(R"(
WITH carimbados AS (
  UPDATE tulva_fin.work_recebimento
     SET sequencial_movimento_bancario = :chave, data = date_trunc('day', CAST(:data AS timestamp))
  RETURNING *)
INSERT INTO tulva_fin.recebimento_titulo
  (sequencial_movimento_bancario, sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto,
   valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data, conta_acrescimo2, conta_desconto1, conta_desconto2,
   usuario)
SELECT w.sequencial_movimento_bancario, w.sequencial_titulo_receber, coalesce(w.conta_acrescimo1, 0), w.codigo_tipo_baixa,
       w.valor_bruto, w.valor_liquido, w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2, w.data,
       coalesce(w.conta_acrescimo2, 0), coalesce(w.conta_desconto1, 0), coalesce(w.conta_desconto2, 0), tulva.usuario_banco()
  FROM carimbados w)"),
               {{QStringLiteral("chave"), chave}, {QStringLiteral("data"), m.data}});
    QList<double> titulos;
    for (const QString& k : staged.value(0, 3).toString().remove(QLatin1Char('{')).remove(QLatin1Char('}')).split(QLatin1Char(',')))
        if (!k.isEmpty()) titulos << k.toDouble();
    settlement::GravaLiquidacao(banco, titulos);
    unidade.commit();
    return chave.toDouble();
}

int PostaRecebimentoFatura(platform::Connection& banco)
{
    platform::Transaction unidade(banco);
    const platform::Result escritos = banco.exec(QStringLiteral(R"(
INSERT INTO tulva_fin.recebimento_fatura
  (sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1, acrescimo2,
   desconto1, desconto2, data, conta_acrescimo2, conta_desconto1, conta_desconto2, observacao, usuario)
SELECT w.sequencial_titulo_receber, coalesce(w.conta_acrescimo1, 0), w.codigo_tipo_baixa, w.valor_bruto, w.valor_liquido,
       w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2, w.data, coalesce(w.conta_acrescimo2, 0),
       coalesce(w.conta_desconto1, 0), coalesce(w.conta_desconto2, 0), w.observacao, tulva.usuario_banco()
  FROM tulva_fin.work_recebimento w
 WHERE w.sequencial_movimento_bancario > 0 AND w.sequencial_cheque_pre > 0 AND w.sequencial_titulo_receber > 0
RETURNING sequencial_titulo_receber)"));
    if (escritos.rowCount() == 0) throw platform::Error(QStringLiteral("Falta Dados !"));
    QList<double> titulos;
    for (int i = 0; i < escritos.rowCount(); ++i) titulos << escritos.value(i, 0).toDouble();
    settlement::GravaLiquidacao(banco, titulos);
    unidade.commit();
    return escritos.rowCount();
}

void AlteraMovimentoRecebimento(platform::Connection& banco, const MovimentoRecebimento& m)
{
    const QString faltaDados = QStringLiteral("Falta Dados !");
    if (m.movimento.isNull() || m.contaCorrente == 0 || !m.data.isValid() || m.especie.trimmed().isEmpty()
        || m.historico.toString().trimmed().isEmpty())
        throw platform::Error(faltaDados);
    platform::Transaction unidade(banco);
    const qint64 alterados = banco.execute(QStringLiteral(R"(
UPDATE tulva_fin.movimento_bancario m
   SET sequencial_conta_corrente = :conta, data = date_trunc('day', CAST(:data AS timestamp)),
       codigo_historico = CAST(:historico AS integer), codigo_especie_movimento = :especie, documento = :documento,
       origem = 'R', valor = s.total
  FROM (SELECT sum(w.valor_liquido) AS total FROM tulva_fin.work_recebimento w) s
 WHERE m.sequencial_movimento_bancario = :chave AND s.total IS NOT NULL)"),
                                           {{QStringLiteral("chave"), m.movimento},
                                            {QStringLiteral("conta"), m.contaCorrente},
                                            {QStringLiteral("data"), m.data},
                                            {QStringLiteral("historico"), m.historico.toString().trimmed()},
                                            {QStringLiteral("especie"), m.especie.trimmed()},
                                            {QStringLiteral("documento"), m.documento}});
    if (alterados != 1) throw platform::Error(faltaDados);
    unidade.commit();
}

bool DocumentoDuplicado(platform::Connection& banco, double contaCorrente, const QString& documento, const QString& especie,
                        const QVariant& exceto)
{
    return banco
               .exec(QStringLiteral(R"(
SELECT count(*) FROM tulva_fin.movimento_bancario m
 WHERE m.sequencial_conta_corrente = :conta AND m.documento = :documento AND m.codigo_especie_movimento = :especie
   AND m.sequencial_movimento_bancario IS DISTINCT FROM CAST(:exceto AS numeric))"),
                     {{QStringLiteral("conta"), contaCorrente},
                      {QStringLiteral("documento"), documento.trimmed()},
                      {QStringLiteral("especie"), especie.trimmed()},
                      {QStringLiteral("exceto"), exceto}})
               .value(0, 0)
               .toInt()
           > 0;
}

QString CondicaoContaRecebimento()
{
    return QStringLiteral(R"(
       c.ativa = 'S'
   AND tulva_fin_pkg_tipo_baixa.permissao_conta_corrente(:tipo, c.sequencial_conta_corrente) = 1
   AND (coalesce((SELECT g.utiliza_empresa_local FROM tulva.config_tulva g LIMIT 1), 0) <> 1
        OR c.codigo_empresa = :local
        OR c.codigo_empresa IN (SELECT e.codigo_empresa FROM tulva_fis.filial e WHERE e.codigo_empresa_filial = :local)))");
}

QVariant ContaRecebimento(platform::Connection& banco, const QString& numero, double tipoBaixa, const QVariant& empresaLocal)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
SELECT c.sequencial_conta_corrente
  FROM tulva_fin.conta_corrente c
  JOIN tulva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
 WHERE c.numero_conta = :numero AND)") + CondicaoContaRecebimento() + QStringLiteral(R"(
 ORDER BY c.sequencial_conta_corrente
 LIMIT 1)"),
                                          {{QStringLiteral("numero"), numero.trimmed()},
                                           {QStringLiteral("tipo"), tipoBaixa},
                                           {QStringLiteral("local"), empresaLocal}});
    return r.rowCount() > 0 ? r.value(0, 0) : QVariant();
}

} // namespace tulva::receivables::liquidacao
