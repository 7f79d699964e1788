// Outgoing invoicing through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", a roteiro goes from romaneio 81 to its note 5001 in "Detalhes Nota Fiscal" and adds the
// note's title, which is stored with origin "F" and related to the note and its order;
// "&Nota Fiscal" of the invoiced-notes browser writes the note's text for the outside emitter; and
// "&Editar Pedido" opens the romaneio's order in the order detail, whose save stores its observation.
#include "HostRun.h"
#include "TitulosHost.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(FaturamentoHost, TheConsoleGoesToARomaneiosNoteAndAddsItsTitle)
{
    auto banco = test::BancoComTitulos();
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 81")).toInt() == 0)
        test::Semeia(*banco, "faturamento");
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'"));
    banco->execute(QStringLiteral("UPDATE tulva_fin.representante SET id_entidade = 31 WHERE codigo_representante = 31"));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=81\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=5001\n"
                                                              "click b_detalhe\n"
                                                              "wait F_Faturamento_Nota_Saida\n"
                                                              "click b_adicionartitulo\n"
                                                              "wait F_Titulo_Receber_Novo_Detalhe\n"
                                                              "type DBE_VencimentoOriginal 20/04/2026\n"
                                                              "type DBE_Valor 1450\n"
                                                              "click F_Titulo_Receber_Novo_Detalhe/B_Grava\n"
                                                              "gone F_Titulo_Receber_Novo_Detalhe\n"
                                                              "click F_Faturamento_Nota_Saida/B_Sair\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.numero_titulo, t.valor, t.origem, t.codigo_cliente, r.sequencial_pedido"
        "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.relacionamento_titulo_receber r"
        "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        " WHERE r.sequencial_nota_saida = 8101 ORDER BY t.numero_titulo"));
    ASSERT_EQ(t.rowCount(), 2) << run.out.toStdString();
    EXPECT_EQ(t.value(1, 0).toString(), QStringLiteral("5001-2"));
    EXPECT_EQ(t.value(1, 1).toDouble(), 1450);
    EXPECT_EQ(t.value(1, 2).toString(), QStringLiteral("F"));
    EXPECT_EQ(t.value(1, 3).toInt(), 31);
    EXPECT_EQ(t.value(1, 4).toInt(), 811);
}

TEST(FaturamentoHost, TheBrowsersNoteFiscalWritesTheOutsideEmittersText)
{
    auto banco = test::BancoComTitulos();
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 81")).toInt() == 0)
        test::Semeia(*banco, "faturamento");
    test::Semeia(*banco, "faturamento_emissor");
    QTemporaryDir pasta;
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET pasta_destino_nfe = :p WHERE codigo_empresa = 1"),
                   {{QStringLiteral("p"), pasta.path()}});
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 8101"));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=81\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=5001\n"
                                                              "click b_imprime_nota\n"
                                                              "answer Ok gerado com sucesso\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // The browser's electronic-note settings go back for the other roads of this database.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 1"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    ASSERT_EQ(arquivos.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(arquivos[0].startsWith(QStringLiteral("NFe_5001-5001_"))) << arquivos[0].toStdString();
    EXPECT_TRUE(arquivos[0].contains(QStringLiteral("(Romaneio_81)"))) << arquivos[0].toStdString();
    QFile f(pasta.filePath(arquivos[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // One note in Windows-1252 with carriage returns only: the same bytes as its log row.
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.startsWith("NOTA FISCAL|1|\r"));
    const QString log = banco->scalar(QStringLiteral("SELECT nfe FROM tulva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 8101"))
                            .toString();
    EXPECT_EQ(bytes, platform::toAnsi(log));
    // Its key is the database's, its number the note's.
    const QString chave = banco->scalar(QStringLiteral("SELECT tulva_mat.chave_acesso_nfe(8101, 'S')")).toString();
    EXPECT_TRUE(bytes.contains(("\rA|4.00|NFe" + chave + "|\r").toLatin1())) << bytes.left(200).toStdString();
    EXPECT_TRUE(bytes.contains("|5001|2026-03-10|2026-03-10|1|")) << bytes.left(300).toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("gerado com sucesso"))) << run.out.toStdString();
}

TEST(FaturamentoHost, EditarPedidoOpensTheRomaneiosOrderAndSavesItsObservation)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    // The login's staff rows (the titles' seed made one too) may see and change orders.
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET observacao_pedido = 'ENTREGAR PELA MANHÃ' WHERE sequencial_pedido = 8614"));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "type DBMemo_ObsPedido ENTREGAR NA DOCA 2\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result pedido = banco->exec(QStringLiteral(
        "SELECT observacao_pedido, sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    ASSERT_EQ(pedido.rowCount(), 1);
    EXPECT_EQ(pedido.value(0, 0).toString(), QStringLiteral("ENTREGAR NA DOCA 2")) << run.out.toStdString();
    // The order stays on its romaneio.
    EXPECT_EQ(pedido.value(0, 1).toInt(), 861);
}

// The freight tab through the host: FOB chosen on the order of romaneio 861, which charged its
// freight; the save writes the modality with the charge off and the freight value back to 0.
TEST(FaturamentoHost, EditarPedidoWithFreightModalityFobWritesNoFreightCharge)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET codigo_modalidade_frete = 0, cobrar_frete_venda = 1, valor_frete = 30"
                                  " WHERE sequencial_pedido = 8614"));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "type PageControl1 Fretes\n"
                                                              "type dblkModalidadeFrete FOB\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result pedido = banco->exec(QStringLiteral(
        "SELECT codigo_modalidade_frete, cobrar_frete_venda, valor_frete FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    ASSERT_EQ(pedido.rowCount(), 1);
    EXPECT_EQ(pedido.value(0, 0).toInt(), 1) << run.out.toStdString();
    EXPECT_EQ(pedido.value(0, 1).toInt(), 0);
    EXPECT_EQ(pedido.value(0, 2).toDouble(), 0);
}

} // namespace
