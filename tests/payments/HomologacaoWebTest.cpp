// The homologation of an account of the boleto web service against its fake on 127.0.0.1: step
// 1's synchronisation (created, then updated, and refused), the answers kept and opened, and
// step 4's return imported through the service.
#include "HomologacaoSupport.h"

#include "boleto_web/ServicoFalso.h"
#include "boleto_web/ServicoNasConfiguracoes.h"
#include "payments/collection_parameters/TitulosHomologacao.h"
#include "platform/Abort.h"
#include "platform/Error.h"
#include "platform/Query.h"
#include "platform/Settings.h"
#include "support/ConfiguracaoDaVez.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::boleto_web::teste;
using boleto_web::Json;
using payments::TF_ParametrosCobrancaDetalhe;

namespace {

// The deployed settings of now with the boleto web service at the fake and the collection
// connection as a login of the test's own, while it lives.
class ConfiguracaoWeb : public test::ConfiguracaoDaVez {
public:
    ConfiguracaoWeb(const ServicoFalso& servico, const test::LoginHomologacao& cobranca)
        : ConfiguracaoDaVez(Valores(servico, cobranca))
    {
    }

private:
    static QList<QPair<QString, QVariant>> Valores(const ServicoFalso& servico, const test::LoginHomologacao& cobranca)
    {
        QList<QPair<QString, QVariant>> valores = ServicoNasConfiguracoes::Valores(servico.configuracao());
        valores.append({QStringLiteral("cobranca/servidor"), test::TestDatabase::instance().conninfo().section(QStringLiteral(" user="), 0, 0)});
        valores.append({QStringLiteral("cobranca/usuario"), cobranca.nome()});
        valores.append({QStringLiteral("cobranca/senha"), cobranca.senha()});
        return valores;
    }
};

// Account 4501 of the web service ("PM"), its charge species 4510 "OURO D'OURO", the account's
// newest remittance 12; nothing registered at the service yet.
class HomologacaoWeb : public test::Homologacao {
protected:
    void SetUp() override
    {
        test::Homologacao::SetUp();
        banco().execute(QStringLiteral(R"(DO $$ BEGIN
            UPDATE tulva_fin.parametros_cobranca SET tipo_cobranca_conta = 'P', tipo_remessa = 'PM', layout_remessa = 3,
                   usuario_sincronizacao = NULL, data_sincronizacao = NULL, nome_arquivo_sync = NULL, arquivo_sync = NULL
             WHERE id_parametros_cobranca = 4510;
            UPDATE tulva_fin.conta_corrente SET id_conta_plugboleto = NULL, codigo_cedente = '445566'
             WHERE sequencial_conta_corrente = 4501;
            UPDATE tulva_fin.especie_cobranca SET id_convenio_plugboleto = NULL, descricao = 'OURO D''OURO'
             WHERE id_especie_cobranca = 4510;
            INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, sequencial_conta_corrente, data, numero_remessa)
            VALUES (4571, 1, 341, 4501, '2026-11-01', 11), (4572, 1, 341, 4501, '2026-12-01', 12);
            END $$)"));
        configuracao = std::make_unique<ConfiguracaoWeb>(servico, cobranca);
    }
    void TearDown() override
    {
        lista_.reset();
        configuracao.reset(); // made after the fixture's own settings, gone before them
        test::Homologacao::TearDown();
    }

    ServicoFalso servico;
    test::LoginHomologacao cobranca{false};
    std::unique_ptr<ConfiguracaoWeb> configuracao;
};

Resposta Criado(int id) { return {200, Json{{"_status", "sucesso"}, {"_dados", {{"id", id}}}}.dump()}; }

TEST_F(HomologacaoWeb, TheFirstSynchronisationCreatesTheAccountAndAgreementAndTheNextUpdatesThem)
{
    servico.responde(kContas, Criado(71));
    servico.responde(kConvenios, Criado(72));
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        ASSERT_TRUE(d.B_Sync->isEnabled());
        EXPECT_NO_THROW(d.B_SyncClick());
        EXPECT_FALSE(d.FBadSync);
        // Step 1 concluded by the synchronisation.
        EXPECT_EQ(linha("passo1, usuario_passo1 = tulva.usuario_banco()"), QStringLiteral("1/t"));
        l.MainTable().cancel();
    });
    ASSERT_EQ(servico.chamadas(kContas).size(), 1u);
    EXPECT_EQ(servico.chamadas(kContas)[0].corpo,
              R"({"ContaCodigoBanco":"341","ContaNumero":"7777","ContaAgencia":"0450","ContaNumeroDV":"7","ContaTipo":"CORRENTE",)"
              R"("ContaCodigoBeneficiario":"445566","ContaCodigoEmpresa":"1"})");
    ASSERT_EQ(servico.chamadas(kConvenios).size(), 1u);
    // The apostrophe dropped, layout 3 sent as 240, the newest remittance, the account's id.
    EXPECT_EQ(servico.chamadas(kConvenios)[0].corpo,
              R"({"ConvenioNumero":"4510","ConvenioDescricao":"OURO DOURO","ConvenioCarteira":"4510","ConvenioEspecie":"R$",)"
              R"("ConvenioPadraoCNAB":"240","ConvenioNumeroRemessa":"12","ConvenioReiniciarDiariamente":false,"Conta":71})");
    EXPECT_EQ(valor(QStringLiteral("SELECT id_conta_plugboleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 4501")).toInt(), 71);
    EXPECT_EQ(valor(QStringLiteral("SELECT id_convenio_plugboleto FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = 4510")).toInt(), 72);
    EXPECT_EQ(linha("usuario_sincronizacao = tulva.usuario_banco(), data_sincronizacao > now() - interval '1 minute', nome_arquivo_sync"),
              QStringLiteral("t/t/arq_json_sincronizacao.txt_4510"));
    EXPECT_EQ(linha("arquivo_sync"), QString::fromStdString(Criado(71).corpo + "     " + Criado(72).corpo));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Dados Sincronizados com Sucesso!"));

    // Again, with step 1 undone: both sent by PUT to their ids, which stay.
    ajusta("passo1 = 0");
    servico.responde(kConta, Resposta{200, R"({"_status":"sucesso"})"});
    servico.responde(kConvenio, Resposta{200, R"({"_status":"sucesso"})"});
    lista_.reset();
    auto& outra = lista();
    outra.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        EXPECT_NO_THROW(d.B_SyncClick());
        outra.MainTable().cancel();
    });
    ASSERT_EQ(servico.chamadas(kConta).size(), 1u);
    EXPECT_EQ(servico.chamadas(kConta)[0].parametro, "71");
    ASSERT_EQ(servico.chamadas(kConvenio).size(), 1u);
    EXPECT_EQ(servico.chamadas(kConvenio)[0].parametro, "72");
    EXPECT_EQ(servico.chamadas(kContas).size(), 1u);
    EXPECT_EQ(valor(QStringLiteral("SELECT id_conta_plugboleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 4501")).toInt(), 71);
    for (const Chamada& c : servico.chamadas()) EXPECT_EQ(c.tokenSh, ServicoFalso::kToken); // a header only
}

TEST_F(HomologacaoWeb, ARefusalOfTheServiceOrAnAnswerWithoutAnIdRecordsNothing)
{
    struct Caso {
        const char* nome;
        Resposta conta;
        Resposta convenio;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"ErroHttp", {400, "conta inválida"}, Criado(72), "Houve um erro ao Sincronizar a Conta e Convênio com o PlugBoleto:conta inválida"},
        {"StatusErro", {200, R"({"_status":"erro","_mensagem":"CNPJ"})"}, Criado(72),
         R"(Ocorreu um erro ao salvar o ID_CONTA_PLUGBOLETO, Verifique: {"_status":"erro","_mensagem":"CNPJ"})"},
        {"ConvenioSemId", Criado(73), {200, R"({"_status":"sucesso","_dados":{}})"},
         "Ocorreu um erro ao salvar o ID_CONVENIO_PLUGBOLETO, Verifique: a resposta não traz o id."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET id_conta_plugboleto = NULL WHERE sequencial_conta_corrente = 4501"));
        servico.responde(kContas, c.conta);
        servico.responde(kConvenios, c.convenio);
        lista_.reset();
        QString erro;
        auto& l = lista();
        l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
            entraNaAba(d);
            try {
                d.B_SyncClick();
            } catch (const platform::Error& e) {
                erro = QString::fromUtf8(e.what());
            }
            EXPECT_TRUE(d.FBadSync);
            l.MainTable().cancel();
        });
        EXPECT_EQ(erro, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(linha("coalesce(passo1, 0), coalesce(usuario_sincronizacao, '-'), coalesce(arquivo_sync, '-')"), QStringLiteral("0/-/-"));
        EXPECT_EQ(valor(QStringLiteral("SELECT id_convenio_plugboleto FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca = 4510"))
                      .isNull(),
                  true);
    }
    // The account's id of the last case stays: its request had been made and accepted.
    EXPECT_EQ(valor(QStringLiteral("SELECT id_conta_plugboleto FROM tulva_fin.conta_corrente WHERE sequencial_conta_corrente = 4501")).toInt(), 73);
}

TEST_F(HomologacaoWeb, TheStoredAnswersOpenAsATextFileOfTheirNamesLastPart)
{
    ajusta("arquivo_sync = '{\"_status\":\"sucesso\"}     {}', nome_arquivo_sync = '../../etc/arq_json_sincronizacao.txt_4510'");
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        d.DBTArquivoSyncClick();
        l.MainTable().cancel();
    });
    ASSERT_EQ(abertos.size(), 1);
    const QFileInfo aberto(abertos[0]);
    EXPECT_EQ(aberto.fileName(), QStringLiteral("arq_json_sincronizacao.txt_4510.txt"));
    EXPECT_EQ(aberto.absolutePath(), frame::PastaPrivadaUsuario());
    QFile f(abertos[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(R"({"_status":"sucesso"}     {})"));
}

// ---------------------------------------------------------------------------------------------
// Step 4's import.

TEST_F(HomologacaoWeb, AReturnFileIsSentToTheServiceAndItsReadingBecomesTheReturnsLines)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("CB0101.RET"));
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("02RETORNO\r\n9\r\n");
    }
    const QString minusculo = pasta.filePath(QStringLiteral("CB0102.ret"));
    QFile::copy(arquivo, minusculo);
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        DELETE FROM tulva_fin.arquivo_retorno WHERE sequencial_retorno IN (SELECT sequencial_retorno FROM tulva_fin.retorno
                                                                             WHERE codigo_banco = 341 AND codigo_empresa = 1);
        DELETE FROM tulva_fin.retorno WHERE codigo_banco = 341 AND codigo_empresa = 1;
        INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, gera_remessa, ocorrencia_plugboleto)
        VALUES (4552, 'LIQUIDACAO WEB', 0, 6) ON CONFLICT DO NOTHING;
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
                                              sequencial_conta_corrente, id_especie_cobranca, homologacao)
        VALUES (4580, 1, 'HML-1', 10, 341, 4501, 4510, 1);
        PERFORM setval('tulva_fin.sq_retorno', 4700, false);
        END $$)"));
    servico.responde(kRetornos, Resposta{200, Envelope({{"protocolo", "PR-45"}}).dump()});
    servico.responde(kRetorno, Resposta{200, Envelope({{"titulos", Json::array()},
                                                       {"titulosNaoConciliados",
                                                        {{{"Ocorrencias", {"Título não encontrado"}}, {"CodigoMovimento", "6"},
                                                          {"TituloNossoNumero", "98765"}, {"PagamentoValorPago", "10,00"},
                                                          {"PagamentoData", "07/12/2026"}, {"PagamentoRealizado", "true"},
                                                          {"PagamentoDataCredito", "null"}, {"TituloNumeroDocumento", "HML-1"},
                                                          {"PagamentoValorTaxaCobranca", "0,00"}, {"TituloIdentificacaoEmpresa", "E"}}}}})
                                                 .dump()});
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        // A cancelled dialog stops: nothing is sent.
        ui.saveAs(QString());
        EXPECT_THROW(d.B_ImportarArquivoRetornoClick(), platform::Abort);
        EXPECT_TRUE(servico.chamadas(kRetornos).empty());
        // Only ".RET" as written.
        ui.saveAs(minusculo);
        EXPECT_THROW(d.B_ImportarArquivoRetornoClick(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Extensão de arquivo inválida! Por favor, verifique!"));
        EXPECT_TRUE(servico.chamadas(kRetornos).empty());
        ui.saveAs(arquivo);
        EXPECT_NO_THROW(d.B_ImportarArquivoRetornoClick());
        l.MainTable().cancel();
    });
    ASSERT_EQ(servico.chamadas(kRetornos).size(), 1u);
    EXPECT_EQ(servico.chamadas(kRetornos)[0].corpo, R"({"Arquivo":"MDJSRVRPUk5PDQo5"})"); // its lines joined by line breaks
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', nome_arquivo, token_retorno_plugboleto, sequencial_conta_corrente) "
                                   "FROM tulva_fin.retorno WHERE codigo_banco = 341 AND codigo_empresa = 1")).toString(),
              arquivo + QStringLiteral("|PR-45|4501"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(concat_ws('|', nosso_numero, codigo_ocorrencia, valor_pago, conciliado), ' ') "
                                   "FROM tulva_fin.arquivo_retorno a JOIN tulva_fin.retorno r USING (sequencial_retorno) "
                                   "WHERE r.codigo_banco = 341 AND r.codigo_empresa = 1")).toString(),
              QStringLiteral("98765|4552|10.00|N"));
    EXPECT_EQ(valor(QStringLiteral("SELECT diretorio_retorno FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toString(), pasta.path());
}

} // namespace

namespace {

// ---------------------------------------------------------------------------------------------
// Steps 2 and 3 of a web-service account.

Resposta Aceito(const std::string& id)
{
    return Resposta{200, Envelope({{"_sucesso", {{{"idintegracao", id}}}}, {"_falha", Json::array()}}).dump()};
}

// The service's boletos asked for are issued, their PDFs asked for and delivered.
void RespondePdfs(ServicoFalso& servico)
{
    servico.responde(kBoletos, [](const Chamada& c) {
        Json dados = Json::array();
        std::string resto = c.idIntegracao;
        while (!resto.empty()) {
            const auto virgula = resto.find(',');
            dados.push_back({{"idintegracao", resto.substr(0, virgula)}, {"situacao", "EMITIDO"}});
            resto = virgula == std::string::npos ? "" : resto.substr(virgula + 1);
        }
        return Resposta{200, Envelope(dados).dump()};
    });
    servico.responde(kImpressao, Resposta{200, Envelope({{"protocolo", "PDF-1"}}).dump()});
    servico.responde(kArquivo, [](const Chamada& c) { return Resposta{200, "%PDF-" + c.parametro, "application/pdf"}; });
}

TEST_F(HomologacaoWeb, TheTestTitlesOfAWebAccountAreRegisteredTheirPdfsStoredAndJoinedInTheFolder)
{
    QTemporaryDir pasta;
    servico.emSequencia(kLote, {Aceito("W1"), Aceito("W2")});
    RespondePdfs(servico);
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.EDT_SalvarBoletosEm->setText(pasta.path());
        EXPECT_NO_THROW(d.B_GerarBoletosClick());
        EXPECT_TRUE(d.B_P2->isEnabled());
        EXPECT_EQ(d.Q_BoletosHomolog->recordCount(), 2);
        l.MainTable().cancel();
    });
    ASSERT_EQ(servico.chamadas(kLote).size(), 2u);
    EXPECT_EQ(Json::parse(servico.chamadas(kLote)[0].corpo)[0]["SacadoEnderecoPais"], "Brasil");
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(id_integracao_plugboleto, ' ' ORDER BY numero_titulo) FROM tulva_fin.titulo_receber "
                                   "WHERE homologacao = 1")).toString(),
              QStringLiteral("W1 W2"));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto b JOIN tulva_fin.titulo_receber t "
                                   "USING (sequencial_titulo_receber) WHERE t.homologacao = 1 AND b.boleto_impresso IS NOT NULL")).toInt(),
              2);
    EXPECT_TRUE(QFile::exists(pasta.filePath(QStringLiteral("TELVARROPlugBoleto.pdf"))));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 10")).toInt(), 0);
}

// The test boletos go from Q_PlugBoleto over key 66: the payer's e-mail is the company's finance
// e-mail, or a placeholder while it has none; with no title to make (a quantity of 0) the earlier
// test titles go to the service again. The query reads key 66 alone and carries the due date
// plus 5 days in its unnamed column.
TEST_F(HomologacaoWeb, TheTestBoletosGoFromTheirOwnQueryOverKey66WithTheCompanysEmailOrAPlaceholder)
{
    banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET email_financeiro = '' WHERE codigo_empresa = 1"));
    QTemporaryDir pasta;
    servico.emSequencia(kLote, {Aceito("W1"), Aceito("W2"), Aceito("W1"), Aceito("W2")});
    RespondePdfs(servico);
    const auto gera = [&] {
        auto& l = lista();
        l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
            entraNaAba(d);
            d.EDT_SalvarBoletosEm->setText(pasta.path());
            EXPECT_NO_THROW(d.B_GerarBoletosClick());
            EXPECT_EQ(d.Q_BoletosHomolog->recordCount(), 2);
            l.MainTable().cancel();
        });
        lista_.reset();
    };
    const auto enviados = [&](size_t de) {
        QStringList l;
        const auto chamadas = servico.chamadas(kLote);
        for (size_t i = de; i < chamadas.size(); ++i) {
            const Json b = Json::parse(chamadas[i].corpo)[0];
            l << QString::fromStdString(b["TituloNumeroDocumento"].get<std::string>() + "/" + b["SacadoEmail"].get<std::string>());
        }
        return l;
    };
    gera();
    EXPECT_EQ(enviados(0), (QStringList{"HML-1/financeiro@example.com", "HML-2/financeiro@example.com"}));
    const QString chave66 = QStringLiteral("SELECT string_agg(t.numero_titulo, ' ' ORDER BY t.numero_titulo) FROM tulva.clausula_in c "
                                           "JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = c.numero WHERE c.chave = 66");
    EXPECT_EQ(valor(chave66).toString(), QStringLiteral("HML-1 HML-2"));

    banco().execute(QStringLiteral("DO $$ BEGIN "
                                   "UPDATE tulva_fis.empresa SET email_financeiro = 'cobranca@frigorifico.com.br' WHERE codigo_empresa = 1; "
                                   "UPDATE tulva_fin.parametros SET qt_titulos_homolog = 0 WHERE codigo_empresa = 1; END $$"));
    gera();
    EXPECT_EQ(enviados(2), (QStringList{"HML-1/cobranca@frigorifico.com.br", "HML-2/cobranca@frigorifico.com.br"}));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE homologacao = 1")).toInt(), 2);

    // The query alone: key 66 selects (key 10 does not), one row a title; the unnamed column
    // follows "TituloCodigoMulta".
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        DELETE FROM tulva.clausula_in WHERE chave IN (10, 66);
        INSERT INTO tulva.clausula_in (chave, numero)
        SELECT CASE numero_titulo WHEN 'HML-2' THEN 66 ELSE 10 END, sequencial_titulo_receber
          FROM tulva_fin.titulo_receber WHERE homologacao = 1;
        END $$)"));
    platform::Query q(frame::DataModule_Library->Data_Base);
    q.setSql(payments::SqlPlugBoletoHomologacao());
    q.bind(QStringLiteral("OPCAO_VALOR"), 0);
    q.bind(QStringLiteral("DATA_BASE"), QDate::currentDate());
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("NUMERO_TITULO")).asString(), QStringLiteral("HML-2"));
    EXPECT_EQ(q.field(QStringLiteral("EMAIL_FINANCEIRO")).asString(), QStringLiteral("cobranca@frigorifico.com.br"));
    int multa = -1;
    for (int i = 0; i < q.fieldCount(); ++i)
        if (q.field(i).name() == u"TituloCodigoMulta") multa = i;
    ASSERT_GE(multa, 0);
    const QDate vencimento = valor(QStringLiteral("SELECT data_vencimento FROM tulva_fin.titulo_receber WHERE homologacao = 1 "
                                                  "AND numero_titulo = 'HML-2'")).toDate();
    EXPECT_EQ(q.field(multa + 1).asDate(), vencimento.addDays(5));
    EXPECT_EQ(q.field(multa + 2).name(), QStringLiteral("TituloCodProtesto"));
}

// Each test boleto carries the account's boleto observation as its message lines: the account's
// own text when it uses its own, not its bank's.
TEST_F(HomologacaoWeb, TheTestBoletosCarryTheAccountsOwnObservationAsTheirMessages)
{
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        UPDATE tulva_fin.banco SET observacao_boleto = 'TEXTO DO BANCO.' WHERE codigo_banco = 341;
        UPDATE tulva_fin.conta_corrente
           SET utiliza_observacao_boleto = 1, observacao_boleto = 'NAO RECEBER APOS O VENCIMENTO. PROTESTAR EM 5 DIAS.'
         WHERE sequencial_conta_corrente = 4501;
        END $$)"));
    QTemporaryDir pasta;
    servico.emSequencia(kLote, {Aceito("W1"), Aceito("W2")});
    RespondePdfs(servico);
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        d.EDT_SalvarBoletosEm->setText(pasta.path());
        EXPECT_NO_THROW(d.B_GerarBoletosClick());
        l.MainTable().cancel();
    });
    ASSERT_EQ(servico.chamadas(kLote).size(), 2u);
    for (const Chamada& c : servico.chamadas(kLote)) {
        const Json boleto = Json::parse(c.corpo)[0];
        EXPECT_EQ(boleto.value("TituloMensagem01", ""), "NAO RECEBER APOS O VENCIMENTO.");
        EXPECT_EQ(boleto.value("TituloMensagem02", ""), "PROTESTAR EM 5 DIAS.");
        EXPECT_FALSE(boleto.contains("TituloMensagem03"));
    }
}

TEST_F(HomologacaoWeb, TheWebTestRemittanceCarriesTheTestTitlesAndItsFileIsSavedInTheFolder)
{
    QTemporaryDir pasta;
    banco().execute(QStringLiteral(R"(DO $$ BEGIN
        INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor, codigo_banco,
                                              sequencial_conta_corrente, id_especie_cobranca, homologacao, id_integracao_plugboleto)
        VALUES (4580, 1, 'HML-1', 10, 341, 4501, 4510, 1, 'W1'), (4581, 1, 'HML-2', 10, 341, 4501, 4510, 1, 'W2');
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca)
        VALUES (4580, 4580, 1), (4581, 4581, 1);
        PERFORM setval('tulva_fin.sq_remessa', 4590, false);
        END $$)"));
    servico.responde(kBoletos, Resposta{200, Envelope({{{"idintegracao", "W1"}, {"situacao", "EMITIDO"}},
                                                       {{"idintegracao", "W2"}, {"situacao", "EMITIDO"}}}).dump()});
    servico.responde(kRemessas, Resposta{200, Envelope({{"_sucesso", {{{"arquivo", "01REMESSA\r\n9"}, {"situacao", "GERADA"},
                                                                       {"mensagem", "Remessa gerada"}, {"remessa", "CB191213.REM"}}}},
                                                        {"_falha", Json::array()}}).dump()});
    auto& l = lista();
    l.Altera(4510, [&](TF_ParametrosCobrancaDetalhe& d) {
        entraNaAba(d);
        // Without a folder: refused.
        EXPECT_THROW(d.B_GeraArquivoHomologClick(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), QStringLiteral("Caminho para salvar remessa vazio ou não existente. Por Favor, Verifique."));
        d.EDT_SalvarRemessaEm->setText(pasta.path());
        try {
            d.B_GeraArquivoHomologClick();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        l.MainTable().cancel();
    });
    // The new remittance after the account's newest (12), its titles' instructions in it.
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('/', numero_remessa, sequencial_conta_corrente, codigo_banco, situacao) "
                                   "FROM tulva_fin.remessa WHERE sequencial_remessa = 4590")).toString(),
              QStringLiteral("13/4501/341/G"));
    EXPECT_EQ(valor(QStringLiteral("SELECT string_agg(sequencial_remessa::text, ' ' ORDER BY 1) FROM tulva_fin.instrucao_titulo "
                                   "WHERE sequencial_instrucao_receber IN (4580, 4581)")).toString(),
              QStringLiteral("4590 4590"));
    ASSERT_EQ(servico.chamadas(kRemessas).size(), 1u);
    EXPECT_EQ(servico.chamadas(kRemessas)[0].corpo, R"(["W1","W2"])");
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1); // the service's file, in the folder
}

} // namespace
