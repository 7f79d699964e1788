// The Pexinda return-note form: the Silvadro form's tables moved.
#include "layouts/return_notes/ImpressaoNotaDevolucaoPexinda.h"

#include "layouts/return_notes/ImpressaoNotaDevolucaoSilvadro.h"

namespace tulva::layouts::return_notes {

namespace {

// Starts from a copy of the Silvadro layout, so whatever is not set or moved here, such as masks
// and fonts, follows any change made to that form.
LeiauteDevolucao Pexinda()
{
    LeiauteDevolucao l = LeiauteSilvadro();
    l.primeiraLinhaItem = 26;
    l.primeiraReferencia = 74;
    l.ultimaReferencia = 85;
    // Each entry pairs a cell's Silvadro place, row and column, with its place here. The first
    // pair must match the Silvadro table, so moving a cell there means editing this list too.
    l.cabecalhoNota = l.cabecalhoNota.movendo({
        {6,  113, 1,  127},
        {14, 12,  11, 12},
        {14, 56,  11, 59},
        {18, 12,  15, 12},
        {18, 101, 15, 114},
        {18, 140, 15, 149},
        {20, 12,  17, 12},
        {20, 83,  17, 89},
        {20, 112, 17, 121},
        {20, 140, 17, 149},
        {23, 12,  20, 12},
        {23, 65,  20, 66},
        {23, 91,  20, 98},
        {23, 98,  20, 106},
    });
    // Column 91 is the new place of 85 and also the old place of another cell, so each cell may
    // move only once, from its original column.
    l.produto = l.produto.movendo({
        {item, 12,  item, 11},
        {item, 22,  item, 21},
        {item, 73,  item, 79},
        {item, 85,  item, 91},
        {item, 91,  item, 99},
        {item, 96,  item, 109},
        {item, 109, item, 124},
        {item, 133, item, 145},
        {item, 147, item, 157},
    });
    l.desconto = l.desconto.movendo({{item, 22, item, 20}});
    // Row 65 is likewise both a target and a source: (63, 12) goes to (65, 12), whose own cell
    // goes to (67, 12).
    l.rodape = l.rodape.movendo({
        {57, 23, 58, 23}, {57, 52, 58, 52}, {57, 83, 58, 83}, {57, 111, 58, 111}, {57, 141, 58, 141},
        {59, 23, 61, 23}, {59, 52, 61, 52}, {59, 83, 61, 83}, {59, 111, 61, 111}, {59, 141, 61, 141},
        {63, 12,  65, 12},
        {63, 93,  65, 102},
        {63, 100, 65, 107},
        {63, 126, 65, 133},
        {65, 12,  67, 12},
        {65, 85,  67, 87},
        {65, 118, 67, 128},
        {65, 124, 67, 133},
        {68, 15,  70, 15},
        {68, 38,  70, 28},
        {68, 120, 70, 120},
        {68, 141, 70, 141},
    });
    return l;
}

} // namespace

void ImpressaoNotaDevolucaoPexinda(const ChamadaDevolucao& chamada)
{
    static const LeiauteDevolucao leiaute = Pexinda();
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
