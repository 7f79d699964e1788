#pragma once

// The risk-management service's ("T") trip insertion: the queries that read a romaneio's trip
// (value, vehicle, driver, origin, delivery places with their CT-e and NF-e, destination), the
// trip document made from their rows, and the step InserirViagem that sends it and stores the
// service's trip code.

#include "integrations/monitoring_console/PassosRisco.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace tulva::integrations::monitoring_console {

// An NF-e of a CT-e's outgoing note, as display texts (the value with its decimal comma).
struct NFeRisco {
    QString vnfiNumero, vnfiPedido, vnfiValor;
};
// An authorised CT-e and its NF-e.
struct ConhecimentoRisco {
    double idCte = 0;
    QString numeroDocumento, valorPrestacaoServicoTotal; // display texts
    QList<NFeRisco> notas;
};

// A place of the trip as the document writes it: the origin (cidade the city's name) or a delivery
// place and the destination (cidade the city's IBGE code), its texts already in the service's forms.
struct LugarRisco {
    QString codigoCliente;
    QString nomeFantasia, endereco, cep, numero, bairro, cidade, estado, latitude, longitude;
    QString cnpj; // the client's CGC as digits, at most 14
    QList<ConhecimentoRisco> conhecimentos; // "conhecimentos" only when there is one
};

// Q_VeiculoTrafegus: the romaneio's vehicle, its plate as typed (NUMERO_PLACA) and the plate's state.
struct VeiculoRisco {
    QString placa, ufPlaca;
};
QList<VeiculoRisco> Q_VeiculoTrafegus(platform::Connection& banco, double empresa, double romaneio);
// Q_MotoristaTrafegus: the romaneio's driver, its name and CPF.
struct MotoristaRisco {
    QString motoristaNome, cpfMoto;
};
QList<MotoristaRisco> Q_MotoristaTrafegus(platform::Connection& banco, double empresa, double romaneio);
// Q_OrigemEmpresaTrafegus: the romaneio's company as stored, its coordinates those of the client
// that has the company's CGC (empty without one); none for a company not registered.
std::optional<LugarRisco> Q_OrigemEmpresaTrafegus(platform::Connection& banco, double empresa, double romaneio);
// Q_LocalEntregaTrafegus: one place a client, loading order and delivery place of the romaneio's
// orders (the client the order's remittance client, else its own; the address the delivery
// place's, else the client's), by loading order, places abroad (state "EX") left out: the name's
// first 30 characters and the address with its number in the 50-character rule, both with 'Ç',
// 'Ã', 'Õ' replaced, city and district cut to 30, the CEP's digits, coordinates cut to 10.
QList<LugarRisco> Q_LocalEntregaTrafegus(platform::Connection& banco, double empresa, double romaneio);
// Q_ClienteUltimaEntregaTrafegus: the same for the order loaded first (delivered last), its
// address without the number; none for a romaneio without orders at home.
std::optional<LugarRisco> Q_ClienteUltimaEntregaTrafegus(platform::Connection& banco, double empresa, double romaneio);
// Q_ConhecimentosTrafegus: the romaneio's authorised CT-e by the client of the outgoing note each
// carries (one query for every place), with their NF-e (Q_NFeConhecimentosTrafegus).
QList<QPair<QString, ConhecimentoRisco>> Q_ConhecimentosTrafegus(platform::Connection& banco, double empresa, double romaneio);
// Q_ConhecimentoUltimaEntregaTrafegus: the romaneio's authorised CT-e of the order loaded first.
std::optional<ConhecimentoRisco> Q_ConhecimentoUltimaEntregaTrafegus(platform::Connection& banco, double empresa,
                                                                     double romaneio);
// Q_NFeConhecimentosTrafegus: the NF-e of the outgoing notes of the romaneio's authorised CT-e, by CT-e.
QList<QPair<double, NFeRisco>> Q_NFeConhecimentosTrafegus(platform::Connection& banco, double empresa, double romaneio);

// What the trip document is made from: none of the trip row (no outgoing note or no carrier)
// makes the document an empty trip.
struct ViagemRisco {
    std::optional<TransportadorRisco> viagem;
    QList<VeiculoRisco> veiculos;
    QList<MotoristaRisco> motoristas;
    QString coordenadas; // the route line of the romaneio
    LugarRisco origem;
    QList<LugarRisco> locais;
    LugarRisco destino;
};
// Every query of the insertion for the romaneio, with the romaneio's route line.
ViagemRisco LeViagemRisco(platform::Connection& banco, double empresa, double romaneio, const QString& coordenadas);

// The trip document: {"viagem":[{...}]} with the fields in the service's order, every value a
// text; the trip value with a point, the CT-e and NF-e values with their comma; the planned start
// agora + 600 seconds and end agora + 24 hours, in ISO 8601 with agora's offset. {"viagem":[{}]}
// without a trip row.
registry::Json DocumentoViagemRisco(const ViagemRisco& viagem, const QDateTime& agora);
// The document as sent and recorded: indented.
QByteArray TextoViagemRisco(const registry::Json& documento);

// InserirViagem: POST of the trip document (read now, dated by the console's clock). The answer's
// "cod_viagem" moves the romaneio to 1 with that trip code, sets vViagemFaturada and logs the
// row; without it the red line with the answer's "error" array, vErro and the 999 row. The
// handler records the failure under "InserirViagem" with the document and raises the abort again.
Passo InserirViagem(ConsoleMonitoramento& c, const DadosRisco& d);

} // namespace tulva::integrations::monitoring_console
