// The console's order checks and vehicle lookup on real PostgreSQL: a plate typed with a dash
// finds the stored one with a blank, an unknown or inactive plate's inconsistency row stays when
// the caller rolls back.
#include "integrations/monitoring_console/RotinasConsole.h"

#include "frame/Sessao.h"
#include "platform/Abort.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::integrations::monitoring_console;

namespace {

// Each test gets its own connection and console. The console is built on *banco, and being
// declared after it is destroyed before it.
class RotinasConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco = test::TestDatabase::instance().connect();
        frame::PreparaSessao(*banco, 1);
        test::SemeiaSeFaltar(*banco, "integracoes", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 93"));
        test::SemeiaSeFaltar(*banco, "monitoramento_console", QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 9301"));
        // The inconsistency rows outlive a rollback, so those of an earlier test are cleared here;
        // otherwise the row count below would not start from zero.
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.retorno_roteirizador_inconsis"));
        // The callback keeps the text and drops the colour, so linhas holds the console's lines in
        // the order they were written.
        console = std::make_unique<ConsoleMonitoramento>(*banco, [this](const QString& t, const QColor&) { linhas << t; });
    }
    std::unique_ptr<platform::Connection> banco;
    std::unique_ptr<ConsoleMonitoramento> console;
    QStringList linhas;
};

TEST_F(RotinasConsoleTest, APlateWithADashFindsTheStoredOneWithABlank)
{
    for (const QString& placa : {QStringLiteral("ABC-1234"), QStringLiteral(" ABC 1234 "), QStringLiteral("ABC 1234")})
        EXPECT_EQ(LocalizarVeiculoPorPlaca(*console, placa, 93, 9301), 9301) << placa.toStdString();
    EXPECT_TRUE(linhas.isEmpty());
}

TEST_F(RotinasConsoleTest, AnUnknownOrInactivePlatesRowIsCommittedOnItsOwn)
{
    // Both refusals happen inside this open transaction. The rollback takes back what this
    // connection wrote in it, so rows still found afterwards were committed apart from it.
    banco->begin();
    EXPECT_THROW(LocalizarVeiculoPorPlaca(*console, QStringLiteral("XYZ-9999"), 93, 9301), platform::Abort);
    EXPECT_THROW(LocalizarVeiculoPorPlaca(*console, QStringLiteral("QQQ-0000"), 93, 9301), platform::Abort);
    banco->rollback();
    // Ordering by id gives the rows in call order. The age is worked out in the server against its
    // own clock, with 300 seconds allowed either way.
    const platform::Result r = banco->exec(QStringLiteral(R"(
        SELECT placa, descricao_inconsistencia, codigo_empresa, sequencial_romaneio, sequencial_pedido,
               abs(extract(epoch FROM data_importacao - localtimestamp)) < 300
          FROM tulva_ven.retorno_roteirizador_inconsis ORDER BY id_inconsistencia)"));
    ASSERT_EQ(r.rowCount(), 2);
    EXPECT_EQ(r.value(0, 0).toString(), QStringLiteral("XYZ-9999"));
    EXPECT_EQ(r.value(1, 0).toString(), QStringLiteral("QQQ-0000"));
    EXPECT_EQ(r.value(0, 1).toString(), QStringLiteral("Veículo não cadastrado."));
    EXPECT_EQ(r.value(0, 2).toInt(), 93);
    EXPECT_EQ(r.value(0, 3).toInt(), 9301);
    EXPECT_EQ(r.value(0, 4).toInt(), 0);
    EXPECT_TRUE(r.value(0, 5).toBool());
    // The lines are in memory, so the rollback leaves them; both plates give the same text, hence
    // two equal entries.
    EXPECT_EQ(linhas, QStringList(2, QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração")));
}

TEST_F(RotinasConsoleTest, TheThreeOrderChecks)
{
    // Order 930301 appears twice: under company 93 it passes the three checks, under company 1
    // only the first one reports it.
    const struct {
        double empresa, pedido;
        bool outraEmpresa, vinculado, cancelado;
    } casos[] = {
        {93, 930301, false, false, false},
        {93, 930101, false, true, false},
        {93, 930302, false, false, true},
        {1, 930301, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pedido);
        // Lines add up across calls, so without this a case would also see those of the case
        // before.
        linhas.clear();
        EXPECT_EQ(PedidoDeOutraEmpresa(*console, c.empresa, c.pedido), c.outraEmpresa);
        EXPECT_EQ(PedidoJaVinculado(*console, c.empresa, c.pedido), c.vinculado);
        EXPECT_EQ(PedidoCancelado(*console, c.empresa, c.pedido), c.cancelado);
        // Built in the order the checks are called, so the comparison also proves that a check
        // answering false writes no line.
        QStringList esperadas;
        if (c.outraEmpresa) esperadas << QStringLiteral("Pedido não é da empresa corrente");
        if (c.vinculado) esperadas << QStringLiteral("Pedido já está vinculado a um romaneio");
        if (c.cancelado) esperadas << QStringLiteral("Pedido cancelado");
        EXPECT_EQ(linhas, esperadas);
    }
}

} // namespace
