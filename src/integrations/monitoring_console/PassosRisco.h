#pragma once

// The risk-management service's ("T") master-data steps as rows of the console's call pattern:
// the vehicle, driver, assistant and carrier, each looked up by its key (plate, CPF, CNPJ
// appended to the resource's address) and inserted when the service does not know it, and the
// three update steps no operation calls. Every request carries Basic and the X-App-Trafegus
// header with the site's application code.

#include "integrations/monitoring_console/OperacoesConsole.h"
#include "integrations/monitoring_console/PassoConsole.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace tulva::integrations::monitoring_console {

// Q_Romaneio as the risk-management steps read it: the romaneio's first order row with its
// vehicle (inner join: none without a vehicle or without orders) and driver (outer join).
struct RomaneioRisco {
    QString placaVeiculo; // blanks removed
    QString tipoRodado;   // the service's vehicle-type number ("" for an unknown wheel type)
    double codigoVeiculo = 0;
    QString cpfCnpjMotorista, nome;
    std::optional<double> idEntidadeMotorista;
    QString idMotoristaTrafegus;
    double idViagemTrafegus = 0;  // null read 0
    QString polylineRoteirizador;
};
std::optional<RomaneioRisco> Q_Romaneio(platform::Connection& banco, double empresa, double romaneio);

// Q_InserirViagemTrafegus: the romaneio's trip row, for a romaneio not cancelled with outgoing
// notes and a carrier (none otherwise); company 0 means any company. viagTtraCodigo "1" when no
// note goes to another state than its own, else "2"; viagValorCarga the notes' total as its
// display text (decimal comma, no trailing zeros).
struct TransportadorRisco {
    QString viagCodigoExterno, viagTtraCodigo, viagPgpgCodigo;
    QString documentoTransportador; // the carrier's CGC as stored
    QString razaoSocial;
    std::optional<double> idEntidade;
    QString viagValorCarga;
};
std::optional<TransportadorRisco> Q_InserirViagemTrafegus(platform::Connection& banco, double empresa, double romaneio);

// The site's three-digit application code ([monitoramento] aplicacao_risco).
QString AplicacaoRisco();

// What the steps read, opened by the operation for one run.
struct DadosRisco {
    QString aplicacao; // the X-App-Trafegus header's value
    QString numero;    // the romaneio's number as text (descriptions and keys)
    RomaneioRisco romaneio;
    std::optional<AjudanteRomaneio> ajudante;
};

// What every request of the service carries (the X-App-Trafegus header), the stop-style checks,
// the handler raising the abort again; the start line inicio.
Passo PassoRisco(const DadosRisco& d, const QString& inicio);
// The answer's top-level "error" array as JSON text; empty when absent or when the answer is no JSON.
QString ErroRaiz(const QString& resposta);

// The lookups, each running its insert when the service does not know the record.
Passo BuscarVeiculoTrafegus(const DadosRisco& d, double idApi);
Passo EnviarVeiculoTrafegus(const DadosRisco& d);
Passo BuscarMotorista(const DadosRisco& d, double idApi);
Passo EnviarMotorista(const DadosRisco& d);
Passo BuscarAjudante(const DadosRisco& d, double idApi);
Passo EnviarAjudante(const DadosRisco& d);
// The carrier's lookup reads Q_InserirViagemTrafegus again for the console's romaneio.
Passo BuscarTransportador(ConsoleMonitoramento& c, const DadosRisco& d, double idApi);
Passo EnviarTransportador(const DadosRisco& d, const TransportadorRisco& t);
// The update steps (no caller): at 200 the answer's code is stored again.
Passo AtualizarVeiculo(const DadosRisco& d);
Passo AtualizarMotorista(const DadosRisco& d);
Passo AtualizarAjudante(const DadosRisco& d);

// The trip's start ("Resolve" at 1) and cancellation ("Cancela" at 1 and 2): a PUT of the fixed
// status text to the resource with ":id_viagem" replaced by the romaneio's trip code (Q_Romaneio
// read again), "{}" recorded as the request. 201 moves the romaneio to 2 (start) or 3
// (cancellation); another status is written in red, the start's log row kept with it, the
// cancellation's none. The start's handler raises the abort again, the cancellation's returns false.
Passo AtualizarViagem(ConsoleMonitoramento& c, const QString& aplicacao);
Passo CancelarViagem(ConsoleMonitoramento& c, const QString& aplicacao);

// The trip document's value forms. A place's text with 'Ç', 'Ã' and 'Õ' written 'C', 'A', 'O';
// its address: the trimmed address, "," and the trimmed number, and when that would pass 50
// characters the address first cut to 49 and then shortened at its end by the number's length.
QString TextoLocalRisco(QString texto);
QString EnderecoLocalRisco(const QString& endereco, const QString& numero);
// ISO 8601 with milliseconds and the time's own offset ("-03:00"), "Z" at offset zero.
QString DataHoraRisco(const QDateTime& momento);
// The trip value's display text with its first comma written as a point.
QString ValorCargaRisco(QString texto);

// The master-data chain of "Envia": vehicle, driver, assistant (only when the first assistant has
// a CPF) and carrier, each only while vErro is clear.
void EnviaCadastrosRisco(ConsoleMonitoramento& c, const DadosRisco& d);

} // namespace tulva::integrations::monitoring_console
