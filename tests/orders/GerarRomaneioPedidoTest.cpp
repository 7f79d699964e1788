// "&Gerar Romaneio" of the order list on seed `pedidos`: the right, the grid's filtered orders
// under key 2 handed to the registered romaneio window, and the freight and overdue checks the
// romaneio windows call.
#include "PedidosSupport.h"

#include "frame/TF_Login_Confirmacao.h"
#include "libraries/ConnectTestSupport.h"
#include "orders/RomaneioPedidos.h"
#include "platform/Uncaught.h"

#include <QPushButton>

using namespace tulva;

namespace {

// Follows the order list's B_Carregamento button up to the romaneio window, with a registered
// callback standing in for that window. The callback counts openings and copies what it was
// handed, reading the orders under key 2 at that very moment. Tests alter the employee's right,
// the company's parameters or the rows in SQL, have the list reload where it holds older values,
// and then click. The remaining tests call the freight and overdue checks directly, with the
// answers and the supervisor's login scripted through ui, or try the choice of the debt to ask
// about on plain values.
class GeraRomaneio : public test::Pedidos {
protected:
    void SetUp() override
    {
        test::Pedidos::SetUp();
        orders::RegistraJanelaRomaneio([this](const orders::PedidosParaRomaneio& e) {
            ++aberturas;
            comCarregamento = e.comOrdemCarregamento;
            gravados = e.pedidosGravados;
            chave2 = valor("SELECT string_agg(CAST(numero AS varchar), ',' ORDER BY numero) FROM tulva.clausula_in WHERE chave = 2")
                         .toString();
            // Compares addresses: the window must be given this very list, not another one.
            EXPECT_EQ(&e.lista, &lista());
        });
    }
    void TearDown() override
    {
        // The registered callback captures this fixture, so it is removed before the fixture goes
        // away.
        orders::RegistraJanelaRomaneio({});
        test::Pedidos::TearDown();
    }
    // Employee 8601 holds the right that the button's click consults in these tests.
    void permite(int p) { executa(QString("UPDATE tulva_rh.funcionario SET permite_gerar_rom_tela_pedido = %1 WHERE codigo_funcionario = 8601").arg(p)); }

    // Counts openings, while the three values below keep only what the last opening brought. A
    // false or empty value there means something only together with this count.
    int aberturas = 0;
    bool comCarregamento = false;
    bool gravados = false;
    QString chave2;
};

} // namespace

TEST_F(GeraRomaneio, TheGridsFilteredOrdersGoUnderKey2)
{
    permite(0);
    pesquisaJaneiro();
    // Lacking the right does not disable the button; the refusal comes on the click, before any
    // window opens.
    ASSERT_TRUE(lista().B_Carregamento->isEnabled());
    lista().B_Carregamento->click();
    EXPECT_EQ(ultima(), "Atenção! Usuário sem permissão para gerar romaneio! Verifique!");
    EXPECT_EQ(aberturas, 0);

    permite(1);
    linhas().setFilter("SITUACAO = 'A'");
    linhas().setFiltered(true);
    QStringList filtrados;
    // Walks the filtered rows of the grid itself, so the expected list comes from what the user
    // would see and not from a second query.
    for (linhas().first(); !linhas().eof(); linhas().next()) filtrados << linhas().field("SEQUENCIAL_PEDIDO").asString();
    // Sorted as text, while the callback's query sorts by number. Both orders agree as long as the
    // order numbers have the same number of digits.
    filtrados.sort();
    // With a single filtered order the test could not tell handing over the filtered rows from
    // handing over just the focused one.
    ASSERT_GE(filtrados.size(), 2);
    lista().B_Carregamento->click();
    EXPECT_EQ(aberturas, 1);
    EXPECT_TRUE(gravados);
    EXPECT_FALSE(comCarregamento);
    EXPECT_EQ(chave2, filtrados.join(',')) << "whatever their marks, only the filtered ones";

    executa("UPDATE tulva_ven.parametros SET utiliza_ordem_carregamento = 1 WHERE codigo_empresa = 1");
    // Makes the list take up the company's changed parameter before the next click.
    lista().ComboEmpresaCloseUp();
    pesquisaJaneiro();
    lista().B_Carregamento->click();
    EXPECT_EQ(aberturas, 2);
    EXPECT_TRUE(comCarregamento) << "the loading-order window";
    EXPECT_TRUE(linhas().active()) << "the list searched again";
}

// The list is searched again after the window: a change made meanwhile shows; a failed search
// shows its error, the window's own failure too, and the refresh flag is cleared either way.
TEST_F(GeraRomaneio, TheListIsSearchedAgainAfterTheWindow)
{
    permite(1);
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8601));
    ASSERT_EQ(linhas().field("SITUACAO").asString(), "A");
    // Starts as true so that the false expected below can only have been written by the window's
    // callback.
    bool chamadaNaJanela = true;
    // Held in a variable that the registered callback calls by reference, so the second half of
    // the test can swap the behaviour without registering again.
    std::function<void()> naJanela = [&] {
        executa("UPDATE tulva_ven.pedido SET situacao = 'E' WHERE sequencial_pedido = 8601");
        chamadaNaJanela = lista().ChamadaTelaDetalhe;
    };
    orders::RegistraJanelaRomaneio([&](const orders::PedidosParaRomaneio&) { naJanela(); });
    QStringList erros;
    // Collects the errors in the order they arrive, which the end of the test relies on.
    platform::setUncaughtHandler([&](std::exception_ptr e) {
        try {
            std::rethrow_exception(e);
        } catch (const std::exception& x) {
            erros << QString::fromUtf8(x.what());
        }
    });
    lista().B_Carregamento->click();
    EXPECT_FALSE(chamadaNaJanela);
    ASSERT_TRUE(naLinha(8601));
    // The test has not searched again itself. The row read 'A' before the click and the callback
    // stored 'E', so the new value comes from the list's own search.
    EXPECT_EQ(linhas().field("SITUACAO").asString(), "E") << "the row changed meanwhile shows";
    EXPECT_FALSE(lista().ChamadaTelaDetalhe);
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();

    // The window fails and the search after it too: both errors show, the flag is cleared.
    naJanela = [&] {
        // The connection's transaction broken under the list: its search cannot run.
        EXPECT_ANY_THROW(executa("SELECT 1 / 0"));
        // One click now meets two failures: PostgreSQL refuses further commands in a transaction
        // after an error, so the search that follows the window fails along with it.
        throw std::runtime_error("janela falhou");
    };
    lista().B_Carregamento->click();
    // The handler refers to the local erros, so it is removed before the ASSERT below, which may
    // leave the test early.
    platform::setUncaughtHandler({});
    ASSERT_EQ(erros.size(), 2) << erros.join('\n').toStdString();
    EXPECT_TRUE(erros[0].contains("transaction")) << "the search's error first: " << erros[0].toStdString();
    EXPECT_EQ(erros[1], "janela falhou");
    EXPECT_FALSE(lista().ChamadaTelaDetalhe);
}

TEST_F(GeraRomaneio, WithoutARegisteredWindowTheButtonStaysDisabled)
{
    // Undoes the registration made in SetUp before the list is searched.
    orders::RegistraJanelaRomaneio({});
    pesquisaJaneiro();
    EXPECT_FALSE(lista().B_Carregamento->isEnabled());
}

TEST_F(GeraRomaneio, TheButtonFollowsTheFocusedOrder)
{
    // Stored before the search, because the button is judged by the rows the list has loaded; the
    // change back to 0 further down needs a new search for the same reason.
    executa("UPDATE tulva_ven.romaneio SET expedido = 1 WHERE sequencial_romaneio = 861");
    pesquisaJaneiro();
    const struct {
        int pedido;
        bool habilitado;
        const char* porque;
    } casos[] = {
        {8601, true, "an open order"},
        {8606, false, "a cancelled order"},
        {8614, false, "its romaneio already shipped"},
        {8603, true, "an open order again"},
    };
    for (const auto& c : casos) {
        ASSERT_TRUE(naLinha(c.pedido)) << c.pedido;
        EXPECT_EQ(lista().B_Carregamento->isEnabled(), c.habilitado) << c.pedido << ": " << c.porque;
    }
    executa("UPDATE tulva_ven.romaneio SET expedido = 0 WHERE sequencial_romaneio = 861");
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8614));
    EXPECT_TRUE(lista().B_Carregamento->isEnabled()) << "its romaneio not shipped yet";
}

TEST_F(GeraRomaneio, FreightModalitiesOfARomaneio)
{
    auto& l = lista();
    // Takes the seed's orders off romaneio 861, so the first check sees it empty and later ones
    // see only the two orders put on it.
    executa("UPDATE tulva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_romaneio = 861");
    executa("UPDATE tulva_ven.parametros SET validar_tipo_frete_romaneio = 1 WHERE codigo_empresa = 1");
    l.ComboEmpresaCloseUp();
    EXPECT_TRUE(l.ValidaTipoFretePedidoRomaneio(861)) << "an empty romaneio";
    executa("UPDATE tulva_ven.pedido SET sequencial_romaneio = 861, codigo_modalidade_frete = 1 WHERE sequencial_pedido IN (8603, 8604)");
    EXPECT_TRUE(l.ValidaTipoFretePedidoRomaneio(861));
    EXPECT_TRUE(ui.texts().isEmpty());
    // Order 8603 keeps modality 1 and 8604 gets 0, so the romaneio now holds two modalities and is
    // refused.
    executa("UPDATE tulva_ven.pedido SET codigo_modalidade_frete = 0 WHERE sequencial_pedido = 8604");
    EXPECT_FALSE(l.ValidaTipoFretePedidoRomaneio(861));
    EXPECT_EQ(ultima(), "Atenção!\\rNão podem ser misturados em um mesmo Romaneio pedidos com Modalidades de Frete diferentes. Verifique!");
    executa("UPDATE tulva_ven.parametros SET validar_tipo_frete_romaneio = 0 WHERE codigo_empresa = 1");
    l.ComboEmpresaCloseUp();
    // The two orders still differ in modality; the result is true because of the parameter alone.
    EXPECT_TRUE(l.ValidaTipoFretePedidoRomaneio(861)) << "the company does not check";
}

TEST_F(GeraRomaneio, OverdueCustomerAsksAndNeedsASupervisor)
{
    auto& l = lista();
    // Adds an overdue title of 100 for customer 8611 along with a species of its own: id 861 gives
    // title T861 and species 8861. A species that already exists is left as it is.
    const auto titulo = [this](int id, const char* especie, const char* vencimento) {
        executa(QString("INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (%1, 'ESPECIE %1', '%2') "
                        "ON CONFLICT DO NOTHING")
                    .arg(id + 8000)
                    .arg(especie));
        executa(QString("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, "
                        "numero_titulo, codigo_cliente, data_vencimento, id_especie_cobranca, valor) "
                        "VALUES (%1, 1, 1, 'T%1', 8611, DATE '%2', %3, 100)")
                    .arg(id)
                    .arg(vencimento)
                    .arg(id + 8000));
    };
    titulo(861, "CO", "2020-03-10");
    titulo(862, "CA", "2020-02-01");
    // Also the oldest of the three, so if it counted, the question would name 01/01/2019.
    titulo(863, "CT", "2019-01-01");   // another species type: never counts
    // The company does not check: no question.
    EXPECT_TRUE(l.validaClienteInadimplenteRomaneio(1, 8611));
    EXPECT_TRUE(ui.texts().isEmpty());
    // Without a question the inclusion is put down to the database user; after a supervisor's
    // login it is the typed user instead.
    EXPECT_EQ(l.usuarioInclusaoRomaneio, valor("SELECT tulva.usuario_banco()").toString());
    EXPECT_TRUE(l.dataInclusaoRomaneio.isValid());

    executa("UPDATE tulva_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 1");
    // Cleared because the call above filled it; otherwise the empty value expected after No would
    // prove nothing.
    l.usuarioInclusaoRomaneio.clear();
    ui.answer(QMessageBox::No);
    EXPECT_FALSE(l.validaClienteInadimplenteRomaneio(1, 8611));
    const QString razao = valor("SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = 8611").toString();
    // Title 862 falls due on 1 February and 861 on 10 March, so the question names 01/02/2020.
    EXPECT_EQ(ultima(), QString("O cliente \"8611 - %1\" possui título vencido desde 01/02/2020. Confirma a inclusão deste pedido no Romaneio?")
                            .arg(razao)
                            .toStdString())
        << "the oldest of the CO and CA titles";
    EXPECT_TRUE(l.usuarioInclusaoRomaneio.isEmpty());

    // Yes, and the supervisor's login cancelled: refused.
    ui.answer(QMessageBox::Yes);
    bool login = false;
    // Yes alone is not enough: the login window must follow, and closing it as rejected makes the
    // answer false.
    ui.onModal([&](QDialog& d) {
        login = d.windowTitle() == "Login";
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(l.validaClienteInadimplenteRomaneio(1, 8611));
    EXPECT_TRUE(login);

    // Only a CT title left overdue: no question.
    executa("UPDATE tulva_fin.titulo_receber SET data_baixa = DATE '2020-04-01' WHERE sequencial_titulo_receber IN (861, 862)");
    // The earlier questions are still in the list, so an unchanged count shows that no new one was
    // asked.
    const int perguntas = ui.texts().size();
    EXPECT_TRUE(l.validaClienteInadimplenteRomaneio(1, 8611));
    EXPECT_EQ(ui.texts().size(), perguntas);
}

TEST(DebitoParaPergunta, TheOldestItemWhenTheCompanyChecks)
{
    using orders::DebitoVencido;
    const DebitoVencido titulo{"8611", "CLIENTE", "T1", QDate(2020, 3, 10), 100};
    const DebitoVencido cheque{"8611", "CLIENTE", "000123", QDate(2020, 2, 1), 50};
    const DebitoVencido mesmoDia{"8611", "CLIENTE", "T2", QDate(2020, 2, 1), 70};
    // Only the value 1 asks: 0 and 2 give nothing even with debts present, and so does 1 with no
    // debts. The cheque of 1 February comes before the title of 10 March. When two debts share a
    // day, the first in the list is taken.
    const struct {
        int valida;
        QList<DebitoVencido> itens;
        const char* numero;   // nullptr: no question
    } casos[] = {
        {0, {titulo, cheque}, nullptr},
        {2, {titulo}, nullptr},
        {1, {}, nullptr},
        {1, {titulo}, "T1"},
        {1, {titulo, cheque}, "000123"},
        {1, {cheque, mesmoDia}, "000123"},
    };
    for (const auto& c : casos) {
        const auto d = orders::DebitoParaPergunta(c.valida, c.itens);
        // Checked first, so numero is compared only where a debt was returned and the case names
        // one.
        ASSERT_EQ(d.has_value(), c.numero != nullptr) << c.valida << " " << c.itens.size();
        if (d) {
            EXPECT_EQ(d->numero.toStdString(), c.numero);
        }
    }
}

// A returned cheque asks; the supervisor confirmed with the right answers true with the typed
// user; without the right, the error and false.
TEST_F(GeraRomaneio, ReturnedChequeAndTheSupervisorsRight)
{
    auto& l = lista();
    // A real database login, since the dialog connects with the name and password typed into it.
    test::ScratchLogin supervisor(true);
    // Ties the login to employee 8699 by its upper-case name. The right starts at 0 and confirma
    // sets it for each attempt.
    banco().execute("INSERT INTO tulva_rh.funcionario (codigo_funcionario, username, permite_cliente_dev_romaneio) VALUES (8699, upper(:u), 0)",
                    {{"u", supervisor.name()}});
    executa("UPDATE tulva_ven.parametros SET valida_cliente_dev_romaneio = 1 WHERE codigo_empresa = 1");
    executa("INSERT INTO tulva_fin.motivo_devolucao (codigo_motivo_devolucao, descricao) VALUES (8611, 'INSUFICIENCIA DE FUNDOS')");
    // Cheque 8612 falls due earlier, on 15 January. If it counted, the question would name
    // 15/01/2020 and not 05/05/2020.
    executa("INSERT INTO tulva_fin.cheque_pre (sequencial_cheque_pre, codigo_cliente, codigo_empresa, codigo_empresa_local, codigo_banco, "
            "numero_cheque, valor, data, vencimento) VALUES "
            "(8611, 8611, 1, 1, 1, '000861', 250, DATE '2020-04-01', DATE '2020-05-05'), "
            "(8612, 8611, 1, 1, 1, '000862', 90, DATE '2020-01-01', DATE '2020-01-15')");
    // 8612: deposited (TIPO 1) only, never returned; 8611 returned with a motive.
    executa("INSERT INTO tulva_fin.movimento_cheque_pre (sequencial_movimento_cheque_pre, sequencial_cheque_pre, tipo, data, "
            "codigo_motivo_devolucao) VALUES (8611, 8611, 1, DATE '2020-05-05', NULL), (8612, 8611, 2, DATE '2020-05-08', 8611), "
            "(8613, 8612, 1, DATE '2020-01-15', NULL), (8614, 8612, 2, DATE '2020-01-18', NULL)");
    const QString razao = valor("SELECT razao_social FROM tulva_fin.cliente WHERE codigo_cliente = 8611").toString();
    // Only prepares the right, the answer and the login; they are used by the next
    // validaClienteInadimplenteRomaneio, so it has to be called before each such check.
    const auto confirma = [&](bool comDireito) {
        executa(QString("UPDATE tulva_rh.funcionario SET permite_cliente_dev_romaneio = %1 WHERE codigo_funcionario = 8699").arg(comDireito));
        ui.answer(QMessageBox::Yes);
        ui.onModal([&](QDialog& d) -> int {
            // The cast is unchecked, so the next modal window after the question must be the
            // login.
            auto& login = static_cast<frame::TF_Login_Confirmacao&>(d);
            login.Usuario->setText(supervisor.name());
            login.Senha->setText(supervisor.password());
            login.B_OK->click();
            // Expected with and without the right: the login itself succeeds, and a refusal after
            // it is about the right alone.
            EXPECT_EQ(login.conectou, 1);
            return login.result();
        });
    };

    confirma(true);
    l.usuarioInclusaoRomaneio.clear();
    EXPECT_TRUE(l.validaClienteInadimplenteRomaneio(1, 8611));
    EXPECT_EQ(ui.texts().first().toStdString(),
              QString("O cliente \"8611 - %1\" possui título vencido desde 05/05/2020. Confirma a inclusão deste pedido no Romaneio?")
                  .arg(razao)
                  .toStdString())
        << "the returned cheque; the one never returned does not count";
    EXPECT_EQ(l.usuarioInclusaoRomaneio, supervisor.name()) << "the typed user";
    EXPECT_TRUE(l.dataInclusaoRomaneio.isValid());

    confirma(false);
    // Holds the supervisor's name from the accepted call, so it is emptied to show that a refused
    // one does not fill it.
    l.usuarioInclusaoRomaneio.clear();
    EXPECT_FALSE(l.validaClienteInadimplenteRomaneio(1, 8611));
    EXPECT_EQ(ultima(), "O usuário informado não possue permissão para incluir Cliente Inadimplente na Montagem de Romaneio!");
    EXPECT_TRUE(l.usuarioInclusaoRomaneio.isEmpty());

    // Written off: nothing overdue.
    executa("UPDATE tulva_fin.cheque_pre SET data_baixa = DATE '2020-06-01' WHERE sequencial_cheque_pre = 8611");
    const int textos = ui.texts().size();
    EXPECT_TRUE(l.validaClienteInadimplenteRomaneio(1, 8611));
    EXPECT_EQ(ui.texts().size(), textos);
}
