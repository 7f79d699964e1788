#pragma once

// The conversion settlement's writes: the destination titles and the conversion with its items,
// all in the conversion dialog's one unit of work (a savepoint inside the caller's open
// transaction, a transaction of its own otherwise). A destination title is saved there when its
// dialog is confirmed and committed only with the conversion of "OK": a cancelled dialog or a
// lost session leaves no open title without its conversion.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

// A destination title (TULVA_FIN.TITULO_RECEBER) as its dialog leaves it.
struct TituloDestino {
    double chave = 0; // SEQUENCIAL_TITULO_RECEBER, drawn at the proposal
    QString numero;   // NUMERO_TITULO
    QVariant empresa, empresaLocal, empresaOrigem, cliente, empenho, representante, indice, especieCobranca, codigoBanco;
    QString especie;  // CODIGO_ESPECIE
    QDate emissao, vencimentoOriginal, vencimento, dataDesconto;
    double valor = 0, multa = 0, moraDiaria = 0, desconto = 0, abatimento = 0, despesas = 0;
    QString numeroBanco = QStringLiteral(".");
    QString observacao;
    QString origem = QStringLiteral("D");
};

// A new destination title proposed from the staged origin title: a key drawn from
// sq_titulo_receber and the number its text, the origin's company (local and origin company
// the same), customer, cost account, agent, index and collection species, issued on the
// settlement date, species "NPR" when it exists, the value proposed when above 0, else 0.
TituloDestino PropoeTituloDestino(platform::Connection& banco, double tituloOrigem, const QDate& data, double proposto);

// The amount the next destination proposes: the origins' gross total less the destinations'.
double ValorNovoTitulo(double totalOrigens, const QList<double>& destinos);

// The cost-account checks before a destination title is saved; an empty text when it passes,
// else the message (the group must be of type "R" or "I", so an empty account is refused; with
// the unified chart of accounts the account must be an active financial ledger account of the
// title's company or of one that has it as a branch, without children).
QString ConfereEmpenhoDestino(platform::Connection& banco, const TituloDestino& t, int planoContasUnificado);

// The statement that inserts or updates a destination title, its values named by the columns
// of TITULO_RECEBER (the species by CODIGO_ESPECIE); the destination dataset writes through it.
QString SqlGravaTituloDestino();
// Inserts or updates the destination title through that statement. Returns its key.
double GravaTituloDestino(platform::Connection& banco, const TituloDestino& t);
void ExcluiTituloDestino(platform::Connection& banco, double chave);

// "OK": nothing staged and no destination is refused ("Dados inválidos ! Processo Cancelado."),
// the staged gross total against the destinations' total compared at cents (the warning's text),
// both as platform::Error with nothing written; then the conversion (dated by the staged
// settlement date, of the staged customer), one origin item per staged title with its type and
// one destination item per destination, and the settlement rule over the origins, in one unit.
// Returns the conversion's key.
double PostaConversao(platform::Connection& banco, const QList<double>& destinos);

} // namespace tulva::receivables::liquidacao
