// The writers of Rendimento's layout (Rendimento and Intercap), read back by the layout's
// positions: rendimento_v2's guarantor record "5" and invoice record "4" and their numbering,
// each member's differences, the layout indexes and the values that would be cut.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

// The members' files over kPrimeiros's remittance with bank 633 (Intercap's own with 630).
class RemessaRendimento : public test::FamiliaEscritores {
protected:
    RemessaRendimento() : FamiliaEscritores(test::kPrimeiros, test::kBancosRendimento, 633) {}

    QStringList arquivo(const char* membro, const char* ajuste = "", int banco = 633)
    {
        prepara(ajuste);
        return registros(gera(Exportacao(membro), banco));
    }
};

// rendimento_v2, every record by the layout's positions: title 500 (a fine of 2 %, an invoice),
// its guarantor's record and its invoice record, title 501 and its guarantor's record, the
// trailer counting them all.
TEST_F(RemessaRendimento, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo("rendimento_v2");
    ASSERT_EQ(r.size(), 7);
    ConfereTiposENumeros(r, "0154159");
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 46, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("33000000123456").leftJustified(20)},
        {0, 47, 100, QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("633BCO RENDIMENTO").leftJustified(18)
                         + QStringLiteral("050326")},
        {0, 101, 394, Brancos(294)},
        // Title 500: the guarantor's inscription, the company's identification and control
        // number, no number yet, a fine of 2 %, wallet 9, entry 01.
        {1, 1, 62, QStringLiteral("104") + QStringLiteral("98765432000110") + QStringLiteral("33000000123456").leftJustified(20)
                       + QStringLiteral("0000000100000000000000500").leftJustified(25)},
        {1, 63, 110, Zeros(11) + Zeros(13) + Brancos(3) + QStringLiteral("2") + QStringLiteral("0000000020000")
                         + QStringLiteral("01") + Brancos(2) + QStringLiteral("9") + QStringLiteral("01")},
        {1, 111, 160, QStringLiteral("T500-1    ") + QStringLiteral("010426") + QStringLiteral("0000000010000") + QStringLiteral("237")
                          + QStringLiteral("00000") + QStringLiteral("01") + QStringLiteral("A") + QStringLiteral("010326")
                          + QStringLiteral("0000")},
        {1, 219, 234, QStringLiteral("02") + QStringLiteral("11222333000144")},
        {1, 235, 274, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)},
        {1, 335, 394, QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")
                          + QStringLiteral("FUNDO GARANTIDOR SAO BENTO").leftJustified(40) + QStringLiteral("05") + QStringLiteral("1")},
        // The company's inscription and address for the guarantor.
        {2, 1, 137, QStringLiteral("5") + Brancos(120) + QStringLiteral("02") + QStringLiteral("12345678000190")},
        // The invoice: number, total, issue date, key; the two other slots blank with zero values.
        {3, 1, 81, QStringLiteral("4") + QStringLiteral("501").leftJustified(15) + QStringLiteral("0000000010000")
                       + QStringLiteral("01032026") + test::ChaveNota501()},
        {3, 82, 394, Brancos(15) + Zeros(13) + Brancos(8) + Brancos(44) + Brancos(15) + Zeros(13) + Brancos(8) + Brancos(44) + Brancos(153)},
        // Title 501: Bradesco's number for a title of bank 237, no fine.
        {4, 74, 105, QStringLiteral("0000000007776") + Brancos(3) + QStringLiteral("0") + QStringLiteral("0000000000000")
                         + QStringLiteral("00")},
        {6, 1, 394, QStringLiteral("9") + Brancos(393)},
    };
    ConfereCampos(r, campos);
}

// What each member writes where the layout lets them differ, read from its file.
TEST_F(RemessaRendimento, EachMemberWritesItsDifferences)
{
    const struct {
        const char* descricao;
        const char* membro;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"rendimento: the company's inscription", "rendimento", "", 1, 1, 17, QStringLiteral("102") + QStringLiteral("12345678000190")},
        {"rendimento: the number at 071-083, no fine, wallet 4", "rendimento", "", 2, 63, 110,
         Brancos(8) + QStringLiteral("0000000000777") + Brancos(24) + QStringLiteral("4") + QStringLiteral("02")},
        {"rendimento: Bradesco's code", "rendimento", "", 1, 140, 142, QStringLiteral("237")},
        {"rendimento: no guarantor or invoice record, the query's count", "rendimento", "", 3, 1, 400,
         QStringLiteral("9") + Brancos(393) + QStringLiteral("000004")},
        {"rendimento: the city as typed", "rendimento", "UPDATE tulva_fin.cliente SET cidade_cobranca = 'São Paulo' WHERE codigo_cliente = 2",
         2, 335, 351, QStringLiteral("São Paulo").leftJustified(15) + QStringLiteral("MS")},
        {"intercap: the city in upper case without accents", "intercap",
         "UPDATE tulva_fin.cliente SET cidade_cobranca = 'São Paulo' WHERE codigo_cliente = 2", 2, 335, 351,
         QStringLiteral("SAO PAULO").leftJustified(15) + QStringLiteral("MS")},
        {"intercap: its company code and bank", "intercap", "", 0, 27, 94,
         QStringLiteral("00000000000001234567") + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + QStringLiteral("630")
             + QStringLiteral("INTERCAP").leftJustified(15)},
        {"intercap: the code for the identification, no control number", "intercap", "", 1, 18, 62,
         QStringLiteral("1234567").leftJustified(20) + Brancos(25)},
        {"intercap: no number, wallet 1, the control number for the title's", "intercap", "", 1, 63, 120,
         Zeros(8) + Brancos(37) + QStringLiteral("1") + QStringLiteral("01") + QStringLiteral("0000000100")},
        {"intercap: its code", "intercap", "", 1, 140, 142, QStringLiteral("630")},
        {"intercap: the city in upper case", "intercap", "", 1, 335, 351, QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {"intercap: currency 0, the query's numbering", "intercap", "", 1, 394, 400, QStringLiteral("0000002")},
        {"v2: species dm is 99", "rendimento_v2", "UPDATE tulva_fin.carteira SET especie_boleto = 'dm' WHERE codigo_carteira = 9", 1,
         148, 149, QStringLiteral("99")},
        {"v2: species NP is 02", "rendimento_v2", "UPDATE tulva_fin.carteira SET especie_boleto = 'NP' WHERE codigo_carteira = 9", 1,
         148, 149, QStringLiteral("02")},
        {"v2: a name's leading quote leaves a blank in the detail", "rendimento_v2",
         "UPDATE tulva_fin.cliente SET razao_social = '''Açougue' WHERE codigo_cliente = 1", 1, 235, 264,
         QStringLiteral(" ACOUGUE").leftJustified(30)},
        {"v2: the city's small letters and accents kept", "rendimento_v2",
         "UPDATE tulva_fin.cliente SET cidade_cobranca = 'São Paulo' WHERE codigo_cliente = 2", 4, 335, 349,
         QStringLiteral("São Paulo").leftJustified(15)},
        {"v2: no guarantor printed, no record 5", "rendimento_v2",
         "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 100", 2, 1, 1,
         QStringLiteral("4")},
    };
    ConfereMembros(casos, [this](const auto& c) { return arquivo(c.membro, c.ajuste, QByteArray(c.membro) == "intercap" ? 630 : 633); });
}

// Every member's two sentences, for index 0 and each index it does not take; nothing is left.
TEST_F(RemessaRendimento, LayoutsOtherThanCnab400AreRefused)
{
    confereLayouts({"rendimento_v2", "rendimento"}, QStringLiteral("o Banco Rendimento"));
    confereLayouts({"intercap"}, QStringLiteral("o Banco INTERCAP"));
}

// A number is never cut: a wallet of two characters at 108 or an invoice's total of more than 13
// digits refuses the file, naming the field and the title; nothing is left.
TEST_F(RemessaRendimento, NumbersThatDoNotFitAreRefused)
{
    confereRecusas({
        {"rendimento_v2", "UPDATE tulva_fin.carteira SET carteira_impressao = '09' WHERE codigo_carteira = 9",
         "O valor \"09\" não cabe em 1 posições no campo CARTEIRA_IMPRESSAO (108-108) do registro 1, linha 1 da remessa (título T500-1)."},
        {"rendimento_v2", "UPDATE tulva_mat.nota_saida SET valor_total_nota = 1e12 WHERE sequencial_nota_saida = 501",
         "O valor não cabe em 13 posições no campo VALOR_TOTAL_NOTA_FORMATADO (017-029) do registro 4, linha 1 da remessa (título T500-1) "
         "(a consulta o entregou como \"#############\")."},
    });
}

} // namespace
