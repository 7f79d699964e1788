// The emission-server client of the console.
#include "fiscal_docs/console/ClienteEdoc.h"

#include "frame/ParametrosEdoc.h"
#include "frame/RegistraLog.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <QCoreApplication>

namespace tulva::fiscal_docs::console {

namespace {

// Ends in a carriage return so that the cause appended by setarParametrosEDoc starts on its own
// line.
const QString kFalhaConfiguracao =
    QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r");

} // namespace

ConfiguracaoEdoc ConfiguracaoEdoc::Le()
{
    ConfiguracaoEdoc c;
    // A setting that is no number, or not above zero, keeps the generous default.
    const auto segundos = platform::parseDecimal(platform::setting(QStringLiteral("edoc/tempo_limite")));
    // The upper bound also keeps the product inside an int: a setting of 30 gives 30000 ms, while
    // 86400 (a whole day) or more leaves the default of 120000 in place.
    if (segundos && *segundos > 0 && *segundos < 86400) c.tempoLimiteMs = static_cast<int>(*segundos * 1000);
    c.certificadosCa = platform::setting(QStringLiteral("edoc/certificados_ca")).trimmed();
    return c;
}

// Pairs are written in list order, and null differs from empty: a="1", b=null, c="" gives
// "a=1&b&c=". get uses the result as the query string and post as the form body, so a change here
// affects both.
QByteArray CodificaCampos(const CamposEdoc& campos)
{
    QByteArray texto;
    for (const auto& [chave, valor] : campos) {
        if (!texto.isEmpty()) texto += '&';
        texto += platform::UrlEncode(chave);
        if (!valor.isNull()) texto += '=' + platform::UrlEncode(valor);
    }
    return texto;
}

// The refusal text is filled in from the start, so a request made before any configuration already
// fails with a readable message.
ClienteEdoc::ClienteEdoc(platform::Connection& banco, QString titulo, ConfiguracaoEdoc configuracao)
    : banco_(banco), titulo_(std::move(titulo)), configuracao_(std::move(configuracao)),
      falhaConfiguracao_(QStringLiteral("Os Parâmetros do eDoc não foram configurados."))
{
}

bool ClienteEdoc::setarParametrosEDoc(double empresa, const QVariant& cnpj)
{
    // The previous company's login never outlives a new configuration, failed or not.
    configurado_ = false;
    serverUrl_.clear();
    delimitador_.clear();
    cookie_.clear();
    try {
        frame::ParametrosEdoc p = frame::CarregaParametrosEdoc(banco_, empresa);
        // The given CNPJ must replace the loaded one before endereco() and cookie() are called,
        // since both are built from p as it stands at that moment.
        if (!cnpj.isNull()) p.cnpj = cnpj.toString().trimmed();
        serverUrl_ = p.endereco();
        cookie_ = p.cookie();
        delimitador_ = p.delimitador;
        // Set only once address, cookie and delimiter have all been obtained. If one of those
        // calls throws, the flag is still false from the reset above and recusaSemConfiguracao
        // blocks every request.
        configurado_ = true;
        falhaConfiguracao_.clear();
        return true;
    } catch (const platform::Abort&) {
        // Caught ahead of the general handler so that a silent cancel passes through without an
        // error box and without becoming the stored refusal text.
        throw;
    } catch (const std::exception& e) {
        // Kept as well as shown: recusaSemConfiguracao raises this same text on each later get or
        // post.
        falhaConfiguracao_ = kFalhaConfiguracao + QString::fromUtf8(e.what());
        platform::Messages::erro(falhaConfiguracao_, titulo_);
        return false;
    }
}

void ClienteEdoc::configura(const frame::ParametrosEdoc& parametros)
{
    serverUrl_ = parametros.endereco();
    cookie_ = parametros.cookie();
    delimitador_ = parametros.delimitador;
    configurado_ = true;
    falhaConfiguracao_.clear();
}

void ClienteEdoc::esquece(const QString& falha)
{
    configurado_ = false;
    serverUrl_.clear();
    delimitador_.clear();
    cookie_.clear();
    falhaConfiguracao_ = falha;
}

// The gate that get and post pass before building a URL. It tests the flag alone, so whatever
// changes the configuration has to keep the flag and the refusal text in step.
void ClienteEdoc::recusaSemConfiguracao() const
{
    if (!configurado_) throw platform::Error(falhaConfiguracao_);
}

QString ClienteEdoc::get(const QString& caminho, const CamposEdoc& consulta) const
{
    recusaSemConfiguracao();
    QString url = serverUrl_ + caminho;
    // Latin-1 is enough because percent-encoded text is plain ASCII. The path itself is appended
    // as given, so callers pass it ready for a URL.
    if (!consulta.isEmpty()) url += u'?' + QString::fromLatin1(CodificaCampos(consulta));
    return envia("GET", url, {});
}

QString ClienteEdoc::post(const QString& caminho, const CamposEdoc& campos) const
{
    recusaSemConfiguracao();
    return envia("POST", serverUrl_ + caminho, CodificaCampos(campos));
}

QString ClienteEdoc::envia(const QByteArray& metodo, const QString& url, const QByteArray& corpo) const
{
    platform::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = url;
    pedido.headers = {{"Accept", "*/*"}, {"Accept-Language", "pt-br"}, {"Cookie", cookie_}};
    if (metodo == "POST") {
        pedido.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded; charset=UTF-8")));
        pedido.body = corpo;
    }
    pedido.timeoutMs = configuracao_.tempoLimiteMs;
    // Connecting gets at most 15 seconds and never more than the whole request: a limit of 120000
    // ms gives 15000, a limit of 10000 ms gives 10000.
    pedido.connectTimeoutMs = qMin(configuracao_.tempoLimiteMs, 15000);
    pedido.caFile = configuracao_.certificadosCa;
    const platform::HttpResponse resposta = platform::HttpCall(pedido);
    // Anything outside 200 to 299 is a failure, so a redirect status that reaches this point
    // raises too instead of its body being read as a reply.
    if (resposta.status < 200 || resposta.status >= 300)
        throw platform::Error(QStringLiteral("O Manager eDoc respondeu %1 em %2").arg(resposta.status).arg(platform::HttpDestination(url)));
    return QString::fromUtf8(resposta.body);
}

void ClienteEdoc::exibirLog(const QString& texto, const QColor& cor)
{
    frame::RegistraLog(progresso_, texto, cor);
    // The first call may query the database, because codigoPais loads its value on first use.
    if (codigoPais() == 5860 && !texto.isEmpty())
        platform::Messages::advertencia(
            QStringLiteral("Ocorreu um erro ao tentar executar o processo solicitado. Segue abaixo o erro retornado.\r") + texto);
    // Pending events, user clicks included, are handled inside this call, so callers must have
    // their state consistent before they log.
    QCoreApplication::processEvents();
}

void ClienteEdoc::limpaLog()
{
    // The QPointer turns null when the box is destroyed, so clearing after the window has gone
    // does nothing.
    if (progresso_) progresso_->clear();
}

void ClienteEdoc::exibirRetornoDocumento(const TRetornoManager& retorno, const QString& documento, const QString& modo)
{
    const LinhaLog linha = LinhaRetornoDocumento(retorno, documento, modo);
    exibirLog(linha.texto, linha.cor);
}

void ClienteEdoc::validaException(const QString& resposta) const
{
    // The namespace is needed: inside the class the bare name finds this one-argument member and
    // hides the free function.
    console::validaException(resposta, delimitador_);
}

int ClienteEdoc::codigoPais() const
{
    // The value is kept for the life of this client, 0 included, so a changed setting is seen only
    // by a new client.
    if (!codigoPais_) {
        const QVariant codigo = frame::LeConfig(banco_, QStringLiteral("CODIGO_PAIS_EMPRESA"));
        codigoPais_ = static_cast<int>(platform::valueOrZero(codigo)); // no row or no value: no country rule
    }
    return *codigoPais_;
}

void ClienteEdoc::lerRetornoConsulta(const QString& linha, TRetornoManager& retorno, double idDocumento) const
{
    try {
        retorno = LeCamposConsulta(linha, delimitador_, aba_);
        // Set after the assignment above, which replaces the whole result and would overwrite an
        // id stored earlier.
        retorno.id_documento = idDocumento;
        // Without a situation there is nothing to describe, so the description stays as
        // LeCamposConsulta left it and no query runs.
        if (retorno.situacao.isEmpty()) return;
        if (aba_ == AbaEdoc::NFSe) {
            retorno.descricaoSituacao = retorno.situacao;
            return;
        }
        const QVariant descricao = banco_.scalar(QStringLiteral("SELECT substr(tulva_nfe.descricao_situacao(:situacao), 1, 100)"),
                                                 {{QStringLiteral("situacao"), retorno.situacao}});
        retorno.descricaoSituacao = descricao.isNull() ? QString() : descricao.toString();
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \r")
                              + QString::fromUtf8(e.what()));
    }
}

void ClienteEdoc::tratarRetornoContingencia(double idDocumento, const QString& chave, TRetornoManager& retorno, bool reconsulta,
                                            const QString& modo, const QString& linha,
                                            const ConsultaPorChave& consultaPorChave) const
{
    try {
        if (reconsulta) {
            // Calling an empty std::function would throw std::bad_function_call, whose text tells
            // the user nothing.
            if (!consultaPorChave) throw platform::Error(QStringLiteral("Consulta por chave não disponível."));
            retorno = consultaPorChave(chave);
        } else {
            lerRetornoConsulta(linha, retorno, idDocumento);
        }
        // Needed for the by-key branch, whose result comes from the callback; the other branch has
        // already set the same id.
        retorno.id_documento = idDocumento;
        AplicaContingencia(retorno, modo, linha);
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r")
                              + QString::fromUtf8(e.what()));
    }
}

std::optional<ClienteEdoc::ConsultaStatus> ClienteEdoc::atualizarStatusServico(ControleStatus& controle, const QString& modoAtual)
{
    if (codigoPais() == 5860 || !controle.atualizaHabilitado) return std::nullopt;
    if (modoAtual == u"FS-DA" || modoAtual == u"EPEC") return std::nullopt;
    try {
        // Cleared before the log line because exibirLog runs the event loop: a second click
        // handled there finds the flag off and returns at the check above.
        controle.atualizaHabilitado = false;
        exibirLog(QStringLiteral("Consultando Status do Serviço..."), kPreto);
        ConsultaStatus consulta;
        consulta.resposta = get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        consulta.certificadoVencido = certificadoVencido(consulta.resposta);
        // Returns with leitura at its defaults, the timer flag untouched and the log line still
        // displayed.
        if (consulta.certificadoVencido) return consulta;
        consulta.leitura = validarStatus(consulta.resposta);
        // The mode tested here is the one read from the reply, not modoAtual. validaException
        // comes before the timer is armed, so a reply it rejects leaves timerAtivo as it was.
        if (consulta.leitura.modo != u"EPEC") {
            validaException(consulta.resposta);
            controle.timerAtivo = true;
        } else {
            controle.timerAtivo = false;
        }
        limpaLog();
        return consulta;
    } catch (const platform::Abort&) {
        throw;
    } catch (const std::exception& e) {
        throw platform::Error(QString::fromUtf8(e.what()));
    }
}

} // namespace tulva::fiscal_docs::console
