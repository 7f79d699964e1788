// The financial distribution headless on real PostgreSQL through the detail window and its cost
// window, seed financeiro_nota_entrada: a line added with the balance proposed, changed and
// deleted by users with and without the rights (an approved title last in the list), a failing
// header save keeping what was typed, the apportionment table in one unit, the cost window's two
// modes and a closed note's line only shown.
#include "JanelaItemEntradaSupport.h"

#include "entry_notes/subforms/TF_Nota_Entrada_Detalhe_Custo_Novo.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal2.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Database.h"
#include "support/Retrato.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace tulva::test {
namespace {

using entry_notes::subforms::TF_Nota_Entrada_Detalhe_Custo_Novo;

class DistribuicaoFinanceiraJanela : public JanelaItemEntrada {
protected:
    static void SetUpTestSuite()
    {
        JanelaItemEntrada::SetUpTestSuite();
        SemeiaSeFaltar(biblioteca->banco(), "financeiro_nota_entrada",
                       u"SELECT count(*) FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14041"_s);
    }
    void SetUp() override
    {
        entry_notes::detail::RegistraJanelaCusto();
        JanelaItemEntrada::SetUp();
        custo = qobject_cast<TF_Nota_Entrada_Detalhe_Custo_Novo*>(detalhe->F_Nota_Entrada_Detalhe_Custo_Novo.data());
        ASSERT_NE(custo, nullptr);
        banco().execute(u"UPDATE tulva.config_tulva SET data_sistema_custo_ne = current_date - 30, aprovacao_pagamento = 1, "
                        u"plano_contas_unificado = 0"_s);
        Usuario(14041);
    }
    void TearDown() override
    {
        ApagaFalhaTeste();
        for (const char* sql : {
                 "UPDATE tulva.config_tulva SET data_sistema_custo_ne = NULL, aprovacao_pagamento = 0, plano_contas_unificado = 0",
                 "UPDATE tulva_rh.funcionario SET username = 'ANA_FIN_14041' WHERE codigo_funcionario = 14041",
                 "UPDATE tulva_rh.funcionario SET username = 'BRUNO_COMPRAS_14042' WHERE codigo_funcionario = 14042",
                 "DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 14041 AND id_nota_entrada_custo <> 14041",
                 "UPDATE tulva_mat.nota_entrada_custo SET codigo_empenho = 14042, codigo_objeto_custo = 14041, "
                 "codigo_conta_contabil = 14042, valor = 100 WHERE id_nota_entrada_custo = 14041",
                 "INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
                 "codigo_objeto_custo, codigo_conta_contabil, valor, origem) VALUES (14041, 14041, 14042, 14041, 14042, 100, 'M') "
                 "ON CONFLICT DO NOTHING",
                 "UPDATE tulva_ger.empenho SET ativo = 1, tipo_empenho_financeiro = 1 WHERE codigo_empenho = 14043",
                 "UPDATE tulva_mat.nota_entrada SET observacoes = NULL WHERE sequencial_nota_entrada = 14041",
                 "DELETE FROM tulva_ger.empenho WHERE codigo_empenho = 14044",
                 "DELETE FROM tulva_ger.objeto_custo WHERE codigo_objeto_custo = 14043"})
            banco().execute(QString::fromUtf8(sql));
        JanelaItemEntrada::TearDown();
    }
    // The session's login given to one staff row (0: to none).
    void Usuario(int funcionario)
    {
        banco().execute(u"UPDATE tulva_rh.funcionario SET username = CASE codigo_funcionario WHEN 14041 THEN 'ANA_FIN_14041' "
                        u"ELSE 'BRUNO_COMPRAS_14042' END WHERE codigo_funcionario IN (14041, 14042)"_s);
        if (funcionario)
            banco().execute(u"UPDATE tulva_rh.funcionario SET username = tulva.usuario_banco() WHERE codigo_funcionario = :f"_s,
                            {{u"f"_s, funcionario}});
    }
    static void FalhaTeste(const char* tabela, const char* quando)
    {
        auto dono = TestDatabase::instance().connectAdmin();
        dono->execute(u"CREATE FUNCTION tulva_mat.falha_teste() RETURNS trigger LANGUAGE plpgsql AS "
                      u"$$ BEGIN RAISE EXCEPTION 'falha planejada'; END $$"_s);
        dono->execute(u"CREATE TRIGGER falha_teste BEFORE "_s + QString::fromLatin1(quando) + u" ON "_s + QString::fromLatin1(tabela)
                      + u" FOR EACH ROW EXECUTE FUNCTION tulva_mat.falha_teste()"_s);
    }
    static void ApagaFalhaTeste()
    {
        auto dono = TestDatabase::instance().connectAdmin();
        for (const char* t : {"tulva_mat.nota_entrada", "tulva_mat.nota_entrada_custo"})
            dono->execute(u"DROP TRIGGER IF EXISTS falha_teste ON "_s + QString::fromLatin1(t));
        dono->execute(u"DROP FUNCTION IF EXISTS tulva_mat.falha_teste()"_s);
    }
    // The note's lines as "commitment/object/account=value" in key order.
    QString Linhas(int nota)
    {
        return banco()
            .scalar(u"SELECT string_agg(concat_ws('/', codigo_empenho, codigo_objeto_custo, codigo_conta_contabil) || '=' || "
                    u"to_char(valor, 'FM9990.00') || origem, ' ' ORDER BY id_nota_entrada_custo <> 14041, id_nota_entrada_custo) "
                    u"FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = :n"_s,
                    {{u"n"_s, nota}})
            .toString();
    }
    void Clica(QPushButton* b)
    {
        try {
            b->click();
        } catch (const platform::Abort&) {
        }
    }

    TF_Nota_Entrada_Detalhe_Custo_Novo* custo = nullptr;
};

// A new line proposes the whole balance (300,00 less the 100,00 distributed), takes the typed
// commitment and object with the account they give, and is stored; the balance then reads 0 and
// the payables' commands open.
TEST_F(DistribuicaoFinanceiraJanela, ANewLineProposesTheBalanceAndIsStoredWithItsAccount)
{
    NoDetalhe(14041, [&] {
        // 200,00 still to distribute: no payable yet.
        ASSERT_TRUE(detalhe->BotoesTitulosDaDistribuicao().has_value());
        EXPECT_FALSE(detalhe->BotoesTitulosDaDistribuicao()->adiciona);
        bool mostrou = false;
        roteiro.onModal([&](QDialog& janela) {
            EXPECT_EQ(&janela, custo);
            mostrou = true;
            platform::Query& q = *detalhe->Q_DistribuicaoCusto;
            EXPECT_EQ(q.field(u"VALOR"_s).asFloat(), 200.0);
            EXPECT_EQ(q.field(u"ORIGEM"_s).asString(), u"M"_s);
            EXPECT_EQ(custo->Label2->text(), u"Empenho"_s);
            EXPECT_TRUE(custo->Panel1->isVisibleTo(custo));
            q.field(u"CODIGO_EMPENHO"_s).setValue(14041);
            custo->DBEdit2Exit();
            q.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(14041);
            custo->DBEdit1Exit();
            EXPECT_EQ(q.field(u"CONTA"_s).asString(), u"14041"_s);
            EXPECT_EQ(q.field(u"DESCRICAO_EMPENHO"_s).asString(), u"MANUTENÇÃO PREDIAL"_s);
            SalvaRetrato(*custo, u"distribuicao-financeira-empenho.png"_s);
            custo->B_Grava->click();
            return int(QDialog::Accepted);
        });
        Clica(detalhe->b_AdicionaCusto);
        EXPECT_TRUE(mostrou);
        EXPECT_EQ(detalhe->Q_Total_Custo->field(u"A_DISTRIBUIR"_s).asFloat(), 0.0);
        EXPECT_TRUE(detalhe->b_add_vencimento->isEnabled());
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        SalvaRetrato(*detalhe, u"detalhe-nota-entrada-distribuicao-financeira.png"_s);
        // Fully distributed: another line is refused before the window opens.
        Clica(detalhe->b_AdicionaCusto);
    });
    EXPECT_EQ(Linhas(14041), u"14042/14041/14042=100.00M 14041/14041/14041=200.00M"_s);
    EXPECT_TRUE(roteiro.texts().contains(u"Não há mais Saldo a ser Distribuído!!!"_s)) << roteiro.texts().join(u" | "_s).toStdString();
}

// The rights over every title of the note: BRUNO (no ALTERAR_DISTRIBUICAO) is refused both by
// the approved title last in the list while the grid stands on the first; a user without a staff
// row neither changes nor deletes; ANA deletes.
TEST_F(DistribuicaoFinanceiraJanela, ChangeAndDeleteFollowTheRightsOverEveryTitleOfTheNote)
{
    const struct {
        const char* nome;
        int funcionario;
        const char* alterar;
        const char* excluir;
    } casos[] = {
        {"BRUNO, an approved title last", 14042,
         "Usuário não possui permissão para alterar a Distribuição Financeira de Títulos Aprovados ou Vistados !",
         "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
        {"no staff row", 0, "Usuário não possui permissão para alterar a Distribuição Financeira !",
         "Usuário não possui permissão para excluir a Distribuição Financeira !"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Usuario(c.funcionario);
        const qsizetype antes = roteiro.texts().size();
        NoDetalhe(14041, [&] {
            ASSERT_TRUE(detalhe->Q_Titulo_Pagar->active());
            detalhe->Q_Titulo_Pagar->first();
            EXPECT_EQ(detalhe->Q_Titulo_Pagar->field(u"SEQUENCIAL_TITULO_PAGAR"_s).asInteger(), 14041);
            EXPECT_TRUE(detalhe->b_ModificaCusto->isEnabled());
            EXPECT_TRUE(detalhe->b_ExcluiCusto->isEnabled());
            Clica(detalhe->b_ModificaCusto);
            Clica(detalhe->b_ExcluiCusto);
        });
        EXPECT_EQ(roteiro.texts().mid(antes, 2).join(u" | "_s).toStdString(), std::string(c.alterar) + " | " + c.excluir);
        EXPECT_EQ(Linhas(14041), u"14042/14041/14042=100.00M"_s);
    }
    Usuario(14041);
    roteiro.answer(QMessageBox::Yes);
    NoDetalhe(14041, [&] { Clica(detalhe->b_ExcluiCusto); });
    EXPECT_EQ(Linhas(14041), QString());
}

// A header save that fails before a change stops the change: the error shown titled "Atenção",
// the typed header kept, the cost window never opened, nothing written.
TEST_F(DistribuicaoFinanceiraJanela, AFailingHeaderSaveBeforeAChangeKeepsTheTypedHeader)
{
    FalhaTeste("tulva_mat.nota_entrada", "UPDATE");
    bool abriu = false;
    NoDetalhe(14041, [&] {
        roteiro.onModal([&](QDialog&) {
            abriu = true;
            return int(QDialog::Rejected);
        });
        platform::Query& n = detalhe->NotaDistribuicao();
        n.field(u"OBSERVACOES"_s).setValue(u"Troca de telhas"_s);
        Clica(detalhe->b_ModificaCusto);
        EXPECT_EQ(n.field(u"OBSERVACOES"_s).asString(), u"Troca de telhas"_s);
        EXPECT_NE(n.state(), platform::DatasetState::Browse);
    });
    EXPECT_FALSE(abriu);
    const QList<platform::MessageRequest>& pedidos = roteiro.messages();
    ASSERT_FALSE(pedidos.empty());
    EXPECT_TRUE(pedidos.front().text.contains(u"falha planejada"_s)) << pedidos.front().text.toStdString();
    EXPECT_EQ(pedidos.front().caption, u"Atenção"_s);
    EXPECT_EQ(pedidos.front().icon, QMessageBox::Warning);
    EXPECT_TRUE(banco().scalar(u"SELECT observacoes FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 14041"_s).isNull());
}

// The apportionment table adds its lines over the note's total (a third to the cent, the rest on
// the last) and the grid shows them; a failing insert leaves lines and grid as they were.
TEST_F(DistribuicaoFinanceiraJanela, TheApportionmentTableWritesItsLinesAndTheGridInOneUnit)
{
    roteiro.answer(QMessageBox::Yes);
    NoDetalhe(14041, [&] {
        detalhe->Edit2->setText(u"14041"_s);
        detalhe->Label39->setText(u"RATEIO MANUTENÇÃO"_s);
        Clica(detalhe->SpeedButton3);
        EXPECT_EQ(detalhe->Q_DistribuicaoCusto->recordCount(), 3);
    });
    EXPECT_EQ(roteiro.texts().value(0), u"Deseja incluir a Distribuição Financeira com base na Tabela RATEIO MANUTENÇÃO?"_s);
    EXPECT_EQ(Linhas(14041), u"14042/14041/14042=100.00M 14041/14041=100.00M 14042/14042=200.00M"_s);

    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 14041 AND id_nota_entrada_custo <> 14041"_s);
    FalhaTeste("tulva_mat.nota_entrada_custo", "INSERT");
    roteiro.answer(QMessageBox::Yes);
    NoDetalhe(14041, [&] {
        detalhe->Edit2->setText(u"14041"_s);
        Clica(detalhe->SpeedButton3);
        EXPECT_EQ(detalhe->Q_DistribuicaoCusto->recordCount(), 1);
    });
    EXPECT_EQ(Linhas(14041), u"14042/14041/14042=100.00M"_s);
}

// The cost window by the chart: commitment mode names the commitment and shows the account;
// under the unified chart the commitment is the account, whose single object fills and locks the
// box. A closed note's line is only shown.
TEST_F(DistribuicaoFinanceiraJanela, TheCostWindowsModesAndAClosedNotesLine)
{
    banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = 1"_s);
    NoDetalhe(14041, [&] {
        roteiro.onModal([&](QDialog&) {
            platform::Query& q = *detalhe->Q_DistribuicaoCusto;
            EXPECT_EQ(custo->Label2->text(), u"Conta Contábil"_s);
            EXPECT_FALSE(custo->Panel1->isVisibleTo(custo));
            q.field(u"CODIGO_EMPENHO"_s).setValue(14041);
            custo->DBEdit2Exit();
            EXPECT_EQ(q.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 14041);
            EXPECT_EQ(q.field(u"CONTA"_s).asString(), u"14041"_s);
            EXPECT_TRUE(custo->DBEdit1->isReadOnly());
            EXPECT_FALSE(custo->b_ObjetoCusto->isEnabled());
            SalvaRetrato(*custo, u"distribuicao-financeira-conta-contabil.png"_s);
            return int(QDialog::Rejected);
        });
        Clica(detalhe->b_AdicionaCusto);
    });
    NoDetalhe(14042, [&] {
        roteiro.onModal([&](QDialog&) {
            EXPECT_FALSE(custo->B_Grava->isEnabled());
            EXPECT_FALSE(custo->B_Novo->isEnabled());
            EXPECT_TRUE(custo->DBEdit4->isReadOnly());
            return int(QDialog::Rejected);
        });
        custo->AlteraRegistro(*detalhe->Q_DistribuicaoCusto);
    });
    EXPECT_EQ(Linhas(14042), u"14041/14041/14041=50.00M"_s);
}

// The header's commitment and cost object on "Contábil" in both modes: an inactive or
// non-financial commitment refused by the mode's words, an unknown one passing; under the unified
// chart the account's single object fills and locks the header's; an unknown object refused.
TEST_F(DistribuicaoFinanceiraJanela, TheHeadersCommitmentAndCostObjectInBothModes)
{
    const struct {
        const char* nome;
        int unificado;
        const char* ajuste;
        int empenho;
        const char* mensagem; // empty: passes
    } casos[] = {
        {"inactive commitment", 0, "ativo = 0", 14043, "Empenho Desativado!!"},
        {"inactive account", 1, "ativo = 0", 14043, "Conta Contábil Desativada!!"},
        {"not financial", 0, "tipo_empenho_financeiro = 0", 14043, "Empenho não ativado para Financeiro!!"},
        {"account not financial", 1, "tipo_empenho_financeiro = 0", 14043, "Conta Contábil não ativada para Financeiro!!"},
        {"unknown commitment", 0, "ativo = 1", 99999, ""},
        {"active commitment", 0, "ativo = 1", 14041, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute(u"UPDATE tulva_ger.empenho SET ativo = 1, tipo_empenho_financeiro = 1 WHERE codigo_empenho = 14043"_s);
        banco().execute(u"UPDATE tulva_ger.empenho SET "_s + QString::fromLatin1(c.ajuste) + u" WHERE codigo_empenho = 14043"_s);
        banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = :u"_s, {{u"u"_s, c.unificado}});
        const qsizetype antes = roteiro.texts().size();
        NoDetalhe(14041, [&] {
            detalhe->NotaDistribuicao().field(u"CODIGO_EMPENHO"_s).setValue(c.empenho);
            try {
                detalhe->DBEdit23Exit();
            } catch (const platform::Abort&) {
            }
        });
        EXPECT_EQ(roteiro.texts().mid(antes).value(0).startsWith(u"A soma"_s) ? QString() : roteiro.texts().mid(antes).value(0),
                  QString::fromUtf8(c.mensagem));
    }
    banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = 1"_s);
    const qsizetype antes = roteiro.texts().size();
    NoDetalhe(14041, [&] {
        platform::Query& n = detalhe->NotaDistribuicao();
        detalhe->plano_contas_unificado = 1;
        n.field(u"CODIGO_EMPENHO"_s).setValue(14041);
        detalhe->DBEdit23Exit();
        EXPECT_EQ(n.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 14041);
        EXPECT_FALSE(detalhe->b_objeto_custo->isEnabled());
        n.field(u"CODIGO_OBJETO_CUSTO"_s).setValue(99999);
        try {
            detalhe->DBEdit24Exit();
        } catch (const platform::Abort&) {
        }
    });
    EXPECT_EQ(roteiro.texts().mid(antes).value(0), u"Objeto de Custo não esta Ativo!!"_s);
}

// The cost window's lookups for two users in both modes: the commitments each mode offers, and
// the cost objects of commitment 14042 (two objects on its account), ANA's two and BRUNO's one.
TEST_F(DistribuicaoFinanceiraJanela, TheCostWindowsLookupsInBothModesForTwoUsers)
{
    const struct {
        const char* nome;
        int funcionario, unificado;
        const char* colunaEmpenho;
        const char* empenhos;
        const char* objetos;
    } casos[] = {
        {"ANA, commitments", 14041, 0, "Código Empenho", "14041 14042", "14041 14042"},
        {"BRUNO, commitments", 14042, 0, "Código Empenho", "14041 14042", "14041"},
        {"ANA, unified chart", 14041, 1, "Conta Contábil", "14041 14042", "14041 14042"},
        {"BRUNO, unified chart", 14042, 1, "Conta Contábil", "14041 14042", "14041"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Usuario(c.funcionario);
        banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = :u"_s, {{u"u"_s, c.unificado}});
        QStringList empenhos, objetos;
        const auto oferecidos = [&](QStringList& lista, const QString& coluna) {
            roteiro.onModal([&lista, coluna](QDialog& d) {
                auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
                EXPECT_NE(p, nullptr);
                if (!p) return int(QDialog::Rejected);
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) lista << p->Query->field(coluna).asString();
                return int(QDialog::Rejected);
            });
        };
        NoDetalhe(14041, [&] {
            roteiro.onModal([&](QDialog&) {
                oferecidos(empenhos, QString::fromUtf8(c.colunaEmpenho));
                custo->b_empenho->click();
                detalhe->Q_DistribuicaoCusto->field(u"CODIGO_EMPENHO"_s).setValue(14042);
                custo->DBEdit2Exit();
                oferecidos(objetos, u"Código"_s);
                custo->b_ObjetoCusto->click();
                return int(QDialog::Rejected);
            });
            Clica(detalhe->b_AdicionaCusto);
        });
        empenhos.sort();
        objetos.sort();
        EXPECT_EQ(empenhos.join(u' ').toStdString(), c.empenhos);
        EXPECT_EQ(objetos.join(u' ').toStdString(), c.objetos);
    }
    // The account lookup (commitment mode) lists the company's active leaf accounts.
    Usuario(14041);
    banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = 0"_s);
    QStringList contas;
    NoDetalhe(14041, [&] {
        roteiro.onModal([&](QDialog&) {
            roteiro.onModal([&contas](QDialog& d) {
                auto* p = qobject_cast<frame::TF_PesquisaGlobal2*>(&d);
                EXPECT_NE(p, nullptr);
                if (!p) return int(QDialog::Rejected);
                for (p->Query->first(); !p->Query->eof(); p->Query->next()) contas << p->Query->field(u"Conta"_s).asString();
                EXPECT_TRUE(p->Query->locate(u"Conta"_s, u"14042"_s));
                return int(QDialog::Accepted);
            });
            custo->b_ContaContabil->click();
            EXPECT_EQ(detalhe->Q_DistribuicaoCusto->field(u"CODIGO_CONTA_CONTABIL"_s).asInteger(), 14042);
            EXPECT_EQ(detalhe->Q_DistribuicaoCusto->field(u"DESCRICAO_CONTA_CONTABIL"_s).asString(), u"FRETES SOBRE COMPRAS"_s);
            return int(QDialog::Rejected);
        });
        Clica(detalhe->b_AdicionaCusto);
    });
    for (const char* c : {"14041", "14042", "14043"}) {
        EXPECT_TRUE(contas.contains(QString::fromLatin1(c))) << c;
    }
    EXPECT_EQ(Linhas(14041), u"14042/14041/14042=100.00M"_s);
}

// The header's lookups on "Contábil" by F3, for both users in both modes (neither list depends on
// the user): commitment mode offers every active financial commitment, 14044 without an account
// among them; the unified chart only the company's leaf accounts. The cost objects are the active
// ones, under the unified chart those of the account when it has several (14042: ABATE and
// DESOSSA, not SALGA). The chosen codes go into the header through the boxes' exits; the
// account with a single object (14041) fills and locks the header's, and F3 then opens nothing.
TEST_F(DistribuicaoFinanceiraJanela, TheHeadersLookupsByF3InBothModesForTwoUsers)
{
    banco().execute(u"INSERT INTO tulva_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho) "
                    u"VALUES (14044, 'DESPESAS GERAIS', 1, 1, 14041)"_s);
    banco().execute(u"INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (14043, 'SALGA', 1)"_s);
    const struct {
        const char* nome;
        int funcionario, unificado;
        const char* empenhos;
        const char* objetos;
    } casos[] = {
        {"ANA, commitments", 14041, 0, "14041 14042 14043 14044", "14041 14042 14043"},
        {"BRUNO, commitments", 14042, 0, "14041 14042 14043 14044", "14041 14042 14043"},
        {"ANA, unified chart", 14041, 1, "14041 14042 14043", "14041 14042"},
        {"BRUNO, unified chart", 14042, 1, "14041 14042 14043", "14041 14042"},
    };
    // The lookup's codes of this seed (the other seeds' rows aside), choosing `escolhe`.
    const auto escolhe = [this](QStringList& lista, int codigo) {
        roteiro.onModal([&lista, codigo](QDialog& d) {
            auto* p = qobject_cast<frame::TF_PesquisaGlobal*>(&d);
            EXPECT_NE(p, nullptr);
            if (!p) return int(QDialog::Rejected);
            for (p->Query->first(); !p->Query->eof(); p->Query->next()) {
                const int c = p->Query->field(u"Código"_s).asInteger();
                if (c >= 14041 && c <= 14049) lista << QString::number(c);
            }
            EXPECT_TRUE(p->Query->locate(u"Código"_s, codigo));
            return int(QDialog::Accepted);
        });
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Usuario(c.funcionario);
        banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = :u"_s, {{u"u"_s, c.unificado}});
        QStringList empenhos, objetos;
        NoDetalhe(14041, [&] {
            platform::Query& n = detalhe->NotaDistribuicao();
            escolhe(empenhos, 14042);
            QTest::keyClick(detalhe->DBEdit23, Qt::Key_F3);
            EXPECT_EQ(n.field(u"CODIGO_EMPENHO"_s).asInteger(), 14042);
            EXPECT_EQ(n.field(u"DESCRICAO_EMPENHO"_s).asString(), u"FRETES SOBRE COMPRAS"_s);
            EXPECT_TRUE(detalhe->b_objeto_custo->isEnabled());
            escolhe(objetos, 14042);
            QTest::keyClick(detalhe->DBEdit24, Qt::Key_F3);
            EXPECT_EQ(n.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 14042);
            EXPECT_EQ(n.field(u"DESCRICAO_OBJETO_CUSTO"_s).asString(), u"DESOSSA"_s);
        });
        empenhos.sort();
        objetos.sort();
        EXPECT_EQ(empenhos.join(u' ').toStdString(), c.empenhos);
        EXPECT_EQ(objetos.join(u' ').toStdString(), c.objetos);
    }
    // Under the unified chart account 14041's single object fills and locks the header's.
    QStringList empenhos;
    NoDetalhe(14041, [&] {
        platform::Query& n = detalhe->NotaDistribuicao();
        escolhe(empenhos, 14041);
        detalhe->b_empenho->click();
        EXPECT_EQ(n.field(u"CODIGO_EMPENHO"_s).asInteger(), 14041);
        EXPECT_EQ(n.field(u"CODIGO_OBJETO_CUSTO"_s).asInteger(), 14041);
        EXPECT_EQ(n.field(u"DESCRICAO_OBJETO_CUSTO"_s).asString(), u"ABATE"_s);
        EXPECT_FALSE(detalhe->b_objeto_custo->isEnabled());
        EXPECT_TRUE(detalhe->DBEdit24->isReadOnly());
        bool abriu = false;
        roteiro.onModal([&abriu](QDialog&) {
            abriu = true;
            return int(QDialog::Rejected);
        });
        QTest::keyClick(detalhe->DBEdit24, Qt::Key_F3);
        EXPECT_FALSE(abriu);
    });
    // Nothing was stored: the window's cancel gives the note back as it was.
    EXPECT_EQ(banco().scalar(u"SELECT concat_ws('/', codigo_empenho, codigo_objeto_custo) FROM tulva_mat.nota_entrada "
                             u"WHERE sequencial_nota_entrada = 14041"_s).toString(),
              QString());
}

// The grid's columns by the chart (each code beside its description; under the unified chart the
// commitment is the account and the two account columns go), the footer summing the lines, the
// values below them; the group's height: with lines, room for them, without lines half the tab's.
TEST_F(DistribuicaoFinanceiraJanela, TheGridsColumnsFooterAndTheGroupsHeightByItsLines)
{
    banco().execute(u"INSERT INTO tulva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho, "
                    u"codigo_objeto_custo, codigo_conta_contabil, valor, origem) VALUES (14043, 14041, 14041, 14041, 14041, 200, 'M')"_s);
    const auto visiveis = [this] {
        QStringList t;
        for (const platform::GridColumn& c : detalhe->view_DistribuicaoCusto->columns())
            if (c.visible) t << c.fieldName + u':' + c.title;
        return t.join(u' ').toStdString();
    };
    NoDetalhe(14041, [&] {
        // A readable size above the least the window's header takes (the opening maximises it,
        // which offscreen is only what its layout asks).
        detalhe->setWindowState(Qt::WindowNoState);
        detalhe->setGeometry(0, 0, 1600, 1200);
        EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->height() >= 1200; }, 5000)) << detalhe->height();
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        EXPECT_EQ(visiveis(), "CODIGO_EMPENHO:Cód. DESCRICAO_EMPENHO:Empenho CODIGO_OBJETO_CUSTO:Cód. "
                              "DESCRICAO_OBJETO_CUSTO:Objeto Custo CONTA:Cód. DESCRICAO_CONTA_CONTABIL:Conta Contábil VALOR:Valor");
        platform::DBGrid& grade = *detalhe->view_DistribuicaoCusto;
        EXPECT_EQ(grade.footerText(grade.columnOfField(u"VALOR"_s)), u"300,00"_s);
        EXPECT_EQ(detalhe->DBEditADistribuir->text(), u"0,00"_s);
        EXPECT_EQ(detalhe->DBEditDistribuido->text(), u"300,00"_s);
        EXPECT_TRUE(detalhe->b_AdicionaCusto->isVisibleTo(detalhe));
        const int altura = detalhe->GrCusto->height();
        EXPECT_GE(altura, 115);
        // Both lines and the footer under them fit in the group.
        const QRect ultima = grade.visualRect(grade.model()->index(1, 1));
        EXPECT_FALSE(ultima.isEmpty());
        EXPECT_LE(ultima.bottom(), grade.viewport()->height());
        SalvaRetrato(*detalhe->TabSheetCusto, u"financeiro-nota-entrada.png"_s);
    });
    banco().execute(u"DELETE FROM tulva_mat.nota_entrada_custo WHERE sequencial_nota_entrada = 14041"_s);
    NoDetalhe(14041, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        // Half the tab.
        EXPECT_TRUE(QTest::qWaitFor([&] { return detalhe->GrCusto->height() == detalhe->TabSheetCusto->height() / 2; }, 5000))
            << detalhe->GrCusto->height() << " of " << detalhe->TabSheetCusto->height();
    });
    banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = 1"_s);
    NoDetalhe(14041, [&] {
        detalhe->PageControl1->setCurrentWidget(detalhe->TabSheetCusto);
        EXPECT_EQ(visiveis(), "CODIGO_EMPENHO:Cód. DESCRICAO_EMPENHO:Conta Contábil CODIGO_OBJETO_CUSTO:Cód. "
                              "DESCRICAO_OBJETO_CUSTO:Objeto Custo VALOR:Valor");
        EXPECT_TRUE(detalhe->b_AdicionaCusto->isVisibleTo(detalhe));
    });
}

} // namespace
} // namespace tulva::test
