// A stand-in of the integration registry's REST peers on 127.0.0.1.
#include "host/ServicosIntegracaoLocal.h"

#include "platform/Error.h"

#include <httplib.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QUrl>
#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace tulva::host {

// Holds the HTTP server, its listening thread and the state shared by the request handlers and the
// test. atende takes each request: registra parses and keeps it, then the answer is chosen from
// what the test scripted or from the built-in routes, which read and change the records held here.
// The handlers run on httplib's threads while the test calls the public methods, so the mutable
// members are touched under mutex. porta and token are the exceptions: they are set during
// construction and only read afterwards.
struct ServicosIntegracaoLocal::Estado {
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    mutable std::mutex mutex;
    std::condition_variable parada;
    bool parando = false;
    QList<Chamada> chamadas;
    std::map<QString, Resposta> respostas;
    // An answer for one single call of a path. vistas counts the calls seen since the script was
    // set, and the answer is given when it reaches n, counted from 1: with n = 2 the first call is
    // answered as usual, the second gets resposta, the third is answered as usual again.
    struct NaChamada {
        int n = 0, vistas = 0;
        Resposta resposta;
    };
    std::map<QString, NaChamada> naChamada;
    QString usuario, senha;
    std::optional<Roteirizador> roteirizador;
    bool ravex = false;
    int proximoIdRavex = 1;

    // The card checkout's login, its tokens issued, links and scripted payments.
    struct Checkout {
        QString clientId, clientSecret;
        int expiraEm = 1200;
        // Tokens are only ever added, so an earlier one stays accepted after a newer one is
        // issued. expiraEm is merely reported to the client; no token lapses here with time.
        QStringList tokens;
        int proximoLink = 1;
        std::map<QString, QJsonObject> links;
        std::map<QString, PagamentoCheckout> pagamentosLink, pedidos;
        // By order number: the status answered to a capture first, to a void second.
        std::map<QString, std::pair<int, int>> statusTransacao;
    };
    std::optional<Checkout> checkout;
    QString token = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    // The routing service's answer for a path of its routes; none for any other path.
    std::optional<Resposta> rotaRoteirizador(const QString& caminho) const
    {
        if (!roteirizador) return std::nullopt;
        // Matches a path against a route whose ":idRoute" (8 characters, hence the + 8) stands for
        // one non-empty segment. For a model "/a/:idRoute/b", "/a/7/b" matches, while "/a//b"
        // fails the length test and "/a/7/8/b" fails on the slash within the id. The strict length
        // test also keeps the prefix and the suffix from overlapping.
        const auto casa = [&caminho](const char* modelo) {
            const QString m = QString::fromLatin1(modelo);
            const qsizetype marcador = m.indexOf(u":idRoute");
            if (marcador < 0) return caminho == m;
            const QString antes = m.left(marcador), depois = m.mid(marcador + 8);
            return caminho.size() > antes.size() + depois.size() && caminho.startsWith(antes) && caminho.endsWith(depois)
                   && !caminho.mid(antes.size(), caminho.size() - antes.size() - depois.size()).contains(u'/');
        };
        if (casa(kCaminhoTokenRoteirizador)) return roteirizador->token;
        if (casa(kCaminhoConfirmacao)) return roteirizador->confirmacao;
        if (casa(kCaminhoLiberacao)) return roteirizador->liberacao;
        if (casa(kCaminhoConsultaLiberacao)) return roteirizador->consultaLiberacao;
        if (casa(kCaminhoReversao)) return roteirizador->reversao;
        return std::nullopt;
    }

    // The delivery-monitoring service's records, kept per romaneio: a trip by its identifier, its
    // deliveries (with the reference point they were sent for), notes and items; the master data
    // sent; the routing plans cancelled. Ids are "RVX-<n>", numbered from 1 in the order accepted.
    struct EntregaRavex {
        QString ponto;
        std::map<QString, QStringList> notas; // note id -> its items' ids
    };
    struct ViagemRavex {
        QString identificador;
        bool cancelada = false;
        std::map<QString, EntregaRavex> entregas;
    };
    std::map<QString, ViagemRavex> viagensRavex;          // by the trip's id
    // A later trip with the same number replaces the entry, so the lookup by number finds the
    // newest one only; the earlier trip is still reachable by its own id.
    std::map<QString, QString> viagemPorIdentificador;    // the romaneio's number -> its last trip id
    std::map<QString, QString> roteirosCancelados;         // plan number -> "rota" and/or "pedidos"

    // One counter serves trips, deliveries, notes, items and master data, so an id is not repeated
    // across kinds: a trip RVX-1 may have a delivery RVX-2 and that a note RVX-3.
    QByteArray novoIdRavex() { return QByteArray("RVX-") + QByteArray::number(proximoIdRavex++); }
    static Resposta AceitoRavex(const QByteArray& dado)
    {
        return {200, QByteArray(R"({"success":true,"data":")") + dado + "\"}"};
    }
    static Resposta AchadoRavex(const QString& id)
    {
        return {200, QByteArray(R"({"success":true,"data":{"id":")") + id.toUtf8() + "\"}}"};
    }
    // The messages are literals of this file, placed between the quotes without escaping, so a new
    // one must hold no quote or backslash. Some refusals carry status 200, and then only
    // "success":false tells them from an acceptance.
    static Resposta RecusaRavex(int status, const char* mensagem)
    {
        return {status, QByteArray(R"({"success":false,"message":")") + mensagem + "\"}"};
    }
    // Reads a top-level field as text whether the client sent a string or a number. The 15 digits
    // keep a long numeric id whole: 12345678 stays "12345678", where the default precision would
    // give "1.23457e+07". A body that is not a JSON object, or a field that is absent, gives an
    // empty string.
    static QString TextoJson(const QByteArray& corpo, const char* campo)
    {
        const QJsonValue v = QJsonDocument::fromJson(corpo).object().value(QLatin1String(campo));
        return v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : v.toString();
    }
    // A cancelled trip counts as not found, so it takes no more deliveries, notes or items and
    // cannot be cancelled twice, though its record stays in the map. Call it with the mutex held.
    ViagemRavex* viagemAberta(const QString& id)
    {
        const auto v = viagensRavex.find(id);
        return v == viagensRavex.end() || v->second.cancelada ? nullptr : &v->second;
    }

    // The delivery-monitoring service's answer (under the mutex), by its named routes.
    Resposta rotaRavex(const Chamada& c)
    {
        // Tested ahead of the prefix, and answered whatever the method or the credentials are.
        if (c.caminho == QLatin1String(kCaminhoTokenRavex)) return {200, QByteArray(R"({"access_token":")") + token.toUtf8() + "\"}"};
        if (!c.caminho.startsWith(QLatin1String(kPrefixoRavex))) return {200, RespostaAceita()};
        const QStringList s = c.caminho.mid(qsizetype(std::strlen(kPrefixoRavex))).split(u'/');
        // The size is checked first, so a path too short for a route simply does not match it and
        // no segment is read out of range.
        const auto e = [&s](qsizetype i, const char* texto) { return s.size() > i && s[i] == QLatin1String(texto); };
        const bool get = c.metodo == u"GET", post = c.metodo == u"POST", put = c.metodo == u"PUT";
        const qsizetype n = s.size();

        if (e(0, "viagens-faturadas")) {
            if (n == 1 && post) {
                const QByteArray id = novoIdRavex();
                const QString identificador = TextoJson(c.corpo, "identificador");
                viagensRavex[QString::fromLatin1(id)] = {identificador, false, {}};
                viagemPorIdentificador[identificador] = QString::fromLatin1(id);
                return AceitoRavex(id);
            }
            // Must come before the segment after "viagens-faturadas" is read as a trip id, or
            // "identificador" itself would be looked up as one.
            if (n == 3 && get && e(1, "identificador")) {
                const auto v = viagemPorIdentificador.find(s[2]);
                if (v == viagemPorIdentificador.end() || !viagemAberta(v->second)) return RecusaRavex(404, "Viagem faturada não encontrada");
                return AchadoRavex(v->second);
            }
            ViagemRavex* viagem = n >= 2 ? viagemAberta(s[1]) : nullptr;
            // Handled before the general 404 below because an unknown or already cancelled trip is
            // refused here with status 200 and success false.
            if (n == 3 && put && e(2, "cancelar")) {
                if (!viagem) return RecusaRavex(200, "Viagem faturada não encontrada ou já cancelada");
                viagem->cancelada = true;
                return AceitoRavex("Viagem cancelada");
            }
            if (!viagem) return RecusaRavex(404, "Viagem faturada não encontrada");
            if (n == 3 && post && e(2, "entregas")) {
                const QByteArray id = novoIdRavex();
                viagem->entregas[QString::fromLatin1(id)] = {TextoJson(c.corpo, "pontoReferenciaId"), {}};
                return AceitoRavex(id);
            }
            if (n == 4 && get && e(2, "entregas")) {
                // The map is ordered by the id's text, so when two deliveries were sent for the
                // same reference point, the one found is the first in that order: RVX-10 comes
                // before RVX-2.
                for (const auto& [id, entrega] : viagem->entregas)
                    if (entrega.ponto == s[3]) return AchadoRavex(id);
                return RecusaRavex(404, "Entrega não encontrada");
            }
            // The nested paths are resolved level by level:
            // "viagens-faturadas/RVX-1/entregas/RVX-2/notas-fiscais" has 5 segments and adds a
            // note, and two more, "/RVX-3/itens", add an item to that note. A path of another
            // shape gives end(), so it gets the same 404 as an unknown id.
            const auto entrega = n >= 5 && e(2, "entregas") && e(4, "notas-fiscais") ? viagem->entregas.find(s[3]) : viagem->entregas.end();
            if (entrega == viagem->entregas.end()) return RecusaRavex(404, "Entrega não encontrada");
            if (n == 5 && post) {
                const QByteArray id = novoIdRavex();
                entrega->second.notas[QString::fromLatin1(id)] = {};
                return AceitoRavex(id);
            }
            const auto nota = n == 7 && post && e(6, "itens") ? entrega->second.notas.find(s[5]) : entrega->second.notas.end();
            if (nota == entrega->second.notas.end()) return RecusaRavex(404, "Nota fiscal não encontrada");
            const QByteArray id = novoIdRavex();
            nota->second.append(QString::fromLatin1(id));
            return AceitoRavex(id);
        }
        // Master data: each record sent is accepted with an id; an update keeps the record's id.
        if (n == 1 && post && (e(0, "tipos-veiculo") || e(0, "veiculos") || e(0, "grupos-referencia") || e(0, "pontos-referencia") || e(0, "produtos")))
            return AceitoRavex(novoIdRavex());
        if (n == 1 && put && (e(0, "veiculos") || e(0, "pontos-referencia"))) {
            const QString id = TextoJson(c.corpo, "id");
            return AceitoRavex(id.isEmpty() ? novoIdRavex() : id.toUtf8());
        }
        // Carriers and the service's own geography are not held here: a carrier, state or city is
        // found only when a test scripts its answer.
        if (n == 3 && get && e(0, "transportadoras") && e(1, "cnpj")) return RecusaRavex(404, "Transportadora não encontrada");
        if (n == 4 && get && e(0, "paises") && e(2, "estados")) return RecusaRavex(404, "Estado não encontrado");
        if (n == 4 && get && e(0, "estados") && e(2, "cidades")) return RecusaRavex(404, "Cidade não encontrada");
        // An order's items are taken for any order id: an order sent in an earlier run keeps its id.
        if ((n == 1 && post && e(0, "pedidos")) || (n == 3 && post && e(0, "pedidos") && e(2, "itens"))) return AceitoRavex(novoIdRavex());
        // Routing: no plan is held, so the routes and their items are empty arrays.
        if (n == 1 && get && e(0, "rotas")) return {200, R"({"success":true,"data":[]})"};
        if (n == 3 && get && e(0, "rotas") && e(2, "itens")) return {200, R"({"success":true,"data":[]})"};
        // Two separate cancellations of a plan: "roteiros/55/cancelar" marks "rota;" and
        // "roteiros/55/pedidos/cancelar" marks "pedidos;". They may come in either order, and each
        // is accepted once per plan number; a repeat is refused with status 200. The plan need not
        // be known, as the entry is created on first use.
        if (put && e(0, "roteiros") && n >= 3 && ((n == 3 && e(2, "cancelar")) || (n == 4 && e(2, "pedidos") && e(3, "cancelar")))) {
            QString& cancelado = roteirosCancelados[s[1]];
            const QString parte = n == 3 ? QStringLiteral("rota;") : QStringLiteral("pedidos;");
            if (cancelado.contains(parte)) return RecusaRavex(200, n == 3 ? "Rota já cancelada" : "Pedidos já cancelados");
            cancelado += parte;
            return AceitoRavex(n == 3 ? "Rota cancelada" : "Pedidos cancelados");
        }
        // A resource named above but called with a method or a number of segments it does not take
        // also ends here.
        return RecusaRavex(404, "Recurso não encontrado");
    }

    // The price, in cents as text (1050 gives "1050"), goes only into a link's payment; an order's
    // answer carries its amount in the cart item instead. Empty optional values are left out
    // rather than sent as empty strings.
    static QJsonObject PagamentoJson(const PagamentoCheckout& p, bool doPedido)
    {
        QJsonObject pagamento{{QStringLiteral("status"), p.status}, {QStringLiteral("createdDate"), p.criado}};
        if (!doPedido) pagamento.insert(QStringLiteral("price"), QString::number(p.centavos));
        if (!p.finalizado.isEmpty()) pagamento.insert(QStringLiteral("finishedDate"), p.finalizado);
        if (!p.bandeira.isEmpty()) pagamento.insert(QStringLiteral("brand"), p.bandeira);
        if (!p.codigoAutorizacao.isEmpty()) pagamento.insert(QStringLiteral("authorizationCode"), p.codigoAutorizacao);
        return pagamento;
    }
    static Resposta Documento(int status, const QJsonObject& o) { return {status, QJsonDocument(o).toJson(QJsonDocument::Compact)}; }

    // The card checkout's answer (under the mutex), by its named routes.
    Resposta rotaCheckout(const Chamada& c, bool basicaDoCliente, const QString& portador)
    {
        // atende calls this only after checking, under the same lock, that checkout is set.
        Checkout& k = *checkout;
        // The segments as sent, each decoded on its own: an encoded "/" stays inside its segment.
        const QString alvo = c.alvo.section(u'?', 0, 0);
        QStringList s;
        for (const QString& parte : alvo.mid(qsizetype(std::strlen(kPrefixoCheckout))).split(u'/'))
            s << QUrl::fromPercentEncoding(parte.toUtf8());
        const qsizetype n = s.size();
        const auto recusa = [](int status, const char* mensagem) {
            return Documento(status, {{QStringLiteral("message"), QString::fromUtf8(mensagem)}});
        };
        // The one route answered without a bearer token, since it hands them out. It asks for the
        // client's Basic login as registra compared it.
        if (n == 1 && s[0] == u"token") {
            if (c.metodo != u"POST" || !basicaDoCliente) return recusa(401, "Credenciais inválidas");
            const QString token = QStringLiteral("chk-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
            k.tokens << token;
            return Documento(200, {{QStringLiteral("access_token"), token}, {QStringLiteral("token_type"), QStringLiteral("bearer")},
                                   {QStringLiteral("expires_in"), k.expiraEm}});
        }
        if (portador.isEmpty() || !k.tokens.contains(portador)) return recusa(401, "Token inválido");
        const QJsonObject corpo = QJsonDocument::fromJson(c.corpo).object();
        if (s[0] == u"products") {
            if (n == 1 && c.metodo == u"POST") {
                // The counter only grows, so the number of a deleted link is not given to the next
                // one.
                const QString id = QStringLiteral("lnk-%1").arg(k.proximoLink++);
                // The request's key is "Type" with a capital, and JSON keys are case-sensitive;
                // the link is kept and answered with "type".
                QJsonObject link{{QStringLiteral("id"), id}, {QStringLiteral("shortUrl"), QStringLiteral("https://pag.local/") + id},
                                 {QStringLiteral("name"), corpo.value(u"name")}, {QStringLiteral("price"), corpo.value(u"price")},
                                 {QStringLiteral("type"), corpo.value(u"Type")}};
                k.links[id] = link;
                return Documento(201, link);
            }
            // A link's payments are answered as scripted, whatever links are held (a link made
            // before the stand-in started, say).
            if (n == 3 && s[2] == u"payments" && c.metodo == u"GET") {
                const auto p = k.pagamentosLink.find(s[1]);
                // Three outcomes for the client to tell apart: nothing scripted gives 200 with no
                // orders, an expired link gives 404 with an empty body, and a scripted payment
                // gives 200 with exactly one order.
                if (p == k.pagamentosLink.end()) return Documento(200, {{QStringLiteral("orders"), QJsonArray()}});
                if (p->second.expirado) return {404, {}};
                const QJsonObject pedido{{QStringLiteral("orderNumber"), p->second.orderNumber},
                                         {QStringLiteral("createdDate"), p->second.criado},
                                         {QStringLiteral("payment"), PagamentoJson(p->second, false)}};
                return Documento(200, {{QStringLiteral("id"), s[1]}, {QStringLiteral("orders"), QJsonArray{pedido}}});
            }
            const auto link = n >= 2 ? k.links.find(s[1]) : k.links.end();
            if (link == k.links.end()) return recusa(404, "Link não encontrado");
            if (n == 2 && c.metodo == u"PUT") {
                // Only the name and the price change; the id, short URL and type stay. Qt removes
                // a key when an undefined value is inserted, so a body without one of these fields
                // drops it from the link.
                link->second.insert(QStringLiteral("name"), corpo.value(u"name"));
                link->second.insert(QStringLiteral("price"), corpo.value(u"price"));
                return Documento(200, link->second);
            }
            if (n == 2 && c.metodo == u"GET") return Documento(200, link->second);
            if (n == 2 && c.metodo == u"DELETE") {
                k.links.erase(link);
                return {204, {}};
            }
            return recusa(404, "Recurso não encontrado");
        }
        if (s[0] == u"orders" && n >= 2) {
            if (n == 2 && c.metodo == u"GET") {
                const auto p = k.pedidos.find(s[1]);
                if (p == k.pedidos.end()) return recusa(404, "Pedido não encontrado");
                QJsonArray itens;
                // semItens leaves the cart empty, so the answer then carries no amount at all.
                if (!p->second.semItens) itens.append(QJsonObject{{QStringLiteral("unitPrice"), QString::number(p->second.centavos)}});
                return Documento(200, {{QStringLiteral("orderNumber"), s[1]},
                                       {QStringLiteral("cart"), QJsonObject{{QStringLiteral("items"), itens}}},
                                       {QStringLiteral("payment"), PagamentoJson(p->second, true)}});
            }
            if (n == 3 && c.metodo == u"PUT" && (s[2] == u"capture" || s[2] == u"void")) {
                const auto st = k.statusTransacao.find(s[1]);
                // An order with no status scripted answers 2 to a capture and 5 to a void. The
                // order need not be among those defined with definePedidoCheckout, and the
                // request's body plays no part.
                const std::pair<int, int> status = st == k.statusTransacao.end() ? std::pair(2, 5) : st->second;
                return Documento(200, {{QStringLiteral("status"), s[2] == u"capture" ? status.first : status.second}});
            }
        }
        return recusa(404, "Recurso não encontrado");
    }
    // The call kept; its bearer token and whether its Basic login is the checkout client's, for the
    // answer only.
    Chamada registra(const httplib::Request& req, QString& portador, bool& basicaDoCliente)
    {
        Chamada c;
        c.metodo = QString::fromStdString(req.method);
        c.caminho = QString::fromStdString(req.path);
        c.alvo = QString::fromStdString(req.target);
        const size_t interrogacao = req.target.find('?');
        if (interrogacao != std::string::npos) c.consulta = QByteArray::fromStdString(req.target.substr(interrogacao + 1));
        c.corpo = QByteArray::fromStdString(req.body);
        QByteArray basica;
        for (const auto& [nome, valor] : req.headers) {
            if (QString::fromStdString(nome).compare(u"Authorization", Qt::CaseInsensitive) == 0) {
                // The Authorization header is used here and then skipped, so it never reaches the
                // kept headers: the call records the Basic user name and whether the credentials
                // matched, not the password or the token.
                if (valor.rfind("Basic ", 0) == 0) basica = QByteArray::fromBase64(QByteArray::fromStdString(valor.substr(6)));
                if (valor.rfind("Bearer ", 0) == 0) portador = QString::fromStdString(valor.substr(7));
                continue;
            }
            c.cabecalhos.append({QString::fromStdString(nome), QString::fromStdString(valor)});
        }
        // Split at the first colon, so a password may hold more of them: "ana:b:c" is user "ana"
        // with password "b:c". Without a Basic header the text is empty and the index is -1, which
        // leaves both Basic checks false.
        const qsizetype doisPontos = basica.indexOf(':');
        std::lock_guard trava(mutex);
        if (doisPontos >= 0) {
            c.basicaUsuario = QString::fromUtf8(basica.left(doisPontos));
            // Accepted only once defineLogin has set a user that is not empty. The result is
            // recorded for the test and does not change the answer.
            c.basicaAceita = !usuario.isEmpty() && c.basicaUsuario == usuario && QString::fromUtf8(basica.mid(doisPontos + 1)) == senha;
        }
        // Compared with the tokens issued before this call.
        c.portadorAceito = checkout && !portador.isEmpty() && checkout->tokens.contains(portador);
        chamadas.append(c);
        basicaDoCliente = checkout && doisPontos >= 0 && !checkout->clientId.isEmpty()
                          && QString::fromUtf8(basica.left(doisPontos)) == checkout->clientId
                          && QString::fromUtf8(basica.mid(doisPontos + 1)) == checkout->clientSecret;
        return c;
    }

    void atende(const httplib::Request& req, httplib::Response& res)
    {
        QString portador;
        bool basicaDoCliente = false;
        // registra takes the mutex and releases it on return; the block below locks it again. The
        // mutex is not recursive, so the call cannot be moved inside that block.
        const Chamada c = registra(req, portador, basicaDoCliente);
        Resposta resposta{200, RespostaAceita()};
        {
            std::unique_lock trava(mutex);
            // The first match wins: the answer for the n-th call, the fixed answer of the path,
            // the routing service, the checkout, the delivery monitoring, and last the plain
            // acceptance set above. A scripted answer thus replaces a built-in route, and that
            // route's records are left unchanged by the call.
            const auto n = naChamada.find(c.caminho);
            // The increment happens on each call of the path, whether or not this is the one to
            // answer, so the count goes on past n and the answer is not given again.
            if (n != naChamada.end() && ++n->second.vistas == n->second.n) resposta = n->second.resposta;
            else if (const auto r = respostas.find(c.caminho); r != respostas.end()) resposta = r->second;
            else if (const auto rota = rotaRoteirizador(c.caminho)) resposta = *rota;
            else if (checkout && c.caminho.startsWith(QLatin1String(kPrefixoCheckout)))
                resposta = rotaCheckout(c, basicaDoCliente, portador);
            else if (ravex) resposta = rotaRavex(c);
            // Waiting on the condition variable releases the mutex, so other calls and the test's
            // own methods go on during the delay. The destructor ends the wait early through
            // parando. resposta is a copy, so a script changed meanwhile does not affect it.
            if (resposta.atrasoMs > 0)
                parada.wait_for(trava, std::chrono::milliseconds(resposta.atrasoMs), [this] { return parando; });
        }
        res.status = resposta.status;
        if (!resposta.cortaNoMeio) {
            res.set_content(resposta.corpo.toStdString(), "application/json; charset=utf-8");
            return;
        }
        // The whole length announced, half of it written, then the connection dropped.
        const std::string corpo = resposta.corpo.toStdString();
        // The body is captured by value because httplib runs the provider after atende has
        // returned. For a body of 10 bytes the first call, at offset 0, writes 5; the next, at
        // offset 5, returns false, which makes httplib give up the response with 5 of the
        // announced bytes unsent.
        res.set_content_provider(corpo.size(), "application/json; charset=utf-8",
                                 [corpo](size_t inicio, size_t, httplib::DataSink& saida) {
                                     if (inicio > 0) return false;
                                     saida.write(corpo.data(), corpo.size() / 2);
                                     return true;
                                 });
    }
};

ServicosIntegracaoLocal::ServicosIntegracaoLocal() : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    // The reference stays valid because Estado lives on the heap, owned by estado_, until the
    // destructor has joined the thread.
    const auto atende = [&e](const httplib::Request& req, httplib::Response& res) { e.atende(req, res); };
    e.servidor.Get(".*", atende);
    e.servidor.Post(".*", atende);
    e.servidor.Put(".*", atende);
    e.servidor.Patch(".*", atende);
    e.servidor.Delete(".*", atende);
    // Binding is done here rather than in the thread, so the port is known before the constructor
    // returns and a failure can be thrown while no thread has been started.
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("O serviço de integração local não conseguiu uma porta em 127.0.0.1."));
    // listen_after_bind blocks until stop(), hence the thread. The wait that follows means that a
    // caller holding the object finds the server already running.
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The order matters: parando is set under the mutex, so a handler about to wait cannot miss it,
// then the delayed handlers are woken, the server stopped and the thread joined. Without the
// wake-up the join could last as long as the longest delay still pending.
ServicosIntegracaoLocal::~ServicosIntegracaoLocal()
{
    {
        std::lock_guard trava(estado_->mutex);
        estado_->parando = true;
    }
    estado_->parada.notify_all();
    estado_->servidor.stop();
    if (estado_->linha.joinable()) estado_->linha.join();
}

QString ServicosIntegracaoLocal::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(estado_->porta); }
int ServicosIntegracaoLocal::porta() const { return estado_->porta; }

// Names are compared without regard to case, and the first match is returned, or an empty string
// when there is none. Authorization is not found here, since registra does not keep it.
QString ServicosIntegracaoLocal::Chamada::cabecalho(const QString& nome) const
{
    for (const auto& [n, v] : cabecalhos)
        if (n.compare(nome, Qt::CaseInsensitive) == 0) return v;
    return {};
}

QList<ServicosIntegracaoLocal::Chamada> ServicosIntegracaoLocal::chamadas() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->chamadas;
}

// Clears the record only: the counts of respondeNaChamada, the scripted answers and the services'
// records go on as they were.
void ServicosIntegracaoLocal::limpaChamadas()
{
    std::lock_guard trava(estado_->mutex);
    estado_->chamadas.clear();
}

void ServicosIntegracaoLocal::defineLogin(const QString& usuario, const QString& senha)
{
    std::lock_guard trava(estado_->mutex);
    estado_->usuario = usuario;
    estado_->senha = senha;
}

// The path must equal the request's decoded path, without the query. The answer holds for any
// method until restaura.
void ServicosIntegracaoLocal::responde(const QString& caminho, const Resposta& resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->respostas[caminho] = resposta;
}

void ServicosIntegracaoLocal::restaura(const QString& caminho)
{
    std::lock_guard trava(estado_->mutex);
    estado_->respostas.erase(caminho);
    estado_->naChamada.erase(caminho);
}

// Counting starts at this call, not at the server's first request, and a second script for the
// same path replaces the first one with its count.
void ServicosIntegracaoLocal::respondeNaChamada(const QString& caminho, int n, const Resposta& resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->naChamada[caminho] = {n, 0, resposta};
}

// Only builds the set of answers, with the token route giving this instance's token; nothing is
// served until it is passed to respondeRoteirizador.
ServicosIntegracaoLocal::Roteirizador ServicosIntegracaoLocal::roteirizadorPadrao() const
{
    Roteirizador r;
    r.token = {200, QByteArray(R"({"token":")") + tokenRoteirizador().toUtf8() + QByteArray(R"("})")};
    return r;
}

void ServicosIntegracaoLocal::respondeRoteirizador(const Roteirizador& rotas)
{
    std::lock_guard trava(estado_->mutex);
    estado_->roteirizador = rotas;
}

// The routing paths then fall through to the services still switched on, or to the plain
// acceptance.
void ServicosIntegracaoLocal::restauraRoteirizador()
{
    std::lock_guard trava(estado_->mutex);
    estado_->roteirizador.reset();
}

QString ServicosIntegracaoLocal::tokenRoteirizador() const { return estado_->token; }

void ServicosIntegracaoLocal::ligaRavex()
{
    std::lock_guard trava(estado_->mutex);
    estado_->ravex = true;
}

// Calling it again changes the credentials and the lifetime reported but keeps the tokens, links
// and scripted payments already held.
void ServicosIntegracaoLocal::ligaCheckout(const QString& clientId, const QString& clientSecret, int expiraEm)
{
    std::lock_guard trava(estado_->mutex);
    if (!estado_->checkout) estado_->checkout.emplace();
    estado_->checkout->clientId = clientId;
    estado_->checkout->clientSecret = clientSecret;
    estado_->checkout->expiraEm = expiraEm;
}

// Has no effect until ligaCheckout has been called, like the three setters after it, so switch the
// checkout on first.
void ServicosIntegracaoLocal::definePagamentoLink(const QString& idLink, const PagamentoCheckout& pagamento)
{
    std::lock_guard trava(estado_->mutex);
    if (estado_->checkout) estado_->checkout->pagamentosLink[idLink] = pagamento;
}

void ServicosIntegracaoLocal::definePedidoCheckout(const QString& orderNumber, const PagamentoCheckout& pagamento)
{
    std::lock_guard trava(estado_->mutex);
    if (estado_->checkout) estado_->checkout->pedidos[orderNumber] = pagamento;
}

void ServicosIntegracaoLocal::defineStatusTransacao(const QString& orderNumber, int captura, int cancelamento)
{
    std::lock_guard trava(estado_->mutex);
    if (estado_->checkout) estado_->checkout->statusTransacao[orderNumber] = {captura, cancelamento};
}

// Places a link as if it had been created earlier, without a name or a type; one already held
// under that id is replaced.
void ServicosIntegracaoLocal::defineLinkCheckout(const QString& idLink, qint64 centavos)
{
    std::lock_guard trava(estado_->mutex);
    if (estado_->checkout)
        estado_->checkout->links[idLink] = {{QStringLiteral("id"), idLink}, {QStringLiteral("shortUrl"), QStringLiteral("https://pag.local/") + idLink},
                                            {QStringLiteral("price"), QString::number(centavos)}};
}

// Counts the tokens handed out since the checkout was switched on, so a client that reuses its
// token leaves it at 1.
int ServicosIntegracaoLocal::tokensEmitidos() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->checkout ? int(estado_->checkout->tokens.size()) : 0;
}

QStringList ServicosIntegracaoLocal::tokensCheckout() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->checkout ? estado_->checkout->tokens : QStringList();
}

// Links deleted through the API are gone from the list. The order is that of the ids as text, not
// of creation: "lnk-10" comes before "lnk-2".
QStringList ServicosIntegracaoLocal::linksCheckout() const
{
    std::lock_guard trava(estado_->mutex);
    QStringList ids;
    if (estado_->checkout)
        for (const auto& [id, link] : estado_->checkout->links) ids << id;
    return ids;
}

QByteArray ServicosIntegracaoLocal::RespostaAceita() { return R"({"status":"OK","message":"Documento recebido"})"; }

} // namespace tulva::host
