// The routing and trip-release service's steps as rows of the console's call pattern.
#include "integrations/monitoring_console/PassosRoteirizador.h"

#include "platform/Connection.h"
#include "platform/Error.h"

#include <algorithm>
#include <iterator>

namespace tulva::integrations::monitoring_console {

using registry::Json;

namespace {

// The lambdas below hand this pair to the call pattern as the address marker; the name keeps its
// leading colon because ":idRoute" is the exact text being replaced.
QList<QPair<QString, QString>> Rota(const QString& idRota) { return {{QStringLiteral(":idRoute"), idRota}}; }

// The answer's top-level "status"; an answer without it goes to the step's handler.
QString StatusDaResposta(const Json& r)
{
    // find gives end() for an answer that is not a JSON object as well as for an object without
    // the key, so both end in the error raised next.
    const auto it = r.find("status");
    if (it == r.end()) throw platform::Error(QStringLiteral("Resposta sem status"));
    // A text is taken without its quotes, so "DONE" compares equal to DONE; another type is turned
    // into its JSON text, a number 200 becoming "200", which then simply matches no expected word.
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString::fromStdString(it->dump());
}

// The common part of the three steps whose address carries the route (":idRoute" replaced).
Passo PassoDaRota(const QString& idRota)
{
    // Sets only what the release, query and reversal steps share. Each builder starts from this
    // copy and adds its texts, its success test and the status it stores; a value set here holds
    // unless the builder assigns it again, as the reversal does with relanca.
    Passo p;
    p.verificacao = Passo::Verificacao::Para;
    // The route id is captured by value because the lambda runs after the builder has returned,
    // when a reference to its argument would no longer be valid.
    p.marcadores = [idRota](const ConsoleMonitoramento&) { return Rota(idRota); };
    p.envio = Passo::Envio::Endereco;
    p.relanca = true;
    return p;
}

} // namespace

// Grouping by POI and route drops the repeats of orders that share both, and the smallest order
// number of each group decides its position. If orders 10 and 12 go to POI B and order 11 to POI
// A, B comes first (10), then A (11). CorpoConfirmacao keeps this order in the body.
QList<PoiRota> Q_ValidaRotaMonitoramentoPOI(platform::Connection& banco, double empresa, double romaneio)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT p.rota_monitoramento_id, p.rota_monitoramento_poi
          FROM tulva_ven.pedido p
         WHERE p.sequencial_romaneio = :sequencial_romaneio
           AND p.codigo_empresa = :codigo_empresa
           AND p.rota_monitoramento_poi IS NOT NULL
         GROUP BY p.rota_monitoramento_poi, p.rota_monitoramento_id
         ORDER BY min(p.sequencial_pedido), p.rota_monitoramento_poi)"),
        {{QStringLiteral("sequencial_romaneio"), romaneio}, {QStringLiteral("codigo_empresa"), empresa}});
    QList<PoiRota> pois;
    // An order can have a POI and no route id; its row is kept with an empty idRota. The format
    // 'f' with 0 decimals writes a large id in full digits instead of an exponent.
    for (int i = 0; i < r.rowCount(); ++i)
        pois.append({r.value(i, 0).isNull() ? QString() : QString::number(r.value(i, 0).toDouble(), 'f', 0), r.value(i, 1).toString()});
    return pois;
}

// The result is always a number in text form, never empty: a null route id becomes 0 in the query,
// and a romaneio without orders gives a null scalar that becomes 0 below. The first order decides
// even when later orders carry another route.
QString RotaDoRomaneio(platform::Connection& banco, double empresa, double romaneio)
{
    const QVariant v = banco.scalar(QStringLiteral(R"(
        SELECT nvl(p.rota_monitoramento_id, 0)
          FROM tulva_ven.pedido p
         WHERE p.sequencial_romaneio = :sequencial_romaneio AND p.codigo_empresa = :codigo_empresa
         ORDER BY p.sequencial_pedido
         LIMIT 1)"),
        {{QStringLiteral("sequencial_romaneio"), romaneio}, {QStringLiteral("codigo_empresa"), empresa}});
    return QString::number(v.isNull() ? 0.0 : v.toDouble(), 'f', 0);
}

// Groups the rows by route with a search over the objects built so far, so the rows of a route
// need not be adjacent. The rows (7, A), (9, B), (7, C) give route 7 with A and C, then route 9
// with B. No rows give an empty array.
Json CorpoConfirmacao(const QList<PoiRota>& pois)
{
    Json rotas = Json::array();
    for (const PoiRota& p : pois) {
        auto rota = std::find_if(rotas.begin(), rotas.end(), [&](const Json& r) { return r["idRoute"] == p.idRota.toStdString(); });
        if (rota == rotas.end()) {
            // Two pairs that each begin with a text make the JSON library build an object here,
            // not a nested array.
            rotas.push_back({{"idRoute", p.idRota.toStdString()}, {"pois", Json::array()}});
            // push_back may move the array's elements, which invalidates the iterator found before
            // it, so the new last element is looked up again before its POI is added.
            rota = std::prev(rotas.end());
        }
        (*rota)["pois"].push_back(p.poi.toStdString());
    }
    return rotas;
}

// This step does not start from PassoDaRota: the route ids travel in the body, grouped with their
// POIs, and the address takes no route marker. The POI list is copied into the lambda, so the body
// reflects the orders as they were read when the step was built.
Passo ConfirmarCarregamento(const QList<PoiRota>& pois)
{
    Passo p;
    p.linhaInicio = QStringLiteral("Enviando Carregamento dos Pedidos");
    p.verificacao = Passo::Verificacao::Para;
    p.corpo = [pois](const ConsoleMonitoramento&) { return CorpoConfirmacao(pois); };
    // The HTTP status alone decides here; the answer's content is not looked at.
    p.sucesso = [](int status, const Json&) { return status == 200; };
    p.armazena = [](ConsoleMonitoramento& c, const Json&) { GravaStatusMonitoramento(c, 1); };
    p.linhaSucesso = QStringLiteral("Carregamento de Pedidos confirmado");
    p.descricaoLog = QStringLiteral("Confirmação de Careregamento Concluído");
    p.resposta = Passo::Resposta::Aborta;
    p.recursoFalha = QStringLiteral("confirmarCarregamento");
    p.textoPendente = QStringLiteral("Confirmação de Careregamento Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha na Confirmação do Carregamento de Pedidos - ");
    p.fechamento = QStringLiteral(", verique no console de integração");
    p.relanca = true;
    return p;
}

// Success means only that the service accepted the request (202), so status 2 is stored and not 3.
// The release itself is established later by ConsultarLiberacaoViagem, which is why the success
// line uses the warning colour and sends the user to "Resolve".
Passo LiberarViagem(const QString& idRota)
{
    Passo p = PassoDaRota(idRota);
    p.linhaInicio = QStringLiteral("Enviando Liberação de Viagem");
    p.sucesso = [](int status, const Json&) { return status == 202; };
    p.armazena = [](ConsoleMonitoramento& c, const Json&) { GravaStatusMonitoramento(c, 2); };
    p.linhaSucesso = QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi "
                                    "Liberada pelo sistema de monitoramento");
    p.corSucesso = CorAviso();
    p.descricaoLog = QStringLiteral("Liberação de Viagem Concluído");
    p.resposta = Passo::Resposta::Aborta;
    p.recursoFalha = QStringLiteral("liberarViagem");
    p.textoPendente = QStringLiteral("Liberação de Viagem Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha na Liberação da Viagem - ");
    p.fechamento.clear();
    return p;
}

Passo ConsultarLiberacaoViagem(const QString& idRota)
{
    Passo p = PassoDaRota(idRota);
    p.linhaInicio = QStringLiteral("Consultando Liberação de Viagem");
    // The one step here that sets the method; the others keep the default of Passo.
    p.metodo = "GET";
    // The HTTP status is ignored and the answer's own "status" decides. Status 3 is stored only on
    // DONE; another word counts as not yet released and leads to the pending notice, while an
    // answer without the field raises an error.
    p.sucesso = [](int, const Json& r) { return StatusDaResposta(r) == u"DONE"; };
    p.armazena = [](ConsoleMonitoramento& c, const Json&) { GravaStatusMonitoramento(c, 3); };
    p.linhaSucesso = QStringLiteral("Processo de Liberação de Viagem Concluído");
    p.descricaoLog = QStringLiteral("Processo de Liberação de Viagem Concluído");
    p.resposta = Passo::Resposta::Aviso;
    p.textoAviso = QStringLiteral("Processo de Liberação Viagem pendente no Pathfind");
    p.recursoFalha = QStringLiteral("ConsultarLiberacaoViagem");
    p.textoPendente = QStringLiteral("Processo de Liberação de Viagem Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha na Liberação da Viagem - ");
    p.fechamento.clear();
    return p;
}

// Brings the romaneio back to status 0, and only when the answer says REVERTED. A 200 with another
// word is no success, so the stored status stays as it was.
Passo ReverterLiberacaoViagem(const QString& idRota)
{
    Passo p = PassoDaRota(idRota);
    p.linhaInicio = QStringLiteral("Cancelando Liberação de Viagem");
    p.sucesso = [](int, const Json& r) { return StatusDaResposta(r) == u"REVERTED"; };
    p.armazena = [](ConsoleMonitoramento& c, const Json&) { GravaStatusMonitoramento(c, 0); };
    p.linhaSucesso = QStringLiteral("Liberação de Viagem Cancelada");
    p.descricaoLog = QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído");
    p.resposta = Passo::Resposta::Erro;
    p.linhaErro = [](int status, const QString& resposta) {
        // The answer is inserted last, so a "%1" inside the service's text is not taken for a
        // placeholder.
        return QStringLiteral("statuscode: %1 error: %2").arg(status).arg(resposta);
    };
    p.recursoFalha = QStringLiteral("ReverterLiberacaoViagem");
    p.textoPendente = QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente");
    p.textoFalha = QStringLiteral("Atenção! Falha no Cancelamento da Liberação da Viagem - ");
    p.fechamento.clear();
    // Must come after PassoDaRota, which sets it to true.
    p.relanca = false; // the reversal's failure is not raised again
    return p;
}

} // namespace tulva::integrations::monitoring_console
