// The trip-monitoring console's window, real widgets offscreen on real PostgreSQL against the REST
// stand-in: its header and buttons, "Envia" pressed, "Cancela" answered No, and the document
// manager's unattended run (FormShow then btn_EnviaClick, the log's text read back).
#include "integrations/monitoring_console/TF_IntegracaoMonitoramentoViagens.h"

#include "integrations/IntegracoesSistema.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicosIntegracaoLocal.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;

namespace {

// Prepares a trip-monitoring window and the rows and service answers behind it, afresh for each
// test. SetUp loads the seeds, clears what an earlier run left in the database, points integration
// 93 at the local service and then builds the window for company 93 and romaneio 9301. Tests drive
// the window either as a user would, by show() and button clicks, or by calling its handlers
// directly, and judge the outcome by the romaneio's status, the memo's text and the calls the
// service received.
class JanelaMonitoramento : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // The rows of integration 93 and romaneio 9301 must exist before the updates below: an
        // UPDATE that matches no row succeeds silently, and the tests would then fail far from the
        // cause.
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        // There is no WHERE here: the log is emptied for every integration, so a test that needs
        // log rows must create them after SetUp.
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        // Clearing the token keeps a run from starting with one stored by an earlier run. The
        // address is taken from servico, a member and therefore already constructed when SetUp
        // runs.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = NULL, url = :url WHERE id_integracao_api = 93"),
                       {{QStringLiteral("url"), servico.url()}});
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_recurso SET ponteiro_integracao = NULL WHERE id_integracao_api = 93"));
        // Puts the trip back to not sent, which status() reads as "0"; the "2" expected later can
        // then only come from the run under test.
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 9301"));
        // The token's text is distinctive so that a test can search the memo for it and prove that
        // it was not shown.
        servico.responde(QStringLiteral("/api/autenticacao"), {200, R"({"token": "tok-janela"})"});
        servico.responde(QStringLiteral("/api/carregamento/confirmar"), {200, R"({"ok": true})"});
        // The release is answered with 202 and "PROCESSING", an accepted request rather than a
        // finished one, and the tests still expect the status to reach "2".
        servico.responde(QStringLiteral("/api/viagem/501/liberar"), {202, R"({"status": "PROCESSING"})"});
        // The window comes last, after the rows it reads, and its company and romaneio are set
        // before show() or FormShow() loads the header.
        janela = std::make_unique<TF_IntegracaoMonitoramentoViagens>(*banco);
        janela->vCodigoEmpresa = 93;
        janela->vSequencialRomaneio = 9301;
    }
    QString status()
    {
        return banco->scalar(QStringLiteral("SELECT nvl(status_monitoramento, '0') FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301")).toString();
    }

    // Members are destroyed in reverse order, so the window goes before the connection it was
    // built on. Keep banco declared above janela.
    std::unique_ptr<platform::Connection> banco;
    host::ServicosIntegracaoLocal servico;
    test::ScriptedUi ui;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> janela;
};

TEST_F(JanelaMonitoramento, TheHeaderTheButtonsAndEnviaPressed)
{
    janela->show();
    EXPECT_EQ(janela->windowTitle(), QStringLiteral("Integração Monitoramento de Viagens"));
    EXPECT_EQ(janela->lblRomaneio->text(), QStringLiteral("9301"));
    EXPECT_EQ(janela->lblCodigoMotorista->text(), QStringLiteral("9301"));
    EXPECT_EQ(janela->lblNomeMotorista->text(), QStringLiteral("MOTORISTA ROTA 501"));
    EXPECT_EQ(janela->lblPlaca->text(), QStringLiteral("ABC1234"));
    // isVisible() is false for every child of a window that is not shown, so both loops mean
    // something only after the show() above.
    for (QPushButton* b : {janela->btn_Envia, janela->btnCorrige, janela->btnCancela}) EXPECT_TRUE(b->isVisible()) << b->text().toStdString();
    for (QPushButton* b : {janela->btnEnviaCarga, janela->btnEnviaPedidos, janela->btnProcessaRetorno, janela->btnCancelaRota, janela->Button1})
        EXPECT_FALSE(b->isVisible()) << b->text().toStdString();

    // click() runs the connected handler before it returns, so the status and the memo can be read
    // at once, without an event loop.
    janela->btn_Envia->click();
    EXPECT_EQ(status(), QStringLiteral("2"));
    const QString texto = janela->memoRetorno->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Carregamento de Pedidos confirmado"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("tok-janela")));
    test::SalvaRetrato(*janela, QStringLiteral("console_monitoramento_envio_p.png"));

    // "Cancela" answered No: nothing sent, nothing logged.
    const auto chamadas = servico.chamadas().size();
    // Both baselines are taken after "Envia", which has already called the service. The checks
    // below therefore compare with these counts and not with zero.
    const int linhas = banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt();
    // The answer has to be queued before the click, because the question is asked, and must be
    // answered, while click() is still running.
    ui.answer(QMessageBox::No);
    janela->btnCancela->click();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Confirma o cancelamento?!"))) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(servico.chamadas().size(), chamadas);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt(), linhas);
}

TEST_F(JanelaMonitoramento, TheDocumentManagersUnattendedRun)
{
    // Without show() there is no show event, so FormShow is called by hand to load the trip before
    // sending. The window must still be hidden when the run ends.
    janela->FormShow();
    janela->btn_EnviaClick();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(status(), QStringLiteral("2"));
    const QString texto = janela->memoRetorno->toPlainText();
    EXPECT_TRUE(texto.contains(QStringLiteral("Integração Monitoramento de Viagens..")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Liberação de Viagem enviada")));
    EXPECT_FALSE(janela->vViagemFaturada());
}

// FormShow opens Q_BuscaAjudanteRomaneio for layout "T" only: the carrier, the driver, each
// assistant's entity, CPF and name, the vehicle's description, and whether there is an assistant.
TEST_F(JanelaMonitoramento, FormShowReadsTheRomaneiosAssistantsForTheRiskManagementLayout)
{
    // The rows and updates of this test stay in one transaction. The windows below share this
    // connection and so see them uncommitted, while the ROLLBACK at the end leaves the seed as it
    // was.
    banco->execute(QStringLiteral("BEGIN"));
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (93011, 'ANA AJUDANTE', '111.222.333-44'), "
                                  "(93012, 'BETO AJUDANTE', '555.666.777-88')"));
    // Each employee carries an id_entidade because the CPF stands in entidade: codigo_entregador
    // 93011 leads to the employee, and the employee to entity 93011 and '111.222.333-44'.
    banco->execute(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (93011, 'ANA AJUDANTE', 93011), "
                                  "(93012, 'BETO AJUDANTE', 93012)"));
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social) VALUES (9301, 'ROTA TRANSPORTES')"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET sequencial_transportadora = 9301 WHERE sequencial_romaneio = 9301"));
    // An empty QVariant means no assistant in that place. aberta tells whether a record is
    // expected at all, possui whether either place is filled, and nome and cpf describe the first
    // assistant only.
    const struct {
        const char* layout;
        QVariant entregador, entregador2;
        bool aberta;
        int possui;
        const char* nome;
        const char* cpf;
    } casos[] = {
        {"P", 93011, {}, false, 0, "", ""},
        {"T", {}, {}, true, 0, "", ""},
        {"T", 93011, {}, true, 1, "ANA AJUDANTE", "111.222.333-44"},
        {"T", {}, 93012, true, 1, "", ""}, // the second alone: there is an assistant, but the steps read the first
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.entregador.toString().toStdString() + "/" + c.entregador2.toString().toStdString());
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET layout_integracao = :l WHERE codigo_empresa = 93"),
                       {{QStringLiteral("l"), QString::fromLatin1(c.layout)}});
        banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_entregador = :a, codigo_entregador2 = :b WHERE sequencial_romaneio = 9301"),
                       {{QStringLiteral("a"), c.entregador}, {QStringLiteral("b"), c.entregador2}});
        // A new window for each case takes the layout and assistants just written, so nothing read
        // for the previous case can carry over. The fixture's own window is not used here.
        TF_IntegracaoMonitoramentoViagens j(*banco);
        j.vCodigoEmpresa = 93;
        j.vSequencialRomaneio = 9301;
        j.FormShow();
        const auto& a = j.operacoes()->ajudante;
        // ASSERT rather than EXPECT, since the lines below dereference the record. For layout "P"
        // it is rightly absent and the case ends at the continue.
        ASSERT_EQ(a.has_value(), c.aberta);
        if (!a) continue;
        EXPECT_EQ(a->possuiEntregador, c.possui);
        EXPECT_EQ(a->entregadorNome, QString::fromUtf8(c.nome));
        EXPECT_EQ(a->cpfCnpjEntregador, QString::fromUtf8(c.cpf));
        // Having an assistant is not enough for the first one's entity. With only 93012 as second,
        // possui is 1 but entregador is empty, so no entity is expected.
        EXPECT_EQ(a->idEntidadeEntregador.has_value(), c.possui == 1 && c.entregador.isValid());
        // A null QString compares equal to an empty one, so this accepts either when there is no
        // second assistant.
        EXPECT_EQ(a->entregadorNome2, c.entregador2.isValid() ? QStringLiteral("BETO AJUDANTE") : QString());
        EXPECT_EQ(a->razaoSocial, QStringLiteral("ROTA TRANSPORTES"));
        EXPECT_EQ(a->motoristaNome, QStringLiteral("MOTORISTA ROTA 501"));
    }
    // Another company's romaneio: no row.
    EXPECT_FALSE(Q_BuscaAjudanteRomaneio(*banco, 1, 9301).has_value());
    // Also takes back the changes to layout_integracao and to the romaneio, which other tests read
    // as seeded.
    banco->execute(QStringLiteral("ROLLBACK"));
}

// The document manager's unattended run as the system installs it (IntegracoesSistema on the
// library's session): FormShow then "Envia" against the routing service's stand-in, the console's
// text and vViagemFaturada read back; while a real manager window is shown its log takes the
// lines and the console's memo stays empty.
class ExecucaoDesassistida : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SemeiaSeFaltar(banco(), "empresa", QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1"));
        test::SemeiaSeFaltar(banco(), "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(banco(), "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        // The status is not reset in this SetUp; the test calls naoEnviado() itself before each
        // run.
        banco().execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = NULL, url = :url WHERE id_integracao_api = 93"),
                        {{QStringLiteral("url"), servico.url()}});
        servico.respondeRoteirizador(servico.roteirizadorPadrao());
    }
    // The connection belongs to biblioteca. The rows prepared here and the checks afterwards go
    // through that same session.
    platform::Connection& banco() { return biblioteca.banco(); }
    void naoEnviado()
    {
        // Needed before every run: the "2" left by the first would otherwise satisfy the second
        // run's check even if nothing had been sent.
        banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET status_monitoramento = NULL WHERE sequencial_romaneio = 9301"));
    }
    QString status()
    {
        return banco().scalar(QStringLiteral("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301")).toString();
    }

    test::BibliotecaConectada biblioteca;
    host::ServicosIntegracaoLocal servico;
    test::ScriptedUi ui;
};

TEST_F(ExecucaoDesassistida, TheInstalledPeersRunTheConsoleAndTheShownManagerTakesItsLines)
{
    integrations::IntegracoesSistema sistema;
    naoEnviado();
    // No manager window exists yet, so the run's lines come back in memoRetorno.
    const auto sozinho = sistema.IntegrarMonitoramentoViagens(93, 9301);
    EXPECT_EQ(status(), QStringLiteral("2"));
    EXPECT_TRUE(sozinho.memoRetorno.contains(QStringLiteral("Integração Monitoramento de Viagens.."))) << sozinho.memoRetorno.toStdString();
    EXPECT_TRUE(sozinho.memoRetorno.contains(QStringLiteral("Liberação de Viagem enviada")));
    EXPECT_FALSE(sozinho.memoRetorno.contains(servico.tokenRoteirizador()));
    EXPECT_EQ(sozinho.vViagemFaturada, 0) << "only the risk-management insertion invoices a trip";

    naoEnviado();
    // The second run repeats the same call for the same trip; the manager, built and shown, is the
    // only difference. Its log must then hold the lines that memoRetorno held before.
    fiscal_docs::console::TF_eDoc gerenciador(nullptr, fiscal_docs::console::ConfiguracaoEdoc{});
    gerenciador.show();
    const auto comGerenciador = sistema.IntegrarMonitoramentoViagens(93, 9301);
    EXPECT_EQ(status(), QStringLiteral("2"));
    EXPECT_TRUE(comGerenciador.memoRetorno.isEmpty()) << comGerenciador.memoRetorno.toStdString();
    const QString log = gerenciador.MemoProgresso->toPlainText();
    EXPECT_TRUE(log.contains(QStringLiteral("Integração Monitoramento de Viagens.."))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Carregamento de Pedidos confirmado")));
}

} // namespace
