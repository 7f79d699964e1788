// The stored copies of the trip-monitoring calls.
#include "integrations/trip_monitoring/Copia.h"

#include "platform/XmlChars.h"

#include <QTimeZone>

#include <charconv>
#include <cmath>

namespace tulva::integrations::trip_monitoring {

namespace {

// A text as element content: "&", "<" and ">" escaped, the characters XML does not admit left
// out (the copy stays a document a reader opens).
QString Conteudo(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : platform::withoutNonXmlChars(s)) {
        if (c == u'&') r += QStringLiteral("&amp;");
        else if (c == u'<') r += QStringLiteral("&lt;");
        else if (c == u'>') r += QStringLiteral("&gt;");
        else r += c;
    }
    return r;
}

void Elemento(QString& xml, const QString& nome, const QString& conteudo)
{
    if (conteudo.isEmpty()) {
        xml += u'<' + nome + QStringLiteral("/>");
        return;
    }
    xml += u'<' + nome + u'>' + conteudo + QStringLiteral("</") + nome + u'>';
}

// The shortest text that reads back as the same double, with "." (never the locale's comma).
QString Duplo(double x)
{
    char b[32];
    const auto r = std::to_chars(b, b + sizeof b, x);
    return QString::fromLatin1(b, r.ptr - b);
}

// The lists the copies write out, by the contract that holds them.
bool ListaCopiada(const soap::Type& dono, const soap::Element& e)
{
    return (dono.name == u"Viagem" && e.name == u"Entregas") || (dono.name == u"Entrega" && e.name == u"NotasFiscais") ||
           (dono.name == u"NotaFiscal" && e.name == u"Itens");
}

void Serializa(QString& xml, const soap::Value& contrato, const QTimeZone& local);

} // namespace

QString NomeServico(TServico servico)
{
    return servico == TServico::ImportarViagem ? QStringLiteral("ImportarViagem") : QStringLiteral("CancelarViagem");
}

// The machine's zone is read once a copy: converting each date through the process's local time
// asks the C library, which looks at the zone file again for every date of every item.
void SerializaObjetoMonitoramento(QString& xml, const soap::Value& contrato) { Serializa(xml, contrato, QTimeZone::systemTimeZone()); }

namespace {

void Serializa(QString& xml, const soap::Value& contrato, const QTimeZone& local)
{
    const soap::Type& t = contrato.type();
    for (int i = 0; i < int(t.elements.size()); ++i) {
        const soap::Element& e = t.elements[size_t(i)];
        const soap::Datum& d = contrato.datum(i);
        QString conteudo;
        switch (e.type->kind) {
        case soap::Kind::String:
            if (const QString* s = std::get_if<QString>(&d)) conteudo = Conteudo(*s);
            break;
        case soap::Kind::Int:
        case soap::Kind::Long:
        case soap::Kind::Short:
        case soap::Kind::UnsignedByte: {
            const qint64* n = std::get_if<qint64>(&d);
            conteudo = QString::number(n ? *n : 0);
            break;
        }
        case soap::Kind::Boolean: {
            const bool* b = std::get_if<bool>(&d);
            conteudo = b && *b ? QStringLiteral("True") : QStringLiteral("False");
            break;
        }
        case soap::Kind::DateTime:
            if (const QDateTime* q = std::get_if<QDateTime>(&d)) conteudo = q->toTimeZone(local).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            break;
        case soap::Kind::Decimal:
            if (const soap::Decimal* x = std::get_if<soap::Decimal>(&d)) {
                bool ok = false;
                const double v = x->text().toDouble(&ok);
                if (ok && std::isfinite(v)) conteudo = Duplo(v);
            }
            break;
        case soap::Kind::List:
            if (const auto* l = std::get_if<std::unique_ptr<soap::List>>(&d); l && *l && ListaCopiada(t, e)) {
                xml += u'<' + e.name + u'>';
                for (qsizetype k = 0; k < (*l)->size(); ++k) {
                    const soap::Value* item = (*l)->contract(k);
                    if (!item) {
                        Elemento(xml, (*l)->itemType().name, {});
                        continue;
                    }
                    xml += u'<' + item->type().name + u'>';
                    Serializa(xml, *item, local);
                    xml += QStringLiteral("</") + item->type().name + u'>';
                }
                xml += QStringLiteral("</") + e.name + u'>';
                continue;
            }
            break;
        default: break; // nested contracts, fragments: no value the copy can write
        }
        Elemento(xml, e.name, conteudo);
    }
}

} // namespace

QString GeraXMLMonitoramento(const soap::Value& contrato, const QString& login, const QString& ns, bool resposta, TServico servico)
{
    const QString operacao = NomeServico(servico) + (resposta ? QStringLiteral("Response") : QString());
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>"
                                 "<soap:Envelope xmlns:soap=\"schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"w3.org/2001/XMLSchema\""
                                 " xmlns:xsi=\"w3.org/2001/XMLSchema-instance\"><Body>");
    xml += u'<' + operacao;
    if (!ns.isEmpty()) xml += QStringLiteral(" xmlns=\"") + Conteudo(ns).replace(u'"', QStringLiteral("&quot;")) + u'"';
    xml += u'>';
    if (!resposta) {
        Elemento(xml, QStringLiteral("Login"), Conteudo(login));
        Elemento(xml, QStringLiteral("Senha"), {}); // the password is never put into a copy
    }
    const QString nome = resposta ? operacao : contrato.type().name;
    xml += u'<' + nome + u'>';
    SerializaObjetoMonitoramento(xml, contrato);
    xml += QStringLiteral("</") + nome + QStringLiteral("></") + operacao + QStringLiteral("></Body></soap:Envelope>");
    return xml;
}

} // namespace tulva::integrations::trip_monitoring
