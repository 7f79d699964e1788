// The export table of tulvacob: names and kinds of the per-bank routines.
#include "collection_files/base/ExportsCobranca.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace tulva;
using platform::ExportKind;

namespace {

// One row of the export list turned into plain data, so that the last test can walk the library's
// exports without linking to or calling any of them.
struct Entrada {
    ExportKind tipo;
    std::string nome;
};

// Both macros must exist before Exports.inc is read, because each entry there expands to one
// initializer of kExports, trailing comma included. The return type and parameters are dropped;
// only the kind and the name's text stay.
#define TULVA_EXPORT(kind, ret, name, params) Entrada{ExportKind::kind, #name},
// Adjacent string literals join, so a body written foo yields "ex_foo".
#define TULVA_ROTINA(kind, body) Entrada{ExportKind::kind, "ex_" #body},
const Entrada kExports[] = {
#include "tulvacob/Exports.inc"
};
#undef TULVA_ROTINA
#undef TULVA_EXPORT

TEST(ExportsCobranca, NameListsHoldEveryWriterAndImporterOnce)
{
    const auto remessa = cob::NomesRemessaCobranca();
    const auto retorno = cob::NomesRetornoCobranca();
    // Exact counts: adding or removing a routine means changing these numbers as well.
    EXPECT_EQ(remessa.size(), 73u);
    EXPECT_EQ(retorno.size(), 52u);
    // A set drops repeated texts, so it matches the list's size only when no name occurs twice.
    EXPECT_EQ(std::set<std::string_view>(remessa.begin(), remessa.end()).size(), remessa.size());
    EXPECT_EQ(std::set<std::string_view>(retorno.begin(), retorno.end()).size(), retorno.size());
    for (std::string_view nome : remessa) EXPECT_TRUE(nome.starts_with("ex_gera_remessa_cobranca_")) << nome;
    for (std::string_view nome : retorno) EXPECT_TRUE(nome.starts_with("ex_importa_retorno_")) << nome;
}

TEST(ExportsCobranca, OddSpellingsAreKeptAndKindsDoNotMix)
{
    // The pairs differ by a single capital or underscore, which shows that lookup is by exact
    // spelling. A name also has to be asked for under its own kind.
    const struct { const char* nome; ExportKind tipo; bool previsto; } casos[] = {
        {"ex_gera_remessa_cobranca_santanderV2_0", ExportKind::RemessaCobranca, true},
        {"ex_gera_remessa_cobranca_santanderv2_0", ExportKind::RemessaCobranca, false},
        {"ex_gera_remessa_cobranca_fibra_v3", ExportKind::RemessaCobranca, true},
        {"ex_importa_retorno_cobranca_fibrav3", ExportKind::RetornoCobranca, true},
        {"ex_importa_retorno_cobranca_fibra_v3", ExportKind::RetornoCobranca, false},
        {"ex_gera_remessa_cobranca_sofisav2", ExportKind::RemessaCobranca, true},
        {"ex_importa_retorno_cobranca_sofisa_v2", ExportKind::RetornoCobranca, true},
        {"ex_importa_retorno_RedFactoring", ExportKind::RetornoCobranca, true},
        {"ex_importa_retorno_redfactoring", ExportKind::RetornoCobranca, false},
        {"ex_gera_remessa_cobranca_cnab240", ExportKind::RemessaCobranca, true},
        {"ex_importa_retorno_cobranca_cnab240", ExportKind::RetornoCobranca, true},
        // A writer's name never stands for an importer, nor the other way round.
        {"ex_gera_remessa_cobranca_bradesco", ExportKind::RetornoCobranca, false},
        {"ex_importa_retorno_cobranca_bradesco", ExportKind::RemessaCobranca, false},
        {"LibExit", ExportKind::RemessaCobranca, false},
    };
    for (const auto& c : casos) EXPECT_EQ(cob::NomeRotinaCobrancaPrevisto(c.nome, c.tipo), c.previsto) << c.nome;
}

TEST(ExportsCobranca, EveryExportHasItsNameAndKind)
{
    std::set<std::string> frame, janelas;
    for (const Entrada& e : kExports) {
        // Routines are checked one by one against the name lists, while frame and window names are
        // gathered and compared as whole sets below.
        switch (e.tipo) {
        case ExportKind::Frame: frame.insert(e.nome); break;
        case ExportKind::Window: janelas.insert(e.nome); break;
        case ExportKind::RemessaCobranca: case ExportKind::RetornoCobranca:
            EXPECT_TRUE(cob::NomeRotinaCobrancaPrevisto(e.nome, e.tipo)) << e.nome << " is not a routine of its kind";
            break;
        // Records a failure but lets the loop go on, so one run reports all the stray kinds.
        default: ADD_FAILURE() << e.nome << " has a kind tulvacob never exports";
        }
    }
    // Comparing whole sets catches a missing name as well as an extra one, whatever the order of
    // the entries.
    EXPECT_EQ(frame, (std::set<std::string>{"DBSyncXE", "SetEmpresa", "LibExit"}));
    EXPECT_EQ(janelas, (std::set<std::string>{"Ex_F_ArquivoRemessa", "Ex_F_ArquivoRetorno"}));
}

} // namespace
