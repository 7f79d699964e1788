// The document manager's request: address, headers, basic authentication, encoded query.
#include "frame/ManagerEdoc.h"

#include "frame/ParametrosEdoc.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace tulva::frame {

QString EnderecoManager(const QString& host, const QString& porta, bool https)
{
    // The scheme is compared without case: "HTTPS://host" is an address, not a host to prefix.
    const QString h = host.trimmed();
    const QString base = h.left(4).compare(u"http", Qt::CaseInsensitive) == 0
                             ? h
                             : (https ? QStringLiteral("https://") : QStringLiteral("http://")) + h;
    return base + u':' + porta.trimmed();
}

platform::HttpRequest PedidoManager(const QString& endereco, const QString& caminho,
                                    const QList<QPair<QString, QString>>& consulta, const LoginManager& login,
                                    int tempoLimiteMs, const QString& caFile)
{
    platform::HttpRequest pedido;
    QString url = endereco + caminho;
    for (qsizetype i = 0; i < consulta.size(); ++i)
        url += (i == 0 ? u'?' : u'&') + consulta[i].first + u'=' + QString::fromLatin1(platform::UrlEncode(consulta[i].second));
    pedido.url = url;
    pedido.headers = {{"encode", "true"}, {"cnpj", login.cnpj.toUtf8()}, {"grupo", login.grupo.toUtf8()}};
    pedido.user = login.usuario;
    pedido.password = login.senha;
    pedido.timeoutMs = tempoLimiteMs;
    pedido.connectTimeoutMs = tempoLimiteMs;
    pedido.caFile = caFile;
    return pedido;
}

int TempoLimiteManagerMs()
{
    const auto segundos = platform::parseDecimal(platform::setting(QStringLiteral("edoc/tempo_limite")));
    return segundos && *segundos > 0 && *segundos < 86400 ? static_cast<int>(*segundos * 1000) : 120000;
}

QString CertificadosManager() { return platform::setting(QStringLiteral("edoc/certificados_ca")).trimmed(); }

ParametrosXml CarregaParametrosXml(platform::Connection& banco, double empresa, FaltaParametro falta)
{
    const ParametrosEdoc p = LeParametrosEdoc(banco, empresa, LoginEdoc::Documentos).value_or(ParametrosEdoc{});
    ConfereParametrosEdoc(p, falta);
    return {p.host, p.porta, p.grupo, p.usuario, p.senha, p.delimitador, p.cnpj, p.ambiente, p.https};
}

} // namespace tulva::frame
