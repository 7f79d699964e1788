// The exports of the configured routines of the list (Exports.inc), generated from its lines:
// each ex_<body> hands the object its argument points to to the body (Rotinas.h).
#include "Rotinas.h"

#define TULVA_EXPORT TULVA_DECLARE_EXPORT
#define TULVA_ROTINA TULVA_DECLARE_ROTINA
#include "Exports.inc"
#undef TULVA_ROTINA
#undef TULVA_EXPORT

#define TULVA_EXPORT(kind, ret, name, params)
#define TULVA_ROTINA(kind, body) \
    void ex_##body(void* contexto) { TULVA_EXPORTA_##kind(body)(contexto); }
#include "Exports.inc"
#undef TULVA_ROTINA
#undef TULVA_EXPORT
