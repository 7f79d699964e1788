// Itaú (bank 341) in the FEBRABAN CNAB 240 frame: no agreement code, the agency and account in
// the bank's own positions under layout index 0, the document number in ten positions, the
// daily interest as an amount, and zeros where FEBRABAN places codes the bank does not take.
#include "collection_files/remessa/RemessaCnab240.h"

namespace tulva::cob::remessa {

LayoutsCnab240 Cnab240Banco341(LayoutsCnab240 l, int indiceLayout)
{
    l.headerArquivo = l.headerArquivo.trocando({
        {33,  52,  Forma::Brancos, Vazio()},
        {172, 225, Forma::Brancos, Vazio()},
        {226, 228, Forma::Zeros,   Vazio()},
        {229, 240, Forma::Brancos, Vazio()},
    });
    l.headerLote = l.headerLote.trocando({
        {12,  13,  Forma::Igual,   Fixo("00")},
        {34,  53,  Forma::Brancos, Vazio()},
    });
    l.segmentoP = l.segmentoP.trocando({
        {58,  62,  Forma::Zeros,   Vazio()},
        {63,  72,  Forma::Brancos, Col("NUMERO_TITULO", Primeiros(10) | kMaiusculas)},
        {73,  77,  Forma::Brancos, Vazio()},
        {118, 118, Forma::Igual,   Fixo("0")},
        {127, 141, Forma::Zeros,   Col("VALOR_MORA_DIARIA")},
        {142, 142, Forma::Igual,   Fixo("0")},
        {225, 226, Forma::Brancos, Vazio()},
        {227, 239, Forma::Zeros,   Vazio()},
    });
    l.segmentoQ = l.segmentoQ.trocando({
        {34,  63,  Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(30) | kNome)},
        {64,  73,  Forma::Brancos, Vazio()},
        {210, 219, Forma::Brancos, Vazio()},
        {220, 222, Forma::Zeros,   Vazio()},
        {223, 240, Forma::Brancos, Vazio()},
    });
    l.trailerLote = l.trailerLote.trocando({
        {70,  115, Forma::Zeros,   Vazio()},
    });
    if (indiceLayout != 0) return l;
    // The company's agency and account: "0", the agency in four, a blank, seven zeros, the
    // account in five, a blank.
    l.headerArquivo = l.headerArquivo.trocando({
        {53,  53,  Forma::Igual,   Fixo("0")},
        {54,  57,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
        {58,  58,  Forma::Brancos, Vazio()},
        {59,  65,  Forma::Zeros,   Vazio()},
        {66,  70,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(5))},
        {71,  71,  Forma::Brancos, Vazio()},
    });
    l.headerLote = l.headerLote.trocando({
        {54,  54,  Forma::Igual,   Fixo("0")},
        {55,  58,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
        {59,  59,  Forma::Brancos, Vazio()},
        {60,  66,  Forma::Zeros,   Vazio()},
        {67,  71,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(5))},
        {72,  72,  Forma::Brancos, Vazio()},
    });
    l.segmentoP = l.segmentoP.trocando({
        {18,  18,  Forma::Igual,   Fixo("0")},
        {19,  22,  Forma::Zeros,   Col("PREFIXO_AGENCIA", Primeiros(4))},
        {23,  23,  Forma::Brancos, Vazio()},
        {24,  30,  Forma::Zeros,   Vazio()},
        {31,  35,  Forma::Zeros,   Col("CONTA_CORRENTE", Primeiros(5))},
        {36,  36,  Forma::Brancos, Vazio()},
    });
    return l;
}

} // namespace tulva::cob::remessa
