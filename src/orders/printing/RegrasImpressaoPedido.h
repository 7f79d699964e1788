#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace tulva::orders {

// The order print window's rules as data to data: its options, the report chosen, the unit
// price's decimals and the matrix layout's pages.

// "Layout" (RadioGroup1) and "Formato Página" (RadioGroup2), by their items' indexes.
enum LayoutImpressao { LayoutVenda = 0, LayoutVendaMatricial = 1, LayoutDistribuicao = 2 };
enum FormatoPagina { FormatoContinuo = 0, FormatoUmPorPagina = 1, FormatoDoisPorPagina = 2 };

struct OpcoesImpressao {
    int layout = LayoutVenda;
    int formato = FormatoContinuo;
    bool travadas = false;                 // layout and format locked (model B)
    bool somenteNaoImpressosHabilitado = false;
};

// The window's opening: model "B" prints "Venda" one per page, both choices locked.
OpcoesImpressao OpcoesAbertura(const QString& modeloImpressao);
// A layout chosen: "Somente Pedidos não Impressos" only for "Distribuição"; the matrix layout
// prints two per page.
OpcoesImpressao EscolheLayout(OpcoesImpressao opcoes, int layout);
// A format chosen: "Contínuo" is refused for the matrix layout, which goes back to two per page;
// the answer is then the information to show.
std::optional<QString> EscolheFormato(OpcoesImpressao& opcoes, int formato);

enum class RelatorioPedido { Venda, Distribuicao, ModeloB, Matricial };
RelatorioPedido RelatorioEscolhido(const QString& modeloImpressao, int layout);

// The unit price's display: two decimals while the order's prices have fewer than three, else four.
QString FormatoUnitarioRelatorio(int qtdeDecimal);   // "#,0.00" / "#,0.0000"
QString FormatoUnitarioMatricial(int qtdeDecimal);   // ",0.00#" / ",0.0000#"

// The two-per-page count of the page reports, run after each order header: whether the next
// order starts a new page. vQtdePedidos starts at 1 with each print.
bool ProximoPedidoNovaPagina(int formato, int& vQtdePedidos);

// --- the matrix layout ("Venda (Matricial)": 80 columns, 33 lines a page one per page, 66 two)
struct ItemMatricial {
    QString codigoProduto;
    QString nome;
    QString unidade;        // TIPO_UNIDADE_MEDIDA_PRODUTO
    double quantidade = 0;
    double valorUnitario = 0;
};
struct PedidoMatricial {
    QString numeroPedido;
    QDate dataEmissao;
    QString codigoCliente, nomeCliente, vendedor;
    QString enderecoNumero, bairro, cidade, uf, fone;
    QString condicaoPagamento, especieCobranca;
    int qtdeDecimal = 0;
    std::vector<ItemMatricial> itens;
};
struct TextoPosicionado {
    int linha = 0;
    int coluna = 0;
    QString texto;
};
using PaginaMatricial = std::vector<TextoPosicionado>;

constexpr int kColunasMatricial = 80;
// Item lines of a block: b+10 to b+27 (the closing lines are b+28 and b+29). An order with more
// items prints "**Continua**" on its last item line and goes on at b+11 of a new page.
constexpr int kPrimeiraLinhaItem = 10;
constexpr int kUltimaLinhaItem = 27;
constexpr int kPrimeiraLinhaContinuacao = 11;
constexpr int kSegundaBase = 35;   // base line of the second order of a page, two per page

int LinhasPaginaMatricial(int formato);   // 33 one per page, else 66
// Every page of the job, the orders in their order (formato: FormatoUmPorPagina or FormatoDoisPorPagina).
std::vector<PaginaMatricial> PaginasMatriciais(const std::vector<PedidoMatricial>& pedidos, int formato);

} // namespace tulva::orders
