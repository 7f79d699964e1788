// The entry item's stock room, direct application and cost distribution headless on real
// PostgreSQL over the seed distribuicao_itens_entrada, through the detail window's item query and
// the real item window.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/AlmoxarifadoItem.h"
#include "entry_notes/items/DistribuicaoItem.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QGroupBox>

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
                 "UPDATE tulva_mat.item_entrada SET aplicacao_direta = 1 WHERE sequencial_item_entrada = 127313",
                 "DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 12731 AND codigo_material = 12733",
                 "INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
                 "codigo_material, codigo_almoxarifado, codigo_empenho, valor) VALUES (127315, 12731, 12734, 12702, 99731, 120.00) "
                 "ON CONFLICT DO NOTHING",
                 "INSERT INTO tulva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada, "
                 "codigo_material, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo, valor) "
                 "VALUES (127316, 12731, 12735, 12702, 12731, 12731, 200.00) ON CONFLICT DO NOTHING",
                 "UPDATE tulva_fis.cte_viagem_despesa SET id_objeto_custo_item_entrada = 127316 WHERE id_cte_viagem_despesa = 127311",
                 "UPDATE tulva_mat.categoria_nota_entrada SET informar_equipamento_item = 0 WHERE numero = 12701",
                 "DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 12731",
                 "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 12701",
                 "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 12731",
                 "DELETE FROM tulva_mat.grupo_conta_contabil WHERE codigo_familia = 31 AND codigo_grupo = 31"})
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
    using Janela = entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;
    // The cost-object window's step while the add (or change) shows it.
    void NaJanela(const std::function<int(Janela&)>& passo)
    {
        roteiro.onModal([this, passo](QDialog& d) {
            auto* j = qobject_cast<Janela*>(&d);
            EXPECT_NE(j, nullptr);
            return j ? passo(*j) : int(QDialog::Rejected);
        });
    }
    // The codes a lookup of the window offers (its second column), the lookup left with Cancel.
    QList<QVariant> Oferecidos(const std::function<void()>& abre, int coluna = 1)
    {
        QList<QVariant> codigos;
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal*>(&d);
            EXPECT_NE(p, nullptr);
            if (p)
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) codigos << p->Query->field(coluna).value();
            return int(QDialog::Rejected);
        });
        abre();
        return codigos;
    }
    // The codes as texts, in order.
    static QStringList Textos(const QList<QVariant>& v)
    {
        QStringList t;
        for (const QVariant& x : v) t << x.toString();
        t.sort();
        return t;
    }
    QString Valores(int material)
    {
        return banco()
            .scalar(u"SELECT string_agg(valor::text, ',' ORDER BY id_objeto_custo_item_entrada) FROM tulva_mat.objeto_custo_item_entrada "
                    u"WHERE sequencial_nota_entrada = 12731 AND codigo_material = :m"_s,
                    {{u"m"_s, material}})
            .toString();
    }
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

TEST_F(DistribuicaoItemJanela, LinesAreAddedChangedAndDeletedThroughTheCostObjectWindow)
{
    using entry_notes::items::MsgSemSaldo;
    using entry_notes::items::MsgValorMaiorSaldo;
    AbreItem(12731, 127314, [&] {
        ASSERT_TRUE(AbaVisivel(item->PageControl1, item->TabSheet2));
        platform::Query& linhas = *item->Q_Objeto_Custo_Empenho;
        // The first line proposes the whole 150,00; 100,00 of it to commitment 12731.
        NaJanela([&](Janela& j) {
            EXPECT_EQ(linhas.state(), platform::DatasetState::Insert);
            EXPECT_EQ(linhas.field(u"VALOR"_s).asFloat(), 150.0);
            EXPECT_EQ(j.DBText4->text(), u"150,00"_s);
            linhas.field(u"VALOR"_s).setValue(100.0);
            linhas.field(u"CODIGO_EMPENHO"_s).setValue(12731);
            j.DBEdit2Exit();
            EXPECT_EQ(linhas.field(u"DESCRICAO_EMPENHO"_s).asString(), u"MANUTENÇÃO DE MÁQUINAS"_s);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(Valores(12733), u"100.00"_s);
        // The item was stored by its normal save first: the row back in edit.
        EXPECT_EQ(Item().state(), platform::DatasetState::Edit);
        // The material is fixed while the item has lines.
        EXPECT_FALSE(item->DBEdit1->isEnabled());
        // The second proposes the 50,00 left; a cent more is refused by the cap, the line kept open.
        NaJanela([&](Janela& j) {
            EXPECT_EQ(linhas.field(u"VALOR"_s).asFloat(), 50.0);
            linhas.field(u"CODIGO_EMPENHO"_s).setValue(12731);
            linhas.field(u"VALOR"_s).setValue(50.01);
            const int antes = roteiro.messages().size();
            j.B_Grava->click();
            EXPECT_EQ(roteiro.texts().mid(antes), QStringList{QString::fromUtf8(MsgValorMaiorSaldo)});
            EXPECT_TRUE(j.isVisible());
            linhas.field(u"VALOR"_s).setValue(50.0);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible());
            return int(QDialog::Accepted);
        });
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(Valores(12733), u"100.00,50.00"_s);
        // Nothing left: the add says so and opens nothing.
        const int janelas = roteiro.modalRuns();
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(MsgSemSaldo));
        EXPECT_EQ(roteiro.modalRuns(), janelas);
        // The first line changed to 90,00.
        ASSERT_TRUE(linhas.locate(u"VALOR"_s, 100.0));
        NaJanela([&](Janela& j) {
            EXPECT_EQ(linhas.state(), platform::DatasetState::Edit);
            linhas.field(u"VALOR"_s).setValue(90.0);
            j.B_Grava->click();
            return int(QDialog::Accepted);
        });
        item->b_modify_obj_custo_empenhoClick();
        EXPECT_EQ(Valores(12733), u"90.00,50.00"_s);
        EXPECT_EQ(item->ADistribuir(), *platform::Currency::parse(u"10"_s));
        // The second deleted after the question.
        ASSERT_TRUE(linhas.locate(u"VALOR"_s, 50.0));
        roteiro.answer(QMessageBox::Yes);
        item->b_exc_obj_custo_empenhoClick();
        EXPECT_EQ(Valores(12733), u"90.00"_s);
        EXPECT_EQ(item->Distribuido(), *platform::Currency::parse(u"90"_s));
    });
}

TEST_F(DistribuicaoItemJanela, NoBalanceLeftRefusesANewLineAndAnOrphanLineIsListedAndDeleted)
{
    // Distributed to the cent: nothing left.
    AbreItem(12731, 127313, [&] {
        const int janelas = roteiro.modalRuns();
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(entry_notes::items::MsgSemSaldo));
        EXPECT_EQ(roteiro.modalRuns(), janelas);
    });
    // 120,00 to a commitment since deleted: the line is listed (it used to be hidden while the
    // balance counted it), the negative balance refuses a new line (it used to be proposed), and
    // the line can go.
    AbreItem(12731, 127315, [&] {
        platform::Query& linhas = *item->Q_Objeto_Custo_Empenho;
        ASSERT_EQ(linhas.recordCount(), 1);
        EXPECT_EQ(linhas.field(u"CODIGO_EMPENHO"_s).asInteger(), 99731);
        EXPECT_TRUE(linhas.field(u"DESCRICAO_EMPENHO"_s).isNull());
        EXPECT_EQ(item->ADistribuir(), *platform::Currency::parse(u"-20"_s));
        const int janelas = roteiro.modalRuns();
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(roteiro.texts().last(), QString::fromUtf8(entry_notes::items::MsgSemSaldo));
        EXPECT_EQ(roteiro.modalRuns(), janelas);
        roteiro.answer(QMessageBox::Yes);
        item->b_exc_obj_custo_empenhoClick();
        EXPECT_EQ(Linhas(12734), 0);
        EXPECT_EQ(item->ADistribuir(), *platform::Currency::parse(u"100"_s));
        EXPECT_TRUE(item->DBEdit1->isEnabled());
    });
}

TEST_F(DistribuicaoItemJanela, DeletingATripExpenseLineFreesTheExpenseInTheSameUnit)
{
    const auto vinculo = [&] {
        return banco().scalar(u"SELECT id_objeto_custo_item_entrada FROM tulva_fis.cte_viagem_despesa WHERE id_cte_viagem_despesa = 127311"_s);
    };
    AbreItem(12731, 127316, [&] {
        // A refused delete keeps both the line and the expense's link.
        Falha("tulva_mat.objeto_custo_item_entrada", "DELETE");
        roteiro.answer(QMessageBox::Yes);
        EXPECT_ANY_THROW(item->b_exc_obj_custo_empenhoClick());
        ApagaFalhas();
        EXPECT_EQ(Linhas(12735), 1);
        EXPECT_EQ(vinculo().toInt(), 127316);
        // The delete that goes through frees the expense.
        item->ReabreDistribuicao();
        roteiro.answer(QMessageBox::Yes);
        item->b_exc_obj_custo_empenhoClick();
        EXPECT_EQ(Linhas(12735), 0);
        EXPECT_TRUE(platform::isNull(vinculo()));
    });
}

TEST_F(DistribuicaoItemJanela, EachCommitmentModeOffersWhatItsCheckAccepts)
{
    AbreItem(12731, 127314, [&] {
        platform::Query& linhas = *item->Q_Objeto_Custo_Empenho;
        NaJanela([&](Janela& j) {
            const auto confere = [&](QVariant codigo) {
                linhas.field(u"CODIGO_EMPENHO"_s).setValue(codigo);
                try {
                    j.DBEdit2Exit();
                    return QString();
                } catch (const platform::Abort&) {
                    return roteiro.texts().last();
                }
            };
            using entry_notes::items::ModoEmpenho;
            using entry_notes::items::MensagemEmpenhoRecusado;
            // Direct application: the group's listed commitments of type D or I; the revenue one it
            // lists is refused by the check too (the check used to accept any type).
            EXPECT_EQ(Textos(Oferecidos([&] { j.b_empenhoClick(); })), (QStringList{u"12731"_s, u"12732"_s}));
            EXPECT_EQ(confere(12731), QString());
            EXPECT_EQ(confere(12733), MensagemEmpenhoRecusado(ModoEmpenho::AplicacaoDireta));
            EXPECT_EQ(confere(12731), QString());
            j.setGeometry(0, 0, 560, 300);
            test::SalvaRetrato(j, u"item-entrada-objeto-custo-aplicacao-direta.png"_s);
            // The user's commitments: those of the cost objects the connected user charges, not
            // another user's (12734) nor a revenue one (12733).
            item->cbTipoAplicacao->setChecked(false);
            const QStringList usuario = Textos(Oferecidos([&] { j.b_empenhoClick(); }));
            EXPECT_TRUE(usuario.contains(u"12731"_s) && usuario.contains(u"12732"_s)) << usuario.join(u',').toStdString();
            EXPECT_FALSE(usuario.contains(u"12733"_s) || usuario.contains(u"12734"_s)) << usuario.join(u',').toStdString();
            EXPECT_EQ(confere(12732), QString());
            EXPECT_EQ(confere(12734), MensagemEmpenhoRecusado(ModoEmpenho::Usuario));
            EXPECT_EQ(confere(12732), QString());
            test::SalvaRetrato(j, u"item-entrada-objeto-custo-empenho.png"_s);
            // The unified chart: leaf accounts of the company visible to finance (12734 has an
            // account below it); its account decides the cost object.
            j.plano_contas_unificado = 1;
            const QStringList plano = Textos(Oferecidos([&] { j.b_empenhoClick(); }));
            EXPECT_TRUE(plano.contains(u"12731"_s) && plano.contains(u"12732"_s)) << plano.join(u',').toStdString();
            EXPECT_FALSE(plano.contains(u"12733"_s) || plano.contains(u"12734"_s)) << plano.join(u',').toStdString();
            EXPECT_EQ(confere(12734), MensagemEmpenhoRecusado(ModoEmpenho::PlanoContas));
            // 12732 has the single cost object 12731: fixed and locked.
            EXPECT_EQ(confere(12732), QString());
            EXPECT_EQ(linhas.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 12731);
            EXPECT_FALSE(j.b_objeto_custo->isEnabled());
            // 12731 has two: open, the lookup offering the account's that the user charges.
            EXPECT_EQ(confere(12731), QString());
            EXPECT_TRUE(j.b_objeto_custo->isEnabled());
            const QStringList objetos = Textos(Oferecidos([&] { j.b_objeto_custoClick(); }));
            EXPECT_EQ(objetos, (QStringList{u"12731"_s, u"12732"_s})) << objetos.join(u',').toStdString();
            j.Label2->setText(u"Conta Contábil"_s);
            linhas.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(12731);
            j.DBEdit1Exit();
            test::SalvaRetrato(j, u"item-entrada-objeto-custo-plano-contas.png"_s);
            // Posted, the line checks hold the account to its own cost objects.
            linhas.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(12701);
            j.B_Grava->click();
            EXPECT_EQ(roteiro.texts().last(), u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s);
            EXPECT_TRUE(j.isVisible());
            linhas.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(12732);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(banco().scalar(u"SELECT codigo_empenho || ':' || codigo_objeto_custo FROM tulva_mat.objeto_custo_item_entrada "
                                 u"WHERE sequencial_nota_entrada = 12731 AND codigo_material = 12733"_s)
                      .toString(),
                  u"12731:12732"_s);
    });
}

TEST_F(DistribuicaoItemJanela, AssetAndOrderLookupsOfferOnlyWhatTheirChecksAccept)
{
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET informar_equipamento_item = 1 WHERE numero = 12701"_s);
    AbreItem(12731, 127314, [&] {
        platform::Query& linhas = *item->Q_Objeto_Custo_Empenho;
        NaJanela([&](Janela& j) {
            EXPECT_TRUE(j.MostraBem());
            EXPECT_TRUE(j.DBEdit4->isVisible());
            linhas.field(u"CODIGO_EMPENHO"_s).setValue(12731);
            const auto confereBem = [&](const QVariant& codigo) {
                linhas.field(u"CODIGO_BEM"_s).setValue(codigo);
                try {
                    j.DBEdit4Exit();
                    return QString();
                } catch (const platform::Abort&) {
                    return roteiro.texts().last();
                }
            };
            // The company group's assets only: the other company's forklift is neither offered nor accepted.
            const QStringList bens = Textos(Oferecidos([&] { j.b_equipamentoClick(); }));
            EXPECT_TRUE(bens.contains(u"FRO-127311"_s) && bens.contains(u"IND-127314"_s)) << bens.join(u',').toStdString();
            EXPECT_FALSE(bens.contains(u"FRO-127312"_s));
            EXPECT_EQ(confereBem(u"FRO-127312"_s), u"ATENÇÃO: O Bem não foi localizado !"_s);
            // The truck: its description and its cost object, checked for the user.
            EXPECT_EQ(confereBem(u"FRO-127311"_s), QString());
            EXPECT_EQ(linhas.field(u"DESCRICAO_BEM"_s).asString(), u"Caminhão baú"_s);
            EXPECT_EQ(linhas.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 12731);
            EXPECT_EQ(linhas.field(u"DESCRICAO_OBJETO_CUSTO"_s).asString(), u"MANUTENÇÃO"_s);
            // Asset 0 sets the cost object to 0, which its check refuses.
            EXPECT_EQ(confereBem(u"0"_s), u"Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"_s);
            EXPECT_EQ(linhas.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 0);
            // The fleet orders need the asset; the truck's open one only.
            linhas.field(u"CODIGO_BEM"_s).setValue(QVariant());
            j.b_OrdemServicoFrotasClick();
            EXPECT_EQ(roteiro.texts().last(), u"É Necessário Infromar o Bem!"_s);
            linhas.field(u"CODIGO_BEM"_s).setValue(u"FRO-127311"_s);
            EXPECT_EQ(Textos(Oferecidos([&] { j.b_OrdemServicoFrotasClick(); }, 0)), QStringList{u"127311"_s});
            // The industrial orders: the open one offered; the closed one typed is cleared as the unknown.
            EXPECT_EQ(Textos(Oferecidos([&] { j.b_pesquisaOrdemServicoFrotasClick(); }, 0)), QStringList{u"127311"_s});
            linhas.field(u"NUM_OS_MANUTENCAO_INDUSTRIAL"_s).setValue(127312);
            j.DBEditNROSExit();
            EXPECT_TRUE(linhas.field(u"NUM_OS_MANUTENCAO_INDUSTRIAL"_s).isNull());
            linhas.field(u"NUM_OS_MANUTENCAO_INDUSTRIAL"_s).setValue(127311);
            j.DBEditNROSExit();
            EXPECT_EQ(linhas.field(u"DESC_ORDEM_SERVICO"_s).asString(), u"Troca das facas do moedor"_s);
            // Posting with the written-off mill is refused by the line checks.
            linhas.field(u"CODIGO_BEM"_s).setValue(u"IND-127313"_s);
            linhas.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(QVariant());
            linhas.field(u"VALOR"_s).setValue(10.0);
            j.B_Grava->click();
            EXPECT_EQ(roteiro.texts().last(), u"OPERAÇÃO NÃO PERMITIDA! O Bem informado já foi baixado. Por favor verifique."_s);
            EXPECT_TRUE(j.isVisible());
            // The truck goes through.
            linhas.field(u"CODIGO_BEM"_s).setValue(u"FRO-127311"_s);
            j.B_Grava->click();
            EXPECT_FALSE(j.isVisible()) << roteiro.texts().join(u" | "_s).toStdString();
            return int(QDialog::Accepted);
        });
        item->b_add_obj_custo_empenhoClick();
        EXPECT_EQ(banco().scalar(u"SELECT id_bem FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 12731 "
                                 u"AND codigo_material = 12733"_s)
                      .toInt(),
                  127311);
        item->setGeometry(0, 0, 1100, 742);
        item->PageControl1->setCurrentWidget(item->TabSheet2);
        test::SalvaRetrato(*item, u"item-entrada-distribuicao.png"_s);
    });
}

// The note's referenced-notes indicator narrows the unified chart's accounts, in the lookup and its
// check alike: 1 to the accounts of the related notes' distribution, 2 to the material group's
// stock-expense account of the note's company.
TEST_F(DistribuicaoItemJanela, TheReferencedNotesFiltersNarrowTheChartsAccountsAlike)
{
    using entry_notes::items::ModoEmpenho;
    using entry_notes::items::MensagemEmpenhoRecusado;
    const auto modo = [&](int referenciada, const QStringList& oferecidas, QVariant recusada) {
        SCOPED_TRACE(referenciada);
        AbreItem(12731, 127314, [&] {
            EXPECT_EQ(detalhe->NotaReferenciada(), referenciada);
            platform::Query& linhas = *item->Q_Objeto_Custo_Empenho;
            NaJanela([&](Janela& j) {
                j.plano_contas_unificado = 1;
                item->cbTipoAplicacao->setChecked(false);
                EXPECT_EQ(Textos(Oferecidos([&] { j.b_empenhoClick(); })), oferecidas);
                linhas.field(u"CODIGO_EMPENHO"_s).setValue(recusada);
                EXPECT_THROW(j.DBEdit2Exit(), platform::Abort);
                EXPECT_EQ(roteiro.texts().last(), MensagemEmpenhoRecusado(ModoEmpenho::PlanoContas));
                linhas.field(u"CODIGO_EMPENHO"_s).setValue(oferecidas.value(0).toInt());
                EXPECT_NO_THROW(j.DBEdit2Exit());
                return int(QDialog::Rejected);
            });
            item->b_add_obj_custo_empenhoClick();
        });
    };
    // 1: note 12731 relates to note 12701, distributed to account 12732.
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_entrada_relacionada) "
                    u"VALUES (12731, 'E', 12701)"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_custo (sequencial_nota_entrada, codigo_empenho, codigo_conta_contabil, valor, origem) "
                    u"VALUES (12701, 12732, 12732, 520.00, 'M')"_s);
    modo(1, {u"12732"_s}, 12731);
    // 2: an outgoing note related instead; the hardware group's stock-expense account is 12731.
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 12731"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, situacao) VALUES (12731, 12731, '1', 'A')"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, nota_saida_relacionada) "
                    u"VALUES (12731, 'S', 12731)"_s);
    banco().execute(u"INSERT INTO tulva_mat.grupo_conta_contabil (codigo_familia, codigo_grupo, codigo_empresa, conta_despesa_estoque) "
                    u"VALUES (31, 31, 81, 12731)"_s);
    modo(2, {u"12731"_s}, 12732);
}

// An asset location's cost object: chosen among the active ones with the column's button, or typed
// (an inactive one takes no description, without a message).
TEST_F(DistribuicaoItemJanela, AnAssetLocationsCostObjectIsChosenOrTyped)
{
    AbreItem(12701, 127011, [&] {
        platform::Query& locais = *item->Q_Localizacao_Bem;
        ASSERT_TRUE(locais.locate(u"CODIGO_OBJETO_CUSTO"_s, 12701));
        QList<int> oferecidos;
        roteiro.onModal([&](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) oferecidos << p->Query->field(u"Código"_s).asInteger();
            EXPECT_TRUE(p->Query->locate(u"Código"_s, 12731));
            return int(QDialog::Accepted);
        });
        item->LocalizacaoObjetoCustoBotao();
        EXPECT_TRUE(oferecidos.contains(12731) && oferecidos.contains(12702));
        EXPECT_FALSE(oferecidos.contains(12733));
        EXPECT_EQ(locais.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 12731);
        EXPECT_EQ(locais.field(u"DESCRICAO_OBJETO_CUSTO"_s).asString(), u"MANUTENÇÃO"_s);
        const int antes = roteiro.messages().size();
        locais.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(12733);
        EXPECT_TRUE(locais.field(u"DESCRICAO_OBJETO_CUSTO"_s).isNull());
        locais.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(12702);
        EXPECT_EQ(locais.field(u"DESCRICAO_OBJETO_CUSTO"_s).asString(), u"ABATE"_s);
        EXPECT_EQ(roteiro.messages().size(), antes);
        locais.cancel();
    });
}

} // namespace
} // namespace tulva::test
