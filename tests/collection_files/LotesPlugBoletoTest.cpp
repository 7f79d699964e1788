// The alteration and write-off batches of the boleto web service, against its fake on 127.0.0.1.
#include "RemessaFixture.h"
#include "boleto_web/ServicoFalso.h"
#include "collection_files/remessa/LotesPlugBoleto.h"
#include "collection_files/remessa/Remessas.h"
#include "frame/Arquivos.h"
#include "platform/Abort.h"
#include "platform/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::boleto_web::teste;
using boleto_web::Json;
using cob::remessa::ModoRemessaPlugBoleto;

namespace {

QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// A golden body: the text the service receives, on one line. TULVA_UPDATE_GOLDEN=1 rewrites it.
void ComparaCorpo(const std::string& corpo, const QString& nome)
{
    QFile golden(QStringLiteral(TULVA_REMESSA_GOLDEN "/plugboleto/") + nome);
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(QByteArray::fromStdString(corpo) + "\n");
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << nome.toStdString();
    EXPECT_EQ(corpo, golden.readAll().trimmed().toStdString()) << nome.toStdString();
}

// Remittance 900 of account 110 ("PM", bank 237) with three instructions: 9010 of title 901 (the
// service's id "A1"), 9020 and 9021 of title 902 ("12345"). The library is connected.
class LotesPlugBoleto : public test::CobConectada {
protected:
    void SetUp() override
    {
        CobConectada::SetUp();
        platform::Connection& b = Banco();
        test::CriaCadastrosRemessa(b);
        test::SemeiaPlugBoleto(b);
        test::ExecutaScript(b, QStringLiteral(R"(
          DELETE FROM tulva_fin.erros_remessa_plugboleto WHERE sequencial_remessa = 900;
          DELETE FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber IN (901, 902);
          DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (901, 902);
          DELETE FROM tulva_fin.remessa WHERE sequencial_remessa = 900;
          UPDATE tulva_fin.parametros SET diretorio_remessa = '/antes' WHERE codigo_empresa = 1;
        )"));
        test::CriaRemessa(b, 900, 1, QStringLiteral("2026-03-05 08:30:00"), 110);
        test::CriaTitulo(b, 901, 150, QStringLiteral("sequencial_conta_corrente = 110, id_integracao_plugboleto = 'A1'"));
        test::CriaTitulo(b, 902, 151, QStringLiteral("sequencial_conta_corrente = 110, id_integracao_plugboleto = '12345'"));
        test::CriaInstrucao(b, 9010, 901, 21, 900);
        test::CriaInstrucao(b, 9020, 902, 21, 900);
        test::CriaInstrucao(b, 9021, 902, 21, 900);
        QFile::remove(Registro());
    }

    // The instructions of the remittance of one kind, with these complements in the list's order.
    void Instrucoes(int tipo, const QStringList& complementos)
    {
        const int chaves[] = {9010, 9020, 9021};
        for (int i = 0; i < 3; ++i)
            Banco().execute(QStringLiteral("UPDATE tulva_fin.instrucao_titulo SET codigo_instrucao_cobranca = :tipo, complemento = :c "
                                           "WHERE sequencial_instrucao_receber = :i"),
                            {{QStringLiteral("tipo"), tipo}, {QStringLiteral("c"), complementos.value(i)},
                             {QStringLiteral("i"), chaves[i]}});
    }

    // The detail form's instruction list of the remittance.
    std::unique_ptr<platform::Query> Lista()
    {
        auto q = std::make_unique<platform::Query>(cob::Global_Library->DBXConnection);
        q->setSql(cob::remessa::SqlInstrucaoTitulo());
        q->bind(QStringLiteral("SEQUENCIAL_REMESSA"), 900).bind(QStringLiteral("ENVIADO"), 0).open();
        return q;
    }

    QString Linha()
    {
        return Banco().scalar(QStringLiteral(
                   "SELECT concat_ws('|', situacao, arquivo, mensagem, nome_arquivo, data_envio::date = current_date, "
                   "usuario IS NOT NULL) FROM tulva_fin.remessa WHERE sequencial_remessa = 900")).toString();
    }
    QString Carimbos()
    {
        return Banco().scalar(QStringLiteral(
                   "SELECT string_agg(coalesce(tipo_remessa, '-'), ' ' ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber "
                   "WHERE sequencial_titulo_receber IN (901, 902)")).toString();
    }
    QStringList Erros()
    {
        const auto r = Banco().exec(QStringLiteral("SELECT erro FROM tulva_fin.erros_remessa_plugboleto WHERE sequencial_remessa = 900 "
                                                   "ORDER BY id_erros_remessa_plugboleto"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // This run's record: another run of the same user (another suite at the same time) keeps its own.
    static QString Registro() { return QDir(frame::PastaPrivadaUsuario()).filePath(cob::remessa::NomeRegistroEnvioAutomatico()); }

    ServicoFalso servico;
    cob::remessa::ClientePlugBoleto cliente{servico.configuracao()};
    QTemporaryDir pasta;
};

// Each alteration code's body, sent automatically: the golden text, read back by its field names.
TEST_F(LotesPlugBoleto, EachAlterationCodeSendsItsGoldenBodyAndRecordsTheAutomaticSend)
{
    struct Caso {
        int codigo;
        int tipo;
        QStringList complementos;
        const char* campo; // the element's field besides IdIntegracao
        QStringList valores;
    };
    const Caso casos[] = {
        {0, 20, {"15/03/2024", "1/4/2024", "30/04/2024"}, "TituloDataVencimento", {"15/03/2024", "01/04/2024", "30/04/2024"}},
        {1, 21, {"1234,5", "1.234,50", "10"}, "TituloValor", {"1.234,50", "1.234,50", "10,00"}},
        {2, 22, {"10,5", "0,99", "7"}, "TituloValorAbatimento", {"10,50", "0,99", "7,00"}},
        {3, 23, {"texto livre", "", ""}, nullptr, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        Banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET tipo_remessa = NULL WHERE sequencial_titulo_receber IN (901, 902)"));
        Instrucoes(c.tipo, c.complementos);
        servico.responde(kAlteracao, Resposta{200, Envelope({{"protocolo", "ignorado"}}).dump()});
        test::ScriptedUi ui;
        auto lista = Lista();
        cob::remessa::PlugBoletoEnviaAlteracao(cliente, Banco(), *lista, c.codigo, ModoRemessaPlugBoleto::Automatico);

        const auto chamadas = servico.chamadas(kAlteracao);
        ASSERT_FALSE(chamadas.empty());
        const std::string corpo = chamadas.back().corpo;
        ComparaCorpo(corpo, QStringLiteral("alteracao_%1.json").arg(c.codigo));
        const Json lido = Json::parse(corpo);
        EXPECT_EQ(lido["Tipo"], std::to_string(c.codigo));
        ASSERT_EQ(lido["Boletos"].size(), 3u) << "one element per instruction, two of the same title";
        const char* ids[] = {"A1", "12345", "12345"};
        for (int i = 0; i < 3; ++i) {
            const Json& boleto = lido["Boletos"][i];
            EXPECT_EQ(boleto["IdIntegracao"], ids[i]);
            EXPECT_EQ(boleto.size(), c.campo ? 2u : 1u);
            if (c.campo) {
                EXPECT_EQ(boleto[c.campo], c.valores[i].toStdString());
            }
        }
        EXPECT_TRUE(servico.chamadas(kAlteracaoResultado).empty()) << "an automatic send fetches no result";
        EXPECT_EQ(Linha(), QStringLiteral("E|%1|Remessa Encaminhada ao Banco|Remessa Automatica 900|t|t").arg(QString::fromStdString(corpo)));
        EXPECT_EQ(Le(Registro()), QByteArray::fromStdString(corpo));
        EXPECT_EQ(Carimbos(), "PA PA");
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages()[0].text, "Remessa Automática enviada ao PlugBoleto com sucesso!");
        EXPECT_EQ(ui.messages()[0].title(), "PlugBoleto Automático");
    }
}

// By hand the batch's result is fetched by its protocol and its file saved where the user says.
TEST_F(LotesPlugBoleto, ManualAlterationFetchesItsResultAndSavesTheFile)
{
    Instrucoes(21, {"200", "210,10", "220"});
    servico.responde(kAlteracao, Resposta{200, Envelope({{"protocolo", "P-77"}}).dump()});
    const Json resultado = {{"_sucesso", {{{"arquivo", "ALT900.txt"},
                                           {"remessa", QByteArray("01ALTERACAO\r\n9").toBase64().toStdString()},
                                           {"situacao", "GERADA"},
                                           {"mensagem", "Lote gerado"}}}},
                            {"_falha", Json::array()}};
    servico.responde(kAlteracaoResultado, Resposta{200, Envelope(resultado).dump()});
    test::ScriptedUi ui;
    ui.saveAs(pasta.filePath("escolhido.txt"));
    auto lista = Lista();
    cob::remessa::PlugBoletoEnviaAlteracao(cliente, Banco(), *lista, 1, ModoRemessaPlugBoleto::Manual);

    const auto chamadas = servico.chamadas();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].rota, kAlteracao) << "the batch goes before its result is asked for";
    EXPECT_EQ(chamadas[1].rota, kAlteracaoResultado);
    EXPECT_EQ(chamadas[1].parametro, "P-77");
    EXPECT_EQ(Le(pasta.filePath("escolhido.txt")), "01ALTERACAO\r\n9\r\n");
    EXPECT_EQ(Linha(), "G|01ALTERACAO\r\n9|Lote gerado|" + pasta.filePath("escolhido.txt") + "|t|t");
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT diretorio_remessa FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toString(),
              QDir(pasta.path()).absolutePath());
    EXPECT_EQ(Carimbos(), "PA PA");
    EXPECT_TRUE(ui.messages().isEmpty());
}

// A batch that cannot be built or that the service refuses leaves the titles as they were; one
// the service took has them stamped even when its result cannot be fetched.
TEST_F(LotesPlugBoleto, ARefusedAlterationLeavesTheTitlesUnstamped)
{
    const QString aviso = QStringLiteral("Não Existe a Instrução 21 Cadastrada para o Banco Selecionado ou Existe Titulo(s) "
                                         "não transmitidos para o Plug Boleto");
    struct Caso {
        const char* nome;
        QStringList complementos;
        Resposta lote;
        Resposta resultado;
        const char* erro;   // the failure that passes on; null: the warning and a silent abort
        size_t chamadas;
        const char* carimbos;
    };
    const Resposta protocolo{200, Envelope({{"protocolo", "P-1"}}).dump()};
    const Caso casos[] = {
        {"refused batch", {"1", "2", "3"}, Resposta{400, R"({"_erro":"instrução desconhecida"})"}, {}, nullptr, 1, "- -"},
        {"answer without a protocol", {"1", "2", "3"}, Resposta{200, Envelope(Json::object()).dump()}, {}, "protocolo", 1, "- -"},
        {"complement that is no number", {"1", "abc", "3"}, protocolo, {}, "'abc' não é um número válido", 0, "- -"},
        {"result refused", {"1", "2", "3"}, protocolo, Resposta{500, "falha"}, nullptr, 2, "PA PA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET tipo_remessa = NULL WHERE sequencial_titulo_receber IN (901, 902)"));
        ServicoFalso servicoDoCaso;
        cob::remessa::ClientePlugBoleto clienteDoCaso(servicoDoCaso.configuracao());
        servicoDoCaso.responde(kAlteracao, c.lote);
        servicoDoCaso.responde(kAlteracaoResultado, c.resultado);
        Instrucoes(21, c.complementos);
        test::ScriptedUi ui;
        auto lista = Lista();
        try {
            cob::remessa::PlugBoletoEnviaAlteracao(clienteDoCaso, Banco(), *lista, 1, ModoRemessaPlugBoleto::Manual);
            ADD_FAILURE() << "sent";
        } catch (const platform::Abort&) {
            EXPECT_FALSE(c.erro);
            EXPECT_EQ(ui.texts(), QStringList{aviso});
            ASSERT_FALSE(ui.messages().isEmpty());
            EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Warning);
        } catch (const std::exception& e) {
            ASSERT_TRUE(c.erro) << e.what();
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.erro))) << e.what();
            EXPECT_TRUE(ui.messages().isEmpty());
        }
        EXPECT_EQ(servicoDoCaso.chamadas().size(), c.chamadas);
        EXPECT_EQ(Carimbos(), c.carimbos);
        EXPECT_EQ(Linha(), "f") << "the remittance row is untouched";
    }
}

// Write-offs: the service's records read first, the ids as a JSON array (a numeric id as a
// number), then by hand the result fetched by the protocol (its quotes taken off), automatically
// the send recorded. The service's refusals of the result are recorded as errors.
TEST_F(LotesPlugBoleto, WriteOffsByHandAndAutomaticallyAndTheirRefusals)
{
    servico.responde(kBoletos, Resposta{200, Envelope({{{"idintegracao", "A1"}, {"situacao", "SALVO"}}}).dump()});
    servico.responde(kBaixa, Resposta{200, Envelope({{"protocolo", "'P-9'"}}).dump()});
    const Json resultado = {{"_sucesso", Json::array()},
                            {"_falha", {{{"idintegracao", "A1"}, {"_erro", "título já baixado"}}}}};
    servico.responde(kBaixaResultado, Resposta{200, Envelope(resultado).dump()});
    const QStringList ids{"A1", "12345"};
    {
        test::ScriptedUi ui;
        cob::remessa::PlugBoletoEnviaBaixa(cliente, Banco(), ids, 900, ModoRemessaPlugBoleto::Manual, 1);
        const auto chamadas = servico.chamadas();
        ASSERT_EQ(chamadas.size(), 3u);
        EXPECT_EQ(chamadas[0].rota, kBoletos);
        EXPECT_EQ(chamadas[0].idIntegracao, "A1,12345");
        EXPECT_EQ(chamadas[1].rota, kBaixa);
        EXPECT_EQ(chamadas[1].corpo, R"(["A1",12345])");
        EXPECT_EQ(chamadas[2].rota, kBaixaResultado);
        EXPECT_EQ(chamadas[2].parametro, "P-9");
        EXPECT_EQ(Erros(), QStringList{"A1título já baixado"});
        EXPECT_EQ(Linha(), "f");
        EXPECT_TRUE(ui.messages().isEmpty());
    }
    {
        // Another run of the same user keeps its own record: this send leaves it as it was.
        const QString outro = QDir(frame::PastaPrivadaUsuario())
                                  .filePath(QStringLiteral("TELVARRORemessaAutomatica_%1.txt").arg(QCoreApplication::applicationPid() + 1));
        QSaveFile gravaOutro(outro);
        ASSERT_TRUE(gravaOutro.open(QIODevice::WriteOnly));
        gravaOutro.write("de outra execucao");
        ASSERT_TRUE(gravaOutro.commit());
        test::ScriptedUi ui;
        cob::remessa::PlugBoletoEnviaBaixa(cliente, Banco(), ids, 900, ModoRemessaPlugBoleto::Automatico, 1);
        EXPECT_EQ(servico.chamadas(kBaixaResultado).size(), 1u) << "an automatic send fetches no result";
        EXPECT_EQ(Linha(), R"(E|["A1",12345]|Remessa Encaminhada ao Banco|Remessa Automatica 900|t|t)");
        EXPECT_EQ(Le(Registro()), R"(["A1",12345])");
        EXPECT_EQ(Le(outro), "de outra execucao");
        QFile::remove(outro);
        EXPECT_EQ(ui.texts(), QStringList{"Remessa Automática enviada ao PlugBoleto com sucesso!"});
        EXPECT_EQ(Carimbos(), "- -") << "a write-off stamps nothing";
    }
    // A refused batch, or a result that is no JSON, records nothing more.
    Banco().execute(QStringLiteral("UPDATE tulva_fin.remessa SET situacao = NULL, arquivo = NULL WHERE sequencial_remessa = 900"));
    servico.responde(kBaixa, Resposta{500, "erro interno"});
    EXPECT_THROW(cob::remessa::PlugBoletoEnviaBaixa(cliente, Banco(), ids, 900, ModoRemessaPlugBoleto::Automatico, 1),
                 boleto_web::ErroProtocoloPlugBoleto);
    servico.responde(kBaixa, Resposta{200, Envelope({{"protocolo", "P-10"}}).dump()});
    servico.responde(kBaixaResultado, Resposta{200, "<html/>", "text/html"});
    EXPECT_THROW(cob::remessa::PlugBoletoEnviaBaixa(cliente, Banco(), ids, 900, ModoRemessaPlugBoleto::Manual, 1), platform::Error);
    EXPECT_EQ(Erros(), QStringList{"A1título já baixado"});
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT coalesce(situacao, '-') FROM tulva_fin.remessa WHERE sequencial_remessa = 900")).toString(),
              "-");
}

} // namespace
