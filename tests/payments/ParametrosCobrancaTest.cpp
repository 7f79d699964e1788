// The collection parameters window on the real database: the account list, a row's defaults and
// save checks, the delete rule, the account typed by number, the general parameters and their lock.
#include "payments/collection_parameters/ParametrosCobranca.h"
#include "payments/collection_parameters/TF_Login_ParametrosCobranca.h"
#include "payments/collection_parameters/TF_ParametrosCobranca.h"
#include "frame/Rotinas.h"
#include "frame/TF_Erro.h"
#include "frame/TF_Preview.h"
#include "frame/TF_PesquisaGlobal5.h"
#include "platform/Abort.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/DBControls.h"
#include "platform/DBGrid.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/PrintingTestSupport.h"
#include "platform/printing/Report.h"
#include "support/ScriptedUi.h"
#include "ParametrosCobrancaSupport.h"

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

using namespace tulva;
using payments::TF_Login_ParametrosCobranca;
using payments::TF_ParametrosCobranca;
using payments::TF_ParametrosCobrancaDetalhe;
using platform::DatasetState;

namespace {

// Fixture for the list window on a freshly seeded database. Tests act through the window's own
// buttons, handlers and query fields, and then read the tables back by SQL. Dialogs run modally
// inside a click, so their answers and handlers have to be queued on ui before the click that
// opens them.
class ParametrosCobranca : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The seeding comes first because the list's query is already open once the window exists,
        // and rows added later would not be in it. The library comes before the list because the
        // list works on its connection.
        test::SemeiaParametrosCobranca();
        biblioteca = std::make_unique<test::BibliotecaConectada>();
        lista = std::make_unique<test::ListaParametros>(ui, 1);
        janela = lista->janela.get();
        // A fatal failure here keeps the test body from running, so no test works on a list whose
        // query did not open.
        ASSERT_TRUE(janela->MainTable->active());
    }

    void TearDown() override
    {
        // The reverse of SetUp: the window goes while the library's connection still exists. From
        // this line on janela points to a destroyed window.
        lista.reset();
        biblioteca.reset();
    }

    // The library's own connection, valid only between SetUp and TearDown. A test that leaves a
    // transaction on it failed also stops the window's queries.
    platform::Connection& banco() { return biblioteca->banco(); }
    QVariant valor(const QString& sql) { return banco().scalar(sql); }

    // The account of that number accepted in the detail's header, as leaving its edit does.
    static void conta(TF_ParametrosCobrancaDetalhe& d, const QString& numero)
    {
        // Setting the text does not accept the number; the exit handler does. One save check
        // depends on that difference: it sets a number without running the handler and expects the
        // account to be reported missing.
        d.EDT_ContaCorrente->setText(numero);
        d.EDT_ContaCorrenteExit();
    }
    // QWidget::focusWidget() gives the last child that took the focus inside this window, so the
    // result does not depend on the window being the active one on the desktop. With no such child
    // the name is a null string.
    static QString focado(const TF_ParametrosCobrancaDetalhe& d) { return d.focusWidget() ? d.focusWidget()->objectName() : QString(); }

    // Fills the row the detail window edits with every required value (the wallet code is the
    // one the new row took).
    void completa(const QVariant& carteira)
    {
        // The detail has no dataset of its own: it edits the current row of the list's MainTable.
        // Values set on these fields therefore count as entered in the open detail.
        platform::Query& q = *janela->MainTable;
        q.field("DESCRICAO").setValue("COBRANCA ITAU");
        q.field("CARTEIRA_IMPRESSAO").setValue("109");
        q.field("ESPECIE_COBRANCA").setValue(1);
        q.field("CODIGO_EMPENHO").setValue(701);
        // Handed in by the caller because the save-check loop empties this column, and the next
        // round must get back the code that the new row took.
        q.field("CODIGO_CARTEIRA").setValue(carteira);
        q.field("CODIGO_INSTRUCAO_COBRANCA").setValue(1);
        // The range 1 to 99999 passes both checks that ask for numbers above zero, so a case that
        // spoils one end meets only that end's message.
        q.field("NOSSO_NUMERO_INI").setValue(1);
        q.field("NOSSO_NUMERO_FIM").setValue(99999);
    }

    // Logs in on the lock button's dialog with that user and password.
    void login(test::ScriptedUi& roteiro, const QString& usuario, const QString& senha, bool cancelaDepois = false)
    {
        // The handler runs later, inside the click on the lock button, when this function has
        // already returned. That is why it captures user, password and flag by value.
        roteiro.onModal([=](QDialog& d) {
            // The cast is unchecked, so the next modal dialog has to be the login. When a test
            // expects a second dialog, its handler must be queued after this one.
            auto& l = static_cast<TF_Login_ParametrosCobranca&>(d);
            EXPECT_EQ(l.EDT_User->text(), "OPERADOR"); // the connected user is proposed
            l.EDT_User->setText(usuario);
            l.EDT_PW->setText(senha);
            l.B_OK->click();
            // After a refused password the dialog stays open with result 0, and Cancel is needed
            // to end it. An accepted login has a non-zero result and skips this step.
            if (cancelaDepois && l.result() == 0) l.B_Cancel->click();
            return l.result();
        });
    }

    // Tests that prepare the lock by SQL or change the company do so before this call, so that the
    // page opens on the prepared state.
    void abreGeral() { janela->PGC_Main->setCurrentWidget(janela->TBS_ParametrosGerais); }

    std::unique_ptr<test::BibliotecaConectada> biblioteca;
    // Passed to the list in SetUp. Its messages pile up over the whole test, which is why the
    // counts checked later are running totals and not counts per click.
    test::ScriptedUi ui;
    std::unique_ptr<test::ListaParametros> lista;
    // Not owned: the window belongs to lista.
    TF_ParametrosCobranca* janela = nullptr;
};

TEST_F(ParametrosCobranca, ListsTheCompanysAccountsWithTheirDerivedColumns)
{
    EXPECT_EQ(janela->windowTitle(), "Parâmetros de Cobrança");
    EXPECT_EQ(janela->DBLKEmpresa->currentText(), "(01) FRIGORIFICO UM");
    EXPECT_EQ(janela->DBLKEmpresa->count(), 2); // company 3 is not permitted
    platform::Query& q = *janela->MainTable;
    ASSERT_EQ(q.recordCount(), 2);
    q.first();
    EXPECT_EQ(q.field("AGENCIA").asString(), "0001-9");
    EXPECT_EQ(q.field("CONTA").asString(), "1234-5");
    EXPECT_EQ(q.field("TIPO").asString(), "Telvarro");
    EXPECT_EQ(q.field("CONVENIO").asString(), "501 - SIMPLES");
    EXPECT_EQ(q.field("DESCRICAO_CARTEIRA").asString(), "601 - CARTEIRA SEISCENTOS E UM"); // the wallet's, not the species'
    EXPECT_EQ(q.field("PADRAO_CNAB").asString(), "400");
    EXPECT_EQ(q.field("IS_HOMOLOGADA").asString(), "Sim");
    EXPECT_EQ(q.field("SITUACAO_DESC").asString(), "HOMOLOGADA");
    EXPECT_EQ(q.field("DESC_HOMOLOGADA").asString(), "SIM");
    q.next();
    EXPECT_EQ(q.field("TIPO").asString(), "PlugBoleto");
    EXPECT_EQ(q.field("PADRAO_CNAB").asString(), "240");
    EXPECT_EQ(q.field("SITUACAO_DESC").asString(), "EM HOMOLOGAÇÃO");
    EXPECT_EQ(q.field("DESC_HOMOLOGADA").asString(), "NÃO");

    // The grid's three bands over their columns, the account's key hidden, the columns sharing
    // the grid's width.
    platform::DBGrid& grade = *janela->CXG_ContasDeCobranca;
    const std::pair<QString, QStringList> bandas[] = {
        {"Conta Corrente", {"CODIGO_BANCO:Banco", "NOME_BANCO:Nome", "AGENCIA:Agência", "CONTA:Conta", "TIPO:Tipo"}},
        {"Convênio/Espécie Cobrança", {"CODIGO_CONVENIO:Código", "CONVENIO:Descrição", "TIPO:Tipo"}},
        {"Homologação", {"IS_HOMOLOGADA:Homologada", "USUARIO_HOMOLOG:Usuário", "DATA_HOMOLOG:Data", "PADRAO_CNAB:Padrão CNAB"}},
    };
    // Fatal on a mismatch, because the loop below indexes the bands by 0 to 2.
    ASSERT_EQ(grade.bands().size(), 3);
    const QList<platform::GridColumn> colunas = grade.columns();
    for (int b = 0; b < 3; ++b) {
        EXPECT_EQ(grade.bands()[b].caption, bandas[b].first);
        QStringList sob;
        // Field and title are joined, as in "AGENCIA:Agência", and compared as a list, so a column
        // in the wrong order or under the wrong band fails too. TIPO is expected under two bands,
        // so a field name alone does not identify a column.
        for (int c : grade.bandColumns(b)) sob << colunas[c].fieldName + ":" + colunas[c].title;
        EXPECT_EQ(sob, bandas[b].second) << bandas[b].first.toStdString();
        EXPECT_FALSE(grade.bandRect(b).isEmpty());
    }
    // The key is a field of the query, and other tests write to it, but no grid column shows it,
    // for which the lookup gives -1.
    EXPECT_EQ(grade.columnOfField("SEQUENCIAL_CONTA_CORRENTE"), -1);
    EXPECT_TRUE(colunas[grade.columnOfField("PADRAO_CNAB")].alignment & Qt::AlignHCenter);
    EXPECT_TRUE(grade.readOnly());
    int largura = 0;
    for (int c = 0; c < colunas.size(); ++c) largura += grade.columnWidth(c);
    // The widths must add up to the viewport exactly. One pixel lost in sharing them out would
    // leave a gap, and one too many would bring up the scroll bar.
    EXPECT_EQ(largura, grade.viewport()->width());
    EXPECT_FALSE(grade.horizontalScrollBar()->isVisible());
    test::SalvaRetrato(*janela, "parametros-cobranca-lista.png");

    // Another company: its own accounts.
    janela->DBLKEmpresa->setCurrentIndex(janela->DBLKEmpresa->findText("(02) FRIGORIFICO DOIS"));
    // Run by hand after the index is set from code, as in the other tests that change the company.
    // The list is then read again into the same query, so q stays valid.
    janela->DS_EmpresaDataChange();
    // Company 2 does own a bank account, 9105, but has no collection parameters. The list shows
    // parameter rows, not bank accounts, hence zero.
    EXPECT_EQ(q.recordCount(), 0);
}

TEST_F(ParametrosCobranca, PrintShowsTheListingThenTheBandedGridOnALetterSheetWithoutWaiting)
{
    // Must exist before the click, so that it is in place when the modal preview is requested; it
    // also records that preview's caption.
    test::AnsweringPrintServices impressao;
    janela->B_Print->click();
    // The base listing, through the modal preview.
    EXPECT_EQ(impressao.previewCaption, "Listagem Parâmetros de Cobrança");
    // Then the grid's own pages, in a preview left open.
    frame::TF_Preview* grade = nullptr;
    // The second preview is not modal and the click hands back no pointer to it, so it is looked
    // up among the top-level windows. Hidden previews are passed over; if several were visible,
    // the last one found would be taken.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<frame::TF_Preview*>(w); p && p->isVisible()) grade = p;
    ASSERT_NE(grade, nullptr);
    const auto* paginas = dynamic_cast<const platform::RenderedReport*>(grade->Paginas());
    ASSERT_NE(paginas, nullptr);
    // Letter paper in millimetres: 8.5 x 25.4 = 215.9 and 11 x 25.4 = 279.4.
    EXPECT_EQ(paginas->sheetMm, QSizeF(215.9, 279.4));
    const QStringList textos = paginas->pageTexts(0);
    // Each text must match a whole printed entry, not a part of one: "1234-5" would not be found
    // inside a longer cell. The literals are UTF-8, so they are decoded before the comparison.
    for (const char* t : {"Conta Corrente", "Convênio/Espécie Cobrança", "Homologação", "Padrão CNAB", "1234-5", "PlugBoleto"})
        EXPECT_TRUE(textos.contains(QString::fromUtf8(t))) << t << " in " << textos.join(u'|').toStdString();
    // The preview was left open by the window, so the test closes it; otherwise it would still be
    // among the visible top-level windows afterwards.
    grade->close();
}

TEST_F(ParametrosCobranca, ANewRowTakesItsDefaultsAndEachSaveCheckShowsItsTabAndEdit)
{
    struct Caso {
        const char* coluna;
        // An empty QVariant makes the column null.
        QVariant valor;
        const char* mensagem;
        const char* aba;
        const char* campo;
    };
    // Each case spoils one column of an otherwise complete row, so it meets exactly one check.
    // Null and 0 in the initial number lead to different messages, and a description of blanks
    // counts as missing.
    const Caso casos[] = {
        {"DESCRICAO", "   ", "Por favor, informe a Descrição!", "TBS_Convenio", "DBEDescricao"},
        {"CARTEIRA_IMPRESSAO", {}, "Por favor, informe a Carteira Boleto!", "TBS_Convenio", "DBECarteiraBoleto"},
        {"ESPECIE_COBRANCA", {}, "Por favor, informe a Espécie de Cobrança!", "TBS_Convenio", "DBEEspecie"},
        {"CODIGO_EMPENHO", {}, "Por favor, informe a Conta Contábil!", "TBS_Convenio", "DBEContaContabil"},
        // The wallet code is never typed: its edit cannot take the focus.
        {"CODIGO_CARTEIRA", {}, "Por Favor, informe o Código Carteira!", "TBS_Convenio", ""},
        {"CODIGO_INSTRUCAO_COBRANCA", {}, "Por Favor, informe a Instrução Registro!", "TBS_Convenio", "DBEInstrucaoRegistro"},
        {"NOSSO_NUMERO_INI", {}, "Por Favor, informe o Nosso Número Inicial!", "TBS_Boleto", "DBEInicioFaixa"},
        {"NOSSO_NUMERO_INI", 0, "Por Favor, O Nosso Número Início Faixa deve ser maior que 0 (Zero)!", "TBS_Boleto", "DBEInicioFaixa"},
        {"NOSSO_NUMERO_FIM", {}, "Por Favor, informe o Nosso Número Final!", "TBS_Boleto", "DBEFimFaixa"},
        {"NOSSO_NUMERO_FIM", -5, "Por Favor, O Nosso Número Fim Faixa deve ser maior que 0 (Zero)!", "TBS_Boleto", "DBEFimFaixa"},
    };
    // The callback runs while the detail is open. The reference d is good only inside it, because
    // the detail is freed on closing; anything needed later has to be copied out.
    lista->Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        platform::Query& q = *janela->MainTable;
        EXPECT_EQ(q.state(), DatasetState::Insert);
        // The defaults, and both keys from their sequences.
        EXPECT_GT(q.field("SEQUENCIAL_PARAMETRO_COBRANCA").asFloat(), 0);
        // Kept aside because one of the cases empties the column, and completa() needs the code to
        // restore it.
        const QVariant carteira = q.field("CODIGO_CARTEIRA").value();
        EXPECT_GT(carteira.toDouble(), 0);
        const std::pair<const char*, const char*> padroes[] = {
            {"LAYOUT_REMESSA", "1"}, {"TIPO_COBRANCA_CONTA", "T"}, {"IMPRESSAO_VENCIMENTO_FAT", "O"}, {"ACEITE_COBRANCA", "N"},
            {"NUMERO_DOCUMENTO_BOLETO", "T"}, {"TIPO_PESSOA_AVALISTA", "J"}, {"BOLETO_RESPONSABILIDADE", "B"},
            {"TIPO_REMESSA", "TM"}, {"TIPO_CNPJ_REMESSA", "E"}, {"TIPO_COBRANCA_CAUCIONADA", "C"},
            {"RETORNO_DATA_BAIXA_TITULO", "C"}, {"DIAS_RECEB_APOS_VENCIMENTO", "180"}, {"VALIDA_PREFIXO_EXT_RETORNO", "1"},
            {"NUMERO_BOLETO", "1"}, {"HOMOLOGADA", "0"}, {"IMPRIME_ENDERECO_CEDENTE", "0"}, {"GERAR_OBS_PADRAO_VARIAVEIS", "0"},
        };
        for (const auto& [coluna, esperado] : padroes) EXPECT_EQ(q.field(coluna).asString(), esperado) << coluna;
        // The detail's tabs start on their first page.
        EXPECT_EQ(d.PGC_Main->currentWidget(), d.TBS_Convenio);
        EXPECT_EQ(d.PGC_Boleto->currentWidget(), d.TBS_Beneficiario);

        // Accepted once for the whole loop. Without an account the save could stop at the missing
        // account message and not at the check under test.
        conta(d, "1234");
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.mensagem);
            completa(carteira);
            q.field(c.coluna).setValue(c.valor);
            // The other page is put in front first, and the focus is cleared below. Otherwise the
            // checks after the click could pass just because the expected page and edit were
            // already the current ones.
            d.PGC_Main->setCurrentWidget(QString(c.aba) == "TBS_Convenio" ? d.TBS_Boleto : d.TBS_Convenio);
            if (QWidget* f = d.focusWidget()) f->clearFocus();
            const int antes = ui.messages().size();
            d.B_Grava->click();
            // Exactly one more message: the save stops at the first failed check and does not go
            // on to report others or ask the essential-values question.
            EXPECT_EQ(ui.messages().size(), antes + 1);
            EXPECT_EQ(ui.messages().last().text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(ui.messages().last().icon, QMessageBox::Warning);
            EXPECT_EQ(d.PGC_Main->currentWidget()->objectName(), c.aba);
            EXPECT_EQ(focado(d), c.campo);
            EXPECT_TRUE(d.isVisible());
        }
        // A number typed in the header but not accepted passes the window's own check: the list's
        // save finds no account.
        completa(carteira);
        // Leaving the emptied edit drops the account accepted before the loop. Without these two
        // lines the save could still use the account of 1234, and the message expected below would
        // not appear.
        d.EDT_ContaCorrente->clear();
        d.EDT_ContaCorrenteExit();
        d.EDT_ContaCorrente->setText("5555");
        d.B_Grava->click();
        EXPECT_EQ(ui.messages().last().text, "Por favor, informe a Conta Corrente!");
        EXPECT_EQ(focado(d), "EDT_ContaCorrente");
        // While the homologation is being finalised the range is not looked at.
        conta(d, "7777");
        // With this flag set, a zero start and an empty end pass, although the loop above saw both
        // refused.
        d.SituacaoHomolocacao = true;
        q.field("NOSSO_NUMERO_INI").setValue(0);
        q.field("NOSSO_NUMERO_FIM").clear();
        d.B_Grava->click(); // the essential-values question, answered Yes
        EXPECT_FALSE(d.isVisible());
    });
    // Ten cases, one missing account and one essential-values question make 12. The accepted
    // numbers 1234 and 7777 added none.
    EXPECT_EQ(ui.messages().size(), 12);
    EXPECT_EQ(ui.messages().last().text, "Alguns campos considerados como essenciais não foram preenchidos.\nDeseja gravar mesmo assim?");
    // Saved with the detail's account and the list's company; the detail freed before the
    // handler returned.
    EXPECT_EQ(janela->Detalhe(), nullptr);
    // The two key columns must hold the same value, though only one of them is checked in the new
    // row above. No step of the test fills dias_devolucao, so its 0 was supplied on the way to the
    // table.
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.parametros_cobranca WHERE sequencial_conta_corrente = 9103 "
                    "AND codigo_empresa = 1 AND id_parametros_cobranca = sequencial_parametro_cobranca AND dias_devolucao = 0")
                  .toInt(),
              1);
}

TEST_F(ParametrosCobranca, ANewAccountThenEditedThroughTheDetailAsksItsQuestionsAndWritesItsTables)
{
    // Declared outside the callback because the detail and its label are gone when the tables are
    // checked.
    QVariant carteira, especie;
    QString numeroBoleto;
    lista->Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        platform::Query& q = *janela->MainTable;
        carteira = q.field("CODIGO_CARTEIRA").value();
        conta(d, "1234");
        completa(carteira);
        // The flag set to 1 and the observation text are the subject of the question asked on
        // saving; the row's default for the flag is 0.
        q.field("GERAR_OBS_PADRAO_VARIAVEIS").setValue(1);
        q.field("OBSERVACAO_BOLETO").setValue("  Desconto até <DATA DESCONTO>  ");
        // The observation question: No goes to the observation and stops.
        ui.answer(QMessageBox::No);
        d.B_Grava->click();
        EXPECT_EQ(d.PGC_Main->currentWidget(), d.TBS_Boleto);
        EXPECT_EQ(d.PGC_Boleto->currentWidget(), d.TBS_Observacoes);
        EXPECT_EQ(focado(d), "DBMObsBoleto");
        EXPECT_TRUE(janela->VerificaMensagemGerarObservacaoPadraoVariaveis);
        // Yes goes on and turns the question off; the essential values are then missing (the
        // defaults' flags are 0): No stops.
        ui.answer(QMessageBox::Yes);
        // Answers are used up in the order they are queued: the Yes goes to the observation
        // question, the No to the essential-values question that follows it.
        ui.answer(QMessageBox::No);
        d.B_Grava->click();
        EXPECT_FALSE(janela->VerificaMensagemGerarObservacaoPadraoVariaveis);
        EXPECT_TRUE(d.isVisible());
        // The window's save turns the observation question on again; Yes to both saves the row.
        ui.answer(QMessageBox::Yes);
        ui.answer(QMessageBox::Yes);
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
        // Read after the save on purpose: completa() had put 1 here, and the save replaced it with
        // the key of the species it created.
        especie = q.field("ID_ESPECIE_COBRANCA").value();
        // After the post, with "Boleto" in front, the label shows the account's last boleto.
        numeroBoleto = d.lblNumeroBoleto->text();
    });
    const QStringList textos = ui.texts();
    // One question on the first save, where No stopped it, then two on each of the other saves: 1
    // + 2 + 2 = 5. The observation question is thus at positions 0, 1 and 3, the essential-values
    // question at 2 and 4.
    ASSERT_EQ(textos.size(), 5);
    EXPECT_TRUE(textos[0].startsWith("Atenção! O campo \"Gerar observação padrão para as variáveis: "
                                     "<valor abatimento>, <dias protesto> e campos Desconto, Mora Diária e "
                                     "Data Protesto\" \nestá marcado"));
    EXPECT_EQ(ui.messages()[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(textos[2], "Alguns campos considerados como essenciais não foram preenchidos.\nDeseja gravar mesmo assim?");
    EXPECT_EQ(textos[3], textos[0]);
    EXPECT_EQ(textos[4], textos[2]);
    EXPECT_EQ(numeroBoleto, "4321");
    // Closing the detail turned the observation question on again.
    EXPECT_TRUE(janela->VerificaMensagemGerarObservacaoPadraoVariaveis);
    // The new account's wallet, species (its new key in the row), bank-wallet and account-species
    // rows, each made once.
    ASSERT_FALSE(especie.isNull());
    const QString c = carteira.toString(), e = especie.toString();
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.carteira WHERE codigo_carteira = " + c).toInt(), 1);
    // string_agg puts every matching row into one string, so a duplicate would appear as a second
    // part after the semicolon and fail the comparison.
    EXPECT_EQ(valor("SELECT string_agg(concat_ws('/', descricao, codigo_banco, codigo_carteira), ';') FROM tulva_fin.especie_cobranca "
                    "WHERE id_especie_cobranca = " + e).toString(),
              "COBRANCA ITAU/341/" + c);
    // No WHERE clause: this pair must be the whole content of the table, so the seeded wallets had
    // no bank link before the save.
    EXPECT_EQ(valor("SELECT string_agg(codigo_banco || '/' || codigo_carteira, ';') FROM tulva_fin.carteira_banco").toString(),
              "341/" + c);
    // 9101 is the key of account 1234, which was accepted in the detail's header.
    EXPECT_EQ(valor("SELECT string_agg(concat_ws('/', codigo_empresa, id_especie_cobranca, sequencial_conta_corrente), ';') "
                    "FROM tulva_fin.conta_corrente_especie").toString(),
              "1/" + e + "/9101");
    // The list is read again and shows the new account, not homologated.
    ASSERT_EQ(janela->MainTable->recordCount(), 3);
    ASSERT_TRUE(janela->MainTable->locate("DESCRICAO", "COBRANCA ITAU"));
    EXPECT_EQ(janela->MainTable->field("SITUACAO_DESC").asString(), "EM HOMOLOGAÇÃO");
    EXPECT_EQ(janela->MainTable->field("CONVENIO").asString(), e + " - COBRANCA ITAU");

    // The same window on an existing account: its header shows the stored account, and the save
    // creates only the bank-wallet link its wallet lacked.
    lista->Altera(802, [&](TF_ParametrosCobrancaDetalhe& d) {
        EXPECT_EQ(d.EDT_ContaCorrente->text(), "7777");
        EXPECT_FALSE(d.EDT_ContaCorrente->isEnabled());
        platform::Query& q = *janela->MainTable;
        // Besides the new description, row 802 gets the range, printed wallet and instruction that
        // the save checks demand.
        q.field("DESCRICAO").setValue("CONTA NOVA ALTERADA");
        q.field("NOSSO_NUMERO_INI").setValue(10);
        q.field("NOSSO_NUMERO_FIM").setValue(20);
        q.field("CARTEIRA_IMPRESSAO").setValue("1");
        q.field("CODIGO_INSTRUCAO_COBRANCA").setValue(1);
        d.B_Grava->click(); // the essential-values question, answered Yes
        EXPECT_FALSE(d.isVisible());
    });
    // The five messages so far plus one essential-values question. Row 802 does not raise the
    // observation question.
    EXPECT_EQ(ui.messages().size(), 6);
    EXPECT_EQ(valor("SELECT descricao FROM tulva_fin.parametros_cobranca WHERE sequencial_parametro_cobranca = 802").toString(),
              "CONTA NOVA ALTERADA");
    // Ordered by key so that the string is stable: the link from the first save comes first, then
    // 341/602 from this edit.
    EXPECT_EQ(valor("SELECT string_agg(codigo_banco || '/' || codigo_carteira, ';' ORDER BY id_carteira_banco) "
                    "FROM tulva_fin.carteira_banco").toString(),
              "341/" + c + ";341/602");
    // An edit that also created a wallet, a species or an account-species row would raise one of
    // these three counts.
    EXPECT_EQ(valor("SELECT (SELECT count(*) FROM tulva_fin.carteira) || '/' || (SELECT count(*) FROM tulva_fin.especie_cobranca) || "
                    "'/' || (SELECT count(*) FROM tulva_fin.conta_corrente_especie)").toString(),
              "3/3/1");
}

TEST_F(ParametrosCobranca, TheSaveKeepsTheRowsCreditAccountUnlessTheDetailChoseOne)
{
    // Stores a credit account and fills the columns the save checks demand, so that the detail's
    // save can go through without typing anything.
    banco().execute("UPDATE tulva_fin.parametros_cobranca SET seq_conta_credito = 9104, nosso_numero_ini = 1, nosso_numero_fim = 9, "
                    "carteira_impressao = '1', codigo_instrucao_cobranca = 1 WHERE sequencial_parametro_cobranca = 802");
    // The update went past the window, so the list is read again; otherwise the detail would open
    // on the row as it was before.
    janela->B_Localiza->click();
    struct Caso {
        double escolhida; // the detail's credit account, 0 when none was chosen
        const char* gravada;
        const char* numero; // as the list shows it
    };
    // The cases build on each other. With 0 the stored 9104 stays, which is account 7777; the
    // second round then starts from 9104 and replaces it with 9105, account 1234.
    for (const Caso& c : {Caso{0, "9104", "7777"}, Caso{9105, "9105", "1234"}}) {
        SCOPED_TRACE(c.gravada);
        lista->Altera(802, [&](TF_ParametrosCobrancaDetalhe& d) {
            d.SequencialContaCredito = c.escolhida;
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        EXPECT_EQ(valor("SELECT seq_conta_credito FROM tulva_fin.parametros_cobranca WHERE sequencial_parametro_cobranca = 802")
                      .toString(),
                  c.gravada);
        // Positions the list on the row again before its derived number is read, because the save
        // may have left the cursor elsewhere.
        ASSERT_TRUE(janela->MainTable->locate("SEQUENCIAL_PARAMETRO_COBRANCA", 802));
        EXPECT_EQ(janela->MainTable->field("NUMERO_CONTA_CREDITO").asString(), c.numero);
    }
}

TEST_F(ParametrosCobranca, DesabilitaAlteracaoDisablesTheFormsInputsAndGreysItsEdits)
{
    lista->Novo([&](TF_ParametrosCobrancaDetalhe& d) {
        // An edit counts as grey when its background colour equals the button colour. The Active
        // group is named explicitly because a disabled widget would otherwise answer with its
        // Disabled colours, which can look grey without any palette change.
        const auto cinza = [](QWidget* w) {
            const QPalette& p = w->palette();
            return p.color(QPalette::Active, QPalette::Base) == p.color(QPalette::Active, QPalette::Button);
        };
        // Proves the starting point: if the two colours were equal from the beginning, the grey
        // checks below would show nothing.
        ASSERT_FALSE(cinza(d.DBEDescricao));
        TF_ParametrosCobranca::DesabilitaAlteracao(d);
        struct Caso {
            QWidget* controle;
            bool desabilitado;
            bool cinza;
        };
        const Caso casos[] = {
            {d.DBEDescricao, true, true},          // data-aware edit
            {d.EDT_ContaCorrente, true, true},     // plain edit
            {d.CXDBSPE_DiasProtesto, true, true},  // data-aware spin
            {d.CXRDG_CNAB, true, false},           // data-aware radio group
            {d.DBCHK_NaoImprimir, true, false},    // data-aware check box
            {d.DCBMAceite, true, false},           // data-aware combo
            {d.DBCMB_TipoConta, true, false},      // data-aware lookup combo
            {d.CMB_TipoRemessa, true, false},      // plain combo
            {d.B_Especie, true, false},            // buttons
            {d.B_Grava, true, false},
            {d.DBMObsBoleto, false, false},        // memos, plain groups and page controls are left
            {d.GBX_NossoNumero, false, false},
            {d.PGC_Boleto, false, false},
        };
        for (const Caso& c : casos) {
            // isEnabled() is also false when a parent is disabled. The rows expected to stay
            // enabled therefore show that no container around them was switched off.
            EXPECT_EQ(c.controle->isEnabled(), !c.desabilitado) << c.controle->objectName().toStdString();
            EXPECT_EQ(cinza(c.controle), c.cinza) << c.controle->objectName().toStdString();
        }
    });
}

TEST_F(ParametrosCobranca, DeleteFollowsTheCurrentRowAndSparesHomologatedAccounts)
{
    platform::Query& q = *janela->MainTable;
    // Rows reached without a click: delete follows the row.
    q.locate("SEQUENCIAL_PARAMETRO_COBRANCA", 802);
    EXPECT_TRUE(janela->B_Exclui->isEnabled());
    q.locate("SEQUENCIAL_PARAMETRO_COBRANCA", 801);
    EXPECT_FALSE(janela->B_Exclui->isEnabled());
    // The button's handler looks at the row again: a homologated account is never deleted.
    janela->B_Exclui->setEnabled(true);
    janela->B_Exclui->click();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(valor("SELECT count(*) FROM tulva_fin.parametros_cobranca").toInt(), 2);

    q.locate("SEQUENCIAL_PARAMETRO_COBRANCA", 802);
    ui.answer(QMessageBox::Yes);
    janela->B_Exclui->click();
    EXPECT_EQ(ui.texts(), QStringList({"Deseja excluir registro?"}));
    EXPECT_EQ(valor("SELECT string_agg(sequencial_parametro_cobranca::text, ',') FROM tulva_fin.parametros_cobranca").toString(),
              "801");
    EXPECT_EQ(q.recordCount(), 1);
    // The row left is 801, the homologated one, so the button goes off again without a click on
    // the grid.
    EXPECT_FALSE(janela->B_Exclui->isEnabled());

    // Altering without a row: the list says so.
    janela->DBLKEmpresa->setCurrentIndex(janela->DBLKEmpresa->findText("(02) FRIGORIFICO DOIS"));
    janela->DS_EmpresaDataChange();
    janela->B_Altera->click();
    // The delete question and this notice make two. Fatal because the next lines read the message
    // at index 1.
    ASSERT_EQ(ui.messages().size(), 2);
    EXPECT_EQ(ui.messages()[1].text, "Selecione a Contas de Cobrança!.");
    EXPECT_EQ(ui.messages()[1].title(), ".:: ATENÇÃO ::.");
}

TEST_F(ParametrosCobranca, TheDefaultAccountIsFoundAmongTheCompanysAndItsBranchesAccounts)
{
    struct Caso {
        QVariant empresa;
        const char* numero;
        QList<double> contas;
    };
    // The same numbers return in the general parameters: 1234 is stored as 9101, 7777 is refused
    // as several accounts and 0000 as nonexistent. The blanks around 7777 must not prevent the
    // match.
    const Caso casos[] = {
        {1, "0000", {}},             // none
        {1, "1234", {9101}},         // one, though company 2 has an account of that number too
        {1, " 7777 ", {9103, 9104}}, // the company's and its branch's
        {1, "5555", {}},             // another company's only
        {2, "1234", {9105}},
    };
    // Compared as ordered lists, so 9103 has to come before 9104.
    for (const Caso& c : casos)
        EXPECT_EQ(payments::ContasPorNumero(banco(), c.empresa, c.numero), c.contas) << c.numero;
}

TEST_F(ParametrosCobranca, TheEssentialValuesCountAZeroFlagAsMissing)
{
    // Runs while the new row is being inserted, the only time its fields can be filled here. It
    // ends in Rejected, so the made-up values are not saved.
    ui.onModal([&](QDialog&) -> int {
        platform::Query& q = *janela->MainTable;
        const QStringList preenchidos = payments::ColunasAtualizacaoParametros();
        for (const QString& c : preenchidos) {
            platform::Field& f = q.field(c);
            // Date columns are skipped and may stay null. The False expected further down thus
            // also shows that an empty date does not count as missing.
            if (!f.isNull() || f.type() == platform::FieldType::Date || f.type() == platform::FieldType::DateTime) continue;
            f.setValue(f.type() == platform::FieldType::String ? QVariant("X") : QVariant(1));
        }
        q.field("SEQUENCIAL_CONTA_CORRENTE").setValue(9101);
        // The defaults' flags are 0: a new row counts as incomplete.
        EXPECT_TRUE(janela->Fn_ValidaCamposEssenciais());
        // Only these flags need to change. HOMOLOGADA keeps its default 0 and the row still passes
        // afterwards, so a zero counts as missing in particular columns and not in every one.
        for (const char* flag : {"IMPRIME_ENDERECO_CEDENTE", "FLAG_MENSAGEM", "NOSSO_NUMERO_REGRA_PADRAO", "NUMERACAO_REMESSA_ANUAL"})
            q.field(flag).setValue(1);
        EXPECT_FALSE(janela->Fn_ValidaCamposEssenciais());
        q.field("IMPRIME_ENDERECO_CEDENTE").setValue(0);
        EXPECT_TRUE(janela->Fn_ValidaCamposEssenciais());
        q.field("IMPRIME_ENDERECO_CEDENTE").clear(); // an empty flag passes
        EXPECT_FALSE(janela->Fn_ValidaCamposEssenciais());
        q.field("LOCAL_PAGAMENTO").setValue("  ");
        EXPECT_TRUE(janela->Fn_ValidaCamposEssenciais());
        return QDialog::Rejected;
    });
    // The queued handler, with all its checks, runs inside this click.
    janela->B_Novo->click();
}

// ---------------------------------------------------------------------------------------------
// The general parameters

class ParametrosGerais : public ParametrosCobranca {
protected:
    // Roles belong to the PostgreSQL server and not to one database, so they are made once for the
    // suite under unique names. This runs before any SetUp, when the library is not yet connected,
    // hence the separate admin connection.
    static void SetUpTestSuite()
    {
        auto admin = test::TestDatabase::instance().connectAdmin();
        administrador = test::UniqueName("u_admin");
        comum = test::UniqueName("u_comum");
        admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Senha.Mista1'").arg(administrador));
        admin->execute(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Senha.Mista1'").arg(comum));
        // The membership is the only difference between the two users: both can log in with the
        // same password, so a refusal of the second one comes from the role check.
        admin->execute(QStringLiteral("GRANT tulva_admin TO %1").arg(administrador));
    }
    static void TearDownTestSuite()
    {
        auto admin = test::TestDatabase::instance().connectAdmin();
        // Roles would outlive the test database on the server, so they are dropped by name at the
        // end of the suite.
        for (const QString& r : {administrador, comum}) admin->execute(QStringLiteral("DROP ROLE %1").arg(r));
    }

    // 1 is locked and 0 is open, for company 1. A null or a missing row would also read as 0.
    int bloqueio() { return valor("SELECT parametros_cob_bloqueados FROM tulva_fin.parametros WHERE codigo_empresa = 1").toInt(); }

    static inline QString administrador, comum;
};

TEST_F(ParametrosGerais, AnAdministratorUnlocksThenStoresAndLocksTheValues)
{
    abreGeral();
    EXPECT_TRUE(ui.messages().isEmpty());
    // The button names what a click will do, not the present state: "Desbloquear" while the values
    // are locked, "Gravar e Bloquear" while they are open.
    EXPECT_EQ(janela->B_Bloqueio->text(), "Desbloquear");
    EXPECT_EQ(janela->B_Bloqueio->toolTip(), "Clique no cadeado para fazer alterações.");
    EXPECT_FALSE(janela->DBEBancoPadrao->isEnabled());
    EXPECT_EQ(janela->DBEContaCorrente->text(), "1234");

    // The password as typed, capitals included.
    login(ui, administrador.toUpper(), "Senha.Mista1");
    janela->B_Bloqueio->click();
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(bloqueio(), 0);
    EXPECT_EQ(janela->B_Bloqueio->text(), "Gravar e Bloquear");
    EXPECT_TRUE(janela->DBEBancoPadrao->isEnabled());
    test::SalvaRetrato(*janela, "parametros-cobranca-gerais.png");

    platform::Query& g = *janela->Q_ParametrosGerais;
    g.field("DIRETORIO_RETORNO").setValue("/novo/retorno");
    g.field("NUMERO_CONTA").setValue("7777");
    g.field("TIPO_DESCONTO_COBRANCA").setValue("I");
    g.field("INSTRUCAO_ABATIMENTO_COBRANCA").setValue(1);
    // Several accounts of that number: nothing stored, the lock as it was.
    login(ui, administrador, "Senha.Mista1");
    janela->B_Bloqueio->click();
    EXPECT_EQ(ui.texts(), QStringList({"Existe mais de uma conta com esse número, por favor, use a pesquisa."}));
    EXPECT_EQ(bloqueio(), 0);
    EXPECT_EQ(valor("SELECT diretorio_retorno FROM tulva_fin.parametros WHERE codigo_empresa = 1").toString(), "/retorno");

    // All four values are set afresh, so this attempt does not depend on what the refused one left
    // in the fields.
    g.field("DIRETORIO_RETORNO").setValue("/novo/retorno");
    g.field("NUMERO_CONTA").setValue("1234");
    g.field("TIPO_DESCONTO_COBRANCA").setValue("I");
    g.field("INSTRUCAO_ABATIMENTO_COBRANCA").setValue(1);
    login(ui, administrador, "Senha.Mista1");
    janela->B_Bloqueio->click();
    // Still the one message from the refused attempt: a successful store shows none.
    EXPECT_EQ(ui.messages().size(), 1);
    EXPECT_EQ(bloqueio(), 1);
    // Joining with || gives null as soon as one part is null, so the match also proves that all
    // four columns are filled. The number 1234 has become the account key 9101.
    EXPECT_EQ(valor("SELECT diretorio_retorno || ';' || sequencial_conta_corrente || ';' || imprime_boleto_laser || ';' || "
                    "instrucao_abatimento_cobranca FROM tulva_fin.parametros WHERE codigo_empresa = 1")
                  .toString(),
              "/novo/retorno;9101;1;1");
    EXPECT_EQ(janela->B_Bloqueio->text(), "Desbloquear");
    EXPECT_FALSE(janela->DBEDiretorioRetorno->isEnabled());
}

TEST_F(ParametrosGerais, AWrongPasswordOrAUserWithoutTheRoleChangesNothing)
{
    abreGeral();
    // Wrong password: the dialog stays until cancelled.
    login(ui, administrador, "senha.mista1", true);
    janela->B_Bloqueio->click();
    EXPECT_EQ(ui.texts(), QStringList({"Senha e usuário não combinam !"}));
    EXPECT_EQ(ui.messages()[0].icon, QMessageBox::Critical);
    EXPECT_EQ(bloqueio(), 1);

    // The right password of a user without the role.
    login(ui, comum, "Senha.Mista1");
    janela->B_Bloqueio->click();
    EXPECT_EQ(ui.texts().last(), "Você não possui permissões para realizar essa operação.");
    EXPECT_EQ(bloqueio(), 1);
    EXPECT_EQ(janela->B_Bloqueio->text(), "Desbloquear");
}

TEST_F(ParametrosGerais, AFailingRoleQueryAfterAGoodLoginIsReportedAndTheDialogStays)
{
    abreGeral();
    bool abertoDepois = false;
    QString erro;
    ui.onModal([&](QDialog& d) {
        auto& l = static_cast<TF_Login_ParametrosCobranca&>(d);
        // The library's connection can answer nothing more: its transaction has failed. The
        // password is still confirmed on a connection of its own.
        platform::Transaction falha(banco());
        EXPECT_THROW(banco().execute("SELECT 1/0"), platform::DatabaseError);
        l.EDT_User->setText(administrador);
        l.EDT_PW->setText("Senha.Mista1");
        l.B_OK->click();
        // Taken before Cancel, which closes the dialog and would hide whether it had stayed open.
        abertoDepois = l.isVisible() && l.result() == 0;
        // Rolled back before the dialog closes, so that the window and the final checks have a
        // working connection again.
        falha.rollback();
        l.B_Cancel->click();
        return l.result();
    });
    ui.onModal([&](QDialog& d) {
        // For any other kind of dialog the cast gives null, erro stays empty and the check at the
        // end fails.
        if (auto* f = qobject_cast<frame::TF_Erro*>(&d)) erro = f->L_Mensagem->text();
        return int(QDialog::Rejected);
    });
    janela->B_Bloqueio->click();
    EXPECT_TRUE(abertoDepois);
    // The login and the error form that opened on top of it.
    EXPECT_EQ(ui.modalRuns(), 2);
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join("|").toStdString(); // neither "Senha" nor "permissões"
    EXPECT_EQ(bloqueio(), 1);
    EXPECT_EQ(janela->B_Bloqueio->text(), "Desbloquear");
}

TEST_F(ParametrosGerais, AStoreTheDatabaseRefusesLeavesLockAndValuesAsTheyWere)
{
    banco().execute("UPDATE tulva_fin.parametros SET parametros_cob_bloqueados = 0 WHERE codigo_empresa = 1");
    abreGeral();
    platform::Query& g = *janela->Q_ParametrosGerais;
    // No account of that number.
    g.field("NUMERO_CONTA").setValue("0000");
    login(ui, administrador, "Senha.Mista1");
    janela->B_Bloqueio->click();
    EXPECT_EQ(ui.texts(), QStringList({"Conta Corrente Inexistente !"}));
    EXPECT_EQ(bloqueio(), 0);

    // A value the database refuses after the flag was written: both undone together.
    auto admin = test::TestDatabase::instance().connectAdmin();
    // Adding the constraint checks the rows already there, so it forbids only a value that none of
    // them has. It also needs an exclusive lock on the table and would wait if the library's
    // connection still held a transaction on it.
    admin->execute("ALTER TABLE tulva_fin.parametros ADD CONSTRAINT teste_recusa CHECK (diretorio_remessa <> '/recusada')");
    g.field("NUMERO_CONTA").setValue("1234");
    g.field("DIRETORIO_REMESSA").setValue("/recusada");
    login(ui, administrador, "Senha.Mista1");
    // Queued after the login because the error form is the second dialog of this click.
    ui.onModal([](QDialog&) { return QDialog::Rejected; }); // the error form
    janela->B_Bloqueio->click();
    // Dropped before the checks, so that the table is restored whatever they find.
    admin->execute("ALTER TABLE tulva_fin.parametros DROP CONSTRAINT teste_recusa");
    // Two logins and one error form. The nonexistent account was reported by a message, which is
    // not counted as a modal run.
    EXPECT_EQ(ui.modalRuns(), 3);
    EXPECT_EQ(bloqueio(), 0);
    EXPECT_EQ(valor("SELECT diretorio_remessa FROM tulva_fin.parametros WHERE codigo_empresa = 1").toString(), "/remessa");
    EXPECT_EQ(janela->B_Bloqueio->text(), "Gravar e Bloquear");
}

TEST_F(ParametrosGerais, ACompanyWithoutParametersCannotBeLocked)
{
    janela->DBLKEmpresa->setCurrentIndex(janela->DBLKEmpresa->findText("(02) FRIGORIFICO DOIS"));
    janela->DS_EmpresaDataChange();
    abreGeral();
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages()[0].text.startsWith("Atenção! Não existem parâmetros cadastrados para essa empresa."));
    EXPECT_EQ(ui.messages()[0].title(), ".::Atenção::.");
    EXPECT_FALSE(janela->B_Bloqueio->isEnabled());
}

TEST_F(ParametrosGerais, HomologationTestValuesAreWrittenOnLeavingTheirEditsEvenWhileLocked)
{
    abreGeral();
    janela->PGC_RemRetHomolog->setCurrentWidget(janela->TBS_TestesHomolog);
    // Reads the stored column and not the dataset's field, so a value that was only set in the
    // window does not pass for a written one.
    auto homolog = [&](const char* coluna) { return valor(QStringLiteral("SELECT %1 FROM tulva_fin.parametros WHERE codigo_empresa = 1").arg(coluna)); };

    janela->Q_ParametrosGerais->field("CODIGO_CLIENTE_HOMOLOG").setValue(44);
    // Runs the edit's leave handler directly, so the test need not move the focus.
    janela->DBEClienteHomolog->runExit();
    EXPECT_EQ(homolog("codigo_cliente_homolog").toInt(), 44);
    EXPECT_EQ(janela->Q_ParametrosGerais->field("DESC_CLIENTE_HOMOLOG").asString(), "CLIENTE DE TESTE");
    janela->Q_ParametrosGerais->field("N_PREFIXO_HOMOLOG").setValue("HML");
    janela->DBEPrefixoHomolog->runExit();
    EXPECT_EQ(homolog("n_prefixo_homolog").toString(), "HML");

    // A code that does not exist: refused, cleared, nothing written.
    janela->Q_ParametrosGerais->field("CODIGO_MOEDA_HOMOLOG").setValue(9);
    // The handler shows its message and then throws Abort, which reaches the test because it was
    // called directly. The field must be null afterwards, so the refused code cannot be stored
    // later.
    EXPECT_THROW(janela->DBEMoedaHomolog->runExit(), platform::Abort);
    EXPECT_EQ(ui.texts(), QStringList({"Moeda não encontrada ou não existe. Por Favor, Verifique."}));
    EXPECT_TRUE(janela->Q_ParametrosGerais->field("CODIGO_MOEDA_HOMOLOG").isNull());
    EXPECT_TRUE(homolog("codigo_moeda_homolog").isNull());

    // Clearing an edit writes none.
    janela->Q_ParametrosGerais->field("CODIGO_CLIENTE_HOMOLOG").clear();
    janela->DBEClienteHomolog->clear();
    janela->DBEClienteHomolog->runExit();
    EXPECT_TRUE(homolog("codigo_cliente_homolog").isNull());
    // The lock was 1 throughout: these test values are written without a login.
    EXPECT_EQ(bloqueio(), 1);

    // The accounting lookup offers the company's and its branch's active leaf accounts only.
    QStringList oferecidas;
    ui.onModal([&](QDialog& d) {
        auto& p = static_cast<frame::TF_PesquisaGlobal5&>(d);
        for (p.Query->first(); !p.Query->eof(); p.Query->next()) oferecidas << p.Query->field(1).asString();
        // The row current when the dialog is accepted is the chosen one. Code 13 belongs to the
        // branch, so the choice also shows that a branch's account can be stored for company 1.
        p.Query->locate("Código", 13);
        return QDialog::Accepted;
    });
    janela->B_CContabilHomolog->click();
    // Two entries, both named below, so nothing else was offered.
    EXPECT_EQ(oferecidas.size(), 2);
    EXPECT_TRUE(oferecidas.contains("VENDAS")) << oferecidas.join(",").toStdString();
    EXPECT_TRUE(oferecidas.contains("VENDAS DA FILIAL"));
    EXPECT_EQ(homolog("conta_contabil_homolog").toInt(), 13);
    EXPECT_EQ(janela->Q_ParametrosGerais->field("DESC_CONTABIL_HOMOLOG").asString(), "VENDAS DA FILIAL");
}

TEST_F(ParametrosGerais, LeavingAnEditFillsItsDescriptionAndTheDiscountKindShowsTheAbatement)
{
    banco().execute("UPDATE tulva_fin.parametros SET parametros_cob_bloqueados = 0 WHERE codigo_empresa = 1");
    abreGeral();
    platform::Query& g = *janela->Q_ParametrosGerais;
    EXPECT_EQ(g.field("DESCRICAO_BANCO").asString(), "ITAU");
    g.field("BANCO_PADRAO").setValue(237);
    janela->DBEBancoPadrao->runExit();
    EXPECT_EQ(g.field("DESCRICAO_BANCO").asString(), "BRADESCO");
    // A bank code without a description only empties the description. It raises neither message
    // nor Abort, unlike the auto text below, whose message is the first one recorded.
    g.field("BANCO_PADRAO").setValue(1);
    janela->DBEBancoPadrao->runExit();
    EXPECT_TRUE(g.field("DESCRICAO_BANCO").isNull());

    g.field("ID_AUTO_TEXTO").setValue(77);
    EXPECT_THROW(janela->DBEAutoTexto->runExit(), platform::Abort);
    EXPECT_EQ(ui.texts(), QStringList({"ATENÇÃO! Auto Texto não localizado. Por favor verifique."}));

    // Visibility is asked relative to the window, so the answer depends on the edit and the
    // containers between them and not on whether the window itself is on screen.
    EXPECT_FALSE(janela->DBEInstrucaoAbatimento->isVisibleTo(janela));
    janela->DBRDG_Desconto->setItemIndex(2);
    // Item 2, the third button counting from 0, is the discount kind that brings up the abatement
    // instruction.
    janela->DBRDG_Desconto->findChildren<QRadioButton*>()[2]->click();
    EXPECT_TRUE(janela->DBEInstrucaoAbatimento->isVisibleTo(janela));
    g.field("INSTRUCAO_ABATIMENTO_COBRANCA").setValue(1);
    // Going back to the first kind hides the edit and also empties its field, so the 1 set just
    // above cannot be stored unseen.
    janela->DBRDG_Desconto->findChildren<QRadioButton*>()[0]->click();
    EXPECT_FALSE(janela->DBEInstrucaoAbatimento->isVisibleTo(janela));
    EXPECT_TRUE(g.field("INSTRUCAO_ABATIMENTO_COBRANCA").isNull());
}

} // namespace
