// The company's document-emission server: its parameters and the check of its XML answers.
#include "frame/ParametrosEdoc.h"

#include "platform/Error.h"
#include "platform/Http.h"

namespace tulva::frame {

namespace {
QString Texto(const QVariant& valor) { return valor.isNull() ? QString() : valor.toString(); }
} // namespace

QString ParametrosEdoc::endereco() const
{
    return (https ? QStringLiteral("https://") : QStringLiteral("http://")) + host.trimmed() + u':' + porta.trimmed();
}

QByteArray ParametrosEdoc::cookie() const
{
    return "ManagerAPIWeb=cnpj=" + platform::UrlEncode(cnpj) + "&grupo=" + platform::UrlEncode(grupo)
           + "&usuario=" + platform::UrlEncode(usuario) + "&senha=" + platform::UrlEncode(senha) + ";";
}

QStringList ParametrosFaltantes(const ParametrosEdoc& p)
{
    const struct {
        const QString& valor;
        const char* mensagem;
    } exigidos[] = {
        {p.host, "Atenção! Host não configurado!"},       {p.porta, "Atenção! Porta não configurada!"},
        {p.grupo, "Atenção! Grupo não configurado!"},     {p.usuario, "Atenção! Usuario não configurado!"},
        {p.senha, "Atenção! Senha não configurada!"},     {p.delimitador, "Atenção! Delimitador não configurado!"},
    };
    QStringList faltantes;
    for (const auto& e : exigidos)
        if (e.valor.trimmed().isEmpty()) faltantes << QString::fromUtf8(e.mensagem);
    return faltantes;
}

void ConfereParametrosEdoc(const ParametrosEdoc& p, FaltaParametro falta)
{
    const QStringList faltantes = ParametrosFaltantes(p);
    if (faltantes.isEmpty()) return;
    throw platform::Error(falta == FaltaParametro::Primeira ? faltantes.first() : faltantes.last());
}

ParametrosEdoc CarregaParametrosEdoc(platform::Connection& banco, double empresa)
{
    // The emission login, its CNPJ reduced to its digits; no row: every value missing.
    ParametrosEdoc p = LeParametrosEdoc(banco, empresa, LoginEdoc::Emissao).value_or(ParametrosEdoc{});
    ConfereParametrosEdoc(p);
    p.cnpj.removeIf([](QChar c) { return !c.isDigit(); });
    return p;
}

std::optional<ParametrosEdoc> LeParametrosEdoc(platform::Connection& banco, const QVariant& empresa, LoginEdoc login)
{
    // One text for both logins: the columns are chosen in the statement, the company bound.
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT CASE WHEN :documentos THEN p.xml_host ELSE p.edoc_host END,
               CASE WHEN :documentos THEN p.xml_porta ELSE p.edoc_porta END,
               CASE WHEN :documentos THEN p.xml_grupo ELSE p.edoc_grupo END,
               CASE WHEN :documentos THEN p.xml_usuario ELSE p.edoc_usuario END,
               CASE WHEN :documentos THEN p.xml_senha ELSE p.edoc_senha END,
               p.edoc_delimitador,
               CASE WHEN :documentos THEN tulva.so_numero(e.cgc) ELSE e.cgc END AS cnpj,
               coalesce(p.edoc_https, 0) AS edoc_https, p.identificacao_ambiente_nfe
          FROM tulva_nfe.parametros p
          JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
         WHERE p.codigo_empresa = coalesce(CAST(:codigo_empresa AS numeric), tulva_pkg_tulva.get_empresa()))"),
                              {{QStringLiteral("documentos"), login == LoginEdoc::Documentos},
                               {QStringLiteral("codigo_empresa"), empresa}});
    if (r.rowCount() == 0) return std::nullopt;
    ParametrosEdoc p;
    p.host = Texto(r.value(0, 0));
    p.porta = Texto(r.value(0, 1));
    p.grupo = Texto(r.value(0, 2));
    p.usuario = Texto(r.value(0, 3));
    p.senha = Texto(r.value(0, 4));
    p.delimitador = Texto(r.value(0, 5));
    p.cnpj = Texto(r.value(0, 6));
    p.https = r.value(0, 7).toInt() == 1;
    p.ambiente = r.value(0, 8).isNull() ? QString() : QString::number(r.value(0, 8).toInt());
    return p;
}

platform::HttpRequest ConexaoEdoc::pedido(const QString& caminho, const QList<QPair<QString, QString>>& consulta,
                                          int tempoLimiteMs) const
{
    return PedidoManager(endereco, caminho, consulta, login, tempoLimiteMs, CertificadosManager());
}

ConexaoEdoc ConectaEDoc(const ParametrosEdoc& p, const std::function<void(const QString&)>& faltante)
{
    const QStringList faltantes = ParametrosFaltantes(p);
    if (!faltantes.isEmpty()) {
        for (const QString& f : faltantes) faltante(f);
        throw platform::Error(QStringLiteral("Atenção! Host não configurado para CNPJ ") + p.cnpj);
    }
    ConexaoEdoc c;
    c.endereco = EnderecoManager(p.host, p.porta, p.https);
    c.login = {p.cnpj, p.grupo, p.usuario, p.senha};
    c.delimitador = p.delimitador.isEmpty() ? QStringLiteral("|") : p.delimitador;
    return c;
}

ConexaoEdoc ConectaEDoc(platform::Connection& banco, const QVariant& empresa, LoginEdoc login,
                        const std::function<void(const QString&)>& faltante)
{
    return ConectaEDoc(LeParametrosEdoc(banco, empresa, login).value_or(ParametrosEdoc{}), faltante);
}

void VerificaErroXml(const QString& resposta, const QString& numero, const QString& serie, const QString& delimitador)
{
    if (!resposta.toUpper().contains(u"EXCEPTION")) return;
    QString resto = resposta;
    const qsizetype primeiro = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    if (primeiro >= 0) resto = resto.mid(primeiro + delimitador.size());
    const qsizetype segundo = delimitador.isEmpty() ? -1 : resto.indexOf(delimitador);
    const QString codigo = segundo >= 0 ? resto.left(segundo) : resto;
    const QString mensagem = segundo >= 0 ? resto.mid(segundo + delimitador.size()) : QString();
    throw platform::Error(QStringLiteral("Erro ao recuperar xml da nota: %1, Série: %2. Verifique se a mesma se encontra "
                                         "mesmo Autorizada e na base de dados do eDoc! Erro: %3 %4")
                              .arg(numero, serie, codigo, mensagem));
}

} // namespace tulva::frame
