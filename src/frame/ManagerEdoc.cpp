// The document manager's request: address, headers, basic authentication, encoded query.
#include "frame/ManagerEdoc.h"

#include "frame/ParametrosEdoc.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

namespace tulva::frame {

namespace {
QString Texto(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString(); }
} // namespace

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
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT p.xml_host, p.xml_porta, p.xml_grupo, p.xml_usuario, p.xml_senha, p.edoc_delimitador,
               tulva.so_numero(e.cgc) AS cnpj, p.identificacao_ambiente_nfe, coalesce(p.edoc_https, 0) AS edoc_https
          FROM tulva_nfe.parametros p
          JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
         WHERE p.codigo_empresa = :codigo_empresa)"),
                              {{QStringLiteral("codigo_empresa"), empresa}});
    ParametrosXml x;
    if (r.rowCount() > 0) {
        x.host = Texto(r.value(0, 0));
        x.porta = Texto(r.value(0, 1));
        x.grupo = Texto(r.value(0, 2));
        x.usuario = Texto(r.value(0, 3));
        x.senha = Texto(r.value(0, 4));
        x.delimitador = Texto(r.value(0, 5));
        x.cnpj = Texto(r.value(0, 6));
        x.ambiente = r.value(0, 7).isNull() ? QString() : QString::number(r.value(0, 7).toInt());
        x.https = r.value(0, 8).toInt() == 1;
    }
    ParametrosEdoc p;
    p.host = x.host;
    p.porta = x.porta;
    p.grupo = x.grupo;
    p.usuario = x.usuario;
    p.senha = x.senha;
    p.delimitador = x.delimitador;
    ConfereParametrosEdoc(p, falta);
    return x;
}

} // namespace tulva::frame
