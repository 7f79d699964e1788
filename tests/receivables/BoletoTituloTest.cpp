// "Impressão Boleto" through the real titles list and detail, on the boleto seed's titles: each
// button in both modes, the base date's rules, "Envia" and the web service's path against the
// fake service on 127.0.0.1.
#include "ListaDetalheSupport.h"
#include "boleto_web/ServicoFalso.h"
#include "boleto_web/ServicoNasConfiguracoes.h"
#include "boleto/SaidaBoleto.h"
#include "frame/ClausulaIn.h"
#include "frame/TF_Notify.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Uncaught.h"
#include "receivables/AbaBoletoTitulo.h"
#include "receivables/TF_Titulo_Receber_Inconsistencias.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"
#include "platform/printing/PrintServices.h"
#include "platform/printing/Report.h"
#include "support/Programas.h"
#include "support/Retrato.h"

#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

using namespace tulva;
using receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto;
using receivables::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
using namespace boleto_web::teste;
using boleto_web::Json;

namespace {

class BoletoTitulo : public test::ListaDetalheTeste {
protected:
    // GoogleTest runs this once for each suite, and the derived fixtures below inherit it. The
    // seed is therefore loaded only while title 6001 is missing; otherwise a later suite would
    // insert the same titles a second time.
    static void SetUpTestSuite()
    {
        ListaDetalheTeste::SetUpTestSuite();
        auto banco = test::SessaoPreparada(1);
        if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6001")).toInt() == 0)
            test::Semeia(*banco, {"boleto_titulos"});
    }
    // Brings titles 6001 to 6013 to a known state before a test: no boletos, no inconsistencies,
    // and no bank number on 6003, 6004 and 6006. The coalesce calls fill nulls and keep what the
    // seed has set. Boleto e-mails are switched off, so a test that needs "Envia" must turn them
    // on. Derived fixtures call this first and then put their own rows on top.
    void Prepara() override
    {
        // The boleto seed's titles as the list reads them: a commitment and a title species.
        executa(R"(
            UPDATE tulva_fin.titulo_receber SET codigo_empenho = coalesce(codigo_empenho, 1),
                   sequencial_especie_titulo = coalesce(sequencial_especie_titulo, 31),
                   codigo_empresa_local = coalesce(codigo_empresa_local, codigo_empresa)
             WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
            DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
            DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber BETWEEN 6001 AND 6013;
            UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = NULL, linha_digitavel_boleto = NULL, situacao_aprovacao = NULL
             WHERE sequencial_titulo_receber IN (6003, 6004, 6006);
            UPDATE tulva_fin.conta_corrente SET nosso_numero_fim = NULL WHERE sequencial_conta_corrente = 614;
            UPDATE tulva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1)");
    }

    // The dialog on a title of the list, as the detail's new-boleto button opens it, shown.
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto> abre(int titulo, bool lote = false)
    {
        abreNo(titulo);
        auto f = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto>(janela.get());
        f->ImpressaoBoletoPelaTelaTituloReceber = lote;
        f->setSequencialTitulo(titulo);
        f->habilitaOpcaoValorDocumento(false);
        f->show();
        return f;
    }
    int boletos(int titulo)
    {
        return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1")
                                  .arg(titulo)).toInt();
    }
    QStringList inconsistencias(int titulo)
    {
        QStringList r;
        const auto linhas = banco().exec(QStringLiteral("SELECT mensagem FROM tulva_fin.titulo_receb_inconsistencia "
                                                        "WHERE sequencial_titulo_receber = %1 ORDER BY 1").arg(titulo));
        for (int i = 0; i < linhas.rowCount(); ++i) r << linhas.value(i, 0).toString();
        return r;
    }
    // Whether the tool bar shows the button.
    static bool naBarra(TF_Titulo_Receber_Novo_Detalhe_Boleto& f, QPushButton* botao)
    {
        // A widget in a QToolBar is represented by an action, and the action's visibility decides
        // whether the bar shows it, so the search goes from action to widget. A button that no
        // action holds gives false, the same answer as a hidden one.
        for (QAction* a : f.ToolBar1->actions())
            if (f.ToolBar1->widgetForAction(a) == botao) return a->isVisible();
        return false;
    }
    int avisos()
    {
        // Counts the whole table, so callers compare against a count taken beforehand instead of
        // expecting a fixed number.
        return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva.notificacao")).toInt();
    }
};

TEST_F(BoletoTitulo, VisualizaGeneratesOnceThenShowsTheStoredFile)
{
    test::Programas programas;
    auto f = abre(6003);
    // The text needs at least ten characters to pass the input check; "Segunda via" has eleven.
    f->mmJustificativa->setPlainText(QStringLiteral("Segunda via"));
    test::SalvaRetrato(*f, QStringLiteral("impressao-boleto.png"));
    f->B_Visualiza->click();
    ASSERT_EQ(boletos(6003), 1) << ui.texts().join(u'|').toStdString();
    EXPECT_TRUE(f->getNovoBoletoGerado());
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT justificativa FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6003")),
              QStringLiteral("Segunda via"));
    // The choices are left on the list for a run's later titles; the option group is locked.
    EXPECT_EQ(janela->ImprimeVisualiza, QStringLiteral("V"));
    EXPECT_EQ(janela->ImpressaoBoletoJustificativa, QStringLiteral("Segunda via"));
    EXPECT_FALSE(f->rdgValorDocumento->isEnabled());
    // A second press shows the stored file and generates nothing.
    f->B_Visualiza->click();
    EXPECT_EQ(boletos(6003), 1);
    EXPECT_EQ(programas.dados("abre_arquivo", 2).size(), 2);
    EXPECT_TRUE(f->isVisible());
}

TEST_F(BoletoTitulo, InputChecksRefuseInteractivelyAndEndABatchActionQuietly)
{
    // Nine characters are refused and ten accepted, so the rows sit on both sides of the limit.
    // The second row has a valid text and no date, which leaves the date as the one possible
    // cause. The third repeats the first as a batch, and the last, with a null aviso, is the path
    // that generates.
    struct Caso {
        const char* justificativa;
        bool semData;
        bool lote;
        int boletosDepois;
        const char* aviso;
    } casos[] = {
        {"123456789", false, false, 0, "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."},
        {"1234567890", true, false, 0, "ATENÇÃO: É necessário informar a Data Base. Por favor verifique."},
        {"123456789", false, true, 0, "ATENÇÃO: A justificativa deverá conter ao menos dez (10) caracteres. Por favor verifique."},
        {"1234567890", false, false, 1, nullptr},
    };
    test::Programas programas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.justificativa);
        // All rows use title 6004, so its boletos are removed to let every pass count from zero.
        // The recorded messages are not reset between passes, hence the count taken next.
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6004"));
        const int antes = ui.messages().size();
        auto f = abre(6004, c.lote);
        f->mmJustificativa->setPlainText(QString::fromUtf8(c.justificativa));
        // An empty initializer makes a null QDate, which is how a cleared date field is simulated.
        if (c.semData) f->setDataBase({});
        f->B_Imprime->click();
        EXPECT_EQ(boletos(6004), c.boletosDepois);
        if (c.aviso) {
            // Exactly one new message is expected in both modes. The batch row differs from the
            // later generation errors, which a batch writes to the title's inconsistencies and
            // does not show.
            ASSERT_EQ(ui.messages().size(), antes + 1);
            EXPECT_EQ(ui.messages().last().text, QString::fromUtf8(c.aviso));
        }
        // A refused batch action records nothing and leaves the window as it was.
        EXPECT_TRUE(inconsistencias(6004).isEmpty());
    }
}

TEST_F(BoletoTitulo, ReadOnlyDateSkipsTheChecksOfVisualizaButNotOfEnvia)
{
    test::Programas programas;
    // Prepara leaves boleto e-mails off, and then "Envia" is disabled. The setting is changed
    // before the dialog is created, and the ASSERT below confirms that the button can be pressed
    // at all.
    executa("UPDATE tulva_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1");
    auto f = abre(6006);
    f->HabilitaDesabilitaComponentes(false);
    EXPECT_FALSE(f->DataBase().isValid());
    EXPECT_FALSE(f->mmJustificativa->isEnabled());
    ASSERT_TRUE(f->B_Envia->isEnabled());
    // "Envia" goes first because its refusal is proved by a count of zero boletos. After
    // "Visualiza", which does generate with the same missing date and disabled justification, that
    // count would be one.
    f->B_Envia->click();
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("ATENÇÃO: É necessário informar a Data Base. Por favor verifique."));
    EXPECT_EQ(boletos(6006), 0);
    f->B_Visualiza->click();
    EXPECT_EQ(boletos(6006), 1) << ui.texts().join(u'|').toStdString();
}

TEST_F(BoletoTitulo, UpdatedValueProposesAndChecksTheLaterOfDueDateAndTodayAndABatchRecordsTheRefusal)
{
    test::Programas programas;
    // Today is taken from the database because the due dates below are written as current_date
    // plus days. The program's own clock could stand on another day around midnight or in another
    // time zone.
    const QDate hoje = banco().scalar(QStringLiteral("SELECT current_date")).toDate();
    struct Caso {
        int diasVencimento;     // the list row's first due date, from today
        int diasProposta;       // the base date proposed
        // The proposal is the later of the due date and today. Due in 10 days: the proposal is
        // today + 10, and today + 9 is refused against the due date. Due 30 days ago: the proposal
        // is today, and yesterday is refused against the current date.
        const char* recusa;     // a base date a day before the proposal is refused so
    } casos[] = {
        {10, 10, "A Data Base não pode ser menor que a data de vencimento!"},
        {-30, 0, "A Data Base não pode ser menor que a data corrente!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.diasVencimento);
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET data_vencimento_original = current_date + %1 "
                                       "WHERE sequencial_titulo_receber = 6004").arg(c.diasVencimento));
        auto f = abre(6004);
        f->mmJustificativa->setPlainText(QStringLiteral("Valor atualizado"));
        f->rdgValorDocumento->setItemIndex(2);
        EXPECT_EQ(f->DataBase(), hoje.addDays(c.diasProposta));
        // The date is set after the option, since choosing option 2 writes the proposal into the
        // date field and would replace a date set earlier.
        f->setDataBase(hoje.addDays(c.diasProposta - 1));
        f->B_Visualiza->click();
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().last().text, QString::fromUtf8(c.recusa));
        EXPECT_EQ(boletos(6004), 0);
        // Options 0 and 1 leave the date alone.
        f->rdgValorDocumento->setItemIndex(1);
        // The refused date has to survive the change of option: today + 9 in the first case and
        // yesterday in the second.
        EXPECT_EQ(f->DataBase(), hoje.addDays(c.diasProposta - 1));

        // In a batch the same refusal becomes the title's inconsistency and the form closes.
        auto lote = abre(6004, true);
        lote->mmJustificativa->setPlainText(QStringLiteral("Valor atualizado"));
        lote->rdgValorDocumento->setItemIndex(2);
        lote->setDataBase(hoje.addDays(c.diasProposta - 1));
        lote->B_Visualiza->click();
        // Compared with a list of exactly one text, so a second record of the same refusal would
        // fail as well as a missing one.
        EXPECT_EQ(inconsistencias(6004), QStringList{QString::fromUtf8(c.recusa)});
        EXPECT_FALSE(lote->isVisible());
        EXPECT_EQ(boletos(6004), 0);
        // Removes the recorded refusal so that the next case again finds exactly its own message
        // in the list.
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receb_inconsistencia WHERE sequencial_titulo_receber = 6004"));
    }
}

TEST_F(BoletoTitulo, BatchEngineErrorBecomesTheTitlesInconsistencyAndCloses)
{
    // Title 6012 has no bank: the generation refuses it, raised in a batch.
    auto f = abre(6012, true);
    f->mmJustificativa->setPlainText(QStringLiteral("Lote de boletos"));
    f->B_Imprime->click();
    EXPECT_EQ(boletos(6012), 0);
    // An ASSERT, because the next line reads element 0 and would go out of range on an empty list.
    ASSERT_EQ(inconsistencias(6012).size(), 1);
    EXPECT_FALSE(inconsistencias(6012)[0].isEmpty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join(u'|').toStdString();
    // Interactively the same error is a dialog, and nothing is recorded.
    auto g = abre(6012, false);
    g->mmJustificativa->setPlainText(QStringLiteral("Lote de boletos"));
    g->B_Imprime->click();
    EXPECT_EQ(ui.messages().size(), 1);
    // This one row is the batch's, recorded above. It still being one shows that the interactive
    // refusal added nothing.
    EXPECT_EQ(inconsistencias(6012).size(), 1);
    EXPECT_TRUE(g->isVisible());
}

TEST_F(BoletoTitulo, EnviaQueuesOneNoticeAndReportsANoticeThatQueuedNothing)
{
    test::Programas programas;
    // Without ENVIAR_EMAIL_BOLETO there is no "Envia".
    {
        // The inner block destroys this dialog before the seed below changes the data, so the
        // later dialogs are created with the new state.
        auto f = abre(6003);
        EXPECT_FALSE(f->B_Envia->isEnabled());
        EXPECT_FALSE(naBarra(*f, f->B_Envia));
    }
    // Nothing else runs between the disabled "Envia" above and the enabled one below, so this seed
    // is what switches the company's boleto e-mails on. It must therefore come after the first
    // block.
    test::Semeia(banco(), "boleto_avisos");
    struct Caso {
        // Customer 602 is pointed at this entity before the dialog opens. With 9701 one notice is
        // queued and success is reported; with 9702 none is queued and the failure is reported.
        // The boleto is generated in both cases, so a failed notice does not take it back.
        int entidade;
        int avisos;
        const char* mensagem;
    } casos[] = {
        {9701, 1, "Notificação de Envio de E-mail gerado com sucesso!"},
        {9702, 0, "Falha ao gerar Notificação de Envio de E-mail."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entidade);
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6003"));
        banco().execute(QStringLiteral("UPDATE tulva_fin.cliente SET id_entidade = %1 WHERE codigo_cliente = 602").arg(c.entidade));
        const int antes = avisos();
        auto f = abre(6003);
        ASSERT_TRUE(f->B_Envia->isEnabled());
        EXPECT_TRUE(naBarra(*f, f->B_Envia));
        f->mmJustificativa->setPlainText(QStringLiteral("Envio ao cliente"));
        f->B_Envia->click();
        EXPECT_EQ(boletos(6003), 1);
        EXPECT_EQ(avisos() - antes, c.avisos);
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ui.messages().last().text, QString::fromUtf8(c.mensagem));
        // Once generated, "Envia" only queues the notice again.
        f->B_Envia->click();
        EXPECT_EQ(boletos(6003), 1);
        // Two presses give 2 × 1 = 2 notices for entity 9701 and 2 × 0 = 0 for entity 9702, while
        // the boleto count stays at one.
        EXPECT_EQ(avisos() - antes, 2 * c.avisos);
    }
}

// Runs the same dialog with title 6004's account set to remit through the web service. The fake
// service has answers ready for the registration, the boleto's state, the print request and the
// file, so one press can go from numbering the title to opening the PDF. A test changes the
// outcome through the database and then looks at the calls the service received.
class BoletoTituloWeb : public BoletoTitulo {
protected:
    void Prepara() override
    {
        // The base version goes first because it sets title 6004's bank number to NULL. Run
        // afterwards, it would wipe out the "." written here, which marks a title that has no
        // number yet.
        BoletoTitulo::Prepara();
        // Title 6004's account remits through the web service and the title has no number yet.
        executa(R"(
            UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '.', id_integracao_plugboleto = NULL
             WHERE sequencial_titulo_receber = 6004;
            UPDATE tulva_fin.conta_corrente SET tipo_remessa = 'PA'
             WHERE sequencial_conta_corrente = (SELECT sequencial_conta_corrente FROM tulva_fin.titulo_receber
                                                 WHERE sequencial_titulo_receber = 6004))");
        // The registration answers with integration id W6004 and an empty failure list. The test
        // later looks for that id on the title, which shows that the answer was stored.
        servico.responde(kLote, [](const Chamada&) {
            return Resposta{200, Envelope({{"_sucesso", {{{"idintegracao", "W6004"}}}}, {"_falha", Json::array()}}).dump()};
        });
        servico.responde(kBoletos, [](const Chamada& c) {
            // The id of the request is echoed in the answer, so the state returned belongs to
            // whichever boleto was asked for.
            return Resposta{200, Envelope(Json::array({{{"idintegracao", c.idIntegracao}, {"situacao", "EMITIDO"},
                                                        {"pdf", ""}}})).dump()};
        });
        servico.responde(kImpressao, [](const Chamada&) { return Resposta{200, Envelope({{"protocolo", "P-W6004"}}).dump()}; });
        // The body starts with %PDF- and carries the requested parameter, so the file differs with
        // the request that fetched it.
        servico.responde(kArquivo, [](const Chamada& c) { return Resposta{200, "%PDF-" + c.parametro, "application/pdf"}; });
    }
    QString nossoNumero()
    {
        return banco().scalar(QStringLiteral("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004"))
            .toString();
    }

    ServicoFalso servico;
    // Declared after servico because it is built from it: members are constructed in order of
    // declaration and destroyed in reverse, so the service outlives the configuration that refers
    // to it.
    ServicoNasConfiguracoes configuracao{servico};
};

TEST_F(BoletoTituloWeb, TitleWithoutNumberIsNumberedThenRegisteredStoredAndOpened)
{
    test::Programas programas;
    auto f = abre(6004);
    f->mmJustificativa->setPlainText(QStringLiteral("Boleto pelo servico"));
    f->B_Visualiza->click();
    EXPECT_NE(nossoNumero(), QStringLiteral(".")) << ui.texts().join(u'|').toStdString();
    // Exactly one registration is expected for one press. The ASSERT also protects the access to
    // element 0 just below.
    ASSERT_EQ(servico.chamadas(kLote).size(), 1u);
    // The registered boleto carries the number the database gave.
    EXPECT_NE(servico.chamadas(kLote)[0].corpo.find(nossoNumero().toStdString()), std::string::npos);
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT id_integracao_plugboleto FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004")),
              QStringLiteral("W6004"));
    EXPECT_EQ(programas.dados("abre_arquivo", 1).size(), 1);
}

// The range is set to run from 1 to 1 with the counter already at 5, so the next number lies past
// its end. The update covers the corresponding account, the title's own and its bank's, together
// with the bank's counter, so that no other source can supply a number. Accounts that are null in
// the array simply match nothing.
TEST_F(BoletoTituloWeb, FailingNumberSendsNothingAndIsReported)
{
    // The account's range is over: the database refuses the number.
    executa(R"(
        UPDATE tulva_fin.conta_corrente SET nosso_numero_ini = 1, nosso_numero_fim = 1, numero_boleto = 5
         WHERE sequencial_conta_corrente IN (
               SELECT unnest(ARRAY[t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente])
                 FROM tulva_fin.titulo_receber t LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
                WHERE t.sequencial_titulo_receber = 6004);
        UPDATE tulva_fin.banco SET numero_boleto = 5
         WHERE codigo_banco = (SELECT codigo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004))");
    // The interactive pass has to come first: it expects no inconsistency on title 6004, and the
    // batch pass leaves one behind. The calls of the fake service add up over both passes, so the
    // empty check covers the two of them.
    for (bool lote : {false, true}) {
        SCOPED_TRACE(lote);
        const int antes = ui.messages().size();
        auto f = abre(6004, lote);
        f->mmJustificativa->setPlainText(QStringLiteral("Boleto pelo servico"));
        f->B_Imprime->click();
        EXPECT_EQ(nossoNumero(), QStringLiteral("."));
        EXPECT_TRUE(servico.chamadas(kLote).empty());
        if (lote) {
            EXPECT_EQ(ui.messages().size(), antes);
            EXPECT_EQ(inconsistencias(6004).size(), 1);
        } else {
            EXPECT_EQ(ui.messages().size(), antes + 1);
            EXPECT_TRUE(inconsistencias(6004).isEmpty());
        }
    }
}


// "Título a Receber Detalhe - Boleto Complementar" on title 6003 (bank 741, account 613).
class BoletoComplementar : public BoletoTitulo {
protected:
    // The title number 'A-2-X' uses the '-' set as the separator: 2 is the instalment to count on
    // from and X the suffix. The proposal keeps the suffix but puts it after a slash, which gives
    // "A-3/X" as the first candidate.
    void Prepara() override
    {
        BoletoTitulo::Prepara();
        executa(R"(
            UPDATE tulva_fin.parametros SET separador_sufixo_parcela = '-' WHERE codigo_empresa = 1;
            UPDATE tulva_fin.titulo_receber SET numero_titulo = 'A-2-X' WHERE sequencial_titulo_receber = 6003)");
    }
    std::unique_ptr<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> abreComplementar(int titulo)
    {
        abreNo(titulo);
        auto f = std::make_unique<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(&detalhe());
        // An error of a handler fails the test with its text (the silent abort stays silent).
        platform::setUncaughtHandler([](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                if (!dynamic_cast<const platform::Abort*>(&x)) ADD_FAILURE() << x.what();
            } catch (...) {
            }
        });
        // Shown after the handler is installed, so an error raised while the window opens is
        // reported too. The handler stays in place after the return and so also covers the buttons
        // the test presses later.
        f->show();
        return f;
    }
    // The column name is put into the SQL text because a name cannot be bound as a value, so
    // callers pass fixed names. Generated keys arrive as double from TituloGerado and are
    // converted to int here, which requires them to fit.
    QVariant de(int titulo, const char* coluna)
    {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %2")
                                  .arg(QString::fromLatin1(coluna)).arg(titulo));
    }
};

TEST_F(BoletoComplementar, ProposesTheNextFreeInstalmentAndTheLaterDueDate)
{
    const QDate hoje = banco().scalar(QStringLiteral("SELECT current_date")).toDate();
    struct Caso {
        const char* tomados;   // numbers other titles of the customer already carry
        int diasVencimento;
        const char* proposto;
        // With nothing taken, instalment 2 leads to A-3/X, and a due date 20 days past is raised
        // to today. With A-3/X taken the proposal moves to A-4/X, and with A-4/X taken as well to
        // A-5/X; there the due date 15 days ahead is later than today and is kept.
        int diasProposta;
    } casos[] = {
        {"", -20, "A-3/X", 0},
        {"A-3/X", 15, "A-4/X", 15},
        {"A-3/X,A-4/X", 15, "A-5/X", 15},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.proposto);
        // Clears the titles of the previous case. Otherwise its numbers would still count as taken
        // and key 96000 would be inserted twice.
        banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 96000 AND 96009"));
        int chave = 96000;
        // SkipEmptyParts matters for the first case: splitting an empty text would otherwise give
        // one empty part and insert a title with an empty number. The inserted titles copy the
        // customer of 6003, since the numbers are looked up among that customer's titles.
        for (const QString& n : QString::fromLatin1(c.tomados).split(u',', Qt::SkipEmptyParts))
            banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
                                           "codigo_cliente, sequencial_especie_titulo, valor) SELECT :k, 1, :n, codigo_cliente, "
                                           "sequencial_especie_titulo, 1 FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6003"),
                            {{QStringLiteral("k"), chave++}, {QStringLiteral("n"), n}});
        banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET data_vencimento = current_date + %1 "
                                       "WHERE sequencial_titulo_receber = 6003").arg(c.diasVencimento));
        auto f = abreComplementar(6003);
        if (c.diasVencimento > 0) test::SalvaRetrato(*f, QStringLiteral("boleto-complementar.png"));
        EXPECT_EQ(f->edtTitulo->text(), QString::fromLatin1(c.proposto)) << ui.texts().join(u'|').toStdString();
        EXPECT_EQ(f->edtDataVencimento->date(), hoje.addDays(c.diasProposta));
        EXPECT_EQ(f->edtBanco->Value(), 741);
        EXPECT_EQ(f->v_sequencial_conta_corrente, 613);
        EXPECT_EQ(f->B_Gravar->text(), QStringLiteral("&Gravar"));
        EXPECT_FALSE(f->b_imprime->isEnabled());
    }
}

TEST_F(BoletoComplementar, CollectedSpeciesLocksTheBankAndAnotherUnlocksIt)
{
    // The species gets a bank other than the 741 the dialog proposes for title 6003, so the change
    // of bank can be seen. It is written before the dialog opens.
    banco().execute(QStringLiteral("UPDATE tulva_fin.especie_cobranca SET codigo_banco = 104 WHERE id_especie_cobranca = 31"));
    auto f = abreComplementar(6003);
    const int bancoDaEspecie = 104;
    f->edtEspecieCobranca->setValue(31); // "CO"
    // Setting the value from code moves no focus, so the exit handler that applies the species is
    // called directly.
    f->edtEspecieCobrancaExit();
    EXPECT_FALSE(f->edtBanco->isEnabled());
    EXPECT_FALSE(f->btnBanco->isEnabled());
    EXPECT_EQ(f->edtBanco->Value(), bancoDaEspecie);
    // The dialog starts on account 613 of bank 741. Once the species imposes bank 104, that
    // account no longer fits and is dropped to zero.
    EXPECT_EQ(f->v_sequencial_conta_corrente, 0);
    f->edtEspecieCobranca->setValue(604); // not collected
    f->edtEspecieCobrancaExit();
    EXPECT_TRUE(f->edtBanco->isEnabled());
    EXPECT_TRUE(f->btnBanco->isEnabled());
}

TEST_F(BoletoComplementar, GravarMakesTheTitleTheRuleSettlesTheOriginAndDesfazerUndoesBoth)
{
    auto f = abreComplementar(6003);
    // Read before saving, because the conversion settles the original title. It is the amount the
    // new title is compared with further down.
    const double aberto = lista().field(QStringLiteral("VALOR_ABERTO")).asFloat();
    f->cxRadioGroupValor->setItemIndex(0); // "Aberto"
    f->B_Gravar->click();
    const double novo = f->TituloGerado();
    ASSERT_GT(novo, 0) << ui.texts().join(u'|').toStdString();
    ASSERT_FALSE(ui.messages().isEmpty());
    // The key is a double, and QString::number on a double keeps six significant digits, so
    // 1234567 would become "1.23457e+06". The conversion to qint64 writes the key out in full.
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Conversão realizada com sucesso! Gerado a Chave ") + QString::number(qint64(novo)));
    EXPECT_EQ(f->B_Gravar->text(), QStringLiteral("&Desfazer"));
    EXPECT_TRUE(f->b_imprime->isEnabled());
    EXPECT_TRUE(f->b_detalhe->isEnabled());
    EXPECT_EQ(de(novo, "numero_titulo").toString(), QStringLiteral("A-3/X"));
    // "Detalhes" shows the new title read-only.
    QString chaveMostrada;
    // The step has to be registered before the click, because the modal window runs inside it and
    // the click returns only once the window has closed. The key is copied out while the window
    // still exists; if the field is not found the text stays empty and the comparison fails.
    ui.onModal([&](QDialog& d) {
        if (auto* e = d.findChild<QLineEdit*>(QStringLiteral("DBE_SEQUENCIAL_TITULO_RECEBER"))) chaveMostrada = e->text();
        test::SalvaRetrato(d, QStringLiteral("detalhes-titulo-receber.png"));
        return QDialog::Rejected;
    });
    f->b_detalhe->click();
    EXPECT_EQ(chaveMostrada, QString::number(qint64(novo)));
    EXPECT_DOUBLE_EQ(de(novo, "valor").toDouble(), aberto);
    // The "." marks a title without a bank number, so the conversion leaves the numbering to the
    // later issue of the boleto.
    EXPECT_EQ(de(novo, "numero_titulo_banco").toString(), QStringLiteral("."));
    // The conversion covers what was open: the rule writes the origin off.
    EXPECT_FALSE(de(6003, "data_baixa").isNull());

    // Undo is refused while the new title has a recorded boleto.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo) VALUES (:t, 'x.pdf')"),
                    {{QStringLiteral("t"), novo}});
    // The same button now undoes the conversion. Its question is answered in advance with Yes, so
    // what stops the undo is the recorded boleto and not the user.
    ui.answer(QMessageBox::Yes);
    f->B_Gravar->click();
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Operação não permitida o boleto já foi impresso!"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1").arg(novo)).toInt(), 1);

    banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1").arg(novo));
    ui.answer(QMessageBox::Yes);
    f->B_Gravar->click();
    EXPECT_EQ(ui.messages().last().text, QStringLiteral("Conversão desfeita com sucesso!"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = %1").arg(novo)).toInt(), 0);
    // Undoing the conversion also reopens the original title: its write-off date, set by the
    // conversion, is null again.
    EXPECT_TRUE(de(6003, "data_baixa").isNull());
    EXPECT_EQ(f->B_Gravar->text(), QStringLiteral("&Gravar"));
    EXPECT_FALSE(f->b_imprime->isEnabled());
}

TEST_F(BoletoComplementar, ImprimeIssuesThroughTheBoletoDialogOrShowsTheStoredFile)
{
    test::Programas programas;
    auto f = abreComplementar(6003);
    f->B_Gravar->click();
    const double novo = f->TituloGerado();
    ASSERT_GT(novo, 0);
    // Without homologation of the account and species only the warning comes.
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.homologacao_boleto h USING tulva_fin.titulo_receber t "
                                   "WHERE t.sequencial_titulo_receber = %1 AND h.sequencial_conta_corrente = t.sequencial_conta_corrente "
                                   "AND h.id_especie_cobranca = t.id_especie_cobranca").arg(novo));
    // The number of modal runs is compared before and after the press, which tells a mere warning
    // from an opened dialog without depending on the text of the message.
    const int dialogos = ui.modalRuns();
    f->b_imprime->click();
    EXPECT_EQ(ui.modalRuns(), dialogos);
    ASSERT_FALSE(ui.messages().isEmpty());
    // With it, "Impressão Boleto" opens on the new title.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado) "
                                   "SELECT 96001, sequencial_conta_corrente, id_especie_cobranca, 'S' FROM tulva_fin.titulo_receber "
                                   "WHERE sequencial_titulo_receber = %1").arg(novo));
    // Stays 0 if no window opens or if it is of another class. As the new key was asserted to be
    // greater than 0, the comparison below proves both the right dialog and the right title.
    double aberto = 0;
    ui.onModal([&](QDialog& d) {
        if (auto* b = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto*>(&d)) aberto = b->SequencialTitulo;
        return QDialog::Rejected;
    });
    f->b_imprime->click();
    EXPECT_EQ(aberto, novo) << ui.texts().join(u'|').toStdString();
    // A recorded boleto is shown from its stored file, without the dialog.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso) "
                                   "VALUES (:t, 'complemento.pdf', :pdf)"),
                    {{QStringLiteral("t"), novo}, {QStringLiteral("pdf"), QByteArray("%PDF-1.4 complemento")}});
    const int modais = ui.modalRuns();
    f->b_imprime->click();
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1) << ui.texts().join(u'|').toStdString();
    // The path carries the folder the file was written to, so just its end, the stored name, is
    // compared.
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("complemento.pdf")));
    EXPECT_EQ(ui.modalRuns(), modais);
}

} // namespace

namespace {

// The detail's "Boleto" actions on titles with a boleto recorded: 6003 (nothing received) and
// 6013 (receipts of the seed).
class AcoesBoleto : public BoletoComplementar {
protected:
    // Adds a stored boleto for each of the two titles and two collection instructions: 96001, set
    // as company 1's cancellation instruction, leaves the title as it is, and 96002 updates the
    // title through field 'V'. The tests attach these to a title one by one to move the actions
    // from refusal to acceptance.
    void Prepara() override
    {
        BoletoComplementar::Prepara();
        executa(R"(
            INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso)
            VALUES (6003, 'b6003.pdf', '%PDF-1.4 6003'), (6013, 'b6013.pdf', '%PDF-1.4 6013');
            INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, atualiza_titulo, campo_modificacao,
                                                      tipo_complemento)
            VALUES (96001, 'RETIRADA DO BANCO', 0, NULL, NULL), (96002, 'ALTERA VALOR', 1, 'V', 'N')
            ON CONFLICT DO NOTHING;
            UPDATE tulva_ven.parametros SET codigo_instrucao_cancelamento = 96001 WHERE codigo_empresa = 1;
            UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (601, 602, 603))");
        // The UPDATE above changes no row when company 1 has no sales parameters, so in that case
        // the row is inserted with the same instruction.
        if (banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.parametros WHERE codigo_empresa = 1")).toInt() == 0)
            executa("INSERT INTO tulva_ven.parametros (codigo_empresa, codigo_instrucao_cancelamento) VALUES (1, 96001)");
    }
    void instrucao(int titulo, int codigo)
    {
        banco().execute(QStringLiteral("INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, "
                                       "codigo_instrucao_cobranca) VALUES (nextval('tulva_fin.sq_instrucao_titulo'), %1, %2)")
                            .arg(titulo).arg(codigo));
    }
    // One action of the shown detail on its "Boleto" tab; the messages it gave.
    QStringList acao(int titulo, void (receivables::AbaBoletoTitulo::*botao)(), std::function<int(QDialog&)> janela = {})
    {
        // The recorded messages keep growing through the test, so the position before the action
        // is noted and the texts after it are returned. An empty list therefore means that the
        // action said nothing.
        const int antes = ui.messages().size();
        altera(titulo, [&] {
            // A modal step is scripted only for callers that expect a window; the refusals tested
            // here end in a message alone.
            if (janela) ui.onModal(janela);
            detalhe().PageControl1->setCurrentWidget(detalhe().TS_Boleto);
            for (QPushButton* b : {detalhe().B_Visualiza, detalhe().B_Atualizar}) b->setEnabled(true);
            // The handler is called through its member pointer, so a single helper serves the
            // different actions of the tab.
            platform::Guarded([&] { (detalhe().Boleto.get()->*botao)(); });
        });
        QStringList r;
        for (int i = antes; i < ui.messages().size(); ++i) r << ui.messages()[i].text;
        return r;
    }
};

TEST_F(AcoesBoleto, DecisionTableOfTheBoletoActions)
{
    using A = receivables::AbaBoletoTitulo;
    // The steps below build on one another: instructions recorded on title 6003 stay there, so the
    // order of the checks is part of the test.
    const QString complementar =
        u"Operação não permitida porque o título já possui histórico de recebimento. Por favor utilize a opção Complementar!"_qs;
    // A receipt in the history: a new boleto or a substitute is refused, advising "Complementar".
    EXPECT_EQ(acao(6013, &A::AtualizarClick), QStringList{complementar});
    EXPECT_EQ(acao(6013, &A::SubstituirClick), QStringList{complementar});
    // Nothing received: a complement is refused, advising "Substituir".
    EXPECT_EQ(acao(6003, &A::ComplementarClick),
              QStringList{u"Operação não permitida porque o título não possui histórico de recebimento! Por favor utilize a opção Substituir!"_qs});
    // Without the withdrawal instruction the substitute names the instruction.
    EXPECT_EQ(acao(6003, &A::SubstituirClick),
              QStringList{u"Operação não permitida! O título não possui a instrução (96001) de retirada do banco. Por favor verifique!"_qs});
    // A value changed by instruction after the boleto stops a new boleto.
    instrucao(6003, 96002);
    // Instruction 96002 is the one that updates the title's value. With it recorded, the advice is
    // to use a substitute or a complement.
    EXPECT_EQ(acao(6003, &A::AtualizarClick),
              QStringList{u"Operação não permitida porque o valor original do título já foi modificado. Por favor utilize a opção Substituir ou Complementar!"_qs});
    // With the withdrawal instruction the substitute window opens, captioned as such.
    instrucao(6003, 96001);
    QString legenda, origem;
    // The value instruction from the step before is still on the title, so the window opening here
    // also shows that a changed value stops a new boleto but not a substitute.
    acao(6003, &A::SubstituirClick, [&](QDialog& d) {
        if (auto* c = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar*>(&d)) {
            legenda = c->windowTitle();
            origem = c->v_origem_processo;
        }
        return QDialog::Rejected;
    });
    EXPECT_EQ(legenda, u"Título a Receber Detalhe - Boleto Substituto"_qs);
    EXPECT_EQ(origem, u"S"_qs);
    // A title made by a boleto conversion gets neither.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.item_conversao_receber (sequencial_conversao, sequencial_titulo_destino, origem) "
                                   "VALUES (96001, 6003, 'B')"));
    // Title 6003 still has no receipts, and this action was refused for that reason earlier in the
    // test. The different message now shows that the title's origin is checked before its
    // receipts.
    EXPECT_EQ(acao(6003, &A::ComplementarClick),
              QStringList{u"Não é permitido gerar um Boleto Complementar de um Título que foi originado de um Boleto Substituto ou Complementar! "_qs});
}

TEST_F(AcoesBoleto, AnNfeNotAuthorisedStopsEveryActionAndVisualizaShowsTheStoredFile)
{
    using A = receivables::AbaBoletoTitulo;
    test::Programas programas;
    // This first call is made before any note exists for the title and shows the normal path: no
    // message, and the stored file opened. The refusals that follow can then be put down to the
    // note.
    EXPECT_TRUE(acao(6003, &A::VisualizaClick).isEmpty()) << ui.texts().join(u'|').toStdString();
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(abertos[0].endsWith(u"b6003.pdf"_qs));
    executa(R"(
        INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento) VALUES (96001, 'P', 777);
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal)
        VALUES (96001, 777, '1', 'N', 96001);
        INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES (6003, 96001))");
    const QStringList recusa{u"Só é possível visualizar o boleto se a Nota Fiscal 777 estiver Autorizada! Por favor, verifique!"_qs};
    // For 6003 the complement and the substitute would be refused for reasons of their own. All
    // four actions giving the note's message shows that the note is checked ahead of receipts and
    // instructions.
    for (auto botao : {&A::VisualizaClick, &A::AtualizarClick, &A::ComplementarClick, &A::SubstituirClick})
        EXPECT_EQ(acao(6003, botao), recusa);
    // Without a boleto "Visualiza" offers to issue one; "No" does nothing.
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6003"));
    ui.answer(QMessageBox::No);
    // The unauthorised note is still linked to the title, yet the offer to issue appears and not
    // the note's refusal, so a missing boleto is noticed first.
    EXPECT_EQ(acao(6003, &A::VisualizaClick), QStringList{u"ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"_qs});
}

// "Envia": the newest boleto in the notification window, the notice's tags filled, the
// company's automatic text only when it sends boleto e-mails; the boleto's file gone afterwards.
TEST_F(AcoesBoleto, EnviaAttachesTheNewestBoletoWithTheNoticesTags)
{
    // The older boleto is inserted last but dated one day back, so choosing by order of insertion
    // would attach "velho". Both stored names carry folders, which must not show up in the
    // attachment's name.
    test::Semeia(banco(), "boleto_avisos");
    executa(R"(
        INSERT INTO tulva.processo_notificacao (id_processo_notificacao, descricao, remetente_default)
        VALUES (1, 'Financeiro', 'financeiro@frigorifico.test') ON CONFLICT (id_processo_notificacao) DO NOTHING;
        UPDATE tulva.auto_texto SET id_processo_notificacao = 1 WHERE id_auto_texto = 9701;
        INSERT INTO tulva_fin.titulo_receber_boleto (sequencial_titulo_receber, nome_arquivo, boleto_impresso, data_criacao)
        VALUES (6003, '../../velho.pdf', '%PDF-1.4 velho', now() - interval '1 day');
        UPDATE tulva_fin.titulo_receber_boleto SET nome_arquivo = '../outra/pasta/b6003.pdf'
         WHERE sequencial_titulo_receber = 6003 AND boleto_impresso = '%PDF-1.4 6003')");
    const auto avisos = [&] { return banco().scalar(u"SELECT count(*) FROM tulva.notificacao"_qs).toInt(); };
    // One "Envia" on 6003; what the notification window showed, and its attachment's path.
    struct Janela {
        // Copies of what the window held, taken while it was open. The window is gone when the
        // checks run, and the path is kept to find out whether the file is gone as well.
        bool aberta = false;
        QString assunto, mensagem, anexo, caminho, tags;
    };
    // semJanela: the window is not expected (no step is scripted for it; any modal run counts).
    const auto envia = [&](bool envia, bool semJanela = false) {
        Janela j;
        altera(6003, [&] {
            const int modais = ui.modalRuns();
            // Where no window is expected, no step is scripted, and a change in the number of
            // modal runs counts as a window having opened.
            if (!semJanela) ui.onModal([&](QDialog& d) {
                auto* n = qobject_cast<frame::TF_Notify*>(&d);
                // A lambda without a declared return type needs the same type in all its returns.
                // The enum value is therefore cast to int to match n->result() below.
                if (!n) return int(QDialog::Rejected);
                j.aberta = true;
                j.assunto = n->edtAssunto->text();
                j.mensagem = n->meMensagens->toPlainText();
                if (!n->anexos().isEmpty()) {
                    j.anexo = n->anexos()[0].nomeArquivo.toString();
                    j.caminho = n->anexos()[0].caminhoArquivo.toString();
                    // The file must exist while the window is open. The checks after the window
                    // has closed expect the opposite, so together they fix the lifetime of the
                    // temporary file.
                    EXPECT_TRUE(QFile::exists(j.caminho));
                }
                if (!envia) return int(QDialog::Rejected);
                n->B_Enviar->click();
                return n->result();
            });
            detalhe().PageControl1->setCurrentWidget(detalhe().TS_Boleto);
            detalhe().B_Envia->setEnabled(true);
            platform::Guarded([&] { detalhe().Boleto->EnviaClick(); });
            if (semJanela) j.aberta = ui.modalRuns() != modais;
        });
        return j;
    };

    // With the company's boleto e-mails: its automatic text, sent with the tags replaced.
    ui.answer(QMessageBox::Yes); // "Deseja Gerar Notificação para o Título Selecionado?"
    // Taken before the first sending. The later checks all compare with this count plus one, so a
    // notice queued by a closed or declined window would show up.
    const int antes = avisos();
    const Janela com = envia(true);
    ASSERT_TRUE(com.aberta) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(com.anexo, u"b6003.pdf"_qs); // the newest boleto, under the name part of its stored name
    EXPECT_TRUE(com.caminho.startsWith(boleto::PastaPdfBoleto()));
    EXPECT_FALSE(QFile::exists(com.caminho));
    // The window still shows the tag itself. Tags are replaced on sending, so the stored subject
    // is read back below and has to end with the company's name.
    EXPECT_TRUE(com.assunto.startsWith(u"Boleto da nota <TITULO_NUMERO_NOTA>"_qs));
    ASSERT_EQ(avisos(), antes + 1);
    const auto r = banco().exec(uR"(
        SELECT n.destinatario, n.assunto, n.mensagem,
               (SELECT string_agg(a.nome_arquivo || ':' || convert_from(a.anexo, 'UTF8'), ',') FROM tulva.notificacao_anexo a
                 WHERE a.id_notificacao = n.id_notificacao) AS anexos
          FROM tulva.notificacao n ORDER BY n.id_notificacao DESC LIMIT 1)"_qs);
    EXPECT_EQ(r.value(0, "destinatario").toString(), u"contas@cliente.test;maria@cliente.test"_qs);
    const QString razao = banco().scalar(u"SELECT razao_social FROM tulva_fis.empresa WHERE codigo_empresa = 1"_qs).toString();
    EXPECT_TRUE(r.value(0, "assunto").toString().endsWith(u" - "_qs + razao)) << r.value(0, "assunto").toString().toStdString();
    const QString mensagem = r.value(0, "mensagem").toString();
    EXPECT_TRUE(mensagem.contains(u"[] Anexo: b6003.pdf"_qs)) << mensagem.toStdString();
    // The tags are written between angle brackets, so a message without any "<" has none left
    // unreplaced.
    EXPECT_FALSE(mensagem.contains(u'<')) << mensagem.toStdString();
    // Name and content are joined as "name:content", with a comma between attachments. The exact
    // match therefore proves a single attachment with the content of the newest boleto, not
    // "%PDF-1.4 velho".
    EXPECT_EQ(r.value(0, "anexos").toString(), u"b6003.pdf:%PDF-1.4 6003"_qs);

    // Without them the user types subject and message; closing the window queues nothing.
    executa("UPDATE tulva_fin.parametros SET enviar_email_boleto = 0 WHERE codigo_empresa = 1");
    ui.answer(QMessageBox::Yes);
    const Janela sem = envia(false);
    ASSERT_TRUE(sem.aberta);
    EXPECT_TRUE(sem.assunto.isEmpty());
    EXPECT_TRUE(sem.mensagem.isEmpty());
    // The temporary file is removed after an unsent window too, not just after a successful
    // sending.
    EXPECT_FALSE(QFile::exists(sem.caminho));
    EXPECT_EQ(avisos(), antes + 1);

    // "No" to the question opens nothing; without a boleto the offer to issue one comes first.
    ui.answer(QMessageBox::No);
    EXPECT_FALSE(envia(true, true).aberta);
    banco().execute(u"DELETE FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = 6003"_qs);
    ui.answer(QMessageBox::No);
    const QString oferta = u"ATENÇÃO: Não existe Boleto Gerado. Deseja gerar?"_qs;
    // The texts accumulate over the test, so occurrences of the offer are counted and one more is
    // expected.
    const auto ofertas = [&] { return ui.texts().count(oferta); };
    const int antesOferta = ofertas();
    EXPECT_FALSE(envia(true, true).aberta);
    EXPECT_EQ(ofertas(), antesOferta + 1) << ui.texts().join(u'|').toStdString();
    EXPECT_EQ(avisos(), antes + 1);
}

// The "Serasa/PEFIN" tab: the item's titles and its boleto, viewed once its batch is closed,
// leaving no temporary title behind, also when the boleto cannot be stored.
TEST_F(AcoesBoleto, SerasaTabListsTheItemAndViewsItsBoletoWithoutATemporaryTitle)
{
    test::Programas programas;
    struct Aba {
        // The counts start at -1 so that a tab that was never reached cannot pass for one whose
        // lists are empty, which gives 0.
        int origens = -1, boletos = -1;
        bool visualiza = false;
        QString erro;
    };
    // The tab shown on 6003, and optionally its "Visualiza".
    const auto aba = [&](bool visualiza) {
        Aba a;
        altera(6003, [&] {
            detalhe().PageControl1->setCurrentWidget(detalhe().TS_Serasa);
            a.origens = detalhe().Serasa->Q_OrigemSerasa->recordCount();
            a.boletos = detalhe().Serasa->Q_BoletoSerasa->recordCount();
            a.visualiza = detalhe().Serasa->B_VisualizaSerasa->isEnabled();
            if (visualiza) {
                // A database error reaches the handler's caller: kept as the view's answer.
                platform::setUncaughtHandler([&](std::exception_ptr e) {
                    try {
                        std::rethrow_exception(e);
                    } catch (const std::exception& x) {
                        if (!dynamic_cast<const platform::Abort*>(&x)) a.erro = QString::fromUtf8(x.what());
                    }
                });
                detalhe().Serasa->B_VisualizaSerasa->click();
                // The handler above refers to the local result by reference. It is removed before
                // that result goes out of scope, otherwise a later error would write to an object
                // that no longer exists.
                platform::setUncaughtHandler({});
            }
        });
        return a;
    };
    // Counts the whole title table, so a temporary title left behind under any key would show as a
    // difference.
    const auto titulos = [&] { return banco().scalar(u"SELECT count(*) FROM tulva_fin.titulo_receber"_qs).toInt(); };
    const auto item = [&](const char* coluna) {
        return banco().scalar(QStringLiteral("SELECT %1 FROM tulva_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 96001")
                                  .arg(QString::fromLatin1(coluna)));
    };

    // No item: both lists empty, "Visualiza" off.
    Aba a = aba(false);
    EXPECT_EQ(a.origens, 0);
    EXPECT_EQ(a.boletos, 0);
    EXPECT_FALSE(a.visualiza);

    executa(R"(
        INSERT INTO tulva_fin.serasa_pefin (id_serasa_pefin, codigo_empresa, numero_remessa) VALUES (96001, 1, 55);
        INSERT INTO tulva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, codigo_empresa, indicador_tipo_comunicado,
                                                 numero_titulo, data_emissao, data_vencimento, data_base, valor_boleto,
                                                 id_especie_cobranca)
        SELECT 96001, 96001, 1, 'B', 'PEFIN-55', current_date, current_date + 10, current_date, 150, t.id_especie_cobranca
          FROM tulva_fin.titulo_receber t WHERE t.sequencial_titulo_receber = 6003;
        INSERT INTO tulva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, codigo_empresa, indicador_tipo_comunicado)
        VALUES (96002, 96001, 1, 'A');
        INSERT INTO tulva_fin.serasa_pefin_item_documento (id_serasa_pefin_item, sequencial_titulo_receber)
        VALUES (96001, 6003), (96001, 6004), (96002, 6003), (96002, 6005))");
    // The batch still open: refused, nothing made.
    const int antes = titulos();
    a = aba(true);
    // The four document rows link 6003 and 6004 to item 96001, of type B, and 6003 and 6005 to
    // item 96002, of type A. Without the filter by type there would be four rows, or three
    // distinct titles, and not two.
    EXPECT_EQ(a.origens, 2); // the "B" item's titles only
    EXPECT_EQ(a.boletos, 1);
    EXPECT_TRUE(a.visualiza);
    EXPECT_EQ(ui.texts().last(), u"Atenção! Não é possivel visualizar o boleto pois a remessa 55 ainda não foi fechada. Por favor, verifique!"_qs);
    EXPECT_EQ(titulos(), antes);
    EXPECT_TRUE(item("boleto_impresso").isNull());

    // The temporary title's nosso número is refused (the account's range is over): nothing of
    // the view stays.
    executa("UPDATE tulva_fin.serasa_pefin SET data_fechamento = current_date, usuario_fechamento = 'ANA' WHERE id_serasa_pefin = 96001");
    // Set after the batch has been closed and before the number range is used up. Rolling back to
    // it restores the accounts for the successful view below while the batch stays closed.
    banco().execute(u"SAVEPOINT sem_numero"_qs);
    executa(R"(
        UPDATE tulva_fin.conta_corrente SET nosso_numero_ini = 1, nosso_numero_fim = 1, numero_boleto = 5
         WHERE sequencial_conta_corrente IN (
               SELECT unnest(ARRAY[t.seq_conta_correspondente, t.sequencial_conta_corrente, b.sequencial_conta_corrente])
                 FROM tulva_fin.titulo_receber t LEFT JOIN tulva_fin.banco b ON b.codigo_banco = t.codigo_banco
                WHERE t.sequencial_titulo_receber = 6003);
        UPDATE tulva_fin.banco SET numero_boleto = 5
         WHERE codigo_banco = (SELECT codigo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6003))");
    EXPECT_EQ(aba(true).erro, u"A faixa de nosso-número da conta corrente BRP Cobrança acabou!"_qs);
    // The refused number was a database error, after which PostgreSQL accepts no more statements
    // until a rollback. This query works before the test rolls back, so the view has already
    // undone its own part.
    EXPECT_EQ(titulos(), antes);
    EXPECT_TRUE(item("boleto_impresso").isNull());
    EXPECT_TRUE(item("sequencial_titulo_gerado").isNull());
    banco().execute(u"ROLLBACK TO SAVEPOINT sem_numero"_qs);

    // Stored: the boleto on the item, shown, and the temporary title gone.
    const int mensagens = ui.texts().size();
    EXPECT_EQ(aba(true).erro, QString());
    EXPECT_EQ(ui.texts().mid(mensagens), QStringList{}) << ui.texts().join(u'|').toStdString();
    // A title is made for the duration of the view, so an unchanged count after a success shows
    // that it was removed, with the item's link to it cleared as well.
    EXPECT_EQ(titulos(), antes);
    EXPECT_TRUE(item("sequencial_titulo_gerado").isNull());
    EXPECT_TRUE(item("boleto_impresso").toByteArray().startsWith("%PDF"));
    EXPECT_FALSE(item("nome_arquivo").toString().isEmpty());
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva.clausula_in WHERE chave = 10"_qs).toInt(), 0);
}

} // namespace

namespace {

// The list's "&Boleto" over company 1's titles of the boleto seed.
class RodadaBoletos : public BoletoTitulo {
protected:
    // The titles may share a pair of account and species, so DISTINCT gives one row per pair, and
    // NOT EXISTS leaves pairs that already have a row alone. The new ids are 96000 plus a running
    // number starting at 1; the range is emptied first so that they do not collide.
    void Prepara() override
    {
        BoletoTitulo::Prepara();
        // The accounts of the new titles in homologation: issued without a stored key.
        executa(R"(
            UPDATE tulva_fin.cliente SET id_entidade = 31 WHERE codigo_cliente IN (601, 602, 603);
            DELETE FROM tulva_fin.homologacao_boleto WHERE id_homologacao_boleto BETWEEN 96000 AND 96099;
            INSERT INTO tulva_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, id_especie_cobranca, homologado)
            SELECT 96000 + row_number() OVER (), p.conta, p.especie, '0'
              FROM (SELECT DISTINCT sequencial_conta_corrente AS conta, id_especie_cobranca AS especie
                      FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber IN (6003, 6004, 6006)) p
             WHERE NOT EXISTS (SELECT 1 FROM tulva_fin.homologacao_boleto h
                                WHERE h.sequencial_conta_corrente = p.conta AND h.id_especie_cobranca = p.especie))");
    }
    void abreEmpresa()
    {
        // The list is closed while its parameters change and opened again so that its rows are
        // read for company 1.
        lista().close();
        receivables::DefineParametrosTitulos(lista(), 1, 0, true, true, true);
        lista().open();
    }
    // Ticks the rows through the model's check state, the same way the grid edits them. It walks
    // the list's rows and not the keys, so a key that the list does not contain is passed over
    // without a failure; the checks on the outcome have to catch that.
    void marca(std::initializer_list<int> chaves)
    {
        auto* modelo = janela->grd_TituloReceber->model();
        const int gerar = janela->grd_TituloReceber->columnOfField(QStringLiteral("check"));
        for (int r = 0; r < lista().recordCount(); ++r)
            if (std::find(chaves.begin(), chaves.end(), lista().valueAt(r, lista().field(QStringLiteral("CHAVE"))).toInt()) != chaves.end()) {
                EXPECT_TRUE(modelo->setData(modelo->index(r, gerar), Qt::Checked, Qt::CheckStateRole));
            }
    }
};

TEST_F(RodadaBoletos, OneDialogTheOthersReplayedAndRefusalsRecorded)
{
    test::Programas programas;
    abreEmpresa();
    // Three of these can be issued. Title 6010 is settled and 6011 has a species that is not
    // collected, so the run has to record a refusal for each of those and still finish the others.
    marca({6003, 6004, 6006, 6010, 6011});
    ui.answer(QMessageBox::Yes); // "Confirma a geração dos boletos dos Títulos selecionados?"
    int dialogos = 0;
    ui.onModal([&](QDialog& d) {
        if (auto* b = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto*>(&d)) {
            ++dialogos;
            b->mmJustificativa->setPlainText(QStringLiteral("Rodada de boletos"));
            b->B_Imprime->click();
        }
        // The dialog is closed as rejected after its button has done the work. The run goes on
        // with the remaining titles nonetheless, so this result does not cancel it.
        return QDialog::Rejected;
    });
    janela->B_Boleto->click();
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Confirma a geração dos boletos dos Títulos selecionados?"));
    EXPECT_EQ(dialogos, 1) << ui.texts().join(u'|').toStdString();
    // The dialog's choices replayed for the others: one boleto each, with its justification.
    for (int t : {6003, 6004, 6006}) {
        SCOPED_TRACE(t);
        EXPECT_EQ(boletos(t), 1);
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT justificativa FROM tulva_fin.titulo_receber_boleto WHERE sequencial_titulo_receber = %1").arg(t)),
                  QStringLiteral("Rodada de boletos"));
        EXPECT_TRUE(inconsistencias(t).isEmpty()) << inconsistencias(t).join(u'|').toStdString();
    }
    EXPECT_EQ(inconsistencias(6010), QStringList{QStringLiteral("Não é permitido gerar boleto de títulos liquidados!")});
    EXPECT_EQ(inconsistencias(6011),
              QStringList{QStringLiteral("Somente é permitido gerar boletos para títulos de Espécie Cobrança do Tipo Cobrança!")});
    // The list keeps the dialog's last choice: "I" after "Imprime" here, and "V" once the second
    // run has used "Visualiza".
    EXPECT_EQ(janela->ImprimeVisualiza, QStringLiteral("I"));
    // The list reopened: no marks, the counts fresh.
    ASSERT_TRUE(lista().locate(QStringLiteral("CHAVE"), 6003));
    EXPECT_EQ(lista().field(QStringLiteral("QTDE_BOLETOS")).asInteger(), 1);
    EXPECT_NE(lista().field(QStringLiteral("check")).asString(), QStringLiteral("1"));

    // "Gerado" of the settled title shows its inconsistency.
    QStringList mostradas;
    ui.onModal([&](QDialog& d) {
        if (auto* w = qobject_cast<receivables::TF_Titulo_Receber_Inconsistencias*>(&d)) {
            for (w->Q_Inconsistencias->first(); !w->Q_Inconsistencias->eof(); w->Q_Inconsistencias->next())
                mostradas << w->Q_Inconsistencias->field(QStringLiteral("MENSAGEM")).asString();
            test::SalvaRetrato(d, QStringLiteral("inconsistencias-titulo.png"));
        }
        return QDialog::Rejected;
    });
    const int coluna = janela->grd_TituloReceber->columnOfField(QStringLiteral("GERADO"));
    // pressButton belongs to the dataset's model and not to Qt's general interface, so the grid's
    // model is cast and checked before it is used.
    auto* modelo = qobject_cast<platform::DatasetModel*>(janela->grd_TituloReceber->model());
    ASSERT_NE(modelo, nullptr);
    for (int r = 0; r < lista().recordCount(); ++r) {
        // The position of a title in the list is not fixed, so the row is found by its key before
        // its button is pressed.
        if (lista().valueAt(r, lista().field(QStringLiteral("CHAVE"))).toInt() == 6010) {
            EXPECT_TRUE(modelo->pressButton(modelo->index(r, coluna)));
        }
    }
    EXPECT_EQ(mostradas, QStringList{QStringLiteral("Não é permitido gerar boleto de títulos liquidados!")});

    // Marked again, the titles with boletos are printed from their files; the dialog once.
    marca({6003, 6004});
    ui.answer(QMessageBox::Yes);
    // The counter is shared by both runs and has to start again from zero for the second one.
    dialogos = 0;
    ui.onModal([&](QDialog& d) {
        if (auto* b = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto*>(&d)) {
            ++dialogos;
            b->B_Visualiza->click();
        }
        return QDialog::Rejected;
    });
    janela->B_Boleto->click();
    EXPECT_EQ(dialogos, 1) << ui.texts().join(u'|').toStdString();
    // The dialog's title is issued again by its "Visualiza" (the dialog generates for a title
    // it has not generated yet); the next one is previewed from its stored file.
    EXPECT_EQ(boletos(6003), 2);
    EXPECT_EQ(boletos(6004), 1);
    EXPECT_EQ(janela->ImprimeVisualiza, QStringLiteral("V"));
    EXPECT_GE(programas.dados("abre_arquivo", 2).size(), 2);
}

TEST_F(RodadaBoletos, NothingMarkedIsAWarning)
{
    abreEmpresa();
    janela->B_Boleto->click();
    // No answer is scripted, and the warning is the only message: the confirmation question does
    // not appear when nothing is marked.
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(ui.messages()[0].text, QStringLiteral("Nenhum título foi selecionado."));
}

} // namespace

namespace {

// The divergence report as the preview gets it: the texts of its first page, each time.
class PreviewDivergencias : public platform::PrintServices {
public:
    // Installs itself as the print services for as long as the object lives, and the destructor
    // removes it again. It has to be created before the run that prints, and two of them should
    // not overlap, since the first one destroyed would also uninstall the other.
    PreviewDivergencias() { platform::setPrintServices(this); }
    ~PreviewDivergencias() override { platform::setPrintServices(nullptr); }
    // Answers that no printer was chosen, so a request for one ends without printing.
    bool choosePrinter(platform::PrinterChoice&, bool, bool) override { return false; }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& pages, const QString&, bool) override
    {
        // Keeps one entry per previewed report, so the size of the list is the number of previews.
        // Sources that are not rendered reports are passed over.
        if (auto* r = dynamic_cast<const platform::RenderedReport*>(&pages)) paginas << r->pageTexts(0).join(u'|');
        return std::nullopt;
    }
    QStringList paginas;
};

TEST_F(RodadaBoletos, HomologationDivergenceReportsThisRunsRowsOnlyAndRemovesThem)
{
    test::Programas programas;
    PreviewDivergencias preview;
    // Title 6004's pair is homologated with no key stored: its key diverges. Another session's
    // check has a row of its own.
    executa(R"(
        UPDATE tulva_fin.homologacao_boleto SET homologado = 'S'
         WHERE (sequencial_conta_corrente, id_especie_cobranca) =
               (SELECT sequencial_conta_corrente, id_especie_cobranca FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 6004);
        INSERT INTO tulva_fin.divergencia_homologacao_boleto (id_verificacao, sequencial_conta_corrente, id_especie_cobranca,
                                                              sequencial_titulo_receber, campo_alterado, valor_antigo, valor_novo)
        VALUES (-7, 613, 601, 6003, 'CAMPO DE OUTRA SESSAO', 'a', 'b'))");
    abreEmpresa();
    marca({6003, 6004});
    ui.answer(QMessageBox::Yes);
    ui.onModal([&](QDialog& d) {
        if (auto* b = qobject_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto*>(&d)) {
            b->mmJustificativa->setPlainText(QStringLiteral("Rodada de boletos"));
            b->B_Imprime->click();
        }
        return QDialog::Rejected;
    });
    janela->B_Boleto->click();
    EXPECT_EQ(boletos(6003), 1);
    // Title 6004's pair now counts as homologated but has no key stored, so its boleto is withheld
    // and the reason recorded. Title 6003 is marked in the same run and still gets its own.
    EXPECT_EQ(boletos(6004), 0);
    EXPECT_EQ(inconsistencias(6004).size(), 1) << ui.texts().join(u'|').toStdString();
    // A single preview is expected for the whole run, and the ASSERT also protects the reading of
    // the first page below.
    ASSERT_EQ(preview.paginas.size(), 1) << ui.texts().join(u'|').toStdString();
    EXPECT_TRUE(preview.paginas[0].contains(QStringLiteral("Divergências Homologação Boleto")));
    EXPECT_FALSE(preview.paginas[0].contains(QStringLiteral("CAMPO DE OUTRA SESSAO")));
    // The run's rows are gone; the other session's stay.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao <> -7")).toInt(), 0);
    // The row of check -7 was there before the run, so finding it again shows that the clean-up
    // goes by the run's own check id and does not empty the table.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.divergencia_homologacao_boleto WHERE id_verificacao = -7")).toInt(), 1);
}

} // namespace
