// Freight letters on real PostgreSQL over the CT-e of seed cte_tx2: the second-copy rule as a
// table, first prints recorded once per letter, reprints by listed and unlisted users through the
// real question dialog, the PDF read back with pdftotext (three copies, both CIOT texts, header
// removal, "Sem Valor") and its bar codes with zbarimg, and the entry notes generated once;
// picture docs/edoc/carta-frete.png.
#include "fiscal_docs/cte/CartaFrete.h"

#include "frame/Sessao.h"
#include "platform/Error.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::cte;

namespace {

// Decodes a literal as UTF-8 at run time, used here for expected texts that carry accents, so they
// compare equal to what the forms and pdftotext give.
QString U(const char* s) { return QString::fromUtf8(s); }

// Statements separated by ";" at a line's end, each run on its own.
void Executa(platform::Connection& banco, const QString& sql)
{
    // Splits where a semicolon is directly followed by a newline, so a semicolon inside a line
    // stays in its statement. The blank piece left after a closing semicolon is skipped, and a
    // last statement without one still runs.
    for (const QString& st : sql.split(QStringLiteral(";\n")))
        if (!st.trimmed().isEmpty()) banco.execute(st);
}

// Runs an external tool and returns what it wrote to standard output; its exit code and error
// output are not looked at. A tool that cannot start, or that runs past two minutes, yields the
// "hung" text instead, which then shows up in the failing comparison.
QString Roda(const QString& programa, const QStringList& argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(120000)) return QStringLiteral("<%1 hung>").arg(programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test prints through a real CartaFrete whose output step is replaced by a PDF export, then
// checks two things: the pages read back from that PDF, and the rows left in the database.
// Everything happens on one connection inside one open transaction, so the rows a test writes are
// visible to its own queries and gone afterwards.
class CartaFreteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // Opened before the seed, so that the seed, the extra rows below and whatever the test
        // writes all vanish with the rollback in TearDown.
        banco->begin();
        test::Semeia(*banco, "cte_tx2");
        // 701 and 702 authorised, 703 in editing (Normal), 704 in editing under FS-DA, 705 authorised
        // with the company's own fleet as subcontractor; 701 travels with a CIOT, 702 without.
        Executa(*banco, QStringLiteral(R"(
            UPDATE tulva_fis.cte SET situacao = 'A' WHERE id_cte IN (701, 702, 705);
            UPDATE tulva_fis.cte SET forma_emissao = 5 WHERE id_cte = 704;
            INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, registro_ciot, valor_seguro_carta_frete, valor_pedagio_carta_frete,
                                              valor_inss, valor_sestsenat, valor_irrf, codigo_veiculo1)
            VALUES (61, '123456789012', 10, 20, 30, 5, 15, 501), (62, NULL, 0, 0, 0, 0, 0, NULL);
            INSERT INTO tulva_fis.bem (sequencial_bem, marca_bem) VALUES (1, 'SCANIA');
            INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, cidade_placa, sequencial_bem)
            VALUES ('ABC1D23', 'SP', 501, 'CAMPINAS', 1);
            UPDATE tulva_fis.cte SET id_cte_viagem = 61, subcontratado_id_entidade = 9205, subcontratado_adiantamento = 400
             WHERE id_cte = 701;
            UPDATE tulva_fis.cte SET id_cte_viagem = 62, subcontratado_id_entidade = 9207 WHERE id_cte IN (702, 704);
            UPDATE tulva_ven.entidade SET codigo_entidade = id_entidade WHERE id_entidade IN (9201, 9205, 9207);
            INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade) VALUES (99201, 9201);
            UPDATE tulva_fis.cte SET subcontratado_id_entidade = 9201 WHERE id_cte = 705;
            INSERT INTO tulva_fis.cte_carta_frete (sequencial_carta_frete, id_cte, total_subcontratacao, valor_subcontratacao,
                                                   quantidade_entregue, percentual_tolerancia, tipo_tolerancia)
            VALUES (801, 701, 2000, 1900, 15000, 0.5, 'PESO'), (802, 702, 900, 900, 8000, 0, 'PESO'),
                   (803, 704, 100, 100, 100, 0, 'PESO'), (804, 705, 700, 700, 100, 0, 'PESO');
        )"));
        carta = std::make_unique<CartaFrete>(*banco);
        // Stands in for the printer: each report becomes a numbered PDF, and the print flag is
        // kept beside it. A failed ASSERT_TRUE leaves just this lambda, not the test, but then
        // nothing is added to pdfs, and the size checks in the tests catch it.
        carta->saida = [this](RelatorioCartaFrete& r, bool imprimir) {
            // The number is the current length of the list: carta0.pdf, then carta1.pdf. A test
            // that clears pdfs starts again at carta0.pdf and overwrites the earlier file.
            const QString pdf = pasta.filePath(QStringLiteral("carta%1.pdf").arg(pdfs.size()));
            ASSERT_TRUE(r.exportPdf(pdf));
            pdfs << pdf;
            impressoes << imprimir;
        };
    }
    void TearDown() override { banco->rollback(); }

    // Counts the recorded prints of one letter, given by its sequencial_carta_frete (801 to 804
    // here), not by the CT-e id. Rows a test inserts itself as earlier prints are counted too.
    qint64 emissoes(qint64 carta) const
    {
        return banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.cte_carta_frete_emissao WHERE id_cte_carta_frete = :c"),
                             {{QStringLiteral("c"), carta}}).toLongLong();
    }
    // Reads the CT-e ids from the package's call table, type 'N', in the order the calls were
    // made. A second call for the same CT-e would show as a repeated id.
    QStringList notasGeradas() const
    {
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT id_cte FROM tulva_fis_pkg_cte.chamada WHERE tipo = 'N' ORDER BY id_chamada"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Puts the connected database user on the second-copy list, which turns the silent draft
    // reprint into a question. The name comes from the database itself, so the tests do not depend
    // on which account they run under.
    void listarUsuario() const
    {
        banco->execute(QStringLiteral("INSERT INTO tulva_fis.parametros_usuario_2via (usuario) SELECT trim(tulva.usuario_banco())"));
    }
    // The pages of a PDF as pdftotext reads them.
    static QStringList paginas(const QString& pdf)
    {
        // With "-" pdftotext writes to standard output, and -layout keeps words in their place on
        // the page. Every page ends in a form feed, so the split leaves one blank piece after the
        // last page.
        QStringList p = Roda(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}).split(u'\f');
        // Drops just that one trailing piece; a page that printed blank stays in the list and
        // still counts in the page checks.
        if (!p.isEmpty() && p.last().trimmed().isEmpty()) p.removeLast();
        return p;
    }

    // Declared before carta, so it is destroyed after it: carta is built on this connection.
    std::unique_ptr<platform::Connection> banco;
    std::unique_ptr<CartaFrete> carta;
    QTemporaryDir pasta;
    QStringList pdfs;
    // Grows in step with pdfs but is not cleared between the reprint cases, which is why that test
    // looks at the last entry.
    QList<bool> impressoes;
};

} // namespace

// The rule in table form: an unlisted user is not asked and gets a worthless copy, while a listed
// user decides by the answer. A print is recorded in just one row, the definitive one, where the
// copy also lacks the "Sem Valor" mark.
TEST(CartaFreteRegras, SecondCopyDecision)
{
    struct Caso {
        bool listado;
        RespostaSegundaVia resposta;
        DecisaoSegundaVia esperado;
    } casos[] = {
        {false, RespostaSegundaVia::Nao, {.perguntar = false, .imprimir = true, .semValor = true, .registrar = false}},
        {true, RespostaSegundaVia::Nao, {.perguntar = true, .imprimir = false, .semValor = false, .registrar = false}},
        {true, RespostaSegundaVia::SimRascunho, {.perguntar = true, .imprimir = true, .semValor = true, .registrar = false}},
        {true, RespostaSegundaVia::SimDefinitiva, {.perguntar = true, .imprimir = true, .semValor = false, .registrar = true}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(decidirSegundaVia(c.listado, c.resposta), c.esperado) << c.listado << int(c.resposta);
}

TEST(CartaFreteRegras, TextsByCiotAndHeaderRemoval)
{
    // With a CIOT the three copies carry the same text, unlike the case below, where each copy has
    // its own. Header removal is off in both, so cabecalhoVisivel holds no value.
    const TextosCartaFrete com = textosCartaFrete(QStringLiteral("123456789012"), false);
    for (const QString& m : {com.memo1, com.memo2, com.memo3})
        EXPECT_EQ(m, U("A T E N Ç Ã O\nNÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS\nREGISTRO NO CIOT: 123456789012"));
    EXPECT_EQ(com.rotuloContrato, QStringLiteral("CONTRATO DE TRANSPORTES"));
    EXPECT_EQ(com.tituloTerceira, U("RODOVIÁRIO DE BENS"));
    EXPECT_FALSE(com.cabecalhoVisivel.has_value());

    const TextosCartaFrete sem = textosCartaFrete(QString(), false);
    EXPECT_EQ(sem.memo1, U("A T E N Ç Ã O\nNO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,\nPLACA E DADOS DO MOTORISTA"));
    EXPECT_EQ(sem.memo2, U("A T E N Ç Ã O\nNÃO VALE PARA RECEBIMENTO DE FRETE"));
    EXPECT_EQ(sem.memo3, U("A T E N Ç Ã O\nVALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS\nEM ATÉ 10 DIAS DA EMISSÃO"));
    EXPECT_EQ(sem.rotuloContrato, QStringLiteral("CARTA FRETE"));
    EXPECT_TRUE(sem.tituloTerceira.isEmpty());

    // Header removal: shown with a CIOT, hidden without; the contract label hidden either way.
    EXPECT_EQ(textosCartaFrete(QStringLiteral("1"), true).cabecalhoVisivel, std::optional<bool>(true));
    // An optional holding false is not the same as an empty one: here the header must be hidden,
    // while without header removal no decision is made at all.
    EXPECT_EQ(textosCartaFrete(QString(), true).cabecalhoVisivel, std::optional<bool>(false));
    EXPECT_FALSE(textosCartaFrete(QStringLiteral("1"), true).rotuloContratoVisivel);
    EXPECT_FALSE(textosCartaFrete(QString(), true).rotuloContratoVisivel);
}

TEST_F(CartaFreteTest, FirstPrintRecordsEachLetterOnceAndPrintsThreeCopiesWithTheirCiotTexts)
{
    test::ScriptedUi ui;
    // One call covers the four outcomes: 701 and 702 print, 703 is refused with a message, 704
    // prints although still in editing, and 705 is left out.
    carta->imprimeCartaFrete({701, 702, 703, 704, 705}, true);

    // 703 in editing under Normal is refused; 704 in editing under FS-DA prints.
    ASSERT_EQ(ui.messages().size(), 1);
    // The check for a single message above also proves that 705 is skipped without telling the
    // user.
    EXPECT_EQ(ui.messages()[0].text, U("O CT-e 703 Não esta com situação Autorizada! Por favor Verifique."));
    EXPECT_EQ(emissoes(801), 1) << "a letter of two cargo rows is one letter printed";
    EXPECT_EQ(emissoes(802), 1);
    EXPECT_EQ(emissoes(803), 1);
    EXPECT_EQ(emissoes(804), 0) << "the company's own fleet gets no letter";
    ASSERT_EQ(pdfs.size(), 1);
    // All the letters go out in one report, and the caller's print flag reaches the output step
    // unchanged.
    EXPECT_EQ(impressoes, QList<bool>{true});

    // 701's and 702's two cargo rows each, and 704: five letters, one page each.
    const QStringList p = paginas(pdfs[0]);
    ASSERT_EQ(p.size(), 5);
    for (int i : {0, 1}) {
        SCOPED_TRACE(i);
        // Three matches on a page means one for each copy, since the copies share the page.
        EXPECT_EQ(p[i].count(QStringLiteral("REGISTRO NO CIOT: 123456789012")), 3);
        EXPECT_EQ(p[i].count(U("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS")), 3);
        EXPECT_TRUE(p[i].contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
        EXPECT_TRUE(p[i].contains(QStringLiteral("MOTORISTA")));
        EXPECT_TRUE(p[i].contains(U("RODOVIÁRIO DE BENS")));
        EXPECT_TRUE(p[i].contains(QStringLiteral("CONTRATO DE TRANSPORTES")));
        EXPECT_EQ(p[i].count(QStringLiteral("TRANSPORTADORA EMITENTE LTDA")), 3);
        EXPECT_TRUE(p[i].contains(QStringLiteral("SCANIA")));
        EXPECT_FALSE(p[i].contains(QStringLiteral("Sem Valor")));
        // Total 2.000,00 less INSS 30, SEST/SENAT 5, advance 400, toll 20, IRRF 15 and insurance 10.
        EXPECT_EQ(p[i].count(QStringLiteral("1.520,00")), 2);
    }
    // The two pages of 701 differ by cargo row, so each is checked for its own quantity.
    EXPECT_TRUE(p[0].contains(QStringLiteral("15000,5 PESO BRUTO")));
    EXPECT_TRUE(p[1].contains(QStringLiteral("300")));
    // Pages 2 and 3 belong to 702 and page 4 to 704, both on a trip without a CIOT.
    for (int i : {2, 3, 4}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(p[i].contains(QStringLiteral("CIOT")));
        EXPECT_TRUE(p[i].contains(QStringLiteral("CARTA FRETE")));
        EXPECT_TRUE(p[i].contains(U("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS")));
        EXPECT_TRUE(p[i].contains(U("NÃO VALE PARA RECEBIMENTO DE FRETE")));
        EXPECT_TRUE(p[i].contains(QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,")));
        EXPECT_FALSE(p[i].contains(U("RODOVIÁRIO DE BENS")));
    }

    // Each copy's bar code reads as the letter's 13 digits (series 1, number 701); the reader
    // merges equal symbols of one picture, so each third of the page is read on its own.
    const QString png = pasta.filePath(QStringLiteral("pagina"));
    // With -singlefile pdftoppm adds no page number to the name, so the picture is exactly
    // "pagina.png", as loaded next.
    Roda(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-f"),
                                      QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"),
                                      pdfs[0], png});
    const QImage pagina(png + QStringLiteral(".png"));
    // The result of pdftoppm is not checked, so a missing or unreadable picture is caught here,
    // before the crops below would work on an empty image.
    ASSERT_FALSE(pagina.isNull());
    // The first page as docs/edoc/carta-frete.png shows it.
    if (const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR"); !retratos.isEmpty())
        pagina.scaledToWidth(pagina.width() / 2, Qt::SmoothTransformation).convertToFormat(QImage::Format_Grayscale8).save(QDir(retratos).filePath(QStringLiteral("carta-frete.png")));
    for (int via = 0; via < 3; ++via) {
        const QString terco = pasta.filePath(QStringLiteral("via%1.png").arg(via));
        // Multiplying before dividing keeps the rounding from adding up: for a height of 2339 the
        // strips start at 0, 779 and 1559, each 779 rows high.
        pagina.copy(0, via * pagina.height() / 3, pagina.width(), pagina.height() / 3).save(terco);
        EXPECT_EQ(Roda(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), terco}).trimmed(),
                  QStringLiteral("CODE-128:0000000001701")) << "copy " << via + 1;
    }

    // The entry notes: one per printed CT-e, never a second one for the same letters.
    carta->geraNotaEntradaCartaFrete();
    // The method takes no ids, so it works from what this same object printed before. 703 and 705
    // are absent because they did not print, and 701 and 702 appear once despite their two cargo
    // rows.
    EXPECT_EQ(notasGeradas(), (QStringList{QStringLiteral("701"), QStringLiteral("702"), QStringLiteral("704")}));
    carta->geraNotaEntradaCartaFrete();
    EXPECT_EQ(notasGeradas().size(), 3);
}

TEST_F(CartaFreteTest, ReprintsFollowTheListAndTheDraftBox)
{
    // One earlier print each, by another user, makes both letters reprints in every case below.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data)
        VALUES (nextval('tulva_fis.sq_cte_carta_frete_emissao'), 801, 'OUTRO', localtimestamp(0)),
               (nextval('tulva_fis.sq_cte_carta_frete_emissao'), 802, 'OUTRO', localtimestamp(0)))"));
    struct Caso {
        const char* nome;
        bool listado;
        int resposta;          // the dialog's button, 0: not asked
        bool rascunho;         // the draft box as left
        int pdfs;              // reports made
        bool semValor;
        qint64 emissoesDepois; // of letter 801
    } casos[] = {
        {"unlisted user", false, 0, true, 1, true, 1},
        {"listed, draft", true, QMessageBox::Yes, true, 1, true, 1},
        {"listed, box cleared", true, QMessageBox::Yes, false, 1, false, 2},
        {"listed, No", true, QMessageBox::No, true, 0, false, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case starts again from one recorded print per letter and an unlisted user.
        // Repeating the name is fine in PostgreSQL, where the newest savepoint of that name is the
        // one used.
        banco->execute(QStringLiteral("SAVEPOINT caso"));
        if (c.listado) listarUsuario();
        pdfs.clear();
        // Made anew for each case, so modalRuns counts this case's dialogs alone.
        test::ScriptedUi ui;
        QString pergunta;
        bool rascunhoInicial = false;
        // A handler is set just where a question is expected; the unlisted case must run through
        // without one.
        if (c.resposta)
            ui.onModal([&](QDialog& d) {
                pergunta = d.findChild<QLabel*>(QStringLiteral("lblMensagem"))->text();
                auto* box = d.findChild<QCheckBox*>(QStringLiteral("chkModoRascunho"));
                // Read before the box is changed, to prove that the dialog opens with draft
                // already chosen.
                rascunhoInicial = box->isChecked();
                box->setChecked(c.rascunho);
                // Clicks the dialog's own button, so its real code sets the result that is
                // returned next.
                d.findChild<QPushButton*>(c.resposta == QMessageBox::Yes ? QStringLiteral("btnYes") : QStringLiteral("btnNo"))->click();
                return d.result();
            });
        carta->imprimeCartaFrete({701, 702}, false);

        EXPECT_EQ(ui.modalRuns(), c.resposta ? 1 : 0);
        if (c.resposta) {
            // One question covers all the letters. Each is named by series and number run
            // together: series 1 and number 701 give 1701.
            EXPECT_EQ(pergunta, U("Carta Frete  Nº [1701, 1702] já impressa.\nDeseja reimprimir?"));
            EXPECT_TRUE(rascunhoInicial);
        }
        ASSERT_EQ(pdfs.size(), c.pdfs);
        // Answering No makes no report, so there is no pdfs[0] to read in that case.
        if (c.pdfs) {
            const QStringList p = paginas(pdfs[0]);
            ASSERT_EQ(p.size(), 4);
            for (const QString& pagina : p) EXPECT_EQ(pagina.count(QStringLiteral("Sem Valor")), c.semValor ? 3 : 0);
            EXPECT_EQ(impressoes.last(), false);
        }
        // A definitive reprint adds a row to the earlier one, 1 + 1 = 2, for each letter; drafts
        // and refusals leave it at 1.
        EXPECT_EQ(emissoes(801), c.emissoesDepois);
        EXPECT_EQ(emissoes(802), c.emissoesDepois);
        banco->execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

TEST_F(CartaFreteTest, FirstPrintAfterADraftReprintShowsNoSemValor)
{
    // Letter 801 alone gets an earlier print, so in the same object 701 is a reprint and 702 a
    // first print.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data)
        VALUES (nextval('tulva_fis.sq_cte_carta_frete_emissao'), 801, 'OUTRO', localtimestamp(0)))"));
    test::ScriptedUi ui;
    carta->imprimeCartaFrete({701}, true);   // an unlisted user's reprint: "Sem Valor"
    carta->imprimeCartaFrete({702}, true);   // a first print in the same window
    ASSERT_EQ(pdfs.size(), 2);
    EXPECT_EQ(paginas(pdfs[0])[0].count(QStringLiteral("Sem Valor")), 3);
    // The mark set for the draft must not carry over to the next report made by the same
    // CartaFrete.
    EXPECT_EQ(paginas(pdfs[1])[0].count(QStringLiteral("Sem Valor")), 0);
}

TEST_F(CartaFreteTest, APrintThatFailsRecordsNothing)
{
    test::ScriptedUi ui;
    // Fails at the output step, as a printer would. It is not an SQL error, so the transaction
    // stays usable for the counts below.
    carta->saida = [](RelatorioCartaFrete&, bool) { throw platform::Error(QStringLiteral("impressora fora de linha")); };
    // The error must reach the caller rather than be swallowed, and no print may remain recorded
    // for either letter.
    EXPECT_THROW(carta->imprimeCartaFrete({701, 702}, true), platform::Error);
    EXPECT_EQ(emissoes(801), 0);
    EXPECT_EQ(emissoes(802), 0);
}

TEST_F(CartaFreteTest, HeaderRemovalShowsTheHeaderOnlyWithACiot)
{
    // Switches on retirar_cabecalho_carta_frete for the issuing carrier; the other tests run
    // without this row.
    banco->execute(QStringLiteral(
        "INSERT INTO tulva_ven.parametros (codigo_empresa, sequencial_transportadora, retirar_cabecalho_carta_frete) "
        "VALUES (99921, 9201, 1)"));
    test::ScriptedUi ui;
    carta->imprimeCartaFrete({701, 702}, true);
    ASSERT_EQ(pdfs.size(), 1);
    const QStringList p = paginas(pdfs[0]);
    ASSERT_EQ(p.size(), 4);
    // With the CIOT (701): the header stays, the contract label goes.
    EXPECT_EQ(p[0].count(QStringLiteral("TRANSPORTADORA EMITENTE LTDA")), 3);
    // Each letter takes two pages, one per cargo row, so p[0] is the first page of 701 and p[2]
    // the first of 702.
    EXPECT_TRUE(p[0].contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
    EXPECT_TRUE(p[0].contains(U("RODOVIÁRIO DE BENS")));
    EXPECT_FALSE(p[0].contains(QStringLiteral("CONTRATO DE TRANSPORTES")));
    // Without it (702): header, titles and contract label all hidden; the rest prints.
    EXPECT_FALSE(p[2].contains(QStringLiteral("TRANSPORTADORA EMITENTE LTDA")));
    EXPECT_FALSE(p[2].contains(QStringLiteral("ADIANTAMENTO DE FRETE")));
    EXPECT_FALSE(p[2].contains(QStringLiteral("CARTA FRETE")));
    EXPECT_TRUE(p[2].contains(QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,")));
}

TEST_F(CartaFreteTest, EntryNotesSkipReprintedLettersThatHaveOne)
{
    // Both letters were printed before, but just 801 already has an entry note, of origin 'C'.
    Executa(*banco, QStringLiteral(R"(
        INSERT INTO tulva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data)
        VALUES (nextval('tulva_fis.sq_cte_carta_frete_emissao'), 801, 'OUTRO', localtimestamp(0)),
               (nextval('tulva_fis.sq_cte_carta_frete_emissao'), 802, 'OUTRO', localtimestamp(0));
        INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, origem, sequencial_carta_frete) VALUES (9801, 'C', 801))"));
    test::ScriptedUi ui;
    // The user is not listed, so both come out as drafts without a question.
    carta->imprimeCartaFrete({701, 702}, true);
    carta->geraNotaEntradaCartaFrete();
    // A draft reprint still counts for the entry notes: 702 gets the one it lacked, and 701 gets
    // no second one.
    EXPECT_EQ(notasGeradas(), QStringList{QStringLiteral("702")});
}
