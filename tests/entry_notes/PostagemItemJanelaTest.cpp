// The item post and the item deletes headless on real PostgreSQL, through the detail window's
// item query and the real item window: the row, the automatic tax summary beside the manual lines
// and the note's totals in one unit; a refusal and a failing regeneration leaving everything as it
// was; the selection deleted as one unit with its dependants; the DIFAL titles of the last item.
#include "JanelaItemEntradaSupport.h"

#include "frame/Recusa.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QComboBox>
#include <QScopeGuard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class PostagemItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "postagem_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12707"_s);
    }
    void TearDown() override
    {
        ApagaFalhas();
        for (const char* sql : {
                 "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada IN (12701, 12705, 12711)",
                 "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12707",
                 "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 12710",
                 "UPDATE tulva_mat.item_entrada SET quantidade_caixa = 1 WHERE sequencial_nota_entrada = 12711",
                 "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada IN (12701, 12703, 12705)",
                 "DELETE FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = 127015",
                 "DELETE FROM tulva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 127015",
                 "DELETE FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = 127015",
                 "DELETE FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 127015",
                 "DELETE FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127015",
                 "DELETE FROM tulva_mat.conta_corrente_estoque_ajuste WHERE id_conta_corrente_estoque_ajuste = 127015",
                 "UPDATE tulva_mat.item_entrada SET valor_unitario_item = 20.00, valor_unitario = 20.00, valor_mercadoria = 500.00, "
                 "valor_total = 500.00 WHERE sequencial_item_entrada = 127011",
                 "DELETE FROM tulva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 12705",
                 "DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 12705",
                 "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 12799",
                 "UPDATE tulva.config_tulva SET data_sistema_custo_ne = NULL",
                 "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (1270501, 1270502)",
                 "DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81",
                 "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12705 AND sequencial_item_entrada <> 127051",
                 "UPDATE tulva_mat.item_entrada SET sequencial_nota_entrada = 12705 WHERE sequencial_nota_entrada = -12705",
                 "DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 12705",
                 "DELETE FROM tulva_mat.item_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 12705",
                 "DELETE FROM tulva_mat.ordem_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 12705",
                 "UPDATE tulva_mat.item_entrada SET quantidade_caixa = 5, base_calculo_icms = NULL, icms = NULL, "
                 "valor_icms_nfe = NULL, codigo_situacao_tributaria = '000' WHERE sequencial_item_entrada = 127011",
                 "UPDATE tulva_fis.bem SET codigo_objeto_custo = NULL WHERE sequencial_item_entrada = 127011",
                 "DELETE FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada IN (127013, 127014)",
                 "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12701 AND sequencial_item_entrada NOT IN (127011, 127012)",
                 "UPDATE tulva_mat.item_entrada SET valor_icms_st = NULL, valor_frete = NULL, valor_imposto_importacao = NULL "
                 "WHERE sequencial_nota_entrada IN (12701, 12705)",
                 "UPDATE tulva_mat.nota_entrada SET substituicao_icms = NULL, frete = 0, valor_imposto_importacao = NULL "
                 "WHERE sequencial_nota_entrada IN (12701, 12705)"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    double Escalar(const QString& sql) { return banco().scalar(sql).toDouble(); }
    // The note's tax summary as "origin:tax:base:value" lines, in order.
    QStringList Resumo(int nota)
    {
        const platform::Result r = banco().exec(uR"(
            SELECT COALESCE(origem, 'A') || ':' || codigo_tipo_imposto || ':' || base_calculo || ':' || imposto_creditado
              FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = :nota
             ORDER BY origem, codigo_tipo_imposto, codigo_natureza_operacao)"_s,
                                                {{u"nota"_s, nota}});
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    }
    // The header's ICMS substitution, freight and import tax, and the same sums over its items.
    struct Somas {
        QString cabecalho, itens;
    };
    Somas SomasDaNota(int nota)
    {
        const platform::Result r = banco().exec(uR"(
            SELECT round(COALESCE(n.substituicao_icms, 0), 2) || ':' || round(COALESCE(n.frete, 0), 2) || ':'
                     || round(COALESCE(n.valor_imposto_importacao, 0), 2),
                   (SELECT round(COALESCE(sum(i.valor_icms_st), 0), 2) || ':' || round(COALESCE(sum(i.valor_frete), 0), 2) || ':'
                             || round(COALESCE(sum(i.valor_imposto_importacao), 0), 2)
                      FROM tulva_mat.item_entrada i WHERE i.sequencial_nota_entrada = n.sequencial_nota_entrada)
              FROM tulva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = :nota)"_s,
                                                {{u"nota"_s, nota}});
        return {r.value(0, 0).toString(), r.value(0, 1).toString()};
    }
    // Item 127011 given its ICMS ST, freight and import tax (the other item of the note has none).
    void SomasNoItem(platform::Query& itens)
    {
        // ST without credit, withheld before (format 1): its value kept.
        itens.field(u"FORMATO_ICMS_ST_RETIDO"_s).setValue(1);
        itens.field(u"VALOR_ICMS_ST_RETIDO"_s).setValue(7.5);
        itens.field(u"VALOR_ICMS_ST"_s).setValue(7.5);
        itens.field(u"VALOR_FRETE"_s).setValue(12);
        itens.field(u"VALOR_IMPOSTO_IMPORTACAO"_s).setValue(3.25);
    }
    void LinhaManual()
    {
        banco().execute(uR"(
            INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
                   base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem)
            VALUES (12701, 2, 1101, 100.00, 10, 10.00, 1, 'M'), (12701, 1, 1101, 999.00, 1, 9.99, 1, 'A'))"_s);
    }
    // Item 127011 given its ICMS: 500,00 at 12 %.
    void IcmsNoItem(platform::Query& itens)
    {
        itens.field(u"QUANTIDADE_CAIXA"_s).setValue(6);
        itens.field(u"BASE_CALCULO_ICMS"_s).setValue(500);
        itens.field(u"ICMS"_s).setValue(12);
        itens.field(u"VALOR_ICMS_NFE"_s).setValue(60);
    }
    // Two more items of note 12701 for the deletes, each with an import addition.
    void ItensParaExcluir()
    {
        banco().execute(uR"(
            INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
                   codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
                   valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, valor_desconto_item, codigo_situacao_tributaria,
                   codigo_natureza_operacao)
            VALUES (127013, 12701, 12701, 12702, 'KG', 'KG', 1, 1, 1, 1, 5.00, 5.00, 5.00, 5.00, 0, '000', 1101.0),
                   (127014, 12701, 12701, 12702, 'KG', 'KG', 2, 2, 2, 1, 5.00, 5.00, 10.00, 10.00, 0, '000', 1101.0))"_s);
        banco().execute(uR"(
            INSERT INTO tulva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao)
            VALUES (127013, 127013, 1), (127014, 127014, 1))"_s);
    }
    void Marca(std::initializer_list<int> itens)
    {
        platform::Query& q = *detalhe->Q_Item_Entrada;
        for (int chave : itens) {
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, chave)) << chave;
            q.edit();
            q.field(u"SELECIONADO"_s).setValue(1);
            q.post();
        }
    }
};

TEST_F(PostagemItemJanela, APostWritesTheRowAndRebuildsTheAutomaticSummaryBesideTheManualLines)
{
    LinhaManual();
    AbreItem(12701, 127011, [&] {
        IcmsNoItem(*detalhe->Q_Item_Entrada);
        SomasNoItem(*detalhe->Q_Item_Entrada);
        roteiro.answer(QMessageBox::Yes); // the locations
        item->B_Grava->click();
        EXPECT_FALSE(item->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
    });
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 6);
    // The completions: the stock quantity through the conversion, COFINS after PIS.
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT quantidade FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 25);
    // The stale automatic line went, the manual one stayed, the item's ICMS line came.
    EXPECT_EQ(Resumo(12701), QStringList({u"A:1:500.00:60.00"_s, u"M:2:100.00:10.00"_s}));
    // The header took its items' sums in the same unit.
    const Somas somas = SomasDaNota(12701);
    EXPECT_EQ(somas.cabecalho, u"7.50:12.00:3.25"_s);
    EXPECT_EQ(somas.cabecalho, somas.itens);
}

// The item typed through its tax fields and saved: the CFOP's credit base and type, a reduced ICMS
// situation and a released ICMS value reach the stored row as typed.
TEST_F(PostagemItemJanela, AnItemTypedWithItsCfopReductionAndReleasedIcmsValue)
{
    const auto volta = qScopeGuard([&] {
        banco().execute(uR"(UPDATE tulva_mat.item_entrada SET reducao_icms = NULL, liberado_valor_icms_nfe = NULL,
                                   codigo_base_credito = NULL, codigo_tipo_credito = NULL WHERE sequencial_item_entrada = 127011)"_s);
    });
    AbreItem(12701, 127011, [&] {
        platform::Query& itens = *detalhe->Q_Item_Entrada;
        itens.field(u"QUANTIDADE_CAIXA"_s).setValue(6);
        item->DBEdit18->onEnter(*item->DBEdit18);
        item->DBEdit18Exit();
        itens.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"020"_s);
        itens.field(u"ICMS"_s).setValue(12);
        item->EntraCampoItem(entry_notes::items::CampoItem::ReducaoIcms);
        itens.field(u"REDUCAO_ICMS"_s).setValue(10);
        item->SaiCampoItem(entry_notes::items::CampoItem::ReducaoIcms);
        EXPECT_EQ(itens.field(u"BASE_CALCULO_ICMS"_s).asCurrency(), *platform::Currency::parse(u"450"_s));
        item->chkLiberadoICMS->click();
        ASSERT_FALSE(item->DBEdit44->isReadOnly());
        itens.field(u"VALOR_ICMS_NFE"_s).setValue(55);
        roteiro.answer(QMessageBox::Yes); // the locations
        item->B_Grava->click();
        EXPECT_FALSE(item->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
    });
    const platform::Result r = banco().exec(uR"(SELECT codigo_base_credito, codigo_tipo_credito, reducao_icms, base_calculo_icms,
                                                      liberado_valor_icms_nfe, valor_icms_nfe, codigo_situacao_tributaria
                                                 FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011)"_s);
    ASSERT_EQ(r.rowCount(), 1);
    EXPECT_EQ(r.value(0, 0).toString(), u"02"_s);
    EXPECT_EQ(r.value(0, 1).toString(), u"101"_s);
    EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 10);
    EXPECT_DOUBLE_EQ(r.value(0, 3).toDouble(), 450);
    EXPECT_EQ(r.value(0, 4).toInt(), 1);
    EXPECT_DOUBLE_EQ(r.value(0, 5).toDouble(), 55);
    EXPECT_EQ(r.value(0, 6).toString(), u"020"_s);
}

// "Modifica" on the items tab opens the current item in the item window with its material locked;
// "&Grava" there posts the change in its unit: the row, the automatic summary beside the manual line.
TEST_F(PostagemItemJanela, AnItemChangedThroughTheModifyCommand)
{
    LinhaManual();
    NoDetalhe(12701, [&] {
        platform::Query& itens = *detalhe->Q_Item_Entrada;
        ASSERT_TRUE(itens.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, 127011));
        bool abriu = false;
        roteiro.onModal([&](QDialog& janela) {
            abriu = &janela == item;
            EXPECT_TRUE(itens.field(u"CODIGO_MATERIAL"_s).readOnly);
            IcmsNoItem(itens);
            roteiro.answer(QMessageBox::Yes); // the locations
            item->B_Grava->click();
            EXPECT_FALSE(item->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(detalhe->b_modifica_item->isEnabled());
        detalhe->b_modifica_item->click();
        EXPECT_TRUE(abriu);
        EXPECT_FALSE(itens.field(u"CODIGO_MATERIAL"_s).readOnly);
    });
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 6);
    EXPECT_EQ(Resumo(12701), QStringList({u"A:1:500.00:60.00"_s, u"M:2:100.00:10.00"_s}));
}

TEST_F(PostagemItemJanela, ARefusalAtTheIcmsSituationWritesNothing)
{
    LinhaManual();
    const QStringList antes = Resumo(12701);
    const double total = Escalar(u"SELECT valor_total FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12701"_s);
    AbreItem(12701, 127011, [&] {
        platform::Query& itens = *detalhe->Q_Item_Entrada;
        IcmsNoItem(itens);
        itens.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"999"_s);
        roteiro.answer(QMessageBox::Yes); // the locations
        item->B_Grava->click();
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(roteiro.texts().last(), u"Código Situação Tributária ICMS inválido!"_s);
        EXPECT_EQ(itens.state(), platform::DatasetState::Edit);
        EXPECT_EQ(itens.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).asString(), u"999"_s);
    });
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 5);
    EXPECT_EQ(Resumo(12701), antes);
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT valor_total FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12701"_s), total);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_fis.bem WHERE codigo_objeto_custo IS NOT NULL AND sequencial_item_entrada = 127011"_s), 0);
}

// The regeneration fails after the header took the new sums and was saved: the item, the summary
// and the header stay as they were, in the database and on the window.
TEST_F(PostagemItemJanela, AFailingRegenerationUndoesTheItemsWrite)
{
    LinhaManual();
    const QStringList antes = Resumo(12701);
    const Somas somasAntes = SomasDaNota(12701);
    Falha("tulva_mat.tributacao_entrada", "INSERT");
    AbreItem(12701, 127011, [&] {
        IcmsNoItem(*detalhe->Q_Item_Entrada);
        SomasNoItem(*detalhe->Q_Item_Entrada);
        roteiro.answer(QMessageBox::Yes); // the locations
        item->B_Grava->click();
        EXPECT_TRUE(item->isVisible());
        EXPECT_NE(detalhe->Q_Item_Entrada->state(), platform::DatasetState::Browse);
        platform::Query& n = console->Q_Nota_Entrada();
        EXPECT_TRUE(n.field(u"SUBSTITUICAO_ICMS"_s).isNull() || n.field(u"SUBSTITUICAO_ICMS"_s).asFloat() == 0);
        EXPECT_EQ(n.field(u"FRETE"_s).asFloat(), 0);
        EXPECT_TRUE(n.field(u"VALOR_IMPOSTO_IMPORTACAO"_s).isNull() || n.field(u"VALOR_IMPOSTO_IMPORTACAO"_s).asFloat() == 0);
    });
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 5);
    EXPECT_EQ(Resumo(12701), antes);
    const Somas somas = SomasDaNota(12701);
    EXPECT_EQ(somas.cabecalho, somasAntes.cabecalho);
    EXPECT_EQ(somas.cabecalho, u"0.00:0.00:0.00"_s);
}

// The header's save inside the item's unit is refused (here by its commit hook): the refusal is
// shown once and the item, the summary and the header stay as they were.
TEST_F(PostagemItemJanela, ARefusedHeaderSaveUndoesTheItemsWrite)
{
    LinhaManual();
    const QStringList antes = Resumo(12701);
    const Somas somasAntes = SomasDaNota(12701);
    AbreItem(12701, 127011, [&] {
        IcmsNoItem(*detalhe->Q_Item_Entrada);
        SomasNoItem(*detalhe->Q_Item_Entrada);
        const auto gancho = detalhe->OnCommit;
        detalhe->OnCommit = [](int) { frame::LevantaRecusa({u"Cabeçalho recusado no teste"_s}); };
        roteiro.answer(QMessageBox::Yes); // the locations
        item->B_Grava->click();
        detalhe->OnCommit = gancho;
        EXPECT_TRUE(item->isVisible());
        EXPECT_EQ(roteiro.texts().count(u"Cabeçalho recusado no teste"_s), 1) << roteiro.texts().join(u"|"_s).toStdString();
        EXPECT_NE(detalhe->Q_Item_Entrada->state(), platform::DatasetState::Browse);
    });
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 5);
    EXPECT_EQ(Resumo(12701), antes);
    EXPECT_EQ(SomasDaNota(12701).cabecalho, somasAntes.cabecalho);
}

TEST_F(PostagemItemJanela, TickingAnItemWritesNothing)
{
    LinhaManual();
    const QStringList antes = Resumo(12701);
    NoDetalhe(12701, [&] {
        Marca({127011, 127012});
        EXPECT_EQ(detalhe->QuantidadeItensSelecionados(), 2);
    });
    EXPECT_EQ(Resumo(12701), antes);
}

TEST_F(PostagemItemJanela, TheSelectionIsDeletedAsOneUnit)
{
    ItensParaExcluir();
    NoDetalhe(12701, [&] {
        detalhe->Q_Item_Entrada->close();
        detalhe->Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, 12701).open();
        Marca({127013, 127014});
        roteiro.answer(QMessageBox::Yes); // delete the selected
        detalhe->b_exclui_item->setEnabled(true);
        detalhe->b_exclui_item->click();
        EXPECT_EQ(roteiro.texts().last(), u"Deseja excluir todos os registros selecionados?"_s);
        EXPECT_EQ(detalhe->Q_Item_Entrada->recordCount(), 2);
    });
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_item_entrada IN (127013, 127014)"_s), 0);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada IN (127013, 127014)"_s), 0);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12701"_s), 2);
}

TEST_F(PostagemItemJanela, AFailureMidwayLeavesTheWholeSelection)
{
    ItensParaExcluir();
    Falha("tulva_mat.item_entrada", "DELETE");
    NoDetalhe(12701, [&] {
        detalhe->Q_Item_Entrada->close();
        detalhe->Q_Item_Entrada->bind(u"sequencial_nota_entrada"_s, 12701).open();
        Marca({127013, 127014});
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_exclui_item->setEnabled(true);
        detalhe->b_exclui_item->click();
    });
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_item_entrada IN (127013, 127014)"_s), 2);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada IN (127013, 127014)"_s), 2);
}

// An item with an import addition, an asset with its location and CIAP rows, a batch whose labels
// were printed and a reception adjustment of its material: both questions come before anything is
// written, No to either keeps everything; Yes to both deletes all of it but the other materials'.
TEST_F(PostagemItemJanela, AnItemWithItsDependantsIsDeletedOnlyAfterBothQuestions)
{
    banco().execute(uR"(
        INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
               codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
               valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, valor_desconto_item, codigo_situacao_tributaria,
               codigo_natureza_operacao)
        VALUES (127015, 12701, 12706, 12701, 'UN', 'UN', 1, 1, 1, 0, 10.00, 10.00, 10.00, 10.00, 0, '000', 1101.0))"_s);
    for (const char* sql : {
             "INSERT INTO tulva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao) VALUES (127015, 127015, 1)",
             "INSERT INTO tulva_mat.item_entrada_bem (id_item_entrada_bem, sequencial_item_entrada, id_bem) VALUES (127015, 127015, 127011)",
             "INSERT INTO tulva_mat.item_entrada_bem_ciap (id_item_entrada_bem_ciap, sequencial_item_entrada, numero_parcela, valor_parcela) "
             "VALUES (127015, 127015, 1, 0.21), (127016, 127015, 2, 0.21)",
             "INSERT INTO tulva_fis.localizacao_bem (id_localizacao_bem, sequencial_item_entrada, codigo_objeto_custo, quantidade) "
             "VALUES (127015, 127015, 12701, 1)",
             "INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, lote, data_validade, quantidade, etiqueta_impressa) "
             "VALUES (127015, 127015, 'L-K', timestamp '2027-06-30', 1, 1)",
             "INSERT INTO tulva_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, sequencial_nota_entrada, codigo_material, "
             "tipo_ajuste, quantidade) VALUES (127015, 12701, 12706, 'E', 1)"})
        banco().execute(QString::fromUtf8(sql));
    auto restantes = [&] {
        return Escalar(uR"(
            SELECT (SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127015)
                 + (SELECT count(*) FROM tulva_mat.item_entrada_adicao WHERE sequencial_item_entrada = 127015)
                 + (SELECT count(*) FROM tulva_mat.item_entrada_bem WHERE sequencial_item_entrada = 127015)
                 + (SELECT count(*) FROM tulva_mat.item_entrada_bem_ciap WHERE sequencial_item_entrada = 127015)
                 + (SELECT count(*) FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = 127015)
                 + (SELECT count(*) FROM tulva_mat.conta_corrente_estoque_ajuste WHERE id_conta_corrente_estoque_ajuste = 127015))"_s);
    };
    const struct {
        QList<QMessageBox::StandardButton> respostas;
        double restam;
    } casos[] = {
        {{QMessageBox::Yes, QMessageBox::No}, 7},                  // the printed labels refused
        {{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::No}, 7}, // the reception adjustment refused
        {{QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes}, 0},
    };
    for (const auto& caso : casos) {
        NoDetalhe(12701, [&] {
            Marca({127015});
            for (QMessageBox::StandardButton r : caso.respostas) roteiro.answer(r);
            detalhe->b_exclui_item->setEnabled(true);
            detalhe->b_exclui_item->click();
        });
        EXPECT_EQ(restantes(), caso.restam) << caso.respostas.size();
    }
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12701"_s), 2);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_fis.localizacao_bem WHERE sequencial_item_entrada = 127011"_s), 3);
}

// An item whose unit value and goods value are 0 is written like any other, the summary following.
TEST_F(PostagemItemJanela, AnItemOfValueZeroIsStored)
{
    LinhaManual();
    AbreItem(12701, 127011, [&] {
        platform::Query& itens = *detalhe->Q_Item_Entrada;
        roteiro.answer(QMessageBox::Yes); // the locations
        itens.field(u"VALOR_UNITARIO_ITEM"_s).setValue(0);
        itens.field(u"VALOR_UNITARIO"_s).setValue(0);
        itens.field(u"VALOR_MERCADORIA"_s).setValue(0);
        itens.field(u"VALOR_TOTAL"_s).setValue(0);
        item->B_Grava->click();
        EXPECT_FALSE(item->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
    });
    EXPECT_DOUBLE_EQ(Escalar(u"SELECT valor_mercadoria FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127011"_s), 0);
    // The stale automatic line was made again from the items; the manual one stayed.
    const QStringList resumo = Resumo(12701);
    EXPECT_TRUE(resumo.contains(u"M:2:100.00:10.00"_s)) << resumo.join(u" "_s).toStdString();
    EXPECT_FALSE(resumo.contains(u"A:1:999.00:9.99"_s)) << resumo.join(u" "_s).toStdString();
}

// Two items added through the detail's "Adiciona" in the real item window (material, quantity,
// unit value, CFOP, ICMS situation): both stored in the note beside its first, the summary made.
TEST_F(PostagemItemJanela, TwoItemsAddedThroughTheAddCommand)
{
    const struct {
        int material;
        double quantidade, unitario, frete, st;
    } novos[] = {{12701, 4, 2.50, 1.25, 0}, {12701, 2, 10.00, 2.10, 0.90}};
    NoDetalhe(12705, [&] {
        for (const auto& n : novos) {
            roteiro.onModal([&](QDialog& janela) {
                EXPECT_EQ(&janela, item);
                platform::Query& i = *detalhe->Q_Item_Entrada;
                EXPECT_EQ(i.state(), platform::DatasetState::Insert);
                i.field(u"CODIGO_MATERIAL"_s).setValue(n.material);
                item->DBEdit1Exit();
                // The purchase quantity's exit is the values' work: the stock quantity typed too.
                i.field(u"QUANTIDADE_CONVERSAO"_s).setValue(n.quantidade);
                i.field(u"QUANTIDADE_UND"_s).setValue(n.quantidade);
                i.field(u"VALOR_UNITARIO_ITEM"_s).setValue(n.unitario);
                item->DBEdit3Exit();
                i.field(u"VALOR_MERCADORIA"_s).setValue(n.quantidade * n.unitario);
                i.field(u"VALOR_TOTAL"_s).setValue(n.quantidade * n.unitario);
                i.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(1101);
                i.field(u"CODIGO_SITUACAO_TRIBUTARIA"_s).setValue(u"000"_s);
                i.field(u"VALOR_FRETE"_s).setValue(n.frete);
                if (n.st > 0) {
                    i.field(u"FORMATO_ICMS_ST_RETIDO"_s).setValue(1);
                    i.field(u"VALOR_ICMS_ST_RETIDO"_s).setValue(n.st);
                    i.field(u"VALOR_ICMS_ST"_s).setValue(n.st);
                }
                item->B_Grava->click();
                EXPECT_FALSE(item->isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
                return int(QDialog::Accepted);
            });
            detalhe->b_add_item->setEnabled(true);
            detalhe->b_add_item->click();
        }
        EXPECT_EQ(detalhe->Q_Item_Entrada->recordCount(), 3);
        // The taxes tab after the posts, at a fixed, readable geometry.
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        QTRY_VERIFY(detalhe->width() == 1280 && detalhe->height() == 800);
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetImpostos);
        detalhe->PageControl1Change();
        test::SalvaRetrato(*detalhe, u"detalhe-nota-entrada-impostos-apos-itens.png"_s);
    });
    const platform::Result r = banco().exec(uR"(
        SELECT codigo_material, quantidade_conversao, valor_unitario_item, valor_mercadoria, codigo_natureza_operacao,
               codigo_situacao_tributaria
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12705 AND sequencial_item_entrada <> 127051
         ORDER BY sequencial_item_entrada)"_s);
    ASSERT_EQ(r.rowCount(), 2);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r.value(k, 0).toInt(), novos[k].material);
        EXPECT_DOUBLE_EQ(r.value(k, 1).toDouble(), novos[k].quantidade);
        EXPECT_DOUBLE_EQ(r.value(k, 2).toDouble(), novos[k].unitario);
        EXPECT_DOUBLE_EQ(r.value(k, 3).toDouble(), novos[k].quantidade * novos[k].unitario);
        EXPECT_DOUBLE_EQ(r.value(k, 4).toDouble(), 1101);
        EXPECT_EQ(r.value(k, 5).toString(), u"000"_s);
    }
    // The automatic summary of CFOP 1101: the ICMS line over the two items' goods and freight
    // (10,00 + 20,00 + 1,25 + 2,10; the note's earlier item has no CFOP), without tax at
    // situation "000" without a rate.
    EXPECT_EQ(Resumo(12705), QStringList{u"A:1:33.35:0.00"_s});
    // Each post gave the header its items' sums: the freight 1,25 + 2,10, the ICMS ST 0,90.
    const Somas somas = SomasDaNota(12705);
    EXPECT_EQ(somas.cabecalho, u"0.90:3.35:0.00"_s);
    EXPECT_EQ(somas.cabecalho, somas.itens);
}

TEST_F(PostagemItemJanela, NothingSelectedDeletesNothing)
{
    NoDetalhe(12701, [&] {
        detalhe->b_exclui_item->setEnabled(true);
        detalhe->b_exclui_item->click();
        EXPECT_EQ(roteiro.texts().last(), u"Não há ítens selecionados!"_s);
    });
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12701"_s), 2);
}

// The last item of a note takes its DIFAL titles; one paid refuses the delete, which then deletes nothing.
TEST_F(PostagemItemJanela, TheLastItemTakesItsDifalTitlesButNeverAPaidOne)
{
    banco().execute(u"INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, gerar_titulo_pagar_difal) VALUES (81, 1)"_s);
    banco().execute(uR"(
        INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao,
               base_calculo, aliquota, imposto_creditado, codigo_tipo_tributacao, origem, diferencial_aliquota, sequencial_tributacao_entrada)
        VALUES (12705, 1, 2556, 30.00, 6, 1.80, 4, 'M', 6, 1270501))"_s);
    banco().execute(uR"(
        INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, sequencial_nota_entrada,
               sequencial_tributacao_entrada, valor_pago)
        VALUES (1270501, 81, 'DIFAL-1', 12705, 1270501, 1.80))"_s);
    QString erro;
    auto exclui = [&] {
        NoDetalhe(12705, [&] {
            Marca({127051});
            roteiro.answer(QMessageBox::Yes);
            // A refusal reaches the library's error window: its texts are kept.
            roteiro.onModal([&](QDialog& janela) {
                for (QLabel* l : janela.findChildren<QLabel*>()) erro += l->text() + u'|';
                for (QPlainTextEdit* t : janela.findChildren<QPlainTextEdit*>()) erro += t->toPlainText() + u'|';
                for (QTextEdit* t : janela.findChildren<QTextEdit*>()) erro += t->toPlainText() + u'|';
                return int(QDialog::Rejected);
            });
            detalhe->b_exclui_item->setEnabled(true);
            detalhe->b_exclui_item->click();
        });
    };
    exclui();
    EXPECT_TRUE((erro + roteiro.texts().join(u'|')).contains(u"DIFAL-1"_s)) << erro.toStdString();
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12705"_s), 1);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1270501"_s), 1);

    banco().execute(u"UPDATE tulva_fin.titulo_pagar SET valor_pago = 0 WHERE sequencial_titulo_pagar = 1270501"_s);
    exclui();
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12705"_s), 0);
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1270501"_s), 0);
    // The seed's item back for the other tests.
    banco().execute(uR"(
        INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, codigo_almoxarifado,
               codigo_unidade_medida, unidade_entrada, quantidade, quantidade_conversao, quantidade_und, quantidade_caixa,
               valor_unitario_item, valor_unitario, valor_mercadoria, valor_total, percentual_desconto_item, valor_desconto_item,
               aplicacao_direta, utilizacao)
        VALUES (127051, 12705, 12706, 12701, 'UN', 'UN', 3, 3, 3, 0, 10.00, 10.00, 30.00, 30.00, 0, 0, 0, 'C'))"_s);
}

// Note 12707 without items, on the items tab with GERAR_ITEM_ENTRADA on, takes its delivered
// order's pending items (the quantity still to receive, the price, the stock room and CFOP of the
// order item; the item received whole left out) once: showing the tab again adds nothing.
TEST_F(PostagemItemJanela, TheItemsTabGeneratesTheOrdersPendingItemsOnce)
{
    NoDetalhe(12707, [&] {
        detalhe->GERAR_ITEM_ENTRADA = 1;
        for (int vez = 0; vez < 2; ++vez) {
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetConferencia);
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
            detalhe->PageControl1Change();
            EXPECT_EQ(detalhe->Q_Item_Entrada->recordCount(), 2) << vez;
        }
    });
    const platform::Result r = banco().exec(uR"(
        SELECT codigo_material || ':' || codigo_almoxarifado || ':' || quantidade_conversao || ':' || valor_unitario_item || ':'
               || valor_mercadoria || ':' || codigo_natureza_operacao
          FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 12707 ORDER BY sequencial_item_entrada)"_s);
    QStringList itens;
    for (int i = 0; i < r.rowCount(); ++i) itens << r.value(i, 0).toString();
    EXPECT_EQ(itens, (QStringList{u"12701:12702:6.0000:2.5000:15.00:1101.0"_s, u"12706:12701:2.0000:10.0000:20.00:1101.0"_s}));
}

// The return bulletin's note 12711 (its category counts boxes): an item whose material the
// bulletin does not return is refused; one without boxes is refused unless its bulletin reason
// breaks weight; what is refused stays in the item window as typed, with nothing written.
TEST_F(PostagemItemJanela, ABulletinNotesItemsFollowTheirBulletinsReasons)
{
    const QString naoPertence = u"O Material deverá pertencer ao Boletim de Ocorrência selecionado! "_s;
    const QString semCaixas = u"Não é permitido informar \"Quantidade Caixas / Peças\" igual a zero se o Motivo da "
                              u"Devolução informado neste Item do B.O. não estiver configurado como Quebra de Peso! "_s;
    const struct {
        int item;
        int caixas;
        QString recusa; // empty: stored
    } casos[] = {
        {127111, 0, semCaixas},   // the sausage's reason does not break weight
        {127111, 3, {}},
        {127112, 0, {}},          // the kit's reason breaks weight
        {127113, 2, naoPertence}, // 12701 is not on the bulletin
    };
    for (const auto& c : casos) {
        const double antes =
            Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = "_s + QString::number(c.item));
        AbreItem(12711, c.item, [&] {
            // The box rule is the category's exit's (an opened note's showing leaves it off): as
            // leaving the category field sets it for this category.
            detalhe->utilizaQuantidadeCaixa = 1;
            platform::Query& itens = *detalhe->Q_Item_Entrada;
            itens.field(u"QUANTIDADE_CAIXA"_s).setValue(c.caixas);
            const qsizetype vistas = roteiro.texts().size();
            item->B_Grava->click();
            const QStringList textos = roteiro.texts().mid(vistas);
            if (c.recusa.isEmpty()) {
                EXPECT_FALSE(item->isVisible()) << c.item << ": " << textos.join(u" | "_s).toStdString();
            } else {
                EXPECT_TRUE(item->isVisible()) << c.item;
                EXPECT_EQ(textos, QStringList{c.recusa}) << c.item;
                EXPECT_EQ(itens.field(u"QUANTIDADE_CAIXA"_s).asInteger(), c.caixas) << c.item;
            }
        });
        EXPECT_DOUBLE_EQ(
            Escalar(u"SELECT quantidade_caixa FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = "_s + QString::number(c.item)),
            c.recusa.isEmpty() ? c.caixas : antes)
            << c.item;
    }
}

// The freight note 12710 shown on the financial tab takes its distribution from the notes it
// carries: each covered note's freight split over that note's lines by value, the same cost
// object's shares summed, the note's 12,01 over the shares 5,005 : 5,005 : 2,00, rounded to cents
// with the remainder on the last line (1,99, not 2,00). Showing the tab again replaces the
// automatic lines; a line typed by hand stops the generation.
TEST_F(PostagemItemJanela, TheFreightNotesDistributionFollowsTheCoveredNotes)
{
    banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date - 30"_s);
    auto distribuicao = [&] {
        const platform::Result r = banco().exec(uR"(
            SELECT codigo_objeto_custo || ':' || valor || ':' || origem FROM tulva_mat.nota_entrada_custo
             WHERE sequencial_nota_entrada = 12710 ORDER BY id_nota_entrada_custo)"_s);
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString();
        return l;
    };
    const QStringList esperado{u"12701:5.01:A"_s, u"12702:5.01:A"_s, u"12703:1.99:A"_s};
    NoDetalhe(12710, [&] {
        for (int vez = 0; vez < 2; ++vez) {
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
            ASSERT_EQ(detalhe->PageControl1->currentWidget(), detalhe->TabSheetCusto);
            detalhe->PageControl1Change();
            EXPECT_FALSE(detalhe->GrCusto->isHidden());
            EXPECT_EQ(distribuicao(), esperado) << vez;
            EXPECT_EQ(detalhe->Q_DistribuicaoCusto->recordCount(), 3);
        }
    });
    // The covered notes' own distributions are left as they were.
    EXPECT_EQ(Escalar(u"SELECT sum(valor) FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada IN (12708, 12709)"_s), 600);
    banco().execute(u"UPDATE tulva_mat.nota_entrada_custo SET origem = 'M', valor = 12.01 WHERE codigo_objeto_custo = 12701 AND sequencial_nota_entrada = 12710"_s);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 12710 AND origem = 'A'"_s);
    NoDetalhe(12710, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        detalhe->PageControl1Change();
    });
    EXPECT_EQ(distribuicao(), QStringList{u"12701:12.01:M"_s});
}

// Before the costing start date the financial group is hidden and nothing is generated.
TEST_F(PostagemItemJanela, BeforeTheCostingStartTheFreightNoteGetsNoDistribution)
{
    banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date + 30"_s);
    NoDetalhe(12710, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        detalhe->PageControl1Change();
        EXPECT_TRUE(detalhe->GrCusto->isHidden());
    });
    EXPECT_EQ(Escalar(u"SELECT count(*) FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 12710"_s), 0);
}

// Where the distribution takes its accounts from: 1 for related entry notes with a distribution,
// 2 for related outgoing stock notes, 0 for a related note without one; read on every tab change.
TEST_F(PostagemItemJanela, TheReferencedNotesAnswerFollowsTheRelatedDocuments)
{
    auto resposta = [&] {
        int r = -1;
        NoDetalhe(12705, [&] {
            detalhe->PageControl1Change();
            r = detalhe->Q_VerificaNotasReferenciadas->field(u"REFERENCIADA"_s).asInteger();
        });
        return r;
    };
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) VALUES (12705, 'E', 12701)"_s);
    EXPECT_EQ(resposta(), 0);
    banco().execute(u"INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao) VALUES (12799, 12799, '1', 'A')"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_saida_relacionada) VALUES (12705, 'S', 12799)"_s);
    EXPECT_EQ(resposta(), 2);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_objeto_custo, valor, origem) VALUES (12701, 12701, 520.00, 'M')"_s);
    EXPECT_EQ(resposta(), 1);
}

// The items grid in its bands, each column over a field of the item query.
TEST_F(PostagemItemJanela, TheItemsGridShowsItsBandsOverTheItemsFields)
{
    NoDetalhe(12701, [&] {
        platform::DBGrid* grade = detalhe->view_ItensEntrada;
        QStringList faltam;
        for (const platform::GridColumn& c : grade->columns())
            if (!detalhe->Q_Item_Entrada->findField(c.fieldName)) faltam << c.fieldName;
        EXPECT_EQ(faltam, QStringList());
        QStringList bandas;
        for (const platform::GridBand& b : grade->bands()) bandas << b.caption;
        EXPECT_EQ(bandas, (QStringList{u"Produto"_s, QString(), u"ICMS"_s, u"ST"_s, u"IPI"_s, u"DIFAL"_s, u"PIS/PASEP"_s, u"COFINS"_s}));
        EXPECT_EQ(grade->bandColumns(0).size(), 4);
        EXPECT_EQ(grade->bandColumns(7).size(), 4);
    });
}

// The items tab's search moves the cursor: a code's digits anywhere, a name's start in any case.
TEST_F(PostagemItemJanela, TheSearchFindsByCodeAndByDescription)
{
    NoDetalhe(12701, [&] {
        platform::Query& q = *detalhe->Q_Item_Entrada;
        detalhe->cbCampoPesq->setCurrentIndex(1); // "Descrição"
        detalhe->edtPesq->setText(u"tempero"_s);
        EXPECT_EQ(q.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).value().toInt(), 127012);
        detalhe->edtPesq->clear();
        detalhe->cbCampoPesq->setCurrentIndex(0); // "Código"
        detalhe->edtPesq->setText(u"2701"_s);
        EXPECT_EQ(q.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).value().toInt(), 127011);
        detalhe->edtPesq->setText(u"x"_s);
        EXPECT_TRUE(detalhe->edtPesq->text().isEmpty());
        EXPECT_EQ(q.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).value().toInt(), 127011);
    });
}

} // namespace
} // namespace tulva::test
