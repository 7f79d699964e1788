// The road freight bills through the host program: tulva-host opens tulvafat's "Faturamento de
// Saída", a roteiro goes from romaneio 1631 to the invoiced-notes browser, its "CTRC" options and
// "Editar CTRC" open the register of the romaneio's bills, and bill 101 is changed in the editor
// and saved: its other charges, the base and the total recomputed, the change recorded.
#include "HostRun.h"
#include "TitulosHost.h"
#include "platform/Connection.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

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

} // namespace
