#pragma once

#include "frame/Recusa.h"

#include <QMessageBox>
#include <QString>

namespace tulva::payables {

// A refusal of the given kind, focusing campo (a control's objectName) when given: the payables
// rooms' checks return these and the windows show them through the frame.
inline frame::Recusa Refusa(const QString& texto, QMessageBox::Icon tipo, const QString& campo = {})
{
    return frame::Recusa{texto, {}, campo, tipo, {}};
}

} // namespace tulva::payables
