// The item window's tax and value fields on real PostgreSQL, over the seeds itens_entrada and
// campos_item_entrada: the CFOP on an ordinary and a freight note, a credit base or type missing;
// the ICMS reduction, base and value by the field table; the PIS/COFINS situation typed, its
// regime's rates, a refusal, the credit rate and its read failing; the purchase quantity with and
// without a factor, the discount unchecking the boxes, "Agregado", a read-only edit; the released
// boxes clicked and changed by code; the IPI situation; the IVA fields of a 5860 company; the
// retained ST format and the ST edits; the origin rate and the rate difference; the book
// observation's CST; the highlighted ICMS's edit by the situation and the ICMS value carried into
// it; the exempted ICMS after the rate and the reduction; the ICMS and IPI rates' old values; the
// tabs' pictures.
#include "JanelaItemEntradaSupport.h"

#include "frame/FrameTestSupport.h"
#include "support/Retrato.h"

#include "frame/Cores.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QValidator>

namespace tulva::test {
namespace {

using entry_notes::items::CaixaLiberada;
using entry_notes::items::CampoItem;
using entry_notes::items::ChamadaSituacao;
using platform::Currency;
using namespace Qt::StringLiterals;

Currency C(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

class CamposItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "campos_item_entrada",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12795"));
    }
    platform::Field& campo(const char* nome) { return *item->MainTable->findField(QString::fromLatin1(nome)); }
    Currency valor(const char* nome) { return campo(nome).asCurrency(); }
    int flag(const char* nome) { return campo(nome).value().toInt(); }
    void coloca(const char* nome, const QVariant& v) { campo(nome).setValue(v); }
    // The user's pass through a field: enter, type, leave.
    void digita(CampoItem c, const char* coluna, const QVariant& v)
    {
        item->EntraCampoItem(c);
        coloca(coluna, v);
        item->SaiCampoItem(c);
    }
    void marcaTodas()
    {
        for (const char* c : {"TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_COFINS_NFE1",
                              "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_ISS1"})
            coloca(c, 1);
    }
    int marcadas()
    {
        int n = 0;
        for (const char* c : {"TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1", "LIBERADO_VALOR_COFINS_NFE1",
                              "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_ISS1"})
            n += flag(c);
        return n;
    }
    void pais(const QVariant& codigo)
    {
        banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"_s, {{u"p"_s, codigo}});
        console->Q_ConfigTulva().close();
        console->Q_ConfigTulva().open();
    }
};

constexpr int kNota = 12791;
constexpr int kItem = 127911;

const QString kDentro = u"Não pode utilizar este CFOP, pois não é de Dentro do Estado!"_s;

// The CFOP's exit over the seed's CFOPs on note 12791 (company and supplier in MS) and on the freight
// note 12795: the credit base and type, the name, the refusals and the DIFAL tab.
TEST_F(CamposItemJanela, TheCfopOnOrdinaryAndFreightNotes)
{
    const struct {
        const char* caso;
        int nota, item;
        double cfop;
        QString recusa;
        QVariant base, tipo;   // after the exit
        QString nome;          // DESCRICAO_NATUREZA_OPERACAO after the exit
        bool difal;
    } casos[] = {
        {"the same CFOP fills the empty base and type, the name copied", kNota, kItem, 1101, {}, u"02"_s, u"101"_s,
         u"Compra para industrialização"_s, false},
        {"out of state on an in-state note: refused after the new CFOP's credit", kNota, kItem, 2102, kDentro, u"01"_s, u"201"_s,
         {}, true},
        {"a base without type: refused, both cleared", kNota, kItem, 1102,
         u"É necessário parametrizar a Base de Crédito e o Tipo de Crédito no cadastro de Natureza de Operação, para o CFOP 1102! Por favor, verifique!"_s,
         QVariant(), QVariant(), {}, false},
        {"a freight note takes any entry CFOP, its name copied", 12795, 127951, 2102, {}, u"01"_s, u"201"_s,
         u"Compra para comercialização"_s, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AbreItem(c.nota, c.item, [&] {
            item->DBEdit18->onEnter(*item->DBEdit18);
            coloca("CODIGO_NATUREZA_OPERACAO", c.cfop);
            const int antes = roteiro.texts().size();
            if (c.recusa.isEmpty()) {
                EXPECT_NO_THROW(item->DBEdit18Exit());
                EXPECT_EQ(roteiro.texts().size(), antes);
                EXPECT_EQ(campo("DESCRICAO_NATUREZA_OPERACAO").value().toString(), c.nome);
            } else {
                EXPECT_THROW(item->DBEdit18Exit(), platform::Abort);
                ASSERT_EQ(roteiro.texts().size(), antes + 1);
                EXPECT_EQ(roteiro.texts().last(), c.recusa);
                EXPECT_DOUBLE_EQ(campo("CODIGO_NATUREZA_OPERACAO").value().toDouble(), c.cfop) << "the typed CFOP stays";
            }
            EXPECT_EQ(campo("CODIGO_BASE_CREDITO").value().toString(), c.base.toString());
            EXPECT_EQ(campo("CODIGO_TIPO_CREDITO").value().toString(), c.tipo.toString());
            EXPECT_EQ(AbaVisivel(item->PageControl4, item->tbDifal), c.difal);
        });
    }
    // A hand-chosen base survives leaving the same CFOP again.
    AbreItem(kNota, kItem, [&] {
        coloca("CODIGO_BASE_CREDITO", u"01"_s);
        coloca("CODIGO_TIPO_CREDITO", u"201"_s);
        item->DBEdit18->onEnter(*item->DBEdit18);
        item->DBEdit18Exit();
        EXPECT_EQ(campo("CODIGO_BASE_CREDITO").value().toString(), u"01"_s);
        EXPECT_EQ(campo("CODIGO_TIPO_CREDITO").value().toString(), u"201"_s);
    });
}

// The ICMS fields by the field table: an unchanged reduction keeps the released ICMS value, a
// changed one gives it back and recomputes; a changed base gives back ICMS, PIS and COFINS and
// rebuilds the PIS/COFINS bases; a typed ICMS value of a taxed situation becomes the highlighted one.
TEST_F(CamposItemJanela, IcmsReductionBaseAndValue)
{
    AbreItem(kNota, kItem, [&] {
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        ASSERT_EQ(valor("BASE_CALCULO_ICMS"), C("791.46"));
        coloca("LIBERADO_VALOR_ICMS_NFE1", 1);
        coloca("VALOR_ICMS_NFE", 50);
        digita(CampoItem::ReducaoIcms, "REDUCAO_ICMS", 20);
        EXPECT_EQ(flag("LIBERADO_VALOR_ICMS_NFE1"), 1);
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("50")) << "released, not recomputed";
        digita(CampoItem::ReducaoIcms, "REDUCAO_ICMS", 10);
        EXPECT_EQ(flag("LIBERADO_VALOR_ICMS_NFE1"), 0);
        EXPECT_EQ(valor("BASE_CALCULO_ICMS"), C("890.39")); // 989.32 less 10 %
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("106.85"));

        coloca("LIBERADO_VALOR_PIS_NFE1", 1);
        coloca("LIBERADO_VALOR_COFINS_NFE1", 1);
        coloca("BASE_CALCULO_PIS", 1);
        coloca("TRIBUTACAO_ALTERADA_MANUAL", 1);
        digita(CampoItem::BaseIcms, "BASE_CALCULO_ICMS", 800);
        for (const char* c : {"LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1"}) EXPECT_EQ(flag(c), 0) << c;
        EXPECT_EQ(valor("BASE_CALCULO_ICMS"), C("800")) << "a typed base stays while its box is checked";
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("96"));
        EXPECT_EQ(valor("BASE_CALCULO_PIS"), C("989.32"));
        EXPECT_NEAR(valor("VALOR_PIS_NFE").toDouble(), 989.32 * 1.65 / 100, 0.0001);

        // The ICMS value typed: "020" is taxed, so it is the NF-e's highlighted ICMS too.
        item->DBEdit44->onEnter(*item->DBEdit44);
        coloca("VALOR_ICMS_NFE", 97);
        item->DBEdit44->onExit(*item->DBEdit44);
        EXPECT_EQ(valor("VALOR_ICMS_DESTACADO_NFE"), C("97"));
    });
}

// The ICMS situation: untaxed to taxed checking the book observation, a change zeroing the
// highlighted ICMS and giving back the ICMS box, a refusal keeping the code on the ICMS tab,
// letters refused; the ST formats 1 and 2 copying the retained value; the book observation
// closed without its CST; the deferral and ST edits by the situation.
TEST_F(CamposItemJanela, IcmsSituationStFormatsAndTheBookObservation)
{
    const auto digita = [&](const char* codigo) {
        item->DBEdit20->onEnter(*item->DBEdit20);
        coloca("CODIGO_SITUACAO_TRIBUTARIA", QString::fromLatin1(codigo));
        item->DBEdit20Exit();
    };
    AbreItem(kNota, kItem, [&] {
        coloca("VALOR_ICMS_DESTACADO_NFE", 5);
        coloca("LIBERADO_VALOR_ICMS_NFE1", 1);
        coloca("IMPRIME_OBS_LIVROS", 0);
        digita("040");
        EXPECT_EQ(valor("VALOR_ICMS_DESTACADO_NFE"), C("0"));
        EXPECT_EQ(flag("LIBERADO_VALOR_ICMS_NFE1"), 0);
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_ICMS").value().toString(), u"Isenta"_s);
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("0"));
        EXPECT_EQ(flag("IMPRIME_OBS_LIVROS"), 0);
        digita("000");
        EXPECT_EQ(flag("IMPRIME_OBS_LIVROS"), 1) << "untaxed to taxed";
        EXPECT_TRUE(item->dbCheckImprimeObsLivros->isEnabled());
        EXPECT_FALSE(item->DBEditCSTOBS->isReadOnly() && !item->DBEditCSTOBS->isEnabled());
        EXPECT_EQ(valor("ICMS"), C("0")) << "the untaxed situation left no rate";

        // The book observation unchecked: its values and CST cleared.
        coloca("IMPRIME_OBS_CST_ICMS_NOTA", u"000"_s);
        coloca("IMPRIME_OBS_VALOR_ICMS", 3);
        item->dbCheckImprimeObsLivros->click();
        EXPECT_EQ(flag("IMPRIME_OBS_LIVROS"), 0);
        EXPECT_TRUE(campo("IMPRIME_OBS_CST_ICMS_NOTA").value().isNull());
        EXPECT_EQ(valor("IMPRIME_OBS_VALOR_ICMS"), C("0"));

        const int antes = roteiro.texts().size();
        item->PageControl4->setCurrentWidget(item->TabSheet12);
        digita("999");
        EXPECT_EQ(roteiro.texts().size(), antes + 1);
        EXPECT_EQ(roteiro.texts().last(), u"Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"_s);
        EXPECT_EQ(campo("CODIGO_SITUACAO_TRIBUTARIA").value().toString(), u"999"_s);
        EXPECT_EQ(item->PageControl4->currentWidget(), item->TabSheet10);

        QString letra = u"a"_s;
        int pos = 0;
        EXPECT_EQ(item->DBEdit20->validator()->validate(letra, pos), QValidator::Invalid);

        // The retained formats copy the retained ST value into the ST value; another format does not.
        const std::tuple<int, double, double> formatos[] = {{1, 7, 7}, {2, 8, 8}, {3, 9, 8}};
        for (const auto& [formato, retido, st] : formatos) {
            coloca("FORMATO_ICMS_ST_RETIDO", formato);
            coloca("VALOR_ICMS_ST_RETIDO", retido);
            item->DbEdtValorSAproveitamentoICMSSTExit();
            EXPECT_DOUBLE_EQ(campo("VALOR_ICMS_ST").value().toDouble(), st) << formato;
        }
        // The run opens the deferral for a deferral situation only, and the ST value by substitution.
        digita("051");
        EXPECT_TRUE(item->edtIcmsDiferido->isEnabled());
        EXPECT_FALSE(item->DbEdtValorAproveitamentoICMSST->isEnabled());
        digita("010");
        EXPECT_FALSE(item->edtIcmsDiferido->isEnabled());
        EXPECT_TRUE(item->DbEdtValorAproveitamentoICMSST->isEnabled());
        EXPECT_FALSE(item->DbEdtValorSAproveitamentoICMSST->isEnabled());
    });
}

// The PIS/COFINS situation typed: both situations, the regime's rates for a new code, typed rates
// kept for the same code, the boxes by the situation, a refusal keeping the code on its tab; the
// credit rate with the presumed credit; a failing read reaching the caller.
TEST_F(CamposItemJanela, PisCofinsSituationRatesAndCredit)
{
    platform::Connection& banco = biblioteca->banco();
    const auto volta = qScopeGuard([&] { banco.execute(u"UPDATE tulva_fis.empresa SET incidencia_trib_pis_cofins = NULL WHERE codigo_empresa = 81"_s); });
    const auto digitaSituacao = [&](const char* codigo) {
        item->EntraCampoItem(CampoItem::SituacaoPisCofins);
        coloca("SITUACAO_TRIBUTARIA_PIS", QString::fromLatin1(codigo));
        item->DBEdit51Exit();
    };
    AbreItem(kNota, kItem, [&] {
        coloca("LIBERADO_VALOR_PIS_NFE1", 1);
        digitaSituacao("56");
        EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_COFINS").value().toString(), u"56"_s) << "typing sets both";
        EXPECT_EQ(flag("LIBERADO_VALOR_PIS_NFE1"), 0);
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_PIS_COFINS").value().toString(), u"Crédito vinculado a receitas diversas"_s);
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_PIS"), C("1.65"));
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_COFINS"), C("7.6"));
        EXPECT_FALSE(item->cbPis->isChecked()) << "type 3 credits nothing";
        EXPECT_FALSE(item->cbPis->isEnabled());
        // The same code again keeps the typed rates.
        coloca("ALIQUOTA_PERCENTUAL_PIS", 2);
        digitaSituacao("56");
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_PIS"), C("2"));
        // "50" bears on the average cost: both boxes checked and stored.
        digitaSituacao("50");
        EXPECT_TRUE(item->cbPis->isChecked());
        EXPECT_EQ(flag("CREDITA_PIS"), 1);
        EXPECT_EQ(flag("CREDITA_COFINS"), 1);
        // "98" is of a type the check refuses: its message, the code kept, the PIS/COFINS tab.
        const int antes = roteiro.texts().size();
        item->PageControl4->setCurrentWidget(item->TabSheet10);
        digitaSituacao("98");
        EXPECT_EQ(roteiro.texts().size(), antes + 1);
        EXPECT_TRUE(roteiro.texts().last().contains(u"98"_s));
        EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_PIS").value().toString(), u"98"_s);
        EXPECT_EQ(item->PageControl4->currentWidget(), item->TabSheet13);

        // Material 12701 credits 50 % of the observations' rates of CFOP 1101 for company 81.
        EXPECT_DOUBLE_EQ(item->BuscaAliquotaPisCofins(*item->MainTable, 3), 0.00825);
        EXPECT_DOUBLE_EQ(item->BuscaAliquotaPisCofins(*item->MainTable, 4), 0.038);
        // Another session holds the observations: the read fails and reaches the caller.
        auto outra = SessaoPreparada(1);
        outra->execute(u"BEGIN"_s);
        outra->execute(u"LOCK TABLE tulva_mat.observacao_imposto IN ACCESS EXCLUSIVE MODE NOWAIT"_s);
        banco.execute(u"SET lock_timeout = '200ms'"_s);
        const auto libera = qScopeGuard([&] {
            outra->execute(u"ROLLBACK"_s);
            banco.execute(u"RESET lock_timeout"_s);
        });
        EXPECT_ANY_THROW(item->BuscaAliquotaPisCofins(*item->MainTable, 3));
    });
    // A cumulative company takes the cumulative rates.
    banco.execute(u"UPDATE tulva_fis.empresa SET incidencia_trib_pis_cofins = 2 WHERE codigo_empresa = 81"_s);
    AbreItem(kNota, kItem, [&] {
        digitaSituacao("56");
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_PIS"), C("0.65"));
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_COFINS"), C("3"));
    });
}

// The purchase quantity with and without the unit's factor, its boxes given back once, "Agregado";
// the discount value unchecking every box; a read-only edit running nothing.
TEST_F(CamposItemJanela, QuantitiesDiscountAndTheAddedAssetTab)
{
    const struct {
        const char* unidade;
        double quantidade, estoque;
        bool agregado;
    } quantidades[] = {{"CX", 2, 40, false}, {"UN", 3, 0, false}, {"KG", 1, 1, true}};
    for (const auto& q : quantidades) {
        SCOPED_TRACE(q.unidade);
        AbreItem(12701, 127011, [&] {
            item->EntraCampoItem(CampoItem::QuantidadeCompra);
            marcaTodas();
            coloca("CODIGO_UNIDADE_MEDIDA", QString::fromLatin1(q.unidade));
            coloca("QUANTIDADE_CONVERSAO", q.quantidade);
            item->DBEdit13Exit();
            EXPECT_DOUBLE_EQ(campo("QUANTIDADE_UND").value().toDouble(), q.estoque);
            EXPECT_EQ(marcadas(), 0);
            EXPECT_EQ(AbaVisivel(item->pcPatrimonio, item->TabSheet7), q.agregado);
            // The combo's exit after the same change gives back nothing more.
            marcaTodas();
            item->DBEdit13Exit();
            EXPECT_EQ(marcadas(), 6);
        });
    }
    AbreItem(12701, 127011, [&] {
        item->EntraCampoItem(CampoItem::ValorDesconto);
        marcaTodas();
        coloca("VALOR_DESCONTO_ITEM", 10);
        item->DBEdit17Exit();
        EXPECT_EQ(marcadas(), 0);
        EXPECT_DOUBLE_EQ(campo("VALOR_MERCADORIA").value().toDouble(), 490.0);
    });
    // An imported note's goods value is read-only: its exit runs nothing.
    AbreItem(12703, 127031, [&] {
        ASSERT_TRUE(item->DBEdit14->isReadOnly() || !item->DBEdit14->isEnabled());
        item->EntraCampoItem(CampoItem::ValorMercadoria);
        marcaTodas();
        coloca("VALOR_MERCADORIA", 90);
        item->DBEdit14Exit();
        EXPECT_EQ(marcadas(), 6);
    });
}

// The released boxes: the base box clicked unchecks the value box and opens the base; unclicked it
// recomputes the base; the PIS box stores the COFINS box's state; ISS without a base cannot stay
// checked; a box changed by code repaints and recomputes nothing.
TEST_F(CamposItemJanela, ReleasedBoxesClickedAndChangedByCode)
{
    AbreItem(kNota, kItem, [&] {
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        coloca("LIBERADO_VALOR_ICMS_NFE1", 1);
        item->chkLiberadoICMSClick(CaixaLiberada::Icms, false);
        EXPECT_FALSE(item->DBEdit44->isReadOnly());
        item->chkLiberadaBaseICMS->click();
        EXPECT_EQ(flag("TRIBUTACAO_ALTERADA_MANUAL"), 1);
        EXPECT_EQ(flag("LIBERADO_VALOR_ICMS_NFE1"), 0);
        EXPECT_FALSE(item->DBEdit43->isReadOnly());
        EXPECT_EQ(item->DBEdit43->palette().color(QPalette::Base), QColor(255, 255, 174));
        // The value edit stays writable under a taxed situation (the situation check's rule), in the computed look.
        EXPECT_EQ(item->DBEdit44->palette().color(QPalette::Text), QColor(128, 128, 128));
        coloca("BASE_CALCULO_ICMS", 100);
        item->chkLiberadaBaseICMS->click();
        EXPECT_EQ(flag("TRIBUTACAO_ALTERADA_MANUAL"), 0);
        EXPECT_EQ(valor("BASE_CALCULO_ICMS"), C("791.46")) << "unchecked by the user: computed again";
        EXPECT_TRUE(item->DBEdit43->isReadOnly());

        // A typed ICMS value given back by code keeps its value until a recomputation.
        coloca("LIBERADO_VALOR_ICMS_NFE1", 1);
        coloca("VALOR_ICMS_NFE", 1);
        item->ResetaLiberado(CaixaLiberada::Icms);
        EXPECT_EQ(flag("LIBERADO_VALOR_ICMS_NFE1"), 0);
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("1"));
        EXPECT_EQ(item->DBEdit44->palette().color(QPalette::Base), QColor(240, 240, 240));

        coloca("LIBERADO_VALOR_COFINS_NFE1", 1);
        item->chkLiberadoPIS->click();
        EXPECT_EQ(flag("LIBERADO_VALOR_PIS_NFE1"), 1);
        EXPECT_EQ(flag("LIBERADO_VALOR_COFINS_NFE1"), 1);
        EXPECT_FALSE(item->DBEdit56->isReadOnly());

        coloca("BASE_CALCULO_ISS", 0);
        item->chkLiberadoISS->click();
        EXPECT_EQ(flag("LIBERADO_VALOR_ISS1"), 0);
        EXPECT_FALSE(item->chkLiberadoISS->isChecked());
        EXPECT_TRUE(item->DBEdit60->isReadOnly());
    });
}

// The IPI situation: unchanged keeps the released IPI value and is described; changed gives it
// back and recomputes; an outgoing situation refused on the IPI tab; a 5860 company accepts it.
TEST_F(CamposItemJanela, TheIpiSituationAndItsCheck)
{
    const auto digita = [&](const char* codigo) {
        item->EntraCampoItem(CampoItem::SituacaoIpi);
        coloca("SITUACAO_TRIBUTARIA_IPI", QString::fromLatin1(codigo));
        item->DBEdit38Exit();
    };
    AbreItem(kNota, kItem, [&] {
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        coloca("LIBERADO_VALOR_IPI_NFE1", 1);
        coloca("VALOR_IPI_NFE", 5);
        digita("00");
        EXPECT_EQ(flag("LIBERADO_VALOR_IPI_NFE1"), 1);
        EXPECT_EQ(valor("VALOR_IPI_NFE"), C("5"));
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_IPI").value().toString(), u"Entrada com recuperação de crédito"_s);
        digita("03");
        EXPECT_EQ(flag("LIBERADO_VALOR_IPI_NFE1"), 0);
        EXPECT_EQ(valor("VALOR_IPI_NFE"), C("0"));
        EXPECT_EQ(valor("IPI"), C("0"));
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_IPI").value().toString(), u"Entrada não-tributada"_s);
        const int antes = roteiro.texts().size();
        item->PageControl4->setCurrentWidget(item->TabSheet10);
        digita("50");
        EXPECT_EQ(roteiro.texts().size(), antes + 1);
        EXPECT_EQ(item->PageControl4->currentWidget(), item->TabSheet12);
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_IPI").value().toString(), u"Entrada não-tributada"_s) << "not described";
    });
    const QVariant paisAntes = banco().scalar(u"SELECT codigo_pais_empresa FROM tulva.config_tulva"_s);
    const auto volta = qScopeGuard([&] { pais(paisAntes); });
    pais(5860);
    AbreItem(kNota, kItem, [&] {
        digita("50");
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_IPI").value().toString(), u"Saída tributada"_s);
    });
}

// The IVA fields of a 5860 company: a typed base or value marks the tax as altered by hand; the
// rate recomputes the base and the value.
TEST_F(CamposItemJanela, TheIvaFieldsOfA5860Company)
{
    const QVariant paisAntes = banco().scalar(u"SELECT codigo_pais_empresa FROM tulva.config_tulva"_s);
    const auto volta = qScopeGuard([&] { pais(paisAntes); });
    pais(5860);
    AbreItem(kNota, kItem, [&] {
        coloca("TRIBUTACAO_ALTERADA_MANUAL", 0);
        item->EntraCampoItem(CampoItem::AliquotaIva);
        coloca("ICMS", 10);
        item->DBEditAliquotaIVA->onExit(*item->DBEditAliquotaIVA);
        EXPECT_EQ(flag("TRIBUTACAO_ALTERADA_MANUAL"), 0);
        const Currency base = valor("BASE_CALCULO_ICMS");
        EXPECT_GT(base, Currency());
        digita(CampoItem::BaseIva, "BASE_CALCULO_ICMS", 100);
        EXPECT_EQ(flag("TRIBUTACAO_ALTERADA_MANUAL"), 1);
        coloca("TRIBUTACAO_ALTERADA_MANUAL", 0);
        digita(CampoItem::ImpostoIva, "VALOR_ICMS_NFE", 3);
        EXPECT_EQ(flag("TRIBUTACAO_ALTERADA_MANUAL"), 1);
        EXPECT_EQ(valor("VALOR_ICMS_NFE"), C("3"));
    });
}

// The tax fields' lookups: the CFOPs of the note's kind (every entry CFOP for a freight note), the
// PIS/COFINS situation chosen setting both, F3 in the IPI situation opening its list; a credit base
// the CFOP does not allow refused.
TEST_F(CamposItemJanela, LookupsOfTheTaxFields)
{
    // Each lookup's codes, and the row chosen by its code.
    const auto escolhe = [&](QStringList& codigos, const QString& coluna, const QVariant& codigo) {
        roteiro.onModal([&, coluna, codigo](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            codigos.clear();
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) codigos << p->Query->field(coluna).asString();
            if (!p->Query->locate(coluna, codigo)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
    };
    QStringList codigos;
    AbreItem(kNota, kItem, [&] {
        escolhe(codigos, u"Código"_s, 1102.0);
        item->b_cfop->click();
        EXPECT_EQ(codigos, QStringList({u"1102"_s, u"1101"_s}));
        EXPECT_EQ(roteiro.texts().last().left(40), u"É necessário parametrizar a Base de Créd"_s) << "the chosen CFOP's exit ran";

        escolhe(codigos, u"Código"_s, u"56"_s);
        item->b_sit_pis_cofins->click();
        EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_PIS").value().toString(), u"56"_s);
        EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_COFINS").value().toString(), u"56"_s);
        EXPECT_EQ(valor("ALIQUOTA_PERCENTUAL_COFINS"), C("7.6"));

        escolhe(codigos, u"Código"_s, u"02"_s);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(item->DBEdit38, &f3);
        for (const char* c : {"00", "01", "02", "03"}) EXPECT_TRUE(codigos.contains(QString::fromLatin1(c))) << c;
        EXPECT_FALSE(codigos.contains(u"50"_s)) << "entry situations only";
        EXPECT_EQ(campo("SITUACAO_TRIBUTARIA_IPI").value().toString(), u"02"_s);
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_IPI").value().toString(), u"Entrada isenta"_s);

        // CFOP 1101 allows base 02 only.
        coloca("CODIGO_NATUREZA_OPERACAO", 1101.0);
        coloca("CODIGO_BASE_CREDITO", u"01"_s);
        const int antes = roteiro.texts().size();
        EXPECT_THROW(item->DBEdit49Exit(), platform::Abort);
        EXPECT_EQ(roteiro.texts().size(), antes + 1);
        coloca("CODIGO_BASE_CREDITO", u"02"_s);
        EXPECT_NO_THROW(item->DBEdit49Exit());
        EXPECT_EQ(campo("DESCRICAO_BASE_CREDITO").value().toString(), u"Aquisição de bens utilizados como insumo"_s);
    });
    AbreItem(12795, 127951, [&] {
        escolhe(codigos, u"Código"_s, QVariant());
        item->b_cfop->click();
        for (const char* c : {"1101", "1102", "2102", "3102"}) EXPECT_TRUE(codigos.contains(QString::fromLatin1(c))) << c;
        EXPECT_FALSE(codigos.contains(u"5101"_s));
    });
}

// "DIF (+)" by the company's automatic mark and the item's rate difference; the withholding's
// release boxes opening their values.
TEST_F(CamposItemJanela, TheRateDifferenceMarkAndTheWithholdingBoxes)
{
    const auto volta = qScopeGuard([&] { banco().execute(u"DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81"_s); });
    const struct {
        const char* caso;
        QVariant marcaAutomatica; // Null: no row for the company
        double diferencial;
        int marcado;
    } casos[] = {{"automatic with a difference", 1, 5, 1}, {"automatic without difference", 1, 0, 0},
                 {"not automatic", 0, 5, 0}, {"no settings row", QVariant(), 5, 0}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco().execute(u"DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81"_s);
        if (!c.marcaAutomatica.isNull())
            banco().execute(u"INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) VALUES (81, :m)"_s,
                            {{u"m"_s, c.marcaAutomatica}});
        AbreItem(kNota, kItem, [&] {
            coloca("CREDITA_DIFERENCIAL_ALIQUOTA", 1 - c.marcado);
            coloca("DIFERENCIAL_ALIQUOTA", c.diferencial);
            item->MarcaDiferencialAliquota();
            EXPECT_EQ(flag("CREDITA_DIFERENCIAL_ALIQUOTA"), c.marcado);
            EXPECT_EQ(item->cbxDifAliquota->isChecked(), c.marcado == 1);
        });
    }
    AbreItem(kNota, kItem, [&] {
        // The release boxes answer only while the withholding box is checked.
        coloca("PREV_POSSUI_CONTRIBUICAO", 1);
        item->chkPossuiContribuicaoClick();
        item->chkLiberaRetencaoPrincipal->click();
        EXPECT_EQ(flag("LIBERA_RETENCAO_PRINCIPAL"), 1);
        EXPECT_FALSE(item->edtPrincipalRetApurada->isReadOnly());
        EXPECT_EQ(item->edtPrincipalRetApurada->palette().color(QPalette::Base), QColor(255, 255, 174));
        item->chkLiberaRetencaoPrincipal->click();
        EXPECT_TRUE(item->edtPrincipalRetApurada->isReadOnly());
        EXPECT_EQ(item->edtPrincipalRetApurada->palette().color(QPalette::Text), QColor(128, 128, 128));
        item->chkLiberaRetencaoAdicional->click();
        EXPECT_FALSE(item->edtAdicionalApurada->isReadOnly());
    });
}

// The exempted ICMS's adjustment code: a failing read reaches the caller instead of leaving the
// code empty beside an exemption.
TEST_F(CamposItemJanela, TheExemptionsAdjustmentReadFailingReachesTheUser)
{
    AbreItem(kNota, kItem, [&] {
        EXPECT_EQ(item->BuscaAjusteIcmsDesonerado(u"MS"_s, 12701), u"MS020001"_s);
        platform::Connection& banco = biblioteca->banco();
        auto outra = SessaoPreparada(1);
        outra->execute(u"BEGIN"_s);
        outra->execute(u"LOCK TABLE tulva_mat.categoria_ajustes_efd IN ACCESS EXCLUSIVE MODE NOWAIT"_s);
        banco.execute(u"SET lock_timeout = '200ms'"_s);
        const auto libera = qScopeGuard([&] {
            outra->execute(u"ROLLBACK"_s);
            banco.execute(u"RESET lock_timeout"_s);
        });
        EXPECT_ANY_THROW(item->BuscaAjusteIcmsDesonerado(u"MS"_s, 12701));
    });
}

// The retained ST format's close-up over the seed's formats: without substitution the retained
// group and its combo open, formats 1 and 2 open the retained base, rates and value and carry the
// retained value into the ST value (a retained 0 clears it), another format or none closes them;
// under substitution the ST with credit opens, the retained format and figures are cleared, and
// leaving it again clears the ST with credit's base and rates.
TEST_F(CamposItemJanela, TheRetainedStFormatAndTheStEdits)
{
    const auto situacao = [&](const char* codigo) {
        item->DBEdit20->onEnter(*item->DBEdit20);
        coloca("CODIGO_SITUACAO_TRIBUTARIA", QString::fromLatin1(codigo));
        item->DBEdit20Exit();
    };
    const auto escolhe = [&](const QString& descricao) {
        const int i = item->DBLCBFormatoICMSST->findText(descricao);
        ASSERT_GE(i, 0) << descricao.toStdString();
        item->DBLCBFormatoICMSST->setCurrentIndex(i);
        emit item->DBLCBFormatoICMSST->activated(i);
    };
    AbreItem(kNota, kItem, [&] {
        const QList<QWidget*> editsRetidos = {item->DbEdtBaseCalculoSAproveitamentoICMSST, item->DbEdtAliquotaSAproveitamentoICMSST,
                                              item->DbEdtAliquotaRedSAproveitamentoICMSST, item->DbEdtValorSAproveitamentoICMSST};
        situacao("000");
        EXPECT_TRUE(item->GBSemAproveitamentoCreditoICMSST->isEnabled());
        EXPECT_TRUE(item->DBLCBFormatoICMSST->isEnabled());
        EXPECT_FALSE(item->GBAproveitamentoCreditoICMSST->isEnabled());
        QStringList lista;
        for (int i = 0; i < item->DBLCBFormatoICMSST->count(); ++i) lista << item->DBLCBFormatoICMSST->itemText(i);
        EXPECT_EQ(lista, QStringList({QString(), u"Retido pelo remetente"_s, u"Retido anteriormente"_s, u"A recolher na entrada"_s}));

        const struct {
            const char* caso;
            QString formato;
            double retido, st; // VALOR_ICMS_ST_RETIDO typed, VALOR_ICMS_ST after the close-up
            bool abertos;
        } casos[] = {
            {"format 1 carries the retained value", u"Retido pelo remetente"_s, 7, 7, true},
            {"format 3 keeps the ST value", u"A recolher na entrada"_s, 9, 7, false},
            {"no format keeps it too", QString(), 4, 7, false},
            {"format 2 with a retained 0 clears it", u"Retido anteriormente"_s, 0, 0, true},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            coloca("VALOR_ICMS_ST_RETIDO", c.retido);
            escolhe(c.formato);
            EXPECT_EQ(campo("FORMATO_ICMS_ST_RETIDO").isNull(), c.formato.isEmpty());
            EXPECT_DOUBLE_EQ(campo("VALOR_ICMS_ST").value().toDouble(), c.st);
            for (QWidget* e : editsRetidos) EXPECT_EQ(e->isEnabled(), c.abertos) << e->objectName().toStdString();
        }

        escolhe(u"Retido pelo remetente"_s);
        coloca("BASE_CALCULO_ICMS_ST_RETIDO", 100);
        situacao("010");
        EXPECT_TRUE(item->GBAproveitamentoCreditoICMSST->isEnabled());
        for (QWidget* e : {item->DbEdtBaseCalculoAproveitamentoICMSST, item->DbEdtAliquotaAproveitamentoICMSST,
                           item->DbEdtAliquotaRedAproveitamentoICMSST, item->DbEdtValorAproveitamentoICMSST})
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
        EXPECT_FALSE(item->GBSemAproveitamentoCreditoICMSST->isEnabled());
        EXPECT_FALSE(item->DBLCBFormatoICMSST->isEnabled());
        EXPECT_TRUE(campo("FORMATO_ICMS_ST_RETIDO").isNull());
        EXPECT_EQ(valor("BASE_CALCULO_ICMS_ST_RETIDO"), C("0"));

        coloca("BASE_CALCULO_ICMS_ST", 200);
        coloca("ALIQUOTA_ICMS_ST", 18);
        coloca("ALIQUOTA_REDUCAO_ICMS_ST", 10);
        coloca("VALOR_ICMS_ST", 36);
        situacao("000");
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"}) EXPECT_EQ(valor(c), C("0")) << c;
        EXPECT_EQ(valor("VALOR_ICMS_ST"), C("36")) << "the ST value itself stays";
    });
}

// The origin state's rate and the rate difference: a changed origin rate gives the difference
// again from the internal rate and marks "DIF (+)" for a company that marks it by itself; an
// unchanged one does nothing; leaving the difference marks the box by it.
TEST_F(CamposItemJanela, TheOriginRateAndTheRateDifference)
{
    const auto volta = qScopeGuard([&] { banco().execute(u"DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81"_s); });
    banco().execute(u"DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81"_s);
    banco().execute(u"INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, marcar_auto_nota_entrada_difal) VALUES (81, 1)"_s);
    AbreItem(kNota, kItem, [&] {
        coloca("ALIQUOTA_ICMS_INTERNO", 17);
        coloca("ALIQUOTA_ESTADO_ORIGEM", 12);
        const struct {
            const char* caso;
            double origem, diferencial; // typed; DIFERENCIAL_ALIQUOTA after the exit (9: left as it was)
            int marcado;
        } casos[] = {
            {"a lower origin rate", 7, 10, 1},
            {"the same rate does nothing", 7, 9, 0},
            {"the internal rate itself: no difference", 17, 0, 0},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            item->Edt_AliquotaEstadoOrigem->onEnter(*item->Edt_AliquotaEstadoOrigem);
            coloca("DIFERENCIAL_ALIQUOTA", 9);
            coloca("CREDITA_DIFERENCIAL_ALIQUOTA", 0);
            coloca("ALIQUOTA_ESTADO_ORIGEM", c.origem);
            item->Edt_AliquotaEstadoOrigemExit();
            EXPECT_DOUBLE_EQ(campo("DIFERENCIAL_ALIQUOTA").value().toDouble(), c.diferencial);
            EXPECT_EQ(flag("CREDITA_DIFERENCIAL_ALIQUOTA"), c.marcado);
        }
        coloca("DIFERENCIAL_ALIQUOTA", 3);
        item->DBEdit45Exit();
        EXPECT_EQ(flag("CREDITA_DIFERENCIAL_ALIQUOTA"), 1);
        coloca("DIFERENCIAL_ALIQUOTA", 0);
        item->DBEdit45Exit();
        EXPECT_EQ(flag("CREDITA_DIFERENCIAL_ALIQUOTA"), 0);
    });
}

// The book observation's CST: read with the item, described on leaving it (empty for a code not
// registered), an empty CST clearing its description and aborting, the lookup by F3 writing the
// code; the observation closed takes the lookup and the description away.
TEST_F(CamposItemJanela, TheBookObservationsCst)
{
    banco().execute(u"UPDATE tulva_mat.item_entrada SET imprime_obs_cst_icms_nota = 40 WHERE sequencial_item_entrada = :i"_s, {{u"i"_s, kItem}});
    const auto volta = qScopeGuard([&] {
        banco().execute(u"UPDATE tulva_mat.item_entrada SET imprime_obs_cst_icms_nota = NULL WHERE sequencial_item_entrada = :i"_s,
                        {{u"i"_s, kItem}});
    });
    AbreItem(kNota, kItem, [&] {
        ASSERT_NE(item->MainTable->findField(u"DESC_CST_OBS_ICMS"_s), nullptr);
        EXPECT_EQ(campo("DESC_CST_OBS_ICMS").value().toString(), u"Isenta"_s) << "the item query's description";
        // The item's IPI ("00") and PIS/COFINS ("50") situations are described as it opens.
        EXPECT_EQ(campo("DESCRICAO_SITUACAO_IPI").value().toString(), u"Entrada com recuperação de crédito"_s);
        EXPECT_FALSE(campo("DESCRICAO_SITUACAO_PIS_COFINS").value().toString().isEmpty());
        item->HabilitaObservacaoLivros(true);
        EXPECT_TRUE(item->b_cst_obsicms->isEnabled());
        const struct {
            QVariant cst;
            QString descricao;
        } casos[] = {{20, u"Com redução de base de cálculo"_s}, {999, QString()}, {0, u"Tributada integralmente"_s}};
        for (const auto& c : casos) {
            coloca("IMPRIME_OBS_CST_ICMS_NOTA", c.cst);
            EXPECT_NO_THROW(item->DBEditCSTOBSExit());
            EXPECT_EQ(campo("DESC_CST_OBS_ICMS").value().toString(), c.descricao) << c.cst.toInt();
        }
        coloca("IMPRIME_OBS_CST_ICMS_NOTA", QVariant());
        EXPECT_THROW(item->DBEditCSTOBSExit(), platform::Abort);
        EXPECT_TRUE(campo("DESC_CST_OBS_ICMS").isNull());

        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            if (!p || !p->Query->locate(u"Código"_s, u"051"_s)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(item->DBEditCSTOBS, &f3);
        EXPECT_EQ(campo("IMPRIME_OBS_CST_ICMS_NOTA").value().toInt(), 51);
        EXPECT_EQ(campo("DESC_CST_OBS_ICMS").value().toString(), u"Diferimento"_s);

        item->HabilitaObservacaoLivros(false);
        EXPECT_FALSE(item->b_cst_obsicms->isEnabled());
        EXPECT_TRUE(item->DBText20ObsCst->text().isEmpty());
        EXPECT_TRUE(campo("DESC_CST_OBS_ICMS").isNull());
        EXPECT_TRUE(campo("IMPRIME_OBS_CST_ICMS_NOTA").isNull());
    });
}

// The highlighted ICMS's edit after the ICMS situation's exit: closed and grey for a taxed
// situation, open and white for an exempt or other one.
TEST_F(CamposItemJanela, TheHighlightedIcmsEditByTheSituation)
{
    AbreItem(kNota, kItem, [&] {
        EXPECT_FALSE(item->Edt_ValorIcmsDestacadoNfe->isEnabled()) << "opened on the taxed 020";
        const struct {
            const char* situacao;
            bool aberto;
        } casos[] = {{"000", false}, {"040", true}, {"090", true}, {"020", false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.situacao);
            item->DBEdit20->onEnter(*item->DBEdit20);
            coloca("CODIGO_SITUACAO_TRIBUTARIA", QString::fromLatin1(c.situacao));
            item->DBEdit20Exit();
            EXPECT_EQ(item->DBText6->text(), campo("DESCRICAO_SITUACAO_ICMS").value().toString());
            EXPECT_FALSE(item->DBText6->text().isEmpty());
            EXPECT_EQ(item->Edt_ValorIcmsDestacadoNfe->isEnabled(), c.aberto);
            EXPECT_EQ(item->Edt_ValorIcmsDestacadoNfe->isReadOnly(), !c.aberto);
            EXPECT_EQ(item->Edt_ValorIcmsDestacadoNfe->palette().color(QPalette::Base),
                      c.aberto ? QColor(Qt::white) : frame::CorDoNome(u"clMenu"_s));
        }
    });
}

// The ICMS value followed by the highlighted ICMS: a value the situation run computes for the taxed
// "020" is carried once the run is written; under the exempt "040" a changed value is not.
TEST_F(CamposItemJanela, TheIcmsValueCarriedIntoTheHighlightedIcms)
{
    AbreItem(kNota, kItem, [&] {
        coloca("VALOR_ICMS_DESTACADO_NFE", 0);
        item->DBEdit16->onEnter(*item->DBEdit16);
        coloca("REDUCAO_ICMS", 10);
        item->DBEdit16Exit();
        EXPECT_GT(valor("VALOR_ICMS_NFE"), C("0"));
        EXPECT_EQ(valor("VALOR_ICMS_DESTACADO_NFE"), valor("VALOR_ICMS_NFE"));

        item->DBEdit20->onEnter(*item->DBEdit20);
        coloca("CODIGO_SITUACAO_TRIBUTARIA", u"040"_s);
        item->DBEdit20Exit();
        coloca("VALOR_ICMS_NFE", 33);
        EXPECT_EQ(valor("VALOR_ICMS_DESTACADO_NFE"), C("0"));
    });
}

// The exempted ICMS after the exemption rate's and the reduction's exits over the seed's SUFRAMA
// customer (note 12792, the rate on the base): computed again when the value changed, left as it
// was when it did not.
TEST_F(CamposItemJanela, TheExemptionAfterTheRateAndTheReduction)
{
    const QVariant metodoAntes = banco().scalar(u"SELECT calculo_faturamento FROM tulva.config_tulva LIMIT 1"_s);
    const auto volta = qScopeGuard([&] { banco().execute(u"UPDATE tulva.config_tulva SET calculo_faturamento = :m"_s, {{u"m"_s, metodoAntes}}); });
    banco().execute(u"UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_M'"_s);
    AbreItem(12792, 127921, [&] {
        item->verifica_situacao(ChamadaSituacao::SituacaoIcms);
        coloca("BASE_CALCULO_ICMS", 1000);
        const struct {
            const char* caso;
            CampoItem campo;
            platform::DBEdit* edit;
            const char* coluna;
            QVariant valor;
            bool recalcula;
        } casos[] = {
            {"a new exemption rate", CampoItem::AliquotaDesoneracao, item->Edt_AliquotaDesoneracao, "ALIQUOTA_DESONERACAO", 7, true},
            {"the same rate", CampoItem::AliquotaDesoneracao, item->Edt_AliquotaDesoneracao, "ALIQUOTA_DESONERACAO", 7, false},
            {"the same reduction", CampoItem::ReducaoIcms, item->DBEdit16, "REDUCAO_ICMS", 0, false},
            {"a new reduction", CampoItem::ReducaoIcms, item->DBEdit16, "REDUCAO_ICMS", 10, true},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            item->EntraCampoItem(c.campo);
            coloca("VALOR_DESONERACAO", 1);
            coloca(c.coluna, c.valor);
            c.edit->onExit(*c.edit);
            if (c.recalcula) {
                EXPECT_NEAR(campo("VALOR_DESONERACAO").value().toDouble(), campo("BASE_CALCULO_ICMS").value().toDouble() * 0.07, 1e-9);
                EXPECT_EQ(flag("MOTIVO_DESONERACAO_ICMS"), 7);
            } else {
                EXPECT_EQ(valor("VALOR_DESONERACAO"), C("1"));
            }
        }
    });
}

// The ICMS and IPI rates keep their value on entering: a changed rate gives back its released value
// and computes it again; leaving the same rate once more keeps a value released meanwhile.
TEST_F(CamposItemJanela, TheRateEditsKeepTheirValueOnEntering)
{
    AbreItem(kNota, kItem, [&] {
        coloca("BASE_CALCULO_IPI", 1000);
        const struct {
            const char* caso;
            platform::DBEdit* edit;
            const char* coluna;
            const char* caixa;
            double taxa;
        } casos[] = {
            {"ICMS", item->DBEdit4, "ICMS", "LIBERADO_VALOR_ICMS_NFE1", 17},
            {"IPI", item->DBEdit5, "IPI", "LIBERADO_VALOR_IPI_NFE1", 15},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            coloca(c.caixa, 1);
            c.edit->onEnter(*c.edit);
            coloca(c.coluna, c.taxa);
            c.edit->onExit(*c.edit);
            EXPECT_EQ(flag(c.caixa), 0) << "a new rate gives the typed value back";
            coloca(c.caixa, 1);
            c.edit->onEnter(*c.edit);
            c.edit->onExit(*c.edit);
            EXPECT_EQ(flag(c.caixa), 1) << "the same rate keeps it";
        }
        EXPECT_EQ(valor("VALOR_IPI_NFE"), C("150")) << "15 % of the IPI base";
    });
}

// The pictures of docs/entry_notes/: the ICMS, ICMS ST, IPI and PIS/COFINS tabs, and the IVA tab.
TEST_F(CamposItemJanela, PicturesOfTheTaxTabs)
{
    const auto retrato = [&](QWidget* aba, const char* nome) {
        item->setGeometry(0, 0, 1100, 742);
        item->PageControl4->setCurrentWidget(aba);
        SalvaRetrato(*item, QString::fromLatin1(nome));
    };
    AbreItem(kNota, kItem, [&] {
        item->verifica_situacao(ChamadaSituacao::ValorMercadoria, true);
        retrato(item->TabSheet10, "item-entrada-icms.png");
        retrato(item->TSICMSST, "item-entrada-icms-st.png");
        retrato(item->TabSheet12, "item-entrada-ipi.png");
        retrato(item->TabSheet13, "item-entrada-pis-cofins.png");
    });
    const QVariant paisAntes = banco().scalar(u"SELECT codigo_pais_empresa FROM tulva.config_tulva"_s);
    const auto volta = qScopeGuard([&] { pais(paisAntes); });
    pais(5860);
    AbreItem(kNota, kItem, [&] { retrato(item->TabIVA, "item-entrada-iva.png"); });
}

} // namespace
} // namespace tulva::test
