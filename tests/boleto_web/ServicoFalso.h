#pragma once

// The boleto web service of the tests: a FakeHttpServer on 127.0.0.1 that answers the client's
// endpoints with what each test scripts (any status, a body that is no JSON, a slow answer) and
// keeps every call it got, in order.

#include "boleto_web/ClientePlugBoleto.h"
#include "support/FakeHttpServer.h"
#include "support/PrintTexts.h"

#include <httplib.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tulva::boleto_web::teste {

struct Resposta {
    int status = 200;
    std::string corpo;
    std::string tipo = "application/json";
    int esperaMs = 0; // the answer comes this late
};

struct Chamada {
    std::string metodo;
    std::string rota;      // the endpoint's name, as scripted ("POST /api/v1/boletos/lote")
    std::string alvo;      // path and query as sent
    std::string parametro; // the path's id or protocol, decoded; "" when none
    std::string idIntegracao; // the query's IdIntegracao, decoded
    std::string corpo;
    std::string cnpjSh, tokenSh, cnpjCedente, tipo, autorizacao;
};

inline Json Envelope(const Json& dados) { return Json{{"_dados", dados}}; }

// The endpoints the service answers, by the names a test scripts them with.
inline const std::string kBoletos = "GET /api/v1/boletos";
inline const std::string kLote = "POST /api/v1/boletos/lote";
inline const std::string kImpressao = "POST /api/v1/boletos/impressao/lote";
inline const std::string kArquivo = "GET /api/v1/boletos/impressao/lote/(.+)";
inline const std::string kRemessas = "POST /api/v1/remessas/lote";
inline const std::string kRetornos = "POST /api/v1/retornos";
inline const std::string kRetorno = "GET /api/v1/retornos/(.+)";
inline const std::string kContas = "POST /api/v1/cedentes/contas";
inline const std::string kConvenios = "POST /api/v1/cedentes/contas/convenios";
inline const std::string kConvenio = "PUT /api/v1/cedentes/contas/convenios/(.+)";
inline const std::string kConta = "PUT /api/v1/cedentes/contas/(.+)";
inline const std::string kAlteracao = "POST /api/v1/boletos/altera/lote";
inline const std::string kAlteracaoResultado = "GET /api/v1/boletos/altera/lote/(.+)";
inline const std::string kBaixa = "POST /api/v1/boletos/baixa/lote";
inline const std::string kBaixaResultado = "GET /api/v1/boletos/baixa/lote/(.+)";

class ServicoFalso {
public:
    using Roteiro = std::function<Resposta(const Chamada&)>;

    ServicoFalso() { monta(); }
    ServicoFalso(const QString& certificado, const QString& chave) : servidor_(certificado, chave) { monta(); }

    // What a route answers from now on (one answer each call, the last one kept).
    void responde(const std::string& rota, Roteiro roteiro)
    {
        std::lock_guard lock(mutex_);
        roteiros_[rota] = std::move(roteiro);
    }
    void responde(const std::string& rota, Resposta resposta)
    {
        responde(rota, [resposta](const Chamada&) { return resposta; });
    }
    // Answers in turn, the last one repeated.
    void emSequencia(const std::string& rota, std::vector<Resposta> respostas)
    {
        auto fila = std::make_shared<std::deque<Resposta>>(respostas.begin(), respostas.end());
        responde(rota, [fila](const Chamada&) {
            Resposta r = fila->front();
            if (fila->size() > 1) fila->pop_front();
            return r;
        });
    }

    std::vector<Chamada> chamadas() const
    {
        std::lock_guard lock(mutex_);
        return chamadas_;
    }
    std::vector<Chamada> chamadas(const std::string& rota) const
    {
        std::vector<Chamada> escolhidas;
        for (const Chamada& c : chamadas())
            if (c.rota == rota) escolhidas.push_back(c);
        return escolhidas;
    }

    QString url() const { return servidor_.url(); }

    ConfiguracaoPlugBoleto configuracao() const
    {
        ConfiguracaoPlugBoleto c;
        c.endereco = url();
        c.enderecoLote = url();
        c.cnpjSh = QStringLiteral("11222333000181");
        c.cnpjCedente = QStringLiteral("44555666000172");
        c.tokenSh = QString::fromLatin1(kToken);
        c.tempoLimiteMs = 5000;
        c.esperaPdfMs = 0;
        c.esperaImpressaoMs = 0;
        c.esperaAlteracaoMs = 0;
        c.esperaBaixaMs = 0;
        return c;
    }

    // A token the tests look for in every message: it must never be there.
    static constexpr const char* kToken = "0f1e2d3c4b5a69788796a5b4c3d2e1f0";

private:
    void monta()
    {
        // An agreement's address is found before an account's, whose pattern it also matches.
        for (const std::string* nome : {&kBoletos, &kLote, &kImpressao, &kArquivo, &kRemessas, &kRetornos, &kRetorno, &kContas,
                                        &kConvenios, &kConvenio, &kConta,
                                        &kAlteracao, &kAlteracaoResultado, &kBaixa, &kBaixaResultado})
            rota(nome->substr(0, nome->find(' ')), nome->substr(nome->find(' ') + 1));
        servidor_.start();
    }

    void rota(const std::string& metodo, const std::string& padrao)
    {
        const std::string nome = metodo + " " + padrao;
        auto atende = [this, nome, metodo](const httplib::Request& req, httplib::Response& res) {
            Chamada c{metodo, nome, req.target, req.matches.size() > 1 ? std::string(req.matches[1]) : std::string(),
                      req.has_param("IdIntegracao") ? req.get_param_value("IdIntegracao") : req.get_param_value("idIntegracao"),
                      req.body, req.get_header_value("cnpj-sh"),
                      req.get_header_value("token-sh"), req.get_header_value("cnpj-cedente"),
                      req.get_header_value("Content-Type"), req.get_header_value("Authorization")};
            c.parametro = httplib::detail::decode_url(c.parametro, false);
            Roteiro roteiro;
            {
                std::lock_guard lock(mutex_);
                chamadas_.push_back(c);
                auto it = roteiros_.find(nome);
                if (it != roteiros_.end()) roteiro = it->second;
            }
            const Resposta r = roteiro ? roteiro(c) : Resposta{404, "{}"};
            if (r.esperaMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(r.esperaMs));
            res.status = r.status;
            res.set_content(r.corpo, r.tipo.c_str());
        };
        if (metodo == "GET") servidor_.get(padrao, atende);
        else if (metodo == "PUT") servidor_.put(padrao, atende);
        else servidor_.post(padrao, atende);
    }

    mutable std::mutex mutex_;
    std::map<std::string, Roteiro> roteiros_;
    std::vector<Chamada> chamadas_;
    test::FakeHttpServer servidor_; // last: it stops before what its routes use goes
};

} // namespace tulva::boleto_web::teste
