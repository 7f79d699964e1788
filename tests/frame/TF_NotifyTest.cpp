// The notification window: recipients queued once each, attachments, failures.
#include "frame/TF_Notify.h"
#include "support/ScriptedUi.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace tulva;
using namespace tulva::frame;

namespace {

// Two customers with finance ("FI"), purchasing ("CP") and personal ("PE") addresses; the
// logged-on user's own entity; process 1 with a default sender, process 2 without.
class Notify : public ::testing::Test {
protected:
    // Runs before each test, so every test starts from the same rows. The ids from 8801 up are
    // what TearDown deletes by.
    void SetUp() override
    {
        banco = test::SessaoPreparada();
        banco->execute(R"(INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES
            (8801, 'Frigorífico Boa Carne Ltda'), (8802, 'Mercado Central'), (8803, 'Operador do Sistema'))");
        banco->execute(R"(INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES
            (8801, 'financeiro@boacarne.invalid', 'FI'), (8801, 'contas@boacarne.invalid', 'FI'),
            (8801, 'compras@boacarne.invalid', 'CP'), (8802, 'fin@central.invalid', 'FI'),
            (8802, 'dono@central.invalid', 'PE'), (8803, 'operador@tulva.invalid', 'PE'))");
        // The blanks around the sender are deliberate: the window has to propose the address
        // trimmed.
        banco->execute(R"(INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
            VALUES (8801, 'Boletos', ' cobranca@tulva.invalid '), (8802, 'Compras', NULL))");
        // Links the login to entity 8803, whose address is the sender proposed when the process
        // has none of its own: from the user name to the employee row, from there to the entity,
        // and on to its e-mail.
        banco->execute("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, id_entidade) VALUES (8801, 'OPERADOR', 8803)");
    }
    // Runs even when an ASSERT has left the test early, which a clean-up at the end of a test body
    // would not. Attachments go first because they are found through their notification; once
    // those rows were deleted, the subquery would find nothing. The other tables follow the same
    // direction, from the rows that refer to those referred to.
    void TearDown() override
    {
        banco->execute("DELETE FROM tulva.notificacao_anexo WHERE id_notificacao IN "
                       "(SELECT id_notificacao FROM tulva.notificacao WHERE tabela = 'TULVA_VEN.ENTIDADE')");
        banco->execute("DELETE FROM tulva.notificacao WHERE tabela = 'TULVA_VEN.ENTIDADE'");
        banco->execute("DELETE FROM tulva_rh.funcionario WHERE codigo_funcionario = 8801");
        banco->execute("DELETE FROM tulva.processo_notificacao WHERE id_processo_notificacao IN (8801, 8802)");
        banco->execute("DELETE FROM tulva_ven.entidade_email WHERE id_entidade IN (8801, 8802, 8803)");
        banco->execute("DELETE FROM tulva_ven.entidade WHERE id_entidade IN (8801, 8802, 8803)");
    }

    // Each entity carries its own value for the same tag, so the text queued for a recipient shows
    // whose value was put in.
    static QList<TEntidade> Clientes()
    {
        TEntidade boaCarne, central;
        boaCarne.idEntidade = 8801;
        boaCarne.adicionarTag("<CLIENTE_RAZAO_SOCIAL>", "Frigorífico Boa Carne Ltda");
        central.idEntidade = 8802;
        central.adicionarTag("<CLIENTE_RAZAO_SOCIAL>", "Mercado Central");
        return {boaCarne, central};
    }

    // Column 0 holds a tick box and is given as "[x]" or "[ ]"; the rest are given as text.
    // Positions in the result therefore equal table columns, and [2] is the e-mail column. Each
    // cell needs an item, since item() returns null for one that was never set.
    static QStringList Linha(QTableWidget* t, int linha)
    {
        QStringList celulas{t->item(linha, 0)->checkState() == Qt::Checked ? "[x]" : "[ ]"};
        for (int c = 1; c < t->columnCount(); ++c) celulas << t->item(linha, c)->text();
        return celulas;
    }

    std::unique_ptr<platform::Connection> banco;
};

TEST_F(Notify, ProposesSenderAndRecipientsByProcess)
{
    // Process 1 proposes the finance addresses and process 2 the purchasing ones. Several
    // addresses are joined by semicolons in alphabetical order: contas comes before financeiro
    // although it was inserted after it. A customer without an address of the wanted kind gets an
    // empty cell, as entity 8802 does under process 2, and not its personal address.
    const struct {
        QVariant processo;
        QString remetente;
        QStringList emails;
    } casos[] = {
        {8801, "cobranca@tulva.invalid", {"", "dono@central.invalid"}}, // another process: personal addresses
        {1, "operador@tulva.invalid", {"contas@boacarne.invalid;financeiro@boacarne.invalid", "fin@central.invalid"}},
        {2, "operador@tulva.invalid", {"compras@boacarne.invalid", ""}},
        {QVariant(), "operador@tulva.invalid", {"", "dono@central.invalid"}},
    };
    for (const auto& c : casos) {
        TF_Notify janela(nullptr, banco.get());
        janela.gerenciarNotificacoes("TULVA_VEN.ENTIDADE", Clientes(), false, 1, c.processo);
        EXPECT_EQ(janela.edtRemetente->text(), c.remetente) << c.processo.toString().toStdString();
        // An ASSERT because the loop reads both rows, and item() returns null for a row that does
        // not exist.
        ASSERT_EQ(janela.grdDestinatarios->rowCount(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(Linha(janela.grdDestinatarios, i)[2], c.emails[i]) << c.processo.toString().toStdString();
        // The window has not been shown, so isVisible() would be false for any child; isHidden()
        // tells whether the panel itself was hidden. Without attachments the message box is 378
        // high, against 248 in the next test: it gains 130.
        EXPECT_TRUE(janela.pnlAnexos->isHidden());
        EXPECT_EQ(janela.meMensagens->height(), 378);
    }
}

TEST_F(Notify, SendQueuesOneNotificationPerTickedRecipientWithTagsAndAttachments)
{
    QTemporaryDir pasta;
    const QString boleto = pasta.filePath("boleto-123.pdf");
    QFile f(boleto);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // 1536 bytes are 1.5 times 1024, shown as "1,5 KB" with a decimal comma. The same count comes
    // back from the database as the length of the stored attachment.
    f.write(QByteArray(1536, 'x'));
    // Closing flushes the buffered bytes; until then the file on disk could be shorter than what
    // was written, and both the size text and the attachment are taken from the disk.
    f.close();

    test::ScriptedUi ui;
    TF_Notify janela(nullptr, banco.get());
    janela.gerenciarNotificacoes("TULVA_VEN.ENTIDADE", Clientes(), true, 1, 1);
    EXPECT_EQ(janela.windowTitle(), QString("Notificação"));
    EXPECT_EQ(janela.meMensagens->height(), 248);
    // The last value, 0, ties the attachment to no particular entity, and it goes out with the
    // notification of 8801. The next test gives 8802 there to bind a file to one recipient.
    EXPECT_TRUE(janela.adicionarAnexo({"boleto-123.pdf", boleto, TF_Notify::getTamanhoArquivoFormatado(boleto), 0}));
    // The name differs only in case and is still taken as a duplicate. The message quotes it as
    // given in this call, and the grid keeps its single row.
    EXPECT_FALSE(janela.adicionarAnexo({"BOLETO-123.pdf", boleto, QVariant(), 0}));
    EXPECT_EQ(ui.texts(), QStringList({"O arquivo BOLETO-123.pdf já está anexado!"}));
    ASSERT_EQ(janela.grdAnexos->rowCount(), 1);
    EXPECT_EQ(janela.grdAnexos->item(0, 0)->text(), QString("boleto-123.pdf"));
    EXPECT_EQ(janela.grdAnexos->item(0, 1)->text(), QString("1,5 KB"));
    // The tag is in upper case here and in lower case in the body. Both are replaced, so tags are
    // matched without regard to case.
    janela.edtAssunto->setText("Boleto disponível - <CLIENTE_RAZAO_SOCIAL>");
    janela.meMensagens->setPlainText("Prezado cliente <cliente_razao_social>,\nsegue o boleto em anexo.");
    janela.show();
    test::SalvaRetrato(janela, "notificacao.png");

    // An empty sender is refused and nothing is queued.
    janela.edtRemetente->clear();
    janela.B_Enviar->click();
    EXPECT_EQ(ui.texts().last(), QString("Informe o e-mail do remetente!"));
    janela.edtRemetente->setText("cobranca@tulva.invalid");
    // Row 1 is Mercado Central; unticking it leaves 8801 as the only recipient, hence the single
    // row expected from the query.
    janela.grdDestinatarios->item(1, 0)->setCheckState(Qt::Unchecked);
    janela.B_Enviar->click();
    // The two messages are the duplicate attachment and the missing sender, so the successful send
    // adds none.
    EXPECT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(janela.result(), QDialog::Accepted);

    // The subquery folds the attachments into name:length pairs. This lets one comparison check
    // both the file name and that all its bytes arrived; with no attachment it would give null.
    platform::Result r = banco->exec(R"(
        SELECT n.chave, n.destinatario, n.remetente, n.assunto, n.mensagem, n.id_processo_notificacao,
               (SELECT string_agg(a.nome_arquivo || ':' || length(a.anexo), ',') FROM tulva.notificacao_anexo a
                 WHERE a.id_notificacao = n.id_notificacao) AS anexos
          FROM tulva.notificacao n WHERE n.tabela = 'TULVA_VEN.ENTIDADE')");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, "chave").toString(), QString("8801"));
    EXPECT_EQ(r.value(0, "destinatario").toString(), QString("contas@boacarne.invalid;financeiro@boacarne.invalid"));
    EXPECT_EQ(r.value(0, "remetente").toString(), QString("cobranca@tulva.invalid"));
    EXPECT_EQ(r.value(0, "assunto").toString(), QString("Boleto disponível - Frigorífico Boa Carne Ltda"));
    EXPECT_EQ(r.value(0, "mensagem").toString(), QString("Prezado cliente Frigorífico Boa Carne Ltda,\nsegue o boleto em anexo."));
    EXPECT_EQ(r.value(0, "id_processo_notificacao").toInt(), 1);
    EXPECT_EQ(r.value(0, "anexos").toString(), QString("boleto-123.pdf:1536"));
}

TEST_F(Notify, AFailedRecipientStaysTickedAndTheQueuedOneIsNotQueuedTwice)
{
    test::ScriptedUi ui;
    TF_Notify janela(nullptr, banco.get());
    janela.gerenciarNotificacoes("TULVA_VEN.ENTIDADE", Clientes(), true, 1, 1);
    // The path does not exist and the file is bound to 8802, so the first recipient can be queued
    // before the second one fails.
    janela.adicionarAnexo({"sumiu.pdf", "/nonexistent/sumiu.pdf", "1 KB", 8802}); // only the second's
    janela.show();
    janela.B_Enviar->click();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].text.startsWith("Erro ao gerar Anexo Notificação. Erro: ")) << ui.messages()[0].text.toStdString();
    EXPECT_TRUE(janela.isVisible());
    // A queued recipient loses its tick and a failed one keeps it. The ticks thus serve as the
    // list of what is still to be sent, and the second click can simply go through them again.
    EXPECT_EQ(Linha(janela.grdDestinatarios, 0)[0], QString("[ ]"));
    EXPECT_EQ(Linha(janela.grdDestinatarios, 1)[0], QString("[x]"));
    janela.B_Enviar->click(); // again: only the one still missing is tried
    // The one row is the first recipient's. The count also shows that the failing recipient left
    // no notification without its attachment, in either attempt.
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva.notificacao WHERE tabela = 'TULVA_VEN.ENTIDADE'").toInt(), 1);
}

} // namespace
