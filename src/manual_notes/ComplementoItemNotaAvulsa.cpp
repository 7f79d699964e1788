// The taxes a complementary manual note's items copy from the items of the NF-e it references.
#include "manual_notes/ComplementoItemNotaAvulsa.h"

#include "platform/Connection.h"

namespace tulva::manual_notes {

using namespace Qt::StringLiterals;

// Loads the tax values of a referenced NF-e and picks the row a new item copies.
// LeImpostosNotaComplemento reads the items once, in id order, and ImpostosDoProduto then searches
// that list without touching the database. The order matters, because the first item is also the
// fallback for a product the NF-e does not have.
std::vector<ImpostosNotaComplemento> LeImpostosNotaComplemento(platform::Connection& banco, const QVariant& idNotaFiscal)
{
    std::vector<ImpostosNotaComplemento> itens;
    if (idNotaFiscal.isNull()) return itens;
    auto r = banco.exec(uR"(
SELECT i.codigo_produto::text, i.cfop, lpad(i.cst_icms::text, 3, '0'), lpad(i.cst_ipi::text, 3, '0'), '0' || i.cst_pis::text,
       '0' || i.cst_cofins::text, i.aliquota_icms, i.modalidade_icms, i.aliquota_reducao, i.modalidade_icms_st, i.aliquota_icms_st,
       i.aliquota_reducao_st, i.aliquota_ipi, i.aliquota_pis, i.aliquota_cofins, i.iva_inciso, i.aliq_icms_interna_uf_destino,
       i.percentual_icms_inter_part, i.aliq_int_reducao_dest_difal, i.aliquota_icms_inter, i.percentual_combate_pobreza,
       i.icms_diferido
  FROM tulva_nfe.item_nota i
 WHERE i.id_nota_fiscal = :ID_NOTA_FISCAL
 ORDER BY i.id_item_nota)"_s,
                        {{u"ID_NOTA_FISCAL"_s, idNotaFiscal}});
    itens.reserve(size_t(r.rowCount()));
    for (int l = 0; l < r.rowCount(); ++l) {
        int k = 0;
        const auto v = [&] { return r.value(l, k++); };
        ImpostosNotaComplemento i;
        i.codigoProduto = v().toString();
        i.cfop = v();
        i.cstIcms = v().toString();
        i.cstIpi = v().toString();
        i.cstPis = v().toString();
        i.cstCofins = v().toString();
        // Filled by position: this list must follow the SELECT from aliquota_icms to
        // icms_diferido, or the values land in the wrong fields unnoticed. They stay QVariant, so
        // a Null differs from a rate of 0.
        for (QVariant* c : {&i.aliquotaIcms, &i.modalidadeIcms, &i.aliquotaReducao, &i.modalidadeIcmsSt, &i.aliquotaIcmsSt,
                            &i.aliquotaReducaoSt, &i.aliquotaIpi, &i.aliquotaPis, &i.aliquotaCofins, &i.ivaInciso,
                            &i.aliqIcmsInternaUfDestino, &i.percentualIcmsInterPart, &i.aliqIntReducaoDestDifal, &i.aliquotaIcmsInter,
                            &i.percentualCombatePobreza, &i.icmsDiferido})
            *c = v();
        itens.push_back(std::move(i));
    }
    return itens;
}

// The result points into the caller's vector, so it is valid only while that vector lives
// unchanged. When a product appears twice, the earlier item wins.
const ImpostosNotaComplemento* ImpostosDoProduto(const std::vector<ImpostosNotaComplemento>& itens, const QString& codigoProduto)
{
    if (itens.empty()) return nullptr;
    for (const auto& i : itens)
        if (i.codigoProduto == codigoProduto.trimmed()) return &i;
    return &itens.front();
}

} // namespace tulva::manual_notes
