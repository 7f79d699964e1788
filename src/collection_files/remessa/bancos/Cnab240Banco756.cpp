// Sicoob (bank 756) in the FEBRABAN CNAB 240 frame: no agreement code, the title's number in
// segment P with the bank's fixed codes, and in segment Q a correspondent's number only when
// there is one. The bank's own writer (RemessaSicoob.cpp) changes more fields over these.
#include "collection_files/remessa/RemessaCnab240.h"

namespace tulva::cob::remessa {

LayoutsCnab240 Cnab240Banco756(LayoutsCnab240 l, int)
{
    l.headerArquivo = l.headerArquivo.trocando({
        {33,  52,  Forma::Brancos, Vazio()},
    });
    l.headerLote = l.headerLote.trocando({
        {34,  53,  Forma::Brancos, Vazio()},
    });
    l.segmentoP = l.segmentoP.trocando({
        {38,  47,  Forma::Zeros,   Col("NOSSO_NUMERO", Primeiros(10) | kMaiusculas)},
        {48,  49,  Forma::Igual,   Fixo("01")},
        // "03" for a title of wallet kind 1, "01" for the others.
        {50,  51,  Forma::Igual,   Se([](const LinhaRegistro& l) { return NumeroCnab240(l, QStringLiteral("TIPO_COBRANCA")) == 1; },
                                      Fixo("03"), Fixo("01"))},
        {52,  52,  Forma::Igual,   Fixo("4")},
        {53,  57,  Forma::Brancos, Vazio()},
    });
    l.segmentoQ = l.segmentoQ.trocando({
        // The bank's layout leaves 213-232 blank; a correspondent's number, when the title has
        // one, is zero-filled.
        {213, 232, Forma::Brancos, Se([](const LinhaRegistro& r) { return !ColunaVazia(r, QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE")); },
                                      Calc([](const LinhaRegistro& r) {
                                          return RetZero(AplicaTrato(r.coluna(QStringLiteral("NOSSO_NUMERO_BCOCORRESPONDENTE")),
                                                                     Primeiros(20) | kMaiusculas), 20);
                                      }),
                                      Vazio())},
    });
    return l;
}

} // namespace tulva::cob::remessa
