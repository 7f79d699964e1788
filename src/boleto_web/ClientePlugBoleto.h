#pragma once

// The client of the boleto web service: its settings, the HTTP calls with the service's headers,
// the endpoints and the reading of its answers. The operations (registration, PDFs, remittance
// batches, returns) are built on it; nothing here lives between two operations.

#include "platform/Error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

namespace tulva::boleto_web {

// The JSON of the service's bodies and answers: members keep the order they were added in (the
// field maps fix it), integers stay exact, text is UTF-8.
using Json = nlohmann::ordered_json;

// The settings of section [boleto_web], read before each operation (PlugBoletoCriaHTTP).
struct ConfiguracaoPlugBoleto {
    QString endereco;       // endereco: the service's root, scheme, host and port, no final "/"
    QString enderecoLote;   // endereco_lote: the root of the PDF downloads and agreement updates
    QString cnpjSh;         // cnpj_sh: the software house's CNPJ, header cnpj-sh
    QString tokenSh;        // token_sh: its token, header token-sh; never shown anywhere
    QString cnpjCedente;    // cnpj_cedente: the payee's CNPJ, header cnpj-cedente (cnpj_sh when empty)
    QString certificadosCa; // certificados_ca: PEM file of the authorities the service's
                            // certificate is checked against; empty: the system's
    int tempoLimiteMs = 60000;      // tempo_limite (seconds): the longest a call may take
    int esperaPdfMs = 5000;         // espera_pdf (seconds): the wait before a title's PDF is fetched
    int esperaImpressaoMs = 6000;   // espera_impressao (seconds): the same for a joint PDF
    int esperaAlteracaoMs = 5000;   // espera_alteracao (seconds): the wait before an alteration batch's result
    int esperaBaixaMs = 2500;       // espera_baixa (seconds): the same for a write-off batch

    static ConfiguracaoPlugBoleto Le();
};

// The service answered with a status of 400 or more: the status and the answer's body travel
// with the error; its text names the host and path, never a header.
class ErroProtocoloPlugBoleto : public platform::Error {
public:
    ErroProtocoloPlugBoleto(int status, QByteArray corpo, const QString& destino);
    int status() const { return status_; }
    const QByteArray& corpo() const { return corpo_; }
    QString textoCorpo() const { return QString::fromUtf8(corpo_); }

private:
    int status_;
    QByteArray corpo_;
};

// The endpoints: the root of the setting followed by the fixed path (and the id or protocol,
// URL-encoded). A root that is not set is refused with platform::Error.
QString PlugBoletoURLBoletos(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLBoletosLote(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLImpressaoLote(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLImpressaoLoteArquivo(const ConfiguracaoPlugBoleto& c, const QString& protocolo);
QString PlugBoletoURLRemessasLote(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLRetornos(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLRetorno(const ConfiguracaoPlugBoleto& c, const QString& protocolo);
QString PlugBoletoURLContas(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLConta(const ConfiguracaoPlugBoleto& c, const QString& idConta);
QString PlugBoletoURLConvenios(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLConvenio(const ConfiguracaoPlugBoleto& c, const QString& idConvenio);
// The alteration and write-off batches and their results.
QString PlugBoletoURLAlteracaoLote(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLAlteracaoLoteResultado(const ConfiguracaoPlugBoleto& c, const QString& protocolo);
QString PlugBoletoURLBaixaLote(const ConfiguracaoPlugBoleto& c);
QString PlugBoletoURLBaixaLoteResultado(const ConfiguracaoPlugBoleto& c, const QString& protocolo);

// The query of a boleto lookup: "?IdIntegracao=" and the ids, each URL-encoded, joined by ","
// (no blanks, no quotes added).
QString ConsultaIdIntegracao(const QStringList& ids);
// The id list as a JSON array built by the library: an id that reads as a JSON number is sent
// as that number (the service takes them so), any other as a string, whatever it holds.
Json ListaIdsJson(const QStringList& ids);

// One client: every call carries the content type, cnpj-sh, token-sh and cnpj-cedente, over
// the configured time-out and authorities. No credentials of ours are sent.
class ClientePlugBoleto {
public:
    explicit ClientePlugBoleto(ConfiguracaoPlugBoleto configuracao);

    const ConfiguracaoPlugBoleto& configuracao() const { return c_; }

    // The answer's body of a status below 400; ErroProtocoloPlugBoleto from 400 on;
    // platform::HttpError when no answer came (time-out, refused, a certificate not trusted).
    QByteArray get(const QString& url);
    QByteArray post(const QString& url, const Json& corpo);
    QByteArray put(const QString& url, const Json& corpo);
    // The same, the answer read as a JSON object (anything else is refused with a message
    // naming host and path).
    Json getJson(const QString& url);
    Json postJson(const QString& url, const Json& corpo);

    int status() const { return status_; }     // of the last answer
    const QString& destino() const { return destino_; } // host and path of the last call

    // The answer as a JSON object, or platform::Error naming the host and path of the last call.
    Json LeResposta(const QByteArray& corpo) const;

private:
    QByteArray chama(const QByteArray& metodo, const QString& url, const QByteArray& corpo);

    ConfiguracaoPlugBoleto c_;
    int status_ = 0;
    QString destino_;
};

// A client with the settings of now.
ClientePlugBoleto PlugBoletoCriaHTTP();

// Members of an answer. A member that is missing, or of the wrong kind, is refused with
// platform::Error naming the member and where the answer came from.
const Json& Membro(const Json& objeto, const char* nome, const QString& destino);
// A member "as text": a string's text; any other value's JSON text (an empty array is "[]");
// a missing member is an empty text.
QString TextoMembro(const Json& objeto, const char* nome);
QString TextoJson(const Json& valor);

// `protocolo` of `_dados`.
QString ProtocoloPlugBoleto(const Json& resposta, const QString& destino);
// "SUCESSO" when `_sucesso` of `_dados` is not an empty array, else "ERRO".
QString StatusRespostaPlugBoleto(const Json& resposta);
// `idintegracao` of the first item of `_sucesso` of `_dados`; empty when there is none.
QString IdIntegracaoRespostaPlugBoleto(const Json& resposta);
// The field messages (`erros` of `_erro`) of the first item of `_falha`: the object's JSON text,
// its members in the service's order, without its braces ("SacadoCPFCNPJ":"inválido","TituloValor":
// "obrigatório"); an `erros` that is no object, or an `_erro` without `erros`, as TextoJson
// gives it (a text as it stands); empty when `_falha` has no first item with `_erro`.
QString ErrosRespostaPlugBoleto(const Json& resposta);
// Every boleto state goes on (the states "FALHA", "SALVO" and "REJEITADO" are named, none is
// held back): the PDF operation expects boletos in "FALHA" to reach its print request.
bool SituacaoAceitaPlugBoleto(const QString& situacao);

// The text in plain US-ASCII: accented Latin letters by their plain letters, any other
// character outside ASCII by "?".
QString RemoveAcento(const QString& texto);

} // namespace tulva::boleto_web
