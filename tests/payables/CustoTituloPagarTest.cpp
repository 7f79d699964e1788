// The payable's cost split on the seeds "pagar" and "pagar_custo": the checks before a row is
// posted in both chart modes as one table of cases over real rows; the tab's rows added, changed
// and deleted through the cost row dialog with the totals and the remainder warning; the
// generation from the entry note and from an apportionment table, each one unit; return mode
// inside the wizard's unit, kept when it concludes and undone when it is cancelled.
#include "payables/detail/TF_Titulo_Pagar_Detalhe.h"
#include "payables/detail/TF_Titulo_Pagar_Detalhe_Custo.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_Erro.h"
#include "payables/titles/TF_Titulo_Pagar.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tulva;
using namespace tulva::payables;
using namespace tulva::payables::detail;
using namespace Qt::StringLiterals;

namespace {

class CustoPagar : public ::testing::Test {
public:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "pagar", "pagar_custo"});
        RegistraJanelaDetalhe();
    }
    void SetUp() override
    {
        banco().exec(u"BEGIN"_s);
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
    }
    void TearDown() override
    {
        lista.reset();
        banco().exec(u"ROLLBACK"_s);
    }

    platform::Connection& banco() { return biblioteca.banco(); }
    TF_Titulo_Pagar_Detalhe& d() { return *dynamic_cast<TF_Titulo_Pagar_Detalhe*>(lista->F_Titulo_Pagar_Detalhe); }
    TF_Titulo_Pagar_Detalhe_Custo& c() { return *d().F_Titulo_Pagar_Detalhe_Custo; }
    platform::Query& custo() { return *d().Q_Custo_Titulo_Pagar; }
    QVariant sql(const QString& s, const platform::Params& p = {}) { return banco().scalar(s, p); }
    QString ultima() const { return ui.texts().isEmpty() ? QString() : ui.texts().last(); }
    // The stored rows of a title: "empenho/objeto=valor" in key order.
    QString linhas(double chave)
    {
        return sql(uR"(SELECT COALESCE(string_agg(codigo_empenho || '/' || COALESCE(codigo_objeto_custo::text, '-') || '=' || valor
                                                  || COALESCE(':' || origem, ''), ' ' ORDER BY id_custo_titulo_pagar), '')
                         FROM tulva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = :t)"_s,
                   {{u"t"_s, chave}})
            .toString();
    }
    // The list's "&Altera" on one title, `passo` running while the detail is up.
    void altera(double chave, const std::function<void()>& passo)
    {
        ASSERT_TRUE(lista->AbreNoTitulo(chave)) << chave;
        bool correu = false;
        ui.onModal([&](QDialog&) {
            correu = true;
            try {
                passo();
            } catch (const std::exception& e) {
                ADD_FAILURE() << e.what();
            } catch (...) {
                ADD_FAILURE() << "aborted: " << ui.texts().join(u"|"_s).toStdString();
            }
            d().Cancela();
            if (d().isVisible()) d().close();
            return int(QDialog::Rejected);
        });
        lista->B_Altera->click();
        EXPECT_TRUE(correu) << ui.texts().join(u"|"_s).toStdString();
    }
    // The cost row dialog's next showing: `preenche` types into it, then "&Grava" is pressed;
    // the dialog stays up when the save is refused, and is left then.
    void dialogo(const std::function<void(TF_Titulo_Pagar_Detalhe_Custo&)>& preenche)
    {
        ui.onModal([this, preenche](QDialog&) {
            preenche(c());
            c().B_Grava->click();
            const bool aberto = c().isVisible();
            if (aberto) recusadoAberto = true;
            return int(QDialog::Rejected);
        });
    }
    static void digita(platform::DBEdit* e, const QString& texto)
    {
        e->setText(texto);
        e->runExit();
    }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
    std::unique_ptr<titles::TF_Titulo_Pagar> lista;
    bool recusadoAberto = false;
};

// Every check before posting on the seed's rows: one case a line, in both chart modes, on title
// 15001 (company 1, local 15, 15 days from emission to due date) or the entry note's 15301.
TEST_F(CustoPagar, TheChecksBeforePostingInBothChartModes)
{
    const QString kEmpenhoUsuario = u"Empenho Inexistente ou não permitido para o usuário!"_s;
    const QString kObjetoUsuario = u"Objeto Custo Inexistente ou não permitido para o usuário!"_s;
    const QString kEmpenhoObjeto = u"Empenho não cadastrado ou não permitido para o objeto de custo!"_s;
    const QString kObjetoCadastrado = u"Objeto Custo não cadastrado ou não permitido para o usuário!"_s;
    const QString kGrupo = u"O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !"_s;
    const QString kObjetoContaUsuario = u"Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, "
                                        u"verifique no Plano de Contas Unificado, aba Objeto Custo!"_s;
    const QString kObjetoConta = u"Objeto de Custo não permitido para esta Conta Contábil! Verificar Tabela de Rateio! "_s;
    const QString kConta = u"Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                           u"de Plano de Contas! "_s;
    const QString kContaUsuario = u"Conta Contábil Inexistente ou não permitida para o usuário!"_s;
    const QString kContaObjeto = u"Conta Contábil não cadastrada ou não permitida para o objeto de custo!"_s;
    const QString kPrazo = u"O prazo de vencimento deve ser maior que 30 dias!"_s;
    const QString kNota = u"Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
                          u"Entrada, é necessário ajustar a Distribuição Financeira da Nota!"_s;
    const struct {
        const char* nome;
        bool unificado;
        double titulo;
        QVariant empenho, objeto;
        bool inserindo = true;
        QVariant empenhoGravado = {}, objetoGravado = {};
        const char* antes = nullptr; // SQL run first (inside the test's transaction)
        QString recusa = {};
    } casos[] = {
        {"commitment and object of the user", false, 15001, 1521, 1521},
        {"commitment of none of the user's objects", false, 15001, 1522, 1523, true, {}, {}, nullptr, kEmpenhoUsuario},
        {"object not the user's", false, 15001, 1521, 1523, true, {}, {}, nullptr, kObjetoUsuario},
        {"no object: no link for object 0", false, 15001, 1521, {}, true, {}, {}, nullptr, kEmpenhoObjeto},
        {"a revenue group", false, 15001, 1527, 1521, true, {}, {}, nullptr, kGrupo},
        {"METODO_C skips the user's checks, not the object's", false, 15001, 1521, 1523, true, {}, {},
         "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_C'", kObjetoCadastrado},
        {"METODO_C, a good object", false, 15001, 1521, 1522, true, {}, {},
         "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_C'"},
        {"minimum term of the local company", false, 15001, 1521, 1521, true, {}, {},
         "INSERT INTO tulva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (15, 30)", kPrazo},
        {"minimum term released", false, 15001, 1521, 1521, true, {}, {},
         "INSERT INTO tulva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (15, 30);"
         "INSERT INTO tulva_fin.liberacao_vencimento_pagar SELECT 1, 1501, 'NF-15001', current_date + 10"},
        {"the commitment's minimum in place of the company's", false, 15001, 1521, 1521, true, {}, {},
         "INSERT INTO tulva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (15, 30);"
         "INSERT INTO tulva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
         "INSERT INTO tulva_fin.parametros_empenho VALUES (1, 1521, 5)"},
        {"unified: the account's only object", true, 15001, 1521, 1521},
        {"unified: an object not configured for an account of several", true, 15001, 1524, 1523, true, {}, {}, nullptr,
         kObjetoContaUsuario},
        {"unified: none of an account of several objects is the user's", true, 15001, 1524, 1521, true, {}, {},
         "DELETE FROM tulva_ger.objeto_custo_funcionario WHERE codigo_funcionario = 1501 AND codigo_objeto_custo IN (1521, 1522)",
         kContaUsuario},
        {"unified: no object on an account of several", true, 15001, 1524, {}, true, {}, {}, nullptr, kContaObjeto},
        {"unified: an inactive object of the user on an account of one", true, 15001, 1521, 1524, true, {}, {}, nullptr,
         kObjetoConta},
        {"unified: an account without cost centre or object", true, 15001, 1525, {}},
        {"unified: an account that is not a leaf", true, 15001, 1526, 1521, true, {}, {}, nullptr, kConta},
        {"entry note's split: no new row", false, 15301, 1521, 1521, true, {}, {}, nullptr, kNota},
        {"entry note's split: the amount may change", false, 15301, 1521, 1521, false, 1521, 1521},
        {"entry note's split: not the object", false, 15301, 1521, 1522, false, 1521, 1521, nullptr, kNota},
        {"entry note's split: before the date the user's", false, 15301, 1521, 1521, true, {}, {},
         "UPDATE tulva.config_tulva SET data_sistema_custo_ne = '2027-02-01'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().exec(u"SAVEPOINT caso"_s);
        if (c.antes)
            for (const QString& s : QString::fromUtf8(c.antes).split(u';')) banco().execute(s);
        const platform::Result t = banco().exec(uR"(
            SELECT sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_nota_entrada,
                   numero_titulo, origem, data_emissao::date, data_vencimento::date
              FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = :t)"_s,
                                                {{u"t"_s, c.titulo}});
        TituloCusto titulo;
        titulo.chave = t.value(0, 0);
        titulo.empresa = t.value(0, 1);
        titulo.empresaLocal = t.value(0, 2);
        titulo.fornecedor = t.value(0, 3);
        titulo.notaEntrada = t.value(0, 4);
        titulo.numero = t.value(0, 5).toString();
        titulo.origem = t.value(0, 6).toString();
        titulo.emissao = t.value(0, 7).toDate();
        titulo.vencimento = t.value(0, 8).toDate();
        LinhaCusto linha{c.inserindo, c.empenho, c.objeto, c.empenhoGravado, c.objetoGravado};
        const auto r = ChecaLinhaCusto(linha, LeFatosCusto(banco(), linha, titulo, c.unificado));
        EXPECT_EQ(r ? r->texto : QString(), c.recusa);
        banco().exec(u"ROLLBACK TO SAVEPOINT caso"_s);
    }
}

// The account's facts: one object fills, several open, no cost centre clears.
TEST_F(CustoPagar, TheAccountFillsOpensOrClearsTheObject)
{
    const ContaContabil um = LeContaContabil(banco(), 1521, 1);
    EXPECT_EQ(um.possuiObjetoCusto, 1);
    EXPECT_EQ(um.objetoUnico.toDouble(), 1521);
    EXPECT_EQ(EfeitoConta(um), ObjetoConta::Preenche);
    EXPECT_EQ(EfeitoConta(LeContaContabil(banco(), 1524, 1)), ObjetoConta::Abre);
    EXPECT_EQ(EfeitoConta(LeContaContabil(banco(), 1525, 1)), ObjetoConta::Limpa);
    EXPECT_FALSE(LeContaContabil(banco(), 1522, 1).existe);
    EXPECT_EQ(EfeitoConta(LeContaContabil(banco(), 1522, 1)), ObjetoConta::Limpa);
}

// Rows added and changed through the dialog, refusals keeping it open with nothing written, the
// totals, a delete's remainder warning, the permission.
TEST_F(CustoPagar, RowsAreAddedChangedAndDeletedThroughTheDialog)
{
    altera(15001, [&] {
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        EXPECT_EQ(d().DBText12->text(), u"1.000,00"_s); // no row: the whole value
        // An empty commitment first, then a commitment of none of the user's objects: refused, open.
        dialogo([&](TF_Titulo_Pagar_Detalhe_Custo& g) {
            EXPECT_EQ(custo().field(u"VALOR"_s).value().toDouble(), 1000); // the whole value proposed
            EXPECT_EQ(g.DBText12->text(), u"1.000,00"_s);
            g.B_Grava->click();
            EXPECT_EQ(ultima(), u"Cadastre um empenho válido!"_s);
            custo().field(u"VALOR"_s).setValue(600);
            custo().field(u"CODIGO_EMPENHO"_s).setValue(1522);
            custo().field(u"CODIGO_OBJETO_CUSTO"_s).setValue(1523);
            g.B_Grava->click();
            EXPECT_EQ(ultima(), u"Empenho Inexistente ou não permitido para o usuário!"_s);
            EXPECT_TRUE(g.isVisible());
            EXPECT_EQ(linhas(15001), QString());
            custo().field(u"CODIGO_EMPENHO"_s).setValue(1521);
            g.DBEdit3Exit();
            custo().field(u"CODIGO_OBJETO_CUSTO"_s).setValue(1521);
            g.DBEdit2Exit();
            custo().field(u"CODIGO_HISTORICO"_s).setValue(u"H1"_s);
            g.DBEdit4Exit();
            EXPECT_EQ(g.DBText4->text(), u"PAGAMENTO FORNECEDOR"_s);
        });
        d().b_adiciona->click();
        EXPECT_EQ(linhas(15001), u"1521/1521=600.00"_s);
        EXPECT_EQ(sql(u"SELECT id_historico FROM tulva_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = 15001"_s).toDouble(), 1521);
        EXPECT_EQ(d().DBText13->text(), u"600,00"_s);
        EXPECT_EQ(d().DBText12->text(), u"400,00"_s);
        EXPECT_EQ(custo().field(u"DESCRICAO_EMPENHO"_s).value().toString(), u"(1521) MANUTENCAO"_s);

        // A second row proposes the rest.
        dialogo([&](TF_Titulo_Pagar_Detalhe_Custo&) {
            EXPECT_EQ(custo().field(u"VALOR"_s).value().toDouble(), 400);
            custo().field(u"CODIGO_EMPENHO"_s).setValue(1521);
            custo().field(u"CODIGO_OBJETO_CUSTO"_s).setValue(1522);
            custo().field(u"VALOR"_s).setValue(399.5);
            c().DBEdit3Exit();
            c().DBEdit2Exit();
            test::SalvaRetrato(c(), u"titulo_pagar_custo_linha.png"_s);
        });
        d().b_adiciona->click();
        EXPECT_EQ(linhas(15001), u"1521/1521=600.00 1521/1522=399.50"_s);
        test::SalvaRetrato(d(), u"titulo_pagar_custo.png"_s);

        // Changed: 600 becomes 600.5.
        ASSERT_TRUE(custo().locate(u"CODIGO_OBJETO_CUSTO"_s, 1521));
        dialogo([&](TF_Titulo_Pagar_Detalhe_Custo&) { custo().field(u"VALOR"_s).setValue(600.5); });
        d().b_modifica->click();
        EXPECT_EQ(linhas(15001), u"1521/1521=600.50 1521/1522=399.50"_s);
        EXPECT_EQ(d().DBText12->text(), u"0,00"_s);

        // Deleted: the rest announced in its shortest text.
        const QLocale localAntes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        ui.answer(QMessageBox::Yes);
        ASSERT_TRUE(custo().locate(u"CODIGO_OBJETO_CUSTO"_s, 1522));
        d().b_exclui->click();
        QLocale::setDefault(localAntes);
        EXPECT_EQ(ultima(), u"Atenção! Faltam 399,5 a serem distribuídos na apuração dos custos!!!"_s);
        EXPECT_EQ(linhas(15001), u"1521/1521=600.50"_s);
        ui.answer(QMessageBox::Yes);
        d().b_exclui->click();
        EXPECT_EQ(ultima(), u"Atenção! Faltam 1000 a serem distribuídos na apuração dos custos!!!"_s);
        EXPECT_EQ(linhas(15001), QString());

        // Without the right nothing of the three.
        banco().execute(u"UPDATE tulva_rh.funcionario SET permite_excluir_distrib_fin = 0 WHERE codigo_funcionario = 1501"_s);
        const int antes = ui.modalRuns();
        d().b_adiciona->click();
        EXPECT_EQ(ultima(), u"Usuário não possui permissão para adicionar a Distribuição Financeira !"_s);
        EXPECT_EQ(ui.modalRuns(), antes);
    });
}

// The entry note's title: entering the tab writes its split from the note's (600/400 on 500:
// 300/200) in one unit with the title's edited value; a failing package call leaves the value
// and the rows as they were.
TEST_F(CustoPagar, TheSplitIsGeneratedFromTheEntryNoteInOneUnit)
{
    altera(15301, [&] {
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        EXPECT_EQ(linhas(15301), u"1521/1521=300.00:A 1521/1522=200.00:A"_s);
        EXPECT_EQ(custo().recordCount(), 2);
        EXPECT_EQ(d().DBText12->text(), u"0,00"_s);

        // A value whose split cannot be written (the note's shares give a part too large).
        banco().execute(u"UPDATE tulva_mat.nota_entrada_custo SET valor = -4 WHERE codigo_objeto_custo = 1522 AND sequencial_nota_entrada = 1531"_s);
        banco().execute(u"UPDATE tulva_mat.nota_entrada_custo SET valor = 5 WHERE codigo_objeto_custo = 1521 AND sequencial_nota_entrada = 1531"_s);
        d().PageControl1->setCurrentIndex(0);
        lista->Q_TituloPagar->field(u"VALOR"_s).setValue(9000000000000.0);
        QString erro;
        ui.onModal([&](QDialog& j) {
            if (auto* f = qobject_cast<frame::TF_Erro*>(&j)) erro = f->L_Mensagem->text();
            return int(QDialog::Accepted);
        });
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_EQ(sql(u"SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15301"_s).toDouble(), 500);
        EXPECT_EQ(linhas(15301), u"1521/1521=300.00:A 1521/1522=200.00:A"_s);
    });
}

// A row of the split the entry note owns cannot be deleted: refused with its text, the row kept.
TEST_F(CustoPagar, ARowOwnedByTheEntryNoteIsNotDeleted)
{
    altera(15301, [&] {
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        ASSERT_EQ(linhas(15301), u"1521/1521=300.00:A 1521/1522=200.00:A"_s);
        ASSERT_TRUE(custo().locate(u"CODIGO_OBJETO_CUSTO"_s, 1522));
        ui.answer(QMessageBox::Yes);
        EXPECT_THROW(d().b_excluiClick(), platform::Abort);
        EXPECT_EQ(ultima(), u"Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de "
                            u"Entrada, é necessário ajustar a Distribuição Financeira da Nota!"_s);
        EXPECT_EQ(linhas(15301), u"1521/1521=300.00:A 1521/1522=200.00:A"_s);
        d().ReabreCustos();
        EXPECT_EQ(custo().recordCount(), 2);
    });
}

// Leaving the value of an entry note's title writes its split again at the new value, with the
// value, in one unit; with the focus in the value, entering the tab runs that exit once.
TEST_F(CustoPagar, LeavingANoteTitlesValueRegeneratesItsSplit)
{
    altera(15301, [&] {
        ASSERT_TRUE(d().DBEdit7->isEnabled());
        lista->Q_TituloPagar->field(u"VALOR"_s).setValue(1000); // as typed
        d().DBEdit7->runExit();
        EXPECT_EQ(sql(u"SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15301"_s).toDouble(), 1000);
        EXPECT_EQ(linhas(15301), u"1521/1521=600.00:A 1521/1522=400.00:A"_s);
        EXPECT_EQ(lista->Q_TituloPagar->state(), platform::DatasetState::Edit);

        d().DBEdit7->setFocus(Qt::OtherFocusReason);
        lista->Q_TituloPagar->field(u"VALOR"_s).setValue(800);
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        EXPECT_EQ(sql(u"SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15301"_s).toDouble(), 800);
        EXPECT_EQ(linhas(15301), u"1521/1521=480.00:A 1521/1522=320.00:A"_s);
        EXPECT_EQ(custo().recordCount(), 2);
    });
}

// Saving an entry note's title with a new value writes its split from the note's at that value,
// inside the same save (after the title's row, before its commit).
TEST_F(CustoPagar, SavingANoteTitlesNewValueRegeneratesItsSplitInTheSave)
{
    altera(15301, [&] {
        lista->Q_TituloPagar->field(u"VALOR"_s).setValue(1000);
        d().B_Grava->click();
        EXPECT_FALSE(d().isVisible()) << ui.texts().join(u"|"_s).toStdString();
    });
    EXPECT_EQ(sql(u"SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15301"_s).toDouble(), 1000);
    EXPECT_EQ(linhas(15301), u"1521/1521=600.00:A 1521/1522=400.00:A"_s);
}

// An apportionment table in the unified chart: its items' shares of the value, confirmed.
TEST_F(CustoPagar, AnApportionmentTableAddsItsItems)
{
    banco().execute(u"UPDATE tulva.config_tulva SET plano_contas_unificado = 1"_s);
    altera(15001, [&] {
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        d().Edit2->setText(u"1531"_s);
        d().lblTabela->setText(u"RATEIO ABATE E DESOSSA"_s);
        ui.answer(QMessageBox::No);
        d().SpeedButton5->click();
        EXPECT_EQ(ultima(), u"Deseja incluir a Distribuição Financeira com base na Tabela RATEIO ABATE E DESOSSA?"_s);
        EXPECT_EQ(linhas(15001), QString());
        ui.answer(QMessageBox::Yes);
        d().SpeedButton5->click();
        EXPECT_EQ(linhas(15001), u"1521/1521=300.00:A 1524/1522=700.00:A"_s);
        EXPECT_EQ(custo().recordCount(), 2);
    });
}

// An apportionment table whose insert fails: the title's edited value is not saved and the split
// stays as it was, the title still being edited.
TEST_F(CustoPagar, AFailingApportionmentTableLeavesTheTitleAsItWas)
{
    banco().execute(u"INSERT INTO tulva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1532, 'RATEIO QUEBRADO')"_s);
    // Shares of a near-zero sum: the first row's part is beyond the split's value column.
    banco().execute(uR"(INSERT INTO tulva_ger.tabela_rateio_item (id_tabela_rateio, item, codigo_empenho, codigo_objeto_custo, percentual)
                        VALUES (1532, 1, 1521, 1521, 99999.9999), (1532, 2, 1524, 1522, -99999.9998))"_s);
    banco().execute(uR"(INSERT INTO tulva_fin.custo_titulo_pagar (sequencial_titulo_pagar, codigo_empenho, codigo_objeto_custo, valor)
                        VALUES (15001, 1521, 1522, 250))"_s);
    altera(15001, [&] {
        d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
        lista->Q_TituloPagar->field(u"VALOR"_s).setValue(20000);
        d().Edit2->setText(u"1532"_s);
        d().lblTabela->setText(u"RATEIO QUEBRADO"_s);
        QString erro;
        ui.answer(QMessageBox::Yes);
        ui.onModal([&](QDialog& j) {
            if (auto* f = qobject_cast<frame::TF_Erro*>(&j)) erro = f->L_Mensagem->text();
            return int(QDialog::Accepted);
        });
        d().SpeedButton5->click();
        EXPECT_FALSE(erro.isEmpty());
        EXPECT_EQ(sql(u"SELECT valor FROM tulva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 15001"_s).toDouble(), 1000);
        EXPECT_EQ(linhas(15001), u"1521/1522=250.00"_s);
        EXPECT_EQ(lista->Q_TituloPagar->state(), platform::DatasetState::Edit);
        EXPECT_EQ(lista->Q_TituloPagar->field(u"VALOR"_s).value().toDouble(), 20000);
    });
}

// Return mode: a row added and one deleted inside the wizard's unit; the wizard's cancel undoes
// both, its conclusion keeps both.
TEST_F(CustoPagar, ReturnModeKeepsOrUndoesTheRowsWithTheWizard)
{
    banco().execute(uR"(INSERT INTO tulva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                                                  codigo_objeto_custo, valor) VALUES (15399, 15001, 1521, 1522, 250))"_s);
    for (const bool conclui : {false, true}) {
        SCOPED_TRACE(conclui ? "concluded" : "cancelled");
        lista = std::make_unique<titles::TF_Titulo_Pagar>();
        lista->utiliza_devolucao = 1; // as the goods-return wizard holds the list
        lista->v_EmpresaDevolucao = 1;
        lista->v_ClienteDevolucao = 1501;
        lista->v_ValorDevolucao = 1000;
        banco().exec(u"SAVEPOINT assistente"_s);
        altera(15001, [&] {
            d().PageControl1->setCurrentWidget(d().findChild<QWidget*>(u"TS_Distribuicao"_s));
            dialogo([&](TF_Titulo_Pagar_Detalhe_Custo&) {
                custo().field(u"CODIGO_EMPENHO"_s).setValue(1521);
                custo().field(u"CODIGO_OBJETO_CUSTO"_s).setValue(1521);
                custo().field(u"VALOR"_s).setValue(750);
            });
            d().b_adiciona->click();
            EXPECT_EQ(custo().recordCount(), 2) << ui.texts().join(u"|"_s).toStdString();
            EXPECT_TRUE(custo().locate(u"ID_CUSTO_TITULO_PAGAR"_s, 15399));
            d().b_exclui->click();
            EXPECT_EQ(custo().recordCount(), 1);
            d().Gravar(); // the wizard's save of the title
        });
        EXPECT_EQ(linhas(15001), u"1521/1521=750.00"_s);
        banco().exec(conclui ? u"RELEASE SAVEPOINT assistente"_s : u"ROLLBACK TO SAVEPOINT assistente"_s);
        EXPECT_EQ(linhas(15001), conclui ? u"1521/1521=750.00"_s : u"1521/1522=250.00"_s);
    }
}

} // namespace
