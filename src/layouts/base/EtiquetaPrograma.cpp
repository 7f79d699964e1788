// The program tags of the layouts' statements.
#include "layouts/base/EtiquetaPrograma.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

// Maps each program tag to the exact comment text a statement opens with; it keeps no state, and a
// new enumerator needs its own case here.
QString Etiqueta(EtiquetaPrograma etiqueta)
{
    switch (etiqueta) {
    // The texts are written out whole because the blank has no fixed place: it follows the # here,
    // precedes it in 6418, and is absent in 6197.
    case EtiquetaPrograma::Prg4453: return u"/*PRG# 4453*/"_s;
    case EtiquetaPrograma::Prg6197: return u"/*PRG#6197*/"_s;
    case EtiquetaPrograma::Prg6201: return u"/*PRG#6201*/"_s;
    case EtiquetaPrograma::Prg6214: return u"/*PRG#6214*/"_s;
    case EtiquetaPrograma::Prg6418: return u"/*PRG #6418*/"_s;
    case EtiquetaPrograma::Prg6470: return u"/*PRG #6470*/"_s;
    case EtiquetaPrograma::Prg6721: return u"/*PRG#6721*/"_s;
    case EtiquetaPrograma::Prg6811: return u"/*PRG#6811*/"_s;
    case EtiquetaPrograma::Prg7592: return u"/*PRG#7592*/"_s;
    case EtiquetaPrograma::Prg7780: return u"/*PRG#7780*/"_s;
    case EtiquetaPrograma::Prg7593: return u"/*PRG#7593*/"_s;
    case EtiquetaPrograma::Prg7595: return u"/*PRG#7595*/"_s;
    case EtiquetaPrograma::Prg7869: return u"/*PRG#7869*/"_s;
    case EtiquetaPrograma::Prg7889: return u"/*PRG#7889*/"_s;
    case EtiquetaPrograma::Prg7919: return u"/*PRG#7919*/"_s;
    case EtiquetaPrograma::Prg7920: return u"/*PRG#7920*/"_s;
    case EtiquetaPrograma::Prg7956: return u"/*PRG #7956*/"_s;
    case EtiquetaPrograma::Prg7926: return u"/*PRG#7926*/"_s;
    case EtiquetaPrograma::Prg7962: return u"/*PRG#7962*/"_s;
    case EtiquetaPrograma::Prg8163: return u"/*PRG#8163*/"_s;
    }
    // Each enumerator returns above, so only a value cast from outside the enumeration gets here,
    // and it yields an empty tag.
    return {};
}

} // namespace tulva::layouts
