// The tags of a boleto's instruction text as the boleto form fills them (every tag under both
// forms of the account's option, the title's lookups read from the database, the flags the run
// reads), and the guarantor's registration number.
#include "BoletoIssuingSupport.h"

#include "boleto/MensagemBoleto.h"
#include "boleto_issuing/FormataInscricao.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "platform/DatabaseError.h"

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

using Instrucao = test::BoletoIssuing;

// Title 600's row: note 9001 (the first of its two notes by key), order 4321, customer 7, agent 33.
boleto::ValoresTitulo Valores()
{
    // Baseline row for the tests below: the missing-value cases copy it and blank single fields,
    // so a changed figure here must be changed in the expected texts too.
    boleto::ValoresTitulo v;
    v.abatimento = 150.5;
    // The fine's amount and rate are kept different so that a mix-up shows: the valor multa tag
    // must print 24,69, while multa and percentual multa both print the rate, 2,00.
    v.valorMulta = 24.69;
    v.multa = 2;
    v.diasProtesto = 5;
    v.moraDiaria = 0.41;
    // Has a third decimal on purpose of the check: the tag prints two, so 0.033 is expected as
    // 0,03.
    v.percentualMoraDiaria = 0.033;
    v.valorDesconto = 1234.5;
    v.desconto = 10;
    // Dates are passed as dd/MM/yyyy text rather than as QDate, so blank or impossible dates can
    // reach the substitution as well.
    v.dataDesconto = QStringLiteral("05/03/2026");
    v.dataProtesto = QStringLiteral("20/03/2026");
    return v;
}

TEST_F(Instrucao, EveryTagUnderBothOptions)
{
    // Tags match exactly, in case and in spacing: the last row's capitalised tag and the one with
    // a doubled space come back untouched. The row before it mixes several tags with plain text,
    // where only the protest tag differs between the options.
    const struct {
        const char* texto;
        const char* opcao0; // GERAR_OBS_PADRAO_VARIAVEIS 0: bare values
        const char* opcao1; // 1: the abatement and the protest as sentences
    } casos[] = {
        {"<numero nota>", "9001", "9001"},
        {"<numero pedido>", "4321", "4321"},
        {"<codigo cliente>", "7", "7"},
        {"<codigo agente>", "33", "33"},
        {"<valor abatimento>", "150,50", " Conceder Abatimento de R$150,50 sobre o Valor do Título"},
        {"<valor_multa>", "24,69", "24,69"},
        {"<dias protesto>", "5", "Sujeito a Protesto após 5 dias do Vencimento"},
        {"<valor multa>", "24,69", "24,69"},
        {"<multa>", "2,00", "2,00"},
        {"<percentual multa>", "2,00", "2,00"},
        {"<valor mora diaria>", "0,41", "0,41"},
        {"<percentual mora diaria>", "0,03", "0,03"},
        {"<valor desconto>", "1234,50", "1234,50"},
        {"<percentual desconto>", "10,00", "10,00"},
        {"<data desconto>", "05/03/2026", "05/03/2026"},
        {"<data protesto>", "20/03/2026", "20/03/2026"},
        {"Pagar até <data desconto> com <percentual desconto>% de desconto. Após <data protesto>: <dias protesto>.",
         "Pagar até 05/03/2026 com 10,00% de desconto. Após 20/03/2026: 5.",
         "Pagar até 05/03/2026 com 10,00% de desconto. Após 20/03/2026: Sujeito a Protesto após 5 dias do Vencimento."},
        {"Sem tags: <Valor Abatimento>, <numero  nota>.", "Sem tags: <Valor Abatimento>, <numero  nota>.",
         "Sem tags: <Valor Abatimento>, <numero  nota>."},
    };
    // One form serves all rows, so the flags must be set anew by each call: a row without the tag
    // expects 0 even right after a row that left 1.
    TF_eDocImpressaoBoleto form;
    for (const auto& c : casos) {
        for (int opcao : {0, 1}) {
            SCOPED_TRACE(std::string(c.texto) + " / option " + std::to_string(opcao));
            const QString texto = QString::fromUtf8(c.texto);
            // The 0 after the option is the value option, meaning the title's own value; other
            // value options are covered by the next test.
            EXPECT_EQ(form.SubstituiTagsInstrucao(texto, 600, opcao, 0, Valores()), QString::fromUtf8(opcao ? c.opcao1 : c.opcao0));
            // The flag follows the tag's presence in the text as typed, whatever the option
            // printed in its place.
            EXPECT_EQ(form.ObservacaoValorAbatimento, texto.contains(QStringLiteral("<valor abatimento>")) ? 1 : 0);
            EXPECT_EQ(form.ObservacaoDiasProtesto, texto.contains(QStringLiteral("<dias protesto>")) ? 1 : 0);
        }
    }
}

// What a value the title lacks, or a value option other than the title's value, does.
TEST_F(Instrucao, MissingValuesRemoveTheirTagsAndKeepTheFlags)
{
    // Zero stands for a missing amount or day count. For dates, a text of blanks and an empty one
    // are both tried, and both must simply remove the tag.
    boleto::ValoresTitulo semValores = Valores();
    semValores.abatimento = 0;
    semValores.diasProtesto = 0;
    semValores.dataDesconto = QStringLiteral("  ");
    semValores.dataProtesto.clear();
    // The same 1234.5 is formatted differently by tag: the abatement gives 1.234,50 with a
    // thousands separator, while the discount in the table above gives 1234,50 without one.
    const boleto::ValoresTitulo grande = [] { auto v = Valores(); v.abatimento = 1234.5; return v; }();
    const struct {
        const char* descricao;
        double titulo;
        // The two options act together: option 1 with value option 2 removes the abatement
        // sentence, while option 0 prints the bare amount under either value option.
        int opcao, opcaoValor;
        boleto::ValoresTitulo valores;
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"the updated value drops the sentence", 600, 1, 2, Valores(), "A<valor abatimento>B", "AB"},
        {"the bare amount stays with any value option", 600, 0, 2, Valores(), "A<valor abatimento>B", "A150,50B"},
        {"no abatement: no sentence", 600, 1, 0, semValores, "A<valor abatimento>B", "AB"},
        {"no abatement: a zero amount", 600, 0, 0, semValores, "A<valor abatimento>B", "A0,00B"},
        {"the bare abatement groups thousands", 600, 0, 0, grande, "<valor abatimento>", "1.234,50"},
        {"no protest days: no sentence", 600, 1, 0, semValores, "[<dias protesto>]", "[]"},
        {"no protest days: a zero", 600, 0, 0, semValores, "[<dias protesto>]", "[0]"},
        {"no dates", 600, 1, 0, semValores, "[<data desconto>|<data protesto>]", "[|]"},
        {"a title without note or order", 601, 1, 0, Valores(), "NF <numero nota> PED <numero pedido> CLI <codigo cliente>",
         "NF  PED  CLI 7"},
    };
    TF_eDocImpressaoBoleto form;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QString texto = QString::fromUtf8(c.texto);
        EXPECT_EQ(form.SubstituiTagsInstrucao(texto, c.titulo, c.opcao, c.opcaoValor, c.valores), QString::fromUtf8(c.esperado));
        // The flag stays 1 even where the tag was replaced by nothing, as in the first row, whose
        // result is AB. It records that the text asked for the abatement, not that one was
        // printed.
        EXPECT_EQ(form.ObservacaoValorAbatimento, texto.contains(QStringLiteral("<valor abatimento>")) ? 1 : 0);
        EXPECT_EQ(form.ObservacaoDiasProtesto, texto.contains(QStringLiteral("<dias protesto>")) ? 1 : 0);
    }
    // A date text that is no date leaves the text as it was.
    boleto::ValoresTitulo errada = Valores();
    // February has no 31st, so this text cannot be read as a date. Unlike a blank date, which
    // removes the tag, it leaves the tag standing in the text.
    errada.dataProtesto = QStringLiteral("31/02/2026");
    EXPECT_EQ(form.SubstituiTagsInstrucao(QStringLiteral("Protesto em <data protesto>."), 600, 1, 0, errada),
              QStringLiteral("Protesto em <data protesto>."));
}

// The form's routines one by one, each for its own tags and its own flag.
TEST_F(Instrucao, EachRoutineFillsItsOwnTags)
{
    // The form is shared by the calls below, and the flag checks depend on their order.
    TF_eDocImpressaoBoleto form;
    const QString todas = QStringLiteral("<numero nota>|<numero pedido>|<codigo cliente>|<codigo agente>|<valor abatimento>|<dias protesto>");
    EXPECT_EQ(form.SubstituiNumeroNota(todas, 600),
              QStringLiteral("9001|<numero pedido>|<codigo cliente>|<codigo agente>|<valor abatimento>|<dias protesto>"));
    EXPECT_EQ(form.SubstituiNumeroPedido(todas, 600),
              QStringLiteral("<numero nota>|4321|<codigo cliente>|<codigo agente>|<valor abatimento>|<dias protesto>"));
    // This routine fills two tags, the customer's and the agent's; the note and order routines
    // fill one each.
    EXPECT_EQ(form.SubstituiCodigoCliente(todas, 600),
              QStringLiteral("<numero nota>|<numero pedido>|7|33|<valor abatimento>|<dias protesto>"));
    // The blank before the sentence belongs to the replacement, so it is separated from whatever
    // text precedes the tag.
    EXPECT_EQ(form.SubstituiValorAbatimento(QStringLiteral("x<valor abatimento>"), 1, 150.5, 0),
              QStringLiteral("x Conceder Abatimento de R$150,50 sobre o Valor do Título"));
    EXPECT_EQ(form.ObservacaoValorAbatimento, 1);
    // With option 1 and zero days the tag disappears, yet its flag is still raised.
    EXPECT_EQ(form.SubstituiDiasProtesto(QStringLiteral("x<dias protesto>"), 1, 0), QStringLiteral("x"));
    EXPECT_EQ(form.ObservacaoDiasProtesto, 1);
    // Without its tag the text passes through unchanged, and the flag left at 1 by the earlier
    // call must fall back to 0.
    EXPECT_EQ(form.SubstituiValorAbatimento(QStringLiteral("sem tag"), 1, 150.5, 0), QStringLiteral("sem tag"));
    EXPECT_EQ(form.ObservacaoValorAbatimento, 0);
    // The spellings with a space and with an underscore belong to different routines: this one
    // leaves valor_multa alone, and the next one fills only that.
    EXPECT_EQ(form.SubstituiMulta(QStringLiteral("<valor multa>/<multa>/<percentual multa>/<valor_multa>"), 24.69, 2),
              QStringLiteral("24,69/2,00/2,00/<valor_multa>"));
    EXPECT_EQ(form.SubstituiValorMultaTitulo(QStringLiteral("<valor multa>/<valor_multa>"), 24.69), QStringLiteral("<valor multa>/24,69"));
}

// A lookup that fails reaches the caller: a boleto never goes out with its tags as typed.
TEST_F(Instrucao, ALookupsDatabaseErrorPassesOn)
{
    // A second session is needed to hold the lock, since a session never blocks itself.
    auto admin = test::TestDatabase::instance().connectAdmin();
    // LOCK TABLE works only inside a transaction, and the lock lasts until that transaction ends.
    admin->begin();
    // ACCESS EXCLUSIVE is the one table lock mode that also blocks a plain SELECT, so even a read
    // of the order table has to wait.
    admin->execute(QStringLiteral("LOCK TABLE tulva_ven.pedido IN ACCESS EXCLUSIVE MODE"));
    // Turns that wait into an error after 200 ms; without it the lookup would hang, because the
    // lock is released only further down in this same test.
    banco().execute(QStringLiteral("SET lock_timeout = '200ms'"));
    TF_eDocImpressaoBoleto form;
    EXPECT_THROW(form.SubstituiTagsInstrucao(QStringLiteral("Pedido <numero pedido>"), 600, 1, 0, Valores()), platform::DatabaseError);
    // Only the order table is locked, so this failure shows that the note lookup reads it too.
    EXPECT_THROW(form.SubstituiNumeroNota(QStringLiteral("NF <numero nota>"), 600), platform::DatabaseError);
    // A text without a lookup tag asks nothing of the database.
    EXPECT_EQ(form.SubstituiTagsInstrucao(QStringLiteral("<multa>%"), 600, 1, 0, Valores()), QStringLiteral("2,00%"));
    // Ends the lock before the last check, which shows that the same form and connection work
    // again after the failed lookups.
    admin->rollback();
    // The timeout is a session setting and would otherwise stay on this connection.
    banco().execute(QStringLiteral("RESET lock_timeout"));
    EXPECT_EQ(form.SubstituiTagsInstrucao(QStringLiteral("Pedido <numero pedido>"), 600, 1, 0, Valores()), QStringLiteral("Pedido 4321"));
}

TEST(FormataInscricao14, DigitsWithLeadingZerosToFourteen)
{
    // Leading zeros are dropped before padding, so the sixth row's nineteen digits come down to
    // fourteen, and the eleven digits of the second row gain three zeros. Longer numbers are not
    // cut: fifteen digits stay fifteen. A text without digits gives fifteen zeros, whereas a
    // single 0 gives fourteen.
    const struct {
        const char* texto;
        const char* esperado;
    } casos[] = {
        {"12.345.678/0001-90", "12345678000190"},
        {"123.456.789-09", "00012345678909"},
        {"sem número", "000000000000000"},
        {"", "000000000000000"},
        {"123456789012345", "123456789012345"},
        {"0000012.345.678/0001-90", "12345678000190"},
        {"0", "00000000000000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(FormataInscricao14(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
        // The form's static member must give the same result as the free function for each case.
        EXPECT_EQ(TF_eDocImpressaoBoleto::FormataInscricao14(QString::fromUtf8(c.texto)), QString::fromUtf8(c.esperado));
    }
}

} // namespace
