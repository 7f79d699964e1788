#pragma once

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::duplicatas_boletos {

// The text-file duplicata forms (kind ImpressaoDuplicata) on the invoiced-notes browser: the
// selection of the notes of key 0 (Sorvane and Morvelo through the browser's
// sql_impressao_duplicata, falling back on the notes' payment conditions for this print only when
// the selection is empty and the romaneio has orders of commission type 3; Coribanta's own union
// of the titles and the notes without titles), the printer file of DuplicataTexto.h sent from
// memory to the queue of RDPrintDup's port (platform::sendRawToQueue, no command interpreter), a
// refusal raised; then, Sorvane and Morvelo, the printed titles from 'G' to 'I' in one transaction.
void ImpressaoDuplicataSorvane(invoicing::TF_Nota_Faturada& notas);
void ImpressaoDuplicataCoribanta(invoicing::TF_Nota_Faturada& notas);
void ImpressaoDuplicataMorvelo(invoicing::TF_Nota_Faturada& notas);

// The body of a duplicata export: its argument is the address of a variable holding the
// invoiced-notes browser; any other object (or none) is refused with platform::Error naming the
// layout, before anything is read or printed.
void ChamaDuplicata(void (*corpo)(invoicing::TF_Nota_Faturada&), const char* leiaute, void* formulario);

} // namespace tulva::layouts::duplicatas_boletos
