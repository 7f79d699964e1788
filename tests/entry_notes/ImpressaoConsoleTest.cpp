// The entry-note prints on the real console: "Impressão" opened on the console's current note
// completes it and saves it through the console's own update statement (Upd_Nota_Entrada), which
// writes the note back as it was but for what the dialog changed; the console's print dialog.
#include "ConsoleEntradaSupport.h"

#include "fiscal_docs/entry_prints/TF_Nota_Entrada_Impressao.h"
#include "platform/DBControls.h"
#include "platform/PrintingTestSupport.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace tulva;

namespace {

using test::ConsoleEntrada;

TEST_F(ConsoleEntrada, ImpressaoCompletesTheConsolesNoteAndSavesItThroughTheConsolesUpdate)
{
    // The property is the supplier's own: its document is the one the note's key carries.
    banco().execute(QStringLiteral("INSERT INTO tulva_pec.propriedade_rural (sequencial_propriedade_rural, id_propriedade_rural, descricao, "
                                   "cnpj_propriedade) VALUES (8107, 8107, 'Fazenda Oito Sete', '22810001000134') ON CONFLICT DO NOTHING"));
    // ON CONFLICT DO NOTHING lets the test run again on the same database; the carrier row is not
    // removed at the end.
    banco().execute(QStringLiteral("INSERT INTO tulva_ven.transportadora (sequencial_transportadora, razao_social) "
                                   "VALUES (8171, 'Transportes Oito') ON CONFLICT DO NOTHING"));
    // Set before the dialog is built, because this method decides whether the customer edit is
    // shown.
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_C'"));
    // The note's own columns the dialog does not touch, as text.
    const auto linha = [this] {
        // concat_ws leaves NULL columns out, but a column that gains or loses a value still
        // changes the text.
        return banco().scalar(QStringLiteral(
            "SELECT concat_ws('|', nota_entrada, serie, especie, codigo_empresa, codigo_fornecedor, codigo_cliente, "
            "sequencial_categoria_entrada, data_emissao, data_entrada, total_produtos, frete, descontos, valor_ipi, valor_total, "
            "situacao, origem, importada, chave_acesso_nfe, senha, voucher, codigo_indice) "
            "FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8003")).toString();
    };
    const QString antes = linha();
    test::ScriptedUi ui;
    auto c = Abre();
    platform::Query& q = c->Q_Nota_Entrada();
    // The dialog works on the console's current row, so this position decides which note is
    // completed and saved.
    ASSERT_TRUE(q.locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 8003));
    fiscal_docs::entry_prints::TF_Nota_Entrada_Impressao dialogo(*c);
    dialogo.show();
    // Showing the dialog is what puts the console's own query into edit; the test never calls for
    // it.
    EXPECT_EQ(q.state(), platform::DatasetState::Edit);
    // Only meaningful after show(): before that, every child of the dialog reports itself
    // invisible.
    EXPECT_FALSE(dialogo.edtCliente->isVisible()) << "method C asks for no customer";
    dialogo.edtPropriedade->setText(QStringLiteral("8107"));
    // Setting text by code does not leave the edit, so the exit is called by hand to run the
    // lookup that fills the label. The carrier below goes through the dataset field instead.
    dialogo.edtPropriedadeExit();
    EXPECT_EQ(dialogo.lblDescricaoPropriedade->text(), QStringLiteral("Fazenda Oito Sete"));
    q.field(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(8171);
    dialogo.edtTransportadoraExit();
    EXPECT_EQ(dialogo.lblNomeTransportadora->text(), QStringLiteral("Transportes Oito"));
    dialogo.B_OK->click();
    // Checked before the result, so a refusal fails with the text of its message.
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.texts().join("|").toStdString();
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_EQ(c->id_propriedade, 8107);
    // Nothing is left waiting in the query, so the SELECT below reads what the save really wrote.
    EXPECT_FALSE(q.updatesPending());

    // Stored: the property and the carrier; every other column as it was.
    const platform::Result r = banco().exec(QStringLiteral(
        "SELECT id_propriedade_rural, sequencial_transportadora, chave_acesso_nfe, valor_total, situacao, senha "
        "FROM tulva_mat.nota_entrada WHERE sequencial_nota_entrada = 8003"));
    EXPECT_EQ(r.value(0, 0).toInt(), 8107);
    EXPECT_EQ(r.value(0, 1).toInt(), 8171);
    // The key is compared with the one in the query, and the check of linha() shows that it is
    // also the key the note had before.
    EXPECT_EQ(r.value(0, 2).toString(), q.field(QStringLiteral("CHAVE_ACESSO_NFE")).asString());
    EXPECT_EQ(r.value(0, 3).toDouble(), 1150.0);
    EXPECT_EQ(r.value(0, 4).toString(), QStringLiteral("D"));
    EXPECT_EQ(linha(), antes);
    EXPECT_EQ(r.value(0, 5).isNull(), true) << "the update never writes SENHA";

    // The shared note goes back to its earlier state for other tests. Besides the property and
    // carrier, three columns that linha() does not watch are emptied.
    banco().execute(QStringLiteral("UPDATE tulva_mat.nota_entrada SET id_propriedade_rural = NULL, sequencial_transportadora = NULL, "
                                   "conferida = NULL, substituicao_icms = NULL, valor_servico = NULL WHERE sequencial_nota_entrada = 8003"));
    banco().execute(QStringLiteral("UPDATE tulva.config_tulva SET calculo_faturamento = NULL"));
}

TEST_F(ConsoleEntrada, ThePrintDialogOfTheConsoleAnswersAsTheUserChose)
{
    test::ScriptedUi ui;
    auto c = Abre();
    // It is never passed to the console: while it exists, its answers stand in for the print
    // dialog.
    test::AnsweringPrintServices impressora;
    impressora.dialogAnswer.printer = QStringLiteral("fila-entrada");
    impressora.dialogAnswer.copies = 2;
    platform::PrinterChoice escolha;
    EXPECT_TRUE(c->ExecutaPrintDialogNotaEntrada(escolha));
    EXPECT_EQ(escolha.printer, QStringLiteral("fila-entrada"));
    // The copies stay on the console's PrintDialog1, while the printer's name comes back in the
    // caller's choice.
    EXPECT_EQ(c->PrintDialog1.copies, 2);
    impressora.acceptDialog = false;
    // A new object, so the empty name shows that a cancelled dialog writes nothing into the
    // choice.
    platform::PrinterChoice outra;
    EXPECT_FALSE(c->ExecutaPrintDialogNotaEntrada(outra));
    EXPECT_TRUE(outra.printer.isEmpty());
}

} // namespace
