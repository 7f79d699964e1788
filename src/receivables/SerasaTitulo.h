#pragma once

#include "platform/FormBuilder.h"

class QGroupBox;
class QPushButton;

namespace tulva::receivables {

// The tab "Serasa/PEFIN": the group " Origem " (the titles of the credit-bureau item that holds
// the title) and the group "Boleto Destino" (that item's negotiation boleto) with its
// "Visualiza", disabled until the item's boleto is listed. The lists and the button's action
// come with the boleto section, which fills the two groups.
class AbaSerasa {
public:
    AbaSerasa(const platform::FormBuilder& ui, platform::Area pagina);

    QGroupBox* gbOrigemSerasa = nullptr;
    QGroupBox* gbBoletoSerasa = nullptr;
    QPushButton* B_VisualizaSerasa = nullptr;
};

} // namespace tulva::receivables
