#pragma once

#include "entry_notes/base/JanelaAnexo.h"

namespace tulva::platform {
class DataSource;
} // namespace tulva::platform

namespace tulva::payables::detail {

// "Título Pagar Detalhe Anexos": one attachment of a payable, the current row of the detail's
// Q_TituloPagarAnexos, opened by the "Anexos" tab with NovoRegistro or AlteraRegistro and deleted
// with ExcluiRegistro; the attachment window of entry_notes/base (the file, the description, the
// row and its bytes in one unit), its bytes written by GravaArquivoAnexo.
class TF_Titulo_Pagar_Detalhe_Anexos : public entry_notes::JanelaAnexo {
    Q_OBJECT
public:
    // anexos: the detail's DS_TituloPagarAnexos.
    TF_Titulo_Pagar_Detalhe_Anexos(QWidget* parent, platform::DataSource* anexos);
};

} // namespace tulva::payables::detail
