#include "frame/TF_PesquisaGlobal.h"

namespace tulva::frame {

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("F_PesquisaGlobal")); }

} // namespace tulva::frame
