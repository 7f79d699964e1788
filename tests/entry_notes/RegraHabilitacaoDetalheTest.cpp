// The detail window's enable rule as tables: what each situation, status, imported or inserting
// note, manual-typing category and ICMS-asset credit enables, and the close command's caption.
#include "entry_notes/detail/RegraHabilitacaoDetalhe.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::detail;

namespace {

// Builds a rule input from the two members each table states and leaves the rest at the struct's
// defaults. The expectations lean on those defaults: the note is not imported, and the item,
// instalment and order commands are not held back. The status is passed apart from the situation
// because the rule takes both and nothing here derives one from the other.
EntradaHabilitacao Nota(const char* situacao, bool status)
{
    EntradaHabilitacao e;
    e.situacao = QString::fromLatin1(situacao);
    e.status = status;
    return e;
}

TEST(RegraHabilitacaoDetalhe, FormShowLocksClosedCancelledDeniedAndAwaitingNotes)
{
    // Letters on the first line open unlocked, those on the second locked. "O" belongs to the
    // locked ones although its close command still reads as closing, which the next table checks.
    const std::pair<const char*, bool> casos[] = {{"A", true},  {"D", true},  {"V", true},  {"L", true},
                                                  {"F", false}, {"C", false}, {"R", false}, {"O", false}};
    // The letter is streamed into the assertion so that a failure names its row; without it each
    // of the eight would report the same text.
    for (const auto& [situacao, status] : casos) EXPECT_EQ(StatusAoAbrir(QString::fromLatin1(situacao)), status) << situacao;
}

TEST(RegraHabilitacaoDetalhe, EachSituationGetsItsCommandsAndCaption)
{
    // One row per situation, with the status that opening gives it. The caption does not follow
    // the status alone: "O" is locked like "F", "C" and "R" but keeps the closing caption.
    // Divergences can be settled only in "V", and the expense contract and the purchase-order
    // inclusion are offered only in "A" and "D", not in each unlocked situation.
    const struct {
        const char* situacao;
        bool status;
        const char* legenda;
        const char* menu;
        bool baixar, protocolo, contrato, incluirOc;
    } casos[] = {
        {"A", true, "&Fechar Nota", "Fechar Nota", false, false, true, true},
        {"D", true, "&Fechar Nota", "Fechar Nota", false, false, true, true},
        {"V", true, "&Fechar Nota", "Fechar Nota", true, false, false, false},
        {"L", true, "&Fechar Nota", "Fechar Nota", false, false, false, false},
        // A closed note offers reopening and its protocol.
        {"F", false, "&Reabrir Nota", "Reabrir Nota", false, true, false, false},
        {"C", false, "&Reabrir Nota", "Reabrir Nota", false, false, false, false},
        {"R", false, "&Reabrir Nota", "Reabrir Nota", false, false, false, false},
        // Awaiting analysis is locked but still closed from here.
        {"O", false, "&Fechar Nota", "Fechar Nota", false, false, false, false},
    };
    for (const auto& c : casos) {
        const HabilitacaoDetalhe h = RegraAtivaDesativaTela(Nota(c.situacao, c.status));
        SCOPED_TRACE(c.situacao);
        EXPECT_EQ(h.legendaFechar, QString::fromLatin1(c.legenda));
        EXPECT_EQ(h.legendaMenuFechar, QString::fromLatin1(c.menu));
        // For an ordinary note the editing areas and the item inclusion both equal the status, so
        // the table needs no column for them.
        EXPECT_EQ(h.areasEdicao, c.status);
        EXPECT_EQ(h.incluirItem, c.status);
        EXPECT_EQ(h.baixarDivergencias, c.baixar);
        // Expected false for all eight situations, "V" included, where settling is the divergence
        // command on offer.
        EXPECT_FALSE(h.reabrirDivergencias);
        EXPECT_EQ(h.protocolo, c.protocolo);
        EXPECT_EQ(h.contratoDespesa, c.contrato);
        EXPECT_EQ(h.incluirOrdemCompra, c.incluirOc);
        EXPECT_FALSE(h.paineisImportadaTravados);
        // An empty optional says the rule gives no IPI value, which differs from giving false. The
        // imported-note table below has the rows where it is filled.
        EXPECT_FALSE(h.valorIpi.has_value());
        EXPECT_TRUE(h.comandosOrdemCompraAtivos);
        EXPECT_TRUE(h.comandosOrdemGadoAtivos);
    }
}

TEST(RegraHabilitacaoDetalhe, LockedNotesStillOpenTheirRecordsToBeViewedAndTheAssetCreditLocksInstalments)
{
    // Including an instalment needs an unlocked note and no asset credit. Modifying one depends on
    // the credit alone: status false with credit 0 gives false for including and true for
    // modifying, since the record can still be opened to be viewed. Items stay openable in all
    // four rows.
    const struct {
        bool status;
        int credito;
        bool incluirParcela, modificarParcela, modificarItem;
    } casos[] = {
        {true, 0, true, true, true},
        {true, 1, false, false, true},
        {false, 0, false, true, true},
        {false, 1, false, false, true},
    };
    for (const auto& c : casos) {
        // The situation is chosen to agree with the status, "A" when unlocked and "F" when locked,
        // so the input is a combination that opening a note can produce.
        EntradaHabilitacao e = Nota(c.status ? "A" : "F", c.status);
        e.creditoIcmsAtivoPermanente = c.credito;
        const HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);
        SCOPED_TRACE(testing::Message() << "status " << c.status << " credito " << c.credito);
        EXPECT_EQ(h.incluirParcela, c.incluirParcela);
        EXPECT_EQ(h.modificarParcela, c.modificarParcela);
        EXPECT_EQ(h.modificarItem, c.modificarItem);
        // The distribution can be opened whatever the status or the credit, so it has no column.
        EXPECT_TRUE(h.modificarDistribuicao);
    }
}

TEST(RegraHabilitacaoDetalhe, RelatedDocumentsFollowTheCategoryUnlessTheNoteIsClosed)
{
    // An empty aba means the rule leaves the tab as it was. "F" gives that even with manual typing
    // permitted, while "C", just as locked, still shows the tab when its category permits it. In
    // the other rows the tab equals permite, whatever the status.
    const struct {
        const char* situacao;
        bool status, permite;
        std::optional<bool> aba;
    } casos[] = {
        {"A", true, true, true},    {"A", true, false, false}, {"C", false, true, true},
        {"O", false, false, false}, {"F", false, true, std::nullopt}, {"V", true, false, false},
    };
    for (const auto& c : casos) {
        EntradaHabilitacao e = Nota(c.situacao, c.status);
        e.permiteDigitacaoManual = c.permite;
        const HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);
        // Two optionals are compared, so an empty result matches only an empty expectation; a
        // false in its place would fail the "F" row.
        EXPECT_EQ(h.abaDocumentosRelacionados, c.aba) << c.situacao << c.permite;
        // The add, modify and delete buttons then take the status, whatever the tab got.
        EXPECT_EQ(h.botoesDocumentosRelacionados, c.status) << c.situacao << c.permite;
    }
}

TEST(RegraHabilitacaoDetalhe, AutomaticOtherTaxesAreNeitherChangedNorDeletedByHand)
{
    // With no other-tax record both commands follow the status. With one, the origin decides
    // first: "A" blocks both, even on an unlocked note. Origin "M" on a locked note gives modify
    // true and delete false, because opening the record is harmless to a locked note but removing
    // it is not.
    const struct {
        bool status, existe;
        const char* origem;
        bool modificar, excluir;
    } casos[] = {
        {true, false, "", true, true},   {false, false, "", false, false}, {true, true, "M", true, true},
        {true, true, "A", false, false}, {false, true, "M", true, false},  {false, true, "A", false, false},
    };
    for (const auto& c : casos) {
        EntradaHabilitacao e = Nota(c.status ? "A" : "F", c.status);
        e.possuiOutraTributacao = c.existe;
        e.origemOutraTributacao = QString::fromLatin1(c.origem);
        const HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);
        SCOPED_TRACE(testing::Message() << c.status << c.existe << c.origem);
        EXPECT_EQ(h.modificarOutraTributacao, c.modificar);
        EXPECT_EQ(h.excluirOutraTributacao, c.excluir);
    }
}

TEST(RegraHabilitacaoDetalhe, AnImportedNoteBeingEditedTakesNoItemsNorPurchaseOrders)
{
    // In the rows being edited, items and purchase orders are refused whatever the status, and the
    // IPI value is true only when the status is true. The last row differs by inserindo: its
    // panels stay free, inclusion is allowed, and its disabled purchase-order group does not turn
    // the commands off.
    const struct {
        const char* caso;
        const char* situacao;
        bool status, inserindo, grupoOc;
        bool travado, incluirItem, incluirOc;
        std::optional<bool> ipi;
        bool comandosOc;
    } casos[] = {
        {"open, group enabled", "A", true, false, true, true, false, false, true, true},
        // Origin "R" left the purchase-order group disabled: its buttons keep their look, do nothing.
        {"open, group disabled", "A", true, false, false, true, false, false, true, false},
        {"divergent", "D", true, false, true, true, false, false, true, true},
        {"analysed", "L", true, false, true, true, false, false, true, true},
        {"closed", "F", false, false, false, true, false, false, std::nullopt, false},
        {"cancelled", "C", false, false, true, true, false, false, std::nullopt, true},
        {"denied", "R", false, false, true, true, false, false, std::nullopt, true},
        {"awaiting", "O", false, false, true, true, false, false, std::nullopt, true},
        // Being inserted, an imported note is still an ordinary new note.
        {"inserted", "A", true, true, false, false, true, true, std::nullopt, true},
    };
    for (const auto& c : casos) {
        EntradaHabilitacao e = Nota(c.situacao, c.status);
        e.importada = true;
        e.inserindo = c.inserindo;
        e.grupoOrdemCompraHabilitado = c.grupoOc;
        // The cattle-order group goes in disabled in each row, so a true grupoOrdemGado in the
        // result can come only from the rule opening it.
        e.grupoOrdemGadoHabilitado = false;
        const HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(h.paineisImportadaTravados, c.travado);
        EXPECT_EQ(h.incluirItem, c.incluirItem);
        EXPECT_EQ(h.incluirOrdemCompra, c.incluirOc);
        EXPECT_EQ(h.valorIpi, c.ipi);
        EXPECT_EQ(h.comandosOrdemCompraAtivos, c.comandosOc);
        // The cattle-order group opens for an imported edit, and its buttons with it.
        EXPECT_EQ(h.grupoOrdemGado, !c.inserindo);
        EXPECT_EQ(h.incluirExcluirOrdemGado, !c.inserindo);
        // True in all nine rows despite the disabled input: an edit opens the group within the
        // same call, and an insertion sets no guard.
        EXPECT_EQ(h.comandosOrdemGadoAtivos, true);
    }
}

TEST(RegraHabilitacaoDetalhe, TheGuardLiftsOnlyWhenItsGroupIsEnabledAgain)
{
    // An imported note was edited with the purchase-order group disabled; the next call, for an
    // ordinary note, keeps the guard until the group is enabled.
    EntradaHabilitacao e = Nota("A", true);
    // These two members carry the guard from an earlier call into this one. They are set by hand
    // to stand for the state left by the imported note.
    e.comandosOrdemCompraAtivos = false;
    e.comandosOrdemGadoAtivos = false;
    e.grupoOrdemCompraHabilitado = false;
    e.grupoOrdemGadoHabilitado = false;
    HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);
    EXPECT_FALSE(h.comandosOrdemCompraAtivos);
    EXPECT_FALSE(h.comandosOrdemGadoAtivos);
    EXPECT_FALSE(h.incluirExcluirOrdemGado);
    // Only the groups change here. The guard members of e are still false, so the true results
    // below show that an enabled group lifts the guard by itself.
    e.grupoOrdemCompraHabilitado = true;
    e.grupoOrdemGadoHabilitado = true;
    h = RegraAtivaDesativaTela(e);
    EXPECT_TRUE(h.comandosOrdemCompraAtivos);
    EXPECT_TRUE(h.comandosOrdemGadoAtivos);
    EXPECT_TRUE(h.incluirExcluirOrdemGado);
}

TEST(RegraHabilitacaoDetalhe, WhatTheOpeningsLayoutLockedStaysLockedWhenTheAreasOpen)
{
    // A reception's note has neither instalments nor item add and delete; a new note under the
    // financial distribution has no instalments. Opening the editing areas gives neither back; a
    // locked note still opens its instalment to be viewed.
    const struct {
        // Including needs both the status and the layout's permission. Modifying an instalment is
        // refused only when the note is unlocked and the layout has none: true with false gives
        // false, yet false with false gives true, the viewing case.
        bool status, parcelas, itens;
        bool incluirParcela, modificarParcela, incluirItem;
    } casos[] = {
        {true, true, true, true, true, true},       {true, false, true, false, false, true},
        {true, false, false, false, false, false},  {true, true, false, true, true, false},
        {false, false, false, false, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.status << c.parcelas << c.itens);
        // The situation stays "A" in the locked row too, so the status alone makes the difference.
        EntradaHabilitacao e = Nota("A", c.status);
        e.parcelasPermitidas = c.parcelas;
        e.incluirExcluirItemPermitido = c.itens;
        const HabilitacaoDetalhe h = RegraAtivaDesativaTela(e);
        EXPECT_EQ(h.incluirParcela, c.incluirParcela);
        EXPECT_EQ(h.modificarParcela, c.modificarParcela);
        EXPECT_EQ(h.incluirItem, c.incluirItem);
        // Deleting an item shares the expectation of including one; the layout permits or
        // withholds the two together.
        EXPECT_EQ(h.excluirItem, c.incluirItem);
    }
}

} // namespace
