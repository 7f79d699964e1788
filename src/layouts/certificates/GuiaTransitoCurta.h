#pragma once

#include "layouts/certificates/CicloCertificado.h"

namespace tulva::layouts::certificates {

// A short transit guide's form as the values of the certificate cycle: the rows from R, N a
// page, every column given as the form's table lists it, before the shift C. After every row
// the first row's consignee and destination and the page sums go to the form, and a page started
// after the rows hands it zero sums. "CONTINUA..." goes on the closed page's last row line.
struct GuiaCurta {
    int R, C, N;
    int descricao, peso, quantidade, volume; // weight ",0.000" in 15, quantity ",0.00" in 10
    // Segmentos: the end marker (`marcador` asterisks in `normal` at `colunaMarcador`) then up to
    // three pieces of P characters, one character taking a line. Preenchidas: "OBS: " and the
    // joined memo in lines of P padded with "*", then lines of P asterisks to the area's end.
    Observacoes observacoes;
    int P, colunaObservacoes;
    int marcador, colunaMarcador;
    // "CONTINUA..." at a break among the rows; before the end marker (Preenchidas: before the
    // observations, when the memo has a line); before the first piece; before the later ones.
    int marcaLinhas, marcaFecho, marcaSegmento1, marcaSegmentos;
};

// Prints the form's report by the guide's table; `fecho` prints the closing block of a page
// (the form's footer method, or the layout's own block from the state's page sums).
void ImprimeGuiaCurta(FormularioCertificado& formulario, const GuiaCurta& guia,
                      std::function<void(FormularioCertificado&, EstadoCertificado&)> fecho);

} // namespace tulva::layouts::certificates
