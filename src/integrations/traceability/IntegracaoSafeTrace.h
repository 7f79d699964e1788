#pragma once

// The traceability sender: a load's orders built, stored (TULVA_VEN.SAFETRACE for the load,
// TULVA_VEN.SAFETRACE_PEDIDO per order) and handed, one document at a time, to the outside
// library that talks to the service; the load's situation recorded, a failure queued as an e-mail
// notice (TULVA.NOTIFICACAO) and raised.

#include "integrations/traceability/DocumentoSafeTrace.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

class QColor;
class QTextEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::traceability {

// The company's settings (TULVA_VEN.PARAMETROS). The password is held here only on its way to
// the library: it is never stored in a document, written to a log or put in a message.
struct ParametrosSafeTrace {
    bool integra = false; // INTEGRA_SAFE_TRACE = 1
    QString url;
    QString usuario;
    QString senha;
    QString destinatario;
    QVariant idAutoTexto;
};
ParametrosSafeTrace LeParametrosSafeTrace(platform::Connection& banco, double empresa);

// Stores the load's document (the whole romaneio) and each order's, replacing what a row holds
// already (the load's new row "E", ENVIADO_MANUAL 0), with the database's time and login. A
// document that cannot be written raises "Erro na gravação do XML de Integração Safe Trace -
// Serialização dos dados - ..."; a statement that fails "Erro na gravação do XML de Integração
// Safe Trace ...".
void GravaXMLSafeTrace(platform::Connection& banco, const romaneio& r, double sequencialRomaneio);

// The library's file: the name of the deployed setting [safetrace] biblioteca (a file name only)
// in the folder of the running program.
QString ArquivoBibliotecaSafeTrace();

// One call of the library's `envioXML` (address, document, user, password: 8-bit texts of the
// ANSI code page; its answer read from the code page): the library loaded for the call and
// released after it. An absent file raises "DLLSafeTrace não localizada na raiz da aplicação! Por
// favor verifique."; a file that does not load, the loader's message; a missing export
// "Falha na comunicação com o WebService Safe Trace ...".
QString ChamaEnvioXMLSafeTrace(const QByteArray& url, const QByteArray& xml, const QByteArray& usuario,
                               const QByteArray& senha);

// Sends the stored documents of one order whose own customer takes part, on a connection of its
// own (another connection of `banco`'s login, prepared for `empresaSessao`, closed after): each
// document's lines joined with a line break after each; the answers joined with ", " (empty when
// nothing was sent).
QString EnviaXMLSafeTrace(platform::Connection& banco, double empresaSessao, const QString& url, const QString& usuario,
                          const QString& senha, double sequencialPedido, double sequencialRomaneio);
// The same on a connection the caller opened for the order (the one its documents were stored on).
QString EnviaXMLSafeTrace(platform::Connection& conexao, const QString& url, const QString& usuario, const QString& senha,
                          double sequencialPedido, double sequencialRomaneio);

// The load's situation: with "E" also the send's time and login (AtualizaEnvioSafeTrace always).
void AtualizaEnvioSafeTrace(platform::Connection& banco, const QString& situacao, double sequencialRomaneio);
void AtualizaSituacaoSafeTrace(platform::Connection& banco, const QString& situacao, double sequencialRomaneio);

// Queues the failure notice to `destinatario`, its message the template's (TULVA.AUTO_TEXTO of
// idAutoTexto) or the default text, with the answer appended and every "<SEQUENCIAL_ROMANEIO>"
// (any letter case) replaced by the load's number. It is written and committed on a connection of
// its own, so the caller's open transaction is neither committed nor undone. A notice that cannot
// be written is shown ("Erro ao gerar Notificação. Erro: ...") and the call returns.
void NotificaFalhaSafeTrace(platform::Connection& banco, double empresaSessao, const QString& destinatario,
                            const QString& resposta, double empresa, const QVariant& idAutoTexto, double sequencialRomaneio);

// A load's send. Does nothing for a company not on the service; a missing address, user,
// password or recipient raises its text before anything is built. Each qualifying order in turn
// is built, stored (when `gera`), sent and, when no answer says "FALHA" (any case), the load
// marked "E". The first failure marks the load "P", queues the notice with the last answer and
// raises "Falha no envio do XML. Erro: ..."; the later orders are not built. Each order's
// storing, read-back and mark run on a connection of its own, committed there, as do the "P" mark
// and the notice: what is sent is what was stored, and the caller's open transaction is left as it
// was (the orders are read on `banco`).
void EnviaRomaneioSafeTrace(platform::Connection& banco, double empresaSessao, QString& texto, bool gera,
                            double sequencialRomaneio, double empresa);
// The same on the library's session (frame::Data_Base), its own connections for the session's
// "DEFAULT COMPANY" (1 when absent or not a number).
void EnviaRomaneioSafeTrace(QString& texto, bool gera, double sequencialRomaneio, double empresa);

// One line of the caller's progress log, as frame::RegistraLog writes it: bold in its colour,
// plain in black; no box, nothing.
void exibirLogSafeTrace(QTextEdit* log, const QString& texto, const QColor& cor);

} // namespace tulva::integrations::traceability
