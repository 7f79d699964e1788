// The text-file duplicatas on the invoiced-notes browser over the seed boletos_matriciais (note
// 8121 of romaneio 81 and its titles 8121-8123, here of a card species): the printer file reaches
// the print folder straight from memory, a block per row read back at the form's lines, the titles
// marked 'I' once it left; the notes' payment conditions when the selection finds no title.
#include "layouts/duplicatas_boletos/Duplicatas.h"
#include "layouts/duplicatas_boletos/DuplicataTexto.h"

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts::duplicatas_boletos;

namespace {

class DuplicatasNavegador : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::SemeiaSeFaltar(*banco, {"empresa", "empresa_permitida", "titulos_receber", "faturamento", "boletos_matriciais"},
                             "SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 8121");
    }
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA' WHERE id_especie_cobranca = 1221");
        banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_duplicata = 'G' WHERE sequencial_titulo_receber IN (8121, 8122, 8123)");
        // A payment condition of two instalments, 30 and 60 days, on order 813.
        banco().execute("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)"
                        " VALUES (8131, 8131, '30/60')");
        banco().execute("INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias)"
                        " VALUES (8131, 1, 30), (8131, 2, 60)");
        banco().execute("UPDATE tulva_ven.pedido SET sequencial_condicao_pagamento = 8131, sequencial_romaneio = 81 WHERE sequencial_pedido = 813");
        navegador.AbreNotas(81);
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaIn(banco(), 0, 8121);
    }
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }
    // The one job of the print folder, as its lines without CR LF.
    QStringList impresso() const
    {
        const QStringList f = QDir(impressos).entryList(QDir::Files);
        EXPECT_EQ(f.size(), 1);
        if (f.isEmpty()) return {};
        QFile arquivo(QDir(impressos).filePath(f.first()));
        EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly));
        QStringList l = platform::fromAnsi(arquivo.readAll()).split("\r\n");
        l.removeLast();
        return l;
    }
    // The job's bytes against its golden file (one duplicata block after another, as the printer
    // reads them; CR LF and the control bytes as written).
    void golden(const char* nome) const
    {
        const QStringList f = QDir(impressos).entryList(QDir::Files);
        ASSERT_EQ(f.size(), 1);
        QFile arquivo(QDir(impressos).filePath(f.first()));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
        test::expectGolden(QString::fromUtf8(nome), QString::fromLatin1(arquivo.readAll()));
    }
    QString situacoes()
    {
        return banco().scalar("SELECT string_agg(coalesce(situacao_duplicata, '-'), ' ' ORDER BY numero_titulo)"
                              " FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (8121, 8122, 8123)").toString();
    }
    void chama(void (*corpo)(invoicing::TF_Nota_Faturada&))
    {
        QDialog* formulario = &navegador;
        ChamaDuplicata(corpo, "teste", &formulario);
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath("impressos");
    test::ConfiguracaoDaVez configuracao{{{"impressao/pasta_arquivos", impressos}}};
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    invoicing::TF_Nota_Faturada navegador;
};

QString b(int n) { return QString(n, u' '); }

// Sorvane over the browser's text (the card titles of the notes): a block per title in the
// selection's order, the closing line, the titles marked once the file left.
TEST_F(DuplicatasNavegador, SorvanesFileReachesTheQueueAndMarksTheTitles)
{
    ASSERT_TRUE(navegador.sql_impressao_duplicata.contains("'CA'")) << "the company is not FRIG: the card titles";
    chama(&ImpressaoDuplicataSorvane);
    const QStringList l = impresso();
    ASSERT_EQ(l.size(), 3 * 36 + 1);
    EXPECT_EQ(l[0], "\x1b\x0f");
    EXPECT_EQ(l[5], b(90) + "10/03/2026");
    EXPECT_EQ(l[9], b(38) + "005004" + b(17) + "12.345,50" + b(17) + "5004-1" + b(9) + "10/04/2026");
    EXPECT_EQ(l[16], b(47) + "ALFA COMERCIO DE CARNES, LTDA");
    EXPECT_EQ(l[36 + 9], b(38) + "005004" + b(17) + "1.234,50" + b(17) + "5004-2" + b(9) + "10/03/2026");
    EXPECT_EQ(l[72 + 9], b(38) + "005004" + b(17) + "300,00" + b(17) + "5004-3" + b(9) + "10/06/2026");
    EXPECT_EQ(l.last(), "\x1b\x12");
    EXPECT_EQ(situacoes(), "I I I");
    golden("duplicata_sorvane.txt");
}

// No card title for the note, and the romaneio has an order of commission type 3: the note's
// payment conditions, a row per instalment with the note's whole value, none marked; the
// browser's text stays, so a later print of notes with titles finds them.
TEST_F(DuplicatasNavegador, TheFallbackOnThePaymentConditionsServesThatPrintOnly)
{
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 1221");
    banco().execute("UPDATE tulva_fin.representante SET codigo_tipo_comissao = 3 WHERE codigo_representante = 31");
    const QString antes = navegador.sql_impressao_duplicata;
    chama(&ImpressaoDuplicataMorvelo);
    const QStringList l = impresso();
    ASSERT_EQ(l.size(), 2 * 36 + 1);
    EXPECT_EQ(l[10], b(38) + "005004" + b(17) + "13.880,00" + b(17) + "5004" + b(9) + "09/04/2026");
    EXPECT_EQ(l[36 + 10], b(38) + "005004" + b(17) + "13.880,00" + b(17) + "5004" + b(9) + "09/05/2026");
    EXPECT_EQ(situacoes(), "G G G");
    EXPECT_EQ(navegador.sql_impressao_duplicata, antes);
    golden("duplicata_morvelo.txt");
}

// The fallback of one print does not stay: the next print of the same browser, once the note has
// card titles, prints and marks them.
TEST_F(DuplicatasNavegador, AfterTheFallbackAPrintOfTitledNotesFindsTheTitles)
{
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 1221");
    banco().execute("UPDATE tulva_fin.representante SET codigo_tipo_comissao = 3 WHERE codigo_representante = 31");
    chama(&ImpressaoDuplicataSorvane);
    ASSERT_EQ(impresso().size(), 2 * 36 + 1);
    QDir(impressos).removeRecursively();
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA' WHERE id_especie_cobranca = 1221");
    chama(&ImpressaoDuplicataSorvane);
    const QStringList l = impresso();
    ASSERT_EQ(l.size(), 3 * 36 + 1);
    EXPECT_EQ(l[9], b(38) + "005004" + b(17) + "12.345,50" + b(17) + "5004-1" + b(9) + "10/04/2026");
    EXPECT_EQ(situacoes(), "I I I");
}

// Marchant orders (the agent is the customer's own entity, a commission of composition 'R') are
// not orders of commission type 3: no fallback, the file holds the closing line alone.
TEST_F(DuplicatasNavegador, MarchantOrdersDoNotFallBack)
{
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 1221");
    banco().execute("INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (8191, 'MARCHANT', 'R')");
    banco().execute("UPDATE tulva_fin.cliente SET id_entidade = 8191 WHERE codigo_cliente = 31");
    banco().execute("UPDATE tulva_fin.representante SET codigo_tipo_comissao = 8191, id_entidade = 8191 WHERE codigo_representante = 31");
    ASSERT_GT(banco().scalar("SELECT tulva_ven.qtd_marchant_romaneio(81)").toInt(), 0);
    chama(&ImpressaoDuplicataSorvane);
    EXPECT_EQ(impresso(), QStringList{"\x1b\x12"});
}

// Coribanta: a note whose order has no title prints an instalment a duplicata.
TEST_F(DuplicatasNavegador, CoribantaPrintsTheInstalmentsOfANoteWithoutTitles)
{
    banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 8121");
    chama(&ImpressaoDuplicataCoribanta);
    const QStringList l = impresso();
    ASSERT_EQ(l.size(), 2 * 36 + 1);
    EXPECT_EQ(l[10], b(35) + "005004" + b(17) + "13.880,00" + b(17) + "5004" + b(13) + "09/04/2026");
    EXPECT_EQ(l[36 + 10], b(35) + "005004" + b(17) + "13.880,00" + b(17) + "5004" + b(13) + "09/05/2026");
    EXPECT_EQ(l[16], b(39) + QString("Av. Central 10").leftJustified(66) + b(10) + "Centro");
    golden("duplicata_coribanta.txt");
}

// Coribanta's titles fall due as the installation prints them: data_vencimento_original under
// impressao_vencimento_fat 'O', else the current one.
TEST_F(DuplicatasNavegador, CoribantasDueDateFollowsTheInstallation)
{
    banco().execute("UPDATE tulva_fin.titulo_receber SET data_vencimento_original = '2026-04-20' WHERE sequencial_titulo_receber = 8121");
    for (const char* modo : {"O", "A"}) {
        SCOPED_TRACE(modo);
        QDir(impressos).removeRecursively();
        banco().execute("UPDATE tulva.config_tulva SET impressao_vencimento_fat = :m", {{"m", modo}});
        chama(&ImpressaoDuplicataCoribanta);
        const QStringList l = impresso();
        ASSERT_EQ(l.size(), 3 * 36 + 1);
        EXPECT_EQ(l[10], b(35) + "005004" + b(17) + "12.345,50" + b(17) + "5004-1" + b(13)
                             + (QString(modo) == "O" ? "20/04/2026" : "10/04/2026"));
    }
}

// A queue that refuses the file: the refusal raised, no title marked.
TEST_F(DuplicatasNavegador, ARefusedFileMarksNothing)
{
    test::ConfiguracaoDaVez semPasta{{{"impressao/pasta_arquivos", ""}}};
    const QString lp = pasta.filePath("lp");
    {
        QFile f(lp);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\ncat > /dev/null\necho 'lp: impressora fora de linha' >&2\nexit 1\n");
    }
    QFile::setPermissions(lp, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    platform::setRawPrintProgram(lp);
    EXPECT_THROW(chama(&ImpressaoDuplicataSorvane), platform::Error);
    platform::setRawPrintProgram("lp");
    EXPECT_EQ(situacoes(), "G G G");
}

// The browser's duplicata text by the company's line of business, the romaneio's distribution
// and its orders of commission type 3.
TEST_F(DuplicatasNavegador, TheBrowserChoosesEachOfTheFourTexts)
{
    using fiscal_docs::outputs::SqlDuplicata;
    using fiscal_docs::outputs::TextoDuplicata;
    struct Caso {
        const char* ramo;
        const char* distribuir;
        int tipoComissao;
        TextoDuplicata texto;
    };
    const Caso casos[] = {
        {"INDU", "C", 3, TextoDuplicata::ImpressaoDuplicata},
        {"FRIG", "C", 3, TextoDuplicata::Marchant},
        {"SOAP", "N", 3, TextoDuplicata::SemTitulo},
        {"FRIG", "N", 1, TextoDuplicata::MetodoC},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ramo << " " << c.distribuir << " " << c.tipoComissao);
        banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = :r WHERE codigo_empresa = 1", {{"r", c.ramo}});
        banco().execute("UPDATE tulva_ven.romaneio SET distribuir = :d WHERE sequencial_romaneio = 81", {{"d", c.distribuir}});
        banco().execute("UPDATE tulva_fin.representante SET codigo_tipo_comissao = :t WHERE codigo_representante = 31",
                        {{"t", c.tipoComissao}});
        navegador.AbreNotas(81);
        EXPECT_EQ(navegador.sql_impressao_duplicata, SqlDuplicata(c.texto));
    }
}

// A caller that hands another window (the Documents run hands its console's) is refused, naming
// the layout, before anything prints.
TEST_F(DuplicatasNavegador, AnotherWindowIsRefusedNamingTheLayout)
{
    QDialog outra;
    QDialog* formulario = &outra;
    try {
        ChamaDuplicata(&ImpressaoDuplicataSorvane, "ex_impressao_duplicata_sorvane", &formulario);
        FAIL() << "no refusal";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("ex_impressao_duplicata_sorvane"));
    }
    EXPECT_FALSE(QDir(impressos).exists() && !QDir(impressos).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(situacoes(), "G G G");
}

} // namespace
