// The console's CT-e tab on seed cte_tx2 against the emission server's stand-in: the CT-e of key
// 15 listed, "Envia" sending only the ticked one and ticking it again after, the selection checks
// refusing before any request, the empty tab refused; picture docs/edoc/cte.png.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/cte/InstalaCTe.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Soap.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "SeguradoraFake.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using console::TF_eDoc;

namespace {

// The literals hold accented text in UTF-8, which a Latin-1 conversion would turn into two
// characters per accented letter.
QString U(const char* s) { return QString::fromUtf8(s); }

// Each test works inside one transaction that TearDown rolls back, so the seed and a test's own
// UPDATE and INSERT statements need no undoing. Tests change the data first, register a handler
// for the window, then call gerenciarCTe().
class AbaCTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Opened before the seed, so that the rollback takes the seed away too.
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), "cte_tx2");
        banco().execute(QStringLiteral(R"(
            UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, edoc_grupo = 'grupo cte',
                   edoc_usuario = 'fretes', edoc_senha = 'senha-cte', edoc_delimitador = '|'
             WHERE codigo_empresa = 921)"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // These six numbers are what the tab may list; marcadosDepoisDe repeats them in its SQL,
        // so both lists have to change together.
        frame::GravaClausulaInNumeros(banco(), 15, {701, 702, 703, 704, 705, 706});
        console::ConfiguracaoEdoc c;
        c.tempoLimiteMs = 20000;
        janela = std::make_unique<TF_eDoc>(nullptr, c);
        cte::InstalaCTe(*janela);
    }
    void TearDown() override
    {
        // The window goes first, so that none of its queries is still open on data the rollback
        // removes.
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Reads the table itself, so a check on it does not depend on what the grid shows.
    QString situacao(qint64 id)
    {
        return banco().scalar(QStringLiteral("SELECT situacao FROM tulva_fis.cte WHERE id_cte = :id"), {{QStringLiteral("id"), id}})
            .toString();
    }
    // Sets the tick on all rows, not just the given ones: the ticks the query made by itself are
    // cleared, and an empty list leaves nothing ticked. Goes through the tab's own query and
    // leaves its cursor at the end.
    static void marca(TF_eDoc& j, const QList<qint64>& ids)
    {
        platform::Query& q = *j.Q_Cte;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(ids.contains(q.field(QStringLiteral("ID_CTE")).asInteger()) ? 1 : 0);
            q.post();
        }
    }
    // Numbers come in the tab's row order. The lists are compared as sequences, so that order has
    // to agree with the ORDER BY numero_documento in marcadosDepoisDe.
    static QList<qint64> marcados(TF_eDoc& j)
    {
        QList<qint64> l;
        platform::Query& q = *j.Q_Cte;
        for (q.first(); !q.eof(); q.next())
            if (q.field(QStringLiteral("SEL")).asInteger() == 1) l << q.field(QStringLiteral("ID_CTE")).asInteger();
        return l;
    }
    // What the tab shows ticked after an operation on `selecao`: every CT-e its query ticks by
    // itself (in P or D, of a category not manual) and the selection again, by number.
    QList<qint64> marcadosDepoisDe(const QList<qint64>& selecao)
    {
        // A CT-e without category finds no row in the LEFT JOIN; coalesce makes it count as not
        // manual. An authorised CT-e comes in through the ids alone.
        const platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT c.id_cte FROM tulva_fis.cte c LEFT JOIN tulva_fis.categoria_cte k ON k.id_categoria_cte = c.id_categoria_cte
             WHERE c.id_cte IN (701, 702, 703, 704, 705, 706) AND c.fechado = 1
               AND ((c.situacao IN ('P', 'D') AND coalesce(k.documento_manual, 0) = 0) OR c.id_cte = ANY(CAST(:ids AS numeric[])))
             ORDER BY c.numero_documento)"),
                                                {{QStringLiteral("ids"), platform::arrayLiteral(QVariantList(selecao.begin(), selecao.end()))}});
        QList<qint64> l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toLongLong();
        return l;
    }
    // Counts requests by path, whatever was answered; a refusal by the window itself shows as 0.
    int envios() const
    {
        int n = 0;
        for (const auto& c : servidor.chamadas()) n += c.caminho == u"/ManagerAPIWeb/cte/envia";
        return n;
    }

    // Members are destroyed in reverse order, so the database connection, declared first, outlives
    // the window, the server and the scripted answers.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("12345678000195"), QStringLiteral("grupo cte"),
                                        QStringLiteral("fretes"), QStringLiteral("senha-cte")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

TEST_F(AbaCTeTest, SendsTheTickedCTeAndTicksItAgain)
{
    int linhas = 0;
    QList<qint64> depois;
    QString log;
    // Registered before gerenciarCTe(), since it has to be in place when the window opens. It
    // plays the user while the window is up and carries results out in locals for the checks that
    // follow.
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        EXPECT_EQ(j.PageControl->currentWidget(), j.TabSheetCTe);
        linhas = j.Q_Cte->recordCount();
        // Also unticks 701, which is in D; that it is still D at the end shows that the unticked
        // one was not sent.
        marca(j, {702});
        j.btnEnvia->click();
        depois = marcados(j);
        log = j.MemoProgresso->toPlainText();
        test::SalvaRetrato(j, QStringLiteral("cte.png"));
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    // Without a run of the handler the locals would hold their initial values, so the test stops
    // here instead of comparing them.
    ASSERT_EQ(ui.modalRuns(), 1);
    EXPECT_EQ(linhas, 6);
    EXPECT_EQ(envios(), 1);
    EXPECT_EQ(situacao(702), U("A"));
    EXPECT_EQ(situacao(701), U("D"));
    // The tab read again ticks what it ticks by itself, and the sent CT-e, now authorised, is
    // ticked again.
    EXPECT_EQ(depois, marcadosDepoisDe({702}));
    // More than one number guards the comparison above: with 702 alone it would not show that the
    // query's own ticks come back.
    EXPECT_GT(depois.size(), 1);
    EXPECT_TRUE(log.contains(U("CTe 702 enviado a SEFAZ."))) << log.toStdString();
}

TEST_F(AbaCTeTest, SelectionChecksRefuseBeforeAnyRequest)
{
    // Puts 701 outside D, where the seed has it, so that the send check has something to refuse.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'P' WHERE id_cte = 701"));
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, {});
        j.btnEnvia->click();
        // A mixed selection: 702 alone could be sent, as the first test shows, but 701 in P makes
        // the whole selection fail, and 702 has to stay in D.
        marca(j, {701, 702});
        j.btnEnvia->click();
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    EXPECT_EQ(envios(), 0);
    // Both refusals happen in one run of the window, so the texts are joined and searched for each
    // message.
    const QString textos = ui.texts().join(u'\n');
    EXPECT_TRUE(textos.contains(U("Atenção! Selecione um CTe para prosseguir! "))) << textos.toStdString();
    EXPECT_TRUE(textos.contains(U("Atenção! Somente é permitido enviar CTe fechado e em Digitação!"))) << textos.toStdString();
    EXPECT_EQ(situacao(702), U("D"));
}

TEST_F(AbaCTeTest, NoClosedCTeNoWindow)
{
    // With no closed CT-e the list is empty although key 15 still holds six numbers. No handler is
    // registered, because the window must not open.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET fechado = 0"));
    janela->gerenciarCTe();
    EXPECT_EQ(ui.modalRuns(), 0);
    EXPECT_TRUE(ui.texts().join(u'\n').contains(U("Nenhum documento eletrônico (Próprio) a ser gerenciado")));
}

TEST_F(AbaCTeTest, CancelsTheTickedCTeWithTheDialogsJustification)
{
    // Cancelling needs an authorised CT-e; 702 is left as seeded to serve as the refused one.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'A', numero_protocolo = '135260000000001' "
                                   "WHERE id_cte = 701"));
    host::ServicoEmissaoLocal::Documento d;
    d.chave = test::ChaveAcesso(U("35"), U("2612"), U("12345678000195"), U("57"), U("1"), U("701"), U("1"), U("701"));
    d.situacao = QStringLiteral("AUTORIZADA");
    d.cstat = QStringLiteral("100");
    d.numero = QStringLiteral("701");
    servidor.defineDocumento(d);
    // 701's registration with the insurer is cancelled after it.
    test::SeguradoraFake seguradora;
    // Set before the window opens, as the cancel click leads to the insurer's request within the
    // same call.
    seguradora.responde(test::EnvelopeAverbacao(U(
        "<Retorno><AVERBADO><NUMDOC>701</NUMDOC><PROTOCOLO><DATA>19/12/2026</DATA><HORA>09:00:00</HORA>"
        "<PROTOCOLONUMERO>AV-701</PROTOCOLONUMERO></PROTOCOLO></AVERBADO></Retorno>")));
    // The registration has to exist, in state A and with an insurer that uses the web service, for
    // the cancellation to have something to pass on. Its number is the one in the scripted reply.
    banco().execute(U("INSERT INTO tulva_fis.seguradora (id_seguradora, nome, utiliza_web_service) VALUES (71, 'SEGURADORA', 1)"));
    banco().execute(U("INSERT INTO tulva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, "
                      "numero_averbacao, situacao_averbacao) VALUES (7011, 701, 4, 71, 'AV-701', 'A')"));
    ui.onModal([&](QDialog& console) {
        auto& j = static_cast<TF_eDoc&>(console);
        // A CT-e not authorised is refused before the question.
        marca(j, {702});
        j.btnCancela->click();
        marca(j, {701});
        // The answer and the handler for the dialog must both wait ready before the click: the
        // question and the dialog come up inside click(), which returns after they are closed.
        ui.answer(QMessageBox::Yes);
        // Registered from within the console's handler, so it serves the next modal window, the
        // cancellation dialog, and not the console.
        ui.onModal([](QDialog& dialogo) {
            auto& c = static_cast<dialogs::TF_eDocCancelamento&>(dialogo);
            c.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Frete emitido em duplicidade"));
            // Runs the dialog's own OK step on the typed text; returning Accepted alone would skip
            // it.
            c.B_OKClick();
            return int(QDialog::Accepted);
        });
        j.btnCancela->click();
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    EXPECT_TRUE(ui.texts().join(u'\n').contains(U("Não é permitido o cancelamento da(s) CTe(s) 702")));
    EXPECT_EQ(situacao(701), U("C"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT justificativa_cancelamento FROM tulva_fis.cte WHERE id_cte = 701")).toString(),
              U("Frete emitido em duplicidade"));
    int cancelas = 0;
    for (const auto& c : servidor.chamadas()) cancelas += c.caminho == u"/ManagerAPIWeb/cte/cancela";
    // One request for two clicks: the refused click on 702 sent nothing.
    EXPECT_EQ(cancelas, 1);
    // Stops before pedidos()[0] is read from an empty list.
    ASSERT_EQ(seguradora.pedidos().size(), 1u);
    // The insurer is sent the same cancellation XML that the CT-e's row holds.
    EXPECT_EQ(platform::SoapParseBody(seguradora.pedidos()[0].corpo).childText(U("xmlCTe")),
              banco().scalar(U("SELECT coalesce(xml_cancelamento, '') FROM tulva_fis.cte WHERE id_cte = 701")).toString());
    EXPECT_EQ(banco().scalar(U("SELECT situacao_averbacao FROM tulva_fis.cte_seguro WHERE id_cte_seguro = 7011")).toString(), U("C"));
}

TEST_F(AbaCTeTest, AtualizaReadsTheCTeStatusAndAnUnknownWordKeepsTheMode)
{
    // The placeholder tells a window without the label apart from a label left empty by the status
    // query.
    QString ambiente, scan = U("(no label)");
    int item = -1, itemMaiusculo = -1;
    bool habilitado = true;
    int statusCTe = 0;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // Changed once the window is open, and the calls are cleared after it, so requests made
        // while it opened do not count.
        servidor.setModo(QStringLiteral("cte"), QStringLiteral("SVCRS"));
        servidor.limpaChamadas();
        QLabel* rotuloScan = j.findChild<QLabel*>(U("lblScan"));
        if (rotuloScan) rotuloScan->clear();
        // A click on a disabled button does nothing in Qt, and the button is left disabled after a
        // status query, so it is enabled before each click here.
        j.btnAtualizaStatus->setEnabled(true);
        j.btnAtualizaStatus->click();
        ambiente = j.lblAmbiente->text();
        if (rotuloScan) scan = rotuloScan->text();
        item = j.comboModo->currentIndex();
        habilitado = j.btnAtualizaStatus->isEnabled();
        // Counted before the second click, hence the expected 1.
        for (const auto& c : servidor.chamadas()) statusCTe += c.caminho == u"/ManagerAPIWeb/cte/status";
        servidor.setModo(QStringLiteral("cte"), QStringLiteral("NORMAL"));
        j.btnAtualizaStatus->setEnabled(true);
        j.btnAtualizaStatus->click();
        // The combo still stands on item 2 from the first reply; had "NORMAL" been taken for
        // "Normal", it would have moved to item 0.
        itemMaiusculo = j.comboModo->currentIndex();
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    EXPECT_EQ(statusCTe, 1);
    EXPECT_EQ(ambiente, U("2 - Homologação"));
    EXPECT_EQ(scan, U("Inativo")); // the contingency label the CT-e status fills
    EXPECT_EQ(item, 2);
    EXPECT_FALSE(habilitado);
    EXPECT_EQ(itemMaiusculo, 2); // "NORMAL" in capitals matches no mode
}

TEST_F(AbaCTeTest, AtualizaShowsAnExpiredCertificateOnTheFailurePanel)
{
    // Starting values are the opposite of what is expected, so these checks fail if the handler
    // never runs.
    bool painel = false, habilitado = true, timer = true, progresso = true;
    QString texto, ambiente, log;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // The failure travels in the body of a reply with HTTP status 200, its parts split by the
        // "|" that SetUp sets as delimiter.
        servidor.substitui(QStringLiteral("/ManagerAPIWeb/cte/status"),
                           {200, "EXCEPTION|ECertificado|Certificado vencido em 01/02/2026 10:00:00 para o CNPJ 12345678000195"});
        j.lblAmbiente->setText(QStringLiteral("antes"));
        // Stopped by hand, so that the later check shows that the failed query does not start it
        // again.
        j.TimerAtualizaStatus->stop();
        j.btnAtualizaStatus->setEnabled(true);
        j.btnAtualizaStatus->click();
        // isVisibleTo asks whether the widget would show if the window did, so the result does not
        // depend on the window being on screen.
        painel = j.pnlStatusComunicacaoManager->isVisibleTo(&j);
        progresso = j.GroupBoxProgresso->isVisibleTo(&j);
        texto = j.MemoMensagemFalhaComunicacao->toPlainText();
        ambiente = j.lblAmbiente->text();
        habilitado = j.btnAtualizaStatus->isEnabled();
        timer = j.TimerAtualizaStatus->isActive();
        log = j.MemoProgresso->toPlainText();
        // Put back before the handler returns, so that anything asked while the window closes gets
        // the usual reply.
        servidor.restaura(QStringLiteral("/ManagerAPIWeb/cte/status"));
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    EXPECT_TRUE(painel);
    EXPECT_FALSE(progresso);
    // The text is cut before "para o CNPJ", and the space in front of it stays. The exception's
    // class name is not shown.
    EXPECT_EQ(texto, U("\n\nAtenção! Certificado vencido em 01/02/2026 10:00:00 "));
    EXPECT_EQ(ambiente, U("antes")); // nothing else of the reply is read
    EXPECT_FALSE(habilitado);
    EXPECT_FALSE(timer);
    EXPECT_FALSE(log.contains(U("Certificado vencido"))) << log.toStdString();
}

// The mode combo sets the CT-e mode at the server; a mode other than FS-DA is read back through
// the CT-e status query, which shows the server's mode in the combo.
TEST_F(AbaCTeTest, TheModeComboSetsTheCTeModeAtTheServer)
{
    struct Caso {
        int item;
        const char* pedido;     // the mode the request names
        bool status;            // the CT-e status queried after it
        bool motivo;            // the reason group shown
        const char* mensagem;
    };
    // Each row starts from the mode the one before left, so the item changes every time. SVC-SP
    // coming after FS-DA also shows that the reason group is hidden again.
    const Caso casos[] = {
        {2, "SVCRS", true, false, "Modo de Emissão alterado com sucesso para SVC-RS"},
        {1, "FSDA", false, true, "Modo de Emissão alterado com sucesso para Contingência FS-DA\rInforme o Motivo da Contingência."},
        {3, "SVCSP", true, false, "Modo de Emissão alterado com sucesso para SVC-SP"},
        {0, "Normal", true, false, "Modo de Emissão alterado com sucesso para Normal"},
    };
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        for (const Caso& c : casos) {
            servidor.limpaChamadas();
            j.btnAtualizaStatus->setEnabled(true);
            // One Yes per row, given before the combo fires, for the question the change asks.
            ui.answer(QMessageBox::Yes);
            j.comboModo->setCurrentIndex(c.item);
            // Setting the index from code does not emit activated, which Qt keeps for a choice by
            // the user, so the signal is sent by hand.
            emit j.comboModo->activated(c.item);
            QStringList pedidos;
            int status = 0, outros = 0;
            for (const auto& k : servidor.chamadas()) {
                if (k.caminho == u"/ManagerAPIWeb/cte/modo") pedidos << k.campo(QStringLiteral("Modo"));
                status += k.caminho == u"/ManagerAPIWeb/cte/status";
                // Requests under the NF-e path are counted to show that the CT-e tab leaves the
                // other document's mode alone.
                outros += k.caminho.startsWith(u"/ManagerAPIWeb/nfe/");
            }
            EXPECT_EQ(pedidos, QStringList{U(c.pedido)}) << c.item;
            EXPECT_EQ(status, c.status ? 1 : 0) << c.item;
            EXPECT_EQ(outros, 0) << c.item;
            // Where the status is queried, this is the mode the server gave back; for FS-DA it is
            // the item as chosen.
            EXPECT_EQ(j.comboModo->currentIndex(), c.item) << c.item;
            EXPECT_EQ(j.GroupBoxMotivoContingencia->isVisibleTo(&j), c.motivo) << c.item;
            // The texts pile up over the rows, so the last one belongs to this row. The guard is
            // needed because last() may not be called on an empty list.
            EXPECT_EQ(ui.texts().isEmpty() ? QString() : ui.texts().last(), U(c.mensagem)) << c.item;
        }
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
}

// The tab's ticked CT-e handed over: key 1 holds them alone, whatever it held, and the selection
// reads each one's parties, the taker's e-mail party, emitter and category.
TEST_F(AbaCTeTest, TheSelectionHandsTheTickedCTeOverWithTheirParties)
{
    // Gives 703 another taker role than 701, so that the two rows must yield different e-mail
    // parties.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET id_entidade_exped = 9203, tomador_papel = 1 WHERE id_cte = 703"));
    // CT-e 701's freight letter printed once, 703's not printed.
    banco().execute(QStringLiteral("INSERT INTO tulva_fis.cte_carta_frete (sequencial_carta_frete, id_cte) VALUES (97011, 701), (97031, 703)"));
    // Only the letter of 701 gets an issue row, which is what sets its IMPRESSA to 1 against 0 for
    // 703.
    banco().execute(QStringLiteral("INSERT INTO tulva_fis.cte_carta_frete_emissao (id_cte_carta_frete_emissao, id_cte_carta_frete, usuario, data) "
                                   "VALUES (97011, 97011, 'operador', now())"));
    // Filled with two CT-e that are not ticked below; were they merely added to, key 1 would end
    // with four numbers.
    frame::GravaClausulaInNumeros(banco(), 1, {702, 704});
    QStringList colunas;
    struct Linha {
        qint64 id, email, emitente;
        QString remetente, destinatario, cidade;
        int manual, fora;
        qint64 carta;
        int impressa;
    };
    QList<Linha> linhas;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, {701, 703});
        platform::Query& q = *j.selecionarCTe();
        // Names are lowered so that case does not matter, but their order does: the list is
        // compared as a whole.
        for (const QString& c : q.fieldNames()) colunas << c.toLower();
        for (q.first(); !q.eof(); q.next())
            linhas.append({q.field(QStringLiteral("ID_CTE")).asInteger(), q.field(QStringLiteral("ID_ENTIDADE_EMAIL")).asInteger(),
                           q.field(QStringLiteral("ID_ENTIDADE_EMIT")).asInteger(), q.field(QStringLiteral("NOME_REM")).asString(),
                           q.field(QStringLiteral("NOME_DEST")).asString(), q.field(QStringLiteral("CIDADE_EMITENTE")).asString(),
                           int(q.field(QStringLiteral("DOCUMENTO_MANUAL")).asInteger()),
                           int(q.field(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA")).asInteger()),
                           q.field(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).asInteger(),
                           int(q.field(QStringLiteral("IMPRESSA")).asInteger())});
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    EXPECT_EQ(colunas, (QStringList{"id_cte", "serie", "especie", "numero_documento", "situacao", "chave_acesso", "situacao_nota", "modo",
                                    "id_entidade_dest", "nome_dest", "id_entidade_toma", "nome_toma", "id_entidade_receb", "nome_receb",
                                    "id_entidade_exped", "nome_exped", "id_entidade_rem", "nome_rem", "forma_emissao", "tomador_papel",
                                    "nome_emitente", "cidade_emitente", "id_entidade_email", "id_nota_fiscal", "id_entidade_emit",
                                    "sequencial_carta_frete", "impressa", "documento_manual", "documento_emitido_fora_sistema"}));
    ASSERT_EQ(linhas.size(), 2);
    // Takes "column of cte.column of entidade": "id_entidade_rem.nome" joins entidade on
    // c.id_entidade_rem and selects e.nome. The expected values so come from the tables and not
    // from the query under test.
    const auto esperado = [&](qint64 id, const char* coluna) {
        return banco().scalar(QStringLiteral("SELECT e.%1 FROM tulva_fis.cte c JOIN tulva_ven.entidade e ON e.id_entidade = c.%2 "
                                             "WHERE c.id_cte = :id").arg(QString::fromLatin1(coluna).section(u'.', 1),
                                                                          QString::fromLatin1(coluna).section(u'.', 0, 0)),
                              {{QStringLiteral("id"), id}});
    };
    for (const Linha& l : linhas) {
        EXPECT_EQ(l.remetente, esperado(l.id, "id_entidade_rem.nome").toString()) << l.id;
        EXPECT_EQ(l.destinatario, esperado(l.id, "id_entidade_dest.nome").toString()) << l.id;
        EXPECT_EQ(l.cidade, esperado(l.id, "id_entidade_emit.cidade").toString() + U(" - ") +
                                esperado(l.id, "id_entidade_emit.uf").toString()) << l.id;
        EXPECT_EQ(l.emitente, 9201) << l.id;
    }
    EXPECT_EQ(linhas[0].id, 701);
    EXPECT_EQ(linhas[0].email, 9202); // taker role 0: the sender
    EXPECT_EQ(linhas[1].id, 703);
    EXPECT_EQ(linhas[1].email, 9203); // taker role 1: the dispatcher
    EXPECT_EQ(linhas[0].carta, 97011);
    EXPECT_EQ(linhas[0].impressa, 1);
    EXPECT_EQ(linhas[1].carta, 97031);
    EXPECT_EQ(linhas[1].impressa, 0);
    // Read after the window has closed: 702 and 704 are gone and the two ticked numbers stand
    // alone.
    QVariantList chave1;
    const platform::Result r = banco().exec(QStringLiteral("SELECT numero FROM tulva.clausula_in WHERE chave = 1 ORDER BY numero"));
    for (int i = 0; i < r.rowCount(); ++i) chave1 << r.value(i, 0).toLongLong();
    EXPECT_EQ(chave1, (QVariantList{701LL, 703LL}));
}

// "Imprime" on the tab prints the ticked CT-e, not what key 1 held before.
TEST_F(AbaCTeTest, ImprimePrintsTheTickedCTe)
{
    // SetUp installs the CT-e part alone; the printing part has to be added before the window
    // opens.
    printing::InstalaImpressao(*janela);
    // 702 is authorised as well, so that its state cannot be the reason it is not printed; what
    // keeps it out is that it is not ticked.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'A' WHERE id_cte IN (702, 703)"));
    frame::GravaClausulaInNumeros(banco(), 1, {702});
    QStringList impressas;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, {703});
        servidor.limpaChamadas();
        j.btnImprime->click();
        for (const auto& c : servidor.chamadas())
            if (c.caminho == u"/ManagerAPIWeb/cte/imprime") impressas << c.campo(QStringLiteral("ChaveNota"));
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    // The trimmed key is compared with the request's field exactly; the expected list has one
    // entry, so a second print request would fail too.
    const QString chave703 =
        banco().scalar(QStringLiteral("SELECT trim(chave_acesso) FROM tulva_fis.cte WHERE id_cte = 703")).toString();
    EXPECT_EQ(impressas, QStringList{chave703});
    EXPECT_TRUE(ui.texts().contains(U("Documentos impressos na impressora padrão!"))) << ui.texts().join(u'|').toStdString();
}

TEST_F(AbaCTeTest, ReenviaEmailSendsOneRequestPerAddressOfTheTaker)
{
    // 702 keeps the state D of the seed and so spoils the first selection, though 701 beside it
    // could be sent.
    banco().execute(QStringLiteral("UPDATE tulva_fis.cte SET situacao = 'A' WHERE id_cte IN (701, 703)"));
    QString log;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, {701, 702});
        j.btnReenviaEmail->click(); // 702 is in typing: refused
        marca(j, {701, 703});
        // Cleared between the clicks, so the addresses collected below belong to the second one.
        // The Yes is for its question.
        servidor.limpaChamadas();
        ui.answer(QMessageBox::Yes);
        j.btnReenviaEmail->click();
        log = j.MemoProgresso->toPlainText();
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    EXPECT_TRUE(ui.texts().join(u'\n').contains(U("Para a(s) cte(s) 702 selecionada(s) não é permitido envio de email!")));
    QStringList destinos;
    for (const auto& c : servidor.chamadas())
        if (c.caminho == u"/ManagerAPIWeb/cte/email") destinos << c.campo(QStringLiteral("EmailDestinatario"));
    // 701 is taken by its sender (two billing addresses); 703's taker, the recipient, has none.
    EXPECT_EQ(destinos, (QStringList{U("fiscal@remetente.example"), U("logistica@remetente.example")}));
    EXPECT_TRUE(log.contains(U("Não existe email cadastrado para destinatário: MARIA DESTINATARIA, cte :703"))) << log.toStdString();
}

// "Averbar Seguro": refused while the server was out of reach at show; else the ticked CT-e
// registered with the insurer and its number shown in the grid, the CT-e ticked again.
TEST_F(AbaCTeTest, AverbarSeguroRegistersTheTickedCTeAndShowsItsNumber)
{
    // Stands ready with the registration of 702 before the window opens; the reply carries the
    // protocol number expected in the log and in the grid.
    test::SeguradoraFake seguradora;
    seguradora.responde(test::AverbadoCTe702());
    banco().execute(U("UPDATE tulva_fis.cte SET situacao = 'A', arquivo_cte = '<cteProc/>' WHERE id_cte = 702"));
    test::SeguradoraWebCobre(banco(), {702});
    QStringList avisos;
    // Starts at 1 so that the expected 0 can come only from the reading after the first click.
    std::size_t pedidosSemControle = 1;
    QString log, numero, sit;
    QList<qint64> depois;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, {702});
        // Set by hand to put the window in the state of a server not reached; cleared before the
        // second click, so both paths run in one window.
        j.FSemControle = true;
        j.btnAverbarSeguroManual->click();
        // Copied before the second click, so the warning looked for is one the refused click gave.
        avisos = ui.texts();
        pedidosSemControle = seguradora.pedidos().size();
        j.FSemControle = false;
        j.btnAverbarSeguroManual->click();
        log = j.MemoProgresso->toPlainText();
        // Read before the loop below, which moves the same query's cursor.
        depois = marcados(j);
        for (j.Q_Cte->first(); !j.Q_Cte->eof(); j.Q_Cte->next())
            if (j.Q_Cte->field(U("ID_CTE")).asInteger() == 702) {
                numero = j.Q_Cte->field(U("NUMERO_AVERBACAO")).asString();
                sit = j.Q_Cte->field(U("SITUACAO_AVERBACAO")).asString();
            }
        return int(QDialog::Accepted);
    });
    janela->gerenciarCTe();
    ASSERT_EQ(ui.modalRuns(), 1);
    EXPECT_TRUE(avisos.contains(U("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle.")))
        << avisos.join(u'\n').toStdString();
    EXPECT_EQ(pedidosSemControle, 0u);
    // Counts both clicks together: none from the refused one and one from the other.
    EXPECT_EQ(seguradora.pedidos().size(), 1u);
    // Must open the log, not merely occur in it, so the refused click may not have written a line
    // before it.
    EXPECT_TRUE(log.startsWith(U("Iniciando processo de Averbação Seguro CTe..."))) << log.toStdString();
    EXPECT_TRUE(log.contains(U("Averbação Seguro. CTe 702 Averbado com Sucesso! Protocolo Averbação: 0651310262702")))
        << log.toStdString();
    EXPECT_EQ(numero, U("0651310262702"));
    // The grid gives a short word here, while the table keeps a letter, as the A and C of the
    // cancellation test show.
    EXPECT_EQ(sit, U("Aut"));
    EXPECT_EQ(depois, marcadosDepoisDe({702}));
}
