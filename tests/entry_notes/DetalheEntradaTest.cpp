// The entry-note detail window headless on real PostgreSQL, opened from the real console over
// the seed notas_entrada.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "frame/ManagerEdoc.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Uncaught.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/IntegracoesRoteirizadas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <functional>
#include <map>
#include <vector>

namespace tulva::test {
namespace {

using entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo;
using namespace Qt::StringLiterals;

class DetalheEntrada : public ConsoleEntrada {
protected:
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        entry_notes::detail::RegistraJanelaDetalhe();
        // Every sub-window there, as in the program once each sub-window's work has come: the
        // commands show what the enable rule gives them.
        PreencheSubJanelas();
        AbreConsole();
    }
    void TearDown() override
    {
        console.reset();
        entry_notes::detail::SubJanelas() = {};
        entry_notes::Fabricas().detalhe = nullptr;
        fiscal_docs::integrations::DefineIntegracoes(nullptr);
    }

    static void PreencheSubJanelas()
    {
        entry_notes::detail::SubJanelasDetalhe& s = entry_notes::detail::SubJanelas();
        const auto vazia = [](TF_Nota_Entrada_Detalhe_Novo&) -> QDialog* { return new QDialog; };
        for (auto* f : {&s.frete, &s.ordem, &s.item, &s.outraTributacao, &s.divergencia, &s.custo, &s.historicoEquipamento,
                        &s.tributacao, &s.documentos, &s.anexos, &s.documentosReferenciados})
            *f = vazia;
    }
    // The console, which creates the detail window with the sub-windows registered now.
    void AbreConsole()
    {
        console.reset();
        console = Abre();
        detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        ASSERT_NE(detalhe, nullptr);
        // Every situation listed.
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                             console->CkbDenegadas, console->CkbFechadas, console->ChkAgAnalise, console->ChkAnalisado})
            c->setChecked(true);
        console->btnLocalizaClick();
    }

    // An item of the note (material 81901, product 819010) whose component (material 81902 of EFD
    // type "04", product 819020) entered through stock movement 81903: whole, what the webhook
    // reports. Taken away by TiraItemComposto.
    void SemeiaItemComposto(int nota, int item)
    {
        const platform::Params p{{u"nota"_s, nota}, {u"item"_s, item}};
        for (const char* sql : {
                 "INSERT INTO tulva_fis.tipo_item_efd VALUES ('04', 'Produto Acabado') ON CONFLICT DO NOTHING",
                 "INSERT INTO tulva_mat.material (codigo_material, nome, codigo_tipo_item_efd) VALUES "
                 "(81901, 'Traseiro bovino', '00'), (81902, 'Alcatra', '04')",
                 "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES "
                 "(819010, 819010, 'Traseiro bovino', 81901), (819020, 819020, 'Alcatra', 81902)",
                 "INSERT INTO tulva_mat.conta_corrente_estoque VALUES (81903, 81902, 1, 'E', 12)",
                 "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, "
                 "sequencial_item_entrada) VALUES (:nota, 81901, 2, 1, :item)",
                 "INSERT INTO tulva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, "
                 "quantidade, sequencial_estoque) VALUES (:item, :item, 81902, 12, 81903)"})
            banco().execute(QString::fromUtf8(sql), p);
    }
    void TiraItemComposto(int item)
    {
        const platform::Params p{{u"item"_s, item}};
        for (const char* sql : {"DELETE FROM tulva_mat.item_entrada_composto WHERE id_item_entrada_composto = :item",
                                "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = :item",
                                "DELETE FROM tulva_mat.conta_corrente_estoque WHERE sequencial_material = 81903",
                                "DELETE FROM tulva_ven.produto WHERE sequencial_produto IN (819010, 819020)",
                                "DELETE FROM tulva_mat.material WHERE codigo_material IN (81901, 81902)"})
            banco().execute(QString::fromUtf8(sql), p);
    }

    // Opens the note in the window for a change and runs the step while it is shown.
    // The note opened for editing, or only to be seen (consulta).
    void Abre(int nota, const std::function<void()>& passo, bool consulta = false)
    {
        platform::Query& q = console->Q_Nota_Entrada();
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        roteiro.onModal([&](QDialog&) {
            passo();
            // What the step changed is discarded; the closing questions, which come first, are
            // answered Yes.
            if (detalhe->isVisible()) {
                detalhe->Cancela();
                detalhe->B_Sair->click();
            }
            return QDialog::Rejected;
        });
        if (consulta)
            detalhe->ConsultaRegistro(q);
        else
            detalhe->AlteraRegistro(q);
    }
    using ConsoleEntrada::Abre;

    // The notes of the seed entered long ago listed too.
    void ListaAntigas()
    {
        console->DataInicialEd->setDate(QDate::currentDate().addDays(-500));
        console->btnLocalizaClick();
    }

    std::unique_ptr<entry_notes::list::TF_Nota_Entrada_Novo> console;
    TF_Nota_Entrada_Detalhe_Novo* detalhe = nullptr;
    ScriptedUi roteiro;
};

TEST_F(DetalheEntrada, EachSituationOpensWithItsControlsAndCloseCommand)
{
    struct Caso {
        int nota;
        const char* fechar;
        bool fecharHabilitado, edicao, protocolo, baixar;
    };
    // "F", "C", "R" and "O" open locked; "O" keeps "&Fechar Nota" but its editing switch is off,
    // which takes its close and save commands too; cancelled and denied notes cannot be closed or
    // reopened; only a closed note prints its protocol; only a note with warnings releases them.
    const Caso casos[] = {
        {8001, "&Fechar Nota", true, true, false, false},   {8003, "&Fechar Nota", true, true, false, false},
        {8004, "&Fechar Nota", true, true, false, true},    {8005, "&Reabrir Nota", false, false, false, false},
        {8006, "&Reabrir Nota", false, false, false, false}, {8007, "&Reabrir Nota", true, false, true, false},
        {8008, "&Fechar Nota", false, false, false, false},  {8009, "&Fechar Nota", true, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre(c.nota, [&] {
            EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhes Nota Entrada"));
            EXPECT_EQ(detalhe->b_conferir_nota->text(), QString::fromUtf8(c.fechar));
            EXPECT_EQ(detalhe->FecharNota1->text(), QString::fromUtf8(c.fechar).remove(u'&'));
            EXPECT_EQ(detalhe->b_conferir_nota->isEnabled(), c.fecharHabilitado);
            // The switch: the header's top-left panel, the save command and the group boxes.
            const bool ligada = c.nota != 8008;
            EXPECT_EQ(detalhe->B_Grava->isEnabled(), ligada);
            EXPECT_EQ(detalhe->pnTopoEsquerdo->isEnabled(), ligada);
            EXPECT_EQ(detalhe->GRB_RegraFinanceira->isEnabled(), ligada);
            EXPECT_EQ(detalhe->TabSheetCusto->isEnabled(), ligada);
            EXPECT_TRUE(detalhe->TabSheetItens->isEnabled());
            EXPECT_EQ(detalhe->view_ItensEntrada->isEnabled(), c.edicao);
            EXPECT_EQ(detalhe->view_Titulos->isEnabled(), c.edicao);
            EXPECT_EQ(detalhe->btnProtocolo->isEnabled(), c.protocolo);
            EXPECT_EQ(detalhe->Protocolo1->isEnabled(), c.protocolo);
            EXPECT_EQ(detalhe->b_baixar->isEnabled(), c.baixar);
            EXPECT_FALSE(detalhe->b_reabrir->isEnabled());
            // The expense-contract fields only while the note is open or divergent.
            const QString s = console->Q_Nota_Entrada().field(QStringLiteral("SITUACAO")).asString();
            EXPECT_EQ(detalhe->grbContratoDespesas->isEnabled(), s == u"A" || s == u"D");
            // An edited note's category and currency are fixed.
            EXPECT_TRUE(detalhe->DBEdit28->isReadOnly());
            EXPECT_FALSE(detalhe->b_categoria->isEnabled());
        });
    }
}

TEST_F(DetalheEntrada, AnImportedNoteBeingEditedTakesNoOrdersButKeepsItsIpiValue)
{
    // 8001 is imported and open; 8003 typed and divergent.
    Abre(8001, [&] {
        EXPECT_FALSE(detalhe->b_add_ordem->isEnabled());
        EXPECT_FALSE(detalhe->b_add_item->isEnabled());
        EXPECT_TRUE(detalhe->DBEdit_ChaveAcessoNFe->isReadOnly());
        EXPECT_TRUE(detalhe->DBEdit27->isEnabled());
        EXPECT_FALSE(detalhe->DBEdit27->isReadOnly());
        // The weights, the rural property and the reception came with the import (the next,
        // typed note below gets its weights back).
        for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdit20, detalhe->DBEdit21, detalhe->DBEdit32, detalhe->DBEdit16})
            EXPECT_TRUE(!w->isEnabled() || qobject_cast<platform::DBEdit*>(w)->isReadOnly()) << w->objectName().toStdString();
        for (QWidget* w : std::initializer_list<QWidget*>{detalhe->tbsTransporte, detalhe->tbsContabil, detalhe->tbsEnergia, detalhe->PnlContaCorrente})
            for (QLineEdit* e : w->findChildren<QLineEdit*>())
                EXPECT_TRUE(!e->isEnabled() || e->isReadOnly()) << w->objectName().toStdString() << " " << e->objectName().toStdString();
    });
    Abre(8003, [&] {
        EXPECT_TRUE(detalhe->b_add_ordem->isEnabled());
        EXPECT_FALSE(detalhe->DBEdit_ChaveAcessoNFe->isReadOnly());
        for (platform::DBEdit* e : {detalhe->DBEdit20, detalhe->DBEdit21}) {
            EXPECT_TRUE(e->isEnabled()) << e->objectName().toStdString();
            EXPECT_FALSE(e->isReadOnly()) << e->objectName().toStdString();
        }
    });
}

TEST_F(DetalheEntrada, AnEmptySubWindowSlotLeavesEveryCommandThatOpensItOff)
{
    // The commands of each sub-window: those of an empty slot stay off whatever the enable rule,
    // the layout or the editing switch give; filled, an open typed note (8003) has them on.
    struct Caso {
        const char* slot;
        std::function<QDialog*(TF_Nota_Entrada_Detalhe_Novo&)> entry_notes::detail::SubJanelasDetalhe::*fabrica;
        std::vector<QPushButton* TF_Nota_Entrada_Detalhe_Novo::*> comandos;
    };
    using J = TF_Nota_Entrada_Detalhe_Novo;
    using S = entry_notes::detail::SubJanelasDetalhe;
    const Caso casos[] = {
        {"ordem", &S::ordem, {&J::b_add_ordem, &J::b_exclui_ordem}},
        {"item", &S::item, {&J::b_add_item, &J::b_modifica_item, &J::b_exclui_item}},
        {"outraTributacao", &S::outraTributacao, {&J::b_add_tributacao, &J::b_modifica_tributacao, &J::b_del_tributacao}},
        {"custo", &S::custo, {&J::b_AdicionaCusto, &J::b_ModificaCusto, &J::b_ExcluiCusto}},
        {"frete", &S::frete, {&J::B_Adiciona_Nota, &J::B_Exclui_Nota}},
        {"historicoEquipamento", &S::historicoEquipamento, {&J::b_AdicionaHistorico, &J::b_ModificaHist, &J::b_ExcluiHistorico}},
        {"tributacao", &S::tributacao, {&J::b_adiciona_tributacao, &J::b_exclui_tributacao}},
        {"documentosReferenciados", &S::documentosReferenciados, {&J::b_addDocumentosRelacionados, &J::B_modificaRef}},
        {"anexos", &S::anexos, {&J::B_AdicionaAnexos, &J::B_ModificaAnexos, &J::B_ExcluiAnexos}},
    };
    const auto digitacaoManual = [this](const char* valor) {
        banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET permitir_digitacao_manual = ") + QString::fromLatin1(valor)
                        + QStringLiteral(" WHERE numero = (SELECT n.sequencial_categoria_entrada FROM tulva_mat.nota_entrada n "
                                         "WHERE n.sequencial_nota_entrada = 8003)"));
    };
    // The related documents' tab takes commands only under a category that permits typing them.
    digitacaoManual("'1'");
    // Filled: the rule's own state, on for this note.
    Abre(8003, [&] {
        for (const Caso& c : casos)
            for (auto comando : c.comandos) EXPECT_TRUE((detalhe->*comando)->isEnabled()) << c.slot;
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.slot);
        PreencheSubJanelas();
        entry_notes::detail::SubJanelas().*c.fabrica = nullptr;
        AbreConsole();
        EXPECT_EQ(detalhe->F_Nota_Entrada_Detalhe_Ordem_Novo.isNull(), c.fabrica == &S::ordem);
        // Open, closed and awaiting analysis: the opening, the layout, the rule and the switch.
        for (int nota : {8003, 8007, 8008})
            Abre(nota, [&] {
                for (auto comando : c.comandos) EXPECT_FALSE((detalhe->*comando)->isEnabled()) << nota;
                // The other slots' commands are as the rule leaves them.
                if (nota == 8003)
                    for (const Caso& outro : casos)
                        if (&outro != &c) {
                            for (auto comando : outro.comandos) EXPECT_TRUE((detalhe->*comando)->isEnabled());
                        }
            });
        // Reopening a closed note gives the rule's commands back, not those of an empty slot.
        Abre(8007, [&] {
            detalhe->ativaDesativaTela(true);
            for (auto comando : c.comandos) EXPECT_FALSE((detalhe->*comando)->isEnabled());
        });
    }    digitacaoManual("NULL");
}

TEST_F(DetalheEntrada, TheIdentityFieldsLockOnceTheNoteHasItemsOrPayables)
{
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total)
        VALUES (8002, 1, 2, 1, 480.00))"));
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem,
                                            sequencial_nota_entrada, data_vencimento)
        VALUES (80091, 81, '1009/1', 44.40, 'M', 8009, timestamp '2027-01-10'))"));
    struct Caso {
        int nota;
        bool travados;
    };
    for (const Caso c : {Caso{8001, false}, Caso{8002, true}, Caso{8009, true}}) {
        SCOPED_TRACE(c.nota);
        Abre(c.nota, [&] {
            for (QLineEdit* e : {static_cast<QLineEdit*>(detalhe->DBEdit1), static_cast<QLineEdit*>(detalhe->DBEdtCNPJPessoa),
                                 static_cast<QLineEdit*>(detalhe->DBEdit2), static_cast<QLineEdit*>(detalhe->DBEdit3),
                                 static_cast<QLineEdit*>(detalhe->DBEdit25), static_cast<QLineEdit*>(detalhe->DBEdit30)})
                EXPECT_EQ(e->isReadOnly(), c.travados) << e->objectName().toStdString();
            // The entry and issue dates lock with them.
            for (QAbstractSpinBox* d : {static_cast<QAbstractSpinBox*>(detalhe->DBDateEdit1), static_cast<QAbstractSpinBox*>(detalhe->dbDataEmissao)})
                EXPECT_EQ(d->isReadOnly(), c.travados) << d->objectName().toStdString();
            // The number only opens again while the category may change: never on an edited note.
            EXPECT_TRUE(detalhe->DBEdit4->isReadOnly());
            // Run with the items and payables closed, it reads them first.
            detalhe->Q_Item_Entrada->close();
            detalhe->Q_Titulo_Pagar->close();
            detalhe->habilitaDesabilitaCampos();
            EXPECT_TRUE(detalhe->Q_Item_Entrada->active());
            EXPECT_TRUE(detalhe->Q_Titulo_Pagar->active());
            EXPECT_EQ(detalhe->DBEdit1->isReadOnly(), c.travados);
        });
    }
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8002")).toInt(), 1);
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8002"));
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 80091"));
}

TEST_F(DetalheEntrada, TheCommitHookRollsTheSaveBackWhenTheWebhookFails)
{
    for (const char* sql : {
             "INSERT INTO tulva_mat.integracao_api (id_integracao_api, nome, url) VALUES (81240, 'TelvarroWebhooks', 'http://127.0.0.1:9')",
             "INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES (81240, 81240, 'Reclassificacao')"})
        banco().execute(QString::fromUtf8(sql));
    SemeiaItemComposto(8002, 80021);
    auto pares = std::make_shared<IntegracoesRoteirizadas>();
    fiscal_docs::integrations::DefineIntegracoes(pares);
    const auto observacoes = [this] {
        return banco().scalar(QStringLiteral("SELECT observacoes FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8002"));
    };

    struct Caso {
        const char* nome;
        QString resposta, falha;
        bool gravou;
        QString mensagem;
    };
    const Caso casos[] = {
        {"an answer other than OK", QStringLiteral("Nota sem composição"), {}, false,
         QStringLiteral("Erro ao comunicar com o WebHooks Nota sem composição")},
        {"no answer in time", {}, QStringLiteral("Tempo esgotado"), false, QStringLiteral("Erro ao comunicar com o WebHooks Tempo esgotado")},
        {"OK", QStringLiteral("OK"), {}, true, {}},
    };
    // The call bounded by the deployed setting.
    const ConfiguracaoDaVez config({{QStringLiteral("integracoes/tempo_limite_reclassificacao"), QStringLiteral("4")}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pares->respostasReclassificacao = c.resposta.isEmpty() ? QStringList() : QStringList{c.resposta};
        pares->falhaReclassificacao = c.falha;
        pares->chamadas.clear();
        pares->temposLimiteReclassificacao.clear();
        QString erro;
        platform::setUncaughtHandler([&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                erro = platform::MensagemDe(x);
            }
        });
        bool emEdicao = false, aberta = false;
        QString envia;
        Abre(8002, [&] {
            // Divergences already released: the save does not close the note again, so it runs
            // the hook as this test sets it.
            console->Q_Nota_Entrada().field(QStringLiteral("DATA_BAIXA_DIVERGENCIA")).setValue(QDateTime(QDate(2026, 12, 11), QTime(9, 0)));
            detalhe->Tipo_Operacao = QStringLiteral("I");
            detalhe->EnviaWebHooks = QStringLiteral("S");
            detalhe->DBMemo1->setPlainText(QStringLiteral("conferida"));
            detalhe->B_Grava->click();
            aberta = detalhe->isVisible();
            emEdicao = console->Q_Nota_Entrada().state() == platform::DatasetState::Edit;
            envia = detalhe->EnviaWebHooks;
        });
        platform::setUncaughtHandler({});
        EXPECT_EQ(pares->chamadas, QStringList{QStringLiteral("reclassificacao:8002:I:N:NF")});
        EXPECT_EQ(pares->temposLimiteReclassificacao, QList<int>{4000});
        EXPECT_EQ(erro, c.mensagem);
        if (c.gravou) {
            EXPECT_FALSE(aberta);
            EXPECT_EQ(envia, QStringLiteral("N"));
            EXPECT_EQ(observacoes().toString(), QStringLiteral("conferida"));
        } else {
            // The save undone, the window still open on the note in edit, the hook still to send.
            EXPECT_TRUE(aberta);
            EXPECT_TRUE(emEdicao);
            EXPECT_EQ(envia, QStringLiteral("S"));
            EXPECT_TRUE(observacoes().isNull());
        }
    }
    TiraItemComposto(80021);
    for (const char* sql : {"UPDATE tulva_mat.nota_entrada SET observacoes = NULL, data_baixa_divergencia = NULL WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 81240",
                            "DELETE FROM tulva_mat.integracao_api WHERE id_integracao_api = 81240"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, AComposedItemCountsOnlyWithItsMaterialsProductsStockMovementAndEfdType)
{
    SemeiaItemComposto(8002, 80022);
    EXPECT_TRUE(detalhe->NotaPossuiItemComposto(8002));
    EXPECT_FALSE(detalhe->NotaPossuiItemComposto(8003)) << "another note's";
    // Each link taken away in turn (and put back by the rollback): the component no longer counts.
    const struct {
        const char* caso;
        const char* sql;
    } casos[] = {
        {"no stock movement", "DELETE FROM tulva_mat.conta_corrente_estoque WHERE sequencial_material = 81903"},
        {"the movement of another component", "UPDATE tulva_mat.item_entrada_composto SET sequencial_estoque = 81999 "
                                              "WHERE id_item_entrada_composto = 80022"},
        {"a component without EFD type", "UPDATE tulva_mat.material SET codigo_tipo_item_efd = NULL WHERE codigo_material = 81902"},
        {"an EFD type the table lacks", "UPDATE tulva_mat.material SET codigo_tipo_item_efd = '99' WHERE codigo_material = 81902"},
        {"the item's material without product", "DELETE FROM tulva_ven.produto WHERE sequencial_produto = 819010"},
        {"the component without product", "DELETE FROM tulva_ven.produto WHERE sequencial_produto = 819020"},
        {"the item's material gone", "DELETE FROM tulva_mat.material WHERE codigo_material = 81901"},
        {"the component's material gone", "DELETE FROM tulva_mat.material WHERE codigo_material = 81902"},
        {"the item gone", "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 80022"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        banco().execute(u"BEGIN"_s);
        banco().execute(QString::fromUtf8(c.sql));
        EXPECT_FALSE(detalhe->NotaPossuiItemComposto(8002));
        banco().execute(u"ROLLBACK"_s);
    }
    // The item's own material needs no EFD type; a second product of a material counts once.
    banco().execute(u"UPDATE tulva_mat.material SET codigo_tipo_item_efd = NULL WHERE codigo_material = 81901"_s);
    banco().execute(u"INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES (819021, 819021, 81902)"_s);
    EXPECT_TRUE(detalhe->NotaPossuiItemComposto(8002));
    banco().execute(u"DELETE FROM tulva_ven.produto WHERE sequencial_produto = 819021"_s);
    TiraItemComposto(80022);
    EXPECT_FALSE(detalhe->NotaPossuiItemComposto(8002));
}

TEST_F(DetalheEntrada, TheFinancialDistributionTakesHalfItsTabsHeight)
{
    banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date - 30"_s);
    const auto metade = [this] {
        return !detalhe->GrCusto->isHidden() && detalhe->TabSheetCusto->height() > 100
               && detalhe->GrCusto->height() == detalhe->TabSheetCusto->height() / 2;
    };
    Abre(8001, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        EXPECT_TRUE(QTest::qWaitFor(metade, 10000))
            << detalhe->GrCusto->height() << " of " << detalhe->TabSheetCusto->height();
        // The payables take the rest.
        EXPECT_GE(detalhe->GrTitulo->y(), detalhe->GrCusto->y() + detalhe->GrCusto->height());
        // A taller window: still half.
        const int antes = detalhe->TabSheetCusto->height();
        detalhe->resize(detalhe->width(), detalhe->height() + 200);
        EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->TabSheetCusto->height() > antes && metade(); }, 10000))
            << detalhe->GrCusto->height() << " of " << detalhe->TabSheetCusto->height();
    });
    banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = NULL"_s);
}

TEST_F(DetalheEntrada, TheCfopBoxShowsTheFirstTaxLinesAndItsDescriptionGoesWithoutOne)
{
    banco().execute(u"INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, "
                    "base_calculo, aliquota, imposto_creditado) VALUES (8002, 1, 1102, 480.00, 12, 57.60)"_s);
    // An edited note with a tax line: its CFOP in the box; where the box can take the focus (the
    // taxes tab left current by the last showing) its description is the CFOP's own exit's, else
    // it goes.
    for (const bool abaImpostos : {true, false}) {
        SCOPED_TRACE(abaImpostos);
        detalhe->PageControl1->setCurrentWidget(abaImpostos ? detalhe->TabSheetImpostos : detalhe->TabSheetItens);
        detalhe->Label32->setText(u"descrição anterior"_s);
        Abre(8002, [&] {
            EXPECT_EQ(detalhe->Edit1->currentText().toDouble(), 1102);
            EXPECT_EQ(detalhe->Label32->text().isEmpty(), !abaImpostos);
        });
    }
    banco().execute(u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8002"_s);
    // No CFOP in the box: no description either.
    detalhe->Edit1->setEditText({});
    detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetImpostos);
    detalhe->Label32->setText(u"descrição anterior"_s);
    Abre(8003, [&] { EXPECT_TRUE(detalhe->Label32->text().isEmpty()); });
}

TEST_F(DetalheEntrada, ClosingAsksAboutTheInvoicesAndTheOpenDivergences)
{
    // 8001's total is 250.00: invoices of 249.99 differ by a cent. 8003 ("D", 1,150.00) has no
    // invoices: asked about them too, then about its divergences.
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
        VALUES (80011, 8001, 1, 200.00), (80012, 8001, 2, 49.99))"));
    const QString invoices = QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?");
    const QString divergencias = QStringLiteral("Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?");
    struct Caso {
        int nota;
        QList<QMessageBox::StandardButton> ficar, sair;
        QStringList perguntas;
    };
    const Caso casos[] = {
        {8001, {QMessageBox::No}, {QMessageBox::Yes}, {invoices}},
        {8003, {QMessageBox::Yes, QMessageBox::No}, {QMessageBox::Yes, QMessageBox::Yes}, {invoices, divergencias}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        bool abertaComNao = false, abertaComSim = true, edicao = false;
        Abre(c.nota, [&] {
            const int antes = int(roteiro.messages().size());
            for (auto r : c.ficar) roteiro.answer(r);
            detalhe->B_Sair->click();
            abertaComNao = detalhe->isVisible();
            edicao = console->Q_Nota_Entrada().state() == platform::DatasetState::Edit;
            EXPECT_EQ(roteiro.texts().mid(antes), c.perguntas);
            for (auto r : c.sair) roteiro.answer(r);
            detalhe->B_Sair->click();
            abertaComSim = detalhe->isVisible();
        });
        EXPECT_TRUE(abertaComNao);
        EXPECT_TRUE(edicao);
        EXPECT_FALSE(abertaComSim);
    }
    // An equal sum closes without asking; the closing reads the console's row again.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada_invoice SET valor = 50.00 WHERE id_nota_entrada_invoice = 80012"));
    const int antes = int(roteiro.messages().size());
    Abre(8001, [&] {
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET especie = 'NF' WHERE sequencial_nota_entrada = 8001"));
        detalhe->B_Sair->click();
        EXPECT_FALSE(detalhe->isVisible());
    });
    EXPECT_FALSE(roteiro.texts().mid(antes).contains(invoices));
    platform::Query& q = console->Q_Nota_Entrada();
    EXPECT_EQ(q.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asInteger(), 8001);
    EXPECT_EQ(q.field(QStringLiteral("ESPECIE")).asString(), QStringLiteral("NF"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET especie = 'NFE' WHERE sequencial_nota_entrada = 8001"));
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 8001"));
}

// With a change pending, the invoices question comes first: staying asks nothing about saving;
// leaving then asks about the change, and refusing to save leaves the note as it was.
TEST_F(DetalheEntrada, ClosingAsksAboutTheInvoicesBeforeThePendingChanges)
{
    banco().execute(QStringLiteral(R"(
        INSERT INTO tulva_mat.nota_entrada_invoice (id_nota_entrada_invoice, sequencial_nota_entrada, id_invoice, valor)
        VALUES (80011, 8001, 1, 249.99))"));
    const QString invoices = QStringLiteral("A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?");
    const QString alteracao = QStringLiteral("Dados alterados. Deseja gravar o registro?");
    QStringList ficando, saindo;
    bool aberta = false, fechada = true;
    Abre(8001, [&] {
        console->Q_Nota_Entrada().field(QStringLiteral("ESPECIE")).setValue(QStringLiteral("NF"));
        int antes = int(roteiro.messages().size());
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        aberta = detalhe->isVisible();
        ficando = roteiro.texts().mid(antes);
        antes = int(roteiro.messages().size());
        roteiro.answer(QMessageBox::Yes);
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        fechada = !detalhe->isVisible();
        saindo = roteiro.texts().mid(antes);
    });
    EXPECT_TRUE(aberta);
    EXPECT_EQ(ficando, QStringList{invoices});
    EXPECT_TRUE(fechada);
    EXPECT_EQ(saindo, (QStringList{invoices, alteracao}));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT especie FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8001")).toString(),
              QStringLiteral("NFE"));
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 8001"));
}

TEST_F(DetalheEntrada, F3ClicksALookupOnlyWhileItsButtonIsEnabled)
{
    Abre(8001, [&] {
        int cliques = 0;
        QObject::connect(detalhe->btnComissaoEntidade, &QPushButton::clicked, detalhe, [&] { ++cliques; });
        detalhe->btnComissaoEntidade->setEnabled(false);
        QTest::keyClick(detalhe->DBE_ComissaoEntidade, Qt::Key_F3);
        EXPECT_EQ(cliques, 0);
        detalhe->btnComissaoEntidade->setEnabled(true);
        QTest::keyClick(detalhe->DBE_ComissaoEntidade, Qt::Key_F3);
        EXPECT_EQ(cliques, 1);
        QTest::keyClick(detalhe->DBE_ComissaoEntidade, Qt::Key_F4);
        EXPECT_EQ(cliques, 1);
    });
    // The carrier's field on a typed note: its lookup only while enabled, by F3 only.
    Abre(8003, [&] {
        auto* campo = detalhe->findChild<QLineEdit*>(u"DBEdit13"_s);
        auto* botao = detalhe->findChild<QAbstractButton*>(u"b_transportadora"_s);
        ASSERT_NE(campo, nullptr);
        ASSERT_NE(botao, nullptr);
        int cliques = 0;
        const auto conexao = QObject::connect(botao, &QAbstractButton::clicked, [&] { ++cliques; });
        const bool ligado = botao->isEnabled();
        botao->setEnabled(false);
        QTest::keyClick(campo, Qt::Key_F3);
        EXPECT_EQ(cliques, 0);
        botao->setEnabled(true);
        QTest::keyClick(campo, Qt::Key_F2);
        EXPECT_EQ(cliques, 0);
        QTest::keyClick(campo, Qt::Key_F3);
        EXPECT_EQ(cliques, 1);
        QObject::disconnect(conexao);
        botao->setEnabled(ligado);
    });
}

TEST_F(DetalheEntrada, TheLowerPanelShowsWhileOneOfItsTabsDoes)
{
    Abre(8001, [&] {
        // Model 55: no energy tab; no accounting tab without the setting; the transport tab.
        EXPECT_FALSE(detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsEnergia)));
        EXPECT_FALSE(detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsContabil)));
        EXPECT_TRUE(detalhe->pnlPageControl2->isVisible());
        detalhe->PageControl2->setTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsTransporte), false);
        detalhe->exibePageControlInferior();
        EXPECT_FALSE(detalhe->pnlPageControl2->isVisible());
        detalhe->PageControl2->setTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsTransporte), true);
    });
}

TEST_F(DetalheEntrada, ItemsAreWrittenByTheirOwnKeyWithTheirNullAmountsAsZero)
{
    // A note may hold a material twice: each item is its own row, changed and removed by its key.
    const auto itens = [this] {
        QStringList linhas;
        const platform::Result r = banco().exec(QStringLiteral(R"(
            SELECT sequencial_item_entrada, quantidade, valor_total, aliquota_icms_nfe, liberado_valor_icms_nfe, situacao_tributaria_icms
              FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8002 ORDER BY sequencial_item_entrada)"));
        for (int i = 0; i < r.rowCount(); ++i)
            linhas << QStringLiteral("%1 q=%2 total=%3 icms=%4 lib=%5 cst=%6")
                          .arg(r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString(), r.value(i, 3).toString(),
                               r.value(i, 4).toString(), r.value(i, 5).toString());
        return linhas;
    };
    Abre(8002, [&] {
        platform::Query& q = *detalhe->Q_Item_Entrada;
        EXPECT_EQ(q.objectName(), QStringLiteral("Q_Item_Entrada"));
        // The rows go to the cache as a bulk marking posts them, past the posting rules (their
        // test is PostagemItemJanelaTest.cpp): here only the update object's statements are read.
        detalhe->vSelecao = true;
        for (const auto& [chave, quantidade] : {std::pair{80031, 2}, std::pair{80032, 3}}) {
            q.append();
            q.field(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setValue(chave);
            q.field(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(8002);
            q.field(QStringLiteral("CODIGO_MATERIAL")).setValue(1);
            q.field(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(1);
            q.field(QStringLiteral("QUANTIDADE")).setValue(quantidade);
            q.field(QStringLiteral("ICMS")).setValue(12); // the rate field goes to ALIQUOTA_ICMS_NFE
            q.field(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(QStringLiteral("00"));
            q.field(QStringLiteral("LIBERADO_VALOR_ICMS_NFE1")).setValue(1);
            q.post();
        }
        q.applyUpdates();
        q.commitUpdates();
        EXPECT_EQ(itens(), QStringList({QStringLiteral("80031 q=2 total=0 icms=12 lib=1 cst=00"),
                                        QStringLiteral("80032 q=3 total=0 icms=12 lib=1 cst=00")}));
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 80032));
        q.edit();
        q.field(QStringLiteral("QUANTIDADE")).setValue(5);
        q.post();
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"), 80031));
        q.remove();
        q.applyUpdates();
        q.commitUpdates();
        detalhe->vSelecao = false;
        EXPECT_EQ(itens(), QStringList({QStringLiteral("80032 q=5 total=0 icms=12 lib=1 cst=00")}));
    });
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8002"));
}

// The cached tax lines, attachments and related documents of note 8002 written through their
// update objects: a tax line typed by hand goes in as "M", an attachment with its note, a typed
// producer note with what was typed, an entry relation without its typed fields and without an
// outgoing note of 0; a change keeps the typed fields only of the producer note.
TEST_F(DetalheEntrada, TheTaxLinesAttachmentsAndRelatedDocumentsAreWrittenThroughTheirUpdateObjects)
{
    const auto linha = [this](const QString& sql) {
        const platform::Result r = banco().exec(sql);
        QStringList campos;
        for (int c = 0; c < r.columnCount(); ++c) campos << (platform::isNull(r.value(0, c)) ? u"-"_s : r.value(0, c).toString());
        return r.rowCount() == 1 ? campos.join(u'|') : u"rows=%1"_s.arg(r.rowCount());
    };
    Abre(8002, [&] {
        platform::Query& t = *detalhe->Q_Grid_Tributacao;
        ASSERT_TRUE(t.active());
        // A typed line takes its CFOP from the taxes tab's box.
        detalhe->Edit1->setEditText(u"1102"_s);
        t.append();
        t.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(8002);
        t.field(u"CODIGO_TIPO_IMPOSTO"_s).setValue(2);
        t.field(u"CODIGO_TIPO_TRIBUTACAO"_s).setValue(1);
        t.field(u"CODIGO_NATUREZA_OPERACAO"_s).setValue(1102);
        t.field(u"BASE_CALCULO"_s).setValue(200);
        t.field(u"ALIQUOTA"_s).setValue(5);
        t.field(u"IMPOSTO_CREDITADO"_s).setValue(10);
        t.field(u"OBSERVACOES"_s).setValue(u"Lançado à mão"_s);
        t.post();
        t.applyUpdates();
        t.commitUpdates();

        platform::Query& a = *detalhe->Q_NotaEntradaAnexos;
        ASSERT_TRUE(a.active());
        a.append();
        a.field(u"ID_NOTA_ENTRADA_ANEXOS"_s).setValue(80021);
        a.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(8002);
        a.field(u"DESCRICAO"_s).setValue(u"Romaneio"_s);
        a.field(u"NOME_ARQUIVO"_s).setValue(u"romaneio8002.pdf"_s);
        a.post();
        a.applyUpdates();
        a.commitUpdates();

        platform::Query& d = *detalhe->q_DocumentosRelacionados;
        ASSERT_TRUE(d.active());
        ASSERT_NE(detalhe->UPD_DocumentosRelacionados, nullptr);
        EXPECT_TRUE(detalhe->UPD_DocumentosRelacionados->deleteSql.isEmpty());
        struct Documento {
            int chave;
            const char* tipo;
            int relacionada;
        };
        for (const Documento& doc : {Documento{80021, "P", 0}, Documento{80022, "E", 8001}}) {
            d.append();
            d.field(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s).setValue(doc.chave);
            d.field(u"SEQUENCIAL_NOTA_ENTRADA"_s).setValue(8002);
            d.field(u"TIPO"_s).setValue(QString::fromLatin1(doc.tipo));
            d.field(u"NOTA_ENTRADA_RELACIONADA"_s).setValue(doc.relacionada);
            d.field(u"NOTA_SAIDA_RELACIONADA"_s).setValue(0);
            d.field(u"VALOR_RATEIO"_s).setValue(40);
            d.field(u"ESPECIE"_s).setValue(u"NFP"_s);
            d.field(u"SERIE"_s).setValue(u"1"_s);
            d.field(u"NUMERO_DOCUMENTO"_s).setValue(555);
            d.field(u"CPF_CNPJ_PRODUTOR"_s).setValue(u"12345678909"_s);
            d.post();
        }
        d.applyUpdates();
        d.commitUpdates();
        for (const int chave : {80021, 80022}) {
            ASSERT_TRUE(d.locate(u"ID_NOTA_ENTRADA_DOCUMENTOS"_s, chave));
            d.edit();
            d.field(u"VALOR_RATEIO"_s).setValue(60);
            d.field(u"SERIE"_s).setValue(u"2"_s);
            d.post();
        }
        d.applyUpdates();
        d.commitUpdates();
    });
    EXPECT_EQ(linha(u"SELECT origem, codigo_tipo_imposto, base_calculo, imposto_creditado, observacoes, sequencial_tributacao_entrada >= 100000000 "
                    "FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8002 AND codigo_natureza_operacao = 1102"_s),
              u"M|2|200|10|Lançado à mão|true"_s);
    EXPECT_EQ(linha(u"SELECT sequencial_nota_entrada, descricao, nome_arquivo FROM tulva_mat.nota_entrada_anexos "
                    "WHERE id_nota_entrada_anexos = 80021"_s),
              u"8002|Romaneio|romaneio8002.pdf"_s);
    const QString documento = u"SELECT tipo, nota_entrada_relacionada, nota_saida_relacionada, valor_rateio, especie, serie, "
                              "numero_documento, cpf_cnpj_produtor FROM tulva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = %1"_s;
    EXPECT_EQ(linha(documento.arg(80021)), u"P|-|-|60|NFP|2|555|12345678909"_s);
    EXPECT_EQ(linha(documento.arg(80022)), u"E|8001|-|60|-|-|-|-"_s);
    // The note's other rows take their keys from their sequences.
    banco().execute(u"INSERT INTO tulva_mat.frete_nota_entrada (sequencial_nota_frete, sequencial_nota_entrada) VALUES (8002, 8001)"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_custo (sequencial_nota_entrada, valor) VALUES (8002, 1)"_s);
    banco().execute(u"INSERT INTO tulva_mat.historico_nota_equipamento (sequencial_nota_entrada) VALUES (8002)"_s);
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_anexos (sequencial_nota_entrada, descricao) VALUES (8002, 'Sem chave')"_s);
    EXPECT_EQ(linha(u"SELECT (SELECT count(*) FROM tulva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 8002 AND sequencial_frete_nota_entrada IS NOT NULL), "
                    "(SELECT count(*) FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 8002 AND id_nota_entrada_custo IS NOT NULL), "
                    "(SELECT count(*) FROM tulva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 8002 AND id_historico_nota_equipamento IS NOT NULL), "
                    "(SELECT count(*) FROM tulva_mat.nota_entrada_anexos WHERE descricao = 'Sem chave' AND id_nota_entrada_anexos IS NOT NULL)"_s),
              u"1|1|1|1"_s);
    for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8002 AND codigo_natureza_operacao = 1102",
                            "DELETE FROM tulva_mat.nota_entrada_anexos WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos IN (80021, 80022)",
                            "DELETE FROM tulva_mat.frete_nota_entrada WHERE sequencial_nota_frete = 8002",
                            "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.historico_nota_equipamento WHERE sequencial_nota_entrada = 8002"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, TheItemsCarryWhatTheirMaterialSituationsAssetBulletinAndProcessesJoin)
{
    ListaAntigas();
    // Item 82301 of note 8023 joins every description the seed gives it; 82302 joins none, so each
    // of its descriptions is empty and its sums zero.
    struct Coluna {
        const char* nome;
        QVariant completo, vazio; // an invalid QVariant: Null
    };
    const QVariant nulo;
    const Coluna colunas[] = {
        {"UNIDADE_ESTOQUE", u"KG"_s, u"KG"_s},
        {"UTILIZA_LOTE_VALIDADE", 1, 0},
        // under the note's return bulletin the product's name, else the material's
        {"NOME_MATERIAL", u"TRASEIRO BOVINO RESFRIADO EXPORTACAO"_s, u"Dianteiro bovino"_s},
        {"CODIGO_MATERIAL_FORNECEDOR", u"TRS-02"_s, nulo}, // the highest of the note's supplier
        {"CODIGO_NCM", u"02013000"_s, nulo},
        {"ID_CLASSIFICACAO_FISCAL", 8123, nulo},
        {"DESCRICAO_SITUACAO_ICMS", u"Outras (importação)"_s, nulo},
        {"DESCRICAO_SITUACAO_IPI", u"Outras entradas"_s, nulo},
        {"DESCRICAO_SITUACAO_PIS_COFINS", u"Outras operações de entrada"_s, nulo},
        {"DESCRICAO_NATUREZA_OPERACAO", u"COMPRA PARA INDUSTRIALIZAÇÃO"_s, nulo},
        {"CODIGO_BEM", u"BEM-8231"_s, nulo},
        {"MARCA_BEM", u"FRIGOMAQ"_s, nulo},
        {"DESCRICAO_CATEGORIA_BEM", u"MÁQUINAS E EQUIPAMENTOS"_s, nulo},
        {"CALCULAR_DEPRECIACAO", 1, 0},
        {"DESCRICAO_OBJETO_CUSTO_BEM", u"DESOSSA"_s, nulo},
        {"DESC_BOLETIM", u"Pedido: 9823 - Integral"_s, u"Pedido: 9823 - Integral"_s},
        {"DESCRICAO_TIPO_CREDITO", u"Crédito vinculado à receita tributada"_s, nulo},
        {"DESCRICAO_BASE_CREDITO", u"Aquisição de bens utilizados como insumo"_s, nulo},
        {"CODIGO_FORNECEDOR_EXPORTADOR", 4084, nulo},
        {"NOME_EXPORTADOR", u"Frigorífico del Plata S.A."_s, nulo},
        {"CODIGO_TIPO_TRIBUTACAO", 8231, nulo},
        {"PERMITIR_ALIQUOTAS_DIVERSAS", 1, 0}, // the withholding's tax type's
        {"DESCRICAO_TIPO_IMPOSTO", u"INSS RETIDO DIVERSAS"_s, nulo},
        {"DESCRICAO_TIPO_SERVICO", u"Digitação"_s, nulo},
        {"PREV_VALOR_PROCESSO_PRINCIPAL", 15.0, 0.0},
        {"PREV_VALOR_PROCESSO_ADICIONAL", 2.5, 0.0},
        {"PREV_TOTAL_PRINCIPAL", 0.0, 0.0},
        {"PREV_TOTAL_ADICIONAL", 0.0, 0.0},
        {"PREV_TOTAL_GERAL", 0.0, 0.0},
        {"NOTA_REMESSA", 7823, nulo},
        // without an origin rate the internal one less the rate difference; a rate of its own stays
        {"ALIQUOTAESTADOORIGEM", 12.0, 4.0},
        {"POSSUI_RESOLUCAO_ICMS_SEFAZ", 0, 0},
        // the asset's model and location, the asset it is an aggregate of
        {"CODIGO_MODELO_BEM", u"FS-400"_s, nulo},
        {"DESC_MODELO_BEM", u"Serra fita FS-400"_s, nulo},
        {"DESC_LOCAL", u"SALA DE DESOSSA"_s, nulo},
        {"CODIGO_BEM_AGREGADO", u"BEM-8232"_s, nulo},
        {"DESCRICAO_BEM_AGREGADO", u"Linha de desossa"_s, nulo},
        {"NOME_UF_DESEMBARACO", u"Paraná"_s, nulo},
        {"DESCRICAO_UNIDADE_MEDIDA", u"CAIXA COM 12"_s, nulo},
        {"NOME_ENTIDADE_INTERMEDIADOR", u"Trading Importadora Ltda"_s, nulo},
        // the PIS/COFINS situation's flags; an item without a situation has none of them
        {"POSSUI_EXCECAO_BASE_PIS_COFINS", 1, 0},
        {"DEDUZ_ICMS_BASE_PIS", 1, 0},
        {"DEDUZ_ICMS_BASE_COFINS", 1, 0},
        {"DEDUZ_FECP_BASE_PIS", 0, 0},
        {"DEDUZ_FECP_BASE_COFINS", 1, 0},
        // the material's product is composed
        {"POSSUI_COMPOSICAO", 1, 0},
        // the PIS/COFINS bases and values by origin, all of the domestic market, and their sums
        {"BASE_PIS_MI", 600.0, nulo},
        {"VALOR_PIS_MI", 9.9, nulo},
        {"BASE_PIS_NT", 0.0, 0.0},
        {"VALOR_PIS_EX", 0.0, 0.0},
        {"BASE_COFINS_MI", 600.0, nulo},
        {"VALOR_COFINS_MI", 45.6, nulo},
        {"BASE_COFINS_EX", 0.0, 0.0},
        {"VALOR_COFINS_NT", 0.0, 0.0},
        {"BASE_CREDITO_PIS", 600.0, nulo},
        {"VALOR_CREDITO_PIS", 9.9, nulo},
        {"BASE_CREDITO_COFINS", 600.0, nulo},
        {"VALOR_CREDITO_COFINS", 45.6, nulo},
    };
    const auto confere = [](const QVariant& lido, const QVariant& esperado) {
        if (!esperado.isValid()) return lido.isNull() || !lido.isValid();
        if (lido.isNull()) return false;
        if (esperado.typeId() == QMetaType::QString) return lido.toString() == esperado.toString();
        return qFuzzyCompare(1.0 + lido.toDouble(), 1.0 + esperado.toDouble());
    };
    Abre(8023, [&] {
        platform::Query& q = *detalhe->Q_Item_Entrada;
        ASSERT_EQ(q.recordCount(), 2);
        for (const auto& [item, completo] : {std::pair{82301, true}, std::pair{82302, false}}) {
            ASSERT_TRUE(q.locate(u"SEQUENCIAL_ITEM_ENTRADA"_s, item)) << item;
            for (const Coluna& c : colunas) {
                const QString nome = QString::fromLatin1(c.nome);
                platform::Field* f = q.findField(nome);
                ASSERT_NE(f, nullptr) << c.nome;
                const QVariant esperado = completo ? c.completo : c.vazio;
                EXPECT_TRUE(confere(f->value(), esperado))
                    << item << ' ' << c.nome << ": " << f->value().toString().toStdString() << " against "
                    << esperado.toString().toStdString();
            }
        }
    });
}

TEST_F(DetalheEntrada, TheDistributionInvoicesAndCattleOrdersCarryTheirJoinedNames)
{
    ListaAntigas();
    struct Caso {
        platform::Query* TF_Nota_Entrada_Detalhe_Novo::*consulta;
        const char* parametro;
        const char* coluna;
        QVariant esperado;
    };
    const Caso casos[] = {
        {&TF_Nota_Entrada_Detalhe_Novo::Q_DistribuicaoCusto, "SEQUENCIAL_NOTA_ENTRADA", "DESCRICAO_CONTA_CONTABIL", u"ESTOQUE DE CARNES"_s},
        {&TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoice, "sequencial_nota_entrada", "NUMERO_INVOICE", u"INV-2025-0823"_s},
        {&TF_Nota_Entrada_Detalhe_Novo::Q_NotaEntradaInvoice, "sequencial_nota_entrada", "ORDEM_VENDA", 82301},
        {&TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimais, "sequencial_nota_entrada", "NOME_PECUARISTA", u"José Bento Arruda"_s},
        {&TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimais, "sequencial_nota_entrada", "NOME_PROPRIEDADE", u"Fazenda Boa Vista"_s},
        {&TF_Nota_Entrada_Detalhe_Novo::qryOrdCompAnimais, "sequencial_nota_entrada", "VALOR_TOTAL_ORDEM", 900.0},
    };
    Abre(8023, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.coluna);
            platform::Query& q = *(detalhe->*c.consulta);
            if (!q.active()) q.bind(QString::fromLatin1(c.parametro), 8023).open();
            ASSERT_EQ(q.recordCount(), 1);
            q.first();
            platform::Field* f = q.findField(QString::fromLatin1(c.coluna));
            ASSERT_NE(f, nullptr);
            if (c.esperado.typeId() == QMetaType::QString)
                EXPECT_EQ(f->value().toString(), c.esperado.toString());
            else
                EXPECT_DOUBLE_EQ(f->value().toDouble(), c.esperado.toDouble());
        }
    });
}

// The orders 8023 delivers, with their payment terms: the condition the supplier quoted in the
// latest round of the order's purchase process (another supplier's answer and an earlier round
// aside), the order's own payment forms by their days when its process quoted only others, and
// those forms cut at 40 characters.
TEST_F(DetalheEntrada, TheDeliveredOrdersCarryTheirQuotedTermsElseTheirOwnPaymentForms)
{
    ListaAntigas();
    const std::pair<int, QString> ordens[] = {
        {82301, u"28/35/42 DIAS"_s},
        {82302, u"DEPÓSITO À VISTA / BOLETO 30 DIAS"_s},
        {82303, u"DEPÓSITO À VISTA / BOLETO 30 DIAS / BOLETO 60 DIAS / BOLETO 90 DIAS"_s.left(40)},
    };
    Abre(8023, [&] {
        platform::Query& q = *detalhe->Q_Ordem_Compra_Entregue;
        ASSERT_TRUE(q.active());
        ASSERT_EQ(q.recordCount(), 3);
        q.first();
        for (const auto& [numero, prazo] : ordens) {
            EXPECT_EQ(q.field(u"NUMERO_ORDEM_COMPRA"_s).asInteger(), numero);
            EXPECT_EQ(q.field(u"ANO_ORDEM_COMPRA"_s).asInteger(), 2025);
            EXPECT_EQ(q.field(u"PRAZO_PAGAMENTO"_s).asString(), prazo) << numero;
            q.next();
        }
    });
}

// The document manager's settings are the session company's as the database holds them at each
// use: company 81's once it has them (its CGC reduced to digits), changed as soon as they change;
// company 82, which has none, gets the last missing setting's message, as the panel shows it.
TEST_F(DetalheEntrada, TheDocumentManagersSettingsAreTheSessionCompanysReadAtEachUse)
{
    // The document manager's XML_* login, beside the emission server's EDOC_* one it does not read.
    banco().execute(u"INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_usuario, xml_host, xml_porta, xml_grupo, "
                    "xml_senha, edoc_delimitador, edoc_host, edoc_porta) VALUES (81, 'entrada81', '127.0.0.1', '18081', 'FRIGO', 's3nh@ 81', '|', "
                    "'outro', '1')"_s);
    Abre(8002, [&] {
        frame::ParametrosEdoc p = detalhe->Q_ParametrosEDoc();
        EXPECT_EQ(p.host, u"127.0.0.1"_s);
        EXPECT_EQ(p.porta, u"18081"_s);
        EXPECT_EQ(p.grupo, u"FRIGO"_s);
        EXPECT_EQ(p.usuario, u"entrada81"_s);
        EXPECT_EQ(p.senha, u"s3nh@ 81"_s);
        EXPECT_EQ(p.delimitador, u"|"_s);
        EXPECT_EQ(p.cnpj, u"11810001000118"_s);
        banco().execute(u"UPDATE tulva_nfe.parametros SET xml_porta = '18082' WHERE codigo_empresa = 81"_s);
        EXPECT_EQ(detalhe->Q_ParametrosEDoc().porta, u"18082"_s);
        banco().execute(u"CALL tulva_pkg_tulva.set_empresa(82)"_s);
        try {
            detalhe->Q_ParametrosEDoc();
            ADD_FAILURE() << "company 82 has no settings";
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.message(), u"Atenção! Delimitador não configurado!"_s);
        }
        banco().execute(u"CALL tulva_pkg_tulva.set_empresa(81)"_s);
    });
    banco().execute(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"_s);
}

// The SEFAZ panel's settings are checked host, port, group, user, password, delimiter, each
// missing one's message written over the one before: with two missing the later one's shows,
// and a blank value is as missing as a NULL one. The shared check keeps stopping at the first
// for its other callers (the XML import, the emission server).
TEST_F(DetalheEntrada, TheSefazPanelsSettingsCheckShowsTheLastMissingOne)
{
    struct Caso {
        const char* falta; // the SET of the row before the check
        const char* painel;
        const char* primeira;
    } const casos[] = {
        {"xml_porta = NULL, xml_senha = NULL", "Atenção! Senha não configurada!", "Atenção! Porta não configurada!"},
        {"xml_host = '  ', edoc_delimitador = NULL", "Atenção! Delimitador não configurado!", "Atenção! Host não configurado!"},
        {"xml_grupo = NULL", "Atenção! Grupo não configurado!", "Atenção! Grupo não configurado!"},
    };
    const auto mensagem = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const platform::Error& e) {
            return e.message();
        }
        return QString();
    };
    Abre(8002, [&] {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.falta);
            banco().execute(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"_s);
            banco().execute(u"INSERT INTO tulva_nfe.parametros (codigo_empresa, xml_usuario, xml_host, xml_porta, xml_grupo, "
                            "xml_senha, edoc_delimitador) VALUES (81, 'entrada81', '127.0.0.1', '18081', 'FRIGO', 's3nh@ 81', '|')"_s);
            banco().execute(u"UPDATE tulva_nfe.parametros SET "_s + QString::fromUtf8(c.falta) + u" WHERE codigo_empresa = 81"_s);
            EXPECT_EQ(mensagem([&] { detalhe->Q_ParametrosEDoc(); }), QString::fromUtf8(c.painel));
            EXPECT_EQ(mensagem([&] { frame::CarregaParametrosXml(banco(), 81); }), QString::fromUtf8(c.primeira));
        }
    });
    banco().execute(u"DELETE FROM tulva_nfe.parametros WHERE codigo_empresa = 81"_s);
}

// The energy tab's lists are read once and kept, each under its own data source, by code; the
// related documents and a material's order items keep their changes for their windows' saves.
TEST_F(DetalheEntrada, TheEnergyListsAreReadOnceAndTheCachedDatasetsKeepTheirChanges)
{
    int aberturas = 0;
    for (platform::Query* q : {detalhe->qryTipoLigacao, detalhe->qryGrupoTensao})
        q->afterOpen = [&aberturas](platform::Dataset&) { ++aberturas; };
    for (int nota : {8001, 8002}) Abre(nota, [] {});
    EXPECT_EQ(aberturas, 2); // each list once, though two notes were shown
    struct Lista {
        platform::Query* consulta;
        platform::DataSource* fonte;
        QStringList codigos;
    };
    QStringList grupos;
    for (int i = 1; i <= 14; ++i) grupos << u"%1"_s.arg(i, 2, 10, QChar(u'0'));
    const Lista listas[] = {{detalhe->qryTipoLigacao, detalhe->dsTipoLigacao, {u"01"_s, u"02"_s, u"03"_s}},
                            {detalhe->qryGrupoTensao, detalhe->dsGrupoTensao, grupos}};
    for (const Lista& l : listas) {
        SCOPED_TRACE(l.consulta->objectName().toStdString());
        ASSERT_NE(l.fonte, nullptr);
        EXPECT_EQ(l.fonte->dataset(), l.consulta);
        EXPECT_TRUE(l.consulta->active());
        EXPECT_TRUE(l.consulta->cachedUpdates());
        EXPECT_TRUE(l.consulta->filtered());
        QStringList lidos;
        for (l.consulta->first(); !l.consulta->eof(); l.consulta->next()) lidos << l.consulta->field(u"CODIGO"_s).asString();
        EXPECT_EQ(lidos, l.codigos);
    }
    EXPECT_EQ(detalhe->qryTipoLigacao->field(u"DESCRICAO"_s).asString(), u"Trifásico"_s);
    for (platform::Query* q : {detalhe->q_DocumentosRelacionados, detalhe->Q_ItensOrdemCompra}) EXPECT_TRUE(q->cachedUpdates());
}

// 8023's attachments: its own, then those of the payables that pay it, each once. With due-date
// rows (added here) the note lists the titles they name (82312 with its attachment, and 82301,
// the seed's, which the payment of a cattle settlement the note belongs to made as well, its
// receipt listed once) and none of the titles it made itself (82311, added here with its
// attachment); another settlement's payable stays out.
TEST_F(DetalheEntrada, TheAttachmentsAreTheNotesAndThoseOfEveryPayableThatPaysIt)
{
    ListaAntigas();
    const char* const fixture[] = {
        "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
        "sequencial_nota_entrada) VALUES (82311, 81, '823-11', 10.00, 'M', 8023), (82312, 81, '823-12', 20.00, 'M', NULL)",
        "INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada) "
        "VALUES (82312, 82312, 8023), (82301, 82301, 8023)",
        "INSERT INTO tulva_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo) "
        "VALUES (82311, 82311, 'Boleto', 'boleto82311.pdf'), (82312, 82312, 'Contrato', 'contrato82312.pdf')"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    struct Anexo {
        int chave;
        const char* tipo;
        QString origem;
    };
    const Anexo esperados[] = {{82301, "N", u"Nota Entrada"_s}, {82302, "T", u"Título - 823-01"_s}, {82312, "T", u"Título - 823-12"_s}};
    Abre(8023, [&] {
        platform::Query& q = *detalhe->Q_NotaEntradaAnexos;
        ASSERT_TRUE(q.active());
        ASSERT_EQ(q.recordCount(), 3);
        q.first();
        for (const Anexo& a : esperados) {
            EXPECT_EQ(q.field(u"ID_ANEXO"_s).asInteger(), a.chave);
            EXPECT_EQ(q.field(u"TIPO"_s).asString(), QString::fromLatin1(a.tipo)) << a.chave;
            EXPECT_EQ(q.field(u"ORIGEM"_s).asString(), a.origem) << a.chave;
            q.next();
        }
    });
    for (const char* sql : {"DELETE FROM tulva_fin.titulo_pagar_anexos WHERE id_titulo_pagar_anexos IN (82311, 82312)",
                            "DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_nota_entrada = 8023",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (82311, 82312)"})
        banco().execute(QString::fromUtf8(sql));
}

// The payables carry every column of their row, so that the payable window edits and writes
// them: 8002's own payable at its value and the one an instalment link ties to it at what the
// link paid, each with the total of its kind, by due date.
TEST_F(DetalheEntrada, ThePayablesCarryTheirWholeRowAtTheValueOfTheirKind)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, "
        "sequencial_nota_entrada, data_vencimento, multa) VALUES (80031, 81, '1002/1', 300.00, 'M', 8002, timestamp '2027-01-10', 2.50), "
        "(80032, 81, 'ADT-77', 500.00, 'A', NULL, timestamp '2027-02-10', NULL)",
        "INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, "
        "sequencial_nota_entrada) VALUES (80032, 80032, 500.00, 200.00, 8002)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    struct Titulo {
        int chave;
        double valor, total, multa;
        const char* origem;
    };
    const Titulo titulos[] = {{80031, 300.00, 300.00, 2.50, "M"}, {80032, 200.00, 200.00, 0.0, "A"}};
    Abre(8002, [&] {
        platform::Query& q = *detalhe->Q_Titulo_Pagar;
        ASSERT_EQ(q.recordCount(), 2);
        q.first();
        for (const Titulo& t : titulos) {
            SCOPED_TRACE(t.chave);
            EXPECT_EQ(q.field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), t.chave);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TITULO"_s).asFloat(), t.valor);
            EXPECT_DOUBLE_EQ(q.field(u"VALOR_TOTAL"_s).asFloat(), t.total);
            EXPECT_DOUBLE_EQ(q.field(u"MULTA"_s).asFloat(), t.multa);
            EXPECT_EQ(q.field(u"ORIGEM"_s).asString(), QString::fromLatin1(t.origem));
            EXPECT_EQ(q.field(u"CODIGO_EMPRESA"_s).asInteger(), 81);
            q.next();
        }
    });
    for (const char* sql : {"DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_vencimento = 80032",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (80031, 80032)"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, ANewNoteOpensWithItsCategoryAndCurrencyToChoose)
{
    bool categoria = false, moeda = false, edicao = false;
    QString fechar;
    roteiro.onModal([&](QDialog&) {
        categoria = !detalhe->DBEdit28->isReadOnly() && detalhe->b_categoria->isEnabled();
        moeda = !detalhe->DBEdit31->isReadOnly() && detalhe->b_moeda->isEnabled();
        edicao = detalhe->view_ItensEntrada->isEnabled();
        fechar = detalhe->b_conferir_nota->text();
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    detalhe->NovoRegistro(console->Q_Nota_Entrada());
    EXPECT_TRUE(categoria);
    EXPECT_TRUE(moeda);
    EXPECT_TRUE(edicao);
    EXPECT_EQ(fechar, QStringLiteral("&Fechar Nota"));
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada IS NULL")).toInt(), 0);
}

// What the opening locks by the note's origin and the cost date stays locked once the enable rule
// opens the editing areas: a reception's note (origin "R") adds and deletes no items and has no
// instalments; a new note under the financial distribution takes no instalments.
TEST_F(DetalheEntrada, TheEnableRuleKeepsWhatTheOriginAndTheCostDateLocked)
{
    const auto parcelas = [this] {
        return std::vector<bool>{detalhe->b_add_vencimento->isEnabled(), detalhe->b_modifica_vencimento->isEnabled(),
                                 detalhe->b_exclui_vencimento->isEnabled()};
    };
    const std::vector<bool> desligadas{false, false, false};
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 8010"));
    console->btnLocalizaClick();
    Abre(8010, [&] {
        EXPECT_TRUE(detalhe->view_ItensEntrada->isEnabled());
        EXPECT_FALSE(detalhe->b_add_item->isEnabled());
        EXPECT_FALSE(detalhe->b_exclui_item->isEnabled());
        EXPECT_FALSE(detalhe->GroupBox1->isEnabled());
        EXPECT_EQ(parcelas(), desligadas);
        EXPECT_TRUE(detalhe->view_Titulos->isEnabled());
    });
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET origem = 'M' WHERE sequencial_nota_entrada = 8010"));
    console->btnLocalizaClick();
    // The same note typed by hand adds, deletes and pays in instalments.
    Abre(8010, [&] {
        EXPECT_TRUE(detalhe->b_add_item->isEnabled());
        EXPECT_TRUE(detalhe->b_exclui_item->isEnabled());
        EXPECT_EQ(parcelas(), (std::vector<bool>{true, true, true}));
    });

    // A category crediting the asset's ICMS takes no instalments: the category's exit says so.
    banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET credito_icms_ativo_permanente = 1 WHERE numero = 8101"));
    int credito = 0;
    Abre(8010, [&] {
        credito = detalhe->v_credito_icms_ativo_permanente;
        EXPECT_EQ(parcelas(), desligadas);
        EXPECT_TRUE(detalhe->b_add_item->isEnabled());
    });
    banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET credito_icms_ativo_permanente = NULL WHERE numero = 8101"));
    EXPECT_EQ(credito, 1);

    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date - 30"));
    std::vector<bool> novas{true, true, true};
    bool grupo = false, titulos = false;
    roteiro.onModal([&](QDialog&) {
        novas = parcelas();
        grupo = !detalhe->GrCusto->isHidden();
        titulos = detalhe->view_Titulos->isEnabled();
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    detalhe->NovoRegistro(console->Q_Nota_Entrada());
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET data_sistema_custo_ne = NULL"));
    EXPECT_EQ(novas, desligadas);
    EXPECT_TRUE(grupo);
    EXPECT_TRUE(titulos);
}

// The window opens maximised; the freight type shows its description; the typing starts at the
// number of an edited note and at the category of a new one; the grids' pop-up items follow their
// commands.
TEST_F(DetalheEntrada, TheOpeningMaximisesShowsTheFreightTypeFocusesAndItsMenusFollowTheirCommands)
{
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET tipo_frete = 'F' WHERE sequencial_nota_entrada = 8010"));
    console->btnLocalizaClick();
    Abre(8010, [&] {
        EXPECT_TRUE(detalhe->windowState() & Qt::WindowMaximized);
        EXPECT_EQ(detalhe->DBLookupComboBox2->currentText(), QStringLiteral("1 - Contratação do Frete por conta do Destinatário (FOB)"));
        EXPECT_EQ(detalhe->focusWidget(), detalhe->DBEdit4);
        for (const auto& [item, botao] : {std::pair{detalhe->Adiciona2, detalhe->b_add_vencimento},
                                          std::pair{detalhe->Exclui2, detalhe->b_exclui_vencimento},
                                          std::pair{detalhe->MenuItem5, detalhe->b_ExcluiCusto}}) {
            SCOPED_TRACE(item->objectName().toStdString());
            EXPECT_TRUE(item->isEnabled());
            EXPECT_EQ(item->isEnabled(), botao->isEnabled());
        }
    });
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET tipo_frete = NULL WHERE sequencial_nota_entrada = 8010"));
    // A closed note's instalments are not added to, from the menu either.
    console->btnLocalizaClick();
    Abre(8007, [&] {
        EXPECT_FALSE(detalhe->b_add_vencimento->isEnabled());
        EXPECT_FALSE(detalhe->Adiciona2->isEnabled());
        EXPECT_EQ(detalhe->Modifica2->isEnabled(), detalhe->b_modifica_vencimento->isEnabled());
    });
    QWidget* foco = nullptr;
    roteiro.onModal([&](QDialog&) {
        foco = detalhe->focusWidget();
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    detalhe->NovoRegistro(console->Q_Nota_Entrada());
    EXPECT_EQ(foco, detalhe->DBEdit28);
}

// Company 81 consults typed NF-e keys at SEFAZ: only a new NF-e being typed shows the panel and
// runs its 6-second timer, whose tick takes the last result away; an edited note (8003, typed)
// or an imported one (8001) does not, nor a company that does not consult.
TEST_F(DetalheEntrada, ANewTypedNfeConsultsItsKeyAtSefazWhileAnEditedOrImportedNoteDoesNot)
{
    const auto consulta = [this](int ativa) {
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = :a "
                                       "WHERE codigo_empresa = 81"),
                        {{QStringLiteral("a"), ativa}});
    };
    consulta(1);
    for (int nota : {8003, 8001})
        Abre(nota, [&] {
            SCOPED_TRACE(nota);
            EXPECT_FALSE(detalhe->PnConsultaChaveAcesso->isVisible());
            EXPECT_FALSE(detalhe->TimerSefaz->isActive());
            EXPECT_FALSE(detalhe->SBConsultaSEFAZ->isEnabled());
            EXPECT_FALSE(detalhe->SBSinconizaSEFAZ->isEnabled());
            EXPECT_FALSE(detalhe->SBResultadoSefazOk->isVisible());
        });
    bool semConsulta = true, painel = false, timer = false, resultadoLimpo = false, importada = true;
    int intervalo = 0;
    roteiro.onModal([&](QDialog&) {
        platform::Query& q = console->Q_Nota_Entrada();
        q.field(QStringLiteral("CODIGO_EMPRESA")).setValue(81);
        q.field(QStringLiteral("CODIGO_MODELO_DOCUMENTO")).setValue(QStringLiteral("55"));
        consulta(0);
        detalhe->ConfiguraConsultaSefaz();
        semConsulta = detalhe->PnConsultaChaveAcesso->isVisible() || detalhe->TimerSefaz->isActive();
        consulta(1);
        detalhe->ConfiguraConsultaSefaz();
        painel = detalhe->PnConsultaChaveAcesso->isVisible();
        timer = detalhe->TimerSefaz->isActive();
        intervalo = detalhe->TimerSefaz->interval();
        // The tick's work is what is tested, not its 6 seconds: a short interval restarts it.
        detalhe->TimerSefaz->setInterval(50);
        detalhe->LblResultadoSefaz->setText(QStringLiteral("Nota Cancelada na SEFAZ!"));
        detalhe->LblResultadoSefaz->show();
        resultadoLimpo = QTest::qWaitFor([&] { return !detalhe->LblResultadoSefaz->isVisible(); }, 30000)
                         && detalhe->LblResultadoSefaz->text().isEmpty();
        q.field(QStringLiteral("IMPORTADA")).setValue(1);
        detalhe->ConfiguraConsultaSefaz();
        importada = detalhe->PnConsultaChaveAcesso->isVisible() || detalhe->TimerSefaz->isActive();
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    detalhe->NovoRegistro(console->Q_Nota_Entrada());
    consulta(0);
    EXPECT_FALSE(semConsulta);
    EXPECT_TRUE(painel);
    EXPECT_TRUE(timer);
    EXPECT_EQ(intervalo, 6000);
    EXPECT_TRUE(resultadoLimpo);
    EXPECT_FALSE(importada);
    // Closing stops the timer.
    EXPECT_FALSE(detalhe->TimerSefaz->isActive());
}

// Entering the accessory expenses and the products total keeps what they held (Null as 0); while
// the category asks for the return bulletin, the products total starts from 0 on a note without
// bulletins and cannot be typed on one with a bulletin linked (8002's, made here).
TEST_F(DetalheEntrada, TheValueFieldsKeepWhatTheyHeldAndTheBulletinDemandLocksTheProducts)
{
    // The fields take the focus in the active window.
    const auto ativa = [this] {
        detalhe->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(detalhe));
    };
    Abre(8003, [&] {
        ativa();
        platform::Query& q = console->Q_Nota_Entrada();
        q.field(QStringLiteral("DESPESAS_ACESSORIAS")).setValue(12.5);
        q.field(QStringLiteral("TOTAL_PRODUTOS")).setValue(1300.0);
        detalhe->DBEdit9->setFocus();
        EXPECT_DOUBLE_EQ(detalhe->old_despesas_acessorias, 12.5);
        detalhe->DBEdit7->setFocus();
        EXPECT_DOUBLE_EQ(detalhe->old_total_produtos, 1300.0);
        q.field(QStringLiteral("DESPESAS_ACESSORIAS")).setValue(QVariant());
        detalhe->DBEdit9->setFocus();
        EXPECT_DOUBLE_EQ(detalhe->old_despesas_acessorias, 0.0);
        // The bulletin demand (the category's exit sets it) on a note without bulletins.
        detalhe->FsolicitarBoletimOcorrencia = 1;
        detalhe->DBEdit7->setFocus();
        EXPECT_DOUBLE_EQ(detalhe->old_total_produtos, 1300.0);
        EXPECT_DOUBLE_EQ(q.field(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), 0.0);
        detalhe->FsolicitarBoletimOcorrencia = 0;
    });
    const QString aviso =
        QStringLiteral("Não é possível alterar o \"Valor Produtos\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ");
    EXPECT_FALSE(roteiro.texts().contains(aviso));
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, "
                                   "operacao, opcao_devolucao, data_boletim) VALUES (80021, 8002, 'D', 'P', timestamp '2026-12-02')"));
    Abre(8002, [&] {
        ASSERT_EQ(detalhe->Q_BO->recordCount(), 1);
        ativa();
        detalhe->FsolicitarBoletimOcorrencia = 1;
        detalhe->DBEdit7->setFocus();
        EXPECT_DOUBLE_EQ(console->Q_Nota_Entrada().field(QStringLiteral("TOTAL_PRODUTOS")).asFloat(), 480.0);
        detalhe->FsolicitarBoletimOcorrencia = 0;
    });
    banco().execute(QStringLiteral("DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 80021"));
    EXPECT_TRUE(roteiro.texts().contains(aviso)) << roteiro.texts().join(u'|').toStdString();
}

// Leaving the products total, the accessory expenses and the discount keeps what they were left
// with (Null as 0); leaving the key of a typed note (8003) enables its SEFAZ buttons and keeps the
// key, an imported note's (8001) is no error and enables nothing; leaving the company is no error.
TEST_F(DetalheEntrada, TheHeaderExitsKeepTheValuesLeftAndEnableTheTypedKeysConsultation)
{
    const auto ativa = [this] {
        detalhe->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(detalhe));
    };
    // Each exit runs when the focus moves on to the memo.
    const auto sai = [this](QWidget* campo) {
        campo->setFocus();
        detalhe->DBMemo1->setFocus();
    };
    Abre(8003, [&] {
        ativa();
        platform::Query& q = console->Q_Nota_Entrada();
        q.field(QStringLiteral("TOTAL_PRODUTOS")).setValue(1250.0);
        q.field(QStringLiteral("DESPESAS_ACESSORIAS")).setValue(QVariant());
        q.field(QStringLiteral("DESCONTOS")).setValue(7.5);
        detalhe->new_despesas_acessorias = 99;
        for (QWidget* w : std::initializer_list<QWidget*>{detalhe->DBEdit7, detalhe->DBEdit9, detalhe->DBEdit8}) sai(w);
        EXPECT_DOUBLE_EQ(detalhe->new_total_produtos, 1250.0);
        EXPECT_DOUBLE_EQ(detalhe->new_despesas_acessorias, 0.0);
        EXPECT_DOUBLE_EQ(detalhe->new_descontos, 7.5);
        detalhe->ErroChaveAcessoSefaz = QStringLiteral("CANCELADA");
        sai(detalhe->DBEdit_ChaveAcessoNFe);
        EXPECT_TRUE(detalhe->SBConsultaSEFAZ->isEnabled());
        EXPECT_TRUE(detalhe->SBSinconizaSEFAZ->isEnabled());
        EXPECT_EQ(detalhe->v_ChaveAcessoNfe, q.field(QStringLiteral("CHAVE_ACESSO_NFE")).asString().trimmed());
        EXPECT_FALSE(detalhe->v_ChaveAcessoNfe.isEmpty());
        sai(detalhe->DBEdit5);
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, QStringLiteral("N"));
    });
    Abre(8001, [&] {
        ativa();
        detalhe->ErroChaveAcessoSefaz = QStringLiteral("CANCELADA");
        sai(detalhe->DBEdit_ChaveAcessoNFe);
        EXPECT_EQ(detalhe->ErroChaveAcessoSefaz, QStringLiteral("N"));
        EXPECT_FALSE(detalhe->SBConsultaSEFAZ->isEnabled());
        EXPECT_TRUE(detalhe->v_ChaveAcessoNfe.isEmpty());
    });
}

// The total's exits: they act only while the note is edited, so leaving them on a note opened
// only to be seen (8007) leaves it in browse with its total; on an edited note (8003) the
// products, expenses and discount remake the total only with products above 0, freight and IPI
// always, and a note imported under CAT 108 keeps the total it came with.
TEST_F(DetalheEntrada, TheTotalsExitsActOnlyOnAnEditedNoteAndMakeTheTotalByTheirRule)
{
    using Exit = platform::DBEdit* TF_Nota_Entrada_Detalhe_Novo::*;
    struct Caso {
        const char* nome;
        int nota;
        std::vector<Exit> saidas;
        std::vector<std::pair<const char*, double>> valores; // typed before leaving (edited note only)
        bool cat108;
        std::optional<double> total; // nullopt: the total the note held
    };
    using D = TF_Nota_Entrada_Detalhe_Novo;
    const std::vector<std::pair<const char*, double>> notaCheia = {
        {"TOTAL_PRODUTOS", 100.0}, {"DESCONTOS", 5.0}, {"FRETE", 10.0}, {"DESPESAS_ACESSORIAS", 0.0},
        {"VALOR_IPI", 2.5}, {"SUBSTITUICAO_ICMS", 1.25}, {"VALOR_SERVICO", 0.0}, {"VALOR_TOTAL", 1.0}};
    auto semProdutos = notaCheia;
    semProdutos[0].second = 0.0;
    const std::vector<Caso> casos = {
        {"browse note: products, expenses, discount, company", 8007, {&D::DBEdit7, &D::DBEdit9, &D::DBEdit8, &D::DBEdit5}, {}, false, {}},
        {"products remake the total", 8003, {&D::DBEdit7}, notaCheia, false, 108.75},
        {"discount remakes the total", 8003, {&D::DBEdit8}, notaCheia, false, 108.75},
        {"products at 0 leave the total", 8003, {&D::DBEdit7, &D::DBEdit8}, semProdutos, false, 1.0},
        {"freight remakes it with products at 0", 8003, {&D::DBEdit6}, semProdutos, false, 8.75},
        {"IPI remakes it", 8003, {&D::DBEdit27}, notaCheia, false, 108.75},
        {"CAT 108 keeps the total", 8003, {&D::DBEdit7, &D::DBEdit6, &D::DBEdit27}, notaCheia, true, 1.0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Abre(c.nota, [&] {
            platform::Query& q = console->Q_Nota_Entrada();
            if (c.valores.empty()) { ASSERT_EQ(q.state(), platform::DatasetState::Browse); }
            const double guardado = q.field(QStringLiteral("VALOR_TOTAL")).asFloat();
            for (const auto& [nome, valor] : c.valores) q.field(QString::fromLatin1(nome)).setValue(valor);
            detalhe->v_nf_importacao_cat108 = c.cat108;
            for (Exit e : c.saidas) (detalhe->*e)->runExit();
            detalhe->v_nf_importacao_cat108 = false;
            if (c.valores.empty()) { EXPECT_EQ(q.state(), platform::DatasetState::Browse); }
            EXPECT_DOUBLE_EQ(q.field(QStringLiteral("VALOR_TOTAL")).asFloat(), c.total.value_or(guardado));
        }, c.valores.empty());
    }
}

TEST_F(DetalheEntrada, TheSettingsLayTheHeaderAndTheFinancialTabOut)
{
    const auto configura = [this](const char* atribuicoes) {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET ") + QString::fromUtf8(atribuicoes));
    };
    struct Caso {
        const char* config;
        bool complemento, documento, rotulo, contabil, grupoCusto;
    };
    // 8001 was entered 5 days ago.
    const Caso casos[] = {
        {"visualiza_numero_complemento = 1, documento_nota_entrada = 1, utiliza_objeto_custo_entrada = 1, "
         "data_sistema_custo_ne = current_date - 30",
         true, true, true, true, true},
        {"visualiza_numero_complemento = 0, documento_nota_entrada = 0, utiliza_objeto_custo_entrada = 0, "
         "data_sistema_custo_ne = current_date + 1",
         false, false, false, false, false},
        {"visualiza_numero_complemento = 1, documento_nota_entrada = 0, utiliza_objeto_custo_entrada = 0, data_sistema_custo_ne = NULL",
         true, false, false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.config);
        configura(c.config);
        Abre(8001, [&] {
            EXPECT_EQ(detalhe->DBEdit30->isVisibleTo(detalhe), c.complemento);
            EXPECT_EQ(detalhe->DBEdit25->isVisibleTo(detalhe), c.documento);
            EXPECT_EQ(detalhe->Label29->isVisibleTo(detalhe), c.rotulo);
            EXPECT_EQ(detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsContabil)), c.contabil);
            EXPECT_EQ(!detalhe->GrCusto->isHidden(), c.grupoCusto); // on a page not shown
            // The places: the document at 240 (the cell after the note number) when it shows, the
            // complement there otherwise; the other at 316, after "a"; the tab order the same way.
            QWidget* primeiro = c.documento ? static_cast<QWidget*>(detalhe->DBEdit25) : detalhe->DBEdit30;
            QWidget* segundo = c.documento ? static_cast<QWidget*>(detalhe->DBEdit30) : detalhe->DBEdit25;
            auto* grade = qobject_cast<QGridLayout*>(detalhe->pnTopoEsquerdo->layout());
            ASSERT_NE(grade, nullptr);
            const auto coluna = [grade](QWidget* w) {
                int linha = 0, col = 0, linhas = 0, colunas = 0;
                grade->getItemPosition(grade->indexOf(w), &linha, &col, &linhas, &colunas);
                return col;
            };
            EXPECT_EQ(coluna(primeiro), 3);
            EXPECT_EQ(coluna(segundo), 5);
            EXPECT_EQ(coluna(detalhe->lblDocumento), coluna(detalhe->DBEdit25) - 1);
            EXPECT_EQ(detalhe->lblDocumento->isVisibleTo(detalhe), c.documento);
            // The two edits that follow the note number in the tab chain.
            QList<QWidget*> seguintes;
            for (QWidget* w = detalhe->DBEdit4->nextInFocusChain(); w != detalhe->DBEdit4 && seguintes.size() < 2;
                 w = w->nextInFocusChain())
                if (qobject_cast<QLineEdit*>(w)) seguintes << w;
            EXPECT_EQ(seguintes, (QList<QWidget*>{primeiro, segundo}));
            // On screen: what shows stands where its place says, after the note number.
            if (primeiro->isVisible()) {
                EXPECT_TRUE(QTest::qWaitFor([&] { return primeiro->x() > detalhe->DBEdit4->x(); }, 10000));
                if (segundo->isVisible()) {
                    EXPECT_TRUE(QTest::qWaitFor([&] { return segundo->x() > detalhe->Label29->x(); }, 10000));
                    EXPECT_GT(detalhe->Label29->x(), primeiro->x() + primeiro->width() - 1);
                }
            }
        });
    }
    configura("visualiza_numero_complemento = NULL, documento_nota_entrada = NULL, utiliza_objeto_custo_entrada = NULL, "
              "data_sistema_custo_ne = NULL");

    // The unified chart of accounts reads "Conta Contábil" for the commitment and hides the two
    // account columns.
    for (const int unificado : {1, 0}) {
        SCOPED_TRACE(unificado);
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET plano_contas_unificado = :u"), {{QStringLiteral("u"), unificado}});
        Abre(8001, [&] {
            const QString rotulo = unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
            EXPECT_EQ(detalhe->lblEmpenho->text(), rotulo);
            // The distribution's top panel shows only under the unified chart while the items tab
            // does not: with the items tab there, never.
            EXPECT_TRUE(detalhe->PageControl1->isTabVisible(detalhe->PageControl1->indexOf(detalhe->TabSheetItens)));
            EXPECT_TRUE(detalhe->pnDistribuicaoFinanceiraTopo->isHidden());
            for (const platform::GridColumn& c : detalhe->view_DistribuicaoCusto->columns()) {
                if (c.fieldName == u"DESCRICAO_EMPENHO") { EXPECT_EQ(c.title, rotulo); }
                if (c.fieldName == u"CONTA" || c.fieldName == u"DESCRICAO_CONTA_CONTABIL") { EXPECT_EQ(c.visible, unificado == 0); }
            }
        });
    }
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET plano_contas_unificado = 0"));
}

// The conference of 8003 (number 1003, series 1, company 81, whose divergence console is on):
// three divergences, the first taken by no occurrence, the second by an occurrence awaiting
// approval, the third by a resolved one; its two items against the physical reception of its own
// number and series (a reception of 1004 received the same material and counts for nothing);
// two settlement requests, the later still pending.
// Each field of the note the header, the transport tab and the totals show: its control, bound
// to its column of the console's note, in its panel and, in the identification grid, its cell.
TEST_F(DetalheEntrada, TheHeaderTransportAndTotalsBindEachFieldInItsPlace)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.estado (uf, nome) VALUES ('MS', 'MATO GROSSO DO SUL') "
                                   "ON CONFLICT (uf) DO NOTHING"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET uf_destino = 'MS', nota_complemento = 77, "
                                   "serie_complemento = '2', especie_volumes = 'CAIXA', peso_bruto = 1250.5, "
                                   "peso_liquido = 1200.25 WHERE sequencial_nota_entrada = 8001"));
    console->btnLocalizaClick();
    struct Caso {
        const char* controle;
        const char* coluna;
        const char* valor;
        int linha, celula; // in pnTopoEsquerdo's grid; -1 elsewhere
    };
    const Caso casos[] = {
        {"DBLookupComboBox1", "UF_DESTINO", "MS", 1, 9},
        {"dbNFOrigem", "NOTA_COMPLEMENTO", "77", 4, 7},
        {"dbSerieOrigem", "SERIE_COMPLEMENTO", "2", 4, 9},
        {"DBEdit18", "ESPECIE_VOLUMES", "CAIXA", -1, -1},
        {"DBEdit20", "PESO_BRUTO", nullptr, -1, -1},
        {"DBEdit21", "PESO_LIQUIDO", nullptr, -1, -1},
        {"DBMemo1", "OBSERVACOES", nullptr, -1, -1},
    };
    Abre(8001, [&] {
        auto* grade = qobject_cast<QGridLayout*>(detalhe->pnTopoEsquerdo->layout());
        ASSERT_NE(grade, nullptr);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.controle);
            auto* w = detalhe->findChild<QWidget*>(QString::fromLatin1(c.controle));
            ASSERT_NE(w, nullptr);
            auto* dado = dynamic_cast<platform::DataAware*>(w);
            ASSERT_NE(dado, nullptr);
            EXPECT_EQ(dado->dataSource(), &console->DS_Nota_Entrada());
            EXPECT_EQ(dado->dataField(), QString::fromLatin1(c.coluna));
            QWidget* painel = c.linha >= 0 ? detalhe->pnTopoEsquerdo
                              : QByteArray(c.controle) == "DBEdit18" ? detalhe->tbsTransporte
                                                                                  : detalhe->pnBottom;
            if (QByteArray(c.controle) == "DBMemo1") painel = detalhe->Corpo;
            EXPECT_TRUE(painel->isAncestorOf(w));
            if (c.linha >= 0) {
                int linha = -1, celula = -1, a = 0, b = 0;
                grade->getItemPosition(grade->indexOf(w), &linha, &celula, &a, &b);
                EXPECT_EQ(linha, c.linha);
                EXPECT_EQ(celula, c.celula);
            }
            if (auto* e = qobject_cast<QLineEdit*>(w); e && c.valor) { EXPECT_EQ(e->text(), QString::fromLatin1(c.valor)); }
        }
        EXPECT_EQ(detalhe->DBLookupComboBox1->keyValue().toString(), QStringLiteral("MS"));
        EXPECT_EQ(detalhe->DBEdit20->text(), console->Q_Nota_Entrada().field(QStringLiteral("PESO_BRUTO")).asString());
        EXPECT_EQ(detalhe->DBEdit21->text(), console->Q_Nota_Entrada().field(QStringLiteral("PESO_LIQUIDO")).asString());
        // The note it complements comes right after the complement and the document in the tab order.
        const auto seguinte = [](QWidget* w) {
            do w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus));
            return w;
        };
        QWidget* segundo = detalhe->DBEdit25->isVisibleTo(detalhe) && seguinte(detalhe->DBEdit25) == detalhe->DBEdit30
                               ? static_cast<QWidget*>(detalhe->DBEdit30)
                               : detalhe->DBEdit25;
        EXPECT_EQ(seguinte(segundo), detalhe->dbNFOrigem);
        EXPECT_EQ(seguinte(detalhe->dbNFOrigem), detalhe->dbSerieOrigem);
    });
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET uf_destino = NULL, nota_complemento = NULL, "
                                   "serie_complemento = NULL, especie_volumes = NULL, peso_bruto = NULL, peso_liquido = NULL "
                                   "WHERE sequencial_nota_entrada = 8001"));
}

// The commands of the tax summary, the freight, equipment, invoice, related-document and
// attachment tabs lie on their tabs with their hints; the invoices, typed in their grid and with
// no sub-window, follow the editing areas alone: on for an open note, off for a closed one.
TEST_F(DetalheEntrada, EachTabsCommandsLieOnItsTab)
{
    using J = TF_Nota_Entrada_Detalhe_Novo;
    struct Caso {
        QPushButton* J::*botao;
        QWidget* J::*aba;
        const char* dica;
    };
    const Caso casos[] = {
        {&J::b_adiciona_tributacao, &J::TabSheetImpostos, "Adiciona registro"},
        {&J::b_exclui_tributacao, &J::TabSheetImpostos, "Exclui registro"},
        {&J::B_Adiciona_Nota, &J::TabSheetFrete, "Adiciona registro "},
        {&J::B_Exclui_Nota, &J::TabSheetFrete, "Exclui registro "},
        {&J::b_AdicionaHistorico, &J::TabSheetHistorico, ""},
        {&J::b_ModificaHist, &J::TabSheetHistorico, ""},
        {&J::b_ExcluiHistorico, &J::TabSheetHistorico, ""},
        {&J::SpeedButton4, &J::TabInvoice, "Adiciona registro "},
        {&J::SpeedButton6, &J::TabInvoice, "Exclui registro "},
        {&J::b_addDocumentosRelacionados, &J::tsDocumentosRelacionados, "Adiciona registro "},
        {&J::B_modificaRef, &J::tsDocumentosRelacionados, "Modifica registro "},
        {&J::b_delDocumentosRelacionados, &J::tsDocumentosRelacionados, "Exclui registro "},
        {&J::B_AdicionaAnexos, &J::TabSheetAnexos, ""},
        {&J::B_ModificaAnexos, &J::TabSheetAnexos, ""},
        {&J::B_ExcluiAnexos, &J::TabSheetAnexos, ""},
    };
    const auto digitacaoManual = [this](const char* valor) {
        banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET permitir_digitacao_manual = ") + QString::fromLatin1(valor)
                        + QStringLiteral(" WHERE numero = (SELECT n.sequencial_categoria_entrada FROM tulva_mat.nota_entrada n "
                                         "WHERE n.sequencial_nota_entrada = 8003)"));
    };
    // The related documents' tab takes commands only under a category that permits typing them.
    digitacaoManual("'1'");
    Abre(8003, [&] {
        for (const Caso& c : casos) {
            QPushButton* b = detalhe->*c.botao;
            ASSERT_NE(b, nullptr);
            SCOPED_TRACE(b->objectName().toStdString());
            EXPECT_TRUE((detalhe->*c.aba)->isAncestorOf(b));
            EXPECT_EQ(b->toolTip(), QString::fromLatin1(c.dica));
            EXPECT_TRUE(b->isEnabled());
        }
        EXPECT_EQ(detalhe->B_AdicionaAnexos->text(), QStringLiteral("Adiciona Anexo"));
        // The CFOP's lookup beside its box; the distribution's totals under its grid, on Q_Total_Custo.
        EXPECT_EQ(detalhe->SpeedButton1->parentWidget(), detalhe->Edit1->parentWidget());
        EXPECT_TRUE(detalhe->GrCusto->isAncestorOf(detalhe->DBEditADistribuir));
        EXPECT_EQ(detalhe->DBEditADistribuir->dataSource(), detalhe->DS_Total_Custo);
        EXPECT_EQ(detalhe->DBEditADistribuir->dataField(), QStringLiteral("A_DISTRIBUIR"));
        EXPECT_EQ(detalhe->DBEditDistribuido->dataField(), QStringLiteral("VALOR_DISTRIBUIDO"));
        const platform::Query& total = *detalhe->Q_Total_Custo;
        if (total.active() && !total.isEmpty()) {
            EXPECT_EQ(detalhe->DBEditDistribuido->text(), total.field(QStringLiteral("VALOR_DISTRIBUIDO")).displayText());
        }
        EXPECT_TRUE(detalhe->GrIcmsIpi->isAncestorOf(detalhe->Panel13));
    });
    Abre(8007, [&] {
        EXPECT_FALSE(detalhe->SpeedButton4->isEnabled());
        EXPECT_FALSE(detalhe->SpeedButton6->isEnabled());
    });
    digitacaoManual("NULL");
}

// The delivered purchase orders and the cattle orders list in their groups, each grid on its
// dataset with its columns; every grid's pop-up names its entries, captions and keys and presses
// its button only while that is enabled.
TEST_F(DetalheEntrada, TheOrderGridsListTheirDatasetsAndEachGridsMenuPressesItsButtons)
{
    using J = TF_Nota_Entrada_Detalhe_Novo;
    struct Grade {
        platform::DBGrid* J::*grade;
        QGroupBox* J::*grupo;
        platform::DataSource* J::*fonte;
        QStringList colunas, titulos;
    };
    const Grade grades[] = {
        {&J::view_OrdemCompraEntregue, &J::GroupBox1, &J::DS_Ordem_Compra_Entregue,
         {"NUMERO_ORDEM", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO", "VALOR_TOTAL"},
         {"Ordem Compra", "Empenho", "Prazo Pagamento", "Valor Total"}},
        {&J::view_OrdCompAnimais, &J::groupOrdemCompraAnimais, &J::dsOrdCompAnimais,
         {"ID_ORDEM_COMPRA_GADO", "NOME_PECUARISTA", "NOME_PROPRIEDADE", "VALOR_TOTAL_ORDEM"},
         {"Núumero", "Pecuarista", "Propriedade", "Valor Total"}},
    };
    struct Entrada {
        const char* nome;
        const char* legenda;
        QKeySequence tecla;
        QPushButton* J::*botao;
    };
    struct Menu {
        const char* menu;
        std::vector<Entrada> entradas;
    };
    const QKeySequence ins(Qt::Key_Insert), del(Qt::CTRL | Qt::Key_Delete), enter(Qt::Key_Return),
        altEnter(Qt::ALT | Qt::Key_Return);
    const Menu menus[] = {
        {"PopupMenuOrdemCompra", {{"Adiciona1", "&Adiciona", {}, &J::b_add_ordem}, {"Exclui1", "Exclui", {}, &J::b_exclui_ordem}}},
        {"PopupMenu4",
         {{"Adiciona3", "Adiciona", ins, &J::b_add_item},
          {"Modifica3", "Modifica", enter, &J::b_modifica_item},
          {"Exclui3", "Exclui", del, &J::b_exclui_item},
          {"", "", {}, nullptr},
          {"Seleciona1", "Seleciona", {}, nullptr}}},
        {"PopupMenu5",
         {{"MenuItem1", "Adiciona", ins, &J::b_adiciona_tributacao}, {"MenuItem3", "Exclui", del, &J::b_exclui_tributacao}}},
        {"PopupMenu6",
         {{"MenuItemFreteAdiciona", "Adiciona", ins, &J::B_Adiciona_Nota},
          {"MenuItemFreteExclui", "Exclui", del, &J::B_Exclui_Nota}}},
        {"PopupMenu9",
         {{"MenuItem6", "Adiciona", ins, &J::b_AdicionaHistorico},
          {"MenuItem7", "Modifica", enter, &J::b_ModificaHist},
          {"MenuItem8", "Exclui", del, &J::b_ExcluiHistorico}}},
        {"PopupMenu11",
         {{"MenuItemInvoiceAdiciona", "Adiciona", ins, &J::SpeedButton4},
          {"MenuItemInvoiceExclui", "Exclui", del, &J::SpeedButton6}}},
        {"PopupMenu13",
         {{"MenuItemDocAdiciona", "Adiciona", ins, &J::b_addDocumentosRelacionados},
          {"MenuItemDocModifica", "Modifica", altEnter, &J::B_modificaRef},
          {"MenuItemDocExclui", "Exclui", del, &J::b_delDocumentosRelacionados}}},
        {"PopupMenu14",
         {{"MenuItemAnexoAdiciona", "Adiciona", ins, &J::B_AdicionaAnexos},
          {"MenuItemAnexoModifica", "Modifica", altEnter, &J::B_ModificaAnexos},
          {"MenuItemAnexoExclui", "Exclui", del, &J::B_ExcluiAnexos}}},
        {"PopupMenu15",
         {{"MenuItemGadoAdiciona", "Adiciona", ins, &J::btnAdicionaOc},
          {"MenuItemGadoModifica", "Modifica", {}, nullptr}, // off and hidden: no link is changed in place
          {"MenuItemGadoExclui", "Exclui", del, &J::btnExcluiOc}}},
        {"PopupMenu12",
         {{"MenuItem15", "Adiciona", ins, &J::btnAdicionaOrdemAbastecimento},
          {"MenuItemAbastecimentoExclui", "Exclui", del, &J::btnExcluiOrdemAbastecimento}}},
        {"PopupMenuTitulos",
         {{"Adiciona2", "Adiciona", ins, &J::b_add_vencimento},
          {"Modifica2", "Modifica", enter, &J::b_modifica_vencimento},
          {"Exclui2", "Exclui", del, &J::b_exclui_vencimento}}},
    };
    Abre(8003, [&] {
        for (const Grade& g : grades) {
            platform::DBGrid* grade = detalhe->*g.grade;
            ASSERT_NE(grade, nullptr);
            SCOPED_TRACE(grade->objectName().toStdString());
            EXPECT_TRUE((detalhe->*g.grupo)->isAncestorOf(grade));
            EXPECT_EQ(grade->dataSource(), detalhe->*g.fonte);
            QStringList colunas, titulos;
            for (const platform::GridColumn& c : grade->columns()) {
                colunas << c.fieldName;
                titulos << c.title;
            }
            EXPECT_EQ(colunas, g.colunas);
            EXPECT_EQ(titulos, g.titulos);
            EXPECT_EQ(grade->model()->rowCount(), (detalhe->*g.fonte)->dataset()->recordCount());
        }
        for (const Menu& m : menus) {
            SCOPED_TRACE(m.menu);
            auto* menu = detalhe->findChild<QMenu*>(QString::fromLatin1(m.menu));
            ASSERT_NE(menu, nullptr);
            const QList<QAction*> acoes = menu->actions();
            ASSERT_EQ(acoes.size(), static_cast<qsizetype>(m.entradas.size()));
            for (std::size_t i = 0; i < m.entradas.size(); ++i) {
                const Entrada& e = m.entradas[i];
                QAction* a = acoes[static_cast<qsizetype>(i)];
                if (!e.botao) { // a separator, or an entry of the window's own
                    EXPECT_EQ(a->isSeparator(), !*e.nome) << i;
                    if (*e.nome) { EXPECT_EQ(a->text(), QString::fromUtf8(e.legenda)); }
                    continue;
                }
                EXPECT_EQ(a->objectName(), QString::fromLatin1(e.nome));
                EXPECT_EQ(a->text(), QString::fromUtf8(e.legenda));
                EXPECT_EQ(a->shortcut(), e.tecla);
                // Pressed only while its button is enabled.
                QPushButton* b = detalhe->*e.botao;
                const bool ligado = b->isEnabled();
                int cliques = 0;
                const auto conexao = QObject::connect(b, &QPushButton::clicked, [&] { ++cliques; });
                b->setEnabled(false);
                a->trigger();
                EXPECT_EQ(cliques, 0) << e.nome;
                b->setEnabled(true);
                a->trigger();
                EXPECT_EQ(cliques, 1) << e.nome;
                QObject::disconnect(conexao);
                b->setEnabled(ligado);
            }
        }
    });
}

// The conference's lists take the product's grid styles at creation: the divergences plain,
// the reception banded with its titles in Tahoma, its components under it without the bands.
// The invoices' grid shows each invoice's number and sales order; the energy tab picks its
// voltage group and connection type from their lists; the close command is the form menu's
// entry after the base's.
TEST_F(DetalheEntrada, TheInvoicesShowTheirOrderAndTheEnergyFieldsPickFromTheirLists)
{
    Abre(8003, [&] {
        QStringList colunas, titulos;
        for (const platform::GridColumn& c : detalhe->view_Invoice->columns()) {
            colunas << c.fieldName;
            titulos << c.title;
        }
        EXPECT_EQ(colunas, QStringList({u"NUMERO_INVOICE"_s, u"ORDEM_VENDA"_s, u"DESCRICAO_ORDEM_VENDA"_s, u"VALOR"_s}));
        EXPECT_EQ(titulos, QStringList({u"Número Invoice"_s, u"Ordem de Venda"_s, u"Descrição"_s, u"Valor Despesa"_s}));
        EXPECT_TRUE(detalhe->Q_NotaEntradaInvoice->findField(u"DESCRICAO_ORDEM_VENDA"_s) != nullptr);
        struct Lista {
            platform::DBLookupComboBox* combo;
            const char* campo;
            platform::DataSource* lista;
        };
        for (const Lista& l : {Lista{detalhe->DBEdtGrupoTensao, "CODIGO_GRUPO_TENSAO", detalhe->dsGrupoTensao},
                               Lista{detalhe->DBEdtTipoLigacao, "CODIGO_TIPO_LIGACAO", detalhe->dsTipoLigacao}}) {
            ASSERT_NE(l.combo, nullptr);
            EXPECT_TRUE(detalhe->tbsEnergia->isAncestorOf(l.combo));
            EXPECT_EQ(l.combo->dataField(), QString::fromLatin1(l.campo));
            EXPECT_EQ(l.combo->keyField, u"CODIGO"_s);
            EXPECT_EQ(l.combo->listField, u"DESCRICAO"_s);
            EXPECT_EQ(l.combo->listSource(), l.lista);
        }
        const QList<QAction*> menu = detalhe->PopupMenu1->actions();
        const qsizetype fechar = menu.indexOf(detalhe->FecharNota1);
        ASSERT_GT(fechar, 0);
        EXPECT_EQ(menu.mid(fechar, 4), QList<QAction*>({detalhe->FecharNota1, detalhe->BaixarDivergencias1,
                                                        detalhe->ReabrirDivergencias1, detalhe->Protocolo1}));
    });
}

TEST_F(DetalheEntrada, TheConferenceGridsTakeTheirStyles)
{
    struct Caso {
        platform::DBGrid* TF_Nota_Entrada_Detalhe_Novo::*grade;
        bool faixas;
        const char* fonteTitulo;
    };
    const Caso casos[] = {
        {&TF_Nota_Entrada_Detalhe_Novo::view_Conferencia, true, "Verdana"},
        {&TF_Nota_Entrada_Detalhe_Novo::view_RecepcaoFisica, true, "Tahoma"},
    };
    for (const Caso& c : casos) {
        platform::DBGrid* g = detalhe->*c.grade;
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(g->alternatingRowColors(), c.faixas);
        EXPECT_EQ(g->font().family(), QStringLiteral("Verdana"));
        EXPECT_TRUE(g->horizontalHeader()->styleSheet().contains(QString::fromLatin1(c.fonteTitulo)));
        EXPECT_EQ(g->palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    }
}

// The observations take 512 characters: typing or pasting past them keeps the first 512 typed,
// wherever the cursor is; a longer text already stored shows whole and an edit does not cut it.
TEST_F(DetalheEntrada, TheObservationsTakeAtMost512Characters)
{
    Abre(8001, [&] {
        platform::DBMemo* memo = detalhe->DBMemo1;
        memo->setPlainText(QString(500, u'a'));
        QTextCursor c = memo->textCursor();
        c.setPosition(10);
        memo->setTextCursor(c);
        memo->insertPlainText(QString(20, u'b'));
        const QString texto = memo->toPlainText();
        EXPECT_EQ(texto.size(), 512);
        EXPECT_EQ(texto.mid(10, 12), QString(12, u'b'));
        EXPECT_EQ(texto.mid(22), QString(490, u'a'));
        EXPECT_EQ(memo->textCursor().position(), 22);
        // At the limit nothing more goes in.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("xyz"));
        EXPECT_EQ(memo->toPlainText(), texto);
        // Loaded from the note, a longer text stays whole; typing in it takes nothing of it away.
        platform::Query& q = console->Q_Nota_Entrada();
        q.field(QStringLiteral("OBSERVACOES")).setAsString(QString(600, u'c'));
        EXPECT_EQ(memo->toPlainText().size(), 600);
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("d"));
        EXPECT_EQ(memo->toPlainText(), QString(600, u'c'));
    });
}

// The grey "Código" and "CNPJ" lie over the participant's code and CNPJ, in their cells, while
// both are empty; entering one hands the typing to its field, and a note with a participant
// shows none.
TEST_F(DetalheEntrada, TheParticipantMarkersLieOverTheEmptyCodeAndCnpj)
{
    bool sobre = false, visiveis = false, entregue = false, escondidos = false;
    roteiro.onModal([&](QDialog&) {
        auto* grade = qobject_cast<QGridLayout*>(detalhe->pnTopoEsquerdo->layout());
        const auto celula = [grade](QWidget* w) {
            int l = -1, c = -1, a = 0, b = 0;
            grade->getItemPosition(grade->indexOf(w), &l, &c, &a, &b);
            return std::pair{l, c};
        };
        sobre = celula(detalhe->edtCodTransparente) == celula(detalhe->DBEdit1)
                && celula(detalhe->edtCNPJTransparente) == celula(detalhe->DBEdtCNPJPessoa);
        // The category has the focus on a new note: both participant fields empty and free.
        visiveis = detalhe->edtCodTransparente->isVisible() && detalhe->edtCNPJTransparente->isVisible()
                   && detalhe->edtCodTransparente->text() == QStringLiteral("Código")
                   && detalhe->edtCNPJTransparente->text() == QStringLiteral("CNPJ");
        detalhe->activateWindow();
        detalhe->edtCodTransparente->setFocus(Qt::MouseFocusReason);
        QFocusEvent entra(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(detalhe->edtCodTransparente, &entra);
        entregue = !detalhe->edtCodTransparente->isVisible();
        roteiro.answer(QMessageBox::No);
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    detalhe->NovoRegistro(console->Q_Nota_Entrada());
    EXPECT_TRUE(sobre);
    EXPECT_TRUE(visiveis);
    EXPECT_TRUE(entregue);
    Abre(8001, [&] {
        escondidos = !detalhe->edtCodTransparente->isVisible() && !detalhe->edtCNPJTransparente->isVisible();
    });
    EXPECT_TRUE(escondidos);
}

// Each lookup button of the header sits right after its edit in a cell nothing else of the grid
// covers (a caption laid over it would take its clicks).
TEST_F(DetalheEntrada, TheHeadersLookupButtonsSitBesideTheirEditsInCellsOfTheirOwn)
{
    auto* grade = qobject_cast<QGridLayout*>(detalhe->pnTopoEsquerdo->layout());
    ASSERT_NE(grade, nullptr);
    const auto celula = [grade](QWidget* w) {
        int l = -1, c = -1, a = 0, b = 0;
        grade->getItemPosition(grade->indexOf(w), &l, &c, &a, &b);
        return std::pair{l, c};
    };
    const std::vector<std::pair<QWidget*, QWidget*>> pares = {
        {detalhe->DBEdit5, detalhe->b_empresa},      {detalhe->DBEdtCNPJPessoa, detalhe->b_fornecedor},
        {detalhe->DBEdit28, detalhe->b_categoria},   {detalhe->DBEdit31, detalhe->b_moeda},
        {detalhe->DBEdit32, detalhe->b_propriedade}};
    for (const auto& [edit, botao] : pares) {
        SCOPED_TRACE(botao->objectName().toStdString());
        const auto [linha, coluna] = celula(botao);
        EXPECT_EQ(std::pair(linha, coluna), std::pair(celula(edit).first, celula(edit).second + 1));
        for (int i = 0; i < grade->count(); ++i) {
            QWidget* w = grade->itemAt(i)->widget();
            if (w == botao) continue;
            int l = -1, c = -1, a = 0, b = 0;
            grade->getItemPosition(i, &l, &c, &a, &b);
            EXPECT_FALSE(linha >= l && linha < l + a && coluna >= c && coluna < c + b)
                << "covered by " << (w ? w->objectName().toStdString() : std::string("a layout"));
        }
    }
}

TEST_F(DetalheEntrada, TheConferenceListsTheDivergencesByOccurrenceTheReceptionAndTheWorkflow)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (81, 'ALMOXARIFADO CENTRAL') ON CONFLICT DO NOTHING",
        "INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque) VALUES (8301, 'COSTELA BOVINA', 'KG'), "
        "(8302, 'CAIXA DE PAPELÃO', 'UN')",
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_unitario, "
        "valor_total, sequencial_item_entrada) VALUES (8003, 8301, 500, 81, 2.00, 1000.00, 80031), (8003, 8302, 40, 81, 5.00, 200.00, 80032)",
        "UPDATE tulva_ven.parametros SET limite_quebra_peso = 2.5 WHERE codigo_empresa = 81",
        "INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie) VALUES (80031, 81, 1003, '1'), "
        "(80041, 81, 1004, '1')",
        "INSERT INTO tulva_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material, quantidade, peso) "
        "VALUES (80031, 80031, 8301, 495.5, 495.5), (80032, 80031, 8302, 38, 0), (80041, 80041, 8301, 100, 100)",
        "INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia, valor_a, valor_b, tipo) "
        "VALUES (80031, 8003, 'Quantidade da nota maior que a da ordem de compra', 500, 480, 'O'), "
        "(80032, 8003, 'Valor unitário acima do pedido', 2.00, 1.90, 'A'), (80033, 8003, 'Peso recebido menor que o da nota', 500, 495.5, 'O')",
        "INSERT INTO tulva_mat.ocorrencias_compras (id_ocorrencias_compras, descricao, necessita_aprovacao, operacao) "
        "VALUES (8301, 'ACEITA QUEBRA DE PESO', 1, 'A')",
        "INSERT INTO tulva_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, situacao) "
        "VALUES (80031, 8003, 'A'), (80032, 8003, 'R')",
        "INSERT INTO tulva_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, id_nota_entrada_divergencia, "
        "id_ocorrencias_compras, tipo_divergencia, situacao, usuario_criacao, usuario_aprovacao) "
        "VALUES (80031, 80031, 80032, NULL, 'NO', 'N', 'COMPRAS', NULL), (80032, 80032, 80033, 8301, 'NF', 'A', 'COMPRAS', 'GERENTE')",
        "INSERT INTO tulva_mat.aprovacao_divergencia_workflow (sequencial_nota_entrada, data, usuario, situacao, justificativa) "
        "VALUES (8003, timestamp '2026-12-20 10:00', 'COMPRAS', 'R', 'Preço acima do contrato'), "
        "(8003, timestamp '2026-12-22 09:00', 'COMPRAS', 'P', 'Reenviado com o contrato')"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8003, [&] {
        const auto texto = [](platform::Query* q, const char* campo) {
            return q->field(QString::fromLatin1(campo)).asString();
        };
        // The console's list: only the divergence no occurrence took.
        ASSERT_EQ(detalhe->Q_Compra->recordCount(), 1);
        EXPECT_EQ(detalhe->Q_Compra->field(QStringLiteral("ID_NOTA_ENTRADA_DIVERGENCIA")).asInteger(), 80031);
        EXPECT_EQ(texto(detalhe->Q_Compra, "SITUACAO_DIVERGENCIA"), QStringLiteral("P"));
        // Taken by the occurrence awaiting approval.
        ASSERT_EQ(detalhe->Q_DivergenciaCompra->recordCount(), 1);
        EXPECT_EQ(detalhe->Q_DivergenciaCompra->field(QStringLiteral("ID_NOTA_ENTRADA_DIVERGENCIA")).asInteger(), 80032);
        EXPECT_EQ(detalhe->Q_DivergenciaCompra->field(QStringLiteral("ID_NOTA_ENTRADA_OCORRENCIA")).asInteger(), 80031);
        EXPECT_EQ(texto(detalhe->Q_DivergenciaCompra, "SITUACAO_OCORRENCIA"), QStringLiteral("Aguardando Aprovação"));
        // Resolved.
        ASSERT_EQ(detalhe->Q_ItensOcorencias->recordCount(), 1);
        EXPECT_EQ(texto(detalhe->Q_ItensOcorencias, "DESCRICAO_DIVERGENCIA"), QStringLiteral("Peso recebido menor que o da nota"));
        EXPECT_EQ(texto(detalhe->Q_ItensOcorencias, "TIPO_DIVERGENCIA"), QStringLiteral("Nota Entrada x Físico"));
        EXPECT_EQ(texto(detalhe->Q_ItensOcorencias, "SITUACAO_ITEM"), QStringLiteral("Aprovada"));
        EXPECT_EQ(texto(detalhe->Q_ItensOcorencias, "DESCRICAO_OCORRENCIA"), QStringLiteral("ACEITA QUEBRA DE PESO"));
        EXPECT_EQ(detalhe->Q_ItensOcorencias->field(QStringLiteral("NECESSITA_JUSTIFICATIVA")).asInteger(), 0);
        EXPECT_EQ(detalhe->Q_ItensOcorencias->field(QStringLiteral("NECESSITA_APROVACAO")).asInteger(), 1);
        EXPECT_EQ(texto(detalhe->Q_ItensOcorencias, "SITUACAO_OCORRENCIA"), QStringLiteral("Resolvida"));
        EXPECT_EQ(texto(detalhe->Q_ItensOcorencias, "USUARIO_APROVACAO"), QStringLiteral("GERENTE"));

        // The reception, one row per material of the note, by its code.
        platform::Query* r = detalhe->Q_DivergenciaRecepcaoFisica;
        ASSERT_EQ(r->recordCount(), 2);
        struct Linha {
            const char *produto, *unidade;
            double qtdeNota, qtdeRecepcao, difQtde, pesoNota, pesoRecepcao, difPeso;
            const char *textoPeso, *textoQtde;
        };
        const Linha linhas[] = {
            {"8301 - COSTELA BOVINA", "KG", 500, 495.5, 4.5, 500, 495.5, 4.5, "500,0000", "495,50"},
            {"8302 - CAIXA DE PAPELÃO", "UN", 40, 38, 2, 0, 0, 0, "0,0000", "38,00"},
        };
        r->first();
        for (const Linha& l : linhas) {
            SCOPED_TRACE(l.produto);
            EXPECT_EQ(texto(r, "PRODUTO"), QString::fromUtf8(l.produto));
            EXPECT_EQ(texto(r, "UNIDADE"), QString::fromLatin1(l.unidade));
            EXPECT_DOUBLE_EQ(r->field(QStringLiteral("QTDE_NOTA")).asFloat(), l.qtdeNota);
            EXPECT_DOUBLE_EQ(r->field(QStringLiteral("QTDE_RECEPCAO")).asFloat(), l.qtdeRecepcao);
            EXPECT_DOUBLE_EQ(r->field(QStringLiteral("DIFERENCA_QTDE")).asFloat(), l.difQtde);
            EXPECT_DOUBLE_EQ(r->field(QStringLiteral("PESO_NOTA")).asFloat(), l.pesoNota);
            EXPECT_DOUBLE_EQ(r->field(QStringLiteral("PESO_RECEPCAO")).asFloat(), l.pesoRecepcao);
            EXPECT_DOUBLE_EQ(r->field(QStringLiteral("DIFERENCA_PESO")).asFloat(), l.difPeso);
            EXPECT_EQ(texto(r, "TOLERANCIA_DESC"), QStringLiteral("    2,50%"));
            EXPECT_EQ(r->field(QStringLiteral("PESO_NOTA")).displayText(), QString::fromLatin1(l.textoPeso));
            EXPECT_EQ(r->field(QStringLiteral("QTDE_RECEPCAO")).displayText(), QString::fromLatin1(l.textoQtde));
            r->next();
        }

        // The settlement requests, the latest first.
        platform::Query* w = detalhe->qryWorkflow;
        ASSERT_EQ(w->recordCount(), 2);
        w->first();
        EXPECT_EQ(texto(w, "SITUACAO"), QStringLiteral("Pendente"));
        EXPECT_EQ(texto(w, "JUSTIFICATIVA"), QStringLiteral("Reenviado com o contrato"));
        w->next();
        EXPECT_EQ(texto(w, "SITUACAO"), QStringLiteral("Reprovado"));
    });
    for (const char* sql : {"DELETE FROM tulva_mat.aprovacao_divergencia_workflow WHERE sequencial_nota_entrada = 8003",
                            "DELETE FROM tulva_mat.nota_entrada_ocorr_item WHERE id_nota_entrada_ocorr_item IN (80031, 80032)",
                            "DELETE FROM tulva_mat.nota_entrada_ocorrencia WHERE sequencial_nota_entrada = 8003",
                            "DELETE FROM tulva_mat.ocorrencias_compras WHERE id_ocorrencias_compras = 8301",
                            "DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8003",
                            "DELETE FROM tulva_ven.item_recepcao_material WHERE id_recepcao_produto IN (80031, 80041)",
                            "DELETE FROM tulva_ven.recepcao_produto WHERE id_recepcao_produto IN (80031, 80041)",
                            "UPDATE tulva_ven.parametros SET limite_quebra_peso = NULL WHERE codigo_empresa = 81",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8003",
                            "DELETE FROM tulva_mat.material WHERE codigo_material IN (8301, 8302)"})
        banco().execute(QString::fromUtf8(sql));
}

// The look-ups later work reopens, over the seed's settings: 8002 (model 55, series "1" written
// "000" by the model, supplier 4083, company 81 whose payables fall due 28 days after entry at the
// earliest) delivering purchase order 2026/81, which holds two items of material 81001 and one of
// another material.
TEST_F(DetalheEntrada, TheHeaderLookupsReadTheModelTheFinanceSettingsTheCategoryAndTheOrders)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (81001, 'ÓLEO DIESEL S10') ON CONFLICT DO NOTHING",
        "INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (8002, 2026, 81)",
        "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, id_item_compra, codigo_material, "
        "quantidade, quantidade_recebida, unidade, valor_unitario, frete, valor_icms_st, valor_ipi, desconto_valor, acrescimo_valor, "
        "valor_total) VALUES (2026, 81, 1, 80021, 81001, 100, 60, 'L', 3.00, 10.00, 4.00, 1.50, 2.00, 0.50, 314.00), "
        "(2026, 81, 2, 80022, 81001, 50, NULL, 'L', 3.10, 0, NULL, 2.00, 0, 0, 157.00), "
        "(2026, 81, 3, 80023, 81002, 10, 0, 'UN', 1.00, 0, 0, 0, 0, 0, 10.00)",
        "UPDATE tulva_mat.fornecedor SET codigo_empenho = 4083 WHERE codigo_fornecedor = 4083"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8002, [&] {
        const auto texto = [](platform::Query* q, const char* campo) { return q->field(QString::fromLatin1(campo)).asString(); };
        // The model's species and series, opened with the note.
        ASSERT_EQ(detalhe->Q_EspecieSerie->recordCount(), 1);
        EXPECT_EQ(texto(detalhe->Q_EspecieSerie, "ESPECIE_PADRAO"), QStringLiteral("NFE"));
        EXPECT_EQ(texto(detalhe->Q_EspecieSerie, "SERIE_PADRAO"), QStringLiteral("1"));
        EXPECT_EQ(texto(detalhe->Q_EspecieSerie, "SERIE_FORMATADA"), QStringLiteral("001"));

        // The due date the finance settings give from the note's entry date.
        const QDate entrada = console->Q_Nota_Entrada().field(QStringLiteral("DATA_ENTRADA")).asDate();
        detalhe->Q_ParametrosFinanceiro->bind(QStringLiteral("data_entrada"), entrada).bind(QStringLiteral("codigo_empresa"), 81).open();
        ASSERT_EQ(detalhe->Q_ParametrosFinanceiro->recordCount(), 1);
        EXPECT_EQ(detalhe->Q_ParametrosFinanceiro->field(QStringLiteral("DATA_VENCIMENTO")).asDate(), entrada.addDays(28));
        EXPECT_EQ(detalhe->Q_ParametrosFinanceiro->field(QStringLiteral("APROVA_TITULO_FECHAMENTO_NOTA")).asInteger(), 0);
        EXPECT_EQ(detalhe->Q_ParametrosFinanceiro->field(QStringLiteral("PERMITE_APROVACAO_CRIADOR")).asInteger(), 1);

        // The category that fixes the freight type has its row; one that fixes nothing has none.
        for (const auto& [categoria, linhas] : {std::pair{8102, 1}, std::pair{8101, 0}}) {
            detalhe->Q_ModalidadeTransporte->close();
            detalhe->Q_ModalidadeTransporte->bind(QStringLiteral("sequencial_categoria_entrada"), categoria).open();
            EXPECT_EQ(detalhe->Q_ModalidadeTransporte->recordCount(), linhas) << categoria;
        }
        detalhe->Q_ModalidadeTransporte->close();
        detalhe->Q_ModalidadeTransporte->bind(QStringLiteral("sequencial_categoria_entrada"), 8102).open();
        EXPECT_EQ(texto(detalhe->Q_ModalidadeTransporte, "TIPO_FRETE"), QStringLiteral("F"));

        // The supplier's commitment.
        detalhe->Q_Empenho->bind(QStringLiteral("CODIGO_FORNECEDOR"), 4083).open();
        EXPECT_EQ(detalhe->Q_Empenho->field(QStringLiteral("CODIGO_EMPENHO")).asInteger(), 4083);

        // The order's items of the material, with their taxes, balance and captions.
        platform::Query* i = detalhe->Q_ItensOrdemCompra;
        i->close(); // the opening reads every material's
        i->bind(QStringLiteral("sequencial_nota_entrada"), 8002).bind(QStringLiteral("codigo_material"), 81001).open();
        ASSERT_EQ(i->recordCount(), 2);
        struct Item {
            int id;
            double impostos, saldo;
        };
        const Item itens[] = {{80021, 5.50, 40}, {80022, 2.00, 50}};
        i->first();
        for (const Item& e : itens) {
            EXPECT_EQ(i->field(QStringLiteral("ID_ITEM_COMPRA")).asInteger(), e.id);
            EXPECT_DOUBLE_EQ(i->field(QStringLiteral("VALOR_IMPOSTOS")).asFloat(), e.impostos) << e.id;
            EXPECT_DOUBLE_EQ(i->field(QStringLiteral("QUANTIDADE_SALDO")).asFloat(), e.saldo) << e.id;
            EXPECT_EQ(texto(i, "ANO_NUMERO_ORDEM_COMPRA"), QStringLiteral("2026/81"));
            EXPECT_EQ(texto(i, "CODIGO_DESCRICAO_MATERIAL"), QStringLiteral("81001 - ÓLEO DIESEL S10"));
            i->next();
        }
        for (platform::Query* q : {detalhe->Q_ParametrosFinanceiro, detalhe->Q_ModalidadeTransporte, detalhe->Q_Empenho, i}) q->close();
    });
    for (const char* sql : {"DELETE FROM tulva_mat.item_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 81",
                            "DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 8002",
                            "UPDATE tulva_mat.fornecedor SET codigo_empenho = NULL WHERE codigo_fornecedor = 4083"})
        banco().execute(QString::fromUtf8(sql));
}

// The payment protocol of 8007 (closed, 300,00, category 8101): its own payable of supplier 4083
// whose beneficiary 4081 holds the bank data, a payable of supplier 4083 (bank code 0: no bank)
// that an instalment link ties to it without a note of its own, and the system's own payable of
// origin "A", which no protocol prints; by due date.
TEST_F(DetalheEntrada, TheProtocolListsThePayablesWithTheirSupplierNoteAndBeneficiarysBank)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (80071, 'DP', 'DUPLICATA')",
        "INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (807, 'BANCO DO PANTANAL')",
        "UPDATE tulva_mat.fornecedor SET nome_vendedor = 'CARLOS VENDAS', codigo_banco = 807, codigo_agencia = '1234', "
        "digito_agencia = '5', conta_corrente = '98765', digito_conta_corrente = '0' WHERE codigo_fornecedor = 4081",
        "UPDATE tulva_mat.fornecedor SET codigo_banco = 0 WHERE codigo_fornecedor = 4083",
        "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, sequencial_especie_titulo, "
        "numero_titulo, numero_titulo_banco, origem, codigo_fornecedor, codigo_favorecido, data_emissao, data_vencimento, valor, "
        "observacao, sequencial_nota_entrada) VALUES "
        "(80071, 81, 81, 80071, '1007/1', '.', 'M', 4083, 4081, timestamp '2026-12-01', timestamp '2027-01-20', 150.00, "
        "'Pagar no vencimento', 8007), "
        "(80072, 81, 81, 80071, '1007/IR', '.', 'A', 4083, NULL, timestamp '2026-12-01', timestamp '2027-01-02', 4.50, NULL, 8007), "
        "(80073, 81, 81, 80071, 'AD-77', '.', 'M', 4083, NULL, timestamp '2026-11-20', timestamp '2027-01-05', 150.00, NULL, NULL)",
        "INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada) "
        "VALUES (80071, 80073, 150.00, 150.00, 8007)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8007, [&] {
        platform::Query* p = detalhe->Q_Protocolo;
        p->bind(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 8007).open();
        ASSERT_EQ(p->recordCount(), 2);
        const auto texto = [p](const char* campo) { return p->field(QString::fromLatin1(campo)).asString(); };
        p->first();
        EXPECT_EQ(p->field(QStringLiteral("CHAVE")).asInteger(), 80073);
        EXPECT_EQ(texto("TITULO"), QStringLiteral("AD-77"));
        EXPECT_EQ(texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("4083 - Embalagens Norte Ltda"));
        EXPECT_EQ(texto("CNPJ_FORNECEDOR"), QStringLiteral("22.830.003/0001-95"));
        EXPECT_EQ(texto("ENDERECO_FORNECEDOR1"), QStringLiteral("Rua das Caixas, 4083"));
        EXPECT_EQ(texto("ENDERECO_FORNECEDOR2"), QStringLiteral("CEP 79004-000 - Vila Nova - Campo Grande - MS"));
        EXPECT_TRUE(p->field(QStringLiteral("BANCO_FAV")).isNull());
        EXPECT_TRUE(p->field(QStringLiteral("NOTA_ENTRADA")).isNull());
        p->next();
        EXPECT_EQ(p->field(QStringLiteral("CHAVE")).asInteger(), 80071);
        EXPECT_EQ(texto("CODIGO_ESPECIE"), QStringLiteral("DP"));
        EXPECT_EQ(texto("RAZAO_SOCIAL_FORNECEDOR"), QStringLiteral("4083 - Embalagens Norte Ltda"));
        EXPECT_EQ(texto("ESPECIE"), QStringLiteral("NFE"));
        EXPECT_EQ(p->field(QStringLiteral("NOTA_ENTRADA")).asInteger(), 1007);
        EXPECT_EQ(texto("CATEGORIA_NOTA"), QStringLiteral("8101 - COMPRA DE INSUMOS"));
        EXPECT_DOUBLE_EQ(p->field(QStringLiteral("VALOR_TITULO")).asFloat(), 150.00);
        EXPECT_DOUBLE_EQ(p->field(QStringLiteral("VALOR_NOTA")).asFloat(), 300.00);
        EXPECT_EQ(texto("OBSERVACAO"), QStringLiteral("Pagar no vencimento"));
        EXPECT_EQ(texto("NOME_VENDEDOR_FAV"), QStringLiteral("CARLOS VENDAS"));
        EXPECT_EQ(texto("BANCO_FAV"), QStringLiteral("807 - BANCO DO PANTANAL"));
        EXPECT_EQ(texto("CODIGO_AGENCIA_FAV") + u'-' + texto("DIGITO_AGENCIA_FAV"), QStringLiteral("1234-5"));
        EXPECT_EQ(texto("CONTA_CORRENTE_FORNECEDOR_FAV") + u'-' + texto("DIGITO_CONTA_CORRENTE_FAV"), QStringLiteral("98765-0"));
        p->close();
    });
    for (const char* sql : {"DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_vencimento = 80071",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (80071, 80072, 80073)",
                            "UPDATE tulva_mat.fornecedor SET nome_vendedor = NULL, codigo_banco = NULL, codigo_agencia = NULL, "
                            "digito_agencia = NULL, conta_corrente = NULL, digito_conta_corrente = NULL WHERE codigo_fornecedor IN (4081, 4083)",
                            "DELETE FROM tulva_fin.banco WHERE codigo_banco = 807",
                            "DELETE FROM tulva_fin.especie_titulo WHERE sequencial_especie_titulo = 80071"})
        banco().execute(QString::fromUtf8(sql));
}

// Under the unified chart an edited note's commitment is a ledger account of company 81: 81101
// takes cost centres and holds the single object 811, which the note takes and may not change;
// 81102 takes cost centres with two objects, the one typed stays and may change; 81103 takes no
// cost centre, so the note holds none.
TEST_F(DetalheEntrada, TheUnifiedChartsAccountFixesFreesOrClearsTheNotesCostObject)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_ger.empenho (codigo_empenho, descricao) VALUES (81101, 'INSUMOS DE ABATE'), (81102, 'MANUTENÇÃO'), "
        "(81103, 'DESPESAS GERAIS')",
        "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, possui_centro_custo) VALUES "
        "(81101, 81, '81101', 1), (81102, 81, '81102', 1), (81103, 81, '81103', 0)",
        "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao) VALUES (811, 'ABATE'), (812, 'CÂMARA FRIA'), "
        "(813, 'EXPEDIÇÃO')",
        "INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (81101, 811), "
        "(81102, 812), (81102, 813)",
        "UPDATE tulva.config_tulva SET plano_contas_unificado = 1"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    struct Caso {
        int empenho;
        QVariant objeto;
        bool editavel;
    };
    const Caso casos[] = {{81101, 811, false}, {81102, 812, true}, {81103, QVariant(), false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empenho);
        banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET codigo_empenho = :e, codigo_objeto_custo = 812 "
                                       "WHERE sequencial_nota_entrada = 8003"),
                        {{QStringLiteral("e"), c.empenho}});
        console->btnLocalizaClick();
        Abre(8003, [&] {
            platform::Query& q = console->Q_Nota_Entrada();
            EXPECT_EQ(q.field(QStringLiteral("CODIGO_OBJETO_CUSTO")).value().toInt(), c.objeto.toInt());
            EXPECT_EQ(q.field(QStringLiteral("CODIGO_OBJETO_CUSTO")).isNull(), c.objeto.isNull());
            if (c.empenho == 81101) { EXPECT_EQ(q.field(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).asString(), QStringLiteral("ABATE")); }
            EXPECT_EQ(detalhe->b_objeto_custo->isEnabled(), c.editavel);
            EXPECT_EQ(detalhe->DBEdit24->isReadOnly(), !c.editavel);
            EXPECT_TRUE(detalhe->Q_ContaContabil().encontrada);
        });
    }
    for (const char* sql : {"UPDATE tulva.config_tulva SET plano_contas_unificado = 0",
                            "UPDATE tulva_mat.nota_entrada SET codigo_empenho = NULL, codigo_objeto_custo = NULL "
                            "WHERE sequencial_nota_entrada = 8003",
                            "DELETE FROM tulva_fis.conta_contabil_objeto_custo WHERE codigo_conta_contabil IN (81101, 81102)",
                            "DELETE FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo IN (811, 812, 813)",
                            "DELETE FROM tulva_fis.conta_contabil WHERE codigo_conta_contabil IN (81101, 81102, 81103)",
                            "DELETE FROM tulva_ger.empenho WHERE codigo_empenho IN (81101, 81102, 81103)"})
        banco().execute(QString::fromUtf8(sql));
    console->btnLocalizaClick();
}

// The opening asks the database how the distribution picks its accounts: a note relating another
// entry note with a distribution (8009 relating 8001) reuses theirs; one relating none (8004) does not.
TEST_F(DetalheEntrada, TheOpeningReadsWhetherTheNoteRelatesOtherEntryNotes)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.nota_entrada_documentos (sequencial_nota_entrada, tipo, "
                                   "nota_entrada_relacionada) VALUES (8009, 'E', 8001)"));
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, "
                                   "valor, origem) VALUES (-8001, 8001, 1.00, 'M')"));
    for (const auto& [nota, referenciada] : {std::pair{8009, 1}, std::pair{8004, 0}})
        Abre(nota, [&] {
            ASSERT_EQ(detalhe->Q_VerificaNotasReferenciadas->recordCount(), 1);
            EXPECT_EQ(detalhe->Q_VerificaNotasReferenciadas->field(QStringLiteral("REFERENCIADA")).asInteger(), referenciada) << nota;
        });
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8009"));
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.nota_entrada_custo WHERE id_nota_entrada_custo = -8001"));
}

// The checks the closing and divergence work reopens: 8003's physical-reception divergence among
// its two, the release right of a login typed in any case and with blanks, an export invoice with
// its sales order, the contractual discount of the order items 8003's bulletin returns (a fourth
// item of the order, not returned, has the largest), and company 81's own numbering (no note of
// its default species and series yet: 1, then 2).
TEST_F(DetalheEntrada, TheChecksReadTheReceptionDivergencesTheReleaseRightTheInvoiceAndTheNextNumber)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia, tipo, "
        "tipo_divergencia) VALUES (80034, 8003, 'Quantidade recebida menor', 'O', 'RF'), (80035, 8003, 'Preço acima', 'A', NULL)",
        "INSERT INTO tulva_mat.parametro_materiais_usuario_cp (codigo_empresa, usuario) VALUES (81, 'GERENTE')",
        "INSERT INTO tulva_ven.ordem_venda (id_ordem_venda, descricao) VALUES (8101, 'EXPORTAÇÃO CHILE')",
        "INSERT INTO tulva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (8101, 'INV-81/2026', 8101)",
        "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, operacao, opcao_devolucao) "
        "VALUES (80031, 8003, 'D', 'P')",
        "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, desconto_contratual) "
        "VALUES (800311, 80031, 1, 1, 2.0), (800312, 80031, 1, 1, 3.5), (800313, 80031, 1, 1, NULL), (800314, 80031, 1, 1, 9.0)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8003, [&] {
        const auto abre = [](platform::Query* q, const platform::Params& p) {
            q->close();
            for (const platform::Param& e : p.items()) q->bind(e.name, e.value);
            q->open();
            return q->recordCount();
        };
        ASSERT_EQ(abre(detalhe->Q_Divergencias, {{QStringLiteral("sequencial_nota_entrada"), 8003}}), 1);
        EXPECT_EQ(detalhe->Q_Divergencias->field(QStringLiteral("ID_NOTA_ENTRADA_DIVERGENCIA")).asInteger(), 80034);
        const auto permissao = [&](int empresa, const char* usuario) {
            return abre(detalhe->Q_PermissaoBaixarDivergencias,
                        {{QStringLiteral("codigo_empresa"), empresa}, {QStringLiteral("USUARIO"), QString::fromLatin1(usuario)}});
        };
        EXPECT_EQ(permissao(81, " gerente "), 1);
        EXPECT_EQ(permissao(81, "OPERADOR"), 0);
        EXPECT_EQ(permissao(82, "GERENTE"), 0);
        ASSERT_EQ(abre(detalhe->Q_Invoice, {{QStringLiteral("id_invoice"), 8101}}), 1);
        EXPECT_EQ(detalhe->Q_Invoice->field(QStringLiteral("NUMERO_INVOICE")).asString(), QStringLiteral("INV-81/2026"));
        EXPECT_EQ(detalhe->Q_Invoice->field(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("EXPORTAÇÃO CHILE"));
        // The largest contractual discount of the items 8003's bulletin returns; none without items.
        const auto desconto = [&] {
            abre(detalhe->Q_TaxaDescontoContratual, {{QStringLiteral("sequencial_nota_entrada"), 8003}});
            return detalhe->Q_TaxaDescontoContratual->field(QStringLiteral("DESCONTO_CONTRATUAL")).asFloat();
        };
        EXPECT_DOUBLE_EQ(desconto(), 0.0);
        banco().execute(QStringLiteral("INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, "
                                       "sequencial_item_pedido) VALUES (80031, 80031, 800311), (80031, 80031, 800312), "
                                       "(80031, 80031, 800313)"));
        EXPECT_DOUBLE_EQ(desconto(), 3.5);
        for (int esperado : {1, 2}) {
            abre(detalhe->Q_NumeroNFe, {{QStringLiteral("CODIGO_EMPRESA"), 81}, {QStringLiteral("TIPO_NOTA"), QStringLiteral("NE")}});
            EXPECT_EQ(detalhe->Q_NumeroNFe->field(QStringLiteral("NUMERO_NOTA")).asInteger(), esperado);
        }
        for (platform::Query* q : {detalhe->Q_Divergencias, detalhe->Q_PermissaoBaixarDivergencias, detalhe->Q_Invoice,
                                   detalhe->Q_NumeroNFe})
            q->close();
    });
    for (const char* sql : {"DELETE FROM tulva_mat.numero_nfe WHERE codigo_empresa = 81",
                            "DELETE FROM tulva_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 80031",
                            "DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 80031",
                            "DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido BETWEEN 800311 AND 800314",
                            "DELETE FROM tulva_ven.invoice WHERE id_invoice = 8101",
                            "DELETE FROM tulva_ven.ordem_venda WHERE id_ordem_venda = 8101",
                            "DELETE FROM tulva_mat.parametro_materiais_usuario_cp WHERE codigo_empresa = 81",
                            "DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8003"})
        banco().execute(QString::fromUtf8(sql));
}

// Removing 8009's payables: its own typed one (M) is deleted with its cost split, the withheld
// tax's (A) and a transfer's (T) only leave the note, the advance an instalment link ties to it
// (M) is deleted with the link kept as it was, a link of the same advance to another note (8004)
// and 8004's own payable stay.
TEST_F(DetalheEntrada, RemovingTheNotesPayablesDeletesTheTypedOnesAndOnlyUnlinksTheSystemsOwn)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, origem, valor, sequencial_nota_entrada) "
        "VALUES (80091, 81, '1009/1', 'M', 30.00, 8009), (80092, 81, '1009/IR', 'A', 4.40, 8009), (80093, 81, '1009/TR', 'T', 10.00, 8009), "
        "(80094, 81, 'AD-94', 'M', 20.00, NULL), (80095, 81, 'AD-95', 'A', 5.00, NULL), (80041, 81, '1004/1', 'M', 99.00, 8004)",
        "INSERT INTO tulva_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, valor, valor_pago, sequencial_nota_entrada) "
        "VALUES (80094, 80094, 20.00, 20.00, 8009), (80095, 80095, 5.00, 5.00, 8009), (80096, 80095, 5.00, 0, 8004)",
        "INSERT INTO tulva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho, valor) VALUES "
        "(80091, 80091, 81201, 30.00), (80092, 80092, 81201, 4.40), (80041, 80041, 81201, 99.00)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8009, [&] {
        platform::Transaction t(*console->Q_Nota_Entrada().database());
        detalhe->Q_ExcluirTitulos->bind(QStringLiteral("sequencial_nota_entrada"), 8009);
        EXPECT_EQ(detalhe->Q_ExcluirTitulos->execSql(), 2);
        t.commit();
    });
    const QString titulos = banco().scalar(QStringLiteral(
        "SELECT string_agg(sequencial_titulo_pagar || ':' || COALESCE(sequencial_nota_entrada::text, '-'), ',' "
        "ORDER BY sequencial_titulo_pagar) FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN "
        "(80041, 80091, 80092, 80093, 80094, 80095)")).toString();
    EXPECT_EQ(titulos, QStringLiteral("80041:8004,80092:-,80093:-,80095:-"));
    const QString vinculos = banco().scalar(QStringLiteral(
        "SELECT string_agg(sequencial_vencimento::text, ',' ORDER BY sequencial_vencimento) FROM tulva_mat.vencimentos_nota "
        "WHERE sequencial_vencimento IN (80094, 80095, 80096)")).toString();
    EXPECT_EQ(vinculos, QStringLiteral("80094,80096"));
    // A deleted payable's cost split goes with it; the others' stay.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(id_custo_titulo_pagar::text, ',' ORDER BY id_custo_titulo_pagar) "
                                            "FROM tulva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar IN (80041, 80091, 80092)"))
                  .toString(),
              QStringLiteral("80041,80092"));
    for (const char* sql : {"DELETE FROM tulva_fin.custo_titulo_pagar WHERE id_custo_titulo_pagar IN (80041, 80091, 80092)",
                            "DELETE FROM tulva_mat.vencimentos_nota WHERE sequencial_vencimento IN (80094, 80095, 80096)",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar IN (80041, 80091, 80092, 80093, 80094, 80095)"})
        banco().execute(QString::fromUtf8(sql));
}

// The freight instalment rule, on the CT-e 8016 (carrier 4082, of entity 8182, under the freight
// category 8102) and on 8001 (supplier 4081, no carrier, category 8101): the carrier's rule of three
// instalments lists by number with the last one, titles following it only while the freight
// financial closing is on; a supplier without a carrier gives one row without an instalment.
// A romaneio's outgoing note written into the note's documents, the entry key 0 as Null.
TEST_F(DetalheEntrada, TheFreightRuleListsTheCarriersInstalmentsAndARomaneiosNoteIsRelated)
{
    const QVariant fechamentoAntes = banco().scalar(QStringLiteral("SELECT utiliza_fechamento_fin_frete FROM tulva.config_tulva LIMIT 1"));
    const char* const fixture[] = {
        "INSERT INTO tulva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, id_transp_parametros_regras) "
        "VALUES (8182, 8182, 'Transportadora Rota Sul Ltda', 8182)",
        "INSERT INTO tulva_ven.transp_parametros_parcelas (id_transp_parametros_regras, numero, percentual, dias_vencimento) "
        "VALUES (8182, 3, 33.34, 90), (8182, 1, 33.33, 30), (8182, 2, 33.33, 60)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    auto regra = [&](int nota) {
        QStringList linhas;
        platform::Query* q = detalhe->Q_VerificaTransportadora;
        q->close();
        q->bind(QStringLiteral("sequencial_nota_entrada"), nota).open();
        for (q->first(); !q->eof(); q->next())
            linhas << QStringLiteral("%1|%2|%3|%4|%5|%6").arg(q->field(QStringLiteral("GERA_TITULO_FRETE_AUTO")).asString(),
                                                              q->field(QStringLiteral("NUMERO")).asString(),
                                                              q->field(QStringLiteral("PERCENTUAL")).asString(),
                                                              q->field(QStringLiteral("DIAS_VENCIMENTO")).asString(),
                                                              q->field(QStringLiteral("CRITERIO_APROVACAO_PARCELAS")).asString(),
                                                              q->field(QStringLiteral("ULTIMA_PARCELA")).asString());
        q->close();
        return linhas.join(u',');
    };
    struct Caso {
        int fechamento;
        int nota;
        const char* linhas;
    };
    const Caso casos[] = {
        {1, 8016, "1|1|33,33|30|T|3,1|2|33,33|60|T|3,1|3|33,34|90|T|3"},
        {0, 8016, "0|1|33,33|30|T|3,0|2|33,33|60|T|3,0|3|33,34|90|T|3"},
        {1, 8001, "0||||T|"},
    };
    for (const Caso& c : casos) {
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET utiliza_fechamento_fin_frete = %1").arg(c.fechamento));
        QString linhas;
        Abre(c.nota, [&] { linhas = regra(c.nota); });
        EXPECT_EQ(linhas, QString::fromUtf8(c.linhas)) << c.nota << " " << c.fechamento;
    }
    Abre(8001, [&] {
        platform::Transaction t(*console->Q_Nota_Entrada().database());
        detalhe->Q_InsereNotasRomaneioRef->bind(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 8001)
            .bind(QStringLiteral("NOTA_SAIDA_RELACIONADA"), 80011)
            .bind(QStringLiteral("NOTA_ENTRADA_RELACIONADA"), 0)
            .bind(QStringLiteral("TIPO"), QStringLiteral("S"))
            .bind(QStringLiteral("SEQUENCIAL_ROMANEIO"), 80012);
        EXPECT_EQ(detalhe->Q_InsereNotasRomaneioRef->execSql(), 1);
        t.commit();
    });
    EXPECT_EQ(banco().scalar(QStringLiteral(
                  "SELECT concat_ws('|', tipo, COALESCE(nota_entrada_relacionada::text, '-'), nota_saida_relacionada, sequencial_romaneio, "
                  "id_nota_entrada_documentos IS NOT NULL) FROM tulva_mat.nota_entrada_documentos "
                  "WHERE sequencial_nota_entrada = 8001 AND nota_saida_relacionada = 80011")).toString(),
              QStringLiteral("S|-|80011|80012|t"));
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET utiliza_fechamento_fin_frete = :v"), {{QStringLiteral("v"), fechamentoAntes}});
    for (const char* sql : {"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8001 AND nota_saida_relacionada = 80011",
                            "DELETE FROM tulva_ven.transp_parametros_parcelas WHERE id_transp_parametros_regras = 8182",
                            "DELETE FROM tulva_ven.transportadora WHERE sequencial_transportadora = 8182"})
        banco().execute(QString::fromUtf8(sql));
}

// The unit values with a note discount, on 8003 (products 1,200.00, discount 50.00): each item's
// goods value less its share of the discount (by goods value over the products total, in cents),
// over its stock quantity, or over 1 without one; with no products total there is no share.
TEST_F(DetalheEntrada, TheUnitValuesTakeTheItemsShareOfTheNoteDiscountOverItsStockQuantity)
{
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, "
        "quantidade_und, codigo_almoxarifado, valor_mercadoria) VALUES (80031, 8003, 1, 4, 4, 1, 800.00), (80032, 8003, 2, 1, NULL, 1, 400.00)"));
    struct Caso {
        double desconto, total;
        const char* valores; // item:value
    };
    // 800 - 33.33 = 766.67 over 4; 400 - 16.67 = 383.33 over 1.
    const Caso casos[] = {{50.0, 1200.0, "80031:191.6675,80032:383.33"}, {50.0, 0.0, "80031:200,80032:400"}};
    for (const Caso& c : casos) {
        QStringList valores;
        Abre(8003, [&] {
            platform::Query* q = detalhe->Q_ItemNota;
            q->close();
            q->bind(QStringLiteral("sequencial_nota_entrada"), 8003).bind(QStringLiteral("DESCONTO_NOTA"), c.desconto)
                .bind(QStringLiteral("TOTAL_PRODUTOS"), c.total).open();
            for (q->first(); !q->eof(); q->next())
                valores << QStringLiteral("%1:%2").arg(q->field(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).asString(),
                                                       QString::number(q->field(QStringLiteral("VALOR_UNITARIO_CORRIGIDO")).asFloat(), 'g', 10));
            q->close();
        });
        EXPECT_EQ(valores.join(u','), QString::fromUtf8(c.valores)) << c.total;
    }
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada IN (80031, 80032)"));
}

// The order-history button, moving among 8002's items (materials 81001 and 81003) with an order
// delivered with it whose item is 81001: shown on the first item, hidden on the second; on 8001,
// with an item of 81001 but no delivered order, hidden.
TEST_F(DetalheEntrada, TheOrderHistoryShowsForAnItemWhoseMaterialADeliveredOrderHolds)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (81001, 'ÓLEO DIESEL S10'), (81003, 'GRAXA') ON CONFLICT DO NOTHING",
        "INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) VALUES (8002, 2026, 82)",
        "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material) VALUES (2026, 82, 1, 81001)",
        "INSERT INTO tulva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado) "
        "VALUES (80025, 8002, 81001, 1, 1), (80026, 8002, 81003, 1, 1), (80015, 8001, 81001, 1, 1)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    QStringList vistos, niveis;
    Abre(8002, [&] {
        platform::Query* itens = detalhe->Q_Item_Entrada;
        for (itens->first(); !itens->eof(); itens->next())
            vistos << QStringLiteral("%1:%2").arg(itens->field(QStringLiteral("CODIGO_MATERIAL")).asString(),
                                                  detalhe->b_Historico_OC->isHidden() ? QStringLiteral("oculto") : QStringLiteral("visivel"));
        // Under each item, its material's items among the delivered orders.
        platform::DBGrid* grade = detalhe->view_ItensEntrada;
        ASSERT_TRUE(grade->hasDetail());
        EXPECT_EQ(grade->detailSource(), detalhe->DS_ItensOrdemCompra);
        for (int r = 0; r < itens->recordCount(); ++r)
            niveis << QStringLiteral("%1:%2").arg(itens->valueAt(r, itens->field(QStringLiteral("CODIGO_MATERIAL"))).toString())
                          .arg(grade->detailRows(r).size());
        // The items tab with each item's purchase-order level open, at a fixed, readable geometry.
        if (!qEnvironmentVariableIsEmpty("TULVA_SCREENSHOT_DIR")) {
            detalhe->setWindowState(Qt::WindowNoState);
            detalhe->setGeometry(0, 0, 1280, 800);
            QTRY_VERIFY(detalhe->width() == 1280 && detalhe->height() == 800);
            detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetItens);
            grade->expandAll();
            test::SalvaRetrato(*detalhe, u"detalhe-nota-entrada-itens-ordens-compra.png"_s);
            grade->collapseAll();
        }
        // Select all and clear all mark every item on the data, the current one staying.
        itens->setRecNo(2);
        detalhe->b_MarcarTodos->click();
        EXPECT_EQ(detalhe->QuantidadeItensSelecionados(), itens->recordCount());
        EXPECT_EQ(itens->recNo(), 2);
        detalhe->b_DesmarcarTodos->click();
        EXPECT_EQ(detalhe->QuantidadeItensSelecionados(), 0);
        EXPECT_EQ(detalhe->b_MarcarTodos->toolTip(), QStringLiteral("Selecionar Todos"));
        EXPECT_EQ(detalhe->b_DesmarcarTodos->toolTip(), QStringLiteral("Desmarcar Todos"));
        itens->cancelUpdates();
    });
    niveis.sort();
    EXPECT_EQ(niveis.join(u','), QStringLiteral("81001:1,81003:0"));
    vistos.sort();
    EXPECT_EQ(vistos.join(u','), QStringLiteral("81001:visivel,81003:oculto"));
    bool semOrdem = true;
    Abre(8001, [&] {
        ASSERT_FALSE(detalhe->Q_Item_Entrada->isEmpty());
        semOrdem = detalhe->b_Historico_OC->isHidden();
    });
    EXPECT_TRUE(semOrdem);
    for (const char* sql : {"DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada IN (80025, 80026, 80015)",
                            "DELETE FROM tulva_mat.item_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 82",
                            "DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 8002 AND numero_ordem_compra = 82"})
        banco().execute(QString::fromUtf8(sql));
}

// The taxes tab's delete on 8004: of its lines of CFOP 1102 ICMS (type 1), 1102 IPI (type 2) and
// 2102 ICMS, only the first goes.
TEST_F(DetalheEntrada, DeletingATaxLineTakesOnlyItsCfopAndTaxType)
{
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
        "(80401, 8004, 1, 1102, 90.00, 12, 10.80, 'A'), (80402, 8004, 2, 1102, 90.00, 10, 9.00, 'A'), "
        "(80403, 8004, 1, 2102, 90.00, 7, 6.30, 'M')"));
    Abre(8004, [&] {
        platform::Transaction t(*console->Q_Nota_Entrada().database());
        detalhe->SP_Exclui_Tributacao_Entrada->bind(QStringLiteral("NOTA_ENTRADA"), 8004)
            .bind(QStringLiteral("NATUREZA_OPERACAO"), 1102)
            .bind(QStringLiteral("TIPO_IMPOSTO"), 1);
        detalhe->SP_Exclui_Tributacao_Entrada->execSql();
        t.commit();
    });
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT string_agg(sequencial_tributacao_entrada::text, ',' ORDER BY sequencial_tributacao_entrada) "
                                            "FROM tulva_mat.tributacao_entrada WHERE sequencial_tributacao_entrada IN (80401, 80402, 80403)")).toString(),
              QStringLiteral("80402,80403"));
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_tributacao_entrada IN (80401, 80402, 80403)"));
}

// The item and title statements of the saving work, on 8004 (currency 1) of company 81, whose
// default payable species is 80041: a payable made with nothing charged, typed, in the note's
// currency; an item's shares and ICMS written with its released values computed again; the
// batches of an item with printed labels; the bulletin items of order items shipped loose; the
// distribution rows that came from the items' own distribution.
TEST_F(DetalheEntrada, TheSavingStatementsWriteThePayableAndTheItemAndTheItemChecksFindLabelsAndLooseItems)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, sequencial_especie_default) VALUES (81, 80041)",
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total, "
        "sequencial_item_entrada, liberado_valor_icms_nfe, liberado_valor_iss) VALUES (8004, 1, 3, 1, 90.00, 80043, 1, 1), "
        "(8004, 1, 1, 1, 10.00, 80044, 1, 1)",
        "INSERT INTO tulva_mat.lote_validade (id_lote_validade, sequencial_item_entrada, lote, etiqueta_impressa) VALUES "
        "(80431, 80043, 'L1', 1), (80432, 80043, 'L2', 0), (80441, 80044, 'L3', 0)",
        "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, operacao, opcao_devolucao) "
        "VALUES (80041, 8004, 'D', 'P')",
        "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, modo_embarque) "
        "VALUES (800411, 80041, 1, 1, 'L'), (800412, 80041, 1, 1, 'C')",
        "INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido) "
        "VALUES (80041, 80041, 800411), (80041, 80041, 800412)",
        "INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, valor, origem) "
        "VALUES (80041, 8004, 81201, 60.00, 'A'), (80042, 8004, 81202, 39.00, 'M')",
        "INSERT INTO tulva_mat.objeto_custo_item_entrada (sequencial_nota_entrada, codigo_material, codigo_almoxarifado, codigo_empenho, "
        "valor) VALUES (8004, 1, 1, 81201, 60.00)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8004, [&] {
        platform::Transaction t(*console->Q_Nota_Entrada().database());
        platform::Query* g = detalhe->Q_GeraTituloPagar;
        g->bind(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 80042).bind(QStringLiteral("CODIGO_FORNECEDOR"), 4081)
            .bind(QStringLiteral("DATA_EMISSAO"), QDate(2026, 12, 1)).bind(QStringLiteral("DATA_VENCIMENTO_ORIGINAL"), QDate(2027, 1, 5))
            .bind(QStringLiteral("DATA_VENCIMENTO"), QDate(2027, 1, 5)).bind(QStringLiteral("VALOR"), 99.0)
            .bind(QStringLiteral("NUMERO_TITULO"), QStringLiteral("1004")).bind(QStringLiteral("CODIGO_EMPRESA"), 81)
            .bind(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 8004).bind(QStringLiteral("CODIGO_EMPRESA_LOCAL"), 81);
        EXPECT_EQ(g->execSql(), 1);
        platform::Query* a = detalhe->Q_Atualiza_Item;
        a->bind(QStringLiteral("despesas_acessorias"), 4.5).bind(QStringLiteral("icms"), 12).bind(QStringLiteral("reducao_icms"), 0)
            .bind(QStringLiteral("base_calculo_icms"), 94.5).bind(QStringLiteral("valor_icms_nfe"), 11.34)
            .bind(QStringLiteral("tributacao_alterada_manual"), 0).bind(QStringLiteral("desconto_nota"), 1.5)
            .bind(QStringLiteral("sequencial_item_entrada"), 80043);
        EXPECT_EQ(a->execSql(), 1);
        t.commit();
        detalhe->Q_VerificaLoteValidade->bind(QStringLiteral("sequencial_item_entrada"), 80043).open();
        EXPECT_EQ(detalhe->Q_VerificaLoteValidade->recordCount(), 1);
        detalhe->Q_VerificaLoteValidade->close();
        detalhe->Q_VerificaLoteValidade->bind(QStringLiteral("sequencial_item_entrada"), 80044).open();
        EXPECT_EQ(detalhe->Q_VerificaLoteValidade->recordCount(), 0);
        detalhe->Q_VerificaLoteValidade->close();
        detalhe->Q_ItemPedidoBO->bind(QStringLiteral("sequencial_nota_entrada"), 8004).open();
        ASSERT_EQ(detalhe->Q_ItemPedidoBO->recordCount(), 1);
        EXPECT_EQ(detalhe->Q_ItemPedidoBO->field(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).asInteger(), 800411);
        detalhe->Q_ItemPedidoBO->close();
        // Of 8004's distribution to commitments 81201 and 81202, only the one its item's own
        // distribution also uses came from the items.
        for (const auto& [empenho, linhas] : {std::pair{81201, 1}, std::pair{81202, 0}}) {
            detalhe->Q_validaAlteracaoDistribuicao->close();
            detalhe->Q_validaAlteracaoDistribuicao->bind(QStringLiteral("sequencial_nota_entrada"), 8004)
                .bind(QStringLiteral("CODIGO_EMPENHO"), empenho)
                .open();
            EXPECT_EQ(detalhe->Q_validaAlteracaoDistribuicao->recordCount(), linhas) << empenho;
        }
        detalhe->Q_validaAlteracaoDistribuicao->close();
    });
    EXPECT_EQ(banco().scalar(QStringLiteral(
                  "SELECT concat_ws('|', origem, sequencial_especie_titulo, codigo_indice, numero_titulo_banco, multa + mora_diaria + desconto "
                  "+ valor_pago + abatimento + despesas + desconto_diario + juros_multa + juros_mora, valor, sequencial_nota_entrada) "
                  "FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 80042")).toString(),
              QStringLiteral("M|80041|1|.|0.0000|99.00|8004"));
    EXPECT_EQ(banco().scalar(QStringLiteral(
                  "SELECT concat_ws('|', despesas_acessorias, acrescimo_nota, desconto_nota, base_calculo_icms, valor_icms_nfe, "
                  "liberado_valor_icms_nfe, liberado_valor_iss) FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 80043")).toString(),
              QStringLiteral("4.5|4.50|1.50|94.50|11.34|0|0"));
    // The other item is left as it was.
    EXPECT_EQ(banco().scalar(QStringLiteral("SELECT liberado_valor_icms_nfe FROM tulva_mat.item_entrada "
                                            "WHERE sequencial_item_entrada = 80044")).toInt(), 1);
    for (const char* sql : {"DELETE FROM tulva_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 80041",
                            "DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 80041",
                            "DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido IN (800411, 800412)",
                            "DELETE FROM tulva_mat.lote_validade WHERE id_lote_validade IN (80431, 80432, 80441)",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada IN (80043, 80044)",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 80042",
                            "DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81",
                            "DELETE FROM tulva_mat.objeto_custo_item_entrada WHERE sequencial_nota_entrada = 8004",
                            "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 8004"})
        banco().execute(QString::fromUtf8(sql));
}

// The taxes tab's processing on 8004, CFOP 1102: the items' ICMS computed again first (an item
// with expenses and a discount, one without a rate, and one of CFOP 2102 whose taxes were typed by
// hand and stay), then the CFOP's automatic lines made again from its items, one per tax type and
// rate, with the old automatic line replaced and the typed line and the other CFOP's kept.
TEST_F(DetalheEntrada, ProcessingACfopMakesItsTaxLinesAgainFromItsItemsAfterTheirIcms)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total, "
        "sequencial_item_entrada, codigo_natureza_operacao, valor_mercadoria, icms, reducao_icms, despesas_acessorias, valor_desconto, "
        "ipi, base_calculo_ipi, valor_ipi_nfe, aliquota_pis, base_calculo_pis, valor_pis_nfe, base_calculo_icms, valor_icms_nfe, "
        "tributacao_alterada_manual) VALUES "
        "(8004, 1, 1, 1, 60.00, 80451, 1102, 60.00, 12, 0, 0, 0, 10, 60.00, 6.00, 1.65, 60.00, 0.99, NULL, NULL, 0), "
        "(8004, 1, 1, 1, 32.00, 80452, 1102, 30.00, 12, 0, 3.00, 1.00, NULL, NULL, NULL, NULL, NULL, NULL, 99.00, 99.00, 0), "
        "(8004, 1, 1, 1, 20.00, 80453, 1102, 20.00, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 20.00, 1.00, 0), "
        "(8004, 1, 1, 1, 50.00, 80454, 2102, 50.00, 7, 40, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 50.00, 3.50, 1)",
        "INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
        "(80455, 8004, 1, 1102, 1.00, 12, 0.12, 'A'), (80456, 8004, 6, 1102, 10.00, 1.5, 0.15, 'M'), "
        "(80457, 8004, 1, 2102, 50.00, 7, 3.50, 'A')"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8004, [&] {
        platform::Transaction t(*console->Q_Nota_Entrada().database());
        detalhe->SP_CalculoIcms->bind(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), 8004);
        detalhe->SP_CalculoIcms->execSql();
        detalhe->SP_Gera_Tributacao_Entrada->bind(QStringLiteral("NOTA_ENTRADA"), 8004).bind(QStringLiteral("NATUREZA_OPERACAO"), 1102);
        detalhe->SP_Gera_Tributacao_Entrada->execSql();
        t.commit();
    });
    const auto texto = [&](const char* sql) { return banco().scalar(QString::fromUtf8(sql)).toString(); };
    // 60.00 at 12%; (30.00 + 3.00 - 1.00) at 12%; no rate, no ICMS; typed by hand, kept.
    EXPECT_EQ(texto("SELECT string_agg(concat_ws('/', sequencial_item_entrada, base_calculo_icms, valor_icms_nfe), ' ' "
                    "ORDER BY sequencial_item_entrada) FROM tulva_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 80451 AND 80454"),
              QStringLiteral("80451/60.00/7.20 80452/32.00/3.84 80453/0.00/0.00 80454/50.00/3.50"));
    EXPECT_EQ(texto("SELECT string_agg(concat_ws('/', codigo_natureza_operacao, codigo_tipo_imposto, base_calculo, aliquota, "
                    "imposto_creditado, origem, codigo_tipo_tributacao), ' ' ORDER BY codigo_natureza_operacao, codigo_tipo_imposto) "
                    "FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004"),
              QStringLiteral("1102.0/1/92.00/12.00/11.04/A/1 1102.0/2/60.00/10.00/6.00/A/1 1102.0/3/60.00/1.65/0.99/A/1 "
                             "1102.0/6/10.00/1.50/0.15/M/1 2102.0/1/50.00/7.00/3.50/A/1"));
    // The CFOP's ICMS line is what its items hold.
    EXPECT_EQ(texto("SELECT (SELECT imposto_creditado FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004 "
                    "AND codigo_natureza_operacao = 1102 AND codigo_tipo_imposto = 1) = (SELECT sum(valor_icms_nfe) FROM "
                    "tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8004 AND codigo_natureza_operacao = 1102)"),
              QStringLiteral("true"));
    for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 80451 AND 80454"})
        banco().execute(QString::fromUtf8(sql));
}

// The withheld taxes of 8004 (company 81, distributed 60.00 and 39.00): a tax withheld that makes
// a payable, configured due on day 31 (the last day of the month after the entry) and one due on
// day 10 each make their payable for what was withheld; one withheld but not configured, one not
// withheld and a line of 0 make none; run again nothing more is made. Each payable is split by
// the note's distribution in cents, the last part taking what rounding left.
TEST_F(DetalheEntrada, WithheldTaxesMakeTheirPayablesOnceSplitByTheNotesDistribution)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_fis.tipo_imposto (codigo_tipo_imposto, descricao, retencao_fonte, gera_titulo_pagar) VALUES "
        "(9001, 'IRRF', 1, 1), (9002, 'CSRF', 1, 1), (9003, 'FUNRURAL', 0, 1), (9004, 'INSS RETIDO', 1, 1)",
        "INSERT INTO tulva_fis.tipo_imposto_titulo (codigo_tipo_imposto, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo, "
        "dia_vencimento) VALUES (9001, 81, 4083, 80041, 31), (9003, 81, 4083, 80041, 20), (9004, 81, 4083, 80041, 10)",
        "INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
        "(80461, 8004, 9001, 1102, 1000.00, 1.5, 15.00, 'M'), (80462, 8004, 9004, 1102, 1000.00, 1, 10.00, 'M'), "
        "(80463, 8004, 9002, 1102, 1000.00, 0.5, 5.00, 'M'), (80464, 8004, 9003, 1102, 1000.00, 0.7, 7.00, 'M'), "
        "(80465, 8004, 9001, 2102, 0, 1.5, 0, 'M')",
        "INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, codigo_objeto_custo, "
        "valor, origem) VALUES (80461, 8004, 81201, 811, 60.00, 'A'), (80462, 8004, 81202, NULL, 39.00, 'M')"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    Abre(8004, [&] {
        for (int vez = 0; vez < 2; ++vez) {
            platform::Transaction t(*console->Q_Nota_Entrada().database());
            detalhe->Q_GeraTitPagarImpostoRetido->bind(QStringLiteral("sequencial_nota_entrada"), 8004)
                .bind(QStringLiteral("CODIGO_EMPRESA_LOCAL"), 81);
            EXPECT_EQ(detalhe->Q_GeraTitPagarImpostoRetido->execSql(), vez == 0 ? 2 : 0) << vez;
            detalhe->Q_GeraCustoTituloPagarImpostoRetido->bind(QStringLiteral("sequencial_nota_entrada"), 8004);
            EXPECT_EQ(detalhe->Q_GeraCustoTituloPagarImpostoRetido->execSql(), vez == 0 ? 4 : 0) << vez;
            t.commit();
        }
    });
    const auto texto = [&](const char* sql) { return banco().scalar(QString::fromUtf8(sql)).toString(); };
    EXPECT_EQ(texto("SELECT string_agg(concat_ws('/', t.sequencial_tributacao_entrada, t.valor, t.origem, t.codigo_fornecedor, "
                    "t.sequencial_especie_titulo, t.numero_titulo, t.codigo_empresa, t.codigo_indice, t.valor_pago, "
                    "t.data_emissao = n.data_entrada, t.data_vencimento = t.data_vencimento_original), ' ' "
                    "ORDER BY t.sequencial_tributacao_entrada) FROM tulva_fin.titulo_pagar t "
                    "JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada "
                    "WHERE t.sequencial_tributacao_entrada BETWEEN 80461 AND 80465"),
              QStringLiteral("80461/15.00/M/4083/80041/1004/81/1/0.00/t/t 80462/10.00/M/4083/80041/1004/81/1/0.00/t/t"));
    // Due dates against the calendar: the last day of the next month, and its tenth day.
    EXPECT_EQ(texto("SELECT string_agg((t.data_vencimento::date = CASE t.sequencial_tributacao_entrada "
                    "WHEN 80461 THEN (date_trunc('month', n.data_entrada) + interval '2 month' - interval '1 day')::date "
                    "ELSE (date_trunc('month', n.data_entrada) + interval '1 month')::date + 9 END)::text, ',') "
                    "FROM tulva_fin.titulo_pagar t JOIN tulva_mat.nota_entrada n ON n.sequencial_nota_entrada = t.sequencial_nota_entrada "
                    "WHERE t.sequencial_tributacao_entrada IN (80461, 80462)"),
              QStringLiteral("true,true"));
    // 15.00 x 60/99 = 9.09, the rest 5.91; 10.00 x 60/99 = 6.06, the rest 3.94; each split sums to its payable.
    EXPECT_EQ(texto("SELECT string_agg(concat_ws('/', t.sequencial_tributacao_entrada, c.codigo_empenho, c.codigo_objeto_custo, c.valor, "
                    "c.origem), ' ' ORDER BY t.sequencial_tributacao_entrada, c.codigo_empenho) FROM tulva_fin.custo_titulo_pagar c "
                    "JOIN tulva_fin.titulo_pagar t ON t.sequencial_titulo_pagar = c.sequencial_titulo_pagar "
                    "WHERE t.sequencial_tributacao_entrada BETWEEN 80461 AND 80465"),
              QStringLiteral("80461/81201/811/9.09/A 80461/81202/5.91/A 80462/81201/811/6.06/A 80462/81202/3.94/A"));
    EXPECT_EQ(texto("SELECT count(*) FROM tulva_fin.titulo_pagar t WHERE t.sequencial_tributacao_entrada BETWEEN 80461 AND 80465 "
                    "AND t.valor <> (SELECT sum(c.valor) FROM tulva_fin.custo_titulo_pagar c "
                    "WHERE c.sequencial_titulo_pagar = t.sequencial_titulo_pagar)"),
              QStringLiteral("0"));
    for (const char* sql : {"DELETE FROM tulva_fin.custo_titulo_pagar c USING tulva_fin.titulo_pagar t "
                            "WHERE t.sequencial_titulo_pagar = c.sequencial_titulo_pagar AND t.sequencial_tributacao_entrada BETWEEN 80461 AND 80465",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_tributacao_entrada BETWEEN 80461 AND 80465",
                            "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_tributacao_entrada BETWEEN 80461 AND 80465",
                            "DELETE FROM tulva_mat.nota_entrada_custo WHERE id_nota_entrada_custo IN (80461, 80462)",
                            "DELETE FROM tulva_fis.tipo_imposto_titulo WHERE codigo_tipo_imposto BETWEEN 9001 AND 9004",
                            "DELETE FROM tulva_fis.tipo_imposto WHERE codigo_tipo_imposto BETWEEN 9001 AND 9004"})
        banco().execute(QString::fromUtf8(sql));
}

// The item and closing checks on 8004 (company 81, supplier 4081, number 1004, series "1"): its
// items counted by CFOP and ICMS situation; the stock room the physical reception of its number
// and series put its material into (another supplier's note of that number has none); its
// situation written inside the caller's transaction (a rollback leaves it as it was); the number
// of its next payable, with and without complement and instalment.
TEST_F(DetalheEntrada, TheChecksCountTheItemsFindTheReceptionsStockRoomWriteTheSituationAndNumberThePayable)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (82, 'CAMARA FRIA') ON CONFLICT DO NOTHING",
        "INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque) VALUES (8401, 'PICANHA BOVINA', 'KG')",
        "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES (84011, 84011, 'PICANHA', 8401)",
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total, "
        "sequencial_item_entrada, codigo_natureza_operacao, situacao_tributaria_icms) VALUES "
        "(8004, 8401, 1, 81, 10.00, 80471, 1102, '00'), (8004, 8401, 1, 81, 10.00, 80472, 1102, '00'), "
        "(8004, 8401, 1, 81, 10.00, 80473, 1102, '40'), (8004, 8401, 1, 81, 10.00, 80474, 2102, '00')",
        "INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie) VALUES "
        "(80471, 81, 1004, '1'), (80472, 81, 1005, '1')",
        "INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, "
        "codigo_almoxarifado) VALUES (80471, 80471, 84011, 4, 82), (80472, 80472, 84011, 4, 81)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    const QString situacaoAntes = banco().scalar(QStringLiteral("SELECT situacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8004")).toString();
    const int titulos = banco().scalar(QStringLiteral("SELECT count(*) FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = 8004")).toInt();
    Abre(8004, [&] {
        struct Caso { int cfop; const char* icms; int itens; };
        for (const Caso& c : {Caso{1102, "00", 2}, Caso{1102, "40", 1}, Caso{2102, "00", 1}, Caso{5102, "00", 0}}) {
            platform::Query* q = detalhe->Q_VerificaItem;
            q->close();
            q->bind(QStringLiteral("sequencial_nota_entrada"), 8004).bind(QStringLiteral("codigo_natureza_operacao"), c.cfop)
                .bind(QStringLiteral("situacao_tributaria_icms"), QString::fromLatin1(c.icms)).open();
            EXPECT_EQ(q->field(QStringLiteral("QUANTIDADE")).asInteger(), c.itens) << c.cfop << c.icms;
        }
        platform::Query* a = detalhe->Q_ValidaNotaAlmoxarifado;
        for (int entidade : {4081, 4083}) {
            a->close();
            a->bind(QStringLiteral("CODIGO_EMPRESA"), 81).bind(QStringLiteral("ENTIDADE"), entidade)
                .bind(QStringLiteral("NOTA_ENTRADA"), 1004).bind(QStringLiteral("SERIE"), QStringLiteral("1")).open();
            if (entidade == 4083) {
                EXPECT_TRUE(a->isEmpty());
                continue;
            }
            ASSERT_EQ(a->recordCount(), 4); // one a note's item of that material
            EXPECT_EQ(a->field(QStringLiteral("CODIGO_MATERIAL")).asInteger(), 8401);
            EXPECT_EQ(a->field(QStringLiteral("ALMOXARIFADO_RECEPCAO")).asInteger(), 82);
            EXPECT_EQ(a->field(QStringLiteral("NOME_ALMOXARIFADO")).asString(), QStringLiteral("CAMARA FRIA"));
            EXPECT_EQ(a->field(QStringLiteral("NOTA_ENTRADA")).asInteger(), 1004);
            EXPECT_EQ(a->field(QStringLiteral("SERIE")).asString(), QStringLiteral("1"));
            EXPECT_EQ(a->field(QStringLiteral("DATA_EMISSAO")).value().toDate(), QDate(2026, 12, 1));
        }
        a->close();
        platform::Database& db = *console->Q_Nota_Entrada().database();
        for (bool grava : {false, true}) {
            platform::Transaction t(db);
            detalhe->Q_Update_Situacao->bind(QStringLiteral("sequencial_nota_entrada"), 8004).bind(QStringLiteral("situacao"), QStringLiteral("F"));
            EXPECT_EQ(detalhe->Q_Update_Situacao->execSql(), 1);
            if (grava) t.commit();
            else t.rollback();
            EXPECT_EQ(db.connection().scalar(QStringLiteral("SELECT situacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8004")).toString(),
                      grava ? QStringLiteral("F") : situacaoAntes);
        }
        struct Numero { int complementoTitulo; const char* complemento; QString numero; };
        const QString parcela = QString::number(titulos + 1);
        for (const Numero& c : {Numero{0, "", u"1004"_s}, Numero{0, "0", u"1004"_s}, Numero{0, "2", u"1004-2"_s},
                                Numero{1, "", u"1004/"_s + parcela}, Numero{1, "2", u"1004-2/"_s + parcela}}) {
            platform::Query* s = detalhe->SP_ComplementoTitulo;
            s->close();
            s->bind(QStringLiteral("P_SEQUENCIAL_NOTA_ENTRADA"), 8004).bind(QStringLiteral("P_COMPLEMENTO_TITULO"), c.complementoTitulo)
                .bind(QStringLiteral("p_numero_complemento"), QString::fromLatin1(c.complemento)).open();
            EXPECT_EQ(s->field(QStringLiteral("P_COMPLEMENTO_TITULO_NUMERO")).asString(), c.numero) << c.complementoTitulo << c.complemento;
        }
        detalhe->SP_ComplementoTitulo->close();
    });
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET situacao = :s WHERE sequencial_nota_entrada = 8004"),
                    {{QStringLiteral("s"), situacaoAntes}});
    for (const char* sql : {"DELETE FROM tulva_ven.item_recepcao_produto WHERE id_item_recepcao_produto IN (80471, 80472)",
                            "DELETE FROM tulva_ven.recepcao_produto WHERE id_recepcao_produto IN (80471, 80472)",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 80471 AND 80474",
                            "DELETE FROM tulva_ven.produto WHERE sequencial_produto = 84011",
                            "DELETE FROM tulva_mat.material WHERE codigo_material = 8401"})
        banco().execute(QString::fromUtf8(sql));
}

// The reception's detail per component on 8003 (number 1003, series "1"): its carcass item
// (material 8311, a product composed of a hind and a fore quarter, kept in KG, and labels, kept
// by the unit) brought 120 and 100 KG of the quarters, its offal item has no composition (the
// detail follows the reception's list, empty on the offal); the reception of 1003 received 10 pieces
// of each quarter (118.5 and 101 KG) and 3 labels, and a product of no composition of the note
// (left out); a lot of a bulletin item brought 1 hind quarter (11 KG) back; a return bulletin of
// no physical reception had 4 fore quarters of its order invoiced again (one that went through the
// reception counts for nothing); a note complementing 1003 brought 2 KG more of the hind quarter,
// a return note gave 5 KG of it back, and the stock was adjusted by 1.5 KG in and 0.5 KG out.
TEST_F(DetalheEntrada, TheReceptionDetailListsEachComponentUnderTheNotesMaterial)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.material (codigo_material, nome, unidade_estoque) VALUES (8311, 'CARCACA BOVINA', 'KG'), "
        "(8312, 'TRASEIRO BOVINO', 'KG'), (8313, 'DIANTEIRO BOVINO', 'KG'), (8314, 'ETIQUETA', 'UN'), (8315, 'MIUDOS', 'KG')",
        "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material) VALUES "
        "(83111, 83111, 'CARCACA', 8311), (83112, 83112, 'TRASEIRO', 8312), (83113, 83113, 'DIANTEIRO', 8313), "
        "(83114, 83114, 'ETIQUETA CARCACA', 8314), (83115, 83115, 'MIUDOS', 8315)",
        "INSERT INTO tulva_ven.composicao (sequencial_produto, sequencial_produto_filho) VALUES (83111, 83112), (83111, 83113), "
        "(83111, 83114)",
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total, "
        "sequencial_item_entrada) VALUES (8003, 8311, 220, 81, 2200.00, 80381), (8003, 8315, 12, 81, 60.00, 80382)",
        "INSERT INTO tulva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, quantidade) "
        "VALUES (80381, 80381, 8312, 120), (80382, 80381, 8313, 100)",
        "INSERT INTO tulva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, nota_entrada, serie) VALUES (80381, 81, 1003, '1')",
        "INSERT INTO tulva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, quantidade, peso) "
        "VALUES (80381, 80381, 83112, 10, 118.5), (80382, 80381, 83113, 10, 101), (80383, 80381, 83114, 3, 0.2), "
        "(80384, 80381, 83115, 5, 12)",
        "INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, nota_entrada, "
        "codigo_fornecedor, nota_complemento, serie_complemento) VALUES (80389, 81, 'M', 'A', 'NFE', '1', 1103, 4081, 1003, '1')",
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total, "
        "sequencial_item_entrada) VALUES (80389, 8311, 2, 81, 20.00, 80389)",
        "INSERT INTO tulva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, quantidade) "
        "VALUES (80389, 80389, 8312, 2)",
        "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada, operacao, opcao_devolucao, "
        "refaturamento, recepcao_fisica) VALUES (80381, 8003, 'D', 'P', 1, 0), (80382, 8003, 'D', 'P', 1, 1)",
        "INSERT INTO tulva_ven.boletim_pedido_refaturado (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_pedido) "
        "VALUES (80381, 80381, 80381), (80382, 80382, 80382)",
        "INSERT INTO tulva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade) VALUES "
        "(803811, 80381, 83113, 4), (803812, 80381, 83115, 9), (803821, 80382, 83112, 7)",
        "INSERT INTO tulva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (80381, 80381)",
        "INSERT INTO tulva_mat.entrada_nota_devolucao (sequencial_nota_devolucao, sequencial_nota_entrada) VALUES (80381, 8003)",
        "INSERT INTO tulva_mat.item_nota_devolucao (sequencial_item_nota_devolucao, sequencial_nota_devolucao, codigo_material, "
        "quantidade) VALUES (80381, 80381, 8312, 5)",
        "INSERT INTO tulva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_item_pedido) "
        "VALUES (80381, 80381, 803811)",
        "INSERT INTO tulva_ven.item_lote_devolucao (id_item_lote_devolucao, sequencial_item_pedido, sequencial_produto, quantidade, peso) "
        "VALUES (80381, 803811, 83112, 1, 11)",
        "INSERT INTO tulva_mat.conta_corrente_estoque_ajuste (id_conta_corrente_estoque_ajuste, sequencial_nota_entrada, codigo_material, "
        "tipo_ajuste, quantidade) VALUES (80381, 8003, 8312, 'E', 1.5), (80382, 8003, 8312, 'S', 0.5)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    QStringList linhas;
    double recebido = 0;
    int componentesDeOutroMaterial = -1;
    Abre(8003, [&] {
        platform::Query* d = detalhe->Q_DivergenciaRecepcaoFisicaDet;
        platform::Query* m = detalhe->Q_DivergenciaRecepcaoFisica;
        ASSERT_TRUE(d->active());
        // The components' level of the reception's grid: under a material of no composition
        // nothing, under the carcass its components, expanded.
        platform::DBGrid& grade = *detalhe->view_RecepcaoFisica;
        ASSERT_TRUE(grade.hasDetail());
        ASSERT_TRUE(m->locate(u"CODIGO_MATERIAL"_s, 8315));
        componentesDeOutroMaterial = int(grade.detailRows(grade.gridModel()->currentRow()).size());
        ASSERT_TRUE(m->locate(u"CODIGO_MATERIAL"_s, 8311));
        const int carcaca = grade.gridModel()->currentRow();
        EXPECT_TRUE(grade.isExpanded(carcaca));
        EXPECT_EQ(grade.detailRows(carcaca).size(), 3);
        for (int r : grade.detailRows(carcaca)) {
            const auto v = [&](const char* c) { return d->valueAt(r, d->field(QString::fromLatin1(c))); };
            const auto n = [&](const char* c) { return v(c).toDouble(); };
            linhas << u"%1>%2 %3 %4"_s.arg(v("CODIGO_MATERIAL_PAI").toString(), v("CODIGO_MATERIAL").toString(),
                                           v("DESCRICAO_PRODUTO").toString(), v("UNIDADE").toString())
                          + u" nota %1/%2 recepcao %3/%4 refaturamento %5 complemento %6/%7 devolucao %8/%9"_s.arg(n("QTDE_NOTA"))
                                .arg(n("PESO_NOTA")).arg(n("QTDE_RECEPCAO")).arg(n("PESO_RECEPCAO")).arg(n("QTDE_REFATURAMENTO"))
                                .arg(n("QTDE_COMPLEMENTO")).arg(n("PESO_COMPLEMENTO")).arg(n("QTDE_DEVOLUCAO")).arg(n("PESO_DEVOLUCAO"))
                          + u" ajuste %1/%2"_s.arg(n("QTDE_AJUSTE_ENTRADA")).arg(n("QTDE_AJUSTE_SAIDA"));
            recebido += n("QTDE_RECEPCAO");
        }
        EXPECT_EQ(d->field(u"PESO_RECEPCAO"_s).displayFormat, u"#,###,###,##0.000"_s);
    });
    EXPECT_EQ(componentesDeOutroMaterial, 0);
    EXPECT_EQ(linhas,
              QStringList({u"8311>8312 TRASEIRO KG nota 120/120 recepcao 11/129.5 refaturamento 0 complemento 2/2 devolucao 5/5 ajuste 1.5/0.5"_s,
                           u"8311>8313 DIANTEIRO KG nota 100/100 recepcao 10/101 refaturamento 4 complemento 0/0 devolucao 0/0 ajuste 0/0"_s,
                           u"8311>8314 ETIQUETA CARCACA UN nota 0/0 recepcao 3/0 refaturamento 0 complemento 0/0 devolucao 0/0 ajuste 0/0"_s}));
    // What was received of the composition (the reception's and the bulletin lot's), counted apart.
    EXPECT_EQ(recebido, banco().scalar(QStringLiteral("SELECT sum(r.quantidade) + 1 FROM tulva_ven.item_recepcao_produto r "
                                                      "JOIN tulva_ven.composicao c ON c.sequencial_produto_filho = r.sequencial_produto "
                                                      "WHERE r.id_recepcao_produto = 80381 AND c.sequencial_produto = 83111")).toDouble());
    for (const char* sql : {"DELETE FROM tulva_mat.conta_corrente_estoque_ajuste WHERE id_conta_corrente_estoque_ajuste IN (80381, 80382)",
                            "DELETE FROM tulva_ven.item_lote_devolucao WHERE id_item_lote_devolucao = 80381",
                            "DELETE FROM tulva_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev = 80381",
                            "DELETE FROM tulva_mat.item_nota_devolucao WHERE sequencial_item_nota_devolucao = 80381",
                            "DELETE FROM tulva_mat.entrada_nota_devolucao WHERE sequencial_nota_devolucao = 80381",
                            "DELETE FROM tulva_mat.nota_devolucao WHERE sequencial_nota_devolucao = 80381",
                            "DELETE FROM tulva_ven.item_pedido WHERE sequencial_item_pedido IN (803811, 803812, 803821)",
                            "DELETE FROM tulva_ven.boletim_pedido_refaturado WHERE id_boletim_pedido_refaturado IN (80381, 80382)",
                            "DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (80381, 80382)",
                            "DELETE FROM tulva_mat.item_entrada_composto WHERE id_item_entrada_composto IN (80381, 80382, 80389)",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada IN (80381, 80382, 80389)",
                            "DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 80389",
                            "DELETE FROM tulva_ven.item_recepcao_produto WHERE id_recepcao_produto = 80381",
                            "DELETE FROM tulva_ven.recepcao_produto WHERE id_recepcao_produto = 80381",
                            "DELETE FROM tulva_ven.composicao WHERE sequencial_produto = 83111",
                            "DELETE FROM tulva_ven.produto WHERE sequencial_produto BETWEEN 83111 AND 83115",
                            "DELETE FROM tulva_mat.material WHERE codigo_material BETWEEN 8311 AND 8315"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, PicturesOfItsTabs)
{
    for (const char* sql :
         {"INSERT INTO tulva_mat.almoxarifado (codigo_almoxarifado, descricao) VALUES (81, 'ALMOXARIFADO CENTRAL') ON CONFLICT DO NOTHING",
          "INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (81001, 'ÓLEO DIESEL S10') ON CONFLICT DO NOTHING",
          "INSERT INTO tulva_mat.material (codigo_material, nome) VALUES (81002, 'CAIXA DE PAPELÃO 30KG') ON CONFLICT DO NOTHING",
          "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_unitario, "
          "valor_total, sequencial_item_entrada) VALUES (8002, 81001, 100, 81, 3.00, 300.00, 80041), (8002, 81002, 90, 81, 2.00, 180.00, 80042)",
          "INSERT INTO tulva_mat.tributacao_entrada (sequencial_nota_entrada, codigo_tipo_imposto, codigo_natureza_operacao, base_calculo, "
          "aliquota, imposto_creditado) VALUES (8002, 1, 1102, 480.00, 12, 57.60), (8002, 2, 1102, 480.00, 0, 0)",
          "INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, valor, origem) VALUES (80021, 8002, 500.00, 'M')",
          "INSERT INTO tulva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, numero_titulo, valor, origem, sequencial_nota_entrada, "
          "data_vencimento) VALUES (80021, 81, '1002/1', 250.00, 'M', 8002, timestamp '2027-01-10'), "
          "(80022, 81, '1002/2', 250.00, 'M', 8002, timestamp '2027-02-10')",
          "INSERT INTO tulva_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, ocorrencia, valor_a, valor_b, tipo) "
          "VALUES (80021, 8002, 'Quantidade da nota maior que a da ordem de compra', 100, 90, 'NO')",
          // The document and complement number shown, the financial distribution on its tab.
          "UPDATE tulva.config_tulva SET visualiza_numero_complemento = 1, documento_nota_entrada = 1, "
          "data_sistema_custo_ne = current_date - 30"})
        banco().execute(QString::fromUtf8(sql));
    Abre(8002, [&] {
        // The opening maximises the window, which offscreen is only the size its layout asks:
        // the pictures take a fixed, readable geometry.
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        QTRY_VERIFY(detalhe->width() == 1280 && detalhe->height() == 800);
        const std::pair<QWidget*, const char*> abas[] = {{detalhe->TabSheetItens, "detalhe-nota-entrada-itens.png"},
                                                         {detalhe->TabSheetImpostos, "detalhe-nota-entrada-impostos.png"},
                                                         {detalhe->TabSheetCusto, "detalhe-nota-entrada-financeiro.png"},
                                                         {detalhe->TabSheetConferencia, "detalhe-nota-entrada-conferencia.png"}};
        for (const auto& [aba, nome] : abas) {
            detalhe->PageControl1->setCurrentWidget(aba);
            test::SalvaRetrato(*detalhe, QString::fromLatin1(nome));
        }
        EXPECT_EQ(detalhe->Q_Item_Entrada->recordCount(), 2);
        EXPECT_EQ(detalhe->Q_Titulo_Pagar->recordCount(), 2);
        EXPECT_EQ(detalhe->Q_Grid_Tributacao->recordCount(), 2);
        EXPECT_EQ(detalhe->Q_Compra->recordCount(), 1);
    });
    for (const char* sql : {"DELETE FROM tulva_mat.item_entrada WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_fin.titulo_pagar WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 8002",
                            "UPDATE tulva.config_tulva SET visualiza_numero_complemento = NULL, documento_nota_entrada = NULL, "
                            "data_sistema_custo_ne = NULL"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, AnEnergyBillShowsItsTabWithTheCompanysDefaults)
{
    banco().execute(QStringLiteral("INSERT INTO tulva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao) "
                                   "VALUES (81, '02', '07')"));
    ListaAntigas();
    QVariant ligacao, tensao;
    bool aba = false, painel = false;
    Abre(8021, [&] {
        aba = detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsEnergia));
        painel = detalhe->pnlPageControl2->isVisible();
        ligacao = console->Q_Nota_Entrada().field(QStringLiteral("CODIGO_TIPO_LIGACAO")).value();
        tensao = console->Q_Nota_Entrada().field(QStringLiteral("CODIGO_GRUPO_TENSAO")).value();
        // The energy tab with the company's defaults, for its picture.
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->width() == 1280 && detalhe->height() == 800; })) << detalhe->width();
        detalhe->PageControl2->setCurrentWidget(detalhe->tbsEnergia);
        test::SalvaRetrato(*detalhe->pnlPageControl2, u"detalhe-nota-entrada-energia.png"_s);
    });
    EXPECT_TRUE(aba);
    EXPECT_TRUE(painel);
    EXPECT_EQ(ligacao.toString(), QStringLiteral("02"));
    EXPECT_EQ(tensao.toString(), QStringLiteral("07"));
    // The defaults only fill the row: nothing is written unless the note is saved.
    EXPECT_TRUE(banco().scalar(QStringLiteral("SELECT codigo_tipo_ligacao FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8021"))
                    .isNull());
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.parametro_materiais WHERE codigo_empresa = 81"));
}

TEST_F(DetalheEntrada, EachKindOfNoteOpensWithWhatItsKindShows)
{
    // In the country whose note numbers the list masks, so that the foreign issuer's loses it.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = 5860"));
    console->Q_ConfigTulva().close();
    console->Q_ConfigTulva().open();
    ListaAntigas();
    struct Caso {
        int nota;
        bool energia, cartaFrete, mascara, contrato, boletim;
    };
    // 8021 an electricity bill, 8022 a CT-e with its freight letter, 8023 of a foreign issuer
    // (its number without the mask), 8024 under an expense contract, 8025 asking for the bulletin.
    // The foreign issuer's comes last: the number's format it clears stays off the list's field.
    const Caso casos[] = {
        {8021, true, false, true, true, false},  {8022, false, true, true, true, false}, {8024, false, false, true, true, false},
        {8025, false, false, true, true, true}, {8023, false, false, false, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre(c.nota, [&] {
            EXPECT_EQ(detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsEnergia)), c.energia);
            EXPECT_EQ(!detalhe->gbCartaFrete->isHidden(), c.cartaFrete);
            const platform::Field& numero = console->Q_Nota_Entrada().field(QStringLiteral("NOTA_ENTRADA"));
            EXPECT_EQ(!numero.displayFormat.isEmpty(), c.mascara);
            EXPECT_EQ(numero.editMask, numero.displayFormat);
            EXPECT_EQ(detalhe->DBEdit4->inputMask().isEmpty(), !c.mascara);
            EXPECT_EQ(detalhe->grbContratoDespesas->isEnabled(), c.contrato);
            EXPECT_EQ(detalhe->SpeedButton8->isEnabled(), c.boletim);
            EXPECT_EQ(detalhe->contrato_despesa, c.nota == 8024 ? 1 : 0);
            EXPECT_EQ(detalhe->solicita_boletim_ocorrencia, c.nota == 8025 ? 1 : 0);
        });
    }
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = NULL"));
}

TEST_F(DetalheEntrada, TheCountryThatSaysIvaNamesItsTaxesSo)
{
    for (const auto& [pais, legenda] : {std::pair{1058, " ICMS/IPI/PIS/COFINS/ISS "}, std::pair{5860, "IVA"}}) {
        SCOPED_TRACE(pais);
        banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = :p"), {{QStringLiteral("p"), pais}});
        console->Q_ConfigTulva().close();
        console->Q_ConfigTulva().open();
        QString titulo;
        Abre(8001, [&] { titulo = detalhe->GrIcmsIpi->title(); });
        EXPECT_EQ(titulo.trimmed(), QString::fromUtf8(legenda).trimmed());
    }
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET codigo_pais_empresa = NULL"));
}

TEST_F(DetalheEntrada, TheCategoryShapesTheCommissionRequesterAndBulletinPanels)
{
    struct Caso {
        const char* flags;
        bool workflow;
        bool contaAgente, fechamento;
        const char* legenda;
        bool solicitante, boletim;
    };
    const Caso casos[] = {
        {"valida_comissao = 1", false, true, false, "", false, false},
        {"valida_comissao_compra = 1", false, false, true, "Fechamento Comissão Compra", false, false},
        {"valida_fechamento_frete_compra = 1", false, false, true, "Fechamento Frete Compra", false, false},
        {"obrigatorio_ordem_compra = 0", true, false, false, "", true, false},
        {"obrigatorio_ordem_compra = 0, contrato_despesa = 1", true, false, false, "", false, false},
        {"solicitar_boletim_ocorrencia = 1", true, false, false, "", false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.flags);
        banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET ") + QString::fromUtf8(c.flags)
                        + QStringLiteral(" WHERE numero = 8101"));
        if (c.workflow)
            banco().execute(QStringLiteral("INSERT INTO tulva_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo) VALUES (81, 1, 1)"));
        Abre(8001, [&] {
            EXPECT_EQ(!detalhe->PnlContaCorrente->isHidden(), c.contaAgente);
            EXPECT_EQ(!detalhe->Pnl_FechamentoComissaEntidade->isHidden(), c.fechamento);
            if (c.fechamento) { EXPECT_EQ(detalhe->Pnl_FechamentoComissaEntidade->title(), QString::fromUtf8(c.legenda)); }
            EXPECT_EQ(!detalhe->panel_Solicitante->isHidden(), c.solicitante);
            EXPECT_EQ(detalhe->SpeedButton8->isEnabled(), c.boletim);
            EXPECT_EQ(detalhe->SpeedButton9->isEnabled(), c.boletim);
        });
        banco().execute(QStringLiteral(R"(
            UPDATE tulva_mat.categoria_nota_entrada
               SET valida_comissao = NULL, valida_comissao_compra = NULL, valida_fechamento_frete_compra = NULL,
                   obrigatorio_ordem_compra = NULL, contrato_despesa = NULL, solicitar_boletim_ocorrencia = NULL
             WHERE numero = 8101)"));
        banco().execute(QStringLiteral("DELETE FROM tulva_ger.grupo_workflow WHERE id_grupo_workflow = 81"));
    }
}

TEST_F(DetalheEntrada, ANoteAnImportWroteUnderAnExpenseContractTakesTheImportsTitle)
{
    banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET contrato_despesa = 1 WHERE numero = 8101"));
    // The import wrote the note under its contract; the contract has no open instalment of that
    // number, so the instalment's check leaves the import's title as it is.
    banco().execute(QStringLiteral("INSERT INTO tulva_fin.contrato (id_contrato, descricao, codigo_fornecedor) "
                                   "VALUES (8001, 'Contrato da importação', 4081)"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET id_contrato = 8001 WHERE sequencial_nota_entrada = 8001"));
    console->v_numero_titulo = QStringLiteral("CT-2026/7");
    for (const bool importada : {false, true}) {
        SCOPED_TRACE(importada);
        entry_notes::NotaGeradaPorXML = importada;
        QString titulo;
        Abre(8001, [&] { titulo = console->Q_Nota_Entrada().field(QStringLiteral("NUMERO_TITULO")).asString(); });
        EXPECT_EQ(titulo, importada ? QStringLiteral("CT-2026/7") : QString());
    }
    entry_notes::NotaGeradaPorXML = false;
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET id_contrato = NULL WHERE sequencial_nota_entrada = 8001"));
    banco().execute(QStringLiteral("DELETE FROM tulva_fin.contrato WHERE id_contrato = 8001"));
    banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET contrato_despesa = NULL WHERE numero = 8101"));
}

TEST_F(DetalheEntrada, TheRelatedDocumentsTabListsEachKindAndLocksTheKindOnceItHoldsAny)
{
    // Categories of hand-typed notes, so that the enable rule leaves the tab open; 8001 refers to
    // the entry note 8003, to an outgoing note no longer held and to a CT-e typed by hand.
    const char* const preparo[] = {
        "UPDATE tulva_mat.categoria_nota_entrada SET permitir_digitacao_manual = '1' WHERE numero = 8101",
        "UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NE', rateio_manual = 1 WHERE sequencial_nota_entrada = 8001",
        "UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NE', rateio_manual = 0 WHERE sequencial_nota_entrada IN (8002, 8007)",
        "UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = 'NS', rateio_manual = 1 WHERE sequencial_nota_entrada = 8004",
        "INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
        "nota_entrada_relacionada, nota_saida_relacionada, especie, serie, numero_documento, chave_acesso, valor_documento, "
        "valor_rateio, id_cte) VALUES "
        "(80011, 8001, 'E', 8003, NULL, NULL, NULL, NULL, NULL, NULL, 100.00, NULL), "
        "(80012, 8001, 'S', NULL, 999801, NULL, '2', 9801, NULL, 75.00, 50.00, NULL), "
        "(80013, 8001, 'C', NULL, NULL, 'CTE', '1', 2016, NULL, 1850.00, 100.00, 8016)",
    };
    for (const char* sql : preparo) banco().execute(QString::fromUtf8(sql));
    const platform::Result origem = banco().exec(
        QStringLiteral("SELECT especie, serie, nota_entrada, valor_total FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8003"));
    ListaAntigas();

    struct Caso {
        int nota;
        bool tipo, rateioVisivel, rateio, coluna, grade;
        QStringList linhas;
    };
    const Caso casos[] = {
        {8001, false, true, false, true, true, {QStringLiteral("Entrada"), QStringLiteral("nfe não encontrada"), QStringLiteral("CT-e")}},
        {8002, true, true, true, false, true, {}},
        {8004, true, false, false, true, true, {}},
        // A closed note's tab is locked whatever its documents.
        {8007, false, true, false, false, false, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre(c.nota, [&] {
            EXPECT_EQ(detalhe->dbcomboTipo->isEnabled(), c.tipo);
            EXPECT_EQ(!detalhe->checkRateioManual->isHidden(), c.rateioVisivel);
            EXPECT_EQ(detalhe->checkRateioManual->isEnabled(), c.rateio);
            EXPECT_EQ(detalhe->view_DocRelacionados->columnOfField(QStringLiteral("VALOR_RATEIO")) >= 0, c.coluna);
            EXPECT_EQ(detalhe->view_DocRelacionados->isEnabled(), c.grade);
            platform::Query& d = *detalhe->q_DocumentosRelacionados;
            QStringList linhas;
            for (d.first(); !d.eof(); d.next()) linhas << d.field(QStringLiteral("TIPO_DOCUMENTO")).asString();
            EXPECT_EQ(linhas, c.linhas);
            if (c.nota != 8001) return;
            // The related entry note as the seed holds it, with its supplier; the others as typed.
            ASSERT_TRUE(d.locate(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"), 80011));
            EXPECT_EQ(d.field(QStringLiteral("ESPECIE")).asString(), origem.value(0, 0).toString());
            EXPECT_EQ(d.field(QStringLiteral("SERIE")).asString(), origem.value(0, 1).toString());
            EXPECT_EQ(d.field(QStringLiteral("NUMERO_DOCUMENTO")).asInteger(), origem.value(0, 2).toInt());
            EXPECT_DOUBLE_EQ(d.field(QStringLiteral("VALOR_TOTAL")).asFloat(), origem.value(0, 3).toDouble());
            EXPECT_EQ(d.field(QStringLiteral("CLIENTE_FORNECEDOR")).asString(), QStringLiteral("Insumos Pantanal Ltda"));
            ASSERT_TRUE(d.locate(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"), 80012));
            EXPECT_EQ(d.field(QStringLiteral("NUMERO_DOCUMENTO")).asInteger(), 9801);
            EXPECT_DOUBLE_EQ(d.field(QStringLiteral("VALOR_TOTAL")).asFloat(), 75.0);
            ASSERT_TRUE(d.locate(QStringLiteral("ID_NOTA_ENTRADA_DOCUMENTOS"), 80013));
            EXPECT_EQ(d.field(QStringLiteral("ID_CTE")).asInteger(), 8016);
            EXPECT_DOUBLE_EQ(d.field(QStringLiteral("VALOR_RATEIO")).asFloat(), 100.0);
        });
    }
    for (const char* sql : {"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8001",
                            "UPDATE tulva_mat.nota_entrada SET tipo_documentos_relacionados = NULL, rateio_manual = NULL "
                            "WHERE sequencial_nota_entrada IN (8001, 8002, 8004, 8007)",
                            "UPDATE tulva_mat.categoria_nota_entrada SET permitir_digitacao_manual = NULL WHERE numero = 8101"})
        banco().execute(QString::fromUtf8(sql));
}

// The related documents' freight and the producer notes of a cattle purchase, on 8001: the entry
// note 8003, whose delivered order 2026/8401 carries 12.50 and 7.50 of freight on its items; an
// outgoing note whose order has 33.00 of freight to pay; a producer note whose cattle receipt carried
// 450.00 of freight, one whose cattle have no receipt yet, and one the database does not hold.
TEST_F(DetalheEntrada, TheRelatedDocumentsCarryTheirOrdersFreightAndTheProducerNotesTheirReceipts)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
        "VALUES (8003, 2026, 8401)",
        "INSERT INTO tulva_mat.item_compra (ano_ordem_compra, numero_ordem_compra, sequencial_item, codigo_material, frete) "
        "VALUES (2026, 8401, 1, 1, 12.50), (2026, 8401, 2, 1, 7.50)",
        "INSERT INTO tulva_ven.pedido (sequencial_pedido, valor_frete_pagar) VALUES (998801, 33.00)",
        "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, serie, nota_saida, valor_total_nota, sequencial_pedido) "
        "VALUES (998801, '2', 9881, 300.00, 998801)",
        "INSERT INTO tulva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, valor_frete) VALUES (80011, 80011, 450.00)",
        "INSERT INTO tulva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero, data_emissao, valor_total, "
        "id_recebimento_gado) VALUES (80011, 80011, 5501, timestamp '2026-12-02', 9000.00, 80011), "
        "(80012, 80012, 5502, timestamp '2026-12-03', 4000.00, NULL)",
        "INSERT INTO tulva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
        "nota_entrada_relacionada, nota_saida_relacionada, id_nota_fiscal_produtor) VALUES "
        "(80021, 8001, 'E', 8003, NULL, NULL), (80022, 8001, 'S', NULL, 998801, NULL), (80023, 8001, 'R', NULL, NULL, 80011), "
        "(80024, 8001, 'R', NULL, NULL, 80012), (80025, 8001, 'R', NULL, NULL, 99999)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    QStringList linhas;
    Abre(8001, [&] {
        platform::Query& d = *detalhe->q_DocumentosRelacionados;
        for (d.first(); !d.eof(); d.next()) {
            const auto texto = [&](const char* c) {
                const platform::Field& f = d.field(QString::fromLatin1(c));
                return f.isNull() ? u"-"_s : f.asString();
            };
            linhas << QStringList{texto("ID_NOTA_ENTRADA_DOCUMENTOS"), texto("TIPO_DOCUMENTO"), texto("NUMERO_DOCUMENTO"),
                                  texto("VALOR_FRETE")}
                          .join(u' ');
        }
    });
    const double freteOrdens =
        banco().scalar(QStringLiteral("SELECT sum(frete) FROM tulva_mat.item_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 8401"))
            .toDouble();
    EXPECT_EQ(linhas, QStringList({u"80021 Entrada 1003 "_s + QString::number(freteOrdens), u"80022 Saída 9881 33"_s,
                                   u"80023 Recebimento 5501 450"_s,
                                   u"80024 Recebimento 5502 -"_s, u"80025 NFP não encontrada - -"_s}));
    for (const char* sql : {"DELETE FROM tulva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8001",
                            "DELETE FROM tulva_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor IN (80011, 80012)",
                            "DELETE FROM tulva_pec.recebimento_gado WHERE id_recebimento_gado = 80011",
                            "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 998801",
                            "DELETE FROM tulva_ven.pedido WHERE sequencial_pedido = 998801",
                            "DELETE FROM tulva_mat.item_compra WHERE ano_ordem_compra = 2026 AND numero_ordem_compra = 8401",
                            "DELETE FROM tulva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = 8003"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, TheReturnBulletinsListAndTheRefundRuleLocksForACardPaidOrder)
{
    // Two orders returned to note 8025, one charged by card; a bulletin of each kind of return.
    const char* const preparo[] = {
        "INSERT INTO tulva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES "
        "(80251, 'CARTÃO DE CRÉDITO', 'CT'), (80252, 'BOLETO', 'CO')",
        "INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, id_especie_cobranca) VALUES "
        "(80251, 9251, 80251), (80252, 9252, 80252)",
        "INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, sequencial_pedido) VALUES "
        "(80251, 7251, '1', 80251), (80252, 7252, '1', 80252), (80253, 7253, '1', NULL)",
        "INSERT INTO tulva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada, "
        "operacao, opcao_devolucao, recepcao_fisica, devolucao_integral, sequencial_nota_saida, data_boletim) VALUES "
        "(80251, 80252, 8025, 'D', 'P', 1, 1, NULL, timestamp '2026-12-02'), "
        "(80252, 80252, 8025, 'D', 'C', 0, 0, 80253, timestamp '2026-12-03'), "
        "(80253, 80252, 8025, 'R', 'P', 0, 0, NULL, timestamp '2026-12-04'), "
        "(80254, 80251, 8007, 'D', 'P', 0, 1, NULL, timestamp '2026-12-05')",
    };
    for (const char* sql : preparo) banco().execute(QString::fromUtf8(sql));
    ListaAntigas();
    // The category's exit shows the refund rule for the new financial return.
    detalhe->GRB_RegraFinanceira->show();

    struct Linha {
        int boletim;
        const char* recepcao;
        int notaSaida;
        const char* tipo;
    };
    // Through the order, or the bulletin's own outgoing note for option "C"; operation "R" aside.
    const QList<Linha> linhas8025 = {{80251, "Sim", 7252, "Integral"}, {80252, "Não", 7253, "Parcial"}};
    const auto confere = [&](const QList<Linha>& esperadas) {
        platform::Query& bo = *detalhe->Q_BO;
        ASSERT_EQ(bo.recordCount(), esperadas.size());
        int i = 0;
        for (bo.first(); !bo.eof(); bo.next(), ++i) {
            SCOPED_TRACE(esperadas[i].boletim);
            EXPECT_EQ(bo.field(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).asInteger(), esperadas[i].boletim);
            EXPECT_EQ(bo.field(QStringLiteral("DESC_RECEPCAO_FISICA")).asString(), QString::fromUtf8(esperadas[i].recepcao));
            EXPECT_EQ(bo.field(QStringLiteral("NOTA_SAIDA")).asInteger(), esperadas[i].notaSaida);
            EXPECT_EQ(bo.field(QStringLiteral("TIPO_DEVOLUCAO")).asString(), QString::fromLatin1(esperadas[i].tipo));
        }
    };
    const auto caso = [&](int nota, bool habilitada, const QList<Linha>& esperadas) {
        SCOPED_TRACE(nota);
        Abre(nota, [&] {
            confere(esperadas);
            EXPECT_EQ(detalhe->cxDB_RegraFinanceira->isEnabled(), habilitada);
        });
    };
    // Boleto orders only: the rule is chosen.
    caso(8025, true, linhas8025);
    // One bulletin returns a card-paid order: the rule stays as the card's refund settles it.
    banco().execute(QStringLiteral("UPDATE tulva_ven.boletim_ocorrencia_dev SET sequencial_pedido = 80251 WHERE id_boletim_ocorrencia_dev = 80252"));
    caso(8025, false, {{80251, "Sim", 7252, "Integral"}, {80252, "Não", 7253, "Parcial"}});
    // A closed note keeps the rule it was closed with, card or not.
    caso(8007, false, {{80254, "Não", 7251, "Integral"}});
    banco().execute(QStringLiteral("UPDATE tulva_ven.pedido SET id_especie_cobranca = 80252 WHERE sequencial_pedido = 80251"));
    caso(8007, false, {{80254, "Não", 7251, "Integral"}});

    detalhe->GRB_RegraFinanceira->hide();
    for (const char* sql : {"DELETE FROM tulva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev BETWEEN 80251 AND 80254",
                            "DELETE FROM tulva_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 80251 AND 80253",
                            "DELETE FROM tulva_ven.pedido WHERE sequencial_pedido IN (80251, 80252)",
                            "DELETE FROM tulva_fin.especie_cobranca WHERE id_especie_cobranca IN (80251, 80252)"})
        banco().execute(QString::fromUtf8(sql));
}

TEST_F(DetalheEntrada, ACteShowsItsFreightLetterAndTheFuellingOrdersItPays)
{
    ListaAntigas();
    Abre(8022, [&] {
        platform::Query& carta = *detalhe->Q_CartaFrete;
        ASSERT_TRUE(carta.active());
        ASSERT_EQ(carta.recordCount(), 1);
        // The letter's number is the CT-e's series and number: series 1, CT-e 2022.
        EXPECT_EQ(carta.field(QStringLiteral("NUMERO_CARTA_FRETE")).asInteger(), 12022);
        EXPECT_EQ(carta.field(QStringLiteral("NUMERO_CTE")).asInteger(), 2022);
        EXPECT_EQ(carta.field(QStringLiteral("CHAVE_CARTA_FRETE")).asInteger(), 80221);
        EXPECT_EQ(carta.field(QStringLiteral("VALOR_CARTA_FRETE")).displayText(), QStringLiteral("512,50"));
        EXPECT_EQ(carta.field(QStringLiteral("VALOR_CTE")).displayText(), QStringLiteral("640,00"));
        EXPECT_EQ(carta.field(QStringLiteral("EMPRESA_CTE")).asString(), QStringLiteral("81 - Frigorífico Entrada Ltda"));
        // The orders the note pays, not the trip's unpaid one, by their number.
        platform::Query& ordens = *detalhe->Q_OrdemAbastecimento;
        QStringList numeros;
        for (ordens.first(); !ordens.eof(); ordens.next()) {
            numeros << ordens.field(QStringLiteral("CODIGO_ORDEM_ABASTECIMENTO")).displayText();
            EXPECT_EQ(ordens.field(QStringLiteral("DATA_EMISSAO")).asDateTime().date(), QDate(2026, 11, 20));
        }
        EXPECT_EQ(numeros, (QStringList{QStringLiteral("00221"), QStringLiteral("00222")}));
    });
    // A note without a letter closes the letter's query.
    Abre(8021, [&] {
        EXPECT_FALSE(detalhe->Q_CartaFrete->active());
        EXPECT_TRUE(detalhe->gbCartaFrete->isHidden());
        EXPECT_TRUE(detalhe->Q_OrdemAbastecimento->isEmpty());
    });
}

// A tax line's observation by CFOP, tax type, treatment and company: a company's own text, one
// without company for every company, nothing for another treatment; the category's demand that
// purchase orders be issued before the note, from its stored flag.
TEST_F(DetalheEntrada, TheTaxObservationAndThePurchaseOrderIssueDemandComeFromTheirStoredRows)
{
    banco().execute(QStringLiteral(
        "INSERT INTO tulva_mat.observacao_imposto (sequencial_observacao_imposto, sequencial_natureza_operacao, "
        "codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, observacao) VALUES "
        "(81951, 1102, 1102, 1, 40, 81, 'ISENTO CONFORME RICMS ART. 6'), (81952, 1102, 1102, 1, 41, NULL, 'NAO TRIBUTADA'), "
        "(81953, 1102, 1102, 1, 40, 82, 'OUTRA EMPRESA')"));
    Abre(8003, [&] {
        const struct {
            int tributacao, empresa;
            const char* texto;
        } casos[] = {{40, 81, "ISENTO CONFORME RICMS ART. 6"}, {41, 81, "NAO TRIBUTADA"}, {41, 82, "NAO TRIBUTADA"},
                     {40, 83, ""}, {50, 81, ""}};
        for (const auto& c : casos)
            EXPECT_EQ(detalhe->Observacao_Imposto(1102, 1, c.tributacao, c.empresa), QString::fromUtf8(c.texto))
                << c.tributacao << ' ' << c.empresa;
        const QVariant categoria = console->Q_Nota_Entrada().field(QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA")).value();
        ASSERT_FALSE(categoria.isNull());
        const QVariant antes = banco().scalar(
            QStringLiteral("SELECT validar_emissao_ordem_compra FROM tulva_mat.categoria_nota_entrada WHERE numero = :c"),
            {{QStringLiteral("c"), categoria}});
        for (const auto& [valor, exige] : {std::pair<QVariant, bool>{1, true}, {0, false}, {QVariant(), false}}) {
            banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = "
                                           "CAST(:v AS numeric) WHERE numero = :c"),
                            {{QStringLiteral("v"), valor}, {QStringLiteral("c"), categoria}});
            EXPECT_EQ(detalhe->validar_emissao_compra(), exige) << valor.toString().toStdString();
        }
        banco().execute(QStringLiteral("UPDATE tulva_mat.categoria_nota_entrada SET validar_emissao_ordem_compra = "
                                       "CAST(:v AS numeric) WHERE numero = :c"),
                        {{QStringLiteral("v"), antes}, {QStringLiteral("c"), categoria}});
    });
    banco().execute(QStringLiteral("DELETE FROM tulva_mat.observacao_imposto WHERE sequencial_observacao_imposto IN (81951, 81952, 81953)"));
}

// The participant typed in the header of an open note: by code, by CNPJ, through the chooser
// (its inactive supplier refused, its cancel keeping the CNPJ), inactive and entity-less suppliers
// refused, nothing found left empty; the property, the plate's and the number's masks.
TEST_F(DetalheEntrada, TheSupplierResolvesByCodeByCnpjAndThroughTheChooser)
{
    Abre(8001, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        n.edit();
        const auto v = [&](const char* c) { return n.field(QString::fromLatin1(c)).value(); };
        const auto porCodigo = [&](const QVariant& codigo) {
            detalhe->vCGCFornecedorold = v("CODIGO_FORNECEDOR").toString();
            n.field(u"CODIGO_FORNECEDOR"_s).setValue(codigo);
            detalhe->DBEdit1Exit();
        };
        const auto porCnpj = [&](const char* cnpj) {
            detalhe->vCGCFornecedorold = v("CODIGO_FORNECEDOR").toString();
            n.field(u"CODIGO_FORNECEDOR"_s).setValue(QVariant());
            n.field(u"CGC_FORNECEDOR"_s).setValue(QString::fromLatin1(cnpj));
            detalhe->DBEdtCNPJPessoaExit();
        };
        const auto recusado = [&](const std::function<void()>& passo) -> QString {
            const qsizetype antes = roteiro.messages().size();
            EXPECT_THROW(passo(), platform::Abort);
            if (roteiro.messages().size() != antes + 1) return u"<no single message>"_s;
            return roteiro.messages().back().text;
        };

        // The rural producer by code: his name, CNPJ and state, his property open, the plate's
        // mask of a Brazilian participant and the company's number mask.
        porCodigo(4089);
        EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR").toString(), u"Antônio Prado Leme"_s);
        EXPECT_EQ(v("NOME_CLIENTE_FORNECEDOR").toString(), u"Antônio Prado Leme"_s);
        EXPECT_EQ(v("CODIGO_CLIENTE_FORNECEDOR").toInt(), 4089);
        EXPECT_EQ(v("CGC_FORNECEDOR").toString(), u"52998224725"_s);
        EXPECT_EQ(v("UF_CLIENTE_FORNECEDOR").toString(), u"MS"_s);
        EXPECT_TRUE(detalhe->DBEdit32->isEnabled());
        EXPECT_FALSE(detalhe->DBEdit32->isReadOnly());
        EXPECT_TRUE(detalhe->DBEditPlaca->inputMask().startsWith(u"AAA 9N99"_s)) << detalhe->DBEditPlaca->inputMask().toStdString();
        // The company's document mask is the number's edit mask as well as its format: the
        // number shows in every place of it, and the key in its groups.
        EXPECT_EQ(n.field(u"NOTA_ENTRADA"_s).editMask, u"000000000"_s);
        EXPECT_EQ(detalhe->DBEdit4->inputMask(), u"999999999;_"_s);
        EXPECT_EQ(detalhe->DBEdit4->displayText(), platform::formatNumber(u"000000000"_s, v("NOTA_ENTRADA").toDouble()));
        const QString chave = v("CHAVE_ACESSO_NFE").toString();
        EXPECT_EQ(chave.size(), 44);
        EXPECT_EQ(QString(detalhe->DBEdit_ChaveAcessoNFe->displayText()).remove(QRegularExpression(u"[-./]"_s)), chave);
        EXPECT_EQ(detalhe->DBEdit_ChaveAcessoNFe->displayText().mid(2, 6), u"-"_s + chave.mid(2, 4) + u"-"_s);
        // His property through its lookup: its name, and the state of its postal code's city.
        n.field(u"UF_CLIENTE_FORNECEDOR"_s).setValue(u"SP"_s);
        QStringList propriedades;
        roteiro.onModal([&](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next())
                propriedades << p.Query->field(0).asString() + u"|"_s + p.Query->field(1).asString() + u"|"_s + p.Query->field(2).asString();
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(0, 0));
            return int(QDialog::Accepted);
        });
        detalhe->b_propriedade->click();
        EXPECT_EQ(propriedades, QStringList{u"82501|283004110|Fazenda Santa Luzia"_s});
        EXPECT_EQ(v("ID_PROPRIEDADE_RURAL").toInt(), 82501);
        EXPECT_EQ(v("DESC_PROPRIEDADE_RURAL").toString(), u"Fazenda Santa Luzia"_s);
        EXPECT_EQ(v("UF_CLIENTE_FORNECEDOR").toString(), u"MS"_s);

        // A CNPJ typed beside the unchanged supplier resolves nothing: the row keeps his CNPJ.
        detalhe->vCGCFornecedorold = u"4089"_s;
        n.field(u"CGC_FORNECEDOR"_s).setValue(u"22810001000134"_s);
        detalhe->DBEdtCNPJPessoaExit();
        EXPECT_EQ(v("CODIGO_FORNECEDOR").toInt(), 4089);
        EXPECT_EQ(v("CGC_FORNECEDOR").toString(), u"52998224725"_s);

        // A single supplier by CNPJ, without property: the property cleared and closed; a foreign
        // entity takes no plate mask and the number as typed.
        porCnpj("30710001000154");
        EXPECT_EQ(v("CODIGO_FORNECEDOR").toInt(), 4084);
        EXPECT_TRUE(v("ID_PROPRIEDADE_RURAL").isNull());
        EXPECT_TRUE(v("DESC_PROPRIEDADE_RURAL").isNull());
        EXPECT_FALSE(detalhe->DBEdit32->isEnabled());
        EXPECT_TRUE(detalhe->DBEditPlaca->inputMask().isEmpty());
        EXPECT_TRUE(n.field(u"NOTA_ENTRADA"_s).displayFormat.isEmpty());
        EXPECT_TRUE(n.field(u"NOTA_ENTRADA"_s).editMask.isEmpty());
        EXPECT_TRUE(detalhe->DBEdit4->inputMask().isEmpty());

        // One CNPJ, two codes: the chooser lists both with the CNPJ bound; its inactive one is
        // refused as a single match is, its active one fills the note.
        QStringList escolhas;
        const auto escolhe = [&](int linha) {
            roteiro.onModal([&, linha](QDialog& d) {
                auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
                escolhas.clear();
                for (p.Query->first(); !p.Query->eof(); p.Query->next()) escolhas << p.Query->field(0).asString();
                if (linha < 0) return int(QDialog::Rejected);
                p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
                return int(QDialog::Accepted);
            });
        };
        escolhe(1);
        EXPECT_EQ(recusado([&] { porCnpj("22850005000120"); }),
                  u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
        EXPECT_EQ(escolhas, (QStringList{u"4085"_s, u"4086"_s}));
        escolhe(0);
        porCnpj("22850005000120");
        EXPECT_EQ(v("CODIGO_FORNECEDOR").toInt(), 4085);
        EXPECT_EQ(v("RAZAO_SOCIAL_FORNECEDOR").toString(), u"Couros Cerrado Ltda"_s);
        EXPECT_EQ(v("UF_CLIENTE_FORNECEDOR").toString(), u"GO"_s);
        EXPECT_EQ(v("CGC_FORNECEDOR").toString(), u"22850005000120"_s);
        // Cancelled after the producer: no supplier, the CNPJ typed stays, and his property and
        // plate mask go with him.
        porCodigo(4089);
        ASSERT_TRUE(detalhe->DBEdit32->isEnabled());
        ASSERT_FALSE(detalhe->DBEditPlaca->inputMask().isEmpty());
        escolhe(-1);
        porCnpj("22850005000120");
        EXPECT_TRUE(v("CODIGO_FORNECEDOR").isNull());
        EXPECT_TRUE(v("RAZAO_SOCIAL_FORNECEDOR").isNull());
        EXPECT_EQ(v("CGC_FORNECEDOR").toString(), u"22850005000120"_s);
        EXPECT_FALSE(detalhe->DBEdit32->isEnabled());
        EXPECT_TRUE(detalhe->DBEditPlaca->inputMask().isEmpty());
        EXPECT_EQ(n.field(u"NOTA_ENTRADA"_s).editMask, u"000000000"_s);

        // An inactive supplier and one without entity are refused; a code of nobody leaves the
        // pair empty without a message.
        for (int codigo : {4087, 4088})
            EXPECT_EQ(recusado([&] { porCodigo(codigo); }),
                      u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s)
                << codigo;
        const qsizetype antes = roteiro.messages().size();
        porCodigo(999999);
        EXPECT_EQ(roteiro.messages().size(), antes);
        EXPECT_TRUE(v("CODIGO_FORNECEDOR").isNull());
        EXPECT_TRUE(v("CGC_FORNECEDOR").isNull());
        EXPECT_TRUE(v("NOME_CLIENTE_FORNECEDOR").isNull());
        // The markers show over the emptied pair once neither field has the focus.
        detalhe->B_Sair->setFocus();
        detalhe->AtualizaMarcadoresParticipante();
        EXPECT_TRUE(detalhe->edtCodTransparente->isVisibleTo(detalhe));
        EXPECT_TRUE(detalhe->edtCNPJTransparente->isVisibleTo(detalhe));
        porCodigo(4081);
        EXPECT_FALSE(detalhe->edtCodTransparente->isVisibleTo(detalhe));
    });
}

// The supplier's lookup lists only suppliers of active entities, by word search; the chosen code
// runs the code's exit.
TEST_F(DetalheEntrada, TheSupplierLookupListsActiveEntitiesAndRunsTheExit)
{
    Abre(8001, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        n.edit();
        QStringList codigos;
        roteiro.onModal([&](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) codigos << p.Query->field(1).asString();
            EXPECT_TRUE(p.Panel1->isVisibleTo(&p)) << "word search";
            const int linha = codigos.indexOf(u"4083"_s);
            p.DBGrid1->setCurrentIndex(p.DBGrid1->model()->index(linha, 0));
            return int(QDialog::Accepted);
        });
        detalhe->b_fornecedor->click();
        for (const char* ativo : {"4081", "4083", "4085", "4089"}) EXPECT_TRUE(codigos.contains(QString::fromLatin1(ativo))) << ativo;
        for (const char* fora : {"4086", "4087", "4088"}) EXPECT_FALSE(codigos.contains(QString::fromLatin1(fora))) << fora;
        EXPECT_EQ(n.field(u"CODIGO_FORNECEDOR"_s).asInteger(), 4083);
        EXPECT_EQ(n.field(u"RAZAO_SOCIAL_FORNECEDOR"_s).asString(), u"Embalagens Norte Ltda"_s);
        EXPECT_EQ(n.field(u"ID_ENTIDADE"_s).asInteger(), 8183);
        // Cancelling changes nothing.
        roteiro.onModal([](QDialog&) { return int(QDialog::Rejected); });
        detalhe->b_fornecedor->click();
        EXPECT_EQ(n.field(u"CODIGO_FORNECEDOR"_s).asInteger(), 4083);
    });
}

// A return note's customer, by code and by CNPJ; an inactive customer refused; while the window
// is being shown the customer's lookup does nothing.
TEST_F(DetalheEntrada, AReturnNotesCustomerResolvesAndAnInactiveOneIsRefused)
{
    // As an import opens one note: every situation, no period, the note's key.
    platform::Query& q = console->Q_Nota_Entrada();
    q.close();
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO", "FECHADA", "CANCELADA", "DENEGADA"})
        q.bind(QString::fromLatin1(s), u"S"_s);
    q.bind(u"ELIMINAR_FILTRO_DATA"_s, 1).bind(u"CODIGO_EMPRESA"_s, 81).bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8020);
    q.open();
    Abre(8020, [&] {
        detalhe->HabilitaFornecedorOuCliente(1);
        platform::Query& n = console->Q_Nota_Entrada();
        n.edit();
        const auto v = [&](const char* c) { return n.field(QString::fromLatin1(c)).value(); };
        n.field(u"CODIGO_CLIENTE"_s).setValue(QVariant());
        n.field(u"CGC_CLIENTE"_s).setValue(u"33810001000150"_s);
        detalhe->DBEdtCNPJPessoaExit();
        EXPECT_EQ(v("CODIGO_CLIENTE").toInt(), 981);
        EXPECT_EQ(v("RAZAO_SOCIAL_CLIENTE").toString(), u"Mercado Bom Preço Ltda"_s);
        EXPECT_EQ(v("NOME_CLIENTE_FORNECEDOR").toString(), u"Mercado Bom Preço Ltda"_s);
        EXPECT_EQ(v("UF_CLIENTE_FORNECEDOR").toString(), u"MS"_s);
        EXPECT_TRUE(v("CODIGO_FORNECEDOR").isNull());
        EXPECT_FALSE(detalhe->DBEdit32->isEnabled()) << "the customer has no property";
        const qsizetype antes = roteiro.messages().size();
        n.field(u"CODIGO_CLIENTE"_s).setValue(982);
        EXPECT_THROW(detalhe->DBEdit1Exit(), platform::Abort);
        ASSERT_EQ(roteiro.messages().size(), antes + 1);
        EXPECT_EQ(roteiro.messages().back().text,
                  u"Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s);
        // While FormShow runs the pair is being filled, not typed.
        detalhe->V_Carrega_CPF_CNPJ = false;
        n.field(u"CODIGO_CLIENTE"_s).setValue(981);
        n.field(u"RAZAO_SOCIAL_CLIENTE"_s).setValue(u"x"_s);
        detalhe->CarregaCliente();
        EXPECT_EQ(v("RAZAO_SOCIAL_CLIENTE").toString(), u"x"_s);
        detalhe->V_Carrega_CPF_CNPJ = true;
        detalhe->HabilitaFornecedorOuCliente(0);
    });
}

// The category's lookup lists the active categories, and those kept for listed users only for a
// listed user; the requester is cleared first.
TEST_F(DetalheEntrada, TheCategoryLookupListsActiveAndPermittedCategories)
{
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET ativa = 0 WHERE numero = 8106"_s);
    Abre(8002, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        n.edit();
        n.field(u"CODIGO_FUNCIONARIO"_s).setValue(7);
        QStringList categorias;
        roteiro.onModal([&](QDialog& d) {
            auto& p = static_cast<frame::TF_PesquisaGlobal&>(d);
            for (p.Query->first(); !p.Query->eof(); p.Query->next()) categorias << p.Query->field(1).asString();
            return int(QDialog::Rejected);
        });
        detalhe->DBEdit28->setEnabled(true);
        detalhe->b_categoriaClick();
        EXPECT_TRUE(n.field(u"CODIGO_FUNCIONARIO"_s).isNull());
        EXPECT_TRUE(categorias.contains(u"8101"_s));
        EXPECT_TRUE(categorias.contains(u"8103"_s)) << "kept for the session's user";
        EXPECT_FALSE(categorias.contains(u"8104"_s)) << "kept for another user";
        EXPECT_FALSE(categorias.contains(u"8106"_s)) << "inactive";
    });
    banco().execute(u"UPDATE tulva_mat.categoria_nota_entrada SET ativa = 1 WHERE numero = 8106"_s);
}

// Pictures of the header in its supplier and customer layouts and of the supplier chooser.
TEST_F(DetalheEntrada, PicturesOfTheParticipant)
{
    const auto tamanho = [&] {
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        QTRY_VERIFY(detalhe->width() == 1280 && detalhe->height() == 800);
    };
    Abre(8001, [&] {
        tamanho();
        platform::Query& n = console->Q_Nota_Entrada();
        n.edit();
        // The chooser of the head office's two codes, then the rural producer with his property.
        detalhe->vCGCFornecedorold = n.field(u"CODIGO_FORNECEDOR"_s).asString();
        n.field(u"CODIGO_FORNECEDOR"_s).setValue(QVariant());
        n.field(u"CGC_FORNECEDOR"_s).setValue(u"22850005000120"_s);
        roteiro.onModal([&](QDialog& d) {
            d.resize(760, 360);
            test::SalvaRetrato(d, u"escolha-fornecedor-cnpj.png"_s);
            return int(QDialog::Rejected);
        });
        detalhe->DBEdtCNPJPessoaExit();
        detalhe->vCGCFornecedorold = u"0"_s;
        n.field(u"CODIGO_FORNECEDOR"_s).setValue(4089);
        detalhe->DBEdit1Exit();
        n.field(u"ID_PROPRIEDADE_RURAL"_s).setValue(82501);
        detalhe->DBEdit32Exit();
        test::SalvaRetrato(*detalhe->Panel1, u"cabecalho-nota-entrada-fornecedor.png"_s);
        EXPECT_EQ(detalhe->Label1->text(), u"Fornecedor"_s);
    });
    platform::Query& q = console->Q_Nota_Entrada();
    q.close();
    for (const char* s : {"ABERTA", "DIVERGENTE", "ADVERTENCIA", "AG_ANALISE", "ANALISADO", "FECHADA", "CANCELADA", "DENEGADA"})
        q.bind(QString::fromLatin1(s), u"S"_s);
    q.bind(u"ELIMINAR_FILTRO_DATA"_s, 1).bind(u"CODIGO_EMPRESA"_s, 81).bind(u"SEQUENCIAL_NOTA_ENTRADA"_s, 8020);
    q.open();
    Abre(8020, [&] {
        tamanho();
        detalhe->HabilitaFornecedorOuCliente(1);
        platform::Query& n = console->Q_Nota_Entrada();
        n.edit();
        detalhe->DBEdit1Exit();
        test::SalvaRetrato(*detalhe->Panel1, u"cabecalho-nota-entrada-cliente.png"_s);
        EXPECT_EQ(detalhe->Label1->text(), u"Cliente"_s);
        EXPECT_EQ(n.field(u"RAZAO_SOCIAL_CLIENTE"_s).asString(), u"Mercado Bom Preço Ltda"_s);
        detalhe->HabilitaFornecedorOuCliente(0);
    });
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// Leaving the category field of a new note applies the category's rules: the contract group and
// the taller header for a contract, then a bulletin category that takes both away (the contract's
// dates no longer asked), the supply orders' group; a return note the company issues shows the
// next number of its own return notes without spending it.
TEST_F(DetalheEntrada, TheCategorysExitShowsEachKindsGroupAndANumberThatSpendsNothing)
{
    const QString contador = u"SELECT coalesce(string_agg(tipo || serie || especie || ultimo_numero, ',' ORDER BY tipo, serie, "
                             u"especie), '') FROM tulva_mat.numero_nfe WHERE codigo_empresa = 81"_s;
    const QString antes = banco().scalar(contador).toString();
    const QString esperado = banco().scalar(u"SELECT 1 + coalesce(max(ultimo_numero), 0) FROM tulva_mat.numero_nfe "
                                            u"WHERE codigo_empresa = 81 AND tipo = 'NS' AND serie = '' AND especie = ''"_s).toString();
    struct Visto {
        bool contrato = false, boletim = false, abastecimento = false, compra = false;
        int altura = 0, contratoDespesa = -1;
    };
    std::map<int, Visto> vistos;
    QVariant numero, origem;
    bool numeroTravado = false;
    QString legenda;
    roteiro.onModal([&](QDialog&) {
        platform::Query& n = console->Q_Nota_Entrada();
        n.field(u"CODIGO_EMPRESA"_s).setValue(81);
        for (int categoria : {8106, 8107, 8131, 8101}) {
            n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).setValue(categoria);
            detalhe->DBEdit28Exit(detalhe->DBEdit28);
            Visto& v = vistos[categoria];
            v.contrato = detalhe->grbContratoDespesas->isVisibleTo(detalhe);
            v.boletim = detalhe->GroupBox6->isVisibleTo(detalhe);
            v.abastecimento = detalhe->gbOrdemAbastecimento->isVisibleTo(detalhe);
            v.compra = detalhe->GroupBox1->isVisibleTo(detalhe);
            v.altura = detalhe->Panel1->height();
            v.contratoDespesa = detalhe->contrato_despesa;
        }
        // The return note the company prints.
        n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).setValue(8105);
        detalhe->DBEdit28Exit(detalhe->DBEdit28);
        numero = n.field(u"NOTA_ENTRADA"_s).value();
        origem = n.field(u"ORIGEM"_s).value();
        numeroTravado = !detalhe->DBEdit4->isEnabled() || detalhe->DBEdit4->isReadOnly();
        legenda = detalhe->Label1->text();
        detalhe->Cancela();
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    roteiro.answer(QMessageBox::Yes);
    detalhe->NovoRegistro(console->Q_Nota_Entrada());

    const struct {
        int categoria;
        bool contrato, boletim, abastecimento, compra;
        int altura, contratoDespesa;
    } casos[] = {
        {8106, true, false, false, false, 320, 1},
        {8107, false, true, false, false, 220, 0},
        {8131, false, false, true, false, 220, 0},
        {8101, false, false, false, true, 220, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        const Visto& v = vistos[c.categoria];
        EXPECT_EQ(v.contrato, c.contrato);
        EXPECT_EQ(v.boletim, c.boletim);
        EXPECT_EQ(v.abastecimento, c.abastecimento);
        EXPECT_EQ(v.compra, c.compra);
        EXPECT_EQ(v.altura, c.altura);
        EXPECT_EQ(v.contratoDespesa, c.contratoDespesa);
    }
    EXPECT_EQ(numero.toString(), esperado);
    EXPECT_EQ(origem.toString(), u"D"_s);
    EXPECT_TRUE(numeroTravado);
    EXPECT_EQ(legenda, u"Cliente"_s);
    // Showing the number spent none: the counters are as they were.
    EXPECT_EQ(banco().scalar(contador).toString(), antes);
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The energy bill 8021 through the model's exit: to 57 the transport tab shows, back to 55 it
// hides with the freight cleared, 55 to 01 keeps what the freight holds and closes the key (a paper
// note); the energy tab only for 06. Under 55's format "000" a typed 7 becomes "007" and a series
// that is not a number is refused with the save's text before any statement.
TEST_F(DetalheEntrada, TheModelsExitDrivesTheTransportEnergyAndKeyAndTheSeriesFollowsItsFormat)
{
    struct Passo {
        bool transporte = false, energia = false, chave = false;
        QVariant tipoFrete;
    };
    std::map<QString, Passo> vistos;
    QString serieFormatada, serieRecusada;
    bool recusou = false;
    QStringList mensagens;
    ListaAntigas();
    Abre(8021, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        if (n.state() != platform::DatasetState::Edit) n.edit();
        const auto aba = [this](QWidget* w) { return detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(w)); };
        const auto modelo = [&](const QString& codigo) {
            n.field(u"CODIGO_MODELO_DOCUMENTO"_s).setValue(codigo);
            detalhe->DBEdtModeloDocumentoExit();
            if (codigo == u"57") n.field(u"TIPO_FRETE"_s).setValue(u"F"_s);
            vistos[codigo + QString::number(vistos.size())] = {aba(detalhe->tbsTransporte), aba(detalhe->tbsEnergia),
                                                               detalhe->DBEdit_ChaveAcessoNFe->isEnabled()
                                                                   && !detalhe->DBEdit_ChaveAcessoNFe->isReadOnly(),
                                                               n.field(u"TIPO_FRETE"_s).value()};
        };
        for (const QString& c : {u"06"_s, u"57"_s, u"55"_s}) modelo(c);
        n.field(u"TIPO_FRETE"_s).setValue(u"C"_s);
        modelo(u"01"_s);
        modelo(u"55"_s);
        detalhe->Q_EspecieSerie->close();
        detalhe->Q_EspecieSerie->bind(u"CODIGO"_s, u"55"_s).open();
        n.field(u"SERIE"_s).setValue(u"7"_s);
        detalhe->DBEdit3Exit();
        serieFormatada = n.field(u"SERIE"_s).value().toString();
        n.field(u"SERIE"_s).setValue(u"A1"_s);
        const int antes = int(roteiro.messages().size());
        try {
            detalhe->DBEdit3Exit();
        } catch (const platform::Abort&) {
            recusou = true;
        }
        mensagens = roteiro.texts().mid(antes);
        serieRecusada = n.field(u"SERIE"_s).value().toString();
    });
    ASSERT_EQ(vistos.size(), 5u);
    const struct {
        const char* chave;
        bool transporte, energia, chaveAberta;
        const char* tipoFrete;
    } casos[] = {
        // The model unchanged leaves the transport tab as the opening left it; the seed's model 06
        // is not electronic.
        {"060", true, true, false, "<null>"},
        {"571", true, false, true, "F"},
        {"552", false, false, true, "<null>"}, // leaving 57 clears the freight
        {"013", false, false, false, "C"},     // 55 to 01 keeps it
        {"554", false, false, true, "C"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.chave);
        const Passo& v = vistos[QString::fromLatin1(c.chave)];
        EXPECT_EQ(v.transporte, c.transporte);
        EXPECT_EQ(v.energia, c.energia);
        EXPECT_EQ(v.chave, c.chaveAberta);
        EXPECT_EQ(v.tipoFrete.isNull() ? u"<null>"_s : v.tipoFrete.toString(), QString::fromLatin1(c.tipoFrete));
    }
    EXPECT_EQ(serieFormatada, u"007"_s);
    EXPECT_TRUE(recusou);
    EXPECT_EQ(mensagens, QStringList{u"Para Documento Eletrônico é Permitido Apenas Série Numérica, Por Favor Verifique!"_s});
    EXPECT_EQ(serieRecusada, u"A1"_s);
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The CT-e 8022 on its transport tab: the road-freight category fixes its freight type and
// modality (written on the change, the carrier's fields open), the freight category fixes only
// the freight type (the carrier's fields locked); the carrier typed fills its vehicle over what
// was typed and an unknown one is refused; the modality shows the plate by its flag; the town's
// description; the participant's carrier proposed, asked before it replaces the note's; leaving
// model 57 hides the tab and clears the freight, coming back applies the category's defaults.
TEST_F(DetalheEntrada, TheTransportTabFollowsTheModelAndCategoryAndACtesParticipantProposesItsCarrier)
{
    ListaAntigas();
    struct Visto {
        QString tipoFrete, modalidade;
        bool frete = false, carrier = false, modalidadeAberta = false;
    };
    std::map<int, Visto> categorias;
    QStringList avisos;
    bool recusouTransportadora = false, recusouModalidade = false, placaComAereo = true, placaSemModalidade = true;
    QString placa, razao, cidade, utilizaPlaca, perguntas;
    QVariant depoisDoNao, depoisDoSim, freteSem57, freteDe57;
    bool abaSem57 = true, abaDe57 = false;
    Abre(8022, [&] {
        platform::Query& n = console->Q_Nota_Entrada();
        if (n.state() != platform::DatasetState::Edit) n.edit();
        const auto aba = [this] { return detalhe->PageControl2->isTabVisible(detalhe->PageControl2->indexOf(detalhe->tbsTransporte)); };
        ASSERT_TRUE(aba());
        // The note's own category first: unchanged, it writes nothing.
        detalhe->DBEdit28Exit(detalhe->DBEdit28);
        EXPECT_TRUE(n.field(u"TIPO_FRETE"_s).isNull());
        for (int categoria : {8141, 8102, 8141}) {
            n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).setValue(categoria);
            detalhe->DBEdit28Exit(detalhe->DBEdit28);
            categorias[categoria] = {n.field(u"TIPO_FRETE"_s).asString(), n.field(u"CODIGO_MODALIDADE_TRANSPORTE"_s).asString(),
                                     detalhe->Pn_ModalidadeFrete->isEnabled(), detalhe->DBEdit13->isEnabled(),
                                     detalhe->Pn_ModalidadeTransporte->isEnabled()};
        }
        utilizaPlaca = n.field(u"UTILIZA_PLACA"_s).asString();
        // The carrier: an unknown code refused, a known one over the typed plate.
        n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).setValue(9999);
        const int antes = int(roteiro.messages().size());
        try {
            detalhe->DBEdit13Exit();
        } catch (const platform::Abort&) {
            recusouTransportadora = true;
        }
        n.field(u"PLACA_VEICULO"_s).setValue(u"ZZZ9Z99"_s);
        n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).setValue(8263);
        detalhe->DBEdit13Exit();
        placa = n.field(u"PLACA_VEICULO"_s).asString();
        razao = n.field(u"RAZAO_SOCIAL"_s).asString();
        // The modality without a plate hides the plate fields; cleared, they stay as they are.
        n.field(u"CODIGO_MODALIDADE_TRANSPORTE"_s).setValue(u"AER"_s);
        detalhe->DBEdit17Exit();
        placaComAereo = detalhe->DBEditPlaca->isVisibleTo(detalhe);
        n.field(u"CODIGO_MODALIDADE_TRANSPORTE"_s).setValue(QVariant());
        detalhe->DBEdit17Exit();
        placaSemModalidade = detalhe->DBEditPlaca->isVisibleTo(detalhe);
        n.field(u"CODIGO_MODALIDADE_TRANSPORTE"_s).setValue(u"XYZ"_s);
        try {
            detalhe->DBEdit17Exit();
        } catch (const platform::Abort&) {
            recusouModalidade = true;
        }
        avisos = roteiro.texts().mid(antes);
        n.field(u"CODIGO_MODALIDADE_TRANSPORTE"_s).setValue(u"ROD"_s);
        detalhe->DBEdit17Exit();
        n.field(u"ORIGEM_FRETE"_s).setValue(82611);
        detalhe->DBEdit19Exit();
        cidade = n.field(u"CID_ORIG_DESC"_s).asString();
        // The participant's carrier: No keeps the note's, Yes takes it.
        n.field(u"CODIGO_FORNECEDOR"_s).setValue(8261);
        const int antesPergunta = int(roteiro.messages().size());
        roteiro.answer(QMessageBox::No);
        detalhe->AtualizaTransportadoraParticipante();
        depoisDoNao = n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).value();
        roteiro.answer(QMessageBox::Yes);
        detalhe->AtualizaTransportadoraParticipante();
        depoisDoSim = n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).value();
        perguntas = roteiro.texts().mid(antesPergunta).join(u'|');
        placa += u'|' + n.field(u"PLACA_VEICULO"_s).asString();
        // Leaving model 57 and coming back.
        n.field(u"CODIGO_MODELO_DOCUMENTO"_s).setValue(u"55"_s);
        detalhe->DBEdtModeloDocumentoExit();
        abaSem57 = aba();
        freteSem57 = n.field(u"TIPO_FRETE"_s).value();
        n.field(u"CODIGO_MODELO_DOCUMENTO"_s).setValue(u"57"_s);
        detalhe->DBEdtModeloDocumentoExit();
        abaDe57 = aba();
        freteDe57 = n.field(u"TIPO_FRETE"_s).value();
        // The tab as the road-freight category leaves it, for its picture.
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1280, 800);
        // The window as wide as the other pictures, as tall as what this note shows asks.
        EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->width() == 1280; })) << detalhe->width();
        detalhe->PageControl2->setCurrentWidget(detalhe->tbsTransporte);
        test::SalvaRetrato(*detalhe->pnlPageControl2, u"detalhe-nota-entrada-transporte.png"_s);
    });
    const Visto& frete = categorias[8102];
    EXPECT_EQ(frete.tipoFrete, u"F"_s);
    EXPECT_FALSE(frete.frete);
    EXPECT_FALSE(frete.carrier) << "only the freight type fixed: the carrier's fields stay locked";
    EXPECT_TRUE(frete.modalidadeAberta);
    const Visto& rodoviario = categorias[8141];
    EXPECT_EQ(rodoviario.tipoFrete, u"C"_s);
    EXPECT_EQ(rodoviario.modalidade, u"ROD"_s);
    EXPECT_TRUE(rodoviario.carrier && rodoviario.modalidadeAberta);
    EXPECT_EQ(utilizaPlaca, u"1"_s);
    EXPECT_TRUE(recusouTransportadora);
    EXPECT_TRUE(recusouModalidade);
    EXPECT_EQ(avisos, (QStringList{u"Tranportadora não encontrada ou não cadastrada!"_s, u"Modalidade de Transporte não encontrada!"_s}));
    EXPECT_EQ(razao, u"Expresso Pantanal Ltda"_s);
    EXPECT_FALSE(placaComAereo);
    EXPECT_FALSE(placaSemModalidade) << "clearing the modality does not show the plate again";
    EXPECT_EQ(cidade, u"Campo Grande"_s);
    EXPECT_EQ(depoisDoNao.toInt(), 8263);
    EXPECT_EQ(depoisDoSim.toInt(), 8262);
    EXPECT_EQ(perguntas, u"Deseja alterar a Transportadora da aba de Transporte ?|Deseja alterar a Transportadora da aba de Transporte ?"_s);
    EXPECT_EQ(placa, u"FRT4E56|QAB1C23"_s);
    EXPECT_FALSE(abaSem57);
    EXPECT_TRUE(freteSem57.isNull());
    EXPECT_TRUE(abaDe57);
    EXPECT_EQ(freteDe57.toString(), u"C"_s);
}

// A new CT-e of the road-freight category: its participant's carrier is set without a question;
// a participant of 0 takes it away.
TEST_F(DetalheEntrada, ANewCtesParticipantSetsItsCarrierAndNoParticipantClearsIt)
{
    QVariant proposta, semParticipante, razao;
    int perguntas = -1;
    roteiro.onModal([&](QDialog&) {
        platform::Query& n = console->Q_Nota_Entrada();
        n.field(u"CODIGO_EMPRESA"_s).setValue(81);
        n.field(u"SEQUENCIAL_CATEGORIA_ENTRADA"_s).setValue(8141);
        detalhe->DBEdit28Exit(detalhe->DBEdit28);
        n.field(u"CODIGO_MODELO_DOCUMENTO"_s).setValue(u"57"_s);
        detalhe->DBEdtModeloDocumentoExit();
        const int antes = int(roteiro.messages().size());
        n.field(u"CODIGO_FORNECEDOR"_s).setValue(8261);
        detalhe->AtualizaTransportadoraParticipante();
        proposta = n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).value();
        razao = n.field(u"RAZAO_SOCIAL"_s).value();
        perguntas = int(roteiro.messages().size()) - antes;
        detalhe->v_codigo_fornecedor_old = 8261;
        n.field(u"CODIGO_FORNECEDOR"_s).setValue(0);
        detalhe->AtualizaTransportadoraParticipante();
        semParticipante = n.field(u"SEQUENCIAL_TRANSPORTADORA"_s).value();
        detalhe->Cancela();
        detalhe->B_Sair->click();
        return QDialog::Rejected;
    });
    roteiro.answer(QMessageBox::Yes);
    detalhe->NovoRegistro(console->Q_Nota_Entrada());
    EXPECT_EQ(proposta.toInt(), 8262);
    EXPECT_EQ(razao.toString(), u"Rodoviário Cerrado Ltda"_s);
    EXPECT_EQ(perguntas, 0);
    EXPECT_TRUE(semParticipante.isNull());
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// "Processar" on 8004: its automatic lines (origin "A" and none) give way to the summary of its
// items per CFOP, tax type and treatment (the ICMS of two rates at 12% and 7% under one CFOP, the
// treatment of the item's ICMS situation), the line typed by hand stays; run again it gives the
// same lines. A regeneration that fails leaves the lines the note had, the typed one among them.
TEST_F(DetalheEntrada, ProcessingKeepsTheTypedTaxLinesAndAFailingRegenerationLeavesTheOldOnes)
{
    const char* const fixture[] = {
        "INSERT INTO tulva_fis.situacao_tributaria (codigo, descricao, codigo_tipo_tributacao) VALUES ('824', 'Isenta', 2)",
        "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, valor_total, "
        "sequencial_item_entrada, codigo_natureza_operacao, icms, base_calculo_icms, valor_icms_nfe, situacao_icms, aliquota_cofins, "
        "base_calculo_cofins, valor_cofins_nfe) VALUES "
        "(8004, 1, 1, 1, 100.00, 80461, 1102, 12, 100.00, 12.00, NULL, 7.6, 100.00, 7.60), "
        "(8004, 1, 1, 1, 50.00, 80462, 1102, 7, 50.00, 3.50, NULL, NULL, NULL, NULL), "
        "(8004, 1, 1, 1, 30.00, 80463, 1102, 0, 30.00, 0.00, '824', NULL, NULL, NULL), "
        "(8004, 1, 1, 1, 20.00, 80464, 2102, 12, 20.00, 2.40, NULL, NULL, NULL, NULL)",
        "INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
        "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
        "(80465, 8004, 1, 1102, 1.00, 12, 0.12, 'A'), (80466, 8004, 6, 1102, 10.00, 1.5, 0.15, 'M'), "
        "(80467, 8004, 2, 5102, 9.00, 10, 0.90, NULL)"};
    for (const char* sql : fixture) banco().execute(QString::fromUtf8(sql));
    const QString linhas = u"SELECT string_agg(concat_ws('/', codigo_natureza_operacao, codigo_tipo_imposto, codigo_tipo_tributacao, "
                           u"base_calculo, aliquota, imposto_creditado, coalesce(origem, '-')), ' ' ORDER BY codigo_natureza_operacao, "
                           u"codigo_tipo_imposto, codigo_tipo_tributacao) FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004"_s;
    const QString esperadas = u"1102.0/1/1/150.00/10.33/15.50/A 1102.0/1/2/30.00/0.00/0.00/A 1102.0/4/1/100.00/7.60/7.60/A "
                              u"1102.0/6/1/10.00/1.50/0.15/M 2102.0/1/1/20.00/12.00/2.40/A"_s;
    QString primeira, segunda, depoisDaFalha;
    int linhasNaGrade = -1;
    bool falhou = false;
    Abre(8004, [&] {
        detalhe->b_gera_tributacaoClick();
        primeira = banco().scalar(linhas).toString();
        linhasNaGrade = detalhe->Q_Grid_Tributacao->recordCount();
        detalhe->b_gera_tributacaoClick();
        segunda = banco().scalar(linhas).toString();
        // An item's ISS base the summary's column cannot hold makes the regeneration fail after
        // the delete.
        banco().execute(u"INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, "
                        u"codigo_almoxarifado, sequencial_item_entrada, codigo_natureza_operacao, base_calculo_iss, aliquota_iss, "
                        u"valor_iss) VALUES (8004, 1, 1, 1, 80468, 1933, 100000000000000, 2, 1)"_s);
        try {
            detalhe->b_gera_tributacaoClick();
        } catch (const std::exception&) {
            falhou = true;
        }
        banco().execute(u"DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 80468"_s);
        depoisDaFalha = banco().scalar(linhas).toString();
    });
    EXPECT_EQ(primeira, esperadas);
    EXPECT_EQ(segunda, esperadas);
    EXPECT_TRUE(falhou);
    EXPECT_EQ(depoisDaFalha, esperadas);
    // The grid shows them again: the ICMS, IPI, PIS, COFINS and ISS lines.
    EXPECT_EQ(linhasNaGrade, 4);
    for (const char* sql : {"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada BETWEEN 80461 AND 80464",
                            "DELETE FROM tulva_fis.situacao_tributaria WHERE codigo = '824'"})
        banco().execute(QString::fromUtf8(sql));
}

// Deleting a tax line: on a note without lines a warning and nothing asked; with two lines, No
// keeps both and Yes deletes the current one from the table, the grid shown again without it.
TEST_F(DetalheEntrada, DeletingATaxLineWarnsOnAnEmptyGridAndDeletesTheCurrentLineOnYesOnly)
{
    const QString linhas = u"SELECT string_agg(sequencial_tributacao_entrada::text, ' ' ORDER BY sequencial_tributacao_entrada) "
                           u"FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004"_s;
    QList<platform::MessageRequest> vazia, perguntas;
    QString depoisDoNao, depoisDoSim, apagada;
    int naGrade = -1;
    Abre(8004, [&] {
        int antes = int(roteiro.messages().size());
        detalhe->b_exclui_tributacaoClick();
        vazia = roteiro.messages().mid(antes);
        banco().execute(u"INSERT INTO tulva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, "
                        u"codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, "
                        u"imposto_creditado, origem) VALUES (80471, 8004, 1, 1, 1102, 100.00, 12, 12.00, 'M'), "
                        u"(80472, 8004, 2, 1, 1102, 100.00, 10, 10.00, 'A')"_s);
        detalhe->Q_Grid_Tributacao->close();
        detalhe->Q_Grid_Tributacao->open();
        antes = int(roteiro.messages().size());
        roteiro.answer(QMessageBox::No);
        detalhe->b_exclui_tributacaoClick();
        depoisDoNao = banco().scalar(linhas).toString();
        apagada = detalhe->Q_Grid_Tributacao->field(u"SEQUENCIAL_TRIBUTACAO_ENTRADA"_s).asString();
        roteiro.answer(QMessageBox::Yes);
        detalhe->b_exclui_tributacaoClick();
        perguntas = roteiro.messages().mid(antes);
        depoisDoSim = banco().scalar(linhas).toString();
        naGrade = detalhe->Q_Grid_Tributacao->recordCount();
    });
    ASSERT_EQ(vazia.size(), 1);
    EXPECT_EQ(vazia[0].text, u"Não existe Tributação gerada para ser removida!"_s);
    EXPECT_EQ(vazia[0].title(), u".:: Advertência ::."_s);
    EXPECT_EQ(vazia[0].icon, QMessageBox::Warning);
    ASSERT_EQ(perguntas.size(), 2);
    for (const auto& m : perguntas) EXPECT_EQ(m.text, u"Deseja excluir registro?"_s);
    EXPECT_EQ(depoisDoNao, u"80471 80472"_s);
    ASSERT_TRUE(apagada == u"80471"_s || apagada == u"80472"_s) << apagada.toStdString();
    EXPECT_EQ(depoisDoSim, apagada == u"80471"_s ? u"80472"_s : u"80471"_s);
    EXPECT_EQ(naGrade, 1);
    banco().execute(u"DELETE FROM tulva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 8004"_s);
}

} // namespace
} // namespace tulva::test

namespace tulva::test {
namespace {

// The related note by its typed number, from the related-documents row: an entry note of the
// seed, the note being edited, a cancelled one, one not there, two that match; an outgoing note
// typed without series or species matches any, with another series none. The NF-e's situation of
// an entry note, "D" without one.
TEST_F(DetalheEntrada, TheRelatedNoteIsFoundByItsNumberOrRefusedWithItsMessageAndTheNfesSituationRead)
{
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, situacao, especie, serie, "
                    u"nota_entrada, codigo_fornecedor, sequencial_categoria_entrada, data_entrada) "
                    u"VALUES (8099, 81, 'M', 'A', 'NFE', '1', 1002, 4081, 8101, current_date)"_s);
    struct Caso {
        const char* nome;
        entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo::TTipo_Nota tipo;
        QVariant numero, serie, especie;
        double chave;
        const char* mensagem;
    };
    using T = entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo::TTipo_Nota;
    const Caso casos[] = {
        {"an entry note", T::tn_Entrada, 1003, u"1"_s, u"NFE"_s, 8003, nullptr},
        {"itself", T::tn_Entrada, 1001, u"1"_s, u"NFE"_s, -1,
         "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"},
        {"cancelled", T::tn_Entrada, 1005, u"1"_s, u"NFE"_s, -1, "Operação não permitida! Nota Fiscal Cancelada ou Denegada!"},
        {"none", T::tn_Entrada, 9999, u"1"_s, u"NFE"_s, -1,
         "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
        {"two", T::tn_Entrada, 1002, u"1"_s, u"NFE"_s, -1,
         "Existe mais de uma nota de entrada cadastrada com os parametros informados. \nPor favor, localize a nota desejada "
         "pelo botão de pesquisa!"},
        {"outgoing, any series", T::tn_Saida, 7823, QVariant(), QVariant(), 82301, nullptr},
        {"outgoing, another series", T::tn_Saida, 7823, u"2"_s, QVariant(), -1,
         "A nota de saída informada não foi localizada. Por favor, verifique os dados!"},
    };
    QStringList falhas;
    QString comNfe, semNfe;
    Abre(8001, [&] {
        platform::Query& d = *detalhe->q_DocumentosRelacionados;
        d.append();
        for (const Caso& c : casos) {
            d.field(u"NUMERO_DOCUMENTO"_s).setValue(c.numero);
            d.field(u"SERIE"_s).setValue(c.serie);
            d.field(u"ESPECIE"_s).setValue(c.especie);
            const int antes = int(roteiro.messages().size());
            const double chave = detalhe->sequencial_nota(c.tipo);
            const QStringList textos = roteiro.texts().mid(antes);
            const QStringList esperados = c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
            if (chave != c.chave || textos != esperados)
                falhas << QString::fromLatin1(c.nome) + u": "_s + QString::number(chave) + u" "_s + textos.join(u'|');
        }
        d.cancel();
        comNfe = detalhe->retornaSituacaoNfe(8020);
        semNfe = detalhe->retornaSituacaoNfe(8001);
    });
    EXPECT_TRUE(falhas.isEmpty()) << falhas.join(u'\n').toStdString();
    EXPECT_EQ(comNfe, u"A"_s);
    EXPECT_EQ(semNfe, u"D"_s);
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8099"_s);
}

} // namespace
} // namespace tulva::test
