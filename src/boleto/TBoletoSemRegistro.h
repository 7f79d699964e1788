#pragma once

#include "boleto/TBoleto.h"

namespace tulva::boleto {

// The boleto form of bank 399's unregistered collection: the generic grid in the older wording
// (cedente, sacado), an instalment box in place of the CIP, and on the payer's receipt the
// unregistered-collection heading, the beneficiary's two address lines, the cheque notes and a
// box for the bank's use.
class TBoletoSemRegistro : public TBoleto {
public:
    TBoletoSemRegistro();
};

void PreencheBoletoSemRegistro(TgbTitulo& titulo, TBoletoSemRegistro& form);

} // namespace tulva::boleto
