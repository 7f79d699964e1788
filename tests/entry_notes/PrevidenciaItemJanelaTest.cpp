// The item window's "Previdência" tab on real PostgreSQL, over the seeds impostos_automaticos_item
// (the suspension processes) and retencao_item_entrada (the REINF tax and service types, note
// 12831's service item 128311): the box switching the tab's lookups, labels and edits; the
// tax-type lookup offering the types valid for the note's category, the rates opened by the type;
// the service type's lookup and exit; the processes opened after the item's normal save, their
// total stored and the retention totalled, a refused save keeping them closed; a closed note's
// box click stopping at once.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Processos.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "support/Retrato.h"

#include <QLabel>
#include <QTest>
#include <QScopeGuard>

namespace tulva::test {
namespace {

using platform::Currency;
using namespace Qt::StringLiterals;

constexpr int kNota = 12831, kItem = 128311;

class PrevidenciaItemJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "impostos_automaticos_item",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12761"));
        SemeiaSeFaltar(biblioteca->banco(), "retencao_item_entrada",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12831"));
    }
    platform::Field& campo(const char* nome) { return *item->MainTable->findField(QString::fromLatin1(nome)); }
    Currency valor(const char* nome) { return campo(nome).asCurrency(); }
    void coloca(const char* nome, const QVariant& v) { campo(nome).setValue(v); }
    void Marca(bool marcada)
    {
        coloca("PREV_POSSUI_CONTRIBUICAO", marcada ? 1 : 0);
        item->chkPossuiContribuicaoClick();
    }
    // The next lookup: its "Código" column read into codigos, the row of `escolha` chosen (an
    // invalid one: the lookup left).
    void Escolhe(QStringList& codigos, const QVariant& escolha)
    {
        roteiro.onModal([&codigos, escolha](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            codigos.clear();
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) codigos << p->Query->field(u"Código"_s).asString();
            if (!escolha.isValid() || !p->Query->locate(u"Código"_s, escolha)) return int(QDialog::Rejected);
            return int(QDialog::Accepted);
        });
    }
};

TEST_F(PrevidenciaItemJanela, TheBoxSwitchesTheTabAndTheLookupsFollowTheCategory)
{
    AbreItem(kNota, kItem, [&] {
        // Opened with its box checked: the tab live.
        EXPECT_TRUE(item->btnTipoImposto->isEnabled());
        EXPECT_TRUE(item->chkLiberaRetencaoPrincipal->isEnabled());
        Marca(false);
        for (QWidget* w : std::initializer_list<QWidget*>{item->btnTipoImposto, item->btnTipoServico, item->lblPrevProcessoPrincipal,
                                                          item->lblPrevProcessoAdicional, item->edtPrevBaseCalculo,
                                                          item->edtPrincipalAliq, item->edtTotalGeralPrevidencia,
                                                          item->chkLiberaRetencaoAdicional})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(item->edt15Anos->isReadOnly());
        EXPECT_TRUE(item->chkPossuiContribuicao->isEnabled());
        const int modais = roteiro.modalRuns();
        item->btnTipoImpostoClick();
        item->btnTipoServicoClick();
        item->lblPrevProcessoPrincipalClick();
        item->btnProcessos->click();
        EXPECT_EQ(roteiro.modalRuns(), modais) << "switched off, the lookups and the processes do nothing";

        Marca(true);
        for (platform::DBEdit* e : {item->edtTipoImposto, item->edtTipoServico, item->edtPrevBaseCalculo, item->edtPrincipalSub,
                                    item->edt15Anos, item->edt20anos, item->edt25Anos}) {
            EXPECT_TRUE(e->isEnabled() && !e->isReadOnly()) << e->objectName().toStdString() << ": typed again once on";
        }
        for (platform::DBEdit* e : {item->edtPrincipalTotal, item->edtAdicionalTotal, item->edtTotalGeralPrevidencia,
                                    item->edtPrincipalRetido}) {
            EXPECT_TRUE(e->isEnabled() && e->isReadOnly()) << e->objectName().toStdString() << ": computed, never typed";
        }
        EXPECT_TRUE(item->edtPrincipalRetApurada->isReadOnly()) << "the retention typed only while released";
        EXPECT_EQ(valor("PREV_BASE_CALCULO"), *Currency::parse(u"2030"_s)) << "goods + expenses − the discount share";

        // The types of category 12702: every category's and the one linked to it, not 12834.
        QStringList codigos;
        Escolhe(codigos, 12833);
        item->btnTipoImpostoClick();
        for (const QString& c : {u"12831"_s, u"12832"_s, u"12833"_s}) {
            EXPECT_TRUE(codigos.contains(c)) << c.toStdString();
        }
        EXPECT_FALSE(codigos.contains(u"12834"_s)) << "a type without the retention";
        EXPECT_EQ(campo("DESCRICAO_TIPO_IMPOSTO").asString(), u"INSS RETIDO ALIQUOTAS DIVERSAS"_s);
        for (platform::DBEdit* e : {item->edtPrincipalAliq, item->edtAliq15Anos, item->edtAliq20Anos, item->edtAliq25Anos}) {
            EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString() << ": the type allows other rates";
        }
        EXPECT_EQ(valor("PREV_RETENCAO_PRINCIPAL"), *Currency::parse(u"223.3"_s)) << "2030 at 11 %";
        coloca("CODIGO_TIPO_IMPOSTO", 12831);
        item->edtTipoImpostoExit();
        EXPECT_TRUE(item->edtPrincipalAliq->isReadOnly()) << "its own rates only";
        item->tbPrevidenciaShow();
        EXPECT_TRUE(item->edtAliq25Anos->isReadOnly());

        // The service type: chosen through F3 in its edit, typed, and one that does not exist.
        Escolhe(codigos, 100000022);
        QTest::keyClick(item->edtTipoServico, Qt::Key_F3);
        EXPECT_TRUE(codigos.contains(u"100000003"_s));
        EXPECT_EQ(campo("DESCRICAO_TIPO_SERVICO").asString(), u"Operação de máquinas, de equipamentos e de veículos"_s);
        coloca("CODIGO_TIPO_SERVICO", 100000003);
        item->edtTipoServicoExit();
        EXPECT_EQ(campo("DESCRICAO_TIPO_SERVICO").asString(), u"Construção civil"_s);
        const int antes = roteiro.messages().size();
        coloca("CODIGO_TIPO_SERVICO", 999);
        item->edtTipoServicoExit();
        EXPECT_EQ(roteiro.texts().mid(antes), QStringList{u"Código tipo serviço informado não foi encontrado."_s});
        EXPECT_TRUE(campo("DESCRICAO_TIPO_SERVICO").isNull());
    });
    // A closed note's item: the box's click stops at once, the tab stays off and its labels do nothing.
    AbreItem(12702, 127021, [&] {
        if (item->MainTable->state() != platform::DatasetState::Browse) {
            coloca("PREV_POSSUI_CONTRIBUICAO", 1);
        }
        const QVariant base = campo("PREV_BASE_CALCULO").value();
        item->chkPossuiContribuicaoClick();
        // Each control itself still switched off (not only through the locked panel around it).
        EXPECT_TRUE(item->btnTipoImposto->testAttribute(Qt::WA_ForceDisabled));
        EXPECT_TRUE(item->chkLiberaRetencaoPrincipal->testAttribute(Qt::WA_ForceDisabled));
        EXPECT_EQ(campo("PREV_BASE_CALCULO").value(), base) << "no base proposed";
        const int modais = roteiro.modalRuns();
        item->lblPrevProcessoPrincipalClick();
        EXPECT_EQ(roteiro.modalRuns(), modais);
    });
    // The tab's picture on an item of the taller layout (its category controls assets).
    AbreItem(12701, 127011, [&] {
        Marca(true);
        coloca("CODIGO_TIPO_IMPOSTO", 12831);
        item->edtTipoImpostoExit();
        coloca("CODIGO_TIPO_SERVICO", 100000001);
        item->edtTipoServicoExit();
        coloca("PREV_RETENCAO_SUBCONTRATADO", 5.0);
        item->CalculaRetencaoPrevidencia();
        item->PageControl4->setCurrentWidget(item->tbPrevidencia);
        SalvaRetrato(*item, u"item-entrada-previdencia.png"_s);
    });
}

// "Detalhes" of the principal retention: the item stored by its normal save first, then the
// processes of company 81 for the item; their total becomes the item's and the principal total
// follows. A save the database refuses keeps the processes closed and the item in edit.
TEST_F(PrevidenciaItemJanela, TheProcessesOpenAfterTheItemsNormalSave)
{
    platform::Connection& banco = biblioteca->banco();
    const auto limpa = qScopeGuard([&] {
        ApagaFalhas();
        banco.execute(u"DELETE FROM tulva_mat.item_entrada_processo WHERE sequencial_item_entrada = 128311"_s);
    });
    AbreItem(kNota, kItem, [&] {
        // The stock quantity typed beside the purchase quantity, as the save demands.
        coloca("QUANTIDADE_CONVERSAO", 2);
        coloca("QUANTIDADE_UND", 2);
        coloca("CODIGO_TIPO_IMPOSTO", 12831);
        item->edtTipoImpostoExit();
        coloca("CODIGO_TIPO_SERVICO", 100000001);
        item->edtTipoServicoExit();
        coloca("PREV_BASE_CALCULO", 1000.0);
        coloca("PREV_RETENCAO_SUBCONTRATADO", 10.0);
        item->CalculaRetencaoPrevidencia();
        ASSERT_EQ(valor("PREV_TOTAL_PRINCIPAL"), *Currency::parse(u"100"_s));

        // A save the database refuses: its error told (the error form), no processes window.
        Falha("tulva_mat.item_entrada", "UPDATE");
        QString janelaAberta;
        roteiro.onModal([&](QDialog& d) {
            janelaAberta = QString::fromLatin1(d.metaObject()->className());
            return int(QDialog::Rejected);
        });
        emit item->lblPrevProcessoPrincipal->linkActivated(u"processos"_s);
        EXPECT_FALSE(janelaAberta.isEmpty()) << "the error is told";
        EXPECT_FALSE(janelaAberta.contains(u"Processos"_s)) << janelaAberta.toStdString();
        EXPECT_NE(item->MainTable->state(), platform::DatasetState::Browse);
        EXPECT_EQ(banco.scalar(u"SELECT COALESCE(prev_base_calculo, 0) FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 128311"_s)
                      .toDouble(),
                  0.0);
        ApagaFalhas();

        QString tipo;
        double salvo = -1;
        QStringList ids;
        roteiro.onModal([&](QDialog& d) {
            auto* janela = qobject_cast<entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Processos*>(&d);
            EXPECT_NE(janela, nullptr);
            if (!janela) return int(QDialog::Rejected);
            salvo = banco.scalar(u"SELECT prev_base_calculo FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 128311"_s).toDouble();
            roteiro.onModal([&](QDialog& p) {
                auto* pesquisa = qobject_cast<frame::TF_PesquisaGlobal2*>(&p);
                if (!pesquisa) return int(QDialog::Rejected);
                for (pesquisa->Query->first(); !pesquisa->Query->eof(); pesquisa->Query->next())
                    ids << pesquisa->Query->field(u"ID"_s).asString();
                return pesquisa->Query->locate(u"ID"_s, 127611) ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
            janela->b_add_obj_custo_empenho->click();
            janela->qryItemProcesso->field(u"valor"_s).setValue(40.0);
            janela->qryItemProcesso->post();
            tipo = janela->qryItemProcesso->field(u"tipo"_s).asString();
            return int(QDialog::Accepted);
        });
        const int mensagens = roteiro.messages().size();
        emit item->lblPrevProcessoPrincipal->linkActivated(u"processos"_s);
        EXPECT_EQ(roteiro.texts().mid(mensagens), QStringList{}) << "saved without a word";
        EXPECT_DOUBLE_EQ(salvo, 1000.0) << "the item stored before the processes open";
        EXPECT_EQ(ids, QStringList{u"127611"_s}) << "company 81's processes";
        EXPECT_EQ(tipo, u"P"_s);
        EXPECT_EQ(valor("PREV_VALOR_PROCESSO_PRINCIPAL"), *Currency::parse(u"40"_s));
        EXPECT_EQ(valor("PREV_TOTAL_PRINCIPAL"), *Currency::parse(u"60"_s)) << "110 − 10 − 40";
        EXPECT_EQ(valor("PREV_TOTAL_GERAL"), *Currency::parse(u"60"_s));
        EXPECT_NE(item->MainTable->state(), platform::DatasetState::Browse) << "back in edit";
        EXPECT_EQ(banco.scalar(u"SELECT count(*) FROM tulva_mat.item_entrada_processo WHERE sequencial_item_entrada = 128311 AND tipo = 'P'"_s)
                      .toInt(),
                  1);
    });
}

} // namespace
} // namespace tulva::test
