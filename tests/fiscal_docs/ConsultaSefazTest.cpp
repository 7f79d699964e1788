// The registry query on real PostgreSQL against the emission server's stand-in: the request as
// the server recorded it, the day's cache, the failures and the outcome of each answer.
#include "fiscal_docs/lookups/ConsultaSefaz.h"
#include "EmissaoSupport.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

using namespace tulva;
using namespace tulva::fiscal_docs::lookups;

namespace {

// The characters are chosen to strain the encoding: a blank, an ampersand, a letter outside ASCII,
// and a colon, which is also what separates user and password in Basic authentication.
const QString kSenha = QStringLiteral("s&nha:1 é");
// The group contains a blank, so its percent-encoded form in the query differs from its plain form
// in the header.
const host::ServicoEmissaoLocal::Login kLogin{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                              QStringLiteral("faturamento"), kSenha};
const QString kCliente = QStringLiteral("98765432000110");

// Each test gets a query object on an open transaction whose emission settings point at the local
// server. Without further setup the server answers kCliente in SP with the same text that
// Resposta() builds, and several tests compare against that.
class ConsultaSefazTeste : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        // The host is stored with blanks around it, so a query reaches the server only if they are
        // trimmed.
        test::ParametrosEmissao(*banco, servidor.porta(), QStringLiteral("grupo 1"), QStringLiteral("faturamento"), kSenha,
                                QStringLiteral(" 127.0.0.1 "));
        // An answer cached earlier for the same document would be used in place of a call and
        // upset the call counts. The rollback restores the deleted rows.
        banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
        // The callback collects the progress texts in textos. registro is declared last, so it is
        // destroyed before the connection and the list it refers to.
        registro = std::make_unique<ConsultaSefaz>(*banco, [this](const QString& t) { textos << t; });
    }
    void TearDown() override { banco->rollback(); }

    // Clears the texts first, so that textos holds those of the latest query only.
    int Consulta(const QString& documento = kCliente, const QString& uf = QStringLiteral("SP"))
    {
        textos.clear();
        return registro->ConsultaCNPJ(1, documento, uf);
    }
    // A cached row of the document, this many hours old.
    void Guardada(const QString& xml, int horas, const QString& documento = kCliente)
    {
        // The age is counted from the database clock. localtimestamp stands still within a
        // transaction, so a row's age does not drift while the test runs.
        banco->execute(QStringLiteral("INSERT INTO tulva.cache_cadastro (cnpj, uf, xml, data) "
                                      "VALUES (:cnpj, 'SP', :xml, localtimestamp(0) - interval '1 hour' * :horas)"),
                       {{QStringLiteral("cnpj"), documento}, {QStringLiteral("xml"), xml}, {QStringLiteral("horas"), horas}});
    }
    QString Resposta(const QString& csit = QStringLiteral("1"), const QString& documento = kCliente) const
    {
        return host::ServicoEmissaoLocal::Fixture(QStringLiteral("conscad_111.xml"))
            .replace(QStringLiteral("{cnpj}"), documento)
            .replace(QStringLiteral("{uf}"), QStringLiteral("SP"))
            .replace(QStringLiteral("{csit}"), csit);
    }
    // Returns every row of the document in SP, so a duplicate left beside a replaced answer would
    // show up in the comparison.
    QStringList Guardadas(const QString& documento = kCliente)
    {
        QStringList xmls;
        const auto r = banco->exec(QStringLiteral("SELECT xml FROM tulva.cache_cadastro WHERE cnpj = :cnpj AND uf = 'SP'"),
                                   {{QStringLiteral("cnpj"), documento}});
        for (int i = 0; i < r.rowCount(); ++i) xmls << r.value(i, 0).toString();
        return xmls;
    }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoEmissaoLocal servidor{kLogin};
    QStringList textos;
    std::unique_ptr<ConsultaSefaz> registro;
};

} // namespace

TEST_F(ConsultaSefazTeste, RequestCarriesBasicAuthenticationHeadersAndEncodedValues)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_grupo = 'grupo 1' WHERE codigo_empresa = 1"));
    // The document carries a piece that looks like a further parameter. Sent unencoded, it would
    // end the value early and add a second UF.
    const QString documento = QStringLiteral("98.765.432/0001-10&UF=RJ");
    // The answer is registered under the raw document and state, so it is found only if the server
    // decodes exactly these values from the request.
    servidor.defineCadastro(documento, QStringLiteral("S P"), Resposta(QStringLiteral("1"), documento));

    EXPECT_EQ(registro->ConsultaCNPJ(7, documento, QStringLiteral("S P")), kHabilitado);
    // Exactly one call must exist before first() may be used on the list.
    ASSERT_EQ(servidor.chamadas().size(), 1);
    const auto c = servidor.chamadas().first();
    EXPECT_EQ(c.metodo, "GET");
    EXPECT_EQ(c.caminho, "/ManagerAPIWeb/nfe/conscad");
    EXPECT_TRUE(c.basicaAceita) << "the server's user and password, as stored";
    EXPECT_EQ(c.basicaUsuario, "faturamento");
    // Within the values the slash becomes %2F, the ampersand %26, the equals sign %3D and the
    // blank %20, not a plus sign.
    EXPECT_EQ(c.consulta, "grupo=grupo%201&cnpj=12.345.678%2F0001-90&CNPJConsCad=98.765.432%2F0001-10%26UF%3DRJ&UF=S%20P");
    EXPECT_EQ(c.campos.size(), 4) << "the document's \"&UF=\" stays inside its value";
    EXPECT_EQ(c.campo(QStringLiteral("CNPJConsCad")), documento);
    // Header names are compared without regard to case, as HTTP defines them. The marker text
    // keeps a missing header apart from one that is present but empty.
    const auto cabecalho = [&c](const char* nome) {
        for (const auto& [n, v] : c.cabecalhos)
            if (n.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return v;
        return QStringLiteral("(absent)");
    };
    // The headers carry the values as they are: the slash in cnpj and the blank in grupo stay,
    // unlike in the query string.
    EXPECT_EQ(cabecalho("encode"), "true");
    EXPECT_EQ(cabecalho("cnpj"), "12.345.678/0001-90") << "the company's CGC as stored";
    EXPECT_EQ(cabecalho("grupo"), "grupo 1");
    EXPECT_EQ(cabecalho("Cookie"), "(absent)");

    EXPECT_EQ(registro->XMLCadastro.Nome, "Ferragens S&A Ltda");
    EXPECT_EQ(registro->XMLCadastro.CEP, "01310-100");
    // The label joins street, complement, number, district, city and state into a single line.
    EXPECT_EQ(registro->rotuloEndereco, "Rua das Flores, Sala 2 120 Centro São Paulo-SP");
    EXPECT_EQ(textos, QStringList({"Incializando variáveis de ambiente", "Manager eDoc Consultando Sefaz", "Analisando retorno",
                                   "Retorno: 111 - Consulta cadastro com uma ocorrência"}));
}

TEST_F(ConsultaSefazTeste, AnswersAreCachedForADay)
{
    // 23 hours: used, no call.
    Guardada(Resposta(QStringLiteral("0")), 23);
    // The cached answer says not enabled while the server would say enabled, so the result itself
    // tells which of the two was used.
    EXPECT_EQ(Consulta(), kNaoHabilitado);
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(registro->XMLCadastro.XML, Resposta(QStringLiteral("0")));

    // 25 hours: asked again, the old row replaced by the fresh answer.
    banco->execute(QStringLiteral("UPDATE tulva.cache_cadastro SET data = data - interval '2 hours'"));
    // The row is now 23 + 2 = 25 hours old. The changed result and the single remaining row show
    // that it was replaced, not joined by a second one.
    EXPECT_EQ(Consulta(), kHabilitado);
    EXPECT_EQ(servidor.chamadas().size(), 1);
    EXPECT_EQ(Guardadas(), QStringList{Resposta()});

    // A young row without cStat is no answer: the server is asked.
    banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
    // One hour is well within the day, so only the empty status can be the reason for asking
    // again.
    Guardada(QStringLiteral("<retConsCad><cStat></cStat></retConsCad>"), 1);
    // Forgets the call made for the 25-hour case, so that the count of one below refers to this
    // query.
    servidor.limpaChamadas();
    EXPECT_EQ(Consulta(), kHabilitado);
    EXPECT_EQ(servidor.chamadas().size(), 1);
    EXPECT_EQ(Guardadas(), QStringList{Resposta()});
}

TEST_F(ConsultaSefazTeste, CachingCleansUpToTheDayBeforeYesterdaysMidnight)
{
    // Stores a row at an offset from midnight two days ago. The text in the document column is
    // only a label for the check at the end.
    const auto guardaEm = [&](const QString& documento, const QString& quando) {
        banco->execute(QStringLiteral("INSERT INTO tulva.cache_cadastro (cnpj, uf, xml, data) VALUES (:cnpj, 'SP', '<cStat>111</cStat>', "
                                      "date_trunc('day', localtimestamp) - interval '2 days' + CAST(:quando AS interval))"),
                       {{QStringLiteral("cnpj"), documento}, {QStringLiteral("quando"), quando}});
    };
    guardaEm(QStringLiteral("no limite"), QStringLiteral("0 seconds"));
    guardaEm(QStringLiteral("antes"), QStringLiteral("-1 hour"));
    guardaEm(QStringLiteral("depois"), QStringLiteral("1 second"));
    // The clean-up happens while the new answer is cached, so this query is what triggers it.
    EXPECT_EQ(Consulta(), kHabilitado);
    const auto r = banco->exec(QStringLiteral("SELECT cnpj FROM tulva.cache_cadastro ORDER BY cnpj"));
    QStringList ficaram;
    for (int i = 0; i < r.rowCount(); ++i) ficaram << r.value(i, 0).toString();
    // The row exactly on the limit goes together with the older one, and one second later is
    // enough to stay. The limit itself is therefore inclusive.
    EXPECT_EQ(ficaram, QStringList({kCliente, QStringLiteral("depois")}));
}

TEST_F(ConsultaSefazTeste, LongAnswerIsUsedButNotCached)
{
    // The longest answer that is still cached and the first one that is not.
    for (const int tamanho : {4000, 4001}) {
        // The first round caches its answer, which would otherwise be served in the second round
        // in place of the longer one.
        banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
        QString resposta = Resposta();
        // The padding goes in before the closing tag, which keeps the XML well formed. The size of
        // the unpadded answer is subtracted, so the total comes out at exactly tamanho.
        resposta.replace(QStringLiteral("</retConsCad>"), QString(tamanho - resposta.size(), u' ') + QStringLiteral("</retConsCad>"));
        ASSERT_EQ(resposta.size(), tamanho);
        servidor.defineCadastro(kCliente, QStringLiteral("SP"), resposta);
        EXPECT_EQ(Consulta(), kHabilitado);
        EXPECT_EQ(registro->XMLCadastro.XML, resposta);
        EXPECT_EQ(Guardadas().size(), tamanho <= 4000 ? 1 : 0) << tamanho;
    }
}

TEST_F(ConsultaSefazTeste, AFailedCacheWriteKeepsTheAnswerAndTheTransaction)
{
    // The transaction turned read-only: the cache's statement fails, as a full disk or a lock would.
    banco->execute(QStringLiteral("SET TRANSACTION READ ONLY"));
    EXPECT_EQ(Consulta(), kHabilitado);
    EXPECT_EQ(registro->XMLCadastro.SituacaoCadastro, "1");
    // After an error PostgreSQL rejects every statement until a rollback, so this count can
    // succeed only if the failed write was undone on its own.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa")).toInt(), 1) << "the caller's transaction goes on";
}

TEST_F(ConsultaSefazTeste, FailuresGiveNoUsableAnswer)
{
    const QString caminho = QStringLiteral("/ManagerAPIWeb/nfe/conscad");
    // A failure reported with HTTP status 200: the text has to be examined, the status code is not
    // enough. The reason is the part between the bar and the semicolon.
    servidor.substitui(caminho, {200, "EspdManNFeException|Certificado digital vencido;"});
    EXPECT_EQ(Consulta(), kSemResposta);
    EXPECT_EQ(registro->XMLCadastro.MotivoRetorno, "Certificado digital vencido");
    EXPECT_TRUE(registro->XMLCadastro.SituacaoRetorno.isEmpty());
    // Failures are not cached, so the next query in this test reaches the server again.
    EXPECT_TRUE(Guardadas().isEmpty());

    servidor.substitui(caminho, {500, "falhou"});
    EXPECT_EQ(Consulta(), kSemResposta);
    // For an HTTP error the reason names the status code, while SituacaoRetorno stays empty as in
    // the other failures.
    EXPECT_TRUE(registro->XMLCadastro.MotivoRetorno.contains(u"500")) << registro->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_TRUE(registro->XMLCadastro.SituacaoRetorno.isEmpty());

    // A wrong password: the server's access-denied reply.
    servidor.restaura(caminho);
    // The same query object notices the change, so the settings are read again for each query and
    // not kept from its construction.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_senha = 'outra'"));
    EXPECT_EQ(Consulta(), kSemResposta);
    EXPECT_FALSE(servidor.chamadas().last().basicaAceita);
    EXPECT_FALSE(registro->XMLCadastro.MotivoRetorno.contains(u"outra"));

    // No parameters for the session's company: no call.
    banco->execute(QStringLiteral("DELETE FROM tulva_nfe.parametros"));
    servidor.limpaChamadas();
    EXPECT_EQ(Consulta(), kSemResposta);
    // Without a parameter row the reason differs from the one given for a row that is present but
    // incomplete.
    EXPECT_EQ(registro->XMLCadastro.MotivoRetorno, "Parametros NFE não configurado para a empresa");
    EXPECT_TRUE(servidor.chamadas().isEmpty());
}

TEST_F(ConsultaSefazTeste, HostWithItsOwnSchemeIsUsedAsStored)
{
    // The two settings contradict each other on purpose: the scheme written in the host wins over
    // the TLS flag, otherwise the plain server could not answer.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_https = 1"));
    EXPECT_EQ(Consulta(), kHabilitado) << registro->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_EQ(servidor.chamadas().size(), 1);

    // A bare host of a company that asks for TLS goes over https (the plain stand-in cannot answer).
    banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
    // With the scheme gone, edoc_https, still 1 from above, decides. The cache was emptied first
    // because the previous answer would have hidden the failed connection.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1'"));
    EXPECT_EQ(Consulta(), kSemResposta);
    // The reason shows the address that was tried, and this is how the test sees which scheme was
    // chosen.
    EXPECT_TRUE(registro->XMLCadastro.MotivoRetorno.contains(u"https://127.0.0.1")) << registro->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_FALSE(registro->XMLCadastro.MotivoRetorno.contains(kSenha));
}

TEST_F(ConsultaSefazTeste, AnAnswerPastTwelveSecondsIsGivenUp)
{
    // The reply is held back for 30 seconds, far beyond the limit, so the query must end by its
    // own timeout.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/conscad"), {200, Resposta().toUtf8(), 30000});
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_EQ(Consulta(), kSemResposta);
    // The lower bound allows half a second of timer inaccuracy and the upper one five seconds for
    // a slow machine. Both stay well below the server's delay.
    EXPECT_GE(relogio.elapsed(), kTempoLimiteCadastroMs - 500);
    EXPECT_LT(relogio.elapsed(), kTempoLimiteCadastroMs + 5000);
    EXPECT_FALSE(registro->XMLCadastro.MotivoRetorno.isEmpty());
    EXPECT_TRUE(Guardadas().isEmpty());
}

TEST_F(ConsultaSefazTeste, SeveralRegistrationsReadTheCustomersOwnAndTheCityTable)
{
    // The document is punctuated while the customer row holds digits only, so the customer is
    // found only if the punctuation is ignored.
    const QString documento = QStringLiteral("12.345.678/0001-90");
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.cliente (codigo_cliente, cpf_cnpj, inscricao_estadual, tipo_pessoa) "
                                  "VALUES (501, '12345678000190', '28.300.001-1', 'J')"));
    // Two cities share one IBGE code and differ in their state, so a lookup by code alone could
    // return the wrong one.
    banco->execute(QStringLiteral("INSERT INTO tulva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                                  "VALUES (9001, 'Dourados', 'MS', 5003702), (9002, 'Outra', 'SP', 5003702)"));
    // Sets the enabled mark of each of the three registrations in the answer, in their order.
    const auto resposta = [](const char* a, const char* b, const char* c) {
        return host::ServicoEmissaoLocal::Fixture(QStringLiteral("conscad_112.xml"))
            .replace(QStringLiteral("{csit1}"), QLatin1String(a))
            .replace(QStringLiteral("{csit2}"), QLatin1String(b))
            .replace(QStringLiteral("{csit3}"), QLatin1String(c));
    };
    // The first block is the customer's own registration, not enabled: the walk stops there.
    servidor.defineCadastro(documento, QStringLiteral("MS"), resposta("0", "1", "1"));
    // The second and third registrations are enabled, yet the result is not enabled: the
    // customer's own registration decides as soon as it is met.
    EXPECT_EQ(registro->ConsultaCNPJ(1, documento, QStringLiteral("MS")), kNaoHabilitado);
    EXPECT_EQ(registro->XMLCadastro.Nome, "Primeira Filial");

    // Another registration of the customer's: the walk goes on to the enabled second, whose xMun
    // is "-": its city from TULVA_FIN.CIDADE in the answer's UF.
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET inscricao_estadual = '99' WHERE codigo_cliente = 501"));
    // The answer to the previous query is cached under the same document and state, and would be
    // used in place of the one defined next.
    banco->execute(QStringLiteral("DELETE FROM tulva.cache_cadastro"));
    servidor.defineCadastro(documento, QStringLiteral("MS"), resposta("0", "1", "0"));
    EXPECT_EQ(registro->ConsultaCNPJ(1, documento, QStringLiteral("MS")), kHabilitado);
    EXPECT_EQ(registro->XMLCadastro.Nome, "Segunda Filial");
    EXPECT_EQ(registro->XMLCadastro.Cidade, "Dourados");
    EXPECT_EQ(registro->rotuloCep, "79826-000");
}

// Incomplete emission settings: nothing is asked and the status stays empty, the reason the
// connection's error naming the company's CGC as stored, never the password.
TEST_F(ConsultaSefazTeste, IncompleteSettingsAskNothingAndGiveTheConnectionsError)
{
    // Each setting is blanked on its own while the others stay complete. A single blank counts as
    // missing, just as an empty value would.
    for (const char* coluna : {"edoc_host", "edoc_grupo", "edoc_usuario", "edoc_delimitador"}) {
        // The savepoint lets each round undo its change and start from complete settings without
        // ending the test's transaction.
        banco->execute(QStringLiteral("SAVEPOINT incompleto"));
        banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET %1 = ' ' WHERE codigo_empresa = 1").arg(QLatin1String(coluna)));
        servidor.limpaChamadas();
        EXPECT_EQ(Consulta(), kSemResposta) << coluna;
        EXPECT_TRUE(servidor.chamadas().isEmpty()) << coluna;
        EXPECT_TRUE(registro->XMLCadastro.SituacaoRetorno.isEmpty()) << coluna;
        // The text speaks of the host whichever of the four settings is missing, so it does not
        // reveal which one to correct.
        EXPECT_EQ(registro->XMLCadastro.MotivoRetorno, u"Atenção! Host não configurado para CNPJ 12.345.678/0001-90") << coluna;
        banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT incompleto"));
    }
    // Complete again: asked.
    EXPECT_EQ(Consulta(), kHabilitado) << registro->XMLCadastro.MotivoRetorno.toStdString();
    // The last round cleared the recorded calls, so this one call comes from the query just made.
    EXPECT_EQ(servidor.chamadas().size(), 1);
}
