#pragma once

namespace tulva::receivables {

class TF_Titulo_Receber_Novo;

// The titles list's "&Boleto": the boletos of the marked titles. Titles without a boleto are
// issued through the detail's "Atualizar" in list mode (AbaBoletoTitulo::AtualizarLista: one
// "Impressão Boleto" shown for the first, the others replayed with its choices); titles with
// boletos are printed or previewed from their stored files, the dialog shown once for the run.
// A title refused (another charge species, settled, an NF-e not authorised, no account, no
// homologation, a failing engine) gets its row in TULVA_FIN.TITULO_RECEB_INCONSISTENCIA, its old
// rows removed first, and the run goes on. The homologation divergences of the run's titles are
// shown check by check and removed after. The list is reopened at the end, also after a failure.
void ExecutaBoletosDaLista(TF_Titulo_Receber_Novo& lista);

} // namespace tulva::receivables
