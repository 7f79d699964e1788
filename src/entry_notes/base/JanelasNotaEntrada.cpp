// The entry-note rooms' library-wide flags and the slots of the windows the console creates.
#include "entry_notes/base/JanelasNotaEntrada.h"

namespace tulva::entry_notes {

bool NotaGeradaPorXML = false;
bool ImportacaoMultiCTeAtiva = false;
bool ImportadaComInconsistencia = false;

QPointer<QDialog> F_Nota_Entrada_Detalhe_Novo;
QPointer<QDialog> F_Dados_XML_Novo;

FabricasNotaEntrada& Fabricas()
{
    static FabricasNotaEntrada fabricas;
    return fabricas;
}

} // namespace tulva::entry_notes
