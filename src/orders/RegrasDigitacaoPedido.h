#pragma once

#include "frame/TrechoSQL.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

namespace tulva::orders {

// The order list's rules apart from its window (TF_DigitacaoPedido): functions from the values
// the window holds to what it binds, shows or refuses. Table tests in
// tests/orders/RegrasDigitacaoPedidoTest.cpp.

// --- The search

// The entries of "Período" (ComboPeriodo), in their order.
const QStringList& PeriodosPedido();
enum : int { PeriodoHoje, PeriodoOntem, PeriodoEstaSemana, PeriodoSemanaPassada, PeriodoEsteMes, PeriodoMesPassado,
             PeriodoPersonalizado };

struct Periodo {
    QDate inicio;
    QDate fim;
};
// DATA .. DATA_FINAL of a period on the server's day `hoje`: weeks start on Monday; "Semana
// Passada" runs from the Monday before this week's to the Sunday before this week's Monday; the
// custom period is the two dates typed. An index out of the list gives the custom period.
Periodo PeriodoPedidos(int indice, const QDate& hoje, const QDate& data, const QDate& dataFinal);

// The situation boxes in the order their captions go into the filter.
const QStringList& SituacoesPedido(); // "Incompleto", "Pendente", "Expedido", "Em Expedição", "Aprovado", ...
using SituacoesMarcadas = std::array<bool, 8>;
// The captions the list is filtered by (bound as one array): the ticked boxes, when one to seven
// are; none or all eight filter nothing.
std::optional<QStringList> FiltroSituacoes(const SituacoesMarcadas& marcadas);

// The entries of "Campo" (ComboCampo) and "Operador" (ComboOperador), in their order.
const QStringList& CamposPesquisaPedido();
enum : int { CampoNumeroPedido, CampoCategoria, CampoRomaneio, CampoCliente, CampoCnpjCpf, CampoEquipeVenda,
             CampoRegiaoVenda };
const QStringList& OperadoresPesquisaPedido(); // "Contendo", "Iniciado", "Finalizado", "=", ... ; "=" the default

// The search condition: the marker of the list's statement it replaces, the program's text that
// goes there, and the value bound as :PESQUISA (never part of the text). "Contendo", "Iniciado"
// and "Finalizado" match the column's text by LIKE, the typed "%", "_" and "\" standing for
// themselves; the other operators compare as text for "Número Pedido" and "CNPJ/CPF Cliente",
// as a number for the other fields ("Equipe de Venda" keeps only the digits typed).
struct CondicaoPesquisaPedido {
    frame::TrechoSQL marca;
    frame::TrechoSQL trecho;
    QVariant valor;
};
// Nothing for an empty (or blank) text; a text that is not a number where one is compared is
// refused with platform::Error ("... não é um número válido para o campo ..."), before the list
// is touched. An unknown field or operator is refused the same way.
std::optional<CondicaoPesquisaPedido> MontaPesquisaPedido(int campo, const QString& operador, const QString& texto);
// Whether a search ignores the period, date type, situations and price-release box ("Número
// Pedido" or "Romaneio" with a text).
bool PesquisaSemPeriodo(int campo, const QString& texto);

// --- Changing an order ("&Altera")

struct PedidoParaAlterar {
    QString origem;
    QString condicaoPedido;          // CONDICAO_PEDIDO
    double modoEmbarque = 0;         // MODO_EMBARQUE: items shipped by hand ("B")
    QString catgNecessitaAprovacao;  // CATG_NECESSITA_APROVACAO
    QString situacao;                // SITUACAO
    QString situacaoPed;             // SITUACAO_PED
    int alterarPedidos = 0;          // the user's ALTERAR_PEDIDOS
    int alteraPedidoAprovado = 0;    // the user's ALTERA_PEDIDO_APROVADO
};
// The warning that refuses the change, or nothing: only for origin "CA", an expedited order to a
// user without ALTERAR_PEDIDOS = 1, then an approved order of a category that needs approval to
// a user without ALTERA_PEDIDO_APROVADO = 1.
std::optional<QString> RecusaAlteracaoPedido(const PedidoParaAlterar& p);

// The text of Log for an order opened for change, from its row's values by column name.
QString TextoLogAlteracao(const QVariantMap& pedido, const QString& usuario, const QDate& data);

// --- A new order

// DATA_EMISSAO of a new order: today, unless the list's start date is later (an order typed in
// advance for that day).
QDate DataEmissaoNovoPedido(const QDate& hoje, const QDate& dataInicial);

// The pending-orders warning: the days left before the automatic cancellation (negative as 0)
// when the company cancels old orders (CANCELAR_AUT_PEDIDOS 1).
QString AvisoPedidosPendentes(bool cancelaAutomatico, int diasCancelamento);
QString AvisoPedidosEntregaFutura();

// --- The delivery date after a save

// The latest delivery date: the emission plus `dias` calendar days; in business days ("U"),
// the emission advanced `dias` times by one day to the next valid day proximoDiaValido gives for
// the day after (the company's collection calendar). 0 days: the emission itself.
QDate DataLimiteEntrega(const QDate& emissao, int dias, const QString& tipoDias,
                        const std::function<QDate(const QDate&)>& proximoDiaValido);
// The error of a delivery after the limit, or before the emission; nothing otherwise.
std::optional<QString> RecusaDataEntrega(const QDate& emissao, const QDate& entrega, int dias, const QString& tipoDias,
                                         const std::function<QDate(const QDate&)>& proximoDiaValido);

} // namespace tulva::orders
