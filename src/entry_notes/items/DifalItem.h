#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

using platform::Currency;

// The item's rate differential and DIFAL split as functions over the item, the note and the form
// of calculation; the window gathers their inputs from the row and writes back what they answer.

// Whether the rate differential is recomputed on the row: not on a note cancelled ("C"), closed
// ("F"), awaiting analysis ("O") or denied ("R"), only while the row is edited or inserted, and only
// once material, fiscal class, CFOP and ICMS situation are filled (trimmed). An empty situation
// counts as an open note.
bool RecalculaDiferencial(const QString& situacaoNota, bool emEdicao, const QVariant& material,
                          const QVariant& classificacaoFiscal, const QVariant& cfop, const QVariant& situacaoIcms);

// The form of calculation: the item's stored form when the category asks for an occurrence
// bulletin, else what the lookup answers (it answers "U" without a rule). `consultada` tells the
// caller to write the answer back.
struct FormaDifal {
    QString forma;
    bool consultada = false;
};
FormaDifal FormaCalculoDifal(bool solicitaBoletim, const QString& formaGravada, const std::function<QString()>& busca);

// The DIFAL split's inputs as the row holds them (Null shares and funds are empty variants).
struct EntradaPartilha {
    QString forma;
    QVariant percentualPartilha, percentualPobreza;
    Currency aliquotaDestino, aliquotaInterestadual, reducaoDestino;
    Currency baseIcms, valorMercadoria;
};
// The differential's base (h) and value (t) the database functions give for the destination and
// interstate rates.
struct BaseValorDifal {
    Currency base, valor;
};
struct ResultadoPartilha {
    Currency percentualPartilha, percentualPobreza; // after the defaults (Null or 0 share: 100; fund 0 or less: 0)
    bool alteraResultados = false;  // false: a goods value of 0 or less leaves the four results as they are
    Currency baseDestino, valorInicio, valorDestino, valorPobreza;
    bool avisoAliquota = false;     // "A Alíquota UF Término não foi informada." (focus on the rate)
};
extern const char* const kAvisoAliquotaTermino; // the warning's two lines
// The split. `funcoes` is asked only when all three rates are above 0 and the goods value is above 0.
// A destination rate of 100 or more that leaves no room below the rate plus the fund in the double
// base zeroes the four results with the missing-rate warning (the division would be by 0 or less).
ResultadoPartilha CalculaDifalPartilha(const EntradaPartilha& e,
                                       const std::function<BaseValorDifal(const EntradaPartilha&)>& funcoes);

// The PIS/COFINS bases less the highlighted ICMS and the poverty fund for a supplier with the
// court injunction: which of the four deductions apply.
struct DeducaoPisCofins {
    bool icmsPis = false, icmsCofins = false, fecpPis = false, fecpCofins = false;
    friend bool operator==(const DeducaoPisCofins&, const DeducaoPisCofins&) = default;
};
// The PIS/COFINS situation's own flags when it has the exception, else the company's (a company
// without a row: none).
DeducaoPisCofins FlagsDeducaoPisCofins(bool possuiExcecao, const DeducaoPisCofins& daSituacao,
                                       const std::optional<DeducaoPisCofins>& daEmpresa);
// The company's DEDUZ_ICMS_PIS, DEDUZ_ICMS_COFINS, DEDUZ_FECP_BASE_PIS and DEDUZ_FECP_BASE_COFINS (Null 0).
std::optional<DeducaoPisCofins> LeDeducaoEmpresa(platform::Connection& banco, const QVariant& empresa);
struct BasesPisCofins {
    Currency pis, cofins;
    friend bool operator==(const BasesPisCofins&, const BasesPisCofins&) = default;
};
// Nothing (nullopt) unless the injunction value is 1. Otherwise goods + expenses − discount share +
// freight, less the highlighted ICMS and the poverty fund by the flags; unrounded, floored at 0.
std::optional<BasesPisCofins> DeduzBasePisCofinsLiminar(int liminar, const DeducaoPisCofins& flags, Currency frete,
                                                        Currency desconto, Currency despesas, Currency mercadoria,
                                                        Currency icmsDestacado, Currency combatePobreza);

} // namespace tulva::entry_notes::items
