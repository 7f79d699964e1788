// The console's order checks and vehicle lookup by plate.
#include "integrations/monitoring_console/RotinasConsole.h"

#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Connection.h"

namespace tulva::integrations::monitoring_console {

namespace {

// Returns the condition it was given, so a check can write its line and give its result in one
// statement. A check that passes writes nothing.
bool Falha(ConsoleMonitoramento& console, bool falhou, const char* mensagem)
{
    if (falhou) console.exibirLog(QString::fromUtf8(mensagem), CorFalha());
    return falhou;
}

// The two parameters common to the three checks; their names must match the placeholders in each
// query.
platform::Params Chave(double empresa, double pedido)
{
    return {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_pedido"), pedido}};
}

} // namespace

// Counts the order under the company, so an order number that does not exist fails here too, with
// the same line. The other two checks count offending rows and let an unknown order through, which
// makes this the only one that stops it.
bool PedidoDeOutraEmpresa(ConsoleMonitoramento& console, double empresa, double pedido)
{
    const int n = console.sessao().scalar(QStringLiteral(R"(
        SELECT count(*) FROM tulva_ven.pedido
         WHERE sequencial_pedido = :sequencial_pedido AND codigo_empresa = :codigo_empresa)"), Chave(empresa, pedido)).toInt();
    return Falha(console, n == 0, "Pedido não é da empresa corrente");
}

// The inner join requires the romaneio's row to exist: an order with no romaneio number, or with
// one that has no row, does not count as linked.
bool PedidoJaVinculado(ConsoleMonitoramento& console, double empresa, double pedido)
{
    const int n = console.sessao().scalar(QStringLiteral(R"(
        SELECT count(*) FROM tulva_ven.pedido p
          JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio
         WHERE p.sequencial_pedido = :sequencial_pedido AND p.codigo_empresa = :codigo_empresa)"), Chave(empresa, pedido)).toInt();
    return Falha(console, n > 0, "Pedido já está vinculado a um romaneio");
}

bool PedidoCancelado(ConsoleMonitoramento& console, double empresa, double pedido)
{
    const int n = console.sessao().scalar(QStringLiteral(R"(
        SELECT count(*) FROM tulva_ven.pedido
         WHERE sequencial_pedido = :sequencial_pedido AND codigo_empresa = :codigo_empresa
           AND situacao IN ('C', 'R'))"), Chave(empresa, pedido)).toInt();
    return Falha(console, n > 0, "Pedido cancelado");
}

// Either returns a vehicle code or leaves by the abort; a caller never receives a value for an
// unknown plate. The romaneio is not used in the search and only goes into the inconsistency row.
double LocalizarVeiculoPorPlaca(ConsoleMonitoramento& console, const QString& placa, double empresa, double romaneio)
{
    // The dash becomes a blank and is not removed: "ABC-1234" matches "ABC 1234" but not
    // "ABC1234". If several active vehicles share the plate, the lowest code is taken.
    const QVariant codigo = console.sessao().scalar(QStringLiteral(R"(
        SELECT e.codigo_equipamento
          FROM tulva_fro.equipamento e
          LEFT JOIN tulva_fis.bem b ON b.id_bem = e.id_bem
          LEFT JOIN tulva_fro.modelo m ON m.codigo_modelo = e.codigo_modelo
         WHERE trim(replace(e.numero_placa, '-', ' ')) = trim(replace(:placa, '-', ' '))
           AND e.ativo_inativo = 'A'
         ORDER BY e.codigo_equipamento
         LIMIT 1)"), {{QStringLiteral("placa"), placa}});
    if (!codigo.isNull()) return codigo.toDouble();
    // The inconsistency stays whatever becomes of the import that met it.
    platform::Connection& propria = console.log().conexao();
    // The number is drawn on the same separate connection that inserts the row, so the caller's
    // session takes no part in recording the inconsistency.
    const double id = frame::ProximoSequencial(propria, QStringLiteral("tulva_ven.sq_retorno_roteirizador_incon"));
    // The order number is fixed at 0 because the miss concerns the vehicle of a route, not one of
    // its orders. The plate is stored as it was received, without the dash replacement used in the
    // search.
    propria.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.retorno_roteirizador_inconsis
               (id_inconsistencia, sequencial_romaneio, descricao_inconsistencia, codigo_empresa, data_importacao,
                sequencial_pedido, placa)
        VALUES (:id, :sequencial_romaneio, :descricao, :codigo_empresa, localtimestamp(0), 0, :placa))"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("sequencial_romaneio"), romaneio},
         {QStringLiteral("descricao"), QStringLiteral("Veículo não cadastrado.")},
         {QStringLiteral("codigo_empresa"), empresa},
         {QStringLiteral("placa"), placa}});
    // Must precede the abort, which carries no message of its own; without this line the user
    // would see the import stop with no reason given.
    console.exibirLog(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração"), CorFalha());
    platform::abortSilently();
}

} // namespace tulva::integrations::monitoring_console
