// The postal-code lookup against a fake postal-code service answering recorded envelopes, on
// real PostgreSQL: the envelope sent, the code's format, the first element only, and the city and
// postal-code tables kept in step.
#include "fiscal_docs/lookups/ConsultaCep.h"
#include "fiscal_docs/lookups/TF_CEP.h"
#include "frame/Sessao.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Soap.h"
#include "ServicoCepFake.h"
#include "support/FakeHttpServer.h"
#include "support/ScriptedUi.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>


using namespace tulva;
using namespace tulva::fiscal_docs::lookups;

namespace {

using test::Fixture;
using test::ServicoCep;

// Each test works inside a transaction that TearDown rolls back, starting with no postal codes and
// exactly one city, so row counts can be compared with fixed numbers.
class ConsultaCepTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        // Done before begin, so the session setup is not part of the transaction that is rolled
        // back.
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        // Postal codes go before cities because their rows refer to a city through codigo_cidade.
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.cep"));
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.cidade"));
        // The local id 7001 and the municipality code 5002704 differ on purpose, so an assertion
        // can tell which of the two a lookup returned.
        banco->execute(QStringLiteral("INSERT INTO tulva_fin.cidade (codigo_cidade, id_cidade, codigo, descricao, uf, codigo_municipio_ibge) "
                                      "VALUES (7001, 7001, 7001, 'CAMPO GRANDE', 'MS', 5002704)"));
        pesquisa = std::make_unique<PesquisaCep>(*banco, servico.configuracao());
    }
    void TearDown() override { banco->rollback(); }

    // A table name cannot be a bound parameter, so it is placed into the SQL text; pass only fixed
    // names.
    int Conta(const char* tabela) { return banco->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(tabela))).toInt(); }

    ServicoCep servico;
    std::unique_ptr<platform::Connection> banco;
    std::unique_ptr<PesquisaCep> pesquisa;
};

} // namespace

TEST(ConsultaCep, FormatOfACode)
{
    // Five digits, a hyphen, three digits. "7900-2000" has the accepted length of nine but its
    // hyphen is one place early, so checking the length alone would not do.
    const struct {
        const char* cep;
        bool aceito;
    } casos[] = {{"79002-000", true}, {"79002000", false}, {"7900-2000", false}, {"7900-200", false}, {"79002-0000", false}, {"", false}};
    for (const auto& c : casos) EXPECT_EQ(FormatoCep(QLatin1String(c.cep)), c.aceito) << c.cep;
}

TEST(ConsultaCep, SoapFaultAndNonEnvelope)
{
    // Parsing a fault does not throw: the caller gets the element and reads faultstring from it.
    EXPECT_EQ(platform::SoapParseBody(Fixture(QStringLiteral("falha.xml")).toUtf8()).childText(QStringLiteral("faultstring")),
              QStringLiteral("Hash de autenticação inválido"));
    // Text that is not XML, well-formed XML that is no envelope, and an empty body all raise the
    // same error type.
    for (const QByteArray& texto : {QByteArray("not xml"), QByteArray("<a/>"), QByteArray()})
        EXPECT_THROW(platform::SoapParseBody(texto), platform::Error) << texto.toStdString();
    // An entity declared by the answer is not expanded.
    const QByteArray entidade = "<?xml version=\"1.0\"?><!DOCTYPE e [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                "<Envelope><Body><r>&x;</r></Body></Envelope>";
    // On Unix that file has a line for root, so the word in the parsed text would mean the file
    // had been read. The body must still parse, as an exception here would fail the test.
    EXPECT_FALSE(platform::SoapParseBody(entidade).text.contains(u"root"));
}

TEST_F(ConsultaCepTeste, KnownCityGetsOnlyThePostalCode)
{
    servico.municipio = QStringLiteral("CAMPO GRANDE");
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79002-000")), 0);
    // Asserted, not just expected, because first() below needs a recorded call.
    ASSERT_EQ(servico.chamadas(), 1);
    EXPECT_EQ(servico.acoes.first(), "\"urn:U_TDM-ITDMCep#ConsultaCep\"");
    const QString envelope = QString::fromUtf8(servico.envelopes.first());
    EXPECT_TRUE(envelope.contains(u"<NS1:ConsultaCep xmlns:NS1=\"urn:U_TDM-ITDMCep\">")) << envelope.toStdString();
    // The hash contains & and <, which must arrive escaped or the envelope would not be
    // well-formed.
    EXPECT_TRUE(envelope.contains(u"<pHashAut xsi:type=\"xsd:string\">h&amp;sh&lt;secreto&gt;</pHashAut>"));
    EXPECT_TRUE(envelope.contains(u"<cep xsi:type=\"xsd:string\">79002000</cep>")) << "the eight digits";
    EXPECT_TRUE(envelope.contains(u"<pInfo xsi:type=\"xsd:string\">Tulva testes</pInfo>"));

    // The hyphen is dropped for the request, 79002-000 going out as 79002000, and is back in the
    // result and in the stored row.
    EXPECT_EQ(pesquisa->Dados.CEP, "79002-000");
    EXPECT_EQ(pesquisa->Dados.Endereco, "Rua Quatorze de Julho");
    EXPECT_EQ(pesquisa->Dados.Municipio, "CAMPO GRANDE");
    EXPECT_EQ(pesquisa->Dados.UF, "MS");
    EXPECT_EQ(pesquisa->Dados.Bairro, "Centro");
    EXPECT_EQ(pesquisa->Dados.CodigoMunicipio, "5002704");
    // The id of the local city row, not the municipality code.
    EXPECT_EQ(pesquisa->Dados.IDCidade, 7001);
    EXPECT_EQ(Conta("tulva_fin.cidade"), 1);
    const auto r = banco->exec(QStringLiteral("SELECT cep, logradouro, codigo_cidade, bairro FROM tulva_fin.cep"));
    ASSERT_EQ(r.rowCount(), 1) << "only the first element";
    EXPECT_EQ(r.value(0, 0).toString(), "79002-000");
    EXPECT_EQ(r.value(0, 1).toString(), "Rua Quatorze de Julho");
    EXPECT_EQ(r.value(0, 2).toInt(), 7001);
    EXPECT_EQ(r.value(0, 3).toString(), "Centro");

    // The same code again adds nothing and updates nothing.
    banco->execute(QStringLiteral("UPDATE tulva_fin.cep SET logradouro = 'Guardado'"));
    // The street was overwritten with "Guardado" just before. A lookup that refreshed the existing
    // row would bring back "Rua Quatorze de Julho".
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79002-000")), 0);
    EXPECT_EQ(Conta("tulva_fin.cep"), 1);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT logradouro FROM tulva_fin.cep")).toString(), "Guardado");
}

TEST_F(ConsultaCepTeste, ADifferentSpellingIsStillTheOneCityOfItsCode)
{
    // Differs from the stored "CAMPO GRANDE" only in case. The city is found by its code 5002704,
    // so no second row appears.
    servico.municipio = QStringLiteral("Campo Grande");
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79002-000")), 0);
    EXPECT_EQ(Conta("tulva_fin.cidade"), 1);
    EXPECT_EQ(pesquisa->Dados.IDCidade, 7001);
}

TEST_F(ConsultaCepTeste, NewCityIsAdded)
{
    // No stored city has this code, so the lookup has to insert one before the postal code can
    // refer to it.
    servico.codMunic = QStringLiteral("5008305");
    servico.municipio = QStringLiteral("Três Lagoas");
    servico.cep = QStringLiteral("79601000");
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79601-000")), 0);
    EXPECT_EQ(Conta("tulva_fin.cidade"), 2);
    const auto c = banco->exec(QStringLiteral("SELECT codigo_cidade, id_cidade, codigo, descricao, uf, codigo_municipio_ibge "
                                              "FROM tulva_fin.cidade WHERE codigo_municipio_ibge = 5008305"));
    ASSERT_EQ(c.rowCount(), 1);
    // A new city carries one and the same id in id_cidade, codigo_cidade and codigo, and the
    // lookup hands that id back.
    EXPECT_EQ(c.value(0, 1).toDouble(), pesquisa->Dados.IDCidade);
    EXPECT_EQ(c.value(0, 0).toDouble(), pesquisa->Dados.IDCidade);
    EXPECT_EQ(c.value(0, 2).toDouble(), pesquisa->Dados.IDCidade);
    EXPECT_EQ(c.value(0, 3).toString(), "Três Lagoas");
    EXPECT_EQ(c.value(0, 4).toString(), "MS");
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT codigo_cidade FROM tulva_fin.cep WHERE cep = '79601-000'")).toDouble(), pesquisa->Dados.IDCidade);
}

TEST_F(ConsultaCepTeste, MalformedUnknownAndFailures)
{
    for (const char* cep : {"79002000", "7900-200"}) EXPECT_EQ(pesquisa->Consulta(QLatin1String(cep)), -1) << cep;
    EXPECT_EQ(servico.chamadas(), 0) << "a malformed code is refused without a call";

    // A well-formed answer without any address gives -1 as well, though here the service has been
    // called.
    servico.resposta = QStringLiteral("consulta_cep_vazia.xml");
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79002-000")), -1);

    // A failure of the service gives 9, which lets a caller tell it from -1, a code that is
    // malformed or not found.
    servico.resposta = QStringLiteral("falha.xml");
    servico.status = 500;
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79002-000")), 9);

    // A municipality code that is no number: nothing written.
    servico.resposta = QStringLiteral("consulta_cep.xml");
    servico.status = 200;
    // The third character is the letter O, not a zero, so the text cannot be converted to a
    // number.
    servico.codMunic = QStringLiteral("50O2704");
    EXPECT_EQ(pesquisa->Consulta(QStringLiteral("79002-000")), 9);
    // Also covers the lookups above: none of them left a postal code behind.
    EXPECT_EQ(Conta("tulva_fin.cep"), 0);

    // No service configured.
    PesquisaCep semEndereco(*banco, ConfiguracaoCep{});
    // A default configuration yields the same 9 as a failing service instead of an exception.
    EXPECT_EQ(semEndereco.Consulta(QStringLiteral("79002-000")), 9);
}

TEST_F(ConsultaCepTeste, SearchByAddress)
{
    servico.resposta = QStringLiteral("consulta_endereco.xml");
    // Asks the service object directly; the last argument is the limit, sent as an integer.
    const QList<CepStruct> lista = pesquisa->servico().ConsultaEndereco(QStringLiteral("QUATORZE DE JULHO"), QStringLiteral("CENTRO"),
                                                                       QStringLiteral("CAMPO GRANDE"), QStringLiteral("MS"), 30);
    ASSERT_EQ(lista.size(), 2);
    // The service's own list keeps the bare digits; the search window shows the same code as
    // "79002-001".
    EXPECT_EQ(lista[1].cep, "79002001");
    EXPECT_EQ(lista[1].endereco, "RUA QUATORZE DE JULHO & TRAVESSA");
    EXPECT_EQ(lista[0].nome_munic, "Campo Grande");
    EXPECT_EQ(servico.acoes.last(), "\"urn:U_TDM-ITDMCep#ConsultaEndereco\"");
    const QString envelope = QString::fromUtf8(servico.envelopes.last());
    EXPECT_TRUE(envelope.contains(u"<limit xsi:type=\"xsd:int\">30</limit>")) << envelope.toStdString();
    EXPECT_TRUE(envelope.contains(u"<nome_munic xsi:type=\"xsd:string\">CAMPO GRANDE</nome_munic>"));
}

TEST_F(ConsultaCepTeste, SearchWindowListsAndPicksACode)
{
    TF_CEP janela(*banco, servico.configuracao());
    EXPECT_EQ(janela.windowTitle(), "Pesquisa CEP");
    EXPECT_EQ(janela.edtLimite->value(), 30);
    servico.resposta = QStringLiteral("consulta_endereco.xml");
    test::ScriptedUi ui;
    // Runs inside Pesquisa below, which opens the window modally.
    ui.onModal([&](QDialog& d) {
        auto& j = dynamic_cast<TF_CEP&>(d);
        // Real key events are needed, since the upper-casing under test applies to typed letters.
        QTest::keyClicks(j.edtEndereco, QStringLiteral("quatorze"));
        EXPECT_EQ(j.edtEndereco->text(), "QUATORZE") << "typed letters in upper case";
        j.edtUF->setText(QStringLiteral("MS"));
        j.B_Localizar->click();
        EXPECT_EQ(j.Q_Cep->recordCount(), 2);
        EXPECT_EQ(j.Q_Cep->field(QStringLiteral("Cep")).asString(), "79002-000");
        // Leaves the cursor on the second row, the one "OK" will take.
        j.Q_Cep->next();
        EXPECT_EQ(j.Q_Cep->field(QStringLiteral("Cep")).asString(), "79002-001");
        EXPECT_EQ(j.Q_Cep->field(QStringLiteral("Endereco")).asString(), "RUA QUATORZE DE JULHO & TRAVESSA");
        // A failing search leaves the list as it was.
        servico.status = 500;
        servico.resposta = QStringLiteral("falha.xml");
        // Called directly because an exception must not travel through Qt's signal delivery, as it
        // would with click().
        EXPECT_THROW(j.LocalizarClick(), platform::Error);
        EXPECT_EQ(j.Q_Cep->recordCount(), 2);
        servico.status = 200;
        // "OK" looks up the chosen code on its own, so the fake goes back to a single-code answer,
        // now for 79002001.
        servico.resposta = QStringLiteral("consulta_cep.xml");
        servico.cep = QStringLiteral("79002001");
        j.B_OK->click();
        return j.result();
    });
    EXPECT_EQ(janela.Pesquisa(), 0);
    // The last envelope is that lookup, carrying the picked row's code; the first is the address
    // search with the upper-cased street.
    EXPECT_TRUE(QString::fromUtf8(servico.envelopes.last()).contains(u"<cep xsi:type=\"xsd:string\">79002001</cep>"));
    EXPECT_TRUE(QString::fromUtf8(servico.envelopes.first()).contains(u"<endereco xsi:type=\"xsd:string\">QUATORZE</endereco>"));
    EXPECT_EQ(janela.Dados().CEP, "79002-001");

    // The same window object is opened a second time. Cancelling gives -2, distinct from the 0 of
    // a picked code.
    ui.onModal([](QDialog& d) {
        dynamic_cast<TF_CEP&>(d).B_Cancela->click();
        return d.result();
    });
    EXPECT_EQ(janela.Pesquisa(), -2);
}
