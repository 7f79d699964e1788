#pragma once

namespace tulva::entry_notes {
class ListaNotasEntrada;
}

namespace tulva::entry_notes::xml_import {

class JanelaImportacao;

// The older forms' average-cost refresh when the console opened the import: marks the console
// as the import's opener (telaChamadaNotaEntrada) and fills the engine's call point
// atualizaDadosCustoMedioUnitario with the detail window's refresh (base/'s
// DetalheNotaEntrada), costing each item as the form's generation does. The newest form has none.
void CustoMedioNaLista(JanelaImportacao& janela, ListaNotasEntrada& lista);

} // namespace tulva::entry_notes::xml_import
