// The return of an account of the boleto web API: the upload, "Consultar" and the run of its
// items, against the fake service on 127.0.0.1 and real PostgreSQL, and the detail window's panel.
#include "boleto_web/ServicoFalso.h"
#include "boleto_web/ServicoNasConfiguracoes.h"
#include "CobTestSupport.h"
#include "RetornoSupport.h"
#include "collection_files/retorno/ConsultaPlugBoleto.h"
#include "collection_files/retorno/ProcessaRetorno.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "platform/Abort.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::cob::retorno;
using namespace tulva::boleto_web::teste;
using boleto_web::Json;
using tulva::test::Roda;

namespace {

const RespostasProcessamento kSim{.processar = true, .continuarComBaixados = true};

// A movement of a boleto: the service's code (6 settlement, 2 entry, mapped to the instructions 50
// and 51) and its day.
struct Movimento {
    const char* codigo;
    const char* data = "05/03/2026";
};

// Return 1 of the seed (bank 237, account 10 of company 1) on an account of the boleto web API;
// titles 1001 to 1009 of 100,00 carry the bank numbers "NN1001" ... and belong to customer 1.
class RetornoPlugBoleto : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::Connection& b = Banco();
        test::Semeia(b);
        Roda(b, R"(
            UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'PM' WHERE sequencial_conta_corrente = 10;
            UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = CASE codigo_instrucao_cobranca
                   WHEN 50 THEN 6 WHEN 51 THEN 2 WHEN 52 THEN 9 END WHERE codigo_instrucao_cobranca IN (50, 51, 52);
            INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Açougue São João') ON CONFLICT DO NOTHING;
            UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = 'NN' || sequencial_titulo_receber, codigo_cliente = 1)");
        servico.responde(kBoletos, [this](const Chamada& c) {
            const auto boleto = boletos.find(c.idIntegracao);
            return boleto == boletos.end() ? Resposta{404, "{}"} : Resposta{200, Envelope(Json::array({boleto->second})).dump()};
        });
        servico.responde(kRetornos, Resposta{200, Envelope({{"protocolo", "PR-1"}}).dump()});
        arquivo = dir.filePath(QStringLiteral("CB050300.RET"));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write("02RETORNO01COBRANCA\r\n");
    }

    // The boleto of a title as the service reconciled it: paid `pago` ("" when not paid) on
    // 05/03/2026, with its movements.
    static Json Boleto(int titulo, const char* pago, const std::vector<Movimento>& movimentos)
    {
        Json m = Json::array();
        for (const Movimento& mv : movimentos)
            m.push_back({{"codigo", mv.codigo}, {"mensagem", QByteArray(mv.codigo) == "6" ? "Liquidação" : "Entrada Confirmada"},
                         {"data", mv.data}, {"taxa", "0,00"}});
        const bool pagoSim = *pago != 0;
        return {{"situacao", pagoSim ? "LIQUIDADO" : "REGISTRADO"}, {"PagamentoRealizado", pagoSim},
                {"PagamentoValorPago", pagoSim ? pago : "0,00"}, {"TituloValor", "100,00"}, {"TituloValorJuros", "0,00"},
                {"TituloValorDesconto", "0,00"}, {"TituloNossoNumeroImpressao", "T" + std::to_string(titulo)},
                {"TituloNossoNumero", "NN" + std::to_string(titulo)}, {"CedenteConta", "12345"}, {"CedenteContaNumeroDV", "6"},
                {"CedenteAgencia", "1234"}, {"CedenteAgenciaDV", "5"}, {"TituloNumeroDocumento", "T" + std::to_string(titulo)},
                {"PagamentoData", pagoSim ? "05/03/2026" : "null"}, {"PagamentoDataCredito", "null"},
                {"TituloDataEmissao", "01/02/2026"}, {"CedenteCarteira", "09"}, {"PagamentoValorOutrasDespesas", "0,00"},
                {"TituloMovimentos", m}};
    }

    // The service's reconciliation of the return: these boletos, by integration id "B" + title.
    void Reconcilia(const std::vector<std::pair<int, Json>>& titulos)
    {
        Json lista = Json::array();
        for (const auto& [titulo, boleto] : titulos) {
            boletos["B" + std::to_string(titulo)] = boleto;
            lista.push_back({{"idIntegracao", "B" + std::to_string(titulo)}});
        }
        servico.responde(kRetorno, Resposta{200, Envelope({{"titulos", lista}, {"titulosNaoConciliados", Json::array()}}).dump()});
    }

    // The return's file handed over and its reconciliation read.
    void ImportaEConsulta()
    {
        ImportaRetornoPlugBoleto(cliente, Banco(), 1, arquivo);
        ASSERT_GT(ConsultaRetornoPlugBoleto(cliente, Banco(), 1, arquivo), 0);
    }

    QString valor(const char* sql) { return Banco().scalar(QString::fromUtf8(sql)).toString(); }
    // The return's items: title, occurrence, paid, settling flag, state; in the order read.
    QString itens()
    {
        return valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || codigo_ocorrencia || ':' || valor_pago || ':'
                                          || executa_mov_bancario || ':' || coalesce(situacao, '-'), ' ' ORDER BY id_arquivo_retorno)
                          FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1)");
    }

    ServicoFalso servico;
    ServicoNasConfiguracoes configuracao{servico};
    boleto_web::ClientePlugBoleto cliente{servico.configuracao()};
    std::map<std::string, Json> boletos;
    test::ScriptedUi ui;
    QTemporaryDir dir;
    QString arquivo;
};

TEST_F(RetornoPlugBoleto, TheUploadKeepsTheProtocolAndEmptiesTheReturnOrChangesNothing)
{
    Roda(Banco(), R"(INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, nosso_numero)
                     VALUES (-1, 1, 'NN1001'), (-2, 2, 'NN1001'))");
    ImportaRetornoPlugBoleto(cliente, Banco(), 1, arquivo);
    EXPECT_EQ(valor("SELECT token_retorno_plugboleto FROM tulva_fin.retorno WHERE sequencial_retorno = 1"), "PR-1");
    EXPECT_EQ(servico.chamadas(kRetornos).at(0).corpo, R"({"Arquivo":"MDJSRVRPUk5PMDFDT0JSQU5DQQ0K"})");
    EXPECT_EQ(valor("SELECT string_agg(id_arquivo_retorno::text, ' ') FROM tulva_fin.arquivo_retorno"), "-2")
        << "the return's old items go, another return's stay";
    EXPECT_EQ(ui.texts(), QStringList{"Arquivo de Retorno Importado com sucesso."});

    // Nothing changes when the service refuses the file, when the file cannot be read (nothing is
    // sent), or when the return was processed meanwhile (nothing is sent either).
    Roda(Banco(), "INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno) VALUES (-3, 1)");
    servico.responde(kRetornos, Resposta{422, "arquivo inválido"});
    EXPECT_THROW(ImportaRetornoPlugBoleto(cliente, Banco(), 1, arquivo), platform::Abort);
    EXPECT_EQ(ui.texts().last(), "Ocorreu o Erro arquivo inválido");
    servico.responde(kRetornos, Resposta{200, Envelope({{"protocolo", "PR-2"}}).dump()});
    EXPECT_THROW(ImportaRetornoPlugBoleto(cliente, Banco(), 1, dir.filePath("SUMIU.RET")), platform::Error);
    Roda(Banco(), "UPDATE tulva_fin.retorno SET situacao_plugboleto = 'Processado' WHERE sequencial_retorno = 1");
    EXPECT_THROW(ImportaRetornoPlugBoleto(cliente, Banco(), 1, arquivo), platform::Error);
    EXPECT_EQ(servico.chamadas(kRetornos).size(), 2u);
    EXPECT_EQ(valor("SELECT token_retorno_plugboleto FROM tulva_fin.retorno WHERE sequencial_retorno = 1"), "PR-1");
    EXPECT_EQ(valor("SELECT string_agg(id_arquivo_retorno::text, ' ' ORDER BY id_arquivo_retorno) FROM tulva_fin.arquivo_retorno"),
              "-3 -2");
}

TEST_F(RetornoPlugBoleto, AConsultationReplacesTheItemsAndAFailedOneLeavesThemAsTheyWere)
{
    Reconcilia({{1001, Boleto(1001, "100,00", {{"2", "01/03/2026"}, {"6"}})}, {1002, Boleto(1002, "", {{"2"}})}});
    ASSERT_NO_FATAL_FAILURE(ImportaEConsulta());
    const QString lidos = QStringLiteral("1001:51:100.00:1:- 1001:50:100.00:1:- 1002:51:0.00:0:-");
    EXPECT_EQ(itens(), lidos);
    EXPECT_EQ(valor("SELECT arquivo || '/' || registros || '/' || importados FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"),
              arquivo + "/3/0");
    EXPECT_EQ(valor("SELECT nome_arquivo FROM tulva_fin.retorno WHERE sequencial_retorno = 1"), "CB050300.RET");

    // A second reading replaces the first: the reconciled items are not doubled. Opened again,
    // the window names no file, and the log keeps the one it had.
    EXPECT_EQ(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), 3);
    EXPECT_EQ(itens(), lidos);
    EXPECT_EQ(valor("SELECT count(*) || '/' || min(arquivo) FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"), "1/" + arquivo);

    // A failure half way (a boleto the service no longer gives, the service down) and a reading
    // with nothing leave the items as they were, the very rows.
    const QString ids = valor("SELECT string_agg(id_arquivo_retorno::text, ' ') FROM tulva_fin.arquivo_retorno");
    boletos.erase("B1002");
    EXPECT_THROW(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), platform::Error);
    servico.responde(kRetorno, Resposta{500, "fora do ar"});
    EXPECT_THROW(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), platform::Error);
    servico.responde(kRetorno, Resposta{200, Envelope({{"titulos", Json::array()}, {"titulosNaoConciliados", Json::array()},
                                                       {"mensagem", "Arquivo em processamento"}}).dump()});
    EXPECT_EQ(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), 0);
    EXPECT_EQ(ui.texts().last(), "Ocorreu um Erro ao Tentar Consultar o Arquivo Arquivo em processamento ");
    EXPECT_EQ(valor("SELECT string_agg(id_arquivo_retorno::text, ' ') FROM tulva_fin.arquivo_retorno"), ids);

    // A return without a protocol, or processed, is not read.
    Roda(Banco(), "UPDATE tulva_fin.retorno SET token_retorno_plugboleto = NULL WHERE sequencial_retorno = 1");
    EXPECT_THROW(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), platform::Error);
    Roda(Banco(), "UPDATE tulva_fin.retorno SET token_retorno_plugboleto = 'PR-1', situacao_plugboleto = 'Processado' "
                  "WHERE sequencial_retorno = 1");
    EXPECT_THROW(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), platform::Error);
    EXPECT_EQ(servico.chamadas(kRetorno).size(), 5u);
}

// Each item takes its title's amounts; a boleto's payment settles its title once, however many
// movements carry it; the return becomes "Processado".
TEST_F(RetornoPlugBoleto, TheRunSettlesFromTheTitlesAmountsOnceAndMarksTheReturnProcessed)
{
    Reconcilia({{1001, Boleto(1001, "100,00", {{"2", "01/03/2026"}, {"6"}})},
                {1002, Boleto(1002, "95,00", {{"6"}})},   // 5,00 short: a discount, granted
                {1003, Boleto(1003, "103,00", {{"6"}})},  // 3,00 over: an addition
                {1004, Boleto(1004, "", {{"2"}})}});      // registered only
    ASSERT_NO_FATAL_FAILURE(ImportaEConsulta());
    const ResultadoProcessamento r = ProcessaRetorno(Banco(), 1, kSim, arquivo);
    ASSERT_TRUE(r.confirmado) << (r.erros.empty() ? std::string() : r.erros[0].mensagem.toStdString());
    EXPECT_EQ(r.processados, 5);

    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || valor_titulo || '/' || valor_desconto || '/'
                                         || valor_acrescimo || '/' || valor_bruto, ' ' ORDER BY id_arquivo_retorno)
                         FROM tulva_fin.arquivo_retorno WHERE executa_mov_bancario = 1)"),
              "1001:100.00/0.00/0.00/100.00 1001:100.00/0.00/0.00/100.00 1002:100.00/5.00/0.00/100.00 "
              "1003:100.00/0.00/3.00/100.00");
    EXPECT_EQ(valor(R"(SELECT string_agg(r.sequencial_titulo_receber || ':' || r.valor_bruto || '/' || r.valor_liquido || '/'
                                         || r.desconto1 || '/' || r.acrescimo1 || ':' || CAST(r.data AS date) || ':' || m.valor,
                                         ' ' ORDER BY r.sequencial_titulo_receber)
                         FROM tulva_fin.recebimento_titulo r
                         JOIN tulva_fin.movimento_bancario m ON m.sequencial_movimento_bancario = r.sequencial_movimento_bancario)"),
              "1001:100.00/100.00/0.00/0.00:2026-03-05:100.00 1002:100.00/95.00/5.00/0.00:2026-03-05:95.00 "
              "1003:100.00/103.00/0.00/3.00:2026-03-05:103.00");
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || (data_baixa IS NOT NULL), ' '
                                         ORDER BY sequencial_titulo_receber)
                         FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 1001 AND 1004)"),
              "1001:true 1002:true 1003:true 1004:false");
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || codigo_instrucao_cobranca, ' '
                                         ORDER BY sequencial_instrucao_receber)
                         FROM tulva_fin.instrucao_titulo WHERE sequencial_retorno = 1)"),
              "1001:51 1001:50 1002:50 1003:50 1004:51");
    // The log items carry the titles' wallet; the return is processed.
    EXPECT_EQ(valor(R"(SELECT string_agg(i.sequencial_titulo_receber || ':' || i.liquidado || ':' || i.carteira_banco, ' '
                                         ORDER BY i.id_log_retorno_item)
                         FROM tulva_fin.log_retorno_item i)"),
              "1001:0:9 1001:1:9 1002:1:9 1003:1:9 1004:0:9");
    EXPECT_EQ(itens(), "1001:51:100.00:1:O 1001:50:100.00:1:O 1002:50:95.00:1:O 1003:50:103.00:1:O 1004:51:0.00:0:O");
    EXPECT_EQ(valor(R"(SELECT r.situacao_plugboleto || '/' || l.importados || '/' || l.rejeitados || '/' || l.processado
                         FROM tulva_fin.retorno r JOIN tulva_fin.log_retorno l USING (sequencial_retorno)
                        WHERE r.sequencial_retorno = 1)"),
              "Processado/5/0/1");
    EXPECT_FALSE(QFile::exists(arquivo)) << "the processed file keeps its .BAK name";
}

// An item that settles nothing never takes what the item before it computed: with discounts made
// abatements, the first title's discount becomes its abatement, and the registered title after it
// gets neither an abatement nor a receipt.
TEST_F(RetornoPlugBoleto, EveryParameterOfTheRunIsSetAnewForEachItem)
{
    Roda(Banco(), "UPDATE tulva_fin.parametros SET tipo_desconto_cobranca = 'I' WHERE codigo_empresa = 1");
    Reconcilia({{1001, Boleto(1001, "90,00", {{"6"}})}, {1002, Boleto(1002, "", {{"2"}})}});
    ASSERT_NO_FATAL_FAILURE(ImportaEConsulta());
    ASSERT_TRUE(ProcessaRetorno(Banco(), 1, kSim).confirmado);
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || codigo_instrucao_cobranca || ':' || complemento, ' '
                                         ORDER BY sequencial_instrucao_receber)
                         FROM tulva_fin.instrucao_titulo)"),
              "1001:50: 1001:60:10.00 1002:51:");
    EXPECT_EQ(valor("SELECT string_agg(sequencial_titulo_receber || ':' || valor_bruto || '/' || desconto1, ' ') "
                    "FROM tulva_fin.recebimento_titulo"),
              "1001:90.00/0.00");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.relac_abatimento_cobranca"), "1");
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || coalesce(identificador_titulo_banco::text, '-') || ':'
                                         || (data_baixa IS NOT NULL), ' '
                                         ORDER BY sequencial_titulo_receber)
                         FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (1001, 1002))"),
              "1001:-:true 1002:-:false");
}

// An instruction the title already holds is dated again rather than written twice, also when two
// movements of one run report it.
TEST_F(RetornoPlugBoleto, AnInstructionTheTitleHoldsIsDatedAgainNotWrittenTwice)
{
    Roda(Banco(), R"(INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                         codigo_instrucao_cobranca, data, usuario) VALUES (900, 1005, 51, '2026-01-02', 'TESTE'))");
    Reconcilia({{1005, Boleto(1005, "", {{"2"}})}, {1006, Boleto(1006, "", {{"2"}, {"2"}})}});
    ASSERT_NO_FATAL_FAILURE(ImportaEConsulta());
    ASSERT_TRUE(ProcessaRetorno(Banco(), 1, kSim).confirmado);
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber || ':' || codigo_instrucao_cobranca || ':'
                                         || (CAST(data AS date) = current_date), ' ' ORDER BY sequencial_titulo_receber)
                         FROM tulva_fin.instrucao_titulo)"),
              "1005:51:true 1006:51:true");
}

// An item whose title the service's number finds in no title of the return fails the run: nothing
// of the others stays, the return is not processed and can be read and run again.
TEST_F(RetornoPlugBoleto, AnItemWithoutItsTitleLeavesTheReturnAsBeforeTheRun)
{
    Reconcilia({{1001, Boleto(1001, "100,00", {{"6"}})}, {1099, Boleto(1099, "10,00", {{"6"}})}});
    ASSERT_NO_FATAL_FAILURE(ImportaEConsulta());
    const ResultadoProcessamento r = ProcessaRetorno(Banco(), 1, kSim);
    EXPECT_FALSE(r.confirmado);
    EXPECT_EQ(r.inconsistencias, 1);
    EXPECT_EQ(itens(), "1001:50:100.00:1:- 0:50:10.00:1:R");
    EXPECT_EQ(valor(R"(SELECT (SELECT count(*) FROM tulva_fin.recebimento_titulo) || '/' ||
                              (SELECT count(*) FROM tulva_fin.instrucao_titulo) || '/' ||
                              coalesce((SELECT situacao_plugboleto FROM tulva_fin.retorno WHERE sequencial_retorno = 1), '-'))"),
              "0/0/-");
}

// The console opens the return, the file goes to the service, "Consultar" reads it twice without
// doubling it, and "Processar" runs it: then every button of the panel is off, also when the
// window is opened again.
TEST_F(RetornoPlugBoleto, TheConsoleImportsConsultsAndProcessesThroughTheWebPanel)
{
    test::Semeia(Banco(), {"empresa_permitida", "retorno_empresa"});
    Reconcilia({{1001, Boleto(1001, "100,00", {{"2", "01/03/2026"}, {"6"}})}, {1002, Boleto(1002, "95,00", {{"6"}})},
                {1003, Boleto(1003, "", {{"2"}})}});
    TF_ArquivoRetorno console;
    console.show();
    console.B_Localiza->click();
    ASSERT_TRUE(console.Main_CDS->locate("SEQUENCIAL_RETORNO", 1));
    ui.saveAs(arquivo);
    ui.onModal([&](QDialog& d) {
        auto& detalhe = static_cast<TF_ArquivoRetornoDetalhe&>(d);
        detalhe.esperaConsultaMs = 0;
        EXPECT_EQ(detalhe.paineis->currentWidget(), detalhe.PNL_RetornoPlugBoleto);
        EXPECT_EQ(detalhe.LBL_SituacaoPB->text(), "Em Processamento");
        EXPECT_FALSE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled()) << "nothing handed to the service yet";

        detalhe.B_ImportarArquivo->click();
        EXPECT_EQ(ui.texts().last(), "Arquivo de Retorno Importado com sucesso.");
        EXPECT_EQ(console.Main_CDS->field("TOKEN_RETORNO_PLUGBOLETO").asString(), "PR-1");
        EXPECT_TRUE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled());

        detalhe.B_ConsultaRetornoPlugBoleto->click();
        EXPECT_EQ(ui.texts().last(), "Processo de Consulta de títulos no Plug Boleto concluído!");
        EXPECT_EQ(detalhe.CDS_RetornoPlugBoleto->recordCount(), 4);
        EXPECT_FALSE(detalhe.LBL_SituacaoProcessamento->isVisible());
        EXPECT_TRUE(detalhe.B_ProcessarRetorno->isEnabled());
        EXPECT_TRUE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled());
        detalhe.resize(1200, 480); // the grid's whole columns, none cut at its edge
        test::SalvaRetrato(detalhe, "retorno_plugboleto.png");

        // Read again: asked first; No leaves everything, Yes reads it once more, not doubled.
        ui.answer(QMessageBox::No);
        detalhe.B_ConsultaRetornoPlugBoleto->click();
        EXPECT_EQ(servico.chamadas(kRetorno).size(), 1u);
        ui.answer(QMessageBox::Yes);
        detalhe.B_ConsultaRetornoPlugBoleto->click();
        EXPECT_EQ(servico.chamadas(kRetorno).size(), 2u);
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Deseja realmente sobrepor os registros já carregados?\r\rOBS: TODOS OS "
                                                       "REGISTROS DESSE RETORNO SERÃO APAGADOS!")));
        EXPECT_EQ(detalhe.CDS_RetornoPlugBoleto->recordCount(), 4);

        ui.answer(QMessageBox::Yes);
        detalhe.B_ProcessarRetorno->click();
        EXPECT_EQ(ui.texts().last(), "Processamento concluído!\rForam processadas 4 linhas.");
        EXPECT_EQ(detalhe.LBL_SituacaoPB->text(), "Processado");
        EXPECT_FALSE(detalhe.PGB_RetornoPlugBoleto->isVisible());
        for (QPushButton* b : {detalhe.B_ImportarArquivo, detalhe.B_ProcessarRetorno, detalhe.B_ConsultaRetornoPlugBoleto,
                               detalhe.B_ExcluiTituloPlugBoleto, detalhe.B_MarcarTodosPlugBoleto,
                               detalhe.B_DesmarcarTodosPlugBoleto, detalhe.B_InverterSelecaoPlugBoleto})
            EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        test::SalvaRetrato(detalhe, "retorno_plugboleto_processado.png");
        return int(QDialog::Accepted);
    });
    console.B_Altera->click();
    EXPECT_EQ(console.Main_CDS->field("SITUACAO").asString(), "Processada");
    EXPECT_EQ(valor(R"(SELECT string_agg(sequencial_titulo_receber::text, ' ' ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber
                        WHERE data_baixa IS NOT NULL)"), "1001 1002");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.recebimento_titulo"), "2");

    // Opened again, the processed return keeps every button of its panel off.
    TF_ArquivoRetornoDetalhe denovo(1);
    denovo.show();
    EXPECT_EQ(denovo.LBL_SituacaoPB->text(), "Processado");
    for (QPushButton* b : {denovo.B_ImportarArquivo, denovo.B_ProcessarRetorno, denovo.B_ConsultaRetornoPlugBoleto,
                           denovo.B_ExcluiTituloPlugBoleto, denovo.B_MarcarTodosPlugBoleto, denovo.B_DesmarcarTodosPlugBoleto,
                           denovo.B_InverterSelecaoPlugBoleto})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
}

// The panel's buttons: "Consultar" without a protocol warns, with a protocol the console no longer
// names it is off, and a failed call puts the status text and the button back; the ticks invert
// and "Excluir Registro" removes the ticked items only.
TEST_F(RetornoPlugBoleto, ThePanelsButtonsAndAFailedConsultation)
{
    TF_ArquivoRetornoDetalhe detalhe(1);
    detalhe.esperaConsultaMs = 0;
    detalhe.show();
    EXPECT_THROW(detalhe.B_ConsultaRetornoPlugBoletoClick(), platform::Abort);
    EXPECT_EQ(ui.texts().last(), "Arquivo de Retorno não foi Importado, Verifique!");
    EXPECT_TRUE(servico.chamadas(kRetorno).empty());

    Reconcilia({{1001, Boleto(1001, "100,00", {{"6"}})}, {1002, Boleto(1002, "", {{"2"}})}, {1003, Boleto(1003, "", {{"2"}})}});
    ASSERT_NO_FATAL_FAILURE(ImportaEConsulta());
    detalhe.MostraRetornoAtual();
    detalhe.HabilitaBotoesPlugBoleto(true);
    ASSERT_TRUE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled());
    Roda(Banco(), "UPDATE tulva_fin.retorno SET token_retorno_plugboleto = 'PR-9' WHERE sequencial_retorno = 1");
    detalhe.HabilitaBotoesPlugBoleto(true);
    EXPECT_TRUE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled()) << "alone, the window reads the return's own protocol";

    servico.responde(kRetorno, Resposta{503, "indisponível"});
    ui.answer(QMessageBox::Yes);
    EXPECT_THROW(detalhe.B_ConsultaRetornoPlugBoletoClick(), platform::Error);
    EXPECT_FALSE(detalhe.LBL_SituacaoProcessamento->isVisible());
    EXPECT_TRUE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled());
    EXPECT_EQ(detalhe.CDS_RetornoPlugBoleto->recordCount(), 3);

    // Ticks 1, 0, 1 inverted are 0, 1, 0.
    platform::Dataset& d = *detalhe.CDS_RetornoPlugBoleto;
    const auto ticks = [&] {
        QString t;
        for (d.first(); !d.eof(); d.next()) t += d.field("SELECIONA_EXCLUI").asString();
        return t;
    };
    detalhe.MarcaSelecaoPlugBoleto(1, 0);
    EXPECT_EQ(ticks(), "111");
    d.first();
    d.next();
    d.edit();
    d.field("SELECIONA_EXCLUI").setValue(0);
    d.post();
    detalhe.B_InverterSelecaoPlugBoleto->click();
    EXPECT_EQ(ticks(), "010");
    detalhe.B_DesmarcarTodosPlugBoleto->click();
    EXPECT_EQ(ticks(), "000");

    // Nothing ticked: asked, nothing removed; then the second item alone.
    ui.answer(QMessageBox::Yes);
    detalhe.B_ExcluiTituloPlugBoleto->click();
    EXPECT_EQ(ui.texts().last(), "Deseja remover o(s) registro(s) selecionado(s) ?");
    EXPECT_EQ(d.recordCount(), 3);
    d.first();
    d.next();
    d.edit();
    d.field("SELECIONA_EXCLUI").setValue(1);
    d.post();
    ui.answer(QMessageBox::Yes);
    detalhe.B_ExcluiTituloPlugBoleto->click();
    EXPECT_EQ(itens(), "1001:50:100.00:1:- 1003:51:0.00:0:-");
    EXPECT_EQ(d.recordCount(), 2);
}

// Opened from the console, the window checks the protocol the console read: a return handed to the
// service again since then is not read under the old one.
TEST_F(RetornoPlugBoleto, AProtocolTheConsoleNoLongerNamesKeepsConsultarOff)
{
    test::Semeia(Banco(), {"empresa_permitida", "retorno_empresa"});
    Roda(Banco(), "UPDATE tulva_fin.retorno SET token_retorno_plugboleto = 'PR-1' WHERE sequencial_retorno = 1");
    Reconcilia({{1001, Boleto(1001, "100,00", {{"6"}})}});
    ASSERT_GT(ConsultaRetornoPlugBoleto(cliente, Banco(), 1), 0);
    TF_ArquivoRetorno console;
    console.show();
    console.B_Localiza->click();
    ASSERT_TRUE(console.Main_CDS->locate("SEQUENCIAL_RETORNO", 1));
    Roda(Banco(), "UPDATE tulva_fin.retorno SET token_retorno_plugboleto = 'PR-2' WHERE sequencial_retorno = 1");
    ui.onModal([&](QDialog& d) {
        auto& detalhe = static_cast<TF_ArquivoRetornoDetalhe&>(d);
        detalhe.HabilitaBotoesPlugBoleto(true);
        EXPECT_FALSE(detalhe.B_ConsultaRetornoPlugBoleto->isEnabled());
        return int(QDialog::Rejected);
    });
    console.B_Altera->click();
    EXPECT_EQ(ui.modalRuns(), 1);
}

} // namespace
