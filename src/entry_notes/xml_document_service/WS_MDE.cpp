// The XML-document web service's client.
#include "entry_notes/xml_document_service/WS_MDE.h"

#include "platform/Error.h"
#include "platform/Http.h"
#include "platform/Numbers.h"
#include "platform/Settings.h"

#include <QXmlStreamReader>

namespace tulva::entry_notes::xml_document_service {

// Refuses nothing: an empty address is passed on as it is, and the operations raise the error when
// they need it.
ConfiguracaoDocumentosXml ConfiguracaoDocumentosXml::Le()
{
    ConfiguracaoDocumentosXml c;
    // Trimmed before the final slashes go, because the service paths appended later begin with
    // "/": "servidor// " becomes "servidor".
    c.endereco = platform::setting(QStringLiteral("documentos_xml/endereco")).trimmed();
    while (c.endereco.endsWith(u'/')) c.endereco.chop(1);
    c.certificadosCa = platform::setting(QStringLiteral("documentos_xml/certificados_ca")).trimmed();
    const auto segundos = platform::parseInt(platform::setting(QStringLiteral("documentos_xml/tempo_limite")));
    // Only 1 to 86399 seconds replace the default, so the product stays within an int (86399 *
    // 1000 = 86,399,000). With 45 the limit becomes 45000 ms; with 0 it stays 30000.
    if (segundos && *segundos > 0 && *segundos < 86400) c.tempoLimiteMs = *segundos * 1000;
    return c;
}

namespace {

// An empty text counts as 0, while a text that does not parse raises an error naming the field, so
// a malformed answer is not taken for a zero.
int Inteiro(const platform::SoapElement& item, const char* campo)
{
    const QString texto = item.childText(QLatin1String(campo)).trimmed();
    if (texto.isEmpty()) return 0;
    const auto n = platform::parseInt(texto);
    if (!n) throw platform::Error(QStringLiteral("O serviço de documentos XML respondeu %1 = \"%2\", que não é um número.").arg(QLatin1String(campo), texto));
    return *n;
}

// The result array (the response's "return"), each NFeStruct read field by field.
NFeStructArray LeNotas(const platform::SoapElement& resposta)
{
    NFeStructArray notas;
    // first() needs a non-empty list; an answer without a result element therefore gives an empty
    // array, the same as a result without items.
    if (resposta.children.isEmpty()) return notas;
    for (const platform::SoapElement& item : resposta.children.first().children) {
        NFeStruct n;
        n.chave = item.childText(QStringLiteral("chave"));
        n.situacao = item.childText(QStringLiteral("situacao"));
        n.serie = item.childText(QStringLiteral("serie"));
        n.dtautorizacao = item.childText(QStringLiteral("dtautorizacao"));
        n.dtemissao = item.childText(QStringLiteral("dtemissao"));
        n.dtcancelamento = item.childText(QStringLiteral("dtcancelamento"));
        n.docdestinatario = item.childText(QStringLiteral("docdestinatario"));
        n.nomedestinatario = item.childText(QStringLiteral("nomedestinatario"));
        n.cnpj = item.childText(QStringLiteral("cnpj"));
        n.nnf = Inteiro(item, "nnf");
        n.codnf = Inteiro(item, "codnf");
        n.xmldestinatario = item.childText(QStringLiteral("xmldestinatario"));
        n.eventos = Inteiro(item, "eventos");
        n.email = item.childText(QStringLiteral("email"));
        notas.append(n);
    }
    return notas;
}

} // namespace

ITDM::ITDM(ConfiguracaoDocumentosXml configuracao) : configuracao_(std::move(configuracao)) {}

// url_ and wsdl_ exclude each other: endereco() prefers a filled url_, so a WSDL set beside it
// would not be read.
void ITDM::setUrl(const QString& url)
{
    url_ = url;
    wsdl_.clear();
}

void ITDM::setWsdl(const QString& wsdl)
{
    wsdl_ = wsdl;
    // Also drops an address learned from an earlier WSDL, so the next call reads the new document.
    url_.clear();
}

// Gives a filled url_ at once, else reads the WSDL and keeps the address found in url_, so later
// calls make no second request. With neither set it returns an empty text, which the operations
// turn into the not-configured error.
QString ITDM::endereco()
{
    if (!url_.isEmpty() || wsdl_.isEmpty()) return url_;
    // The WSDL names the endpoint: the soap:address of port ITDMPort of service ITDMservice.
    platform::HttpRequest pedido;
    pedido.url = wsdl_;
    pedido.timeoutMs = configuracao_.tempoLimiteMs;
    pedido.caFile = configuracao_.certificadosCa;
    pedido.maxBodyBytes = 1 << 20;
    const platform::HttpResponse resposta = platform::HttpCall(pedido);
    if (resposta.status < 200 || resposta.status >= 300)
        throw platform::Error(QStringLiteral("O serviço %1 respondeu com o código HTTP %2.").arg(platform::HttpDestination(wsdl_)).arg(resposta.status));
    // The address is an attribute, which the SOAP reader keeps not: read as a stream (no DTD,
    // no entity of its own expanded).
    QXmlStreamReader xml(resposta.body);
    // The flags tell where the reader stands: porta is set only inside the right service, and each
    // flag is cleared when its element ends, so an address under another service or port is passed
    // over. name() carries no namespace prefix.
    bool servico = false, porta = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement && xml.name() == u"service") servico = false;
        if (token == QXmlStreamReader::EndElement && xml.name() == u"port") porta = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const auto nome = xml.attributes().value(QStringLiteral("name"));
        if (xml.name() == u"service") servico = nome == QStringView(kServico);
        else if (xml.name() == u"port") porta = servico && nome == QStringView(kPorta);
        else if (xml.name() == u"address" && porta) {
            const QString local = xml.attributes().value(QStringLiteral("location")).toString().trimmed();
            if (!local.isEmpty()) return url_ = local;
        }
    }
    // Reached when the document ends without a match, and also on malformed XML, since atEnd()
    // turns true after a parse error too.
    throw platform::Error(QStringLiteral("O WSDL %1 não publica o endereço de %2.").arg(platform::HttpDestination(wsdl_), QString::fromUtf16(kPorta)));
}

platform::SoapCall ITDM::Chamada(const QString& operacao, const QList<QPair<QString, QVariant>>& argumentos) const
{
    platform::SoapCall c;
    // url_ as it stands: still empty while a WSDL is set but unread, which is why the operations
    // run endereco() first.
    c.url = url_;
    c.ns = QString::fromUtf16(kNamespace);
    c.operation = operacao;
    c.soapAction = c.ns + u'#' + operacao;
    c.arguments = argumentos;
    c.timeoutMs = configuracao_.tempoLimiteMs;
    c.caFile = configuracao_.certificadosCa;
    return c;
}

NFeStructArray ITDM::ConsultaNotasDestinadas(const QString& grupo, const QString& cnpj, const QString& datainicial,
                                             const QString& datafinal, int limit, const QString& customwhere)
{
    const QString destino = endereco();
    if (destino.isEmpty()) throw platform::Error(QStringLiteral("O endereço do serviço de documentos XML não está configurado ([documentos_xml] endereco)."));
    platform::SoapCall c = Chamada(QStringLiteral("ConsultaNotasDestinadas"),
                                   {{QStringLiteral("grupo"), grupo},
                                    {QStringLiteral("cnpj"), cnpj},
                                    {QStringLiteral("datainicial"), datainicial},
                                    {QStringLiteral("datafinal"), datafinal},
                                    {QStringLiteral("limit"), limit},
                                    {QStringLiteral("customwhere"), customwhere}});
    c.url = destino;
    return LeNotas(platform::SoapRpc(c));
}

int ITDM::XmlArmazenado(const QString& grupo, const QString& chave)
{
    const QString destino = endereco();
    if (destino.isEmpty()) throw platform::Error(QStringLiteral("O endereço do serviço de documentos XML não está configurado ([documentos_xml] endereco)."));
    platform::SoapCall c = Chamada(QStringLiteral("XmlArmazenado"), {{QStringLiteral("grupo"), grupo}, {QStringLiteral("chave"), chave}});
    c.url = destino;
    const platform::SoapElement resposta = platform::SoapRpc(c);
    const QString texto = resposta.children.isEmpty() ? QString() : resposta.children.first().text.trimmed();
    const auto n = platform::parseInt(texto);
    // Keeps the result to one byte: 255 passes, 256 and -1 raise with the text received.
    if (!n || *n < 0 || *n > 255) throw platform::Error(QStringLiteral("O serviço de documentos XML respondeu \"%1\" a XmlArmazenado, que não é um byte.").arg(texto));
    return *n;
}

std::shared_ptr<ITDM> GetITDM(bool useWsdl, const QString& addr, std::shared_ptr<ITDM> cliente)
{
    if (!cliente) cliente = std::make_shared<ITDM>();
    QString endereco = addr;
    if (endereco.isEmpty()) {
        // The default address comes from the settings read now, not from the given client's own
        // configuration, which goes on supplying its timeout and certificates.
        const QString base = ConfiguracaoDocumentosXml::Le().endereco;
        // Without a configured base the address stays empty instead of becoming a bare path; the
        // client is still returned, and its first operation raises the error.
        endereco = base.isEmpty() ? QString() : base + QString::fromUtf16(useWsdl ? ITDM::kCaminhoWsdl : ITDM::kCaminhoSoap);
    }
    if (useWsdl) cliente->setWsdl(endereco);
    else cliente->setUrl(endereco);
    return cliente;
}

} // namespace tulva::entry_notes::xml_document_service
