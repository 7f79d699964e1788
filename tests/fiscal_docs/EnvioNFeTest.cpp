// The NF-e send and resolve headless through the console, on real PostgreSQL against the
// emission server's stand-in: results applied per situation, the selection's refusals,
// contingency, the EPEC re-send, the authorised XML, automatic numbering, a server failing
// mid-batch, and resolve.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/nfe/EnvioNFe.h"
#include "fiscal_docs/nfe/EscritoresNFe.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/XmlSchema.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using console::TF_eDoc;

namespace {

// Schema of the authorised document, the note together with its protocol. schemaErrors returns an
// empty text when the XML conforms, so the tests compare its result with "".
const QString kProcNFe = QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd");

console::ConfiguracaoEdoc Configuracao()
{
    console::ConfiguracaoEdoc c;
    c.tempoLimiteMs = 20000;
    return c;
}

// The key of a romaneio note of company 1 (MS, CNPJ 12345678000190), model 55, form `forma`.
QString Chave(int nota, int forma = 1)
{
    // Builds the 44 digits: a fixed prefix of 25, the note in nine digits, the form in one and the
    // note again in nine. Note 7101 with form 1 gives the prefix, 000007101, 1, 000007101. SetUp
    // builds the same text in SQL, so the two must change together.
    return QStringLiteral("5026031234567800019055001%1%2%3").arg(nota, 9, 10, QChar(u'0')).arg(forma).arg(nota, 9, 10, QChar(u'0'));
}

// Fixture for the NF-e side of the console: one transaction per test, one emission server for
// company 1 and the window opened on romaneio 71. A test registers what the server should answer
// for a key, ticks notes with marca inside noConsole, and then checks the note's row, the package
// routines recorded in the database and the requests received.
class EnvioNFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), {"empresa", "edoc_console"});
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_porta = :porta WHERE codigo_empresa = 1"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // Gives notes 7101 to 7151 the key that Chave(nota) returns, so that a result registered
        // on the server under Chave(7102) is matched by the note the console sends.
        banco().execute(QStringLiteral(
            "UPDATE tulva_nfe.nota_fiscal SET chave_acesso = '5026031234567800019055001' || lpad(id_nota_fiscal::text, 9, '0') "
            "|| '1' || lpad(id_nota_fiscal::text, 9, '0') WHERE id_nota_fiscal BETWEEN 7101 AND 7151"));
        // Stores romaneio 71 under key 14 as the selection for gerenciarRomaneio. It is written
        // before the window opens, and again by the test that opens a second one.
        frame::GravaClausulaIn(banco(), 14, 71);
        janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
        nfe::InstalaNFe(*janela);
    }
    void TearDown() override
    {
        // The window goes before the rollback, so it closes while the transaction that holds its
        // rows is still open.
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    // Marks exactly the given notes on the romaneio tab.
    static void marca(TF_eDoc& j, const QList<int>& notas)
    {
        platform::Query& q = *j.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(notas.contains(q.field(QStringLiteral("ID_NOTA_FISCAL")).asInteger()) ? 1 : 0);
            q.post();
        }
    }
    // The console opened on romaneio 71 and `passo` run in it.
    void noConsole(const std::function<void(TF_eDoc&)>& passo)
    {
        // Registered before gerenciarRomaneio, which runs the modal and returns after it closes.
        // passo is copied into the handler.
        ui.onModal([passo](QDialog& d) {
            passo(static_cast<TF_eDoc&>(d));
            return int(QDialog::Accepted);
        });
        janela->gerenciarRomaneio();
        // Expects exactly one modal in this ui. A test that opens a console again therefore does
        // it without this helper.
        ASSERT_EQ(ui.modalRuns(), 1);
    }
    // Returns the row by position: 0 situation, 1 form of issue, 2 protocol, 3 authorisation date
    // as text, 4 XML and 5 the sending user. The tests index it directly, so the order of the
    // SELECT is part of its contract.
    QVariantList nota(int id)
    {
        const auto r = banco().exec(QStringLiteral("SELECT situacao, forma_emissao, numero_protocolo, "
                                                   "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), arquivo_nfe, "
                                                   "usuario_transmissao FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"),
                                    {{QStringLiteral("id"), id}});
        QVariantList v;
        for (int c = 0; c < 6; ++c) v << r.value(0, c);
        return v;
    }
    QString situacao(int id) { return nota(id).value(0).toString(); }
    // Lists the recorded calls of one package routine in the order they were made. An entry is the
    // note alone when there is no argument, as in "7104", or the note, a colon and the argument,
    // as in "7120:5:Falha na Sefaz".
    QStringList rotinas(const QString& rotina)
    {
        QStringList v;
        const auto r = banco().exec(QStringLiteral("SELECT id_nota || coalesce(':' || argumento, '') FROM tulva_nfe.pkg_nota_fiscal_chamada "
                                                   "WHERE rotina = :r ORDER BY ordem"),
                                    {{QStringLiteral("r"), rotina}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v;
    }
    // Same filter as on the NFS-e side but with the nfe/ part built in, so callers pass just the
    // operation, such as "envia".
    QList<host::ServicoEmissaoLocal::Chamada> chamadas(const QString& operacao) const
    {
        QList<host::ServicoEmissaoLocal::Chamada> v;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/nfe/") + operacao) v << c;
        return v;
    }
    // The documents of a batch text: its lines that are "INCLUIR".
    static int blocos(const QString& arquivo) { return int(arquivo.split(QStringLiteral("\r\n")).count(QStringLiteral("INCLUIR"))); }
    QString log() const { return janela->MemoProgresso->toPlainText(); }
    // Leaves the key empty. defineResultado receives the key as its own argument, but a document
    // given to defineDocumento needs chave filled in first.
    static host::ServicoEmissaoLocal::Documento resultado(const char* situacao, const char* cstat, const char* motivo)
    {
        host::ServicoEmissaoLocal::Documento d;
        d.situacao = QString::fromUtf8(situacao);
        d.cstat = QString::fromUtf8(cstat);
        d.motivo = QString::fromUtf8(motivo);
        return d;
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000190"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(EnvioNFe, ABatchAuthorisesRejectsAndDeniesOneNoteEach)
{
    // 7102 has a rejection waiting but is not ticked. The three blocks in the batch and the single
    // discard show that it stayed out.
    servidor.defineResultado(Chave(7102), resultado("REJEITADA", "539", "Rejeicao: Duplicidade de NF-e com diferenca na Chave"));
    servidor.defineResultado(Chave(7103), resultado("REJEITADA", "225", "Rejeicao: Falha no Schema XML"));
    servidor.defineResultado(Chave(7104), resultado("DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente"));
    QString logFinal;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7103, 7104});
        j.btnEnvia->click();
        logFinal = j.MemoProgresso->toPlainText();
        test::SalvaRetrato(j, QStringLiteral("console-envio-nfe.png"));
    });
    // Authorised: protocol and date from the result, the XML fetched by key (the consult carries
    // none), valid against the published package.
    const QVariantList a = nota(7101);
    EXPECT_EQ(a[0].toString(), "A");
    // The list is held in a local so that begin, end and the iterator found all belong to the same
    // container.
    const auto docs = servidor.documentos();
    const auto d7101 = std::find_if(docs.begin(), docs.end(), [](const auto& d) { return d.chave == Chave(7101); });
    ASSERT_NE(d7101, docs.end());
    EXPECT_EQ(a[2].toString(), d7101->protocolo);
    EXPECT_EQ(a[3].toString(), d7101->dtAutorizacao);
    EXPECT_TRUE(a[4].toString().contains(Chave(7101)));
    EXPECT_EQ(platform::schemaErrors(a[4].toString(), kProcNFe).toStdString(), "");
    // One XML request for three notes: the rejected and the denied one do not ask for it.
    EXPECT_EQ(chamadas("xml").size(), 1);
    EXPECT_EQ(chamadas("xml").value(0).campo("ChaveNota"), Chave(7101));
    // Rejected: discarded at the server, back to D with form 1 and an empty justification.
    EXPECT_EQ(situacao(7103), "D");
    ASSERT_EQ(chamadas("descarta").size(), 1);
    EXPECT_EQ(chamadas("descarta")[0].campo("chaveNota"), Chave(7103));
    // The entry reads as note 7103, form 1 and nothing after the last colon, which is the emptied
    // justification.
    EXPECT_TRUE(rotinas("setarformaemissao").contains("7103:1:")) << rotinas("setarformaemissao").join(' ').toStdString();
    // Denied: through the package's denial.
    EXPECT_EQ(situacao(7104), "G");
    EXPECT_EQ(rotinas("denegar_nfe_facade"), QStringList{"7104"});
    // Each note recorded its mode, went to P with its user and had its carrier rule checked.
    EXPECT_EQ(rotinas("validaregratransportadora"), (QStringList{"7101", "7103", "7104"}));
    // The login that sent it, not the application role the session took.
    EXPECT_EQ(nota(7101)[5].toString(), banco().scalar(QStringLiteral("SELECT trim(tulva.usuario_banco())")).toString());
    // The one batch: its number, the format, the three blocks; its results read by batch.
    ASSERT_EQ(chamadas("envia").size(), 1);
    // The batch text is the value of one form field, and its first line carries the batch number.
    const QString arquivo = chamadas("envia")[0].campo("arquivo");
    EXPECT_TRUE(arquivo.startsWith("NumLote=")) << arquivo.left(40).toStdString();
    EXPECT_TRUE(arquivo.contains("Formato=tx2"));
    EXPECT_EQ(blocos(arquivo), 3);
    ASSERT_EQ(chamadas("consulta").size(), 1);
    // "NumLote=" has eight characters, so mid(8) of the first line leaves the number. A batch that
    // opens with "NumLote=12" must be consulted with "lote=12".
    EXPECT_EQ(chamadas("consulta")[0].campo("Filtro"), "lote=" + arquivo.section('\r', 0, 0).mid(8));
    EXPECT_EQ(chamadas("consulta")[0].campo("Visao"), "TspdNFe");
    // The log: the steps, each note added and each result line.
    for (const char* linha : {"Montando lote de envio NFe...", "NFe 7101 adicionado ao lote.", "NFe 7104 adicionado ao lote.",
                              "Enviando Lote...aguardando retorno da SEFAZ", "Processando retorno..."})
        EXPECT_TRUE(logFinal.contains(QString::fromUtf8(linha))) << linha << "\n" << logFinal.toStdString();
    EXPECT_TRUE(logFinal.contains("Uso Denegado")) << logFinal.toStdString();
    EXPECT_EQ(situacao(7102), "D") << "not selected";
}

TEST_F(EnvioNFe, FiftyOneNotesAreRefusedBeforeAnyWrite)
{
    noConsole([&](TF_eDoc& j) {
        QList<int> todas;
        // 7101 to 7151 inclusive is 51 notes, one above the limit of 50.
        for (int n = 7101; n <= 7151; ++n) todas << n;
        marca(j, todas);
        j.btnEnvia->click();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s")));
    // No note in processing, no form recorded and no request sent: the limit is checked before the
    // first of these steps.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_nfe.nota_fiscal WHERE situacao = 'P'")).toInt(), 0);
    EXPECT_EQ(rotinas("setarformaemissao").size(), 0);
    EXPECT_EQ(chamadas("envia").size(), 0);
}

TEST_F(EnvioNFe, AnEmptySelectionOrNotesInTheWrongSituationAreRefused)
{
    noConsole([&](TF_eDoc& j) {
        marca(j, {});
        j.btnEnvia->click();
        // One note in the wrong situation is enough to refuse the selection; 7120, which could
        // have gone, stays in editing.
        marca(j, {7120, 7112}); // 7112 authorised
        j.btnEnvia->click();
        // The opposite case: a note in editing is refused by the resolve button.
        marca(j, {7120});
        j.btnResolve->click();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão "
                                                   "resolver caso tenha NFe em Processamento.")));
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o "
                                                   "botão enviar caso tenha NFe em Digitação.")));
    EXPECT_EQ(situacao(7120), "D") << ui.texts().join("\n").toStdString() << log().toStdString();
    EXPECT_EQ(chamadas("envia").size(), 0);
}

TEST_F(EnvioNFe, FsdaWithoutAReasonIsRefusedAndWithOneAcceptedInContingency)
{
    // REGISTRADA is not a final answer: the note is expected to stay in P with the form it was
    // sent in.
    servidor.defineResultado(Chave(7120), resultado("REGISTRADA", "999", "Emitida em contingencia"));
    QString logFinal;
    noConsole([&](TF_eDoc& j) {
        // Index 1 is the FS-DA mode, recorded below as form 5. No reason has been chosen yet, so
        // the first click must be refused.
        j.comboModo->setCurrentIndex(1);
        marca(j, {7120});
        j.btnEnvia->click();
        // Checked between the two clicks; after the second one the count would no longer show that
        // the first had been refused.
        EXPECT_EQ(chamadas("envia").size(), 0) << "refused without a reason";
        j.ComboBoxMotivoContingencia->setCurrentIndex(0);
        marca(j, {7120});
        j.btnEnvia->click();
        logFinal = j.MemoProgresso->toHtml();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")));
    EXPECT_EQ(chamadas("envia").size(), 1) << ui.texts().join("\n").toStdString() << log().toStdString();
    const QVariantList n = nota(7120);
    EXPECT_EQ(n[0].toString(), "P");
    EXPECT_EQ(n[1].toInt(), 5);
    // The reason is stored as the text of the item chosen in the combo, after the form:
    // "7120:5:Falha na Sefaz".
    EXPECT_EQ(rotinas("setarformaemissao").value(0), "7120:5:Falha na Sefaz");
    EXPECT_TRUE(logFinal.contains("NFe emitida em Contingência FS-DA")) << logFinal.toStdString();
}

TEST_F(EnvioNFe, AnEpecNoteIsDiscardedAndSentAgainAlone)
{
    // The server holds the note in EPEC (the key's form digit 4): P, discarded, sent again alone
    // with "ignorarmodo=true"; the re-send's P is kept without a further re-send.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET chave_acesso = :c WHERE id_nota_fiscal = 7106"),
                    {{QStringLiteral("c"), Chave(7106, 4)}});
    servidor.defineResultado(Chave(7106, 4), resultado("RECEBIDA", "124", "EPEC recebido"));
    noConsole([&](TF_eDoc& j) {
        // Index 3 is the EPEC mode, which ends up as form 4 in the note's row.
        j.comboModo->setCurrentIndex(3);
        j.ComboBoxMotivoContingencia->setCurrentIndex(0);
        marca(j, {7106, 7107});
        j.btnEnvia->click();
    });
    const auto envios = chamadas("envia");
    // Exactly two sends: the batch of two, then 7106 alone. A third would mean that the P returned
    // by the second send had started another round.
    ASSERT_EQ(envios.size(), 2);
    EXPECT_EQ(blocos(envios[0].campo("arquivo")), 2);
    EXPECT_FALSE(envios[0].campo("arquivo").contains("ignorarmodo"));
    EXPECT_EQ(blocos(envios[1].campo("arquivo")), 1);
    EXPECT_TRUE(envios[1].campo("arquivo").trimmed().endsWith("ignorarmodo=true"));
    EXPECT_TRUE(envios[1].campo("arquivo").contains(Chave(7106, 4)));
    // The discard carries the same key that the second send uses again.
    ASSERT_EQ(chamadas("descarta").size(), 1);
    EXPECT_EQ(chamadas("descarta")[0].campo("chaveNota"), Chave(7106, 4));
    EXPECT_EQ(situacao(7106), "P");
    // No result was registered for 7107, so the server's default answer applies, and the new send
    // of 7106 does not disturb it.
    EXPECT_EQ(situacao(7107), "A");
    EXPECT_EQ(nota(7106)[1].toInt(), 4);
}

TEST_F(EnvioNFe, AFailedXmlFetchKeepsTheNoteAuthorisedAndTheColumnAsItWas)
{
    // A failed XML request keeps the note authorised, leaves ARQUIVO_NFE as it was and says so
    // in red.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET arquivo_nfe = 'anterior' WHERE id_nota_fiscal = 7108"));
    // The failure comes with status 200 and is told only by the body, which starts with EXCEPTION,
    // then the error's class and its text. A check of the HTTP status alone would take this text
    // for the XML.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/xml"), {200, "EXCEPTION|EErroXml|XML indisponivel", 0});
    QString html;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7108});
        j.btnEnvia->click();
        html = j.MemoProgresso->toHtml();
    });
    EXPECT_EQ(situacao(7108), "A");
    EXPECT_EQ(nota(7108)[4].toString(), "anterior");
    EXPECT_TRUE(html.contains("XML indisponivel")) << html.toStdString();
}

TEST_F(EnvioNFe, TheXmlOfAResultLineIsCutAtItsClosingTagAndValid)
{
    // A result line that carries the XML after its fields: the text up to "</nfeProc>" is stored
    // and no XML request is made.
    const QString xml = host::ServicoEmissaoLocal::Fixture("nfe_autorizada.xml")
                            .replace("50260312345678000190550010000005011000005017", Chave(7109))
                            .remove(QLatin1Char('\r'))
                            .remove(QLatin1Char('\n'))
                            .trimmed();
    // The XML follows the last field, 123456789, with no separator, and is itself followed by "
    // lixo". Both ends therefore have to be found from the tags. Passing the two values in a
    // single arg call keeps a percent sign in the XML from being read as a place marker.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/consulta"),
                       {200,
                        QStringLiteral("135260000000001|%1|100|Autorizado o uso da NF-e|AUTORIZADA|Nao||"
                                       "|16/03/2026 10:00:00|7109|1||123456789%2 lixo")
                            .arg(Chave(7109), xml)
                            .toUtf8(),
                        0});
    noConsole([&](TF_eDoc& j) {
        marca(j, {7109});
        j.btnEnvia->click();
    });
    const QVariantList n = nota(7109);
    EXPECT_EQ(n[0].toString(), "A");
    EXPECT_EQ(n[2].toString(), "135260000000001");
    EXPECT_EQ(n[3].toString(), "16/03/2026 10:00:00");
    // The trailing " lixo" is gone; the schema check that follows would also fail if the digits
    // before the opening tag had been kept.
    EXPECT_TRUE(n[4].toString().endsWith("</nfeProc>"));
    EXPECT_EQ(platform::schemaErrors(n[4].toString(), kProcNFe).toStdString(), "");
    EXPECT_EQ(chamadas("xml").size(), 0);
}

TEST_F(EnvioNFe, AutomaticNumberingRefusesTheSend)
{
    // The server reports that it numbers the documents itself, which the console refuses because
    // its notes already have their numbers.
    servidor.setNumeroAutomatico("nfe", true);
    QString logFinal;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7110});
        j.btnEnvia->click();
        logFinal = j.MemoProgresso->toPlainText();
    });
    EXPECT_TRUE(logFinal.contains("O ducumento NF-e está com numeração")) << logFinal.toStdString();
    // Still in editing: the refusal comes before the note is marked as in processing.
    EXPECT_EQ(situacao(7110), "D");
    EXPECT_EQ(chamadas("envia").size(), 0);
    ASSERT_GE(chamadas("modo").size(), 1);
    // The setting is read through the mode request with GetConfig=1.
    EXPECT_EQ(chamadas("modo").last().campo("GetConfig"), "1");
}

TEST_F(EnvioNFe, AServerFailingMidBatchLeavesTheNotesInProcessing)
{
    // The send itself succeeds and the reading of its results fails, so the server has the batch
    // but the console does not know the outcome.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), {500, "falha", 0});
    QString logFinal;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7111, 7113});
        j.btnEnvia->click();
        logFinal = j.MemoProgresso->toPlainText();
        EXPECT_TRUE(j.btnEnvia->isEnabled()) << "the buttons come back";
    });
    EXPECT_EQ(chamadas("envia").size(), 1);
    // The notes must stay in P: putting them back in editing would allow a second send of
    // documents the server already holds, while P leaves them to the resolve.
    EXPECT_EQ(situacao(7111), "P");
    EXPECT_EQ(situacao(7113), "P");
    EXPECT_TRUE(logFinal.contains("500") || logFinal.contains("consulta")) << logFinal.toStdString();
}

TEST_F(EnvioNFe, ResolveOfNotesAuthorisedRejectedWithoutKeyAndWithAnExpiredCertificate)
{
    // Four notes in processing, one for each outcome; 7117 is left out of the first selection and
    // kept for the second opening.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal IN (7114, 7115, 7116, 7117)"));
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 7116"));
    // 7114 still in processing at the server, authorised by the resolve; 7115 rejected there.
    auto enviada = resultado("ENVIADA", "103", "Lote recebido com sucesso");
    enviada.chave = Chave(7114);
    servidor.defineDocumento(enviada);
    auto autorizada = resultado("AUTORIZADA", "100", "Autorizado o uso da NF-e");
    autorizada.protocolo = "135260000000777";
    autorizada.dtAutorizacao = "16/03/2026 12:00:00";
    autorizada.xml = host::ServicoEmissaoLocal::Fixture("nfe_autorizada.xml").replace("50260312345678000190550010000005011000005017", Chave(7114));
    servidor.defineResultado(Chave(7114), autorizada);
    auto rejeitada = resultado("REJEITADA", "225", "Rejeicao: Falha no Schema XML");
    rejeitada.chave = Chave(7115);
    servidor.defineDocumento(rejeitada);
    noConsole([&](TF_eDoc& j) {
        marca(j, {7114, 7115, 7116});
        j.btnResolve->click();
    });
    EXPECT_EQ(situacao(7114), "A");
    EXPECT_EQ(nota(7114)[2].toString(), "135260000000777");
    EXPECT_EQ(platform::schemaErrors(nota(7114)[4].toString(), kProcNFe).toStdString(), "");
    EXPECT_EQ(situacao(7115), "D");
    EXPECT_EQ(situacao(7116), "D");
    EXPECT_EQ(chamadas("resolve").size(), 1) << "the rejected note and the one without key are not resolved";
    // The key contains the note's number, so a request about 7116 would show those digits in its
    // query.
    for (const auto& c : servidor.chamadas()) EXPECT_FALSE(c.consulta.contains("7116")) << "no call for the keyless note";

    // An expired certificate: the note back to D, not discarded.
    auto pendente = resultado("ENVIADA", "103", "Lote recebido com sucesso");
    pendente.chave = Chave(7117);
    servidor.defineDocumento(pendente);
    // Again an error inside a reply of status 200, this time for the resolve.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/resolve"), {200, "EXCEPTION|ECertificado|Certificado vencido em 01/03/2026", 0});
    // Forgets the requests of the first opening, so the count of discards below concerns 7117
    // alone.
    servidor.limpaChamadas();
    // A fresh window, which needs its NF-e part installed again, and a ScriptedUi of its own for
    // the second modal.
    janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
    nfe::InstalaNFe(*janela);
    test::ScriptedUi segundo;
    QString logFinal;
    segundo.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, {7117});
        j.btnResolve->click();
        logFinal = j.MemoProgresso->toPlainText();
        return int(QDialog::Accepted);
    });
    // The selection is stored again before the second opening.
    frame::GravaClausulaIn(banco(), 14, 71);
    janela->gerenciarRomaneio();
    EXPECT_EQ(situacao(7117), "D");
    EXPECT_EQ(chamadas("descarta").size(), 0);
    EXPECT_TRUE(logFinal.contains("Certificado vencido")) << logFinal.toStdString();
}

TEST_F(EnvioNFe, ResolveOnlyInNormalMode)
{
    noConsole([&](TF_eDoc& j) {
        // Any mode other than the first is enough for the refusal; index 1 is FS-DA.
        j.comboModo->setCurrentIndex(1);
        marca(j, {7118});
        j.btnResolve->click();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")));
}

TEST(EscritoresNFe, EachSituationLetterHasItsWriter)
{
    using nfe::EscritorNFe;
    // Just the five one-letter codes have a writer. The server's own word REGISTRADA, an empty
    // text and an unknown letter all give Nenhum, so a situation that is not recognised writes
    // nothing.
    const std::pair<const char*, EscritorNFe> casos[] = {
        {"A", EscritorNFe::Autorizada}, {"G", EscritorNFe::Denegada},      {"C", EscritorNFe::Cancelada},
        {"P", EscritorNFe::Processamento}, {"D", EscritorNFe::Digitacao}, {"REGISTRADA", EscritorNFe::Nenhum},
        {"", EscritorNFe::Nenhum},         {"E", EscritorNFe::Nenhum},
    };
    for (const auto& [letra, escritor] : casos) EXPECT_EQ(nfe::EscritorDaSituacao(QString::fromUtf8(letra)), escritor) << letra;
}

// A carrier rule that fails stops the batch with its text; the notes already handed over stay
// in P for resolve and nothing was sent.
TEST_F(EnvioNFe, AFailingCarrierRuleStopsTheBatchAndLeavesTheNotesInProcessing)
{
    // A row in this table makes the named routine fail for the given note with the given text, so
    // the failure falls on the second of the three notes.
    banco().execute(QStringLiteral("INSERT INTO tulva_nfe.pkg_nota_fiscal_falha VALUES ('validaregratransportadora', 7102, "
                                   "'Transportadora sem RNTRC')"));
    QString logFinal;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7102, 7103});
        j.btnEnvia->click();
        logFinal = j.MemoProgresso->toPlainText();
    });
    EXPECT_TRUE(logFinal.contains("Problemas na Validação")) << logFinal.toStdString();
    EXPECT_TRUE(logFinal.contains("Transportadora sem RNTRC"));
    EXPECT_EQ(situacao(7101), "P");
    // 7102 is in P although its own rule failed, so the situation is written before the rule is
    // checked. 7103 comes after the failure and is not touched.
    EXPECT_EQ(situacao(7102), "P");
    EXPECT_EQ(situacao(7103), "D");
    EXPECT_EQ(chamadas("envia").size(), 0);
}

// After a send on the romaneio tab the carrier is told of the romaneio's notes, once the sent
// ones are authorised: the notes as the send left them, not as they were selected.
TEST_F(EnvioNFe, AnAuthorisedRomaneioNoteIsMailedToItsCarrierAfterTheSend)
{
    // The sender's address is also what the queries below use to find the notification.
    banco().execute(QStringLiteral("UPDATE tulva_fis.empresa SET mail_faturamento_saida = 'fat@empresa.com' WHERE codigo_empresa = 1"));
    // A template with one placeholder in the subject and one in the body; for romaneio 71 the
    // subject must become "Romaneio 71".
    banco().execute(QStringLiteral("INSERT INTO tulva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, texto) "
                                   "VALUES (97101, 3, 'Romaneio <sequencial_romaneio>', '<lista_dados_notas>')"));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (97101, 'TRANSP')"));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES (97101, 't@transp.com', 'FA')"));
    // The carrier has the sending of e-mail switched on and points to the template; its entity
    // supplies the address.
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
                                   "enviar_email_transportadora, id_auto_texto) VALUES (97101, 97101, 'TRANSP LTDA', 1, 97101)"));
    banco().execute(QStringLiteral("UPDATE tulva_ven.romaneio SET sequencial_transportadora = 97101 WHERE sequencial_romaneio = 71"));
    // Ties both notes to the romaneio, since the message lists the notes of the romaneio and not
    // the authorised ones alone.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET sequencial_romaneio = 71 WHERE id_nota_fiscal IN (7101, 7103)"));
    servidor.defineResultado(Chave(7103), resultado("REJEITADA", "225", "Rejeicao: Falha no Schema XML"));
    QString logFinal;
    noConsole([&](TF_eDoc& j) {
        marca(j, {7101, 7103});
        j.btnEnvia->click();
        logFinal = j.MemoProgresso->toPlainText();
    });
    ASSERT_EQ(situacao(7101), "A");
    const platform::Result n = banco().exec(
        QStringLiteral("SELECT destinatario, assunto, mensagem, chave FROM tulva.notificacao WHERE remetente = 'fat@empresa.com'"));
    ASSERT_EQ(n.rowCount(), 1) << logFinal.toStdString();
    EXPECT_EQ(n.value(0, 0).toString(), "t@transp.com");
    EXPECT_EQ(n.value(0, 1).toString(), "Romaneio 71");
    // The whole romaneio, the rejected note with it; the last selected note is the key.
    EXPECT_EQ(n.value(0, 2).toString().count("     Nota: "), 2);
    EXPECT_EQ(n.value(0, 3).toString(), "7103");
    EXPECT_TRUE(logFinal.contains("E-mail do Romaneio (71) enviado para Transportadora (TRANSP LTDA).")) << logFinal.toStdString();

    // On the NF-e tab no carrier is told.
    banco().execute(QStringLiteral("DELETE FROM tulva.notificacao WHERE remetente = 'fat@empresa.com'"));
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 7101"));
    ui.onModal([](QDialog& d) {
        // Nothing is ticked here: opened on a single note, the tab sends it as it is, which the A
        // below confirms.
        static_cast<TF_eDoc&>(d).btnEnvia->click();
        return int(QDialog::Accepted);
    });
    janela->gerenciarNFe(7101);
    EXPECT_EQ(situacao(7101), "A");
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao WHERE remetente = 'fat@empresa.com'")).toInt(), 0);
}
