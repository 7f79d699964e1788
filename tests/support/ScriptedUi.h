#pragma once

#include "platform/Dialogs.h"
#include "platform/Messages.h"

#include <QList>
#include <QString>

#include <deque>
#include <functional>

namespace tulva::test {

// Puts a script in place of the user while it lives: every message box is recorded and answered
// from the queue of answers (OK, or the first button offered, when the queue is empty), and every
// modal run is handed to the queue of modal steps (rejected when it is empty).
class ScriptedUi {
public:
    ScriptedUi();
    ~ScriptedUi();
    ScriptedUi(const ScriptedUi&) = delete;
    ScriptedUi& operator=(const ScriptedUi&) = delete;

    void answer(QMessageBox::StandardButton button) { answers_.push_back(button); }
    // The next box is left with Esc (or its close button): it answers its escape button, or as
    // Qt chooses without one (Cancel, else No, else the only button).
    void escape() { answers_.push_back(kEsc); }
    void onModal(std::function<int(QDialog&)> step) { modalSteps_.push_back(std::move(step)); }
    void saveAs(const QString& fileName) { files_.push_back(fileName); }
    // Runs while each message box is up, before it is answered (what the program holds then).
    void whileShown(std::function<void(const platform::MessageRequest&)> probe) { probe_ = std::move(probe); }

    const QList<platform::MessageRequest>& messages() const { return messages_; }
    QStringList texts() const;
    int modalRuns() const { return modalRuns_; }

private:
    static constexpr QMessageBox::StandardButton kEsc = QMessageBox::NoButton;
    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<std::function<int(QDialog&)>> modalSteps_;
    std::deque<QString> files_;
    QList<platform::MessageRequest> messages_;
    std::function<void(const platform::MessageRequest&)> probe_;
    int modalRuns_ = 0;
};

} // namespace tulva::test
