// "&Cancela" and "Motivo Cancelamento Pedido" on real rows (seed `pedidos` and the reasons below):
// the button's state, the refusals (a re-invoicing bulletin, notes still to cancel), an invoiced
// order whose notes are cancelled, the routing question, the blank reason, the card step's paths
// against a scripted checkout, and the removals of the list.
#include "PedidosSupport.h"

#include "orders/TF_DigitacaoPedidoCancelamento.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "support/IntegracoesRoteirizadas.h"

#include <QComboBox>
#include <QPushButton>

using namespace tulva;
using tulva::test::Pedidos;

namespace {

// Fixture for pressing the cancel button on a listed order. A test queues its answers in `ui`
// first, because the questions are asked while the click runs, then reads the outcome from the
// messages, the order's row and the calls recorded in `peer`.
class CancelaPedido : public Pedidos {
protected:
    void SetUp() override
    {
        Pedidos::SetUp();
        // Reason 1 is laid down so that a test can prove the dialog leaves it out. Reasons 2 and 3
        // plus the blank entry give the three entries expected there.
        executa("INSERT INTO tulva_ven.motivo_cancelamento (sequencial_motivo_cancelamento, descricao) VALUES "
                "(1, 'CANCELADO PELO SISTEMA'), (2, 'DESISTENCIA DO CLIENTE'), (3, 'PRECO')");
        // The fixture and the integration hook share one object, so what a test scripts on `peer`
        // is what the cancellation meets.
        peer = std::make_shared<test::IntegracoesRoteirizadas>();
        fiscal_docs::integrations::DefineIntegracoes(peer);
    }
    void TearDown() override
    {
        // The hook is set outside the fixture and would outlive it, so it is cleared here to keep
        // this test's scripted peer out of the next one.
        fiscal_docs::integrations::DefineIntegracoes(nullptr);
        Pedidos::TearDown();
    }
    // Folds situation and reason into one text: an open order without a reason reads "A/-", one
    // cancelled for reason 2 reads "C/2". The coalesce is needed because joining a NULL with ||
    // would make the whole text NULL.
    QString situacao(int pedido)
    {
        return valor("SELECT situacao || '/' || coalesce(sequencial_motivo_cancelamento::text, '-') FROM tulva_ven.pedido WHERE sequencial_pedido = :p",
                     {{"p", pedido}})
            .toString();
    }
    // The reason dialog while it shows: `corpo` runs on it; the test fails when it does not open.
    void noDialogo(const std::function<void(orders::TF_DigitacaoPedidoCancelamento&)>& corpo)
    {
        // Held by shared pointer so the handler has its own share of the flag and does not depend
        // on this function's locals to set it.
        auto abriu = std::make_shared<bool>(false);
        ui.onModal([corpo, abriu](QDialog& d) {
            *abriu = true;
            auto* w = qobject_cast<orders::TF_DigitacaoPedidoCancelamento*>(&d);
            // EXPECT rather than ASSERT, since this lambda returns a value and ASSERT's bare
            // return would not compile. The null test below therefore has to guard `corpo`.
            EXPECT_NE(w, nullptr) << "another window opened";
            if (w) corpo(*w);
            return int(QDialog::Accepted);
        });
        // The handler must be registered before this click: the dialog opens and `corpo` runs
        // inside the call, so the flag can be judged as soon as it returns.
        lista().B_CancelaClick();
        EXPECT_TRUE(*abriu) << "the reason dialog did not open";
    }
    // Chooses by the reason's key and not by its position. A key that is not in the list gives
    // index -1, which leaves the combo with no selection.
    static void escolhe(orders::TF_DigitacaoPedidoCancelamento& w, int motivo) { w.cbMotivo->setCurrentIndex(w.cbMotivo->findData(motivo)); }

    std::shared_ptr<test::IntegracoesRoteirizadas> peer;
};

TEST_F(CancelaPedido, TheButtonFollowsTheRightAndTheOrdersSituation)
{
    EXPECT_FALSE(lista().B_Cancela->isEnabled()) << "nothing listed yet";
    pesquisaJaneiro();
    // Moves to the order's row before reading the button, because the state belongs to the current
    // row.
    const auto estado = [&](int pedido) {
        EXPECT_TRUE(naLinha(pedido));
        return lista().B_Cancela->isEnabled();
    };
    EXPECT_TRUE(estado(8603));
    EXPECT_FALSE(estado(8606)) << "cancelled";
    // 8607 is an invoiced order: being invoiced does not disable the button, and its notes are
    // checked after the click.
    EXPECT_TRUE(estado(8607));
    // Without the right: disabled on every order.
    executa("UPDATE tulva_rh.funcionario SET cancelar_pedido = 0 WHERE codigo_funcionario = 8601");
    // 8603 was enabled above and only the employee's right has changed since, so the right has to
    // be looked up again when the row changes.
    EXPECT_FALSE(estado(8603));
    // A search that finds nothing disables it.
    executa("UPDATE tulva_rh.funcionario SET cancelar_pedido = 1 WHERE codigo_funcionario = 8601");
    // The right is given back first, so the empty result is the one thing left that can disable
    // the button.
    pesquisa(QDate(2025, 1, 1), QDate(2025, 1, 2));
    EXPECT_FALSE(lista().B_Cancela->isEnabled());
}

TEST_F(CancelaPedido, ABlankReasonIsRefusedThenTheOrderIsCancelledAndTheListReadAgain)
{
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8603));
    ui.answer(QMessageBox::Yes);
    noDialogo([&](orders::TF_DigitacaoPedidoCancelamento& w) {
        // The blank entry first and chosen, reason 1 never offered.
        ASSERT_EQ(w.cbMotivo->count(), 3);
        EXPECT_EQ(w.cbMotivo->currentData().toInt(), 0);
        EXPECT_EQ(w.cbMotivo->findData(1), -1);
        test::SalvaRetrato(w, "cancelamento-pedido.png");
        w.B_Confirmar->click();
        // The refusal leaves the dialog open and the row untouched, so the same window can take a
        // valid reason next.
        EXPECT_EQ(ultima(), "É Necessário Informar o Motivo de Cancelamento!");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(situacao(8603), "A/-");
        escolhe(w, 2);
        w.B_Confirmar->click();
        EXPECT_FALSE(w.isVisible());
    });
    // The first text is read, not the last, because the blank reason's refusal was shown after
    // this question.
    EXPECT_EQ(ui.texts().first(), "Deseja cancelar o pedido selecionado ?");
    EXPECT_EQ(situacao(8603), "C/2");
    // The comparison runs in the database, against its own date and user. A column left NULL makes
    // the result NULL, which toBool() turns into false.
    EXPECT_EQ(valor("SELECT data_cancelamento::date = current_date AND usuario_cancelamento = tulva.usuario_banco() "
                    "FROM tulva_ven.pedido WHERE sequencial_pedido = 8603")
                  .toBool(),
              true);
    EXPECT_TRUE(peer->chamadas.isEmpty()) << "not a card order";
    // Read again, on the same order, now cancelled: the button is off.
    EXPECT_EQ(linhas().field("SEQUENCIAL_PEDIDO").asInteger(), 8603);
    EXPECT_EQ(linhas().field("CONDICAO_PEDIDO").asString(), "CANCELADO");
    EXPECT_FALSE(lista().B_Cancela->isEnabled());
}

TEST_F(CancelaPedido, NoToTheFirstQuestionABulletinAndNotesToCancelChangeNothing)
{
    // Links 8603 to bulletin 4471; both numbers come back in the refusal's text.
    executa("INSERT INTO tulva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_pedido) "
            "VALUES (1, 4471, 8603)");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8603));
    ui.answer(QMessageBox::No);
    lista().B_CancelaClick();
    // A single message shows that No ended the click before the bulletin was reported.
    EXPECT_EQ(ui.messages().size(), 1);
    ui.answer(QMessageBox::Yes);
    // The handler is called directly so that Abort reaches EXPECT_THROW without crossing Qt's
    // signal dispatch. The refusal over notes further down returns normally instead.
    EXPECT_THROW(lista().B_CancelaClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Não é possivel Cancelar o Pedido 8603, ele esta vinculado ao Boletim de Ocorrencia 4471");
    // An invoiced order whose note stands, and one whose note is open: the notes come first.
    ASSERT_TRUE(naLinha(8607));
    ASSERT_EQ(linhas().field("CONDICAO_PEDIDO").asString(), "FATURADO");
    // These are SQL literals pasted into the statement, hence the quotes inside 'I' and the bare
    // NULL. Neither equals 'C', the value that lets the next test go on.
    for (const char* nota : {"'I'", "NULL"}) {
        executa(QString("UPDATE tulva_mat.nota_saida SET situacao = %1 WHERE sequencial_nota_saida = 86071").arg(nota));
        ui.answer(QMessageBox::Yes);
        lista().B_CancelaClick();
        EXPECT_EQ(ultima(), "É necessário cancelar a(s) nota(s) referente(s) a este pedido! ") << nota;
    }
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_EQ(situacao(8603), "A/-");
    EXPECT_EQ(situacao(8607), "F/-");
}

TEST_F(CancelaPedido, AnInvoicedOrderWithItsNotesCancelledIsAskedAgainThenCancelled)
{
    executa("UPDATE tulva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 86071");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8607));
    // No to the second question: nothing.
    ui.answer(QMessageBox::Yes);
    // Answers are used in the order queued: Yes goes to the first question and this No to the
    // second, asked because the order is invoiced.
    ui.answer(QMessageBox::No);
    lista().B_CancelaClick();
    EXPECT_EQ(ultima(), "Confirma o cancelamento do pedido?");
    EXPECT_EQ(ui.modalRuns(), 0);
    ui.answer(QMessageBox::Yes);
    ui.answer(QMessageBox::Yes);
    noDialogo([&](orders::TF_DigitacaoPedidoCancelamento& w) {
        escolhe(w, 3);
        w.B_Confirmar->click();
    });
    EXPECT_EQ(situacao(8607), "C/3");
}

TEST_F(CancelaPedido, AnOrderOnARouteAsksAndKeepsItsRoutingRows)
{
    // Routes of two companies both get order 8603, so a lookup that ignored the company could
    // return 772 instead of 771.
    executa("INSERT INTO tulva_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, situacao) VALUES (771, 1, 'I'), (772, 2, 'I')");
    executa("INSERT INTO tulva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, sequencial_pedido, codigo_empresa) "
            "VALUES (9001, 771, 8603, 1), (9002, 772, 8603, 2)");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8603));
    const auto r = lista().verificaPedidoTemRoteirizador(1, 8603);
    EXPECT_EQ(r.idRoteirizador, 771);
    EXPECT_EQ(r.idRoteirizadorPedido, 9001);
    // An order on no route gives id 0, not an error.
    EXPECT_EQ(lista().verificaPedidoTemRoteirizador(1, 8601).idRoteirizador, 0);
    ui.answer(QMessageBox::Yes);
    ui.answer(QMessageBox::No);
    // No to the routing question raises Abort, while No to either of the other two questions
    // simply returns.
    EXPECT_THROW(lista().B_CancelaClick(), platform::Abort);
    EXPECT_EQ(ultima(), "O pedido que está tentando cancelar está vinculado ao roteirizador 771, deseja realmente cancelar o pedido?");
    EXPECT_EQ(ui.modalRuns(), 0);
    ui.answer(QMessageBox::Yes);
    ui.answer(QMessageBox::Yes);
    noDialogo([&](orders::TF_DigitacaoPedidoCancelamento& w) {
        escolhe(w, 2);
        w.B_Confirmar->click();
    });
    EXPECT_EQ(situacao(8603), "C/2");
    // Cancelling leaves the routing rows of both companies in place; removing them is a separate
    // operation.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.retorno_roteirizador_pedido WHERE sequencial_pedido = 8603").toInt(), 2);
}

TEST_F(CancelaPedido, TheCardStepDecidesWhetherTheOrderIsCancelled)
{
    // Order 8603 paid by card (species 862) through the checkout, its link without an order number.
    executa("UPDATE tulva_fin.especie_cobranca SET tipo_integracao_api = 1 WHERE id_especie_cobranca = 862");
    executa("UPDATE tulva_ven.pedido SET id_especie_cobranca = 862, id_link = 'LNK-8603' WHERE sequencial_pedido = 8603");
    // The cases run in order on the same order and each starts from what the previous one left in
    // `peer` and the database. The one that succeeds must come last, since 8603 is no longer open
    // after it.
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QStringList chamadas;
        const char* erro; // nullptr: cancelled
    };
    const Caso casos[] = {
        {"a cancel refused by the provider",
         [&] {
             // This scripted reply stays for the later cases too. It supplies the order number
             // that the saved link lacks.
             peer->consultaLink["8603"] = {R"({"orderNumber": "ON-1"})", "OK"};
             // The provider's text becomes the error unchanged, and the link is not deleted: the
             // expected calls stop at "cancelatransacao:8603".
             peer->cancelaTransacao["8603"] = {{}, "Transação já capturada"};
         },
         {"consultalink:8603", "cancelatransacao:8603"}, "Transação já capturada"},
        {"the deletion throws", [&] { peer->cancelaTransacao.remove("8603"); peer->falhaLink << "excluilink:8603"; },
         {"consultalink:8603", "cancelatransacao:8603", "excluilink:8603"},
         "Erro cancelamento Cielo(ExcluirLinkPagamento) \\rsem resposta do checkout"},
        {"a species not integrated", [&] { executa("UPDATE tulva_fin.especie_cobranca SET tipo_integracao_api = 0 WHERE id_especie_cobranca = 862"); },
         {}, "Espécie de Cobrança não configurada para Checkout Cielo, Verifique."},
        {"the order number from the link's payment, the transaction cancelled and the link deleted",
         [&] {
             // Turns the integration back on after the previous case switched it off.
             executa("UPDATE tulva_fin.especie_cobranca SET tipo_integracao_api = 1 WHERE id_especie_cobranca = 862");
             // Drops the deletion failure set two cases earlier; the provider's refusal was
             // already removed there.
             peer->falhaLink.clear();
         },
         {"consultalink:8603", "cancelatransacao:8603", "excluilink:8603"}, nullptr},
    };
    pesquisaJaneiro();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(naLinha(8603));
        c.prepara();
        // Cleared after the preparation and before the click, so the list compared below holds
        // this case's calls alone.
        peer->chamadas.clear();
        ui.answer(QMessageBox::Yes);
        noDialogo([&](orders::TF_DigitacaoPedidoCancelamento& w) {
            escolhe(w, 2);
            if (c.erro) {
                try {
                    // Called directly so the Error can be caught here and its text compared, which
                    // EXPECT_THROW would not allow.
                    w.B_ConfirmarClick();
                    ADD_FAILURE() << "no error";
                } catch (const platform::Error& e) {
                    EXPECT_EQ(std::string(e.what()), c.erro);
                }
                EXPECT_EQ(situacao(8603), "A/-") << "nothing cancelled";
            } else {
                w.B_ConfirmarClick();
            }
        });
        // Compares the whole list in order, so an extra, missing or swapped call fails. For the
        // species not integrated it must be empty.
        EXPECT_EQ(peer->chamadas, c.chamadas);
    }
    EXPECT_EQ(situacao(8603), "C/2");
}

TEST_F(CancelaPedido, TheRemovalsDeleteWhatTheyNameAndAnOrderWithItsRows)
{
    executa("INSERT INTO tulva_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, situacao) VALUES (771, 1, 'I')");
    executa("INSERT INTO tulva_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido, id_retorno_roteirizador, sequencial_pedido, codigo_empresa) "
            "VALUES (9001, 771, 8603, 1), (9003, 771, 8601, 1)");
    executa("INSERT INTO tulva_ven.pedido_integracao (id_pedido_integracao, sequencial_pedido) VALUES (1, 8603), (2, 8603), (3, 8601)");
    auto& l = lista();
    // Row 9001 belongs to company 1, so asking with company 2 must delete nothing and both rows
    // remain.
    l.excluiPedidoRoteirizador(2, 9001);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.retorno_roteirizador_pedido").toInt(), 2) << "another company's key";
    l.excluiPedidoRoteirizador(1, 9001);
    EXPECT_EQ(valor("SELECT string_agg(id_retorno_roteirizador_pedido::text, ',') FROM tulva_ven.retorno_roteirizador_pedido").toString(), "9003");
    // Removes both integration rows of 8603 and leaves row 3, which the next step needs.
    l.excluiIntegracao(1, 8603);
    EXPECT_EQ(valor("SELECT string_agg(id_pedido_integracao::text, ',') FROM tulva_ven.pedido_integracao").toString(), "3");
    // 8601 still has integration row 3 at this point, so the zero counts below show that deleting
    // an order takes its items and integration rows with it.
    l.excluiPedido(1, 8601);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = 8601").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = 8601").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_ven.pedido_integracao WHERE sequencial_pedido = 8601").toInt(), 0);
}

} // namespace
