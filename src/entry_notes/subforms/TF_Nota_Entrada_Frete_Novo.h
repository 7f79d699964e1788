#pragma once

#include "frame/TF_DetailGrid2.h"

class QPushButton;

namespace tulva::platform {
class DBEdit;
class DBText;
} // namespace tulva::platform

namespace tulva::entry_notes {
class VinculosNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// "Rateio de Frete": one of the entry notes whose freight the note being edited (a freight bill)
// covers, the current row of the detail window's freight apportionment: the covered note's
// supplier (its lookup, F3, and its name on leaving the box) and its number (its lookup over the
// supplier's notes in the freight note's company, enabled while a supplier is given). Saving
// resolves the number to the covered note (ObtemSequencialNota): several notes of that number
// offer a choice; a number that names no note, a text that is no number or a cancelled choice is
// refused and nothing is saved.
class TF_Nota_Entrada_Frete_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Frete_Novo(VinculosNotaEntrada& detalhe);

    platform::DBEdit* DBEdit1 = nullptr; // CODIGO_FORNECEDOR
    QPushButton* b_fornecedor = nullptr;
    platform::DBText* DBText1 = nullptr; // RAZAO_SOCIAL
    platform::DBEdit* DBEdit2 = nullptr; // NOTA_ENTRADA
    QPushButton* b_Nota = nullptr;

    void b_fornecedorClick();
    void DBEdit1Exit();
    void b_NotaClick();
    // The typed number resolved to SEQUENCIAL_NOTA_ENTRADA; false (after the message) when it
    // names no note of the supplier and company or the choice among several was cancelled.
    bool ObtemSequencialNota();
    void B_NovoClick() override;
    void B_GravaClick() override;

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    platform::Query& linha();
    VinculosNotaEntrada& detalhe_;
};

} // namespace tulva::entry_notes::subforms
