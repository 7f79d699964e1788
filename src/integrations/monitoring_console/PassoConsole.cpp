// The monitoring console's step runner and authentication.
#include "integrations/monitoring_console/PassoConsole.h"

#include "integrations/registry/ChamadaRest.h"

#include "frame/RegistraLog.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Http.h"

#include <QApplication>
#include <QPalette>

#include <optional>

namespace tulva::integrations::monitoring_console {

using registry::Json;

QColor CorProgresso() { return QColor(Qt::black); }
QColor CorFalha() { return QColor(Qt::red); }
QColor CorSucesso() { return QColor(0, 128, 0); }
QColor CorAviso() { return QApplication::palette().color(QPalette::Highlight); }

namespace {

const QString kLoginPendente = QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração");

QString TextoJson(const Json& j) { return QString::fromStdString(j.dump()); }

std::optional<Json> ObjetoJson(const QByteArray& texto)
{
    Json j = Json::parse(texto.toStdString(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

void MascaraCampos(Json& j, const QStringList& campos)
{
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (campos.contains(QString::fromStdString(it.key()), Qt::CaseInsensitive) && !it.value().is_structured())
                it.value() = "***";
            else
                MascaraCampos(it.value(), campos);
        }
    } else if (j.is_array()) {
        for (Json& e : j) MascaraCampos(e, campos);
    }
}

QString MascaraSegredos(QString texto, const QStringList& segredos)
{
    for (const QString& s : segredos)
        if (!s.isEmpty()) texto.replace(s, QStringLiteral("***"));
    return texto;
}

} // namespace

QString Mascara(const QString& texto, const QStringList& campos, const QStringList& segredos)
{
    Json j = Json::parse(texto.toStdString(), nullptr, false);
    if (j.is_discarded()) return MascaraSegredos(texto, segredos);
    MascaraCampos(j, campos);
    // A secret may also sit in a field of another name (an echo of the request).
    return MascaraSegredos(TextoJson(j), segredos);
}

QString EnderecoPasso(const QString& recurso, const QList<QPair<QString, QString>>& marcadores, const QString& chave)
{
    QString endereco = recurso;
    for (const auto& [nome, valor] : marcadores)
        if (!nome.isEmpty()) endereco.replace(nome, QString::fromLatin1(platform::UrlEncode(valor)));
    if (!chave.isEmpty()) endereco += QString::fromLatin1(platform::UrlEncode(chave));
    return endereco;
}

void GravaStatusMonitoramento(ConsoleMonitoramento& c, int status)
{
    c.sessao().exec(QStringLiteral(R"(
        UPDATE tulva_ven.romaneio SET status_monitoramento = :status
         WHERE sequencial_romaneio = :sequencial_romaneio)"),
        {{QStringLiteral("status"), QString::number(status)}, {QStringLiteral("sequencial_romaneio"), c.vSequencialRomaneio}});
}

ConsoleMonitoramento::ConsoleMonitoramento(platform::Connection& sessao, SaidaLog exibirLog)
    : sessao_(sessao), saida_(std::move(exibirLog)), log_(sessao)
{
}

ConsoleMonitoramento::~ConsoleMonitoramento() = default;

void ConsoleMonitoramento::exibirLog(const QString& texto, const QColor& cor) const
{
    // While the document manager is shown its log takes the line and the console's gets nothing.
    if (frame::EnviaLogDocumentos(texto, cor)) return;
    if (saida_) saida_(texto, cor);
}

bool ConsoleMonitoramento::ExecutaPasso(const Passo& passo, const QString& nomeRecurso, double idApi)
{
    if (!passo.linhaInicio.isEmpty() && !passo.inicioAposVerificacao) exibirLog(passo.linhaInicio, CorProgresso());
    const RecursoConsole recurso = Q_ParametrosIntegracao(sessao_, idApi, nomeRecurso);
    ultimoRecurso = nomeRecurso;
    bool resultado = true;
    const auto falhaVerificacao = [&](const QString& pendente, const QString& linha) {
        vStatusCode = registry::kStatusFalha;
        vRecurso = passo.recursoVerificacao.isEmpty() ? nomeRecurso : passo.recursoVerificacao;
        vJsonEnvio.clear();
        vIdentificador = pendente;
        exibirLog(linha, CorFalha());
        resultado = false;
        if (passo.verificacao == Passo::Verificacao::Para) platform::abortSilently();
        vErro = true;
    };
    if (!recurso.usuario || !recurso.senha) falhaVerificacao(QStringLiteral("Autenticação Pendente"), kLoginPendente);
    if (recurso.nomeRecurso != nomeRecurso.toUpper())
        falhaVerificacao(QStringLiteral("Recurso Pendente"),
                         QStringLiteral("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                             .arg(nomeRecurso, QString::number(idApi, 'f', 0)));
    if (!passo.linhaInicio.isEmpty() && passo.inicioAposVerificacao) exibirLog(passo.linhaInicio, CorProgresso());

    registry::RequisicaoRest req;
    req.metodo = passo.metodo;
    req.endereco = EnderecoPasso(recurso.recurso, passo.marcadores ? passo.marcadores(*this) : QList<QPair<QString, QString>>{},
                                 passo.chaveAnexada ? passo.chaveAnexada(*this) : QString());
    if (passo.consultaAnexada) {
        QStringList partes;
        for (const auto& [nome, valor] : passo.consultaAnexada(*this))
            partes << nome + QLatin1Char('=') + QString::fromLatin1(platform::UrlEncode(valor));
        req.endereco += partes.join(u'&');
    }
    req.tempoLimiteMs = tempoLimiteMs;
    req.seguirRedirecionamentos = true;
    req.cabecalhos.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    req.cabecalhos.append(passo.cabecalhos);
    if (autenticador_.basico) {
        req.usuario = autenticador_.usuario;
        req.senha = autenticador_.senha;
    } else {
        req.token = autenticador_.token;
    }
    const Json corpo = passo.corpo ? passo.corpo(*this) : Json::object();
    req.corpo = passo.corpoTexto.isEmpty() ? registry::CorpoJson(corpo) : passo.corpoTexto;
    const bool porEndereco = passo.envio == Passo::Envio::Endereco;
    const QString envio = passo.envioRegistrado ? *passo.envioRegistrado : porEndereco ? req.endereco : TextoJson(corpo);
    req.tipoConteudo = "application/json";

    int status = 0;
    QString textoResposta;
    const auto tratador = [&](const QString& texto) {
        // The status read so far, kept as it came (a server's 5xx too); a failed step whose answer
        // came with a 2xx is recorded as a failure, never as a concluded integration.
        vStatusCode = passo.statusFalha ? *passo.statusFalha
                      : status >= 200 && status <= 299 ? registry::kStatusFalha : status;
        vRecurso = passo.recursoFalha.isEmpty() ? nomeRecurso : passo.recursoFalha;
        vJsonEnvio = passo.envioFalha ? *passo.envioFalha : porEndereco ? QStringLiteral("Apenas url: ") + envio : envio;
        vIdentificador = passo.textoPendente;
        exibirLog(passo.textoFalha + texto + passo.fechamento, CorFalha());
        if (passo.marcaErro) vErro = true;
        if (passo.relanca) platform::abortSilently();
        return false;
    };
    try {
        const registry::RespostaRest resposta = registry::ChamaRest(req);
        // The status is kept as it came, a server's 5xx included.
        status = resposta.status;
        textoResposta = QString::fromUtf8(resposta.corpo);
        const std::optional<Json> json = ObjetoJson(resposta.corpo);
        if (!json) throw platform::Error(QStringLiteral("Resposta não é um objeto JSON: ") + textoResposta);
        const QString chave = passo.chaveLog ? passo.chaveLog(*this) : QString::number(vSequencialRomaneio, 'f', 0);
        if (passo.logSempre)
            log_.GravarLogIntegracao(nomeRecurso, passo.tipoLog, passo.descricaoLog, textoResposta, envio, chave, status, idApi);
        if (passo.sucesso && passo.sucesso(status, *json)) {
            vStatusCode = status;
            if (passo.armazena) passo.armazena(*this, *json);
            if (!passo.linhaSucesso.isEmpty()) exibirLog(passo.linhaSucesso, passo.corSucesso);
            if (!passo.logSempre && !passo.semLogSucesso)
                log_.GravarLogIntegracao(nomeRecurso, passo.tipoLog,
                                         passo.descricaoDaResposta ? passo.descricaoDaResposta(*json) : passo.descricaoLog,
                                         textoResposta, envio, passo.chaveDaResposta ? passo.chaveDaResposta(*json) : chave,
                                         status, idApi);
            return resultado;
        }
        switch (passo.resposta) {
        case Passo::Resposta::Aborta:
            platform::abortSilently();
        case Passo::Resposta::Erro:
            if (const std::optional<QString> linha = passo.linhaErro ? passo.linhaErro(status, textoResposta) : textoResposta)
                exibirLog(*linha, CorFalha());
            if (passo.erroMarca) vErro = true;
            if (passo.chaveLogFalha)
                log_.GravarLogIntegracao(nomeRecurso, passo.tipoLog, passo.descricaoLog, textoResposta, envio,
                                         passo.chaveLogFalha(*this), registry::kStatusFalha, idApi);
            return resultado;
        case Passo::Resposta::Aviso:
            if (!passo.textoAviso.isEmpty()) exibirLog(passo.textoAviso, CorAviso());
            return resultado;
        case Passo::Resposta::Segue:
            if (!passo.linhaSegue.isEmpty()) exibirLog(passo.linhaSegue, passo.corSegue);
            if (passo.segue) passo.segue(*this);
            return resultado;
        case Passo::Resposta::Silencio:
            return false;
        }
        return false;
    } catch (const platform::Abort&) {
        if (!passo.temTratador) throw;
        return tratador(textoResposta);
    } catch (const platform::Error& e) {
        if (!passo.temTratador) throw;
        return tratador(textoResposta.isEmpty() ? e.message() : textoResposta);
    }
}

bool ConsoleMonitoramento::Autenticacao(const QString& layout, const QString& nomeRecurso, double idApi)
{
    const RecursoConsole recurso = Q_ParametrosIntegracao(sessao_, idApi, nomeRecurso);
    ultimoRecurso = nomeRecurso;
    bool resultado = true;
    if (!recurso.usuario || !recurso.senha) {
        vStatusCode = registry::kStatusFalha;
        vRecurso = QStringLiteral("Authenticate");
        vIdentificador = QStringLiteral("Autenticação Pendente");
        exibirLog(kLoginPendente, CorFalha());
        vErro = true;
        resultado = false;
    }
    if (recurso.nomeRecurso != nomeRecurso.toUpper()) {
        vStatusCode = registry::kStatusFalha;
        vIdentificador = QStringLiteral("Recurso Pendente");
        exibirLog(QStringLiteral("Atenção, recurso %1 não parametrizado na API %2, verifique no console de Integração.")
                      .arg(nomeRecurso, QString::number(idApi, 'f', 0)),
                  CorFalha());
        vErro = true;
        resultado = false;
    }
    const QString usuario = recurso.usuario.value_or(QString()), senha = recurso.senha.value_or(QString());
    if (layout != u"P" && layout != u"X") {
        autenticador_ = {true, usuario, senha, {}};
        return resultado;
    }

    const ValidadeToken validade = Q_ValidaToken(sessao_, idApi, nomeRecurso);
    if (TokenValido(validade, QDateTime::currentDateTime())) {
        accessToken = *validade.token;
    } else {
        const QString chave = QString::number(vSequencialRomaneio, 'f', 0);
        registry::RequisicaoRest req;
        req.endereco = recurso.recurso;
        req.tempoLimiteMs = tempoLimiteMs;
        req.seguirRedirecionamentos = true;
        req.cabecalhos.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
        QString envio;
        const char* campoToken = nullptr;
        if (layout == u"X") {
            req.corpo = registry::CorpoFormulario({{QStringLiteral("password"), senha},
                                                   {QStringLiteral("username"), usuario},
                                                   {QStringLiteral("grant_type"), QStringLiteral("password")}});
            req.tipoConteudo = "application/x-www-form-urlencoded";
            envio = QStringLiteral("{}"); // the grant travels as form fields
            campoToken = "access_token";
        } else {
            Json corpo = {{"operationCode", recurso.operador.toStdString()},
                          {"userCode", usuario.toStdString()},
                          {"uuid", senha.toStdString()}};
            req.corpo = registry::CorpoJson(corpo);
            req.tipoConteudo = "application/json";
            envio = TextoJson(corpo);
            campoToken = "token";
        }
        const QStringList campos = {QStringLiteral("userCode"), QStringLiteral("uuid"), QStringLiteral("password"),
                                    QStringLiteral("username"), QStringLiteral("token"), QStringLiteral("access_token")};
        int status = 0;
        QString textoResposta;
        QString token;
        try {
            const registry::RespostaRest resposta = registry::ChamaRest(req);
            status = resposta.status;
            textoResposta = QString::fromUtf8(resposta.corpo);
            // The status is not judged: an object holding the token field succeeds.
            const std::optional<Json> json = ObjetoJson(resposta.corpo);
            if (json && json->contains(campoToken) && (*json)[campoToken].is_string())
                token = QString::fromStdString((*json)[campoToken].get<std::string>());
            if (token.isEmpty()) throw platform::Error(textoResposta);
        } catch (const platform::Error& e) {
            const QStringList segredos = {senha, usuario};
            const QString texto = Mascara(textoResposta.isEmpty() ? e.message() : textoResposta, campos, segredos);
            vStatusCode = status;
            vRecurso = QStringLiteral("Authenticate");
            vJsonEnvio = Mascara(envio, campos, segredos);
            vIdentificador = QStringLiteral("Validação Token Pendente");
            exibirLog(QStringLiteral("Erro ao executar ") + texto, CorFalha());
            vErro = true;
            // The failed renewal's row moves the pointer: the stale token is cleared with it, so
            // that the next run asks again instead of using it for another 120 minutes.
            log_.GravaToken(recurso.idIntegracaoApi, std::nullopt);
            log_.GravarLogIntegracao(nomeRecurso, 0, QStringLiteral("Atualização Token Falha"), texto, vJsonEnvio, chave,
                                     registry::kStatusFalha, idApi);
            return false;
        }
        accessToken = token;
        const QStringList segredos = {senha, usuario, token};
        log_.GravaToken(recurso.idIntegracaoApi, token);
        log_.GravarLogIntegracao(nomeRecurso, 0, QStringLiteral("Atualização Token"), Mascara(textoResposta, campos, segredos),
                                 Mascara(envio, campos, segredos), chave, status, idApi);
    }
    autenticador_ = {false, {}, {}, accessToken};
    return resultado;
}

} // namespace tulva::integrations::monitoring_console
