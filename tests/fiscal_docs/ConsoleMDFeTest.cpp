// The console's MDF-e tab (seed mdfe, key 16) against the emission server's stand-in, headless:
// the entry shows only the MDF-e tab with its buttons and the two MDF-e modes; select none, all
// and invert; ticked manifests sent by "Envia", one cancelled by "Cancela" through the
// cancellation dialog, the other closed by "Encerra"; an empty key 16 warns
// without a window. The tab is pictured as docs/edoc/mdfe.png.
#include "fiscal_docs/console/TF_eDoc.h"
#include "fiscal_docs/dialogs/TF_eDocCancelamento.h"
#include "fiscal_docs/mdfe/InstalaMDFe.h"
#include "fiscal_docs/printing/ImpressaoEdoc.h"

#include "frame/ClausulaIn.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicoEmissaoLocal.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs;
using console::TF_eDoc;

namespace {

console::ConfiguracaoEdoc Configuracao()
{
    console::ConfiguracaoEdoc c;
    c.tempoLimiteMs = 20000;
    return c;
}

// Everything a test writes sits in one transaction that SetUp opens and TearDown rolls back, so
// the tests can change manifests, parameters and keys without affecting one another. The window
// and the assertions therefore have to share this one connection.
class ConsoleMDFe : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        test::Semeia(banco(), "mdfe");
        // Moves every seeded manifest to company 921, the same company whose connection parameters
        // are set next.
        banco().execute(QStringLiteral("UPDATE tulva_fis.mdfe SET codigo_empresa = 921"));
        banco().execute(QStringLiteral("UPDATE tulva_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = :porta, "
                                       "edoc_grupo = 'grupo 1', edoc_usuario = 'faturamento', edoc_senha = 'senha-um', "
                                       "edoc_delimitador = '|' WHERE codigo_empresa = 921"),
                        {{QStringLiteral("porta"), QString::number(servidor.porta())}});
        // Built only once the seed and the parameters are in place; the MDF-e part is installed
        // before any test opens the window.
        janela = std::make_unique<TF_eDoc>(nullptr, Configuracao());
        mdfe::InstalaMDFe(*janela);
    }
    void TearDown() override
    {
        janela.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Reads the stored state from the table, not from the window's list, so the assertions check
    // what a button really wrote.
    QString situacao(qint64 id)
    {
        return banco().scalar(QStringLiteral("SELECT situacao FROM tulva_fis.mdfe WHERE id_mdfe = :id"), {{QStringLiteral("id"), id}}).toString();
    }
    // The marks of the tab's rows, by manifest number.
    static QString marcas(TF_eDoc& j)
    {
        // Goes by row index instead of moving the cursor. With 701 ticked and 703 not, the result
        // is "701=1 703=0"; the order is that of the list, so a change of sorting shows up too.
        QStringList v;
        platform::Query& q = *j.Q_MDFe;
        for (int i = 0; i < q.recordCount(); ++i)
            v << q.valueAt(i, q.field(QStringLiteral("NUMERO_MDFE"))).toString() + u'=' + q.valueAt(i, q.field(QStringLiteral("SEL"))).toString();
        return v.join(u' ');
    }
    // Ticks the given manifest and clears every other row: from "701=1 703=1", marca(j, 703)
    // leaves "701=0 703=1". A number that is not listed leaves nothing ticked.
    static void marca(TF_eDoc& j, qint64 numero)
    {
        platform::Query& q = *j.Q_MDFe;
        for (q.first(); !q.eof(); q.next()) {
            // The row is put in edit mode before its value is set, and posted before the cursor
            // moves on.
            q.edit();
            q.field(QStringLiteral("SEL")).setValue(q.field(QStringLiteral("NUMERO_MDFE")).asInteger() == numero ? 1 : 0);
            q.post();
        }
    }

    // Members are destroyed in reverse order, so the connection, declared first, outlives the
    // window, declared last.
    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    host::ServicoEmissaoLocal servidor{{QStringLiteral("78393592000146"), QStringLiteral("grupo 1"),
                                        QStringLiteral("faturamento"), QStringLiteral("senha-um")}};
    std::unique_ptr<TF_eDoc> janela;
};

} // namespace

// The steps build on one another: a manifest is sent before it is cancelled or closed, so their
// order matters.
TEST_F(ConsoleMDFe, TheTabItsSelectionButtonsModesAndASendAndClosing)
{
    frame::GravaClausulaInNumeros(banco(), 16, {701, 703});
    // Only registers the handler. Its body runs when gerenciarMDFe opens the window modally at the
    // end of the test.
    ui.onModal([this](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // Only the MDF-e tab, its buttons and print label, the two MDF-e modes.
        for (QWidget* aba : {j.TabSheetNFe, j.TabSheetRomaneio, j.TabSheetOrdemCompra, j.TabSheetCTe, j.TabSheetViagem, j.TabSheetNFSe})
            EXPECT_FALSE(j.PageControl->isTabVisible(j.PageControl->indexOf(aba)));
        EXPECT_EQ(j.PageControl->currentWidget(), j.TabSheetMDFe);
        EXPECT_FALSE(j.btnEncerra->isHidden());
        EXPECT_FALSE(j.btnExporta->isHidden());
        EXPECT_FALSE(j.btnPreview->isHidden());
        EXPECT_TRUE(j.btnInutiliza->isHidden());
        EXPECT_TRUE(j.btnDocumentos->isHidden()) << "no documents run for manifests";
        EXPECT_EQ(j.lblImprime->text(), QStringLiteral("DAMDFE"));
        QStringList modos;
        for (int i = 0; i < j.comboModo->count(); ++i) modos << j.comboModo->itemText(i);
        EXPECT_EQ(modos, (QStringList{QStringLiteral("Normal"), QStringLiteral("Contingência")}));
        // Both manifests listed by number, ticked; none, all, invert.
        EXPECT_EQ(marcas(j), QStringLiteral("701=1 703=1"));
        test::SalvaRetrato(j, QStringLiteral("mdfe.png"));
        j.b_DesmarcarTodos->click();
        EXPECT_EQ(marcas(j), QStringLiteral("701=0 703=0"));
        j.b_SelecionarTodos->click();
        EXPECT_EQ(marcas(j), QStringLiteral("701=1 703=1"));
        // Ticks 703 alone, so inverting gives 701 ticked and 703 clear. That leaves 701 as the
        // only one for the first "Envia", and 703 must still be "D" after it.
        marca(j, 703);
        j.b_InverterSelecao->click();
        EXPECT_EQ(marcas(j), QStringLiteral("701=1 703=0"));

        // "Envia" sends the ticked one; the list is read again after it.
        j.btnEnvia->click();
        EXPECT_EQ(situacao(701), QStringLiteral("A")) << j.MemoProgresso->toPlainText().toStdString();
        EXPECT_EQ(situacao(703), QStringLiteral("D"));
        marca(j, 703);
        j.btnEnvia->click();
        EXPECT_EQ(situacao(703), QStringLiteral("A")) << j.MemoProgresso->toPlainText().toStdString();
        // "Cancela": asked, then the cancellation dialog's justification.
        marca(j, 701);
        // The answer is queued before the click, because the question comes up while the click is
        // still being handled.
        ui.answer(QMessageBox::Yes);
        // Registered while the console's own handler is running, so it serves the nested window
        // that "Cancela" opens.
        ui.onModal([](QDialog& d) {
            auto& dialogo = static_cast<dialogs::TF_eDocCancelamento&>(d);
            dialogo.MemoJustificativaCancelamento->setPlainText(QStringLiteral("Carga devolvida pelo cliente"));
            dialogo.B_OKClick();
            return int(QDialog::Accepted);
        });
        j.btnCancela->click();
        EXPECT_EQ(situacao(701), QStringLiteral("C")) << j.MemoProgresso->toPlainText().toStdString();
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT justificativa_cancelamento FROM tulva_fis.mdfe WHERE id_mdfe = 701")).toString(),
                  QStringLiteral("Carga devolvida pelo cliente"));
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?")));
        // "Encerra", asked first, closes the other.
        marca(j, 703);
        ui.answer(QMessageBox::Yes);
        j.btnEncerra->click();
        EXPECT_EQ(situacao(703), QStringLiteral("E")) << j.MemoProgresso->toPlainText().toStdString();
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?")));
        // "Reenvia Email" on the tab: the cancelled manifest's emitter gets its request.
        banco().execute(QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome) VALUES (92101, 'E1')"));
        banco().execute(QStringLiteral("INSERT INTO tulva_ven.entidade_email (id_entidade, email, tipo_mail) VALUES (92101, 'fat@e1.com', 'FA')"));
        // Ties 701 to the entity just added, whose address is the recipient expected below.
        banco().execute(QStringLiteral("UPDATE tulva_fis.mdfe SET id_entidade_emit = 92101 WHERE id_mdfe = 701"));
        marca(j, 701);
        // Forgets the requests of the earlier steps, so that only those made by this click are
        // counted.
        servidor.limpaChamadas();
        ui.answer(QMessageBox::Yes);
        j.btnReenviaEmail->click();
        QStringList emails;
        for (const auto& c : servidor.chamadas())
            if (c.caminho == QStringLiteral("/ManagerAPIWeb/mdfe/email")) emails << c.campo(QStringLiteral("EmailDestinatario"));
        // Compares the whole list: a second request or another recipient would fail as well.
        EXPECT_EQ(emails, QStringList{QStringLiteral("fat@e1.com")}) << j.MemoProgresso->toPlainText().toStdString();
        EXPECT_TRUE(ui.texts().contains(QStringLiteral("Deseja reenviar o email da MDFe?")));
        return int(QDialog::Accepted);
    });
    janela->gerenciarMDFe();
    EXPECT_EQ(ui.modalRuns(), 2); // the console and the cancellation dialog
}

TEST_F(ConsoleMDFe, AtualizaShowsAnExpiredCertificateOnTheFailurePanel)
{
    frame::GravaClausulaInNumeros(banco(), 16, {701, 703});
    // Each flag starts at the opposite of its expected value, so the test fails if the handler
    // never runs.
    bool painel = false, habilitado = true, timer = true;
    QString texto, ambiente;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        // The HTTP status stays 200; the failure is carried only by the "EXCEPTION|" text in the
        // body.
        servidor.substitui(QStringLiteral("/ManagerAPIWeb/mdfe/status"),
                           {200, "EXCEPTION|ECertificado|Certificado vencido em 01/02/2026 10:00:00 para o CNPJ 78393592000146"});
        // A marker: finding "antes" afterwards shows that the failed refresh did not write the
        // environment label.
        j.lblAmbiente->setText(QStringLiteral("antes"));
        // Stopped so that a running timer afterwards could only come from the click. The button is
        // enabled because Qt ignores click() on a disabled one.
        j.TimerAtualizaStatus->stop();
        j.btnAtualizaStatus->setEnabled(true);
        j.btnAtualizaStatus->click();
        // isVisibleTo asks whether the panel would show if the window did, so it does not depend
        // on the window being on screen.
        painel = j.pnlStatusComunicacaoManager->isVisibleTo(&j);
        texto = j.MemoMensagemFalhaComunicacao->toPlainText();
        ambiente = j.lblAmbiente->text();
        habilitado = j.btnAtualizaStatus->isEnabled();
        timer = j.TimerAtualizaStatus->isActive();
        servidor.restaura(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
        return int(QDialog::Accepted);
    });
    janela->gerenciarMDFe();
    EXPECT_TRUE(painel);
    // The class name before the message and everything from "para o CNPJ" on are dropped; the
    // space before "para" stays, hence the trailing blank.
    EXPECT_EQ(texto, QString::fromUtf8("\n\nAtenção! Certificado vencido em 01/02/2026 10:00:00 "));
    EXPECT_EQ(ambiente, QStringLiteral("antes"));
    EXPECT_FALSE(habilitado);
    EXPECT_FALSE(timer);
}

// "Imprime" on the tab prints the ticked manifest, not what key 1 held before.
TEST_F(ConsoleMDFe, ImprimePrintsTheTickedManifest)
{
    // Printing is installed separately from the MDF-e part, and only this test needs it.
    printing::InstalaImpressao(*janela);
    frame::GravaClausulaInNumeros(banco(), 16, {701, 703});
    // Both manifests get the state that sending gives, so the tick alone decides which one is
    // printed.
    banco().execute(QStringLiteral("UPDATE tulva_fis.mdfe SET situacao = 'A' WHERE id_mdfe IN (701, 703)"));
    // Key 1 starts with 701 while 703 gets ticked: printing from the old content would send the
    // access key of 701 and fail the comparison.
    frame::GravaClausulaInNumeros(banco(), 1, {701});
    QStringList impressas;
    ui.onModal([&](QDialog& d) {
        auto& j = static_cast<TF_eDoc&>(d);
        marca(j, 703);
        servidor.limpaChamadas();
        j.btnImprime->click();
        for (const auto& c : servidor.chamadas())
            if (c.caminho == u"/ManagerAPIWeb/mdfe/imprime") impressas << c.campo(QStringLiteral("ChaveNota"));
        return int(QDialog::Accepted);
    });
    janela->gerenciarMDFe();
    const QString chave = banco().scalar(QStringLiteral("SELECT trim(chave_acesso) FROM tulva_fis.mdfe WHERE id_mdfe = 703")).toString();
    EXPECT_EQ(impressas, QStringList{chave});
}

TEST_F(ConsoleMDFe, AnEmptyKeyWarnsWithoutAWindow)
{
    // No modal handler is registered here, as no window may open.
    frame::LimpaClausulaIn(banco(), 16);
    janela->gerenciarMDFe();
    EXPECT_EQ(ui.modalRuns(), 0);
    // Comparing the whole list also shows that this warning is the only text displayed.
    EXPECT_EQ(ui.texts(), QStringList{QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")});
}
