// Registration, PDF storage and the joint PDF against the fake service and real PostgreSQL.
#include "boleto/SaidaBoleto.h"
#include "boleto_web/BoletosPlugBoleto.h"
#include "boleto_web/ServicoFalso.h"
#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/Query.h"
#include "support/ScriptedUi.h"
#include "boleto_web/Cadastros.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace tulva;
using namespace tulva::boleto_web;
using namespace tulva::boleto_web::teste;

namespace {

// Runs the boleto functions end to end: a test scripts the fake service route by route, calls one
// function, then checks three places for the effect, namely the messages caught by ui_, the calls
// the service recorded and the rows left in the database. The tests share titles 6001, 6003 and
// 6004 in one database, so the fixture's constructor resets them before each test. Ids set through
// integra stand for an earlier registration and have to be written before the title query is
// opened. The service's PDFs are built from the ids asked for, which lets a test read from the
// bytes which boletos were printed.
Resposta Aceito(const char* id)
{
    // The nested braces make "_sucesso" an array holding one object with the id, and Json::array()
    // makes "_falha" an empty array, which bare braces would not.
    return Resposta{200, Envelope({{"_sucesso", {{{"idintegracao", id}}}}, {"_falha", Json::array()}}).dump()};
}

// Titles 6001, 6003 and 6004 of the boleto seed, with nosso números of their own; account 620 of
// title 6001 remits manually through the service.
class Boletos : public ::testing::Test {
protected:
    // Runs once for the suite. The constructor does not touch the account, so the 'PM' set here on
    // 620 lasts through the tests and is what later shows up as the tipo_remessa of title 6001.
    static void SetUpTestSuite()
    {
        teste::SemeiaCadastros();
        auto banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->execute(QStringLiteral("UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'PM' WHERE sequencial_conta_corrente = 620"));
    }

    // Runs before each test and brings the three titles back to unregistered, without stored
    // boletos. The query is only given its text here; it stays closed so that a test can still
    // change the rows it will read.
    Boletos() : db_(QStringLiteral("Data_Base")), titulos_(db_), cliente_(servico_.configuracao())
    {
        db_.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        // Registered before the first use of banco() below, so that the connection the statements
        // run on already has its session prepared.
        db_.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        // The number is built from the key, so 6003 becomes NN6003, the form the expected messages
        // quote. Clearing the id and tipo_remessa makes a value found later the work of the test
        // itself.
        banco().execute(QStringLiteral(R"(
            UPDATE tulva_fin.titulo_receber
               SET numero_titulo_banco = 'NN' || sequencial_titulo_receber, id_integracao_plugboleto = NULL, tipo_remessa = NULL
             WHERE sequencial_titulo_receber IN (6001, 6003, 6004))"));
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN (6001, 6003, 6004)"));
        // The ORDER BY matters: scripted answers are handed out by call, so the first goes to
        // 6001, the second to 6003 and the third to 6004. The constant 2 is what the print request
        // later carries as TipoImpressao.
        titulos_.setSql(QStringLiteral(R"(
            SELECT t.sequencial_titulo_receber, t.numero_titulo_banco, t.sequencial_conta_corrente AS seq_conta_corrente_default,
                   t.valor, t.id_integracao_plugboleto, 2 AS tipo_impressao_plugboleto
              FROM tulva_fin.titulo_receber t
             WHERE t.sequencial_titulo_receber IN (6001, 6003, 6004)
             ORDER BY t.sequencial_titulo_receber)"));
    }

    platform::Connection& banco() { return db_.connection(); }

    QVariant valor(const QString& sql) { return banco().scalar(sql); }

    // Writes the ids straight into the titles, as if the service had given them. A title left out
    // keeps the null from the constructor and counts as unregistered. Call it before the query is
    // opened, or the rows read will lack the ids.
    void integra(std::initializer_list<std::pair<int, const char*>> ids)
    {
        for (const auto& [titulo, id] : ids)
            banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET id_integracao_plugboleto = :id "
                                           "WHERE sequencial_titulo_receber = :t"),
                            {{QStringLiteral("id"), QString::fromLatin1(id)}, {QStringLiteral("t"), titulo}});
    }

    // The service knows every boleto asked for, prints each under the protocol "P-" + its ids and
    // hands the PDF "%PDF-" + the protocol.
    void servicoImprime()
    {
        // Answers one entry per id in the comma-separated list. For "AbC123,777" the first pass
        // takes "AbC123" and leaves "777"; the second finds no comma and takes the rest. The
        // "motivo" is the text the failure test expects to see shown to the user.
        servico_.responde(kBoletos, [](const Chamada& c) {
            Json dados = Json::array();
            std::string resto = c.idIntegracao;
            while (!resto.empty()) {
                const auto virgula = resto.find(',');
                dados.push_back({{"idintegracao", resto.substr(0, virgula)}, {"situacao", "EMITIDO"}, {"motivo", "Sacado sem CEP"}});
                // The check for npos is what ends the loop: npos + 1 wraps to 0, so without it
                // substr would return the same last id again without end.
                resto = virgula == std::string::npos ? "" : resto.substr(virgula + 1);
            }
            return Resposta{200, Envelope(dados).dump()};
        });
        servico_.responde(kImpressao, [](const Chamada& c) {
            std::string protocolo = "P";
            const Json pedido = Json::parse(c.corpo);
            // Numeric ids arrive as JSON numbers and others as strings. dump() on a string would
            // keep its quotes, hence the two branches: ["AbC123",777] becomes "P-AbC123-777".
            for (const auto& id : pedido["Boletos"]) protocolo += "-" + (id.is_string() ? id.get<std::string>() : id.dump());
            return Resposta{200, Envelope({{"protocolo", protocolo}}).dump()};
        });
        // The captured part of the address is the protocol, so the file's content tells which
        // print request it belongs to.
        servico_.responde(kArquivo, [](const Chamada& c) { return Resposta{200, "%PDF-" + c.parametro, "application/pdf"}; });
    }

    // The order of these members matters, as they are built from top to bottom: titulos_ needs
    // db_, and cliente_ needs the configuration of servico_. Destruction runs the other way, so
    // the client goes before the service it calls.
    platform::Database db_;
    platform::Query titulos_;
    ServicoFalso servico_;
    ClientePlugBoleto cliente_;
    test::ScriptedUi ui_;
};

TEST_F(Boletos, ThreeTitlesWithTheSecondRefusedLogRefusalsFirst)
{
    // The 400 lands on the second title, 6003, between two accepted ones, to show both the refusal
    // and that the loop goes on after it.
    servico_.emSequencia(kLote, {Aceito("X1"), Resposta{400, R"({"_erro":"CedenteContaNumero obrigatório"})"}, Aceito("X3")});
    titulos_.open();
    QTextEdit log;
    IncluirBoletosPlugBoleto(cliente_, banco(), titulos_, nullptr, &log);

    // The order of the log is not the order of handling: NN6001 was accepted before NN6003 was
    // refused, yet its line comes after the refusal.
    EXPECT_EQ(log.toPlainText(),
              "Boleto com o título nosso número NN6003 não foi incluído. \n"
              "Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. \n"
              "Boleto com título nosso número NN6001 foi incluído.\n"
              "Boleto com título nosso número NN6004 foi incluído.");
    // With a log given, the refusal still raises one message, but the service's own text is not
    // shown; without a log the same answer gives two messages.
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, " Boleto NN6003 não Gerado, Verifique os campos Cedente Conta Número, "
                                      "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.");
    // One call per title, each an array of one boleto object of its title.
    const auto chamadas = servico_.chamadas(kLote);
    ASSERT_EQ(chamadas.size(), 3u);
    EXPECT_EQ(Json::parse(chamadas[1].corpo)[0]["TituloNossoNumero"], "NN6003");
    // coalesce keeps the refused title visible: in SQL a null makes the whole concatenation null,
    // and string_agg skips nulls, so 6003 would vanish from the text. 6001 takes PM from its
    // account, 6004 gets TM, and 6003 keeps neither id nor type.
    EXPECT_EQ(valor("SELECT string_agg(sequencial_titulo_receber || '=' || coalesce(id_integracao_plugboleto, '-') || '/' || "
                    "coalesce(tipo_remessa, '-'), ' ' ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber IN (6001, 6003, 6004)").toString(),
              "6001=X1/PM 6003=-/- 6004=X3/TM");
}

TEST_F(Boletos, WithoutALogEveryRefusalIsToldAndAny2xxIsRead)
{
    // One answer per title: 403 for 6001, 201 for 6003 and 500 for 6004. The 201 reuses the body
    // of an accepted answer, so only the status differs from the usual success.
    servico_.emSequencia(kLote, {Resposta{403, R"({"_erro":"conta"})"},
                                 Resposta{201, Aceito("X3").corpo},
                                 Resposta{500, R"({"_erro":"indisponível"})"}});
    titulos_.open();
    IncluirBoletosPlugBoleto(cliente_, banco(), titulos_, nullptr, nullptr);

    const QStringList textos = ui_.texts();
    // Two refusals, two messages. The 403 has a fixed text of its own, while the 500 has none and
    // is told with its number and the service's text.
    ASSERT_EQ(textos.size(), 2) << textos.join('|').toStdString();
    EXPECT_EQ(textos[0], " Boleto NN6001 não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
    EXPECT_TRUE(textos[1].contains("NN6004") && textos[1].contains("500") && textos[1].contains("indisponível"))
        << textos[1].toStdString();
    EXPECT_FALSE(textos[1].contains(QString::fromLatin1(ServicoFalso::kToken)));
    EXPECT_EQ(valor("SELECT id_integracao_plugboleto FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6003").toString(),
              "X3") << "a 201 registers the title";
}

TEST_F(Boletos, WithoutALogA400ShowsTheServiceTextThenTheWarningAndTheNextTitleFollows)
{
    // The same answers as in the test with a log, so the difference in messages comes from the
    // missing log alone.
    servico_.emSequencia(kLote, {Aceito("X1"), Resposta{400, R"({"_erro":"CedenteContaNumero obrigatório"})"}, Aceito("X3")});
    titulos_.open();
    IncluirBoletosPlugBoleto(cliente_, banco(), titulos_, nullptr, nullptr);

    const auto& mensagens = ui_.messages();
    ASSERT_EQ(mensagens.size(), 2) << ui_.texts().join('|').toStdString();
    // The service's raw body comes first as a plain message, and the explanation of the fields to
    // check follows as a warning.
    EXPECT_EQ(mensagens[0].kind, platform::MessageKind::Padrao);
    EXPECT_EQ(mensagens[0].text, R"({"_erro":"CedenteContaNumero obrigatório"})");
    EXPECT_EQ(mensagens[1].kind, platform::MessageKind::Advertencia);
    EXPECT_EQ(mensagens[1].text, " Boleto NN6003 não Gerado, Verifique os campos Cedente Conta Número, "
                                 "Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios.");
    EXPECT_EQ(valor("SELECT string_agg(sequencial_titulo_receber || '=' || coalesce(id_integracao_plugboleto, '-'), ' ' "
                    "ORDER BY sequencial_titulo_receber) FROM tulva_fin.titulo_receber "
                    "WHERE sequencial_titulo_receber IN (6001, 6003, 6004)").toString(),
              "6001=X1 6003=- 6004=X3");
}

TEST_F(Boletos, AnswerThatIsNoJsonStopsTheRegistrationNamingTheService)
{
    // The status is 200, so only the body gives the failure away. There is no third answer because
    // title 6004 must not be sent after the error.
    servico_.emSequencia(kLote, {Aceito("X1"), Resposta{200, "Service Unavailable", "text/plain"}});
    titulos_.open();
    try {
        IncluirBoletosPlugBoleto(cliente_, banco(), titulos_, nullptr, nullptr);
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(PlugBoletoURLBoletosLote(cliente_.configuracao()))) << e.message().toStdString();
    }
    // 6001 and 6003 were sent; the exception left the loop before 6004.
    EXPECT_EQ(servico_.chamadas(kLote).size(), 2u);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.titulo_receber WHERE id_integracao_plugboleto IS NOT NULL "
                    "AND sequencial_titulo_receber IN (6001, 6003, 6004)").toInt(),
              1) << "the title handled before keeps its id";
}

TEST_F(Boletos, PdfsAreStoredByOrigin)
{
    servicoImprime();
    // 6003 gets no id, so it should be passed over: no call and no row for it.
    integra({{6001, "AbC123"}, {6004, "Z9"}});
    // Title 6001 has a stored boleto already.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo) "
                                   "VALUES (6001, 'antigo.pdf')"));
    titulos_.open();
    GerarPDFBoletoPlugBoleto(cliente_, banco(), titulos_, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"),
                             QStringLiteral("reemissão"));
    const QString hoje = QDate::currentDate().toString(QStringLiteral("dd-MM-yyyy"));
    const auto linhas = [&] {
        // The row antigo.pdf has no boleto_impresso and is filtered out here. encode(...,
        // 'escape') turns the stored bytes into readable text, and ordering by the row's own id
        // lists the boletos in the order they were stored, which mid(1) relies on further down.
        const platform::Result r = banco().exec(QStringLiteral(
            "SELECT sequencial_titulo_receber::text || ' ' || nome_arquivo || ' ' || encode(boleto_impresso, 'escape') || ' ' || "
            "coalesce(origem, '-') || ' ' || valor_boleto || ' ' || coalesce(justificativa, '-') "
            "FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber IN (6001, 6003, 6004) AND boleto_impresso IS NOT NULL "
            "ORDER BY id_titulo_receber_boleto"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    };
    EXPECT_EQ(linhas(), QStringList{QStringLiteral("6004 pb_%1_Z9.pdf %PDF-P-Z9 A 450.00 reemissão").arg(hoje)})
        << "E-DOC leaves a title with a stored boleto alone; 6003 has no id";
    // The file of 6001 is fetched as well, although it is not stored: the origin decides what is
    // kept, not what is asked of the service.
    EXPECT_EQ(servico_.chamadas(kArquivo).size(), 2u) << "every call is made";

    // Closing and opening gives the next run a fresh pass from the first title.
    titulos_.close();
    titulos_.open();
    GerarPDFBoletoPlugBoleto(cliente_, banco(), titulos_, QStringLiteral("FINANCEIRO"), QStringLiteral("TITULOS_RECEBER"),
                             QStringLiteral("pedido do cliente"));
    // This origin stores with M in place of A and does not mind boletos already stored, so both
    // titles gain a row. mid(1) drops the row left by the first run.
    EXPECT_EQ(linhas().mid(1), (QStringList{QStringLiteral("6001 pb_%1_AbC123.pdf %PDF-P-AbC123 M 1000.00 pedido do cliente").arg(hoje),
                                            QStringLiteral("6004 pb_%1_Z9.pdf %PDF-P-Z9 M 450.00 pedido do cliente").arg(hoje)}));

    titulos_.close();
    titulos_.open();
    GerarPDFBoletoPlugBoleto(cliente_, banco(), titulos_, QStringLiteral("OUTRO"), QStringLiteral("OUTRA"), {});
    EXPECT_EQ(linhas().size(), 3) << "another origin stores nothing";
    // Three runs with two registered titles each make 2 + 2 + 2 = 6 files fetched, the run that
    // stores nothing included.
    EXPECT_EQ(servico_.chamadas(kArquivo).size(), 6u);
    EXPECT_EQ(NomeArquivoPlugBoleto(QDate(2024, 3, 5), QStringLiteral("AbC123")), "pb_05-03-2024_AbC123.pdf");
}

TEST_F(Boletos, ABoletoInFailureStopsThePdfsWithItsReason)
{
    servicoImprime();
    // Replaces the print answer set by servicoImprime, while its other two routes stay. The answer
    // has a situation and no protocol, so there is no file to fetch.
    servico_.responde(kImpressao, Resposta{200, Envelope({{"situacao", "FALHA"}}).dump()});
    integra({{6001, "AbC123"}, {6004, "Z9"}});
    titulos_.open();
    EXPECT_THROW(GerarPDFBoletoPlugBoleto(cliente_, banco(), titulos_, QStringLiteral("FINANCEIRO"),
                                          QStringLiteral("TITULOS_RECEBER"), {}),
                 platform::Abort);
    // The second text is the "motivo" of the boleto, fetched from the service by a further query
    // after the failed print request.
    EXPECT_EQ(ui_.texts(), (QStringList{QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."),
                                        QStringLiteral("Sacado sem CEP")}));
    EXPECT_EQ(servico_.chamadas(kImpressao).size(), 1u) << "the remaining titles are not handled";
    EXPECT_EQ(servico_.chamadas(kBoletos).back().alvo, "/api/v1/boletos?idIntegracao=AbC123");
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6001").toInt(), 0);
}

TEST_F(Boletos, JointPdfGoesToTheCallersFolderOrIsRefused)
{
    servicoImprime();
    // "777" is chosen for its digits: it should travel as a number in the print body and as plain
    // text in the addresses.
    integra({{6001, "AbC123"}, {6004, "777"}});
    QTemporaryDir pasta;
    // An older file of the same name, 21 bytes against the 17 of the new PDF. If saving did not
    // truncate it, the last four bytes, "rido", would remain after the new content.
    QFile antigo(pasta.filePath("TELVARROPlugBoleto.pdf"));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("velho e mais comprido");
    antigo.close();
    const QString arquivo = ImprimirBoletosPlugBoleto(cliente_, titulos_, QStringLiteral("Salvar"), nullptr, pasta.path());
    EXPECT_EQ(arquivo, pasta.filePath("TELVARROPlugBoleto.pdf"));
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly));
    // Both boletos share one protocol and one file, unlike the stored PDFs, which are requested
    // title by title.
    EXPECT_EQ(servico_.chamadas(kArquivo)[0].alvo, "/api/v1/boletos/impressao/lote/P-AbC123-777");
    EXPECT_EQ(servico_.chamadas(kArquivo)[0].parametro, "P-AbC123-777");
    EXPECT_EQ(salvo.readAll(), "%PDF-P-AbC123-777");
    ASSERT_EQ(servico_.chamadas(kImpressao).size(), 1u);
    EXPECT_EQ(servico_.chamadas(kImpressao)[0].corpo, R"({"TipoImpressao":2,"Boletos":["AbC123",777]})");
    EXPECT_EQ(servico_.chamadas(kBoletos)[0].idIntegracao, "AbC123,777");

    QTextEdit log;
    servico_.responde(kImpressao, Resposta{500, "{}"});
    EXPECT_THROW(ImprimirBoletosPlugBoleto(cliente_, titulos_, QStringLiteral("Open"), &log, pasta.path()), platform::Abort);
    EXPECT_EQ(ui_.texts(), QStringList{QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ")});
    // The read above left the position at the end, so without the seek this one would come back
    // empty.
    salvo.seek(0);
    EXPECT_EQ(salvo.readAll(), "%PDF-P-AbC123-777") << "a refused request writes nothing";
}

TEST_F(Boletos, JointPdfWithoutAFolderGoesToThePrivateBoletoFolder)
{
    servicoImprime();
    integra({{6004, "Z9"}});
    const QString arquivo = ImprimirBoletosPlugBoleto(cliente_, titulos_, QStringLiteral("Salvar"), nullptr);
    EXPECT_EQ(arquivo, QDir(boleto::PastaPdfBoleto()).filePath(QStringLiteral("TELVARROPlugBoleto.pdf")));
    QFile salvo(arquivo);
    ASSERT_TRUE(salvo.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    EXPECT_EQ(salvo.readAll(), "%PDF-P-Z9");
    EXPECT_FALSE(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("TELVARROPlugBoleto.pdf")))) << "nothing in the program's folder";
    // This folder is not a temporary one that cleans itself up, so the test removes its own file.
    salvo.remove();
}

} // namespace
