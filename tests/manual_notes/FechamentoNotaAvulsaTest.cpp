// What closing a manual note runs in the database: the divergence check and the freight
// apportionment, on the seed's notes.
#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

namespace tulva::test {
namespace {

class FechamentoNota : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais"});
    }
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }
    QStringList divergencias(int nota)
    {
        banco().execute(QStringLiteral("CALL tulva_mat_pkg_nota_saida.validar_nota_avulsa(:nota)"), {{QStringLiteral("nota"), nota}});
        auto r = banco().exec(QStringLiteral("SELECT divergencia FROM tulva_mat.nota_saida_divergencia WHERE sequencial_nota_saida = :nota"),
                              {{QStringLiteral("nota"), nota}});
        QStringList out;
        for (int i = 0; i < r.rowCount(); ++i) out << r.value(i, 0).toString();
        return out;
    }
    BibliotecaConectada biblioteca;
};

TEST_F(FechamentoNota, DivergenciasGravadasDeNovoACadaChecagem)
{
    EXPECT_EQ(divergencias(10801), QStringList{QStringLiteral("Nota sem itens.")});
    // 10802's two divergences of the seed give way to what it is now: no items.
    EXPECT_EQ(divergencias(10802), QStringList{QStringLiteral("Nota sem itens.")});
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5101 WHERE sequencial_nota_saida = 10810"));
    EXPECT_TRUE(divergencias(10810).isEmpty());
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET total_produtos = 900, valor_total = 1000.004 WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET valor = 950 WHERE sequencial_titulo_receber = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = NULL WHERE sequencial_nota_saida = 10810"));
    EXPECT_EQ(divergencias(10810),
              (QStringList{QStringLiteral("Total dos itens (1.000,00) difere do total dos produtos da nota (900,00)."),
                           QStringLiteral("Total dos títulos (950,00) difere do valor total da nota (1.000,00)."),
                           QStringLiteral("Item 10810 sem natureza de operação.")}));
}

TEST_F(FechamentoNota, FreteRateadoPeloValorComRestoNoUltimoItem)
{
    banco().execute(QStringLiteral(R"(
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total)
VALUES (10811, 10810, 1.00), (10812, 10810, 1.00))"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET frete = 10.00 WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("CALL tulva_mat_pkg_item_nota_servico.rateio_valor_frete(10810)"));
    auto r = banco().exec(QStringLiteral(
        "SELECT valor_frete FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10810 ORDER BY sequencial_item_nota_servico"));
    ASSERT_EQ(r.rowCount(), 3);
    // 10,00 x 1000/1002 = 9,98; 10,00 x 1/1002 = 0,01; the last takes what is left, 0,01.
    EXPECT_DOUBLE_EQ(r.value(0, 0).toDouble(), 9.98);
    EXPECT_DOUBLE_EQ(r.value(1, 0).toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(r.value(2, 0).toDouble(), 0.01);
    // Three equal items of 10,00 freight: 3,33, 3,33 and 3,34.
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET valor_total = 5 WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("CALL tulva_mat_pkg_item_nota_servico.rateio_valor_frete(10810)"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(valor_frete::text, ' ' ORDER BY sequencial_item_nota_servico) "
                                            "FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10810")).toString(),
              QStringLiteral("3.33 3.33 3.34"));
}

} // namespace
} // namespace tulva::test
