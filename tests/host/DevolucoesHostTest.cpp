// The returns screen through the host program: tulva-host opens its "Devoluções Notas Saída", a
// roteiro marks return 1171 and prints it through the layout the installation names
// (ex_impressao_nota_devolucao_duvesca_ibiuna), the printer's set-up confirmed; the job is written
// into impressao/pasta_arquivos and the return is marked with its entry-note number.
#include "HostRun.h"
#include "TitulosHost.h"
#include "frame/Sessao.h"
#include "platform/Connection.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/Seeds.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tulva;

namespace {

// Resets two returns, points the run's settings at a temporary print folder and a named layout,
// and lets the roteiro mark and print just one of them. The printed job is then checked for the
// note's number and a product, and the database for the state of both returns. The second return
// is there as the control: it must come out of the run unchanged.
TEST(DevolucoesHost, AMarkedReturnIsPrintedThroughTheNamedLayoutAndMarked)
{
    auto banco = test::TestDatabase::instance().connect();
    frame::PreparaSessao(*banco, 1);
    test::SemeiaSeFaltar(*banco, "notas_devolucao",
                         QStringLiteral("SELECT count(*) FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1171"));
    // Printing changes both columns, so without this reset a repeated run would start from a
    // return already printed, and the checks below could pass on old values. Return 1177 is
    // cleared too because the last check expects it to be NULL.
    banco->execute(QStringLiteral("UPDATE tulva_ven.devolucao_cliente SET situacao = NULL, numero_nota_entrada = NULL"
                                  " WHERE sequencial_devolucao_cliente IN (1171, 1177)"));
    QTemporaryDir pasta;
    const QString impressos = pasta.filePath(QStringLiteral("impressos"));
    QDir().mkpath(impressos);
    // Kept in a named variable so that the object lives until the test ends; an unnamed temporary
    // would be destroyed before the host starts.
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("impressao/pasta_arquivos"), impressos},
                                                {QStringLiteral("devolucoes/imprime_nota_devolucao"),
                                                 QStringLiteral("ex_impressao_nota_devolucao_duvesca_ibiuna")}});
    // The mark is set by the value in the Devolução column, so it does not depend on the row's
    // position in the grid.
    const test::HostRun r = test::RodaNoHost(QStringLiteral("tulvafat"), QStringLiteral("TF_Devolucao_Nota_Saida"),
                                             QStringLiteral("wait F_Devolucao_Nota_Saida\n"
                                                            "mark DBGrid1 Devolução=1171\n"
                                                            "click B_Imprimir\n"
                                                            "wait F_Impressora\n"
                                                            "click F_Impressora/B_OK\n"
                                                            "gone F_Impressora\n"
                                                            "close F_Devolucao_Nota_Saida\n"));
    ASSERT_EQ(r.code, 0) << r.err.toStdString() << r.out.toStdString();
    const QStringList jobs = QDir(impressos).entryList({QStringLiteral("tulva-*")}, QDir::Files);
    // Exactly one job is required: none would make jobs[0] invalid, and two would mean something
    // besides the marked return was printed.
    ASSERT_EQ(jobs.size(), 1) << r.out.toStdString();
    QFile job(QDir(impressos).filePath(jobs[0]));
    ASSERT_TRUE(job.open(QIODevice::ReadOnly));
    const QByteArray bytes = job.readAll();
    // The paper shows the number padded with zeros to six digits, 001710, while the table holds
    // the plain integer 1710 checked below.
    EXPECT_TRUE(bytes.contains("001710")) << "the entry note's number";
    EXPECT_TRUE(bytes.contains("PICANHA BOVINA"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1171"))
                  .toString(),
              QStringLiteral("I"));
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT numero_nota_entrada FROM tulva_ven.devolucao_cliente"
                                           " WHERE sequencial_devolucao_cliente = 1171")).toInt(),
              1710);
    // A run that printed or marked every listed return would satisfy all the checks above; this
    // one fails it.
    EXPECT_TRUE(banco->scalar(QStringLiteral("SELECT situacao FROM tulva_ven.devolucao_cliente WHERE sequencial_devolucao_cliente = 1177"))
                    .isNull())
        << "only the marked return";
}

} // namespace
