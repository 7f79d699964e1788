// The console's call path on real PostgreSQL against the platform's stand-in: the services'
// addresses, the token in its header element and nowhere else, the texts kept by the hooks and
// stored as UTF-8 with the token masked, and the call log's rows (pending updated in place, a
// later success concluding it, the resource by name in any case, a missing resource refused).
#include "integrations/tms_console/ChamadaMultiCTe.h"

#include "frame/Sessao.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "tms_client/Chamadas.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::tms_console;

namespace {

const QString kToken = QStringLiteral("token-multicte-teste");

TEST(UrlServicoMultiCTe, TheApiUrlThenTheServiceFile)
{
    const QString url = QStringLiteral("http://tms.exemplo:8080/ws");
    EXPECT_EQ(UrlServicoMultiCTe(url, ServicoMultiCTe::Cargas), "http://tms.exemplo:8080/ws/Cargas.svc");
    EXPECT_EQ(UrlServicoMultiCTe(url, ServicoMultiCTe::NFe), "http://tms.exemplo:8080/ws/NFe.svc");
    EXPECT_EQ(UrlServicoMultiCTe(url, ServicoMultiCTe::CTe), "http://tms.exemplo:8080/ws/CTe.svc");
    EXPECT_EQ(UrlServicoMultiCTe(url, ServicoMultiCTe::MDFe), "http://tms.exemplo:8080/ws/MDFe.svc");
}

TEST(TextoLog, Utf8AsItIsTheTokenMaskedBlankWhenEmpty)
{
    const QByteArray xml = QStringLiteral("<Token xmlns=\"Token\">%1</Token><Mensagem>Situação é válida</Mensagem>")
                               .arg(kToken).toUtf8();
    const QString t = TextoLog(xml, kToken);
    EXPECT_FALSE(t.contains(kToken));
    EXPECT_TRUE(t.contains(QStringLiteral("<Token xmlns=\"Token\">********</Token>")));
    EXPECT_TRUE(t.contains(QStringLiteral("Situação é válida")));
    EXPECT_EQ(TextoLog({}, kToken), " ");
    EXPECT_EQ(MensagemRetorno(204, {}, true), "204 - Integração realizada com sucesso!");
    EXPECT_EQ(MensagemRetorno(204, QStringLiteral("ok"), true), "204 - ok");
    EXPECT_EQ(MensagemRetorno(300, {}, false), "300 - ");
}

class ChamadaMultiCTe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        servico.defineToken(kToken);
    }

    QList<QVariantList> linhasLog()
    {
        const platform::Result r = banco->exec(QStringLiteral(R"(
            SELECT id_integracao_recurso, chave, situacao, resolve_integracao, mensagem_retorno, identificador,
                   json_envio, json_retorno, data_criacao_log IS NOT NULL, campo1 IS NULL
              FROM tulva_mat.integracao_log ORDER BY id_integracao_log)"));
        QList<QVariantList> linhas;
        for (int i = 0; i < r.rowCount(); ++i) {
            QVariantList l;
            for (int c = 0; c < 10; ++c) l << r.value(i, c);
            linhas << l;
        }
        return linhas;
    }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoSoapLocal servico;
};

TEST_F(ChamadaMultiCTe, TokenTravelsOnceInItsHeaderAndTheHooksKeepBothTexts)
{
    auto captura = std::make_shared<CapturaXml>();
    const soap::Port cargas = PortaMultiCTe(ServicoMultiCTe::Cargas, servico.urlTms(), CriaHttpRio(kToken, captura));
    const tms::Resposta r = tms::BuscarSituacaoCarga(cargas, 987654);
    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_EQ(chamadas[0].operacao, "BuscarSituacaoCarga");
    EXPECT_NE(r.envelope().Mensagem(), "Token de integração inválido.") << "the platform took the token";
    // The request as sent: the token once, as the text of the header element Token in the
    // namespace "Token".
    const QByteArray& enviado = captura->request;
    EXPECT_EQ(enviado.count(kToken.toUtf8()), 1);
    const qsizetype cabecalho = enviado.indexOf("Header>");
    const qsizetype corpo = enviado.indexOf("Body>");
    const qsizetype token = enviado.indexOf(kToken.toUtf8());
    // A failure shows the request masked: the token never reaches the test's output.
    EXPECT_TRUE(cabecalho >= 0 && cabecalho < token && token < corpo) << TextoLog(enviado, kToken).toStdString();
    EXPECT_TRUE(enviado.contains("xmlns:a=\"Token\"") && enviado.contains("<a:Token>" + kToken.toUtf8() + "</a:Token>"))
        << TextoLog(enviado, kToken).toStdString();
    EXPECT_TRUE(captura->response.contains("BuscarSituacaoCargaResult"));

    // A wrong token is refused by the platform; the object is new for each operation.
    auto outra = std::make_shared<CapturaXml>();
    const tms::Resposta recusada = tms::BuscarSituacaoCarga(
        PortaMultiCTe(ServicoMultiCTe::Cargas, servico.urlTms(), CriaHttpRio(QStringLiteral("errado"), outra)), 987654);
    EXPECT_EQ(recusada.envelope().Mensagem(), "Token de integração inválido.");
    EXPECT_TRUE(captura->request.contains(kToken.toUtf8())) << "the first object's texts untouched";
}

TEST_F(ChamadaMultiCTe, PendingRowUpdatedThenConcludedByTheLaterSuccess)
{
    LogMultiCTe falha{QStringLiteral("adicionarcarga"), QStringLiteral("17711"),
                      QStringLiteral("Adicionar Cargar: Romaneio(1771) Nota Fiscal (501) )"),
                      MensagemRetorno(400, QStringLiteral("Carga inválida"), false), true,
                      TextoLog("<Token xmlns=\"Token\">" + kToken.toUtf8() + "</Token>", kToken),
                      TextoLog("<Mensagem>Carga inválida</Mensagem>", kToken)};
    GravaLogIntegracaoMultiCTe(*banco, 177, falha);
    falha.mensagem = MensagemRetorno(401, QStringLiteral("Outra vez"), false);
    GravaLogIntegracaoMultiCTe(*banco, 177, falha);
    auto linhas = linhasLog();
    ASSERT_EQ(linhas.size(), 1) << "a repeated failure refreshes the pending row";
    EXPECT_EQ(linhas[0][0].toInt(), 1771);
    EXPECT_EQ(linhas[0][2].toString(), "Integração Pendente");
    EXPECT_EQ(linhas[0][3].toInt(), 1);
    EXPECT_EQ(linhas[0][4].toString(), "401 - Outra vez");
    EXPECT_EQ(linhas[0][6].toString(), "<Token xmlns=\"Token\">********</Token>");
    EXPECT_EQ(linhas[0][7].toString(), "<Mensagem>Carga inválida</Mensagem>");
    EXPECT_TRUE(linhas[0][8].toBool());
    EXPECT_TRUE(linhas[0][9].toBool());

    // Another note's failure is a row of its own; the success of the first concludes its row.
    LogMultiCTe outra = falha;
    outra.chave = QStringLiteral("17712");
    GravaLogIntegracaoMultiCTe(*banco, 177, outra);
    LogMultiCTe sucesso = falha;
    sucesso.pendente = false;
    sucesso.mensagem = MensagemRetorno(204, {}, true);
    sucesso.identificador = QStringLiteral("Adicionar Cargar: Romaneio(1771) Nota Fiscal (501) Protocolo Integracao (7)");
    GravaLogIntegracaoMultiCTe(*banco, 177, sucesso);
    linhas = linhasLog();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_EQ(linhas[0][1].toString(), "17711");
    EXPECT_EQ(linhas[0][2].toString(), "Integração Concluída");
    EXPECT_EQ(linhas[0][3].toInt(), 0);
    EXPECT_EQ(linhas[0][4].toString(), "204 - Integração realizada com sucesso!");
    EXPECT_EQ(linhas[0][5].toString(), sucesso.identificador);
    EXPECT_EQ(linhas[1][1].toString(), "17712");
    EXPECT_EQ(linhas[1][3].toInt(), 1);

    // A concluded row is not touched again: the next success of the key is a new row.
    GravaLogIntegracaoMultiCTe(*banco, 177, sucesso);
    EXPECT_EQ(linhasLog().size(), 3);
}

TEST_F(ChamadaMultiCTe, MissingResourceIsRefusedAndWritesNothing)
{
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 1774"));
    const LogMultiCTe log{QStringLiteral("BuscarCTesPorCarga"), QStringLiteral("1771"), QStringLiteral("x"),
                          QStringLiteral("200 - ok"), false, QStringLiteral(" "), QStringLiteral(" ")};
    try {
        GravaLogIntegracaoMultiCTe(*banco, 177, log);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), "Não foi possível gerar log do recurso:BuscarCTesPorCarga. Verifique se está cadastrado no Console de Integração.");
    }
    // Another API's resource of that name does not stand in for it.
    EXPECT_THROW(GravaLogIntegracaoMultiCTe(*banco, 91, log), platform::Error);
    EXPECT_TRUE(linhasLog().isEmpty());
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES (1774, 177, 'BuscarCTesPorCarga')"));
}

} // namespace
