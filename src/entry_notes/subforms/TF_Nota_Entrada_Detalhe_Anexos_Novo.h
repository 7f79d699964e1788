#pragma once

#include "entry_notes/base/JanelaAnexo.h"

namespace tulva::platform {
class DataSource;
} // namespace tulva::platform

namespace tulva::entry_notes::subforms {

// "Detalhes Anexos": one attachment of the entry note being edited, the current row of the
// detail's Q_NotaEntradaAnexos (a note's own row, TIPO "N"): base/'s attachment window, the bytes
// written into TULVA_MAT.NOTA_ENTRADA_ANEXOS.ARQUIVO in the save's unit.
class TF_Nota_Entrada_Detalhe_Anexos_Novo : public JanelaAnexo {
    Q_OBJECT
public:
    // anexos: the detail's DS_NotaEntradaAnexos.
    TF_Nota_Entrada_Detalhe_Anexos_Novo(QWidget* parent, platform::DataSource* anexos);
};

} // namespace tulva::entry_notes::subforms
