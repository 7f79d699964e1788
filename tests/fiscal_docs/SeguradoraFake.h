#pragma once

// A fake insurer's registration service on test::FakeHttpServer, answering the envelope the test
// sets and keeping each request, with the deployed settings pointed at it while it lives (a
// private copy of the settings named by TULVA_CONFIG).

#include "platform/Connection.h"
#include "platform/Settings.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

namespace tulva::test {

// The settings' [averbacao] endereco set while the object lives.
class ConfiguracaoSeguradora : public ConfiguracaoDaVez {
public:
    explicit ConfiguracaoSeguradora(const QString& endereco)
        : ConfiguracaoDaVez({{QStringLiteral("averbacao/endereco"), endereco}})
    {
    }
};

// The whole SOAP answer of averbaCTe20 whose result is this text.
inline std::string EnvelopeAverbacao(const QString& resultado)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"
                           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
                           "<NS1:averbaCTe20Response xmlns:NS1=\"urn:ATMWebSvr\"><return>") +
            resultado.toHtmlEscaped() + QStringLiteral("</return></NS1:averbaCTe20Response></SOAP-ENV:Body></SOAP-ENV:Envelope>"))
        .toLatin1()
        .toStdString();
}

class SeguradoraFake {
public:
    struct Pedido {
        QByteArray corpo;
        QString acao;
        QString tipo;
    };

    SeguradoraFake()
    {
        servidor_.post("/index.soap", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard trava(mutex_);
            pedidos_.push_back({QByteArray::fromStdString(req.body), QString::fromStdString(req.get_header_value("SOAPAction")),
                                QString::fromStdString(req.get_header_value("Content-Type"))});
            res.status = status_;
            res.set_content(resposta_, "text/xml; charset=ISO-8859-1");
        });
        servidor_.start();
        configuracao_ = std::make_unique<ConfiguracaoSeguradora>(servidor_.url());
    }

    // The next answers: a whole body with its HTTP status.
    void responde(const std::string& corpo, int status = 200)
    {
        std::lock_guard trava(mutex_);
        resposta_ = corpo;
        status_ = status;
    }
    std::vector<Pedido> pedidos() const
    {
        std::lock_guard trava(mutex_);
        return pedidos_;
    }
    void limpa()
    {
        std::lock_guard trava(mutex_);
        pedidos_.clear();
    }

private:
    FakeHttpServer servidor_;
    mutable std::mutex mutex_;
    std::string resposta_;
    int status_ = 200;
    std::vector<Pedido> pedidos_;
    std::unique_ptr<ConfiguracaoSeguradora> configuracao_;
};

// The tabs' registration case: the insurer answers that CT-e 702 is registered under protocol
// 0651310262702, and insurer 71, on its web service, covers each CT-e given (its cover row the
// CT-e's id times 10, plus 1).
inline std::string AverbadoCTe702()
{
    return EnvelopeAverbacao(QStringLiteral(
        "<Retorno><AVERBADO><NUMDOC>702</NUMDOC><PROTOCOLO><DATA>18/12/2026</DATA><HORA>11:05:00</HORA>"
        "<PROTOCOLONUMERO>0651310262702</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Retorno>"));
}

inline void SeguradoraWebCobre(platform::Connection& banco, const QList<int>& ctes)
{
    banco.execute(QStringLiteral("INSERT INTO tulva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, "
                                 "usuario_web_service, senha_web_service) VALUES (71, 'SEGURADORA CARGAS SA', 1, '0101', 'u', 's')"));
    for (int cte : ctes)
        banco.execute(QStringLiteral("INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora) "
                                     "VALUES (:id, :cte, 4, 71)"),
                      {{QStringLiteral("id"), cte * 10 + 1}, {QStringLiteral("cte"), cte}});
}

} // namespace tulva::test
