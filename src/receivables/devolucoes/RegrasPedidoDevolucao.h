#pragma once

#include "frame/Recusa.h"

#include <QMessageBox>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::receivables::devolucoes {

// The return order's rules apart from its window: the header checks that decide on values
// already read (region, sales team, category mode, blocking), the item limit and the price
// check against the price engine's answer. Functions from data to data; the window reads the
// rows and shows what comes back.

// A refusal is the frame's (frame::Recusa): the message of an untitled dialog of its kind and,
// for the sales-team checks, the team's edit to focus.
using RecusaPedido = frame::Recusa;

// The entry window's sales-team edit, focused by the team refusals.
inline constexpr const char* kCampoEquipe = "dbEquipeVenda";

// Rounds to cents, halves to the even neighbour (the money comparisons of prices).
double ArredondaValor(double valor, int casas = 2);

// The customer's latest blocking row (TIPO of the greatest DATA) refuses the order when "B".
std::optional<RecusaPedido> ChecaBloqueioCliente(const QVariant& tipoUltimoBloqueio);

// The header's region: its own when set and not 0, else the customer's; a refusal when neither.
struct RegiaoPedido {
    QVariant regiao;
    std::optional<RecusaPedido> recusa;
};
RegiaoPedido RegiaoDoPedido(const QVariant& regiaoPedido, const QVariant& regiaoCliente);

// The sales team in team mode ("E"). informado: the code typed (not 0); encontrada: that code is
// among the user's teams; equipes: how many teams the user has (read when nothing was typed).
// Outside team mode the team is cleared.
struct DecisaoEquipe {
    enum Acao { Limpa, UsaInformada, UsaUnica, Recusa };
    Acao acao = Limpa;
    std::optional<RecusaPedido> recusa;
};
DecisaoEquipe DecideEquipe(const QString& filtro, bool informado, bool encontrada, int equipes, const QString& usuario);

// The category by the company's mode (FILTRO_CATEGORIA_PEDIDO): 0 the agent's, 1 the customer's,
// 2 and 3 either; any mode also needs the company's permission. Other modes check nothing.
std::optional<RecusaPedido> ChecaCategoria(const QVariant& modo, bool doRepresentante, bool doCliente, bool permitidaEmpresa);

// The item limit: any save is refused while the order's stored items number exactly the limit.
std::optional<RecusaPedido> ChecaLimiteItens(int itensGravados, int limite);

// The price engine's answer for an item (PPL_TABELA_PRECO).
struct RespostaPreco {
    double PRECO_MINIMO = 0;
    double PRECO_TABELA = 0;
    double PRECO_BASE = 0;
    double PRECO_LIBERADO = 0;
    double PRECO_PROMOCAO = 0;
    double TABELA_PRECO_BASE = 0;
    QVariant SEQUENCIAL_PRODUTO_BASE;
    QVariant NUMERO_TABELA_BASE;
    double PESO_MINIMO_NEGOCIADO = 0;
};

// The unit value against the engine, on values rounded to cents. A table derived from a base
// table needs the product in the base table; below the base price the released price is the
// limit, else the promotion price, else the base price is named. Without a base table the
// minimum price is the limit.
std::optional<RecusaPedido> ChecaPrecoItem(double valorUnitario, const QString& codigoProduto, const RespostaPreco& r);

// "Valor unitário não pode ser menor que %.2F !" with the decimal comma.
QString MensagemPrecoMinimo(double limite);

} // namespace tulva::receivables::devolucoes
