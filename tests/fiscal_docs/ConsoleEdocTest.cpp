// The document manager console headless on real PostgreSQL, against the emission server's
// stand-in: the three entries, the selection operations and hand-over, the refusals of a console
// without control, a change of company, the status display and the failure panel.
#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "frame/RegistraLog.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::console;

namespace {

// The tests drive the console through its gerenciar entries inside one database transaction,
// opened and seeded before the window exists and rolled back after it is gone. Rows for the case
// go in first, often romaneio numbers under key 14 of clausula_in, then a step is registered to
// run while the window is modal, and then the entry is called. The entry returns after that modal
// run ends, so checks on open tabs, marks and buttons sit inside the registered step, while
// returned records, cleared keys and server call counts are checked after it. Two local servers,
// one for company 1 and one for company 3, record the requests and so tell which company's
// settings were in use.
const QString kNenhum = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");
// Both texts are looked up with contains on a list of strings, which compares whole entries, so a
// change of one accent or space in the console's wording makes the checks that expect them fail.
const QString kFalha = QStringLiteral("Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo.");

// Windows rebuilt in the middle of a test get these same settings, so they differ from the one
// made in SetUp just by the rows present when they are built.
ConfiguracaoEdoc Configuracao()
{
    ConfiguracaoEdoc c;
    c.tempoLimiteMs = 20000;
    return c;
}

class ConsoleEdoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Nothing seeded after this is ever committed, so PostgreSQL shows those rows to this
        // session alone. The console can list them just because it works on the same connection.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        // The port is known once the server object exists, so it is written over the seeded
        // settings. The seeds must come first: an UPDATE on missing rows changes nothing and
        // raises no error, and the console would then have no server to reach.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 3"),
                        {{QStringLiteral("porta"), QString::number(filial.porta())}});
        // The window is built last, so that whatever it reads at construction comes from the
        // seeded rows and the ports just written.
        janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    }
    void TearDown() override
    {
        // The window goes while the transaction and the rows behind its queries still exist. The
        // rollback then undoes the seeds, the key rows and the changes made by the test itself.
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariantList chave(int c)
    {
        // Numbers come back as doubles in ascending order, so expected lists are written as 7101.0
        // and do not depend on the order of insertion. A key without rows gives an empty list,
        // which is how the tests see that it was cleared.
        QVariantList v;
        auto r = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = :c ORDER BY numero"),
                              {{QStringLiteral("c"), c}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toDouble();
        return v;
    }
    // The marks of the query's rows, in the order shown.
    static QVector<int> marcas(platform::Query& q)
    {
        QVector<int> m;
        const platform::Field& sel = q.field(QStringLiteral("SEL"));
        // The rows are read by index because walking with next() would change the current row, and
        // in this console that can reconfigure the client for another company. Under a filter the
        // count covers the rows shown: 10 of the 51 in the filtered part of the romaneio test.
        for (int i = 0; i < q.recordCount(); ++i) {
            const QVariant v = q.valueAt(i, sel);
            // Null is kept apart from 0 as -1, so a row left Null is missed by both count(0) and
            // count(1) and cannot pass for an unselected one.
            m << (v.isNull() ? -1 : v.toInt());
        }
        return m;
    }
    // The modal run handed to `passo` with the console.
    void duranteModal(std::function<void(TF_eDoc&)> passo)
    {
        // The step is captured by value because it runs later, when an entry shows the window and
        // this function has already returned. Locals that the step itself captures by reference
        // belong to the test body, which is still active then.
        ui.onModal([passo](QDialog& d) {
            // The cast is unchecked: it holds as long as the dialog run modally is the console.
            // Taking the window from the dialog also keeps a step independent of which object
            // janela points to when it is registered.
            passo(static_cast<TF_eDoc&>(d));
            return int(QDialog::Accepted);
        });
    }
    int consultasStatus(const host::ServicoEmissaoLocal& s) const
    {
        int n = 0;
        // The whole path is compared and the bool result added as 0 or 1, so other requests to the
        // same server do not count.
        for (const auto& c : s.chamadas()) n += c.caminho == u"/ManagerAPIWeb/nfe/status";
        return n;
    }

    // Members are destroyed in reverse order, so the window comes first and the servers, the
    // scripted answers and the database connection outlive it. Moving janela up would break that
    // whenever the window is still alive at that point.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    // The server of company 3. Its first value is the one expected in the cookie once the console
    // has moved to a row of that company, and its own call list separates its requests from those
    // of company 1.
    host::ServicoEmissaoLocal filial{{QStringLiteral("98765432000110"), QStringLiteral("grupo 3"), QStringLiteral("filial"),
                                      QStringLiteral("senha-tres")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

// Each case is judged from three sides: whether a modal run took place, what record came back and
// whether the warning was given. Note 903 appears twice with just the country code changed, so
// that code alone explains the different outcome.
TEST_F(ConsoleEdoc, NfeEntryShowsAFoundNoteAndRefusesAHiddenOrMissingOne)
{
    struct Caso {
        qint32 nota;
        int pais;
        bool mostra;
    };
    const Caso casos[] = {
        {901, 0, true},
        {903, 0, false},   // hidden by the view
        {903, 5860, true}, // the installation that drops the view's filter
        {999, 0, false},   // no such note
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"), {{QStringLiteral("p"), c.pais}});
        // Rebuilt after the UPDATE, so the case's own country code is in force whether the window
        // reads it at construction or on opening. The new window is constructed before the
        // assignment destroys the old one, so for a moment both exist.
        janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
        // A script per case starts with no runs and no texts, so the 1 or 0 runs and the warning
        // looked for below belong to this case and not to an earlier one.
        test::ScriptedUi roteiro;
        QString aba;
        roteiro.onModal([&](QDialog&) {
            // The current tab is noted while the window is up. In the refused cases this step does
            // not run and aba stays empty, which is why it is compared just in the branch for
            // shown notes.
            aba = janela->PageControl->currentWidget()->objectName();
            return int(QDialog::Accepted);
        });
        const TNFe nfe = janela->gerenciarNFe(c.nota);
        EXPECT_EQ(roteiro.modalRuns(), c.mostra ? 1 : 0);
        if (c.mostra) {
            EXPECT_EQ(aba, "TabSheetNFe");
            EXPECT_EQ(nfe.id_nota, c.nota);
            EXPECT_EQ(nfe.situacao, "D");
            EXPECT_EQ(nfe.descricao_situacao, "Digitação");
            EXPECT_FALSE(roteiro.texts().contains(kNenhum));
        } else {
            // A refused note comes back as a record with id_nota 0, the sign by which a caller can
            // tell that no note was managed.
            EXPECT_EQ(nfe.id_nota, 0);
            EXPECT_TRUE(roteiro.texts().contains(kNenhum)) << roteiro.texts().join(u'\n').toStdString();
        }
    }
}

TEST_F(ConsoleEdoc, NfeEntryShowsTheNoteTheCancellationAndTheGuideFlag)
{
    // A cancelled note shows its cancellation group and its protocol with the date.
    duranteModal([](TF_eDoc& j) {
        // isVisibleTo asks whether the group would show if the window itself were shown, so the
        // result depends on what the console hid or revealed and not on the state of the window on
        // a headless screen.
        EXPECT_TRUE(j.GroupBoxCancelamento->isVisibleTo(&j));
        EXPECT_EQ(j.Q_NFe->field(QStringLiteral("PROTOCOLO")).asString(), "150260000000902 - 16/03/2026 10:05:00");
        EXPECT_EQ(j.Q_NFe->field(QStringLiteral("PROTOCOLO_CANCELAMENTO")).asString(), "150260000009902 - 16/03/2026 11:00:00");
        EXPECT_EQ(j.Q_NFe->field(QStringLiteral("TIPO")).asString(), "Saída");
        EXPECT_EQ(j.Q_NFe->field(QStringLiteral("CNPJ_EMITENTE")).asString(), "12345678000190");
        EXPECT_EQ(j.ComboBoxMotivoContingencia->count(), 2);
        // The two reasons of the company are loaded but none is chosen beforehand: -1 is the combo
        // box's index for no selection.
        EXPECT_EQ(j.ComboBoxMotivoContingencia->currentIndex(), -1);
        EXPECT_EQ(j.empresaConfigurada(), 1);
    });
    EXPECT_EQ(janela->gerenciarNFe(902).situacao, "C");

    // A cattle-purchase entry note of an order with a collection guide.
    banco().execute(QStringLiteral("INSERT INTO tulva_pec.parametro_ordem_compra_gado VALUES (1, 1)"));
    banco().execute(QStringLiteral("INSERT INTO tulva_pec.ordem_compra_guia_rec_icms VALUES (61, 'G-1')"));
    janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    // Both flags start at the opposite of what is expected, so the checks below fail if the modal
    // step never runs.
    bool guia = false, cancelamento = true;
    duranteModal([&](TF_eDoc& j) {
        guia = j.V_ExistGuiaRecolhimento;
        cancelamento = j.GroupBoxCancelamento->isVisibleTo(&j);
    });
    janela->gerenciarNFe(904);
    EXPECT_TRUE(guia);
    EXPECT_FALSE(cancelamento);
    // Read after the entry has returned, on the same window in which the flag was true during the
    // modal run.
    EXPECT_FALSE(janela->V_ExistGuiaRecolhimento) << "cleared on the way out";
}

TEST_F(ConsoleEdoc, CompanyWithoutElectronicNotesSeesThePrintPanelAndNoServerCall)
{
    duranteModal([](TF_eDoc& j) {
        EXPECT_TRUE(j.pnlImpressao->isVisibleTo(&j));
        EXPECT_FALSE(j.GroupBoxEdoc->isVisibleTo(&j));
        EXPECT_FALSE(j.BtnCancelaFormulario->isEnabled());
        EXPECT_FALSE(j.cliente().configurado());
    });
    janela->gerenciarNFe(905);
    EXPECT_EQ(ui.modalRuns(), 1);
    // The whole call list is compared, not just the status queries, so any request recorded by
    // this server fails the test.
    EXPECT_EQ(servidor.chamadas().size(), 0);
}

TEST_F(ConsoleEdoc, RomaneioEntrySelectionOperations)
{
    // Key 14 carries the romaneio numbers into the entry, which takes no argument. More than one
    // number can be stored under it, as the test on changing company does with 71 and 72.
    frame::GravaClausulaIn(banco(), 14, 71);
    duranteModal([&](TF_eDoc& j) {
        platform::Query& q = *j.Q_Romaneio;
        // 51 is one row over the 50 offered by the question below, the smallest list on which Yes
        // and No give different results. A failed ASSERT here leaves just the lambda; the entry
        // still finishes and the checks after it run.
        ASSERT_EQ(q.recordCount(), 51);
        EXPECT_EQ(j.PageControl->currentWidget(), j.TabSheetRomaneio);
        EXPECT_EQ(j.v_sequencial_romaneio_selecionado, 71);
        // Defaults: 1 for notes in editing, 0 for the authorised ones (every seventh).
        const QVector<int> padrao = marcas(q);
        // Multiples of 7 between 7101 and 7151 are 7105, 7112, 7119, 7126, 7133, 7140 and 7147, so
        // 7 rows start unmarked and 44 marked.
        for (int i = 0; i < 51; ++i) EXPECT_EQ(padrao[i], (7101 + i) % 7 == 0 ? 0 : 1) << i;

        // Select all on 51 rows: Yes takes the first 50, No all of them.
        ui.answer(QMessageBox::Yes);
        j.b_SelecionarTodos->click();
        QVector<int> m = marcas(q);
        EXPECT_EQ(m.count(1), 50);
        // The last row is 7151, not a multiple of 7, so its default was 1. The 0 shows that Yes
        // leaves rows past the 50th unmarked instead of at their default.
        EXPECT_EQ(m.last(), 0);
        EXPECT_EQ(ui.messages().last().text, QStringLiteral("Deseja selecionar apenas as 50 primeiras NFe´s ?"));
        ui.answer(QMessageBox::No);
        j.b_SelecionarTodos->click();
        EXPECT_EQ(marcas(q).count(1), 51);

        // Unselect, then invert: a Null mark turns into 1.
        j.b_DesmarcarTodos->click();
        EXPECT_EQ(marcas(q).count(0), 51);
        q.first();
        q.edit();
        q.field(QStringLiteral("SEL")).setValue(QVariant());
        q.post();
        q.next();
        q.edit();
        q.field(QStringLiteral("SEL")).setValue(1);
        q.post();
        j.b_InverterSelecao->click();
        m = marcas(q);
        EXPECT_EQ(m[0], 1);
        EXPECT_EQ(m[1], 0);
        // Before the inversion the first row is Null, the second 1 and the other 49 are 0. The
        // Null and the zeros become 1 and the single 1 becomes 0, hence 1 + 49 = 50.
        EXPECT_EQ(m.count(1), 50);

        // A filtered grid: select all reads the rows again (the mark on a hidden row goes back to
        // its default) and marks only the rows shown.
        j.b_DesmarcarTodos->click();
        // The filter leaves 7101 to 7110. Ten rows are below the limit of 50, so no answer is set
        // for the question.
        q.setFilter(QStringLiteral("NUMERO_DOCUMENTO < 7111"));
        q.setFiltered(true);
        ASSERT_EQ(j.DBTVRomaneio->model()->rowCount(), 10);
        j.b_SelecionarTodos->click();
        EXPECT_EQ(marcas(q), QVector<int>(10, 1));
        q.setFiltered(false);
        m = marcas(q);
        // The unselect put 0 on the rows that the filter then hid. Row 10, note 7111, has default
        // 1, so finding 1 there again proves that the rows were read anew and not just left alone.
        for (int i = 10; i < 51; ++i) EXPECT_EQ(m[i], (7101 + i) % 7 == 0 ? 0 : 1) << i;

        // The hand-over: the marked rows' ids to key 1 and the re-delivered among them counted.
        q.setFilter(QStringLiteral("NUMERO_DOCUMENTO < 7104"));
        q.setFiltered(true);
        platform::Query* sel = j.selecionarNFe();
        EXPECT_EQ(chave(1), (QVariantList{7101.0, 7102.0, 7103.0}));
        EXPECT_EQ(sel->recordCount(), 3);
        EXPECT_EQ(j.V_QtdeReentradaSelecionado, 1);
        q.setFiltered(false);
    });
    janela->gerenciarRomaneio();
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(chave(14).isEmpty()) << "key 14 is cleared at the end";

    // Without romaneios: the warning, no window, the key still cleared.
    janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    janela->gerenciarRomaneio();
    // The count runs over the whole test, so a value still at 1 means that this second call opened
    // no window.
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(ui.texts().contains(kNenhum));
}

// Romaneio 73: titles by note and by order, an account-and-order shipment, re-delivered orders
// whose delivery control is in F here, in P, or in F for another romaneio, a marchant order, and
// items loaded by reader.
TEST_F(ConsoleEdoc, RomaneioListsCollectionShipmentOrderAndRedeliveryByItsDeliveryControl)
{
    // Note 7303 is written for order 7399 and reaches this romaneio through embarque_conta_ordem,
    // which ties it to order 7303. Notes 7304 to 7306 differ just in their delivery control: P in
    // 73, F in 73 and F in 71.
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, distribuir) VALUES (73, 'C');
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
        VALUES (81, 'Boleto', 'CO'), (82, 'Carteira', 'CA');
        INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (900, 'Banco Nove'), (901, 'Banco Um');
        INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, composicao) VALUES (1, 'R'), (2, 'C');
        INSERT INTO tulva_fin.representante (codigo_representante, id_entidade, codigo_tipo_comissao)
        VALUES (60, 50, 1), (61, 50, 2);
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, id_entidade) VALUES (500, 'Marchante', 50);
        INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, reentrega,
                                      codigo_cliente, codigo_representante, id_especie_cobranca)
        VALUES (7301, 301, 1, 0, 500, 60, NULL), (7302, 302, 1, 0, 500, 61, 82), (7303, 303, 1, 0, NULL, NULL, NULL),
               (7399, 399, 1, 0, NULL, NULL, NULL), (7304, 304, 1, 1, NULL, NULL, NULL),
               (7305, 305, 1, 1, NULL, NULL, NULL), (7306, 306, 1, 1, NULL, NULL, NULL);
        INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido)
        VALUES (73, 7301), (73, 7302), (73, 7303), (73, 7304), (73, 7305), (73, 7306);
        INSERT INTO tulva_ven.controle_entrega (sequencial_pedido, sequencial_romaneio, situacao)
        VALUES (7304, 73, 'P'), (7305, 73, 'F'), (7306, 71, 'F');
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, id_nota_fiscal, sequencial_pedido,
                                          id_especie_cobranca)
        VALUES (7301, 7301, '1', 7301, 7301, 82), (7302, 7302, '1', 7302, 7302, NULL),
               (7303, 7303, '1', 7303, 7399, 82), (7304, 7304, '1', 7304, 7304, NULL),
               (7305, 7305, '1', 7305, 7305, NULL), (7306, 7306, '1', 7306, 7306, NULL);
        INSERT INTO tulva_ven.embarque_conta_ordem (sequencial_nota_saida, sequencial_pedido) VALUES (7303, 7303);
        -- 7302 takes its order category's model; 7303's own model wins over its order's category.
        INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, modelo) VALUES (73, 'Cupom', '65');
        UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 73 WHERE sequencial_pedido IN (7302, 7303);
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento,
                                           especie, serie, numero_documento, nome_dest, valor_total)
        SELECT n, 1, 'D', 1, 1, 'NFE', '1', n, 'Cliente ' || n, n FROM generate_series(7301, 7306) n;
        UPDATE tulva_nfe.nota_fiscal SET modelo = '55' WHERE id_nota_fiscal = 7303;
        -- 7301: a title of its own and one of its order; 7302: only its order's; a title of the
        -- order that names another note is not the note's.
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,
                                              id_especie_cobranca, codigo_banco)
        VALUES (73012, 1, '7301-2', 82, 901), (73011, 1, '7301-1', 81, 900), (73021, 1, '7302-1', 82, 900),
               (73022, 1, '7302-2', 81, 901);
        INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                             sequencial_pedido)
        VALUES (73012, NULL, 7301), (73011, 7301, 7301), (73021, NULL, 7302), (73022, 7399, 7302);
        INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, modo_embarque)
        VALUES (1, 7301, 1, 'L'), (2, 7301, 1, 'L'), (3, 7301, 1, 'M'), (4, 7302, 1, NULL);
    END $$)"));
    frame::GravaClausulaIn(banco(), 14, 73);
    duranteModal([&](TF_eDoc& j) {
        platform::Query& q = *j.Q_Romaneio;
        struct Linha {
            int documento;
            QString especie, banco, duplicata, pedido, reentrega, modelo = QStringLiteral("55");
        };
        // Species and bank come from the title. Note 7301 carries species 82, Carteira, but its
        // title 73011 has species 81 and bank 900, hence Boleto and Banco Nove. Note 7303 has
        // species 82 and no title, so both columns are empty while duplicata is still S; 7305 has
        // neither and gets N.
        const Linha esperadas[] = {
            {7301, "Boleto", "Banco Nove", "S", "301", "Não"},   // its own title; species of the note (order has none)
            {7302, "Carteira", "Banco Nove", "S", "302", "Não", "65"}, // the order's title and category; species CA
            {7303, "", "", "S", "303", "Não"},                   // shipped for order 7303 on account and order
            {7305, "", "", "N", "305", "Sim"},                   // re-delivered, out again from this romaneio
        };
        // Six orders are in the romaneio and four rows come out: 7304 is dropped because its
        // control is in P, and 7306 because its F belongs to romaneio 71.
        ASSERT_EQ(q.recordCount(), 4);
        q.first();
        for (const Linha& e : esperadas) {
            SCOPED_TRACE(e.documento);
            EXPECT_EQ(q.field(QStringLiteral("NUMERO_DOCUMENTO")).asInteger(), e.documento);
            EXPECT_EQ(q.field(QStringLiteral("ESPECIE_COBRANCA")).asString(), e.especie);
            EXPECT_EQ(q.field(QStringLiteral("BANCO")).asString(), e.banco);
            EXPECT_EQ(q.field(QStringLiteral("DUPLICATA")).asString(), e.duplicata);
            // Despite its name this field holds the order's number, 301, and not its key 7301.
            EXPECT_EQ(q.field(QStringLiteral("SEQUENCIAL_PEDIDO")).asString(), e.pedido);
            EXPECT_EQ(q.field(QStringLiteral("REENTREGA")).asString(), e.reentrega);
            EXPECT_EQ(q.field(QStringLiteral("MODELO")).asString(), e.modelo);
            EXPECT_EQ(q.field(QStringLiteral("DISTRIBUIR")).asString(), "C");
            // Expected on all four rows although just one order meets the condition, so the value
            // works as a mark of the whole romaneio and not of the row's order.
            EXPECT_EQ(q.field(QStringLiteral("MARCHANT")).asInteger(), 1) << "only 7301's agent is of composition R";
            q.next();
        }
        // The grid shows the collection columns under their captions.
        QStringList titulos;
        for (int c = 0; c < j.DBTVRomaneio->model()->columnCount(); ++c)
            titulos << j.DBTVRomaneio->model()->headerData(c, Qt::Horizontal).toString();
        // Positions are compared relative to Valor Total, so columns before it may change freely.
        // A missing Esp. Cob or Banco gives -1, which can never equal the position expected.
        EXPECT_EQ(titulos.indexOf("Esp. Cob"), titulos.indexOf("Valor Total") + 1);
        EXPECT_EQ(titulos.indexOf("Banco"), titulos.indexOf("Valor Total") + 2);

        // The hand-over counts each order's items loaded by reader.
        platform::Query* sel = j.selecionarNFe();
        ASSERT_EQ(sel->recordCount(), 4);
        // The results are keyed by note, so the checks do not depend on the order in which the
        // hand-over query returns its rows.
        QMap<qint64, qint64> leitor;
        QMap<qint64, QString> pedidos;
        for (sel->first(); !sel->eof(); sel->next()) {
            leitor[sel->field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()] =
                sel->field(QStringLiteral("QTD_ITENS_LEITOR")).asInteger();
            pedidos[sel->field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()] =
                sel->field(QStringLiteral("NUMERO_PEDIDO")).asString();
        }
        // Order 7301 has items with modes L, L and M, and just the two L count. The single item of
        // 7302 has a Null mode and gives 0, not Null.
        EXPECT_EQ(leitor.value(7301), 2);
        EXPECT_EQ(leitor.value(7302), 0);
        EXPECT_EQ(pedidos.value(7303), "303") << "the shipment's order, as in the romaneio grid";
        // The one counted is 7305: the other two re-delivered orders never reached the grid and so
        // cannot be selected.
        EXPECT_EQ(j.V_QtdeReentradaSelecionado, 1);
    });
    janela->gerenciarRomaneio();
    EXPECT_EQ(ui.modalRuns(), 1);
}

TEST_F(ConsoleEdoc, NfeTabHandsOverItsNoteUnderKeyOneAndClearsKeyTen)
{
    // A leftover number is put under key 10, since finding the key empty later would prove nothing
    // if it had been empty from the start.
    frame::GravaClausulaIn(banco(), 10, 555);
    duranteModal([&](TF_eDoc& j) {
        platform::Query* sel = j.selecionarNFe();
        // This tab needs no marks: the note being shown is the selection.
        EXPECT_EQ(chave(1), QVariantList{901.0});
        EXPECT_TRUE(chave(10).isEmpty());
        ASSERT_EQ(sel->recordCount(), 1);
        EXPECT_EQ(sel->field(QStringLiteral("RAZAO_SOCIAL")).asString(), "Frigorífico Teste Ltda");
        EXPECT_EQ(sel->field(QStringLiteral("CIDADE_EMPRESA")).asString(), "Campo Grande - MS");
        EXPECT_EQ(sel->field(QStringLiteral("NFE_TARJA_CANCELADA")).asInteger(), 1);
    });
    janela->gerenciarNFe(901);
}

TEST_F(ConsoleEdoc, PurchaseOrderEntryListsItsSixSources)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_pec.parametro_ordem_compra_gado VALUES (1, 1)"));
    banco().execute(QStringLiteral("INSERT INTO tulva_pec.ordem_compra_guia_rec_icms VALUES (61, 'G-1')"));
    duranteModal([&](TF_eDoc& j) {
        platform::Query& q = *j.Q_OrdemCompra;
        QStringList linhas;
        // Each row becomes a tag of type and note, such as E6101, so one comparison covers which
        // rows are listed, that no source brings a note in twice, and the order: E before S and
        // rising ids within each.
        for (q.first(); !q.eof(); q.next())
            linhas << q.field(QStringLiteral("TIPO")).asString() + q.field(QStringLiteral("ID_NOTA_FISCAL")).asString();
        // Closed settlement 611: each source once; open 612: only its authorised note 6108.
        EXPECT_EQ(linhas, (QStringList{"E6101", "E6104", "E6105", "E6106", "E6108", "S6102", "S6103"}));
        EXPECT_TRUE(j.DBTVOrdemCompra->isColumnHidden(j.DBTVOrdemCompra->columnOfField(QStringLiteral("ID_NOTA_FISCAL"))));
        EXPECT_FALSE(j.btnComprovantes->isVisibleTo(&j));
        EXPECT_TRUE(j.V_ExistGuiaRecolhimento);
        EXPECT_FALSE(j.V_ValidaSigSifApuracaoFechamentoAbate);
        EXPECT_EQ(marcas(q), (QVector<int>{1, 1, 1, 1, 0, 1, 0}));
        // The zeros stand at E6108 and S6103, so after the inversion just those two are marked.
        // The key is read in ascending order, which is why 6103 comes first although the grid
        // shows it last.
        j.b_InverterSelecao->click();
        j.selecionarNFe();
        EXPECT_EQ(chave(1), (QVariantList{6103.0, 6108.0}));
    });
    janela->gerenciarOrdemCompra(61);
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_FALSE(janela->V_ExistGuiaRecolhimento);

    janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    janela->gerenciarOrdemCompra(62);
    EXPECT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(ui.texts().contains(kNenhum));
}

TEST_F(ConsoleEdoc, UnreachableServerLeavesTheConsoleWithoutControl)
{
    // The reply is replaced before the entry is called, because the console asks for the status as
    // it is shown. The company's settings stay valid, so the failure comes from the reply and not
    // from the configuration.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/status"), {503, "fora"});
    frame::GravaClausulaIn(banco(), 14, 71);
    QStringList avisos;
    duranteModal([&](TF_eDoc& j) {
        EXPECT_TRUE(j.FSemControle);
        EXPECT_TRUE(j.pnlStatusComunicacaoManager->isVisibleTo(&j));
        EXPECT_FALSE(j.GroupBoxProgresso->isVisibleTo(&j));
        EXPECT_FALSE(j.GroupBoxEdoc->isVisibleTo(&j));
        EXPECT_FALSE(j.btnEnvia->isEnabled());
        EXPECT_TRUE(j.btnDocumentos->isEnabled()) << "the buttons that need no server stay enabled";
        EXPECT_TRUE(j.btnObservacaoRomaneio->isEnabled());
        test::SalvaRetrato(j, QStringLiteral("console_falha_comunicacao.png"));
        // Even when a button is enabled again, send, resolve and cancel are refused.
        for (QPushButton* b : {j.btnEnvia, j.btnResolve, j.btnCancela}) {
            // click() does nothing on a disabled button, so it is enabled first to reach the
            // handler, whose own check must then refuse the operation.
            b->setEnabled(true);
            b->click();
        }
        // Copied while the window is still open, so the three refusals are the last entries and
        // later messages of the entry cannot follow them.
        avisos = ui.texts();
    });
    janela->gerenciarRomaneio();
    // At least the failure notice and three refusals are needed. The ASSERT stops here if there
    // are fewer, before the last three are compared in the order in which the buttons were
    // clicked.
    ASSERT_GE(avisos.size(), 4);
    EXPECT_TRUE(avisos.contains(kFalha));
    EXPECT_EQ(avisos.mid(avisos.size() - 3),
              (QStringList{QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! Processo sem Controle."),
                           QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem Controle."),
                           QStringLiteral("Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle.")}));
}

TEST_F(ConsoleEdoc, MovingToAnotherCompanysRowConfiguresTheClientForIt)
{
    frame::GravaClausulaIn(banco(), 14, 71);
    frame::GravaClausulaIn(banco(), 14, 72);
    duranteModal([&](TF_eDoc& j) {
        platform::Query& q = *j.Q_Romaneio;
        EXPECT_EQ(j.cliente().ServerURL(), servidor.url());
        // Changing the current row is the only action here; the new settings, server address,
        // romaneio and contingency reasons checked below must follow from that move alone.
        ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7201));
        EXPECT_EQ(j.empresaConfigurada(), 3);
        EXPECT_EQ(j.cliente().ServerURL(), filial.url());
        EXPECT_EQ(j.v_sequencial_romaneio_selecionado, 72);
        EXPECT_EQ(j.ComboBoxMotivoContingencia->count(), 1);
        EXPECT_EQ(j.comboModo->itemText(2), "SVC-AN") << "a company in SP";
        // The status query now goes to the company's own server, with its login.
        j.TimerAtualizaStatus->stop();
        j.btnAtualizaStatus->setEnabled(true);
        j.btnAtualizaStatus->click();
        // Exactly one: the move to the row configured the client but sent no status query of its
        // own.
        ASSERT_EQ(consultasStatus(filial), 1);
        EXPECT_TRUE(filial.chamadas().last().loginAceito);
        EXPECT_EQ(filial.chamadas().last().cookieCnpj, "98765432000110");
        q.first();
        EXPECT_EQ(j.cliente().ServerURL(), servidor.url());

        // A row of a company without server settings: the configuration's error, and the
        // previous company's login is forgotten.
        ASSERT_TRUE(q.locate(QStringLiteral("ID_NOTA_FISCAL"), 7202));
        EXPECT_FALSE(j.cliente().configurado());
        EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Ocorreu um erro ao configurar os Parâmetros do eDoc.")))
            << ui.texts().last().toStdString();
    });
    // Although written below the step, this runs before it, since the step waits for the entry on
    // the next line. Note 7202 then belongs to company 4, which has no server settings.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET codigo_empresa = 4 WHERE id_nota_fiscal = 7202"));
    janela->gerenciarRomaneio();
    // Going back to the first row restored this server's address without asking for its status
    // again.
    EXPECT_EQ(consultasStatus(servidor), 1) << "the show's status query";
}

TEST_F(ConsoleEdoc, StatusReplyIsShownAndTheFailurePanelComesAndGoes)
{
    frame::GravaClausulaIn(banco(), 14, 71);
    duranteModal([&](TF_eDoc& j) {
        // The show's status query: labels, mode, the button waiting for its timer.
        EXPECT_EQ(j.lblAmbiente->text(), "2 - Homologação");
        EXPECT_EQ(j.lblSefaz->text(), "107 - Serviço em Operação");
        EXPECT_EQ(j.lblScan->text(), "Inativo");
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->isVisibleTo(&j));
        EXPECT_FALSE(j.btnAtualizaStatus->isEnabled());
        EXPECT_TRUE(j.TimerAtualizaStatus->isActive());
        // 180000 milliseconds are three minutes. The interval is checked before the next start(1),
        // because that call replaces it as well as restarting the timer.
        EXPECT_EQ(j.TimerAtualizaStatus->interval(), 180000);
        test::SalvaRetrato(j, QStringLiteral("console_romaneio.png"));
        // Its tick enables the button again (the timer brought forward here).
        j.TimerAtualizaStatus->start(1);
        // qWaitFor keeps processing events, without which the timer could not fire, and returns as
        // soon as the button is enabled; 20000 is just the upper limit.
        EXPECT_TRUE(QTest::qWaitFor([&] { return j.btnAtualizaStatus->isEnabled(); }, 20000));
        EXPECT_FALSE(j.TimerAtualizaStatus->isActive());

        // A reply of the status display in contingency, then in normal mode.
        j.ExibirStatusManager(QStringLiteral("[Status]|AMBIENTE=1 - Produção|MODOATUAL=SVC-AN contingencia|NORMAL=1 - 108 - Paralisado|[Estatística]"));
        EXPECT_EQ(j.lblAmbiente->text(), "1 - Produção");
        EXPECT_EQ(j.comboModo->currentIndex(), 1);
        EXPECT_TRUE(j.GroupBoxMotivoContingencia->isVisibleTo(&j));
        j.ExibirStatusManager(QStringLiteral("[Status]|AMBIENTE=1 - Produção|MODOATUAL=Normal|NORMAL=1 - 107 - Em Operação|[Estatística]"));
        EXPECT_EQ(j.comboModo->currentIndex(), 0);
        EXPECT_FALSE(j.GroupBoxMotivoContingencia->isVisibleTo(&j));

        // The failure panel in place of the progress and e-Doc groups, then put away.
        j.exibirFalhaComunicacao(true, QStringLiteral("Manager fora do ar"));
        EXPECT_TRUE(j.pnlStatusComunicacaoManager->isVisibleTo(&j));
        EXPECT_FALSE(j.GroupBoxProgresso->isVisibleTo(&j));
        EXPECT_FALSE(j.GroupBoxEdoc->isVisibleTo(&j));
        EXPECT_EQ(j.MemoMensagemFalhaComunicacao->toPlainText(), "\n\nManager fora do ar");
        EXPECT_TRUE(j.MemoMensagemFalhaComunicacao->font().bold());
        EXPECT_EQ(j.MemoMensagemFalhaComunicacao->font().pointSize(), 12);
        // The mask drops the vertical flags, which alignment() may return together with the
        // horizontal one.
        EXPECT_EQ(j.MemoMensagemFalhaComunicacao->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        j.exibirFalhaComunicacao(true, QString(100, u'x'));
        EXPECT_EQ(j.MemoMensagemFalhaComunicacao->toPlainText(), QString(100, u'x'));
        EXPECT_FALSE(j.MemoMensagemFalhaComunicacao->font().bold());
        EXPECT_EQ(j.MemoMensagemFalhaComunicacao->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
        for (QPushButton* b : {j.btnEnvia, j.btnCancela, j.btnExporta, j.btnAtualizaStatus}) EXPECT_FALSE(b->isEnabled());
        for (QPushButton* b : {j.btnObservacaoRomaneio, j.btnDocumentos, j.btnTermoCompromisso, j.btnComprovantes})
            EXPECT_TRUE(b->isEnabled());
        // Putting the panel away must also bring back the groups and the buttons that showing it
        // had hidden or disabled.
        j.exibirFalhaComunicacao(false, {});
        EXPECT_FALSE(j.pnlStatusComunicacaoManager->isVisibleTo(&j));
        EXPECT_TRUE(j.GroupBoxProgresso->isVisibleTo(&j));
        EXPECT_TRUE(j.GroupBoxEdoc->isVisibleTo(&j));
        EXPECT_TRUE(j.btnEnvia->isEnabled());

        // The printer choice over the window's controls.
        // The list as the company's IMPRESSORAS_EDOC fills it: its first entry is the server's default.
        j.ComboBoxImpressoras->addItems({QStringLiteral("Impressora Padrão eDoc"), QStringLiteral("Expedição")});
        j.ComboBoxImpressoras->setCurrentIndex(1);
        // Expedição is already chosen, yet the result is empty: the list counts just once the
        // check box is on.
        EXPECT_EQ(j.ImpressoraSelecionadaEdoc(), "");
        j.CheckUtilizaImpressaoEdoc->setChecked(true);
        EXPECT_EQ(j.ImpressoraSelecionadaEdoc(), "Expedição");
    });
    janela->gerenciarRomaneio();
    EXPECT_EQ(ui.modalRuns(), 1);
}

// A romaneio whose note was freighted by CT-e: the romaneio opening shows the trip tab with the
// romaneio's CT-e and the MDF-e tab with the romaneio's manifest, the romaneio tab still current.
TEST_F(ConsoleEdoc, RomaneioFreightedByCTeShowsTheTripAndMDFeTabs)
{
    // Trip 91 is reached from note 7101 through row 911 of cte_viagem_pedido, and CT-e 9101 points
    // to that same row. Manifest 9201 names romaneio 71 directly and does not depend on the trip.
    for (const char* sql : {
             "UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 71 WHERE sequencial_nota_saida = 7101",
             "INSERT INTO tulva_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (91, 1)",
             "INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, sequencial_nota_saida, id_cte_viagem_pedido, "
             "id_cte_viagem) VALUES (NULL, 911, 7101, 911, 91)",
             "INSERT INTO tulva_fis.cte (id_cte, codigo_empresa, especie, serie, numero_documento, situacao, fechado, "
             "id_cte_viagem_pedido) VALUES (9101, 1, 'CTE', '1', 9101, 'D', 1, 911)",
             "INSERT INTO tulva_fis.mdfe (id_mdfe, codigo_empresa, situacao, situacao_fechamento, numero_mdfe, "
             "sequencial_romaneio) VALUES (9201, 1, 'D', 'F', 9201, 71)"})
        banco().execute(QString::fromLatin1(sql));
    frame::GravaClausulaIn(banco(), 14, 71);
    bool viagem = false, mdfe = false;
    QList<qint64> ctes, manifestos;
    duranteModal([&](TF_eDoc& j) {
        EXPECT_EQ(j.PageControl->currentWidget(), j.TabSheetRomaneio);
        viagem = j.PageControl->isTabVisible(j.PageControl->indexOf(j.TabSheetViagem));
        mdfe = j.PageControl->isTabVisible(j.PageControl->indexOf(j.TabSheetMDFe));
        for (int i = 0; i < j.Q_Viagem->recordCount(); ++i)
            ctes << j.Q_Viagem->valueAt(i, j.Q_Viagem->field(QStringLiteral("ID_CTE"))).toLongLong();
        for (int i = 0; i < j.Q_MDFe->recordCount(); ++i)
            manifestos << j.Q_MDFe->valueAt(i, j.Q_MDFe->field(QStringLiteral("ID_MDFE"))).toLongLong();
        EXPECT_EQ(j.v_id_viagem_romaneio, 91);
        EXPECT_EQ(j.v_sequencial_romaneio_viagem, 71);
        // "Documentos" by tab: the notes' and the CT-e's, not the manifests'.
        EXPECT_FALSE(j.btnDocumentos->isHidden());
        j.PageControl->setCurrentWidget(j.TabSheetMDFe);
        EXPECT_TRUE(j.btnDocumentos->isHidden());
        EXPECT_FALSE(j.btnEncerra->isHidden());
        j.PageControl->setCurrentWidget(j.TabSheetViagem);
        EXPECT_FALSE(j.btnDocumentos->isHidden());
        EXPECT_TRUE(j.btnEncerra->isHidden());
        EXPECT_FALSE(j.btnInutiliza->isHidden());
        EXPECT_EQ(j.lblImprime->text(), "DACTE");
        // The MDF-e tab is passed through on purpose: it hides the button, so finding it shown on
        // the romaneio tab proves that this tab brings it back.
        j.PageControl->setCurrentWidget(j.TabSheetMDFe);
        j.PageControl->setCurrentWidget(j.TabSheetRomaneio);
        EXPECT_FALSE(j.btnDocumentos->isHidden());
    });
    janela->gerenciarRomaneio();
    // Without a modal run the flags and lists below would still hold their initial values, so the
    // test stops here.
    ASSERT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(viagem);
    EXPECT_TRUE(mdfe);
    EXPECT_EQ(ctes, QList<qint64>{9101});
    EXPECT_EQ(manifestos, QList<qint64>{9201});
}

// While the manager is shown its progress log takes the lines of the windows it runs unattended
// (frame::EnviaLogDocumentos); hidden or gone, they go back to their own boxes.
TEST_F(ConsoleEdoc, WhileShownItsLogTakesTheLinesOfTheWindowsItRuns)
{
    // The return value tells the caller whether a shown manager took the line. A window that is
    // built but not yet shown must not take it.
    EXPECT_FALSE(frame::EnviaLogDocumentos(QStringLiteral("antes"), QColor(Qt::black)));
    janela->show();
    EXPECT_TRUE(frame::EnviaLogDocumentos(QStringLiteral("Integração Monitoramento de Viagens.."), QColor(Qt::black)));
    EXPECT_TRUE(janela->MemoProgresso->toPlainText().contains(QStringLiteral("Integração Monitoramento de Viagens..")));
    janela->hide();
    EXPECT_FALSE(frame::EnviaLogDocumentos(QStringLiteral("depois"), QColor(Qt::black)));
    janela->show();
    // The window is destroyed while still shown, with no hide() before it, so its end alone must
    // release the log; otherwise the next line would go to an object that no longer exists. The
    // reset in TearDown then finds nothing to destroy.
    janela.reset();
    EXPECT_FALSE(frame::EnviaLogDocumentos(QStringLiteral("sem janela"), QColor(Qt::black)));
}
