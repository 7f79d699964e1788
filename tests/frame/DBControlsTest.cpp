// Data-aware controls on an in-memory dataset: what they show, when the typed value reaches the
// field, refusals, enter and exit handlers; the locking routines; the library's translator.
#include "frame/Controles.h"
#include "frame/Sessao.h"
#include "frame/TF_DetailGrid5.h"
#include "frame/Traducao.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/EditMask.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "support/ScriptedUi.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace tulva::platform;

namespace {

// Binds eight data-aware controls to one in-memory table through the shared source ds, so a test
// can move or change the table and read the controls, or type into the controls and read the
// table. SetUp() fills a client list for the lookup and two rows of the main table, then stops on
// the first row. Tests that depend on focus must call Ativa() first; the others work on a window
// that was never shown. Values go through the table's edit, post and cancel, so the dataset state
// is part of what is checked.
class DBControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clientes.addField("CODIGO", FieldType::Integer);
        clientes.addField("NOME", FieldType::String, 40);
        clientes.open();
        // The codes 10 and 20 are the keys the main table's rows hold in CODIGO_CLIENTE; without
        // them the lookup would have no name to show.
        for (auto [codigo, nome] : {std::pair{10, "Frigorífico Sul"}, std::pair{20, "Distribuidora Norte"}}) {
            clientes.append();
            clientes["CODIGO"].setValue(codigo);
            clientes["NOME"].setValue(nome);
            clientes.post();
        }
        tabela.addField("NOME", FieldType::String, 20);
        tabela.addField("OBS", FieldType::Memo);
        tabela.addField("UF", FieldType::String, 2);
        tabela.addField("CODIGO_CLIENTE", FieldType::Integer);
        tabela.addField("VENCIMENTO", FieldType::Date);
        tabela.addField("ATIVO", FieldType::String, 1);
        tabela.addField("TIPO", FieldType::String, 1);
        tabela.addField("VALOR", FieldType::Float);
        tabela.open();
        // The second row leaves OBS, VENCIMENTO and VALOR Null, so that moving to it also shows
        // how a memo, a date and a number display no value.
        linha({"Picanha", "fresca\nmaturada", "SP", 10, QDate(2026, 1, 10), "S", "C", 79.9});
        linha({"Alcatra", QVariant(), "RS", 20, QVariant(), "N", "V", QVariant()});
        // Appending leaves the table on the last row, and the tests expect to start on "Picanha".
        tabela.first();

        auto* layout = new QVBoxLayout(&janela);
        edtNome = add<DBEdit>(layout, "NOME");
        memo = add<DBMemo>(layout, "OBS");
        comboUf = add<DBComboBox>(layout, "UF", [](DBComboBox& c) { c.addItems({"RS", "SC", "SP"}); });
        // The lookup stores CODIGO and shows NOME: a row with CODIGO_CLIENTE 10 reads "Frigorífico
        // Sul". Its list comes from dsClientes, apart from the source of the row being edited.
        lookup = add<DBLookupComboBox>(layout, "CODIGO_CLIENTE", [this](DBLookupComboBox& c) {
            c.keyField = "CODIGO";
            c.listField = "NOME";
            c.setListSource(&dsClientes);
        });
        data = add<DBDateEdit>(layout, "VENCIMENTO");
        ativo = add<DBCheckBox>(layout, "ATIVO", [](DBCheckBox& c) {
            c.valueChecked = "S";
            c.valueUnchecked = "N";
        });
        // The two lists run in parallel, texts first and stored values second: index 0 is "Compra"
        // and stores "C", index 1 is "Venda" and stores "V".
        tipo = add<DBRadioGroup>(layout, "TIPO", [](DBRadioGroup& c) { c.setItems({"Compra", "Venda"}, {"C", "V"}); });
        valor = add<TNumEdit>(layout, "VALOR");
    }

    // Appends and posts one row. The values are matched to the fields by position, so they must
    // follow the order of the addField calls in SetUp(); an empty QVariant gives a Null.
    void linha(const QVariantList& valores)
    {
        tabela.append();
        for (int i = 0; i < valores.size(); ++i) tabela.field(i).setValue(valores[i]);
        tabela.post();
    }

    // A control set up as a window sets it up: its own settings first, then its field.
    template <typename T> T* add(QVBoxLayout* layout, const QString& campo, std::function<void(T&)> configura = {})
    {
        auto* c = new T(&janela);
        // The handler tests report this name, such as "dbNOME", to tell which control ran.
        c->setObjectName("db" + campo);
        if (configura) configura(*c);
        c->setDataSource(&ds);
        c->setDataField(campo);
        layout->addWidget(c);
        return c;
    }

    // Gives what the eight controls show as one list in a fixed order, so a whole row is compared
    // at once. A blank date is turned into "" because a date edit's date() cannot say it is empty;
    // the check box becomes "x" or "-", and the radio group its index, -1 for no choice.
    QStringList mostrado()
    {
        return {edtNome->text(), memo->toPlainText(), comboUf->currentText(), lookup->currentText(),
                data->isBlank() ? "" : data->date().toString("dd/MM/yyyy"), ativo->isChecked() ? "x" : "-",
                QString::number(tipo->itemIndex()), valor->text()};
    }

    // Shows the window and waits until it is active, since widgets get real focus events only in
    // an active window. A failed ASSERT_TRUE ends this helper, not the test that called it.
    void Ativa()
    {
        janela.show();
        QApplication::setActiveWindow(&janela);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    // Members are destroyed in reverse order: the window goes first and takes its child controls
    // along, then the sources, then the datasets. Declaring janela earlier would leave controls
    // bound to sources already gone.
    MemDataset clientes;
    MemDataset tabela;
    DataSource dsClientes{&clientes, nullptr};
    DataSource ds{&tabela, nullptr};
    QWidget janela;
    // Set in SetUp() and owned by janela as their parent, so they are not deleted here.
    DBEdit* edtNome;
    DBMemo* memo;
    DBComboBox* comboUf;
    DBLookupComboBox* lookup;
    DBDateEdit* data;
    DBCheckBox* ativo;
    DBRadioGroup* tipo;
    TNumEdit* valor;
};

TEST_F(DBControlsTest, ControlsShowTheCurrentRowAndFollowIt)
{
    EXPECT_EQ(mostrado(), QStringList({"Picanha", "fresca\nmaturada", "SP", "Frigorífico Sul", "10/01/2026", "x", "0", "79,90"}));
    tabela.next();
    EXPECT_EQ(mostrado(), QStringList({"Alcatra", "", "RS", "Distribuidora Norte", "", "-", "1", ""}));
    // A value set by the program is shown at once.
    tabela.edit();
    tabela["NOME"].setValue("Maminha");
    // "X" is neither of the radio group's stored values, so no button is chosen, rather than the
    // previous one staying marked.
    tabela["TIPO"].setValue("X");
    EXPECT_EQ(edtNome->text(), "Maminha");
    EXPECT_EQ(tipo->itemIndex(), -1);
    tabela.cancel();
    EXPECT_EQ(edtNome->text(), "Alcatra");
    tabela.close();
    // A closed table has no current row: texts are empty, the box is unticked and the radio group
    // has no choice.
    EXPECT_EQ(mostrado(), QStringList({"", "", "", "", "", "-", "-1", ""}));
}

// A data-aware text shows the field's display text, follows the row, and stays what it is when a
// window's boxes are opened for typing.
TEST_F(DBControlsTest, ADataAwareTextShowsTheDisplayTextAndIsNeverOpenedForTyping)
{
    auto* layout = static_cast<QVBoxLayout*>(janela.layout());
    auto* texto = add<DBText>(layout, "VALOR");
    tabela["VALOR"].displayFormat = "#,###,##0.00";
    // The format is set after the text was bound to its field, so the text is told to read the
    // field again.
    texto->reload();
    EXPECT_EQ(texto->text(), "79,90");
    tabela.edit();
    tabela["VALOR"].setValue(1234.5);
    EXPECT_EQ(texto->text(), "1.234,50");
    tabela.cancel();
    tulva::frame::HabilitaControles(&janela, true);
    EXPECT_EQ(texto->textInteractionFlags() & Qt::TextEditable, 0);
    EXPECT_EQ(texto->text(), "79,90");
    tabela.next();
    EXPECT_EQ(texto->text(), "") << "Null shows nothing";
}

// Covers the two ways a value travels: typed text waits in its control until the row is posted,
// while a click or a choice from a list is written to the field immediately.
TEST_F(DBControlsTest, TypedValuesReachTheFieldWhenTheRowIsPostedAndChoicesAtOnce)
{
    QTest::keyClicks(edtNome, "X");
    EXPECT_EQ(tabela.state(), DatasetState::Edit); // typing put the row in edit
    EXPECT_EQ(tabela["NOME"].asString(), "Picanha");
    memo->setPlainText("nova");
    valor->selectAll();
    // The dot separates thousands and the comma decimals, so this is read as 1234.5. After the
    // post it shows as "1234,50": two decimals, and no thousands dot because ShowSeparator was not
    // turned on.
    QTest::keyClicks(valor, "1.234,5");
    data->setDate(QDate(2026, 3, 31));

    ativo->click();
    EXPECT_EQ(tabela["ATIVO"].asString(), "N");
    tipo->setItemIndex(1);
    EXPECT_EQ(tabela["TIPO"].asString(), "V");
    lookup->setCurrentIndex(1);
    // Qt emits activated() only when the user picks an item, not for setCurrentIndex(), so the
    // test emits it to stand for the user's choice. The combo box below needs the same.
    emit lookup->activated(1);
    EXPECT_EQ(tabela["CODIGO_CLIENTE"].asInteger(), 20);
    comboUf->setCurrentIndex(1);
    emit comboUf->activated(1);
    EXPECT_EQ(tabela["UF"].asString(), "SC");

    tabela.post();
    EXPECT_EQ(tabela["NOME"].asString(), "PicanhaX");
    EXPECT_EQ(tabela["OBS"].asString(), "nova");
    EXPECT_DOUBLE_EQ(tabela["VALOR"].asFloat(), 1234.5);
    EXPECT_EQ(tabela["VENCIMENTO"].asDate(), QDate(2026, 3, 31));
    EXPECT_EQ(valor->text(), "1234,50");

    // Emptied boxes store Null.
    edtNome->selectAll();
    // The earlier post ended the edit, so this key has to put the row in edit again before the
    // next post can store the Null.
    QTest::keyClick(edtNome, Qt::Key_Delete);
    data->setFocus();
    data->selectAll();
    QTest::keyClick(data, Qt::Key_Delete);
    EXPECT_TRUE(data->isBlank());
    tabela.post();
    EXPECT_TRUE(tabela["NOME"].isNull());
    EXPECT_TRUE(tabela["VENCIMENTO"].isNull());
}

TEST_F(DBControlsTest, ARefusedValueIsReportedKeepsTheFocusAndIsNeverLost)
{
    // Collects the messages the code under test raises, so the test can read them; it has to exist
    // before the first refusal.
    tulva::test::ScriptedUi ui;
    // A second control on the field the lookup already uses. The field is an integer, so the text
    // "doze" cannot be converted and must be refused.
    auto* numero = add<DBEdit>(static_cast<QVBoxLayout*>(janela.layout()), "CODIGO_CLIENTE");
    Ativa();
    numero->setFocus();
    numero->selectAll();
    QTest::keyClicks(numero, "doze");
    edtNome->setFocus();
    // One turn of the event loop lets posted work run before the message and the focus are
    // checked.
    QTest::qWait(0);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].title(), ".:: Erro ::.");
    EXPECT_TRUE(ui.messages()[0].text.contains("CODIGO_CLIENTE"));
    EXPECT_EQ(QApplication::focusWidget(), numero);
    EXPECT_EQ(numero->text(), "doze");
    EXPECT_EQ(tabela["CODIGO_CLIENTE"].asInteger(), 10);
    // Posting refuses it too: the row stays in edit with what was typed.
    EXPECT_THROW(tabela.post(), Error);
    EXPECT_EQ(tabela.state(), DatasetState::Edit);
    EXPECT_EQ(numero->text(), "doze");
}

TEST_F(DBControlsTest, EnterAndExitHandlersRunWithTheValueStoredAndAnAbortKeepsTheFocus)
{
    QStringList eventos;
    edtNome->onEnter = [&](QWidget& w) { eventos << "enter " + w.objectName(); };
    edtNome->onExit = [&](QWidget& w) {
        eventos << "exit " + static_cast<DBEdit&>(w).field()->asString();
        // The value is already in the field when the exit handler runs, so the handler can judge
        // it. "Picanha!" has 8 characters and passes; "Picanha!1234" has 12, so the abort keeps
        // the focus in the edit.
        if (static_cast<DBEdit&>(w).field()->asString().size() > 10) abortSilently();
    };
    Ativa();
    edtNome->setFocus();
    QTest::keyClicks(edtNome, "!");
    valor->setFocus();
    EXPECT_EQ(eventos, QStringList({"enter dbNOME", "exit Picanha!"}));
    EXPECT_EQ(QApplication::focusWidget(), valor);

    edtNome->setFocus();
    QTest::keyClicks(edtNome, "1234");
    valor->setFocus();
    QTest::qWait(0);
    EXPECT_EQ(eventos.last(), "exit Picanha!1234");
    EXPECT_EQ(QApplication::focusWidget(), edtNome);

    // Leaving a numeric edit with a value out of its range runs OnOutOfRange.
    int foraDaFaixa = 0;
    valor->MinValue = 0;
    valor->MaxValue = 100;
    // Adds 1 only when the value read inside the handler is above 100, so a final count of 1
    // proves both that it ran once and that it saw the 150 just typed.
    valor->OnOutOfRange = [&](TNumEdit& e) { foraDaFaixa += e.Value() > 100; };
    edtNome->selectAll();
    // Replaces the 12-character name with a short one; otherwise the exit handler above would
    // abort again and the focus would never reach valor.
    QTest::keyClicks(edtNome, "Cupim");
    valor->setFocus();
    valor->selectAll();
    QTest::keyClicks(valor, "150");
    edtNome->setFocus();
    EXPECT_EQ(foraDaFaixa, 1);

    // Switching to another window is not leaving the control.
    const int antes = eventos.size();
    QWidget outra;
    outra.show();
    QApplication::setActiveWindow(&outra);
    QTest::qWait(0);
    EXPECT_EQ(eventos.size(), antes);
}

TEST_F(DBControlsTest, TypingIntoAnEmptyDatasetStartsARowAndKeepsWhatWasTyped)
{
    // Reopening the in-memory table leaves it without rows, which is why the first key starts an
    // insert and the count after the post is 1.
    tabela.close();
    tabela.open();
    QTest::keyClicks(edtNome, "Cupim");
    EXPECT_EQ(tabela.state(), DatasetState::Insert);
    EXPECT_EQ(edtNome->text(), "Cupim");
    tabela.post();
    EXPECT_EQ(tabela.recordCount(), 1);
    EXPECT_EQ(tabela["NOME"].asString(), "Cupim");

    // A control bound to nothing is a plain control.
    DBEdit solto;
    QTest::keyClicks(&solto, "livre");
    EXPECT_EQ(solto.text(), "livre");
}

TEST_F(DBControlsTest, ARowThatCannotBeEditedShowsItsValueAgain)
{
    // Two separate barriers are tried: here the field itself is read-only, further down the source
    // no longer puts the row in edit by itself. In both cases the control drops the key and shows
    // the stored value again.
    tabela["NOME"].readOnly = true;
    QTest::keyClicks(edtNome, "X");
    EXPECT_EQ(edtNome->text(), "Picanha");
    EXPECT_EQ(tabela.state(), DatasetState::Browse);
    ds.autoEdit = false;
    QTest::keyClicks(valor, "5");
    EXPECT_EQ(valor->text(), "79,90");
}

TEST(EditMaskTest, TheMaskReadsAsTheEditsInputMaskAndGivesTheValueToStore)
{
    // Each case checks a mask both ways: the input mask the edit gets from it, and, for a text as
    // the edit shows it, the value to store and whether the edit may be left with it.
    struct Caso {
        QString mascara, inputMask;
        bool literais;
        QString mostrado, valor;
        bool aceito;
    };
    // A mask has up to three parts: places, whether literals are stored (0 leaves them out), and
    // the blank character. With "99-9999;0;_" the text "35-25__" gives "3525", and the wholly
    // blank text is accepted because its places are optional. "AB_ ____" gives "AB" but is not
    // accepted, since "LLL 0A00" requires all its places.
    const Caso casos[] = {
        // Required letters and digits, the literal kept.
        {"LLL 0A00", "AAA 9N99;_", true, "ABC 1D23", "ABC 1D23", true},
        {"LLL 0A00", "AAA 9N99;_", true, "AB_ ____", "AB", false},
        // Optional digits, literals left out: only the digits typed.
        {"99-9999;0;_", "00-0000;_", false, "35-25__", "3525", true},
        {"99-9999;0;_", "00-0000;_", false, "__-____", "", true},
        // Another blank, an escaped mask character, a literal that is a mask character of the edit.
        {"\\L000;1;*", "L999;*", true, "L12*", "L12", false},
        {"0x0;0", "9\\x9;_", false, "1x2", "12", true},
        {">LL<ll", ">AA<aa;_", true, "ABcd", "ABcd", true},
    };
    for (const Caso& c : casos) {
        const EditMask m(c.mascara);
        EXPECT_EQ(m.inputMask(), c.inputMask) << c.mascara.toStdString();
        EXPECT_EQ(m.savesLiterals(), c.literais) << c.mascara.toStdString();
        EXPECT_EQ(m.value(c.mostrado), c.valor) << c.mascara.toStdString() << " " << c.mostrado.toStdString();
        EXPECT_EQ(m.acceptable(c.mostrado), c.aceito) << c.mascara.toStdString() << " " << c.mostrado.toStdString();
    }
    EXPECT_TRUE(EditMask("").empty());
    // typed() leaves out the literal although this mask's second part is 1, which makes value()
    // keep it.
    EXPECT_EQ(EditMask("000-000;1;_").typed("012-345"), "012345");
}

TEST(EditMaskTest, ABoundEditTakesItsFieldsMaskAndStoresWhatTheMaskSays)
{
    tulva::test::ScriptedUi ui;
    MemDataset nota;
    nota.addField("NOTA_ENTRADA", FieldType::Float);
    nota.addField("CHAVE_ACESSO_NFE", FieldType::String, 44);
    nota.addField("PLACA_VEICULO", FieldType::String, 8);
    nota.open();
    nota.append();
    nota["NOTA_ENTRADA"].setValue(42);
    nota.post();
    // The mask requires nine digits, so the display format pads to nine as well: 42 appears as
    // "000000042" and fills all the places.
    nota["NOTA_ENTRADA"].displayFormat = "000000000";
    nota["NOTA_ENTRADA"].editMask = "000000000";
    nota["CHAVE_ACESSO_NFE"].editMask = "99-9999-99.999.999/9999-99-99-999-999999999-999999999-9;0;_";
    DataSource ds(&nota, nullptr);
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    // Binds an edit after the field masks above were set, so the number and the key take theirs on
    // binding. The plate's field has no mask yet and gets one later.
    auto liga = [&](const QString& campo) {
        auto* e = new DBEdit(&janela);
        e->setDataSource(&ds);
        e->setDataField(campo);
        layout->addWidget(e);
        return e;
    };
    DBEdit* numero = liga("NOTA_ENTRADA");
    DBEdit* chave = liga("CHAVE_ACESSO_NFE");
    DBEdit* placa = liga("PLACA_VEICULO");
    // A mask its window gave the edit stays while the field has none.
    placa->setInputMask("AAA 9N99;_");
    // The mask is changed on the field alone, so the source has to announce a change before the
    // bound edits look at it again. The first call finds no mask on the field and leaves the
    // window's own; the second finds one and applies it.
    ds.dataChanged();
    EXPECT_EQ(placa->inputMask(), "AAA 9N99;_");
    nota["PLACA_VEICULO"].editMask = "LLL 0A00";
    ds.dataChanged();
    janela.show();
    QApplication::setActiveWindow(&janela);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));

    // The stored number shows through its display format, the places the mask fills.
    EXPECT_EQ(numero->displayText(), "000000042");

    // The key's 44 digits show grouped; only the digits are stored.
    const QString digitos = "35251204567890000123550010000012341123456789";
    // The focus given by the program leaves the cursor where it was: typing starts at the
    // first place, as a Tab into the edit puts it.
    chave->setFocus();
    chave->home(false);
    QTest::keyClicks(chave, digitos);
    EXPECT_EQ(chave->displayText(), "35-2512-04.567.890/0001-23-55-001-000001234-112345678-9");
    // The plate's literal space comes by itself and is stored with the letters and digits.
    placa->setFocus();
    // Moving the focus to the plate has already stored the key, with no post. The separators are
    // missing because the mask's second part is 0.
    EXPECT_EQ(nota["CHAVE_ACESSO_NFE"].asString(), digitos);
    placa->home(false);
    QTest::keyClicks(placa, "ABC1D23");
    EXPECT_EQ(placa->displayText(), "ABC 1D23");

    // A number with required places left blank is refused on leaving, the focus kept and the
    // field unchanged; filled, the number typed is stored.
    numero->setFocus();
    numero->selectAll();
    QTest::keyClick(numero, Qt::Key_Delete);
    numero->home(false);
    // Fills three of the nine required places, so leaving the edit must be refused.
    QTest::keyClicks(numero, "123");
    EXPECT_EQ(nota["PLACA_VEICULO"].asString(), "ABC 1D23");
    chave->setFocus();
    QTest::qWait(0);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_TRUE(ui.messages()[0].text.contains("NOTA_ENTRADA"));
    EXPECT_EQ(QApplication::focusWidget(), numero);
    EXPECT_DOUBLE_EQ(nota["NOTA_ENTRADA"].asFloat(), 42);
    numero->home(false);
    // Fills all nine places; the leading zeros disappear in the numeric field, which holds 4567,
    // and come back through the display format.
    QTest::keyClicks(numero, "000004567");
    nota.post();
    EXPECT_DOUBLE_EQ(nota["NOTA_ENTRADA"].asFloat(), 4567);
    EXPECT_EQ(numero->displayText(), "000004567");
    EXPECT_EQ(nota["CHAVE_ACESSO_NFE"].asString(), digitos);

    // A field losing its mask frees the edit.
    nota["NOTA_ENTRADA"].editMask.clear();
    // The format has to go along with the mask, or the edit would still show the number padded to
    // nine digits instead of "4567".
    nota["NOTA_ENTRADA"].displayFormat.clear();
    ds.dataChanged();
    EXPECT_TRUE(numero->inputMask().isEmpty());
    EXPECT_EQ(numero->text(), "4567");
}

TEST(TNumEditTest, ValueReadsAndWritesTheLibrarysNumbers)
{
    TNumEdit e;
    e.setObjectName("edtQuantidade");
    // A text equal to the control's own object name counts as 0, like an empty one. Surrounding
    // spaces are ignored, dots are taken as thousands separators and the comma as the decimal
    // mark.
    const std::pair<QString, double> leituras[] = {
        {"", 0}, {"edtQuantidade", 0}, {"12,5", 12.5}, {"1.234,56", 1234.56}, {"-3", -3}, {" 7 ", 7},
    };
    for (const auto& [texto, valor] : leituras) {
        e.setText(texto);
        EXPECT_DOUBLE_EQ(e.Value(), valor) << texto.toStdString();
    }
    e.setText("doze");
    // Text that is no number throws instead of quietly reading as 0, so callers of Value() must be
    // ready for an Error.
    EXPECT_THROW(e.Value(), Error);

    e.ShowSeparator = true;
    e.setValue(1234567.891);
    EXPECT_EQ(e.text(), "1.234.567,89");
    e.Decimals = 0;
    // With no decimals the value is rounded for display: -1234.4 shows as "-1.234", with the sign
    // ahead of the grouped digits.
    e.setValue(-1234.4);
    EXPECT_EQ(e.text(), "-1.234");
}

// The two routines lock different sets of controls. HabilitaControles makes line edits read-only,
// disables buttons, lookups, grids, numbers and dates, and passes over plain combo boxes and
// memos. HabilitaEdicao covers those two as well, makes dates read-only instead of disabled, and
// also changes an edit's focus policy and colour.
TEST(ControlLockTest, HabilitaControlesAndHabilitaEdicaoSwitchEachKindOfControl)
{
    QWidget janela;
    auto* painel = new QWidget(&janela); // nested containers are walked
    auto* layout = new QVBoxLayout(painel);
    auto* edit = new QLineEdit(painel);
    auto* dbedit = new DBEdit(painel);
    auto* botao = new QPushButton(painel);
    auto* check = new QCheckBox(painel);
    auto* lookup = new DBLookupComboBox(painel);
    auto* lista = new QComboBox(painel);
    auto* memo = new QPlainTextEdit(painel);
    auto* grade = new DBGrid(painel);
    auto* numero = new TNumEdit(painel);
    auto* data = new DBDateEdit(painel);
    // The list's type is written out because the pointers are of different classes and a bare
    // braced list could not deduce a common one.
    for (QWidget* w : std::initializer_list<QWidget*>{edit, dbedit, botao, check, lookup, lista, memo, grade, numero, data})
        layout->addWidget(w);

    tulva::frame::HabilitaControles(&janela, false);
    // The window itself must stay enabled: Qt disables the children of a disabled widget, and the
    // edit checked next could then not be enabled and read-only at once.
    EXPECT_TRUE(janela.isEnabled());
    EXPECT_TRUE(edit->isReadOnly() && edit->isEnabled());
    EXPECT_TRUE(dbedit->isReadOnly());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(lookup->isEnabled());
    EXPECT_TRUE(lista->isEnabled());   // plain drop-down lists are not switched
    EXPECT_FALSE(memo->isReadOnly());  // nor memos
    EXPECT_FALSE(grade->isEnabled());
    EXPECT_FALSE(numero->isEnabled());
    EXPECT_FALSE(data->isEnabled());
    tulva::frame::HabilitaControles(&janela, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(botao->isEnabled() && lookup->isEnabled() && grade->isEnabled() && numero->isEnabled());

    // Starts from controls just unlocked by the call above, so what is checked next comes from
    // this routine alone.
    tulva::frame::HabilitaEdicao(&janela, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(memo->isReadOnly());
    EXPECT_TRUE(data->isReadOnly());
    EXPECT_FALSE(lista->isEnabled());
    EXPECT_FALSE(botao->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_NE(edit->palette().color(QPalette::Base), QColor(Qt::white));
    tulva::frame::HabilitaEdicao(&janela, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_EQ(edit->focusPolicy(), Qt::StrongFocus);
    EXPECT_TRUE(lista->isEnabled() && botao->isEnabled());
    EXPECT_EQ(edit->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST(TraducaoTest, TheHostsLanguageChoosesTheTextOfTheTable)
{
    // The row holds the Portuguese, Spanish and English texts in that order, chosen by languages
    // 1, 2 and 3. It is registered under the class name, which ties it to that window's texts.
    tulva::frame::RegistraTraducao("TF_DetailGrid5", {{"Deseja excluir registro?", "¿Desea eliminar el registro?", "Delete the record?"}});
    tulva::frame::InstalaTradutor();
    tulva::frame::TF_DetailGrid5 detalhe;
    const std::pair<int, QString> casos[] = {
        {1, "Deseja excluir registro?"}, {2, "¿Desea eliminar el registro?"}, {3, "Delete the record?"}, {4, "Deseja excluir registro?"},
    };
    // One window object serves all the cases, so its texts must be looked up at each call and not
    // kept from construction. Language 4 has no column in the table and falls back to Portuguese.
    for (const auto& [idioma, texto] : casos) {
        tulva::frame::DefineIdioma(idioma);
        EXPECT_EQ(detalhe.IDS_0(), texto) << idioma;
        // A text without a translation stays in Portuguese.
        EXPECT_EQ(detalhe.IDS_1(), "Dados alterados. Deseja gravar o registro?");
    }
    tulva::frame::DefineIdioma(1);
    tulva::frame::RemoveTradutor();
    // With the translator removed, choosing language 2 no longer changes the text.
    tulva::frame::DefineIdioma(2);
    EXPECT_EQ(detalhe.IDS_0(), "Deseja excluir registro?");
    // The language outlives this test, so it is put back to 1 for the tests that run after it in
    // the same process.
    tulva::frame::DefineIdioma(1);
}

} // namespace
