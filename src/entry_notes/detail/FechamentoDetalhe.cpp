// The questions the entry-note detail window asks when it closes.
#include "entry_notes/detail/FechamentoDetalhe.h"

#include <QtGlobal>

namespace tulva::entry_notes::detail {

bool PerguntaInvoices(const EntradaFechamento& e)
{
    return e.abaInvoicesVisivel && qRound64(e.valorTotalInvoice * 100) != qRound64(e.valorTotalNota * 100);
}

QString TextoPerguntaInvoices()
{
    return QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?");
}

bool PerguntaDivergencias(const EntradaFechamento& e)
{
    return !e.aprovacaoTituloPagar && e.situacao == QLatin1String("D");
}

QString TextoPerguntaDivergencias()
{
    return QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?");
}

} // namespace tulva::entry_notes::detail
