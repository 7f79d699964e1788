#pragma once

#include "entry_notes/xml_import/Geracao.h"
#include "platform/XmlSchema.h"

#include <QString>

namespace tulva::entry_notes::xml_import {

// The values of one tax group of a document item, as written in the XML (digits with a decimal
// point); a slot the group's variant does not fill stays empty. The later steps convert them
// through platform/Numbers.h.
struct ValoresImposto {
    QString situacao;
    QString aliquota;  // AliquotaICMS, AliquotaIPI, AliquotaPIS, AliquotaCOFINS
    QString base;      // BaseICMS, ...
    QString valor;     // ValorICMS, ...
    QString aliquotaST;   // AliquotaICMSST
    QString baseST;       // BaseICMSST
    QString valorST;      // ValorICMSST
    QString reducaoST;    // AliquotaICMSReducaoST
    QString reducao;      // AliquotaICMSReducao
    bool operator==(const ValoresImposto&) const = default;
};

// The five readers, one routine over the tables of variants of GruposImposto.cpp. Each takes the
// group element, finds the first variant present (its CST or CSOSN not empty) and copies its
// values; none present gives every slot empty.
// retornaICMSItem: the item's imposto/ICMS of an NF-e. The V2 and V1 forms read seven slots (no
// reductions).
ValoresImposto retornaICMSItem(const platform::XmlElement& icms, Geracao geracao = Geracao::V3);
// retornaICMSCTe: the CT-e's infCte/imp.
ValoresImposto retornaICMSCTe(const platform::XmlElement& imp);
// retornaIPIItem, retornaPISItem, retornaCOFINSItem: the item's imposto/IPI, PIS, COFINS.
ValoresImposto retornaIPIItem(const platform::XmlElement& ipi);
ValoresImposto retornaPISItem(const platform::XmlElement& pis);
ValoresImposto retornaCOFINSItem(const platform::XmlElement& cofins);

} // namespace tulva::entry_notes::xml_import
