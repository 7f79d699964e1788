// A test's script in place of the user: answers to message boxes, modal runs and file dialogs.
#include "support/ScriptedUi.h"

namespace tulva::test {

ScriptedUi::ScriptedUi()
{
    platform::Messages::setScript([this](const platform::MessageRequest& request) {
        messages_.append(request);
        if (probe_) probe_(request);
        if (!answers_.empty()) {
            const auto button = answers_.front();
            answers_.pop_front();
            if (button != kEsc) return button;
            if (request.escapeButton != QMessageBox::NoButton) return request.escapeButton;
            for (auto b : {QMessageBox::Cancel, QMessageBox::No})
                if (request.buttons.testFlag(b)) return b;
            return request.buttons == QMessageBox::Ok ? QMessageBox::Ok : QMessageBox::NoButton;
        }
        for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            if (request.buttons.testFlag(b)) return b;
        return QMessageBox::NoButton;
    });
    platform::Dialogs::setModalScript([this](QDialog& dialog) {
        ++modalRuns_;
        if (modalSteps_.empty()) return int(QDialog::Rejected);
        auto step = std::move(modalSteps_.front());
        modalSteps_.pop_front();
        return step(dialog);
    });
    platform::Dialogs::setFileScript([this](const QString&, const QString&) {
        if (files_.empty()) return QString();
        QString name = files_.front();
        files_.pop_front();
        return name;
    });
}

ScriptedUi::~ScriptedUi()
{
    platform::Messages::setScript({});
    platform::Dialogs::setModalScript({});
    platform::Dialogs::setFileScript({});
}

QStringList ScriptedUi::texts() const
{
    QStringList out;
    for (const auto& m : messages_) out.append(m.text);
    return out;
}

} // namespace tulva::test
