/*
 * Builds a bare dialog that has a parent and an object name.
 */
#include "collection_files/TF_PesquisaGlobal7.h"

namespace tulva::cob {

TF_PesquisaGlobal7::TF_PesquisaGlobal7(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal7"));
}

} // namespace tulva::cob
