// The credit box's remaining controls and the credit-limit requests, headless on real rows (seed
// `pedidos`): the customer and network columns, the bureau's logo panel, the request button by the
// company's control and the user's permission; a request from an order ('PD', its customer kept,
// the figures of its network), an approved request read-only, the person and company masks, and
// the request list's permission messages, customer filter, change and delete.
#include "PedidosSupport.h"

#include "orders/TF_Solicita_Alteracao_Limite_Credito.h"
#include "orders/TF_Solicita_Alteracao_Limite_Credito_Detalhe.h"
#include "frame/Rotinas.h"
#include "platform/DBControls.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "support/Retrato.h"

#include <QBuffer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>

using namespace tulva;
using tulva::orders::TF_DigitacaoPedidoDetalhe;
using tulva::orders::TF_Solicita_Alteracao_Limite_Credito;
using tulva::orders::TF_Solicita_Alteracao_Limite_Credito_Detalhe;
using tulva::test::Pedidos;

namespace {

class SolicitacaoCredito : public Pedidos {
protected:
    // The company controls credit analysis; the login may ask for credit (or not).
    void permite(int ativar, std::optional<int> solicitar)
    {
        banco().execute("UPDATE tulva_ven.parametros SET ativar_controle_anali_credito = :a WHERE codigo_empresa = 1", {{"a", ativar}});
        banco().execute("DELETE FROM tulva_ven.permissao_analise_credito");
        if (solicitar)
            banco().execute("INSERT INTO tulva_ven.permissao_analise_credito (codigo_empresa, usuario, solicitar_credito)"
                            " VALUES (1, tulva.usuario_banco(), :s)",
                            {{"s", *solicitar}});
    }
    // A stored request of the customer, made today.
    void solicitacao(int id, int cliente, const char* situacao, double valor, const char* origem = "MA")
    {
        banco().execute("INSERT INTO tulva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario,"
                        " valor_solicitado, motivo, situacao, origem, valor_aprovado, usuario_aprovacao, data_situacao)"
                        " VALUES (:id, :c, localtimestamp(0), 'VENDEDOR_86', CAST(:v AS numeric), 'AUMENTO DE COMPRAS',"
                        " CAST(:s AS varchar), :o, CASE WHEN CAST(:s AS varchar) = 'A' THEN CAST(:v AS numeric) END,"
                        " CASE WHEN CAST(:s AS varchar) = 'A' THEN 'ANALISTA_86' END,"
                        " CASE WHEN CAST(:s AS varchar) = 'A' THEN localtimestamp(0) END)",
                        {{"id", id}, {"c", cliente}, {"s", situacao}, {"v", valor}, {"o", origem}});
    }
    static bool mostra(QWidget* w, QWidget& janela) { return w->isVisibleTo(&janela); }
};

// The network column for a customer with a head office whose figures it takes, the customer's
// own otherwise (also when IGNORAR_LIMITE_CREDITO_MATRIZ keeps its own figures), and the
// distribution check box with it; the balance's colour and the limit caption.
TEST_F(SolicitacaoCredito, TheCreditBoxShowsTheNetworkColumnOnlyForAHeadOfficesFigures)
{
    executa("UPDATE tulva_fin.cliente SET limite_credito = 90000, limite_pedido = 2500 WHERE codigo_cliente = 8611");
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        const orders::PainelCredito& p = w.painelCredito;
        w.AtualizaSituacaoCredito();
        EXPECT_TRUE(mostra(p.dbLimiteCreditoR, w));
        EXPECT_TRUE(mostra(p.dbSaldoR, w));
        EXPECT_TRUE(mostra(p.lblRede, w));
        EXPECT_FALSE(mostra(p.dbLimiteCreditoC, w));
        EXPECT_FALSE(mostra(p.dbSaldoC, w));
        EXPECT_TRUE(mostra(p.dbDebitoC, w)) << "the customer's debt stays";
        EXPECT_TRUE(w.chkDistribuicaoRede->isEnabled());
        EXPECT_EQ(p.dbLimiteCreditoR->text().toStdString(), "90.000,00");
        EXPECT_EQ(p.dbLimitePedidoR->text().toStdString(), "2.500,00") << "the head office's own per-order limit";
        EXPECT_EQ(w.dbSituacaoCliente->text().toStdString(), "NORMAL 86");
        EXPECT_EQ(p.dbSaldoR->palette().color(QPalette::WindowText), QColor(0, 0, 128)) << "something left: navy";
        EXPECT_EQ(w.lblLimitePedido->text().toStdString(), "Limite p/ Pedido");
        test::SalvaRetrato(w, "detalhe-pedido-credito.png");

        // The same customer keeping its own figures: its column, no distribution.
        executa("UPDATE tulva_fin.cliente SET ignorar_limite_credito_matriz = 1, limite_credito = 10 WHERE codigo_cliente = 8611");
        w.Q_Cliente->close();
        w.Q_Cliente->open();
        w.ConfiguraSituacaoRede();
        w.AtualizaSituacaoCredito();
        EXPECT_FALSE(mostra(p.dbLimiteCreditoR, w));
        EXPECT_TRUE(mostra(p.dbLimiteCreditoC, w));
        EXPECT_TRUE(mostra(p.dbSaldoC, w));
        EXPECT_FALSE(w.chkDistribuicaoRede->isEnabled());
        EXPECT_EQ(p.dbSaldoC->palette().color(QPalette::WindowText), QColor(Qt::red)) << "nothing left: red";
    });
}

// A customer analysed by an outside bureau shows its logo, and neither the memo nor the refresh
// and request buttons; another customer brings them back.
TEST_F(SolicitacaoCredito, ABureausCustomerShowsTheLogoPanelInPlaceOfTheButtons)
{
    QImage logo(80, 30, QImage::Format_RGB32);
    logo.fill(QColor(0, 90, 160));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(logo.save(&buffer, "JPG"));
    banco().execute("INSERT INTO tulva_fin.tipo_analise_credito (id_tipo_analise_credito, descricao, supplier_logotipo)"
                    " VALUES (861, 'BUREAU 86', :logo)",
                    {{"logo", jpeg}});
    executa("UPDATE tulva_fin.cliente SET forma_analise_credito = 2, id_tipo_analise_credito = 861 WHERE codigo_cliente = 8611");
    permite(1, 1);
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.vUtilizaLimiteCreditoRpl = 1;
        w.vExecutouAtualizacaoLimiteCredCliente = true;
        w.AtualizaSituacaoCredito();
        EXPECT_TRUE(mostra(w.pnlLogoAnaliseCredito, w));
        ASSERT_FALSE(w.imgFoto->pixmap().isNull());
        EXPECT_EQ(w.imgFoto->pixmap().toImage().pixelColor(10, 10).blue() > 120, true) << "the bureau's picture";
        EXPECT_FALSE(mostra(w.dbObsAtualizacaoLimiteCredito, w));
        EXPECT_FALSE(mostra(w.btnAtualizaLimiteCredito, w));
        EXPECT_FALSE(mostra(w.B_SolicitaCredito, w));
        // Customer 8612 has no bureau: memo and refresh of the replicated figures, the request.
        w.MainTable->field("CODIGO_CLIENTE").setValue(8612);
        w.MainTable->field("CODIGO_ENTIDADE_CLIENTE").setValue(valor("SELECT codigo_entidade FROM tulva_fin.cliente WHERE codigo_cliente = 8612"));
        w.AtualizaSituacaoCredito();
        EXPECT_FALSE(mostra(w.pnlLogoAnaliseCredito, w));
        EXPECT_TRUE(w.imgFoto->pixmap().isNull());
        EXPECT_TRUE(mostra(w.dbObsAtualizacaoLimiteCredito, w));
        EXPECT_TRUE(mostra(w.btnAtualizaLimiteCredito, w));
        EXPECT_TRUE(mostra(w.B_SolicitaCredito, w));
    });
}

// The request button: shown by the company's control, enabled by the user's permission (no row
// counts as none), each with its hint.
TEST_F(SolicitacaoCredito, TheRequestButtonFollowsTheControlAndThePermission)
{
    struct Caso {
        int ativar;
        std::optional<int> solicitar;
        bool visivel, habilitado;
        const char* dica;
    };
    const Caso casos[] = {
        {1, 1, true, true, "Criar Solicitação de Crédito"},
        {1, 0, true, false, "Você não possui permissão para Solicitar Crédito!"},
        {1, std::nullopt, true, false, "Você não possui permissão para Solicitar Crédito!"},
        {0, 1, false, true, "Criar Solicitação de Crédito"},
    };
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        for (const Caso& c : casos) {
            permite(c.ativar, c.solicitar);
            w.AtualizaSituacaoCredito();
            EXPECT_EQ(mostra(w.B_SolicitaCredito, w), c.visivel) << c.ativar;
            EXPECT_EQ(w.B_SolicitaCredito->isEnabled(), c.habilitado) << c.ativar;
            EXPECT_EQ(w.B_SolicitaCredito->toolTip().toStdString(), c.dica);
        }
    });
}

// "Solicitar &Crédito" on an order: a new request of the order's customer, origin 'PD' ("Pedido
// Desktop"), the customer locked, the live figures without tolerance with the network column;
// saved pending by the login, the list released afterwards.
TEST_F(SolicitacaoCredito, ARequestFromAnOrderIsTheOrdersCustomersAndSavedPending)
{
    executa("UPDATE tulva_fin.cliente SET limite_credito = 5000 WHERE codigo_cliente = 8611");
    executa("UPDATE tulva_ven.categoria_pedido SET tolerancia = 10 WHERE sequencial_categoria_pedido = 861");
    permite(1, 1);
    alteraPedido(8601, [&](TF_DigitacaoPedidoDetalhe& w) {
        w.AtualizaSituacaoCredito();
        ASSERT_TRUE(w.B_SolicitaCredito->isEnabled());
        bool abriu = false;
        ui.onModal([&](QDialog& d) {
            abriu = true;
            auto* s = qobject_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe*>(&d);
            EXPECT_NE(s, nullptr);
            if (!s) return int(QDialog::Rejected);
            platform::Query& r = *s->MainTable;
            EXPECT_EQ(r.state(), platform::DatasetState::Insert);
            EXPECT_EQ(r.field("CODIGO_CLIENTE").asInteger(), 8611);
            EXPECT_EQ(r.field("ORIGEM").asString().toStdString(), "PD");
            EXPECT_EQ(s->DBT_Origem->text().toStdString(), "Pedido Desktop");
            EXPECT_EQ(s->DBT_Situacao->text().toStdString(), "Pendente");
            EXPECT_EQ(s->DBT_Situacao->palette().color(QPalette::WindowText), QColor(Qt::red));
            EXPECT_FALSE(s->DBE_Codigo->isEnabled());
            EXPECT_FALSE(s->B_ProcuraCliente->isEnabled());
            EXPECT_FALSE(s->B_Novo->isEnabled());
            EXPECT_FALSE(s->Novo1->isEnabled());
            EXPECT_EQ(s->LBL_CNPJ->text().toStdString(), "CNPJ ");
            EXPECT_EQ(s->DBT_CNPJ->text().toStdString(), "11.222.333/0001-81");
            EXPECT_EQ(s->DBT_RazaoSocial->text().toStdString(), "MERCADO CENTRAL 86 LTDA");
            // The figures: the limit, no category so no tolerance, the network column shown.
            EXPECT_EQ(s->Q_Situacao_Cliente->field("VALOR_TOLERANCIA_CTG").asFloat(), 0);
            EXPECT_EQ(s->painel.dbLimiteCreditoC->text().toStdString(), "5.000,00");
            EXPECT_TRUE(mostra(s->painel.dbLimiteCreditoR, *s));
            EXPECT_TRUE(mostra(s->painel.dbLimiteCreditoC, *s));
            r.field("VALOR_SOLICITADO").setValue(12000);
            r.field("MOTIVO").setValue("PEDIDOS DE FIM DE ANO");
            s->DBE_LimiteSolicitado->reload();
            s->DBM_Motivo->reload();
            test::SalvaRetrato(*s, "solicitacao-limite-credito.png");
            s->B_Grava->click();
            EXPECT_FALSE(s->isVisible()) << ultima();
            return int(QDialog::Accepted);
        });
        w.B_SolicitaCredito->click();
        EXPECT_TRUE(abriu);
    });
    const platform::Result r = banco().exec("SELECT id_limite_solicitacao, codigo_cliente, usuario = tulva.usuario_banco(), valor_solicitado,"
                                            " motivo, situacao, origem, data > localtimestamp - interval '1 hour'"
                                            " FROM tulva_fin.limite_solicitacao");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toDouble(), valor("SELECT last_value FROM tulva_fin.sq_limite_solicitacao").toDouble())
        << "the key from the sequence";
    EXPECT_EQ(r.value(0, 1).toInt(), 8611);
    EXPECT_TRUE(r.value(0, 2).toBool());
    EXPECT_EQ(r.value(0, 3).toDouble(), 12000);
    EXPECT_EQ(r.value(0, 4).toString().toStdString(), "PEDIDOS DE FIM DE ANO");
    EXPECT_EQ(r.value(0, 5).toString().toStdString(), "P");
    EXPECT_EQ(r.value(0, 6).toString().toStdString(), "PD");
    EXPECT_TRUE(r.value(0, 7).toBool());
    EXPECT_TRUE(orders::F_Solicita_Alteracao_Limite_Credito.isNull()) << "the list went with the request";
}

// Without a customer on the order nothing opens; a person customer without head office shows
// "CPF " and "Nome " in the person's mask and only the customer column.
TEST_F(SolicitacaoCredito, APersonsRequestShowsItsMaskAndNoNetworkAndACustomerIsNeeded)
{
    permite(1, 1);
    pesquisaJaneiro();
    ASSERT_TRUE(naLinha(8611));
    abreDetalhe(
        [&](TF_DigitacaoPedidoDetalhe& w) {
            w.MainTable->field("CODIGO_ENTIDADE_CLIENTE").setValue(QVariant());
            w.B_SolicitaCreditoClick();
            EXPECT_EQ(ultima(), "É Necessário Selecionar um Cliente Para Solicitar Crédito");
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
            EXPECT_EQ(ui.modalRuns(), 1) << "no request opened";
            w.MainTable->field("CODIGO_ENTIDADE_CLIENTE").setValue(8662);
            ui.onModal([&](QDialog& d) {
                auto& s = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
                EXPECT_EQ(s.LBL_CNPJ->text().toStdString(), "CPF ");
                EXPECT_EQ(s.LBL_RazaoSocial->text().toStdString(), "Nome ");
                EXPECT_EQ(s.mascaraDocumento.toStdString(), "999.999.999-99;0;_");
                EXPECT_EQ(s.DBT_CNPJ->text().toStdString(), "123.456.789-09");
                EXPECT_FALSE(mostra(s.painel.dbLimiteCreditoR, s));
                EXPECT_FALSE(mostra(s.painel.lblRede, s));
                EXPECT_TRUE(mostra(s.painel.dbLimiteCreditoC, s));
                return int(QDialog::Rejected);
            });
            w.B_SolicitaCreditoClick();
            EXPECT_EQ(ui.modalRuns(), 2);
        },
        QDialog::Rejected, [this] { lista().B_AlteraClick(); });
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.limite_solicitacao").toInt(), 0) << "a request left without saving";
}

// The request list: without the company's control or the user's permission it says why and
// closes itself; with both it lists the day's requests, pending ones first in red.
TEST_F(SolicitacaoCredito, TheListClosesItselfWithoutTheControlOrThePermission)
{
    struct Caso {
        int ativar;
        std::optional<int> solicitar;
        const char* mensagem;
    };
    const Caso casos[] = {
        {1, std::nullopt, "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
                          "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."},
        {1, 0, "Atenção! Usuário concectado não possui permissão para Solicitar Crédito! Por favor, verifique em "
               "Parâmetros de Vendas, abas Crédito e Cobrança, Análise de Crédito."},
        {0, 1, "Atenção! Só é permitido utilizar esse programa se o Parâmetro de Vendas \"Ativar Controle de Análise de "
               "Crédito\" estiver marcado. Por favor, verifique!"},
    };
    for (const Caso& c : casos) {
        permite(c.ativar, c.solicitar);
        const int antes = ui.messages().size();
        TF_Solicita_Alteracao_Limite_Credito l;
        l.show();
        ASSERT_EQ(ui.messages().size(), antes + 1);
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(ui.messages().last().icon, QMessageBox::Critical);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !l.isVisible(); })) << "the window closes itself";
    }
    permite(1, 1);
    solicitacao(-1, 8611, "P", 8000);
    solicitacao(-2, 8612, "A", 3000, "PD");
    TF_Solicita_Alteracao_Limite_Credito l;
    const int antes = ui.messages().size();
    l.show();
    EXPECT_EQ(ui.messages().size(), antes) << ultima();
    EXPECT_TRUE(l.isVisible());
    ASSERT_EQ(l.MainTable->recordCount(), 2);
    EXPECT_EQ(l.lblCliente->text().toStdString(), "< Todos >");
    test::SalvaRetrato(l, "solicitacoes-limite-credito.png");
    ASSERT_TRUE(l.MainTable->locate("ID_LIMITE_SOLICITACAO", -2));
    EXPECT_EQ(l.MainTable->field("ORIGEM_SOLICITACAO").asString().toStdString(), "Pedido Desktop");
    EXPECT_EQ(l.MainTable->field("INFO_SITUACAO").asString().toStdString(), "Aprovada");
    EXPECT_EQ(l.MainTable->field("VALOR_SOLICITADO").displayText().toStdString(), "3.000,00");
    // One customer's requests; a customer that does not exist is refused and the filter cleared.
    l.edtCliente->setText("8612");
    EXPECT_TRUE(l.edtClienteExit());
    EXPECT_EQ(l.lblCliente->text().toStdString(), "JOAO DA SILVA");
    l.B_LocalizaClick();
    EXPECT_EQ(l.MainTable->recordCount(), 1);
    l.edtCliente->setText("999999");
    EXPECT_FALSE(l.edtClienteExit());
    EXPECT_EQ(ultima(), "Cliente não Cadastrado no Sistema!");
    EXPECT_EQ(l.edtCliente->text().toStdString(), "0");
    EXPECT_EQ(l.lblCliente->text().toStdString(), "< Todos >");
    l.B_LocalizaClick();
    EXPECT_EQ(l.MainTable->recordCount(), 2);
    l.close();
}

// An approved request opened for change is read-only and cannot be saved; a pending one changes
// only its value and reason, keeps its customer, and is deleted after the question.
TEST_F(SolicitacaoCredito, AnApprovedRequestIsReadOnlyAndAPendingOneChangesItsValueAndReason)
{
    permite(1, 1);
    solicitacao(-1, 8611, "P", 8000, "PD");
    solicitacao(-2, 8611, "A", 3000);
    TF_Solicita_Alteracao_Limite_Credito l;
    l.show();
    ASSERT_EQ(l.MainTable->recordCount(), 2);
    ASSERT_TRUE(l.MainTable->locate("ID_LIMITE_SOLICITACAO", -2));
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
        EXPECT_FALSE(s.DBE_LimiteSolicitado->isEnabled());
        EXPECT_FALSE(s.DBM_Motivo->isEnabled());
        EXPECT_FALSE(s.B_Grava->isEnabled());
        EXPECT_FALSE(s.DBE_Codigo->isEnabled());
        EXPECT_FALSE(s.B_ProcuraCliente->isEnabled());
        EXPECT_EQ(s.DBT_Situacao->text().toStdString(), "Aprovada");
        EXPECT_EQ(s.DBT_Situacao->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        EXPECT_EQ(s.DBT_AprovadoPor->text().toStdString(), "ANALISTA_86");
        EXPECT_EQ(s.DBE_LimiteSolicitado->text().toStdString(), "3.000,00");
        return int(QDialog::Rejected);
    });
    l.B_AlteraClick();

    ASSERT_TRUE(l.MainTable->locate("ID_LIMITE_SOLICITACAO", -1));
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
        // The approved request's locks are gone; the customer stays locked.
        EXPECT_TRUE(s.DBE_LimiteSolicitado->isEnabled());
        EXPECT_TRUE(s.DBM_Motivo->isEnabled());
        EXPECT_TRUE(s.B_Grava->isEnabled());
        EXPECT_FALSE(s.DBE_Codigo->isEnabled());
        s.MainTable->field("VALOR_SOLICITADO").setValue(9500);
        s.MainTable->field("MOTIVO").setValue("NOVA LOJA");
        s.MainTable->field("SITUACAO").setValue("A"); // not the request's to change
        s.B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.B_AlteraClick();
    const platform::Result r =
        banco().exec("SELECT valor_solicitado, motivo, situacao, origem FROM tulva_fin.limite_solicitacao WHERE id_limite_solicitacao = -1");
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toDouble(), 9500);
    EXPECT_EQ(r.value(0, 1).toString().toStdString(), "NOVA LOJA");
    EXPECT_EQ(r.value(0, 2).toString().toStdString(), "P");
    EXPECT_EQ(r.value(0, 3).toString().toStdString(), "PD");

    ASSERT_TRUE(l.MainTable->locate("ID_LIMITE_SOLICITACAO", -1));
    ui.answer(QMessageBox::No);
    l.B_ExcluiClick();
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.limite_solicitacao").toInt(), 2);
    ui.answer(QMessageBox::Yes);
    l.B_ExcluiClick();
    EXPECT_EQ(ultima(), "Deseja excluir registro?");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.limite_solicitacao WHERE id_limite_solicitacao = -1").toInt(), 0);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.limite_solicitacao").toInt(), 1);
    l.close();
}

// "&Novo" in the list: a manual request ('MA'), its customer typed and looked up.
TEST_F(SolicitacaoCredito, ANewRequestInTheListIsManualAndTakesTheTypedCustomer)
{
    permite(1, 1);
    TF_Solicita_Alteracao_Limite_Credito l;
    l.show();
    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
        EXPECT_TRUE(s.DBE_Codigo->isEnabled());
        EXPECT_EQ(s.DBT_Origem->text().toStdString(), "Manual");
        s.MainTable->field("CODIGO_CLIENTE").setValue(8612);
        s.DBE_CodigoExit();
        EXPECT_EQ(s.DBT_RazaoSocial->text().toStdString(), "JOAO DA SILVA");
        EXPECT_EQ(s.LBL_CNPJ->text().toStdString(), "CPF ");
        // A code of no customer: the names emptied, no message.
        const int antes = ui.messages().size();
        s.MainTable->field("CODIGO_CLIENTE").setValue(999999);
        s.DBE_CodigoExit();
        EXPECT_EQ(ui.messages().size(), antes);
        EXPECT_TRUE(s.DBT_RazaoSocial->text().isEmpty());
        s.MainTable->field("CODIGO_CLIENTE").setValue(8612);
        s.DBE_CodigoExit();
        s.MainTable->field("VALOR_SOLICITADO").setValue(1500);
        // The reason takes its 128 characters, no more.
        s.DBM_Motivo->setFocus();
        s.DBM_Motivo->setPlainText(QString(200, u'M'));
        EXPECT_EQ(s.DBM_Motivo->toPlainText().size(), 128);
        s.B_Grava->click();
        return int(QDialog::Accepted);
    });
    l.B_NovoClick();
    EXPECT_EQ(valor("SELECT origem || '/' || situacao || '/' || codigo_cliente || '/' || length(motivo)"
                    " FROM tulva_fin.limite_solicitacao").toString().toStdString(),
              "MA/P/8612/128");
    EXPECT_EQ(l.MainTable->recordCount(), 1) << "searched again";
    l.close();
}

// The customer lookup of both windows lists every customer by name; F3 in the list's filter opens
// it, the choice filters the list; in a manual request the choice is the request's customer.
TEST_F(SolicitacaoCredito, TheCustomerLookupListsEveryCustomerByNameAndTheChoiceIsTaken)
{
    permite(1, 1);
    solicitacao(-1, 8611, "P", 8000);
    solicitacao(-2, 8612, "P", 3000);
    QStringList listados;
    const auto escolhe = [&](int cliente) {
        return [&, cliente](QDialog& dlg) {
            auto& pesquisa = static_cast<frame::TF_PesquisaGlobal5&>(dlg);
            listados.clear();
            for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                listados << pesquisa.Query->field("Razão Social").asString();
            pesquisa.Query->locate("Código", cliente);
            return int(QDialog::Accepted);
        };
    };
    TF_Solicita_Alteracao_Limite_Credito l;
    l.show();
    ASSERT_EQ(l.MainTable->recordCount(), 2);
    ui.onModal(escolhe(8612));
    QTest::keyClick(l.edtCliente, Qt::Key_F3);
    EXPECT_EQ(listados, QStringList({"JOAO DA SILVA", "MERCADO CENTRAL 86 LTDA", "MERCADO CENTRAL FILIAL 86"}));
    EXPECT_EQ(l.edtCliente->text().toStdString(), "8612");
    EXPECT_EQ(l.lblCliente->text().toStdString(), "JOAO DA SILVA");
    l.B_LocalizaClick();
    ASSERT_EQ(l.MainTable->recordCount(), 1);
    EXPECT_EQ(l.MainTable->field("CODIGO_CLIENTE").asInteger(), 8612);

    ui.onModal([&](QDialog& d) {
        auto& s = dynamic_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
        ui.onModal(escolhe(8613));
        s.B_ProcuraCliente->click();
        EXPECT_EQ(s.MainTable->field("CODIGO_CLIENTE").asInteger(), 8613);
        EXPECT_EQ(s.DBT_RazaoSocial->text().toStdString(), "MERCADO CENTRAL FILIAL 86");
        EXPECT_EQ(s.DBT_CNPJ->text().toStdString(), "11.222.333/0002-62");
        return int(QDialog::Rejected);
    });
    l.B_NovoClick();
    EXPECT_EQ(ui.modalRuns(), 3);
    l.close();
}

} // namespace
