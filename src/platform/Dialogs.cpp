// Modal runs and file dialogs, through a point a test can script.
#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

namespace tulva::platform {

namespace {

Dialogs::ModalScript& modalScript()
{
    static Dialogs::ModalScript s;
    return s;
}

Dialogs::FileScript& fileScript()
{
    static Dialogs::FileScript s;
    return s;
}

} // namespace

int Dialogs::exec(QDialog& dialog)
{
    if (modalScript()) {
        // The window is shown as it would be, so its show handlers run, but nothing waits on it.
        dialog.setModal(true);
        dialog.show();
        const int result = modalScript()(dialog);
        dialog.hide();
        dialog.setResult(result);
        return result;
    }
    return dialog.exec();
}

namespace {

// The name with the default extension when it has none of its own.
QString ComExtensao(const QString& nome, const QString& extensao)
{
    if (nome.isEmpty() || extensao.isEmpty() || !QFileInfo(nome).suffix().isEmpty()) return nome;
    return nome + u'.' + extensao;
}

} // namespace

QString Dialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QString& filter,
                              const QString& defaultSuffix)
{
    if (fileScript()) return ComExtensao(fileScript()(caption, suggested), defaultSuffix);
    if (defaultSuffix.isEmpty()) return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
    QFileDialog dialogo(parent, caption, suggested, filter);
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setDefaultSuffix(defaultSuffix);
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
    return ComExtensao(dialogo.selectedFiles().constFirst(), defaultSuffix);
}

QString Dialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    if (fileScript()) return fileScript()(caption, folder);
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString Dialogs::folderName(QWidget* parent, const QString& caption, const QString& start)
{
    if (fileScript()) return fileScript()(caption, start);
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

void Dialogs::setModalScript(ModalScript s) { modalScript() = std::move(s); }
void Dialogs::setFileScript(FileScript s) { fileScript() = std::move(s); }

} // namespace tulva::platform
