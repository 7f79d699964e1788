// The transport-management console's road through the host program: tulva-host opens tulvafat's
// "Faturamento de Saída" with company 1, made the platform's company for the road (branch code
// 12, API 177 of seed `multicte` pointed at the platform's stand-in on 127.0.0.1); romaneio 1775,
// of the seed's carrier, driver, tractor and two trailers, with three authorised notes, is marked
// and "&Multi CTe" opens "Multi CTe", whose "Envia" adds its three orders to the stand-in's load,
// the last one closing it, and asks the load's state; with the load's MDF-e stored, "Visualizar"
// hands the merged PDF to the opener.
#include "HostRun.h"
#include "NFeHost.h"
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

const QString kToken = QStringLiteral("token-multicte-host");

// Romaneio 1775 of company 1: orders 17751 to 17753 with notes 551 to 553 to the seed's three
// addressees, one item each of the seed's chilled product.
void CargaDaEmpresa1(platform::Connection& banco)
{
    banco.execute(QStringLiteral(R"(DO $t$ BEGIN
        IF NOT EXISTS (SELECT 1 FROM tulva_ven.romaneio WHERE sequencial_romaneio = 1775) THEN
            INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, sequencial_transportadora,
                                            placa_veiculo, placa_reboque, placa_reboque2, uf_placa, tipo_transporte, km_inicial,
                                            km_final, codigo_motorista, id_tipo_operacao_transp, sequencial_setor_entrega)
            VALUES (1775, 1, current_date, 1771, 'ABC 1D23', 'REB1A11', 'REB 2B22', 'SC', 'PR', 1000, 1320, 1771, 1771, 1771);
            INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, situacao,
                                          sequencial_romaneio, ordem_carregamento, reentrega)
            SELECT 17750 + n, 17750 + n, 1, 17720 + n, 'F', 1775, n, 0 FROM generate_series(1, 3) n;
            INSERT INTO tulva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero_documento, serie, codigo_empresa, modelo, especie,
                                               id_entidade_dest, codigo_entidade_dest, nome_dest, tipo_dest, documento_dest,
                                               logradouro_dest, numero_dest, bairro_dest, codigo_municipio_dest, municipio_dest,
                                               cep_dest, valor_total, peso_bruto, peso_liquido, sequencial_romaneio,
                                               sequencial_pedido, data_emissao)
            SELECT 17750 + n, 'A', 550 + n, '1', 1, '55', 'NFE', 17720 + n, 17720 + n, e.nome,
                   CASE n WHEN 1 THEN 'J' WHEN 2 THEN 'F' ELSE 'E' END, e.cpf_cnpj, e.endereco, e.numero, e.bairro, 3550308,
                   'SÃO PAULO', '01001000', 100 * n, 10.5 * n, 10 * n, 1775, 17750 + n, current_date
              FROM generate_series(1, 3) n JOIN tulva_ven.entidade e ON e.id_entidade = 17720 + n;
            INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao, id_nota_fiscal, sequencial_pedido,
                                              sequencial_romaneio, codigo_empresa, especie, valor_total_nota, peso_bruto,
                                              peso_liquido, codigo_cliente, data_emissao)
            SELECT 17750 + n, 550 + n, '1', 'A', 17750 + n, 17750 + n, 1775, 1, 'NFE', 100 * n, 10.5 * n, 10 * n, 17720 + n,
                   current_date
              FROM generate_series(1, 3) n;
            INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) SELECT 1775, 17750 + n FROM generate_series(1, 3) n;
            INSERT INTO tulva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_produto, descricao_item, unidade_medida,
                                             valor_unitario, quantidade)
            SELECT 177500 + n, 17750 + n, 1771, 'PICANHA RESFRIADA KG', 'KG', 2.5, 10 * n FROM generate_series(1, 3) n;
        END IF;
    END $t$)"));
}

} // namespace

TEST(MultiCTeHost, MultiCTeThenEnviaAddsTheLoadsOrdersToThePlatform)
{
    auto banco = test::BancoComRomaneioNFe();
    test::SemeiaSeFaltar(*banco, "multicte", QStringLiteral("SELECT count(*) FROM tulva_mat.integracao_api WHERE id_integracao_api = 177"));
    CargaDaEmpresa1(*banco);
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.item_multicte WHERE sequencial_romaneio = 1775"));
    banco->execute(QStringLiteral("DELETE FROM tulva_ven.romaneio_multicte WHERE sequencial_romaneio = 1775"));
    host::ServicoSoapLocal plataforma;
    plataforma.defineToken(kToken);
    banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = :url, token = :token WHERE id_integracao_api = 177"),
                   {{QStringLiteral("url"), plataforma.urlTms()}, {QStringLiteral("token"), kToken}});
    const qint64 ultimoLog = banco->scalar(QStringLiteral("SELECT coalesce(max(id_integracao_log), 0) FROM tulva_mat.integracao_log")).toLongLong();
    // Company 1 on the platform for this road only.
    banco->execute(QStringLiteral("INSERT INTO tulva_ven.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING"));
    banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET codigo_filial_integ_multi_cte = 12, id_integracao_api_multi_cte = 177 "
                                  "WHERE codigo_empresa = 1"));
    const auto desliga = qScopeGuard([&banco] {
        banco->execute(QStringLiteral("UPDATE tulva_ven.parametros SET codigo_filial_integ_multi_cte = NULL, id_integracao_api_multi_cte = NULL "
                                      "WHERE codigo_empresa = 1"));
        banco->execute(QStringLiteral("UPDATE tulva_mat.integracao_api SET url = 'http://127.0.0.1:9', token = 'token-multicte-teste' "
                                      "WHERE id_integracao_api = 177"));
    });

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
    CargaDaEmpresa1(*banco);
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
