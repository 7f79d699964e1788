#pragma once

#include "boleto/TBoleto.h"

namespace tulva::boleto {

// The boleto form of bank 021: the generic grid without bank-name labels, the bank's logo in
// every part, and the ASBACE key on the receipt, the registration and the compensation sheets.
class TBoleto021 : public TBoleto {
public:
    TBoleto021();
};

void PreencheBoleto021(TgbTitulo& titulo, TBoleto021& form);

} // namespace tulva::boleto
