#include "collection_files/base/TCF_Preview7.h"

#include "platform/DBControls.h"
#include "platform/Dialogs.h"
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
constexpr int kMargem = 40; // 30 points of dead space around the page, in pixels at 96 dpi
}

TCF_Preview7::TCF_Preview7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("CF_Preview7"));
    setWindowTitle(QStringLiteral("Visualização"));
    setWindowState(Qt::WindowMaximized);
    auto* layout = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto botao = [&](const char* nome, const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        b->setAutoDefault(false);
        barra->addWidget(b);
        return b;
    };
    B_Sair = botao("B_Sair", QStringLiteral("&Sair"), QStringLiteral("Fechar a janela"));
    B_Imprime = botao("B_Imprime", QStringLiteral("&Imprime"), QStringLiteral("Imprimir o relatório"));
    SpeedButton3 = botao("SpeedButton3", QStringLiteral("|<"), QStringLiteral("Primeira página"));
    SpeedButton4 = botao("SpeedButton4", QStringLiteral("<"), QStringLiteral("Página anterior"));
    SpeedButton5 = botao("SpeedButton5", QStringLiteral(">"), QStringLiteral("Próxima página"));
    SpeedButton6 = botao("SpeedButton6", QStringLiteral(">|"), QStringLiteral("Última página"));
    barra->addWidget(new QLabel(QStringLiteral("Paginação"), this));
    NumEdit1 = new platform::TNumEdit(this);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    NumEdit1->Decimals = 0;
    NumEdit1->ShowSeparator = true;
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValue(1);
    NumEdit1->installEventFilter(this);
    barra->addWidget(NumEdit1);
    barra->addWidget(new QLabel(QStringLiteral("Zoom"), this));
    AdrockComboBox1 = new QComboBox(this);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    AdrockComboBox1->addItems({QStringLiteral("Largura da Página"), QStringLiteral("Página Inteira"),
                               QStringLiteral("Tamanho Normal"), QStringLiteral("10%"), QStringLiteral("25%"),
                               QStringLiteral("50%"), QStringLiteral("75%"), QStringLiteral("100%"),
                               QStringLiteral("150%")});
    barra->addWidget(AdrockComboBox1);
    barra->addStretch();
    layout->addLayout(barra);
    ppViewer1 = new QScrollArea(this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    ppViewer1->setBackgroundRole(QPalette::Window);
    pagina_label_ = new QLabel;
    pagina_label_->setContentsMargins(kMargem, kMargem, kMargem, kMargem);
    ppViewer1->setWidget(pagina_label_);
    ppViewer1->setWidgetResizable(false);
    layout->addWidget(ppViewer1, 1);
    L_Status = new QLabel(QStringLiteral("..."), this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    layout->addWidget(L_Status);

    auto item = [&](const char* nome, const QString& texto, const QKeySequence& atalho) {
        auto* a = new QAction(texto, this);
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        addAction(a);
        return a;
    };
    Imprime1 = item("Imprime1", QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    Irparapgina1 = item("Irparapgina1", QStringLiteral("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = item("Zoom1", QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    Sair1 = item("Sair1", QStringLiteral("Sair"), Qt::Key_Escape);

    connect(B_Sair, &QPushButton::clicked, this, &QDialog::close);
    connect(Sair1, &QAction::triggered, this, &QDialog::close);
    connect(B_Imprime, &QPushButton::clicked, this, [this] { platform::Guarded([this] { B_ImprimeClick(); }); });
    connect(Imprime1, &QAction::triggered, B_Imprime, &QPushButton::click);
    connect(Irparapgina1, &QAction::triggered, this, [this] { NumEdit1->setFocus(); });
    connect(Zoom1, &QAction::triggered, this, [this] { AdrockComboBox1->setFocus(); });
    connect(SpeedButton3, &QPushButton::clicked, this, [this] { irPara(0); });
    connect(SpeedButton4, &QPushButton::clicked, this, [this] { irPara(pagina_ - 1); });
    connect(SpeedButton5, &QPushButton::clicked, this, [this] { irPara(pagina_ + 1); });
    connect(SpeedButton6, &QPushButton::clicked, this, [this] { irPara(paginas_ ? paginas_->pageCount() - 1 : 0); });
    connect(AdrockComboBox1, &QComboBox::currentIndexChanged, this, [this] { AdrockComboBox1Change(); });
}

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
    AdrockComboBox1->setCurrentIndex(0);
    desenha();
}

void TCF_Preview7::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (AdrockComboBox1->currentIndex() <= 1) desenha();
}

void TCF_Preview7::AdrockComboBox1Change()
{
    desenha();
    NumEdit1->setFocus();
}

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
    const QSizeF mm = paginas_->pageSizeMm(pagina_);
    const double polegadasL = mm.width() / 25.4, polegadasA = mm.height() / 25.4;
    const QSize area = ppViewer1->viewport()->size() - QSize(2 * kMargem, 2 * kMargem);
    double dpi = 96;
    const QString zoom = AdrockComboBox1->currentText();
    if (AdrockComboBox1->currentIndex() == 0) dpi = qMax(10.0, area.width() / polegadasL);
    else if (AdrockComboBox1->currentIndex() == 1) dpi = qMax(10.0, qMin(area.width() / polegadasL, area.height() / polegadasA));
    else if (zoom.endsWith(u'%')) dpi = 96 * QStringView(zoom).chopped(1).toDouble() / 100;
    pagina_label_->setPixmap(QPixmap::fromImage(platform::pageImage(*paginas_, pagina_, dpi)));
    pagina_label_->adjustSize();
    NumEdit1->setValue(pagina_ + 1);
    L_Status->setText(QStringLiteral("Página %1 de %2").arg(pagina_ + 1).arg(paginas_->pageCount()));
}

void TCF_Preview7::B_ImprimeClick()
{
    if (!paginas_) return;
    platform::PrinterChoice escolha;
    if (platform::PrintServices* servicos = platform::printServices(); servicos && !servicos->choosePrinter(escolha, false))
        return;
    platform::printPages(*paginas_, escolha, titulo_);
}

bool TCF_Preview7::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != NumEdit1) return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) Executed = true; // the pages are ready once shown
    if (event->type() == QEvent::FocusOut) irPara(int(NumEdit1->Value()) - 1);
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    const auto* tecla = static_cast<QKeyEvent*>(event);
    QScrollBar* v = ppViewer1->verticalScrollBar();
    QScrollBar* h = ppViewer1->horizontalScrollBar();
    const bool ctrl = tecla->modifiers() == Qt::ControlModifier;
    switch (tecla->key()) {
    case Qt::Key_Return: case Qt::Key_Enter:
        irPara(int(NumEdit1->Value()) - 1);
        return true;
    case Qt::Key_PageUp:
        if (v->value() != v->minimum()) v->setValue(v->value() - 10 * v->singleStep());
        else if (pagina_ > 0) {
            irPara(pagina_ - 1);
            v->setValue(v->maximum());
        }
        return true;
    case Qt::Key_PageDown:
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
