// The road freight bills through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", a roteiro goes from romaneio 1631 to the invoiced-notes browser, its "CTRC" options and
// "Editar CTRC" open the register of the romaneio's bills, and bill 101 is changed in the editor
// and saved: its other charges, the base and the total recomputed, the change recorded. And the
// browser's "Gerar CTRC" generates the bills of two chosen notes of romaneio 1632, and the register
// it opens prints them into the folder of impressao/pasta_arquivos.
#include "HostRun.h"
#include "TitulosHost.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

using namespace tulva;

namespace {

TEST(FretesHost, TheBrowsersCtrcOptionsOpenTheRomaneiosBillsAndABillIsChangedAndSaved)
{
    auto banco = test::BancoComTitulos();
    // The invoicing rows first, as the invoicing roads of this program seed them.
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 81")).toInt() == 0)
        test::Semeia(*banco, "faturamento");
    test::SemeiaSeFaltar(*banco, "fretes", QStringLiteral("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101"));

    const test::HostRun run = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("executa_faturamento"),
                                               QStringLiteral("wait F_Faturamento\n"
                                                              "pick DBGrid1 Romaneio=1631\n"
                                                              "click b_nota_fiscal\n"
                                                              "wait F_Nota_Faturada\n"
                                                              "pick DBGrid1 Nota=7001\n"
                                                              "click b_Exportacao_Frete\n"
                                                              "wait F_Nota_Faturada_CTRC\n"
                                                              "click F_Nota_Faturada_CTRC/SpeedButton2\n"
                                                              "wait F_Fretes_CTRC\n"
                                                              "pick Grid Número=101\n"
                                                              "wait F_Fretes_CTRC_Detalhe\n"
                                                              "type edtOutros 10\n"
                                                              "click F_Fretes_CTRC_Detalhe/B_Grava\n"
                                                              "gone F_Fretes_CTRC_Detalhe\n"
                                                              "click F_Fretes_CTRC/B_Sair\n"
                                                              "gone F_Nota_Faturada_CTRC\n"
                                                              "click F_Nota_Faturada/B_Sair\n"
                                                              "click F_Faturamento/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result f = banco->exec(QStringLiteral(
        "SELECT valor_outros, base_calculo, valor_total, alterado, usuario_alteracao, situacao, codigo_empresa "
        "  FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101"));
    ASSERT_EQ(f.rowCount(), 1);
    EXPECT_DOUBLE_EQ(f.value(0, 0).toDouble(), 10);
    EXPECT_DOUBLE_EQ(f.value(0, 1).toDouble(), 305.50);
    EXPECT_DOUBLE_EQ(f.value(0, 2).toDouble(), 340.96) << "the base and the ICMS the taker pays";
    EXPECT_EQ(f.value(0, 3).toInt(), 1);
    EXPECT_EQ(f.value(0, 4).toString(), banco->scalar(QStringLiteral("SELECT tulva.usuario_banco()")).toString());
    EXPECT_EQ(f.value(0, 5).toString(), QStringLiteral("P"));
    EXPECT_EQ(f.value(0, 6).toInt(), 1);
}

TEST(FretesHost, GerarCtrcGeneratesTheBillsOfTwoNotesAndTheRegisterPrintsThemIntoTheFolder)
{
    auto banco = test::BancoComTitulos();
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_ven.romaneio WHERE sequencial_romaneio = 81")).toInt() == 0)
        test::Semeia(*banco, "faturamento");
    test::SemeiaSeFaltar(*banco, "fretes", QStringLiteral("SELECT count(*) FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc = 16101"));
    // Notes 7011 and 7012 of romaneio 1632 without their bills.
    for (const char* sql : {"DELETE FROM tulva_pec.frete_ctrc_nota WHERE id_frete_ctrc IN (16103, 16104)",
                            "DELETE FROM tulva_mat.nota_entrada WHERE id_frete_ctrc = 16104",
                            "DELETE FROM tulva_pec.frete_ctrc WHERE id_frete_ctrc IN (16103, 16104)"})
        banco->execute(QString::fromLatin1(sql));
    const int proximo = banco->scalar(QStringLiteral("SELECT max(numero_ctrc) + 1 FROM tulva_pec.frete_ctrc WHERE codigo_empresa = 1"))
                            .toInt();

    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    const QString ini = pasta.filePath(QStringLiteral("tulva.ini"));
    {
        QSettings atuais(qEnvironmentVariable("TULVA_CONFIG"), QSettings::IniFormat);
        QSettings novas(ini, QSettings::IniFormat);
        for (const QString& chave : atuais.allKeys()) novas.setValue(chave, atuais.value(chave));
        novas.setValue(QStringLiteral("impressao/pasta_arquivos"), impressos);
    }
    const QString roteiro = pasta.filePath(QStringLiteral("roteiro.txt"));
    {
        QFile r(roteiro);
        ASSERT_TRUE(r.open(QIODevice::WriteOnly));
        r.write(QStringLiteral("wait F_Faturamento\n"
                               "pick DBGrid1 Romaneio=1632\n"
                               "click b_nota_fiscal\n"
                               "wait F_Nota_Faturada\n"
                               "mark DBGrid1 Nota=7011\n"
                               "mark DBGrid1 Nota=7012\n"
                               "click b_Exportacao_Frete\n"
                               "wait F_GerarFrete\n"
                               "type edPreco 1602\n"
                               "type edNaturezaManual 1602\n"
                               "type edTransportadora 1601\n"
                               "click F_GerarFrete/B_GerarFrete\n"
                               "wait F_Fretes_CTRC\n"
                               "mark Grid Número=%1\n"
                               "mark Grid Número=%2\n"
                               "click F_Fretes_CTRC/B_Print\n"
                               "click F_Fretes_CTRC/B_Sair\n"
                               "gone F_GerarFrete\n"
                               "click F_Nota_Faturada/B_Sair\n"
                               "click F_Faturamento/B_Sair\n")
                    .arg(proximo)
                    .arg(proximo + 1)
                    .toUtf8());
    }
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("TULVA_CONFIG"), ini);
    const test::HostRun run = test::RunHostProgram({QStringLiteral("--database"), test::TestDatabase::instance().conninfo(),
                                                    QStringLiteral("--roteiro"), roteiro, QStringLiteral("tulvafat"),
                                                    QStringLiteral("executa_faturamento")},
                                                   120000, ambiente);
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();

    // The two bills, generated for the notes and printed.
    const platform::Result f = banco->exec(QStringLiteral(
        "SELECT numero_ctrc, sequencial_nota_saida, situacao, id_preco_frete, transportadora FROM tulva_pec.frete_ctrc "
        " WHERE sequencial_nota_saida IN (16321, 16322) ORDER BY numero_ctrc"));
    ASSERT_EQ(f.rowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(f.value(i, 0).toInt(), proximo + i);
        EXPECT_EQ(f.value(i, 1).toInt(), 16321 + i);
        EXPECT_EQ(f.value(i, 2).toString(), QStringLiteral("I"));
        EXPECT_EQ(f.value(i, 3).toInt(), 1602);
        EXPECT_EQ(f.value(i, 4).toInt(), 1601);
    }
    // One job of two pages (a form feed a page) in the folder, each with its bill's number.
    const QStringList arquivos = QDir(impressos).entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(arquivos, QStringList{QStringLiteral("tulva-0001.prn")});
    QFile job(QDir(impressos).filePath(arquivos[0]));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    const QByteArray bytes = job.readAll();
    EXPECT_EQ(bytes.count('\f'), 2);
    EXPECT_TRUE(bytes.contains(QByteArray::number(proximo).rightJustified(6, '0')));
    EXPECT_TRUE(bytes.contains(QByteArray::number(proximo + 1).rightJustified(6, '0')));
}

} // namespace
