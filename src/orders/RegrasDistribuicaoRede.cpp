// The store-network distribution's rules as data to data.
#include "orders/RegrasDistribuicaoRede.h"

#include <cmath>

namespace tulva::orders {

using namespace Qt::StringLiterals;

namespace {
// Decides which stores occupy the distribution's fixed columns and whether the quantities spread
// over them fit the order. A store id of 0 marks a free column, and both the single tick and the
// bulk choice refuse with this same text when the columns run out.
const char16_t* const kMaisDe50 = u"ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.";
}

std::optional<QString> RecusaMarcaLoja(const QString& situacaoCliente, int qtdeAdicionada)
{
    if (situacaoCliente == u"B") return u"ATENÇÃO! O Cliente está Bloqueado. Por favor verifique."_s;
    if (qtdeAdicionada + 1 > kColunasDistribuicao) return QString::fromUtf16(kMaisDe50);
    return std::nullopt;
}

// Removals run first so their columns can be reused, and the other stores keep their places. From
// 7, 0, 9, removing 7 and adding 4 gives 4, 0, 9. Zeros and stores already placed are skipped.
ColunasLojas EscolheColunasLojas(const QVector<qint64>& atuais, const QList<qint64>& adicionar, const QList<qint64>& remover)
{
    ColunasLojas r;
    for (int i = 0; i < kColunasDistribuicao && i < atuais.size(); ++i) r.colunas[i] = atuais[i];
    for (qint64 loja : remover) {
        const int i = r.colunas.indexOf(loja);
        if (loja == 0 || i < 0) continue;
        r.colunas[i] = 0;
        r.removidas << loja;
    }
    for (qint64 loja : adicionar) {
        if (loja == 0 || r.colunas.contains(loja)) continue;
        const int livre = r.colunas.indexOf(0);
        // All or nothing: a fresh result drops the removals and additions made so far.
        if (livre < 0) {
            ColunasLojas recusada;
            recusada.colunas = atuais;
            recusada.recusa = QString::fromUtf16(kMaisDe50);
            return recusada;
        }
        r.colunas[livre] = loja;
        r.adicionadas << loja;
    }
    return r;
}

double CalculaTotalDistribuido(const QVariant& novoValor, int coluna, const QVector<double>& quantidades)
{
    const bool vazio = novoValor.isNull() || (novoValor.typeId() == QMetaType::QString && novoValor.toString().trimmed().isEmpty());
    double total = 0;
    for (int n = 1; n <= kColunasDistribuicao; ++n) {
        // Columns count from 1, the list from 0. With 5, 3, 4 and 10 typed in column 2, the total
        // is 19.
        if (n == coluna) total += vazio ? 0 : novoValor.toDouble();
        else if (n - 1 < quantidades.size()) total += quantidades[n - 1];
    }
    return total;
}

std::optional<QString> RecusaTotalDistribuido(double total, double quantidade)
{
    // Compares whole thousandths, so 0.1 + 0.2 against 0.3 is 300 to 300 and passes.
    if (std::llround(total * 1000) > std::llround(quantidade * 1000))
        return u"Operação não permitida! A quantidade total distribuída não pode ultrapassar a quantidade do pedido. Por favor verifique."_s;
    return std::nullopt;
}

} // namespace tulva::orders
