// Tests of the rules of "Gerar Arquivo": the file's name and folder, the day's remittances.
#include "RemessaFixture.h"
#include "collection_files/remessa/GeracaoArquivo.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(NomeArquivoProposto, NamesFromTheRemittanceAndTheBankSettings)
{
    // n is filled by position, so a new or moved field in NomeRemessa shifts the rows below. nome
    // only labels a failure.
    struct Caso {
        const char* nome;
        cob::remessa::NomeRemessa n;
        const char* esperado;
    };
    // A fixed day keeps the expected names stable: 5 March gives 05 for the day and 03 for the
    // month.
    const QDate marco5(2026, 3, 5);
    // Placeholders are replaced whether typed in capitals or not. The counter takes two digits: 3
    // becomes 03, while 123 becomes 12. The two flags say whether prefix and extension are
    // patterns, and the extension's flag has no effect when the prefix's is off, so R<NUMERADOR>
    // stays as typed. A path from an earlier generation wins over all the settings and is cut to
    // what follows its last backslash.
    const Caso casos[] = {
        {"pattern prefix, extension as typed", {{}, {}, {}, "CB<DIA><MES>", {}, "REM", true, false, marco5, 3}, "CB0503.REM"},
        {"pattern extension", {{}, {}, {}, "cb<dia><mes>", {}, "R<numerador>", true, true, marco5, 3}, "cb0503.R03"},
        {"counter of three digits keeps its first two", {{}, {}, {}, "X", {}, "<NUMERADOR>", true, true, marco5, 123}, "X.12"},
        {"prefix and identifier", {{}, "0503001", "001", "CB", {}, "REM", false, false, marco5, 1}, "CB0503001.REM"},
        {"extension of blanks: prefix without dot", {{}, "0503001", "001", "CB", "CBX", "   ", false, false, marco5, 1}, "CBX.001"},
        {"no prefix at all", {{}, "0503001", "001", {}, {}, {}, false, false, marco5, 1}, "0503001.001"},
        {"extension pattern written as typed when the prefix is not one", {{}, "0503001", "001", "CB", {}, "R<NUMERADOR>", false, true, marco5, 2}, "CB0503001.R<NUMERADOR>"},
        {"a file generated before keeps its name", {"C:\\remessas\\CB0503.REM", {}, {}, "X", {}, "Y", true, true, marco5, 1}, "CB0503.REM"},
    };
    for (const Caso& c : casos) EXPECT_EQ(cob::remessa::NomeArquivoProposto(c.n), QString::fromUtf8(c.esperado)) << c.nome;
}

TEST(MontaCaminhoArquivo, FolderMustExistAndTheNameCarriesNoFolder)
{
    // The folder exists until this object goes out of scope, which the existing-folder check
    // relies on.
    QTemporaryDir pasta;
    const QString p = pasta.path();
    EXPECT_EQ(cob::remessa::MontaCaminhoArquivo(p, QStringLiteral("CB.REM")), p + QStringLiteral("/CB.REM"));
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(cob::remessa::MontaCaminhoArquivo(p + u'/', QStringLiteral("CB.REM")), p + QStringLiteral("/CB.REM"));
    // An empty result is how a refusal is reported. The backslash is refused as well as the slash,
    // and so is a name made only of blanks.
    for (const char* ruim : {"../CB.REM", "sub/CB.REM", "sub\\CB.REM", "..", "", "  "})
        EXPECT_TRUE(cob::remessa::MontaCaminhoArquivo(p, QString::fromUtf8(ruim)).isEmpty()) << ruim;
    EXPECT_TRUE(cob::remessa::MontaCaminhoArquivo(p + QStringLiteral("/nao-existe"), QStringLiteral("CB.REM")).isEmpty());
}

// What an answer to the file question makes of the generation: through the account's folder
// (its dialog asks the name) or through the save dialog (it asks the path).
TEST(EscolheArquivoRemessa, TheAnswerGivesTheFileTheStopOrTheNewFolder)
{
    using Desfecho = cob::remessa::ArquivoRemessaEscolhido::Desfecho;
    QTemporaryDir pasta;
    const QString p = pasta.path();
    // Stands for the path kept from an earlier generation; no file of that name is created, so the
    // outcomes don't depend on one.
    const QString antes = p + QStringLiteral("/ANTES.REM");
    // An empty pastaConta selects the save dialog. resposta is then a whole path, whereas with an
    // account folder it is only a file name.
    struct Caso {
        const char* nome;
        QString pastaConta;
        bool aceito;
        QString resposta;
        QString anterior;
        Desfecho desfecho;
        QString caminho;
        QString pastaNova;
    };
    // In the save dialog rows aceito stays false even when a file is generated, so there an empty
    // resposta is what means cancelled. Cancelling keeps the earlier path if there is one; without
    // one the outcome is PastaInvalida. With an account folder the name is checked before the
    // cancel, so a bad name gives PastaInvalida either way. A refused name in the save dialog also
    // falls back to the earlier path.
    const Caso casos[] = {
        {"account folder, name accepted", p, true, "CB.REM", {}, Desfecho::Gera, p + "/CB.REM", {}},
        {"account folder, dialog cancelled: the name still becomes the form's", p, false, "CB.REM", antes,
         Desfecho::Cancelado, p + "/CB.REM", {}},
        {"account folder, a name with a folder", p, true, "../CB.REM", antes, Desfecho::PastaInvalida, {}, {}},
        {"account folder, a bad name is reported even when cancelled", p, false, "", antes, Desfecho::PastaInvalida, {}, {}},
        {"account folder missing on disk", p + "/nao-existe", true, "CB.REM", {}, Desfecho::PastaInvalida, {}, {}},
        {"save dialog: the path chosen, its folder offered", {}, false, p + "/CB.REM", {}, Desfecho::Gera, p + "/CB.REM", p},
        {"save dialog, a name with \"..\"", {}, false, p + "/CB..REM", antes, Desfecho::NomeRecusado, antes, {}},
        {"save dialog cancelled on a fresh form", {}, false, {}, {}, Desfecho::PastaInvalida, {}, {}},
        {"save dialog cancelled after a file", {}, false, {}, antes, Desfecho::Cancelado, antes, {}},
    };
    for (const Caso& c : casos) {
        const auto r = cob::remessa::EscolheArquivoRemessa(c.pastaConta, c.aceito, c.resposta, c.anterior);
        EXPECT_EQ(r.desfecho, c.desfecho) << c.nome;
        EXPECT_EQ(r.caminho, c.caminho) << c.nome;
        // pastaNova is filled in just one row, the path chosen in the save dialog; an account that
        // already has a folder is offered none.
        EXPECT_EQ(r.pastaNova, c.pastaNova) << c.nome;
    }
    // The save dialog opens at the company's folder with the proposed name.
    EXPECT_EQ(cob::remessa::CaminhoSalvarProposto(p, QStringLiteral("CB.REM")), p + QStringLiteral("/CB.REM"));
    // Without a company folder the proposal is relative to the current directory.
    EXPECT_EQ(cob::remessa::CaminhoSalvarProposto({}, QStringLiteral("CB.REM")), QStringLiteral("./CB.REM"));
}

TEST(QuantidadeRemessasDia, CountsTheDaysRemittancesOfTheAccount)
{
    auto banco = test::SessaoRemessa();
    test::CriaCadastrosRemessa(*banco);
    // Clears rows a previous run may have left, since the same keys are inserted again below.
    banco->execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_remessa BETWEEN 910 AND 913"));
    // 910 and 911 share account and day though nine hours apart, so asking for 911 counts 2. 912
    // falls on the same day in account 101 and 913 on the next day, so each counts only itself.
    test::CriaRemessa(*banco, 910, 91, QStringLiteral("2026-06-05 08:00:00"));
    test::CriaRemessa(*banco, 911, 92, QStringLiteral("2026-06-05 17:00:00"));
    test::CriaRemessa(*banco, 912, 93, QStringLiteral("2026-06-05 09:00:00"), 101); // another account
    test::CriaRemessa(*banco, 913, 94, QStringLiteral("2026-06-06 08:00:00"));
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 911), 2);
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 912), 1);
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 913), 1);
    // For a remittance that isn't found the answer is 1, not 0, so the number can still serve as
    // the day's counter in a file name.
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 0), 1);
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 99999), 1);
    // A count that fails (here: in a transaction a failed statement has aborted) gives 1.
    banco->begin();
    // The failing statement is deliberate: it leaves the open transaction aborted, so the count
    // that follows fails too.
    EXPECT_ANY_THROW(banco->execute(QStringLiteral("SELECT 1 / 0")));
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 911), 1);
    banco->rollback();
    // After the rollback the connection works again, and the rows created before begin() are still
    // there to be counted.
    EXPECT_EQ(cob::remessa::QuantidadeRemessasDia(*banco, 911), 2);
}

} // namespace
