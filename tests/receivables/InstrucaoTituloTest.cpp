// The instructions window of a goods return on real rows: the instruction preset by the return's
// type, extent and species, the complements proposed, one and several titles at once, confirming
// (related to the return, the titles leaving the list), removing, the closing check of an integral
// return and the list ordered by a column title; and the proposals as tables.
#include "receivables/devolucoes/TF_Instrucao_Titulo.h"

#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "receivables/devolucoes/InstrucaoDevolucao.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::receivables::devolucoes;

namespace {

TEST(InstrucaoDevolucao, TruncarRoundsHalfUpOnTheThirdDecimal)
{
    // 2.675 has no exact binary form and is stored slightly below its written value, so a plain
    // rounding of the double would give 2.67. Expecting 2.68 fixes the rounding to the decimal as
    // written.
    const struct {
        double v, esperado;
    } casos[] = {{10.345, 10.35}, {10.344, 10.34}, {0.005, 0.01}, {1234.5, 1234.5}, {7, 7}, {2.675, 2.68}};
    for (const auto& c : casos) EXPECT_DOUBLE_EQ(Truncar(c.v), c.esperado) << c.v;
}

TEST(InstrucaoDevolucao, ComplementProposedByCompositionExtentTypeAndGroupedOrder)
{
    struct Caso {
        const char* caso;
        int tipo, extensao, agrupado;
        const char* composicao;
        TituloProposto titulo;
        const char* esperado;
    };
    // The integral cases propose 1200.50 + 34.00 = 1234.50 when the title's open value, its third
    // figure, covers it, and otherwise the open value itself. In the grouped cases the discount is
    // 95: a title of 500 less 10 leaves 490 and takes all of it, while one of 100 less 10 leaves
    // 90, which is proposed instead.
    const Caso casos[] = {
        {"integral, open value covers it: two decimals", 1, 1, 0, "C", {5000, 0, 5000}, "1234,50"},
        {"integral, open value short: the open value", 1, 1, 0, "C", {5000, 0, 1000}, "1000"},
        {"bonus, partial: as integral", 3, 0, 0, "C", {5000, 0, 5000}, "1234,50"},
        {"partial return: the items' total", 0, 0, 0, "C", {5000, 0, 5000}, "321,5"},
        {"over-price composition, half up", 0, 0, 0, "O", {5000, 0, 5000}, "10,35"},
        {"grouped order, title covers the discount", 0, 0, 1, "C", {500, 10, 500}, "95"},
        {"grouped order, title short: what is left of it", 0, 0, 1, "C", {100, 10, 100}, "90"},
    };
    // Every case gets the same amounts and differs only in type, extent, grouping, composition and
    // title, so the expected text shows which amount was picked. The decimals tell them apart too:
    // 1234,50 is padded to two places, 321,5 is not.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ContextoDevolucao ctx;
        ctx.tipo = c.tipo;
        ctx.extensao = c.extensao;
        ctx.pedidoAgrupado = c.agrupado;
        ctx.composicaoComissao = QString::fromLatin1(c.composicao);
        ctx.TOTAL_DESCONTO_2 = 1200.50;
        ctx.TOTAL_VALOR_ICMS_ST = 34.00;
        ctx.TOTAL_GERAL = 321.5;
        ctx.TOTAL_DESCONTO = 95;
        ctx.DESCONTO_SOBREPRECO = 10.345;
        EXPECT_EQ(PropostaComplemento(ctx, c.titulo), QString::fromLatin1(c.esperado));
    }
    // The other side of the rounding: 10.344 goes down to 10,34. The default title passed here
    // does not cap the proposal.
    ContextoDevolucao o;
    o.composicaoComissao = QStringLiteral("O");
    o.DESCONTO_SOBREPRECO = 10.344;
    EXPECT_EQ(PropostaComplemento(o, {}), "10,34");
}

TEST(InstrucaoDevolucao, InstructionPresetByTypeExtentAndElectronicCollection)
{
    // Eight distinct codes, so a wrong pick cannot pass by chance. The pairs do not all run the
    // same way: 31 is the code when not sent and 32 when sent, whereas 41 is sent and 42 not sent.
    const ParametrosInstrucao p{11, 12, 21, 22, 31, 32, 41, 42};
    struct Caso {
        const char* caso;
        int tipo, extensao;
        bool quebraPeso, eletronica;
        QVariant esperado; // invalid: nothing preset
    };
    // Weight shrink wins over type and extent: without it the first case, an integral return that
    // is sent, would get 12 as the fifth case does. For type 8 the extent plays no part, as both
    // extents are covered and only the electronic flag changes the code.
    const Caso casos[] = {
        {"return with weight shrink, sent", 0, 1, true, true, 32},
        {"classification, not sent", 6, 0, false, false, 31},
        {"partial return, sent", 0, 0, false, true, 11},
        {"partial re-invoicing, deposit", 1, 0, false, false, 21},
        {"integral return, sent", 0, 1, false, true, 12},
        {"integral re-invoicing, deposit", 1, 1, false, false, 22},
        {"abatement on another sale, sent", 8, 0, false, true, 41},
        {"abatement on another sale, not sent", 8, 1, false, false, 42},
        {"instructions only: nothing", 2, 1, false, true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        ContextoDevolucao ctx;
        ctx.tipo = c.tipo;
        ctx.extensao = c.extensao;
        ctx.quebraPeso = c.quebraPeso;
        const auto preset = InstrucaoDaDevolucao(ctx, c.eletronica, p);
        // Compares presence first, so a preset where none is expected fails here, and the value
        // below is read only when there is one.
        ASSERT_EQ(preset.has_value(), c.esperado.isValid());
        if (preset) {
            EXPECT_EQ(preset->toInt(), c.esperado.toInt());
        }
    }
}

// Titles 101 (100,00), 102 (200,00) and 105 (1234,50) of the seed, related to returned order 70;
// the return 900 in progress is integral.
class InstrucaoTitulo : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute("BEGIN");
        banco().execute("CALL tulva_pkg_tulva.set_empresa(1)");
        test::Semeia(banco(), {"empresa", "empresa_permitida", "titulos_receber"});
        // Order 70 is what ties the three titles together: abre() binds the same number in the
        // window's title query.
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido) "
                        "VALUES (101, 70), (102, 70), (105, 70)");
        // 9001 an abatement with a numeric complement, 9002 a change of species, 9003 a protest
        // without complement, 9004 a date complement.
        banco().execute("INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, "
                        "complemento, tipo_complemento) VALUES (9001, 'ABATIMENTO DEVOLUCAO', 'A', 1, 'N'), "
                        "(9002, 'ALTERA ESPECIE', 'I', 0, NULL), (9003, 'PROTESTO', 'P', 0, NULL), "
                        "(9004, 'PRORROGA', 'V', 1, 'D')");
        banco().execute("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, cobranca_eletronica) "
                        "VALUES (61, 'CARTEIRA ELETRONICA', 'CE', 1), (62, 'DEPOSITO', 'DE', 0)");
        // The seed may already hold a parameters row for company 1, hence the update on conflict.
        // The integral codes differ, 9001 when sent and 9004 for deposit, so a test can see which
        // branch was taken; the partial ones are both 9003.
        banco().execute("INSERT INTO tulva_fin.parametros (codigo_empresa, codigo_instrucao_parcial, codigo_instrucao_integral, "
                        "instrucao_parcial_deposito, instrucao_integral_deposito) VALUES (1, 9003, 9001, 9003, 9004) "
                        "ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_instrucao_parcial = 9003, "
                        "codigo_instrucao_integral = 9001, instrucao_parcial_deposito = 9003, instrucao_integral_deposito = 9004");
        contexto.tipo = ContextoDevolucao::Refaturamento;
        contexto.extensao = ContextoDevolucao::Integral;
        contexto.sequencialPedido = 70;
        contexto.idDevolucaoPedido = 900;
        contexto.composicaoComissao = QStringLiteral("C");
        // 1200.50 + 34 equals the 1234.50 of title 105, which therefore just covers the proposal,
        // while titles 101 and 102 fall short of it.
        contexto.TOTAL_DESCONTO_2 = 1200.50;
        contexto.TOTAL_VALOR_ICMS_ST = 34;
        contexto.TOTAL_DESCONTO = 1234.50;
        contexto.codigo_instrucao_integral = 9001;
        abre();
    }
    void TearDown() override
    {
        // Destroys the window while the transaction it worked in is still open, and before the
        // rollback removes its rows.
        janela.reset();
        banco().execute("ROLLBACK");
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // As the return opens it: return mode, its titles query, shown.
    void abre()
    {
        // Also called a second time within a test to start over with a new window; the assignment
        // destroys the old one together with its waiting rows and its total.
        janela = std::make_unique<TF_Instrucao_Titulo>();
        janela->devolucao = true;
        // The window gets a pointer, not a copy, so a test may change contexto after SetUp and the
        // open window sees it. The member is declared before janela and so outlives it.
        janela->contexto = &contexto;
        janela->Q_Titulo->setSql(SqlTitulosAbertosPedido());
        janela->Q_Titulo->bind("SEQUENCIAL_PEDIDO", 70);
        janela->Q_Titulo->open();
        janela->show();
    }
    void instrucao(const QString& codigo)
    {
        // Setting the text does not move the focus, so the exit handler that looks up the code and
        // sets the fields is called by hand.
        janela->Edit_Instrucao->setText(codigo);
        janela->Edit_InstrucaoExit();
    }
    // With no rows selected in the grid, the add button works on the current title, so tests call
    // this first and assert that the title was found.
    bool vaiPara(double titulo) { return janela->Q_Titulo->locate("Chave", titulo); }
    QStringList titulosListados()
    {
        QStringList t;
        // Leaves the cursor at the end of the list. A test that goes on to add an instruction has
        // to locate its title again.
        for (janela->Q_Titulo->first(); !janela->Q_Titulo->eof(); janela->Q_Titulo->next())
            t << janela->Q_Titulo->field("Chave").asString();
        return t;
    }
    // The detail dialog's OK, with a complement typed when given.
    void confirmaDetalhe(const QString& complemento = {})
    {
        // Must be called before the click that opens the dialog: the dialog runs modally inside
        // that click, so nothing after it could answer.
        ui.onModal([this, complemento](QDialog& d) {
            EXPECT_EQ(&d, janela->Detalhe);
            // Null and empty differ here: without an argument the proposal stays as the window
            // filled it in, while an empty but non-null text would clear it.
            if (!complemento.isNull()) janela->Detalhe->DBEdit_Complemento->setText(complemento);
            janela->Detalhe->B_OKClick();
            // Hands back what OK really set, so an OK that the dialog refuses does not count as
            // accepted.
            return janela->Detalhe->result();
        });
    }
    QStringList linhas(const QString& campo)
    {
        QStringList v;
        // Reads the rows waiting in memory, not those in the table, and like titulosListados()
        // leaves the cursor at the end.
        platform::MemDataset& q = *janela->Q_Instrucao;
        for (q.first(); !q.eof(); q.next()) v << q.field(campo).asString();
        return v;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    ContextoDevolucao contexto;
    // Declared last and so destroyed first, before the context it points to and the connection it
    // uses.
    std::unique_ptr<TF_Instrucao_Titulo> janela;
};

TEST_F(InstrucaoTitulo, ASpeciesPresetsTheReturnsInstructionByItsElectronicCollection)
{
    // The opening order 102, 105, 101 follows neither the keys nor the values 200, 1234.50 and
    // 100, so a later change of order is visible.
    EXPECT_EQ(titulosListados(), QStringList({"102", "105", "101"}));
    EXPECT_TRUE(janela->b_adiciona->isEnabled());
    EXPECT_FALSE(janela->b_confirmar->isEnabled());
    EXPECT_EQ(janela->lbl_especie->text(), "< Nenhum >");
    instrucao("9002");
    // 9002 is the seeded instruction whose campo_modificacao is 'I', the kind that opens the
    // species field.
    EXPECT_TRUE(janela->Edit_Especie->isEnabled());
    // Integral re-invoicing: the integral instruction when the species is sent to the bank, the
    // deposit one otherwise.
    janela->Edit_Especie->setText("61");
    janela->Edit_EspecieExit();
    // Species 61 has cobranca_eletronica 1, so leaving the field replaces the typed 9002 with
    // 9001. Species 62 has 0 and brings 9004 instead.
    EXPECT_EQ(janela->Edit_Instrucao->text(), "9001");
    EXPECT_EQ(janela->lbl_instrucao->text(), "ABATIMENTO DEVOLUCAO");
    EXPECT_EQ(janela->lbl_especie->text(), "CARTEIRA ELETRONICA");
    janela->Edit_Especie->setText("62");
    janela->Edit_EspecieExit();
    EXPECT_EQ(janela->Edit_Instrucao->text(), "9004");
    EXPECT_EQ(janela->lbl_instrucao->text(), "PRORROGA");
    // An instruction that changes no species shuts the species field and empties it.
    instrucao("9003");
    EXPECT_FALSE(janela->Edit_Especie->isEnabled());
    EXPECT_EQ(janela->Edit_Especie->text(), "");
    EXPECT_FALSE(janela->pnlContaCorrente->isVisible());
    // A code with no row in the table: the message is shown and the label falls back to the same
    // text as when no instruction was chosen.
    instrucao("9999");
    EXPECT_EQ(ui.texts().last(), "Instrução cobrança inválida !");
    EXPECT_EQ(janela->lbl_instrucao->text(), "< Nenhum >");
}

TEST_F(InstrucaoTitulo, OneTitleGetsTheProposedComplementThroughTheDialog)
{
    instrucao("9001");
    ASSERT_TRUE(vaiPara(105));
    // 1200,50 + 34,00 within the open 1234,50: proposed with two decimals. A negative amount is
    // refused and the dialog stays; the proposal then goes as it was.
    ui.onModal([this](QDialog&) {
        // The dialog is inspected from inside the modal script, as the proposal has to be there
        // when it opens, before anything is typed.
        EXPECT_EQ(janela->Detalhe->DBEdit_Complemento->text(), "1234,50");
        EXPECT_FALSE(janela->Detalhe->DBEdit_Data->isEnabled());
        janela->Detalhe->DBEdit_Complemento->setText("-5");
        janela->Detalhe->B_OKClick();
        EXPECT_EQ(ui.texts().last(), "Não são permitidos valores negativos!");
        // A dialog that has not been accepted reports Rejected, so this shows that OK did not
        // close it on the negative amount.
        EXPECT_EQ(janela->Detalhe->result(), QDialog::Rejected);
        janela->Detalhe->DBEdit_Complemento->setText("1234,50");
        janela->Detalhe->B_OKClick();
        return janela->Detalhe->result();
    });
    janela->b_adicionaClick();
    EXPECT_EQ(janela->Q_Instrucao->recordCount(), 1);
    EXPECT_EQ(janela->Q_Instrucao->field("COMPLEMENTO").asString(), "1234,50");
    EXPECT_EQ(janela->Q_Instrucao->field("SEQUENCIAL_TITULO_RECEBER").asFloat(), 105);
    EXPECT_EQ(janela->Q_Instrucao->field("DESCRICAO_INSTRUCAO").asString(), "ABATIMENTO DEVOLUCAO");
    // Compared with the server's date, since the clock of the machine running the test may show
    // another day.
    EXPECT_EQ(janela->Q_Instrucao->field("DATA").value().toDate(), frame::DataServidor(banco()).date());
    EXPECT_EQ(janela->lbl_total->text(), "1234,50");
    EXPECT_TRUE(janela->b_remove->isEnabled());
    EXPECT_TRUE(janela->b_confirmar->isEnabled());
    // Title 101 is open for 100,00 only: its open value is proposed. Cancel adds nothing.
    ASSERT_TRUE(vaiPara(101));
    ui.onModal([this](QDialog&) {
        // 1234.50 is asked for but only 100 is open. The open value is shown without padding, as
        // "100" and not "100,00".
        EXPECT_EQ(janela->Detalhe->DBEdit_Complemento->text(), "100");
        return int(QDialog::Rejected);
    });
    janela->b_adicionaClick();
    EXPECT_EQ(janela->Q_Instrucao->recordCount(), 1);
    // The total is still that of title 105 alone, so neither opening nor cancelling the dialog
    // touches it.
    EXPECT_EQ(janela->lbl_total->text(), "1234,50");
}

TEST_F(InstrucaoTitulo, SeveralTitlesGetOneRowEachWithTheSameValues)
{
    instrucao("9004");
    janela->b_selecionaClick();
    // All three titles are selected, which makes the next add work on the selection and not on the
    // current title.
    ASSERT_EQ(janela->DBGrid1->selectedBookmarks().size(), 3);
    // A date complement the database cannot read is refused; a good one goes to every row.
    ui.onModal([this](QDialog&) {
        // The text has the shape of a date but names a day that does not exist, so checking the
        // format alone would let it through.
        janela->Detalhe->DBEdit_Complemento->setText("31/02/2026");
        janela->Detalhe->B_OKClick();
        EXPECT_EQ(ui.texts().last(), "Data inválida. Por favor, verifique!");
        janela->Detalhe->DBEdit_Complemento->setText("15/01/2027");
        janela->Detalhe->DBMemo_Observacao->setPlainText("DEVOLUCAO INTEGRAL");
        janela->Detalhe->B_OKClick();
        return janela->Detalhe->result();
    });
    janela->b_adicionaClick();
    // The refusal and the correction happen in one run of the dialog, and that one run serves all
    // three rows.
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(linhas("SEQUENCIAL_TITULO_RECEBER"), QStringList({"102", "105", "101"}));
    // QStringList(3, x) is a list of three copies of x, so every row must carry the same value.
    EXPECT_EQ(linhas("COMPLEMENTO"), QStringList(3, "15/01/2027"));
    EXPECT_EQ(linhas("OBSERVACAO"), QStringList(3, "DEVOLUCAO INTEGRAL"));
    EXPECT_EQ(linhas("DATA"), QStringList(3, platform::textOf(frame::DataServidor(banco()).date())));
    EXPECT_EQ(linhas("CODIGO_INSTRUCAO_COBRANCA"), QStringList(3, "9004"));
    // The complements are dates, so the total cannot come from them: it is the sum of the titles'
    // values, 200 + 1234.50 + 100 = 1534.50.
    EXPECT_DOUBLE_EQ(janela->valor_total, 1534.5);
    EXPECT_EQ(janela->lbl_total->text(), "1534,50");
}

TEST_F(InstrucaoTitulo, RemoveTakesOnlyTheChosenRowAndItsValue)
{
    instrucao("9003");
    // Adds one title at a time, each with its own dialog, so the rows stand as 101, 102, 105 and
    // not in the order of the title list.
    for (double t : {101, 102, 105}) {
        ASSERT_TRUE(vaiPara(t));
        confirmaDetalhe();
        janela->b_adicionaClick();
    }
    ASSERT_EQ(janela->Q_Instrucao->recordCount(), 3);
    // Removing works on the current row. The middle one is chosen so that taking off the first or
    // the last row would be noticed.
    ASSERT_TRUE(janela->Q_Instrucao->locate("SEQUENCIAL_TITULO_RECEBER", 102));
    janela->b_removeClick();
    EXPECT_EQ(linhas("SEQUENCIAL_TITULO_RECEBER"), QStringList({"101", "105"}));
    // 1534.50 less the 200 of title 102 gives 1334.50.
    EXPECT_DOUBLE_EQ(janela->valor_total, 1334.5);
    EXPECT_EQ(janela->lbl_total->text(), "1334,50");
    // Two more clicks empty the list. The total must come back to exactly 0,00, and with no row
    // left there is nothing to remove or confirm, so both buttons shut.
    janela->b_removeClick();
    janela->b_removeClick();
    EXPECT_EQ(janela->lbl_total->text(), "0,00");
    EXPECT_FALSE(janela->b_remove->isEnabled());
    EXPECT_FALSE(janela->b_confirmar->isEnabled());
}

TEST_F(InstrucaoTitulo, ConfirmingWritesRelatesAndTakesTheTitlesOffTheList)
{
    instrucao("9003");
    // Title 102 is added before 101, against the order of the keys, so that the written order can
    // be checked further down.
    ASSERT_TRUE(vaiPara(102));
    confirmaDetalhe();
    janela->b_adicionaClick();
    ASSERT_TRUE(vaiPara(101));
    confirmaDetalhe();
    janela->b_adicionaClick();
    janela->b_confirmarClick();
    EXPECT_EQ(ui.texts().last(), "Operação confirmada !");
    // The left join keeps an instruction that was not related to the return: it would come back
    // with a null id and fail the check for 900, not drop out of the result. Ordering by the
    // instruction's own number shows that rows are written in the order they were added.
    const auto r = banco().exec(
        "SELECT i.sequencial_titulo_receber, i.codigo_instrucao_cobranca, i.complemento, i.observacao, i.usuario, "
        "       i.seq_conta_corrente IS NULL, d.id_devolucao_pedido, i.data = current_date "
        "  FROM tulva_fin.instrucao_titulo i "
        "  LEFT JOIN tulva_ven.devolucao_pedido_instrucao d ON d.sequencial_instrucao_receber = i.sequencial_instrucao_receber "
        " WHERE i.codigo_instrucao_cobranca = 9003 ORDER BY i.sequencial_instrucao_receber");
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 0).toInt(), 102);
    EXPECT_EQ(r.value(1, 0).toInt(), 101);
    // The integral proposal (the open value, short of 1234,50) stands also for an instruction
    // that takes no complement.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(r.value(i, 2).toString(),
                  platform::textOf(banco().exec("SELECT tulva_fin_pkg_titulo_receber.valor_aberto(:t)::float8",
                                                {{"t", r.value(i, 0)}}).value(0, 0).toDouble()));
    EXPECT_NE(r.value(0, 2).toString(), "1234,50");
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r.value(i, 4).toString(), QString::number(frame::CodigoUsuarioBanco(banco())));
        // No change of species is involved, so the instruction carries no bank account.
        EXPECT_TRUE(r.value(i, 5).toBool());
        EXPECT_EQ(r.value(i, 6).toInt(), 900);
        EXPECT_TRUE(r.value(i, 7).toBool());
    }
    EXPECT_EQ(janela->instrucoesConfirmadas().size(), 2);
    // The confirmed titles are noted under key 5, and the list read next holds neither of them.
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva.clausula_in WHERE chave = 5 AND numero IN (101, 102)").value(0, 0).toInt(), 2);
    EXPECT_EQ(titulosListados(), QStringList({"105"}));
    EXPECT_EQ(janela->lbl_total->text(), "0,00");
    EXPECT_EQ(janela->Q_Instrucao->recordCount(), 0);
    EXPECT_FALSE(janela->b_confirmar->isEnabled());
    EXPECT_EQ(janela->Edit_Instrucao->text(), "9003"); // the code stays, its label goes
    EXPECT_EQ(janela->lbl_instrucao->text(), "");
    EXPECT_TRUE(banco().inTransaction()); // the caller's transaction is still open
}

TEST_F(InstrucaoTitulo, ClosingWithAnotherIntegralAmountAsksAndNoDeletesOnlyThisWindowsRows)
{
    // An integral instruction of the order already sent to the bank in an earlier remittance.
    banco().execute("INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                    "codigo_instrucao_cobranca, data, complemento, sequencial_remessa) VALUES (1, 102, 9001, current_date - 30, '34', 5)");
    instrucao("9001");
    ASSERT_TRUE(vaiPara(105));
    // Types 1000 over the proposal so that the sum with the earlier 34 misses the return's
    // 1234.50.
    confirmaDetalhe("1000");
    janela->b_adicionaClick();
    janela->b_confirmarClick();
    // 34 + 1000 against a return of 1234,50: asked; No deletes the window's instruction only.
    ui.answer(QMessageBox::No);
    // The answer has to be scripted before this call, because the question is asked while the
    // window closes. Answering No cancels the close, so the window is still visible.
    janela->close();
    EXPECT_TRUE(janela->isVisible());
    EXPECT_EQ(ui.texts().last(), "Valor da Instrução (R$ 1.034,00) não confere com o Valor Total da Devolução (R$ 1.234,50). "
                                 "Deseja Continuar!");
    // Joins the numbers of the instructions that are left. "1" is the row of the earlier
    // remittance; the one this window wrote is gone, and so is its link to the return.
    EXPECT_EQ(banco().exec("SELECT string_agg(sequencial_instrucao_receber::text, ',') FROM tulva_fin.instrucao_titulo "
                           "WHERE codigo_instrucao_cobranca = 9001").value(0, 0).toString(), "1");
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_ven.devolucao_pedido_instrucao").value(0, 0).toInt(), 0);
    // Asked again (34 now); Yes closes.
    ui.answer(QMessageBox::Yes);
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    // The amount asked about is read again at each close: with the 1000 deleted, only the 34 is
    // left.
    EXPECT_TRUE(ui.texts().last().startsWith("Valor da Instrução (R$ 34,00)"));
    // The amounts matching: no question.
    const qsizetype perguntas = ui.texts().size();
    abre();
    instrucao("9001");
    ASSERT_TRUE(vaiPara(105));
    // 34 from the earlier remittance plus 1200.50 makes 1234.50, the return's total, so closing
    // has nothing to ask.
    confirmaDetalhe("1200,50");
    janela->b_adicionaClick();
    janela->b_confirmarClick();
    janela->close();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_EQ(ui.texts().size(), perguntas + 1); // only "Operação confirmada !"
}

TEST_F(InstrucaoTitulo, TitleClickOrdersThroughTheListsOwnMarker)
{
    // The column is looked up by its field, so moving columns in the grid does not break the test.
    const int valor = janela->DBGrid1->columnOfField("Valor");
    janela->OrdenaTitulos(valor);
    // The order goes right after the marker comment, and the marker stays in the text so that the
    // next click can find the place again.
    EXPECT_TRUE(janela->Q_Titulo->sql().contains("/* Clausula ORDER BY T */\nORDER BY \"Valor\""));
    EXPECT_EQ(titulosListados(), QStringList({"101", "102", "105"}));
    janela->OrdenaTitulos(janela->DBGrid1->columnOfField("Numero"));
    // Counts the marker, the only text in the query expected to match: the real clause quotes its
    // column, as in ORDER BY "Valor". A second click must therefore replace the clause without
    // repeating the marker.
    EXPECT_EQ(janela->Q_Titulo->sql().count("ORDER BY T"), 1);
    EXPECT_EQ(titulosListados(), QStringList({"101", "102", "105"}));
    janela->OrdenaTitulos(valor);
    // Confirming keeps the order and puts its condition before the marker.
    instrucao("9003");
    ASSERT_TRUE(vaiPara(102));
    confirmaDetalhe();
    janela->b_adicionaClick();
    janela->b_confirmarClick();
    // In the opening order 105 came before 101. Here 101 with 100 stands before 105 with 1234.50,
    // so the order by value survived the confirmation, and 102 is gone.
    EXPECT_EQ(titulosListados(), QStringList({"101", "105"}));
    // The other way round: setting a new order must not bring the confirmed title 102 back.
    janela->OrdenaTitulos(janela->DBGrid1->columnOfField("Chave"));
    EXPECT_EQ(titulosListados(), QStringList({"101", "105"}));

    // After a confirmation the code stays and its label goes; the rows still name the instruction.
    ASSERT_TRUE(vaiPara(105));
    confirmaDetalhe();
    janela->b_adicionaClick();
    EXPECT_EQ(janela->Q_Instrucao->field("DESCRICAO_INSTRUCAO").asString(), "PROTESTO");

    // The window as the return shows it, with instructions waiting to be confirmed.
    instrucao("9001");
    ASSERT_TRUE(vaiPara(101));
    confirmaDetalhe();
    janela->b_adicionaClick();
    // Two instructions wait at this point, 105 under 9003 and 101 under 9001. The size is fixed so
    // that the picture does not depend on the window's default size.
    janela->resize(1100, 720);
    test::SalvaRetrato(*janela, QStringLiteral("instrucoes_devolucao.png"));
}

TEST_F(InstrucaoTitulo, AChangeOfSpeciesNeedsTheLocalCompanysAccountOfTheSpeciesBank)
{
    contexto.tipo = ContextoDevolucao::Instrucoes; // no preset: the typed instruction stays
    // These banks may already exist in the database, and either way the test only needs them to be
    // there.
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (341, 'BANCO 341'), (237, 'BANCO 237') "
                    "ON CONFLICT (codigo_banco) DO NOTHING");
    banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) "
                    "VALUES (3411, 341, '0341', 'CENTRO'), (2371, 237, '0237', 'NORTE')");
    // Both accounts belong to company 1 and differ in their bank, 341 and 237. Account 5555 can
    // thus be refused for its bank alone.
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, "
                    "numero_conta, nome) VALUES (71, 3411, 1, '4444', 'COBRANCA 341'), (72, 2371, 1, '5555', 'COBRANCA 237')");
    banco().execute("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco) "
                    "VALUES (63, 'COBRANCA 341', 'CO', 341)");
    instrucao("9002");
    janela->Edit_Especie->setText("63");
    janela->Edit_EspecieExit();
    // Species 63 names a bank and the panel for the account opens; it is hidden again for
    // instructions that change no species.
    ASSERT_TRUE(janela->pnlContaCorrente->isVisible());
    ASSERT_TRUE(vaiPara(101));
    struct Caso {
        const char* local;
        const char* conta;
        const char* mensagem;
    };
    // Each case fills in what the one before lacked: first no local company, then no account, then
    // an account of the other bank. The messages therefore also show the order in which the checks
    // run.
    const Caso recusas[] = {
        {"", "4444", "Informe a Empresa Local!"},
        {"1", "", "Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."},
        {"1", "5555", "Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"},
    };
    for (const Caso& c : recusas) {
        SCOPED_TRACE(c.mensagem);
        janela->EdtEmpresaLocal->setText(c.local);
        janela->EdtContaCorrente->setText(c.conta);
        janela->b_adicionaClick();
        EXPECT_EQ(ui.texts().last(), c.mensagem);
        EXPECT_EQ(ui.messages().last().title(), ".:: Atenção ::.");
        // A refusal comes before a row is made, so the list is still empty and the next case
        // starts from the same state.
        EXPECT_EQ(janela->Q_Instrucao->recordCount(), 0);
    }
    // The account of bank 341: loaded, and the row made without the dialog.
    janela->EdtContaCorrente->setText("4444");
    janela->b_adicionaClick();
    // A change of species asks for nothing in the dialog: the species code itself, 63, becomes the
    // complement and the observation is filled with a dot.
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_EQ(janela->lblBanco->text(), "341 - BANCO 341");
    EXPECT_EQ(janela->lblAgencia->text(), "0341 - CENTRO");
    ASSERT_EQ(janela->Q_Instrucao->recordCount(), 1);
    EXPECT_EQ(janela->Q_Instrucao->field("COMPLEMENTO").asString(), "63");
    EXPECT_EQ(janela->Q_Instrucao->field("OBSERVACAO").asString(), ".");
    EXPECT_EQ(janela->Q_Instrucao->field("ID_ESPECIE_COBRANCA").asString(), "63");
    janela->b_confirmarClick();
    // What is stored is the account's key 71, not the number 4444 that was typed.
    EXPECT_EQ(banco().exec("SELECT seq_conta_corrente FROM tulva_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 9002")
                  .value(0, 0).toInt(), 71);
}

TEST_F(InstrucaoTitulo, ARefusedRowConfirmsNothing)
{
    instrucao("9003");
    ASSERT_TRUE(vaiPara(102));
    confirmaDetalhe();
    janela->b_adicionaClick();
    // A second row the table refuses (no title).
    janela->Q_Instrucao->append();
    // Written straight into the dataset, past the add button and its checks, so that it is the
    // table that refuses the row and not the window.
    janela->Q_Instrucao->field("CODIGO_INSTRUCAO_COBRANCA").setValue("9003");
    janela->Q_Instrucao->post();
    // The first row is valid and stands before the bad one, so the confirmation has already
    // something to undo when the second fails.
    EXPECT_ANY_THROW(janela->b_confirmarClick());
    // PostgreSQL rejects further statements after an error until the transaction is rolled back,
    // wholly or to a savepoint. That this query runs and the seeds are still there shows that only
    // the confirmation's own work was undone.
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE codigo_instrucao_cobranca = 9003").value(0, 0).toInt(), 0);
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva.clausula_in WHERE chave = 5").value(0, 0).toInt(), 0);
    EXPECT_EQ(banco().exec("SELECT count(*) FROM tulva_ven.devolucao_pedido_instrucao").value(0, 0).toInt(), 0);
    // Both rows stay waiting and all three titles stay listed, so the user loses nothing that was
    // entered.
    EXPECT_EQ(janela->Q_Instrucao->recordCount(), 2);
    EXPECT_EQ(titulosListados().size(), 3);
    EXPECT_TRUE(janela->instrucoesConfirmadas().isEmpty());
    EXPECT_TRUE(banco().inTransaction());
}

} // namespace
