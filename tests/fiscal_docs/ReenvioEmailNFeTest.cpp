// "Reenvia Email" through the console on real widgets against the emission server's stand-in:
// the ticked notes' billing addresses each sent in a request of its own and logged, the boleto
// question handing over to the boleto call point, and a refused or empty selection sending
// nothing and asking nothing.
#include "CancelamentoSupport.h"

#include <QPushButton>

using namespace tulva;
using namespace tulva::fiscal_docs;
using test::ChaveCancelamento;

namespace {

// The fixture drives the re-send through the console form itself. SetUp gives the ticked notes
// their recipients, reenvia ticks notes and clicks the button, and the tests then read what is
// left behind: the requests the server recorded, the messages in ui, and the log and button state
// copied from the form. Requests, messages and the boleto count add up over a test, while log and
// habilitado hold only the last click.
class ReenvioEmailNFe : public test::ConsoleCancelamento {
protected:
    void SetUp() override
    {
        // The base set-up goes first: the statements below need its connection, the UPDATE needs
        // notes to act on, and janela is dereferenced at the end.
        ConsoleCancelamento::SetUp();
        banco().execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (97001, 'E1'), (97002, 'E2'), (97003, 'E3')"));
        // The two FA addresses of 97001 go in as b then a, so the expected a, b order cannot come
        // from insertion order. The CO rows must never be written to, which leaves 97003 with no
        // billing address at all.
        banco().execute(QStringLiteral("INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES "
                                       "(97001, 'b@e1.com', 'FA'), (97001, 'a@e1.com', 'FA'), (97001, 'x@e1.com', 'CO'), "
                                       "(97002, 'a@e2.com', 'FA'), (97003, 'x@e3.com', 'CO')"));
        // Only 7105 and 7112 get a recipient with a billing address. The ELSE branch gives the
        // other notes in the range to 97003, which is why 7119 ends in the missing-address line.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET id_entidade_dest = CASE id_nota_fiscal "
                                       "WHEN 7105 THEN 97001 WHEN 7112 THEN 97002 ELSE 97003 END "
                                       "WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
        // A counter stands in for the boleto step, so a test can see the hand-over without any
        // boleto being produced.
        janela->gerarBoletosNFe = [this] { ++boletos; };
    }
    // "Reenvia Email" over the ticked notes of romaneio 71.
    void reenvia(const QList<int>& notas)
    {
        // The form's state is copied inside the callback, after click() has returned, so it
        // describes the finished re-send.
        noConsole([&](console::TF_eDoc& j) {
            marca(j, notas);
            j.btnReenviaEmail->click();
            log = j.MemoProgresso->toPlainText();
            // Both buttons must be enabled again; one left disabled is enough to make this false.
            habilitado = j.btnReenviaEmail->isEnabled() && j.btnEnvia->isEnabled();
        });
    }
    // Turns each recorded request into "address key", in arrival order, so one comparison covers
    // the order, the pairing of address and note, and that no request carries two addresses.
    // Earlier clicks of the same test are included.
    QStringList pedidos() const
    {
        QStringList v;
        for (const auto& c : chamadas(QStringLiteral("nfe/email")))
            v << c.campo(QStringLiteral("EmailDestinatario")) + QLatin1Char(' ') + c.campo(QStringLiteral("ChaveNota"));
        return v;
    }
    int boletos = 0;
    bool habilitado = false;
    QString log;
};

} // namespace

TEST_F(ReenvioEmailNFe, EachBillingAddressOfTheTickedNotesIsSentAloneAndLogged)
{
    // With 7112 cancelled, the selection holds both situations that the re-send permits, not just
    // authorised notes.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7112"));
    // The answer is queued before the click because the question opens while the click is being
    // handled. One is enough here: the boleto question does not appear for this company yet.
    ui.answer(QMessageBox::Yes);
    reenvia({7105, 7112, 7119});
    const QString todas = ui.texts().join('\n');
    // Three notes give three requests: two for 7105, one for 7112 and none for 7119. Within a note
    // the addresses come in alphabetical order.
    EXPECT_EQ(pedidos(), (QStringList{"a@e1.com " + ChaveCancelamento(7105), "b@e1.com " + ChaveCancelamento(7105),
                                      "a@e2.com " + ChaveCancelamento(7112)}))
        << log.toStdString() << todas.toStdString();
    for (const auto& c : chamadas(QStringLiteral("nfe/email"))) EXPECT_TRUE(c.loginAceito);
    EXPECT_TRUE(todas.contains(QString::fromUtf8("Deseja reenviar o email da nota Fiscal eletrônica?"))) << todas.toStdString();
    EXPECT_EQ(boletos, 0) << "the company does not e-mail boletos";
    EXPECT_TRUE(log.contains(QString::fromUtf8("! Nota: 7105 ! Destinatário :Cliente 7105"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QString::fromUtf8("! Nota: 7112 ! Destinatário :Cliente 7112"))) << log.toStdString();
    // The two spaces after "Não" belong to the expected text.
    EXPECT_TRUE(log.contains(QString::fromUtf8("Não  existe email cadastrado para destinatário: Cliente 7119, nota :7119")))
        << log.toStdString();
    EXPECT_TRUE(habilitado) << "the buttons come back at the end";

    // A company that e-mails boletos: its question follows, whatever the first answer, and hands
    // over to the boleto call point with the log cleared.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1"));
    // The answers are used in the order given: No declines the e-mail question, Yes accepts the
    // boleto question that follows it.
    ui.answer(QMessageBox::No);
    ui.answer(QMessageBox::Yes);
    reenvia({7105});
    EXPECT_TRUE(ui.texts().join('\n').contains(QString::fromUtf8("Deseja reenviar o email dos boletos das nota Fiscal eletrônica?")));
    EXPECT_EQ(boletos, 1);
    // Requests add up over the test, so a total still at three means the second click sent none.
    EXPECT_EQ(pedidos().size(), 3) << "declined: no more e-mail requests";
    EXPECT_FALSE(log.contains("Destinatário")) << log.toStdString();
}

TEST_F(ReenvioEmailNFe, ARefusedEmptyOrDeclinedSelectionSendsNothing)
{
    // A note in D among authorised ones: the warning names it and nothing is asked.
    reenvia({7105, 7101, 7112, 7103});
    // Exactly one message proves that the warning was not followed by a question; a question would
    // have made it two.
    ASSERT_EQ(ui.messages().size(), 1) << ui.texts().join('\n').toStdString();
    // The warning lists only the notes that are not permitted, 7101 and 7103, joined by a comma
    // without a space. Yet 7105 and 7112 are not sent either: one such note stops the whole
    // selection.
    EXPECT_EQ(ui.messages()[0].text,
              QString::fromUtf8("Para a(s) nota(s) 7101,7103 selecionada(s) não é permitido envio de email! Somente é permitido "
                                "enviar e-mail de notas fiscais Autorizadas ou Canceladas! "));
    // No note ticked.
    reenvia({});
    // Messages add up over the three clicks, hence index 1 for the second warning.
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1].text, QString::fromUtf8("Atenção! Selecione uma nota para prosseguir! "));
    // Declined, and the company does not e-mail boletos: no boleto question.
    ui.answer(QMessageBox::No);
    reenvia({7105});
    // The third message is the e-mail question. A boleto question would be a fourth, and no answer
    // is queued for it.
    EXPECT_EQ(ui.messages().size(), 3) << ui.texts().join('\n').toStdString();
    // This covers all three clicks, since the recorded requests are never reset between them.
    EXPECT_EQ(pedidos(), QStringList{});
    EXPECT_EQ(boletos, 0);
    EXPECT_TRUE(habilitado);
}

// After the re-send on the romaneio tab the carrier of the ticked notes' romaneio is told; a
// refused selection tells no one.
TEST_F(ReenvioEmailNFe, TheRomaneiosCarrierIsToldAfterTheResend)
{
    banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET mail_faturamento_saida = 'fat@empresa.com' WHERE codigo_empresa = 1"));
    banco().execute(QStringLiteral("INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto) "
                                   "VALUES (97011, 3, 'Romaneio <sequencial_romaneio>', '<lista_dados_notas>')"));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
                                   "enviar_email_transportadora, id_auto_texto) VALUES (97011, 97002, 'TRANSP', 1, 97011)"));
    // Two links are needed to get from a ticked note to its carrier: the romaneio names the
    // carrier here, and the next statement ties the notes to the romaneio.
    banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET sequencial_transportadora = 97011 WHERE sequencial_romaneio = 71"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 71 WHERE id_nota_fiscal IN (7105, 7112)"));
    const auto notificacoes = [this] {
        return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE destinatario = 'a@e2.com'")).toInt();
    };
    // 7105 alone would be permitted; 7101 makes the whole selection refused, so the carrier step
    // must not run.
    reenvia({7105, 7101});
    EXPECT_EQ(notificacoes(), 0) << "a refused selection";
    ui.answer(QMessageBox::Yes);
    reenvia({7105});
    EXPECT_EQ(notificacoes(), 1) << log.toStdString();
    EXPECT_TRUE(log.contains("E-mail do Romaneio (71) enviado para Transportadora (TRANSP).")) << log.toStdString();
}

// After the re-send on the romaneio tab each ticked note whose customer asks for it gets its
// shipping-data file, its template naming the note's own order (not the grid's current row's).
TEST_F(ReenvioEmailNFe, EachNotesShippingFileNamesItsOwnOrder)
{
    // Everything one shipping file needs is seeded here: a template for the subject, a layout with
    // the single field NUMERO_PEDIDO, customers who ask for the file and point to that layout, and
    // an item with a lot for each of the two orders.
    for (const char* sql : {
             "INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default) "
             "VALUES (7, 'Expedição', 'exp@empresa.com') ON CONFLICT (id_processo_notificacao) DO NOTHING",
             "INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto) "
             "VALUES (97021, 7, 'Pedido <NUMERO_PEDIDO>', 'Arquivo')",
             "UPDATE tulva_ven.parametros SET id_auto_texto_exped_fat_email = 97021 WHERE codigo_empresa = 1",
             "INSERT INTO tulva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, ativo, expedicao, formato) VALUES (97021, 1, 1, 'P')",
             "INSERT INTO tulva_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, campo, formato, ordem) "
             "VALUES (97021, 'NUMERO_PEDIDO', 'XXXXX', 1)",
             "INSERT INTO tulva_fin.cliente (codigo_cliente, id_entidade, enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec) "
             "VALUES (97001, 97001, 1, 97021), (97002, 97002, 1, 97021)",
             "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES (97021, 1, 'P')",
             "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque) "
             "VALUES (97021, 7105, 97021, 'L'), (97022, 7112, 97021, 'L')",
             "INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso) "
             "VALUES (97021, 97021, 1), (97022, 97022, 1)",
         })
        banco().execute(QString::fromUtf8(sql));
    ui.answer(QMessageBox::Yes);
    // Two notes with different orders are ticked together. If the order were read from a single
    // grid row, both would show the same number.
    reenvia({7112, 7105});
    // The join yields a row per attachment, so a notification without a file would be missing from
    // the count. The process filter keeps other notifications out, and the sort makes the rows
    // independent of the ticking order.
    const platform::Result n = banco().exec(QStringLiteral(
        "SELECT n.destinatario, n.assunto, a.anexo FROM tulva.notificacao n JOIN tulva.notificacao_anexo a USING (id_notificacao) "
        "WHERE n.id_processo_notificacao = 7 ORDER BY n.destinatario"));
    ASSERT_EQ(n.rowCount(), 3) << log.toStdString();
    // The customer of 7105 has two billing addresses and so gets two notifications; the numbers
    // 105 and 112 are the order numbers, not the keys 7105 and 7112.
    const QStringList esperadas{"a@e1.com Pedido 105", "a@e2.com Pedido 112", "b@e1.com Pedido 105"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(n.value(i, 0).toString() + u' ' + n.value(i, 1).toString(), esperadas[i]);
        EXPECT_EQ(n.value(i, 2).toByteArray(), esperadas[i].section(u' ', 2).toLatin1() + "\r\n");
    }
    EXPECT_TRUE(log.contains(QString::fromUtf8("Envio de email com o Layout da Expedição finalizado."))) << log.toStdString();
}
