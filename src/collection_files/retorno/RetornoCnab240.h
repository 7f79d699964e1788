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

// Segment T as the importer reads it for a bank under a layout index: `kSegmentoT240`, bank 341's
// form (account at 31-35, its number of the title at 41-49), and layout 1's number at 47-57.
const bank_files::LeituraRegistro& SegmentoTCnab240(double banco, int layout);

// The segment reading of a FEBRABAN 240 return, the one the importer does, for a reader of the
// file that looks nothing up: the file at `caminho` opened in 240 positions, its header checked as
// a file of `banco`, and each title's segment T (read by `segmentoT`) with the segment U after it
// read into one item, the batch header's values in force (DATA_CREDITO_LOTE); every record it
// cannot take goes to `recusa` with its line and reason. A file it cannot open, or whose header
// is not one of `banco`, raises a platform::Error.
std::vector<ItemLido> LeSegmentosCnab240(const QString& caminho, double banco, const bank_files::LeituraRegistro& segmentoT,
                                         const RecusaLinha& recusa);

} // namespace tulva::cob::retorno
