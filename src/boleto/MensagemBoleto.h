#pragma once

#include <QHash>
#include <QString>

#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto {

// The boleto message of a bank: the text the users write in TULVA_FIN.BANCO.OBSERVACAO_BOLETO,
// with tags that stand for values of each title. The remittance writers send it in their
// message records; the boleto run and the boleto web service print it. Tags are matched
// exactly (lower case, one blank between the words, the angle brackets), filled in this order:
//   "<numero nota>"      the number of the title's outgoing note (the first by its key)
//   "<numero pedido>"    the number of the title's sales order (the first by its key)
//   "<codigo cliente>"   the title's customer code
//   "<codigo agente>"    the title's sales representative code
//   "<valor abatimento>" the abatement sentence, or nothing when there is no abatement
// A value the title does not have (no note, no order) removes its tag.

// What the message's users differ in.
struct OpcoesMensagemBoleto {
    // Written between "Conceder Abatimento de " and the amount: nothing in the remittance files,
    // "R$" on a printed boleto.
    QString moedaAbatimento;
};

// An amount as the boleto shows it, whatever the process's locale: thousands grouped by ".",
// two decimals after "," (1234.5 is "1.234,50"), rounded to the cent half away from zero.
QString FormataValorBoleto(double valor);

// Replaces "<valor abatimento>" in texto: by " Conceder Abatimento de " (note the leading blank),
// the currency, the amount (FormataValorBoleto) and " sobre o Valor do Título" when valor (in
// currency units) is above 0, else by nothing. The users have always been able to write the tag
// in capitals after a lower-case one: while the lower-case tag is in the text, the first tag in
// any letter case is replaced, so a tag in capitals alone stays as typed.
void SubstituiValorAbatimento(QString& texto, double valor, const OpcoesMensagemBoleto& opcoes = {});

// The values of the lookup tags of one title.
struct TagsTitulo {
    QString numeroNota;
    QString numeroPedido;
    QString codigoCliente;
    QString codigoAgente;
};

// The message of one bank row for many titles, read in two statements however many titles:
// the bank row's message, and, when it holds a lookup tag, the tags of every title at once.
// A failing statement raises the database's error (platform::DatabaseError) and leaves the
// caller's transaction as it was (the lookups run under a savepoint of their own): a message
// with its tags unfilled must never reach a bank or a boleto.
class MensagensBoleto {
public:
    MensagensBoleto(platform::Connection& banco, int codigoBanco, const std::vector<qint64>& titulos,
                    OpcoesMensagemBoleto opcoes = {});

    // The bank row's message for a title (one of those given; another reads as a title without
    // a note, an order or codes) with its abatement in currency units. An empty message when the
    // bank row has none.
    QString MontaMensagemBoleto(qint64 titulo, double valorAbatimento) const;

    const QString& mensagem() const { return mensagem_; }

private:
    QString mensagem_;
    OpcoesMensagemBoleto opcoes_;
    QHash<qint64, TagsTitulo> tags_;
};

// The message with one title's values in place of its tags, in the order above.
QString PreencheTags(QString mensagem, const TagsTitulo& tags, double valorAbatimento, const OpcoesMensagemBoleto& opcoes = {});

} // namespace tulva::boleto
