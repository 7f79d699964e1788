#include "frame/TF_PesquisaGlobal2.h"

namespace tulva::frame {

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("F_PesquisaGlobal2")); }

} // namespace tulva::frame
