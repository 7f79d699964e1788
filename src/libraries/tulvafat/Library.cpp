// Start-up and entry points of tulvafat: those of the frame (frame/BibliotecaFrame.inc).
#include "frame/Biblioteca.h"
// The fiscal documents' console is linked in with its emission-server client; its window arrives with the console.
#include "fiscal_docs/console/ClienteEdoc.h"
// Receivables are linked into tulvafat as into tulvafin; its windows call them as invoicing arrives.
#include "receivables/ConsultaTitulosReceber.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"
