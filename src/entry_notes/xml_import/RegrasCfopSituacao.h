#pragma once

#include "entry_notes/xml_import/Geracao.h"

#include <QString>

#include <optional>

namespace tulva::entry_notes::xml_import {

// The company-side CFOP and situation codes of an item row: the rules as data, apart from the
// dataset and the database.

// The CFOP rule of an NF-e: a supplier's output CFOP beginning 5, 6 or 7 admits only entry natures
// beginning 1, 2 or 3; any other first digit (and every CT-e) has no rule.
std::optional<int> digitoRegraCFOP(bool cte, const QString& cfopDe);

// The switches of the one candidate statement (kCandidatosCFOP) for a row: the rule's first digit
// when there is a rule; else the nature type, "DE" when the issuer's supplier state is the company's,
// "FE" otherwise (an issuer that is no supplier too), dropped when the category permits interstate
// transport and lists the company's state as an exception.
struct SwitchesCFOP {
    std::optional<int> digito;
    QString tipoNatureza; // empty: any type
};
SwitchesCFOP switchesCFOP(bool cte, const QString& cfopDe, const QString& ufFornecedor, const QString& ufEmpresa, bool excecaoCategoria);
// The same in each form: the middle form's rule holds for every document, CT-e included, and it
// has no category exception; the oldest has no rule nor exception, the nature type always.
SwitchesCFOP switchesCFOP(Geracao geracao, bool cte, const QString& cfopDe, const QString& ufFornecedor, const QString& ufEmpresa,
                          bool excecaoCategoria);

// The entry natures a row may take, one bound statement: :digito (Null: no rule), :tipo_natureza
// (Null: any), :codigo (Null: the whole list, as the CFOP lookup shows it; else that code only).
extern const char* const kCandidatosCFOP;

// validaCFOPOperacao: the refusal's text when CfopPara's first digit does not fit the operation,
// empty when it fits. NF-e: by the supplier CFOP (5 -> 1, 6 -> 2, 7 -> 3); CT-e: by the carrier's
// and the company's states (same: 1, else 2), any digit with the category's exception.
QString validaCFOPOperacao(const QString& nNF, bool cte, const QString& cfopDe, const QString& cfopPara, const QString& uf,
                           const QString& ufDestinatario, bool excecaoCategoria);
// The same in each form: the middle form checks every document by the supplier CFOP and its text
// begins "O CFOP informado " without the document number; the oldest checks nothing.
QString validaCFOPOperacao(Geracao geracao, const QString& nNF, bool cte, const QString& cfopDe, const QString& cfopPara,
                           const QString& uf, const QString& ufDestinatario, bool excecaoCategoria);

// A situation's refusal ("ICMS inválido.", "IPI inválido.", "PIS/Cofins inválido.") as the form
// tells it: the middle form after the document number and " - ".
QString situacaoRecusada(Geracao geracao, const QString& nNF, const QString& texto);

// The "% Redução" check of a typed, non-empty percentage: the refusal's text, empty when accepted.
QString validaReducaoIcms(const QString& icmsPara);

// Whether a row's rate cell can be edited, from that row's situation: in an NF-e never (but the
// PIS and COFINS rates when the remembered default rates allow it); in a CT-e when the situation's
// tax type is 1 (taxed).
enum class ColunaAliquota { Icms, Ipi, PisCofins };
bool aliquotaEditavel(ColunaAliquota coluna, bool cte, const QString& tipoTributacao, bool permiteAlterarAliqPISCOFINS);
// The same in each form: the middle form without the default rates' opening; the oldest leaves
// its rate cells as they are (open).
bool aliquotaEditavel(Geracao geracao, ColunaAliquota coluna, bool cte, const QString& tipoTributacao, bool permiteAlterarAliqPISCOFINS);

} // namespace tulva::entry_notes::xml_import
