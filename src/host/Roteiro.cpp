// The roteiro player: what a user does next in the windows an export opened.
#include "host/Roteiro.h"

#include "platform/Error.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

namespace tulva::host {

namespace {

using Action = RoteiroStep::Action;

// One row of the table ParseRoteiro looks a step's first word up in. A verb with needsText false
// may still carry text: "answer" takes it as words the message must hold.
struct Verb {
    const char* name;
    Action action;
    bool needsText; // a second argument follows the first
};

// The first word of a line must equal one of these names exactly, case included.
const Verb kVerbs[] = {
    {"wait", Action::Wait, false},
    {"gone", Action::Gone, false},
    {"type", Action::Type, true},
    {"click", Action::Click, false},
    {"pick", Action::Pick, true},
    {"mark", Action::Mark, true},
    {"push", Action::Push, true},
    {"answer", Action::Answer, false},
    {"file", Action::File, false},
    {"close", Action::Close, false},
};

// A box of a window that is not the active one (a modal window offscreen) never loses the focus
// when the next box takes it: it gets the focus-out a Tab gives, on which a data-aware box stores
// its value and runs its exit handler. In the active window the next box's focus does that.
void leave(QWidget* box)
{
    if (box->window() == QApplication::activeWindow()) return;
    // sendEvent delivers before it returns and does not take the event over, so it can live on the
    // stack.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &saida);
}

// Turns a Qt enum key such as "Yes" into its button. An unknown name gives NoButton, which
// ParseRoteiro refuses, so a parsed answer step names a real standard button.
QMessageBox::StandardButton buttonNamed(const QString& name)
{
    const QMetaEnum e = QMetaEnum::fromType<QMessageBox::StandardButtons>();
    bool ok = false;
    const int value = e.keyToValue(name.toLatin1().constData(), &ok);
    return ok ? QMessageBox::StandardButton(value) : QMessageBox::NoButton;
}

// Folds a text of several lines into one for messages and comparisons: "a\r\n\r\nb" becomes "a /
// b", the blank line dropped.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return text.split(u'\n', Qt::SkipEmptyParts).join(QStringLiteral(" / "));
}

// A class name matches derived classes too: "QDialog" also finds a message box. A class inside a
// namespace is named with its namespace.
bool matchesWindow(const QWidget* w, const QString& name)
{
    return w->objectName() == name || w->inherits(name.toLatin1().constData());
}

QList<QWidget*> visibleWindows()
{
    QList<QWidget*> windows;
    // The active window first: with two of the same name, it is the one the user works in.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible()) windows << active;
    // The contains test keeps the active window from being listed twice. Menus met here are passed
    // over, so an open one does not count as a window left behind.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu") && !windows.contains(w)) windows << w;
    return windows;
}

// A control shows when it is visible, or when a tool bar too narrow for it keeps it behind its
// extension button (still at the user's hand; one the window hid has its action hidden).
bool showing(QWidget* w)
{
    if (w->isVisible()) return true;
    auto* bar = qobject_cast<QToolBar*>(w->parentWidget());
    if (!bar || !bar->isVisible()) return false;
    // A hidden child of the bar counts as showing only through its own action; one that no action
    // carries is out of reach.
    for (QAction* action : bar->actions())
        if (bar->widgetForAction(action) == w) return action->isVisible();
    return false;
}

// The visible window of that name or class, or the visible control of that name inside one of
// the windows (a control of a window's child window belongs to that child window).
QWidget* findIn(const QList<QWidget*>& windows, const QString& target)
{
    // "Main/ok" looks for the control "ok" in windows matching "Main" and does not return the
    // window itself. A bare "ok" is tried on each window in turn, first as the window's own name
    // or class, then as a control inside it, so the order of the list decides between equal names.
    const int slash = target.indexOf(u'/');
    const QString windowName = slash < 0 ? QString() : target.left(slash);
    const QString name = slash < 0 ? target : target.mid(slash + 1);
    for (QWidget* window : windows) {
        if (!windowName.isEmpty() && !matchesWindow(window, windowName)) continue;
        if (windowName.isEmpty() && matchesWindow(window, name)) return window;
        for (QWidget* child : window->findChildren<QWidget*>(name))
            if (child->window() == window && showing(child)) return child;
    }
    return nullptr;
}

// What a user's hand reaches: only the modal window while one is up.
QList<QWidget*> reachableWindows()
{
    // The steps that act on a control by its name search here, while "wait" and "gone" search
    // visibleWindows: a window behind a modal one can be waited for but not clicked.
    if (QWidget* modal = QApplication::activeModalWidget()) return {modal};
    return visibleWindows();
}

// The cell under the column titled `coluna` in the first row where it shows `texto`; invalid when
// there is none. `why` says what is missing.
QModelIndex cellShowing(const QAbstractItemView* view, const QString& coluna, const QString& texto, QString& why)
{
    const QAbstractItemModel* model = view->model();
    int column = -1;
    // A view without a model leaves the column at -1, and the return below comes before the model
    // is used again. The first column with the title wins.
    for (int c = 0; model && c < model->columnCount() && column < 0; ++c)
        if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == coluna) column = c;
    if (column < 0) {
        why = QStringLiteral("the grid \"%1\" has no column \"%2\"").arg(view->objectName(), coluna);
        return {};
    }
    for (int r = 0; r < model->rowCount(); ++r) {
        const QModelIndex cell = model->index(r, column);
        // The whole trimmed cell text must match, case included. An empty text, as in "Nome=",
        // finds the first row whose cell is blank.
        if (model->data(cell, Qt::DisplayRole).toString().trimmed() == texto) return cell;
    }
    why = QStringLiteral("no row of the grid \"%1\" shows \"%2\" under \"%3\"").arg(view->objectName(), texto, coluna);
    return {};
}

// What the window says, for failure messages: a message box gives its own text, another window its
// visible labels cut to 400 characters in all.
QString texts(QWidget* window)
{
    QStringList parts;
    if (auto* box = qobject_cast<QMessageBox*>(window)) return oneLine(box->text());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().trimmed().isEmpty()) parts << oneLine(l->text());
    return parts.join(QStringLiteral(" | ")).left(400);
}

QString describe(QWidget* w)
{
    QString d = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    if (!w->windowTitle().isEmpty()) d += QStringLiteral(" \"%1\"").arg(w->windowTitle());
    const QString t = texts(w);
    if (!t.isEmpty()) d += QStringLiteral(": ") + t;
    return d;
}

} // namespace

// Checks the form of every step before any is played, and throws at the first bad line. Line
// numbers count blank lines and # lines too, so they match an editor's.
QList<RoteiroStep> ParseRoteiro(const QString& text)
{
    QList<RoteiroStep> steps;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QString verb = line.section(u' ', 0, 0, QString::SectionSkipEmpty);
        // The rest is cut from the line itself, so blanks inside the text survive: "type edt  two
        // words" gives the verb "type", the target "edt" and the text "two  words". For the same
        // reason a target other than a file path cannot hold a blank.
        const QString rest = line.mid(line.indexOf(verb) + verb.size()).trimmed();
        const Verb* found = nullptr;
        for (const Verb& v : kVerbs)
            if (verb == QLatin1String(v.name)) found = &v;
        if (!found)
            throw platform::Error(QStringLiteral("Roteiro, linha %1: passo desconhecido \"%2\"").arg(i + 1).arg(verb));
        RoteiroStep s;
        s.action = found->action;
        s.line = i + 1;
        s.source = line;
        if (s.action == Action::File) {
            s.target = rest; // a path may hold blanks
        } else {
            s.target = rest.section(u' ', 0, 0, QString::SectionSkipEmpty);
            s.text = rest.mid(rest.indexOf(s.target) + s.target.size()).trimmed();
        }
        if (s.target.isEmpty() || (found->needsText && s.text.isEmpty()))
            throw platform::Error(QStringLiteral("Roteiro, linha %1: falta o que o passo \"%2\" pede").arg(i + 1).arg(verb));
        // The equals sign needs at least one character before it: "=Ana" is refused, while "Nome="
        // passes and asks for a blank cell.
        if ((s.action == Action::Pick || s.action == Action::Mark) && s.text.indexOf(u'=') < 1)
            throw platform::Error(QStringLiteral("Roteiro, linha %1: o passo \"%2\" pede coluna=texto")
                                      .arg(i + 1)
                                      .arg(s.action == Action::Pick ? QStringLiteral("pick") : QStringLiteral("mark")));
        // The button's title and the column's both need at least one character: "Abrir@Nome=Ana"
        // has "@" at 5 and "=" at 10, which passes, while "Abrir@=Ana" has "=" at 6, below the
        // required 7.
        if (s.action == Action::Push && (s.text.indexOf(u'@') < 1 || s.text.indexOf(u'=') < s.text.indexOf(u'@') + 2))
            throw platform::Error(QStringLiteral("Roteiro, linha %1: o passo \"push\" pede botão@coluna=texto").arg(i + 1));
        if (s.action == Action::Answer && buttonNamed(s.target) == QMessageBox::NoButton)
            throw platform::Error(QStringLiteral("Roteiro, linha %1: botão desconhecido \"%2\"").arg(i + 1).arg(s.target));
        steps << s;
    }
    return steps;
}

QList<RoteiroStep> ReadRoteiro(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw platform::Error(QStringLiteral("Não foi possível ler o roteiro %1").arg(file));
    return ParseRoteiro(QString::fromUtf8(f.readAll()));
}

// Goes into the failure messages, so that they tell what stood in the way. The modal window comes
// first, marked as such, and is skipped in the second pass.
QString DescribeOpenWindows()
{
    QStringList open;
    if (QWidget* modal = QApplication::activeModalWidget()) open << QStringLiteral("modal ") + describe(modal);
    for (QWidget* w : visibleWindows())
        if (w != QApplication::activeModalWidget()) open << describe(w);
    return open.isEmpty() ? QStringLiteral("no window open") : QStringLiteral("open: ") + open.join(QStringLiteral("; "));
}

// The stream is held by reference and must outlive the player. Nothing is played until start is
// called.
Roteiro::Roteiro(QList<RoteiroStep> steps, QTextStream& out, int limitMs)
    : steps_(std::move(steps)), out_(out), limitMs_(limitMs), timer_(new QTimer(this))
{
    connect(timer_, &QTimer::timeout, this, [this] { tick(); });
}

Roteiro::~Roteiro() = default;

// Each tick tries the current step once. The timer is served by whichever event loop is running, a
// modal window's included, which lets the roteiro go on while the call that opened the window has
// yet to return.
void Roteiro::start()
{
    state_ = State::Running;
    index_ = 0;
    // The clock times the current step, not the whole roteiro: tick restarts it after each step
    // done.
    clock_.start();
    timer_->start(20);
}

void Roteiro::waitUntilOver()
{
    // Something else may end the inner loop early, so the state is checked again and a new loop
    // entered until the player is over. Ticks go on meanwhile because the loop serves the timer.
    while (!over()) {
        QEventLoop loop;
        QTimer poll;
        connect(&poll, &QTimer::timeout, &loop, [this, &loop] {
            if (over()) loop.quit();
        });
        poll.start(20);
        loop.exec();
    }
}

// Queues the work so that tick returns first. A click that opens a modal window does not return
// until that window closes, and run straight from tick it would hold that tick up as long.
template <typename Work> void Roteiro::post(QObject* context, Work work)
{
    // Holds ticks back between queuing and running, so that no later step is tried before this one
    // has begun.
    pending_ = true;
    QPointer<QObject> guard(context);
    QMetaObject::invokeMethod(
        this,
        [this, guard, work] {
            pending_ = false;
            // The target may be destroyed before its turn comes. The work is then dropped, though
            // tick has already counted the step as done.
            if (!guard) return;
            // Remembers the modal window that was up when the work began, null for none. Work
            // started inside a nested loop ends before the work around it, so the entries come off
            // in reverse order.
            running_.append(QApplication::activeModalWidget());
            work();
            running_.removeLast();
        },
        Qt::QueuedConnection);
}

void Roteiro::tick()
{
    if (pending_) return;
    // Work is still inside its call. If it opened a new modal window, that window is waiting for
    // the user and the next step may run: a click made with none up left null here, and the dialog
    // it opened differs from null. With no modal window, or the same one as before, the program is
    // still busy. Unwinding skips the test, since it must close whatever is up.
    if (!running_.isEmpty() && state_ != State::Unwinding) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == running_.last()) return;
    }
    switch (state_) {
    case State::Running: {
        // The windows get a full time limit of their own to close. An empty roteiro comes here on
        // its first tick.
        if (index_ == steps_.size()) {
            state_ = State::Closing;
            clock_.restart();
            return;
        }
        const RoteiroStep& step = steps_[index_];
        // Stays empty when attempt has itself called fail, so the timeout below cannot replace
        // that error with its own.
        QString why;
        if (attempt(step, why)) {
            ++index_;
            clock_.restart();
        } else if (!why.isEmpty() && clock_.elapsed() > limitMs_) {
            fail(QStringLiteral("roteiro line %1 (%2): %3 within %4 s; %5")
                     .arg(step.line).arg(step.source, why).arg(limitMs_ / 1000.0).arg(DescribeOpenWindows()));
        }
        return;
    }
    case State::Closing:
        // The last step closes the last window; what stays open was left by the roteiro.
        if (visibleWindows().isEmpty()) finish(State::Done);
        else if (clock_.elapsed() > limitMs_)
            fail(QStringLiteral("roteiro over with windows still open; %1").arg(DescribeOpenWindows()));
        return;
    case State::Unwinding:
        unwind();
        return;
    default:
        return;
    }
}

// Checks now and acts later, through post. True means the condition holds or the work is queued,
// not that the work has run. False with a reason is tried again at the next tick until the limit;
// false without one means fail has already been called.
bool Roteiro::attempt(const RoteiroStep& step, QString& why)
{
    switch (step.action) {
    case Action::Wait:
        if (findIn(visibleWindows(), step.target)) return true;
        why = QStringLiteral("nothing named \"%1\" showed").arg(step.target);
        return false;
    // Passes at once if the target has not shown yet, so a window still to open needs a "wait"
    // before its "gone".
    case Action::Gone:
        if (!findIn(visibleWindows(), step.target)) return true;
        why = QStringLiteral("\"%1\" did not close").arg(step.target);
        return false;
    case Action::Type: {
        // The kind of control found decides what "type" means: a date, a page, a memo's text, a
        // radio item, a line edit's text or a list item.
        QWidget* w = findIn(reachableWindows(), step.target);
        auto* edit = qobject_cast<QLineEdit*>(w);
        auto* list = qobject_cast<QComboBox*>(w);
        auto* data = qobject_cast<QDateTimeEdit*>(w);
        if (data) {
            // A date edit takes a date written as it shows one.
            const QDate dia = QDate::fromString(step.text, data->displayFormat());
            if (!data->isEnabled() || data->isReadOnly() || !dia.isValid()) {
                why = QStringLiteral("no date edit \"%1\" open to the date \"%2\"").arg(step.target, step.text);
                return false;
            }
            post(data, [data, dia] {
                data->setFocus(Qt::OtherFocusReason);
                data->setDate(dia);
                // Setting the date from code does not emit editingFinished, so the handlers tied
                // to it need this.
                emit data->editingFinished();
                leave(data);
            });
            return true;
        }
        if (auto* tabs = qobject_cast<QTabWidget*>(w); tabs && tabs->isEnabled()) {
            // A page control: the page of that title comes to the front, as a click on its tab.
            int index = -1;
            // Captions are compared without their accelerator mark: the page "&Dados" is written
            // "Dados" in the roteiro.
            for (int i = 0; i < tabs->count() && index < 0; ++i)
                if (tabs->tabText(i).remove(u'&') == step.text) index = i;
            if (index < 0) {
                why = QStringLiteral("the page control \"%1\" has no page \"%2\"").arg(step.target, step.text);
                return false;
            }
            post(tabs, [tabs, index] { tabs->setCurrentIndex(index); });
            return true;
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
            // A memo takes the text in place of what it held.
            if (!memo->isEnabled() || memo->isReadOnly()) {
                why = QStringLiteral("no edit \"%1\" open to typing").arg(step.target);
                return false;
            }
            // The lambda carries its own copy, since it runs after this method has returned.
            const QString text = step.text;
            post(memo, [memo, text] {
                memo->setFocus(Qt::OtherFocusReason);
                memo->setPlainText(text);
                leave(memo);
            });
            return true;
        }
        if (auto* group = qobject_cast<QGroupBox*>(w)) {
            // A radio group: its item of that caption is clicked, as a user's hand chooses it.
            QAbstractButton* item = nullptr;
            QStringList open;
            for (QAbstractButton* b : group->findChildren<QAbstractButton*>()) {
                if (!b->isVisible() || !b->isEnabled()) continue;
                // The captions open to a click are gathered for the message, so a misspelt item
                // can be told from a disabled one.
                open << b->text().remove(u'&');
                if (open.last() == step.text) item = b;
            }
            if (!item || !group->isEnabled()) {
                why = QStringLiteral("the group \"%1\" has no item \"%2\" open to a click (open: %3)")
                          .arg(step.target, step.text, open.join(QStringLiteral(", ")));
                return false;
            }
            post(item, [item] { item->click(); });
            return true;
        }
        // The order matters: when nothing was found, edit and list are both null and the first
        // test ends the condition before w is used.
        if ((!edit && !list) || !w->isEnabled() || (edit && edit->isReadOnly())) {
            why = QStringLiteral("no edit \"%1\" open to typing").arg(step.target);
            return false;
        }
        const QString text = step.text;
        if (edit) {
            post(edit, [edit, text] {
                edit->setFocus(Qt::OtherFocusReason);
                // The insert replaces the selection, so the old text goes, and it passes through
                // the box's validator as typing does.
                edit->selectAll();
                edit->insert(text);
                // Leaving the box is what runs its exit handler.
                emit edit->editingFinished();
                leave(edit);
            });
        } else {
            int index = list->findText(text);
            // An exact item wins over a partial one: "Sul" picks "Sul" even below "Banco do Sul".
            // Without it, the first item containing the text is taken, whatever its case.
            if (index < 0) index = list->findText(text, Qt::MatchContains);
            if (index < 0) {
                why = QStringLiteral("the list \"%1\" has no item \"%2\"").arg(step.target, text);
                return false;
            }
            post(list, [list, index] {
                list->setCurrentIndex(index);
                // Qt emits activated for a user's choice, not for setCurrentIndex, so it is
                // emitted by hand. It also fires when the item was already the current one.
                emit list->activated(index);
            });
        }
        return true;
    }
    case Action::Click: {
        auto* button = qobject_cast<QAbstractButton*>(findIn(reachableWindows(), step.target));
        if (!button || !button->isEnabled()) {
            why = QStringLiteral("no enabled button \"%1\" showed").arg(step.target);
            return false;
        }
        post(button, [button] { button->click(); });
        return true;
    }
    case Action::Pick: {
        auto* view = qobject_cast<QAbstractItemView*>(findIn(reachableWindows(), step.target));
        if (!view || !view->isEnabled()) {
            why = QStringLiteral("no grid \"%1\" showed").arg(step.target);
            return false;
        }
        // The first equals sign splits, so the cell's text may hold others: "Codigo=a=b" looks for
        // "a=b" under "Codigo".
        const int igual = step.text.indexOf(u'=');
        // The model may change before the queued work runs. A persistent index follows its row
        // when it moves and turns invalid when it is removed, hence the second check inside the
        // lambda.
        const QPersistentModelIndex cell =
            cellShowing(view, step.text.left(igual).trimmed(), step.text.mid(igual + 1).trimmed(), why);
        if (!cell.isValid()) return false;
        post(view, [view, cell] {
            if (!cell.isValid()) return;
            // A double-click's first press makes the cell current; then the grid hears the double-click.
            view->scrollTo(cell);
            view->setCurrentIndex(cell);
            emit view->doubleClicked(cell);
        });
        return true;
    }
    case Action::Mark: {
        auto* view = qobject_cast<QAbstractItemView*>(findIn(reachableWindows(), step.target));
        if (!view || !view->isEnabled() || !view->selectionModel()) {
            why = QStringLiteral("no grid \"%1\" showed").arg(step.target);
            return false;
        }
        const int igual = step.text.indexOf(u'=');
        const QPersistentModelIndex cell =
            cellShowing(view, step.text.left(igual).trimmed(), step.text.mid(igual + 1).trimmed(), why);
        if (!cell.isValid()) return false;
        post(view, [view, cell] {
            if (!cell.isValid()) return;
            // A Ctrl+click: the row joins the chosen ones and becomes current, the others stay chosen.
            view->scrollTo(cell);
            view->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        });
        return true;
    }
    case Action::Push: {
        auto* view = qobject_cast<QAbstractItemView*>(findIn(reachableWindows(), step.target));
        if (!view || !view->isEnabled() || !view->model()) {
            why = QStringLiteral("no grid \"%1\" showed").arg(step.target);
            return false;
        }
        // In "Abrir@Nome=Ana" the marks are at 5 and 10: the row is the one showing "Ana" under
        // "Nome", and the cell clicked is that row's under "Abrir".
        const int arroba = step.text.indexOf(u'@');
        const int igual = step.text.indexOf(u'=', arroba);
        const QString botao = step.text.left(arroba).trimmed();
        const QModelIndex linha =
            cellShowing(view, step.text.mid(arroba + 1, igual - arroba - 1).trimmed(), step.text.mid(igual + 1).trimmed(), why);
        if (!linha.isValid()) return false;
        const QAbstractItemModel* model = view->model();
        int column = -1;
        for (int c = 0; c < model->columnCount() && column < 0; ++c)
            if (model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().trimmed() == botao) column = c;
        if (column < 0) {
            why = QStringLiteral("the grid \"%1\" has no column \"%2\"").arg(view->objectName(), botao);
            return false;
        }
        const QPersistentModelIndex cell = model->index(linha.row(), column);
        post(view, [view, cell] {
            if (!cell.isValid()) return;
            // A click on the cell's button, at the right end of the cell where the grid draws it.
            view->scrollTo(cell);
            // Measured after scrollTo, because the rectangle depends on the scroll position. It is
            // in the viewport's coordinates, so the viewport gets the events. For a cell 80 wide
            // starting at 100, right() is 179 and the click falls at 176.
            const QRect r = view->visualRect(cell);
            const QPointF ponto(r.right() - 3, r.center().y());
            const QPointF global = view->viewport()->mapToGlobal(ponto);
            QMouseEvent aperta(QEvent::MouseButtonPress, ponto, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &aperta);
            QMouseEvent solta(QEvent::MouseButtonRelease, ponto, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(view->viewport(), &solta);
        });
        return true;
    }
    case Action::Answer: {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) {
            why = QStringLiteral("no message box showed");
            return false;
        }
        const QString text = oneLine(box->text());
        QAbstractButton* button = box->button(buttonNamed(step.target));
        // The words need only be part of the message. Waiting would not change what the box says,
        // so a mismatch, like a missing button below, fails at once instead of running to the
        // limit.
        if (!step.text.isEmpty() && !text.contains(oneLine(step.text))) {
            fail(QStringLiteral("roteiro line %1 (%2): the message box says \"%3\"").arg(step.line).arg(step.source, text));
            return false;
        }
        if (!button) {
            fail(QStringLiteral("roteiro line %1 (%2): the message box \"%3\" has no button %4")
                     .arg(step.line).arg(step.source, text, step.target));
            return false;
        }
        messages_ << text;
        out_ << "  message: " << text << " -> " << step.target << Qt::endl;
        post(button, [button] { button->click(); });
        return true;
    }
    case Action::File: {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            why = QStringLiteral("no file dialog showed");
            return false;
        }
        out_ << "  file: " << step.target << Qt::endl;
        const QString path = step.target;
        post(dialog, [dialog, path] {
            // Typed into the name box, as a user types a whole path there (selecting a file
            // leaves the box alone while it has the focus).
            dialog->selectFile(path);
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) name->setText(path);
            // QFileDialog makes accept protected while QDialog has it public. The call is virtual,
            // so the file dialog's own version still runs.
            static_cast<QDialog*>(dialog)->accept(); // the dialog's own checks run, as its button runs them
        });
        return true;
    }
    case Action::Close: {
        QWidget* w = findIn(reachableWindows(), step.target);
        // The search may also return a control inside a window, and closing that would merely hide
        // it.
        if (!w || !w->isWindow()) {
            why = QStringLiteral("no window \"%1\" open").arg(step.target);
            return false;
        }
        post(w, [w] { w->close(); });
        return true;
    }
    }
    return false;
}

// Does not end the player: the next ticks close what is open, under a fresh time limit, and unwind
// then finishes it as failed.
void Roteiro::fail(const QString& error)
{
    error_ = error;
    state_ = State::Unwinding;
    clock_.restart();
}

// Closes one window per tick, the modal one first because it blocks the others, and looks again at
// the next tick, since closing one may bring up another, such as a question.
void Roteiro::unwind()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal && visibleWindows().isEmpty()) {
        finish(State::Failed);
        return;
    }
    if (clock_.elapsed() > limitMs_) {
        // A window that will not close: every event loop is told to end, so the export returns.
        finish(State::Failed);
        QCoreApplication::exit(1);
        return;
    }
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        // The answers that change nothing: No, Cancel, else whatever ends the box.
        for (auto b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok})
            if (QAbstractButton* button = box->button(b)) {
                post(button, [button] { button->click(); });
                return;
            }
        // For a box with none of the three buttons above.
        post(box, [box] { box->reject(); });
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        post(dialog, [dialog] { dialog->reject(); });
    } else if (modal) {
        post(modal, [modal] { modal->close(); });
    } else {
        for (QWidget* w : visibleWindows()) {
            post(w, [w] { w->close(); });
            // One window at a time: the first is queued, and a later tick finds the next.
            return;
        }
    }
}

// The state is set before the timer stops, and waitUntilOver finds the player over at its next
// poll.
void Roteiro::finish(State state)
{
    state_ = state;
    timer_->stop();
}

} // namespace tulva::host
