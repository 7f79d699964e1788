// "Motivo para Liberação do Pedido": the reason of an order enabled without its SEFAZ lookup.
#include "orders/TF_MotivoSintegra.h"

#include "platform/FormBuilder.h"
#include "platform/Messages.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tulva::orders {

using namespace Qt::StringLiterals;

// The exit button becomes "&Ok", so leaving through it confirms. The result is `ok` together with
// Memo1's text.
TF_MotivoSintegra::TF_MotivoSintegra(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(u"F_MotivoSintegra"_s);
    setWindowTitle(u"Motivo para Liberação do Pedido"_s);
    B_Sair->setText(u"&Ok"_s);
    B_Sair->setToolTip(u"Ok e Fechar a tela"_s);
    SpeedButton1 = AdicionaBotao(u"SpeedButton1"_s, u"&Cancelar"_s, u"Cancelar"_s);
    platform::FormBuilder ui(this);
    platform::Area corpo = ui.area(Corpo, platform::Arrange::Column);
    Memo1 = corpo.make<QPlainTextEdit>(u"Memo1"_s, {}, platform::grow());
    ui.on(SpeedButton1, [this] { SpeedButton1Click(); });
    resize(420, 220);
}

void TF_MotivoSintegra::FormShow()
{
    TF_Single_Form5::FormShow();
    // Closing by the title bar without pressing a button therefore counts as not confirmed.
    ok = false;
}

void TF_MotivoSintegra::B_SairClick()
{
    ok = true;
    close();
}

void TF_MotivoSintegra::SpeedButton1Click()
{
    ok = false;
    close();
}

// Both buttons and the title bar end here, so the reason is checked in one place and only for a
// confirmation.
void TF_MotivoSintegra::closeEvent(QCloseEvent* event)
{
    if (ok && Memo1->toPlainText().isEmpty()) {
        platform::Messages::padrao(u"Informe um Motivo!"_s, QMessageBox::Warning);
        // Withdraws the confirmation along with the close; otherwise a later close by the title
        // bar would still count as Ok.
        ok = false;
        event->ignore();
        return;
    }
    TF_Single_Form5::closeEvent(event);
}

} // namespace tulva::orders
