#pragma once

// The cheque settlement's writes. The cheques, the receipts and their links are all written in
// the cheque dialog's one unit of work (a savepoint inside the caller's open transaction, a
// transaction of its own otherwise): a cheque is saved there when its entry dialog is
// confirmed and is committed only with the receipts of "OK", so a cancelled dialog or a lost
// session leaves no cheque without receipts.

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
} // namespace tulva::platform

namespace tulva::receivables::liquidacao {

// A pre-dated cheque as its entry dialog leaves it (TULVA_FIN.CHEQUE_PRE).
struct ChequeRecebido {
    QVariant chave;          // SEQUENCIAL_CHEQUE_PRE; Null: drawn from sq_cheque_pre
    QVariant empresa, empresaLocal, representante, contaCorrente, cliente, empenho, tipoBaixa;
    QDate data, vencimentoOriginal, vencimento;
    QVariant codigoBanco;
    QString agencia, conta, numero, especie, codigoBarra, portador;
    QString tipoPessoa = QStringLiteral("F"); // TIPO_PESSOA: "F" a person's cheque
    double valor = 0;
};

// Inserts the cheque, or updates it when its key exists; the bank's agency and the title
// species' key are looked up by their codes. Returns the key.
double GravaCheque(platform::Connection& banco, const ChequeRecebido& cheque);
// The statement GravaCheque runs, its parameters named as the cheque dataset's fields (the entry
// dialog's update object writes through it too).
QString SqlGravaCheque();
void ExcluiCheque(platform::Connection& banco, double chave);

// The amounts of the receipts and of the cheques as the system compares them: formatted at
// cents, the texts equal.
bool ValoresConferem(double recebimentos, double cheques);

// "OK": the staged net total against the cheques' total (refused with the warning's text as a
// platform::Error, nothing written); then one RECEBIMENTO_TITULO_CHEQUE per staged title
// (an empty account written as 0), one LINK_RECEBIMENTO_CHEQUE per title and cheque, and the
// settlement rule over the titles, in one unit. Returns the number of receipts written.
int PostaRecebimentoCheque(platform::Connection& banco, const QList<double>& cheques);

// The one-cheque rule: two or more staged titles take one cheque only.
inline bool PermiteNovoCheque(int titulosStaged, int cheques) { return titulosStaged < 2 || cheques < 1; }

} // namespace tulva::receivables::liquidacao
