// A stand-in of the integration registry's REST peers on 127.0.0.1.
#include "host/ServicosIntegracaoLocal.h"

#include "platform/Error.h"

#include <httplib.h>

#include <QUuid>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace tulva::host {

struct ServicosIntegracaoLocal::Estado {
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    mutable std::mutex mutex;
    std::condition_variable parada;
    bool parando = false;
    QList<Chamada> chamadas;
    std::map<QString, Resposta> respostas;
    struct NaChamada {
        int n = 0, vistas = 0;
        Resposta resposta;
    };
    std::map<QString, NaChamada> naChamada;
    QString usuario, senha;
    std::optional<Roteirizador> roteirizador;
    bool ravex = false;
    int proximoIdRavex = 1;
    QString token = QStringLiteral("tok-") + QUuid::createUuid().toString(QUuid::WithoutBraces);

    // The routing service's answer for a path of its routes; none for any other path.
    std::optional<Resposta> rotaRoteirizador(const QString& caminho) const
    {
        if (!roteirizador) return std::nullopt;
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

    // The delivery-monitoring service's answer (under the mutex): a record accepted with a new id.
    Resposta rotaRavex(const Chamada& c)
    {
        if (c.caminho == QLatin1String(kCaminhoTokenRavex)) return {200, QByteArray(R"({"access_token":")") + token.toUtf8() + "\"}"};
        if (!c.caminho.startsWith(QLatin1String(kPrefixoRavex))) return {200, RespostaAceita()};
        if (c.metodo == u"GET") return {200, R"({"success":true,"data":{}})"};
        return {200, QByteArray(R"({"success":true,"data":"RVX-)") + QByteArray::number(proximoIdRavex++) + "\"}"};
    }

    Chamada registra(const httplib::Request& req)
    {
        Chamada c;
        c.metodo = QString::fromStdString(req.method);
        c.caminho = QString::fromStdString(req.path);
        const size_t interrogacao = req.target.find('?');
        if (interrogacao != std::string::npos) c.consulta = QByteArray::fromStdString(req.target.substr(interrogacao + 1));
        c.corpo = QByteArray::fromStdString(req.body);
        QByteArray basica;
        for (const auto& [nome, valor] : req.headers) {
            if (QString::fromStdString(nome).compare(u"Authorization", Qt::CaseInsensitive) == 0) {
                if (valor.rfind("Basic ", 0) == 0) basica = QByteArray::fromBase64(QByteArray::fromStdString(valor.substr(6)));
                continue;
            }
            c.cabecalhos.append({QString::fromStdString(nome), QString::fromStdString(valor)});
        }
        const qsizetype doisPontos = basica.indexOf(':');
        std::lock_guard trava(mutex);
        if (doisPontos >= 0) {
            c.basicaUsuario = QString::fromUtf8(basica.left(doisPontos));
            c.basicaAceita = !usuario.isEmpty() && c.basicaUsuario == usuario && QString::fromUtf8(basica.mid(doisPontos + 1)) == senha;
        }
        chamadas.append(c);
        return c;
    }

    void atende(const httplib::Request& req, httplib::Response& res)
    {
        const Chamada c = registra(req);
        Resposta resposta{200, RespostaAceita()};
        {
            std::unique_lock trava(mutex);
            const auto n = naChamada.find(c.caminho);
            if (n != naChamada.end() && ++n->second.vistas == n->second.n) resposta = n->second.resposta;
            else if (const auto r = respostas.find(c.caminho); r != respostas.end()) resposta = r->second;
            else if (const auto rota = rotaRoteirizador(c.caminho)) resposta = *rota;
            else if (ravex) resposta = rotaRavex(c);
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
    const auto atende = [&e](const httplib::Request& req, httplib::Response& res) { e.atende(req, res); };
    e.servidor.Get(".*", atende);
    e.servidor.Post(".*", atende);
    e.servidor.Put(".*", atende);
    e.servidor.Patch(".*", atende);
    e.servidor.Delete(".*", atende);
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("O serviço de integração local não conseguiu uma porta em 127.0.0.1."));
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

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

void ServicosIntegracaoLocal::respondeNaChamada(const QString& caminho, int n, const Resposta& resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->naChamada[caminho] = {n, 0, resposta};
}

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

QByteArray ServicosIntegracaoLocal::RespostaAceita() { return R"({"status":"OK","message":"Documento recebido"})"; }

} // namespace tulva::host
