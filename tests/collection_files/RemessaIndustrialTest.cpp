// The writers of Banco Industrial do Brasil's layout, read back by the layout's positions: the
// guarantor's record "5" and the invoice record "4" after a detail and their numbering, each
// member's differences, the layout indexes and the values that would lengthen a record.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {


// The members' files over kBancos's remittance with bank 604.
class RemessaIndustrial : public test::FamiliaEscritores {
protected:
    RemessaIndustrial() : FamiliaEscritores(test::kBancos, test::kBancosSafraIndustrial, 604) {}
};

// The company's own name and inscription in the header and the details.
const char* const kPelaEmpresa = "UPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = 'E' WHERE sequencial_conta_corrente = 103";

// industrial_brasilv3, every record by the layout's positions: title 500 (bank 246, wallet "1", a
// fine of 2 %, an invoice), its guarantor's and invoice records, title 501 (bank 237, wallet "6")
// and its guarantor's record, the trailer counting them all.
TEST_F(RemessaIndustrial, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("industrial_brasilv3");
    confereNumeracao(r, "0154159");
    confereCampos(r, {
        // The account sends the agency's name (none: blanks) and inscription.
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("00000000004567") + Brancos(6)},
        {0, 47, 100, Brancos(30) + QStringLiteral("604") + QStringLiteral("BCO INDUSTRIAL").leftJustified(15) + QStringLiteral("050326")},
        {0, 101, 394, Brancos(294)},
        // Title 500: the agency's inscription, no number (wallet "1", bank 246), the fine.
        {1, 1, 62, QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("60746948000112") + QStringLiteral("00000000004567")
                       + Brancos(6) + QStringLiteral("0000000103000000000000500")},
        {1, 63, 110, Zeros(11) + Brancos(13) + Brancos(3) + QStringLiteral("2") + QStringLiteral("0000000020000") + QStringLiteral("01")
                         + Brancos(2) + QStringLiteral("1") + QStringLiteral("01")},
        {1, 111, 160, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + QStringLiteral("246")
                          + QStringLiteral("0000") + QStringLiteral("0") + QStringLiteral("01") + QStringLiteral("A")
                          + QStringLiteral("010326") + QStringLiteral("00") + QStringLiteral("00")},
        {1, 161, 218, QStringLiteral("0000000000010") + QStringLiteral("000000") + Zeros(13) + Zeros(13) + Zeros(13)},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(30)
                          + Brancos(10) + QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 394, QStringLiteral("AVALISTA ACAI LTDA").leftJustified(30) + Brancos(10) + QStringLiteral("05") + QStringLiteral("0")},
        // The guarantor's record: the company's inscription and address.
        {2, 1, 137, QStringLiteral("5") + Brancos(120) + QStringLiteral("02") + QStringLiteral("12345678000190")},
        {2, 138, 394, QStringLiteral("RUA A").leftJustified(40) + QStringLiteral("CENTRO").leftJustified(12) + QStringLiteral("79000000")
                          + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS") + Brancos(180)},
        // The invoice: number, total, issue date, key; the two other slots blank numbers with
        // value, date and key in zeros.
        {3, 1, 81, QStringLiteral("4") + QStringLiteral("501").leftJustified(15) + QStringLiteral("0000000010000")
                       + QStringLiteral("01032026") + test::ChaveNota501()},
        {3, 82, 394, Brancos(15) + Zeros(13) + Zeros(8) + Zeros(44) + Brancos(15) + Zeros(13) + Zeros(8) + Zeros(44) + Brancos(153)},
        // Title 501: wallet "6" and bank 237, Bradesco's number in both places; no fine.
        {4, 63, 108, QStringLiteral("00000000777") + QStringLiteral("0000000007775") + Brancos(3) + QStringLiteral("0") + Zeros(13)
                         + QStringLiteral("00") + Brancos(2) + QStringLiteral("6")},
        {4, 140, 142, QStringLiteral("237")},
        {4, 392, 394, QStringLiteral("30") + QStringLiteral("0")},
        {6, 1, 394, QStringLiteral("9") + Brancos(393)},
    });
}

// What each member writes where the layout lets them differ, read from its file.
TEST_F(RemessaIndustrial, EachMemberWritesItsDifferences)
{
    const char* const pessoaFisica = "UPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = 'E' WHERE sequencial_conta_corrente = 103;\n"
                                     "UPDATE tulva_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 1";
    const char* const semMulta = "UPDATE tulva_fin.titulo_receber SET multa = 0 WHERE sequencial_titulo_receber = 500";
    const char* const aceiteMinusculo = "UPDATE tulva_fin.conta_corrente SET aceite_cobranca = 's' WHERE sequencial_conta_corrente = 103";
    confereDiferencas({
        {"v3: \"E\" sends the company's name", "industrial_brasilv3", kPelaEmpresa, 0, 47, 76,
         QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        {"v3: \"E\" sends the company's kind and inscription", "industrial_brasilv3", kPelaEmpresa, 1, 2, 17,
         QStringLiteral("02") + QStringLiteral("12345678000190")},
        {"v3: no fine, 0 and 00 around the percentage", "industrial_brasilv3", semMulta, 1, 90, 105,
         QStringLiteral("0") + Zeros(13) + QStringLiteral("00")},
        {"v3: acceptance \"s\" counts as \"S\"", "industrial_brasilv3", aceiteMinusculo, 1, 150, 150, QStringLiteral("A")},
        {"v2: a company of inscription 02 is 04", "industrial_brasilv2", kPelaEmpresa, 1, 2, 17,
         QStringLiteral("04") + QStringLiteral("12345678000190")},
        {"v2: a person is 03", "industrial_brasilv2", pessoaFisica, 1, 2, 3, QStringLiteral("03")},
        {"v2: without \"E\", the agency's kind", "industrial_brasilv2", "", 1, 2, 3, QStringLiteral("02")},
        {"v2: the title's number zero-filled", "industrial_brasilv2", "", 1, 111, 120, QStringLiteral("0000T500-1")},
        {"v2: the invoice's empty slots blank but for the values", "industrial_brasilv2", "", 3, 82, 241,
         Brancos(15) + Zeros(13) + Brancos(8) + Brancos(44) + Brancos(15) + Zeros(13) + Brancos(8) + Brancos(44)},
        {"v1: always the company's name", "industrial_brasil", "", 0, 47, 79,
         QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("604")},
        {"v1: the drawer's kind and the company's inscription", "industrial_brasil", "", 1, 2, 17,
         QStringLiteral("04") + QStringLiteral("12345678000190")},
        {"v1: the number in eight, no fine, the bank's code", "industrial_brasil", "", 1, 63, 108,
         QStringLiteral("12345678") + Brancos(37) + QStringLiteral("1")},
        {"v1: the bank's own code", "industrial_brasil", "", 3, 140, 142, QStringLiteral("604")},
        {"v1: the wallet's first character", "industrial_brasil",
         "UPDATE tulva_fin.carteira SET carteira_impressao = '09' WHERE codigo_carteira = 9", 1, 108, 108, QStringLiteral("0")},
        {"v1: no invoice record, the guarantor's next", "industrial_brasil", "", 3, 1, 1, QStringLiteral("1")},
    });
}

// Numbering: the guarantor's record is left out for wallet "4" in the later members (the invoice
// record takes its number) and written in the first; every record numbered in writing order, the
// trailer the count; an empty remittance is a header and a trailer "000002".
TEST_F(RemessaIndustrial, RecordsAreNumberedInWritingOrder)
{
    const char* const carteira4 = "UPDATE tulva_fin.carteira SET carteira_impressao = '4' WHERE codigo_carteira = 9";
    const struct {
        const char* membro;
        const char* ajuste;
        const char* tipos;
    } casos[] = {
        {"industrial_brasilv3", carteira4, "01415" "9"},
        {"industrial_brasilv2", carteira4, "01415" "9"},
        {"industrial_brasil", carteira4, "01515" "9"},
        {"industrial_brasilv3", "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 103",
         "0141" "9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.membro) + " " + c.tipos);
        confereNumeracao(arquivo(c.membro, c.ajuste), c.tipos);
    }
    const QStringList r = arquivo("industrial_brasilv3", "", 999);
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(pos(r[1], 395, 400), QStringLiteral("000002"));
}

// Every member's two sentences, for index 0 and each index it does not take; nothing is left.
TEST_F(RemessaIndustrial, LayoutsOtherThanCnab400AreRefused)
{
    confereLayouts({"industrial_brasil", "industrial_brasilv2", "industrial_brasilv3"}, QStringLiteral("o Banco Industrial do Brasil"));
}

// A value that would lengthen or shorten a record refuses the file, naming the field and the
// title; nothing is left.
TEST_F(RemessaIndustrial, ValuesThatDoNotFitAreRefused)
{
    const char* const carteira09 = "UPDATE tulva_fin.carteira SET carteira_impressao = '09' WHERE codigo_carteira = 9";
    const char* const tituloLongo = "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'T500-12345' || '6' WHERE sequencial_titulo_receber = 500";
    const char* const banco33 = "UPDATE tulva_fin.titulo_receber SET codigo_banco = 33 WHERE sequencial_titulo_receber = 500";
    confereRecusas({
        {"industrial_brasilv3", carteira09,
         "O texto \"09\" passa de 1 posições no campo CARTEIRA_IMPRESSAO (108-108) do registro 1, linha 1 da remessa (título T500-1)."},
        {"industrial_brasilv2", carteira09,
         "O texto \"09\" passa de 1 posições no campo CARTEIRA_IMPRESSAO (108-108) do registro 1, linha 1 da remessa (título T500-1)."},
        {"industrial_brasilv3", tituloLongo,
         "O texto \"T500-123456\" passa de 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa "
         "(título T500-123456)."},
        {"industrial_brasil", tituloLongo,
         "O valor \"T500-123456\" não cabe em 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa "
         "(título T500-123456)."},
        {"industrial_brasilv3", banco33,
         "O valor \"33\" não tem as 3 posições do campo CODIGO_BANCO (140-142) do registro 1, linha 1 da remessa (título T500-1)."},
    });
}

} // namespace
