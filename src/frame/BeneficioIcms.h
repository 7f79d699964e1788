#pragma once

#include <QString>

namespace tulva::platform {
class Connection;
}

namespace tulva::frame {

// The company's EXIGE_BENEFICIO_FISCAL_ICMS (0 when Null or no company): the ICMS relief of the
// manual and entry notes' items is computed exactly when it is 1.
int ExigeBeneficioFiscalIcms(platform::Connection& banco, double empresa);

// Whether the company has a fiscal benefit for the ICMS situation (TULVA_FIS.EMPRESA_BENEFICIO_ICMS).
bool EmpresaPossuiBeneficioIcms(platform::Connection& banco, const QString& cst, double empresa);

} // namespace tulva::frame
