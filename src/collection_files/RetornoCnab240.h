#pragma once

namespace tulva::cob {

class ImportacaoRetorno;

// Reads a FEBRABAN CNAB 240 return file (layout index 0 or 1) into the context's items: one item
// per title, from its segment T and the segment U that follows it. Every record it cannot take
// is reported with its line and reason in the context's refusals.
void importa_retorno_cobranca_cnab240(ImportacaoRetorno& f);

} // namespace tulva::cob
