// Undoing a romaneio's invoicing on real PostgreSQL: one transaction per row, the webhook before
// the database undo, the retained ICMS-ST recount for first deliveries only, and the undo check
// over NF-e, CT-e and MDF-e rows with the note's invoiced order read from the database.
#include "fiscal_docs/outputs/DesfazerFaturamento.h"
#include "fiscal_docs/outputs/RegrasDocumentos.h"

#include "frame/FrameTestSupport.h"
#include "support/ScriptedUi.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::fiscal_docs::outputs;

namespace {

// Each test runs inside the transaction opened by SetUp. A row refused by the database can then be
// taken back alone only through a savepoint, since PostgreSQL has no nested BEGIN.
class Desfazer : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        // Romaneio 90 with orders 901-903 and their notes 9001-9003; 902 is a redelivery. Entry
        // item (10, 1) of 100 units: note 9001 used 30, note 9100 of another romaneio used 50;
        // the redelivery 9002 and note 9003 hold control rows of their own.
        const QString fixture = QStringLiteral(R"(
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio) VALUES (90);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, sequencial_romaneio) VALUES (901, 90), (902, 90), (903, 90);
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, sequencial_pedido, sequencial_pedido_faturado)
            VALUES (9001, 99001, 901, 901), (9002, 99002, 902, NULL), (9003, 99003, 903, 0);
            INSERT INTO tulva_mat.item_entrada VALUES (10, 1, 100), (11, 1, 70);
            INSERT INTO tulva_ven.controle_icmsst_retido VALUES
              (1, 10, 1, 9001, 30, 20), (2, 10, 1, 9100, 50, 20), (3, 11, 1, 9002, 10, 60), (4, 11, 1, 9003, 5, 55);
            -- An item of order 901 drawn from a product stock account, with a batch of an existing product.
            INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (77, 'Produto reclassificado')
              ON CONFLICT (codigo_material) DO NOTHING;
            INSERT INTO tulva_ven.conta_corrente_produto VALUES (500, 77);
            INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, seq_conta_corrente_entrada)
            VALUES (9011, 901, 77, 500);
            INSERT INTO tulva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto)
            VALUES (90111, 9011, 77);
            DELETE FROM tulva_mat.integracao_recurso;
            DELETE FROM tulva_mat.integracao_api;
            INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'TelvarroWebhooks', 'http://127.0.0.1:9');
            INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure)
            VALUES (1, 1, 'Reclassificacao', 'webhooks/reclassificacao');
        )");
        // The script is cut at each semicolon that ends a line and sent one command at a time, so
        // every command must end its line that way. The blank piece after the last one is skipped,
        // and the SQL comment travels in front of the INSERT it precedes.
        for (const QString& comando : fixture.split(QStringLiteral(";\n")))
            if (!comando.trimmed().isEmpty()) banco().execute(comando);
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }
    // Lists the undo calls recorded in the database as "romaneio/order", in the order they were
    // made. A call rolled back with its row disappears, so the text names exactly the rows that
    // stayed undone.
    QString chamadas()
    {
        const auto r = banco().exec(QStringLiteral("SELECT sequencial_romaneio::int || '/' || sequencial_pedido::int "
                                                   "FROM tulva_ven.desfazer_faturamento_chamada ORDER BY id"));
        QStringList v;
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v.join(' ');
    }
    // The control rows as "id=available units". A deleted row simply drops out of the text.
    QString controle()
    {
        const auto r = banco().exec(QStringLiteral("SELECT id_controle_icmsst_retido || '=' || unidades_disponiveis::int "
                                                   "FROM tulva_ven.controle_icmsst_retido ORDER BY 1"));
        QStringList v;
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toString();
        return v.join(' ');
    }
    // Each row holds romaneio, order, note and the redelivery flag. With the flag set, note 9002
    // keeps its control rows in the webhook test; passed as false in the refusal test, the same
    // note has them recounted and deleted.
    const QList<LinhaDesfazer> tres{{90, 901, 9001, false}, {90, 902, 9002, true}, {90, 903, 9003, false}};

    test::BibliotecaConectada biblioteca;
};

} // namespace

// The webhook answers "OK" twice and fails on the third row: rows one and two stay undone (the
// first's control rows recounted and deleted, the redelivery's kept), the third is untouched.
TEST_F(Desfazer, WebhookFailingOnTheThirdRowLeavesTheFirstTwoUndone)
{
    QList<double> postados;
    // The call is recorded before the answer is chosen, so the third one sees a size of 3 and is
    // refused. The refused answer then ends the message of the error thrown.
    const WebhookReclassificacao webhook = [&](double romaneio) {
        postados << romaneio;
        return postados.size() < 3 ? QStringLiteral("OK") : QStringLiteral("recusado pelo destino");
    };
    // Checks the premise first: for a romaneio without reclassified items the webhook would not be
    // posted, and the failure below could not happen.
    ASSERT_TRUE(possuiReclassificacao(banco(), 90));
    try {
        DesfazFaturamento(banco(), tres, webhook);
        FAIL() << "the third row should fail";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Erro ao comunicar com o WebHooks \rrecusado pelo destino"));
    }
    // The romaneio decides, not the order: only order 901 holds a reclassified item, yet the
    // webhook is posted for each of the three rows.
    EXPECT_EQ(postados.size(), 3);
    EXPECT_EQ(chamadas(), "90/901 90/902") << "the webhook comes before the database undo";
    // Row 1 is deleted and row 2 becomes 100 - 50 = 50. Row 3 belongs to the redelivery and row 4
    // to the order never undone, so both keep their seeded figures.
    EXPECT_EQ(controle(), "2=50 3=60 4=55");
}

// The invoicing package refusing the second order: the first row stays undone, the second's
// recount never ran, the third is not reached.
TEST_F(Desfazer, PackageRefusalRollsBackOnlyItsRow)
{
    banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET reentrega = 0"));
    // The row in this table makes the database refuse order 903 with the given text, which must
    // reach the caller unchanged.
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.desfazer_faturamento_recusa VALUES (903, 'Pedido 903 já entregue')"));
    // The refused order stands in the middle, so the test can tell the row kept before it from the
    // row never reached after it.
    const QList<LinhaDesfazer> linhas{{90, 901, 9001, false}, {90, 903, 9003, false}, {90, 902, 9002, false}};
    try {
        // No webhook is given, although the romaneio has reclassified items: the undo goes on
        // without a post.
        DesfazFaturamento(banco(), linhas, {});
        FAIL() << "the second row should fail";
    } catch (const platform::DatabaseError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pedido 903 já entregue"));
    }
    EXPECT_EQ(chamadas(), "90/901") << "the refused row's own call went back with it";
    EXPECT_EQ(controle(), "2=50 3=60 4=55");
    // The return value is the number of rows undone. That this call works at all shows that the
    // refusal did not leave the outer transaction aborted.
    EXPECT_EQ(DesfazFaturamento(banco(), {{90, 902, 9002, false}}, {}), 1);
    // Note 9002's row 3 goes, and row 4 on the same entry item becomes 70 - 5 = 65, the 5 being
    // what note 9003 used.
    EXPECT_EQ(controle(), "2=50 4=65") << "a first delivery's rows deleted, the entry item's other note recounted";
}

// The webhook is posted only for a romaneio with reclassified items and an active integration.
TEST_F(Desfazer, WebhookOnlyWhenReclassifiedAndActive)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        int postagens;
    };
    // Each case after the first breaks one condition: a URL of blanks counts as none, the resource
    // must be the reclassification one, the batch needs an existing product, and the item's
    // account must be a product account, of which the fixture creates only 500.
    const Caso casos[] = {
        {"active, reclassified", "", 1},
        {"API without URL", "UPDATE tulva_mat.integracao_api SET url = ' '", 0},
        {"other resource", "UPDATE tulva_mat.integracao_recurso SET nome_recurso = 'Pedido'", 0},
        {"batch of a missing product", "UPDATE tulva_ven.item_pedido_lote SET sequencial_produto = 78", 0},
        {"item outside a product account", "UPDATE tulva_ven.item_pedido SET seq_conta_corrente_entrada = 501", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        if (*c.preparo) banco().execute(QString::fromUtf8(c.preparo));
        int postagens = 0;
        // The undo itself is expected to succeed in every case; the post is the only thing that
        // depends on the conditions.
        EXPECT_EQ(DesfazFaturamento(banco(), {tres.first()}, [&](double) { ++postagens; return QStringLiteral("OK"); }), 1);
        EXPECT_EQ(postagens, c.postagens);
        EXPECT_EQ(chamadas(), "90/901");
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}

// The undo check over each tab's rows, the invoiced order read from the note (none, 0 and a
// missing note count as no), and the occurrence-bulletin check of the cancellation.
TEST_F(Desfazer, SelectionCheckByTab)
{
    EXPECT_EQ(PedidoFaturado(banco(), 9001).value_or(-1), 901);
    EXPECT_FALSE(PedidoFaturado(banco(), 9002));
    // The 0 comes back as a value, not as an absent one. It is the selection check that reads it
    // as not invoiced: autorizada below carries this 0 and is refused.
    EXPECT_EQ(PedidoFaturado(banco(), 9003).value_or(-1), 0);
    EXPECT_FALSE(PedidoFaturado(banco(), 424242));

    // The fields are, in order, the situation, the invoiced order, the import mark and the
    // redelivery text.
    const DocumentoDesfazer digitacao{QStringLiteral("D"), {}, {}, {}};
    const DocumentoDesfazer faturada{QStringLiteral("A"), PedidoFaturado(banco(), 9001), {}, QStringLiteral("Não")};
    const DocumentoDesfazer autorizada{QStringLiteral("A"), PedidoFaturado(banco(), 9003), {}, QStringLiteral("Não")};
    const DocumentoDesfazer importado{QStringLiteral("A"), {}, 1, {}};
    const DocumentoDesfazer reentrega{QStringLiteral("A"), PedidoFaturado(banco(), 9002), {}, QStringLiteral("Sim")};
    const DocumentoDesfazer semCampos{};
    struct Caso {
        FamiliaDesfazer familia;
        QList<DocumentoDesfazer> linhas;
        const char* aviso; // empty: allowed
    };
    // Situation D passes by itself. An A passes with an invoiced order, with the import mark or as
    // a redelivery, and one row with none of these refuses the whole selection. An empty list has
    // a text of its own for each family, and a document with no field filled is refused.
    const Caso casos[] = {
        {FamiliaDesfazer::NFe, {}, "Selecione uma nota para prosseguir!"},
        {FamiliaDesfazer::CTe, {}, "Selecione um CTe para prosseguir!"},
        {FamiliaDesfazer::MDFe, {}, "Selecione um MDFe para processeguir!"},
        {FamiliaDesfazer::NFe, {digitacao, faturada, reentrega}, ""},
        {FamiliaDesfazer::NFe, {digitacao, autorizada}, "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"},
        {FamiliaDesfazer::CTe, {importado, digitacao}, ""},
        {FamiliaDesfazer::CTe, {importado, semCampos}, "Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!"},
        {FamiliaDesfazer::MDFe, {digitacao}, ""},
        {FamiliaDesfazer::MDFe, {{QStringLiteral("E"), {}, {}, {}}}, "Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RecusaSelecaoFaturamento(c.familia, c.linhas).value_or(QString()), QString::fromUtf8(c.aviso))
            << int(c.familia) << ' ' << c.linhas.size();

    // The bulletin check takes the fiscal note's id, 99001, and not its sequence 9001. It turns
    // true once a bulletin row exists for an item of that note's order, and note 99003 of another
    // order stays unaffected.
    EXPECT_FALSE(VerificaBO(banco(), 99001));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.boletim_ocorrencia_dev_item VALUES (1, 901, 9011)"));
    EXPECT_TRUE(VerificaBO(banco(), 99001));
    EXPECT_FALSE(VerificaBO(banco(), 99003));
}

// The button's questions: a refused selection asks nothing, No ends before any change, the
// redelivery question only when a redelivery order of the romaneio is left out.
TEST_F(Desfazer, QuestionsBeforeTheUndo)
{
    // Orders 902 and 903 are the redeliveries of the romaneio, so selecting only 902 still leaves
    // one out and brings up the second question.
    banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET reentrega = CASE WHEN sequencial_pedido IN (902, 903) THEN 1 ELSE 0 END"));
    // All three rows are in situation A. The first passes through the invoiced order that note
    // 9001 holds, the second through its redelivery flag; the third has neither, since note 9003
    // holds 0, and is refused.
    const LinhaSelecionada primeira{QStringLiteral("A"), {90, 901, 9001, false}};
    const LinhaSelecionada reentrega{QStringLiteral("A"), {90, 902, 9002, true}};
    const LinhaSelecionada autorizada{QStringLiteral("A"), {90, 903, 9003, false}};
    struct Caso {
        const char* nome;
        QList<LinhaSelecionada> linhas;
        QList<QMessageBox::StandardButton> respostas;
        const char* mensagens;
        const char* chamadas;
    };
    const QString pergunta = QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?");
    const QString pergunta2 =
        QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?");
    // Q1 and Q2 are short for the two questions and are replaced by their full texts before the
    // comparison. The bar separates messages in the order they were shown.
    const Caso casos[] = {
        {"refused selection", {primeira, autorizada}, {}, "Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!", ""},
        {"no to the undo", {primeira}, {QMessageBox::No}, "Q1", ""},
        {"no to the redeliveries left out", {primeira, reentrega}, {QMessageBox::Yes, QMessageBox::No}, "Q1|Q2", ""},
        {"yes to both", {primeira, reentrega}, {QMessageBox::Yes, QMessageBox::Yes}, "Q1|Q2|Processamento Concluído!", "90/901 90/902"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(QStringLiteral("SAVEPOINT caso"));
        test::ScriptedUi ui;
        // The answers are queued in the order of the questions, so a case must list as many as it
        // expects to be asked.
        for (auto r : c.respostas) ui.answer(r);
        QList<bool> botoes;
        try {
            // The click may end by throwing Abort. Catching it lets the refused and the completed
            // cases go through the same checks.
            btnDesfazerClick(banco(), c.linhas, {}, [&](bool b) { botoes << b; });
        } catch (const platform::Abort&) {
        }
        QString esperado = QString::fromUtf8(c.mensagens);
        esperado.replace(QStringLiteral("Q1"), pergunta).replace(QStringLiteral("Q2"), pergunta2);
        EXPECT_EQ(ui.texts().join('|'), esperado);
        EXPECT_EQ(chamadas(), QString::fromUtf8(c.chamadas));
        // The buttons are switched off and on again only when the undo runs. A case that ends at a
        // refusal or a No leaves them untouched.
        EXPECT_EQ(botoes, *c.chamadas ? (QList<bool>{false, true}) : QList<bool>{});
        banco().execute(QStringLiteral("ROLLBACK TO SAVEPOINT caso"));
    }
}
