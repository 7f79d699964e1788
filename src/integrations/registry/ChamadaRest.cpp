// The integration rooms' REST call through platform::HttpCall.
#include "integrations/registry/ChamadaRest.h"

#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>

namespace tulva::integrations::registry {

namespace {

// [integracoes] tempo_limite in milliseconds: seconds, decimals allowed; missing or no positive
// number: two minutes.
int TempoLimiteMs()
{
    // A text that is no number becomes 0 and so falls to the default below.
    const double segundos = platform::parseDecimal(platform::setting(QStringLiteral("integracoes/tempo_limite"))).value_or(0);
    // Written as a negation so that NaN, for which every comparison is false, also takes the
    // default.
    if (!(segundos > 0)) return 120000;
    // Capped at one hour before the conversion, since a double beyond int's range has no defined
    // result: 2.5 seconds give 2500, 5000 seconds give 3600000.
    return int(std::min(segundos * 1000.0, 3600000.0));
}

} // namespace

RespostaRest ChamaRest(const RequisicaoRest& requisicao)
{
    platform::HttpRequest http;
    http.method = requisicao.metodo;
    http.url = requisicao.endereco;
    http.body = requisicao.corpo;
    if (!requisicao.tipoConteudo.isEmpty()) http.headers.append({"Content-Type", requisicao.tipoConteudo});
    http.headers.append(requisicao.cabecalhos);
    if (!requisicao.usuario.isEmpty()) {
        http.user = requisicao.usuario;
        http.password = requisicao.senha;
    } else if (!requisicao.token.isEmpty()) {
        http.headers.append({"Authorization", "Bearer " + requisicao.token.toUtf8()});
    }
    http.timeoutMs = requisicao.tempoLimiteMs > 0 ? requisicao.tempoLimiteMs : TempoLimiteMs();
    http.followRedirects = requisicao.seguirRedirecionamentos;
    // Needs timeoutMs already set: connecting may not be allowed longer than the whole call.
    http.connectTimeoutMs = std::min(http.connectTimeoutMs, http.timeoutMs);
    http.caFile = platform::setting(QStringLiteral("integracoes/certificados_ca"));
    const platform::HttpResponse resposta = platform::HttpCall(http);
    return {resposta.status, resposta.body};
}

QString EnderecoSegmentos(const QString& url, const QString& caminho, const QStringList& segmentos, const QString& consulta)
{
    QString endereco = url.endsWith(u'/') ? url.chopped(1) : url;
    endereco += u'/' + caminho;
    QStringList codificados;
    for (const QString& segmento : segmentos) {
        QByteArray codificado = platform::UrlEncode(segmento);
        // A segment "." or ".." would move the request to another path of the peer.
        if (segmento == u"." || segmento == u"..") codificado.replace(".", "%2E");
        codificados << QString::fromLatin1(codificado);
    }
    // With no segments nothing is added, not even the "/".
    if (!codificados.isEmpty()) endereco += u'/' + codificados.join(u'/');
    return endereco + consulta;
}

QString EnderecoServico(const QString& url, const QString& caminho, const QString& parametro)
{
    // Splitting an empty text gives one empty segment, which would leave a "/" at the end of the
    // address.
    if (parametro.isEmpty()) return EnderecoSegmentos(url, caminho, {});
    const qsizetype consulta = parametro.indexOf(u'?');
    // Only the part before "?" is split: "pedidos/12?x=1" gives the segments "pedidos" and "12"
    // and the query "?x=1", so a "/" inside the query stays as it is.
    const QStringList segmentos = (consulta < 0 ? parametro : parametro.left(consulta)).split(u'/');
    return EnderecoSegmentos(url, caminho, segmentos, consulta >= 0 ? parametro.mid(consulta) : QString());
}

QByteArray CorpoJson(const Json& documento) { return QByteArray::fromStdString(documento.dump()); }

QByteArray CorpoFormulario(const QList<QPair<QString, QString>>& campos)
{
    QByteArray corpo;
    for (const auto& [nome, valor] : campos) {
        // An empty body marks the first field reliably, because even a field with empty name and
        // value adds its "=".
        if (!corpo.isEmpty()) corpo += '&';
        corpo += platform::UrlEncode(nome) + '=' + platform::UrlEncode(valor);
    }
    return corpo;
}

} // namespace tulva::integrations::registry
