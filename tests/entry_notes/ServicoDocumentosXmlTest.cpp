// The XML-document service's client against the emission server's stand-in, which answers the
// service from its mirror of the destined notes: the envelopes against the goldens, the answer
// read field by field, the default addresses and the client given, the WSDL's address, https with
// a verified peer, and every failure raised (a fault, a cut answer, nothing listening, a field
// that is no number).
#include "entry_notes/xml_document_service/WS_MDE.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/FakeHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QFile>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tulva;
using namespace tulva::entry_notes::xml_document_service;

namespace {

const QString kEmpresa = QStringLiteral("12345678000190");
const QString kChave = QStringLiteral("50260398765432000155550010000012341000012345");

QByteArray Golden(const char* nome)
{
    QFile f(QStringLiteral(TULVA_SOURCE_DIR "/tests/entry_notes/fixtures/itdm/") + QLatin1String(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

host::ServicoEmissaoLocal::NotaDestinada Nota(const QString& chave, const QString& situacao, const QString& emissao)
{
    host::ServicoEmissaoLocal::NotaDestinada n;
    n.chave = chave;
    n.situacao = situacao;
    n.serie = QStringLiteral("1");
    n.dtemissao = emissao;
    n.dtautorizacao = emissao + QStringLiteral(" 10:15:00");
    n.nomedestinatario = QStringLiteral("Frigorífico & Cia <Matriz>");
    n.cnpj = chave.mid(6, 14);
    n.nnf = chave.mid(25, 9).toInt();
    return n;
}

QString Cabecalho(const host::ServicoEmissaoLocal::Chamada& c, const char* nome)
{
    for (const auto& [chave, valor] : c.cabecalhos)
        if (chave.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return valor;
    return {};
}

// A port of 127.0.0.1 bound for a moment and let go, never listened on.
int PortaSemNinguem()
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    ::close(s);
    return ntohs(a.sin_port);
}

class ServicoDocumentosXml : public ::testing::Test {
protected:
    host::ServicoEmissaoLocal servidor{{kEmpresa, QStringLiteral("FRIGORIFICO"), QStringLiteral("usuario"), QStringLiteral("s3nha")}};
    std::shared_ptr<ITDM> cliente(const QString& endereco = {})
    {
        return GetITDM(false, endereco.isEmpty() ? servidor.url() + QString::fromUtf16(ITDM::kCaminhoSoap) : endereco,
                       std::make_shared<ITDM>(ConfiguracaoDocumentosXml{{}, {}, 10000}));
    }
};

} // namespace

TEST_F(ServicoDocumentosXml, EnvelopesAreTheGoldens)
{
    auto itdm = cliente();
    itdm->ConsultaNotasDestinadas(QStringLiteral("FRIGORIFICO"), kEmpresa, QStringLiteral("01/03/2026"), QStringLiteral("16/03/2026"), 50,
                                  QStringLiteral(" chave like '") + kChave + u'\'');
    EXPECT_THROW(itdm->XmlArmazenado(QStringLiteral("FRIGORIFICO"), kChave), platform::Error) << "the stand-in answers no XmlArmazenado";
    const auto chamadas = servidor.chamadas();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[0].caminho, "/XmlDbWS.dll/soap/ITDM");
    EXPECT_EQ(chamadas[0].corpo, Golden("consulta_notas_destinadas_pedido.xml"));
    EXPECT_EQ(Cabecalho(chamadas[0], "SOAPAction"), "\"urn:U_TDM-ITDM#ConsultaNotasDestinadas\"");
    EXPECT_EQ(chamadas[1].corpo, Golden("xml_armazenado_pedido.xml"));
    EXPECT_EQ(Cabecalho(chamadas[1], "SOAPAction"), "\"urn:U_TDM-ITDM#XmlArmazenado\"");
}

TEST_F(ServicoDocumentosXml, AnswerIsReadFieldByFieldFromTheMirror)
{
    const QString outra = QStringLiteral("50260398765432000155550010000012351000012356");
    servidor.espelhaNotaDestinada(kEmpresa, Nota(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("05/03/2026")));
    servidor.espelhaNotaDestinada(kEmpresa, Nota(outra, QStringLiteral("CANCELADA"), QStringLiteral("06/03/2026")));
    servidor.anunciaNotaDestinada(kEmpresa, Nota(QStringLiteral("5026039876543200015555001000009999100009999").append(u'1'),
                                                 QStringLiteral("AUTORIZADA"), QStringLiteral("05/03/2026")));
    auto itdm = cliente();
    const auto consulta = [&](const QString& filtro, const char* de, const char* ate, int limite = 50) {
        return itdm->ConsultaNotasDestinadas(QStringLiteral("FRIGORIFICO"), kEmpresa, QLatin1String(de), QLatin1String(ate), limite, filtro);
    };
    const NFeStructArray uma = consulta(QStringLiteral(" chave like '") + kChave + u'\'', "01/03/2026", "16/03/2026");
    ASSERT_EQ(uma.size(), 1);
    const NFeStruct& n = uma.first();
    EXPECT_EQ(n.chave, kChave);
    EXPECT_EQ(n.situacao, "AUTORIZADA");
    EXPECT_EQ(n.serie, "1");
    EXPECT_EQ(n.dtemissao, "05/03/2026");
    EXPECT_EQ(n.dtautorizacao, "05/03/2026 10:15:00");
    EXPECT_EQ(n.docdestinatario, kEmpresa);
    EXPECT_EQ(n.nomedestinatario, "Frigorífico & Cia <Matriz>") << "escaped on the way and read back";
    EXPECT_EQ(n.cnpj, kChave.mid(6, 14));
    EXPECT_EQ(n.nnf, 1234);
    EXPECT_EQ(n.codnf, kChave.mid(35, 8).toInt());
    EXPECT_EQ(n.eventos, 0);

    // The filter's wildcard, the dates and the limit; an announced note is not in the mirror.
    EXPECT_EQ(consulta(QStringLiteral(" chave like '%'"), "01/03/2026", "16/03/2026").size(), 2);
    EXPECT_EQ(consulta(QStringLiteral(" chave like '%'"), "01/03/2026", "16/03/2026", 1).size(), 1);
    EXPECT_EQ(consulta(QStringLiteral(" chave like '%'"), "06/03/2026", "16/03/2026").first().situacao, "CANCELADA");
    EXPECT_TRUE(consulta(QStringLiteral(" chave like '") + kChave + u'\'', "06/03/2026", "16/03/2026").isEmpty());
    EXPECT_TRUE(itdm->ConsultaNotasDestinadas(QStringLiteral("FRIGORIFICO"), QStringLiteral("99999999000199"), QStringLiteral("01/03/2026"),
                                              QStringLiteral("16/03/2026"), 50, QStringLiteral(" chave like '%'"))
                    .isEmpty())
        << "another company's mirror";
}

TEST_F(ServicoDocumentosXml, GetITDMBindsTheAddressAndTheClient)
{
    // The address given: neither default.
    {
        test::ConfiguracaoDaVez ini({{QStringLiteral("documentos_xml/endereco"), QStringLiteral("http://outro:1/")}});
        auto dado = std::make_shared<ITDM>();
        auto porta = GetITDM(false, QStringLiteral("http://127.0.0.1:9/x"), dado);
        EXPECT_EQ(porta.get(), dado.get()) << "the client given is the one bound; none is made";
        EXPECT_EQ(porta->url(), "http://127.0.0.1:9/x");
        // The defaults under the deployed address, its final "/" dropped.
        EXPECT_EQ(GetITDM(false)->url(), "http://outro:1/XmlDbWS.dll/soap/ITDM");
        auto wsdl = GetITDM(true);
        EXPECT_EQ(wsdl->wsdl(), "http://outro:1/XmlDbWS.dll/wsdl/ITDM");
        EXPECT_TRUE(wsdl->url().isEmpty());
    }
    // As committed the address is empty: a call is refused before any network work.
    test::ConfiguracaoDaVez vazio({{QStringLiteral("documentos_xml/endereco"), QString()}});
    EXPECT_TRUE(GetITDM(false)->url().isEmpty());
    EXPECT_THROW(GetITDM(false)->ConsultaNotasDestinadas({}, {}, {}, {}, 50, {}), platform::Error);

    // Through the WSDL: the address it publishes for ITDMPort.
    servidor.espelhaNotaDestinada(kEmpresa, Nota(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("05/03/2026")));
    auto porWsdl = GetITDM(true, servidor.url() + QString::fromUtf16(ITDM::kCaminhoWsdl), std::make_shared<ITDM>(ConfiguracaoDocumentosXml{{}, {}, 10000}));
    EXPECT_EQ(porWsdl->ConsultaNotasDestinadas(QStringLiteral("G"), kEmpresa, QStringLiteral("01/03/2026"), QStringLiteral("16/03/2026"), 50,
                                               QStringLiteral(" chave like '%'"))
                  .size(),
              1);
    EXPECT_EQ(porWsdl->url(), servidor.url() + "/XmlDbWS.dll/soap/ITDM");
}

TEST_F(ServicoDocumentosXml, FailuresRaise)
{
    servidor.espelhaNotaDestinada(kEmpresa, Nota(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("05/03/2026")));
    auto itdm = cliente();
    const auto consulta = [&](const QString& filtro) {
        return itdm->ConsultaNotasDestinadas(QStringLiteral("G"), kEmpresa, QStringLiteral("01/03/2026"), QStringLiteral("16/03/2026"), 50, filtro);
    };
    try {
        consulta(QStringLiteral("1=1"));
        ADD_FAILURE() << "a fault raises";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(u"Parâmetros inválidos")) << e.message().toStdString();
    }
    servidor.cortaResposta(QStringLiteral("/XmlDbWS.dll/soap/ITDM"), true);
    EXPECT_THROW(consulta(QStringLiteral(" chave like '%'")), std::exception) << "an answer cut halfway";
    servidor.cortaResposta(QStringLiteral("/XmlDbWS.dll/soap/ITDM"), false);
    EXPECT_EQ(consulta(QStringLiteral(" chave like '%'")).size(), 1);

    // Nothing listening.
    const int porta = PortaSemNinguem();
    EXPECT_THROW(cliente(QStringLiteral("http://127.0.0.1:%1/XmlDbWS.dll/soap/ITDM").arg(porta))->ConsultaNotasDestinadas({}, {}, {}, {}, 50, {}),
                 std::exception);

    // An integer field that is no number.
    test::FakeHttpServer falso;
    falso.post("/XmlDbWS.dll/soap/ITDM", [](const httplib::Request&, httplib::Response& res) {
        QString item = QString::fromUtf8(Golden("nfe_struct.xml"));
        item.replace(QStringLiteral("{nnf}"), QStringLiteral("12a"));
        QString corpo = QString::fromUtf8(Golden("consulta_notas_destinadas.xml"));
        corpo.replace(QStringLiteral("{quantas}"), QStringLiteral("1")).replace(QStringLiteral("{itens}"), item);
        res.set_content(corpo.toStdString(), "text/xml");
    });
    falso.start();
    try {
        cliente(falso.url(QStringLiteral("/XmlDbWS.dll/soap/ITDM")))->ConsultaNotasDestinadas({}, {}, {}, {}, 50, {});
        ADD_FAILURE() << "a field that is no number raises";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(u"nnf")) << e.message().toStdString();
    }
}

TEST(ServicoDocumentosXmlTls, HttpsVerifiesThePeer)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(test::FazCertificado(pasta.path()));
    host::ServicoEmissaoLocal servidor({kEmpresa, QStringLiteral("G"), QStringLiteral("u"), QStringLiteral("s")}, QStringLiteral("|"),
                                       pasta.filePath(QStringLiteral("certificado.pem")), pasta.filePath(QStringLiteral("chave.pem")));
    ASSERT_TRUE(servidor.url().startsWith(u"https://"));
    servidor.espelhaNotaDestinada(kEmpresa, Nota(kChave, QStringLiteral("AUTORIZADA"), QStringLiteral("05/03/2026")));
    const QString endereco = servidor.url() + QString::fromUtf16(ITDM::kCaminhoSoap);
    auto confiando = GetITDM(false, endereco, std::make_shared<ITDM>(ConfiguracaoDocumentosXml{{}, pasta.filePath(QStringLiteral("certificado.pem")), 10000}));
    EXPECT_EQ(confiando->ConsultaNotasDestinadas(QStringLiteral("G"), kEmpresa, QStringLiteral("01/03/2026"), QStringLiteral("16/03/2026"), 50,
                                                 QStringLiteral(" chave like '%'"))
                  .size(),
              1);
    auto sistema = GetITDM(false, endereco, std::make_shared<ITDM>(ConfiguracaoDocumentosXml{{}, {}, 10000}));
    EXPECT_THROW(sistema->ConsultaNotasDestinadas({}, {}, QStringLiteral("01/03/2026"), QStringLiteral("16/03/2026"), 50, QStringLiteral(" chave like '%'")),
                 std::exception)
        << "a certificate no authority of the system signed is refused";
}
