// The cheque settlement posted: cheques, receipts, links and the titles' write-off in one unit.
#include "receivables/liquidacao/PostagemCheque.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Numbers.h"
#include "settlement/GravaLiquidacao.h"

#include <QLocale>

namespace tulva::receivables::liquidacao {

namespace {

QString chaves(const QList<double>& l)
{
    return platform::arrayLiteral(QVariantList(l.begin(), l.end()));
}

QList<double> listaDe(const QVariant& array)
{
    QList<double> l;
    for (const QString& k : array.toString().remove(QLatin1Char('{')).remove(QLatin1Char('}')).split(QLatin1Char(',')))
        if (!k.isEmpty() && k != QStringLiteral("NULL")) l << k.toDouble();
    return l;
}

QVariant dataOuNula(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

} // namespace

bool ValoresConferem(double recebimentos, double cheques)
{
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    return br.toString(recebimentos, 'f', 2) == br.toString(cheques, 'f', 2);
}

QString SqlGravaCheque()
{
    return QStringLiteral(R"(
INSERT INTO tulva_fin.cheque_pre
  (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_representante, sequencial_conta_corrente,
   codigo_cliente, codigo_empenho, codigo_tipo_baixa, data, vencimento_original, vencimento, codigo_banco, codigo_agencia,
   numero_conta, numero_cheque, codigo_barra, portador, valor, numero_cobranca, sequencial_agencia, sequencial_especie_titulo,
   tipo_pessoa)
VALUES (CAST(:SEQUENCIAL_CHEQUE_PRE AS numeric), CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_EMPRESA_LOCAL AS numeric),
        CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:SEQUENCIAL_CONTA_CORRENTE AS numeric), CAST(:CODIGO_CLIENTE AS numeric),
        CAST(:CODIGO_EMPENHO AS numeric), CAST(:CODIGO_TIPO_BAIXA AS numeric), date_trunc('day', CAST(:DATA AS timestamp)),
        CAST(:VENCIMENTO_ORIGINAL AS timestamp), CAST(:VENCIMENTO AS timestamp), CAST(:CODIGO_BANCO AS numeric),
        trim(CAST(:CODIGO_AGENCIA AS text)), trim(CAST(:NUMERO_CONTA AS text)), trim(CAST(:NUMERO_CHEQUE AS text)),
        trim(CAST(:CODIGO_BARRA AS text)), trim(CAST(:PORTADOR AS text)), CAST(:VALOR AS numeric), 0,
        (SELECT min(a.sequencial_agencia) FROM tulva_fin.agencia a
          WHERE a.codigo_banco = CAST(:CODIGO_BANCO AS numeric) AND CAST(a.codigo_agencia AS text) = trim(CAST(:CODIGO_AGENCIA AS text))),
        (SELECT min(e.sequencial_especie_titulo) FROM tulva_fin.especie_titulo e
          WHERE e.codigo_especie = trim(CAST(:CODIGO_ESPECIE AS text))),
        CAST(:TIPO_PESSOA AS varchar))
ON CONFLICT (sequencial_cheque_pre) DO UPDATE
   SET codigo_banco = excluded.codigo_banco, codigo_agencia = excluded.codigo_agencia,
       numero_conta = excluded.numero_conta, numero_cheque = excluded.numero_cheque,
       codigo_barra = excluded.codigo_barra, portador = excluded.portador, valor = excluded.valor,
       vencimento_original = excluded.vencimento_original, vencimento = excluded.vencimento,
       sequencial_agencia = excluded.sequencial_agencia, sequencial_especie_titulo = excluded.sequencial_especie_titulo,
       tipo_pessoa = excluded.tipo_pessoa)");
}

double GravaCheque(platform::Connection& banco, const ChequeRecebido& c)
{
    const QVariant chave = c.chave.isNull() ? banco.exec(QStringLiteral("SELECT nextval('tulva_fin.sq_cheque_pre')")).value(0, 0)
                                            : c.chave;
    banco.exec(SqlGravaCheque(), {{QStringLiteral("SEQUENCIAL_CHEQUE_PRE"), chave},
                                  {QStringLiteral("CODIGO_EMPRESA"), c.empresa},
                                  {QStringLiteral("CODIGO_EMPRESA_LOCAL"), c.empresaLocal},
                                  {QStringLiteral("CODIGO_REPRESENTANTE"), c.representante},
                                  {QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), c.contaCorrente},
                                  {QStringLiteral("CODIGO_CLIENTE"), c.cliente},
                                  {QStringLiteral("CODIGO_EMPENHO"), c.empenho},
                                  {QStringLiteral("CODIGO_TIPO_BAIXA"), c.tipoBaixa},
                                  {QStringLiteral("DATA"), dataOuNula(c.data)},
                                  {QStringLiteral("VENCIMENTO_ORIGINAL"), dataOuNula(c.vencimentoOriginal)},
                                  {QStringLiteral("VENCIMENTO"), dataOuNula(c.vencimento)},
                                  {QStringLiteral("CODIGO_BANCO"), c.codigoBanco},
                                  {QStringLiteral("CODIGO_AGENCIA"), c.agencia},
                                  {QStringLiteral("NUMERO_CONTA"), c.conta},
                                  {QStringLiteral("NUMERO_CHEQUE"), c.numero},
                                  {QStringLiteral("CODIGO_BARRA"), c.codigoBarra},
                                  {QStringLiteral("PORTADOR"), c.portador},
                                  {QStringLiteral("VALOR"), c.valor},
                                  {QStringLiteral("CODIGO_ESPECIE"), c.especie},
                                  {QStringLiteral("TIPO_PESSOA"), c.tipoPessoa}});
    return chave.toDouble();
}

void ExcluiCheque(platform::Connection& banco, double chave)
{
    banco.exec(QStringLiteral("DELETE FROM tulva_fin.cheque_pre WHERE sequencial_cheque_pre = :chave"),
               {{QStringLiteral("chave"), chave}});
}

int PostaRecebimentoCheque(platform::Connection& banco, const QList<double>& cheques)
{
    platform::Transaction unidade(banco);
    const platform::Result somas = banco.exec(QStringLiteral(R"(
SELECT (SELECT coalesce(sum(w.valor_liquido), 0) FROM tulva_fin.work_recebimento w),
       (SELECT coalesce(sum(c.valor), 0) FROM tulva_fin.cheque_pre c
         WHERE c.sequencial_cheque_pre = ANY (CAST(:cheques AS numeric[]))),
       (SELECT array_agg(w.sequencial_titulo_receber) FROM tulva_fin.work_recebimento w))"),
                                                       {{QStringLiteral("cheques"), chaves(cheques)}});
    if (!ValoresConferem(somas.value(0, 0).toDouble(), somas.value(0, 1).toDouble()))
        throw platform::Error(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\n"
                                             "Processamento Cancelado."));
    // Every staged title's receipt, then its link to every cheque, in one statement.
    const platform::Result r = banco.exec(QStringLiteral(R"(
WITH recebimentos AS (
  INSERT INTO tulva_fin.recebimento_titulo_cheque
    (id_recebimento_titulo_cheque, sequencial_titulo_receber, codigo_tipo_baixa, valor_bruto, valor_liquido, acrescimo1,
     acrescimo2, desconto1, desconto2, data, conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2, usuario)
  SELECT nextval('tulva_fin.sq_recebimento_titulo_cheque'), w.sequencial_titulo_receber, w.codigo_tipo_baixa, w.valor_bruto,
         w.valor_liquido, w.acrescimo1, w.acrescimo2, w.desconto1, w.desconto2, w.data, coalesce(w.conta_acrescimo1, 0),
         coalesce(w.conta_acrescimo2, 0), coalesce(w.conta_desconto1, 0), coalesce(w.conta_desconto2, 0), tulva.usuario_banco()
    FROM tulva_fin.work_recebimento w
  RETURNING id_recebimento_titulo_cheque),
ligacoes AS (
  INSERT INTO tulva_fin.link_recebimento_cheque (id_link_recebimento_cheque, id_recebimento_titulo_cheque, sequencial_cheque_pre)
  SELECT nextval('tulva_fin.sq_link_recebimento_cheque'), r.id_recebimento_titulo_cheque, c.chave
    FROM recebimentos r CROSS JOIN unnest(CAST(:cheques AS numeric[])) AS c (chave)
  RETURNING 1)
SELECT (SELECT count(*) FROM recebimentos), (SELECT count(*) FROM ligacoes))"),
                                                   {{QStringLiteral("cheques"), chaves(cheques)}});
    settlement::GravaLiquidacao(banco, listaDe(somas.value(0, 2)));
    unidade.commit();
    return r.value(0, 0).toInt();
}

} // namespace tulva::receivables::liquidacao
