// The manual load of an XML file against the emission server's stand-in: a valid NF-e's bytes as
// the server received them (percent-encoded once, the company's login as basic authentication and
// headers) and mirrored; invalid files refused with their first fault before anything is sent; a
// server that fails.
#include "entry_notes/list/CargaXmlManual.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::list;
using namespace Qt::StringLiterals;

namespace {

using C = CorResultado;

// Holds what a test needs for one load: the seeded document, its access key, a local server and
// the connection parameters. SetUp runs before each test, so a reply replaced or a server
// destroyed in one test does not reach the next.
class CargaXml : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto banco = test::SessaoPreparada(81);
        test::SemeiaSeFaltar(*banco, {"notas_entrada", "destinadas_nota_entrada"},
                             u"SELECT count(*) FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14161"_s);
        // The stand-in tax authority's document of 14161, an authorised NF-e 4.00.
        documento = banco->scalar(uR"(SELECT s.arquivo_xml FROM tulva_fis.mde_servico_documento s
                                        JOIN tulva_fis.mde_consultaretorno m ON m.chave = s.chave
                                       WHERE m.id_mdeconsultaretorno = 14161)"_s)
                        .toString()
                        .toUtf8();
        // Read from the same row as the document, so the server's reply and its mirrored note can
        // be compared with the key of the file that was sent.
        chave = banco->scalar(u"SELECT chave FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14161"_s).toString();
        // The login holds an accent, a space, an ampersand, an at sign and a plus, characters that
        // change if a header or form encoding is applied wrongly. The same strings are repeated in
        // the parameters below; if one side is edited alone, the authentication check fails.
        servidor = std::make_unique<host::ServicoEmissaoLocal>(
            host::ServicoEmissaoLocal::Login{u"22810000000181"_s, u"Frigorífico & Cia"_s, u"edoc"_s, u"s3nh@ &+"_s});
        parametros.host = u"127.0.0.1"_s;
        // The port comes from the running server, so the server has to be built before the
        // parameters are filled.
        parametros.porta = QString::number(servidor->porta());
        parametros.grupo = u"Frigorífico & Cia"_s;
        parametros.usuario = u"edoc"_s;
        parametros.senha = u"s3nh@ &+"_s;
        parametros.delimitador = u"|"_s;
        parametros.cnpj = u"22810000000181"_s;
    }
    // Runs one load and returns the lines it reported, in order. The verdict goes out through the
    // optional pointer, so a test that looks just at the log can leave it out.
    QList<LinhaResultado> Carrega(const QByteArray& arquivo, bool* aceito = nullptr)
    {
        QList<LinhaResultado> log;
        const bool ok = CarregaXmlManual(arquivo, frame::ConectaEDoc(parametros, [](const QString&) {}),
                                         [&](const LinhaResultado& l) { log.append(l); });
        if (aceito) *aceito = ok;
        return log;
    }
    // Stays empty when the query finds no row, since a null value turns into an empty string.
    QByteArray documento;
    QString chave;
    // Held by pointer so that a test can destroy it midway and leave the port with no listener.
    std::unique_ptr<host::ServicoEmissaoLocal> servidor;
    frame::ParametrosEdoc parametros;
};

TEST_F(CargaXml, AValidFileGoesAsItsBytesPercentEncodedOnceAndJoinsTheMirror)
{
    // On an empty document the replacements below would change nothing and the failure would show
    // up later as a puzzling log.
    ASSERT_FALSE(documento.isEmpty());
    // A byte the text reading would re-encode: a Latin-1 "ç" is no UTF-8; the schema check reads
    // the declared encoding, so the file declares it.
    QByteArray arquivo = documento;
    // QByteArray::replace does nothing when the text is not found, so this line and the next
    // depend on the seed's exact spelling of the declaration and of natOp.
    arquivo.replace("encoding=\"UTF-8\"", "encoding=\"ISO-8859-1\"");
    // The literal is cut after \xe7 because a hex escape takes every hex digit that follows, and
    // the letter a would be read as part of it.
    arquivo.replace("<natOp>Venda de mercadoria</natOp>", "<natOp>Venda de mercadoria pe\xe7""a</natOp>");
    bool aceito = false;
    const QList<LinhaResultado> log = Carrega(arquivo, &aceito);
    EXPECT_TRUE(aceito);
    ASSERT_EQ(log.size(), 3) << log.value(0).texto.toStdString();
    EXPECT_EQ(log.at(0), (LinhaResultado{u"Tentando importar arquivo XML para o eDoc..."_s, C::Azul}));
    // The middle line is the server's own reply, fields parted by the delimiter; the lines around
    // it come from the load itself.
    EXPECT_EQ(log.at(1), (LinhaResultado{u"OK|"_s + chave + u"|Arquivo XML importado com sucesso."_s, C::Roxo}));
    EXPECT_EQ(log.at(2), (LinhaResultado{u"Atualize a pesquisa (F3), e importe Notas de Entrada."_s, C::Azul}));

    const QList<host::ServicoEmissaoLocal::Chamada> chamadas = servidor->chamadas();
    // Stops the test here when the count is wrong, as first() below needs an element.
    ASSERT_EQ(chamadas.size(), 1);
    const auto& c = chamadas.first();
    EXPECT_EQ(c.metodo, u"POST"_s);
    EXPECT_EQ(c.caminho, u"/ManagerAPIWeb/nfe/importa"_s);
    // Encoded once, the byte E7 travels as %E7; a second pass would give %25E7, and a detour
    // through UTF-8 would give %C3%A7.
    EXPECT_EQ(c.corpo, "arquivo=" + arquivo.toPercentEncoding());
    // Skips the 8 characters of "arquivo=" and decodes the rest, which has to give back the file
    // byte for byte.
    EXPECT_EQ(QByteArray::fromPercentEncoding(c.corpo.mid(8)), arquivo);
    EXPECT_TRUE(c.basicaAceita);
    EXPECT_EQ(c.basicaUsuario, u"edoc"_s);
    // Header names are compared without regard to case, as HTTP defines them. A missing header
    // gives an empty string, so the comparisons below fail instead of crashing.
    const auto cabecalho = [&c](const char* nome) {
        for (const auto& [n, v] : c.cabecalhos) {
            if (n.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return v;
        }
        return QString();
    };
    EXPECT_EQ(cabecalho("encode"), u"true"_s);
    EXPECT_EQ(cabecalho("cnpj"), u"22810000000181"_s);
    const QList<host::ServicoEmissaoLocal::NotaDestinada> espelho = servidor->notasEspelhadas(u"22810000000181"_s);
    ASSERT_EQ(espelho.size(), 1);
    EXPECT_EQ(espelho.first().chave, chave);
    EXPECT_EQ(espelho.first().nnf, 14161);
}

TEST_F(CargaXml, AnInvalidFileIsRefusedWithItsFirstFaultAndNothingIsSent)
{
    // natOp is mandatory in the NF-e layout, so without it the file is still well-formed and it is
    // the schema that refuses it.
    QByteArray semNatureza = documento;
    semNatureza.replace("<natOp>Venda de mercadoria</natOp>", "");
    QByteArray versao310 = documento;
    versao310.replace("versao=\"4.00\"", "versao=\"3.10\"");
    const struct {
        const char* caso;
        QByteArray arquivo;
        const char* inicio;
    } casos[] = {
        {"fails the schema", semNatureza, "Arquivo XML recusado: "},
        {"not well-formed", documento.left(documento.size() / 2), "Arquivo XML recusado: "},
        {"another layout", versao310, "Arquivo XML recusado: o arquivo não é uma NF-e nem um CT-e da versão 4.00."},
        {"a document type", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY a \"b\">]><nfeProc versao=\"4.00\">&a;</nfeProc>",
         "Arquivo XML recusado: "},
    };
    for (const auto& c : casos) {
        // Starts as true, so the expected false has to come from the load.
        bool aceito = true;
        const QList<LinhaResultado> log = Carrega(c.arquivo, &aceito);
        EXPECT_FALSE(aceito) << c.caso;
        // A single line also shows that the "Tentando importar" line was not written: the refusal
        // comes before the attempt is announced.
        ASSERT_EQ(log.size(), 1) << c.caso;
        EXPECT_EQ(log.first().cor, C::Vermelho) << c.caso;
        // The layout case pins a complete sentence; the other three pin just the prefix, leaving
        // the wording of the fault open.
        EXPECT_TRUE(log.first().texto.startsWith(QString::fromUtf8(c.inicio))) << c.caso << log.first().texto.toStdString();
        // One fault, the first.
        EXPECT_FALSE(log.first().texto.contains(u'\n')) << c.caso;
    }
    // Checked once after the loop, on a server that lived through the four cases, so a call made
    // by one of them would still be listed.
    EXPECT_TRUE(servidor->chamadas().isEmpty());
}

TEST_F(CargaXml, AServerThatFailsOrRefusesIsReported)
{
    servidor->substitui(u"/ManagerAPIWeb/nfe/importa"_s, {500, "erro interno"});
    EXPECT_EQ(Carrega(documento).last(), (LinhaResultado{u"Erro na comunicação com o Manager eDOC"_s, C::Vermelho}));
    // The refusal arrives with status 200, so it can be told just by the body. The text is logged
    // as received in the colour of a successful reply, and the closing hint to refresh the search
    // is left out, hence two lines.
    servidor->substitui(u"/ManagerAPIWeb/nfe/importa"_s, {200, "EXCEPTION|EIMPORTA|Documento duplicado"});
    bool aceito = true;
    const QList<LinhaResultado> log = Carrega(documento, &aceito);
    EXPECT_FALSE(aceito);
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.last(), (LinhaResultado{u"EXCEPTION|EIMPORTA|Documento duplicado"_s, C::Roxo}));
    // Nothing listens: the same communication failure.
    servidor.reset();
    // The parameters still carry the old port, so the connection attempt itself fails and the user
    // reads the same text as for status 500.
    EXPECT_EQ(Carrega(documento).last(), (LinhaResultado{u"Erro na comunicação com o Manager eDOC"_s, C::Vermelho}));
}

} // namespace
