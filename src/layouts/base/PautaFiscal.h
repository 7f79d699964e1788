#pragma once

#include "layouts/base/EtiquetaPrograma.h"

#include <QHash>
#include <QString>

#include <optional>

namespace tulva::platform {
class Connection;
class Dataset;
class MatrixPrinter;
} // namespace tulva::platform

namespace tulva::layouts {

// The price table of the pauta fiscal (TULVA.CONFIG_TULVA.TABELA_PAUTA, a single-row table);
// none when it is not set.
std::optional<double> TabelaPauta(platform::Connection& banco, EtiquetaPrograma etiqueta);

// The reference prices of a note's products in the pauta's table, by SEQUENCIAL_PRODUTO: one
// statement for the note, the same rows the per-product lookup finds (TULVA_VEN.ITEM_PRECO's
// PRECO_TABELA; a product without a price is not there).
QHash<double, double> PrecosPauta(platform::Connection& banco, EtiquetaPrograma etiqueta, double sequencialNotaSaida,
                                  double tabelaPauta);

// Where a form lists its pauta: the title once, the column head at the top of every column, the
// products under it (code at the product column, price at the price column), one a line; a
// column full past its last line sends the next product to the top again, both columns moved by
// the step.
struct GradePauta {
    int linhaTitulo = 72;
    int colunaTitulo = 2;
    QString titulo = QStringLiteral("Pauta Fiscal:");
    int linhaCabecalho = 73;
    QString cabecalho = QStringLiteral("Produto   Valor Pauta");
    int colunaProduto = 2;
    int colunaPreco = 11;
    int primeiraLinha = 73;  // the line before the first product of the first column
    int ultimaLinha = 77;    // the last line a product takes
    int linhaVolta = 73;     // the line before the first product of the next column
    int passoColunas = 24;
    int maximo = 12;         // products listed; later ones are counted only
};

// The products of the note's item rows (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO, VALOR_UNITARIO;
// text rows have no product) whose reference price is above the row's unit price, in the rows'
// order: CODIGO_PRODUTO AlinhaDireita 7 and the price "#,###,##0.00" AlinhaDireita 12 on the
// grid, at most `maximo`. Returns how many rows qualified, the unlisted ones included. The item
// rows are walked from the first and left past the last.
int ImprimePautaFiscal(platform::MatrixPrinter& impressora, platform::Dataset& itens,
                       const QHash<double, double>& precos, const GradePauta& grade);

// The ICMS a row sold below its reference price owes on the difference: the reference base (net
// weight times the reference price), the difference to the row's total, that difference less the
// base reduction, and the ICMS at the rate. Reduction and rate are percentages; a missing one
// (no ICMS group item, or a Null) makes both 0, so the row prints its base and an ICMS of 0.
struct CalculoPauta {
    double base = 0;
    double diferenca = 0;
    double baseReduzida = 0;
    double icms = 0;
};
CalculoPauta CalculaPauta(double pesoLiquido, double preco, double totalItem, std::optional<double> reducao,
                          std::optional<double> aliquota);

// The ICMS group item's base reduction and rate (percentages, Null as none) of each product of a
// note, by SEQUENCIAL_PRODUTO: the group item of the order's category, the product's ICMS group
// and the region of the order customer's state, for all the note's products in one statement (the
// rows Q_VerificaReducao finds product by product). A product without a group item is not there.
struct ReducaoPauta {
    std::optional<double> reducao;
    std::optional<double> aliquota;
};
QHash<double, ReducaoPauta> ReducoesPauta(platform::Connection& banco, EtiquetaPrograma etiqueta,
                                          double sequencialNotaSaida);

// Where a form prints the computed pauta: the heading line (printed once, above the first row),
// the last line a row may take, and the columns of the product, the reduced base and the ICMS.
struct GradePautaCalculada {
    int linhaCabecalho = 52;
    int ultimaLinha = 56;
    int colunaCabecalho = 2;
    QString cabecalho = QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS");
    int colunaProduto = 16;
    int colunaBase = 28;
    int colunaIcms = 35;
};

// The computed pauta over the note's item rows (CODIGO_PRODUTO, SEQUENCIAL_PRODUTO,
// VALOR_UNITARIO, PESO_LIQUIDO, TOTAL_ITEM) priced below their reference price, one a line after
// the heading while the line is below the last: the product AlinhaDireita 7, the reduced base and
// the ICMS "#,###,##0.00" right-aligned in 12. The ICMS's 12 columns start inside the base's, so
// the ICMS is placed by its digits alone, ending where its 12 would end: its blanks never cover
// the base's last digits, and an ICMS too long to end there starts a blank after the base. Returns the last line printed (the heading line when none).
int ImprimePautaCalculada(platform::MatrixPrinter& impressora, platform::Dataset& itens,
                          const QHash<double, double>& precos, const QHash<double, ReducaoPauta>& reducoes,
                          const GradePautaCalculada& grade);

} // namespace tulva::layouts
