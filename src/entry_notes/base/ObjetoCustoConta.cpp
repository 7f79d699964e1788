// The cost object a ledger account gives a note.
#include "entry_notes/base/ObjetoCustoConta.h"

namespace tulva::entry_notes {

RegraObjetoCusto ObjetoCustoDaConta(int possuiCentroCusto, int possuiObjetoCusto)
{
    if (possuiCentroCusto == 1 && possuiObjetoCusto == 1) return RegraObjetoCusto::Unico;
    return possuiCentroCusto != 0 ? RegraObjetoCusto::Livre : RegraObjetoCusto::Limpo;
}

ObjetoCustoDecidido DecideObjetoCusto(const frame::ContaContabil& conta, bool notaAlteravel)
{
    ObjetoCustoDecidido d;
    // An account not found reads as one without cost centres: the object is cleared.
    d.regra = conta.encontrada ? ObjetoCustoDaConta(conta.possuiCentroCusto, conta.possuiObjetoCusto)
                               : RegraObjetoCusto::Limpo;
    switch (d.regra) {
    case RegraObjetoCusto::Unico:
        d.escreve = true;
        d.objeto = conta.codigoObjetoCusto;
        d.descricao = QVariant(conta.descricaoObjetoCusto);
        d.editavel = false;
        break;
    case RegraObjetoCusto::Livre:
        if (notaAlteravel) d.editavel = true;
        break;
    case RegraObjetoCusto::Limpo:
        d.escreve = true;
        d.editavel = false;
        break;
    }
    return d;
}

} // namespace tulva::entry_notes
