#pragma once

#include "collection_files/retorno/ImportadorRetorno.h"

#include <QList>

namespace tulva::cob::retorno {

// Reads a FEBRABAN CNAB 240 return file (layout index 0 or 1) into the context's items: one item
// per title, from its segment T and the segment U that follows it. Every record it cannot take
// is reported with its line and reason in the context's refusals.
void importa_retorno_cobranca_cnab240(ImportacaoRetorno& f);

// Segment T of the FEBRABAN return, the form most banks send: the title as the bank knows it and
// as the remittance named it.
extern const bank_files::LeituraRegistro kSegmentoT240;

// The FEBRABAN 240 return as the importers of its banks read it: the file header ("0000" at 4-7,
// "0" at 8, the bank at 1-3); batch headers ("1" at 8), whose credit date pledged collection
// takes; each title's segment T ("3" at 8, "T" at 14), in the bank's form `segmentoT`, completed
// by the segment U right after it; any other segment refused. The title's occurrence settles it
// when it is one of `liquidaNoT`, or, once its U was read, one of `liquidaNoU`.
LayoutRetorno LayoutCnab240(const bank_files::LeituraRegistro& segmentoT, const QList<int>& liquidaNoT,
                            const QList<int>& liquidaNoU);

} // namespace tulva::cob::retorno
