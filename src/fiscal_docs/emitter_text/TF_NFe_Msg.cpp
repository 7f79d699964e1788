// The list of notes a generation run left without text, with its hint.
#include "fiscal_docs/emitter_text/TF_NFe_Msg.h"

#include "platform/FormBuilder.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>

namespace tulva::fiscal_docs::emitter_text {

namespace {
// Window heights in pixels, with the hint hidden and with it shown; ajustaAltura receives one or
// the other.
constexpr int kAlturaFechada = 233;
constexpr int kAlturaAberta = 370;
// Each entry is one line of the hint, and the empty ones become blank lines. The memo does not
// wrap, so sentences are broken by hand here; a longer text needs further entries.
const QStringList kDica = {
    QStringLiteral("Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios para a Nota Fiscal "),
    QStringLiteral("Eletrônica, por favor, verifique as seguintes situações:"),
    QString(),
    QStringLiteral("- No cadastro de Empresa/Cliente/Fornecedor, verifique se o campo CEP está relacionado a um CEP "),
    QStringLiteral("cadastrado no sistema;"),
    QString(),
    QStringLiteral("- No cadastro de CEP verifique se o campo Cidade está preenchido;"),
};
} // namespace

TF_NFe_Msg::TF_NFe_Msg(QWidget* parent) : QDialog(parent)
{
    using platform::Arrange;
    setObjectName(QStringLiteral("F_NFe_Msg"));
    setWindowTitle(QStringLiteral("Atenção"));
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(this, Arrange::Column);
    platform::Area topo = corpo.nested(Arrange::Row);
    QLabel* icone = topo.label(QStringLiteral("Image1"), {});
    icone->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32, 32));
    topo.label(QStringLiteral("Label1"), QStringLiteral("Não foi gerado arquivo NF-e para a(s) nota(s) abaixo:"));
    topo.stretch();
    StringGrid1 = corpo.make<QTableWidget>(QStringLiteral("StringGrid1"), {}, platform::grow());
    StringGrid1->setColumnCount(3);
    // The window's heights (233 folded, 370 with the hint) leave the grid what remains.
    StringGrid1->setMinimumHeight(60);
    // Both headers can go because every cell carries its own caption, such as "Nota: 123".
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->verticalHeader()->setDefaultSectionSize(18);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wide enough for "Nota: " and nine digits and for "Série: " and three in this font; the
    // recipient takes the rest.
    StringGrid1->setColumnWidth(0, 120);
    StringGrid1->setColumnWidth(1, 85);
    StringGrid1->horizontalHeader()->setStretchLastSection(true);
    StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    platform::Area dica = corpo.group(QStringLiteral("Panel_Dica"), QStringLiteral("Dica"), Arrange::Column);
    Panel_Dica = dica.widget();
    Memo_Dica = dica.make<QPlainTextEdit>(QStringLiteral("Memo_Dica"));
    Memo_Dica->setReadOnly(true);
    Memo_Dica->setMinimumHeight(110);
    Memo_Dica->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo_Dica->setPlainText(kDica.join(u'\n'));
    platform::Area botoes = corpo.nested(Arrange::Row);
    BitBtn_Dica = botoes.button(QStringLiteral("BitBtn_Dica"), QStringLiteral("Dica >>"));
    botoes.stretch();
    BitBtn_Ok = botoes.button(QStringLiteral("BitBtn_Ok"), QStringLiteral("OK"));
    // The hint button only toggles the panel and leaves the dialog open; OK ends it with the
    // accepted result.
    ui.on(BitBtn_Dica, [this] { BitBtn_DicaClick(); });
    ui.on(BitBtn_Ok, [this] { accept(); });
    resize(700, kAlturaFechada);
}

// Puts the dialog back to its folded state on every show, whatever state it was left in. The panel
// is hidden before the height is set, because the layout's minimum height still includes a visible
// panel.
void TF_NFe_Msg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    BitBtn_Dica->setFocus();
    Panel_Dica->hide();
    BitBtn_Dica->setText(QStringLiteral("Dica >>"));
    ajustaAltura(kAlturaFechada);
}

void TF_NFe_Msg::BitBtn_DicaClick()
{
    // isHidden tells the panel's own state, not whether it can be seen on screen. A hidden panel
    // gives abre true, so it is shown, the button reads "Dica <<" and the height becomes 370; the
    // next click reverses all three.
    const bool abre = Panel_Dica->isHidden();
    Panel_Dica->setVisible(abre);
    BitBtn_Dica->setText(abre ? QStringLiteral("Dica <<") : QStringLiteral("Dica >>"));
    ajustaAltura(abre ? kAlturaAberta : kAlturaFechada);
}

// Changes only the height and keeps the width the user may have set. Call it after showing or
// hiding the panel, never before.
void TF_NFe_Msg::ajustaAltura(int altura)
{
    // The layout first takes the panel's new state, else its old minimum holds the window taller.
    if (layout()) layout()->activate();
    resize(width(), altura);
}

void TF_NFe_Msg::preencher_grid(const QList<NotaSolicitada>& faltantes)
{
    // Setting the row count to the list's size drops surplus rows of an earlier filling, and an
    // empty list leaves an empty grid.
    StringGrid1->setRowCount(int(faltantes.size()));
    for (int r = 0; r < faltantes.size(); ++r) {
        const NotaSolicitada& n = faltantes[r];
        // The table takes ownership of each item and deletes the one it replaces, so nothing has
        // to be freed here.
        StringGrid1->setItem(r, 0, new QTableWidgetItem(QStringLiteral("Nota: ") + n.numero));
        StringGrid1->setItem(r, 1, new QTableWidgetItem(QStringLiteral("Série: ") + n.serie));
        StringGrid1->setItem(r, 2, new QTableWidgetItem(QStringLiteral("Destinatário: ") + n.destinatario));
    }
}

} // namespace tulva::fiscal_docs::emitter_text
