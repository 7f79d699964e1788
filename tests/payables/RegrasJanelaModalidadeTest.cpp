// The modality window's rules without a window: the PIX key typed and left, Banrisul's save
// refusals, a new row's supplier defaults and the bank fields a PIX row loses.
#include "payables/modality/RegrasJanelaModalidade.h"

#include "payables/modality/PaginasModalidade.h"

#include <set>

#include <gtest/gtest.h>

using namespace tulva::payables::modality;

namespace {

// A key typed digit by digit into the memo, as its key handler sees each key.
QString Digita(const QString& tipo, const QString& teclas)
{
    QString memo;
    for (QChar c : teclas) {
        if (!AceitaTeclaChave(tipo, c, false)) continue;
        if (const auto p = PrefixoTelefone(tipo, memo)) memo = *p;
        memo += c;
    }
    return memo;
}

TEST(RegrasJanelaModalidade, ThePixKeyTypedAndChecked)
{
    EXPECT_EQ(Digita("01", "1"), "1");
    EXPECT_EQ(Digita("01", "11"), "+5511") << "after the second key: +55, the first and the second digit";
    EXPECT_EQ(Digita("01", "1a-1 9x87"), "+5511987") << "letters and signs are dropped";
    EXPECT_EQ(Digita("03", "123.456.789-01"), "12345678901");
    EXPECT_EQ(Digita("02", "a@b.com"), "a@b.com");
    EXPECT_EQ(Digita("04", "ab-12"), "ab-12");
    EXPECT_TRUE(AceitaTeclaChave("01", QChar(), true)) << "Backspace";

    struct Caso {
        const char *tipo, *chave;
        bool recusa;
    };
    const Caso casos[] = {
        {"02", "ab.com", true}, {"02", "a@b.com", false}, {"02", "  ", false},
        {"03", "1234567890", true}, {"03", "12345678901", false}, {"03", "12345678901234", false}, {"03", "123456789012", true},
        {"01", "+5511", false}, {"04", "qualquer", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(!RecusaChavePix(c.tipo, c.chave).isEmpty(), c.recusa) << c.tipo << " " << c.chave;
    EXPECT_EQ(RecusaChavePix("03", "123"), "Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
}

TEST(RegrasJanelaModalidade, BanrisulRefusesPixWithoutItsModalityTypeOrKey)
{
    struct Caso {
        const char *compensacao, *modalidade, *tipo, *chave;
        int recusa; // 0 none, 1 PIX channel, 2 type, 3 key
    };
    const Caso casos[] = {
        {"009", "01", "", "", 1}, {"018", "01", "", "", 0}, {"009", "45", "", "", 2}, {"009", "45", "02", " ", 3},
        {"009", "45", "05", "", 0}, {"009", "45", "02", "a@b.com", 0}, {"018", "45", "01", "", 3},
    };
    for (const Caso& c : casos) {
        const QString r = RecusaGravaBanrisul(c.compensacao, c.modalidade, c.tipo, c.chave);
        SCOPED_TRACE(r.toStdString());
        switch (c.recusa) {
        case 0: EXPECT_TRUE(r.isEmpty()); break;
        case 1: EXPECT_TRUE(r.startsWith("Atenção: Somente é permitido PIX")); break;
        case 2: EXPECT_TRUE(r.contains("\"Tipo PIX\"")); break;
        case 3: EXPECT_TRUE(r.contains("\"CHAVE PIX\"")); break;
        }
    }
}

TEST(RegrasJanelaModalidade, SupplierDefaultsOnlyIntoEmptyFieldsAndPixClearing)
{
    const QVariantMap fornecedor = {{"CODIGO_BANCO", 237}, {"CODIGO_AGENCIA", "1234"}, {"DIGITO_AGENCIA", QVariant()},
                                    {"CONTA_CORRENTE", "5678"}, {"DIGITO_CONTA_CORRENTE", "9"}};
    const QVariantMap linha = {{"CODIGO_BANCO_FORNECEDOR", QVariant()}, {"CONTA_CORRENTE_FORNECEDOR", "111"}};
    const std::vector<Escrita> e = PadroesFornecedor(linha, fornecedor);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].coluna, "CODIGO_BANCO_FORNECEDOR");
    EXPECT_EQ(e[0].valor.toString(), "237");
    EXPECT_EQ(e[1].coluna, "DIGITO_CONTA_FORNECEDOR");
    EXPECT_EQ(e[2].coluna, "CODIGO_AGENCIA_FORNECEDOR");
    EXPECT_EQ(e[2].valor.toString(), "1234");

    const auto colunas = [](const std::vector<Escrita>& w) {
        QStringList c;
        for (const Escrita& x : w) c << x.coluna;
        return c.join(",");
    };
    const QString banco = "CODIGO_BANCO_FORNECEDOR,BANCO_CREDITO,CODIGO_AGENCIA_FORNECEDOR,DIGITO_AGENCIA_FORNECEDOR,"
                          "CONTA_CORRENTE_FORNECEDOR,DIGITO_CONTA_FORNECEDOR";
    EXPECT_EQ(colunas(LimpezaPix("45", true)), banco + ",PIX_QRCODE");
    EXPECT_EQ(colunas(LimpezaPix("45", false)), banco + ",PIX_QRCODE");
    EXPECT_EQ(colunas(LimpezaPix("47", false)), banco + ",TIPO_CHAVE,CHAVE_PIX");
    EXPECT_TRUE(LimpezaPix("47", true).empty());
    EXPECT_TRUE(LimpezaPix("01", false).empty());
}

} // namespace

// Banrisul's clearing channel: the PIX controls by the third item while the group is enabled, a
// non-PIX modality's key cleared on an edited row, "PIX" refused with any other modality.
TEST(RegrasJanelaModalidade, BanrisulClearingChannelClick)
{
    struct Caso {
        bool habilitado;
        int item;
        const char* modalidade;
        bool edicao;
        std::optional<bool> pix;
        bool limpa, recusa;
    };
    for (const Caso& c : {Caso{true, 2, "45", true, true, false, false}, Caso{true, 2, "01", true, true, true, true},
                          Caso{true, 0, "01", true, false, true, false}, Caso{true, 1, "45", true, false, false, false},
                          Caso{false, -1, "01", true, std::nullopt, true, false}, Caso{true, -1, "01", false, false, false, false}}) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.modalidade << " " << c.habilitado << c.edicao);
        const DecisaoCompensacaoBanrisul d = ClicaCompensacaoBanrisul(c.habilitado, c.item, QString::fromLatin1(c.modalidade), c.edicao);
        EXPECT_EQ(d.pixHabilitado, c.pix);
        EXPECT_EQ(d.escritas.size(), c.limpa ? 2u : 0u);
        EXPECT_EQ(d.recusa, c.recusa);
    }
    EXPECT_EQ(RecusaGravaBanrisul(QStringLiteral("009"), QStringLiteral("01"), {}, {}), kSomentePixBanrisul);
}

// A reader packet's target by paying bank, layout and modality: "11" to the utility and tax bill
// sub-page's barcode edit where the page has one, every other row to its own page's code edit
// (Santander's, Bradesco CNAB 240's and Safra's included), no page: none.
TEST(LeitorModalidade, EachBankAndModalityHasItsCodeEdit)
{
    struct Caso {
        int banco;
        const char* leiaute;
        const char* mod;
        const char* edit;
    };
    const Caso casos[] = {
        {1, "", "11", "edtCodBarBB"},
        {1, "", "30", "edtCodBarBB"},
        {33, "", "11", "edtCodBarraSantanderCtaTriComCodigoBarra"},
        {41, "", "11", "EdtCodBarraBanrisulCtaTriComCodigoBarra"},
        {41, "", "30", "edtBanrisulCodBarraTT"},
        {237, "CNAB 240", "11", "edtCodBarraBradescoCtaTriComCodigoBarra"},
        {237, "PAGFOR", "11", "ed_Codigo_Barra"},
        {237, "PAGFOR", "30", "ed_Codigo_Barra"},
        {341, "", "11", "edtCodBarItau"},
        {356, "", "31", "edtCodBarReal"},
        {399, "", "30", "edtCodBarHSBC"},
        {409, "", "30", "edtCodBarUnb"},
        {422, "", "COB", "edtSafraCodBarraTT"},
        {637, "", "11", "EdtCodBarraSofisaCtaTriComCodigoBarra"},
        {637, "", "31", "edtSofisaCodBarraTT"},
        {745, "", "30", "edtCodBarCtb"},
        {756, "", "11", "EdtCodBarraSicoobCtaTriComCodigoBarra"},
        {756, "", "30", "EdtCodBarraSicoob"},
        {0, "", "30", ""},
        {999, "", "11", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.banco << " " << c.leiaute << " " << c.mod);
        EXPECT_EQ(EditDoLeitor(c.banco, QString::fromLatin1(c.leiaute), QString::fromLatin1(c.mod)), QString::fromLatin1(c.edit));
    }
    // Santander's and Bradesco CNAB 240's other rows go to their own pages' code edits.
    EXPECT_EQ(EditDoLeitor(33, {}, QStringLiteral("30")), NomeElemento(Pagina::Santander, Elemento::EditCodigoBarra));
    EXPECT_EQ(EditDoLeitor(237, QStringLiteral("CNAB 240"), QStringLiteral("30")), NomeElemento(Pagina::Bradesco240, Elemento::EditCodigoBarra));
    EXPECT_NE(EditDoLeitor(33, {}, QStringLiteral("30")), QStringLiteral("ed_Codigo_Barra"));
}

// The reader's lights: each on a bill sub-page its page has, every light with a label of its own,
// the labels' texts by the port's state.
TEST(LeitorModalidade, EachLightHasItsOwnLabelOnItsSubPage)
{
    std::set<QString> luzes, rotulos;
    for (const LuzLeitor& l : kLuzesLeitor) {
        SCOPED_TRACE(l.luz);
        EXPECT_FALSE(NomeElemento(l.pagina, l.subPagina).isEmpty());
        EXPECT_TRUE(luzes.insert(QString::fromLatin1(l.luz)).second);
        EXPECT_TRUE(rotulos.insert(QString::fromLatin1(l.rotulo)).second);
    }
    EXPECT_EQ(kLuzesLeitor.size(), 16u);
    EXPECT_EQ(TextoLuzLeitor(true), QStringLiteral("Leitor CodBar ativado"));
    EXPECT_EQ(TextoLuzLeitor(false), QStringLiteral("Leitor CodBar desativado"));
}
