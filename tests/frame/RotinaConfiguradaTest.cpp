// Configured routines: found only among the exports of the kind the caller expects.
#include "frame/RotinaConfigurada.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

using namespace tulva::frame;
using tulva::platform::ExportKind;

namespace {

// The fake routine returns nothing, so escritorBanco reports through these two: it counts each
// call and keeps the pointer it was given. Tests that look at the count set it to zero first,
// which keeps them independent of the order they run in.
int gChamadas = 0;
void* gRecebido = nullptr;

void escritorBanco(void* formulario) { ++gChamadas; gRecebido = formulario; }
// Entering this is itself the failure, so a wrong call is caught even if an error is thrown right
// after it.
void saida() { ADD_FAILURE() << "LibExit was reached by a configured name"; }
void janela(void*, bool) { ADD_FAILURE() << "a window was reached by a configured name"; }

// Two entries share escritorBanco under different kinds, so a lookup that ignored the kind would
// still run something and raise the count.
const tulva::platform::ExportEntry kTabela[] = {
    {"LibExit", ExportKind::Frame, reinterpret_cast<void*>(&saida)},
    {"Ex_F_ArquivoRemessa", ExportKind::Window, reinterpret_cast<void*>(&janela)},
    {"ex_gera_remessa_cobranca_banco", ExportKind::RemessaCobranca, reinterpret_cast<void*>(&escritorBanco)},
    {"ex_impressao_nota_saida_cliente", ExportKind::ImpressaoNotaSaida, reinterpret_cast<void*>(&escritorBanco)},
};

TEST(RotinaConfigurada, CallsTheRoutineOfTheExpectedKindWithTheFormsAddress)
{
    gChamadas = 0;
    int formulario = 0;
    // The spaces around the name do not hinder the match, though its case does, as a refusal below
    // shows.
    ChamaRotinaConfigurada(kTabela, QStringLiteral(" ex_gera_remessa_cobranca_banco "), ExportKind::RemessaCobranca, &formulario);
    EXPECT_EQ(gChamadas, 1);
    EXPECT_EQ(gRecebido, &formulario);
}

TEST(RotinaConfigurada, RefusesEmptyUnknownAndWrongKindNamesWithErroTratado)
{
    gChamadas = 0;
    struct Caso {
        QString nome;
        ExportKind tipo;
    };
    // The first four are empty, blank, unknown or in the wrong case. The rest are names the table
    // holds, each asked for under a kind other than its own.
    const Caso casos[] = {
        {QString(), ExportKind::RemessaCobranca},
        {QStringLiteral("   "), ExportKind::RemessaCobranca},
        {QStringLiteral("ex_gera_remessa_cobranca_outro"), ExportKind::RemessaCobranca},
        {QStringLiteral("EX_GERA_REMESSA_COBRANCA_BANCO"), ExportKind::RemessaCobranca},
        {QStringLiteral("LibExit"), ExportKind::RemessaCobranca},
        {QStringLiteral("Ex_F_ArquivoRemessa"), ExportKind::RemessaCobranca},
        {QStringLiteral("ex_impressao_nota_saida_cliente"), ExportKind::RemessaCobranca},
        {QStringLiteral("ex_gera_remessa_cobranca_banco"), ExportKind::RetornoCobranca},
    };
    for (const Caso& c : casos) {
        try {
            ChamaRotinaConfigurada(kTabela, c.nome, c.tipo, nullptr);
            ADD_FAILURE() << c.nome.toStdString();
        } catch (const ErroCarregandoDll& e) {
            EXPECT_EQ(e.message(), QStringLiteral("erro tratado"));
            EXPECT_STREQ(e.what(), "erro tratado");
        }
    }
    // A library without an export table (no module) refuses every name.
    EXPECT_THROW(ChamaRotinaConfigurada({}, QStringLiteral("ex_gera_remessa_cobranca_banco"), ExportKind::RemessaCobranca, nullptr),
                 ErroCarregandoDll);
    // Covers the refused names that lead to escritorBanco, which does not fail by itself when
    // called.
    EXPECT_EQ(gChamadas, 0);
}

} // namespace
