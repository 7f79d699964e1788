// The manual note's header window on real rows (seed `notas_manuais`), driven through the list
// as a user opens it, inside a transaction rolled back after each test.
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Container.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Desconto.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe_Tributacao.h"

#include "frame/FrameTestSupport.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QAction>
#include <QCheckBox>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace tulva::test {
namespace {

using namespace Qt::StringLiterals;
using manual_notes::F_Nota_Avulsa_Detalhe;
using manual_notes::TF_Nota_Avulsa;
using manual_notes::TF_Nota_Avulsa_Detalhe;

// Drives the manual note's header window through the list that opens it: a note is created or
// located in the list, and the test's steps run in a handler registered for the header's modal
// run. List and header work on one dataset, the list's Q_Nota_Saida, so poe and campo write and
// read the note being edited, while valor and banco ask the database what was really stored.
// Everything runs on one connection in a transaction that SetUp opens and TearDown rolls back, so
// changes are visible to the checks and then vanish. A modal handler has to be registered, and an
// answer queued, before the action that needs it. Rows changed by plain SQL reach the list's
// dataset only after another B_LocalizaClick.
class CabecalhoNotaAvulsa : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opened before the seeds, so that they and every later change go away with the ROLLBACK
        // in TearDown. The updates below need the seeded rows and therefore follow Semeia.
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais"});
        // Company 1's NF-e numbering: species NFe, series 1, the counter past the notes in use.
        banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET especie = 'NFe', serie = '1' WHERE codigo_empresa = 1"));
        // The test that adds a title by hand expects this 108 back as the new title's
        // CODIGO_INDICE.
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET moeda_nacional = 108"));
        lista_ = std::make_unique<TF_Nota_Avulsa>();
        lista_->show();
        // The six boxes and the January range are set before the search runs, because alteraNota
        // can locate only the notes that this search has loaded.
        for (int i = 0; i < 6; ++i) lista_->Caixas[i]->setChecked(true);
        lista_->ADTDataInicial->setDate(QDate(2026, 1, 1));
        lista_->ADTDataFinal->setDate(QDate(2026, 1, 31));
        lista_->B_LocalizaClick();
    }
    void TearDown() override
    {
        // The list is destroyed before the rollback, so no window or dataset is still holding rows
        // when they disappear. Left to the destructor of the fixture, it would go only after
        // TearDown had ended.
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }
    platform::Query& nota() { return *lista_->Q_Nota_Saida; }
    // Follows the global window pointer without testing it. Call it only from steps that run
    // inside novaNota or alteraNota, while the header exists.
    TF_Nota_Avulsa_Detalhe& cabecalho() { return *F_Nota_Avulsa_Detalhe; }
    // Writes straight to the dataset's field. No focus moves, so a control's exit handler does not
    // run by itself: a test that depends on one calls it after the value is set.
    void poe(const char* coluna, const QVariant& v) { nota().field(QString::fromLatin1(coluna)).setValue(v); }
    QVariant campo(const char* coluna) { return nota().field(QString::fromLatin1(coluna)).value(); }
    // The category typed and left, as the user does.
    void escolheCategoria(int categoria)
    {
        // Enter, change, leave: the same order as a real focus change. The exit handler has to see
        // the field as it was on entry to tell a new category from the same one left again.
        cabecalho().edtCategoria->onEnter(*cabecalho().edtCategoria);
        poe("SEQUENCIAL_CATEGORIA_PEDIDO", categoria);
        cabecalho().edtCategoriaExit();
    }
    // "&Novo" with the user's steps inside the header window.
    void novaNota(const std::function<void()>& passos)
    {
        // The handler is only registered here; it runs when B_NovoClick opens the header, and
        // passos is therefore still alive although it is captured by reference. The steps must
        // save or close the window themselves. Where a changed note is to be dropped they queue
        // the answer No before closing.
        ui.onModal([&](QDialog&) {
            passos();
            return 0;
        });
        lista_->B_NovoClick();
    }
    void alteraNota(int chave, const std::function<void()>& passos)
    {
        // ASSERT_TRUE returns from this helper only, not from the test that called it. When the
        // note is not in the list the failure is recorded, the steps never run and the test goes
        // on, so flags and keys set inside the steps keep their starting values.
        ASSERT_TRUE(nota().locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave));
        ui.onModal([&](QDialog&) {
            passos();
            return 0;
        });
        lista_->B_AlteraClick();
    }
    // A tool-bar button is shown or hidden through its action.
    static bool botaoVisivel(TF_Nota_Avulsa_Detalhe& d, QWidget* botao)
    {
        // Looks for the action that the tool bar has paired with this button and reports that
        // action's state. A button that is not on the bar also gives false, so an expected false
        // alone does not prove that the button is there but hidden.
        for (QAction* a : d.ToolBar1->actions())
            if (d.ToolBar1->widgetForAction(a) == botao) return a->isVisible();
        return false;
    }
    // Counts by key, whatever the notes' dates. Callers compare the count before and after a
    // refused save, so no fixed starting value is assumed.
    int notasDoDia() { return valor(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida > 10814")).toInt(); }

    // Natures of both kinds, the country's taxes, company 1 and note 10810 in MS, the items' ICMS.
    void semeiaTributacao()
    {
        // Parents go in before the rows that name them: tax types and the country first, then the
        // country's taxes and the company. The item's figures agree with each other, 12 % of 1000
        // being 120. Type 7 has saida 0, which keeps it out of the taxes offered for an outgoing
        // note, and 6101 is of kind FE, refused while company and note are both in MS.
        for (const char* sql : {
                 "INSERT INTO tulva_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) VALUES "
                 "(5101, 'VENDA', 'Venda de produção', 'S', 'DE'), (6101, 'VENDA FE', 'Venda fora do estado', 'S', 'FE')",
                 "INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (1, 'ICMS', 1), (6, 'FUNRURAL', 1), "
                 "(7, 'ENTRADA', 0)",
                 "INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (1081, 55, 'BRASIL')",
                 "INSERT INTO tulva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1081, 1), (1081, 6), (1081, 7)",
                 "UPDATE tulva_fis.empresa SET id_pais = 1081, uf = 'MS' WHERE codigo_empresa = 1",
                 "UPDATE tulva_mat.nota_saida SET uf = 'MS' WHERE sequencial_nota_saida = 10810",
                 "UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5101, base_calculo_icms = 1000, aliquota_icms_nfe = 12, "
                 "valor_icms_nfe = 120 WHERE sequencial_nota_saida = 10810"})
            banco().execute(QString::fromUtf8(sql));
        // The list was read in SetUp, before these updates; without another search the header
        // would open on note 10810 with its old state.
        lista_->B_LocalizaClick();
    }

    // Declared first and so destroyed last: the list and the scripted dialogs go before the
    // connection they were used with.
    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
};

TEST_F(CabecalhoNotaAvulsa, NovaNotaNumeradaPelaCategoriaEGravada)
{
    // Filled inside the steps, while the new record is the current one. If the header never opens
    // it stays an invalid QVariant, and the assertion after the call stops the test before a query
    // runs with an empty key.
    QVariant chave;
    novaNota([&] {
        auto& d = cabecalho();
        chave = campo("SEQUENCIAL_NOTA_SAIDA");
        // An NF-e company in production: number, species, series and key are the system's.
        EXPECT_TRUE(d.edtNota->isReadOnly());
        EXPECT_TRUE(d.edtSerie->isReadOnly());
        EXPECT_TRUE(d.edtChaveAcesso->isReadOnly());
        EXPECT_FALSE(botaoVisivel(d, d.B_Cancela)); // only for an issued note of an outside-system category
        escolheCategoria(1081);
        // The NF-e counter of type "NS" starts past the company's greatest NFe/1 number (1014).
        EXPECT_EQ(campo("NOTA_SAIDA").toLongLong(), 1015);
        EXPECT_EQ(campo("ESPECIE").toString(), QStringLiteral("NFe"));
        EXPECT_EQ(campo("SERIE").toString(), QStringLiteral("1"));
        EXPECT_EQ(campo("OPERACAO").toString(), QStringLiteral("V"));
        // Leaving the same category again spends no number of the counter.
        escolheCategoria(1081);
        EXPECT_EQ(campo("NOTA_SAIDA").toLongLong(), 1015);
        // The field alone could show 1015 while the counter had already moved on. Reading the
        // stored counter proves that leaving the category a second time drew no number.
        EXPECT_EQ(valor(QStringLiteral("SELECT max(ultimo_numero) FROM tulva_mat.numero_nfe WHERE codigo_empresa = 1")).toLongLong(), 1015);
        poe("CODIGO_CLIENTE", 1081);
        poe("TOTAL_PRODUTOS", 250);
        poe("VALOR_TOTAL", 250);
        SalvaRetrato(d, QStringLiteral("cabecalho-nota-manual.png"));
        d.B_Grava->click();
    });
    ASSERT_TRUE(chave.isValid());
    auto r = banco().exec(QStringLiteral("SELECT nota_saida, especie, serie, finalidade_emissao, situacao, origem, codigo_empresa "
                                         "FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = :k"),
                          {{QStringLiteral("k"), chave}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toLongLong(), 1015);
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("NFe"));
    EXPECT_EQ(r.value(0, 2).toString(), QStringLiteral("1"));
    EXPECT_EQ(r.value(0, 3).toString(), QStringLiteral("1")); // no referenced-note panel, no ICMS transfer
    // A null situacao is an open note. The closing tests further down see it become 'G' or 'I',
    // and 'C' once cancelled.
    EXPECT_TRUE(r.value(0, 4).isNull());
    EXPECT_EQ(r.value(0, 5).toString(), QStringLiteral("M"));
    EXPECT_EQ(r.value(0, 6).toInt(), 1);
}

// One collision, two outcomes. A number that the system proposed and somebody else stored first is
// replaced by the next one, 1015 giving way to 1016, and the save goes through. A number typed by
// the user is never replaced: 1003 is refused and the note stays unsaved. Grava has to know which
// of the two it is holding.
TEST_F(CabecalhoNotaAvulsa, NumeroPropostoTomadoNoMeioTempoETrocadoDigitadoRecusado)
{
    QVariant chave;
    novaNota([&] {
        auto& d = cabecalho();
        chave = campo("SEQUENCIAL_NOTA_SAIDA");
        escolheCategoria(1081);
        ASSERT_EQ(campo("NOTA_SAIDA").toLongLong(), 1015);
        // Another user stores 1015 between the choice of category and this save.
        banco().execute(QStringLiteral(
            "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, especie, serie, codigo_empresa, origem) "
            "VALUES (10899, 1015, 'NFe', '1', 1, 'M')"));
        poe("CODIGO_CLIENTE", 1081);
        d.Grava();
        EXPECT_EQ(campo("NOTA_SAIDA").toLongLong(), 1016); // the user sees the new number
        d.close();
    });
    // Read from the table by key, because the field checked inside the window would show 1016 even
    // if the row had been written with another number.
    EXPECT_EQ(valor(QStringLiteral("SELECT nota_saida FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                        .arg(chave.toLongLong()))
                  .toLongLong(),
              1016);

    // A number typed over the proposed one, already used by note 10803: refused, nothing stored.
    novaNota([&] {
        auto& d = cabecalho();
        chave = campo("SEQUENCIAL_NOTA_SAIDA");
        escolheCategoria(1081);
        poe("NOTA_SAIDA", 1003);
        poe("CODIGO_CLIENTE", 1081);
        // Grava is called directly, so its exception arrives here. Tests that click B_Grava look
        // for the refusal among the messages shown instead.
        try {
            d.Grava();
            ADD_FAILURE() << "a number in use was stored";
        } catch (const platform::Error& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Número de nota já utilizado"));
        }
        // Still in Insert, the record keeps what was typed and can be corrected and saved again.
        // The No queued next drops it on closing, which the count of 0 below confirms.
        EXPECT_EQ(nota().state(), platform::DatasetState::Insert); // back to the user
        ui.answer(QMessageBox::No);
        d.close();
    });
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                        .arg(chave.toLongLong()))
                  .toInt(),
              0);
}

TEST_F(CabecalhoNotaAvulsa, ChecagensRecusamPelaJanelaSemGravarNada)
{
    // Customer 1081 starts with an 'L' row, under which the earlier cases get as far as their own
    // refusals. The last case adds a 'B' row with the same date and a higher id, and only from
    // then on does the customer count as blocked.
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente) VALUES "
        "(1, '2026-01-01', 'L', 1081)"));
    // The order of the cases matters, because their statements add up in one transaction. Category
    // 1088 must first be refused as not allowed for the company; the next case inserts the row
    // that allows it and so reaches the port check. The block on customer 1081 comes last, as it
    // would otherwise get in the way of the cases that use the same customer.
    const struct {
        const char* caso;
        int categoria;
        int cliente;
        const char* antes; // a statement of the case, run first
        QString mensagem;
    } casos[] = {
        {"categoria sem nota avulsa", 1086, 1081, nullptr, QStringLiteral("Categoria informada não permite fazer nota avulsa.")},
        {"categoria desativada", 1087, 1081, nullptr, QStringLiteral("Atenção! Esta categoria está desativada!")},
        {"categoria fora da lista da empresa", 1088, 1081, nullptr,
         QStringLiteral("Categoria não encontrada ou não permitida para a Empresa da Nota!")},
        {"exportação sem porto", 1088, 1081,
         "INSERT INTO tulva_ven.categoria_pedido_empresa (sequencial_categoria_pedido, codigo_empresa) VALUES (1088, 1)",
         QStringLiteral("Categoria informada define que se trata de uma nota de Exportação, portanto é obrigatório informar o "
                        "Porto Embarque da aba transportes! Por favor verifique!")},
        {"complemento sem nota referenciada", 1083, 1081, nullptr, QStringLiteral("Nota Referencia deve ser informada.")},
        {"cliente inativo", 1081, 1082, nullptr,
         QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ")},
        {"cliente bloqueado", 1081, 1081,
         "INSERT INTO tulva_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, tipo, codigo_cliente) VALUES "
         "(2, '2026-01-01', 'B', 1081)",
         QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado.")},
    };
    for (const auto& c : casos) {
        if (c.antes) banco().execute(QString::fromUtf8(c.antes));
        const int antes = notasDoDia();
        QStringList vistos;
        novaNota([&] {
            auto& d = cabecalho();
            escolheCategoria(c.categoria);
            poe("CODIGO_CLIENTE", c.cliente);
            // Choosing the category may have shown messages already. Only what comes after this
            // count belongs to the save: with three texts so far, mid(3) keeps the fourth onwards.
            // The expected text is then looked for anywhere in that part, since the save may show
            // more than one.
            const qsizetype mensagens = ui.texts().size();
            d.B_Grava->click();
            vistos = ui.texts().mid(mensagens);
            EXPECT_TRUE(d.isVisible()) << c.caso; // the window stays for the user to mend the note
            ui.answer(QMessageBox::No);
            d.close();
        });
        EXPECT_TRUE(vistos.contains(c.mensagem)) << c.caso << ": " << vistos.join(u" | ").toStdString();
        // Compared with the count taken just before this case, so a note stored by a refused save
        // shows up under the case that caused it.
        EXPECT_EQ(notasDoDia(), antes) << c.caso;
    }
}

TEST_F(CabecalhoNotaAvulsa, CategoriaEscolhePaineisEPaginas)
{
    novaNota([&] {
        auto& d = cabecalho();
        escolheCategoria(1083); // a complement that also references a coupon: only the referenced note
        // isHidden reads the panel's own flag. isVisible would also be false when only a parent,
        // such as the window or a page, is not shown, and would prove nothing about the category.
        EXPECT_FALSE(d.PainelNotaReferencia->isHidden());
        EXPECT_TRUE(d.PainelCupomFiscal->isHidden());
        // The window's height follows the panels: 700 with the referenced note's panel, 660
        // further down when both panels are hidden.
        EXPECT_EQ(d.height(), 700);
        escolheCategoria(1084);
        EXPECT_TRUE(d.PainelNotaReferencia->isHidden());
        EXPECT_FALSE(d.PainelCupomFiscal->isHidden());
        // The coupon's equipment: an unknown one refused with its warning, the company's found.
        banco().execute(QStringLiteral("INSERT INTO tulva_pdv.pdv (id_pdv, sequencial_pdv, codigo_empresa, nome) VALUES (1081, 1081, 1, 'Caixa 1')"));
        // The text is set on the box and the exit called by hand. For an unknown number the exit
        // first shows its warning and then throws Abort, which carries no message for the user but
        // stops the focus from leaving. For 1081 it fills both the key and the name of the
        // equipment.
        d.edtEquipamentoECF->setText(QStringLiteral("1082"));
        EXPECT_THROW(d.edtEquipamentoECFExit(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!"));
        d.edtEquipamentoECF->setText(QStringLiteral("1081"));
        d.edtEquipamentoECFExit();
        EXPECT_EQ(campo("SEQUENCIAL_PDV").toInt(), 1081);
        EXPECT_EQ(campo("NOME_PDV").toString(), QStringLiteral("Caixa 1"));
        poe("NUMERO_CUPOM_FISCAL", 55);
        escolheCategoria(1081);
        // Going from category 1084 to 1081 empties the equipment as well as hiding its panel, so a
        // note cannot be stored with coupon data that the user no longer sees.
        EXPECT_TRUE(campo("SEQUENCIAL_PDV").isNull());
        EXPECT_TRUE(d.PainelCupomFiscal->isHidden());
        EXPECT_TRUE(campo("NUMERO_CUPOM_FISCAL").isNull()); // cleared with its panel
        EXPECT_EQ(d.height(), 660);
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Documentos)));
        banco().execute(QStringLiteral("UPDATE tulva_ven.categoria_pedido SET informar_ref_nfe = 1 WHERE sequencial_categoria_pedido = 1081"));
        // Applies the category again by hand, since the UPDATE changed its row and not the choice
        // in the note. The documents page appears only because the row is read anew.
        d.AplicaCategoria();
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Documentos)));
        // No customer: the page does not change.
        d.PageControl1->setCurrentWidget(d.TS_Transporte);
        // The change of page is undone while setCurrentWidget is still running, so the body page
        // is current again as soon as it returns.
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Corpo);
        EXPECT_EQ(ui.texts().last(),
                  QStringLiteral("Cliente não informado, não é permitido mudar de aba antes de informar o cliente!"));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, FechamentoComDivergenciasReabrirESemElas)
{
    // 10801 has no items: closing records the divergence and shows it, the situation unchanged.
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("Fec&har"));
        d.b_conferir_nota->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Divergencias);
        EXPECT_EQ(d.Q_Divergencias->recordCount(), 1);
        EXPECT_EQ(d.Q_Divergencias->field(QStringLiteral("DIVERGENCIA")).asString(), QStringLiteral("Nota sem itens."));
        // Two different things: the dataset's SITUACAO_NOTA shows 'D' for a note with divergences,
        // while the column situacao in the table stays null, as the query after the window closes
        // confirms.
        EXPECT_EQ(campo("SITUACAO_NOTA").toString(), QStringLiteral("D"));
        d.close();
    });
    EXPECT_TRUE(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801")).isNull());

    // 10810 agrees with its item and title: closed for emission ('G'), its freight shared in the
    // same unit.
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5102 WHERE sequencial_nota_saida = 10810"));
    // The note has one item, so that item must receive the whole 12.34 and the check below can
    // read it without adding anything up.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET frete = 12.34 WHERE sequencial_nota_saida = 10810"));
    lista_->B_LocalizaClick();
    // Taken inside the steps, because cabecalho() follows a global pointer that is not to be
    // relied on once B_AlteraClick has returned. It also stays false if the note was not found, so
    // the check cannot pass without the click.
    bool fechou = false;
    alteraNota(10810, [&] {
        cabecalho().b_conferir_nota->click();
        fechou = !cabecalho().isVisible();
    });
    EXPECT_TRUE(fechou);
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10810")).toString(),
              QStringLiteral("G"));
    EXPECT_EQ(valor(QStringLiteral("SELECT valor_frete FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10810")).toDouble(),
              12.34);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = 10810")).toInt(), 0);

    // Reopened: the closed note shows "&Reabrir", read-only; the click opens it again.
    alteraNota(10810, [&] {
        auto& d = cabecalho();
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Reabrir"));
        EXPECT_EQ(d.Fechar1->text(), QStringLiteral("&Reabrir"));
        EXPECT_TRUE(d.edtTotalProdutos->isReadOnly());
        d.b_conferir_nota->click();
        // One button does both jobs: its caption tells which one comes next, and the click that
        // reopens the note has to restore the caption and the write access in the window already
        // open. The customer is the exception, being locked by the title and not by the closing.
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("Fec&har"));
        EXPECT_FALSE(d.edtTotalProdutos->isReadOnly());
        EXPECT_TRUE(d.edtCliente->isReadOnly()); // its title keeps the customer
        d.close();
    });
    EXPECT_TRUE(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10810")).isNull());
}

// The counterpart of the normal close. With category 1085 the same button takes note 10810
// directly to 'I', not to 'G', and its NF-e row goes from 'P' to 'A' along with it. The test then
// follows the one way out of that state, cancelling, first without the right, then declined, then
// confirmed.
TEST_F(CabecalhoNotaAvulsa, CategoriaForaDoSistemaFechaEmitidaEAutorizaONFe)
{
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5102 WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_categoria_pedido = 1085, id_nota_fiscal = 10810 "
                                   "WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, sequencial_nota, serie, codigo_empresa, "
                                   "numero_documento, tipo_documento, emitente) VALUES (10810, 'P', 10810, '1', 1, 1010, 1, 0)"));
    lista_->B_LocalizaClick();
    alteraNota(10810, [&] { cabecalho().b_conferir_nota->click(); });
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10810")).toString(),
              QStringLiteral("I"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 10810")).toString(),
              QStringLiteral("A"));
    // Issued and of an outside-system category: opened view-only with "Cance&la" shown and
    // reachable with the update right; without it cancelling is refused.
    lista_->B_LocalizaClick();
    alteraNota(10810, [&] {
        auto& d = cabecalho();
        EXPECT_TRUE(d.SomenteLeitura());
        EXPECT_TRUE(botaoVisivel(d, d.B_Cancela));
        EXPECT_TRUE(d.B_Cancela->isEnabled());
        // A flag of denial: true takes the update right away. The button was found enabled just
        // before, so the refusal has to come from the check inside the click itself.
        d.NO_Update = true;
        d.B_CancelaClick();
        d.close();
    });
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Usuário sem permissão para cancelar a Nota Fiscal."));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 10810")).toString(),
              QStringLiteral("A"));
    // Lists the justifications passed to cancelar_nfe, the second piece of each recorded argument
    // between '|' signs, in the order of the calls. Without a call string_agg yields NULL, which
    // reads as an empty QString. Two calls would appear joined by a blank, so comparing with a
    // single text also proves that the routine was called once.
    const auto cancelamentos = [&] {
        return valor(QStringLiteral("SELECT string_agg(split_part(argumento, '|', 2), ' ' ORDER BY ordem) FROM tulva_nfe.pkg_nota_fiscal_chamada "
                                    "WHERE rotina = 'cancelar_nfe' AND id_nota = 10810"))
            .toString();
    };
    // With the right: answered No nothing is cancelled; Yes cancels the NF-e with its
    // justification in one unit, the note following it, and the window closes.
    alteraNota(10810, [&] {
        auto& d = cabecalho();
        // One answer serves one question. The No is used up by the first click, and a Yes is
        // queued only after the checks that nothing was cancelled and the window is still open.
        ui.answer(QMessageBox::No);
        d.B_CancelaClick();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja Cancelar a Nota Fiscal?"));
        EXPECT_EQ(cancelamentos(), QString());
        EXPECT_TRUE(d.isVisible());
        ui.answer(QMessageBox::Yes);
        d.B_CancelaClick();
        EXPECT_FALSE(d.isVisible());
    });
    EXPECT_EQ(cancelamentos(), QStringLiteral("Erro na Digitação da Nota Fiscal"));
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10810")).toString(),
              QStringLiteral("C"));
}

TEST_F(CabecalhoNotaAvulsa, SaidasDoClientePesagemPedidoENotaReferenciada)
{
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_pec.pesagem (id_pesagem, codigo_empresa, peso_bruto, peso_liquido, placa, uf_placa, cancelado) VALUES "
        "(1081, 1, 1200, 1000, 'ABC1D23', 'MS', 0), (1082, 1, 900, 800, 'XYZ9K87', 'MT', 1)"));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, situacao, "
                                   "sequencial_romaneio) VALUES (1081, 5501, 1, '2026-01-05', 'A', 77)"));
    novaNota([&] {
        auto& d = cabecalho();
        // Turns an Abort from an exit handler into true, meaning that the focus may not leave. Any
        // other exception passes through and fails the test, so a database error is not mistaken
        // for a refusal.
        const auto recusada = [](const std::function<void()>& saida) {
            try {
                saida();
            } catch (const platform::Abort&) {
                return true;
            }
            return false;
        };
        // The customer: an inactive one cannot be left; an active one brings its name; a company of
        // another line of business hides the rural property, an "AGRI" one allows it.
        poe("CODIGO_CLIENTE", 1082);
        EXPECT_TRUE(recusada([&] { d.edtClienteExit(); }));
        EXPECT_EQ(ui.texts().last(),
                  QStringLiteral("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "));
        poe("CODIGO_CLIENTE", 1081);
        EXPECT_FALSE(recusada([&] { d.edtClienteExit(); }));
        EXPECT_EQ(campo("RAZAO_SOCIAL_CLIENTE").toString(), QStringLiteral("Mercado Avulso Ltda"));
        EXPECT_TRUE(d.edtPropriedade->isHidden());
        // Changed while the header is open. The property shows up only if the second exit of the
        // customer reads the company's line of business again and does not reuse what the first
        // one found.
        banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET ramo_atividade = 'AGRI' WHERE codigo_empresa = 1"));
        d.edtClienteExit();
        EXPECT_FALSE(d.edtPropriedade->isHidden());
        EXPECT_FALSE(d.edtPropriedade->isReadOnly());
        // A weighing fills weights and plate; a cancelled one is cleared with its error.
        d.edtPesagem->onEnter(*d.edtPesagem);
        poe("ID_PESAGEM", 1081);
        d.edtPesagemExit();
        EXPECT_EQ(campo("PESO_LIQUIDO").toDouble(), 1000);
        EXPECT_EQ(campo("PLACA_VEICULO").toString(), QStringLiteral("ABC1D23"));
        // The same weighing again does not read it: what the user typed over it stays.
        poe("PESO_LIQUIDO", 999);
        // The note still holds weighing 1081, the one already read, so the exit leaves the weights
        // alone. A second reading would put 1000 back over the 999 typed by the user.
        d.edtPesagemExit();
        EXPECT_EQ(campo("PESO_LIQUIDO").toDouble(), 999);
        poe("ID_PESAGEM", 1082);
        EXPECT_TRUE(recusada([&] { d.edtPesagemExit(); }));
        EXPECT_EQ(ui.texts().last(), QStringLiteral("ATENÇÃO! Pesagem Balanção informada foi Cancelada."));
        // The refusal also undoes the earlier weighing: the plate that came from 1081 is cleared
        // together with the number, so no data of one weighing stays under another.
        EXPECT_TRUE(campo("ID_PESAGEM").isNull());
        EXPECT_TRUE(campo("PLACA_VEICULO").isNull());
        // The order by its number among the company's open ones.
        d.edtPedido->setText(QStringLiteral("5501"));
        poe("NUMERO_PEDIDO", 5501);
        d.edtPedidoExit();
        EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").toInt(), 1081);
        EXPECT_EQ(campo("SEQUENCIAL_ROMANEIO").toInt(), 77);
        d.edtPedido->setText(QStringLiteral("5502"));
        d.edtPedidoExit();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Pedido inexistente!"));
        // The referenced note by number, species and series; the series blank is refused.
        poe("ESPECIE_REFERENCIADA", QStringLiteral("NFe"));
        poe("SERIE_REFERENCIADA", QVariant());
        d.edtNumeroReferenciada->setText(QStringLiteral("1003"));
        EXPECT_TRUE(recusada([&] { d.NotaReferenciadaExit(); }));
        EXPECT_EQ(ui.texts().last(), QStringLiteral("A série da nota de referência deve ser informada."));
        poe("SERIE_REFERENCIADA", QStringLiteral("1"));
        d.NotaReferenciadaExit();
        // Number 1003, species NFe and series 1 together lead to note 10803, and the exit brings
        // its emission date too. With the series blank the same call stopped before searching.
        EXPECT_EQ(campo("ID_NOTA_FISCAL_REFERENCIA").toInt(), 10803);
        EXPECT_EQ(campo("DATA_EMISSAO_REFERENCIADA").toDate(), QDate(2026, 1, 12));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, EspecieESerieTrazemONumeroDaNumeracaoDosParametros)
{
    // Turns on the numbering by species and series for company 1. After it NF series 2 proposes
    // 52, one past the 51 in use. Going back to NFe series 1 must restore 1001, the number this
    // note already has, and not draw a fresh one.
    banco().execute(QStringLiteral("UPDATE tulva_ven.parametros SET controla_numeracao_nota = 1, identificacao_ambiente_nfe = 2 "
                                   "WHERE codigo_empresa = 1"));
    lista_->B_LocalizaClick();
    alteraNota(10801, [&] { // NFe 1 number 1001
        auto& d = cabecalho();
        poe("ESPECIE", QStringLiteral("NF"));
        poe("SERIE", QStringLiteral("2"));
        d.EspecieSerieExit();
        EXPECT_EQ(campo("NOTA_SAIDA").toLongLong(), 52); // past paper note 10804's 51
        poe("ESPECIE", QStringLiteral("NFe"));
        poe("SERIE", QStringLiteral("1"));
        d.EspecieSerieExit();
        EXPECT_EQ(campo("NOTA_SAIDA").toLongLong(), 1001); // back to the note's own
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, PesquisaDaCategoriaPorF3EscreveECorreASaida)
{
    novaNota([&] {
        auto& d = cabecalho();
        // Registered while the header's own handler is still running; the next modal window to
        // open, here the lookup called by F3, takes it. The same nesting is used wherever a window
        // is opened from the header.
        ui.onModal([&](QDialog& pesquisa) {
            auto* q = pesquisa.findChild<platform::Query*>();
            // EXPECT followed by a return takes the place of ASSERT, whose bare return does not
            // compile in a lambda that must give an int.
            EXPECT_TRUE(q != nullptr);
            if (!q) return int(QDialog::Rejected);
            // Only the categories that allow manual notes, active, for this company: not 1086,
            // 1087 nor 1088 (allowed by a list that does not hold company 1).
            QList<int> oferecidas;
            for (int i = 0; i < q->recordCount(); ++i) oferecidas << q->valueAt(i, q->field(QStringLiteral("Número"))).toInt();
            // Sorted because the lookup's own order is not what is being checked, only which
            // categories it offers.
            std::sort(oferecidas.begin(), oferecidas.end());
            EXPECT_EQ(oferecidas, (QList<int>{1081, 1082, 1083, 1084, 1085}));
            // Locating makes the row current, and accepting the lookup takes the current row. The
            // key event is sent straight to the box, so the header needs no focus for F3 to work.
            EXPECT_TRUE(q->locate(QStringLiteral("Número"), 1082));
            return int(QDialog::Accepted);
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(d.edtCategoria, &f3);
        EXPECT_EQ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").toInt(), 1082);
        EXPECT_EQ(campo("DESCRICAO_CATEGORIA").toString(), QStringLiteral("VENDA MANUAL TALAO"));
        EXPECT_EQ(campo("NOTA_SAIDA").toLongLong(), 1015); // the exit numbered the note
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, NotaGravadaAlteradaDeNovoGuardaACondicao)
{
    // Key and code differ, 1091 against 91, so a save that wrote one into the other's column would
    // be noticed.
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
                                   "descricao) VALUES (1091, 91, '30 DIAS')"));
    const auto gravada = [&] {
        return banco().exec(QStringLiteral("SELECT sequencial_condicao_pagamento, codigo_condicao_pagamento FROM tulva_mat.nota_saida "
                                           "WHERE sequencial_nota_saida = 10801"));
    };
    // The condition typed by its code and saved: its key and its code are the note's.
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        // Only the code is given, as a user would type it. The save has to find the key 1091 that
        // belongs to it and store both.
        poe("CODIGO_CONDICAO_PAGAMENTO", 91);
        d.Grava();
        d.close();
    });
    auto r = gravada();
    EXPECT_EQ(r.value(0, 0).toInt(), 1091);
    EXPECT_EQ(r.value(0, 1).toInt(), 91);
    // Opened again from the list as read after the close, another field changed and saved: the
    // condition stays.
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        // This second save writes from what the list read back after the first. If the code or its
        // description were lost in that reading, saving a mere remark could wipe the payment
        // condition.
        EXPECT_EQ(campo("CODIGO_CONDICAO_PAGAMENTO").toInt(), 91);
        EXPECT_EQ(campo("DESCRICAO_CONDICAO_PAGAMENTO").toString(), QStringLiteral("30 DIAS"));
        poe("OBSERVACOES", QStringLiteral("conferida"));
        d.Grava();
        d.close();
    });
    r = gravada();
    EXPECT_EQ(r.value(0, 0).toInt(), 1091);
    EXPECT_EQ(r.value(0, 1).toInt(), 91);
    EXPECT_EQ(valor(QStringLiteral("SELECT observacoes FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10801")).toString(),
              QStringLiteral("conferida"));
}

TEST_F(CabecalhoNotaAvulsa, TitulosGeradosNaPaginaExcluidosEAvisoDaSoma)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
                                   "descricao) VALUES (1081, 1081, '30/60')"));
    // Two instalments make two titles. The note's total of 100.00 is split into 50.00 each, which
    // is where the 50,00 in the warning comes from once one of them is deleted.
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) "
                                   "VALUES (1081, 1, 30), (1081, 2, 60)"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_condicao_pagamento = 1081, codigo_condicao_pagamento = 1081 "
                                   "WHERE sequencial_nota_saida = 10801"));
    lista_->B_LocalizaClick();
    // Counts the ties in the table, not the rows of the grid, so it tells what is really stored at
    // that moment even while the header is still open.
    const auto titulos = [&] {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 10801")).toInt();
    };
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        EXPECT_FALSE(d.edtCliente->isReadOnly()); // no titles yet
        // The titles' page gives a note without titles its condition's instalments.
        d.PageControl1->setCurrentWidget(d.TS_Titulos);
        // Merely opening the page generated and stored the titles. Entering it is not a read-only
        // action for a note that has a condition and no titles yet.
        EXPECT_EQ(d.Q_Titulo_Receber->recordCount(), 2);
        EXPECT_EQ(titulos(), 2);
        // Works out the customer's access again now that titles exist. They carry the customer's
        // code, so a change in the note would leave the two in disagreement.
        d.AtualizaAcessoCliente();
        EXPECT_TRUE(d.edtCliente->isReadOnly());
        // Deleting one: asked, the title and its tie gone at once, the sum's warning shown.
        ui.answer(QMessageBox::Yes);
        d.B_ExcluiTituloClick();
        EXPECT_EQ(titulos(), 1);
        EXPECT_EQ(d.Q_Titulo_Receber->recordCount(), 1);
        EXPECT_EQ(ui.texts().last(),
                  QStringLiteral("AVISO: O valor total das duplicatas ( 50,00 ) não confere com o total da nota ( 100,00 ) !"));
        // A sum that agrees in cents is silent: 100.00 against 100.004.
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET valor = 100 WHERE sequencial_titulo_receber IN "
                                       "(SELECT sequencial_titulo_receber FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 10801)"));
        // 100.004 is 100.00 in cents and equals the one title left, now worth 100. Comparing the
        // raw values would raise the warning over a difference nobody can see, so Total_Titulo has
        // to compare rounded sums.
        poe("VALOR_TOTAL", 100.004);
        const qsizetype antes = ui.texts().size();
        d.Total_Titulo();
        EXPECT_EQ(ui.texts().size(), antes);
        ui.answer(QMessageBox::No);
        d.close();
    });
}

// "A&diciona" and "M&odifica" of the titles go through the receivables' title window: a new title
// takes the note's values after the window's own defaults, is stored with its tie to the note, and
// changed there; a category that forbids titles refuses the new one with its warning.
TEST_F(CabecalhoNotaAvulsa, TitulosAdicionadosEModificadosPelaJanelaDeTitulos)
{
    // Seeded on top of SetUp's data for the receivables' window. The list is searched again
    // afterwards so that the header opens on rows read after these inserts.
    Semeia(banco(), {"titulos_receber"});
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) "
                                   "VALUES (1081, 'DUP', 'DUPLICATA MANUAL')"));
    lista_->B_LocalizaClick();
    const auto titulos = [&] {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 10801")).toInt();
    };
    QString chave;
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        // Loads the titles without changing the page. Note 10801 has none, so there is no current
        // title and changing one stays disabled, while adding is allowed.
        d.AbreTitulos();
        ASSERT_TRUE(d.B_AdicionaTitulo->isEnabled());
        EXPECT_FALSE(d.B_ModificaTitulo->isEnabled()); // no title yet
        ui.onModal([&](QDialog& janela) {
            // The cast to a reference throws std::bad_cast if some other window opened, which ends
            // the test at once instead of working on the wrong type.
            auto& detalhe = dynamic_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(janela);
            platform::Query& t = *detalhe.MainTable;
            // Two sources meet in the new record. The window first sets its defaults, such as
            // SITUACAO_APROVACAO 'P', and the note's values go over them: origin 'F', customer
            // 1081, company 1. In the opposite order the defaults would overwrite what the note
            // supplied.
            EXPECT_EQ(t.field(QStringLiteral("ORIGEM")).asString(), QStringLiteral("F"));
            EXPECT_EQ(t.field(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 1081);
            EXPECT_EQ(t.field(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 1);
            EXPECT_EQ(t.field(QStringLiteral("CODIGO_ESPECIE")).asString(), QStringLiteral("DUP"));
            EXPECT_EQ(t.field(QStringLiteral("CODIGO_INDICE")).asInteger(), 108);
            EXPECT_EQ(t.field(QStringLiteral("SITUACAO_APROVACAO")).asString(), QStringLiteral("P")) << "the window's defaults ran";
            // The origin is fixed and "&Novo" is hidden, so this run can only produce the one
            // title that belongs to the note.
            EXPECT_FALSE(detalhe.RG_Origem->isEnabled());
            // isVisibleTo asks whether the button would show if the window did, so the result does
            // not depend on the window being on screen at this moment.
            EXPECT_FALSE(detalhe.B_Novo->isVisibleTo(&detalhe));
            t.field(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("1001-1"));
            t.field(QStringLiteral("CODIGO_EMPENHO")).setValue(1);
            t.field(QStringLiteral("VALOR")).setValue(60);
            t.field(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setValue(QDate(2026, 2, 10));
            t.field(QStringLiteral("DATA_VENCIMENTO")).setValue(QDate(2026, 2, 10));
            // Kept as text before the save, since the record is out of reach once the window has
            // closed. The query at the end casts it back to numeric to find the title.
            chave = t.field(QStringLiteral("CHAVE")).asString();
            detalhe.B_Grava->click();
            // Closing is the sign that the save succeeded; a refused one leaves the window open.
            // The messages shown so far are added to the failure, as the reason is usually among
            // them.
            EXPECT_FALSE(detalhe.isVisible()) << ui.texts().join(QStringLiteral(" | ")).toStdString();
            return int(QDialog::Accepted);
        });
        d.B_AdicionaTitulo->click();
        EXPECT_EQ(titulos(), 1) << ui.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(d.Q_Titulo_Receber->recordCount(), 1);
        EXPECT_TRUE(d.B_ModificaTitulo->isEnabled());
        EXPECT_TRUE(d.edtCliente->isReadOnly()); // the note keeps its customer now
        EXPECT_EQ(ui.texts().last(),
                  QStringLiteral("AVISO: O valor total das duplicatas ( 60,00 ) não confere com o total da nota ( 100,00 ) !"));

        ui.onModal([&](QDialog& janela) {
            auto& detalhe = dynamic_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(janela);
            EXPECT_EQ(detalhe.MainTable->field(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("1001-1"));
            detalhe.MainTable->field(QStringLiteral("VALOR")).setValue(100);
            detalhe.B_Grava->click();
            return int(QDialog::Accepted);
        });
        const qsizetype antes = ui.texts().size();
        d.B_ModificaTitulo->click();
        EXPECT_EQ(ui.texts().size(), antes) << "the sum agrees now"; 
        ui.answer(QMessageBox::No);
        d.close();
    });
    ASSERT_FALSE(chave.isEmpty());
    // Joins the title to its tie, so the one row expected proves both that the title was stored
    // and that it is tied exactly once, to note 10801.
    auto r = banco().exec(QStringLiteral("SELECT t.valor, t.origem, r.sequencial_nota_saida FROM tulva_fin.titulo_receber t "
                                         "JOIN tulva_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                                         "WHERE t.sequencial_titulo_receber = CAST(:c AS numeric)"),
                          {{QStringLiteral("c"), chave}});
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toDouble(), 100);
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("F"));
    EXPECT_EQ(r.value(0, 2).toInt(), 10801);

    // A category that forbids titles: the warning, no window, nothing stored.
    banco().execute(QStringLiteral("UPDATE tulva_ven.categoria_pedido SET obrigatorio_titulo_receber = 2 WHERE sequencial_categoria_pedido = 1081"));
    lista_->B_LocalizaClick();
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        d.AbreTitulos();
        d.B_AdicionaTitulo->click();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Atenção! Para esta Categoria de Saída está configurado que não é permitido "
                                                     "lançamento de Título a Receber! Verifique!"));
        d.close();
    });
    // The title stored earlier is still the only one. No modal handler was registered for the
    // click, since the category has to stop it before the title window opens.
    EXPECT_EQ(titulos(), 1);
}

// The titles' and the tax lines' pop-up menus: their entries and keys, each entry taking its
// button's state when the menu pops up; with the list focused its keys work (Insert adds, Enter
// modifies, Ctrl+Del deletes, Alt+R reprocesses) and press nothing while the button is disabled.
TEST_F(CabecalhoNotaAvulsa, MenusDosTitulosEDaTributacaoComSuasTeclas)
{
    semeiaTributacao();
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, "
                                   "descricao) VALUES (1081, 1081, '30/60')"));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) "
                                   "VALUES (1081, 1, 30), (1081, 2, 60)"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_condicao_pagamento = 1081, codigo_condicao_pagamento = 1081 "
                                   "WHERE sequencial_nota_saida = 10801"));
    lista_->B_LocalizaClick();
    const auto titulos = [&] {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 10801")).toInt();
    };
    // Shows the tax lines as type and origin: "1/A" is type 1 generated by the system, "6/M" type
    // 6 typed by hand. A line without an origin counts as 'M'.
    const auto linhas = [&] {
        return valor(QStringLiteral("SELECT string_agg(codigo_tipo_imposto || '/' || COALESCE(origem, 'M'), ' ' ORDER BY codigo_tipo_imposto) "
                                    "FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810")).toString();
    };
    // What the menu shows as it pops up over its list: caption, key, enabled.
    const auto entradas = [](platform::DBGrid* grade, QMenu* menu) {
        // Emitting the grid's signal runs the same slot as a right click, which refreshes the
        // entries before the menu appears. The menu is hidden again before returning, because an
        // open pop-up would take the key presses that follow.
        emit grade->customContextMenuRequested(QPoint(5, 5));
        QStringList e;
        for (QAction* a : menu->actions())
            if (a->isVisible()) e << a->text() + u' ' + a->shortcut().toString() + (a->isEnabled() ? u" on"_s : u" off"_s);
        menu->hide();
        return e;
    };
    const auto ativa = [](QDialog& janela, QWidget* foco) {
        // Qt honours shortcuts only in the active window, so the window is activated and waited
        // for before the grid gets the focus. Without the wait the first key could be lost.
        QApplication::setActiveWindow(&janela);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&janela));
        foco->setFocus();
    };
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        d.PageControl1->setCurrentWidget(d.TS_Titulos); // the condition's two instalments
        ASSERT_EQ(titulos(), 2);
        EXPECT_EQ(entradas(d.grdTitulos, d.PopupTitulos),
                  QStringList({u"A&diciona Ins on"_s, u"M&odifica Return on"_s, u"E&xclui Ctrl+Del on"_s}));
        ativa(d, d.grdTitulos);
        // Enter presses "M&odifica" on the current title, Insert types a new one in the title window;
        // the window's own Insert ("&Novo") does not run.
        int modificas = 0;
        // Counts clicks of the button itself, which shows that the key goes through the button and
        // therefore obeys its enabled state. It is disconnected right after the key, so later
        // clicks are not added.
        const auto espia = QObject::connect(d.B_ModificaTitulo, &QPushButton::clicked, [&] { ++modificas; });
        QTest::keyClick(d.grdTitulos, Qt::Key_Return);
        QObject::disconnect(espia);
        EXPECT_EQ(modificas, 1);
        QString aberta;
        ui.onModal([&aberta](QDialog& janela) {
            auto* detalhe = dynamic_cast<receivables::TF_Titulo_Receber_Novo_Detalhe*>(&janela);
            // "novo" is recorded only for the title window in Insert state. For anything else the
            // window's name is kept, so a failed comparison says which window the key opened by
            // mistake.
            aberta = detalhe && detalhe->MainTable->state() == platform::DatasetState::Insert ? u"novo"_s : janela.objectName();
            return int(QDialog::Rejected);
        });
        d.grdTitulos->setFocus();
        QTest::keyClick(d.grdTitulos, Qt::Key_Insert);
        EXPECT_EQ(aberta, u"novo"_s);
        EXPECT_TRUE(d.isVisible());
        // Ctrl+Del deletes the current title after the question, each in its unit.
        for (int i = 0; i < 2; ++i) {
            // Each deletion asks its own question, so one Yes is queued per pass. The focus goes
            // back to the grid each time, as the question or the refreshed list may have taken it
            // and the key acts only there.
            ui.answer(QMessageBox::Yes);
            d.grdTitulos->setFocus();
            QTest::keyClick(d.grdTitulos, Qt::Key_Delete, Qt::ControlModifier);
        }
        EXPECT_EQ(titulos(), 0);
        EXPECT_TRUE(ui.texts().contains(u"Deseja excluir registro?"_s));
        // With the last title gone, changing and deleting are off and adding stays on: the menu
        // repeats the buttons' state at the moment it pops up, not the one it had before.
        EXPECT_EQ(entradas(d.grdTitulos, d.PopupTitulos),
                  QStringList({u"A&diciona Ins on"_s, u"M&odifica Return off"_s, u"E&xclui Ctrl+Del off"_s}));
        const int janelas = ui.modalRuns();
        d.grdTitulos->setFocus();
        QTest::keyClick(d.grdTitulos, Qt::Key_Return);
        EXPECT_EQ(ui.modalRuns(), janelas) << "no title to change";
        ui.answer(QMessageBox::No);
        d.close();
    });
    alteraNota(10810, [&] {
        auto& d = cabecalho();
        d.PageControl1->setCurrentWidget(d.TS_Tributacao);
        d.B_ReprocessarClick();
        ASSERT_EQ(linhas(), u"1/A"_s);
        // An NF-e company's automatic line: neither changed nor deleted, from the menu or its keys.
        EXPECT_EQ(entradas(d.grdTributacao, d.PopupTributacao),
                  QStringList({u"A&diciona Ins on"_s, u"M&odifica Return off"_s, u"E&xclui Ctrl+Del off"_s,
                               u"&Reprocessar Alt+R on"_s}));
        ativa(d, d.grdTributacao);
        // Neither key may open a window or ask anything on the automatic line, so the number of
        // modal runs has to stay the same and the line has to survive.
        const int janelas = ui.modalRuns();
        QTest::keyClick(d.grdTributacao, Qt::Key_Return);
        QTest::keyClick(d.grdTributacao, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(ui.modalRuns(), janelas);
        EXPECT_EQ(linhas(), u"1/A"_s);
        // Alt+R generates the lines again; Insert types a new line in the tax-line window.
        banco().execute(QStringLiteral("DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810"));
        // The line was deleted by SQL first; had it still been there, finding "1/A" after Alt+R
        // would not show that the key did anything.
        d.grdTributacao->setFocus();
        QTest::keyClick(d.grdTributacao, Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(linhas(), u"1/A"_s);
        QString aberta;
        ui.onModal([&](QDialog& janela) {
            aberta = janela.objectName();
            return int(QDialog::Rejected);
        });
        d.grdTributacao->setFocus();
        QTest::keyClick(d.grdTributacao, Qt::Key_Insert);
        EXPECT_EQ(aberta, u"F_Nota_Avulsa_Detalhe_Tributacao"_s);
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, TributacaoGeradaReprocessadaELinhasConferidas)
{
    semeiaTributacao();
    const auto linhas = [&] {
        return valor(QStringLiteral("SELECT string_agg(codigo_tipo_imposto || '/' || COALESCE(origem, 'M'), ' ' ORDER BY codigo_tipo_imposto) "
                                    "FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810")).toString();
    };
    alteraNota(10810, [&] {
        auto& d = cabecalho();
        d.PageControl1->setCurrentWidget(d.TS_Tributacao);
        EXPECT_FALSE(d.B_Reprocessar->isHidden()); // a company of country 55
        // An NF-e company: reprocessing generates at once, without asking.
        const qsizetype perguntas = ui.texts().size();
        // Generates at once because the company issues NF-e. The end of this test sets utiliza_nfe
        // to 0 on the open window and then expects a question before anything is generated.
        d.B_ReprocessarClick();
        EXPECT_EQ(ui.texts().size(), perguntas);
        EXPECT_EQ(linhas(), QStringLiteral("1/A"));
        // Its automatic line cannot be deleted.
        EXPECT_FALSE(d.B_ExcluiTributacao->isEnabled());
        // A line typed by hand: the generated types and a nature of another state refused, a tax
        // of the country stored with its names.
        platform::Query& t = *d.Q_Tributacao;
        // Types one line and tries to post it. A refusal arrives as Abort after its message: the
        // line is cancelled so that it does not stay pending for the next call, and the message is
        // returned. An empty result means the line was accepted and is still only in the dataset.
        const auto linha = [&](int tipo, double natureza) {
            t.append();
            t.field(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(tipo);
            t.field(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(natureza);
            try {
                t.post();
            } catch (const platform::Abort&) {
                t.cancel();
                return ui.texts().last();
            }
            return QString();
        };
        // One reason per case. Type 1 is generated by the system; 6101 is a nature for other
        // states while company and note are both in MS; 9999 is no nature at all; type 8 was never
        // created. Only type 6 with nature 5101 passes.
        EXPECT_EQ(linha(1, 5101), QStringLiteral("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"));
        EXPECT_EQ(linha(6, 6101), QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"));
        EXPECT_EQ(linha(6, 9999), QStringLiteral("Natureza de Operação inexistente !"));
        EXPECT_EQ(linha(8, 5101), QStringLiteral("Tipo imposto inválido !"));
        EXPECT_EQ(linha(6, 5101), QString());
        EXPECT_EQ(t.field(QStringLiteral("CODIGO_NOME_NATUREZA_OPERACAO")).asString(), QStringLiteral("5101.0 - Venda de produção"));
        EXPECT_EQ(t.field(QStringLiteral("DESCRICAO_TIPO_TRIBUTACAO")).asString(), QStringLiteral("Tributado"));
        {
            // applyUpdates sends the pending line inside a unit of its own, and commitUpdates
            // marks it as stored only after the unit has committed. The other way round, a failed
            // commit would leave the dataset claiming a row that the table does not have.
            platform::Transaction unidade(banco());
            t.applyUpdates();
            unidade.commit();
            t.commitUpdates();
        }
        EXPECT_EQ(linhas(), QStringLiteral("1/A 6/M"));
        // The typed line can be deleted; reprocessing keeps it.
        d.AbreTributacao();
        ASSERT_TRUE(t.locate(QStringLiteral("CODIGO_TIPO_IMPOSTO"), 6));
        EXPECT_TRUE(d.B_ExcluiTributacao->isEnabled());
        d.B_ReprocessarClick();
        EXPECT_EQ(linhas(), QStringLiteral("1/A 6/M"));
        // Reprocessing may have moved the current row or replaced the lines, so they are read and
        // located again. The deletion acts on whichever line is current.
        d.AbreTributacao();
        ASSERT_TRUE(t.locate(QStringLiteral("CODIGO_TIPO_IMPOSTO"), 6));
        ui.answer(QMessageBox::Yes);
        d.B_ExcluiTributacaoClick();
        EXPECT_EQ(linhas(), QStringLiteral("1/A"));
        // A company without NF-e and a note without lines: reprocessing asks first.
        banco().execute(QStringLiteral("DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810"));
        // Set directly on the window to stand for a company without NF-e, after the lines were
        // removed. Answered No, the note must stay without lines; answered Yes, the automatic one
        // comes back.
        d.utiliza_nfe = 0;
        ui.answer(QMessageBox::No);
        d.GerarTributacaoNota(true);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Atenção! O sistema irá reprocessar a Tributação Saída! Deseja continuar?"));
        EXPECT_EQ(linhas(), QString());
        ui.answer(QMessageBox::Yes);
        d.GerarTributacaoNota(true);
        EXPECT_EQ(linhas(), QStringLiteral("1/A"));
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, LinhaDeTributacaoDigitadaNaSuaJanela)
{
    semeiaTributacao();
    // IPI is an outgoing tax of the country like the others, so only the rule that generated types
    // may not be typed can keep it out. The lookup further down has to offer 6 alone, leaving out
    // 1 and 2 as generated and 7 as not outgoing.
    banco().execute(QStringLiteral("INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, saida) VALUES (2, 'IPI', 1)"));
    banco().execute(QStringLiteral("INSERT INTO tulva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto) VALUES (1081, 2)"));
    const auto linhas = [&] {
        // Each line reads type, kind of taxation, base, rate and tax: "6/1/100.01/12.00/12.00" is
        // type 6, taxed, 12 % of 100.01.
        return valor(QStringLiteral(
                         "SELECT string_agg(codigo_tipo_imposto || '/' || codigo_tipo_tributacao || '/' || base_calculo || '/' || "
                         "aliquota || '/' || imposto_debitado, ' ' ORDER BY codigo_tipo_imposto) "
                         "FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810"))
            .toString();
    };
    // The rows a lookup offers, by one of its columns.
    const auto oferecidos = [](QDialog& pesquisa, const char* coluna) {
        // Reads the rows by index, which leaves the lookup's current row alone. If the window
        // holds no query the list comes back empty and the caller's comparison fails.
        QList<int> r;
        if (auto* q = pesquisa.findChild<platform::Query*>())
            for (int i = 0; i < q->recordCount(); ++i) r << q->valueAt(i, q->field(QString::fromUtf8(coluna))).toInt();
        return r;
    };
    alteraNota(10810, [&] {
        auto& d = cabecalho();
        d.PageControl1->setCurrentWidget(d.TS_Tributacao);
        ASSERT_TRUE(d.B_AdicionaTributacao->isEnabled());
        platform::Query& t = *d.Q_Tributacao;
        // Reads the header's Q_Tributacao, the dataset that the tax window edits too, so a value
        // changed by the window's controls can be seen here without asking the window.
        const auto f = [&](const char* c) { return t.field(QString::fromLatin1(c)).value(); };
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Tributacao&>(janela);
            EXPECT_EQ(t.state(), platform::DatasetState::Insert);
            EXPECT_EQ(f("CODIGO_TIPO_TRIBUTACAO").toInt(), 1);
            // The nature: one of another state refused at its exit; the lookup offers the
            // natures inside the state; the chosen one named in upper case.
            t.field(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(6101);
            EXPECT_THROW(w.edtNaturezaOperacaoExit(), platform::Abort);
            EXPECT_EQ(ui.texts().last(), QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!"));
            ui.onModal([&](QDialog& pesquisa) {
                EXPECT_EQ(oferecidos(pesquisa, "Código"), QList<int>{5101});
                auto* q = pesquisa.findChild<platform::Query*>();
                // Accepts only if the wanted row was found. Accepting regardless would take
                // whatever row happened to be current.
                return int(q && q->locate(QStringLiteral("Código"), 5101) ? QDialog::Accepted : QDialog::Rejected);
            });
            QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(w.edtNaturezaOperacao, &f3);
            EXPECT_EQ(f("CODIGO_NATUREZA_OPERACAO").toInt(), 5101);
            EXPECT_EQ(f("NOME_NATUREZA_OPERACAO").toString(), QStringLiteral("VENDA DE PRODUÇÃO"));
            // IPI: no description (a generated type), no tax substitution; exempt, it takes a
            // corresponding rate and zeroes its rate and value; taxed, the corresponding rate goes.
            t.field(QStringLiteral("CODIGO_TIPO_IMPOSTO")).setValue(2);
            w.edtTipoImpostoExit();
            EXPECT_TRUE(f("DESCRICAO_TIPO_IMPOSTO").isNull());
            const QList<QRadioButton*> opcoes = w.rgTipoTributacao->findChildren<QRadioButton*>();
            EXPECT_EQ(opcoes.size(), 4);
            // EXPECT does not stop the lambda, so this return keeps opcoes[3] below from reaching
            // past the end of a shorter list.
            if (opcoes.size() != 4) return int(QDialog::Rejected);
            EXPECT_FALSE(opcoes[3]->isEnabled());
            // A rate and a tax that are not zero go in first; otherwise the zeros expected after
            // choosing "exempt" would prove nothing.
            t.field(QStringLiteral("ALIQUOTA")).setValue(5);
            t.field(QStringLiteral("IMPOSTO_DEBITADO")).setValue(7);
            // The group counts from 0 and the stored code from 1, so index 1 becomes code 2. The
            // fourth button does not follow this: the substitution line further down carries code
            // 5.
            w.rgTipoTributacao->setItemIndex(1);
            EXPECT_EQ(f("CODIGO_TIPO_TRIBUTACAO").toInt(), 2);
            EXPECT_EQ(w.lblBaseCalculo->text(), QStringLiteral("Valor Isentas"));
            EXPECT_EQ(f("ALIQUOTA").toDouble(), 0);
            EXPECT_EQ(f("IMPOSTO_DEBITADO").toDouble(), 0);
            EXPECT_TRUE(w.edtAliquota->isReadOnly());
            EXPECT_FALSE(w.edtAliquotaCorrespondente->isReadOnly());
            // The corresponding rate belongs to the untaxed kinds. Its 12 survives the move from
            // index 1 to index 2 and is cleared on the return to index 0, where the ordinary rate
            // opens again in its place.
            t.field(QStringLiteral("ALIQUOTA_ICMS_CORRESP")).setValue(12);
            w.rgTipoTributacao->setItemIndex(2);
            EXPECT_EQ(w.lblBaseCalculo->text(), QStringLiteral("Valor Outras"));
            EXPECT_EQ(f("ALIQUOTA_ICMS_CORRESP").toDouble(), 12);
            w.rgTipoTributacao->setItemIndex(0);
            EXPECT_EQ(w.lblBaseCalculo->text(), QStringLiteral("Base Cálculo"));
            EXPECT_TRUE(f("ALIQUOTA_ICMS_CORRESP").isNull());
            EXPECT_TRUE(w.edtAliquotaCorrespondente->isReadOnly());
            EXPECT_FALSE(w.edtAliquota->isReadOnly());
            // A generated type is refused by the save, the window kept open and nothing stored.
            w.B_Grava->click();
            // The exit accepted type 2 without a word and only left its description empty. The
            // refusal comes with the save, which must then keep the window and write nothing.
            EXPECT_EQ(ui.texts().last(), QStringLiteral("Tipo imposto inválido, não é permitido cadastrar manualmente o imposto informado!"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(linhas(), QString());
            // The tax-type lookup offers the country's outgoing taxes that may be typed.
            ui.onModal([&](QDialog& pesquisa) {
                EXPECT_EQ(oferecidos(pesquisa, "Código"), QList<int>{6});
                auto* q = pesquisa.findChild<platform::Query*>();
                return int(q && q->locate(QStringLiteral("Código"), 6) ? QDialog::Accepted : QDialog::Rejected);
            });
            w.b_tipo_imposto->click();
            EXPECT_EQ(f("CODIGO_TIPO_IMPOSTO").toInt(), 6);
            EXPECT_EQ(f("DESCRICAO_TIPO_IMPOSTO").toString(), QStringLiteral("FUNRURAL"));
            // The rate's exit: 12 % of 100.005 is 12.00.
            t.field(QStringLiteral("BASE_CALCULO")).setValue(100.005);
            t.field(QStringLiteral("ALIQUOTA")).setValue(12);
            w.edtAliquotaExit();
            EXPECT_DOUBLE_EQ(f("IMPOSTO_DEBITADO").toDouble(), 12.00);
            SalvaRetrato(w, QStringLiteral("tributacao-nota-manual.png"));
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible()) << ui.texts().join(QStringLiteral(" | ")).toStdString();
            return int(QDialog::Accepted);
        });
        d.B_AdicionaTributacao->click();
        // The base typed as 100.005 is read back from the table with two decimals, as 100.01. The
        // tax is what the rate's exit worked out: 100.005 times 12 over 100 is 12.0006, in cents
        // 12.00.
        EXPECT_EQ(linhas(), QStringLiteral("6/1/100.01/12.00/12.00")) << ui.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(t.recordCount(), 1);
        SalvaRetrato(d, QStringLiteral("cabecalho-nota-manual-tributacao.png"));

        // A tax-substitution line typed before: opened to be changed it keeps its tax, the rate
        // read-only and the value open; closed unchanged, nothing asked and nothing written.
        banco().execute(QStringLiteral(
            "INSERT INTO tulva_fis.tributacao_saida (sequencial_tributacao_saida, sequencial_nota_saida, codigo_natureza_operacao, "
            "codigo_tipo_imposto, codigo_tipo_tributacao, base_calculo, aliquota, imposto_debitado, origem) "
            "VALUES (nextval('tulva_fis.sq_tributacao_saida'), 10810, 5101, 1, 5, 250, 0, 30, 'M')"));
        // The line was inserted by SQL, so the dataset has to be read again before it can be
        // located. The button's state then follows this line, typed by hand and therefore open to
        // change.
        d.AbreTributacao();
        ASSERT_TRUE(t.locate(QStringLiteral("CODIGO_TIPO_IMPOSTO"), 1));
        ASSERT_TRUE(d.B_ModificaTributacao->isEnabled());
        const qsizetype perguntas = ui.texts().size();
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Tributacao&>(janela);
            EXPECT_EQ(t.state(), platform::DatasetState::Edit);
            EXPECT_EQ(f("IMPOSTO_DEBITADO").toDouble(), 30);
            EXPECT_TRUE(w.edtAliquota->isReadOnly());
            EXPECT_FALSE(w.edtImpostoDebitado->isReadOnly());
            EXPECT_TRUE(w.rgTipoTributacao->findChildren<QRadioButton*>()[3]->isEnabled());
            // The record is already in Edit state but nothing in it was altered. Closing has to go
            // by real changes, not by the state, or it would ask the user about a line that was
            // only looked at.
            w.close();
            return int(QDialog::Rejected);
        });
        d.B_ModificaTributacao->click();
        EXPECT_EQ(ui.texts().size(), perguntas) << ui.texts().join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(linhas(), QStringLiteral("1/5/250.00/0.00/30.00 6/1/100.01/12.00/12.00"));
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, ContainersDaNotaPelaSuaJanela)
{
    const auto containers = [&] {
        return valor(QStringLiteral("SELECT string_agg(numero_os || '/' || numero_container || '/' || tipo_container, ' ' "
                                    "ORDER BY id_nota_saida_ordem_servico) FROM tulva_mat.nota_saida_ordem_servico "
                                    "WHERE sequencial_nota_saida = 10801"))
            .toString();
    };
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        d.AbreContainer();
        ASSERT_TRUE(d.B_AdicionaContainer->isEnabled());
        EXPECT_FALSE(d.B_ModificaContainer->isEnabled()); // no container yet
        platform::Query& c = *d.Q_Container;
        const auto poeContainer = [&](const char* os, const char* numero, const char* tipo) {
            // A null pointer becomes a null field and a text of blanks stays as typed, so the
            // refusals below cover both ways of leaving a value out.
            for (auto [coluna, v] : {std::pair{"NUMERO_OS", os}, {"NUMERO_CONTAINER", numero}, {"TIPO_CONTAINER", tipo}})
                c.field(QString::fromLatin1(coluna)).setValue(v ? QVariant(QString::fromLatin1(v)) : QVariant());
        };
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Container&>(janela);
            // The note's key and the container's own key are filled before the user types
            // anything; the save needs only the three values of the form.
            EXPECT_EQ(c.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asInteger(), 10801);
            EXPECT_FALSE(c.field(QStringLiteral("ID_NOTA_SAIDA_ORDEM_SERVICO")).isNull());
            EXPECT_EQ(w.cbTipoContainer->count(), 5); // the types of V_TIPO_CONTAINER
            // Each of the three is required, in this order; blanks count as empty.
            const struct {
                const char *os, *numero, *tipo, *mensagem;
            } recusas[] = {{"  ", "MSCU1234567", "45R1", "O Número OS deve ser informado!"},
                           {"OS-77", nullptr, "45R1", "O Número Container deve ser informado!"},
                           {"OS-77", "MSCU1234567", " ", "O Tipo Container deve ser informado!"}};
            for (const auto& r : recusas) {
                // Every row spoils one field and fills the other two, so the message can only come
                // from that field. The window stays open throughout, which lets the accepted
                // values be typed in the same run.
                poeContainer(r.os, r.numero, r.tipo);
                w.B_Grava->click();
                EXPECT_EQ(ui.texts().last(), QString::fromUtf8(r.mensagem));
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(containers(), QString());
            }
            poeContainer("OS-77", "MSCU1234567", "45R1");
            // Writing the code to the field is enough for the combo to show the description that
            // belongs to it.
            EXPECT_EQ(w.cbTipoContainer->currentText(), QStringLiteral("40' HIGH CUBE REEFER"));
            SalvaRetrato(w, QStringLiteral("container-nota-manual.png"));
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible()) << ui.texts().join(QStringLiteral(" | ")).toStdString();
            return int(QDialog::Accepted);
        });
        d.B_AdicionaContainer->click();
        EXPECT_EQ(containers(), QStringLiteral("OS-77/MSCU1234567/45R1"));
        EXPECT_TRUE(d.B_ModificaContainer->isEnabled());
        // The description is not stored by the note's window; it appears once the line has been
        // saved and shown in the header's list, like the one the combo displayed for 45R1.
        EXPECT_EQ(c.field(QStringLiteral("DESCRICAO_TIPO_CONTAINER")).asString(), QStringLiteral("40' HIGH CUBE REEFER"));
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Container&>(janela);
            EXPECT_EQ(c.state(), platform::DatasetState::Edit);
            c.field(QStringLiteral("TIPO_CONTAINER")).setValue(QStringLiteral("22R1"));
            w.B_Grava->click();
            return int(QDialog::Accepted);
        });
        d.B_ModificaContainer->click();
        EXPECT_EQ(containers(), QStringLiteral("OS-77/MSCU1234567/22R1"));
        ui.answer(QMessageBox::Yes);
        d.B_ExcluiContainer->click();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(containers(), QString());
        EXPECT_FALSE(d.B_ExcluiContainer->isEnabled());
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, DescontosDoCorpoDaNotaPelaSuaJanela)
{
    const auto descontos = [&] {
        return valor(QStringLiteral("SELECT string_agg(tipo_desconto || '/' || percentual || '/' || valor, ' ' "
                                    "ORDER BY id_nota_saida_desconto) FROM tulva_mat.nota_saida_desconto "
                                    "WHERE sequencial_nota_saida = 10801"))
            .toString();
    };
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        ASSERT_TRUE(d.AdicionaDesconto1->isEnabled());
        EXPECT_FALSE(d.ExcluiDesconto1->isEnabled()); // no discount yet
        // Taken from the note instead of being written as a number, so the expected discount
        // follows the seed. It must be above zero, as a percentage of nothing would be 0 with any
        // formula.
        const double produtos = campo("TOTAL_PRODUTOS").toDouble();
        ASSERT_GT(produtos, 0);
        platform::Query& t = *d.Q_Desconto;
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<manual_notes::TF_Nota_Avulsa_Detalhe_Desconto&>(janela);
            EXPECT_EQ(t.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asInteger(), 10801);
            // The four kinds side by side on one row.
            w.rgTipo->layout()->activate();
            const auto tipos = w.rgTipo->findChildren<QRadioButton*>();
            EXPECT_EQ(tipos.size(), 4);
            // Positions count only once the layout has been activated. An equal y puts the four on
            // one row, and an x that grows with each button puts them from left to right in their
            // own order.
            for (int i = 1; i < tipos.size(); ++i) {
                EXPECT_EQ(tipos[i]->y(), tipos[0]->y()) << tipos[i]->text().toStdString();
                EXPECT_GT(tipos[i]->x(), tipos[i - 1]->x()) << tipos[i]->text().toStdString();
            }
            w.rgTipo->setItemIndex(2); // "Concedido"
            t.field(QStringLiteral("PERCENTUAL")).setValue(2.5);
            w.edtPercentualExit();
            // The exit turns the percentage into a value over the products' total: 2.5 % of 200
            // would give 5.
            EXPECT_DOUBLE_EQ(t.field(QStringLiteral("VALOR")).asFloat(), 2.5 * produtos / 100);
            SalvaRetrato(w, QStringLiteral("desconto-nota-manual.png"));
            w.B_Grava->click();
            EXPECT_FALSE(w.isVisible()) << ui.texts().join(QStringLiteral(" | ")).toStdString();
            return int(QDialog::Accepted);
        });
        d.AdicionaDesconto1->trigger();
        // The database prints the value with two decimals, so the expected text is formatted the
        // same way. Index 2 of the group is stored as "CO".
        const QString esperado = QStringLiteral("CO/2.50/") + QString::number(2.5 * produtos / 100, 'f', 2);
        EXPECT_EQ(descontos(), esperado);
        EXPECT_EQ(t.field(QStringLiteral("DESCRICAO_TIPO")).asString(), QStringLiteral("Concedido"));
        EXPECT_TRUE(d.ExcluiDesconto1->isEnabled());
        // Answered No first: the discount has to be there still before the Yes is queued. The
        // action stays enabled in between, as the line is unchanged.
        ui.answer(QMessageBox::No);
        d.ExcluiDesconto1->trigger();
        EXPECT_EQ(descontos(), esperado);
        ui.answer(QMessageBox::Yes);
        d.ExcluiDesconto1->trigger();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja excluir registro?"));
        EXPECT_EQ(descontos(), QString());
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, DocumentosReferenciadosEscolhidosOuPorChave)
{
    // Documents of customer 1081's entity: 20001 outgoing of five days ago, 20002 outgoing of two
    // months ago, 20003 an entry of two days ago, 20004 the note's own NF-e.
    for (const char* sql : {
             "UPDATE tulva_ven.entidade SET codigo_entidade = 1081 WHERE id_entidade = 1081",
             "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, tipo_documento, modelo, especie, serie, numero_documento, categoria, "
             "data_emissao, valor_total, chave_acesso, id_entidade_dest, sequencial_nota) VALUES "
             "(20001, 1, '55', 'NFe', '1', 501, 'VENDA', CAST(now() AS date) - 5, 150.00, '50261204252011000110550010000005011000005011', 1081, NULL), "
             "(20002, 1, '55', 'NFe', '1', 502, 'VENDA', CAST(now() AS date) - 60, 10.00, NULL, 1081, NULL), "
             "(20003, 0, '55', 'NFe', '3', 77, 'COMPRA', CAST(now() AS date) - 2, 20.00, NULL, 1081, NULL), "
             "(20004, 1, '55', 'NFe', '1', 1001, 'VENDA', CAST(now() AS date) - 1, 100.00, NULL, 1081, 10801)"})
        banco().execute(QString::fromUtf8(sql));
    // One text for both kinds of reference: the id for a document of the system, the access key
    // for one of another issuer, in the order they were added.
    const auto referenciados = [&] {
        return valor(QStringLiteral("SELECT string_agg(COALESCE(CAST(id_nota_fiscal_referenciada AS text), chave_acesso), ' ' "
                                    "ORDER BY id_nota_saida_documentos) FROM tulva_mat.nota_saida_documentos "
                                    "WHERE sequencial_nota_saida = 10801"))
            .toString();
    };
    using manual_notes::TF_Nota_Avulsa_Detalhe_Documentos_Referenciados;
    const auto achados = [](TF_Nota_Avulsa_Detalhe_Documentos_Referenciados& w) {
        QList<int> r;
        platform::Query& q = *w.Q_Documentos;
        for (int i = 0; i < q.recordCount(); ++i) r << q.valueAt(i, q.field(QStringLiteral("ID_NOTA_FISCAL"))).toInt();
        return r;
    };
    const QString chave = QStringLiteral("5026120425201100011065002X00000ABC1100000602"); // letters, 44 characters
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        d.AbreDocumentos();
        ASSERT_TRUE(d.B_AdicionaDocumento->isEnabled());
        EXPECT_FALSE(d.B_ExcluiDocumento->isEnabled());
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados&>(janela);
            EXPECT_EQ(w.edtEntidade->text(), QStringLiteral("1081"));
            EXPECT_EQ(w.lblEntidade->text(), QStringLiteral("Mercado Avulso Ltda"));
            EXPECT_TRUE(w.rbSaida->isChecked());
            EXPECT_FALSE(w.pnlChave->isVisible());
            w.B_LocalizarClick();
            // The seeded dates count back from today because the window's own period does. Five
            // days ago falls inside it and sixty days ago does not; 20003 is left out as an entry
            // while "Saída" is chosen, and 20004 because it is the note's own document.
            EXPECT_EQ(achados(w), QList<int>{20001}); // not of two months ago, not the note itself
            // None checked: the warning, nothing stored, the window kept.
            w.B_Confirmar->click();
            EXPECT_EQ(ui.texts().last(),
                      QStringLiteral("Selecione ao menos um documento para Confirmar a Inserção de Documentos Referenciados"));
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(referenciados(), QString());
            // Ticks the row the way the check box would. It is posted before confirming, so the
            // choice is part of the row and not a pending edit when B_Confirmar looks for it.
            w.Q_Documentos->edit();
            w.Q_Documentos->field(QStringLiteral("SEL")).setValue(1);
            w.Q_Documentos->post();
            SalvaRetrato(w, QStringLiteral("documentos-referenciados-nota-manual.png"));
            w.B_Confirmar->click();
            EXPECT_FALSE(w.isVisible()) << ui.texts().join(QStringLiteral(" | ")).toStdString();
            return int(QDialog::Accepted);
        });
        d.B_AdicionaDocumento->click();
        EXPECT_EQ(referenciados(), QStringLiteral("20001"));

        // A key of another issuer: blank and short keys refused, one of 44 characters stored as typed.
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados&>(janela);
            w.rbTerceiro->click();
            EXPECT_TRUE(w.pnlChave->isVisible());
            EXPECT_FALSE(w.pnlFiltros->isVisible());
            const struct {
                QString chave;
                const char* aviso;
            } recusas[] = {{QStringLiteral("   "), "Informe uma chave de acesso para Confirmar a Inserção de Documentos Referenciados"},
                           {chave.left(43), "Chave de Acesso deve possuir 44 dígitos"}};
            for (const auto& r : recusas) {
                w.edtChaveAcesso->setText(r.chave);
                w.B_Confirmar->click();
                EXPECT_EQ(ui.texts().last(), QString::fromUtf8(r.aviso));
                EXPECT_TRUE(w.isVisible());
                EXPECT_EQ(referenciados(), QStringLiteral("20001"));
            }
            w.edtChaveAcesso->setText(chave);
            w.B_Confirmar->click();
            EXPECT_FALSE(w.isVisible());
            return int(QDialog::Accepted);
        });
        d.B_AdicionaDocumento->click();
        EXPECT_EQ(referenciados(), QStringLiteral("20001 ") + chave);
        // The list: the system's document by its columns, the key by its positions.
        platform::Query& l = *d.Q_NotaSaidaDocumentos;
        ASSERT_EQ(l.recordCount(), 2);
        const auto celula = [&](int linha, const char* c) { return l.valueAt(linha, l.field(QString::fromLatin1(c))); };
        EXPECT_EQ(celula(0, "TIPO").toString(), QStringLiteral("Saída"));
        EXPECT_EQ(celula(0, "DOCUMENTO").toInt(), 501);
        EXPECT_EQ(celula(0, "MODELO").toString(), QStringLiteral("55"));
        EXPECT_EQ(celula(1, "TIPO").toString(), QStringLiteral("Terceiro"));
        EXPECT_EQ(celula(1, "ESPECIE").toString(), QStringLiteral("NFe"));
        // Counting from zero, characters 20 and 21 of the key are the model, here 65, and 22 to 24
        // the series, here 002. The number comes after them and has letters in this key, so it
        // stays null and is not shown wrongly.
        EXPECT_EQ(celula(1, "MODELO").toString(), chave.mid(20, 2));
        EXPECT_EQ(celula(1, "SERIE").toString(), chave.mid(22, 3));
        EXPECT_TRUE(celula(1, "DOCUMENTO").isNull()); // letters among the number's digits
        // Shows the page only for the picture. With signals blocked the change of page does not
        // run the header's own handling, which could refuse or undo it; they are released at once
        // so the window works as usual afterwards.
        d.PageControl1->blockSignals(true);
        d.PageControl1->setTabVisible(d.PageControl1->indexOf(d.TS_Documentos), true);
        d.PageControl1->setCurrentWidget(d.TS_Documentos);
        d.PageControl1->blockSignals(false);
        SalvaRetrato(d, QStringLiteral("cabecalho-nota-manual-documentos.png"));

        // Referenced already, 20001 is not offered again; the entries are offered by "Entrada".
        ui.onModal([&](QDialog& janela) {
            auto& w = dynamic_cast<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados&>(janela);
            w.B_LocalizarClick();
            EXPECT_EQ(achados(w), QList<int>{});
            w.rbEntrada->click();
            // No search was clicked in between: choosing "Entrada" searches again by itself.
            EXPECT_EQ(achados(w), QList<int>{20003});
            EXPECT_EQ(w.lblCategoria->text(), QStringLiteral("<Todas>"));
            w.B_Cancelar->click();
            return int(QDialog::Rejected);
        });
        d.B_AdicionaDocumento->click();
        EXPECT_EQ(referenciados(), QStringLiteral("20001 ") + chave);

        // Deletion acts on the current row, so the issuer's key is made current first. Document
        // 20001 must remain.
        ASSERT_TRUE(l.locate(QStringLiteral("TIPO"), QStringLiteral("Terceiro")));
        ui.answer(QMessageBox::Yes);
        d.B_ExcluiDocumento->click();
        EXPECT_EQ(referenciados(), QStringLiteral("20001"));
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, CupomReferenciadoPeloNumeroOuPelaPesquisa)
{
    // Point of sale 1081 of company 1: coupon 77 issued for note 10803, two coupons numbered 78
    // (one by its document number) for notes 10804 and 10805, a cancelled 79 and a 77 of December.
    for (const char* sql : {
             "INSERT INTO tulva_pdv.pdv (id_pdv, sequencial_pdv, codigo_empresa, nome) VALUES (1081, 1081, 1, 'Caixa 1')",
             "INSERT INTO tulva_pdv.parametro_empresa (codigo_empresa) VALUES (1)",
             "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, modelo) VALUES (10805, 'A', '65')",
             "UPDATE tulva_mat.nota_saida SET id_nota_fiscal = 10805 WHERE sequencial_nota_saida = 10805",
             "INSERT INTO tulva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, tipo_nota, serie, numero_cupom, numero_documento, "
             "data_emissao, valor_liquido, situacao) VALUES "
             "(1, 1, 1081, 'NFCe', '1', 77, NULL, '2026-01-05', 12.50, 'A'), (2, 1, 1081, 'NFCe', '1', 78, NULL, '2026-01-06', 5, 'A'), "
             "(3, 1, 1081, 'NFCe', '1', 12, 78, '2026-01-07', 6, 'A'), (4, 1, 1081, 'NFCe', '1', 79, NULL, '2026-01-07', 7, 'C'), "
             "(5, 1, 1081, 'NFCe', '1', 77, NULL, '2025-12-20', 8, 'A')",
             "UPDATE tulva_mat.nota_saida SET id_cupom = CASE sequencial_nota_saida WHEN 10803 THEN 1 WHEN 10804 THEN 2 WHEN 10805 THEN 3 "
             "WHEN 10806 THEN 4 END WHERE sequencial_nota_saida IN (10803, 10804, 10805, 10806)"})
        banco().execute(QString::fromUtf8(sql));
    alteraNota(10801, [&] {
        auto& d = cabecalho();
        poe("SEQUENCIAL_PDV", 1081);
        // The date is a lower limit: from 1 January on, the coupon 77 of December no longer counts
        // and the number 77 means one coupon only.
        poe("DATA_EMISSAO_CUPOM_FISCAL", QDate(2026, 1, 1));
        // Types a coupon number and leaves the box. The exit then decides by the number of
        // matches: one is taken at once, none clears the box, several open the lookup.
        const auto cupom = [&](const char* numero) {
            poe("NUMERO_CUPOM_FISCAL", QString::fromLatin1(numero));
            d.edtNumeroCupomExit();
        };
        // One coupon: the note it was issued for is referenced, nothing opened.
        const int modais = ui.modalRuns();
        cupom("77");
        EXPECT_EQ(ui.modalRuns(), modais);
        EXPECT_EQ(campo("ID_NOTA_FISCAL_REFERENCIA").toInt(), 10803);
        EXPECT_EQ(campo("NUMERO_NOTA_REFERENCIADA").toInt(), 1003);
        EXPECT_EQ(campo("ESPECIE_REFERENCIADA").toString(), QStringLiteral("NFe"));
        // None: the number cleared.
        cupom("79");
        EXPECT_EQ(ui.texts().last(),
                  QStringLiteral("Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!"));
        // Coupon 79 exists but is cancelled, situation 'C', and so counts as not found. Clearing
        // the number keeps the note from holding one that leads to no coupon.
        EXPECT_TRUE(campo("NUMERO_CUPOM_FISCAL").isNull());
        // Two: told how many, the lookup opened over every coupon of the equipment from the date.
        QList<int> listados;
        ui.onModal([&](QDialog& pesquisa) {
            auto* q = pesquisa.findChild<platform::Query*>();
            if (!q) return int(QDialog::Rejected);
            for (int i = 0; i < q->recordCount(); ++i) listados << q->valueAt(i, q->field(QStringLiteral("Num. Cupom"))).toInt();
            return int(q->locate(QStringLiteral("Id Nota"), 10805) ? QDialog::Accepted : QDialog::Rejected);
        });
        // Emptied first, so that the 10805 expected below can only come from the lookup and not
        // from the earlier coupon.
        poe("ID_NOTA_FISCAL_REFERENCIA", QVariant());
        cupom("78");
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Foram encontrados 2 Cupons Fiscais com o número informado!")));
        // Coupon 3 has number 12 but document number 78 and is listed by the latter, which is why
        // 78 appears twice. Missing are the cancelled 79 and the 77 of December, which lies before
        // the date given.
        EXPECT_EQ(listados, (QList<int>{77, 78, 78}));
        EXPECT_EQ(campo("ID_NOTA_FISCAL_REFERENCIA").toInt(), 10805);
        EXPECT_EQ(campo("NUMERO_NOTA_REFERENCIADA").toInt(), 1005);
        // After the lookup the box no longer holds the 78 that was typed: it takes the number of
        // the chosen note, 1005.
        EXPECT_EQ(campo("NUMERO_CUPOM_FISCAL").toString(), QStringLiteral("1005"));
        // The lookup needs the equipment.
        poe("SEQUENCIAL_PDV", QVariant());
        d.btnPesquisaCupom->click();
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Informe o PDV para realizar a pesquisa dos cupons!"));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

TEST_F(CabecalhoNotaAvulsa, FecharAListaGeraATributacaoDaNotaSemLinhas)
{
    for (const char* sql : {
             "INSERT INTO tulva_fis.pais (id_pais, codigo_pais, descricao) VALUES (1081, 55, 'BRASIL')",
             "UPDATE tulva_fis.empresa SET id_pais = 1081 WHERE codigo_empresa = 1",
             "UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5101, base_calculo_icms = 1000, aliquota_icms_nfe = 12, "
             "valor_icms_nfe = 120 WHERE sequencial_nota_saida = 10810"})
        banco().execute(QString::fromUtf8(sql));
    const auto linhas = [&] {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810")).toInt();
    };
    // The list shown on January with note 10810 current, then closed.
    const auto fechaNa10810 = [&] {
        // From the second call on the list starts out closed, so it is shown and searched anew
        // before it can be closed again. Dates are set each time, so every call sees the same
        // January notes.
        if (!lista_->isVisible()) lista_->show();
        lista_->ADTDataInicial->setDate(QDate(2026, 1, 1));
        lista_->ADTDataFinal->setDate(QDate(2026, 1, 31));
        lista_->B_LocalizaClick();
        // Closing the list deals with the note that is current at that moment, so note 10810 has
        // to be located just before. The header window is not opened at all in this test.
        ASSERT_TRUE(nota().locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10810));
        lista_->close();
    };
    fechaNa10810();
    EXPECT_EQ(linhas(), 1);
    // A note that has lines keeps them as they are; a company of another country gets none.
    banco().execute(QStringLiteral("UPDATE tulva_fis.tributacao_saida SET imposto_debitado = 7 WHERE sequencial_nota_saida = 10810"));
    fechaNa10810();
    // The 7 is a marker that agrees with no figure of the item. A line generated again would
    // replace it, so finding it proves that closing left the existing line alone.
    EXPECT_EQ(valor(QStringLiteral("SELECT imposto_debitado FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810")).toDouble(), 7);
    banco().execute(QStringLiteral("DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_fis.pais SET codigo_pais = 595 WHERE id_pais = 1081"));
    fechaNa10810();
    // With the line deleted the note would qualify again; the country's code, now 595 and not 55,
    // is the only thing that stops the generation.
    EXPECT_EQ(linhas(), 0);
}

TEST_F(CabecalhoNotaAvulsa, PesquisaDaNotaReferenciadaPeloCnpjDoCliente)
{
    novaNota([&] {
        auto& d = cabecalho();
        escolheCategoria(1083); // a complement: the referenced note's panel
        poe("CODIGO_CLIENTE", 1081);
        // Left null so that the series "1" found at the end has to come from the chosen note. The
        // lookup also has to work without a series, unlike the exit of the typed number, which
        // refuses a blank one.
        poe("SERIE_REFERENCIADA", QVariant());
        ui.onModal([&](QDialog& pesquisa) {
            auto* q = pesquisa.findChild<platform::Query*>();
            EXPECT_TRUE(q != nullptr);
            if (!q) return int(QDialog::Rejected);
            // Only the company's notes of that customer with an NF-e, not cancelled nor denied.
            QList<int> oferecidas;
            for (int i = 0; i < q->recordCount(); ++i) oferecidas << q->valueAt(i, q->field(QStringLiteral("Id Nota"))).toInt();
            EXPECT_EQ(oferecidas, (QList<int>{10803}));
            EXPECT_EQ(pesquisa.size(), QSize(693, 513));
            return int(QDialog::Accepted);
        });
        d.B_Nota_ReferenciaClick();
        // The customer's CNPJ is handed to the search through rows of tulva.clausula_in under key
        // 0. A second value left there would show after a comma and widen the search to another
        // customer's notes.
        EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(caracter, ',') FROM tulva.clausula_in WHERE chave = 0")).toString(),
                  QStringLiteral("04.252.011/0001-10"));
        // Accepting the lookup fills all four reference fields from the one row offered, the same
        // note that number 1003 with series 1 leads to when typed.
        EXPECT_EQ(campo("ID_NOTA_FISCAL_REFERENCIA").toInt(), 10803);
        EXPECT_EQ(campo("NUMERO_NOTA_REFERENCIADA").toInt(), 1003);
        EXPECT_EQ(campo("SERIE_REFERENCIADA").toString(), QStringLiteral("1"));
        EXPECT_EQ(campo("DATA_EMISSAO_REFERENCIADA").toDate(), QDate(2026, 1, 12));
        ui.answer(QMessageBox::No);
        d.close();
    });
}

} // namespace
} // namespace tulva::test
