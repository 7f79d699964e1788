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

} // namespace tulva::layouts
