#pragma once

namespace tulva::entry_notes {
class ListaNotasEntrada;
}

namespace tulva::entry_notes::xml_import {

class JanelaImportacao;

// The newest and the middle form's hand-over to the entry-note windows when the console opened the import:
// fills the engine's call points after the commit. The note handed over (the detail's key, the
// console's list reopened on that note alone, the detail's note that row, the close command,
// whose failure only marks ImportadaComInconsistencia), with "Aguarde, criando nota!" shown
// meanwhile unless unattended and hidden however it ends; the detail opened on the note
// (AlteraRegistro); the form closed. The middle form's note is handed over without the close
// command, as its finish has none.
void EntregaNaLista(JanelaImportacao& janela, ListaNotasEntrada& lista);

} // namespace tulva::entry_notes::xml_import
