// The duvesca Sinop plant's sanitary certificate: the main plant's edible geometry always.
#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvescaSinop.h"

#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvesca.h"

namespace tulva::layouts::certificates {

void ImpressaoCertificadoSanitarioDuvescaSinop(FormularioCertificado& f)
{
    static const LeiauteArea leiaute{
        .comestivel = LeiauteDuvesca().comestivel,
        .outros = LeiauteDuvesca().comestivel,
        .regras = LeiauteDuvesca().regras,
    };
    ImprimeLeiauteArea(f, leiaute);
}

} // namespace tulva::layouts::certificates
