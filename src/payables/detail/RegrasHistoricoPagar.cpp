// The payment history's totals panel and its print's summary lines as functions of what they
// depend on.
#include "payables/detail/RegrasHistoricoPagar.h"

namespace tulva::payables::detail {

namespace {

QString comCifra(const QString& base, const QString& cifra)
{
    return base + QStringLiteral(" (") + cifra + QStringLiteral(") ");
}

// The lines' places: "Original" 4, "Atualizado" 22, the national "Liquidado" 40, then one step a
// line; the columns: captions, national values, quotation, foreign values.
constexpr int kPasso = 18, kTopoLiquidado = 40, kRodape = 22;
constexpr int kXNacional = 126, kLarguraValor = 136, kLarguraCotacao = 100, kEspaco = 8;

} // namespace

PainelPagamento LayoutPainelPagamento(const EntradaPainelPagamento& e)
{
    PainelPagamento p;
    p.legendaNacional = comCifra(QStringLiteral("Moeda Nacional"), e.cifraNacional);
    p.legendaEstrangeira = e.cifraTitulo;
    p.colunasEstrangeiras = e.tituloEstrangeiro;
    const bool semPagamento = !e.pagamento1 && !e.pagamento2;
    if (e.cifraEstrangeira1.isEmpty() && e.contaMoedaInternacional == 0 && semPagamento) {
        // Neither foreign line.
    } else if (e.contaMoedaInternacional != 1 && semPagamento) {
        // One foreign line, of the settings' first foreign currency.
        p.linha1 = true;
        p.legendaLinha1 = comCifra(QStringLiteral("Liquidado"), e.cifraEstrangeira1);
    } else {
        // Only a payment currency is appended: without one the header keeps the title's symbol
        // alone rather than an empty pair of brackets.
        if (e.pagamento1) p.legendaEstrangeira = comCifra(e.cifraTitulo, e.cifraPagamento1);
        p.linha1 = e.pagamento1;
        p.linha2 = e.pagamento2;
        // Each line is captioned with the currency of the sum it shows.
        const QString c1 = e.cifraLiquidado1.isEmpty() ? e.cifraPagamento1 : e.cifraLiquidado1;
        const QString c2 = e.cifraLiquidado2.isEmpty() ? e.cifraPagamento2 : e.cifraLiquidado2;
        if (p.linha1) p.legendaLinha1 = comCifra(QStringLiteral("Liquidado"), c1);
        if (p.linha2) p.legendaLinha2 = comCifra(QStringLiteral("Liquidado"), c2);
    }
    // Each visible foreign line takes the next place under "Liquidado"; "Em Aberto" the one after.
    int topo = kTopoLiquidado + kPasso;
    if (p.linha1) { p.topoLinha1 = topo; topo += kPasso; }
    if (p.linha2) { p.topoLinha2 = topo; topo += kPasso; }
    p.topoEmAberto = topo;
    p.altura = topo + kRodape;
    p.xNacional = kXNacional;
    p.larguraNacional = kLarguraValor;
    if (p.colunasEstrangeiras) {
        p.xCotacao = p.xNacional + p.larguraNacional + kEspaco;
        p.larguraCotacao = kLarguraCotacao;
        p.xEstrangeira = p.xCotacao + p.larguraCotacao + kEspaco;
        p.larguraEstrangeira = kLarguraValor;
        p.largura = p.xEstrangeira + p.larguraEstrangeira + kEspaco;
    } else {
        p.largura = p.xNacional + p.larguraNacional + kEspaco;
    }
    return p;
}

LinhasImpressao LinhasDaImpressao(const EntradaLinhasImpressao& e)
{
    LinhasImpressao l;
    if (!e.estrangeira1Visivel) {
        // No foreign line: "Em Aberto" takes its place, the national line the screen's caption.
        l.estrangeira = false;
        l.legendaNacional = e.legendaNacional;
        l.posicaoEmAberto = 3;
        l.linhas = 4;
    } else if (!e.nacionalVisivel) {
        // No national line: the foreign one takes its place and caption, "Em Aberto" under it.
        l.nacional = false;
        l.posicaoEstrangeira = 2;
        l.legendaEstrangeira = e.legendaEstrangeira1;
        l.posicaoEmAberto = 3;
        l.linhas = 4;
    }
    return l;
}

} // namespace tulva::payables::detail
