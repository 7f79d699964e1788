// The item-reclassification document on real PostgreSQL: each kind's document from seed
// "reclassificacao" against its golden JSON, the golden read back against the values worked out
// from the seed's rows; its post through the webhook connection to the REST stand-in; the events
// with nothing to send; the undo as "delete"; and the system's peers installed for the undo of an
// invoicing, whose log stays when the undo goes back.
#include "integrations/IntegracoesSistema.h"
#include "integrations/registry/TReclassificacao.h"

#include "fiscal_docs/integrations/Integracoes.h"
#include "fiscal_docs/outputs/DesfazerFaturamento.h"
#include "frame/FrameTestSupport.h"
#include "host/ServicosIntegracaoLocal.h"
#include "platform/Error.h"
#include "support/Seeds.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::registry;

namespace {

QString Golden(const QString& nome) { return QStringLiteral(TULVA_GOLDEN_RECLASSIFICACAO "/") + nome; }

// The golden document (indented), remade with TULVA_UPDATE_GOLDEN=1.
Json LeGolden(const QString& nome, const Json& feito)
{
    QFile arquivo(Golden(nome));
    if (qEnvironmentVariableIntValue("TULVA_UPDATE_GOLDEN") == 1) {
        if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(QByteArray::fromStdString(feito.dump(2) + "\n"));
        arquivo.close();
    }
    if (!arquivo.open(QIODevice::ReadOnly)) return nullptr;
    return Json::parse(arquivo.readAll().toStdString(), nullptr, false);
}

// One item as the seed's rows give it, worked out by hand (its README line and comments).
struct Item {
    const char* origem;
    int almoxarifado;
    const char* destino;
    double quantidade, peso;
};

class Reclassificacao : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::SemeiaSeFaltar(banco(), {"integracoes", "reclassificacao"},
                             QStringLiteral("SELECT count(*) FROM tulva_pcp.tabela_pcp WHERE id_tabela_pcp = 9530"));
        banco().execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url WHERE id_integracao_api = 91"),
                        {{QStringLiteral("url"), servico.url()}});
        banco().execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QString post(const QString& id, const QString& operacao, const QString& tipo)
    {
        return TReclassificacao(banco()).Post_Reclassificacao(id, operacao, tipo, QStringLiteral("N"));
    }
    int linhasLog() { return banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log")).toInt(); }

    test::BibliotecaConectada biblioteca;
    host::ServicosIntegracaoLocal servico;
};

} // namespace

// Each kind from its small fixture: the document equals its golden; the golden read back holds
// the header and the items the seed's rows give; posted, it reaches the peer as a POST of exactly
// that text and is logged under the id.
TEST_F(Reclassificacao, EachKindsDocumentFromItsRows)
{
    const struct {
        const char* tipo;
        const char* id;
        const char* golden;
        const char* data;
        const char* documento;
        std::vector<Item> itens;
    } casos[] = {
        // The earlier of the romaneio's two orders; the batch of the movement's own product and the
        // order of a material without EFD type left out.
        {"FAT", "9510", "fat.json", "2026-03-09 07:30:00", "ROM9510", {{"95010", 3, "95020", 2, 199.75}, {"95010", 4, "95030", 1, 80}}},
        {"OP", "9530", "op.json", "2026-03-11 06:00:00", "OP9530", {{"95010", 5, "95020", 2, 230}, {"95010", 6, "95030", 1, 130.5}}},
        // The highest of the note's materials composed of the received product (9506 over 9501);
        // 9503 counted by its items' quantities (4, and 1 for the item of none), the kit by its
        // components (3 + 1); the other entity's reception left out.
        {"NF", "9540", "nf.json", "2026-03-12 14:00:00", "NE9540",
         {{"9501", 7, "9503", 5, 170}, {"9501", 7, "9505", 4, 40}, {"9506", 7, "9502", 1, 150}}},
        // The weighings' weight over the movements of a reclassification type out of the table.
        {"EP", "9550", "ep.json", "2026-03-13 05:00:00", "EP9550", {{"9502", 3, "95010", 2, 490.5}, {"9503", 3, "95010", 1, 250.5}}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tipo);
        const std::optional<Json> feito =
            DocumentoReclassificacao(banco(), QString::fromUtf8(c.id), QStringLiteral("I"), QString::fromUtf8(c.tipo));
        ASSERT_TRUE(feito.has_value());
        Json golden = LeGolden(QString::fromUtf8(c.golden), *feito);
        ASSERT_FALSE(golden.is_discarded());
        EXPECT_EQ(*feito, golden) << feito->dump(2);

        EXPECT_EQ(golden["documento"], "Reclassificacao");
        EXPECT_EQ(golden["operacao"], "insert");
        EXPECT_EQ(golden["id_integracao"], Json(std::stoll(c.id)));
        Json& dados = golden["dados"];
        std::vector<std::string> membros;
        for (const auto& [nome, valor] : dados.items()) membros.push_back(nome);
        EXPECT_EQ(membros, (std::vector<std::string>{"codigo_empresa", "data", "documento", "itens"}));
        EXPECT_EQ(dados["codigo_empresa"], Json(1));
        EXPECT_EQ(dados["data"], c.data);
        EXPECT_EQ(dados["documento"], c.documento);
        ASSERT_EQ(dados["itens"].size(), c.itens.size());
        for (size_t i = 0; i < c.itens.size(); ++i) {
            Json& item = dados["itens"][i];
            const Item& e = c.itens[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(item["codigo_produto_origem"], e.origem);
            EXPECT_EQ(item["codigo_almoxarifado_origem"], Json(e.almoxarifado));
            EXPECT_EQ(item["id_endereco_origem"], " ");
            EXPECT_EQ(item["codigo_produto_destino"], e.destino);
            EXPECT_EQ(item["codigo_almoxarifado_destino"], Json(e.almoxarifado));
            EXPECT_EQ(item["id_endereco_destino"], " ");
            EXPECT_DOUBLE_EQ(item["quantidade"].get<double>(), e.quantidade);
            EXPECT_DOUBLE_EQ(item["peso"].get<double>(), e.peso);
        }

        servico.limpaChamadas();
        EXPECT_EQ(post(QString::fromUtf8(c.id), QStringLiteral("I"), QString::fromUtf8(c.tipo)), QStringLiteral("OK"));
        const auto chamadas = servico.chamadas();
        ASSERT_EQ(chamadas.size(), 1);
        EXPECT_EQ(chamadas[0].metodo, QStringLiteral("POST"));
        EXPECT_EQ(chamadas[0].caminho, QStringLiteral("/api/webhooks/reclassificacao"));
        EXPECT_EQ(chamadas[0].corpo, QByteArray::fromStdString(golden.dump()));
        EXPECT_EQ(banco().scalar(QStringLiteral("SELECT identificador || ' ' || chave FROM tulva_mat.integracao_log "
                                                "ORDER BY id_integracao_log DESC LIMIT 1")).toString(),
                  QStringLiteral("INCLUSÃO ") + QString::fromUtf8(c.id));
    }
}

// Nothing to send answers "OK" with no call and no row: a romaneio whose batches keep their
// product, an id that is no number, another kind's id, the operation not enabled. A header without
// items names the id.
TEST_F(Reclassificacao, NothingToSendAnswersOkAndAHeaderWithoutItemsNamesTheId)
{
    const struct {
        const char* id;
        const char* tipo;
        const char* resposta;
    } casos[] = {
        {"9520", "FAT", "OK"},
        {"abc", "FAT", "OK"},
        {"9530", "FAT", "OK"},
        {"9530", "XX", "OK"},
        {"9531", "OP", "Não foi encontrado o item para a Reclassificacao informada: 9531"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(post(QString::fromUtf8(c.id), QStringLiteral("I"), QString::fromUtf8(c.tipo)), QString::fromUtf8(c.resposta))
            << c.id << " " << c.tipo;
    banco().execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = NULL WHERE id_integracao_api = 91"));
    EXPECT_EQ(post(QStringLiteral("9510"), QStringLiteral("I"), QStringLiteral("FAT")), QStringLiteral("OK")) << "not enabled";
    EXPECT_TRUE(servico.chamadas().isEmpty());
    EXPECT_EQ(linhasLog(), 0);
}

// The undo sends the same document with "operacao" "delete", still as a POST, logged as an
// exclusion; a peer's refusal is the answer.
TEST_F(Reclassificacao, TheUndoIsADeleteAndARefusalIsTheAnswer)
{
    EXPECT_EQ(post(QStringLiteral("9510"), QStringLiteral("D"), QStringLiteral("FAT")), QStringLiteral("OK"));
    ASSERT_EQ(servico.chamadas().size(), 1);
    EXPECT_EQ(servico.chamadas()[0].metodo, QStringLiteral("POST"));
    const Json enviado = Json::parse(servico.chamadas()[0].corpo.toStdString());
    EXPECT_EQ(enviado["operacao"], "delete");
    EXPECT_EQ(enviado["dados"]["documento"], "ROM9510");
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT identificador FROM tulva_mat.integracao_log")).toString(), QStringLiteral("EXCLUSÃO"));

    servico.responde(QStringLiteral("/api/webhooks/reclassificacao"), {200, R"({"status":"ERRO","message":"Lote já baixado no estoque"})"});
    EXPECT_EQ(post(QStringLiteral("9510"), QStringLiteral("U"), QStringLiteral("FAT")), QStringLiteral("Lote já baixado no estoque"));
    EXPECT_EQ(Json::parse(servico.chamadas()[1].corpo.toStdString())["operacao"], "update");
}

// A caller's own bound holds over the registry's longer one: the answer the stand-in sends after
// it is the time-out's text; without a bound of its own the call waits for it.
TEST_F(Reclassificacao, TheCallersTimeOutBoundsThePost)
{
    servico.responde(QStringLiteral("/api/webhooks/reclassificacao"),
                     {200, host::ServicosIntegracaoLocal::RespostaAceita(), 3000});
    const QString resposta = TReclassificacao(banco()).Post_Reclassificacao(QStringLiteral("9510"), QStringLiteral("I"),
                                                                            QStringLiteral("FAT"), QStringLiteral("N"), 200);
    EXPECT_TRUE(resposta.contains(QStringLiteral("não respondeu a tempo"))) << resposta.toStdString();
    servico.responde(QStringLiteral("/api/webhooks/reclassificacao"), {200, host::ServicosIntegracaoLocal::RespostaAceita(), 300});
    EXPECT_EQ(post(QStringLiteral("9510"), QStringLiteral("I"), QStringLiteral("FAT")), QStringLiteral("OK"));
}

// The webhook connection failing to open is the caller's error, not an answer.
TEST_F(Reclassificacao, AFailureToReadTheRegistryIsRaised)
{
    banco().execute(QStringLiteral("BEGIN"));
    banco().execute(QStringLiteral("SET LOCAL ROLE NONE"));
    EXPECT_THROW(post(QStringLiteral("9510"), QStringLiteral("I"), QStringLiteral("FAT")), std::exception);
    banco().execute(QStringLiteral("ROLLBACK"));
    EXPECT_TRUE(servico.chamadas().isEmpty());
}

// The system's peers installed in the consoles' slot: the undo of an invoicing posts the
// romaneio's "delete" document through them, and its log row stays when the undo's own statement
// is refused and goes back; the card calls answer from the checkout client.
TEST_F(Reclassificacao, TheInstalledPeersPostTheUndoAndKeepTheLogWhenItGoesBack)
{
    namespace fi = fiscal_docs::integrations;
    EXPECT_NE(dynamic_cast<fi::IntegracoesIndisponiveis*>(fi::IntegracoesInstaladas().get()), nullptr) << "the built-in until set";
    fi::DefineIntegracoes(std::make_shared<integrations::IntegracoesSistema>());
    const auto pares = fi::IntegracoesInstaladas();
    EXPECT_EQ(pares->CapturarTransacao(QStringLiteral("9511")).resultado, QStringLiteral("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."))
        << "the card calls answer from the checkout client";
    EXPECT_EQ(pares->EnviaViagemMonitoramento(9510, 1, 1).codigo, -1);

    // The console's call of the undo's webhook, on the romaneio of each row.
    const fiscal_docs::outputs::WebhookReclassificacao webhook = [&pares](double romaneio) {
        return pares->Post_Reclassificacao(QString::number(qint64(romaneio)), QStringLiteral("D"), QStringLiteral("N"),
                                           QStringLiteral("FAT"));
    };
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.desfazer_faturamento_recusa VALUES (9511, 'Pedido 9511 já entregue')"));
    const int antes = banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.desfazer_faturamento_chamada")).toInt();
    EXPECT_THROW(fiscal_docs::outputs::DesfazFaturamento(banco(), {{9510, 9511, 0, false}}, webhook), std::exception);
    banco().execute(QStringLiteral("DELETE FROM tulva_ven.desfazer_faturamento_recusa WHERE sequencial_pedido = 9511"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.desfazer_faturamento_chamada")).toInt(), antes)
        << "the undo's own statement went back";
    ASSERT_EQ(servico.chamadas().size(), 1);
    EXPECT_EQ(Json::parse(servico.chamadas()[0].corpo.toStdString())["operacao"], "delete");
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT identificador || ' ' || chave || ' ' || situacao FROM tulva_mat.integracao_log")).toString(),
              QStringLiteral("EXCLUSÃO 9510 Integração Concluida"));
    EXPECT_FALSE(banco().scalar(QStringLiteral("SELECT ponteiro_integracao FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 911"))
                     .isNull());

    EXPECT_EQ(fiscal_docs::outputs::DesfazFaturamento(banco(), {{9510, 9511, 0, false}}, webhook), 1);
    EXPECT_EQ(servico.chamadas().size(), 2);
    fi::DefineIntegracoes(nullptr);
    EXPECT_NE(dynamic_cast<fi::IntegracoesIndisponiveis*>(fi::IntegracoesInstaladas().get()), nullptr);
}
