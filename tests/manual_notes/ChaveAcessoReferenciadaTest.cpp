// The access keys a manual note references, without a database.
#include "manual_notes/ChaveAcessoReferenciada.h"

#include <gtest/gtest.h>

namespace tulva::manual_notes {
namespace {

// Counting from 0, the model sits at positions 20-21, the series at 22-24 and the number at 25-33.
TEST(ChaveAcessoReferenciada, PartesPelasPosicoesDoLeiaute)
{
    // cUF 50, AAMM 2603, CNPJ 12345678000190, model 55, series 001, number 000001502, ...
    const PartesChave p = PartesChaveAcesso(QStringLiteral("50260312345678000190550010000015021000006022"));
    EXPECT_EQ(p.modelo, QStringLiteral("55"));
    EXPECT_EQ(p.serie, QStringLiteral("001"));
    // The nine characters 000001502 are compared as a value, so the leading zeros drop out; the
    // series above keeps its own as text.
    EXPECT_EQ(p.numero.toLongLong(), 1502);
    const PartesChave letras = PartesChaveAcesso(QStringLiteral("5026031234567800019065920X0000ABC1100000602A"));
    EXPECT_EQ(letras.modelo, QStringLiteral("65"));
    EXPECT_EQ(letras.serie, QStringLiteral("920"));
    // X0000ABC1 is not a number, so only this part is null; model and series are still returned.
    EXPECT_TRUE(letras.numero.isNull());
    // These 43 characters still reach past the number's last position, yet every part must come
    // back empty: a key of the wrong length is not read partially.
    const PartesChave curta = PartesChaveAcesso(QStringLiteral("5026031234567800019055001000001502100000602"));
    EXPECT_TRUE(curta.modelo.isEmpty());
    EXPECT_TRUE(curta.serie.isEmpty());
    EXPECT_TRUE(curta.numero.isNull());
}

TEST(ChaveAcessoReferenciada, ChaveDeTerceiro)
{
    // Blanks get the request for a key, not the length message, though three characters also fail
    // the length rule.
    EXPECT_EQ(RecusaChaveTerceiro(QStringLiteral("   ")).value_or(QString()),
              QStringLiteral("Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"));
    EXPECT_EQ(RecusaChaveTerceiro(QStringLiteral("5026031234567800019055001000001502100000602")).value_or(QString()),
              QStringLiteral("Chave de Acesso deve possuir 44 dígitos")); // 43
    EXPECT_EQ(RecusaChaveTerceiro(QStringLiteral("502603123456780001905500100000150210000060221")).value_or(QString()),
              QStringLiteral("Chave de Acesso deve possuir 44 dígitos")); // 45
    // No value means the key is accepted.
    EXPECT_FALSE(RecusaChaveTerceiro(QStringLiteral("50260312345678000190550010000015021000006022")));
    EXPECT_FALSE(RecusaChaveTerceiro(QStringLiteral("ABCD0312345678000190550010000015021000006022"))); // letters stored as typed
}

} // namespace
} // namespace tulva::manual_notes
