// The notification queue: rows, attachments, tags, and one unit per notification.
#include "frame/Notificacoes.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tulva::frame;

namespace {

TNotificacoes notificacaoDeTitulo(const QString& caminho)
{
    TNotificacoes n;
    n.chave = 123;
    n.tabela = QStringLiteral("TULVA_FIN.TITULO_RECEBER");
    n.remetente = QStringLiteral("cobranca@empresa.invalid");
    n.destinatario = QStringLiteral("a@cliente.invalid;b@cliente.invalid");
    n.assunto = QStringLiteral("Boleto de <cliente_razao_social>");
    n.mensagem = QStringLiteral("Prezado <CLIENTE_RAZAO_SOCIAL>, segue <LISTA_ANEXO>. Vence em <TITULO_DATA_VENCIMENTO>.");
    n.codigoEmpresa = 1;
    n.idProcesso = 2;
    n.Entidade.idEntidade = 77;
    n.Entidade.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), QStringLiteral("Mercado <LISTA_ANEXO> Ltda"));
    n.Entidade.adicionarTag(QStringLiteral("<TITULO_DATA_VENCIMENTO>"), QStringLiteral("10/01/2025"));
    n.Entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    n.ListaAnexos.append({QStringLiteral("boleto.pdf"), caminho, QString(), 0});
    n.ListaAnexos.append({QStringLiteral("outro.pdf"), caminho, QString(), 78}); // another entity's
    return n;
}

TEST(Notificacoes, QueuesTheRowWithTagsReplacedAndItsAttachments)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("boleto.pdf"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write("%PDF-1.4 conteudo");
    arquivo.close();

    auto banco = tulva::test::SessaoPreparada();
    QStringList erros;
    ASSERT_TRUE(notificar(*banco, {notificacaoDeTitulo(caminho)}, &erros)) << erros.join(u'\n').toStdString();
    auto r = banco->exec(QStringLiteral(R"(
        SELECT id_notificacao, tipo, enviado, assunto, mensagem, usuario_criacao, tabela, chave, codigo_empresa,
               id_processo_notificacao, data_criacao
          FROM tulva.notificacao WHERE chave = '123')"));
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, "tipo").toString(), QStringLiteral("E"));
    EXPECT_EQ(r.value(0, "enviado").toInt(), 0);
    // Each tag is applied in order to the result of the one before, without regard to case;
    // "<LISTA_ANEXO>" becomes the names of the entity's attachments.
    EXPECT_EQ(r.value(0, "assunto").toString(), QStringLiteral("Boleto de Mercado boleto.pdf Ltda"));
    EXPECT_EQ(r.value(0, "mensagem").toString(),
              QStringLiteral("Prezado Mercado boleto.pdf Ltda, segue boleto.pdf. Vence em 10/01/2025."));
    EXPECT_EQ(r.value(0, "usuario_criacao").toString(), QStringLiteral("OPERADOR"));
    EXPECT_EQ(r.value(0, "codigo_empresa").toInt(), 1);
    EXPECT_EQ(r.value(0, "id_processo_notificacao").toInt(), 2);
    EXPECT_EQ(r.value(0, "data_criacao").toDateTime().time(), QTime(0, 0));
    auto anexos = banco->exec(QStringLiteral("SELECT nome_arquivo, anexo FROM tulva.notificacao_anexo WHERE id_notificacao = :id"),
                              {{QStringLiteral("id"), r.value(0, 0)}});
    ASSERT_EQ(anexos.rowCount(), 1);
    EXPECT_EQ(anexos.value(0, 0).toString(), QStringLiteral("boleto.pdf"));
    EXPECT_EQ(anexos.value(0, 1).toByteArray(), QByteArray("%PDF-1.4 conteudo"));
}

TEST(Notificacoes, AFailingAttachmentLeavesNothingOfItsNotificationAndTheNextIsWritten)
{
    auto banco = tulva::test::SessaoPreparada();
    TNotificacoes ruim = notificacaoDeTitulo(QStringLiteral("/nao/existe/boleto.pdf"));
    ruim.chave = 901;
    TNotificacoes boa = notificacaoDeTitulo(QString());
    boa.chave = 902;
    boa.ListaAnexos.clear();
    QStringList erros;
    EXPECT_FALSE(notificar(*banco, {ruim, boa}, &erros));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ")));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '901'")).toInt(), 0);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '902'")).toInt(), 1);
    EXPECT_FALSE(notificar(*banco, {}, &erros));
}

TEST(Notificacoes, InsideTheCallersTransactionNothingIsCommittedForIt)
{
    auto banco = tulva::test::SessaoPreparada();
    auto outra = tulva::test::SessaoPreparada();
    TNotificacoes n = notificacaoDeTitulo(QString());
    n.chave = 903;
    n.ListaAnexos.clear();
    TNotificacoes falha = n;
    falha.chave = 904;
    falha.codigoEmpresa = QStringLiteral("não é número");

    banco->begin();
    banco->execute(QStringLiteral("INSERT INTO tulva.parameters (name) VALUES ('trabalho do chamador')"));
    QStringList erros;
    EXPECT_FALSE(notificar(*banco, {falha, n}, &erros));
    EXPECT_TRUE(banco->inTransaction());
    EXPECT_EQ(outra->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '903'")).toInt(), 0);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave = '903'")).toInt(), 1);
    banco->rollback();
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE chave IN ('903', '904')")).toInt(), 0);
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.parameters WHERE name = 'trabalho do chamador'")).toInt(), 0);
}

TEST(Notificacoes, FileSizeAsShown)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("a.bin"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.write(QByteArray(1536, 'x'));
    arquivo.close();
    EXPECT_EQ(getTamanhoArquivoFormatado(caminho), QStringLiteral("1,5 KB"));
    EXPECT_EQ(getTamanhoArquivoFormatado(pasta.filePath(QStringLiteral("nada"))), QString());
}

} // namespace
