// The entry item's stock room, direct application and cost distribution headless on real
// PostgreSQL over the seed distribuicao_itens_entrada, through the detail window's item query and
// the real item window.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/AlmoxarifadoItem.h"
#include "frame/TF_PesquisaGlobal.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

class DistribuicaoItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "distribuicao_itens_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12731"_s);
    }
    void TearDown() override
    {
        ApagaFalhas();
        for (const char* sql : {
                 "DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 12731 "
                 "AND id_objeto_custo_item_entrada NOT IN (127311, 127312)",
                 "UPDATE tulva_mat.item_entrada SET aplicacao_direta = 0 WHERE sequencial_item_entrada IN (127311, 127312)",
                 "UPDATE tulva_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 127313"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    int Linhas(int material)
    {
        return banco()
            .scalar(u"SELECT count(*) FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 12731 "
                    u"AND codigo_material = :m"_s,
                    {{u"m"_s, material}})
            .toInt();
    }
    platform::Query& Item() { return *detalhe->Q_Item_Entrada; }
    void Coloca(const char* campo, const QVariant& valor)
    {
        if (Item().state() == platform::DatasetState::Browse) Item().edit();
        Item().field(QString::fromLatin1(campo)).setValue(valor);
    }
};

TEST_F(DistribuicaoItemJanela, TheStockRoomsExitNamesOrRefusesAndItsLookupOffersTheCompanysActiveRooms)
{
    AbreItem(12731, 0, [&] {
        Coloca("CODIGO_MATERIAL", 12701);
        const struct {
            int almoxarifado;
            const char* mensagem; // the start of the refusal; none: the name
            QString nome;
        } casos[] = {
            {12701, "Operação não permitida! Almoxarifado 12701 desativado para o Material 12701", {}},
            {12799, "ATENÇÃO: O almoxarifado 12799 não pertence a empresa 81", {}},
            {12702, nullptr, u"ALMOXARIFADO DE EMBALAGENS"_s},
            {0, nullptr, {}}, // 0 passes unchecked, without a name
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.almoxarifado);
            Coloca("NOME_ALMOXARIFADO", u"ANTERIOR"_s);
            Coloca("CODIGO_ALMOXARIFADO", c.almoxarifado);
            const int antes = roteiro.messages().size();
            if (c.mensagem) {
                EXPECT_THROW(item->DBEdit11Exit(), platform::Abort);
                ASSERT_EQ(roteiro.texts().mid(antes).size(), 1);
                EXPECT_TRUE(roteiro.texts().last().startsWith(QString::fromUtf8(c.mensagem))) << roteiro.texts().last().toStdString();
                // The code stays as typed, the name untouched.
                EXPECT_EQ(Item().field(u"CODIGO_ALMOXARIFADO"_s).asInteger(), c.almoxarifado);
                EXPECT_EQ(Item().field(u"NOME_ALMOXARIFADO"_s).asString(), u"ANTERIOR"_s);
            } else {
                item->DBEdit11Exit();
                EXPECT_EQ(roteiro.messages().size(), antes);
                EXPECT_EQ(Item().field(u"NOME_ALMOXARIFADO"_s).asString(), c.nome);
            }
        }
        // The lookup lists the company's rooms with active stock of the material: 12702 (12701's
        // stock is inactive, 12703 is of no company, 12799 of company 82); the choice is checked.
        QList<int> oferecidos;
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) oferecidos << p->Query->field(u"Código"_s).asInteger();
            EXPECT_TRUE(p->Query->locate(u"Código"_s, 12702));
            return int(QDialog::Accepted);
        });
        Coloca("CODIGO_ALMOXARIFADO", QVariant());
        item->b_almoxarifadoClick();
        EXPECT_EQ(oferecidos, QList<int>{12702});
        EXPECT_EQ(Item().field(u"CODIGO_ALMOXARIFADO"_s).asInteger(), 12702);
        EXPECT_EQ(Item().field(u"NOME_ALMOXARIFADO"_s).asString(), u"ALMOXARIFADO DE EMBALAGENS"_s);
    });
}

TEST_F(DistribuicaoItemJanela, DirectApplicationIsRefusedForAProductAndClearingItWhileLinesExist)
{
    // A product: the box is cleared after the refusal.
    AbreItem(12731, 0, [&] {
        Coloca("CODIGO_MATERIAL", 12732);
        const int antes = roteiro.messages().size();
        item->cbTipoAplicacao->setEnabled(true);
        item->cbTipoAplicacao->click();
        EXPECT_EQ(roteiro.texts().mid(antes), QStringList{QString::fromUtf8(entry_notes::items::MsgAplicacaoDiretaProduto)});
        EXPECT_FALSE(item->cbTipoAplicacao->isChecked());
        EXPECT_EQ(Item().field(u"APLICACAO_DIRETA"_s).asInteger(), 0);
    });
    // An item with lines: clearing is refused, the box checked again, the lines kept.
    AbreItem(12731, 127313, [&] {
        ASSERT_TRUE(item->cbTipoAplicacao->isChecked());
        const int antes = roteiro.messages().size();
        item->cbTipoAplicacao->setEnabled(true);
        item->cbTipoAplicacao->click();
        EXPECT_EQ(roteiro.texts().mid(antes), QStringList{QString::fromUtf8(entry_notes::items::MsgAplicacaoComDistribuicao)});
        EXPECT_TRUE(item->cbTipoAplicacao->isChecked());
        EXPECT_EQ(Item().field(u"APLICACAO_DIRETA"_s).asInteger(), 1);
        EXPECT_TRUE(AbaVisivel(item->PageControl1, item->TabSheet2));
    });
    EXPECT_EQ(Linhas(12731), 2);
}

TEST_F(DistribuicaoItemJanela, ClearedDirectApplicationDeletesTheLinesWithTheItemsSaveOnly)
{
    // Item 127311 applied directly, its lines read empty; lines of its material and room come in
    // afterwards (another session): clearing the box gives them up with the item's save.
    banco().execute(u"UPDATE tulva_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 127311"_s);
    AbreItem(12731, 127311, [&] {
        ASSERT_TRUE(item->cbTipoAplicacao->isChecked());
        ASSERT_TRUE(AbaVisivel(item->PageControl1, item->TabSheet2));
        banco().execute(u"INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
                        u"codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (127319, 12731, 12701, 12702, 12731, 500.00)"_s);
        item->cbTipoAplicacao->setEnabled(true);
        item->cbTipoAplicacao->click();
        EXPECT_FALSE(item->cbTipoAplicacao->isChecked());
        EXPECT_FALSE(AbaVisivel(item->PageControl1, item->TabSheet2));
        // Nothing is deleted before the save.
        EXPECT_EQ(Linhas(12701), 1);
        // A refused save keeps them.
        Falha("tulva_mat.item_entrada", "UPDATE");
        EXPECT_ANY_THROW(item->Grava());
        ApagaFalhas();
        EXPECT_EQ(Linhas(12701), 1);
        EXPECT_EQ(banco().scalar(u"SELECT aplicacao_direta FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127311"_s).toInt(), 1);
        // The save that goes through takes them with it.
        item->Grava();
        EXPECT_EQ(Linhas(12701), 0);
        EXPECT_EQ(banco().scalar(u"SELECT aplicacao_direta FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 127311"_s).toInt(), 0);
    });
}

TEST_F(DistribuicaoItemJanela, TheReceptionsRoomIsCheckedForEveryMaterialOfTheNote)
{
    const struct {
        int item, almoxarifado;
        bool recusa;
    } casos[] = {
        {127311, 12702, false}, {127311, 12701, true},
        // The second material of the reception: it used to pass whatever its room.
        {127312, 12701, true}, {127312, 12702, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.item * 100000 + c.almoxarifado);
        AbreItem(12731, c.item, [&] {
            Coloca("CODIGO_ALMOXARIFADO", c.almoxarifado);
            const int antes = roteiro.messages().size();
            if (!c.recusa) {
                EXPECT_TRUE(item->ValidaNotaAlmoxarifado());
                EXPECT_EQ(roteiro.messages().size(), antes);
                return;
            }
            EXPECT_THROW(item->ValidaNotaAlmoxarifado(), platform::Abort);
            ASSERT_EQ(roteiro.messages().size(), antes + 1);
            const QString texto = roteiro.texts().last();
            EXPECT_TRUE(texto.startsWith(u"O Almoxarifado: 12701 - "_s)) << texto.toStdString();
            EXPECT_TRUE(texto.endsWith(u"Divergente do Almoxarifado 12702 - ALMOXARIFADO DE EMBALAGENS Informado nos Itens da Nota: "
                                       u"12731 Série: 1 Emitida Dia: 01/12/2026 Por Favor, Verifique o Almoxarifado!"_s))
                << texto.toStdString();
        });
    }
}

} // namespace
} // namespace tulva::test
