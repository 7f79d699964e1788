// "Detalhe Nota Faturada" headless on real PostgreSQL: romaneio 81 holds note 8101 (title 8111
// of bank 237, the bank with the test print routine) and, for these tests, note 8201 (title 8211
// of bank 341, whose bank has no routine). The test routine reads the window's statement as a
// bank's routine does and numbers each title's boleto from the typed first number.
#include "invoicing/TF_Nota_Faturada.h"
#include "invoicing/TF_Nota_Faturada_Detalhe_Impressao.h"

#include "frame/FrameTestSupport.h"
#include "platform/Abort.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Exports.h"
#include "platform/Field.h"
#include "platform/Messages.h"
#include "platform/Query.h"
#include "support/Retrato.h"
#include "support/ScriptedUi.h"
#include "support/Seeds.h"
#include "support/TestDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::invoicing;

namespace {

// What the test routine saw: the titles of the statement it was handed, with their bank.
struct Chamada {
    QStringList titulos;
    QList<int> bancos;
    double primeiro = 0;
    bool abertaAntes = true;
};
QList<Chamada> chamadas;

// The window the test prints from, whose variables the routine must receive.
TF_Nota_Faturada_Detalhe_Impressao* janelaDaVez = nullptr;

// A bank routine as the installations configure them: the addresses of the window's boleto
// dataset and printer variables; it opens the dataset, prints a boleto per row and stores each
// title's number.
void RotinaBoletoTeste(void* boletos, void* impressora)
{
    ASSERT_NE(janelaDaVez, nullptr);
    ASSERT_EQ(boletos, static_cast<void*>(&janelaDaVez->Q_Impressao_Boleto));
    ASSERT_EQ(impressora, static_cast<void*>(&janelaDaVez->RDprint));
    platform::Query& q = **static_cast<platform::Query**>(boletos);
    Chamada c;
    c.abertaAntes = q.active();
    q.open();
    int i = 0;
    for (q.first(); !q.eof(); q.next(), ++i) {
        c.titulos << q.field("NUMERO_TITULO").asString();
        c.bancos << q.field("CODIGO_BANCO").asInteger();
        c.primeiro = q.field("NUMERO_PRIMEIRO_BOLETO").asFloat();
        q.database()->connection().execute(
            "UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = :n, situacao = 'I' WHERE sequencial_titulo_receber = :t",
            {{"n", QString::number(qint64(c.primeiro) + i).rightJustified(11, '0')},
             {"t", q.field("SEQUENCIAL_TITULO_RECEBER").value()}});
    }
    chamadas << c;
}

const platform::ExportEntry kExportsTeste[] = {
    {"ex_teste_boletos_nota_saida", platform::ExportKind::ImpressaoBoleto, reinterpret_cast<void*>(&RotinaBoletoTeste)},
};

class DetalheImpressaoBoleto : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        auto banco = test::SessaoPreparada(1);
        test::Semeia(*banco, {"empresa", "empresa_permitida", "titulos_receber", "faturamento"});
    }
    void SetUp() override
    {
        platform::setExportTable(kExportsTeste);
        chamadas.clear();
        banco().execute("BEGIN");
        banco().execute("UPDATE tulva_fin.especie_cobranca SET tipo = 'CO' WHERE id_especie_cobranca = 31");
        banco().execute("UPDATE tulva_ven.pedido SET id_especie_cobranca = 31 WHERE sequencial_pedido IN (811, 821)");
        banco().execute("INSERT INTO tulva_ven.item_romaneio (sequencial_romaneio, sequencial_pedido) VALUES (81, 821)");
        banco().execute("INSERT INTO tulva_fin.banco (codigo_banco, nome) VALUES (237, 'BRADESCO'), (341, 'ITAU')"
                        " ON CONFLICT (codigo_banco) DO UPDATE SET nome = excluded.nome");
        banco().execute("UPDATE tulva_fin.banco SET procedure_imprime_boleto = CASE codigo_banco WHEN 237"
                        " THEN ' ex_teste_boletos_nota_saida ' END, sequencial_conta_corrente = 102 WHERE codigo_banco IN (237, 341)");
        banco().execute("UPDATE tulva_fin.titulo_receber SET codigo_banco = 237, situacao = 'G' WHERE sequencial_titulo_receber = 8111");
        banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                        " valor, id_especie_cobranca, codigo_banco, data_vencimento) VALUES"
                        " (8211, 1, '5003-1', 31, 300, 31, 341, '2026-04-11'), (8212, 1, '5003-2', 31, 10, 31, 341, '2026-05-11')");
        banco().execute("UPDATE tulva_fin.titulo_receber SET data_baixa = current_date WHERE sequencial_titulo_receber = 8212");
        banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,"
                        " sequencial_pedido) VALUES (8211, 8201, 821), (8212, 8201, 821)");
        banco().execute("INSERT INTO tulva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (1, 0)"
                        " ON CONFLICT (codigo_empresa) DO UPDATE SET imprime_boleto_laser = 0");
    }
    void TearDown() override
    {
        banco().execute("ROLLBACK");
        platform::setExportTable({});
    }
    platform::Connection& banco() { return biblioteca.banco(); }
    QVariantList chave(int c)
    {
        QVariantList v;
        auto r = banco().exec("SELECT numero FROM tulva.clausula_in WHERE chave = :c ORDER BY numero", {{"c", c}});
        for (int i = 0; i < r.rowCount(); ++i) v << r.value(i, 0).toDouble();
        return v;
    }
    // The window on romaneio 81 as the browser opens it, shown (every row chosen).
    std::unique_ptr<TF_Nota_Faturada_Detalhe_Impressao> janela()
    {
        auto j = std::make_unique<TF_Nota_Faturada_Detalhe_Impressao>();
        janelaDaVez = j.get();
        j->Abre(1, 81, false);
        j->show();
        return j;
    }
    static void numero(TF_Nota_Faturada_Detalhe_Impressao& j, double primeiro, double confirmacao)
    {
        j.boleto_1->setValue(primeiro);
        j.boleto_2->setValue(confirmacao);
    }
    std::string ultima() const { return ui.texts().isEmpty() ? std::string() : ui.texts().last().toStdString(); }

    test::BibliotecaConectada biblioteca;
    test::ScriptedUi ui;
};

QStringList situacoes(platform::Query& q)
{
    QStringList s;
    for (q.first(); !q.eof(); q.next()) s << q.field("NOTA_SAIDA").asString() + ":" + q.field("SITUACAO").asString();
    return s;
}

TEST_F(DetalheImpressaoBoleto, TheListShowsTheNotesWithOpenCollectionTitlesAllChosen)
{
    auto j = janela();
    EXPECT_EQ(j->windowTitle(), "Detalhe Nota Faturada");
    EXPECT_EQ(situacoes(*j->Q_Nota), (QStringList{"5001:Gerado", "5003:"})) << "cancelled 8102 has no open title";
    EXPECT_EQ(j->NotasSelecionadas().size(), 2);
    EXPECT_EQ(j->CurrencyEdit1->Value(), 237) << "the first row's bank";
    EXPECT_EQ(j->lbl_nome_banco->text(), "BRADESCO");
    EXPECT_TRUE(j->b_imprimir->isEnabled());
    EXPECT_FALSE(j->AdrockDateTimeEdit1->isEnabled()) << "no order on an index price table";
    EXPECT_TRUE(j->boleto_1->isEnabled());
    EXPECT_EQ(j->RDprint.TamanhoQteLinhas, 24);
    EXPECT_EQ(j->RDprint.TamanhoQteColunas, 82);
    test::SalvaRetrato(*j, "impressao-boletos-notas.png");
    j->CurrencyEdit1->setValue(0);
    j->CurrencyEdit1Exit();
    EXPECT_EQ(j->lbl_nome_banco->text(), "<Todos>");

    // "Selecionar Todos" never clears: rows read again lose their choice, a click (checked or
    // not) chooses them all.
    j->Q_Nota->close();
    j->Q_Nota->open();
    EXPECT_TRUE(j->NotasSelecionadas().isEmpty());
    j->CheckBox1->click();
    EXPECT_EQ(j->NotasSelecionadas().size(), 2);
    j->CheckBox1->click();
    EXPECT_FALSE(j->CheckBox1->isChecked());
    EXPECT_EQ(j->NotasSelecionadas().size(), 2);

    // The last pre-printed number of 11 digits, plus one, in both edits.
    banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo_banco = '00000000041' WHERE sequencial_titulo_receber = 8111");
    auto k = janela();
    EXPECT_EQ(k->boleto_1->Value(), 42);
    EXPECT_EQ(k->boleto_2->Value(), 42);

    // Laser companies: the laser button instead, the numbers disabled at 0.
    banco().execute("UPDATE tulva_fin.parametros SET imprime_boleto_laser = 1 WHERE codigo_empresa = 1");
    auto l = janela();
    EXPECT_FALSE(l->b_imprimir->isEnabled());
    EXPECT_FALSE(l->boleto_1->isEnabled());
    EXPECT_EQ(l->boleto_1->Value(), 0);
}

// Every check stops before anything is written or called.
TEST_F(DetalheImpressaoBoleto, TheFirstNumberAndTheBankAreCheckedBeforeTheSelectionIsWritten)
{
    banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
    banco().execute("INSERT INTO tulva.clausula_in (chave, numero) VALUES (0, 999)");
    auto j = janela();
    struct Caso {
        double primeiro, confirmacao, bancoDigitado;
        const char* mensagem;
    } casos[] = {
        {0, 0, 237, "Digite o número do primeiro boleto!"},
        {12345678901, 12345678902, 237, "Número do boleto não confere! Digite novamente!"},
        {123456789012, 123456789012, 237, "Número de Boleto inválido!"},
        {12345678901, 12345678901, 0, "Não é possível imprimir os boletos para o banco 000!!!"},
    };
    for (const Caso& c : casos) {
        numero(*j, c.primeiro, c.confirmacao);
        j->CurrencyEdit1->setValue(c.bancoDigitado);
        EXPECT_THROW(j->b_imprimirClick(), platform::Abort) << c.mensagem;
        EXPECT_EQ(ultima(), c.mensagem);
        EXPECT_EQ(chave(0), QVariantList{999.0}) << c.mensagem;
    }
    numero(*j, 5, 6);
    EXPECT_THROW(j->b_imprimirClick(), platform::Abort);
    EXPECT_EQ(j->boleto_1->Value(), 0) << "both cleared after a mismatch";
    EXPECT_EQ(j->boleto_2->Value(), 0);

    // No row chosen: the laser print's refusal, whatever the bank.
    j->Q_Nota->close();
    j->Q_Nota->open();
    numero(*j, 12345678901, 12345678901);
    j->CurrencyEdit1->setValue(237);
    EXPECT_THROW(j->b_imprimirClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Selecione alguma Nota para poder imprimir o boleto!!!");
    EXPECT_EQ(ui.messages().last().caption.toStdString(), ".:: Advertência ::.");
    EXPECT_EQ(ui.messages().last().icon, QMessageBox::Warning);
    EXPECT_TRUE(chamadas.isEmpty());
}

// The typed bank's routine prints the typed bank's titles of the chosen notes (key 0 for every
// company, never a list in the statement); 0 takes the chosen rows' one bank; a bank without a
// routine is refused with the window's message and the titles stay as they were.
TEST_F(DetalheImpressaoBoleto, TheTypedBanksRoutinePrintsItsTitlesOfTheChosenNotes)
{
    auto j = janela();
    numero(*j, 17, 17);
    j->CurrencyEdit1->setValue(237);
    j->b_imprimirClick();
    ASSERT_EQ(chamadas.size(), 1);
    EXPECT_FALSE(chamadas[0].abertaAntes) << "handed prepared, not open";
    EXPECT_EQ(chamadas[0].titulos, QStringList{"5001-1"}) << "341's 5003-1 is not 237's";
    EXPECT_EQ(chamadas[0].primeiro, 17);
    EXPECT_EQ(j->banco, 237);
    EXPECT_EQ(chave(0), (QVariantList{8101.0, 8201.0}));
    EXPECT_FALSE(j->Q_Impressao_Boleto->sql().contains("8101"));
    EXPECT_EQ(situacoes(*j->Q_Nota), (QStringList{"5001:Impresso", "5003:"})) << "the list read again";
    EXPECT_EQ(banco().scalar("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 8111")
                  .toString(), "00000000017");

    // 341 has no routine: the message, nothing printed, the 341 title unchanged.
    j->CheckBox1->click();
    j->CurrencyEdit1->setValue(341);
    j->b_imprimirClick();
    EXPECT_EQ(ultima(), "Não foi possível executar a impressão de boletos do banco");
    EXPECT_EQ(ui.messages().last().caption.toStdString(), "Erro na impressão");
    EXPECT_EQ(chamadas.size(), 1);
    EXPECT_TRUE(banco().scalar("SELECT numero_titulo_banco FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 8211").isNull());

    // Bank 0 over the one bank of the chosen row (8101 alone): its routine.
    j->Q_Nota->close();
    j->Q_Nota->open();
    ASSERT_TRUE(j->Q_Nota->locate("SEQUENCIAL_NOTA_SAIDA", 8101));
    j->DBGrid1->selectCurrentRow();
    j->CurrencyEdit1->setValue(0);
    j->b_imprimirClick();
    ASSERT_EQ(chamadas.size(), 2);
    EXPECT_EQ(chamadas[1].titulos, QStringList{"5001-1"});
    EXPECT_EQ(j->banco, 237);
    EXPECT_EQ(chave(0), QVariantList{8101.0});
}

// The browser's "&Boleto" opens the window on its romaneio, the marchant list for a romaneio
// with marchant orders or distributed.
TEST_F(DetalheImpressaoBoleto, TheBrowsersButtonOpensTheWindowOnItsRomaneio)
{
    TF_Nota_Faturada browser;
    browser.AbreNotas(81);
    EXPECT_TRUE(browser.b_imprime_boleto->isEnabled());
    QStringList vistas;
    ui.onModal([&](QDialog& d) {
        auto& w = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao&>(d);
        vistas = situacoes(*w.Q_Nota);
        EXPECT_FALSE(w.Q_Nota->findField("SEQUENCIAL_CATEGORIA_PEDIDO")) << "81 is neither marchant nor distributed";
        EXPECT_EQ(w.Empresa, 1);
        return int(QDialog::Rejected);
    });
    browser.b_imprime_boletoClick();
    EXPECT_EQ(vistas, (QStringList{"5001:Gerado", "5003:"}));

    banco().execute("UPDATE tulva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = 81");
    browser.AbreNotas(81);
    bool marchant = false;
    ui.onModal([&](QDialog& d) {
        marchant = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao&>(d).Q_Nota->findField("SEQUENCIAL_CATEGORIA_PEDIDO") != nullptr;
        return int(QDialog::Rejected);
    });
    browser.b_imprime_boletoClick();
    EXPECT_TRUE(marchant);
}

// "Impressão a &Laser" takes the same bank decision and hands the chosen notes (key 9) and the
// bank to boleto_issuing's laser print, which refuses a bank without titles.
TEST_F(DetalheImpressaoBoleto, TheLaserButtonHandsTheChosenNotesAndTheBankToTheLaserPrint)
{
    banco().execute("UPDATE tulva_fin.parametros SET imprime_boleto_laser = 1 WHERE codigo_empresa = 1");
    auto j = janela();
    j->CurrencyEdit1->setValue(0);
    EXPECT_THROW(j->b_laserClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Não é possível imprimir os boletos para o banco 000!!!");
    EXPECT_TRUE(chave(9).isEmpty());
    j->CurrencyEdit1->setValue(999);
    EXPECT_THROW(j->b_laserClick(), platform::Abort);
    EXPECT_EQ(ultima(), "Não há boletos a serem impressos para este banco!");
    EXPECT_EQ(chave(9), (QVariantList{8101.0, 8201.0}));
    EXPECT_EQ(chave(0), (QVariantList{8101.0, 8201.0}));
    EXPECT_TRUE(chamadas.isEmpty()) << "no bank routine on laser";
}

} // namespace
