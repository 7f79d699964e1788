// Start-up and entry points of tulvafat: those of the frame (frame/BibliotecaFrame.inc).
#include "frame/Biblioteca.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"
