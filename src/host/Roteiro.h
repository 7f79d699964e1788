#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTextStream>

class QWidget;

class QTimer;
class QWidget;

namespace tulva::host {

// One line of a roteiro: what a user does next in the windows an export opened.
//
//   wait   <name>          a window or control shows (object name, or a window's class)
//   gone   <name>          no window or control of that name shows any more
//   type   <name> <text>   types the text into an edit or a memo (a date edit takes a date as it shows one,
//                          or picks the item of a list or of a radio group, or brings the page
//                          of that title of a page control to the front) and leaves it
//   click  <name>          clicks a button once it shows enabled
//   pick   <grid> <column>=<text>
//                          double-clicks the cell under that column title in the first row where
//                          it shows the text: the row becomes current, and the grid does what it
//                          does on a double-click (a lookup takes the row, a key cell opens its
//                          lookup)
//   mark   <grid> <column>=<text>
//                          adds the first row showing the text under that column to the grid's
//                          chosen rows, as a Ctrl+click on it: a grid of several chosen rows keeps
//                          the rows chosen before
//   push   <grid> <button column>@<column>=<text>
//                          clicks the button the grid draws in that row's cell under the button
//                          column, the row being the first where the column shows the text
//   answer <button> [text] answers the next message box (Ok, Yes, No, Cancel ...); with a text,
//                          the box must say it
//   file   <path>          fills the open or save dialog with the path and accepts it
//   close  <name>          closes a window
//
// A name may be qualified by its window ("F_ArquivoRemessa/B_Sair"). While a modal window is up,
// type, click, pick, mark and close reach only that window, as a user's hand would. Empty lines and lines
// starting with "#" are ignored.
struct RoteiroStep {
    enum class Action { Wait, Gone, Type, Click, Pick, Mark, Push, Answer, File, Close };
    Action action = Action::Wait;
    QString target; // a name; the button of answer; the path of file
    QString text;   // what type types; the text answer expects; the "column=text" of pick
    int line = 0;
    QString source; // the line as written
};

// Reads a roteiro; a line it does not understand is an error naming the line.
QList<RoteiroStep> ParseRoteiro(const QString& text);
QList<RoteiroStep> ReadRoteiro(const QString& file);

// Plays a roteiro from a timer, so its steps run inside whatever event loop is turning, the
// nested loops of modal windows and message boxes included. A step that does not find its target
// within the limit stops the run, and the windows still up are closed (message boxes answered
// No or Cancel, dialogs rejected). Every message box answered is printed on out.
class Roteiro : public QObject {
public:
    Roteiro(QList<RoteiroStep> steps, QTextStream& out, int limitMs = 10000);
    ~Roteiro() override;

    void start();
    // Turns the event loop until the run is over: every step done and every window closed, or
    // a failure and its windows closed.
    void waitUntilOver();

    bool over() const { return state_ == State::Done || state_ == State::Failed; }
    // Empty when every step ran and the windows closed.
    const QString& error() const { return error_; }
    const QStringList& messages() const { return messages_; }
    int stepsDone() const { return index_; }

private:
    enum class State { Idle, Running, Closing, Unwinding, Done, Failed };

    void tick();
    bool attempt(const RoteiroStep& step, QString& why);
    void fail(const QString& error);
    void unwind();
    void finish(State state);
    // Runs the action from the event loop rather than from the timer: an action that opens a
    // modal window returns only when the window closes, and the timer must go on meanwhile.
    template <typename Action> void post(QObject* context, Action action);

    QList<RoteiroStep> steps_;
    QTextStream& out_;
    int limitMs_;
    QTimer* timer_ = nullptr;
    QElapsedTimer clock_;
    State state_ = State::Idle;
    int index_ = 0;
    bool pending_ = false;
    // The modal window that was up as each action still running began, innermost last: while an
    // action runs (its handler turning the event loop between requests, say), the next step waits
    // unless the action itself put up a modal window of its own, as a user's hand would.
    QList<QWidget*> running_;
    QString error_;
    QStringList messages_;
};

// What a user sees up now, for a failure's message: the modal window's name and texts.
QString DescribeOpenWindows();

} // namespace tulva::host
