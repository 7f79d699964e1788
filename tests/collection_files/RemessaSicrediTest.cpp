// Sicredi's writers, read back by the layout's positions: the detail in its two forms (the bank
// or the company prints the boleto), the message record "2", the guarantor's "6" and the
// discount's "7" with their numbering, version 1's differences and its message wrapped at words
// into four lines of 80, and the values refused rather than written whole.
#include "EscritoresFixture.h"

using namespace tulva;

namespace {

class RemessaSicredi : public test::Escritores {
protected:
    QStringList arquivo(const char* membro = "sicredi", const char* ajuste = "")
    {
        prepara(ajuste);
        return registros(gera(Exportacao(membro), 748));
    }

    void prepara(const char* ajuste = "")
    {
        usa(test::kBancos);
        ajusta(QString::fromLatin1(test::kBancosMensagem));
        ajusta(QString::fromLatin1(test::kEspecieSicredi));
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
    }

    static QString Exportacao(const char* membro) { return QStringLiteral("ex_gera_remessa_cobranca_") + QString::fromLatin1(membro); }
};

// The first writer: title 500 (the bank prints it) with its message, guarantor and discount
// records; title 501 (the company prints and numbers it) with its guarantor's record.
TEST_F(RemessaSicredi, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo();
    ASSERT_EQ(r.size(), 8);
    QStringList tipos;
    for (const QString& registro : r) tipos << registro.left(1);
    EXPECT_EQ(tipos.join(QString()), QStringLiteral("01267169"));
    const QString avalista = QStringLiteral("AVALISTA ACAI LTDA").leftJustified(41);
    const struct {
        int registro, inicio, fim;
        QString esperado;
    } campos[] = {
        {0, 1, 76, QStringLiteral("01REMESSA01COBRANCA       ") + QStringLiteral("00000") + QStringLiteral("12345678000190") + Brancos(31)},
        {0, 77, 117, QStringLiteral("748SICREDI").leftJustified(18) + QStringLiteral("20260305") + Brancos(8) + QStringLiteral("0000009")},
        {0, 118, 400, Brancos(273) + QStringLiteral("2.00") + QStringLiteral("000001")},
        // Title 500, not registered, printed by the bank: no number, posted and printed by Sicredi.
        {1, 1, 47, QStringLiteral("1") + QStringLiteral("C ") + QStringLiteral("A") + Brancos(12) + QStringLiteral("AAA") + Brancos(28)},
        {1, 48, 74, Brancos(23) + QStringLiteral(" S A")},
        {1, 75, 120, QStringLiteral("0000") + Brancos(4) + Zeros(10) + QStringLiteral("0200") + Brancos(12) + QStringLiteral("01")
                         + QStringLiteral("00000500-1")},
        {1, 121, 160, QStringLiteral("010426") + QStringLiteral("0000000010000") + Brancos(9) + QStringLiteral("A") + QStringLiteral(" ")
                          + QStringLiteral("010326") + QStringLiteral("  ") + QStringLiteral("05")},
        {1, 161, 218, QStringLiteral("0000000000010") + QStringLiteral("250326") + QStringLiteral("0000000000500") + Zeros(13)
                          + QStringLiteral("0000000123450")},
        {1, 219, 334, QStringLiteral("2") + QStringLiteral("0") + QStringLiteral("11222333000144") + QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40)
                          + QStringLiteral("AV BRASIL 100").leftJustified(40) + Zeros(11) + QStringLiteral(" ") + QStringLiteral("79000000")},
        {1, 335, 400, QStringLiteral("CAMPO GRANDE").leftJustified(25) + QStringLiteral("MS") + QStringLiteral("00001") + Brancos(28)
                          + QStringLiteral("000002")},
        // Its message: the bank's number zero-filled to 9, bank row 738's message, the number's
        // first ten characters.
        {2, 1, 21, QStringLiteral("2") + Brancos(11) + QStringLiteral("012345678")},
        {2, 22, 101, QStringLiteral("NF 501 Pedido 4321 Cliente 1 Agente 77 Conceder Abatimento de 1.234,50 sobre o V")},
        {2, 342, 400, QStringLiteral("0000T500-1") + Brancos(43) + QStringLiteral("000003")},
        {3, 1, 161, QStringLiteral("6") + QStringLiteral("012345678      ") + QStringLiteral("00000500-1") + QStringLiteral("00001")
                        + QStringLiteral("12345678000190") + avalista + QStringLiteral("RUA A").leftJustified(45)
                        + QStringLiteral("CAMPO GRANDE").leftJustified(20) + QStringLiteral("79000000") + QStringLiteral("MS")},
        {3, 162, 400, Brancos(233) + QStringLiteral("000004")},
        {4, 1, 97, QStringLiteral("7") + QStringLiteral("012345678      ") + QStringLiteral("00000500-1") + QStringLiteral("12345678000190")
                       + QStringLiteral("250326") + QStringLiteral("0000000000500") + Zeros(38)},
        {4, 98, 400, Brancos(297) + QStringLiteral("000005")},
        // Title 501, printed by the company: its number and digit (Sicredi's rules), the
        // instruction's date, not posted, printed by the beneficiary; the customer code and the
        // company beside the guarantor in place of the payer's city.
        {5, 48, 74, QStringLiteral("000007770") + Brancos(6) + QStringLiteral("20260302") + QStringLiteral(" N B")},
        {5, 335, 400, QStringLiteral("00002") + QStringLiteral("12345678000190") + avalista + QStringLiteral("000006")},
        {7, 1, 400, QStringLiteral("91748") + QStringLiteral("00000") + Brancos(384) + QStringLiteral("000008")},
    };
    for (const auto& c : campos) {
        SCOPED_TRACE(QStringLiteral("record %1, %2-%3").arg(c.registro).arg(c.inicio).arg(c.fim).toStdString());
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
    }
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// Version 1: a message record for every title from bank row 748, the number's first ten
// characters in the detail, the guarantor's inscription beside the guarantor, the customer
// code's last five digits.
TEST_F(RemessaSicredi, Version1Differences)
{
    const QStringList r = arquivo("sicrediv1", "UPDATE tulva_fin.titulo_receber SET codigo_cliente = 1234501 WHERE codigo_cliente = 1;\n"
                                               "UPDATE tulva_fin.cliente SET codigo_cliente = 1234501 WHERE codigo_cliente = 1");
    ASSERT_EQ(r.size(), 9);
    QStringList tipos;
    for (const QString& registro : r) tipos << registro.left(1);
    EXPECT_EQ(tipos.join(QString()), QStringLiteral("012671269"));
    EXPECT_EQ(pos(r[1], 111, 120), QStringLiteral("0000T500-1"));
    EXPECT_EQ(pos(r[1], 362, 366), QStringLiteral("34501"));
    EXPECT_EQ(pos(r[3], 27, 45), QStringLiteral("34501") + QStringLiteral("98765432000110"));
    EXPECT_EQ(pos(r[4], 27, 40), QStringLiteral("98765432000110"));
    EXPECT_EQ(pos(r[5], 340, 353), QStringLiteral("98765432000110"));
    // Bank row 748's message for title 501 (no note, no order), the abatement of 10,50.
    EXPECT_EQ(pos(r[6], 13, 101), QStringLiteral("000007770") + QStringLiteral("Pedido  da NF . Conceder Abatimento de 10,50 sobre o Valor do Titulo").leftJustified(80));
}

// Version 1's lines: the message's own line breaks, then words wrapped at 80, blank lines
// skipped, the first four lines kept, each filled to 80; an empty message is 320 blanks.
TEST_F(RemessaSicredi, Version1WrapsTheMessageAtWords)
{
    const QString oitenta = QStringLiteral("a").repeated(80);
    const struct {
        const char* descricao;
        QString mensagem;
        QStringList linhas;
    } casos[] = {
        {"empty", QString(), {}},
        {"words wrapped, none cut", QStringLiteral("%1 fim").arg(QStringLiteral("palavra").repeated(10) + QStringLiteral(" ") + QStringLiteral("x").repeated(8)),
         {QStringLiteral("palavra").repeated(10) + QStringLiteral(" ") + QStringLiteral("x").repeated(8), QStringLiteral("fim")}},
        {"a word at the line's end moves down", QStringLiteral("a").repeated(78) + QStringLiteral(" bcd efg"),
         {QStringLiteral("a").repeated(78), QStringLiteral("bcd efg")}},
        {"a word longer than a line is broken at 80", oitenta + QStringLiteral("bb"), {oitenta, QStringLiteral("bb")}},
        {"blank lines take no slot; four lines kept", QStringLiteral("um\r\n\r\n   \ndois\ntres\nquatro\ncinco"),
         {QStringLiteral("um"), QStringLiteral("dois"), QStringLiteral("tres"), QStringLiteral("quatro")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        prepara();
        db.connection().execute(QStringLiteral("UPDATE tulva_fin.banco SET observacao_boleto = :m WHERE codigo_banco = 748"),
                                {{QStringLiteral("m"), c.mensagem}});
        const QStringList r = registros(gera(Exportacao("sicrediv1"), 748));
        ASSERT_TRUE(r[2].startsWith(u'2'));
        QString esperado;
        for (const QString& linha : c.linhas) esperado += linha.leftJustified(80);
        EXPECT_EQ(pos(r[2], 22, 341), esperado.leftJustified(320));
    }
}

// Values that would lengthen a record are refused, naming field and title: a bank's number
// longer than its nine positions, the first writer's customer code over five digits. A shorter
// number is zero-filled to nine in every record.
TEST_F(RemessaSicredi, ValuesTooLongAreRefusedAndShortNumbersFilled)
{
    prepara("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1234567890' WHERE sequencial_titulo_receber = 500");
    const QString longo = recusa(Exportacao("sicredi"), 748);
    EXPECT_TRUE(longo.contains(QStringLiteral("\"1234567890\" não cabe em 9 posições no campo NOSSO_NUMERO"))) << longo.toStdString();
    EXPECT_TRUE(longo.contains(QStringLiteral("T500-1"))) << longo.toStdString();
    prepara("UPDATE tulva_fin.titulo_receber SET codigo_cliente = 1234567 WHERE codigo_cliente = 1;\n"
            "UPDATE tulva_fin.cliente SET codigo_cliente = 1234567 WHERE codigo_cliente = 1");
    EXPECT_TRUE(recusa(Exportacao("sicredi"), 748).contains(QStringLiteral("\"1234567\" não cabe em 5 posições no campo CODIGO_CLIENTE")));
    const QStringList r = arquivo("sicredi", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '42' WHERE sequencial_titulo_receber = 500");
    EXPECT_EQ(pos(r[2], 13, 21), QStringLiteral("000000042"));
    EXPECT_EQ(pos(r[3], 2, 16), QStringLiteral("000000042      "));
    EXPECT_EQ(pos(r[4], 2, 16), QStringLiteral("000000042      "));
}

// No rows: a header and the trailer numbered 2.
TEST_F(RemessaSicredi, AnEmptyRemittanceIsHeaderAndTrailer)
{
    prepara("DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_remessa = 500");
    const QStringList r = registros(gera(Exportacao("sicredi"), 748));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(pos(r[1], 1, 10), QStringLiteral("9174800000"));
    EXPECT_EQ(pos(r[1], 395, 400), QStringLiteral("000002"));
}

} // namespace
