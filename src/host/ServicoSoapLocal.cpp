// The SOAP stand-in: its ports' calls read with libxml2 and answered on 127.0.0.1.
#include "host/ServicoSoapLocal.h"

#include "platform/Error.h"
#include "platform/Settings.h"
#include "platform/Soap.h"

#include <httplib.h>
#include <libxml/tree.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace tulva::host {

namespace {

const char kXsi[] = "http://www.w3.org/2001/XMLSchema-instance";
const QString kCaminhoMonitoramento = QStringLiteral("/sivirafull/Service.asmx");

// A port the stand-in serves: its name, namespace (the actions are the namespace, "/" and the
// operation) and the operations it answers.
struct PortaServida {
    QString nome;
    QString ns;
    QStringList operacoes;
};

QString Texto(const xmlChar* s) { return s ? QString::fromUtf8(reinterpret_cast<const char*>(s)) : QString(); }

QString Escapa(const QString& s) { return s.toHtmlEscaped(); }

ServicoSoapLocal::Elemento Le(xmlNode* no)
{
    ServicoSoapLocal::Elemento e;
    e.nome = Texto(no->name);
    e.ns = no->ns ? Texto(no->ns->href) : QString();
    for (const xmlAttr* a = no->properties; a; a = a->next)
        if (a->ns && xmlStrcmp(a->name, BAD_CAST "nil") == 0 && xmlStrcmp(a->ns->href, BAD_CAST kXsi) == 0 && a->children)
            e.nulo = xmlStrcmp(a->children->content, BAD_CAST "true") == 0 || xmlStrcmp(a->children->content, BAD_CAST "1") == 0;
    for (xmlNode* c = no->children; c; c = c->next) {
        if (c->type == XML_ELEMENT_NODE) e.filhos << Le(c);
        else if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) e.texto += Texto(c->content);
    }
    return e;
}

// The paths of the elements below (and including) e that are not in ns.
void ForaDoNamespace(const ServicoSoapLocal::Elemento& e, const QString& ns, const QString& caminho, QStringList& erros)
{
    const QString aqui = caminho.isEmpty() ? e.nome : caminho + u'/' + e.nome;
    if (e.ns != ns) erros << QStringLiteral("%1 no namespace \"%2\", não em \"%3\"").arg(aqui, e.ns, ns);
    for (const auto& f : e.filhos) ForaDoNamespace(f, ns, aqui, erros);
}

// The password's text removed from the tree, so neither the kept body nor the kept element
// holds it.
void ApagaSenha(xmlNode* no)
{
    for (xmlNode* c = no->children; c; c = c->next) {
        if (c->type != XML_ELEMENT_NODE) continue;
        if (xmlStrcmp(c->name, BAD_CAST "Senha") == 0) xmlNodeSetContent(c, nullptr);
        else ApagaSenha(c);
    }
}

QByteArray Envelope(const QString& corpo)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\""
                           " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">"
                           "<soap:Body>") +
            corpo + QStringLiteral("</soap:Body></soap:Envelope>"))
        .toUtf8();
}

QByteArray Falha(const QString& texto)
{
    return Envelope(QStringLiteral("<soap:Fault><faultcode>soap:Server</faultcode><faultstring>") + Escapa(texto) +
                    QStringLiteral("</faultstring><detail/></soap:Fault>"));
}

QByteArray Retorno(const QString& ns, const QString& operacao, int id, const QString& mensagem, const QString& identificador)
{
    return Envelope(QStringLiteral("<%1Response xmlns=\"%2\"><%1Result><Id>%3</Id><Mensagem>%4</Mensagem><Identificador>%5</Identificador>"
                                   "</%1Result></%1Response>")
                        .arg(operacao, Escapa(ns))
                        .arg(id)
                        .arg(Escapa(mensagem), Escapa(identificador)));
}

} // namespace

const ServicoSoapLocal::Elemento* ServicoSoapLocal::Elemento::filho(const QString& n) const
{
    for (const Elemento& f : filhos)
        if (f.nome == n) return &f;
    return nullptr;
}

QList<const ServicoSoapLocal::Elemento*> ServicoSoapLocal::Elemento::todos(const QString& n) const
{
    QList<const Elemento*> r;
    for (const Elemento& f : filhos)
        if (f.nome == n) r << &f;
    return r;
}

QString ServicoSoapLocal::Elemento::textoDe(const QString& n) const
{
    const Elemento* f = filho(n);
    return f ? f->texto : QString();
}

struct ServicoSoapLocal::Estado {
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    std::vector<PortaServida> portas;
    mutable std::mutex mutex;
    std::condition_variable parada;
    bool parando = false;
    QList<Chamada> chamadas;
    std::map<QString, Resposta> respostas;
    QString usuario, senha;
    bool comLogin = false;
    int viagens = 0;

    const PortaServida* portaDaAcao(const QString& acao, QString& operacao) const
    {
        for (const PortaServida& p : portas)
            if (acao.startsWith(p.ns + u'/')) {
                operacao = acao.mid(p.ns.size() + 1);
                return p.operacoes.contains(operacao) ? &p : nullptr;
            }
        return nullptr;
    }

    // The call read and kept; the answer it gets, and the operation it answers.
    Resposta atende(const httplib::Request& req, QString& operacao)
    {
        Chamada c;
        c.caminho = QString::fromStdString(req.path);
        c.acao = QString::fromStdString(req.get_header_value("SOAPAction"));
        if (c.acao.size() >= 2 && c.acao.startsWith(u'"') && c.acao.endsWith(u'"')) c.acao = c.acao.mid(1).chopped(1);
        QString operacaoDaAcao;
        const PortaServida* porta = portaDaAcao(c.acao, operacaoDaAcao);
        if (porta) c.porta = porta->nome;
        QString senhaRecebida;
        try {
            const platform::SoapTree doc = platform::SoapParseTree(QByteArray::fromStdString(req.body), 64 << 20);
            xmlNode* raiz = xmlDocGetRootElement(doc.get());
            xmlNode* corpo = nullptr;
            if (raiz && raiz->ns && xmlStrcmp(raiz->name, BAD_CAST "Envelope") == 0 &&
                xmlStrcmp(raiz->ns->href, BAD_CAST platform::kSoap11Envelope) == 0)
                for (xmlNode* n = raiz->children; n; n = n->next)
                    if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "Body") == 0 && n->ns == raiz->ns) corpo = n;
            xmlNode* op = nullptr;
            for (xmlNode* n = corpo ? corpo->children : nullptr; n && !op; n = n->next)
                if (n->type == XML_ELEMENT_NODE) op = n;
            if (!op) {
                c.erros << QStringLiteral("o pedido não é um envelope SOAP 1.1 com corpo");
            } else {
                for (xmlNode* n = op->children; n; n = n->next)
                    if (n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, BAD_CAST "Senha") == 0) {
                        xmlChar* t = xmlNodeGetContent(n);
                        senhaRecebida = Texto(t);
                        xmlFree(t);
                        break;
                    }
                ApagaSenha(op);
                c.pedido = Le(op);
                c.operacao = c.pedido.nome;
                c.usuario = c.pedido.textoDe(QStringLiteral("Login"));
                xmlChar* texto = nullptr;
                int tamanho = 0;
                xmlDocDumpMemoryEnc(doc.get(), &texto, &tamanho, "utf-8");
                c.corpo = QByteArray(reinterpret_cast<const char*>(texto), tamanho);
                xmlFree(texto);
            }
        } catch (const std::exception& e) {
            c.erros << QStringLiteral("o pedido não é XML: ") + QString::fromUtf8(e.what());
        }
        if (!porta) c.erros << QStringLiteral("ação SOAP desconhecida: \"%1\"").arg(c.acao);
        else if (c.erros.isEmpty()) {
            if (c.operacao != operacaoDaAcao)
                c.erros << QStringLiteral("o corpo traz %1, a ação pede %2").arg(c.operacao, operacaoDaAcao);
            ForaDoNamespace(c.pedido, porta->ns, {}, c.erros);
        }

        operacao = c.operacao;
        std::unique_lock trava(mutex);
        c.loginAceito = !comLogin || (c.usuario == usuario && senhaRecebida == senha);
        chamadas << c;
        if (!c.erros.isEmpty()) {
            Resposta r;
            r.forma = Resposta::Forma::Falha;
            r.falha = QStringLiteral("Server was unable to read request: ") + c.erros.join(QStringLiteral("; "));
            return r;
        }
        if (const auto r = respostas.find(c.operacao); r != respostas.end()) {
            Resposta resposta = r->second;
            if (resposta.atrasoMs > 0) parada.wait_for(trava, std::chrono::milliseconds(resposta.atrasoMs), [this] { return parando; });
            return resposta;
        }
        Resposta r;
        r.identificador = c.pedido.filho(QStringLiteral("Viagem")) ? c.pedido.filho(QStringLiteral("Viagem"))->textoDe(QStringLiteral("Identificador"))
                                                                     : c.pedido.textoDe(QStringLiteral("Identificador"));
        if (!c.loginAceito) {
            r.mensagem = QStringLiteral("Usuário ou senha inválidos.");
        } else if (c.operacao == u"ImportarViagem" || c.operacao == u"ImportarViagemFaturada") {
            r.id = 9000 + ++viagens;
            r.mensagem = QStringLiteral("Viagem importada com sucesso.");
        } else if (c.operacao == u"CancelarViagem") {
            r.id = c.pedido.textoDe(QStringLiteral("IdViagem")).toInt();
            r.mensagem = QStringLiteral("Viagem cancelada com sucesso.");
        } else {
            r.id = 1;
            r.mensagem = QStringLiteral("OK");
        }
        return r;
    }

    void responde(const httplib::Request& req, httplib::Response& res)
    {
        QString operacao;
        const Resposta r = atende(req, operacao);
        QByteArray corpo;
        switch (r.forma) {
        case Resposta::Forma::Retorno:
            res.status = r.status;
            corpo = Retorno(portas.front().ns, operacao, r.id, r.mensagem, r.identificador);
            break;
        case Resposta::Forma::Falha:
            res.status = 500;
            corpo = Falha(r.falha);
            break;
        case Resposta::Forma::Corpo:
            res.status = r.status;
            corpo = r.corpo;
            break;
        }
        if (!r.cortaNoMeio) {
            res.set_content(corpo.toStdString(), "text/xml; charset=utf-8");
            return;
        }
        // The whole length announced, half of it written, then the connection dropped.
        const std::string texto = corpo.toStdString();
        res.set_content_provider(texto.size(), "text/xml; charset=utf-8", [texto](size_t inicio, size_t, httplib::DataSink& saida) {
            if (inicio > 0) return false;
            saida.write(texto.data(), texto.size() / 2);
            return true;
        });
    }
};

ServicoSoapLocal::ServicoSoapLocal(const QString& namespaceMonitoramento) : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    QString ns = namespaceMonitoramento.isEmpty() ? platform::setting(QStringLiteral("monitoramento_viagem/namespace")).trimmed()
                                                  : namespaceMonitoramento;
    while (ns.endsWith(u'/')) ns.chop(1);
    if (ns.isEmpty())
        throw platform::Error(QStringLiteral("O serviço SOAP local não tem o namespace do monitoramento de viagem (monitoramento_viagem/namespace)."));
    e.portas.push_back({QStringLiteral("SiviraFullWebServiceSoap"), ns,
                        {QStringLiteral("sgrImportarProgramacao"), QStringLiteral("sgrAdicionarProgramacao"), QStringLiteral("sgrCancelaProgramacao"),
                         QStringLiteral("sgrEditarProgramacao"), QStringLiteral("sgrRetornaReservasCliente"), QStringLiteral("Autenticar"),
                         QStringLiteral("ImportarViagem"), QStringLiteral("ImportarVendedor"), QStringLiteral("ImportarGerente"),
                         QStringLiteral("ImportarSupervisor"), QStringLiteral("ImportarPromotor"), QStringLiteral("ImportarMotorista"),
                         QStringLiteral("GravarLog"), QStringLiteral("ImportarCliente"), QStringLiteral("ImportarTransportadora"),
                         QStringLiteral("ImportarProduto"), QStringLiteral("RetornarViagemDevolucao"), QStringLiteral("CancelarViagem"),
                         QStringLiteral("ConsultaIndicadores"), QStringLiteral("ImportarRoteiroViagem"), QStringLiteral("RetornarAnomalias"),
                         QStringLiteral("RetornarNFsEntregues"), QStringLiteral("RetornarStatusVeiculo"), QStringLiteral("ConsultarPlacaDisponivel"),
                         QStringLiteral("ImportarViagemFaturada"), QStringLiteral("ImportarViagemPlanejada"), QStringLiteral("CancelarViagemPlanejada")}});
    e.servidor.Post(".*", [&e](const httplib::Request& req, httplib::Response& res) { e.responde(req, res); });
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("O serviço SOAP local não conseguiu uma porta em 127.0.0.1."));
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

ServicoSoapLocal::~ServicoSoapLocal()
{
    {
        std::lock_guard trava(estado_->mutex);
        estado_->parando = true;
    }
    estado_->parada.notify_all();
    estado_->servidor.stop();
    if (estado_->linha.joinable()) estado_->linha.join();
}

QString ServicoSoapLocal::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(estado_->porta); }
QString ServicoSoapLocal::urlMonitoramento() const { return url() + kCaminhoMonitoramento; }
QString ServicoSoapLocal::namespaceMonitoramento() const { return estado_->portas.front().ns; }
int ServicoSoapLocal::porta() const { return estado_->porta; }

QList<ServicoSoapLocal::Chamada> ServicoSoapLocal::chamadas() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->chamadas;
}

void ServicoSoapLocal::limpaChamadas()
{
    std::lock_guard trava(estado_->mutex);
    estado_->chamadas.clear();
}

void ServicoSoapLocal::defineLogin(const QString& usuario, const QString& senha)
{
    std::lock_guard trava(estado_->mutex);
    estado_->usuario = usuario;
    estado_->senha = senha;
    estado_->comLogin = true;
}

void ServicoSoapLocal::responde(const QString& operacao, const Resposta& resposta)
{
    std::lock_guard trava(estado_->mutex);
    estado_->respostas[operacao] = resposta;
}

void ServicoSoapLocal::restaura(const QString& operacao)
{
    std::lock_guard trava(estado_->mutex);
    estado_->respostas.erase(operacao);
}

} // namespace tulva::host
