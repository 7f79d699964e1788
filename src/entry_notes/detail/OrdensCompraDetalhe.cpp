// The purchase orders an entry note delivers: the group's add and delete commands and the link
// row's events, over base/'s order statements; the picker is subforms/' window in its slot.
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"

#include "entry_notes/base/OrdensCompraNota.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Ordem_Novo.h"

#include "platform/Abort.h"
#include "platform/DataSource.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

bool EmEdicao(const platform::Query& q)
{
    return q.editing();
}

} // namespace

// Stores a factory in the order slot: each call allocates a new picker tied to the detail window
// it receives and returns it as a raw pointer, so its lifetime is up to whoever calls.
void RegistraJanelaOrdemCompra()
{
    SubJanelas().ordem = [](TF_Nota_Entrada_Detalhe_Novo& detalhe) -> QDialog* {
        return new subforms::TF_Nota_Entrada_Detalhe_Ordem_Novo(detalhe);
    };
}

platform::Query& TF_Nota_Entrada_Detalhe_Novo::NotaOrdens() { return nota(); }

bool TF_Nota_Entrada_Detalhe_Novo::GeraItensDasOrdens()
{
    // Both conditions must hold: the setting equal to 1 and the items tab showing. A tab that is
    // not in the page control has index -1, for which Qt answers not visible.
    return GERAR_ITEM_ENTRADA == 1 && PageControl1->isTabVisible(PageControl1->indexOf(TabSheetItens));
}

void TF_Nota_Entrada_Detalhe_Novo::ReabreItensNota() { ReabreItensEmSilencio(valor("SEQUENCIAL_NOTA_ENTRADA")); }

void TF_Nota_Entrada_Detalhe_Novo::b_add_ordemClick()
{
    if (!b_add_ordem->isEnabled()) return;
    // qobject_cast gives null both for an empty slot and for a window of another type, so either
    // case ends the command before the note is touched.
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Ordem_Novo.data());
    if (!janela) return;
    platform::Query& n = nota();
    platform::Connection& banco = n.database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    // LIMIT 1 makes this a test of existence, not a count; the question about items already
    // entered is asked when at least one is stored.
    const bool temItens = banco.exec(u"SELECT /*PRG #1754*/ 1 FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = "
                                     u"CAST(:sequencial_nota_entrada AS numeric) LIMIT 1"_s,
                                     {{u"sequencial_nota_entrada"_s, chave}})
                              .rowCount()
                          > 0;
    if (temItens && !platform::Messages::confirmacao(kMsgItensLancados)) return;
    if (!EmEdicao(n)) n.edit();
    // The note is saved before the picker opens because the link row carries the note's key. The
    // edit that follows puts the note back in a state where the recalculations below can write to
    // it.
    Grava();
    n.edit();
    platform::Query& parametros = lista_.Q_NotaEntradaParametro();
    const platform::Field* varias = parametros.active() ? parametros.findField(u"PERMITE_VARIAS_ORDENS_COMPRA"_s) : nullptr;
    // Just an explicit 0 forbids a second order; a closed parameter query, a missing column or a
    // null lets it through. This looks at the links loaded in the window, while the BeforePost
    // event asks the database.
    if (varias && !varias->isNull() && varias->asInteger() == 0 && !Q_Ordem_Compra_Entregue->isEmpty()) {
        platform::Messages::erro(kMsgVariasOrdensCompra);
        return;
    }
    janela->NovoRegistro(*Q_Ordem_Compra_Entregue);
    // Weight and totals are recalculated once the picker returns and then stored by a second save.
    // Edit is requested again first, since the steps in between may have ended it.
    PesoNota();
    DBEdit7Exit();
    Valor_Total();
    if (!EmEdicao(n)) n.edit();
    Grava();
    n.edit();
}

void TF_Nota_Entrada_Detalhe_Novo::b_exclui_ordemClick()
{
    if (!b_exclui_ordem->isEnabled() || Q_Ordem_Compra_Entregue->isEmpty()) return;
    auto* janela = qobject_cast<frame::TF_DetailGrid2*>(F_Nota_Entrada_Detalhe_Ordem_Novo.data());
    if (!janela) return;
    janela->ExcluiRegistro(*Q_Ordem_Compra_Entregue);
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterOpen()
{
    // findField lets the query open without this column; the format groups thousands and shows two
    // decimals.
    if (platform::Field* f = Q_Ordem_Compra_Entregue->findField(u"VALOR_TOTAL"_s)) f->displayFormat = u"###,###,##0.00"_s;
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueAfterInsert()
{
    // Each new link row takes the current note's key here, so whoever inserts it has just the
    // order to supply.
    Q_Ordem_Compra_Entregue->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(valor("SEQUENCIAL_NOTA_ENTRADA"));
}

// Validates the link row and completes it from the order found. Throwing Abort cancels the post,
// so a refused row is not stored; the checks run from the stored links to the order itself and
// then its emission date.
void TF_Nota_Entrada_Detalhe_Novo::Q_Ordem_Compra_EntregueBeforePost()
{
    platform::Query& q = *Q_Ordem_Compra_Entregue;
    platform::Connection& banco = q.database()->connection();
    const QVariant chave = valor("SEQUENCIAL_NOTA_ENTRADA");
    const bool semOrdem = q.field(u"NUMERO_ORDEM"_s).isNull();
    // 1. The single-order parameter: a note that already stores a link takes no other.
    platform::Query& parametros = lista_.Q_NotaEntradaParametro();
    const platform::Field* varias = parametros.active() ? parametros.findField(u"PERMITE_VARIAS_ORDENS_COMPRA"_s) : nullptr;
    // A row without an order number skips this check and falls to the silent abort below, so an
    // empty row gives no message about several orders.
    if (varias && !varias->isNull() && varias->asInteger() == 0 && !semOrdem
        && banco.exec(SqlNotaTemOrdem(), {{u"sequencial_nota_entrada"_s, chave}}).rowCount() > 0) {
        platform::Messages::erro(kMsgVariasOrdensCompra);
        throw platform::Abort();
    }
    // 2. Nothing typed: nothing to store.
    if (semOrdem) throw platform::Abort();
    // 3. The order by its trimmed number among the supplier family's.
    const platform::Result r = banco.exec(
        SqlOrdemDaLinha(), {{u"cgc_familia"_s, ParametroFamilia(valor("CGC_MATRIZ"), valor("CGC_FORNECEDOR"))},
                            {u"numero_ordem"_s, q.field(u"NUMERO_ORDEM"_s).asString()}});
    // No match stops the post before any order field is filled, so the row keeps what was typed.
    if (r.rowCount() == 0) {
        platform::Messages::erro(kMsgOrdemInexistente);
        throw platform::Abort();
    }
    // The typed text is resolved into the order's number and year, the pair by which the payables
    // queries join a link to its purchase order.
    q.field(u"NUMERO_ORDEM_COMPRA"_s).setValue(r.value(0, u"numero_ordem_compra"_s));
    q.field(u"ANO_ORDEM_COMPRA"_s).setValue(r.value(0, u"ano_ordem_compra"_s));
    // The commitment and payment term are copied where the query has those columns; number and
    // year above are read with field() because the link depends on them.
    if (platform::Field* f = q.findField(u"CODIGO_EMPENHO"_s)) f->setValue(r.value(0, u"codigo_empenho"_s));
    if (platform::Field* f = q.findField(u"PRAZO_PAGAMENTO"_s)) f->setValue(r.value(0, u"prazo_pagamento"_s));
    // 4. The emission rule of the category.
    if (const std::optional<QString> recusa = ChecaEmissaoOrdem(validar_emissao_compra(), valor("DATA_EMISSAO").toDate(),
                                                                r.value(0, u"data_emissao"_s).toDate())) {
        // A returned text is the refusal shown to the user, and no value means the dates pass.
        // This comes last because it needs the emission date of the order just found.
        platform::Messages::erro(*recusa);
        throw platform::Abort();
    }
}

} // namespace tulva::entry_notes::detail
