// The freight bill register headless on real PostgreSQL: its filters, colours and legend, its
// opening by romaneio, the release button by mode, cancelling, returning to pending and both
// releases through the package (a missing choice, an authorised CT-e mid-choice, the update right
// denied, a failing block leaving the bills before it changed inside the caller's transaction),
// and the deletion of pending bills only.
#include "FretesSupport.h"

#include "platform/DatabaseError.h"
#include "platform/Error.h"

#include <QAction>
#include <QComboBox>
#include <QToolBar>
#include <QItemSelectionModel>
#include <QPushButton>

using namespace tulva;
using namespace tulva::integrations::freight;

namespace {

using test::Fretes;

// A tool-bar button is shown through its action.
bool visivel(TF_Fretes_CTRC& r, QPushButton* botao)
{
    // A tool bar hides a widget it holds through the QAction that wraps it, so the button is
    // matched with widgetForAction and the action's own flag is read. That flag does not depend on
    // the window being on screen.
    for (QAction* a : r.ToolBar1->actions())
        if (r.ToolBar1->widgetForAction(a) == botao) return a->isVisible();
    // A button that is not in the bar also reads as hidden, so a check for hidden proves something
    // only beside one where the same button shows.
    return false;
}

// The row is a position in the grid's model, neither a bill's id nor its number, so callers rely
// on the order of the list. A row without a foreground gives an invalid QColor, which equals none
// of the named colours.
QColor corDaLinha(TF_Fretes_CTRC& r, int linha)
{
    return r.Grid->gridModel()->data(r.Grid->gridModel()->index(linha, 0), Qt::ForegroundRole).value<QColor>();
}

TEST_F(Fretes, TheListFollowsTheSituationsTheCompanyAndThePeriodWithItsColoursAsLegend)
{
    TF_Fretes_CTRC& r = registro();
    // With every box ticked, the five bills are 101 pending, 103 cancelled and 102, 104 and 105
    // printed; the cases below are subsets of these.
    EXPECT_EQ(numeros(), (QList<int>{101, 102, 103, 104, 105}));
    struct Caso {
        bool p, i, c;
        QList<int> numeros;
    } casos[] = {
        {true, false, false, {101}},
        {false, true, false, {102, 104, 105}},
        {false, false, true, {103}},
        {true, false, true, {101, 103}},
        {false, false, false, {}}, // every box cleared lists nothing
    };
    // setChecked emits no clicked signal, so the last box is first set to the opposite of the
    // wanted state and the click both brings it there and filters. For {true, false, true}
    // cbCancelados is cleared, the click ticks it, and the list holds 101 and 103.
    for (const Caso& c : casos) {
        r.cbPendentes->setChecked(c.p);
        r.cbImpressos->setChecked(c.i);
        r.cbCancelados->setChecked(!c.c);
        r.cbCancelados->click(); // a click on a box filters at once
        EXPECT_EQ(numeros(), c.numeros) << c.p << c.i << c.c;
    }
    // The last case left every box cleared. Ticking them from code is no click, so the list is
    // read by the explicit FiltrarTipo, once the boxes and the date are both in place.
    for (QCheckBox* b : {r.cbPendentes, r.cbImpressos, r.cbCancelados}) b->setChecked(true);
    r.edDataInicial->setDate(QDate(2026, 12, 2));
    r.FiltrarTipo();
    // Moving the start from the first to the second of December drops 101 and 102; their
    // situations play no part, since every box is ticked.
    EXPECT_EQ(numeros(), (QList<int>{103, 104, 105}));
    r.edDataInicial->setDate(QDate(2026, 12, 1));
    r.FiltrarTipo();

    // Pending in blue, printed in black, cancelled in red; a chosen row in white; the boxes are
    // the legend.
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16105));
    // Rows 0, 1 and 2 are bills 101 (P), 102 (I) and 103 (C). The cursor was put on 105, so none
    // of the three is the current row while its colour is read.
    EXPECT_EQ(corDaLinha(r, 0), QColor(Qt::blue));
    EXPECT_EQ(corDaLinha(r, 1), QColor(Qt::black));
    EXPECT_EQ(corDaLinha(r, 2), QColor(Qt::red));
    escolhe({16102});
    EXPECT_EQ(corDaLinha(r, 1), QColor(Qt::white));
    EXPECT_EQ(r.cbPendentes->palette().color(QPalette::WindowText), QColor(Qt::blue));
    EXPECT_EQ(r.cbCancelados->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The choice is cleared before the picture is taken, otherwise row 1 would keep the white of a
    // chosen row instead of its situation's colour.
    r.Grid->clearSelection();
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    r.resize(1180, 420);
    test::SalvaRetrato(r, "fretes_ctrc.png");

    // Company 16, chosen in the list of the login's companies.
    EXPECT_EQ(r.cbEmpresa->count(), 2);
    EXPECT_EQ(r.cbEmpresa->itemText(0), "(01) Frigorífico Teste Ltda");
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand to make the register change company.
    r.cbEmpresa->setCurrentIndex(r.cbEmpresa->findData(16.0));
    emit r.cbEmpresa->activated(r.cbEmpresa->currentIndex());
    EXPECT_EQ(r.Empresa(), 16);
    EXPECT_EQ(numeros(), QList<int>{1});
    EXPECT_FALSE(r.Parametros().existe) << "company 16 has no freight supplier";
}

TEST_F(Fretes, ABillWithoutARequiredPartyOrCityIsNotListed)
{
    // Each pass clears one column of bill 102, which is listed as long as all five are filled, so
    // its absence can be put down to that column alone.
    for (const char* coluna : {"id_entidade_remetente", "id_entidade_destinatario", "id_natureza_carga", "id_cidade_coleta",
                               "id_cidade_entrega"}) {
        // The savepoint undoes one pass before the next begins; without it the nulls would pile up
        // and the later columns would prove nothing. PostgreSQL allows the name to be used again,
        // the newest one being the one rolled back to.
        banco().execute("SAVEPOINT sem");
        banco().execute(QStringLiteral("UPDATE tulva_pec.frete_ctrc SET %1 = NULL WHERE id_frete_ctrc = 16102").arg(QString::fromLatin1(coluna)));
        registro().FiltrarTipo();
        EXPECT_EQ(numeros(), (QList<int>{101, 103, 104, 105})) << coluna;
        banco().execute("ROLLBACK TO SAVEPOINT sem");
    }
    // The register's columns: the CFOP as a text (one decimal when it has one), the payer, the romaneio.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET codigo_natureza_operacao = 5353.1 WHERE id_frete_ctrc = 16103");
    // The last rollback restored bill 102 in the database only; the list still holds what it read
    // before, and needs this call for that and for the new CFOP.
    registro().FiltrarTipo();
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16103));
    EXPECT_EQ(lista().field("CODIGO_NATUREZA_OPERACAO").asString(), "5353.1");
    EXPECT_EQ(lista().field("PAGO_PAGAR").asString(), "Pago");
    EXPECT_EQ(lista().field("SEQUENCIAL_ROMANEIO").asInteger(), 1632);
    EXPECT_EQ(lista().field("DESCRICAO_VEICULO").asString(), "CAVALO MECÂNICO VOLVO FH 6X4");
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    // The comparison is of text: a whole code must come without a decimal part, so "6353.0" would
    // fail here, while 5353.1 above keeps its one decimal.
    EXPECT_EQ(lista().field("CODIGO_NATUREZA_OPERACAO").asString(), "6353");
    EXPECT_EQ(lista().field("PAGO_PAGAR").asString(), "A Pagar");
    EXPECT_EQ(lista().field("NOME_MOTORISTA").asString(), "João da Silva Motorista");
}

TEST_F(Fretes, ThePlainOpeningShowsTodaysPendingBillsOfTheSessionsCompany)
{
    // A pending and a printed bill both move to today, so the single row expected below proves two
    // filters at once: the date leaves out 103 to 105 and the situation leaves out 102.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET data_emissao = current_date WHERE id_frete_ctrc IN (16101, 16102)");
    // This register is a local one because its state on opening is what is tested; the one of
    // registro() lists all situations over a wider period.
    TF_Fretes_CTRC r;
    r.show();
    // Today is asked of the server, the same clock that dated the two bills, so a client in
    // another time zone does not shift the expected day.
    const QDate hoje = banco().scalar("SELECT current_date").toDate();
    EXPECT_EQ(r.Empresa(), 1);
    EXPECT_EQ(r.cbEmpresa->currentText(), "(01) Frigorífico Teste Ltda");
    EXPECT_EQ(r.edDataInicial->date(), hoje);
    EXPECT_EQ(r.edDataFinal->date(), hoje);
    EXPECT_TRUE(r.cbPendentes->isChecked());
    EXPECT_FALSE(r.cbImpressos->isChecked() || r.cbCancelados->isChecked());
    ASSERT_EQ(r.Q_Fretes->recordCount(), 1);
    EXPECT_EQ(r.Q_Fretes->field("NUMERO_CTRC").asInteger(), 101);
}

TEST_F(Fretes, ARomaneiosOpeningListsItsBillsAndKeepsCompanyAndPeriodOnShow)
{
    TF_Fretes_CTRC r;
    const QDate hoje = banco().scalar("SELECT current_date").toDate();
    // The romaneio is given before show(), and its list is already active then. The checks after
    // show() prove that the plain opening, with today's pending bills only, does not replace it.
    r.AbrePorRomaneio(1632, 1, QDate(2026, 12, 2), hoje);
    EXPECT_TRUE(r.Q_Fretes->active());
    r.show();
    EXPECT_TRUE(r.AbertoPorRomaneio());
    EXPECT_EQ(r.Empresa(), 1);
    EXPECT_EQ(r.edDataInicial->date(), QDate(2026, 12, 2));
    EXPECT_EQ(r.edDataFinal->date(), hoje);
    for (QCheckBox* c : {r.cbPendentes, r.cbImpressos, r.cbCancelados}) EXPECT_TRUE(c->isChecked());
    QList<int> n;
    // valueAt reads each row without moving the cursor. The numbers are gathered here because
    // numeros() takes no register and cannot be pointed at this local one.
    for (int i = 0; i < r.Q_Fretes->recordCount(); ++i) n << r.Q_Fretes->valueAt(i, r.Q_Fretes->field("NUMERO_CTRC")).toInt();
    EXPECT_EQ(n, (QList<int>{103, 104, 105})) << "romaneio 1631's bills are not listed";
    // The romaneio's filter stays through every refresh; the romaneio is bound, never written in.
    r.cbCancelados->click();
    // The click clears the cancelled box, which takes 103 out and leaves 104 and 105. Had the
    // refresh lost the romaneio, other bills of the period could come in.
    EXPECT_EQ(r.Q_Fretes->recordCount(), 2);
    EXPECT_FALSE(r.Q_Fretes->sql().contains("1632"));
}

TEST_F(Fretes, TheReleaseButtonShowsWithCTeInUseAndFollowsTheBillsRelease)
{
    TF_Fretes_CTRC& r = registro();
    EXPECT_FALSE(visivel(r, r.B_LiberaEmissao)) << "no CT-e";
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    // The parameter was changed by SQL after the register had opened, so it has to be read again
    // before the button can follow it.
    r.LeParametros();
    EXPECT_TRUE(visivel(r, r.B_LiberaEmissao));
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    // Moving the cursor is enough to change the caption: 101 is not yet released and offers the
    // issue, 104 is released and offers the change. The expected texts come from the program's own
    // functions, so the test fixes the choice between them and not the wording.
    EXPECT_EQ(r.B_LiberaEmissao->text(), LegendaLiberaEmissao());
    EXPECT_TRUE(r.B_LiberaEmissao->isEnabled());
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16104));
    EXPECT_EQ(r.B_LiberaEmissao->text(), LegendaLiberaAlteracao());
    // A printed bill takes a manifest and its conference report; it is not printed again, and
    // with CT-e in use it is not previewed.
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16102));
    for (QPushButton* b : {r.B_Print, r.B_Visualiza})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QPushButton* b : {r.B_Manifesto, r.B_ImprimeManifesto})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_EQ(r.B_ImprimeManifesto->toolTip(), "Imprime relatório de conferência");
    EXPECT_EQ(r.B_Print->toolTip(), "Imprime o Frete");
    EXPECT_EQ(r.B_Visualiza->toolTip(), "Visualiza o frete");
    EXPECT_TRUE(r.B_Cancelar->isEnabled());
    // The company without freight supplier reads as one without CT-e.
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 16");
    r.cbEmpresa->setCurrentIndex(r.cbEmpresa->findData(16.0));
    emit r.cbEmpresa->activated(r.cbEmpresa->currentIndex());
    // Company 16 was given utiliza_cte = 1 as well, so the hidden button can only come from its
    // missing freight supplier.
    EXPECT_FALSE(visivel(r, r.B_LiberaEmissao));
}

TEST_F(Fretes, CancellingAsksFirstThenNeedsAChoiceAndUndoesEachBillsDocuments)
{
    TF_Fretes_CTRC& r = registro();
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16102));
    r.Grid->clearSelection();
    // The reply is set before the click because the question is asked and answered inside it. The
    // cursor stands on 102 with no row selected: a current row is not a choice, and the warning
    // comes only after the Yes.
    ui.answer(QMessageBox::Yes);
    r.B_Cancelar->click();
    EXPECT_EQ(ui.texts(), (QStringList{"Deseja Realmente Cancelar o CTRC ???", "ATENÇÃO: É necessário selecionar o(s) frete(s) !"}));
    EXPECT_EQ(coluna(16102, "situacao").toString(), "I");

    escolhe({16102});
    ui.answer(QMessageBox::Yes);
    r.B_Cancelar->click();
    EXPECT_EQ(coluna(16102, "situacao").toString(), "C");
    // The expected user is asked of the same connection, so the check holds under whatever login
    // the tests run with.
    EXPECT_EQ(coluna(16102, "usuario_cancelamento").toString(), frame::UsuarioBanco(banco()));
    EXPECT_FALSE(coluna(16102, "data_cancelamento").isNull());
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102"), 0) << "its title undone";
    EXPECT_TRUE(lista().locate("ID_FRETE_CTRC", 16102)) << "the list read again";
    EXPECT_EQ(lista().field("SITUACAO").asString(), "C");
}

TEST_F(Fretes, ReturningToPendingNeedsAChoiceFirstAndTakesCancelledBillsBack)
{
    TF_Fretes_CTRC& r = registro();
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16103));
    r.Grid->clearSelection();
    // The order here is the reverse of cancelling: the choice is checked before the question, so
    // no reply is set and the warning is the only text.
    r.B_Liberar->click();
    EXPECT_EQ(ui.texts(), QStringList{"ATENÇÃO: É necessário selecionar o(s) frete(s) !"}) << "nothing asked before the choice";
    // One bill is printed (102) and one cancelled (103); a single Yes covers both, and both end as
    // pending with alterado set to 1.
    escolhe({16102, 16103});
    ui.answer(QMessageBox::Yes);
    r.B_Liberar->click();
    EXPECT_EQ(ui.texts().last(), "Deseja Voltar o Frete para a Situação Pendente ???");
    for (int id : {16102, 16103}) {
        EXPECT_EQ(coluna(id, "situacao").toString(), "P") << id;
        EXPECT_EQ(coluna(id, "alterado").toInt(), 1) << id;
    }
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102"), 0);
    // Answered No, nothing changes.
    escolhe({16104});
    ui.answer(QMessageBox::No);
    r.B_Liberar->click();
    EXPECT_EQ(coluna(16104, "situacao").toString(), "I");
}

TEST_F(Fretes, AFailingBlockStopsAtItsBillWithTheBillsBeforeItChangedAndTheCallersTransactionOpen)
{
    // Bill 104's entry note came with a title since paid: its documents cannot be undone.
    banco().execute("INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, "
                    "data_baixa, id_frete_ctrc) VALUES (16104, 1, 'CTRC 104', 80.98, '2026-12-10', 16104)");
    TF_Fretes_CTRC& r = registro();
    // The bill that refuses stands in the middle, so one run shows all three outcomes: 102 done
    // before it, 104 itself undone, 105 never begun.
    escolhe({16102, 16104, 16105});
    ui.answer(QMessageBox::Yes);
    try {
        // The handler is called directly and not through click(), because Qt does not support an
        // exception passing through its signal delivery.
        r.B_LiberarClick();
        // FAIL leaves the test at once, so the checks after the block run only when the exception
        // was thrown.
        FAIL() << "the block of bill 104 refuses";
    } catch (const platform::DatabaseError& e) {
        // "CTRC 104" is the number of the paid title inserted above; finding it in the message
        // tells this refusal from any other database error.
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("CTRC 104")) << e.what();
    }
    EXPECT_EQ(coluna(16102, "situacao").toString(), "P") << "the bill before the failure stays changed";
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102"), 0);
    EXPECT_EQ(coluna(16104, "situacao").toString(), "I") << "the failing bill is left as it was";
    // The entry note of 104 is still there, so the work on a bill is all or nothing even though
    // the run as a whole is not.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16104"), 1);
    EXPECT_EQ(coluna(16105, "situacao").toString(), "I") << "the bills after it are not reached";
    // The test's own transaction is still open and usable: nothing was committed or rolled back in it.
    EXPECT_TRUE(banco().inTransaction());
    // After an error PostgreSQL refuses every further statement of a transaction until it is
    // rolled back, wholly or to a savepoint. This statement passes only because the failure was
    // undone without ending the caller's transaction.
    EXPECT_NO_THROW(banco().execute("SELECT 1"));
}

TEST_F(Fretes, WithoutTheUpdateRightNoBillIsCancelledReturnedOrReleased)
{
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    // The rights and the parameter are set before registro() is called, so the register opens with
    // them and needs no LeParametros.
    banco().execute("CALL tulva_pkg_tulva.set_direitos(0, 1, 0)");
    TF_Fretes_CTRC& r = registro();
    EXPECT_EQ(r.B_Altera->text(), "&Visualiza");
    // 102 is not released and 104 is, so the release button is tried in both its modes, for issue
    // and for change.
    for (int id : {16102, 16104}) {
        ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", id));
        EXPECT_FALSE(r.B_Cancelar->isEnabled()) << id;
        EXPECT_FALSE(r.B_Liberar->isEnabled()) << id;
        EXPECT_FALSE(r.B_LiberaEmissao->isEnabled()) << id;
    }
    // Not even through the handlers.
    escolhe({16102});
    ui.answer(QMessageBox::Yes);
    // A disabled QPushButton ignores click(), so the handlers are called directly to reach their
    // own check of the right. The Yes set above is there to let a cancellation through if a
    // question were asked; the empty list of texts shows that none is.
    r.B_CancelarClick();
    r.B_LiberarClick();
    r.B_LiberaEmissaoClick();
    EXPECT_TRUE(ui.texts().isEmpty());
    EXPECT_EQ(coluna(16102, "situacao").toString(), "I");
}

TEST_F(Fretes, ReleasingForIssueNeedsNotesAndReleasesWithoutDocumentsWhenNoneApply)
{
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    TF_Fretes_CTRC& r = registro();
    // A bill without transported notes is not released.
    banco().execute("DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc = 16102");
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16102));
    // Releasing for issue works on the bill under the cursor: locate is enough, with no selection
    // made and no question to answer. Releasing for change, by contrast, takes the selected bills.
    r.B_LiberaEmissao->click();
    EXPECT_EQ(ultima(), "Não é possível liberar o CTRC para emissão, pois não há notas transportadas cadastradas!");
    EXPECT_EQ(coluna(16102, "liberado").toInt(), 0);
    // Neither the group's freight, titles mode nor outside payers: released, without documents.
    const int titulos = conta("SELECT count(*) FROM tulva_fin.titulo_receber") + conta("SELECT count(*) FROM tulva_fin.titulo_pagar");
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    r.B_LiberaEmissao->click();
    EXPECT_EQ(coluna(16101, "liberado").toInt(), 1);
    EXPECT_EQ(coluna(16101, "situacao_cte").toString(), "D");
    // Releasing does not print: the bill gets liberado = 1 but stays pending.
    EXPECT_EQ(coluna(16101, "situacao").toString(), "P");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber") + conta("SELECT count(*) FROM tulva_fin.titulo_pagar"), titulos);
    EXPECT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    // The cursor is on the same bill, and the caption has turned to the change because the list
    // was read again with liberado = 1.
    EXPECT_EQ(r.B_LiberaEmissao->text(), LegendaLiberaAlteracao());
    // In titles mode the title step is needed: its dialog cancelled, nothing changes.
    banco().execute("UPDATE tulva.config_tulva SET gerar_titulo_frete_ctrc = 1");
    // Bill 101 was released a moment ago. It is set back by SQL and the list read again, otherwise
    // the button would still offer the change and the title step would not be reached.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET liberado = 0 WHERE id_frete_ctrc = 16101");
    r.FiltrarTipo();
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16101));
    r.B_LiberaEmissao->click();
    // No reply is set for the dialog, and its run counts as cancelled. The count of one proves
    // that it was opened, which the unchanged bill alone would not.
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(ultima(), "Processo Cancelado!\rO frete não será impresso.");
    EXPECT_EQ(coluna(16101, "liberado").toInt(), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber") + conta("SELECT count(*) FROM tulva_fin.titulo_pagar"), titulos);
}

TEST_F(Fretes, ReleasingForChangeStopsAtAnAuthorisedCTeWithTheBillsBeforeItReleased)
{
    banco().execute("UPDATE tulva_ven.parametros SET utiliza_cte = 1 WHERE codigo_empresa = 1");
    // Only 103 becomes authorised, and it lies between two bills that can be changed, so the stop
    // shows on both sides of it.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET liberado = 1, situacao_cte = 'A' WHERE id_frete_ctrc = 16103");
    TF_Fretes_CTRC& r = registro();
    escolhe({16102, 16103, 16104});
    // The mode comes from the current row and the bills from the selection, so the cursor is put
    // on 104, which is released. 102 is not released itself, yet it goes through the change with
    // the others.
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16104));
    ASSERT_EQ(r.B_LiberaEmissao->text(), LegendaLiberaAlteracao());
    ui.answer(QMessageBox::Yes);
    r.B_LiberaEmissao->click();
    // One question covers the whole choice; the second text is the stop at 103, met after 102 had
    // already been changed.
    EXPECT_EQ(ui.texts(), (QStringList{"Deseja Liberar o Frete para alteração ???",
                                       "Não é possível Alterar o CTRC, pois o CTRC já está autorizado!"}));
    EXPECT_EQ(coluna(16102, "situacao").toString(), "P");
    EXPECT_EQ(coluna(16102, "alterado").toInt(), 1);
    EXPECT_EQ(coluna(16102, "liberado").toInt(), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_frete_ctrc = 16102"), 0);
    EXPECT_EQ(coluna(16103, "situacao").toString(), "C") << "the authorised bill is left";
    EXPECT_EQ(coluna(16104, "liberado").toInt(), 1) << "the bills after it are not reached";
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16104"), 1);
    // Without a choice nothing is asked.
    ASSERT_TRUE(lista().locate("ID_FRETE_CTRC", 16104));
    r.Grid->clearSelection();
    r.B_LiberaEmissao->click();
    EXPECT_EQ(ultima(), "ATENÇÃO: É necessário selecionar o(s) frete(s) !");
}

TEST_F(Fretes, OnlyPendingBillsAreDeletedAndAMixedChoiceIsRefusedWithNothingDeleted)
{
    TF_Fretes_CTRC& r = registro();
    // With 105 made pending, the first choice mixes two pending bills with the printed 102, and
    // the second holds pending ones only.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 16105");
    r.FiltrarTipo();
    escolhe({16101, 16102, 16105});
    r.B_Exclui->click();
    // The whole choice is checked before anything is asked or deleted: 101 comes first and could
    // be deleted, yet it stays. The message gives the bill's number, 102, not its id.
    EXPECT_EQ(ui.texts(), QStringList{"O CTRC 102 não está pendente e não pode ser excluído! Somente CTRC pendentes podem ser excluídos."});
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc IN (16101, 16102, 16105)"), 3);

    escolhe({16101, 16105});
    ui.answer(QMessageBox::Yes);
    r.B_Exclui->click();
    EXPECT_EQ(ui.texts().last(), "Deseja excluir registro?");
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc IN (16101, 16105)"), 0);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc IN (16101, 16105)"), 0) << "with their notes";
    EXPECT_EQ(numeros(), (QList<int>{102, 103, 104}));
}

TEST_F(Fretes, ABillPrintedSinceTheListWasReadIsNotDeletedNorAreTheOthersChosen)
{
    TF_Fretes_CTRC& r = registro();
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'P' WHERE id_frete_ctrc = 16105");
    r.FiltrarTipo();
    // The list still shows 105 as pending after the update below, so the check on the list lets
    // the choice through and it is the database's state that stops the deletion.
    escolhe({16101, 16105});
    // Another workstation prints bill 105 meanwhile.
    banco().execute("UPDATE tulva_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc = 16105");
    ui.answer(QMessageBox::Yes);
    // ExcluirFretes is called directly so that the exception reaches the test without crossing
    // Qt's signals. Any standard exception will do; what matters is the state it leaves.
    EXPECT_THROW(r.ExcluirFretes(), std::exception);
    // Bill 101 was still pending and could have gone alone, but it is kept with 105: a choice is
    // deleted whole or not at all.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc IN (16101, 16105)"), 2);
    EXPECT_EQ(r.Q_Fretes->recordCount(), 5) << "the list gives both rows back";
    // The rows being back is not enough: a removal still waiting in the query could be sent with a
    // later save.
    EXPECT_FALSE(r.Q_Fretes->updatesPending());
}

} // namespace
