// Tests of the preview window and the print services.
#include "frame/TF_Preview.h"
#include "platform/printing/Report.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QToolBar>

using namespace tulva;
using namespace tulva::frame;
using platform::PrinterChoice;

namespace {

// A listing of 120 numbered rows: three A4 pages, each saying which page it is.
struct Listagem {
    platform::TableRowSource linhas{{QStringLiteral("n")}, [] {
        std::vector<QVariantList> rows;
        for (int i = 1; i <= 120; ++i) rows.push_back({i});
        return rows;
    }()};
    platform::Report report;
    Listagem()
    {
        report.title = QStringLiteral("Listagem de teste");
        report.data = &linhas;
        report.band(platform::BandKind::PageHeader).height = 10;
        report.band(platform::BandKind::PageHeader).system(0, 0, 100, 8, platform::SystemValue::PaginaDeTotal);
        auto& detalhe = report.band(platform::BandKind::Detail);
        detalhe.height = 6;
        detalhe.field(0, 0, 40, 6, QStringLiteral("n"));
    }
};

bool BotaoVisivel(TF_Global_Form& form, QPushButton* botao)
{
    for (QAction* a : form.ToolBar1->actions())
        if (form.ToolBar1->widgetForAction(a) == botao) return a->isVisible();
    return false;
}

TEST(Preview, NavigatesThePagesAndZooms)
{
    Listagem l;
    const platform::RenderedReport paginas = l.report.render();
    ASSERT_EQ(paginas.pageCount(), 3);

    test::ScriptedUi ui;
    TF_Preview preview;
    QStringList vistos;
    ui.onModal([&](QDialog& d) {
        EXPECT_EQ(&d, &preview);
        EXPECT_EQ(preview.windowTitle(), QStringLiteral("Listagem de teste"));
        EXPECT_EQ(preview.L_TotalPaginas->text().trimmed(), QStringLiteral("de 3"));
        EXPECT_EQ(preview.PaginaAtual(), 0);
        EXPECT_FALSE(preview.B_Anterior->isEnabled());
        EXPECT_FALSE(preview.B_Primeira->isEnabled());

        preview.B_Proxima->click();
        preview.B_Proxima->click();
        EXPECT_EQ(preview.PaginaAtual(), 2);
        EXPECT_EQ(preview.E_Pagina->value(), 3);
        EXPECT_FALSE(preview.B_Proxima->isEnabled());
        preview.B_Proxima->click();   // past the last page stays there
        EXPECT_EQ(preview.PaginaAtual(), 2);
        preview.B_Primeira->click();
        EXPECT_EQ(preview.PaginaAtual(), 0);
        preview.B_Ultima->click();
        EXPECT_EQ(preview.PaginaAtual(), 2);
        preview.B_Anterior->click();
        EXPECT_EQ(preview.PaginaAtual(), 1);
        preview.E_Pagina->setValue(1);   // typed page number
        EXPECT_EQ(preview.PaginaAtual(), 0);

        // Zoom: 100% draws the A4 sheet at 96 dpi (794 pixels wide), 200% twice that; the
        // fitting zooms follow the window.
        preview.CB_Zoom->setCurrentIndex(TF_Preview::Z100);
        EXPECT_NEAR(preview.Pagina->pixmap().deviceIndependentSize().width(), 794, 1);
        preview.CB_Zoom->setCurrentIndex(TF_Preview::Z200);
        EXPECT_NEAR(preview.Pagina->pixmap().deviceIndependentSize().width(), 1587, 1);
        preview.CB_Zoom->setCurrentIndex(TF_Preview::PaginaInteira);
        const QSizeF inteira = preview.Pagina->pixmap().deviceIndependentSize();
        EXPECT_LE(inteira.height(), preview.ScrollBox->viewport()->height());
        preview.CB_Zoom->setCurrentIndex(TF_Preview::LarguraPagina);
        const QSizeF largura = preview.Pagina->pixmap().deviceIndependentSize();
        EXPECT_LE(largura.width(), preview.ScrollBox->viewport()->width());
        EXPECT_GT(largura.width(), inteira.width());
        preview.resize(preview.width() + 200, preview.height());
        EXPECT_GT(preview.Pagina->pixmap().deviceIndependentSize().width(), largura.width());

        // The page shown is the page chosen: its top carries "Página 2 de 3" in black ink, and
        // the drawing differs from the first page's.
        preview.CB_Zoom->setCurrentIndex(TF_Preview::Z100);
        const QImage primeira = preview.Pagina->pixmap().toImage();
        preview.B_Proxima->click();
        EXPECT_NE(preview.Pagina->pixmap().toImage(), primeira);
        EXPECT_EQ(preview.Pagina->pixmap().toImage(), platform::pageImage(paginas, 1, 96 * preview.devicePixelRatioF()));
        vistos << paginas.pageTexts(preview.PaginaAtual()).first();
        preview.B_Sair->click();
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(preview.Execute(paginas, l.report.title).has_value());
    EXPECT_EQ(vistos, QStringList{QStringLiteral("Página 2 de 3")});
    EXPECT_EQ(ui.modalRuns(), 1);
}

TEST(Preview, PrintAsksThePrinterAndHandsItBack)
{
    Listagem l;
    const platform::RenderedReport paginas = l.report.render();
    test::ScriptedUi ui;
    TF_Preview preview;

    // Print, then cancel the printer dialog: the preview stays open; print again and answer the
    // dialog with a queue and two copies: the preview closes and hands them to the caller.
    ui.onModal([&](QDialog&) {
        EXPECT_TRUE(BotaoVisivel(preview, preview.B_Imprime));
        preview.B_Imprime->click();
        EXPECT_TRUE(preview.isVisible());
        preview.B_Imprime->click();
        return preview.result();
    });
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
    ui.onModal([](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_Impressora&>(d);
        EXPECT_FALSE(dialogo.CK_Visualizar->isVisible());   // no preview offered from a preview
        dialogo.CB_Impressora->addItem(QStringLiteral("laser-financeiro"), QStringLiteral("laser-financeiro"));
        dialogo.CB_Impressora->setCurrentIndex(dialogo.CB_Impressora->count() - 1);
        dialogo.SE_Copias->setValue(2);
        dialogo.B_OK->click();
        return dialogo.result();
    });
    const auto escolha = preview.Execute(paginas, l.report.title);
    ASSERT_TRUE(escolha.has_value());
    EXPECT_EQ(escolha->printer, QStringLiteral("laser-financeiro"));
    EXPECT_EQ(escolha->copies, 2);
    EXPECT_EQ(ui.modalRuns(), 3);

    // A preview without print offers no print button.
    ui.onModal([&](QDialog&) {
        EXPECT_FALSE(BotaoVisivel(preview, preview.B_Imprime));
        EXPECT_FALSE(preview.B_Imprime->isEnabled());
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(preview.Execute(paginas, l.report.title, false).has_value());
}

TEST(Preview, InstalledServicesRunThePrinterDialogAndThePreviewWindow)
{
    InstalaServicosImpressao();
    ASSERT_NE(platform::printServices(), nullptr);
    test::ScriptedUi ui;

    // The printer dialog starts from the caller's choice and writes the answer back.
    ui.onModal([](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_Impressora&>(d);
        EXPECT_EQ(dialogo.CB_Impressora->currentData().toString(), QStringLiteral("matricial-expedicao"));
        EXPECT_EQ(dialogo.SE_Copias->value(), 3);
        EXPECT_TRUE(dialogo.CK_Visualizar->isChecked());
        dialogo.CK_Visualizar->setChecked(false);
        dialogo.CB_Impressora->setCurrentIndex(0);   // the system's default queue
        return int(QDialog::Accepted);
    });
    PrinterChoice escolha{QStringLiteral("matricial-expedicao"), 3, true};
    EXPECT_TRUE(platform::printServices()->choosePrinter(escolha, true));
    EXPECT_EQ(escolha.printer, QString());
    EXPECT_EQ(escolha.copies, 3);
    EXPECT_FALSE(escolha.preview);

    // Asked with the pages: they show and are answered; asked without, they are hidden and the
    // answer prints every page.
    ui.onModal([](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_Impressora&>(d);
        EXPECT_FALSE(dialogo.SE_PaginaInicial->parentWidget()->isHidden());
        EXPECT_EQ(dialogo.SE_PaginaInicial->value(), 2);
        EXPECT_EQ(dialogo.SE_PaginaFinal->text(), QStringLiteral("Última"));
        dialogo.SE_PaginaFinal->setValue(4);
        return int(QDialog::Accepted);
    });
    PrinterChoice paginas;
    paginas.fromPage = 2;
    EXPECT_TRUE(platform::printServices()->choosePrinter(paginas, false, true));
    EXPECT_EQ(paginas.fromPage, 2);
    EXPECT_EQ(paginas.toPage, 4);
    ui.onModal([](QDialog& d) {
        auto& dialogo = dynamic_cast<TF_Impressora&>(d);
        EXPECT_TRUE(dialogo.SE_PaginaInicial->parentWidget()->isHidden());
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(platform::printServices()->choosePrinter(paginas, false));
    EXPECT_EQ(paginas.fromPage, 0);
    EXPECT_EQ(paginas.toPage, 0);

    // Cancelled: the choice stays as it was.
    PrinterChoice intacta{QStringLiteral("x"), 1, false};
    EXPECT_FALSE(platform::printServices()->choosePrinter(intacta, false));
    EXPECT_EQ(intacta.printer, QStringLiteral("x"));

    // A report's preview opens the preview window.
    Listagem l;
    int paginasVistas = 0;
    ui.onModal([&](QDialog& d) {
        paginasVistas = dynamic_cast<TF_Preview&>(d).E_Pagina->maximum();
        return int(QDialog::Rejected);
    });
    l.report.preview();
    EXPECT_EQ(paginasVistas, 3);
    EXPECT_EQ(ui.modalRuns(), 5);

    RemoveServicosImpressao();
    EXPECT_EQ(platform::printServices(), nullptr);
}

} // namespace

namespace {

// A printer dialog answered with the preview hands its queue and copies to that preview's print
// dialog, so a job printed from its preview goes where it was set up to go; a preview no dialog
// asked for (or after a dialog answered with paper) starts from the default queue.
TEST(Preview, APreviewPrintsWhereItsDialogSetTheJob)
{
    InstalaServicosImpressao();
    test::ScriptedUi ui;
    Listagem l;
    const platform::RenderedReport paginas = l.report.render();
    QStringList propostas;
    const auto imprimeDaPrevia = [&] {
        ui.onModal([](QDialog& d) {
            dynamic_cast<TF_Preview&>(d).B_Imprime->click();
            return d.result();
        });
        ui.onModal([&](QDialog& d) {
            auto& dialogo = dynamic_cast<TF_Impressora&>(d);
            propostas << dialogo.CB_Impressora->currentData().toString() + u'/' + QString::number(dialogo.SE_Copias->value());
            dialogo.B_OK->click();
            return dialogo.result();
        });
        return platform::printServices()->preview(paginas, l.report.title, true);
    };
    const auto respondeDialogo = [&](PrinterChoice escolha) {
        ui.onModal([](QDialog&) { return int(QDialog::Accepted); });
        EXPECT_TRUE(platform::printServices()->choosePrinter(escolha, true));
    };

    respondeDialogo({QStringLiteral("matricial_notas"), 2, true});
    auto escolha = imprimeDaPrevia();
    ASSERT_TRUE(escolha.has_value());
    EXPECT_EQ(escolha->printer, QStringLiteral("matricial_notas"));
    EXPECT_EQ(escolha->copies, 2);
    EXPECT_FALSE(escolha->preview);

    escolha = imprimeDaPrevia();
    ASSERT_TRUE(escolha.has_value());
    EXPECT_EQ(escolha->printer, QString()) << "the proposal serves one preview";

    respondeDialogo({QStringLiteral("matricial_notas"), 1, false});
    escolha = imprimeDaPrevia();
    ASSERT_TRUE(escolha.has_value());
    EXPECT_EQ(escolha->printer, QString()) << "a dialog answered with paper proposes nothing";
    EXPECT_EQ(propostas, QStringList({"matricial_notas/2", "/1", "/1"}));
    RemoveServicosImpressao();
}

} // namespace
