#pragma once

#include "platform/Connection.h"
#include "platform/Sql.h"
#include "receivables/RegrasGravacaoTitulo.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::receivables {

// The title detail's header and "Documento" values apart from its window: the agent and emitter
// read when their edits are left, the currency of the title (the day's rate, its symbol, the
// amounts converted when the value is entered, Q_Cotacao's text), the profit-and-loss value, and
// the lookups' lists of agent, commitment, cost object and index. Database errors reach the
// caller; none starts or ends a transaction.

// A party (agent or emitter) as its edit shows it: the name, and a refusal when it is found
// with an inactive entity. A code without a row gives an empty name and no refusal.
struct Parte {
    bool encontrada = false;
    QString razaoSocial;
};
std::optional<Recusa> LeAgente(platform::Connection& banco, const QVariant& codigoRepresentante, Parte& agente);
std::optional<Recusa> LeEmitente(platform::Connection& banco, const QVariant& codigoCliente, Parte& emitente);

// A current account by its key (TULVA_FIN.CONTA_CORRENTE with its agency and bank): its number
// and name; encontrada false when the key names none.
struct DadosConta {
    bool encontrada = false;
    QVariant numeroConta;
    QString nome;
};
DadosConta LeConta(platform::Connection& banco, const QVariant& sequencialContaCorrente);

// TULVA_FIN.VALOR_INDICE of the index on the server's day; 1 when it has no value that day.
double CotacaoIndiceAtual(platform::Connection& banco, const QVariant& codigoIndice);
// TULVA_FIN.INDICE.CIFRA of the index; empty when there is none.
QString CifraMoeda(platform::Connection& banco, const QVariant& codigoIndice);
// "Cotação Dia" of a foreign index, built in the database: the server's day, " - R$ " and the
// day's value with five decimals ("19/12/2026 - R$ 5,12340").
QString CotacaoDia(platform::Connection& banco, const QVariant& codigoIndice);

// Q_Cotacao, the exchange values of a title being entered, one row: VALOR_CAMBIO (an invoiced
// title's own exchange rate when it has one, else the index's value on HOJE) and COTACAO_HOJE
// (the index's value on HOJE, or on the day before the server's day when HOJE has none).
// Parameters: HOJE (the emission date), ORIGEM, VALOR_CAMBIO_FATURAMENTO, CODIGO_INDICE.
QString SqlCotacao();

// The amounts a title being entered takes from its value and the index's rate of the day.
// A title in another index than 1 also takes its open value converted and its total in its own
// index; every title its converted and updated values.
struct ValoresMoeda {
    std::optional<double> valorAberto;
    std::optional<double> valorTotalConvertido;
    double valorConvertido = 0;
    double valorAtualizado = 0;
};
ValoresMoeda CalculaValoresMoeda(double valor, const QVariant& codigoIndice, double cotacao);

// "Lucros e Perdas": the stored title's open value times the profit-and-loss index's value on
// its stored due date; nullopt when the title is not stored yet.
std::optional<double> ValorLucroPerda(platform::Connection& banco, const QVariant& chaveTitulo,
                                      const QVariant& codigoIndiceLucroPerda);

// The lookups of the header and "Documento": the SQL and the parameters it binds (the
// dialog binds :wordsearch itself).
struct PesquisaTitulo {
    QString sql;
    platform::Params parametros;
};
// "Razão Social", "Código" of the agents; with the setting FILTRA_AGENTE_TITULO_RECEBER 1,
// only the agents linked to the customer.
PesquisaTitulo PesquisaAgente(bool filtraPorCliente, const QVariant& codigoCliente);
// "Descrição", "Código" of the active financial commitments of a revenue or non-operating
// group; with the unified chart, only those whose code is a last-level ledger account of the
// company or of a company it is a branch of.
PesquisaTitulo PesquisaEmpenho(bool planoUnificado, const QVariant& codigoEmpresa);
// "Descrição", "Código" of the active cost objects; with contaContabil (an account with more
// than one linked cost object), only those linked to it.
PesquisaTitulo PesquisaObjetoCusto(const QVariant& contaContabil);
// "Descricao", "Código" of the indices.
PesquisaTitulo PesquisaIndice();

} // namespace tulva::receivables
