// The current account of a receivable title: a typed number resolved and the save-time check.
#include "receivables/ContaCorrenteTitulo.h"

#include "DetalheRegrasSupport.h"

using namespace tulva;
using namespace tulva::receivables;
using namespace Qt::StringLiterals;
using tulva::test::DetalheRegras;

namespace {

TEST_F(DetalheRegras, TypedAccountNumberIsLookedUpInTheBankAndCompanyOnly)
{
    const struct {
        const char* caso;
        int banco;
        const char* numero;
        int empresaLocal;
        bool filtra;
        int quantidade;
        QVariant chave;
    } casos[] = {
        {"one account in the bank, another bank has the same number", 1, "6000", 1, true, 1, 103},
        {"two agencies of the bank", 1, "5000", 1, true, 2, QVariant()},
        {"only in another bank: cleared", 1, "3030", 1, true, 0, QVariant()},
        {"another company's account: cleared", 1, "8000", 1, true, 0, QVariant()},
        {"without the company filter", 1, "8000", 1, false, 1, 105},
        {"a branch takes its group's accounts", 1, "6000", 5, true, 1, 103},
        {"empty number: cleared", 1, "", 1, true, 0, QVariant()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const ContaResolvida r = ResolveNumeroConta(banco(), c.banco, QString::fromUtf8(c.numero), c.empresaLocal, c.filtra);
        EXPECT_EQ(r.quantidade, c.quantidade);
        EXPECT_EQ(r.sequencialContaCorrente.isNull() ? QVariant() : QVariant(r.sequencialContaCorrente.toInt()), c.chave);
        EXPECT_EQ(r.aviso.has_value(), c.quantidade >= 2);
    }
    const ContaResolvida varias = ResolveNumeroConta(banco(), 1, u"5000"_s, 1, true);
    ASSERT_TRUE(varias.aviso);
    EXPECT_EQ(varias.aviso->texto, u"Existem várias contas correntes com o número informado..\r"
                                   u" Informe a conta corrente desejada na pesquisa a seguir!"_s);
    EXPECT_EQ(ResolveNumeroConta(banco(), 1, u"6000"_s, 1, true).nomeContaCorrente.toString(), u"CONTA 6000"_s);
}

ContaTitulo conta(int banco, QVariant chave, const char* numero)
{
    ContaTitulo t;
    t.codigoEmpresa = 1;
    t.codigoEmpresaLocal = 1;
    t.codigoBanco = banco;
    t.sequencialContaCorrente = chave;
    t.numeroConta = QString::fromUtf8(numero);
    return t;
}

TEST_F(DetalheRegras, SaveRefusesAnAccountOfAnotherBankOrCompany)
{
    const struct {
        const char* caso;
        ContaTitulo t;
        QString mensagem;
    } casos[] = {
        {"another bank", conta(1, 301, "3030"), u"Conta corrente inválida ou não pertence ao banco informado!"_s},
        {"no such account", conta(1, 999, "9999"), u"Conta corrente inválida ou não pertence ao banco informado!"_s},
        {"another company", conta(1, 105, "8000"), u"A Conta Corrente informada pertence a outra empresa. Por favor verifique!"_s},
    };
    for (auto c : casos) {
        SCOPED_TRACE(c.caso);
        MemoriaConta m;
        const auto r = ValidaContaCorrente(banco(), c.t, m, true);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->tipo, platform::MessageKind::Erro);
        EXPECT_EQ(r->texto, c.mensagem);
        EXPECT_TRUE(m.pesquisarConta);
        EXPECT_TRUE(c.t.sequencialContaCorrente.isNull());
        EXPECT_TRUE(c.t.nomeContaCorrente.isNull());
        EXPECT_FALSE(c.t.numeroConta.isNull()); // the typed number stays for correction
    }
    // Without the company filter another company's account is taken.
    ContaTitulo outra = conta(1, 105, "8000");
    MemoriaConta m;
    EXPECT_FALSE(ValidaContaCorrente(banco(), outra, m, false));
}

TEST_F(DetalheRegras, CorrespondentBankMovesTheTitleAndASecondSaveKeepsTheMove)
{
    ContaTitulo t = conta(2, 202, "2020");
    t.seqContaCorrespondente = 555; // stale values are replaced
    MemoriaConta m{1, 103, false};
    ASSERT_FALSE(ValidaContaCorrente(banco(), t, m, true));
    EXPECT_EQ(t.sequencialContaCorrente.toInt(), 301);
    EXPECT_EQ(t.codigoBanco.toInt(), 3);
    EXPECT_EQ(t.numeroConta.toString(), u"3030"_s);
    EXPECT_EQ(t.nomeContaCorrente.toString(), u"CONTA TRES"_s);
    EXPECT_EQ(t.seqContaCorrespondente.toInt(), 202);
    EXPECT_EQ(t.bancoCorrespondente.toInt(), 2);
    EXPECT_EQ(t.numeroContaCorres.toString(), u"2020"_s);
    EXPECT_EQ(t.nomeBancoCorrespondente.toString(), u"BANCO DOIS"_s);
    EXPECT_EQ(t.nomeContaCorres.toString(), u"CONTA DOIS"_s);
    EXPECT_EQ(m.oldConta.toInt(), 301);
    EXPECT_EQ(m.oldBanco.toInt(), 3);

    // Saved again in the same showing: nothing changed, so the move stands as it is.
    const ContaTitulo antes = t;
    ASSERT_FALSE(ValidaContaCorrente(banco(), t, m, true));
    EXPECT_EQ(t.sequencialContaCorrente, antes.sequencialContaCorrente);
    EXPECT_EQ(t.codigoBanco, antes.codigoBanco);
    EXPECT_EQ(t.seqContaCorrespondente, antes.seqContaCorrespondente);
    EXPECT_EQ(t.bancoCorrespondente, antes.bancoCorrespondente);

    // A plain bank clears the correspondent columns.
    ContaTitulo simples = conta(1, 103, "6000");
    simples.seqContaCorrespondente = 202;
    simples.bancoCorrespondente = 2;
    MemoriaConta nova;
    ASSERT_FALSE(ValidaContaCorrente(banco(), simples, nova, true));
    EXPECT_EQ(simples.sequencialContaCorrente.toInt(), 103);
    EXPECT_EQ(simples.nomeContaCorrente.toString(), u"CONTA 6000"_s);
    EXPECT_TRUE(simples.seqContaCorrespondente.isNull());
    EXPECT_TRUE(simples.bancoCorrespondente.isNull());
}

TEST_F(DetalheRegras, AnAccountThatIsNotActiveIsRefusedAndAnActiveOneTaken)
{
    // The account changed without a typed number, on a title with a correspondent bank.
    ContaTitulo inativa = conta(1, 104, "");
    inativa.bancoCorrespondente = 2;
    MemoriaConta m{1, 103, false};
    const auto r = ValidaContaCorrente(banco(), inativa, m, true);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->texto, u"Número da conta inválido! Verifique!"_s);
    EXPECT_TRUE(m.pesquisarConta);
    EXPECT_TRUE(inativa.sequencialContaCorrente.isNull());

    ContaTitulo ativa = conta(1, 101, "");
    ativa.bancoCorrespondente = 2;
    MemoriaConta m2{1, 103, false};
    EXPECT_FALSE(ValidaContaCorrente(banco(), ativa, m2, true));
    // No number: the account and the correspondent columns are cleared.
    EXPECT_TRUE(ativa.sequencialContaCorrente.isNull());
    EXPECT_TRUE(ativa.bancoCorrespondente.isNull());
}

TEST_F(DetalheRegras, ASettledTitleIsNeverChecked)
{
    ContaTitulo t = conta(1, 301, "3030");
    t.dataBaixa = QDate(2026, 12, 1);
    MemoriaConta m;
    EXPECT_FALSE(ValidaContaCorrente(banco(), t, m, true));
    EXPECT_EQ(t.sequencialContaCorrente.toInt(), 301);
    EXPECT_EQ(m.oldConta.toInt(), 301);
}

} // namespace
