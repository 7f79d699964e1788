// The header window's rules as data to data.
#include "manual_notes/RegrasCabecalhoNota.h"

using namespace Qt::StringLiterals;

namespace tulva::manual_notes {

// Decides how the note header window looks and closes from values already read: the functions take
// plain flags and strings and return decisions, touching no control and keeping nothing between
// calls. Category flags give the panels, the show's input gives what is blocked, visible or
// enabled, and the divergence count gives the closing situation. None calls another, so the caller
// may use them in any order.
PaineisCategoria AplicaCategoriaRegra(const FlagsCategoria& f)
{
    PaineisCategoria p;
    p.mostraAtividade = f.notaServicoEletronica == 1;
    if (f.notaComplemento == 1) {
        p.notaReferencia = true;
        p.altura = 700;
        p.limpaCupom = true;
    } else if (f.cupomFiscalReferenciado == 1) {
        p.cupomFiscal = true;
        p.altura = 700;
    } else {
        p.limpaCupom = true;
        p.documentosReferenciados = f.informarRefNfe == 1;
    }
    return p;
}

ApresentacaoCabecalho ApresentaCabecalho(const EntradaApresentacao& e)
{
    ApresentacaoCabecalho a;
    // NF-e use alone does not block: utilizaNfe 1 with tipoAmbiente 2 leaves the number open
    // unless controlaNumeracao is 1.
    a.numeracaoBloqueada = e.controlaNumeracao == 1 || (e.utilizaNfe == 1 && e.tipoAmbiente == 1);
    a.seloVisivel = e.utilizaSeloFiscal == 1;
    a.complementoVisivel = e.visualizaNumeroComplemento == 1;
    a.notaImpressaVisivel = e.calculoFaturamento == u"METODO_A";
    a.pedidoVisivel = e.exibirPedido == 1 ? 1 : e.exibirPedido == 0 ? 0 : -1;
    if (e.calculoFaturamento.toUpper() == u"METODO_E" && e.inserindo)
        a.observacaoAdicional = u"ICMS DIFERIDO NOS TERMOS DO ARTIGO 364 DO RICMS / 00 - DECRETO 45.490/00."_s;
    a.fecharHabilitado = e.foraSistema;
    a.cancelaHabilitado = e.situacaoNota != u"C";
    a.cancelaVisivel = e.foraSistema && e.situacao == u"I";
    a.ativa = !(e.situacao == u"G" || e.situacao == u"I" || e.situacao == u"C" || e.situacao == u"R");
    return a;
}

Fechamento SituacaoAoFechar(int divergencias, bool foraSistema)
{
    // Divergences are tested first, so even one gives "D" for a category outside the system too.
    if (divergencias > 0) return {true, {}, u"D"_s};
    const QString s = foraSistema ? u"I"_s : u"G"_s;
    return {false, s, s};
}

LegendasFechamento LegendasAtivaDesativa(bool ativa)
{
    if (ativa) return {u"Fec&har"_s, u"Efetua o Fechamento da Nota Fiscal"_s, u"Fecha&r"_s};
    return {u"&Reabrir"_s, u"Reabri a Nota Fiscal"_s, u"&Reabrir"_s};
}

} // namespace tulva::manual_notes
