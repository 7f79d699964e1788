// The filter panel of a list window.
#include "collection_files/base/TtlFiltro.h"

#include "frame/TCF_Global_Form7.h"
#include "platform/DBControls.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <typeinfo>

namespace tulva::cob {

TtlFiltro::TtlFiltro(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("tlFiltro"));
    setFixedHeight(50);
    auto* interno = new QFrame(this);
    interno->setFrameStyle(QFrame::Panel | QFrame::Raised);
    interno->setFixedWidth(29);
    auto* botoes = new QVBoxLayout(interno);
    botoes->setContentsMargins(1, 1, 1, 1);
    botoes->addStretch();
    BtnSearch = new QToolButton(interno);
    BtnSearch->setObjectName(QStringLiteral("BtnSearch"));
    BtnSearch->setAutoRaise(true);
    BtnSearch->setText(QStringLiteral("..."));
    BtnClear = new QToolButton(interno);
    BtnClear->setObjectName(QStringLiteral("BtnClear"));
    BtnClear->setAutoRaise(true);
    BtnClear->setText(QStringLiteral("x"));
    botoes->addWidget(BtnSearch);
    botoes->addWidget(BtnClear);
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(2, 2, 2, 2);
    linha->addStretch();
    linha->addWidget(interno);
    connect(BtnSearch, &QToolButton::clicked, this, [this] { platform::Guarded([this] { Param(); }); });
    connect(BtnClear, &QToolButton::clicked, this, [this] { platform::Guarded([this] { Clear(); }); });
}

void TtlFiltro::setHintButton(const QString& hint)
{
    TelvarroOptions.HintButton = hint;
    BtnSearch->setToolTip(hint);
    BtnClear->setToolTip(QStringLiteral("Limpar Filtro"));
}

void TtlFiltro::Param()
{
    platform::Dataset* lista = TelvarroOptions.MainTable;
    if (!lista) throw platform::Error(QStringLiteral("Propriedade MainTable não Informada"));
    if (OnParam) OnParam(*this);
    lista->close();
    lista->open();
    if (lista->isEmpty() && TelvarroOptions.ShowMessage) throw platform::Error(TelvarroOptions.MsgNotFound);
}

void TtlFiltro::Clear()
{
    if (TelvarroOptions.MainTable) TelvarroOptions.MainTable->close();
    for (QObject* filho : children()) {
        // By exact class: a control derived from these keeps its own content.
        const std::type_info& classe = typeid(*filho);
        if (classe == typeid(QLineEdit) || classe == typeid(platform::TNumEdit)) static_cast<QLineEdit*>(filho)->clear();
        else if (classe == typeid(QDateEdit)) static_cast<QDateEdit*>(filho)->clear();
        else if (classe == typeid(QComboBox)) static_cast<QComboBox*>(filho)->setCurrentIndex(0);
    }
}

} // namespace tulva::cob
