// Cancelling romaneio 1771 of seed `multicte` on real PostgreSQL against the platform's stand-in,
// the load sent first: the request with the reason and the user, each outcome written to the
// current integration row ("AguardandoAprovacao" kept as "E", "Cancelada" ending the integration
// so the load is sent again as new, "CancelamentoRejeitado" with its reason), a refused request
// writing nothing, an accepted request whose outcome query failed asked again by "Resolve", and no
// reason sending nothing; and the rules of the reason and of the letters.
#include "integrations/tms_console/CancelamentoMultiCTe.h"
#include "integrations/tms_console/EnvioMultiCTe.h"

#include "frame/Sessao.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::tms_console;
using R = host::ServicoSoapLocal::Resposta;

namespace {

const QString kToken = QStringLiteral("token-multicte-teste");
// Two lines on purpose, so the tests show that the CR LF inside the reason survives the request
// and the column.
const QString kMotivo = QStringLiteral("Carga remontada:\r\nveículo trocado na doca");
// Lines in this colour are the ones the tests treat as errors. If the console changed its red, the
// error lists would stay empty and prove nothing.
const QColor kVermelho(0xFF, 0, 0);

// Each test starts from a load that has been sent and accepted, with its protocol at hand and no
// trace of that send in the recorded calls or in the log.
class CancelamentoMultiCTeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1771"));
        // Integrations left by earlier tests are removed, so that the send below is the load's
        // first and the row counts start from one.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("UPDATE tulva_nfe.nota_fiscal SET situacao = 'A', modelo = '55' WHERE sequencial_romaneio = 1771"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = :t WHERE id_integracao_api = 177"),
                       {{QStringLiteral("url"), servico.urlTms()}, {QStringLiteral("t"), kToken}});
        servico.defineToken(kToken);
        // Other colours are dropped, so an empty list means that the operation reported no error.
        c = std::make_unique<EnvioMultiCTe>(*banco, 1771, [this](const QString& t, const QColor& cor) {
            if (cor == kVermelho) vermelhas << t;
        });
        c->Localiza();
        c->EnviaCarga();
        EXPECT_TRUE(vermelhas.isEmpty());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // valid protocol.
        ASSERT_EQ(servico.cargasTms().size(), 1);
        protocolo = servico.cargasTms()[0].protocolo;
        // The calls and the log rows of the send are cleared here, after the protocol has been
        // read, so that the tests count those of the cancellation alone.
        servico.limpaChamadas();
        banco->execute(QStringLiteral("DELETE FROM tulva_mat.integracao_log"));
    }

    QStringList operacoes() const
    {
        QStringList s;
        for (const auto& ch : servico.chamadas()) s << ch.operacao;
        return s;
    }
    // The columns of the cancellation on the load's latest integration row.
    QVariantMap linha()
    {
        // The highest id is the current integration. After a cancelled load is sent again, this
        // reads the new row and no longer the cancelled one.
        const platform::Result r = banco->exec(QStringLiteral(
            "SELECT situacao_cancelamento, motivo_rejeicao_cancelamento, motivo_cancelamento, usuario_cancelamento, data_cancelamento, "
            "protocolo_integracao FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771 ORDER BY id_romaneio_multicte DESC LIMIT 1"));
        QVariantMap m;
        // Names are put in upper case because PostgreSQL returns unquoted column names in lower
        // case, while the tests ask for them in capitals.
        for (int i = 0; i < r.columnCount(); ++i) m.insert(r.columnName(i).toUpper(), r.value(0, i));
        return m;
    }
    // Counts over the whole log without naming the load, which works because SetUp has emptied the
    // table.
    int pendentes()
    {
        return banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE situacao = 'Integração Pendente'")).toInt();
    }

    std::unique_ptr<platform::Connection> banco;
    host::ServicoSoapLocal servico;
    std::unique_ptr<EnvioMultiCTe> c;
    QStringList vermelhas;
    qint32 protocolo = 0;
};

TEST_F(CancelamentoMultiCTeTest, AcceptedAwaitingApprovalThenCancelledAndSentAgainAsNew)
{
    c->CancelaCarga(kMotivo, QStringLiteral("OPERADOR"));
    EXPECT_TRUE(vermelhas.isEmpty()) << vermelhas.join(u'|').toStdString();
    // The outcome is asked right after the request is accepted, and the load's situation is read
    // last.
    EXPECT_EQ(operacoes(), QStringList({"SolicitarCancelamentoDaCarga", "ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    // The request carries the load's protocol, the reason as typed and the user.
    const auto pedido = servico.chamadas()[0].pedido;
    // The protocol stored at sending identifies the load to the platform, not the number 1771.
    EXPECT_EQ(pedido.textoDe(QStringLiteral("protocoloIntegracaoCarga")).toInt(), protocolo);
    EXPECT_EQ(pedido.textoDe(QStringLiteral("usuarioERPSolicitouCancelamento")), "OPERADOR");
    EXPECT_EQ(servico.cargasTms()[0].motivoCancelamento, kMotivo);
    // "AguardandoAprovacao": "E", no rejection reason, the details as the platform reports them.
    QVariantMap l = linha();
    EXPECT_EQ(l.value("SITUACAO_CANCELAMENTO").toString(), "E");
    EXPECT_TRUE(l.value("MOTIVO_REJEICAO_CANCELAMENTO").isNull());
    EXPECT_EQ(l.value("MOTIVO_CANCELAMENTO").toString(), kMotivo);
    EXPECT_EQ(l.value("USUARIO_CANCELAMENTO").toString(), "OPERADOR");
    EXPECT_EQ(l.value("DATA_CANCELAMENTO").toDateTime().date(), QDate::currentDate());
    // The send's own rows were deleted in SetUp, so both concluded rows belong to the
    // cancellation.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_log WHERE situacao = 'Integração Concluída' AND chave = '1771'")).toInt(), 2);

    // "Resolve" while "E" only asks the outcome: now "Cancelada". The integration ends: the load
    // shows as not sent, and a send starts a new integration with new protocols.
    servico.defineCancelamento(protocolo, QStringLiteral("Cancelada"));
    servico.limpaChamadas();
    c->ResolveCarga();
    // The cancellation is not requested a second time. Nor is the load's situation asked, since a
    // cancelled load has no current integration; while the letter stays "E" that call does follow.
    EXPECT_EQ(operacoes(), QStringList({"ConsultarDetalhesCancelamentoDaCarga"}));
    EXPECT_EQ(linha().value("SITUACAO_CANCELAMENTO").toString(), "C");
    EXPECT_EQ(c->botoes().legendaEnvio, "Envia");
    EXPECT_EQ(c->descricaoSituacaoCarga(), "Aguardando Envio");
    EXPECT_FALSE(c->botoes().resolve);
    c->EnviaCarga();
    EXPECT_TRUE(vermelhas.isEmpty()) << vermelhas.join(u'|').toStdString();
    ASSERT_EQ(servico.cargasTms().size(), 2);
    EXPECT_EQ(linha().value("PROTOCOLO_INTEGRACAO").toInt(), servico.cargasTms()[1].protocolo);
    // The new row starts with no cancellation, and the count below shows that the cancelled row is
    // kept beside it.
    EXPECT_TRUE(linha().value("SITUACAO_CANCELAMENTO").isNull());
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1771")).toInt(), 2);
    EXPECT_EQ(c->botoes().legendaEnvio, "Reenvia");
}

TEST_F(CancelamentoMultiCTeTest, ARejectionKeepsItsReasonAndTheLoadSent)
{
    // Set before the request, so the query that follows it directly already brings the rejection
    // and no later "Resolve" is needed.
    servico.defineCancelamento(protocolo, QStringLiteral("CancelamentoRejeitado"), QStringLiteral("Carga já em trânsito."));
    c->CancelaCarga(kMotivo, QStringLiteral("OPERADOR"));
    EXPECT_TRUE(vermelhas.isEmpty()) << vermelhas.join(u'|').toStdString();
    const QVariantMap l = linha();
    EXPECT_EQ(l.value("SITUACAO_CANCELAMENTO").toString(), "R");
    EXPECT_EQ(l.value("MOTIVO_REJEICAO_CANCELAMENTO").toString(), "Carga já em trânsito.");
    // A rejection leaves the integration in force: the load can be sent again under it, and
    // cancelling stays available.
    EXPECT_EQ(c->botoes().legendaEnvio, "Reenvia");
    EXPECT_TRUE(c->botoes().cancela);
}

TEST_F(CancelamentoMultiCTeTest, ARefusedRequestWritesNothingAndNoReasonSendsNothing)
{
    // The refusal arrives as a return code inside a normal answer, not as a transport failure.
    servico.responde(QStringLiteral("SolicitarCancelamentoDaCarga"), R{R::Forma::Retorno, 400, QStringLiteral("Carga em trânsito.")});
    c->CancelaCarga(kMotivo, QStringLiteral("OPERADOR"));
    EXPECT_EQ(vermelhas, QStringList({"Erro no cancelamento da Carga. (\nCódigo Retorno: 400 Mensagem: Carga em trânsito.\n)"}));
    // The outcome is not asked for a request that was refused, but the load's situation is still
    // read.
    EXPECT_EQ(operacoes(), QStringList({"SolicitarCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    EXPECT_TRUE(linha().value("SITUACAO_CANCELAMENTO").isNull());
    EXPECT_EQ(pendentes(), 1);

    servico.limpaChamadas();
    vermelhas.clear();
    // Without a reason the operation neither reports an error nor contacts the platform about the
    // cancellation; it just reads the situation again.
    c->CancelaCarga(std::nullopt, {});
    EXPECT_EQ(operacoes(), QStringList({"BuscarSituacaoCarga"}));
    EXPECT_TRUE(vermelhas.isEmpty());
}

TEST_F(CancelamentoMultiCTeTest, AnOutcomeQueryFailedKeepsEAndTheNextResolveAsksAgain)
{
    servico.responde(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), R{R::Forma::Retorno, 500, QStringLiteral("Falha na consulta.")});
    c->CancelaCarga(kMotivo, QStringLiteral("OPERADOR"));
    EXPECT_EQ(vermelhas, QStringList({"Erro no cancelamento da Carga. (\nCódigo Retorno: 500 Mensagem: Falha na consulta.\n)"}));
    // "E" is written once the request is accepted, before the outcome is known. That is what lets
    // "Resolve" ask again without a second request.
    EXPECT_EQ(linha().value("SITUACAO_CANCELAMENTO").toString(), "E");
    // Reason and user come from the platform's details and not from what was typed, so they stay
    // null until a query succeeds.
    EXPECT_TRUE(linha().value("MOTIVO_CANCELAMENTO").isNull());
    EXPECT_EQ(pendentes(), 1);
    // A success without the outcome is no outcome: still "E", the row pending.
    servico.responde(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"), R{R::Forma::Retorno, 200, QString()});
    vermelhas.clear();
    c->ResolveCarga();
    // The code is 200 and the message is empty, yet it is reported as an error because the answer
    // holds no outcome.
    EXPECT_EQ(vermelhas, QStringList({"Erro ao resolver a Carga. (\nCódigo Retorno: 200 Mensagem: \n)"}));
    EXPECT_EQ(linha().value("SITUACAO_CANCELAMENTO").toString(), "E");

    // Gives the operation its normal answer again, so the next "Resolve" receives the details.
    servico.restaura(QStringLiteral("ConsultarDetalhesCancelamentoDaCarga"));
    servico.limpaChamadas();
    vermelhas.clear();
    c->ResolveCarga();
    EXPECT_TRUE(vermelhas.isEmpty()) << vermelhas.join(u'|').toStdString();
    EXPECT_EQ(operacoes(), QStringList({"ConsultarDetalhesCancelamentoDaCarga", "BuscarSituacaoCarga"}));
    EXPECT_EQ(linha().value("SITUACAO_CANCELAMENTO").toString(), "E");
    EXPECT_EQ(linha().value("MOTIVO_CANCELAMENTO").toString(), kMotivo);
    EXPECT_EQ(pendentes(), 0); // the pending row concluded
}

TEST(RegrasCancelamentoMultiCTe, TheReasonAndTheLetters)
{
    // A lone line feed becomes CR LF before the length is checked against a minimum of 20. Two
    // lines of nine give 9 + 2 + 9 = 20 and pass; eight and nine give 19 and fail. A break that is
    // already CR LF is not doubled.
    const struct {
        const char* caixa;
        const char* digitado;
        bool suficiente;
    } motivos[] = {
        {"1234567890123456789", "1234567890123456789", false},
        {"12345678901234567890", "12345678901234567890", true},
        {"123456789\n123456789", "123456789\r\n123456789", true}, // the line break counts two
        {"12345678\n123456789", "12345678\r\n123456789", false},
        {"123456789\r\n12345678", "123456789\r\n12345678", false},
        {"", "", false},
    };
    for (const auto& m : motivos) {
        const QString digitado = MotivoCancelamentoDigitado(QString::fromLatin1(m.caixa));
        EXPECT_EQ(digitado, QString::fromLatin1(m.digitado)) << m.caixa;
        EXPECT_EQ(MotivoCancelamentoSuficiente(digitado), m.suficiente) << m.caixa;
    }
    using S = tms::SituacaoCancelamento;
    // Two situations share the letter "E", so the letter alone cannot tell them apart. The
    // rejection is the one case that carries a reason to store.
    const struct {
        S situacao;
        const char* letra;
        bool comMotivo;
    } letras[] = {{S::Cancelada, "C", false}, {S::EmCancelamento, "E", false}, {S::CancelamentoRejeitado, "R", true},
                  {S::AguardandoAprovacao, "E", false}};
    for (const auto& l : letras) {
        EXPECT_EQ(LetraSituacaoCancelamento(l.situacao).letra, QString::fromLatin1(l.letra)) << l.letra;
        EXPECT_EQ(LetraSituacaoCancelamento(l.situacao).comMotivoRejeicao, l.comMotivo) << l.letra;
    }
}

} // namespace
