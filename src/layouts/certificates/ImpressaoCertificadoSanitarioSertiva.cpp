// The sertiva sanitary certificate: the duvesca main plant's tables with its own lines and shift.
#include "layouts/certificates/ImpressaoCertificadoSanitarioSertiva.h"

#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvesca.h"

namespace tulva::layouts::certificates {

namespace {

const LeiauteArea& LeiauteSertiva()
{
    static const LeiauteArea leiaute = [] {
        LeiauteArea l = LeiauteDuvesca();
        // Edible: 16 rows from 18, every column 4 to the right; the place and date on line 49 at
        // 57, 96, 112 and 146 as printed (before the shift below).
        l.comestivel.primeiraLinha = 18;
        l.comestivel.linhasPagina = 16;
        l.comestivel.desloca = 4;
        l.comestivel.totais.local = {49, 53};
        l.comestivel.totais.dia = {49, 92};
        l.comestivel.totais.mes = {49, 108};
        l.comestivel.totais.ano = {49, 142};
        // Other products: 14 rows from 18, the main plant's columns and totals.
        l.outros.primeiraLinha = 18;
        return l;
    }();
    return leiaute;
}

} // namespace

void ImpressaoCertificadoSanitarioSertiva(FormularioCertificado& f) { ImprimeLeiauteArea(f, LeiauteSertiva()); }

void impressao_certificado_sanitario_sertiva(FormularioCertificado& f) { ImpressaoCertificadoSanitarioSertiva(f); }

} // namespace tulva::layouts::certificates
