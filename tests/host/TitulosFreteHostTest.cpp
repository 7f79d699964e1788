// The carrier's freight instalments through the host: the road's freight note 14111 of carrier
// Transportes Serra Azul (its rule of three instalments of 33,33 % at 30, 60 and 90 days, criterion
// "S"), opened from the console by its number, gets its instalments from "Adiciona" on the
// "Fin&anceiro" tab (the carrier's open advance offered first and left); the database then holds the three titles of the note's 1.000,00 as the rule
// makes them (the last taking the rounding difference, the first approved) with their cost rows.
#include "HostRun.h"
#include "NotasEntradaHost.h"
#include "platform/Connection.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using namespace tulva;

namespace {

TEST(NotasEntradaHost, TheFreightNoteGetsTheCarriersInstalmentsThroughAdiciona)
{
    auto banco = test::TestDatabase::instance().connect();
    test::PreparaRoteiroEntrada(*banco, false);
    test::SemeiaSeFaltar(*banco, {"titulos_pagar_nota_entrada", "titulos_frete_nota_entrada"},
                         QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14111"));
    const test::HostRun run = test::RodaConsole(QStringLiteral("wait F_Nota_Entrada_Novo\n"
                                                               "type ComboCampo Documento\n"
                                                               "type Word_Search 14111\n"
                                                               "click btnLocaliza\n"
                                                               "pick grd_NotasEntrada Documento=14111\n"
                                                               "wait F_Nota_Entrada_Detalhe_Novo\n"
                                                               "type F_Nota_Entrada_Detalhe_Novo/PageControl1 Financeiro\n"
                                                               "click F_Nota_Entrada_Detalhe_Novo/b_add_vencimento\n"
                                                               // The carrier's open advance is offered first; none is tied.
                                                               "wait F_Nota_Entrada_Detalhe_Titulo_Adiantamento\n"
                                                               "close F_Nota_Entrada_Detalhe_Titulo_Adiantamento\n"
                                                               "gone F_Nota_Entrada_Detalhe_Titulo_Adiantamento\n"
                                                               "click F_Nota_Entrada_Detalhe_Novo/B_Sair\n"
                                                               "answer Yes A soma das despesas por Invoices\n"
                                                               "gone F_Nota_Entrada_Detalhe_Novo\n"
                                                               "click F_Nota_Entrada_Novo/B_Sair\n"));
    ASSERT_EQ(run.code, 0) << run.err.toStdString() << run.out.toStdString();
    const platform::Result t = banco->exec(QStringLiteral(
        "SELECT t.numero_titulo, to_char(t.valor, 'FM9990.00'), t.data_vencimento::date - n.data_entrada::date, t.situacao_aprovacao,"
        "       t.codigo_fornecedor, t.codigo_empresa, (SELECT sum(c.valor) FROM tulva_fin.custo_titulo_pagar c"
        "                                               WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"
        "  FROM tulva_fin.titulo_pagar t JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada"
        " WHERE t.sequencial_nota_entrada = 14111 ORDER BY t.numero_titulo"));
    QStringList titulos;
    for (int i = 0; i < t.rowCount(); ++i) {
        QStringList l;
        for (int c = 0; c < 7; ++c) l << t.value(i, c).toString();
        titulos << l.join(u'|');
    }
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("14111/1|333.30|30|A|14111|81|333.3"), QStringLiteral("14111/2|333.30|60|N|14111|81|333.3"),
                                    QStringLiteral("14111/3|333.40|90|N|14111|81|333.4")}))
        << run.out.toStdString();
}

} // namespace
