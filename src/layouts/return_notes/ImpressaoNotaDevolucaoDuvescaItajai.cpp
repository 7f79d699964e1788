// The Itajai plant's return-note form: a delta over the Ibiuna form's tables.
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaItajai.h"

#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"

namespace tulva::layouts::return_notes {

namespace {

LeiauteDevolucao Itajai()
{
    // A copy, so the changes below leave the Ibiuna form's shared layout as it is; whatever is not
    // named here is inherited.
    LeiauteDevolucao l = LeiauteIbiuna();
    // Goes with the two fixed "0,00" boxes in the footer below, which stand where the
    // substitution's fields would be read.
    l.cabecalho = Cabecalho::SemSubstituicao;
    l.etiqueta = EtiquetaPrograma::Prg7920;
    l.primeiraLinhaItem = 21;
    l.primeiraReferencia = 51;
    l.ultimaReferencia = 60;
    // Each entry gives a box's old row and column, then the new ones; boxes not listed, such as
    // {13, 81}, keep their place.
    l.cabecalhoNota = l.cabecalhoNota.movendo({
        {3,  100, 2,  85},
        {3,  120, 2,  120},
        {8,  5,   7,  5},
        {8,  48,  7,  47},
        {11, 5,   10, 5},
        {11, 92,  11, 88},
        {13, 5,   12, 5},
        {13, 104, 13, 103},
        {15, 5,   14, 5},
        {15, 83,  15, 81},
    });
    l.produto = l.produto.movendo({
        {item, 68,  item, 72},
        {item, 78,  item, 83},
        {item, 82,  item, 87},
        {item, 104, item, 100},
        {item, 122, item, 118},
        {item, 134, item, 133},
    });
    // The replacement runs on the moved block, so it names the boxes by their new row, 39, not 43.
    l.rodape = l.rodape.movendo({
        {43, 21, 39, 21}, {43, 46, 39, 46}, {43, 75, 39, 75}, {43, 101, 39, 101}, {43, 126, 39, 126},
        {45, 21, 41, 21}, {45, 46, 41, 46}, {45, 75, 41, 75}, {45, 101, 41, 101}, {45, 126, 41, 126},
        {48, 5,   44, 5},
        {48, 89,  45, 89},
        {48, 92,  45, 91},
        {48, 120, 45, 120},
        {50, 5,   46, 5},
        {50, 74,  47, 74}, {50, 102, 47, 102}, {50, 120, 47, 120},
        {52, 11,  48, 11}, {52, 32,  48, 32},
        {52, 100, 49, 100}, {52, 120, 49, 120},
    }).trocando({
        {39, 75,  padrao, literal("0,00")}, // the ICMS substitution's base and value, not read
        {39, 101, padrao, literal("0,00")},
    });
    // Drops only the stub's item list; the stub's number at {66, 118} stays.
    l.canhotoItens.reset();
    return l;
}

} // namespace

void ImpressaoNotaDevolucaoDuvescaItajai(const ChamadaDevolucao& chamada)
{
    static const LeiauteDevolucao leiaute = Itajai();
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
