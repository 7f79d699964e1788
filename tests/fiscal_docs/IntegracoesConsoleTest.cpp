// The console's payment and logistics steps on the `edoc_console` seed with a scripted double of
// the outside peers and the supplier-pay package's stand-in: the card checks as a table, the
// supplier-pay steps around "Envia" on the romaneio tab (a failed revalidation sending nothing),
// the supplier-pay cancellation after "Cancela", the monitoring send, cancel, traceability and
// monitoring form over loads of each status, and the built-in peers' unavailable text;
// "Certificados" with a scripted certificate window and with the built-in one.
#include "fiscal_docs/integrations/CertificadosInspecao.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "fiscal_docs/integrations/IntegracoesConsole.h"

#include "CancelamentoSupport.h"
#include "support/IntegracoesRoteirizadas.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/outputs/InstalaDocumentos.h"
#include "frame/TF_Erro.h"
#include "platform/Abort.h"
#include "platform/Error.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

using namespace tulva;
using namespace tulva::fiscal_docs;
using integrations::RespostaCartao;
using integrations::RespostaFormularioMonitoramento;
using integrations::RespostaMonitoramento;

using test::IntegracoesRoteirizadas;

namespace {

class Integracoes : public test::ConsoleCancelamento {
protected:
    void SetUp() override
    {
        test::ConsoleCancelamento::SetUp();
        pares = std::make_shared<IntegracoesRoteirizadas>();
        integrations::InstalaIntegracoes(*janela, pares);
    }
    // Each statement of `sql` in turn (statements end with ";" at the end of a line).
    void executa(const char* sql)
    {
        for (const QString& comando : QString::fromUtf8(sql).split(QRegularExpression(QStringLiteral(";\\s*(\\n|$)"))))
            if (!comando.trimmed().isEmpty()) {
                try {
                    banco().execute(comando);
                } catch (...) {
                    ADD_FAILURE() << comando.toStdString();
                    throw;
                }
            }
    }
    void chave1(const QList<int>& notas)
    {
        frame::LimpaClausulaIn(banco(), 1);
        for (int n : notas) frame::GravaClausulaIn(banco(), 1, n);
    }
    // `passo` run with the steps of the console opened on romaneio 71; the log kept.
    void comPassos(const std::function<void(integrations::IntegracoesConsole&)>& passo)
    {
        noConsole([&](console::TF_eDoc& j) {
            integrations::IntegracoesConsole passos(j, pares);
            passo(passos);
            log = j.MemoProgresso->toPlainText();
        });
    }
    QStringList supplier(const QString& rotina)
    {
        QStringList v;
        const auto r = banco().exec(QStringLiteral("SELECT id_nota_fiscal FROM tulva_ven_pkg_supplier_pay.chamada WHERE rotina = :r ORDER BY ordem"),
                                    {{QStringLiteral("r"), rotina}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v;
    }
    // Customers 7101 and 7103 analysed by the supplier-pay service, one customer per order.
    void clientesSupplier()
    {
        executa(R"(
            INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, forma_analise_credito)
            VALUES (8101, 'Cliente Supplier A', 2), (8103, 'Cliente Supplier B', 2), (8104, 'Cliente Comum', 1);
            UPDATE tulva_ven.pedido SET codigo_cliente = 8101 WHERE sequencial_pedido = 7101;
            UPDATE tulva_ven.pedido SET codigo_cliente = 8103 WHERE sequencial_pedido = 7103;
            UPDATE tulva_ven.pedido SET codigo_cliente = 8104 WHERE sequencial_pedido = 7104;)");
    }

    std::shared_ptr<IntegracoesRoteirizadas> pares;
    QString log;
};

} // namespace

// Each authorised card-paid note checked against its order's newest invoicing transaction.
TEST_F(Integracoes, TheCardChecksSetTheNoteToProcessingWithTheirTexts)
{
    executa(R"(
        INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api)
        VALUES (8801, 'CARTAO CHECKOUT', 'CT', 1), (8802, 'CARTAO MAQUINA', 'CT', 0);
        UPDATE tulva_ven.pedido SET id_especie_cobranca = 8801 WHERE sequencial_pedido IN (7105, 7112, 7119, 7126, 7133, 7140);
        UPDATE tulva_ven.pedido SET id_especie_cobranca = 8802 WHERE sequencial_pedido = 7147;
        INSERT INTO tulva_ven.historico_transacao_cartao
               (id_historico_transacao_cartao, sequencial_pedido, data, valor, operacao, vigencia_autorizacao, status)
        VALUES -- 7112: denied now, paid before (the newest counts)
               (1, 7112, localtimestamp - interval '2 day', 8000, 'F', localtimestamp + interval '5 day', 2),
               (2, 7112, localtimestamp - interval '1 day', 8000, 'F', localtimestamp + interval '5 day', 3),
               -- 7119: paid, below the note's 7,119.00
               (3, 7119, localtimestamp, 7000, 'F', localtimestamp + interval '5 day', 2),
               -- 7126: authorised and enough; a newer transaction of another operation is ignored
               (4, 7126, localtimestamp - interval '1 day', 7126, 'F', localtimestamp + interval '5 day', 7),
               (5, 7126, localtimestamp, 1, 'C', localtimestamp - interval '5 day', 3),
               -- 7133: expired
               (6, 7133, localtimestamp, 9000, 'F', localtimestamp - interval '1 hour', 2),
               -- 7140: the checkout refuses
               (7, 7140, localtimestamp, 9000, 'F', localtimestamp + interval '5 day', 2);)");
    pares->consulta[QStringLiteral("7140")] = QStringLiteral("Pedido não foi encontrado, Verifique.");
    chave1({7105, 7112, 7119, 7126, 7133, 7140, 7147});
    comPassos([](integrations::IntegracoesConsole& p) { p.consultarPagamentosCartao(); });

    struct Caso {
        int nota;
        const char* situacao;
        const char* texto; // a line of the log, or null
    };
    const Caso casos[] = {
        {7105, "P", "A Pré Autorização do Cartão de Crédito do Pedido 7105 expirou!"},
        {7112, "P", "A Pré Autorização do Cartão de Crédito do Pedido 7112 está com status (Negado)"},
        {7119, "P", "O Valor da Nota Fiscal (7.119,00) ultrapassa o valor Pré Autorizado no Cartão de Crédito (7.000,00)"},
        {7126, "A", nullptr},
        {7133, "P", "A Pré Autorização do Cartão de Crédito do Pedido 7133 expirou!"},
        {7140, "P", "Pedido não foi encontrado, Verifique."},
        {7147, "A", nullptr},
    };
    const QStringList linhas = log.split(u'\n');
    for (const Caso& c : casos) {
        EXPECT_EQ(situacao(c.nota), c.situacao) << c.nota;
        if (c.texto) { EXPECT_TRUE(linhas.contains(QString::fromUtf8(c.texto))) << c.texto << "\n" << log.toStdString(); }
    }
    EXPECT_EQ(pares->de("consulta"), (QStringList{"7105", "7112", "7119", "7126", "7133", "7140"}))
        << "the machine-card order is not the checkout's";
    EXPECT_TRUE(log.contains("Integração Vendas Cartão - Consultando Pagamento ...NFE 7126"));
    EXPECT_FALSE(log.contains("7126 está com status")) << log.toStdString();

    // The capture: each failure sets its note to P and the next follows.
    executa("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal IN (7105, 7112)");
    pares->captura[QStringLiteral("7105")] =
        QStringLiteral("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, Verifique.");
    chave1({7105, 7112});
    comPassos([](integrations::IntegracoesConsole& p) { p.capturarVendasCartao(); });
    EXPECT_EQ(pares->de("captura"), (QStringList{"7105", "7112"}));
    EXPECT_EQ(situacao(7105), "P");
    EXPECT_EQ(situacao(7112), "A");
    EXPECT_TRUE(log.contains("O Valor Total da Nota Fiscal é maior")) << log.toStdString();
    EXPECT_EQ(log.count("Integração Vendas Cartão - Transação OK"), 1) << log.toStdString();
}

// "Envia" on the romaneio tab: every note revalidated before the batch, the authorised ones
// invoiced and their boletos asked after it; a failed invoicing leaves its note in P and the next
// step goes on without it.
TEST_F(Integracoes, TheSendRunsTheSupplierPayStepsAroundTheBatch)
{
    clientesSupplier();
    executa("INSERT INTO tulva_ven_pkg_supplier_pay.falha VALUES ('enviarfaturamento', 7103, 'ORA-20001: Limite de crédito excedido')");
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7101, 7103, 7104});
        j.btnEnvia->click();
        log = j.MemoProgresso->toPlainText();
    });
    // A failing call leaves no record: its unit is rolled back.
    EXPECT_EQ(supplier("revalidarpreautorizacao"), (QStringList{"7101", "7103"}));
    EXPECT_EQ(supplier("enviarfaturamento"), QStringList{"7101"});
    EXPECT_EQ(supplier("solicitarboletos"), QStringList{"7101"}) << "7103 is back in processing";
    EXPECT_EQ(situacao(7101), "A");
    EXPECT_EQ(situacao(7103), "P");
    EXPECT_EQ(situacao(7104), "A") << "not a supplier-pay customer";
    for (const char* linha : {"Supplier Pay - Validando Pré-Autorizações...NFE 7101", "Supplier Pay - Pré-Autorizações - Ok",
                              "Supplier Pay - Enviando Faturamento ...NFE 7103", "Supplier Pay - Faturamento OK",
                              "Limite de crédito excedido", "Supplier Pay - Boletos Ok"})
        EXPECT_TRUE(log.contains(QString::fromUtf8(linha))) << linha << "\n" << log.toStdString();
    EXPECT_LT(log.indexOf("Pré-Autorizações - Ok"), log.indexOf("Enviando Faturamento"));
}

TEST_F(Integracoes, AFailedRevalidationSendsNothing)
{
    clientesSupplier();
    executa("INSERT INTO tulva_ven_pkg_supplier_pay.falha VALUES ('revalidarpreautorizacao', 7103, 'Pré-autorização recusada')");
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7101, 7103});
        j.btnEnvia->click();
        log = j.MemoProgresso->toPlainText();
    });
    EXPECT_EQ(chamadas("nfe/envia").size(), 0);
    EXPECT_EQ(situacao(7101), "D");
    EXPECT_EQ(situacao(7103), "D");
    EXPECT_EQ(supplier("revalidarpreautorizacao"), QStringList{"7101"}) << "7103's call is rolled back with its failure";
    EXPECT_TRUE(supplier("enviarfaturamento").isEmpty());
    EXPECT_TRUE(log.contains("Pré-autorização recusada")) << log.toStdString();
}

// A note cancelled at the server has its invoicing cancelled at the service once; a refusing
// service leaves the note in P with its message.
TEST_F(Integracoes, TheCancellationCancelsTheSupplierPayInvoicing)
{
    executa(R"(
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, forma_analise_credito) VALUES (8105, 'Cliente Supplier', 2);
        UPDATE tulva_ven.pedido SET codigo_cliente = 8105, supplier_codigo_transacao = 'TX-' || sequencial_pedido
         WHERE sequencial_pedido IN (7105, 7112);
        INSERT INTO tulva_ven_pkg_supplier_pay.falha VALUES ('cancelarfaturamento', 7112, 'Fatura já liquidada');)");
    for (int n : {7105, 7112}) {
        noConsole([&](console::TF_eDoc& j) {
            marca(j, {n});
            ui.answer(QMessageBox::Yes);
            ui.onModal([](QDialog& d) {
                auto& c = static_cast<dialogs::TF_eDocCancelamento&>(d);
                c.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Cliente desistiu da compra"));
                c.B_OKClick();
                return int(QDialog::Accepted);
            });
            j.btnCancela->click();
            log += j.MemoProgresso->toPlainText();
        });
    }
    EXPECT_EQ(supplier("cancelarfaturamento"), QStringList{"7105"}) << "7112's call is rolled back with its failure";
    EXPECT_EQ(situacao(7105), "C");
    EXPECT_FALSE(banco().scalar(QStringLiteral("SELECT supplier_pay_data_cancelada FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = 7105")).isNull());
    EXPECT_EQ(situacao(7112), "P") << log.toStdString();
    EXPECT_TRUE(log.contains("Supplier Pay - Cancelamento Ok")) << log.toStdString();
    EXPECT_TRUE(log.contains("Fatura já liquidada")) << log.toStdString();
    // Cancelled once at the service: the step asks again only for a note not yet recorded there.
    chave1({7105});
    comPassos([](integrations::IntegracoesConsole& p) { p.cancelarFaturamentoSupplierPay(7105); });
    EXPECT_EQ(supplier("cancelarfaturamento").size(), 1);
}

// Loads 81-88, one note each, of company 1 on a monitored carrier: the status, pending and
// approved notes and the transshipment decide which load each step takes. 81 pending (sent);
// 82 sent, its note cancelled (the trip cancelled); 83 with a denied note (nothing); 84 sent with
// an approved note left (not cancelled); 85 transshipped onto 86, whose status is "0"; 87 on a
// carrier not monitored, with a status of letters; 88 answered with an error.
TEST_F(Integracoes, TheMonitoringStepsTakeTheLoadsTheirRulesAllow)
{
    executa(R"(
        UPDATE tulva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', integra_safe_trace = 1
         WHERE codigo_empresa = 1;
        INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento)
        VALUES (881, 'Transportes Monitorados', 1), (882, 'Transportes Livres', 0);
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, status_monitoramento,
                                        protocolo_envio_moni, transbordo_carga, sequencial_romaneio_mestre)
        VALUES (81, 1, 881, NULL, NULL, 0, NULL),
               (82, 1, 881, 'A', '5001', 0, NULL),
               (83, 1, 881, 'P', NULL, 0, NULL),
               (84, 1, 881, 'M', '5004', 0, NULL),
               (85, 1, 881, 'P', NULL, 1, 86),
               (86, 1, 881, '0', NULL, 0, NULL),
               (87, 1, 882, 'X', NULL, 0, NULL),
               (88, 1, 881, 'P', NULL, 0, NULL);
        UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 80 + (sequencial_nota_saida - 7100), situacao = 'I'
         WHERE sequencial_nota_saida BETWEEN 7101 AND 7108;
        UPDATE tulva_mat.nota_saida SET situacao = 'C' WHERE sequencial_nota_saida = 7102;
        UPDATE tulva_mat.nota_saida SET situacao = 'G' WHERE sequencial_nota_saida = 7103;
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, ativo_safe_trace) VALUES (8201, 'Rastreado', 1), (8202, 'Sem rastreio', 0);
        UPDATE tulva_ven.pedido SET codigo_cliente = CASE WHEN sequencial_pedido IN (7101, 7104) THEN 8201 ELSE 8202 END
         WHERE sequencial_pedido BETWEEN 7101 AND 7108;)");
    pares->envio[88] = {-1, QStringLiteral("Placa não cadastrada")};
    pares->falhaSafeTrace << 84;
    pares->formulario[88] = {QStringLiteral("Motorista sem cadastro"), 0};
    chave1({7101, 7102, 7103, 7104, 7105, 7106, 7107, 7108});
    comPassos([](integrations::IntegracoesConsole& p) {
        p.enviarMonitoramentoRomaneios();
        p.cancelarMonitoramentoRomaneios();
        p.enviarRomaneiosSafeTrace();
        p.integrarViagemTrafegus();
    });
    const QString empresa = QStringLiteral(":1");
    EXPECT_EQ(pares->de("envio"), (QStringList{"81:1:1", "88:1:1"})) << "86 is \"0\", not pending; 83 has a denied note";
    EXPECT_EQ(pares->de("cancela"), QStringList{"5001:82:1"});
    EXPECT_EQ(pares->de("safetrace"), (QStringList{"81:1:1", "84:1:1"}));
    EXPECT_EQ(pares->de("formulario"), (QStringList{"1:81", "1:86", "1:88"})) << "85 goes as its master 86; 87 is skipped";
    for (const char* linha : {"Iniciando o envio do XML da Viagem... Romaneio: 81", "Envio do XML Concluído!", "1 - Viagem registrada",
                              "Erro: Placa não cadastrada", "Iniciando o cancelamento da Integração da Viagem...",
                              "Integração Viagem Cancelada! 1 - Viagem cancelada",
                              "Falha ao enviar o XML da Safe Trace do Romaneio: 84. Erro: servico de rastreio fora do ar",
                              "Iniciando Integração Trafegus", "Envio da Integração da Viagem Concluída!", "Viagem integrada",
                              "Erro: Motorista sem cadastro"})
        EXPECT_TRUE(log.split(u'\n').contains(QString::fromUtf8(linha))) << linha << "\n" << log.toStdString();
}

// A company with trip monitoring on and the built-in peers: the send ends with the unavailable
// text in the log, never a silent success.
TEST_F(Integracoes, TheBuiltInPeersSayTheIntegrationIsNotAvailable)
{
    integrations::InstalaIntegracoes(*janela, std::make_shared<integrations::IntegracoesIndisponiveis>());
    executa(R"(
        UPDATE tulva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R' WHERE codigo_empresa = 1;
        INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento)
        VALUES (881, 'Transportes Monitorados', 1);
        UPDATE tulva_ven.romaneio SET codigo_empresa = 1, sequencial_transportadora = 881 WHERE sequencial_romaneio = 71;
        UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 71, situacao = 'I' WHERE sequencial_nota_saida BETWEEN 7101 AND 7151;)");
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7101});
        j.btnEnvia->click();
        log = j.MemoProgresso->toPlainText();
    });
    EXPECT_EQ(situacao(7101), "A");
    EXPECT_TRUE(log.split(u'\n').contains("Erro: Integração Monitoramento Viagem não disponível nesta versão")) << log.toStdString();
    EXPECT_TRUE(log.split(u'\n').contains("Erro: Integração Trafegus não disponível nesta versão")) << log.toStdString();
    EXPECT_FALSE(log.contains("Envio do XML Concluído!"));
}

// "Resolve": the notes it authorised are invoiced at the service and their boletos asked, the
// one still in processing is not; neither is cancelled there (none has a cancellation).
TEST_F(Integracoes, TheResolveInvoicesTheAuthorisedNotes)
{
    clientesSupplier();
    executa(R"(
        UPDATE tulva_ven.pedido SET codigo_cliente = 8101, supplier_codigo_transacao = 'TX-' || sequencial_pedido
         WHERE sequencial_pedido IN (7114, 7115);
        UPDATE tulva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (7114, 7115);)");
    host::ServicoEmissaoLocal::Documento enviada;
    enviada.situacao = QStringLiteral("ENVIADA");
    enviada.cstat = QStringLiteral("103");
    enviada.motivo = QStringLiteral("Lote recebido com sucesso");
    enviada.chave = test::ChaveCancelamento(7114);
    servidor.defineDocumento(enviada);
    host::ServicoEmissaoLocal::Documento autorizada = enviada;
    autorizada.situacao = QStringLiteral("AUTORIZADA");
    autorizada.cstat = QStringLiteral("100");
    autorizada.motivo = QStringLiteral("Autorizado o uso da NF-e");
    autorizada.protocolo = QStringLiteral("135260000000777");
    autorizada.dtAutorizacao = QStringLiteral("16/03/2026 12:00:00");
    autorizada.xml = host::ServicoEmissaoLocal::Fixture(QStringLiteral("nfe_autorizada.xml"))
                         .replace(QStringLiteral("50260312345678000190550010000005011000005017"), enviada.chave);
    servidor.defineResultado(enviada.chave, autorizada);
    enviada.chave = test::ChaveCancelamento(7115);
    servidor.defineDocumento(enviada);
    servidor.defineResultado(enviada.chave, enviada);
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7114, 7115});
        j.btnResolve->click();
        log = j.MemoProgresso->toPlainText();
    });
    EXPECT_EQ(situacao(7114), "A") << log.toStdString();
    EXPECT_EQ(situacao(7115), "P") << log.toStdString();
    EXPECT_EQ(supplier("enviarfaturamento"), QStringList{"7114"});
    EXPECT_EQ(supplier("solicitarboletos"), QStringList{"7114"});
    EXPECT_TRUE(supplier("cancelarfaturamento").isEmpty());
    EXPECT_LT(log.indexOf("Processando retorno..."), log.indexOf("Supplier Pay - Enviando Faturamento ...NFE 7114")) << log.toStdString();
}

// "Monitoramento": shown for a company with trip monitoring; a No sends nothing, a Yes sends the
// loads of the notes ticked at that moment; a disabled button asks nothing.
TEST_F(Integracoes, TheMonitoringButtonAsksThenSendsTheTickedNotesLoads)
{
    executa(R"(
        UPDATE tulva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R' WHERE codigo_empresa = 1;
        INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social, utiliza_sistema_monitoramento)
        VALUES (881, 'Transportes Monitorados', 1);
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, status_monitoramento)
        VALUES (892, 1, 881, 'P');
        UPDATE tulva_ven.romaneio SET codigo_empresa = 1, sequencial_transportadora = 881, status_monitoramento = 'P'
         WHERE sequencial_romaneio = 71;
        UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 71, situacao = 'I' WHERE sequencial_nota_saida BETWEEN 7101 AND 7151;
        UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 892 WHERE sequencial_nota_saida = 7105;)");
    bool visivel = false;
    QStringList envios;
    int perguntas = 0;
    noConsole([&](console::TF_eDoc& j) {
        visivel = j.BtnMonitoramento->isVisible();
        marca(j, {7105});
        ui.answer(QMessageBox::No);
        j.BtnMonitoramento->click();
        envios << pares->de("envio").join(',');
        ui.answer(QMessageBox::Yes);
        j.BtnMonitoramento->click();
        envios << pares->de("envio").join(',');
        perguntas = int(ui.texts().count(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?")));
        j.BtnMonitoramento->setEnabled(false);
        j.BtnMonitoramentoClick();
        log = j.MemoProgresso->toPlainText();
    });
    EXPECT_TRUE(visivel);
    EXPECT_EQ(envios, (QStringList{"", "892:1:1"})) << "the ticked note's load only, after the Yes";
    EXPECT_EQ(perguntas, 2) << "the disabled button asked nothing";
    EXPECT_TRUE(log.contains(QStringLiteral("Iniciando o envio do XML da Viagem... Romaneio: 892"))) << log.toStdString();
}

namespace {

// Romaneio 71's orders with a reclassified item and the webhook integration active; 7102 (a
// redelivery not ticked) belongs to the romaneio.
void Reclassificacao(platform::Connection& banco)
{
    for (const char* comando : {
             "UPDATE tulva_ven.pedido SET sequencial_romaneio = 71 WHERE sequencial_pedido IN (7101, 7102, 7103, 7104)",
             "INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (772, 'Produto reclassificado') "
             "ON CONFLICT (codigo_material) DO NOTHING",
             "INSERT INTO tulva_ven.conta_corrente_produto VALUES (5002, 772)",
             "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada) "
             "VALUES (71012, 7101, 772, 5002)",
             "INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto) VALUES (710122, 71012, 772)",
             "DELETE FROM tulva_mat.integracao_recurso",
             "DELETE FROM tulva_mat.integracao_api",
             "INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url) VALUES (2, 'TelvarroWebhooks', 'http://127.0.0.1:9')",
             "INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) "
             "VALUES (2, 2, 'Reclassificacao', 'webhooks/reclassificacao')",
         })
        banco.execute(QString::fromUtf8(comando));
}

// The message of the next error form shown.
void ErroMostrado(test::ScriptedUi& ui, QString& mensagem)
{
    ui.onModal([&mensagem](QDialog& d) {
        if (auto* erro = qobject_cast<frame::TF_Erro*>(&d)) mensagem = erro->Texto().mensagem;
        return int(QDialog::Accepted);
    });
}

QString Desfeitos(platform::Connection& banco)
{
    const auto r = banco.exec(QStringLiteral("SELECT string_agg(sequencial_romaneio::int || '/' || sequencial_pedido::int, ' ' ORDER BY id) "
                                             "FROM tulva_ven.desfazer_faturamento_chamada"));
    return r.value(0, 0).toString();
}

} // namespace

// "Desfazer Faturamento" on the Romaneio tab: three ticked notes, both questions answered Yes
// (the romaneio's redelivery is not ticked), the webhook told of each romaneio's undo and failing
// on the third: the first two stay undone, the third is untouched and its error shown; the
// buttons are enabled again.
TEST_F(Integracoes, TheUndoButtonUndoesTheTickedRowsUntilTheWebhookFails)
{
    fiscal_docs::outputs::InstalaDocumentos(*janela);
    Reclassificacao(banco());
    pares->respostasReclassificacao = QStringList{QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("Romaneio bloqueado")};
    bool visivel = false, habilitado = false;
    QString erro;
    noConsole([&](console::TF_eDoc& j) {
        visivel = j.btnDesfazer->isVisible();
        marca(j, {7101, 7103, 7104});
        ui.answer(QMessageBox::Yes);
        ui.answer(QMessageBox::Yes);
        ErroMostrado(ui, erro);
        j.btnDesfazer->click();
        habilitado = j.btnDesfazer->isEnabled() && j.btnEnvia->isEnabled() && j.btnDocumentos->isEnabled();
    });
    EXPECT_TRUE(visivel);
    EXPECT_TRUE(habilitado);
    EXPECT_EQ(Desfeitos(banco()), QStringLiteral("71/7101 71/7103"));
    EXPECT_EQ(pares->de("reclassificacao"), (QStringList{"71:D:N:FAT", "71:D:N:FAT", "71:D:N:FAT"}));
    const QString textos = ui.texts().join('\n');
    EXPECT_TRUE(textos.contains(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?")));
    EXPECT_TRUE(textos.contains(QStringLiteral("Este Romaneio possui pedidos de Reentrega que não foram selecionados"))) << textos.toStdString();
    EXPECT_EQ(erro, QStringLiteral("Erro ao comunicar com o WebHooks \rRomaneio bloqueado"));
    EXPECT_FALSE(textos.contains(QStringLiteral("Processamento Concluído!")));
}

// The built-in peers: the webhook answers its unavailable text, so the first row's undo stops
// with it and nothing is undone; a No to the question undoes nothing and calls no webhook.
TEST_F(Integracoes, TheUndoWithTheBuiltInPeersStopsWithTheUnavailableText)
{
    integrations::InstalaIntegracoes(*janela, std::make_shared<integrations::IntegracoesIndisponiveis>());
    fiscal_docs::outputs::InstalaDocumentos(*janela);
    Reclassificacao(banco());
    QString antes, erro;
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7101});
        ui.answer(QMessageBox::No);
        j.btnDesfazer->click();
        antes = Desfeitos(banco());
        ui.answer(QMessageBox::Yes);
        ui.answer(QMessageBox::Yes);
        ErroMostrado(ui, erro);
        j.btnDesfazer->click();
    });
    EXPECT_EQ(antes, QString());
    EXPECT_EQ(Desfeitos(banco()), QString());
    EXPECT_EQ(erro, QStringLiteral("Erro ao comunicar com o WebHooks \rIntegração WebHooks não disponível nesta versão"));
}

// "Documentos" turns off, during the run, the print panel's buttons for a company whose country
// code is 5860 and the operation buttons for any other; both are on again at the end.
TEST_F(Integracoes, TheDocumentsRunTurnsOffThePanelOfTheCompanysCountry)
{
    struct Caso {
        const char* pais;
        bool envia, integral; // enabled during the run
    };
    for (const Caso& c : {Caso{"5860", true, false}, Caso{"1058", false, true}}) {
        SCOPED_TRACE(c.pais);
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = :p, imprime_duplicata = NULL"),
                        {{QStringLiteral("p"), QString::fromUtf8(c.pais)}});
        bool envia = !c.envia, integral = !c.integral, documentosPy = false, voucher = false;
        fiscal_docs::outputs::PassosDocumentos passos;
        passos.verificarHomologacaoBoletos = [] { return false; };
        passos.voucher = [&](double) {
            voucher = true;
            envia = janela->btnEnvia->isEnabled();
            integral = janela->BtnCancelaIntegral->isEnabled();
        };
        fiscal_docs::outputs::InstalaDocumentos(*janela, passos);
        bool depois = false;
        noConsole([&](console::TF_eDoc& j) {
            marca(j, {7105});
            j.btnDocumentos->click();
            depois = j.btnEnvia->isEnabled() && j.BtnCancelaIntegral->isEnabled();
            documentosPy = j.btnDocumentosPy->isEnabled();
        });
        EXPECT_TRUE(voucher) << ui.texts().join('\n').toStdString();
        EXPECT_EQ(envia, c.envia);
        EXPECT_EQ(integral, c.integral);
        EXPECT_TRUE(depois);
        EXPECT_TRUE(documentosPy);
    }
}

namespace {

// The certificate window scripted: each note it is opened for, and a failure on demand.
class CertificadosRoteirizados final : public integrations::CertificadosInspecao {
public:
    QList<int> notas;
    int falha = 0;
    void TF_Rel_Nota_Avulsa_Certificado_Inspecao(double idNotaFiscal) override
    {
        notas << int(idNotaFiscal);
        if (int(idNotaFiscal) == falha) throw platform::Error(QStringLiteral("Layout de certificado não encontrado"));
    }
};

} // namespace

// "Certificados" over the ticked notes of romaneio 71 (7105, 7112, 7119 authorised, 7101 and 7103
// in editing, 7103 issued in contingency): every note checked before the first window, then one
// window a note in the selection's order (creation date, then number).
TEST_F(Integracoes, CertificadosChecksEveryNoteFirstThenOpensOneWindowPerNoteInOrder)
{
    executa(R"(
        UPDATE tulva_nfe.nota_fiscal SET data_criacao = TIMESTAMP '2026-03-16 08:00:00' WHERE id_nota_fiscal IN (7105, 7112, 7103);
        UPDATE tulva_nfe.nota_fiscal SET data_criacao = TIMESTAMP '2026-03-16 07:00:00' WHERE id_nota_fiscal = 7119;
        UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 5 WHERE id_nota_fiscal = 7103;)");
    struct Caso {
        const char* nome;
        QList<int> marcadas;
        QList<int> janelas;
        const char* aviso;
        int falha = 0;
    } casos[] = {
        {"authorised, in the selection's order", {7112, 7105, 7119}, {7119, 7105, 7112}, ""},
        {"contingency in editing is printable", {7103, 7105}, {7103, 7105}, ""},
        {"one note in editing refuses them all", {7119, 7101, 7105}, {},
         "Não é permitido a impressão dos Documentos da(s) nota(s) 7101 pois somente é permitido a impressão de "
         "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! "},
        {"nothing ticked", {}, {}, "Atenção! Selecione uma nota para prosseguir! "},
        {"a failing window ends the click", {7105, 7112, 7119}, {7119, 7105}, "", 7105},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CertificadosRoteirizados certificados;
        certificados.falha = c.falha;
        QString fim;
        const qsizetype antes = ui.texts().size();
        noConsole([&](console::TF_eDoc& j) {
            marca(j, c.marcadas);
            try {
                integrations::BtnCertificadosClick(j, certificados);
                fim = QStringLiteral("ok");
            } catch (const platform::Abort&) {
                fim = QStringLiteral("abort");
            } catch (const platform::Error& e) {
                fim = QString::fromUtf8(e.what());
            }
        });
        EXPECT_EQ(certificados.notas, c.janelas);
        EXPECT_EQ(ui.texts().mid(antes), *c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList());
        EXPECT_EQ(fim, *c.aviso ? QStringLiteral("abort") : c.falha ? QStringLiteral("Layout de certificado não encontrado") : QStringLiteral("ok"));
    }
}

// The button shows on the NF-e tab only for an automatic note once authorised; with the built-in
// window its click ends in the unavailable text on the error form.
TEST_F(Integracoes, CertificadosShowsForAnAuthorisedAutomaticNoteAndTheBuiltInWindowIsNotAvailable)
{
    integrations::InstalaCertificados(*janela, std::make_shared<integrations::CertificadosIndisponiveis>());
    struct Caso {
        const char* origem;
        const char* situacao;
        bool visivel;
    } casos[] = {{"A", "A", true}, {"A", "D", false}, {"S", "A", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.origem) + "/" + c.situacao);
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET origem = :o, situacao = :s WHERE id_nota_fiscal = 901"),
                        {{QStringLiteral("o"), QString::fromLatin1(c.origem)}, {QStringLiteral("s"), QString::fromLatin1(c.situacao)}});
        bool visto = false;
        QString erro;
        noConsole([&](console::TF_eDoc& j) {
            visto = j.BtnCertificados->isVisible();
            if (!visto) return;
            ErroMostrado(ui, erro);
            j.BtnCertificados->click();
        }, 901);
        EXPECT_EQ(visto, c.visivel);
        EXPECT_EQ(erro, c.visivel ? QStringLiteral("Integração Certificados não disponível nesta versão") : QString());
    }
    // On the romaneio tab it stays hidden, whatever note the window showed before.
    bool visto = true;
    noConsole([&](console::TF_eDoc& j) { visto = j.BtnCertificados->isVisible(); });
    EXPECT_FALSE(visto);
}
