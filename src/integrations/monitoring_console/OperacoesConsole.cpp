// The monitoring console's parameter check, operations and button handler.
#include "integrations/monitoring_console/OperacoesConsole.h"

#include "integrations/monitoring_console/CadastrosEntregas.h"
#include "integrations/monitoring_console/PassosEntregas.h"
#include "integrations/monitoring_console/PassosRisco.h"
#include "integrations/monitoring_console/PassosRotas.h"
#include "integrations/monitoring_console/PassosRoteirizador.h"
#include "integrations/monitoring_console/ViagemRisco.h"

#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"

namespace tulva::integrations::monitoring_console {

namespace {

std::optional<double> Numero(const platform::Result& r, int coluna)
{
    if (r.rowCount() == 0 || r.value(0, coluna).isNull()) return std::nullopt;
    return r.value(0, coluna).toDouble();
}

const char* const kSemApi = "Atenção, API para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
                            "Parâmetros Comerciais, aba Sistema Monitoramento";

} // namespace

double ParametrosMonitoramento::idApi() const
{
    std::optional<double> id;
    if (layoutIntegracao == u"P") id = idApiCargaPathfind;
    else if (layoutIntegracao == u"T") id = idApiCargaTrafegus;
    else if (layoutIntegracao == u"X") id = idApiRavex;
    return id.value_or(0);
}

ParametrosMonitoramento Q_Parametros(platform::Connection& banco, double empresa)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT layout_integracao, id_api_carga_pathfind, id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex,
               id_empresa_ravex, id_embarcador_ravex
          FROM tulva_ven.parametros
         WHERE codigo_empresa = :codigo_empresa)"),
        {{QStringLiteral("codigo_empresa"), empresa}});
    ParametrosMonitoramento p;
    if (r.rowCount() == 0) return p;
    p.layoutIntegracao = r.value(0, 0).toString();
    p.idApiCargaPathfind = Numero(r, 1);
    p.idApiCargaTrafegus = Numero(r, 2);
    p.codigoPgrPadrao = Numero(r, 3);
    p.idApiRavex = Numero(r, 4);
    p.idEmpresaRavex = Numero(r, 5);
    p.idEmbarcadorRavex = Numero(r, 6);
    return p;
}

std::optional<AjudanteRomaneio> Q_BuscaAjudanteRomaneio(platform::Connection& banco, double empresa, double romaneio)
{
    const platform::Result r = banco.exec(QStringLiteral(R"(
        SELECT t.razao_social, m.nome AS motorista_nome,
               e1.id_entidade AS id_entidade_entregador, e1.cpf_cnpj AS cpf_cnpj_entregador, a1.nome AS entregador_nome,
               e2.id_entidade AS id_entidade_entregador2, e2.cpf_cnpj AS cpf_cnpj_entregador2, a2.nome AS entregador_nome2,
               substr(tulva_fro.descricao_equipamento(r.codigo_veiculo), 1, 100) AS veiculo_descricao,
               CASE WHEN r.codigo_entregador IS NULL AND r.codigo_entregador2 IS NULL THEN 0 ELSE 1 END AS possui_entregador
          FROM tulva_ven.romaneio r
          LEFT JOIN tulva_ven.transportadora t ON t.sequencial_transportadora = r.sequencial_transportadora
          LEFT JOIN tulva_rh.funcionario m ON m.codigo_funcionario = r.codigo_motorista
          LEFT JOIN tulva_rh.funcionario a1 ON a1.codigo_funcionario = r.codigo_entregador
          LEFT JOIN tulva_ven.entidade e1 ON e1.id_entidade = a1.id_entidade
          LEFT JOIN tulva_rh.funcionario a2 ON a2.codigo_funcionario = r.codigo_entregador2
          LEFT JOIN tulva_ven.entidade e2 ON e2.id_entidade = a2.id_entidade
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio)"),
        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("sequencial_romaneio"), romaneio}});
    if (r.rowCount() == 0) return std::nullopt;
    AjudanteRomaneio a;
    a.razaoSocial = r.value(0, "razao_social").toString();
    a.motoristaNome = r.value(0, "motorista_nome").toString();
    a.idEntidadeEntregador = Numero(r, r.columnIndex(QStringLiteral("id_entidade_entregador")));
    a.cpfCnpjEntregador = r.value(0, "cpf_cnpj_entregador").toString();
    a.entregadorNome = r.value(0, "entregador_nome").toString();
    a.idEntidadeEntregador2 = Numero(r, r.columnIndex(QStringLiteral("id_entidade_entregador2")));
    a.cpfCnpjEntregador2 = r.value(0, "cpf_cnpj_entregador2").toString();
    a.entregadorNome2 = r.value(0, "entregador_nome2").toString();
    a.veiculoDescricao = r.value(0, "veiculo_descricao").toString();
    a.possuiEntregador = r.value(0, "possui_entregador").toInt();
    return a;
}

QStringList ValidaParametrizacao(const EntradaValidacao& e)
{
    const QString& l = e.layout;
    const QString& b = e.actionButton;
    const int s = e.status;
    const ParametrosMonitoramento& p = e.parametros;
    const bool envia = b == u"Envia", resolve = b == u"Resolve", cancela = b == u"Cancela";
    // One row a check, in the order they are made; every failing row adds its line.
    const struct {
        bool falha;
        const char* mensagem;
    } regras[] = {
        {l == u"P" && !p.idApiCargaPathfind, kSemApi},
        {l == u"P" && p.idApiCargaPathfind && s != 3 && cancela, "Atenção viagem não liberada!"},
        {l == u"X" && !p.idApiRavex, kSemApi},
        {l == u"T" && !p.idApiCargaTrafegus, kSemApi},
        {l == u"T" && p.idApiCargaTrafegus && !p.codigoPgrPadrao,
         "Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
         "Parâmetros Comerciais, aba Sistema Monitoramento"},
        {l == u"T" && s == 1 && envia, "Atenção Viagem Agendada, utilize a opção resolve!"},
        {l == u"T" && s == 3 && cancela, "Atenção, Viagem Cancelada"},
        {l != u"X" && s == 0 && resolve, "Atenção, viagem não enviada, utilize o botão Envia"},
        {l == u"P" && s == 3 && (envia || resolve), "Viagem Liberada"},
        {l == u"T" && s == 3 && (envia || resolve), "Atenção Viagem Cancelada"},
        {l == u"P" && s == 2 && envia, "Viagem em Liberação, utilize a opção Resolve"},
        {l == u"T" && s == 2 && envia, "Atenção Viagem Enviada!"},
    };
    QStringList mensagens;
    for (const auto& r : regras)
        if (r.falha) mensagens << QString::fromUtf8(r.mensagem);
    if (l == u"P" && e.pedidoSemRota)
        mensagens << QStringLiteral("Atenção, pedido ") + *e.pedidoSemRota + QStringLiteral(" não possui id de monitoramento informado ");
    // The POI check runs only while nothing failed; its message names no order.
    if (l == u"P" && mensagens.isEmpty() && !e.temPoi)
        mensagens << QStringLiteral("Atenção, pedido ") + QStringLiteral(" não possui poi de monitoramento informado ");
    return mensagens;
}

EntradaValidacao LeValidacao(platform::Connection& banco, const ParametrosMonitoramento& parametros,
                             const ConsoleMonitoramento& console)
{
    const platform::Params chave = {{QStringLiteral("codigo_empresa"), console.vCodigoEmpresa},
                                    {QStringLiteral("sequencial_romaneio"), console.vSequencialRomaneio}};
    EntradaValidacao e;
    e.layout = parametros.layoutIntegracao;
    e.parametros = parametros;
    e.actionButton = console.actionButton;
    // A status that is no number (the SOAP sender's letters) reads as not sent.
    const QVariant status = banco.scalar(QStringLiteral(R"(
        SELECT CASE WHEN r.status_monitoramento ~ '^[0-9]+$' THEN r.status_monitoramento::int ELSE 0 END
          FROM tulva_ven.romaneio r
         WHERE r.codigo_empresa = :codigo_empresa AND r.sequencial_romaneio = :sequencial_romaneio)"), chave);
    e.status = status.isNull() ? 0 : status.toInt();
    if (e.layout == u"P") {
        const QVariant semRota = banco.scalar(QStringLiteral(R"(
            SELECT p.sequencial_pedido
              FROM tulva_ven.pedido p
             WHERE p.codigo_empresa = :codigo_empresa AND p.sequencial_romaneio = :sequencial_romaneio
               AND p.rota_monitoramento_id IS NULL
             ORDER BY p.sequencial_pedido
             LIMIT 1)"), chave);
        if (!semRota.isNull()) e.pedidoSemRota = QString::number(semRota.toDouble(), 'f', 0);
        e.temPoi = !Q_ValidaRotaMonitoramentoPOI(banco, console.vCodigoEmpresa, console.vSequencialRomaneio).isEmpty();
    }
    return e;
}

OperacoesConsole::OperacoesConsole(ConsoleMonitoramento& console, ParametrosMonitoramento parametros)
    : c_(console), parametros_(std::move(parametros))
{
    c_.vIdApi = parametros_.idApi();
    aplicacaoRisco = AplicacaoRisco();
}

bool OperacoesConsole::Inicia(int& status)
{
    const EntradaValidacao e = LeValidacao(c_.sessao(), parametros_, c_);
    status = e.status;
    const QStringList mensagens = ValidaParametrizacao(e);
    for (const QString& m : mensagens) c_.exibirLog(m, CorFalha());
    if (!mensagens.isEmpty()) {
        c_.vStatusCode = registry::kStatusFalha;
        c_.vErro = true;
        return false;
    }
    return c_.Autenticacao(parametros_.layoutIntegracao, QStringLiteral("Authenticate"), c_.vIdApi);
}

void OperacoesConsole::Botao(const QString& actionButton, const std::function<bool(const QString&)>& confirma)
{
    c_.actionButton = actionButton;
    c_.vRecurso.clear();
    c_.vJsonEnvio.clear();
    c_.vJsonRetorno.clear();
    c_.vIdentificador.clear();
    if (actionButton == u"Cancela" && !(confirma && confirma(QStringLiteral("Atenção! Confirma o cancelamento?!")))) return;
    const auto registra = [&](const QString& texto) {
        c_.vJsonRetorno = texto;
        c_.exibirLog(texto, CorProgresso());
        // A failure met after a 2xx answer (its id not stored, say) is recorded as a failure,
        // never as a concluded integration.
        const int status = c_.vStatusCode >= 200 && c_.vStatusCode <= 299 ? registry::kStatusFalha : c_.vStatusCode;
        c_.log().GravarLogIntegracao(actionButton == u"Envia" ? c_.vRecurso : c_.ultimoRecurso, 0, c_.vIdentificador,
                                     c_.vJsonRetorno, c_.vJsonEnvio, QString::number(c_.vSequencialRomaneio, 'f', 0),
                                     status, c_.vIdApi);
    };
    try {
        if (actionButton == u"Envia") OperacaoEnvia();
        else if (actionButton == u"Resolve") OperacaoResolve();
        else if (actionButton == u"Cancela") OperacaoCancela();
        else if (actionButton == u"Envia Carga") OperacaoEnviaCarga();
        else if (actionButton == u"Envia Pedido") OperacaoEnviaPedido();
        else if (actionButton == u"Processa Retorno") OperacaoRoteirizadorRetorno();
        else if (actionButton == u"Cancela Rota") OperacaoRoteirizadorCancelaRotas();
    } catch (const platform::Abort& a) {
        registra(QString::fromUtf8(a.what()));
    } catch (const std::exception& e) {
        // Our own errors and the database's alike (a failing update): the window stays open.
        registra(platform::MensagemDe(e));
    }
}

void OperacoesConsole::OperacaoEnvia()
{
    c_.vErro = false;
    c_.vViagemFaturada = false;
    // Authentication runs only while no check failed, and the steps only while it left vErro clear.
    int status = 0;
    if (!Inicia(status) || c_.vErro) return;
    if (parametros_.layoutIntegracao == u"P") {
        c_.exibirLog(QStringLiteral("Integração Monitoramento de Viagens.."), CorProgresso());
        const QList<PoiRota> pois = Q_ValidaRotaMonitoramentoPOI(c_.sessao(), c_.vCodigoEmpresa, c_.vSequencialRomaneio);
        if (c_.ExecutaPasso(ConfirmarCarregamento(pois), QStringLiteral("confirmarCarregamento"), c_.vIdApi))
            c_.ExecutaPasso(LiberarViagem(RotaDoRomaneio(c_.sessao(), c_.vCodigoEmpresa, c_.vSequencialRomaneio)),
                            QStringLiteral("consultarliberacaoViagem"), c_.vIdApi);
    } else if (parametros_.layoutIntegracao == u"T") {
        DadosRisco d;
        d.aplicacao = aplicacaoRisco;
        d.numero = QString::number(c_.vSequencialRomaneio, 'f', 0);
        d.romaneio = Q_Romaneio(c_.sessao(), c_.vCodigoEmpresa, c_.vSequencialRomaneio).value_or(RomaneioRisco{});
        d.ajudante = ajudante;
        EnviaCadastrosRisco(c_, d);
        // The trip, then its start; the romaneio stays at 1 when the start is refused ("Resolve").
        if (!c_.vErro) c_.ExecutaPasso(InserirViagem(c_, d), QStringLiteral("InserirViagem"), c_.vIdApi);
        if (!c_.vErro) c_.ExecutaPasso(AtualizarViagem(c_, aplicacaoRisco), QStringLiteral("AtualizarViagem"), c_.vIdApi);
    } else if (parametros_.layoutIntegracao == u"X") {
        EnviaViagemFaturada(c_);
    }
}

void OperacoesConsole::OperacaoResolve()
{
    int status = 0;
    if (!Inicia(status)) return;
    if (parametros_.layoutIntegracao == u"P") {
        const QString rota = RotaDoRomaneio(c_.sessao(), c_.vCodigoEmpresa, c_.vSequencialRomaneio);
        if (status == 1) c_.ExecutaPasso(LiberarViagem(rota), QStringLiteral("liberarViagem"), c_.vIdApi);
        else if (status == 2) c_.ExecutaPasso(ConsultarLiberacaoViagem(rota), QStringLiteral("consultaliberacaoViagem"), c_.vIdApi);
    } else if (parametros_.layoutIntegracao == u"T" && status == 1) {
        c_.ExecutaPasso(AtualizarViagem(c_, aplicacaoRisco), QStringLiteral("AtualizarViagem"), c_.vIdApi);
    }
}

void OperacoesConsole::OperacaoCancela()
{
    int status = 0;
    if (!Inicia(status)) return;
    if (parametros_.layoutIntegracao == u"P")
        c_.ExecutaPasso(ReverterLiberacaoViagem(RotaDoRomaneio(c_.sessao(), c_.vCodigoEmpresa, c_.vSequencialRomaneio)),
                        QStringLiteral("reverterliberacaoViagem"), c_.vIdApi);
    else if (parametros_.layoutIntegracao == u"T" && (status == 1 || status == 2))
        c_.ExecutaPasso(CancelarViagem(c_, aplicacaoRisco), QStringLiteral("cancelarViagem"), c_.vIdApi);
    else if (parametros_.layoutIntegracao == u"X")
        CancelaViagemFaturada(c_);
}

void OperacoesConsole::OperacaoEnviaCarga()
{
    int status = 0;
    if (!Inicia(status)) return;
    EnviaCargaRavex(c_, parametros_.layoutIntegracao, janela.codigoVeiculo);
}

void OperacoesConsole::OperacaoEnviaPedido()
{
    int status = 0;
    if (!Inicia(status)) return;
    EnviaPedidoRavex(c_, parametros_.layoutIntegracao, janela.sequencialPedido, janela.descricaoTipoCliente);
}

void OperacoesConsole::OperacaoRoteirizadorRetorno()
{
    int status = 0;
    if (!Inicia(status)) return;
    ImportaRotas(c_, janela.fretePadrao);
}

void OperacoesConsole::OperacaoRoteirizadorCancelaRotas()
{
    int status = 0;
    if (!Inicia(status)) return;
    CancelaRotas(c_, janela.idRetornoRoteirizador, janela.codigoVeiculo);
}

} // namespace tulva::integrations::monitoring_console
