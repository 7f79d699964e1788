// The billing-date control (decisions, the database's row, the console's check before send)
// and the retained ICMS-ST recount and delete, on real PostgreSQL.
#include "fiscal_docs/console/ControlesFaturamento.h"
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QPushButton>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

// The decision is called directly, with no database: it takes the day's situation, the note's exit
// date and the chosen billing date, and returns the refusal text, or nothing when the send may go
// on.
TEST(ControlesFaturamento, BillingDateDecisions)
{
    const QDate dia(2026, 3, 16);
    struct Caso {
        std::optional<QString> situacao;
        QDate saida;
        const char* erro; // empty: allowed
    };
    // The first four rows keep the exit date equal to the billing date, so the refusal can only
    // come from the situation: no row, P and an empty text all read as not opened, F as closed.
    // The A rows then move the exit date one day each way: 15/03 gives the text about a different
    // date, 17/03 the text about a later one. X passes with equal dates just as A does.
    const Caso casos[] = {
        {std::nullopt, dia, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {QString("P"), dia, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {QString(""), dia, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {QString("F"), dia, "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {QString("A"), dia.addDays(-1),
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
         "(Data Saída Nota: 15/03/2026 Data de Faturamento: 16/03/2026)"},
        {QString("A"), dia.addDays(1), "A Data Movimento 17/03/2026 maior que a Data do Faturamento 16/03/2026"},
        {QString("A"), dia, ""},
        {QString("X"), dia, ""},
    };
    for (const Caso& c : casos) {
        const auto erro = DecisaoDataFaturamento(c.situacao, c.saida, dia);
        // An allowed send comes back without a value, and value_or turns it into the empty text,
        // so one comparison covers both outcomes.
        EXPECT_EQ(erro.value_or(QString()), QString::fromUtf8(c.erro)) << c.situacao.value_or("none").toStdString();
    }
}

namespace {

// SetUp opens a transaction and TearDown rolls it back, so seeds and changes never outlive a test.
// Uncommitted rows are visible only on their own connection, so the code under test has to work
// through banco().
class ControlesBanco : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        // The port comes from the running servidor, so it is written after the seeds, over
        // whatever they hold for company 1.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Flattens the control table into one text such as "1=20 2=50", so a single comparison also
    // shows which rows were deleted. The sort is on the text, which matches the numeric order only
    // while the ids have one digit.
    QString disponiveis()
    {
        const auto r = banco().exec(QStringLiteral("SELECT id_controle_icmsst_retido || '=' || coalesce(unidades_disponiveis::int::text, '-') "
                                                   "FROM tulva_ven.controle_icmsst_retido ORDER BY 1"));
        QStringList v;
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v.join(' ');
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
};

} // namespace

// Not opened, closed, before and after the exit date, and a contingency note left unchecked:
// the console refuses the send before anything is written or asked.
TEST_F(ControlesBanco, TheBillingDateIsCheckedBeforeTheSend)
{
    // All notes of the range leave on the same day, so each case is decided by its own situation,
    // billing date and form of emission.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET data_saida_entrada = '2026-03-16 09:00' "
                                   "WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
    struct Caso {
        const char* situacao; // none: no row
        const char* dataFaturamento;
        bool contingencia;    // every note outside form 1
        // Null means the send is expected to go on.
        const char* erro;
    };
    // With the exit on 16/03, billing on 17/03 makes the note a day early and billing on 15/03
    // makes it a day late. The last row repeats the P refused in the second one and passes only
    // because its notes are in contingency.
    const Caso casos[] = {
        {nullptr, "16/03/2026", false, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"P", "16/03/2026", false, "Operação não permitida! A Data de Faturamento escolhida não foi aberta! "},
        {"F", "16/03/2026", false, "Operação não permitida! A Data de Faturamento escolhida está Fechada! "},
        {"A", "17/03/2026", false,
         "Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela principal! "
         "(Data Saída Nota: 16/03/2026 Data de Faturamento: 17/03/2026)"},
        {"A", "15/03/2026", false, "A Data Movimento 16/03/2026 maior que a Data do Faturamento 15/03/2026"},
        {"P", "16/03/2026", true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao ? c.situacao : "none");
        // Without the savepoint a case would find the row that an earlier case wrote for 16/03.
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        const QDate data = QDate::fromString(QString::fromUtf8(c.dataFaturamento), "dd/MM/yyyy");
        if (c.situacao)
            banco().execute(QStringLiteral("INSERT INTO tulva_fis.controle_data_faturamento VALUES (:d, 1, :s)"),
                            {{QStringLiteral("d"), data}, {QStringLiteral("s"), QString::fromUtf8(c.situacao)}});
        if (c.contingencia) banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 5 WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
        frame::GravaClausulaIn(banco(), 14, 71);
        TF_eDoc janela(nullptr, [] { ConfiguracaoEdoc k; k.tempoLimiteMs = 20000; return k; }());
        fiscal_docs::nfe::InstalaNFe(janela);
        janela.vParametroDataFaturamento = 1;
        janela.vDataFaturamento = QString::fromUtf8(c.dataFaturamento);
        janela.vCodigoEmpresa = 1;
        test::ScriptedUi roteiro;
        // The lambda runs while gerenciarRomaneio has the window open. Clearing the calls just
        // before the click leaves out whatever opening the window sent, so the counts below belong
        // to the send alone.
        roteiro.onModal([&](QDialog&) {
            servidor.limpaChamadas();
            janela.btnEnvia->click();
            return int(QDialog::Accepted);
        });
        janela.gerenciarRomaneio();
        if (c.erro) {
            // A refusal has three sides here: the message is told, the service is not called and
            // no note moves to situation P.
            EXPECT_TRUE(roteiro.texts().contains(QString::fromUtf8(c.erro))) << roteiro.texts().join('\n').toStdString();
            EXPECT_EQ(servidor.chamadas().size(), 0);
            EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_nfe.nota_fiscal WHERE situacao = 'P'")).toInt(), 0);
        } else {
            EXPECT_FALSE(roteiro.texts().join('\n').contains("Data de Faturamento")) << roteiro.texts().join('\n').toStdString();
            EXPECT_GT(servidor.chamadas().size(), 0) << "the send went on";
        }
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

TEST_F(ControlesBanco, IcmsStUnitsGoBackToAnotherNoteAndTheRowsAreDeleted)
{
    // Entry item 100 units: the undone note 800 used 30, note 801 used 50 (its row gets 50
    // available); entry item 2 is consumed by note 800 alone (nothing updated); another note's
    // item stays as it was.
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.item_entrada VALUES (10, 1, 100), (10, 2, 40), (11, 1, 70)"));
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_ven.controle_icmsst_retido VALUES "
        "(1, 10, 1, 800, 30, 20), (2, 10, 1, 801, 50, 20), (3, 10, 2, 800, 40, 0), (4, 11, 1, 802, 10, 60), (5, 10, 1, 803, 0, 5)"));
    // Row 2 becomes 100 - 50 = 50, because the 30 units of note 800 no longer count. Note 800's
    // own rows keep their figures until the delete, and row 5, which used nothing, stays at 5
    // although it shares the entry item.
    recalcularIcmsStRetido(banco(), 800);
    EXPECT_EQ(disponiveis(), "1=20 2=50 3=0 4=60 5=5");
    // The figure is worked out from the entry quantity each time. Giving the 30 units back by
    // addition would turn 50 into 80 on this second call.
    recalcularIcmsStRetido(banco(), 800);
    EXPECT_EQ(disponiveis(), "1=20 2=50 3=0 4=60 5=5") << "the same each time";
    // The delete comes after the recount: note 800's control rows are what ties it to entry item
    // (10, 1), so once they are gone a recount would have nothing to start from.
    excluirControleIcmsSt(banco(), 800);
    EXPECT_EQ(disponiveis(), "2=50 4=60 5=5");
    // A note alone on its entry item: deleted, nothing else updated.
    recalcularIcmsStRetido(banco(), 802);
    EXPECT_EQ(disponiveis(), "2=50 4=60 5=5");
    excluirControleIcmsSt(banco(), 802);
    EXPECT_EQ(disponiveis(), "2=50 5=5");
}
