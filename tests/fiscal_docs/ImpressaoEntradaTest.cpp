// The entry-note prints on a stand-in entry-note window over real PostgreSQL: "Impressão" under
// each billing method, the destination company of "Nota de Entrada" and its report, and the
// materials receipt after the password confirmation.
#include "fiscal_docs/entry_prints/JanelaNotaEntrada.h"
#include "fiscal_docs/entry_prints/TF_Nota_Entrada_Impressao.h"
#include "fiscal_docs/entry_prints/TF_Rel_Nota_Entrada_Unica.h"
#include "fiscal_docs/entry_prints/TF_Relatorio_Nota_Entrada_Unica.h"
#include "fiscal_docs/entry_prints/TF_Relatorio_Recibo_Nota.h"
#include "frame/FrameTestSupport.h"
#include "frame/Sessao.h"
#include "frame/TF_Erro.h"
#include "frame/TF_Login_Confirmacao.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "libraries/ConnectTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/Report.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoPdf.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::fiscal_docs::entry_prints;

namespace {

// Passed to render() as the printing moment, so the footer of the note report can be compared
// literally: "09/03/2026 10:30:00".
const QDateTime kMomento(QDate(2026, 3, 9), QTime(10, 30));

// The entry-note window as the dialogs see it: its note query on one note, with cached updates
// writing the note's own columns, and a print dialog answering as told.
class JanelaNotaEntradaTeste : public QDialog, public JanelaNotaEntrada {
public:
    // The window must be built on an open database and an existing note, because the constructor
    // opens the query at once and the dialogs read its fields. Query, update object and data
    // source are parented to the window, so they die with it.
    JanelaNotaEntradaTeste(platform::Database& banco, double nota)
    {
        setObjectName(QStringLiteral("F_Nota_Entrada_Novo"));
        q_ = new platform::Query(banco, this);
        q_->setObjectName(QStringLiteral("Q_Nota_Entrada"));
        // The outer joins keep the note's row when its customer is null, 0 or not registered,
        // which several cases depend on. An inner join would give the dialogs an empty dataset.
        q_->setSql(QStringLiteral(R"(
            SELECT n.*, e.razao_social AS razao_social_empresa, c.razao_social AS razao_social_cliente,
                   c.cgc AS cgc_cliente, f.cgc AS cgc_fornecedor
              FROM tulva_mat.nota_entrada n
              LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
              LEFT JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
              LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor
             WHERE n.sequencial_nota_entrada = :nota)"));
        auto* upd = new platform::UpdateSql(this);
        // Only these three columns go back to the table. Joined fields such as CGC_CLIENTE can
        // change in the dataset without ever being stored. The row is found by the key it had when
        // read, so a note renumbered in the meantime matches nothing and the save is refused.
        upd->modifySql = QStringLiteral(R"(
            UPDATE tulva_mat.nota_entrada
               SET codigo_cliente = :codigo_cliente, sequencial_transportadora = :sequencial_transportadora,
                   id_propriedade_rural = :id_propriedade_rural
             WHERE sequencial_nota_entrada = :old_sequencial_nota_entrada)");
        q_->setUpdateObject(upd);
        // Posted changes stay in memory until they are applied, which is what lets a test tell
        // "changed in the window" from "written to the table" through updatesPending().
        q_->setCachedUpdates(true);
        q_->bind(QStringLiteral("nota"), nota).open();
        ds_ = new platform::DataSource(q_, this);
        ds_->setObjectName(QStringLiteral("DS_Nota_Entrada"));
    }

    QWidget* janelaNotaEntrada() override { return this; }
    platform::Query& Q_Nota_Entrada() override { return *q_; }
    platform::DataSource& DS_Nota_Entrada() override { return *ds_; }
    bool ExecutaPrintDialogNotaEntrada(platform::PrinterChoice& escolha) override
    {
        // Counted before the answer is looked at, so a cancelled dialog counts too. On a refusal
        // escolha is left as the caller passed it.
        ++dialogosImpressao;
        if (aceitaImpressao) escolha = respostaImpressao;
        return aceitaImpressao;
    }

    bool aceitaImpressao = true;
    platform::PrinterChoice respostaImpressao;
    int dialogosImpressao = 0;

private:
    platform::Query* q_ = nullptr;
    platform::DataSource* ds_ = nullptr;
};

// Printed pages kept as PDF files instead of reaching a printer.
class ImpressaoEmPdf : public test::AnsweringPrintServices {
public:
    // The directory is deleted together with this object, so the PDFs have to be read while it is
    // alive.
    QTemporaryDir pasta;
    // pdfs, escolhas and textos grow by one entry per job and share their index: pdfs[0],
    // escolhas[0] and textos[0] all describe the first print.
    QStringList pdfs;
    std::vector<platform::PrinterChoice> escolhas;
    std::vector<QStringList> textos;
    void print(const platform::PageSource& paginas, const platform::PrinterChoice& escolha, const QString& titulo) override
    {
        // The number is the count of jobs already kept, so the first file is impresso-0.pdf and a
        // later job never overwrites an earlier one.
        const QString pdf = pasta.filePath(QStringLiteral("impresso-%1.pdf").arg(pdfs.size()));
        platform::writePdf(paginas, pdf, titulo);
        pdfs << pdf;
        escolhas.push_back(escolha);
        QStringList t;
        // Only a rendered report can hand out its texts. Any other page source adds an empty list,
        // which keeps the three lists in step.
        if (auto* r = dynamic_cast<const platform::RenderedReport*>(&paginas))
            for (int p = 0; p < r->pageCount(); ++p) t << r->pageTexts(p);
        textos.push_back(t);
    }
};

// Flattens all pages into one list in page order and drops blank texts, so that expectations need
// not mention empty elements.
QStringList Textos(const platform::RenderedReport& r)
{
    QStringList t;
    for (int p = 0; p < r.pageCount(); ++p)
        for (const QString& s : r.pageTexts(p))
            if (!s.trimmed().isEmpty()) t << s;
    return t;
}

// Each text found after the one before it.
void EmOrdem(const QStringList& textos, const QStringList& procurados, const char* caso = "")
{
    // The position where the next search starts. Texts are compared whole, not as substrings, and
    // other texts may lie between two matches.
    int de = 0;
    for (const QString& p : procurados) {
        const int i = textos.indexOf(p, de);
        if (i < 0) {
            ADD_FAILURE() << caso << ": missing or out of order: " << p.toStdString() << "\nin: "
                          << textos.join(" | ").toStdString();
            // Stops at the first failure: without a position to continue from, the later searches
            // would only report follow-on errors.
            return;
        }
        // Moving past the match makes a repeated value need a repeated text: the receipt's "2,50",
        // "2,50" passes only if both the note's quantity and the checked one are printed.
        de = i + 1;
    }
}

// One connection and one seeding serve the whole suite, so rows written by one test are seen by
// the next. SetUp() restores only three columns of two notes; whatever else a test changes and
// others read, it has to put back itself.
class ImpressaoEntrada : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        biblioteca = new test::BibliotecaConectada;
        test::Semeia(biblioteca->banco(), "impressao_entrada");
    }
    static void TearDownTestSuite()
    {
        delete biblioteca;
        biblioteca = nullptr;
    }
    // The CASE expressions have no ELSE, so note 9017 gets NULL in all three columns while 9007
    // gets customer 907, carrier 57 and property 207. Loops over cases call this again to start
    // each case from the same rows.
    void SetUp() override
    {
        // The notes as the seed has them, whatever the test before wrote.
        banco().execute(QStringLiteral(R"(
            UPDATE tulva_mat.nota_entrada
               SET codigo_cliente = CASE sequencial_nota_entrada WHEN 9007 THEN 907 END,
                   sequencial_transportadora = CASE sequencial_nota_entrada WHEN 9007 THEN 57 END,
                   id_propriedade_rural = CASE sequencial_nota_entrada WHEN 9007 THEN 207 END
             WHERE sequencial_nota_entrada IN (9007, 9017))"));
    }
    // Used to prepare rows and to check results. Reads made here see the tables and not a window's
    // cached updates, which is why they can prove that something was or was not saved.
    platform::Connection& banco() { return biblioteca->banco(); }
    platform::Database& Data_Base() { return frame::DataModule_Library->Data_Base; }
    // The statement has no WHERE, so every configuration row gets the method. SetUp() does not
    // reset it: a test that depends on the billing method sets its own before it shows the dialog.
    void Metodo(const QVariant& metodo)
    {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = :m"), {{"m", metodo}});
    }
    // Reads one column of the note straight from the table. The column name is spliced into the
    // SQL because an identifier cannot be bound as a parameter, so it must be a literal from the
    // test; the note's number is bound.
    QVariant NaNota(double nota, const char* coluna)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = :n")
                                  .arg(QString::fromLatin1(coluna)),
                              {{"n", nota}});
    }

    static test::BibliotecaConectada* biblioteca;
};

test::BibliotecaConectada* ImpressaoEntrada::biblioteca = nullptr;

// The lookup's listed codes, and the row chosen by its code (none: cancelled).
void EscolheNaPesquisa(test::ScriptedUi& ui, QStringList& listados, const QVariant& escolha)
{
    // The handler runs when the lookup opens, so it must be registered before the click or key
    // that opens it. listados is held by reference and must outlive that moment; the choice is
    // copied.
    ui.onModal([&listados, escolha](QDialog& d) -> int {
        // The cast is unchecked: the next modal dialog has to be the global lookup, and its list
        // needs a "Código" column.
        platform::Query& q = *static_cast<frame::TF_PesquisaGlobal2&>(d).Query;
        listados.clear();
        // The codes are collected even when the lookup is then cancelled, so a test can check the
        // list without choosing. The loop ends past the last row, and locate() below moves back to
        // the wanted one.
        for (q.first(); !q.eof(); q.next()) listados << q.field(QStringLiteral("Código")).asString();
        if (escolha.isNull()) return int(QDialog::Rejected);
        EXPECT_TRUE(q.locate(QStringLiteral("Código"), escolha));
        return int(QDialog::Accepted);
    });
}

// Each case goes through the real dialog: rows prepared, dialog shown, property perhaps typed, OK
// clicked. Then the window's fields and the stored note are compared separately, since either
// could be right without the other.
TEST_F(ImpressaoEntrada, EachBillingMethodCompletesTheNoteAsItsRulesSay)
{
    const QVariant nulo;
    const struct {
        const char* caso;
        QVariant metodo;
        QVariant cliente;          // the note's customer before the dialog
        QString propriedade;       // typed into the property edit ("-" leaves it as opened)
        bool clienteVisivel, propriedadeVisivel;
        QString situacao;          // the window's situacao_impressao after showing ("" untouched)
        double idPropriedade;      // the window's id_propriedade after OK
        QVariant propriedadeGravada; // the note's ID_PROPRIEDADE_RURAL in the database
        QString descricao;         // the property's description label after OK
    } casos[] = {
        // C: no customer check, so a customer nobody registered passes; the cattle-purchase list.
        {"C, unknown customer", "METODO_C", 999, "317", false, true, "", 317, 317, "Retiro Dezessete"},
        // Any other method: the property row hidden and empty, so the note loses its property.
        {"another method clears the property", "METODO_B", 907, "-", true, false, "", 0, nulo, "-"},
        // A: the cooperative's property described at once; "I" with a customer.
        {"A with a customer", "METODO_A", 907, "-", true, true, "I", 207, 207, "Sitio Sete, Linha 7"},
        {"A, the property emptied", "METODO_A", 907, "", true, true, "I", 0, nulo, "-"},
    };
    for (const auto& c : casos) {
        // Needed in every round because a case saves its result: the second one stores a null
        // property, while the third expects to find 207 again.
        SetUp();
        Metodo(c.metodo);
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET codigo_cliente = :c WHERE sequencial_nota_entrada = 9007"),
                        {{"c", c.cliente}});
        test::ScriptedUi ui;
        JanelaNotaEntradaTeste janela(Data_Base(), 9007);
        // A value that no case expects, so the 0 read after showing can only come from the dialog.
        janela.id_propriedade = 55;
        // Emptied so that "" after showing means the dialog left the field alone, as it does for
        // the methods B and C.
        janela.situacao_impressao.clear();
        TF_Nota_Entrada_Impressao dialogo(janela);
        // Shown without a modal loop, so the test goes on and can inspect the dialog between
        // showing and OK.
        dialogo.show();
        EXPECT_EQ(dialogo.windowTitle(), QString("Impressão")) << c.caso;
        EXPECT_EQ(janela.id_propriedade, 0) << c.caso; // from showing until OK
        // Showing the dialog already puts the note in edit mode, before anything is typed.
        EXPECT_EQ(janela.Q_Nota_Entrada().state(), platform::DatasetState::Edit) << c.caso;
        EXPECT_EQ(dialogo.edtCliente->isVisible(), c.clienteVisivel) << c.caso;
        EXPECT_EQ(dialogo.btnCliente->isVisible(), c.clienteVisivel) << c.caso;
        EXPECT_EQ(dialogo.edtPropriedade->isVisible(), c.propriedadeVisivel) << c.caso;
        EXPECT_EQ(dialogo.lblNomeTransportadora->text(), QString("Transportes Sete")) << c.caso;
        EXPECT_EQ(janela.situacao_impressao, c.situacao) << c.caso;
        // "-" is not typed at all, while an empty string is: the last case clears the edit and
        // expects the property to be removed from the note.
        if (c.propriedade != "-") {
            dialogo.edtPropriedade->setText(c.propriedade);
            // Setting the text from code moves no focus, so the exit handler that would follow the
            // user's typing is called directly.
            dialogo.edtPropriedadeExit();
        }
        dialogo.B_OK->click();
        EXPECT_TRUE(ui.messages().isEmpty()) << c.caso << ": " << ui.texts().join("|").toStdString();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted) << c.caso;
        EXPECT_EQ(janela.id_propriedade, c.idPropriedade) << c.caso;
        EXPECT_EQ(dialogo.lblDescricaoPropriedade->text(), c.descricao) << c.caso;
        // Read from the table, because the window's dataset would show the new property even if
        // the save had not happened.
        EXPECT_EQ(NaNota(9007, "id_propriedade_rural"), c.propriedadeGravada) << c.caso;
        EXPECT_EQ(NaNota(9007, "codigo_cliente"), c.cliente) << c.caso;
        // After an accepted OK nothing may remain cached, or the window could write the note a
        // second time.
        EXPECT_FALSE(janela.Q_Nota_Entrada().updatesPending()) << c.caso;
        // One picture is enough: method A with a customer is the case where both the customer and
        // the property row are visible and filled.
        if (c.metodo == QVariant("METODO_A") && c.propriedade == "-") test::SalvaRetrato(dialogo, "nota-entrada-impressao.png");
    }
}

// Follows one dialog through a refused OK and then, with the lookups answered, through an accepted
// one. It runs for a null customer and for customer 0, which have to be treated alike.
TEST_F(ImpressaoEntrada, MethodAWithoutCustomerListsEveryPropertyAndRefusesTheOkUntilOneIsChosen)
{
    Metodo("METODO_A");
    for (const QVariant& semCliente : {QVariant(), QVariant(0)}) {
        // The round before saved customer 907, property 227 and carrier 67, so the note is reset
        // before its customer is taken away again.
        SetUp();
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET codigo_cliente = :c WHERE sequencial_nota_entrada = 9007"),
                        {{"c", semCliente}});
        test::ScriptedUi ui;
        JanelaNotaEntradaTeste janela(Data_Base(), 9007);
        TF_Nota_Entrada_Impressao dialogo(janela);
        dialogo.show();
        const std::string caso = semCliente.isNull() ? "no customer" : "customer 0";
        // "G" marks the missing customer here; with a customer the same method gives "I".
        EXPECT_EQ(janela.situacao_impressao, QString("G")) << caso;
        QStringList listados;
        // The full list is checked in the null round only. In both rounds it is the later, shorter
        // list that proves the filter by customer.
        if (semCliente.isNull()) {
            // Every cooperative property, of any entity.
            EscolheNaPesquisa(ui, listados, QVariant());
            dialogo.btnPropriedade->click();
            EXPECT_EQ(listados, QStringList({"207", "217", "227"})) << caso;
        }
        dialogo.B_OK->click();
        // Fatal on purpose, because the next lines index the first message.
        ASSERT_EQ(ui.messages().size(), 1) << caso;
        EXPECT_EQ(ui.messages()[0].text, QString("Cliente não cadastrado !")) << caso;
        EXPECT_EQ(ui.messages()[0].kind, platform::MessageKind::Erro) << caso;
        // The refusal leaves the dialog open, and the rest of the round goes on with this same
        // instance.
        EXPECT_TRUE(dialogo.isVisible()) << caso;
        EXPECT_EQ(NaNota(9007, "codigo_cliente"), semCliente) << caso; // nothing written

        // The customer chosen in its lookup: the name beside it, the properties of its entity only.
        EscolheNaPesquisa(ui, listados, 907);
        // Choosing a customer changes the dataset, and with it what the property lookup will list,
        // so this click has to come before the one on the property button.
        dialogo.btnCliente->click();
        EXPECT_EQ(janela.Q_Nota_Entrada().field("RAZAO_SOCIAL_CLIENTE").asString(), QString("Cliente Sete Ltda")) << caso;
        EXPECT_EQ(dialogo.edtRazaoSocialCliente->text(), QString("Cliente Sete Ltda")) << caso;
        EscolheNaPesquisa(ui, listados, 227);
        dialogo.btnPropriedade->click();
        // 217 was offered while there was no customer and is gone now, so it belongs to another
        // entity than 907's.
        EXPECT_EQ(listados, QStringList({"207", "227"})) << caso;
        EXPECT_EQ(dialogo.edtPropriedade->text(), QString("227")) << caso;
        EXPECT_EQ(dialogo.lblDescricaoPropriedade->text(), QString("Fazenda Vinte e Sete")) << caso;
        // The carrier's lookup, through F3 in its edit, replaces the note's carrier and its name.
        banco().execute(QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social) "
                                       "VALUES (67, 'Rodoviario Sessenta e Sete') ON CONFLICT DO NOTHING"));
        EscolheNaPesquisa(ui, listados, 67);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // sendEvent() delivers the key synchronously: the carrier lookup has opened, been answered
        // and closed when the call returns.
        QCoreApplication::sendEvent(dialogo.edtTransportadora, &f3);
        // Carriers are tested by presence and not as an exact list, so further carriers in the
        // table do not break the test.
        EXPECT_EQ(ui.modalRuns() > 0 && listados.contains("57") && listados.contains("67"), true) << caso;
        EXPECT_EQ(dialogo.lblNomeTransportadora->text(), QString("Rodoviario Sessenta e Sete")) << caso;
        // The same OK that was refused above now passes, and customer, property and carrier are
        // saved together.
        dialogo.B_OK->click();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted) << caso;
        EXPECT_EQ(janela.id_propriedade, 227) << caso;
        EXPECT_EQ(NaNota(9007, "codigo_cliente").toInt(), 907) << caso;
        EXPECT_EQ(NaNota(9007, "id_propriedade_rural").toInt(), 227) << caso;
        EXPECT_EQ(NaNota(9007, "sequencial_transportadora").toInt(), 67) << caso;
    }
}

// Method C is used because it does not check the customer, so OK gets as far as the CNPJ. Customer
// 927 stands for one whose own CNPJ is empty, and the supplier decides what replaces it.
TEST_F(ImpressaoEntrada, AnEmptyCustomerCnpjTakesTheSuppliersOnlyWhenACustomerHasIt)
{
    Metodo("METODO_C");
    const struct {
        const char* caso;
        QVariant cliente, fornecedor;
        QString cgcEsperado;
    } casos[] = {
        {"the customer's own CNPJ is kept", 907, 4007, "07.777.777/0001-07"},
        {"empty: the supplier's CNPJ, which customer 917 has", 927, 4007, "17.171.717/0001-17"},
        {"empty: a supplier CNPJ that is no customer's leaves it empty", 927, 4017, ""},
    };
    for (const auto& c : casos) {
        SetUp();
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET codigo_cliente = :c, codigo_fornecedor = :f "
                                       "WHERE sequencial_nota_entrada = 9007"),
                        {{"c", c.cliente}, {"f", c.fornecedor}});
        test::ScriptedUi ui;
        JanelaNotaEntradaTeste janela(Data_Base(), 9007);
        TF_Nota_Entrada_Impressao dialogo(janela);
        dialogo.show();
        dialogo.B_OK->click();
        EXPECT_EQ(dialogo.result(), QDialog::Accepted) << c.caso;
        // Looked up in the window's dataset, since the CNPJ comes from the customer's table and
        // the window's update statement does not write it.
        EXPECT_EQ(janela.Q_Nota_Entrada().field("CGC_CLIENTE").asString(), c.cgcEsperado) << c.caso;
    }
    // SetUp() does not restore the supplier, and the receipt test expects "4007 - Fornecedor Sete
    // Insumos" on this note.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET codigo_fornecedor = 4007 WHERE sequencial_nota_entrada = 9007"));
}

// Three steps on one note: an OK whose update finds no row, a second OK on the same dialog once
// the row is back, and a cancel in a new window.
TEST_F(ImpressaoEntrada, ARefusedSaveKeepsTheNotesChangesAndTheDialogOpen)
{
    Metodo("METODO_C");
    test::ScriptedUi ui;
    // Note 9017 starts with neither customer nor property, so a NULL property in the table later
    // shows that the first save wrote nothing.
    JanelaNotaEntradaTeste janela(Data_Base(), 9017);
    TF_Nota_Entrada_Impressao dialogo(janela);
    dialogo.show();
    dialogo.edtPropriedade->setText("307");
    dialogo.edtPropriedadeExit();
    // Someone else removed the note meanwhile: the update touches no row and is refused.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET sequencial_nota_entrada = 90170 WHERE sequencial_nota_entrada = 9017"));
    QString erro;
    // Every modal dialog is dismissed, but only the error form leaves its message, so an empty
    // string means no error was shown.
    ui.onModal([&](QDialog& d) {
        if (auto* e = dynamic_cast<frame::TF_Erro*>(&d)) erro = e->L_Mensagem->text();
        return int(QDialog::Rejected);
    });
    dialogo.B_OK->click();
    // The number goes back before the checks, because NaNota() looks the note up as 9017.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET sequencial_nota_entrada = 9017 WHERE sequencial_nota_entrada = 90170"));
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_NE(dialogo.result(), QDialog::Accepted);
    EXPECT_TRUE(janela.Q_Nota_Entrada().updatesPending());
    // The typed property survives in the dataset although the table still has NULL. Losing it
    // would force the user to enter it again.
    EXPECT_EQ(janela.Q_Nota_Entrada().field("ID_PROPRIEDADE_RURAL").asInteger(), 307);
    EXPECT_TRUE(NaNota(9017, "id_propriedade_rural").isNull());
    // The note back in place, the same OK saves what was kept.
    QString segundo;
    ui.onModal([&](QDialog& d) {
        if (auto* e = dynamic_cast<frame::TF_Erro*>(&d)) segundo = e->L_Mensagem->text();
        return int(QDialog::Rejected);
    });
    // Nothing is typed again: the cached change from the first attempt is what gets written now.
    dialogo.B_OK->click();
    EXPECT_TRUE(segundo.isEmpty()) << segundo.toStdString();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(NaNota(9017, "id_propriedade_rural").toInt(), 307);

    // Cancel: id_propriedade 0, the note's changes left to the window.
    JanelaNotaEntradaTeste outra(Data_Base(), 9017);
    TF_Nota_Entrada_Impressao cancelado(outra);
    cancelado.show();
    cancelado.edtPropriedade->setText("317");
    cancelado.edtPropriedadeExit();
    // Set after showing, which itself resets the field to 0. Without a new value here the check
    // below could not tell whether Cancel does anything.
    outra.id_propriedade = 9;
    cancelado.B_Cancela->click();
    EXPECT_EQ(cancelado.result(), QDialog::Rejected);
    EXPECT_EQ(outra.id_propriedade, 0);
    EXPECT_EQ(outra.Q_Nota_Entrada().state(), platform::DatasetState::Edit);
    // Still the property saved by the first dialog; 317 exists only in the cancelled window's
    // dataset.
    EXPECT_EQ(NaNota(9017, "id_propriedade_rural").toInt(), 307);
}

// Goes from refusals to a preview and then to printing, all on one dialog. The counters of
// servicos add up over the whole test, so the later expectations include the earlier clicks.
TEST_F(ImpressaoEntrada, TheDestinationCompanyMustBeTypedAndExistBeforeTheNotePrints)
{
    // Not passed to the dialog, so it is created first and stays alive for as long as the buttons
    // are used.
    ImpressaoEmPdf servicos;
    JanelaNotaEntradaTeste janela(Data_Base(), 9007);
    TF_Rel_Nota_Entrada_Unica dialogo(janela);
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), QString("Nota de Entrada"));
    // The dialog shows the note's printed number, 1207, and not the key 9007 by which it was
    // opened.
    EXPECT_EQ(dialogo.edtNotaEntrada->text(), QString("1207"));
    EXPECT_EQ(dialogo.edtEmpresaOrigem->text(), QString("7"));
    EXPECT_EQ(dialogo.edtRazaoSocialOrigem->text(), QString("Frigorífico Origem Sete Ltda"));
    EXPECT_TRUE(dialogo.edtRazaoSocialOrigem->isReadOnly());
    const struct {
        QString digitado;
        platform::MessageKind tipo;
        QString mensagem;
    } recusas[] = {
        {"", platform::MessageKind::Erro, "A empresa destino deve ser informada!"},
        {"  ", platform::MessageKind::Erro, "A empresa destino deve ser informada!"},
        {"77", platform::MessageKind::Advertencia, "A empresa 77 não existe."},
    };
    // Three inputs on two buttons make six refused clicks: preview and print must validate in the
    // same way.
    for (const auto& r : recusas)
        for (QPushButton* botao : {dialogo.B_Visualiza, dialogo.B_Imprime}) {
            // A new script for each click, so that exactly one message can be expected each time.
            test::ScriptedUi ui;
            dialogo.EmpresaDestinoID->setText(r.digitado);
            botao->click();
            ASSERT_EQ(ui.messages().size(), 1) << r.digitado.toStdString();
            EXPECT_EQ(ui.messages()[0].text, r.mensagem);
            EXPECT_EQ(ui.messages()[0].kind, r.tipo);
            EXPECT_FALSE(dialogo.EmpresaDestinoOK);
        }
    // The destination is checked before anything else, so after all refusals there is neither a
    // preview nor a print dialog.
    EXPECT_EQ(servicos.previewPages.size(), 0u);
    EXPECT_EQ(servicos.dialogs, 0);

    // Not a whole number: refused by the conversion, through the error form.
    {
        // "1,5" takes another way than "77": no message box is expected here but the error form,
        // whose text has to quote what was typed.
        test::ScriptedUi ui;
        QString erro;
        ui.onModal([&](QDialog& d) {
            if (auto* e = dynamic_cast<frame::TF_Erro*>(&d)) erro = e->L_Mensagem->text();
            return int(QDialog::Rejected);
        });
        dialogo.EmpresaDestinoID->setText("1,5");
        dialogo.B_Visualiza->click();
        EXPECT_TRUE(erro.contains("1,5")) << erro.toStdString();
        EXPECT_EQ(servicos.previewPages.size(), 0u);
    }

    // Known, chosen in the company lookup: its name shown, the report previewed.
    test::ScriptedUi ui;
    QStringList listados;
    // This lookup names its column "Código Empresa", so the shared helper, which reads "Código",
    // cannot answer it.
    ui.onModal([&](QDialog& d) -> int {
        platform::Query& q = *static_cast<frame::TF_PesquisaGlobal2&>(d).Query;
        EXPECT_TRUE(q.locate(QStringLiteral("Código Empresa"), 17));
        return int(QDialog::Accepted);
    });
    dialogo.btnEmpresaDestino->click();
    EXPECT_EQ(dialogo.EmpresaDestinoID->text(), QString("17"));
    EXPECT_EQ(dialogo.edtRazaoSocialDestino->text(), QString("Filial Destino Dezessete"));
    EXPECT_TRUE(dialogo.EmpresaDestinoOK);
    test::SalvaRetrato(dialogo, "nota-entrada-unica.png");
    dialogo.B_Visualiza->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    ASSERT_EQ(servicos.previewPages.size(), 1u);
    // previewPages has one entry per preview, holding its number of pages: one preview so far, of
    // one page.
    EXPECT_EQ(servicos.previewPages[0], 1);
    EXPECT_EQ(servicos.previewCaption, QString("Nota de Entrada"));
    // "&Imprime" asks the print dialog first; cancelled, nothing prints.
    servicos.acceptDialog = false;
    dialogo.B_Imprime->click();
    EXPECT_EQ(servicos.dialogs, 1);
    // Printing must not open a preview as well, so the count stays at the one made above.
    EXPECT_EQ(servicos.previewPages.size(), 1u);
    EXPECT_TRUE(servicos.pdfs.isEmpty());
    // Confirmed: printed on the queue and copies chosen, for the destination typed.
    servicos.acceptDialog = true;
    servicos.dialogAnswer.printer = "Fila-Notas";
    servicos.dialogAnswer.copies = 3;
    dialogo.B_Imprime->click();
    EXPECT_EQ(servicos.dialogs, 2);
    ASSERT_EQ(servicos.pdfs.size(), 1);
    EXPECT_EQ(servicos.escolhas[0].printer, QString("Fila-Notas"));
    EXPECT_EQ(servicos.escolhas[0].copies, 3);
    // Blanks are removed because PDF text extraction does not keep spacing reliably. Labels and
    // values then join, as in "Número:1207".
    const QString texto = test::SemBrancos(test::TextoDoPdf(servicos.pdfs[0]));
    for (const char* t : {"NotadeEntrada", "EmpresaDestino:17", "Número:1207", "BALDEPLASTICO"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
}

// Renders the report without its dialog, so the destination is set by hand. The texts are checked
// first as laid out, then once more from a PDF.
TEST_F(ImpressaoEntrada, TheNoteReportListsItsStoredItemsWithTheirAverageCost)
{
    JanelaNotaEntradaTeste janela(Data_Base(), 9007);
    TF_Relatorio_Nota_Entrada_Unica relatorio(banco(), janela.Q_Nota_Entrada());
    relatorio.EmpresaDestinoID = "17";
    const platform::RenderedReport paginas = relatorio.render(kMomento);
    ASSERT_EQ(paginas.pageCount(), 1);
    EXPECT_FALSE(relatorio.QRImage1.visible);
    // Item 3027 has no store room: left out.
    EXPECT_EQ(relatorio.itens(), 2);
    // Worked costs: material 3017 gives (150,00 + 80,00) / (10 + 1.500.000), about 0,00015,
    // printed as "0,00"; material 3007 gives 1.084,50 / 2,5 = 433,80.
    const QStringList textos = Textos(paginas);
    EXPECT_FALSE(textos.contains("CORDA DE NYLON"));
    // Average costs computed by hand from the seed's entries of company 7: 150,00 / 10 and
    // (1.084,50) / 2,5; note 9017's 80,00 for 1.500.000 units also counts for material 3017.
    EmOrdem(textos, {"Nota de Entrada", "Número:", "1207", "Empresa Origem:", "7", "Empresa Destino:", "17",
                     "Entrada:", "02/03/2026", "Emissão:", "01/03/2026", "Total dos Itens:", "1.234,50",
                     "Total da Nota:", "1.300,25", "M A T E R I A I S", "Item", "Material", "Almox.", "Qtde.", "Unid.",
                     "Total", "C.Médio (R$)",
                     "3017", "BALDE PLASTICO", "7", "10", "UN", "150,00", "0,00",
                     "3007", "ARAME GALVANIZADO", "7", "2,5", "RL", "1.084,50", "433,80",
                     "Emissão:", "09/03/2026 10:30:00"});

    // Through a PDF, as printed.
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath("nota.pdf");
    // exportPdf() takes no moment, so the issue time is left out of the texts looked for in this
    // file.
    ASSERT_TRUE(relatorio.exportPdf(pdf));
    const QString texto = test::SemBrancos(test::TextoDoPdf(pdf));
    for (const char* t : {"NotadeEntrada", "MATERIAIS", "BALDEPLASTICO", "ARAMEGALVANIZADO", "433,80", "1.300,25"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t;
}

TEST_F(ImpressaoEntrada, TheReceiptPrintsAfterThePasswordWithItsOrdersAuthorisersAndExecutors)
{
    // The user logged on is a login whose password the test knows; the window's note on its session.
    test::ScratchLogin recebedor(true);
    // A session of its own for the scratch login, because the confirmation asks for the password
    // of the user who is logged on.
    auto sessao = platform::Connection::open(test::ScratchLogin::server() + " user=" + recebedor.name() +
                                             " password=" + recebedor.password());
    frame::PreparaSessao(*sessao, 7);
    platform::Database banco(QStringLiteral("Recibo"));
    // banco works on the handle of sessao, so sessao must live longer; being declared first, it is
    // destroyed last. The local name hides the fixture's banco(), hence this->banco() below.
    banco.attach(sessao->handle());
    // A user of the server on the normal level 7 and the special level 17: neither is the kind of
    // the order using that level, so neither authorises.
    this->banco().execute(QStringLiteral("INSERT INTO tulva_mat.usuario_alcada (sequencial_alcada, usuario) VALUES (7, upper(:u))"),
                          {{"u", recebedor.name()}});
    this->banco().execute(QStringLiteral("INSERT INTO tulva_mat.usuario_alcada_especial (sequencial_alcada, usuario) VALUES (17, upper(:u))"),
                          {{"u", recebedor.name()}});

    ImpressaoEmPdf impressao;
    JanelaNotaEntradaTeste janela(banco, 9007);
    janela.respostaImpressao.printer = "Fila-Recibos";
    janela.respostaImpressao.copies = 2;

    // Registers the answer to the next password confirmation. A null senha cancels it; any other
    // is typed and confirmed. The password is copied, while the two results are written by
    // reference when the dialog opens.
    const auto confirma = [&](test::ScriptedUi& ui, const QString& senha, bool& bloqueado, QString& usuario) {
        ui.onModal([&, senha](QDialog& d) -> int {
            auto& login = static_cast<frame::TF_Login_Confirmacao&>(d);
            // Read before anything is typed: the form must come up with the logged-on user filled
            // in and not editable.
            bloqueado = !login.Usuario->isEnabled();
            usuario = login.Usuario->text();
            if (senha.isNull()) {
                login.B_Cancela->click();
                return int(QDialog::Rejected);
            }
            login.Senha->setText(senha);
            login.B_OK->click();
            // Returns the form's own result, so a wrong password is not turned into an acceptance
            // by the script.
            return login.result();
        });
    };
    bool bloqueado = false;
    QString usuario;
    // A wrong password, then a cancelled confirmation: nothing asked, nothing printed.
    for (const QString& senha : {recebedor.password() + "x", QString()}) {
        test::ScriptedUi ui;
        confirma(ui, senha, bloqueado, usuario);
        EXPECT_FALSE(ImprimeReciboNota(janela));
        // The password comes before the print dialog: without a confirmed one the user is not even
        // asked for a printer.
        EXPECT_EQ(janela.dialogosImpressao, 0);
        EXPECT_TRUE(impressao.pdfs.isEmpty());
    }
    EXPECT_TRUE(bloqueado);
    EXPECT_EQ(usuario, recebedor.name());

    // Confirmed, the print dialog cancelled: nothing printed.
    {
        test::ScriptedUi ui;
        confirma(ui, recebedor.password(), bloqueado, usuario);
        janela.aceitaImpressao = false;
        EXPECT_FALSE(ImprimeReciboNota(janela));
        // The first print dialog of the test, as the two failed confirmations never reached it.
        EXPECT_EQ(janela.dialogosImpressao, 1);
        EXPECT_TRUE(impressao.pdfs.isEmpty());
        janela.aceitaImpressao = true;
    }

    test::ScriptedUi ui;
    confirma(ui, recebedor.password(), bloqueado, usuario);
    ASSERT_TRUE(ImprimeReciboNota(janela));
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    ASSERT_EQ(impressao.pdfs.size(), 1);
    EXPECT_EQ(impressao.escolhas[0].printer, QString("Fila-Recibos"));
    EXPECT_EQ(impressao.escolhas[0].copies, 2);
    const QString receptor = recebedor.name().toUpper();
    // Orders by year, then number; authorisers among the server's users only (FANTASMA is none),
    // each once, by name; buyers trimmed, each once; items by material name.
    EmOrdem(impressao.textos[0],
            {"Recibo Materiais", "Nota:", "1207", "Fornecedor:", "4007 - Fornecedor Sete Insumos", "Dt. Entrada:",
             "02/03/2026", "O.C.:", "107/2025; 17/2026; ", "Autorizante Compra:", "OPERADOR; POSTGRES; ",
             "Executor Compra:", "ANA; COMPRADOR1; ", "Receptor Compra:", receptor, "Código", "Material", "Und.",
             "Qtd. Nota", "Qtd. Conferida", "3007", "ARAME GALVANIZADO", "RL", "2,50", "2,50", "3017", "BALDE PLASTICO",
             "UN", "10,00", "9,00", "3027", "CORDA DE NYLON", "MT", "1,00", "1,00"},
            "receipt");
    const QString pdf = test::TextoDoPdf(impressao.pdfs[0]);
    EXPECT_FALSE(pdf.contains("FANTASMA"));
    EXPECT_FALSE(pdf.contains("ZE;")); // the buyer of an order the note did not deliver
    // The lists end each name with "; ", while the receiver's name stands alone. Searching for the
    // name with a semicolon therefore finds the login only if it was wrongly listed as authoriser
    // or executor.
    EXPECT_FALSE(pdf.contains(receptor + ";"));
    const QString semBrancos = test::SemBrancos(pdf);
    for (const QString& t : {QString("ReciboMateriais"), QString("107/2025;17/2026;"), QString("OPERADOR;POSTGRES;"),
                             QString("ANA;COMPRADOR1;"), test::SemBrancos(receptor)})
        EXPECT_TRUE(semBrancos.contains(t)) << t.toStdString();

    // A note without orders: the three texts empty; the quantities in millions grouped.
    TF_Relatorio_Recibo_Nota semOrdens(banco.connection());
    // The order followed here is clear the texts, load the note, set the receiver, render. The
    // receiver is given by the caller, whereas the three lists come from the note's orders.
    semOrdens.LimpaTextos();
    semOrdens.AbreConsultas(9017);
    semOrdens.setReceptorCompra("OPERADOR");
    EXPECT_TRUE(semOrdens.ordensCompra().isEmpty());
    EXPECT_TRUE(semOrdens.autorizantes().isEmpty());
    EXPECT_TRUE(semOrdens.executores().isEmpty());
    const platform::RenderedReport paginas = semOrdens.render(kMomento);
    // The sheet is compared by its sides, so the check holds for any paper size.
    EXPECT_GT(paginas.sheetMm.width(), paginas.sheetMm.height()); // landscape
    // The page's title and footer reach across the landscape page, not a portrait one's width.
    for (const platform::PlacedElement& e : paginas.pages[0]) {
        // 250 mm lies beyond the 210 mm of an upright A4 sheet, so these elements cannot have been
        // placed for portrait.
        if (e.element.text == "Recibo Materiais" || e.element.text == "Página:") {
            EXPECT_GT(e.rect.right(), 250) << e.element.text.toStdString();
        }
        // The height tells the footer's label from any other "Emissão:" higher up on the page.
        if (e.element.text == "Emissão:" && e.rect.top() > 150) { // the footer's, beside its date
            EXPECT_GT(e.rect.left(), 180);
        }
    }
    EmOrdem(Textos(paginas), {"O.C.:", "Autorizante Compra:", "Executor Compra:", "Receptor Compra:", "OPERADOR",
                               "1.500.000,00", "1.499.999,50"},
            "no orders");
    // Closed while the session it borrowed is still open. The report below uses the fixture's
    // connection instead.
    banco.close();
    // Many orders: their list takes the lines it needs and pushes what follows down.
    this->banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
        SELECT 9017, 2027, g FROM generate_series(1001, 1080) g)"));
    TF_Relatorio_Recibo_Nota muitas(this->banco());
    muitas.AbreConsultas(9017);
    const platform::RenderedReport longo = muitas.render(kMomento);
    // Removed right after rendering and before the checks, so a fatal failure below cannot leave
    // 80 orders on note 9017.
    this->banco().execute(QStringLiteral("DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 9017"));
    // Eighty orders at eleven characters each, such as "1001/2027; ", make about 880 characters,
    // far more than one line can hold.
    EXPECT_TRUE(muitas.ordensCompra().startsWith("1001/2027; 1002/2027; "));
    EXPECT_TRUE(muitas.ordensCompra().endsWith("1080/2027; "));
    QRectF ordens, autorizante, codigo;
    for (const platform::PlacedElement& e : longo.pages[0]) {
        // The whole list is one element, so its rectangle tells how high the wrapped text has
        // grown.
        if (e.element.text == muitas.ordensCompra()) ordens = e.rect;
        if (e.element.text == "Autorizante Compra:") autorizante = e.rect;
        if (e.element.text == "Código") codigo = e.rect;
    }
    ASSERT_FALSE(ordens.isNull());
    // At least three lines of 4 mm. A fixed height of one line would let the text run over the
    // labels beneath it.
    EXPECT_GE(ordens.height(), 3 * 4.0);
    EXPECT_GE(autorizante.top(), ordens.bottom());
    EXPECT_GT(codigo.top(), autorizante.bottom());
    // An empty text still counts as one line, so the row of a note without orders does not
    // collapse.
    EXPECT_EQ(LinhasDoTexto({QStringLiteral("Arial"), 9}, "", 100), 1);
    EXPECT_EQ(LinhasDoTexto({QStringLiteral("Arial"), 9}, "107/2025; 17/2026; ", 200), 1);

    // The scratch login's levels are removed because the tables are shared by the whole suite and
    // the login was made for this test only.
    for (const char* tabela : {"tulva_mat.usuario_alcada", "tulva_mat.usuario_alcada_especial"})
        this->banco().execute(QStringLiteral("DELETE FROM %1 WHERE usuario = upper(:u)").arg(QString::fromLatin1(tabela)),
                              {{"u", recebedor.name()}});
}

} // namespace
