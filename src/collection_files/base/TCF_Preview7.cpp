// tulvacob's report preview: page bar, zoom, status and printing of a report's pages.
#include "collection_files/base/TCF_Preview7.h"

#include "platform/DBControls.h"
#include "platform/Dialogs.h"
#include "platform/FormBuilder.h"
#include "platform/Uncaught.h"
#include "platform/printing/PageSource.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/Report.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tulva::cob {

namespace {
// Shows a report's pages one at a time as images in a scroll area, with zoom, page navigation and
// printing. Execute lends the page source to the dialog for the length of the modal run. The
// buttons and the page number go through irPara, which limits the page index, and then desenha,
// which redraws the image, the number and the status from the current page and zoom. The number
// field normally holds the focus, and its event filter turns keys into scrolling and page changes.
constexpr int kMargem = 40; // 30 points of dead space around the page, in pixels at 96 dpi
}

TCF_Preview7::TCF_Preview7(QWidget* parent) : QDialog(parent)
{
    using platform::Arrange, platform::grow;
    setObjectName(QStringLiteral("CF_Preview7"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowState(Qt::WindowMaximized);
    platform::FormBuilder ui(this);
    platform::Area janela = ui.area(this, Arrange::Column);

    // The bar: exit, print, the page buttons, the page number and the zoom.
    platform::Area barra = janela.nested(Arrange::Row);
    B_Sair = barra.button("B_Sair", "&Sair", {}, "Fechar a janela");
    B_Imprime = barra.button("B_Imprime", "&Imprime", {}, "Imprimir o relatório");
    SpeedButton3 = barra.button("SpeedButton3", "|<", {}, "Primeira página");
    SpeedButton4 = barra.button("SpeedButton4", "<", {}, "Página anterior");
    SpeedButton5 = barra.button("SpeedButton5", ">", {}, "Próxima página");
    SpeedButton6 = barra.button("SpeedButton6", ">|", {}, "Última página");
    for (QPushButton* b : {B_Sair, B_Imprime, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
        b->setAutoDefault(false); // Enter in the page number goes to that page, it presses no button
    for (QPushButton* b : {SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6})
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 24); // the page arrows stay small
    NumEdit1 = barra.numEdit("NumEdit1", {}, "Paginação");
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->Decimals = 0;
    NumEdit1->ShowSeparator = true;
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValue(1);
    NumEdit1->installEventFilter(this);
    AdrockComboBox1 = barra.combo("AdrockComboBox1", "Zoom");
    // The order matters: desenha recognises the first two entries by index and the percentages by
    // their final "%". "Tamanho Normal" matches neither and gets the default of 96 dpi.
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    AdrockComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToContents); // "Largura da Página" whole
    barra.stretch();

    // The page, centred on a margin of dead space, and the status line.
    ppViewer1 = janela.make<QScrollArea>("ppViewer1", {}, grow());
    ppViewer1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ppViewer1->setBackgroundRole(QPalette::Window);
    pagina_label_ = new QLabel;
    pagina_label_->setContentsMargins(kMargem, kMargem, kMargem, kMargem);
    // The scroll area takes ownership of the label, which was created without a parent.
    ppViewer1->setWidget(pagina_label_);
    // The label keeps the size of the page image, so scroll bars appear when the page is larger
    // than the view.
    ppViewer1->setWidgetResizable(false);
    L_Status = janela.label("L_Status", "...");

    Imprime1 = ui.item(nullptr, "Imprime1", "Imprime", QKeySequence(Qt::CTRL | Qt::Key_P), B_Imprime);
    Irparapgina1 = ui.item(nullptr, "Irparapgina1", "Ir para página ...", QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = ui.item(nullptr, "Zoom1", "Zoom", QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = ui.item(nullptr, "Sair1", "Sair", Qt::Key_Escape, B_Sair);

    ui.on(B_Sair, [this] { close(); });
    ui.on(B_Imprime, [this] { B_ImprimeClick(); });
    ui.on(Irparapgina1, [this] { NumEdit1->setFocus(); });
    ui.on(Zoom1, [this] { AdrockComboBox1->setFocus(); });
    // The arrows need no checks of their own at the first or last page, since irPara limits the
    // index.
    ui.on(SpeedButton3, [this] { irPara(0); });
    ui.on(SpeedButton4, [this] { irPara(pagina_ - 1); });
    ui.on(SpeedButton5, [this] { irPara(pagina_ + 1); });
    ui.on(SpeedButton6, [this] { irPara(paginas_ ? paginas_->pageCount() - 1 : 0); });
    // Connected last, after the list is filled and the viewer exists; filling an empty combo
    // selects its first entry and would otherwise start a redraw too early.
    ui.on(AdrockComboBox1, &QComboBox::currentIndexChanged, [this] { AdrockComboBox1Change(); });
}

// Only the address of paginas is kept, so the source must outlive this call, which lasts until the
// dialog closes. Afterwards the pointer is cleared, and the other methods treat null as "no
// report".
void TCF_Preview7::Execute(const platform::PageSource& paginas, const QString& titulo)
{
    paginas_ = &paginas;
    titulo_ = titulo;
    pagina_ = 0;
    desenha();
    platform::Dialogs::exec(*this);
    paginas_ = nullptr;
}

void TCF_Preview7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Executed = false;
    // The combo signals only a real change of index, so desenha is also called directly; at this
    // point the fit to width uses the size of the shown window, unlike the drawing done in
    // Execute.
    AdrockComboBox1->setCurrentIndex(0);
    desenha();
}

void TCF_Preview7::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Only the two fitting modes depend on the window size; the fixed scales keep their image.
    if (AdrockComboBox1->currentIndex() <= 1) desenha();
}

// Focus returns to the page number because the scrolling and paging keys are handled by its event
// filter, not by the combo.
void TCF_Preview7::AdrockComboBox1Change()
{
    desenha();
    NumEdit1->setFocus();
}

// Takes a zero-based index and limits it: with 5 pages, -1 becomes 0 and 5 becomes 4. The empty
// report must leave first, as the upper limit would otherwise be -1, below the lower one.
void TCF_Preview7::irPara(int pagina)
{
    if (!paginas_ || paginas_->pageCount() == 0) return;
    pagina_ = qBound(0, pagina, paginas_->pageCount() - 1);
    desenha();
}

void TCF_Preview7::desenha()
{
    if (!paginas_ || paginas_->pageCount() == 0) {
        pagina_label_->clear();
        L_Status->setText(QStringLiteral("..."));
        return;
    }
    // The size is asked for the current page, so a fitting zoom is worked out again for each page.
    const QSizeF mm = paginas_->pageSizeMm(pagina_);
    const double polegadasL = mm.width() / 25.4, polegadasA = mm.height() / 25.4;
    const QSize area = ppViewer1->viewport()->size() - QSize(2 * kMargem, 2 * kMargem);
    double dpi = 96;
    const QString zoom = AdrockComboBox1->currentText();
    // Fit to width divides the free pixels by the page width in inches: a 210 mm page is about
    // 8.27 inches, and a viewport of 907 pixels less 80 of margin gives 827, so about 100 dpi. The
    // floor of 10 keeps the resolution positive when the view is smaller than the margins. A
    // choice of 50% gives 48 dpi.
    if (AdrockComboBox1->currentIndex() == 0) dpi = qMax(10.0, area.width() / polegadasL);
    else if (AdrockComboBox1->currentIndex() == 1) dpi = qMax(10.0, qMin(area.width() / polegadasL, area.height() / polegadasA));
    else if (zoom.endsWith(u'%')) dpi = 96 * QStringView(zoom).chopped(1).toDouble() / 100;
    pagina_label_->setPixmap(QPixmap::fromImage(platform::pageImage(*paginas_, pagina_, dpi)));
    pagina_label_->adjustSize();
    // Writing the number back also corrects the entry: 99 typed in a report of 5 pages ends as 5.
    NumEdit1->setValue(pagina_ + 1);
    L_Status->setText(QStringLiteral("Página %1 de %2").arg(pagina_ + 1).arg(paginas_->pageCount()));
}

// A false from choosePrinter ends the method without printing. When no print services are
// registered, the pages go out with the default PrinterChoice.
void TCF_Preview7::B_ImprimeClick()
{
    if (!paginas_) return;
    platform::PrinterChoice escolha;
    if (platform::PrintServices* servicos = platform::printServices(); servicos && !servicos->choosePrinter(escolha, false))
        return;
    platform::printPages(*paginas_, escolha, titulo_);
}

// Enter and leaving the field both go to the typed page, converted from one-based to zero-based.
// Keys answered with true never reach the field, so Left and Right scroll the page instead of
// moving the cursor; digits and other keys pass on as usual.
bool TCF_Preview7::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != NumEdit1) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) Executed = true; // the pages are ready once shown
    if (event->type() == QEvent::FocusOut) irPara(int(NumEdit1->Value()) - 1);
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    // The comparison is exact: Ctrl together with another modifier, the keypad flag included, does
    // not count as Ctrl.
    const bool ctrl = tecla->modifiers() == Qt::ControlModifier;
    switch (tecla->key()) {
    case Qt::Key_Return: case Qt::Key_Enter:
        irPara(int(NumEdit1->Value()) - 1);
        return true;
    case Qt::Key_PageUp:
        if (v->value() != v->minimum()) v->setValue(v->value() - 10 * v->singleStep());
        else if (pagina_ > 0) {
            // The page changes before the scroll bar moves, because the maximum belongs to the new
            // image. Going back thus lands at the foot of the previous page.
            irPara(pagina_ - 1);
            v->setValue(v->maximum());
        }
        return true;
    case Qt::Key_PageDown:
        // At the foot of page 2 of 5 this shows the top of page 3. On the last page the other
        // branch runs, and the scroll bar limits the value, so the view stays put.
        if (v->value() == v->maximum() && paginas_ && pagina_ < paginas_->pageCount() - 1) {
            irPara(pagina_ + 1);
            v->setValue(v->minimum());
        } else {
            v->setValue(v->value() + 10 * v->singleStep());
        }
        return true;
    case Qt::Key_End:
        if (ctrl) irPara(paginas_ ? paginas_->pageCount() - 1 : 0);
        else v->setValue(v->maximum());
        return true;
    case Qt::Key_Home:
        if (ctrl) irPara(0);
        else v->setValue(v->minimum());
        return true;
    case Qt::Key_Left: h->setValue(h->value() - h->singleStep()); return true;
    case Qt::Key_Right: h->setValue(h->value() + h->singleStep()); return true;
    case Qt::Key_Up: v->setValue(v->value() - v->singleStep()); return true;
    case Qt::Key_Down: v->setValue(v->value() + v->singleStep()); return true;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tulva::cob
