// The insurer's registration service stand-in: averbaCTe20 answered on 127.0.0.1.
#include "host/SeguradoraLocal.h"

#include "platform/Error.h"
#include "platform/Soap.h"

#include <QDateTime>
#include <QRegularExpression>

#include <httplib.h>

#include <chrono>
#include <mutex>
#include <thread>

namespace tulva::host {

namespace {

// Inserts corpo as it stands, so a caller escapes its own text first. The bytes are Latin-1 to
// agree with the encoding the XML declares and the charset of the HTTP answer.
QByteArray Envelope(const QString& corpo)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>") +
            corpo + QStringLiteral("</SOAP-ENV:Body></SOAP-ENV:Envelope>"))
        .toLatin1();
}

QByteArray Falha(const QString& texto)
{
    return Envelope(QStringLiteral("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Client</faultcode><faultstring>") + texto.toHtmlEscaped() +
                    QStringLiteral("</faultstring></SOAP-ENV:Fault>"));
}

} // namespace

// What the server's threads share with the owner. The mutex guards chamadas and sequencia; login
// and porta are set before the listening thread starts and don't change afterwards, so they are
// read without it.
struct SeguradoraLocal::Estado {
    Login login;
    httplib::Server servidor;
    std::thread linha;
    int porta = 0;
    mutable std::mutex mutex;
    QList<Chamada> chamadas;
    int sequencia = 0;

    QByteArray atende(const httplib::Request& req)
    {
        Chamada c;
        c.acao = QString::fromStdString(req.get_header_value("SOAPAction"));
        platform::SoapElement chamada;
        try {
            chamada = platform::SoapParseBody(QByteArray::fromStdString(req.body));
        } catch (const std::exception&) {
            // A body that doesn't parse is answered before anything is recorded, so chamadas()
            // doesn't show it.
            return Falha(QStringLiteral("Requisição inválida"));
        }
        c.usuario = chamada.childText(QStringLiteral("usuario"));
        c.codAtm = chamada.childText(QStringLiteral("codatm"));
        const QString xml = chamada.childText(QStringLiteral("xmlCTe"));
        // The CT-e's number as its access key carries it (positions 26-34).
        const QString chave = QRegularExpression(QStringLiteral("<chCTe>([0-9]{44})</chCTe>")).match(xml).captured(1);
        // mid() counts from 0, so 25 is position 26. The conversion drops leading zeros:
        // "000000123" gives "123". Without a key the number stays empty and the call can still be
        // accepted.
        if (!chave.isEmpty()) c.numeroCTe = QString::number(chave.mid(25, 9).toLongLong());
        // The operation's name counts as part of the login: another operation gets the same fault
        // as a wrong password.
        c.loginAceito = chamada.name == u"averbaCTe20" && c.usuario == login.usuario &&
                        chamada.childText(QStringLiteral("senha")) == login.senha && c.codAtm == login.codAtm;
        // Held until the return, so numbering and recording are one step and the list keeps the
        // order of the protocol numbers.
        std::lock_guard trava(mutex);
        if (!c.loginAceito) {
            chamadas << c;
            return Falha(QStringLiteral("Usuário, senha ou código inválidos"));
        }
        const QDateTime agora = QDateTime::currentDateTime();
        // Day plus a six-digit counter: the third call accepted on 5 March 2024 gets
        // 20240305000003. A refused call uses up no number, and the counter doesn't restart with a
        // new day.
        c.protocolo = agora.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("%1").arg(++sequencia, 6, 10, QLatin1Char('0'));
        chamadas << c;
        const QString retorno = QStringLiteral("<Retorno><AVERBADO><NUMDOC>%1</NUMDOC><PROTOCOLO><DATA>%2</DATA><HORA>%3</HORA>"
                                               "<PROTOCOLONUMERO>%4</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Retorno>")
                                    .arg(c.numeroCTe, agora.toString(QStringLiteral("dd/MM/yyyy")),
                                         agora.toString(QStringLiteral("HH:mm:ss")), c.protocolo);
        // The result travels as escaped text inside return, so a client parses the envelope first
        // and then that text as XML of its own.
        return Envelope(QStringLiteral("<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return>") + retorno.toHtmlEscaped() +
                        QStringLiteral("</return></NS1:averbaCTe20Response>"));
    }
};

SeguradoraLocal::SeguradoraLocal(Login login) : estado_(std::make_unique<Estado>())
{
    Estado& e = *estado_;
    e.login = std::move(login);
    e.servidor.Post("/index.soap", [&e](const httplib::Request& req, httplib::Response& res) {
        res.status = 200;
        res.set_content(e.atende(req).toStdString(), "text/xml; charset=ISO-8859-1");
    });
    // The system picks a free port. Binding here, before the thread exists, makes porta known to
    // url() and lets a failure throw with no thread left to join.
    e.porta = e.servidor.bind_to_any_port("127.0.0.1");
    if (e.porta <= 0) throw platform::Error(QStringLiteral("A seguradora local não conseguiu uma porta em 127.0.0.1."));
    e.linha = std::thread([&e] { e.servidor.listen_after_bind(); });
    while (!e.servidor.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

SeguradoraLocal::~SeguradoraLocal()
{
    // stop() makes listen_after_bind return, which lets join() finish; the thread uses the state
    // by reference, so it must end before the state is freed.
    estado_->servidor.stop();
    if (estado_->linha.joinable()) estado_->linha.join();
}

QString SeguradoraLocal::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(estado_->porta); }

QList<SeguradoraLocal::Chamada> SeguradoraLocal::chamadas() const
{
    std::lock_guard trava(estado_->mutex);
    return estado_->chamadas;
}

} // namespace tulva::host
