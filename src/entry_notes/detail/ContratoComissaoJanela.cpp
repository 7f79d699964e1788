// The header's expense-contract instalment and sales-commission closing of the detail window,
// over ContratoBoletimDetalhe.h's rules and statements.
#include "entry_notes/detail/ContratoBoletimDetalhe.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/detail/VinculosCabecalhoDetalhe.h"

#include "frame/Biblioteca.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

// Puts the dataset in edit only when it is not editing yet, so a run of writes opens one edit. A
// column the query does not carry is passed over without an error, and a null QVariant clears the
// field.
void Poe(platform::Query& n, const char* coluna, const QVariant& v)
{
    if (!n.editing()) n.edit();
    if (platform::Field* f = n.findField(QString::fromLatin1(coluna))) f->setValue(v);
}

// Text made only of spaces counts as empty too, so a box filled with blanks is treated like a
// cleared one.
bool Vazio(const QVariant& v) { return platform::isNull(v) || v.toString().trimmed().isEmpty(); }

// A control that is disabled, or hidden inside its window (on a tab page not shown, for instance),
// is left alone, so the focus stays where it was.
void Foca(QWidget* w)
{
    if (w && w->isEnabled() && w->isVisibleTo(w->window())) w->setFocus(Qt::OtherFocusReason);
}

} // namespace

// Only the statuses A and D let the exit handlers write. Without this test, merely tabbing through
// the boxes of a note in another status would put it in edit through Poe.
bool TF_Nota_Entrada_Detalhe_Novo::ContratoEditavel() const
{
    const QString situacao = valor("SITUACAO").toString();
    return situacao == u"A"_s || situacao == u"D"_s;
}

// SEQUENCIAL_TITULO_PAGAR is not among the columns cleared here: a caller that must also drop the
// link to the instalment clears it itself, as edtContratoExit does.
void TF_Nota_Entrada_Detalhe_Novo::LimpaContrato()
{
    platform::Query& n = nota();
    for (const char* c : {"ID_CONTRATO", "DESCRICAO_CONTRATO", "VALOR_TITULO", "NUMERO_TITULO", "VENCIMENTO_PARCELA"})
        Poe(n, c, QVariant());
    MostraValorParcela();
}

// The label is filled by hand, so a method that changes VALOR_TITULO has to call this afterwards
// or the old amount stays on screen. A null amount shows blank, not zero.
void TF_Nota_Entrada_Detalhe_Novo::MostraValorParcela()
{
    const QVariant v = valor("VALOR_TITULO");
    txtValor->setText(platform::isNull(v) ? QString() : platform::formatNumber(u"###,###,##0.00"_s, v.toDouble()));
}

// The search needs the supplier as a bound value, so a note without one loses its contract data
// and the click ends in an Abort. A chosen contract then goes through edtContratoExit, the same
// checks as a typed one.
void TF_Nota_Entrada_Detalhe_Novo::btnContratoClick()
{
    Foca(edtContrato);
    if (platform::isNull(valor("CODIGO_FORNECEDOR"))) {
        LimpaContrato();
        platform::Messages::advertencia(kMsgInformeFornecedorContrato);
        throw platform::Abort();
    }
    QVariant escolhido;
    frame::F_PesquisaGlobal5->Open(SqlContratosOfertados(),
                                   {{u"codigo_fornecedor"_s, valor("CODIGO_FORNECEDOR")},
                                    {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}},
                                   1, escolhido, QString(), frame::pgWordSearch, 1, 1);
    // Closing the search without a choice leaves before Poe, so the note is neither changed nor
    // put in edit.
    if (platform::isNull(escolhido)) return;
    Poe(nota(), "ID_CONTRATO", escolhido);
    edtContrato->reload();
    edtContratoExit();
}

// Checks the contract in the note against its supplier and its titles, then fills or clears the
// description. Refusals throw Abort, which also ends btnContratoClick when the call came from
// there.
void TF_Nota_Entrada_Detalhe_Novo::edtContratoExit()
{
    if (!ContratoEditavel()) return;
    platform::Query& n = nota();
    // Clearing the contract is accepted without a message, and the instalment's key goes with it
    // so that no title stays linked to a contract that is gone.
    if (Vazio(valor("ID_CONTRATO"))) {
        LimpaContrato();
        Poe(n, "SEQUENCIAL_TITULO_PAGAR", QVariant());
        return;
    }
    if (platform::isNull(valor("CODIGO_FORNECEDOR"))) {
        LimpaContrato();
        platform::Messages::advertencia(kMsgInformeFornecedorContrato);
        throw platform::Abort();
    }
    // Row 0 gives the contract's description (column 0) and supplier (column 1); each row may
    // bring a title in columns 2 to 4: amount, settled, taken by another note. The column order of
    // SqlTitulosDoContrato must match these indexes.
    const platform::Result r = n.database()->connection().exec(
        SqlTitulosDoContrato(), {{u"id_contrato"_s, valor("ID_CONTRATO")},
                                 {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    // Another supplier's contract is refused: the note would settle that supplier's instalment.
    // A contract without supplier serves any.
    if (r.rowCount() > 0 && !platform::isNull(r.value(0, 1)) && r.value(0, 1).toDouble() != valor("CODIGO_FORNECEDOR").toDouble()) {
        LimpaContrato();
        Poe(n, "SEQUENCIAL_TITULO_PAGAR", QVariant());
        edtContrato->reload();
        platform::Messages::advertencia(kMsgContratoOutroFornecedor);
        Foca(edtContrato);
        throw platform::Abort();
    }
    std::vector<TituloContrato> titulos;
    // A row with a null amount carries no title to count, so it is skipped rather than added as
    // zero.
    for (int i = 0; i < r.rowCount(); ++i)
        if (!platform::isNull(r.value(i, 2)))
            titulos.push_back({r.value(i, 2).toDouble(), r.value(i, 3).toBool(), r.value(i, 4).toBool()});
    // Without anything left to settle the typed contract stays, with no description.
    const bool pendente = r.rowCount() > 0 && ValoresDoContrato(titulos).pendente > 0;
    Poe(n, "DESCRICAO_CONTRATO", pendente ? r.value(0, 0) : QVariant());
    Foca(edtParcela);
}

// Offers the contract's instalments, so a contract must be in the note first; without one the
// typed number is cleared and the click aborted.
void TF_Nota_Entrada_Detalhe_Novo::btnParcelaClick()
{
    Foca(edtParcela);
    platform::Query& n = nota();
    if (Vazio(valor("ID_CONTRATO"))) {
        Poe(n, "NUMERO_TITULO", QVariant());
        platform::Messages::advertencia(kMsgContratoAntesDaParcela);
        throw platform::Abort();
    }
    QVariant escolhido;
    frame::F_PesquisaGlobal5->Open(SqlParcelasOfertadas(),
                                   {{u"id_contrato"_s, valor("ID_CONTRATO")},
                                    {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}},
                                   1, escolhido, QString(), frame::pgWordSearch, 1, 2);
    if (platform::isNull(escolhido)) return;
    // The key is written before the number is looked up, because edtParcelaExit binds both to find
    // the instalment again.
    Poe(n, "SEQUENCIAL_TITULO_PAGAR", escolhido);
    const QVariant numero = n.database()->connection().scalar(
        u"SELECT /*PRG #1754*/ numero_titulo FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = CAST(:s AS numeric)"_s,
        {{u"s"_s, escolhido}});
    Poe(n, "NUMERO_TITULO", platform::isNull(numero) ? QVariant() : numero);
    edtParcela->reload();
    edtParcelaExit();
}

// Turns the number in the note into the full instalment: key, number, due date and amount. When
// the status does not allow editing, it only refreshes the amount label.
void TF_Nota_Entrada_Detalhe_Novo::edtParcelaExit()
{
    if (!ContratoEditavel()) {
        MostraValorParcela();
        return;
    }
    platform::Query& n = nota();
    if (Vazio(valor("NUMERO_TITULO"))) {
        for (const char* c : {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_TITULO"}) Poe(n, c, QVariant());
        MostraValorParcela();
        return;
    }
    // A number without a contract cannot be looked up, so the number, key and amount are cleared
    // before the warning and the box does not keep a value nobody checked.
    if (Vazio(valor("ID_CONTRATO"))) {
        for (const char* c : {"NUMERO_TITULO", "SEQUENCIAL_TITULO_PAGAR", "VALOR_TITULO"}) Poe(n, c, QVariant());
        MostraValorParcela();
        platform::Messages::advertencia(kMsgInformeContrato);
        throw platform::Abort();
    }
    const platform::Result r = n.database()->connection().exec(
        SqlParcelaDaNota(), {{u"sequencial_titulo_pagar"_s, valor("SEQUENCIAL_TITULO_PAGAR")},
                             {u"id_contrato"_s, valor("ID_CONTRATO")},
                             {u"numero_titulo"_s, valor("NUMERO_TITULO").toString().trimmed()},
                             {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    if (r.rowCount() == 0) return; // a number the contract has not open: nothing changes
    // The stored key and number replace what was typed, so the note refers to the title found and
    // not to the text of the box.
    Poe(n, "SEQUENCIAL_TITULO_PAGAR", r.value(0, 0));
    Poe(n, "NUMERO_TITULO", r.value(0, 1));
    Poe(n, "VENCIMENTO_PARCELA", r.value(0, 2));
    Poe(n, "VALOR_TITULO", r.value(0, 3));
    MostraValorParcela();
}

// Applies only while contrato_despesa is 1. The typed date is not cleared: the Abort stops the
// action and leaves the value to be corrected.
void TF_Nota_Entrada_Detalhe_Novo::edtDataVencimentoExit()
{
    if (contrato_despesa != 1) return;
    if (!VencimentoParcelaRecusado(valor("VENCIMENTO_PARCELA").toDate(), valor("DATA_ENTRADA").toDate())) return;
    platform::Messages::erro(kMsgVencimentoParcela);
    throw platform::Abort();
}

// A missing supplier ends in a plain return with the focus on DBEdit1, not in an Abort as with the
// contract. With valida_comissao off, the search does not open at all.
void TF_Nota_Entrada_Detalhe_Novo::SbtContaCorrenteClick()
{
    if (platform::isNull(valor("CODIGO_FORNECEDOR"))) {
        platform::Messages::advertencia(kMsgInformeFornecedor);
        Foca(DBEdit1);
        return;
    }
    if (!valida_comissao) return;
    QVariant escolhido;
    frame::F_PesquisaGlobal5->Open(SqlFechamentosComissao(),
                                   {{u"codigo_fornecedor"_s, valor("CODIGO_FORNECEDOR")},
                                    {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}},
                                   4, escolhido, QString(), frame::pgWordSearch, 1, 1);
    if (platform::isNull(escolhido)) return;
    Poe(nota(), "ID_CONTA_CORRENTE_AGENTE", escolhido);
    DBContaCorrente->reload();
    DBContaCorrenteExit();
}

void TF_Nota_Entrada_Detalhe_Novo::DBContaCorrenteExit()
{
    if (DBContaCorrente->text().trimmed().isEmpty() || !valida_comissao) return;
    platform::Query& n = nota();
    bool numero = false;
    const double id = DBContaCorrente->text().trimmed().toDouble(&numero);
    // The shared way out of a failed check: it warns, clears the closing's id, shows the box empty
    // and returns the focus to it. It does not throw, so a caller with further steps must return
    // by itself.
    const auto recusa = [&](const QString& texto) {
        platform::Messages::advertencia(texto);
        Poe(n, "ID_CONTA_CORRENTE_AGENTE", QVariant());
        DBContaCorrente->reload();
        DBContaCorrente->setFocus();
    };
    // A text such as "12a" leaves numero false and is refused before the statement runs.
    if (!numero) {
        recusa(kMsgComissaoInvalida);
        return;
    }
    const platform::Result r = n.database()->connection().exec(
        SqlFechamentoComissao(), {{u"id"_s, id}, {u"sequencial_nota_entrada"_s, valor("SEQUENCIAL_NOTA_ENTRADA")}});
    if (r.rowCount() == 0) {
        recusa(kMsgComissaoInvalida);
        return;
    }
    // Both sides are compared as numbers and a null reads as 0, so a closing without a supplier is
    // refused for supplier 17, whereas a contract without one is accepted.
    if (r.value(0, 3).toDouble() != valor("CODIGO_FORNECEDOR").toDouble()) recusa(kMsgComissaoOutroFornecedor);
}

} // namespace tulva::entry_notes::detail
