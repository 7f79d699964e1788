// The pre-printed boletos headless on real PostgreSQL over the seed boletos_matriciais: the
// invoicing console ("&Boleto", matrix method) and the boleto print window ("&Imprimir") reach the
// routine their bank names with their own dataset and printer; each form's golden picture is read
// back at the positions of its table against values worked out from the seed; the titles take the
// typed first number plus their position, kept only once the job left.
#include "layouts/duplicatas_boletos/Boletos.h"

#include "frame/FrameTestSupport.h"
#include "invoicing/TF_Faturamento.h"
#include "invoicing/TF_Nota_Faturada_Detalhe_Impressao.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/Exports.h"
#include "platform/PrintingTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "platform/printing/PageSource.h"
#include "platform/printing/RawPrint.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TextoMatricial.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::layouts::duplicatas_boletos;

namespace {

// The exports as the libraries define them (Library.cpp): the body on the caller's two variables.
template <void (*Corpo)(platform::Query&, platform::MatrixPrinter&)>
void Exporta(void* boletos, void* impressora)
{
    ChamaBoleto(Corpo, boletos, impressora);
}

const platform::ExportEntry kBoletos[] = {
    {"ex_impressao_boleto_morvelo", platform::ExportKind::ImpressaoBoleto, reinterpret_cast<void*>(&Exporta<&ImpressaoBoletoMorvelo>)},
    {"ex_imprime_boletos_nota_saida_banco_do_brasil", platform::ExportKind::ImpressaoBoleto,
     reinterpret_cast<void*>(&Exporta<&ImprimeBoletosNotaSaidaBancoDoBrasil>)},
    {"ex_imprime_boletos_nota_saida_bradesco", platform::ExportKind::ImpressaoBoleto,
     reinterpret_cast<void*>(&Exporta<&ImprimeBoletosNotaSaidaBradesco>)},
    {"ex_imprime_boletos_nota_saida_credinosp", platform::ExportKind::ImpressaoBoleto,
     reinterpret_cast<void*>(&Exporta<&ImprimeBoletosNotaSaidaCredinosp>)},
    {"ex_imprime_boletos_nota_saida_real", platform::ExportKind::ImpressaoBoleto,
     reinterpret_cast<void*>(&Exporta<&ImprimeBoletosNotaSaidaReal>)},
};

struct Posicao {
    int linha, coluna;
    const char* texto;
};

class BoletosMatriciais : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber", "faturamento", "boletos_matriciais"});
    }
    void SetUp() override
    {
        platform::setExportTable(kBoletos);
        banco().execute("BEGIN");
    }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setExportTable({});
        platform::setRawPrintProgram("lp");
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // The seed's titles of bank `b`.
    void noBanco(int b) { banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = :b WHERE sequencial_titulo_receber IN (8121, 8122, 8123)", {{"b", b}}); }
    // The console's matrix print of romaneio 81 from the first number, for bank `b`.
    void imprimePeloConsole(invoicing::TF_Faturamento& console, int b, double primeiro)
    {
        console.ImprimeBoletos({81, 81, primeiro, double(b), QDate(2026, 3, 20), "M"});
    }
    // The numbers and situations of the seed's titles, in title order.
    QString numeros()
    {
        return banco().scalar("SELECT string_agg(coalesce(numero_titulo_banco, '-') || ':' || coalesce(situacao, '-'), ' '"
                              " ORDER BY numero_titulo) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (8121, 8122, 8123)")
            .toString();
    }
    static QString golden(const platform::MatrixPrinter& impressora, const QString& nome)
    {
        EXPECT_TRUE(impressora.lastDocument().has_value());
        if (!impressora.lastDocument()) return {};
        test::expectGolden(nome, impressora.lastDocument()->picture());
        QFile f(QStringLiteral(TULVA_GOLDEN_DIR "/") + nome);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static void LeNaFigura(const QString& figura, int pagina, const std::vector<Posicao>& posicoes)
    {
        for (const Posicao& p : posicoes) {
            const QString esperado = QString::fromUtf8(p.texto);
            EXPECT_EQ(test::NaFigura(figura, pagina, p.linha, p.coluna, int(esperado.size())), esperado)
                << "page " << pagina << " " << p.linha << "," << p.coluna;
        }
    }
    // A text ending at column c of a line: it starts at c + 1 minus its length.
    static Posicao terminaEm(int linha, int c, const char* texto) { return {linha, c + 1 - int(strlen(texto)), texto}; }
    int trabalhos() const { return int(QDir(impressos).entryList(QDir::Files).size()); }
    static void salvaRetrato(const platform::MatrixPrinter& p, const char* nome)
    {
        const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
        if (!retratos.isEmpty() && p.lastDocument())
            platform::pageImage(*p.lastDocument(), 0, 110).save(QDir(retratos).filePath(QString::fromUtf8(nome)));
    }

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath("impressos");
    test::ConfiguracaoDaVez configuracao{{{"impressao/pasta_arquivos", impressos}}};
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    test::AnsweringPrintServices impressoras;
};

// Banco do Brasil from the console, first number 7: a page a title in title order, numbered 7, 8
// and 9 on the form and on the titles; 12.345,50 ends at column 80; the console's printer set to
// 12 cpi, 82 columns, 24 lines.
TEST_F(BoletosMatriciais, BancoDoBrasilFromTheConsoleNumbersTheThreeTitlesFrom7)
{
    noBanco(1);
    invoicing::TF_Faturamento console;
    console.AtualizaLista();
    imprimePeloConsole(console, 1, 7);
    EXPECT_EQ(numeros(), "7:I 8:I 9:I");
    EXPECT_EQ(trabalhos(), 1);
    EXPECT_EQ(impressoras.dialogs, 1) << "the printer's dialog, once";
    const QString figura = golden(console.RDprint, "boleto_banco_do_brasil.txt");
    ASSERT_EQ(console.RDprint.lastDocument()->pages.size(), 3u);
    EXPECT_TRUE(figura.startsWith("page 1 of 3: 24 lines x 82 columns, S12cpp, 6 lines per inch"));
    EXPECT_TRUE(figura.contains("  2,67 [negrito,comp12] \"10/04/2026\"\n"));
    LeNaFigura(figura, 1, {
        {2, 67, "10/04/2026"}, {5, 2, "10/03/2026"}, {5, 14, "5004-1"}, {5, 38, "DM"}, {5, 47, "N"}, {5, 51, "10/03/2026"},
        terminaEm(6, 80, "12.345,50"), {8, 2, "7 "},
        {9, 2, "Permanencia por dia: R$ 40,74"},
        {10, 2, "Apos o vencimento pagar somente no Banco do Brasil."},
        {11, 2, "CNPJ cedente : 12.345.678/0001-90"},
        {12, 2, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
        {15, 6, "ALFA COMERCIO DE CARNES, LTDA, 11.111.111/0001-11"},
        {16, 6, "Rua das Palmeiras, 455 - Jardim dos Estados"},
        {17, 6, "79002-120 - Campo Grande"}, terminaEm(17, 80, "31/31"),
    });
    LeNaFigura(figura, 2, {{5, 14, "5004-2"}, terminaEm(6, 80, "1.234,50"), {8, 2, "8 "}, {9, 2, "Permanencia por dia: R$ 4,07"}});
    LeNaFigura(figura, 3, {{5, 14, "5004-3"}, terminaEm(6, 80, "300,00"), {8, 2, "9 "}});
    EXPECT_EQ(console.RDprint.TamanhoQteLinhas, 24);
    EXPECT_EQ(console.RDprint.FonteTamanhoPadrao, platform::Pitch::S12cpp);
}

// Bradesco from the boleto print window: the window's own dataset and printer; the numbers on
// line 10; the discount and daily interest; the additional fee only on 5004-3, whose 300,00 is
// below the species' minimum of 500,00.
TEST_F(BoletosMatriciais, BradescoFromTheWindowPrintsTheFeeLineOnlyBelowTheMinimum)
{
    noBanco(237);
    invoicing::TF_Nota_Faturada_Detalhe_Impressao j;
    j.Abre(1, 81, false);
    j.show();
    j.boleto_1->setValue(7);
    j.boleto_2->setValue(7);
    j.CurrencyEdit1->setValue(237);
    j.b_imprimirClick();
    EXPECT_EQ(numeros(), "7:I 8:I 9:I");
    const QString figura = golden(j.RDprint, "boleto_bradesco.txt");
    ASSERT_EQ(j.RDprint.lastDocument()->pages.size(), 3u);
    LeNaFigura(figura, 1, {
        {1, 68, "10/04/2026"}, {2, 1, "Campo Grande"}, {5, 1, "10/03/2026"}, {5, 13, "5004-1"}, {5, 43, "10/03/2026"},
        terminaEm(6, 77, "12.345,50"),
        {8, 1, "R$ 123,46"}, {8, 23, "05/04/2026"}, {8, 35, "R$ 40,74"},
        {10, 1, "7 "}, {11, 1, "CNPJ cedente: 12.345.678/0001-90"}, {12, 1, "PROTESTAR 05 DIAS APÓS O VENCIMENTO"},
        {13, 1, "                "},
        {15, 5, "ALFA COMERCIO DE CARNES, LTDA - 11.111.111/0001-11"},
        {16, 5, "Rua das Palmeiras, 455 - Jardim dos Estados"},
        {17, 5, "79002-120 - Campo Grande - MS"}, terminaEm(17, 77, "31/31"),
    });
    LeNaFigura(figura, 2, {{10, 1, "8 "}, {13, 1, "                "}});
    LeNaFigura(figura, 3, {{10, 1, "9 "}, terminaEm(6, 77, "300,00"), {13, 1, "Taxa Adicional: 2,50"}});
    salvaRetrato(j.RDprint, "boleto-bradesco.png");
}

// Credinosp and Real print the observation line (the title's OBSERVACAO2 rows after
// "Nota Fiscal: ") only with CODIGO_COOPERATIVA above 0; Credinosp sets 32 lines at 8 lines per
// inch on the caller's printer and leaves them so.
TEST_F(BoletosMatriciais, CredinospAndRealPrintTheObservationLineOnlyForACooperative)
{
    struct Caso {
        int banco;
        int cooperativa;
        const char* golden;
        int linhaObservacao;
    };
    const Caso casos[] = {
        {3331, 0, nullptr, 15},
        {3331, 3, "boleto_credinosp.txt", 15},
        {356, 0, nullptr, 12},
        {356, 3, "boleto_real.txt", 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.banco << " cooperativa " << c.cooperativa);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva.config_tulva SET codigo_cooperativa = :c", {{"c", c.cooperativa}});
        noBanco(c.banco);
        invoicing::TF_Faturamento console;
        console.AtualizaLista();
        imprimePeloConsole(console, c.banco, 20);
        EXPECT_EQ(numeros(), "20:I 21:I 22:I");
        ASSERT_TRUE(console.RDprint.lastDocument().has_value());
        const QString figura = c.golden ? golden(console.RDprint, c.golden) : console.RDprint.lastDocument()->picture();
        const QString observacao = c.cooperativa > 0 ? "Nota Fiscal: 5004/5005" : "";
        EXPECT_EQ(test::NaFiguraAteOFim(figura, 1, c.linhaObservacao, 1), observacao);
        EXPECT_EQ(test::NaFiguraAteOFim(figura, 2, c.linhaObservacao, 1), "") << "5004-2 has no observation row";
        if (c.banco == 3331) {
            EXPECT_TRUE(figura.startsWith("page 1 of 3: 32 lines x 82 columns, S12cpp, 8 lines per inch"));
            EXPECT_EQ(console.RDprint.TamanhoQteLinhas, 32);
            EXPECT_EQ(console.RDprint.TamanhoQteLPP, platform::LinesPerInch::Oito);
            LeNaFigura(figura, 1, {
                {3, 62, "10/04/2026"}, {7, 1, "10/03/2026"}, {7, 13, "5004-1"}, {7, 44, "10/03/2026"}, terminaEm(9, 69, "12.345,50"),
                {12, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA"}, {13, 1, "DE 5% AO MES"},
                {21, 3, "ALFA COMERCIO DE CARNES, LTDA - 11.111.111/0001-11"},
                {22, 3, "Rua das Palmeiras, 455 - Jardim dos Estados"}, {23, 3, "79002-120 - Campo Grande - MS"},
            });
        } else {
            EXPECT_TRUE(figura.startsWith("page 1 of 3: 24 lines x 82 columns, S12cpp, 6 lines per inch"));
            LeNaFigura(figura, 1, {
                {2, 1, "Campo Grande"}, {2, 68, "10/04/2026"}, {6, 1, "10/03/2026"}, {6, 13, "5004-1"}, {6, 47, "10/03/2026"},
                terminaEm(7, 77, "12.345,50"), {9, 1, "APOS O VENCIMENTO COBRAR COMISSAO DE PERMANENCIA DE 5%"}, {10, 1, "AO MES"},
                {15, 5, "ALFA COMERCIO DE CARNES, LTDA - 11.111.111/0001-11"},
                {16, 5, "Rua das Palmeiras, 455 - Jardim dos Estados"}, {17, 5, "79002-120 - Campo Grande - MS"},
            });
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Morvelo's boleto form on the caller's printer as it is: 1001 to 1003 in title order, 1.234,50
// ending at column 71, the interest of a day VALOR x MORA, the fixed texts as deployed; one title
// prints one page. The printer's dialog is asked and its answer not used.
TEST_F(BoletosMatriciais, MorveloNumbersFrom1001AndPrintsTheDaysInterest)
{
    banco().execute("UPDATE tulva_fin.banco SET procedure_imprime_boleto = 'ex_impressao_boleto_morvelo' WHERE codigo_banco = 1");
    // 1000,00 at 0,33 % a day: 3,30 of a day's interest.
    banco().execute("UPDATE tulva_fin.titulo_receber SET valor = 1000 WHERE sequencial_titulo_receber = 8123");
    noBanco(1);
    invoicing::TF_Faturamento console;
    console.AtualizaLista();
    impressoras.acceptDialog = false;
    imprimePeloConsole(console, 1, 1001);
    EXPECT_EQ(numeros(), "1001:I 1002:I 1003:I");
    const QString figura = golden(console.RDprint, "boleto_morvelo.txt");
    ASSERT_EQ(console.RDprint.lastDocument()->pages.size(), 3u);
    EXPECT_TRUE(figura.startsWith("page 1 of 3: 24 lines x 82 columns, S12cpp, 6 lines per inch"));
    LeNaFigura(figura, 1, {
        {2, 2, "Campo Grande"}, {2, 62, "10/04/2026"}, {6, 2, "10/03/2026"}, {6, 14, "5004-1"}, {6, 30, "DUPL."}, {6, 39, "N"},
        terminaEm(7, 71, "12.345,50"), {9, 36, "R$ 40,74"},
        {11, 2, "PROTESTAR APOS 03 DIAS DO VENCIMENTO"}, {12, 2, "NAO EFETUAR DEPOSITOS"},
        {16, 9, "ALFA COMERCIO DE CARNES, LTDA, 11.111.111/0001-11"},
        {17, 9, "Rua das Palmeiras, 455 - Jardim dos Estados"}, {18, 9, "79002-120 - Campo Grande"},
    });
    LeNaFigura(figura, 2, {terminaEm(7, 71, "1.234,50"), {9, 36, "R$ 4,07"}});
    LeNaFigura(figura, 3, {terminaEm(7, 71, "1.000,00"), {9, 36, "R$ 3,30"}});

    // One title: one page.
    banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = NULL WHERE sequencial_titulo_receber IN (8122, 8123)");
    imprimePeloConsole(console, 1, 2001);
    ASSERT_TRUE(console.RDprint.lastDocument().has_value());
    EXPECT_EQ(console.RDprint.lastDocument()->pages.size(), 1u);
    EXPECT_EQ(numeros(), "2001:I 1002:I 1003:I");
}

// A job the print system refuses raises its error and keeps no number nor situation; the
// caller's open transaction stays open with its own work in it.
TEST_F(BoletosMatriciais, ARefusedJobStoresNoNumberAndLeavesTheCallersTransactionOpen)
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
    noBanco(237);
    banco().execute("UPDATE tulva_fin.titulo_receber SET observacao = 'antes' WHERE sequencial_titulo_receber = 8111");
    invoicing::TF_Faturamento console;
    console.AtualizaLista();
    EXPECT_THROW(imprimePeloConsole(console, 237, 7), platform::Error);
    EXPECT_EQ(numeros(), "-:G -:G -:G");
    EXPECT_TRUE(banco().inTransaction());
    EXPECT_EQ(banco().scalar("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 8111").toString(), "antes");
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

// A routine handed no dataset refuses before anything prints.
TEST_F(BoletosMatriciais, ARoutineWithoutTheCallersDatasetIsRefused)
{
    platform::MatrixPrinter p;
    platform::Query* nenhum = nullptr;
    EXPECT_THROW(Exporta<&ImprimeBoletosNotaSaidaBradesco>(&nenhum, &p), platform::Error);
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
}

} // namespace
