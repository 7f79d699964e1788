// The route return import and the route cancellation.
#include "integrations/monitoring_console/PassosRotas.h"

#include "integrations/monitoring_console/PassosEntregas.h"
#include "integrations/monitoring_console/RotinasConsole.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/Database.h"
#include "platform/Error.h"

#include <optional>

namespace tulva::integrations::monitoring_console {

using registry::Json;

namespace {

// Fixed notation with no decimals keeps codes readable as keys: 1234567 gives "1234567", where the
// default format would give "1.23457e+06". A fraction is rounded away.
QString Numero(double v) { return QString::number(v, 'f', 0); }
// The object is written back to text because the registry's reader works on JSON text. The field
// name must be Latin-1.
QString Campo(const Json& j, const char* nome)
{
    return registry::getCamposJsonString(QString::fromStdString(j.dump()), QString::fromLatin1(nome));
}

// The answer's top-level "data" array; an answer without it is a failure.
const Json& Dados(const Json& resposta)
{
    // The reference returned points into resposta, so it is usable only while that answer lives.
    // An empty array passes; a missing, null or differently typed "data" throws, which keeps a
    // malformed answer from passing for one without routes.
    const auto it = resposta.find("data");
    if (it == resposta.end() || !it->is_array()) throw platform::Error(QStringLiteral("Resposta sem data"));
    return *it;
}

// A number sent as a JSON number or as its text with a point; none for null or absent.
std::optional<double> NumeroJson(const Json& objeto, const char* nome)
{
    const auto it = objeto.find(nome);
    if (it == objeto.end() || it->is_null()) return std::nullopt;
    if (it->is_number()) return it->get<double>();
    bool ok = false;
    const double v = QString::fromStdString(it->is_string() ? it->get<std::string>() : it->dump()).toDouble(&ok);
    if (!ok) throw platform::Error(QStringLiteral("Valor inválido em ") + QString::fromLatin1(nome) + QStringLiteral(": ")
                                   + QString::fromStdString(it->dump()));
    return v;
}

// The import's transaction on the session: opened unless one is open (then a savepoint inside
// the caller's), committed and opened again after each linked order, committed at the end,
// rolled back on a failure; never left open.
class TransacaoRotas {
public:
    explicit TransacaoRotas(platform::Connection& banco) : banco_(banco) { abre(); }
    // After confirma nothing is open and this does nothing; on any other way out of the scope it
    // undoes whatever followed the last commit.
    ~TransacaoRotas() { desfaz(); }
    void abre()
    {
        // Calling it while one is open keeps that transaction instead of stacking a second.
        if (!t_) t_.emplace(banco_);
    }
    void confirma()
    {
        // The reset comes after the commit, so if commit throws, t_ is still set and desfaz can
        // still roll back.
        if (t_) t_->commit();
        t_.reset();
    }
    void desfaz()
    {
        if (t_) t_->rollback();
        t_.reset();
    }

private:
    platform::Connection& banco_;
    std::optional<platform::Transaction> t_;
};

// Common base of the four steps here: a GET without a body, recorded as "{}". Callers then
// override what differs, such as the method for the two cancellations, and add their own armazena.
Passo PassoRota(const QString& inicio, const QString& recursoFalha, const QString& pendente, const QString& falha)
{
    Passo p = PassoRavex(inicio);
    p.metodo = "GET";
    p.fechamento = QStringLiteral(", verifique no console de integração");
    p.envioRegistrado = QStringLiteral("{}");
    p.recursoFalha = recursoFalha;
    p.envioFalha = QStringLiteral("{}");
    p.textoPendente = pendente;
    p.textoFalha = falha;
    p.relanca = true;
    return p;
}

// One route while it is imported: id is the service's own identifier, put in the item request's
// address, and idRetorno is the local key the linked orders refer to. ImportaRotas must fill all
// three before calling ObterItensRota.
struct Rota {
    QString placa, id;
    double idRetorno = 0;
};

// obterItensRota: every order of the route checked and linked; false when one was refused.
bool ObterItensRota(ConsoleMonitoramento& c, TransacaoRotas& t, const Rota& rota)
{
    bool todos = true;
    Passo p = PassoRota(QStringLiteral("Localizando Ítens Rotas..."), QStringLiteral("obterRotas"),
                        QStringLiteral("Atualização de Ítens Rotas Pendente"),
                        QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - "));
    p.recursoVerificacao = QStringLiteral("obterItensRotas"); // the failure record's name of a failed check
    // Takes its own copy of the id, while armazena below works by reference on this call's locals
    // and so must not outlive it.
    p.marcadores = [id = rota.id](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":id_rota"), id}};
    };
    // No general success row is wanted because armazena writes one row for each order, linked or
    // refused.
    p.semLogSucesso = true;
    p.armazena = [&](ConsoleMonitoramento& c, const Json& resposta) {
        c.vStatusCode = 200;
        const QString texto = QString::fromStdString(resposta.dump());
        const QString chave = Campo(resposta, "id");
        double ordem = 0;
        for (const Json& item : Dados(resposta)) {
            // An item without "pedido" becomes an empty object, so its order number reads as 0 and
            // goes through the same checks as the others.
            const Json pedidoJson = item.is_object() && item.contains("pedido") ? item.at("pedido") : Json::object();
            const double pedido = NumeroJson(pedidoJson, "numero").value_or(0);
            // A loading order left null takes the previous item's.
            ordem = NumeroJson(pedidoJson, "ordemCarregamento").value_or(ordem);
            // The checks stop at the first that refuses, so an order from another company is not
            // tested for an existing link or a cancellation.
            const bool recusado = PedidoDeOutraEmpresa(c, c.vCodigoEmpresa, pedido) || PedidoJaVinculado(c, c.vCodigoEmpresa, pedido)
                                  || PedidoCancelado(c, c.vCodigoEmpresa, pedido);
            if (recusado) {
                todos = false;
                c.log().GravarLogIntegracao(QStringLiteral("obterItensRota"), 0, QStringLiteral("Atualização de Ítens Rotas Pendente"),
                                            texto, QStringLiteral("{}"), chave, c.vStatusCode, c.vIdApi);
                // A refusal skips only this order; the remaining ones of the route are still
                // checked and linked.
                continue;
            }
            c.sessao().exec(QStringLiteral(R"(
                INSERT INTO tulva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador,
                                                                   codigo_empresa, placa, ordem_carregamento, sequencial_pedido)
                VALUES (nextval('tulva_ven.sq_retorno_roteirizador_pedido'), :retorno, :empresa, :placa, :ordem, :pedido))"),
                            {{QStringLiteral("retorno"), rota.idRetorno}, {QStringLiteral("empresa"), c.vCodigoEmpresa},
                             {QStringLiteral("placa"), rota.placa}, {QStringLiteral("ordem"), ordem},
                             {QStringLiteral("pedido"), pedido}});
            // Ties the order to the romaneio whose number ImportaRotas put in
            // c.vSequencialRomaneio, so that number must not change while the items run. The
            // company is part of the condition along with the order number.
            c.sessao().exec(QStringLiteral(R"(
                UPDATE tulva_ven.pedido SET sequencial_romaneio = :romaneio, usuario_inclusao_romaneio = :usuario,
                       data_inclusao_romaneio = localtimestamp(0)
                 WHERE sequencial_pedido = :pedido AND codigo_empresa = :empresa)"),
                            {{QStringLiteral("romaneio"), c.vSequencialRomaneio},
                             {QStringLiteral("usuario"), frame::UsuarioBanco(c.sessao())},
                             {QStringLiteral("pedido"), pedido}, {QStringLiteral("empresa"), c.vCodigoEmpresa}});
            c.log().GravarLogIntegracao(QStringLiteral("obterItensRota"), 0, QStringLiteral("Atualização de Ítens Rotas Concluído"),
                                        texto, QStringLiteral("{}"), chave, c.vStatusCode, c.vIdApi);
            // The first commit of a route also makes its retorno_roteirizador and romaneio rows
            // permanent. If the third order fails, the first two stay linked and only the work
            // after the second is undone.
            t.confirma();
            t.abre();
        }
    };
    return c.ExecutaPasso(p, QStringLiteral("obterItensRota"), c.vIdApi) && todos;
}

} // namespace

// The window starts at the stored pointer, or at agora when the pointer is empty or not in this
// format, and lasts one day: "05/03/2024 08:00:00" gives 2024-03-05T08:00:00.000Z to
// 2024-03-06T08:00:00.000Z.
QPair<QString, QString> JanelaRotas(const QString& ponteiro, const QDateTime& agora)
{
    QDateTime inicio = QDateTime::fromString(ponteiro, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!inicio.isValid()) inicio = agora;
    const QString formato = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz'Z'");
    return {inicio.toString(formato), inicio.addDays(1).toString(formato)};
}

void ImportaRotas(ConsoleMonitoramento& c, const QString& fretePadrao)
{
    // Declared outside the step so that it outlives armazena, which commits and reopens it through
    // ObterItensRota.
    TransacaoRotas t(c.sessao());
    const auto [inicio, fim] = JanelaRotas(Q_ParametrosIntegracao(c.sessao(), c.vIdApi, QStringLiteral("obterRotas")).dataInicial,
                                           frame::DataServidor(c.sessao()));
    Passo p = PassoRota(QStringLiteral("Localizando Rotas"), QStringLiteral("obterRotas"), QStringLiteral("Atualização de Rotas Pendente"),
                        QStringLiteral("Atenção! Falha na Atualização de Rotas - "));
    p.consultaAnexada = [inicio, fim](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral("pDataInicial"), inicio}, {QStringLiteral("pDataFinal"), fim}};
    };
    p.semLogSucesso = true;
    p.armazena = [&](ConsoleMonitoramento& c, const Json& resposta) {
        c.vStatusCode = 200;
        const Json& rotas = Dados(resposta);
        // An empty list is a normal outcome: only the notice is shown, and the closing log row and
        // the commit below still happen.
        if (rotas.empty()) {
            c.exibirLog(QStringLiteral("Nenhuma Roteirização Disponível..."), CorAviso());
        } else {
            c.exibirLog(QStringLiteral("Rotas Localizadas"), CorProgresso());
            for (const Json& rotaJson : rotas) {
                c.exibirLog(QStringLiteral("Iniciando Roteirização"), CorProgresso());
                Rota rota;
                rota.placa = rotaJson.is_object() && rotaJson.contains("veiculo") ? Campo(rotaJson.at("veiculo"), "Placa") : QString();
                const QString modalidade = fretePadrao.trimmed().isEmpty() ? QStringLiteral("0") : fretePadrao.trimmed();
                // Drawn before the vehicle lookup, which receives it, and shared through c with
                // the item step.
                c.vSequencialRomaneio = frame::ProximoSequencial(c.sessao(), QStringLiteral("tulva_ven.sq_romaneio"));
                // The distance is the JSON number it is, never read by the locale.
                bool ok = false;
                const QString metros = Campo(rotaJson, "distanciaAjustadaemMetros");
                // Metres become kilometres: "12500" gives 12.5. An empty field also fails to
                // convert but is accepted as 0; other unreadable text stops the import before this
                // route's rows are written.
                const double km = metros.toDouble(&ok) / 1000;
                if (!ok && !metros.isEmpty()) throw platform::Error(QStringLiteral("Distância inválida: ") + metros);
                const double veiculo = LocalizarVeiculoPorPlaca(c, rota.placa, c.vCodigoEmpresa, c.vSequencialRomaneio);
                rota.id = Campo(rotaJson, "id");
                // Each route gets its own return record, written first because the romaneio and
                // the linked orders carry its key.
                rota.idRetorno = frame::ProximoSequencial(c.sessao(), QStringLiteral("tulva_ven.sq_retorno_roteirizador"));
                c.sessao().exec(QStringLiteral(R"(
                    INSERT INTO tulva_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao,
                                                                nome_arquivo, situacao)
                    VALUES (:id, :empresa, localtimestamp(0), 'Retorno Integração RAVEX', 'F'))"),
                                {{QStringLiteral("id"), rota.idRetorno}, {QStringLiteral("empresa"), c.vCodigoEmpresa}});
                // The romaneio must be inserted before the items are requested, since their orders
                // are updated with its number and the first linked one commits both.
                c.sessao().exec(QStringLiteral(R"(
                    INSERT INTO tulva_ven.romaneio (id_integracao_ravex, id_retorno_roteirizador, sequencial_romaneio, codigo_empresa,
                           exportacao, expedido, valor_frete, possui_romaneio_transbordo, km_inicial, vale, sobra, em_expedicao,
                           impresso_faturamento, impresso_estoque, nao_possui_bo, nao_possui_cheque, pagar_descarga,
                           pagar_entrega, despesa_adicional_frete, expedicao_palm, valor_pedagio, liberado, tipo_transporte,
                           local_expedicao, frete, codigo_modalidade_frete, data, data_saida, km_final, usuario_visto, codigo_veiculo)
                    VALUES (:rota, :retorno, :romaneio, :empresa, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 'PR', 'L', 'E',
                            :modalidade, localtimestamp(0), localtimestamp(0), :km, :usuario, :veiculo))"),
                                {{QStringLiteral("rota"), rota.id}, {QStringLiteral("retorno"), rota.idRetorno},
                                 {QStringLiteral("romaneio"), c.vSequencialRomaneio}, {QStringLiteral("empresa"), c.vCodigoEmpresa},
                                 {QStringLiteral("modalidade"), modalidade}, {QStringLiteral("km"), km},
                                 {QStringLiteral("usuario"), frame::UsuarioBanco(c.sessao())}, {QStringLiteral("veiculo"), veiculo}});
                // A refused order ends the import after its route; what was written stays.
                if (!ObterItensRota(c, t, rota)) {
                    // Without this commit the destructor would undo what is still open, such as
                    // the rows of a route with no order linked. An item step that returns false
                    // takes this path too. The return skips the remaining routes and the closing
                    // log row.
                    t.confirma();
                    return;
                }
                c.exibirLog(QStringLiteral("Roteirização id: ") + rota.id + QStringLiteral(" concluída..."), CorSucesso());
            }
        }
        c.log().GravarLogIntegracao(QStringLiteral("obterRotas"), 0, QStringLiteral("Rotas finalizada e Concluído"),
                                    QString::fromStdString(resposta.dump()), QStringLiteral("{}"), Campo(resposta, "id"),
                                    c.vStatusCode, c.vIdApi);
        t.confirma();
    };
    try {
        c.ExecutaPasso(p, QStringLiteral("obterRotas"), c.vIdApi);
    } catch (...) {
        // Undoes only the work since the last commit; orders already linked stay. The destructor
        // then finds nothing open.
        t.desfaz();
        throw;
    }
}

// Two nested steps: the route's cancellation is requested first, and its armazena then runs the
// orders' cancellation. Both put the same return id in the address and log under the vehicle code.
void CancelaRotas(ConsoleMonitoramento& c, double idRetornoRoteirizador, double codigoVeiculo)
{
    const QString chave = Numero(codigoVeiculo);
    const auto marcadores = [id = Numero(idRetornoRoteirizador)](const ConsoleMonitoramento&) {
        return QList<QPair<QString, QString>>{{QStringLiteral(":roteiro_integracao_ravex"), id}};
    };
    Passo pedidos = PassoRota(QStringLiteral("Cancelando Pedidos..."), QStringLiteral("cancelarPedido"),
                              QStringLiteral("Cancelamento da Roteirização Pendente"), QStringLiteral("Atenção! Falha na Atualização do Veículo - "));
    pedidos.metodo = "PUT";
    pedidos.marcadores = marcadores;
    pedidos.armazena = [](ConsoleMonitoramento& c, const Json&) { c.vStatusCode = 200; };
    pedidos.linhaSucesso = QStringLiteral("Roteirização Cancelada com sucesso...");
    // Here "data" is read as text for the log description, not as the array Dados demands.
    pedidos.descricaoDaResposta = [](const Json& r) { return Campo(r, "data"); };
    pedidos.chaveLog = [chave](const ConsoleMonitoramento&) { return chave; };

    Passo rota = PassoRota(QStringLiteral("Cancelando Rota..."), QStringLiteral("cancelarRota"),
                           QStringLiteral("Cancelamento da Roteirização Pendente"),
                           QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - "));
    rota.metodo = "PUT";
    rota.marcadores = marcadores;
    // The general success row is turned off because this step's row depends on the nested one:
    // armazena writes it only when cancelarPedido succeeded.
    rota.semLogSucesso = true;
    // Holds pedidos and chave by reference, so the step has to run before this function returns.
    rota.armazena = [&](ConsoleMonitoramento& c, const Json& resposta) {
        c.vStatusCode = 200;
        if (c.ExecutaPasso(pedidos, QStringLiteral("cancelarPedido"), c.vIdApi))
            c.log().GravarLogIntegracao(QStringLiteral("cancelarRota"), 0, Campo(resposta, "data"),
                                        QString::fromStdString(resposta.dump()), QStringLiteral("{}"), chave, c.vStatusCode, c.vIdApi);
    };
    c.ExecutaPasso(rota, QStringLiteral("cancelarRota"), c.vIdApi);
}

} // namespace tulva::integrations::monitoring_console
