// What closing a manual note runs in the database: the divergence check and the freight
// apportionment, on the seed's notes.
#include "frame/FrameTestSupport.h"
#include "support/Seeds.h"

#include <gtest/gtest.h>

namespace tulva::test {
namespace {

// Each test has its own connection object and works inside one open transaction, so the tests can
// update the seed's notes freely and don't depend on the order they run in.
class FechamentoNota : public ::testing::Test {
protected:
    void SetUp() override
    {
        // BEGIN has to come before the seeds: rows planted outside the transaction would survive
        // the rollback and meet the next test's seeds.
        banco().execute(QStringLiteral("BEGIN"));
        Semeia(banco(), {"empresa", "empresa_permitida", "notas_manuais"});
    }
    // GoogleTest calls this after a failed ASSERT in the test body as well, so a test that stops
    // halfway leaves no rows behind.
    void TearDown() override { banco().execute(QStringLiteral("ROLLBACK")); }
    platform::Connection& banco() { return biblioteca.banco(); }
    // The test's own rows, one statement at a time.
    void executa(const QString& sql)
    {
        // The text is cut at every semicolon, including one inside a quoted literal, so the
        // statements passed here must not hold any in their values. The trimmed check drops a
        // piece made of line breaks alone.
        for (const QString& comando : sql.split(u';', Qt::SkipEmptyParts))
            if (!comando.trimmed().isEmpty()) banco().execute(comando);
    }
    // Runs the check before reading, so the list is what the table holds for the note after this
    // run, not what the seed put there.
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

// The check replaces a note's earlier divergences instead of adding to them. Note 10810 is taken
// from no divergence to three, and the whole list is compared, so a row left over from before
// would show up.
TEST_F(FechamentoNota, DivergenciasGravadasDeNovoACadaChecagem)
{
    EXPECT_EQ(divergencias(10801), QStringList{QStringLiteral("Nota sem itens.")});
    // 10802's two divergences of the seed give way to what it is now: no items.
    EXPECT_EQ(divergencias(10802), QStringList{QStringLiteral("Nota sem itens.")});
    // The check also looks at each item's nature of operation; once it is filled in, this note has
    // nothing left to report.
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5101 WHERE sequencial_nota_saida = 10810"));
    EXPECT_TRUE(divergencias(10810).isEmpty());
    // Together with the two updates below this sets up three divergences at once: items of 1000,00
    // against products of 900,00, titles of 950,00 against a total shown as 1.000,00, and an item
    // without its nature. The total's 1000.004 appears in the message with two decimals.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_saida SET total_produtos = 900, valor_total = 1000.004 WHERE sequencial_nota_saida = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_fin.titulo_receber SET valor = 950 WHERE sequencial_titulo_receber = 10810"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = NULL WHERE sequencial_nota_saida = 10810"));
    EXPECT_EQ(divergencias(10810),
              (QStringList{QStringLiteral("Total dos itens (1.000,00) difere do total dos produtos da nota (900,00)."),
                           QStringLiteral("Total dos títulos (950,00) difere do valor total da nota (1.000,00)."),
                           QStringLiteral("Item 10810 sem natureza de operação.")}));
}

// Shares the freight among the items in proportion to their value, each share rounded to cents and
// the last item taking the remainder, so the shares always add up to the note's freight.
TEST_F(FechamentoNota, FreteRateadoPeloValorComRestoNoUltimoItem)
{
    // Two items of 1,00 beside the seed's 1000,00 give a total of 1002,00, where no share comes
    // out in whole cents.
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
    // The exact shares are 9,98004 and 0,00998, rounded to 9,98 and 0,01. The third item gets
    // 10,00 - 9,98 - 0,01 = 0,01.
    EXPECT_DOUBLE_EQ(r.value(1, 0).toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(r.value(2, 0).toDouble(), 0.01);
    // Three equal items of 10,00 freight: 3,33, 3,33 and 3,34.
    banco().execute(QStringLiteral("UPDATE tulva_mat.item_nota_servico SET valor_total = 5 WHERE sequencial_nota_saida = 10810"));
    // The second call overwrites the shares of the first. The last item now takes 10,00 - 3,33 -
    // 3,33 = 3,34.
    banco().execute(QStringLiteral("CALL tulva_mat_pkg_item_nota_servico.rateio_valor_frete(10810)"));
    // Joining the shares as text in item order compares all three at once and to the cent, with no
    // floating point between.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(valor_frete::text, ' ' ORDER BY sequencial_item_nota_servico) "
                                            "FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 10810")).toString(),
              QStringLiteral("3.33 3.33 3.34"));
}

// The installments of the payment condition set the number of titles and their due dates. Titles
// are generated for a note that has none; a second call must leave the existing ones as they are.
TEST_F(FechamentoNota, TitulosAutomaticosPelasParcelasDaCondicao)
{
    // The installments hang on the condition's code, while the note points to its sequence number;
    // both are 1081 here. The charge species leads to the title species 'DM', which the titles
    // must carry.
    executa(QStringLiteral(R"(
INSERT INTO tulva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (1081, 1081, '30/60/90');
INSERT INTO tulva_ven.parcela_condicao (codigo_condicao_pagamento, parcela, quantidade_dias) VALUES (1081, 1, 30), (1081, 2, 60), (1081, 3, 90);
INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1081, 'DM', 'Duplicata mercantil');
INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, sequencial_especie_titulo) VALUES (1081, 'Boleto', 1081);
UPDATE tulva_mat.nota_saida SET sequencial_condicao_pagamento = 1081, id_especie_cobranca = 1081 WHERE sequencial_nota_saida = 10801)"));
    const auto titulos = [&](int nota) {
        banco().execute(QStringLiteral("CALL tulva_mat_pkg_nota_saida.gerar_titulo_nota_saida_avulsa(:nota)"), {{QStringLiteral("nota"), nota}});
        // Joining a null with || gives null, and string_agg skips nulls, so a title without a
        // species would vanish from the text. The coalesce to '-' keeps it visible.
        return banco().scalar(QStringLiteral(R"(
SELECT string_agg(t.parcela || ':' || t.valor || ':' || to_char(t.data_vencimento, 'YYYY-MM-DD') || ':' || t.numero_titulo || ':' || t.origem
                  || ':' || coalesce(e.codigo_especie, '-'), ' ' ORDER BY t.parcela)
  FROM tulva_fin.relacionamento_titulo_receber r
  JOIN tulva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN tulva_fin.especie_titulo e ON e.sequencial_especie_titulo = t.sequencial_especie_titulo
 WHERE r.sequencial_nota_saida = :nota)"), {{QStringLiteral("nota"), nota}}).toString();
    };
    // 100,00 in three, the cents left on the last; due 30, 60 and 90 days after 10/01/2026; the
    // title species of the note's charge species.
    EXPECT_EQ(titulos(10801), QStringLiteral("1:33.33:2026-02-09:1001:F:DM 2:33.33:2026-03-11:1001:F:DM 3:33.34:2026-04-10:1001:F:DM"));
    EXPECT_EQ(titulos(10801), QStringLiteral("1:33.33:2026-02-09:1001:F:DM 2:33.33:2026-03-11:1001:F:DM 3:33.34:2026-04-10:1001:F:DM"))
        << "a note with titles keeps them";
    // No condition: one title due at emission (no charge species: no title species).
    EXPECT_EQ(titulos(10802), QStringLiteral("1:210.00:2026-01-11:1002:F:-"));
}

// Tax rows are summed by nature of operation and tax type. A rerun replaces the generated rows,
// marked 'A', and leaves the row typed by hand untouched.
TEST_F(FechamentoNota, TributacaoAutomaticaPorNaturezaETipoMantemAsDigitadas)
{
    // Nature 5101 ends with 1000,00 + 500,00 = 1500,00 and 6101 with 200,00. All items first get
    // 5101 along with their tax amounts, then item 10812 alone moves to 6101, so the order of the
    // two updates matters.
    executa(QStringLiteral(R"(
INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total)
VALUES (10811, 10810, 500.00), (10812, 10810, 200.00);
UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 5101, base_calculo_icms = valor_total, aliquota_icms_nfe = 12,
       valor_icms_nfe = valor_total * 0.12, base_calculo_pis = valor_total, aliquota_percentual_pis = 1.65,
       valor_pis_nfe = round(valor_total * 0.0165, 2)
 WHERE sequencial_nota_saida = 10810;
UPDATE tulva_mat.item_nota_servico SET codigo_natureza_operacao = 6101 WHERE sequencial_item_nota_servico = 10812;
INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_natureza_operacao, imposto_debitado)
VALUES (10810, 10, 5101, 7))"));
    // Generates on every call and then reads the rows back, so calling it twice shows whether a
    // second run adds anything. A row with no origin is shown as 'M', a missing base as '-'.
    const auto linhas = [&] {
        banco().execute(QStringLiteral("CALL tulva_fis_pkg_tributacao_saida.gera_tributacao_nota_avulsa(10810)"));
        return banco().scalar(QStringLiteral(R"(
SELECT string_agg(trunc(codigo_natureza_operacao) || '/' || codigo_tipo_imposto || '/' || COALESCE(base_calculo::text, '-') || '/'
                  || imposto_debitado || '/' || COALESCE(origem, 'M'), ' ' ORDER BY codigo_natureza_operacao, codigo_tipo_imposto)
  FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 10810)")).toString();
    };
    // ICMS is 1500,00 x 12% = 180,00 and 200,00 x 12% = 24,00. PIS is 16,50 + 8,25 = 24,75 and
    // 3,30. Type 10 comes after 3 because the sort is by number.
    const QString esperado = QStringLiteral(
        "5101/1/1500.00/180.00/A 5101/3/1500.00/24.75/A 5101/10/-/7.00/M 6101/1/200.00/24.00/A 6101/3/200.00/3.30/A");
    EXPECT_EQ(linhas(), esperado);
    EXPECT_EQ(linhas(), esperado) << "generated again, not added";
}

} // namespace
} // namespace tulva::test
