#pragma once

#include "platform/printing/MatrixPage.h"

#include <functional>
#include <vector>

namespace tulva::platform {
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

class Bloco;
struct EstadoNota;

// Continuation pages: a note whose item rows do not fit on one page goes on over as many pages as
// it needs. A full page ends with the carry-over line ("A TRANSPORTAR" and the running total),
// the continued page's fill (the totals and carrier boxes of the form crossed out) and the items
// every page carries (footer, form number); the next page begins with the layout's number and
// header blocks and, once the running total allows it, the carry-in line ("DE TRANSPORTE" and
// the same total). Each layout gives its break rule, texts and tables in a DescricaoContinuacao;
// the rule lives here once, for every layout that carries over.

// When a continued page prints its carry-in line: the running total not 0, above 0, or always
// (a total of 0,00 too). While the total does not allow it the line waits, and prints before the
// first later row at which it does.
enum class TotalTransporte { NaoZero, MaiorQueZero, Sempre };

// A carry line: its text and the running total through the mask, at the column, on the current line,
// in the font given (none: the page's default). With `colunaValor` the total goes at that column
// of its own, blanks in front up to `larguraValor` (PreencheBrancos), the text alone at `coluna`.
struct LinhaTransporte {
    const char* texto = "";
    const char* mascara = "";
    int coluna = 1;
    int colunaValor = 0;
    int larguraValor = 0;
    platform::FonteSet fonte{};
};

// A carry line printed at `linha` with the total.
void ImprimeTransporte(platform::MatrixPrinter& impressora, int linha, const LinhaTransporte& l, double total);

struct DescricaoContinuacao {
    // The break rule: a page is full when the rows it counted reach `capacidade`, one less once
    // the note printed a carry-in line (the carry-line flag: a page begun with "DE TRANSPORTE"
    // holds its line). What a row counts is the layout's (PaginasNota::Conta).
    int capacidade = 0;
    // The current line a page's items start from; every row first moves it on. A continued page
    // starts from `linhaContinuacao` when it is given (not 0).
    int linhaInicial = 0;
    int linhaContinuacao = 0;
    // How many lines below a full page's last row its carry-over line goes.
    int linhasATransportar = 1;
    LinhaTransporte aTransportar; // below a full page's last row
    LinhaTransporte deTransporte; // on the next page's first item line
    TotalTransporte quandoDeTransporte = TotalTransporte::NaoZero;
    // The layout's tables printed on every page that goes on over: its fill (lines, columns and
    // asterisk texts) and the items every page carries. Either may be null.
    const Bloco* preenchimento = nullptr;
    const Bloco* todaPagina = nullptr;
    // A page full after the note's last row ends too (PaginasNota::Fim): the carry-over line, and
    // the totals go on a page of their own under the header.
    bool quebraAposUltima = false;
    // Whether a page begun with "DE TRANSPORTE" holds one row less (the carry-line flag above);
    // false on a form whose items area has room for the carry-in line and a full page of rows.
    bool deTransporteTomaLinha = true;
    // Whether the carry-over line prints after the fill and the items every page carries, so
    // that it stays whole on a form whose fill shares its line.
    bool aTransportarPorUltimo = false;
};

// What the pages are printed on: the printer of the carry lines and new pages, a block printed
// from the note's row, and the layout's number and header blocks on a page just begun. Without a
// printer (a dry run) the rule runs and nothing is printed.
struct SaidaContinuacao {
    platform::MatrixPrinter* impressora = nullptr;
    std::function<void(const Bloco&)> imprime;
    std::function<void()> cabecalho;
};

// One note's pages. Its current line is the note's (EstadoNota::linha), set to linhaInicial.
// For each item row the layout calls Linha, then Conta with what the row counts and adds to the
// running total, then prints the row at the current line:
//
//   PaginasNota paginas(kContinuacao, n.estado, {&n.impressora, imprime, cabecalho});
//   for (itens.first(); !itens.eof(); itens.next()) {
//       paginas.Linha();
//       paginas.Conta(1, itens.field("VALOR_TOTAL_PRODUTO").asFloat());
//       n.Imprime(kProduto, itens);
//   }
//
// A page full after its last row breaks before the next row only: a note ends on the page of its
// last row, without a carry-over line, and every break starts a new page (the rows never run on
// over the totals). The last page's totals and the items every page carries are the layout's.
class PaginasNota {
public:
    PaginasNota(const DescricaoContinuacao& descricao, EstadoNota& estado, SaidaContinuacao saida = {});

    // Before a row: a full page ends (the carry-over line, the fill, the items every page carries,
    // Novapagina, the header through the layout, the current line back to linhaInicial); the
    // current line moves on; a pending carry-in line prints there when the total allows it, and
    // the line moves on again. A row that counts `linhas` ends a page that has not room for all
    // of them, so that a row of two lines never runs below the items area.
    void Linha(int linhas = 1);
    // Before a row that prints nothing and takes no line of its own but counts toward its page:
    // a full page ends, and a pending carry-in line prints on the next line, which becomes the
    // current one.
    void SemLinha(int linhas = 1);
    // After the last row: with quebraAposUltima, a full page ends as before a row.
    void Fim();
    // The page ends now, whatever its rows counted (another area of the form is full), and a
    // pending carry-in line prints as SemLinha prints it.
    void Encerra();
    // The row counts `linhas` toward its page and adds `valor` to the running total.
    void Conta(int linhas, double valor = 0);

    int pagina() const { return pagina_; }     // the page being printed, from 1
    double total() const { return total_; }     // the running total
    bool cheia(int linhas = 1) const;           // the page has no room for a row of `linhas`

private:
    void Quebra();
    bool DeTransporte(); // a pending carry-in line printed on the current line, when the total allows it

    const DescricaoContinuacao& d_;
    EstadoNota& estado_;
    SaidaContinuacao saida_;
    int naPagina_ = 0;         // rows counted on the page
    double total_ = 0;
    bool pendente_ = false;    // a page ended with the carry-over line; its carry-in not printed yet
    bool transporte_ = false;  // the note printed a carry-in line: its pages hold one row less
    int pagina_ = 1;
};

// A row as the rule sees it: what it counts toward its page and adds to the running total.
struct LinhaContada {
    int linhas = 1;
    double valor = 0;
};

// The pages a note takes: the rule run over its rows before printing (a dry run), so that a page
// count a layout prints ("01 de 02") is the pages the note does take, never a quotient of rows.
int ContaPaginas(const DescricaoContinuacao& descricao, const std::vector<LinhaContada>& linhas);

} // namespace tulva::layouts
