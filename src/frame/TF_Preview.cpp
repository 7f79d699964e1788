// The preview window: any page source's pages, paged and zoomed, and printed from there.
#include "frame/TF_Preview.h"

#include "platform/Dialogs.h"
#include "platform/printing/Report.h"
#include "platform/Uncaught.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

namespace tulva::frame {

namespace {

// The percentages of the fixed zoom choices, in the order of TF_Preview::Zoom.
constexpr double kPercentual[] = {0, 0, 50, 75, 100, 150, 200};
// The 100% zoom means 96 dots per inch, so 150% draws at 144. The two leading zeros in kPercentual
// hold the places of the fitting zooms, whose resolution is computed from the window.
constexpr double kTelaDpi = 96;

} // namespace

TF_Preview::TF_Preview(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(QStringLiteral("Visualização"));
    resize(900, 700);

    B_Primeira = AdicionaBotao(QStringLiteral("B_Primeira"), QStringLiteral("|<"), QStringLiteral("Primeira página"), B_Sair);
    B_Anterior = AdicionaBotao(QStringLiteral("B_Anterior"), QStringLiteral("<"), QStringLiteral("Página anterior"), B_Sair);
    E_Pagina = new QSpinBox(ToolBar1);
    E_Pagina->setObjectName(QStringLiteral("E_Pagina"));
    E_Pagina->setMinimum(1);
    L_TotalPaginas = new QLabel(ToolBar1);
    L_TotalPaginas->setObjectName(QStringLiteral("L_TotalPaginas"));
    B_Proxima = AdicionaBotao(QStringLiteral("B_Proxima"), QStringLiteral(">"), QStringLiteral("Próxima página"), B_Sair);
    B_Ultima = AdicionaBotao(QStringLiteral("B_Ultima"), QStringLiteral(">|"), QStringLiteral("Última página"), B_Sair);
    CB_Zoom = new QComboBox(ToolBar1);
    CB_Zoom->setObjectName(QStringLiteral("CB_Zoom"));
    // The order must match enum Zoom: the index is compared with its values and also picks the
    // entry of kPercentual.
    CB_Zoom->addItems({QStringLiteral("Página inteira"), QStringLiteral("Largura da página"), QStringLiteral("50%"),
                       QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%"), QStringLiteral("200%")});
    // Set before the signal is connected below, because Desenha uses Pagina, which does not exist
    // yet.
    CB_Zoom->setCurrentIndex(LarguraPagina);
    B_Imprime = AdicionaBotao(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QStringLiteral("Imprimir"), B_Sair);
    B_Sair->setText(QStringLiteral("&Fechar"));

    // The page box and zoom sit between the arrows; the print and exit buttons stay last.
    QAction* antesProxima = nullptr;
    // A tool bar inserts widgets before an action, not before a button, so the action that holds
    // the button is looked up first.
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Proxima) antesProxima = a;
    ToolBar1->insertWidget(antesProxima, E_Pagina);
    ToolBar1->insertWidget(antesProxima, L_TotalPaginas);
    QAction* antesImprime = nullptr;
    for (QAction* a : ToolBar1->actions())
        if (ToolBar1->widgetForAction(a) == B_Imprime) antesImprime = a;
    ToolBar1->insertWidget(antesImprime, CB_Zoom);

    auto* layout = new QVBoxLayout(Corpo);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox = new QScrollArea(Corpo);
    ScrollBox->setObjectName(QStringLiteral("ScrollBox"));
    ScrollBox->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ScrollBox->setBackgroundRole(QPalette::Dark);
    Pagina = new QLabel;
    Pagina->setObjectName(QStringLiteral("Pagina"));
    // The scroll area takes ownership of the label. It does not resize the label by itself, so
    // Desenha sets the size with each drawing.
    ScrollBox->setWidget(Pagina);
    layout->addWidget(ScrollBox);

    connect(B_Primeira, &QPushButton::clicked, this, [this] { IrParaPagina(0); });
    // The arrows need no range check of their own, since IrParaPagina clamps whatever page it is
    // given.
    connect(B_Anterior, &QPushButton::clicked, this, [this] { IrParaPagina(pagina_ - 1); });
    connect(B_Proxima, &QPushButton::clicked, this, [this] { IrParaPagina(pagina_ + 1); });
    connect(B_Ultima, &QPushButton::clicked, this,
            [this] { IrParaPagina(paginas_ ? paginas_->pageCount() - 1 : 0); });
    // The box counts from 1 and the pages from 0. Code that changes the box blocks its signals, so
    // this runs for the user's input only.
    connect(E_Pagina, &QSpinBox::valueChanged, this, [this](int v) { IrParaPagina(v - 1); });
    connect(CB_Zoom, &QComboBox::currentIndexChanged, this, [this] { Desenha(); });
    connect(B_Imprime, &QPushButton::clicked, this, [this] { B_ImprimeClick(); });
}

std::optional<platform::PrinterChoice> TF_Preview::Execute(const platform::PageSource& pages, const QString& caption,
                                                           bool canPrint, const platform::PrinterChoice& proposta)
{
    proposta_ = proposta;
    // The proposal can come from a printer dialog that was answered with preview; from here the
    // job goes to paper.
    proposta_.preview = false;
    Prepara(pages, caption, canPrint);
    platform::Dialogs::exec(*this);
    // The pages belong to the caller and may be gone after the return, so the pointer is dropped.
    paginas_ = nullptr;
    // Only B_ImprimeClick sets escolha_, and Prepara has cleared it, so a window that was just
    // closed returns nullopt.
    return escolha_;
}

TF_Preview* TF_Preview::Mostra(std::unique_ptr<platform::PageSource> pages, const QString& caption)
{
    auto* janela = new TF_Preview;
    // Closing deletes the window and its pages with it, so the returned pointer is valid only
    // until then.
    janela->setAttribute(Qt::WA_DeleteOnClose);
    // Stored before Prepara, which keeps the address of these pages. A filled proprias_ also tells
    // B_ImprimeClick that no caller is waiting.
    janela->proprias_ = std::move(pages);
    janela->Prepara(*janela->proprias_, caption, true);
    janela->showMaximized();
    return janela;
}

void TF_Preview::Prepara(const platform::PageSource& pages, const QString& caption, bool canPrint)
{
    paginas_ = &pages;
    escolha_.reset();
    // No real page has this number, so IrParaPagina(0) below counts as a change and draws, even if
    // page 0 of earlier pages was showing.
    pagina_ = -1;
    setWindowTitle(caption.trimmed().isEmpty() ? QStringLiteral("Visualização") : caption);
    // Without permission to print the button is hidden; with permission but no pages it is shown
    // disabled.
    EscondeBotao(B_Imprime, !canPrint);
    B_Imprime->setEnabled(canPrint && pages.pageCount() > 0);
    const int total = pages.pageCount();
    {
        // Lowering the maximum can change the value, and that signal would move to a page before
        // the new source is fully set up.
        const QSignalBlocker bloqueio(E_Pagina);
        E_Pagina->setMaximum(std::max(1, total));
    }
    L_TotalPaginas->setText(QStringLiteral(" de %1 ").arg(total));
    IrParaPagina(0);
}

void TF_Preview::IrParaPagina(int pagina)
{
    const int total = paginas_ ? paginas_->pageCount() : 0;
    // With 5 pages, a request for 5 becomes 4 and -1 becomes 0. With no pages the result is 0, and
    // Desenha then clears the label.
    pagina = std::clamp(pagina, 0, std::max(0, total - 1));
    const bool mudou = pagina != pagina_;
    pagina_ = pagina;
    {
        const QSignalBlocker bloqueio(E_Pagina);
        // Also puts the box right when the request was clamped. The blocker keeps this from
        // calling IrParaPagina again.
        E_Pagina->setValue(pagina + 1);
    }
    B_Primeira->setEnabled(pagina > 0);
    B_Anterior->setEnabled(pagina > 0);
    B_Proxima->setEnabled(pagina + 1 < total);
    B_Ultima->setEnabled(pagina + 1 < total);
    // Asking for the page already shown neither redraws it nor loses the scroll position; a new
    // page starts at its top.
    if (mudou) {
        Desenha();
        ScrollBox->verticalScrollBar()->setValue(0);
    }
}

double TF_Preview::ResolucaoDoZoom() const
{
    const int zoom = CB_Zoom->currentIndex();
    // Z150 has index 5, so the result is 96 * 150 / 100 = 144.
    if (zoom >= Z50 && zoom <= Z200) return kTelaDpi * kPercentual[zoom] / 100.0;
    if (!paginas_ || pagina_ < 0 || pagina_ >= paginas_->pageCount()) return kTelaDpi;
    // The fitting zooms leave room for the frame and the vertical scroll bar.
    const QSizeF mm = paginas_->pageSizeMm(pagina_);
    const QSize area = ScrollBox->viewport()->size() - QSize(ScrollBox->verticalScrollBar()->sizeHint().width() + 4, 4);
    // Page sizes are in millimetres, 25.4 to the inch. A page 210 mm wide is about 8.27 inches, so
    // 827 free pixels give about 100 dots per inch.
    const double porLargura = area.width() / (mm.width() / 25.4);
    // The floor of 10 keeps a very small window from giving a zero or negative resolution.
    if (zoom == LarguraPagina) return std::max(10.0, porLargura);
    // The smaller resolution fits both ways: for a page 297 mm high, 800 free pixels give about
    // 68, which wins over 100 from the width.
    return std::max(10.0, std::min(porLargura, area.height() / (mm.height() / 25.4)));
}

void TF_Preview::Desenha()
{
    // Also reached when the window is resized before Prepara or after Execute has dropped the
    // pages.
    if (!paginas_ || pagina_ < 0 || pagina_ >= paginas_->pageCount()) {
        Pagina->clear();
        Pagina->resize(0, 0);
        return;
    }
    resolucao_ = ResolucaoDoZoom();
    const qreal escala = devicePixelRatioF();
    // Drawn in physical pixels to stay sharp: at 96 dots per inch and a scale of 2 the image is
    // made at 192. Setting its pixel ratio brings the shown size back to that of 96, which is also
    // what resolucao_ keeps.
    QImage imagem = platform::pageImage(*paginas_, pagina_, resolucao_ * escala);
    imagem.setDevicePixelRatio(escala);
    Pagina->setPixmap(QPixmap::fromImage(imagem));
    Pagina->resize(Pagina->sizeHint());
}

void TF_Preview::resizeEvent(QResizeEvent* event)
{
    TF_Single_Form::resizeEvent(event);
    // Only the fitting zooms depend on the window's size; a fixed percentage needs no new drawing.
    if (CB_Zoom->currentIndex() == PaginaInteira || CB_Zoom->currentIndex() == LarguraPagina) Desenha();
}

void TF_Preview::B_ImprimeClick()
{
    // A copy, so cancelling, or printing again later, starts once more from the caller's proposal.
    platform::PrinterChoice escolha = proposta_;
    TF_Impressora dialogo(this);
    if (!dialogo.Executa(escolha, false)) return;
    if (proprias_) {
        // Nobody waits for this window's answer: it prints the pages itself and stays open.
        platform::Guarded([&] { platform::printPages(*proprias_, escolha, windowTitle()); });
        return;
    }
    // Stored before accept ends the modal run, since Execute returns it right after. The caller
    // does the printing.
    escolha_ = escolha;
    accept();
}

// --- TF_Impressora --------------------------------------------------------------------------

TF_Impressora::TF_Impressora(QWidget* parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_Impressora"));
    setWindowTitle(QStringLiteral("Imprimir"));
    auto* layout = new QFormLayout(Corpo);
    CB_Impressora = new QComboBox(Corpo);
    CB_Impressora->setObjectName(QStringLiteral("CB_Impressora"));
    // The default queue carries an empty name as data, so a choice that names no printer finds
    // this item.
    CB_Impressora->addItem(QStringLiteral("(Impressora padrão)"), QString());
    for (const QString& nome : platform::availablePrinters()) CB_Impressora->addItem(nome, nome);
    layout->addRow(QStringLiteral("Impressora:"), CB_Impressora);
    SE_Copias = new QSpinBox(Corpo);
    SE_Copias->setObjectName(QStringLiteral("SE_Copias"));
    SE_Copias->setRange(1, 999);
    layout->addRow(QStringLiteral("Cópias:"), SE_Copias);
    CK_Visualizar = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"), Corpo);
    CK_Visualizar->setObjectName(QStringLiteral("CK_Visualizar"));
    layout->addRow(CK_Visualizar);
    // A spin box shows its special text at its minimum, so 0 reads as "Primeira" or "Última" and
    // stands for no limit.
    auto pagina = [this](const char* nome, const QString& todas) {
        auto* s = new QSpinBox(Corpo);
        s->setObjectName(QString::fromLatin1(nome));
        s->setRange(0, 9999);
        s->setSpecialValueText(todas);
        return s;
    };
    SE_PaginaInicial = pagina("SE_PaginaInicial", QStringLiteral("Primeira"));
    SE_PaginaFinal = pagina("SE_PaginaFinal", QStringLiteral("Última"));
    // Both boxes share one parent widget, through which Executa finds the form row to show or
    // hide.
    auto* paginas = new QWidget(Corpo);
    paginas->setObjectName(QStringLiteral("PN_Paginas"));
    auto* linha = new QHBoxLayout(paginas);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(SE_PaginaInicial);
    linha->addWidget(new QLabel(QStringLiteral("até"), paginas));
    linha->addWidget(SE_PaginaFinal);
    layout->addRow(QStringLiteral("Páginas:"), paginas);
}

bool TF_Impressora::Executa(platform::PrinterChoice& choice, bool offerPreview, bool offerPages)
{
    int indice = CB_Impressora->findData(choice.printer);
    if (indice < 0) {
        // A queue that is not installed (yet) is still offered, as the caller named it.
        CB_Impressora->addItem(choice.printer, choice.printer);
        // The new item is the last one. It stays in the box, so the same name is found on a later
        // call instead of being added twice.
        indice = CB_Impressora->count() - 1;
    }
    CB_Impressora->setCurrentIndex(indice);
    // A count of 0 or less becomes 1, and the box's own range stops it at 999.
    SE_Copias->setValue(std::max(1, choice.copies));
    CK_Visualizar->setVisible(offerPreview);
    // Unchecked when preview is not offered, so a mark from an earlier call does not remain.
    CK_Visualizar->setChecked(offerPreview && choice.preview);
    // The cast relies on the constructor having given Corpo a QFormLayout.
    auto* formulario = static_cast<QFormLayout*>(Corpo->layout());
    formulario->setRowVisible(SE_PaginaInicial->parentWidget(), offerPages);
    SE_PaginaInicial->setValue(offerPages ? choice.fromPage : 0);
    SE_PaginaFinal->setValue(offerPages ? choice.toPage : 0);
    // Cancelling returns before anything is written, so the caller's choice stays as it was.
    if (platform::Dialogs::exec(*this) != QDialog::Accepted) return false;
    // The item's data is read, not its text, so the default queue comes back as an empty name.
    choice.printer = CB_Impressora->currentData().toString();
    choice.copies = SE_Copias->value();
    choice.preview = offerPreview && CK_Visualizar->isChecked();
    choice.fromPage = offerPages ? SE_PaginaInicial->value() : 0;
    choice.toPage = offerPages ? SE_PaginaFinal->value() : 0;
    return true;
}

// --- WindowPrintServices --------------------------------------------------------------------

bool WindowPrintServices::choosePrinter(platform::PrinterChoice& choice, bool offerPreview, bool offerPages)
{
    TF_Impressora dialogo;
    // Forgotten before the dialog runs, so cancelling or choosing paper leaves no old proposal for
    // the next preview.
    proposta_.reset();
    if (!dialogo.Executa(choice, offerPreview, offerPages)) return false;
    if (choice.preview) proposta_ = choice;
    return true;
}

std::optional<platform::PrinterChoice> WindowPrintServices::preview(const platform::PageSource& pages,
                                                                    const QString& caption, bool canPrint)
{
    TF_Preview janela;
    const platform::PrinterChoice proposta = proposta_.value_or(platform::PrinterChoice{});
    // A proposal serves one preview only; the next one starts from the default unless
    // choosePrinter stores another.
    proposta_.reset();
    return janela.Execute(pages, caption, canPrint, proposta);
}

namespace {
WindowPrintServices& servicos()
{
    // One instance, built on first use. Its fixed address is how RemoveServicosImpressao
    // recognises its own services.
    static WindowPrintServices s;
    return s;
}
} // namespace

void InstalaServicosImpressao()
{
    // Services that are already installed are kept, whoever set them.
    if (!platform::printServices()) platform::setPrintServices(&servicos());
}

void RemoveServicosImpressao()
{
    // Services set by other code are left in place.
    if (platform::printServices() == &servicos()) platform::setPrintServices(nullptr);
}

} // namespace tulva::frame
