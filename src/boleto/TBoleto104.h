#pragma once

#include "boleto/TBoleto.h"

namespace tulva::boleto {

// The boleto form of bank 104: the generic grid with the bank's captions and no CIP box; the
// payer's receipt carries the typeable line in its header, the cheque notes and the bank's
// service numbers.
class TBoleto104 : public TBoleto {
public:
    TBoleto104();
};

void PreencheBoleto104(TgbTitulo& titulo, TBoleto104& form);

} // namespace tulva::boleto
