// Document models: their editors built from the parameter rows, lookups, lists, visibility.
#include "fiscal_docs/models/MotorDocumento.h"
#include "fiscal_docs/models/ParametrosModelo.h"
#include "fiscal_docs/models/TF_ImprimeDocumento.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "ModelosSupport.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace tulva;
using namespace tulva::fiscal_docs::models;

namespace {

TEST(ParametrosModelo, EditorsByTypeGrowTheBoxAndTheWindowUpToTheScreenLimit)
{
    const QList<ParametroModelo> p = {
        {"CLIENTE", "Cliente", "Caracter", "", 80, 1, true},
        {"VALOR", "Valor", "numérico", "", 60, 2, false},
        {"EMISSAO", "Emissão", "DATA", "", 90, 3, true},  // a date gets no lookup
        {"NOTAS", "Notas", "Lista de Valores", "", 150, 4, true},
        {"OUTRO", "Outro", "Memorando", "", 50, 5, true},
    };
    const DisposicaoParametros d = DispoeParametros(p, 2000);
    struct Esperado { int topo, altura; bool botao, descricao; };
    const Esperado linhas[] = {{25, 0, true, true}, {50, 0, false, false}, {75, 0, false, false},
                               {100, 50, true, false}, {150, 0, false, false}};
    ASSERT_EQ(d.linhas.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(d.linhas[i].topo, linhas[i].topo) << i;
        EXPECT_EQ(d.linhas[i].altura, linhas[i].altura) << i;
        EXPECT_EQ(d.linhas[i].botao, linhas[i].botao) << i;
        EXPECT_EQ(d.linhas[i].descricao, linhas[i].descricao) << i;
        EXPECT_EQ(d.linhas[i].largura, p[i].tamanho) << i;
    }
    EXPECT_EQ(d.alturaCaixa, 25 + 5 * 25 + 28);
    EXPECT_EQ(d.alturaJanela, 145 + 5 * 25 + 28);

    // Forty rows on a 600-pixel screen: the window stops at 530 at most, the box goes on.
    const DisposicaoParametros muitos = DispoeParametros(QList<ParametroModelo>(40, p[0]), 600);
    EXPECT_EQ(muitos.alturaCaixa, 25 + 40 * 25);
    EXPECT_LE(muitos.alturaJanela, 530);
    EXPECT_GT(muitos.alturaJanela, 530 - 25);
    EXPECT_EQ(TipoDoParametro("lista de valores"), TipoParametro::Lista);
}

TEST(ParametrosModelo, AStoredFileNameIsAPlainNameOnly)
{
    EXPECT_EQ(NomeArquivoModelo(" contrato.odt "), QString("contrato.odt"));
    for (const char* mau : {"../contrato.odt", "modelos/contrato.odt", "..\\c.doc", "/tmp/c.odt", "c:x.doc", "", "..", ".bashrc"})
        EXPECT_THROW(NomeArquivoModelo(mau), platform::Error) << mau;
}

class Modelos : public test::ModelosFixture {};

TEST_F(Modelos, OnlyTheUsersGroupsShowTheirModelsAndAPatternRowWidensNothing)
{
    modelo(1, 1, "O", "a.odt", "x");
    modelo(2, 2, "O", "b.odt", "x");
    modelo(3, 3, "O", "c.odt", "x");
    EXPECT_EQ(DescricaoModeloVisivel(banco(), 1), std::optional<QString>("Contrato de compra"));
    EXPECT_EQ(DescricaoModeloVisivel(banco(), 2), std::nullopt);
    EXPECT_EQ(DescricaoModeloVisivel(banco(), 3), std::nullopt);
    EXPECT_EQ(DescricaoModeloVisivel(banco(), 4), std::nullopt);

    // Through the window and its public operation: refused with a silent stop, nothing produced.
    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    EXPECT_THROW(janela.VisualizaDocumentoSemTela(3, {}, nullptr), platform::Abort);
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts().at(0), QString("Atenção! Documento não localizado. Por favor verifique."));
    EXPECT_EQ(janela.lblDocumento->text(), QString("<Nenhum>"));
    EXPECT_TRUE(janela.DocOpenOffice.isEmpty());
}

TEST_F(Modelos, TheEditorsFollowTheVisibleRowsInTheirOrderAndAChangeOfModelRemovesThem)
{
    modelo(1, 1, "O", "a.odt", "x");
    modelo(2, 1, "O", "b.odt", "x", "Declaração");
    consulta(10, 1, "CLIENTES", "SELECT 1 AS codigo, 'Ana' AS nome", 0, 1);
    parametro(1, "NOTAS", "LISTA DE VALORES", 3, "", 150, 1, 10);
    parametro(1, "CLIENTE", "Caracter", 1, "42", 80, 1, 10);
    parametro(1, "EMISSAO", "Data", 2, "", 90, 1);
    parametro(1, "EMPRESA", "Numérico", 4, "1", 40, 0, {}, 1);   // internal: no editor
    parametro(2, "ANO", "Numérico", 1, "2026");

    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    janela.edtDocumento->setText("1");
    janela.edtDocumentoExit();
    EXPECT_EQ(janela.lblDocumento->text(), QString("Contrato de compra"));
    QGroupBox* caixa = janela.gbParametros;
    auto* cliente = caixa->findChild<QLineEdit*>("CLIENTE");
    auto* emissao = caixa->findChild<QDateEdit*>("EMISSAO");
    auto* notas = caixa->findChild<QPlainTextEdit*>("NOTAS");
    ASSERT_TRUE(cliente && emissao && notas);
    EXPECT_EQ(cliente->text(), QString("42"));
    EXPECT_EQ(cliente->width(), 80);
    EXPECT_EQ(emissao->date(), QDate::currentDate());
    EXPECT_EQ(notas->height(), 50);
    EXPECT_EQ(notas->property("ordem").toInt(), 3);
    EXPECT_FALSE(caixa->findChild<QWidget*>("EMPRESA"));
    EXPECT_TRUE(caixa->findChild<QPushButton*>("psqCLIENTE"));
    EXPECT_TRUE(caixa->findChild<QLabel*>("lblPsqCLIENTE"));
    EXPECT_FALSE(caixa->findChild<QPushButton*>("psqEMISSAO"));   // a date gets no lookup
    EXPECT_TRUE(caixa->findChild<QPushButton*>("psqNOTAS"));
    EXPECT_FALSE(caixa->findChild<QLabel*>("lblPsqNOTAS"));
    EXPECT_GE(caixa->height(), 25 + 3 * 25 + 28);
    // The description of the typed key; none for a key without row.
    cliente->setText("7");
    emit cliente->editingFinished();
    EXPECT_EQ(caixa->findChild<QLabel*>("lblPsqCLIENTE")->text(), QString());
    cliente->setText("1");
    emit cliente->editingFinished();
    EXPECT_EQ(caixa->findChild<QLabel*>("lblPsqCLIENTE")->text(), QString("Ana"));
    janela.show();
    caixa->layout()->activate();
    // The rows go down the box in ORDEM order.
    EXPECT_LT(cliente->y(), emissao->y());
    EXPECT_LT(emissao->y(), notas->y());
    test::SalvaRetrato(janela, "modelos.png");

    janela.edtDocumento->setText("2");
    janela.edtDocumentoExit();
    EXPECT_FALSE(caixa->findChild<QWidget*>("CLIENTE"));
    EXPECT_TRUE(caixa->findChild<QLineEdit*>("ANO"));
    EXPECT_TRUE(ui.texts().isEmpty());
}

TEST_F(Modelos, AListLookupSeesTheOtherEditorsAndTheListsInTheSelectionTable)
{
    modelo(1, 1, "O", "a.odt", "x");
    // The lookup lists the numbers up to the typed limit that are not yet in the list (key 4).
    consulta(10, 1, "NUMEROS", R"(SELECT n AS codigo, 'Número ' || n AS descricao FROM generate_series(1, CAST(:LIMITE AS integer)) n
                                   WHERE CAST(n AS text) NOT IN (SELECT caracter FROM tulva.clausula_in WHERE chave = 4))", 0, 1);
    parametro(1, "LIMITE", "Numérico", 1, "5");
    parametro(1, "NUMEROS", "Lista de Valores", 4, "", 150, 1, 10);
    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    janela.edtDocumento->setText("1");
    janela.edtDocumentoExit();
    janela.gbParametros->findChild<QLineEdit*>("LIMITE")->setText("4");
    auto* lista = janela.gbParametros->findChild<QPlainTextEdit*>("NUMEROS");
    lista->setPlainText("2\n");
    QStringList listados;
    QString operador;
    ui.onModal([&](QDialog& d) {
        auto& f = static_cast<frame::TF_PesquisaGlobal5&>(d);
        for (f.Query->first(); !f.Query->eof(); f.Query->next()) listados << f.Query->field(0).asString();
        operador = f.ComboBox2->currentText() + "/" + f.ComboBox1->currentText().toLower();
        f.DBGrid1->setCurrentIndex(f.DBGrid1->model()->index(2, 0));
        return int(QDialog::Accepted);
    });
    janela.gbParametros->findChild<QPushButton*>("psqNUMEROS")->click();
    EXPECT_EQ(listados, QStringList({"1", "3", "4"}));
    EXPECT_EQ(operador, QString("Contendo/descricao"));
    EXPECT_EQ(lista->toPlainText(), QString("2\n4"));
}

TEST_F(Modelos, ListLinesReachTheSelectionTableAndAnEmptyListOnlyClearsItsKey)
{
    modelo(1, 1, "O", "a.odt", "x");
    consulta(10, 1, "ROMANEIOS", "SELECT caracter FROM tulva.clausula_in WHERE chave = 7 AND CAST(:SEQUENCIAL AS text) IS NOT NULL");
    parametro(1, "SEQUENCIAL", "Lista de Valores", 7, "", 150);
    parametro(1, "VAZIA", "Lista de Valores", 8, "", 150);
    banco().execute("INSERT INTO tulva.clausula_in (chave, caracter) VALUES (8, 'velho'), (7, 'velho')");
    test::ScriptedUi ui;
    TF_ImprimeDocumento janela;
    janela.edtDocumento->setText("1");
    janela.edtDocumentoExit();
    janela.gbParametros->findChild<QPlainTextEdit*>("SEQUENCIAL")->setPlainText("1001\n1002\n");
    CriaFontesDados(&janela, frame::DataModule_Library->Data_Base, 1);
    AtribuiValoresParametros(&janela, banco(), 1, janela.gbParametros);
    auto r = banco().exec("SELECT chave, caracter FROM tulva.clausula_in WHERE chave IN (7, 8) ORDER BY chave, caracter");
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 1).toString(), QString("1001"));
    EXPECT_EQ(r.value(1, 1).toString(), QString("1002"));
    auto* q = janela.findChild<platform::Query*>("RBqry_ROMANEIOS");
    ASSERT_TRUE(q && janela.findChild<QObject*>("RBds_ROMANEIOS"));
    q->open();
    EXPECT_EQ(q->recordCount(), 2);
    LiberaFontesDados(&janela, banco(), 1);
    EXPECT_FALSE(janela.findChild<QObject*>("RBqry_ROMANEIOS"));
}

} // namespace
