// The note's linked records headless on real PostgreSQL through the detail window and its
// sub-windows, seed vinculos_nota_entrada (freight note 12971 of 4081 in company 81, the notes it
// may cover, two of one number; the assets its distribution lines charged): a freight apportioned
// over one note, over a number of two notes through the choice, over an unknown number or a text
// (refused, nothing written), with the date question both ways; the note lookup of the supplier
// in the company, the delete; an equipment remark of a charged asset saved with its short text,
// changed (also by the grid's double click and menu) and deleted, an asset the note did not charge refused in the window and on posting;
// cattle orders added and removed at
// once, supply orders of the supplier's station paid and freed, a closed note's left alone; the
// order-history dialog of an item's material.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_OC_Novo.h"
#include "entry_notes/subforms/TF_Nota_Entrada_Frete_Novo.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QMenu>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::subforms::TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo;
using entry_notes::subforms::TF_Nota_Entrada_Frete_Novo;

constexpr int kFrete = 12971;

class VinculosNotaJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "vinculos_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12971"_s);
    }
    void SetUp() override
    {
        entry_notes::detail::RegistraJanelasVinculos();
        JanelaItemEntrada::SetUp();
        frete = qobject_cast<TF_Nota_Entrada_Frete_Novo*>(detalhe->F_Nota_Entrada_Frete_Novo.data());
        historico = qobject_cast<TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo*>(
            detalhe->F_Nota_Entrada_Detalhe_Historico_Equipamento_Novo.data());
        ASSERT_NE(frete, nullptr);
        ASSERT_NE(historico, nullptr);
    }
    void TearDown() override
    {
        banco().execute(u"DELETE FROM tulva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 12971"_s);
        banco().execute(u"DELETE FROM tulva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 12971"_s);
        JanelaItemEntrada::TearDown();
    }
    QString Rateios()
    {
        return banco()
            .scalar(u"SELECT COALESCE(string_agg(sequencial_nota_entrada::text, ' ' ORDER BY sequencial_frete_nota_entrada), '') "
                    "FROM tulva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 12971"_s)
            .toString();
    }
    // The freight window on a new row of supplier 4081 and the typed number, the step run then.
    void NovoRateio(const QString& numero, const std::function<void(platform::Query&)>& passo)
    {
        bool abriu = false;
        roteiro.onModal([&, numero](QDialog& d) {
            abriu = &d == frete;
            if (!abriu) ADD_FAILURE() << d.objectName().toStdString();
            platform::Query& q = *detalhe->Q_Frete_Nota;
            EXPECT_EQ(q.state(), platform::DatasetState::Insert);
            EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_FRETE"_s).asInteger(), kFrete);
            EXPECT_FALSE(frete->b_Nota->isEnabled());
            q.field(u"CODIGO_FORNECEDOR"_s).setValue(4081);
            frete->DBEdit1->setText(u"4081"_s);
            frete->DBEdit1Exit();
            EXPECT_EQ(q.field(u"RAZAO_SOCIAL"_s).asString(), u"Insumos Pantanal Ltda"_s);
            EXPECT_TRUE(frete->b_Nota->isEnabled());
            frete->DBEdit2->setText(numero);
            passo(q);
            return int(QDialog::Rejected);
        });
        detalhe->B_Adiciona_Nota->click();
        EXPECT_TRUE(abriu) << roteiro.texts().join(u" | "_s).toStdString();
    }
    // The last message shown ("" when none was).
    QString Ultima() const { return roteiro.texts().isEmpty() ? QString() : roteiro.texts().last(); }
    TF_Nota_Entrada_Frete_Novo* frete = nullptr;
    TF_Nota_Entrada_Detalhe_Historico_Equipamento_Novo* historico = nullptr;
};

TEST_F(VinculosNotaJanela, AFreightIsApportionedOverTheNoteItsNumberNames)
{
    NoDetalhe(kFrete, [&] {
        ASSERT_TRUE(detalhe->B_Adiciona_Nota->isEnabled());
        // One note of the number, entered the same day: saved without a question.
        NovoRateio(u"12972"_s, [&](platform::Query& q) {
            q.field(u"NOTA_ENTRADA"_s).setValue(12972);
            SalvaRetrato(*frete, u"rateio-frete.png"_s);
            const qsizetype antes = roteiro.messages().size();
            frete->B_Grava->click();
            EXPECT_EQ(roteiro.messages().size(), antes) << roteiro.texts().join(u" | "_s).toStdString();
        });
        EXPECT_EQ(Rateios(), u"12972"_s);
        EXPECT_EQ(detalhe->Q_Frete_Nota->recordCount(), 1) << "the list read again";

        // No note of the number, a text that is no number: refused, nothing written, still open.
        for (const QString& numero : {u"99999"_s, u"12a"_s, u""_s}) {
            NovoRateio(numero, [&](platform::Query& q) {
                frete->B_Grava->click();
                EXPECT_EQ(Ultima(), u"Nota de entrada não localizada para o fornecedor!"_s) << numero.toStdString();
                EXPECT_TRUE(frete->isVisible() || q.state() == platform::DatasetState::Insert) << numero.toStdString();
            });
            EXPECT_EQ(Rateios(), u"12972"_s) << numero.toStdString();
        }
        // Deleted through the window after the question.
        ASSERT_TRUE(detalhe->B_Exclui_Nota->isEnabled());
        roteiro.answer(QMessageBox::Yes);
        detalhe->B_Exclui_Nota->click();
        EXPECT_EQ(Rateios(), u""_s);
    });
}

TEST_F(VinculosNotaJanela, TwoNotesOfTheNumberOfferTheChoiceAndAnotherEntryDateAsks)
{
    const auto escolhe = [&](const QVariant& sequencial, QStringList* vistos) {
        roteiro.onModal([&, sequencial, vistos](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            if (vistos)
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) *vistos << p->Query->field(u"Sequencial"_s).asString();
            if (platform::isNull(sequencial) || !p->Query->locate(u"Sequencial"_s, sequencial)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
    };
    NoDetalhe(kFrete, [&] {
        NovoRateio(u"12973"_s, [&](platform::Query& q) {
            // A cancelled choice is refused.
            escolhe(QVariant(), nullptr);
            frete->B_Grava->click();
            EXPECT_EQ(Ultima(), u"Nota de entrada não localizada para o fornecedor!"_s);
            EXPECT_EQ(Rateios(), u""_s);
            // The choice of series 2, entered ten days before the freight: No keeps it unsaved.
            QStringList vistos;
            escolhe(12974, &vistos);
            roteiro.answer(QMessageBox::Ok);
            roteiro.answer(QMessageBox::No);
            frete->B_Grava->click();
            EXPECT_EQ(vistos, QStringList({u"12974"_s, u"12973"_s})) << "newest emission first";
            const QStringList t = roteiro.texts();
            ASSERT_GE(t.size(), 2);
            EXPECT_EQ(t[t.size() - 2], u"Existe  mais de uma Nota de Entrada com o Número 12973 cadastrada para este Fornecedor\r"
                                       "Por favor clique em OK e selecione a Nota desejada"_s);
            EXPECT_TRUE(t.last().startsWith(u"A nota entrada 12973 a qual irá fazer o rateio possui data entrada "_s)) << t.last().toStdString();
            EXPECT_TRUE(t.last().endsWith(u" diferente da nota do frete 01/12/2026, deseja prosseguir ?"_s)) << t.last().toStdString();
            EXPECT_EQ(Rateios(), u""_s);
            EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), 12974);
            // Yes saves it.
            escolhe(12974, nullptr);
            roteiro.answer(QMessageBox::Ok);
            roteiro.answer(QMessageBox::Yes);
            frete->B_Grava->click();
        });
        EXPECT_EQ(Rateios(), u"12974"_s);
    });
}

TEST_F(VinculosNotaJanela, TheNoteLookupListsTheSuppliersNotesInTheFreightNotesCompany)
{
    const int esperadas = banco()
                              .scalar(u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE codigo_fornecedor = 4081 AND codigo_empresa = 81"_s)
                              .toInt();
    NoDetalhe(kFrete, [&] {
        NovoRateio(u""_s, [&](platform::Query& q) {
            int linhas = -1;
            bool outroFornecedor = false;
            roteiro.onModal([&](QDialog& d) {
                auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
                if (!p) return int(QDialog::Rejected);
                linhas = p->Query->recordCount();
                // Number 12972 is 4081's note only (4083's of that number is not listed).
                int de12972 = 0;
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    if (p->Query->field(u"Nota Entrada"_s).asInteger() == 12972) ++de12972;
                outroFornecedor = de12972 != 1;
                EXPECT_TRUE(p->Query->locate(u"Nota Entrada"_s, 12972));
                return int(QDialog::Accepted);
            });
            frete->b_NotaClick();
            EXPECT_EQ(linhas, esperadas);
            EXPECT_FALSE(outroFornecedor);
            EXPECT_EQ(q.field(u"NOTA_ENTRADA"_s).asString(), u"12972"_s);
            // Clearing the supplier disables the note lookup again.
            frete->DBEdit1->setText(QString());
            q.field(u"CODIGO_FORNECEDOR"_s).setValue(QVariant());
            frete->DBEdit1Exit();
            EXPECT_FALSE(frete->b_Nota->isEnabled());
        });
    });
}

TEST_F(VinculosNotaJanela, AnEquipmentRemarkTakesOnlyAnAssetTheNoteCharged)
{
    NoDetalhe(kFrete, [&] {
        ASSERT_TRUE(detalhe->b_AdicionaHistorico->isEnabled());
        bool abriu = false;
        roteiro.onModal([&](QDialog& d) {
            abriu = &d == historico;
            platform::Query& q = *detalhe->Q_HistoricoEquip;
            EXPECT_EQ(q.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asInteger(), kFrete);
            EXPECT_FALSE(q.field(u"ID_HISTORICO_NOTA_EQUIPAMENTO"_s).isNull());
            // The lookup: the charged asset once per distribution line, by the word in upper case.
            QStringList codigos;
            roteiro.onModal([&](QDialog& p) {
                auto& pesquisa = static_cast<frame::TF_PesquisaGlobal&>(p);
                pesquisa.Word_Search->setText(u"esteira"_s);
                pesquisa.B_PesquisaClick();
                for (pesquisa.Query->first(); !pesquisa.Query->eof(); pesquisa.Query->next())
                    codigos << pesquisa.Query->field(u"Código"_s).asString();
                pesquisa.Query->first();
                return int(QDialog::Accepted);
            });
            historico->b_equipamentoClick();
            EXPECT_EQ(codigos, QStringList({u"TR-129711"_s, u"TR-129711"_s}));
            EXPECT_EQ(q.field(u"ID_BEM"_s).asInteger(), 129711);
            EXPECT_EQ(q.field(u"DESCRICAO_BEM"_s).asString(), u"TRATOR DE ESTEIRA"_s);
            // An asset none of the note's lines charged, and an empty box: the message, nothing taken.
            for (const QVariant& codigo : {QVariant(u"CM-129712"_s), QVariant()}) {
                q.field(u"CODIGO_BEM"_s).setValue(codigo);
                EXPECT_FALSE(historico->DBEdit4Exit());
                EXPECT_EQ(Ultima(), u"Bem Inválido! Não existe lançamento para o mesmo nesta nota !"_s);
                EXPECT_EQ(q.field(u"ID_BEM"_s).asInteger(), 129711);
            }
            // Posting an asset the note did not charge is refused too.
            q.field(u"ID_BEM"_s).setValue(129712);
            q.field(u"OBSERVACOES"_s).setValue(QString(60, u'x'));
            historico->B_Grava->click();
            EXPECT_EQ(Ultima(), u"Bem Inválido! Não existe lançamentos para o mesmo nesta nota !"_s);
            EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 12971"_s)
                          .toInt(),
                      0);
            q.field(u"CODIGO_BEM"_s).setValue(u"TR-129711"_s);
            EXPECT_TRUE(historico->DBEdit4Exit());
            SalvaRetrato(*historico, u"historico-equipamento.png"_s);
            historico->B_Grava->click();
            return int(QDialog::Rejected);
        });
        detalhe->b_AdicionaHistorico->click();
        EXPECT_TRUE(abriu);
        EXPECT_EQ(banco()
                      .scalar(u"SELECT id_bem || ':' || length(observacoes) || ':' || length(observacao) "
                              "FROM tulva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 12971"_s)
                      .toString(),
                  u"129711:60:40"_s);
        // Changed through the window (the list read again), then deleted after the question.
        ASSERT_TRUE(detalhe->Q_HistoricoEquip->locate(u"ID_BEM"_s, 129711));
        roteiro.onModal([&](QDialog&) {
            detalhe->Q_HistoricoEquip->field(u"OBSERVACOES"_s).setValue(u"Esteira trocada"_s);
            historico->B_Grava->click();
            return int(QDialog::Rejected);
        });
        detalhe->b_ModificaHist->click();
        EXPECT_EQ(banco().scalar(u"SELECT observacoes || '/' || observacao FROM tulva_mat.historico_nota_equipamento "
                                 "WHERE sequencial_nota_entrada = 12971"_s)
                      .toString(),
                  u"Esteira trocada/Esteira trocada"_s);
        EXPECT_EQ(detalhe->Q_HistoricoEquip->field(u"OBSERVACAO_GRID"_s).asString().size(), 50);
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_ExcluiHistorico->click();
        EXPECT_EQ(banco().scalar(u"SELECT count(*) FROM tulva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 12971"_s)
                      .toInt(),
                  0);
    });
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The lookup's first column, every row, and the row of that value chosen (none: cancelled).
void EscolheNaPesquisa(ScriptedUi& roteiro, QStringList& vistos, const QVariant& escolha)
{
    roteiro.onModal([&vistos, escolha](QDialog& d) {
        auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
        EXPECT_NE(p, nullptr);
        if (!p) return int(QDialog::Rejected);
        vistos.clear();
        const QString coluna = p->Query->fieldNames().first();
        for (p->Query->first(); !p->Query->eof(); p->Query->next()) vistos << p->Query->field(coluna).asString();
        if (platform::isNull(escolha) || !p->Query->locate(coluna, escolha)) return int(QDialog::Rejected);
        return int(QDialog::Accepted);
    });
}

TEST_F(VinculosNotaJanela, CattleOrdersAreAddedAndRemovedEachAtOnce)
{
    const auto ligadas = [&] {
        return banco()
            .scalar(u"SELECT COALESCE(string_agg(id_ordem_compra_gado::text, ' ' ORDER BY id_nota_entrada_ord_comp_gado), '') "
                    "FROM tulva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 12976"_s)
            .toString();
    };
    NoDetalhe(12976, [&] {
        ASSERT_TRUE(detalhe->btnAdicionaOc->isEnabled());
        // The first order of a category that demands one is not stopped by that demand.
        QStringList vistos;
        EscolheNaPesquisa(roteiro, vistos, 129703);
        detalhe->btnAdicionaOc->click();
        EXPECT_EQ(vistos.mid(0, 2), QStringList({u"129701"_s, u"129703"_s})) << "newest emission first";
        EXPECT_TRUE(vistos.contains(u"82301"_s)) << "an order another note settles is offered";
        EXPECT_FALSE(vistos.contains(u"129702"_s)) << "an order of total 0 never";
        EXPECT_EQ(ligadas(), u"129703"_s);
        EXPECT_EQ(detalhe->qryOrdCompAnimais->recordCount(), 1);
        EXPECT_FALSE(detalhe->qryOrdCompAnimais->updatesPending());
        // The linked one is no longer offered; a cancelled lookup adds nothing.
        EscolheNaPesquisa(roteiro, vistos, QVariant());
        detalhe->btnAdicionaOc->click();
        EXPECT_FALSE(vistos.contains(u"129703"_s));
        EXPECT_EQ(ligadas(), u"129703"_s);
        // Removed after the question: No keeps it, Yes removes it at once.
        roteiro.answer(QMessageBox::No);
        detalhe->btnExcluiOc->click();
        EXPECT_EQ(ligadas(), u"129703"_s);
        roteiro.answer(QMessageBox::Yes);
        detalhe->btnExcluiOc->click();
        EXPECT_EQ(Ultima(), u"Deseja excluir registro?"_s);
        EXPECT_EQ(ligadas(), u""_s);
    });
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_ordem_compra_gado WHERE sequencial_nota_entrada = 12976"_s);
}

TEST_F(VinculosNotaJanela, SupplyOrdersOfTheSuppliersStationArePaidAndFreedByTheirCommands)
{
    const auto pagas = [&] {
        return banco()
            .scalar(u"SELECT COALESCE(string_agg(codigo_ordem_abastecimento::text, ' ' ORDER BY codigo_ordem_abastecimento), '') "
                    "FROM tulva_fis.cte_viagem_abastecimento WHERE sequencial_nota_entrada = 12977"_s)
            .toString();
    };
    NoDetalhe(12977, [&] {
        ASSERT_TRUE(detalhe->btnAdicionaOrdemAbastecimento->isEnabled());
        QStringList vistos;
        EscolheNaPesquisa(roteiro, vistos, 5001);
        detalhe->btnAdicionaOrdemAbastecimento->click();
        EXPECT_EQ(vistos, QStringList({u"5001"_s})) << "neither cancelled, paid, nor another station's";
        EXPECT_EQ(pagas(), u"5001"_s);
        ASSERT_EQ(detalhe->Q_OrdemAbastecimento->recordCount(), 1);
        // A disabled command frees nothing, whatever calls it.
        detalhe->btnExcluiOrdemAbastecimento->setEnabled(false);
        const qsizetype antes = roteiro.messages().size();
        detalhe->btnExcluiOrdemAbastecimentoClick();
        EXPECT_EQ(roteiro.messages().size(), antes);
        EXPECT_EQ(pagas(), u"5001"_s);
        detalhe->btnExcluiOrdemAbastecimento->setEnabled(true);
        roteiro.answer(QMessageBox::No);
        detalhe->btnExcluiOrdemAbastecimento->click();
        EXPECT_EQ(pagas(), u"5001"_s);
        roteiro.answer(QMessageBox::Yes);
        detalhe->btnExcluiOrdemAbastecimento->click();
        EXPECT_EQ(Ultima(), u"Deseja remover a Ordem de Abastecimento selecionada?"_s);
        EXPECT_EQ(pagas(), u""_s);
        EXPECT_EQ(detalhe->Q_OrdemAbastecimento->recordCount(), 0);
        // With the list empty the removal updates nothing and reads the list again.
        const QString sqlPagas = u"SELECT string_agg(id_cte_viagem_abastecimento || ':' || sequencial_nota_entrada, ' ' "
                                 "ORDER BY id_cte_viagem_abastecimento) FROM tulva_fis.cte_viagem_abastecimento "
                                 "WHERE sequencial_nota_entrada IS NOT NULL"_s;
        const QString todasAntes = banco().scalar(sqlPagas).toString();
        EXPECT_TRUE(todasAntes.contains(u"129703:12972"_s));
        roteiro.answer(QMessageBox::Yes);
        detalhe->btnExcluiOrdemAbastecimento->click();
        EXPECT_EQ(banco().scalar(sqlPagas).toString(), todasAntes);
        EXPECT_EQ(detalhe->Q_OrdemAbastecimento->recordCount(), 0);
    });
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// A closed note's cattle and supply orders stay as they are: their commands do nothing.
TEST_F(VinculosNotaJanela, AClosedNotesOrdersAreNotChanged)
{
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada IN (12976, 12977)"_s);
    banco().execute(u"UPDATE tulva_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = 12977 WHERE id_cte_viagem_abastecimento = 129701"_s);
    console->btnLocalizaClick();
    for (int nota : {12976, 12977}) {
        NoDetalhe(nota, [&] {
            const qsizetype antes = roteiro.messages().size();
            const int modais = roteiro.modalRuns();
            for (QPushButton* b : {detalhe->btnExcluiOrdemAbastecimento, detalhe->btnExcluiOc, detalhe->btnAdicionaOc,
                                   detalhe->btnAdicionaOrdemAbastecimento})
                b->click();
            EXPECT_EQ(roteiro.messages().size(), antes) << nota << roteiro.texts().join(u" | "_s).toStdString();
            EXPECT_EQ(roteiro.modalRuns(), modais) << "no lookup opened";
        });
    }
    EXPECT_EQ(banco().scalar(u"SELECT sequencial_nota_entrada FROM tulva_fis.cte_viagem_abastecimento WHERE id_cte_viagem_abastecimento = 129701"_s)
                  .toInt(),
              12977);
    banco().execute(u"UPDATE tulva_fis.cte_viagem_abastecimento SET sequencial_nota_entrada = NULL WHERE id_cte_viagem_abastecimento = 129701"_s);
    banco().execute(u"UPDATE tulva_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada IN (12976, 12977)"_s);
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The order history of the current item's material: the order item's code and name, the notes
// that delivered the order with that material, the order item's balance in its format.
TEST_F(VinculosNotaJanela, TheOrderHistoryListsTheNotesTheOrderItemCameIn)
{
    NoDetalhe(12972, [&] {
        ASSERT_TRUE(detalhe->Q_Item_Entrada->locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, 129721));
        detalhe->ExibeHistoricoOC();
        ASSERT_TRUE(detalhe->b_Historico_OC->isEnabled());
        QStringList notas;
        QString material, saldo;
        roteiro.onModal([&](QDialog& d) {
            auto* h = qobject_cast<entry_notes::subforms::TF_Nota_Entrada_Detalhe_OC_Novo*>(&d);
            EXPECT_NE(h, nullptr);
            if (!h) return int(QDialog::Rejected);
            EXPECT_EQ(h->windowTitle(), u"Notas de Entrada vinculadas ao Item da Ordem de Compra"_s);
            material = h->DBText3->text();
            for (h->Q_Notas->first(); !h->Q_Notas->eof(); h->Q_Notas->next())
                notas << h->Q_Notas->field(u"SEQUENCIAL_NOTA_ENTRADA"_s).asString();
            h->Q_Notas->first();
            EXPECT_FALSE(h->B_Grava->isVisibleTo(h)) << "nothing to save";
            saldo = detalhe->Q_ItensOrdemCompra->field(u"QUANTIDADE_SALDO"_s).displayText();
            SalvaRetrato(*h, u"historico-ordem-compra.png"_s);
            return int(QDialog::Rejected);
        });
        detalhe->b_Historico_OC->click();
        EXPECT_TRUE(material.startsWith(u"12701 - "_s)) << material.toStdString();
        EXPECT_EQ(notas, QStringList({u"12972"_s, u"12973"_s})) << "newest entry first";
        EXPECT_EQ(saldo, u"6,0000 UN"_s);
    });
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The equipment grid's double click and its menu's "Modifica" open the remark in the history
// window, each only while "Modifica" is enabled; the cattle orders' menu keeps a "Modifica" that
// is off and hidden between its two entries.
TEST_F(VinculosNotaJanela, TheEquipmentGridsDoubleClickAndMenuChangeTheRemark)
{
    banco().execute(u"INSERT INTO tulva_mat.historico_nota_equipamento (id_historico_nota_equipamento, sequencial_nota_entrada, "
                    "id_bem, observacoes, observacao) VALUES (1297199, 12971, 129711, 'Antes', 'Antes')"_s);
    const auto remarca = [&](const QString& texto, const std::function<void()>& gesto) {
        const int modais = roteiro.modalRuns();
        roteiro.onModal([&, texto](QDialog& d) {
            EXPECT_EQ(&d, historico);
            EXPECT_EQ(detalhe->Q_HistoricoEquip->state(), platform::DatasetState::Edit);
            detalhe->Q_HistoricoEquip->field(u"OBSERVACOES"_s).setValue(texto);
            historico->B_Grava->click();
            return int(QDialog::Rejected);
        });
        gesto();
        EXPECT_EQ(roteiro.modalRuns(), modais + 1);
    };
    const auto observacoes = [&] {
        return banco().scalar(u"SELECT observacoes FROM tulva_mat.historico_nota_equipamento WHERE id_historico_nota_equipamento = 1297199"_s)
            .toString();
    };
    NoDetalhe(kFrete, [&] {
        ASSERT_TRUE(detalhe->Q_HistoricoEquip->locate(u"ID_BEM"_s, 129711));
        const QModelIndex linha = detalhe->view_HistoricoEquip->model()->index(0, 0);
        remarca(u"Pelo duplo clique"_s, [&] { emit detalhe->view_HistoricoEquip->doubleClicked(linha); });
        EXPECT_EQ(observacoes(), u"Pelo duplo clique"_s);

        auto* modifica = detalhe->PopupMenu9->findChild<QAction*>(u"MenuItem7"_s);
        ASSERT_NE(modifica, nullptr);
        emit detalhe->PopupMenu9->aboutToShow();
        EXPECT_TRUE(modifica->isEnabled());
        remarca(u"Pelo menu"_s, [&] { modifica->trigger(); });
        EXPECT_EQ(observacoes(), u"Pelo menu"_s);

        // "Modifica" off: neither the double click nor the menu opens the window.
        detalhe->b_ModificaHist->setEnabled(false);
        const int modais = roteiro.modalRuns();
        emit detalhe->view_HistoricoEquip->doubleClicked(linha);
        emit detalhe->PopupMenu9->aboutToShow();
        EXPECT_FALSE(modifica->isEnabled());
        modifica->trigger();
        EXPECT_EQ(roteiro.modalRuns(), modais);
        EXPECT_EQ(observacoes(), u"Pelo menu"_s);

        QStringList entradas;
        emit detalhe->PopupMenu15->aboutToShow();
        for (QAction* a : detalhe->PopupMenu15->actions())
            entradas << a->text() + (a->isVisible() ? u"+"_s : u"-"_s) + (a->isEnabled() ? u"on"_s : u"off"_s);
        EXPECT_EQ(entradas.at(1), u"Modifica-off"_s) << entradas.join(u" "_s).toStdString();
        EXPECT_EQ(entradas.size(), 3);
    });
}

} // namespace
} // namespace tulva::test
