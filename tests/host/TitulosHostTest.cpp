// The titles list through the host program: tulva-host loads libtulvafin, opens "Títulos a
// Receber" and a roteiro searches, marks the titles found and exports them as a user would.
#include "HostRun.h"
#include "TitulosHost.h"
#include "frame/Sessao.h"
#include "platform/Ansi.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace tulva;

namespace {

TEST(TitulosHost, TheListSearchesMarksAndExportsItsTitlesThroughTheHost)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    // Company 1 is seeded only when its row is missing, while the two seeds below are loaded on
    // every run.
    if (banco->scalar(QStringLiteral("SELECT count(*) FROM tulva_fis.empresa WHERE codigo_empresa = 1")).toInt() == 0)
        test::Semeia(*banco, {"empresa"});
    test::Semeia(*banco, {"empresa_permitida", "titulos_receber"});

    // QTemporaryDir deletes the directory with its contents when it goes out of scope, so the
    // export has to be read before the test returns.
    QTemporaryDir pasta;
    // The path has no extension: the export adds ".csv" itself, and the file is opened under that
    // longer name below.
    const QString arquivo = pasta.filePath(QStringLiteral("titulos"));
    const test::HostRun run = test::RodaNaListaDeTitulos(
        QStringLiteral("wait F_Titulo_Receber_Novo\n"
                       "type DBLKEmpresa Frigorífico Teste\n"
                       "click cbLiquidados\n"
                       "click cbVencidos\n"
                       "type cbCampo Valor\n"
                       "type cbOperador >\n"
                       "type edConteudo 150\n"
                       "click B_Pesquisa\n"
                       "click B_SelecionarTodos\n"
                       "click B_Exportar\n"
                       "file %1\n"
                       "answer Ok Arquivo gerado !\n"
                       "click F_Titulo_Receber_Novo/B_Sair\n")
            .arg(arquivo));
    // Fatal, because the CSV checks below mean nothing if the host run failed; both outputs are
    // printed to show where the script stopped.
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("message: Arquivo gerado ! -> Ok"))) << run.out.toStdString();

    // Company 1's titles above 150, every situation: one record each, in the list's order.
    QFile csv(arquivo + QStringLiteral(".csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString();
    const QStringList linhas = platform::fromAnsi(csv.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Five lines are the header and four titles. The empty piece after a final line break is not
    // counted, and the fatal check keeps the indexing below in range.
    ASSERT_EQ(linhas.size(), 5) << linhas.join('\n').toStdString();
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Empresa ,Chave ,Espécie ,")));
    QStringList chaves;
    // Field 1 is "Chave". The split is on plain commas, so it relies on the company field before
    // it holding none.
    for (int i = 1; i < linhas.size(); ++i) chaves << linhas[i].section(u',', 1, 1);
    EXPECT_EQ(chaves, QStringList({"104", "102", "105", "103"}));
    EXPECT_TRUE(linhas[3].contains(QStringLiteral(",1234.50,"))) << linhas[3].toStdString();
}

} // namespace
