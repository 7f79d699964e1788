#pragma once

// The delivery-monitoring service's ("X") invoiced trip as rows of the console's call pattern: the
// trip, one delivery per order, the authorised NF-e of each order and each NF-e's items, every
// record sent once (the id the service answered is stored next to it and a filled id is skipped,
// so a rerun resumes where the last one stopped), and the trip's cancellation, which clears the
// four levels of ids only after the service accepted it.

#include "integrations/monitoring_console/PassoConsole.h"

#include <QList>
#include <QString>

namespace tulva::integrations::monitoring_console {

// Every value is the column's display text (numbers without thousands separators, a decimal
// point); a null column reads as an empty text.
// Q_ViagemFaturada: none for a romaneio transshipped, cancelled (any case) or with an order whose
// outgoing note has a return note.
struct ViagemFaturada {
    QString identificador, temperaturaMinima, temperaturaMaxima, tipo, pesoBrutoTotal, pesoLiquidoTotal, valor,
        kmEstimado, quantidadeCaixas, divisaoEmpresarial, origemId, destinoId, tabelaFreteId, motoristaId,
        idEmbarcadorRavex, unidadeId, cooperativaId, transportadoraId, veiculoId, viagemPlanejadaId, projetoId;
    QString idMonitoramento = QStringLiteral("0"); // nvl(ID_VIAGEM_MONITORAMENTO, 0)
};
// Q_Entregas: one row an order, the order loaded last first (sequencia 1).
struct EntregaMonitoramento {
    QString sequencia, latitude, longitude, bairro, cidade, pesoBruto, pesoLiquido, tipoCliente, pontoReferenciaId;
    double sequencialPedido = 0;
    QString idEntregaMonitoramento;
};
// Q_NotasFiscais: one row an authorised NF-e of the romaneio's outgoing notes.
struct NotaMonitoramento {
    QString numero, serie, pesoBruto, pesoLiquido, valor, quantidadeCaixas;
    QString numeroCte, dataEmissaoCte, valorCte; // numeroCte empty: no authorised CT-e
    QString remetenteId, idViagemMonitoramento, numeroPedido, idMonitoramentoNota;
    double idNotaFiscal = 0;
};
// Q_ItensNotasFiscais: the items of one NF-e, numbered in their order.
struct ItemNotaMonitoramento {
    QString sequencia, referenciaItem, descricaoItem, unidade, valorUnitario, quantidade, pesoBruto, pesoLiquido,
        produtoId, idIntegracaoMonitoramento;
    double idItemNota = 0;
};

struct DadosEntregas {
    ViagemFaturada viagem;
    QList<EntregaMonitoramento> entregas;
    QList<NotaMonitoramento> notas;
};

// The service's rules every one of its steps shares: an answer is accepted with 200 and "success"
// true anywhere in it; the record's id is the answer's top-level "data" as text; a step's row
// starts with its line, that rule and the closing ", verique no console de integração"; an
// accepted answer without its id is a failure (a record stored without one would be sent again),
// else the id is stored by sql (":id", ":chave") on the session.
bool AceitoRavex(int status, const registry::Json& resposta);
QString DadoRavex(const registry::Json& resposta);
Passo PassoRavex(const QString& inicio);
void GravaIdRavex(ConsoleMonitoramento& c, const char* sql, const QString& id, double chave);

// Company 0 means any company.
ViagemFaturada Q_ViagemFaturada(platform::Connection& banco, double empresa, double romaneio, bool* achou = nullptr);
QList<EntregaMonitoramento> Q_Entregas(platform::Connection& banco, double empresa, double romaneio);
QList<NotaMonitoramento> Q_NotasFiscais(platform::Connection& banco, double empresa, double romaneio);
QList<ItemNotaMonitoramento> Q_ItensNotasFiscais(platform::Connection& banco, double empresa, double romaneio,
                                                 double idNotaFiscal);

// openQuerys: the datasets of a process of layout "X" re-opened for the console's romaneio and
// company ("MonitoramentoRavex": the trip, its deliveries and notes); any other process or layout
// leaves them as they are.
void openQuerys(ConsoleMonitoramento& c, const QString& layout, const QString& processo, DadosEntregas& dados);

// The bodies, in the service's field order.
registry::Json CorpoViagemFaturada(const ViagemFaturada& v, const QString& estimativaInicio, const QString& estimativaFim);
registry::Json CorpoEntrega(const EntregaMonitoramento& e);
registry::Json CorpoNotaFiscal(const NotaMonitoramento& n);
registry::Json CorpoItemNotaFiscal(const ItemNotaMonitoramento& i);

// "Envia" and "Cancela" of layout "X", after the check and authentication.
void EnviaViagemFaturada(ConsoleMonitoramento& c);
void CancelaViagemFaturada(ConsoleMonitoramento& c);

} // namespace tulva::integrations::monitoring_console
