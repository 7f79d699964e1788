// The seventh-generation bases and the filter panel.
#include "CobTestSupport.h"

#include "collection_files/base/TCF_EntryGrid7.h"
#include "collection_files/base/TCF_Single_Form7.h"
#include "collection_files/base/TtlFiltro.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tulva;
using namespace tulva::cob;

namespace {

// A line edit of the window's own kind keeps its text when the panel is cleared.
class EditProprio : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
};

class JanelaComFiltro : public TCF_Single_Form7 {
public:
    JanelaComFiltro()
    {
        filtro = new TtlFiltro(Corpo);
        codigo = new QLineEdit(QStringLiteral("12"), filtro);
        proprio = new EditProprio(QStringLiteral("fica"), filtro);
        tipo = new QComboBox(filtro);
        tipo->addItems({"Todos", "Abertos"});
        tipo->setCurrentIndex(1);
        lista.addField(QStringLiteral("CODIGO"), platform::FieldType::Integer);
        filtro->TelvarroOptions.MainTable = &lista;
    }
    TtlFiltro* filtro;
    QLineEdit* codigo;
    EditProprio* proprio;
    QComboBox* tipo;
    platform::MemDataset lista;
};

TEST(BaseForms7, FilterPanelReloadsClearsAndIsBoundToF9AndF10)
{
    test::ScriptedUi ui;
    JanelaComFiltro janela;
    int parametros = 0;
    janela.filtro->OnParam = [&](TtlFiltro&) { ++parametros; };
    janela.show();
    EXPECT_TRUE(janela.Localizar->isVisible());
    EXPECT_TRUE(janela.LimparFiltro->isVisible());

    janela.Localizar->trigger();
    EXPECT_EQ(parametros, 1);
    EXPECT_TRUE(janela.lista.active());
    EXPECT_TRUE(ui.messages().isEmpty());
    // An empty list is reported only when asked to.
    janela.filtro->TelvarroOptions.ShowMessage = true;
    janela.filtro->TelvarroOptions.MsgNotFound = QStringLiteral("Nenhum título encontrado");
    janela.Localizar->trigger();
    EXPECT_EQ(ui.texts(), QStringList{"Nenhum título encontrado"});

    janela.LimparFiltro->trigger();
    EXPECT_FALSE(janela.lista.active());
    EXPECT_EQ(janela.codigo->text(), QString());
    EXPECT_EQ(janela.proprio->text(), QStringLiteral("fica"));
    EXPECT_EQ(janela.tipo->currentIndex(), 0);

    janela.filtro->TelvarroOptions.MainTable = nullptr;
    EXPECT_THROW(janela.filtro->Param(), platform::Error);
    try {
        janela.filtro->Param();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Propriedade MainTable não Informada");
    }
}

TEST(BaseForms7, WindowWithoutFilterPanelHidesItsItems)
{
    TCF_Single_Form7 janela;
    janela.show();
    EXPECT_FALSE(janela.Localizar->isVisible());
    EXPECT_FALSE(janela.LimparFiltro->isVisible());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("<coloque um título aqui>"));
}

TEST(BaseForms7, ProviderFlagsOfKeyAndIgnoredFields)
{
    platform::MemDataset d;
    for (const char* nome : {"ID", "NOME", "CALCULADO"}) d.addField(nome, platform::FieldType::String, 10).required = true;
    frame::TCF_Global_Form7::SetFlagField(d, QStringLiteral("CALCULADO"), platform::ProviderFlags::none());
    EXPECT_EQ(d.field("CALCULADO").providerFlags, platform::ProviderFlags::none());
    EXPECT_FALSE(d.field("CALCULADO").required);
    EXPECT_TRUE(d.field("NOME").required);
    frame::TCF_Global_Form7::SetFlagKey(d, QStringLiteral("ID"));
    EXPECT_EQ(d.field("ID").providerFlags, (platform::ProviderFlags{true, true, true}));
    EXPECT_EQ(d.field("NOME").providerFlags, (platform::ProviderFlags{true, false, false}));
    EXPECT_THROW(frame::TCF_Global_Form7::SetFlagField(d, QStringLiteral("NAO_HA"), {}), platform::Error);
}

TEST(BaseForms7, EnterLeavesAMemoInThisGeneration)
{
    frame::TCF_Global_Form7 janela;
    auto* memo = new QTextEdit(janela.Corpo);
    auto* depois = new QLineEdit(janela.Corpo);
    auto* layout = new QVBoxLayout(janela.Corpo);
    layout->addWidget(memo);
    layout->addWidget(depois);
    janela.show();
    QApplication::setActiveWindow(&janela);
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), depois);
    EXPECT_EQ(memo->toPlainText(), QString());
    EXPECT_EQ(janela.windowTitle(), QStringLiteral("<Inserir um Título>"));
}

TEST(BaseForms7, DialogAndDetailButtons)
{
    TCF_Dialog_Form7 dialogo;
    dialogo.open();
    dialogo.B_OK->click();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    dialogo.open();
    dialogo.B_Cancela->click();
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);

    // "Novo" of a detail form runs its show step again, for the next record.
    struct Detalhe : frame::TCF_DetailGrid7 {
        int mostras = 0;
        void FormShow() override { ++mostras; }
    } detalhe;
    detalhe.show();
    EXPECT_EQ(detalhe.mostras, 1);
    detalhe.Novo1->trigger();
    EXPECT_EQ(detalhe.mostras, 2);
    detalhe.B_Sair->click();
    EXPECT_FALSE(detalhe.isVisible());
}

} // namespace
