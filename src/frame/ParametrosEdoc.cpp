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

void ConfereParametrosEdoc(const ParametrosEdoc& p, FaltaParametro falta)
{
    const struct {
        const QString& valor;
        const char* mensagem;
    } exigidos[] = {
        {p.host, "Atenção! Host não configurado!"},       {p.porta, "Atenção! Porta não configurada!"},
        {p.grupo, "Atenção! Grupo não configurado!"},     {p.usuario, "Atenção! Usuario não configurado!"},
        {p.senha, "Atenção! Senha não configurada!"},     {p.delimitador, "Atenção! Delimitador não configurado!"},
    };
    const char* faltante = nullptr;
    for (const auto& e : exigidos) {
        if (!e.valor.trimmed().isEmpty()) continue;
        if (falta == FaltaParametro::Primeira) throw platform::Error(QString::fromUtf8(e.mensagem));
        faltante = e.mensagem;
    }
    if (faltante) throw platform::Error(QString::fromUtf8(faltante));
}

ParametrosEdoc CarregaParametrosEdoc(platform::Connection& banco, double empresa)
{
    const auto r = banco.exec(QStringLiteral(R"(
        SELECT p.edoc_host, p.edoc_porta, p.edoc_grupo, p.edoc_usuario, p.edoc_senha, p.edoc_delimitador,
               tulva.so_numero(e.cgc) AS cnpj, coalesce(p.edoc_https, 0) AS edoc_https
          FROM tulva_nfe.parametros p
          JOIN tulva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
         WHERE p.codigo_empresa = :codigo_empresa)"),
        {{QStringLiteral("codigo_empresa"), empresa}});
    ParametrosEdoc p;
    if (r.rowCount() > 0) {
        p.host = Texto(r.value(0, 0));
        p.porta = Texto(r.value(0, 1));
        p.grupo = Texto(r.value(0, 2));
        p.usuario = Texto(r.value(0, 3));
        p.senha = Texto(r.value(0, 4));
        p.delimitador = Texto(r.value(0, 5));
    }
    ConfereParametrosEdoc(p);
    p.cnpj = Texto(r.value(0, 6));
    p.https = r.value(0, 7).toInt() == 1;
    return p;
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
