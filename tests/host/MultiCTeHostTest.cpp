// The transport-management console's road through the host program: tulva-host opens tulvafat's
// "Faturamento de Saída" with company 1, made the platform's company for the road (branch code
// 12, API 177 of seed `multicte` pointed at the platform's stand-in on 127.0.0.1); romaneio 1775,
// of the seed's carrier, driver, tractor and two trailers, with three authorised notes, is marked
// and "&Multi CTe" opens "Multi CTe", whose "Envia" adds its three orders to the stand-in's load,
// the last one closing it, and asks the load's state; with the load's MDF-e stored, "Visualizar"
// hands the merged PDF to the opener.
#include "HostRun.h"
#include "NFeHost.h"
#include "MultiCTeHost.h"
#include "TitulosHost.h"
#include "host/ServicoSoapLocal.h"
#include "platform/Connection.h"
#include "support/Programas.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"
#include "support/TextoPdf.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QScopeGuard>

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

// Romaneio 1775's MDF-e stored as the fetch stores it (its number, situation "A" and PDF), viewed
// through the host: "Visualizar" of the group "MDFe" merges it into "Merge.pdf" in the user's
// PDF folder and hands that file to the desktop's opener (the tests' own), which keeps it.
TEST(MultiCTeHost, VisualizarHandsTheMergedMdfeToTheOpener)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
    test::CargaMultiCTeDaEmpresa1(*banco);
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1775"));
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1775"));
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter escritor(&buffer);
        QPainter pintor(&escritor);
        pintor.drawText(200, 200, QStringLiteral("MDFE 1775 DA ESTRADA"));
    }
    banco->execute(QStringLiteral(R"(
        INSERT INTO tulva_ven.romaneio_multicte (id_romaneio_multicte, sequencial_romaneio, protocolo_integracao,
                                                situacao_carga_multicte, mdfe_numero, mdfe_serie, mdfe_situacao, mdfe_pdf)
        VALUES (17751, 1775, 97750, 'EmTransporte', 775, 1, 'A', :pdf))"),
                   {{QStringLiteral("pdf"), pdf}});
    const auto limpa = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1775"));
    });
    test::Programas programas({"abre_arquivo"});
    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "mark DBGrid1 Romaneio=1775\n"
                                                              "click b_MultiCTe\n"
                                                              "wait F_MultiCTe\n"
                                                              "click btnVisualizaMDFe\n"
                                                              "close F_MultiCTe\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const QStringList abertos = programas.dados("abre_arquivo", 1);
    ASSERT_EQ(abertos.size(), 1) << run.out.toStdString();
    EXPECT_TRUE(abertos[0].endsWith(QStringLiteral("/Merge.pdf"))) << abertos[0].toStdString();
    EXPECT_TRUE(test::TextoDoPdf(abertos[0], false).contains(QStringLiteral("MDFE 1775 DA ESTRADA")));
}
