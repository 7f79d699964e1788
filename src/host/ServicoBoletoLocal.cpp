// A stand-in for the boleto web service on 127.0.0.1, and the settings pointed at it.
#include "host/ServicoBoletoLocal.h"

#include "platform/Error.h"
#include "platform/Settings.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <QFile>
#include <QSettings>
#include <QStringList>

#include <chrono>
#include <mutex>
#include <thread>

namespace tulva::host {

namespace {

using Json = nlohmann::ordered_json;

std::string Envelope(const Json& dados) { return Json{{"_dados", dados}}.dump(); }

// Splits a comma-separated query value: "12, 13," gives "12" and "13".
QStringList Ids(const std::string& texto)
{
    QStringList ids;
    for (const QString& id : QString::fromStdString(texto).split(u',', Qt::SkipEmptyParts)) ids << id.trimmed();
    return ids;
}

// The ids of a batch's body: a JSON array of texts and numbers.
QStringList IdsDoCorpo(const std::string& corpo)
{
    QStringList ids;
    // With exceptions turned off, bad JSON yields a discarded value, which is no array, so the
    // batch is simply empty. A number keeps its JSON spelling: 42 becomes "42".
    const Json lido = Json::parse(corpo, nullptr, false);
    if (!lido.is_array()) return ids;
    for (const Json& id : lido) ids << (id.is_string() ? QString::fromStdString(id.get<std::string>()) : QString::fromStdString(id.dump()));
    return ids;
}

// The ids of an alteration body: "IdIntegracao" of each of its "Boletos".
QStringList IdsDaAlteracao(const std::string& corpo)
{
    QStringList ids;
    const Json lido = Json::parse(corpo, nullptr, false);
    // The order matters: on a const object, operator[] needs the key to exist, so contains() goes
    // first. Entries without a textual id are skipped, numbers included, unlike in IdsDoCorpo.
    if (!lido.is_object() || !lido.contains("Boletos") || !lido["Boletos"].is_array()) return ids;
    for (const Json& b : lido["Boletos"])
        if (b.is_object() && b.contains("IdIntegracao") && b["IdIntegracao"].is_string())
            ids << QString::fromStdString(b["IdIntegracao"].get<std::string>());
    return ids;
}

// The nested braces build _sucesso as an array holding one object, with the file in Base64. _falha
// needs Json::array(), since empty braces would not give an array. The answer reports success even
// for an empty list of ids.
Json Sucesso(const QString& arquivo, const QStringList& ids, const char* mensagem)
{
    return {{"_sucesso", {{{"arquivo", arquivo.toStdString()},
                           {"remessa", ServicoBoletoLocal::ArquivoRemessa(ids).toBase64().toStdString()},
                           {"situacao", "GERADA"},
                           {"mensagem", mensagem}}}},
            {"_falha", Json::array()}};
}

} // namespace

// Shared by the server's threads and the owner. The mutex guards chamadas, lotes and protocolos,
// and each method below takes it for itself; it isn't recursive, so none of them may call another
// while holding it.
struct ServicoBoletoLocal::Estado {
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    mutable std::mutex mutex;
    QList<Chamada> chamadas;
    int lotes = 0;
    std::map<std::string, QStringList> protocolos; // a batch's ids by its protocol

    // Keeps the query apart from the path, as it was sent: "/api/v1/boletos?IdIntegracao=1,2" is
    // recorded with the query "IdIntegracao=1,2", and a target without "?" gets an empty one.
    void registra(const httplib::Request& req)
    {
        std::lock_guard trava(mutex);
        chamadas.append({QString::fromStdString(req.method), QString::fromStdString(req.path),
                         QString::fromStdString(req.target.find('?') == std::string::npos ? std::string()
                                                                                         : req.target.substr(req.target.find('?') + 1)),
                         QByteArray::fromStdString(req.body)});
    }
    // One counter serves every kind of batch, so numbers don't repeat across kinds: a remessa, an
    // alteration and a baixa in that order get R-1, A-2 and B-3.
    std::string protocolo(const char* tipo, const QStringList& ids)
    {
        std::lock_guard trava(mutex);
        const std::string p = std::string(tipo) + "-" + std::to_string(++lotes);
        protocolos[p] = ids;
        return p;
    }
    // An unknown protocol gives an empty list, not an error. Entries are kept after reading, so a
    // client may ask for the same batch repeatedly.
    QStringList idsDo(const std::string& p)
    {
        std::lock_guard trava(mutex);
        const auto i = protocolos.find(p);
        return i == protocolos.end() ? QStringList() : i->second;
    }
};

// Registers the routes before the listening thread starts. A remessa gets its file in the answer
// to the POST; alterations and baixas take two requests, a POST that returns a protocol and a GET
// that exchanges it for the file. The handlers hold a reference to the state, which stays put on
// the heap until the destructor has joined the thread.
ServicoBoletoLocal::ServicoBoletoLocal() : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    const auto json = [](httplib::Response& res, const std::string& corpo) { res.set_content(corpo, "application/json"); };
    e.servidor.Get("/api/v1/boletos", [&e, json](const httplib::Request& req, httplib::Response& res) {
        e.registra(req);
        Json registros = Json::array();
        // Nothing is looked up: each id asked for comes back as SALVO, and a request without ids
        // gets an empty array.
        for (const QString& id : Ids(req.get_param_value("IdIntegracao")))
            registros.push_back({{"idintegracao", id.toStdString()}, {"situacao", "SALVO"}});
        json(res, Envelope(registros));
    });
    e.servidor.Post("/api/v1/remessas/lote", [&e, json](const httplib::Request& req, httplib::Response& res) {
        e.registra(req);
        const QStringList ids = IdsDoCorpo(req.body);
        // mid(2) cuts the "R-" off the protocol, so R-7 names the file REMESSA7.txt.
        const QString numero = QString::fromStdString(e.protocolo("R", ids)).mid(2);
        json(res, Envelope(Sucesso(QStringLiteral("REMESSA%1.txt").arg(numero), ids, "Remessa gerada")));
    });
    for (const char* lote : {"altera", "baixa"}) {
        const std::string caminho = std::string("/api/v1/boletos/") + lote + "/lote";
        // A plain bool that the handlers copy, because the loop's variables are gone by the time a
        // request arrives.
        const bool alteracao = std::string(lote) == "altera";
        e.servidor.Post(caminho, [&e, json, alteracao](const httplib::Request& req, httplib::Response& res) {
            e.registra(req);
            const QStringList ids = alteracao ? IdsDaAlteracao(req.body) : IdsDoCorpo(req.body);
            json(res, Envelope({{"protocolo", e.protocolo(alteracao ? "A" : "B", ids)}}));
        });
        e.servidor.Get(caminho + "/(.+)", [&e, json, alteracao](const httplib::Request& req, httplib::Response& res) {
            e.registra(req);
            // The protocol is whatever the route's group matched after the slash. It goes whole
            // into the name, so A-2 gives ALTERACAOA-2.txt.
            const std::string p = req.matches[1];
            const QString nome = (alteracao ? QStringLiteral("ALTERACAO") : QStringLiteral("BAIXA")) + QString::fromStdString(p)
                                 + QStringLiteral(".txt");
            json(res, Envelope(Sucesso(nome, e.idsDo(p), "Lote processado")));
        });
    }
    e.servidor.set_error_handler([&e](const httplib::Request& req, httplib::Response& res) {
        // Requests that match no route reach no handler, so they are recorded here; other errors
        // are left out, which keeps a request its handler has already recorded from appearing
        // twice.
        if (res.status == 404) e.registra(req);
    });
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("O serviço de boletos local não conseguiu uma porta em 127.0.0.1."));
    // The loop after this holds the constructor until the server is running, so url() can be used
    // as soon as the object exists.
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServicoBoletoLocal::~ServicoBoletoLocal()
{
    // Stopping first ends the listening call; a join() before it would wait forever.
    estado_->servidor.stop();
    if (estado_->linha.joinable()) estado_->linha.join();
}

QString ServicoBoletoLocal::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(estado_->porta); }

QList<ServicoBoletoLocal::Chamada> ServicoBoletoLocal::chamadas() const
{
    // The copy returned is made while the lock is held, so the caller can read it as more requests
    // arrive.
    std::lock_guard trava(estado_->mutex);
    return estado_->chamadas;
}

// One header line, a line starting with "1" per id, and a last line of "9" and the count, without
// a line break. Ids a1 and b2 give 1a1, 1b2 and 92 after the header; no ids give 90.
QByteArray ServicoBoletoLocal::ArquivoRemessa(const QStringList& ids)
{
    QByteArray arquivo = "01REMESSA PLUGBOLETO\r\n";
    for (const QString& id : ids) arquivo += "1" + id.toUtf8() + "\r\n";
    arquivo += "9" + QByteArray::number(ids.size());
    return arquivo;
}

// Notes the variable's old value, and whether it was set at all, before changing it: qgetenv alone
// returns the same empty bytes for an unset variable and an empty one.
ConfiguracaoServicoBoleto::ConfiguracaoServicoBoleto(const QString& endereco)
    : anterior_(qgetenv("TULVA_CONFIG")), tinhaAnterior_(qEnvironmentVariableIsSet("TULVA_CONFIG"))
{
    if (!pasta_.isValid()) throw platform::Error(QStringLiteral("Não foi possível criar a pasta das configurações: %1").arg(pasta_.errorString()));
    arquivo_ = pasta_.filePath(QStringLiteral("tulva.ini"));
    // Asked for while TULVA_CONFIG still has its former value, so the copy starts from the
    // settings in force until now.
    const QString origem = platform::settingsFile();
    if (!QFile::copy(origem, arquivo_))
        throw platform::Error(QStringLiteral("Não foi possível copiar as configurações de %1").arg(origem));
    // The copy takes over the source's permissions; this makes it writable even when the source is
    // read-only, and keeps it to the owner.
    QFile::setPermissions(arquivo_, QFile::ReadOwner | QFile::WriteOwner);
    {
        QSettings ini(arquivo_, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("boleto_web"));
        ini.setValue(QStringLiteral("endereco"), endereco);
        ini.setValue(QStringLiteral("endereco_lote"), endereco);
        ini.setValue(QStringLiteral("cnpj_sh"), QStringLiteral("12345678000195"));
        ini.setValue(QStringLiteral("cnpj_cedente"), QStringLiteral("12345678000195"));
        ini.setValue(QStringLiteral("token_sh"), QStringLiteral("00000000000000000000000000000000"));
        for (const char* espera : {"espera_pdf", "espera_impressao", "espera_alteracao", "espera_baixa"})
            ini.setValue(QString::fromLatin1(espera), 0);
        ini.endGroup();
        // Writes now rather than in the destructor of ini, so that status() can tell of a failed
        // write.
        ini.sync();
        if (ini.status() != QSettings::NoError)
            throw platform::Error(QStringLiteral("Não foi possível gravar as configurações em %1").arg(arquivo_));
    }
    // Comes last because a constructor that throws gets no destructor call: after a failure above,
    // the environment is still as it was. The change holds for the whole process.
    qputenv("TULVA_CONFIG", QFile::encodeName(arquivo_));
}

ConfiguracaoServicoBoleto::~ConfiguracaoServicoBoleto()
{
    // Puts back what the constructor found, so objects whose lives overlap must be destroyed in
    // the reverse order of their creation.
    if (tinhaAnterior_) qputenv("TULVA_CONFIG", anterior_);
    else qunsetenv("TULVA_CONFIG");
}

} // namespace tulva::host
