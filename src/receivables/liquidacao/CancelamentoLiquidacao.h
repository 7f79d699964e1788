#pragma once

// The cancellations of the settled-titles tab. Each removes its rows and asks the settlement
// rule for the titles it touched, in one unit of work (a savepoint inside the caller's open
// transaction, as the goods-return wizard's, a transaction of its own otherwise): a title follows
// the receipts it keeps. Any failure leaves the database as it was.

#include <QList>
#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

// The four kinds of settlement the tab lists.
enum class TipoLiquidacao { Direta, Movimento, Cheque, Conversao };

// The kind of a row of the settled list by its keys (TITULO, MOVIMENTO_BANCARIO, CHEQUE_PRE,
// SEQUENCIAL_RECEBIMENTO_FATURA); false for a row of no kind.
bool TipoDaLinha(double titulo, double movimento, double cheque, double recebimentoFatura, TipoLiquidacao& tipo);

// Cancels a whole settlement: a direct settlement (its RECEBIMENTO_FATURA key), a bank movement
// (its receipts and the movement), a cheque (tulva_fin_pkg_cheque_pre.excluir: the cheque and
// the receipts it paid) or a conversion (its items, header and the destination titles it made).
// Returns the titles it touched. A conversion one of whose destination titles has a receipt (or
// was converted again), an instruction sent to a bank or a boleto recorded or registered is
// refused with a platform::Error naming that title, and nothing changes.
QList<double> CancelaLiquidacao(platform::Connection& banco, TipoLiquidacao tipo, double chave);

// Cancels one title's receipt of a bank movement: the movement takes the sum of its remaining
// receipts, or is removed with the last; the title follows the receipts it still has. Returns
// true when the movement was removed.
bool CancelaTituloMovimento(platform::Connection& banco, double movimento, double titulo);

// The four ledger accounts of a posted settlement row ("&Modifica"): the RECEBIMENTO_FATURA row
// (Direta, chave its key), the receipt of a movement (Movimento, chave the movement, titulo the
// title) or a cheque receipt (Cheque, chave its ID_RECEBIMENTO_TITULO_CHEQUE). Only these four
// columns change; the settlement rule is not asked. An empty account is written as 0.
struct ContasLiquidacao {
    QVariant acrescimo1, acrescimo2, desconto1, desconto2;
};
void GravaContasLiquidacao(platform::Connection& banco, TipoLiquidacao tipo, double chave, double titulo,
                           const ContasLiquidacao& contas);
// The one UPDATE of those four columns for the kind (empty for a conversion), run by
// GravaContasLiquidacao and by the settled tab's update objects: its values
// :CONTA_ACRESCIMO1 to :CONTA_DESCONTO2 (Null written as 0), its keys the row's keys as read,
// :OLD_SEQUENCIAL_RECEBIMENTO_FATURA (Direta), :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO and
// :OLD_SEQUENCIAL_TITULO_RECEBER (Movimento), :OLD_ID_RECEBIMENTO_TITULO_CHEQUE (Cheque).
QString SqlContasLiquidacao(TipoLiquidacao tipo);

} // namespace tulva::receivables::liquidacao
