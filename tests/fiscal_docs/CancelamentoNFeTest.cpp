// The NF-e cancellation and export headless through the console, on real PostgreSQL against the
// emission server's stand-in: an authorised note cancelled as one unit (cancelar_nfe once with
// the dialog's values, C with the server's protocol, date and event XML), an answer other than C
// and a failure after the server's C leaving the database as it was, the occurrence bulletin,
// the refusals, a consult that finds C, the database-only cancellation of the print panel, and
// the XML export (keys, schema, a refused key, a note in D, the NFS-e export).
#include "CancelamentoSupport.h"

#include "fiscal_docs/console/ExportacaoXml.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/nfe/CancelamentoNFe.h"
#include "platform/XmlSchema.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace tulva;
using namespace tulva::fiscal_docs;
using test::ChaveCancelamento;

namespace {

// The dialog's step: the justification typed and "&OK".
std::function<int(QDialog&)> Confirma(const QString& justificativa)
{
    // The justification is captured by value, because the function runs later, when the dialog
    // opens. The cast is unchecked, so this step may only be queued where the next modal is the
    // cancellation dialog; with another dialog in its place the member access would be undefined
    // behaviour.
    return [justificativa](QDialog& d) {
        auto& c = static_cast<dialogs::TF_eDocCancelamento&>(d);
        c.MemoJustificativaCancelamento->setPlainText(justificativa);
        c.B_OKClick();
        return int(QDialog::Accepted);
    };
}

// Shared ground for the database tests below. The base class supplies the database, the local
// emission server, the scripted user answers and the console; this class adds ways to read a note
// back and to run the usual cancellation.
class Cancelamento : public test::ConsoleCancelamento {
protected:
    // Reads the four cancellation columns in a fixed order: 0 situation, 1 protocol, 2 date, 3
    // event XML. The date is formatted in SQL as text such as 17/03/2026 09:30:00, so it can be
    // compared directly with the string the server holds.
    QVariantList nota(int id)
    {
        const auto r = banco().exec(QStringLiteral("SELECT situacao, numero_protocolo_cancelamento, "
                                                   "to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS'), xml_cancelamento "
                                                   "FROM tulva_nfe.nota_fiscal WHERE id_nota_fiscal = :id"),
                                    {{QStringLiteral("id"), id}});
        return {r.value(0, 0), r.value(0, 1), r.value(0, 2), r.value(0, 3)};
    }
    // Looks the note up among the server's documents by its access key and returns a copy. An
    // unknown key gives a default document instead of a failure, so a test should assert something
    // about the result before comparing other fields with it.
    host::ServicoEmissaoLocal::Documento doServidor(int n) const
    {
        for (const auto& d : servidor.documentos())
            if (d.chave == ChaveCancelamento(n)) return d;
        return {};
    }
    // Cancels the marked notes through "Cancela", confirmed, with the justification.
    void cancela(const QList<int>& notas, const QString& justificativa = QStringLiteral("Cliente desistiu da compra"))
    {
        noConsole([&](console::TF_eDoc& j) {
            marca(j, notas);
            // The answer and the dialog step are queued before the click, because click() runs its
            // handlers before it returns and the questions come up inside it.
            ui.answer(QMessageBox::Yes);
            ui.onModal(Confirma(justificativa));
            j.btnCancela->click();
            // The progress text is copied while the console is still at hand; the tests read it
            // from the fixture after noConsole has returned.
            log = j.MemoProgresso->toPlainText();
        });
    }
    // Progress text of the last console run that copied it; it stays empty in tests that never do.
    QString log;
};

} // namespace

TEST_F(Cancelamento, AnAuthorisedNoteIsCancelledOnceWithTheDialogsValuesAndTheServersRecord)
{
    // The & and % are there on purpose: both are special in a form body, and an & sent raw would
    // end the field after "desistiu ".
    cancela({7105}, QStringLiteral("Cliente desistiu & pediu 100% de volta"));
    const host::ServicoEmissaoLocal::Documento d = doServidor(7105);
    // Asserted first, since a default document from doServidor would otherwise be the yardstick
    // for the protocol and date below.
    ASSERT_EQ(d.situacao, "CANCELADA");
    const QVariantList n = nota(7105);
    EXPECT_EQ(n[0].toString(), "C") << ui.texts().join('\n').toStdString() << log.toStdString();
    EXPECT_EQ(n[1].toString(), d.nprotcanc);
    EXPECT_EQ(n[2].toString(), d.dtCancelamento);
    // The event XML as the server wraps it, without the CDATA and cut at its closing tag.
    const QString xml = n[3].toString();
    EXPECT_TRUE(xml.startsWith("<procCancNFe")) << xml.toStdString();
    EXPECT_TRUE(xml.endsWith("</procCancNFe>")) << xml.toStdString();
    EXPECT_TRUE(xml.contains(d.nprotcanc));
    // cancelar_nfe once: reprint 0, the justification, the note's date, motive D, no reception nor
    // destination, the session's login (not the application role it took).
    const QStringList c = rotinas("cancelar_nfe");
    ASSERT_EQ(c.size(), 1) << c.join('\n').toStdString();
    const QStringList a = c[0].section(':', 1).split('|');
    ASSERT_EQ(a.size(), 7) << c[0].toStdString();
    EXPECT_EQ(c[0].section(':', 0, 0), "7105");
    EXPECT_EQ(a[0], "0");
    EXPECT_EQ(a[1], "Cliente desistiu & pediu 100% de volta");
    EXPECT_EQ(a[3], "D");
    EXPECT_EQ(a[4], "NULL");
    EXPECT_EQ(a[5], "NULL");
    EXPECT_EQ(a[6], banco().scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    // The server's cancel: each value encoded on its own in the body.
    const auto pedidos = chamadas("nfe/cancela");
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].campo("ChaveNota"), ChaveCancelamento(7105));
    EXPECT_EQ(pedidos[0].campo("Justificativa"), "Cliente desistiu & pediu 100% de volta");
    EXPECT_EQ(pedidos[0].campo("CNPJ"), "12345678000190");
    EXPECT_EQ(pedidos[0].campo("Grupo"), "grupo 1");
    // The raw body is checked as well as the decoded fields. A space may be written as %20 or as
    // +, both valid in form encoding, while & must be %26 and % must be %25 in either form.
    EXPECT_TRUE(pedidos[0].corpo.contains("Justificativa=Cliente%20desistiu%20%26%20pediu%20100%25%20de%20volta")
                || pedidos[0].corpo.contains("Justificativa=Cliente+desistiu+%26+pediu+100%25+de+volta"))
        << pedidos[0].corpo.toStdString();
    EXPECT_TRUE(log.contains("Cancelamento do documento " + ChaveCancelamento(7105) + " homologado.")) << log.toStdString();
    EXPECT_EQ(situacao(7112), "A") << "not selected";
}

TEST_F(Cancelamento, AnAnswerOtherThanCRollsBackTheDatabaseCancellationAndLeavesP)
{
    // The reply keeps HTTP status 200, so the refusal lies only in the body: the code has to read
    // the answer's content and can't rely on the transport status.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/cancela"), {200, "OK|573|Rejeicao: Duplicidade de evento"});
    cancela({7105});
    // P and not the earlier A: the move to P outlives the rollback, which undoes only the
    // cancellation itself. A note left in P can be settled later by a consult, as
    // AConsultThatFindsCRunsTheDatabaseCancellationOnce shows.
    EXPECT_EQ(situacao(7105), "P");
    // The record of routine calls is rolled back together with the transaction, so an empty list
    // means that no call to cancelar_nfe was committed, not that none was tried.
    EXPECT_EQ(rotinas("cancelar_nfe"), QStringList{});
    EXPECT_TRUE(nota(7105)[3].isNull());
    // One request shows that the refusal came from the server and not from a check made before it.
    EXPECT_EQ(chamadas("nfe/cancela").size(), 1);
    EXPECT_TRUE(log.contains("Rejeicao: Duplicidade de evento")) << log.toStdString();
}

TEST_F(Cancelamento, AFailureAfterTheServersCLeavesTheDatabaseAsItWas)
{
    // The consult says C with a date the database refuses: the record fails after the server's C.
    const QString linha = QStringLiteral("|%1|135|Evento registrado|CANCELADA|Nao||32/13/2026 25:00:00||7105|1|135999")
                              .arg(ChaveCancelamento(7105));
    // Only the consult's reply is replaced; the cancel request still gets the server's ordinary
    // answer. The date has day 32, month 13 and hour 25, so it can't be converted to a timestamp
    // and the failure falls in the recording step.
    servidor.substitui(QStringLiteral("/ManagerAPIWeb/nfe/consulta"), {200, linha.toUtf8()});
    cancela({7105});
    EXPECT_EQ(situacao(7105), "P");
    EXPECT_EQ(rotinas("cancelar_nfe"), QStringList{});
    // The protocol in the same reply was well formed, yet it isn't kept either: protocol, date and
    // situation are stored together or not at all.
    EXPECT_TRUE(nota(7105)[1].isNull());
    // contains() on a string list compares whole entries, so the message must match exactly,
    // including the \r between its two sentences.
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                                   "vermelho no campo \"Progresso\" !")))
        << ui.texts().join('\n').toStdString();
    // The missing event XML was said in the log, not stored silently.
    EXPECT_TRUE(log.contains("Não foi possível recuperar o XML do cancelamento da NFe " + ChaveCancelamento(7105))) << log.toStdString();
}

TEST_F(Cancelamento, ANoteWithAGoodsReturnOccurrenceIsLeftOutAndTheOthersCancelled)
{
    // This row alone ties note 7112 to a goods return. The two direct calls then confirm that
    // VerificaBO tells the notes apart before the console is tried with both.
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido) "
                                   "VALUES (1, 7112)"));
    EXPECT_TRUE(nfe::VerificaBO(banco(), 7112));
    EXPECT_FALSE(nfe::VerificaBO(banco(), 7105));
    cancela({7105, 7112});
    // The message shows the note number padded with zeros to eight digits: 7112 becomes 00007112.
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Nota fiscal [00007112] \rcontem Ocorrencia de Devolução não podendo ser cancelada!")))
        << ui.texts().join('\n').toStdString();
    EXPECT_EQ(situacao(7105), "C");
    EXPECT_EQ(situacao(7112), "A");
    // The assertion on the size also guards the index on the next line. A single request with the
    // key of 7105 shows that the excluded note never reached the server.
    ASSERT_EQ(chamadas("nfe/cancela").size(), 1);
    EXPECT_EQ(chamadas("nfe/cancela")[0].campo("ChaveNota"), ChaveCancelamento(7105));
}

TEST_F(Cancelamento, EachRefusalStopsBeforeTheServerAndLeavesTheNotes)
{
    // One refusal: the notes to mark, an optional preparation that runs once the console is open,
    // and the exact message expected. A %1 in the message is filled in later with the description
    // of a situation.
    struct Caso {
        const char* nome;
        QList<int> notas;
        std::function<void(console::TF_eDoc&)> prepara;
        QString mensagem;
    };
    // Order matters here. The manifest case inserts rows that the loop doesn't remove, so it has
    // to stay last; a case placed after it would start with 7105 already tied to a manifest. The
    // first case marks 7105 and 7101, and its message names only 7101, the note that isn't
    // authorised.
    const QList<Caso> casos = {
        {"not authorised", {7105, 7101}, {},
         QStringLiteral("Não é permitido o cancelamento da(s) nota(s) 7101 pois somente é permitido o cancelamento de notas fiscais "
                        "Autorizadas! ")},
        {"none", {}, {}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
        {"scan", {7105},
         [&](console::TF_eDoc&) { banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 3 WHERE id_nota_fiscal = 7105")); },
         QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
                        "Contigência SCAN ")},
        {"sigsif", {7105}, [](console::TF_eDoc& j) { j.V_ValidaSigSifApuracaoFechamentoAbate = true; },
         QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
                        "necessário reabra a apuração.!")},
        {"guide", {7105}, [](console::TF_eDoc& j) { j.V_ExistGuiaRecolhimento = true; },
         QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                        "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
                        "cancelamento.")},
        {"mdfe", {7105},
         [&](console::TF_eDoc&) {
             banco().execute(QStringLiteral("INSERT INTO tulva_fis.mdfe (id_mdfe, situacao) VALUES (91, 'A')"));
             banco().execute(QStringLiteral("INSERT INTO tulva_fis.mdfe_documento (id_mdfe, id_nota_fiscal, id_cte) VALUES (91, 7105, 0)"));
         },
         QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação \"%1\"!")},
    };
    for (const Caso& c : casos) {
        // Messages pile up over the whole test, so the count taken here lets mid(antes) look only
        // at those of the current case.
        const qsizetype antes = ui.texts().size();
        // This step is queued first and runs when gerenciarRomaneio opens the console further
        // down. All that needs the live console, from the preparation to the click, therefore
        // happens inside it.
        ui.onModal([&](QDialog& d) {
            auto& j = static_cast<console::TF_eDoc&>(d);
            // The first two cases have no preparation, and calling an empty std::function would
            // throw std::bad_function_call.
            if (c.prepara) c.prepara(j);
            marca(j, c.notas);
            // Only the manifest's refusal comes after the question and the dialog.
            if (c.mensagem.contains(u"MDFe")) {
                ui.answer(QMessageBox::Yes);
                ui.onModal(Confirma(QStringLiteral("Justificativa de teste")));
            }
            j.btnCancela->click();
            j.V_ValidaSigSifApuracaoFechamentoAbate = j.V_ExistGuiaRecolhimento = false;
            return int(QDialog::Accepted);
        });
        frame::GravaClausulaIn(banco(), 14, 71);
        janela->gerenciarRomaneio();
        // For the manifest case the description of situation A is taken from the database
        // function, cut to 100 characters, so the test doesn't repeat its wording.
        QString esperada = c.mensagem;
        if (esperada.contains(u"%1"))
            esperada = esperada.arg(banco().scalar(QStringLiteral("SELECT substr(tulva_nfe.descricao_situacao('A'), 1, 100)")).toString());
        EXPECT_TRUE(ui.texts().mid(antes).contains(esperada)) << c.nome << "\n" << ui.texts().mid(antes).join('\n').toStdString();
        // Still A, not P: these refusals come before the note is moved to P, unlike a refusal by
        // the server.
        EXPECT_EQ(situacao(7105), "A") << c.nome;
        EXPECT_EQ(chamadas("nfe/cancela").size(), 0) << c.nome;
        EXPECT_EQ(rotinas("cancelar_nfe"), QStringList{}) << c.nome;
        // Undoes the "scan" case, which sets the value to 3; left in place, it would carry over
        // into the cases that follow.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET forma_emissao = 1 WHERE id_nota_fiscal = 7105"));
    }
}

TEST_F(Cancelamento, AConsultThatFindsCRunsTheDatabaseCancellationOnce)
{
    // Sets up a cancellation left halfway: the note waits in P here, while the server will report
    // it as cancelled.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'P' WHERE id_nota_fiscal = 7112"));
    // doServidor returns a copy, so the changes take effect only when defineDocumento hands the
    // document back to the server.
    host::ServicoEmissaoLocal::Documento d = doServidor(7112);
    d.situacao = QStringLiteral("CANCELADA");
    d.nprotcanc = QStringLiteral("135260000007112");
    d.dtCancelamento = QStringLiteral("17/03/2026 09:30:00");
    servidor.defineDocumento(d);
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7112});
        j.btnResolve->click();
    });
    const QVariantList n = nota(7112);
    EXPECT_EQ(n[0].toString(), "C");
    EXPECT_EQ(n[1].toString(), "135260000007112");
    EXPECT_EQ(n[2].toString(), "17/03/2026 09:30:00");
    EXPECT_TRUE(n[3].toString().endsWith("</procCancNFe>"));
    const QStringList c = rotinas("cancelar_nfe");
    ASSERT_EQ(c.size(), 1) << c.join('\n').toStdString();
    // No dialog is answered in this test, so the justification is the one the program supplies
    // itself. The prefix stops before the date argument, which isn't checked here.
    EXPECT_TRUE(c[0].startsWith("7112:0|Erro na Digitação da Nota Fiscal|")) << c[0].toStdString();
    // The note is settled by asking about it; a second cancel request must not be sent.
    EXPECT_EQ(chamadas("nfe/cancela").size(), 0);
}

TEST_F(Cancelamento, ACompanyWithoutElectronicNotesIsCancelledInTheDatabaseOnlyFromThePrintPanel)
{
    // Note 905 belongs to the company without electronic notes, and its number is passed as the
    // last argument of noConsole to open the console on it.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 905"));
    noConsole(
        [&](console::TF_eDoc& j) {
            EXPECT_TRUE(j.BtnCancelaIntegral->isEnabled());
            ui.answer(QMessageBox::Yes);
            ui.onModal(Confirma(QStringLiteral("Nota impressa errada")));
            j.BtnCancelaIntegral->click();
            // The second run needs its own answer and its own dialog step, because the first pair
            // was meant for the button's click.
            ui.answer(QMessageBox::Yes);
            ui.onModal(Confirma(QStringLiteral("Formulário com defeito")));
            j.cancelarImpressao(1);
        },
        905);
    const QStringList c = rotinas("cancelar_nfe");
    ASSERT_EQ(c.size(), 2) << ui.texts().join('\n').toStdString();
    // The first argument tells the two runs apart: 0 for the full cancellation by the button, 1
    // for cancelarImpressao(1).
    EXPECT_TRUE(c[0].startsWith("905:0|Nota impressa errada|")) << c[0].toStdString();
    EXPECT_TRUE(c[1].startsWith("905:1|Formulário com defeito|")) << c[1].toStdString();
    // The server's whole list of calls is checked, not one path, so a request to any endpoint
    // would fail the test.
    EXPECT_EQ(servidor.chamadas().size(), 0) << "the emission server is not asked";
}

TEST_F(Cancelamento, ExportWritesEachNoteUnderItsKeyValidAgainstThePublishedPackage)
{
    QTemporaryDir pasta;
    // One note is now cancelled and the other authorised, so a single export covers both
    // situations in which it is allowed.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 7112"));
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7105, 7112});
        ui.answer(QMessageBox::Yes);
        // Stands in for the user's choice of folder and, like the answer, must be ready before the
        // click.
        ui.saveAs(pasta.path());
        j.btnExporta->click();
        log = j.MemoProgresso->toPlainText();
    });
    for (int n : {7105, 7112}) {
        QFile f(QDir(pasta.path()).filePath(ChaveCancelamento(n) + ".xml"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << n << " " << log.toStdString() << ui.texts().join('\n').toStdString();
        const QString xml = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(xml.contains("<chNFe>" + ChaveCancelamento(n) + "</chNFe>"));
        // An empty result means that the schema found no errors. Comparing the text itself with ""
        // makes a failing run print the errors.
        EXPECT_EQ(platform::schemaErrors(xml, QStringLiteral("nfe-PL_009_V4/procNFe_v4.00.xsd")).toStdString(), "") << n;
    }
    // Exactly two files, so nothing else, such as a temporary file, is left beside the notes.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(log.contains("Xml gerado com Sucesso no caminho: " + pasta.path())) << log.toStdString();
}

TEST_F(Cancelamento, ExportOfANoteInEditingAbortsBeforeAnyFileAndABadKeyIsRefused)
{
    QTemporaryDir pasta;
    noConsole([&](console::TF_eDoc& j) {
        // A single note in editing stops the export for 7105 too. No answer or folder is queued
        // for this click, because the refusal comes before either is asked for.
        marca(j, {7105, 7101});
        j.btnExporta->click();
        // A key that is not 44 digits never names a file.
        banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET chave_acesso = '../../x' WHERE id_nota_fiscal = 7112"));
        marca(j, {7112});
        ui.answer(QMessageBox::Yes);
        ui.saveAs(pasta.path());
        j.btnExporta->click();
    });
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("A(s) nota(s) 7101 selecionada(s) não podem ser exportadas! Somente é permitido "
                                                   "exportar XML de notas fiscais Autorizadas ou Canceladas! ")))
        << ui.texts().join('\n').toStdString();
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Problemas ao exportar XML!\rNome de arquivo inválido: ../../x")))
        << ui.texts().join('\n').toStdString();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 0);
    // Zero requests for both attempts: the malformed key is refused before the XML is fetched, not
    // just when the file is about to be written.
    EXPECT_EQ(chamadas("nfe/xml").size(), 0);

    struct Caso {
        QString chave;
        bool aceita;
    };
    // The one accepted key has 44 digits. The others have 43 digits, 45 digits, the right length
    // with a letter at the end, and a valid key behind a "..\" prefix, so neither length nor
    // digits alone would be enough as a check.
    for (const Caso& c : {Caso{ChaveCancelamento(7105), true}, Caso{ChaveCancelamento(7105).left(43), false},
                          Caso{ChaveCancelamento(7105) + "1", false}, Caso{ChaveCancelamento(7105).left(43) + "x", false},
                          Caso{"..\\" + ChaveCancelamento(7105), false}}) {
        // Refusal is signalled by an exception. When ArquivoXmlChave throws, the path comparison
        // is never made and the flag turns false; when it returns, the path must also be folder,
        // slash, key and ".xml".
        bool aceita = true;
        try {
            EXPECT_EQ(console::ArquivoXmlChave(pasta.path(), c.chave), pasta.path() + "/" + c.chave + ".xml");
        } catch (const std::exception&) {
            aceita = false;
        }
        EXPECT_EQ(aceita, c.aceita) << c.chave.toStdString();
    }
}

TEST_F(Cancelamento, TheNfseExportAsksForTheNotesNumberAndTheCompanysCity)
{
    QTemporaryDir pasta;
    noConsole([&](console::TF_eDoc& j) {
        // The sender is declared before the cancellation object that takes it, so it is also
        // destroyed after it.
        nfe::EnvioNFe envio(j);
        nfe::CancelamentoNFe c(j, envio);
        c.exportarXMLNFSe(7105, pasta.path());
    });
    const auto pedidos = chamadas("nfse/exportaxml");
    ASSERT_EQ(pedidos.size(), 1) << ui.texts().join('\n').toStdString();
    // The city is read from the company's record, so the test follows whatever the fixture data
    // holds. It must not be empty, or the comparison below could pass with a field that was never
    // filled.
    const QString cidade = banco().scalar(QStringLiteral("SELECT cidade FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toString();
    ASSERT_FALSE(cidade.isEmpty());
    // First and last number are the same, which narrows the range to this one note.
    EXPECT_EQ(pedidos[0].campo("NInicial"), "7105");
    EXPECT_EQ(pedidos[0].campo("NFinal"), "7105");
    EXPECT_EQ(pedidos[0].campo("NomeCidade"), cidade);
    EXPECT_EQ(pedidos[0].campo("DtInicial"), "16/03/2026");
    EXPECT_EQ(pedidos[0].campo("Tipo"), "EMISSAO");
    EXPECT_EQ(pedidos[0].campo("CNPJ"), "12345678000190");
    // This file is named after the note's number, not after a 44-digit access key as in the NF-e
    // export.
    QFile f(QDir(pasta.path()).filePath("7105.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains("<Numero>7105</Numero>")) << xml.toStdString();
    // The city is escaped before the comparison because the XML carries it escaped: an & in the
    // name would appear as &amp;.
    EXPECT_TRUE(xml.contains("<Cidade>" + cidade.toHtmlEscaped() + "</Cidade>")) << xml.toStdString();
}

// A plain TEST, since the function works on text alone and needs neither database nor console.
TEST(XmlCancelamento, TheServersCdataIsRemovedAndTheXmlCutAtItsClosingTag)
{
    struct Caso {
        QString resposta, xml;
    };
    // The first reply ends in "]]>" and a line break, and both go because the cut falls right
    // after </procCancNFe>. The second never closes its CDATA, so the cut can't depend on "]]>"
    // being there.
    for (const Caso& c : {Caso{"<![CDATA[<procCancNFe versao=\"1.00\"><a/></procCancNFe>]]>\r\n", "<procCancNFe versao=\"1.00\"><a/></procCancNFe>"},
                          Caso{"<![CDATA[<procCancNFe><a/></procCancNFe>", "<procCancNFe><a/></procCancNFe>"},
                          Caso{"<![CDATA[<procCancNFe><a/>]]>", ""}, Caso{"", ""}})
        EXPECT_EQ(nfe::XmlCancelamentoDaResposta(c.resposta), c.xml) << c.resposta.toStdString();
}

TEST_F(Cancelamento, TheTaxableUnitFlagIsOneWhenASingleItemDiffersFromItsUnit)
{
    // Note 7105 has one equal pair and one item without a commercial unit, which must not count as
    // a difference. Note 7112 has KG against CX in its second item, the only real difference.
    banco().execute(QStringLiteral("INSERT INTO tulva_nfe.nota_fiscal_item (id_item_nota, id_nota_fiscal, nitem, unidade, unidade_comercial) "
                                   "VALUES (1, 7105, 1, 'KG', 'KG'), (2, 7105, 2, 'KG', NULL), (3, 7112, 1, 'KG', 'KG'), "
                                   "(4, 7112, 2, 'KG', 'CX')"));
    noConsole([&](console::TF_eDoc& j) {
        marca(j, {7105});
        // The selection is read again after each marking, before the flag is worked out from it.
        // With 7105 alone the flag is 0; with 7112 added, that one item turns it to 1 for the
        // whole selection.
        j.selecionarNFe();
        j.definirImpressaoUnidadeTributada();
        marca(j, {7105, 7112});
        j.selecionarNFe();
        j.definirImpressaoUnidadeTributada();
    });
    const auto pedidos = chamadas("nfe/modo");
    QStringList flags;
    // Requests to this path that don't carry the field are skipped; a null value marks an absent
    // field, as distinct from one sent empty.
    for (const auto& c : pedidos)
        if (!c.campo("ImprimirUnidadeTributada").isNull()) flags << c.campo("ImprimirUnidadeTributada");
    EXPECT_EQ(flags, (QStringList{"0", "1"})) << ui.texts().join('\n').toStdString();
}

TEST_F(Cancelamento, ThePrintCheckOfCompaniesWithoutElectronicNotesAndThePrintedMarker)
{
    struct Caso {
        QList<int> notas;
        QString mensagem; // empty: accepted
    };
    // 7101 to 7151 inclusive makes 51 notes, one more than the limit of 50.
    QList<int> cinquentaEUma;
    for (int n = 7101; n <= 7151; ++n) cinquentaEUma << n;
    // Every note in the range except 7105 is put in editing, so 7105 is what makes the third case
    // fail. It is also among the 51, yet that case must report the limit, which shows that the
    // count is checked before the situation.
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 7101 AND 7151 AND id_nota_fiscal <> 7105"));
    const QList<Caso> casos = {
        {{}, QStringLiteral("Atenção! Selecione uma nota para prosseguir! ")},
        {cinquentaEUma, QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas")},
        {{7101, 7105}, QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!")},
        {{7101, 7102}, {}},
    };
    noConsole([&](console::TF_eDoc& j) {
        for (const Caso& c : casos) {
            marca(j, c.notas);
            const qsizetype antes = ui.texts().size();
            EXPECT_EQ(nfe::VerificaImpressaoSemEDoc(*j.selecionarNFe()), c.mensagem.isEmpty()) << c.mensagem.toStdString();
            // The new messages must equal the expected list exactly: one for a refusal, none for
            // an accepted selection.
            EXPECT_EQ(ui.texts().mid(antes), c.mensagem.isEmpty() ? QStringList{} : QStringList{c.mensagem});
        }
    });
    // 7101 was put in editing above, so the A on the next line is the work of this call.
    nfe::MarcaNotaImpressa(banco(), 7101);
    EXPECT_EQ(situacao(7101), "A");
}

TEST_F(Cancelamento, AFailingDatabaseCancellationOfACompanyWithoutElectronicNotesChangesNothing)
{
    banco().execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 905"));
    // This row makes cancelar_nfe fail for note 905 with the given text, the same text that is
    // looked for in the progress log below.
    banco().execute(QStringLiteral("INSERT INTO tulva_nfe.pkg_nota_fiscal_falha (rotina, id_nota, mensagem) "
                                   "VALUES ('cancelar_nfe', 905, 'Título já liquidado')"));
    noConsole(
        [&](console::TF_eDoc& j) {
            ui.answer(QMessageBox::Yes);
            ui.onModal(Confirma(QStringLiteral("Nota impressa errada")));
            j.BtnCancelaIntegral->click();
            log = j.MemoProgresso->toPlainText();
        },
        905);
    // The doubled quotes around Progresso belong to the expected text; the message for electronic
    // notes has single ones, so the two can't share a constant.
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a mensagem destacada em "
                                                   "vermelho no campo \"\"Progresso\"\" !")))
        << ui.texts().join('\n').toStdString();
    EXPECT_TRUE(log.contains("Título já liquidado")) << log.toStdString();
    // Back to A and not to P: with no server involved, nothing of the attempt is kept apart from
    // the rollback.
    EXPECT_EQ(situacao(905), "A");
    EXPECT_EQ(rotinas("cancelar_nfe"), QStringList{}) << "the failed call is rolled back with the rest";
}
