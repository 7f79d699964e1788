// The entry-note detail window headless on real PostgreSQL, opened from the real console over
// the seed notas_entrada.
#include "ConsoleEntradaSupport.h"

#include "entry_notes/base/JanelasNotaEntrada.h"
#include "entry_notes/detail/TF_Nota_Entrada_Detalhe_Novo.h"
#include "fiscal_docs/integrations/Integracoes.h"
#include "platform/DBControls.h"
#include "platform/Error.h"
#include "platform/Uncaught.h"
#include "support/IntegracoesRoteirizadas.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTest>

namespace tulva::test {
namespace {

using entry_notes::detail::TF_Nota_Entrada_Detalhe_Novo;

class DetalheEntrada : public ConsoleEntrada {
protected:
    void SetUp() override
    {
        ConsoleEntrada::SetUp();
        entry_notes::detail::RegistraJanelaDetalhe();
        console = Abre();
        detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(entry_notes::F_Nota_Entrada_Detalhe_Novo.data());
        ASSERT_NE(detalhe, nullptr);
        // Every situation listed.
        for (QCheckBox* c : {console->CkbAbertas, console->CkbAdvertencia, console->CkbDivergentes, console->CkbCanceladas,
                             console->CkbDenegadas, console->CkbFechadas, console->ChkAgAnalise, console->ChkAnalisado})
            c->setChecked(true);
        console->btnLocalizaClick();
    }
    void TearDown() override
    {
        console.reset();
        entry_notes::Fabricas().detalhe = nullptr;
        fiscal_docs::integrations::DefineIntegracoes(nullptr);
    }

    // Opens the note in the window for a change and runs the step while it is shown.
    void Abre(int nota, const std::function<void()>& passo)
    {
        platform::Query& q = console->Q_Nota_Entrada();
        ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota)) << nota;
        roteiro.onModal([&](QDialog&) {
            passo();
            if (detalhe->isVisible()) {
                roteiro.answer(QMessageBox::No);
                detalhe->B_Sair->click();
            }
            return QDialog::Rejected;
        });
        detalhe->AlteraRegistro(q);
    }
    using ConsoleEntrada::Abre;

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
    // "F", "C", "R" and "O" open locked; "O" keeps "&Fechar Nota"; cancelled and denied notes
    // cannot be closed or reopened; only a closed note prints its protocol; only a note with
    // warnings releases them.
    const Caso casos[] = {
        {8001, "&Fechar Nota", true, true, false, false},   {8003, "&Fechar Nota", true, true, false, false},
        {8004, "&Fechar Nota", true, true, false, true},    {8005, "&Reabrir Nota", false, false, false, false},
        {8006, "&Reabrir Nota", false, false, false, false}, {8007, "&Reabrir Nota", true, false, true, false},
        {8008, "&Fechar Nota", true, false, false, false},  {8009, "&Fechar Nota", true, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        Abre(c.nota, [&] {
            EXPECT_EQ(detalhe->windowTitle(), QStringLiteral("Detalhes Nota Entrada"));
            EXPECT_EQ(detalhe->b_conferir_nota->text(), QString::fromUtf8(c.fechar));
            EXPECT_EQ(detalhe->FecharNota1->text(), QString::fromUtf8(c.fechar).remove(u'&'));
            EXPECT_EQ(detalhe->b_conferir_nota->isEnabled(), c.fecharHabilitado);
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
    });
    Abre(8003, [&] {
        EXPECT_TRUE(detalhe->b_add_ordem->isEnabled());
        EXPECT_FALSE(detalhe->DBEdit_ChaveAcessoNFe->isReadOnly());
    });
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
                                 static_cast<QLineEdit*>(detalhe->DBEdit2), static_cast<QLineEdit*>(detalhe->DBEdit3)})
                EXPECT_EQ(e->isReadOnly(), c.travados) << e->objectName().toStdString();
            // The number only opens again while the category may change: never on an edited note.
            EXPECT_TRUE(detalhe->DBEdit4->isReadOnly());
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
             "INSERT INTO tulva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES (81240, 81240, 'Reclassificacao')",
             "INSERT INTO tulva_mat.item_entrada (sequencial_nota_entrada, codigo_material, quantidade, codigo_almoxarifado, sequencial_item_entrada) "
             "VALUES (8002, 1, 2, 1, 80021)",
             "INSERT INTO tulva_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, quantidade) "
             "VALUES (80021, 80021, 2, 1)"})
        banco().execute(QString::fromUtf8(sql));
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
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        pares->respostasReclassificacao = c.resposta.isEmpty() ? QStringList() : QStringList{c.resposta};
        pares->falhaReclassificacao = c.falha;
        pares->chamadas.clear();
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
    for (const char* sql : {"UPDATE tulva_mat.nota_entrada SET observacoes = NULL WHERE sequencial_nota_entrada = 8002",
                            "DELETE FROM tulva_mat.item_entrada_composto WHERE id_item_entrada_composto = 80021",
                            "DELETE FROM tulva_mat.item_entrada WHERE sequencial_item_entrada = 80021",
                            "DELETE FROM tulva_mat.integracao_recurso WHERE id_integracao_recurso = 81240",
                            "DELETE FROM tulva_mat.integracao_api WHERE id_integracao_api = 81240"})
        banco().execute(QString::fromUtf8(sql));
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

} // namespace
} // namespace tulva::test
