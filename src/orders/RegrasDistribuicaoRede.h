#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>

#include <optional>

namespace tulva::orders {

// The store-network distribution's rules as data to data: a store ticked in the stores dialog,
// the stores' grid columns, a typed quantity's row total.

constexpr int kColunasDistribuicao = 50;

// A store ticked in the stores dialog: refused when blocked ('B') or when it would be the 51st.
std::optional<QString> RecusaMarcaLoja(const QString& situacaoCliente, int qtdeAdicionada);

// The stores of an order by column: colunas[n - 1] holds the store of column n, 0 when free.
struct ColunasLojas {
    QVector<qint64> colunas = QVector<qint64>(kColunasDistribuicao, 0);
    QList<qint64> removidas;         // stores taken out (their rows and quantities go with them)
    QList<qint64> adicionadas;       // stores put in, each in the lowest free column
    std::optional<QString> recusa;   // more than 50 stores: nothing changes
};
// Removes first (their columns become free), then puts each added store not yet in a column into
// the lowest free one; a store already in a column keeps it.
ColunasLojas EscolheColunasLojas(const QVector<qint64>& atuais, const QList<qint64>& adicionar, const QList<qint64>& remover);

// The row's total with `novoValor` in place of column `coluna` (1 to 50): an empty text counts 0,
// Null quantities 0.
double CalculaTotalDistribuido(const QVariant& novoValor, int coluna, const QVector<double>& quantidades);

// The refusal of a row or cell whose total passes the item's quantity (equal passes).
std::optional<QString> RecusaTotalDistribuido(double total, double quantidade);

} // namespace tulva::orders
