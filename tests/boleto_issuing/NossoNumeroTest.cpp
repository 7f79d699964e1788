// The nosso número a title gets from its account's range (once, also with two sessions at once,
// never committing the caller's work) and the warning about the range's end.
#include "BoletoIssuingSupport.h"

#include "boleto_issuing/NossoNumero.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "support/ScriptedUi.h"

#include <barrier>
#include <map>
#include <set>
#include <thread>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

// Asks GeraNossoNumeroTitulo and AcabouFaixaNN for their answers and reads the effect back from
// the database through the two helpers. The tests count on account 100 having 1000 as its last
// number given and 1003 as its range's end: the first number is 1001 and three titles use the
// range up. A test that needs more numbers raises nosso_numero_fim before asking for them.
class NossoNumero : public test::BoletoIssuing {
protected:
    // Null is read for a title without a number and also for one that does not exist, which the
    // check on title 699 relies on.
    QVariant numeroDoTitulo(int titulo)
    {
        return valor(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1").arg(titulo));
    }
    int ultimoDaConta() { return valor(QStringLiteral("SELECT numero_boleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 100")).toInt(); }
};

TEST_F(NossoNumero, GivenOnceWithinTheAccountsRangeAndRefusedPastItsEnd)
{
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 600), QStringLiteral("1001"));
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 600), QStringLiteral("1001")) << "a title keeps its number";
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 601), QStringLiteral("1002"));
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 602), QStringLiteral("1003"));
    // The account's counter holds the last number given, not the next one. Title 600 asked twice
    // but moved it once, so three titles take it from 1000 to 1003.
    EXPECT_EQ(ultimoDaConta(), 1003);
    try {
        // The call has to throw. The failure line after it is reached only when a number was
        // returned.
        GeraNossoNumeroTitulo(banco(), 603);
        ADD_FAILURE() << "a number past the range's end";
    } catch (const platform::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A faixa de nosso-número da conta corrente Cobrança Bradesco acabou!"));
    }
    // A refusal leaves the title without a number and the counter at 1003, and the transaction the
    // call worked in is closed again.
    EXPECT_TRUE(numeroDoTitulo(603).isNull());
    EXPECT_EQ(ultimoDaConta(), 1003);
    EXPECT_FALSE(banco().inTransaction());

    // A bank that numbers its boletos itself counts on its own row, from where it stopped.
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET tipo_numeracao_boleto = NULL, numero_boleto = 1501 WHERE codigo_banco = 237"));
    // With the end at 2000, number 1502 lies within the range. The account's own counter must stay
    // at 1003, which shows that the bank's row was counted instead.
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = 2000 WHERE sequencial_conta_corrente = 100"));
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 603), QStringLiteral("1502"));
    EXPECT_EQ(valor(QStringLiteral("SELECT numero_boleto FROM tulva_fin.banco WHERE codigo_banco = 237")).toInt(), 1502);
    EXPECT_EQ(ultimoDaConta(), 1003);
}

TEST_F(NossoNumero, TitlesWithoutTitleBankOrAccountAreRefusedAndChangeNothing)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber = 601"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET sequencial_conta_corrente = NULL WHERE sequencial_titulo_receber = 602"));
    // Each row refuses for a different reason, so the two updates above touch different titles and
    // 699 needs none.
    const struct {
        int titulo;
        const char* mensagem;
    } casos[] = {
        {699, "O título a receber 699 não existe!"},
        {601, "O título 601-1 não esta relacionado a nenhum banco!"},
        {602, "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.titulo);
        try {
            GeraNossoNumeroTitulo(banco(), c.titulo);
            ADD_FAILURE();
        } catch (const platform::DatabaseError& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        EXPECT_TRUE(numeroDoTitulo(c.titulo).isNull());
    }
    // Without its own account the title takes the bank's default account.
    banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET sequencial_conta_corrente = 100 WHERE codigo_banco = 237"));
    // Title 602 still has no account of its own. Getting 1001, the first number, also shows that
    // the three refusals above used none up.
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 602), QStringLiteral("1001"));
}

// The number is part of the caller's unit: nothing is committed for it, and a failure undoes only
// its own work.
TEST_F(NossoNumero, NeverCommitsTheCallersTransaction)
{
    // A second session sees committed data only, so it can tell a number written inside the
    // caller's open transaction from one already committed.
    auto outra = test::SessaoPreparada();
    banco().begin();
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nome = 'Trabalho do chamador' WHERE sequencial_conta_corrente = 101"));
    EXPECT_EQ(GeraNossoNumeroTitulo(banco(), 600), QStringLiteral("1001"));
    // In PostgreSQL an error leaves a transaction unusable until it is rolled back, at least to a
    // savepoint. The reads that follow therefore show that the refused call left the caller's
    // transaction usable, with its earlier update in place.
    EXPECT_THROW(GeraNossoNumeroTitulo(banco(), 699), platform::DatabaseError);
    ASSERT_TRUE(banco().inTransaction());
    EXPECT_EQ(valor(QStringLiteral("SELECT nome FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 101")).toString(),
              QStringLiteral("Trabalho do chamador"));
    EXPECT_TRUE(outra->scalar(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 600")).isNull())
        << "nothing is committed before the caller commits";
    // The caller's rollback takes back the title's number and the counter's step together: the
    // counter reads 1000 again, so 1001 is not lost.
    banco().rollback();
    EXPECT_TRUE(numeroDoTitulo(600).isNull());
    EXPECT_EQ(ultimoDaConta(), 1000);
    EXPECT_EQ(valor(QStringLiteral("SELECT nome FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 101")).toString(),
              QStringLiteral("Outra Bradesco"));
}

// Two sessions ask, at the same moment, for the numbers of the same forty titles, one from the
// first title and the other from the last: every title gets one number, both sessions read the
// same, and the numbers follow each other without a gap or a repeat.
TEST_F(NossoNumero, TwoSessionsAtOnceNeverShareANumber)
{
    // Forty titles need 1001 to 1040, beyond the end at 1003. Both statements run outside a
    // transaction, so the two other sessions see their result.
    banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = 2000 WHERE sequencial_conta_corrente = 100"));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
                                              sequencial_conta_corrente)
        SELECT n, 1, n::text, 10, 237, 100 FROM generate_series(640, 679) n)"));
    std::vector<int> titulos(40);
    for (int i = 0; i < 40; ++i) titulos[size_t(i)] = 640 + i;

    // Each thread has its own connection, and its own slot in numeros and erros, so the threads
    // share no object that would need a lock.
    std::unique_ptr<platform::Connection> sessoes[2] = {test::SessaoPreparada(), test::SessaoPreparada()};
    std::map<int, QString> numeros[2];
    QString erros[2];
    std::barrier largada(2);
    auto sessao = [&](int s) {
        largada.arrive_and_wait();
        // An exception that leaves a thread's function ends the whole program, so it is kept as
        // text and checked after the joins.
        try {
            for (int i = 0; i < 40; ++i) {
                // Session 0 goes from 640 up and session 1 from 679 down. Once they have crossed,
                // each asks for titles the other has numbered and must be given those same
                // numbers.
                const int titulo = titulos[size_t(s == 0 ? i : 39 - i)];
                numeros[s][titulo] = GeraNossoNumeroTitulo(*sessoes[s], titulo);
            }
        } catch (const std::exception& e) {
            erros[s] = QString::fromUtf8(e.what());
        }
    };
    std::thread a(sessao, 0), b(sessao, 1);
    // Both joins come before the ASSERT lines: a failed ASSERT returns from the test, and
    // destroying a thread not yet joined would end the program.
    a.join();
    b.join();
    ASSERT_EQ(erros[0], QString());
    ASSERT_EQ(erros[1], QString());

    std::set<int> dados;
    for (int titulo : titulos) {
        EXPECT_EQ(numeros[0][titulo], numeros[1][titulo]) << titulo;
        EXPECT_EQ(numeroDoTitulo(titulo).toString(), numeros[0][titulo]) << titulo;
        dados.insert(numeros[0][titulo].toInt());
    }
    // Forty different whole numbers with 1001 as the smallest and 1040 as the largest leave no
    // room for a gap.
    EXPECT_EQ(dados.size(), 40u);
    EXPECT_EQ(*dados.begin(), 1001);
    EXPECT_EQ(*dados.rbegin(), 1040);
    EXPECT_EQ(ultimoDaConta(), 1040);
}

// The range's end, as the last number given and the account's settings put it.
TEST_F(NossoNumero, AcabouFaixaNNWarnsAboutTheRangesEnd)
{
    // The warning counts what is left: with the end at 1003 and a limit of 3, a last number of
    // 1000 leaves 3 and warns, while 999 leaves 4 and stays silent. The end is text so that a row
    // can put NULL into the statement.
    const struct {
        const char* descricao;
        const char* tipo;
        int ultimoConta, ultimoBanco;
        const char* fim;
        int quantidadeAviso, flagMensagem;
        bool acabou;
        const char* aviso; // a part of the warning, or none
    } casos[] = {
        {"the last number given is the end", "C", 1003, 0, "1003", 0, 0, true, "A faixa de nosso-número 1001 a 1003 da conta corrente Cobrança Bradesco acabou!"},
        {"past the end", "C", 1010, 0, "1003", 0, 0, true, "Entre em contato com o Banco BRADESCO, para obter uma nova faixa."},
        {"few numbers left, warning asked for", "C", 1000, 0, "1003", 3, 1, false, "da conta corrente Cobrança Bradesco está acabando!!"},
        {"few numbers left, no warning asked for", "C", 1000, 0, "1003", 3, 0, false, nullptr},
        {"more numbers left than the warning's", "C", 999, 0, "1003", 3, 1, false, nullptr},
        {"no end set", "C", 5000, 0, "NULL", 3, 1, false, nullptr},
        {"the bank's counter", "B", 0, 1003, "1003", 0, 0, true, "acabou!"},
        {"the bank's counter, numbers left", "B", 1003, 900, "1003", 0, 0, false, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        // Both counters are written for each row, and tipo_numeracao_boleto chooses the one that
        // counts: in the last row the account's stands at the end, but the bank's 900 decides.
        banco().execute(QStringLiteral("UPDATE tulva_fin.banco SET tipo_numeracao_boleto = '%1', numero_boleto = %2 WHERE codigo_banco = 237")
                            .arg(QString::fromLatin1(c.tipo)).arg(c.ultimoBanco));
        banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numero_boleto = %1, nosso_numero_fim = %2, "
                                       "quantidade_resta_msg = %3, flag_mensagem = %4 WHERE sequencial_conta_corrente = 100")
                            .arg(c.ultimoConta).arg(QString::fromLatin1(c.fim)).arg(c.quantidadeAviso).arg(c.flagMensagem));
        // A fresh object for each row, so that its message count starts at zero.
        test::ScriptedUi ui;
        EXPECT_EQ(AcabouFaixaNN(banco(), 237, 100), c.acabou);
        if (!c.aviso) {
            EXPECT_TRUE(ui.messages().isEmpty());
            continue;
        }
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_TRUE(ui.messages()[0].text.contains(QString::fromUtf8(c.aviso))) << ui.messages()[0].text.toStdString();
        EXPECT_EQ(ui.messages()[0].title(), QStringLiteral("Limite da Faixa de Nosso Número atingido"));
    }
    test::ScriptedUi ui;
    EXPECT_FALSE(AcabouFaixaNN(banco(), 237, 999)) << "no such account";
    EXPECT_TRUE(ui.messages().isEmpty());
}

} // namespace
