// Tests of the stand-in host and the demo.
#include "frame/Sessao.h"
#include "host/HostSession.h"
#include "HostRun.h"
#include "support/PdfsTeste.h"
#include "support/TextoPdf.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using tulva::test::HostRun;
using tulva::test::RunHostProgram;
using tulva::test::TestDatabase;

namespace {

// tulva-demo run on the tests' database with the arguments given.
HostRun RodaDemo(const QStringList& args)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TULVA_DATABASE"), TestDatabase::instance().conninfo());
    return tulva::test::RunProgram(QStringLiteral(TULVA_DEMO), args, 120000, env);
}

TEST(Host, LoadsAndConnectsEachLibrary)
{
    const QString db = TestDatabase::instance().conninfo();
    const struct { const char* library; const char* connected; } cases[] = {
        {"tulvafat", "DBSync: connected on the host's session as operador with role tulva_user, company 3, language 2; session rows left: 0"},
        {"tulvafin", "DBSync: connected on the host's session as operador with role tulva_user, company 3, language 2; session rows left: 0"},
        {"tulvacob", "DBSyncXE: connected on its own session, company 3"},
    };
    for (const auto& c : cases) {
        const HostRun run = RunHostProgram({"--database", db, "--company", "3", "--language", "2", c.library});
        EXPECT_EQ(run.code, 0) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(QString("lib%1.so: loaded").arg(c.library))) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains(c.connected)) << run.out.toStdString();
        EXPECT_TRUE(run.out.contains("LibExit: done")) << run.out.toStdString();
    }
}

TEST(Host, ReportsFailuresWithAnExitCode)
{
    const HostRun missing = RunHostProgram({"--database", TestDatabase::instance().conninfo(), "/nonexistent/libnada.so"});
    EXPECT_EQ(missing.code, 1);
    EXPECT_TRUE(missing.err.contains("Não foi possível carregar")) << missing.err.toStdString();

    const HostRun routine = RunHostProgram({"--database", TestDatabase::instance().conninfo(), "tulvacob", "ex_gera_remessa_cobranca_itau"});
    EXPECT_EQ(routine.code, 1);
    EXPECT_TRUE(routine.err.contains("não é uma janela")) << routine.err.toStdString();

    const HostRun usage = RunHostProgram({});
    EXPECT_EQ(usage.code, 2);
}

TEST(Demo, TheBoletoRoadWritesAPdfWithTheTypeableLine)
{
    QTemporaryDir pasta;
    const HostRun demo = tulva::test::RunProgram(QStringLiteral(TULVA_DEMO), {"boleto", "--out", pasta.path()});
    const QString& out = demo.out;
    EXPECT_EQ(demo.code, 0) << demo.err.toStdString();
    const QRegularExpressionMatch linha = QRegularExpression("typeable line: (\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14})").match(out);
    EXPECT_TRUE(linha.hasMatch()) << out.toStdString();
    const QStringList pdfs = QDir(pasta.path()).entryList({"*.pdf"});
    ASSERT_EQ(pdfs.size(), 1) << out.toStdString();
    QFile pdf(QDir(pasta.path()).filePath(pdfs[0]));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

// The collection roads of the main job, on each sample account: a remittance generated through the
// host, then the bank's return of it imported and processed, on the sample data the demo makes in
// an empty database.
TEST(Demo, TheRemittanceAndItsReturnGoThroughTheHost)
{
    QTemporaryDir pasta;
    const auto roda = [&](const QString& estrada, int codigo) {
        const HostRun demo = RodaDemo({estrada, "--out", pasta.path()});
        EXPECT_EQ(demo.code, codigo) << demo.err.toStdString() << demo.out.toStdString();
        return codigo == 0 ? demo.out : demo.err;
    };
    const struct {
        const char* remessa;
        const char* retorno;
        const char* arquivo;  // the file printed and its records
        const char* detalhe;  // each title's record as printed
    } estradas[] = {
        {"remessa", "retorno", "FEBRABAN 240 file (\\S+), 10 records:", "\\n  001\\d{4}3\\d{5}P "},
        // The detail carries the account's key (9002) and the title's in the seu número.
        {"remessa-bradesco", "retorno-bradesco", "Bradesco CNAB 400 file (\\S+), 4 records:", "\\n  1\\d{36}0000009002\\d{15}"},
        // The collection component writes the FEBRABAN 240 file of account 9003 (number 7790 at
        // agency 0057-1, in each segment P) and reads its return.
        {"remessa-componente", "retorno-componente", "FEBRABAN 240 \\(collection component\\) file (\\S+), 10 records:",
         "\\n  001\\d{4}3\\d{5}P \\d\\d000571000000007790"},
    };
    for (const auto& e : estradas) {
        SCOPED_TRACE(e.remessa);
        for (int vez = 1; vez <= 2; ++vez) {
            // Again on the same database: a new remittance of new titles, and its return.
            const QString remessa = roda(e.remessa, 0);
            EXPECT_TRUE(remessa.contains("message: Processo de Geração do Arquivo concluído! -> Ok")) << remessa.toStdString();
            const QRegularExpressionMatch arquivo = QRegularExpression(e.arquivo).match(remessa);
            ASSERT_TRUE(arquivo.hasMatch()) << remessa.toStdString();
            EXPECT_TRUE(QFile::exists(arquivo.captured(1)));
            EXPECT_EQ(remessa.count(QRegularExpression(e.detalhe)), 2) << remessa.toStdString();

            const QString retorno = roda(e.retorno, 0);
            EXPECT_TRUE(retorno.contains("message: Processamento concluído! / Foram processadas 2 linhas. -> Ok")) << retorno.toStdString();
            EXPECT_EQ(retorno.count(QRegularExpression("settled: title DEMO\\d+ of R\\$ (1234,56|789,10) on \\d\\d/\\d\\d/\\d{4}, "
                                                       "receipt of R\\$ (1234,56|789,10)")), 2) << retorno.toStdString();
        }
        // Nothing left to return: said, not done again.
        EXPECT_TRUE(roda(e.retorno, 1).contains(QStringLiteral("rode antes \"tulva-demo %1\"").arg(e.remessa)));
    }
}

// The collection parameters road of the main job: the sample account's collection row created
// through the host in tulvafin's windows, printed as recorded; a second run makes it again in place
// of the first.
TEST(Demo, TheParametersRoadCreatesTheSampleAccountsCollectionRowThroughTheHost)
{
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    QString primeira;
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"parametros"});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains("message: Alguns campos considerados como essenciais não foram preenchidos. / Deseja gravar mesmo "
                                 "assim? -> Yes"))
            << out.toStdString();
        const QRegularExpressionMatch linha =
            QRegularExpression("recorded: account row (\\d+) \"COBRANCA REGISTRADA\", nosso número 1 to 99999 \\(boleto counter 0\\), "
                               "beneficiary 1234567-0, remittance TM files CB\\*\\.REM\n  wallet (\\d+) \\(boleto wallet 17\\), "
                               "charge species (\\d+) of bank 1, bank-wallet links 1, account-species link of company 1\n")
                .match(out);
        ASSERT_TRUE(linha.hasMatch()) << out.toStdString();
        // What is printed is what is recorded, and the account has one collection row.
        const auto r = banco->exec("SELECT sequencial_parametro_cobranca, codigo_carteira, id_especie_cobranca "
                                   "FROM tulva_fin.parametros_cobranca WHERE sequencial_conta_corrente = 9007");
        ASSERT_EQ(r.rowCount(), 1);
        EXPECT_EQ(r.value(0, 0).toString(), linha.captured(1));
        EXPECT_EQ(r.value(0, 1).toString(), linha.captured(2));
        EXPECT_EQ(r.value(0, 2).toString(), linha.captured(3));
        if (vez == 1) primeira = linha.captured(2);
    }
    // The first run's wallet went with its row.
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_fin.carteira WHERE codigo_carteira = " + primeira).toInt(), 0);
}

// The order road: "&Editar Pedido" of the invoicing console opens the sample romaneio's order in the
// order detail, whose save stores the observation typed; a second run does it again on the
// order put back.
TEST(Demo, TheOrderRoadSavesTheObservationTypedInTheOrderDetail)
{
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"pedido"});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromUtf8("pedido 96070 (Açougue Bom Corte Ltda), romaneio 9607, valor 838,00, "
                                                   "observação \"ENTREGAR NA DOCA 2 ATE AS 10H\"")))
            << out.toStdString();
    }
    EXPECT_EQ(banco->scalar("SELECT observacao_pedido FROM tulva_ven.pedido WHERE sequencial_pedido = 9607").toString(),
              QStringLiteral("ENTREGAR NA DOCA 2 ATE AS 10H"));
}

// The boleto run of the form on the demo's three titles: each run records one boleto more per
// title, with the title's nosso número and typeable line, and leaves the merged PDF of the three
// in the folder given.
TEST(Demo, TheBoletosRoadRecordsAndMergesTheSampleTitles)
{
    QTemporaryDir pasta;
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"boletos", "--out", pasta.path()});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();

        const auto linhas = banco->exec(
            "SELECT t.numero_titulo, count(b.*), max(t.numero_titulo_banco), max(t.linha_digitavel_boleto), "
            "       bool_and(length(b.boleto_impresso) > 0) "
            "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.titulo_receber_boleto b USING (sequencial_titulo_receber) "
            " WHERE t.codigo_empresa = 1 AND t.numero_titulo LIKE 'BOL-%' GROUP BY 1 ORDER BY 1");
        ASSERT_EQ(linhas.rowCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(linhas.value(i, 0).toString(), QString("BOL-00%1").arg(i + 1));
            EXPECT_EQ(linhas.value(i, 1).toInt(), vez);
            EXPECT_TRUE(linhas.value(i, 4).toBool());
            // What is printed is what is recorded.
            EXPECT_TRUE(out.contains(QString("recorded: title %1 ").arg(linhas.value(i, 0).toString()) + "of R$ ")) << out.toStdString();
            EXPECT_TRUE(out.contains(QString(", nosso número %1, typeable line %2, file ")
                                         .arg(linhas.value(i, 2).toString(), linhas.value(i, 3).toString())))
                << out.toStdString();
            EXPECT_EQ(linhas.value(i, 3).toString().count(QRegularExpression("\\d")), 47);
        }
        // Bank 1 twice, then Bradesco: the typeable lines begin with each bank's code.
        EXPECT_TRUE(linhas.value(0, 3).toString().startsWith("0019"));
        EXPECT_TRUE(linhas.value(2, 3).toString().startsWith("2379"));

        const QRegularExpressionMatch juntado = QRegularExpression("merged PDF: (\\S+\\.pdf)\\n").match(out);
        ASSERT_TRUE(juntado.hasMatch()) << out.toStdString();
        EXPECT_EQ(QFileInfo(juntado.captured(1)).absolutePath(), QFileInfo(pasta.path()).absoluteFilePath());
        EXPECT_EQ(tulva::test::PaginasDoPdf(juntado.captured(1)), 3u);
    }
}

// The boleto payment road: the payable and its boleto row typed in the payables windows, the
// digitable line cut into the row by barcode type 9151, the payment sent from the host's window:
// the row holds the boleto's fields and the file's segment J, read here by its positions, the
// boleto's barcode. A line layout whose last free-field piece starts one position early gives the
// row a wrong free field: that run fails on the comparison.
TEST(Demo, TheBoletoPaymentRoadWritesTheTypedBoletosBarcode)
{
    QTemporaryDir pasta;
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    const HostRun demo = RodaDemo({"pagamento-boleto", "--out", pasta.path()});
    const QString& out = demo.out;
    ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
    const QRegularExpressionMatch boleto =
        QRegularExpression("barcode: +(\\d{44})\\n +typeable line: ([\\d. ]+)\\n").match(out);
    ASSERT_TRUE(boleto.hasMatch()) << out.toStdString();
    const QString codigo = boleto.captured(1);
    QString linha = boleto.captured(2);
    linha.remove(QRegularExpression("\\D"));
    ASSERT_EQ(linha.size(), 47);

    // The run's title has one row as the window stored it through the row's checks (modality 31 of
    // Banco do Brasil, the line and its cut, the favoured party, the title's value) and one payment
    // item, sent.
    const auto r = banco->exec(
        "SELECT m.codigo_banco_modalidade, m.modalidade_pagamento, m.finalidade_doc, m.codigo_banco_fornecedor, m.digito_codigo_barra, "
        "       m.fator_vencimento, m.valor_documento, m.campo_livre, m.linha_digitavel_boleto, m.id_tipo_codbar, p.situacao, "
        "       m.razao_social_favorecido, m.tipo_pessoa_favorecido, m.cnpj_cpf_favorecido, m.valor, t.valor "
        "  FROM tulva_fin.titulo_pagar t JOIN tulva_fin.titulo_pagar_modalidade m USING (sequencial_titulo_pagar) "
        "  JOIN tulva_fin.item_pagamento_eletronico i ON i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade "
        "  JOIN tulva_fin.pagamento_eletronico p ON p.sequencial_pagamento = i.sequencial_pagamento "
        " WHERE t.sequencial_titulo_pagar = (SELECT max(sequencial_titulo_pagar) FROM tulva_fin.titulo_pagar WHERE codigo_fornecedor = 9151)");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 1);
    EXPECT_EQ(r.value(0, 1).toString(), "31");
    EXPECT_EQ(r.value(0, 2).toString(), "98");
    EXPECT_EQ(r.value(0, 3).toInt(), 341);
    EXPECT_EQ(r.value(0, 4).toString(), codigo.mid(4, 1));
    EXPECT_EQ(r.value(0, 5).toString(), codigo.mid(5, 4));
    EXPECT_DOUBLE_EQ(r.value(0, 6).toDouble(), 1875.40);
    EXPECT_EQ(r.value(0, 7).toString(), codigo.mid(19, 25));
    EXPECT_EQ(r.value(0, 8).toString(), linha);
    EXPECT_EQ(r.value(0, 9).toInt(), 9151);
    EXPECT_EQ(r.value(0, 10).toString(), "E");
    EXPECT_EQ(r.value(0, 11).toString(), "Salinas do Pantanal Ltda");
    EXPECT_EQ(r.value(0, 12).toString(), "J");
    EXPECT_EQ(r.value(0, 13).toString(), "11.444.777/0001-61");
    EXPECT_DOUBLE_EQ(r.value(0, 14).toDouble(), 1875.40);
    EXPECT_DOUBLE_EQ(r.value(0, 15).toDouble(), 1875.40);

    // The file: one segment J (not J-52) whose positions 18-61 are the boleto's barcode.
    const QStringList arquivos = QDir(pasta.path()).entryList({"PG*.REM"});
    ASSERT_EQ(arquivos.size(), 1) << out.toStdString();
    QFile f(QDir(pasta.path()).filePath(arquivos.first()));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList segmentosJ;
    for (const QByteArray& registro : f.readAll().split('\n'))
        if (registro.size() > 61 && registro.at(7) == '3' && registro.at(13) == 'J' && registro.mid(17, 2) != "52")
            segmentosJ << QString::fromLatin1(registro.mid(17, 44));
    EXPECT_EQ(segmentosJ, QStringList{codigo});
    EXPECT_TRUE(out.contains("the file carries the boleto's barcode")) << out.toStdString();

    // The line's third free-field piece cut one position early: the run stops on the comparison.
    const char* const peca = "UPDATE tulva_fin.config_boleto SET posicao = :p "
                             " WHERE id_tipo_codbar = 9151 AND tipo = 1 AND nome_campo = 'CAMPO_LIVRE' AND ordem = 5";
    banco->execute(peca, {{"p", 21}});
    const HostRun torto = RodaDemo({"pagamento-boleto", "--out", pasta.path()});
    banco->execute(peca, {{"p", 22}});
    EXPECT_EQ(torto.code, 1) << torto.out.toStdString();
    EXPECT_TRUE(torto.err.contains(QString::fromUtf8("não é o do boleto"))) << torto.err.toStdString() << torto.out.toStdString();
}

// The returns road, run twice: each run puts return 9871 back unprinted, marks it in the host's
// returns screen and prints it through the Ibiúna form into --out/devolucoes; the job holds the
// entry note's number and the returned products, the return is recorded printed with its entry
// note's number, and company 1's note sequence, which the marking moves, is given back.
TEST(Demo, TheReturnsRoadPrintsAndMarksTheSampleReturnThroughTheHost)
{
    QTemporaryDir pasta;
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const QVariant sequencia = banco->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1");
        const HostRun demo = RodaDemo({"devolucoes", "--out", pasta.path()});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        const QStringList jobs = QDir(pasta.filePath("devolucoes")).entryList({"tulva-*.prn"}, QDir::Files);
        ASSERT_EQ(jobs.size(), 1) << out.toStdString();
        QFile job(QDir(pasta.filePath("devolucoes")).filePath(jobs[0]));
        ASSERT_TRUE(job.open(QIODevice::ReadOnly));
        const QByteArray bytes = job.readAll();
        EXPECT_TRUE(bytes.contains("009871")) << "the entry note's number";
        EXPECT_TRUE(bytes.contains("PICANHA BOVINA RESFRIADA"));
        EXPECT_TRUE(bytes.contains("COSTELA BOVINA CONGELADA"));
        EXPECT_TRUE(out.contains(QStringLiteral("  | "))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("return 9871 recorded: SITUACAO I, NUMERO_NOTA_ENTRADA 9871"))) << out.toStdString();
        const tulva::platform::Result d = banco->exec(
            "SELECT situacao, numero_nota_entrada FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 9871");
        ASSERT_EQ(d.rowCount(), 1);
        EXPECT_EQ(d.value(0, 0).toString(), QStringLiteral("I"));
        EXPECT_EQ(d.value(0, 1).toInt(), 9871);
        if (vez == 2) {
            EXPECT_EQ(banco->scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toString(),
                      sequencia.toString())
                << "the note sequence given back";
        }
    }
}

TEST(Host, LibraryPathOfABareName)
{
    EXPECT_TRUE(tulva::host::LibraryPath("tulvacob").endsWith("/lib/libtulvacob.so"));
    EXPECT_EQ(tulva::host::LibraryPath("./x/libtulvafat.so"), QString("./x/libtulvafat.so"));
}


// The manual-note item road: a new note with one item of the sample product, its CST, rate and
// nature from the product's ICMS group, closed for emission without divergences (situation 'G');
// its totals are the item's and its ICMS tax line the item's base and value.
TEST(Demo, TheManualNoteItemRoadClosesANoteTaxedFromItsGroup)
{
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    const HostRun demo = RodaDemo({"nota-manual-item"});
    const QString& out = demo.out;
    ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
    const tulva::platform::Result n = banco->exec(QStringLiteral(
        "SELECT sequencial_nota_saida, situacao, total_produtos, valor_total FROM tulva_mat.nota_saida "
        " WHERE codigo_empresa = 1 AND origem = 'M' AND sequencial_categoria_pedido = 9881 ORDER BY sequencial_nota_saida DESC LIMIT 1"));
    ASSERT_EQ(n.rowCount(), 1);
    EXPECT_EQ(n.value(0, 1).toString(), QStringLiteral("G"));
    const tulva::platform::Result i = banco->exec(
        QStringLiteral("SELECT count(*), sum(valor_total), max(situacao_icms), max(icms), max(codigo_natureza_operacao), sum(valor_icms_nfe) "
                       "  FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = :k"),
        {{QStringLiteral("k"), n.value(0, 0)}});
    EXPECT_EQ(i.value(0, 0).toInt(), 1);
    EXPECT_DOUBLE_EQ(i.value(0, 1).toDouble(), 1800.00); // 40 kg × 45,00
    EXPECT_EQ(i.value(0, 2).toString(), QStringLiteral("000"));
    EXPECT_DOUBLE_EQ(i.value(0, 3).toDouble(), 12);
    EXPECT_EQ(i.value(0, 4).toInt(), 5101);
    EXPECT_DOUBLE_EQ(n.value(0, 2).toDouble(), i.value(0, 1).toDouble());
    const tulva::platform::Result t = banco->exec(
        QStringLiteral("SELECT base_calculo, imposto_debitado FROM tulva_fis.tributacao_saida "
                       " WHERE sequencial_nota_saida = :k AND codigo_tipo_imposto = 1"),
        {{QStringLiteral("k"), n.value(0, 0)}});
    ASSERT_EQ(t.rowCount(), 1) << out.toStdString();
    EXPECT_DOUBLE_EQ(t.value(0, 0).toDouble(), 1800.00);
    EXPECT_DOUBLE_EQ(t.value(0, 1).toDouble(), i.value(0, 5).toDouble());
    EXPECT_DOUBLE_EQ(t.value(0, 1).toDouble(), 216.00);
    EXPECT_TRUE(out.contains(QStringLiteral("situation G"))) << out.toStdString();
}

} // namespace

#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A small window with something to see, as an export would open it.
struct Janela : QDialog {
    Janela()
    {
        setWindowTitle("Pesquisa");
        auto* l = new QVBoxLayout(this);
        l->addWidget(new QLabel("Remessa de cobrança", this));
        resize(320, 120);
    }
};

TEST(Host, ScreenshotOfTheWindowAnExportOpened)
{
    QTemporaryDir dir;
    // Modeless: the export returns with the window shown.
    {
        Janela janela;
        janela.show();
        ASSERT_EQ(tulva::host::OpenWindow(), &janela);
        tulva::host::SaveScreenshot(janela, dir.filePath("modeless.png"));
        const QImage imagem(dir.filePath("modeless.png"));
        EXPECT_EQ(imagem.size(), QSize(320, 120));
    }
    // Modal: the export returns only when the window closes, which the screenshot does.
    {
        QString erro;
        std::unique_ptr<QObject> espera(tulva::host::ScreenshotWhenModalShows(dir.filePath("modal.png"), &erro, 5000));
        Janela janela;
        QTimer::singleShot(10000, &janela, [&] { janela.accept(); }); // never hang the run
        EXPECT_EQ(janela.exec(), QDialog::Rejected);
        EXPECT_TRUE(erro.isEmpty()) << erro.toStdString();
        EXPECT_EQ(QImage(dir.filePath("modal.png")).size(), QSize(320, 120));
    }
    // A screenshot needs a window to take it of.
    const HostRun semJanela = RunHostProgram({"--database", TestDatabase::instance().conninfo(), "--screenshot",
                                              dir.filePath("x.png"), "tulvafat"});
    EXPECT_EQ(semJanela.code, 1);
    EXPECT_TRUE(semJanela.err.contains("--screenshot precisa de uma janela")) << semJanela.err.toStdString();
}

} // namespace

// The reclassification road of the main job: the sample romaneio's invoicing undone from the
// e-Doc console through the host, its "delete" document posted with the run's login to the
// webhook's stand-in and logged; run twice, as the main job may be.
TEST(Demo, TheUndoOfTheSampleRomaneioPostsItsReclassification)
{
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"reclassificacao"});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains("message: Deseja desfazer o faturamento da(s) nota(s) selecionada(s)? -> Yes")) << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: POST /api/webhooks/reclassificacao (login demonstracao, accepted)")) << out.toStdString();
        EXPECT_TRUE(out.contains(R"("operacao":"delete","id_integracao":9641,)")) << out.toStdString();
        EXPECT_TRUE(out.contains(R"("codigo_produto_origem":"96410",)")) << out.toStdString();
        EXPECT_EQ(out.count("logged: EXCLUSÃO of 9641, Integração Concluida"), 1) << out.toStdString();
    }
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    EXPECT_TRUE(banco->scalar("SELECT url FROM tulva_mat.integracao_api WHERE id_integracao_api = 9641").isNull())
        << "left not enabled";
}

// The trip-monitoring console's road of the main job: the sample romaneio sent from the invoicing
// console's "Monitoramento" through the host, "Envia" answered by the routing service's stand-in,
// the login's "uuid" never shown; run twice, as the main job may be; company 1 and the API put back.
TEST(Demo, TheSampleRomaneioIsSentFromTheMonitoringConsole)
{
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"monitoramento"});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: POST /api/autenticacao\n")) << out.toStdString();
        EXPECT_TRUE(out.contains(R"(the stand-in got: POST /api/carregamento/confirmar [{"idRoute":"681","pois":["68101"]}])")) << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: POST /api/viagem/681/liberar {}")) << out.toStdString();
        EXPECT_TRUE(out.contains("romaneio 9681's monitoring status: 2")) << out.toStdString();
        EXPECT_EQ(out.count("logged: Liberação de Viagem Concluído INCLUSÃO of 9681, Integração Concluida"), 1) << out.toStdString();
        EXPECT_FALSE(out.contains("operationCode")) << "the token's request carries the login";
    }
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    EXPECT_TRUE(banco->scalar("SELECT url FROM tulva_mat.integracao_api WHERE id_integracao_api = 9681").isNull()) << "left not enabled";
    EXPECT_NE(banco->scalar("SELECT nvl(layout_integracao, ' ') FROM tulva_ven.parametros WHERE codigo_empresa = 1").toString(), "P");
}

// The transport-management console's road of the main job: the sample romaneio's three notes sent
// from the invoicing console's "&Multi CTe" through the host, only the last closing the platform's
// load, the protocols stored, then resolved: each CT-e an entry note of the carrier's supplier, the
// MDF-e stored, the CT-e's merged PDF kept by the opener in the demo's folder; run twice, as the
// main job may be (each CT-e imported once); company 1, its import settings and the API put back.
TEST(Demo, TheSampleRomaneioIsSentFromTheMultiCTeConsole)
{
    QTemporaryDir pasta;
    const QVariant inicioAntes = [] {
        auto banco = TestDatabase::instance().connect();
        tulva::frame::PreparaSessao(*banco, 1);
        return banco->scalar("SELECT inicio_imposto_entrada_auto FROM tulva.config_tulva");
    }();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"multicte", "--out", pasta.path()});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: AdicionarCarga order 96751, closing the load: false\n")) << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: AdicionarCarga order 96752, closing the load: false\n")) << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: AdicionarCarga order 96753, closing the load: true\n")) << out.toStdString();
        EXPECT_TRUE(out.contains("the stand-in got: BuscarSituacaoCarga\n")) << out.toStdString();
        EXPECT_TRUE(out.contains(", state: ProntoTransporte\n")) << out.toStdString();
        EXPECT_EQ(out.count("'s protocol: "), 3) << out.toStdString();
        EXPECT_EQ(out.count("logged: Adicionar Cargar: Romaneio(9675) Nota Fiscal (9675"), 3) << out.toStdString();
        // Three orders added, three notes uploaded and integrated, the CT-e and MDF-e fetched.
        EXPECT_EQ(out.count("Integração Concluída"), 11) << out.toStdString();
        for (const char* linha : {"order 96751's CT-e 701 (", "order 96752's CT-e 702 (", "order 96753's CT-e 703 ("})
            EXPECT_TRUE(out.contains(QString::fromUtf8(linha))) << linha << out.toStdString();
        EXPECT_EQ(out.count(QStringLiteral(", situation A, entry note 70")), 3) << out.toStdString();
        EXPECT_EQ(out.count(QStringLiteral(" of TRANSPORTES CURITIBANOS LTDA, total R$ 1500,00\n")), 3) << out.toStdString();
        EXPECT_TRUE(out.contains("the load's MDF-e ")) << out.toStdString();
        EXPECT_EQ(tulva::test::TextoDoPdf(QDir(pasta.path()).filePath("multicte-cte.pdf"), false).count("DACTE "), 3);
    }
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    EXPECT_TRUE(banco->scalar("SELECT token FROM tulva_mat.integracao_api WHERE id_integracao_api = 9675").isNull()) << "no token left";
    EXPECT_TRUE(banco->scalar("SELECT id_integracao_api_multi_cte FROM tulva_ven.parametros WHERE codigo_empresa = 1").isNull());
    EXPECT_TRUE(banco->scalar("SELECT multicte_categoria FROM tulva_ven.parametros WHERE codigo_empresa = 1").isNull());
    EXPECT_EQ(banco->scalar("SELECT inicio_imposto_entrada_auto FROM tulva.config_tulva"), inicioAntes);
    // Each CT-e imported once over both runs, with its freight distribution row.
    EXPECT_EQ(banco->scalar("SELECT count(*) FROM tulva_mat.nota_entrada n JOIN tulva_mat.objeto_custo_item_entrada o "
                            "USING (sequencial_nota_entrada) WHERE n.codigo_empresa = 1 AND n.codigo_fornecedor = 96770")
                  .toInt(),
              3);
}

namespace {

// The titles list's boleto road of the main job, beside the form's own boleto road on the same
// sample accounts: each run issues the two titles' boletos afresh through the list, and the
// form's road (whose species are not in homologation, so it shows nothing) still runs after it.
// Last of the demo's tests: the form's road above counts its runs.
TEST(Demo, TheTitlesListIssuesTheSampleTitlesBoletosThroughTheHost)
{
    QTemporaryDir pasta;
    const auto roda = [&](const char* estrada) {
        const HostRun demo = RodaDemo({QString::fromLatin1(estrada), "--out", pasta.path()});
        EXPECT_EQ(demo.code, 0) << demo.err.toStdString() << demo.out.toStdString();
        return demo.out;
    };
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const QString lista = roda("boletos-lista");
        EXPECT_TRUE(lista.contains("message: Confirma a geração dos boletos dos Títulos selecionados? -> Yes")) << lista.toStdString();
        EXPECT_EQ(lista.count(QRegularExpression("recorded: title LISTA-BOL-0[12] of R\\$ (980,00|1275,30), nosso número \\d+, "
                                                 "typeable line [0-9. ]{50,}")),
                  2)
            << lista.toStdString();
        // Each title issued in a run of its own: two prints, one boleto each.
        QStringList impressos;
        for (const auto& m : QRegularExpression("printed PDF: (\\S+)").globalMatch(lista)) impressos << m.captured(1);
        ASSERT_EQ(impressos.size(), 2) << lista.toStdString();
        for (const QString& f : impressos) EXPECT_EQ(tulva::test::PaginasDoPdf(f), 1u) << f.toStdString();
        EXPECT_EQ(roda("boletos").count(QStringLiteral("recorded: title BOL-00")), 3);
    }
}

} // namespace

namespace {

// The supplier-document import road, twice: each run downloads company 1's destined NF-e 9821 on
// the entry-note console, generates it through the import form under category 9803 and has its
// second generation refused. The note, its item and titles are checked against the document the
// service held (one item of material 9811, two instalments of 122.50), the key has one note, and
// the document-manager parameters the run pointed at its stand-in are put back.
TEST(DemoImportacao, TheDestinedNfeIsGeneratedIntoOneEntryNoteByTheImportForm)
{
    auto banco = TestDatabase::instance().connect();
    tulva::frame::PreparaSessao(*banco, 1);
    const auto parametros = [&] {
        return banco->scalar(QStringLiteral("SELECT COALESCE((SELECT concat_ws('|', xml_host, xml_porta, xml_usuario, xml_senha) "
                                            "FROM tulva_nfe.parametros WHERE codigo_empresa = 1), 'none')"))
            .toString();
    };
    const QString antes = parametros();
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        const HostRun demo = RodaDemo({"importacao-xml"});
        const QString& out = demo.out;
        ASSERT_EQ(demo.code, 0) << demo.err.toStdString() << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("message: Documento 9821 - Dados Importados com sucesso. -> Ok"))) << out.toStdString();
        EXPECT_EQ(parametros().toStdString(), antes.toStdString());
        const tulva::platform::Result n = banco->exec(QStringLiteral(R"(
            SELECT n.sequencial_nota_entrada, n.codigo_fornecedor, n.sequencial_categoria_entrada, n.total_produtos, n.valor_total,
                   n.importada, n.arquivo_xml = s.arquivo_xml, m.xml_download, n.situacao
              FROM tulva_mat.nota_entrada n
              JOIN tulva_fis.mde_servico_documento s ON s.chave = n.chave_acesso_nfe
              JOIN tulva_fis.mde_consultaretorno m ON m.chave = n.chave_acesso_nfe AND m.codigo_empresa = 1
             WHERE n.codigo_empresa = 1 AND n.nota_entrada = 9821 AND n.codigo_fornecedor = 9801)"));
        ASSERT_EQ(n.rowCount(), 1) << out.toStdString();
        EXPECT_EQ(n.value(0, 2).toInt(), 9803);
        EXPECT_DOUBLE_EQ(n.value(0, 3).toDouble(), 245.00);
        EXPECT_DOUBLE_EQ(n.value(0, 4).toDouble(), 245.00);
        EXPECT_EQ(n.value(0, 5).toInt(), 1);
        EXPECT_TRUE(n.value(0, 6).toBool()) << "the note stores the document as the service handed it out";
        EXPECT_EQ(n.value(0, 7).toString(), QStringLiteral("S"));
        EXPECT_EQ(n.value(0, 8).toString().toStdString(), "F") << "closed by the hand-over to the console";
        EXPECT_TRUE(out.contains(QStringLiteral("): situation F, category 9803"))) << out.toStdString();
        const QVariant nota = n.value(0, 0);
        const tulva::platform::Result i = banco->exec(
            QStringLiteral("SELECT string_agg(concat_ws('/', codigo_material, quantidade::float8, valor_total, "
                           "codigo_natureza_operacao::int, codigo_situacao_tributaria, situacao_tributaria_ipi, situacao_tributaria_pis, codigo_almoxarifado), ' ') "
                           "FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = :n"),
            {{QStringLiteral("n"), nota}});
        EXPECT_EQ(i.value(0, 0).toString().toStdString(), "9811/1/245.00/1101/000/049/70/9811");
        const tulva::platform::Result t = banco->exec(
            QStringLiteral("SELECT string_agg(concat_ws('/', numero_titulo, data_vencimento::date - current_date, valor, codigo_fornecedor), ' ' "
                           "ORDER BY numero_titulo), sum(valor) FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = :n"),
            {{QStringLiteral("n"), nota}});
        EXPECT_EQ(t.value(0, 0).toString().toStdString(), "9821-1/30/122.50/9801 9821-2/60/122.50/9801");
        EXPECT_DOUBLE_EQ(t.value(0, 1).toDouble(), n.value(0, 4).toDouble());
        EXPECT_TRUE(out.contains(QStringLiteral("1 note for the key"))) << out.toStdString();
    }
}

} // namespace
