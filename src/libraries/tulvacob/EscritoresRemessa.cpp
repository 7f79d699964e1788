// The remittance writers' exports.
#include "collection_files/remessa/EscritorCnab400.h"
#include "collection_files/remessa/RemessaCnab240.h"
#include "collection_files/remessa/bancos/RemessaBancos400.h"
#include "collection_files/remessa/bancos/RemessaBanespa.h"
#include "collection_files/remessa/bancos/RemessaBradesco.h"
#include "collection_files/remessa/bancos/RemessaBrasil.h"
#include "collection_files/remessa/bancos/RemessaHsbc.h"
#include "collection_files/remessa/bancos/RemessaReal.h"
#include "collection_files/remessa/bancos/RemessaRural.h"
#include "collection_files/remessa/bancos/RemessaSicoob.h"
#include "platform/Exports.h"

// Runs the list's TULVA_EXPORT lines through TULVA_DECLARE_EXPORT, so the exports are declared
// before they are defined below. The macro is undefined right after the include because
// Exports.inc takes its meaning from whoever includes it.
#define TULVA_EXPORT TULVA_DECLARE_EXPORT
#include "Exports.inc"
#undef TULVA_EXPORT

using tulva::cob::remessa::GeracaoDoEscritor;

// Writers take the address of the variable that holds the detail form's generation.
void ex_gera_remessa_cobranca_bradesco(void* g) { tulva::cob::remessa::gera_remessa_cobranca_bradesco(GeracaoDoEscritor(g)); }
// The parameter is void*, so the compiler cannot tell the address of the holding variable from the
// address of the generation itself. Callers must pass the former: GeracaoDoEscritor goes through
// that variable to reach the generation.
void ex_gera_remessa_cobranca_athena(void* g) { tulva::cob::remessa::gera_remessa_cobranca_athena(GeracaoDoEscritor(g)); }
// Runs a body of its own and not gera_remessa_cobranca_bradesco, so the two names are not
// interchangeable.
void ex_gera_remessa_cobranca_sifra_bradesco(void* g) { tulva::cob::remessa::gera_remessa_cobranca_sifra_bradesco(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_brasil(void* g) { tulva::cob::remessa::gera_remessa_cobranca_brasil(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_hsbc(void* g) { tulva::cob::remessa::gera_remessa_cobranca_hsbc(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_rural(void* g) { tulva::cob::remessa::gera_remessa_cobranca_rural(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_real(void* g) { tulva::cob::remessa::gera_remessa_cobranca_real(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_banespa(void* g) { tulva::cob::remessa::gera_remessa_cobranca_banespa(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_itau(void* g) { tulva::cob::remessa::gera_remessa_cobranca_itau(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_abc_brasil(void* g) { tulva::cob::remessa::gera_remessa_cobranca_abc_brasil(GeracaoDoEscritor(g)); }
// The v2 name does not replace the one above: both are exported, each with its own body, and the
// caller chooses by name.
void ex_gera_remessa_cobranca_abc_brasilv2(void* g) { tulva::cob::remessa::gera_remessa_cobranca_abc_brasilv2(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_citibank(void* g) { tulva::cob::remessa::gera_remessa_cobranca_citibank(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_pine(void* g) { tulva::cob::remessa::gera_remessa_cobranca_pine(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_voiter(void* g) { tulva::cob::remessa::gera_remessa_cobranca_voiter(GeracaoDoEscritor(g)); }
void ex_gera_remessa_cobranca_prosper(void* g) { tulva::cob::remessa::gera_remessa_cobranca_prosper(GeracaoDoEscritor(g)); }
// Named after a file layout where its neighbours carry bank names, yet it takes the same argument,
// so callers need no special case.
void ex_gera_remessa_cobranca_cnab240(void* g) { tulva::cob::remessa::gera_remessa_cobranca_cnab240(GeracaoDoEscritor(g)); }
// These wrappers return void and catch nothing, so whatever a body throws passes straight on to
// the caller.
void ex_gera_remessa_cobranca_sicoob(void* g) { tulva::cob::remessa::gera_remessa_cobranca_sicoob(GeracaoDoEscritor(g)); }
