// The writers of Fibra's layout, read back by the layout's positions: the fourth version's
// invoice record "4" and the numbering in writing order, each member's differences, the layout
// indexes in the bank's words and the nosso número that would lengthen the detail.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaFibra : public test::Escritores {
protected:
    // The records of the member's file over kSofisaFibra's remittance, after the change.
    QStringList arquivo(const char* membro, const char* ajuste = "")
    {
        usa(test::kSofisaFibra);
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        return registros(gera(Exportacao(membro), 224));
    }
};

// Title 501's number by Fibra's rules: the boleto's, ten digits and the check digit.
QString NossoNumero501()
{
    return test::NossoNumeroBoleto(test::TituloDoBanco("224", test::kSofisaFibra.boleto));
}

// fibra_v4, every record by the layout's positions: title 500 (Bradesco's, a fine of 2 %, an
// invoice) and its invoice record, title 501 (Fibra's own, no fine), the trailer.
TEST_F(RemessaFibra, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("fibra_v4");
    ASSERT_EQ(r.size(), 5);
    ConfereTiposENumeros(r, "01419");
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("123400056789") + Brancos(8)},
        {0, 47, 100, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("224BANCO FIBRA S/A")
                         + QStringLiteral("050326")},
        {0, 101, 394, Brancos(294)},
        // Title 500: the company's inscription, the identification in 12, the control number;
        // wallet "6" (a Bradesco title at Fibra) takes the nosso número at 063-073 too; the fine.
        {1, 1, 62, QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("12345678000190") + QStringLiteral("123400056789")
                       + Brancos(8) + QStringLiteral("0000000100000000000000500")},
        {1, 63, 110, Zeros(11) + Zeros(13) + Brancos(3) + QStringLiteral("2") + QStringLiteral("0000000020000") + QStringLiteral("01")
                         + Brancos(2) + QStringLiteral("6") + QStringLiteral("01")},
        {1, 111, 160, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + QStringLiteral("237")
                          + QStringLiteral("00000") + QStringLiteral("DM") + QStringLiteral("A") + QStringLiteral("010326")
                          + QStringLiteral("00") + QStringLiteral("00")},
        {1, 193, 205, Zeros(13)},
        {1, 219, 351, QStringLiteral("02") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(30)
                          + Brancos(10) + QStringLiteral("AV BRASIL 100").leftJustified(40) + QStringLiteral("VILA NOVA").leftJustified(12)
                          + QStringLiteral("79000000") + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 352, 394, QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(30) + Brancos(10) + QStringLiteral("05")
                          + QStringLiteral("0")},
        // The invoice: number, total in cents, issue date, key; two empty slots, values zeros.
        {2, 1, 81, QStringLiteral("4") + QStringLiteral("501").leftJustified(15) + QStringLiteral("0000000010000")
                       + QStringLiteral("01032026") + test::ChaveNota501()},
        {2, 82, 394, Brancos(15) + Zeros(13) + Brancos(8) + Brancos(44) + Brancos(15) + Zeros(13) + Brancos(8) + Brancos(44) + Brancos(153)},
        // Title 501, Fibra's own on wallet "9": zeros at 063-073, its number by Fibra's rules,
        // no fine (13 zeros, "0" and "00"), its own bank code.
        {3, 63, 110, Zeros(11) + NossoNumero501().rightJustified(13, u'0') + Brancos(3) + QStringLiteral("0") + Zeros(13)
                         + QStringLiteral("00") + Brancos(2) + QStringLiteral("9") + QStringLiteral("02")},
        {3, 140, 142, QStringLiteral("224")},
        {3, 392, 394, QStringLiteral("00") + QStringLiteral("0")},
        {4, 1, 394, QStringLiteral("9") + Brancos(393)},
    };
    ConfereCampos(r, campos);
}

// What each member writes where the layout lets them differ, read from its file.
TEST_F(RemessaFibra, EachMemberWritesItsDifferences)
{
    // Wallet 10, title 501's, sent as "D".
    const char* const carteiraD = "UPDATE tulva_fin.carteira SET carteira_remessa = 'D' WHERE codigo_carteira = 10";
    const struct {
        const char* descricao;
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"v5: the identification in 20 positions", "fibra_v5", "", 0, 27, 46, QStringLiteral("123400056789").leftJustified(20)},
        {"v5: the guarantor's inscription, the identification in 20", "fibra_v5", "", 1, 1, 37,
         QStringLiteral("1") + QStringLiteral("04") + QStringLiteral("98765432000110") + QStringLiteral("123400056789").leftJustified(20)},
        {"v5: no guarantor printed, the company's", "fibra_v5",
         "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 100", 1, 1, 17,
         QStringLiteral("1") + QStringLiteral("02") + QStringLiteral("12345678000190")},
        {"v5: wallet 6 is not v5's: zeros; a Bradesco title's number", "fibra_v5", "", 1, 63, 86, Zeros(11) + Zeros(13)},
        {"v5: a title of Fibra's own: zeros at 074-086", "fibra_v5", "", 3, 63, 86, Zeros(24)},
        {"v5: the invoice record after title 500", "fibra_v5", "", 2, 1, 1, QStringLiteral("4")},
        {"v4: wallet D is not v4's: zeros at 063-073", "fibra_v4", carteiraD, 3, 63, 73, Zeros(11)},
        {"v4: the wallet as sent", "fibra_v4", carteiraD, 3, 108, 108, QStringLiteral("D")},
        {"v5: wallet D, a title of 224: its number at 063-073, zeros at 074-086", "fibra_v5", carteiraD, 3, 63, 86,
         NossoNumero501() + Zeros(13)},
        {"v3: the nosso número at 071-083 only, no fine", "fibra_v3", "", 2, 63, 107,
         Zeros(8) + NossoNumero501().rightJustified(13, u'0') + Brancos(24)},
        {"v3: no invoice record, the query's count", "fibra_v3", "", 3, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000004")},
        {"v3: the title's bank", "fibra_v3", "", 1, 140, 142, QStringLiteral("237")},
        {"fibra: the nosso número at 063-074, no fine", "fibra", "", 2, 63, 107,
         NossoNumero501().rightJustified(12, u'0') + Zeros(9) + Brancos(24)},
        {"fibra: Fibra's code for every title", "fibra", "", 1, 140, 142, QStringLiteral("224")},
        {"fibra: the query's numbering", "fibra", "", 2, 395, 400, QStringLiteral("000003")},
    };
    ConfereMembros(casos, [this](const auto& c) { return arquivo(c.membro, c.ajuste); });
}

// v4 and v5 number every record in writing order, invoice records included, and the trailer
// is their count: two invoiced titles give 2, 3, 4, 5 and a trailer 6.
TEST_F(RemessaFibra, InvoiceRecordsAreNumberedInWritingOrderAndCounted)
{
    for (const char* membro : {"fibra_v4", "fibra_v5"}) {
        SCOPED_TRACE(membro);
        const QStringList r = arquivo(membro,
                                      "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) "
                                      "VALUES (501, 501)");
        ASSERT_EQ(r.size(), 6);
        ConfereTiposENumeros(r, "014149");
    }
}

// Only "CNAB 400" is Fibra's: index 0 and every other index, "CNAB 444" included, are refused in
// the bank's words, and nothing is left.
TEST_F(RemessaFibra, LayoutsOtherThanCnab400AreRefused)
{
    usa(test::kSofisaFibra);
    RecusaLayouts({"fibra", "fibra_v3", "fibra_v4", "fibra_v5"}, 224, {0, 2, 3, -1}, QStringLiteral("o Banco Fibra"));
}

// A nosso número of 12 characters (a Bradesco title the company prints: 11 digits and the
// digit) on wallet "6" does not fit 063-073: refused, naming the field and the title, rather
// than pushing the rest of the detail one position right. So is a wallet longer than 108.
TEST_F(RemessaFibra, ValuesThatWouldLengthenTheDetailAreRefused)
{
    // Bradesco's number of the title printed by the company on wallet "9".
    const QString bradesco = test::NossoNumeroBoleto(
        test::TituloDoBanco("237", {.carteira = QStringLiteral("09"), .nossoNumero = QStringLiteral("12345")}));
    ASSERT_EQ(bradesco.size(), 12);
    const struct {
        const char* membro;
        const char* ajuste;
        QString mensagem;
    } casos[] = {
        {"fibra_v4",
         "UPDATE tulva_fin.titulo_receber SET id_especie_cobranca = 2, numero_titulo_banco = '12345' WHERE sequencial_titulo_receber = 500",
         QStringLiteral("O valor \"%1\" não cabe em 11 posições no campo nosso número (063-073) do registro 1, linha 1 da remessa "
                        "(título T500-1).").arg(bradesco)},
        {"fibra_v3", "UPDATE tulva_fin.carteira SET carteira_impressao = '19' WHERE codigo_carteira = 10",
         QStringLiteral("O texto \"19\" passa de 1 posições no campo CARTEIRA_IMPRESSAO (108-108) do registro 1, linha 2 da remessa "
                        "(título T501-1).")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.membro);
        usa(test::kSofisaFibra);
        ajusta(QString::fromUtf8(c.ajuste));
        EXPECT_EQ(recusa(Exportacao(c.membro), 224), c.mensagem);
    }
}

} // namespace
