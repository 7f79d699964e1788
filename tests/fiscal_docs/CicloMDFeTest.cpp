// The MDF-e lifecycle headless, on real PostgreSQL (seed mdfe) against the emission server's
// stand-in: a batch of three manifests under one batch number, authorised, rejected and denied;
// a send in contingency; the romaneio check on every manifest; resolve in Normal and refused in
// Contingência; discard; cancellation answered 135 and 101; closing; the XML stored and exported
// valid against procMDFe_v3.00.xsd; the cancellation XML's cut; the status display.
#include "fiscal_docs/mdfe/CicloMDFe.h"

#include "frame/ClausulaIn.h"
#include "frame/Sessao.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Error.h"
#include "platform/XmlSchema.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using mdfe::CicloMDFe;
using mdfe::ManifestoSelecionado;

namespace {

// Handed to platform::schemaErrors, which gives an empty string for XML that fits the schema. The
// same schema judges the XML stored in the row and the file written by the export.
const QString kProcMDFe = QStringLiteral("mdfe-PL_MDFe_300a/procMDFe_v3.00.xsd");
// The seed's manifests' keys, made of their parts.
const QString kChave701 = test::ChaveAcesso(QStringLiteral("41"), QStringLiteral("2612"), QStringLiteral("78393592000146"),
                                            QStringLiteral("58"), QStringLiteral("1"), QStringLiteral("701"),
                                            QStringLiteral("1"), QStringLiteral("701"));
// 702 differs from 701 and 703 in state and CNPJ as well as in number. SetUp later moves its row
// to company 921, but the expected key stays built from these parts.
const QString kChave702 = test::ChaveAcesso(QStringLiteral("42"), QStringLiteral("2612"), QStringLiteral("33444555000181"),
                                            QStringLiteral("58"), QStringLiteral("1"), QStringLiteral("702"),
                                            QStringLiteral("1"), QStringLiteral("702"));
const QString kChave703 = test::ChaveAcesso(QStringLiteral("41"), QStringLiteral("2612"), QStringLiteral("78393592000146"),
                                            QStringLiteral("58"), QStringLiteral("1"), QStringLiteral("703"),
                                            QStringLiteral("1"), QStringLiteral("703"));

console::ConfiguracaoEdoc Configuracao()
{
    // Only the time limit is set, 20000 ms or 20 seconds; the other fields keep their defaults.
    console::ConfiguracaoEdoc c;
    c.tempoLimiteMs = 20000;
    return c;
}

// Each test gets its own server, connection, client and cycle, and works inside one open
// transaction that TearDown rolls back. Results are read from three places: the rows of
// tulva_fis.mdfe, the requests the server recorded, and the texts left in the message boxes and in
// the progress log.
class CicloMDFeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session is prepared before BEGIN, so it lies outside the transaction that TearDown
        // undoes.
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // From here on nothing is committed: the seed, the parameter changes and whatever the
        // cycle writes on this connection go away with the ROLLBACK. A second connection would not
        // see these rows, so the cycle, the client and the assertions all use this one.
        banco->execute(QStringLiteral("BEGIN"));
        test::Semeia(*banco, "mdfe");
        // Every manifest of company 921 here, so that one login serves the batch.
        banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET codigo_empresa = 921"));
        // The client has to find the local server through the parameters table, so the port the
        // server is listening on is written there before the login below. Group, user and password
        // must equal those given to servidor, and the delimiter is the one used in the canned
        // replies of these tests.
        banco->execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, "
                                      "edoc_grupo = 'grupo 1', edoc_usuario = 'faturamento', edoc_senha = 'senha-um', "
                                      "edoc_delimitador = '|' WHERE codigo_empresa = 921"),
                       {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        cliente = std::make_unique<console::ClienteEdoc>(*banco, QString(), Configuracao());
        // The client writes its progress into this widget, and log() reads it back as plain text.
        cliente->setProgresso(&progresso);
        // A failed login ends SetUp here with ciclo still null. GoogleTest then skips the test
        // body but still runs TearDown, where resetting a null pointer does nothing.
        ASSERT_TRUE(cliente->setarParametrosEDoc(921, QStringLiteral("78393592000146"))) << ui.texts().join(u'\n').toStdString();
        ciclo = std::make_unique<CicloMDFe>(*banco, *cliente);
    }
    void TearDown() override
    {
        // The cycle was built on the client and the client on the connection, so they are released
        // in that order, both before the transaction is closed.
        ciclo.reset();
        cliente.reset();
        banco->execute(QStringLiteral("ROLLBACK"));
    }
    QList<ManifestoSelecionado> seleciona(const QVariantList& ids)
    {
        // ManifestosSelecionados takes no ids: it reads the selection from what was stored just
        // before. Clearing first keeps the ids of an earlier call in the same test out of the new
        // selection, as when 701, 702 and 703 are followed by 701 and 702 alone.
        frame::LimpaClausulaIn(*banco, 1);
        frame::GravaClausulaInNumeros(*banco, 1, ids);
        return mdfe::ManifestosSelecionados(*banco);
    }
    QVariant coluna(qint64 id, const char* expressao)
    {
        // The expression is pasted into the SQL, so a caller may pass a column name or a whole
        // call such as to_char(...); it must be a literal from a test. The id is bound. A NULL
        // column is told apart with isNull(), since toString() would make it look like an empty
        // text.
        return banco->scalar(QStringLiteral("SELECT ") + QLatin1String(expressao) + QStringLiteral(" FROM tulva_fis.mdfe WHERE id_mdfe = :id"),
                             {{QStringLiteral("id"), id}});
    }
    // The letters met in these tests: D in editing, P in processing, A authorised, G denied, C
    // cancelled, E closed.
    QString situacao(qint64 id) { return coluna(id, "situacao").toString(); }
    QList<host::ServicoEmissaoLocal::Chamada> chamadas(const QString& operacao) const
    {
        // Picks the recorded requests whose path matches the operation exactly, in the order
        // recorded, so index 0 is the first one sent. An empty list is how the tests prove that a
        // refusal came before anything was posted.
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/mdfe/") + operacao) v << c;
        return v;
    }
    static host::ServicoEmissaoLocal::Documento resultado(const char* situacao, const char* cstat, const char* motivo)
    {
        // Protocol and authorisation date are left at their defaults; a test that needs given
        // values fills them in afterwards, as the resolve test does.
        host::ServicoEmissaoLocal::Documento d;
        d.situacao = QString::fromUtf8(situacao);
        d.cstat = QString::fromUtf8(cstat);
        d.motivo = QString::fromUtf8(motivo);
        return d;
    }
    QString log() const { return progresso.toPlainText(); }
    // One manifest sent alone in Normal mode and authorised.
    void autoriza(qint64 id)
    {
        // Calls the batch send directly, without passing through gerenciaEnvioMDFe.
        ciclo->enviarLoteMDFe(seleciona({id}));
        // A fatal assertion in a helper returns from the helper only; the calling test goes on,
        // already marked as failed.
        ASSERT_EQ(situacao(id), QStringLiteral("A")) << log().toStdString();
    }

    // Members are destroyed in reverse order of declaration, so the message boxes and the server
    // outlive the connection, the client and the cycle that use them. Keep new members in that
    // order of dependence.
    test::ScriptedUi ui;
    // The CNPJ, group, user and password the server accepts. They must match the UPDATE and the
    // login in SetUp, or every test of the fixture stops there.
    host::ServicoEmissaoLocal servidor{{QStringLiteral("78393592000146"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<platform::Connection> banco;
    QTextEdit progresso;
    std::unique_ptr<console::ClienteEdoc> cliente;
    std::unique_ptr<CicloMDFe> ciclo;
};

} // namespace

TEST(LinhasMDFe, TheKeyOfASendReplyLineAndTheCancellationXmlsCut)
{
    // The key may stand in the second field, after a number, or in the first. In
    // "12|key|100|Autorizado" the first field is "12", so the key comes from the next one; in
    // "key|999|Recebido" it is the first field itself. A line without the delimiter gives no key.
    const struct {
        QString linha;
        QString chave;
    } casos[] = {
        {QStringLiteral("12|") + kChave701 + QStringLiteral("|100|Autorizado"), kChave701},
        {kChave701 + QStringLiteral("|999|Recebido"), kChave701},
        {kChave701 + QStringLiteral("|204|Recebido em contingência"), kChave701},
        {QStringLiteral("sem delimitador"), QString()},
    };
    // A null QString equals an empty one in Qt, so the last case accepts either.
    for (const auto& c : casos)
        EXPECT_EQ(mdfe::ChaveDaLinhaEnvio(c.linha, QStringLiteral("|")), c.chave) << c.linha.toStdString();
    // The CDATA opening, its closing and the trailing line break all go; what remains starts and
    // ends with the procCancMDFe element.
    EXPECT_EQ(mdfe::XmlCancelamentoDaResposta(QStringLiteral("<![CDATA[<procCancMDFe><x/></procCancMDFe>]]>\r\n")),
              QStringLiteral("<procCancMDFe><x/></procCancMDFe>"));
    // A reply wrapped in another document's element yields nothing, rather than XML that would be
    // taken for an MDF-e cancellation.
    EXPECT_EQ(mdfe::XmlCancelamentoDaResposta(QStringLiteral("<![CDATA[<procCancNFe/>]]>")), QString());
}

TEST_F(CicloMDFeTest, ABatchOfThreeUnderOneNumberAuthorisedRejectedAndDenied)
{
    // Outcomes are set by key and must be in place before the send. 701 gets none, so the server
    // gives its usual answer, an authorisation with code 100.
    servidor.defineResultado(kChave702, resultado("REJEITADA", "611", "Rejeicao: Chave de acesso do CT-e informado invalida"));
    servidor.defineResultado(kChave703, resultado("DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente"));
    ciclo->gerenciaEnvioMDFe(seleciona({701, 702, 703}));

    const auto envios = chamadas(QStringLiteral("envia"));
    // Three manifests, one request. The assertion is fatal because envios[0] is read next.
    ASSERT_EQ(envios.size(), 1) << log().toStdString();
    // The posted text has one line per field, ended by CRLF. "Formato=tx2" opens the file, then
    // each manifest brings its own "incluirenviMDFe" line, hence the count of three.
    const QStringList linhas = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas.value(0), QStringLiteral("Formato=tx2"));
    EXPECT_EQ(linhas.count(QStringLiteral("incluirenviMDFe")), 3);
    QStringList lotes;
    for (const QString& l : linhas)
        if (l.startsWith(QLatin1String("idLote="))) lotes << l;
    // The batch number itself is not known beforehand, so the three lines are compared with each
    // other. The size is checked first because the indexes below depend on it.
    ASSERT_EQ(lotes.size(), 3);
    EXPECT_EQ(lotes[1], lotes[0]);
    EXPECT_EQ(lotes[2], lotes[0]);
    // count() matches whole lines, so the version has to stand alone on its line, once for each
    // manifest.
    EXPECT_EQ(linhas.count(QStringLiteral("versao=3.00")), 3);

    EXPECT_EQ(situacao(701), QStringLiteral("A"));
    EXPECT_FALSE(coluna(701, "numero_protocolo").toString().isEmpty());
    EXPECT_FALSE(coluna(701, "data_autorizacao").isNull());
    EXPECT_EQ(platform::schemaErrors(coluna(701, "arquivo_mdfe").toString(), kProcMDFe), QString());
    EXPECT_TRUE(coluna(701, "arquivo_mdfe").toString().contains(kChave701));
    // The row keeps the manifest's own part of the text: it starts at "incluirenviMDFe", without
    // the "Formato=tx2" line that opened the posted file.
    EXPECT_EQ(coluna(701, "arquivo_tx2").toString().split(QStringLiteral("\r\n")).value(0), QStringLiteral("incluirenviMDFe"));
    EXPECT_EQ(coluna(701, "forma_emissao").toInt(), 1);
    EXPECT_TRUE(coluna(701, "contingencia_justificativa").isNull());
    // The login that sent it, as every fiscal document's user column holds it.
    EXPECT_EQ(coluna(701, "usuario_transmissao").toString(), banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    // A rejection read by the send leaves the manifest in processing, for resolve to discard; the
    // denial recorded.
    EXPECT_EQ(situacao(702), QStringLiteral("P"));
    EXPECT_EQ(situacao(703), QStringLiteral("G"));
    EXPECT_TRUE(chamadas(QStringLiteral("descarta")).isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe 701 adicionado ao lote.")));
    // Code and reason are parted by two spaces in the log line, and the match is literal.
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 702 : Resultado: 611  Rejeicao")));
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 701 : Resultado: 100  Autorizado o uso do MDF-e")));
}

TEST_F(CicloMDFeTest, ASendInContingencyIsAcceptedAndKeptInProcessing)
{
    // Two modes have to agree: the server's, switched by this request, and the cycle's, set on the
    // next line. Changing one does not change the other.
    cliente->get(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), {{QStringLiteral("Modo"), QStringLiteral("Contingência")}});
    // The number 2 ends up in forma_emissao and the text in contingencia_justificativa, as checked
    // below.
    ciclo->modo = {2, QStringLiteral("Falha de comunicação com a SEFAZ")};
    ciclo->gerenciaEnvioMDFe(seleciona({702}));
    // Accepted in contingency is not authorised: the manifest waits in processing until resolve
    // reads its final outcome.
    EXPECT_EQ(situacao(702), QStringLiteral("P")) << log().toStdString();
    EXPECT_EQ(coluna(702, "forma_emissao").toInt(), 2);
    EXPECT_EQ(coluna(702, "contingencia_justificativa").toString(), QStringLiteral("Falha de comunicação com a SEFAZ"));
    EXPECT_FALSE(coluna(702, "contingencia_data").isNull());
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 702 : Resultado: MDFe emitido em Contingência"))) << log().toStdString();
    // Without a reason the send is refused before anything goes.
    ciclo->modo.motivo = QStringLiteral("  ");
    // 701 is put in editing so that its situation cannot be what stops the send; the blank reason
    // is the only thing left to refuse. Two spaces count as no reason.
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'D' WHERE id_mdfe = 701"));
    ciclo->gerenciaEnvioMDFe(seleciona({701}));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")));
    // The single request is the one for 702 above; the refused send added none.
    EXPECT_EQ(chamadas(QStringLiteral("envia")).size(), 1);
}

TEST_F(CicloMDFeTest, AutomaticNumberingAtTheServerRefusesTheSend)
{
    // Switched on after the login of SetUp, so the refusal shows that the numbering is looked at
    // when sending and not only when logging in.
    servidor.setNumeroAutomatico(QStringLiteral("mdfe"), true);
    ciclo->gerenciaEnvioMDFe(seleciona({701}));
    EXPECT_TRUE(chamadas(QStringLiteral("envia")).isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("O ducumento MDF-e está com numeração"))) << log().toStdString();
    EXPECT_EQ(situacao(701), QStringLiteral("D"));
    // The client reads the other families' lines by their own positions afterwards.
    EXPECT_EQ(cliente->aba(), console::AbaEdoc::NFe);
}

TEST_F(CicloMDFeTest, TheRomaneioCheckLooksAtEveryManifest)
{
    // 701's romaneio holds an authorised note; 703's one in editing under normal emission.
    banco->execute(QStringLiteral(
        "UPDATE tulva_fis.mdfe SET sequencial_romaneio = CASE id_mdfe WHEN 701 THEN 9801 WHEN 703 THEN 9802 END"));
    // Only note 9701 is authorised; every other note goes to editing. With the links inserted
    // next, 701 leads to 9801 and its authorised note 9701, while 703 leads to 9802 and note 9702
    // in editing. 702 falls outside the CASE above and is left with no romaneio.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = CASE id_nota_fiscal WHEN 9701 THEN 'A' ELSE 'D' END"));
    banco->execute(QStringLiteral("INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_romaneio) "
                                  "VALUES (98011, 9701, 9801), (98021, 9702, 9802)"));
    // The good manifest comes first on purpose of order: a check that stopped at 701 would let 703
    // through.
    ciclo->gerenciaEnvioMDFe(seleciona({701, 703}));
    ASSERT_EQ(ui.texts().size(), 1);
    EXPECT_EQ(ui.texts()[0], QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 703\rPossui nota(s) em que a "
                                            "situação não está Autorizada, Cancelada ou Contingência."));
    // One bad manifest holds back the whole batch, so 701 also stays in editing although its own
    // romaneio passes.
    EXPECT_TRUE(chamadas(QStringLiteral("envia")).isEmpty());
    EXPECT_EQ(situacao(701), QStringLiteral("D"));
    // A note in editing under FS-DA lets the manifest through.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 2 WHERE id_nota_fiscal = 9702"));
    EXPECT_TRUE(ciclo->verificaRomaneios(seleciona({701, 703})));
}

TEST_F(CicloMDFeTest, TheSelectionChecks)
{
    // One manifest in each situation: 701 authorised, 702 closed, 703 in processing.
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = CASE id_mdfe WHEN 701 THEN 'A' WHEN 702 THEN 'E' ELSE 'P' END"));
    const auto todos = seleciona({701, 702, 703});
    // Each check is kept as a function and runs only in the loop, so its message can be counted on
    // its own. With A, E and P selected, sending fails as none is in editing, and resolving fails
    // as only 703 is in processing. Cancellation names 703 alone, since it lets E pass, while
    // export names both 702 and 703.
    const struct {
        std::function<bool()> verifica;
        const char* mensagem;
    } casos[] = {
        {[&] { return ciclo->verificaSelecaoEnvioResolveMDFe(todos, u'E'); },
         "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento."},
        {[&] { return ciclo->verificaSelecaoEnvioResolveMDFe(todos, u'R'); },
         "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em Digitação."},
        {[&] { return ciclo->verificaSelecaoEnvioResolveMDFe({}, u'E'); }, "Atenção! Selecione um MDFe para prosseguir! "},
        {[&] { return ciclo->verificaSelecaoCancelamentoMDFe(todos); },
         "Não é permitido o cancelamento da(s) MDFe(s) 703 pois somente é permitido o cancelamento de MDFe Autorizadas! "},
        {[&] { return ciclo->verificaSelecaoCancelamentoMDFe({}); }, "Atenção! Selecione uma MDFe para prosseguir! "},
        {[&] { return ciclo->verificaSelecaoExportaXMLMDFe(todos); },
         "O(s) MDFe(s) 702,703 selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes Autorizados ou "
         "Cancelados! "},
    };
    for (const auto& c : casos) {
        // Counting before and after shows that each refusal raises exactly one message, not merely
        // that the expected text came last.
        const qsizetype antes = ui.texts().size();
        EXPECT_FALSE(c.verifica()) << c.mensagem;
        ASSERT_EQ(ui.texts().size(), antes + 1) << c.mensagem;
        EXPECT_EQ(ui.texts().last(), QString::fromUtf8(c.mensagem));
    }
    // An E manifest passes the cancellation's selection check; its own cancellation refuses it.
    const auto fechados = seleciona({701, 702});
    EXPECT_TRUE(ciclo->verificaSelecaoCancelamentoMDFe(fechados));
    ciclo->cancelarMDFe(702, QStringLiteral("Justificativa de teste longa"));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"));
    EXPECT_TRUE(chamadas(QStringLiteral("cancela")).isEmpty());
    EXPECT_EQ(situacao(702), QStringLiteral("E"));
}

TEST_F(CicloMDFeTest, ResolveInNormalAuthorisesADiscardSetsBackToEditingAndContingencyRefuses)
{
    // 702 accepted in contingency, then resolved in Normal once the server authorised it.
    cliente->get(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), {{QStringLiteral("Modo"), QStringLiteral("Contingência")}});
    // The server is in contingency by the request above and the cycle by this line; both are
    // needed for 702 and 703 to end in processing.
    ciclo->modo = {2, QStringLiteral("Falha de comunicação com a SEFAZ")};
    ciclo->enviarLoteMDFe(seleciona({702, 703}));
    ASSERT_EQ(situacao(702), QStringLiteral("P")) << log().toStdString();

    ciclo->resolverMDFeFacade(seleciona({702}));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
    EXPECT_TRUE(chamadas(QStringLiteral("resolve")).isEmpty());

    // The default mode is Normal. Only the cycle's mode goes back; the server is not switched
    // again, and resolve is allowed all the same because its check looks at the cycle.
    ciclo->modo = {};
    auto autorizado = resultado("AUTORIZADA", "100", "Autorizado o uso do MDF-e");
    autorizado.protocolo = QStringLiteral("950000000000777");
    // Day first: 10/12/2026 must be stored as 2026-12-10. Read month first it would become 12
    // October, which the to_char check below would catch.
    autorizado.dtAutorizacao = QStringLiteral("10/12/2026 09:15:00");
    servidor.defineResultado(kChave702, autorizado);
    servidor.defineResultado(kChave703, resultado("REJEITADA", "611", "Rejeicao: Chave de acesso invalida"));
    ciclo->resolverMDFeFacade(seleciona({702, 703}));
    // Resolve asks once per manifest, unlike the send, which puts the whole batch in one request.
    EXPECT_EQ(chamadas(QStringLiteral("resolve")).size(), 2) << log().toStdString();
    EXPECT_EQ(situacao(702), QStringLiteral("A"));
    EXPECT_EQ(coluna(702, "numero_protocolo").toString(), QStringLiteral("950000000000777"));
    EXPECT_EQ(coluna(702, "to_char(data_autorizacao, 'YYYY-MM-DD HH24:MI:SS')").toString(), QStringLiteral("2026-12-10 09:15:00"));
    // The rejected one: back in editing in normal form and discarded at the server.
    EXPECT_EQ(situacao(703), QStringLiteral("D"));
    EXPECT_EQ(coluna(703, "forma_emissao").toInt(), 1);
    // Only the rejected 703 is discarded at the server. The key field is spelt chaveNota in this
    // request, but ChaveNota in cancellation and closing.
    const auto descartes = chamadas(QStringLiteral("descarta"));
    ASSERT_EQ(descartes.size(), 1);
    EXPECT_EQ(descartes[0].campo(QStringLiteral("chaveNota")), kChave703);
}

TEST_F(CicloMDFeTest, CancellationAnswered135IsRecordedAnd101LeavesProcessing)
{
    autoriza(701);
    // In a form body "&" starts a new field and "=" ends a name. Sent raw, this text would be cut
    // at "devolvida" and leave a fourth field, which is why the number of fields is checked too.
    const QString justificativa = QStringLiteral("Carga devolvida & frete refeito = outro MDF-e");
    QString mensagem;
    ciclo->cancelarMDFe(701, justificativa, &mensagem);
    const auto cancela = chamadas(QStringLiteral("cancela"));
    ASSERT_EQ(cancela.size(), 1);
    // Each field encoded: the justification arrives whole, "&" and "=" inside it.
    EXPECT_EQ(cancela[0].campos.size(), 3);
    EXPECT_EQ(cancela[0].campo(QStringLiteral("ChaveNota")), kChave701);
    EXPECT_EQ(cancela[0].campo(QStringLiteral("Justificativa")), justificativa);
    // Date, "T", time and an offset with a colon, as in 2026-12-10T09:15:00-03:00. A time without
    // offset, or ending in "Z", does not match.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))
                    .match(cancela[0].campo(QStringLiteral("DHEvento"))).hasMatch())
        << cancela[0].campo(QStringLiteral("DHEvento")).toStdString();
    EXPECT_EQ(mensagem, QStringLiteral("Evento registrado e vinculado a MDF-e"));
    EXPECT_EQ(situacao(701), QStringLiteral("C"));
    EXPECT_EQ(coluna(701, "justificativa_cancelamento").toString(), justificativa);
    // The protocol is given by the server, so the row is compared with the server's own document.
    // 701 is the only one sent so far, hence position 0.
    EXPECT_EQ(coluna(701, "numero_protocolo_cancelamento").toString(), servidor.documentos().value(0).nprotcanc);
    EXPECT_EQ(coluna(701, "usuario_cancelamento").toString(), banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    // The event XML, read again by key: the CDATA removed, ending with the server's wrapper.
    const QString xml = ciclo->recuperarXMLCancelamentoMDFe(kChave701);
    EXPECT_TRUE(xml.startsWith(QLatin1String("<procCancMDFe"))) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith(QLatin1String("</procCancMDFe>"))) << xml.toStdString();
    ciclo->setarSituacaoMDFeCancelado(kChave701, 701);
    EXPECT_EQ(coluna(701, "xml_cancelamento").toString(), xml);
    EXPECT_FALSE(coluna(701, "data_cancelamento").isNull());

    // 101: the message raised, the manifest left in P with nothing of the cancellation recorded.
    autoriza(703);
    // From here the path answers every cancellation with this fixed text, so it has to come after
    // 701's real one. The first field is empty: 101 is the second and the reason the third.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"),
                      {200, QByteArray("|101|Rejeicao: Cancelamento de MDF-e fora de prazo")});
    // Written out instead of EXPECT_THROW because the message of the error is checked as well.
    // ADD_FAILURE is reached only when nothing was thrown.
    try {
        ciclo->cancelarMDFe(703, justificativa);
        ADD_FAILURE() << "no failure";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Rejeicao: Cancelamento de MDF-e fora de prazo"));
    }
    // It was authorised before the call, so the change to processing outlives the error.
    EXPECT_EQ(situacao(703), QStringLiteral("P"));
    EXPECT_TRUE(coluna(703, "numero_protocolo_cancelamento").isNull());
    EXPECT_TRUE(coluna(703, "justificativa_cancelamento").isNull());
}

TEST_F(CicloMDFeTest, ClosingAtTheEmittersStateAndMunicipalityAndAClosedOneRefused)
{
    autoriza(701);
    ciclo->gerenciaEncerramentoMDFe(seleciona({701}));
    const auto encerra = chamadas(QStringLiteral("encerra"));
    ASSERT_EQ(encerra.size(), 1) << log().toStdString();
    EXPECT_EQ(encerra[0].campo(QStringLiteral("ChaveNota")), kChave701);
    // Closing quotes the authorisation protocol that the send stored, so a manifest must have been
    // authorised first.
    EXPECT_EQ(encerra[0].campo(QStringLiteral("NumProtocolo")), coluna(701, "numero_protocolo").toString());
    EXPECT_EQ(encerra[0].campo(QStringLiteral("SequenciaEvento")), QStringLiteral("1"));
    // The expected day is the database's. In PostgreSQL current_date stays at the start of the
    // transaction, here the BEGIN of SetUp, however long the test runs.
    EXPECT_EQ(encerra[0].campo(QStringLiteral("DataEncerramento")),
              banco->scalar(QStringLiteral("SELECT to_char(current_date, 'YYYY-MM-DD')")).toString());
    // The municipality code below opens with these same two digits, so the two fields must
    // describe the same place.
    EXPECT_EQ(encerra[0].campo(QStringLiteral("CodUfEncerramento")), QStringLiteral("41"));
    EXPECT_EQ(encerra[0].campo(QStringLiteral("CodMunicipioEncerramento")), QStringLiteral("4106902"));
    EXPECT_EQ(situacao(701), QStringLiteral("E"));
    EXPECT_EQ(coluna(701, "numero_protocolo_encerramento").toString(), servidor.documentos().value(0).nprotenc);
    EXPECT_FALSE(coluna(701, "data_encerramento").isNull());
    EXPECT_EQ(coluna(701, "usuario_encerramento").toString(), banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    EXPECT_TRUE(log().contains(QStringLiteral("MDFe: 701 : Resultado: 135  Evento registrado e vinculado a MDF-e"))) << log().toStdString();

    // Closed: the warning, nothing posted; a stored closing date goes as it is.
    ciclo->gerenciaEncerramentoMDFe(seleciona({701}));
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"));
    EXPECT_EQ(chamadas(QStringLiteral("encerra")).size(), 1);
    autoriza(703);
    // The manifest stays authorised and only gains a date, so the closing is still allowed. The
    // time is dropped from the field: 2026-12-14 10:00:00 goes as 2026-12-14.
    banco->execute(QStringLiteral("UPDATE tulva_fis.mdfe SET data_encerramento = TIMESTAMP '2026-12-14 10:00:00' WHERE id_mdfe = 703"));
    ciclo->encerrarMDFe(703);
    // value(1) is the second closing of the test. If it were missing, value() would give an empty
    // request and a failed comparison instead of a crash.
    EXPECT_EQ(chamadas(QStringLiteral("encerra")).value(1).campo(QStringLiteral("DataEncerramento")), QStringLiteral("2026-12-14"));
}

TEST_F(CicloMDFeTest, TheXmlStoredAndExportedAndAnErrorReplyLeavesTheStoredOne)
{
    autoriza(701);
    // The folder and its files are removed when this object goes out of scope.
    QTemporaryDir pasta;
    ciclo->exportarXMLMDFe(kChave701, pasta.path());
    QFile arquivo(pasta.filePath(kChave701 + QStringLiteral(".xml")));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(platform::schemaErrors(QString::fromUtf8(arquivo.readAll()), kProcMDFe), QString());
    // A key the server does not hold: the error box and the raised text, and no file.
    EXPECT_THROW(ciclo->exportarXMLMDFe(kChave703, pasta.path()), platform::Error);
    EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Problemas ao exportar XML!\r")));
    EXPECT_FALSE(QFile::exists(pasta.filePath(kChave703 + QStringLiteral(".xml"))));
    // A key that is no key names no file outside the folder and asks nothing.
    servidor.limpaChamadas();
    // A key has 44 digits. The first text has 3 + 40 = 43 characters and climbs out of the folder,
    // the second is one digit short with 43, the third one too long with 45. The recorded requests
    // were cleared just above, since the two earlier exports may have left theirs.
    for (const QString& chave : {QStringLiteral("../") + kChave701.left(40), kChave701.left(43), kChave701 + QStringLiteral("1")}) {
        EXPECT_THROW(ciclo->exportarXMLMDFe(chave, pasta.path()), platform::Error) << chave.toStdString();
        EXPECT_TRUE(ui.texts().last().startsWith(QStringLiteral("Problemas ao exportar XML!\r"))) << chave.toStdString();
    }
    EXPECT_TRUE(chamadas(QStringLiteral("xml")).isEmpty());
    // The folder still holds just the file of the one good export.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{kChave701 + QStringLiteral(".xml")});

    // The XML consult answering an error: the stored XML kept, the reason in red.
    const QString antes = coluna(701, "arquivo_mdfe").toString();
    // Replaced only after autoriza has stored a good XML, so there is something to lose. The
    // status is still 200: the failure shows only in the body, which begins with EXCEPTION.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"), {200, QByteArray("EXCEPTION|EspdManMDFeException|Falha")});
    // Only the id and the key are filled in, enough to find the row and to name the document in
    // the log.
    console::TRetornoManager r;
    r.id_documento = 701;
    r.chaveAcesso = kChave701;
    ciclo->gravarXMLMDFe(r);
    EXPECT_EQ(coluna(701, "arquivo_mdfe").toString(), antes);
    EXPECT_TRUE(log().contains(QStringLiteral("XML do MDFe ") + kChave701 + QStringLiteral(" não recuperado"))) << log().toStdString();
}

TEST_F(CicloMDFeTest, TheStatusDisplayAndItsButton)
{
    QString mostrado;
    // The callback writes into a local of this test, so it must not be called once the test body
    // has ended.
    ciclo->exibirStatus = [&](const QString& resposta) { mostrado = resposta; };
    ciclo->atualizarStatusServicoMDFe();
    EXPECT_TRUE(mostrado.contains(QStringLiteral("MODOATUAL=Normal"))) << mostrado.toStdString();
    // A query disables the button and starts the timer together. Nothing in this test ends the
    // wait, so the second call below finds the button still disabled.
    EXPECT_FALSE(ciclo->controleStatus.atualizaHabilitado);
    EXPECT_TRUE(ciclo->controleStatus.timerAtivo);
    // While the button waits for its timer, no query leaves.
    ciclo->atualizarStatusServicoMDFe();
    // The one request is the first call's.
    EXPECT_EQ(chamadas(QStringLiteral("status")).size(), 1);
}
