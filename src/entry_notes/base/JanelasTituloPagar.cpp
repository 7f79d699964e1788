// The slot of the payables windows the entry-note detail uses.
#include "entry_notes/base/JanelasTituloPagar.h"

namespace tulva::entry_notes {

FabricaJanelasTituloPagar& FabricaTitulosPagar()
{
    static FabricaJanelasTituloPagar fabrica;
    return fabrica;
}

} // namespace tulva::entry_notes
