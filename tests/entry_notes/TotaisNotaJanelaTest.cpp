// The note's totals headless on real PostgreSQL through the detail window, seed
// totais_nota_entrada: the header's weights from its items' products and packaging, the closed
// assessments' answers, the items' distribution check, and the items' recalculation after a
// header discount (every item's shares, base, value and distribution, the residue, the unit
// costs and the summary in one unit; the question for items changed by hand; a failure at the
// third item leaving all three as they were).
#include "JanelaItemEntradaSupport.h"

#include "platform/Query.h"
#include "support/TestDatabase.h"

#include "entry_notes/detail/TotaisNotaEntrada.h"

#include <stdexcept>
#include <string>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class TotaisNotaJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "postagem_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12707"_s);
        SemeiaSeFaltar(biblioteca->banco(), "totais_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12722"_s);
    }
    void TearDown() override
    {
        ApagaFalhas();
        RestauraNotas();
        JanelaItemEntrada::TearDown();
    }
    // The seed's notes 12721 and 12722 and its assessments as they were.
    void RestauraNotas()
    {
        for (const char* sql : {
                 "UPDATE tulva_mat.item_entrada SET icms = 12, reducao_icms = 0, base_calculo_icms = 100.00, valor_icms_nfe = 12.00, "
                 "desconto_nota = 0, despesas_acessorias = 0, acrescimo_nota = 0, tributacao_alterada_manual = 0, "
                 "liberado_valor_icms_nfe = NULL, valor_unitario = valor_unitario_item WHERE sequencial_nota_entrada = 12722",
                 "UPDATE tulva_mat.objeto_custo_item_entrada SET valor = CASE id_objeto_custo_item_entrada WHEN 127221 THEN 60.00 "
                 "WHEN 127224 THEN 40.00 ELSE 100.00 END WHERE sequencial_nota_entrada = 12722",
                 "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722",
                 "INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, "
                 "base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem) VALUES (12722, 1, 1101, 300.00, 12, 36.00, 1, 'A')",
                 "UPDATE tulva_fis.apuracao_icms SET data_fechamento = current_date - 1 WHERE id_apuracao_icms = 12721",
                 "UPDATE tulva_fis.apuracao_pis_cofins SET data_fechamento = NULL WHERE id_apuracao_pis_cofins = 12721"})
            banco().execute(QString::fromUtf8(sql));
    }
    // Note 12722's items as "discount:expenses:base:value:mark" in their order.
    QStringList Itens()
    {
        const platform::Result r = banco().exec(uR"(
            SELECT desconto_nota || ':' || despesas_acessorias || ':' || acrescimo_nota || ':' || base_calculo_icms || ':'
                     || valor_icms_nfe || ':' || COALESCE(tributacao_alterada_manual, -1)
              FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12722 ORDER BY sequencial_item_entrada)"_s);
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // Note 12722's cost distribution by row key, and its tax summary.
    QStringList Rateio()
    {
        const platform::Result r = banco().exec(uR"(
            SELECT id_objeto_custo_item_entrada || '=' || valor FROM tulva_mat.objeto_custo_item_entrada
             WHERE sequencial_nota_entrada = 12722 ORDER BY id_objeto_custo_item_entrada)"_s);
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    QStringList Resumo()
    {
        const platform::Result r = banco().exec(uR"(
            SELECT COALESCE(origem, 'A') || ':' || codigo_tipo_imposto || ':' || base_calculo || ':' || imposto_creditado
              FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722 ORDER BY origem, codigo_tipo_imposto)"_s);
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // The header's discount typed and its edit left, as the user does.
    void DigitaDesconto(double valor)
    {
        platform::Query& n = console->Q_Nota_Entrada();
        ASSERT_TRUE(n.state() == platform::DatasetState::Edit || n.state() == platform::DatasetState::Insert);
        n.field(u"DESCONTOS"_s).setValue(valor);
        detalhe->DBEdit8Exit();
    }
    // The step fails with the planned failure, not another.
    static void FalhaPlanejada(const std::function<void()>& passo)
    {
        try {
            passo();
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("falha planejada"), std::string::npos) << e.what();
        }
    }
    // What the seed's note 12722 holds before any recalculation.
    const QStringList itensSemeados{u"0.00:0:0.00:100.00:12.00:0"_s, u"0.00:0:0.00:100.00:12.00:0"_s,
                                    u"0.00:0:0.00:100.00:12.00:0"_s};
    const QStringList rateioSemeado{u"127221=60.00"_s, u"127222=100.00"_s, u"127223=100.00"_s, u"127224=40.00"_s};
};

// Net weight: a "KG" item its quantity, a box-counted product its boxes times its net weight, a
// product counted as shipped its quantity, an item without product nothing; the tare of each
// product its individual packs, its packaging and its collective pack.
TEST_F(TotaisNotaJanela, TheHeaderWeighsItsItemsProductsAndPackaging)
{
    NoDetalhe(12721, [&] {
        detalhe->PesoNota();
        platform::Query& n = console->Q_Nota_Entrada();
        EXPECT_NEAR(n.field(u"PESO_LIQUIDO"_s).asFloat(), 5 + 2 * 1.5 + 3, 1e-9);
        EXPECT_NEAR(n.field(u"PESO_BRUTO"_s).asFloat(), 11 + (0.02 + 0.40) + (2 * 0.05 + 0.40 + 0.10) + 0.25, 1e-9);
    });
}

TEST_F(TotaisNotaJanela, TheReopeningFollowsTheAssessmentsOfTheEntryMonth)
{
    const struct {
        bool icmsFechada, pisFechada, recusa;
        const char* inicio; // the refusal's beginning
    } casos[] = {
        {true, false, true, "Não é possível reabrir a nota porque a Apuração ICMS/IPI"},
        {false, true, true, "Não é possível reabrir a nota porque a Apuração PIS/COFINS"},
        {true, true, true, "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS"},
        // The months before are closed for both: they do not hold the note's entry.
        {false, false, false, nullptr},
    };
    NoDetalhe(12721, [&] {
        for (const auto& c : casos) {
            SCOPED_TRACE(testing::Message() << c.icmsFechada << "/" << c.pisFechada);
            banco().execute(u"UPDATE tulva_fis.apuracao_icms SET data_fechamento = CASE WHEN :f THEN current_date - 1 END "
                            u"WHERE id_apuracao_icms = 12721"_s,
                            {{u"f"_s, c.icmsFechada}});
            banco().execute(u"UPDATE tulva_fis.apuracao_pis_cofins SET data_fechamento = CASE WHEN :f THEN current_date - 1 END "
                            u"WHERE id_apuracao_pis_cofins = 12721"_s,
                            {{u"f"_s, c.pisFechada}});
            const qsizetype antes = roteiro.texts().size();
            EXPECT_EQ(detalhe->ApuracaoFechada(12721), c.recusa);
            if (c.recusa) {
                ASSERT_EQ(roteiro.texts().size(), antes + 1);
                EXPECT_TRUE(roteiro.texts().last().startsWith(QString::fromUtf8(c.inicio))) << roteiro.texts().last().toStdString();
            } else {
                EXPECT_EQ(roteiro.texts().size(), antes);
            }
        }
    });
}

TEST_F(TotaisNotaJanela, APayableWaitsForEveryItemsDistributionToTheCent)
{
    NoDetalhe(12722, [&] {
        EXPECT_TRUE(detalhe->verificaDivergenciaRateioItem());
        banco().execute(u"UPDATE tulva_mat.objeto_custo_item_entrada SET valor = 99.99 WHERE id_objeto_custo_item_entrada = 127223"_s);
        EXPECT_FALSE(detalhe->verificaDivergenciaRateioItem());
        EXPECT_EQ(roteiro.texts().last(), u"Existem os itens (12708) com divergência de rateio de custo. Necessário ajustar antes "
                                          u"de adicionar os títulos a pagar!"_s);
    });
}

// A discount of 10,00 over three items of 100,00: 3,33 each and the cent left to the first of the
// largest; each base 96,67 at 12 % (11,60); the distributions moved by the shares (the first
// item's two rows by their parts, the rounding on its highest key), the unit costs net of the
// discount and the ICMS line made again from the items.
TEST_F(TotaisNotaJanela, AHeaderDiscountRecalculatesEveryItemInOneUnit)
{
    NoDetalhe(12722, [&] {
        DigitaDesconto(10);
        EXPECT_EQ(Itens(), QStringList({u"3.34:0:0.00:96.67:11.60:0"_s, u"3.33:0:0.00:96.67:11.60:0"_s,
                                        u"3.33:0:0.00:96.67:11.60:0"_s}));
        EXPECT_EQ(Rateio(), QStringList({u"127221=58.00"_s, u"127222=96.67"_s, u"127223=96.67"_s, u"127224=38.66"_s}));
        EXPECT_EQ(Resumo(), QStringList({u"A:1:290.01:34.80"_s}));
        const platform::Result u = banco().exec(
            u"SELECT valor_unitario FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12722 ORDER BY sequencial_item_entrada"_s);
        ASSERT_EQ(u.rowCount(), 3);
        EXPECT_NEAR(u.value(0, 0).toDouble(), 96.67 / 5, 1e-9);
        EXPECT_NEAR(u.value(1, 0).toDouble(), 96.67 / 10, 1e-9);
        // The window shows the items as written, and a second exit with nothing changed does nothing.
        ASSERT_TRUE(detalhe->Q_Item_Entrada->locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, 127221));
        EXPECT_DOUBLE_EQ(detalhe->Q_Item_Entrada->field(u"DESCONTO_NOTA"_s).asFloat(), 3.34);
        Falha("tulva_mat.item_entrada", "UPDATE");
        detalhe->DBEdit8Exit();
    });
}

TEST_F(TotaisNotaJanela, AFailureAtTheThirdItemLeavesAllThreeAsTheyWere)
{
    Falha("tulva_mat.item_entrada", "UPDATE", "OLD.sequencial_item_entrada = 127223");
    NoDetalhe(12722, [&] {
        FalhaPlanejada([&] { DigitaDesconto(10); });
        EXPECT_EQ(Itens(), itensSemeados);
        EXPECT_EQ(Rateio(), rateioSemeado);
        EXPECT_EQ(Resumo(), QStringList({u"A:1:300.00:36.00"_s}));
    });
    // The distribution fails instead, after every item was written.
    ApagaFalhas();
    Falha("tulva_mat.objeto_custo_item_entrada", "UPDATE", "OLD.id_objeto_custo_item_entrada = 127223");
    NoDetalhe(12722, [&] {
        FalhaPlanejada([&] { DigitaDesconto(10); });
        EXPECT_EQ(Itens(), itensSemeados);
        EXPECT_EQ(Rateio(), rateioSemeado);
        EXPECT_EQ(Resumo(), QStringList({u"A:1:300.00:36.00"_s}));
    });
}

// An item whose taxes were changed by hand: the question first; No puts the typed discount back
// and writes nothing, Yes recalculates and clears the mark. Without any mark at all (every item's
// flag Null) nothing runs.
TEST_F(TotaisNotaJanela, ItemsChangedByHandAskFirst)
{
    banco().execute(u"UPDATE tulva_mat.item_entrada SET tributacao_alterada_manual = 1 WHERE sequencial_item_entrada = 127222"_s);
    QStringList marcados = itensSemeados;
    marcados[1] = u"0.00:0:0.00:100.00:12.00:1"_s;
    NoDetalhe(12722, [&] {
        roteiro.answer(QMessageBox::No);
        DigitaDesconto(10);
        EXPECT_EQ(roteiro.texts().last(), entry_notes::detail::kPerguntaTributacaoManual);
        EXPECT_DOUBLE_EQ(console->Q_Nota_Entrada().field(u"DESCONTOS"_s).asFloat(), 0);
        EXPECT_DOUBLE_EQ(console->Q_Nota_Entrada().field(u"VALOR_TOTAL"_s).asFloat(), 300);
        EXPECT_EQ(Itens(), marcados);
        roteiro.answer(QMessageBox::Yes);
        DigitaDesconto(10);
        EXPECT_EQ(Itens(), QStringList({u"3.34:0:0.00:96.67:11.60:0"_s, u"3.33:0:0.00:96.67:11.60:0"_s,
                                        u"3.33:0:0.00:96.67:11.60:0"_s}));
    });
    RestauraNotas();
    banco().execute(u"UPDATE tulva_mat.item_entrada SET tributacao_alterada_manual = NULL WHERE sequencial_nota_entrada = 12722"_s);
    NoDetalhe(12722, [&] {
        const qsizetype antes = roteiro.texts().size();
        DigitaDesconto(10);
        EXPECT_EQ(roteiro.texts().size(), antes);
        EXPECT_EQ(Rateio(), rateioSemeado);
    });
}

} // namespace
} // namespace tulva::test
