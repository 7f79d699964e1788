#pragma once

#include <QString>

namespace tulva::entry_notes::detail {

// What the detail window's closing asks before it lets the note go.
struct EntradaFechamento {
    bool abaInvoicesVisivel = false;
    double valorTotalInvoice = 0; // the form's sum of the invoice expenses
    double valorTotalNota = 0;    // the note's VALOR_TOTAL
    bool aprovacaoTituloPagar = false; // the list's v_AprovacaoTituloPagar
    QString situacao;
};

// "A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"
// while the invoices tab shows and their sum differs from the note's total by a cent or more,
// either way; amounts compare in cents, so sums of doubles that print alike are alike.
bool PerguntaInvoices(const EntradaFechamento& e);
QString TextoPerguntaInvoices();

// "Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?" for a note in "D" unless
// the list is approving payables.
bool PerguntaDivergencias(const EntradaFechamento& e);
QString TextoPerguntaDivergencias();

} // namespace tulva::entry_notes::detail
