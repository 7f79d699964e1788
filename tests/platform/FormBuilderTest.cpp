// The windows' builder: controls, data fields, places, menus and handlers declared in one line.
#include "platform/DBControls.h"
#include "platform/DatabaseError.h"
#include "platform/FormBuilder.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

using namespace tulva::platform;

namespace {

QWidget* cellOf(QLayout* layout, int row, int column)
{
    QLayoutItem* item = static_cast<QGridLayout*>(layout)->itemAtPosition(row, column);
    return item ? item->widget() : nullptr;
}

QString caption(QWidget* w)
{
    auto* l = qobject_cast<QLabel*>(w);
    return l ? l->text() : QStringLiteral("<not a label>");
}

// A control's caption goes beside or above it as its area arranges captions, and its buddy is
// the control (so "&Nome" gives Alt+N to it); a place left out is the area's next one.
TEST(FormBuilder, EachControlGoesToItsPlaceWithItsCaption)
{
    QWidget janela;
    Area esquerda(new QWidget(&janela), Arrange::Grid);
    auto* nome = esquerda.lineEdit("E_Nome", "&Nome", at(0, 2));
    EXPECT_EQ(cellOf(esquerda.layout(), 0, 2), nome);
    EXPECT_EQ(caption(cellOf(esquerda.layout(), 0, 1)), "&Nome");
    EXPECT_EQ(static_cast<QLabel*>(cellOf(esquerda.layout(), 0, 1))->buddy(), nome);
    auto* proximo = esquerda.lineEdit("E_Proximo", "Próximo"); // a new row: caption, then control
    EXPECT_EQ(cellOf(esquerda.layout(), 1, 0) ? caption(cellOf(esquerda.layout(), 1, 0)) : QString(), "Próximo");
    EXPECT_EQ(cellOf(esquerda.layout(), 1, 1), proximo);

    Area acima(new QWidget(&janela), Arrange::GridCaptionsAbove);
    auto* data = acima.date("E_Data", "Data", at(1, 3));
    EXPECT_EQ(cellOf(acima.layout(), 1, 3), data);
    EXPECT_EQ(caption(cellOf(acima.layout(), 0, 3)), "Data");
    EXPECT_EQ(data->displayFormat(), "dd/MM/yyyy");

    Area form(new QWidget(&janela), Arrange::Form);
    auto* senha = form.lineEdit("Senha", "S&enha");
    auto* aviso = form.label("", "sem rótulo");
    auto* f = static_cast<QFormLayout*>(form.layout());
    EXPECT_EQ(caption(f->labelForField(senha)), "S&enha");
    EXPECT_EQ(f->labelForField(aviso), nullptr);

    Area linha(new QWidget(&janela), Arrange::Row);
    auto* conta = linha.lineEdit("E_Conta", "Conta");
    auto* botao = linha.button("B_Conta", "...");
    linha.stretch();
    ASSERT_EQ(linha.layout()->count(), 4);
    EXPECT_EQ(caption(linha.layout()->itemAt(0)->widget()), "Conta");
    EXPECT_EQ(linha.layout()->itemAt(1)->widget(), conta);
    EXPECT_EQ(linha.layout()->itemAt(2)->widget(), botao);

    QToolBar barra;
    Area ferramentas(&barra);
    ferramentas.button("B_Sair", "&Sair");
    EXPECT_EQ(barra.actions().size(), 1);
    EXPECT_EQ(barra.findChild<QPushButton*>("B_Sair")->text(), "&Sair");
    EXPECT_FALSE(barra.findChild<QPushButton*>("B_Sair")->autoDefault()); // Enter moves between controls
}

// Containers are areas of their own, named as the screen's components; every control keeps the
// name it was declared with, so tests and roteiros find it.
TEST(FormBuilder, ContainersAreAreasAndEveryComponentHasItsName)
{
    QWidget janela;
    Area corpo(&janela, Arrange::Column);
    Area grupo = corpo.group("GBX_Situacao", "Situação", Arrange::Grid);
    grupo.display("DBT_Tipo", "Tipo", at(0, 1));
    QTabWidget* paginas = corpo.tabs("PageControl1", grow());
    Area pagina = corpo.page(paginas, "TabSheet1", "Remessa", Arrange::Column);
    pagina.button("b_Adiciona", "Incluir Registro");
    Area painel = corpo.panel("Panel1", Arrange::Row);
    painel.label("LBL_Aviso", "Aguarde...");

    EXPECT_EQ(janela.findChild<QGroupBox*>("GBX_Situacao")->title(), "Situação");
    EXPECT_EQ(janela.findChild<QLabel*>("DBT_Tipo")->parentWidget(), janela.findChild<QGroupBox*>("GBX_Situacao"));
    EXPECT_EQ(paginas->count(), 1);
    EXPECT_EQ(paginas->tabText(0), "Remessa");
    EXPECT_EQ(janela.findChild<QPushButton*>("b_Adiciona")->parentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(janela.findChild<QLabel*>("LBL_Aviso")->parentWidget()->objectName(), "Panel1");
    EXPECT_EQ(janela.findChild<QWidget*>("Panel1")->layout()->contentsMargins(), QMargins());
    EXPECT_EQ(static_cast<QBoxLayout*>(janela.layout())->stretch(1), 1); // the tabs take the free height
}

// A bound control shows its field and writes what the user typed back to it.
TEST(FormBuilder, ABoundControlShowsAndWritesItsField)
{
    MemDataset tabela;
    tabela.addField("NOME", FieldType::String, 20);
    tabela.open();
    tabela.append();
    tabela.field("NOME").setValue("Frigorífico");
    tabela.post();
    QWidget janela;
    FormBuilder ui(&janela);
    DataSource* fonte = ui.source("DS_Tabela", &tabela);
    Area corpo = ui.area(&janela, Arrange::Form);
    DBEdit* nome = corpo.edit("DBEditNOME", {fonte, "NOME"}, "Nome");
    EXPECT_EQ(nome->dataSource(), fonte);
    EXPECT_EQ(nome->dataField(), "NOME");
    EXPECT_EQ(nome->text(), "Frigorífico");
    nome->selectAll();
    QTest::keyClicks(nome, "Mercado");
    nome->runExit();
    EXPECT_EQ(tabela.field("NOME").asString(), "Mercado");
    EXPECT_EQ(janela.findChild<DataSource*>("DS_Tabela"), fonte);
}

// An exit handler that saves the window's row, whose save runs the focused control's exit step
// again: the nested step stores the value and does not run the handler a second time.
TEST(FormBuilder, AnExitHandlerThatSavesRunsOnce)
{
    MemDataset tabela;
    tabela.addField("NOME", FieldType::String, 20);
    tabela.open();
    tabela.append();
    tabela.post();
    QWidget janela;
    FormBuilder ui(&janela);
    DataSource* fonte = ui.source("DS_Tabela", &tabela);
    Area corpo = ui.area(&janela, Arrange::Form);
    DBEdit* nome = corpo.edit("DBEditNOME", {fonte, "NOME"}, "Nome");
    int saidas = 0;
    nome->onExit = [&](QWidget&) {
        if (++saidas > 3) return; // bounds the recursion this test catches
        nome->runExit(); // the save's exit step for the control with the focus
    };
    QTest::keyClicks(nome, "Mercado");
    nome->runExit();
    EXPECT_EQ(saidas, 1);
    EXPECT_EQ(tabela.field("NOME").asString(), "Mercado");
    // Once the handler is over, the next exit runs it again.
    nome->runExit();
    EXPECT_EQ(saidas, 2);
}

// Datasets are declared with their names (and a query with its SQL) and belong to the window.
TEST(FormBuilder, DatasetsAreNamedAndBelongToTheWindow)
{
    QWidget janela;
    FormBuilder ui(&janela);
    Query* q = ui.query("Q_Banco", "SELECT 1 AS um");
    DatasetProvider* p = ui.provider("DSP_Banco", q);
    ClientDataset* c = ui.clientDataset("CDS_Banco", p);
    EXPECT_EQ(q->sql(), "SELECT 1 AS um");
    EXPECT_EQ(p->dataset(), q);
    EXPECT_EQ(janela.findChild<Query*>("Q_Banco"), q);
    EXPECT_EQ(janela.findChild<DatasetProvider*>("DSP_Banco"), p);
    EXPECT_EQ(janela.findChild<ClientDataset*>("CDS_Banco"), c);
}

// A handler is wired in one line, and runs under the one guard: what it throws is shown, never
// let out to Qt.
TEST(FormBuilder, HandlersRunUnderTheGuard)
{
    tulva::test::ScriptedUi script;
    QWidget janela;
    FormBuilder ui(&janela);
    Area corpo = ui.area(&janela, Arrange::Row);
    QPushButton* botao = corpo.button("B_Grava", "&Grava");
    QLineEdit* caixa = corpo.lineEdit("E_Texto");
    auto* item = new QAction("Grava", &janela);
    int cliques = 0;
    QString digitado;
    ui.on(botao, [&] {
        ++cliques;
        throw Error("Informe a data.");
    });
    ui.on(item, [&] { ++cliques; });
    ui.on(caixa, &QLineEdit::textChanged, [&](const QString& t) { digitado = t; });
    botao->click();
    item->trigger();
    caixa->setText("abc");
    EXPECT_EQ(cliques, 2);
    EXPECT_EQ(digitado, "abc");
    EXPECT_EQ(script.texts(), QStringList({"Informe a data."}));
}

// A menu item is declared in one line: listed in its menu, its shortcut reaches it anywhere in the
// window (a key pressed in a child control), and an item for a button presses that button.
TEST(FormBuilder, MenuItemsTakeTheirShortcutAndPressTheirButton)
{
    QWidget janela;
    FormBuilder ui(&janela);
    Area corpo = ui.area(&janela, Arrange::Row);
    QPushButton* grava = corpo.button("B_Grava", "&Grava");
    QLineEdit* caixa = corpo.lineEdit("E_Texto");
    QMenu* menu = ui.menu("PopupMenu1");
    QAction* grava1 = ui.item(menu, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S), grava);
    QAction* sozinho = ui.item(nullptr, "Sair1", "Sair", Qt::Key_Escape);
    int cliques = 0;
    ui.on(grava, [&] { ++cliques; });
    EXPECT_EQ(janela.findChild<QMenu*>("PopupMenu1"), menu);
    EXPECT_EQ(menu->actions(), QList<QAction*>({grava1}));
    EXPECT_TRUE(janela.actions().contains(sozinho));
    EXPECT_EQ(grava1->objectName(), "Grava1");

    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    janela.activateWindow();
    caixa->setFocus();
    QTest::keyClick(caixa, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(cliques, 1);
    grava1->trigger();
    EXPECT_EQ(cliques, 2);
}

} // namespace
