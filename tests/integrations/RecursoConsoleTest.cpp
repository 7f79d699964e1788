// The monitoring console's view of the registry on real PostgreSQL: the resource as its steps read
// it, the stored token's 120 minutes, and the console's log rows (word, status table, the message
// cut, the pointer moved and read back, pending rows left alone, kept when the caller rolls back).
#include "integrations/monitoring_console/RecursoConsole.h"

#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;

namespace {

class RecursoConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL, ultima_mensagem = NULL"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = NULL"));
    }

    // The pointer of resource 931 ("Authenticate" of API 93) set minutos before now, as the log
    // writer writes it.
    void ponteiroHa(int minutos)
    {
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = :p WHERE id_integracao_recurso = 931"),
                       {{QStringLiteral("p"), QDateTime::currentDateTime().addSecs(-60 * minutos).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))}});
    }

    std::unique_ptr<platform::Connection> banco;
};

TEST_F(RecursoConsoleTest, AResourceAsTheStepsReadIt)
{
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://peer/base/', usuario = ' u ', token = ' t ' WHERE id_integracao_api = 93"));
    ponteiroHa(0);
    const RecursoConsole r = Q_ParametrosIntegracao(*banco, 93, QStringLiteral("CONFIRMARCARREGAMENTO"));
    ASSERT_TRUE(r.existe);
    EXPECT_EQ(r.nomeRecurso, QStringLiteral("CONFIRMARCARREGAMENTO"));
    // URL and path with nothing put between them: a trailing "/" of the URL stays.
    EXPECT_EQ(r.recurso, QStringLiteral("http://peer/base//api/carregamento/confirmar"));
    EXPECT_EQ(r.idIntegracaoRecurso, 932);
    EXPECT_EQ(r.operador, QStringLiteral("OPER93"));
    EXPECT_EQ(r.usuario, QStringLiteral("u"));
    EXPECT_EQ(r.token, QStringLiteral("t"));
    EXPECT_EQ(r.integracao, QStringLiteral("Pathfind"));

    // An absent resource reads as nulls, its name not the one asked.
    const RecursoConsole ausente = Q_ParametrosIntegracao(*banco, 93, QStringLiteral("naoExiste"));
    EXPECT_FALSE(ausente.existe);
    EXPECT_FALSE(ausente.usuario);
    EXPECT_NE(ausente.nomeRecurso, QStringLiteral("NAOEXISTE"));
}

TEST_F(RecursoConsoleTest, AStoredTokenLastsOneHundredTwentyMinutesFromThePointer)
{
    const QDateTime agora = QDateTime::currentDateTime();
    EXPECT_FALSE(TokenValido(Q_ValidaToken(*banco, 93, QStringLiteral("Authenticate")), agora)); // no token, no pointer
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = 'tok-93' WHERE id_integracao_api = 93"));
    EXPECT_FALSE(TokenValido(Q_ValidaToken(*banco, 93, QStringLiteral("Authenticate")), agora)); // no pointer: expired
    ponteiroHa(119);
    const ValidadeToken aos119 = Q_ValidaToken(*banco, 93, QStringLiteral("authenticate"));
    EXPECT_EQ(aos119.token, QStringLiteral("tok-93"));
    EXPECT_TRUE(TokenValido(aos119, QDateTime::currentDateTime()));
    ponteiroHa(121);
    EXPECT_FALSE(TokenValido(Q_ValidaToken(*banco, 93, QStringLiteral("Authenticate")), QDateTime::currentDateTime()));
}

TEST_F(RecursoConsoleTest, TheWordOfEachKind)
{
    EXPECT_EQ(IdentificadorLog(QStringLiteral("Atualização Token"), 0), QStringLiteral("Atualização Token INCLUSÃO"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("Busca"), 1), QStringLiteral("Busca ALTERAÇÃO"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("Busca"), 2), QStringLiteral("Busca CONSULTA"));
    EXPECT_EQ(IdentificadorLog(QStringLiteral("Busca"), 3), QStringLiteral("Busca EXCLUSÃO"));
    EXPECT_EQ(IdentificadorLog(QString(), 4), QStringLiteral("PATCH"));
}

TEST_F(RecursoConsoleTest, ALogRowItsMessageCutAndThePointerReadBack)
{
    // An earlier pending row of the same resource and key stays pending: the console resolves none.
    LogConsole log(*banco);
    log.GravarLogIntegracao(QStringLiteral("confirmarCarregamento"), 0, QStringLiteral("Confirmação"), QStringLiteral("{}"),
                            QStringLiteral("{}"), QStringLiteral("9300"), 503, 93);
    const QString longa = QStringLiteral("{\"m\": \"%1\"}").arg(QString(2500, u'x'));
    log.GravarLogIntegracao(QStringLiteral("CONFIRMARCARREGAMENTO"), 0, QStringLiteral("Confirmação"), longa,
                            QStringLiteral("Apenas url: http://x"), QStringLiteral("9300"), 200, 93);
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT id_integracao_recurso, identificador, chave, situacao, resolve_integracao, json_envio,
               length(json_retorno), mensagem_retorno, id_resolve_integracao
          FROM tulva_mat.integracao_log ORDER BY id_integracao_log)"));
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("Integração Pendente (Servidor)")); // a 503 kept as it came
    EXPECT_EQ(r.value(0, 4).toInt(), 1);
    EXPECT_TRUE(r.value(0, 8).isNull());
    EXPECT_EQ(r.value(1, 0).toInt(), 932);
    EXPECT_EQ(r.value(1, 1).toString(), QStringLiteral("Confirmação INCLUSÃO"));
    EXPECT_EQ(r.value(1, 2).toString(), QStringLiteral("9300"));
    EXPECT_EQ(r.value(1, 3).toString(), QStringLiteral("Integração Concluida"));
    EXPECT_EQ(r.value(1, 4).toInt(), 0);
    EXPECT_EQ(r.value(1, 5).toString(), QStringLiteral("Apenas url: http://x"));
    EXPECT_EQ(r.value(1, 6).toInt(), longa.size());
    EXPECT_EQ(r.value(1, 7).toString(), longa.left(2000));

    // The pointer moved with each row, readable by 'dd/mm/yyyy hh24:mi:ss', and no last message.
    const platform::Result p = banco->exec(QStringLiteral(R"(
        SELECT abs(extract(epoch FROM to_timestamp(ponteiro_integracao, 'dd/mm/yyyy hh24:mi:ss') - now())) < 120,
               ultima_mensagem
          FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 932)"));
    EXPECT_TRUE(p.value(0, 0).toBool());
    EXPECT_TRUE(p.value(0, 1).isNull());
    // TIMESTAMP_LOG holds the same moment as the pointer.
    EXPECT_TRUE(banco->scalar(QStringLiteral(R"(
        SELECT to_char(max(l.timestamp_log), 'dd/mm/yyyy hh24:mi:ss') = max(r.ponteiro_integracao)
          FROM tulva_mat.integracao_log l JOIN tulva_mat.integracao_recurso r USING (id_integracao_recurso)
         WHERE r.id_integracao_recurso = 932)")).toBool());
}

TEST_F(RecursoConsoleTest, TheRowStaysWhenTheCallerRollsBackAndNoneForAMissingResource)
{
    LogConsole log(*banco);
    banco->begin();
    log.GravarLogIntegracao(QStringLiteral("Authenticate"), 0, QStringLiteral("Atualização Token Falha"), QStringLiteral("erro"),
                            QStringLiteral("{}"), QStringLiteral("9300"), 999, 93);
    log.GravarLogIntegracao(QStringLiteral("naoExiste"), 0, QStringLiteral("x"), QStringLiteral("erro"), QStringLiteral("{}"),
                            QStringLiteral("9300"), 999, 93);
    banco->rollback();
    const platform::Result r = banco->exec(QStringLiteral("SELECT id_integracao_recurso, situacao FROM tulva_mat.integracao_log"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 931);
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("Integração Pendente (Falha)"));
    EXPECT_FALSE(banco->scalar(QStringLiteral("SELECT ponteiro_integracao FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 931")).isNull());
}

} // namespace
