// The outside emitter's NF-e run on real PostgreSQL over a test kind whose queries read fixture
// rows: the file's bytes and name, the log rows, the numbering of a test run, the missing-note
// dialog, count 0, 250 notes, an unwritable folder, an unknown kind, the web emitter's marks.
#include "fiscal_docs/emitter_text/GeracaoTextoNFe.h"
#include "fiscal_docs/emitter_text/TF_NFe.h"
#include "fiscal_docs/emitter_text/TF_NFe_Msg.h"

#include "frame/Rotinas.h"
#include "frame/Sessao.h"
#include "platform/Ansi.h"
#include "platform/AnotherConnection.h"
#include "platform/Error.h"
#include "frame/TF_Preview.h"
#include "platform/printing/Report.h"
#include "support/Programas.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::emitter_text;

namespace {

// The test kind "F" (it numbers a test run and names its romaneio, as invoicing does) over the
// session's fixture tables.
TiposNotaTexto TipoTeste()
{
    TipoNotaTexto t;
    t.codigo = QStringLiteral("F");
    // The stored list under key 1 is the run's request, so this query sees what was asked for. It
    // has no test on listada, which lets a note dropped by the header query still be named in the
    // missing-note dialog.
    t.solicitadas = QStringLiteral(R"(
        SELECT sequencial_nota, nnf AS numero, serie, codigo, nome FROM pg_temp.teste_nota
         WHERE sequencial_nota IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1))");
    // Reads the same key but keeps just the rows with listada set, in nnf order, which is the
    // order of the notes in the file. The id joins 'NFe' to id_nota_fiscal, so note 501 carries
    // NFe9501 in its A record.
    t.cabecalho = QStringLiteral(R"(
        SELECT n.sequencial_nota, n.codigo_empresa, n.id_nota_fiscal, n.nnf, n.sequencial_romaneio,
               '2.00' AS versao, 'NFe' || n.id_nota_fiscal AS id, '50' AS cuf, n.serie,
               'Frigorifico Teste Ltda' AS xnome, n.nome AS xnomedest, '02' AS tag_e02_03,
               '12345678000190' AS cnpjdest, n.ie_trans, 'X04|11222333000144' AS cpf_cnpj_trans,
               ' ' AS infadfisco, n.infcpl, NULL::numeric AS sequencial_local_entrega
          FROM pg_temp.teste_nota n
         WHERE n.listada AND n.sequencial_nota IN (SELECT numero FROM tulva.clausula_in WHERE chave = 1)
         ORDER BY n.nnf)");
    // Items come by the array :notas, not by the key, so one call can serve a batch of notes. The
    // literal '100.00' AS vprod is searched for and replaced by the second-batch test: change it
    // in both places, or that test no longer provokes its error.
    t.itens = QStringLiteral(R"(
        SELECT i.sequencial_nota, i.nitem, i.xprod, '100.00' AS vprod, t.*
          FROM pg_temp.teste_item i
          CROSS JOIN LATERAL tulva_nfe.tags_item_texto(i.icms, NULL, i.pis, i.pis, NULL) t
         WHERE i.sequencial_nota = ANY (CAST(:notas AS numeric[]))
         ORDER BY i.sequencial_nota, i.nitem)");
    // The amounts are the same for every title; ndup tells the titles of a note apart.
    t.titulos = QStringLiteral(R"(
        SELECT sequencial_nota, ndup, '2026-04-15' AS dvenc, '50.00' AS vdup, '100.00' AS vorig, '0.00' AS vdesc,
               '100.00' AS vliq
          FROM pg_temp.teste_titulo WHERE sequencial_nota = ANY (CAST(:notas AS numeric[]))
         ORDER BY sequencial_nota, ndup)");
    // The filter on tpnf keeps observations of another kind out: the fixture's row for note 502 is
    // of kind 'A' and must not be read in a run of kind "F".
    t.observacao = QStringLiteral(R"(
        SELECT sequencial_nota, observacao FROM pg_temp.teste_obs
         WHERE sequencial_nota = ANY (CAST(:notas AS numeric[])) AND tpnf = :tpnf
         ORDER BY sequencial_nota, ordem)");
    // With this set, a run in environment 2 that is given a first number counts up from it: 1000
    // turns notes 15, 16 and 17 into 1000, 1001 and 1002.
    t.numeraHomologacao = true;
    // Adds the romaneio to the file's name, as in "(Romaneio_72)".
    t.parteRomaneio = true;
    return {t};
}

// The records of a text: tag and fields.
QList<QStringList> Registros(const QString& texto)
{
    // Each record ends in "|", and chopped(1) takes that last bar off so that split does not add
    // an empty field at the end. "Y02|1000|100.00|0.00|100.00|" gives five fields, the tag being
    // field 0. SkipEmptyParts drops the empty piece after the final CR, so chopped never meets an
    // empty line.
    QList<QStringList> r;
    for (const QString& linha : texto.split(u'\r', Qt::SkipEmptyParts)) r << linha.chopped(1).split(u'|');
    return r;
}

// A test works inside one open transaction on its own connection, and the rollback at the end
// undoes the parameters, the seeds and the temporary tables. The log rows are the exception, as
// they are committed separately; tests that count them rely on the clean-up in SetUp.
class GeracaoTexto : public ::testing::Test {
protected:
    // The order matters: the session is prepared and the old log rows are deleted before begin().
    // A delete placed after begin() would be undone by the rollback in TearDown.
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // The log rows commit by themselves: what earlier tests left is removed first.
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe"));
        banco->begin();
        test::Semeia(*banco, "empresa");
        // Starting point for the tests: environment 2 (a test run), emitter 2 (the text file) and
        // no check print, so no preview opens and the counts of modal dialogs stay exact. The
        // upsert works whether or not the company already has its row. The blanks around the
        // address are deliberate: the web emitter test expects them trimmed.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_ven.parametros (codigo_empresa, pasta_destino_nfe, identificacao_ambiente_nfe, ip_nfe,
                                              porta_nfe, tipo_emissor, imprime_danfe_conferencia)
            VALUES (1, :pasta, 2, ' 127.0.0.1 ', 8080, 2, 0)
            ON CONFLICT (codigo_empresa) DO UPDATE
               SET pasta_destino_nfe = excluded.pasta_destino_nfe, identificacao_ambiente_nfe = 2,
                   ip_nfe = excluded.ip_nfe, porta_nfe = 8080, tipo_emissor = 2, imprime_danfe_conferencia = 0)"),
                         {{"pasta", pasta.path()}});
        // The tables are dropped with the transaction and are visible to this connection alone, so
        // the kind's queries have to run on it. The three notes differ on purpose: 501 has two
        // items, two titles, observations and characters outside ASCII; 502 has no items; 503 has
        // a "/" in its romaneio.
        banco->execute(QStringLiteral(R"(DO $$ BEGIN
            CREATE TEMP TABLE teste_nota (sequencial_nota numeric, codigo_empresa numeric, id_nota_fiscal numeric,
                                          nnf numeric, serie text, codigo text, nome text, sequencial_romaneio text,
                                          listada boolean DEFAULT true, ie_trans text DEFAULT 'ISENTO',
                                          infcpl text DEFAULT ' ') ON COMMIT DROP;
            CREATE TEMP TABLE teste_item (sequencial_nota numeric, nitem int, xprod text, icms text, pis text)
              ON COMMIT DROP;
            CREATE TEMP TABLE teste_titulo (sequencial_nota numeric, ndup text) ON COMMIT DROP;
            CREATE TEMP TABLE teste_obs (sequencial_nota numeric, tpnf text, ordem int, observacao text) ON COMMIT DROP;
            INSERT INTO teste_nota (sequencial_nota, codigo_empresa, id_nota_fiscal, nnf, serie, codigo, nome,
                                    sequencial_romaneio)
            VALUES (501, 1, 9501, 15, '1', '31', 'Açougue Central Loja® 10€', '71'),
                   (502, 1, 9502, 16, '1', '32', 'Mercado do Bairro', '71'),
                   (503, 1, 9503, 17, '1', '33', 'Casa de Carnes', '7/2');
            INSERT INTO teste_item VALUES (501, 1, 'Picanha', '000', '01'), (501, 2, 'Alcatra', '040', '07'),
                                          (503, 1, 'Costela', '060', '01');
            INSERT INTO teste_titulo VALUES (501, '15-1'), (501, '15-2');
            INSERT INTO teste_obs VALUES (501, 'F', 1, 'Pedido 7101'), (501, 'F', 2, 'Entregar cedo'),
                                         (502, 'A', 1, 'outra espécie');
        END $$)"));
    }
    // A test may already have rolled back in order to look at the log, so the transaction is
    // checked first.
    void TearDown() override
    {
        if (banco->inTransaction()) banco->rollback();
    }
    // Returns the numbers stored under a key in ascending order, not in the order requested.
    // Expected lists must therefore be written sorted; plain ints in them match, since QVariant
    // compares numbers across integer types.
    QVariantList chave(int c)
    {
        QVariantList v;
        auto r = banco->exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = :c ORDER BY numero"),
                             {{"c", c}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toLongLong();
        return v;
    }
    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files); }
    // Opened without the Text flag, so the CR bytes arrive unchanged. If the file can't be opened
    // the test is marked as failed and goes on with empty content.
    QByteArray conteudo(const QString& nome) const
    {
        QFile f(QDir(pasta.path()).filePath(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    // Runs through the window, so its messages and dialogs reach the scripted ui. Tests that need
    // the bare result call GeraTextoNFe directly. With nfini at -1 the notes keep their own
    // numbers even in environment 2, as the name "NFe_15-15_" in the dialog test shows.
    ResultadoGeracao roda(const QList<qint64>& notas, double nfini = -1)
    {
        TF_NFe janela(*banco);
        return janela.gerarNFe(notas, QStringLiteral("F"), nfini, 1, TipoTeste());
    }

    // Declared before the connection, so the folder is removed after the connection is closed.
    // Each test gets a new, empty one.
    QTemporaryDir pasta;
    std::unique_ptr<platform::Connection> banco;
    test::ScriptedUi ui;
};

} // namespace

// Two runs over the same notes: first a test run numbered from 1000, then a production run that
// must ignore that number. The rollback between the second run and the last checks separates what
// was logged from what belonged to the caller's transaction.
TEST_F(GeracaoTexto, TextFileBytesNameNumberingAndLogRows)
{
    const ResultadoGeracao r = roda({501, 502, 503}, 1000);
    EXPECT_EQ(r.geradas, 3);
    const QString usuario = frame::UsuarioBanco(*banco);
    ASSERT_EQ(arquivos(), QStringList{r.arquivo});
    // Numbers 1000 to 1002 of a test run, the user, 14 digits of the server's clock, the last
    // note's romaneio with its "/" taken out.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^NFe_1000-1002_%1_\\d{14}\\(Romaneio_72\\)\\.txt$")
                                       .arg(QRegularExpression::escape(usuario)))
                    .match(r.arquivo)
                    .hasMatch())
        << r.arquivo.toStdString();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Arquivo ") + r.arquivo + QStringLiteral(" gerado com sucesso!\rSalvo em: ") +
                                     pasta.path());

    // Windows-1252, CR only, no byte-order mark; the accents removed, ® and € kept in their bytes.
    const QByteArray bytes = conteudo(r.arquivo);
    // The first record carries the count of notes, and the A record of the first note follows at
    // once.
    EXPECT_TRUE(bytes.startsWith("NOTA FISCAL|3|\rA|2.00|NFe9501|\rB|50|"));
    EXPECT_FALSE(bytes.contains('\n'));
    EXPECT_TRUE(bytes.endsWith('\r'));
    // A hex escape in C++ takes in all the hex digits that follow it. The blank after \xAE and the
    // bar after \x80 end the escapes here; without the blank, the "10" would be read as part of
    // the first one.
    EXPECT_TRUE(bytes.contains("E|Acougue Central Loja\xAE 10\x80||"));
    const QString texto = platform::fromAnsi(bytes);
    const auto registros = Registros(texto);
    QStringList numeros, tags;
    for (const QStringList& reg : registros) {
        tags << reg.first();
        // Field 7 of the B record is the note's number.
        if (reg.first() == u"B") numeros << reg.value(7);
    }
    EXPECT_EQ(numeros, (QStringList{"1000", "1001", "1002"}));
    // Note 501: two items (ICMS 00 with PIS 01, 40 with PIS 07), two titles, its observations
    // of this kind; note 502 without items: W straight after E05.
    const qsizetype w1 = tags.indexOf("W");
    // The first six tags from the first H are the whole of item 1 of note 501, up to its PIS
    // record.
    EXPECT_EQ(tags.mid(tags.indexOf("H"), 6), (QStringList{"H", "I", "M", "N", "N02", "Q"}));
    // Counted over the whole file: 501 is the one note with titles.
    EXPECT_EQ(tags.count("Y07"), 2);
    // Searching from the first W skips the A of note 501 and lands on the A of note 502.
    const qsizetype a2 = tags.indexOf("A", w1);
    EXPECT_EQ(tags.value(tags.indexOf("E05", a2) + 1), "W");
    // The second text is infcpl, here one blank, followed by each observation in ordem order with
    // a blank after it: " " + "Pedido 7101 " + "Entregar cedo ". The blank before it is
    // infadfisco, which keeps its place as a field.
    EXPECT_EQ(registros[tags.indexOf("Z")], (QStringList{"Z", " ", " Pedido 7101 Entregar cedo "}));
    EXPECT_EQ(registros[tags.indexOf("X03")].value(2), " ") << "ISENTO as a blank";
    // The invoice record repeats the number given by the run, 1000, and not the note's own 15.
    EXPECT_EQ(registros[tags.indexOf("Y02")], (QStringList{"Y02", "1000", "100.00", "0.00", "100.00"}));

    // Key 1 left with the notes, key 2 cleared.
    EXPECT_EQ(chave(1), (QVariantList{501, 502, 503}));
    EXPECT_TRUE(chave(2).isEmpty());

    // The log: one complete one-note file per note, committed apart from this test's transaction.
    auto log = [&] {
        // A lambda, because the log is read again after the rollback and must not come from the
        // first result.
        return banco->exec(QStringLiteral("SELECT sequencial_nota_saida, nfe, usuario_criacao, data_criacao "
                                          "FROM tulva_mat.arquivo_texto_nfe ORDER BY 1"));
    };
    platform::Result l = log();
    ASSERT_EQ(l.rowCount(), 3);
    const QString nota501 = l.value(0, 1).toString();
    EXPECT_TRUE(nota501.startsWith(QStringLiteral("NOTA FISCAL|1|\rA|2.00|NFe9501|\r")));
    // Apart from its count line, the logged text of a note must appear unchanged inside the joint
    // file.
    EXPECT_TRUE(texto.contains(nota501.mid(QStringLiteral("NOTA FISCAL|1|\r").size())));
    EXPECT_FALSE(l.isNull(0, 3));

    // In production the notes keep their own numbers; a second run replaces each log row's text.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET identificacao_ambiente_nfe = 1"));
    // The new name lets the second run's text be told from the first, so an old row left in place
    // would be noticed.
    banco->execute(QStringLiteral("UPDATE pg_temp.teste_nota SET nome = 'Novo Nome' WHERE sequencial_nota = 501"));
    const ResultadoGeracao producao = roda({501, 502, 503}, 1000);
    EXPECT_TRUE(producao.arquivo.startsWith(QStringLiteral("NFe_15-17_"))) << producao.arquivo.toStdString();
    // From here on the fixture tables are gone, so no further run can follow in this test.
    banco->rollback();
    l = log();
    ASSERT_EQ(l.rowCount(), 3) << "the log rows stay when the caller's transaction is undone";
    EXPECT_TRUE(l.value(0, 1).toString().contains(QStringLiteral("|Novo Nome|")));
    // Record 0 is the count line, 1 is A and 2 is B; its number is again the note's own.
    EXPECT_EQ(Registros(l.value(0, 1).toString()).value(2).value(7), "15");
}

TEST_F(GeracaoTexto, MissingNoteDialogListsWhatTheRunLeftOutWithItsHint)
{
    // 502 is left out by the header query, 503 holds an item of ICMS situation 02 (no fields in
    // the layout), 999 is no note at all.
    banco->execute(QStringLiteral("UPDATE pg_temp.teste_nota SET listada = false WHERE sequencial_nota = 502"));
    // The message shows the last two digits of the code, so '102' is reported as "02".
    banco->execute(QStringLiteral("UPDATE pg_temp.teste_item SET icms = '102' WHERE sequencial_nota = 503"));
    QStringList linhas;
    QList<int> alturas;
    QStringList botao;
    // The cast is unchecked and holds because the check print is off, which leaves the
    // missing-note dialog as the one modal window of this run.
    ui.onModal([&](QDialog& d) {
        auto& msg = static_cast<TF_NFe_Msg&>(d);
        EXPECT_EQ(msg.windowTitle(), "Atenção");
        for (int r = 0; r < msg.StringGrid1->rowCount(); ++r) {
            QStringList c;
            for (int k = 0; k < 3; ++k) c << msg.StringGrid1->item(r, k)->text();
            linhas << c.join(u';');
        }
        // The handler acts in place of the user, so it shows the window itself before measuring
        // it.
        msg.show();
        alturas << msg.height();
        // isHidden reports the panel's own state and does not depend on whether its parent is on
        // screen.
        EXPECT_TRUE(msg.Panel_Dica->isHidden());
        // The button is a toggle: the first click opens the hint, growing the window from 233 to
        // 370 and changing the caption to "Dica <<"; the second click restores both.
        msg.BitBtn_Dica->click();
        alturas << msg.height();
        botao << msg.BitBtn_Dica->text();
        EXPECT_FALSE(msg.Panel_Dica->isHidden());
        test::SalvaRetrato(msg, QStringLiteral("nfe-texto-faltantes.png"));
        msg.BitBtn_Dica->click();
        alturas << msg.height();
        botao << msg.BitBtn_Dica->text();
        msg.BitBtn_Ok->click();
        return int(QDialog::Accepted);
    });
    const ResultadoGeracao r = roda({999, 503, 501, 502});
    EXPECT_EQ(ui.modalRuns(), 1);
    // The number is padded to nine digits and the series to three. The request was 999, 503, 501,
    // 502, so 503 comes before 502 although its note number is higher.
    EXPECT_EQ(linhas, (QStringList{"Nota: 000000017;Série: 001;Destinatário: 33 - Casa de Carnes",
                                   "Nota: 000000016;Série: 001;Destinatário: 32 - Mercado do Bairro"}))
        << "in request order; the key not found is not listed";
    EXPECT_EQ(alturas, (QList<int>{233, 370, 233}));
    EXPECT_EQ(botao, (QStringList{"Dica <<", "Dica >>"}));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral(
        "Nota 17, item 1: situação tributária de ICMS \"02\" sem leiaute no arquivo do emissor; a nota não foi gerada.")));
    // Only 501 went into the file and the log.
    EXPECT_EQ(r.geradas, 1);
    EXPECT_TRUE(r.arquivo.startsWith(QStringLiteral("NFe_15-15_")));
    // The count in the first record is that of the notes written, 1, not of the four requested.
    EXPECT_TRUE(conteudo(r.arquivo).startsWith("NOTA FISCAL|1|\rA|"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe")).toInt(), 1);

    // No requested note qualifies: no file, every requested note found is listed.
    banco->execute(QStringLiteral("UPDATE pg_temp.teste_nota SET listada = false"));
    // Both handlers append to the same list, so it is emptied before the second run.
    linhas.clear();
    ui.onModal([&](QDialog& d) {
        auto& msg = static_cast<TF_NFe_Msg&>(d);
        for (int r = 0; r < msg.StringGrid1->rowCount(); ++r) linhas << msg.StringGrid1->item(r, 0)->text();
        return int(QDialog::Accepted);
    });
    // The file of the first run is still in the folder, so the listing is compared with the one
    // before the run instead of with an empty list.
    const QStringList antes = arquivos();
    EXPECT_TRUE(roda({502, 501}).arquivo.isEmpty());
    EXPECT_EQ(arquivos(), antes);
    EXPECT_EQ(linhas, (QStringList{"Nota: 000000016", "Nota: 000000015"}));
}

TEST_F(GeracaoTexto, CountZeroAndTwoHundredFiftyNotes)
{
    // An empty request ends without an error, a file or a dialog, and leaves nothing under key 1.
    ResultadoGeracao r = roda({});
    EXPECT_TRUE(chave(1).isEmpty());
    EXPECT_TRUE(r.arquivo.isEmpty());
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_TRUE(arquivos().isEmpty());

    // More notes than the old limit of 200, in one run: two batches of reads.
    banco->execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO pg_temp.teste_nota (sequencial_nota, codigo_empresa, id_nota_fiscal, nnf, serie, codigo, nome,
                                        sequencial_romaneio)
        SELECT 1000 + n, 1, 9000 + n, 100 + n, '2', 'c', 'Cliente ' || n, '80' FROM generate_series(1, 250) n;
        INSERT INTO pg_temp.teste_item SELECT 1000 + n, 1, 'Item', '000', '01' FROM generate_series(1, 250) n;
    END $$)"));
    // Keys 1001 to 1250 match the rows just inserted, whose note numbers run from 101 to 350.
    QList<qint64> notas;
    for (int n = 1; n <= 250; ++n) notas << 1000 + n;
    r = roda(notas);
    EXPECT_EQ(r.geradas, 250);
    // Key 1 holds the whole request at once; the batches divide the reading, not the stored list.
    EXPECT_EQ(chave(1).size(), 250);
    const QString texto = platform::fromAnsi(conteudo(r.arquivo));
    EXPECT_TRUE(texto.startsWith(QStringLiteral("NOTA FISCAL|250|\r")));
    // The leading CR ties the match to the start of a record, so "H|1|" inside another field is
    // not counted.
    EXPECT_EQ(texto.count(QStringLiteral("\rH|1|")), 250) << "every note with its own item";
    EXPECT_TRUE(r.arquivo.startsWith(QStringLiteral("NFe_101-350_")));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe")).toInt(), 250);
}

TEST_F(GeracaoTexto, FailuresCarryTheirStepsText)
{
    // An unwritable folder: the file's name and the path, after the log rows were written.
    const QString naoHa = pasta.filePath(QStringLiteral("nao/existe"));
    // The parent folder doesn't exist either, and the run is expected to fail rather than create
    // the path.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET pasta_destino_nfe = :p"), {{"p", naoHa}});
    try {
        roda({501});
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        const QStringList partes = e.message().split(u'\r');
        // The message is split at CR into the file's name, the folder to check and at least one
        // more part; the assertion protects the indexing below.
        ASSERT_GE(partes.size(), 3);
        EXPECT_TRUE(partes[0].startsWith(QStringLiteral(" - Erro ao salvar o arquivo: NFe_15-15_"))) << partes[0].toStdString();
        EXPECT_EQ(partes[1], QStringLiteral("Verifique se o caminho ") + naoHa + QStringLiteral(" está acessível."));
    }
    // The log row is there although saving failed, which shows that it was committed before the
    // file was written.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe")).toInt(), 1);

    // A kind outside the table: the header query's error.
    TF_NFe janela(*banco);
    // The kind is looked up in the list passed in, which holds "F" alone. Asking for "X" must end
    // in an error that carries the header step's text, not in an empty run.
    try {
        janela.gerarNFe({501}, QStringLiteral("X"), -1, 1, TipoTeste());
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral(" - Erro ao selecionar os dados da(s) nota(s): \r")));
    }
}

// The next batch's queries are read while a batch is written: a failure of the second batch's item
// query carries its step's text, and the first batch's log rows, committed apart from the caller's
// transaction, stay when the caller rolls back.
TEST_F(GeracaoTexto, ASecondBatchsFailingQueryStopsTheRunWithItsStep)
{
    banco->execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO pg_temp.teste_nota (sequencial_nota, codigo_empresa, id_nota_fiscal, nnf, serie, codigo, nome,
                                        sequencial_romaneio)
        SELECT 2000 + n, 1, 9000 + n, 100 + n, '2', 'c', 'Cliente ' || n, '80' FROM generate_series(1, 250) n;
        INSERT INTO pg_temp.teste_item SELECT 2000 + n, 1, 'Item', '000', '01' FROM generate_series(1, 250) n;
    END $$)"));
    QList<qint64> notas;
    for (int n = 1; n <= 250; ++n) notas << 2000 + n;
    // A copy of the kinds with one changed query. For keys up to 2200 the expression is 100 / 1;
    // from 2201 on it divides by zero, which PostgreSQL reports as an error. The first batch
    // therefore passes and the second fails.
    TiposNotaTexto tipos = TipoTeste();
    // Division by zero for the notes past the first batch of 200.
    tipos[0].itens.replace(QStringLiteral("'100.00' AS vprod"),
                           QStringLiteral("(100 / (CASE WHEN i.sequencial_nota > 2200 THEN 0 ELSE 1 END))::text AS vprod"));
    try {
        GeraTextoNFe(*banco, tipos, notas, QStringLiteral("F"), -1);
        ADD_FAILURE() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral(" - Erro ao selecionar os dados do(s) item(ns) da nota: \r")))
            << e.message().toStdString();
        // Compares with the server's own message, so the test needs a server that reports in
        // English.
        EXPECT_TRUE(e.message().contains(QStringLiteral("division by zero"))) << e.message().toStdString();
    }
    EXPECT_TRUE(arquivos().isEmpty());
    // Must come before the counts: after a failed statement PostgreSQL refuses further commands in
    // that transaction until it is rolled back.
    banco->rollback();
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe "
                                           "WHERE sequencial_nota_saida BETWEEN 2001 AND 2250")).toInt(), 200);
    // A count of 200 with a highest key of 2200 means the logged notes are 2001 to 2200, exactly
    // the first batch.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT max(sequencial_nota_saida) FROM tulva_mat.arquivo_texto_nfe "
                                           "WHERE sequencial_nota_saida BETWEEN 2001 AND 2250")).toInt(), 2200);
    // The rollback has ended the transaction, so this delete takes effect at once and leaves no
    // rows behind for other tests.
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida BETWEEN 2001 AND 2250"));
}

TEST_F(GeracaoTexto, WebEmitterOnlyMarksTheNotesUnderKeyTwo)
{
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET tipo_emissor = 1"));
    // Called without the window, because the window clears key 2 before it returns and the marks
    // could no longer be read. What is stored are the id_nota_fiscal values, 9501 to 9503, not the
    // keys requested.
    const ResultadoGeracao r = GeraTextoNFe(*banco, TipoTeste(), {501, 502, 503}, QStringLiteral("F"), -1);
    EXPECT_EQ(chave(2), (QVariantList{9501, 9502, 9503}));
    EXPECT_EQ(r.parametros.ip, "127.0.0.1");
    EXPECT_EQ(r.parametros.porta, "8080");
    EXPECT_TRUE(r.arquivo.isEmpty());
    EXPECT_TRUE(r.faltantes.isEmpty());
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.arquivo_texto_nfe")).toInt(), 0);
}

// The check print of the notes marked (a DANFE-like page a note, read back with pdftotext) and, for
// the web emitter, the address of its page handed to the desktop's opener when the user says Yes.
TEST_F(GeracaoTexto, CheckPrintAndTheWebEmittersPage)
{
    // Has to exist before the run, since it records what is handed to the desktop's opener.
    test::Programas programas;
    // The amounts agree with each other: items of 500 and 14.69 x 50 = 734.5 make 1234.5, and two
    // instalments of 617.25 make the same. The two notes also cover both document types, a CNPJ
    // and a CPF, and a carrier present and absent.
    banco->execute(QStringLiteral(R"(DO $$ BEGIN
        UPDATE tulva_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1;
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, tipo_documento,
                                           nome_dest, documento_dest, data_emissao, valor_total, natureza_operacao,
                                           forma_pagamento, nome_transportadora)
        VALUES (9501, 1, 15, '1', 1, 'Açougue Central', '11222333000144', '2026-03-16 10:00:00', 1234.5,
                'Venda de produção', 1, 'Transportes Rápidos'),
               (9502, 1, 16, '1', 0, 'Produtor Rural', '12345678901', '2026-03-16 10:00:00', 99, 'Compra', 0, NULL);
        INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, codigo_produto, descricao, ncm,
                                                cfop, unidade, quantidade, valor_unitario, valor_total, cst_icms,
                                                valor_icms)
        VALUES (1, 9501, 1, 'P01', 'Picanha maturada', '02013000', '5101', 'KG', 10, 50, 500, '000', 90),
               (2, 9501, 2, 'P02', 'Alcatra', '02013000', '5101', 'KG', 14.69, 50, 734.5, '040', 0);
        INSERT INTO tulva_nfe.nota_fiscal_parcela (id_nota_fiscal, numero, vencimento, valor)
        VALUES (9501, 1, '2026-04-15', 617.25), (9501, 2, '2026-05-15', 617.25);
    END $$)"));
    QString texto;
    int paginas = 0;
    ui.onModal([&](QDialog& d) {
        // A cast to a reference throws when another dialog opens, so a wrong window can't be read
        // as a preview.
        auto& preview = dynamic_cast<frame::TF_Preview&>(d);
        paginas = preview.Paginas()->pageCount();
        const QString pdf = pasta.filePath(QStringLiteral("conferencia.pdf"));
        // The pages are written out here because the preview is reachable only while the handler
        // runs.
        platform::writePdf(*preview.Paginas(), pdf, QStringLiteral("NF-e"));
        texto = test::TextoDoPdf(pdf);
        return int(QDialog::Rejected);
    });
    // Set before the run, because the question about transmitting is asked inside it, after the
    // preview is closed.
    ui.answer(QMessageBox::Yes);
    roda({501, 502, 503});
    EXPECT_EQ(paginas, 2) << "notes 9501 and 9502 have records; 9503 has none";
    // Blanks are taken out of both sides, since the spacing pdftotext produces depends on the page
    // layout and not on the text alone.
    const QString plano = test::SemBrancos(texto);
    for (const char* t : {"Destinatário/Remetente", "Açougue Central", "11.222.333/0001-44", "Picanha maturada",
                          "617,25", "15/04/2026", "1.234,50", "TransportesRápidos", "ProdutorRural",
                          "123.456.789-01", "Entrada:2", "Saída:1", "Fatura", "CálculodoImposto",
                          "Transportador/VolumesTransportados", "DadosAdicionais", "PAGAMENTOAPRAZO"})
        EXPECT_TRUE(plano.contains(test::SemBrancos(QString::fromUtf8(t)))) << t << "\n" << texto.toStdString();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?")));
    EXPECT_EQ(programas.dados("abre_arquivo", 1), QStringList{"http://127.0.0.1:8080/tulva-nfe/"});
    // Once the window is done, the marks are gone, whether or not they were printed.
    EXPECT_TRUE(chave(2).isEmpty());

    // A port that is no port number: the address is refused and nothing is opened.
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET porta_nfe = 99999"));
    // The check print is still on, so a preview opens again for note 9501. This handler just
    // closes it and leaves the text and page count of the first run alone.
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); });
    ui.answer(QMessageBox::Yes);
    roda({501});
    // 99999 is above the highest TCP port, 65535. The message still quotes the address as it was
    // put together, so the user can see the wrong port.
    EXPECT_TRUE(ui.texts().contains(
        QStringLiteral("Não foi possível abrir o endereço do emissor NF-e: http://127.0.0.1:99999/tulva-nfe/")));
}
