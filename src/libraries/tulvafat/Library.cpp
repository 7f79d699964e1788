// Start-up and entry points of tulvafat: those of the frame (frame/BibliotecaFrame.inc).
#include "frame/Biblioteca.h"
// The fiscal documents' console is linked in with its emission-server client; its window arrives with the console.
#include "fiscal_docs/console/ClienteEdoc.h"
#include "entry_notes/list/TF_Nota_Entrada_Novo.h"
#include "frame/MostraFormulario.h"
#include "invoicing/TF_Faturamento.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"

// "Faturamento de Saída".
void executa_faturamento(void* dono, bool modal)
{
    tulva::frame::ExecutaJanela(dono, modal, [](QWidget* o) { return new tulva::invoicing::TF_Faturamento(o); });
}

// "Notas Entrada", the entry-note console. The system opens it from no export of its own (only the
// Multi CT-e import creates it, hidden); this window export, named after its window as the
// library's other windows are, is ours.
void Ex_F_Nota_Entrada_Novo(void* dono, bool modal)
{
    tulva::frame::ExecutaJanela(dono, modal, [](QWidget* o) { return new tulva::entry_notes::list::TF_Nota_Entrada_Novo(o); });
}
