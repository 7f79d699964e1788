// Remittance batches against the fake service and real PostgreSQL.
#include "boleto_web/RemessaPlugBoleto.h"
#include "boleto_web/ServicoFalso.h"
#include "frame/Sessao.h"
#include "support/ScriptedUi.h"
#include "boleto_web/Cadastros.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::boleto_web;
using namespace tulva::boleto_web::teste;

namespace {

// Drives PlugBoletoEnviaRemessa through a scripted HTTP service and a real PostgreSQL database,
// then checks the files, rows, messages and requests it leaves. Item builds one success entry for
// the service's answer, with the file content in base64, and Le reads back what was saved. The
// fixture resets row 123, the folder parameter and the error table before each test, so a test
// only scripts the kRemessas answer, makes the call and compares. The queries return rows as
// joined text, which lets one comparison cover several columns.
Json Item(const char* arquivo, const QByteArray& conteudo, const char* situacao, const char* mensagem)
{
    return {{"arquivo", arquivo}, {"remessa", conteudo.toBase64().toStdString()}, {"situacao", situacao}, {"mensagem", mensagem}};
}

// A file that cannot be opened gives "(none)", so a missing file is told apart from an empty one.
QByteArray Le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

class Remessas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        teste::SemeiaCadastros();
    }

    // cliente_ takes its address from servico_, which works because members are built in
    // declaration order and servico_ is declared first. Row 123 is deleted and inserted again, so
    // the columns the insert doesn't name lose what an earlier test wrote.
    Remessas() : banco_(test::TestDatabase::instance().connect()), cliente_(servico_.configuracao())
    {
        frame::PreparaSessao(*banco_, 1);
        banco_->execute(QStringLiteral("DELETE FROM tulva_fin.erros_remessa_plugboleto"));
        banco_->execute(QStringLiteral("DELETE FROM tulva_fin.remessa WHERE sequencial_remessa = 123"));
        banco_->execute(QStringLiteral("INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, data, numero_remessa) "
                                       "VALUES (123, 1, 104, localtimestamp(0), 1)"));
        // '/antes' is a marker: a test that still reads it back knows the call didn't store a
        // folder.
        banco_->execute(QStringLiteral("UPDATE tulva_fin.parametros SET diretorio_remessa = '/antes' WHERE codigo_empresa = 1"));
        // The boletos are queried before the batch is posted, so each test needs this answer as
        // well as its own for kRemessas.
        servico_.responde(kBoletos, Resposta{200, Envelope({{{"idintegracao", "A1"}, {"situacao", "SALVO"}}}).dump()});
    }

    // concat_ws skips nulls, so columns that were not filled vanish instead of leaving empty
    // places. On a fresh row only the last test, usuario IS NOT NULL, has a value, and the whole
    // result is "f".
    QString linha()
    {
        return banco_->scalar(QStringLiteral(
                              "SELECT concat_ws('|', situacao, arquivo, mensagem, nome_arquivo, data_envio::date = current_date, "
                              "usuario IS NOT NULL) FROM tulva_fin.remessa WHERE sequencial_remessa = 123"))
            .toString();
    }
    QString diretorio()
    {
        return banco_->scalar(QStringLiteral("SELECT diretorio_remessa FROM tulva_fin.parametros WHERE codigo_empresa = 1")).toString();
    }
    // The boolean reads "true" here and "t" in linha(), because || casts it to text while
    // concat_ws uses its output form. The id order keeps the failures in the order they were
    // recorded.
    QStringList erros()
    {
        const platform::Result r = banco_->exec(QStringLiteral(
            "SELECT erro || '|' || sequencial_remessa || '|' || (data::date = current_date) FROM tulva_fin.erros_remessa_plugboleto "
            "ORDER BY id_erros_remessa_plugboleto"));
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }

    std::unique_ptr<platform::Connection> banco_;
    ServicoFalso servico_;
    ClientePlugBoleto cliente_;
    test::ScriptedUi ui_;
    QTemporaryDir pasta_;
};

// The name sent by the service carries a path, and only its last part may reach the disk and the
// row.
TEST_F(Remessas, ManualWithOneFileSavesItInTheFolderByItsNamePart)
{
    const Json dados = {{"_sucesso", {Item("../../fora/REM0001.txt", "01REMESSA\r\n9", "GERADA", "Remessa gerada")}},
                        {"_falha", {{{"idintegracao", "B2"}, {"_erro", "Boleto não registrado"}}}}};
    servico_.responde(kRemessas, Resposta{200, Envelope(dados).dump()});
    // A folder typed without a final separator is still the folder.
    PlugBoletoEnviaRemessa(cliente_, *banco_, {"A1", "12345"}, 123, 1, ModoRemessaPlugBoleto::Manual, pasta_.path());

    // The file ends with a line break that the service didn't send; the row below keeps the
    // content without it.
    EXPECT_EQ(Le(pasta_.filePath("REM0001.txt")), "01REMESSA\r\n9\r\n");
    EXPECT_FALSE(QFile::exists(QDir(pasta_.path()).absoluteFilePath("../../fora/REM0001.txt")));
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files), QStringList{"REM0001.txt"}) << "no temporary file left";
    EXPECT_EQ(linha(), "G|01REMESSA\r\n9|Remessa gerada|REM0001.txt|t|t");
    EXPECT_EQ(diretorio(), QDir(pasta_.path()).absolutePath());
    EXPECT_EQ(ui_.texts(), QStringList{"Arquivo de Remessa salvo em: " + pasta_.path()});
    EXPECT_EQ(erros(), QStringList{"B2Boleto não registrado|123|true"}) << "a failure beside successes is recorded";
    const auto chamadas = servico_.chamadas();
    ASSERT_EQ(chamadas.size(), 2u);
    EXPECT_EQ(chamadas[0].idIntegracao, "A1,12345");
    // An id made only of digits goes into the JSON body as a number, the other as a string.
    EXPECT_EQ(chamadas[1].corpo, R"(["A1",12345])");
}

// Without a folder argument each file opens its own dialog. Both entries update the same row 123,
// so it ends with the values of R2.txt even though that file's dialog was cancelled and nothing
// was written for it.
TEST_F(Remessas, ManualWithTwoFilesAsksWhereAndTheLastUpdateWins)
{
    const Json dados = {{"_sucesso", {Item("R1.txt", "um", "GERADA", "primeira"), Item("R2.txt", "dois", "gerada", "segunda")}},
                        {"_falha", Json::array()}};
    servico_.responde(kRemessas, Resposta{200, Envelope(dados).dump()});
    ui_.saveAs(pasta_.filePath("escolhido.txt"));
    ui_.saveAs(QString()); // the second dialog is cancelled
    PlugBoletoEnviaRemessa(cliente_, *banco_, {"A1"}, 123, 1, ModoRemessaPlugBoleto::Manual);

    EXPECT_EQ(Le(pasta_.filePath("escolhido.txt")), "um\r\n");
    EXPECT_EQ(QDir(pasta_.path()).entryList(QDir::Files), QStringList{"escolhido.txt"});
    EXPECT_EQ(linha(), "E|dois|segunda|R2.txt|t|t") << "\"gerada\" in lower case is no GERADA";
    EXPECT_EQ(diretorio(), QDir(pasta_.path()).absolutePath()) << "a cancelled dialog leaves the folder as it was";
}

// The same kind of answer as in manual mode, but the content "um" is neither saved nor stored: the
// row gets fixed texts and the batch number, and its status is E although the service said GERADA.
TEST_F(Remessas, AutomaticRecordsTheRowAndEveryFailureWithoutAFile)
{
    const Json dados = {{"_sucesso", {Item("R1.txt", "um", "GERADA", "ok")}},
                        {"_falha", {{{"idintegracao", "C3"}, {"_erro", {{"erros", {{"TituloValor", "zero"}}}}}}}}};
    servico_.responde(kRemessas, Resposta{200, Envelope(dados).dump()});
    PlugBoletoEnviaRemessa(cliente_, *banco_, {"A1"}, 123, 1, ModoRemessaPlugBoleto::Automatico, pasta_.path());

    EXPECT_EQ(linha(), "E|\r\n|Remessa Encaminhada ao Banco|Remessa Automatica 123|t|t");
    EXPECT_TRUE(QDir(pasta_.path()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(diretorio(), "/antes");
    // An _erro that is an object rather than a string is recorded as its compact JSON text, right
    // after the id.
    EXPECT_EQ(erros(), QStringList{R"(C3{"erros":{"TituloValor":"zero"}}|123|true)"});
    ASSERT_EQ(ui_.messages().size(), 1);
    EXPECT_EQ(ui_.messages()[0].text, "Remessa Automática enviada ao PlugBoleto com sucesso!");
    EXPECT_EQ(ui_.messages()[0].title(), "PlugBoleto Automático");
}

// With no success entry the call still returns normally; the refusals are recorded one by one, in
// the order of the answer.
TEST_F(Remessas, PartlyFailedBatchRecordsEachRefusalAndLeavesTheRow)
{
    const Json dados = {{"_sucesso", Json::array()},
                        {"_falha", {{{"idintegracao", "A1"}, {"_erro", "sem CEP"}}, {{"idintegracao", "B2"}, {"_erro", "vencido"}}}}};
    servico_.responde(kRemessas, Resposta{200, Envelope(dados).dump()});
    PlugBoletoEnviaRemessa(cliente_, *banco_, {"A1", "B2"}, 123, 1, ModoRemessaPlugBoleto::Manual, pasta_.path());
    EXPECT_EQ(erros(), (QStringList{"A1sem CEP|123|true", "B2vencido|123|true"}));
    EXPECT_EQ(linha(), "f") << "the row is untouched";
}

// Two kinds of refusal run against the same row: an error status, and a status 200 whose body is
// not JSON. The checks at the end therefore cover both calls, and both modes.
TEST_F(Remessas, RefusedBatchRecordsNothing)
{
    servico_.responde(kRemessas, Resposta{500, "erro interno"});
    EXPECT_THROW(PlugBoletoEnviaRemessa(cliente_, *banco_, {"A1"}, 123, 1, ModoRemessaPlugBoleto::Manual, pasta_.path()),
                 ErroProtocoloPlugBoleto);
    servico_.responde(kRemessas, Resposta{200, "<html/>", "text/html"});
    EXPECT_THROW(PlugBoletoEnviaRemessa(cliente_, *banco_, {"A1"}, 123, 1, ModoRemessaPlugBoleto::Automatico), platform::Error);
    EXPECT_TRUE(erros().isEmpty());
    EXPECT_EQ(linha(), "f");
    EXPECT_TRUE(ui_.messages().isEmpty());
}

} // namespace
