// The writers of Daycoval's layout, read back by the layout's positions: the invoice record "4"
// and the numbering, each member's differences (the title's bank, the exact texts of the
// instruction and the wallet, the discount and the rebate), the layout indexes and the values
// that would lengthen a record.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

// The members' files over kBancos's remittance with bank 707.
class RemessaDaycoval : public test::FamiliaEscritores {
protected:
    RemessaDaycoval() : FamiliaEscritores(test::kBancos, test::kBancoDaycoval, 707) {}
};

// daycovalv2, every record by the layout's positions: title 500 (bank 246, a correspondent's,
// entry "1", an invoice), its record "4", title 501 (bank 237, a rebate in its entry), the
// trailer counting them all.
TEST_F(RemessaDaycoval, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("daycovalv2");
    ASSERT_EQ(r.size(), 5);
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 26, QStringLiteral("01REMESSA01COBRANCA       ")},
        {0, 27, 46, QStringLiteral("12345").leftJustified(20)},
        {0, 47, 76, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        {0, 77, 100, QStringLiteral("707DAYCOVAL SA").leftJustified(18) + QStringLiteral("050326")},
        {0, 101, 400, Brancos(294) + QStringLiteral("000001")},
        // Title 500: the guarantor company's inscription, the correspondent's number (first 8),
        // its entry "1" exactly: the bank's number and use field.
        {1, 1, 37, QStringLiteral("104") + QStringLiteral("98765432000110") + QStringLiteral("12345").leftJustified(20)},
        {1, 38, 62, QStringLiteral("0000000103") + QStringLiteral("000000000000500")},
        {1, 63, 70, QStringLiteral("55566677")},
        {1, 71, 107, QStringLiteral("0000012345678") + QStringLiteral("07").leftJustified(24)},
        {1, 109, 110, QStringLiteral("01")},
        {1, 111, 160, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + QStringLiteral("707")
                          + QStringLiteral("00000") + QStringLiteral("01") + QStringLiteral("S") + QStringLiteral("010326")
                          + QStringLiteral("0000")},
        {1, 161, 218, Zeros(13) + QStringLiteral("000000") + Zeros(13) + Zeros(13) + Zeros(13)},
        {1, 219, 234, QStringLiteral("02") + QStringLiteral("11222333000144")},
        {1, 235, 274, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)},
        {1, 275, 351, QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 400, QStringLiteral("AVALISTA ACAI LTDA").leftJustified(40) + QStringLiteral("05") + QStringLiteral("0")
                          + QStringLiteral("000002")},
        // Its invoice: number, total in cents, issue date, key; the other slots blank.
        {2, 1, 81, QStringLiteral("4") + QStringLiteral("501").leftJustified(15) + QStringLiteral("0000000010000")
                       + QStringLiteral("01032026") + test::ChaveNota501()},
        {2, 82, 400, Brancos(313) + QStringLiteral("000003")},
        // Title 501, bank 237: not Daycoval's, entry "1": no correspondent's number of its own,
        // Bradesco's number in the block; its rebate of 10,50 inside the discount (the
        // instruction is not "04"), the due date for the discount's date.
        {3, 63, 107, QStringLiteral("00000000") + QStringLiteral("0000000007775") + QStringLiteral("07").leftJustified(24)},
        {3, 174, 218, QStringLiteral("010426") + QStringLiteral("0000000001050") + Zeros(13) + Zeros(13)},
        {3, 392, 400, QStringLiteral("30") + QStringLiteral("0") + QStringLiteral("000004")},
        {4, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000005")},
    };
    ConfereCampos(r, campos);
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// What each member writes where the layout lets them differ, read from its file.
TEST_F(RemessaDaycoval, EachMemberWritesItsDifferences)
{
    // Title 501 a title of Daycoval's own.
    const char* const doDaycoval = "UPDATE tulva_fin.titulo_receber SET codigo_banco = 707 WHERE sequencial_titulo_receber = 501";
    // The bank's entry code "01": not the "1" the correspondent's block asks for.
    const char* const entrada01 =
        "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '01' WHERE codigo_banco = 707 AND codigo_instrucao_cobranca = 1";
    // Title 501 sent with the rebate's instruction "04" and a rebate of 10,50 (no discount).
    const char* const abatimento04 =
        "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '04' WHERE codigo_banco = 707 AND codigo_instrucao_cobranca = 1";
    // Title 500 with a discount of 10,00 and no date for it.
    const char* const desconto = "UPDATE tulva_fin.titulo_receber SET desconto = 10 WHERE sequencial_titulo_receber = 500";
    // Both wallets "4".
    const char* const carteira4 = "UPDATE tulva_fin.carteira SET carteira_remessa = '4'";
    const struct {
        const char* descricao;
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"v2: a title of 707 takes its own number and no block", "daycovalv2", doDaycoval, 3, 63, 107,
         QStringLiteral("00000777") + Brancos(37)},
        {"v2: a correspondent's entry \"01\" is not \"1\": no block", "daycovalv2", entrada01, 1, 63, 107,
         QStringLiteral("55566677") + Brancos(37)},
        {"v2: a discount without date takes the due date", "daycovalv2", desconto, 1, 174, 192,
         QStringLiteral("010426") + QStringLiteral("0000000001000")},
        {"v2: instruction 04 sends the rebate at 206-218 only", "daycovalv2", abatimento04, 3, 174, 218,
         QStringLiteral("000000") + Zeros(13) + Zeros(13) + QStringLiteral("0000000001050")},
        {"102018: the discount and its date as given", "daycoval_102018", desconto, 1, 174, 192,
         QStringLiteral("000000") + QStringLiteral("0000000001000")},
        {"102018: the rebate outside the discount", "daycoval_102018", abatimento04, 3, 174, 218,
         QStringLiteral("000000") + Zeros(13) + Zeros(13) + QStringLiteral("0000000001050")},
        {"102018: the rebate of an entry is not sent", "daycoval_102018", "", 3, 180, 218, Zeros(39)},
        {"v1: the company's inscription, no number of Daycoval", "daycovalv1", "", 1, 1, 17,
         QStringLiteral("104") + QStringLiteral("12345678000190")},
        {"v1: no block but for the wallet 4", "daycovalv1", "", 1, 63, 107, Zeros(8) + Brancos(37)},
        {"v1: the wallet 4 fills the block even for a title of 707", "daycovalv1",
         "UPDATE tulva_fin.carteira SET carteira_remessa = '4';\n"
         "UPDATE tulva_fin.titulo_receber SET codigo_banco = 707 WHERE sequencial_titulo_receber = 501",
         3, 63, 108, Zeros(8) + QStringLiteral("0000000000777") + QStringLiteral("07").leftJustified(24) + QStringLiteral("4")},
        {"v1: the rebate inside the discount, none of its own", "daycovalv1", abatimento04, 3, 180, 218,
         QStringLiteral("0000000001050") + Zeros(26)},
        {"v1: the guarantor printed", "daycovalv1", "", 1, 352, 381, QStringLiteral("AVALISTA ACAI LTDA").leftJustified(30)},
        {"v1: no guarantor printed, blanks", "daycovalv1",
         "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 103", 1, 352, 381, Brancos(30)},
        {"daycoval: the wallet 4 fills the block", "daycoval", carteira4, 1, 63, 107,
         Zeros(8) + QStringLiteral("0000012345678") + QStringLiteral("07").leftJustified(24)},
        {"daycoval: interest, discount and rebate as given", "daycoval", "", 3, 161, 218,
         QStringLiteral("0000000000010") + QStringLiteral("000000") + Zeros(13) + Zeros(13) + QStringLiteral("0000000001050")},
    };
    ConfereMembros(casos, [this](const auto& c) { return arquivo(c.membro, c.ajuste); });
}

// Numbering: a record "4" only after an invoiced title, every record numbered in writing order,
// the trailer the count; an empty remittance is a header and a trailer "000002".
TEST_F(RemessaDaycoval, InvoiceRecordsAreNumberedInWritingOrder)
{
    QStringList r = arquivo("daycoval",
                            "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                            "VALUES (501, 501)");
    ASSERT_EQ(r.size(), 6);
    ConfereTiposENumeros(r, "014149");
    r = registros(gera(Exportacao("daycovalv2"), 707, 1, 999));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(pos(r[1], 395, 400), QStringLiteral("000002"));
}

// Every member's two sentences, for index 0 and each index it does not take; nothing is left.
TEST_F(RemessaDaycoval, LayoutsOtherThanCnab400AreRefused)
{
    confereLayouts({"daycoval", "daycovalv1", "daycoval_102018", "daycovalv2"}, QStringLiteral("o Banco Daycoval"));
}

// What would lengthen a record refuses the file, naming the field and the title; nothing is left
// (an invoice's total too large for its 13 digits comes from the query as "#").
TEST_F(RemessaDaycoval, ValuesThatWouldLengthenARecordAreRefused)
{
    confereRecusas({
        {"daycovalv2", "UPDATE tulva_fin.carteira SET dias_protesto = 100",
         "O valor \"100\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T500-1)."},
        {"daycovalv1", "UPDATE tulva_mat.nota_saida SET valor_total_nota = 1e12 WHERE sequencial_nota_saida = 501",
         "O valor não cabe em 13 posições no campo VALOR_TOTAL_NOTA_FORMATADO (017-029) do registro 4, linha 1 da remessa (título T500-1) "
         "(a consulta o entregou como \"#############\")."},
    });
}

} // namespace
