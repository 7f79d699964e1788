// The integration registry's status table, operation letters and webhook documents.
#include "integrations/registry/RegistroIntegracao.h"

#include "frame/CamposJson.h"
#include "platform/Numbers.h"

#include <cmath>
#include <iterator>

namespace tulva::integrations::registry {

using frame::TextoDoMembro;

namespace {

// Translates status codes, operation letters, ids and webhook replies into the values that
// requests and log rows carry. Codes and letters are looked up by scanning small constant tables,
// with a fallback row when nothing matches. A reply is meant to pass through NormalizaResposta,
// then RespostaNoPadrao, then LeResposta, since the last two look for "message" and not
// "mensagem". The functions keep no state between calls.
struct FaixaStatus {
    int de, ate; // inclusive
    const char* situacao;
    const char* ultimaMensagem;
    int resolve;
};

// Rows are tried in order; a code in none of them is unknown.
const FaixaStatus kFaixas[] = {
    {200, 299, "Integração Concluida", "Integração OK", 0},
    {300, 414, "Integração Pendente (Cliente)", "Integração com pendências", 1},
    {500, 511, "Integração Pendente (Servidor)", "Integração com pendências", 1},
    {kStatusConexaoRecusada, kStatusConexaoRecusada, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", 1},
};
// Kept apart from kFaixas because with the Conexao table 999 has to come out as unknown.
const FaixaStatus kFaixaFalhaConsole = {kStatusFalha, kStatusFalha, "Integração Pendente (Falha)", "Integração com pendências", 1};
// The bounds of this row are never compared; it is the starting choice that stands when no range
// matches.
const FaixaStatus kDesconhecido = {0, 0, "ERRO DESCONHECIDO", "Integração com pendências", 1};

struct LetraOperacao {
    QChar letra; // QChar() for any other first character
    const char* metodoWebhook;
    const char* metodoCheckout;
    const char* identificador;
};

// The row without a letter must stay last, as OperacaoDaLetra takes the fallback by its position.
const LetraOperacao kLetras[] = {
    {u'I', "POST", "POST", "INCLUSÃO"},
    {u'U', "PUT", "PUT", "ALTERAÇÃO"},
    {u'G', "", "GET", "CONSULTA"},
    {u'D', "DELETE", "DELETE", "EXCLUSÃO"},
    {QChar(), "", "PATCH", "PATCH"},
};

} // namespace

// The console's scan leaves out the final entry of kFaixas, so the refusal has to remain the last
// one there. Status 450 lies between 414 and 500 and comes out as "ERRO DESCONHECIDO", pending; so
// does 10061 with the console's table.
SituacaoStatus SituacaoDoStatus(int status, TabelaStatus tabela)
{
    const FaixaStatus* faixa = &kDesconhecido;
    // The console shares the three ranges and has its failure row in place of the refusal.
    const std::size_t faixas = tabela == TabelaStatus::Console ? std::size(kFaixas) - 1 : std::size(kFaixas);
    for (std::size_t i = 0; i < faixas; ++i)
        if (status >= kFaixas[i].de && status <= kFaixas[i].ate) {
            faixa = &kFaixas[i];
            break;
        }
    if (tabela == TabelaStatus::Console && status == kStatusFalha) faixa = &kFaixaFalhaConsole;
    return {QString::fromUtf8(faixa->situacao), QString::fromUtf8(faixa->ultimaMensagem), faixa->resolve};
}

Operacao OperacaoDaLetra(const QString& texto)
{
    // front() needs a non-empty text, hence the test; the null character then matches no letter
    // and leaves the PATCH row chosen.
    const QChar primeira = texto.isEmpty() ? QChar() : texto.front();
    const LetraOperacao* escolhida = &kLetras[std::size(kLetras) - 1];
    for (const LetraOperacao& l : kLetras)
        if (!l.letra.isNull() && l.letra == primeira) {
            escolhida = &l;
            break;
        }
    return {QByteArray(escolhida->metodoWebhook), QByteArray(escolhida->metodoCheckout), QString::fromUtf8(escolhida->identificador)};
}

QString RetornaOperacao(const QString& operacao)
{
    if (operacao.startsWith(u'D')) return QStringLiteral("delete");
    if (operacao.startsWith(u'I')) return QStringLiteral("insert");
    return QStringLiteral("update");
}

Json NumeroDoId(const QString& id)
{
    // Whole numbers are tried first, so a long id does not lose digits by passing through a
    // double.
    if (const auto inteiro = platform::parseInteger(id)) return *inteiro;
    const double numero = platform::parseDecimal(id).value_or(0);
    // A decimal equal to 12 becomes the integer 12, while 12.5 stays a double. The bound lies just
    // under 2^53 (about 9.007e15), up to which a double holds every integer exactly, and it keeps
    // the cast within qint64.
    if (std::isfinite(numero) && numero == std::trunc(numero) && std::fabs(numero) < 9.0e15) return qint64(numero);
    return numero;
}

Json RetornaHeadJson(const QString& documento, const QString& operacao, const QString& idIntegracao)
{
    // ordered_json writes members in the order of insertion, so the order of these assignments is
    // the order in the document.
    Json cabeca = Json::object();
    cabeca["documento"] = documento.toStdString();
    cabeca["operacao"] = operacao.toStdString();
    cabeca["id_integracao"] = NumeroDoId(idIntegracao);
    return cabeca;
}

QString DocumentoErro(const QString& mensagem)
{
    Json erro = Json::object();
    // The code is a string, not a number. Building the document through Json also escapes quotes
    // and line breaks in the message.
    erro["errorCode"] = "404";
    erro["status"] = "Erro";
    erro["message"] = mensagem.toStdString();
    return QString::fromStdString(erro.dump());
}

QString MensagemForaDoPadrao()
{
    return QStringLiteral("Atenção Json fora do padrão esperado pelo Telvarro ERP! Campos esperados: status e message, "
                          "por favor verifique!");
}

QString NormalizaResposta(const QString& resposta)
{
    QString normalizada = resposta;
    const qsizetype onde = normalizada.indexOf(u"\"mensagem\"");
    // 10 is the length of "mensagem" with its two quotes (8 + 2). Later occurrences stay as
    // received.
    if (onde >= 0) normalizada.replace(onde, 10, QStringLiteral("\"message\""));
    return normalizada;
}

bool RespostaNoPadrao(const QString& resposta)
{
    return resposta.contains(u"status") && resposta.contains(u"message");
}

LeituraResposta LeResposta(const QString& resposta, const QString& modo)
{
    if (modo != u"N") return {resposta, std::nullopt};
    // The false argument makes a malformed text yield a discarded value instead of an exception;
    // that value, like an array, then fails is_object.
    const Json lido = Json::parse(resposta.toStdString(), nullptr, false);
    if (!lido.is_object()) return {resposta, QStringLiteral("A resposta do servidor não é um objeto JSON: ") + resposta.left(200)};
    const auto status = lido.find("status");
    // RespostaNoPadrao may have found the word deeper in the reply; without a top-level "status"
    // there is nothing to refuse.
    if (status == lido.end()) return {resposta, std::nullopt};
    if (TextoDoMembro(*status) == u"OK") return {QStringLiteral("OK"), std::nullopt};
    const auto mensagem = lido.find("message");
    // Without a "message" the failure is still set, holding an empty text, so callers must test
    // its presence and not its content.
    return {resposta, mensagem == lido.end() ? QString() : TextoDoMembro(*mensagem)};
}

} // namespace tulva::integrations::registry
