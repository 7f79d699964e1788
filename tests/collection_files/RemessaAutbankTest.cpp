// The correspondents' writer of the Autbank layout, read back by the layout's positions over the
// second remittance (kBancos: title 500 of bank 246, wallet "1", a fine of 2 %; title 501 of bank
// 237, wallet "6", the company's number 777, a rebate of 10,50): bank 212's file whole, what 623,
// 341 and any other bank write differently, and the refusals.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaAutbank : public test::Escritores {
protected:
    // The records of the file for the remittance's bank, after the change.
    QStringList arquivo(int banco, const char* ajuste = "")
    {
        usa(test::kBancos);
        ajusta(QString::fromLatin1(test::kBancosAutbank));
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        return registros(gera(kExportacao, banco));
    }

    const QString kExportacao = QStringLiteral("ex_gera_remessa_cobranca_correspondente_autbank");
};

// Bank 212: header 1, detail and notice for each title (2 to 5), trailer 6; every field of each
// record kind.
TEST_F(RemessaAutbank, Bank212FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo(212);
    ASSERT_EQ(r.size(), 6);
    const QString aviso = QStringLiteral("20") + QStringLiteral("Credito cedido ao Banco Original S/A") + Brancos(356);
    // Title 501's number by the bank's boleto rules (agency 1234, wallet 6, 777): its 11 characters.
    const QString original = test::NossoNumeroBoleto(test::TituloDoBanco(
        "212", {.agencia = QStringLiteral("1234"), .carteira = QStringLiteral("6"), .nossoNumero = QStringLiteral("777")}));
    ASSERT_EQ(original.size(), 11);
    ConfereCampos(r, {
        // The identification filled with blanks; no correspondent: the title's bank names it.
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("12345").leftJustified(20)},
        {0, 47, 100, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("246ABC BRASIL").leftJustified(18)
                         + QStringLiteral("050326")},
        {0, 101, 400, Brancos(294) + QStringLiteral("000001")},
        {1, 1, 62, QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("12345678000190") + QStringLiteral("12345").leftJustified(20)
                       + QStringLiteral("0000000103000000000000500")},
        // Wallet "1": no number; the fine: "2", 2 % with four decimals, "01".
        {1, 63, 107, Zeros(11) + Brancos(16) + QStringLiteral("2") + QStringLiteral("0000000020000") + QStringLiteral("01") + Brancos(2)},
        {1, 108, 160, QStringLiteral("1") + QStringLiteral("01") + QStringLiteral("T500-1    ") + QStringLiteral("010426")
                          + QStringLiteral("0000000010000") + QStringLiteral("246") + QStringLiteral("00000") + QStringLiteral("01")
                          + QStringLiteral("A") + QStringLiteral("010326") + QStringLiteral("0000")},
        {1, 161, 218, QStringLiteral("0000000000010") + QStringLiteral("000000") + Zeros(13) + Zeros(13) + Zeros(13)},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(30)
                          + Brancos(10) + QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        // The guarantor printed, the protest days, the currency "1".
        {1, 352, 400, QStringLiteral("AVALISTA ACAI LTDA").leftJustified(30) + Brancos(10) + QStringLiteral("05") + QStringLiteral("1")
                          + QStringLiteral("000002")},
        {2, 1, 400, aviso + QStringLiteral("000003")},
        // Wallet "6": the title's number of the bank's rules; no fine: blanks.
        {3, 63, 107, original + Brancos(34)},
        {3, 108, 110, QStringLiteral("6") + QStringLiteral("01")},
        {3, 140, 150, QStringLiteral("237") + QStringLiteral("00000") + QStringLiteral("01") + QStringLiteral("A")},
        {3, 206, 218, QStringLiteral("0000000001050")},
        {3, 392, 400, QStringLiteral("30") + QStringLiteral("1") + QStringLiteral("000004")},
        {4, 1, 400, aviso + QStringLiteral("000005")},
        {5, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000006")},
    });
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// What each remittance bank writes where the layout lets them differ.
TEST_F(RemessaAutbank, EachBankWritesItsDifferences)
{
    const char* const correspondente = "UPDATE tulva_fin.titulo_receber SET banco_correspondente = 341 WHERE sequencial_titulo_receber = 500";
    const char* const identificacao12 =
        "UPDATE tulva_fin.conta_corrente SET identificacao_empresa_cobranca = '123456789012' WHERE sequencial_conta_corrente = 103";
    const struct {
        const char* descricao;
        int banco;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"212: the identification filled with blanks", 212, identificacao12, 1, 18, 37, QStringLiteral("123456789012") + Brancos(8)},
        {"623: filled with zeros", 623, identificacao12, 1, 18, 37, Zeros(8) + QStringLiteral("123456789012")},
        {"623: the header's too", 623, identificacao12, 0, 27, 46, Zeros(8) + QStringLiteral("123456789012")},
        {"623: a correspondent names the header", 623, correspondente, 0, 77, 94, QStringLiteral("341ITAU").leftJustified(18)},
        {"623: the fine block", 623, "", 1, 63, 107,
         Zeros(11) + Brancos(16) + QStringLiteral("2") + QStringLiteral("0000000020000") + QStringLiteral("01") + Brancos(2)},
        {"623: no notice, the wallet and the currency as given", 623, "", 2, 108, 108, QStringLiteral("6")},
        {"623: the currency 0", 623, "", 2, 394, 400, QStringLiteral("0") + QStringLiteral("000003")},
        {"341: no correspondent: blanks in the header", 341, "", 0, 77, 94, Brancos(18)},
        {"341: zeros, then the number's first 8", 341, "", 1, 63, 107, Zeros(8) + QStringLiteral("00000") + QStringLiteral("12345678")
                                                                           + Brancos(24)},
        {"341: wallet A, currency 1", 341, "", 2, 108, 108, QStringLiteral("A")},
        {"341: currency 1", 341, "", 2, 394, 394, QStringLiteral("1")},
        {"other: a correspondent in the header", 246, correspondente, 0, 77, 94, QStringLiteral("341ITAU").leftJustified(18)},
        {"other: wallet 1 of bank 246: zeros, then blanks", 246, "", 1, 63, 107, Zeros(8) + Brancos(37)},
        {"other: the currency of the query", 246, "", 1, 394, 394, QStringLiteral("1")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(c.banco, c.ajuste);
        ASSERT_GT(r.size(), c.registro);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
        for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
    }
}

// Any other remittance bank: a wallet "6" sends the number's first 8, a title of bank 237 its
// first 13 (title 501's number is Bradesco's, with its digit).
TEST_F(RemessaAutbank, OtherBanksNumberBlock)
{
    const QStringList r = arquivo(246);
    ASSERT_EQ(r.size(), 4);
    const QString bradesco = test::NossoNumeroBoleto(
        test::TituloDoBanco("237", {.carteira = QStringLiteral("6"), .nossoNumero = QStringLiteral("777")}));
    EXPECT_EQ(pos(r[2], 63, 107), bradesco.left(8) + bradesco.rightJustified(13, u'0') + Brancos(24));
    // Not wallet "6": the first 8 are zeros; not a title of 237: blanks.
    EXPECT_EQ(pos(arquivo(246, "UPDATE tulva_fin.carteira SET carteira_impressao = '7' WHERE codigo_carteira = 11;\n"
                               "UPDATE tulva_fin.titulo_receber SET codigo_banco = 341 WHERE sequencial_titulo_receber = 501")[2],
                  63, 107),
              Zeros(8) + Brancos(37));
}

// The layouts the writer does not make, and what would lengthen a record.
TEST_F(RemessaAutbank, Refusals)
{
    confereRecusas(test::kBancos, test::kBancosAutbank, kExportacao, {
        {212, 0, "", "Layout \"CNAB240\" não disponível para o Banco informado."},
        {212, 2, "", "Layout não disponível para o Banco informado."},
        {623, 3, "", "Layout não disponível para o Banco informado."},
        {341, -1, "", "Layout não disponível para o Banco informado."},
        // A wallet of two characters at 108.
        {212, 1, "UPDATE tulva_fin.carteira SET carteira_impressao = '06' WHERE codigo_carteira = 11",
         "O texto \"06\" passa de 1 posições no campo CARTEIRA_IMPRESSAO (108-108)"},
        // A title's bank of two digits at 140-142.
        {623, 1, "UPDATE tulva_fin.titulo_receber SET codigo_banco = 33 WHERE sequencial_titulo_receber = 500",
         "O valor \"33\" não tem as 3 posições do campo CODIGO_BANCO (140-142)"},
    });
}

} // namespace
