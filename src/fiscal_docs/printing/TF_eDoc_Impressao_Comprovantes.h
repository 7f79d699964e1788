#pragma once

#include "frame/TF_Print_Form.h"

class QCheckBox;

namespace tulva::fiscal_docs::printing {

// Which of the delivery proof and the stub list to print ("Impressão Comprovantes"): both boxes
// ticked on opening. "&Visualiza" and "Im&prime" close the dialog with Accepted (vVisualiza 1 and
// 0) only when a box is ticked; with none they warn "Não foi selecionado uma opção para
// impressão!" and it stays open. "&Sair" (or closing) leaves it Rejected.
class TF_eDoc_Impressao_Comprovantes : public frame::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDoc_Impressao_Comprovantes(QWidget* parent = nullptr);

    QCheckBox* cbxComprovanteEntrega = nullptr;
    QCheckBox* cbxRelacaoCanhotos = nullptr;
    int vVisualiza = 0;

protected:
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;

private:
    void confirma(int visualiza);
};

// Whether the choice may close: at least one report chosen.
bool EscolhaComprovantesValida(bool comprovanteEntrega, bool relacaoCanhotos);

} // namespace tulva::fiscal_docs::printing
