// Numbering, storing, cleaning up and deleting remittances; removing instructions and undoing.
#include "RemessaFixture.h"
#include "collection_files/remessa/Remessas.h"
#include "frame/ClausulaIn.h"
#include "platform/Error.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <future>
#include <thread>

using namespace tulva;

namespace {

// The tests below work on account 101 with sequence numbers from 300 to 399, so SetUp can find and
// remove whatever an earlier test left. A test that stores rows outside that account or range has
// to delete them itself.
class Remessas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // This local connection hides the member of the same name, which a static method cannot
        // reach. It serves only to create the base records once for the whole suite.
        auto banco = test::SessaoRemessa();
        test::CriaCadastrosRemessa(*banco);
    }
    void SetUp() override
    {
        // A new session for each test, so what a test holds in its session, such as a remittance
        // being built, is not carried into the next one.
        banco = test::SessaoRemessa();
        // Each test numbers account 101 from scratch.
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber BETWEEN 300 AND 399"));
        // The instructions were deleted just before, so none of these titles' instructions still
        // points at a remittance removed here.
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 101"));
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 300 AND 399"));
        // Storing a remittance makes its bank the company's default (237 in these tests). Putting
        // back 1 lets the refused post show that it left the value alone.
        banco->execute(QStringLiteral("UPDATE tulva_fin.parametros SET banco_padrao = 1 WHERE codigo_empresa = 1"));
        // The annual numbering test switches this on and does not switch it back, so the other
        // tests rely on this reset.
        banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numeracao_remessa_anual = 0 WHERE sequencial_conta_corrente = 101"));
    }

    // The sequence number is the row's key, not the number the bank sees. That one is proposed
    // from what is stored at the moment of the call, so two calls made before either is posted
    // carry the same proposal.
    cob::remessa::NovaRemessa nova(double sequencial, const QDateTime& data = QDateTime(QDate(2026, 3, 5), QTime(9, 0)))
    {
        cob::remessa::NovaRemessa n;
        n.empresa = 1;
        n.codigoBanco = 237;
        n.contaCorrente = 101;
        n.data = data;
        n.sequencial = sequencial;
        n.numeroProposto = cob::remessa::ProximoNumeroRemessa(*banco, 1, 101);
        return n;
    }

    std::unique_ptr<platform::Connection> banco;
};

// The dates lie on both sides of New Year: 301 in December 2025 gets 1, and 302 in January 2026
// still gets 2, because the account's annual numbering is off.
TEST_F(Remessas, NumbersFollowTheHighestStoredAndNeverResetByYear)
{
    EXPECT_EQ(cob::remessa::ProximoNumeroRemessa(*banco, 1, 101), 1);
    EXPECT_EQ(cob::remessa::GravaNovaRemessa(*banco, nova(301, QDateTime(QDate(2025, 12, 30), QTime(9, 0)))).numero, 1);
    EXPECT_EQ(cob::remessa::GravaNovaRemessa(*banco, nova(302, QDateTime(QDate(2026, 1, 2), QTime(9, 0)))).numero, 2);
    // Storing leaves the remittance marked as being built by this session; releasing it ends that.
    cob::remessa::LiberaRemessa(*banco, 301);
    cob::remessa::LiberaRemessa(*banco, 302);
}

TEST_F(Remessas, AnnualNumberingRestartsInJanuary)
{
    banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET numeracao_remessa_anual = 1 WHERE sequencial_conta_corrente = 101"));
    EXPECT_EQ(cob::remessa::GravaNovaRemessa(*banco, nova(303, QDateTime(QDate(2025, 12, 30), QTime(9, 0)))).numero, 1);
    EXPECT_EQ(cob::remessa::GravaNovaRemessa(*banco, nova(304, QDateTime(QDate(2025, 12, 31), QTime(9, 0)))).numero, 2);
    auto janeiro = nova(305, QDateTime(QDate(2026, 1, 2), QTime(9, 0)));
    // With the proposal set to zero, the 1 expected next cannot be a mere echo of it; it has to
    // come from the new year.
    janeiro.numeroProposto = 0;
    EXPECT_EQ(cob::remessa::GravaNovaRemessa(*banco, janeiro).numero, 1);
    // Any day picks its year: June 2025 counts the two rows stored in December 2025 and gives 3,
    // untouched by the number 1 of January 2026.
    EXPECT_EQ(cob::remessa::ProximoNumeroRemessaAnual(*banco, 1, 237, 101, QDate(2025, 6, 1)), 3);
}

TEST_F(Remessas, TwoUsersAddingAtOnceNeverShareANumber)
{
    // Both consoles proposed number 1. The first user's post is still open when the second
    // posts: the second waits for it and then takes the next number.
    auto outro = test::SessaoRemessa();
    // Both are built before either is posted, which is what gives them the same proposal.
    const cob::remessa::NovaRemessa primeira = nova(306);
    cob::remessa::NovaRemessa segunda = nova(307);
    ASSERT_EQ(primeira.numeroProposto, 1);
    ASSERT_EQ(segunda.numeroProposto, 1);
    // The open transaction keeps the first row stored but uncommitted, the state the second post
    // has to wait on.
    banco->begin();
    EXPECT_EQ(cob::remessa::GravaNovaRemessa(*banco, primeira).numero, 1);
    // The second post blocks, so it runs on its own thread and its own connection; called
    // directly, it would keep the test from ever reaching the commit.
    auto depois = std::async(std::launch::async, [&] { return cob::remessa::GravaNovaRemessa(*outro, segunda).numero; });
    // A timeout is the expected result here: after 300 ms the second post is still waiting. Had it
    // been ready, it would have numbered itself without seeing the first.
    EXPECT_EQ(depois.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    banco->commit();
    EXPECT_EQ(depois.get(), 2);
    EXPECT_EQ(banco->scalar(QStringLiteral(
        "SELECT count(DISTINCT numero_remessa) FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 101")).toInt(), 2);
}

TEST_F(Remessas, RowsStoredByAnyWayNeverShareANumber)
{
    // The console's list stores its row through its provider, with the number it proposed.
    auto outro = test::SessaoRemessa();
    // A plain INSERT goes round GravaNovaRemessa and sends the number 1 for both rows, so the 2
    // read back at the end shows that the numbering holds without that function.
    const QString insere = QStringLiteral(
        "INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, "
        "numero_remessa) VALUES (:s, 1, 237, 101, '2026-03-05 09:00', 1)");
    banco->begin();
    banco->execute(insere, {{QStringLiteral("s"), 316}});
    auto depois = std::async(std::launch::async, [&] { outro->execute(insere, {{QStringLiteral("s"), 317}}); });
    EXPECT_EQ(depois.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout);
    banco->commit();
    // Waits for the insert to end and rethrows its error, if any, before the row is read.
    depois.get();
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT numero_remessa FROM tulva_fin.remessa WHERE sequencial_remessa = 317")).toInt(), 2);
}

TEST_F(Remessas, RefusedPostChangesNothingNotEvenTheDefaultBank)
{
    cob::remessa::NovaRemessa semConta = nova(308);
    // Without an account key, the account is looked up by its typed number; 9999 finds none, so
    // the post is refused.
    semConta.contaCorrente = 0;
    semConta.numeroConta = QStringLiteral("9999");
    try {
        cob::remessa::GravaNovaRemessa(*banco, semConta);
        FAIL() << "posted";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Conta Corrente não informada ou inválida para o banco informado !");
    }
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT banco_padrao FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toInt(), 1);
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT 1 FROM tulva_fin.remessa WHERE sequencial_remessa = 308")).isNull());

    // The typed number of an account of the bank finds it; the bank becomes the default.
    semConta.numeroConta = QStringLiteral("6666");
    const auto gravada = cob::remessa::GravaNovaRemessa(*banco, semConta);
    EXPECT_EQ(gravada.contaCorrente, 101);
    // Day 05 and month 03 of the remittance's date, then 001.
    EXPECT_EQ(gravada.identificador, "0503001");
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT banco_padrao FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toInt(), 237);
    cob::remessa::LiberaRemessa(*banco, 308);
}

TEST_F(Remessas, AccountNumbersAreLookedUpBoundAndPerCompany)
{
    // One number can belong to several accounts, so the result is a list; blanks around the typed
    // number do not matter, and another company's search does not find the account.
    EXPECT_EQ(cob::remessa::ContasAtivasPorNumero(*banco, 1, QStringLiteral("5555")), (QList<double>{100, 102}));
    EXPECT_EQ(cob::remessa::ContasAtivasPorNumero(*banco, 1, QStringLiteral(" 6666 ")), (QList<double>{101}));
    EXPECT_TRUE(cob::remessa::ContasAtivasPorNumero(*banco, 2, QStringLiteral("6666")).isEmpty());
    // A typed quote is a value like any other.
    EXPECT_TRUE(cob::remessa::ContasAtivasPorNumero(*banco, 1, QStringLiteral("1' OR '1'='1")).isEmpty());
}

TEST_F(Remessas, IdentifierOfTheDayByBank)
{
    const QDateTime dia(QDate(2026, 10, 7), QTime(14, 0));
    // For 7 October 2026, bank 237 gets day, month and 001, bank 707 day, month and a single 1,
    // and bank 329 the four-digit year as well.
    EXPECT_EQ(cob::remessa::IdentificadorNovaRemessa(*banco, 237, dia), "0710001");
    EXPECT_EQ(cob::remessa::IdentificadorNovaRemessa(*banco, 707, dia), "07101");
    EXPECT_EQ(cob::remessa::IdentificadorNovaRemessa(*banco, 329, dia), "07102026001");
    // Bank 748 puts the month first, in one character, then the two-digit day: October is the
    // letter O, giving O07, while March is the digit 3, giving 309 for the 9th.
    EXPECT_EQ(cob::remessa::IdentificadorNovaRemessa(*banco, 748, dia), "O07");
    EXPECT_EQ(cob::remessa::IdentificadorNovaRemessa(*banco, 748, QDateTime(QDate(2026, 3, 9), QTime(1, 0))), "309");
}

TEST_F(Remessas, CleanUpTakesOnlyTodaysEmptyRemittancesNobodyIsBuilding)
{
    // The day is passed in and equals the default date of nova(), so the result does not depend on
    // the clock.
    const QDate hoje(2026, 3, 5);
    auto outro = test::SessaoRemessa();
    // Another user's remittance, stored and still being built.
    cob::remessa::GravaNovaRemessa(*outro, nova(310));
    // Ours, left empty and released (the detail form was closed without instructions).
    cob::remessa::GravaNovaRemessa(*banco, nova(311));
    cob::remessa::LiberaRemessa(*banco, 311);
    // Yesterday's empty one, one with an instruction and one a collection parameter refers to.
    test::CriaRemessa(*banco, 312, 90, QStringLiteral("2026-03-04 09:00:00"), 101);
    test::CriaRemessa(*banco, 313, 91, QStringLiteral("2026-03-05 07:00:00"), 101);
    test::CriaTitulo(*banco, 313);
    test::CriaInstrucao(*banco, 3131, 313, 1, 313);
    test::CriaRemessa(*banco, 314, 92, QStringLiteral("2026-03-05 07:00:00"), 101);
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.parametros_cobranca VALUES (314, 314)"));

    // Only 311 goes. 310 is held by the other session, 312 is from the day before, 313 has an
    // instruction and 314 is referred to by a parameter.
    EXPECT_EQ(cob::remessa::ExcluiRemessasZeradas(*banco, 1, 101, hoje), 1);
    auto restantes = [&] {
        QList<int> r;
        auto q = banco->exec(QStringLiteral(
            "SELECT sequencial_remessa FROM tulva_fin.remessa WHERE sequencial_conta_corrente = 101 ORDER BY 1"));
        for (int i = 0; i < q.rowCount(); ++i) r.append(q.value(i, 0).toInt());
        return r;
    };
    EXPECT_EQ(restantes(), (QList<int>{310, 312, 313, 314}));
    // Once the other user lets it go (or leaves), it is cleaned up too.
    cob::remessa::LiberaRemessa(*outro, 310);
    EXPECT_EQ(cob::remessa::ExcluiRemessasZeradas(*banco, 1, 101, hoje), 1);
    EXPECT_EQ(restantes(), (QList<int>{312, 313, 314}));
    // SetUp does not clear this table, so the test removes its own row.
    banco->execute(QStringLiteral("DELETE FROM tulva_fin.parametros_cobranca WHERE id_parametros_cobranca = 314"));
}

// The same remittance is refused while it holds an instruction and deleted once that is gone, so
// the instruction alone is what stops it.
TEST_F(Remessas, RemittanceWithInstructionsIsNotDeleted)
{
    test::CriaRemessa(*banco, 315, 93, QStringLiteral("2026-03-05 07:00:00"), 101);
    test::CriaTitulo(*banco, 315);
    test::CriaInstrucao(*banco, 3151, 315, 1, 315);
    EXPECT_THROW(cob::remessa::ExcluiRemessa(*banco, 315), platform::Error);
    EXPECT_FALSE(banco->scalar(QStringLiteral("SELECT 1 FROM tulva_fin.remessa WHERE sequencial_remessa = 315")).isNull());
    banco->execute(QStringLiteral("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 3151"));
    cob::remessa::ExcluiRemessa(*banco, 315);
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT 1 FROM tulva_fin.remessa WHERE sequencial_remessa = 315")).isNull());
}

// Remittance 320 starts with three instructions: 3201 and 3202 on title 320, with codes 1 and 6,
// and 3211 alone on title 321.
class RemoveInstrucoes : public Remessas {
protected:
    void SetUp() override
    {
        // Must come first: it opens the connection and clears the old rows that the new ones would
        // otherwise meet.
        Remessas::SetUp();
        test::CriaRemessa(*banco, 320, 94, QStringLiteral("2026-03-05 07:00:00"), 101);
        test::CriaTitulo(*banco, 320);
        test::CriaTitulo(*banco, 321);
        test::CriaInstrucao(*banco, 3201, 320, 1, 320);
        test::CriaInstrucao(*banco, 3202, 320, 6, 320);
        test::CriaInstrucao(*banco, 3211, 321, 1, 320);
    }
    // Lists the instructions still tied to remittance 320, in key order, so the tests can compare
    // exact lists.
    QList<int> naRemessa()
    {
        QList<int> r;
        auto q = banco->exec(QStringLiteral(
            "SELECT sequencial_instrucao_receber FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = 320 ORDER BY 1"));
        for (int i = 0; i < q.rowCount(); ++i) r.append(q.value(i, 0).toInt());
        return r;
    }
};

TEST_F(RemoveInstrucoes, OneOfTwoInstructionsOfATitleStaysAndTheOthersGo)
{
    test::ScriptedUi ui;
    // 3201 stays because 3202, of the same title, was not selected with it; 3211 is its title's
    // only instruction and goes. The result counts the removed ones, and the refusal does not stop
    // the rest.
    EXPECT_EQ(cob::remessa::RemoveInstrucoesSelecionadas(*banco, 320, {3201, 3211}), 1);
    EXPECT_EQ(naRemessa(), (QList<int>{3201, 3202}));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, "Não é permitido excluir a instrução pois existem outras relacionadas nesta remessa. "
                                     "Por favor verifique!\rCódigo Instrução 1 do Título T320-1");
    // Both of the title's instructions together may go.
    EXPECT_EQ(cob::remessa::RemoveInstrucoesSelecionadas(*banco, 320, {3201, 3202}), 2);
    EXPECT_TRUE(naRemessa().isEmpty());
}

TEST_F(RemoveInstrucoes, SentRemittanceKeepsItsInstructionsUntilUndone)
{
    test::ScriptedUi ui;
    // Filling in the sending date, file name and user puts the remittance in the state it has
    // after its file was generated.
    banco->execute(QStringLiteral("UPDATE tulva_fin.remessa SET data_envio = '2026-03-05', nome_arquivo = 'CB0503.REM', "
                                  "usuario = 'X' WHERE sequencial_remessa = 320"));
    EXPECT_EQ(cob::remessa::RemoveInstrucoesSelecionadas(*banco, 320, {3211}), 0);
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Não é permitida a exclusão da instrução 3211 pois já foi gerado o arquivo!")});
    EXPECT_EQ(cob::remessa::RemoveTodasInstrucoes(*banco, 320), 0);
    EXPECT_EQ(naRemessa().size(), 3);

    cob::remessa::DesfazRemessa(*banco, 320);
    const auto r = banco->exec(QStringLiteral("SELECT data_envio, nome_arquivo, usuario FROM tulva_fin.remessa WHERE sequencial_remessa = 320"));
    EXPECT_TRUE(r.isNull(0, 0));
    EXPECT_EQ(r.value(0, 1).toString(), "CB0503.REM"); // file name and user stay
    EXPECT_EQ(r.value(0, 2).toString(), "X");
    // The file name is still filled in and the removal now works, so it is the sending date that
    // blocks it.
    EXPECT_EQ(cob::remessa::RemoveTodasInstrucoes(*banco, 320), 3);
    EXPECT_TRUE(naRemessa().isEmpty());
}

TEST_F(RemoveInstrucoes, SelectionsOfAnotherSessionAreNotRemoved)
{
    // The other user's selection under key 0 holds our instruction: our removal of nothing
    // removes nothing, and theirs does not reach our rows through our session.
    auto outro = test::SessaoRemessa();
    frame::GravaClausulaIn(*outro, 0, 3211);
    // The procedure takes no arguments: it works on the selection stored beforehand, and this
    // session has stored none.
    banco->execute(QStringLiteral("CALL tulva_fin_pkg_instrucao_titulo.remove_instrucao_remessa()"));
    EXPECT_EQ(naRemessa().size(), 3);
}

TEST(RelacaoFalhas, ListsTheServicesErrorsOfTheRemittance)
{
    auto banco = test::SessaoRemessa();
    EXPECT_TRUE(cob::remessa::ErrosRemessa(*banco, 399).isEmpty());
    // The third row belongs to remittance 398 and must not show up in the list for 399.
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.erros_remessa_plugboleto VALUES (1, 399, 'ID1 CEP inválido', now()), "
                                  "(2, 399, 'ID2 valor zerado', now()), (3, 398, 'outra', now())"));
    EXPECT_EQ(cob::remessa::ErrosRemessa(*banco, 399), (QStringList{"ID1 CEP inválido", "ID2 valor zerado"}));
}

} // namespace
