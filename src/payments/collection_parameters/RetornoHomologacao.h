#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

namespace tulva::platform {
class Connection;
class Dataset;
} // namespace tulva::platform

namespace tulva::payments {

// Step 4 of the boleto homologation: the lines of a return read for the account (TULVA_FIN.
// ARQUIVO_RETORNO) processed one by one: the amounts of each line against its title, the flags
// that say what the line writes, the title found by a returned nosso número, and the writes of
// one line (nosso número, returned instruction, receipt and abatement, and the title settled or
// not by the settlement rule, settlement::GravaLiquidacao) in one unit.

// The amounts of a line: the title's open value against what was paid.
struct ValoresLinhaRetorno {
    double titulo = 0;    // VALOR_TITULO
    double pago = 0;      // VALOR_PAGO
    double desconto = 0;  // VALOR_DESCONTO
    double acrescimo = 0; // VALOR_ACRESCIMO
    double bruto = 0;     // VALOR_BRUTO
};
// Paid more than the title: the difference is a surcharge. Paid on or before the discount day of
// a title never received before, with a discount: the discount's percentage of the title, the
// gross the paid plus it. Paid less (but something): the difference is a discount. Otherwise the
// gross is what was paid.
ValoresLinhaRetorno ValoresRetorno(double titulo, double pago, const QDate& movimento, const QDate& dataDesconto,
                                   double percentualDesconto, int recebimentos);

// What one line writes. The settlement rule's hold (settlement::RetemMovimento) may hold a bank
// movement back; held back, the line writes no instruction, receipt or abatement. Otherwise the returned instruction when the
// line asks for it and it is not there yet, the receipt when the line asks for a bank movement,
// an abatement instruction for a discount under rule 'I' and a partial settlement under 'P'
// (those two exactly as written, upper case).
struct FlagsLinhaRetorno {
    int insereInstrucao = 0;
    int insereRecebimento = 0;
    int insereInstrucaoAbatimento = 0;
    int liquidacaoParcial = 0;
};
struct LinhaRetornoFlags {
    int executaMovBancario = 0;
    int executaRetInstrucao = 0;
    int vencido = 0;
    double valorPago = 0, valorTitulo = 0, valorAcrescimo = 0, valorDesconto = 0;
    bool instrucaoExiste = false;
};
FlagsLinhaRetorno FlagsRetorno(const LinhaRetornoFlags& linha, const QString& tipoDesconto, const QString& tipoAcrescimo);

// The open title (or any title, by the digits) of the bank that a returned nosso número names: the
// titles of the bank (or of the bank as correspondent) whose bank number has the same digits
// read as a number; else the open titles of the bank whose number as the bank prints it
// (tulva_fin.nosso_numero_impresso) is the nosso número. 0 when none.
qint64 LocalizaTituloNossoNumero(platform::Connection& banco, const QString& nossoNumero, double codigoBanco);

// What the run needs besides the lines.
struct ProcessamentoRetorno {
    double contaCorrente = 0;   // the account homologated (SequencialCC)
    double codigoBanco = 0;     // its bank
    double retorno = 0;         // the return processed: the lines' own
    QVariant empresa;           // the account row's company (its settlement rules)
};
// A line that could not be processed, and why.
struct FalhaLinhaRetorno {
    QVariant titulo;
    QString nossoNumero;
    QString motivo;
};
struct ResultadoRetorno {
    int processadas = 0;
    QList<FalhaLinhaRetorno> falhas;
    // A returned complement that does not fit its instruction's type stopped the run (its code).
    QVariant instrucaoInvalida;
};

// Processes the lines of the dataset (a Q_ProcessaRetorno of the return), from the first, each
// in a unit of its own: a failing line is undone alone, listed with its reason, and the next
// follows. A line already processed (SITUACAO 'O') is passed over: processing it again would
// write its receipt and instruction twice. The line's amounts and settings are written into
// its dataset row (in memory). `cadaLinha` runs after each line (the window repaints).
ResultadoRetorno ProcessaRetornoHomologacao(platform::Connection& banco, platform::Dataset& linhas, const ProcessamentoRetorno& p,
                                            const std::function<void()>& cadaLinha = {});

} // namespace tulva::payments
