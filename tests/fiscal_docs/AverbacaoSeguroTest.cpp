// The cargo-insurance registration: the insurer's replies read as a table, and on real PostgreSQL
// against a fake insurer answering recorded envelopes: a registration (insurance row, trip-order
// insurance, one MDF-e registration row, the stored XML sent unchanged), a second one, its
// cancellation, the refusals and faults, the CT-e left alone, the pending retries, no credential logged.
#include "fiscal_docs/cte/AverbacaoSeguro.h"

#include "SeguradoraFake.h"

#include "frame/Sessao.h"
#include "platform/Error.h"
#include "platform/Soap.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QTextEdit>

#include <gtest/gtest.h>


using namespace tulva;
using namespace tulva::fiscal_docs::cte;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

// Recorded replies of the insurer (the text of averbaCTe20's result).
const char* const kAverbado =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Retorno><Numero>701</Numero><AVERBADO><NUMDOC>701</NUMDOC>"
    "<SERIEDOC>1</SERIEDOC><FILIALDOC>01</FILIALDOC><CNPJEMISSOR>12345678000195</CNPJEMISSOR><PROTOCOLO>"
    "<DATA>18/12/2026</DATA><HORA>10:45:30</HORA><PROTOCOLONUMERO>06513102612345678000195570010000007011</PROTOCOLONUMERO>"
    "</PROTOCOLO><DADOSSEGURO><NUMEROAVERBACAO>X</NUMEROAVERBACAO></DADOSSEGURO></AVERBADO></Retorno>";
// Has the same fields as a registration, but under TESTE, and that element name alone sets the
// reply's type.
const char* const kTeste =
    "<Retorno><TESTE><NUMDOC>701</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>01</FILIALDOC><CNPJEMISSOR>12345678000195"
    "</CNPJEMISSOR><PROTOCOLO><DATA>18/12/2026</DATA><HORA>11:00:00</HORA><PROTOCOLONUMERO>TESTE-0001</PROTOCOLONUMERO>"
    "</PROTOCOLO></TESTE></Retorno>";
// An ERRO that counts as success: code 001 brings the protocol of the earlier registration, nested
// in ERRODETALHE instead of standing directly under the outcome element.
const char* const kErro001 =
    "<Retorno><ERRO><NUMDOC>701</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>01</FILIALDOC><CNPJEMISSOR>12345678000195"
    "</CNPJEMISSOR><ERRODETALHE><CODIGO>001</CODIGO><DESCCOMPLETA>Documento já averbado</DESCCOMPLETA><PROTOCOLO>"
    "<DATA>18/12/2026</DATA><HORA>10:45:30</HORA><PROTOCOLONUMERO>06513102612345678000195570010000007011</PROTOCOLONUMERO>"
    "</PROTOCOLO></ERRODETALHE></ERRO></Retorno>";
// A real refusal has no PROTOCOLO, so protocol and date stay empty. The amounts are kept as text
// with their decimal commas.
const char* const kErro905 =
    "<Retorno><ERRO><NUMDOC>701</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>01</FILIALDOC><CNPJEMISSOR>12345678000195"
    "</CNPJEMISSOR><ERRODETALHE><CODIGO>905</CODIGO><VALORENVIADO>45000,00</VALORENVIADO><VALORESPERADO>30000,00"
    "</VALORESPERADO><LIMITE>30000,00</LIMITE><DESCCOMPLETA>Valor acima do limite da apólice</DESCCOMPLETA>"
    "</ERRODETALHE></ERRO></Retorno>";
// The reply to a cancellation has the shape of a registration, so the reply alone cannot tell them
// apart; the CT-e's own situation does. The protocol is the same and the date is one day later.
const char* const kCancelado =
    "<Retorno><AVERBADO><NUMDOC>701</NUMDOC><SERIEDOC>1</SERIEDOC><FILIALDOC>01</FILIALDOC><CNPJEMISSOR>12345678000195"
    "</CNPJEMISSOR><PROTOCOLO><DATA>19/12/2026</DATA><HORA>08:00:00</HORA>"
    "<PROTOCOLONUMERO>06513102612345678000195570010000007011</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Retorno>";

using test::EnvelopeAverbacao;

// Already a whole envelope, so it is served as it stands and not wrapped by EnvelopeAverbacao.
const char* const kFalha =
    "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
    "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Usuario ou senha invalidos</faultstring>"
    "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";

// Checks the reader alone, without database or insurer. For each reply the outcome, protocol, date
// and error code are compared, and the raw text must be kept in XML, since it is later stored with
// the insurance row.
TEST(AverbacaoSeguro, RepliesRead)
{
    const struct {
        const char* nome;
        const char* retorno;
        TTipoRetorno tipo;
        const char* protocolo;
        const char* data;
        const char* codigo;
    } casos[] = {
        {"registered", kAverbado, TTipoRetorno::trAverbado, "06513102612345678000195570010000007011", "18/12/2026", ""},
        {"test", kTeste, TTipoRetorno::trTeste, "TESTE-0001", "18/12/2026", ""},
        {"already registered", kErro001, TTipoRetorno::trAverbado, "06513102612345678000195570010000007011", "18/12/2026", "001"},
        {"refused", kErro905, TTipoRetorno::trErroAverbacao, "", "", "905"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const TXMLAverbacao r = lerRetornoAverbacao(U(c.retorno));
        EXPECT_EQ(r.tipoRetorno, c.tipo);
        EXPECT_EQ(r.ProtocoloAverbacao, U(c.protocolo));
        EXPECT_EQ(r.DataAverbacao, U(c.data));
        EXPECT_EQ(r.CodigoErro, U(c.codigo));
        EXPECT_EQ(r.NumDoc, U("701"));
        EXPECT_EQ(r.CNPJEmissor, U("12345678000195"));
        EXPECT_EQ(r.XML, U(c.retorno));
    }
    const TXMLAverbacao erro = lerRetornoAverbacao(U(kErro905));
    EXPECT_EQ(erro.DescCompletaErro, U("Valor acima do limite da apólice"));
    EXPECT_EQ(erro.ValorEnviado, U("45000,00"));
    EXPECT_EQ(erro.ValorEsperado, U("30000,00"));
    EXPECT_EQ(erro.Limite, U("30000,00"));
    EXPECT_EQ(lerRetornoAverbacao(U(kAverbado)).HoraAverbacao, U("10:45:30"));

    // Three ways to be unreadable: plain text, well-formed XML without a known outcome element,
    // and XML cut short. Each must throw instead of returning an empty result that could pass for
    // an answer.
    for (const char* ruim : {"Serviço indisponível", "<Retorno><OUTRO/></Retorno>", "<Retorno><AVERBADO>sem fim"}) {
        SCOPED_TRACE(ruim);
        EXPECT_THROW(lerRetornoAverbacao(U(ruim)), platform::Error);
    }
}

// Each test queues a reply with responde, calls posOperacao with CT-e numbers, then compares the
// requests the fake insurer received, the insurance rows and the progress log. The seed data lives
// in one transaction that is rolled back, so tests leave nothing behind.
class AverbacaoSeguroTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        banco->begin();
        test::Semeia(*banco, "cte_tx2");
        // Insurer 1 offers the service and allows pending retries within five days, insurer 2
        // offers it without retries, and insurer 3 does not offer it. Tests switch between these
        // settings by updating a single column or the insurance row's insurer.
        banco->execute(U(R"(
            INSERT INTO tulva_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,
                   senha_web_service, bo_enviar_averbacao_pendente, numero_dia_envio)
            VALUES (1, 'SEGURADORA CARGAS SA', 1, '0101', 'usr-seg-77', 'Senha#Secreta-91', 1, 5),
                   (2, 'OUTRA SEGURADORA', 1, '0202', 'outro', 'outra', 0, 5),
                   (3, 'SEGURADORA SEM SERVICO', 0, '0303', 'nada', 'nada', 0, 5))"));
        // 701 authorised, its XML with characters inside and outside Latin-1.
        banco->execute(U(R"(
            UPDATE tulva_fis.cte SET situacao = 'A', data_emissao = localtimestamp(0) - interval '2 days',
                   arquivo_cte = '<cteProc><CTe><xObs>São Paulo – carga “refrigerada” & <ok></xObs></CTe></cteProc>',
                   xml_cancelamento = '<procEventoCTe><tpEvento>110111</tpEvento></procEventoCTe>'
             WHERE id_cte = 701)"));
        // CT-e 701 has three rows to choose from. 7010 comes first but has another responsible
        // party and insurer; 7011 and 7012 both qualify, and the lower one, 7011, must be the one
        // used.
        banco->execute(U(R"(
            INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, id_seguradora)
            VALUES (7010, 701, 0, 'REMETENTE SEGUROS', 2), (7011, 701, 4, 'SEGURADORA CARGAS SA', 1),
                   (7012, 701, 4, 'SEGURADORA CARGAS SA', 1), (7021, 702, 4, 'SEGURADORA CARGAS SA', 1))"));
        // Links 701 to trip order 9001, insured with insurers 1 and 2, and to the authorised
        // manifest 801 with insurance row 8011. These are the places a protocol number has to
        // reach, or, for insurer 2, must leave alone.
        for (const char* sql : {
                 "INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido) VALUES (701, 9001)",
                 "INSERT INTO tulva_fis.cte_viagem_pedido_seguro (id_viagem_pedido, id_seguradora, numero_averbacao) "
                 "VALUES (9001, 1, NULL), (9001, 2, 'DE-OUTRA')",
                 "INSERT INTO tulva_fis.mdfe (id_mdfe, situacao) VALUES (801, 'A')",
                 "INSERT INTO tulva_fis.mdfe_documento (id_mdfe, id_cte) VALUES (801, 701)",
                 "INSERT INTO tulva_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro) VALUES (8011, 801, 1)"})
            banco->execute(U(sql));
        // The client is built first because the registration works through a reference to it, and
        // it is given the progress box whose text log() returns.
        cliente = std::make_unique<fiscal_docs::console::ClienteEdoc>(*banco);
        cliente->setProgresso(&progresso);
        averbacao = std::make_unique<AverbacaoSeguro>(*banco, *cliente);
    }
    void TearDown() override { banco->rollback(); }

    // Wraps the bare result text in a SOAP answer. Faults need the whole envelope and go to
    // seguradora.responde directly.
    void responde(const QString& resultado) { seguradora.responde(EnvelopeAverbacao(resultado)); }
    // The insurance row that matters, as text: situation, origin, number, date.
    QString seguro() const
    {
        // concat_ws skips nulls, so a registered row reads as four parts and a cancelled one as
        // five, with the cancellation date last. A row never processed reads as an empty text.
        return banco->scalar(U("SELECT concat_ws('|', situacao_averbacao, origem_averbacao, numero_averbacao, "
                               "to_char(data_averbacao, 'DD/MM/YYYY HH24:MI:SS'), to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')) "
                               "FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011"))
            .toString();
    }
    int linhasMDFe() const { return banco->scalar(U("SELECT count(*) FROM tulva_fis.mdfe_seguro_averbacao")).toInt(); }
    // Counts the requests since the last limpa(), so the numbers add up over a test that does not
    // call it.
    int quantosPedidos() const { return int(seguradora.pedidos().size()); }
    QString log() const { return progresso.toPlainText(); }

    test::ScriptedUi ui;
    test::SeguradoraFake seguradora;
    // Members are destroyed in reverse order: averbacao goes first, then the client, then the
    // progress box and the connection they use. Keep the connection and the box above their users.
    std::unique_ptr<platform::Connection> banco;
    QTextEdit progresso;
    std::unique_ptr<fiscal_docs::console::ClienteEdoc> cliente;
    std::unique_ptr<AverbacaoSeguro> averbacao;
};

// The number shared by the registration, "already registered" and cancellation replies, which lets
// one CT-e be followed through all three steps.
const QString kProtocolo = U("06513102612345678000195570010000007011");

} // namespace

// Takes one CT-e through its whole life, each step building on the rows the previous one left. The
// request count is therefore cumulative: 1 after registering, 2 after the repeat, 3 after the
// cancellation, and still 3 after the last call.
TEST_F(AverbacaoSeguroTest, RegisteredTwiceThenCancelled)
{
    responde(U(kAverbado));
    averbacao->posOperacao({701});
    ASSERT_EQ(quantosPedidos(), 1) << log().toStdString();
    {
        const test::SeguradoraFake::Pedido p = seguradora.pedidos()[0];
        // The SOAPAction value carries its own double quotes inside the header.
        EXPECT_EQ(p.acao, U("\"urn:ATMWebSvr#averbaCTe20\""));
        EXPECT_TRUE(p.tipo.contains(U("ISO-8859-1"))) << p.tipo.toStdString();
        EXPECT_TRUE(p.corpo.startsWith("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"));
        const platform::SoapElement chamada = platform::SoapParseBody(p.corpo);
        EXPECT_EQ(chamada.name, U("averbaCTe20"));
        EXPECT_EQ(chamada.childText(U("usuario")), U("usr-seg-77"));
        EXPECT_EQ(chamada.childText(U("senha")), U("Senha#Secreta-91"));
        EXPECT_EQ(chamada.childText(U("codatm")), U("0101"));
        // The stored XML has curly quotes and a dash that ISO-8859-1 lacks, besides markup
        // characters. Parsing the body must give back the same text, so both have to survive the
        // encoding and escaping of the request.
        EXPECT_EQ(chamada.childText(U("xmlCTe")),
                  banco->scalar(U("SELECT arquivo_cte FROM tulva_fis.cte WHERE id_cte = 701")).toString());
    }
    // Reads as situation A, origin A, protocol, then the reply's DATA and HORA joined into one
    // timestamp; there is no fifth part while nothing is cancelled.
    EXPECT_EQ(seguro(), U("A|A|") + kProtocolo + U("|18/12/2026 10:45:30"));
    EXPECT_EQ(banco->scalar(U("SELECT xml_retorno_averbacao FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).toString(),
              U(kAverbado));
    EXPECT_TRUE(banco->scalar(U("SELECT usuario_averbacao = tulva.usuario_banco() FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011"))
                    .toBool()) << "the login that registered it";
    // Only the first responsible-4 row is the registration's; the trip order's row of this insurer only.
    EXPECT_EQ(banco->scalar(U("SELECT count(*) FROM tulva_fis.cte_seguro WHERE id_cte = 701 AND situacao_averbacao IS NOT NULL")).toInt(), 1);
    EXPECT_EQ(banco->scalar(U("SELECT string_agg(id_seguradora || '=' || coalesce(numero_averbacao, '-'), ',' ORDER BY id_seguradora) "
                              "FROM tulva_fis.cte_viagem_pedido_seguro"))
                  .toString(),
              U("1=") + kProtocolo + U(",2=DE-OUTRA"));
    // The manifest is reached through its document 701, and the new row hangs from its insurance
    // row 8011.
    EXPECT_EQ(banco->scalar(U("SELECT id_mdfe_seguro || '=' || numero_averbacao FROM tulva_fis.mdfe_seguro_averbacao")).toString(),
              U("8011=") + kProtocolo);
    EXPECT_TRUE(log().contains(U("Averbação Seguro. CTe 701 Averbado com Sucesso! Protocolo Averbação: ") + kProtocolo)) << log().toStdString();

    // Registered again: the insurer answers "already registered" with the same protocol.
    responde(U(kErro001));
    // The repeat does send a request, but leaves the insurance row as it was and must not add a
    // second registration row to the manifest.
    averbacao->posOperacao({701});
    EXPECT_EQ(quantosPedidos(), 2);
    EXPECT_EQ(seguro(), U("A|A|") + kProtocolo + U("|18/12/2026 10:45:30"));
    EXPECT_EQ(linhasMDFe(), 1);

    // Cancelled: the cancellation event is sent, the manifest's registration row goes.
    banco->execute(U("UPDATE tulva_fis.cte SET situacao = 'C' WHERE id_cte = 701"));
    // Only the CT-e's situation has changed, and that is what makes the same call send
    // xml_cancelamento instead of arquivo_cte.
    responde(U(kCancelado));
    averbacao->posOperacao({701});
    ASSERT_EQ(quantosPedidos(), 3);
    EXPECT_EQ(platform::SoapParseBody(seguradora.pedidos()[2].corpo).childText(U("xmlCTe")),
              U("<procEventoCTe><tpEvento>110111</tpEvento></procEventoCTe>"));
    // The situation becomes C and the cancellation date is added, while origin, protocol and
    // registration date are kept.
    EXPECT_EQ(seguro(), U("C|A|") + kProtocolo + U("|18/12/2026 10:45:30|19/12/2026 08:00:00"));
    EXPECT_EQ(linhasMDFe(), 0);
    EXPECT_TRUE(log().contains(U("Averbação Seguro. CTe 701 Cancelamento Averbação com Sucesso!"))) << log().toStdString();

    // A cancelled registration is never sent again.
    averbacao->posOperacao({701});
    EXPECT_EQ(quantosPedidos(), 3);
    // The log is not cleared during this test, so these two checks cover the messages of every
    // step above.
    EXPECT_FALSE(log().contains(U("Senha#Secreta-91")));
    EXPECT_FALSE(log().contains(U("usr-seg-77")));
}

// A CT-e belongs to the trip order it names (CTE.ID_CTE_VIAGEM_PEDIDO) as much as to one naming
// it: that order's insurance of the CT-e's insurer gets the number too.
TEST_F(AverbacaoSeguroTest, TheCTesOwnTripOrderGetsTheNumber)
{
    // The order's id_cte is null, so 9003 does not name any CT-e. The update of 701 below is the
    // one link between them.
    banco->execute(U("INSERT INTO tulva_fis.cte_viagem_pedido (id_cte, id_viagem_pedido, id_cte_viagem_pedido) "
                     "VALUES (NULL, 9003, 9003)"));
    banco->execute(U("INSERT INTO tulva_fis.cte_viagem_pedido_seguro (id_viagem_pedido, id_seguradora) VALUES (9003, 1), (9003, 2)"));
    banco->execute(U("UPDATE tulva_fis.cte SET id_cte_viagem_pedido = 9003 WHERE id_cte = 701"));
    responde(U(kAverbado));
    averbacao->posOperacao({701});
    ASSERT_EQ(quantosPedidos(), 1) << log().toStdString();
    // Both orders get the number on the row of insurer 1, since 9001 names the CT-e and 9003 is
    // named by it. On the rows of insurer 2, 9001 keeps DE-OUTRA and 9003 stays null, shown as
    // "-".
    EXPECT_EQ(banco->scalar(U("SELECT string_agg(id_viagem_pedido || ':' || id_seguradora || '=' || coalesce(numero_averbacao, '-'), "
                              "',' ORDER BY id_viagem_pedido, id_seguradora) FROM tulva_fis.cte_viagem_pedido_seguro"))
                  .toString(),
              U("9001:1=") + kProtocolo + U(",9001:2=DE-OUTRA,9003:1=") + kProtocolo + U(",9003:2=-"));
}

TEST_F(AverbacaoSeguroTest, RefusalsFaultsAndCTeLeftAlone)
{
    // A refusal by the insurer marks the row P, whereas a fault or an unreadable answer leaves it
    // unmarked and is just logged. Some CT-e are skipped before a request is made: one in editing
    // with a log line, a complement of values or an insurer without the service silently.
    const struct {
        const char* nome;
        const char* preparo;    // SQL run first
        std::string resposta;   // the insurer's whole answer
        int pedidos;            // requests made
        const char* situacao;   // the insurance row's situation afterwards
        const char* noLog;      // a line the log holds ("" none: the log stays empty)
    } casos[] = {
        {"refused", "", EnvelopeAverbacao(U(kErro905)), 1, "P", "Averbação Seguro. CTe 701. Erro: 905 | Valor acima do limite da apólice"},
        {"test reply", "UPDATE tulva_fis.cte_seguro SET situacao_averbacao = 'A', numero_averbacao = 'ANTES' WHERE id_cte_seguro = 7011",
         EnvelopeAverbacao(U(kTeste)), 1, "A", "CTe 701 averbado em ambiente de teste, sem valor de averbação. Protocolo Averbação: TESTE-0001"},
        {"in editing", "UPDATE tulva_fis.cte SET situacao = 'D' WHERE id_cte = 701", EnvelopeAverbacao(U(kAverbado)), 0, "",
         "Averbação Seguro. CTe 701 não averbado: o CTe não está autorizado nem cancelado."},
        {"soap fault", "", kFalha, 1, "", "SOAP-ENV:Server: Usuario ou senha invalidos"},
        {"not xml", "", EnvelopeAverbacao(U("Servico em manutencao")), 1, "", "O retorno do serviço não é um documento XML."},
        {"insurer without the service", "UPDATE tulva_fis.cte_seguro SET id_seguradora = 3 WHERE id_cte_seguro = 7011",
         EnvelopeAverbacao(U(kAverbado)), 0, "", ""},
        {"complement of values", "UPDATE tulva_fis.cte SET tipo_cte = 1 WHERE id_cte = 701", EnvelopeAverbacao(U(kAverbado)), 0, "", ""},
        {"no address", "", EnvelopeAverbacao(U(kAverbado)), 0, "", "O endereço do serviço de averbação de seguro não está configurado."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case starts from the same seeded rows: its changes are undone by the rollback at
        // the end of the loop.
        banco->execute(U("SAVEPOINT caso"));
        if (*c.preparo) banco->execute(U(c.preparo));
        // Read after the case's own SQL, so "test reply" compares with ANTES: a test protocol must
        // not replace a number already held.
        const QString antes = banco->scalar(U("SELECT numero_averbacao FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).toString();
        // The fault is served with HTTP status 500, so its text must be read from the body of a
        // failed response too.
        seguradora.responde(c.resposta, c.resposta == kFalha ? 500 : 200);
        // Forgets the requests of the previous case, so that the count below belongs to this one.
        // The reply set just before has to survive it.
        seguradora.limpa();
        progresso.clear();
        std::unique_ptr<test::ConfiguracaoSeguradora> vazia;
        // The configuration without an address is held just for the call and released straight
        // after, so it does not outlast this case.
        if (QByteArray(c.nome) == "no address") vazia = std::make_unique<test::ConfiguracaoSeguradora>(QString());
        averbacao->posOperacao({701});
        vazia.reset();
        EXPECT_EQ(quantosPedidos(), c.pedidos);
        // coalesce turns an unmarked row into empty text, which keeps "not marked" distinct from P
        // in the table.
        EXPECT_EQ(banco->scalar(U("SELECT coalesce(situacao_averbacao, '') FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).toString(),
                  U(c.situacao));
        EXPECT_EQ(banco->scalar(U("SELECT numero_averbacao FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).toString(), antes);
        if (*c.noLog) EXPECT_TRUE(log().contains(U(c.noLog))) << log().toStdString();
        else EXPECT_TRUE(log().trimmed().isEmpty()) << log().toStdString();
        EXPECT_EQ(linhasMDFe(), 0);
        EXPECT_FALSE(log().contains(U("Senha#Secreta-91")));
        banco->execute(U("ROLLBACK TO SAVEPOINT caso"));
    }
}

TEST_F(AverbacaoSeguroTest, PendingCancellationsRetriedWithinTheDayLimit)
{
    // 701 cancelled, its registration's cancellation refused before; issued two days ago.
    banco->execute(U("UPDATE tulva_fis.cte SET situacao = 'C' WHERE id_cte = 701"));
    // Builds the state a refused cancellation leaves: situation P with a protocol and a stored
    // reply, on a CT-e that is itself cancelled.
    banco->execute(U("UPDATE tulva_fis.cte_seguro SET situacao_averbacao = 'P', xml_retorno_averbacao = '<Retorno/>', "
                     "numero_averbacao = :n WHERE id_cte_seguro = 7011"),
                   {{U("n"), kProtocolo}});
    // Set once for the three cases, as only the last is expected to reach the insurer and use it.
    responde(U(kCancelado));
    // With the CT-e issued two days ago, a limit of 1 leaves it out and a limit of 2 still takes
    // it in. The middle case keeps the seeded limit of 5, which would admit it, so there the
    // insurer's retry setting alone holds it back.
    const struct {
        const char* nome;
        const char* seguradora; // the insurer's setting
        int pedidos;
        const char* situacao;
    } casos[] = {
        {"outside the day limit", "UPDATE tulva_fis.seguradora SET numero_dia_envio = 1 WHERE id_seguradora = 1", 0, "P"},
        {"retries not allowed", "UPDATE tulva_fis.seguradora SET bo_enviar_averbacao_pendente = 0 WHERE id_seguradora = 1", 0, "P"},
        {"inside the day limit", "UPDATE tulva_fis.seguradora SET numero_dia_envio = 2 WHERE id_seguradora = 1", 1, "C"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco->execute(U("SAVEPOINT caso"));
        banco->execute(U(c.seguradora));
        seguradora.limpa();
        // With an empty list there is no CT-e just processed, so the call handles the pending ones
        // and returns the numbers it took up.
        const std::vector<qint64> pendentes = averbacao->posOperacao({});
        EXPECT_EQ(int(pendentes.size()), c.pedidos);
        EXPECT_EQ(quantosPedidos(), c.pedidos);
        // The CT-e taken up must also be in the selection under key 1; when none is retried, 701
        // must not appear there.
        EXPECT_EQ(banco->scalar(U("SELECT count(*) FROM tulva.clausula_in WHERE chave = 1 AND numero = 701")).toInt(), c.pedidos);
        EXPECT_EQ(banco->scalar(U("SELECT situacao_averbacao FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).toString(),
                  U(c.situacao));
        banco->execute(U("ROLLBACK TO SAVEPOINT caso"));
    }
}
