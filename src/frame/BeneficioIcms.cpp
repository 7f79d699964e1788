/*
 * Two independent lookups on the caller's connection, each a single query filtered by company code
 * that returns one value, converted to a number or a flag.
 */
#include "frame/BeneficioIcms.h"

#include "platform/Connection.h"

namespace tulva::frame {

using namespace Qt::StringLiterals;

int ExigeBeneficioFiscalIcms(platform::Connection& banco, double empresa)
{
    // An aggregate without GROUP BY returns one row even when no company matches, so COALESCE
    // turns that case and a Null column alike into 0.
    return banco.scalar(u"SELECT COALESCE(max(exige_beneficio_fiscal_icms), 0) FROM tulva_fis.empresa WHERE codigo_empresa = :empresa"_s,
                        {{u"empresa"_s, empresa}})
        .toInt();
}

bool EmpresaPossuiBeneficioIcms(platform::Connection& banco, const QString& cst, double empresa)
{
    return banco
        .scalar(u"SELECT EXISTS (SELECT 1 FROM tulva_fis.empresa_beneficio_icms WHERE codigo_empresa = :empresa AND codigo_situacao_tributaria = :cst)"_s,
                {{u"empresa"_s, empresa}, {u"cst"_s, cst}})
        .toBool();
}

} // namespace tulva::frame
