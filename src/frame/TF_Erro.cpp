#include "frame/TF_Erro.h"

namespace tulva::frame {

TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("F_Erro")); }

} // namespace tulva::frame
