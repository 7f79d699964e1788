#include "frame/TF_PesquisaGlobal5.h"

namespace tulva::frame {

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("F_PesquisaGlobal5")); }

} // namespace tulva::frame
