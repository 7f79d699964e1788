// Start-up and entry points of tulvafin: those of the frame (frame/BibliotecaFrame.inc).
#include "frame/Biblioteca.h"
#include "platform/LibraryExports.inc"
#include "frame/BibliotecaFrame.inc"
