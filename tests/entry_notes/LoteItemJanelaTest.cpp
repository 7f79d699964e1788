// The batch tab of the real item window on the seed lotes_itens_entrada: the grid over the item's
// own batches and the batches transferred into it, the total in the material's unit; a batch added
// through the product lookup, the row checks (a negative and a zero quantity, a batch valid until
// today), the over-quantity warning with the batch kept, the change and the delete, each stored at once.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/LoteValidadeItem.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Field.h"
#include "support/Retrato.h"

#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class LoteItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "lotes_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12741"_s);
    }
    void TearDown() override
    {
        banco().execute(u"DELETE FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127411 AND id_lote_validade <> 127411"_s);
        banco().execute(u"UPDATE tulva_mat.lote_validade SET quantidade = 1, data_validade = timestamp '2027-03-31', "
                        "numero_lote_fabrica = 'FAB-1' WHERE id_lote_validade = 127411"_s);
        JanelaItemEntrada::TearDown();
    }
    double TotalLote() { return item->Q_TotalLote->field(u"QUANTIDADE"_s).asFloat(); }
    int LotesNoBanco()
    {
        return banco().scalar(u"SELECT count(*) FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127411"_s).toInt();
    }
    // The current batch row with the values typed, posted; false when a check refused it.
    bool Digita(const QVariant& quantidade, const QDateTime& validade, const QString& fabrica)
    {
        platform::Query& l = *item->Q_LoteValidade;
        if (l.state() == platform::DatasetState::Browse) l.edit();
        l.field(u"QUANTIDADE"_s).setValue(quantidade);
        l.field(u"DATA_VALIDADE"_s).setValue(validade);
        l.field(u"NUMERO_LOTE_FABRICA"_s).setValue(fabrica);
        try {
            l.post();
        } catch (const platform::Abort&) {
            return false;
        }
        return true;
    }
};

TEST_F(LoteItemJanela, GridTotalAddChangeDelete)
{
    AbreItem(12741, 127411, [&] {
        ASSERT_TRUE(AbaVisivel(item->PageControl1, item->TabLoteValidade));
        item->PageControl1->setCurrentWidget(item->TabLoteValidade);
        platform::Query& l = *item->Q_LoteValidade;
        // The own batch and the transferred one with the transfer's 4 kg; 1 sack of 25 kg + 4 kg.
        ASSERT_EQ(l.recordCount(), 2);
        ASSERT_TRUE(l.locate(u"ID_LOTE_VALIDADE"_s, 127413));
        EXPECT_DOUBLE_EQ(l.field(u"QUANTIDADE"_s).asFloat(), 4.0);
        EXPECT_EQ(l.field(u"SEQUENCIAL_ITEM_ENTRADA"_s).asInteger(), 127412);
        EXPECT_EQ(l.field(u"DESCRICAO"_s).asString(), u"SEMENTE A GRANEL"_s);
        ASSERT_TRUE(l.locate(u"ID_LOTE_VALIDADE"_s, 127411));
        EXPECT_EQ(l.field(u"DESCRICAO_UNIDADE_MEDIDA"_s).asString(), u"SACO"_s);
        EXPECT_DOUBLE_EQ(TotalLote(), 29.0);
        EXPECT_EQ(item->DBText2->text(), u"29,000"_s);
        item->setGeometry(0, 0, 1100, 742);
        SalvaRetrato(*item, u"item-entrada-lote-produtos.png"_s);

        // Insert in the grid before the button allowed it is refused silently.
        const int mensagens = roteiro.messages().size();
        EXPECT_THROW(l.append(), platform::Abort);
        EXPECT_EQ(roteiro.messages().size(), mensagens);

        // The lookup offers the products of a unit other than the material's (two products, so
        // the material counts more than one per unit), the material bound.
        QList<int> oferecidos;
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) oferecidos << p->Query->field(u"Codigo"_s).asInteger();
            EXPECT_TRUE(p->Query->locate(u"Codigo"_s, 127412));
            return int(QDialog::Accepted);
        });
        item->b_AdicionaLote->click();
        EXPECT_EQ(oferecidos, QList<int>{127412});
        // The row of quantity 0 is stored at once.
        ASSERT_EQ(LotesNoBanco(), 2);
        const QVariant novo = banco().scalar(
            u"SELECT id_lote_validade FROM tulva_mat.lote_validade WHERE sequencial_item_entrada = 127411 AND quantidade = 0"_s);
        ASSERT_FALSE(novo.isNull());
        ASSERT_TRUE(l.locate(u"ID_LOTE_VALIDADE"_s, novo));

        const QDateTime futura(QDate::currentDate().addDays(60), QTime());
        const struct {
            const char* caso;
            QVariant quantidade;
            QDateTime validade;
            QString fabrica;
            const char* mensagem;
        } recusas[] = {
            {"negative", -1, futura, u"FAB-9"_s, entry_notes::items::MsgLoteZero},
            {"zero", 0, futura, u"FAB-9"_s, entry_notes::items::MsgLoteZero},
            {"no maker's batch", 1, futura, QString(), entry_notes::items::MsgLoteNumeroNulo},
            {"valid until today", 1, QDateTime(QDate::currentDate(), QTime()), u"FAB-9"_s, entry_notes::items::MsgLoteValidadeVencida},
        };
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.caso);
            EXPECT_FALSE(Digita(r.quantidade, r.validade, r.fabrica));
            EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(r.mensagem));
            EXPECT_NE(l.state(), platform::DatasetState::Browse);
            EXPECT_DOUBLE_EQ(banco().scalar(u"SELECT quantidade FROM tulva_mat.lote_validade WHERE id_lote_validade = "_s
                                            + novo.toString()).toDouble(), 0.0);
        }
        EXPECT_DOUBLE_EQ(TotalLote(), 29.0);

        // 2 sacks: 79 kg against 60, the warning; the batch stays stored.
        EXPECT_FALSE(Digita(2, futura, u"FAB-9"_s));
        EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(entry_notes::items::MsgLoteAcimaNota));
        EXPECT_DOUBLE_EQ(banco().scalar(u"SELECT quantidade FROM tulva_mat.lote_validade WHERE id_lote_validade = "_s
                                        + novo.toString()).toDouble(), 2.0);
        EXPECT_DOUBLE_EQ(TotalLote(), 79.0);

        // Changed to 1 sack through "Modifica": 54 kg, no warning.
        const int antes = roteiro.messages().size();
        ASSERT_TRUE(l.locate(u"ID_LOTE_VALIDADE"_s, novo));
        item->b_ModificaLote->click();
        EXPECT_TRUE(Digita(1, futura, u"FAB-9"_s));
        EXPECT_EQ(roteiro.messages().size(), antes);
        EXPECT_DOUBLE_EQ(banco().scalar(u"SELECT quantidade FROM tulva_mat.lote_validade WHERE id_lote_validade = "_s
                                        + novo.toString()).toDouble(), 1.0);
        EXPECT_DOUBLE_EQ(TotalLote(), 54.0);

        // Deleted after the question: gone at once, the total back to 29.
        ASSERT_TRUE(l.locate(u"ID_LOTE_VALIDADE"_s, novo));
        roteiro.answer(QMessageBox::Yes);
        item->b_ExcluiLote->click();
        EXPECT_EQ(roteiro.texts().last(), u"Deseja excluir registro?"_s);
        EXPECT_EQ(LotesNoBanco(), 1);
        EXPECT_DOUBLE_EQ(TotalLote(), 29.0);

        // The own batch to 2,24 sacks: 56 + 4 = the item's 60 kg, no warning, and the close's check agrees.
        ASSERT_TRUE(l.locate(u"ID_LOTE_VALIDADE"_s, 127411));
        item->b_ModificaLote->click();
        EXPECT_TRUE(Digita(2.24, futura, u"FAB-1"_s));
        EXPECT_DOUBLE_EQ(TotalLote(), 60.0);
    });
}

} // namespace
} // namespace tulva::test
