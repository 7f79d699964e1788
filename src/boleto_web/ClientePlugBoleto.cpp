// The boleto web service's client: settings, calls, endpoints and answers.
#include "boleto_web/ClientePlugBoleto.h"

#include "platform/Http.h"
#include "platform/Settings.h"

#include <algorithm>

namespace tulva::boleto_web {

namespace {

// Seconds in the settings, milliseconds in the program: "2.5" gives 2500. Text that is no number,
// such as "2,5" with a comma, or a negative value gives the default instead; zero is accepted.
int Segundos(const QString& chave, double padrao)
{
    bool ok = false;
    const double s = platform::setting(chave, QString::number(padrao)).trimmed().toDouble(&ok);
    return static_cast<int>((ok && s >= 0 ? s : padrao) * 1000);
}

// Cuts the slashes at the end, since the paths appended start with one: "servidor//" becomes
// "servidor". An address that is empty or slashes alone ends in an error before any call is made.
QString Raiz(const QString& endereco, const char* chave)
{
    QString raiz = endereco.trimmed();
    while (raiz.endsWith(u'/')) raiz.chop(1);
    if (raiz.isEmpty())
        throw platform::Error(QStringLiteral("O endereço do serviço de boletos não está configurado (boleto_web/%1 em %2).")
                                  .arg(QString::fromLatin1(chave), platform::settingsFile()));
    return raiz;
}

QString Servico(const ConfiguracaoPlugBoleto& c, const char* caminho)
{
    return Raiz(c.endereco, "endereco") + QString::fromLatin1(caminho);
}

// The second configured root, used for the file of a print lot and for a single convênio; the
// other endpoints go through Servico.
QString Lote(const ConfiguracaoPlugBoleto& c, const char* caminho)
{
    return Raiz(c.enderecoLote, "endereco_lote") + QString::fromLatin1(caminho);
}

// For values that become part of an address: unencoded, a "/" or "?" in an id would change the
// path.
QString Codificado(const QString& texto)
{
    return QString::fromLatin1(platform::UrlEncode(texto));
}

} // namespace

ConfiguracaoPlugBoleto ConfiguracaoPlugBoleto::Le()
{
    ConfiguracaoPlugBoleto c;
    c.endereco = platform::setting(QStringLiteral("boleto_web/endereco")).trimmed();
    c.enderecoLote = platform::setting(QStringLiteral("boleto_web/endereco_lote")).trimmed();
    c.cnpjSh = platform::setting(QStringLiteral("boleto_web/cnpj_sh")).trimmed();
    c.tokenSh = platform::setting(QStringLiteral("boleto_web/token_sh")).trimmed();
    c.cnpjCedente = platform::setting(QStringLiteral("boleto_web/cnpj_cedente")).trimmed();
    // Without its own setting the cedente header carries the cnpj_sh number, so this must come
    // after cnpjSh is read.
    if (c.cnpjCedente.isEmpty()) c.cnpjCedente = c.cnpjSh;
    c.certificadosCa = platform::setting(QStringLiteral("boleto_web/certificados_ca")).trimmed();
    c.tempoLimiteMs = Segundos(QStringLiteral("boleto_web/tempo_limite"), 60);
    c.esperaPdfMs = Segundos(QStringLiteral("boleto_web/espera_pdf"), 5);
    c.esperaImpressaoMs = Segundos(QStringLiteral("boleto_web/espera_impressao"), 6);
    c.esperaAlteracaoMs = Segundos(QStringLiteral("boleto_web/espera_alteracao"), 5);
    c.esperaBaixaMs = Segundos(QStringLiteral("boleto_web/espera_baixa"), 2.5);
    return c;
}

// The message names status and destination but not the body, which is kept apart for callers that
// show it.
ErroProtocoloPlugBoleto::ErroProtocoloPlugBoleto(int status, QByteArray corpo, const QString& destino)
    : platform::Error(QStringLiteral("O serviço de boletos respondeu %1 em %2").arg(status).arg(destino)),
      status_(status), corpo_(std::move(corpo))
{
}

QString PlugBoletoURLBoletos(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/boletos"); }
QString PlugBoletoURLBoletosLote(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/boletos/lote"); }
QString PlugBoletoURLImpressaoLote(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/boletos/impressao/lote"); }
QString PlugBoletoURLImpressaoLoteArquivo(const ConfiguracaoPlugBoleto& c, const QString& protocolo)
{
    return Lote(c, "/api/v1/boletos/impressao/lote/") + Codificado(protocolo);
}
QString PlugBoletoURLRemessasLote(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/remessas/lote"); }
QString PlugBoletoURLRetornos(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/retornos"); }
QString PlugBoletoURLRetorno(const ConfiguracaoPlugBoleto& c, const QString& protocolo)
{
    return Servico(c, "/api/v1/retornos/") + Codificado(protocolo);
}
QString PlugBoletoURLContas(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/cedentes/contas"); }
QString PlugBoletoURLConta(const ConfiguracaoPlugBoleto& c, const QString& idConta)
{
    return Servico(c, "/api/v1/cedentes/contas/") + Codificado(idConta);
}
QString PlugBoletoURLConvenios(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/cedentes/contas/convenios"); }
QString PlugBoletoURLConvenio(const ConfiguracaoPlugBoleto& c, const QString& idConvenio)
{
    return Lote(c, "/api/v1/cedentes/contas/convenios/") + Codificado(idConvenio);
}

QString PlugBoletoURLAlteracaoLote(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/boletos/altera/lote"); }
QString PlugBoletoURLAlteracaoLoteResultado(const ConfiguracaoPlugBoleto& c, const QString& protocolo)
{
    return Servico(c, "/api/v1/boletos/altera/lote/") + Codificado(protocolo);
}
QString PlugBoletoURLBaixaLote(const ConfiguracaoPlugBoleto& c) { return Servico(c, "/api/v1/boletos/baixa/lote"); }
QString PlugBoletoURLBaixaLoteResultado(const ConfiguracaoPlugBoleto& c, const QString& protocolo)
{
    return Servico(c, "/api/v1/boletos/baixa/lote/") + Codificado(protocolo);
}

// Each id is encoded before the join, so the commas between them stay plain separators: "a1" and
// "b2" give "?IdIntegracao=a1,b2". An empty list leaves the parameter without a value.
QString ConsultaIdIntegracao(const QStringList& ids)
{
    QStringList codificados;
    codificados.reserve(ids.size());
    for (const QString& id : ids) codificados << Codificado(id);
    return QStringLiteral("?IdIntegracao=") + codificados.join(u',');
}

Json ListaIdsJson(const QStringList& ids)
{
    Json lista = Json::array();
    for (const QString& id : ids) {
        const std::string texto = id.toStdString();
        // This parse does not throw: text that is no JSON gives a discarded value, which is no
        // number. So "123" goes out as the number 123, while "ab12" and "0012" stay strings; JSON
        // allows no leading zeros, and here they survive.
        const Json numero = Json::parse(texto, nullptr, false);
        lista.push_back(numero.is_number() ? numero : Json(texto));
    }
    return lista;
}

ClientePlugBoleto::ClientePlugBoleto(ConfiguracaoPlugBoleto configuracao) : c_(std::move(configuracao)) {}

ClientePlugBoleto PlugBoletoCriaHTTP()
{
    return ClientePlugBoleto(ConfiguracaoPlugBoleto::Le());
}

// get, post and put all end here, with the same credentials and limits. Answers below 400 are
// returned as they are, 3xx included, so a caller that needs a 2xx must check status().
QByteArray ClientePlugBoleto::chama(const QByteArray& metodo, const QString& url, const QByteArray& corpo)
{
    platform::HttpRequest pedido;
    pedido.method = metodo;
    pedido.url = url;
    pedido.body = corpo;
    pedido.headers = {{"Content-Type", "application/json; charset=utf-8"},
                      {"cnpj-sh", c_.cnpjSh.toUtf8()},
                      {"token-sh", c_.tokenSh.toUtf8()},
                      {"cnpj-cedente", c_.cnpjCedente.toUtf8()}};
    pedido.timeoutMs = c_.tempoLimiteMs;
    // Connecting gets at most 15 seconds: a limit of 60000 gives 15000, one of 5000 stays 5000.
    pedido.connectTimeoutMs = std::min(c_.tempoLimiteMs, 15000);
    pedido.caFile = c_.certificadosCa;
    destino_ = platform::HttpDestination(url);
    // Cleared before the call, so that a failure without an answer does not leave the previous
    // call's status to be read.
    status_ = 0;
    const platform::HttpResponse resposta = platform::HttpCall(pedido);
    status_ = resposta.status;
    if (resposta.status >= 400) throw ErroProtocoloPlugBoleto(resposta.status, resposta.body, destino_);
    return resposta.body;
}

QByteArray ClientePlugBoleto::get(const QString& url) { return chama("GET", url, {}); }

QByteArray ClientePlugBoleto::post(const QString& url, const Json& corpo)
{
    return chama("POST", url, QByteArray::fromStdString(corpo.dump()));
}

QByteArray ClientePlugBoleto::put(const QString& url, const Json& corpo)
{
    return chama("PUT", url, QByteArray::fromStdString(corpo.dump()));
}

Json ClientePlugBoleto::getJson(const QString& url) { return LeResposta(get(url)); }

Json ClientePlugBoleto::postJson(const QString& url, const Json& corpo) { return LeResposta(post(url, corpo)); }

// An empty body, broken JSON and a top-level array all end in the same error. It names the
// destination of the latest call, so read an answer before making the next one.
Json ClientePlugBoleto::LeResposta(const QByteArray& corpo) const
{
    Json resposta = Json::parse(corpo.constBegin(), corpo.constEnd(), nullptr, false);
    if (resposta.is_discarded() || !resposta.is_object())
        throw platform::Error(QStringLiteral("A resposta do serviço de boletos em %1 não é um objeto JSON.").arg(destino_));
    return resposta;
}

// Returns a reference into objeto, which must outlive it; callers keep the answer in a variable
// while they use the member. The check comes first because operator[] on a const object must not
// be given a missing key.
const Json& Membro(const Json& objeto, const char* nome, const QString& destino)
{
    if (!objeto.is_object() || !objeto.contains(nome)) {
        const QString campo = QString::fromLatin1(nome);
        // An answer read back from a stored text has no address to name.
        throw platform::Error(destino.isEmpty()
                                  ? QStringLiteral("A resposta do serviço de boletos não traz \"%1\".").arg(campo)
                                  : QStringLiteral("A resposta do serviço de boletos em %1 não traz \"%2\".").arg(destino, campo));
    }
    return objeto[nome];
}

// A string comes without its quotes, other values as compact JSON: 42 gives "42", null gives
// "null".
QString TextoJson(const Json& valor)
{
    return valor.is_string() ? QString::fromStdString(valor.get<std::string>()) : QString::fromStdString(valor.dump());
}

// The lenient counterpart of Membro: an absent member gives empty text and no error.
QString TextoMembro(const Json& objeto, const char* nome)
{
    if (!objeto.is_object() || !objeto.contains(nome)) return {};
    return TextoJson(objeto[nome]);
}

namespace {

// A static null, so that Dados and Lista can return a reference when there is nothing to refer to.
// Null is no array, so callers treat a missing list like an empty one.
const Json& Vazio()
{
    static const Json vazio;
    return vazio;
}

const Json& Dados(const Json& resposta)
{
    return resposta.is_object() && resposta.contains("_dados") ? resposta["_dados"] : Vazio();
}

const Json& Lista(const Json& dados, const char* nome)
{
    return dados.is_object() && dados.contains(nome) && dados[nome].is_array() ? dados[nome] : Vazio();
}

} // namespace

// Throws if either level is missing, as there is nothing to fetch without a protocol; a numeric
// one becomes text.
QString ProtocoloPlugBoleto(const Json& resposta, const QString& destino)
{
    return TextoJson(Membro(Membro(resposta, "_dados", destino), "protocolo", destino));
}

// One entry in "_sucesso" is enough, whatever "_falha" holds; an answer without "_dados" counts as
// ERRO.
QString StatusRespostaPlugBoleto(const Json& resposta)
{
    const Json& sucesso = Lista(Dados(resposta), "_sucesso");
    return sucesso.is_array() && !sucesso.empty() ? QStringLiteral("SUCESSO") : QStringLiteral("ERRO");
}

QString IdIntegracaoRespostaPlugBoleto(const Json& resposta)
{
    const Json& sucesso = Lista(Dados(resposta), "_sucesso");
    return sucesso.is_array() && !sucesso.empty() ? TextoMembro(sucesso[0], "idintegracao") : QString();
}

// Steps down through "_falha", "_erro" and "erros" and returns the text of the deepest level
// found, so an error of another shape is still shown. Just the first failure is read; without one
// the text is empty.
QString ErrosRespostaPlugBoleto(const Json& resposta)
{
    const Json& falha = Lista(Dados(resposta), "_falha");
    if (!falha.is_array() || falha.empty() || !falha[0].is_object() || !falha[0].contains("_erro")) return {};
    const Json& erro = falha[0]["_erro"];
    if (!erro.is_object()) return TextoJson(erro);
    if (!erro.contains("erros")) return TextoJson(erro);
    const Json& erros = erro["erros"];
    if (!erros.is_object()) return TextoJson(erros);
    // The members as the service wrote them, in its order and in plain characters, without the
    // object's braces: "SacadoCPFCNPJ":"inválido","TituloValor":"obrigatório".
    QString texto = QString::fromStdString(erros.dump());
    texto.remove(u'{').remove(u'}');
    return texto;
}

bool SituacaoAceitaPlugBoleto(const QString& situacao)
{
    Q_UNUSED(situacao);
    return true;
}

// Gives one ASCII character for each UTF-16 unit of the input, so the length stays the same: "São"
// becomes "Sao".
QString RemoveAcento(const QString& texto)
{
    QString ascii;
    ascii.reserve(texto.size());
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            ascii += c;
            continue;
        }
        // Canonical decomposition puts the base letter before its accent: "ã" becomes "a" plus a
        // combining tilde, and the first is kept. "º" has no such form and becomes "?".
        const QString base = QString(c).normalized(QString::NormalizationForm_D);
        ascii += !base.isEmpty() && base.at(0).unicode() < 128 ? base.at(0) : QChar(u'?');
    }
    return ascii;
}

} // namespace tulva::boleto_web
