// The transport-management console's road through the host program: tulva-host opens tulvafat's
// "Faturamento de Saída" with company 1, made the platform's company for the road (branch code
// 12, API 177 of seed `multicte` pointed at the platform's stand-in on 127.0.0.1); romaneio 1775,
// of the seed's carrier, driver, tractor and two trailers, with three authorised notes, is marked
// and "&Multi CTe" opens "Multi CTe", whose "Envia" adds its three orders to the stand-in's load,
// the last one closing it, and asks the load's state.
#include "HostRun.h"
#include "NFeHost.h"
#include "MultiCTeHost.h"
#include "TitulosHost.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

const QString kToken = test::PlataformaMultiCTeEmpresa1::kToken;

} // namespace

TEST(MultiCTeHost, MultiCTeThenEnviaAddsTheLoadsOrdersToThePlatform)
{
    auto banco = test::BancoComRomaneioNFe();
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();
    test::PlataformaMultiCTeEmpresa1 empresa(*banco);
    host::ServicoSoapLocal& plataforma = empresa.plataforma;

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "mark DBGrid1 Romaneio=1775\n"
                                                              "click b_MultiCTe\n"
                                                              "wait F_MultiCTe\n"
                                                              "click btnEnviarNFe\n"
                                                              "close F_MultiCTe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_FALSE((run.out + run.err).contains(kToken));

    // Three orders added, only the last closing the load, then its state asked.
    QStringList operacoes;
    for (const auto& c : plataforma.chamadas()) operacoes << c.operacao;
    EXPECT_EQ(operacoes, QStringList({"AdicionarCarga", "AdicionarCarga", "AdicionarCarga", "BuscarSituacaoCarga"})) << run.out.toStdString();
    const auto cargas = plataforma.cargasTms();
    ASSERT_EQ(cargas.size(), 1);
    EXPECT_TRUE(cargas[0].fechada);
    ASSERT_EQ(cargas[0].pedidos.size(), 3);
    const platform::Result r = banco->exec(QStringLiteral(
        "SELECT sequencial_pedido, integrado, protocolo_integracao, protocolo_integracao_carga FROM tulva_ven.item_multicte "
        "WHERE sequencial_romaneio = 1775 ORDER BY sequencial_pedido"));
    ASSERT_EQ(r.rowCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.value(i, 0).toInt(), 17751 + i);
        EXPECT_EQ(r.value(i, 1).toInt(), 0);
        EXPECT_EQ(r.value(i, 2).toString(), QString::number(cargas[0].pedidos[i].protocolo));
        EXPECT_EQ(r.value(i, 3).toString(), QString::number(cargas[0].protocolo));
    }
    const platform::Result m = banco->exec(QStringLiteral(
        "SELECT protocolo_integracao, situacao_carga_multicte FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1775"));
    ASSERT_EQ(m.rowCount(), 1);
    EXPECT_EQ(m.value(0, 0).toInt(), cargas[0].protocolo);
    EXPECT_EQ(m.value(0, 1).toString(), QStringLiteral("AgNFe"));
    // One concluded log row per note, the stored request with its token masked.
    const platform::Result log = banco->exec(QStringLiteral(
        "SELECT chave, situacao, json_envio FROM tulva_mat.integracao_log WHERE id_integracao_log > :ultimo ORDER BY id_integracao_log"),
                                             {{QStringLiteral("ultimo"), ultimoLog}});
    QStringList linhas;
    for (int i = 0; i < log.rowCount(); ++i) {
        linhas << log.value(i, 0).toString() + u' ' + log.value(i, 1).toString();
        EXPECT_FALSE(log.value(i, 2).toString().contains(kToken)) << i;
    }
    EXPECT_EQ(linhas, QStringList({QStringLiteral("17751 Integração Concluída"), QStringLiteral("17752 Integração Concluída"),
                                   QStringLiteral("17753 Integração Concluída")}));
}
