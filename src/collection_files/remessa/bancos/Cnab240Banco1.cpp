// Banco do Brasil (bank 1) in the FEBRABAN CNAB 240 frame: the title's number in segment P under
// layout index 0, zeros for the days for write-off, a batch trailer without totals, and a file
// trailer without the count of accounts reconciled.
#include "collection_files/remessa/RemessaCnab240.h"

namespace tulva::cob::remessa {

LayoutsCnab240 Cnab240Banco1(LayoutsCnab240 l, int indiceLayout)
{
    if (indiceLayout == 0)
        l.segmentoP = l.segmentoP.trocando({
            {38,  57,  Forma::Brancos, Col("NOSSO_NUMERO", Primeiros(17) | kMaiusculas)},
        });
    l.segmentoP = l.segmentoP.trocando({
        // Days for write-off: the bank's layout asks for zeros.
        {225, 227, Forma::Zeros,   Vazio()},
    });
    l.trailerLote = l.trailerLote.trocando({
        {24,  240, Forma::Brancos, Vazio()},
    });
    // The bank does not reconcile accounts through a collection file: blanks at 30-35.
    l.trailerArquivo = l.trailerArquivo.trocando({
        {30,  35,  Forma::Brancos, Vazio()},
    });
    l.totaisPorLote = false;
    return l;
}

} // namespace tulva::cob::remessa
