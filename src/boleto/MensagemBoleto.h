#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto {

// The boleto message of a bank or account: the text the users write in
// TULVA_FIN.BANCO.OBSERVACAO_BOLETO (or the account's), with tags that stand for values of each
// title. The remittance writers send it in their message records; the boleto run prints it.
// Tags are matched exactly (lower case, one blank between the words, the angle brackets;
// "<valor_multa>" with an underscore is a tag of its own), filled in this order:
//   "<numero nota>"      the number of the title's outgoing note (the first by its key)
//   "<numero pedido>"    the number of the title's sales order (the first by its key)
//   "<codigo cliente>"   the title's customer code
//   "<codigo agente>"    the title's sales representative code
//   "<valor abatimento>" the abatement: a sentence, or the bare amount (OpcoesMensagemBoleto)
// and, on a printed boleto only (PreencheInstrucaoBoleto), the values of the title's row:
//   "<valor_multa>"                         the fine amount
//   "<dias protesto>"                       the protest days: a sentence, or the bare number
//   "<valor multa>", "<multa>", "<percentual multa>"   the fine amount, its percentage twice
//   "<valor mora diaria>", "<percentual mora diaria>"  the daily interest, amount and percentage
//   "<valor desconto>", "<percentual desconto>"        the discount, amount and percentage
//   "<data desconto>", "<data protesto>"    the dates, dd/MM/yyyy
// A value the title does not have (no note, no order, no date) removes its tag.

// The six tags of the title's daily interest, discount and protest date ("<percentual mora
// diaria>", "<valor mora diaria>", "<percentual desconto>", "<valor desconto>", "<data desconto>",
// "<data protesto>"): the values an account's standard observation (GERAR_OBS_PADRAO_VARIAVEIS)
// also states, so the account's window warns when its observation uses them as well.
QStringList TagsValoresObservacao();

// What the message's users differ in.
struct OpcoesMensagemBoleto {
    // Written between "Conceder Abatimento de " and the amount: nothing in the remittance files,
    // "R$" on a printed boleto.
    QString moedaAbatimento;
    // GERAR_OBS_PADRAO_VARIAVEIS of the account: 1 writes the abatement and the protest days as
    // sentences, any other value writes the bare amount and number in their place.
    int gerarObsPadraoVariaveis = 1;
    // The run's value option (0 the title's value, 1 the open value, 2 the updated value): the
    // abatement sentence goes only with the title's own value.
    int opcaoValor = 0;
    // Every tag matched exactly (the printed boleto). Without it the abatement tag keeps the
    // remittance files' letter-case rule (SubstituiValorAbatimento).
    bool tagsExatas = false;
};

// An amount as the boleto shows it, whatever the process's locale: thousands grouped by ".",
// two decimals after "," (1234.5 is "1.234,50"), rounded to the cent half away from zero.
QString FormataValorBoleto(double valor);
// The same without the thousands grouped (1234.5 is "1234,50"): the value tags' form.
QString FormataNumeroBoleto(double valor);

// Replaces "<valor abatimento>" in texto and tells whether there was one. With the sentence
// option (gerarObsPadraoVariaveis 1): " Conceder Abatimento de " (note the leading blank), the
// currency, the amount (FormataValorBoleto) and " sobre o Valor do Título" when valor (in
// currency units) is above 0 and the value option is 0, else nothing. With any other option:
// the amount alone. The users have always been able to write the tag in capitals after a
// lower-case one in a remittance's message: unless tagsExatas, while the lower-case tag is in
// the text, the first tag in any letter case is replaced, so a tag in capitals alone stays as
// typed.
bool SubstituiValorAbatimento(QString& texto, double valor, const OpcoesMensagemBoleto& opcoes = {});
// "<dias protesto>": with option 1 "Sujeito a Protesto após " + the days + " dias do
// Vencimento", or nothing for 0 days or fewer; with any other option the days as a plain number.
// Tells whether there was one.
bool SubstituiDiasProtesto(QString& texto, double dias, int gerarObsPadraoVariaveis);
// The value tags (FormataNumeroBoleto), each wherever it occurs.
void SubstituiValorMultaTitulo(QString& texto, double valorMulta);
void SubstituiMulta(QString& texto, double valorMulta, double percentualMulta); // "<valor multa>", "<multa>", "<percentual multa>"
void SubstituiMoraDiaria(QString& texto, double moraDiaria, double percentualMoraDiaria);
void SubstituiDesconto(QString& texto, double valorDesconto, double percentualDesconto);
// The date tags: an empty (or blank) date removes the tag; a date written dd/MM/yyyy is written
// back the same way; a text that is no date leaves the text as it is, tag included.
void SubstituiDataDesconto(QString& texto, const QString& dataDesconto);
void SubstituiDataProtesto(QString& texto, const QString& dataProtesto);

// The values of the lookup tags of one title.
struct TagsTitulo {
    QString numeroNota;
    QString numeroPedido;
    QString codigoCliente;
    QString codigoAgente;
};

// True when the text holds a tag that needs the database (note, order, customer, agent).
bool TemTagDeConsulta(const QString& texto);
// The lookup tags' values of many titles in one statement (a title without a row is missing).
// A failing statement raises the database's error (platform::DatabaseError) and leaves the
// caller's transaction as it was (the lookup runs under a savepoint of its own).
QHash<qint64, TagsTitulo> LeTagsTitulos(platform::Connection& banco, const std::vector<qint64>& titulos);
// One title's (all empty when it has none).
TagsTitulo LeTagsTitulo(platform::Connection& banco, qint64 titulo);
// The lookup tags, one routine each, and all four in their order.
void SubstituiNumeroNota(QString& texto, const QString& numeroNota);
void SubstituiNumeroPedido(QString& texto, const QString& numeroPedido);
void SubstituiCodigoCliente(QString& texto, const QString& codigoCliente, const QString& codigoAgente);
void SubstituiTagsConsulta(QString& texto, const TagsTitulo& tags);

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

// The message with one title's values in place of its lookup and abatement tags, in the order
// above: what the remittance files send.
QString PreencheTags(QString mensagem, const TagsTitulo& tags, double valorAbatimento, const OpcoesMensagemBoleto& opcoes = {});

// The values of a title's row that a printed boleto's instruction text may name.
struct ValoresTitulo {
    double abatimento = 0;           // DESCONTO_ABATIMENTO, currency units
    double valorMulta = 0;           // VALOR_MULTA
    double multa = 0;                // MULTA, the fine's percentage
    double diasProtesto = 0;         // DIAS_PROTESTO
    double moraDiaria = 0;           // MORA_DIARIA
    double percentualMoraDiaria = 0; // PERCENTUAL_MORA_DIARIA
    double valorDesconto = 0;        // VALOR_DESCONTO
    double desconto = 0;             // DESCONTO, the discount's percentage
    QString dataDesconto;            // DATA_DESCONTO as dd/MM/yyyy, empty when none
    QString dataProtesto;            // DATA_PROTESTO as dd/MM/yyyy, empty when none
};

// A printed boleto's instruction text with every tag filled, and whether it stated the
// abatement or the protest days (the run then leaves out what the text already says).
struct InstrucaoPreenchida {
    QString texto;
    bool abatimento = false;
    bool protesto = false;
};
InstrucaoPreenchida PreencheInstrucaoBoleto(QString texto, const TagsTitulo& tags, const ValoresTitulo& valores,
                                            const OpcoesMensagemBoleto& opcoes);
// The same reading the lookup tags of the title when the text holds one (LeTagsTitulo: a
// database error passes on; a title without a note still gives an empty text for its tag).
InstrucaoPreenchida PreencheInstrucaoBoleto(platform::Connection& banco, qint64 titulo, const QString& texto,
                                            const ValoresTitulo& valores, const OpcoesMensagemBoleto& opcoes);

} // namespace tulva::boleto
