#pragma once

namespace tulva::platform {
class Dataset;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

class Bloco;
struct EstadoNota;

// The ICMS summary of a note by CFOP: the rows of the invoiced-notes browser's Q_Resumo
// (CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, IMPOSTO_DEBITADO, ALIQUOTA, OBSERVACAO), opened on the
// note by the caller, each printed through the layout's block of a row (its fields on `item`) on
// the line under the one before: the current line moves on by one before every row and is left
// on the last. The layout's heading, and the line it starts from, are the layout's.

// The rows as they are.
void ImprimeResumoIcms(platform::MatrixPrinter& impressora, EstadoNota& estado, platform::Dataset& resumo,
                       const Bloco& linha);

// The freight of a note and the ICMS rate of its destination's freight rule (0 without a rule).
struct FreteResumo {
    double frete = 0;
    double aliquota = 0;
    double icms() const { return aliquota * frete / 100; }
};

// Which of a row's amounts the freight is taken from: its base, its ICMS, or both.
struct DeducaoFrete {
    bool base = true;
    bool imposto = true;
};

// The rows with the freight deducted, for a company that prints the freight on the note: each
// row's block reads as BASE_CALCULO its base less the freight and as IMPOSTO_DEBITADO its ICMS
// less the freight's ICMS (either as it is where `deducao` leaves it out; CODIGO_NATUREZA_OPERACAO,
// ALIQUOTA and OBSERVACAO as they are); then, on the next line, the freight line's block reads
// FRETE, its ICMS as ICMS_FRETE and the rule's rate as ALIQUOTA_FRETE.
void ImprimeResumoIcmsSemFrete(platform::MatrixPrinter& impressora, EstadoNota& estado, platform::Dataset& resumo,
                               const Bloco& linha, const Bloco& linhaFrete, const FreteResumo& frete,
                               DeducaoFrete deducao = {});

// The transport-service lines of a company whose parameters give a freight base percentage
// (ICMS retained on the freight): the block reads VALOR_PRESTACAO (the freight), BASE_CALCULO
// (the percentage of the freight) and ICMS_RETIDO (the freight rule's rate of that base).
void ImprimeServicoTransporte(platform::MatrixPrinter& impressora, const EstadoNota& estado, const Bloco& bloco,
                              const FreteResumo& frete, double percentualBase);

} // namespace tulva::layouts
