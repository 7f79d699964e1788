// Sending romaneio 1771 of seed `multicte` on real PostgreSQL to the platform's stand-in: the
// refresh before and after, three notes sent (only the last closing the load and storing its
// protocol), a cancelled note among them, a resend, the second note refused and later concluded,
// a load whose only integration was cancelled sent again, the reply codes the log and the send
// judge, and every transport failure leaving the load as it was.
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "entry_notes/base/MultiCteNotaEntrada.h"
#include "frame/Sessao.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "support/EsquemaSoap.h"
#include "tms_client/Catalogo.h"
#include "tms_client/TmsTeste.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QFile>
#include <QRegularExpression>

using namespace tulva;
using namespace tulva::integrations::tms_console;
using R = host::ServicoSoapLocal::Resposta;

namespace {

// The first test's LIKE pattern spells this value out again, so the two must change together. If
// only this one changed, that search would count 0 rows whether or not the token was masked.
const QString kToken = QStringLiteral("token-multicte-teste");

// One line the console printed, kept with its colour because the tests judge by it: FF0000 marks
// an error for ultimaVermelha and 008000 marks a note that was accepted.
struct Linha {
    QString texto;
    QColor cor;
};

// GoogleTest builds a new fixture object for each test, so the printed lines, the hook and the
// service start fresh. The database rows outlive the test, which is why SetUp resets them instead
// of a teardown.
class EnvioMultiCTeTest : public ::testing::Test {
protected:
    // Two tests also call this halfway through to start again from clean rows. It replaces the
    // connection, so a console built on the old one must be gone by then. It does not touch linhas
    // or the reply set on the service; the caller has to reset those.
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        // API row 177 is the sign that the seed is already loaded. Seeded rows are therefore
        // reused from test to test, and the statements below have to undo what earlier tests
        // changed in them.
        test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        // Emptied whole, not just for this romaneio, because logs() and several assertions count
        // rows over the entire table.
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
        // Undoes the tests that cancel or block a note or clear its model. If 17713 stayed 'C',
        // for instance, later sends would make two AdicionarCarga calls where three are expected.
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A', modelo = '55' WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = NULL WHERE sequencial_romaneio = 1771"));
        // The log needs a resource named AdicionarCarga, and one test deletes it. NOT EXISTS puts
        // it back when it is gone and lets the statement run again without a duplicate key.
        banco->execute(QStringLiteral(R"(
            INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso)
            SELECT 1771, 177, 'AdicionarCarga' WHERE NOT EXISTS (SELECT 1 FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 1771))"));
        // Each fixture has its own service, so the address stored by the previous test no longer
        // leads anywhere and must be replaced before a console is used.
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 177"),
                       {{QStringLiteral("url"), servico.urlTms()}});
        // This sets the token on the service's side only. The token column of integracao_api is
        // not reset here, so a test that clears it has to write it back itself.
        servico.defineToken(kToken);
    }

    // Builds the console for romaneio 1771 and loads it with Localiza, so the notes, buttons and
    // state can be read at once. Rows a test wants the console to see must be changed before this
    // call, or be followed by another Localiza.
    std::unique_ptr<EnvioMultiCTe> console()
    {
        auto c = std::make_unique<EnvioMultiCTe>(*banco, 1771, [this](const QString& t, const QColor& cor) {
            // The line is stored before the hook runs, and aoLinha is looked up at each line, so a
            // test may set or clear it after the console exists. The hook runs inside EnviaCarga,
            // which lets a test change the service's reply between two notes.
            linhas.push_back({t, cor});
            if (aoLinha) aoLinha(t);
        });
        c->Localiza();
        return c;
    }
    QStringList operacoes() const
    {
        QStringList s;
        for (const auto& c : servico.chamadas()) s << c.operacao;
        return s;
    }
    QStringList fechamentos() const  // FecharCargaAutomaticamente of each AdicionarCarga
    {
        QStringList s;
        // A send also ends with BuscarSituacaoCarga, so only the AdicionarCarga calls are read.
        // Three notes give "false", "false", "true".
        for (const auto& c : servico.chamadas())
            if (c.operacao == u"AdicionarCarga")
                s << c.pedido.filho(QStringLiteral("cargaIntegracao"))->textoDe(QStringLiteral("FecharCargaAutomaticamente"));
        return s;
    }
    // Searches backwards for the latest line in pure red and returns a null string when there is
    // none, so comparing with QString() means "no error was shown". It looks through the whole
    // list: an old error is still found until linhas is cleared.
    QString ultimaVermelha() const
    {
        for (auto it = linhas.rbegin(); it != linhas.rend(); ++it)
            if (it->cor == QColor(0xFF, 0, 0)) return it->texto;
        return {};
    }
    QVariant valor(const QString& sql) { return banco->scalar(sql); }
    // Counts the rows of cancelled integrations too, which is why the test with a cancelled load
    // expects 4 and not 3.
    int itens() { return valor(QStringLiteral("SELECT count(*) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771")).toInt(); }
    int logs() { return valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt(); }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoSoapLocal servico;
    QList<Linha> linhas;
    // Empty unless a test sets it. A lambda that captures a test's local variables must be cleared
    // before those go out of scope, as the console would still call it.
    std::function<void(const QString&)> aoLinha;
};

TEST_F(EnvioMultiCTeTest, ALoadNeverSentThenThreeNotesOnlyTheLastClosingIt)
{
    auto c = console();
    ASSERT_TRUE(c->temCabecalho());
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando Envio");
    // The caption tells how the console sees the load: "Envia" when it has no current integration,
    // "Reenvia" when it has one. Later tests read it for that purpose.
    EXPECT_EQ(c->botoes().legendaEnvio, "Envia");
    EXPECT_FALSE(c->botoes().resolve);
    EXPECT_FALSE(c->botoes().cancela);
    ASSERT_EQ(c->notas().size(), 3);
    EXPECT_EQ(c->notas()[0].value("TOTAL_KM").toInt(), 320);
    EXPECT_EQ(c->notas()[0].value("TOTAL_NAO_INTEGRADO").toInt(), 3);

    c->EnviaCarga();
    EXPECT_EQ(ultimaVermelha(), QString());
    // One call per note, then a single state query after the last one, not one query per note.
    EXPECT_EQ(operacoes(), QStringList({"AdicionarCarga", "AdicionarCarga", "AdicionarCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(fechamentos(), QStringList({"false", "false", "true"}));
    const auto cargas = servico.cargasTms();
    // Three calls must have gone into one load. The check is an ASSERT because cargas[0] is read
    // from here on.
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_TRUE(cargas[0].fechada);
    EXPECT_EQ(valor(QStringLiteral("SELECT protocolo_integracao FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).toInt(),
              cargas[0].protocolo);
    // One item row per order with both protocols, as the platform answered them.
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT sequencial_pedido, integrado, protocolo_integracao, protocolo_integracao_carga FROM tulva_ven.item_multicte "
        "WHERE sequencial_romaneio = 1771 ORDER BY sequencial_pedido"));
    ASSERT_EQ(r.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.value(i, 0).toInt(), 17711 + i);
        // integrado stays 0 after a successful send although both protocols are filled in, so the
        // flag cannot be used to tell whether an order was sent.
        EXPECT_EQ(r.value(i, 1).toInt(), 0);
        // Index i pairs the rows, sorted by order number, with the orders as the service received
        // them; this holds because the notes go out in that same order.
        EXPECT_EQ(r.value(i, 2).toString(), QString::number(cargas[0].pedidos[i].protocolo));
        EXPECT_EQ(r.value(i, 3).toString(), QString::number(cargas[0].protocolo));
    }
    // Three concluded log rows, the request stored with its token masked.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE situacao = 'Integração Concluída' AND resolve_integracao = 0 AND id_integracao_recurso = 1771")).toInt(), 3);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE json_envio LIKE '%token-multicte-teste%'")).toInt(), 0);
    // The accented street name shows that the rest of the request is stored readable, with its
    // accents intact, and that the masking touched the token alone. Asterisks have no special
    // meaning in LIKE.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE json_envio LIKE '%********%' AND json_envio LIKE '%RUA DAS INDÚSTRIAS%'")).toInt(), 3);
    // chave holds the order number (17713) while the text names the note number (503) and the
    // order's own protocol, not the load's.
    EXPECT_EQ(valor(QStringLiteral("SELECT identificador FROM tulva_mat.integracao_log WHERE chave = '17713'")).toString(),
              QStringLiteral("Adicionar Cargar: Romaneio(1771) Nota Fiscal (503) Protocolo Integracao (%1)").arg(cargas[0].pedidos[2].protocolo));
    EXPECT_EQ(valor(QStringLiteral("SELECT mensagem_retorno FROM tulva_mat.integracao_log WHERE chave = '17711'")).toString(),
              "200 - Carga integrada com sucesso.");
    // The platform's state read back: "AgNFe".
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando NFe");
    EXPECT_EQ(c->botoes().legendaEnvio, "Reenvia");
    EXPECT_TRUE(c->botoes().resolve);
    // The whole list is searched because the console may print more lines after this one.
    bool sucesso = false;
    for (const auto& l : linhas) sucesso |= l.texto == u"NFe: 503 adicionada a carga com sucesso!" && l.cor == QColor(0, 0x80, 0);
    EXPECT_TRUE(sucesso);
}

TEST_F(EnvioMultiCTeTest, TheModelIsTheNotesElseItsOrderCategorys)
{
    // The category row is left behind by the test, so a second run on the same database meets it
    // again; the upsert avoids a duplicate key and sets the model anew.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, modelo)
        VALUES (1771, 'VENDA MODELO 1A', '1A')
        ON CONFLICT (sequencial_categoria_pedido) DO UPDATE SET modelo = excluded.modelo)"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = 1771 WHERE sequencial_pedido IN (17711, 17712)"));
    // Together with the update above this yields the three cases: 17711 has a model and a
    // category, 17712 only a category, 17713 neither.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET modelo = NULL WHERE id_nota_fiscal IN (17712, 17713)"));
    // 501: its own model over the category's; 502: no model, the category's; 503: neither.
    const struct {
        int nota;
        QVariant modelo;
    } casos[] = {{501, QStringLiteral("55")}, {502, QStringLiteral("1A")}, {503, QVariant()}};
    auto c = console();
    ASSERT_EQ(c->notas().size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c->notas()[i].value("NUMERO_DOCUMENTO").toInt(), casos[i].nota);
        EXPECT_EQ(c->notas()[i].value("MODELO").toString(), casos[i].modelo.toString()) << casos[i].nota;
        // toString() gives an empty text for NULL as well as for '', so only this check proves
        // that note 503 has no model at all.
        EXPECT_EQ(c->notas()[i].value("MODELO").isNull(), casos[i].modelo.isNull()) << casos[i].nota;
    }
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET modelo = '55' WHERE sequencial_romaneio = 1771"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.pedido SET sequencial_categoria_pedido = NULL WHERE sequencial_romaneio = 1771"));
}

TEST_F(EnvioMultiCTeTest, ACancelledNoteIsNeitherSentNorCounted)
{
    // The last note is the one cancelled, so the closing flag has to move to 502. If the cancelled
    // note were still counted, neither call would carry "true" and the load would stay open.
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 17713"));
    auto c = console();
    c->EnviaCarga();
    EXPECT_EQ(fechamentos(), QStringList({"false", "true"}));
    EXPECT_EQ(itens(), 2);
    EXPECT_FALSE(valor(QStringLiteral("SELECT protocolo_integracao FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).isNull());
}

TEST_F(EnvioMultiCTeTest, ABlockingNoteStopsTheSendBeforeAnyCall)
{
    banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = 17712"));
    // Both obstacles are in place at once, which shows the order of the checks: the missing token
    // is reported before the note's situation.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = NULL WHERE id_integracao_api = 177"));
    auto c = console();
    c->EnviaCarga();
    EXPECT_EQ(ultimaVermelha(), "Erro no envio da Carga. (\nProcesso abortado! É necessário configurar o Token de Integração Multi CTe na API MultiCTe.)");
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET token = :t WHERE id_integracao_api = 177"), {{QStringLiteral("t"), kToken}});
    c->Localiza();
    c->EnviaCarga();
    // Only the start of the message is compared; the rest depends on how the situation is
    // described.
    EXPECT_TRUE(ultimaVermelha().startsWith("Erro no envio da Carga. (\nExiste(m) Nota(s) com a situação \"")) << ultimaVermelha().toStdString();
    // The blocking note is the second one, yet not even 501 was sent: all notes are judged before
    // the first call goes out.
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_EQ(itens(), 0);
}

TEST_F(EnvioMultiCTeTest, AResendSendsEveryAuthorisedNoteAgain)
{
    // The platform knows the load; note 501's order is integrated already.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, situacao_carga_multicte) VALUES (177101, 1771, 'AgTransportador')"));
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado) VALUES (177101, 1771, 17711, 1)"));
    auto c = console();
    EXPECT_EQ(c->botoes().legendaEnvio, "Reenvia");
    // Read on note 501, which is itself integrated, so the figure belongs to the whole load: 3
    // orders less 1 integrated gives 2.
    EXPECT_EQ(c->notas()[0].value("TOTAL_NAO_INTEGRADO").toInt(), 2);
    c->EnviaCarga();
    // The order already integrated is sent too. Leaving it out would give two flags here instead
    // of three.
    EXPECT_EQ(fechamentos(), QStringList({"false", "false", "true"}));
    EXPECT_EQ(itens(), 3) << "501's row edited, not doubled";
    bool reenvio = false;
    for (const auto& l : linhas) reenvio |= l.texto == u"Preparando o reenvio da NFe: 501";
    EXPECT_TRUE(reenvio);
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando NFe");
}

TEST_F(EnvioMultiCTeTest, TheCachedRowsTakeTheirKeysFromTheSequencesAndKeepThemOnAResend)
{
    auto c = console();
    c->EnviaCarga();
    // Joins the keys into one text in order-number sequence, so a single comparison later shows
    // that no key changed, moved to another order or was added.
    const QString chaves = QStringLiteral("SELECT string_agg(id_item_multicte::text, ',' ORDER BY sequencial_pedido) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771");
    const QString itensAntes = valor(chaves).toString();
    const QVariant romaneioAntes = valor(QStringLiteral("SELECT id_romaneio_multicte FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
    // The keys are the sequences' values, taken on the console's session.
    EXPECT_EQ(valor(QStringLiteral("SELECT max(id_item_multicte) = currval('tulva_ven.sq_item_multicte') FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771")).toBool(), true);
    // In PostgreSQL currval is per session and fails if nextval has not run in that session, so
    // this query works only because the console and the test share banco.
    EXPECT_EQ(romaneioAntes.toLongLong(), valor(QStringLiteral("SELECT currval('tulva_ven.sq_romaneio_multicte')")).toLongLong());
    ASSERT_EQ(c->botoes().legendaEnvio, "Reenvia");

    // The same console sends again, to a platform where the load is open (the first one closed
    // it): every row edited where it is, none added.
    host::ServicoSoapLocal outro;
    outro.defineToken(kToken);
    // Not put back at the end, since SetUp writes the fixture's own address before the next test.
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 177"),
                   {{QStringLiteral("url"), outro.urlTms()}});
    c->Localiza();
    c->EnviaCarga();
    EXPECT_EQ(ultimaVermelha(), QString()) << ultimaVermelha().toStdString();
    ASSERT_EQ(outro.cargasTms().size(), 1);
    // This service started without loads, so three orders here prove that the resend carried all
    // of them.
    EXPECT_EQ(outro.cargasTms()[0].pedidos.size(), 3);
    EXPECT_EQ(valor(chaves).toString(), itensAntes);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT id_romaneio_multicte FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")), romaneioAntes);
    // The load's protocol is the one the last note's reply carried, as its item row holds it.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.item_multicte i JOIN tulva_ven.romaneio_multicte m "
                                   "ON m.sequencial_romaneio = i.sequencial_romaneio AND m.protocolo_integracao::text = i.protocolo_integracao_carga "
                                   "WHERE i.sequencial_romaneio = 1771")).toInt(), 3);
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando NFe");
}

TEST_F(EnvioMultiCTeTest, TheImportErrorIsWrittenOnTheRowsOfItsOrderProtocolAndEmptiedByAnEmptyMessage)
{
    // Two rows share protocol 9001, one without an error and one with an older text, so both
    // filling and overwriting are covered. The row under 9002 must stay as it is.
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao, cte_log_erros)
        VALUES (177111, 1771, 17711, 1, '9001', NULL), (177112, 1771, 17712, 1, '9001', 'anterior'), (177113, 1771, 17713, 1, '9002', 'outro'))"));
    // string_agg skips NULLs, so without coalesce an empty row would vanish from the list. The '-'
    // keeps its place and also tells NULL from an empty text, which would show as nothing between
    // the bars.
    const QString erros = QStringLiteral("SELECT string_agg(coalesce(cte_log_erros, '-'), '|' ORDER BY id_item_multicte) FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771");
    // The apostrophes and the semicolon are there to show that the message reaches the column
    // unaltered.
    entry_notes::GravaLogErroMultiCTE(*banco, QStringLiteral("MultiCTe"), QStringLiteral("9001"), QStringLiteral("Chave de acesso inválida; 'aspas' mantidas"));
    EXPECT_EQ(valor(erros).toString(), "Chave de acesso inválida; 'aspas' mantidas|Chave de acesso inválida; 'aspas' mantidas|outro");
    entry_notes::GravaLogErroMultiCTE(*banco, QStringLiteral("MultiCTe"), QStringLiteral("9001"), QString());
    EXPECT_EQ(valor(erros).toString(), "-|-|outro");
}

TEST_F(EnvioMultiCTeTest, TheSecondNoteRefusedKeepsTheFirstAndALaterSuccessConcludesIt)
{
    auto c = console();
    // The refusal is set when the success line of 501 appears, that is, between the first and the
    // second call. Set before the send, it would refuse 501 as well.
    aoLinha = [this](const QString& t) {
        if (t == u"NFe: 501 adicionada a carga com sucesso!") servico.responde(QStringLiteral("AdicionarCarga"), R{R::Forma::Retorno, 422, QStringLiteral("Destinatário inválido")});
    };
    c->EnviaCarga();
    EXPECT_EQ(ultimaVermelha(), "Erro no envio da Carga. (\nCódigo Retorno: 422 Mensagem: Destinatário inválido)");
    // The row of 501 survives the refusal of 502: a note's result is kept as soon as it is
    // accepted and is not undone when a later one fails.
    EXPECT_EQ(itens(), 1);
    // A refused note leaves a pending log row with resolve_integracao = 1. Its identifier ends
    // without a protocol, as the platform gave none.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE chave = '17712' AND resolve_integracao = 1 AND situacao = 'Integração Pendente' AND mensagem_retorno = '422 - Destinatário inválido' AND identificador = 'Adicionar Cargar: Romaneio(1771) Nota Fiscal (502) )'")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).toInt(), 0);
    // 501 has its item row, but the closing note was never reached and no romaneio_multicte row
    // exists, so the load still counts as not sent.
    EXPECT_EQ(c->botoes().legendaEnvio, "Envia");

    aoLinha = {};
    servico.restaura(QStringLiteral("AdicionarCarga"));
    c->EnviaCarga();
    EXPECT_EQ(itens(), 3);
    // The pending row is updated, not joined by a second one: still one row for 17712, with
    // resolve_integracao going from 1 to 0.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE chave = '17712'")).toInt(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT resolve_integracao FROM tulva_mat.integracao_log WHERE chave = '17712'")).toInt(), 0);
}

TEST_F(EnvioMultiCTeTest, ALoadWhoseOnlyIntegrationWasCancelledShowsNotSentAndIsSentAgain)
{
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao, situacao_carga_multicte, situacao_cancelamento) VALUES (177102, 1771, 777, 'Cancelada', 'C')"));
    // The item row belongs to the cancelled integration through its load protocol, '777', the same
    // value as in the row above.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.item_multicte (id_item_multicte, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao, protocolo_integracao_carga) VALUES (177102, 1771, 17711, 1, '7771', '777')"));
    auto c = console();
    ASSERT_TRUE(c->temCabecalho());
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando Envio");
    EXPECT_EQ(c->botoes().legendaEnvio, "Envia");
    EXPECT_EQ(c->notas()[0].value("INTEGRADO").toInt(), 0) << "the cancelled integration's row no longer counts";
    c->EnviaCarga();
    EXPECT_EQ(fechamentos(), QStringList({"false", "false", "true"}));
    EXPECT_EQ(itens(), 4) << "three fresh rows beside the cancelled one";
    // situacao_cancelamento is NULL on a current row, and NULL <> 'C' is not true in SQL, so
    // without nvl the row would not be counted. PostgreSQL has no built-in nvl; the database must
    // provide it.
    EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771 AND nvl(situacao_cancelamento, 'X') <> 'C' AND protocolo_integracao IS NOT NULL")).toInt(), 1);
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando NFe");
}

TEST_F(EnvioMultiCTeTest, RepliesTheSendAndTheLogJudge)
{
    // A success with code 204 and no message: the answer as the platform gives it, code changed.
    {
        auto c = console();
        aoLinha = [this, &c](const QString& t) {
            if (t != u"NFe: 501 adicionada a carga com sucesso!") return;
            // Starts from the real answer to note 501, so the envelope and the protocols in it
            // remain valid and only the message and the code differ. The edited body then answers
            // 502 and 503.
            QByteArray corpo = c->captura()->response;
            corpo.replace("Carga integrada com sucesso.", "");
            // The angle brackets limit the change to an element whose whole text is 200; digits
            // inside a longer number are left alone.
            corpo.replace(">200<", ">204<");
            servico.responde(QStringLiteral("AdicionarCarga"), R{R::Forma::Corpo, 0, {}, {}, {}, corpo});
        };
        c->EnviaCarga();
        aoLinha = {};
        // With no message in the reply, the log falls back to a default text after the code.
        EXPECT_EQ(valor(QStringLiteral("SELECT mensagem_retorno FROM tulva_mat.integracao_log WHERE chave = '17712'")).toString(),
                  "204 - Integração realizada com sucesso!");
        EXPECT_EQ(itens(), 3);
    }
    // Possible only because the block above has ended and its console is gone. The service stays
    // the same object, so its reply and the printed lines are reset separately.
    SetUp();
    servico.restaura(QStringLiteral("AdicionarCarga"));
    linhas.clear();
    // 500 is a success of AdicionarCarga, but without the protocols in Objeto it is refused.
    servico.responde(QStringLiteral("AdicionarCarga"), R{R::Forma::Retorno, 500, QStringLiteral("Erro interno")});
    {
        auto c = console();
        c->EnviaCarga();
        EXPECT_EQ(ultimaVermelha(), "Erro no envio da Carga. (\nCódigo Retorno: 500 Mensagem: Erro interno)");
        EXPECT_EQ(itens(), 0);
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE resolve_integracao = 1 AND chave = '17711'")).toInt(), 1);
    }
}

TEST_F(EnvioMultiCTeTest, StateAnswered300ChangesNothingAndWritesNoRow)
{
    // A current integration row with a state of its own: the 300 answer must leave that state.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, situacao_carga_multicte) VALUES (177103, 1771, 'AgTransportador')"));
    // Only the state query gets this answer; the three notes are accepted as usual.
    servico.responde(QStringLiteral("BuscarSituacaoCarga"), R{R::Forma::Retorno, 300, QStringLiteral("Aguarde")});
    auto c = console();
    EXPECT_EQ(c->botoes().legendaEnvio, "Reenvia");
    c->EnviaCarga();
    EXPECT_EQ(ultimaVermelha(), QString());
    EXPECT_EQ(operacoes().last(), "BuscarSituacaoCarga");
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT id_romaneio_multicte, situacao_carga_multicte, protocolo_integracao FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
    // One row means the send updated the existing integration, and the key 177103 below confirms
    // it is that one.
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toInt(), 177103);
    EXPECT_EQ(r.value(0, 1).toString(), "AgTransportador");
    EXPECT_FALSE(r.value(0, 2).isNull()) << "the send itself still stored the load's protocol";
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando Transportador");
    EXPECT_EQ(c->botoes().legendaEnvio, "Reenvia");
    EXPECT_EQ(logs(), 3) << "the three notes' rows, none for the state";
}

TEST_F(EnvioMultiCTeTest, AMissingLogResourceShowsItsLineAndTheSendGoesOn)
{
    banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 1771"));
    auto c = console();
    c->EnviaCarga();
    EXPECT_EQ(itens(), 3);
    EXPECT_EQ(logs(), 0);
    // Each match adds 1. Three are expected, one per note: the failure to log is reported every
    // time and does not stop the send.
    int vermelhas = 0;
    for (const auto& l : linhas)
        vermelhas += l.texto == u"Erro na Geração do Log. (\nNão foi possível gerar log do recurso:AdicionarCarga. Verifique se está cadastrado no Console de Integração.\n)";
    EXPECT_EQ(vermelhas, 3);
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando NFe");
}

TEST_F(EnvioMultiCTeTest, TransportFailuresLeaveTheLoadAsItWasWithoutALogRow)
{
    struct Caso { const char* nome; R resposta; };
    R atraso{R::Forma::Retorno, 200, QStringLiteral("ok")};
    // Six times the 500 ms limit set on the console below, so the client gives up well before the
    // answer arrives.
    atraso.atrasoMs = 3000;
    R falha{R::Forma::Falha};
    falha.falha = QStringLiteral("Servidor indisponível");
    falha.status = 500;
    R malformada{R::Forma::Corpo};
    malformada.corpo = "<s:Envelope><nao-fechado>";
    // Whole, this reply would be a success; cut off halfway it must count as a failure.
    R cortada{R::Forma::Retorno, 200, QStringLiteral("Carga integrada com sucesso.")};
    cortada.cortaNoMeio = true;
    const Caso casos[] = {{"time-out", atraso}, {"SOAP fault", falha}, {"malformed", malformada}, {"dropped", cortada}};
    for (const auto& caso : casos) {
        // Each case needs empty tables for the zero counts below. The console is created inside
        // the loop body, so it is gone before the next round replaces the connection.
        SetUp();
        linhas.clear();
        servico.responde(QStringLiteral("AdicionarCarga"), caso.resposta);
        auto c = console();
        c->tempoLimiteMs = 500;
        c->EnviaCarga();
        EXPECT_TRUE(ultimaVermelha().startsWith("Erro no envio da Carga. (\n")) << caso.nome << ' ' << ultimaVermelha().toStdString();
        EXPECT_EQ(itens(), 0) << caso.nome;
        // Unlike a refusal with a code, which leaves a pending log row, an exchange without a
        // usable reply leaves none.
        EXPECT_EQ(logs(), 0) << caso.nome;
        EXPECT_EQ(valor(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).toInt(), 0) << caso.nome;
        EXPECT_EQ(c->botoes().legendaEnvio, "Envia") << caso.nome;
        servico.restaura(QStringLiteral("AdicionarCarga"));
    }
}

} // namespace

namespace {

// The first element of that local name's text in a request, and how many there are.
QString textoDe(const QByteArray& xml, const char* nome, int n = 0)
{
    // Accepts any namespace prefix and attributes, and matches only elements that hold plain text:
    // one with child elements is passed over. <a:Placa>ABC1D23</a:Placa> gives ABC1D23 for
    // "Placa".
    const QRegularExpression re(QStringLiteral("<(?:\\w+:)?%1(?: [^>]*)?>([^<]*)</").arg(QString::fromLatin1(nome)));
    auto it = re.globalMatch(QString::fromUtf8(xml));
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == n) return m.captured(1);
    }
    // A visible marker, so that a missing element is not mistaken for an empty one.
    return QStringLiteral("(none)");
}

// Names are compared below as {namespace}Name, so an element with the right name in the wrong
// namespace is caught. Produto belongs to this one, Motorista to the next.
const QString kPedido = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Pedido");
const QString kCarga = QStringLiteral("http://schemas.datacontract.org/2004/07/Dominio.ObjetosDeValor.Embarcador.Carga");

TEST_F(EnvioMultiCTeTest, GoldenRequestsReadAgainstTheTables)
{
    auto c = console();
    QList<QByteArray> pedidos;
    // captura() gives the latest exchange, so each request is copied when its note's success line
    // appears. After the send it would be too late, as other calls have followed.
    aoLinha = [&](const QString& t) {
        if (t.endsWith(u" adicionada a carga com sucesso!")) pedidos << c->captura()->request;
    };
    c->EnviaCarga();
    aoLinha = {};
    ASSERT_EQ(pedidos.size(), 3);
    for (const auto& ch : servico.chamadas()) EXPECT_TRUE(ch.erros.isEmpty()) << ch.erros.join(u';').toStdString();
    // The schemas generated from the platform's catalogue for the load service's port.
    static const test::EsquemasSoap esquemas(tms::Catalogo(), QStringLiteral("ICargas"));
    for (const QByteArray& x : pedidos) EXPECT_EQ(esquemas.erros(x).toStdString(), "");
    // Proves that the schema check can fail at all; otherwise the empty results above would mean
    // little. It depends on the prefix j: if the request were written with another prefix, nothing
    // would be replaced and this check would fail.
    QByteArray foraDoEsquema = pedidos[0];
    foraDoEsquema.replace("<j:ProdutoLotes/>", "<j:Lotes/>");
    EXPECT_NE(esquemas.erros(foraDoEsquema), QString()) << "the check sees an element out of place";
    for (int i = 0; i < 3; ++i) {
        const QByteArray& x = pedidos[i];
        const QVariantMap& nota = c->notas()[i];
        // The entries carry leading spaces, so the Token is looked up with exactly one, while the
        // counts below trim them first.
        const QStringList elementos = test::ElementosDe(x, 1);
        EXPECT_EQ(elementos.count(QStringLiteral(" {Token}Token")), 1) << i;
        EXPECT_EQ(elementos.indexOf(QStringLiteral(" {Token}Token")), 1) << "right inside the Header";
        EXPECT_EQ(x.count(kToken.toUtf8()), 1);
        // Counts Produto in any namespace; the next check counts it in the right one. Equal
        // numbers mean that none is in the wrong namespace.
        const qsizetype produtos = std::count_if(elementos.begin(), elementos.end(), [](const QString& e) { return e.trimmed().endsWith(u"}Produto"); });
        EXPECT_EQ(std::count_if(elementos.begin(), elementos.end(), [](const QString& e) { return e.trimmed() == QStringLiteral("{") + kPedido + QStringLiteral("}Produto"); }), produtos) << i;
        EXPECT_EQ(std::count_if(elementos.begin(), elementos.end(), [](const QString& e) { return e.trimmed() == QStringLiteral("{") + kCarga + QStringLiteral("}Motorista"); }), 1) << i;
        EXPECT_EQ(std::count_if(elementos.begin(), elementos.end(), [](const QString& e) { return e.trimmed().endsWith(u"}ProdutoLotes"); }), produtos) << i;
        EXPECT_FALSE(x.contains("<Lote")) << "ProdutoLotes sent empty";
        // The values against the tables.
        EXPECT_EQ(textoDe(x, "NumeroCarga"), "1771");
        EXPECT_EQ(textoDe(x, "NumeroPedidoEmbarcador"), nota.value("SEQUENCIAL_PEDIDO").toString());
        EXPECT_EQ(textoDe(x, "PesoBruto"), nota.value("PESO_BRUTO").toString());
        EXPECT_EQ(textoDe(x, "PesoLiquido"), nota.value("PESO_LIQUIDO").toString());
        // Compared as a number, so its decimals may be written differently. The weights above are
        // compared as text and must match the table's digits exactly.
        EXPECT_EQ(textoDe(x, "Distancia").toDouble(), 320.0);
        EXPECT_EQ(textoDe(x, "OrdemEntrega"), QString::number(i + 1));
        EXPECT_EQ(textoDe(x, "FecharCargaAutomaticamente"), i == 2 ? "true" : "false");
        EXPECT_EQ(textoDe(x, "CPF"), "11144477735");
        // The ORDER BY must match the order in which the request lists the products, because the
        // k-th row is compared with the k-th element.
        const auto itens = LinhasMultiCTe(*banco, "SELECT i.quantidade, i.valor_unitario FROM tulva_nfe.item_nota i WHERE i.id_nota_fiscal = :id ORDER BY i.id_item_nota",
                                          {{QStringLiteral("id"), nota.value("ID_NOTA_FISCAL")}});
        ASSERT_EQ(produtos, itens.size()) << i;
        for (int k = 0; k < itens.size(); ++k) {
            // textoDe counts through the whole request, so another element of this name ahead of
            // the products would shift k.
            EXPECT_EQ(textoDe(x, "Quantidade", k), itens[k].value("QUANTIDADE").toString());
            EXPECT_EQ(textoDe(x, "ValorUnitario", k), itens[k].value("VALOR_UNITARIO").toString());
        }
        // The tractor, its two trailers in order, and the model of the last trailer.
        EXPECT_EQ(textoDe(x, "Placa", 0), "ABC1D23");
        EXPECT_EQ(textoDe(x, "Placa", 1), "REB1A11");
        EXPECT_EQ(textoDe(x, "Placa", 2), "REB2B22");
        // Fleet type 1773 three times: the second trailer's model, the tractor's copy of it and
        // the request's ModeloVeicular; the first trailer keeps its own.
        EXPECT_EQ(x.count("CodigoIntegracao>1773</"), 3) << i;
        EXPECT_EQ(x.count("CodigoIntegracao>1772</"), 1) << i;
        EXPECT_EQ(textoDe(x, "ClienteExterior"), i == 2 ? "true" : "false");
        EXPECT_EQ(textoDe(x, "LiberacaoParaPagamentoAutomatico"), "true");
    }
    // What the log stores: the request as sent, the token masked, laid out against the golden files.
    for (int i = 0; i < 3; ++i) {
        const QString envio = valor(QStringLiteral("SELECT json_envio FROM tulva_mat.integracao_log WHERE chave = '%1'").arg(17711 + i)).toString();
        EXPECT_EQ(envio, TextoLog(pedidos[i], kToken));
        // The comparison above uses the console's own TextoLog on both sides, so a fault in its
        // masking would go unnoticed there; this looks for the token directly.
        EXPECT_FALSE(envio.contains(kToken));
        const QByteArray formatado = test::FormataXml(envio.toUtf8());
        const QString arquivo = QStringLiteral(TULVA_GOLDEN_MULTICTE "/adicionar-carga-%1.xml").arg(501 + i);
        // With the variable set to any value, even 0, the files are rewritten first and the
        // comparison below then matches what was just written. Set it only when the request is
        // meant to change, and check the difference in the files.
        if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN")) {
            QFile f(arquivo);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(formatado);
        }
        QFile g(arquivo);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << arquivo.toStdString();
        EXPECT_EQ(QString::fromUtf8(formatado).toStdString(), QString::fromUtf8(g.readAll()).toStdString()) << arquivo.toStdString();
    }
}

} // namespace
