// The reading tables: what each kind of field makes of its text, what a bad text does, and the
// checks a table gets when it is made.
#include "bank_files/LeituraRegistro.h"
#include "platform/Currency.h"

#include <gtest/gtest.h>

#include <QDate>

#include <stdexcept>

using namespace tulva;
using namespace tulva::bank_files;

namespace {

// A value as the cases write it: "Null", a date "yyyy-MM-dd", an amount "R$ 123.45", else its text.
QString mostra(const QVariant& v)
{
    if (v.isNull()) return QStringLiteral("Null");
    if (v.userType() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    if (v.userType() == qMetaTypeId<platform::Currency>()) return "R$ " + v.value<platform::Currency>().toString();
    if (v.userType() == QMetaType::Double) return QString::number(v.toDouble(), 'f', 0);
    return v.toString();
}

TEST(LeituraRegistro, EachKindReadsItsTextAndABadTextRefusesOrReadsAsNoValue)
{
    const QDate hoje = QDate::currentDate();
    struct Caso {
        const char* nome;
        Conversao conversao;
        QString texto;   // the field's text, at positions 3 onwards of the record
        QString lido;    // the value read; empty: the record is refused
        QString recusa = {};
    };
    const Caso casos[] = {
        {"text as it stands", texto(), "  AB  ", "  AB  "},
        {"trimmed text", aparado(), "  AB  ", "AB"},
        {"number", numero(), "00042", "42"},
        {"number with blanks around it", numero(), " 42  ", "42"},
        {"blank number", numero(), "     ", "0"},
        {"letters in a number", numero(), "4A2  ", {}, "O campo CAMPO (003-007) não é um número: \"4A2  \"."},
        {"a sign is no digit", numero(), "-0042", {}, "O campo CAMPO (003-007) não é um número: \"-0042\"."},
        {"letters in a number read as 0", numero(SeInvalido::Zero), "4A2  ", "0"},
        {"amount, exactly", centavos(), "000000012345", "R$ 123.45"},
        {"the widest amount", centavos(), "9999999999999999", "R$ 99999999999999.99"},
        {"blank amount", centavos(), "            ", "R$ 0"},
        {"letters in an amount", centavos(), "0000001A2345", {}, "O campo CAMPO (003-014) não é um valor: \"0000001A2345\"."},
        {"letters in an amount read as 0", centavos(SeInvalido::Zero), "0000001A2345", "R$ 0"},
        {"date DDMMYYYY", data("ddMMyyyy"), "10032026", "2026-03-10"},
        {"zeros are no date", data("ddMMyyyy"), "00000000", "Null"},
        {"blanks are no date", data("ddMMyyyy"), "        ", "Null"},
        {"a day that does not exist", data("ddMMyyyy"), "31022026", {}, "O campo CAMPO (003-010) não é uma data DDMMAAAA: \"31022026\"."},
        {"letters in a date", data("ddMMyyyy"), "1003202A", {}, "O campo CAMPO (003-010) não é uma data DDMMAAAA: \"1003202A\"."},
        {"a short date in a long field", data("ddMMyyyy"), "100326  ", {}, "O campo CAMPO (003-010) não é uma data DDMMAAAA: \"100326  \"."},
        // Only zeros or blanks are the empty form: a date has no looser reading.
        {"zeros with a digit", data("ddMMyy"), "000010", {}, "O campo CAMPO (003-008) não é uma data DDMMAA: \"000010\"."},
        {"date YYYYMMDD", data("yyyyMMdd"), "20260310", "2026-03-10"},
        {"zeros are no date YYYYMMDD", data("yyyyMMdd"), "00000000", "Null"},
        {"YYYYMMDD that does not exist", data("yyyyMMdd"), "20260231", {}, "O campo CAMPO (003-010) não é uma data AAAAMMDD: \"20260231\"."},
        {"DDMMYYYY in a YYYYMMDD field", data("yyyyMMdd"), "10032026", {}, "O campo CAMPO (003-010) não é uma data AAAAMMDD: \"10032026\"."},
        {"date DDMMYY", data("ddMMyy"), "100326", "2026-03-10"},
        {"zeros are no date DDMMYY", data("ddMMyy"), "000000", "Null"},
        {"DDMMYY that does not exist", data("ddMMyy"), "310226", {}, "O campo CAMPO (003-008) não é uma data DDMMAA: \"310226\"."},
        // A two-digit year lies within fifty years of today.
        {"DDMMYY fifty years ahead", data("ddMMyy"), "0101" + QString::number(hoje.year() + 49).right(2),
         QString::number(hoje.year() + 49) + "-01-01"},
        {"DDMMYY fifty years back", data("ddMMyy"), "0101" + QString::number(hoje.year() - 50).right(2),
         QString::number(hoje.year() - 50) + "-01-01"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const LeituraRegistro tabela = {{"CAMPO", 3, 2 + int(c.texto.size()), c.conversao}};
        const QString registro = "XX" + c.texto + "YY";
        try {
            const ValoresLidos v = tabela.le(registro, 7);
            EXPECT_EQ(mostra(v.valor("CAMPO")), c.lido);
            EXPECT_FALSE(c.lido.isEmpty());
        } catch (const CampoRecusado& e) {
            EXPECT_TRUE(c.lido.isEmpty()) << e.what();
            EXPECT_EQ(e.motivo(), c.recusa);
            EXPECT_EQ(QString::fromUtf8(e.what()), "Linha 7: " + c.recusa);
            EXPECT_EQ(e.linha(), 7);
            EXPECT_EQ(e.campo(), "CAMPO");
        }
    }
}

TEST(LeituraRegistro, ARecordGivesItsValuesByNameAndPastItsEndReadsBlanks)
{
    // Two names may read the same positions.
    const LeituraRegistro tabela = {
        {"TIPO",       1, 1,  texto()},
        {"REFERENCIA", 2, 6,  aparado()},
        {"CHAVE",      2, 6,  numero(SeInvalido::Zero)},
        {"VALOR",      7, 11, centavos()},
        {"DATA",       12, 17, data("ddMMyy")},
    };
    const ValoresLidos v = tabela.le(QStringLiteral("1 004200150"), 3); // a line cut after the amount
    EXPECT_EQ(v.nomes(), (QStringList{"TIPO", "REFERENCIA", "CHAVE", "VALOR", "DATA"}));
    EXPECT_EQ(v.texto("REFERENCIA"), "0042");
    EXPECT_EQ(v.numero("CHAVE"), 42);
    EXPECT_EQ(v.numero("VALOR"), 1.5);
    EXPECT_TRUE(v.valor("DATA").isNull());
    EXPECT_TRUE(v.tem("DATA"));
    EXPECT_FALSE(v.tem("OUTRO"));
    EXPECT_THROW(v.valor("OUTRO"), std::logic_error); // a mistyped name is no empty value
    EXPECT_EQ(tabela.ultimaPosicao(), 17);
}

// A bank's form of a shared table: a field of the same name takes its new positions and kind,
// a new name is added; the shared table stays as it was.
TEST(LeituraRegistro, ABanksFormMovesTheFieldsItNames)
{
    const LeituraRegistro base = {
        {"NOSSO_NUMERO", 1, 4, aparado()},
        {"CONTA",        5, 8, numero()},
    };
    const LeituraRegistro banco = base.trocando({
        {"NOSSO_NUMERO", 2, 3, aparado()},
        {"CARTEIRA",     9, 9, texto()},
    });
    const QString registro = QStringLiteral("ABCD0012X");
    const ValoresLidos b = banco.le(registro, 1);
    EXPECT_EQ(b.nomes(), (QStringList{"NOSSO_NUMERO", "CONTA", "CARTEIRA"}));
    EXPECT_EQ(b.texto("NOSSO_NUMERO"), "BC");
    EXPECT_EQ(b.numero("CONTA"), 12);
    EXPECT_EQ(b.texto("CARTEIRA"), "X");
    EXPECT_EQ(base.le(registro, 1).texto("NOSSO_NUMERO"), "ABCD");
    EXPECT_FALSE(base.le(registro, 1).tem("CARTEIRA"));
    // A field found by name is the form's own line.
    ASSERT_NE(banco.campo("NOSSO_NUMERO"), nullptr);
    EXPECT_EQ(banco.campo("NOSSO_NUMERO")->de, 2);
    EXPECT_EQ(banco.campo("CARTEIRA")->ate, 9);
    EXPECT_EQ(base.campo("NOSSO_NUMERO")->de, 1);
    EXPECT_EQ(base.campo("CARTEIRA"), nullptr);
}

TEST(LeituraRegistro, AMistypedTableFailsWhenMade)
{
    const struct {
        const char* nome;
        std::function<void()> faz;
    } casos[] = {
        {"positions reversed", [] { LeituraRegistro{{"A", 5, 4, texto()}}; }},
        {"position 0", [] { LeituraRegistro{{"A", 0, 4, texto()}}; }},
        {"no name", [] { LeituraRegistro{{"", 1, 4, texto()}}; }},
        {"a name twice", [] { LeituraRegistro{{"A", 1, 4, texto()}, {"A", 5, 6, texto()}}; }},
        {"a date of another width", [] { LeituraRegistro{{"D", 1, 6, data("ddMMyyyy")}}; }},
        {"a number too wide to be exact", [] { LeituraRegistro{{"N", 1, 16, numero()}}; }},
        {"an amount too wide to be exact", [] { LeituraRegistro{{"V", 1, 17, centavos()}}; }},
        {"an unknown date format", [] { data("yyMMdd"); }},
        {"a bank's form reversing a field", [] { LeituraRegistro{{"A", 1, 4, texto()}}.trocando({{"A", 4, 1, texto()}}); }},
    };
    for (const auto& c : casos) EXPECT_THROW(c.faz(), std::logic_error) << c.nome;
}

} // namespace
