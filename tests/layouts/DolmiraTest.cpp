// The Dolmira form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout (romaneio 651, company 1 made "OUTR" so that "&Nota Fiscal" fills its list
// clausula_in): three notes in one job, the page breaks by counted rows (17, 18, 19 and a note
// whose observations force its breaks), six titles of eight, a null rate, the form number's last
// six digits and both numbering modes, the write-back's series by the setting, the carrier's
// document, discounted prices, retention rows and the note's IPI, a note whose order is off the
// romaneio, the cancelled Setup, a "FRIG" company's empty list and a failure on the second note.
#include "NavegadorNotas.h"

#include "invoicing/TF_Formulario_Inicial.h"
#include "platform/Abort.h"
#include "platform/DatabaseError.h"
#include "platform/Error.h"

#include <QLineEdit>
#include <QLocale>

#include <map>

using namespace tulva;
using test::NaFigura;
using test::TextoEm;

namespace {

class Dolmira : public test::NavegadorNotas {
protected:
    Dolmira() : NavegadorNotas("ex_impressao_nota_saida_dolmira") {}
    void SetUp() override
    {
        NavegadorNotas::SetUp();
        banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'OUTR' WHERE codigo_empresa = 1");
        // The carrier is the order's.
        banco().execute("UPDATE tulva_ven.pedido SET sequencial_transportadora = 651 WHERE sequencial_pedido = 6504");
    }
    // Note 6504's items replaced by `n` products, row k k boxes at 1,00 (k,00), 12% ICMS: of
    // product 6512 (its ICMS group without a text for the note's category and region), or 6511
    // (group 651, whose text adds an observation row). The note's own observation, another
    // observation row, is taken away.
    void itens(int n, int produto = 6512)
    {
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes = NULL WHERE sequencial_nota_saida = 6504");
        banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = 6504");
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_unidade_medida, tipo_unidade_medida, quantidade, valor_unitario, desconto, situacao_icms,"
                        "   aliquota_icms_nfe)"
                        " SELECT 660000 + g, 6504, :p, 'CX', 'U', g, 1.00, 0, '000', 12 FROM generate_series(1, :n) g",
                        {{"n", n}, {"p", produto}});
    }
    const platform::MatrixDocument& documento(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixDocument vazio;
        EXPECT_TRUE(b.RDprint2.lastDocument().has_value());
        return b.RDprint2.lastDocument() ? *b.RDprint2.lastDocument() : vazio;
    }
    // The item rows of a page: line -> the product's total printed at column 119.
    static std::map<int, QString> Linhas(const platform::MatrixPage& p)
    {
        std::map<int, QString> l;
        for (const platform::MatrixText& t : p.texts)
            if (t.column == 119 && t.line >= 21 && t.line <= 38) l[t.line] = t.text.trimmed();
        return l;
    }
};

// An amount as the Brazilian locale writes it ("1.500,00").
QString Reais(double v) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(v, 'f', 2); }

// Row k's total as the form prints it.
QString Total(int k) { return QString::number(k) + QStringLiteral(",00"); }

// Notes 6501-6503 in one job, in the order of their stored numbers (9001 6502, 9002 6503, 9003
// 6501), each on its own page with its own number; each marked printed in the job's unit.
TEST_F(Dolmira, ThreeNotesPrintInOneJobInNoteOrder)
{
    auto b = imprime({6501, 6502, 6503});
    EXPECT_EQ(impressoras.dialogs, 1) << "one Setup";
    EXPECT_EQ(trabalhos().size(), 1);
    const QString figura = golden(b->RDprint2, QStringLiteral("dolmira_tres_notas.txt"));
    ASSERT_EQ(documento(*b).pages.size(), 3u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 3: 66 lines x 80 columns, S17cpp")));
    // The first row's classification is its code (PICANHA 651, COSTELA 652 under key 6520).
    const struct { int pagina; const char *numero, *razao, *documento, *cfop, *produto, *classificacao, *titulo; } esperado[] = {
        {1, "9001", "Importadora del Sur", "..-", "7101", "PICANHA BOVINA", "651", "9001-1"},
        {2, "9002", "Cliente Rural", "111.222.333-44", "5101", "COSTELA BOVINA", "652", "9002-1"},
        {3, "9003", "Mercado Norte Ltda", "44.555.666/0001-77", "6109", "PICANHA BOVINA", "651", "9003-1"},
    };
    for (const auto& e : esperado) {
        SCOPED_TRACE(e.pagina);
        LeNaFigura(figura, e.pagina, {{2, 90, "XX"}, {3, 124, e.numero}, {63, 124, e.numero}, {7, 47, e.cfop},
                                      {10, 2, e.razao}, {10, 90, e.documento}, {10, 125, "16/03/2026"},
                                      {14, 126, "10:30:00"}, {17, 2, e.titulo}, {21, 10, e.produto},
                                      {21, 62, e.classificacao}});
    }
    // Note 6501's two titles side by side (the third belongs to the order without a note, but
    // its number is the note's: it prints too, on the next line's left).
    LeNaFigura(figura, 3, {{17, 24, "15/04/2026"}, {17, 44, "             3.433,48"},
                           {17, 66, "9003-2"}, {17, 88, "15/05/2026"}, {17, 108, "             3.433,48"},
                           {18, 2, "9003-3"}});
    // The totals of note 9003 (6501): products 11.770,00, total 10.300,45, freight 150,00, the
    // order's carrier (none on order 6501: "O PROPRIO").
    LeNaFigura(figura, 3, {{42, 114, "            11.770,00"}, {44, 10, "         150,00"}, {44, 114, "            10.300,45"},
                           {47, 2, "O PROPRIO"}, {47, 81, "1"}});
    for (int n : {6501, 6502, 6503}) EXPECT_EQ(nota(n, "situacao").toString(), "I") << n;
    EXPECT_EQ(nota(6501, "serie").toString(), "U");
    EXPECT_EQ(nota(6501, "nota_saida").toInt(), 9003);
}

// The breaks by counted rows: 17 rows one page; 18 the carry-over line on 39 and a second page of
// header and totals alone; 19 the carry-over line, "DE TRANSPORTE" on 21 and row 19 on 22.
TEST_F(Dolmira, RowsBreakAtEighteenAndSeventeen)
{
    const struct { int linhas; size_t paginas; } casos[] = {{17, 1}, {18, 2}, {19, 2}, {36, 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        itens(c.linhas);
        auto b = imprime({6504});
        const platform::MatrixDocument& doc = documento(*b);
        ASSERT_EQ(doc.pages.size(), c.paginas);
        int k = 1;
        double total = 0;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const platform::MatrixPage& pagina = doc.pages[p];
            const bool ultima = p + 1 == doc.pages.size();
            const int primeira = p == 0 ? 21 : 22;
            const double trazido = total;
            const bool comLinhas = k <= c.linhas;
            for (const auto& [linha, texto] : Linhas(pagina)) {
                EXPECT_EQ(linha, primeira + (k - 1) - (p == 0 ? 0 : 18 + 17 * int(p - 1))) << "row " << k;
                EXPECT_EQ(texto, Total(k));
                total += k++;
            }
            EXPECT_EQ(TextoEm(pagina, 63, 124), "9004");
            EXPECT_EQ(TextoEm(pagina, 3, 124), "9004");
            if (p > 0 && comLinhas) { EXPECT_EQ(TextoEm(pagina, 21, 10), "DE TRANSPORTE .....  " + Reais(trazido)); }
            if (!ultima) {
                EXPECT_EQ(TextoEm(pagina, 39, 28), "A TRANSPORTAR....    " + Reais(total));
                EXPECT_EQ(TextoEm(pagina, 42, 14), "******");
                EXPECT_EQ(TextoEm(pagina, 42, 114), "");
            } else {
                EXPECT_EQ(TextoEm(pagina, 39, 28), "");
                EXPECT_EQ(TextoEm(pagina, 42, 14), "");
                EXPECT_EQ(TextoEm(pagina, 42, 114).trimmed(), Reais(1500));
            }
        }
        EXPECT_EQ(k, c.linhas + 1) << "every row printed once";
        for (const platform::MatrixPage& pagina : doc.pages)
            for (const platform::MatrixText& t : pagina.texts)
                EXPECT_FALSE(t.line > 38 && t.line < 42 && t.column != 28) << t.line << "," << t.column;
    }
}

// The golden picture of 19 rows: the carry lines at their places.
TEST_F(Dolmira, NineteenRowsGoldenPicture)
{
    itens(19);
    auto b = imprime({6504});
    const QString figura = golden(b->RDprint2, QStringLiteral("dolmira_19.txt"));
    LeNaFigura(figura, 1, {{38, 119, "         18,0"}, {39, 28, "A TRANSPORTAR....    171,00"},
                           {42, 14, "******"}, {47, 6, "****************"}, {51, 127, "*******"}, {63, 124, "9004"}});
    LeNaFigura(figura, 2, {{21, 10, "DE TRANSPORTE .....  171,00"}, {22, 1, "    6512"}, {22, 10, "COSTELA BOVINA"},
                           {22, 67, "000"}, {22, 74, "CX"}, {22, 84, " 19,00"}, {22, 95, "        1,00"},
                           {22, 119, "         19,0"}, {22, 132, "  12%"}, {10, 2, "Casa de Carnes Pantanal Ltda"},
                           {10, 90, "12.345.678/0001-95"}, {47, 2, "Transportes Rápidos Ltda"},
                           {47, 107, "55.666.777/0001-88"}, {49, 107, "ISENTO"}});
}

// Observation rows take two lines (a blank one above): they force extra breaks, every break a
// new page, and no row goes below line 38.
TEST_F(Dolmira, ObservationRowsForceBreaksAndNothingRunsBelowTheItems)
{
    itens(16, 6511);
    banco().execute("UPDATE tulva_mat.nota_saida SET observacoes = 'OBSERVACAO DA NOTA' WHERE sequencial_nota_saida = 6504");
    banco().execute("INSERT INTO tulva_mat.nota_saida_desconto (sequencial_nota_saida, valor, tipo_desconto) VALUES (6504, 5, 'PR')");
    // Rows: 16 products (21-36), the discount (a blank 37), the group text (two rows: 17 + 2 do
    // not fit in 18), the note's observation.
    auto b = imprime({6504});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(TextoEm(doc.pages[0], 36, 119).trimmed(), "16,00");
    EXPECT_EQ(TextoEm(doc.pages[0], 38, 28), "A TRANSPORTAR....    136,00");
    EXPECT_EQ(TextoEm(doc.pages[0], 42, 14), "******");
    // The group text on the next page under "DE TRANSPORTE" and its blank line, then the note's.
    EXPECT_EQ(TextoEm(doc.pages[1], 21, 10), "DE TRANSPORTE .....  136,00");
    EXPECT_EQ(TextoEm(doc.pages[1], 23, 15), "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial.");
    EXPECT_EQ(TextoEm(doc.pages[1], 25, 15), "OBSERVACAO DA NOTA");
    for (const platform::MatrixPage& pagina : doc.pages)
        for (const platform::MatrixText& t : pagina.texts)
            EXPECT_FALSE(t.line > 38 && t.line < 42) << t.line << "," << t.column << " " << t.text.toStdString();
}

// Eight titles: six print, two a line on 17-19; a null rate prints the sign alone.
TEST_F(Dolmira, SixTitlesOfEightAndANullRate)
{
    banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
                    "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
                    " SELECT 66100 + g, 1, '9004-' || g, 6514, '2026-03-16', DATE '2026-05-15' + 30 * g, 100 * g, 653, 0"
                    "   FROM generate_series(3, 8) g");
    banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_pedido)"
                    " SELECT 66100 + g, 6504 FROM generate_series(3, 8) g");
    banco().execute("UPDATE tulva_ven.item_saida_produto SET aliquota_icms_nfe = NULL WHERE id_item_saida_produto = 65042");
    banco().execute("UPDATE tulva_ven.categoria_pedido SET vencimento_nota = 'A' WHERE sequencial_categoria_pedido = 165");
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    const struct { int linha, coluna; const char* texto; } titulos[] = {
        {17, 2, "9004-1"}, {17, 66, "9004-2"}, {18, 2, "9004-3"}, {18, 66, "9004-4"}, {19, 2, "9004-5"}, {19, 66, "9004-6"},
        {17, 24, "C/APRES."}, {19, 108, "               600,00"},
    };
    for (const auto& t : titulos) EXPECT_EQ(TextoEm(p, t.linha, t.coluna), t.texto) << t.linha << "," << t.coluna;
    for (const platform::MatrixText& t : p.texts) EXPECT_FALSE(t.text.startsWith("9004-7") || t.text.startsWith("9004-8"));
    EXPECT_EQ(TextoEm(p, 20, 2), "");
    EXPECT_EQ(TextoEm(p, 21, 132), "  12%");
    EXPECT_EQ(TextoEm(p, 22, 132), "    %");
}

// With controla_formulario above 0: the browser's number, its last six digits printed (1234567
// 234567), a note on; each note printed with series "U", its stored number untouched.
TEST_F(Dolmira, TheBrowsersNumbersPrintTheirLastSixDigits)
{
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    auto b = navegador({6502, 6503});
    b->controla_formulario = 1;
    ui.onModal([](QDialog& d) { dynamic_cast<invoicing::TF_Formulario_Inicial&>(d).Edit1->setText("1234567");
        return int(QDialog::Accepted);
    });
    ui.answer(QMessageBox::Yes);
    b->b_imprime_notaClick();
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(TextoEm(doc.pages[0], 3, 124), "234567");
    EXPECT_EQ(TextoEm(doc.pages[0], 63, 124), "234567");
    EXPECT_EQ(TextoEm(doc.pages[1], 3, 124), "234568");
    EXPECT_EQ(b->numero_nota_inicial, 1234569);
    for (int n : {6502, 6503}) {
        EXPECT_EQ(nota(n, "situacao").toString(), "I");
        EXPECT_EQ(nota(n, "serie").toString(), "U");
    }
    EXPECT_EQ(nota(6502, "nota_saida").toInt(), 9001);
    EXPECT_EQ(sequencia(), 7000);
}

// The write-back by the setting, on a note of series "2": with controla_formulario 0 only the
// printed mark (series and number as they were); above 0 series "U" too, the browser's number a
// note on.
TEST_F(Dolmira, TheWriteBackTakesTheSeriesOnlyWithTheBrowsersNumbers)
{
    const struct { int controla; const char* serie; double proximo; } casos[] = {{0, "2", 9004}, {1, "U", 8101}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.controla);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_mat.nota_saida SET serie = '2' WHERE sequencial_nota_saida = 6504");
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = :c", {{"c", c.controla}});
        auto b = navegador({6504});
        b->controla_formulario = c.controla;
        if (c.controla > 0) {
            ui.onModal([](QDialog& d) {
                dynamic_cast<invoicing::TF_Formulario_Inicial&>(d).Edit1->setText("8100");
                return int(QDialog::Accepted);
            });
            ui.answer(QMessageBox::Yes);
        }
        b->b_imprime_notaClick();
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        EXPECT_EQ(nota(6504, "serie").toString(), c.serie);
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
        EXPECT_EQ(b->numero_nota_inicial, c.proximo);
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The carrier's document at (47, 107): from its entity by the entity's kind, else its CGC as a
// CNPJ; none without a carrier.
TEST_F(Dolmira, TheCarriersDocumentComesFromItsEntity)
{
    const struct { const char* nome; int entidade; const char* tipo; const char* cpfCnpj; const char* texto; } casos[] = {
        {"a company entity", 6514, "J", "99888777000166", "99.888.777/0001-66"},
        {"a person entity", 6514, "F", "11122233344", "111.222.333-44"},
        {"no entity: the CGC", 0, "J", "99888777000166", "12.345.678/0001-90"},
    };
    banco().execute("UPDATE tulva_ven.transportadora SET cgc = '12.345.678/0001-90' WHERE sequencial_transportadora = 651");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_ven.entidade SET tipo_entidade = :t, cpf_cnpj = :d WHERE id_entidade = 6514",
                        {{"t", c.tipo}, {"d", c.cpfCnpj}});
        banco().execute("UPDATE tulva_ven.transportadora SET id_entidade = CAST(:e AS numeric) WHERE sequencial_transportadora = 651",
                        {{"e", c.entidade ? QVariant(c.entidade) : QVariant()}});
        auto b = imprime({6504});
        EXPECT_EQ(TextoEm(documento(*b).pages.at(0), 47, 107), c.texto);
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The item query's rows on the form: a product's unit price net of its discount (10% of 1,00:
// 0,90) and its total from it; a product's ST retention a row of its own, an observation one line
// down under a blank line, its value written the Brazilian way; the note's IPI the sum of its
// items'.
TEST_F(Dolmira, DiscountedPricesRetentionRowsAndTheNotesIpi)
{
    itens(2);
    banco().execute("UPDATE tulva_ven.item_saida_produto SET desconto = 10, valor_ipi_nfe = 5.50 WHERE id_item_saida_produto = 660001");
    banco().execute("UPDATE tulva_ven.item_saida_produto SET valor_icms_st = 1234.50, valor_ipi_nfe = 2.25"
                    " WHERE id_item_saida_produto = 660002");
    auto b = imprime({6504});
    const platform::MatrixPage& p = documento(*b).pages.at(0);
    LeNaPagina(p, {{21, 95, "        0,90"}, {21, 119, "          0,90"}, {22, 95, "        1,00"}, {22, 119, "          2,00"},
                   {23, 15, ""}, {24, 15, "ICMS RETIDO POR SUBSTITUICAO TRIBUTARIA - PRODUTO 6512: R$ 1.234,50"},
                   {44, 91, "        7,75"}});
}

// A note whose order has left the romaneio (the browser still lists it by the romaneio's loading
// row) prints and is recorded with the others, without a plate.
TEST_F(Dolmira, ANoteWhoseOrderIsOffTheRomaneioPrints)
{
    banco().execute("UPDATE tulva_ven.pedido SET sequencial_romaneio = NULL WHERE sequencial_pedido = 6503");
    auto b = imprime({6502, 6503});
    const platform::MatrixDocument& doc = documento(*b);
    ASSERT_EQ(doc.pages.size(), 2u);
    EXPECT_EQ(TextoEm(doc.pages[1], 10, 2), "Cliente Rural");
    EXPECT_EQ(TextoEm(doc.pages[1], 47, 85), "");
    EXPECT_EQ(TextoEm(doc.pages[0], 47, 85), "MSA6510");
    for (int n : {6502, 6503}) EXPECT_EQ(nota(n, "situacao").toString(), "I") << n;
}

// The Setup not confirmed: the silent abort, nothing printed or written.
TEST_F(Dolmira, ACancelledSetupPrintsAndWritesNothing)
{
    impressoras.acceptDialog = false;
    auto b = navegador({6501, 6502});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(b->RDprint2.lastDocument().has_value());
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
    EXPECT_EQ(nota(6502, "situacao").toString(), "G");
}

// A "FRIG" company's notes go under key 0: the list stays empty and the form prints nothing.
TEST_F(Dolmira, AFrigCompanysSelectionPrintsNothing)
{
    banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
    auto b = navegador({6501});
    EXPECT_NO_THROW(b->b_imprime_notaClick());
    EXPECT_TRUE(b->clausula_in.isEmpty());
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_EQ(nota(6501, "situacao").toString(), "G");
}

// "Formulário Inicial" for a "FRIG" company: the proposal is the highest number of the current
// note's category's series and species plus one (note 6501, category 651: series "1", "NF"; 9002
// of note 6503 moved to that series, not the company's sequence 7000), or with electronic notes in
// production the electronic counter's next number; a number a note of that series and species has
// is refused with the message and an abort, after its confirmation.
TEST_F(Dolmira, AFrigCompanysInitialFormProposesFromTheCategorysSeries)
{
    banco().execute("UPDATE tulva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1");
    banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
    banco().execute("UPDATE tulva_mat.nota_saida SET serie = '1' WHERE sequencial_nota_saida = 6503");
    banco().execute("INSERT INTO tulva_mat.numero_nfe (codigo_empresa, tipo, serie, especie, ultimo_numero)"
                    " VALUES (1, 'NS', '1', 'NF', 9500), (1, 'NS', '2', 'NF', 9700)");
    const struct { const char* nome; int nfe, ambiente; const char* digitado; const char* proposta; bool recusa; } casos[] = {
        {"a free number", 0, 0, "9003", "9003", false},
        {"a number the series has", 0, 0, "9002", "9003", true},
        {"a number the series has, electronic notes in environment 2", 1, 2, "9002", "9003", true},
        {"electronic notes in production", 1, 1, nullptr, "9501", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva_ven.parametros SET utiliza_nfe = :n, tipo_ambiente = :a WHERE codigo_empresa = 1",
                        {{"n", c.nfe}, {"a", c.ambiente}});
        auto b = navegador({6501});
        b->controla_formulario = 1;
        QString proposta;
        ui.onModal([&](QDialog& d) {
            auto& f = dynamic_cast<invoicing::TF_Formulario_Inicial&>(d);
            proposta = f.Edit1->text();
            if (!c.digitado) return int(QDialog::Rejected);
            f.Edit1->setText(c.digitado);
            return int(QDialog::Accepted);
        });
        ui.answer(QMessageBox::Yes);
        const double antes = b->numero_nota_inicial;
        if (c.recusa) {
            EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
            ASSERT_FALSE(ui.texts().isEmpty());
            EXPECT_EQ(ui.texts().last(), " Já existe uma Nota impressa com este mesmo número!");
            EXPECT_EQ(b->numero_nota_inicial, antes);
        } else {
            EXPECT_NO_THROW(b->b_imprime_notaClick());
            if (c.digitado) { EXPECT_EQ(b->numero_nota_inicial, QString(c.digitado).toDouble()); }
        }
        EXPECT_EQ(proposta, c.proposta);
        EXPECT_TRUE(trabalhos().isEmpty()) << "a FRIG company's notes are not the list's";
        b.reset();
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A failure while the second note is written (another session holds its row past the lock
// timeout): the job dropped unprinted, the first note's marking rolled back with it.
TEST_F(Dolmira, AFailureOnTheSecondNotePrintsAndWritesNothing)
{
    auto outra = test::SessaoPreparada(1);
    outra->execute("BEGIN");
    outra->execute("SELECT 1 FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 6501 FOR UPDATE");
    banco().execute("SET LOCAL lock_timeout = '200ms'");
    auto b = navegador({6502, 6501});
    EXPECT_THROW(b->b_imprime_notaClick(), platform::DatabaseError);
    outra->execute("ROLLBACK");
    EXPECT_TRUE(trabalhos().isEmpty());
    EXPECT_FALSE(platform::MatrixPrinter::jobOpen());
    EXPECT_FALSE(b->RDprint2.lastDocument().has_value());
    EXPECT_EQ(nota(6502, "situacao").toString(), "G");
}

} // namespace
