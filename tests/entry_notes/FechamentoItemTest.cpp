// The item window's close as a table: CIAP, the locations against the purchase quantity, the
// batches' total, the unsaved-data question answered Yes, No and Cancel; the distribution columns.
#include "entry_notes/items/FechamentoItem.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;
using Fim = DecisaoFechamento::Fim;

namespace {

// Checks the ending, writes and error that DecideFechamento returns, with lambdas giving the
// user's answers so that no dialog is needed. Item() supplies a baseline that passes the checks,
// has unsaved data and answers Yes; the first two tests change only what a case needs before
// asking for the decision. One covers the checks that come before the unsaved-data question, the
// other the answers to it. The last test covers a separate function that chooses the distribution
// columns.
EntradaFechamento Item()
{
    EntradaFechamento e;
    e.situacao = QStringLiteral("A");
    e.utilizaLote = QStringLiteral("N");
    e.quantidadeCompra = 4;
    e.pendente = true;
    e.perguntaGravar = [] { return RespostaGravar::Sim; };
    return e;
}

TEST(FechamentoItem, ChecksRefuseInOrder)
{
    int perguntas = 0;
    const struct {
        const char* caso;
        // A lambda without captures converts to a plain function pointer, so each row can carry
        // its own changes. Such a lambda can't capture the local counter, which is why the
        // counting callback is installed in the loop.
        void (*prepara)(EntradaFechamento&);
        Fim fim;
        bool erroLote, reeditar, apagaZerados;
    } casos[] = {
        {"CIAP disagrees", [](EntradaFechamento& e) { e.ciapConfere = false; }, Fim::Aborta, false, false, false},
        {"locations above the quantity, No",
         [](EntradaFechamento& e) {
             e.abaObjetoCustoVisivel = true;
             // 5 located against the 4 purchased in Item() needs confirmation. The same 5 with the
             // tab hidden must close without it.
             e.somaLocalizacoes = 5;
             e.confirmaLocalizacoes = [] { return false; };
         },
         Fim::Aborta, false, false, false},
        {"locations above the quantity, Yes",
         [](EntradaFechamento& e) {
             e.abaObjetoCustoVisivel = true;
             e.somaLocalizacoes = 5;
             e.confirmaLocalizacoes = [] { return true; };
         },
         Fim::Fecha, false, false, false},
        {"locations with the tab hidden", [](EntradaFechamento& e) { e.somaLocalizacoes = 5; }, Fim::Fecha, false, false,
         false},
        {"batches below the stock quantity",
         [](EntradaFechamento& e) {
             e.utilizaLote = "S";
             // 3 in batches against 4 in stock must refuse with the batch error and send the user
             // back to editing.
             e.totalLote = 3;
             e.quantidadeUnd = 4;
         },
         Fim::Aborta, true, true, false},
        {"batch-controlled item without batches",
         [](EntradaFechamento& e) {
             // totalLote keeps its default here, and the outcome must match a shortage: having no
             // batches at all doesn't exempt a batch-controlled item.
             e.utilizaLote = "S";
             e.quantidadeUnd = 4;
         },
         Fim::Aborta, true, true, false},
        {"batches in agreement",
         [](EntradaFechamento& e) {
             e.utilizaLote = "S";
             // Only this row, where 4 equals 4, expects the zeroed batches to be deleted. The rows
             // that skip the batch check close without that cleanup.
             e.totalLote = 4;
             e.quantidadeUnd = 4;
         },
         Fim::Fecha, false, false, true},
        {"batches of a cancelled note unchecked",
         [](EntradaFechamento& e) {
             e.utilizaLote = "S";
             e.situacao = "C";
             e.quantidadeUnd = 4;
         },
         Fim::Fecha, false, false, false},
        {"batches of a transfer unchecked",
         [](EntradaFechamento& e) {
             e.utilizaLote = "S";
             e.transferencia = 1;
             e.quantidadeUnd = 4;
         },
         Fim::Fecha, false, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaFechamento e = Item();
        c.prepara(e);
        const bool refusalExpected = c.fim == Fim::Aborta;
        // Installed after prepara so that it replaces the baseline answer; it still says Yes but
        // also counts the calls.
        e.perguntaGravar = [&perguntas] {
            ++perguntas;
            return RespostaGravar::Sim;
        };
        perguntas = 0;
        const DecisaoFechamento d = DecideFechamento(e);
        EXPECT_EQ(d.fim, c.fim);
        EXPECT_EQ(d.erro.has_value(), c.erroLote);
        if (c.erroLote) {
            EXPECT_EQ(*d.erro, QString::fromUtf8(MsgLoteDivergente));
        }
        EXPECT_EQ(d.reeditar, c.reeditar);
        EXPECT_EQ(d.apagaLotesZerados, c.apagaZerados);
        // A refused close never reaches the unsaved-data question, and writes nothing.
        EXPECT_EQ(perguntas, refusalExpected ? 0 : 1);
        if (refusalExpected) {
            EXPECT_FALSE(d.grava || d.gravaObjetosCusto || d.cancela);
        }
    }
}

TEST(FechamentoItem, UnsavedDataQuestionWritesAssetsOnlyWithTheSave)
{
    const struct {
        const char* caso;
        RespostaGravar resposta;
        // A new item answered No closes even though its required distribution disagrees, while an
        // existing item with the same flags must abort and return to editing.
        bool inserindo, exigeRateio, rateioConfere;
        // Cancel ends in NaoFecha with no request to edit again; a distribution out of agreement
        // ends in Aborta with one.
        Fim fim;
        bool grava, objetosCusto, cancela, limpaMaterial, reeditar;
    } casos[] = {
        {"Yes", RespostaGravar::Sim, false, false, false, Fim::Fecha, true, true, false, false, false},
        {"Cancel", RespostaGravar::Cancelar, false, false, false, Fim::NaoFecha, false, false, false, false, false},
        {"No on an existing item", RespostaGravar::Nao, false, false, false, Fim::Fecha, false, false, true, false, false},
        {"No on a new item", RespostaGravar::Nao, true, true, false, Fim::Fecha, false, false, true, true, false},
        {"No with a distribution in agreement", RespostaGravar::Nao, false, true, true, Fim::Fecha, false, false, true,
         false, false},
        {"No with a distribution out of agreement", RespostaGravar::Nao, false, true, false, Fim::Aborta, false, false,
         false, false, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        EntradaFechamento e = Item();
        e.abaObjetoCustoVisivel = true;
        // Equal to the 4 purchased in Item(), so the visible tab raises no location question and
        // the outcome depends on the answer alone.
        e.somaLocalizacoes = 4;
        e.inserindo = c.inserindo;
        e.exigeRateio = c.exigeRateio;
        const bool rateio = c.rateioConfere;
        e.rateioConfere = [rateio] { return rateio; };
        const RespostaGravar r = c.resposta;
        e.perguntaGravar = [r] { return r; };
        const DecisaoFechamento d = DecideFechamento(e);
        EXPECT_EQ(d.fim, c.fim);
        EXPECT_EQ(d.grava, c.grava);
        EXPECT_EQ(d.gravaObjetosCusto, c.objetosCusto);
        EXPECT_EQ(d.cancela, c.cancela);
        EXPECT_EQ(d.limpaMaterial, c.limpaMaterial);
        EXPECT_EQ(d.reeditar, c.reeditar);
    }

    // Nothing unsaved: no question, the window closes.
    EntradaFechamento e = Item();
    e.pendente = false;
    // The callback fails the test if it is called at all, and its Cancelar answer leads to
    // NaoFecha in the table above, not the Fecha expected here.
    e.perguntaGravar = [] {
        ADD_FAILURE() << "asked with nothing to save";
        return RespostaGravar::Cancelar;
    };
    EXPECT_EQ(DecideFechamento(e).fim, Fim::Fecha);
}

// The fuel columns need both the fuel flag and an equipment number: either one alone leaves them
// hidden. A service order shows its own columns without either.
TEST(FechamentoItem, DistributionColumnsFollowFuelAndServiceOrders)
{
    const struct {
        bool combustivel;
        int equipamento, os;
        bool colunasCombustivel, colunasOs;
    } casos[] = {
        {true, 1, 0, true, false}, {true, 0, 0, false, false}, {false, 1, 0, false, false}, {false, 0, 1, false, true},
    };
    for (const auto& c : casos) {
        const ColunasDistribuicao d = ColunasDistribuicaoItem(c.combustivel, c.equipamento, c.os);
        EXPECT_EQ(d.combustivel, c.colunasCombustivel);
        EXPECT_EQ(d.ordemServico, c.colunasOs);
    }
}

} // namespace
