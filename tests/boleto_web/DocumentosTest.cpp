// The JSON documents of the boleto web service, against golden bodies read member by member.
#include "boleto_web/DocumentosPlugBoleto.h"
#include "frame/Sessao.h"
#include "platform/Database.h"
#include "platform/MemDataset.h"
#include "platform/Query.h"
#include "boleto_web/Cadastros.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

using namespace tulva;
using namespace tulva::boleto_web;
using platform::FieldType;

namespace {

// Builds the service's JSON documents and compares them with golden files or exact texts, without
// contacting the service. Titles are rows of an in-memory dataset added by titulo(), while the
// message template comes from a real query that boletos() binds before calling the builder. The
// later tests go down a level, to the cutting of message lines and to how a single member is
// written for each type and document.
Json Golden(const char* nome)
{
    QFile f(QStringLiteral(TULVA_BOLETO_WEB_GOLDEN "/") + QString::fromLatin1(nome));
    // A missing file is reported with its name. The function returns a value, so it cannot stop
    // the test here; the parse of the empty text then throws and ends it.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return Json::parse(f.readAll().toStdString());
}

// The titles need no rows in the database; the connection serves the builder and the template
// query. Each test starts with an empty dataset and adds the titles it wants.
class Documentos : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        teste::SemeiaCadastros();
    }

    Documentos() : db_(QStringLiteral("Data_Base")), observacao_(db_)
    {
        db_.setServer(test::TestDatabase::instance().conninfo(), {}, {});
        db_.setAfterConnect([](platform::Database& d) { frame::PreparaSessao(*d.currentConnection(), 1); });
        // The template follows the title: a query the builder reopens for each one.
        observacao_.setSql(QStringLiteral("SELECT CAST(:modelo AS text) AS observacao_boleto WHERE :modelo <> ''"));
        // The fields are declared before the dataset is opened. They cover only part of the
        // columns the map names, so the golden body also shows how absent columns are written.
        titulos_.addField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), FieldType::LargeInt);
        titulos_.addField(QStringLiteral("NUMERO_TITULO_BANCO"), FieldType::String, 30);
        titulos_.addField(QStringLiteral("CODIGO_BANCO"), FieldType::Integer);
        titulos_.addField(QStringLiteral("CNPJ_CLIENTE"), FieldType::String, 20);
        titulos_.addField(QStringLiteral("NOME_CLIENTE"), FieldType::String, 100);
        titulos_.addField(QStringLiteral("SacadoTelefone"), FieldType::String, 20);
        titulos_.addField(QStringLiteral("DATA_EMISSAO"), FieldType::Date);
        titulos_.addField(QStringLiteral("VALOR"), FieldType::Float);
        titulos_.addField(QStringLiteral("DESCONTO"), FieldType::Float);
        titulos_.addField(QStringLiteral("DIAS_PROTESTO"), FieldType::Float);
        titulos_.addField(QStringLiteral("DESCONTO_ABATIMENTO"), FieldType::Float);
        titulos_.addField(QStringLiteral("VALOR_MULTA"), FieldType::Float);
        titulos_.addField(QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"), FieldType::Integer);
        titulos_.open();
    }

    // Adds one title whose values are picked for their edges: a number with leading zeros, a name
    // with quotes, a backslash and accents, and a fine of zero. Passing 0 as abatimento makes the
    // template's abatement tag produce nothing.
    void titulo(qint64 chave, double abatimento = 1234.56)
    {
        titulos_.append();
        titulos_[QStringLiteral("SEQUENCIAL_TITULO_RECEBER")].setAsLargeInt(chave);
        titulos_[QStringLiteral("NUMERO_TITULO_BANCO")].setAsString(QStringLiteral("00000000000000012"));
        titulos_[QStringLiteral("CODIGO_BANCO")].setAsInteger(104);
        titulos_[QStringLiteral("CNPJ_CLIENTE")].setAsString(QStringLiteral("12345678000195"));
        titulos_[QStringLiteral("NOME_CLIENTE")].setAsString(QString::fromUtf8("Açougue \"ÁBC\" \\ Ltda É ARAÚJO"));
        titulos_[QStringLiteral("SacadoTelefone")].setAsString(QStringLiteral("67 3333-4444"));
        titulos_[QStringLiteral("DATA_EMISSAO")].setAsDate(QDate(2026, 3, 1));
        titulos_[QStringLiteral("VALOR")].setAsFloat(1234.5);
        titulos_[QStringLiteral("DESCONTO")].setAsFloat(1.5);
        titulos_[QStringLiteral("DIAS_PROTESTO")].setAsFloat(5);
        titulos_[QStringLiteral("DESCONTO_ABATIMENTO")].setAsFloat(abatimento);
        titulos_[QStringLiteral("VALOR_MULTA")].setAsFloat(0);
        titulos_[QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO")].setAsInteger(2);
        titulos_.post();
    }

    Json boletos(const QString& modelo)
    {
        // Bound before the call because the builder opens the query itself. An empty template
        // makes the query return no row.
        observacao_.bind(QStringLiteral("modelo"), modelo);
        return MontaJSONBoletosPlugBoleto(db_.connection(), titulos_, &observacao_);
    }

    platform::Database db_;
    platform::Query observacao_;
    platform::MemDataset titulos_;
};

// Eight sentences with every tag, a line break, a long sentence, a ninth sentence and a tail
// without a point.
const char* kModelo =
    "Nota <numero nota>, pedido <numero pedido>.\r\nCliente <codigo cliente> agente <codigo agente>.<valor abatimento>."
    " Multa de R$ <valor_multa> após o vencimento.<dias protesto>."
    " Título sujeito a juros de mora diária conforme o contrato firmado entre as partes."
    "Não receber após 30 dias. Nona frase descartada. sobra sem ponto";

TEST_F(Documentos, BoletoObjectCarriesTheMapInOrderAndEightMessageLines)
{
    titulo(6001);
    const Json lista = boletos(QString::fromUtf8(kModelo));
    ASSERT_EQ(lista.size(), 1u);
    const Json& boleto = lista[0];
    const Json golden = Golden("boleto.json");
    EXPECT_EQ(boleto, golden) << boleto.dump(2);
    // Read back against the map: every entry in its place, the columnless ones empty.
    const auto mapa = MapaBoletoPlugBoleto();
    // Stops the test on another size, because the loop below indexes the map up to 57 and takes
    // the members from 58 on as message lines.
    ASSERT_EQ(mapa.size(), 58u);
    int i = 0, semColuna = 0;
    for (const auto& [nome, valor] : boleto.items()) {
        if (i < 58) {
            EXPECT_EQ(nome, mapa[i].NomeColunaAPI) << i;
            // A map entry without a column has an empty name, not a null pointer, so looking at
            // its first character is enough.
            if (*mapa[i].NomeColunaDataSet == 0) {
                ++semColuna;
                EXPECT_EQ(valor, "") << nome;
            }
        } else {
            // The message lines are numbered from 1 with two digits: member 58 gives 58 - 57 = 1,
            // so TituloMensagem01, and member 65 gives TituloMensagem08.
            EXPECT_EQ(nome, QStringLiteral("TituloMensagem%1").arg(i - 57, 2, 10, QChar(u'0')).toStdString());
            // Measured in characters of the QString, not in UTF-8 bytes, where an accented letter
            // would count twice.
            EXPECT_LE(QString::fromStdString(valor.get<std::string>()).size(), 70);
        }
        ++i;
    }
    EXPECT_EQ(semColuna, 26); // the entries of the map without a column
    // The builder walks through the titles and does not return to the first one, so a caller that
    // needs a current row afterwards has to move there itself.
    EXPECT_TRUE(titulos_.eof()) << "the titles are left at their end";
}

TEST_F(Documentos, MessageLinesBelongToTheirTitleOnly)
{
    titulo(6001, 0);
    titulo(6002, 0);
    // The parameter has the name of a field of the titles, so through the master source it takes
    // the value of the current title. The condition then gives a template to 6001 and none to
    // 6002.
    observacao_.setSql(QStringLiteral(
        "SELECT CAST('Pague até o vencimento. <valor abatimento>Protesto: <dias protesto>.' AS text) AS observacao_boleto "
        " WHERE :SEQUENCIAL_TITULO_RECEBER = 6001"));
    platform::DataSource mestre(&titulos_, nullptr);
    observacao_.setMasterSource(&mestre);
    const Json lista = MontaJSONBoletosPlugBoleto(db_.connection(), titulos_, &observacao_);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0]["TituloMensagem01"], "Pague ate o vencimento.");
    // The abatement is 0, so its tag leaves nothing before "Protesto:". The other tag becomes a
    // whole sentence with the title's 5 days, and the accents are folded as in the rest of the
    // boleto.
    EXPECT_EQ(lista[0]["TituloMensagem02"], "Protesto: Sujeito a Protesto apos 5 dias do Vencimento.");
    // Without a template the message members are absent, and the lines of the title before are not
    // carried over.
    EXPECT_FALSE(lista[1].contains("TituloMensagem01")) << "the second title has no template";
    // mestre is local to this test while the query belongs to the fixture and lives longer, so it
    // is detached before mestre goes away.
    observacao_.setMasterSource(nullptr);
}

TEST(LinhasMensagem, SentencesAreCutAtPointsAndTo70Characters)
{
    // A line ends at each point, and text after the last point is dropped, so a text with no point
    // gives no line. "Um.Dois. Tres ." shows that the blank after a point goes while the one
    // before a point stays; in "..X." a point with nothing before it still makes a line.
    const struct {
        const char* texto;
        std::vector<const char*> linhas;
    } casos[] = {
        {"sem ponto algum, por mais longo que seja o texto que o usuario escreveu aqui e ali", {}},
        {"Um.Dois. Tres .", {"Um.", "Dois.", "Tres ."}},
        {"A.\r\n\r\nB.", {"A.", "B."}},
        {"..X.", {".", ".", "X."}},
    };
    for (const auto& caso : casos) {
        QStringList esperadas;
        for (const char* l : caso.linhas) esperadas << QString::fromUtf8(l);
        while (esperadas.size() < 8) esperadas << QString();
        // The result has eight entries even for fewer sentences, with empty texts filling the
        // rest, so the expected list is padded in the same way.
        EXPECT_EQ(LinhasMensagemPlugBoleto(QString::fromUtf8(caso.texto)), esperadas) << caso.texto;
    }
}

TEST_F(Documentos, PrintRequestAndReturnUploadBodies)
{
    titulo(6001);
    // The print request takes its type from the current row of the titles and its ids from the
    // list given, so the dataset has to stand on a title.
    titulos_.first();
    const Json impressao = MontaJSONImpressaoPlugBoleto(titulos_, {QStringLiteral("AbC123"), QStringLiteral("4567")});
    EXPECT_EQ(impressao, Golden("impressao.json"));
    EXPECT_EQ(impressao.dump(), R"({"TipoImpressao":2,"Boletos":["AbC123",4567]})") << "the members in the map's order";

    const Json retorno = MontaJSONRetornoPlugBoleto(QByteArray("Linha 1 do retorno\r\nLinha 2 \xC3\xA9\r\n"));
    EXPECT_EQ(retorno, Golden("retorno.json"));
    // The file travels as Base64, and decoding must give back the same bytes, with the line breaks
    // and the two-byte é unchanged.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(retorno["Arquivo"].get<std::string>())),
              QByteArray("Linha 1 do retorno\r\nLinha 2 \xC3\xA9\r\n"));
}

TEST(MembrosPlugBoleto, TypesDifferBetweenBoletoAndPrintRequest)
{
    platform::MemDataset dados;
    dados.addField(QStringLiteral("TEXTO"), FieldType::String, 20);
    dados.addField(QStringLiteral("FLUTUANTE"), FieldType::Float);
    dados.addField(QStringLiteral("INTEIRO"), FieldType::Integer);
    dados.addField(QStringLiteral("LOGICO"), FieldType::Boolean);
    dados.addField(QStringLiteral("DATA"), FieldType::Date);
    dados.addField(QStringLiteral("MOMENTO"), FieldType::DateTime);
    // VAZIA exists but never gets a value, which tells a null date apart from the column FALTA,
    // which does not exist at all.
    dados.addField(QStringLiteral("VAZIA"), FieldType::Date);
    dados.open();
    dados.append();
    dados[QStringLiteral("TEXTO")].setAsString(QString::fromUtf8("ÁRVORE Ágil"));
    dados[QStringLiteral("FLUTUANTE")].setAsFloat(1234.5);
    dados[QStringLiteral("INTEIRO")].setAsInteger(42);
    dados[QStringLiteral("LOGICO")].setAsBoolean(true);
    dados[QStringLiteral("DATA")].setAsDate(QDate(2024, 3, 5));
    dados[QStringLiteral("MOMENTO")].setAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(13, 4, 5, 67)));
    dados.post();

    using enum TJSONTipoCampo;
    // One column appears under several types, as the output depends on both the column's own type
    // and the one in the map. "texto" in small letters finds the column TEXTO, and FALTA has no
    // column behind it.
    const TDeDadosParaJSON mapa[] = {
        {"texto", "Texto", tpString},       {"FLUTUANTE", "Numerico", tpNumeric}, {"INTEIRO", "NumInteiro", tpNumeric},
        {"INTEIRO", "Inteiro", tpInteger},  {"LOGICO", "Logico", tpBoolean},      {"DATA", "Data", tpDate},
        {"VAZIA", "Vazia", tpDate},         {"MOMENTO", "Momento", tpDateTime},   {"FLUTUANTE", "Dinheiro", tpMoney},
        {"INTEIRO", "DinheiroInteiro", tpMoney}, {"FALTA", "FaltaTexto", tpString}, {"FALTA", "FaltaNumero", tpNumeric},
        {"FALTA", "FaltaLogico", tpBoolean}, {"FALTA", "FaltaData", tpDate},      {"FALTA", "FaltaDinheiro", tpMoney},
    };
    Json boleto = Json::object();
    Json impressao = Json::object();
    AdicionaMembrosPlugBoleto(boleto, dados, mapa, DocumentoPlugBoleto::Boleto);
    AdicionaMembrosPlugBoleto(impressao, dados, mapa, DocumentoPlugBoleto::Impressao);
    // In a boleto, text loses its accents but not its case, and a float becomes text with a
    // decimal comma, grouped by thousands when it is money. An integer column stays a number under
    // tpNumeric, but under tpMoney it writes no member: DinheiroInteiro is absent. A missing
    // column gives the empty value of its type: "", 0, false or null.
    EXPECT_EQ(boleto.dump(),
              "{\"Texto\":\"ARVORE Agil\",\"Numerico\":\"1234,5\",\"NumInteiro\":42,\"Inteiro\":42,\"Logico\":true,"
              "\"Data\":\"05-03-2024\",\"Vazia\":null,\"Momento\":\"05-03-2024T13:04:05.067\",\"Dinheiro\":\"1.234,50\","
              "\"FaltaTexto\":\"\",\"FaltaNumero\":0,\"FaltaLogico\":false,\"FaltaData\":null,\"FaltaDinheiro\":0}");
    // The print request keeps the accents and writes the float as the number 1234.5. It has none
    // of the three money members, and its milliseconds follow a colon where the boleto has a
    // point.
    EXPECT_EQ(impressao.dump(),
              "{\"Texto\":\"\xC3\x81RVORE \xC3\x81gil\",\"Numerico\":1234.5,\"NumInteiro\":42,\"Inteiro\":42,\"Logico\":true,"
              "\"Data\":\"05-03-2024\",\"Vazia\":null,\"Momento\":\"05-03-2024T13:04:05:067\","
              "\"FaltaTexto\":\"\",\"FaltaNumero\":0,\"FaltaLogico\":false,\"FaltaData\":null}");
}

} // namespace
