// Safra's supplier-payment file through the host's payment windows: the credit, cheque and boleto
// variants and a transfer against the golden file, read back by the layout's positions.
#include "GoldenRemessa.h"
#include "PagamentosSupport.h"

using namespace tulva;
using test::Pos;

namespace {

using PagamentoSafra = test::PagamentosTest;

TEST_F(PagamentoSafra, EachVariantCarriesItsItemsAmountsAndTheTrailerTheBoletosAdjustments)
{
    Envia(7002);
    EXPECT_EQ(ui.texts(), QStringList{Gerado(QStringLiteral("PG160300.REM"))});
    EXPECT_EQ(Estado(7002), "E PG160300 1");
    const QStringList r = Registros(QStringLiteral("PG160300.REM"));
    test::ComparaComGolden(Bytes(QStringLiteral("PG160300.REM")), QStringLiteral("safra_7002.txt"));
    ASSERT_EQ(r.size(), 8);   // header, five titles, a transfer, trailer
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].size(), 400);
        EXPECT_EQ(Pos(r[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));
    }

    EXPECT_EQ(Pos(r[0], 1, 46), "01REMESSA11PAGTOS FORNECED87654321S  0000012  ");
    EXPECT_EQ(Pos(r[0], 47, 100), QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + "422BANCO SAFRA    160326");
    EXPECT_EQ(Pos(r[0], 388, 394), "S000032");

    const QString& ted = r[1];
    EXPECT_EQ(Pos(ted, 1, 37), "1021234567800019087654321   0000012  ");
    EXPECT_EQ(Pos(ted, 38, 62), "D000000000000000000007121");
    EXPECT_EQ(Pos(ted, 63, 90), "11222333000181DUP5512026   1");   // the CNPJ's digits; "55-1/2026" shortened
    EXPECT_EQ(Pos(ted, 107, 142), "2C0100000071212003260000000120000TED");
    EXPECT_EQ(Pos(ted, 143, 165), "34100005000000000998877");
    EXPECT_EQ(Pos(ted, 186, 192), "0000012");
    EXPECT_EQ(Pos(ted, 209, 216), "60701190");   // the favoured bank's ISPB
    EXPECT_EQ(Pos(ted, 264, 293).trimmed(), "ACOUGUE SAO JOAO LTDA");
    EXPECT_EQ(Pos(ted, 361, 392), QStringLiteral("1603260000000120000R$          1"));

    const QString& cheque = r[2];   // a favoured person: her CPF's digits, no person type, zeros for a bank
    EXPECT_EQ(Pos(cheque, 63, 76), "00052998224725");
    EXPECT_EQ(Pos(cheque, 107, 107), " ");
    EXPECT_EQ(Pos(cheque, 143, 165), QString(23, u'0'));
    EXPECT_EQ(Pos(cheque, 264, 293).trimmed(), "MARIA CONCEICAO SA");
    EXPECT_EQ(Pos(cheque, 127, 139), Pos(cheque, 367, 379));

    const QString& boleto = r[3];   // 10,00 of discount paid early: nominal 500 for a gross of 490
    EXPECT_EQ(Pos(boleto, 127, 142), "0000000050000COB");
    EXPECT_EQ(Pos(boleto, 143, 145), "341");
    EXPECT_EQ(Pos(boleto, 193, 208), "0000000000067890");   // the nosso número from its 16th character
    EXPECT_EQ(Pos(boleto, 248, 263), "3410000000001000");
    EXPECT_EQ(Pos(boleto, 304, 360), "34191123400000500001090012345678901234567890" + QString(13, u'0'));
    EXPECT_EQ(Pos(boleto, 367, 379), "0000000049000");
    const QString& semValor = r[4];   // a boleto without a document value: no adjustments
    EXPECT_EQ(Pos(semValor, 127, 139), "0000000064000");
    EXPECT_EQ(Pos(semValor, 251, 263), QString(13, u'0'));
    EXPECT_EQ(Pos(r[5], 143, 165), "10400000010000000445566");   // DOC: a credit

    const QString& transferencia = r[6];
    EXPECT_EQ(Pos(transferencia, 38, 76), "T00000000000000000000719212345678000190");
    EXPECT_EQ(Pos(transferencia, 111, 120), "0000000000");

    const QString& t = r[7];
    EXPECT_EQ(Pos(t, 1, 1), "9");
    EXPECT_EQ(Pos(t, 125, 139), "000000000520500");   // the gross of the six items
    EXPECT_EQ(Pos(t, 249, 263), QString(15, u'0'));    // boletos' additions
    EXPECT_EQ(Pos(t, 346, 360), "000000000001000");   // boletos' deductions: the credit and cheque items' are not counted
    EXPECT_EQ(Pos(t, 365, 379), Pos(t, 125, 139));
}

TEST_F(PagamentoSafra, ANegativeAmountIsRefusedByNameInsteadOfWritingItsSign)
{
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_pagar SET abatimento = 0, desconto = 0, despesas = 900 WHERE sequencial_titulo_pagar = 7123"));
    Envia(7002);
    EXPECT_EQ(ui.texts(), QStringList{"Envio do arquivo cancelado !"});
    EXPECT_TRUE(previas.textos.value(0).contains(QStringLiteral("O valor -410 do campo VALOR_NOMINAL, linha 3 da remessa (título BOL 7123), é negativo.")))
        << previas.textos.value(0).toStdString();
    EXPECT_EQ(Estado(7002), "A - -");
}

} // namespace
