// The "Patrimônio" tab of the real item window on the seed bens_itens_entrada: a new item of
// operation "A" making its assets inside its post (a taken initial code replaced by the next free
// one, a free one kept), the category's rate and useful life, the brand and model; a posting rule
// refusing after the assets were made leaving none; operation "T" rewriting the asset of its
// initial code with its series and plates stored at once; operation "R" making and rewriting
// nothing; the locations' footer check with the rows kept; two sessions taking assets from one
// taken initial code at once getting two codes. The tab's pictures.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/PatrimonioItem.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "support/Retrato.h"
#include "support/SegundaSessao.h"

#include <QTabWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class PatrimonioItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "bens_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12751"_s);
    }
    void TearDown() override
    {
        for (const char* sql : {
                 "DELETE FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada IN "
                 "(SELECT sequencial_item_entrada FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12751) "
                 "OR sequencial_item_entrada IN (9127551, 9127552)",
                 "DELETE FROM tulva_fis.bem WHERE sequencial_nota_entrada = 12751",
                 "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12751",
                 "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12751",
                 "UPDATE tulva_mat.nota_entrada SET total_produtos = 0, valor_total = 0 WHERE sequencial_nota_entrada = 12751",
                 "UPDATE tulva_mat.item_entrada SET descricao_bem = 'Moedor de carne', id_agregado = NULL, id_local_bem = NULL, "
                 "responsavel_bem = NULL WHERE sequencial_item_entrada = 127521",
                 "UPDATE tulva_fis.bem SET descricao = 'Moedor de carne', id_local = NULL, responsavel = NULL WHERE id_bem IN (127520, 127521)",
                 "UPDATE tulva_mat.item_entrada_bem SET numero_serie = CASE id_item_entrada_bem WHEN 127521 THEN 'MC-001' END, "
                 "numero_placa_registro = NULL WHERE sequencial_item_entrada = 127521",
                 "DELETE FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = 127521",
                 "UPDATE tulva_mat.item_entrada SET descricao_bem = 'Serra de carcaça' WHERE sequencial_item_entrada = 127531",
                 "UPDATE tulva_fis.bem SET descricao = 'Serra de carcaça' WHERE id_bem = 127510"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    platform::Field& Campo(const char* nome) { return item->MainTable->field(QString::fromLatin1(nome)); }
    // A new asset item of note 12751: material 12701, 2 kg at 250,00, its asset typed through
    // the general panel's edits and their exits, the initial code given.
    void PreencheNovoBem(const QString& codigoInicial)
    {
        Campo("CODIGO_MATERIAL").setValue(12701);
        item->DBEdit1Exit();
        for (const char* c : {"QUANTIDADE", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND"}) Campo(c).setValue(2);
        for (const char* c : {"VALOR_UNITARIO_ITEM", "VALOR_UNITARIO"}) Campo(c).setValue(250);
        for (const char* c : {"VALOR_MERCADORIA", "VALOR_TOTAL"}) Campo(c).setValue(500);
        Campo("CODIGO_NATUREZA_OPERACAO").setValue(1101);
        Campo("CODIGO_SITUACAO_TRIBUTARIA").setValue(u"000"_s);
        Campo("DESCRICAO_BEM").setValue(u"Serra de fita"_s);
        Campo("ID_CATEGORIA_BEM").setValue(12751);
        item->DBEdit22Exit();
        Campo("CODIGO_MARCA_BEM").setValue(u"FT"_s);
        item->DBEdit25Exit();
        Campo("CODIGO_MODELO_BEM").setValue(u"FT-100"_s);
        item->DBEdit24Exit();
        Campo("ID_LOCAL_BEM").setValue(12751);
        Campo("CODIGO_BEM_INICIAL").setValue(codigoInicial);
    }
    QString ProximoCodigo() { return banco().scalar(QString::fromLatin1(entry_notes::items::kSqlProximoCodigoBem)).toString(); }
    QStringList BensDaNota12751()
    {
        QStringList r;
        const platform::Result b = banco().exec(uR"(
            SELECT concat_ws(':', b.codigo_bem, b.descricao, b.id_categoria, b.id_marca_bem, b.id_modelo_bem, b.codigo_empresa,
                             b.id_local, to_char(b.valor_aquisicao, 'FM9999990.00'))
              FROM tulva_fis.bem b WHERE b.sequencial_nota_entrada = 12751 ORDER BY CAST(b.codigo_bem AS numeric))"_s);
        for (int i = 0; i < b.rowCount(); ++i) r << b.value(i, 0).toString();
        return r;
    }
    int LinhasUnidade(const QString& condicao)
    {
        return banco().scalar(u"SELECT count(*) FROM tulva_mat.item_entrada_bem u WHERE "_s + condicao).toInt();
    }
};

// Operation "A": the category writes its rate and life and locks them; the brand and model their
// keys. A taken initial code is replaced by the next free one, a free one is kept; either way the
// item's two assets carry its columns and are listed with their unit rows on the series page.
TEST_F(PatrimonioItemJanela, ANewItemOfOperationAMakesItsAssetsInItsPost)
{
    const QString proximo = ProximoCodigo();
    const QString livre = QString::number(proximo.toLongLong() + 100);
    const struct {
        const char* caso;
        QString digitado, esperado;
    } casos[] = {
        {"taken by the registered asset: the next free code", u"127510"_s, proximo},
        {"free: kept", livre, livre},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        AbreItem(12751, 0, [&] {
            PreencheNovoBem(c.digitado);
            EXPECT_DOUBLE_EQ(Campo("TAXA_DEPRECIACAO_BEM").asFloat(), 20.0);
            EXPECT_DOUBLE_EQ(Campo("VIDA_UTIL_BEM").asFloat(), 5.0);
            EXPECT_FALSE(item->DBEdit27->isEnabled());
            EXPECT_FALSE(item->DBEdit31->isEnabled());
            EXPECT_EQ(Campo("ID_MARCA_BEM").asInteger(), 12751);
            EXPECT_EQ(Campo("DESC_MARCA_BEM").asString(), u"FRIGOTEC"_s);
            EXPECT_EQ(Campo("ID_MODELO_BEM").asInteger(), 12751);
            EXPECT_EQ(Campo("DESC_MODELO_BEM").asString(), u"Serra de fita FT-100"_s);
            const int antes = roteiro.messages().size();
            ASSERT_EQ(item->MainTable->state(), platform::DatasetState::Insert);
            item->GravaItemDistribuicao();
            ASSERT_EQ(roteiro.messages().size(), antes) << roteiro.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(Campo("CODIGO_BEM_INICIAL").asString(), c.esperado);
            // The depreciation base of a new item: the unit cost less the unit CIAP credit.
            EXPECT_DOUBLE_EQ(Campo("VALOR_BASE_DEPRECIACAO_BEM").asFloat(), 250.0);
            EXPECT_EQ(banco().scalar(u"SELECT codigo_bem_inicial FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12751"_s).toString(), c.esperado);
            const QString segundo = QString::number(c.esperado.toLongLong() + 1);
            EXPECT_EQ(BensDaNota12751(), QStringList({c.esperado + u":Serra de fita:12751:12751:12751:81:12751:250.00"_s,
                                                      segundo + u":Serra de fita:12751:12751:12751:81:12751:250.00"_s}));
            // The series page lists the item's two units with their assets' codes.
            item->PageControl1->setCurrentWidget(item->TabSheet1);
            item->pcPatrimonio->setCurrentWidget(item->TabSheet4);
            item->pcPatrimonio->setCurrentWidget(item->tsSeriePlaca);
            platform::Query& s = *item->Q_SeriePlaca;
            ASSERT_EQ(s.recordCount(), 2);
            s.first();
            EXPECT_EQ(s.field(u"SEQ"_s).asInteger(), 1);
            EXPECT_EQ(s.field(u"CODIGO_BEM"_s).asString(), c.esperado);
            s.next();
            EXPECT_EQ(s.field(u"CODIGO_BEM"_s).asString(), segundo);
            if (c.digitado == u"127510"_s) {
                item->setGeometry(0, 0, 1100, 742);
                SalvaRetrato(*item, u"item-entrada-patrimonio-serie.png"_s);
                item->pcPatrimonio->setCurrentWidget(item->TabSheet4);
                SalvaRetrato(*item, u"item-entrada-patrimonio-depreciacao.png"_s);
            }
        });
        banco().execute(u"DELETE FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada IN "
                        "(SELECT sequencial_item_entrada FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12751)"_s);
        banco().execute(u"DELETE FROM tulva_fis.bem WHERE sequencial_nota_entrada = 12751"_s);
        banco().execute(u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 12751"_s);
        banco().execute(u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12751"_s);
    }
}

// The usual way: the new item stored on entering its asset tab, before any asset data; the code
// and description typed afterwards, the series page finds no units and stores the item, whose
// assets the database then makes from its free initial code.
TEST_F(PatrimonioItemJanela, TheSeriesPageOfAnItemStoredBeforeItsAssetDataStoresItAgain)
{
    const QString livre = QString::number(ProximoCodigo().toLongLong() + 200);
    AbreItem(12751, 0, [&] {
        PreencheNovoBem(QString());
        for (const char* c : {"DESCRICAO_BEM", "ID_CATEGORIA_BEM", "CODIGO_MARCA_BEM", "ID_MARCA_BEM", "CODIGO_MODELO_BEM", "ID_MODELO_BEM"})
            Campo(c).clear();
        item->PageControl1->setCurrentWidget(item->TabSheet2);
        item->PageControl1->setCurrentWidget(item->TabSheet1); // stores the new item
        ASSERT_EQ(item->MainTable->state(), platform::DatasetState::Edit);
        EXPECT_TRUE(BensDaNota12751().isEmpty());
        Campo("DESCRICAO_BEM").setValue(u"Serra de fita"_s);
        Campo("CODIGO_BEM_INICIAL").setValue(livre);
        item->pcPatrimonio->setCurrentWidget(item->TabSheet4);
        item->pcPatrimonio->setCurrentWidget(item->tsSeriePlaca);
        EXPECT_EQ(item->Q_SeriePlaca->recordCount(), 2);
        // Without category, brand and model those columns stay empty (the list skips them).
        const QString segundo = QString::number(livre.toLongLong() + 1);
        EXPECT_EQ(BensDaNota12751(), QStringList({livre + u":Serra de fita:81:12751:250.00"_s, segundo + u":Serra de fita:81:12751:250.00"_s}));
    });
}

// A rule of the post refusing after the assets were made (the clearance state "EX"): the unit is
// rolled back, no asset and no unit row are left, and the next free code is still free.
TEST_F(PatrimonioItemJanela, ARefusalAfterTheAssetsWereMadeLeavesNone)
{
    const QString proximo = ProximoCodigo();
    AbreItem(12751, 0, [&] {
        PreencheNovoBem(u"127510"_s);
        Campo("UF_DESEMBARACO").setValue(u"EX"_s);
        const int antes = roteiro.messages().size();
        try {
            item->Grava();
        } catch (const platform::Abort&) {
        }
        // Told (again when its focus on the import tab saves the new row once more), nothing else.
        const QStringList textos = roteiro.texts().mid(antes);
        ASSERT_FALSE(textos.isEmpty());
        for (const QString& t : textos) EXPECT_EQ(t, u"UF do desembaraço deve ser diferente de EX!"_s);
        EXPECT_NE(item->MainTable->state(), platform::DatasetState::Browse); // the row back to the user
    });
    EXPECT_TRUE(BensDaNota12751().isEmpty());
    EXPECT_EQ(LinhasUnidade(u"NOT EXISTS (SELECT 1 FROM tulva_mat.item_entrada i WHERE i.sequencial_item_entrada = u.sequencial_item_entrada)"_s), 0);
    EXPECT_EQ(ProximoCodigo(), proximo);
}

// Operation "T", an edited item: only the asset of its initial code is rewritten; its series and
// plates are listed and each change is stored at once.
TEST_F(PatrimonioItemJanela, OperationTRewritesTheAssetOfItsInitialCodeAndStoresSeriesAtOnce)
{
    AbreItem(12752, 127521, [&] {
        EXPECT_FALSE(item->DBEdit32->isHidden()); // the accumulated depreciation of "T"
        Campo("DESCRICAO_BEM").setValue(u"Moedor industrial"_s);
        Campo("CODIGO_AGREGADO").setValue(u"127510"_s);
        item->DBEdit35Exit();
        item->GravaItemDistribuicao();
        EXPECT_EQ(banco().scalar(u"SELECT descricao FROM tulva_fis.bem WHERE id_bem = 127520"_s).toString(), u"Moedor industrial"_s);
        // The asset it is added to stays through the post.
        EXPECT_EQ(banco().scalar(u"SELECT id_agregado FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127521"_s).toInt(), 127510);
        item->GravaItemDistribuicao();
        EXPECT_EQ(banco().scalar(u"SELECT id_agregado FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127521"_s).toInt(), 127510);
        EXPECT_EQ(banco().scalar(u"SELECT descricao FROM tulva_fis.bem WHERE id_bem = 127521"_s).toString(), u"Moedor de carne"_s);

        item->PageControl1->setCurrentWidget(item->TabSheet1);
        item->pcPatrimonio->setCurrentWidget(item->tsSeriePlaca);
        platform::Query& s = *item->Q_SeriePlaca;
        ASSERT_EQ(s.recordCount(), 2);
        s.last();
        EXPECT_EQ(s.field(u"CODIGO_BEM"_s).asString(), u"127521"_s);
        s.edit();
        s.field(u"NUMERO_SERIE"_s).setValue(u"MC-002"_s);
        s.field(u"NUMERO_PLACA_REGISTRO"_s).setValue(u"PL-2"_s);
        s.post();
        EXPECT_EQ(banco().scalar(u"SELECT numero_serie || '/' || numero_placa_registro FROM tulva_mat.item_entrada_bem "
                                 "WHERE id_item_entrada_bem = 127522"_s).toString(), u"MC-002/PL-2"_s);
        // Rows are neither added nor removed in the grid.
        EXPECT_THROW(s.append(), platform::Abort);
        EXPECT_EQ(s.state(), platform::DatasetState::Browse);
        EXPECT_EQ(LinhasUnidade(u"u.sequencial_item_entrada = 127521"_s), 2);
    });
}

// Operation "R": the item's save makes no asset and rewrites none.
TEST_F(PatrimonioItemJanela, OperationRMakesAndRewritesNothing)
{
    const int bens = banco().scalar(u"SELECT count(*) FROM tulva_fis.bem"_s).toInt();
    AbreItem(12753, 127531, [&] {
        EXPECT_EQ(Campo("CODIGO_BEM").asString(), u"127510"_s);
        Campo("DESCRICAO_BEM").setValue(u"Serra revalorizada"_s);
        item->GravaItemDistribuicao();
    });
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_fis.bem"_s).toInt(), bens);
    EXPECT_EQ(banco().scalar(u"SELECT descricao FROM tulva_fis.bem WHERE id_bem = 127510"_s).toString(), u"Serra de carcaça"_s);
}

// The locations: a row added after the item's save, stored at once; a sum above the purchase
// quantity tells the user on every change and keeps the rows; a row deleted after the question.
TEST_F(PatrimonioItemJanela, LocationsAboveThePurchaseQuantityAreToldAndKept)
{
    AbreItem(12752, 127521, [&] {
        item->PageControl1->setCurrentWidget(item->TabSheet1);
        item->pcPatrimonio->setCurrentWidget(item->TabSheet5);
        platform::Query& l = *item->Q_Localizacao_Bem;
        const struct {
            int objeto, quantidade;
            bool avisa;
        } linhas[] = {{12701, 1, false}, {12702, 2, true}};
        for (const auto& c : linhas) {
            SCOPED_TRACE(c.objeto);
            const int antes = roteiro.messages().size();
            item->b_AdicionaHistoricoClick();
            ASSERT_EQ(l.state(), platform::DatasetState::Insert);
            l.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(c.objeto);
            l.field(u"QUANTIDADE"_s).setValue(c.quantidade);
            l.post();
            if (c.avisa) {
                ASSERT_EQ(roteiro.messages().size(), antes + 1);
                EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(entry_notes::items::kTextoLocalizacaoExcede));
            } else {
                EXPECT_EQ(roteiro.messages().size(), antes) << roteiro.texts().join(u" | "_s).toStdString();
            }
        }
        EXPECT_EQ(banco().scalar(u"SELECT sum(quantidade) FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = 127521"_s)
                      .toInt(), 3);
        EXPECT_EQ(item->DBGridLocalizacao->footerText(2), u"3"_s);
        item->setGeometry(0, 0, 1100, 742);
        SalvaRetrato(*item, u"item-entrada-patrimonio-localizacao.png"_s);
        // "Exclui": after the question, the row deleted at once; the sum back within the quantity.
        ASSERT_TRUE(l.locate(u"CODIGO_OBJETO_CUSTO"_s, 12702));
        const int antes = roteiro.messages().size();
        roteiro.answer(QMessageBox::Yes);
        item->b_ExcluiHistoricoClick();
        EXPECT_EQ(roteiro.texts().mid(antes), QStringList{u"Deseja excluir registro?"_s});
        EXPECT_EQ(banco().scalar(u"SELECT sum(quantidade) FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = 127521"_s)
                      .toInt(), 1);
    });
}

// The general panel and the initial code on a new item: the code proposed on entering an empty
// edit; a code of another asset of the company refused with its message, one of another company
// passing; the category's depreciation page by its flag and rate, chosen through its lookup; the
// brand through its lookup, the model's lookup listing that brand's models only and asking for
// the brand first; the added-to asset by its code.
TEST_F(PatrimonioItemJanela, TheGeneralPanelsLookupsAndTheInitialCodesCheck)
{
    const auto escolhe = [&](const char* coluna, const QVariant& valor, QStringList* oferecidos = nullptr) {
        roteiro.onModal([=, this](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            if (oferecidos)
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) *oferecidos << p->Query->field(0).asString();
            EXPECT_TRUE(p->Query->locate(QString::fromUtf8(coluna), valor)) << coluna;
            return int(QDialog::Accepted);
        });
    };
    AbreItem(12751, 0, [&] {
        item->DBEdit34->setText(QString());
        Campo("CODIGO_BEM_INICIAL").clear();
        item->DBEdit34Enter();
        EXPECT_EQ(Campo("CODIGO_BEM_INICIAL").asString(), ProximoCodigo());

        const struct {
            const char* codigo;
            bool recusa;
        } codigos[] = {{"127510", true}, {"127511", false}, {"990001", false}};
        for (const auto& c : codigos) {
            SCOPED_TRACE(c.codigo);
            Campo("CODIGO_BEM_INICIAL").setValue(QString::fromLatin1(c.codigo));
            const int antes = roteiro.messages().size();
            if (c.recusa) {
                EXPECT_THROW(item->DBEdit34Exit(), platform::Abort);
                ASSERT_EQ(roteiro.messages().size(), antes + 1);
                EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(entry_notes::items::kTextoCodigoBemExiste));
            } else {
                EXPECT_NO_THROW(item->DBEdit34Exit());
                EXPECT_EQ(roteiro.messages().size(), antes);
            }
            EXPECT_EQ(item->codBemNew(), QString::fromLatin1(c.codigo));
        }

        const struct {
            int categoria;
            bool aba, travada;
            double taxa, vida;
        } categorias[] = {{12752, true, false, 7, 9}, {12753, false, false, 7, 9}, {12751, true, true, 20, 5}};
        for (const auto& c : categorias) {
            SCOPED_TRACE(c.categoria);
            Campo("TAXA_DEPRECIACAO_BEM").setValue(7);
            Campo("VIDA_UTIL_BEM").setValue(9);
            escolhe("Categoria", c.categoria);
            item->SpeedButton3Click();
            EXPECT_EQ(Campo("ID_CATEGORIA_BEM").asInteger(), c.categoria);
            EXPECT_EQ(AbaVisivel(item->pcPatrimonio, item->TabSheet4), c.aba);
            EXPECT_DOUBLE_EQ(Campo("TAXA_DEPRECIACAO_BEM").asFloat(), c.taxa);
            EXPECT_DOUBLE_EQ(Campo("VIDA_UTIL_BEM").asFloat(), c.vida);
            if (c.aba) { EXPECT_EQ(item->DBEdit31->isEnabled(), !c.travada); }
        }

        // No brand yet: the model's lookup asks for it and lists nothing.
        const int modais = roteiro.modalRuns();
        const int antes = roteiro.messages().size();
        item->SpeedButton4Click();
        EXPECT_EQ(roteiro.modalRuns(), modais);
        EXPECT_EQ(roteiro.messages().size(), antes + 1);
        escolhe("Marca", u"SERRAMAQ"_s);
        item->B_MarcaClick();
        EXPECT_EQ(Campo("CODIGO_MARCA_BEM").asString(), u"SM"_s);
        EXPECT_EQ(Campo("ID_MARCA_BEM").asInteger(), 12752);
        QStringList modelos;
        escolhe("Modelo", u"Serra de carcaça SM-20"_s, &modelos);
        item->SpeedButton4Click();
        EXPECT_EQ(modelos, QStringList{u"SM-20"_s});
        EXPECT_EQ(Campo("CODIGO_MODELO_BEM").asString(), u"SM-20"_s);
        EXPECT_EQ(Campo("ID_MODELO_BEM").asInteger(), 12752);
        // A model of another brand typed finds nothing.
        Campo("CODIGO_MODELO_BEM").setValue(u"FT-100"_s);
        item->DBEdit24Exit();
        EXPECT_TRUE(Campo("ID_MODELO_BEM").isNull());

        Campo("CODIGO_AGREGADO").setValue(u"127510"_s);
        item->DBEdit35Exit();
        EXPECT_EQ(Campo("ID_AGREGADO").asInteger(), 127510);
        EXPECT_EQ(Campo("DESC_AGREGADO").asString(), u"Serra de carcaça"_s);
        Campo("CODIGO_AGREGADO").clear();
        item->DBEdit35Exit();
        EXPECT_TRUE(Campo("ID_AGREGADO").isNull());
    });
}

// The general location's lookup lists the locations of no cost object and, while the general
// cost object is closed, those of a cost object the item's locations hold; the responsible is an
// employee's name. Both reach the asset with the item's save.
TEST_F(PatrimonioItemJanela, TheLocationAndResponsibleLookupsReachTheAsset)
{
    AbreItem(12752, 127521, [&] {
        ASSERT_FALSE(item->DBEdit23->isEnabled());
        const auto oferecidos = [&](int chave) {
            QList<int> codigos;
            roteiro.onModal([&, chave](QDialog& d) {
                auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
                if (!p) return int(QDialog::Rejected);
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) codigos << p->Query->field(1).asInteger();
                EXPECT_TRUE(p->Query->locate(p->Query->field(1).name(), chave));
                return int(QDialog::Accepted);
            });
            item->SpeedButton5Click();
            return codigos;
        };
        QList<int> codigos = oferecidos(12752);
        EXPECT_TRUE(codigos.contains(12752));
        EXPECT_FALSE(codigos.contains(12751));
        EXPECT_EQ(Campo("ID_LOCAL_BEM").asInteger(), 12752);
        banco().execute(u"INSERT INTO tulva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) "
                        "VALUES (127521, 127521, 12701, 1)"_s);
        codigos = oferecidos(12751);
        EXPECT_TRUE(codigos.contains(12751));
        EXPECT_EQ(Campo("ID_LOCAL_BEM").asInteger(), 12751);

        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            if (!p) return int(QDialog::Rejected);
            EXPECT_TRUE(p->Query->locate(p->Query->field(0).name(), 12751));
            return int(QDialog::Accepted);
        });
        item->SpeedButton6Click();
        EXPECT_EQ(Campo("RESPONSAVEL_BEM").asString(), u"JOSÉ DA MANUTENÇÃO"_s);
        item->GravaItemDistribuicao();
    });
    EXPECT_EQ(banco().scalar(u"SELECT id_local || ':' || responsavel FROM tulva_fis.bem WHERE id_bem = 127520"_s).toString(),
              u"12751:JOSÉ DA MANUTENÇÃO"_s);
}

// Two sessions making assets from the same taken initial code at once: the second waits on the
// numbering's lock until the first's unit ends, then reads the next free code after the first's
// two assets.
TEST_F(PatrimonioItemJanela, TwoSessionsFromOneTakenCodeGetTwoCodes)
{
    const auto item = [](int chave) {
        return QVariantMap{{u"SEQUENCIAL_ITEM_ENTRADA"_s, chave}, {u"SEQUENCIAL_NOTA_ENTRADA"_s, 12751},
                           {u"QUANTIDADE_UND"_s, 2}, {u"DESCRICAO_BEM"_s, u"Balança"_s}, {u"VALOR_UNITARIO_ITEM"_s, 80}};
    };
    const QString proximo = ProximoCodigo();
    auto outra = SessaoPreparada(81);
    QString primeiro, segundo;
    SegundaSessao sessao;
    {
        platform::Transaction unidade(banco());
        primeiro = entry_notes::items::GeraBensDoItemNaUnidade(banco(), item(9127551), u"127510"_s);
        ASSERT_TRUE(sessao.inicia(
            [&] {
                platform::Transaction sua(*outra);
                segundo = entry_notes::items::GeraBensDoItemNaUnidade(*outra, item(9127552), u"127510"_s);
                sua.commit();
            },
            u"pg_advisory_xact_lock"_s))
            << sessao.falha();
        unidade.commit();
    }
    sessao.termina();
    EXPECT_TRUE(sessao.falha().empty()) << sessao.falha();
    EXPECT_EQ(primeiro, proximo);
    EXPECT_EQ(segundo, QString::number(proximo.toLongLong() + 2));
    EXPECT_EQ(banco().scalar(u"SELECT count(DISTINCT codigo_bem) FROM tulva_fis.bem WHERE sequencial_item_entrada IN (9127551, 9127552)"_s)
                  .toInt(), 4);
}

} // namespace
} // namespace tulva::test
