#pragma once

// The import road of the accounts whose returns the collection component reads
// (UTILIZA_COBREBEMX 1): the component loads the file, and its occurrences become the return's
// items through the lookups every importer uses.
#include "collection_files/retorno/ContaCorrenteCobreBemX.h"
#include "collection_files/retorno/RetornoCobranca.h"

namespace tulva::cob::retorno {

// The component's layout for the account's layout index: 0 "FEBRABAN240" ("SIGCB240" for bank
// 104), 1 "CNAB400"; empty for any other index (which the component does not read).
QString LayoutCobreBemX(int rgLayout, double codigoBanco);

// The occurrences as items of the context's staging set, in the component's order, LINHA their
// number (index + 1). The company's reference NumeroControle holds the keys: for bank 104 its
// first 11 characters are the title's (the account is the return's); for any other bank 1-10 are
// the account's and 11-25 the title's. The titles, accounts and the titles' data are looked up for
// all occurrences together; bank 104's titles not found are sought again by the first 10 digits
// of the nosso número, then by all of them. An occurrence that cannot be taken (a number that is
// not one, a lookup that fails) is refused with its number and reason (RecusaRegistro), and the
// others are still read, so that every refusal is seen.
void LeOcorrenciasCobreBemX(ImportacaoRetorno& f, const ListaOcorrencias& ocorrencias);

// The import of the context's file through the component, stored as ExecutaImportacao stores:
// the file name checked (NomeArquivoPadraoBanco: "Nome do arquivo fora do padrão para o <bank's
// name>. ..." and a silent abort), the component made ready for the return's bank and loaded
// with the file in the account's layout (a layout or bank it does not read, or a file it cannot
// read: its error shown with ExibeMensagem and a silent abort, nothing imported), its occurrences
// read.
ResultadoImportacao ImportaRetornoCobreBemX(ImportacaoRetorno& f);

} // namespace tulva::cob::retorno
