// The return console: rights, a new return kept only by the detail form's save, deletion, the
// colours of its rows, the bank lookup and the attention box.
#include "CobTestSupport.h"
#include "RetornoSupport.h"
#include "collection_files/retorno/RetornoCobranca.h"
#include "collection_files/retorno/TF_ArquivoRetorno.h"
#include "collection_files/retorno/TF_ArquivoRetornoDetalhe.h"
#include "collection_files/base/TF_PesquisaGlobal_tl.h"
#include "collection_files/base/TtlPesquisa.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/MemDataset.h"
#include "support/Retrato.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tulva;
using namespace tulva::cob;
using namespace tulva::cob::retorno;
using tulva::test::Roda;
using tulva::test::Semeia;

namespace {

// An importer that reads no file: two items, of titles 1003 and 1005.
const platform::ExportEntry kImportador[] = {
    {"ex_importa_retorno_cobranca_cnab240", platform::ExportKind::RetornoCobranca,
     reinterpret_cast<void*>(+[](void* f) {
         // The argument is the address of a pointer to the context, hence the cast to a double
         // pointer and the two dereferences. The unary plus on the lambda turns it into a plain
         // function pointer, which the reinterpret_cast to void* needs.
         ImportacaoRetorno& contexto = **static_cast<ImportacaoRetorno**>(f);
         for (int linha : {3, 5}) {
             // The item is filled through the reference, with no later call to add it; a copy
             // taken here would lose the two values set below.
             ItemRetorno& item = contexto.NovoItem();
             item["LINHA"] = linha;
             item["SEQUENCIAL_TITULO_RECEBER"] = 1000 + linha;
         }
     })},
};

// GoogleTest builds a fresh fixture object for each test, so the answers queued in ui and the
// messages it recorded do not carry over from one test to the next. Within a test they do
// accumulate, also across the turns of a loop.
class RetornoConsole : public test::CobConectada {
protected:
    void SetUp() override
    {
        // Overriding SetUp replaces the base's, which GoogleTest does not call by itself; it has
        // to run before the first use of Banco() below.
        CobConectada::SetUp();
        Semeia(Banco());
        // Returns 1 (bank 237, account 10) and 2 (bank 341, account 30) of company 1, both pending.
        test::Semeia(Banco(), {"empresa_permitida", "retorno_empresa"});
        // The next nextval on this sequence gives 101, clear of returns 1 to 4, which the seeds
        // and the tests insert with fixed keys.
        Roda(Banco(), "SELECT setval('tulva_fin.sq_retorno', 100)");
    }

    // The console shown and listing bank 237's returns of today.
    std::unique_ptr<TF_ArquivoRetorno> abreConsole()
    {
        auto c = std::make_unique<TF_ArquivoRetorno>();
        c->resize(900, 480);
        c->show();
        // Qt matches keyboard shortcuts against the active window; without this the Ctrl+Del sent
        // by the rights test could go unnoticed.
        QApplication::setActiveWindow(c.get());
        // The search fills Main_CDS with the filters the console opens with. Rows a test inserts
        // must therefore be in the database before abreConsole is called, or need another search.
        c->B_Localiza->click();
        return c;
    }

    // QVariant turns a null or a non-numeric value into 0, so a query given here should be one
    // that yields a number, such as a count.
    qint64 conta(const QString& sql) { return Banco().scalar(sql).toLongLong(); }

    // Answers and modal handlers are given before the click that needs them: the click returns
    // only when the question or the form it opened is over.
    test::ScriptedUi ui;
};


// Each turn sets the rights first and builds a new console after, then checks it with one return
// listed and with none.
TEST_F(RetornoConsole, RightsDecideNewAndDeleteOnFullAndEmptyLists)
{
    // A 1 denies the right. With {1, 0}, for example, B_Novo and Novo1 are disabled while
    // btnIgnorado and Exclui2 stay enabled on the full list.
    const struct {
        int negaInsercao, negaExclusao;
    } casos[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "no_insert " << c.negaInsercao << ", no_delete " << c.negaExclusao);
        // The middle argument is 0 in the four cases, which goes with B_Altera being expected
        // enabled in each of them while a return is listed.
        Banco().execute("CALL tulva_pkg_tulva.set_direitos(:i, 0, :d)", {{"i", c.negaInsercao}, {"d", c.negaExclusao}});
        auto console = abreConsole();
        ASSERT_EQ(console->Main_CDS->recordCount(), 1);
        EXPECT_EQ(console->B_Novo->isEnabled(), !c.negaInsercao);
        EXPECT_EQ(console->Novo1->isEnabled(), !c.negaInsercao);
        EXPECT_TRUE(console->B_Altera->isEnabled());
        EXPECT_EQ(console->btnIgnorado->isEnabled(), !c.negaExclusao);
        EXPECT_EQ(console->Exclui2->isEnabled(), !c.negaExclusao);
        // The data control's own delete is never reachable by the user: it would skip the checks.
        EXPECT_FALSE(console->B_Exclui->isVisibleTo(console.get()));
        EXPECT_FALSE(console->Exclui1->isVisible());

        // Ctrl+Del is the visible "&Exclui": allowed, it asks (No keeps the return).
        const qsizetype antes = ui.messages().size();
        // The answer is queued only when a question is due. Left unused in a denied case, it would
        // still be waiting in ui, which lives on through the following turns.
        if (!c.negaExclusao) ui.answer(QMessageBox::No);
        QTest::keyClick(console.get(), Qt::Key_Delete, Qt::ControlModifier);
        // The message list grows over the turns, so the check is on the difference since the key
        // press, not on the total.
        EXPECT_EQ(ui.messages().size() - antes, c.negaExclusao ? 0 : 1);
        // The return must survive in the allowed case too: the next turn again expects one row in
        // its list.
        EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.retorno WHERE sequencial_retorno = 1"), 1);

        // An empty list: "&Novo" still follows the right, "&Exclui" has nothing to act on.
        console->cxDataInicial->setDate(console->cxDataInicial->date().addDays(-3));
        // The initial date has already moved, so the period becomes a single past day: from an
        // initial date of the 13th, it runs from the 10th to the 10th. The seeded returns are of
        // today and fall outside it.
        console->cxDataFinal->setDate(console->cxDataInicial->date());
        console->Localizar1->trigger(); // Ctrl+L
        // Zero rows must come from an open dataset; a closed one would make the checks below say
        // nothing about an empty list.
        ASSERT_TRUE(console->Main_CDS->active());
        EXPECT_EQ(console->Main_CDS->recordCount(), 0);
        EXPECT_EQ(console->B_Novo->isEnabled(), !c.negaInsercao);
        EXPECT_FALSE(console->btnIgnorado->isEnabled());
        EXPECT_FALSE(console->Exclui2->isEnabled());
        EXPECT_FALSE(console->B_Altera->isEnabled());
    }
}

// The table goes through 2, 2, 3 and 4 returns as the form is closed unsaved, saved and used to
// import. The list goes through 1, 1, 2 and 3, since return 2 belongs to bank 341. Each handler
// overwrites chave, so the SQL after a click looks for the key of the form just closed.
TEST_F(RetornoConsole, ANewReturnIsStoredOnlyByTheDetailForm)
{
    platform::setExportTable(kImportador);
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("RET.RET"));
    {
        // The inner block ends the life of f, which flushes and closes the file before a form is
        // given its path.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("conteudo\r\n");
    }
    auto console = abreConsole();
    const auto retornos = [&] { return conta("SELECT count(*) FROM tulva_fin.retorno"); };
    // QLineEdit::setText does not emit editingFinished, so it is emitted by hand, as leaving the
    // field would do; that signal is what makes the form look the account up.
    const auto escolheConta = [](TF_ArquivoRetornoDetalhe& d) {
        d.DBEContaCorrente->setText(QStringLiteral("12345"));
        emit d.DBEContaCorrente->editingFinished();
    };

    // A bank that does not exist: no return, no detail form.
    console->nedtCodBanco->setText(QStringLiteral("999"));
    console->B_Novo->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("O Banco informado (999) não foi localizado !\r\rInforme um Banco válido "
                                                "para processar um novo retorno."));
    // No form may have run at all: the bank is refused before the detail form opens.
    EXPECT_EQ(ui.modalRuns(), 0);
    console->nedtCodBanco->setText(QStringLiteral("237"));

    // Closed without saving: the account chosen was the list's only, and nothing is stored.
    double chave = 0;
    ui.onModal([&](QDialog& d) {
        // A cast to a reference throws if another dialog was opened, so the handler cannot go on
        // with the wrong form.
        auto& detalhe = dynamic_cast<TF_ArquivoRetornoDetalhe&>(d);
        // The key is already there while the form is open, although no row has it yet; the count
        // of 0 below relies on that.
        chave = detalhe.sequencialRetorno();
        escolheConta(detalhe);
        EXPECT_EQ(detalhe.Label6->text(), "Conta Um");
        // The form edits the console's own dataset: account 10 shows in the list's current row
        // before anything is saved.
        EXPECT_EQ(console->Main_CDS->field("SEQUENCIAL_CONTA_CORRENTE").asInteger(), 10);
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_fin.retorno WHERE sequencial_retorno = %1").arg(chave)), 0);
        ui.answer(QMessageBox::No);
        detalhe.B_Sair->click();
        return int(QDialog::Rejected);
    });
    console->B_Novo->click();
    EXPECT_GT(chave, 2);
    EXPECT_TRUE(ui.texts().contains(QStringLiteral("Deseja gravar os dados alterados ?")));
    EXPECT_EQ(retornos(), 2);
    // Answering No also takes the unsaved row out of the list, leaving return 1.
    EXPECT_EQ(console->Main_CDS->recordCount(), 1);

    // "Grava" stores it, with "." for the file it does not have yet.
    ui.onModal([&](QDialog& d) {
        auto& detalhe = dynamic_cast<TF_ArquivoRetornoDetalhe&>(d);
        chave = detalhe.sequencialRetorno();
        escolheConta(detalhe);
        detalhe.B_Grava->click();
        return int(QDialog::Accepted);
    });
    console->B_Novo->click();
    // In SQL, || gives null as soon as one operand is null, so this one comparison also fails if
    // any of the five columns was left empty.
    EXPECT_EQ(Banco().scalar(QStringLiteral("SELECT codigo_empresa || '/' || codigo_banco || '/' || sequencial_conta_corrente "
                                            "|| '/' || nome_arquivo || '/' || excluido FROM tulva_fin.retorno "
                                            "WHERE sequencial_retorno = %1").arg(chave)).toString(),
              "1/237/10/./0");
    ASSERT_EQ(console->Main_CDS->recordCount(), 2);
    EXPECT_EQ(console->Main_CDS->field("SEQUENCIAL_RETORNO").asFloat(), chave);
    EXPECT_EQ(console->Main_CDS->field("SITUACAO").asString(), "Pendente");

    // Importing stores a new return before its items; closing afterwards has nothing to ask.
    ui.saveAs(arquivo);
    ui.onModal([&](QDialog& d) {
        auto& detalhe = dynamic_cast<TF_ArquivoRetornoDetalhe&>(d);
        chave = detalhe.sequencialRetorno();
        escolheConta(detalhe);
        ui.answer(QMessageBox::Ok); // "Processo de Importação ... concluído!"
        ui.answer(QMessageBox::No); // "Deseja processar o retorno?"
        detalhe.B_ImportarArquivo->click();
        EXPECT_EQ(detalhe.qryRetorno->recordCount(), 2);
        // Counted after the import, whose own messages would otherwise hide a question asked on
        // closing.
        const qsizetype antes = ui.messages().size();
        detalhe.B_Sair->click();
        EXPECT_EQ(ui.messages().size(), antes);
        return int(QDialog::Rejected);
    });
    console->B_Novo->click();
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_fin.arquivo_retorno a JOIN tulva_fin.retorno r "
                                   "USING (sequencial_retorno) WHERE r.sequencial_retorno = %1 "
                                   "AND r.nome_arquivo = 'RET.RET'").arg(chave)), 2);
    // The folder of the file is the company's next proposal.
    EXPECT_EQ(QDir(Banco().scalar("SELECT diretorio_retorno FROM tulva_fin.parametros WHERE codigo_empresa = 1").toString())
                  .canonicalPath(),
              QDir(pasta.path()).canonicalPath());
    EXPECT_EQ(console->DiretorioRetorno, QFileInfo(arquivo).absolutePath());
    EXPECT_EQ(console->Main_CDS->recordCount(), 3);
    EXPECT_EQ(retornos(), 4);
    // The export table is set through a free function and not held by the fixture, so it is
    // emptied here for the tests that follow.
    platform::setExportTable({});
}

TEST_F(RetornoConsole, DetailsNovoStoresTheReturnAndStartsTheNextOne)
{
    auto console = abreConsole();
    double primeira = 0, segunda = 0;
    ui.onModal([&](QDialog& d) {
        auto& detalhe = dynamic_cast<TF_ArquivoRetornoDetalhe&>(d);
        // Read before B_Novo is clicked, because the same form then changes to the next key.
        primeira = detalhe.sequencialRetorno();
        detalhe.DBEContaCorrente->setText(QStringLiteral("12345"));
        emit detalhe.DBEContaCorrente->editingFinished();
        detalhe.B_Novo->click();
        // The form now shows the next return, with no account yet.
        segunda = detalhe.sequencialRetorno();
        EXPECT_TRUE(detalhe.DBEContaCorrente->text().isEmpty());
        EXPECT_TRUE(detalhe.DBEContaCorrente->isEnabled());
        // The return the form moved on to is still unsaved, so closing asks; No drops it, and the
        // count for segunda stays 0.
        ui.answer(QMessageBox::No);
        detalhe.B_Sair->click();
        return int(QDialog::Rejected);
    });
    console->B_Novo->click();
    EXPECT_GT(segunda, primeira);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_fin.retorno WHERE sequencial_retorno = %1 "
                                   "AND sequencial_conta_corrente = 10").arg(primeira)), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM tulva_fin.retorno WHERE sequencial_retorno = %1").arg(segunda)), 0);
    EXPECT_EQ(console->Main_CDS->recordCount(), 2);
}

// The same button takes two paths, told apart by the question it asks. Return 3 has items, so it
// is marked and stays listed as "Excluída"; return 1 has none, so its row is really deleted.
TEST_F(RetornoConsole, DeletionRemovesAnEmptyReturnAndIgnoresOneWithAllItemsIgnored)
{
    // Return 3 holds three items, all ignored; return 1 none, with a log row.
    Roda(Banco(), R"(
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, sequencial_conta_corrente, excluido)
        VALUES (3, 237, 1, localtimestamp(0) - interval '1 minute', 10, 0);
        INSERT INTO tulva_fin.arquivo_retorno (id_arquivo_retorno, sequencial_retorno, linha, excluido)
        SELECT nextval('tulva_fin.sq_arquivo_retorno'), 3, n, 1 FROM generate_series(1, 3) n;
        INSERT INTO tulva_fin.log_retorno (id_log_retorno, sequencial_retorno, data, processado, importados, rejeitados, excluido)
        VALUES (nextval('tulva_fin.sq_log_retorno'), 3, localtimestamp(0), 0, 0, 0, 0),
               (nextval('tulva_fin.sq_log_retorno'), 1, localtimestamp(0), 0, 0, 0, 0))");
    auto console = abreConsole();
    ASSERT_EQ(console->Main_CDS->recordCount(), 2);

    // The button acts on the dataset's current row, so each return is located before the click.
    ASSERT_TRUE(console->Main_CDS->locate("SEQUENCIAL_RETORNO", 3));
    ui.answer(QMessageBox::Yes);
    console->btnIgnorado->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja realmente Ignorar/Excluir esse Retorno?\r\rOBS: ESSE RETORNO SERÁ "
                                                "IGNORADO POR COMPLETO!"));
    EXPECT_EQ(console->Main_CDS->recordCount(), 2);
    EXPECT_EQ(console->Main_CDS->field("SEQUENCIAL_RETORNO").asInteger(), 3);
    EXPECT_EQ(console->Main_CDS->field("SITUACAO").asString(), "Excluída");
    EXPECT_EQ(console->Main_CDS->field("REGISTROS_EXCLUIDOS").asInteger(), 3);

    ASSERT_TRUE(console->Main_CDS->locate("SEQUENCIAL_RETORNO", 1));
    ui.answer(QMessageBox::Yes);
    console->btnIgnorado->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Deseja excluir registro?"));
    EXPECT_EQ(console->Main_CDS->recordCount(), 1);
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.retorno WHERE sequencial_retorno = 1"), 0);
    // The log row inserted for return 1 has to go along with it.
    EXPECT_EQ(conta("SELECT count(*) FROM tulva_fin.log_retorno WHERE sequencial_retorno = 1"), 0);
}

// Three situations come from the data: return 1 has no log row, return 3 has one with processado =
// 1, and return 4 carries excluido = 1 itself.
TEST_F(RetornoConsole, RowsArePaintedByTheirSituation)
{
    Roda(Banco(), R"(
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, sequencial_conta_corrente,
           nome_arquivo, excluido)
        VALUES (3, 237, 1, localtimestamp(0) - interval '1 minute', 10, 'CB110301.RET', 0),
               (4, 237, 1, localtimestamp(0) - interval '2 minute', 10, 'CB110302.RET', 1);
        INSERT INTO tulva_fin.log_retorno (id_log_retorno, sequencial_retorno, data, processado, importados, rejeitados, excluido)
        VALUES (nextval('tulva_fin.sq_log_retorno'), 3, localtimestamp(0), 1, 12, 0, 0),
               (nextval('tulva_fin.sq_log_retorno'), 4, localtimestamp(0), 0, 0, 0, 4))");
    auto console = abreConsole();
    ASSERT_EQ(console->Main_CDS->recordCount(), 3);
    auto* m = console->DtvRetorno->gridModel();
    const int colChave = console->DtvRetorno->columnOfField(QStringLiteral("SEQUENCIAL_RETORNO"));
    // Rows are found by the key they display, so their order does not matter. ADD_FAILURE records
    // the failure without leaving the lambda, which then returns two invalid colours.
    const auto cores = [&](int retorno) -> std::pair<QColor, QColor> {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->data(m->index(r, colChave), Qt::DisplayRole).toInt() == retorno) {
                // Every cell of the row alike: the last column stands for them.
                const QModelIndex i = m->index(r, m->columnCount() - 1);
                return {m->data(i, Qt::ForegroundRole).value<QColor>(), m->data(i, Qt::BackgroundRole).value<QColor>()};
            }
        ADD_FAILURE() << "no return " << retorno;
        return {};
    };
    // The current row's white on blue hides the colour of its situation, so a row can be judged
    // only while another is current: 3 is current to read 1 and 4, then 1 is current to read 3.
    ASSERT_TRUE(console->Main_CDS->locate("SEQUENCIAL_RETORNO", 3));
    EXPECT_EQ(cores(1).first, QColor(Qt::red));  // Pendente
    EXPECT_EQ(cores(4).first, QColor(Qt::gray)); // Excluída
    EXPECT_EQ(cores(3), std::make_pair(QColor(Qt::white), QColor(10, 36, 106))); // the current row
    ASSERT_TRUE(console->Main_CDS->locate("SEQUENCIAL_RETORNO", 1));
    EXPECT_EQ(cores(3).first, QColor(Qt::black)); // Processada
    EXPECT_EQ(cores(1), std::make_pair(QColor(Qt::white), QColor(10, 36, 106)));
    test::SalvaRetrato(*console, "console.png");
}

TEST_F(RetornoConsole, BankLookupOffersBanksWithAReturnRoadAndChecksTypedCodes)
{
    // Bank 1 is read through an account of the CobreBemX component, bank 2 through an account's own
    // routine; bank 999 has no road at all (its account's routine is blank).
    Roda(Banco(), R"(
        INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (1, 'Banco Um'), (2, 'Banco Dois'), (999, 'Sem Rotina');
        INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito_agencia)
        VALUES (3, 1, '1', '1'), (4, 2, '2', '2'), (5, 999, '9', '9');
        INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta,
           digito_conta, nome, ativa, tipo_remessa, utiliza_cobrebemx, retorno_cobranca_eletronica)
        VALUES (40, 3, 1, '4444', '4', 'Conta CobreBemX', 'S', 'TM', 1, NULL),
               (41, 4, 1, '4545', '4', 'Conta com rotina', 'S', 'TM', 0, 'ex_importa_retorno_cobranca_cnab240'),
               (42, 5, 1, '4646', '4', 'Conta sem rotina', 'S', 'TM', 0, '   '))");
    auto console = abreConsole();
    // The company's default bank came with its name.
    EXPECT_EQ(console->nedtCodBanco->text(), "237");
    EXPECT_EQ(console->lblBanco->text(), "Banco Sete");

    QStringList oferecidos;
    ui.onModal([&](QDialog&) {
        TF_PesquisaGlobal_tl& pesquisa = *console->tlPesquisa1->dialogo;
        auto& lista = *pesquisa.cdsPesquisa;
        // The loop leaves the cursor past the last row, so the locate after it is needed to put it
        // on 341, the bank that Accepted then hands to the console.
        for (lista.first(); !lista.eof(); lista.next()) oferecidos << lista.field(0).asString();
        EXPECT_TRUE(lista.locate(lista.field(0).name(), 341));
        return int(QDialog::Accepted);
    });
    console->tlPesquisa1->click();
    // The codes are strings and sort as text, "237" before "341"; the order in which the dialog
    // listed them is not checked.
    oferecidos.sort();
    EXPECT_EQ(oferecidos, (QStringList{"1", "2", "237", "341"}));
    EXPECT_EQ(console->nedtCodBanco->text(), "341");
    EXPECT_EQ(console->lblBanco->text(), "Banco Tres");

    console->nedtCodBanco->setText(QStringLiteral("999"));
    // Setting the text does not leave the field, so the exit handler that checks the code is
    // called directly.
    console->nedtCodBancoExit();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Banco Não Encontrado ou sem Rotina de Retorno cadastrada"));
    EXPECT_EQ(console->lblBanco->text(), QStringLiteral("Banco Não Encontrado ou sem Rotina de Retorno cadastrada"));
    // A valid code after the refused one shows that the label gets a name again. Bank 1 passes
    // with a null routine because its account has utiliza_cobrebemx = 1.
    console->nedtCodBanco->setText(QStringLiteral("1"));
    console->nedtCodBancoExit();
    EXPECT_EQ(console->lblBanco->text(), "Banco Um");
}

TEST_F(RetornoConsole, AttentionCountsPendingReturnsOfAKnownAccountOnly)
{
    // Both returns of the fixture processed: nothing pending.
    Roda(Banco(), R"(
        INSERT INTO tulva_fin.log_retorno (id_log_retorno, sequencial_retorno, data, processado, importados, rejeitados, excluido)
        SELECT nextval('tulva_fin.sq_log_retorno'), r, localtimestamp(0), 1, 1, 0, 0 FROM unnest(ARRAY[1, 2]) r;
        INSERT INTO tulva_fin.retorno (sequencial_retorno, codigo_banco, codigo_empresa, data, excluido)
        VALUES (3, 237, 1, localtimestamp(0), 0))");
    auto console = abreConsole();
    // Return 3 has no account yet: it does not count.
    EXPECT_FALSE(console->VisualizaAtencao());
    // isVisibleTo tells whether the box would show whenever the console does, so the check does
    // not depend on the window being on screen.
    EXPECT_FALSE(console->grpAtencao->isVisibleTo(console.get()));
    // The account is the one thing changed, so the box appearing after the next search is due to
    // return 3 alone.
    Banco().execute("UPDATE tulva_fin.retorno SET sequencial_conta_corrente = 10 WHERE sequencial_retorno = 3");
    console->B_Localiza->click();
    EXPECT_TRUE(console->grpAtencao->isVisibleTo(console.get()));
    EXPECT_TRUE(console->btnVerAtencao->isEnabled());
    // "< Todas >" is company 0: no return is its.
    console->comboEmpresas->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand. The box must then hide without another search.
    emit console->comboEmpresas->activated(0);
    EXPECT_FALSE(console->grpAtencao->isVisibleTo(console.get()));
    EXPECT_EQ(console->comboEmpresas->currentText(), QStringLiteral("< Todas >"));
}

} // namespace
