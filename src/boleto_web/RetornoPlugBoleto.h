#pragma once

// Bank returns read by the boleto web service: the upload of a return file (its protocol kept on
// TULVA_FIN.RETORNO) and the reading of the service's reconciliation into the return's lines
// (TULVA_FIN.ARQUIVO_RETORNO): one line per movement of each reconciled title, one per line the
// service did not match. The database steps run on the connection the caller hands in.

#include "boleto_web/ClientePlugBoleto.h"

#include <QDate>

#include <functional>

namespace tulva::platform {
class Connection;
}

namespace tulva::boleto_web {

// The return being read.
struct RetornoPlugBoleto {
    qint64 sequencialRetorno = 0;
    int codigoEmpresa = 0;
    int codigoBanco = 0;
    qint64 sequencialContaCorrente = 0;
    // The occurrence of an unmatched line: mapped through INSTRUCAO_COBRANCA (the collection
    // library's return forms), or the service's movement code as it stands.
    bool mapeiaOcorrenciaNaoConciliada = true;
};

// Uploads the file (Base64) and keeps its protocol on the return; tells the user. A refusal of
// the service is shown ("Ocorreu o Erro " and its text) and ends in a silent abort, nothing kept.
// `junto`, when given, runs after the protocol is written and before it is committed: the
// caller's own writes of the upload (the return's old lines removed) are stored with the protocol
// or not at all, and the user is told only once both are.
void PlugBoletoEnviaRetorno(ClientePlugBoleto& cliente, platform::Connection& banco, qint64 retorno, const QByteArray& arquivo,
                            const std::function<void()>& junto = {});

QString PlugBoletoTokenRetorno(platform::Connection& banco, qint64 retorno);

// Reads the reconciliation of the return and stores its lines, all in one unit: any failure (a
// refused title lookup, an occurrence without its instruction, a value that does not read)
// leaves the return as it was and names what failed. An unmatched line replaces the lines of
// its nosso número in this return only. When the service has neither titles nor lines, the error
// box with its message is shown and nothing is stored.
void PlugBoletoConsultaRetorno(ClientePlugBoleto& cliente, platform::Connection& banco, const RetornoPlugBoleto& retorno);

// CODIGO_INSTRUCAO_COBRANCA of the first instruction mapped to the service's occurrence code;
// platform::Error "Verifique em Codigo Instrucao Cobranca, a Ocorrencia do Plug Boleto" when none.
qint64 InstrucaoOcorrenciaPlugBoleto(platform::Connection& banco, const QString& codigo);

// The title of the company and bank whose bank number is the nosso número: by the key when one
// above 0 is given, then by the digits of both, then by the number as the bank prints it, then by
// the number as it stands; 0 when none.
qint64 LocalizaTituloNossoNumero(platform::Connection& banco, const QString& nossoNumero, qint64 chave, int empresa, int codigoBanco);

// The title of the company and bank whose NUMERO_TITULO_BANCO is the text; 0 when none.
qint64 TituloPorNumeroBanco(platform::Connection& banco, const QString& numero, int empresa, int codigoBanco);

// An amount or a date as the service writes them: amounts "1234.56" or "1.234,56", dates
// "dd/mm/yyyy" (a time after it is dropped) or ISO; "null" and "" are no date. Anything else is
// refused with platform::Error naming the member.
double ValorPlugBoleto(const Json& valor, const char* membro);
QDate DataPlugBoleto(const QString& texto, const char* membro);

} // namespace tulva::boleto_web
