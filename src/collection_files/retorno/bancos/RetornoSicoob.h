#pragma once

namespace tulva::cob::retorno {

class ImportacaoRetorno;

// Reads a Sicoob (bank 756) return file into the context's items, in the layout of the account:
// index 0 CNAB 240 (one item per title, from its segment T and the segment U after it), index 1
// CNAB 400 (one item per detail record). Every record it cannot take is reported with its line
// and reason in the context's refusals.
void importa_retorno_cobranca_sicoob(ImportacaoRetorno& f);

} // namespace tulva::cob::retorno
