#pragma once

#include "platform/Connection.h"
#include "platform/Dataset.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace tulva::cob::remessa {

// Rules of the remittance console and of the remittance detail form that need no window. Each
// takes the connection it works on (DBXConnection in the library).

// The console's list (Main_QRY): remittances of :EMPRESA's account :SEQUENCIAL_CT_CORRENTE,
// newest first, with their identifiers for bank :CODIGO_BANCO.
QString SqlListaRemessas();
// The detail form's instructions (Q_InstrucaoTitulo: :SEQUENCIAL_REMESSA, :ENVIADO), summary
// (Q_Resumo) and situation (Q_SituacaoRemessa).
QString SqlInstrucaoTitulo();
// The wizard's list (TF_RemessaPlugBoleto): the same columns for the instructions of the remittances
// under selection key 99 (:ENVIADO 0), without the title's approval.
QString SqlInstrucoesAssistente();
QString SqlResumo();
QString SqlSituacaoRemessa();


// Active accounts of the company with that typed number (bound, never part of the statement).
QList<double> ContasAtivasPorNumero(platform::Connection& banco, double empresa, const QString& numeroConta);

// The number a new remittance of the account would get: one above the highest stored for the
// company and account (never reset), or, with annual numbering, for the company, bank and
// account in the year of the date.
double ProximoNumeroRemessa(platform::Connection& banco, double empresa, double contaCorrente);
double ProximoNumeroRemessaAnual(platform::Connection& banco, double empresa, double codigoBanco,
                                 double contaCorrente, const QDate& data);

// The identifier of a new remittance used in its file name (DDMM + "001" on the first of the
// bank's day, "1" for bank 707, DDMMYYYY for 329, month character + DD for 748).
QString IdentificadorNovaRemessa(platform::Connection& banco, double codigoBanco, const QDateTime& data);

struct NovaRemessa {
    double empresa = 0;
    double codigoBanco = 0;
    double contaCorrente = 0;    // 0: found from the typed number below
    QString numeroConta;         // the number typed in the console
    QDateTime data;              // the server's date and time when the row was made
    double sequencial = 0;       // from TULVA_FIN.SQ_REMESSA when the row was made
    double numeroProposto = 0;   // the number shown to the user
};

struct RemessaGravada {
    double sequencial = 0;
    double numero = 0;
    double contaCorrente = 0;
    QString identificador;
};

// Stores a new remittance, all or nothing: finds the account when none was given (else
// "Conta Corrente não informada ou inválida para o banco informado !" and nothing changes, the
// company's default bank included), remembers the bank as the company's default, and gives the
// remittance its number under a lock of the company and account, so two users never get the
// same one: the proposed number is kept unless another remittance took it meanwhile. Then the
// remittance is reserved for this session (ReservaRemessa) while its instructions are gathered.
RemessaGravada GravaNovaRemessa(platform::Connection& banco, const NovaRemessa& nova);

// A remittance being built in this session: the clean-up of empty remittances of other
// sessions leaves it alone. Released by LiberaRemessa or when the session ends.
void ReservaRemessa(platform::Connection& banco, double sequencialRemessa);
void LiberaRemessa(platform::Connection& banco, double sequencialRemessa);

// Deletes the empty remittances (no instruction, no collection parameter) of the company and
// account made on that day, except those another session is still building. Returns how many.
int ExcluiRemessasZeradas(platform::Connection& banco, double empresa, double contaCorrente, const QDate& hoje);

// Deletes a remittance without instructions; one with instructions is refused with
// "Não é possível excluir esta Remessa pois existem instruções adicionadas.\r\nExclua as
// instruções para continuar." and stays.
void ExcluiRemessa(platform::Connection& banco, double sequencialRemessa);

// Detail form: removing instructions. The selected instructions leave the remittance, except
// when the remittance was sent ("Não é permitida a exclusão da instrução N pois já foi gerado o
// arquivo!", nothing removed) and except those whose title keeps other instructions in the
// remittance that are not selected (listed in one alert, the others still removed).
// Returns how many left the remittance.
int RemoveInstrucoesSelecionadas(platform::Connection& banco, double sequencialRemessa, const QList<double>& instrucoes);

// The first of the instructions (in the list's order) that sits in a remittance already sent,
// or Null: such an instruction is at the bank and does not leave its remittance; and the message
// that refuses its removal.
QVariant InstrucaoEnviada(platform::Connection& banco, const QList<double>& instrucoes);
QString MensagemInstrucaoEnviada(const QVariant& instrucao);

struct ExclusaoParcial {
    QStringList linhas;       // "Código Instrução <code> do Título <number>"
    QList<double> instrucoes; // selected instructions that must stay
};
ExclusaoParcial VerificaExclusaoParcial(platform::Connection& banco, double sequencialRemessa,
                                        const QList<double>& selecionadas);

// Every instruction of an unsent remittance leaves it.
int RemoveTodasInstrucoes(platform::Connection& banco, double sequencialRemessa);

// "Desfazer Remessa": the remittance counts as not sent again; file name and user stay.
void DesfazRemessa(platform::Connection& banco, double sequencialRemessa);

// The failures the boleto web service returned for the remittance (TF_RelacaoFalhas).
QStringList ErrosRemessa(platform::Connection& banco, double sequencialRemessa);

} // namespace tulva::cob::remessa
