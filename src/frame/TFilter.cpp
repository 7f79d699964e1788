// The small OK/Cancel dialog base.
#include "frame/TFilter.h"

#include "platform/Uncaught.h"

#include <QPushButton>

namespace tulva::frame {

TFilter::TFilter(QWidget* parent) : TF_Global_Form(parent)
{
    setSizeGripEnabled(false);
    B_OK = AdicionaBotao(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = AdicionaBotao(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));
    platform::Connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    platform::Connect(B_Cancela, &QPushButton::clicked, this, [this] { B_CancelaClick(); });
}

TFilter5::TFilter5(QWidget* parent) : TF_Global_Form5(parent)
{
    SpeedButton2 = AdicionaBotao(QStringLiteral("SpeedButton2"), QStringLiteral("&OK"));
    SpeedButton1 = AdicionaBotao(QStringLiteral("SpeedButton1"), QStringLiteral("&Cancela"));
    connect(SpeedButton2, &QPushButton::clicked, this, &QDialog::accept);
    connect(SpeedButton1, &QPushButton::clicked, this, &QDialog::reject);
}

} // namespace tulva::frame
