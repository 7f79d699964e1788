#pragma once

#include <QString>

namespace tulva::payables::detail {

// What the payment history's totals panel depends on: the settings' currencies and the title's
// bank payments in currencies other than the national one.
struct EntradaPainelPagamento {
    QString cifraNacional;              // symbol of MOEDA_NACIONAL
    QString cifraEstrangeira1;          // symbol of MOEDA_ESTRANGEIRA1, empty without one
    int contaMoedaInternacional = 0;    // CONTA_MOEDA_INTERNACIONAL
    bool pagamento1 = false;            // the title has a first foreign payment currency
    QString cifraPagamento1;
    bool pagamento2 = false;            // and a second
    QString cifraPagamento2;
    // The currency whose sum each foreign line shows, when it is not the payment currency (with
    // CONTA_MOEDA_INTERNACIONAL 0 the lines sum MOEDA_ESTRANGEIRA1 and 2 first): its symbol.
    QString cifraLiquidado1, cifraLiquidado2;
    bool tituloEstrangeiro = false;     // the title's currency is not MOEDA_NACIONAL
    QString cifraTitulo;                // the title's symbol (Cifra_Moeda for a foreign title)
};

// The panel laid out (pixels of a font 11 pixels high): the column captions, whether the
// quotation and foreign columns show, which foreign "Liquidado" lines show and their captions,
// where the "Em Aberto" line stands, and the panel's height and the columns' places and widths.
struct PainelPagamento {
    QString legendaNacional;            // "Moeda Nacional (R$) "
    QString legendaEstrangeira;         // the title's symbol, " (" + first payment currency + ") " after it
    bool colunasEstrangeiras = false;   // "Cotação" and the foreign column
    bool linha1 = false, linha2 = false;
    QString legendaLinha1, legendaLinha2;
    int topoLinha1 = 0, topoLinha2 = 0;
    int topoEmAberto = 0;
    int altura = 0;
    int xNacional = 0, larguraNacional = 0;
    int xCotacao = 0, larguraCotacao = 0;
    int xEstrangeira = 0, larguraEstrangeira = 0;
    int largura = 0;                    // the whole panel
};
PainelPagamento LayoutPainelPagamento(const EntradaPainelPagamento& e);

// The print's summary lines, in order: "Original", "Atualizado", the national "Liquidado", the
// foreign "Liquidado", "Em Aberto". What the screen shows decides which "Liquidado" lines print,
// their captions and where the lines below them move up to (0-based line positions).
struct EntradaLinhasImpressao {
    bool nacionalVisivel = true;        // the screen's national "Liquidado" line and its value
    bool estrangeira1Visivel = false;   // the screen's first foreign "Liquidado" line and its value
    QString legendaNacional;            // the screen's captions of those lines
    QString legendaEstrangeira1;
};
struct LinhasImpressao {
    bool nacional = true, estrangeira = true;
    QString legendaNacional = QStringLiteral("Liquidado");
    QString legendaEstrangeira = QStringLiteral("Liquidado");
    int posicaoNacional = 2, posicaoEstrangeira = 3, posicaoEmAberto = 4;
    int linhas = 5;                     // lines printed
};
LinhasImpressao LinhasDaImpressao(const EntradaLinhasImpressao& e);

} // namespace tulva::payables::detail
