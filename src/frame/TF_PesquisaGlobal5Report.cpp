#include "frame/TF_PesquisaGlobal5Report.h"

namespace tulva::frame {

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent) : QDialog(parent) { setObjectName(QStringLiteral("F_PesquisaGlobal5Report")); }

} // namespace tulva::frame
