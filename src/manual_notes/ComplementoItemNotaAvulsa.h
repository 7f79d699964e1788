#pragma once

#include <QString>
#include <QVariant>

#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// One item of the NF-e a complementary note references, with the taxes its new items copy
// (`Q_ImpostosNotaComplemento`): the situations as the item stores them (CST_ICMS and CST_IPI in
// three digits, CST_PIS and CST_COFINS in two).
struct ImpostosNotaComplemento {
    QString codigoProduto;
    QVariant cfop;
    QString cstIcms, cstIpi, cstPis, cstCofins;
    QVariant aliquotaIcms, modalidadeIcms, aliquotaReducao, modalidadeIcmsSt, aliquotaIcmsSt, aliquotaReducaoSt, aliquotaIpi,
        aliquotaPis, aliquotaCofins, ivaInciso, aliqIcmsInternaUfDestino, percentualIcmsInterPart, aliqIntReducaoDestDifal,
        aliquotaIcmsInter, percentualCombatePobreza, icmsDiferido;
};
// The items of the referenced NF-e in their order; none without a reference.
std::vector<ImpostosNotaComplemento> LeImpostosNotaComplemento(platform::Connection& banco, const QVariant& idNotaFiscal);
// CopiaImpostosNotaReferenciada's row: the referenced item of the product, else the first;
// nullptr when the NF-e has no items.
const ImpostosNotaComplemento* ImpostosDoProduto(const std::vector<ImpostosNotaComplemento>& itens, const QString& codigoProduto);

} // namespace tulva::manual_notes
