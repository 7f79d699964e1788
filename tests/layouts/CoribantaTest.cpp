// Coribanta's form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_coribanta through the
// library's list; the golden picture of note 6504 is read back at the form's positions against
// values worked out from the seed; the form's cases (the ICMS block's variants, where the
// observations start, the species, the billing method) are one table; the one-job call's edges
// (three notes from the browser's number, a reprint, a failure on the second note, the dialog)
// each a test.
#include "NavegadorNotas.h"

#include "invoicing/TF_Formulario_Inicial.h"
#include "platform/Abort.h"
#include "platform/Error.h"

#include <QLineEdit>

using namespace tulva;
using invoicing::TF_Nota_Faturada;
using test::Posicao;
using test::TextoEm;

namespace {

// Each test changes the database by SQL where it needs to, lets the browser print, then compares
// two results: the text found at given lines and columns of the printed document, and the rows
// left in the database. The fixture passes the layout's name to its base, so the whole suite
// prints through one form. Tests that need the browser before the click, or the exception it
// throws, build it with navegador and click themselves; the others go through imprime. The
// expected numbers build on the seed: the sequence stands at 7000 and unprinted notes at "G", so a
// first print takes 7001.
class Coribanta : public test::NavegadorNotas {
protected:
    Coribanta() : NavegadorNotas("ex_impressao_nota_saida_coribanta") {}
};

// Note 6504: every block, the plain ICMS summary of its two CFOPs (the company does not print the
// freight, no base percentage); recorded with form 7001 by AtualizaNota.
TEST_F(Coribanta, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1) << "PrintDialog1, and no Setup after it";
    golden(b->RDprint, QStringLiteral("coribanta_9004.txt"));
    // The assertion has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    const platform::MatrixDocument& doc = *b->RDprint.lastDocument();
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_EQ(doc.setup.lines, 66);
    EXPECT_EQ(doc.setup.columns, 166);
    EXPECT_EQ(doc.setup.pitch, platform::Pitch::S12cpp);
    // Each entry is line, column and text. The figures check one another: the KG row is charged by
    // weight, 20,00 x 40,00 = 800,00, the CX row by quantity, 10 x 70,00 = 700,00. The ICMS is
    // 96,00 + 49,00 = 145,00, and 1.500,00 of products plus 100,00 makes the 1.600,00 total. At
    // the carrier's block the quantity is 2 + 10 = 12 and the last weight 20 + 100 = 120,000.
    LeNaPagina(doc.pages[0], {
        {2, 61, "XX"}, {2, 88, "007001"},
        {7, 2, "Venda de producao do estabel"}, {7, 31, "5101"},
        {10, 2, "Casa de Carnes Pantanal"}, {10, 62, "12.345.678/0001-95"}, {10, 86, "16/03/2026"},
        {12, 2, "Rua Marcelino Pires, 1200"}, {12, 53, "Centro"}, {12, 73, "79805-651"}, {12, 86, "17/03/2026"},
        {14, 2, "Dourados"}, {14, 37, "(67) 3421-5500"}, {14, 57, "MS"}, {14, 62, "28.345.678-9"}, {15, 10, ""},
        {23, 1, " 6511"}, {23, 7, "PICANHA BOVINA"}, {23, 51, "000"}, {23, 55, "KG"}, {23, 57, "    002"}, {23, 65, " 20,00"},
        {23, 72, "   40,00"}, {23, 83, "    800,00"}, {23, 94, "12"},
        {24, 1, " 6512"}, {24, 7, "COSTELA BOVINA"}, {24, 55, "CX"}, {24, 57, "    010"}, {24, 65, "100,00"},
        {24, 72, "   70,00"}, {24, 83, "    700,00"}, {24, 94, "7"},
        // From 34, wrapped to 61 without breaking the quoted passage: the body observation, then
        // the ICMS group's text of category 165 for MS.
        {33, 11, ""},
        {34, 11, "Carga conferida e lacrada pelo"},
        {35, 11, "\"Servico de Inspecao Federal 1234\" Pedido 4471"},
        {36, 11, "Mercadoria de producao propria do estabelecimento abatedor,"},
        {37, 11, "inspecionada pelo servico oficial."},
        {38, 11, ""},
        {38, 40, "Cliente retira na doca 2"},
        {40, 14, "1.500,00"}, {40, 30, "145,00"}, {40, 55, "0,00"}, {40, 70, "0,00"}, {40, 82, "1.500,00"},
        {42, 14, "100,00"}, {42, 30, "0,00"}, {42, 55, "0,00"}, {42, 70, "0,00"}, {42, 82, "1.600,00"},
        {45, 2, "Transportes Rápidos Ltda"}, {45, 57, "2"}, {45, 59, "MSA6510"}, {45, 75, "55.666.777/0001-88"},
        {47, 2, "Rua das Cargas, 90"}, {47, 48, "Campo Grande"}, {47, 70, "MS"}, {47, 75, "ISENTO"},
        {49, 10, "12"}, {49, 20, "DIVERSOS"}, {49, 67, "132,000"}, {49, 84, "120,000"},
        {51, 20, "Pedido No. - 65040"},
        // The ICMS lines by CFOP: 800,00 at 12% and 700,00 at 7%.
        {52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"},
        {53, 2, "   5101"}, {53, 10, "      800,00"}, {53, 25, "       96,00"}, {53, 39, "12,00"},
        {54, 2, "   5102"}, {54, 10, "      700,00"}, {54, 25, "       49,00"}, {54, 39, "7,00"},
        {55, 2, ""},
        {61, 86, "007001"}, {63, 20, "6514 - Casa de Carnes Pantanal Ltda"}, {63, 75, "R$ 1.600,00"},
    });
    // No text on the page may carry a font change; a failure names its line and column.
    for (const platform::MatrixText& t : doc.pages[0].texts) EXPECT_TRUE(t.fonts.empty()) << t.line << "," << t.column;
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6504, "serie").toString(), "1");
    // The receivables carry the note's number before the dash, so recording the note must rename
    // both of them as well.
    EXPECT_EQ(titulos(6504), "7001-1 7001-2");
    EXPECT_EQ(sequencia(), 7001);
    EXPECT_EQ(trabalhos().size(), 1);
}

// The cases share one transaction, each inside its own savepoint, so a case starts from the seed
// and not from what the previous one changed or recorded.
TEST_F(Coribanta, TheFormsCases)
{
    // n more rows of product 6511 on note 6504, before its row of 6512.
    const auto linhas = [](int n) {
        return QStringLiteral("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                              " codigo_natureza_operacao, tipo_unidade_medida, quantidade, peso, valor_unitario, desconto, situacao_icms,"
                              " aliquota_icms_nfe) SELECT 65050 + g, 6504, 6511, 5101, 'P', 1, 1, 10, 0, '000', 12"
                              " FROM generate_series(1, %1) g").arg(n);
    };
        // Shared by the four cases that need the freight printed; it lasts only until the case's
        // rollback.
        const QString imprimeFrete = QStringLiteral("UPDATE tulva_ven.parametros SET imprime_frete_nota = 1 WHERE codigo_empresa = 1");
    struct Caso {
        const char* nome;
        int nota;
        // Run in the order given, before the browser exists.
        QStringList sql;
        std::vector<Posicao> textos; // "" for nothing placed there
    };
    // With the freight printed, each CFOP row loses the 100,00 of freight and its 12,00 of ICMS:
    // 800,00 and 96,00 become 700,00 and 84,00, then 700,00 and 49,00 become 600,00 and 37,00.
    // Without a freight rule the ICMS part is 0, so 96,00 stays. A base of 20 % gives 100,00 x 20
    // % = 20,00, and 12 % of that is 2,40. The two METODO cases tell the statements apart on a KG
    // row of 2 pieces and 20 kg at 40,00: by weight 800,00, by quantity 80,00.
    const Caso casos[] = {
        {"9 rows: the observations on 34", 6504, {linhas(7)}, {{31, 1, " 6512"}, {33, 11, ""}, {34, 11, "Carga conferida e lacrada pelo"}}},
        {"10 rows: on 34, as fewer", 6504, {linhas(8)}, {{32, 1, " 6512"}, {33, 11, ""}, {34, 11, "Carga conferida e lacrada pelo"}}},
        {"12 rows: on 35", 6504, {linhas(10)}, {{34, 1, " 6512"}, {35, 11, "Carga conferida e lacrada pelo"}}},
        {"15 rows: the items on 23-37, the observations from 38", 6504, {linhas(13)},
         {{37, 1, " 6512"}, {36, 11, ""}, {37, 11, ""}, {38, 11, "Carga conferida e lacrada pelo"}}},
        {"the company prints the freight: each row less the freight and its ICMS, then the freight line", 6504, {imprimeFrete},
         {{52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq"},
          {53, 2, "   5101"}, {53, 11, "      700,00"}, {53, 24, "Venda de producao pr  "}, {53, 49, "       84,00"}, {53, 66, "12,00"},
          {54, 2, "   5102"}, {54, 11, "      600,00"}, {54, 24, "Revenda               "}, {54, 49, "       37,00"}, {54, 66, "7,00"},
          {55, 2, "Base de Cálculo do Frete: "}, {55, 31, "      100,00"}, {55, 57, "ICMS Frete: "}, {55, 66, "       12,00"},
          {42, 14, "100,00"}}},
        {"a base percentage of 20 and the freight printed: the transport service", 6504,
         {imprimeFrete, "UPDATE tulva_ven.parametros SET percentual_base = 20 WHERE codigo_empresa = 1"},
         {{52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"},
          {53, 5, "VALOR DA PRESTACAO R$              100,00"},
          {54, 5, "BASE DE CALCULO    R$               20,00"},
          {55, 5, "ICMS A SER RETIDO  R$                2,40"}, {53, 2, ""}}},
        {"a base percentage without the freight printed: nothing", 6504,
         {"UPDATE tulva_ven.parametros SET percentual_base = 20 WHERE codigo_empresa = 1"},
         {{52, 2, ""}, {53, 2, ""}, {53, 5, ""}, {54, 5, ""}, {55, 5, ""}}},
        {"a negative base percentage: nothing", 6504,
         {imprimeFrete, "UPDATE tulva_ven.parametros SET percentual_base = -5 WHERE codigo_empresa = 1"},
         {{52, 2, ""}, {53, 2, ""}, {53, 5, ""}, {54, 5, ""}, {55, 5, ""}}},
        {"no freight rule for the destination: the ICMS of the freight is 0", 6504,
         {imprimeFrete, "DELETE FROM tulva_ven.preco_frete WHERE sequencial_preco_frete = 651"},
         {{53, 49, "       96,00"}, {55, 66, "        0,00"}, {42, 14, "100,00"}}},
        {"the last item's quantity 2: DIVERSOS, whatever the others", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET quantidade = 2 WHERE id_item_saida_produto = 65042",
          "UPDATE tulva_ven.item_saida_produto SET quantidade = 1 WHERE id_item_saida_produto = 65041"},
         {{49, 20, "DIVERSOS"}}},
        {"the last item's quantity 1: the note's species, whatever the others", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET quantidade = 1 WHERE id_item_saida_produto = 65042",
          "UPDATE tulva_ven.item_saida_produto SET quantidade = 50 WHERE id_item_saida_produto = 65041"},
         {{49, 20, "CAIXA"}}},
        {"METODO_J: the C method's items", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041",
          "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_J'"},
         {{23, 83, "    800,00"}}},
        {"METODO_E: the items' own statement", 6504,
         {"UPDATE tulva_ven.item_saida_produto SET codigo_unidade_medida = 'KG' WHERE id_item_saida_produto = 65041",
          "UPDATE tulva.config_tulva SET calculo_faturamento = 'METODO_E'"},
         {{23, 83, "     80,00"}}},
        {"the seal by the parameters the browser opened", 6504,
         {"UPDATE tulva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = 1"},
         {{15, 10, "ESTA NF ACOMPANHA SELO FISCAL N. SF-6504"}}},
        {"a foreign recipient: the number from its digits, no fixed text", 6502, {},
         {{10, 62, "..-"}, {14, 62, ""}, {10, 2, "Importadora del Sur"}}},
        {"a person: the CPF; no registration", 6503, {}, {{10, 62, "111.222.333-44"}, {14, 62, ""}}},
    };
    for (const Caso& c : casos) {
        // The checks below are the same source lines for the whole table, so only this name tells
        // which case failed.
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& sql : c.sql) banco().execute(sql);
        // The browser is created after the case's SQL, so parameters it reads on opening, such as
        // the seal's, already hold the case's values.
        auto b = imprime({c.nota});
        // A missing document ends the whole test, not just this case, and the later cases do not
        // run.
        ASSERT_TRUE(b->RDprint.lastDocument().has_value());
        LeNaPagina(b->RDprint.lastDocument()->pages.at(0), c.textos);
        EXPECT_EQ(nota(c.nota, "situacao").toString(), "I");
        // The browser is destroyed first, so none is alive when the rows it printed from are
        // rolled back.
        b.reset();
        // PostgreSQL keeps a savepoint after rolling back to it. The next case sets another of the
        // same name, and the rollback goes to the newest.
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// controla_formulario 300: three notes in one job, pages 300, 301 and 302 in stored number order,
// the browser at 303 afterwards.
TEST_F(Coribanta, ThreeNotesFromTheBrowsersNumberInOneJob)
{
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    // Selected out of number order on purpose: the pages must come out as 6502, 6503, 6504, which
    // a form that kept the selection's order would fail.
    auto b = navegador({6504, 6502, 6503});
    b->controla_formulario = 1;
    // The handler must be in place before the click, which opens the dialog and waits for it. The
    // cast to a reference throws if a different dialog comes up.
    ui.onModal([](QDialog& d) {
        dynamic_cast<invoicing::TF_Formulario_Inicial&>(d).Edit1->setText("300");
        return int(QDialog::Accepted);
    });
    ui.answer(QMessageBox::Yes);
    b->b_imprime_notaClick();
    EXPECT_EQ(impressoras.dialogs, 1);
    ASSERT_EQ(trabalhos().size(), 1);
    const platform::MatrixDocument& doc = *b->RDprint.lastDocument();
    ASSERT_EQ(doc.pages.size(), 3u);
    // In page order: the recipients of notes 6502, 6503 and 6504.
    const char* const nomes[] = {"6512 - Importadora del Sur", "6513 - Cliente Rural", "6514 - Casa de Carnes Pantanal Ltda"};
    for (int i = 0; i < 3; ++i) {
        // Padded to six digits, so the first page shows 000300, here at the top and below at the
        // foot.
        EXPECT_EQ(TextoEm(doc.pages[i], 2, 88), QStringLiteral("%1").arg(300 + i, 6, 10, QLatin1Char('0')));
        EXPECT_EQ(TextoEm(doc.pages[i], 61, 86), QStringLiteral("%1").arg(300 + i, 6, 10, QLatin1Char('0')));
        EXPECT_EQ(TextoEm(doc.pages[i], 63, 20), QString::fromUtf8(nomes[i]));
    }
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 300);
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 301);
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 302);
    EXPECT_EQ(titulos(6504), "302-1 302-2");
    // The first number plus the notes printed, 300 + 3, ready for the next call.
    EXPECT_EQ(b->numero_nota_inicial, 303);
}

// A note already printed ("I") is recorded again: it prints and takes the next form's number.
TEST_F(Coribanta, AReprintTakesTheNextFormsNumber)
{
    // These three updates together rebuild the state a first print leaves: the note, its
    // receivables and the company's sequence all at 7001. The 7002 expected below then shows that
    // the number comes from the sequence and that the note's own is not reused.
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I', nota_saida = 7001 WHERE sequencial_nota_saida = 6504");
    banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo = replace(numero_titulo, '9004-', '7001-')"
                    " WHERE sequencial_titulo_receber IN (65041, 65042)");
    banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = 7001 WHERE codigo_empresa = 1");
    auto b = imprime({6504});
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    EXPECT_EQ(TextoEm(b->RDprint.lastDocument()->pages.at(0), 2, 88), "007002");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7002);
    EXPECT_EQ(titulos(6504), "7002-1 7002-2");
    EXPECT_EQ(sequencia(), 7002);
}

// The second note of the job fails (its company has no form sequence): the job is dropped with
// nothing printed, and the first note's recording goes with it.
TEST_F(Coribanta, AFailureOnTheSecondNoteLeavesNothingPrintedOrRecorded)
{
    // 6503 is second in number order, so 6502 has already been handled when the missing sequence
    // is found.
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 99 WHERE sequencial_nota_saida = 6503");
    auto b = navegador({6502, 6503, 6504});
    try {
        b->b_imprime_notaClick();
        // Reached only if the click returns normally; without it a call that never failed would
        // skip the message check unnoticed.
        ADD_FAILURE() << "the call went through";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Empresa sem sequência de formulário cadastrada."));
    }
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(b->RDprint.lastDocument().has_value());
    // Asked of the class, not of this browser's printer: no job may stay open after the exception.
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    for (int n : {6502, 6503, 6504}) EXPECT_EQ(nota(n, "situacao").toString(), "G") << n;
    // 9001 is the seed's number, for the note and its receivable alike; 6502 must have given back
    // the form number it took, which also leaves the sequence at 7000.
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 9001);
    EXPECT_EQ(titulos(6502), "9001-1");
    EXPECT_EQ(sequencia(), 7000);
    // The browser's own counter must not move either, unlike after a job that succeeds.
    EXPECT_EQ(b->numero_nota_inicial, 0);
    EXPECT_FALSE(banco().scalar("SELECT data_impressao_nota IS NOT NULL FROM tulva_ven.pedido WHERE sequencial_pedido = 6502").toBool());
}

// PrintDialog1 not confirmed: nothing printed, opened or written.
TEST_F(Coribanta, ACancelledPrintDialogDoesNothing)
{
    // Set before the call, since imprime runs the print through to the end.
    impressoras.acceptDialog = false;
    auto b = imprime({6504});
    EXPECT_FALSE(b->RDprint.lastDocument().has_value());
    // The note query is still closed, so the dialog is asked before any note is read.
    EXPECT_FALSE(b->Q_Imprime_Nota->active());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(sequencia(), 7000);
}

} // namespace
