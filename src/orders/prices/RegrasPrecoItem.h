#pragma once

#include "frame/Recusa.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace tulva::platform {
class Result;
}

namespace tulva::orders {

// An order item's prices as data to data: the price line's row, the post's price rules, the
// price the item form proposes with its label, the quantities it prices, when it proposes one, the
// per-item table's checks and the discounts tab. Table tests in
// tests/orders/RegrasPrecoItemTest.cpp; the line itself is db/40_tulva_ven/350.

// The price line (Q_PPL_TABELA_PRECO): the row of PKG_TABELA_PRECO.PPL_TABELA_PRECO for one product
// in the order's context, its fifteen parameters by name (DATA a date and time).
inline constexpr auto kSqlLinhaPreco = uR"(/*PRG# 270*/
SELECT l.* FROM tulva_ven_pkg_tabela_preco.ppl_tabela_preco(CAST(:SEQ_TABELA_PRECO AS numeric), CAST(:SEQ_PRODUTO AS numeric),
       CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_CLIENTE AS numeric), CAST(:SEQ_CONDICAO_PAGAMENTO AS numeric),
       CAST(:DATA AS timestamp), CAST(:SEQUENCIAL_LINHA AS numeric), CAST(:SEQUENCIAL_REGIAO_VENDA AS numeric),
       CAST(:CODIGO_REPRESENTANTE AS numeric), CAST(:SEQ_ESPECIE_COBRANCA AS numeric), CAST(:ID_SECAO_COMERCIAL AS numeric),
       CAST(:PESO AS numeric), CAST(:QUANTIDADE_PREVISTA AS numeric), CAST(:SEQUENCIAL_ITEM_PEDIDO AS numeric),
       CAST(:ID_CAMPANHA_FIFO AS numeric)) l)";

struct LinhaPreco {
    double VENDA_LIBERADA = 0, PRECO_FIFO = 0, PRECO_MINIMO = 0, PRECO_MINIMO_TABELA = 0, PRECO_TABELA = 0;
    double PRECO_LIBERADO = 0, PRECO_ACORDO = 0, PRECO_PROMOCAO = 0, PRECO_MAXIMO = 0;
    double TABELA_PRECO_BASE = 0, PRECO_BASE = 0, PESO_MINIMO_NEGOCIADO = 0;
    QVariant SEQUENCIAL_PRODUTO_BASE, NUMERO_TABELA_BASE; // Null: the product is not in the base table
};
// The line's row `linha` of a result of kSqlLinhaPreco (or of any statement with its columns).
LinhaPreco LeLinhaPreco(const platform::Result& r, int linha = 0);

// round4 and trunc4 of the price rules: 4 places, halves to even; cut to 4 places.
double Arredonda4(double x);
double Trunca4(double x);
// "Valor unitário não pode ser menor que %.4F !" with the decimal comma.
QString MensagemPrecoAbaixo(double preco);

// What the post's price rules read beside the line.
struct SituacaoPrecoItem {
    double valorUnitario = 0;       // VALOR_UNITARIO as typed
    QString codigoProduto;          // CODIGO_PRODUTO
    double campanha = 0;            // ID_CAMPANHA_FIFO (0 or Null: none)
    bool novo = false;              // the item is being inserted
    bool formulario = false;        // the item form is open (its controls take the focus)
    int itemPedidoAbaixoTabela = 0; // the company's item_pedido_abaixo_tabela
    double condicaoDescontoAcrescer = 0; // the order's CONDICAO_DESCONTO_ACRESCER
    bool utilizaTabelaPreco = false; // ValidaTabelaPreco
    QString composicaoComissao;     // the agent's commission type, Q_TipoComissao (empty: none)
    bool valorTabelaConfig = false; // the setting valor_unitario_tabela_preco is "T"
    double valorUnitarioTabela = 0; // PKG_TABELA_PRECO.valor_unitario_tabela of the item, read when
                                    // the two above call for it
};
// What the rules decide: the refusal (with the fields to clear), or the values to write and
// whether the maximum price is checked, with the campaign price `fifo` for the later steps.
struct DecisaoPrecoItem {
    std::optional<frame::Recusa> recusa;
    std::vector<QString> limpa;                       // fields cleared with the refusal
    std::vector<std::pair<QString, QVariant>> valores; // fields written, in order
    bool checaMaximo = false;                         // ValidaPrecoMaximo(maximo[0..2])
    double maximo[3] = {0, 0, 0};                     // round4 of VU, PRECO_LIBERADO, PRECO_MAXIMO
    double fifo = 0;
};
// The post's price rules over the line: the sale released, the campaign price, the minimum
// prices by the first branch that applies (below the table allowed, an agreement, the price
// tables with or without a base table), the maximum price to check, then the table value the
// commission on the price difference reads. A campaign item is bound by its campaign price only.
DecisaoPrecoItem RegrasPrecoItem(const LinhaPreco& l, const SituacaoPrecoItem& s);

// BuscaPrecoItem's choice over the line (each price read rounded to 4 places): the released price,
// else the promotion, else the table's minimum (the table price without one), each with its label;
// an agreement price wins over all but a released one. `precoTabela` is v_preco_tabela, the
// table's minimum (PRECO_MINIMO_TABELA) or its price.
struct PrecoProposto {
    double preco = 0;
    QString rotulo;        // lb_descricao_preco
    double precoTabela = 0;
    bool liberado = false;
};
PrecoProposto EscolhePrecoItem(const LinhaPreco& l);

// The average factor A: the average's number, 1 when it is not above 0.
double FatorMedia(double media);
// The quantities BuscaPrecoItem binds: in mix mode no weight and the greater of the items' total and
// the order's planned quantity; otherwise the kilos of a kilo item ('P'), the units times A of
// another, and no planned quantity.
struct QuantidadesPreco {
    double peso = 0, quantidadePrevista = 0;
};
QuantidadesPreco QuantidadesBuscaPreco(bool modoMix, double totalQuantidadeItem, double quantidadePrevista,
                                       const QString& tipoUnidade, double quantidade, double media);

// When the item form proposes the price. The price is locked when the table lets the user set it
// (AlteraPreco) and no agreement discount is added on top of the table price.
struct MomentoProposta {
    bool qtdeNegociadaPorItem = false; // the list's vQtdeNegociadaPorItem
    bool novo = false;
    bool alteraPreco = false;
    double condicaoDescontoAcrescer = 0;
    QString codigoGravado, codigoAtual; // the stored and the current product code
    bool valorVazio = false;            // VALOR_UNITARIO empty
    int exigeInfQtdeAuxiliar = 0;       // the detail's vExigeInfQtdeAuxiliar
};
bool PrecoTravado(const MomentoProposta& m);
// At the product's exit; at a quantity exit that changed the quantity (the caller proposes again
// for a campaign item in any case).
bool PropoePrecoNoProduto(const MomentoProposta& m);
bool PropoePrecoNaQuantidade(const MomentoProposta& m);

// validaTabelaPrecoItem over what one statement reads of the item's table: the order's condition
// admitted by it (tulva_ven.condicao_valida_tabela), the situation of its newest occurrence and
// whether it is the order's (TabelaPertencePedido); the first check that fails refuses.
struct LeituraTabelaItem {
    bool condicaoValida = false;
    QString situacao;
    bool pertence = false;
};
std::optional<frame::Recusa> ValidaTabelaPrecoItem(const LeituraTabelaItem& l);

} // namespace tulva::orders
