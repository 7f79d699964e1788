// Kobold's writer read back by the layout's positions: the number completed by the database's
// digit (checked against Itaú's boleto rules, whose input it is), the open amount, the five-digit
// line numbers; the stand-in of the firm's digit against numero_titulo_itau; and the refusals.
#include "EscritoresFixture.h"
#include "platform/DatabaseError.h"

using namespace tulva;

namespace {

class RemessaKobold : public test::Escritores {
protected:
    // The records of Kobold's file over kBancos's remittance 500 (account 103, agency 1234,
    // account 12345), opened for bank 341, after the change.
    QStringList arquivo(const char* ajuste = "")
    {
        usa(test::kBancos);
        if (*ajuste) ajusta(QString::fromUtf8(ajuste));
        return registros(gera(kExportacao, 341));
    }

    const QString kExportacao = QStringLiteral("ex_gera_remessa_cobranca_kobold");
};

// Title 500 (wallet 9, the bank's number 12345678, 100,00) and title 501 (wallet 11, the
// company's number 777, 250,75 open: the rebate of its instruction is not the title's), every
// field of the header, both details and the trailer.
TEST_F(RemessaKobold, FileReadsBackByTheLayoutsPositions)
{
    const QStringList r = arquivo();
    ASSERT_EQ(r.size(), 4);
    // Title 500's number: the agency, the account in five, the wallet 9 and the number are
    // Itaú's input with the wallet's leading zeros, so the digit is the one Itaú's boleto prints.
    const QString itau = test::NossoNumeroBoleto(test::TituloDoBanco(
        "341", {.agencia = QStringLiteral("1234"), .conta = QStringLiteral("12345"), .carteira = QStringLiteral("9"),
                .nossoNumero = QStringLiteral("12345678")}));
    ASSERT_EQ(itau.size(), 9);
    ConfereCampos(r, {
        {0, 1, 32, QStringLiteral("01REMESSA01COBRANCA") + Brancos(13)},
        {0, 33, 47, QStringLiteral("00004567") + Brancos(7)},
        // The company's name as typed (no upper case), the date at 096-101.
        {0, 48, 101, QStringLiteral("Frigorífico Teste Ltda").leftJustified(30) + Brancos(18) + QStringLiteral("050326")},
        {0, 102, 400, Brancos(293) + QStringLiteral("000001")},
        {1, 1, 30, QStringLiteral("1") + Brancos(21) + QStringLiteral("00004567")},
        {1, 31, 62, QStringLiteral("0000000103000000000000500").leftJustified(32)},
        {1, 63, 76, QStringLiteral("0") + itau + QStringLiteral("0000")},
        {1, 77, 120, Brancos(32) + QStringLiteral("01") + QStringLiteral("T500-1    ")},
        {1, 121, 150, QStringLiteral("010426") + QStringLiteral("0000000010000") + Brancos(9) + QStringLiteral("D") + QStringLiteral("F")},
        {1, 151, 185, QStringLiteral("010326") + Zeros(13) + QStringLiteral("000000") + QStringLiteral("0000000501")},
        {1, 186, 278, Brancos(64) + Zeros(13) + Brancos(2) + QStringLiteral("11222333000144")},
        {1, 279, 395, QStringLiteral("ACOUGUE SAO JOAO").leftJustified(40) + QStringLiteral("AV BRASIL 100").leftJustified(37)
                          + QStringLiteral("VILA NOVA").leftJustified(15) + QStringLiteral("79000000")
                          + QStringLiteral("CAMPO GRANDE").leftJustified(15) + QStringLiteral("MS")},
        {1, 396, 400, QStringLiteral("00002")},
        // Title 501: its open amount, species "DMI" by its first letter, line 00003.
        {2, 109, 120, QStringLiteral("01") + QStringLiteral("T501-1    ")},
        {2, 127, 150, QStringLiteral("0000000025075") + Brancos(9) + QStringLiteral("D") + QStringLiteral("F")},
        {2, 396, 400, QStringLiteral("00003")},
        {3, 1, 400, QStringLiteral("9") + Brancos(393) + QStringLiteral("000004")},
    });
    // Title 501's number and its digit, the digit the database gives for its input.
    const QString digito = db.connection()
                               .scalar(QStringLiteral("SELECT tulva_fin_pkg_remessa.numero_titulo_kobold('1234' || '12345' || '11' || '777')"))
                               .toString();
    EXPECT_EQ(pos(r[2], 63, 72), (QStringLiteral("777") + digito).rightJustified(10, u'0'));
    for (const QString& registro : r) EXPECT_EQ(registro.size(), 400);
}

// The firm's digit is Itaú's: for every input with Itaú's widths (agency 4, account 5, wallet 3,
// number 8) the stand-in gives the digit numero_titulo_itau appends, over a few hundred inputs.
TEST_F(RemessaKobold, TheDigitIsItausForItausInput)
{
    usa(test::kBancos);
    const QVariant diferentes = db.connection().scalar(QStringLiteral(R"(
        SELECT count(*) FROM (
          SELECT lpad((g * 37 % 10000)::text, 4, '0') AS a, lpad((g * 7919 % 100000)::text, 5, '0') AS c,
                 lpad((g % 1000)::text, 3, '0') AS w, lpad((g * 104729 % 100000000)::text, 8, '0') AS n
            FROM generate_series(1, 500) g) x
         WHERE tulva_fin_pkg_remessa.numero_titulo_kobold(a || c || w || n)
               <> right(tulva_fin_pkg_remessa.numero_titulo_itau(a, c, w, n), 1))"));
    EXPECT_EQ(diferentes.toInt(), 0);
}

// What the number and the line take from the data.
TEST_F(RemessaKobold, NumberRules)
{
    const struct {
        const char* descricao;
        const char* ajuste;
        int registro, inicio, fim;
        QString esperado;
    } casos[] = {
        {"a title without a number: zeros, no digit", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL "
                                                      "WHERE sequencial_titulo_receber = 500",
         1, 63, 76, Zeros(14)},
        {"a number of nine characters and its digit fill the field", "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '123456789' "
                                                                     "WHERE sequencial_titulo_receber = 500",
         1, 63, 71, QStringLiteral("123456789")},
        {"a species of two characters writes its first", "UPDATE tulva_fin.carteira SET especie_boleto = 'NP' WHERE codigo_carteira = 9",
         1, 149, 150, QStringLiteral("NF")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.descricao);
        const QStringList r = arquivo(c.ajuste);
        ASSERT_GT(r.size(), c.registro);
        EXPECT_EQ(pos(r[c.registro], c.inicio, c.fim), c.esperado);
    }
}

// What would lose a digit or lengthen a record is refused, naming field and title; the layouts
// the firm does not take are refused in its words; a failing digit statement ends the run with
// the database's error, no file, and the caller's transaction still usable.
TEST_F(RemessaKobold, Refusals)
{
    confereRecusas(test::kBancos, "", kExportacao, {
        {341, 0, "", "Layout \"CNAB240\" não disponível para a Factoring Kobold."},
        {341, 2, "", "Layout não disponível para a Factoring Kobold."},
        {341, 3, "", "Layout não disponível para a Factoring Kobold."},
        {341, -1, "", "Layout não disponível para a Factoring Kobold."},
        // Ten characters and the digit: the digit would fall outside the field.
        {341, 1, "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1234567890' WHERE sequencial_titulo_receber = 500",
         "O valor \"1234567890"},
        {341, 1, "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '12A45' WHERE sequencial_titulo_receber = 500",
         "O nosso número não pode ser enviado ao banco: \"1234123459"},
        {341, 1, "UPDATE tulva_fin.titulo_receber SET numero_titulo = 'T500-1/ABCDE' WHERE sequencial_titulo_receber = 500",
         "O texto \"T500-1/ABCDE\" passa de 10 posições no campo NUMERO_TITULO (111-120)"},
    });
    {
        SCOPED_TRACE("ten characters");
        usa(test::kBancos);
        ajusta(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '1234567890' WHERE sequencial_titulo_receber = 500"));
        EXPECT_TRUE(recusa(kExportacao, 341).contains(QStringLiteral("não cabe em 10 posições no campo NOSSO_NUMERO (063-072)")));
    }
    // The digit statement fails (the session without the application's role may not run it):
    // the database's error, no file, and the test's transaction still usable.
    usa(test::kBancos);
    EXPECT_THROW(chamaSemPapel(kExportacao, 341), platform::DatabaseError);
    EXPECT_TRUE(arquivosDaPasta().isEmpty());
    EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT 1")).toInt(), 1);
}

} // namespace
