#pragma once

// A fake postal-code service on test::FakeHttpServer: every call kept (its SOAPAction and
// envelope), answered with a recorded envelope of fixtures/cep/ and the test's values.

#include "fiscal_docs/lookups/ConsultaCep.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QMutex>
#include <QStringList>

namespace tulva::test {

inline QString Fixture(const QString& nome)
{
    QFile f(QStringLiteral(TULVA_CEP_FIXTURES) + nome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
    return QString::fromUtf8(f.readAll());
}

struct ServicoCep {
    test::FakeHttpServer servidor;
    QMutex mutex;
    QStringList acoes;
    QList<QByteArray> envelopes;
    QString resposta = QStringLiteral("consulta_cep.xml");
    QString codMunic = QStringLiteral("5002704"), cep = QStringLiteral("79002000"), municipio = QStringLiteral("Campo Grande");
    int status = 200;

    ServicoCep()
    {
        servidor.post("/WS/ConsultaCepWS.dll/soap/ITDMCep", [this](const httplib::Request& req, httplib::Response& res) {
            QMutexLocker trava(&mutex);
            acoes << QString::fromStdString(req.get_header_value("SOAPAction"));
            envelopes << QByteArray::fromStdString(req.body);
            QString texto = Fixture(resposta);
            texto.replace(QStringLiteral("{cod_munic}"), codMunic).replace(QStringLiteral("{cep}"), cep).replace(QStringLiteral("{nome_munic}"), municipio);
            res.status = status;
            res.set_content(texto.toStdString(), "text/xml; charset=utf-8");
        });
        servidor.start();
    }
    int chamadas()
    {
        QMutexLocker trava(&mutex);
        return acoes.size();
    }
    fiscal_docs::lookups::ConfiguracaoCep configuracao() const
    {
        fiscal_docs::lookups::ConfiguracaoCep c;
        c.endereco = servidor.url();
        c.hashAut = QStringLiteral("h&sh<secreto>");
        c.info = QStringLiteral("Tulva testes");
        c.tempoLimiteMs = 10000;
        return c;
    }
};

} // namespace tulva::test
