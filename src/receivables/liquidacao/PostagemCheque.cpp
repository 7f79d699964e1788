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

double GravaCheque(platform::Connection& banco, const ChequeRecebido& c)
{
    const QVariant chave = c.chave.isNull() ? banco.exec(QStringLiteral("SELECT nextval('tulva_fin.sq_cheque_pre')")).value(0, 0)
                                            : c.chave;
    const platform::Params p{{QStringLiteral("chave"), chave},
                                 {QStringLiteral("empresa"), c.empresa},
                                 {QStringLiteral("local"), c.empresaLocal},
                                 {QStringLiteral("representante"), c.representante},
                                 {QStringLiteral("conta_corrente"), c.contaCorrente},
                                 {QStringLiteral("cliente"), c.cliente},
                                 {QStringLiteral("empenho"), c.empenho},
                                 {QStringLiteral("tipo"), c.tipoBaixa},
                                 {QStringLiteral("data"), dataOuNula(c.data)},
                                 {QStringLiteral("vencimento_original"), dataOuNula(c.vencimentoOriginal)},
                                 {QStringLiteral("vencimento"), dataOuNula(c.vencimento)},
                                 {QStringLiteral("banco"), c.codigoBanco},
                                 {QStringLiteral("agencia"), c.agencia.trimmed()},
                                 {QStringLiteral("conta"), c.conta.trimmed()},
                                 {QStringLiteral("numero"), c.numero.trimmed()},
                                 {QStringLiteral("especie"), c.especie.trimmed()},
                                 {QStringLiteral("barra"), c.codigoBarra.trimmed()},
                                 {QStringLiteral("portador"), c.portador.trimmed()},
                                 {QStringLiteral("valor"), c.valor}};
    banco.exec(QStringLiteral(R"(
INSERT INTO tulva_fin.cheque_pre
  (sequencial_cheque_pre, codigo_empresa, codigo_empresa_local, codigo_representante, sequencial_conta_corrente,
   codigo_cliente, codigo_empenho, codigo_tipo_baixa, data, vencimento_original, vencimento, codigo_banco, codigo_agencia,
   numero_conta, numero_cheque, codigo_barra, portador, valor, numero_cobranca, sequencial_agencia, sequencial_especie_titulo)
VALUES (:chave, :empresa, :local, :representante, :conta_corrente, :cliente, :empenho, :tipo,
        date_trunc('day', CAST(:data AS timestamp)), CAST(:vencimento_original AS timestamp),
        CAST(:vencimento AS timestamp), CAST(:banco AS numeric), CAST(:agencia AS text), :conta, :numero, :barra, :portador, :valor, 0,
        (SELECT min(a.sequencial_agencia) FROM tulva_fin.agencia a
          WHERE a.codigo_banco = CAST(:banco AS numeric) AND CAST(a.codigo_agencia AS text) = CAST(:agencia AS text)),
        (SELECT min(e.sequencial_especie_titulo) FROM tulva_fin.especie_titulo e WHERE e.codigo_especie = CAST(:especie AS text)))
ON CONFLICT (sequencial_cheque_pre) DO UPDATE
   SET codigo_banco = excluded.codigo_banco, codigo_agencia = excluded.codigo_agencia,
       numero_conta = excluded.numero_conta, numero_cheque = excluded.numero_cheque,
       codigo_barra = excluded.codigo_barra, portador = excluded.portador, valor = excluded.valor,
       vencimento_original = excluded.vencimento_original, vencimento = excluded.vencimento,
       sequencial_agencia = excluded.sequencial_agencia, sequencial_especie_titulo = excluded.sequencial_especie_titulo)"),
               p);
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
