// The boleto rules of bank 246.
#include "boleto/Bancos.h"

namespace tulva::boleto {

// The number, barcode and boleto rules are bank 212's.
QString TgbBanco246::GetNomeBanco() const { return QStringLiteral("ABC do Brasil"); }

} // namespace tulva::boleto
