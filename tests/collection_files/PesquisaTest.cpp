// The lookup dialogs: word search, order, in-memory filter, with what users really type.
#include "CobTestSupport.h"

#include "collection_files/base/Pesquisa7.h"
#include "collection_files/base/TF_PesquisaGlobal7.h"
#include "collection_files/base/TF_PesquisaGlobal_tl.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace tulva;
using namespace tulva::cob;

namespace {

// Each name sets a trap. "100% puro" beside "1000 puro" and "a_b" beside "axb" tell a literal "%"
// or "_" from a wildcard, "O'Neil" carries a quote, and "Silva" beside "SILVANA" differs in case.
// The tests also nest this text in parentheses as a subquery, so it must stay one SELECT with no
// closing semicolon.
const QString kLista = QStringLiteral(
    "SELECT * FROM (VALUES (1, 'O''Neil'), (2, '100% puro'), (3, '1000 puro'), (4, 'Silva'), (5, 'SILVANA'), (6, 'a_b'), (7, 'axb'))"
    " AS t(codigo, nome)");

TEST(Pesquisa, PredicateBindsTheValueAndTakesWildcardsLiterally)
{
    // Columns: operator, text typed, SQL expected, value expected to be bound. "Finalizado" with
    // "100%" binds "%100\%": the first "%" is the wildcard the operator adds, the second is the
    // user's own, escaped. " abc " loses its outer blanks.
    const struct { const char* operador; const char* valor; QString sql; QString ligado; } casos[] = {
        {"Contendo", " abc ", "LIKE :valor_pesquisa ESCAPE '\\' ", "%abc%"},
        {"Iniciado", "O'Neil", "LIKE :valor_pesquisa ESCAPE '\\' ", "O'Neil%"},
        {"Finalizado", "100%", "LIKE :valor_pesquisa ESCAPE '\\' ", "%100\\%"},
        {"Contendo", "a_b\\", "LIKE :valor_pesquisa ESCAPE '\\' ", "%a\\_b\\\\%"},
        {"=", "x' OR '1'='1", "= :valor_pesquisa ", "x' OR '1'='1"},
        {"<>", "5", "<> :valor_pesquisa ", "5"},
    };
    for (const auto& c : casos) {
        const auto [sql, ligado] = Predicado(c.operador, c.valor);
        EXPECT_EQ(sql, c.sql) << c.operador;
        EXPECT_EQ(ligado, c.ligado) << c.valor;
    }
    // An operator becomes part of the SQL text, so one outside the known list has to throw instead
    // of being passed through.
    EXPECT_THROW(Predicado("; DROP", "1"), platform::Error);
}

TEST(Pesquisa, SearchReplacesTheWhereLineAndNumbersMustBeNumbers)
{
    // The caller's SQL is wrapped as a subquery so that its aliases can be named in the outer
    // WHERE and ORDER BY. The two marker comments show AplicaBusca and AplicaOrdem where their
    // clauses go, and must survive each rewrite.
    const QString moldura = MolduraPesquisa(QStringLiteral("SELECT nome \"Nome\" FROM x"), QStringLiteral("Nome"));
    EXPECT_EQ(moldura, QStringLiteral("SELECT * FROM (\nSELECT nome \"Nome\" FROM x\n) pesquisa\n/* Clausula WHERE */\n"
                                      "/* Clausula ORDER BY */\nORDER BY \"Nome\""));
    // On the server the upper-case option folds both sides: the column through upper() and the
    // typed "abc" to "%ABC%".
    BuscaPesquisa b = AplicaBusca(moldura, "Nome", platform::FieldType::String, "Contendo", "abc", CaixaPesquisa::Maiusculas);
    EXPECT_TRUE(b.sql.contains("/* Clausula WHERE */\nWHERE upper((\"Nome\")::text) LIKE :valor_pesquisa ESCAPE '\\' \n"
                               "/* Clausula ORDER BY */\nORDER BY \"Nome\""))
        << b.sql.toStdString();
    EXPECT_EQ(*b.params.find("valor_pesquisa"), QVariant("%ABC%"));
    // A second search replaces the first one's line.
    b = AplicaBusca(b.sql, "Cód", platform::FieldType::Integer, "=", " 1.234,5 ", CaixaPesquisa::Identico);
    // This search started from the SQL that already held the first one, so a count of 2 would mean
    // clauses pile up.
    EXPECT_EQ(b.sql.count("\nWHERE "), 1);
    EXPECT_TRUE(b.sql.contains("WHERE \"Cód\" = :valor_pesquisa")) << b.sql.toStdString();
    // Brazilian number format: blanks trimmed, the dot dropped as thousands separator, the comma
    // read as decimal point, so " 1.234,5 " is bound as 1234.5.
    EXPECT_EQ(b.params.find("valor_pesquisa")->toDouble(), 1234.5);
    // The message is what the user reads, so it is compared too; FAIL covers the case where
    // nothing is thrown.
    try {
        AplicaBusca(moldura, "Cód", platform::FieldType::Integer, ">", "abc", CaixaPesquisa::Identico);
        FAIL() << "a text was compared with a number column";
    } catch (const platform::Error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("\"abc\" não é um valor válido para o campo Cód."));
    }
    // A quote inside a column name is doubled, so a"b stays one identifier. The new order directly
    // follows its marker, which shows that the earlier ORDER BY "Nome" was replaced.
    EXPECT_TRUE(AplicaOrdem(b.sql, {"a\"b", "c"}).endsWith("/* Clausula ORDER BY */\nORDER BY \"a\"\"b\" ASC, \"c\" ASC"));
}

TEST(Pesquisa, TitlesAndParametersOfALookupSql)
{
    const auto [titulos, select] = TitulosPesquisa(
        QStringLiteral("SELECT codigo \"Código\", nome \"Nome\", nome \"Nome\" FROM t WHERE e = :CODIGO_EMPRESA"));
    // A title used twice is listed once, but both aliases are taken out of the SELECT; the blanks
    // around them stay, hence the odd spacing expected below.
    EXPECT_EQ(titulos, (QStringList{"Código", "Nome"}));
    EXPECT_EQ(select, QStringLiteral("SELECT codigo , nome , nome  FROM t WHERE e = :CODIGO_EMPRESA"));

    // Three colons that are no parameter: inside a string literal, in a "::" cast and in a line
    // comment.
    const QString sql = QStringLiteral(
        "SELECT ':NAO' AS x, d::date FROM t -- :comentario\n WHERE a = :EMPRESA AND b = :empresa AND c = :nome");
    // Names keep the case they were written in, so EMPRESA and empresa are two entries here even
    // though LigaParametros matches both to the entry EMPRESA.
    EXPECT_EQ(NomesParametros(sql), (QStringList{"EMPRESA", "empresa", "nome"}));
    // The names the datasets bind: "#" is an operator, not part of a name; an escaped quote and
    // an array slice hold none.
    EXPECT_EQ(NomesParametros("SELECT E'a\\':x' FROM t WHERE a[1:2] = :a#b AND c[lo:hi] = :c"), (QStringList{"a", "c"}));
    // Two entries of one name: each occurrence takes its own, in order.
    const auto [texto, params] = LigaParametros(sql, {{"EMPRESA", 1}, {"EMPRESA", 2}, {"NOME", "O'Neil"}});
    // Only a name with several entries gets a numbered suffix. The single entry NOME is matched
    // without regard to case and keeps the spelling of the SQL, "nome".
    EXPECT_TRUE(texto.contains("a = :EMPRESA__1 AND b = :empresa__2 AND c = :nome")) << texto.toStdString();
    EXPECT_EQ(*params.find("EMPRESA__1"), QVariant(1));
    EXPECT_EQ(*params.find("empresa__2"), QVariant(2));
    EXPECT_EQ(*params.find("nome"), QVariant("O'Neil"));
    EXPECT_TRUE(texto.startsWith("SELECT ':NAO' AS x, d::date"));
}

TEST(Pesquisa, InMemoryMatchingOfTheTypedText)
{
    using platform::FieldType;
    // In memory the upper-case option folds only the typed text: "silva" becomes "SILVA", which
    // "SILVANA" starts with and "Silva" does not. On number columns "Contendo" means equality (12
    // takes "12", 123 does not), and ">" compares as numbers, since as text "12" would sort before
    // "9". A null field fails even "<>", as in SQL.
    const struct { QVariant campo; FieldType tipo; const char* op; const char* valor; CaixaPesquisa caixa; bool aceita; } casos[] = {
        {"SILVANA", FieldType::String, "Iniciado", "silva", CaixaPesquisa::Maiusculas, true},
        {"Silva", FieldType::String, "Iniciado", "silva", CaixaPesquisa::Maiusculas, false},
        {"Silva", FieldType::String, "Iniciado", "Sil", CaixaPesquisa::Identico, true},
        {"100% puro", FieldType::String, "Contendo", "0%", CaixaPesquisa::Identico, true},
        {"1000 puro", FieldType::String, "Contendo", "0%", CaixaPesquisa::Identico, false},
        {"O'Neil", FieldType::String, "Finalizado", "'NEIL", CaixaPesquisa::Maiusculas, false},
        {"O'NEIL", FieldType::String, "Finalizado", "'neil", CaixaPesquisa::Maiusculas, true},
        {12, FieldType::Integer, "Contendo", "12", CaixaPesquisa::Maiusculas, true},
        {123, FieldType::Integer, "Contendo", "12", CaixaPesquisa::Maiusculas, false},
        {12, FieldType::Integer, "Contendo", "abc", CaixaPesquisa::Maiusculas, false},
        {12, FieldType::Integer, ">", "9", CaixaPesquisa::Maiusculas, true},
        {12.5, FieldType::Float, "=", "12,5", CaixaPesquisa::Maiusculas, true},
        {QVariant(), FieldType::String, "<>", "x", CaixaPesquisa::Maiusculas, false},
        {"B", FieldType::String, "<", "C", CaixaPesquisa::Identico, true},
    };
    for (const auto& c : casos)
        EXPECT_EQ(AceitaLinhaPesquisa(c.campo, c.tipo, c.op, c.valor, c.caixa), c.aceita)
            << c.campo.toString().toStdString() << " " << c.op << " " << c.valor;
}

// Each test registers its script with ui.onModal before calling Open, which runs it in place of
// the user. The script's return value is the dialog's result: d.result() where the dialog should
// have closed by itself, a fixed Accepted or Rejected where the test plays the user.
class PesquisaDialogo : public test::CobConectada {
protected:
    // The search typed in the dialog, then the search button.
    static void busca(LookupDialogBase& d, const QString& coluna, const QString& operador, const QString& valor,
                      QRadioButton* caixa = nullptr)
    {
        d.ComboBox1->setCurrentText(coluna);
        d.ComboBox2->setCurrentText(operador);
        // With no radio button given, the option left by an earlier search in the same dialog
        // stays in force.
        if (caixa) caixa->setChecked(true);
        // The text must be set before the click: the button is disabled while the box is empty,
        // and Qt ignores click() on a disabled button.
        d.Word_Search->setText(valor);
        d.B_Localiza->click();
    }
    test::ScriptedUi ui;
};

TEST_F(PesquisaDialogo, WordSearchFindsWhatWasTypedAndAcceptsASingleRow)
{
    TF_PesquisaGlobal7& d = *F_PesquisaGlobal7;
    ui.onModal([&](QDialog&) {
        // Before any search the whole list is shown.
        EXPECT_EQ(d.cdsMain->recordCount(), 7);
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("nome"));
        EXPECT_EQ(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
        busca(d, "nome", "Contendo", "100%");
        // One row left after a search: the button click alone has accepted the dialog.
        EXPECT_EQ(d.result(), QDialog::Accepted);
        return d.result();
    });
    // The second argument is the 1-based column to return, here codigo, so "100% puro" gives 2.
    EXPECT_EQ(d.Open(kLista, 1, "codigo", pgStyle::pgWordSearch, 3, 2), QVariant(2));

    ui.onModal([&](QDialog&) {
        busca(d, "nome", "Iniciado", "o'n");
        return d.result();
    });
    EXPECT_EQ(d.Open(kLista, 1, {}, pgStyle::pgWordSearch, 3, 2), QVariant(1));

    // Two rows: the cursor stays on the first and the dialog stays open.
    ui.onModal([&](QDialog&) {
        busca(d, "nome", "Contendo", "silva");
        EXPECT_EQ(d.cdsMain->recordCount(), 2);
        EXPECT_EQ(d.cdsMain->recNo(), 1);
        busca(d, "nome", "Contendo", "_");
        // "axb" would be a second row if "_" still worked as a wildcard.
        EXPECT_EQ(d.cdsMain->recordCount(), 1) << "\"_\" matched more than itself";
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(d.Open(kLista, 2, {}, pgStyle::pgWordSearch, 3, 2), QVariant("a_b"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
    // The result has been read by now, and Open leaves the dataset closed.
    EXPECT_FALSE(d.cdsMain->active());
}

TEST_F(PesquisaDialogo, HostileTextFindsNothingAndANonNumberIsRefusedPlainly)
{
    TF_PesquisaGlobal7& d = *F_PesquisaGlobal7;
    ui.onModal([&](QDialog&) {
        busca(d, "nome", "=", "x'); DROP TABLE tulva.config_tulva; --", d.RB_Identico);
        EXPECT_EQ(d.cdsMain->recordCount(), 0);
        // The refusal must arrive as a message, not as an exception out of the click, and leave
        // the dialog usable for the next search.
        busca(d, "codigo", "=", "abc", d.RB_Identico);
        EXPECT_TRUE(d.isVisible() || d.result() != QDialog::Accepted);
        // Codes end at 7, so ">=" leaves a single row and the dialog accepts it.
        busca(d, "codigo", ">=", "7", d.RB_Identico);
        return d.result();
    });
    EXPECT_EQ(d.Open(kLista, 2, {}, pgStyle::pgWordSearch, 3, 1), QVariant("axb"));
    // ASSERT, because the next lines index the first message.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].kind, platform::MessageKind::Erro);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("\"abc\" não é um valor válido para o campo codigo."));
    // The table named in the typed text still exists and keeps its one row.
    EXPECT_EQ(Banco().scalar("SELECT count(*) FROM tulva.config_tulva").toInt(), 1);
}

TEST_F(PesquisaDialogo, CancelGivesNullRowidIsHiddenAndTitlesOrder)
{
    TF_PesquisaGlobal7& d = *F_PesquisaGlobal7;
    ui.onModal([&](QDialog&) {
        EXPECT_FALSE(d.cdsMain->field("rowid").visible);
        for (int i = 0; i < d.ComboBox1->count(); ++i) EXPECT_NE(d.ComboBox1->itemText(i), QStringLiteral("rowid"));
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("nome"));
        d.DBGrid1TitleClick("nome");
        // Relies on a database collation that puts "%" before "0"; otherwise "1000 puro" would
        // come first.
        EXPECT_EQ(d.cdsMain->field("nome").asString(), QStringLiteral("100% puro"));
        EXPECT_TRUE(d.query->sql().endsWith("/* Clausula ORDER BY */\nORDER BY \"nome\" ASC"));
        return int(QDialog::Rejected);
    });
    const QString comRowid = QStringLiteral("SELECT 'x' || codigo AS rowid, codigo, nome FROM (") + kLista + ") l";
    // Null although a row was current when the dialog was rejected. The start column, 3, counts
    // the hidden rowid, so it still means nome.
    EXPECT_TRUE(d.Open(comRowid, 2, {}, pgStyle::pgWordSearch, 3, 3).isNull());
}

TEST_F(PesquisaDialogo, BoundParametersOfTheCaller)
{
    TF_PesquisaGlobal7& d = *F_PesquisaGlobal7;
    ui.onModal([&](QDialog&) {
        EXPECT_EQ(d.cdsMain->recordCount(), 1);
        return int(QDialog::Accepted);
    });
    platform::Params p;
    // The name is bound without its colon.
    p.bind("nome", "O'Neil");
    EXPECT_EQ(d.Open(QStringLiteral("SELECT * FROM (") + kLista + ") l WHERE nome = :nome", 1, {}, pgStyle::pgSingle, 3, 1, p),
              QVariant(1));
    // The dialog is closed by now, so isVisible() would be false for any child; isVisibleTo tells
    // whether the panel itself was hidden.
    EXPECT_FALSE(d.Panel1->isVisibleTo(&d));
}

TEST_F(PesquisaDialogo, InMemoryModeFiltersAsTheUserTypesAndNeverAcceptsByItself)
{
    TF_PesquisaGlobal_tl d;
    const QString sql = QStringLiteral("SELECT codigo \"Código\", nome \"Nome\" FROM (") + kLista + ") l";
    ui.onModal([&](QDialog&) {
        EXPECT_EQ(d.Campos, (QStringList{"Código", "Nome"}));
        EXPECT_EQ(d.ComboBox1->currentText(), QStringLiteral("Nome"));
        d.ComboBox2->setCurrentText("Contendo");
        // Typed text filters at once, without the button. "s" is raised to "S", found in "Silva"
        // and "SILVANA".
        d.Word_Search->setText("s");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 2);
        d.Word_Search->setText("si"); // "SI": the option changes the text typed, not the rows
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 1);
        d.Word_Search->setText("'");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 1);
        d.RB_Identico->setChecked(true);
        d.Word_Search->setText("0%");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 1);
        // field() counts from 0, whereas the column given to Open counts from 1.
        EXPECT_EQ(d.cdsPesquisa->field(1).asString(), QStringLiteral("100% puro"));
        // A number column with a text that is no number: no row, no error.
        d.ComboBox1->setCurrentIndex(0);
        d.Word_Search->setText("abc");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 0);
        // "Contendo" is still selected, but on a number column it finds just the code 3, "1000
        // puro", which Open returns below.
        d.Word_Search->setText("3");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 1);
        EXPECT_NE(d.result(), QDialog::Accepted);
        return int(QDialog::Accepted);
    });
    // The -1 loads the rows for filtering in memory; the paged test passes 50 in its place.
    EXPECT_EQ(d.Open(sql, 2, {}, -1, pgStyle::pgWordSearch, 3, 2), QVariant("1000 puro"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
}

TEST_F(PesquisaDialogo, PagedModeSearchesTheAliasOnTheServer)
{
    TF_PesquisaGlobal_tl d;
    const QString sql = QStringLiteral("SELECT codigo \"Código\", nome \"Nome\" FROM (") + kLista + ") l";
    ui.onModal([&](QDialog&) {
        busca(d, "Nome", "Iniciado", "silva");
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 2);
        busca(d, "Código", "=", "4", d.RB_Identico);
        EXPECT_EQ(d.cdsPesquisa->recordCount(), 1);
        EXPECT_NE(d.result(), QDialog::Accepted);
        // Reordering must keep the search for code 4: without it, the first row by Nome would not
        // be "Silva".
        d.OrdenacaoAlterada({"Nome"});
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(d.Open(sql, 2, {}, 50, pgStyle::pgWordSearch, 3, 2), QVariant("Silva"));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join('|').toStdString();
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_TRUE(d.Open(sql, 2, {}, 50).isNull());
}

TEST_F(PesquisaDialogo, KeysSearchFromTheBoxAndAcceptFromTheGrid)
{
    TF_PesquisaGlobal7& d = *F_PesquisaGlobal7;
    ui.onModal([&](QDialog&) {
        d.show();
        // focusWidget() is null unless a window of the application is active, so the dialog is
        // shown, activated and its events processed before focus is checked.
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), d.Word_Search);
        EXPECT_FALSE(d.B_Localiza->isEnabled());
        QTest::keyClicks(d.Word_Search, "silva");
        EXPECT_TRUE(d.B_Localiza->isEnabled());
        QTest::keyClick(d.Word_Search, Qt::Key_Return);
        EXPECT_EQ(d.cdsMain->recordCount(), 2);
        // Return in the box searches and hands the focus to the grid, so that a second Return can
        // accept. With two rows the dialog stays open.
        EXPECT_EQ(QApplication::focusWidget(), d.DBGrid1);
        EXPECT_TRUE(d.isVisible());
        QTest::keyClick(d.DBGrid1, Qt::Key_Down);
        QTest::keyClick(d.DBGrid1, Qt::Key_Return);
        return d.result();
    });
    // Down moved from "Silva" to "SILVANA". The value comes from column 2, whatever the name in
    // the third argument.
    EXPECT_EQ(d.Open(kLista, 2, "codigo", pgStyle::pgWordSearch, 3, 2), QVariant("SILVANA"));
}

} // namespace
