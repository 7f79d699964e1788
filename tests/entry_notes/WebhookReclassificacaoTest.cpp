// The detail window's commit hook over a scripted double of the outside peers: when it sends, what
// it sends, and what an answer other than "OK" or a peer without answer does.
#include "entry_notes/detail/WebhookReclassificacao.h"

#include "platform/Error.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/IntegracoesRoteirizadas.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::entry_notes::detail;

namespace {

// Baseline that meets the sending conditions held in the input; the composed items come from the
// callback instead. A test changes one field and leaves the rest, and chamadaComStatus stays at
// its default here.
EntradaWebhook Enviavel()
{
    EntradaWebhook e;
    e.integracaoAtiva = true;
    e.tipoOperacao = QStringLiteral("I");
    e.enviaWebHooks = QStringLiteral("S");
    e.sequencialNotaEntrada = 90412;
    return e;
}

TEST(WebhookReclassificacao, SendsOnlyWithItsIntegrationOperationFlagAndComposedItems)
{
    // The first two rows send. Each later row departs from "insert" in one column, so a failing
    // row names the one condition that broke.
    const struct {
        const char* caso;
        bool status, ativa;
        const char* operacao;
        const char* envia;
        bool composto;
        // Expected outcome, sent or not; envia, without the underscore, is the input flag.
        bool envia_;
    } casos[] = {
        {"insert", false, true, "I", "S", true, true},
        {"return", false, true, "D", "S", true, true},
        {"called with status", true, true, "I", "S", true, false},
        {"integration off", false, false, "I", "S", true, false},
        {"other operation", false, true, "E", "S", true, false},
        {"no operation", false, true, "", "S", true, false},
        {"already sent", false, true, "I", "N", true, false},
        {"no composed items", false, true, "I", "S", false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::IntegracoesRoteirizadas pares;
        EntradaWebhook e = Enviavel();
        e.chamadaComStatus = c.status;
        e.integracaoAtiva = c.ativa;
        e.tipoOperacao = QString::fromLatin1(c.operacao);
        e.enviaWebHooks = QString::fromLatin1(c.envia);
        int perguntas = 0;
        const QString depois = EnviaReclassificacaoWebhook(e, [&] { ++perguntas; return c.composto; }, pares);
        if (c.envia_) {
            // One request and no more, its text built from number, operation, new flag and
            // document kind: "90412:I:N:NF" for the insert row, "90412:D:N:NF" for the return row.
            EXPECT_EQ(pares.de(QStringLiteral("reclassificacao")),
                      QStringList{QStringLiteral("90412:") + e.tipoOperacao + QStringLiteral(":N:NF")});
            EXPECT_EQ(pares.temposLimiteReclassificacao, QList<int>{e.tempoLimiteMs});
            EXPECT_EQ(depois, QStringLiteral("N"));
        } else {
            // The whole call list is checked, so a refused row may not reach any other peer
            // either. The flag comes back as it went in: "N" for "already sent", "S" for the other
            // refusals.
            EXPECT_TRUE(pares.chamadas.isEmpty());
            EXPECT_EQ(depois, e.enviaWebHooks);
        }
        // The composed items are a query: asked only once everything else holds.
        const bool pergunta = !c.status && c.ativa && QByteArray("ID").contains(c.operacao) && *c.operacao
                              && QByteArray(c.envia) == "S";
        EXPECT_EQ(perguntas, pergunta ? 1 : 0);
    }
}

TEST(WebhookReclassificacao, AnAnswerOtherThanOkOrNoAnswerFailsTheSaveWithItsCause)
{
    // falha is empty where the peer answers; where it is set, its text replaces the answer as the
    // cause. The empty answer still fails, leaving the prefix with its trailing space.
    const struct {
        const char* caso;
        const char* resposta;
        const char* falha;
        const char* mensagem;
    } casos[] = {
        {"error text", "Material sem classificacao", "", "Erro ao comunicar com o WebHooks Material sem classificacao"},
        {"empty answer", "", "", "Erro ao comunicar com o WebHooks "},
        {"lower-case ok", "ok", "", "Erro ao comunicar com o WebHooks ok"},
        {"no answer in time", "", "Tempo de espera esgotado", "Erro ao comunicar com o WebHooks Tempo de espera esgotado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        test::IntegracoesRoteirizadas pares;
        pares.respostasReclassificacao = {QString::fromUtf8(c.resposta)};
        pares.falhaReclassificacao = QString::fromUtf8(c.falha);
        try {
            EnviaReclassificacaoWebhook(Enviavel(), [] { return true; }, pares);
            // ADD_FAILURE does not leave the test, so the remaining rows still run.
            ADD_FAILURE() << "the hook did not fail";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
        }
        // One request even after a failure: the hook neither repeats it nor fails before making
        // it.
        EXPECT_EQ(pares.de(QStringLiteral("reclassificacao")).size(), 1);
    }
}

// The hook's bound from the deployed settings, in seconds; what is no positive number is the
// default 30 seconds, and an hour at most.
TEST(WebhookReclassificacao, ItsTimeOutIsTheDeployedSettingInSeconds)
{
    // "0.5" gives 500 ms, so fractions count; "7200" would be 7200000 ms and is cut to 3600000.
    const struct {
        const char* valor;
        int ms;
    } casos[] = {
        {"12", 12000}, {"0.5", 500}, {"", 30000}, {"0", 30000}, {"-4", 30000}, {"dez", 30000}, {"7200", 3600000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        // Lives for one row; the check after the loop relies on the setting being back to the
        // deployed one.
        const test::ConfiguracaoDaVez config({{QStringLiteral("integracoes/tempo_limite_reclassificacao"), QString::fromLatin1(c.valor)}});
        EXPECT_EQ(TempoLimiteWebhookMs(), c.ms);
    }
    // The deployed file's own value.
    EXPECT_EQ(TempoLimiteWebhookMs(), 30000);
    test::IntegracoesRoteirizadas pares;
    EntradaWebhook e = Enviavel();
    // A value unlike the 30000 default shows that the hook passes on its input's bound and does
    // not read the setting again.
    e.tempoLimiteMs = 1500;
    EnviaReclassificacaoWebhook(e, [] { return true; }, pares);
    EXPECT_EQ(pares.temposLimiteReclassificacao, QList<int>{1500});
}

} // namespace
