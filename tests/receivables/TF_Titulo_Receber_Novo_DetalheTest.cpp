// The title detail through the real titles list on real rows: its openings (new, change,
// consultation, headless), the show steps' order seen in the locks they leave, the charge
// species' bank and account, and a save through the list's row.
#include "receivables/TF_Titulo_Receber_Novo_Detalhe.h"

#include "frame/FrameTestSupport.h"
#include "frame/TF_PesquisaGlobal.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/Database.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "receivables/ConsultaTitulosReceber.h"
#include "receivables/JanelasNotas.h"
#include "receivables/TF_GerarParcelasContasReceber.h"
#include "receivables/TF_Titulo_Receber_Novo.h"
#include "settlement/GravaLiquidacao.h"
#include "support/Retrato.h"
#include "ListaDetalheSupport.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tulva;
using namespace tulva::receivables;
using platform::DatasetState;

namespace {

class DetalheTitulo : public test::ListaDetalheTeste {
protected:
    static bool editavel(platform::DBEdit* e) { return !e->isReadOnly(); }
    // A lookup dialog answered with the row whose column `coluna` holds `escolha`; the codes it
    // listed (column 2) are kept in `codigos`.
    template <typename Dialogo>
    void escolhe(const char* coluna, const QVariant& escolha, QSet<int>& codigos)
    {
        ui.onModal([&, coluna, escolha](QDialog& d) {
            platform::Query& q = *dynamic_cast<Dialogo&>(d).Query;
            for (q.first(); !q.eof(); q.next()) codigos << q.field(1).value().toInt();
            EXPECT_TRUE(q.locate(QString::fromUtf8(coluna), escolha)) << coluna;
            return int(QDialog::Accepted);
        });
    }

};

// A new title: everything open, only Diversos and Previsões offered, the instalments button on,
// and what was typed saved through the list's row in one unit.
TEST_F(DetalheTitulo, ANewTitleOpensEverythingOffersTwoOriginsAndIsSavedThroughTheListsRow)
{
    abreNo(101);
    const double chave = banco().scalar("SELECT nextval('tulva_fin.sq_titulo_receber')").toDouble();
    ui.onModal([&](QDialog&) {
        auto& d = detalhe();
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
        EXPECT_EQ(lista().state(), DatasetState::Insert);
        for (platform::DBEdit* e : {d.DBE_Numero, d.DBE_Cliente, d.DBE_Valor, d.DBE_Banco, d.DBE_EspecieCobranca, d.DBE_Empresa})
            EXPECT_TRUE(editavel(e)) << e->objectName().toStdString();
        const auto origens = d.RG_Origem->findChildren<QAbstractButton*>();
        if (origens.size() < 3) {
            ADD_FAILURE() << "origin items: " << origens.size();
            return int(QDialog::Rejected);
        }
        EXPECT_TRUE(origens[0]->isEnabled());
        EXPECT_TRUE(origens[1]->isEnabled());
        EXPECT_FALSE(origens[2]->isEnabled()); // Faturamento comes from invoicing only
        EXPECT_TRUE(d.B_GerarParcelas->isEnabled());
        EXPECT_EQ(d.lblEmissao->text(), "Movimento"); // the company has no default charge species
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Documento);
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Negociacao)));
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_LucrosPerdas)));

        for (auto [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"CHAVE", chave}, {"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_LOCAL", 1}, {"NUMERO_TITULO", "MANUAL-1"},
                 {"CODIGO_CLIENTE", 31}, {"CODIGO_ESPECIE", "DM"}, {"CODIGO_EMPENHO", 1}, {"ORIGEM", "D"}, {"VALOR", 250},
                 {"DATA_EMISSAO", QDate::currentDate()}, {"DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30)},
                 {"DATA_VENCIMENTO", QDate::currentDate().addDays(30)}})
            lista().field(QString::fromLatin1(campo)).setValue(valor);
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
        return int(QDialog::Accepted);
    });
    janela->B_Novo->click();
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(banco().scalar("SELECT valor FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :c AND numero_titulo = 'MANUAL-1'",
                             {{"c", chave}})
                  .toDouble(),
              250);
    EXPECT_FALSE(lista().updatesPending());
}

// A species code the species table does not hold is refused by the save checks, the detail stays
// open on the row and nothing is stored: a title stored without a species would never be listed.
TEST_F(DetalheTitulo, AnUnknownSpeciesCodeIsRefusedAndNothingIsStored)
{
    abreNo(101);
    const double chave = banco().scalar("SELECT nextval('tulva_fin.sq_titulo_receber')").toDouble();
    ui.onModal([&](QDialog&) {
        auto& d = detalhe();
        for (auto [campo, valor] : std::initializer_list<std::pair<const char*, QVariant>>{
                 {"CHAVE", chave}, {"CODIGO_EMPRESA", 1}, {"CODIGO_EMPRESA_LOCAL", 1}, {"NUMERO_TITULO", "SEM-ESPECIE"},
                 {"CODIGO_CLIENTE", 31}, {"CODIGO_ESPECIE", "XYZ"}, {"CODIGO_EMPENHO", 1}, {"ORIGEM", "D"}, {"VALOR", 250},
                 {"DATA_EMISSAO", QDate::currentDate()}, {"DATA_VENCIMENTO_ORIGINAL", QDate::currentDate().addDays(30)},
                 {"DATA_VENCIMENTO", QDate::currentDate().addDays(30)}})
            lista().field(QString::fromLatin1(campo)).setValue(valor);
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(lista().state(), DatasetState::Insert);
        return int(QDialog::Rejected);
    });
    janela->B_Novo->click();
    ASSERT_FALSE(ui.messages().isEmpty());
    EXPECT_EQ(ui.messages().first().text, "Espécie inexistente !");
    EXPECT_EQ(ui.messages().first().kind, platform::MessageKind::Erro);
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = :c", {{"c", chave}})
                  .toInt(),
              0);
}

// A new title left without saving leaves nothing in the list or the database.
TEST_F(DetalheTitulo, ANewTitleLeftUnsavedLeavesNothing)
{
    abreNo(101);
    const int linhas = lista().recordCount();
    ui.onModal([&](QDialog&) {
        lista().field("NUMERO_TITULO").setValue("ABANDONADO");
        return QDialog::Rejected;
    });
    janela->B_Novo->click();
    EXPECT_EQ(lista().recordCount(), linhas);
    EXPECT_EQ(lista().state(), DatasetState::Browse);
    EXPECT_EQ(banco().scalar("SELECT count(*) FROM tulva_fin.titulo_receber WHERE numero_titulo = 'ABANDONADO'").toInt(), 0);
}

// The locks an existing title opens with. Later steps override earlier ones: the romaneio's lock
// (step 38) and the approval restriction (step 41) come after the rights of step 19.
TEST_F(DetalheTitulo, AnExistingTitleOpensWithTheLocksOfItsOriginRightsReplicationAndRomaneio)
{
    struct Caso {
        const char* nome;
        int chave;
        const char* preparo;
        bool numero, cliente, valor, banco, empresa, local, vencimento;
    };
    const Caso casos[] = {
        // The seed's charge species is of type "CO": it holds the bank of a Diversos title (step 20).
        {"invoiced title, restricted", 302, "", false, false, false, true, true, true, false},
        {"no right to change", 101, "", false, false, false, false, true, true, false},
        {"right to change", 101, "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'", true, true, true, false, true, true, true},
        {"another species type frees the bank", 101,
         "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'; UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'",
         true, true, true, true, true, true, true},
        {"forecast: customer only", 101, "UPDATE tulva_fin.titulo_receber SET origem = 'P' WHERE sequencial_titulo_receber = 101",
         true, false, true, true, true, true, true},
        {"replication locks the company", 101,
         "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'; UPDATE tulva.config_tulva SET utiliza_replicacao_dados = 1",
         true, true, true, false, false, true, true},
        {"romaneio after the rights", 101,
         "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'; "
         "UPDATE tulva_fin.titulo_receber SET sequencial_romaneio = 5 WHERE sequencial_titulo_receber = 101",
         true, false, true, false, false, false, true},
        {"manual title sent for approval", 101,
         "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'; "
         "UPDATE tulva_fin.titulo_receber SET manual = 1, situacao_aprovacao = 'N' WHERE sequencial_titulo_receber = 101",
         false, false, false, true, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& comando : QString::fromUtf8(c.preparo).split(u';', Qt::SkipEmptyParts)) banco().execute(comando);
        altera(c.chave, [&] {
            auto& d = detalhe();
            EXPECT_EQ(lista().state(), DatasetState::Edit);
            EXPECT_FALSE(d.B_GerarParcelas->isEnabled());
            EXPECT_EQ(editavel(d.DBE_Numero), c.numero);
            EXPECT_EQ(editavel(d.DBE_Cliente), c.cliente);
            EXPECT_EQ(d.B_Cliente->isEnabled(), c.cliente);
            EXPECT_EQ(editavel(d.DBE_Valor), c.valor);
            EXPECT_EQ(editavel(d.DBE_Banco), c.banco);
            EXPECT_EQ(editavel(d.DBE_Empresa), c.empresa);
            EXPECT_EQ(editavel(d.DBE_EmpresaLocal), c.local);
            EXPECT_EQ(!d.DBE_Vencimento->isReadOnly(), c.vencimento);
            for (QAbstractButton* b : d.RG_Origem->findChildren<QAbstractButton*>()) EXPECT_FALSE(b->isEnabled());
        });
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The window as a user sees it on an open title, its "Documento" tab (the picture in docs/receivables/).
TEST_F(DetalheTitulo, ThePictureOfTheDocumentoTab)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    altera(101, [&] {
        auto& d = detalhe();
        EXPECT_EQ(d.PageControl1->currentWidget(), d.TS_Documento);
        EXPECT_EQ(d.DBE_Numero->text(), "NF1001-1");
        test::SalvaRetrato(d, QStringLiteral("titulo_receber_detalhe.png"));
    });
}

// Consultation: every control off but "&Sair", after the show and after any tab change; nothing
// is left pending in the list.
TEST_F(DetalheTitulo, ConsultationLocksEverythingButSairAlsoAfterATabChange)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    janela->consulta = true;
    janela->ConsultaParametrosCobranca = true;
    altera(101, [&] {
        auto& d = detalhe();
        EXPECT_TRUE(d.EmConsulta());
        const auto confere = [&] {
            for (platform::DBEdit* e : d.findChildren<platform::DBEdit*>())
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
            for (QPushButton* b : {d.B_Novo, d.B_Grava, d.B_GerarParcelas, d.B_Cliente, d.B_Banco, d.B_Envia, d.B_Atualizar})
                EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
            EXPECT_TRUE(d.B_Sair->isEnabled());
        };
        confere();
        d.PageControl1->setCurrentWidget(d.TS_Boleto);
        confere();
        d.PageControl1->setCurrentWidget(d.TS_Documento);
        confere();
    });
    EXPECT_FALSE(lista().updatesPending());
    EXPECT_EQ(lista().state(), DatasetState::Browse);
    EXPECT_FALSE(detalhe().EmConsulta());
}

// Headless (the list's boleto run): the steps run without the window, nothing focused, and
// the state the boleto section reads is set.
TEST_F(DetalheTitulo, TheHeadlessRunTakesTheShowStepsWithoutTheWindow)
{
    abreNo(101);
    detalhe().ExibeSemJanela();
    auto& d = detalhe();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.ImpressaoBoletoPelaTelaTituloReceber);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.TS_Negociacao))); // title 101 is in borderô 77
    EXPECT_EQ(d.lblCNPJ->text(), "11.111.111/0001-11");
    EXPECT_EQ(d.old_banco, lista().field("CODIGO_BANCO").value().toDouble());
    EXPECT_EQ(d.MainTable, &lista());
}

// A "CO" charge species on a Diversos title brings its bank, that bank's default account and
// its percentages, and locks the bank; the bank lock holds when the title is shown again.
TEST_F(DetalheTitulo, ACollectionSpeciesBringsItsBankAndDefaultAccountAndLocksTheBank)
{
    for (const char* comando : {
             "UPDATE tulva.config_tulva SET conta_corrente_titulo_receber = 1",
             "INSERT INTO tulva_fin.banco (codigo_banco, nome, sequencial_conta_corrente) VALUES (977, 'BANCO DO TESTE', 97711)",
             "INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (9771, 977, 'CENTRO')",
             "INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)"
             " VALUES (97711, 9771, 1, '12345-6', 'CONTA MOVIMENTO')",
             "UPDATE tulva_fin.especie_cobranca SET tipo = 'CO', codigo_banco = 977, percentual_mora_diaria = 2, multa = 10"
             " WHERE id_especie_cobranca = 31"})
        banco().execute(comando);
    altera(101, [&] {
        auto& d = detalhe();
        EXPECT_FALSE(editavel(d.DBE_Banco)); // step 20: the species holds the bank
        EXPECT_TRUE(d.DBE_NumeroConta->isVisible());
        lista().field("CODIGO_BANCO").clear();
        lista().field("ID_ESPECIE_COBRANCA").setValue(31);
        d.DBE_EspecieCobranca->runExit();
        EXPECT_EQ(lista().field("CODIGO_BANCO").value().toInt(), 977);
        EXPECT_EQ(lista().field("NOME_BANCO").asString(), "BANCO DO TESTE");
        EXPECT_EQ(lista().field("SEQUENCIAL_CONTA_CORRENTE").value().toInt(), 97711);
        EXPECT_EQ(lista().field("NUMERO_CONTA").asString(), "12345-6");
        EXPECT_EQ(lista().field("DESCRICAO_ESPECIE_COBRANCA").asString(), "COBRANCA SIMPLES");
        EXPECT_EQ(d.mora, 2);
        EXPECT_EQ(d.multa, 10);
        EXPECT_FALSE(editavel(d.DBE_Banco));
        EXPECT_FALSE(d.B_Banco->isEnabled());
    });
}

// A due date on days the local company does not collect moves past them inside the save: the
// moved date is stored at once and nothing is left pending.
TEST_F(DetalheTitulo, ADueDateOnDaysWithoutCollectionIsMovedBySaveAndStoredAtOnce)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'");
    const QDate dia = QDate::currentDate().addDays(40);
    banco().execute("INSERT INTO tulva_fin.dia_sem_cobranca (codigo_empresa, data) VALUES (1, :d), (1, :d + 1)", {{"d", dia}});
    altera(101, [&] {
        lista().field("DATA_VENCIMENTO").setValue(dia);
        detalhe().B_Grava->click();
        EXPECT_FALSE(detalhe().isVisible());
    });
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(banco().scalar("SELECT data_vencimento::date FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").toDate(),
              dia.addDays(2));
    EXPECT_EQ(lista().field("DATA_VENCIMENTO").value().toDate(), dia.addDays(2));
    EXPECT_FALSE(lista().updatesPending());
}

// Title 101 settled by another session after the list read it (a direct receipt of 100,00 and
// the settlement rule, committed there), then changed in the detail: the save writes the change
// and leaves the settlement the rule wrote, not the open title the list had read.
TEST_F(DetalheTitulo, ATitleSettledMeanwhileKeepsItsSettlementWhenChangedInTheDetail)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'");
    auto outra = test::SessaoPreparada(1);
    const auto liquidacao = [&] {
        return banco().scalar("SELECT concat_ws(' ', valor_recebido, data_baixa IS NOT NULL, codigo_tipo_baixa, usuario_baixa, "
                              "observacao) FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101").toString();
    };
    // The other session's rows go at the end, after this session's unit let go of the title.
    struct Limpa {
        platform::Connection& esta;
        platform::Connection& outra;
        ~Limpa()
        {
            esta.execute("ROLLBACK");
            esta.execute("BEGIN");
            outra.execute("DELETE FROM tulva_fin.recebimento_fatura WHERE sequencial_recebimento_fatura = 9801");
            settlement::GravaLiquidacao(outra, {101});
        }
    } limpa{banco(), *outra};
    altera(101, [&] {
        ASSERT_TRUE(lista().field("DATA_BAIXA").isNull());
        outra->execute("INSERT INTO tulva_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, "
                       "codigo_tipo_baixa, data, valor_bruto, valor_liquido, usuario) "
                       "VALUES (9801, 101, 31, current_date, 100, 100, 'OUTRA SESSAO')");
        settlement::GravaLiquidacao(*outra, {101});
        lista().field("OBSERVACAO").setValue("ALTERADO NO DETALHE");
        detalhe().B_Grava->click();
        EXPECT_FALSE(detalhe().isVisible());
    });
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(liquidacao(), "100.00 t 31 OUTRA SESSAO ALTERADO NO DETALHE");
}

// A "CO" species' percentages on a value of 500: the two settings work in opposite senses.
TEST_F(DetalheTitulo, TheFineAndDailyInterestOfACollectionSpeciesFollowTheirSettings)
{
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CO', percentual_mora_diaria = 2, multa = 10");
    struct Caso {
        const char* mora;
        const char* multa;
        double moraDiaria, valorMulta;
    } casos[] = {{"METODO_C", "metodo_c", 2, 50}, {"", "", 10, 10}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mora);
        banco().execute("UPDATE tulva.config_tulva SET calculo_mora = :a, calculo_multa = :b", {{"a", c.mora}, {"b", c.multa}});
        abreNo(101);
        ui.onModal([&](QDialog&) {
            auto& d = detalhe();
            lista().field("ORIGEM").setValue("D");
            d.RG_Origem->setItemIndex(0);
            lista().field("ID_ESPECIE_COBRANCA").setValue(31);
            d.DBE_EspecieCobranca->runExit();
            lista().field("VALOR").setValue(500);
            d.DBE_Valor->runExit();
            EXPECT_EQ(lista().field("MORA_DIARIA").value().toDouble(), c.moraDiaria);
            EXPECT_EQ(lista().field("MULTA").value().toDouble(), c.valorMulta);
            EXPECT_TRUE(d.DBE_MoraDiaria->isReadOnly());
            EXPECT_TRUE(d.DBE_Multa->isReadOnly());
            return int(QDialog::Rejected);
        });
        janela->B_Novo->click();
    }
}

// The account: a number of two agencies asks for the lookup (cancelled: cleared); an account
// of another bank is refused at the save; a bank collecting through a correspondent moves the
// title to the correspondent account, and a second save in the same showing keeps the move.
TEST_F(DetalheTitulo, TheAccountCasesThroughTheWindow)
{
    for (const char* comando : {
             "UPDATE tulva.config_tulva SET conta_corrente_titulo_receber = 1",
             "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'",
             "UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'",
             "INSERT INTO tulva_fin.banco (codigo_banco, nome, banco_correspondente) VALUES (977, 'BANCO B', 1), (978, 'BANCO C', 0)",
             "INSERT INTO tulva_fin.agencia (sequencial_agencia, codigo_banco, nome) VALUES (9771, 977, 'B1'), (9772, 977, 'B2'), (9781, 978, 'C1')",
             "INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome)"
             " VALUES (97801, 9781, 1, '800-1', 'CONTA C'), (97711, 9771, 1, '100-1', 'DUAS A'), (97721, 9772, 1, '100-1', 'DUAS B')",
             "INSERT INTO tulva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, codigo_empresa, numero_conta, nome,"
             " seq_conta_correspondente) VALUES (97712, 9771, 1, '200-2', 'COM CORRESPONDENTE', 97801)"})
        banco().execute(comando);
    altera(101, [&] {
        auto& d = detalhe();
        lista().field("CODIGO_BANCO").setValue(977);
        // Two agencies: the warning, then the lookup, cancelled.
        d.PesquisarConta = true;
        lista().field("NUMERO_CONTA").setValue("100-1");
        d.DBE_NumeroConta->runExit();
        EXPECT_TRUE(ui.texts().join("|").contains("Existem várias contas correntes com o número informado")) << ui.texts().join("|").toStdString();
        EXPECT_TRUE(lista().field("NUMERO_CONTA").isNull());
        EXPECT_TRUE(lista().field("SEQUENCIAL_CONTA_CORRENTE").isNull());

        // The lookup button: the chosen account's key, number and name, nothing left to resolve.
        ui.onModal([&](QDialog& dialogo) {
            auto& p = dynamic_cast<frame::TF_PesquisaGlobal&>(dialogo);
            EXPECT_TRUE(p.Query->locate(QStringLiteral("ID"), 97721));
            return int(QDialog::Accepted);
        });
        d.B_ContaCorrenteClick();
        EXPECT_EQ(lista().field("SEQUENCIAL_CONTA_CORRENTE").value().toInt(), 97721);
        EXPECT_EQ(lista().field("NUMERO_CONTA").asString(), "100-1");
        EXPECT_EQ(lista().field("NOME_CONTA_CORRENTE").asString(), "DUAS B");
        EXPECT_FALSE(d.PesquisarConta);
        EXPECT_TRUE(d.BuscarDadosConta(97711));
        EXPECT_EQ(lista().field("NOME_CONTA_CORRENTE").asString(), "DUAS A");
        EXPECT_FALSE(d.BuscarDadosConta(1));

        // An account of another bank.
        lista().field("SEQUENCIAL_CONTA_CORRENTE").setValue(97801);
        lista().field("NUMERO_CONTA").setValue("800-1");
        d.B_Grava->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(ui.texts().last(), "Conta corrente inválida ou não pertence ao banco informado!");
        EXPECT_TRUE(lista().field("SEQUENCIAL_CONTA_CORRENTE").isNull());

        // The correspondent move, twice.
        lista().field("SEQUENCIAL_CONTA_CORRENTE").setValue(97712);
        lista().field("NUMERO_CONTA").setValue("200-2");
        d.B_Novo->setEnabled(false);
        d.ValidaContaCorrente();
        EXPECT_EQ(lista().field("SEQUENCIAL_CONTA_CORRENTE").value().toInt(), 97801);
        EXPECT_EQ(lista().field("CODIGO_BANCO").value().toInt(), 978);
        EXPECT_EQ(lista().field("SEQ_CONTA_CORRESPONDENTE").value().toInt(), 97712);
        EXPECT_EQ(lista().field("BANCO_CORRESPONDENTE").value().toInt(), 977);
        d.ValidaContaCorrente(); // the same showing: the move stays
        EXPECT_EQ(lista().field("SEQUENCIAL_CONTA_CORRENTE").value().toInt(), 97801);
        EXPECT_EQ(lista().field("SEQ_CONTA_CORRESPONDENTE").value().toInt(), 97712);
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    const platform::Result r = banco().exec(
        "SELECT codigo_banco, sequencial_conta_corrente, seq_conta_correspondente, banco_correspondente"
        "  FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 101");
    EXPECT_EQ(r.value(0, 0).toInt(), 978);
    EXPECT_EQ(r.value(0, 1).toInt(), 97801);
    EXPECT_EQ(r.value(0, 2).toInt(), 97712);
    EXPECT_EQ(r.value(0, 3).toInt(), 977);
}

// "G&erar Parcelas" on a title first due on 10 January of a common year, three instalments every
// 30 days: each a copy with the value repeated, due 9 February, 11 March and 10 April; the list
// then stands on the last one. A count of 0 makes nothing and says so.
TEST_F(DetalheTitulo, InstalmentsAreMadeThroughTheDialogAndTheListStandsOnTheLastOne)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'");
    banco().execute("UPDATE tulva_fin.titulo_receber SET data_vencimento_original = '2027-01-10', data_vencimento = '2027-01-10'"
                    " WHERE sequencial_titulo_receber = 101");
    const auto parcelas = [&] {
        return banco().scalar("SELECT count(*) FROM tulva_fin.titulo_receber WHERE numero_titulo LIKE 'NF1001%' AND sequencial_titulo_receber <> 101").toInt();
    };
    altera(101, [&] {
        auto& d = detalhe();
        // A count of 0 is refused like an empty one.
        ui.onModal([&](QDialog&) {
            d.GerarParcelas->Edit1->setText("0");
            d.GerarParcelas->B_OK->click();
            return int(QDialog::Rejected);
        });
        d.B_GerarParcelas->setEnabled(true);
        d.B_GerarParcelasClick();
        EXPECT_EQ(ui.texts().last(), "Digite a quantidade de parcelas !");
        EXPECT_EQ(parcelas(), 0);

        ui.onModal([&](QDialog&) {
            auto& g = *d.GerarParcelas;
            EXPECT_EQ(g.Label3->text(), "10/01/2027");
            EXPECT_EQ(g.Label7->text(), "100,00");
            EXPECT_TRUE(g.rbProjecaoDias->isChecked());
            g.Edit1->setText("3");
            ui.answer(QMessageBox::Yes);
            g.B_OK->click();
            EXPECT_EQ(ui.texts().last(), "Parcelas geradas com sucesso !");
            return int(QDialog::Rejected);
        });
        d.B_GerarParcelasClick();
        EXPECT_EQ(d.gerou_parcela, 1);
        EXPECT_EQ(lista().state(), DatasetState::Edit);
        EXPECT_EQ(lista().field("CHAVE").value().toDouble(), d.GerarParcelas->v_new_sequencial);
    });
    const platform::Result r = banco().exec(
        "SELECT data_vencimento_original::date, data_vencimento::date, valor, numero_titulo FROM tulva_fin.titulo_receber"
        " WHERE numero_titulo LIKE 'NF1001%' AND sequencial_titulo_receber <> 101 ORDER BY data_vencimento");
    ASSERT_EQ(r.rowCount(), 3);
    const QDate esperadas[] = {QDate(2027, 2, 9), QDate(2027, 3, 11), QDate(2027, 4, 10)};
    QSet<QString> numeros;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(r.value(i, 0).toDate(), esperadas[i]);
        EXPECT_EQ(r.value(i, 1).toDate(), esperadas[i]);
        EXPECT_EQ(r.value(i, 2).toDouble(), 100);
        numeros << r.value(i, 3).toString();
    }
    EXPECT_EQ(numeros.size(), 3);
}

// The lookups of agent (only the customer's own with the filter on), commitment, index and
// cost object (an account with several offers only its own): the chosen code is written and its
// exit fills the name beside it.
TEST_F(DetalheTitulo, TheLookupsOfferTheirRowsAndTheChoiceRunsTheExit)
{
    for (const char* comando : {
             "UPDATE tulva_rh.funcionario SET alterar_titulo = '1'",
             "UPDATE tulva.config_tulva SET filtra_agente_titulo_receber = 1, plano_contas_unificado = 1",
             "INSERT INTO tulva_fin.representante (codigo_representante, razao_social, id_entidade) VALUES (33, 'AGENTE SUL', 31)",
             "INSERT INTO tulva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (31, 31)",
             "INSERT INTO tulva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)"
             " VALUES (9101, 1, '1', 'RECEITA DE VENDAS', 1)",
             "INSERT INTO tulva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (9171, 'OBRA A', 1), (9172, 'OBRA B', 1),"
             " (9173, 'OBRA FORA', 1)",
             "INSERT INTO tulva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES (9101, 9171), (9101, 9172)",
             "UPDATE tulva_ger.empenho SET ativo = 1, tipo_empenho_financeiro = 1 WHERE codigo_empenho IN (1, 2)"})
        banco().execute(comando);
    altera(101, [&] {
        auto& d = detalhe();
        EXPECT_TRUE(d.DBE_ObjetoCusto->isHidden()); // the company does not require one
        QSet<int> agentes, empenhos, indices, objetos;
        escolhe<frame::TF_PesquisaGlobal>("Código", 31, agentes);
        d.B_Agente->click();
        EXPECT_EQ(agentes, QSet<int>{31}); // 33 is not the customer's
        EXPECT_EQ(lista().field("NOME_REPRESENTANTE").asString(), "AGENTE NORTE");

        escolhe<frame::TF_PesquisaGlobal>("Código", 1, empenhos);
        d.B_Empenho->click();
        EXPECT_EQ(empenhos, QSet<int>{1}); // commitment 2 is no ledger account of the company
        EXPECT_EQ(lista().field("DESCRICAO_EMPENHO").asString(), "RECEITA DE VENDAS");

        lista().field("VALOR").displayFormat = "#,##0.000"; // the amounts follow the value's display
        escolhe<frame::TF_PesquisaGlobal>("Código", 2, indices);
        d.B_Indice->click();
        EXPECT_TRUE(indices.contains(QSet<int>{1, 2, 3}));
        EXPECT_EQ(lista().field("CODIGO_INDICE").value().toInt(), 2);
        EXPECT_EQ(lista().field("DESCRICAO_INDICE").asString(), "DOLAR");
        EXPECT_TRUE(lista().field("COTACAO_DIA").asString().startsWith(QDate::currentDate().toString("dd/MM/yyyy") + " - R$ 5"))
            << lista().field("COTACAO_DIA").asString().toStdString();
        EXPECT_FALSE(d.DBE_CotacaoDia->isHidden());
        for (const char* campo : {"MULTA", "VALOR_ATUALIZADO", "DESPESAS", "ABATIMENTO"})
            EXPECT_EQ(lista().field(campo).displayFormat, "#,##0.000") << campo;

        ASSERT_TRUE(d.B_ObjetoCusto->isEnabled());
        escolhe<frame::TF_PesquisaGlobal5>("Código", 9172, objetos);
        d.B_ObjetoCusto->click();
        EXPECT_EQ(objetos, (QSet<int>{9171, 9172}));
        EXPECT_EQ(lista().field("CODIGO_OBJETO_CUSTO").value().toInt(), 9172);
        EXPECT_EQ(lista().field("DESCRICAO_OBJETO_CUSTO").asString(), "OBRA B");
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString();

        // An inactive agent is refused when its edit is left.
        banco().execute("UPDATE tulva_ven.entidade SET ativa = 0 WHERE id_entidade = 31");
        lista().field("CODIGO_REPRESENTANTE").setValue(33);
        EXPECT_THROW(d.DBE_Agente->runExit(), platform::Abort);
        EXPECT_EQ(ui.texts().last(), "Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    });
}

// The value of a new title in a foreign currency: its amounts at the day's rate, the exchange
// values of Q_Cotacao and the foreign panels with the currency's symbol.
TEST_F(DetalheTitulo, TheValueOfANewForeignTitleTakesTheDaysRate)
{
    abreNo(101);
    ui.onModal([&](QDialog&) {
        auto& d = detalhe();
        lista().field("CODIGO_INDICE").setValue(2);
        lista().field("DATA_EMISSAO").setValue(QDate::currentDate());
        lista().field("VALOR").setValue(100);
        d.DBE_Valor->runExit();
        EXPECT_EQ(lista().field("VALOR_CONVERTIDO").value().toDouble(), 500);
        EXPECT_EQ(lista().field("VALOR_ATUALIZADO").value().toDouble(), 500);
        EXPECT_EQ(lista().field("VALOR_ABERTO").value().toDouble(), 500);
        EXPECT_EQ(lista().field("VALOR_TOTAL_CONVERTIDO").value().toDouble(), 100);
        EXPECT_EQ(lista().field("VALOR_CAMBIO").value().toDouble(), 5);
        EXPECT_EQ(lista().field("COTACAO_HOJE").value().toDouble(), 5);
        EXPECT_FALSE(d.pnlMoedaEstrangeira->isHidden());
        EXPECT_EQ(d.lblMoedaEstrangeira->text(), "US$");
        EXPECT_EQ(d.lblCifra1->text(), "R$"); // the national currency's symbol of the new title

        // Back in the national currency: no foreign panel, the value as it is.
        lista().field("CODIGO_INDICE").setValue(1);
        d.DBE_Valor->runExit();
        EXPECT_EQ(lista().field("VALOR_CONVERTIDO").value().toDouble(), 100);
        EXPECT_TRUE(d.pnlMoedaEstrangeira->isHidden());
        return int(QDialog::Rejected);
    });
    janela->B_Novo->click();
}

// "Lucros e Perdas": leaving the index takes the stored open value in that index on the due date.
TEST_F(DetalheTitulo, TheProfitAndLossIndexValuesTheStoredOpenAmount)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    banco().execute("INSERT INTO tulva_fin.indice_cotacao (codigo_indice, data, valor) VALUES (4, current_date + 10, 2.5)");
    altera(101, [&] {
        auto& d = detalhe();
        lista().field("CODIGO_INDICE_LUCRO_PERDA").setValue(4);
        d.DBLC_IndiceLucroPerda->runExit();
        EXPECT_EQ(lista().field("VALOR_LUCRO_PERDA").value().toDouble(), 250); // 100 open, due in 10 days
        EXPECT_EQ(d.DBLC_IndiceLucroPerda->currentText(), "IENE");
    });
}

// The origin: choosing Previsões empties the customer and frees the emitter, Diversos locks the
// emitter where titles name none; an edit started on an invoiced title in the open window takes
// every origin but its own away; the academic origin sits before Conversão.
TEST_F(DetalheTitulo, TheOriginChoiceAndTheEditOfAnInvoicedTitle)
{
    abreNo(101);
    ui.onModal([&](QDialog&) {
        auto& d = detalhe();
        lista().field("CODIGO_CLIENTE").setValue(31);
        d.RG_Origem->setItemIndex(1);
        EXPECT_EQ(lista().field("ORIGEM").asString(), "P");
        EXPECT_TRUE(lista().field("CODIGO_CLIENTE").isNull());
        EXPECT_TRUE(editavel(d.DBE_Emitente));
        d.RG_Origem->setItemIndex(0);
        EXPECT_FALSE(editavel(d.DBE_Emitente)); // UTILIZA_EMITENTE_TITULO is 0
        EXPECT_TRUE(editavel(d.DBE_Cliente));
        EXPECT_TRUE(d.lblDocumentoOrigem->isHidden());
        return int(QDialog::Rejected);
    });
    janela->B_Novo->click();

    struct Caso {
        int chave;
        bool diversosPrevisoes;
    } casos[] = {{302, false}, {101, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        altera(c.chave, [&] {
            auto& d = detalhe();
            const auto itens = d.RG_Origem->findChildren<QAbstractButton*>();
            for (QAbstractButton* b : itens) b->setEnabled(true);
            lista().cancel();
            lista().edit();
            ASSERT_EQ(itens.size(), 6);
            EXPECT_EQ(itens[0]->isEnabled(), c.diversosPrevisoes);
            EXPECT_EQ(itens[1]->isEnabled(), c.diversosPrevisoes);
            for (int i = 2; i <= 5; ++i) EXPECT_FALSE(itens[i]->isEnabled()) << i;
            EXPECT_EQ(d.lblDocumentoOrigem->isHidden(), c.chave != 302);
        });
    }

    banco().execute("UPDATE tulva.config_tulva SET utiliza_academico = 1");
    janela = std::make_unique<TF_Titulo_Receber_Novo>();
    EXPECT_EQ(detalhe().RG_Origem->items(),
              (QStringList{"Diversos", "Previsões", "Faturamento", "Contrato", "Adiantamento", "Mensalidades", "Conversão"}));
}

// The save of a title opened from a note window relates it to that window's note, in the save;
// a note window without its note refuses the save and stores nothing. Every save fills the
// favoured party and, while nobody approved, shows the creation's user as the approval's.
TEST_F(DetalheTitulo, TheSaveRelatesTheTitleToItsNoteAndFillsTheColumnsShown)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CA'");
    banco().execute("UPDATE tulva_fin.titulo_receber SET situacao_aprovacao = 'P', usuario_criacao = 'CRIADOR'"
                    " WHERE sequencial_titulo_receber = 105");
    // A note window as the note windows make it: its current note in the dataset of that name.
    const auto janelaNota = [&](const char* dataset, const char* sql) {
        auto* j = new QDialog;
        j->setObjectName("F_Nota");
        if (dataset) {
            auto* q = new platform::Query(j);
            q->setObjectName(dataset);
            q->setDatabase(lista().database());
            q->setSql(sql);
            q->open();
        }
        return std::unique_ptr<QDialog>(j);
    };
    struct Caso {
        const char* nome;
        bool avulsa;
        const char* dataset;
        const char* sql;
        const char* relacoes; // of title 105 after the save; empty: refused
    } casos[] = {
        {"invoiced note", false, "Q_Nota_Fiscal", "SELECT 501 AS sequencial_nota_saida, 801 AS sequencial_pedido", "501/801"},
        {"manual note", true, "Q_Nota_Saida", "SELECT 502 AS sequencial_nota_saida", "502/"},
        {"a note window without its note", false, nullptr, nullptr, ""},
    };
    const auto relacoes = [&] {
        const platform::Result r = banco().exec(
            "SELECT sequencial_nota_saida, sequencial_pedido FROM tulva_fin.relacionamento_titulo_receber"
            " WHERE sequencial_titulo_receber = 105 ORDER BY 1");
        QStringList l;
        for (int i = 0; i < r.rowCount(); ++i) l << r.value(i, 0).toString() + "/" + r.value(i, 1).toString();
        return l.join(' ');
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        const std::unique_ptr<QDialog> nota = janelaNota(c.dataset, c.sql);
        (c.avulsa ? F_Nota_Avulsa : F_Nota_Faturada) = nota.get();
        janela->avulsa = c.avulsa;
        altera(105, [&] {
            auto& d = detalhe();
            lista().field("CODIGO_CLIENTE").setValue(31);
            lista().field("VALOR").setValue(777);
            d.B_Grava->click();
            EXPECT_EQ(d.isVisible(), !*c.relacoes);
            EXPECT_EQ(lista().field("DESCRICAO_TITULO").asString(), "ALFA COMERCIO DE CARNES, LTDA");
            EXPECT_EQ(lista().field("USUARIO_APROVA").asString(), "CRIADOR");
        });
        EXPECT_EQ(relacoes(), QString::fromUtf8(c.relacoes));
        EXPECT_EQ(banco().scalar("SELECT valor FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 105").toDouble(),
                  *c.relacoes ? 777 : 1234.5);
        F_Nota_Avulsa = nullptr;
        F_Nota_Faturada = nullptr;
        janela = std::make_unique<TF_Titulo_Receber_Novo>();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Leaving "Parcelas" empty is refused at once and keeps the focus there; a count shows the
// instalment's value.
TEST_F(DetalheTitulo, LeavingAnEmptyInstalmentCountIsRefusedAtOnce)
{
    banco().execute("UPDATE tulva_rh.funcionario SET alterar_titulo = '1'");
    altera(101, [&] {
        auto& d = detalhe();
        ui.onModal([&](QDialog&) {
            auto& g = *d.GerarParcelas;
            EXPECT_TRUE(g.Label7->isVisibleTo(&g)); // "1" is there already
            const auto sai = [&] {
                QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(g.Edit1, &saida);
            };
            g.Edit1->clear();
            sai();
            EXPECT_EQ(ui.texts().last(), "Digite a quantidade de parcelas !");
            g.Label7->setVisible(false);
            g.Edit1->setText("2");
            const int mensagens = ui.texts().size();
            sai();
            EXPECT_EQ(ui.texts().size(), mensagens);
            EXPECT_TRUE(g.Label7->isVisibleTo(&g));
            return int(QDialog::Rejected);
        });
        d.B_GerarParcelasClick();
    });
}

} // namespace
