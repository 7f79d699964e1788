// Return upload and reconciliation against the fake service and real PostgreSQL.
#include "boleto_web/RetornoPlugBoleto.h"
#include "boleto_web/ServicoFalso.h"
#include "platform/Abort.h"
#include "frame/Sessao.h"
#include "support/ScriptedUi.h"
#include "boleto_web/Cadastros.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>

using namespace tulva;
using namespace tulva::boleto_web;
using namespace tulva::boleto_web::teste;

namespace {

// Return 1 of the seed: company 1, bank 237, account 10. Titles 1001 to 1009 are company 1's at
// bank 237, title 2001 company 2's. The service's occurrences 6, 2 and 9 map to the instructions
// 50 (settlement), 51 (entry) and 52 (write-off).
class Retornos : public ::testing::Test {
protected:
    // The order matters: the parameters of companies 1 to 3 must go before the seed brings its
    // own, and the updates need the seed's rows. Each CASE has no ELSE, so its WHERE keeps it from
    // setting the other rows to null.
    static void SetUpTestSuite()
    {
        teste::SemeiaCadastros();
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // The return seed brings the parameters of its own companies.
        banco->execute(QStringLiteral("DELETE FROM tulva_fin.parametros WHERE codigo_empresa IN (1, 2, 3)"));
        test::Semeia(*banco, "retorno");
        banco->execute(QStringLiteral("UPDATE tulva_fin.instrucao_cobranca SET ocorrencia_plugboleto = CASE codigo_instrucao_cobranca "
                                      "WHEN 50 THEN 6 WHEN 51 THEN 2 WHEN 52 THEN 9 END WHERE codigo_instrucao_cobranca IN (50, 51, 52)"));
        // The two number formats serve the lookups: '00012345-6' can be found by its digits,
        // 123456, while 'NN1002' matches as it stands. 2001 belongs to another company and must
        // not be found for company 1.
        banco->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = CASE sequencial_titulo_receber "
                                      "WHEN 1001 THEN '00012345-6' WHEN 1002 THEN 'NN1002' WHEN 2001 THEN 'NN2001' END "
                                      "WHERE sequencial_titulo_receber IN (1001, 1002, 2001)"));
    }

    // Undoes what a test may have written: return lines, charges and tokens. The seed itself is
    // loaded once for the suite, so a test that changes other tables must have its reset added
    // here.
    Retornos() : banco_(test::TestDatabase::instance().connect()), cliente_(servico_.configuracao())
    {
        frame::PreparaSessao(*banco_, 1);
        banco_->execute(QStringLiteral("DELETE FROM tulva_fin.arquivo_retorno"));
        banco_->execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET despesas = NULL"));
        // No WHERE here: return 1 gets 'T/1' and the other returns get null, so a token found on
        // return 2 can only come from the test's own upload. The slash in the token checks its
        // encoding in the address.
        banco_->execute(QStringLiteral("UPDATE tulva_fin.retorno SET token_retorno_plugboleto = CASE sequencial_retorno WHEN 1 THEN 'T/1' END"));
        retorno_.sequencialRetorno = 1;
        retorno_.codigoEmpresa = 1;
        retorno_.codigoBanco = 237;
        retorno_.sequencialContaCorrente = 10;
        // The boletos the service knows, by integration id.
        servico_.responde(kBoletos, [this](const Chamada& c) {
            // boletos_ is read when the request arrives, not when the route is scripted, so a test
            // can fill it after construction but before the call. An id that is not in the map
            // gets a 404.
            const auto b = boletos_.find(c.idIntegracao);
            return b == boletos_.end() ? Resposta{404, "{}"} : Resposta{200, Envelope(Json::array({b->second})).dump()};
        });
    }

    // A paid boleto in the service's own formats: amounts with a decimal comma or a point, dates
    // with or without a time, and the text "null" for a missing date. The tests vary only the
    // number and the movements.
    static Json Boleto(const char* nossoNumero, Json movimentos)
    {
        // These values reappear converted in linhas(): "1.234,56" becomes 1234.56, "2,35" becomes
        // 2.35, and account "0123" and branch "0456" become 123 and 456, without their check
        // digits. The credit date "null" becomes the payment date, 05/03/2026.
        return {{"situacao", "LIQUIDADO"}, {"PagamentoRealizado", true}, {"PagamentoValorPago", "1.234,56"}, {"TituloValor", "1234.56"},
                {"TituloValorJuros", "1,50"}, {"TituloValorDesconto", "0,00"}, {"TituloNossoNumeroImpressao", "SEU-1"},
                {"TituloNossoNumero", nossoNumero}, {"CedenteConta", "0123"}, {"CedenteContaNumeroDV", "4"},
                {"CedenteAgencia", "0456"}, {"CedenteAgenciaDV", "7"}, {"TituloNumeroDocumento", "DOC-1"},
                {"PagamentoData", "05/03/2026 10:11:12"}, {"PagamentoDataCredito", "null"}, {"TituloDataEmissao", "01/02/2026"},
                {"CedenteCarteira", "09"}, {"PagamentoValorOutrasDespesas", "2,35"}, {"TituloMovimentos", std::move(movimentos)}};
    }

    // Null columns are skipped by concat_ws, so a line with few values gives a shorter text; only
    // complemento is kept as an empty place. Ordering by id shows the lines as they were stored,
    // with the negative ids that tests insert coming first.
    QStringList linhas()
    {
        const platform::Result r = banco_->exec(QStringLiteral(R"(
            SELECT concat_ws('|', sequencial_retorno, nosso_numero, sequencial_titulo_receber, codigo_ocorrencia, descricao_ocorrencia,
                   to_char(data_movimento, 'DD/MM/YYYY'), to_char(data_operacao, 'DD/MM/YYYY'), to_char(data_credito, 'DD/MM/YYYY'),
                   valor_pago, valor_despesa, executa_mov_bancario, coalesce(complemento, ''), conciliado, numero_conta_corrente, numero_agencia)
              FROM tulva_fin.arquivo_retorno ORDER BY id_arquivo_retorno)"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }

    QVariant valor(const char* sql) { return banco_->scalar(QString::fromUtf8(sql)); }

    std::unique_ptr<platform::Connection> banco_;
    ServicoFalso servico_;
    ClientePlugBoleto cliente_;
    test::ScriptedUi ui_;
    RetornoPlugBoleto retorno_;
    std::map<std::string, Json> boletos_;
};

// Return 2 starts without a token, so PR-77 proves the store. The refusal uses return 1, whose T/1
// must survive.
TEST_F(Retornos, UploadKeepsTheProtocolOrShowsTheRefusal)
{
    servico_.responde(kRetornos, Resposta{200, Envelope({{"protocolo", "PR-77"}}).dump()});
    PlugBoletoEnviaRetorno(cliente_, *banco_, 2, QByteArray("02RETORNO\r\n"));
    EXPECT_EQ(PlugBoletoTokenRetorno(*banco_, 2), "PR-77");
    // The file travels as base64 inside a JSON object; the text decodes to 02RETORNO and its line
    // break.
    EXPECT_EQ(servico_.chamadas(kRetornos)[0].corpo, R"({"Arquivo":"MDJSRVRPUk5PDQo="})");
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, "Arquivo de Retorno Importado com sucesso.");
    EXPECT_EQ(ui_.messages()[0].title(), "PlugBoleto");

    servico_.responde(kRetornos, Resposta{422, "arquivo inválido"});
    // The user sees the service's body as the message first, and then the call ends with Abort
    // instead of returning.
    EXPECT_THROW(PlugBoletoEnviaRetorno(cliente_, *banco_, 1, QByteArray("x")), platform::Abort);
    EXPECT_EQ(ui_.messages().back().text, "Ocorreu o Erro arquivo inválido");
    EXPECT_EQ(PlugBoletoTokenRetorno(*banco_, 1), "T/1") << "the protocol is not stored";
}

// The caller's writes of an upload are stored with the protocol, or neither is, and the user is
// told only of an upload stored.
TEST_F(Retornos, UploadStoresTheCallersWritesWithTheProtocolOrNeither)
{
    // The service accepts both uploads, so the only thing that differs between them is whether the
    // caller's function throws.
    servico_.responde(kRetornos, Resposta{200, Envelope({{"protocolo", "PR-78"}}).dump()});
    banco_->execute(QStringLiteral("INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno) VALUES (-1, 1)"));
    // Deletes through the same connection the upload uses, so the delete can be undone or kept
    // together with the protocol.
    const auto apaga = [&] { banco_->execute(QStringLiteral("DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno = 1")); };
    EXPECT_THROW(PlugBoletoEnviaRetorno(cliente_, *banco_, 1, QByteArray("x"),
                                        [&] {
                                            // The delete has really run before the throw; the
                                            // count of 1 checked afterwards shows it was rolled
                                            // back, not that it never happened.
                                            apaga();
                                            throw platform::Error(QStringLiteral("recusado"));
                                        }),
                 platform::Error);
    EXPECT_EQ(PlugBoletoTokenRetorno(*banco_, 1), "T/1");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.arquivo_retorno").toInt(), 1);
    EXPECT_TRUE(ui_.messages().isEmpty());

    // The same delete without the throw: now the protocol is stored, the line is gone and the
    // message appears.
    PlugBoletoEnviaRetorno(cliente_, *banco_, 1, QByteArray("x"), apaga);
    EXPECT_EQ(PlugBoletoTokenRetorno(*banco_, 1), "PR-78");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.arquivo_retorno").toInt(), 0);
    EXPECT_EQ(ui_.texts(), QStringList{"Arquivo de Retorno Importado com sucesso."});
}

// Covers in one run the three sources of a line: a boleto's movements, a boleto without movements,
// and an entry the service couldn't match. Lines already stored for this return are replaced,
// while those of return 2 stay.
TEST_F(Retornos, ReconciliationStoresThisReturnsLinesOfItsCompanyAndBank)
{
    // Each movement becomes a line of its own, with codes 6, 9 and 2 stored as 50, 52 and 51. A
    // fee of "0,00" or an empty one leaves complemento empty, while "1,10" is kept as text.
    boletos_["A"] = Boleto("00012345-6", {{{"codigo", "6"}, {"mensagem", "Liquidação"}, {"data", "06/03/2026"}, {"taxa", "0,00"}},
                                          {{"codigo", "9"}, {"mensagem", "Baixa por pagamento"}, {"data", "null"}, {"taxa", "1,10"}},
                                          {{"codigo", "2"}, {"mensagem", "Entrada"}, {"data", "01/02/2026"}, {"taxa", ""}}});
    // Without movements the boleto still gives one line, as an entry (51) dated today.
    boletos_["B"] = Boleto("NN1002", Json::array());
    boletos_["C"] = Boleto("NN2001", Json::array()); // company 2's number: no title of this return
    // Lines of this return and of return 2 with the unmatched line's nosso número.
    banco_->execute(QStringLiteral("INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, nosso_numero) "
                                   "VALUES (-1, 1, '123456'), (-2, 2, '123456')"));
    // The unmatched entry has no integration id and brings its own data. Its number 123456 still
    // finds title 1001 by digits, its fee "0,50" becomes the expense, and the line is marked N.
    // The account 12345 and branch 1234 expected for it are not in this answer.
    servico_.responde(kRetorno, Resposta{200, Envelope({{"titulos", {{{"idIntegracao", "A"}}, {{"idIntegracao", "B"}}, {{"idIntegracao", "C"}}}},
                                                        {"titulosNaoConciliados",
                                                         {{{"Ocorrencias", {"Título não encontrado"}}, {"CodigoMovimento", "6"},
                                                           {"TituloNossoNumero", "123456"}, {"PagamentoValorPago", "10,00"},
                                                           {"PagamentoData", "07/03/2026"}, {"PagamentoRealizado", "true"},
                                                           {"PagamentoDataCredito", "null"}, {"TituloNumeroDocumento", "X"},
                                                           {"PagamentoValorTaxaCobranca", "0,50"}, {"TituloIdentificacaoEmpresa", "E"}}}}})
                                              .dump()});
    PlugBoletoConsultaRetorno(cliente_, *banco_, retorno_);

    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(linhas(), (QStringList{
                            "2|123456|0||S", // return 2's line stays
                            "1|00012345-6|1001|50|Liquidacao|06/03/2026|05/03/2026|05/03/2026|1234.56|2.35|1||S|123|456",
                            "1|00012345-6|1001|52|Baixa por pagamento|01/02/2026|05/03/2026|05/03/2026|1234.56|2.35|1|1,10|S|123|456",
                            "1|00012345-6|1001|51|Entrada|01/02/2026|05/03/2026|05/03/2026|1234.56|2.35|1||S|123|456",
                            "1|NN1002|1002|51|Entrada Confirmada|" + hoje + "|05/03/2026|05/03/2026|1234.56|2.35|1||S|123|456",
                            "1|NN2001|0|51|Entrada Confirmada|" + hoje + "|05/03/2026|05/03/2026|1234.56|2.35|1||S|123|456",
                            "1|123456|1001|50|Título não encontrado|07/03/2026|07/03/2026|07/03/2026|10.00|0.50|1||N|12345|1234",
                        }));
    // Title 1001 has four lines but gets the boleto's 2.35 once: not 7.05 for the three movements,
    // and not the 0.50 of the unmatched line.
    EXPECT_EQ(valor("SELECT string_agg(sequencial_titulo_receber || '=' || despesas, ' ' ORDER BY 1) FROM tulva_fin.titulo_receber "
                    "WHERE despesas IS NOT NULL")
                  .toString(),
              "1001=2.35") << "a title without movements and a foreign title keep their charges";
}

// The text has 131 characters, 11 of "Liquidação " and 120 of x, and must be cut instead of making
// the insert fail.
TEST_F(Retornos, AMovementMessageLongerThanItsColumnIsCut)
{
    const std::string longa = "Liquidação " + std::string(120, 'x');
    boletos_["B"] = Boleto("NN1002", {{{"codigo", "6"}, {"mensagem", longa}, {"data", "06/03/2026"}, {"taxa", ""}}});
    servico_.responde(kRetorno, Resposta{200, Envelope({{"titulos", {{{"idIntegracao", "B"}}}}, {"titulosNaoConciliados", Json::array()}})
                                              .dump()});
    PlugBoletoConsultaRetorno(cliente_, *banco_, retorno_);
    // The accents are removed and 100 characters remain: 11 of the word and its space, then 89 of
    // x. A cut by UTF-8 bytes before that removal would leave only 87, since ç and ã take two
    // bytes each.
    EXPECT_EQ(valor("SELECT descricao_ocorrencia FROM tulva_fin.arquivo_retorno").toString(),
              QStringLiteral("Liquidacao ") + QString(89, u'x'));
}

// Today fills both the operation and the credit date, while the movement keeps its own date,
// 06/03/2026.
TEST_F(Retornos, ReconciledTitleWithoutAPaymentDateTakesToday)
{
    Json boleto = Boleto("NN1002", {{{"codigo", "6"}, {"mensagem", "Liquidação"}, {"data", "06/03/2026"}, {"taxa", ""}}});
    boleto["PagamentoData"] = "null"; // and PagamentoDataCredito "null": the credit follows the payment
    boletos_["B"] = boleto;
    servico_.responde(kRetorno, Resposta{200, Envelope({{"titulos", {{{"idIntegracao", "B"}}}}, {"titulosNaoConciliados", Json::array()}})
                                              .dump()});
    PlugBoletoConsultaRetorno(cliente_, *banco_, retorno_);

    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(linhas(), QStringList{"1|NN1002|1002|50|Liquidacao|06/03/2026|" + hoje + "|" + hoje + "|1234.56|2.35|1||S|123|456"});
}

// When both lists are empty the call returns normally: it shows the service's message and stores
// no line.
TEST_F(Retornos, NothingReconciledShowsTheServiceMessage)
{
    servico_.responde(kRetorno, Resposta{200, Envelope({{"titulos", Json::array()}, {"titulosNaoConciliados", Json::array()},
                                                        {"mensagem", "Arquivo em processamento"}})
                                              .dump()});
    PlugBoletoConsultaRetorno(cliente_, *banco_, retorno_);
    EXPECT_EQ(ui_.texts(), QStringList{"Ocorreu um Erro ao Tentar Consultar o Arquivo Arquivo em processamento "});
    EXPECT_TRUE(linhas().isEmpty());
    // The token T/1 is sent as T%2F1, so its slash stays part of the id and doesn't start a new
    // path segment. The raw target is compared because the route's pattern would accept a plain
    // slash too.
    EXPECT_EQ(servico_.chamadas(kRetorno)[0].alvo, "/api/v1/retornos/T%2F1");
}

// In both runs the good boleto A comes before the one that fails, so any line or charge written
// for A before the failure would show up in the final checks.
TEST_F(Retornos, AFailureMidwayLeavesTheReturnAsItWas)
{
    boletos_["A"] = Boleto("00012345-6", Json::array());
    boletos_["Z"] = Boleto("NN1002", {{{"codigo", "77"}, {"mensagem", "?"}, {"data", "null"}, {"taxa", ""}}});
    // Runs one reconciliation for the given ids and returns the error's text; "(no error)" makes a
    // call that wrongly succeeds fail the comparison.
    const auto consulta = [&](std::vector<const char*> ids) {
        Json titulos = Json::array();
        for (const char* id : ids) titulos.push_back({{"idIntegracao", id}});
        servico_.responde(kRetorno, Resposta{200, Envelope({{"titulos", titulos}, {"titulosNaoConciliados", Json::array()}}).dump()});
        try {
            PlugBoletoConsultaRetorno(cliente_, *banco_, retorno_);
        } catch (const platform::Error& e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    };
    // SUMIU is listed by the return but unknown to the boletos route, which answers 404; the
    // message must name both the id and the status.
    const QString semBoleto = consulta({"A", "SUMIU"});
    EXPECT_TRUE(semBoleto.contains("SUMIU") && semBoleto.contains("404")) << semBoleto.toStdString();
    // Code 77 is mapped to no instruction, so the line can't be given an occurrence and the whole
    // return is refused.
    EXPECT_EQ(consulta({"A", "Z"}), "Verifique em Codigo Instrucao Cobranca, a Ocorrencia do Plug Boleto");
    EXPECT_TRUE(linhas().isEmpty());
    EXPECT_TRUE(valor("SELECT count(*) FROM tulva_fin.titulo_receber WHERE despesas IS NOT NULL").toInt() == 0);
}

// A result of 0 means no title was found, and a key of 0 means none was given. Company and bank
// both limit the search by number, as the same number gives 1001 at bank 237 and 0 at bank 341.
TEST_F(Retornos, TitleLookupByNossoNumero)
{
    const struct {
        const char* nossoNumero;
        qint64 chave;
        int empresa;
        int banco;
        qint64 titulo;
    } casos[] = {
        {"123456", 0, 1, 237, 1001},       // the digits of 00012345-6
        {"NN1002", 0, 1, 237, 1002},       // the number as it stands
        {"NN2001", 0, 1, 237, 0},          // another company's title
        {"123456", 0, 1, 341, 0},          // another bank
        {"qualquer", 1003, 1, 237, 1003},  // the key first
        {"", 0, 1, 237, 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LocalizaTituloNossoNumero(*banco_, QString::fromLatin1(c.nossoNumero), c.chave, c.empresa, c.banco), c.titulo)
            << c.nossoNumero;
    // The same number under two companies: only the owner, company 2, gets the title, which shows
    // that the 0 comes from the company and not from a missing row.
    EXPECT_EQ(TituloPorNumeroBanco(*banco_, QStringLiteral("NN2001"), 1, 237), 0);
    EXPECT_EQ(TituloPorNumeroBanco(*banco_, QStringLiteral("NN2001"), 2, 237), 2001);
}

} // namespace
