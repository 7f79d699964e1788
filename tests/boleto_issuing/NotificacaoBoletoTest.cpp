// The payer's e-mail notice of a boleto: the rows it queues in TULVA.NOTIFICACAO and
// NOTIFICACAO_ANEXO, its tags, and what it answers when there is nothing to queue.
#include "BoletoIssuingSupport.h"
#include "boleto_issuing/NotificacaoBoleto.h"
#include "boleto_issuing/TF_eDocImpressaoBoleto.h"
#include "frame/ClausulaIn.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "support/ScriptedUi.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::boleto_issuing;

namespace {

// A document manager that is open; what it logs is red.
struct Gerenciador : test::GerenciadorAberto {
    ~Gerenciador() override
    {
        for (const QColor& cor : cores) EXPECT_EQ(cor, QColor(Qt::red));
    }
};

// Company 1 sends boleto e-mails (seed boleto_avisos); title 6003 (client 602, note 521 and,
// added here, note 522) goes to entity 9701 with two finance addresses and one of another kind.
// Everything is undone after each test.
class NotificacaoBoleto : public test::TitulosBoleto {
protected:
    void SetUp() override
    {
        TitulosBoleto::SetUp();
        transacao = std::make_unique<platform::Transaction>(banco());
        test::Semeia(banco(), "boleto_avisos");
        banco().execute(QStringLiteral(R"(DO $x$ BEGIN
            DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
            INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (6003, 6032);
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie) VALUES (9701, 'A', 521, '3');
            UPDATE tulva_mat.nota_saida SET situacao = 'I', id_nota_fiscal = 9701 WHERE sequencial_nota_saida = 6031;
            END $x$)"));
        notificacoes = valor(QStringLiteral("SELECT coalesce(max(id_notificacao), 0) FROM tulva.notificacao")).toDouble();
    }
    void TearDown() override
    {
        transacao.reset();
        TitulosBoleto::TearDown();
    }

    // The notifications queued by the test: remetente, destinatario, assunto, mensagem, and
    // tabela|chave|codigo_empresa|processo|tipo|enviado.
    QList<QStringList> fila()
    {
        const auto r = banco().exec(QStringLiteral(R"(
            SELECT remetente, destinatario, assunto, mensagem,
                   concat_ws('|', tabela, chave, codigo_empresa, id_processo_notificacao, tipo, enviado)
              FROM tulva.notificacao WHERE id_notificacao > :n ORDER BY id_notificacao)"),
                                    {{QStringLiteral("n"), notificacoes}});
        QList<QStringList> linhas;
        for (int i = 0; i < r.rowCount(); ++i) {
            QStringList l;
            for (int c = 0; c < 5; ++c) l.append(r.value(i, c).toString());
            linhas.append(l);
        }
        return linhas;
    }
    QStringList anexos()
    {
        const auto r = banco().exec(QStringLiteral(R"(
            SELECT a.nome_arquivo, length(a.anexo) FROM tulva.notificacao_anexo a
              JOIN tulva.notificacao n USING (id_notificacao) WHERE n.id_notificacao > :n)"),
                                    {{QStringLiteral("n"), notificacoes}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l.append(r.value(i, 0).toString() + u':' + r.value(i, 1).toString());
        return l;
    }

    std::unique_ptr<platform::Transaction> transacao;
    double notificacoes = 0;
};

TEST_F(NotificacaoBoleto, QueuesTheNoticeWithItsTagsAndTheFile)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("Tit123.pdf"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1.4 boleto");
    f.close();

    TF_eDocImpressaoBoleto form;
    test::ScriptedUi ui;
    EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, arquivo, true), ResultadoAviso::Enfileirado);
    const auto linhas = fila();
    ASSERT_EQ(linhas.size(), 1);
    const QStringList esperado = {
        QStringLiteral("cobranca@frigorifico.test"),
        // Both finance addresses, in the order of the address; the purchase one is not there.
        QStringLiteral("contas@cliente.test;maria@cliente.test"),
        // The first note of the title (521 before 522).
        QStringLiteral("Boleto da nota 521 - ") + valor(QStringLiteral("SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toString(),
        QStringLiteral("Prezado Maria Souza (123.456.789-09), vencimento 01/06/2026. ") +
            valor(QStringLiteral("SELECT concat(cgc, '/', endereco, '/', cep, '/', cidade, '-', uf) FROM tulva_fis.empresa WHERE codigo_empresa = 1"))
                .toString() +
            QStringLiteral(" [] Anexo: Tit123.pdf"),
        QStringLiteral("TULVA_FIN.TITULO_RECEBER|6003|1|9701|E|0"),
    };
    EXPECT_EQ(linhas[0], esperado);
    EXPECT_EQ(anexos(), QStringList{QStringLiteral("Tit123.pdf:15")});
    EXPECT_TRUE(ui.messages().isEmpty());
}

// Without a file given and without a generated boleto the notice goes without attachment, its
// "<LISTA_ANEXO>" left as it is; with a generated boleto the run's notice carries its file.
TEST_F(NotificacaoBoleto, AttachmentIsTheGivenFileOrTheTitlesLastBoleto)
{
    {
        TF_eDocImpressaoBoleto form;
        EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::Enfileirado);
        ASSERT_EQ(fila().size(), 1);
        EXPECT_TRUE(fila()[0][3].endsWith(QStringLiteral("Anexo: <LISTA_ANEXO>")));
        EXPECT_TRUE(anexos().isEmpty());
    }
    // The form's own notice, through a manual run: one notification with the boleto's PDF.
    seleciona(10, {6003});
    TF_eDocImpressaoBoleto form;
    form.Faturamento = 1;
    ASSERT_TRUE(form.GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate(2026, 4, 15), {}, true, true, false));
    const auto linhas = fila();
    ASSERT_EQ(linhas.size(), 2);
    const QStringList a = anexos();
    ASSERT_EQ(a.size(), 1);
    const QString nome = valor(QStringLiteral("SELECT nome_arquivo FROM tulva.notificacao_anexo a JOIN tulva.notificacao n "
                                              "USING (id_notificacao) WHERE n.id_notificacao > %1").arg(notificacoes)).toString();
    EXPECT_TRUE(nome.startsWith(QStringLiteral("Tit")) && nome.endsWith(QStringLiteral(".pdf"))) << nome.toStdString();
    EXPECT_TRUE(linhas[1][3].endsWith(QStringLiteral("Anexo: ") + nome));
    EXPECT_GT(a[0].section(u':', 1).toInt(), 1000);
}

// What a notice answers when nothing is queued, and what it says and to whom.
TEST_F(NotificacaoBoleto, NothingQueuedIsToldApart)
{
    // Not asked, or the company sends no boleto e-mails.
    {
        TF_eDocImpressaoBoleto form;
        test::ScriptedUi ui;
        EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), false), ResultadoAviso::NaoPedido);
        banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1"));
        EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::NaoPedido);
        banco().execute(QStringLiteral("UPDATE tulva_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1"));
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    // No recipient (an entity without finance addresses), no document manager: nothing queued,
    // nothing said, and the form's Boolean stays true.
    banco().execute(QStringLiteral("UPDATE tulva_fin.cliente SET id_entidade = 9702 WHERE codigo_cliente = 602"));
    {
        TF_eDocImpressaoBoleto form;
        test::ScriptedUi ui;
        EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::SemEndereco);
        EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(6003, QString(), true));
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    // No sender either, with the document manager open: the first notice of the form logs both
    // and fails; the next ones are silent; a new form warns again.
    banco().execute(QStringLiteral("UPDATE tulva.processo_notificacao SET remetente_default = '  ' WHERE id_processo_notificacao = 9701"));
    Gerenciador gerenciador;
    for (int vez = 0; vez < 2; ++vez) {
        TF_eDocImpressaoBoleto form;
        form.GerenciadorDocumentosAtivo = &gerenciador;
        EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::SemEnderecoAvisado);
        EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::SemEndereco);
        EXPECT_TRUE(form.GerarNotificacaoEnvioBoleto(6003, QString(), true));
    }
    const QStringList aviso = {
        QStringLiteral("É necessário informar o email do remetente(Processo Notificação 1) para a NFe 521 série 3"),
        QStringLiteral("É necessário informar o email do destinatário(Grupo Financeiro dos emails da Entidade) para a NFe 521 série 3"),
    };
    EXPECT_EQ(gerenciador.log, aviso + aviso);
    // With the form's Boolean: false for the call that warned.
    {
        TF_eDocImpressaoBoleto form;
        form.GerenciadorDocumentosAtivo = &gerenciador;
        EXPECT_FALSE(form.GerarNotificacaoEnvioBoleto(6003, QString(), true));
    }
    EXPECT_TRUE(fila().isEmpty());
}

// A company without notification data: logged in the document manager, raised in a batch,
// else a warning; nothing queued.
TEST_F(NotificacaoBoleto, CompanyWithoutNotificationDataIsWarned)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET codigo_cliente = 9999 WHERE sequencial_titulo_receber = 6003"));
    const QString texto = QStringLiteral("Esta empresa não está com parâmetros de Notificação configurados.");
    Gerenciador gerenciador;
    TF_eDocImpressaoBoleto form;
    test::ScriptedUi ui;
    form.GerenciadorDocumentosAtivo = &gerenciador;
    EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::SemParametros);
    EXPECT_EQ(gerenciador.log, QStringList{texto});
    form.GerenciadorDocumentosAtivo = nullptr;
    EXPECT_EQ(GerarNotificacaoEnvioBoleto(form, 6003, QString(), true), ResultadoAviso::SemParametros);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("ATENÇÃO! ") + texto);
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Warning);
    form.ImpressaoBoletoPelaTelaTituloReceber = true;
    try {
        GerarNotificacaoEnvioBoleto(form, 6003, QString(), true);
        ADD_FAILURE() << "no exception";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("ATENÇÃO! ") + texto);
    }
    EXPECT_TRUE(fila().isEmpty());
}

} // namespace
