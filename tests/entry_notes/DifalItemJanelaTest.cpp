// The item window's rate differential and DIFAL split on real PostgreSQL, over the seed
// itens_entrada: the differential through the database functions with the form looked up and the
// typed base released; "Calcular" over both forms with the database's base and value, the
// missing-rate warning, and nothing done on a closed note; the injunction's PIS/COFINS deduction
// by the company's flags.
#include "JanelaItemEntradaSupport.h"

#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "support/Retrato.h"

#include <QScopeGuard>

namespace tulva::test {
namespace {

using entry_notes::items::ChamadaSituacao;
using platform::Currency;
using namespace Qt::StringLiterals;

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

constexpr int kNota = 12791;   // open
constexpr int kItem = 127911;
constexpr int kFechada = 12702;
constexpr int kItemFechada = 127021;

class DifalItemJanela : public JanelaItemEntrada {
protected:
    platform::Field& campo(const char* nome) { return *item->MainTable->findField(QString::fromLatin1(nome)); }
    Currency valor(const char* nome) { return campo(nome).asCurrency(); }
    void coloca(const char* nome, const QVariant& v) { campo(nome).setValue(v); }
    // The supplier's form of calculation for the test's span (no rule or class exception applies).
    [[nodiscard]] auto FormaDoFornecedor(const char* forma)
    {
        const QVariant antes =
            banco().scalar(u"SELECT forma_calculo_difal FROM tulva_mat.fornecedor WHERE codigo_fornecedor = 4081"_s);
        banco().execute(u"UPDATE tulva_mat.fornecedor SET forma_calculo_difal = :f WHERE codigo_fornecedor = 4081"_s,
                        {{u"f"_s, QString::fromLatin1(forma)}});
        return qScopeGuard([this, antes] {
            banco().execute(u"UPDATE tulva_mat.fornecedor SET forma_calculo_difal = :f WHERE codigo_fornecedor = 4081"_s,
                            {{u"f"_s, antes}});
        });
    }
    void EntradasDifal(const QVariant& partilha, const QVariant& pobreza, const QVariant& reducao, double destino)
    {
        coloca("BASE_CALCULO_ICMS", 1000.0);
        coloca("DIFAL_ALIQUOTA_ICMS_DESTINO", destino);
        coloca("DIFAL_ALIQUOTA_INTERESTADUAL", 12.0);
        coloca("DIFAL_PERCENTUAL_PARTILHA", partilha);
        coloca("DIFAL_PERCENTUAL_POBREZA", pobreza);
        coloca("DIFAL_ALIQUOTA_REDUCAO_DESTINO", reducao);
    }
    // An out-of-state CFOP shows the DIFAL tab, and its button can be pressed.
    void AbaDifalAberta()
    {
        coloca("CODIGO_NATUREZA_OPERACAO", 2101);
        item->HabilitaAbaDifal();
        ASSERT_TRUE(item->btnCalculoDifal->isEnabled());
    }
};

TEST_F(DifalItemJanela, RateDifferentialThroughTheDatabaseFunctions)
{
    const auto forma = FormaDoFornecedor("D");
    AbreItem(kNota, kItem, [&] {
        ASSERT_GT(valor("VALOR_MERCADORIA"), Currency());
        coloca("BASE_CALCULO_ICMS", 1000.0);
        coloca("ALIQUOTA_ICMS_INTERNO", 18.0);
        coloca("ALIQUOTA_ESTADO_ORIGEM", 12.0);
        coloca("DIFERENCIAL_ALIQUOTA", 6.0);
        coloca("LIBERA_BASE_DIF_ALIQUOTA", 0);
        item->recalculaDifalItem();
        EXPECT_EQ(campo("FORMA_CALCULO_DIFAL").value().toString(), u"D"_s) << "looked up and written";
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("1073.17")) << "(1000 − 120) / 0.82";
        EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("64.39"));
        // The typed base released stands.
        coloca("LIBERA_BASE_DIF_ALIQUOTA", 1);
        coloca("BASE_DIFERENCIAL_ALIQUOTA", 900.0);
        item->calculaDiferencialAliquota();
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("900"));
        EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("54"));
        // Without a material nothing is recomputed.
        coloca("LIBERA_BASE_DIF_ALIQUOTA", 0);
        const QVariant material = campo("CODIGO_MATERIAL").value();
        coloca("CODIGO_MATERIAL", QVariant());
        item->recalculaDifalItem();
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("900"));
        coloca("CODIGO_MATERIAL", material);
    });
}

TEST_F(DifalItemJanela, CalcularOverBothFormsAndTheMissingRate)
{
    {
        const auto forma = FormaDoFornecedor("D");
        AbreItem(kNota, kItem, [&] {
            AbaDifalAberta();
            // The worked example: a double base with a fund of 2 and the share Null.
            EntradasDifal(QVariant(), 2.0, 0.0, 18.0);
            item->btnCalculoDifal->click();
            EXPECT_EQ(valor("DIFAL_BASE_ICMS_DESTINO"), C("1100"));
            EXPECT_EQ(valor("DIFAL_VALOR_COMBATE_POBREZA"), C("20"));
            EXPECT_EQ(valor("DIFAL_VALOR_ICMS_DESTINO"), C("80"));
            EXPECT_EQ(valor("DIFAL_VALOR_ICMS_INICIO"), C("0"));
            EXPECT_EQ(valor("DIFAL_PERCENTUAL_PARTILHA"), C("100"));
            EXPECT_EQ(campo("FORMA_CALCULO_DIFAL").value().toString(), u"D"_s);
            // A destination rate of 100 with a fund: zeroed with the warning.
            EntradasDifal(100.0, 2.0, 0.0, 100.0);
            const int antes = roteiro.texts().size();
            item->btnCalculoDifal->click();
            ASSERT_EQ(roteiro.texts().size(), antes + 1);
            EXPECT_EQ(roteiro.texts().last(), u"A Alíquota UF Término não foi informada.\rPor Favor Verifique!"_s);
            EXPECT_EQ(valor("DIFAL_BASE_ICMS_DESTINO"), C("0"));
            EXPECT_EQ(valor("DIFAL_VALOR_COMBATE_POBREZA"), C("0"));
        });
    }
    const auto forma = FormaDoFornecedor("U");
    AbreItem(kNota, kItem, [&] {
        AbaDifalAberta();
        // Single base with a reduction of 10: h = 1000 and t = 60 from the functions; reduced 900.
        EntradasDifal(100.0, 2.0, 10.0, 18.0);
        item->btnCalculoDifal->click();
        EXPECT_EQ(valor("DIFAL_BASE_ICMS_DESTINO"), C("1000")) << "the unreduced base stored";
        EXPECT_EQ(valor("DIFAL_VALOR_ICMS_DESTINO"), C("42"));
        EXPECT_EQ(valor("DIFAL_VALOR_ICMS_INICIO"), C("0"));
        EXPECT_EQ(valor("DIFAL_VALOR_COMBATE_POBREZA"), C("18"));
        // No destination rate: zeroed, the warning.
        EntradasDifal(100.0, 2.0, 0.0, 0.0);
        const int antes = roteiro.texts().size();
        item->btnCalculoDifal->click();
        EXPECT_EQ(roteiro.texts().size(), antes + 1);
        EXPECT_EQ(valor("DIFAL_VALOR_ICMS_DESTINO"), C("0"));
    });
}

TEST_F(DifalItemJanela, CalcularDoesNothingOnAClosedNote)
{
    AbreItem(kFechada, kItemFechada, [&] {
        if (item->MainTable->state() == platform::DatasetState::Browse) item->MainTable->edit();
        EntradasDifal(100.0, 2.0, 0.0, 18.0);
        coloca("DIFAL_BASE_ICMS_DESTINO", 5.0);
        const int antes = roteiro.texts().size();
        item->btnCalculoDifalClick();
        EXPECT_EQ(valor("DIFAL_BASE_ICMS_DESTINO"), C("5"));
        EXPECT_EQ(roteiro.texts().size(), antes);
        // Nor does the rate differential move.
        coloca("BASE_DIFERENCIAL_ALIQUOTA", 7.0);
        item->recalculaDifalItem();
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("7"));
    });
}

TEST_F(DifalItemJanela, InjunctionDeductionByTheCompanysFlags)
{
    platform::Connection& b = banco();
    const QVariant liminar =
        b.scalar(u"SELECT liminar_excluir_icms_base_pis FROM tulva_mat.fornecedor WHERE codigo_fornecedor = 4081"_s);
    b.execute(u"UPDATE tulva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 4081"_s);
    b.execute(u"UPDATE tulva_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 0, deduz_fecp_base_pis = 0,"
              " deduz_fecp_base_cofins = 1 WHERE codigo_empresa = 81"_s);
    const auto volta = qScopeGuard([&] {
        b.execute(u"UPDATE tulva_mat.fornecedor SET liminar_excluir_icms_base_pis = :l WHERE codigo_fornecedor = 4081"_s,
                  {{u"l"_s, liminar}});
        b.execute(u"UPDATE tulva_fis.empresa SET deduz_icms_pis = NULL, deduz_icms_cofins = NULL, deduz_fecp_base_pis = NULL,"
                  " deduz_fecp_base_cofins = NULL WHERE codigo_empresa = 81"_s);
    });
    AbreItem(kNota, kItem, [&] {
        coloca("POSSUI_EXCECAO_BASE_PIS_COFINS", 0);
        coloca("VALOR_ICMS_DESTACADO_NFE", 100.0);
        coloca("DIFAL_VALOR_COMBATE_POBREZA", 20.0);
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        // 1000 + 10 − 20.68 = 989.32; the PIS less the highlighted ICMS (which follows the ICMS
        // value the run computed, 94.98), the COFINS less the fund.
        EXPECT_EQ(valor("VALOR_ICMS_DESTACADO_NFE"), C("94.98"));
        EXPECT_EQ(valor("BASE_CALCULO_PIS"), C("894.34"));
        EXPECT_EQ(valor("BASE_CALCULO_COFINS"), C("969.32"));
    });
}

// The group's controls as the situation run leaves them by the CFOP's type: out of state the
// internal and origin rates, the base and its box open; in state all closed. The rate difference
// and the differential's value are never typed.
TEST_F(DifalItemJanela, TheGroupsControlsByTheCfopsType)
{
    AbreItem(kNota, kItem, [&] {
        EXPECT_FALSE(item->Edt_ValorDiferencialAliquota->isEnabled()) << "closed by the opening";
        const struct {
            const char* caso;
            int cfop;
            bool abre;
        } casos[] = {{"out of state", 2101, true}, {"in state", 1101, false}, {"out of state again", 2101, true}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            coloca("CODIGO_NATUREZA_OPERACAO", c.cfop);
            item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
            EXPECT_EQ(item->DBEdit37->isEnabled(), c.abre);
            EXPECT_EQ(item->Edt_AliquotaEstadoOrigem->isEnabled(), c.abre);
            EXPECT_EQ(item->DBEditBASEDIFERENCIAL->isEnabled(), c.abre);
            EXPECT_EQ(item->CKLIBERABASEDIF->isEnabled(), c.abre);
            EXPECT_FALSE(item->DBEdit45->isEnabled());
            EXPECT_FALSE(item->Edt_ValorDiferencialAliquota->isEnabled());
        }
    });
}

// The opening closes the differential's value and gives the rate difference again from the stored
// rates, on an open note only.
TEST_F(DifalItemJanela, TheOpeningGivesTheRateDifferenceAgainOnAnOpenNote)
{
    const struct {
        const char* caso;
        int nota, item;
        const char* diferencial;
    } casos[] = {{"open", kNota, kItem, "6"}, {"closed", kFechada, kItemFechada, "0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto grava = [&](const QVariant& interna, const QVariant& origem, const QVariant& diferencial) {
            banco().execute(u"UPDATE tulva_mat.item_entrada SET aliquota_icms_interno = :i, aliquota_estado_origem = :o,"
                            " diferencial_aliquota = :d WHERE sequencial_item_entrada = :s"_s,
                            {{u"i"_s, interna}, {u"o"_s, origem}, {u"d"_s, diferencial}, {u"s"_s, c.item}});
        };
        const QVariant interna = banco().scalar(
            u"SELECT aliquota_icms_interno FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = :s"_s, {{u"s"_s, c.item}});
        const QVariant origem = banco().scalar(
            u"SELECT aliquota_estado_origem FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = :s"_s, {{u"s"_s, c.item}});
        const QVariant diferencial = banco().scalar(
            u"SELECT diferencial_aliquota FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = :s"_s, {{u"s"_s, c.item}});
        grava(18, 12, 0);
        const auto volta = qScopeGuard([&] { grava(interna, origem, diferencial); });
        AbreItem(c.nota, c.item, [&] {
            EXPECT_EQ(valor("DIFERENCIAL_ALIQUOTA"), C(c.diferencial));
            EXPECT_FALSE(item->Edt_ValorDiferencialAliquota->isEnabled());
        });
    }
}

// The internal rate's exit: left unchanged it recomputes nothing; changed, the rate difference
// comes from the database and the differential's base and value from its functions. The base's
// exit recomputes whether or not anything changed, the typed base standing once its box is checked.
TEST_F(DifalItemJanela, TheInternalRatesAndTheBasesExits)
{
    const auto forma = FormaDoFornecedor("D");
    AbreItem(kNota, kItem, [&] {
        coloca("BASE_CALCULO_ICMS", 1000.0);
        coloca("ALIQUOTA_ICMS_INTERNO", 18.0);
        coloca("ALIQUOTA_ESTADO_ORIGEM", 12.0);
        coloca("DIFERENCIAL_ALIQUOTA", 6.0);
        coloca("LIBERA_BASE_DIF_ALIQUOTA", 0);
        coloca("BASE_DIFERENCIAL_ALIQUOTA", 5.0);
        coloca("VALOR_DIFERENCIAL_ALIQUOTA", 1.0);
        item->DBEdit37->onEnter(*item->DBEdit37);
        item->DBEdit37->onExit(*item->DBEdit37);
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("5")) << "the same rate: nothing";
        EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("1"));
        // 17: a difference of 5, the double base (1000 − 120) / 0.83.
        item->DBEdit37->onEnter(*item->DBEdit37);
        coloca("ALIQUOTA_ICMS_INTERNO", 17.0);
        item->DBEdit37->onExit(*item->DBEdit37);
        EXPECT_EQ(valor("DIFERENCIAL_ALIQUOTA"), C("5"));
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("1060.24"));
        EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("53.01"));
        // The base's exit: the difference again (it was cleared), the typed base released.
        coloca("DIFERENCIAL_ALIQUOTA", 0.0);
        coloca("LIBERA_BASE_DIF_ALIQUOTA", 1);
        coloca("BASE_DIFERENCIAL_ALIQUOTA", 900.0);
        item->DBEditBASEDIFERENCIAL->onExit(*item->DBEditBASEDIFERENCIAL);
        EXPECT_EQ(valor("DIFERENCIAL_ALIQUOTA"), C("5"));
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("900"));
        EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("45"));
    });
}

// The base's box clicked: checked, the base typed on light yellow and the typed base kept;
// unchecked, the differential computed at once over the computed base and the edit read-only on
// the button face.
TEST_F(DifalItemJanela, TheBasesBoxReleasesTheBaseAndRecomputesWhenUnchecked)
{
    const auto forma = FormaDoFornecedor("D");
    AbreItem(kNota, kItem, [&] {
        coloca("CODIGO_NATUREZA_OPERACAO", 2101);
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        item->PageControl4->setCurrentWidget(item->TabSheet10);
        ASSERT_TRUE(item->CKLIBERABASEDIF->isEnabled());
        ASSERT_TRUE(item->DBEditBASEDIFERENCIAL->isVisible());
        coloca("BASE_CALCULO_ICMS", 1000.0);
        coloca("ALIQUOTA_ICMS_INTERNO", 18.0);
        coloca("ALIQUOTA_ESTADO_ORIGEM", 12.0);
        coloca("DIFERENCIAL_ALIQUOTA", 6.0);
        coloca("LIBERA_BASE_DIF_ALIQUOTA", 0);
        const auto fundo = [&] { return item->DBEditBASEDIFERENCIAL->palette().color(QPalette::Base); };
        item->CKLIBERABASEDIF->click();
        EXPECT_EQ(campo("LIBERA_BASE_DIF_ALIQUOTA").value().toInt(), 1);
        EXPECT_FALSE(item->DBEditBASEDIFERENCIAL->isReadOnly());
        EXPECT_EQ(fundo(), QColor(255, 255, 174));
        coloca("BASE_DIFERENCIAL_ALIQUOTA", 900.0);
        item->calculaDiferencialAliquota();
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("900"));
        item->CKLIBERABASEDIF->click();
        EXPECT_EQ(campo("LIBERA_BASE_DIF_ALIQUOTA").value().toInt(), 0);
        EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("1073.17")) << "computed at once";
        EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("64.39"));
        EXPECT_TRUE(item->DBEditBASEDIFERENCIAL->isReadOnly());
        EXPECT_EQ(fundo(), QColor(240, 240, 240));
    });
}

// On a closed and on a cancelled note neither the internal rate's, the base's nor the origin
// rate's exit changes the differential, and neither "Calcular" nor the poverty fund's exit (under
// the supplier's injunction) changes the split or the PIS/COFINS bases.
TEST_F(DifalItemJanela, TheExitsAndCalcularChangeNothingOnANoteNoEditMayChange)
{
    platform::Connection& b = banco();
    const QVariant liminar =
        b.scalar(u"SELECT liminar_excluir_icms_base_pis FROM tulva_mat.fornecedor WHERE codigo_fornecedor = 4081"_s);
    b.execute(u"UPDATE tulva_mat.fornecedor SET liminar_excluir_icms_base_pis = 1 WHERE codigo_fornecedor = 4081"_s);
    const auto volta = qScopeGuard([&] {
        b.execute(u"UPDATE tulva_mat.fornecedor SET liminar_excluir_icms_base_pis = :l WHERE codigo_fornecedor = 4081"_s,
                  {{u"l"_s, liminar}});
    });
    const struct {
        const char* caso;
        int nota, item;
    } casos[] = {{"closed", kFechada, kItemFechada}, {"cancelled", 12704, 127041}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AbreItem(c.nota, c.item, [&] {
            if (item->MainTable->state() == platform::DatasetState::Browse) item->MainTable->edit();
            coloca("BASE_CALCULO_ICMS", 1000.0);
            coloca("ALIQUOTA_ICMS_INTERNO", 18.0);
            coloca("ALIQUOTA_ESTADO_ORIGEM", 12.0);
            coloca("DIFERENCIAL_ALIQUOTA", 1.0);
            coloca("BASE_DIFERENCIAL_ALIQUOTA", 7.0);
            coloca("VALOR_DIFERENCIAL_ALIQUOTA", 3.0);
            item->DBEdit37->onEnter(*item->DBEdit37);
            coloca("ALIQUOTA_ICMS_INTERNO", 17.0);
            item->DBEdit37->onExit(*item->DBEdit37);
            item->DBEditBASEDIFERENCIAL->onExit(*item->DBEditBASEDIFERENCIAL);
            item->Edt_AliquotaEstadoOrigem->onEnter(*item->Edt_AliquotaEstadoOrigem);
            coloca("ALIQUOTA_ESTADO_ORIGEM", 7.0);
            item->Edt_AliquotaEstadoOrigem->onExit(*item->Edt_AliquotaEstadoOrigem);
            EXPECT_EQ(valor("DIFERENCIAL_ALIQUOTA"), C("1"));
            EXPECT_EQ(valor("BASE_DIFERENCIAL_ALIQUOTA"), C("7"));
            EXPECT_EQ(valor("VALOR_DIFERENCIAL_ALIQUOTA"), C("3"));
            EntradasDifal(100.0, 2.0, 0.0, 18.0);
            coloca("DIFAL_BASE_ICMS_DESTINO", 5.0);
            coloca("VALOR_ICMS_DESTACADO_NFE", 100.0);
            coloca("BASE_CALCULO_PIS", 1.0);
            coloca("BASE_CALCULO_COFINS", 1.0);
            coloca("DIFAL_VALOR_COMBATE_POBREZA", 20.0);
            item->btnCalculoDifalClick();
            item->edtDifaValorCombatePobreza->onExit(*item->edtDifaValorCombatePobreza);
            EXPECT_EQ(valor("DIFAL_BASE_ICMS_DESTINO"), C("5"));
            EXPECT_EQ(valor("BASE_CALCULO_PIS"), C("1"));
            EXPECT_EQ(valor("BASE_CALCULO_COFINS"), C("1"));
        });
    }
}

// The DIFAL tab: shown, its destination base takes the focus; the poverty fund left runs the
// injunction's PIS/COFINS refresh (the fund deducted from the COFINS base by the company's flag),
// and without the injunction leaves the bases alone. The tab's picture.
TEST_F(DifalItemJanela, TheDifalTabsFocusAndThePovertyFundsExit)
{
    platform::Connection& b = banco();
    const QVariant liminar =
        b.scalar(u"SELECT liminar_excluir_icms_base_pis FROM tulva_mat.fornecedor WHERE codigo_fornecedor = 4081"_s);
    b.execute(u"UPDATE tulva_fis.empresa SET deduz_icms_pis = 0, deduz_icms_cofins = 0, deduz_fecp_base_pis = 0,"
              " deduz_fecp_base_cofins = 1 WHERE codigo_empresa = 81"_s);
    const auto volta = qScopeGuard([&] {
        b.execute(u"UPDATE tulva_mat.fornecedor SET liminar_excluir_icms_base_pis = :l WHERE codigo_fornecedor = 4081"_s,
                  {{u"l"_s, liminar}});
        b.execute(u"UPDATE tulva_fis.empresa SET deduz_icms_pis = NULL, deduz_icms_cofins = NULL, deduz_fecp_base_pis = NULL,"
                  " deduz_fecp_base_cofins = NULL WHERE codigo_empresa = 81"_s);
    });
    const auto forma = FormaDoFornecedor("D");
    const struct {
        const char* caso;
        int liminar;
        const char* cofins; // BASE_CALCULO_COFINS after the exit
    } casos[] = {{"with the injunction: less the fund", 1, "969.32"}, {"without: as it was", 0, "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        b.execute(u"UPDATE tulva_mat.fornecedor SET liminar_excluir_icms_base_pis = :l WHERE codigo_fornecedor = 4081"_s,
                  {{u"l"_s, c.liminar}});
        AbreItem(kNota, kItem, [&] {
            AbaDifalAberta();
            item->PageControl4->setCurrentWidget(item->TabSheet10);
            item->PageControl4->setCurrentWidget(item->tbDifal);
            EXPECT_EQ(item->focusWidget(), item->edtDifaBaseCalcUFTermino);
            coloca("POSSUI_EXCECAO_BASE_PIS_COFINS", 0);
            coloca("VALOR_ICMS_DESTACADO_NFE", 100.0);
            coloca("BASE_CALCULO_COFINS", 1.0);
            coloca("DIFAL_VALOR_COMBATE_POBREZA", 20.0);
            item->edtDifaValorCombatePobreza->onExit(*item->edtDifaValorCombatePobreza);
            EXPECT_EQ(valor("BASE_CALCULO_COFINS"), C(c.cofins));
            if (c.liminar == 1) {
                // The worked example's inputs and results, as the tab shows them.
                EntradasDifal(100.0, 2.0, 0.0, 18.0);
                item->btnCalculoDifal->click();
                EXPECT_EQ(valor("DIFAL_BASE_ICMS_DESTINO"), C("1100"));
                item->setGeometry(0, 0, 1100, 742);
                SalvaRetrato(*item, u"item-entrada-difal.png"_s);
            }
        });
    }
}

} // namespace
} // namespace tulva::test
