#pragma once

#include "entry_notes/base/MultiCteNotaEntrada.h"

#include <QString>
#include <QWidget>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::list {

// The Multi CT-e rules and data (base/MultiCteNotaEntrada.h), as this room names them.
using entry_notes::CategoriaMultiCte;
using entry_notes::GravaLogErroMultiCTE;
using entry_notes::LinhaMultiCte;
using entry_notes::ParametrosMultiCte;
using entry_notes::RecusaMultiCte;
using entry_notes::SituacaoMultiCte;

// The Multi CT-e settings of a company (TULVA_VEN.PARAMETROS of the company or of the company
// whose branch it is), read only while the configured ledger account exists for that company or
// its parent: without it every value reads 0 or empty.
ParametrosMultiCte LeParametrosMultiCte(platform::Connection& banco, double empresa);

// GeraEntradaMultiCTe: the row's document checked (none: the "não encontrada" text; one refused
// by its schema, a CT-e 4.00 by procCTe_v4.00.xsd and a 3.00 well-formed with its key, or of
// another version: "Erro ao importar XML: " + the reason (of a schema, its first fault) +
// " - Chave de Acesso: " + key), then
// saved unattended through base/'s import slot with the category, the settings' account and
// cost object and the row's emission day as the note's emission and entry date. Every refusal and
// every error of the import itself is recorded in the row's error column, and only those: while
// the import runs, what reaches the application's error handler (an error of nested message
// processing) is recorded there too, and the handler in place before is back once it ends. The
// recording's own failure propagates (from the handler, to the handler in place before).
// True when the note was saved.
bool GeraEntradaMultiCTe(platform::Connection& banco, double empresa, const LinhaMultiCte& linha, int categoria,
                         const ParametrosMultiCte& parametros, QWidget* dono);

// RegistraImportacaoCTeMultiCte: base/'s slot of one CT-e's import filled with the entry-note
// list created under dono and prepared as its show does, never shown, then `GeraEntradaMultiCTe`;
// the list is released with the import. Called at tulvafat's start-up.
void RegistraImportacaoCTeMultiCte();

} // namespace tulva::entry_notes::list
