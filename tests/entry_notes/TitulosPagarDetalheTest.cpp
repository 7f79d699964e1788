// The payables group's rules as tables, without a database: the three commands on a move in the
// list and by the category, the withheld taxes' warning, the protocol's number formats.
#include "entry_notes/detail/TitulosPagarDetalhe.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {
namespace {

// One row of a table: the state going in and the expected outcome for each command. An outcome has
// three values: true enables, false disables, and an empty optional means that the rule leaves the
// command as it found it.
struct CasoBotoes {
    const char* nome;
    EstadoTitulosPagar estado;
    std::optional<bool> incluir, modificar, excluir;
};

// Compares the optionals themselves, so a command left alone and a command turned off count as
// different results. Reading them as plain booleans would hide that difference.
void Confere(const CasoBotoes& c, const BotoesTitulosPagar& b)
{
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(b.incluir, c.incluir);
    EXPECT_EQ(b.modificar, c.modificar);
    EXPECT_EQ(b.excluir, c.excluir);
}

// A scroll never decides the add command, which stays empty in every row. A closed note (F) leaves
// the other two alone as well, whatever the remaining fields say. Otherwise modify needs a row in
// the list, a fully distributed note and no ICMS credit on fixed assets; delete needs the same and
// a payable that is not a withheld tax's.
TEST(BotoesTitulosPagar, AposRolagem)
{
    const std::nullopt_t _ = std::nullopt;
    const CasoBotoes casos[] = {
        {"closed note keeps what the close set", {u"F"_s, true, false, 0, 0, 0, true}, _, _, _},
        {"closed note without titles keeps them too", {u"F"_s, false, false, 0, 0, 1, true}, _, _, _},
        {"ordinary payable", {u"A"_s, true, false, 0, 0, 0, true}, _, true, true},
        {"ordinary payable, ICMS credit on fixed assets", {u"A"_s, true, false, 0, 0, 1, true}, _, false, false},
        {"withheld tax's payable: modify only", {u"A"_s, true, true, 0, 0, 0, true}, _, true, false},
        {"withheld tax's payable, ICMS credit on fixed assets", {u"D"_s, true, true, 0, 0, 1, true}, _, false, false},
        {"empty list", {u"A"_s, false, false, 0, 0, 0, true}, _, false, false},
        {"note not fully distributed", {u"A"_s, true, false, 0, 0, 0, false}, _, false, false},
        {"withheld tax's payable, not fully distributed", {u"A"_s, true, true, 0, 0, 0, false}, _, false, false},
    };
    for (const CasoBotoes& c : casos) Confere(c, BotoesAposRolagem(c.estado));
}

// The fourth field is tested first: 2 turns all three commands off, even with the expense contract
// set. The contract then fixes add and delete as off and allows modify under the scroll's
// conditions. Any other category answers with three empty optionals, even for an empty list or an
// ICMS credit, so whatever the scroll set stays in force.
TEST(BotoesTitulosPagar, PorCategoria)
{
    const std::nullopt_t _ = std::nullopt;
    const CasoBotoes casos[] = {
        {"no payables of its own", {u"A"_s, true, false, 2, 0, 0, true}, false, false, false},
        {"no payables of its own beats the expense contract", {u"A"_s, true, false, 2, 1, 0, true}, false, false, false},
        {"ordinary category leaves them", {u"A"_s, true, false, 1, 0, 0, true}, _, _, _},
        {"ordinary category, empty list", {u"A"_s, false, false, 0, 0, 1, true}, _, _, _},
        {"expense contract with its instalment: modify only", {u"A"_s, true, false, 0, 1, 0, true}, false, true, false},
        {"expense contract, ICMS credit on fixed assets", {u"A"_s, true, false, 0, 1, 1, true}, false, false, false},
        {"expense contract without instalment: none", {u"A"_s, false, false, 0, 1, 0, true}, false, false, false},
        {"expense contract, not fully distributed", {u"A"_s, true, false, 0, 1, 0, false}, false, false, false},
    };
    for (const CasoBotoes& c : casos) Confere(c, BotoesPorCategoria(c.estado));
}

// Each tax adds a line break and then code-name after the heading, so the text never ends in a
// break. The space after "Tipo Imposto:" belongs to the expected text.
TEST(TextoImpostosRetidos, UmaEDuasLinhas)
{
    const QString cabeca =
        u"Configure os parâmetros para Geração do Título a Pagar Em Detalhes do Cadastro Tipo Imposto!\nTipo Imposto: "_s;
    EXPECT_EQ(TextoImpostosRetidosSemConfiguracao({{QVariant(7), u"IRRF"_s}}), cabeca + u"\n7-IRRF"_s);
    const QString duas = TextoImpostosRetidosSemConfiguracao({{QVariant(7), u"IRRF"_s}, {QVariant(9), u"INSS RETIDO"_s}});
    EXPECT_EQ(duas, cabeca + u"\n7-IRRF\n9-INSS RETIDO"_s);
    // Four lines as the message box shows them: the request, the heading, one a type.
    EXPECT_EQ(duas.split(u'\n').size(), 4);
}

// The country's code picks both masks. With 1058 only the title has one, and without a country the
// title's mask is empty, which leaves its number unformatted.
TEST(MascarasProtocolo, PorPais)
{
    EXPECT_EQ(MascarasProtocoloPorPais(5860).notaEntrada, u"000-###-#######;0;_"_s);
    EXPECT_EQ(MascarasProtocoloPorPais(5860).titulo, u"000-###-#######-#;0;"_s);
    EXPECT_EQ(MascarasProtocoloPorPais(1058).notaEntrada, QString());
    EXPECT_EQ(MascarasProtocoloPorPais(1058).titulo, u"#;0;"_s);
    EXPECT_EQ(MascarasProtocoloPorPais(std::nullopt).titulo, QString());
}

// Digits fill the mask from the right and the vacant places print zeros. The title's mask sets its
// last digit apart, so 14101 becomes 000-000-0001410-1 there but 000-000-0014101 under the note's
// mask. The last section of the note's mask replaces a zero, hence the "_".
TEST(MascarasProtocolo, NumerosFormatados)
{
    // The number is a QVariant because it may arrive as an integer, as text or null. Numeric text
    // is formatted like a number, and null gives an empty string and not a zero.
    struct Caso {
        QVariant numero;
        QString formato, esperado;
    };
    const Caso casos[] = {
        {QVariant(1001000014101LL), u"000-###-#######;0;_"_s, u"100-100-0014101"_s},
        {QVariant(14101), u"000-###-#######;0;_"_s, u"000-000-0014101"_s},
        {QVariant(0), u"000-###-#######;0;_"_s, u"_"_s},
        {QVariant(u"14101"_s), u"000-###-#######-#;0;"_s, u"000-000-0001410-1"_s},
        {QVariant(u"10010000141012"_s), u"000-###-#######-#;0;"_s, u"100-100-0014101-2"_s},
        {QVariant(u"14101"_s), u"#;0;"_s, u"14101"_s},
        {QVariant(u"14101"_s), QString(), u"14101"_s},
        {QVariant(u"NF-14101"_s), u"#;0;"_s, u"NF-14101"_s}, // a text that is no number prints as it is
        {QVariant(), u"#;0;"_s, QString()},
    };
    for (const Caso& c : casos) {
        // The rows have no name, so the trace identifies them by number and mask; the same number
        // occurs under several masks.
        SCOPED_TRACE(c.numero.toString().toStdString() + " " + c.formato.toStdString());
        EXPECT_EQ(FormataNumeroProtocolo(c.numero, c.formato), c.esperado);
    }
}

} // namespace
} // namespace tulva::entry_notes::detail
