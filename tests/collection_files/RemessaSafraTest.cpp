// The writers of Safra's layout, read back by the layout's positions: the rebate record "6" and
// the counter that numbers it, the trailer's count and total against the details, each member's
// differences, safrav3's instruction pair, the remittance's number and the title's bank in three
// positions, the layout indexes and the fine that would lengthen a record.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {


// The members' files over kBancos's remittance with bank 422.
class RemessaSafra : public test::FamiliaEscritores {
protected:
    RemessaSafra() : FamiliaEscritores(test::kBancos, test::kBancosSafraIndustrial, 422) {}
};


// safrav2, every record by the layout's positions: title 500 (bank 246, a fine, interest and
// protest), title 501 (bank 237, a rebate of 10,50 with its registration) and its record "6",
// the trailer with the titles' count and total and the counter's last value.
TEST_F(RemessaSafra, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("safrav2");
    confereNumeracao(r, "01169");
    ASSERT_EQ(r.size(), 5);
    confereCampos(r, {
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("00000000012345") + Brancos(6)},
        {0, 47, 100, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("422BANCO SAFRA") + Brancos(4)
                         + QStringLiteral("050326")},
        {0, 101, 394, Brancos(291) + QStringLiteral("009")},
        // Title 500: the company, its number as stored, currency 00, 5 protest days, a simple
        // wallet, registration.
        {1, 1, 62, QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("12345678000190") + QStringLiteral("00000000012345")
                       + Brancos(6) + QStringLiteral("0000000103000000000000500")},
        {1, 63, 110, QStringLiteral("012345678") + Brancos(30) + QStringLiteral("0") + QStringLiteral("00") + Brancos(1)
                         + QStringLiteral("05") + QStringLiteral("1") + QStringLiteral("01")},
        {1, 111, 156, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + QStringLiteral("422")
                          + QStringLiteral("00000") + QStringLiteral("01") + QStringLiteral("A") + QStringLiteral("010326")},
        // Interest "01", protest "10"; interest 0,10 and the daily fine 0,07 (2,00 over 30 days).
        {1, 157, 218, QStringLiteral("01") + QStringLiteral("10") + QStringLiteral("0000000000017") + QStringLiteral("000000") + Zeros(13)
                          + Zeros(13) + Zeros(13)},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)
                          + QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(10) + Brancos(2)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 394, Brancos(37) + QStringLiteral("246") + QStringLiteral("009")},
        // Title 501: 30 protest days, the rebate of its registration out of the detail.
        {2, 106, 110, QStringLiteral("30") + QStringLiteral("1") + QStringLiteral("01")},
        {2, 157, 218, QStringLiteral("01") + QStringLiteral("10") + QStringLiteral("0000000000010") + QStringLiteral("000000") + Zeros(13)
                          + Zeros(13) + Zeros(13)},
        {2, 382, 394, Brancos(7) + QStringLiteral("237") + QStringLiteral("009")},
        // Its record "6": 48 zeros, the rebate in cents.
        {3, 1, 101, QStringLiteral("6") + Zeros(48) + Brancos(37) + QStringLiteral("000000000001050")},
        {3, 102, 394, Brancos(290) + QStringLiteral("009")},
        // Two titles of 100,00 and 250,75.
        {4, 1, 394, QStringLiteral("9") + Brancos(367) + QStringLiteral("00000002") + QStringLiteral("000000000035075") + QStringLiteral("009")},
    });
    // The trailer's count and total are the details' titles and amounts.
    long long total = 0;
    int titulos = 0;
    for (const QString& registro : r)
        if (registro.startsWith(u'1')) {
            total += pos(registro, 127, 139).toLongLong();
            ++titulos;
        }
    EXPECT_EQ(pos(r[4], 369, 376).toInt(), titulos);
    EXPECT_EQ(pos(r[4], 377, 391).toLongLong(), total);
}

// What each member writes where the layout lets them differ, read from its file.
TEST_F(RemessaSafra, EachMemberWritesItsDifferences)
{
    // Title 501's registration under the bank's code "02": its rebate stays in the detail.
    const char* const entrada02 =
        "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '02' WHERE codigo_banco = 422 AND codigo_instrucao_cobranca = 1";
    // Title 500 with a discount of 10 % (10,00) and no date for it.
    const char* const desconto = "UPDATE tulva_fin.titulo_receber SET desconto = 10 WHERE sequencial_titulo_receber = 500";
    // Title 500 without interest.
    const char* const semJuros = "UPDATE tulva_fin.titulo_receber SET mora_diaria = 0 WHERE sequencial_titulo_receber = 500";
    // Title 500 with a fine of 2,5 %.
    const char* const multa25 = "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500";
    // Title 500 with a daily interest of half a cent over 0,12 and no fine.
    const char* const meioCentavo = "UPDATE tulva_fin.titulo_receber SET mora_diaria = 0.125, multa = 0 WHERE sequencial_titulo_receber = 500";
    // Title 501 of a bank of two digits.
    const char* const banco33 = "UPDATE tulva_fin.titulo_receber SET codigo_banco = 33 WHERE sequencial_titulo_receber = 501";
    confereDiferencas({
        {"safra: the rebate in the detail, the discount as given", "safra", "", 2, 174, 218,
         QStringLiteral("000000") + Zeros(13) + Zeros(13) + QStringLiteral("0000000001050")},
        {"safra: interest and daily fine unrounded", "safra", "", 1, 157, 173, QStringLiteral("0110") + QStringLiteral("0000000000017")},
        {"safra: no bank at 382-391, the query's numbering", "safra", "", 2, 382, 400, Brancos(10) + QStringLiteral("009000003")},
        {"safra: no record 6, the query's count", "safra", "", 3, 1, 1, QStringLiteral("9")},
        {"safra: the trailer's count is the query's", "safra", "", 3, 392, 400, QStringLiteral("009000004")},
        {"safra: half a cent of interest goes up as written", "safra", meioCentavo, 1, 161, 173, QStringLiteral("0000000000013")},
        {"v1: half a cent of interest to the even cent", "safrav1", meioCentavo, 1, 161, 173, QStringLiteral("0000000000012")},
        {"v3: the interest alone to the even cent", "safrav3", meioCentavo, 1, 161, 173, QStringLiteral("0000000000012")},
        {"safra: a discount's date as given", "safra", desconto, 1, 174, 192, QStringLiteral("000000") + QStringLiteral("0000000001000")},
        {"safra: the instruction 01 without interest", "safra", semJuros, 1, 157, 158, QStringLiteral("01")},
        {"v1: the instruction 08 without interest", "safrav1", semJuros, 1, 157, 160, QStringLiteral("0810")},
        {"v1: the rebate inside the discount, dated by the due date", "safrav1", "", 2, 174, 218,
         QStringLiteral("010426") + QStringLiteral("0000000001050") + Zeros(13) + Zeros(13)},
        {"v1: no record 6", "safrav1", "", 3, 1, 1, QStringLiteral("9")},
        {"v1: a bank of two digits zero-filled", "safrav1", banco33, 2, 389, 391, QStringLiteral("033")},
        {"v2: a discount without date takes the due date", "safrav2", desconto, 1, 174, 192,
         QStringLiteral("010426") + QStringLiteral("0000000001000")},
        {"v2: the rebate alone has the discount's date empty", "safrav2", "", 2, 174, 192, QStringLiteral("000000") + Zeros(13)},
        {"v2: the rebate of another instruction stays in the detail", "safrav2", entrada02, 2, 206, 218, QStringLiteral("0000000001050")},
        {"v2: ... and no record 6 follows", "safrav2", entrada02, 3, 1, 1, QStringLiteral("9")},
        {"v2: a bank of two digits zero-filled", "safrav2", banco33, 2, 389, 391, QStringLiteral("033")},
        {"v3: the interest alone", "safrav3", "", 1, 161, 173, QStringLiteral("0000000000010")},
        {"v3: the fine's date and percentage in the rebate's place", "safrav3", "", 1, 206, 218,
         QStringLiteral("020426") + QStringLiteral("0200") + QStringLiteral("000")},
        {"v3: a fine of 2,5 %", "safrav3", multa25, 1, 206, 218, QStringLiteral("020426") + QStringLiteral("0250") + QStringLiteral("000")},
        {"v3: a rebate sent apart leaves zeros", "safrav3", "", 2, 206, 218, Zeros(13)},
        {"v3: the rebate record after the detail", "safrav3", "", 3, 87, 101, QStringLiteral("000000000001050")},
    });
}

// safrav3's instructions at 157-160 for title 500 (entry "01"), by its fine, its interest, its
// protest days and its wallet's kind; another instruction writes none.
TEST_F(RemessaSafra, Version3WritesTheInstructionPairOfItsTable)
{
    const struct {
        bool multa, juros, protesto;
        int tipoCobranca;
        const char* instrucoes;
    } casos[] = {
        {true, true, true, 0, "1610"},  {true, true, false, 0, "0116"},  {true, false, true, 0, "0810"},
        {true, false, false, 0, "0800"}, {false, true, true, 0, "0110"}, {false, true, false, 0, "0100"},
        {false, false, true, 0, "0810"}, {false, false, false, 0, "0800"},
        // Another wallet: interest "01", fine "16", whatever the protest.
        {true, true, true, 1, "0116"},  {true, false, false, 4, "0016"}, {false, true, true, 2, "0100"},
        {false, false, true, 1, "0000"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(::testing::Message() << "fine " << c.multa << " interest " << c.juros << " protest " << c.protesto << " wallet kind "
                                          << c.tipoCobranca);
        const QString ajuste = QStringLiteral("UPDATE tulva_fin.titulo_receber SET multa = %1, mora_diaria = %2 "
                                              "WHERE sequencial_titulo_receber = 500;\n"
                                              "UPDATE tulva_fin.carteira SET dias_protesto = %3, tipo_cobranca = %4 WHERE codigo_carteira = 9")
                                   .arg(c.multa ? 2 : 0)
                                   .arg(c.juros ? QStringLiteral("0.1") : QStringLiteral("0"))
                                   .arg(c.protesto ? 5 : 0)
                                   .arg(c.tipoCobranca);
        const QStringList r = arquivo("safrav3", ajuste.toUtf8().constData());
        ASSERT_GT(r.size(), 1);
        EXPECT_EQ(pos(r[1], 157, 160), QString::fromLatin1(c.instrucoes));
    }
    // Title 500 sent with another instruction than the registration: no instruction.
    const QStringList r = arquivo("safrav3",
                                  "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '02' "
                                  "WHERE codigo_banco = 422 AND codigo_instrucao_cobranca = 1");
    ASSERT_GT(r.size(), 1);
    EXPECT_EQ(pos(r[1], 157, 160), QStringLiteral("0000"));
}

// The wallet's kind at 108: simple "1", secured or linked "2", any other "0".
TEST_F(RemessaSafra, WalletKindIsCoded)
{
    const struct {
        int tipoCobranca;
        const char* codigo;
    } casos[] = {{0, "1"}, {1, "2"}, {4, "2"}, {2, "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoCobranca);
        const QStringList r =
            arquivo("safra", QStringLiteral("UPDATE tulva_fin.carteira SET tipo_cobranca = %1 WHERE codigo_carteira = 9").arg(c.tipoCobranca).toUtf8().constData());
        ASSERT_GT(r.size(), 1);
        EXPECT_EQ(pos(r[1], 108, 108), QString::fromLatin1(c.codigo));
    }
}

// A remittance numbered past 999 keeps its last three digits in every record of every member,
// each record 400 wide; no protest days give "00" at 106-107 and 159-160.
TEST_F(RemessaSafra, RemittanceNumberKeepsItsLastThreeDigits)
{
    for (const char* membro : {"safra", "safrav1", "safrav2", "safrav3"}) {
        SCOPED_TRACE(membro);
        const QStringList r = arquivo(membro,
                                      "UPDATE tulva_fin.remessa SET numero_remessa = 1234 WHERE sequencial_remessa = 500;\n"
                                      "UPDATE tulva_fin.carteira SET dias_protesto = NULL WHERE codigo_carteira = 9");
        ASSERT_GE(r.size(), 4);
        for (const QString& registro : r) {
            EXPECT_EQ(registro.size(), 400);
            EXPECT_EQ(pos(registro, 392, 394), QStringLiteral("234"));
        }
        if (QByteArray(membro) != "safrav3") {
            EXPECT_EQ(pos(r[1], 106, 107) + pos(r[1], 159, 160), QStringLiteral("0000"));
        }
    }
}

// Every member's two sentences, for index 0 and each index it does not take; nothing is left.
TEST_F(RemessaSafra, LayoutsOtherThanCnab400AreRefused)
{
    confereLayouts({"safra", "safrav1", "safrav2", "safrav3"}, QStringLiteral("o Banco Safra"));
}

// What would lengthen a record refuses the file, naming the field and the title; nothing is left.
TEST_F(RemessaSafra, ValuesThatWouldLengthenARecordAreRefused)
{
    confereRecusas({
        // A fine of 100 % has five digits for the four of 212-215.
        {"safrav3", "UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 500",
         "O valor \"10000\" não cabe em 4 posições no campo PORCENTAGEM_MULTA, linha 1 da remessa (título T500-1)."},
        // A bank code of four digits.
        {"safrav1", "UPDATE tulva_fin.titulo_receber SET codigo_banco = 1234 WHERE sequencial_titulo_receber = 500",
         "O valor \"1234\" não cabe em 3 posições no campo CODIGO_BANCO (389-391) do registro 1, linha 1 da remessa (título T500-1)."},
    });
}

} // namespace
