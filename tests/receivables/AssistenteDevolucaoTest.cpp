// The goods-return wizard, headless: its buttons by type and extent, the order update, the
// instruction window it opens, and its unit of work kept on concluding and undone on cancelling.
#include "receivables/assistente/TF_DevolucaoMercadoriaAssistente.h"

#include "frame/FrameTestSupport.h"
#include "receivables/devolucoes/TF_Instrucao_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::assistente;
using namespace tulva::receivables::devolucoes;
using C = ContextoDevolucao;

namespace {

// Order 61700 of customer 61 with products 1 and 2, reason 3; removed again after each test, as
// a concluded wizard commits.
class Assistente : public ::testing::Test {
protected:
    // Cleans up first as well, because a run that was broken off leaves committed rows behind and
    // the fixed keys below would then clash.
    void SetUp() override
    {
        limpa();
        for (const char* s : {
                 "INSERT INTO tulva_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao) VALUES (61003, 'AVARIA')",
                 "INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_cliente) VALUES (61700, 61)",
                 "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
                 " VALUES (617001, 61700, 1, 10), (617002, 61700, 2, 5)"})
            banco().execute(s);
        c.tipo = C::Devolucao;
        c.sequencialPedido = 61700;
        c.sequencialNotaSaida = 0;
        c.codigoCliente = 61;
        c.codigo_instrucao_parcial = 11;
        // Two of 10 and one of 5 are returned, so both items keep a remainder and the returned
        // quantity can be told apart from the ordered one.
        c.itens = {{.SEQUENCIAL_PRODUTO = 1, .QUANTIDADE = 2}, {.SEQUENCIAL_PRODUTO = 2, .QUANTIDADE = 1}};
    }
    void TearDown() override { limpa(); }
    void limpa()
    {
        // Returns and items are deleted before the order they refer to, and the reason last, once
        // no return uses it any more.
        for (const char* s : {"DELETE FROM tulva_ven.devolucao_pedido WHERE sequencial_pedido = 61700",
                              "DELETE FROM tulva_ven.item_pedido WHERE sequencial_pedido = 61700",
                              "DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = 61700",
                              "DELETE FROM tulva_ven.motivo_devolucao_venda WHERE codigo_motivo_devolucao_venda = 61003"})
            banco().execute(s);
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Counts uncommitted rows too, as it reads on the wizard's connection. A 1 seen while the
    // wizard is open says only that the update ran; whether the return was kept shows after the
    // wizard has ended.
    int devolucoes() { return banco().scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido WHERE sequencial_pedido = 61700").toInt(); }

    // Enters the reason without going forward, so a test can check the forward button in between.
    static void motivo(TF_DevolucaoMercadoriaAssistente& a, const QString& m)
    {
        a.EditMotivo->setText(m);
        a.EditMotivoExit();
    }
    static QPushButton* avancar(TF_DevolucaoMercadoriaAssistente& a) { return a.paginas[a.paginaAtual()].avancar; }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    C c;
};

// Walks a partial return through pages 6, 0 and 1, checking on each page that the forward button
// stays disabled until the page's own step is done. The results are read after the wizard has
// returned, when its work is committed.
TEST_F(Assistente, AReturnWalksItsPagesAndConcludingKeepsItsWork)
{
    QStringList passos;
    QString instrucao;
    // The wizard itself, then the instruction window it opens.
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        passos << QString::number(a.paginaAtual());
        EXPECT_FALSE(avancar(a)->isEnabled());
        // Reason 0 counts as no reason: the forward button stays disabled and the user is asked
        // for one.
        motivo(a, "0");
        EXPECT_FALSE(avancar(a)->isEnabled());
        motivo(a, "61003");
        EXPECT_EQ(a.LbMotivo->text(), "AVARIA");
        test::SalvaRetrato(a, "assistente_devolucao.png");
        avancar(a)->click();
        passos << QString::number(a.paginaAtual());
        EXPECT_FALSE(avancar(a)->isEnabled()); // until the order update ran
        a.B_AtualizaPedido->click();
        EXPECT_TRUE(avancar(a)->isEnabled());
        // A successful update cannot be run a second time, which would return the items twice.
        EXPECT_FALSE(a.B_AtualizaPedido->isEnabled());
        EXPECT_EQ(a.tipo_devolucao, "D");
        avancar(a)->click();
        passos << QString::number(a.paginaAtual());
        EXPECT_FALSE(avancar(a)->isEnabled()); // until the instruction window was used
        a.B_Instrucao[PgInstrucaoAbatimento]->click();
        EXPECT_TRUE(avancar(a)->isEnabled());
        avancar(a)->click();
        return int(QDialog::Accepted);
    });
    ui.onModal([&](QDialog& d) {
        auto& janela = static_cast<TF_Instrucao_Titulo&>(d);
        EXPECT_TRUE(janela.devolucao);
        instrucao = janela.Edit_Instrucao->text();
        // Closing the instruction window without confirming still counts as having used it: the
        // wizard's forward button is enabled afterwards.
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 1);
    EXPECT_EQ(passos, (QStringList{"6", "0", "1"}));
    EXPECT_EQ(instrucao, "11"); // the partial instruction of the return's parameters
    EXPECT_TRUE(ui.texts().contains("Confirma atualização do pedido? "));
    EXPECT_TRUE(ui.texts().contains("Processamento Concluído!"));
    EXPECT_TRUE(ui.texts().contains("É necessário informar o motivo da Devolução! "));
    EXPECT_EQ(devolucoes(), 1); // committed
    EXPECT_GT(c.idDevolucaoPedido, 0);
    // Item 617001 is product 1, of which 2 out of 10 were returned. The update finds the order's
    // item by the product number.
    EXPECT_EQ(banco().scalar("SELECT quantidade_devolvida FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 617001").toDouble(), 2);
}

// Cancels twice from page 0, after the order update has written its rows. Answering No keeps the
// wizard where it was; answering Yes undoes the rows and clears the caller's item list.
TEST_F(Assistente, CancellingUndoesEverythingAndEmptiesTheReturnedItems)
{
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a, "61003");
        avancar(a)->click();
        a.B_AtualizaPedido->click();
        EXPECT_EQ(devolucoes(), 1); // inside the wizard's unit of work
        ui.answer(QMessageBox::No);
        a.paginas[PgAtualizaPedido].cancelar->click(); // No: the wizard stays
        EXPECT_EQ(a.paginaAtual(), int(PgAtualizaPedido));
        ui.answer(QMessageBox::Yes);
        a.paginas[PgAtualizaPedido].cancelar->click();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 0);
    EXPECT_TRUE(ui.texts().contains("Todo processo já realizado será desfeito! Deseja Continuar o Cancelamento? "));
    // The wizard clears the list in the caller's own context. Whoever runs it again with the same
    // context has to fill the items in anew.
    EXPECT_TRUE(c.itens.empty());
    EXPECT_EQ(devolucoes(), 0);
    // NULL and not 0: SetUp never gave the column a value, so the old state itself is back.
    EXPECT_TRUE(banco().scalar("SELECT quantidade_devolvida FROM tulva_ven.item_pedido WHERE sequencial_item_pedido = 617001").isNull());
}

// An item that is not in the order makes the update fail as a whole. The page then has to be as it
// was before the click, so that the same button works once the data is right.
TEST_F(Assistente, AFailingOrderUpdateIsShownUndoneAndMayBeRetried)
{
    // The wrong item goes last, after two valid ones, so the zero returns checked below show that
    // the work begun before it was undone as well.
    c.itens.push_back({.SEQUENCIAL_PRODUTO = 99, .QUANTIDADE = 1}); // not an item of the order
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a, "61003");
        avancar(a)->click();
        // Taken as a starting value because other windows may have been counted already; only the
        // difference of one matters.
        const int antes = ui.modalRuns();
        a.B_AtualizaPedido->click();
        EXPECT_EQ(ui.modalRuns(), antes + 1); // the error form shows the failure
        EXPECT_FALSE(ui.texts().contains("Processamento Concluído!"));
        EXPECT_FALSE(a.atualiza_item);
        EXPECT_FALSE(avancar(a)->isEnabled());
        EXPECT_TRUE(a.paginas[PgAtualizaPedido].voltar->isEnabled());
        EXPECT_TRUE(a.B_AtualizaPedido->isEnabled());
        EXPECT_EQ(devolucoes(), 0);
        // The open wizard works on this very context and not on a copy, so taking the wrong item
        // out here is enough for the second click to succeed.
        c.itens.pop_back();
        a.B_AtualizaPedido->click();
        EXPECT_EQ(devolucoes(), 1);
        a.paginas[PgAtualizaPedido].cancelar->click(); // answered Yes by default
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 0);
    EXPECT_EQ(devolucoes(), 0);
}

// An integral return goes through pages 6, 0 and 2 and then to the settlement. The console must
// open in return mode, searching by customer with the context's customer filled in.
TEST_F(Assistente, AnIntegralReturnTakesTheIntegralInstructionAndTheSettlementConsole)
{
    c.extensao = C::Integral;
    // Unlike the partial code 11 set in SetUp, so the preset shows which of the two was taken.
    c.codigo_instrucao_integral = 12;
    QString instrucao;
    bool integral = false, devolucaoConsole = false;
    int criterio = -1;
    QString cliente;
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a, "61003");
        avancar(a)->click();
        a.B_AtualizaPedido->click();
        avancar(a)->click();
        EXPECT_EQ(a.paginaAtual(), int(PgInstrucaoIntegral));
        a.B_Instrucao[PgInstrucaoIntegral]->click();
        EXPECT_FALSE(a.paginas[PgInstrucaoIntegral].voltar->isEnabled());
        avancar(a)->click();
        EXPECT_EQ(a.paginaAtual(), int(PgBaixaTitulo));
        EXPECT_FALSE(avancar(a)->isEnabled()); // until the settlement ran
        a.B_BaixaTitulo->click();
        EXPECT_TRUE(avancar(a)->isEnabled());
        avancar(a)->click();
        return int(QDialog::Accepted);
    });
    ui.onModal([&](QDialog& d) {
        instrucao = static_cast<TF_Instrucao_Titulo&>(d).Edit_Instrucao->text();
        return int(QDialog::Rejected);
    });
    ui.onModal([&](QDialog& d) {
        auto& console = static_cast<receivables::liquidacao::TF_Recebimento_Titulo&>(d);
        devolucaoConsole = console.devolucao;
        integral = console.devolucao_integral;
        criterio = console.ComboBox1->currentIndex();
        cliente = console.Edit2->text();
        // The console is closed without settling anything, and the wizard accepts that: its
        // forward button is enabled once the console has been opened and closed.
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 1);
    EXPECT_EQ(instrucao, "12");
    EXPECT_TRUE(devolucaoConsole);
    EXPECT_TRUE(integral);
    EXPECT_EQ(criterio, int(receivables::liquidacao::TF_Recebimento_Titulo::Cliente));
    EXPECT_EQ(cliente, "61");
    EXPECT_EQ(devolucoes(), 1);
}

// Builds the wizard directly and only shows it, so no modal handler is needed and nothing is
// concluded or cancelled. Each case follows the forward button as far as the page after the
// update.
TEST_F(Assistente, ButtonsByTypeAndExtent)
{
    // The page numbers are listed as visited. Type and extent decide the page after the update: 2,
    // 4 or 9. Instrucoes starts on page 5 and asks for no reason.
    const struct { int tipo; int extensao; QList<int> paginas; } casos[] = {
        {C::Devolucao, C::Integral, {6, 0, 2}},
        {C::Refaturamento, C::Parcial, {6, 0, 4}},
        {C::Classificacao, C::Parcial, {6, 0, 9}},
        {C::DevolucaoRejeitada, C::Parcial, {6, 6}}, // its forward button leads nowhere
        {C::Instrucoes, C::Parcial, {5}},
    };
    for (const auto& k : casos) {
        c.tipo = k.tipo;
        c.extensao = k.extensao;
        QList<int> vistas;
        TF_DevolucaoMercadoriaAssistente a(c);
        a.show();
        vistas << a.paginaAtual();
        if (a.paginaAtual() == PgMotivo) {
            motivo(a, "61003");
            avancar(a)->click();
            vistas << a.paginaAtual();
            if (a.paginaAtual() == PgAtualizaPedido) {
                EXPECT_TRUE(a.paginas[PgAtualizaPedido].voltar->isEnabled());
                EXPECT_FALSE(avancar(a)->isEnabled());
                a.B_AtualizaPedido->click();
                avancar(a)->click();
                vistas << a.paginaAtual();
                // The way back to page 0 is still open after the update, as long as the new page's
                // own step has not been run.
                a.paginas[a.paginaAtual()].voltar->click();
                EXPECT_EQ(a.paginaAtual(), int(PgAtualizaPedido)) << k.tipo;
            }
        } else {
            // Page 5 is the first page here, so there is nothing to go back to, and going forward
            // waits for the instruction.
            EXPECT_FALSE(a.paginas[PgInstrucao].voltar->isEnabled());
            EXPECT_FALSE(avancar(a)->isEnabled());
        }
        EXPECT_EQ(vistas, k.paginas) << "type " << k.tipo;
        a.hide();
        // The update left a return for the same order, and the next case has to start without one.
        banco().execute("DELETE FROM tulva_ven.devolucao_pedido WHERE sequencial_pedido = 61700");
    }
}

} // namespace
