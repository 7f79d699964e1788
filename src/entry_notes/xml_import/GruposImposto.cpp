#include "entry_notes/xml_import/GruposImposto.h"

#include <vector>

namespace tulva::entry_notes::xml_import {

namespace {

using Slot = QString ValoresImposto::*;

// One slot of a variant: the element whose text it takes, or a constant ("=0").
struct Campo {
    Slot slot;
    const char* elemento;
};

// A variant of a group: its element, how its situation reads (the origin digit before the CST,
// or the CSOSN alone, or the CST as written), its slots, and whether it is taken without a test
// when no earlier variant is present.
enum class Situacao { OrigemCST, CSOSN, CST };
struct Variante {
    const char* elemento;
    Situacao situacao;
    std::vector<Campo> campos;
    bool semTeste = false;
};

using V = ValoresImposto;

#define ICMS_PROPRIO {&V::aliquota, "pICMS"}, {&V::base, "vBC"}, {&V::valor, "vICMS"}
#define ICMS_ST {&V::aliquotaST, "pICMSST"}, {&V::baseST, "vBCST"}, {&V::valorST, "vICMSST"}, {&V::reducaoST, "pRedBCST"}

// The NF-e item's ICMS, in test order. ICMSPart fills the ICMS10 slots with its base reduction;
// ICMSST the withheld slots as ICMSSN500; the monophase groups (02, 15, 53, 61) the situation only.
const Variante kICMSItem[] = {
    {"ICMS00", Situacao::OrigemCST, {ICMS_PROPRIO}},
    {"ICMS02", Situacao::OrigemCST, {}},
    {"ICMS10", Situacao::OrigemCST, {ICMS_PROPRIO, ICMS_ST}},
    {"ICMS15", Situacao::OrigemCST, {}},
    {"ICMS20", Situacao::OrigemCST, {ICMS_PROPRIO, {&V::reducao, "pRedBC"}}},
    {"ICMS30", Situacao::OrigemCST, {ICMS_ST}},
    {"ICMS40", Situacao::OrigemCST, {{&V::valor, "vICMSDeson"}}},
    {"ICMS51", Situacao::OrigemCST, {ICMS_PROPRIO}},
    {"ICMS53", Situacao::OrigemCST, {}},
    {"ICMS60", Situacao::OrigemCST, {}},
    {"ICMS61", Situacao::OrigemCST, {}},
    {"ICMS70", Situacao::OrigemCST, {ICMS_PROPRIO, ICMS_ST, {&V::reducao, "pRedBC"}}},
    {"ICMS90", Situacao::OrigemCST, {ICMS_PROPRIO, ICMS_ST}},
    {"ICMSPart", Situacao::OrigemCST, {ICMS_PROPRIO, ICMS_ST, {&V::reducao, "pRedBC"}}},
    {"ICMSST", Situacao::OrigemCST, {{&V::base, "vBCSTRet"}, {&V::baseST, "vICMSSTRet"}}},
    {"ICMSSN101", Situacao::CSOSN, {{&V::aliquota, "pCredSN"}, {&V::valor, "vCredICMSSN"}}},
    {"ICMSSN102", Situacao::CSOSN, {}},
    {"ICMSSN201", Situacao::CSOSN, {{&V::aliquota, "pCredSN"}, {&V::valor, "vCredICMSSN"}}},
    {"ICMSSN202", Situacao::CSOSN, {}},
    {"ICMSSN500", Situacao::CSOSN, {{&V::base, "vBCSTRet"}, {&V::baseST, "vICMSSTRet"}}},
    {"ICMSSN900", Situacao::CSOSN, {ICMS_PROPRIO, ICMS_ST}, true},
};

// The CT-e's ICMS: a CT-e has no substitution of its own, so its ST slots stay empty.
const Variante kICMSCTe[] = {
    {"ICMS00", Situacao::CST, {ICMS_PROPRIO}},
    {"ICMS20", Situacao::CST, {ICMS_PROPRIO}},
    {"ICMS45", Situacao::CST, {{&V::aliquota, "=0"}, {&V::base, "=0"}, {&V::valor, "=0"}}},
    {"ICMS60", Situacao::CST, {}},
    {"ICMS90", Situacao::CST, {ICMS_PROPRIO}},
    {"ICMSOutraUF", Situacao::CST, {{&V::aliquota, "pICMSOutraUF"}, {&V::base, "vBCOutraUF"}, {&V::valor, "vICMSOutraUF"}}},
    {"ICMSSN", Situacao::CST, {}},
};

// IPINT before IPITrib: an item carrying both (not valid, but seen) reads as not taxed.
const Variante kIPI[] = {
    {"IPINT", Situacao::CST, {}},
    {"IPITrib", Situacao::CST, {{&V::aliquota, "pIPI"}, {&V::base, "vBC"}, {&V::valor, "vIPI"}}},
};

const Variante kPIS[] = {
    {"PISAliq", Situacao::CST, {{&V::aliquota, "pPIS"}, {&V::base, "vBC"}, {&V::valor, "vPIS"}}},
    {"PISNT", Situacao::CST, {}},
    {"PISOutr", Situacao::CST, {{&V::aliquota, "pPIS"}, {&V::base, "vBC"}, {&V::valor, "vPIS"}}},
    {"PISQtde", Situacao::CST, {{&V::valor, "vPIS"}}},
};

const Variante kCOFINS[] = {
    {"COFINSAliq", Situacao::CST, {{&V::aliquota, "pCOFINS"}, {&V::base, "vBC"}, {&V::valor, "vCOFINS"}}},
    {"COFINSNT", Situacao::CST, {}},
    {"COFINSOutr", Situacao::CST, {{&V::aliquota, "pCOFINS"}, {&V::base, "vBC"}, {&V::valor, "vCOFINS"}}},
    {"COFINSQtde", Situacao::CST, {{&V::valor, "vCOFINS"}}},
};

#undef ICMS_PROPRIO
#undef ICMS_ST

template <size_t N>
ValoresImposto le(const platform::XmlElement& grupo, const Variante (&variantes)[N])
{
    ValoresImposto v;
    for (const Variante& variante : variantes) {
        const platform::XmlElement e = grupo.child(variante.elemento);
        const QString codigo = e.text(variante.situacao == Situacao::CSOSN ? "CSOSN" : "CST");
        if (codigo.isEmpty() && !variante.semTeste) continue;
        v.situacao = variante.situacao == Situacao::OrigemCST ? e.text("orig") + codigo : codigo;
        for (const Campo& c : variante.campos)
            v.*c.slot = c.elemento[0] == '=' ? QString::fromLatin1(c.elemento + 1) : e.text(c.elemento);
        break;
    }
    return v;
}

} // namespace

ValoresImposto retornaICMSItem(const platform::XmlElement& icms, Geracao geracao)
{
    ValoresImposto v = le(icms, kICMSItem);
    if (geracao != Geracao::V3) v.reducaoST.clear(), v.reducao.clear();
    return v;
}

ValoresImposto retornaICMSCTe(const platform::XmlElement& imp) { return le(imp.child("ICMS"), kICMSCTe); }
ValoresImposto retornaIPIItem(const platform::XmlElement& ipi) { return le(ipi, kIPI); }
ValoresImposto retornaPISItem(const platform::XmlElement& pis) { return le(pis, kPIS); }
ValoresImposto retornaCOFINSItem(const platform::XmlElement& cofins) { return le(cofins, kCOFINS); }

} // namespace tulva::entry_notes::xml_import
