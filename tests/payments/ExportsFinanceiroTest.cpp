// The export table of tulvafin: every name it will offer, with its kind, and the names built so far.
#include "payments/exports/ExportsFinanceiro.h"
#include "platform/Exports.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace tulva;
using payments::TipoExportFinanceiro;

namespace {

// Two lists are checked against each other: the planned entry points returned by
// ExportsFinanceiro() and the table the library builds from Exports.inc, read here as plain data
// by redefining its macros. The first test fixes the planned list itself: its size, unique names,
// prefixes and count per kind. The second walks the built table, sets the Frame entries aside and
// looks up every other name with ExportFinanceiroPrevisto to compare kinds. The two sides use
// different kind enums, so kinds are matched through comparisons rather than directly.
struct Entrada {
    platform::ExportKind tipo;
    std::string nome;
};

// Only the kind and the spelled name are kept; ret and params are dropped, so their types need not
// be known here. Both macros must be defined before the include, and each ends in a comma because
// its expansion is one array element.
#define TULVA_EXPORT(kind, ret, name, params) Entrada{platform::ExportKind::kind, #name},
// The adjacent literals join into one name, so a body written abc is listed as ex_abc.
#define TULVA_ROTINA(kind, body) Entrada{platform::ExportKind::kind, "ex_" #body},
const Entrada kExports[] = {
#include "tulvafin/Exports.inc"
};
#undef TULVA_ROTINA
#undef TULVA_EXPORT

TEST(ExportsFinanceiro, TheListHoldsEveryEntryPointOnceWithItsKind)
{
    const auto lista = payments::ExportsFinanceiro();
    // The four counts below add up to this total, 3 + 11 + 10 + 7 = 31, which leaves no entry with
    // a kind outside them.
    ASSERT_EQ(lista.size(), 31u);
    std::set<std::string_view> nomes;
    std::map<TipoExportFinanceiro, int> porTipo;
    for (const auto& e : lista) {
        EXPECT_TRUE(nomes.insert(e.nome).second) << e.nome << " listed twice";
        ++porTipo[e.tipo];
        switch (e.tipo) {
        case TipoExportFinanceiro::PagamentoEletronico: EXPECT_TRUE(e.nome.starts_with("ex_gera_pagamento_eletronico_")) << e.nome; break;
        case TipoExportFinanceiro::RetornoPagamento: EXPECT_TRUE(e.nome.starts_with("ex_processar_retorno_")) << e.nome; break;
        // The short prefix covers both ex_impressao_ and ex_imprime_ names.
        case TipoExportFinanceiro::Impressao: EXPECT_TRUE(e.nome.starts_with("ex_impr")) << e.nome; break;
        // Window openers share no prefix: Ex_F_ParametrosCobranca is one of them.
        case TipoExportFinanceiro::Janela: break;
        }
    }
    EXPECT_EQ(porTipo[TipoExportFinanceiro::Janela], 3);
    EXPECT_EQ(porTipo[TipoExportFinanceiro::PagamentoEletronico], 11);
    EXPECT_EQ(porTipo[TipoExportFinanceiro::RetornoPagamento], 10);
    EXPECT_EQ(porTipo[TipoExportFinanceiro::Impressao], 7);
    // The host binds names exactly: the window opener's capitals count.
    EXPECT_NE(payments::ExportFinanceiroPrevisto("Ex_F_ParametrosCobranca"), nullptr);
    EXPECT_EQ(payments::ExportFinanceiroPrevisto("ex_f_parametroscobranca"), nullptr);
    EXPECT_EQ(payments::ExportFinanceiroPrevisto("DBSync"), nullptr);
}

TEST(ExportsFinanceiro, EveryBuiltEntryPointIsListedWithTheSameKind)
{
    std::set<std::string> frame, construidos;
    for (const Entrada& e : kExports) {
        // Frame names are not in the planned list, as DBSync above shows, so a lookup would fail;
        // they are compared as a set at the end.
        if (e.tipo == platform::ExportKind::Frame) {
            frame.insert(e.nome);
            continue;
        }
        construidos.insert(e.nome);
        const auto* previsto = payments::ExportFinanceiroPrevisto(e.nome);
        // Must stop the test on a missing name, since previsto is dereferenced below.
        ASSERT_NE(previsto, nullptr) << e.nome << " is not an entry point of tulvafin";
        // Window openers and payment-file writers are the built kinds the platform knows by name;
        // the other routines will come with kinds of their own.
        EXPECT_EQ(previsto->tipo == TipoExportFinanceiro::Janela, e.tipo == platform::ExportKind::Window) << e.nome;
        // Comparing two booleans checks both directions: neither side may call an entry a payment
        // writer alone.
        EXPECT_EQ(previsto->tipo == TipoExportFinanceiro::PagamentoEletronico, e.tipo == platform::ExportKind::PagamentoEletronico)
            << e.nome;
        EXPECT_EQ(previsto->tipo == TipoExportFinanceiro::RetornoPagamento, e.tipo == platform::ExportKind::RetornoPagamento) << e.nome;
        // Checked one way only: a planned Impressao entry may still carry some other platform
        // kind.
        if (e.tipo == platform::ExportKind::ImpressaoBoleto || e.tipo == platform::ExportKind::ImpressaoDuplicata) { EXPECT_EQ(previsto->tipo, TipoExportFinanceiro::Impressao) << e.nome; }
    }
    EXPECT_EQ(frame, (std::set<std::string>{"DBSync", "LibExit"}));
    // Sets make the order in Exports.inc irrelevant. These are 31 names, as many as the planned
    // list holds, so adding or removing an entry point means changing this set and the counts in
    // the first test together.
    EXPECT_EQ(construidos, (std::set<std::string>{"Ex_F_ParametrosCobranca", "ex_gera_pagamento_eletronico_bradesco",
                                                   "ex_gera_pagamento_eletronico_safra", "ex_gera_pagamento_eletronico_brasil",
                                                   "ex_gera_pagamento_eletronico_real", "ex_gera_pagamento_eletronico_itau",
                                                   "ex_gera_pagamento_eletronico_santander", "ex_gera_pagamento_eletronico_hsbc",
                                                   "ex_gera_pagamento_eletronico_citibank", "ex_gera_pagamento_eletronico_unibanco",
                                                   "ex_gera_pagamento_eletronico_bradescocnab240", "ex_gera_pagamento_eletronico_cnab240",
                                                   "ex_processar_retorno_cnab240", "ex_processar_retorno_bradescocnab240",
                                                   "ex_processar_retorno_safra", "ex_processar_retorno_brasil",
                                                   "ex_processar_retorno_bradesco", "ex_processar_retorno_hsbc",
                                                   "ex_processar_retorno_itau", "ex_processar_retorno_real",
                                                   "ex_processar_retorno_unibanco", "ex_processar_retorno_santander",
                                                   "ex_impressao_cheque_brovanta", "ex_titulo_receber",
                                                   "ex_impressao_boleto_morvelo", "ex_imprime_boletos_nota_saida_banco_do_brasil",
                                                   "ex_imprime_boletos_nota_saida_bradesco", "ex_imprime_boletos_nota_saida_credinosp",
                                                   "ex_imprime_boletos_nota_saida_real", "ex_impressao_duplicata_sorvane",
                                                   "ex_impressao_duplicata_valdrusa"}));
}

} // namespace
