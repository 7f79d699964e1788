// The boleto message's tags, without the database: each tag filled with its title's value in
// the message's order, the abatement sentence from an amount in currency units with the
// boleto's fixed separators whatever the locale, and the abatement tag's letter-case rule.
#include "boleto/MensagemBoleto.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace tulva::boleto;

namespace {

const QString kFrase10 = QStringLiteral(" Conceder Abatimento de 10,00 sobre o Valor do Título");

TEST(MensagemBoleto, TagsAreFilledExactlyAndInOrder)
{
    const TagsTitulo todas{QStringLiteral("501"), QStringLiteral("4321"), QStringLiteral("1"), QStringLiteral("77")};
    const TagsTitulo semPedido{QStringLiteral("501"), {}, QStringLiteral("1"), {}};
    const struct {
        const char* descricao;
        const char* mensagem;
        TagsTitulo tags;
        double abatimento;
        QString esperada;
    } casos[] = {
        {"every tag, each wherever it occurs", "NF <numero nota>/<numero nota> PED <numero pedido> CLI <codigo cliente> AG <codigo agente>",
         todas, 0, QStringLiteral("NF 501/501 PED 4321 CLI 1 AG 77")},
        {"a value the title lacks removes its tag", "NF <numero nota> PED <numero pedido> AG <codigo agente>.", semPedido, 0,
         QStringLiteral("NF 501 PED  AG .")},
        {"capitals or another spacing are no tag", "<Numero Nota> <numero  nota> <NUMERO PEDIDO>", todas, 0,
         QStringLiteral("<Numero Nota> <numero  nota> <NUMERO PEDIDO>")},
        {"no message, no text", "", todas, 10, QString()},
        {"the sentence keeps its leading blank", "Pagar<valor abatimento>.", todas, 10, QStringLiteral("Pagar") + kFrase10 + u'.'},
        {"no abatement removes the tag", "A<valor abatimento>B<valor abatimento>", todas, 0, QStringLiteral("AB")},
        {"a negative abatement removes the tag too", "A<valor abatimento>", todas, -5, QStringLiteral("A")},
        {"thousands grouped, cents kept", "<valor abatimento>", todas, 1234.5,
         QStringLiteral(" Conceder Abatimento de 1.234,50 sobre o Valor do Título")},
        {"a cent's half rounds away from zero", "<valor abatimento>", todas, 0.125,
         QStringLiteral(" Conceder Abatimento de 0,13 sobre o Valor do Título")},
        // The abatement tag's own rule: while the lower-case tag is there, the first tag in any
        // letter case goes.
        {"capitals before the tag: both replaced", "<VALOR ABATIMENTO>|<valor abatimento>", todas, 10, kFrase10 + u'|' + kFrase10},
        {"capitals alone: kept", "<Valor Abatimento>", todas, 10, QStringLiteral("<Valor Abatimento>")},
        {"capitals after the tag: kept", "<valor abatimento>|<VALOR ABATIMENTO>", todas, 10,
         kFrase10 + QStringLiteral("|<VALOR ABATIMENTO>")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        EXPECT_EQ(PreencheTags(QString::fromUtf8(c.mensagem), c.tags, c.abatimento), c.esperada);
    }
}

// The separators are the boleto's, never the process's: under a locale that writes 1,234.50
// the amount is still 1.234,50.
TEST(MensagemBoleto, AmountsIgnoreTheProcessLocale)
{
    const QLocale antes;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(FormataValorBoleto(1234.5), QStringLiteral("1.234,50"));
    EXPECT_EQ(FormataValorBoleto(0.1), QStringLiteral("0,10"));
    EXPECT_EQ(FormataValorBoleto(999.999), QStringLiteral("1.000,00"));
    EXPECT_EQ(FormataValorBoleto(123456789.12), QStringLiteral("123.456.789,12"));
    QLocale::setDefault(antes);
}

// The printed boleto writes the currency before the amount.
TEST(MensagemBoleto, TheCurrencyOption)
{
    QString texto = QStringLiteral("<valor abatimento>");
    SubstituiValorAbatimento(texto, 150.5, OpcoesMensagemBoleto{QStringLiteral("R$")});
    EXPECT_EQ(texto, QStringLiteral(" Conceder Abatimento de R$150,50 sobre o Valor do Título"));
}

} // namespace
