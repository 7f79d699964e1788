// The titles list window on real rows: its two lives, marks, colours, the company chooser, the
// export, the listing, the manual-title report and the relations written when it goes.
#include "receivables/TF_Titulo_Receber_Novo.h"

#include "ListaTitulosSupport.h"
#include "frame/Arquivos.h"
#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/ExportaTitulosCsv.h"
#include "receivables/RelatorioTitulosReceber.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace tulva;
using namespace tulva::receivables;

namespace {

QString TextoDoPdf(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
QString SemBrancos(QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); }

class ListaTitulos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber"});
    }

    void SetUp() override { janela = std::make_unique<TF_Titulo_Receber_Novo>(); }
    void TearDown() override { janela.reset(); }

    platform::Connection& banco() { return biblioteca.banco(); }
    platform::Query& lista() { return *janela->Q_Titulo_Receber; }

    // The keys the list holds, in its order.
    QList<int> chaves()
    {
        QList<int> c;
        const platform::Field& f = lista().field(QStringLiteral("CHAVE"));
        for (int r = 0; r < lista().recordCount(); ++r) c << lista().valueAt(r, f).toInt();
        return c;
    }
    QList<int> ordenadas()
    {
        QList<int> c = chaves();
        std::sort(c.begin(), c.end());
        c.erase(std::unique(c.begin(), c.end()), c.end());
        return c;
    }
    void escolheEmpresa(double codigo)
    {
        auto* combo = janela->DBLKEmpresa;
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemData(i).toDouble() == codigo) combo->setCurrentIndex(i);
        ASSERT_EQ(combo->keyValue().toDouble(), codigo);
        emit combo->activated(combo->currentIndex());
    }
    void situacoes(bool abertos, bool liquidados, bool vencidos)
    {
        janela->cbAbertos->setChecked(abertos);
        janela->cbLiquidados->setChecked(liquidados);
        janela->cbVencidos->setChecked(vencidos);
    }
    void vaiPara(int chave) { ASSERT_TRUE(lista().locate(QStringLiteral("CHAVE"), chave)) << chave; }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<TF_Titulo_Receber_Novo> janela;
};

// Shown, the list searches "Abertos" on every permitted company; the chooser starts on "<Todas>".
TEST_F(ListaTitulos, ShownItSearchesWithThePanelAndWaitsForTheDetailWithItsRecordButtons)
{
    janela->show();
    ASSERT_TRUE(lista().active());
    EXPECT_EQ(janela->DBLKEmpresa->currentText(), "<Todas>");
    EXPECT_EQ(ordenadas(), QList<int>({101, 105, 302, 303, 304, 306})); // open and not yet due
    for (QPushButton* b : {janela->B_Novo, janela->B_Altera, janela->B_Exclui, janela->B_Boleto}) EXPECT_FALSE(b->isEnabled());
    EXPECT_TRUE(janela->B_Exportar->isEnabled());
    EXPECT_EQ(janela->cbOperador->currentText(), "Contendo");
    janela->cbCampo->setCurrentIndex(1); // "Chave": numbers compare only
    EXPECT_EQ(janela->cbOperador->count(), 6);
    EXPECT_EQ(janela->cbOperador->currentText(), "=");
    EXPECT_EQ(janela->grd_TituloReceber->bands().size(), 3);
    EXPECT_EQ(janela->grd_TituloReceber->bandColumns(1).size(), 3);
    EXPECT_EQ(janela->grd_TituloReceber->model()->headerData(18, Qt::Horizontal).toString(), "Empenho");

    // Every situation, then "Abertos" cleared last checks "Liquidados".
    situacoes(true, true, true);
    janela->B_Pesquisa->click();
    EXPECT_EQ(ordenadas(), QList<int>({101, 102, 103, 104, 105, 301, 302, 303, 304, 305, 306}));
    situacoes(true, false, false);
    janela->cbAbertos->click();
    EXPECT_TRUE(janela->cbLiquidados->isChecked());
    janela->cbLiquidados->click();
    EXPECT_TRUE(janela->cbAbertos->isChecked());
}

// The company chooser reopens the list for the company without resetting the statement: the
// operator of the last search stays until the search button is pressed again.
TEST_F(ListaTitulos, TheCompanyChooserKeepsTheLastOperatorUntilTheNextSearch)
{
    janela->show();
    situacoes(true, true, true);
    janela->cbCampo->setCurrentIndex(11); // "Valor"
    janela->cbOperador->setCurrentText(">");
    janela->edConteudo->setText("250");
    janela->B_Pesquisa->click();
    EXPECT_EQ(ordenadas(), QList<int>({103, 104, 105, 301, 303, 305, 306}));
    janela->cbOperador->setCurrentText("<");
    escolheEmpresa(1);
    EXPECT_EQ(ordenadas(), QList<int>({103, 104, 105}));
    janela->B_Pesquisa->click();
    EXPECT_EQ(ordenadas(), QList<int>({101, 102}));
    escolheEmpresa(0);
    EXPECT_EQ(ordenadas(), QList<int>({101, 102, 302, 304}));
}

TEST_F(ListaTitulos, RowsAreBlueOpenRedOverdueBlackSettled)
{
    janela->show();
    situacoes(true, true, true);
    escolheEmpresa(1);
    janela->B_Pesquisa->click();
    vaiPara(105);
    auto* modelo = janela->grd_TituloReceber->model();
    auto cor = [&](int chave) {
        for (int r = 0; r < lista().recordCount(); ++r)
            if (lista().valueAt(r, lista().field("CHAVE")).toInt() == chave)
                return modelo->index(r, 3).data(Qt::ForegroundRole).value<QColor>();
        return QColor();
    };
    EXPECT_EQ(cor(101), QColor(Qt::blue));
    EXPECT_EQ(cor(102), QColor(Qt::red));
    EXPECT_EQ(cor(103), QColor(Qt::black));
    EXPECT_EQ(cor(104), QColor(Qt::black));
    EXPECT_EQ(cor(105), QColor(Qt::white)); // the current row, on navy
    test::SalvaRetrato(*janela, QStringLiteral("titulos_receber.png"));
}

// "Gerar" posts each click; "Selecionar Todos" posts every row, the marked ones too, so the save
// rules run on each (only the first skips its checks: the flag is cleared by every save); a refused
// save stops the walk on its row and the list goes back to the row the user was on.
TEST_F(ListaTitulos, MarksPostEveryRowAndARefusedSaveStopsSelectAllOnItsRow)
{
    janela->show();
    situacoes(true, true, true);
    escolheEmpresa(1);
    janela->B_Pesquisa->click();
    ASSERT_EQ(chaves(), QList<int>({104, 102, 105, 103, 101, 101}));
    QList<std::pair<int, bool>> gravadas;
    lista().beforePost = [&](platform::Dataset& d) {
        const int chave = d.field("CHAVE").asInteger();
        if (chave == 103 && d.field("check").asInteger() == 1) throw platform::Error("Título 103 bloqueado");
        gravadas << std::pair{chave, janela->Selecionando()};
    };

    // A click on the fifth row's box.
    auto* modelo = janela->grd_TituloReceber->model();
    const int gerar = janela->grd_TituloReceber->columnOfField("check");
    EXPECT_TRUE(modelo->setData(modelo->index(4, gerar), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(lista().state(), platform::DatasetState::Browse);
    EXPECT_EQ(gravadas, (QList<std::pair<int, bool>>{{101, true}}));
    EXPECT_FALSE(janela->Selecionando());

    gravadas.clear();
    vaiPara(105);
    QString erro;
    ui.onModal([&](QDialog& d) {
        if (auto* f = qobject_cast<frame::TF_Erro*>(&d)) erro = f->L_Mensagem->text();
        return int(QDialog::Accepted);
    });
    janela->B_SelecionarTodos->click();
    EXPECT_EQ(erro, "Título 103 bloqueado");
    EXPECT_EQ(gravadas, (QList<std::pair<int, bool>>{{104, true}, {102, false}, {105, false}}));
    QList<int> marcas;
    for (int r = 0; r < lista().recordCount(); ++r) marcas << lista().valueAt(r, lista().field("check")).toInt();
    EXPECT_EQ(marcas, QList<int>({1, 1, 1, 0, 1, 0}));
    EXPECT_EQ(lista().field("CHAVE").asInteger(), 105);
    EXPECT_EQ(lista().state(), platform::DatasetState::Browse);

    // "Inverter Seleção" turns every mark over and comes back too.
    lista().beforePost = nullptr;
    janela->B_InverterSelecao->click();
    marcas.clear();
    for (int r = 0; r < lista().recordCount(); ++r) marcas << lista().valueAt(r, lista().field("check")).toInt();
    EXPECT_EQ(marcas, QList<int>({0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(lista().field("CHAVE").asInteger(), 105);
}

// Other windows hold the list hidden: they bind its parameters and open it; CHAVE opens one title
// whatever the situations.
TEST_F(ListaTitulos, AsADataHolderItOpensOnTheParametersItsCallerBinds)
{
    DefineParametrosTitulos(lista(), 1, 103, false, false, false);
    lista().open();
    EXPECT_EQ(chaves(), QList<int>({103}));
    EXPECT_FALSE(janela->isVisible());
    lista().close();
    DefineParametrosTitulos(lista(), 0, -1, false, false, false);
    lista().open();
    EXPECT_TRUE(lista().isEmpty());
}

// The instalments generated while the list lived (key 33) are related to its note when it goes:
// an existing relation takes the order, a missing one is made with its own key.
TEST_F(ListaTitulos, TheInstalmentsOfKey33AreRelatedToTheNoteWhenTheListGoes)
{
    auto relacoes = [&] {
        QStringList r;
        const platform::Result linhas = banco().exec(R"(
            SELECT sequencial_titulo_receber, coalesce(sequencial_pedido::text, '-'), id_relacionamento_titulo_receb IS NOT NULL
              FROM tulva_fin.relacionamento_titulo_receber
             WHERE sequencial_nota_saida = 501 ORDER BY 1)");
        for (int i = 0; i < linhas.rowCount(); ++i)
            r << QString("%1:%2:%3").arg(linhas.value(i, 0).toInt()).arg(linhas.value(i, 1).toString()).arg(linhas.value(i, 2).toBool());
        return r;
    };
    ASSERT_EQ(relacoes(), QStringList({"101:-:1"}));
    janela->vSeqNotaSaida = 501;
    janela->vSeqPedido = 801;
    frame::GravaClausulaInNumeros(banco(), 33, {101, 103});
    janela.reset();
    EXPECT_EQ(relacoes(), QStringList({"101:801:1", "103:801:1"}));

    // No order: null; a list of no note writes nothing.
    janela = std::make_unique<TF_Titulo_Receber_Novo>();
    janela->vSeqNotaSaida = 501;
    frame::GravaClausulaInNumeros(banco(), 33, {104});
    janela.reset();
    EXPECT_EQ(relacoes(), QStringList({"101:801:1", "103:801:1", "104:-:1"}));
    janela = std::make_unique<TF_Titulo_Receber_Novo>();
    frame::GravaClausulaInNumeros(banco(), 33, {105});
    janela.reset();
    EXPECT_EQ(relacoes().size(), 3);
    banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 501 "
                    "AND sequencial_titulo_receber IN (103, 104)");
    banco().execute("UPDATE tulva_fin.relacionamento_titulo_receber SET sequencial_pedido = NULL "
                    "WHERE sequencial_nota_saida = 501");
    frame::LimpaClausulaIn(banco(), 33);
}

} // namespace
