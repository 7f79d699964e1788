#pragma once

#include <QString>

namespace tulva::layouts {

// The program tag a layout's statements open with, as the database's statement log shows them.
enum class EtiquetaPrograma { Prg4453, Prg6197, Prg6201, Prg6214, Prg6418, Prg6470, Prg6721, Prg6811, Prg7592, Prg7593, Prg7595, Prg7780, Prg7869, Prg7889, Prg7919, Prg7920, Prg7926, Prg7956, Prg7962, Prg8163 };
// The tag as the statement's text opens with it ("/*PRG#7780*/"; Morvelo's manual notes' with a
// blank, "/*PRG# 4453*/"; the continuous return form's company lookup "/*PRG #7956*/", Zelmatra's manual notes'
// "/*PRG #6418*/", its return notes' "/*PRG #6470*/").
QString Etiqueta(EtiquetaPrograma etiqueta);

} // namespace tulva::layouts
