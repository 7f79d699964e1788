#pragma once

#include "layouts/base/Continuacao.h"
#include "platform/printing/MatrixPage.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace tulva::platform {
class Dataset;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// The page step of the forms that print goods and services on one sheet: the note's product lines
// fill a product area, its service lines a service area below it, each area with its own carried
// amount, and a continued sheet closes both areas with their carry-over lines. Each form gives its
// values in a DescricaoDuasAreas and prints its own rows through SaidaDuasAreas; the rule runs
// here once for every such form.
//
// The counting pass, before printing: the product estimate is one a product plus, for a product
// whose description is longer than `larguraContagem`, its number of pieces of that width (at most
// `pedacosContagem`), plus, for a service whose description is longer than that width, its number
// of pieces (no limit); the services remaining are the services. The item loop then prints a
// product while the estimate is above 1, or it is 1 with at most `retemUltimo` services
// remaining (the last product waits for the services), and runs the page step after every pass
// and before every further piece of a product's description. The page step does nothing while
// products remain and the sheet holds fewer than `produtosPorFolha` product lines; otherwise it
// runs service passes (at most `servicosPorPasso` service lines, stopping before the last expected
// service while products remain) and closes the sheet when anything is left.
//
// A service pass prints up to two pieces of `larguraServico` of the service's text (the second
// through TrocaAcentos); a text that has more than one character left when the step's service
// lines are full waits for the next sheet. A pass in which the text is used up prints the
// withheld-tax line of a service with IRRF above 0 and adds its amount to the running total once,
// whatever the passes the service took (a line and an amount at every pass would count a long
// service more than once).
//
// A loop pass in which nothing moved (the last product held back with more services remaining
// than `retemUltimo` on a sheet not yet full of products) runs the service step without its
// hold-back stop, so that every product and service prints once, with the carry lines at each
// break, instead of the print never ending.
//
// A closed sheet: "A TRANSPORTAR" with each area's carried amount above 0 (at the next product
// line and the next service line), the form's fill and foot (SaidaDuasAreas::preenchimento),
// Novapagina, the header through the form; then "DE TRANSPORTE" with the products' amount above 0
// at the continued sheet's first product line (it counts as a product line of the sheet) and the
// services' above 0 at the first service line (the service line moves on, it counts as no service
// line). The product lines of a continued sheet start from 0 also when the products' amount is 0.
struct DescricaoDuasAreas {
    int produtoInicial = 0;      // the first sheet's first product line
    int produtoContinuacao = 0;  // a continued sheet's
    int produtosPorFolha = 10;
    int servicoInicial = 0;      // the first service line of every sheet
    int servicosPorPasso = 5;
    int retemUltimo = 12;
    int larguraContagem = 0;
    int pedacosContagem = 4;
    // The further pieces of a product's description and the service text's pieces.
    int colunaPedacoProduto = 0;
    platform::FonteSet fontePedacoProduto{};
    int larguraServico = 0;
    int colunaServico = 0;
    platform::FonteSet fonteServico{};
    // A text with more than one character left when the step's service lines are full waits for
    // the next sheet; false: the pass prints its second piece all the same.
    bool esperaComPassoCheio = true;
    LinhaTransporte aTransportar;         // at the next line of each area
    LinhaTransporte deTransporteProduto;  // at the continued sheet's first product line
    LinhaTransporte deTransporteServico;  // at the first service line
};

// What the form prints; the datasets stand on the row being printed.
struct SaidaDuasAreas {
    platform::MatrixPrinter* impressora = nullptr;
    // A product's description pieces: the first goes with the product's line, the others one a
    // line below it.
    std::function<QStringList(const platform::Dataset& produto)> pedacosProduto{};
    // The product's line at `linha`, with its first piece.
    std::function<void(const platform::Dataset& produto, int linha, const QString& pedaco)> produto{};
    // A row of the product query that is no product (a text or discount row of the form's): true
    // when it is one, the form printing what it has at `linha`; it takes that line of the product
    // area and is not counted among the sheet's product lines.
    std::function<bool(const platform::Dataset& produto, int linha)> semProduto{};
    // A service's text as its passes print it, and what its first pass prints beside the text.
    std::function<QString(const platform::Dataset& servico)> textoServico{};
    std::function<void(const platform::Dataset& servico, int linha)> inicioServico{};
    // A pass's piece of the text as printed (`segundo`: the pass's second piece); none: the first
    // as it is, the second through TrocaAcentos.
    std::function<QString(const QString& pedaco, bool segundo)> pedacoServico{};
    // A row of the service query that is no service (a discount row): true when it is one, the
    // form printing it from `linha`; the pass then moves on to the next row.
    std::function<bool(const platform::Dataset& servico, int linha)> semServico{};
    // The withheld-tax line of a service with IRRF above 0, the running total already grown; a
    // form without one (none given) takes no line for it.
    std::function<void(const platform::Dataset& servico, int linha, double totalRetido)> retido{};
    // A sheet the note goes on from: its boxes crossed out and its foot, before Novapagina.
    std::function<void()> preenchimento{};
    // A continued sheet's header, after Novapagina.
    std::function<void()> cabecalho{};
};

class PaginasDuasAreas {
public:
    PaginasDuasAreas(const DescricaoDuasAreas& descricao, SaidaDuasAreas saida);

    // The counting pass and the item loop over the note's products and services (each left at
    // its end); what the sheets hold after it is below.
    void Imprime(platform::Dataset& produtos, platform::Dataset& servicos);

    int linhaProduto() const { return linhaProduto_; } // the next free product line
    int linhaServico() const { return linhaServico_; } // the next free service line
    int folha() const { return folha_; }               // the sheet being printed, from 1
    double totalProdutos() const { return totalProdutos_; }
    double totalServicos() const { return totalServicos_; }
    double totalRetido() const { return totalRetido_; }

private:
    void Produto();
    bool VerificaPagina(bool semRetencao);
    bool Passo();
    void Quebra();

    const DescricaoDuasAreas& d_;
    SaidaDuasAreas saida_;
    platform::Dataset* produtos_ = nullptr;
    platform::Dataset* servicos_ = nullptr;
    int linhaProduto_ = 0, linhaServico_ = 0, folha_ = 1;
    int produtosNaFolha_ = 0, servicosNaFolha_ = 0;
    int estimativa_ = 0, restantes_ = 0;
    double totalProdutos_ = 0, totalServicos_ = 0, totalRetido_ = 0;
    bool iniciado_ = false; // the current service's first pass done
    QString pendente_;      // the current service's text not printed yet
};

} // namespace tulva::layouts
