// The text-file duplicatas on the invoiced-notes browser over the seed boletos_matriciais (note
// 8121 of romaneio 81 and its titles 8121-8123, here of a card species): the printer file reaches
// the print folder straight from memory, a block per row read back at the form's lines, the titles
// marked 'I' once it left; the notes' payment conditions when the selection finds no title.
#include "layouts/duplicatas_boletos/Duplicatas.h"
#include "layouts/duplicatas_boletos/DuplicataTexto.h"

#include "fiscal_docs/outputs/ExecucaoDocumentos.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/Digitos.h"
#include "frame/FrameTestSupport.h"
#include "invoicing/TF_Nota_Faturada.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QDialog>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <map>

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
    // What a block prints of one duplicata, read from the seeded rows by the test's own statement.
    struct Esperada {
        QString nota, valor, titulo, emissao, vencimento, razao, endereco, bairro, cep, cgc, ie, cidade, uf;
        double numero = 0;
    };
    // `sql` gives, in print order: the note's number, the value, the title's number, the issue and
    // due dates, then the customer's name, street, house number, neighbourhood, CEP, CNPJ, state
    // registration, city and UF.
    QList<Esperada> semeadas(const char* sql)
    {
        const platform::Result r = banco().exec(QString::fromUtf8(sql));
        QList<Esperada> linhas;
        for (int i = 0; i < r.rowCount(); ++i) {
            Esperada e;
            e.nota = QString("%1").arg(r.value(i, 0).toLongLong(), 6, 10, QChar('0'));
            e.numero = r.value(i, 1).toDouble();
            e.valor = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(e.numero, 'f', 2);
            e.titulo = r.value(i, 2).toString();
            e.emissao = r.value(i, 3).toDate().toString("dd/MM/yyyy");
            e.vencimento = r.value(i, 4).toDate().toString("dd/MM/yyyy");
            e.razao = r.value(i, 5).toString();
            e.endereco = r.value(i, 6).toString() + " " + r.value(i, 7).toString();
            e.bairro = r.value(i, 8).toString();
            e.cep = r.value(i, 9).toString();
            e.cgc = r.value(i, 10).toString();
            e.ie = r.value(i, 11).toString();
            e.cidade = r.value(i, 12).toString();
            e.uf = r.value(i, 13).toString();
            linhas << e;
        }
        return linhas;
    }
    // Every line of the printed file against the form's table filled with the seeded rows: a block
    // of 36 lines a row (ESC SI first, the fields at their lines, every other line empty), then
    // the closing ESC DC2 line.
    static void LeBlocos(const QStringList& impresso, FormaDuplicataTexto forma, const QList<Esperada>& linhas)
    {
        ASSERT_EQ(impresso.size(), linhas.size() * 36 + 1);
        for (int n = 0; n < linhas.size(); ++n) {
            const Esperada& e = linhas[n];
            // The words of frame::ValorPorExtenso, a to z upper-cased, in lines of 90.
            QString palavras = frame::ValorPorExtenso(e.numero);
            for (QChar& c : palavras)
                if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
            const QStringList w{palavras.mid(0, 90), palavras.mid(90, 90), palavras.mid(180, 90)};
            auto titulo = [&e](int a, int b, int c, int d) {
                return QString(a, ' ') + e.nota + QString(b, ' ') + e.valor + QString(c, ' ') + e.titulo + QString(d, ' ') + e.vencimento;
            };
            std::map<int, QString> campos;
            auto em = [](int margem, const QString& t) { return QString(margem, ' ') + t; };
            switch (forma) {
            case FormaDuplicataTexto::Sorvane:
                campos = {{6, em(90, e.emissao)}, {10, titulo(38, 17, 17, 9)}, {17, em(47, e.razao)}, {18, em(47, e.endereco)},
                          {19, em(47, e.cidade.trimmed() + QString(54, ' ') + e.uf)},
                          {20, em(47, e.cidade + " - " + e.uf + QString(43, ' ') + e.cep)}, {21, em(47, e.endereco)},
                          {22, em(47, e.cgc + QString(43, ' ') + e.ie)},
                          {25, em(47, w[0])}, {26, em(47, w[1])}, {27, em(47, w[2])}};
                break;
            case FormaDuplicataTexto::Coribanta:
                campos = {{7, em(98, e.emissao)}, {11, titulo(35, 17, 17, 13)}, {16, em(39, e.razao)},
                          {17, em(39, e.endereco.trimmed().leftJustified(66, ' ', true) + QString(10, ' ') + e.bairro)},
                          {18, em(39, e.cidade.trimmed().leftJustified(62, ' ', true) + QString(3, ' ') + e.uf + QString(8, ' ') + e.cep)},
                          {19, em(39, e.cidade + " - " + e.uf)}, {20, em(39, e.cgc + QString(44, ' ') + e.ie)},
                          {22, em(39, w[0])}, {23, em(39, w[1])}, {24, em(39, w[2])}};
                break;
            case FormaDuplicataTexto::Morvelo:
                campos = {{8, em(90, e.emissao)}, {11, titulo(38, 17, 17, 9)}, {16, em(47, e.razao)}, {17, em(47, e.endereco)},
                          {18, em(47, e.cidade.trimmed() + QString(11, ' ') + e.uf + QString(8, ' ') + e.cep)},
                          {19, em(47, e.cidade + " - " + e.uf)}, {20, em(47, e.cgc + QString(43, ' ') + e.ie)},
                          {22, em(47, w[0])}, {23, em(47, w[1])}, {24, em(47, w[2])}};
                break;
            }
            for (int i = 1; i <= 36; ++i) {
                const QString esperado = i == 1 ? QStringLiteral("\x1b\x0f") : (campos.count(i) ? campos.at(i) : QString());
                EXPECT_EQ(impresso[n * 36 + i - 1], esperado) << "block " << n + 1 << " line " << i;
            }
        }
        EXPECT_EQ(impresso.last(), QStringLiteral("\x1b\x12"));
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

// The titles of note 8121 and their customer, by title number.
const char* const kTitulosSemeados = R"(
    SELECT n.nota_saida, t.valor, t.numero_titulo, n.data_emissao, t.data_vencimento, c.razao_social, c.endereco, c.numero,
           c.bairro, c.cep, c.cpf_cnpj, c.inscricao_estadual, c.cidade, c.uf
      FROM tulva_fin.titulo_receber t
      JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber
      JOIN tulva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida
      JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida = 8121
     ORDER BY t.numero_titulo)";

// The instalments of note 8121's payment condition: the note's number and total, due its days
// after the issue.
const char* const kParcelasSemeadas = R"(
    SELECT n.nota_saida, n.valor_total_nota, CAST(n.nota_saida AS text), n.data_emissao,
           n.data_emissao + pc.quantidade_dias * interval '1 day', c.razao_social, c.endereco, c.numero,
           c.bairro, c.cep, c.cpf_cnpj, c.inscricao_estadual, c.cidade, c.uf
      FROM tulva_mat.nota_saida n
      JOIN tulva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
      JOIN tulva_ven.condicao_pagamento cp ON cp.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
      JOIN tulva_ven.parcela_condicao pc ON pc.codigo_condicao_pagamento = cp.codigo_condicao_pagamento
      JOIN tulva_fin.cliente c ON c.codigo_cliente = n.codigo_cliente
     WHERE n.sequencial_nota_saida = 8121
     ORDER BY pc.quantidade_dias)";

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
    LeBlocos(l, FormaDuplicataTexto::Sorvane, semeadas(kTitulosSemeados));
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
    LeBlocos(l, FormaDuplicataTexto::Morvelo, semeadas(kParcelasSemeadas));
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
    LeBlocos(l, FormaDuplicataTexto::Coribanta, semeadas(kParcelasSemeadas));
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

// The Documents run hands the configured duplicata the e-Doc console's variable: Sorvane refuses
// it naming the layout, and the refusal ends the run with nothing printed or marked and the run's
// keys cleared.
void SorvaneExportada(void* formulario) { ChamaDuplicata(&ImpressaoDuplicataSorvane, "sorvane", formulario); }

TEST_F(DuplicatasNavegador, TheDocumentsRunsConsoleIsRefusedNamingTheLayout)
{
    const platform::ExportEntry exportacoes[] = {
        {"ex_impressao_duplicata_sorvane", platform::ExportKind::ImpressaoDuplicata, reinterpret_cast<void*>(&SorvaneExportada)}};
    const platform::ExportTable anterior = platform::exportTable();
    platform::setExportTable(exportacoes);
    banco().execute("UPDATE tulva.config_tulva SET imprime_duplicata = 'ex_impressao_duplicata_sorvane'");
    banco().execute("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, numero_documento, codigo_empresa)"
                    " VALUES (98121, 'A', 1, 5004, 1)");
    banco().execute("UPDATE tulva_mat.nota_saida SET id_nota_fiscal = 98121 WHERE sequencial_nota_saida = 8121");
    fiscal_docs::console::TF_eDoc console(nullptr, fiscal_docs::console::ConfiguracaoEdoc{});
    fiscal_docs::console::TF_eDoc* variavel = &console;
    fiscal_docs::outputs::PassosDocumentos passos;
    passos.janela = &variavel;
    QString recusa;
    try {
        fiscal_docs::outputs::ExecutaDocumentosNFe(banco(), {98121}, passos);
    } catch (const platform::Error& e) {
        recusa = QString::fromUtf8(e.what());
    }
    platform::setExportTable(anterior);
    EXPECT_EQ(recusa, QString::fromUtf8("A duplicata sorvane imprime só a partir das notas faturadas."));
    EXPECT_FALSE(QDir(impressos).exists() && !QDir(impressos).entryList(QDir::Files).isEmpty()) << "nothing printed";
    EXPECT_EQ(situacoes(), "G G G");
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva.clausula_in WHERE chave IN (7, 8, 9)").toInt(), 0);
}

} // namespace
