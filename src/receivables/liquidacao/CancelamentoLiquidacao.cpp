// The settled titles' cancellations and the change of a settlement's accounts.
#include "receivables/liquidacao/CancelamentoLiquidacao.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "settlement/GravaLiquidacao.h"

namespace tulva::receivables::liquidacao {

namespace {

QList<double> coluna(const platform::Result& r)
{
    QList<double> l;
    for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toDouble();
    return l;
}

QVariant contaOuZero(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty() ? QVariant(0) : v; }

} // namespace

bool TipoDaLinha(double titulo, double movimento, double cheque, double recebimentoFatura, TipoLiquidacao& tipo)
{
    if (titulo != 0 && movimento == 0 && cheque == 0) tipo = TipoLiquidacao::Direta;
    else if (titulo == 0 && movimento != 0 && cheque == 0) tipo = TipoLiquidacao::Movimento;
    else if (titulo == 0 && movimento == 0 && cheque != 0) tipo = TipoLiquidacao::Cheque;
    else if (recebimentoFatura != 0 && titulo == 0 && movimento == 0 && cheque == 0) tipo = TipoLiquidacao::Conversao;
    else return false;
    return true;
}

QList<double> CancelaLiquidacao(platform::Connection& banco, TipoLiquidacao tipo, double chave)
{
    const platform::Params p{{QStringLiteral("chave"), chave}};
    platform::Transaction unidade(banco);
    QList<double> titulos;
    switch (tipo) {
    case TipoLiquidacao::Direta:
        titulos = coluna(banco.exec(QStringLiteral(R"(
DELETE FROM tulva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = :chave
RETURNING sequencial_titulo_receber)"),
                                    p));
        break;
    case TipoLiquidacao::Movimento:
        titulos = coluna(banco.exec(QStringLiteral(R"(
DELETE FROM tulva_fin.recebimento_titulo WHERE sequencial_movimento_bancario = :chave
RETURNING sequencial_titulo_receber)"),
                                    p));
        banco.exec(QStringLiteral("DELETE FROM tulva_fin.movimento_bancario WHERE sequencial_movimento_bancario = :chave"), p);
        break;
    case TipoLiquidacao::Cheque:
        titulos = coluna(banco.exec(QStringLiteral(R"(
SELECT DISTINCT r.sequencial_titulo_receber
  FROM tulva_fin.link_recebimento_cheque l
  JOIN tulva_fin.recebimento_titulo_cheque r ON r.id_recebimento_titulo_cheque = l.id_recebimento_titulo_cheque
 WHERE l.sequencial_cheque_pre = :chave)"),
                                    p));
        banco.exec(QStringLiteral("CALL tulva_fin_pkg_cheque_pre.excluir(:chave)"), p);
        break;
    case TipoLiquidacao::Conversao: {
        // The destination titles the conversion made go with it: left open, the customer would
        // owe the origins again and the destinations too. One that has gone its own way (received,
        // converted again, an instruction in a remittance, a boleto recorded or registered) stops
        // the cancellation, named, before anything is removed.
        const platform::Result destinos = banco.exec(QStringLiteral(R"(
SELECT t.sequencial_titulo_receber, t.numero_titulo,
       coalesce(t.valor_recebido, 0) <> 0 OR t.data_baixa IS NOT NULL
         OR EXISTS (SELECT 1 FROM tulva_fin.v_recebido_titulo_receber v
                     WHERE v.sequencial_titulo_receber = t.sequencial_titulo_receber)
         OR EXISTS (SELECT 1 FROM tulva_fin.item_conversao_receber o
                     WHERE o.sequencial_titulo_origem = t.sequencial_titulo_receber) AS recebido,
       EXISTS (SELECT 1 FROM tulva_fin.instrucao_titulo n
                WHERE n.sequencial_titulo_receber = t.sequencial_titulo_receber AND n.sequencial_remessa IS NOT NULL) AS instrucao,
       t.id_integracao_plugboleto IS NOT NULL
         OR EXISTS (SELECT 1 FROM tulva_fin.titulo_receber_boleto b
                     WHERE b.sequencial_titulo_receber = t.sequencial_titulo_receber) AS boleto
  FROM tulva_fin.item_conversao_receber i
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = i.sequencial_titulo_destino
 WHERE i.sequencial_conversao = :chave
 ORDER BY i.sequencial_item_conversao
   FOR UPDATE OF t)"),
                                                     p);
        QVariantList chaves;
        for (int i = 0; i < destinos.rowCount(); ++i) {
            const QString numero = destinos.value(i, 1).toString().trimmed();
            const auto recusa = [&numero](const char* motivo) {
                return platform::Error(QStringLiteral("Conversão não pode ser cancelada! O título %1 %2.")
                                           .arg(numero, QString::fromUtf8(motivo)));
            };
            if (destinos.value(i, 2).toBool()) throw recusa("possui recebimento");
            if (destinos.value(i, 3).toBool()) throw recusa("possui instrução enviada ao banco");
            if (destinos.value(i, 4).toBool()) throw recusa("possui boleto registrado");
            chaves << destinos.value(i, 0);
        }
        titulos = coluna(banco.exec(QStringLiteral(R"(
DELETE FROM tulva_fin.item_conversao_receber WHERE sequencial_conversao = :chave
RETURNING sequencial_titulo_origem)"),
                                    p));
        titulos.removeAll(0);
        banco.exec(QStringLiteral("DELETE FROM tulva_fin.conversao_titulo_receber WHERE sequencial_conversao = :chave"), p);
        banco.exec(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = ANY (CAST(:destinos AS numeric[]))"),
                   {{QStringLiteral("destinos"), platform::arrayLiteral(chaves)}});
        break;
    }
    }
    settlement::GravaLiquidacao(banco, titulos);
    unidade.commit();
    return titulos;
}

bool CancelaTituloMovimento(platform::Connection& banco, double movimento, double titulo)
{
    const platform::Params p{{QStringLiteral("movimento"), movimento}, {QStringLiteral("titulo"), titulo}};
    platform::Transaction unidade(banco);
    banco.exec(QStringLiteral(R"(
DELETE FROM tulva_fin.recebimento_titulo
 WHERE sequencial_movimento_bancario = :movimento AND sequencial_titulo_receber = :titulo)"),
               p);
    // The title follows the receipts it keeps (another movement's, a cheque's), not 0 outright.
    settlement::GravaLiquidacao(banco, {titulo});
    const platform::Result soma = banco.exec(QStringLiteral(R"(
SELECT count(*) AS contador, coalesce(sum(valor_liquido), 0) AS valor
  FROM tulva_fin.recebimento_titulo WHERE sequencial_movimento_bancario = :movimento)"),
                                             p);
    const bool removido = soma.value(0, 0).toInt() == 0;
    if (removido)
        banco.exec(QStringLiteral("DELETE FROM tulva_fin.movimento_bancario WHERE sequencial_movimento_bancario = :movimento"), p);
    else
        banco.exec(QStringLiteral("UPDATE tulva_fin.movimento_bancario SET valor = :valor WHERE sequencial_movimento_bancario = :movimento"),
                   {{QStringLiteral("movimento"), movimento}, {QStringLiteral("valor"), soma.value(0, 1)}});
    unidade.commit();
    return removido;
}

QString SqlContasLiquidacao(TipoLiquidacao tipo)
{
    const QString contas = QStringLiteral(R"(
   SET conta_acrescimo1 = coalesce(CAST(:CONTA_ACRESCIMO1 AS numeric), 0),
       conta_acrescimo2 = coalesce(CAST(:CONTA_ACRESCIMO2 AS numeric), 0),
       conta_desconto1 = coalesce(CAST(:CONTA_DESCONTO1 AS numeric), 0),
       conta_desconto2 = coalesce(CAST(:CONTA_DESCONTO2 AS numeric), 0))");
    switch (tipo) {
    case TipoLiquidacao::Direta:
        return QStringLiteral("UPDATE tulva_fin.recebimento_fatura") + contas
               + QStringLiteral("\n WHERE sequencial_recebimento_fatura = :OLD_SEQUENCIAL_RECEBIMENTO_FATURA");
    case TipoLiquidacao::Movimento:
        return QStringLiteral("UPDATE tulva_fin.recebimento_titulo") + contas
               + QStringLiteral("\n WHERE sequencial_movimento_bancario = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
                                "\n   AND sequencial_titulo_receber = :OLD_SEQUENCIAL_TITULO_RECEBER");
    case TipoLiquidacao::Cheque:
        return QStringLiteral("UPDATE tulva_fin.recebimento_titulo_cheque") + contas
               + QStringLiteral("\n WHERE id_recebimento_titulo_cheque = :OLD_ID_RECEBIMENTO_TITULO_CHEQUE");
    case TipoLiquidacao::Conversao: // a conversion's origins carry no accounts ("&Modifica" is off for it)
        break;
    }
    return {};
}

void GravaContasLiquidacao(platform::Connection& banco, TipoLiquidacao tipo, double chave, double titulo, const ContasLiquidacao& c)
{
    const QString sql = SqlContasLiquidacao(tipo);
    if (sql.isEmpty()) return;
    platform::Params p{{QStringLiteral("CONTA_ACRESCIMO1"), contaOuZero(c.acrescimo1)},
                       {QStringLiteral("CONTA_ACRESCIMO2"), contaOuZero(c.acrescimo2)},
                       {QStringLiteral("CONTA_DESCONTO1"), contaOuZero(c.desconto1)},
                       {QStringLiteral("CONTA_DESCONTO2"), contaOuZero(c.desconto2)}};
    switch (tipo) {
    case TipoLiquidacao::Direta: p.bind(QStringLiteral("OLD_SEQUENCIAL_RECEBIMENTO_FATURA"), chave); break;
    case TipoLiquidacao::Movimento:
        p.bind(QStringLiteral("OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"), chave);
        p.bind(QStringLiteral("OLD_SEQUENCIAL_TITULO_RECEBER"), titulo);
        break;
    case TipoLiquidacao::Cheque: p.bind(QStringLiteral("OLD_ID_RECEBIMENTO_TITULO_CHEQUE"), chave); break;
    case TipoLiquidacao::Conversao: break;
    }
    banco.exec(sql, p);
}

} // namespace tulva::receivables::liquidacao
