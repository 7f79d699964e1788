// The small record window on a dataset's current record: new, alter and consult modes.
#include "frame/TF_Detail_Grid.h"

#include "platform/Dataset.h"
#include "platform/Dialogs.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"

#include <QPushButton>

namespace tulva::frame {

TF_Detail_Grid::TF_Detail_Grid(QWidget* parent) : TF_Global_Form(parent)
{
    setWindowTitle(QStringLiteral("Inserir o nome"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(false);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    platform::Connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    platform::Connect(B_Cancela, &QPushButton::clicked, this, [this] { B_CancelaClick(); });
}

int TF_Detail_Grid::NovoRegistro(platform::Dataset& dataset) { return mostra(dataset, u'N'); }
int TF_Detail_Grid::AlteraRegistro(platform::Dataset& dataset) { return mostra(dataset, u'A'); }
int TF_Detail_Grid::ConsultaRegistro(platform::Dataset& dataset) { return mostra(dataset, u'C'); }

int TF_Detail_Grid::mostra(platform::Dataset& dataset, QChar modo)
{
    operation = modo;
    MainTable = &dataset;
    return platform::Dialogs::exec(*this);
}

void TF_Detail_Grid::FormShow()
{
    press_ok = false;
    if (!MainTable) {
        // Nothing to edit: the window goes, and the error says why (the host goes on running).
        QMetaObject::invokeMethod(this, [this] { reject(); }, Qt::QueuedConnection);
        throw platform::Error(QStringLiteral("Procedimento inválido de ativação do formulário."));
    }
    if (operation == u'A') {
        MainTable->edit();
        if (FirstTabField) FirstTabField->setFocus();
    } else if (operation == u'N') {
        MainTable->append();
        if (FirstTabField) FirstTabField->setFocus();
    } else if (operation == u'C') {
        // Every control that can take the focus is shown locked; only "&OK" (which closes) stays.
        for (QWidget* w : findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || w->window() != this) continue;
            ObjectField = w;
            ObjectFieldClass = QString::fromLatin1(w->metaObject()->className());
            w->setEnabled(false);
        }
        B_OK->setEnabled(true);
    }
}

void TF_Detail_Grid::B_OKClick()
{
    press_ok = true;
    if (operation == u'A') {
        MainTable->post();
        MainTable->refresh();
        accept();
    } else if (operation == u'C') {
        accept();
    } else if (operation == u'N') {
        MainTable->post();
        MainTable->refresh();
        MainTable->append();
        if (FirstTabField) FirstTabField->setFocus();
    }
}

void TF_Detail_Grid::B_CancelaClick()
{
    if (MainTable) MainTable->cancel();
    reject();
}

void TF_Detail_Grid::done(int result)
{
    // What is still being typed goes: the record of an alter or consult that was not confirmed,
    // and in new mode the empty record "&OK" appended after posting the last one.
    if (MainTable && MainTable->editing())
        MainTable->cancel();
    QDialog::done(result);
}

} // namespace tulva::frame
