#pragma once

#include <QDialog>
#include <QString>

#include <functional>

namespace tulva::platform {

// Modal runs of windows and dialogs, and the file dialogs, go through here for the same reason
// messages go through Messages: a test puts a script in place of the user.
class Dialogs {
public:
    // Runs the dialog modally and returns its result (QDialog::Accepted or Rejected, or the
    // value the dialog was done with).
    static int exec(QDialog& dialog);

    // A file to save or open; empty when the user cancels. A name chosen to save without an
    // extension takes defaultSuffix (when given, without its dot), as the dialog adds it.
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                const QString& filter, const QString& defaultSuffix = {});
    static QString openFileName(QWidget* parent, const QString& caption, const QString& folder,
                                const QString& filter);
    // A folder, starting at start (when given); empty when the user cancels.
    static QString folderName(QWidget* parent, const QString& caption, const QString& start);

    // Tests: the modal script gets the dialog (its controls can be filled and its buttons
    // clicked) and returns the result; the file script gets the caption and returns the name.
    using ModalScript = std::function<int(QDialog&)>;
    using FileScript = std::function<QString(const QString& caption, const QString& suggested)>;
    static void setModalScript(ModalScript script);
    static void setFileScript(FileScript script);
};

} // namespace tulva::platform
