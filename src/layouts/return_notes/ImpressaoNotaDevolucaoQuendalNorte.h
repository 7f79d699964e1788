#pragma once

#include "layouts/return_notes/CicloNotaDevolucao.h"

namespace tulva::layouts::return_notes {

// The QuendalNorte form (ex_impressao_nota_devolucao_quendalnorte) and the cycle it shares with
// the Morvelo form. The returns screen's print dialog first (not confirmed: nothing read, opened
// or drawn); the geometry, Abrir (no Setup); the selection's returns, one a page:
//   - the number (NumeroDevolucao): a return the form marks draws the company's form serial under
//     controla_formulario 0, anything else prints the entry note's NOTA_ENTRADA;
//   - title, nature and party; the returned products, one a line from the first item line, up to
//     the form's item limit (one more refuses the return: "A nota possui mais itens que o
//     permitido!", the job and its unit dropped, the silent abort); the return's own observation
//     after JuntaLinhas, whole on the first line up to 120 characters, else characters 1 to 150
//     there and 151 to 450 on the next; taxes and carrier; the entry note's ICMS lines (TULVA_MAT.
//     TRIBUTACAO_ENTRADA, tax 1 and treatment 3) under their heading, the heading alone without
//     them; the number again in the stub;
//   - the marking (SITUACAO "I", NUMERO_NOTA_ENTRADA and the company's SEQUENCIA_NOTA set to the
//     number) when the entry note's SITUACAO is not "I" (QuendalNorte: nor "C").
// Everything the job writes is its unit's, kept only when the job left for the print system.
//
// QuendalNorte: 66 x 166 at 6 lpi and 20 cpi, items from 22 (14 rows), the observation at
// (36, 11), the tax lines' heading at (52, 4), the stub's number at (61, 142).
struct LeiauteQuendalNorte {
    Geometria geometria;
    Cabecalho cabecalho = Cabecalho::Simples; // Completo: the ICMS substitution values too
    bool marcaCancelada = false;              // an entry note in "C" is marked (and numbered)
    int primeiraLinhaItem = 0;
    int limiteItens = 0;
    int linhaObservacao = 0, colunaObservacao = 0;
    int linhaTributacao = 0, colunaTributacao = 0; // the heading; the rows below it
    Bloco cabecalhoNota; // title, nature, party (the number is texto("NUMERO"))
    Bloco produto;       // at `item`
    Bloco rodape;        // taxes, carrier, the stub
    Bloco tributacao;    // a tax line at `item`
};

void ImprimeNotasQuendalNorte(const ChamadaDevolucao& chamada, const LeiauteQuendalNorte& leiaute);

void ImpressaoNotaDevolucaoQuendalNorte(const ChamadaDevolucao& chamada);

} // namespace tulva::layouts::return_notes
