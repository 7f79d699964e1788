#pragma once

// The trip-monitoring sender: a load sent to the SOAP trip-monitoring service as a trip
// (ImportarViagem) and its trip cancelled (CancelarViagem), the outcome stored on the load's
// TULVA_VEN.ROMANEIO row; and the coloured line of the caller's progress log. Both senders work
// only for a company whose PARAMETROS say UTILIZA_MONITORAMENTO_VIAGEM 1 and LAYOUT_INTEGRACAO
// exactly "R", bind the service's SOAP port by WEB_SERVICE_URL and answer a code and a text
// instead of raising: the caller judges the code (below 1 is a failure).

#include <QColor>
#include <QString>

class QTextEdit;

namespace tulva::platform {
class Connection;
}

namespace tulva::integrations::trip_monitoring {

// What a send or cancellation hands back: the service's Id (-1 when no answer came), the result
// text (Id, " - " and Mensagem, or the reason nothing was done) and the copies made (the request's
// is made before the call, and stays when the call fails; a cancellation makes only the reply's).
struct RespostaViagem {
    int codigo = -1;
    QString resultado;
    QString xmlEnvio;
    QString xmlRetorno;
};

// Monitoring off for the company, or another layout: code -1, an empty text, nothing done.
// WEB_SERVICE_URL, WEB_SERVICE_USUARIO or WEB_SERVICE_SENHA empty: "URL do webservice não está
// parametrizado!", "O Usuário do webservice não está parametrizado!" or "A Senha do webservice
// não está parametrizado!", nothing sent. A failure of the settings' query raises.
//
// EnviaViagemMonitoramento: the load filled into a Viagem (MontaViagemMonitoramento), its copy
// made, sent with the company's login; with `grava`, the reply stored on the load
// (GravaEnvioMonitoramento). A failure while filling, calling or recording (a database error, a
// refused or timed-out connection, a SOAP fault, an answer that is not the operation's) gives
// "Falha no envio do XML. Erro: " and its message, code -1 (the reply's Id when the recording
// itself failed), and leaves the load as it was. Nothing process-wide is changed: every value is
// formatted with "." where the service asks it.
RespostaViagem EnviaViagemMonitoramento(platform::Connection& banco, bool grava, double romaneio, double empresa);

// CancelaViagemMonitoramento: the trip `idViagem` cancelled with the load's `identificador` (the
// load number as text), the CNPJ given and the company's CODIGO_CANCELAMENTO as the anomaly; the
// reply's copy made; with `grava`, the outcome stored on the load of that number
// (GravaCancelamentoMonitoramento), and an identificador that is no number, or a trip number the
// service's int does not hold, refused before any call with "Falha no envio do XML. Erro: " and
// the reason. No request copy is made and no copy is stored. Failures as for the send.
RespostaViagem CancelaViagemMonitoramento(platform::Connection& banco, qint64 idViagem, const QString& identificador, const QString& cnpj,
                                          bool grava, double empresa);

// The send's outcome on the load, one statement (a savepoint inside a caller's transaction): both
// copies; code above 0: STATUS_MONITORAMENTO "A", the server's date-time, the database user and
// the code as PROTOCOLO_ENVIO_MONI; else "P" and the other three null.
void GravaEnvioMonitoramento(platform::Connection& banco, const QString& xmlEnvio, const QString& xmlRetorno, int codigo, double romaneio);

// The cancellation's outcome on the load: code above 0: "C", the server's date-time and the
// database user in DATA_CANCELAMENTO_MONI and USUARIO_CANCELAMENTO_MONI; else the three null.
// PROTOCOLO_ENVIO_MONI stays.
void GravaCancelamentoMonitoramento(platform::Connection& banco, int codigo, double romaneio);

// One line of the caller's progress log (the document manager's, a bare text box in tests), as
// frame::RegistraLog writes it: bold in its colour, plain in black.
void exibirLogMonitoramento(QTextEdit* log, const QString& texto, const QColor& cor);

} // namespace tulva::integrations::trip_monitoring
