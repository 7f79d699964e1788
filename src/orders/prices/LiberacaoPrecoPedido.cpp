/*
 * Opens the price release windows for one order item, either on the release that already exists
 * for the order's keys or on a new one filled from the order. The order and item are only read;
 * the values travel through the one-entry vLiberacaoTelaPedido of the detail window. That entry
 * must be filled before AlteraLiberacao or NovaLiberacao is called, and it is cleared on the way
 * out.
 */
#include "orders/prices/LiberacaoPrecoPedido.h"

#include "orders/prices/TF_LiberacaoPreco.h"
#include "orders/prices/TF_LiberacaoPrecoDetalhe.h"
#include "platform/Connection.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"

using namespace Qt::StringLiterals;

namespace tulva::orders::prices {

namespace {

// Q_LiberacaoPreco: the release of the order's keys for the item's product, the one bound to the
// item first. An unset minimum quantity and planned quantity both count as 0, so a release made
// without one is found again for an order without one instead of a new one each time.
const char* const kSqlLiberacaoItem = R"(
SELECT /*PRG# 295*/ l.id_liberacao_preco
  FROM tulva_ven.liberacao_preco l
 WHERE l.codigo_cliente = CAST(:codigo_cliente AS numeric)
   AND l.codigo_representante = CAST(:codigo_representante AS numeric)
   AND l.sequencial_tabela_preco = CAST(:sequencial_tabela_preco AS numeric)
   AND l.sequencial_produto = CAST(:sequencial_produto AS numeric)
   AND l.codigo_empresa = CAST(:codigo_empresa AS numeric)
   AND l.data_vencimento = CAST(:data_vencimento AS date)
   AND coalesce(l.peso_minimo_liberacao, 0) = coalesce(CAST(:quantidade AS numeric), 0)
   AND (l.sequencial_item_pedido IS NULL OR l.sequencial_item_pedido = CAST(:sequencial_item_pedido AS numeric))
 ORDER BY l.sequencial_item_pedido NULLS LAST, l.id_liberacao_preco DESC
 LIMIT 1)";

// A field the dataset lacks reads as an empty QVariant, just like a null one, so a misspelt name
// raises no error here.
QVariant v(const platform::Dataset& d, const char* campo)
{
    const platform::Field* f = d.findField(QLatin1String(campo));
    return f ? f->value() : QVariant();
}

double n(const platform::Dataset& d, const char* campo) { return platform::valueOrZero(v(d, campo)); }

} // namespace

// False means that no release window was reached: no current item, a mix quantity still remaining,
// or no list window. True says only that the edit or new routine was called and returned, not that
// a release was stored.
bool LiberaPrecoItem(platform::Connection& banco, const platform::Dataset& pedido, const platform::Dataset& item)
{
    if (!item.active() || item.isEmpty()) return false;
    if (n(pedido, "RESTANTE_MIX_PRODUTO") > 0) {
        platform::Messages::padrao(u"Não é permitido lançar Liberação de Preço enquanto a quantidade restante for maior que zero"_s,
                                   QMessageBox::Critical, QMessageBox::Ok);
        return false;
    }
    TF_LiberacaoPreco* lista = F_LiberacaoPreco.data();
    if (!lista) return false;
    TF_LiberacaoPrecoDetalhe& detalhe = lista->detalhe();
    // The destructor clears the hand-over entry on each later exit, exceptions included, so the
    // order's values do not linger in the detail window for its next use.
    struct Esvazia {
        TF_LiberacaoPrecoDetalhe& d;
        ~Esvazia() { d.vLiberacaoTelaPedido.clear(); }
    } esvazia{detalhe};

    // A release bound to another item is excluded. If 4 is bound to this item and 7 and 9 are
    // unbound, 4 is taken; without it, 9, the highest id. A null customer, agent, table, product,
    // company or date matches nothing, which leads to a new release.
    const QVariant existente = banco.scalar(QString::fromUtf8(kSqlLiberacaoItem),
                                            {{u"codigo_cliente"_s, v(pedido, "CODIGO_CLIENTE")},
                                             {u"codigo_representante"_s, v(pedido, "CODIGO_REPRESENTANTE")},
                                             {u"sequencial_tabela_preco"_s, v(pedido, "SEQUENCIAL_TABELA_PRECO")},
                                             {u"sequencial_produto"_s, v(item, "SEQUENCIAL_PRODUTO")},
                                             {u"codigo_empresa"_s, v(pedido, "CODIGO_EMPRESA")},
                                             {u"data_vencimento"_s, v(pedido, "DATA_EMISSAO").toDate()},
                                             {u"quantidade"_s, v(pedido, "QUANTIDADE_PREVISTA")},
                                             {u"sequencial_item_pedido"_s, v(item, "SEQUENCIAL_ITEM_PEDIDO")}});
    lista->SelecionaEmpresa(n(pedido, "CODIGO_EMPRESA"));
    detalhe.vLiberacaoTelaPedido = {TLiberacaoTelaPedido{}};
    lista->B_LocalizaClick();
    // This reference points into the vector, so the vector must not be resized or reassigned while
    // r is in use.
    TLiberacaoTelaPedido& r = detalhe.vLiberacaoTelaPedido.front();
    // Finding the id in the database is not enough: the list must also locate it. Otherwise the
    // code goes on to prepare a new release.
    if (!platform::isNull(existente) && lista->LocalizaLiberacao(existente.toDouble())) {
        // An existing release receives only the item's price; the entry's other members keep their
        // defaults.
        r.PRECO_LIBERADO = n(item, "VALOR_UNITARIO");
        lista->AlteraLiberacao();
        return true;
    }
    // The customer and agent codes come from the CODIGO_ENTIDADE fields here, whereas the search
    // above uses CODIGO_CLIENTE and CODIGO_REPRESENTANTE. The two pairs are not interchangeable.
    r.CODIGO_CLIENTE = n(pedido, "CODIGO_ENTIDADE_CLIENTE");
    r.CODIGO_EMPRESA = n(pedido, "CODIGO_EMPRESA");
    r.CODIGO_REPRESENTANTE = n(pedido, "CODIGO_ENTIDADE_REPRESENTANTE");
    r.SEQUENCIAL_TABELA_PRECO = n(pedido, "SEQUENCIAL_TABELA_PRECO");
    r.NUMERO_TABELA = n(pedido, "NUMERO_TABELA");
    r.CODIGO_PRODUTO = n(item, "CODIGO_PRODUTO");
    r.PRECO_LIBERADO = n(item, "VALOR_UNITARIO");
    r.DATA = v(pedido, "DATA_EMISSAO").toDateTime();
    const QString negociada = v(pedido, "TIPO_QTDE_NEGOCIADA").toString().trimmed();
    r.PESO_MINIMO_LIBERACAO = negociada == u"P"   ? n(pedido, "QUANTIDADE_PREVISTA")
                              : negociada == u"I" ? n(item, "QUANTIDADE_ITEM_FATOR")
                                                  : 0;
    r.SEQUENCIAL_CONDICAO_PAGAMENTO = n(pedido, "SEQUENCIAL_CONDICAO_PAGAMENTO");
    r.CODIGO_CONDICAO_PAGAMENTO = platform::textOf(v(pedido, "CODIGO_CONDICAO_PAGAMENTO"));
    r.SEQUENCIAL_ITEM_PEDIDO = n(item, "SEQUENCIAL_ITEM_PEDIDO");
    lista->NovaLiberacao();
    return true;
}

} // namespace tulva::orders::prices
