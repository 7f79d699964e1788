// Start-up and entry points of tulvafin: those of the frame (frame/BibliotecaFrame.inc) and the windows.
#include "frame/Biblioteca.h"
#include "payments/cheques/TF_Impressao_Cheque_Brovanta.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"

// The owner the host passes is not used: the window belongs to the library.
void Ex_F_ParametrosCobranca(void*, bool modal) { tulva::payments::MostraParametrosCobranca(modal); }
void ex_impressao_cheque_brovanta(void*, bool modal) { tulva::payments::cheques::MostraImpressaoCheque(modal); }
