// The tests' print system: an IPP server on 127.0.0.1 taking the library's jobs.
#include "support/ImpressoraIpp.h"

#include <QUrl>

#include <cups/cups.h>

#include <httplib.h>

#include <algorithm>
#include <cstring>

namespace tulva::test {

namespace {

struct Leitura {
    const std::string& dados;
    size_t posicao = 0;
};

ssize_t le(void* contexto, ipp_uchar_t* destino, size_t quanto)
{
    auto* l = static_cast<Leitura*>(contexto);
    const size_t n = std::min(quanto, l->dados.size() - l->posicao);
    std::memcpy(destino, l->dados.data() + l->posicao, n);
    l->posicao += n;
    return ssize_t(n);
}

ssize_t escreve(void* contexto, ipp_uchar_t* origem, size_t quanto)
{
    static_cast<std::string*>(contexto)->append(reinterpret_cast<const char*>(origem), quanto);
    return ssize_t(quanto);
}

QString texto(ipp_t* pedido, const char* nome, ipp_tag_t tipo)
{
    ipp_attribute_t* a = ippFindAttribute(pedido, nome, tipo);
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)) : QString();
}

} // namespace

ImpressoraIpp::ImpressoraIpp(bool guardaDocumentos) : guardaDocumentos_(guardaDocumentos)
{
    servidor_.post(".*", [this](const httplib::Request& pedido, httplib::Response& resposta) {
        std::string corpo;
        atende(pedido.body, pedido.remote_port, corpo);
        resposta.set_content(corpo, "application/ipp");
    });
    servidor_.keepConnections();
    servidor_.start();
    const QUrl endereco(servidor_.url());
    cupsSetServer(QStringLiteral("127.0.0.1:%1").arg(endereco.port()).toUtf8().constData());
}

ImpressoraIpp::~ImpressoraIpp() { cupsSetServer(nullptr); }

QString ImpressoraIpp::servidor() const { return QStringLiteral("127.0.0.1:%1").arg(QUrl(servidor_.url()).port()); }

void ImpressoraIpp::atende(const std::string& corpo, int porta, std::string& resposta)
{
    Leitura leitura{corpo};
    ipp_t* pedido = ippNew();
    if (ippReadIO(&leitura, le, 1, nullptr, pedido) != IPP_STATE_DATA) {
        ippDelete(pedido);
        return;
    }
    ipp_t* saida = ippNewResponse(pedido);
    const QString fila = QUrl(texto(pedido, "printer-uri", IPP_TAG_URI)).path().section(u'/', -1);
    switch (ippGetOperation(pedido)) {
    case IPP_OP_CUPS_GET_DEFAULT:
        ippAddString(saida, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, "padrao");
        ippAddString(saida, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, "ipp://localhost/printers/padrao");
        break;
    case IPP_OP_GET_PRINTER_ATTRIBUTES: {
        // Every queue exists: its name, where jobs go, idle and taking them.
        const QByteArray nome = fila.toUtf8();
        const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(fila).toUtf8();
        ippAddString(saida, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, nome.constData());
        ippAddString(saida, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri.constData());
        ippAddInteger(saida, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ippAddBoolean(saida, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
        ippAddString(saida, IPP_TAG_PRINTER, IPP_TAG_MIMETYPE, "document-format-supported", nullptr, "application/octet-stream");
        break;
    }
    case IPP_OP_CREATE_JOB: {
        if (fila == u"recusada") {
            ippSetStatusCode(saida, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS);
            ippAddString(saida, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, "Impressora recusada.");
            break;
        }
        Trabalho t;
        t.fila = fila;
        t.porta = porta; // the job's client port, kept with it
        t.titulo = texto(pedido, "job-name", IPP_TAG_NAME);
        for (ipp_attribute_t* a = ippFirstAttribute(pedido); a; a = ippNextAttribute(pedido)) {
            if (ippGetGroupTag(a) != IPP_TAG_JOB || !ippGetName(a)) continue;
            if (std::strcmp(ippGetName(a), "copies") == 0) {
                t.copias = ippGetInteger(a, 0);
                continue;
            }
            char valor[1024];
            ippAttributeString(a, valor, sizeof valor);
            t.opcoes << QStringLiteral("%1=%2").arg(QString::fromUtf8(ippGetName(a)), QString::fromUtf8(valor));
        }
        std::lock_guard trava(m_);
        const int id = proximo_++;
        trabalhos_.emplace(id, std::move(t));
        ippAddInteger(saida, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", id);
        ippAddString(saida, IPP_TAG_JOB, IPP_TAG_URI, "job-uri", nullptr, QStringLiteral("ipp://localhost/jobs/%1").arg(id).toUtf8().constData());
        ippAddInteger(saida, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_HELD);
        break;
    }
    case IPP_OP_SEND_DOCUMENT: {
        ipp_attribute_t* id = ippFindAttribute(pedido, "job-id", IPP_TAG_INTEGER);
        std::lock_guard trava(m_);
        auto it = id ? trabalhos_.find(ippGetInteger(id, 0)) : trabalhos_.end();
        if (it == trabalhos_.end()) {
            ippSetStatusCode(saida, IPP_STATUS_ERROR_NOT_FOUND);
            break;
        }
        it->second.formato = texto(pedido, "document-format", IPP_TAG_MIMETYPE);
        it->second.tamanho = qint64(corpo.size() - leitura.posicao);
        if (guardaDocumentos_) it->second.documento = QByteArray(corpo.data() + leitura.posicao, qsizetype(it->second.tamanho));
        it->second.completo = true;
        ippAddInteger(saida, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", it->first);
        ippAddInteger(saida, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state", IPP_JSTATE_PENDING);
        break;
    }
    case IPP_OP_CANCEL_JOB: {
        ipp_attribute_t* id = ippFindAttribute(pedido, "job-id", IPP_TAG_INTEGER);
        std::lock_guard trava(m_);
        if (id) trabalhos_.erase(ippGetInteger(id, 0));
        break;
    }
    default:
        ippSetStatusCode(saida, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        break;
    }
    ippWriteIO(&resposta, escreve, 1, nullptr, saida);
    ippDelete(saida);
    ippDelete(pedido);
}

std::vector<ImpressoraIpp::Trabalho> ImpressoraIpp::trabalhos() const
{
    std::lock_guard trava(m_);
    std::vector<Trabalho> todos;
    for (const auto& [id, t] : trabalhos_)
        if (t.completo) todos.push_back(t);
    return todos;
}

int ImpressoraIpp::conexoes() const
{
    std::lock_guard trava(m_);
    std::vector<int> portas;
    for (const auto& [id, t] : trabalhos_)
        if (std::find(portas.begin(), portas.end(), t.porta) == portas.end()) portas.push_back(t.porta);
    return int(portas.size());
}

} // namespace tulva::test
