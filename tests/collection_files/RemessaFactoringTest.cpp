// The factoring firms' writers (Credit Partners and Factoring NA), read back by the layout's
// positions: Credit Partners' note record "4" and fine record "3" and their numbering, Factoring
// NA's differences, and the values each refuses.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaFactoring : public test::Escritores {
protected:
    // The records of the member's file over kBancos's remittance after the change, each 400 wide.
    QStringList arquivo(const char* membro, int banco, const char* ajuste = "")
    {
        usa(test::kBancos);
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        const QStringList r = registros(gera(Exportacao(membro), banco));
        for (const QString& registro : r) EXPECT_EQ(registro.size(), 400) << registro.toStdString();
        return r;
    }

    static QString Exportacao(const char* membro) { return QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(membro); }
};

// Credit Partners over the second remittance: title 500 (the bank prints its boleto; an outgoing
// note with its NF-e key; a fine of 2 %) has its detail, note and fine records; title 501 (Itaú's,
// the company prints it) its detail alone. Every record after the header takes the next number.
TEST_F(RemessaFactoring, CreditPartnersRecordsByTheirPositions)
{
    const QStringList r = arquivo("creditpartners", 341, test::kCreditPartners);
    ASSERT_EQ(r.size(), 6);
    const char tipos[] = {'0', '1', '4', '3', '1', '9'};
    for (int i = 0; i < r.size(); ++i) {
        EXPECT_EQ(r[i].at(0), QChar::fromLatin1(tipos[i])) << i;
        EXPECT_EQ(pos(r[i], 395, 400), QStringLiteral("%1").arg(i + 1, 6, 10, QChar(u'0'))) << i;
    }
    const QString &h = r[0], &d500 = r[1], &n500 = r[2], &m500 = r[3], &d501 = r[4];
    EXPECT_EQ(pos(h, 1, 100), "01REMESSA01FATURIZACAO    " "0001" "00" "004567" + Brancos(8)
                                  + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(30) + "999" + QStringLiteral("ITAU").leftJustified(15)
                                  + "050326");
    EXPECT_EQ(pos(h, 101, 394), Brancos(280) + "V.2.6" "000000009");

    // The company's registration with its type coded ("02" is "01"); no number for the bank's
    // boleto: nine zeros and eight blanks, then "1".
    EXPECT_EQ(pos(d500, 1, 62), "1" "01" "12345678000190" "0001" "00" "004567" + Brancos(8) + "0000000103000000000000500");
    EXPECT_EQ(pos(d500, 63, 120), Zeros(9) + Brancos(8) + Brancos(3) + "1" "001" "00000000" + Brancos(14) + "01" "T500-1    ");
    EXPECT_EQ(pos(d500, 121, 218), "010426" "0000000010000" "00000000" "DM" " " "010326" "0000" "0000000000010" "000000" + Zeros(13) + Zeros(13)
                                       + Zeros(13));
    EXPECT_EQ(pos(d500, 219, 234), "01" "11222333000144");
    EXPECT_EQ(pos(d500, 235, 351), test::SacadoTitulo500());
    EXPECT_EQ(pos(d500, 352, 394), "AVALISTA ACAI LTDA" "01" "98765432000110" "00000000" " ");

    // The note: number, series, key, issue date, the company and the note's total of 100,00.
    EXPECT_EQ(pos(n500, 1, 23), "4" "T500-1    " "501      " "1  ");
    EXPECT_EQ(pos(n500, 24, 161), Brancos(50) + test::ChaveNota501() + Brancos(44));
    EXPECT_EQ(pos(n500, 162, 394), "010326" + QStringLiteral("FRIGORIFICO TESTE LTDA").leftJustified(40) + "12345678000190" "79000000"
                                       "0000000010000" + Brancos(152));
    // The fine of 2 %.
    EXPECT_EQ(pos(m500, 1, 394), "3" "T500-1    " "0200" + Brancos(379));

    // Title 501: its number followed by Itaú's check digit, "2" for the company's boleto, the
    // payer's type "01" coded "02", the abatement of 10,50.
    test::CamposTitulo itau = test::kBancos.boleto;
    itau.conta = QStringLiteral("12345");
    const QString boleto = test::NossoNumeroBoleto(test::TituloDoBanco("341", itau));
    EXPECT_EQ(pos(d501, 63, 83), boleto.rightJustified(9, u'0') + Brancos(11) + "2");
    EXPECT_EQ(pos(d501, 127, 150), "0000000025075" "00000000" "DM" " ");
    EXPECT_EQ(pos(d501, 206, 234), "0000000001050" "02" "00012345678909");
    EXPECT_EQ(r[5], u'9' + Brancos(393) + "000006");
}

// Which records follow a detail, and the numbering that goes with them.
TEST_F(RemessaFactoring, CreditPartnersWritesNoteAndFineRecordsOnlyWhenTheTitleHasThem)
{
    const struct {
        const char* descricao;
        const char* ajuste;
        const char* tiposENumeros;
    } casos[] = {
        {"no fine on title 500", "UPDATE tulva_fin.titulo_receber SET multa = 0 WHERE sequencial_titulo_receber = 500",
         "0000001 1000002 4000003 1000004 9000005"},
        {"no note on title 500", "DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 500",
         "0000001 1000002 3000003 1000004 9000005"},
        {"a fine and a note on title 501 too",
         "UPDATE tulva_fin.titulo_receber SET multa = 1.5 WHERE sequencial_titulo_receber = 501;\n"
         "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (501, 501)",
         "0000001 1000002 4000003 3000004 1000005 4000006 3000007 9000008"},
        {"a remittance without rows", "UPDATE tulva_fin.instrucao_titulo SET situacao_aprovacao = 'P' WHERE sequencial_remessa = 500",
         "0000001 9000002"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        QStringList tiposENumeros;
        for (const QString& registro : arquivo("creditpartners", 341, c.ajuste)) tiposENumeros << registro.left(1) + registro.mid(394, 6);
        EXPECT_EQ(tiposENumeros.join(u' '), QString::fromLatin1(c.tiposENumeros));
    }
}

// Factoring NA's header and details: the company's name as typed, "NAFM" and "V.1.5"; the
// customer's registration at 002-017 as at 219-234; the number trimmed and blank-filled; blanks
// for the species, acceptance and 193-205; the records numbered by the query's lines.
TEST_F(RemessaFactoring, FactoringNaRecordsByTheirPositions)
{
    const QStringList r = arquivo("factoring_na", 237);
    ASSERT_EQ(r.size(), 4);
    const QString &h = r[0], &d500 = r[1], &d501 = r[2];
    EXPECT_EQ(pos(h, 1, 100), "01REMESSA01FATURIZACAO    " "0001" "00" "004567" + Brancos(8)
                                  + QStringLiteral("Frigorífico Teste Ltda").leftJustified(30) + "999" + QStringLiteral("NAFM").leftJustified(15)
                                  + "050326");
    EXPECT_EQ(pos(h, 101, 400), Brancos(280) + "V.1.5" "000000000" "000001");

    EXPECT_EQ(pos(d500, 1, 62), "1" "01" "11222333000144" "0001" "00" "004567" + Brancos(8) + "0000000103000000000000500");
    EXPECT_EQ(pos(d500, 63, 120), QStringLiteral("12345678").leftJustified(12) + Brancos(5) + Brancos(3) + "1" "001" "00000000" + Brancos(14)
                                      + "01" "T500-1    ");
    EXPECT_EQ(pos(d500, 121, 218), "010426" "0000000010000" "00000000" + Brancos(3) + "010326" "0000" "0000000000010" "000000" + Zeros(13)
                                       + Brancos(13) + Zeros(13));
    EXPECT_EQ(pos(d500, 219, 400), "01" "11222333000144" + test::SacadoTitulo500() + "AVALISTA ACAI LTDA" "01" "98765432000110" "00000000" " " "000002");

    // Title 501: a person ("02"), the company's boleto numbered by Bradesco's rules, "2".
    EXPECT_EQ(pos(d501, 1, 17), "1" "02" "00012345678909");
    EXPECT_EQ(pos(d501, 63, 83), test::NossoNumeroBoleto(test::TituloDoBanco("237", test::kBancos.boleto)).leftJustified(12) + Brancos(8) + "2");
    EXPECT_EQ(pos(d501, 180, 234), Zeros(13) + Brancos(13) + "0000000001050" "02" "00012345678909");
    EXPECT_EQ(pos(d501, 395, 400), "000003");
    EXPECT_EQ(r[3], u'9' + Brancos(393) + "000004");
}

TEST_F(RemessaFactoring, FactoringNaFieldRules)
{
    confereCampos(test::kBancos, "ex_gera_remessa_cobranca_factoring_na", 237, "", {
        {"a number of a single zero between blanks is twelve zeros",
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = ' 0 ' WHERE sequencial_titulo_receber = 500", 1, 63, 79,
         "000000000000     "},
        {"no number is twelve zeros", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL WHERE sequencial_titulo_receber = 500",
         1, 63, 79, "000000000000     "},
        {"a short number upper-cased, then blanks",
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = 'ab12c' WHERE sequencial_titulo_receber = 500", 1, 63, 79,
         "AB12C            "},
        // A discounted wallet sends title 501's rebate of 10,50 inside its discount of 2,51.
        {"a discounted title's discount carries its rebate",
         "UPDATE tulva_fin.carteira SET tipo_cobranca = 2 WHERE codigo_carteira = 11;\n"
         "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 501", 2, 180, 218,
         "0000000001301             0000000000000"},
        {"any other title sends both apart", "UPDATE tulva_fin.titulo_receber SET desconto = 1 WHERE sequencial_titulo_receber = 501", 2,
         180, 218, "0000000000251             0000000001050"},
        {"no guarantor printed: blanks and zeros",
         "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 103", 1, 352, 385,
         "                  0000000000000000"},
        {"the payer's name trimmed and cut to 40",
         "UPDATE tulva_fin.cliente SET razao_social = '  Açougue e Mercearia São João do Bairro Alto Ltda' WHERE codigo_cliente = 1", 1,
         235, 274, "ACOUGUE E MERCEARIA SAO JOAO DO BAIRRO A"},
    });
}

// Credit Partners without a guarantor leaves 352-385 blank.
TEST_F(RemessaFactoring, CreditPartnersWithoutAGuarantor)
{
    const QStringList r = arquivo("creditpartners", 341,
                                  "UPDATE tulva_fin.conta_corrente SET imprime_sacador_avalista = 0 WHERE sequencial_conta_corrente = 103");
    ASSERT_EQ(r.size(), 6);
    EXPECT_EQ(pos(r[1], 352, 394), Brancos(34) + Zeros(8) + " ");
}

// What the layout would cut or lengthen is refused, naming field and title; no file is left.
TEST_F(RemessaFactoring, RefusesWhatDoesNotFit)
{
    const struct {
        const char* membro;
        int banco;
        const char* ajuste;
        const char* mensagem;
    } casos[] = {
        // A number of ten characters (title 501 is not Itaú's here: no check digit) would be cut to nine.
        {"creditpartners", 341,
         "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1234567890' WHERE sequencial_titulo_receber = 501",
         "O valor \"1234567890\" não cabe em 9 posições no campo NOSSO_NUMERO (063-071) do registro 1, linha 2 da remessa (título T501-1)."},
        // A fine of 100 % would be sent as 10 %.
        {"creditpartners", 341, "UPDATE tulva_fin.titulo_receber SET multa = 100 WHERE sequencial_titulo_receber = 500",
         "O valor \"10000\" não cabe em 4 posições no campo PORCENTAGEM_MULTA_CHAR (012-015) do registro 3, linha 1 da remessa "
         "(título T500-1)."},
        {"creditpartners", 341, "UPDATE tulva_fin.remessa SET numero_remessa = 1234567890 WHERE sequencial_remessa = 500",
         "O valor \"1234567890\" não cabe em 9 posições no campo NUMERO_REMESSA (386-394) do registro 0."},
        {"factoring_na", 237, "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'NF-000500-01' WHERE sequencial_titulo_receber = 500",
         "O texto \"NF-000500-01\" passa de 10 posições no campo NUMERO_TITULO (111-120) do registro 1, linha 1 da remessa "
         "(título NF-000500-01)."},
        // Nor is the instruction's code cut.
        {"factoring_na", 237,
         "UPDATE tulva_fin.instrucao_banco SET codigo_instrucao_remessa = '101' WHERE codigo_banco = 237 AND codigo_instrucao_cobranca = 1",
         "O valor \"101\" não cabe em 2 posições no campo CODIGO_INSTRUCAO_COBRANCA (109-110) do registro 1, linha 1 da remessa "
         "(título T500-1)."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        usa(test::kBancos);
        ajusta(QString::fromUtf8(c.ajuste));
        EXPECT_EQ(recusa(Exportacao(c.membro), c.banco), QString::fromUtf8(c.mensagem));
    }
}

} // namespace
