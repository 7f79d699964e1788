// The title detail's rows of their own through the real titles list and detail on real rows: the
// collection instructions and their dialog, the title read back after an instruction, the
// approval of manual titles, the collection comments and the observation lines.
#include "receivables/AbaComentariosTitulo.h"
#include "receivables/AbaInstrucoesTitulo.h"
#include "receivables/AbaObservacoesTitulo.h"
#include "receivables/AprovacaoTitulo.h"
#include "receivables/TF_Acompanhamento_Titulo_Receber.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/TF_Titulo_Receber_Novo_Detalhe_Instrucao.h"
#include "receivables/TF_Titulo_Receber_Novo_Observacao_Instrucao.h"

#include "frame/FrameTestSupport.h"
#include "frame/Rotinas.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "support/Retrato.h"
#include "ListaDetalheSupport.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QAction>
#include <QToolBar>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tulva;
using namespace tulva::receivables;
using platform::DatasetState;

namespace {

// Instruction types: 501 without complement, 502 due-date change and 503 abatement (both change
// the title), 504 of value, 505 free text, 506 changes the charge species, 507 restricted to
// another user, 508 and 509 lock the discount and the local company, 510 not offered for
// receivable titles, 511 needs approval.
const char* const kTipos = R"(
INSERT INTO tulva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, complemento, tipo_complemento, atualiza_titulo,
                                          campo_modificacao, tipo_modificacao, visivel_titulo_receber, necessita_aprovacao)
VALUES (501, 'PROTESTO', 0, NULL, 0, NULL, NULL, 1, 0), (502, 'ALTERA VENCIMENTO', 1, 'D', 1, 'A', 'U', 1, 0),
       (503, 'ABATIMENTO', 1, 'N', 1, 'A', 'A', 1, 0), (504, 'CONCEDE VALOR', 1, 'V', 0, 'V', NULL, 1, 0),
       (505, 'TEXTO LIVRE', 1, 'C', 0, NULL, NULL, 1, 0), (506, 'TROCA ESPECIE', 0, NULL, 0, 'I', NULL, 1, 0),
       (507, 'RESTRITA', 0, NULL, 0, NULL, NULL, 1, 0), (508, 'CONCEDE DESCONTO', 0, NULL, 0, 'T', NULL, 1, 0),
       (509, 'TROCA LOCAL', 0, NULL, 0, 'L', NULL, 1, 0), (510, 'INVISIVEL', 0, NULL, 0, NULL, NULL, 0, 0),
       (511, 'PEDE APROVACAO', 0, NULL, 0, NULL, NULL, 1, 1);
INSERT INTO tulva_fin.instrucao_cobranca_usuario (codigo_instrucao_cobranca, usuario) VALUES (507, 'OUTRO');
)";

class AbasDetalhe : public test::ListaDetalheTeste {
protected:
    void Prepara() override
    {
        banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'");
        banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
        banco().execute(QStringLiteral("DO $s$ BEGIN %1 END $s$").arg(QString::fromUtf8(kTipos)));
        usuario = frame::UsuarioBanco(banco());
    }
    AbaInstrucoesTitulo& instrucoes() { return *detalhe().Instrucoes; }
    TF_Titulo_Receber_Novo_Detalhe_Instrucao& dialogo() { return *instrucoes().Instrucao; }
    QVariant valor(const QString& sql, const platform::Params& p = {}) { return banco().scalar(sql, p); }
    // A tool-bar button is shown and hidden through its action.
    bool botaoVisivel(QPushButton* botao)
    {
        for (QAction* a : detalhe().ToolBar1->actions())
            if (detalhe().ToolBar1->widgetForAction(a) == botao) return a->isVisible();
        return false;
    }
    QString ultimo() const { return ui.texts().isEmpty() ? QString() : ui.texts().last(); }

    // The instruction dialog opened by "Adiciona", `passo` working in it.
    void adiciona(std::function<int()> passo)
    {
        ui.onModal([&](QDialog&) { return passo(); });
        instrucoes().B_Adiciona->click();
    }
    // A row of the instruction dialog saved with a code and a complement.
    void adicionaInstrucao(int codigo, const QString& complemento = {})
    {
        adiciona([&] {
            auto& d = dialogo();
            dialogo().MainTable->field("CODIGO_INSTRUCAO_COBRANCA").setValue(codigo);
            d.DBEdit1Exit();
            if (!complemento.isEmpty()) d.MainTable->field("COMPLEMENTO").setValue(complemento);
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible()) << ultimo().toStdString();
            return int(QDialog::Accepted);
        });
    }
    bool naLinha(const char* campo, const QVariant& v)
    {
        return instrucoes().Q_Instrucao->locate(QString::fromLatin1(campo), v);
    }

    QString usuario;
};

// The code's exit in the dialog, one row a type: the complement box, its mask and value, and the
// refusals of an unknown type and of a type the user may not use. Switching from "V" to "D"
// opens the box again with the date mask. A type that changes the charge species is refused at
// the save, and nothing is stored.
TEST_F(AbasDetalhe, TheInstructionDialogFollowsTheTypeAndRefusesWhatTheUserMayNotUse)
{
    struct Caso {
        int codigo;
        bool aberto, somenteLeitura;
        const char* mascara;
        const char* complemento; // nullptr: left as it was
        const char* mensagem;    // nullptr: none
    };
    const Caso casos[] = {
        {504, true, true, "", ".", nullptr},
        {502, true, false, "99/99/9999", nullptr, nullptr},
        {505, true, false, "", nullptr, nullptr},
        {501, false, true, "", ".", nullptr},
        {510, false, true, "", nullptr, "A instrução de cobrança informada não é válida."},
        {507, false, true, "", nullptr,
         "Operação não permitida! Usuário: \"USER\", não tem permissão na instrução de cobrança: \"RESTRITA\".  Por favor, verifique"},
    };
    altera(101, [&] {
        adiciona([&] {
            auto& d = dialogo();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.MainTable.data(), instrucoes().Q_Instrucao);
            EXPECT_EQ(d.MainTable->state(), DatasetState::Insert);
            EXPECT_TRUE(d.DBEdit1->isEnabled());
            EXPECT_FALSE(d.DBDateEdit1->isEnabled()); // the title is being edited
            EXPECT_EQ(d.MainTable->field("SEQUENCIAL_TITULO_RECEBER").value().toInt(), 101);
            EXPECT_EQ(d.MainTable->field("USERNAME").asString(), usuario);
            bool anterior = false;
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.codigo);
                const int mensagens = ui.texts().size();
                d.MainTable->field("CODIGO_INSTRUCAO_COBRANCA").setValue(c.codigo);
                bool abortou = false;
                try {
                    d.DBEdit1Exit();
                } catch (const platform::Abort&) {
                    abortou = true;
                }
                EXPECT_EQ(abortou, c.mensagem != nullptr);
                if (c.mensagem) {
                    EXPECT_EQ(ui.texts().size(), mensagens + 1);
                    EXPECT_EQ(ultimo(), QString::fromUtf8(c.mensagem).replace("USER", usuario));
                    continue;
                }
                EXPECT_EQ(ui.texts().size(), mensagens);
                EXPECT_EQ(d.DBEdit2->isEnabled() && !d.DBEdit2->isReadOnly(), c.aberto && !c.somenteLeitura);
                EXPECT_EQ(d.DBEdit2->inputMask().section(';', 0, 0), QString::fromLatin1(c.mascara));
                if (c.complemento) { EXPECT_EQ(d.MainTable->field("COMPLEMENTO").asString(), QString::fromLatin1(c.complemento)); }
                if (c.codigo == 502) { EXPECT_TRUE(anterior); } // "V" came first and locked it
                anterior = d.DBEdit2->isReadOnly();
            }
            // "I" is refused at the save: the dialog stays, nothing is written.
            d.MainTable->field("CODIGO_INSTRUCAO_COBRANCA").setValue(506);
            d.DBEdit1Exit();
            d.B_Grava->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(ui.messages().isEmpty());
            if (!ui.messages().isEmpty()) { EXPECT_EQ(ui.messages().last().title(), ".:: Atenção ::."); }
            EXPECT_TRUE(ultimo().endsWith("inclusão de instruções -> \"Cadastro de Instruções\"")) << ultimo().toStdString();
            // No code at all.
            d.MainTable->field("CODIGO_INSTRUCAO_COBRANCA").clear();
            d.B_Grava->click();
            EXPECT_EQ(ultimo(), "É necessário informar uma instrução de cobrança! Por Favor verifique! .");
            // An open complement left empty.
            d.MainTable->field("CODIGO_INSTRUCAO_COBRANCA").setValue(505);
            d.DBEdit1Exit();
            d.MainTable->field("COMPLEMENTO").clear();
            d.B_Grava->click();
            EXPECT_EQ(ultimo(), "É necessário preencher o complemento para esta instrução! Por Favor verifique! .");
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(instrucoes().Q_Instrucao->recordCount(), 0);
    });
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = 101").toInt(), 0);
}

// Stored instructions: the sight and approval columns, which rows may be modified and deleted,
// and the delete refusals in their order (rights, the title-changing order, a financial return).
TEST_F(AbasDetalhe, StoredInstructionsShowTheirSightAndApprovalAndGuardTheirChangeAndDelete)
{
    executa(R"(
        INSERT INTO tulva_fin.remessa (sequencial_remessa, codigo_empresa, codigo_banco, data, numero_remessa)
        VALUES (8801, 1, 1, now(), 15);
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
               data, data_criacao, complemento, id_boletim_ocorrencia_dev, sequencial_remessa, situacao_aprovacao, observacao)
        VALUES (9001, 101, 502, now(), timestamp '2026-01-01 10:00', '20/02/2027', NULL, NULL, NULL, NULL),
               (9002, 101, 503, now(), timestamp '2026-01-02 10:00', '10', NULL, NULL, NULL, NULL),
               (9003, 101, 501, now(), timestamp '2026-01-03 10:00', '.', 77, NULL, NULL, 'DA DEVOLUCAO'),
               (9004, 101, 501, now(), timestamp '2026-01-04 10:00', '.', NULL, 8801, NULL, NULL),
               (9005, 101, 511, now(), timestamp '2026-01-05 10:00', '.', NULL, NULL, 'A', NULL);
        INSERT INTO tulva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_instrucao_receber, tipo, usuario, data)
        VALUES (1, 9005, 'V', 'VISTADOR', timestamp '2026-01-06 08:00:00'), (2, 9005, 'V', 'VISTADOR2', timestamp '2026-01-07 09:30:00'),
               (3, 9005, 'A', 'APROVADOR', timestamp '2026-01-08 11:15:00');)");
    banco().execute("UPDATE tulva.config_tulva SET aprovacao_pagamento = 1");
    altera(101, [&] {
        auto& aba = instrucoes();
        platform::Query& q = *aba.Q_Instrucao;
        ASSERT_EQ(q.recordCount(), 5);
        q.first();
        EXPECT_EQ(q.field("SEQUENCIAL_INSTRUCAO_RECEBER").value().toInt(), 9001); // by creation
        ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", 9005));
        EXPECT_EQ(q.field("USUARIO_VISTO").asString(), "VISTADOR2");
        EXPECT_EQ(q.field("DATA_VISTO").asString(), "07/01/2026 09:30:00");
        EXPECT_EQ(q.field("USUARIO_APROVACAO").asString(), "APROVADOR");
        EXPECT_EQ(q.field("DATA_APROVACAO").asString(), "08/01/2026 11:15:00");
        EXPECT_FALSE(aba.B_Modifica->isEnabled()); // approved, needs approval, approvals on
        EXPECT_TRUE(aba.B_Exclui->isEnabled());
        ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", 9004));
        EXPECT_EQ(q.field("NUMERO_REMESSA").value().toInt(), 15);
        EXPECT_FALSE(aba.B_Exclui->isEnabled()); // in a remittance
        EXPECT_TRUE(aba.B_Modifica->isEnabled());

        // The deletions, in the order their checks run.
        struct Caso {
            const char* nome;
            int instrucao;
            const char* preparo;
            const char* mensagem; // nullptr: deleted
        };
        const Caso casos[] = {
            {"no right", 9001, "UPDATE tulva_rh.funcionario SET permite_excluir_instrucoes = 0",
             "Usuário não possui permissão para excluir a Instrução !"},
            {"no staff row", 9001, "UPDATE tulva_rh.funcionario SET username = 'NINGUEM'",
             "Usuário não possui permissão para excluir a Instrução !"},
            {"type restricted", 9003, "INSERT INTO tulva_fin.instrucao_cobranca_usuario VALUES (501, 'OUTRO')",
             "Operação não permitida! Usuário: \"USER\", não tem permissão na instrução de cobrança.  Por favor, verifique!"},
            {"older title-changing", 9001, "", "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                                               "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última "
                                               "criada deverá ser a primeira a ser excluída."},
            {"financial return", 9003, "", "Esta instrução foi gerada através da uma devolução financeira, utilize este programa "
                                           "(Devolução Financeira) para efetuar a manutenção da instrução."},
            {"the latest title-changing one", 9002, "", nullptr},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            banco().execute("SAVEPOINT caso");
            banco().execute("UPDATE tulva_rh.funcionario SET permite_excluir_instrucoes = 1");
            if (*c.preparo) banco().execute(c.preparo);
            ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", c.instrucao));
            const int mensagens = ui.texts().size();
            if (!c.mensagem) lista().field("OBSERVACAO").setValue("DIGITADO ANTES"); // typed, not yet saved
            ui.answer(QMessageBox::Yes);
            aba.B_Exclui->click();
            const bool ficou = valor("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = :i",
                                     {{"i", c.instrucao}}).toInt() == 1;
            if (c.mensagem) {
                EXPECT_EQ(ultimo(), QString::fromUtf8(c.mensagem).replace("USER", usuario));
                EXPECT_TRUE(ficou);
                EXPECT_EQ(q.recordCount(), 5);
                banco().execute("ROLLBACK TO SAVEPOINT caso");
            } else {
                EXPECT_EQ(ui.texts().size(), mensagens + 1); // the question only
                EXPECT_FALSE(ficou);
                EXPECT_EQ(q.recordCount(), 4);
                // The abatement it made is undone, and the list's row shows it.
                EXPECT_EQ(valor("SELECT abatimento FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").toDouble(), 0);
                EXPECT_EQ(lista().field("ABATIMENTO").value().toDouble(), 0);
                // What was typed in the title was saved before the title was read back.
                EXPECT_EQ(lista().field("OBSERVACAO").asString(), "DIGITADO ANTES");
                EXPECT_EQ(valor("SELECT observacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").toString(),
                          "DIGITADO ANTES");
            }
        }

        // A row of a financial return cannot be saved after a change either.
        ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", 9003));
        ui.onModal([&](QDialog&) {
            auto& d = dialogo();
            EXPECT_FALSE(d.DBEdit1->isEnabled()); // a stored row keeps its type
            d.MainTable->field("OBSERVACAO").setValue("OUTRA");
            d.B_Grava->click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_TRUE(ultimo().startsWith("Esta instrução foi gerada através da uma devolução financeira")) << ultimo().toStdString();
            return int(QDialog::Rejected);
        });
        aba.B_ModificaClick();
        EXPECT_EQ(valor("SELECT observacao FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9003").toString(),
                  "DA DEVOLUCAO");

        // "Modifica" writes the observation alone.
        ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", 9004));
        ui.onModal([&](QDialog&) {
            auto& d = dialogo();
            d.MainTable->field("OBSERVACAO").setValue("NOVA OBSERVACAO");
            d.MainTable->field("COMPLEMENTO").setValue("MUDADO");
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible()) << ultimo().toStdString();
            return int(QDialog::Accepted);
        });
        aba.B_ModificaClick();
        EXPECT_EQ(valor("SELECT observacao || ':' || complemento FROM tulva_fin.instrucao_titulo WHERE sequencial_instrucao_receber = 9004")
                      .toString(),
                  "NOVA OBSERVACAO:.");
    });
}

// An instruction that changes the title: the stored title is read back into the list's row (the
// detail shows it, nothing pending, no marker row, nothing else of the title written). A full
// abatement leaves the title open and the list searched again when the detail closes; stored
// instructions of kinds "T" and "L" lock the discount and the local company.
TEST_F(AbasDetalhe, AnInstructionThatChangesTheTitleIsReadBackIntoTheListAndDetail)
{
    const auto retrato = [&] {
        return valor("SELECT row_to_json(t)::jsonb - 'abatimento' - 'data_vencimento' FROM tulva_fin.titulo_receber t"
                     " WHERE sequencial_titulo_receber = 101")
            .toString();
    };
    const QString antes = retrato();
    altera(101, [&] {
        auto& d = detalhe();
        EXPECT_FALSE(d.DBE_Desconto->isReadOnly());
        EXPECT_FALSE(d.DBE_EmpresaLocal->isReadOnly());
        // A complement that is no date is refused by the database: nothing stored, the row kept.
        adiciona([&] {
            auto& i = dialogo();
            i.MainTable->field("CODIGO_INSTRUCAO_COBRANCA").setValue(502);
            i.DBEdit1Exit();
            i.MainTable->field("COMPLEMENTO").setValue("31/02/2027");
            i.B_Grava->click();
            EXPECT_TRUE(i.isVisible());
            EXPECT_EQ(i.MainTable->field("COMPLEMENTO").asString(), "31/02/2027");
            // The user leaves without it: "Dados alterados..." answered No drops the row.
            ui.answer(QMessageBox::No);
            i.B_Sair->click();
            EXPECT_FALSE(i.isVisible());
            return int(QDialog::Rejected);
        });
        EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.instrucao_titulo WHERE sequencial_titulo_receber = 101").toInt(), 0);
        EXPECT_EQ(instrucoes().Q_Instrucao->recordCount(), 0);
        EXPECT_FALSE(instrucoes().Q_Instrucao->updatesPending());
        adicionaInstrucao(502, "15/03/2027");
        EXPECT_EQ(lista().field("DATA_VENCIMENTO").value().toDate(), QDate(2027, 3, 15));
        EXPECT_EQ(d.DBE_Vencimento->date(), QDate(2027, 3, 15));
        EXPECT_EQ(d.gerou_abatimento_integral, 0);
        adicionaInstrucao(503, "100");
        EXPECT_EQ(lista().field("ABATIMENTO").value().toDouble(), 100);
        EXPECT_EQ(lista().field("VALOR_ATUALIZADO").value().toDouble(), 0);
        EXPECT_EQ(d.DBE_Abatimento->text(), lista().field("ABATIMENTO").asString());
        EXPECT_EQ(d.gerou_abatimento_integral, 1);
        EXPECT_EQ(lista().state(), DatasetState::Edit);
        EXPECT_FALSE(lista().updatesPending());
        EXPECT_FALSE(lista().rowChanged());
        EXPECT_EQ(instrucoes().Q_Instrucao->recordCount(), 2);
        adicionaInstrucao(508);
        EXPECT_TRUE(d.DBE_Desconto->isReadOnly());
        adicionaInstrucao(509);
        EXPECT_TRUE(d.DBE_EmpresaLocal->isReadOnly());
        EXPECT_FALSE(d.B_EmpresaLocal->isEnabled());
        EXPECT_EQ(ui.texts(), QStringList{"Dados alterados. Deseja gravar o registro?"}); // the refused row's, only
        d.close(); // the list is searched again
    });
    EXPECT_EQ(retrato(), antes);
    EXPECT_EQ(valor("SELECT count(*) FROM tulva.clausula_in WHERE chave = 43").toInt(), 0);
    const platform::Result r = banco().exec("SELECT data_baixa, abatimento, data_vencimento::date FROM tulva_fin.titulo_receber"
                                            " WHERE sequencial_titulo_receber = 101");
    EXPECT_TRUE(r.isNull(0, 0)); // a full abatement settles nothing
    EXPECT_EQ(r.value(0, 1).toDouble(), 100);
    EXPECT_EQ(r.value(0, 2).toDate(), QDate(2027, 3, 15));
    // Searched again with the filter panel: the list no longer holds title 101 alone.
    EXPECT_GT(lista().recordCount(), 2);
    EXPECT_EQ(valor("SELECT string_agg(usuario_criacao || ':' || usuario, ',') FROM tulva_fin.instrucao_titulo"
                    " WHERE sequencial_titulo_receber = 101 AND codigo_instrucao_cobranca = 502").toString(),
              usuario + ":" + QString::number(frame::CodigoUsuarioBanco(banco())));
}

// The instruction's observation: the viewer shows it read-only, a scroll bar only past 500
// characters; a row without one opens nothing.
TEST_F(AbasDetalhe, TheObservationViewerScrollsOnlyPast500Characters)
{
    banco().execute(R"(
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
               data, data_criacao, observacao)
        VALUES (9101, 101, 501, now(), now(), repeat('a', 500)), (9102, 101, 501, now(), now(), repeat('b', 501)),
               (9103, 101, 501, now(), now(), NULL))");
    altera(101, [&] {
        for (auto [chave, barra] : {std::pair{9101, false}, std::pair{9102, true}}) {
            ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", chave));
            const int antes = ui.modalRuns();
            ui.onModal([&, barra = barra](QDialog& d) {
                auto* v = qobject_cast<TF_Titulo_Receber_Novo_Observacao_Instrucao*>(&d);
                EXPECT_NE(v, nullptr);
                if (!v) return int(QDialog::Rejected);
                EXPECT_TRUE(v->DBMemo1->isReadOnly());
                EXPECT_EQ(v->DBMemo1->verticalScrollBarPolicy(), barra ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
                EXPECT_EQ(v->B_OK->text(), "&Sair");
                EXPECT_FALSE(v->B_Cancela->isVisible());
                return int(QDialog::Accepted);
            });
            instrucoes().grdInstrucaoDblClick();
            EXPECT_EQ(ui.modalRuns(), antes + 1);
        }
        ASSERT_TRUE(naLinha("SEQUENCIAL_INSTRUCAO_RECEBER", 9103));
        const int antes = ui.modalRuns();
        instrucoes().grdInstrucaoDblClick();
        EXPECT_EQ(ui.modalRuns(), antes);
    });
}

// The strip's colours and captions by state (the system's BGR colours).
TEST(FaixaAprovacao, ColoursAndCaptionsByState)
{
    struct Caso {
        const char* situacao;
        QColor fundo, fonte;
        const char* legenda;
    };
    const Caso casos[] = {
        {"N", QColor(255, 255, 0), Qt::black, "Aprovação"},   {"A", QColor(0, 158, 15), Qt::white, "Aprovação"},
        {"R", QColor(255, 0, 0), Qt::white, "Reprovação"},    {"P", QColor(43, 120, 228), Qt::white, "Aprovação"},
        {"", QColor(43, 120, 228), Qt::white, "Aprovação"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        const FaixaAprovacao f = FaixaDaSituacao(QString::fromLatin1(c.situacao));
        EXPECT_EQ(f.fundo, c.fundo);
        EXPECT_EQ(f.fonte, c.fonte);
        EXPECT_EQ(f.legenda, QString::fromUtf8(c.legenda));
    }
}

class Aprovacao : public AbasDetalhe {
protected:
    void SetUp() override
    {
        AbasDetalhe::SetUp();
        banco().execute("UPDATE tulva_fin.parametros SET obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1");
        banco().execute("UPDATE tulva_fin.titulo_receber SET manual = 1, situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 101");
    }
    AprovacaoTitulo& aprovacao() { return *detalhe().Aprovacao; }
    QString situacao() { return valor("SELECT situacao_aprovacao FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").toString(); }
    int relatorios(double chave) { return valor("SELECT count(*) FROM tulva_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = :c", {{"c", chave}}).toInt(); }
};

// When the button and strip show: the company's requirement, a manual title, the Diversos origin.
TEST_F(Aprovacao, TheButtonAndStripShowOnlyForAManualDiversosTitleOfACompanyThatRequiresApproval)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        bool mostra;
        const char* botao;
        const char* faixa;
    };
    const Caso casos[] = {
        {"pending", "", true, "Enviar Aprovação", "Pendente"},
        {"waiting", "UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 101", true,
         "Retornar Edição", "Aguardando Aprovação"},
        {"rejected", "UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'R' WHERE sequencial_titulo_receber = 101", true,
         "Retornar Edição", "Reprovado"},
        {"company without the requirement", "UPDATE tulva_fin.parametros SET obrig_aprov_receber_manuais = 0", false, "", ""},
        {"forecast", "UPDATE tulva_fin.titulo_receber SET origem = 'P' WHERE sequencial_titulo_receber = 101", false, "", ""},
        {"not manual", "UPDATE tulva_fin.titulo_receber SET manual = 0 WHERE sequencial_titulo_receber = 101", false, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        if (*c.preparo) banco().execute(c.preparo);
        altera(101, [&] {
            auto& a = aprovacao();
            EXPECT_EQ(botaoVisivel(a.B_EnviarAprovacao), c.mostra);
            EXPECT_EQ(a.pnlAprovacao->isVisible(), c.mostra);
            if (!c.mostra) return;
            EXPECT_EQ(a.B_EnviarAprovacao->text(), QString::fromUtf8(c.botao));
            EXPECT_EQ(a.lblSituacaoAprovacao->text(), QString::fromUtf8(c.faixa));
            const FaixaAprovacao f = FaixaDaSituacao(lista().field("SITUACAO_APROVACAO").asString());
            EXPECT_EQ(a.pnlAprovacao->palette().color(QPalette::Window), f.fundo);
            EXPECT_EQ(a.lblAprovacao->text(), f.legenda);
        });
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A new title typed and sent at once: saved first, then sent, its report stored; the fields are
// restricted and the button takes the title back. Changing the origin to Previsões first hides
// the button and the strip at once.
TEST_F(Aprovacao, ANewTitleIsSavedThenSentWithItsReportStored)
{
    abreNo(101);
    const double chave = valor("SELECT nextval('tulva_fin.sq_titulo_receber')").toDouble();
    ui.onModal([&](QDialog&) {
        auto& d = detalhe();
        auto& a = aprovacao();
        for (auto [campo, v] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"CHAVE", chave}, {"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_LOCAL", 1}, {"NUMERO_TITULO", "APROVAR-1"},
                 {"CODIGO_CLIENTE", 31}, {"CODIGO_ESPECIE", "DM"}, {"CODIGO_EMPENHO", 1}, {"VALOR", 250},
                 {"DATA_EMISSAO", QDate::currentDate()}, {"DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30)},
                 {"DATA_VENCIMENTO", QDate::currentDate().addDays(30)}})
            lista().field(QString::fromLatin1(campo)).setValue(v);
        lista().field("MANUAL").setValue(1);
        a.ConfiguraAprovacao();
        EXPECT_TRUE(botaoVisivel(a.B_EnviarAprovacao));
        const auto origens = d.RG_Origem->findChildren<QAbstractButton*>();
        if (origens.size() < 2) {
            ADD_FAILURE() << "origin items";
            return int(QDialog::Rejected);
        }
        origens[1]->click(); // Previsões
        EXPECT_FALSE(botaoVisivel(a.B_EnviarAprovacao));
        EXPECT_FALSE(a.pnlAprovacao->isVisible());
        origens[0]->click(); // back on Diversos
        EXPECT_TRUE(botaoVisivel(a.B_EnviarAprovacao));

        ui.answer(QMessageBox::Yes);
        a.B_EnviarAprovacao->click();
        EXPECT_EQ(ui.messages().size(), 1) << ui.texts().join("|").toStdString();
        EXPECT_EQ(ultimo(), "Deseja Enviar para Aprovação o Título à Receber?");
        EXPECT_EQ(lista().field("SITUACAO_APROVACAO").asString(), "N");
        EXPECT_EQ(a.lblSituacaoAprovacao->text(), "Aguardando Aprovação");
        EXPECT_EQ(a.B_EnviarAprovacao->text(), "Retornar Edição");
        EXPECT_EQ(a.B_EnviarAprovacao->toolTip(), "Retornar Enviar Título Edição");
        EXPECT_TRUE(d.DBE_Numero->isReadOnly());
        EXPECT_TRUE(d.DBE_Cliente->isReadOnly());
        EXPECT_FALSE(lista().updatesPending());
        // Waiting for approval: refused before any question.
        a.B_EnviarAprovacao->click();
        EXPECT_TRUE(ultimo().startsWith("Existem Solicitações Pendentes de Aprovação para este Título!")) << ultimo().toStdString();
        return int(QDialog::Rejected);
    });
    janela->B_Novo->click();
    EXPECT_EQ(valor("SELECT situacao_aprovacao || ':' || coalesce(usuario_aprovacao, '-') FROM tulva_fin.titulo_receber"
                    " WHERE sequencial_titulo_receber = :c AND numero_titulo = 'APROVAR-1'", {{"c", chave}}).toString(),
              "N:-");
    EXPECT_EQ(relatorios(chave), 1);
    EXPECT_TRUE(valor("SELECT nome_relatorio FROM tulva_fin.titulo_receber_anexo WHERE sequencial_titulo_receber = :c", {{"c", chave}})
                    .toString().startsWith("TR"));
}

// An approved title taken back after the question about removing the approval: pending, its
// approval cleared, its fields open again. A settled title is refused.
TEST_F(Aprovacao, AnApprovedTitleIsTakenBackAndASettledOneIsRefused)
{
    banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'A', data_aprovacao = now(), usuario_aprovacao = 'CHEFE'"
                    " WHERE sequencial_titulo_receber = 101");
    altera(101, [&] {
        auto& d = detalhe();
        auto& a = aprovacao();
        EXPECT_TRUE(d.DBE_Numero->isReadOnly()); // step 41: not pending, restricted
        EXPECT_EQ(a.B_EnviarAprovacao->text(), "Retornar Edição");
        EXPECT_EQ(a.DBE_UsuarioAprova->text(), "CHEFE");
        ui.answer(QMessageBox::Yes);
        a.B_EnviarAprovacao->click();
        EXPECT_EQ(ultimo(), "Título a Receber já Aprovado! Deseja Deseja remover a aprovação?");
        EXPECT_EQ(lista().field("SITUACAO_APROVACAO").asString(), "P");
        EXPECT_EQ(lista().field("DESCRICAO_SITUACAO_APROVACAO").asString(), "Pendente");
        EXPECT_TRUE(lista().field("USUARIO_APROVA").isNull());
        EXPECT_EQ(a.B_EnviarAprovacao->text(), "Enviar Aprovação");
        EXPECT_FALSE(d.DBE_Numero->isReadOnly());
        EXPECT_FALSE(d.DBE_Cliente->isReadOnly());
    });
    EXPECT_EQ(valor("SELECT situacao_aprovacao || ':' || coalesce(usuario_aprovacao, '-') || ':' || coalesce(data_aprovacao::text, '-')"
                    " FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").toString(),
              "P:-:-");
    EXPECT_EQ(relatorios(101), 0); // a return stores no report

    banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'P', data_baixa = now() WHERE sequencial_titulo_receber = 101");
    altera(101, [&] {
        const int mensagens = ui.texts().size();
        aprovacao().B_EnviarAprovacao->click();
        EXPECT_EQ(ui.texts().size(), mensagens + 1); // no question
        EXPECT_EQ(ultimo(), "Operação não permitida! O Título já foi baixado.");
    });
    EXPECT_EQ(situacao(), "P");
}

// A report that cannot be stored: the title stays pending, no report, the list's row and the
// fields as they were, and the failure is told.
TEST_F(Aprovacao, AFailingReportLeavesTheTitleAndItsReportAsBefore)
{
    auto admin = test::TestDatabase::instance().connectAdmin();
    admin->execute(R"(CREATE OR REPLACE FUNCTION public.recusa_anexo() RETURNS trigger LANGUAGE plpgsql AS $$
                      BEGIN RAISE EXCEPTION 'anexo recusado'; END $$)");
    admin->execute(R"(CREATE TRIGGER recusa_anexo BEFORE INSERT OR UPDATE ON tulva_fin.titulo_receber_anexo FOR EACH ROW
                      EXECUTE FUNCTION public.recusa_anexo())");
    altera(101, [&] {
        auto& a = aprovacao();
        ui.answer(QMessageBox::Yes);
        a.B_EnviarAprovacao->click();
        EXPECT_TRUE(ultimo().startsWith("Falha ao enviar o Título à Receber para Aprovação. Erro: ")) << ultimo().toStdString();
        EXPECT_TRUE(ultimo().contains("anexo recusado")) << ultimo().toStdString();
        EXPECT_EQ(lista().field("SITUACAO_APROVACAO").asString(), "P");
        EXPECT_EQ(a.B_EnviarAprovacao->text(), "Enviar Aprovação");
        EXPECT_FALSE(detalhe().DBE_Numero->isReadOnly());
    });
    admin->execute("DROP TRIGGER recusa_anexo ON tulva_fin.titulo_receber_anexo");
    admin->execute("DROP FUNCTION public.recusa_anexo()");
    EXPECT_EQ(situacao(), "P");
    EXPECT_EQ(relatorios(101), 0);
}

class Comentarios : public AbasDetalhe {
protected:
    void SetUp() override
    {
        AbasDetalhe::SetUp();
        banco().execute(R"(
            INSERT INTO tulva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, comentario,
                   data_ocorrencia, usuario, data_prox_ocorrencia)
            VALUES (7001, 101, repeat('0123456789', 60), timestamp '2026-01-01 10:00', :eu, timestamp '2026-02-01'),
                   (7002, 101, 'DE OUTRO', timestamp '2026-01-02 10:00', 'OUTRO', NULL))",
                        {{"eu", usuario}});
    }
    AbaComentariosTitulo& comentarios() { return *detalhe().Comentarios; }
    bool existe(int id)
    {
        return valor("SELECT count(*) FROM tulva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = :i", {{"i", id}})
                   .toInt() == 1;
    }
    void noComentario(int id) { ASSERT_TRUE(comentarios().Q_Comentario->locate("ID_COMENTARIO_TITULO_RECEBER", id)); }
};

// Only the author changes a comment, and the dialog changes the whole of a long one; a comment
// of the list's own is added through the dialog.
TEST_F(Comentarios, OnlyTheAuthorChangesACommentAndALongOneIsChangedWhole)
{
    altera(101, [&] {
        auto& d = detalhe();
        d.PageControl1->setCurrentWidget(d.TS_Comentarios);
        auto& aba = comentarios();
        ASSERT_EQ(aba.Q_Comentario->recordCount(), 2);
        aba.Q_Comentario->first();
        EXPECT_EQ(aba.Q_Comentario->field("ID_COMENTARIO_TITULO_RECEBER").value().toInt(), 7002); // newest first
        EXPECT_EQ(aba.Q_Comentario->field("COMENTARIO_MOSTRAR").asString(), "DE OUTRO");
        aba.B_Modifica->click();
        ASSERT_FALSE(ui.messages().isEmpty());
        EXPECT_EQ(ultimo(), "Não foi possível alterar o comentário. Apenas o usuário de criação poderá altera-lo!");
        EXPECT_EQ(ui.messages().last().title(), "Mensagem do Sistema");

        noComentario(7001);
        EXPECT_EQ(aba.Q_Comentario->field("COMENTARIO_MOSTRAR").asString().size(), 200);
        ui.onModal([&](QDialog&) {
            auto& c = *aba.Acompanhamento;
            EXPECT_EQ(c.DBRichEdit1->toPlainText().size(), 600);
            EXPECT_TRUE(c.cbProximoAcompanhamento->isChecked());
            EXPECT_FALSE(c.DBE_DataProxOcorrencia->isReadOnly());
            c.cbProximoAcompanhamento->click();
            EXPECT_TRUE(c.DBE_DataProxOcorrencia->isReadOnly());
            aba.Q_Comentario->field("COMENTARIO").setValue(aba.Q_Comentario->field("COMENTARIO").asString() + "FIM");
            c.B_Grava->click();
            EXPECT_FALSE(c.isVisible());
            return int(QDialog::Accepted);
        });
        aba.B_Modifica->click();

        ui.onModal([&](QDialog&) {
            auto& c = *aba.Acompanhamento;
            EXPECT_FALSE(c.cbProximoAcompanhamento->isChecked());
            EXPECT_TRUE(c.DBE_DataProxOcorrencia->isReadOnly());
            aba.Q_Comentario->field("COMENTARIO").setValue("NOVO COMENTARIO");
            c.B_Grava->click();
            return int(QDialog::Accepted);
        });
        aba.B_Adiciona->click();
        test::SalvaRetrato(d, QStringLiteral("titulo_receber_comentarios.png"));
    });
    const QString texto = valor("SELECT comentario FROM tulva_fin.comentario_titulo_receber WHERE id_comentario_titulo_receber = 7001").toString();
    EXPECT_EQ(texto, QString("0123456789").repeated(60) + "FIM");
    EXPECT_EQ(valor("SELECT usuario || ':' || sequencial_titulo_receber FROM tulva_fin.comentario_titulo_receber"
                    " WHERE comentario = 'NOVO COMENTARIO'").toString(),
              usuario + ":101");
}

// The four deletion cases of the sales parameters.
TEST_F(Comentarios, DeletingFollowsTheSalesParameters)
{
    struct Caso {
        const char* nome;
        const char* preparo;
        int comentario;
        bool excluido;
    };
    const Caso casos[] = {
        {"author allowed, own comment", "INSERT INTO tulva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir) VALUES (1, 1)", 7001, true},
        {"author allowed, another's", "INSERT INTO tulva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir) VALUES (1, 1)", 7002, false},
        {"collection user, another's",
         "INSERT INTO tulva_ven.parametros (codigo_empresa, bo_permite_outros_excluir) VALUES (1, 1);"
         "INSERT INTO tulva_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, tulva.usuario_banco())",
         7002, true},
        {"no sales parameters", "", 7001, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("DELETE FROM tulva_ven.parametros WHERE codigo_empresa = 1");
        for (const QString& comando : QString::fromUtf8(c.preparo).split(u';', Qt::SkipEmptyParts)) banco().execute(comando);
        altera(101, [&] {
            auto& d = detalhe();
            d.PageControl1->setCurrentWidget(d.TS_Comentarios);
            noComentario(c.comentario);
            ui.answer(QMessageBox::Yes);
            comentarios().B_Exclui->click();
            if (!c.excluido)
                EXPECT_EQ(ultimo(), "Não foi possível excluir o comentário. Por favor, verifique os parametros de \"Crédito e Cobrança\""
                                    " nos Parâmetros de Vendas!");
            else
                EXPECT_EQ(ultimo(), "Deseja excluir registro?");
        });
        EXPECT_EQ(existe(c.comentario), !c.excluido);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Observation lines: a line without day or value goes at once; complete lines are stored by
// "&Grava" before the title; "Exclui" deletes at once.
TEST_F(AbasDetalhe, ObservationLinesKeepOnlyCompleteOnes)
{
    banco().execute("UPDATE tulva.config_tulva SET codigo_cooperativa = 1");
    const auto linhas = [&] {
        return valor("SELECT coalesce(string_agg(observacao1 || '/' || observacao4, ' ' ORDER BY id_titulo_receber_observacao), '')"
                     " FROM tulva_fin.titulo_receber_observacao WHERE sequencial_titulo_receber = 101")
            .toString();
    };
    altera(101, [&] {
        auto& d = detalhe();
        EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Observacoes)));
        auto& aba = *d.Observacoes;
        platform::Query& q = *aba.Q_Observacao;
        aba.B_Adiciona->click();
        q.field("DIA").setValue("10");
        q.post(); // no value: gone
        EXPECT_EQ(q.recordCount(), 0);
        aba.B_Adiciona->click();
        q.field("DIA").setValue("11");
        q.field("N_NOTA").setValue("123");
        q.field("VALOR").setValue("50,00");
        q.post();
        aba.B_Adiciona->click();
        q.field("VALOR").setValue("9,00");
        d.B_Grava->click(); // the half line goes, the full one is stored, then the title
        EXPECT_FALSE(d.isVisible()) << ui.texts().join("|").toStdString();
    });
    EXPECT_EQ(linhas(), "11/50,00");
    altera(101, [&] {
        auto& aba = *detalhe().Observacoes;
        ASSERT_EQ(aba.Q_Observacao->recordCount(), 1);
        aba.B_Exclui->click();
        EXPECT_EQ(linhas(), "");
    });
}

// The Instruções tab as a user sees it (the picture in docs/receivables/).
TEST_F(AbasDetalhe, ThePictureOfTheInstrucoesTab)
{
    banco().execute(R"(
        INSERT INTO tulva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
               data, data_criacao, usuario_criacao, complemento, observacao)
        VALUES (9201, 101, 501, timestamp '2026-01-05 09:12', timestamp '2026-01-05 09:12', 'OPERADOR', '.', 'Cliente avisado'),
               (9202, 101, 505, timestamp '2026-01-06 14:40', timestamp '2026-01-06 14:40', 'OPERADOR', 'Cobrar em cartório', NULL))");
    altera(101, [&] {
        auto& d = detalhe();
        d.PageControl1->setCurrentWidget(d.TS_Instrucoes);
        EXPECT_EQ(instrucoes().Q_Instrucao->recordCount(), 2);
        test::SalvaRetrato(d, QStringLiteral("titulo_receber_instrucoes.png"));
    });
}

} // namespace
