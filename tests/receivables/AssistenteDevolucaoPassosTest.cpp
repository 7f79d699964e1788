// The goods-return wizard end to end, headless on real rows: the bonus, bonus-return, payable and
// abatement returns, the re-invoicing return with its order entry and box transfer, the
// receivable title of page 7, and a cancelled return whose titles, receipts and write-offs go
// with it.
#include "receivables/assistente/TF_DevolucaoMercadoriaAssistente.h"

#include "frame/FrameTestSupport.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/devolucoes/TF_DevolucaoDigitacaoPedido.h"
#include "receivables/devolucoes/TF_ExportacaoProdutosExpedidos.h"
#include "receivables/devolucoes/TF_Instrucao_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo.h"
#include "receivables/liquidacao/TF_Recebimento_Titulo_Banco.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::receivables::assistente;
using namespace tulva::receivables::devolucoes;
using C = ContextoDevolucao;

namespace {

// The seeds `titulos_receber` (titles 101-105 of company 1, customers 31 and 32) and
// `pedido_devolucao` (the returned order 57000 of customer 571, reason 57), each test inside a
// transaction rolled back after it: the wizard's unit of work is a savepoint in it.
class PassosAssistente : public ::testing::Test {
protected:
    // The transaction has to open before the seeds go in. TearDown deletes nothing by name, so a
    // row written ahead of BEGIN would outlive the test.
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber", "pedido_devolucao"});
        c.codigoEmpresa = 1;
        c.sequencialPedido = 57000;
        c.codigoCliente = 571;
        // The five instruction codes are all different, so the number preset in an instruction
        // window tells which field of the context it was taken from: 11 can only be the partial
        // one, 13 the bonus, 15 the abatement on another sale.
        c.codigo_instrucao_parcial = 11;
        c.codigo_instrucao_integral = 12;
        c.codigo_bonificacao = 13;
        c.classificacao_sem_envio = 14;
        c.devolucao_outra_venda_s_envio = 15;
        // At these unit prices the items come to 2 × 12 + 3 × 6 = 42. That matches neither
        // valorPagar used below (40 and 36), so a payable of 36 can only have got its value from
        // the context field.
        c.itens = {{.SEQUENCIAL_PRODUTO = 5701, .TIPO_UNIDADE_MEDIDA = "U", .QUANTIDADE = 2, .QUANTIDADE_CAIXAS = 1, .VALOR_UNITARIO = 12},
                   {.SEQUENCIAL_PRODUTO = 5702, .TIPO_UNIDADE_MEDIDA = "P", .QUANTIDADE = 3, .VALOR_UNITARIO = 6}};
    }
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant consulta(const QString& sql) { return banco().scalar(sql); }

    // Looks up the button of the page that is current at the moment of the call. Call it again
    // after every click that may change the page: a pointer kept from before would still be the
    // former page's button.
    static QPushButton* avancar(TF_DevolucaoMercadoriaAssistente& a) { return a.paginas[a.paginaAtual()].avancar; }
    // The reason, then forward from page 6.
    static void motivo(TF_DevolucaoMercadoriaAssistente& a)
    {
        // setText alone does not leave the field, so the exit handler is called by hand. It is the
        // handler that checks the reason and enables the forward button clicked next.
        a.EditMotivo->setText("57");
        a.EditMotivoExit();
        avancar(a)->click();
    }
    // What the instruction windows were preset with, in the order they opened.
    void instrucoes(QStringList& presets, int vezes = 1)
    {
        // Queues one handler for each instruction window expected. Handlers are used in the order
        // in which windows open, so call this after queuing the wizard's own handler. With vezes 0
        // nothing is queued. The list is captured by reference and must live until the wizard has
        // returned.
        for (int i = 0; i < vezes; ++i)
            ui.onModal([&presets](QDialog& d) {
                presets << static_cast<TF_Instrucao_Titulo&>(d).Edit_Instrucao->text();
                return int(QDialog::Rejected);
            });
    }
    // The order entry on a new header of the wizard's dataset: a valid header, the returned items
    // at 12,00, saved.
    void digitaPedido()
    {
        // Only queues the handler; the window opens later, when the wizard's B_GerarPedido is
        // clicked. It therefore belongs after the wizard's handler and before that of any window
        // opened later on.
        ui.onModal([this](QDialog& d) {
            auto& w = static_cast<TF_DevolucaoDigitacaoPedido&>(d);
            platform::Query& h = *w.MainTable;
            EXPECT_EQ(h.objectName(), "Q_Pedido");
            EXPECT_EQ(h.state(), platform::DatasetState::Insert);
            // Each header field is paired with the exit handler of its control. Writing to the
            // dataset moves no focus, so the handler is called through the member pointer right
            // after its value is set, one field at a time and in this order.
            for (auto [campo, valor, saida] : std::initializer_list<std::tuple<const char*, QVariant, void (TF_DevolucaoDigitacaoPedido::*)()>>{
                     {"CODIGO_ENTIDADE_REPRESENTANTE", 4057, &TF_DevolucaoDigitacaoPedido::AgenteExit},
                     {"CODIGO_ENTIDADE_CLIENTE", 5071, &TF_DevolucaoDigitacaoPedido::ClienteExit},
                     {"SEQUENCIAL_CATEGORIA_PEDIDO", 57, &TF_DevolucaoDigitacaoPedido::CategoriaExit},
                     {"NUMERO_TABELA", 57, &TF_DevolucaoDigitacaoPedido::TabelaExit},
                     {"ID_ESPECIE_COBRANCA", 57, &TF_DevolucaoDigitacaoPedido::EspecieExit}}) {
                h.field(QString::fromLatin1(campo)).setValue(valor);
                (w.*saida)();
            }
            // Brings the returned products into Q_Item_Pedido, which the loop below then prices.
            // The header fields are filled in before this click.
            w.B_AdicionaItensClick();
            for (w.Q_Item_Pedido->first(); !w.Q_Item_Pedido->eof(); w.Q_Item_Pedido->next()) {
                // edit() is called only from Browse, so a row that is already being edited or
                // inserted keeps its state. The post() below ends the edit before next() moves on.
                if (w.Q_Item_Pedido->state() == platform::DatasetState::Browse) w.Q_Item_Pedido->edit();
                w.Q_Item_Pedido->field("VALOR_UNITARIO").setValue(12);
                w.Q_Item_Pedido->post();
            }
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
    }
    // Sums up the return of order 57000 in one string, type then abatement order: "O:57100" for an
    // abatement on order 57100, "B:-" for a bonus without one. When the order has no return row
    // the result is an empty string, which is how the tests recognise a cancelled wizard.
    QString linhaDevolucao()
    {
        return consulta("SELECT tipo_devolucao || ':' || coalesce(CAST(sequencial_pedido_abatimento AS varchar), '-')"
                        "  FROM tulva_ven.devolucao_pedido WHERE sequencial_pedido = 57000").toString();
    }

    // The checks made while the wizard is still open read through this connection, and so see rows
    // that its unit of work has not yet kept.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    C c;
};

// Bonus (3), bonus return of a bonus order (4, category operation "B") and abatement on another
// sale (8): their pages, letters, abatement order and instruction presets, concluded and kept.
TEST_F(PassosAssistente, BonusBonusReturnAndAbatementReturnsRunToTheirEnd)
{
    // Two candidate orders for the abatement, both of customer 571 like the returned order. They
    // differ only in the title linked to them below, so a refusal of 57200 comes from its title
    // and not from its customer.
    banco().execute("INSERT INTO tulva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante)"
                    " VALUES (57100, 1, 571, 57), (57200, 1, 571, 57)");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido)"
                    " VALUES (57101, 101, 57100), (57201, 103, 57200)"); // 103 is settled: 57200 has no open title
    // Each row gives the type, the category operation, the pages in the order seen, the expected
    // return row and the presets. Type 8, for example, asks the reason on page 6 and the order on
    // page 10, updates on page 0 and ends with the instruction on page 5.
    const struct { int tipo; const char* operacao; QList<int> paginas; const char* linha; QStringList presets; } casos[] = {
        {C::Bonificacao, "V", {6, 0, 1}, "B:-", {"13"}},
        {C::RetornoBonificacao, "B", {6, 0}, "B:-", {}},
        {C::DevolucaoAbatimentoOutraVenda, "V", {6, 10, 0, 5}, "O:57100", {"15"}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.tipo);
        // Every case returns the same order 57000, so the previous case's return has to be gone
        // first. The rollback at the end of the loop leaves the seeds and the two extra orders in
        // place, and the savepoint name can be used again.
        banco().execute("SAVEPOINT caso");
        // The category's operation decides how far type 4 goes: with "B" it concludes on page 0
        // without an instruction, while with a sales category it goes on to pages 1 and 7, as a
        // later test shows.
        banco().execute(QStringLiteral("UPDATE tulva_ven.categoria_pedido SET operacao = '%1' WHERE sequencial_categoria_pedido = 57")
                            .arg(QLatin1String(k.operacao)));
        c.tipo = k.tipo;
        QList<int> vistas;
        QStringList presets;
        ui.onModal([&](QDialog& d) {
            auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
            vistas << a.paginaAtual();
            motivo(a);
            vistas << a.paginaAtual();
            if (a.paginaAtual() == PgPedidoAbatimento) {
                // The refused order is tried first, so the second entry also shows that a refusal
                // does not stick: a valid order typed afterwards enables the forward button.
                a.PedidoAbatimentoInformado(57200); // no open title: refused
                EXPECT_FALSE(avancar(a)->isEnabled());
                a.PedidoAbatimentoInformado(57100);
                EXPECT_TRUE(avancar(a)->isEnabled());
                avancar(a)->click();
                vistas << a.paginaAtual();
            }
            // The order update comes first because page 0 keeps its forward button disabled until
            // the update has run.
            a.B_AtualizaPedido->click();
            avancar(a)->click();
            // Leaving here keeps page 0 from being recorded twice and from being used as an index
            // for an instruction button. Only the type 4 case takes this way out.
            if (a.result() == QDialog::Accepted) return int(QDialog::Accepted); // concluded on page 0
            vistas << a.paginaAtual();
            a.B_Instrucao[a.paginaAtual()]->click();
            EXPECT_EQ(avancar(a)->text(), "&Concluir");
            avancar(a)->click();
            // Hands back the wizard's own result instead of a fixed one, so the 1 expected below
            // depends on the last click having really concluded it.
            return a.result();
        });
        // The number of presets expected is also the number of windows scripted: none for type 4,
        // one for each of the others.
        instrucoes(presets, int(k.presets.size()));
        EXPECT_EQ(ExecutaAssistenteDevolucao(c), 1);
        EXPECT_EQ(vistas, k.paginas);
        EXPECT_EQ(linhaDevolucao(), k.linha);
        EXPECT_EQ(presets, k.presets);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A payable return (7) whose payable is given up: no link row, page 0's forward button reads
// "&Avançar" and the wizard stays there; cancelling leaves nothing.
TEST_F(PassosAssistente, APayableReturnWithoutItsPayableStaysOnItsPageAndCancellingLeavesNothing)
{
    test::Semeia(banco(), {"pagar"});
    c.tipo = C::DevolucaoTituloPagar;
    // Supplier and value are set in the context before the wizard runs, as there is no page in
    // this walk where the user would type them.
    c.codigoFornecedor = 1501;
    c.valorPagar = 40;
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a);
        a.B_AtualizaPedido->click();
        EXPECT_EQ(linhaDevolucao(), "D:-");
        EXPECT_TRUE(avancar(a)->isEnabled());
        // The click returns only after the detail window, scripted by the second handler below,
        // has closed. The lines that follow therefore see the outcome of giving up the payable.
        avancar(a)->click(); // the payable's detail, closed without saving
        // gerou_titulo holds the key of the title made, and 0 means none. Here it stays 0, and the
        // forward button does not leave the page or conclude.
        EXPECT_EQ(a.gerou_titulo, 0);
        EXPECT_EQ(a.paginaAtual(), int(PgAtualizaPedido));
        EXPECT_EQ(avancar(a)->text(), "&Avançar");
        EXPECT_TRUE(a.paginas[PgAtualizaPedido].cancelar->isEnabled());
        // The return row was already there after the order update; what must be missing is its
        // link to a payable.
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.devolucao_pedido_pagar").toInt(), 0);
        a.paginas[PgAtualizaPedido].cancelar->click();
        return a.result();
    });
    ui.onModal([&](QDialog& d) {
        EXPECT_EQ(d.objectName(), "F_Titulo_Pagar_Detalhe");
        // The answer has to be queued before close(), which raises the question. It is used up by
        // that question, so the wizard's own cancel question afterwards gets the default Yes.
        ui.answer(QMessageBox::No); // "Dados alterados. Deseja gravar o registro?"
        d.close();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 0);
    EXPECT_TRUE(linhaDevolucao().isEmpty());
}

// Re-invoicing (1) ending in a payable (page 11's "Título a Pagar"): the title comes with the
// return's company, supplier and value and the server's date, "&Novo" disabled, and is saved
// inside the wizard's unit; concluding keeps it with its link to the return, cancelling takes it
// back with the order and the rest.
TEST_F(PassosAssistente, AReInvoicingReturnsPayableIsKeptOnlyWhenTheWizardConcludes)
{
    test::Semeia(banco(), {"pagar", "pagar_detalhe"});
    c.tipo = C::Refaturamento;
    c.codigoFornecedor = 1501;
    c.valorPagar = 36;
    // The concluding round has to come first. Both rounds share the context c, which no savepoint
    // restores, and cancelling the wizard empties c.itens; the order entry of a second round would
    // then have no returned items to bring in.
    for (const bool conclui : {true, false}) {
        SCOPED_TRACE(conclui);
        banco().execute("SAVEPOINT caso");
        // The seeds bring payables of their own, so the result is checked against this count and
        // not against a fixed number.
        const int titulos = consulta("SELECT count(*) FROM tulva_fin.titulo_pagar").toInt();
        double titulo = 0;
        ui.onModal([&](QDialog& d) {
            auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
            motivo(a);
            a.B_AtualizaPedido->click();
            avancar(a)->click();
            a.B_GerarPedido->click();
            avancar(a)->click();
            EXPECT_EQ(a.paginaAtual(), int(PgExportacao));
            // The forward button of the export page works without the box transfer having been
            // opened, so this test goes past it.
            avancar(a)->click();
            EXPECT_EQ(a.paginaAtual(), int(PgEscolha));
            EXPECT_TRUE(a.RbTituloPagar->isEnabled());
            // The radio button only makes the choice; the forward click below acts on it and opens
            // the payable's detail. The other choice, RbInstrucao, leads to page 1 instead.
            a.RbTituloPagar->setChecked(true);
            avancar(a)->click(); // the payable's detail
            titulo = a.gerou_titulo;
            EXPECT_GT(titulo, 0);
            EXPECT_EQ(avancar(a)->text(), "&Concluir");
            // Once the title exists the way back is closed, and only concluding or cancelling
            // remain.
            EXPECT_FALSE(a.paginas[PgEscolha].voltar->isEnabled());
            EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido_pagar r JOIN tulva_ven.devolucao_pedido d"
                                     "    ON d.id_devolucao_pedido = r.id_devolucao_pedido"
                                     " WHERE d.sequencial_pedido = 57000 AND r.sequencial_titulo_pagar = :t",
                                     {{"t", titulo}}).toInt(), 1);
            if (conclui) avancar(a)->click();
            else a.paginas[PgEscolha].cancelar->click(); // answered Yes
            return a.result();
        });
        // Queued in the order in which the windows open: the wizard, then the order entry from
        // page 4, then the payable's detail from page 11.
        digitaPedido();
        ui.onModal([&](QDialog& d) {
            auto& detalhe = static_cast<payables::detail::TF_Titulo_Pagar_Detalhe&>(d);
            // The detail opens on a row already being inserted and filled by the wizard. The
            // checks come before any typing, so they see only what the wizard preset.
            platform::Query& t = *detalhe.Q_TituloPagar;
            EXPECT_EQ(t.state(), platform::DatasetState::Insert);
            EXPECT_EQ(t.field("CODIGO_EMPRESA").asFloat(), 1);
            EXPECT_EQ(t.field("CODIGO_FORNECEDOR").asFloat(), 1501);
            EXPECT_EQ(t.field("RAZAO_SOCIAL_FORNECEDOR").asString(), "FRIGOVALE INSUMOS LTDA");
            EXPECT_EQ(t.field("VALOR").asFloat(), 36);
            EXPECT_EQ(t.field("DATA_EMISSAO").asDate(), consulta("SELECT current_date").toDate());
            EXPECT_FALSE(detalhe.B_Novo->isEnabled());
            for (auto [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
                     {"ORIGEM", "D"}, {"CODIGO_EMPRESA_LOCAL", 15}, {"NUMERO_TITULO", "DEV-57000"},
                     {"DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30)},
                     {"DATA_VENCIMENTO", QDate::currentDate().addDays(30)}})
                t.field(QString::fromLatin1(campo)).setValue(valor);
            // The text goes through the control and not the dataset, so its exit code has to be
            // run explicitly for the entry to take effect before saving.
            detalhe.DBEdit15->setText("DUP");
            detalhe.DBEdit15->runExit();
            detalhe.B_Grava->click();
            // A successful save closes the window by itself. If it is still visible the save was
            // refused, and the messages collected so far are printed to say why.
            EXPECT_FALSE(detalhe.isVisible()) << ui.texts().join(" / ").toStdString();
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(ExecutaAssistenteDevolucao(c), conclui ? 1 : 0) << ui.texts().join(" / ").toStdString();
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_pagar").toInt(), titulos + (conclui ? 1 : 0));
        // Looks for the title by the key read while the wizard was open. After concluding it must
        // be found with the typed number; after cancelling the same key must find nothing, which
        // the count above could not tell by itself.
        EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t AND valor = 36"
                                 " AND codigo_fornecedor = 1501 AND numero_titulo = 'DEV-57000'",
                                 {{"t", titulo}}).toInt(), conclui ? 1 : 0);
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_ven.devolucao_pedido_pagar").toInt(), conclui ? 1 : 0);
        EXPECT_EQ(linhaDevolucao(), conclui ? "R:-" : "");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A bonus return of a sales order (4): the instruction, then page 7's receivable title made in the
// titles list's detail; concluding keeps the title, cancelling takes it back with everything else.
TEST_F(PassosAssistente, ABonusReturnLaunchesItsReceivableTitleKeptOnlyWhenConcluded)
{
    // Customers 31 and 32 and representative 31 are tied to one entity. ON CONFLICT leaves an
    // entity 31 that already exists as it is, its ativa included.
    banco().execute("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (31, 'ATIVA', 1) ON CONFLICT DO NOTHING");
    banco().execute("UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (31, 32)");
    banco().execute("UPDATE tulva_fin.representante SET id_entidade = 31 WHERE codigo_representante = 31");
    c.tipo = C::RetornoBonificacao;
    // Concluding comes first here too, because cancelling empties the items of the shared context.
    for (const bool conclui : {true, false}) {
        SCOPED_TRACE(conclui);
        banco().execute("SAVEPOINT caso");
        const int titulos = consulta("SELECT count(*) FROM tulva_fin.titulo_receber").toInt();
        QStringList presets;
        ui.onModal([&](QDialog& d) {
            auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
            motivo(a);
            a.B_AtualizaPedido->click();
            avancar(a)->click();
            EXPECT_EQ(a.paginaAtual(), int(PgInstrucaoAbatimento));
            // The same page 1 reads "&Concluir" for a plain bonus return, where it is the last
            // page. Here page 7 still follows, hence the forward caption.
            EXPECT_EQ(avancar(a)->text(), "&Avançar >");
            a.B_Instrucao[PgInstrucaoAbatimento]->click();
            avancar(a)->click();
            EXPECT_EQ(a.paginaAtual(), int(PgTituloReceber));
            EXPECT_FALSE(avancar(a)->isEnabled()); // until the title step ran
            // Opens the title's detail and comes back once it has closed. The forward button is
            // enabled by this step and not by arriving on the page.
            a.B_TituloReceber->click();
            EXPECT_TRUE(avancar(a)->isEnabled());
            // The title is already in the table while the wizard is open. Whether it stays is
            // decided only by the button clicked next.
            EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber WHERE numero_titulo = 'DEV-57'").toInt(), 1);
            if (conclui) avancar(a)->click();
            else a.paginas[PgTituloReceber].cancelar->click(); // answered Yes
            return a.result();
        });
        instrucoes(presets);
        // The titles list's "&Novo": the new title's detail, typed and saved.
        ui.onModal([&](QDialog& d) {
            auto& detalhe = static_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(d);
            // The detail edits the dataset of the titles list, so the values are written to the
            // list's query and not to one of the detail's own. The global form pointer is used
            // while the list is open behind the detail.
            platform::Query& lista = *receivables::F_Titulo_Receber_Novo->Q_Titulo_Receber;
            EXPECT_EQ(lista.state(), platform::DatasetState::Insert);
            // The key is filled in by hand from the sequence. Sequences are not wound back by a
            // rollback, so the second round gets a new key.
            const double chave = consulta("SELECT nextval('tulva_fin.sq_titulo_receber')").toDouble();
            for (auto [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
                     {"CHAVE", chave}, {"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_LOCAL", 1}, {"NUMERO_TITULO", "DEV-57"},
                     {"CODIGO_CLIENTE", 31}, {"CODIGO_ESPECIE", "DM"}, {"CODIGO_EMPENHO", 1}, {"ORIGEM", "D"}, {"VALOR", 30},
                     {"DATA_EMISSAO", QDate::currentDate()}, {"DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30)},
                     {"DATA_VENCIMENTO", QDate::currentDate().addDays(30)}})
                lista.field(QString::fromLatin1(campo)).setValue(valor);
            detalhe.B_Grava->click();
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(ExecutaAssistenteDevolucao(c), conclui ? 1 : 0);
        // 13 is the bonus code of the context: type 4 shares it with type 3 and does not take the
        // partial code 11.
        EXPECT_EQ(presets, QStringList{"13"});
        EXPECT_EQ(consulta("SELECT count(*) FROM tulva_fin.titulo_receber").toInt(), titulos + (conclui ? 1 : 0));
        EXPECT_EQ(linhaDevolucao(), conclui ? "B:-" : "");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Re-invoicing (1): the new order typed in the order entry on the wizard's dataset, the boxes'
// window preset with the returned and the new order, then the instruction; concluded, the order,
// its link to the return and its romaneio stay.
TEST_F(PassosAssistente, AReInvoicingReturnMakesItsOrderAndOpensTheBoxTransferOnIt)
{
    // extensao keeps its default here, which acts as a partial return: the instruction preset at
    // the end is 11, and the box button opens its window instead of asking to move every box.
    c.tipo = C::Refaturamento;
    // The plate travels from the context to the romaneio of the new order, where the last check of
    // the test reads it.
    c.placaVeiculo = "RFT5700";
    double novo = 0, origem = 0, destino = 0;
    bool devolucaoCaixas = false;
    QStringList presets;
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a);
        a.B_AtualizaPedido->click();
        avancar(a)->click();
        EXPECT_EQ(a.paginaAtual(), int(PgGerarPedido));
        EXPECT_FALSE(avancar(a)->isEnabled());
        a.B_GerarPedido->click();
        // a.pedido holds the new order's number only once the order entry has been saved. It is
        // copied out because the dialog is not at hand after the run, when the number is compared
        // with the database.
        novo = a.pedido;
        EXPECT_TRUE(avancar(a)->isEnabled());
        // With the order made there is no going back to the earlier pages; undoing it takes a
        // cancel.
        EXPECT_FALSE(a.paginas[PgGerarPedido].voltar->isEnabled());
        avancar(a)->click();
        EXPECT_EQ(a.paginaAtual(), int(PgExportacao));
        a.B_ExportacaoExpedidos->click();
        avancar(a)->click();
        EXPECT_EQ(a.paginaAtual(), int(PgEscolha));
        a.RbInstrucao->setChecked(true);
        avancar(a)->click();
        EXPECT_EQ(a.paginaAtual(), int(PgInstrucaoAbatimento));
        a.B_Instrucao[PgInstrucaoAbatimento]->click();
        avancar(a)->click();
        return a.result();
    });
    digitaPedido();
    ui.onModal([&](QDialog& d) {
        auto& caixas = static_cast<TF_ExportacaoProdutosExpedidos&>(d);
        // The window's values are copied out and compared after the run, next to the number of the
        // new order. Closing it with Rejected moves nothing, and the wizard still goes on.
        devolucaoCaixas = caixas.executandoDevolucao;
        origem = caixas.edtPedidoOrigem->Value();
        destino = caixas.edtPedidoDestino->Value();
        return int(QDialog::Rejected);
    });
    instrucoes(presets);
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 1) << ui.texts().join(" / ").toStdString();
    EXPECT_GT(novo, 0);
    EXPECT_TRUE(devolucaoCaixas);
    EXPECT_EQ(origem, 57000);
    EXPECT_EQ(destino, novo);
    EXPECT_EQ(presets, QStringList{"11"});
    EXPECT_EQ(linhaDevolucao(), "R:-");
    // Two rows, one for each returned product, 5701 and 5702.
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_ven.item_pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 2);
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_ven.devolucao_pedido_refaturado r JOIN tulva_ven.devolucao_pedido d"
                             "    ON d.id_devolucao_pedido = r.id_devolucao_pedido WHERE r.sequencial_pedido = :p AND d.sequencial_pedido = 57000",
                             {{"p", novo}}).toInt(), 1);
    EXPECT_EQ(banco().scalar("SELECT r.placa_veiculo FROM tulva_ven.pedido p JOIN tulva_ven.romaneio r ON r.sequencial_romaneio = p.sequencial_romaneio"
                             " WHERE p.sequencial_pedido = :p", {{"p", novo}}).toString(), "RFT5700");
}

// An integral re-invoicing return moves every box of the returned order to the new order once the
// user agrees, and cancelling the wizard puts the box back.
TEST_F(PassosAssistente, AnIntegralReInvoicingMovesEveryBoxToTheNewOrder)
{
    // A single box, number 9001, packed for item 570001 of the returned order. The item it points
    // to tells which order it belongs to, so the test follows that column.
    banco().execute("INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, numero_caixa, sequencial_produto,"
                    " peso, quantidade) VALUES (5700001, 570001, 9001, 5701, 2, 1)");
    c.tipo = C::Refaturamento;
    c.extensao = C::Integral;
    double novo = 0;
    QVariant itemDurante;
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a);
        a.B_AtualizaPedido->click();
        avancar(a)->click();
        a.B_GerarPedido->click();
        novo = a.pedido;
        avancar(a)->click();
        // Queued for the next question only. The first click is therefore declined and must leave
        // the box on item 570001, while the second click gets the default Yes.
        ui.answer(QMessageBox::No);
        a.B_ExportacaoExpedidos->click();
        // The order number is held as a double; the cast to qint64 makes it print as a plain whole
        // number, never in exponent form.
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja exportar todas as caixas do pedido origem (57000) para o pedido destino (%1) gerado?")
                                         .arg(qint64(novo)));
        EXPECT_EQ(consulta("SELECT sequencial_item_pedido FROM tulva_ven.item_pedido_lote WHERE id_item_pedido_lote = 5700001").toInt(), 570001);
        a.B_ExportacaoExpedidos->click(); // Yes, and Yes to the window's own question
        // Read before the cancel, since the cancel undoes the move. The join gives the order that
        // now owns the box's item, which is compared with the new order after the run.
        itemDurante = banco().scalar("SELECT i.sequencial_pedido FROM tulva_ven.item_pedido_lote l"
                                     "  JOIN tulva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido"
                                     " WHERE l.id_item_pedido_lote = 5700001");
        a.paginas[PgExportacao].cancelar->click();
        return a.result();
    });
    digitaPedido();
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 0);
    EXPECT_EQ(itemDurante.toDouble(), novo) << ui.texts().join(" / ").toStdString();
    EXPECT_EQ(consulta("SELECT sequencial_item_pedido FROM tulva_ven.item_pedido_lote WHERE id_item_pedido_lote = 5700001").toInt(), 570001);
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_ven.pedido WHERE sequencial_pedido = :p", {{"p", novo}}).toInt(), 0);
}

// An integral return settled in the console (a receipt, a bank movement and the title's write-off)
// and then cancelled: the database is as it was before the wizard.
TEST_F(PassosAssistente, CancellingAfterTheSettlementTakesBackReceiptsAndWriteOffs)
{
    // The rows are written in the order in which they depend on each other: bank, branch, account.
    // Write-off type 41 exists first and gets its account and bank history by the last UPDATE,
    // once both are there. The account's INSERT is one statement split over two adjacent literals.
    for (const char* s : {
             "INSERT INTO tulva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (41, 'BANCO', 'B', 1)",
             "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta) VALUES (8001, 1, '3.1.01')",
             "UPDATE tulva_fin.parametros SET rec_acrescimo1 = 8001, rec_acrescimo1_multa = 1, rec_acrescimo1_mora = 1 WHERE codigo_empresa = 1",
             "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (9901, 'BANCO TESTE') ON CONFLICT DO NOTHING",
             "INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia) VALUES (9901, 9901, '1')",
             "INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome, ativa)"
             " VALUES (9901, 9901, 1, '1001', 'CONTA MOVIMENTO', 'S')",
             "INSERT INTO tulva_fin.historico_bancario (codigo_historico, descricao, codigo_especie_movimento) VALUES (5, 'RECEBIMENTO', 'DEP')",
             "UPDATE tulva_fin.tipo_baixa SET sequencial_conta_corrente = 9901, codigo_historico_bancario = 5 WHERE codigo_tipo_baixa = 41"})
        banco().execute(s);
    c.tipo = C::Devolucao;
    c.extensao = C::Integral;
    // The order still belongs to customer 571. The console takes its customer from the context,
    // and this is what puts title 105 in its list.
    c.codigoCliente = 32; // titles 102 and 105
    // Four counts in one string, separated by blanks: receipts, bank movements, titles written off
    // and returns. If it read "2 1 1 0" before, it must read "3 2 2 1" after the settlement and "2
    // 1 1 0" again after the cancel.
    const QString estado = QStringLiteral(
        "SELECT (SELECT count(*) FROM tulva_fin.recebimento_titulo) || ' ' || (SELECT count(*) FROM tulva_fin.movimento_bancario)"
        " || ' ' || (SELECT count(*) FROM tulva_fin.titulo_receber WHERE data_baixa IS NOT NULL)"
        " || ' ' || (SELECT count(*) FROM tulva_ven.devolucao_pedido)");
    const QString antes = consulta(estado).toString();
    QString durante;
    ui.onModal([&](QDialog& d) {
        auto& a = static_cast<TF_DevolucaoMercadoriaAssistente&>(d);
        motivo(a);
        a.B_AtualizaPedido->click();
        avancar(a)->click();
        a.B_Instrucao[PgInstrucaoIntegral]->click();
        avancar(a)->click();
        a.B_BaixaTitulo->click();
        // Taken between the settlement and the cancel. Without it, a settlement that did nothing
        // would also leave the counts unchanged and pass.
        durante = consulta(estado).toString();
        a.paginas[PgBaixaTitulo].cancelar->click(); // answered Yes
        return a.result();
    });
    ui.onModal([](QDialog&) { return int(QDialog::Rejected); }); // the integral instruction
    // The console in return mode on the customer's titles: title 105 settled through the bank.
    ui.onModal([&](QDialog& d) {
        auto& console = static_cast<receivables::liquidacao::TF_Recebimento_Titulo&>(d);
        // Type 41 is the one tied to account 9901 and history 5 above, and is what makes the
        // settlement go through the bank window scripted next.
        console.Edit3->setText("41");
        console.Edit3Exit();
        // The selection below takes whichever row the cursor is on, and the customer has two
        // titles, so the cursor is first placed on 105.
        EXPECT_TRUE(console.Q_Titulo_Aberto->locate("SEQUENCIAL_TITULO_RECEBER", 105));
        console.DBGrid3->selectCurrentRow();
        console.b_baixarClick();
        return int(QDialog::Rejected);
    });
    ui.onModal([](QDialog& d) {
        // A cast to a reference throws if some other window opened in this place, instead of going
        // on with the wrong type.
        auto& dialogo = dynamic_cast<receivables::liquidacao::TF_Recebimento_Titulo_Banco&>(d);
        dialogo.Edit6->setText("DEP");
        dialogo.B_OKClick();
        return d.result();
    });
    EXPECT_EQ(ExecutaAssistenteDevolucao(c), 0);
    const QStringList a = antes.split(' '), m = durante.split(' ');
    // Has to stop the test here: if the wizard's handler never got as far as the settlement,
    // durante is empty, splits into a single element, and m[1] would be out of range.
    ASSERT_EQ(m.size(), 4) << ui.texts().join(" / ").toStdString();
    EXPECT_EQ(m[0].toInt(), a[0].toInt() + 1) << "a receipt";
    EXPECT_EQ(m[1].toInt(), a[1].toInt() + 1) << "a bank movement";
    EXPECT_EQ(m[2].toInt(), a[2].toInt() + 1) << "the title written off";
    EXPECT_EQ(m[3].toInt(), a[3].toInt() + 1) << "the return";
    EXPECT_EQ(consulta(estado).toString(), antes) << durante.toStdString();
}

} // namespace
