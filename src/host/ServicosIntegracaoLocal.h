#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::host {

// The one stand-in of the REST peers of the integration registry, on 127.0.0.1 at a port of its
// own, for the tests, the host's roads and the demo. Every method on every path is answered: by
// default as a webhook answers an accepted document (200, {"status":"OK","message":...}); a path
// whose answer a test set (responde) with that answer: its status and body, after a delay, or cut
// short after half its body (the connection closed mid-answer). It keeps every call, in order:
// method, path, query, headers (Authorization left out), body, and the Basic login's user and
// whether it carried the login set with defineLogin (never the password). The rooms that call
// other peers (card checkout, monitoring services) extend this one stand-in.
class ServicosIntegracaoLocal {
public:
    ServicosIntegracaoLocal();  // listening when made
    ~ServicosIntegracaoLocal(); // stops; an answer still delayed is cut short

    ServicosIntegracaoLocal(const ServicosIntegracaoLocal&) = delete;
    ServicosIntegracaoLocal& operator=(const ServicosIntegracaoLocal&) = delete;

    QString url() const; // http://127.0.0.1:<port>
    int porta() const;

    struct Chamada {
        QString metodo;
        QString caminho;                           // without the query
        QString alvo;                              // path and query as sent (still percent-encoded)
        QByteArray consulta;                       // the query as it arrived
        QList<QPair<QString, QString>> cabecalhos; // Authorization left out
        QByteArray corpo;
        QString basicaUsuario;                     // the Basic login's user, never its password
        bool basicaAceita = false;                 // it carried defineLogin's user and password
        bool portadorAceito = false;               // it carried a bearer token the checkout issued (never the token)
        QString cabecalho(const QString& nome) const; // the first of the name, ignoring case
    };
    QList<Chamada> chamadas() const;
    void limpaChamadas();

    // The Basic login the calls are checked against (Chamada::basicaAceita); a call is answered
    // whatever it carried.
    void defineLogin(const QString& usuario, const QString& senha);

    struct Resposta {
        int status = 200;
        QByteArray corpo;
        int atrasoMs = 0;         // the wait before the answer is sent
        bool cortaNoMeio = false; // half the body sent, then the connection closed
    };
    // The path's answer until restaura; the call is still kept.
    void responde(const QString& caminho, const Resposta& resposta);
    void restaura(const QString& caminho);
    // Only the n-th call of the path from now on (1 the next one) answers resposta, the others as
    // they would (one item of several refused, say); restaura ends it too.
    void respondeNaChamada(const QString& caminho, int n, const Resposta& resposta);

    // The default answer: {"status":"OK","message":"Documento recebido"}.
    static QByteArray RespostaAceita();

    // The routing and trip-release service (layout "P") at the paths its resources have in the
    // registry (tests/support/seeds/integracoes.sql and the demo): the token, the loading
    // confirmation, the release (any route id in place of ":idRoute"), the release query and the
    // reversal, each answering its scripted status and body, after its delay or cut short, until
    // restauraRoteirizador. By default they answer as the service does when all goes well. A path
    // scripted with responde answers that instead (one route's release, say).
    static constexpr const char* kCaminhoTokenRoteirizador = "/api/autenticacao";
    static constexpr const char* kCaminhoConfirmacao = "/api/carregamento/confirmar";
    static constexpr const char* kCaminhoLiberacao = "/api/viagem/:idRoute/liberar";
    static constexpr const char* kCaminhoConsultaLiberacao = "/api/viagem/:idRoute/liberacao";
    static constexpr const char* kCaminhoReversao = "/api/viagem/:idRoute/reverter";
    struct Roteirizador {
        Resposta token;             // roteirizadorPadrao(): 200, {"token": tokenRoteirizador()}
        Resposta confirmacao{200, R"({"message":"Carregamento confirmado"})"};
        Resposta liberacao{202, R"({"status":"PROCESSING"})"};
        Resposta consultaLiberacao{200, R"({"status":"DONE"})"};
        Resposta reversao{200, R"({"status":"REVERTED"})"};
    };
    // The routes as they answer by default; the token's body holds tokenRoteirizador().
    Roteirizador roteirizadorPadrao() const;
    void respondeRoteirizador(const Roteirizador& rotas);
    void restauraRoteirizador();
    QString tokenRoteirizador() const;

    // The delivery-monitoring service (layout "X") at the paths under kPrefixoRavex, once
    // ligaRavex was called: the password grant at kCaminhoTokenRavex answers an access token; the
    // named routes answer as the service does, {"success":true,"data":...} or {"success":false,...}:
    // viagens-faturadas (POST a trip, new id), .../identificador/<romaneio> (GET: the romaneio's
    // last trip not cancelled, {"data":{"id":...}}, else 404), <trip>/entregas (POST), .../entregas/
    // <point> (GET: the trip's delivery sent for that reference point), .../<delivery>/notas-fiscais
    // (POST), .../notas-fiscais/<note>/itens (POST), <trip>/cancelar (PUT: the trip cancelled, its
    // lookups no longer find it and nothing more is taken under it; a second one refused with
    // "success" false); tipos-veiculo, veiculos, grupos-referencia, pontos-referencia, produtos,
    // pedidos and pedidos/<id>/itens (POST, a new id; PUT of veiculos or pontos-referencia keeps the
    // body's "id"); transportadoras/cnpj/<n>, paises/<p>/estados/<s>, estados/<id>/cidades/<name>
    // (GET: not found unless scripted); rotas and rotas/<id>/itens (GET: empty arrays, no plan is
    // held); roteiros/<n>/cancelar and roteiros/<n>/pedidos/cancelar (PUT: accepted once per plan).
    // Ids are {"data":"RVX-<n>"}, numbered from 1 in the order accepted; an unknown trip, delivery,
    // note or path 404 with "success" false. A path scripted with responde or respondeNaChamada
    // answers that instead (one note refused, the routes of a day), and is not recorded.
    static constexpr const char* kPrefixoRavex = "/ravex/";
    static constexpr const char* kCaminhoTokenRavex = "/oauth/token";
    void ligaRavex();

    // The card checkout at the paths under kPrefixoCheckout, once ligaCheckout was called: "token"
    // (POST with the client's Basic id and secret: {"access_token", "token_type" "bearer",
    // "expires_in" expiraEm seconds}, a new token each time; another login 401); every other path
    // wants a bearer token it issued (else 401): "products" (POST: a new link "lnk-<n>" with the
    // body's "name" and "price" and its "shortUrl"), "products/<id>" (PUT: the body's name and
    // price; GET: the link; DELETE: 204; an unknown link 404), "products/<id>/payments" (the
    // payment scripted for the link: {"orders":[{"orderNumber", "payment": {...}}]}; none:
    // {"orders":[]}; one scripted expirado: 404 with an empty body), "orders/<number>" (the payment
    // scripted for the order number: {"cart":{"items":[{"unitPrice"}]}, "payment": {...}}; none
    // 404) and "orders/<number>/capture" or "/void" (with or without "?amount="; {"status": the
    // number scripted, by default 2 for a capture and 5 for a void}). A path scripted with
    // responde answers that instead.
    static constexpr const char* kPrefixoCheckout = "/checkout/";
    struct PagamentoCheckout {
        QString status = QStringLiteral("PAID");   // the provider's text
        qint64 centavos = 0;                       // "price" of a link's payment, "unitPrice" of an order's item
        QString orderNumber;                       // a link's payment's order number
        QString criado = QStringLiteral("2026-12-01T13:00:00.000Z");    // "createdDate"
        QString finalizado = QStringLiteral("2026-12-01T13:05:00.000Z"); // "finishedDate" ("" none)
        QString bandeira, codigoAutorizacao;      // "brand", "authorizationCode" ("" none)
        bool semItens = false;                     // an order whose "cart"."items" is empty
        bool expirado = false;                     // a link's payments answering 404 with an empty body
    };
    void ligaCheckout(const QString& clientId, const QString& clientSecret, int expiraEm = 1200);
    void definePagamentoLink(const QString& idLink, const PagamentoCheckout& pagamento);
    void definePedidoCheckout(const QString& orderNumber, const PagamentoCheckout& pagamento);
    void defineStatusTransacao(const QString& orderNumber, int captura, int cancelamento);
    // A link the provider holds already (one made before this stand-in started).
    void defineLinkCheckout(const QString& idLink, qint64 centavos);
    int tokensEmitidos() const;
    // The checkout's tokens issued, in order (a test looks for each of them where none may be).
    QStringList tokensCheckout() const;
    QStringList linksCheckout() const; // the links held, by id

private:
    struct Estado;
    std::unique_ptr<Estado> estado_;
};

} // namespace tulva::host
