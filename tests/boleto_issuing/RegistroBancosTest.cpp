// The registry of the bank classes against its table: class, code and name of each of the 28.
#include "boleto/RegrasBanco.h"
#include "boleto/Titulo.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva::boleto;

namespace {

// The registered classes in their registration order, with the name each gives its bank.
struct Registro {
    // Three digits with leading zeros kept, as in "001"; the class name ends in the same digits.
    const char* codigo;
    const char* classe;
    // Compared character for character, so capitals, dots and the leading space of " Banco
    // Original S/A" count. It is read as UTF-8 because of the accent in "Banco Itaú S.A.".
    const char* nome;
};
constexpr Registro kRegistro[] = {
    {"707", "TgbBanco707", "DAYCOVAL"},
    {"237", "TgbBanco237", "BRADESCO S.A."},
    {"001", "TgbBanco001", "Banco do Brasil SA"},
    {"004", "TgbBanco004", "BANCO DO NORDESTE"},
    {"275", "TgbBanco275", "Banco Real S.A."},
    {"356", "TgbBanco356", "Banco Real ABN AMRO"},
    {"033", "TgbBanco033", "Santander"},
    {"341", "TgbBanco341", "Banco Itaú S.A."},
    {"453", "TgbBanco453", "BANCO RURAL"},
    {"422", "TgbBanco422", "Banco Safra"},
    {"399", "TgbBanco399", "HSBC"},
    {"479", "TgbBanco479", "Bank Boston"},
    {"409", "TgbBanco409", "UNIBANCO"},
    {"347", "TgbBanco347", "SUDAMERIS"},
    {"653", "TgbBanco653", "Banco Indusval S. A. - Voiter"},
    {"745", "TgbBanco745", "CITIBANK"},
    {"748", "TgbBanco748", "SICREDI"},
    {"756", "TgbBanco756", "SICOOB"},
    {"104", "TgbBanco104", "Caixa Econ. Federal"},
    {"246", "TgbBanco246", "ABC do Brasil"},
    {"212", "TgbBanco212", " Banco Original S/A"},
    {"643", "TgbBanco643", "Banco Pine S/A"},
    {"224", "TgbBanco224", "BANCO FIBRA"},
    {"021", "TgbBanco021", "BANESTES"},
    {"604", "TgbBanco604", "BANCO INDUSTRIAL DO BRASIL"},
    {"329", "TgbBanco329", "QI SCD"},
    {"457", "TgbBanco457", "UY3"},
    {"094", "TgbBanco094", "Banco FINAXIS"},
};

// Each row is looked up twice, by its literal class name and through a TgbBanco, and both ways
// must agree. The codes gathered on the way are then held against the whole registry.
TEST(RegistroBancos, EveryClassOfTheTableIsFoundWithItsCodeAndName)
{
    QStringList codigos;
    for (const Registro& r : kRegistro) {
        // Adds the class name to a failure message, since every row shares the same assertions.
        SCOPED_TRACE(r.classe);
        const RegrasBanco* regras = EncontraClasseBanco(QString::fromLatin1(r.classe));
        // An ASSERT, because the next lines dereference the pointer; a missing class ends the test
        // at that row.
        ASSERT_NE(regras, nullptr);
        EXPECT_EQ(regras->Codigo(), QString::fromLatin1(r.codigo));
        EXPECT_EQ(regras->GetNomeBanco(), QString::fromUtf8(r.nome));
        // The engine's road: the account's code kept as three digits, the class name built from it.
        TgbBanco banco;
        // toInt reads base ten and drops the leading zeros: "033" becomes 33, then "33". The
        // setter has to pad it back to "033", or the class name built below would be "TgbBanco33".
        banco.setCodigo(QString::number(QString::fromLatin1(r.codigo).toInt()));
        // Compares pointers: both lookups must return the same rules object, not merely an equal
        // one.
        EXPECT_EQ(EncontraClasseBanco(QStringLiteral("TgbBanco") + banco.Codigo()), regras);
        EXPECT_EQ(banco.Nome(), QString::fromUtf8(r.nome));
        codigos << QString::fromLatin1(r.codigo);
    }
    // Nothing registered beyond the table.
    codigos.sort();
    // The lists must match in order and length, so a class added to the registry needs a row here.
    // With three digits in every code, text order is also numeric order.
    EXPECT_EQ(BancosRegistrados(), codigos);
}

TEST(RegistroBancos, ShortAndPaddedCodesFindTheSameClass)
{
    for (const char* codigo : {"1", "01", "001"}) {
        TgbBanco banco;
        banco.setCodigo(QString::fromLatin1(codigo));
        EXPECT_EQ(banco.Codigo(), QStringLiteral("001")) << codigo;
        // This lookup gets the code as typed, without the padding of TgbBanco, so it must cope
        // with "1" by itself.
        EXPECT_EQ(EncontraRegrasBanco(QString::fromLatin1(codigo)), EncontraClasseBanco(u"TgbBanco001")) << codigo;
    }
}

TEST(RegistroBancos, ACodeWithoutAClassIsNotAvailable)
{
    EXPECT_EQ(EncontraClasseBanco(u"TgbBanco999"), nullptr);
    TgbBanco banco;
    banco.setCodigo(QStringLiteral("999"));
    // Caught by hand rather than with EXPECT_THROW because the message is checked too; returning
    // normally reaches ADD_FAILURE.
    try {
        banco.Nome();
        ADD_FAILURE() << "bank 999 has a name";
    } catch (const tulva::platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O banco 999 não está disponível"));
    }
    // Nor is a boleto of it: its barcode is refused before anything is printed.
    TgbTitulo titulo;
    titulo.Cedente.ContaBancaria.Banco.setCodigo(QStringLiteral("999"));
    titulo.DataVencimento = QDate(2026, 5, 4);
    titulo.ValorDocumento = Money::fromUnits(1000000);
    // Only the error type is checked here, not its text.
    EXPECT_THROW(titulo.CodigoBarra(), tulva::platform::Error);
}

} // namespace
