// The report preview of tulvacob: page box and keys.
#include "CobTestSupport.h"

#include "collection_files/base/TCF_Preview7.h"
#include "platform/DBControls.h"
#include "platform/printing/PageSource.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace tulva;
using namespace tulva::cob;

namespace {

// Five A4 pages, each with its number.
class CincoPaginas : public platform::PageSource {
public:
    int pageCount() const override { return 5; }
    QSizeF pageSizeMm(int) const override { return {210, 297}; }
    void paintPage(int page, QPainter& p, const QRectF& alvo) const override
    {
        // Pages are indexed from 0 and numbered from 1.
        p.drawText(alvo, Qt::AlignCenter, QString::number(page + 1));
    }
};

TEST(Preview7, PageBoxAndKeysMoveThroughThePages)
{
    test::ScriptedUi ui;
    // Declared before the preview so that it is destroyed after it; the preview is handed this
    // object by reference in Execute.
    CincoPaginas paginas;
    TCF_Preview7 previa;
    ui.onModal([&](QDialog& d) {
        d.show();
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        EXPECT_EQ(previa.AdrockComboBox1->currentText(), QStringLiteral("Largura da Página"));
        previa.NumEdit1->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(previa.Executed);
        // Selecting first makes the typed "3" replace the number in the box instead of being added
        // to it.
        previa.NumEdit1->selectAll();
        QTest::keyClicks(previa.NumEdit1, "3");
        QTest::keyClick(previa.NumEdit1, Qt::Key_Return);
        // paginaAtual() is 0-based while the box and the status line are 1-based: typing 3 gives
        // index 2.
        EXPECT_EQ(previa.paginaAtual(), 2);
        EXPECT_EQ(previa.L_Status->text(), QStringLiteral("Página 3 de 5"));
        // End alone scrolls within the page; Ctrl+End goes to the last page.
        QTest::keyClick(previa.NumEdit1, Qt::Key_End);
        EXPECT_EQ(previa.paginaAtual(), 2);
        EXPECT_EQ(previa.ppViewer1->verticalScrollBar()->value(), previa.ppViewer1->verticalScrollBar()->maximum());
        QTest::keyClick(previa.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(previa.paginaAtual(), 4);
        EXPECT_EQ(previa.NumEdit1->Value(), 5);
        QTest::keyClick(previa.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(previa.paginaAtual(), 0);
        // Page Down at the bottom of a page turns it.
        QTest::keyClick(previa.NumEdit1, Qt::Key_End);
        // End has just put the scroll bar at its maximum; from there Page Down goes from index 0
        // to 1.
        QTest::keyClick(previa.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(previa.paginaAtual(), 1);
        // Jumps from index 1 straight to the last page; the next button, pressed there, must leave
        // the page unchanged.
        previa.SpeedButton6->click();
        EXPECT_EQ(previa.paginaAtual(), 4);
        previa.SpeedButton5->click();
        EXPECT_EQ(previa.paginaAtual(), 4);
        previa.AdrockComboBox1->setCurrentText("50%");
        EXPECT_EQ(previa.AdrockComboBox1->currentText(), QStringLiteral("50%"));
        return int(QDialog::Accepted);
    });
    previa.Execute(paginas, QStringLiteral("Relatório"));
    // The expectations above live in the script, so without this check the test would pass even if
    // the dialog had not run.
    EXPECT_EQ(ui.modalRuns(), 1);
}

} // namespace
