#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tulva::entry_notes::detail {

// The instalments command's rules as data: what the note's links leave to pay, the carrier's
// freight instalments, the approval of the first, the due date a new title starts from and the
// species refusals.

// What the note's links to non-tax titles already pay against its total.
struct Cobertura {
    enum class Resultado {
        TotalZero, // nothing linked and a total of 0: "...valor total da nota é igual a zero!"
        Excedido,  // the links exceed the total: "...somatória dos títulos é superior..."
        Restante   // restante is what is left to pay (0 when the links cover the total exactly)
    };
    Resultado resultado = Resultado::Restante;
    double restante = 0;
};
Cobertura CoberturaTitulos(double valorTotal, double coberto);

// The warnings of CoberturaTitulos' refusals.
inline constexpr const char* kAvisoTotalZero =
    "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a zero!";
inline constexpr const char* kAvisoTitulosExcedem =
    "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!";
// The species refusals: of the freight instalments and of a prepared title.
inline constexpr const char* kEspecieNaoPermitidaParcelas = "Espécie de Título não permitida para o usuário! Por favor, verifique!";
inline constexpr const char* kEspecieNaoPermitidaTitulo = "Espécie de Título não permitida para o usuário! Verifique!";

// Whether a title is made at all: the rounded remaining amount less the rounded withheld taxes
// above 0.
bool GeraTitulo(double restante, double retido);

// One instalment of the carrier's rule.
struct RegraParcela {
    int numero = 0;
    double percentual = 0;
    int diasVencimento = 0;
};

// A freight instalment to write.
struct ParcelaFrete {
    int numero = 0;
    double valor = 0;
    QDate vencimento;
    bool aprovada = false; // written approved ("A")
};

// The carrier's instalments over the remaining amount, in number order: each but the last its
// percentage of the remaining amount rounded to the cent, the last what the others leave (it takes
// the rounding difference); the withheld taxes, rounded, come off the last instalment only, once
// for the note. Each falls due its days after the entry date. Under the carrier's criterion "S" the
// first of a rule of more than one instalment is approved at once.
std::vector<ParcelaFrete> ParcelasFrete(std::vector<RegraParcela> regra, double restante, double retido,
                                        const QDate& entrada, const QString& criterio);

// The first due date suggested from the purchase orders' payment forms: the emission date plus
// each form's days, in the order given, the first on or after the emission; without one the
// emission plus the financial parameters' minimum days when above 0; nothing otherwise.
std::optional<QDate> SugestaoVencimentoCompra(const QDate& emissao, const std::vector<int>& diasFormas, int diasMinimo);

// The prepared title's due date: the parameters' date when the minimum days are above 0, else the
// entry date; a suggestion replaces it only when later.
QDate VencimentoTitulo(const QDate& entrada, int diasMinimo, const QDate& dataParametro, const std::optional<QDate>& sugestao);

} // namespace tulva::entry_notes::detail
