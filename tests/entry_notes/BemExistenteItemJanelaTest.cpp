// The existing asset, the apportionment table and the code row of the real item window on the seeds
// itens_entrada and bens_existentes_item_entrada: the assets not written off offered and one chosen
// (its columns, Null ones included, in the item), the cost object's lookup and the location's exit;
// the apportionment table's lines written in the item's save unit (a refused save and "No" write none)
// and a code that is not a number refused before anything is stored; the code row's panels; a "T"
// item's instalment count kept and shown on opening.
#include "JanelaItemEntradaSupport.h"

#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "support/ErrosCapturados.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class BemExistenteItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "bens_existentes_item_entrada",
                       u"SELECT count(*) FROM tulva_fis.bem WHERE id_bem = 139611"_s);
    }
    void TearDown() override
    {
        ApagaFalhas();
        banco().execute(u"DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 12701 AND codigo_material = 12701"_s);
        banco().execute(u"UPDATE tulva_mat.item_entrada SET detalhes = NULL, gerar_ciap_bem = 0, valor_base_ciap_bem = 0, "
                        "numero_parcela_ciap_bem = NULL, valor_original_ciap_bem = 0 WHERE sequencial_item_entrada = 127011"_s);
        banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'A', "
                        "realizar_apontamento_ret_rem = NULL WHERE numero = 12701"_s);
        JanelaItemEntrada::TearDown();
    }
    // The lookup's offered codes (its "Código" column), the one to choose accepted (empty: none).
    void Escolhe(QStringList& oferecidos, const QVariant& escolha)
    {
        roteiro.onModal([&oferecidos, escolha](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) oferecidos << p->Query->field(u"Código"_s).asString();
            if (!escolha.isValid()) return int(QDialog::Rejected);
            EXPECT_TRUE(p->Query->locate(u"Código"_s, escolha));
            return int(QDialog::Accepted);
        });
    }
    QList<double> Linhas()
    {
        QList<double> v;
        const platform::Result r = banco().exec(u"SELECT valor FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 12701 "
                                                "AND codigo_material = 12701 ORDER BY id_objeto_custo_item_entrada"_s);
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toDouble();
        return v;
    }
    QString DetalhesNoBanco()
    {
        return banco().scalar(u"SELECT detalhes FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s).toString();
    }
};

// Operation "R" takes an existing asset: the lookup (F3 in the code) offers the assets not written
// off; the chosen one's columns fill the item, an asset without category, brand, model, cost object
// or location empties those; a code without an asset changes nothing.
TEST_F(BemExistenteItemJanela, AnExistingAssetIsChosen)
{
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'R' WHERE numero = 12701"_s);
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *item->MainTable;
        ASSERT_NE(i.state(), platform::DatasetState::Browse);
        ASSERT_TRUE(item->SpeedButton8->isEnabled());
        QStringList oferecidos;
        Escolhe(oferecidos, u"PAT-139611"_s);
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QApplication::sendEvent(item->DBEdit29, &f3);
        EXPECT_TRUE(oferecidos.contains(u"PAT-139611"_s) && oferecidos.contains(u"PAT-139613"_s)) << oferecidos.join(u',').toStdString();
        EXPECT_FALSE(oferecidos.contains(u"PAT-139612"_s)); // written off
        const struct {
            const char* coluna;
            QVariant valor;
        } cheio[] = {{"CODIGO_BEM", u"PAT-139611"_s},
                     {"ID_BEM", 139611},
                     {"DESCRICAO_BEM", u"Câmara fria de expedição"_s},
                     {"COMPLEMENTO_BEM", u"Painéis de 100 mm"_s},
                     {"ID_CATEGORIA_BEM", 13961},
                     {"ID_MARCA_BEM", 13961},
                     {"ID_MODELO_BEM", 13961},
                     {"NUMERO_SERIE_BEM", u"SN-40-0001"_s},
                     {"VALOR_BASE_DEPRECIACAO_BEM", 48000.0},
                     {"VIDA_UTIL_BEM", 10},
                     {"TAXA_DEPRECIACAO_BEM", 10.0},
                     {"VALOR_DEPRECIACAO_ACUMULADA", 4800.0},
                     {"CODIGO_OBJETO_CUSTO_BEM", 13961},
                     {"ID_LOCAL_BEM", 13961},
                     {"RESPONSAVEL_BEM", u"João da Expedição"_s},
                     {"DESCRICAO_CATEGORIA_BEM", u"MÁQUINAS E EQUIPAMENTOS"_s},
                     {"CODIGO_MODELO_BEM", u"CF-40"_s},
                     {"DESC_MODELO_BEM", u"CÂMARA FRIA 40 M3"_s},
                     {"DESCRICAO_OBJETO_CUSTO_BEM", u"EXPEDIÇÃO"_s},
                     {"DESC_LOCAL", u"GALPÃO DE EXPEDIÇÃO"_s}};
        for (const auto& k : cheio) {
            SCOPED_TRACE(k.coluna);
            const platform::Field& f = i.field(QString::fromLatin1(k.coluna));
            if (k.valor.typeId() == QMetaType::Double) {
                EXPECT_DOUBLE_EQ(f.asFloat(), k.valor.toDouble());
            } else {
                EXPECT_EQ(f.asString(), k.valor.toString());
            }
        }

        // Typed: the pallet truck has none of them; then a code of no asset keeps the truck.
        i.field(u"CODIGO_BEM"_s).setValue(u"PAT-139613"_s);
        item->DBEdit29Exit();
        EXPECT_EQ(i.field(u"ID_BEM"_s).asInteger(), 139613);
        EXPECT_DOUBLE_EQ(i.field(u"TAXA_DEPRECIACAO_BEM"_s).asFloat(), 20.0);
        for (const char* coluna : {"COMPLEMENTO_BEM", "ID_CATEGORIA_BEM", "ID_MARCA_BEM", "ID_MODELO_BEM", "NUMERO_SERIE_BEM",
                                   "CODIGO_OBJETO_CUSTO_BEM", "ID_LOCAL_BEM", "RESPONSAVEL_BEM", "DESCRICAO_CATEGORIA_BEM",
                                   "CODIGO_MODELO_BEM", "DESC_MODELO_BEM", "DESCRICAO_OBJETO_CUSTO_BEM", "DESC_LOCAL"}) {
            SCOPED_TRACE(coluna);
            EXPECT_TRUE(i.field(QString::fromLatin1(coluna)).isNull());
        }
        i.field(u"CODIGO_BEM"_s).setValue(u"PAT-000000"_s);
        item->DBEdit29Exit();
        EXPECT_EQ(i.field(u"ID_BEM"_s).asInteger(), 139613);
        EXPECT_EQ(i.field(u"DESCRICAO_BEM"_s).asString(), u"Paleteira manual"_s);

        // The location's exit: its description, Null for a missing location.
        i.field(u"ID_LOCAL_BEM"_s).setValue(13961);
        item->DBEdit28Exit();
        EXPECT_EQ(i.field(u"DESC_LOCAL"_s).asString(), u"GALPÃO DE EXPEDIÇÃO"_s);
        i.field(u"ID_LOCAL_BEM"_s).setValue(99999);
        item->DBEdit28Exit();
        EXPECT_TRUE(i.field(u"DESC_LOCAL"_s).isNull());

        // The cost object: the active ones offered, the chosen one written and the edit's exit run
        // with the button as sender.
        QWidget* remetente = nullptr;
        item->DBEdit23->onExit = [&remetente](QWidget& s) { remetente = &s; };
        oferecidos.clear();
        Escolhe(oferecidos, 13962);
        item->SpeedButton7Click();
        EXPECT_TRUE(oferecidos.contains(u"13961"_s) && oferecidos.contains(u"13962"_s));
        EXPECT_FALSE(oferecidos.contains(u"13963"_s));
        EXPECT_EQ(i.field(u"CODIGO_OBJETO_CUSTO_BEM"_s).asInteger(), 13962);
        EXPECT_EQ(remetente, item->SpeedButton7);
        item->DBEdit23->onExit = nullptr;
    });
}

// "Aplicar": the table's lines, its thirds of the item's 500,00 with the cents' rest on the last,
// written with the item's save; a code that is not a number, a save the database refuses and "No"
// leave the lines as they were (the first two the item as stored too).
TEST_F(BemExistenteItemJanela, AnApportionmentTableIsApplied)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *item->MainTable;
        item->Edit2->setText(u"13961"_s);
        item->Edit2Exit();
        EXPECT_EQ(item->Label29->text(), u"TERÇOS EXPEDIÇÃO E DESOSSA"_s);

        const struct {
            const char* caso;
            const char* codigo;
            bool falha;                       // the database refuses the item's save
            QMessageBox::StandardButton resposta;
            const char* erro;                 // the error shown (nullptr: none)
            const char* detalhesNoBanco;      // the item as stored afterwards
            QList<double> linhas;
        } casos[] = {
            {"not a number", "13a61", false, QMessageBox::Yes, "'13a61' não é um valor inteiro válido", "", {}},
            {"save refused", "13961", true, QMessageBox::Yes, "falha planejada", "", {}},
            {"No", "13961", false, QMessageBox::No, nullptr, "No", {}},
            {"Yes", "13961", false, QMessageBox::Yes, nullptr, "Yes", {166.67, 166.67, 166.66}},
        };
        ErrosCapturados erros;
        for (const auto& k : casos) {
            SCOPED_TRACE(k.caso);
            if (k.falha) Falha("tulva_mat.item_entrada", "UPDATE");
            item->Edit2->setText(QString::fromLatin1(k.codigo));
            if (i.state() == platform::DatasetState::Browse) i.edit();
            i.field(u"DETALHES"_s).setValue(QString::fromLatin1(k.caso));
            const int antes = roteiro.messages().size();
            erros.limpa();
            const bool pergunta = QByteArray(k.codigo) != "13a61";
            if (pergunta) roteiro.answer(k.resposta);
            item->SpeedButton2->click();
            if (k.falha) ApagaFalhas();
            const QStringList textos = roteiro.texts().mid(antes);
            if (k.erro) {
                ASSERT_EQ(erros.textos().size(), 1);
                EXPECT_TRUE(erros.ultimo().contains(QString::fromUtf8(k.erro))) << erros.ultimo().toStdString();
            } else {
                EXPECT_TRUE(erros.textos().isEmpty()) << erros.ultimo().toStdString();
            }
            // A code that is not a number is refused before the question.
            if (!pergunta) {
                EXPECT_TRUE(textos.isEmpty()) << textos.join(u'|').toStdString();
            } else {
                ASSERT_FALSE(textos.isEmpty());
                EXPECT_EQ(textos.first(), u"Deseja incluir a Distribuição Financeira com base na Tabela TERÇOS EXPEDIÇÃO E DESOSSA?"_s);
            }
            EXPECT_EQ(DetalhesNoBanco(), QString::fromLatin1(k.detalhesNoBanco));
            EXPECT_EQ(Linhas(), k.linhas);
            EXPECT_NE(i.state(), platform::DatasetState::Browse);
        }
        // The grid shows the lines written, with their commitments and cost objects.
        platform::Query& linhas = *item->Q_Objeto_Custo_Empenho;
        ASSERT_EQ(linhas.recordCount(), 3);
        linhas.first();
        EXPECT_EQ(linhas.field(u"CODIGO_EMPENHO"_s).asInteger(), 13961);
        EXPECT_EQ(linhas.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 13961);
        linhas.last();
        EXPECT_TRUE(linhas.field(u"CODIGO_OBJETO_CUSTO"_s).isNull());
    });
}

// The code row: the remittance note between the product code and the manufacturer's code only for
// a category that records remittance returns; each panel starts where the one it follows ends.
TEST_F(BemExistenteItemJanela, TheCodeRowsPanelsFollowEachOther)
{
    for (const int remessa : {1, 0}) {
        SCOPED_TRACE(remessa);
        banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET realizar_apontamento_ret_rem = :r WHERE numero = 12701"_s,
                        {{u"r"_s, remessa}});
        AbreItem(12701, 127011, [&] {
            item->pnlCodigo->layout()->activate();
            EXPECT_EQ(item->pnlNotaSaida->isVisible(), remessa == 1);
            QWidget* segue = remessa == 1 ? item->pnlNotaSaida : item->pnlCodigoProduto;
            if (remessa == 1) {
                EXPECT_EQ(item->pnlNotaSaida->x(), item->pnlCodigoProduto->x() + item->pnlCodigoProduto->width());
            }
            EXPECT_EQ(item->pnlFabricante->x(), segue->x() + segue->width());
            EXPECT_EQ(item->pnlAplicacaoDireta->x(), item->pnlFabricante->x() + item->pnlFabricante->width());
        });
    }
}

// A "T" item stored with "Gerar CIAP" and 10 instalments opens with its count kept and shown in the
// list (the opening's set-up clears nothing), and its check passes on the 10 it was stored with.
TEST_F(BemExistenteItemJanela, ATItemOpensWithItsStoredCount)
{
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET operacao_controle_patrimonial = 'T' WHERE numero = 12701"_s);
    banco().execute(u"UPDATE tulva_mat.item_entrada SET gerar_ciap_bem = 1, valor_base_ciap_bem = 10.50, numero_parcela_ciap_bem = 10, "
                    "valor_original_ciap_bem = 15 WHERE sequencial_item_entrada = 127011"_s);
    banco().execute(u"CALL tulva_mat_pkg_item_entrada_bem_ciap.gerar_parcela_item_entrada(127011, 10, 10.50, 1.05)"_s);
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *item->MainTable;
        ASSERT_TRUE(item->cbGerarCIAP->isChecked());
        EXPECT_EQ(i.field(u"NUMERO_PARCELA_CIAP_BEM"_s).asInteger(), 10);
        EXPECT_EQ(item->cbNumeroParcela->currentIndex(), 10);
        EXPECT_FALSE(item->cbNumeroParcela->isHidden());
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_ORIGINAL_CIAP_BEM"_s).asFloat(), 15.0);
        const int antes = roteiro.messages().size();
        EXPECT_TRUE(item->validaSomaParcelaCIAPBem());
        EXPECT_EQ(roteiro.messages().size(), antes);
        // A user's check of the box afresh still starts without a count.
        item->cbGerarCIAP->click();
        item->cbGerarCIAP->click();
        EXPECT_TRUE(i.field(u"NUMERO_PARCELA_CIAP_BEM"_s).isNull());
        EXPECT_EQ(item->cbNumeroParcela->currentIndex(), 0);
    });
    banco().execute(u"DELETE FROM tulva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 127011"_s);
}

} // namespace
} // namespace tulva::test
