// Outgoing invoicing through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", a roteiro goes from romaneio 81 to its note 5001 in "Detalhes Nota Fiscal" and adds the
// note's title, which is stored with origin "F" and related to the note and its order;
// "&Nota Fiscal" of the invoiced-notes browser writes the note's text for the outside emitter; and
// prints a note on the Colbrente form of imprime_nota_saida, recording it; for a company whose
// chosen notes go into the browser's list clausula_in, a note of two pages on the Valdrusa form;
// two notes in one job on the northern Quendal form, recorded with consecutive numbers; two on
// the Dolmira form in one job, each with its own number and marked printed; two notes of company
// 4 through the Duvesca form on the Ibiuna form, recorded from company 4's sequence; a note of
// two pages on the Quiravel form, recorded with the series of company 1's parameters; a note on
// the Linferro form sent to the print queue of its billing type, printed from the preview; two notes
// in one job on the Morvelo form after its printer dialog, recorded with consecutive numbers; a
// note on the Tramesk form sent straight to its billing type's queue, recorded with the series;
// "&Editar Pedido" opens the romaneio's order in the order detail, whose save stores its observation
// and an item added through the item window with the order's total following,
// and refuses a category whose ICMS groups leave an item out, then saves one that covers it.
#include "HostRun.h"
#include "TitulosHost.h"
#include "host/LeiauteDaEmpresa.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "platform/PrintingTestSupport.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ImpressoraIpp.h"
#include "support/Seeds.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Runs the whole path in one host process, from the romaneio list through its note to a new title,
// then reads the result back from the database. What the windows did is judged by the stored rows,
// so the test stays valid if a window changes its look but not its data.
TEST(FaturamentoHost, TheConsoleGoesToARomaneiosNoteAndAddsItsTitle)
{
    auto banco = test::BancoComTitulos();
    // The database is shared by the tests of this file, so the seed is loaded when romaneio 81 is
    // absent and left alone otherwise. Loading it on each run would meet rows that are already
    // there.
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 81")).toInt() == 0)
        test::Semeia(*banco, "faturamento");
    // No WHERE clause: each staff row gets the right, so it does not matter under which login the
    // host connects. The steps below add a title through the note's window, and this right is
    // given before the host starts because the host runs as a separate process on the same
    // database.
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'"));
    // Ties representative 31 to entity 31 before the host starts. The same number 31 comes back
    // below as the customer code of the stored title, so keep the two codes apart when changing
    // either.
    banco->execute(QStringLiteral("UPDATE tulva_fin.representante SET id_entidade = 31 WHERE codigo_representante = 31"));

    // The steps run strictly in order, and each "wait" names the window the following steps act
    // on. Buttons such as B_Sair and B_Grava exist in several of these windows, which is why they
    // are written with the window's name in front. The windows are then left in the reverse order
    // of their opening, innermost first.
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
    // Checked before anything is read: a failing ASSERT returns from the test at once, and the
    // streamed error and output texts then tell which step stopped the run. Without it, a broken
    // roteiro would show up as a puzzling difference in the rows.
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // Titles are reached through relacionamento_titulo_receber, so a title stored without its link
    // to note 8101 would not be counted. The ordering by numero_titulo fixes which row is which:
    // the new title, 5001-2, sorts last and is row 1.
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.numero_titulo, t.valor, t.origem, t.codigo_cliente, r.sequencial_pedido"
        "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.relacionamento_titulo_receber r"
        "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        " WHERE r.sequencial_nota_saida = 8101 ORDER BY t.numero_titulo"));
    // Two rows mean one title that the note had before the run plus the one typed here. The count
    // must be asserted, not merely expected, since the lines below read row 1.
    ASSERT_EQ(t.rowCount(), 2) << run.out.toStdString();
    EXPECT_EQ(t.value(1, 0).toString(), QStringLiteral("5001-2"));
    // Comparing a double for equality is sound here because 1450 is a whole number and has an
    // exact binary form. A value with cents would call for EXPECT_DOUBLE_EQ, as other tests of
    // this file use.
    EXPECT_EQ(t.value(1, 1).toDouble(), 1450);
    EXPECT_EQ(t.value(1, 2).toString(), QStringLiteral("F"));
    EXPECT_EQ(t.value(1, 3).toInt(), 31);
    // The order comes from the link row and not from the title itself, so this checks that the
    // relation was written with both of its ends, note 8101 in the WHERE clause and order 811
    // here.
    EXPECT_EQ(t.value(1, 4).toInt(), 811);
}

// Checks three copies of one text against each other: the file in the destination folder, the log
// row in arquivo_texto_nfe, and the key the database computes for the note. The message shown to
// the user is checked last, from the host's output.
TEST(FaturamentoHost, TheBrowsersNoteFiscalWritesTheOutsideEmittersText)
{
    auto banco = test::BancoComTitulos();
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 81")).toInt() == 0)
        test::Semeia(*banco, "faturamento");
    // Loaded on each run, unlike the seed above it, and after that one. It has to come before the
    // folder is written to company 1's parameters below, so that the test's own folder is the one
    // in force when the host starts.
    test::Semeia(*banco, "faturamento_emissor");
    QTemporaryDir pasta;
    // The destination is a fresh temporary folder, so the listing further down can demand exactly
    // one file. The path goes in as a bound parameter, which spares any quoting of it.
    // QTemporaryDir removes the folder with its contents when the test ends.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET pasta_destino_nfe = :p WHERE codigo_empresa = 1"),
                   {{QStringLiteral("p"), pasta.path()}});
    // Clears the log of earlier runs for this note. Otherwise the comparison between file and log
    // could read an old row, and a run that wrote no log at all would go unnoticed.
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 8101"));

    // The "answer" step gives a part of the message, "gerado com sucesso", rather than its whole
    // text. The part was chosen from the message's fixed words, so it does not depend on the
    // folder or the file name of the run.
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
    // Placed after the UPDATE that switches utiliza_nfe off, because a failing ASSERT leaves the
    // test immediately. With the order reversed, a failed run would leave the setting on for the
    // tests that follow in this database.
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(pasta.path()).entryList(QDir::Files);
    // Exactly one file is required since the next lines take arquivos[0]; an empty list would make
    // that access invalid. It also shows that one chosen note does not give more than one file.
    ASSERT_EQ(arquivos.size(), 1) << run.out.toStdString();
    // The name carries the note's number on both sides of the hyphen, 5001-5001, when a single
    // note is written. What follows the second underscore is left out of the check, and the
    // romaneio is looked for separately as "(Romaneio_81)".
    EXPECT_TRUE(arquivos[0].startsWith(QStringLiteral("NFe_5001-5001_"))) << arquivos[0].toStdString();
    EXPECT_TRUE(arquivos[0].contains(QStringLiteral("(Romaneio_81)"))) << arquivos[0].toStdString();
    QFile f(pasta.filePath(arquivos[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Read as raw bytes and without QIODevice::Text, since the line ends are part of what is
    // checked. Text mode could translate them on some platforms and hide a stray line feed.
    const QByteArray bytes = f.readAll();
    // One note in Windows-1252 with carriage returns only: the same bytes as its log row.
    EXPECT_FALSE(bytes.contains('\n'));
    // The first record must open the file, hence startsWith and not contains. Its second field is
    // 1 for the one note of this run, and the carriage return closes the record.
    EXPECT_TRUE(bytes.startsWith("NOTA FISCAL|1|\r"));
    const QString log = banco->scalar(QStringLiteral("SELECT nfe FROM tulva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 8101"))
                            .toString();
    // The log is stored as text, so it is encoded with toAnsi before the comparison. Comparing
    // bytes rather than strings also covers the encoding: an accented letter written as UTF-8
    // would take two bytes in the file and one here.
    EXPECT_EQ(bytes, platform::toAnsi(log));
    // Its key is the database's, its number the note's.
    const QString chave = banco->scalar(QStringLiteral("SELECT tulva_mat.chave_acesso_nfe(8101, 'S')")).toString();
    // The leading carriage return anchors the record at the start of a line, so a key quoted
    // inside some other record does not satisfy the check. The key is prefixed with "NFe" in the
    // file, while the database function returns it without the prefix.
    EXPECT_TRUE(bytes.contains(("\rA|4.00|NFe" + chave + "|\r").toLatin1())) << bytes.left(200).toStdString();
    // Number, the two dates and the field after them are matched as one run of fields. A right
    // value in the wrong position therefore fails, which three separate searches would not show.
    EXPECT_TRUE(bytes.contains("|5001|2026-03-10|2026-03-10|1|")) << bytes.left(300).toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("gerado com sucesso"))) << run.out.toStdString();
}

// "&Nota Fiscal" with imprime_nota_saida = ex_ImpressaoNotaSaidaColbrente, its printer dialog
// confirmed: the job in the run's print folder holds the note's texts and the note is recorded
// with form 7001; a configured name that is no layout is answered with the browser's message.
TEST(FaturamentoHost, TheBrowsersNoteFiscalPrintsTheColbrenteFormAndRecordsTheNote)
{
    // Two host runs share this test. The first prints note 9003 and renumbers it to 7001; the
    // second must find it under that new number, so neither the order of the runs nor the starting
    // sequence can be changed alone.
    auto banco = test::BancoComTitulos();
    // What the seed sets for company 1 goes back afterwards, for the roads of this database that
    // read it (a company "FRIG" prints its duplicatas otherwise).
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    // The company's sequence is set to the last number used, not to the next one. From 7000 the
    // note printed below gets 7001, and the sequence itself must read 7001 afterwards.
    leiaute.ajusta({.leiaute = QStringLiteral("ex_ImpressaoNotaSaidaColbrente"), .ramo = QStringLiteral("FRIG"), .sequencia = 7000});
    QTemporaryDir pasta;
    // A subfolder of the temporary folder is named here and not created by the test. It keeps the
    // job files apart from anything else a test writes in the temporary folder, so the listing can
    // be compared exactly.
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    // Held in a named object on purpose: it lives until the end of the test and so covers both
    // host runs. An unnamed temporary would be destroyed at the end of this very statement, before
    // the host is started.
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // The steps are shared by both runs. %1 is the number the note has at that moment, and %2 the
    // steps for whatever appears after the print button: the printer dialog in the first run, the
    // message in the second. An inserted step text has to end in its own line feed, because %2 has
    // none after it.
    const QString passos = QStringLiteral("wait F_Faturamento\n"
                                          "pick DBGrid1 Romaneio=651\n"
                                          "click b_nota_fiscal\n"
                                          "wait F_Nota_Faturada\n"
                                          "pick DBGrid1 Nota=%1\n"
                                          "click b_imprime_nota\n"
                                          "%2"
                                          "click F_Nota_Faturada/B_Sair\n"
                                          "click F_Faturamento/B_Sair\n");
    // The two-argument form of arg replaces both marks in one pass. With chained calls, a text put
    // in for %1 could itself be searched for further marks.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               passos.arg(QStringLiteral("9003"), QStringLiteral("wait F_Impressora\nclick F_Impressora/B_OK\n")));
    // Changed between the runs and directly in the table, so the first run still prints on the
    // Colbrente form. The object leiaute took its copy before this, and gives the setting back
    // when the test ends.
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET imprime_nota_saida = 'ex_leiaute_que_nao_existe'"));
    // The note is picked as 7001, the number the first run has just given it. If that run failed
    // to renumber the note, this one stops at the "pick" step, and its output shows it.
    const test::HostRun semLeiaute = test::RodaNoHost(
        QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
        passos.arg(QStringLiteral("7001"), QStringLiteral("answer Ok Não foi possível executar a impressão da(s) nota(s)!\n")));
    // Read after both runs, so the result also says something about the second one: the number and
    // the sequence still stand at 7001, which means that the refused print consumed no number. All
    // values come in one row through subqueries, keyed by note 6501.
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.nota_saida, n.serie, n.especie,"
        "       (SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1),"
        "       (SELECT string_agg(t.numero_titulo, ' ' ORDER BY t.sequencial_titulo_receber) FROM tulva_fin.titulo_receber t"
        "         WHERE t.sequencial_titulo_receber IN (65011, 65012, 65013)),"
        "       (SELECT documento FROM tulva_ven.conta_corrente_entidade WHERE id_conta_corrente_entidade = 6501)"
        "  FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = 6501"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_EQ(semLeiaute.code, 0) << semLeiaute.err.toStdString() << semLeiaute.out.toStdString();
    // The host's output records an answered message as its text, an arrow and the button. Looking
    // for the whole phrase with "-> Ok" proves that the message was shown and answered, not merely
    // present somewhere in the output.
    EXPECT_TRUE(semLeiaute.out.contains(QStringLiteral("Não foi possível executar a impressão da(s) nota(s)! -> Ok")))
        << semLeiaute.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    // Comparing the complete list, not its size alone, fixes the first file's name and rules out
    // any second one. As both runs print into this folder, it also shows that the unknown layout
    // left no job behind.
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")}) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    // The form number is printed with six digits, 007001, while the table holds 7001. The
    // instalment on the paper reads 6501-1 although the stored titles read 7001-1 to 7001-3
    // afterwards; the two expectations differ on purpose and must not be brought into line with
    // each other.
    for (const char* texto : {"007001", "6511 - Mercado Norte Ltda", "44.555.666/0001-77", "6501-1  15/04/2026  3.433,48",
                              "PICANHA BOVINA", "Cod. Suframa: 123456789", "11.770,00", "10.300,45", "Pedido No. - 65010"})
        EXPECT_TRUE(job.contains(QString::fromUtf8(texto))) << texto;

    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    EXPECT_EQ(nota.value(0, 1).toInt(), 7001);
    EXPECT_EQ(nota.value(0, 2).toString(), QStringLiteral("1"));
    EXPECT_EQ(nota.value(0, 3).toString(), QStringLiteral("NF"));
    // The sequence moved from 7000 to 7001, one step for one printed note. A second step would
    // mean that the number was drawn twice, even though the note itself showed the right one.
    EXPECT_EQ(nota.value(0, 4).toInt(), 7001);
    // The titles keep the part after the hyphen and change the part before it to the note's new
    // number. Three titles in the order of their keys give 7001-1 7001-2 7001-3.
    EXPECT_EQ(nota.value(0, 5).toString(), QStringLiteral("7001-1 7001-2 7001-3"));
    EXPECT_EQ(nota.value(0, 6).toString(), QStringLiteral("7001"));
}

// A manual-note layout called by the host: tulva-host writes the note under key 0 in its session
// and calls ex_impressao_nota_avulsa_quendal with its printer; the printer dialog confirmed, the
// job goes to the run's print folder and the note is marked with form 7001.
TEST(FaturamentoHost, TheHostPrintsAManualNoteOnTheQuendalForm)
{
    // This test goes past the invoicing windows: the host is given the note's key on its command
    // line and calls the layout itself. It thus covers the host's own preparation of the note,
    // which the tests that press the browser's button do not reach.
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_avulsas_leiaute",
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11101"));
    // The layout named here is the ordinary one of the company, not the manual form under test,
    // which is named on the command line below. What counts for this run is the sequence: from
    // 7000 the note gets 7001.
    leiaute.ajusta({.leiaute = QStringLiteral("ex_ImpressaoNotaSaidaColbrente"), .ramo = QStringLiteral("FRIG"), .sequencia = 7000});
    banco->execute(QStringLiteral("UPDATE tulva.config_tulva SET controla_formulario = 0"));
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    // Two steps are enough, since no window of the program is opened first. The printer dialog is
    // the first thing to appear, and once it is confirmed the call runs to its end without further
    // input.
    test::writeFile(roteiro, "wait F_Impressora\nclick F_Impressora/B_OK\n");
    // Started with RunHostProgram because the run needs --notas, and the roteiro is therefore
    // passed as the path of a file. The note's key 11106 stands before the library and the
    // function; those two come last, as in the other direct calls of this file.
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--roteiro"), roteiro, QStringLiteral("--notas"),
                                                    QStringLiteral("11106"), QStringLiteral("tulvafat"),
                                                    QStringLiteral("ex_impressao_nota_avulsa_quendal")});
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // The host reports how many notes the layout printed. This is checked besides the job file,
    // because a file could exist and still hold no note, or the call could count a note that never
    // reached the folder.
    EXPECT_TRUE(run.out.contains(QStringLiteral("ex_impressao_nota_avulsa_quendal: printed 1 note(s)"))) << run.out.toStdString();
    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 1) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    for (const char* texto : {"007001", "Casa de Carnes Pantanal", "12.345.678/0001-95", "PICANHA BOVINA", "300,00"})
        EXPECT_TRUE(job.contains(QString::fromUtf8(texto))) << texto;
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.nota_saida, (SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 111061)"
        "  FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = 11106"));
    // The row count guards the value() calls below. The title is read by a subquery in the select
    // list, so a missing title would give a null in this row and fail its own comparison, without
    // making the note's row disappear.
    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    EXPECT_EQ(nota.value(0, 1).toInt(), 7001);
    // The manual note's title is numbered 7001 with no part after a hyphen, unlike the titles
    // 7001-1 and so on that the other forms leave behind.
    EXPECT_EQ(nota.value(0, 2).toString(), QStringLiteral("7001"));
}

// Order 8614 open again on its romaneio, as the seed made it: every save of it closes it (it sits
// on romaneio 861), and the roads here share one database.
void AbrePedido8614(platform::Connection& banco)
{
    // Resets the columns that a save changes by closing the order. The observation, the category,
    // the freight and the items are not touched here, so a test that depends on one of those has
    // to set it for itself.
    banco.execute(QStringLiteral("UPDATE tulva_ven.pedido SET fechado = 0, revalidar_pedido = 0, situacao = 'A' WHERE sequencial_pedido = 8614"));
    // Customer 8611 is blocked by one of the tests below. Unblocking it together with the order
    // means that a test needs this one call before its own changes, and must make those changes
    // afterwards or lose them.
    banco.execute(QStringLiteral("UPDATE tulva_fin.cliente SET bloqueado = 0 WHERE codigo_cliente = 8611"));
}

// The simplest of the order tests: it shows that the button leads from the romaneio's row to the
// right order and that a typed field reaches the table. What the save does to the order's state is
// left to the tests that follow.
TEST(FaturamentoHost, EditarPedidoOpensTheRomaneiosOrderAndSavesItsObservation)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    // Called after the seeding step. On a database where order 8614 does not exist yet, these
    // UPDATEs would match no row and the seed would then bring in its own values.
    AbrePedido8614(*banco);
    // The login's staff rows (the titles' seed made one too) may see and change orders.
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // Gives the observation a text different from the one the steps type. A rerun on the same
    // database would otherwise start with the expected text already stored, and a save that wrote
    // nothing would pass.
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET observacao_pedido = 'ENTREGAR PELA MANHÃ' WHERE sequencial_pedido = 8614"));

    // "gone" after B_Grava is itself a check: if the save were refused, the order's window would
    // stay open and the run would end with an error code there, before the list is closed.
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

// The order of romaneio 861 through the host: "&Grava" closes it without asking "Fechar o pedido?"
// (it sits on a romaneio), VALIDAR_PEDIDO approving it in its category; the romaneio stays.
TEST(FaturamentoHost, EditarPedidoSavesAndClosesTheRomaneiosOrderWithoutAsking)
{
    // Starts from an open order marked for revalidation and expects it closed and unmarked, with
    // the text stored. The absence of the question is checked twice: the steps contain no answer
    // for it, and the output is searched for its text.
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    AbrePedido8614(*banco);
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // Must follow AbrePedido8614, which sets this column to 0. Starting from 1 gives the later
    // expectation of 0 a meaning: the save has to clear the mark, not merely leave it as it was.
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET revalidar_pedido = 1 WHERE sequencial_pedido = 8614"));
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "type DBMemo_ObsPedido FECHAR NA DOCA 3\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // Read between the run and the reset below. One line later the order is open again, and the
    // values that the save left would be gone.
    const platform::Result pedido = banco->exec(QStringLiteral(
        "SELECT fechado, revalidar_pedido, situacao, observacao_pedido, sequencial_romaneio FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    // Reopens the order before the first ASSERT, so the next test finds it open even when this one
    // fails. The result was already fetched into pedido and is not affected by the UPDATE.
    AbrePedido8614(*banco);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE(run.out.contains(QStringLiteral("Fechar o pedido?"))) << run.out.toStdString();
    ASSERT_EQ(pedido.rowCount(), 1);
    EXPECT_EQ(pedido.value(0, 0).toInt(), 1) << run.out.toStdString();
    EXPECT_EQ(pedido.value(0, 1).toInt(), 0);
    // The state is "A" before the save and after it. The close is therefore seen in fechado going
    // from 0 to 1, while this line guards against the save putting the order into another state.
    EXPECT_EQ(pedido.value(0, 2).toString(), QStringLiteral("A"));
    EXPECT_EQ(pedido.value(0, 3).toString(), QStringLiteral("FECHAR NA DOCA 3"));
    EXPECT_EQ(pedido.value(0, 4).toInt(), 861);
}

// The same save with the order's customer blocked: VALIDAR_PEDIDO refuses the close with its text
// (answered in the roteiro), the order stays open with what was typed saved, and leaving the
// window tells the refusal once more without keeping the user in it.
TEST(FaturamentoHost, EditarPedidoShowsTheDatabasesRefusalOfTheCloseAndLeavesTheOrderOpen)
{
    // Here the interesting result is what remains after a refusal. The typed text has to be stored
    // although the close failed, so saving and closing must not be undone together.
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    AbrePedido8614(*banco);
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // Comes after AbrePedido8614 because that function sets the same column to 0. The block is
    // lifted by the second call of the function after the run, ahead of the assertions.
    banco->execute(QStringLiteral("UPDATE tulva_fin.cliente SET bloqueado = 1 WHERE codigo_cliente = 8611"));
    // The same message is answered twice. The first answer belongs to B_Grava, and the "wait"
    // after it shows that the order's window is still there; the second belongs to B_Sair, after
    // which the window must be gone. Removing either answer would leave a message open with no
    // step to close it.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "type DBMemo_ObsPedido CLIENTE BLOQUEADO\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "answer Ok O cliente 8611 está bloqueado para vendas.\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Sair\n"
                                                              "answer Ok O cliente 8611 está bloqueado para vendas.\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // The values are taken while the order is as the refused save left it. Reading them after the
    // reset would find fechado at 0 in any case, and the check below would prove nothing.
    const platform::Result pedido = banco->exec(QStringLiteral(
        "SELECT fechado, situacao, observacao_pedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    AbrePedido8614(*banco);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    ASSERT_EQ(pedido.rowCount(), 1);
    EXPECT_EQ(pedido.value(0, 0).toInt(), 0) << run.out.toStdString();
    EXPECT_EQ(pedido.value(0, 1).toString(), QStringLiteral("A"));
    EXPECT_EQ(pedido.value(0, 2).toString(), QStringLiteral("CLIENTE BLOQUEADO")) << "saved before the close was refused";
}

// An item through the host: "&Editar Pedido" on the order of romaneio 861 (6 boxes of 8601 and
// 10 packs of 8603, 510,00), its page "Produtos", a new item of 10 packs of 8603 at 6,00 typed in
// the item window and saved, then the order saved: the item is stored and the order's total is
// 570,00 (6 boxes of 2,5 kg at 30,00 the kilo and 20 packs at 6,00); its weight (the items' weights the grid sums) is 15 kg of boxes and 20 packs of 0,5 kg.
TEST(FaturamentoHost, EditarPedidoAddsAnItemAndTheOrdersTotalAndWeightFollow)
{
    // The order starts with its two seeded items and gets a third of a product it already has. The
    // new line must stay separate, so the test looks at the added row by itself first and at the
    // sums over all three rows afterwards.
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    AbrePedido8614(*banco);
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // Removes whatever an earlier run left on the order. The seeded items are known by their keys
    // 861401 and 861402, and any other key counts as added; the query after the run uses the same
    // rule to find the new item.
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8614 AND sequencial_item_pedido NOT IN (861401, 861402)"));

    // The page "Produtos" has to be chosen before the button for a new item can be used. The
    // item's window is saved and gone before the order is saved, so two separate saves are
    // exercised, and the sums below need both of them.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=861\n"
                                                              "click btnEditarPedido\n"
                                                              "wait F_DigitacaoPedidoDetalhe\n"
                                                              "type PageControl1 Produtos\n"
                                                              "click btnIncluiItem\n"
                                                              "wait F_DigitacaoPedidoDetalheProduto\n"
                                                              "type Codigo_Produto 8603\n"
                                                              "type DBEdit2 10\n"
                                                              "type DBEdit3 6\n"
                                                              "click F_DigitacaoPedidoDetalheProduto/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalheProduto\n"
                                                              "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                                                              "gone F_DigitacaoPedidoDetalhe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result item = banco->exec(QStringLiteral(
        "SELECT quantidade, valor_unitario FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8614"
        " AND sequencial_item_pedido NOT IN (861401, 861402)"));
    // One row exactly: none would mean that the item was lost between the two windows, two that
    // the save of the order stored it again.
    ASSERT_EQ(item.rowCount(), 1) << run.out.toStdString();
    EXPECT_DOUBLE_EQ(item.value(0, 0).toDouble(), 10);
    // The total checked next is built from all the items. Six boxes of 2.5 kg at 30.00 the kilo
    // give 450.00 and 20 packs at 6.00 give 120.00, together 570.00; before the run there were 10
    // packs, 60.00, and the total was 510.00.
    EXPECT_DOUBLE_EQ(item.value(0, 1).toDouble(), 6);
    // The order's total as the list reads it: its items' values.
    EXPECT_DOUBLE_EQ(banco->scalar(QStringLiteral(
                         "SELECT sum(tulva_ven.valor_item_pedido(i.expedido, i.tipo_unidade_medida,"
                         " coalesce(pr.codigo_unidade_peso, pr.codigo_unidade_medida), i.quantidade, i.quantidade_peso,"
                         " i.quantidade_expedido, i.peso_medio, pr.peso_liquido, i.valor_unitario)) FROM tulva_ven.item_pedido i"
                         " JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto WHERE i.sequencial_pedido = 8614"))
                         .toDouble(),
                     6 * 2.5 * 30 + 20 * 6);
    // The weight follows the same items through another database function: 6 times 2.5 is 15 kg
    // for the boxes and 20 times 0.5 is 10 kg for the packs, 25 kg in all. Without the added item
    // it would be 20 kg, so the check does notice a missing line.
    EXPECT_DOUBLE_EQ(banco->scalar(QStringLiteral(
                         "SELECT sum(tulva_ven.peso_item_pedido(i.expedido, i.tipo_unidade_medida, i.quantidade, i.quantidade_peso,"
                         " i.peso_medio, pr.peso_liquido)) FROM tulva_ven.item_pedido i"
                         " JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto WHERE i.sequencial_pedido = 8614"))
                         .toDouble(),
                     6 * 2.5 + 20 * 0.5);
    // Takes the added item off again so that the order has its two seeded items for the tests that
    // follow. If an ASSERT above ended the test early this line is not reached, and the same
    // DELETE at the start of the next run does the work.
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8614 AND sequencial_item_pedido NOT IN (861401, 861402)"));
}

// The freight tab through the host: FOB chosen on the order of romaneio 861, which charged its
// freight; the save writes the modality with the charge off and the freight value back to 0.
TEST(FaturamentoHost, EditarPedidoWithFreightModalityFobWritesNoFreightCharge)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    AbrePedido8614(*banco);
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // The three starting values all differ from the expected ones: modality 0, charge on, freight
    // 30 against 1, 0 and 0. Each column must therefore be written by the save, and none can pass
    // by standing still.
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET codigo_modalidade_frete = 0, cobrar_frete_venda = 1, valor_frete = 30"
                                  " WHERE sequencial_pedido = 8614"));

    // The modality is chosen by its text, FOB, and not by its code; the code 1 in the table
    // afterwards shows that the text was resolved to the right row. The freight fields themselves
    // are not typed, so their change comes from the choice alone.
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
    // The charge and the value are checked apart from the modality, because storing the modality
    // alone would leave an order that is marked FOB and still bills 30.00 of freight.
    EXPECT_EQ(pedido.value(0, 1).toInt(), 0);
    EXPECT_EQ(pedido.value(0, 2).toDouble(), 0);
}

// The order's checks through the host: on the order of romaneio 861 (products 8601 in ICMS group
// 86 and 8603 in 87, its customer in MS, region 50) category 863 covers group 86 only, so the save
// is refused with the groups' warning the roteiro answers; category 864 covers both and is saved.
TEST(FaturamentoHost, EditarPedidoRefusesACategoryWithoutTheItemsIcmsGroupThenSavesAValidOne)
{
    // Both outcomes are tested in one run and one window: the order is refused with category 863,
    // stays open for correction, and is saved with 864. This also shows that a refused save leaves
    // the window usable.
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "pedidos", QStringLiteral("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    AbrePedido8614(*banco);
    banco->execute(QStringLiteral("UPDATE tulva_rh.funcionario SET visualizar_pedidos = 1, alterar_pedidos = 1, altera_pedido_aprovado = 1"
                                  " WHERE upper(trim(username)) = tulva.usuario_banco()"));
    // Keeps the region and the two products' groups as they were, before anything is written. Each
    // value is a subquery of its own, so the query gives one row even if a product or the state is
    // missing; the missing value is then null.
    const platform::Result antes = banco->exec(QStringLiteral(
        "SELECT (SELECT codigo_regiao_uf FROM tulva_mat.estado WHERE uf = 'MS'),"
        "       (SELECT sequencial_grupo_icms FROM tulva_ven.produto WHERE sequencial_produto = 8601),"
        "       (SELECT sequencial_grupo_icms FROM tulva_ven.produto WHERE sequencial_produto = 8603)"));
    // What this road adds goes again, and what it changes goes back, whatever it did.
    const auto comoEstava = [&] {
        // The order goes back to category 861 first, so that it no longer refers to a category
        // about to be deleted. The rows that depend on 863 and 864 go next, and the two categories
        // themselves last.
        banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 861 WHERE sequencial_pedido = 8614"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_grupo_icms WHERE sequencial_categoria_pedido IN (863, 864)"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.categoria_pedido_representante WHERE sequencial_categoria_pedido IN (863, 864)"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.categoria_pedido WHERE sequencial_categoria_pedido IN (863, 864)"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.produto SET sequencial_grupo_icms = :a WHERE sequencial_produto = 8601"),
                       {{QStringLiteral("a"), antes.value(0, 1)}});
        banco->execute(QStringLiteral("UPDATE tulva_ven.produto SET sequencial_grupo_icms = :b WHERE sequencial_produto = 8603"),
                       {{QStringLiteral("b"), antes.value(0, 2)}});
        banco->execute(QStringLiteral("UPDATE tulva_mat.estado SET codigo_regiao_uf = :r WHERE uf = 'MS'"), {{QStringLiteral("r"), antes.value(0, 0)}});
    };
    // Called once before the set-up to clear the leavings of a run that was broken off. Categories
    // 863 and 864 would otherwise still exist and the INSERTs below would meet them. The values
    // just read are written back onto themselves, which changes nothing.
    comoEstava();
    // Written as an upsert so that it works whether or not the seeds brought the state. In both
    // cases region 50 is what the coverage rows below refer to, and what the refusal's text names
    // as the destination.
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('MS', 'MATO GROSSO DO SUL', 50)"
                                  " ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 50"));
    // With one product in group 86 and the other in 87, a category can cover the first and miss
    // the second. If both were in the same group, category 863 would either pass or fail for both
    // items, and the message could not be checked for naming the right one.
    banco->execute(QStringLiteral("UPDATE tulva_ven.produto SET sequencial_grupo_icms = 86 WHERE sequencial_produto = 8601"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.produto SET sequencial_grupo_icms = 87 WHERE sequencial_produto = 8603"));
    // Categories 863 and 864: category 861's copies, the agent's.
    banco->execute(QStringLiteral(
        "INSERT INTO tulva_ven.categoria_pedido SELECT (jsonb_populate_record(NULL::tulva_ven.categoria_pedido,"
        "   to_jsonb(c) || jsonb_build_object('sequencial_categoria_pedido', n.k, 'descricao', 'CATEGORIA ' || n.k))).*"
        "  FROM tulva_ven.categoria_pedido c CROSS JOIN (VALUES (863), (864)) n(k) WHERE c.sequencial_categoria_pedido = 861"));
    // Gives agent 861 both categories. They are copies of category 861, but these rows live in a
    // table of their own and are not copied along with it.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)"
                                  " VALUES (863, 861), (864, 861)"));
    // The difference between the two categories lies entirely here: 863 gets a row for group 86,
    // 864 gets rows for 86 and 87. Removing the third row would make the second save fail like the
    // first one.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf)"
                                  " VALUES (863, 86, 50), (864, 86, 50), (864, 87, 50)"));

    // The line breaks inside the message are written as \\r, which reaches the roteiro as a
    // backslash and an r; a real line end would cut the step in two. The message shows the group
    // as 587 while the product row holds 87, so the text must not be adjusted to the key.
    const test::HostRun run = test::RodaNoHost(
        QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
        QStringLiteral("wait F_Faturamento\n"
                       "pick DBGrid1 Romaneio=861\n"
                       "click btnEditarPedido\n"
                       "wait F_DigitacaoPedidoDetalhe\n"
                       "type DBEdit3 863\n"
                       "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                       "answer Ok Operação cancelada! Os seguintes itens não possuem grupo de icms informado para a categoria 863 e destino 50"
                       "\\rGrupo ICMS: 587\\rProdutos: \\r8603 LINGUICA PCT\n"
                       "wait F_DigitacaoPedidoDetalhe\n"
                       "type DBEdit3 864\n"
                       "click F_DigitacaoPedidoDetalhe/B_Grava\n"
                       "gone F_DigitacaoPedidoDetalhe\n"
                       "click F_Faturamento/B_Sair\n"));
    // Read before the restoring call, which sets the category back to 861. The value is kept in a
    // QVariant and converted in the check, where a null would become 0 and fail against 864.
    const QVariant categoria = banco->scalar(QStringLiteral("SELECT sequencial_categoria_pedido FROM tulva_ven.pedido WHERE sequencial_pedido = 8614"));
    comoEstava();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    // Confirms the reason of the refusal from the output, independently of the answer step.
    // Together with category 864 in the table it shows that the first save was turned down and the
    // second one went through.
    EXPECT_TRUE(run.out.contains(QStringLiteral("Grupo ICMS: 587"))) << run.out.toStdString();
    EXPECT_EQ(categoria.toInt(), 864) << run.out.toStdString();
}

// "&Nota Fiscal" for a company of line of business "OUTR" with imprime_nota_saida =
// ex_impressao_nota_saida_valdrusa: the chosen note goes into the browser's list, the form prints
// without a dialog in one job file of two pages (the note's texts force the break, the total
// carried over) and the note is recorded with form 7001 before its blocks, in the job's unit.
TEST(FaturamentoHost, TheBrowsersNoteFiscalPrintsTheValdrusaFormFromItsListAndRecordsTheNote)
{
    auto banco = test::BancoComTitulos();
    // Declared after banco and hence destroyed before it, because locals go in reverse order. The
    // connection it was given is still there when it puts the company's settings back. It also
    // stands ahead of the seeds, which may change those settings.
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    test::SemeiaSeFaltar(*banco, "notas_valdrusa", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6521"));
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_valdrusa"), .ramo = QStringLiteral("OUTR"), .sequencia = 7000});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // There is no step for the printer dialog between the print button and leaving the browser.
    // Should the form ever open one, the click on B_Sair would meet a window that nobody expects,
    // and the run would fail there.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=652\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9012\n"
                                                              "click b_imprime_nota\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.nota_saida, n.serie,"
        "       (SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1),"
        "       (SELECT string_agg(t.numero_titulo, ' ') FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = 65221)"
        "  FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida = 6522"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")}) << run.out.toStdString();
    const QByteArray job = test::readFile(QDir(impressos).filePath(arquivos[0]));
    // A form feed ends each page including the last, so the count equals the number of pages: 2
    // here. If the feed only stood between pages, two pages would give 1.
    EXPECT_EQ(job.count('\f'), 2) << "two pages";
    // The amount carried over, 1.390,00, has to stand both at the foot of the first page and at
    // the head of the second, with 1.534,50 as the final total. The title is already printed as
    // 7001-1, the new number, which is possible because the note is recorded before its blocks are
    // printed.
    for (const char* texto : {"7001", "6522- Joao Pereira", "123.456.780-00", "Rodovia MS-156, km 12", "Itapora",
                              "Titulo : 7001-1  VENC : 20/04/2026 Valor : 1534,5", "PATINHO BOVINO",
                              "A TRANSPORTAR....    1.390,00", "DE TRANSPORTE .....  1.390,00", "1.534,50"})
        EXPECT_TRUE(platform::fromAnsi(job).contains(QString::fromUtf8(texto))) << texto;

    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    EXPECT_EQ(nota.value(0, 1).toInt(), 7001);
    EXPECT_EQ(nota.value(0, 2).toString(), QStringLiteral("1"));
    EXPECT_EQ(nota.value(0, 3).toInt(), 7001);
    // The title's number is checked in the table as well as on the paper, as the two are written
    // at different moments and could otherwise differ.
    EXPECT_EQ(nota.value(0, 4).toString(), QStringLiteral("7001-1"));
}

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_quendalnorte and
// controla_formulario 0, two notes chosen in the browser and its Setup confirmed: one job file in
// the run's print folder for both, each note recorded with the company's next number in turn.
TEST(FaturamentoHost, TheNorthernQuendalFormPrintsTwoNotesInOneJobWithConsecutiveNumbers)
{
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    // Notes 6503 and 6504 as the seed has them, whatever another road of this database did.
    const auto notasDaSemente = [&] {
        // Puts both notes back with one statement: the CASE gives 6503 the number 9002 and 6504
        // the number 9004. The number matters as much as the state, since the steps pick the notes
        // in the browser by it.
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G',"
                                      " nota_saida = CASE sequencial_nota_saida WHEN 6503 THEN 9002 ELSE 9004 END"
                                      " WHERE sequencial_nota_saida IN (6503, 6504)"));
        // Rebuilds the titles' numbers from whatever they are now. strpos finds the hyphen and
        // substr keeps what follows, so 7102-2 becomes 9004-2. Running it again on 9004-2 gives
        // the same text, which allows the call both before and after the run.
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = '9004-' || substr(numero_titulo, strpos(numero_titulo, '-') + 1)"
                                      " WHERE sequencial_titulo_receber IN (65041, 65042)"));
    };
    // Run first so the notes can be found as 9002 and 9004 even if a test broken off earlier left
    // them renumbered, and run again after the results are read.
    notasDaSemente();
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_quendalnorte"), .ramo = QStringLiteral("FRIG"), .sequencia = 7100});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // "pick" chooses the first note and "mark" adds the second to the choice, where another "pick"
    // would move it. One confirmation of the printer dialog serves both notes, which fits the
    // single job file expected below.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=651\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9002\n"
                                                              "mark DBGrid1 Nota=9004\n"
                                                              "click b_imprime_nota\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // ORDER BY 1 sorts by the note's key, so row 0 is note 6503 and row 1 is note 6504. The
    // sequence is repeated in both rows, and reading it from row 0 is enough.
    const platform::Result notas = banco->exec(QStringLiteral(
        "SELECT n.sequencial_nota_saida, n.situacao, n.nota_saida, n.serie,"
        "       (SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1)"
        "  FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida IN (6503, 6504) ORDER BY 1"));
    const QString titulos = banco->scalar(QStringLiteral(
        "SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber"
        " WHERE sequencial_titulo_receber IN (65041, 65042)")).toString();
    notasDaSemente();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")}) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    // Compares positions in the job's text: the page with 007101 must precede that with 007102.
    // The next check does the same with the customers' names, which ties each number to its note,
    // as a right order of numbers alone would not tell whose page they stand on.
    EXPECT_LT(job.indexOf(QStringLiteral("007101")), job.indexOf(QStringLiteral("007102")));
    EXPECT_LT(job.indexOf(QStringLiteral("6513 - Cliente Rural")), job.indexOf(QStringLiteral("6514 - Casa de Carnes Pantanal Ltda")));
    EXPECT_TRUE(job.contains(QStringLiteral("28.345.678-9"))) << "the registration formatted by the database";
    EXPECT_TRUE(job.contains(QStringLiteral("Venc. 15/04/2026  15/05/2026"))) << "the due dates of a bank-collected order";
    EXPECT_EQ(job.count(u'\x0c'), 2) << "a page each";

    ASSERT_EQ(notas.rowCount(), 2);
    EXPECT_EQ(notas.value(0, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(0, 2).toInt(), 7101);
    EXPECT_EQ(notas.value(1, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(1, 2).toInt(), 7102);
    EXPECT_EQ(notas.value(1, 3).toString(), QStringLiteral("1"));
    // Two notes from 7100 leave the sequence at 7102. A sequence at 7101 would mean that both
    // notes had drawn the same number.
    EXPECT_EQ(notas.value(0, 4).toInt(), 7102);
    // Both titles belong to note 6504, the second one printed, and so carry 7102. Note 6503's own
    // title is not part of this query.
    EXPECT_EQ(titulos, QStringLiteral("7102-1 7102-2"));
}


// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_morvelo and
// controla_formulario 0, two notes of the "FRIG" company's romaneio chosen and the printer dialog
// confirmed: one job file for both, a page each in the order of their stored numbers, each note
// recorded with the company's next number in turn.
TEST(FaturamentoHost, TheMorveloFormPrintsTwoNotesInOneJobWithConsecutiveNumbers)
{
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    // Notes 6503 and 6504 as the seed has them, whatever another road of this database did.
    const auto notasDaSemente = [&] {
        // Besides the state and the number, the series goes back to "U". The check for series "1"
        // at the end thus shows a value written by this run, not one left by another test that
        // prints the same notes.
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U',"
                                      " nota_saida = CASE sequencial_nota_saida WHEN 6503 THEN 9002 ELSE 9004 END"
                                      " WHERE sequencial_nota_saida IN (6503, 6504)"));
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = '9004-' || substr(numero_titulo, strpos(numero_titulo, '-') + 1)"
                                      " WHERE sequencial_titulo_receber IN (65041, 65042)"));
        // Note 6503 has a single title, so its number is written outright and not rebuilt from its
        // parts. It is needed because this test, unlike the one above, also checks that title.
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = '9002-1' WHERE sequencial_titulo_receber = 65031"));
    };
    notasDaSemente();
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_morvelo"), .ramo = QStringLiteral("FRIG"), .sequencia = 7200});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // The notes are chosen in reverse, 9004 first and 9002 added. The job must still begin with
    // 9002, so the test tells sorting by stored number apart from printing in the order of choice.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=651\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9004\n"
                                                              "mark DBGrid1 Nota=9002\n"
                                                              "click b_imprime_nota\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    const platform::Result notas = banco->exec(QStringLiteral(
        "SELECT n.sequencial_nota_saida, n.situacao, n.nota_saida, n.serie,"
        "       (SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1)"
        "  FROM tulva_mat.nota_saida n WHERE n.sequencial_nota_saida IN (6503, 6504) ORDER BY 1"));
    // Three titles of two notes in the order of their keys: 65031 of note 6503, then 65041 and
    // 65042 of note 6504. The expected text 7201-1 7202-1 7202-2 shows in one comparison that no
    // title took the other note's number.
    const QString titulos = banco->scalar(QStringLiteral(
        "SELECT string_agg(numero_titulo, ' ' ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber"
        " WHERE sequencial_titulo_receber IN (65031, 65041, 65042)")).toString();
    notasDaSemente();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")}) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    EXPECT_LT(job.indexOf(QStringLiteral("6513 - Cliente Rural")), job.indexOf(QStringLiteral("6514 - Casa de Carnes Pantanal Ltda")));
    EXPECT_LT(job.indexOf(QStringLiteral("007201")), job.indexOf(QStringLiteral("007202")));
    // This line of the form is printed once for each note, so two occurrences confirm that both
    // pages carry the complete form and not merely the notes' own data.
    EXPECT_EQ(job.count(QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO.")), 2);
    EXPECT_TRUE(job.contains(QStringLiteral("Pedido No. - 65040")));
    EXPECT_EQ(job.count(u'\x0c'), 2) << "a page each";

    ASSERT_EQ(notas.rowCount(), 2);
    EXPECT_EQ(notas.value(0, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(0, 2).toInt(), 7201);
    EXPECT_EQ(notas.value(1, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(1, 2).toInt(), 7202);
    EXPECT_EQ(notas.value(1, 3).toString(), QStringLiteral("1"));
    EXPECT_EQ(notas.value(0, 4).toInt(), 7202);
    EXPECT_EQ(titulos, QStringLiteral("7201-1 7202-1 7202-2"));
}

} // namespace

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_dolmira for a company of line
// "OUTR" and controla_formulario 0, two notes chosen and the Setup confirmed: one job file for
// both, in the order of their stored numbers, each note's own number printed and the notes "I".
TEST(FaturamentoHost, TheDolmiraFormPrintsTheListInOneJobAndMarksTheNotesPrinted)
{
    // This form prints the numbers that the notes already have. That is why no sequence is set
    // here, and why the final check expects 9002 and 9004 unchanged, with the state as the thing
    // that moves from "G" to "I".
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    // Notes 6503 and 6504 as the seed has them, whatever another road of this database did.
    const auto notasDaSemente = [&] {
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U',"
                                      " nota_saida = CASE sequencial_nota_saida WHEN 6503 THEN 9002 ELSE 9004 END"
                                      " WHERE sequencial_nota_saida IN (6503, 6504)"));
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = '9004-' || substr(numero_titulo, strpos(numero_titulo, '-') + 1)"
                                      " WHERE sequencial_titulo_receber IN (65041, 65042)"));
    };
    notasDaSemente();
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_dolmira"), .ramo = QStringLiteral("OUTR")});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // Chosen in the order 9004, 9002, against that of the numbers, so that the expected order on
    // paper cannot come from the order of the clicks.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=651\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9004\n"
                                                              "mark DBGrid1 Nota=9002\n"
                                                              "click b_imprime_nota\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    const platform::Result notas = banco->exec(QStringLiteral(
        "SELECT n.sequencial_nota_saida, n.situacao, n.nota_saida FROM tulva_mat.nota_saida n"
        " WHERE n.sequencial_nota_saida IN (6503, 6504) ORDER BY 1"));
    notasDaSemente();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")}) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    // The customers' names stand for the pages: Cliente Rural belongs to note 9002 and Casa de
    // Carnes Pantanal to 9004, hence the first must be found earlier in the job.
    EXPECT_LT(job.indexOf(QStringLiteral("Cliente Rural")), job.indexOf(QStringLiteral("Casa de Carnes Pantanal Ltda")));
    EXPECT_TRUE(job.contains(QStringLiteral("9002"))) << "the note's own number";
    EXPECT_TRUE(job.contains(QStringLiteral("12.345.678/0001-95")));
    EXPECT_EQ(job.count(u'\x0c'), 2) << "a page each";

    ASSERT_EQ(notas.rowCount(), 2);
    EXPECT_EQ(notas.value(0, 1).toString(), QStringLiteral("I"));
    // An unchanged number is a result worth checking: a form that drew from the company's sequence
    // would have replaced it, as the forms tested above do.
    EXPECT_EQ(notas.value(0, 2).toInt(), 9002);
    EXPECT_EQ(notas.value(1, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(1, 2).toInt(), 9004);
}

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_duvesca on romaneio 671's two
// notes of company 4 (the romaneio listed under the session's company for the run): a job per
// note, each confirmed, on the Ibiuna form's page (96 lines: XX at 3, 87, the order number at 54,
// 30), numbered 4001 and 4002 from company 4's sequence and recorded; the call ends with the
// silent abort of a hand-over, the browser left as it was.
TEST(FaturamentoHost, TheDuvescaFormHandsCompanyFoursNotesToTheIbiunaFormAndRecordsThem)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    test::SemeiaSeFaltar(*banco, "notas_duvesca", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6711"));
    // The second argument names the company whose settings this object handles, 4 here. The
    // romaneio is listed under company 1 for the run, so layout and numbering have to follow the
    // notes' company and not the session's.
    host::LeiauteDaEmpresa leiaute(*banco, 4);
    // The romaneio's company is kept before it is changed. It is written back by hand further
    // down, because leiaute deals with the layout's settings and not with this row.
    const QVariant empresaRomaneio = banco->scalar(QStringLiteral("SELECT codigo_empresa FROM tulva_ven.romaneio WHERE sequencial_romaneio = 671"));
    // Notes 6711 and 6712 as the seed has them, whatever another road of this database did.
    const auto notasDaSemente = [&] {
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U',"
                                      " nota_saida = CASE sequencial_nota_saida WHEN 6711 THEN 9201 ELSE 9202 END"
                                      " WHERE sequencial_nota_saida IN (6711, 6712)"));
        // The titles are assigned by their keys: 67111 and 67112 lie below 67120 and get 9201,
        // while 67121 lies above and gets 9202. The part after the hyphen stays as it is.
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = CASE WHEN sequencial_titulo_receber < 67120"
                                      " THEN '9201-' ELSE '9202-' END || substr(numero_titulo, strpos(numero_titulo, '-') + 1)"
                                      " WHERE sequencial_titulo_receber IN (67111, 67112, 67121)"));
    };
    notasDaSemente();
    // Without this the browser, which opens under the session's company, would not list romaneio
    // 671 and the first "pick" would fail. The notes themselves remain with company 4.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_empresa = 1 WHERE sequencial_romaneio = 671"));
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_duvesca"), .sequencia = 4000, .empresaSequencia = 4});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // The printer dialog is waited for and confirmed twice, once for each note, since each note is
    // a job of its own on this form. The second "wait" refers to a new dialog, opened after the
    // first job.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=671\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9201\n"
                                                              "mark DBGrid1 Nota=9202\n"
                                                              "click b_imprime_nota\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    const platform::Result notas = banco->exec(QStringLiteral(
        "SELECT n.sequencial_nota_saida, n.situacao, n.nota_saida FROM tulva_mat.nota_saida n"
        " WHERE n.sequencial_nota_saida IN (6711, 6712) ORDER BY 1"));
    // Restored before the first ASSERT, together with the notes, so that a failed run does not
    // leave the romaneio under another company for the next test.
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_empresa = :e WHERE sequencial_romaneio = 671"),
                   {{QStringLiteral("e"), empresaRomaneio}});
    notasDaSemente();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    // Two jobs give two files. The listing is sorted by name, and the loop relies on that: its
    // index 0 has to be the first note's job.
    ASSERT_EQ(arquivos.size(), 2) << run.out.toStdString();
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[i])));
        // ESC C followed by a byte sets the page length in lines on printers of the ESC/P kind.
        // The literal is split after \\x1b because a hexadecimal escape takes in as many hex
        // digits as follow, and C is one of them; written together it would be read as a single
        // character.
        EXPECT_TRUE(job.contains(QStringLiteral("\x1b" "C") + QChar(96))) << "a page of 96 lines";
        // The job's lines are the page's lines: the Ibiuna form's places, in default-pitch blanks.
        const QStringList linhas = job.split(QStringLiteral("\r\n"));
        // Guards the two accesses below. The highest index used is 53, so the job needs at least
        // 54 lines.
        ASSERT_GE(linhas.size(), 54);
        // Row and column count from 1 on the form and from 0 here. Row 3 is therefore linhas[2],
        // and column 87 means 86 blanks ahead of the text; startsWith checks that those blanks are
        // really there.
        EXPECT_TRUE(linhas[2].startsWith(QString(86, u' ') + QStringLiteral("XX"))) << linhas[2].toStdString();
        // The same reckoning for row 54 and column 30 gives linhas[53] and 29 blanks. The order
        // number differs by job, 67110 for the first and 67120 for the second, which also proves
        // that the files hold different notes.
        EXPECT_TRUE(linhas[53].startsWith(QString(29, u' ') + (i == 0 ? QStringLiteral("Pedido No. - 67110") : QStringLiteral("Pedido No. - 67120"))))
            << linhas[53].toStdString();
    }
    ASSERT_EQ(notas.rowCount(), 2);
    EXPECT_EQ(notas.value(0, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(0, 2).toInt(), 4001);
    EXPECT_EQ(notas.value(1, 1).toString(), QStringLiteral("I"));
    EXPECT_EQ(notas.value(1, 2).toInt(), 4002);
}

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_duvesca_continuo on note 6713
// of company 2 with 50 more product rows (54 rows with its two, its ICMS group's text and the
// freight line): one job of three pages (25 rows, 24 under the carry-in, the rest), the note
// numbered 3001 from company 2's sequence and recorded once.
TEST(FaturamentoHost, TheDuvescaContinuousFormPrintsANoteOfThreePagesInOneJob)
{
    auto banco = test::BancoComTitulos();
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    test::SemeiaSeFaltar(*banco, "notas_duvesca", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6711"));
    // This form numbers from company 2's sequence, in contrast to the test above with company 4.
    // Both use romaneio 671, so what either changes on it has to be put back.
    host::LeiauteDaEmpresa leiaute(*banco, 2);
    const QVariant empresaRomaneio = banco->scalar(QStringLiteral("SELECT codigo_empresa FROM tulva_ven.romaneio WHERE sequencial_romaneio = 671"));
    // Note 6713 as the seed has it, whatever another road of this database did.
    const auto notaDaSemente = [&] {
        // Deletes by the note and by the fixed range of keys 679001 to 679050, the rows that this
        // test inserts. The note's two seeded product rows lie outside the range and stay.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6713"
                                      " AND id_item_saida_produto BETWEEN 679001 AND 679050"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U', nota_saida = 9203"
                                      " WHERE sequencial_nota_saida = 6713"));
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo = '9203-' || substr(numero_titulo,"
                                      " strpos(numero_titulo, '-') + 1) WHERE sequencial_titulo_receber IN (67131, 67132)"));
    };
    // Also frees the keys for the INSERT below: rows left by a run that was broken off would
    // collide with the new ones.
    notaDaSemente();
    // generate_series makes 50 rows with keys 679000 + g, from 679001 to 679050. They are equal
    // and cheap, one unit at 1.00 each, because their number is what matters: together with the
    // two products, the group's text and the freight line they make 54 rows.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                                  "   sequencial_produto, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                                  "   desconto, situacao_icms, aliquota_icms_nfe)"
                                  " SELECT 679000 + g, 6713, 6512, 'CX', 'U', 1, 1, 1.00, 0, '000', 12 FROM generate_series(1, 50) g"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_empresa = 1 WHERE sequencial_romaneio = 671"));
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_duvesca_continuo"), .sequencia = 3000, .empresaSequencia = 2});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    // One confirmation for all three pages: on the continuous form the breaks lie inside a single
    // job, whereas the form tested above opens the dialog for each note.
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=671\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9203\n"
                                                              "click b_imprime_nota\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // The sequence is joined by the note's own company and not by a fixed number. The result
    // therefore shows that the number came from the sequence of the company the note belongs to,
    // though the romaneio was listed under another.
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.nota_saida, s.sequencia_nota FROM tulva_mat.nota_saida n"
        "  JOIN tulva_mat.nota_saida_sequencia s ON s.codigo_empresa = n.codigo_empresa"
        " WHERE n.sequencial_nota_saida = 6713"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.romaneio SET codigo_empresa = :e WHERE sequencial_romaneio = 671"),
                   {{QStringLiteral("e"), empresaRomaneio}});
    notaDaSemente();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos.size(), 1) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    // The page length again travels as a byte, 88 here, behind a literal split for the same reason
    // as in the test above. It distinguishes this form from the Ibiuna form with its 96 lines.
    EXPECT_TRUE(job.contains(QStringLiteral("\x1b" "C") + QChar(88))) << "a page of 88 lines";
    // The 54 rows divide into 25 on the first page, 24 on the second, where the carry-in takes up
    // a row, and 5 on the third: three pages, each ended by a form feed.
    EXPECT_EQ(job.count(u'\x0c'), 3) << "three pages";
    // Three pages have two breaks. The amount is carried out at the foot of pages one and two and
    // carried in at the head of pages two and three, so both texts occur twice.
    EXPECT_EQ(job.count(QStringLiteral("A TRANSPORTAR....")), 2);
    EXPECT_EQ(job.count(QStringLiteral("DE TRANSPORTE....")), 2);
    EXPECT_EQ(job.count(QStringLiteral("Pedido No. - 67130")), 1) << "the footer once, on the last page";
    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    EXPECT_EQ(nota.value(0, 1).toInt(), 3001);
    // Three pages still take one number: from 3000 the sequence goes to 3001. Numbering by page
    // instead of by note would leave it at 3003.
    EXPECT_EQ(nota.value(0, 2).toInt(), 3001) << "the sequence moved on once";
}

namespace {

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_quiravel on note 6504 with 16
// more product rows, the printer dialog confirmed: one job of two pages under the note's stored
// number 9004, the second page's line "Folha 02 / 02", and the note "I" with the series of company
// 1's parameters (which number the notes: controla_numeracao_nota 1, series "Q").
TEST(FaturamentoHost, TheQuiravelFormPrintsANoteOfTwoPagesAndRecordsItWithTheParametersSeries)
{
    // Two things are combined here: a note too long for one page, and a company whose parameters
    // decide the series. The note keeps its stored number, so the results differ from those of the
    // forms that draw from the sequence.
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    // Both columns are read before comoEstava is defined, since the lambda captures this result by
    // reference and writes it back. The first call below thus leaves the parameters as they are.
    const platform::Result parametros = banco->exec(QStringLiteral(
        "SELECT controla_numeracao_nota, serie FROM tulva_ven.parametros WHERE codigo_empresa = 1"));
    // Note 6504 and company 1's parameters as they were, whatever this road did.
    const auto comoEstava = [&] {
        // Takes away the product rows that this test adds, by the range of keys that the INSERT
        // uses. Note 6504 is printed by several tests of this file, and with the extra rows it
        // would run to two pages for them too.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6504"
                                      " AND id_item_saida_produto BETWEEN 659001 AND 659016"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U', nota_saida = 9004"
                                      " WHERE sequencial_nota_saida = 6504"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET controla_numeracao_nota = :c, serie = :s WHERE codigo_empresa = 1"),
                       {{QStringLiteral("c"), parametros.value(0, 0)}, {QStringLiteral("s"), parametros.value(0, 1)}});
    };
    comoEstava();
    // Sixteen added rows push the note past one page of this form. Their keys, 659001 to 659016,
    // are the ones that comoEstava deletes; a change to the count has to be made in both places.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida,"
                                  "   sequencial_produto, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                                  "   desconto, situacao_icms, aliquota_icms_nfe)"
                                  " SELECT 659000 + g, 6504, 6512, 'CX', 'U', 1, 1, 1.00, 0, '000', 12 FROM generate_series(1, 16) g"));
    // Written after comoEstava, which would undo it. Series "Q" differs from the "U" that the note
    // starts with, so finding "Q" on the note afterwards proves that it was taken from the
    // parameters.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET controla_numeracao_nota = 1, serie = 'Q' WHERE codigo_empresa = 1"));
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_quiravel"), .ramo = QStringLiteral("FRIG")});
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos}});
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=651\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=9004\n"
                                                              "click b_imprime_nota\n"
                                                              "wait F_Impressora\n"
                                                              "click F_Impressora/B_OK\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    // Asks for the presence of the printing date on the order rather than its value, which depends
    // on when the test runs. The comparison is made by the database and comes back as a boolean.
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.serie, n.nota_saida, p.data_impressao_nota IS NOT NULL FROM tulva_mat.nota_saida n"
        "  JOIN tulva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = 6504"));
    comoEstava();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")}) << run.out.toStdString();
    const QString job = platform::fromAnsi(test::readFile(QDir(impressos).filePath(arquivos[0])));
    EXPECT_EQ(job.count(u'\x0c'), 2) << "two pages";
    // The number appears twice on each page, in the form and on its stub, and there are two pages:
    // 2 times 2 is 4. It is padded to six digits, 009004.
    EXPECT_EQ(job.count(QStringLiteral("009004")), 4) << "the number and the stub's on each page";
    EXPECT_EQ(job.count(QStringLiteral("A TRANSPORTAR....")), 1);
    EXPECT_EQ(job.count(QStringLiteral("DE TRANSPORTE .....")), 1);
    // The first page announces that the note goes on, and its line differs from the last page's by
    // the added "Continua...". The total of 02 on the first page means that the number of pages is
    // known before printing starts.
    EXPECT_TRUE(job.contains(QStringLiteral("Folha 01 / 02 - Continua...")));
    EXPECT_TRUE(job.contains(QStringLiteral("Folha 02 / 02")));
    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    EXPECT_EQ(nota.value(0, 1).toString(), QStringLiteral("Q"));
    // The number is the stored one, as controla_numeracao_nota 1 leaves the numbering to the
    // parameters and this test sets no sequence.
    EXPECT_EQ(nota.value(0, 2).toInt(), 9004);
    EXPECT_TRUE(nota.value(0, 3).toBool());
}

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_linferro on note 6504, whose
// billing type (3: species "NF") prints on a queue of this run: the printer dialog confirmed as
// the layout offers it (the type's queue, the preview on), the note printed from the preview, its
// print dialog confirmed as it comes. The host's print system (the tests' IPP server, CUPS_SERVER
// in its environment) received the job for that queue, and the note is "I" with the series of
// company 1's parameters under its stored number.
TEST(FaturamentoHost, TheLinferroFormPrintsToItsBillingTypesQueueFromThePreview)
{
    // Follows the job to a print system instead of a folder: the test starts an IPP server of its
    // own, points the host at it and examines what arrives. No print folder is configured here, so
    // nothing diverts the job on its way.
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    const platform::Result parametros = banco->exec(QStringLiteral(
        "SELECT controla_numeracao_nota, serie FROM tulva_ven.parametros WHERE codigo_empresa = 1"));
    // The process number makes the queue's name peculiar to this run. A job found under that name
    // can therefore not come from another test process, nor from a queue that happens to exist on
    // the machine.
    const QString fila = QStringLiteral("linferro_%1").arg(QCoreApplication::applicationPid());
    // Note 6504, the billing types and company 1's parameters as they were, whatever this road did.
    const auto comoEstava = [&] {
        // Billing type 3 exists for the length of this test. Deleting it in the restoring function
        // also clears the row of a run broken off earlier, ahead of the INSERT with the same key.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.tipo_faturamento WHERE id_tipo_faturamento = 3"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U', nota_saida = 9004"
                                      " WHERE sequencial_nota_saida = 6504"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET controla_numeracao_nota = :c, serie = :s WHERE codigo_empresa = 1"),
                       {{QStringLiteral("c"), parametros.value(0, 0)}, {QStringLiteral("s"), parametros.value(0, 1)}});
    };
    comoEstava();
    // The queue's name is stored as the type's printer. This row is the one place where the host
    // can learn that name, as it appears neither in the roteiro nor on the command line.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)"
                                  " VALUES (3, 'NORMAL', :f)"),
                   {{QStringLiteral("f"), fila}});
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET controla_numeracao_nota = 1, serie = 'L' WHERE codigo_empresa = 1"));
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_linferro"), .ramo = QStringLiteral("FRIG")});

    // The print system the host hands its jobs to: the tests' IPP server, named by CUPS_SERVER.
    test::ImpressoraIpp impressora;
    // Starts from a copy of the test's own environment and adds one variable. An empty environment
    // would take from the host the settings that it and its libraries need to start.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("CUPS_SERVER"), impressora.servidor());
    QTemporaryDir pasta;
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    {
        // The inner block closes the file at its end, when r is destroyed, which also writes out
        // the buffered text. Without the block the host could start while the roteiro is still
        // incomplete on disk.
        QFile r(roteiro);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        // The printer dialog comes twice. The first belongs to the layout and leads to the
        // preview; the second opens from the preview's print button and sends the job. Confirming
        // the first one alone would end without anything printed.
        r.write("wait F_Faturamento\n"
                "pick DBGrid1 Romaneio=651\n"
                "click b_nota_fiscal\n"
                "wait F_Nota_Faturada\n"
                "pick DBGrid1 Nota=9004\n"
                "click b_imprime_nota\n"
                "wait F_Impressora\n"
                "click F_Impressora/B_OK\n"
                "wait F_Preview\n"
                "click F_Preview/B_Imprime\n"
                "wait F_Impressora\n"
                "click F_Impressora/B_OK\n"
                "click F_Nota_Faturada/B_Sair\n"
                "click F_Faturamento/B_Sair\n");
    }
    // Called directly and not through RodaNoHost because the changed environment has to be handed
    // over. The remaining arguments name the same library and function that the other tests open.
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--roteiro"), roteiro, QStringLiteral("tulvafat"),
                                                    QStringLiteral("executa_faturamento")},
                                                   120000, ambiente);
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.serie, n.nota_saida, p.data_impressao_nota IS NOT NULL FROM tulva_mat.nota_saida n"
        "  JOIN tulva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = 6504"));
    comoEstava();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    // The server object is still alive at this point and holds the jobs it received, each with its
    // queue and its document. It was created before the host started and has to outlast the run.
    const std::vector<test::ImpressoraIpp::Trabalho> trabalhos = impressora.trabalhos();
    ASSERT_EQ(trabalhos.size(), 1u) << run.out.toStdString();
    // This is the point of the test: the job reached the queue named in the billing type, after
    // passing through two dialogs that were confirmed without choosing a printer.
    EXPECT_EQ(trabalhos[0].fila, fila);
    const QString job = platform::fromAnsi(trabalhos[0].documento);
    // One page with the number in the form and on the stub gives 2. The preview shows the same
    // page, so a count of 4 or a second job would mean that it had been printed as well.
    EXPECT_EQ(job.count(QStringLiteral("009004")), 2) << "the number and the stub's";
    EXPECT_TRUE(job.contains(QStringLiteral("6514 - Casa de Carnes Pantanal Ltda")));
    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    EXPECT_EQ(nota.value(0, 1).toString(), QStringLiteral("L"));
    EXPECT_EQ(nota.value(0, 2).toInt(), 9004);
    EXPECT_TRUE(nota.value(0, 3).toBool());
}

// "&Nota Fiscal" with imprime_nota_saida = ex_impressao_nota_saida_tramesk on note 6504, whose
// billing type (3: species "NF") prints on a queue of this run: no dialog and no preview, the job
// straight to that queue. The host's print system (the tests' IPP server, CUPS_SERVER in its
// environment) received it for that queue, and the note is "I" with the series of company 1's
// parameters as they stand, under its stored number.
TEST(FaturamentoHost, TheTrameskFormPrintsStraightToItsBillingTypesQueue)
{
    // The counterpart of the test above, with the same note and billing type. The difference lies
    // in the way to the queue: this form asks nothing, so the roteiro is shorter and the queue can
    // come from nowhere but the table.
    auto banco = test::BancoComTitulos();
    host::LeiauteDaEmpresa leiaute(*banco);
    test::SemeiaSeFaltar(*banco, "notas_layout", QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501"));
    // The series alone is kept, since it is the only parameter that this test changes. How the
    // company controls its numbering is left as it is found.
    const platform::Result parametros = banco->exec(QStringLiteral("SELECT serie FROM tulva_ven.parametros WHERE codigo_empresa = 1"));
    // Has its own prefix besides the process number, so this job cannot be mistaken for that of
    // the preceding test, which runs in the same process when the whole file is executed.
    const QString fila = QStringLiteral("tramesk_%1").arg(QCoreApplication::applicationPid());
    // Note 6504, the billing types and company 1's series as they were, whatever this road did.
    const auto comoEstava = [&] {
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.tipo_faturamento WHERE id_tipo_faturamento = 3"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = 'G', serie = 'U', nota_saida = 9004"
                                      " WHERE sequencial_nota_saida = 6504"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET serie = :s WHERE codigo_empresa = 1"),
                       {{QStringLiteral("s"), parametros.value(0, 0)}});
    };
    // Establishes the starting point before the set-up: no billing type 3, and note 6504 in state
    // "G" under number 9004, the number that the roteiro picks.
    comoEstava();
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)"
                                  " VALUES (3, 'NORMAL', :f)"),
                   {{QStringLiteral("f"), fila}});
    // Series "T" is unlike both the note's "U" and the series the other tests set, which makes its
    // origin plain when it is found on the note.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET serie = 'T' WHERE codigo_empresa = 1"));
    leiaute.ajusta({.leiaute = QStringLiteral("ex_impressao_nota_saida_tramesk"), .ramo = QStringLiteral("FRIG")});

    // Created before the environment, because the address for CUPS_SERVER is asked from the
    // running server, and kept until its jobs have been read.
    test::ImpressoraIpp impressora;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("CUPS_SERVER"), impressora.servidor());
    QTemporaryDir pasta;
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    {
        QFile r(roteiro);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        // After b_imprime_nota the browser is left at once, with no dialog or preview to wait for.
        // That the run ends with code 0 is thus already evidence that no window came in between.
        r.write("wait F_Faturamento\n"
                "pick DBGrid1 Romaneio=651\n"
                "click b_nota_fiscal\n"
                "wait F_Nota_Faturada\n"
                "pick DBGrid1 Nota=9004\n"
                "click b_imprime_nota\n"
                "click F_Nota_Faturada/B_Sair\n"
                "click F_Faturamento/B_Sair\n");
    }
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--roteiro"), roteiro, QStringLiteral("tulvafat"),
                                                    QStringLiteral("executa_faturamento")},
                                                   120000, ambiente);
    const platform::Result nota = banco->exec(QStringLiteral(
        "SELECT n.situacao, n.serie, n.nota_saida, p.data_impressao_nota IS NOT NULL FROM tulva_mat.nota_saida n"
        "  JOIN tulva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido WHERE n.sequencial_nota_saida = 6504"));
    // The restoration comes after the note is read and before the first ASSERT. The jobs are held
    // by the server object and not by the database, so they can still be examined afterwards.
    comoEstava();
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    const std::vector<test::ImpressoraIpp::Trabalho> trabalhos = impressora.trabalhos();
    // A single job for a single note. The size has to be right before trabalhos[0] is used, as
    // indexing an empty vector is undefined.
    ASSERT_EQ(trabalhos.size(), 1u) << run.out.toStdString();
    EXPECT_EQ(trabalhos[0].fila, fila);
    const QString job = platform::fromAnsi(trabalhos[0].documento);
    EXPECT_EQ(job.count(QStringLiteral("009004")), 2) << "the number and the stub's";
    EXPECT_TRUE(job.contains(QStringLiteral("Cliente: 6514 - Casa de Carnes Pantanal Ltda")));
    ASSERT_EQ(nota.rowCount(), 1);
    EXPECT_EQ(nota.value(0, 0).toString(), QStringLiteral("I"));
    // The series was taken from the parameters although controla_numeracao_nota was not set by
    // this test, and the number on the next line is still the stored one.
    EXPECT_EQ(nota.value(0, 1).toString(), QStringLiteral("T"));
    EXPECT_EQ(nota.value(0, 2).toInt(), 9004);
    EXPECT_TRUE(nota.value(0, 3).toBool());
}

} // namespace
