// The manual-note list on real rows (seed `notas_manuais`), inside a transaction rolled back after
// each test.
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Nota_Avulsa_Detalhe.h"

#include "fiscal_docs/console/TF_eDoc.h"

#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "platform/DBGrid.h"
#include "platform/Abort.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace tulva::test {
namespace {

using manual_notes::TF_Nota_Avulsa;

// Shared setup for the tests below. Helpers reach the window through lista(), which builds it on
// first use, so a test can change rows beforehand and have the window open on them. Searches go
// through janeiro(), which returns the listed note numbers; coluna() and chaveZero() then look at
// the outcome in the list and in the database.
class NotasManuais : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The transaction opens before the seeds go in, so ROLLBACK removes them too. The window
        // has to see these uncommitted rows for the expectations to hold.
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais"});
    }
    void TearDown() override
    {
        // The window is destroyed while the transaction and its rows still exist; rolling back
        // first would leave an open list over rows that are gone.
        lista_.reset();
        banco().execute(QStringLiteral("ROLLBACK"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }

    // The list as a user opens it, then January 2026 searched with these boxes ticked.
    TF_Nota_Avulsa& lista()
    {
        // Built once per test. Later calls return the same window, so ticked boxes, chosen rows
        // and the current row carry over from one step to the next.
        if (!lista_) {
            lista_ = std::make_unique<TF_Nota_Avulsa>();
            lista_->show();
        }
        return *lista_;
    }
    // Boxes not named are cleared, so each call stands alone: janeiro({1}) after janeiro({0, 1,
    // 2}) searches with box 1 only. The indexes are positions in Caixas, 0 to 5.
    QList<int> janeiro(std::initializer_list<int> caixas)
    {
        auto& l = lista();
        for (int i = 0; i < 6; ++i) l.Caixas[i]->setChecked(std::find(caixas.begin(), caixas.end(), i) != caixas.end());
        l.ADTDataInicial->setDate(QDate(2026, 1, 1));
        l.ADTDataFinal->setDate(QDate(2026, 1, 31));
        // The handler is called directly and the rows are read straight afterwards, so the search
        // must be finished when it returns.
        l.B_LocalizaClick();
        return notas();
    }
    // Note numbers in the order the query holds them, so comparing the result checks the sorting
    // as well as the selection. Rows are read by number, with no locate() here.
    QList<int> notas()
    {
        QList<int> out;
        platform::Query& q = *lista().Q_Nota_Saida;
        for (int i = 0; i < q.recordCount(); ++i) out << q.valueAt(i, q.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))).toInt();
        return out;
    }
    QVariant coluna(int nota, const char* nome)
    {
        platform::Query& q = *lista().Q_Nota_Saida;
        // Makes the note the current row, which field() then reads. A note outside the list gives
        // a text that shows up plainly in a failed string comparison.
        if (!q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota)) return QStringLiteral("<não listada>");
        return q.field(QString::fromLatin1(nome)).value();
    }
    // The situation letters a search has left under key 0 of clausula_in, sorted so that the order
    // of insertion does not matter.
    QStringList chaveZero()
    {
        QStringList out;
        auto r = banco().exec(QStringLiteral("SELECT caracter FROM tulva.clausula_in WHERE chave = 0 ORDER BY caracter"));
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
        return out;
    }

    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // scripted answers and the connection even if TearDown has not released it.
    BibliotecaConectada biblioteca;
    ScriptedUi ui;
    std::unique_ptr<TF_Nota_Avulsa> lista_;
};

TEST_F(NotasManuais, CaixasMarcadasEscolhemAsSituacoesPelaChaveZero)
{
    // As designed: Abertas, Divergente and Em Emissão.
    EXPECT_EQ(janeiro({0, 1, 2}), (QList<int>{10810, 10809, 10808, 10803, 10802, 10801}));
    // Read right after the search: three ticked boxes leave three letters.
    EXPECT_EQ(chaveZero(), (QStringList{"D", "G", "P"}));
    // Every box: the company's manual notes of the period, newest first; never a note of another
    // company, of another month, invoiced, or whose index has no row.
    EXPECT_EQ(janeiro({0, 1, 2, 3, 4, 5}),
              (QList<int>{10810, 10809, 10808, 10807, 10806, 10805, 10804, 10803, 10802, 10801}));
    SalvaRetrato(lista(), QStringLiteral("lista-notas-manuais.png"));
    // A note without a situation is under Divergente with divergences, else under Abertas, never both.
    EXPECT_EQ(janeiro({1}), (QList<int>{10802}));
    // Boxes 0 and 1 split the notes without a situation: four here and 10802 above. With 10803
    // from box 2 they make up the six notes of the first search.
    EXPECT_EQ(janeiro({0}), (QList<int>{10810, 10809, 10808, 10801}));
    // With all boxes ticked 10806 is listed too, yet it appears neither here nor under boxes 0 to
    // 2, so by elimination it depends on box 4.
    EXPECT_EQ(janeiro({3, 5}), (QList<int>{10807, 10805, 10804}));
    // No box: key 0 empty and the list empty.
    EXPECT_TRUE(janeiro({}).isEmpty());
    // The search before this one left letters for boxes 3 and 5, so an empty choice must still
    // clear key 0 and not merely skip the insert.
    EXPECT_TRUE(chaveZero().isEmpty());
}

TEST_F(NotasManuais, ChaveZeroNaoTocaOutrasChaves)
{
    // A row of another key is planted by hand in the same table. The search may clear only key 0;
    // wiping the whole table would lose choices stored under other keys.
    banco().execute(QStringLiteral("INSERT INTO tulva.clausula_in (chave, numero) VALUES (10, 10803)"));
    janeiro({0});
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva.clausula_in WHERE chave = 10")).toInt(), 1);
}

TEST_F(NotasManuais, ColunasDerivadasDaNota)
{
    // All boxes are ticked because coluna() finds only listed notes, and the notes read below are
    // spread over several situations.
    janeiro({0, 1, 2, 3, 4, 5});
    EXPECT_EQ(coluna(10808, "TRANSFERENCIA").toInt(), 1);
    EXPECT_EQ(coluna(10809, "TRANSFERENCIA").toInt(), 2);
    EXPECT_EQ(coluna(10801, "TRANSFERENCIA").toInt(), 0);
    // Compares with exactly 250 characters, so length and content are both checked.
    EXPECT_EQ(coluna(10808, "OBS_CORPO").toString(), QString(250, u'x'));
    // The supplier's state when the note has one with a CNPJ, else the customer's.
    EXPECT_EQ(coluna(10808, "UF_CLIENTE_FORNECEDOR").toString(), QStringLiteral("SP"));
    EXPECT_EQ(coluna(10804, "UF_CLIENTE_FORNECEDOR").toString(), QStringLiteral("MT"));
    // The system's own NF-e speaks for the note; an outside one (EMITENTE 1) leaves the note's situation.
    EXPECT_EQ(coluna(10803, "DESC_SITUACAO").toString(), QStringLiteral("Autorizada"));
    EXPECT_EQ(coluna(10803, "DESC_FORMA_EMISSAO").toString(), QStringLiteral("Normal"));
    EXPECT_EQ(coluna(10804, "DESC_SITUACAO").toString(), QStringLiteral("Emitida"));
    // An outside NF-e yields no emission form. A NULL column also turns into an empty string here,
    // so either passes.
    EXPECT_EQ(coluna(10804, "DESC_FORMA_EMISSAO").toString(), QString());
    // The NF-e's document model, else the category's.
    EXPECT_EQ(coluna(10803, "MODELO_DOCUMENTO").toString(), QStringLiteral("55"));
    EXPECT_EQ(coluna(10804, "MODELO_DOCUMENTO").toString(), QStringLiteral("01"));
    EXPECT_EQ(coluna(10804, "VALIDA_CFOP").toInt(), 0);
    EXPECT_EQ(coluna(10803, "CRIACAO").toString(), QStringLiteral("OPERADOR 12/01/2026 09:30"));
    EXPECT_EQ(coluna(10801, "NOTA_PDV").toInt(), 0);
    EXPECT_EQ(coluna(10801, "RAZAO_SOCIAL_CLIENTE").toString(), QStringLiteral("Mercado Avulso Ltda"));
    EXPECT_EQ(coluna(10801, "DESCRICAO_INDICE").toString(), QStringLiteral("REAL"));
    // The format belongs to the field and not to the stored value: two decimals for money, three
    // for weight.
    EXPECT_EQ(lista().Q_Nota_Saida->field(QStringLiteral("VALOR_TOTAL")).displayFormat, QStringLiteral("##,###,##0.00"));
    EXPECT_EQ(lista().Q_Nota_Saida->field(QStringLiteral("PESO_BRUTO")).displayFormat, QStringLiteral("##,###,##0.000"));
}

TEST_F(NotasManuais, LegendasECoresDoBancoNasCaixasENaGrade)
{
    // Both rows are changed before janeiro() builds the window, so the captions and colours it
    // loads are the altered ones. Code E feeds box 2 and code D feeds box 0.
    banco().execute(QStringLiteral(
        "UPDATE tulva_nfe.situacao_telas SET descricao = 'Fechadas', cor_label = 'clPurple' WHERE codigo = 'E'"));
    banco().execute(QStringLiteral("UPDATE tulva_nfe.situacao_telas SET cor_label = 'corInexistente' WHERE codigo = 'D'"));
    janeiro({0, 1, 2});
    auto& l = lista();
    EXPECT_EQ(l.Caixas[2]->text(), QStringLiteral("Fechadas"));
    EXPECT_EQ(l.Caixas[1]->text(), QStringLiteral("* Divergentes"));
    // The colour name stored in the table is turned into a real colour: clPurple becomes red 128,
    // green 0, blue 128.
    EXPECT_EQ(l.CorDaCaixa(2), QColor(128, 0, 128));
    EXPECT_EQ(l.CorDaCaixa(1), QColor(255, 0, 0));
    EXPECT_EQ(l.CorDaCaixa(0), l.palette().color(QPalette::WindowText)); // a name outside the table
    // Each row drawn in its box's colour.
    const auto cor = [&](int nota) {
        // The note's position in the query is used as its row in the grid model, which holds only
        // while the grid shows the rows in query order.
        const int linha = notas().indexOf(nota);
        return l.Grid->model()->data(l.Grid->model()->index(linha, 0), Qt::ForegroundRole).value<QColor>();
    };
    // 10803 is listed through box 2 and takes its purple; 10802 is listed through box 1 and takes
    // its red.
    EXPECT_EQ(cor(10803), QColor(128, 0, 128));
    EXPECT_EQ(cor(10802), QColor(255, 0, 0));
}

TEST_F(NotasManuais, AbreComOsParametrosEmpresaEPeriodoDaSessao)
{
    auto& l = lista();
    EXPECT_EQ(manual_notes::F_Nota_Avulsa.data(), &l);
    ASSERT_TRUE(manual_notes::F_Nota_Avulsa_Detalhe);
    // The detail window is a child of the list, so destroying the list destroys it as well. The
    // end of this test relies on that.
    EXPECT_EQ(manual_notes::F_Nota_Avulsa_Detalhe->parent(), &l);
    EXPECT_EQ(l.utiliza_nfe, 1);
    EXPECT_EQ(l.tipo_ambiente, 1);
    EXPECT_EQ(l.tipo_emissor, 2);
    EXPECT_EQ(l.EmpresaEscolhida(), 1);
    EXPECT_EQ(l.combo_empresas->count(), 1); // company 2 is not the login's
    // The caption is the company code padded to two digits, in parentheses, followed by the name.
    EXPECT_EQ(l.combo_empresas->currentText(), QStringLiteral("(01) Frigorífico Teste Ltda"));
    EXPECT_EQ(l.Q_Empresa->field(QStringLiteral("NOME_EMPRESA")).asString(), QStringLiteral("Frigorífico Teste Ltda"));
    // The default period is counted from the database server's date, so the test reads the same
    // clock instead of the local one. It runs from 30 days back up to today.
    const QDate hoje = frame::DataServidor(banco()).date();
    EXPECT_EQ(l.ADTDataInicial->date(), hoje.addDays(-30));
    EXPECT_EQ(l.ADTDataFinal->date(), hoje);
    EXPECT_EQ(l.sql_q_nota_saida, l.Q_Nota_Saida->sql());
    lista_.reset();
    // Both global pointers must turn null once the window is gone, or other code would go on using
    // a destroyed form.
    EXPECT_FALSE(manual_notes::F_Nota_Avulsa);
    EXPECT_FALSE(manual_notes::F_Nota_Avulsa_Detalhe);
}

// Moving to another row is enough to refresh the delete controls; no click or new search happens
// between the cases.
TEST_F(NotasManuais, RegraDaLinhaNosBotoes)
{
    janeiro({0, 1, 2, 3, 4, 5});
    auto& l = lista();
    const struct {
        int nota;
        bool exclui;
    } casos[] = {{10801, true}, {10803, true}, {10804, true}, {10805, false}, {10806, false}, {10807, false}};
    for (const auto& c : casos) {
        // The checks below read the state set for the current row, so a failed move has to stop
        // the test instead of judging the previous note.
        ASSERT_TRUE(l.Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), c.nota));
        EXPECT_EQ(l.B_Exclui->isEnabled(), c.exclui) << c.nota;
        // The Exclui1 action must follow the button, or a deletion blocked in one place would stay
        // open in the other.
        EXPECT_EQ(l.Exclui1->isEnabled(), c.exclui) << c.nota;
        EXPECT_EQ(l.Incide_ISS, 1) << c.nota;
    }
}

// Note 10810 starts with both items and a title. The obstacles are removed one by one, which fixes
// the order of the checks: items first, then titles, then the confirmation question.
TEST_F(NotasManuais, ExclusaoRecusadaComItensOuTitulosEFeitaSemEles)
{
    janeiro({0});
    auto& l = lista();
    // Counts in the table itself and not in the list, giving 1 while the note exists and 0 once it
    // is deleted.
    const auto existe = [&](int nota) {
        return valor(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(nota)).toInt();
    };
    ASSERT_TRUE(l.Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10810));
    l.B_ExcluiClick();
    // last() on an empty list is undefined, so the test stops here if no message was shown.
    ASSERT_FALSE(ui.texts().isEmpty());
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("Atenção. A nota possui item(ns), é necessário excluir ele(s) primeiro e depois excluir a nota."));
    EXPECT_EQ(existe(10810), 1);
    // Deleted directly in the table with no new search. The next click must give a different
    // message, so the check has to look at the database at the time of the click.
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10810"));
    l.B_ExcluiClick();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Atenção. A nota possui Título(s) a Receber, é necessário excluir ele(s) "
                                                "primeiro e depois excluir a nota."));
    EXPECT_EQ(existe(10810), 1);
    // A relationship whose title is gone does not hold the note.
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 10810"));
    // The answer is set before the click because the question is asked and answered inside the
    // handler. With No, the note must remain.
    ui.answer(QMessageBox::No);
    l.B_ExcluiClick();
    EXPECT_EQ(existe(10810), 1);
    ASSERT_TRUE(l.Q_Nota_Saida->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10810));
    ui.answer(QMessageBox::Yes);
    l.B_ExcluiClick();
    EXPECT_EQ(existe(10810), 0);
    // The list refreshes itself after the deletion: the four notes of box 0 without 10810, with no
    // search called by the test.
    EXPECT_EQ(notas(), (QList<int>{10809, 10808, 10801}));
}

TEST_F(NotasManuais, NovaNotaComSeusPadroes)
{
    // Set before the window opens; the same 108 must come back below as the new note's
    // CODIGO_INDICE.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET moeda_nacional = 108"));
    janeiro({0});
    platform::Query& q = *lista().Q_Nota_Saida;
    const qint64 antes = valor(QStringLiteral("SELECT last_value FROM tulva_mat.sq_nota_saida")).toLongLong();
    q.append();
    EXPECT_EQ(q.field(QStringLiteral("ORIGEM")).asString(), QStringLiteral("M"));
    // Subtracting 1 allows an equal number: a PostgreSQL sequence not yet used reports its start
    // value and then hands out that same value. No fixed number is expected, since sequence
    // advances survive a ROLLBACK.
    EXPECT_GT(q.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value().toLongLong(), antes - 1);
    const QDate hoje = frame::DataServidor(banco()).date();
    EXPECT_EQ(q.field(QStringLiteral("DATA_SAIDA")).value().toDate(), hoje);
    EXPECT_EQ(q.field(QStringLiteral("DATA_EMISSAO")).value().toDate(), hoje);
    EXPECT_EQ(q.field(QStringLiteral("CODIGO_EMPRESA")).value().toInt(), 1);
    EXPECT_EQ(q.field(QStringLiteral("TIPO_FRETE")).asString(), QStringLiteral("C"));
    EXPECT_EQ(q.field(QStringLiteral("FINALIDADE_EMISSAO")).value().toInt(), 1);
    // A new note has no SITUACAO of its own, while the list's SITUACAO_NOTA already shows P for
    // it.
    EXPECT_TRUE(q.field(QStringLiteral("SITUACAO")).value().isNull());
    EXPECT_EQ(q.field(QStringLiteral("SITUACAO_NOTA")).asString(), QStringLiteral("P"));
    for (const char* c : {"TOTAL_PRODUTOS", "VALOR_TOTAL", "PESO_LIQUIDO", "PESO_BRUTO", "NOTA_MANUAL", "ALIQUOTA_FRETE", "NOTA_PDV",
                          "NFE_PRODUTOR_RURAL"}) {
        // NULL also converts to 0, so the null check comes first; without it a column left
        // unfilled would pass as zero.
        EXPECT_FALSE(q.field(QString::fromLatin1(c)).value().isNull()) << c;
        EXPECT_EQ(q.field(QString::fromLatin1(c)).value().toDouble(), 0) << c;
    }
    EXPECT_EQ(q.field(QStringLiteral("CODIGO_INDICE")).value().toInt(), 108);
    // Drops the appended row, which was never posted.
    q.cancel();
}

TEST_F(NotasManuais, NotaEmPapelEmitidaAoGravarEFalhaNaoGuardaNada)
{
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET moeda_nacional = 108"));
    janeiro({0});
    platform::Query& q = *lista().Q_Nota_Saida;
    auto& detalhe = *manual_notes::F_Nota_Avulsa_Detalhe;
    // The detail window saves through the list's own query, so the row appended below is the one
    // Grava() writes.
    detalhe.MainTable = &q;
    // Appends a row without saving it and returns the key it received on append, which later finds
    // the note in the table.
    const auto nova = [&](const QString& serie) {
        q.append();
        q.field(QStringLiteral("ESPECIE")).setValue(QStringLiteral("NF"));
        q.field(QStringLiteral("SERIE")).setValue(serie);
        q.field(QStringLiteral("NOTA_SAIDA")).setValue(52);
        q.field(QStringLiteral("NOTA_MANUAL")).setValue(1);
        // A whole note, as the checks before a post ask: a paper category and a customer.
        q.field(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(1082);
        q.field(QStringLiteral("CODIGO_CLIENTE")).setValue(1081);
        return q.field(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).value();
    };
    // A series longer than its column: the server refuses the row, and neither it nor the mark stays.
    const QVariant recusada = nova(QStringLiteral("SERIE-LONGA"));
    // In PostgreSQL a failed statement blocks the rest of its transaction until a rollback to a
    // savepoint. The count a few lines below can run only if Grava() has undone its own work
    // without ending the test's transaction.
    EXPECT_ANY_THROW(detalhe.Grava());
    // The refused row is taken out of the query's edit and its pending changes, so that it is not
    // still waiting when the next note is saved.
    q.cancel();
    q.cancelUpdates();
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(recusada.toLongLong())).toInt(), 0);
    const QVariant chave = nova(QStringLiteral("2"));
    detalhe.Grava();
    EXPECT_EQ(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(chave.toLongLong())).toString(),
              QStringLiteral("I"));
    EXPECT_TRUE(q.field(QStringLiteral("SITUACAO")).value().isNull()); // the list's row until it is read again
    // A note typed on a system form (NOTA_MANUAL 0) stays as saved.
    q.edit();
    q.field(QStringLiteral("NOTA_MANUAL")).setValue(0);
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET situacao = NULL WHERE sequencial_nota_saida = %1").arg(chave.toLongLong()));
    detalhe.Grava();
    EXPECT_TRUE(valor(QStringLiteral("SELECT situacao FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(chave.toLongLong())).isNull());
}

// The list's matrix printer keeps its design settings, and cancelling a print on it drops the
// open job unprinted and ends the run with the silent abort, showing nothing.
TEST_F(NotasManuais, RDprintDaListaECancelamentoSilencioso)
{
    platform::MatrixPrinter& p = lista().RDprint;
    EXPECT_EQ(p.TamanhoQteLinhas, 72);
    EXPECT_EQ(p.TamanhoQteColunas, 170);
    EXPECT_EQ(p.TamanhoQteLPP, platform::LinesPerInch::Seis);
    EXPECT_EQ(p.FonteTamanhoPadrao, platform::Pitch::S20cpp);
    EXPECT_EQ(p.NumerodeCopias, 1);
    EXPECT_TRUE(p.UsaGerenciadorImpr);
    EXPECT_FALSE(p.OpcoesPreview.Preview);

    // Counted beforehand, since only messages added by the cancellation matter.
    const int mensagens = ui.messages().size();
    p.Abrir();
    // Puts text into the job, so the missing document below results from the cancellation and not
    // from an empty job.
    p.Imp(1, 1, QStringLiteral("NOTA 1010"));
    // jobOpen() is asked of the class and not of this printer, so an open job is state shared
    // between printers.
    ASSERT_TRUE(platform::MatrixPrinter::jobOpen());
    EXPECT_THROW(lista().RDprintCancel(), platform::Abort);
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_FALSE(p.lastDocument().has_value()) << "nothing printed";
    EXPECT_FALSE(p.Fechar()) << "no job left to print";
    EXPECT_EQ(ui.messages().size(), mensagens);
}

// The contrast with the list's button: there, a title makes 10810 impossible to delete; here the
// detail window's own delete removes the note and the title together.
TEST_F(NotasManuais, ExclusaoLevaOsTitulosDaNota)
{
    // Clears the items so that the title is what remains attached to the note.
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10810"));
    janeiro({0});
    platform::Query& q = *lista().Q_Nota_Saida;
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10810));
    ui.answer(QMessageBox::Yes);
    // The header's delete, past the list's checks: the related title goes in the same transaction.
    EXPECT_TRUE(manual_notes::F_Nota_Avulsa_Detalhe->ExcluiRegistro(q));
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 10810")).toInt(), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 10810")).toInt(), 0);
}

TEST_F(NotasManuais, EDocEntregaANFeOuAsNFSeEscolhidas)
{
    // Prepared before the search, so the list already loads the changed rows. Each service note
    // uses its own number as its NF-e id, which lets the ids found in the console be compared
    // directly with note numbers.
    for (const char* sql : {
             "UPDATE tulva_nfe.nota_fiscal SET visualizar = 1, tipo_documento = 1, codigo_empresa = 1 WHERE id_nota_fiscal = 10803",
             // Two service notes of company 1 with their NF-e rows.
             "INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, modelo, tipo_documento, codigo_empresa, visualizar) "
             "VALUES (10805, 'P', '99', 1, 1, 1), (10809, 'P', '99', 1, 1, 1)",
             "UPDATE tulva_mat.nota_saida SET especie = 'NFSe', id_nota_fiscal = sequencial_nota_saida "
             "WHERE sequencial_nota_saida IN (10805, 10809)"})
        banco().execute(QString::fromUtf8(sql));
    janeiro({0, 1, 2, 3, 4, 5});
    auto& l = lista();
    platform::Query& q = *l.Q_Nota_Saida;
    // A note without an NF-e, and one of a category transmitted outside the system, are refused.
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10801));
    // Baseline for the check that neither refusal opens the console; a message alone does not
    // count as a modal run.
    const int modais = ui.modalRuns();
    l.b_eDoc->click();
    EXPECT_EQ(ui.texts().last(), QStringLiteral("Nenhum Documento Selecionado ou Documento Não Possui Uma NFe Correspondente!"));
    // Changed after the list was loaded and with no new search, so the refusal depends on the flag
    // being read later than that load.
    banco().execute(QStringLiteral("UPDATE tulva_ven.categoria_pedido SET nfe_transmitida_fora_sistema = 1 WHERE sequencial_categoria_pedido = 1081"));
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10803));
    l.b_eDoc->click();
    EXPECT_EQ(ui.texts().last(),
              QStringLiteral("ATENÇÃO: Essa Nota Fiscal pertence a uma categoria que não transmite pelo Emissor Telvarro (eDoc)."));
    EXPECT_EQ(ui.modalRuns(), modais);
    // 10803 belongs to this category, so the flag must be off again before the same note can be
    // delivered.
    banco().execute(QStringLiteral("UPDATE tulva_ven.categoria_pedido SET nfe_transmitida_fora_sistema = 0 WHERE sequencial_categoria_pedido = 1081"));

    // An NF-e: the console over that note alone, with the steps invoicing installs.
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10803));
    QList<int> entregues;
    // The handler runs while the click below is still in progress, inside the modal window. It
    // records the console's rows and returns Rejected to close it.
    ui.onModal([&](QDialog& janela) {
        auto* edoc = dynamic_cast<fiscal_docs::console::TF_eDoc*>(&janela);
        // EXPECT with an explicit return, because a googletest ASSERT returns void and cannot be
        // used in a lambda that returns int.
        EXPECT_TRUE(edoc != nullptr);
        if (!edoc) return int(QDialog::Rejected);
        for (int i = 0; i < edoc->Q_NFe->recordCount(); ++i)
            entregues << edoc->Q_NFe->valueAt(i, edoc->Q_NFe->field(QStringLiteral("ID_NOTA_FISCAL"))).toInt();
        // Checks only that a send step is attached; the test never calls it.
        EXPECT_TRUE(bool(edoc->enviaNFe)) << "the NF-e send installed";
        return int(QDialog::Rejected);
    });
    l.b_eDoc->click();
    EXPECT_EQ(entregues, QList<int>{10803}) << ui.texts().join(QStringLiteral(" | ")).toStdString();

    // Service notes: every row chosen in the grid, under key 10.
    entregues.clear();
    // 10801 is chosen on purpose: it has no NF-e, so it must be left out of the delivery without
    // blocking the other two.
    for (int nota : {10805, 10809, 10801}) {
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
        l.Grid->selectCurrentRow();
    }
    ASSERT_EQ(l.Grid->selectedBookmarks().size(), 3);
    // The loop ended on 10801, which was refused above as a current row. The click needs a service
    // note as the current row again.
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 10805));
    ui.onModal([&](QDialog& janela) {
        auto* edoc = dynamic_cast<fiscal_docs::console::TF_eDoc*>(&janela);
        if (!edoc) return int(QDialog::Rejected);
        EXPECT_TRUE(bool(edoc->enviaNFSe)) << "the NFS-e send installed";
        for (int i = 0; i < edoc->Q_NFSe->recordCount(); ++i)
            entregues << edoc->Q_NFSe->valueAt(i, edoc->Q_NFSe->field(QStringLiteral("ID_NOTA_FISCAL"))).toInt();
        return int(QDialog::Rejected);
    });
    l.b_eDoc->click();
    // The order of delivery is not part of the expectation, so the ids are sorted before
    // comparing.
    std::sort(entregues.begin(), entregues.end());
    // Three rows were chosen and two arrive. On failure the messages shown are printed, which
    // tells a refusal from a wrong selection.
    EXPECT_EQ(entregues, (QList<int>{10805, 10809})) << ui.texts().join(QStringLiteral(" | ")).toStdString();
}

} // namespace
} // namespace tulva::test
