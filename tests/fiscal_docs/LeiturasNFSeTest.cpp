// The NFS-e readers' tables: a consult line of the NFS-e field list, the RPS a server message
// names, the found test, a send line's handle, the manual key and the city as the server names it.
#include "fiscal_docs/nfse/LeiturasNFSe.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs;

TEST(LeiturasNFSe, AConsultLineIsReadInTheOrderOfItsOwnFieldList)
{
    // One row per line, with the members where this reader differs most from the receipt's: the id
    // comes from the line itself, and both the letter and the original situation word are kept.
    struct Caso {
        const char* linha;
        double id;
        const char* situacao;
        const char* motivo;
        const char* descricao;
        const char* rps;
        const char* protocoloCancelamento;
    };
    // An empty reason is filled with the situation word, as in row 9102. Words such as registrada
    // and PENDENTE become D here, whereas ENVIADA stays as it came unless the reason turns it into
    // P. Row 9108 stops after the fourth field, and the members behind it stay empty.
    const Caso casos[] = {
        // nprotocolo|idintegracao|motivo|situacao|envemail|email|dtCancelamento|dtAutorizacao|nrps|serie|nprotcanc
        {"ABCD-XYZW|9101|Autorizada|AUTORIZADA|Sim|a@b.com||16/03/2026 10:00:00|15|1|", 9101, "A", "Autorizada", "AUTORIZADA", "15", ""},
        // the situation is the fourth field, never the e-mail flag that follows it
        {"|9102||CANCELADA|Nao|||||2|PC77", 9102, "C", "CANCELADA", "CANCELADA", "", "PC77"},
        {"|9103|RPS com erro|REJEITADA|Nao||||7|1|", 9103, "D", "RPS com erro", "REJEITADA", "7", ""},
        {"|9104||registrada|Nao||||8|1|", 9104, "D", "registrada", "registrada", "8", ""},
        {"|9105||PENDENTE|||||9|1|", 9105, "D", "PENDENTE", "PENDENTE", "9", ""},
        {"|9106|Lote em processamento|ENVIADA|||||9|1|", 9106, "P", "Lote em processamento", "ENVIADA", "9", ""},
        {"|9107||ENVIADA|||||9|1|", 9107, "ENVIADA", "ENVIADA", "ENVIADA", "9", ""},
        {"|9108||DENEGADA", 9108, "G", "DENEGADA", "DENEGADA", "", ""},
        // an integration id that is not a number leaves the id at 0
        {"P1|x9||AUTORIZADA|||||3|1|", 0, "A", "AUTORIZADA", "AUTORIZADA", "3", ""},
        {"", 0, "", "", "", "", ""},
    };
    for (const Caso& c : casos) {
        const auto r = nfse::LerRetornoNFSe(QString::fromUtf8(c.linha), QStringLiteral("|"));
        EXPECT_EQ(r.id_documento, c.id) << c.linha;
        EXPECT_EQ(r.situacao, QString::fromUtf8(c.situacao)) << c.linha;
        EXPECT_EQ(r.descricaoRetorno, QString::fromUtf8(c.motivo)) << c.linha;
        EXPECT_EQ(r.descricaoSituacao, QString::fromUtf8(c.descricao)) << c.linha;
        EXPECT_EQ(r.numero_documento, QString::fromUtf8(c.rps)) << c.linha;
        EXPECT_EQ(r.protocoloCancelamento, QString::fromUtf8(c.protocoloCancelamento)) << c.linha;
    }
    // The delimiter can be longer than one character. Four semicolons in a row are therefore one
    // empty field, the cancellation date, and the date after them must still land in
    // dataAutorizacao.
    const auto r = nfse::LerRetornoNFSe(QStringLiteral("KEY-0001;;9101;;x;;AUTORIZADA;;Sim;;a@b;;;;16/03/2026 10:00:00;;15;;1;;"),
                                        QStringLiteral(";;"));
    EXPECT_EQ(r.protocolo, QStringLiteral("KEY-0001"));
    EXPECT_EQ(r.dataAutorizacao, QStringLiteral("16/03/2026 10:00:00"));
    EXPECT_EQ(r.serie_documento, QStringLiteral("1"));
    EXPECT_EQ(r.situacao, QStringLiteral("A"));
}

// Number and series are looked up independently, each between its own opening word with "(" and
// the next ")". Case is ignored, É included, blanks around the value are trimmed and leading zeros
// are kept. The bare "RPS" in the first row is skipped because no parenthesis follows it.
TEST(LeiturasNFSe, TheRpsAndSeriesAreTakenFromTheServersMessage)
{
    struct Caso {
        const char* mensagem;
        const char* numero;
        const char* serie;
    };
    // In the row with the missing ")", the number swallows "série(1" while the series is still
    // found as 1. An opening that is never closed gives an empty value.
    const Caso casos[] = {
        {"EXCEPTION|EspdManNFSeJaExiste|O RPS rps(15) série(1) já existe", "15", "1"},
        {"EspdManNFSeJaExiste: RPS(000123) SÉRIE(A1) duplicado", "000123", "A1"},
        {"rps( 42 ) série( 3 )", "42", "3"},
        {"rps(15 série(1)", "15 série(1", "1"}, // the number runs to the first ")"
        {"rps(15", "", ""},
        {"nada aqui", "", ""},
        {"serie(1) rps(9)", "9", ""}, // without the accent there is no series
    };
    for (const Caso& c : casos) {
        const auto r = nfse::RpsDaMensagem(QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.numero, QString::fromUtf8(c.numero)) << c.mensagem;
        EXPECT_EQ(r.serie, QString::fromUtf8(c.serie)) << c.mensagem;
    }
}

TEST(LeiturasNFSe, FoundHandleAndExistsTests)
{
    // "Nenhum" in any case marks an empty result.
    EXPECT_FALSE(nfse::NFSeEncontrada(QStringLiteral("Nenhum registro encontrado")));
    EXPECT_FALSE(nfse::NFSeEncontrada(QStringLiteral("NENHUM")));
    EXPECT_TRUE(nfse::NFSeEncontrada(QStringLiteral("|9101||AUTORIZADA")));
    EXPECT_TRUE(nfse::NFSeJaExiste(QStringLiteral("EXCEPTION|espdmannfsejaexiste|x")));
    // The beginning of the exception name isn't enough; the JaExiste ending must be there too.
    EXPECT_FALSE(nfse::NFSeJaExiste(QStringLiteral("EXCEPTION|EspdManNFSe|x")));
    struct Caso {
        const char* linha;
        const char* handle;
    };
    // The handle is the text before the first delimiter, trimmed, or the whole line when there is
    // none, as with "702". An empty first field gives an empty handle and never falls through to
    // the 9101 behind it.
    for (const Caso& c : {Caso{"701|9101|15", "701"}, Caso{"|9101|15", ""}, Caso{"", ""}, Caso{"702", "702"}, Caso{" 703 |x", "703"}})
        EXPECT_EQ(nfse::HandleDaLinha(QString::fromUtf8(c.linha), QStringLiteral("|")), QString::fromUtf8(c.handle)) << c.linha;
}

TEST(LeiturasNFSe, TheManualKeyNeedsEightCharactersAndAnRps)
{
    // Seven characters fall one short of the minimum. A hyphen doesn't spoil a key, but an RPS
    // made of blanks counts as missing.
    EXPECT_FALSE(nfse::ChaveNFSeAceita(QStringLiteral("ABCDXYZ"), QStringLiteral("15")));
    EXPECT_TRUE(nfse::ChaveNFSeAceita(QStringLiteral("ABCDXYZW"), QStringLiteral("15")));
    EXPECT_TRUE(nfse::ChaveNFSeAceita(QStringLiteral("ABCD-XYZW"), QStringLiteral("15")));
    EXPECT_FALSE(nfse::ChaveNFSeAceita(QStringLiteral("ABCD-XYZW"), QStringLiteral(" ")));
    // The date is written day first with a midnight time, so 5 March gives 05/03/2026 and not
    // 03/05/2026.
    EXPECT_EQ(nfse::ProtocoloChaveNFSe(QStringLiteral("ABCD-XYZW"), QDate(2026, 3, 5)),
              QStringLiteral("ABCD-XYZW_05/03/2026 00:00:00_1_2705101"));
    // The state is upper-cased and appended without a space; left out, it adds nothing.
    EXPECT_EQ(nfse::NomeCidadeServidor(QStringLiteral("BIRIGUI"), QStringLiteral("sp")), QStringLiteral("BiriguiSP"));
    EXPECT_EQ(nfse::NomeCidadeServidor(QStringLiteral("BIRIGUI")), QStringLiteral("Birigui"));
    // Every word gets one capital, DO included, and runs of blanks shrink to one. The accented
    // "são" shows that capitals and lower case must work beyond ASCII.
    EXPECT_EQ(nfse::NomeCidadeServidor(QString::fromUtf8("  são  josé DO rio preto ")), QString::fromUtf8("São José Do Rio Preto"));
}
