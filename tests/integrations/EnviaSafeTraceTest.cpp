// The traceability sender on real PostgreSQL (seed "rastreabilidade", load 1650) through the
// stand-in of the outside library (bin/libDLLSafeTrace.so) and the integration registry's REST
// stand-in: the settings' refusals, a load sent order by order, "falha" answered, the library
// absent, not loadable or without its export, an answer past the time limit and one cut short,
// the notice's template and its failure, and the caller's open transaction left as it was.
#include "integrations/traceability/IntegracaoSafeTrace.h"
#include "integrations/traceability/MontaRomaneio.h"
#include "RastreabilidadeSupport.h"

#include "frame/Biblioteca.h"
#include "frame/Sessao.h"
#include "frame/TDataModule_Library.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextEdit>

#include <iterator>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::traceability;
using tulva::test::rastreabilidade::Unidade;

namespace {

const QString kSenha = QStringLiteral("senha-rastreio-16");

class EnviaSafeTrace : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        banco_ = test::TestDatabase::instance().connect().release();
        frame::PreparaSessao(*banco_, 16);
        test::SemeiaSeFaltar(*banco_, "rastreabilidade", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 1610"));
        Unidade();
        servico_ = new host::ServicosIntegracaoLocal;
        servico_->defineLogin(QStringLiteral("rastreio16"), kSenha);
    }
    static void TearDownTestSuite()
    {
        delete servico_;
        delete banco_;
    }
    // Every test starts from the seed's settings pointed at the stand-in, nothing stored.
    void SetUp() override
    {
        banco_->execute(QStringLiteral("UPDATE tulva_ven.parametros SET integra_safe_trace = 1, url_safe_trace = :url,"
                                       " usuario_safe_trace = ' rastreio16 ', senha_safe_trace = ' senha-rastreio-16 ',"
                                       " destinatario_safe_trace = 'rastreio@frigorifico16.com.br', id_auto_texto_safe_trace = NULL"
                                       " WHERE codigo_empresa = 16"),
                        {{"url", servico_->url() + QStringLiteral("/safetrace")}});
        servico_->restaura(QStringLiteral("/safetrace"));
        servico_->limpaChamadas();
    }
    void TearDown() override
    {
        for (const char* t : {"tulva_ven.safetrace", "tulva_ven.safetrace_pedido", "tulva.notificacao"})
            banco_->execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
    }

    // The send's error, empty when it returned.
    static QString Envia()
    {
        QString texto;
        try {
            EnviaRomaneioSafeTrace(*banco_, 16, texto, true, 1650, 16);
        } catch (const platform::Error& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    static QString Situacao() { return banco_->scalar(QStringLiteral("SELECT situacao FROM tulva_ven.safetrace WHERE sequencial_romaneio = 1650")).toString(); }
    static int Conta(const char* sql) { return banco_->scalar(QString::fromUtf8(sql)).toInt(); }
    static QString Mensagem() { return banco_->scalar(QStringLiteral("SELECT mensagem FROM tulva.notificacao")).toString(); }
    // No stored text, notice or message holds the password.
    static void SemSenha(const QStringList& mensagens = {})
    {
        EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace WHERE xml_remessa LIKE '%senha-rastreio%'"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE xml_remessa LIKE '%senha-rastreio%'"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM tulva.notificacao WHERE mensagem LIKE '%senha-rastreio%' OR assunto LIKE '%senha-rastreio%'"), 0);
        for (const QString& m : mensagens) EXPECT_FALSE(m.contains(QStringLiteral("senha-rastreio"))) << m.toStdString();
    }

    static inline platform::Connection* banco_ = nullptr;
    static inline host::ServicosIntegracaoLocal* servico_ = nullptr;
};

TEST_F(EnviaSafeTrace, SettingsRefuseBeforeAnyBuildAndQueueNothing)
{
    struct Caso {
        const char* coluna;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"url_safe_trace", "URL do webservice não está parametrizado!"},
        {"usuario_safe_trace", "O Usuário do webservice não está parametrizado!"},
        {"senha_safe_trace", "A Senha do webservice não está parametrizado!"},
        {"destinatario_safe_trace", "O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna);
        SetUp();
        banco_->execute(QStringLiteral("UPDATE tulva_ven.parametros SET %1 = NULL WHERE codigo_empresa = 16").arg(QString::fromLatin1(c.coluna)));
        EXPECT_EQ(Envia().toStdString(), c.mensagem);
        EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido"), 0);
        EXPECT_EQ(Conta("SELECT count(*) FROM tulva.notificacao"), 0);
    }
    // A company off the service: nothing at all, not even the settings' check.
    banco_->execute(QStringLiteral("UPDATE tulva_ven.parametros SET integra_safe_trace = 0 WHERE codigo_empresa = 16"));
    EXPECT_EQ(Envia(), QString());
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace"), 0);
    EXPECT_TRUE(servico_->chamadas().isEmpty());
}

// Orders 1610, 1630 and 1640 are sent (their own customer takes part), 1620's stored only; each
// send is the stored document, its lines each ended by a line break, with the trimmed login.
TEST_F(EnviaSafeTrace, LoadIsStoredSentOrderByOrderAndMarkedSent)
{
    EXPECT_EQ(Envia(), QString());
    const auto chamadas = servico_->chamadas();
    ASSERT_EQ(chamadas.size(), 3);
    const QStringList enviados = {"1610", "1630", "1640"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(enviados[i].toStdString());
        EXPECT_EQ(chamadas[i].metodo, QStringLiteral("POST"));
        EXPECT_EQ(chamadas[i].basicaUsuario, QStringLiteral("rastreio16"));
        EXPECT_TRUE(chamadas[i].basicaAceita);
        const romaneio r = CriaRomaneioSafeTrace(*banco_, enviados[i].toDouble(), 1650);
        EXPECT_EQ(chamadas[i].corpo, GeraXMLSafeTrace((*r.pedidos)[0]).toLatin1() + '\n');
        EXPECT_EQ(banco_->scalar(QStringLiteral("SELECT xml_remessa FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = :p"),
                                 {{"p", enviados[i].toDouble()}})
                      .toString(),
                  GeraXMLSafeTrace((*r.pedidos)[0]));
    }
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE situacao = 'E' AND enviado_manual = 0"
                    " AND sequencial_pedido IN (1610, 1620, 1630, 1640)"),
              4);
    EXPECT_EQ(Situacao(), QStringLiteral("E"));
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace WHERE data_envio IS NOT NULL AND usuario_envio = tulva.usuario_banco()"
                    " AND data_geracao IS NOT NULL AND enviado_manual = 0"),
              1);
    // The load's row holds the document of the order built last.
    const romaneio ultimo = CriaRomaneioSafeTrace(*banco_, 1640, 1650);
    EXPECT_EQ(banco_->scalar(QStringLiteral("SELECT xml_remessa FROM tulva_ven.safetrace")).toString(), GeraXMLSafeTrace(ultimo));
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva.notificacao"), 0);
    SemSenha();

    // Sent again: the documents built and replaced, no new rows.
    EXPECT_EQ(Envia(), QString());
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace"), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido"), 4);
}

// "falha" in any case: the first order's answer stops the load; the notice carries the answer.
TEST_F(EnviaSafeTrace, FalhaAnsweredStopsTheLoadAndQueuesTheNotice)
{
    servico_->responde(QStringLiteral("/safetrace"), {200, QByteArray("Documento recusado: falha na estrutura"), 0, false});
    const QString erro = Envia();
    EXPECT_EQ(erro.toStdString(), "Falha no envio do XML. Erro: Documento recusado: falha na estrutura Pedido: 1610");
    EXPECT_EQ(servico_->chamadas().size(), 1);
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido"), 1); // 1620 onwards not built
    EXPECT_EQ(Situacao(), QStringLiteral("P"));
    const platform::Result n = banco_->exec(QStringLiteral(
        "SELECT n.*, (SELECT s.id_safetrace FROM tulva_ven.safetrace s) AS id_safetrace FROM tulva.notificacao n"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.value(0, QStringLiteral("mensagem")).toString().toStdString(),
              "Falha ao enviar o XML de Integração Safe Trace para o romanenio 1650.Documento recusado: falha na estrutura");
    EXPECT_EQ(n.value(0, QStringLiteral("assunto")).toString().toStdString(), "Falha envio/estrutura Integração Safe Trace");
    EXPECT_EQ(n.value(0, QStringLiteral("destinatario")).toString().toStdString(), "rastreio@frigorifico16.com.br");
    EXPECT_EQ(n.value(0, QStringLiteral("tipo")).toString(), QStringLiteral("E"));
    EXPECT_EQ(n.value(0, QStringLiteral("enviado")).toInt(), 0);
    EXPECT_EQ(n.value(0, QStringLiteral("tabela")).toString(), QStringLiteral("TULVA_VEN.SAFETRACE"));
    EXPECT_EQ(n.value(0, QStringLiteral("chave")).toString(), n.value(0, QStringLiteral("id_safetrace")).toString());
    EXPECT_EQ(n.value(0, QStringLiteral("codigo_empresa")).toInt(), 16);
    EXPECT_EQ(n.value(0, QStringLiteral("id_processo_notificacao")).toInt(), 0);
    SemSenha({erro});
}

// The library absent, a file that is no library, a library without the export: each a failure
// of the first order, the load "P", a notice ending in an empty answer.
TEST_F(EnviaSafeTrace, LibraryProblemsFailTheLoadWithTheirTexts)
{
    const QDir pasta(QCoreApplication::applicationDirPath());
    const QString invalida = QStringLiteral("libSafeTraceInvalida-%1.so").arg(QCoreApplication::applicationPid());
    const QString semExport = QStringLiteral("libSafeTraceSemEnvio-%1.so").arg(QCoreApplication::applicationPid());
    {
        QFile f(pasta.filePath(invalida));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("isto nao e uma biblioteca");
    }
    ASSERT_TRUE(QFile::link(QStringLiteral("/lib/x86_64-linux-gnu/libz.so.1"), pasta.filePath(semExport)));
    const auto limpa = qScopeGuard([&] {
        QFile::remove(pasta.filePath(invalida));
        QFile::remove(pasta.filePath(semExport));
    });
    struct Caso {
        QString arquivo;
        QString fim;
    };
    const Caso casos[] = {
        {QStringLiteral("libNaoExiste.so"), QStringLiteral("Erro: DLLSafeTrace não localizada na raiz da aplicação! Por favor verifique.")},
        {invalida, invalida},
        {semExport, QStringLiteral("Erro: Falha na comunicação com o WebService Safe Trace a biblioteca não exporta envioXML")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.arquivo.toStdString());
        const test::ConfiguracaoDaVez config({{QStringLiteral("safetrace/biblioteca"), c.arquivo}});
        const QString erro = Envia();
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha no envio do XML. Erro: "))) << erro.toStdString();
        EXPECT_TRUE(erro.contains(c.fim)) << erro.toStdString();
        EXPECT_EQ(Situacao(), QStringLiteral("P"));
        EXPECT_EQ(Mensagem().toStdString(), "Falha ao enviar o XML de Integração Safe Trace para o romanenio 1650.");
        EXPECT_TRUE(servico_->chamadas().isEmpty());
        TearDown();
    }
}

// An answer past the library's time limit and one cut short reach the sender as the library
// returns them: failures of the order that was being sent.
TEST_F(EnviaSafeTrace, TimeoutAndCutAnswersAreFailuresOfTheOrder)
{
    qputenv("TULVA_SAFETRACE_TEMPO_LIMITE_MS", "300");
    const auto restaura = qScopeGuard([] { qunsetenv("TULVA_SAFETRACE_TEMPO_LIMITE_MS"); });
    const host::ServicosIntegracaoLocal::Resposta respostas[] = {
        {200, QByteArray("recebido com atraso"), 5000, false},
        {200, QByteArray("uma resposta que chega pela metade"), 0, true},
    };
    for (const auto& r : respostas) {
        SCOPED_TRACE(r.corpo.toStdString());
        servico_->responde(QStringLiteral("/safetrace"), r);
        const QString erro = Envia();
        EXPECT_TRUE(erro.startsWith(QStringLiteral("Falha no envio do XML. Erro: FALHA na comunicação: "))) << erro.toStdString();
        EXPECT_TRUE(erro.endsWith(QStringLiteral(" Pedido: 1610"))) << erro.toStdString();
        EXPECT_EQ(Situacao(), QStringLiteral("P"));
        EXPECT_TRUE(Mensagem().contains(QStringLiteral("FALHA na comunicação: "))) << Mensagem().toStdString();
        TearDown();
    }
}

// The template's message and subject, its placeholder in any case; a notice that cannot be
// written is shown and the send's error still raised.
TEST_F(EnviaSafeTrace, NoticeTemplateAndItsFailure)
{
    banco_->execute(QStringLiteral("INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)"
                                   " VALUES (1601, 'Rastreabilidade', 'sistema@frigorifico16.com.br') ON CONFLICT DO NOTHING"));
    banco_->execute(QStringLiteral("INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto, nome)"
                                   " VALUES (1601, 1601, 'Rastreio recusado', 'Romaneio <sequencial_romaneio> recusado (<SEQUENCIAL_ROMANEIO>): ', 'SafeTrace')"
                                   " ON CONFLICT DO NOTHING"));
    banco_->execute(QStringLiteral("UPDATE tulva_ven.parametros SET id_auto_texto_safe_trace = 1601 WHERE codigo_empresa = 16"));
    servico_->responde(QStringLiteral("/safetrace"), {200, QByteArray("FALHA: pedido duplicado"), 0, false});
    EXPECT_EQ(Envia().toStdString(), "Falha no envio do XML. Erro: FALHA: pedido duplicado Pedido: 1610");
    const platform::Result n = banco_->exec(QStringLiteral("SELECT mensagem, assunto, remetente, id_processo_notificacao FROM tulva.notificacao"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.value(0, 0).toString().toStdString(), "Romaneio 1650 recusado (1650): FALHA: pedido duplicado");
    EXPECT_EQ(n.value(0, 1).toString().toStdString(), "Rastreio recusado");
    EXPECT_EQ(n.value(0, 2).toString().toStdString(), "sistema@frigorifico16.com.br");
    EXPECT_EQ(n.value(0, 3).toInt(), 1601);
    TearDown();

    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(QStringLiteral("CREATE FUNCTION tulva.recusa_notificacao() RETURNS trigger LANGUAGE plpgsql AS"
                                  " $$ BEGIN RAISE EXCEPTION 'notificação recusada'; END $$"));
    admin->execute(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tulva.notificacao FOR EACH ROW EXECUTE FUNCTION tulva.recusa_notificacao()"));
    const auto volta = qScopeGuard([&] {
        admin->execute(QStringLiteral("DROP TRIGGER recusa ON tulva.notificacao"));
        admin->execute(QStringLiteral("DROP FUNCTION tulva.recusa_notificacao()"));
    });
    test::ScriptedUi ui;
    EXPECT_EQ(Envia().toStdString(), "Falha no envio do XML. Erro: FALHA: pedido duplicado Pedido: 1610");
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_TRUE(ui.texts()[0].startsWith(QStringLiteral("Erro ao gerar Notificação. Erro: "))) << ui.texts()[0].toStdString();
    EXPECT_TRUE(ui.texts()[0].contains(QStringLiteral("notificação recusada"))) << ui.texts()[0].toStdString();
    EXPECT_EQ(Situacao(), QStringLiteral("P"));
    SemSenha(ui.texts());
}

// The notice is committed on a connection of its own: the caller's open transaction is neither
// committed nor undone, and stays open.
TEST_F(EnviaSafeTrace, CallersOpenTransactionIsLeftAsItWas)
{
    banco_->execute(QStringLiteral("UPDATE tulva_ven.produto SET codigo_barra = NULL WHERE sequencial_produto = 1602"));
    const auto volta = qScopeGuard([] {
        banco_->execute(QStringLiteral("UPDATE tulva_ven.produto SET codigo_barra = '7890000016020' WHERE sequencial_produto = 1602"));
    });
    banco_->begin();
    banco_->execute(QStringLiteral("INSERT INTO tulva_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido) VALUES (-1, 99)"));
    const QString erro = Envia();
    EXPECT_TRUE(banco_->inTransaction());
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 16);
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = 99")).toInt(), 0);
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao")).toInt(), 1);
    banco_->rollback();
    EXPECT_EQ(erro.toStdString(), "Falha no envio do XML. Erro: Erro na geração dos dados de Integração Safe Trace: '' não é um valor inteiro válido");
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = 99"), 0);
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva.notificacao"), 1);
    EXPECT_TRUE(servico_->chamadas().isEmpty());
}

// With the caller's transaction open, each order's document is stored, read back and sent from
// the same committed rows, the load's marks and the notice's key see them, and the caller's own
// uncommitted work stays its own: a load sent whole, then one refused after its first order was stored.
TEST_F(EnviaSafeTrace, StoreSendAndMarksAgreeWithTheCallersTransactionOpen)
{
    auto outra = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*outra, 16);
    banco_->begin();
    banco_->execute(QStringLiteral("INSERT INTO tulva_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido) VALUES (-1, 99)"));
    EXPECT_EQ(Envia(), QString());
    EXPECT_TRUE(banco_->inTransaction());
    const auto chamadas = servico_->chamadas();
    ASSERT_EQ(chamadas.size(), 3);
    const double enviados[] = {1610, 1630, 1640};
    for (int i = 0; i < 3; ++i) {
        const romaneio r = CriaRomaneioSafeTrace(*banco_, enviados[i], 1650);
        EXPECT_EQ(chamadas[i].corpo, GeraXMLSafeTrace((*r.pedidos)[0]).toLatin1() + '\n') << enviados[i];
    }
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT situacao || '/' || (data_envio IS NOT NULL) FROM tulva_ven.safetrace"
                                           " WHERE sequencial_romaneio = 1650")).toString(),
              QStringLiteral("E/true"));
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = 99")).toInt(), 0);
    banco_->rollback();
    EXPECT_EQ(Situacao(), QStringLiteral("E")); // what the service received stays recorded
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido"), 4);
    TearDown();

    servico_->limpaChamadas();
    servico_->responde(QStringLiteral("/safetrace"), {200, QByteArray("FALHA: pedido duplicado"), 0, false});
    banco_->begin();
    banco_->execute(QStringLiteral("INSERT INTO tulva_ven.safetrace_pedido (id_safetrace_pedido, sequencial_pedido) VALUES (-1, 99)"));
    EXPECT_EQ(Envia().toStdString(), "Falha no envio do XML. Erro: FALHA: pedido duplicado Pedido: 1610");
    EXPECT_TRUE(banco_->inTransaction());
    ASSERT_EQ(servico_->chamadas().size(), 1);
    const romaneio r = CriaRomaneioSafeTrace(*banco_, 1610, 1650);
    EXPECT_EQ(servico_->chamadas()[0].corpo, GeraXMLSafeTrace((*r.pedidos)[0]).toLatin1() + '\n');
    banco_->rollback();
    EXPECT_EQ(Situacao(), QStringLiteral("P"));
    EXPECT_EQ(banco_->scalar(QStringLiteral("SELECT xml_remessa FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = 1610")).toString(),
              GeraXMLSafeTrace((*r.pedidos)[0]));
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE sequencial_pedido = 99"), 0);
    const platform::Result n = banco_->exec(QStringLiteral(
        "SELECT n.chave, (SELECT CAST(s.id_safetrace AS varchar) FROM tulva_ven.safetrace s) AS id_safetrace FROM tulva.notificacao n"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_FALSE(n.value(0, 1).isNull());
    EXPECT_EQ(n.value(0, 0).toString(), n.value(0, 1).toString());
    SemSenha();
}

// Every change of the load's row, as it happens: what changed (the stored document or the marks),
// the marks, and the company of the session that wrote it.
class EventosDaCarga {
public:
    EventosDaCarga() : admin_(test::TestDatabase::instance().connectAdmin())
    {
        admin_->execute(QStringLiteral("CREATE TABLE public.eventos_safetrace (n serial, evento text)"));
        admin_->execute(QStringLiteral(
            "CREATE FUNCTION public.registra_safetrace() RETURNS trigger LANGUAGE plpgsql SECURITY DEFINER AS $$ BEGIN"
            " INSERT INTO public.eventos_safetrace (evento) VALUES (concat_ws('|',"
            "   CASE WHEN TG_OP = 'INSERT' OR NEW.xml_remessa IS DISTINCT FROM OLD.xml_remessa THEN 'grava' ELSE 'marca' END,"
            "   NEW.situacao, NEW.data_envio IS NOT NULL, coalesce(NEW.usuario_envio = tulva.usuario_banco(), false),"
            "   current_setting('tulva.empresa', true)));"
            " RETURN NEW; END $$"));
        admin_->execute(QStringLiteral("CREATE TRIGGER registra AFTER INSERT OR UPDATE ON tulva_ven.safetrace FOR EACH ROW"
                                       " EXECUTE FUNCTION public.registra_safetrace()"));
    }
    ~EventosDaCarga()
    {
        admin_->execute(QStringLiteral("DROP TRIGGER registra ON tulva_ven.safetrace"));
        admin_->execute(QStringLiteral("DROP FUNCTION public.registra_safetrace()"));
        admin_->execute(QStringLiteral("DROP TABLE public.eventos_safetrace"));
    }
    QStringList lista() const
    {
        const platform::Result r = admin_->exec(QStringLiteral("SELECT evento FROM public.eventos_safetrace ORDER BY n"));
        QStringList eventos;
        for (int i = 0; i < r.rowCount(); ++i) eventos << r.value(i, 0).toString();
        admin_->execute(QStringLiteral("DELETE FROM public.eventos_safetrace"));
        return eventos;
    }

private:
    std::unique_ptr<platform::Connection> admin_;
};

// Through the library's session: after each order the load is "E" with the send's date and login,
// written on the order's own connection, prepared for the session's "DEFAULT COMPANY" (1 when
// absent or not a number).
TEST_F(EnviaSafeTrace, LoadIsMarkedAfterEachOrderOnConnectionsOfTheSessionsCompany)
{
    const EventosDaCarga eventos;
    auto hospedeira = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*hospedeira, 16);
    frame::IniciaBiblioteca();
    struct Caso {
        QStringList parametros;
        const char* empresa;
    };
    const Caso casos[] = {
        {{QStringLiteral("DEFAULT COMPANY=16")}, "16"},
        {{}, "1"},
        {{QStringLiteral("DEFAULT COMPANY=dezesseis")}, "1"},
        {{QStringLiteral("DEFAULT COMPANY=")}, "1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        // The session itself refuses a company that is no number when it connects: the
        // parameters are set on the session already lent.
        frame::DataModule_Library->Data_Base.setParams({QStringLiteral("DEFAULT COMPANY=16")});
        frame::DataModule_Library->Data_Base.attach(hospedeira->handle());
        frame::DataModule_Library->Data_Base.setParams(c.parametros);
        QString texto = QStringLiteral("antes");
        EXPECT_NO_THROW(EnviaRomaneioSafeTrace(texto, true, 1650, 16));
        frame::DataModule_Library->Data_Base.close();
        EXPECT_EQ(texto, QString());
        EXPECT_EQ(servico_->chamadas().size(), 3);
        // Orders 1610, 1620 (stored only: its customer is off the service), 1630 and 1640.
        const QString e = QString::fromLatin1(c.empresa);
        QStringList esperados = {QStringLiteral("grava|E|f|f|") + e};
        for (int i = 0; i < 4; ++i) {
            if (i > 0) esperados << QStringLiteral("grava|E|t|t|") + e;
            esperados << QStringLiteral("marca|E|t|t|") + e;
        }
        EXPECT_EQ(eventos.lista(), esperados);
        TearDown();
        servico_->limpaChamadas();
    }
}

// A failure after a load was sent marks the load "P"; its order rows stay "E".
TEST_F(EnviaSafeTrace, OrderRowsStaySentWhenTheLoadFails)
{
    EXPECT_EQ(Envia(), QString());
    servico_->responde(QStringLiteral("/safetrace"), {200, QByteArray("FALHA: reenvio recusado"), 0, false});
    EXPECT_EQ(Envia().toStdString(), "Falha no envio do XML. Erro: FALHA: reenvio recusado Pedido: 1610");
    EXPECT_EQ(Situacao(), QStringLiteral("P"));
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido"), 4);
    EXPECT_EQ(Conta("SELECT count(*) FROM tulva_ven.safetrace_pedido WHERE situacao = 'E'"), 4);
}

// The service refusing the login or failing: the library hands back the body it got, which the
// sender judges as any answer ("FALHA" in any case stops the load and is carried by the notice).
TEST_F(EnviaSafeTrace, RefusedLoginAndErrorStatusReachTheSenderAsTheirBody)
{
    const host::ServicosIntegracaoLocal::Resposta respostas[] = {
        {401, QByteArray("FALHA: usuario ou senha invalidos"), 0, false},
        {500, QByteArray("Falha interna do servico"), 0, false},
    };
    for (const auto& r : respostas) {
        SCOPED_TRACE(r.status);
        servico_->responde(QStringLiteral("/safetrace"), r);
        const QString corpo = QString::fromUtf8(r.corpo);
        EXPECT_EQ(Envia(), QStringLiteral("Falha no envio do XML. Erro: ") + corpo + QStringLiteral(" Pedido: 1610"));
        EXPECT_EQ(servico_->chamadas().size(), 1);
        EXPECT_EQ(Situacao(), QStringLiteral("P"));
        EXPECT_TRUE(Mensagem().endsWith(corpo)) << Mensagem().toStdString();
        TearDown();
        servico_->limpaChamadas();
    }
}

// The log line of the caller's box: each text appended, bold in its colour, plain in black.
TEST(EnviaSafeTraceLog, TheLogLineIsBoldInItsColourAndPlainInBlack)
{
    struct Linha {
        const char* texto;
        QColor cor;
        bool negrito;
    };
    const Linha linhas[] = {
        {"Iniciando o envio do XML da Safe Trace... Romaneio: 1650", QColor(Qt::black), false},
        {"Envio do XML Concluído!", QColor(Qt::green), true},
        {"Falha ao enviar o XML da Safe Trace do Romaneio: 1650", QColor(Qt::red), true},
    };
    QTextEdit caixa;
    for (const Linha& l : linhas) exibirLogSafeTrace(&caixa, QString::fromUtf8(l.texto), l.cor);
    QTextBlock bloco = caixa.document()->lastBlock();
    for (int i = int(std::size(linhas)) - 1; i >= 0; --i, bloco = bloco.previous()) {
        SCOPED_TRACE(linhas[i].texto);
        ASSERT_TRUE(bloco.isValid());
        EXPECT_EQ(bloco.text(), QString::fromUtf8(linhas[i].texto));
        const QTextCharFormat f = bloco.begin().fragment().charFormat();
        EXPECT_EQ(f.fontWeight() == QFont::Bold, linhas[i].negrito);
        EXPECT_EQ(f.foreground().color(), linhas[i].cor);
    }
    exibirLogSafeTrace(nullptr, QStringLiteral("nada"), QColor(Qt::red)); // no box: nothing
}

} // namespace
