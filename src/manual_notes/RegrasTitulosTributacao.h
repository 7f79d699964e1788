#pragma once

#include <QString>

#include <optional>

namespace tulva::manual_notes {

// Total_Titulo's comparison: the titles' sum and the note's total, each formatted with
// "##,###,###,##0.00"; only when the two texts differ, the warning it shows (it blocks nothing):
// 1000.00 against 1000.004 is silent.
std::optional<QString> AvisoTotalTitulo(double somaTitulos, double totalNota);

// The tax treatment's description stored with a tax line: 1 "Tributado", 2 "Isentas",
// 3 "Outras", 4 empty, 5 "Substituicao"; any other code empty.
QString DescricaoTipoTributacao(int codigo);

// An automatic tax line (ORIGEM "A") of a company that issues NF-e can be neither modified nor
// deleted.
bool LinhaTributacaoAlteravel(const QString& origem, int utilizaNfe);

// What GerarTributacaoNota does: an NF-e company generates at once; otherwise a note with lines
// regenerates them, one without lines asks first when reprocessing and is left alone otherwise.
enum class GeracaoTributacao { Gera, Pergunta, Nada };
GeracaoTributacao DecideGeracaoTributacao(int utilizaNfe, bool temLinhas, bool reprocessa);

// A tax line about to be stored, with what its checks read.
struct LinhaTributacao {
    bool naturezaEncontrada = false;
    QString tipoNatureza;     // TIPO_NATUREZA of the nature (OPERACAO 'S'): "DE", "FE", "EI"
    QString ufEmpresa, ufNota;
    bool tipoImpostoDoPais = false; // an outgoing tax (SAIDA = 1) of the company's country
    int codigoTipoImposto = 0;
};

// The rules before a tax line is stored, the window's exits and the post alike: the nature by the
// note's state, the country's tax type, and types 1-4 and 11 (generated, never typed). The
// refusal's text, or none.
std::optional<QString> RecusaLinhaTributacao(const LinhaTributacao& l);
// The nature's rules alone (the tax-line window's nature exit): found, and of the note's state
// ("DE" inside the company's, "EI" for "EX", "FE" otherwise).
std::optional<QString> RecusaNaturezaTributacao(const LinhaTributacao& l);

// The kind of nature a note's state takes: "DE" in the company's state, "EI" for a note to
// "EX", "FE" otherwise (the nature lookup's offer).
QString TipoNaturezaDoEstado(const QString& ufEmpresa, const QString& ufNota);

// The tax types a line may name by hand: not the generated 1 (ICMS), 2 (IPI), 3 (PIS),
// 4 (COFINS) and 11 (ICMS ST).
bool TipoImpostoDigitavel(int codigoTipoImposto);

// The tax-line window's treatments in the order of its group: "Tributado" 1, "Isentas" 2,
// "Outras" 3, "Substituição Tributária" 5.
inline constexpr int kTributado = 1, kIsentas = 2, kOutras = 3, kSubstituicao = 5;

// What the tax-line window shows for a treatment and the line's tax type (0: none typed yet),
// HabilitaDesabilita and the treatment's exit together. "Substituição Tributária" is offered only
// for ICMS (type 1) or before a type is typed; chosen for another type it falls back to
// "Tributado", and the rest follows the treatment in force.
struct EstadoLinhaTributacao {
    int tratamento = kTributado;    // the treatment in force (after the fall-back)
    QString legendaBase;            // "Base Cálculo", "Valor Isentas", "Valor Outras"
    bool aliquotaEditavel = true;   // else read-only and 0
    bool valorEditavel = true;      // else read-only and 0
    bool correspondenteEditavel = true; // else read-only and emptied
    bool substituicaoHabilitada = true;
};
EstadoLinhaTributacao EstadoTributacao(int tratamento, int codigoTipoImposto);

// The rate's exit: with a base, the tax is the rate times the base rounded to the cent, halves to
// even (12 % of 100.005: 1200.06 rounds to 1200, 12.00); without a base, none (the value typed
// stays).
std::optional<double> ImpostoDaAliquota(double aliquota, double baseCalculo);

} // namespace tulva::manual_notes
