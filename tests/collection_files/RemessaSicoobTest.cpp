// The Sicoob writer over a two-title remittance read through the real remittance query: the
// rules that pick a field's value in each of its layouts, the party the records identify, and the
// refusals. Its files against their golden files are rows of the tables of both kinds
// (RemessaCnab240Test.cpp, RemessaCnab400Test.cpp).
#include "EscritoresFixture.h"
#include "NossoNumeroBoleto.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

class RemessaSicoob : public test::Escritores {
protected:
    void SetUp() override
    {
        Escritores::SetUp();
        usa(test::kSicoob);
    }

    // Runs the writer under the index over the remittance opened for bank 756.
    QByteArray gera(int indice, int sequencialRemessa = 0)
    {
        return Escritores::gera(QStringLiteral("ex_gera_remessa_cobranca_sicoob"), 756, indice, sequencialRemessa);
    }

    // The records of the file, each checked for its CR LF and for the layout's width.
    static QStringList registros(const QByteArray& arquivo, int largura)
    {
        const QStringList linhas = Escritores::registros(arquivo);
        for (const QString& r : linhas) EXPECT_EQ(r.size(), largura) << r.toStdString();
        return linhas;
    }
};

// A title's number on the boleto of account 156 (agency 3069, beneficiary 123456-7).
QString NossoNumeroSicoob(const char* numero)
{
    return test::NossoNumeroBoleto(test::TituloDoBanco("756", {.agencia = QStringLiteral("3069"), .cedente = QStringLiteral("123456"),
                                                               .digitoCedente = QStringLiteral("7"),
                                                               .nossoNumero = QString::fromLatin1(numero)}));
}

TEST_F(RemessaSicoob, EachLayoutReadsBackByTheBanksPositions)
{
    const QByteArray arquivo240 = gera(0);
    const QStringList r240 = registros(arquivo240, 240);
    ASSERT_EQ(r240.size(), 10);
    // P, Q, R, P, Q, R numbered 1 to 6 in the one batch; the trailers count 8 and 10 records.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pos(r240[2 + i], 9, 14), QString::number(i + 1).rightJustified(5, u'0') + QChar(u"PQR"[i % 3]));
    EXPECT_EQ(pos(r240[8], 18, 23), "000008");
    EXPECT_EQ(pos(r240[9], 24, 29), "000010");
    // The bank's own fields, not the registry's: name, file and batch versions, density.
    EXPECT_EQ(pos(r240[0], 103, 132), QStringLiteral("SICOOB").leftJustified(30));
    EXPECT_EQ(pos(r240[0], 164, 171), "08100000");
    EXPECT_EQ(pos(r240[1], 14, 16), "040");
    // Interest and fine from the day after the due date when there are any.
    EXPECT_EQ(pos(r240[2], 118, 126), "202042026");
    EXPECT_EQ(pos(r240[5], 118, 126), "000000000");
    EXPECT_EQ(pos(r240[4], 66, 74), "202042026");
    EXPECT_EQ(pos(r240[7], 66, 74), "000000000");
    // The correspondent's number: blanks without one, zero-filled when there is one.
    EXPECT_EQ(pos(r240[3], 213, 232), QString(20, u' '));
    EXPECT_EQ(pos(r240[6], 213, 232), QString(17, u'0') + "123");
    // The titles' numbers (the company prints the boletos) are the boleto's number and digit.
    const QString nossoNumero42 = NossoNumeroSicoob("42"), nossoNumero43 = NossoNumeroSicoob("43");
    EXPECT_EQ(pos(r240[2], 38, 47), nossoNumero42.rightJustified(10, u'0'));
    EXPECT_EQ(pos(r240[5], 38, 47), nossoNumero43.rightJustified(10, u'0'));
    // The batch trailer counts titles per wallet kind: two simple ones.
    EXPECT_EQ(pos(r240[8], 24, 46), "000002" "00000000000035075");

    const QByteArray arquivo400 = gera(1);
    const QStringList r400 = registros(arquivo400, 400);
    ASSERT_EQ(r400.size(), 4);
    EXPECT_EQ(pos(r400[0], 1, 19), "01REMESSA01COBRANÇA");
    EXPECT_EQ(arquivo400.mid(17, 1), "\xC7"); // Ç in the ANSI code page, one byte
    EXPECT_EQ(pos(r400[0], 395, 400), "000001");
    EXPECT_EQ(pos(r400[1], 395, 400), "000002");
    EXPECT_EQ(pos(r400[2], 395, 400), "000003");
    EXPECT_EQ(pos(r400[3], 395, 400), "000004");
    EXPECT_EQ(pos(r400[1], 63, 74), nossoNumero42.rightJustified(12, u'0'));
    EXPECT_EQ(pos(r400[2], 63, 74), nossoNumero43.rightJustified(12, u'0'));
    // Interest of 0,03 % a day is 0,9 % a month; a fine of 2 %; four implied decimals.
    EXPECT_EQ(pos(r400[1], 161, 172), "009000" "020000");
    EXPECT_EQ(pos(r400[2], 161, 172), "000000" "000000");
    // The beneficiary issues and distributes the boletos: "2" at 106 and at 173, both numeric.
    for (int d : {1, 2}) EXPECT_EQ(pos(r400[d], 106, 106) + pos(r400[d], 173, 173), "22") << d;
    // Both standing instructions are "01": the two messages.
    EXPECT_EQ(pos(r400[3], 195, 274), "Após vencimento cobrar multa de 2% e    " "Juros de mora de 0,3% ao dia            ");
    EXPECT_EQ(remessa.recNo(), 1) << "the query is left on its first row";
}

// The remitting party of the records: the company, or the guarantor when the account says "S".
TEST_F(RemessaSicoob, TheAccountSettingChoosesWhoIdentifiesTheFile)
{
    const struct {
        const char* tipoCnpjRemessa;
        const char* tipo;
        const char* inscricao;
        const char* nome;
    } casos[] = {
        {"NULL", "02", "12345678000190", "FRIGORIFICO TESTE LTDA"},
        {"'N'", "02", "12345678000190", "FRIGORIFICO TESTE LTDA"},
        {"'S'", "01", "12345678909", "FUNDO GARANTIDOR SAO BENTO"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipoCnpjRemessa);
        ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = %1 WHERE sequencial_conta_corrente = 156")
                   .arg(QString::fromLatin1(c.tipoCnpjRemessa)));
        const QString tipo = QString::fromLatin1(c.tipo), inscricao = QString::fromLatin1(c.inscricao);
        const QString nome = QString::fromLatin1(c.nome).leftJustified(30);
        const QStringList r240 = registros(gera(0), 240);
        ASSERT_EQ(r240.size(), 10);
        EXPECT_EQ(pos(r240[0], 18, 32), tipo.mid(1) + inscricao.rightJustified(14, u'0'));
        EXPECT_EQ(pos(r240[0], 73, 102), nome);
        EXPECT_EQ(pos(r240[1], 18, 33), tipo.mid(1) + inscricao.rightJustified(15, u'0'));
        EXPECT_EQ(pos(r240[1], 74, 103), nome);
        const QStringList r400 = registros(gera(1), 400);
        ASSERT_EQ(r400.size(), 4);
        EXPECT_EQ(pos(r400[0], 47, 76), nome);
        for (int d : {1, 2}) EXPECT_EQ(pos(r400[d], 2, 17), tipo + inscricao.rightJustified(14, u'0')) << d;
    }
    ajusta(QStringLiteral("UPDATE tulva_fin.conta_corrente SET tipo_cnpj_remessa = NULL WHERE sequencial_conta_corrente = 156"));
}

TEST_F(RemessaSicoob, TrailerMessagesOnlyWhenBothStandingInstructionsAre01)
{
    const struct {
        const char* instrucao1;
        const char* instrucao2;
        bool mensagens;
    } casos[] = {
        {"01", "01", true},
        {"01", "02", false},
        {"00", "01", false},
        {"1", "1", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.instrucao1) + "/" + c.instrucao2);
        db.connection().execute(QStringLiteral("UPDATE tulva_fin.carteira SET instrucao_1 = :a, instrucao_2 = :b WHERE codigo_carteira = 56"),
                                {{QStringLiteral("a"), QString::fromLatin1(c.instrucao1)},
                                 {QStringLiteral("b"), QString::fromLatin1(c.instrucao2)}});
        const QStringList r = registros(gera(1), 400);
        ASSERT_EQ(r.size(), 4);
        EXPECT_EQ(pos(r[3], 195, 274).trimmed().isEmpty(), !c.mensagens) << pos(r[3], 195, 274).toStdString();
        EXPECT_EQ(pos(r[1], 157, 160), QString::fromLatin1(c.instrucao1).rightJustified(2, u'0')
                                           + QString::fromLatin1(c.instrucao2).rightJustified(2, u'0'));
    }
    ajusta(QStringLiteral("UPDATE tulva_fin.carteira SET instrucao_1 = '01', instrucao_2 = '01' WHERE codigo_carteira = 56"));
}

// A refusal leaves no file, neither an empty one nor the records written before the row that
// did not fit; a value longer than its field is named with its record and title.
TEST_F(RemessaSicoob, RefusalsLeaveNoFile)
{
    const struct {
        int indice;
        const char* ajuste;
        const char* desfaz;
        const char* mensagem;
    } casos[] = {
        {2, "", "", "Layout não disponível para o Banco informado."},
        {3, "", "", "Layout não disponível para o Banco informado."},
        {-1, "", "", "Layout não disponível para o Banco informado."},
        // The CNAB 240 wallet code has one position: a code of two is refused, not cut.
        {0, "UPDATE tulva_fin.carteira SET carteira_impressao = '12' WHERE codigo_carteira = 56",
         "UPDATE tulva_fin.carteira SET carteira_impressao = '1' WHERE codigo_carteira = 56",
         "O valor \"12\" não cabe em 1 posições no campo CARTEIRA_IMPRESSAO (058-058) do registro segmento P, "
         "linha 1 da remessa (título T560-1)."},
        {1, "UPDATE tulva_fin.carteira SET dias_protesto = 120 WHERE codigo_carteira = 56",
         "UPDATE tulva_fin.carteira SET dias_protesto = 0 WHERE codigo_carteira = 56",
         "O valor \"120\" não cabe em 2 posições no campo DIAS_PROTESTO (392-393) do registro 1, linha 1 da remessa (título T560-1)."},
        {1, "UPDATE tulva_fin.titulo_receber SET valor = 123456789012.34 WHERE sequencial_titulo_receber = 561",
         "UPDATE tulva_fin.titulo_receber SET valor = 250.75 WHERE sequencial_titulo_receber = 561",
         "O valor não cabe em 13 posições no campo VALOR (127-139) do registro 1, linha 2 da remessa (título T561-1) "
         "(a consulta o entregou como \"#############\")."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        if (*c.ajuste) ajusta(QString::fromLatin1(c.ajuste));
        EXPECT_EQ(recusa(QStringLiteral("ex_gera_remessa_cobranca_sicoob"), 756, c.indice), QString::fromUtf8(c.mensagem));
        if (*c.desfaz) ajusta(QString::fromLatin1(c.desfaz));
    }
}

TEST_F(RemessaSicoob, EmptyRemittanceIsRefusedWithoutAFile)
{
    for (int indice : {0, 1}) {
        EXPECT_THROW(gera(indice, -1), cob::remessa::RemessaRecusada) << indice;
        EXPECT_TRUE(arquivosDaPasta().isEmpty()) << indice;
    }
}

} // namespace
