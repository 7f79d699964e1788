#pragma once

#include "frame/TF_DetailGrid2.h"

namespace tulva::platform {
class DBEdit;
class DBRadioGroup;
} // namespace tulva::platform

class QWidget;

namespace tulva::entry_notes {
class TributacaoNotaEntrada;
}

namespace tulva::entry_notes::subforms {

// "Nota Entrada Tributação Detalhe ": a tax line typed by hand into the note's summary, the current
// row of the detail window's summary (through its source), on the panel PnlTributacao: the base,
// the tax type (ICMS, IPI), the treatment (of which only "Isentas" and "Outras" may be chosen), the
// rate (its exit makes the value rate x base / 100), the value, the corresponding ICMS rate and the
// observations. A new line, or a typed one, of a note that is not a freight note may be edited;
// otherwise all but the observations are locked. Leaving the treatment on a new line takes the
// observation configured for the box's CFOP.
class TF_Nota_Entrada_Detalhe_Tributacao_Novo : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Tributacao_Novo(TributacaoNotaEntrada& detalhe);

    QWidget* PnlTributacao = nullptr;
    platform::DBEdit* DBEdit1 = nullptr; // BASE_CALCULO
    platform::DBRadioGroup* rtipoimposto = nullptr;
    platform::DBRadioGroup* cx = nullptr;
    platform::DBEdit* DBEdit2 = nullptr; // ALIQUOTA
    platform::DBEdit* DBEdit3 = nullptr; // IMPOSTO_CREDITADO
    platform::DBEdit* DBEdit4 = nullptr; // ALIQUOTA_ICMS_CORRESP
    platform::DBEdit* DBEdit5 = nullptr; // OBSERVACOES

    void HabilitaDesabilita();
    void DBEdit2Exit();
    void cxExit();
    void B_NovoClick() override;

protected:
    void FormShow() override;

private:
    TributacaoNotaEntrada& detalhe_;
};

} // namespace tulva::entry_notes::subforms
