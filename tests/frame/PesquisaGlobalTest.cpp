// Tests of the frame's lookup dialogs and their search condition.
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "frame/TF_PesquisaGlobal5Report.h"
#include "frame/TrechoSQL.h"
#include "platform/DBGrid.h"
#include "platform/DatabaseError.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace tulva;
using namespace tulva::frame;

namespace {

// Customers of a meat-packing plant, on the library's connection (a table of the session).
class Pesquisa : public ::testing::Test {
protected:
    // Every test starts with a new connection holder and the same four rows. A TEMP table is
    // visible only to the session that created it, so the dialogs must query through this same
    // connection to find it.
    void SetUp() override
    {
        biblioteca = std::make_unique<test::BibliotecaConectada>();
        biblioteca->banco().execute(
            "CREATE TEMP TABLE cliente_pesquisa (codigo integer, nome varchar(60), limite numeric(12,2), desde date)");
        // The rows differ on purpose: a quote and mixed case in 2, no date in 3, accents in 4. The
        // null date keeps row 3 out of every comparison on Desde, so "<" and ">=" on 01/02/2026
        // together give 1, 2 and 4.
        biblioteca->banco().execute(R"(
            INSERT INTO cliente_pesquisa VALUES
              (1, 'FRIGORIFICO SAO JOAO', 10.50, DATE '2026-01-10'),
              (2, 'Distribuidora O''Brien', 200, DATE '2026-02-01'),
              (3, 'MERCADO CENTRAL', 35, NULL),
              (4, 'Açougue do Zé', 7, DATE '2026-03-15'))");
    }
    // The table is dropped first because banco() is reached through the holder that reset() then
    // destroys.
    void TearDown() override
    {
        biblioteca->banco().execute("DROP TABLE cliente_pesquisa");
        biblioteca.reset();
    }

    // Reads the first column of the model in the order shown, so a list's SQL must keep codigo
    // first. Callers that don't test the order sort the result.
    static QStringList Codigos(platform::DBGrid& grid)
    {
        QStringList codigos;
        for (int r = 0; r < grid.model()->rowCount(); ++r) codigos << grid.model()->index(r, 0).data().toString();
        return codigos;
    }

    std::unique_ptr<test::BibliotecaConectada> biblioteca;
};

// The quoted aliases are the names by which the searches pick a column, so the cases say "Código"
// and "Limite", not the table's own column names.
const QString kSql = "SELECT codigo AS \"Código\", nome AS \"Nome\", limite AS \"Limite\", desde AS \"Desde\" "
                     "FROM cliente_pesquisa";

TEST_F(Pesquisa, WordSearchBindsTheTypedTextForEveryOperatorAndColumnType)
{
    IniciaBiblioteca();
    // Expected codes are in ascending order. Typed values follow Brazilian notation: "10,5" is ten
    // and a half, so "<=" finds 10.50 and 7 (rows 1 and 4), while "1.234,00" is a valid number
    // that no row has. Text is compared trimmed and without regard to case, so " mercado central "
    // equals row 3. A partial search on a date works on its dd/mm/yyyy text, hence "/03/2026"
    // finds row 4. An empty text gives the whole list.
    const struct {
        const char* coluna;
        const char* operador;
        QString texto;
        QStringList codigos;
    } casos[] = {
        {"Nome", "Contendo", "sao", {"1"}},
        {"Nome", "Iniciado", "merc", {"3"}},
        {"Nome", "Finalizado", "brien", {"2"}},
        {"Nome", "Contendo", "o'brien", {"2"}},
        {"Nome", "Contendo", "ç", {"4"}},
        {"Nome", "Contendo", "'; DROP TABLE cliente_pesquisa; --", {}},
        {"Nome", "=", " mercado central ", {"3"}},
        {"Nome", "<>", "MERCADO CENTRAL", {"1", "2", "4"}},
        {"Código", "Contendo", "3", {"3"}},
        {"Código", ">=", "3", {"3", "4"}},
        {"Limite", ">", "35", {"2"}},
        {"Limite", "<=", "10,5", {"1", "4"}},
        {"Limite", "=", "1.234,00", {}},
        {"Desde", "<", "01/02/2026", {"1"}},
        {"Desde", ">=", "01/02/2026", {"2", "4"}},
        {"Desde", "Finalizado", "/03/2026", {"4"}},
        {"Nome", "Contendo", "", {"1", "2", "3", "4"}},
    };
    // Steps are queued before Open, which blocks until the dialog closes; each modal run takes the
    // next step and ends with the result it returns.
    test::ScriptedUi ui;
    // Mismatches are gathered rather than asserted one by one, so a single run reports every
    // failing case.
    QStringList falhas;
    ui.onModal([&](QDialog& d) {
        // The cast is unchecked: it holds only because the Open below is called on this same
        // dialog type.
        auto& f = static_cast<TF_PesquisaGlobal5&>(d);
        EXPECT_TRUE(f.Panel1->isVisible());
        EXPECT_EQ(f.ComboBox1->currentText(), QString("Nome"));
        EXPECT_EQ(f.ComboBox2->currentText(), QString("Contendo"));
        EXPECT_EQ(Codigos(*f.DBGrid1), QStringList({"4", "2", "1", "3"})); // ordered by the order column
        for (const auto& c : casos) {
            f.ComboBox1->setCurrentText(c.coluna);
            f.ComboBox2->setCurrentText(c.operador);
            f.Word_Search->setText(c.texto);
            f.B_Pesquisa->click();
            QStringList achados = Codigos(*f.DBGrid1);
            // The grid is in name order while the expected lists are by code; sorting as text is
            // enough for one-digit codes.
            achados.sort();
            if (achados != c.codigos) falhas << QString("%1 %2 '%3': %4").arg(c.coluna, c.operador, c.texto, achados.join(","));
            EXPECT_FALSE(f.Query->sql().contains("DROP")) << "typed text reached the SQL";
        }
        // The search under way, as the documentation shows it; then the second row is chosen.
        f.ComboBox2->setCurrentText("Contendo");
        f.Word_Search->setText("ra");
        f.B_Pesquisa->click();
        test::SalvaRetrato(f, "pesquisa-global.png");
        // Rows count from zero, so this is the second of the two names containing "ra".
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(1, 0));
        return int(QDialog::Accepted);
    });
    QVariant resultado;
    // Field 1 counts from one and is codigo, the value handed back from the chosen row.
    F_PesquisaGlobal5->Open(kSql, 1, resultado, "NOME", pgWordSearch, 3, 2);
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join("\n").toStdString();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(resultado.toInt(), 3); // "Distribuidora O'Brien", "MERCADO CENTRAL": the second
    // The dialog is a shared object, and its query must be closed again once Open returns.
    EXPECT_FALSE(F_PesquisaGlobal5->Query->active());
    // The case that typed a DROP TABLE must have left the table and its rows in place.
    EXPECT_EQ(biblioteca->banco().scalar("SELECT count(*) FROM cliente_pesquisa").toInt(), 4);
}

TEST_F(Pesquisa, AListWithParametersKeepsTheirValuesThroughEverySearch)
{
    IniciaBiblioteca();
    test::ScriptedUi ui;
    QStringList listas;
    ui.onModal([&](QDialog& d) {
        auto& f = static_cast<TF_PesquisaGlobal5&>(d);
        // Records the codes now in the grid, sorted because this Open names no order column.
        const auto lista = [&] {
            QStringList c = Codigos(*f.DBGrid1);
            c.sort();
            listas << c.join(",");
        };
        lista();
        f.ComboBox1->setCurrentText("Nome");
        f.ComboBox2->setCurrentText("Contendo");
        f.Word_Search->setText("sao");
        f.B_Pesquisa->click();
        lista();
        f.Word_Search->setText("R");
        f.B_Pesquisa->click();
        lista();
        return int(QDialog::Accepted);
    });
    QVariant resultado;
    // The limit of 100 leaves out row 2 (limit 200). "R" also occurs in "Distribuidora", so a
    // search that lost the bound value could not give "1,3".
    F_PesquisaGlobal5->Open(kSql + " WHERE limite < :limite", {{"limite", 100}}, 1, resultado, pgWordSearch);
    EXPECT_EQ(listas, QStringList({"1,3,4", "1", "1,3"}));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    // No row is picked and no order is set, so either of the last search's two rows may be the
    // current one.
    EXPECT_TRUE(resultado.toInt() == 1 || resultado.toInt() == 3);
}

TEST_F(Pesquisa, BadSearchTextIsRefusedClearlyAndKeepsTheList)
{
    IniciaBiblioteca();
    test::ScriptedUi ui;
    QStringList mostrados;
    ui.onModal([&](QDialog& d) {
        auto& f = static_cast<TF_PesquisaGlobal2&>(d);
        EXPECT_EQ(f.ComboBox2->currentText(), QString("<")); // operator 5 of this dialog's order
        // "31/02/2026" has the right shape but is no real day, so the date itself must be checked,
        // not just its pattern.
        for (const auto& [coluna, texto] : {std::pair{"Limite", "abc"}, {"Desde", "31/02/2026"}}) {
            f.ComboBox1->setCurrentText(coluna);
            f.Word_Search->setText(texto);
            // This click returns only after the error form has closed, as that form runs nested
            // inside it.
            f.B_Pesquisa->click(); // the error form's modal run takes the next step
            EXPECT_EQ(Codigos(*f.DBGrid1).size(), 4) << coluna;
        }
        return int(QDialog::Rejected);
    });
    // One step for each of the two errors, queued after the dialog's own step and before Open,
    // since steps are taken in order.
    for (int i = 0; i < 2; ++i)
        ui.onModal([&](QDialog& e) { mostrados << e.findChild<QLabel*>("L_Mensagem")->text(); return 0; });
    // Starts with a value, so the null below proves that the rejected dialog overwrote it.
    QVariant resultado = 99;
    F_PesquisaGlobal2->Open(kSql, 1, resultado, pgWordSearch, 5, 3);
    EXPECT_TRUE(resultado.isNull());
    EXPECT_EQ(mostrados, QStringList({"\"abc\" não é um número válido para a coluna Limite",
                                      "\"31/02/2026\" não é uma data válida (dd/mm/aaaa) para a coluna Desde"}));
}

TEST_F(Pesquisa, PreparedLookupBindsWordSearchByTheChosenOptionAndKeepsTheRow)
{
    IniciaBiblioteca();
    const struct {
        // A pointer to member lets the table name a radio button before any form is at hand; it is
        // resolved against the open form in the loop.
        QRadioButton* TF_PesquisaGlobal::*opcao;
        const char* texto;
        QStringList codigos;
    } casos[] = {
        {&TF_PesquisaGlobal::RB_Conteudo, " central ", {"3"}},
        {&TF_PesquisaGlobal::RB_Iniciado, "dist", {"2"}},
        {&TF_PesquisaGlobal::RB_Finalizado, "joao", {"1"}},
        {&TF_PesquisaGlobal::RB_Conteudo, "", {"1", "2", "3", "4"}},
    };
    test::ScriptedUi ui;
    ui.onModal([&](QDialog& d) {
        auto& f = static_cast<TF_PesquisaGlobal&>(d);
        EXPECT_TRUE(f.Word_Search->text().isEmpty());
        EXPECT_EQ(Codigos(*f.DBGrid1).size(), 4); // opened with an empty word: every row
        for (const auto& c : casos) {
            (f.*c.opcao)->setChecked(true);
            f.Word_Search->setText(c.texto);
            QTest::keyClick(f.Word_Search, Qt::Key_Return); // Enter in the box searches
            // Compared without sorting, because the prepared SQL itself orders by codigo.
            EXPECT_EQ(Codigos(*f.DBGrid1), c.codigos) << c.texto;
        }
        f.Word_Search->setText("mercado");
        f.B_Pesquisa->click();
        test::SalvaRetrato(f, "pesquisa-preparada.png");
        // Set to Rejected first, so that finding Accepted afterwards can only come from the Enter
        // key on the grid.
        f.setResult(QDialog::Rejected);
        QTest::keyClick(f.DBGrid1, Qt::Key_Return); // Enter on the grid chooses the row
        EXPECT_EQ(f.result(), QDialog::Accepted);
        return int(QDialog::Accepted);
    });
    // The SQL puts only nome in capitals, so the dialog must bind the word in capitals too: "dist"
    // with RB_Iniciado finds "Distribuidora" only as DIST%.
    F_PesquisaGlobal->Query->setSql("SELECT codigo, nome, limite FROM cliente_pesquisa "
                                    "WHERE upper(nome) LIKE :wordsearch AND codigo > :minimo ORDER BY codigo");
    // The caller's own parameter is bound once, before Open, and has to survive each new binding
    // of the word.
    F_PesquisaGlobal->Query->bind("minimo", 0);
    // Counted from one: field 2 is nome, so the result is the name and not the code.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    QVariant resultado;
    F_PesquisaGlobal->Open(resultado);
    EXPECT_EQ(resultado.toString(), QString("MERCADO CENTRAL"));
    // Results holds the whole chosen row, all three fields of the SELECT, whichever field was
    // asked for. The size is asserted before the first element is read.
    ASSERT_EQ(F_PesquisaGlobal->Results.size(), 3);
    EXPECT_EQ(F_PesquisaGlobal->Results[0].toInt(), 3);
    EXPECT_FALSE(F_PesquisaGlobal->Query->active());

    // Cancel gives Null; a caller's SQL error reaches the caller.
    QVariant cancelado = 1;
    // No step is queued for this run, and it ends as a cancel: the 1 stored before is replaced by
    // null.
    F_PesquisaGlobal->Open(cancelado);
    EXPECT_TRUE(cancelado.isNull());
    // The table has no column nada, so the query fails when the dialog opens it.
    F_PesquisaGlobal->Query->setSql("SELECT nada FROM cliente_pesquisa");
    EXPECT_THROW(F_PesquisaGlobal->Open(cancelado), platform::DatabaseError);
}

TEST_F(Pesquisa, ReportLookupReturnsTheChosenRowsAsTextsOrNothing)
{
    IniciaBiblioteca();
    test::ScriptedUi ui;
    ui.onModal([](QDialog& d) {
        auto& f = static_cast<TF_PesquisaGlobal5Report&>(d);
        EXPECT_EQ(f.DBGrid1->model()->headerData(1, Qt::Horizontal).toString(), QString("Nome"));
        // selectRow replaces the selection, so it comes first; the second row is then added with
        // the Select and Rows flags.
        f.DBGrid1->selectRow(3);
        f.DBGrid1->selectionModel()->select(f.DBGrid1->model()->index(1, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        return int(QDialog::Accepted);
    });
    // The second Open is cancelled and must give no value at all, which differs from an empty list
    // of rows.
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
    // The dialog object is shared, so its parameters are reset before being filled; both Opens
    // below then use the same ones.
    F_PesquisaGlobal5Report->ParametrosPesquisa = {};
    F_PesquisaGlobal5Report->ParametrosPesquisa.Sql = kSql + " ORDER BY codigo";
    F_PesquisaGlobal5Report->ParametrosPesquisa.utilizaMultiplasSelecao = true;
    // The codes come in row order, not in the order of selection: row 4 was selected before row 2.
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), std::optional<QStringList>(QStringList({"2", "4"})));
    EXPECT_EQ(F_PesquisaGlobal5Report->Open(), std::nullopt);
}

TEST_F(Pesquisa, TypedWildcardsMatchOnlyThemselves)
{
    // The rows come in pairs that only a wildcard would confuse: with % active "50%" would also
    // find "OFERTA 500", and with _ active "a_1" would also find "CAIXA21". The raw string passes
    // the backslash of row 9 through as written.
    biblioteca->banco().execute(R"(
        INSERT INTO cliente_pesquisa VALUES
          (5, 'OFERTA 50%', 1, NULL), (6, 'OFERTA 500', 1, NULL),
          (7, 'CAIXA_1', 1, NULL), (8, 'CAIXA21', 1, NULL), (9, 'PASTA C:\', 1, DATE '2026-04-01'))");
    const QStringList colunas{"Código", "Nome", "Limite", "Desde"};
    const struct {
        const char* coluna;
        platform::FieldType tipo;
        const char* operador;
        // "\\" is one backslash here. As it is also the ESCAPE character of the condition, it must
        // itself be escaped to be found at the end of a name.
        const char* texto;
        QStringList codigos;
    } casos[] = {
        {"Nome", platform::FieldType::String, "Contendo", "50%", {"5"}},
        {"Nome", platform::FieldType::String, "Finalizado", "a_1", {"7"}},
        {"Nome", platform::FieldType::String, "Iniciado", "%", {}},
        {"Nome", platform::FieldType::String, "Finalizado", "\\", {"9"}},
        {"Nome", platform::FieldType::String, "Contendo", "c:\\", {"9"}},
        {"Código", platform::FieldType::Integer, "Contendo", "_", {}},
        {"Desde", platform::FieldType::Date, "Iniciado", "__/04", {}},
    };
    const QString moldura = MolduraPesquisa(kSql, "Código");
    for (const auto& c : casos) {
        // Without a dialog the column's type is given by hand; it must match the column's type in
        // the table.
        const CondicaoPesquisa condicao = MontaCondicaoPesquisa(c.coluna, colunas, c.tipo, c.operador, c.texto);
        // The condition goes into the SQL text, while the typed value travels apart as a bound
        // parameter.
        const auto r = biblioteca->banco().exec(TrocaCondicaoPesquisa(moldura, condicao.sql),
                                                {{ParametroPesquisa(), condicao.valor}});
        QStringList achados;
        for (int i = 0; i < r.rowCount(); ++i) achados << r.value(i, 0).toString();
        EXPECT_EQ(achados, c.codigos) << c.coluna << " " << c.operador << " " << c.texto;
    }
}

TEST(CondicaoPesquisa, UnknownColumnsAndOperatorsNeverReachTheSql)
{
    // The list of permitted names: a column is accepted only if it is in here, which is why the
    // first call below throws.
    const QStringList colunas{"Código", "Nome"};
    EXPECT_THROW(MontaCondicaoPesquisa("Nome\" OR 1=1 --", colunas, platform::FieldType::String, "=", "x"), platform::Error);
    EXPECT_THROW(MontaCondicaoPesquisa("Nome", colunas, platform::FieldType::String, "= 1 OR", "x"), platform::Error);
    const CondicaoPesquisa c = MontaCondicaoPesquisa("Nome", colunas, platform::FieldType::String, "Contendo", " ab ");
    // The column is quoted and cast to text, the form that lets partial searches work on numbers
    // too.
    EXPECT_EQ(c.sql, QString("WHERE upper(\"Nome\"::text) LIKE upper(CAST(:p_pesquisa_valor AS text)) ESCAPE '\\'"));
    // " ab " is trimmed and then wrapped for Contendo; the case stays as typed because the SQL
    // applies upper() to both sides.
    EXPECT_EQ(c.valor, QVariant("%ab%"));
    const QString sql = MolduraPesquisa("SELECT 1", "Nome");
    // Setting a condition and then an empty one restores the original text, so repeated searches
    // replace each other instead of piling up.
    EXPECT_EQ(TrocaCondicaoPesquisa(TrocaCondicaoPesquisa(sql, c.sql), ""), sql);
}

} // namespace
