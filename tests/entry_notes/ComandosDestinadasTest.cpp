// The console's destined-document commands on the real console: a mixed selection refused before
// the dialog, the manifest of marked NF-e through the dialog, the forced download, with the
// result log's lines. The destined tab's picture with its log into docs/entry_notes/.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/list/TF_Notas_Destinadas_Mde.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "support/ErrosCapturados.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace tulva;
using namespace Qt::StringLiterals;

namespace {

// Drives the destined-document commands by clicking the console's buttons and judges them by two
// traces: the text of the result log and the rows left in the database. The fixture puts documents
// 14161 to 14168 and company 81's settings back to a known state before each test, so a count of
// events or XML rows starts from zero for the documents the tests mark. A test then opens the
// list, marks rows through its query and clicks a command, with dialogs answered by a scripted
// handler. That handler must be in place before the click, since the dialog runs inside it.
class ComandosDestinadas : public test::ConsoleEntrada {
protected:
    static void SetUpTestSuite()
    {
        // The base suite comes first because the seed check uses the library's connection. The
        // query on 14161 stands for the whole seed: that row's presence decides whether it is
        // loaded.
        ConsoleEntrada::SetUpTestSuite();
        test::SemeiaSeFaltar(biblioteca->banco(), "destinadas_nota_entrada",
                             u"SELECT count(*) FROM tulva_fis.mde_consultaretorno WHERE id_mdeconsultaretorno = 14161"_s);
    }
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        // Events are tied to documents by access key, not by id, so the keys are looked up from
        // the destined rows. Leftover events would spoil the exact counts that Eventos() is
        // compared with.
        banco().execute(uR"(DELETE FROM tulva_nfe.historico_manifesto
                             WHERE chave_acesso IN (SELECT chave FROM tulva_fis.mde_consultaretorno
                                                     WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168))"_s);
        // XML rows of an earlier run would make the "nothing was stored" checks fail. Row 141660
        // is spared, as are the flags of document 14166 in the next statement, so both stay as
        // they were.
        banco().execute(uR"(DELETE FROM tulva_fis.mde_xmlnfe WHERE id_mde_xmlnfe <> 141660
                               AND chave IN (SELECT chave FROM tulva_fis.mde_consultaretorno
                                              WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168))"_s);
        banco().execute(uR"(UPDATE tulva_fis.mde_consultaretorno SET xml_download = 'N', xml_exportado = 'N', arquivo_xml_invalido = 'N'
                             WHERE id_mdeconsultaretorno BETWEEN 14161 AND 14168 AND id_mdeconsultaretorno <> 14166)"_s);
        // Company 81's state (MS) an hour behind.
        banco().execute(u"UPDATE tulva_mat.estado SET fuso = '-04:00' WHERE uf = 'MS'"_s);
        // Company 81's document-server login.
        banco().execute(uR"(INSERT INTO tulva_nfe.parametros (codigo_empresa) SELECT 81
                             WHERE NOT EXISTS (SELECT 1 FROM tulva_nfe.parametros WHERE codigo_empresa = 81))"_s);
        // The insert above adds a row only where there is none; this update then gives the same
        // login either way. Tests that blank a setting rely on it being restored here.
        banco().execute(uR"(UPDATE tulva_nfe.parametros SET xml_host = '127.0.0.1', xml_porta = '8095', xml_grupo = 'MATRIZ',
                                   xml_usuario = 'edoc', xml_senha = 'segredo-81', edoc_delimitador = '|'
                             WHERE codigo_empresa = 81)"_s);
    }
    // The destined list of the period with the rows of these ids marked.
    static void Marca(entry_notes::list::TF_Nota_Entrada_Novo& c, std::initializer_list<int> ids)
    {
        // Marks are edited and posted through the list's own query, so the console's rule on mixed
        // kinds acts as it does for a user: a posted mark may come back as 0. A failed ASSERT
        // leaves this helper but not the calling test.
        platform::Query& q = *c.Q_ImportaXML;
        for (int id : ids) {
            ASSERT_TRUE(q.locate(u"ID_MDECONSULTARETORNO"_s, id)) << id;
            q.edit();
            q.field(u"check"_s).setValue(1);
            q.post();
        }
    }
    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> AbreDestinadas()
    {
        auto c = Abre();
        PeriodoDosDocumentos(*c);
        // The destined tab must be current before the search runs, and the period set before both,
        // so that the search fills Q_ImportaXML with the seeded documents.
        c->pgPrincipal->setCurrentWidget(c->tsImportacaoXML);
        c->btnLocalizaClick();
        return c;
    }
    int Eventos()
    {
        // Counts events, not documents: two events on one key give 2. The join keeps events of
        // other documents out.
        return banco().scalar(uR"(SELECT count(*) FROM tulva_nfe.historico_manifesto h
                                    JOIN tulva_fis.mde_consultaretorno m ON m.chave = h.chave_acesso
                                   WHERE m.id_mdeconsultaretorno BETWEEN 14161 AND 14168)"_s)
            .toInt();
    }
};

TEST_F(ComandosDestinadas, AMixedSelectionIsRefusedBeforeTheDialogAndNothingIsSent)
{
    test::ScriptedUi ui;
    bool dialogo = false;
    // The handler would accept the dialog, so a dialog opened by mistake shows both in the flag
    // and, possibly, as events.
    ui.onModal([&dialogo](QDialog&) {
        dialogo = true;
        return int(QDialog::Accepted);
    });
    auto c = AbreDestinadas();
    // "Selecionar Todos" over NF-e and CT-e alike.
    c->b_SelecionarTodos->click();
    // A click on a disabled button does nothing, and the two checks after it would then hold
    // without the command having run.
    ASSERT_TRUE(c->b_mde->isEnabled());
    c->b_mde->click();
    EXPECT_FALSE(dialogo);
    EXPECT_EQ(Eventos(), 0);
    EXPECT_TRUE(c->redtResultado->toPlainText().endsWith(u"Não é permitido selecionar NF-e e CTe simultaneamente!"_s))
        << c->redtResultado->toPlainText().toStdString();
    // The password is in no line.
    EXPECT_FALSE(c->redtResultado->toPlainText().contains(u"segredo-81"_s));
}

TEST_F(ComandosDestinadas, MarkedNfeAreManifestedThroughTheDialogAndDownloaded)
{
    test::ScriptedUi ui;
    QStringList chavesDoDialogo;
    ui.onModal([&chavesDoDialogo](QDialog& d) {
        // The cast to a reference throws if another dialog opens, so the handler cannot read the
        // wrong window.
        auto& m = dynamic_cast<entry_notes::list::TF_Notas_Destinadas_Mde&>(d);
        chavesDoDialogo = m.Chaves();
        EXPECT_EQ(m.ComboBox1->count(), 4);
        EXPECT_EQ(m.edFuso->text(), u"-04:00"_s) << "company 81's state";
        m.ComboBox1->setCurrentIndex(1); // "Confirmação da Operação"
        // A justification is typed on purpose with an event that stores none; the query on the
        // history below expects it to be dropped.
        m.Memo2->setPlainText(u"não vai"_s);
        return int(QDialog::Accepted);
    });
    auto c = AbreDestinadas();
    Marca(*c, {14161, 14162});
    c->b_mde->click();
    // Stops here if the dialog never opened, since first() below needs a filled list.
    ASSERT_EQ(chavesDoDialogo.size(), 2);
    const QString log = c->redtResultado->toPlainText();
    EXPECT_TRUE(log.startsWith(u"Conectado no e-Doc (http://127.0.0.1:8095). CNPJ: "_s)) << log.toStdString();
    EXPECT_EQ(log.count(u"Operação executada com sucesso!"_s), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Chave: "_s + chavesDoDialogo.first()));
    EXPECT_EQ(Eventos(), 2);
    // DISTINCT folds equal events into one: two rows of event 1 with a null justification give
    // "1/-", while a stored text would give "1/não vai". The keys travel as one array literal,
    // "{key1,key2}", which works unquoted because they hold no commas.
    EXPECT_EQ(banco().scalar(uR"(SELECT string_agg(DISTINCT evento || '/' || COALESCE(justificativa, '-'), ',')
                                   FROM tulva_nfe.historico_manifesto WHERE chave_acesso = ANY (CAST(:c AS varchar[])))"_s,
                             {{u"c"_s, u"{"_s + chavesDoDialogo.join(u',') + u"}"_s}})
                  .toString(),
              u"1/-"_s);
    EXPECT_FALSE(c->ProgressBar1->isVisible());

    // No row is marked again, so the download works on the marks that outlived the manifest. One
    // document is exported and another is imported but fails its export; the closing line is still
    // written, as one received XML is enough for it.
    c->b_download->click();
    const QString baixa = c->redtResultado->toPlainText();
    EXPECT_TRUE(baixa.contains(u"XML exportado com sucesso!"_s)) << baixa.toStdString();
    EXPECT_TRUE(baixa.contains(u"XML Autorizado o uso da NF-e e importado com falha na exportação"_s)) << baixa.toStdString();
    EXPECT_TRUE(baixa.endsWith(u"Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada."_s))
        << baixa.toStdString();
    EXPECT_FALSE(c->ProgressBar1->isVisible());
    LarguraDaGrade(*c, *c->grd_ImportacaoXml, 640);
    test::SalvaRetrato(*c, "console-destinadas-log.png");
}

TEST_F(ComandosDestinadas, MarkingADocumentOfTheOtherKindUnmarksItWithTheRefusal)
{
    test::ScriptedUi ui;
    auto c = AbreDestinadas();
    platform::Query& q = *c->Q_ImportaXML;
    // Moves the list's cursor to the row before reading its mark. It uses EXPECT because a lambda
    // returning a value cannot hold an ASSERT.
    const auto marca = [&q](int id) {
        EXPECT_TRUE(q.locate(u"ID_MDECONSULTARETORNO"_s, id));
        return q.field(u"check"_s).asInteger();
    };
    // The order matters: 14161, an NF-e, is marked first and stands, so 14164, the CT-e, is the
    // one undone.
    Marca(*c, {14161, 14164});
    EXPECT_EQ(marca(14161), 1);
    EXPECT_EQ(marca(14164), 0) << "the CT-e marked beside an NF-e";
    EXPECT_EQ(c->redtResultado->toPlainText(), u"Não é permitido selecionar NF-e e CTe simultaneamente!"_s);
    // A second NF-e is kept; the mark-all command sets every mark without the rule.
    Marca(*c, {14162});
    EXPECT_EQ(marca(14162), 1);
    // The earlier refusal is cleared so that an empty log proves the mark-all command wrote
    // nothing.
    c->redtResultado->clear();
    c->b_SelecionarTodos->click();
    EXPECT_EQ(marca(14164), 1);
    EXPECT_TRUE(c->redtResultado->toPlainText().isEmpty());
}

TEST_F(ComandosDestinadas, NoMarkedRowNoKeyToDownloadAndAMissingSettingAreRefused)
{
    test::ScriptedUi ui;
    auto c = AbreDestinadas();
    c->b_mde->click();
    EXPECT_EQ(c->redtResultado->toPlainText(), u"Nenhuma nota foi selecionada para Manifestar!"_s);
    c->b_download->click();
    // Full equality also shows that the manifest's refusal is gone: the download starts its own
    // log.
    EXPECT_EQ(c->redtResultado->toPlainText(), u"Selecione no mímino 1 chave e no máximo 50 chaves."_s);
    // A missing server setting stops both before anything is sent.
    banco().execute(u"UPDATE tulva_nfe.parametros SET xml_host = NULL WHERE codigo_empresa = 81"_s);
    // The host was blanked after the console opened, so the refusals below show that the commands
    // read the settings when clicked.
    Marca(*c, {14161});
    c->b_mde->click();
    EXPECT_TRUE(c->redtResultado->toPlainText().endsWith(u"Atenção! Host não configurado!"_s)) << c->redtResultado->toPlainText().toStdString();
    c->b_download->click();
    EXPECT_EQ(c->redtResultado->toPlainText(), u"Atenção! Host não configurado!"_s);
    EXPECT_EQ(Eventos(), 0);
    EXPECT_EQ(banco().scalar(uR"(SELECT count(*) FROM tulva_fis.mde_xmlnfe x JOIN tulva_fis.mde_consultaretorno m ON m.chave = x.chave
                                  WHERE m.id_mdeconsultaretorno = 14161)"_s)
                  .toInt(),
              0);
}

} // namespace

// Company 81's login with its group blank and its user and delimiter unset: the manifest, the
// forced download and the manual load each write every missing setting in red, raise the error
// naming the CNPJ to the error form and stop: no event, no XML row, no request to the server.
TEST_F(ComandosDestinadas, MissingSettingsAreEachWrittenAndTheErrorStopsEveryCommandBeforeItSends)
{
    // The server starts before the settings are written because its port is known only once it
    // exists.
    host::ServicoEmissaoLocal servidor(host::ServicoEmissaoLocal::Login{u"22810000000181"_s, u"MATRIZ"_s, u"edoc"_s, u"segredo-81"_s});
    // A group of two blanks must count as missing, just as a null does. Host and password keep the
    // values from SetUp, so no line is expected for them.
    banco().execute(uR"(UPDATE tulva_nfe.parametros SET xml_porta = :porta, xml_grupo = '  ', xml_usuario = NULL, edoc_delimitador = NULL
                         WHERE codigo_empresa = 81)"_s,
                    {{u"porta"_s, QString::number(servidor.porta())}});
    const QString cnpj = banco().scalar(u"SELECT tulva.so_numero(cgc) FROM tulva_fis.empresa WHERE codigo_empresa = 81"_s).toString();
    // With an empty number, the prefix check on the log at the end would pass for any company.
    ASSERT_FALSE(cnpj.isEmpty());
    // A document the server would take, so that only the check keeps the manual load from sending it.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(u"14161.xml"_s);
    {
        // The inner block closes the file, and so flushes it, before a command can read it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(banco().scalar(uR"(SELECT s.arquivo_xml FROM tulva_fis.mde_servico_documento s
                                     JOIN tulva_fis.mde_consultaretorno m ON m.chave = s.chave
                                    WHERE m.id_mdeconsultaretorno = 14161)"_s)
                    .toString()
                    .toUtf8());
    }

    test::ScriptedUi ui;
    bool dialogo = false;
    ui.onModal([&dialogo](QDialog&) {
        dialogo = true;
        return int(QDialog::Accepted);
    });
    ui.saveAs(arquivo);
    test::ErrosCapturados erros;
    auto c = AbreDestinadas();
    Marca(*c, {14161, 14162});
    const QString linhas =
        u"Atenção! Grupo não configurado!\nAtenção! Usuario não configurado!\nAtenção! Delimitador não configurado!"_s;
    const QString erro = u"Atenção! Host não configurado para CNPJ "_s + cnpj;
    const struct {
        const char* comando;
        QPushButton* botao;
    } comandos[] = {{"manifest", c->b_mde}, {"download", c->b_download}, {"manual load", c->SpeedButton3}};
    for (const auto& k : comandos) {
        // Log and captured errors are emptied per command, so a silent command cannot pass on the
        // previous one's output.
        c->redtResultado->clear();
        erros.limpa();
        // Forced on because click() is ignored on a disabled button, whatever state the selection
        // or the previous command left it in.
        k.botao->setEnabled(true);
        k.botao->click();
        // Exact text: the three lines in this order and no connection line before them.
        EXPECT_EQ(c->redtResultado->toPlainText(), linhas) << k.comando;
        EXPECT_EQ(erros.textos(), QStringList{erro}) << k.comando;
        EXPECT_FALSE(c->ProgressBar1->isVisible()) << k.comando;
    }
    EXPECT_FALSE(dialogo) << "the manifest stops before its dialog";
    // One check after the loop covers all three commands, since the server's list of calls is not
    // cleared between them.
    EXPECT_TRUE(servidor.chamadas().isEmpty());
    EXPECT_EQ(Eventos(), 0);
    EXPECT_EQ(banco().scalar(uR"(SELECT count(*) FROM tulva_fis.mde_xmlnfe x JOIN tulva_fis.mde_consultaretorno m ON m.chave = x.chave
                                  WHERE m.id_mdeconsultaretorno IN (14161, 14162))"_s)
                  .toInt(),
              0);

    // Complete again: the same commands connect, the line without the password.
    banco().execute(uR"(UPDATE tulva_nfe.parametros SET xml_grupo = 'MATRIZ', xml_usuario = 'edoc', edoc_delimitador = '|'
                         WHERE codigo_empresa = 81)"_s);
    erros.limpa();
    // The marks set before the loop are still there, so the refused commands left the selection
    // usable once the settings are complete.
    c->b_download->click();
    EXPECT_TRUE(erros.textos().isEmpty()) << erros.ultimo().toStdString();
    const QString log = c->redtResultado->toPlainText();
    EXPECT_TRUE(log.startsWith(u"Conectado no e-Doc (http://127.0.0.1:"_s + QString::number(servidor.porta()) + u"). CNPJ: "_s + cnpj))
        << log.toStdString();
    EXPECT_FALSE(log.contains(u"segredo-81"_s));
}
