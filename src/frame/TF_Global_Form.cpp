// The base of every window of the frame: what all its windows share.
#include "frame/TF_Global_Form.h"

#include "frame/Controles.h"
#include "platform/Uncaught.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace tulva::frame {

namespace {
QString gFormularioAtual;
bool gFormBaseCriado = false;

template <typename T> T* dentroDe(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* t = qobject_cast<T*>(w)) return t;
    return nullptr;
}
} // namespace

QString NomeFormularioAtual() { return gFormularioAtual; }
bool FormBaseCriado() { return gFormBaseCriado; }

TF_Global_Form::TF_Global_Form(QWidget* parent) : QDialog(parent)
{
    gFormBaseCriado = true;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel_ToolBar = new QWidget(this);
    Panel_ToolBar->setObjectName(QStringLiteral("Panel_ToolBar"));
    auto* barra = new QHBoxLayout(Panel_ToolBar);
    barra->setContentsMargins(2, 2, 2, 2);
    ToolBar1 = new QToolBar(Panel_ToolBar);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    barra->addWidget(ToolBar1);
    layout->addWidget(Panel_ToolBar);
    Corpo = new QWidget(this);
    Corpo->setObjectName(QStringLiteral("Corpo"));
    layout->addWidget(Corpo, 1);
}

TF_Global_Form::~TF_Global_Form()
{
    if (gFormularioAtual == objectName()) gFormularioAtual.clear();
    // The descendant's part, and the handlers it connected, are gone by now, but the widget's own
    // destruction still moves the focus out of the control that holds it, which would run that
    // control's handler (a line edit's editingFinished) on the destroyed part: it says nothing more.
    if (QWidget* foco = focusWidget()) foco->blockSignals(true);
}

namespace {

QAction* acaoDe(QToolBar* barra, QWidget* botao)
{
    for (QAction* acao : barra->actions())
        if (barra->widgetForAction(acao) == botao) return acao;
    return nullptr;
}

} // namespace

QPushButton* TF_Global_Form::AdicionaBotao(const QString& name, const QString& caption, const QString& hint,
                                          QPushButton* antesDe)
{
    auto* botao = new QPushButton(caption, ToolBar1);
    botao->setObjectName(name);
    botao->setToolTip(hint);
    botao->setAutoDefault(false);
    if (QAction* antes = antesDe ? acaoDe(ToolBar1, antesDe) : nullptr) ToolBar1->insertWidget(antes, botao);
    else ToolBar1->addWidget(botao);
    return botao;
}

void TF_Global_Form::EscondeBotao(QPushButton* botao, bool esconde)
{
    if (QAction* acao = acaoDe(ToolBar1, botao)) acao->setVisible(!esconde);
}

void TF_Global_Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    observa(this);
    gFormularioAtual = objectName();
    platform::Guarded([this] { FormShow(); });
}

void TF_Global_Form::observa(QObject* object)
{
    object->installEventFilter(this);
    for (QObject* child : object->children())
        if (child->isWidgetType()) observa(child);
}

bool TF_Global_Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType()) observa(child);
    } else if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier)
            if (moveFoco(qobject_cast<QWidget*>(watched))) return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool TF_Global_Form::moveFoco(QWidget* focus)
{
    if (!focus || focus != QApplication::focusWidget()) return false;
    // A list whose pop-up menu has an entry on Enter keeps it (MenuDaLista).
    if (EnterDaLista(focus)) return false;
    if (auto* grade = dentroDe<QAbstractItemView>(focus)) {
        // In a grid Enter goes to the next column of the same row, wrapping to the first.
        const QModelIndex atual = grade->currentIndex();
        if (!atual.isValid() || !grade->model()) return true;
        const int colunas = grade->model()->columnCount(atual.parent());
        grade->setCurrentIndex(atual.sibling(atual.row(), (atual.column() + 1) % qMax(1, colunas)));
        return true;
    }
    if (dentroDe<QPlainTextEdit>(focus) || dentroDe<QTextEdit>(focus) || qobject_cast<QAbstractButton*>(focus))
        return false;
    focusNextChild();
    return true;
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : TF_Global_Form(parent) {}

} // namespace tulva::frame
