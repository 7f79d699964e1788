// The carrier e-mail on real PostgreSQL: whole romaneios, ten notes an e-mail, one notification
// per carrier address, the template's tags, and the silent run without an authorised note.
#include "fiscal_docs/text/EmailTransportadora.h"

#include "frame/FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Seeds one carrier with two addresses and two romaneios inside a transaction that TearDown rolls
// back. Company 8701 belongs to these seeds, which lets the tests find their notifications by
// company.
class EmailTransportadora : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco->begin();
        auto x = [&](const char* sql) { banco->execute(QString::fromUtf8(sql)); };
        x("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, mail_faturamento_saida) "
          "VALUES (8701, 'EMPRESA TESTE', 'fat@empresa.com')");
        // The tags are written in mixed case on purpose of the comparison below: <Placa_Veiculo>
        // and <RAZAO_SOCIAL_EMPRESA> are both expected to be replaced. The \r\n is a real line
        // break by the time it reaches the SQL text.
        x("INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto) "
          "VALUES (98701, 3, 'Romaneio <SEQUENCIAL_ROMANEIO> placa <Placa_Veiculo>', "
          "'<razao_social_transportadora> leva de <RAZAO_SOCIAL_EMPRESA>:\r\n<lista_dados_notas>')");
        x("INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (98702, 'TRANSP')");
        // The two addresses have different kinds, FA and CO, and both are expected to receive the
        // e-mail.
        x("INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) "
          "VALUES (98702, 'a@transp.com', 'FA'), (98702, 'b@transp.com', 'CO')");
        x("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
          "enviar_email_transportadora, id_auto_texto) VALUES (98702, 98702, 'TRANSP LTDA', 1, 98701)");
        // Romaneio 1 with 11 notes (ids 1..11), romaneio 2 with 3 (ids 21..23).
        x("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, placa_veiculo, sequencial_transportadora) "
          "VALUES (98801, 'ABC1D23', 98702), (98802, 'XYZ9K87', 98702)");
        // Note g has id 9880000 + g and number 500 + g, so g = 1 is note 9880001, number 501.
        // Every row is stored with situacao 'A'; the tests choose the status by what they pass in
        // the selection.
        x("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, data_emissao, "
          "chave_acesso, peso_bruto, valor_total, situacao) "
          "SELECT 9880000 + g, 8701, 500 + g, TIMESTAMP '2024-03-05 10:00', 'K' || g, 12.5, 100, 'A' "
          "FROM generate_series(1, 11) g UNION ALL "
          "SELECT 9880000 + g, 8701, 500 + g, TIMESTAMP '2024-03-05 10:00', 'K' || g, 1, 1, 'A' FROM generate_series(21, 23) g");
        // Ties each note to order 700 + g and to its romaneio: g below 20 goes to 98801, the rest
        // to 98802. This link is what lets one selected note bring in its whole romaneio.
        x("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, id_nota_fiscal, sequencial_pedido, sequencial_romaneio) "
          "SELECT 9880000 + g, 500 + g, 9880000 + g, 700 + g, CASE WHEN g < 20 THEN 98801 ELSE 98802 END "
          "FROM (SELECT generate_series(1, 11) AS g UNION ALL SELECT generate_series(21, 23)) s");
    }
    void TearDown() override { banco->rollback(); }
    std::unique_ptr<platform::Connection> banco = test::SessaoPreparada();
};

} // namespace

TEST_F(EmailTransportadora, WholeRomaneiosInEmailsOfTenToEachCarrierAddress)
{
    QStringList log;
    // One selected note of romaneio 1 (authorised), one of romaneio 2 not authorised.
    fiscal_docs::text::EnviarEmailTransportadora(*banco, {{9880003, QStringLiteral("A")}, {9880021, QStringLiteral("D")}}, log);
    // Ordering by id gives the order of creation: rows 0 and 1 are the first e-mail, to a@ and b@,
    // and rows 2 and 3 the second.
    const platform::Result n = banco->exec(QStringLiteral(
        "SELECT destinatario, remetente, assunto, mensagem, chave, codigo_empresa, id_processo_notificacao, tipo "
        "FROM tulva.notificacao WHERE codigo_empresa = 8701 ORDER BY id_notificacao"));
    // Romaneio 1 only: 11 notes in two e-mails, each to both carrier addresses.
    ASSERT_EQ(n.rowCount(), 4);
    EXPECT_EQ(n.value(0, 0).toString(), QStringLiteral("a@transp.com"));
    EXPECT_EQ(n.value(1, 0).toString(), QStringLiteral("b@transp.com"));
    EXPECT_EQ(n.value(0, 1).toString(), QStringLiteral("fat@empresa.com"));
    EXPECT_EQ(n.value(0, 2).toString(), QStringLiteral("Romaneio 98801 placa ABC1D23"));
    const QString primeira = n.value(0, 3).toString();
    EXPECT_TRUE(primeira.startsWith(QStringLiteral("TRANSP LTDA leva de EMPRESA TESTE:\r\n     Pedido: 701\r\n     Nota: 501\r\n"
                                                   "     Data: 05/03/2024\r\n")))
        << primeira.toStdString();
    // Weight and total in the Brazilian form, as the column holds them.
    EXPECT_TRUE(primeira.contains(QStringLiteral("     Peso Bruto: 12,500 Kg \r\n     Valor Total: R$ 100,00\r\n")))
        << primeira.toStdString();
    // Eleven notes split as 10 + 1. The first e-mail closes with CONTINUE... because another
    // follows; row 2 is the second e-mail, with the one note left and no such ending.
    EXPECT_EQ(primeira.count(QStringLiteral("     Nota: ")), 10);
    EXPECT_TRUE(primeira.endsWith(QStringLiteral("CONTINUE...")));
    EXPECT_EQ(n.value(2, 3).toString().count(QStringLiteral("     Nota: ")), 1);
    EXPECT_FALSE(n.value(2, 3).toString().contains(QStringLiteral("CONTINUE")));
    EXPECT_EQ(n.value(0, 4).toString(), QStringLiteral("9880021")); // the last selected note
    EXPECT_EQ(n.value(0, 6).toInt(), 3);
    EXPECT_EQ(n.value(0, 7).toString(), QStringLiteral("E"));
    // The log has one line per e-mail, not per address: two lines here for four notifications.
    EXPECT_EQ(log, (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                                QStringLiteral("E-mail do Romaneio (98801) enviado para Transportadora (TRANSP LTDA)."),
                                QStringLiteral("E-mail do Romaneio (98801) enviado para Transportadora (TRANSP LTDA)."),
                                QStringLiteral("Envio de email para Transportadora finalizado.")}));
}

// Two ways of sending nothing. Without an authorised note the run ends before its opening line;
// with one but no template, the opening and closing lines appear around the reason.
TEST_F(EmailTransportadora, NoAuthorisedNoteIsSilentAndAMissingTemplateIsLogged)
{
    QStringList log;
    fiscal_docs::text::EnviarEmailTransportadora(*banco, {{9880003, QStringLiteral("D")}}, log);
    EXPECT_TRUE(log.isEmpty());
    banco->execute(QStringLiteral("UPDATE tulva_ven.transportadora SET id_auto_texto = NULL WHERE sequencial_transportadora = 98702"));
    // The same log serves both runs, which works because the first is checked to have left it
    // empty. Note 9880022 now leads to romaneio 98802.
    fiscal_docs::text::EnviarEmailTransportadora(*banco, {{9880022, QStringLiteral("A")}}, log);
    EXPECT_EQ(log, (QStringList{QStringLiteral("Enviando e-mail para Transportadora ..."),
                                QString::fromUtf8("Texto de E-mail da Transportadora (TRANSP LTDA) não configurado!"),
                                QStringLiteral("Envio de email para Transportadora finalizado.")}));
    // Counted once at the end, so it covers both runs.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE codigo_empresa = 8701")).toInt(), 0);
}
