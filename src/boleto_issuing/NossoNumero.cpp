// The nosso número of a title and the warning about the account's range.
#include "boleto_issuing/NossoNumero.h"

#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Messages.h"

namespace tulva::boleto_issuing {

QString GeraNossoNumeroTitulo(platform::Connection& banco, double sequencialTitulo)
{
    const platform::Params titulo{{QStringLiteral("p_sequencial_titulo_receber"), sequencialTitulo}};
    // Opened before the CALL and committed after the read-back, so an exception from either
    // statement leaves the function without reaching commit.
    platform::Transaction unidade(banco);
    banco.execute(QStringLiteral("CALL tulva_fin_pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber)"), titulo);
    // CALL hands nothing back here, so the number is fetched by a second query on the same key. It
    // runs inside the same unit and so sees the procedure's still uncommitted write.
    const QVariant numero = banco.scalar(QStringLiteral(R"(
        SELECT numero_titulo_banco FROM tulva_fin.titulo_receber
         WHERE sequencial_titulo_receber = :p_sequencial_titulo_receber)"), titulo);
    unidade.commit();
    return numero.isNull() ? QString() : numero.toString();
}

namespace {

QString Numero(const QVariant& v)
{
    // Goes through a 64-bit integer because a double such as 12345678901 would otherwise print as
    // 1.23457e+10.
    return QString::number(v.toLongLong());
}

} // namespace

bool AcabouFaixaNN(platform::Connection& banco, double banco_NN, double sequencial_conta)
{
    // The code below reads these columns by position (0 ultimo to 6 nome_banco), so their order
    // must stay. The left join keeps the account's row even when the bank code matches nothing.
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT CASE WHEN coalesce(nullif(trim(b.tipo_numeracao_boleto), ''), 'B') = 'C'
                    THEN cc.numero_boleto ELSE b.numero_boleto END AS ultimo,
               cc.nosso_numero_ini, cc.nosso_numero_fim, cc.quantidade_resta_msg, cc.flag_mensagem,
               cc.nome, b.nome AS nome_banco
          FROM tulva_fin.conta_corrente cc
          LEFT JOIN tulva_fin.banco b ON b.codigo_banco = :banco
         WHERE cc.sequencial_conta_corrente = :conta)"),
        {{QStringLiteral("banco"), banco_NN}, {QStringLiteral("conta"), sequencial_conta}});
    if (r.rowCount() == 0 || r.isNull(0, 2) || r.value(0, 2).toDouble() <= 0) return false;
    const double ultimo = r.value(0, 0).toDouble();
    const double fim = r.value(0, 2).toDouble();
    // With an end of 5000, a last number of 4999 makes 5000 the next one, still inside the range;
    // a last number of 5000 makes 5001, and the range is exhausted.
    const double proximo = ultimo + 1;
    const QString faixa = (r.isNull(0, 1) ? QStringLiteral("até %1").arg(Numero(fim))
                                          : QStringLiteral("%1 a %2").arg(Numero(r.value(0, 1)), Numero(fim)));
    const QString conta = r.value(0, 5).toString();
    const QString contato = QStringLiteral("Entre em contato com o Banco %1, para obter uma nova faixa.").arg(r.value(0, 6).toString());
    const QString titulo = QStringLiteral("Limite da Faixa de Nosso Número atingido");
    if (proximo > fim) {
        // All five texts go into one arg call, which substitutes in a single pass, so a "%3"
        // inside an account name is not replaced in turn.
        platform::Messages::advertencia(QStringLiteral("A faixa de nosso-número %1 da conta corrente %2 acabou!\n"
                                                       "Último número: %3. Fim da faixa: %4.\n%5")
                                            .arg(faixa, conta, Numero(ultimo), Numero(fim), contato),
                                        titulo);
        return true;
    }
    // Reached only while a number is left. With an end of 5000 and a margin of 10, a last number
    // of 4990 warns (5000 <= 5000) and 4989 does not (5000 > 4999). A NULL margin counts as 0 and
    // so never warns.
    if (r.value(0, 4).toInt() == 1 && fim <= ultimo + r.value(0, 3).toDouble()) {
        platform::Messages::advertencia(QStringLiteral("A faixa de nosso-número %1 da conta corrente %2 está acabando!!\n"
                                                       "Último número: %3. Fim da faixa: %4.\n%5")
                                            .arg(faixa, conta, Numero(ultimo), Numero(fim), contato),
                                        titulo);
    }
    return false;
}

} // namespace tulva::boleto_issuing
