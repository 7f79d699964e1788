// The writers of Bradesco's layout, read back by the layout's positions: the guarantor's address
// record "7" and its numbering, each member's differences, the layout indexes each takes and the
// values each refuses.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

// The first remittance with the account's guarantor the party of payer 1, whose address the
// guarantor's address record carries.
const char* const kAvalista =
    "UPDATE tulva_fin.conta_corrente SET cpf_cnpj_avalista = '11.222.333/0001-44' WHERE sequencial_conta_corrente = 100";

class RemessaBradesco : public test::Escritores {
protected:
    // The records of the member's file over the first remittance, with the account's guarantor
    // found and the change given.
    QStringList arquivo(const char* membro, const char* ajuste = "", int indice = 1)
    {
        usa(test::kPrimeiros);
        ajusta(QString::fromLatin1(kAvalista));
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        return registros(gera(QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(membro), 237, indice));
    }
};

// Bradesco with a guarantor and record "7": every record by the layout's positions.
TEST_F(RemessaBradesco, RecordSevenFileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("bradesco_sacador_registro7", test::kTitulo501Emitido);
    ASSERT_EQ(r.size(), 6);
    const QString conta = QStringLiteral("01234") + QStringLiteral("0005555") + QStringLiteral("1"); // agency, account, digit
    // Title 501's number as its boleto carries it: 777 in eleven digits and the bank's digit.
    const QString nossoNumero = test::NossoNumeroBoleto(
        test::TituloDoBanco("237", {.carteira = QStringLiteral("09"), .nossoNumero = QStringLiteral("777")}));
    ASSERT_EQ(nossoNumero, QStringLiteral("000000007776"));
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 26, QStringLiteral("01REMESSA01COBRANCA       ")},
        {0, 27, 46, QStringLiteral("00000000000001234567")},
        {0, 47, 76, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)},
        {0, 77, 100, QStringLiteral("237BRADESCO       050326")},
        {0, 101, 117, Brancos(8) + QStringLiteral("MX0000012")},
        {0, 118, 400, Brancos(277) + QStringLiteral("000001")},
        // Title 500: wallet 09 written in four, a fine of 2 %, no number yet, the payer's address
        // whole, the guarantor's tax number and name.
        {1, 1, 37, QStringLiteral("1") + Zeros(19) + QStringLiteral("0009") + conta},
        {1, 38, 62, QStringLiteral("0000000100") + QStringLiteral("000000000000500")},
        {1, 63, 94, QStringLiteral("00020200") + Zeros(12) + Zeros(10) + QStringLiteral("1N")},
        {1, 95, 110, Brancos(11) + QStringLiteral("2") + Brancos(2) + QStringLiteral("01")},
        {1, 111, 150, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + Zeros(8) + QStringLiteral("01A")},
        {1, 219, 234, QStringLiteral("02") + QStringLiteral("11222333000144")},
        {1, 235, 274, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)},
        {1, 275, 334, QStringLiteral("AV BRASIL 100").leftJustified(40) + Brancos(12) + QStringLiteral("79000000")},
        {1, 335, 400, QStringLiteral("011222333000144") + Brancos(2) + QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(43)
                          + QStringLiteral("000002")},
        // The guarantor's address: street, number and district, postal code, city, state.
        {2, 1, 76, QStringLiteral("7") + QStringLiteral("Av Brasil, 100, Vila Nova").leftJustified(45) + QStringLiteral("79000000")
                       + QStringLiteral("CAMPO GRANDE").leftJustified(20) + QStringLiteral("MS")},
        {2, 77, 366, Brancos(290)},
        {2, 367, 400, QStringLiteral("009") + conta + Zeros(12) + QStringLiteral("000003")},
        // Title 501, which the company prints and numbers: its number at 071-081 and the digit at
        // 082, the company issuing ("2" at 093), and the same number in its record "7".
        {3, 71, 94, nossoNumero + Zeros(10) + QStringLiteral("2N")},
        {3, 395, 400, QStringLiteral("000004")},
        {4, 1, 76, r[2].left(76)},
        {4, 367, 400, QStringLiteral("009") + conta + nossoNumero + QStringLiteral("000005")},
        {5, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000006")},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(QStringLiteral("record %1, %2-%3").arg(c.registro).arg(c.inicio).arg(c.fim).toStdString());
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
    }
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// What each member writes unlike Bradesco with a guarantor, read from its file.
TEST_F(RemessaBradesco, EachMemberWritesItsDifferences)
{
    struct Caso {
        const char* descricao;
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    };
    const QString conta = QStringLiteral("0123400055551");
    const Caso casos[] = {
        {"QI SCD: its company identification and bank", "qi_quata", "", 0, 27, 94,
         QStringLiteral("33000000123456").leftJustified(20) + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)
             + QStringLiteral("329QI SCD").leftJustified(18)},
        {"QI SCD: record 7", "qi_quata", "", 2, 1, 1, QStringLiteral("7")},
        {"UY3: its bank", "uy3", "", 0, 77, 94, QStringLiteral("457UY3").leftJustified(18)},
        {"UY3: the payer's street, city and state", "uy3", "", 1, 275, 314,
         QStringLiteral("AV BRASIL 100").leftJustified(25) + QStringLiteral("CAMPO GRANDE").leftJustified(13) + QStringLiteral("MS")},
        {"UY3: record 7", "uy3", "", 4, 395, 400, QStringLiteral("000005")},
        {"Finaxis: its bank", "finaxis", "", 0, 77, 94, QStringLiteral("094FINAXIS").leftJustified(18)},
        {"Finaxis: record 7", "finaxis", "", 2, 1, 1, QStringLiteral("7")},
        {"Bocom BBM: identification zero-filled and Santander's code and name", "bocombbm", "", 0, 27, 94,
         QStringLiteral("00000033000000123456") + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30)
             + QStringLiteral("033SANTANDER").leftJustified(18)},
        {"Bocom BBM: Santander's code, the fine, no number", "bocombbm", "", 1, 63, 82, QStringLiteral("03320200") + Zeros(12)},
        {"Bocom BBM: 12 blanks and 01", "bocombbm", "", 1, 95, 108, Brancos(12) + QStringLiteral("01")},
        {"Bocom BBM: the number zero-filled", "bocombbm", "", 3, 71, 82, QStringLiteral("000000000777")},
        {"Bocom BBM: so in its record 7", "bocombbm", "", 4, 367, 394, QStringLiteral("009") + conta + QStringLiteral("000000000777")},
        {"Bocom BBM: a fine of 2,5 % from the plain percentage", "bocombbm",
         "UPDATE tulva_fin.titulo_receber SET multa = 2.5 WHERE sequencial_titulo_receber = 500", 1, 66, 70, QStringLiteral("20250")},
        {"Bocom BBM: species DS", "bocombbm", "UPDATE tulva_fin.carteira SET especie_boleto = 'DS' WHERE codigo_carteira = 9", 1, 148,
         149, QStringLiteral("12")},
        {"Bocom BBM: species RC", "bocombbm", "UPDATE tulva_fin.carteira SET especie_boleto = 'RC' WHERE codigo_carteira = 9", 1, 148,
         149, QStringLiteral("05")},
        {"Bradesco with a guarantor: species RC is 99", "bradesco_sacador_registro7",
         "UPDATE tulva_fin.carteira SET especie_boleto = 'RC' WHERE codigo_carteira = 9", 1, 148, 149, QStringLiteral("99")},
        {"Bradesco with a guarantor: a discounted wallet sends discount and rebate together", "bradesco_sacador_registro7",
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500",
         1, 180, 218, QStringLiteral("0000000000100") + Zeros(13) + Zeros(13)},
        {"Bradesco with a guarantor, no record 7: the query numbers the records", "bradesco_sacador", "", 2, 395, 400,
         QStringLiteral("000003")},
        {"Bradesco with a guarantor, no record 7: the trailer's count", "bradesco_sacador", "", 3, 395, 400, QStringLiteral("000004")},
        {"Sulinvest: the payer's telephone", "sulinvest", "", 1, 335, 400, QStringLiteral("67 33334444").leftJustified(60)
                                                                           + QStringLiteral("000002")},
        {"Sulinvest: no guarantor printed, blanks", "sulinvest",
         "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 100", 1, 335, 394, Brancos(60)},
        {"Sulinvest: discount and rebate read as numbers", "sulinvest",
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500",
         1, 180, 218, QStringLiteral("0000000000100") + Zeros(13) + Zeros(13)},
        {"Bradesco factoring: the guarantor's name", "bradesco_factoring", "", 1, 335, 394,
         QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(60)},
        {"Vale Cred: Bradesco's code, never accepted", "vale_cred", "", 1, 63, 65, QStringLiteral("237")},
        {"Vale Cred: never accepted", "vale_cred", "", 1, 150, 150, QStringLiteral("N")},
        {"Vale Cred: the guarantor's name", "vale_cred", "", 1, 335, 394, QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(60)},
        {"Vale Cred: a discounted wallet's net value", "vale_cred",
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500",
         1, 127, 139, QStringLiteral("0000000009900")},
        {"Vale Cred: and no discount, discount date or rebate", "vale_cred",
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500",
         1, 174, 218, Zeros(45)},
        {"Sifra - Opinião: the payer's telephone for the control number", "sifra_opiniao", "", 1, 21, 70,
         Zeros(17) + QStringLiteral("67 33334444").leftJustified(25) + Zeros(8)},
        {"Sifra - Opinião: no print condition, the invoice", "sifra_opiniao", "", 2, 93, 108,
         QStringLiteral("0 ") + QStringLiteral("T501").leftJustified(10) + Brancos(4)},
        {"Sifra - Opinião: species and acceptance fixed", "sifra_opiniao", "", 1, 148, 150, QStringLiteral("01N")},
        {"Sifra - Opinião: discount and rebate always together", "sifra_opiniao",
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 500", 1, 180, 218,
         QStringLiteral("0000000000100") + Zeros(26)},
        {"Sifra - Opinião: city, state and control number for the guarantor", "sifra_opiniao", "", 2, 335, 400,
         QStringLiteral("DOURADOS").leftJustified(15) + QStringLiteral("MS") + QStringLiteral("0000000100") + QStringLiteral("000000000000501")
             + Brancos(18) + QStringLiteral("000003")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(c.membro, c.ajuste);
        ASSERT_GT(r.size(), c.registro);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
    }
}

// One address for the whole file, the first row's guarantor's; none found, no record "7" and the
// numbers run without a gap. The account's layout decides the key, record "7" stays 400.
TEST_F(RemessaBradesco, RecordSevenFollowsTheGuarantorsAddressAndStays400)
{
    QStringList r = arquivo("bradesco_sacador_registro7",
                            "UPDATE tulva_fin.conta_corrente SET cpf_cnpj_avalista = '99.999.999/0001-91' WHERE sequencial_conta_corrente = 100");
    ASSERT_EQ(r.size(), 4);
    for (int i = 0; i < r.size(); ++i) EXPECT_EQ(pos(r[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0')));

    // CNAB 444 admitted with the account's layout 1: every record 400.
    r = arquivo("qi_quata", "", 2);
    ASSERT_EQ(r.size(), 6);
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);

    // The account's layout 2 under index 1: the details carry the key (zeros without an invoice).
    r = arquivo("finaxis", "UPDATE tulva_fin.conta_corrente SET layout_remessa = 2 WHERE sequencial_conta_corrente = 100", 1);
    ASSERT_EQ(r.size(), 6);
    const int larguras[] = {400, 444, 400, 444, 400, 400};
    for (int i = 0; i < r.size(); ++i) EXPECT_EQ(r[i].size(), larguras[i]) << i;
    EXPECT_EQ(pos(r[3], 401, 444), Zeros(44));
    EXPECT_EQ(pos(r[2], 1, 1), QStringLiteral("7"));
}

// Every member's two sentences: index 0, and each index it does not take. Nothing is left.
TEST_F(RemessaBradesco, LayoutsAMemberDoesNotTakeAreRefusedInItsWords)
{
    const struct {
        const char* membro;
        const char* cnab240;
        const char* outros;
        bool cnab444;
    } membros[] = {
        {"bradesco_sacador_registro7", "Layout \"CNAB240\" não disponível para o Banco Bradesco.", "Layout não disponível para o Banco Bradesco.", true},
        {"bradesco_sacador", "Layout \"CNAB240\" não disponível para o Banco Bradesco.", "Layout não disponível para o Banco Bradesco.", true},
        {"qi_quata", "Layout \"CNAB240\" não disponível para o Banco QI SCD.", "Layout não disponível para o Banco QI SCD.", true},
        {"uy3", "Layout \"CNAB240\" não disponível para o Banco UY3.", "Layout não disponível para o Banco UY3.", true},
        {"finaxis", "Layout \"CNAB240\" não disponível para o Banco Finaxis.", "Layout não disponível para o Banco Finaxis.", true},
        {"bocombbm", "Layout \"CNAB240\" não disponível para o Banco Bocom BBM.", "Layout não disponível para o Banco Bocom BBM.", true},
        {"sulinvest", "Layout \"CNAB240\" não disponível para o Banco Bradesco.", "Layout não disponível para o Banco Bradesco.", false},
        {"bradesco_factoring", "Layout \"CNAB240\" não disponível para o Banco Bradesco.", "Layout não disponível para o Banco Bradesco.", false},
        {"vale_cred", "Layout \"CNAB240\" não disponível para a factoring Vale Cred.", "Layout não disponível para a Factoring Vale Cred.", false},
        {"sifra_opiniao", "Layout \"CNAB240\" não disponível para o Banco Sifra - Opiniao.", "Layout não disponível para o Banco Sifra - Opiniao.", false},
    };
    usa(test::kPrimeiros);
    for (const auto& m : membros) {
        for (int indice : {0, 2, 3, -1}) {
            if (indice == 2 && m.cnab444) continue;
            SCOPED_TRACE(std::string(m.membro) + " " + std::to_string(indice));
            EXPECT_EQ(recusa(QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(m.membro), 237, indice),
                      QString::fromUtf8(indice == 0 ? m.cnab240 : m.outros));
        }
    }
}

// Values that would lengthen a record or be cut at the end that keeps their meaning refuse the
// file, naming the field and the title; nothing is left.
TEST_F(RemessaBradesco, ValuesThatDoNotFitAreRefused)
{
    const struct {
        const char* membro;
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        {"bradesco_sacador_registro7", "UPDATE tulva_fin.remessa SET numero_remessa = 12345678 WHERE sequencial_remessa = 500",
         "O valor \"12345678\" não cabe em 7 posições no campo NUMERO_REMESSA (111-117) do registro 0."},
        {"bradesco_sacador", "UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 500",
         "O valor \"10000\" não cabe em 4 posições no campo PORCENTAGEM_MULTA_CHAR, linha 1 da remessa (título T500-1)."},
        {"bocombbm", "UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 500",
         "O texto \"210000\" passa de 5 posições no campo multa (066-070) do registro 1, linha 1 da remessa (título T500-1)."},
        // A guarantor whose postal code has nine digits: the address record would grow.
        {"uy3",
         "INSERT INTO tulva_fin.cep (cep, codigo_cidade) VALUES ('79000-0001', 1);\n"
         "INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, cep) "
         "VALUES (3, 'Garantidor', 'J', '55.666.777/0001-88', 'Rua Um', '1', 'Centro', '79000-0001');\n"
         "UPDATE tulva_fin.conta_corrente SET cpf_cnpj_avalista = '55.666.777/0001-88' WHERE sequencial_conta_corrente = 100",
         "O valor \"790000001\" não cabe em 8 posições no campo Q_BradescoRegistro7.cep (047-054) do registro 7, linha 1 da remessa "
         "(título T500-1)."},
        // A discount above the title's value: a net value below zero.
        {"vale_cred",
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 9;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 101 WHERE sequencial_titulo_receber = 500",
         "O valor líquido (VALOR menos VALOR_DESCONTO e VALOR_ABATIMENTO) é negativo: -100 centavos, linha 1 da remessa "
         "(título T500-1)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.membro);
        usa(test::kPrimeiros);
        ajusta(QString::fromLatin1(kAvalista));
        ajusta(QString::fromUtf8(c.ajuste));
        EXPECT_EQ(recusa(QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(c.membro), 237), QString::fromUtf8(c.mensagem));
    }
}

} // namespace
