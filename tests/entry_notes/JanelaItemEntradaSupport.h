// The entry-item window's fixture: the console on the seeds notas_entrada and itens_entrada, the
// detail window and its item window, and a note's item opened in the item window for one step.
#pragma once

#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "entry_notes/items/TF_Nota_Entrada_Detalhe_Item_Novo.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/Query.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>

#include <functional>

namespace tulva::test {

using entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo;
using entry_notes::items::TF_Nota_Entrada_Detalhe_Item_Novo;

inline bool AbaVisivel(QTabWidget* abas, QWidget* pagina) { return abas->isTabVisible(abas->indexOf(pagina)); }

class JanelaItemEntrada : public ConsoleEntrada {
protected:
    static void SetUpTestSuite()
    {
        ConsoleEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "itens_entrada",
                       QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 12701"));
    }
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        entry_notes::detail::RegistraJanelaDetalhe();
        entry_notes::detail::RegistraJanelaItem();
        entry_notes::detail::RegistraJanelaTributacao();
        console = Abre();
        detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        ASSERT_NE(detalhe, nullptr);
        item = qobject_cast<TF_Nota_Entrada_Detalhe_Item_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Item_Novo.data());
        ASSERT_NE(item, nullptr);
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                             console->CkbDenegadas, console->CkbFechadas, console->ChkAgAnalise, console->ChkAnalisado})
            c->setChecked(true);
        console->btnLocalizaClick();
    }
    void TearDown() override
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas().detalhe = nullptr;
        fiscal_docs::integrations::DefineIntegracoes(nullptr);
    }

    // The note opened in the detail window, and in it the item (0: a new one) in the item window,
    // the step run while the item window shows; everything is discarded afterwards.
    void AbreItem(int nota, int chaveItem, const std::function<void()>& passo)
    {
        platform::Query& q = console->Q_Nota_Entrada();
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        bool mostrou = false;
        roteiro.onModal([&](QDialog&) {
            platform::Query& itens = *detalhe->Q_Item_Entrada;
            roteiro.onModal([&](QDialog& janela) {
                EXPECT_EQ(&janela, item);
                mostrou = true;
                passo();
                return int(QDialog::Rejected);
            });
            if (chaveItem == 0) {
                item->NovoRegistro(itens);
            } else {
                EXPECT_TRUE(itens.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), chaveItem)) << chaveItem;
                item->AlteraRegistro(itens);
            }
            if (itens.active() && itens.updatesPending()) itens.cancelUpdates();
            detalhe->Cancela();
            detalhe->B_Sair->click();
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(q);
        EXPECT_TRUE(mostrou) << nota << "/" << chaveItem;
    }

    // The detail window on the note, the step run while it shows; its changes discarded after.
    void NoDetalhe(int nota, const std::function<void()>& passo)
    {
        platform::Query& q = console->Q_Nota_Entrada();
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        roteiro.onModal([&](QDialog&) {
            passo();
            detalhe->Cancela();
            detalhe->B_Sair->click();
            return int(QDialog::Rejected);
        });
        detalhe->AlteraRegistro(q);
    }
    // A planned failure: the table refuses the statement (INSERT, UPDATE, DELETE) for every row,
    // or only for the rows the condition picks (a trigger's WHEN over OLD and NEW).
    static void Falha(const char* tabela, const char* quando, const char* condicao = nullptr)
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(QStringLiteral("CREATE FUNCTION tulva_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                                     "$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"));
        dono->execute(QStringLiteral("CREATE TRIGGER falha_teste BEFORE ") + QString::fromLatin1(quando) + QStringLiteral(" ON ")
                      + QString::fromLatin1(tabela) + QStringLiteral(" FOR EACH ROW ")
                      + (condicao ? QStringLiteral("WHEN (") + QString::fromLatin1(condicao) + QStringLiteral(") ") : QString())
                      + QStringLiteral("EXECUTE FUNCTION tulva_mat.falha_teste()"));
    }
    static void ApagaFalhas()
    {
        auto dono = TestDatabase::instance().connectAdmin();
        for (const char* sql : {"DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.tributacao_entrada",
                                "DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.item_entrada",
                                "DROP TRIGGER IF EXISTS falha_teste ON tulva_mat.objeto_custo_item_entrada",
                                "DROP FUNCTION IF EXISTS tulva_mat.falha_teste()"})
            dono->execute(QString::fromUtf8(sql));
    }

    // The window's place as the lay-out leaves it: inside the screen, 30 pixels above its bottom.
    void ConfereLugar()
    {
        const QRect tela = item->screen()->availableGeometry();
        item->move(-40, tela.bottom());
        item->AjustaForm();
        EXPECT_EQ(item->x(), 0);
        EXPECT_EQ(item->y(), std::max(0, tela.y() + tela.height() - 30 - item->frameSize().height()));
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    TF_Nota_Entrada_Detalhe_Item_Novo* item = nullptr;
    ScriptedUi roteiro;
};

} // namespace tulva::test
