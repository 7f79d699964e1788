// The NFS-e tab of the console on the `nfse` seed against the emission server's stand-in: the
// send of both layouts (batch header, the RPS stored, each handle consulted, the key asked with
// the handle's own RPS, the resolve's full address and city), an RPS the server already holds, the
// first empty handle, the discard of a rejected RPS, the resolve in two tries, the fixed status
// panel, the e-mail re-send and the boleto step's call point after the send.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/nfse/EnvioNFSe.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Programas.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
namespace console = tulva::fiscal_docs::console;
namespace nfse = tulva::fiscal_docs::nfse;
namespace nfe = tulva::fiscal_docs::nfe;
using Rps = host::ServicoNFSeLocal::Rps;

namespace {

// Fixture that runs the console against a real database session and two local emission servers.
// SetUp opens a transaction, seeds it and points the companies at the servers; a test then drives
// the window through noConsole and compares the table columns, the requests the servers recorded
// and the console's log. The anonymous namespace and the nfse:: prefix keep this class apart from
// the nfse::EnvioNFSe that it holds in envio.
class EnvioNFSe : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The transaction has to be open before the seed. The rows, the ports and what the console
        // writes on this session then vanish with the ROLLBACK in TearDown, so tests can reuse the
        // same fixed ids.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "nfse"});
        // The ports are known only once the servers are running, so they are written over the seed
        // here. Company 1 goes to servidor and any other company falls to the ELSE,
        // servidorBirigui, so a test picks its server through the company of the notes it opens.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = CASE codigo_empresa WHEN 1 THEN :um ELSE :b END"),
                        {{QStringLiteral("um"), QString::number(servidor.porta())},
                         {QStringLiteral("b"), QString::number(servidorBirigui.porta())}});
        // Built after the seed and the ports, so that whatever the window reads from the
        // parameters is already in place.
        janela = std::make_unique<console::TF_eDoc>(nullptr, Configuracao());
        nfe::InstalaNFe(*janela);
        fiscal_docs::printing::InstalaImpressao(*janela);
        // The installer's result is kept because the key hook on the next line is set through it.
        envio = nfse::InstalaNFSe(*janela);
        // Takes the place of the step that asks for the key. It records the RPS number it is
        // given, so a test can check both the order and the number of requests, and a run needs no
        // answer for it.
        envio->informaChave = [this](const QString& rps) { chavesPedidas << rps; };
    }
    void TearDown() override
    {
        // The shared object goes first, then the window, and the rollback comes last, so anything
        // they still do to the database while closing falls inside the transaction.
        envio.reset();
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    static console::ConfiguracaoEdoc Configuracao()
    {
        console::ConfiguracaoEdoc c;
        // A limit of 20 seconds; the other settings keep their defaults.
        c.tempoLimiteMs = 20000;
        return c;
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // The console opened on the given notes (key 10) with only `marcadas` ticked, `passo` run in it.
    void noConsole(const QList<int>& notas, const QList<int>& marcadas, const std::function<void(console::TF_eDoc&)>& passo)
    {
        bool rodou = false;
        // The handler has to be registered before gerenciarNFSe, because that call opens the modal
        // window and runs passo before it returns.
        ui.onModal([&](QDialog& d) {
            rodou = true;
            // The cast is unchecked, so the first modal to open after the registration must be the
            // console itself.
            auto& j = static_cast<console::TF_eDoc&>(d);
            platform::Query& q = *j.Q_NFSe;
            // Writes SEL on each row, ticked or not, so no earlier selection survives. With notes
            // 9101 and 9102 and marcadas {9102}, 9101 gets 0 and 9102 gets 1. The loop leaves the
            // cursor past the last row, so a step that works on the current note must locate it
            // first.
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.field(QStringLiteral("SEL")).setValue(marcadas.contains(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()) ? 1 : 0);
                q.post();
            }
            passo(j);
            return int(QDialog::Accepted);
        });
        QVariantList ids;
        for (int n : notas) ids << n;
        // Stores the ids under key 10, the same key handed to gerenciarNFSe on the next line; the
        // two numbers must agree.
        frame::GravaClausulaInNumeros(banco(), 10, ids);
        janela->gerenciarNFSe(10);
        // Catches a console that did not open, printing the messages shown instead. A fatal
        // assertion returns from this helper and not from the calling test, so the test's later
        // checks still run.
        ASSERT_TRUE(rodou) << ui.texts().join('\n').toStdString();
    }
    QString situacao(int id)
    {
        return banco().scalar(QStringLiteral("SELECT situacao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"), {{QStringLiteral("id"), id}})
            .toString();
    }
    // The statement must have an :id parameter and yield one value, since just the scalar result
    // is read.
    QString coluna(int id, const QString& sql)
    {
        return banco().scalar(sql, {{QStringLiteral("id"), id}}).toString();
    }
    // Filters by exact path and keeps the server's order, so index 0 is the first request recorded
    // for that operation. For "nfse/envia" it matches "/ManagerAPIWeb/nfse/envia".
    static QList<host::ServicoEmissaoLocal::Chamada> chamadas(const host::ServicoEmissaoLocal& s, const QString& caminho)
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : s.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/") + caminho) v << c;
        return v;
    }
    // Reads the memo of the live window, so it can be used after the modal has closed but not
    // after TearDown has reset janela.
    QString log() const { return janela->MemoProgresso->toPlainText(); }

    // Declared first and so destroyed last: the connection outlives the servers, the window and
    // the scripted answers.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    // The server is built with the login it expects, and loginAceito on a recorded call tells
    // whether the console sent it. The CNPJ and group are also the ones the cancellation test
    // expects in its request.
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"), QStringLiteral("faturamento"),
                                        QStringLiteral("senha-um")}};
    host::ServicoEmissaoLocal servidorBirigui{{QStringLiteral("22333444000155"), QStringLiteral("grupo 61"), QStringLiteral("birigui"),
                                               QStringLiteral("senha-61")}};
    std::unique_ptr<console::TF_eDoc> janela;
    std::shared_ptr<nfse::EnvioNFSe> envio;
    // Filled by the hook set in SetUp, one entry for each call.
    QStringList chavesPedidas;
};

} // namespace

TEST_F(EnvioNFSe, ACommonBatchIsSentFollowedByEachHandleAndAuthorised)
{
    noConsole({9101, 9102}, {9101, 9102}, [&](console::TF_eDoc& j) {
        EXPECT_EQ(j.lblAmbiente->text(), QString::fromUtf8("Produção"));
        EXPECT_EQ(j.lblSefaz->text(), QStringLiteral("-"));
        const QLabel* scan = j.findChild<QLabel*>(QStringLiteral("lblScan"));
        EXPECT_TRUE(scan && scan->text() == u"-") << "the contingency label";
        EXPECT_FALSE(j.comboModo->isEnabled());
        EXPECT_FALSE(j.lblInfoDataCertificado->text().isEmpty());
        j.btnEnvia->click();
    });
    // The certificate asked for the NFS-e family, with the company's city.
    const auto modo = chamadas(servidor, QStringLiteral("nfse/modo"));
    // The sizes are asserted before indexing, here and below, so a missing request ends the test
    // instead of reading outside the list.
    ASSERT_EQ(modo.size(), 1);
    EXPECT_EQ(modo[0].campo(QStringLiteral("nomecidade")), QStringLiteral("Campo Grande"));
    const auto envios = chamadas(servidor, QStringLiteral("nfse/envia"));
    ASSERT_EQ(envios.size(), 1) << log().toStdString();
    EXPECT_TRUE(envios[0].loginAceito);
    const QStringList lote = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lote.mid(0, 3), (QStringList{"formato=tx2", "padrao=TecnoNFSe", "nomecidade=Campo Grande"}));
    // The batch is the header and each note's stored RPS, in the selection's order.
    const QString rps9101 = coluna(9101, QStringLiteral("SELECT arquivo_tx2 FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"));
    const QString rps9102 = coluna(9102, QStringLiteral("SELECT arquivo_tx2 FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"));
    EXPECT_TRUE(rps9101.startsWith(QStringLiteral("INCLUIRRPS\r\nNumeroRps=15\r\n")));
    // The rest of the batch is joined again and compared as one text. An added line, a missing
    // break between the two RPS or a changed order would fail here.
    EXPECT_EQ(lote.mid(3).join(QStringLiteral("\r\n")), rps9101 + QStringLiteral("\r\n") + rps9102);
    // Each handle: consulted, its own RPS's key asked, resolved with the city as the server names
    // it, consulted again.
    EXPECT_EQ(chavesPedidas, (QStringList{"15", "16"}));
    const auto resolves = chamadas(servidor, QStringLiteral("nfse/resolve"));
    ASSERT_EQ(resolves.size(), 2);
    // The resolve names the city with its state joined to it, "Campo Grande" plus "MS" with no
    // space, unlike the plain name in the batch header and the mode request.
    EXPECT_EQ(resolves[0].campo(QStringLiteral("NomeCidade")), QStringLiteral("Campo GrandeMS"));
    EXPECT_EQ(resolves[0].campo(QStringLiteral("Handle")), QStringLiteral("701"));
    EXPECT_EQ(resolves[1].campo(QStringLiteral("Handle")), QStringLiteral("702"));
    EXPECT_TRUE(resolves[0].loginAceito);
    const auto consultas = chamadas(servidor, QStringLiteral("nfse/consulta"));
    // Two handles, each consulted before and after its resolve, make four requests.
    ASSERT_EQ(consultas.size(), 4);
    EXPECT_EQ(consultas[0].campo(QStringLiteral("Filtro")), QStringLiteral("handle=701"));
    // Compared as a whole string, so adding, dropping or moving a column of the request shows up
    // here.
    EXPECT_EQ(consultas[0].campo(QStringLiteral("Campos")),
              QStringLiteral("nprotocolo,idintegracao,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc"));
    for (int id : {9101, 9102}) EXPECT_EQ(situacao(id), QStringLiteral("A")) << id << log().toStdString();
    EXPECT_EQ(coluna(9101, QStringLiteral("SELECT numero_protocolo FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id")),
              QStringLiteral("NFSE-0001"));
    EXPECT_TRUE(log().contains(QStringLiteral("NFSe 15 adicionada ao lote."))) << log().toStdString();
    EXPECT_TRUE(log().contains(QStringLiteral("NFS-e: 15 : Autorizada"))) << log().toStdString();
}

// After the send the boleto step gets the tab's query of notes, which it reads again: the sent
// ones authorised.
TEST_F(EnvioNFSe, TheSendHandsTheTabsNotesToTheBoletoStep)
{
    QStringList recebidas;
    // The hook closes and reopens the query so that it sees the rows as stored at that moment. If
    // the step ran before the results were written, the list would not read "9101:A" and "9102:A".
    janela->processarBoletosNFe = [&](platform::Query& q) {
        q.close();
        q.open();
        for (q.first(); !q.eof(); q.next())
            recebidas << q.field(QStringLiteral("ID_NOTA_FISCAL")).asString() + u':' + q.field(QStringLiteral("SITUACAO")).asString();
    };
    noConsole({9101, 9102}, {9101, 9102}, [&](console::TF_eDoc& j) { j.btnEnvia->click(); });
    EXPECT_EQ(recebidas, (QStringList{"9101:A", "9102:A"})) << log().toStdString();
}

TEST_F(EnvioNFSe, ABiriguiBatchHasNoCommonLayoutLineAndResolvesWithItsCity)
{
    // These notes belong to a company other than 1, so their requests are looked for in
    // servidorBirigui.
    noConsole({9201, 9202}, {9201, 9202}, [](console::TF_eDoc& j) { j.btnEnvia->click(); });
    const auto envios = chamadas(servidorBirigui, QStringLiteral("nfse/envia"));
    ASSERT_EQ(envios.size(), 1) << log().toStdString();
    const QStringList lote = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    // This header has two lines and no padrao line, one fewer than the common layout.
    EXPECT_EQ(lote.mid(0, 2), (QStringList{"formato=tx2", "nomecidade=BIRIGUI"}));
    EXPECT_FALSE(lote.contains(QStringLiteral("padrao=TecnoNFSe")));
    // Three INCLUIRFATURA lines for two notes: the count does not follow the number of notes. The
    // search is for whole lines equal to that word, not for text inside a line.
    EXPECT_EQ(lote.count(QStringLiteral("INCLUIRFATURA")), 3);
    const auto resolves = chamadas(servidorBirigui, QStringLiteral("nfse/resolve"));
    ASSERT_EQ(resolves.size(), 2);
    // The batch header writes the city as BIRIGUI, while the resolve uses "Birigui" with "SP"
    // joined to it.
    EXPECT_EQ(resolves[0].campo(QStringLiteral("NomeCidade")), QStringLiteral("BiriguiSP"));
    EXPECT_EQ(chavesPedidas, (QStringList{"21", "22"}));
    for (int id : {9201, 9202}) EXPECT_EQ(situacao(id), QStringLiteral("A")) << id;
}

TEST_F(EnvioNFSe, AnRpsTheServerHoldsIsConsultedByItsNumberAndSeriesWithoutKeyOrResolve)
{
    // The values are, in order, the handle, the note's id, the RPS number, its series, the CNPJ,
    // the situation, the reason, the protocol and the authorisation date. The server thus holds
    // RPS 15 of note 9101 before the send begins.
    servidor.nfse().defineRps({QStringLiteral("650"), QStringLiteral("9101"), QStringLiteral("15"), QStringLiteral("1"),
                               QStringLiteral("12345678000190"), QStringLiteral("AUTORIZADA"), QStringLiteral("Autorizada"),
                               QStringLiteral("ABCD-XYZW"), QStringLiteral("16/03/2026 11:00:00")});
    noConsole({9101, 9102}, {9101, 9102}, [](console::TF_eDoc& j) { j.btnEnvia->click(); });
    const auto consultas = chamadas(servidor, QStringLiteral("nfse/consulta"));
    ASSERT_FALSE(consultas.isEmpty()) << log().toStdString();
    // The first consult identifies the RPS by CNPJ, number and series, since the console has no
    // handle for it at that point.
    EXPECT_EQ(consultas[0].campo(QStringLiteral("Filtro")), QStringLiteral("cnpj=12345678000190 and nrps=15 and serie=1"));
    EXPECT_EQ(consultas[0].campo(QStringLiteral("Visao")), QStringLiteral("TspdNFSe"));
    EXPECT_EQ(chavesPedidas, QStringList{"16"}); // only the new RPS
    const auto resolves = chamadas(servidor, QStringLiteral("nfse/resolve"));
    ASSERT_EQ(resolves.size(), 1);
    // RPS 15 keeps its own handle 650, so the first handle handed out by the send, 701, belongs to
    // note 9102.
    EXPECT_EQ(resolves[0].campo(QStringLiteral("Handle")), QStringLiteral("701"));
    EXPECT_EQ(situacao(9101), QStringLiteral("A"));
    // The protocol stored is the one the server already had, which shows that 9101 was settled by
    // the consult and not by a new authorisation.
    EXPECT_EQ(coluna(9101, QStringLiteral("SELECT numero_protocolo FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id")),
              QStringLiteral("ABCD-XYZW"));
    EXPECT_EQ(situacao(9102), QStringLiteral("A"));
}

TEST_F(EnvioNFSe, TheFirstEmptyHandleEndsTheReadingOfTheReply)
{
    servidor.nfse().defineRps({QStringLiteral("801"), QStringLiteral("9101"), QStringLiteral("15"), QStringLiteral("1"),
                               QStringLiteral("12345678000190"), QStringLiteral("AUTORIZADA"), {}, QStringLiteral("P801"),
                               QStringLiteral("16/03/2026 11:00:00")});
    // The second RPS is registered as authorised too. If the reading went on to the third line of
    // the reply, 9102 would end in A and the last check would fail.
    servidor.nfse().defineRps({QStringLiteral("802"), QStringLiteral("9102"), QStringLiteral("16"), QStringLiteral("1"),
                               QStringLiteral("12345678000190"), QStringLiteral("AUTORIZADA"), {}, QStringLiteral("P802"),
                               QStringLiteral("16/03/2026 11:00:00")});
    // A reply line is handle, note id and RPS number. Line one is complete, line two starts with
    // an empty handle and line three is complete again, so this tells stopping at the empty handle
    // from merely skipping it.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfse/envia"), {200, "801|9101|15\r\n|9102|16\r\n802|9102|16", 0});
    noConsole({9101, 9102}, {9101, 9102}, [](console::TF_eDoc& j) { j.btnEnvia->click(); });
    for (const auto& c : chamadas(servidor, QStringLiteral("nfse/consulta")))
        EXPECT_EQ(c.campo(QStringLiteral("Filtro")), QStringLiteral("handle=801"));
    EXPECT_EQ(situacao(9101), QStringLiteral("A"));
    EXPECT_EQ(situacao(9102), QStringLiteral("P")); // marked before the post, never read
}

TEST_F(EnvioNFSe, ARejectedRpsIsDiscardedAtTheServerAndTheNoteGoesBackToEditing)
{
    // Only the situation and the reason are filled in; the rest stays at its default. The result
    // is registered under the note's id, 9102, and applies when that note is sent.
    Rps rejeitada;
    rejeitada.situacao = QStringLiteral("REJEITADA");
    rejeitada.motivo = QStringLiteral("Tomador sem inscricao");
    servidor.nfse().defineResultado(QStringLiteral("9102"), rejeitada);
    // Both notes are listed but only 9102 is ticked, so it gets the first handle, 701.
    noConsole({9101, 9102}, {9102}, [](console::TF_eDoc& j) { j.btnEnvia->click(); });
    EXPECT_EQ(situacao(9102), QStringLiteral("D")) << log().toStdString();
    const auto descartes = chamadas(servidor, QStringLiteral("nfse/descarta"));
    ASSERT_EQ(descartes.size(), 1);
    // The discard sends the plain city name, without the state that the resolve adds.
    EXPECT_EQ(descartes[0].campo(QStringLiteral("NomeCidade")), QStringLiteral("Campo Grande"));
    EXPECT_EQ(descartes[0].campo(QStringLiteral("handle")), QStringLiteral("701"));
    // The handle was looked up by the company's CNPJ and the note's id.
    bool buscado = false;
    // The consults by handle made during the send are in the same list, so the loop looks for one
    // request that matches all three fields instead of relying on a position.
    for (const auto& c : chamadas(servidor, QStringLiteral("nfse/consulta")))
        buscado = buscado
                  || (c.campo(QStringLiteral("Campos")) == u"handle" && c.campo(QStringLiteral("limite")) == u"1"
                      && c.campo(QStringLiteral("Filtro")) == u"cnpj=12345678000190 and idintegracao=9102");
    EXPECT_TRUE(buscado);
    // The discard really removed the RPS: the server is left with none.
    EXPECT_TRUE(servidor.nfse().rps().isEmpty());
    EXPECT_TRUE(log().contains(QStringLiteral("NFS-e: 16 : Código   Tomador sem inscricao"))) << log().toStdString();
}

TEST_F(EnvioNFSe, ResolveFindsByIntegrationIdThenByRpsElseSendsTheNoteBackToEditing)
{
    // The three notes are put in processing, the situation a resolve starts from.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (9101, 9102, 9103)"));
    servidor.nfse().defineRps({QStringLiteral("901"), QStringLiteral("9101"), QStringLiteral("15"), QStringLiteral("1"),
                               QStringLiteral("12345678000190"), QStringLiteral("AUTORIZADA"), {}, QStringLiteral("P901"),
                               QStringLiteral("16/03/2026 11:00:00")});
    // Known only by its number and series.
    servidor.nfse().defineRps({QStringLiteral("902"), {}, QStringLiteral("16"), QStringLiteral("1"), QStringLiteral("12345678000190"),
                               QStringLiteral("AUTORIZADA"), {}, QStringLiteral("P902"), QStringLiteral("16/03/2026 11:05:00")});
    noConsole({9101, 9102, 9103}, {9101, 9102, 9103}, [](console::TF_eDoc& j) { j.btnResolve->click(); });
    EXPECT_EQ(situacao(9101), QStringLiteral("A")) << log().toStdString();
    EXPECT_EQ(situacao(9102), QStringLiteral("A"));
    EXPECT_EQ(coluna(9102, QStringLiteral("SELECT numero_protocolo FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id")),
              QStringLiteral("P902"));
    EXPECT_EQ(situacao(9103), QStringLiteral("D"));
    const QString l = log();
    EXPECT_TRUE(l.contains(QString::fromUtf8("NFSe 17\nConsultando primeira tentativa...\n  NFSe não localizada...\n"
                                             "Consultando segunda tentativa......\n  NFSe não localizada, envie-a novamente...")))
        << l.toStdString();
    QStringList filtros;
    for (const auto& c : chamadas(servidor, QStringLiteral("nfse/consulta"))) filtros << c.campo(QStringLiteral("Filtro"));
    // In the selection's order: 9103 was created first.
    EXPECT_EQ(filtros, (QStringList{"idintegracao=9103", "cnpj=12345678000190 and nrps=17 and serie=1", "idintegracao=9101",
                                    "idintegracao=9102", "cnpj=12345678000190 and nrps=16 and serie=1"}));
}

TEST_F(EnvioNFSe, TheTabsPreviewExportAndCancellationWorkOnTheNoteShownAndTheListStays)
{
    test::Programas programas;
    servidor.nfse().defineRps({QStringLiteral("655"), QStringLiteral("9103"), QStringLiteral("17"), QStringLiteral("1"),
                               QStringLiteral("12345678000190"), QStringLiteral("AUTORIZADA"), {}, QStringLiteral("QWER-TYUI"),
                               QStringLiteral("15/03/2026 10:00:00")});
    QTemporaryDir pasta;
    int linhas = 0;
    // No note is ticked, so the three buttons can only be working on the row that locate has made
    // current.
    noConsole({9101, 9102, 9103}, {}, [&](console::TF_eDoc& j) {
        ASSERT_TRUE(j.Q_NFSe->locate(QStringLiteral("ID_NOTA_FISCAL"), 9103));
        j.btnPreview->click();
        // The hand-over rewrote key 10 (the note's title: none); the list is still the one handed.
        EXPECT_EQ(j.Q_NFSe->recordCount(), 3);
        // The cursor is placed again before each action, so the test does not depend on where the
        // previous one left it.
        ASSERT_TRUE(j.Q_NFSe->locate(QStringLiteral("ID_NOTA_FISCAL"), 9103));
        // The answers are queued before the click, because the click does not return until its
        // dialogs have been answered.
        ui.answer(QMessageBox::Yes);
        ui.saveAs(pasta.path());
        j.btnExporta->click();
        ASSERT_TRUE(j.Q_NFSe->locate(QStringLiteral("ID_NOTA_FISCAL"), 9103));
        ui.answer(QMessageBox::Yes);
        // Registered from inside the console's own handler: the cancellation dialog opens as a
        // second modal while the first is still running.
        ui.onModal([](QDialog& d) {
            auto& c = static_cast<fiscal_docs::dialogs::TF_eDocCancelamento&>(d);
            c.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Servico nao prestado ao tomador"));
            c.B_OKClick();
            return int(QDialog::Accepted);
        });
        j.btnCancela->click();
        linhas = j.Q_NFSe->recordCount();
    });
    EXPECT_EQ(linhas, 3);
    const auto pdf = chamadas(servidor, QStringLiteral("nfse/imprime"));
    // The export and the cancellation add no print request; the single one comes from the preview.
    ASSERT_EQ(pdf.size(), 1) << log().toStdString();
    EXPECT_EQ(pdf[0].campo(QStringLiteral("NumRPS")), QStringLiteral("17"));
    EXPECT_EQ(programas.dados("abre_arquivo", 1).size(), 1);
    // The export names the file after the RPS number, 17, not after the note's id, 9103. The
    // folder is removed when pasta goes out of scope, so the check has to stay in this test.
    QFile xml(QDir(pasta.path()).filePath(QStringLiteral("17.xml")));
    EXPECT_TRUE(xml.exists()) << log().toStdString();
    const auto cancela = chamadas(servidor, QStringLiteral("nfse/cancela"));
    ASSERT_EQ(cancela.size(), 1) << log().toStdString() << ui.texts().join(u'\n').toStdString();
    EXPECT_EQ(cancela[0].campo(QStringLiteral("NomeCidade")), QStringLiteral("Campo Grande"));
    EXPECT_EQ(cancela[0].campo(QStringLiteral("SerieRPS")), QStringLiteral("1"));
    EXPECT_EQ(cancela[0].campo(QStringLiteral("NumRPS")), QStringLiteral("17"));
    EXPECT_EQ(cancela[0].campo(QStringLiteral("IDIntegracao")), QStringLiteral("9103"));
    EXPECT_EQ(cancela[0].campo(QStringLiteral("CNPJ")), QStringLiteral("12345678000190"));
    EXPECT_EQ(cancela[0].campo(QStringLiteral("Grupo")), QStringLiteral("grupo 1"));
    EXPECT_EQ(situacao(9103), QStringLiteral("C"));
    // The column holds the current day with the time at 00:00, so the cancellation stores a date
    // and no hour.
    EXPECT_EQ(coluna(9103, QStringLiteral("SELECT to_char(data_cancelamento, 'YYYY-MM-DD HH24:MI') FROM tulva_nfe.nota_fiscal "
                                          "WHERE id_nota_fiscal = :id")),
              QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(" 00:00"));
    EXPECT_TRUE(log().contains(QStringLiteral("Cancelamento de NFSe feito com sucesso!"))) << log().toStdString();
    // A note that was listed but not current keeps its situation.
    EXPECT_EQ(situacao(9101), QStringLiteral("D"));
}

TEST_F(EnvioNFSe, ReenviaEmailSendsOneRequestPerAddressWithTheNotesHandleAndRefusesANoteInEditing)
{
    servidor.nfse().defineRps({QStringLiteral("655"), QStringLiteral("9103"), QStringLiteral("17"), QStringLiteral("1"),
                               QStringLiteral("12345678000190"), QStringLiteral("AUTORIZADA"), {}, QStringLiteral("QWER-TYUI"),
                               QStringLiteral("15/03/2026 10:00:00")});
    // 9101 is in editing and 9103 is authorised. With both ticked, the first click is refused as a
    // whole and the message names RPS 15 alone.
    noConsole({9101, 9103}, {9101, 9103}, [&](console::TF_eDoc& j) {
        j.btnReenviaEmail->click();
        // value(0) yields an empty string when no message was shown, so the comparison fails
        // cleanly instead of reading outside the list.
        EXPECT_EQ(ui.texts().value(0), QStringLiteral("Para a(s) NFSe(s) 15 selecionada(s) não é permitido envio de email! Somente é "
                                                      "permitido enviar e-mail de NFSes Autorizadas ou Canceladas! "));
        platform::Query& q = *j.Q_NFSe;
        // Leaves 9103 as the single ticked note for the second attempt.
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger() == 9103 ? 1 : 0);
            q.post();
        }
        ui.answer(QMessageBox::Yes);
        j.btnReenviaEmail->click();
        EXPECT_TRUE(j.btnEnvia->isEnabled());
    });
    const auto emails = chamadas(servidor, QStringLiteral("nfse/email"));
    // Two requests in total: the recipient has two addresses, and the refused attempt sent
    // nothing.
    ASSERT_EQ(emails.size(), 2) << log().toStdString();
    QStringList enderecos;
    for (const auto& c : emails) {
        enderecos << c.campo(QStringLiteral("EmailTomador"));
        EXPECT_EQ(c.campo(QStringLiteral("Handle")), QStringLiteral("655"));
        EXPECT_EQ(c.campo(QStringLiteral("CNPJ")), QStringLiteral("12345678000190"));
        EXPECT_EQ(c.campo(QStringLiteral("NomeCidade")), QStringLiteral("Campo Grande"));
        EXPECT_EQ(c.campo(QStringLiteral("Assunto")), QString::fromUtf8("Envio de Nota de Serviço Eletronica - 17"));
    }
    EXPECT_EQ(enderecos, (QStringList{"a@um.com", "b@um.com"}));
    EXPECT_TRUE(log().contains(QString::fromUtf8("! Nota: 17 ! Destinatário :Tomador Um Ltda"))) << log().toStdString();
}
