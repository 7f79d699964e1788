// The note's totals headless on real PostgreSQL through the detail window, seed
// totais_nota_entrada: the header's weights from its items' products and packaging, the closed
// assessments' answers, the items' distribution check, and the items' recalculation after a
// header discount (every item's shares, base, value and distribution, the residue, the unit
// costs and the summary in one unit; the question for items changed by hand; a failure at the
// third item leaving all three as they were).
#include "JanelaItemEntradaSupport.h"

#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Query.h"
#include "support/TestDatabase.h"

#include "entry_notes/detail/ResumoTributacaoDetalhe.h"
#include "entry_notes/detail/TotaisNotaEntrada.h"
#include "frame/TF_PesquisaGlobal.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Tributacao_Novo.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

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
                 "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (12722, 12710)",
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

// The CFOP box on the taxes tab of an in-state note (company and supplier in MS): an out-of-state
// CFOP and a text that is no number are refused, the box keeping the focus while it can take it
// (elsewhere the exit goes on); 1101 is taken. A line typed under it gets its key, zeros and origin
// "M" on insert, the box's CFOP and its treatment's label before its post, and goes with the delete.
TEST_F(TotaisNotaJanela, TheCfopBoxAndATypedSummaryLine)
{
    NoDetalhe(12722, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
        detalhe->Edit1->setEditText(u"2101"_s);
        detalhe->Edit1Exit(); // the box is not on screen: told, and the exit goes on
        EXPECT_EQ(roteiro.texts().last(), u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s);
        EXPECT_TRUE(detalhe->encontrouDivergencia);
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetImpostos);
        detalhe->PageControl1Change();
        const struct {
            const char* texto;
            const char* mensagem;
        } recusados[] = {{"2101", "Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"},
                         {"11O1", "CFOP inexistente !"},
                         {"9999", "CFOP inexistente !"}};
        for (const auto& r : recusados) {
            SCOPED_TRACE(r.texto);
            detalhe->encontrouDivergencia = false;
            detalhe->Edit1->setEditText(QString::fromLatin1(r.texto));
            EXPECT_THROW(detalhe->Edit1Exit(), platform::Abort);
            EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(r.mensagem));
            EXPECT_TRUE(detalhe->encontrouDivergencia);
        }
        banco().execute(u"UPDATE tulva_mat.natureza_operacao SET nome = 'COMPRA PARA INDUSTRIALIZAÇÃO' WHERE codigo_natureza_operacao = 1101"_s);
        const qsizetype antes = roteiro.texts().size();
        detalhe->Edit1->setEditText(u"1101"_s);
        detalhe->Edit1Exit();
        EXPECT_EQ(roteiro.texts().size(), antes);
        EXPECT_EQ(detalhe->Label32->text(), u"COMPRA PARA INDUSTRIALIZAÇÃO"_s);

        platform::Query& t = *detalhe->Q_Grid_Tributacao;
        t.append();
        EXPECT_EQ(t.field(u"ORIGEM"_s).asString(), u"M"_s);
        EXPECT_EQ(t.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 12722);
        EXPECT_GE(t.field(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s).asFloat(), 100000000);
        EXPECT_EQ(t.field(u"BASE_CALCULO"_s).asFloat(), 0);
        t.field(u"CODIGO_TIPO_IMPOSTO"_s).setValue(2);
        t.field(u"CODIGO_TIPO_TRIBUTACAO"_s).setValue(2);
        t.field(u"BASE_CALCULO"_s).setValue(50);
        t.post();
        t.applyUpdates();
        t.commitUpdates();
        EXPECT_EQ(banco().scalar(u"SELECT origem || ':' || codigo_natureza_operacao || ':' || codigo_tipo_tributacao || ':' || base_calculo "
                                 u"FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722 AND codigo_tipo_imposto = 2"_s)
                      .toString(),
                  u"M:1101.0:2:50.00"_s);
        // The typed line is deleted on Yes.
        detalhe->ReabreGradeTributacao(12722);
        ASSERT_TRUE(t.locate(u"CODIGO_TIPO_IMPOSTO"_s, 2));
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_exclui_tributacaoClick();
        EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722 "
                                 u"AND codigo_tipo_imposto = 2"_s)
                      .toInt(),
                  0);
        // Adding with an empty box is refused before anything opens.
        detalhe->Edit1->setEditText(QString());
        detalhe->b_adiciona_tributacao->setEnabled(true);
        detalhe->b_adiciona_tributacaoClick();
        EXPECT_EQ(roteiro.texts().last(), u"Informe a Natureza de Operação!"_s);
    });
    banco().execute(u"UPDATE tulva_mat.natureza_operacao SET nome = NULL WHERE codigo_natureza_operacao = 1101"_s);
}

// The summary's refresh over an in-state note: both grids read again whatever the box holds,
// "Processar" by the box, then the box takes the first line's CFOP and is left: 1101 named with no
// message; an out-of-state first line refused with its message (the refresh going on while the
// box is off screen, stopping in the box on the taxes tab); an empty summary under an empty box
// reads the grids and checks nothing. "Processar" and the recalculation refresh it the same way.
TEST_F(TotaisNotaJanela, TheSummarysRefreshTakesAndChecksTheFirstLinesCfop)
{
    banco().execute(u"UPDATE tulva_mat.natureza_operacao SET nome = 'COMPRA PARA INDUSTRIALIZAÇÃO' WHERE codigo_natureza_operacao = 1101"_s);
    NoDetalhe(12722, [&] {
        using entry_notes::detail::CodigoCfop;
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
        const auto limpa = [&] {
            detalhe->Edit1->setEditText(QString());
            detalhe->Label32->clear();
            detalhe->b_gera_tributacao->setEnabled(false);
            detalhe->encontrouDivergencia = false;
        };
        limpa();
        // A typed line the database holds beside the automatic one shows after the refresh.
        banco().execute(u"INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, "
                        u"base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem) "
                        u"VALUES (12722, 2, 1101, 50.00, 0, 0, 2, 'M')"_s);
        qsizetype antes = roteiro.texts().size();
        detalhe->AtualizaGradesTributacao(12722);
        EXPECT_EQ(detalhe->Q_Grid_Tributacao->recordCount(), 2);
        EXPECT_EQ(CodigoCfop(detalhe->Edit1->currentText()), std::optional<double>(1101));
        EXPECT_EQ(detalhe->Label32->text(), u"COMPRA PARA INDUSTRIALIZAÇÃO"_s);
        EXPECT_TRUE(detalhe->b_gera_tributacao->isEnabled());
        EXPECT_FALSE(detalhe->encontrouDivergencia);
        EXPECT_EQ(roteiro.texts().size(), antes);

        // "Processar" makes the automatic line again and refreshes the box the same way.
        limpa();
        detalhe->b_gera_tributacaoClick();
        EXPECT_EQ(CodigoCfop(detalhe->Edit1->currentText()), std::optional<double>(1101));
        EXPECT_EQ(detalhe->Label32->text(), u"COMPRA PARA INDUSTRIALIZAÇÃO"_s);

        // Every line out of state: told while the box is off screen, and the refresh goes on.
        banco().execute(u"UPDATE tulva_mat.tributacao_entrada SET codigo_natureza_operacao = 2101 WHERE sequencial_nota_entrada = 12722"_s);
        limpa();
        detalhe->AtualizaGradesTributacao(12722);
        EXPECT_EQ(roteiro.texts().last(), u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s);
        EXPECT_TRUE(detalhe->encontrouDivergencia);
        EXPECT_EQ(CodigoCfop(detalhe->Edit1->currentText()), std::optional<double>(2101));
        EXPECT_EQ(detalhe->Q_Grid_Tributacao->recordCount(), 2);
        // On the taxes tab the refusal stops in the box.
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetImpostos);
        limpa();
        EXPECT_THROW(detalhe->AtualizaGradesTributacao(12722), platform::Abort);
        EXPECT_EQ(roteiro.texts().last(), u"Não pode utilizar esta CFOP, pois não é de Dentro do Estado!"_s);
        EXPECT_TRUE(detalhe->encontrouDivergencia);

        // No line and an empty box: the grids read, nothing checked, "Processar" off.
        banco().execute(u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722"_s);
        limpa();
        detalhe->b_gera_tributacao->setEnabled(true);
        antes = roteiro.texts().size();
        detalhe->AtualizaGradesTributacao(12722);
        EXPECT_TRUE(detalhe->Q_Grid_Tributacao->isEmpty());
        EXPECT_TRUE(detalhe->Edit1->currentText().isEmpty());
        EXPECT_FALSE(detalhe->b_gera_tributacao->isEnabled());
        EXPECT_FALSE(detalhe->encontrouDivergencia);
        EXPECT_EQ(roteiro.texts().size(), antes);
    });
    RestauraNotas();
    // The recalculation's refresh: its summary's CFOP in the box, named.
    NoDetalhe(12722, [&] {
        detalhe->Edit1->setEditText(QString());
        detalhe->Label32->clear();
        DigitaDesconto(10);
        EXPECT_EQ(Resumo(), QStringList({u"A:1:290.01:34.80"_s}));
        EXPECT_EQ(entry_notes::detail::CodigoCfop(detalhe->Edit1->currentText()), std::optional<double>(1101));
        EXPECT_EQ(detalhe->Label32->text(), u"COMPRA PARA INDUSTRIALIZAÇÃO"_s);
    });
    banco().execute(u"UPDATE tulva_mat.natureza_operacao SET nome = NULL WHERE codigo_natureza_operacao = 1101"_s);
}

// Each item shows its material's average cost over the company's stored items, two items of one
// material the same one (it is figured once for each material of the note).
TEST_F(TotaisNotaJanela, EachItemShowsItsMaterialsAverageCost)
{
    banco().execute(u"UPDATE tulva_mat.item_entrada SET codigo_material = 12701 WHERE sequencial_item_entrada = 127222"_s);
    NoDetalhe(12722, [&] {
        platform::Query& q = *detalhe->Q_Item_Entrada;
        ASSERT_EQ(q.recordCount(), 3);
        const platform::Result r = banco().exec(uR"(
            SELECT i.sequencial_item_entrada, tulva_mat.custo_medio(i.codigo_material, localtimestamp, 81)
              FROM tulva_mat.item_entrada i WHERE i.sequencial_nota_entrada = 12722 ORDER BY 1)"_s);
        ASSERT_EQ(r.rowCount(), 3);
        for (int k = 0; k < r.rowCount(); ++k) {
            SCOPED_TRACE(r.value(k, 0).toString().toStdString());
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, r.value(k, 0)));
            EXPECT_GT(r.value(k, 1).toDouble(), 0);
            EXPECT_DOUBLE_EQ(q.field(u"CUSTO_MEDIO"_s).asFloat(), r.value(k, 1).toDouble());
        }
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, 127221));
        const double primeiro = q.field(u"CUSTO_MEDIO"_s).asFloat();
        ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, 127222));
        EXPECT_DOUBLE_EQ(q.field(u"CUSTO_MEDIO"_s).asFloat(), primeiro);
    });
    banco().execute(u"UPDATE tulva_mat.item_entrada SET codigo_material = 12703 WHERE sequencial_item_entrada = 127222"_s);
}

// The note's currency: the lookup lists the indices by description and code and puts the chosen
// code into the header with its name; leaving the edit names a typed code (nothing for a code of
// no index); F3 in the edit clicks the lookup only while it is enabled.
TEST_F(TotaisNotaJanela, TheCurrencyFieldNamesItsIndex)
{
    banco().execute(u"INSERT INTO tulva_fin.indice (codigo_indice, descricao, cifra) VALUES (12721, 'DÓLAR AMERICANO', 'US$') "
                    u"ON CONFLICT (codigo_indice) DO NOTHING"_s);
    NoDetalhe(12722, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        ASSERT_TRUE(n.state() == platform::DatasetState::Edit);
        EXPECT_EQ(detalhe->DBText10->text(), u"REAL"_s);
        QStringList indices;
        roteiro.onModal([&](QDialog& d) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next())
                indices << p.Query->field(0).asString() + u'=' + p.Query->field(1).asString();
            EXPECT_TRUE(p.Query->locate(u"Código"_s, 12721));
            return int(QDialog::Accepted);
        });
        detalhe->b_moeda->setEnabled(true);
        detalhe->b_moedaClick();
        EXPECT_TRUE(indices.contains(u"REAL=1"_s)) << indices.join(u' ').toStdString();
        EXPECT_TRUE(indices.contains(u"DÓLAR AMERICANO=12721"_s));
        EXPECT_EQ(n.field(u"CODIGO_INDICE"_s).asInteger(), 12721);
        EXPECT_EQ(n.field(u"DESCRICAO_INDICE"_s).asString(), u"DÓLAR AMERICANO"_s);
        EXPECT_EQ(detalhe->DBText10->text(), u"DÓLAR AMERICANO"_s);
        // Typed codes, each named as the edit is left.
        const struct {
            int codigo;
            const char* nome;
        } digitados[] = {{1, "REAL"}, {99999, ""}};
        for (const auto& d : digitados) {
            SCOPED_TRACE(d.codigo);
            n.field(u"CODIGO_INDICE"_s).setValue(d.codigo);
            detalhe->DBEdit31Exit();
            EXPECT_EQ(n.field(u"DESCRICAO_INDICE"_s).asString(), QString::fromUtf8(d.nome));
        }
        // F3 clicks the lookup while it is enabled, and nothing once it is not.
        int aberturas = 0;
        roteiro.onModal([&](QDialog&) {
            ++aberturas;
            return int(QDialog::Rejected);
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(detalhe->DBEdit31, &f3);
        EXPECT_EQ(aberturas, 1);
        detalhe->b_moeda->setEnabled(false);
        QCoreApplication::sendEvent(detalhe->DBEdit31, &f3);
        EXPECT_EQ(aberturas, 1);
        EXPECT_EQ(n.field(u"CODIGO_INDICE"_s).asInteger(), 99999);
        n.field(u"CODIGO_INDICE"_s).setValue(1);
        detalhe->DBEdit31Exit();
    });
}

// "Adiciona" on the taxes tab of an open note with CFOP 1101 in its box: the header saved, the tax
// line window over a new line (ICMS, "Isentas", the origin "M"): its base, types, treatment and
// observations open, of the treatments only "Isentas" and "Outras", rate and value locked; leaving
// the treatment takes the configured observation; "Grava" stores the line under the box's CFOP.
TEST_F(TotaisNotaJanela, TheTaxLineWindowAddsATypedLine)
{
    NoDetalhe(12722, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetImpostos);
        detalhe->PageControl1Change();
        detalhe->Edit1->setEditText(u"1101"_s);
        auto* janela = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_Tributacao_Novo*>(
            detalhe->F_Nota_Entrada_Detalhe_Tributacao_Novo.data());
        ASSERT_NE(janela, nullptr);
        bool abriu = false;
        roteiro.onModal([&](QDialog& d) {
            abriu = &d == janela;
            platform::Query& t = *detalhe->Q_Grid_Tributacao;
            EXPECT_EQ(t.state(), platform::DatasetState::Insert);
            EXPECT_EQ(t.field(u"CODIGO_TIPO_IMPOSTO"_s).asInteger(), 1);
            EXPECT_EQ(t.field(u"CODIGO_TIPO_TRIBUTACAO"_s).asInteger(), 2);
            EXPECT_EQ(t.field(u"ORIGEM"_s).asString(), u"M"_s);
            EXPECT_TRUE(janela->DBEdit1->isEnabled());
            EXPECT_TRUE(janela->rtipoimposto->isEnabled());
            EXPECT_FALSE(janela->DBEdit2->isEnabled());
            EXPECT_FALSE(janela->DBEdit3->isEnabled());
            EXPECT_TRUE(janela->DBEdit4->isEnabled());
            EXPECT_TRUE(janela->DBEdit5->isEnabled());
            QStringList habilitados;
            for (QRadioButton* b : janela->cx->findChildren<QRadioButton*>())
                if (b->isEnabled()) habilitados << b->text();
            EXPECT_EQ(habilitados, QStringList({u"Isentas"_s, u"Outras"_s}));
            janela->setGeometry(0, 0, 520, 330);
            test::SalvaRetrato(*janela, u"tributacao-nota-entrada.png"_s);
            t.field(u"BASE_CALCULO"_s).setValue(200);
            janela->cxExit();
            EXPECT_EQ(t.field(u"OBSERVACOES"_s).asString(), u"ICMS isento na entrada, RICMS/MS"_s);
            janela->B_Grava->click();
            EXPECT_FALSE(janela->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        detalhe->b_adiciona_tributacao->setEnabled(true);
        detalhe->b_adiciona_tributacaoClick();
        EXPECT_TRUE(abriu);
    });
    EXPECT_EQ(banco().scalar(u"SELECT origem || ':' || codigo_natureza_operacao || ':' || codigo_tipo_tributacao || ':' || base_calculo "
                             u"|| ':' || observacoes FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12722 "
                             u"AND origem = 'M'"_s)
                  .toString(),
              u"M:1101.0:2:200.00:ICMS isento na entrada, RICMS/MS"_s);
}

// A line of a freight note, or an automatic one, locks all but its observations.
TEST_F(TotaisNotaJanela, TheTaxLineWindowLocksAFreightNotesLineAndAnAutomaticOne)
{
    const struct {
        int nota;
        bool inserindo;
    } casos[] = {{12710, true}, {12722, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        NoDetalhe(c.nota, [&] {
            auto* janela = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_Tributacao_Novo*>(
                detalhe->F_Nota_Entrada_Detalhe_Tributacao_Novo.data());
            ASSERT_NE(janela, nullptr);
            platform::Query& t = *detalhe->Q_Grid_Tributacao;
            if (c.inserindo) {
                t.append();
            } else {
                ASSERT_FALSE(t.isEmpty());
                t.edit();
            }
            janela->HabilitaDesabilita();
            for (QWidget* w : {static_cast<QWidget*>(janela->DBEdit1), static_cast<QWidget*>(janela->DBEdit2),
                               static_cast<QWidget*>(janela->DBEdit3), static_cast<QWidget*>(janela->DBEdit4),
                               static_cast<QWidget*>(janela->rtipoimposto), static_cast<QWidget*>(janela->cx)})
                EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(janela->DBEdit5->isEnabled());
            t.cancel();
        });
    }
}

} // namespace
} // namespace tulva::test
