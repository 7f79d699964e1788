// The entry-item window headless on real PostgreSQL, opened through the base's record operations
// on the detail window's Q_Item_Entrada, over the seeds notas_entrada and itens_entrada.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "frame/Recusa.h"
#include "frame/TF_PesquisaGlobal2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>

#include <functional>

namespace tulva::test {
namespace {

using namespace Qt::StringLiterals;

TEST_F(JanelaItemEntrada, TheDetailWindowMakesTheItemWindowOnceInItsSlot)
{
    EXPECT_EQ(item->windowTitle(), u"Detalhes Item Entrada"_s);
    EXPECT_EQ(&item->Detalhe(), static_cast<entry_notes::ItensNotaEntrada*>(detalhe));
    EXPECT_EQ(item->parentWidget(), detalhe);
    // Every sub-window's slot is filled: the rules' view, the distribution lines' cost-object
    // window, the withholding's processes and the import additions are there; the trip expenses'
    // button follows the distribution's delete button, but is no longer marked as missing.
    for (QPushButton* b : {item->btnRegrasImposto, item->b_add_obj_custo_empenho, item->b_modify_obj_custo_empenho,
                           item->btnProcessos, item->b_AdicionaAdicao})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_NE(item->btnDespesa->toolTip(), u"Ainda não disponível"_s);
}

// Each opening: what it enables by situation and import, the value-less category, the tabs and
// the height they give, and the window's place.
TEST_F(JanelaItemEntrada, EachOpeningCaseLaysTheWindowOut)
{
    struct Caso {
        const char* nome;
        int nota, item;
        bool novoEGrava, codigoHabilitado, quantidadeEditavel, caixas, abaPatrimonio, abaLote, abaImportacao;
        int altura;
    };
    const Caso casos[] = {
        // A new item of an open note: the code typed first; the asset tab of the category.
        {"new", 12701, 0, true, true, true, true, true, false, false, 742},
        {"edit", 12701, 127011, true, true, true, true, true, false, false, 742},
        // A cancelled note keeps New and Save and changes no lock (what the last showing left);
        // a closed one loses them and locks the upper part.
        {"cancelled", 12704, 127041, true, true, true, true, true, false, false, 742},
        {"closed", 12702, 127021, false, true, false, true, true, false, false, 742},
        // An imported note: the purchase quantity locked (its unit, boxes and IPI value open).
        {"import", 12703, 127031, true, true, false, true, true, false, false, 742},
        // No stock, no purchase order, no bulletin: no tab, the short window.
        {"valueless", 12705, 127051, true, true, false, false, false, false, false, 515},
        // Origin "R" under a revaluation category with import: batches, assets, import.
        // (its upper panel locked: nothing but the batches' validity is changed)
        {"revaluation", 12706, 127061, true, false, false, false, true, true, true, 742},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        AbreItem(c.nota, c.item, [&] {
            EXPECT_EQ(item->B_Novo->isEnabled(), c.novoEGrava);
            EXPECT_EQ(item->B_Grava->isEnabled(), c.novoEGrava);
            EXPECT_EQ(item->Novo1->isEnabled(), c.novoEGrava);
            EXPECT_EQ(item->DBEdit1->isEnabled(), c.codigoHabilitado);
            EXPECT_EQ(item->DBEdit13->isEnabled() && !item->DBEdit13->isReadOnly(), c.quantidadeEditavel);
            EXPECT_EQ(!item->DBEdit19->isHidden(), c.caixas);
            EXPECT_EQ(AbaVisivel(item->PageControl1, item->TabSheet1), c.abaPatrimonio);
            EXPECT_EQ(AbaVisivel(item->PageControl1, item->TabLoteValidade), c.abaLote);
            EXPECT_EQ(AbaVisivel(item->PageControl1, item->TS_Importacao), c.abaImportacao);
            EXPECT_EQ(item->height(), c.altura);
            // The national layout: the credit boxes, the ICMS tab active, no IVA.
            EXPECT_FALSE(item->cbIcms->isHidden());
            EXPECT_FALSE(AbaVisivel(item->PageControl4, item->TabIVA));
            EXPECT_EQ(item->PageControl4->currentWidget(), item->TabSheet10);
            EXPECT_EQ(item->GroupBox2->height(), 89);
            EXPECT_FALSE(item->GroupBox1->isHidden());
            ConfereLugar();
        });
    }
}

// A note awaiting analysis ("O") loses New and Save; a denied one ("R") keeps them, as a cancelled one.
TEST_F(JanelaItemEntrada, AwaitingAnalysisAndDeniedNotesOpenTheirItems)
{
    const struct {
        const char* situacao;
        bool novoEGrava;
    } casos[] = {{"O", false}, {"R", true}};
    // The note is given back cancelled whatever happens.
    const auto devolve = qScopeGuard([&] {
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 12704"_s);
        console->btnLocalizaClick();
    });
    for (const auto& c : casos) {
        SCOPED_TRACE(c.situacao);
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = :s WHERE sequencial_nota_entrada = 12704"_s,
                        {{u"s"_s, QString::fromLatin1(c.situacao)}});
        console->btnLocalizaClick();
        AbreItem(12704, 127041, [&] {
            EXPECT_EQ(item->B_Novo->isEnabled(), c.novoEGrava);
            EXPECT_EQ(item->B_Grava->isEnabled(), c.novoEGrava);
            EXPECT_EQ(item->Novo1->isEnabled(), c.novoEGrava);
        });
    }
}

TEST_F(JanelaItemEntrada, TheStateIsLoadedFromTheEditedRow)
{
    AbreItem(12701, 127011, [&] {
        const entry_notes::items::EstadoItemEntrada& e = item->Estado();
        EXPECT_DOUBLE_EQ(e.valorTotal.antigo, 500.0);
        EXPECT_DOUBLE_EQ(e.valorTotal.novo, 500.0);
        EXPECT_DOUBLE_EQ(e.quantidade.antigo, 25.0);
        EXPECT_DOUBLE_EQ(e.qtdeCaixas.antigo, 5.0);
        EXPECT_DOUBLE_EQ(e.valorUnitario.antigo, 20.0);
        EXPECT_EQ(e.sitTrib.antigo, u"000"_s);
        EXPECT_DOUBLE_EQ(e.totalItem.antigo, 500.0);
        EXPECT_EQ(e.unidadeMedidaOld, u"KG"_s);
        EXPECT_TRUE(e.executaVerificaSituacao);
        EXPECT_TRUE(e.validaBaseCiap);
        EXPECT_EQ(e.operacaoControlePatrimonial, QChar(u'A'));
        // The units the material converts into, by code.
        ASSERT_EQ(item->Q_Unidade->recordCount(), 2);
        item->Q_Unidade->first();
        EXPECT_EQ(item->Q_Unidade->field(u"CODIGO_UNIDADE_MEDIDA"_s).asString(), u"CX"_s);
        // "A": the initial asset code shown and open (the item has none), the revaluation's hidden.
        EXPECT_FALSE(item->DBEdit34->isHidden());
        EXPECT_TRUE(item->DBEdit34->isEnabled());
        EXPECT_TRUE(item->DBEdit29->isHidden());
        EXPECT_TRUE(AbaVisivel(item->PageControl3, item->TabSheet9));
    });
    // A new item starts its total from 0.
    AbreItem(12701, 0, [&] { EXPECT_DOUBLE_EQ(item->Estado().totalItem.antigo, 0.0); });
}

TEST_F(JanelaItemEntrada, AValuelessCategoryOpensItsItemsWithZeros)
{
    AbreItem(12705, 127051, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        for (const char* c : {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                              "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"})
            EXPECT_DOUBLE_EQ(i.field(QString::fromLatin1(c)).asFloat(), 0.0) << c;
        for (QWidget* w : {static_cast<QWidget*>(item->DBEdit13), static_cast<QWidget*>(item->DBEdit3)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        // The discount edits follow the note's discount afterwards, and the code the distribution.
        EXPECT_TRUE(item->DBEdit12->isEnabled());
        EXPECT_TRUE(item->DBEdit1->isEnabled());
    });
    // Nothing reached the table: the zeros were the row's, discarded with it.
    EXPECT_DOUBLE_EQ(banco().scalar(u"SELECT quantidade_conversao FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127051"_s).toDouble(), 3.0);
}

TEST_F(JanelaItemEntrada, AStockItemOpenedAfterAValuelessNoteKeepsItsValues)
{
    // The value-less note first: its category's flags must not carry over to the next note opened.
    AbreItem(12705, 127051, [] {});
    const char* const colunas[] = {"QUANTIDADE_CAIXA", "QUANTIDADE_CONVERSAO", "QUANTIDADE_UND", "VALOR_UNITARIO_ITEM",
                                   "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM"};
    const platform::Result guardado = banco().exec(
        u"SELECT quantidade_caixa, quantidade_conversao, quantidade_und, valor_unitario_item, percentual_desconto_item,"
        " valor_desconto_item FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s);
    ASSERT_EQ(guardado.rowCount(), 1);
    AbreItem(12701, 127011, [&] {
        EXPECT_EQ(detalhe->FlagsItens().Estoque, 1);
        platform::Query& i = *detalhe->Q_Item_Entrada;
        for (int c = 0; c < 6; ++c)
            EXPECT_DOUBLE_EQ(i.field(QString::fromLatin1(colunas[c])).asFloat(), platform::valueOrZero(guardado.value(0, c)))
                << colunas[c];
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_UNITARIO_ITEM"_s).asFloat(), 20.0);
        for (QWidget* w : {static_cast<QWidget*>(item->DBEdit13), static_cast<QWidget*>(item->DBEdit3)})
            EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    });
}

TEST_F(JanelaItemEntrada, AnImportedNoteLeavesOnlyUnitBoxesAndIpiValue)
{
    AbreItem(12703, 127031, [&] {
        for (platform::DBEdit* e : {item->DBEdit13, item->DBEdit3, item->DBEdit11, item->DBEdit14})
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        for (platform::DBEdit* e : {item->DBEdit19, item->DBEdit15})
            EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
        EXPECT_TRUE(item->DBLookupComboBox1->isEnabled());
    });
}

TEST_F(JanelaItemEntrada, OriginRChangesOnlyTheBatchValidity)
{
    AbreItem(12706, 127061, [&] {
        EXPECT_EQ(item->Upd_LoteValidade->modifySql, QString::fromUtf8(entry_notes::items::ModificaLote(u"R"_s)));
        EXPECT_TRUE(item->Upd_LoteValidade->modifySql.contains(u"SET data_validade = :DATA_VALIDADE"_s));
        const QList<platform::GridColumn> colunas = item->DBGrid2->columns();
        for (int i = 0; i < colunas.size(); ++i) EXPECT_EQ(colunas[i].readOnly, colunas[i].fieldName != u"DATA_VALIDADE") << i;
        EXPECT_FALSE(item->Panel1->isEnabled());
        EXPECT_FALSE(item->b_AdicionaLote->isEnabled());
        EXPECT_FALSE(item->b_ExcluiLote->isEnabled());
        EXPECT_TRUE(item->b_ModificaLote->isEnabled());
        EXPECT_EQ(item->Q_LoteValidade->recordCount(), 2);
        EXPECT_DOUBLE_EQ(item->Q_TotalLote->field(u"QUANTIDADE"_s).asFloat(), 4.0);
        // "R": the asset code and the location's cost object open, the initial code hidden.
        EXPECT_TRUE(item->DBEdit34->isHidden());
        EXPECT_FALSE(item->DBEdit29->isHidden());
        EXPECT_TRUE(item->DBEdit23->isEnabled());
        EXPECT_FALSE(AbaVisivel(item->PageControl3, item->TabSheet9));
    });
    // Any other origin writes the whole batch row.
    AbreItem(12701, 127011, [&] {
        EXPECT_TRUE(item->Upd_LoteValidade->modifySql.contains(u"numero_lote_fabrica = :NUMERO_LOTE_FABRICA"_s));
        EXPECT_TRUE(item->Panel1->isEnabled());
    });
}

TEST_F(JanelaItemEntrada, The5860LayoutShowsTheIvaTabWithoutCreditBoxes)
{
    const QVariant paisAntes = banco().scalar(u"SELECT codigo_pais_empresa FROM tulva.config_tulva"_s);
    banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860"_s);
    console->Q_ConfigTulva().close();
    console->Q_ConfigTulva().open();
    AbreItem(12701, 127011, [&] {
        for (QWidget* c : {item->cbIcms, item->cbIpi, item->cbPis, item->cbCofins, item->CBICMSST, item->cbxDifAliquota})
            EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
        EXPECT_TRUE(AbaVisivel(item->PageControl4, item->TabIVA));
        EXPECT_EQ(item->PageControl4->currentWidget(), item->TabIVA);
        for (QWidget* aba : {item->TabSheet10, item->TSICMSST, item->TabSheet12, item->TabSheet13, item->TabSheet14})
            EXPECT_FALSE(AbaVisivel(item->PageControl4, aba)) << aba->objectName().toStdString();
        EXPECT_EQ(item->GroupBox2->height(), 45);
        EXPECT_EQ(item->height(), 742);
        ConfereLugar();
    });
    banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"_s, {{u"p"_s, paisAntes}});
    console->Q_ConfigTulva().close();
    console->Q_ConfigTulva().open();
}

TEST_F(JanelaItemEntrada, AMovedWindowComesBackToTheScreenEdges)
{
    AbreItem(12701, 127011, [&] {
        const QRect tela = item->screen()->availableGeometry();
        item->move(-25, -25);
        EXPECT_EQ(item->pos(), QPoint(0, 0));
        item->move(tela.right(), 0);
        EXPECT_EQ(item->x(), std::max(0, tela.x() + tela.width() - item->frameSize().width()));
    });
}

TEST_F(JanelaItemEntrada, TheNoteDiscountEditFollowsTheItemsDiscounts)
{
    AbreItem(12701, 127011, [&] {
        QWidget* descontoNota = detalhe->CampoDescontoNota();
        item->configurarCampoDesconto(0, 0, u"N"_s);
        EXPECT_TRUE(descontoNota->isEnabled());
        // A discount of the item being typed closes the note's discount and, with "S", is the note's.
        item->configurarCampoDesconto(127011, 7.5, u"S"_s);
        EXPECT_FALSE(descontoNota->isEnabled());
        EXPECT_DOUBLE_EQ(console->Q_Nota_Entrada().field(u"DESCONTOS"_s).asFloat(), 7.5);
        // With the note's own discount the item's discount edits are off.
        item->ExecutaFormShow();
        EXPECT_TRUE(item->DBEdit12->isEnabled()); // the note-discount edit is off: the item's are on
        // The note-discount edit on with a discount on the note: the item's discount edits are off.
        item->configurarCampoDesconto(0, 0, u"N"_s);
        ASSERT_TRUE(descontoNota->isEnabled());
        ASSERT_DOUBLE_EQ(console->Q_Nota_Entrada().field(u"DESCONTOS"_s).asFloat(), 7.5);
        item->ExecutaFormShow();
        EXPECT_FALSE(item->DBEdit12->isEnabled());
        EXPECT_FALSE(item->DBEdit17->isEnabled());
    });
}

// ---- saving, new item, exit and closing

// What the save, the close and the batch tab change in the tables, given back after each test.
class FechamentoItemEntrada : public JanelaItemEntrada {
protected:
    void TearDown() override
    {
        for (const char* sql : {
                 "UPDATE tulva_mat.item_entrada SET quantidade_caixa = 5 WHERE sequencial_item_entrada = 127011",
                 "UPDATE tulva_mat.item_entrada SET quantidade_und = 4 WHERE sequencial_item_entrada = 127061",
                 "UPDATE tulva_fis.bem SET codigo_objeto_custo = NULL WHERE sequencial_item_entrada = 127011",
                 "DELETE FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127012",
                 "DELETE FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127061 AND id_lote_validade NOT IN (127061, 127062)",
                 "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12701 AND sequencial_item_entrada NOT IN (127011, 127012)"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    double Caixas() { return banco().scalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s).toDouble(); }
    QStringList ObjetosBens()
    {
        const platform::Result r = banco().exec(
            u"SELECT COALESCE(CAST(codigo_objeto_custo AS text), '-') FROM tulva_fis.bem WHERE sequencial_item_entrada = 127011 ORDER BY id_bem"_s);
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
};

// The locations (2, 1, 1 of the four assets, 4 against the purchase quantity of 25) confirmed, then
// the unsaved-data question: Yes saves the row and the assets' cost objects in one unit; No and
// Cancel leave every asset as it was, Cancel keeping the window open.
TEST_F(FechamentoItemEntrada, TheQuestionYesSavesRowAndAssetsNoAndCancelTouchNothing)
{
    const struct {
        QMessageBox::StandardButton resposta;
        bool aberta;
        double caixas;
        QStringList objetos;
    } casos[] = {
        {QMessageBox::Cancel, true, 5, {"-", "-", "-", "-"}},
        {QMessageBox::No, false, 5, {"-", "-", "-", "-"}},
        {QMessageBox::Yes, false, 6, {"12701", "12701", "12702", "12703"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(int(c.resposta));
        const int antes = roteiro.messages().size();
        AbreItem(12701, 127011, [&] {
            detalhe->Q_Item_Entrada->field(u"QUANTIDADE_CAIXA"_s).setValue(6);
            roteiro.answer(QMessageBox::Yes);
            roteiro.answer(c.resposta);
            item->B_Sair->click();
            EXPECT_EQ(item->isVisible(), c.aberta);
        });
        const QStringList textos = roteiro.texts().mid(antes, 2);
        ASSERT_EQ(textos.size(), 2);
        EXPECT_TRUE(textos[0].startsWith(u"A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo"_s)) << textos[0].toStdString();
        EXPECT_EQ(textos[1], u"Dados alterados. Deseja gravar o registro?"_s);
        EXPECT_DOUBLE_EQ(Caixas(), c.caixas);
        EXPECT_EQ(ObjetosBens(), c.objetos);
    }
}

TEST_F(FechamentoItemEntrada, LocationsNotConfirmedKeepTheWindowOpenAsking)
{
    AbreItem(12701, 127011, [&] {
        roteiro.answer(QMessageBox::No);
        item->B_Sair->click();
        EXPECT_TRUE(item->isVisible());
    });
    EXPECT_EQ(ObjetosBens(), QStringList({"-", "-", "-", "-"}));
}

// Locations summing above the purchase quantity (4 against 3) ask as well; not confirmed, the
// window stays open and no asset changes.
TEST_F(FechamentoItemEntrada, LocationsAboveTheQuantityAskAsWell)
{
    AbreItem(12701, 127011, [&] {
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_CONVERSAO"_s).setValue(3);
        roteiro.answer(QMessageBox::No);
        item->B_Sair->click();
        EXPECT_TRUE(item->isVisible());
        EXPECT_TRUE(roteiro.texts().last().startsWith(u"A soma das quantidades informada na aba Patrimônio->Localização->Objeto Custo"_s))
            << roteiro.texts().last().toStdString();
    });
    EXPECT_EQ(ObjetosBens(), QStringList({"-", "-", "-", "-"}));
}

TEST_F(FechamentoItemEntrada, SaveWritesTheRowWithTheAssetsAndCloses)
{
    AbreItem(12701, 127011, [&] {
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_CAIXA"_s).setValue(6);
        roteiro.answer(QMessageBox::Yes); // the locations
        item->B_Grava->click();
        EXPECT_FALSE(item->isVisible());
    });
    EXPECT_DOUBLE_EQ(Caixas(), 6);
    EXPECT_EQ(ObjetosBens(), QStringList({"12701", "12701", "12702", "12703"}));
}

TEST_F(FechamentoItemEntrada, ARetentionWithoutTaxAndServiceTypeIsNotSaved)
{
    AbreItem(12701, 127011, [&] {
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_CAIXA"_s).setValue(6);
        item->chkPossuiContribuicao->setChecked(true);
        item->B_Grava->click();
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(roteiro.texts().last(),
                  u"Atenção! Esta Nota exige que seja informado o Tipo Imposto e Tipo Serviço do item da Nota de Entrada!"_s);
    });
    EXPECT_DOUBLE_EQ(Caixas(), 5);
}

// Yes to the unsaved-data question on a row its before-post refuses inside the save's unit (as the
// item rows' checks do): the window stays open on the row, nothing is written.
TEST_F(FechamentoItemEntrada, YesOnARefusedRowKeepsTheWindowAndTheRow)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& itens = *detalhe->Q_Item_Entrada;
        itens.beforePost = [](platform::Dataset&) { frame::LevantaRecusa({u"Item recusado"_s}); };
        itens.field(u"QUANTIDADE_CAIXA"_s).setValue(6);
        roteiro.answer(QMessageBox::Yes); // the locations
        roteiro.answer(QMessageBox::Yes); // save the changed row
        item->B_Sair->click();
        itens.beforePost = nullptr;
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(roteiro.texts().last(), u"Item recusado"_s);
        EXPECT_EQ(itens.state(), platform::DatasetState::Edit);
        EXPECT_DOUBLE_EQ(itens.field(u"QUANTIDADE_CAIXA"_s).asFloat(), 6.0);
        EXPECT_EQ(itens.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).value().toInt(), 127011);
    });
    EXPECT_DOUBLE_EQ(Caixas(), 5);
    EXPECT_EQ(ObjetosBens(), QStringList({"-", "-", "-", "-"}));
}

TEST_F(FechamentoItemEntrada, NewSavesTheItemAndStartsAnotherWithItsCodeOpen)
{
    AbreItem(12701, 127011, [&] {
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_CAIXA"_s).setValue(6);
        detalhe->Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).readOnly = true;
        item->b_fornecedor->setEnabled(false);
        item->B_Novo->click();
        EXPECT_EQ(detalhe->Q_Item_Entrada->state(), platform::DatasetState::Insert);
        EXPECT_FALSE(item->Estado().novo);
        EXPECT_FALSE(detalhe->Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).readOnly);
        EXPECT_TRUE(item->b_fornecedor->isEnabled());
        EXPECT_TRUE(item->DBEdit11->isEnabled());
        EXPECT_DOUBLE_EQ(item->Estado().totalItem.antigo, 0.0);
    });
    EXPECT_DOUBLE_EQ(Caixas(), 6);
}

TEST_F(FechamentoItemEntrada, NoOnANewItemDiscardsIt)
{
    AbreItem(12701, 0, [&] {
        detalhe->Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).setValue(12701);
        roteiro.answer(QMessageBox::No);
        item->B_Sair->click();
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(detalhe->Q_Item_Entrada->recordCount(), 2);
    });
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12701"_s).toInt(), 2);
}

// The close's checks still run (the locations are confirmed); the unsaved-data question is not asked.
TEST_F(FechamentoItemEntrada, ExitOnAClosedNoteClosesUnasked)
{
    AbreItem(12702, 127021, [&] {
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_CAIXA"_s).setValue(9);
        const int antes = roteiro.messages().size();
        item->B_Sair->click();
        EXPECT_FALSE(item->isVisible());
        EXPECT_FALSE(roteiro.texts().mid(antes).contains(u"Dados alterados. Deseja gravar o registro?"_s));
    });
    EXPECT_DOUBLE_EQ(banco().scalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127021"_s).toDouble(), 1);
}

// Batches: in agreement the window closes and the empty batches go; out of agreement it stays.
TEST_F(FechamentoItemEntrada, ClosingChecksTheBatchesAgainstTheStockQuantity)
{
    banco().execute(u"INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, lote, quantidade) VALUES (127063, 127061, 'L-0', 0)"_s);
    AbreItem(12706, 127061, [&] {
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_UND"_s).setValue(5);
        item->B_Sair->click();
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(roteiro.texts().last(), u"Quantidade da Nota divergente da Quantidade do Lote!"_s);
        EXPECT_NE(detalhe->Q_Item_Entrada->state(), platform::DatasetState::Browse);
        detalhe->Q_Item_Entrada->field(u"QUANTIDADE_UND"_s).setValue(4);
        roteiro.answer(QMessageBox::No);
        item->B_Sair->click();
        EXPECT_FALSE(item->isVisible());
    });
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127061"_s).toInt(), 2);
}

// The batch tab of an item without batches proposes its reception's, in a unit of their own, once.
TEST_F(FechamentoItemEntrada, TheBatchTabProposesTheReceptionsBatchesOnce)
{
    AbreItem(12701, 127012, [&] {
        ASSERT_TRUE(AbaVisivel(item->PageControl1, item->TabLoteValidade));
        item->PageControl1->setCurrentWidget(item->TabSheet1);
        item->PageControl1->setCurrentWidget(item->TabLoteValidade);
        ASSERT_EQ(item->Q_LoteValidade->recordCount(), 2);
        EXPECT_DOUBLE_EQ(item->Q_TotalLote->field(u"QUANTIDADE"_s).asFloat(), 2.0);
        item->PageControl1->setCurrentWidget(item->TabSheet1);
        item->PageControl1->setCurrentWidget(item->TabLoteValidade);
        EXPECT_EQ(item->Q_LoteValidade->recordCount(), 2);
    });
    // Committed apart from the item, which was left unsaved.
    EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127012"_s).toInt(), 2);
}

TEST_F(JanelaItemEntrada, TheFuelColumnsFollowTheMaterialAndTheCategory)
{
    AbreItem(12706, 127061, [&] {
        const auto visivel = [&](const char* campo) {
            for (const platform::GridColumn& c : item->DBGrid1->columns())
                if (c.fieldName == QString::fromLatin1(campo)) return c.visible;
            return false; // a hidden column is not among those the grid shows
        };
        const struct { int material; bool combustivel; } casos[] = {{12705, true}, {12703, false}, {12701, false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.material);
            detalhe->Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).setValue(c.material);
            EXPECT_EQ(item->MaterialFamiliaCombustivel(), c.combustivel);
            item->TabSheet2Show();
            EXPECT_EQ(visivel("QUANTIDADE_COMBUSTIVEL"), c.combustivel);
            EXPECT_EQ(visivel("KM_ATUAL"), c.combustivel);
            EXPECT_FALSE(visivel("NUM_OS_SERVICO"));
        }
    });
}

// ---- the material, the supplier's code, the unit and the unit value

TEST_F(JanelaItemEntrada, TheMaterialExitLoadsTheMaterialOrRefusesIt)
{
    const struct {
        QVariant material;
        const char* mensagem;
        QString nome, ncm;
        QVariant almoxarifado;
        bool aplicacaoDireta, abaLote;
    } casos[] = {
        // Its own room is company 82's: the lowest active one of the company is proposed.
        {12701, nullptr, u"Caixa de papelão 20 kg"_s, u"39231090"_s, 12702, false, false},
        {12702, nullptr, u"Manutenção de câmara fria"_s, {}, 12701, true, false},
        {12703, nullptr, u"Tempero para embutidos"_s, {}, 12701, false, true},
        {12704, "Código informado pertence a um material Bloqueado, verifique!", u"Filme plástico descontinuado"_s, {}, 12701, false, false},
        {12707, "Este material não possui almoxarifado !", u"Material sem almoxarifado"_s, {}, {}, false, false},
        {99999, "Código Informado não é um material cadastrado!", {}, {}, {}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.material.toInt());
        AbreItem(12701, 0, [&] {
            platform::Query& i = *detalhe->Q_Item_Entrada;
            const int antes = roteiro.messages().size();
            i.field(u"CODIGO_MATERIAL"_s).setValue(c.material);
            item->DBEdit1Exit();
            const QStringList textos = roteiro.texts().mid(antes);
            if (c.mensagem) {
                ASSERT_EQ(textos.size(), 1);
                EXPECT_EQ(textos[0], QString::fromUtf8(c.mensagem));
            } else {
                EXPECT_TRUE(textos.isEmpty()) << textos.join(u" | ").toStdString();
            }
            EXPECT_EQ(i.field(u"NOME_MATERIAL"_s).asString(), c.nome);
            if (!c.ncm.isEmpty()) { EXPECT_EQ(i.field(u"NCM"_s).asString(), c.ncm); }
            EXPECT_EQ(i.field(u"CODIGO_ALMOXARIFADO"_s).value().toInt(), c.almoxarifado.toInt());
            EXPECT_EQ(i.field(u"APLICACAO_DIRETA"_s).asInteger() == 1, c.aplicacaoDireta);
            if (c.aplicacaoDireta) { EXPECT_FALSE(item->cbTipoAplicacao->isEnabled()); }
            EXPECT_EQ(AbaVisivel(item->PageControl1, item->TabLoteValidade), c.abaLote);
        });
    }
}

TEST_F(JanelaItemEntrada, AMaterialFromTheSuppliersCodeLoadsAlike)
{
    AbreItem(12701, 0, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        item->Edit1->setText(u"PAP-20"_s);
        item->Edit1Exit();
        EXPECT_EQ(i.field(u"CODIGO_MATERIAL"_s).value().toInt(), 12701);
        EXPECT_EQ(i.field(u"CODIGO_MATERIAL_FORNECEDOR"_s).asString(), u"PAP-20"_s);
        // The same load as the material code's: the NCM and the stock room.
        EXPECT_EQ(i.field(u"NCM"_s).asString(), u"39231090"_s);
        EXPECT_EQ(i.field(u"CODIGO_ALMOXARIFADO"_s).value().toInt(), 12702);
        // A code the supplier has not registered is kept as typed after its message.
        const int antes = roteiro.messages().size();
        item->Edit1->setText(u"OUT-01"_s);
        item->Edit1Exit();
        EXPECT_EQ(roteiro.texts().mid(antes), QStringList{u"Código Material Fornecedor não Cadastrado !"_s});
        EXPECT_EQ(i.field(u"CODIGO_MATERIAL_FORNECEDOR"_s).asString(), u"OUT-01"_s);
        EXPECT_EQ(i.field(u"CODIGO_MATERIAL"_s).value().toInt(), 12701);
    });
}

TEST_F(JanelaItemEntrada, TheMaterialLookupPaintsBlockedRowsAndLoadsTheChoice)
{
    AbreItem(12701, 0, [&] {
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            platform::DBGrid* g = p->DBGrid1;
            const int coluna = g->columnOfField(u"Situação"_s);
            bool pintou = false;
            for (int r = 0; r < g->model()->rowCount(); ++r) {
                const QModelIndex i = g->model()->index(r, coluna);
                const QColor cor = g->model()->data(i, Qt::ForegroundRole).value<QBrush>().color();
                if (g->model()->data(i, Qt::DisplayRole).toString() == u"Bloqueado") {
                    EXPECT_EQ(cor, QColor(Qt::red));
                    pintou = true;
                }
            }
            EXPECT_TRUE(pintou);
            EXPECT_TRUE(p->Query->locate(u"Código"_s, 12703));
            return int(QDialog::Accepted);
        });
        item->b_fornecedor->click();
        EXPECT_EQ(detalhe->Q_Item_Entrada->field(u"CODIGO_MATERIAL"_s).value().toInt(), 12703);
        EXPECT_EQ(detalhe->Q_Item_Entrada->field(u"NOME_MATERIAL"_s).asString(), u"Tempero para embutidos"_s);
        EXPECT_TRUE(AbaVisivel(item->PageControl1, item->TabLoteValidade));
    });
}

// F3 in the material code opens the lookup while its button is enabled, and nothing otherwise.
TEST_F(JanelaItemEntrada, F3InTheCodeClicksTheLookupOnlyWhileItsButtonIsEnabled)
{
    AbreItem(12701, 0, [&] {
        int pesquisas = 0;
        const auto f3 = [&] {
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
            QCoreApplication::sendEvent(item->DBEdit1, &tecla);
        };
        roteiro.onModal([&](QDialog& d) {
            EXPECT_NE(qobject_cast<frame::TF_PesquisaGlobal2*>(&d), nullptr);
            ++pesquisas;
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(item->b_fornecedor->isEnabled());
        f3();
        EXPECT_EQ(pesquisas, 1);
        item->b_fornecedor->setEnabled(false);
        f3();
        EXPECT_EQ(pesquisas, 1);
        item->b_fornecedor->setEnabled(true);
    });
}

// A unit chosen in the combo from the material's units is written to the item; a key released
// in the combo keeps it.
TEST_F(JanelaItemEntrada, AUnitChosenInTheComboIsWrittenToTheItem)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        ASSERT_EQ(i.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString(), u"KG"_s);
        platform::DBLookupComboBox* combo = item->DBLookupComboBox1;
        const int cx = combo->findData(u"CX"_s);
        ASSERT_GE(cx, 0);
        combo->setCurrentIndex(cx);
        emit combo->activated(cx);
        EXPECT_EQ(i.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString(), u"CX"_s);
        QKeyEvent solta(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(combo, &solta);
        EXPECT_EQ(i.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString(), u"CX"_s);
    });
}

TEST_F(JanelaItemEntrada, AChangedUnitValueClearsTheReleasedValues)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        // Every released box: the ICMS base, the ICMS, IPI, COFINS, PIS and ISS values, the exempted ICMS.
        const char* const caixas[] = {"TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
                                      "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_ISS1",
                                      "LIBERA_VALOR_DESONERACAO1"};
        for (const char* c : caixas) i.field(QString::fromLatin1(c)).setValue(1);
        i.field(u"VALOR_UNITARIO_ITEM"_s).setValue(20.0);
        item->DBEdit3Exit();
        for (const char* c : caixas) EXPECT_EQ(i.field(QString::fromLatin1(c)).asInteger(), 1) << c;
        i.field(u"VALOR_UNITARIO_ITEM"_s).setValue(21.0);
        item->DBEdit3Exit();
        for (const char* c : caixas) EXPECT_EQ(i.field(QString::fromLatin1(c)).asInteger(), 0) << c;
        EXPECT_DOUBLE_EQ(item->Estado().valorUnitario.novo, 21.0);
    });
}

// The unit cost over the note's complement chain: item 127011 (25 kg, goods 500.00) alone, then
// with note 12707 complementing 12701 (its row of the material: goods 50.00, no stock quantity),
// then with the two notes complementing each other in a circle.
TEST_F(JanelaItemEntrada, UnitCostOverTheComplementChain)
{
    const auto limpa = qScopeGuard([&] {
        banco().execute(u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12707"_s);
        banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12707"_s);
        banco().execute(u"UPDATE tulva_mat.nota_entrada SET nota_complemento = NULL, serie_complemento = NULL WHERE sequencial_nota_entrada = 12701"_s);
    });
    double sozinho = 0, comComplemento = 0, emCirculo = 0;
    const auto custo = [&](double& valor, bool creditaIcms) {
        AbreItem(12701, 127011, [&] {
            platform::Query& i = *detalhe->Q_Item_Entrada;
            ASSERT_NE(i.state(), platform::DatasetState::Browse);
            i.field(u"CREDITA_ICMS"_s).setValue(creditaIcms ? 1 : 0);
            i.field(u"ICMS"_s).setValue(18.0);
            i.field(u"REDUCAO_ICMS"_s).setValue(0.0);
            item->Valor_Unitario();
            valor = i.field(u"VALOR_UNITARIO"_s).asFloat();
            EXPECT_DOUBLE_EQ(i.field(u"TOTAL_PRODUTOS_NOTA"_s).asFloat(), 520.0);
            EXPECT_DOUBLE_EQ(item->Estado().custoMedioUnit.novo, valor);
        });
    };
    custo(sozinho, true);
    EXPECT_DOUBLE_EQ(sozinho, (500.0 - 90.0) / 25.0);
    banco().execute(uR"(INSERT INTO tulva_mat.nota_entrada
           (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, codigo_fornecedor,
            sequencial_categoria_entrada, numero_categoria_nota_entrada, id_modelo_documento_efd, codigo_indice, data_emissao,
            data_entrada, total_produtos, frete, descontos, despesas_acessorias, valor_ipi, valor_total, importada,
            nota_complemento, serie_complemento)
           VALUES (12707, 81, 'M', 'A', 'NFE', '1', 12707, 4081, 12701, 12701, 8155, 1, timestamp '2026-12-02', current_date - 2,
                   50.00, 0, 0, 0, 0, 50.00, 0, 12701, '1'))"_s);
    banco().execute(uR"(INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
           codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und,
           valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item)
           VALUES (127071, 12707, 12701, 12702, 'KG', 'KG', 0, 0, 0, 0, 0, 50.00, 50.00, 0, 0))"_s);
    custo(comComplemento, false);
    EXPECT_DOUBLE_EQ(comComplemento, (500.0 + 50.0) / 25.0);
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET nota_complemento = 12707, serie_complemento = '1' WHERE sequencial_nota_entrada = 12701"_s);
    custo(emCirculo, false);
    EXPECT_DOUBLE_EQ(emCirculo, comComplemento) << "each note of the circle costed once";
}

// The discount percentage's exit: the goods value, the total and the unit cost follow, a changed
// percentage clears the released values but the exemption's; 100 % is refused with the warning.
TEST_F(JanelaItemEntrada, DiscountPercentageExitRecomputesTheItem)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        ASSERT_TRUE(item->DBEdit12->isEnabled() && !item->DBEdit12->isReadOnly());
        const char* const caixas[] = {"TRIBUTACAO_ALTERADA_MANUAL", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
                                      "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_ISS1"};
        for (const char* c : caixas) i.field(QString::fromLatin1(c)).setValue(1);
        i.field(u"LIBERA_VALOR_DESONERACAO1"_s).setValue(1);
        i.field(u"VALOR_IPI"_s).setValue(45.0);
        i.field(u"VALOR_ICMS_ST"_s).setValue(5.0);
        i.field(u"PERCENTUAL_DESCONTO_ITEM"_s).setValue(10.0);
        const int antes = roteiro.texts().size();
        item->DBEdit12Exit();
        EXPECT_EQ(roteiro.texts().size(), antes);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_MERCADORIA"_s).asFloat(), 450.0);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_TOTAL"_s).asFloat(), 500.0);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_UNITARIO"_s).asFloat(), (450.0 + 45.0 + 0.0) / 25.0);
        EXPECT_DOUBLE_EQ(item->Estado().totalItem.novo, 500.0);
        for (const char* c : caixas) EXPECT_EQ(i.field(QString::fromLatin1(c)).asInteger(), 0) << c;
        EXPECT_EQ(i.field(u"LIBERA_VALOR_DESONERACAO1"_s).asInteger(), 1);

        i.field(u"PERCENTUAL_DESCONTO_ITEM"_s).setValue(100.0);
        item->DBEdit12Exit();
        ASSERT_EQ(roteiro.texts().size(), antes + 1);
        EXPECT_EQ(roteiro.texts().last(), u"O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."_s);
        EXPECT_DOUBLE_EQ(i.field(u"PERCENTUAL_DESCONTO_ITEM"_s).asFloat(), 0.0);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_MERCADORIA"_s).asFloat(), 500.0);

        // A discount value above the total: warned, cleared, the goods value whole.
        i.field(u"VALOR_DESCONTO_ITEM"_s).setValue(600.0);
        item->Valor_Total_Item();
        EXPECT_EQ(roteiro.texts().size(), antes + 2);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_DESCONTO_ITEM"_s).asFloat(), 0.0);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_MERCADORIA"_s).asFloat(), 500.0);
    });
}

// The ICMS rate's exit: an unchanged rate leaves the released ICMS value, a changed one clears it.
TEST_F(JanelaItemEntrada, IcmsRateExitClearsTheReleasedValueWhenChanged)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        i.field(u"LIBERADO_VALOR_ICMS_NFE1"_s).setValue(1);
        i.field(u"ICMS"_s).setValue(item->Estado().aliq.antigo);
        item->DBEdit4Exit();
        EXPECT_EQ(i.field(u"LIBERADO_VALOR_ICMS_NFE1"_s).asInteger(), 1);
        EXPECT_DOUBLE_EQ(i.field(u"VALOR_UNITARIO"_s).asFloat(), 20.0);
        i.field(u"ICMS"_s).setValue(item->Estado().aliq.antigo + 7);
        item->DBEdit4Exit();
        EXPECT_EQ(i.field(u"LIBERADO_VALOR_ICMS_NFE1"_s).asInteger(), 0);
    });
}

// Under a special regime "090" opens the rate for typing, unless the automatic taxes set it.
TEST_F(JanelaItemEntrada, IcmsRateExitOpensTheRateOf090UnlessTheTaxesAreAutomatic)
{
    const auto desfaz = qScopeGuard([&] {
        banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET possui_regime_especial = 0 WHERE numero = 12701"_s);
    });
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET possui_regime_especial = 1 WHERE numero = 12701"_s);
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        i.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"090"_s);
        for (const bool automatico : {true, false}) {
            SCOPED_TRACE(automatico);
            item->DBEdit4->setEnabled(false);
            item->ImpostoEntradaAutomatico(automatico);
            item->DBEdit4Exit();
            EXPECT_EQ(item->DBEdit4->isEnabled(), !automatico);
        }
        item->ImpostoEntradaAutomatico(false);
    });
}

// The rate differential of an open note's item either way round, and the material's unit products.
TEST_F(JanelaItemEntrada, RateDifferentialAndUnitProducts)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& i = *detalhe->Q_Item_Entrada;
        i.field(u"ALIQUOTA_ICMS_INTERNO"_s).setValue(12.0);
        i.field(u"ALIQUOTA_ESTADO_ORIGEM"_s).setValue(u"18"_s);
        item->AtualizaDiferencialAliquota();
        EXPECT_DOUBLE_EQ(i.field(u"DIFERENCIAL_ALIQUOTA"_s).asFloat(), 6.0);
        i.field(u"ALIQUOTA_ICMS_INTERNO"_s).setValue(18.0);
        i.field(u"ALIQUOTA_ESTADO_ORIGEM"_s).setValue(QVariant());
        item->AtualizaDiferencialAliquota();
        EXPECT_DOUBLE_EQ(i.field(u"DIFERENCIAL_ALIQUOTA"_s).asFloat(), 18.0);
        EXPECT_EQ(item->ContaProdutosUnidade(), 0) << "12701 has no product";
    });
    const auto desfaz = qScopeGuard([&] {
        banco().execute(u"UPDATE tulva_ven.produto SET quantidade_caixa = NULL, codigo_unidade_medida = NULL WHERE sequencial_produto = 127060"_s);
    });
    banco().execute(u"UPDATE tulva_ven.produto SET quantidade_caixa = 1, codigo_unidade_medida = 'UN' WHERE sequencial_produto = 127060"_s);
    AbreItem(12705, 127051, [&] { EXPECT_EQ(item->ContaProdutosUnidade(), 1); });
}

// The pictures of docs/entry_notes/: the national layout on an item with its assets, its batch tab,
// and the 5860 layout.
TEST_F(JanelaItemEntrada, PicturesOfTheItemWindow)
{
    const auto retrato = [&](QWidget* aba, const char* nome) {
        item->setGeometry(0, 0, 1100, 742);
        if (aba) item->PageControl1->setCurrentWidget(aba);
        test::SalvaRetrato(*item, QString::fromLatin1(nome));
    };
    AbreItem(12701, 127012, [&] { retrato(item->TabSheet1, "item-entrada.png"); });
    AbreItem(12701, 127011, [&] {
        item->pcPatrimonio->setCurrentWidget(item->TabSheet5);
        retrato(item->TabSheet1, "item-entrada-patrimonio.png");
    });
    AbreItem(12706, 127061, [&] { retrato(item->TabLoteValidade, "item-entrada-lote.png"); });
    const QVariant paisAntes = banco().scalar(u"SELECT codigo_pais_empresa FROM tulva.config_tulva"_s);
    banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860"_s);
    console->Q_ConfigTulva().close();
    console->Q_ConfigTulva().open();
    AbreItem(12701, 127011, [&] { retrato(nullptr, "item-entrada-5860.png"); });
    banco().execute(u"UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"_s, {{u"p"_s, paisAntes}});
    console->Q_ConfigTulva().close();
    console->Q_ConfigTulva().open();
}

} // namespace
} // namespace tulva::test
