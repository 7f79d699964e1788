// The body every boleto export runs: the caller's dataset and printer from their addresses.
#include "layouts/duplicatas_boletos/Boletos.h"

#include "platform/Error.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts::duplicatas_boletos {

void ChamaBoleto(void (*corpo)(platform::Query&, platform::MatrixPrinter&), void* boletos, void* impressora)
{
    platform::Query* dataset = boletos ? *static_cast<platform::Query**>(boletos) : nullptr;
    if (!dataset || !impressora)
        throw platform::Error(QStringLiteral("A impressão de boletos precisa do conjunto de boletos e da impressora de quem a chama."));
    corpo(*dataset, *static_cast<platform::MatrixPrinter*>(impressora));
}

} // namespace tulva::layouts::duplicatas_boletos
