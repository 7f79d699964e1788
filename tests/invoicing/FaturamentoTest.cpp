// Outgoing invoicing's windows headless on real PostgreSQL: the console's list, its refresh and
// hand-overs to the e-Doc console (keys 14 and 16), the openers' checks, the browser's print
// dispatch and "Formulário Inicial", what printing a note records inside a caller's transaction,
// and a note's titles made and changed through the title detail.
#include "invoicing/RegrasFaturamento.h"
#include "invoicing/TF_Faturamento.h"
#include "invoicing/TF_Faturamento_Impressao.h"
#include "invoicing/TF_Faturamento_Nota_Saida.h"
#include "invoicing/TF_Formulario_Inicial.h"
#include "invoicing/TF_Nota_Faturada.h"

#include "fiscal_docs/console/TF_eDoc.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicosIntegracaoLocal.h"
#include "integrations/monitoring_console/TF_IntegracaoMonitoramentoViagens.h"
#include "integrations/tms_console/TF_MultiCTe.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/JanelasNotas.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::invoicing;

namespace {

// Each test works inside one transaction on the library's own connection: SetUp begins it, the
// windows read and write through it, and TearDown rolls it back, so tests can overwrite the seeded
// rows freely. The seeds are laid once for the suite by a separate session. Windows are driven
// without a user: ScriptedUi runs a given function when a modal dialog opens, gives the prepared
// answers and keeps the texts of messages, which ultima() reads. Most checks look at the database
// through the same connection, because the rows are not committed.
class Faturamento : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // This session exists just for seeding and goes away at the end of the function. The tests
        // use another connection, so what is seeded here has to be committed to be seen there.
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber", "faturamento", "integracoes"});
    }
    void SetUp() override
    {
        // The transaction must be open before the first change, since TearDown undoes everything
        // back to this point and the tests that take savepoints need an enclosing transaction. It
        // also holds current_date still for the whole test, because PostgreSQL takes that from the
        // transaction's start.
        banco().execute("BEGIN");
        banco().execute("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa) VALUES (31, 'ATIVA', 1) ON CONFLICT DO NOTHING");
        // Customers 31 and 32 and representative 31 are put under the same entity 31. The test of
        // the browser's marchant count relies on this tie between agent and customer.
        banco().execute("UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (31, 32)");
        banco().execute("UPDATE tulva_fin.representante SET id_entidade = 31 WHERE codigo_representante = 31");
        // No WHERE clause, so the permission holds whichever employee the session runs as; the
        // tests that add and change titles depend on it.
        banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    }
    // Works after a failed statement too: PostgreSQL refuses other commands in a broken
    // transaction but accepts ROLLBACK. Rows written through a different connection are not
    // touched by it.
    void TearDown() override { banco().execute("ROLLBACK"); }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Reads what a window handed over in tulva.clausula_in. The numbers come sorted, so the order
    // of insertion does not matter, and as doubles, which is why expected lists say 81.0.
    // Duplicates are kept, so a comparison also fails on a note handed over twice. An empty key
    // gives an empty list.
    QVariantList chave(int c)
    {
        QVariantList v;
        auto r = banco().exec("SELECT numero FROM tulva.clausula_in WHERE chave = :c ORDER BY numero", {{"c", c}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toDouble();
        return v;
    }
    // The console's rows chosen by their romaneio.
    static void escolhe(TF_Faturamento& c, std::initializer_list<int> romaneios)
    {
        // Choices add up: {81, 82} leaves both rows chosen, with 82, the last one named, as the
        // current row. A test that wants a fresh choice calls AtualizaLista first. ASSERT_TRUE
        // leaves just this helper when a romaneio is not listed; the calling test goes on with the
        // failure recorded.
        for (int r : romaneios) {
            ASSERT_TRUE(c.Q_Romaneio->locate("SEQUENCIAL_ROMANEIO", r)) << r;
            c.DBGrid1->selectCurrentRow();
        }
    }
    // Walks the query to its end and so moves the cursor of the window that owns it. A test that
    // needs a given current row afterwards must locate it again.
    static QVector<int> romaneios(platform::Query& q)
    {
        QVector<int> v;
        for (q.first(); !q.eof(); q.next()) v << q.field("SEQUENCIAL_ROMANEIO").asInteger();
        return v;
    }
    // The browser on romaneio 81 standing on note `nota`, chosen.
    std::unique_ptr<TF_Nota_Faturada> browserNa(int nota)
    {
        // Built on the heap because a window cannot be copied out and the receivables globals hold
        // its address. The check below is EXPECT, not ASSERT, since ASSERT can only be used in
        // functions that return nothing.
        auto b = std::make_unique<TF_Nota_Faturada>();
        b->AbreNotas(81);
        EXPECT_TRUE(b->Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", nota));
        b->DBGrid1->selectCurrentRow();
        return b;
    }

    // With no message shown yet it gives an empty string, so a comparison fails with a readable
    // text instead of reading the last item of an empty list.
    std::string ultima() const { return ui.texts().isEmpty() ? std::string() : ui.texts().last().toStdString(); }

    // Declared before the scripted user interface and therefore built first and destroyed last.
    // GoogleTest makes a new fixture object for each test, so both members start afresh every
    // time, and the connection is ready when SetUp runs BEGIN.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
};

// Follows the list through its three ways of being read: by showing the window, by a timer tick
// and by calling AtualizaLista directly. The minute's interval is checked as a number and then
// shortened, so the test does not wait for it.
TEST_F(Faturamento, TheConsoleListsTheCompanysOpenRomaneiosAndReadsThemAgainEveryMinute)
{
    TF_Faturamento console;
    EXPECT_EQ(F_Faturamento.data(), &console);
    EXPECT_EQ(console.Timer1->interval(), 60 * 1000);
    console.show();
    EXPECT_TRUE(console.Timer1->isActive());
    EXPECT_EQ(romaneios(*console.Q_Romaneio), (QVector<int>{81, 82})) << "closed 83 and company 3's 84 are not listed";
    // Today is asked of the database, not of the machine running the test, so a difference of
    // clock or time zone between the two cannot decide the comparison with the console's date.
    const QDate hoje = banco().scalar("SELECT current_date").toDate();
    EXPECT_EQ(console.edDataFaturamento->date(), hoje);
    // romaneios() left the query at its end, so the row has to be found again. 82 is also the
    // second row on purpose: a refresh that went back to the first record would land on 81 and be
    // noticed further down.
    console.Q_Romaneio->locate("SEQUENCIAL_ROMANEIO", 82);
    EXPECT_EQ(console.Q_Romaneio->field("MARCHANT").asInteger(), 1);
    EXPECT_EQ(console.Q_Romaneio->field("DISTRIBUIR").asString(), "C");
    test::SalvaRetrato(console, "faturamento_console.png");

    // A new romaneio and a chosen billing date: the next tick lists it, stays on 82 and keeps the date.
    banco().execute("INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, frete) VALUES (85, 1, 'E')");
    // The check box decides what a refresh does with the date. Ticked, 20/03/2026 survives the
    // tick; unticked, the next AtualizaLista puts today back, as the last check shows.
    console.cbDataFaturamento->setChecked(true);
    console.edDataFaturamento->setDate(QDate(2026, 3, 20));
    // Changing the interval of a running QTimer restarts it with the new value, so the tick comes
    // after 5 ms. The wait below keeps the event loop turning until the list has three rows: 81,
    // 82 and the new 85.
    console.Timer1->setInterval(5);
    QTRY_COMPARE_WITH_TIMEOUT(console.Q_Romaneio->recordCount(), 3, 20000);
    // Stopped so that no further tick can read the list between the checks that follow or stand in
    // for the direct AtualizaLista call.
    console.Timer1->stop();
    EXPECT_EQ(console.Q_Romaneio->field("SEQUENCIAL_ROMANEIO").asInteger(), 82);
    EXPECT_EQ(console.edDataFaturamento->date(), QDate(2026, 3, 20));
    console.cbDataFaturamento->setChecked(false);
    console.AtualizaLista();
    EXPECT_EQ(console.edDataFaturamento->date(), hoje);
}

// "Nota Fiscal": the browser on the current romaneio, with the romaneio's FRETE for the freight
// generation's load.
TEST_F(Faturamento, TheConsoleHandsTheRomaneiosFreteToTheBrowsersLoad)
{
    TF_Faturamento console;
    console.AtualizaLista();
    // The expected freight is read from each romaneio's row instead of being written here, so the
    // test follows the seeds. Both sides are compared as text, which makes a null and an empty
    // value equal.
    for (int romaneio : {81, 82}) {
        ASSERT_TRUE(console.Q_Romaneio->locate("SEQUENCIAL_ROMANEIO", romaneio));
        const QVariant frete = banco().scalar("SELECT frete FROM tulva_ven.romaneio WHERE sequencial_romaneio = :r", {{"r", romaneio}});
        // The checks live inside the function given to onModal, so they would silently not run if
        // the click opened nothing. This flag, set there and tested after the click, catches that
        // case.
        bool aberto = false;
        // Given before the click, because a modal window holds the click handler until it is
        // closed; the function's result is the result the dialog ends with. It is given again for
        // each romaneio.
        ui.onModal([&](QDialog& d) {
            auto* browser = dynamic_cast<TF_Nota_Faturada*>(&d);
            EXPECT_NE(browser, nullptr);
            if (!browser) return int(QDialog::Rejected);
            aberto = true;
            EXPECT_EQ(browser->FreteRomaneio.toString(), frete.toString()) << romaneio;
            const integrations::freight::CargaGerarFrete carga = browser->CargaFrete();
            EXPECT_EQ(carga.romaneio, romaneio);
            EXPECT_EQ(carga.freteRomaneio.toString(), frete.toString()) << romaneio;
            return int(QDialog::Rejected);
        });
        console.b_nota_fiscal->click();
        EXPECT_TRUE(aberto) << romaneio;
    }
}

// "e-Doc": the chosen romaneios and their masters under key 14, the billing date handed over only
// when chosen; key 14 is empty again afterwards. "MDF-e": the romaneios' manifests under key 16.
TEST_F(Faturamento, TheConsoleHandsItsRomaneiosToTheEdocConsoleUnderKeys14And16)
{
    // The two keys have different lifetimes. Key 14 must be read while the e-Doc window is open,
    // since it is empty once b_eDocClick returns, whereas key 16 is still filled after b_MDFeClick
    // and is read then.
    TF_Faturamento console;
    console.AtualizaLista();
    // A case pairs the chosen rows with what each key must hold. Choosing 82 alone gives {81, 82}
    // under key 14, because its master 81 goes along, but just {92} under key 16: the master's
    // manifest 91 is not added.
    struct Caso {
        std::initializer_list<int> escolhidos;
        bool comData;
        QVariantList chave14;
        QVariantList chave16;
    } casos[] = {
        {{82}, true, {81.0, 82.0}, {92.0}},       // 82 is grouped under master 81
        {{81}, false, {81.0}, {91.0}},
        {{81, 82}, false, {81.0, 82.0}, {91.0, 92.0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave14.size());
        console.AtualizaLista(); // a reading forgets the choice
        escolhe(console, c.escolhidos);
        console.cbDataFaturamento->setChecked(c.comData);
        console.edDataFaturamento->setDate(QDate(2026, 3, 20));
        QVariantList vista;
        // Starts at -1, as the company code below does, a value that none of the cases expects. If
        // the dialog did not open, the comparisons with 0 or 1 would fail instead of passing on a
        // default.
        int parametro = -1;
        QString data;
        double empresa = -1;
        ui.onModal([&](QDialog& d) {
            // The cast to a reference throws std::bad_cast when another window opens, so the test
            // cannot go on reading the wrong type.
            auto& edoc = dynamic_cast<fiscal_docs::console::TF_eDoc&>(d);
            vista = chave(14);
            parametro = edoc.vParametroDataFaturamento;
            data = edoc.vDataFaturamento;
            empresa = edoc.vCodigoEmpresa;
            return int(QDialog::Rejected);
        });
        console.b_eDocClick();
        EXPECT_EQ(vista, c.chave14);
        EXPECT_EQ(parametro, c.comData ? 1 : 0);
        EXPECT_EQ(data, c.comData ? QString("20/03/2026") : QString());
        // The company code travels together with the date: 1, the session's company, when the date
        // was chosen, and 0 when it was not.
        EXPECT_EQ(empresa, c.comData ? 1 : 0);
        EXPECT_TRUE(chave(14).isEmpty());
        console.AtualizaLista();
        // Chosen again because the refresh just before dropped the rows used for e-Doc. The exact
        // comparison of key 16 also shows that cases do not mix: the second one expects 91 alone
        // although the first one had put 92 there.
        escolhe(console, c.escolhidos);
        console.b_MDFeClick();
        EXPECT_EQ(chave(16), c.chave16);
    }
    EXPECT_TRUE(console.b_MDFe->isEnabled()) << "it opens the console's MDF-e tab";
}

// Goes through each opener's refusals first and its success last. A refusal is a message followed
// by platform::Abort, so both are checked: the exception for stopping the click, ultima() for the
// reason given.
TEST_F(Faturamento, TheOpenersKeepTheirChecksAndMultiCTeOpensItsWindowForTheOneRomaneio)
{
    TF_Faturamento console;
    console.AtualizaLista();
    EXPECT_TRUE(console.b_MultiCTe->isEnabled()) << "the Multi CTe window is built";
    EXPECT_TRUE(console.b_Monitoramento->isEnabled()) << "the monitoring console is built";
    EXPECT_TRUE(console.btnEditarPedido->isEnabled()) << "the order detail is built";
    // Multi CTe: exactly one romaneio.
    EXPECT_THROW(console.b_MultiCTeClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Não foi selecionado um romaneio para realizar a integração Multi CTe.");
    escolhe(console, {81, 82});
    EXPECT_THROW(console.b_MultiCTeClick(), platform::Abort);
    EXPECT_EQ(ultima(), "É permitido selecionar apenas 1 romaneio para realizar a integração Multi CTe.");
    // Without this refresh 81 would still be chosen, since escolhe adds to the choice, and the
    // click would be refused again for having two romaneios.
    console.AtualizaLista();
    escolhe(console, {82});
    // Counted before the successful click and compared after it, so any message shown on the way,
    // even a harmless notice, makes the test fail.
    const int mensagens = ui.texts().size();
    bool aberta = false;
    ui.onModal([&](QDialog& d) {
        auto* janela = qobject_cast<integrations::tms_console::TF_MultiCTe*>(&d);
        EXPECT_NE(janela, nullptr);
        if (!janela) return int(QDialog::Rejected);
        aberta = true;
        EXPECT_EQ(janela->SequencialRomaneio, 82);
        EXPECT_EQ(janela->parentWidget(), &console) << "owned by the console";
        EXPECT_EQ(janela->lblRomaneio->text(), "82") << "shown with its romaneio";
        return int(QDialog::Accepted);
    });
    console.b_MultiCTeClick();
    EXPECT_TRUE(aberta);
    EXPECT_EQ(ui.texts().size(), mensagens);

    // Monitoring: a chosen romaneio, every NF-e authorised unless the romaneio's type is "I"; the
    // "T" layout puts a waiting romaneio back to 0.
    console.AtualizaLista();
    EXPECT_THROW(console.b_MonitoramentoClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Não foi selecionado um romaneio para realizar o monitoramento.");
    escolhe(console, {81, 82});
    EXPECT_THROW(console.b_MonitoramentoClick(), platform::Abort) << "81's note 8102 is still in editing";
    EXPECT_EQ(ultima(), "Para continuar todas as NFes devem estar na situação \"Autorizado\".");
    // With type "I" on 81 its unfinished note 8102 no longer stops the click. 82 keeps its own
    // type and still has to pass the check on its notes.
    banco().execute("UPDATE tulva_ven.romaneio SET tipo_romaneio = 'I' WHERE sequencial_romaneio = 81");
    banco().execute("UPDATE tulva_ven.parametros SET layout_integracao = 'T' WHERE codigo_empresa = 1");
    console.AtualizaLista();
    // The order matters: 82 is chosen last, and it is the romaneio whose monitoring status is read
    // after the click.
    escolhe(console, {81, 82});
    console.b_MonitoramentoClick();
    EXPECT_EQ(banco().scalar("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 82").toString(), "0");
}

// "Monitoramento" opens the trip-monitoring console modally for the last chosen romaneio by the
// company's layout: "P" with its header and "Envia" run against the routing service's stand-in;
// "T" with the status letter "P" turned to 0 before the window; "X" as the invoicing console's form,
// "Resolve" hidden and "Cancela" in its place.
TEST_F(Faturamento, MonitoramentoOpensTheConsoleForTheLastChosenRomaneioByLayout)
{
    using integrations::monitoring_console::TF_IntegracaoMonitoramentoViagens;
    // A local service that answers in place of the routing API and records each call it receives;
    // its list of calls is compared at the end of the test.
    host::ServicosIntegracaoLocal servico;
    servico.respondeRoteirizador(servico.roteirizadorPadrao());
    // The routing API at the stand-in, committed apart: the console's log writer and token store
    // work on a connection of their own.
    auto apart = test::SessaoPreparada(1);
    // Not part of the test's transaction: the change is visible to the console's other connection
    // and is not undone by TearDown. With the token emptied the run has to ask for a new one,
    // which is the /api/autenticacao call expected at the end.
    apart->execute("UPDATE tulva_mat.integracao_api SET url = :url, token = NULL WHERE id_integracao_api = 93", {{"url", servico.url()}});
    // Romaneio 81 is among the chosen ones, and its note still in editing would abort the click
    // before any window opened. Type "I" takes it out of that check.
    banco().execute("UPDATE tulva_ven.romaneio SET tipo_romaneio = 'I' WHERE sequencial_romaneio = 81");
    // The plate is stored in two spellings, with and without a space, so the check on the window's
    // label tells which column it shows: XYZ9K87, from placa.
    banco().execute("INSERT INTO tulva_fro.equipamento (placa, uf, codigo_equipamento, numero_placa, ativo_inativo) "
                    "VALUES ('XYZ9K87', 'SC', 8201, 'XYZ 9K87', 'A')");
    banco().execute("UPDATE tulva_ven.romaneio SET codigo_veiculo = 8201 WHERE sequencial_romaneio = 82");
    // Order 821 ties romaneio 82 to route 501, the number that must come back in the path
    // /api/viagem/501/liberar.
    banco().execute("UPDATE tulva_ven.pedido SET sequencial_romaneio = 82, rota_monitoramento_id = 501, "
                    "rota_monitoramento_poi = '11' WHERE sequencial_pedido = 821");
    banco().execute("UPDATE tulva_ven.parametros SET id_api_carga_pathfind = 93 WHERE codigo_empresa = 1");
    // Asks the database at the moment of the call. Used inside the dialog function it shows what
    // had been written before the window opened, and used after the click, what the window itself
    // changed.
    const auto status = [this] {
        return banco().scalar("SELECT status_monitoramento FROM tulva_ven.romaneio WHERE sequencial_romaneio = 82").toString();
    };
    // Mind that "P" stands in two columns with different meanings: as a layout and as a stored
    // status. The first case is layout "T" with status "P", which becomes 0 before the window
    // opens; layout "X" leaves the same status as it was.
    struct Caso {
        const char* layout;
        const char* statusAntes;   // stored before the click
        const char* statusNaJanela; // as the open window finds it
        const char* vForm;
        bool resolveOculto;
        const char* statusDepois;  // after the window closed ("Envia" pressed for "P")
    } casos[] = {
        {"T", "P", "0", "", false, "0"},
        {"X", "P", "P", "Faturamento", true, "P"},
        {"P", "0", "0", "", false, "2"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.layout);
        banco().execute("UPDATE tulva_ven.parametros SET layout_integracao = :l WHERE codigo_empresa = 1", {{"l", c.layout}});
        banco().execute("UPDATE tulva_ven.romaneio SET status_monitoramento = :s WHERE sequencial_romaneio = 82", {{"s", c.statusAntes}});
        // A new console for each case, made after the settings are written, so neither the choice
        // nor any value read under the previous layout carries over.
        TF_Faturamento console;
        console.AtualizaLista();
        escolhe(console, {81, 82});
        bool aberta = false;
        ui.onModal([&](QDialog& d) {
            auto* janela = qobject_cast<TF_IntegracaoMonitoramentoViagens*>(&d);
            EXPECT_NE(janela, nullptr);
            if (!janela) return int(QDialog::Rejected);
            aberta = true;
            EXPECT_EQ(janela->vCodigoEmpresa, 1);
            EXPECT_EQ(janela->vSequencialRomaneio, 82) << "the last chosen romaneio";
            EXPECT_EQ(janela->vForm, QString::fromUtf8(c.vForm));
            EXPECT_EQ(janela->lblRomaneio->text(), "82");
            EXPECT_EQ(janela->lblPlaca->text(), "XYZ9K87");
            EXPECT_EQ(status(), c.statusNaJanela);
            EXPECT_EQ(janela->btnCorrige->isVisible(), !c.resolveOculto);
            EXPECT_TRUE(janela->btnCancela->isVisible());
            auto* linha = janela->btnCancela->parentWidget()->layout();
            // Compares positions in the row of buttons. For layout "X" the cancel button must come
            // before the hidden one; for the others it must come after it. Visibility alone would
            // not show that the place was taken.
            EXPECT_EQ(linha->indexOf(janela->btnCancela) < linha->indexOf(janela->btnCorrige), c.resolveOculto)
                << "\"Cancela\" in the place of \"Resolve\"";
            // Pressed for layout "P" alone, which moves the status from 0 to 2. The other two
            // cases close the window untouched, so their status must be the one found on opening.
            if (QString::fromUtf8(c.layout) == u"P") janela->btn_Envia->click();
            return int(QDialog::Accepted);
        });
        console.b_MonitoramentoClick();
        EXPECT_TRUE(aberta);
        EXPECT_EQ(status(), c.statusDepois);
    }
    // "Envia" reached the stand-in: the token, the confirmation and route 501's release.
    QStringList caminhos;
    for (const auto& ch : servico.chamadas()) caminhos << ch.caminho;
    // The comparison covers the calls of all three cases, in order. Three entries therefore also
    // prove that layouts "T" and "X" sent nothing to the service.
    EXPECT_EQ(caminhos, QStringList({"/api/autenticacao", "/api/carregamento/confirmar", "/api/viagem/501/liberar"}));
}

// "&Nota Fiscal": the chosen notes not cancelled nor denied go to key 0 ("FRIG"/"SOAP") or to
// clausula_in; "Formulário Inicial" when controla_formulario > 0; the configured layout called only
// under the dispatch conditions, an empty or unlisted name answered with the message.
TEST_F(Faturamento, TheNotePrintDispatchesByTheSettingsAndAsksTheFirstFormNumber)
{
    // This message serves as proof that the print was attempted: no layout name used here can be
    // printed, so reaching the dispatch ends in this text, and its absence means the dispatch was
    // skipped.
    const QString naoImprimiu = "Não foi possível executar a impressão da(s) nota(s)!";
    // Electronic notes stop the print in environment 1 but not in environment 2. For the form
    // number, the last one used is 5002 and 5003 is proposed: typing 5003 goes straight on, 5010
    // first asks for confirmation, and "50a" is refused as a number.
    struct Caso {
        const char* nome;
        const char* ramo;
        int controla;
        int nfe, ambiente;
        const char* nomeLeiaute; // imprime_nota_saida
        const char* digitado;    // in "Formulário Inicial"; null: cancelled
        bool aborta;             // "Número Inválido!"
        bool chama;
        double inicial;
        QMessageBox::StandardButton confirma = QMessageBox::NoButton; // another number than 5003
    } casos[] = {
        {"no form, empty name", "", 0, 0, 0, "", nullptr, false, true, 0},
        {"no form, unlisted name", "FRIG", 0, 0, 0, "ex_leiaute_que_nao_existe", nullptr, false, true, 0},
        {"electronic notes in production", "", 0, 1, 1, "ex_x", nullptr, false, false, 0},
        {"electronic notes in environment 2", "", 0, 1, 2, "ex_x", nullptr, false, true, 0},
        {"form cancelled", "", 1, 0, 0, "ex_x", nullptr, false, false, 0},
        {"form number not a number", "", 1, 0, 0, "ex_x", "50a", true, false, 0},
        {"the proposed number", "", 1, 0, 0, "ex_x", "5003", false, true, 5003},
        {"another number confirmed", "", 1, 0, 0, "ex_x", "5010", false, true, 5010, QMessageBox::Yes},
        {"another number refused", "", 1, 0, 0, "ex_x", "5010", true, false, 0, QMessageBox::No},
        {"another number with electronic notes in environment 2", "", 1, 1, 2, "ex_x", "5010", false, true, 5010,
         QMessageBox::Yes},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Settings and the rows left under key 0 are undone at the end of each case. Otherwise the
        // note put there by the "FRIG" case would still be found by the next one, which expects
        // the key empty.
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = :r WHERE codigo_empresa = 1", {{"r", QString(c.ramo)}});
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = :c, imprime_nota_saida = :n",
                        {{"c", c.controla}, {"n", QString(c.nomeLeiaute)}});
        banco().execute("UPDATE tulva_ven.parametros SET utiliza_nfe = :n, tipo_ambiente = :a WHERE codigo_empresa = 1",
                        {{"n", c.nfe}, {"a", c.ambiente}});
        auto b = std::make_unique<TF_Nota_Faturada>();
        b->AbreNotas(81);
        for (int nota : {8101, 8102}) { // 8102 is cancelled: never handed over
            ASSERT_TRUE(b->Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", nota));
            b->DBGrid1->selectCurrentRow();
        }
        QString proposta;
        // The form window is scripted just for the cases that must open it; with
        // controla_formulario at 0 the print has to go on without asking.
        if (c.controla > 0)
            ui.onModal([&](QDialog& d) {
                auto& f = dynamic_cast<TF_Formulario_Inicial&>(d);
                proposta = f.Edit1->text();
                if (!c.digitado) return int(QDialog::Rejected);
                f.Edit1->setText(c.digitado);
                return int(QDialog::Accepted);
            });
        // The answer has to be waiting before the click, because the question comes up in the
        // middle of the handler. Cases that expect no question prepare none.
        if (c.confirma != QMessageBox::NoButton) ui.answer(c.confirma);
        const int mensagens = ui.texts().size();
        if (c.aborta) {
            EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
            // After a "No" the last text is the question itself, which shows that the refusal
            // aborts without a further message. It names 5002, the last form printed, and not the
            // proposed 5003.
            EXPECT_EQ(ultima(), c.confirma == QMessageBox::No
                                    ? "A última Nota de Saída impressa foi a 5002.\nConfirma a Impressão da Nota de número: 5010 ?"
                                    : "Número Inválido!");
        } else {
            b->b_imprime_notaClick();
            // Both conditions are needed because the texts pile up over the cases. In the
            // production case nothing is shown, yet the last text is still the previous case's
            // failure message; the count tells that it is an old one.
            EXPECT_EQ(ui.texts().size() > mensagens && ultima() == naoImprimiu.toStdString(), c.chama);
        }
        if (c.controla > 0) {
            EXPECT_EQ(proposta, "5003") << "the company's last form plus one";
        }
        // Stays 0 when the form was not asked for, was cancelled or was refused, so a number
        // appears here just when it was accepted.
        EXPECT_EQ(b->numero_nota_inicial, c.inicial);
        const bool frig = QString(c.ramo) == "FRIG";
        // Holds for the cancelled and aborted cases as well, so the notes are handed over before
        // the form number is asked. "FRIG" uses key 0 and leaves clausula_in empty; the other
        // cases do the reverse.
        EXPECT_EQ(chave(0), frig ? QVariantList{8101.0} : QVariantList{});
        EXPECT_EQ(b->clausula_in, frig ? QString() : QString("8101"));
        // The window goes before the rollback, so it is no longer there when the rows it had read
        // are put back.
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    // Nothing chosen: the warning and an abort.
    TF_Nota_Faturada b;
    b.AbreNotas(81);
    EXPECT_THROW(b.b_imprime_notaClick(), platform::Abort);
    EXPECT_EQ(ultima(), "ATENÇÃO: É necessário selecionar a(s) nota(s) !");
    test::SalvaRetrato(b, "faturamento_notas.png");
}

// The duplicata prints: the browser's chosen notes under key 1 (and 0 for "FRIG"), the console's
// notes of the chosen romaneios in situation 'G' or 'I'; an unlisted layout answered with the message.
TEST_F(Faturamento, TheDuplicataPrintsHandTheirNotesOverAndAnswerAnUnlistedLayout)
{
    const QString naoImprimiu = "Não foi possível executar a impressão da(s) duplicata(s)!";
    banco().execute("UPDATE tulva.config_tulva SET imprime_duplicata = 'ex_duplicata_que_nao_existe'");
    banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
    {
        TF_Nota_Faturada b;
        b.AbreNotas(81);
        EXPECT_THROW(b.b_imprime_duplicataClick(), platform::Abort);
        EXPECT_EQ(ultima(), "ATENÇÃO: É necessário selecionar a(s) duplicata(s) !");
        // Set by hand so that the check after the print means something: the print must put the
        // flag back to false.
        b.VerificouCondEspeciais = true;
        b.Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", 8101);
        b.DBGrid1->selectCurrentRow();
        b.b_imprime_duplicataClick();
        EXPECT_EQ(ultima(), naoImprimiu.toStdString());
        EXPECT_EQ(chave(1), QVariantList{8101.0});
        EXPECT_EQ(chave(0), QVariantList{8101.0});
        EXPECT_FALSE(b.VerificouCondEspeciais);
    }
    // Key 1 still holds 8101 from the browser's print. The list expected at the end has 8101 once,
    // so the console's print must replace the key's contents and not add to them.
    TF_Faturamento console;
    console.AtualizaLista();
    EXPECT_THROW(console.b_imprime_duplicataClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Não há duplicatas a serem impressas !");
    escolhe(console, {81, 82});
    console.b_imprime_duplicataClick();
    EXPECT_EQ(ultima(), naoImprimiu.toStdString());
    EXPECT_EQ(chave(1), (QVariantList{8101.0, 8201.0})) << "8102 is cancelled";
}

// The console's matrix boleto print: the notes of the romaneio range bound as one list into
// Q_Impressao_Boleto (only the open "CO" titles of those notes, in title order), each refusal with
// its message, and the bank's routine dispatched by name; the dialog's values reach the print.
TEST_F(Faturamento, TheMatrixBoletoPrintBindsTheRangesNotesAndDispatchesToTheBanksRoutine)
{
    // Sets up one title for each side of the filter: 8111 and 8211 are open with bank 1, while
    // 8212 has the same species, bank and note but is settled. The bank starts with no default
    // account and a routine name that is not listed, so the refusals can be met one after the
    // other.
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 31");
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor,"
                    " id_especie_cobranca, codigo_banco) VALUES (8211, 1, '5003-1', 300, 31, 1), (8212, 1, '5003-2', 10, 31, 1)");
    banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = 1 WHERE sequencial_titulo_receber = 8111");
    banco().execute("UPDATE tulva_fin.titulo_receber SET data_baixa = current_date WHERE sequencial_titulo_receber = 8212");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                    " VALUES (8211, 8201), (8212, 8201)");
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO 1') ON CONFLICT DO NOTHING");
    banco().execute("UPDATE tulva_fin.banco SET sequencial_conta_corrente = NULL, procedure_imprime_boleto = 'ex_boleto_que_nao_existe'"
                    " WHERE codigo_banco = 1");
    TF_Faturamento console;
    console.AtualizaLista();
    EXPECT_EQ(console.RDprint.TamanhoQteLinhas, 24);
    EXPECT_EQ(console.RDprint.TamanhoQteColunas, 82);
    EXPECT_FALSE(console.RDprint.UsaGerenciadorImpr);
    using I = TF_Faturamento::ImpressaoBoletos;
    const QDate base(2026, 3, 20);
    // The values are first and last romaneio, first boleto number, bank, base date and print
    // method. Bank 0 takes titles of any bank, while 237 finds none here. Each call passes the
    // check that stopped the one before: notes, then bank, then account.
    EXPECT_THROW(console.ImprimeBoletos(I{83, 83, 1, 0, base, "M"}), platform::Abort) << "closed 83's order has no note";
    EXPECT_EQ(ultima(), "Não há boletos a serem impressos !");
    EXPECT_THROW(console.ImprimeBoletos(I{81, 82, 1, 237, base, "M"}), platform::Abort);
    EXPECT_EQ(ultima(), "Não há boletos a serem impressos para este banco!");
    EXPECT_THROW(console.ImprimeBoletos(I{81, 82, 1, 0, base, "M"}), platform::Abort);
    EXPECT_EQ(ultima(), "Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
    // With a default account on the bank the last refusal falls away and the print reaches the
    // dispatch, where the unlisted routine gives a message without aborting.
    banco().execute("UPDATE tulva_fin.banco SET sequencial_conta_corrente = 102 WHERE codigo_banco = 1");
    console.ImprimeBoletos(I{81, 82, 17, 0, base, "M"});
    EXPECT_EQ(ultima(), "Não foi possível executar a impressão de boletos do banco");
    EXPECT_EQ(ui.messages().last().title().toStdString(), "Erro na impressão");
    // The query stays open after the print, so the rows it selected can be inspected. The
    // reference remains valid for the second print below, which reopens the same object.
    platform::Query& q = *console.Q_Impressao_Boleto;
    QStringList titulos;
    for (q.first(); !q.eof(); q.next()) titulos << q.field("NUMERO_TITULO").asString();
    EXPECT_EQ(titulos, (QStringList{"5001-1", "5003-1"})) << "the settled 5003-2 is not printed";
    EXPECT_EQ(q.field("NUMERO_PRIMEIRO_BOLETO").asInteger(), 17);
    EXPECT_EQ(q.field("DATA_BASE").value().toDate(), base);
    EXPECT_FALSE(q.sql().contains("8101")) << "the notes are bound, not written into the statement";
    const int mensagens = ui.texts().size();
    console.ImprimeBoletos(I{81, 82, 1, 0, base, "L"});
    EXPECT_EQ(ui.texts().size(), mensagens) << "only the matrix method prints here";

    // The button: the dialog's range, first number, bank and date reach the print.
    ui.onModal([&](QDialog& d) {
        auto& f = dynamic_cast<TF_Faturamento_Impressao&>(d);
        EXPECT_EQ(f.edRomaneioInicial->text(), "81") << "the current romaneio";
        // Narrowing the range from the dialog leaves out note 8201 of romaneio 82, so 5003-1 must
        // disappear from the list. The number 40 replaces the 17 of the earlier call in the same
        // way.
        f.edRomaneioFinal->setText("81");
        f.edPrimeiroBoleto->setText("40");
        f.edDataBase->setDate(base);
        return int(QDialog::Accepted);
    });
    console.b_imprime_boletoClick();
    titulos.clear();
    for (q.first(); !q.eof(); q.next()) titulos << q.field("NUMERO_TITULO").asString();
    EXPECT_EQ(titulos, QStringList{"5001-1"});
    EXPECT_EQ(q.field("NUMERO_PRIMEIRO_BOLETO").asInteger(), 40);
}

// The boleto step hands the notes of the romaneio and of the romaneios grouped under it over
// under keys 7 (NF-e ids) and 9 (notes) for its call, and stops at a species and account without
// homologation; the keys are empty again afterwards, and a romaneio without notes asks nothing.
TEST_F(Faturamento, TheBoletoStepHandsTheRomaneiosNotesOverUnderKeys7And9ForItsCall)
{
    banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (1, 'BANCO 1') ON CONFLICT DO NOTHING");
    // Bank, agency and account are made as a chain, and title 8111 is then tied to the account.
    // The account has no homologation yet, which is what the first call must run into.
    banco().execute("INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (8001, 1, 'CENTRO')");
    banco().execute("INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,"
                    " nome) VALUES (8001, 8001, 1, '8001-9', 'CONTA DO FATURAMENTO')");
    banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = 1, sequencial_conta_corrente = 8001"
                    " WHERE sequencial_titulo_receber = 8111");
    QVariantList chave7, chave9;
    QStringList avisos;
    // Takes over the messages because the keys have to be read while one is on screen: they are
    // emptied before EtapaBoletos returns. From here the texts are gathered in avisos.
    platform::Messages::setScript([&](const platform::MessageRequest& m) {
        avisos << m.text;
        chave7 = chave(7);
        chave9 = chave(9);
        return QMessageBox::Ok;
    });
    TF_Faturamento console;
    console.EtapaBoletos(81);
    ASSERT_EQ(avisos.size(), 1) << avisos.join(" | ").toStdString();
    EXPECT_TRUE(avisos[0].contains("Não está homologada a impressão de boleto para a conta \" 8001-9 \", espécie de cobrança 00031"))
        << avisos[0].toStdString();
    // The seeds give the NF-e ids the same numbers as the notes, so both keys read alike. Note
    // 8102 is included here, unlike in the duplicata prints.
    EXPECT_EQ(chave7, (QVariantList{8101.0, 8102.0, 8201.0})) << "82 is grouped under 81";
    EXPECT_EQ(chave9, (QVariantList{8101.0, 8102.0, 8201.0}));
    EXPECT_TRUE(chave(7).isEmpty());
    EXPECT_TRUE(chave(9).isEmpty());
    // Romaneio 83 has no notes, so the count of messages stays at the one from the first call.
    console.EtapaBoletos(83);
    EXPECT_EQ(avisos.size(), 1);
    EXPECT_TRUE(chave(9).isEmpty());
    // Homologated: the boleto form runs over the titles of the notes of key 9 (8111 is the one
    // with a bank, and its account has no beneficiary code, which the run reports).
    banco().execute("INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca)"
                    " VALUES (8001, 8001, 31)");
    avisos.clear();
    // The run may report the missing beneficiary code by a message or by an exception. Both end up
    // in avisos, so the check asks that title 8111 be named and not by which way. Key 9 must be
    // empty afterwards in either case.
    try {
        console.EtapaBoletos(81);
    } catch (const std::exception& e) {
        avisos << QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(avisos.join(" | ").contains("título 8111")) << avisos.join(" | ").toStdString();
    EXPECT_TRUE(chave(9).isEmpty());
    // The script refers to this test's local lists, so it is taken away before they go out of
    // scope.
    platform::Messages::setScript({});
}

// Each recording block is one unit inside the caller's transaction: the savepoint taken before it
// can still be rolled back to, so nothing was committed.
TEST_F(Faturamento, PrintingANoteRecordsItAndLeavesTheCallersTransactionOpen)
{
    banco().execute("INSERT INTO tulva_ven.conta_corrente_entidade (id_conta_corrente_entidade, sequencial_nota_saida, documento)"
                    " VALUES (1, 8101, NULL)");
    // Title 8112: an advance of the order with no note; 8113 another note's.
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor,"
                    " titulo_adiantamento) VALUES (8112, 1, 'ADT-7', 10, 1), (8113, 1, 'OUTRA-1', 10, 0)");
    // Both titles belong to order 811, but 8112 has no note and 8113 has note 8201. That separates
    // the rules: a routine that went by the order alone would also rename 8113.
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                    " sequencial_pedido) VALUES (8112, NULL, 811), (8113, 8201, 811)");
    const auto numero = [&](int t) {
        return banco().scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :t", {{"t", t}})
            .toString();
    };
    // The column name is placed into the text because a bound parameter can stand for a value but
    // not for a column.
    const auto nota = [&](const char* coluna) {
        return banco().scalar(QString("SELECT %1 FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 8101").arg(coluna));
    };
    const auto sequencia = [&] {
        return banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toInt();
    };

    // Rolling back to a savepoint keeps it in place, so this one serves all three routines. Had
    // any of them committed, the savepoint would be gone and the rollback would fail.
    banco().execute("SAVEPOINT antes");
    AtualizaNota(banco(), 6001, 1, 811, 8101);
    EXPECT_EQ(nota("situacao").toString(), "I");
    EXPECT_EQ(nota("serie").toString(), "1");
    EXPECT_EQ(nota("especie").toString(), "NFE");
    EXPECT_EQ(nota("nota_saida").toInt(), 6001);
    EXPECT_TRUE(banco().scalar("SELECT data_impressao_nota IS NOT NULL FROM tulva_ven.pedido WHERE sequencial_pedido = 811").toBool());
    // The part from the dash on is kept and the number before it replaced: 5001-1 becomes 6001-1.
    EXPECT_EQ(numero(8111), "6001-1");
    EXPECT_EQ(numero(8112), "ADT-7") << "an advance keeps its number";
    EXPECT_EQ(numero(8113), "OUTRA-1") << "another note's title";
    EXPECT_EQ(sequencia(), 6001);
    banco().execute("ROLLBACK TO SAVEPOINT antes");
    EXPECT_EQ(numero(8111), "5001-1");

    // Unlike AtualizaNota, this routine does rename the advance 8112, from ADT-7 to 6002-7, and
    // also writes the number as the document of the entity's account entry.
    AtualizaNotaC(banco(), "2", "NF", 6002, 8101, 811, 1);
    EXPECT_EQ(nota("serie").toString(), "2");
    EXPECT_EQ(nota("especie").toString(), "NF");
    EXPECT_EQ(numero(8111), "6002-1");
    EXPECT_EQ(numero(8112), "6002-7") << "every title of the order without a note";
    EXPECT_EQ(banco().scalar("SELECT documento FROM tulva_ven.conta_corrente_entidade WHERE id_conta_corrente_entidade = 1").toString(),
              "6002");
    EXPECT_EQ(sequencia(), 6002);
    banco().execute("ROLLBACK TO SAVEPOINT antes");

    banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo = 'SEMTRACO' WHERE sequencial_titulo_receber = 8112");
    // Changes title numbers and nothing on the note, whose situation is still "G". The two titles
    // show both forms: with a dash the ending is kept, without one the whole text gives way to
    // 6003.
    AtualizaTitulo(banco(), 6003, 811, 8101);
    EXPECT_EQ(numero(8111), "6003-1");
    EXPECT_EQ(numero(8112), "6003") << "a number without \"-\" becomes the note's";
    EXPECT_EQ(nota("situacao").toString(), "G") << "only the titles";
    banco().execute("ROLLBACK TO SAVEPOINT antes");
    EXPECT_EQ(numero(8111), "5001-1");
}

// "&Adicionar": an origin-"F" title from the note in the title detail (the list's defaults, the
// note's values, the number after the note's, "Novo" hidden, origin locked, value editable), saved
// with its relation to the note and the order.
TEST_F(Faturamento, ATitleIsAddedFromTheNoteAndRelatedToItAndItsOrderInTheSameSave)
{
    auto browser = browserNa(8101);
    // These globals are how the title detail knows it was opened from a note; a later test shows
    // the save refusing origin "F" when they are null. The note window is declared after the
    // browser and so is destroyed before it.
    EXPECT_EQ(receivables::F_Nota_Faturada.data(), browser.get());
    TF_Faturamento_Nota_Saida nota(browser.get());
    EXPECT_EQ(receivables::F_Faturamento_Nota_Saida.data(), &nota);
    nota.AbreTitulos();
    // One title, 5001-1, is the starting point for the rest: the new one must be numbered 5001-2,
    // and the list must have two rows at the end.
    ASSERT_EQ(nota.Q_Titulos->recordCount(), 1);
    QString chaveNova;
    ui.onModal([&](QDialog& d) {
        auto& detalhe = dynamic_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(d);
        platform::Query& t = *detalhe.MainTable;
        EXPECT_EQ(t.field("ORIGEM").asString(), "F");
        EXPECT_EQ(t.field("NUMERO_TITULO").asString(), "5001-2");
        EXPECT_EQ(t.field("CODIGO_CLIENTE").asInteger(), 31);
        EXPECT_EQ(t.field("CODIGO_EMPRESA").asInteger(), 1);
        EXPECT_EQ(t.field("CODIGO_REPRESENTANTE").asInteger(), 31);
        EXPECT_EQ(t.field("ID_ESPECIE_COBRANCA").asInteger(), 31);
        EXPECT_EQ(t.field("CODIGO_ESPECIE").asString(), "DM");
        EXPECT_EQ(t.field("CODIGO_EMPENHO").asInteger(), 1);
        EXPECT_EQ(t.field("DATA_EMISSAO").value().toDate(), QDate(2026, 3, 10));
        EXPECT_EQ(t.field("VALOR").asFloat(), 1500);
        EXPECT_EQ(t.field("SITUACAO_APROVACAO").asString(), "P") << "the list's defaults ran";
        // isVisibleTo asks whether the button would show if the dialog did, so it detects a button
        // that was hidden itself, whatever the state of the windows around it.
        EXPECT_FALSE(detalhe.B_Novo->isVisibleTo(&detalhe));
        EXPECT_FALSE(detalhe.Novo1->isVisible());
        EXPECT_FALSE(detalhe.RG_Origem->isEnabled());
        EXPECT_FALSE(detalhe.DBE_Valor->isReadOnly()) << "an invoiced title's value stays editable here";
        test::SalvaRetrato(d, "faturamento_titulo_da_nota.png");
        // A value different from the proposed 1500, so finding 1400 in the table proves that the
        // edited figure was saved and not the default.
        t.field("VALOR").setValue(1400);
        t.field("DATA_VENCIMENTO_ORIGINAL").setValue(QDate(2026, 4, 20));
        t.field("DATA_VENCIMENTO").setValue(QDate(2026, 4, 20));
        // Read before the save, because the save closes the window. It is the sole link between
        // the dialog and the row looked up afterwards.
        chaveNova = t.field("CHAVE").asString();
        detalhe.B_Grava->click();
        EXPECT_FALSE(detalhe.isVisible()) << ui.texts().join(" | ").toStdString();
        return int(QDialog::Accepted);
    });
    nota.b_adicionartituloClick();
    ASSERT_FALSE(chaveNova.isEmpty());
    // The inner join gives no row when the relation was not written and more than one when it was
    // written twice, so the single row expected covers title and relation together.
    const platform::Result r = banco().exec(
        "SELECT t.numero_titulo, t.valor, t.origem, r.sequencial_nota_saida, r.sequencial_pedido"
        "  FROM tulva_fin.titulo_receber t JOIN tulva_fin.relacionamento_titulo_receber r"
        "    ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
        " WHERE t.sequencial_titulo_receber = CAST(:c AS numeric)",
        {{"c", chaveNova}});
    ASSERT_EQ(r.rowCount(), 1) << ui.texts().join(" | ").toStdString();
    EXPECT_EQ(r.value(0, 0).toString(), "5001-2");
    EXPECT_EQ(r.value(0, 1).toDouble(), 1400);
    EXPECT_EQ(r.value(0, 2).toString(), "F");
    EXPECT_EQ(r.value(0, 3).toInt(), 8101);
    EXPECT_EQ(r.value(0, 4).toInt(), 811);
    EXPECT_EQ(nota.Q_Titulos->recordCount(), 2) << "the note's titles read again";
    test::SalvaRetrato(nota, "faturamento_detalhes_nota.png");
}

// The change uses the same detail window as the addition, opened on the note's current title. The
// new value is read back from the table, not from the window, so it counts as saved.
TEST_F(Faturamento, ATitleOfTheNoteIsChangedInTheDetail)
{
    auto browser = browserNa(8101);
    TF_Faturamento_Nota_Saida nota(browser.get());
    nota.AbreTitulos();
    ui.onModal([&](QDialog& d) {
        auto& detalhe = dynamic_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(d);
        EXPECT_EQ(detalhe.MainTable->field("NUMERO_TITULO").asString(), "5001-1");
        EXPECT_FALSE(detalhe.B_Novo->isVisibleTo(&detalhe));
        detalhe.MainTable->field("VALOR").setValue(700);
        detalhe.B_Grava->click();
        return int(QDialog::Accepted);
    });
    nota.b_modificartituloClick();
    EXPECT_EQ(banco().scalar("SELECT valor FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 8111").toDouble(), 700)
        << ui.texts().join(" | ").toStdString();
}

// A note without agent or charge species is refused before any list is made; without the
// outgoing-note window a title of origin "F" is refused by the save.
TEST_F(Faturamento, TitlesFromANoteNeedItsAgentAndSpeciesAndOriginFNeedsTheNoteWindow)
{
    {
        auto browser = browserNa(8102);
        TF_Faturamento_Nota_Saida nota(browser.get());
        EXPECT_THROW(nota.b_adicionartituloClick(), platform::Abort);
        EXPECT_EQ(ultima(), "Agente de Vendas deve ser informado!");
        // Supplies the agent and removes the species in one step, so the first check passes and
        // the second one is reached.
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_representante = 31, id_especie_cobranca = NULL"
                        " WHERE sequencial_nota_saida = 8102");
        // The browser still holds the note as it was read earlier. Opening the notes again brings
        // in the changed row, and the cursor must then be put back on 8102.
        browser->AbreNotas(81);
        browser->Q_Nota_Fiscal->locate("SEQUENCIAL_NOTA_SAIDA", 8102);
        EXPECT_THROW(nota.b_adicionartituloClick(), platform::Abort);
        EXPECT_EQ(ultima(), "Espécie de cobrança deve ser informada!");
        EXPECT_EQ(ui.modalRuns(), 0);
    }
    // The block above ended so that both windows are gone. The rest depends on it: with either
    // global still set, the detail could take the title as coming from a note.
    EXPECT_TRUE(receivables::F_Faturamento_Nota_Saida.isNull());
    EXPECT_TRUE(receivables::F_Nota_Faturada.isNull());
    receivables::TF_Titulo_Receber_Novo lista;
    receivables::DefineParametrosTitulos(*lista.Q_Titulo_Receber, 1, -1, true, true, true);
    lista.Q_Titulo_Receber->open();
    ui.onModal([&](QDialog& d) {
        auto& detalhe = dynamic_cast<receivables::TF_Titulo_Receber_Novo_Detalhe&>(d);
        // The origin is set on the record directly, so the refusal must come from the save itself
        // and not from a locked control.
        detalhe.MainTable->field("ORIGEM").setValue("F");
        detalhe.MainTable->field("NUMERO_TITULO").setValue("SEM-NOTA");
        detalhe.B_Grava->click();
        return int(QDialog::Rejected);
    });
    lista.B_Novo->click();
    // Looks for the text among all messages because the save or the closing may show others after
    // it. The count that follows confirms that nothing was stored.
    EXPECT_TRUE(ui.texts().contains("Não é possível incluir títulos com a Origem Faturamento!")) << ui.texts().join(" | ").toStdString();
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_fin.titulo_receber WHERE numero_titulo = 'SEM-NOTA'").toInt(), 0);
}

// What the layouts read of the romaneio the browser stands on.
TEST_F(Faturamento, TheBrowserCountsTheRomaneiosMarchantOrdersAndItsDistribution)
{
    // Agent 31 is the customers' own entity (the fixture's) and paid on resale.
    banco().execute("INSERT INTO tulva_fin.tipo_comissao (codigo_tipo_comissao, descricao, composicao) VALUES (3, 'REVENDA', 'R')");
    banco().execute("UPDATE tulva_fin.representante SET codigo_tipo_comissao = 3 WHERE codigo_representante = 31");
    TF_Nota_Faturada b;
    // Opens the romaneio in the browser and gives the pair of marchant orders and distribution.
    // Reusing one browser also shows that both counts follow the romaneio: (1, 0) for 81 and then
    // (1, 1) for 82.
    const auto conta = [&](double romaneio) {
        b.AbreNotas(romaneio);
        return std::pair{b.Q_VerificaMarchant->field("QUANTIDADE").asInteger(), b.Q_VerificaDistribuicao->field("QUANTIDADE").asInteger()};
    };
    EXPECT_EQ(conta(81), (std::pair{1, 0})) << "order 811's agent; 812 has none";
    EXPECT_EQ(conta(82), (std::pair{1, 1}));
    EXPECT_EQ(b.romaneio(), 82);
    EXPECT_EQ(TF_Nota_Faturada::Extenso1(1234.05), "MIL DUZENTOS E TRINTA E QUATRO REAIS E CINCO CENTAVOS");
    EXPECT_EQ(b.RDprint.TamanhoQteColunas, 170);
    EXPECT_EQ(b.RDPrintDup.TamanhoQteLinhas, 36);
}

// The windows are on the heap so the test can choose when each one goes. The note window is
// destroyed first, since it was built on the browser, and the browser's global must outlast it.
TEST_F(Faturamento, TheNoteWindowsGlobalsClearThemselvesWhenTheirWindowsGo)
{
    auto browser = std::make_unique<TF_Nota_Faturada>();
    auto nota = std::make_unique<TF_Faturamento_Nota_Saida>(browser.get());
    EXPECT_EQ(receivables::F_Nota_Faturada.data(), browser.get());
    EXPECT_EQ(receivables::F_Faturamento_Nota_Saida.data(), nota.get());
    nota.reset();
    EXPECT_TRUE(receivables::F_Faturamento_Nota_Saida.isNull());
    EXPECT_FALSE(receivables::F_Nota_Faturada.isNull());
    browser.reset();
    EXPECT_TRUE(receivables::F_Nota_Faturada.isNull());
    {
        TF_Faturamento console;
        EXPECT_FALSE(F_Faturamento.isNull());
    }
    EXPECT_TRUE(F_Faturamento.isNull());
}

} // namespace
