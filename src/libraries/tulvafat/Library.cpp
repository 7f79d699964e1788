// Start-up and entry points of tulvafat: those of the frame (frame/BibliotecaFrame.inc).
#include "frame/Biblioteca.h"
// Receivables are linked into tulvafat as into tulvafin; its windows call them as invoicing arrives.
#include "receivables/ConsultaTitulosReceber.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"
