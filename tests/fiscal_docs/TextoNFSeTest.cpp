// The RPS texts of both layouts on the `nfse` seed, through the real queries: goldens in
// golden/tx2/, each field read back by name against values computed here from the seed's rows.
#include "fiscal_docs/nfse/TextoNFSe.h"

#include "EmissaoSupport.h"
#include "GoldenTx2.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using test::CampoTx2;

namespace {

// Each test runs on one connection whose transaction TearDown rolls back, so the seed's rows and
// the texts a test stores don't reach the next test. Queries that check stored data must go
// through the same `banco`, since another connection would not see uncommitted rows.
class TextoNFSe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::SessaoEmpresaEmTransacao();
        // The seed goes in on the connection that is later handed to the generator, and only after
        // the transaction is open; seeded before that, its rows would outlive the rollback.
        test::Semeia(*banco, "nfse");
    }
    void TearDown() override { banco->rollback(); }

    // Builds a new generator for the whole batch `lote` but generates only note `id`, so a test
    // can read one note's text while its batch holds others. Only the lines left in the note's NFe
    // come back; the default `impressora` is an empty printer name.
    QStringList texto(qint64 id, const std::vector<qint64>& lote, const QString& impressora = {})
    {
        nfse::TextoNFSe t(*banco, lote, impressora);
        console::TNFe n;
        n.id_nota = static_cast<qint32>(id);
        t.gerarNFSe(n);
        return n.NFe;
    }
    // Rounds to cents, with halves going away from zero as std::round does.
    static double R2(double v) { return std::round(v * 100) / 100; }
    // Writes two decimals with a point whatever the locale, the form the text's values take: 9.75
    // gives "9.75" and 45 gives "45.00".
    static QString Valor(double v) { return QString::number(R2(v), 'f', 2); }

    std::unique_ptr<platform::Connection> banco;
};

} // namespace

TEST_F(TextoNFSe, TheCommonLayoutOfANoteWithItemsTitleAndAddresses)
{
    const QStringList l = texto(9101, {9101, 9102}, QStringLiteral("HP Fiscal"));
    test::ComparaComGoldenTx2(l, "nfse_9101_comum.txt");
    EXPECT_EQ(l.first(), QStringLiteral("INCLUIRRPS"));
    EXPECT_EQ(l.last(), QStringLiteral("SALVARRPS"));
    // The seed's two service items: 10 x 100.00 and 2 x 250.00.
    struct Item {
        double quantidade, unitario, total, basePis, pis, baseCofins, cofins, csll, irrf, inss, iss;
    };
    // The values follow the order of Item's fields: quantity, unit price, total, then base and
    // rate for PIS and for COFINS, then the rates of CSLL, IRRF, INSS and ISS. They repeat the
    // seed's rows by hand, so a change to the seed's items must be made here too.
    const Item itens[] = {{10, 100, 1000, 1000, 0.65, 1000, 3, 1, 1.5, 0, 2}, {2, 250, 500, 500, 0.65, 500, 3, 1, 1.5, 11, 3}};
    double pis = 0, cofins = 0, csll = 0, irrf = 0, inss = 0, quantidade = 0;
    for (const Item& i : itens) {
        // Each item's tax is rounded before it is added, so the expected total is a sum of whole
        // cents and not the rounding of a sum. PIS gives 6.50 + 3.25 = 9.75 and COFINS 30.00 +
        // 15.00 = 45.00.
        pis += R2(i.basePis * i.pis / 100);
        cofins += R2(i.baseCofins * i.cofins / 100);
        csll += R2(i.total * i.csll / 100);
        irrf += R2(i.total * i.irrf / 100);
        // Only the second item has an INSS rate, so the total is 0.00 + 500 x 11% = 55.00.
        inss += R2(i.total * i.inss / 100);
        quantidade += i.quantidade;
    }
    // Where the layout has one field for both items, the expected value is the greater of the two:
    // unit price 250.00 over 100.00, ISS rate 3.00 over 2.00. The quantity is the sum, 10 + 2 =
    // 12.
    const struct {
        const char* campo;
        QString valor;
    } campos[] = {
        {"NumeroRps", "15"}, {"SerieRps", "1"}, {"DataEmissao", "16/03/2026"}, {"TipoTributacao", "6"}, {"IssRetido", "2"},
        {"CodigoCidadePrestacao", "5002704"},
        {"InscricaoMunicipalPrestador", "555555"}, // company 1 is in homologation
        {"razaoSocialPrestador", QString::fromUtf8("Frigorífico Teste Ltda")}, {"CodigoTributacaoMunicipio", "0107"},
        {"DiscriminacaoServico", "DESOSSA"}, // the greatest description
        {"QuantidadeServicos", QString::number(quantidade)}, {"ValorUnitarioServico", "250.00"}, {"AliquotaISS", "3.00"},
        {"ValorPis", Valor(pis)}, {"ValorCofins", Valor(cofins)}, {"ValorCsll", Valor(csll)}, {"ValorIr", Valor(irrf)},
        {"ValorInss", Valor(inss)}, {"InscricaoMunicipalTomador", "IM-9601"}, {"RazaoSocialTomador", "Tomador Um Ltda"},
        {"EnderecoTomador", "Rua das Flores"}, {"NumeroTomador", "120"}, {"CodigoCidadeTomador", "5002704"},
        {"UfTomador", "MS"}, {"CepTomador", "79002100"}, {"TelefoneTomador", "6733334444"},
        {"CpfCnpjTomador", "11222333000181"}, {"InscricaoEstadualTomador", "283123456"}, {"idIntegracao", "9101"},
        {"dadosimpressao", QString::fromUtf8("NumeroFatura=000015-1|ValorTotalLiquido=1500.00|DataVencimentoFatura=15/04/2026"
                                             "|PrestacaoServ=xxxxx|ValorExtenso=mil e quinhentos reais"
                                             "|EndCobranca=Caixa Postal 55|Observacao=Servico de abate conforme contrato")},
        {"IMPRESSORA", "HP Fiscal"},
        {"EmailDestinatario", "a@um.com;b@um.com"}, {"EmailCCo", "t@tres.com"},
        {"Assunto", "NOTA FISCAL DE SERVICO ELETRONICA : 15"},
    };
    for (const auto& c : campos) EXPECT_EQ(CampoTx2(l, QString::fromLatin1(c.campo)), c.valor) << c.campo;
    // The key column is never a field.
    EXPECT_TRUE(CampoTx2(l, QStringLiteral("id_nota_fiscal")).isNull());
}

TEST_F(TextoNFSe, ACommonNoteWithoutTitlesOrAddresses)
{
    const QStringList l = texto(9102, {9101, 9102});
    test::ComparaComGoldenTx2(l, "nfse_9102_comum.txt");
    // No title: a blank print data (the writer trims it) followed by the observations, empty here.
    EXPECT_EQ(CampoTx2(l, QStringLiteral("dadosimpressao")), QStringLiteral("|Observacao="));
    EXPECT_EQ(CampoTx2(l, QStringLiteral("IMPRESSORA")), QString(""));
    // isNull tells a line that was never written from one written with an empty value; comparing
    // with "" would not, because Qt holds a null and an empty string equal.
    EXPECT_TRUE(CampoTx2(l, QStringLiteral("EmailDestinatario")).isNull());
    EXPECT_TRUE(CampoTx2(l, QStringLiteral("ValorPis")).isNull()); // no base: Null, no line
    EXPECT_EQ(CampoTx2(l, QStringLiteral("ValorUnitarioServico")), QStringLiteral("80.00"));
    // SALVARRPS must be the last line, with nothing after it. Were it missing, indexOf would give
    // -1 and the expected size 0, which fails for a text that has lines.
    EXPECT_EQ(l.size(), l.indexOf(QStringLiteral("SALVARRPS")) + 1);
}

TEST_F(TextoNFSe, TheBiriguiLayoutWithThreeTitlesAndTwoServices)
{
    const QStringList l = texto(9201, {9201, 9202});
    test::ComparaComGoldenTx2(l, "nfse_9201_birigui.txt");
    const qsizetype salvar = l.indexOf(QStringLiteral("SALVARRPS"));
    // The index bounds the lookups below, so the test stops here if the marker is missing or comes
    // first.
    ASSERT_GT(salvar, 0);
    // The tax sums can be rounded once here because each service's share is already whole cents:
    // PIS 13.00 + 6.50 = 19.50, COFINS 60.00 + 30.00 = 90.00.
    const struct {
        const char* campo;
        QString valor;
    } campos[] = {
        {"Numerort", "21"}, {"codigoseriert", "A"}, {"DataEmissaoRT", "17/03/2026"}, {"NumeroNfd", "0"},
        {"CodSerieDocumento", "A"}, {"CodNaturezaOperacao", "6933"}, {"CodigoCidade", "3506508"},
        {"InscricaoMunicipalEmissor", "7788"}, // production: the company's own
        {"RazaoTomador", "Tomador Dois"}, {"NomeFantasiaTomador", "Tomador Dois"}, {"FoneTomador", "1836365555"},
        {"FaxTomador", "1836365555"}, {"EmailTomador", "financeiro@birigui.com"}, {"tppessoa", "F"},
        {"Pis", Valor(2000 * 0.65 / 100 + 1000 * 0.65 / 100)}, {"Cofins", Valor(2000 * 0.03 + 1000 * 0.03)},
        {"Csll", Valor(20 + 10)}, {"Irrf", Valor(30 + 15)}, {"Inss", "0.00"}, {"TotalDeducoesConstrucao", "0"},
        {"TributadoNoMunicipio", "True"}, {"Observacao", "Manutencao mensal"},
        {"DADOSIMPRESSAO", QString::fromUtf8("NumeroFatura=000021-3|ValorTotalLiquido=3000.00|DataVencimentoFatura=Parcelado"
                                             "|PrestacaoServ=xxxxx|ValorExtenso=três mil reais|EndCobranca=Rua Sete, 77")},
        {"idIntegracao", "9201"},
    };
    for (const auto& c : campos) EXPECT_EQ(CampoTx2(l, QString::fromLatin1(c.campo), 0, salvar), c.valor) << c.campo;
    for (const char* vazio : {"RazaoTransportadora", "CpfCnpjTransportadora", "EnderecoTransportadora", "DescDeducoesConstrucao",
                              "padrao"})
        EXPECT_TRUE(CampoTx2(l, QString::fromLatin1(vazio)).isNull()) << vazio;
    // Three titles: three invoices, in due-date order.
    EXPECT_EQ(l.count(QStringLiteral("INCLUIRFATURA")), 3);
    const qsizetype f = l.indexOf(QStringLiteral("INCLUIRFATURA"));
    // Comparing five consecutive lines checks the order of the fields and that nothing else stands
    // inside the block, which lookups by name would not show.
    EXPECT_EQ(l.mid(f, 5), (QStringList{"INCLUIRFATURA", "NumFatura=000021-1", "VencimentoFatura=17/04/2026",
                                        "ValorFatura=1000.00", "SALVARFATURA"}));
    // Two services, in their order; ImpostoRetido is never written.
    const qsizetype s = l.indexOf(QStringLiteral("INCLUIRSERVICO"));
    // Quantity 2 at 1000.00 makes the 2000 that the first term of the expected PIS and COFINS
    // starts from.
    EXPECT_EQ(l.mid(s, 7), (QStringList{"INCLUIRSERVICO", "Quantidade=2", "Descricao=MANUTENCAO PREVENTIVA", "Codatividade=1401",
                                        "ValorUnitario=1000.00", "Aliquota=2.50", "SALVARSERVICO"}));
    EXPECT_EQ(l.count(QStringLiteral("INCLUIRSERVICO")), 2);
    // The search runs over the whole joined text, so the name may not appear even inside another
    // line's value.
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("ImpostoRetido")));
}

TEST_F(TextoNFSe, ABiriguiNoteWithOneTitleHasNoInvoiceAndTheStoreKeepsEachText)
{
    const QStringList l = texto(9202, {9201, 9202});
    test::ComparaComGoldenTx2(l, "nfse_9202_birigui.txt");
    EXPECT_EQ(l.count(QStringLiteral("INCLUIRFATURA")), 0);
    // With a single title the print data carries its due date, where the note with three titles
    // has "Parcelado".
    EXPECT_TRUE(CampoTx2(l, QStringLiteral("DADOSIMPRESSAO")).contains(QStringLiteral("DataVencimentoFatura=20/04/2026")));
    EXPECT_TRUE(CampoTx2(l, QStringLiteral("Observacao")).isNull());
    EXPECT_EQ(CampoTx2(l, QStringLiteral("EmailDestinatario")), QStringLiteral("a@um.com;b@um.com"));
    // The e-mail lines come after the services.
    EXPECT_GT(l.indexOf(QStringLiteral("EmailDestinatario=a@um.com;b@um.com")), l.indexOf(QStringLiteral("SALVARSERVICO")));

    // One generator now serves both notes of its batch, so this also checks that the second text
    // isn't mixed with the first.
    nfse::TextoNFSe t(*banco, {9201, 9202}, {});
    std::vector<console::TNFe> notas(2);
    notas[0].id_nota = 9201;
    notas[1].id_nota = 9202;
    // The reference matters: gerarNFSe fills NFe in the note it is given, and a copy would leave
    // `notas` without the texts that gravaArquivos and the comparison below need.
    for (auto& n : notas) t.gerarNFSe(n);
    EXPECT_TRUE(t.gravaArquivos(notas).isEmpty());
    // The stored text is the note's lines joined by CRLF, with none after the last line.
    for (const auto& n : notas)
        EXPECT_EQ(banco->scalar(QStringLiteral("SELECT arquivo_tx2 FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"),
                                {{QStringLiteral("id"), n.id_nota}})
                      .toString(),
                  n.NFe.join(QStringLiteral("\r\n")));
}
