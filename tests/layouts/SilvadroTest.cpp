// Silvadro's and Pexinda's forms on the invoiced-notes browser, headless on real PostgreSQL over
// the seed notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_silvadro or
// ex_ImpressaoNotaSaidaPexinda through the library's list. The golden pictures of note 6504 are
// read back at each form's positions against values worked out from the seed; the forms' cases
// (the 20-row capacity, two notes, the titles, SUFRAMA, the state, the base percentage, the
// preview and a printed note, the NCM entries and the pauta grid) run over both forms' places.
#include "NavegadorNotas.h"

#include "platform/Abort.h"

#include <QMessageBox>

using namespace tulva;
using test::NaFigura;
using test::Posicao;
using test::TextoEm;

namespace {

// The places of a form, from its position table.
struct Lugares {
    const char* exporta;
    const char* golden;
    int linhaNumero, colunaNumero;
    int linhaTitulo, linhaVencimento, linhaValor;
    int primeiroItem;     // the first item row's line
    int linhaTotais;      // the first totals line (the second three below)
    int linhaSuframa;
    int linhaResumo;      // the summary's heading; the pauta's title on the same line
    int linhaNcm;
};

const Lugares kSilvadro = {"ex_impressao_nota_saida_silvadro", "silvadro_9004.txt", 4, 106, 26, 28, 29, 35, 61, 79, 78, 85};
const Lugares kPexinda = {"ex_ImpressaoNotaSaidaPexinda", "pexinda_9004.txt", 1, 127, 23, 24, 26, 32, 58, 76, 75, 82};
const Lugares* const kFormas[] = {&kSilvadro, &kPexinda};

class Silvadro : public test::NavegadorNotas {
protected:
    Silvadro() : NavegadorNotas("ex_impressao_nota_saida_silvadro") {}

    // The pauta's price table 651: 6511 at 45,00 (above its 40,00 on note 6504), 6512 at 60,00
    // (below its 70,00).
    void pauta()
    {
        banco().execute("UPDATE tulva.config_tulva SET tabela_pauta = 651");
        banco().execute("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
                        " VALUES (651, 6511, 45.00), (651, 6512, 60.00)");
    }
    // Note 6504's items replaced by `n` products 6512, row k k boxes at 1,00, its text rows (the
    // seal, the body observation) and its ICMS group's observation taken away: n rows.
    void itens(int n, int nota = 6504)
    {
        banco().execute("UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651");
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = :n", {{"n", nota}});
        banco().execute("DELETE FROM tulva_ven.item_saida_produto WHERE sequencial_nota_saida = :n", {{"n", nota}});
        banco().execute("INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
                        "   codigo_natureza_operacao, codigo_unidade_medida, tipo_unidade_medida, quantidade, peso, valor_unitario,"
                        "   desconto, situacao_icms, aliquota_icms_nfe)"
                        " SELECT :n * 100 + g, :n, 6512, 5102, 'CX', 'U', g, g, 1.00, 0, '000', 12 FROM generate_series(1, :linhas) g",
                        {{"n", nota}, {"linhas", n}});
    }
    const platform::MatrixPage& pagina(const invoicing::TF_Nota_Faturada& b)
    {
        static const platform::MatrixPage vazia;
        EXPECT_TRUE(b.RDprint.lastDocument().has_value());
        return b.RDprint.lastDocument() ? b.RDprint.lastDocument()->pages.at(0) : vazia;
    }
};

// Note 6504 on each form: every block at its place, four titles' places with its two, the ICMS
// summary of its two CFOPs and the pauta of 6511 (45,00 above its 40,00), the NCM list; the
// form number 7001 reserved and the note recorded with AtualizaNotaC.
TEST_F(Silvadro, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    for (const Lugares* f : kFormas) {
        SCOPED_TRACE(f->exporta);
        banco().execute("SAVEPOINT forma");
        usaLeiaute(f->exporta);
        pauta();
        auto b = imprime({6504});
        EXPECT_EQ(impressoras.dialogs, f == &kSilvadro ? 1 : 2) << "Setup, a note";
        const QString figura = golden(b->RDprint, QString::fromUtf8(f->golden));
        ASSERT_TRUE(b->RDprint.lastDocument().has_value());
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 100 lines x 165 columns, S20cpp")));
        EXPECT_TRUE(figura.contains(QStringLiteral("  %1,%2 [expandido] \"007001\"\n").arg(f->linhaNumero).arg(f->colunaNumero)));
        const int d = f == &kSilvadro ? 0 : -3; // Pexinda's header, totals and summary three lines higher
        const int i = f->primeiroItem;
        const int t = f->linhaTotais;
        const int r = f->linhaResumo;
        const int carrier = f == &kSilvadro ? 68 : 65, endereco = f == &kSilvadro ? 71 : 67, volumes = f == &kSilvadro ? 73 : 70;
        LeNaFigura(figura, 1, {
            {6, 108, f == &kSilvadro ? "XX" : "  "},
            {14 + d, 12, "Venda de producao do estabelecimento"}, {14 + d, 58, "5.101"},
            {18 + d, 12, "6514 - Casa de Carnes Pantanal Ltda"}, {18 + d, 110, "12.345.678/0001-95"}, {18 + d, 149, "16/03/2026"},
            {21 + d, 12, "Rua Marcelino Pires, 1200"}, {21 + d, 86, "Centro"}, {21 + d, 120, "79805-651"},
            {f == &kSilvadro ? 20 : 18, 149, "17/03/2026"},
            {23 + d, 12, "Dourados"}, {23 + d, 66, "(67) 3421-5500"}, {23 + d, 97, "MS"}, {23 + d, 104, "283456789"},
            {f->linhaTitulo, 59, "              7001-1"}, {f->linhaVencimento, 59, "          15/04/2026"},
            {f->linhaValor, 59, "              800,00"},
            {f->linhaTitulo, 85, "              7001-2"}, {f->linhaVencimento, 85, "          15/05/2026"},
            {f->linhaValor, 85, "              800,00"}, {f->linhaTitulo, 113, "     "},
            {i, 11, "   6511"}, {i, 20, "PICANHA BOVINA"}, {i, 79, "    002"}, {i, 91, "000"}, {i, 99, "KG"},
            {i, 109, "  20,00"}, {i, 124, "     40,00"}, {i, 145, "    800,00"}, {i, 157, "12,0"},
            {i + 1, 11, "   6512"}, {i + 1, 20, "COSTELA BOVINA"}, {i + 1, 79, "    010"}, {i + 1, 99, "CX"},
            {i + 1, 109, " 100,00"}, {i + 1, 124, "     70,00"}, {i + 1, 145, "    700,00"}, {i + 1, 157, "7,0"},
            {i + 2, 20, "NUMERO DO LACRE..........:  L-6510"},
            {i + 3, 20, "Carga conferida e lacrada pelo  Servico de Inspecao Federal 1234 "}, {i + 4, 20, "Pedido 4471"},
            // The line after the items: the ICMS group's text for MS.
            {i + 5, 20, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
            {t, 23, "1.500,00"}, {t, 52, "145,00"}, {t, 83, "0,00"}, {t, 111, "0,00"}, {t, 141, "1.500,00"},
            // The freight by the rule of the items' last row, a text row without a freight type:
            // no rule, and the company does not print it.
            {t + 3, 23, "0,00"}, {t + 3, 52, "0,00"}, {t + 3, 83, "0,00"}, {t + 3, 111, "0,00"}, {t + 3, 141, "1.600,00"},
            {carrier, 12, "Transportes Rápidos Ltda"}, {carrier, f == &kSilvadro ? 99 : 102, "2"},
            {carrier, 133, "55.666.777/0001-88"},
            {endereco, 12, "Rua das Cargas, 90"}, {endereco, 87, "Campo Grande"}, {endereco, 127, "MS"}, {endereco, 133, "ISENTO"},
            {volumes, 15, "12"}, {volumes, 28, "CAIXA"}, {volumes, 59, "FRIGO"}, {volumes, 120, "132,00"}, {volumes, 141, "120,00"},
            {f == &kSilvadro ? 75 : 71, f == &kSilvadro ? 23 : 43, "Pedido No. - 65040"},
            {r, 97, "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
            {r + 1, 98, "  5101"}, {r + 1, 104, "      800,00"}, {r + 1, 135, "       96,00"}, {r + 1, 152, "12,00"},
            {r + 2, 98, "  5102"}, {r + 2, 104, "      700,00"}, {r + 2, 135, "       49,00"}, {r + 2, 152, "7,00"},
            {r, 12, "Pauta Fiscal:"}, {r + 1, 12, "Produto   Valor Pauta"}, {r + 2, 12, "   6511"}, {r + 2, 21, "       45,00"},
            {r + 3, 12, "       "},
            {f->linhaNcm, 97, "651-0201.30.00"}, {f->linhaNcm, 113, "652-0201.20.20"},
        });
        EXPECT_TRUE(figura.contains(QStringLiteral("  %1,%2 [comp12] \"MSA6510\"\n").arg(carrier).arg(f == &kSilvadro ? 104 : 107)));
        EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
        EXPECT_EQ(titulos(6504), "7001-1 7001-2");
        EXPECT_EQ(sequencia(), 7001);
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The items area holds 20 rows (items, body-observation lines and observation pieces): 20 print
// whole; 21 show the message once they printed, drop the job and leave the note unrecorded.
TEST_F(Silvadro, TwentyRowsPrintAndTwentyOneAreRefused)
{
    for (const Lugares* f : kFormas) {
        for (int linhas : {20, 21}) {
            SCOPED_TRACE(f->exporta);
            SCOPED_TRACE(linhas);
            banco().execute("SAVEPOINT caso");
            usaLeiaute(f->exporta);
            // linhas - 1 products and the ICMS group's text (moved to product 6512's group), one piece.
            itens(linhas - 1);
            banco().execute("UPDATE tulva_ven.item_grupo_icms SET sequencial_grupo_icms = 652 WHERE sequencial_categoria_pedido = 165");
            auto b = navegador({6504});
            const int mensagens = int(ui.texts().size());
            const qsizetype jobs = trabalhos().size();
            if (linhas > 20) {
                EXPECT_THROW(b->b_imprime_notaClick(), platform::Abort);
                ASSERT_EQ(ui.texts().size(), mensagens + 1);
                EXPECT_EQ(ui.texts().last(), "A nota possui mais itens que o permitido!");
                EXPECT_EQ(ui.messages().last().icon, QMessageBox::Information);
                EXPECT_FALSE(b->RDprint.lastDocument().has_value()) << "the job discarded";
                EXPECT_EQ(trabalhos().size(), jobs) << "nothing sent to the printer";
                EXPECT_EQ(nota(6504, "situacao").toString(), "G");
                EXPECT_EQ(titulos(6504), "9004-1 9004-2") << "the unit rolled back";
                EXPECT_EQ(sequencia(), 7000);
            } else {
                b->b_imprime_notaClick();
                EXPECT_EQ(ui.texts().size(), mensagens);
                const platform::MatrixPage& p = pagina(*b);
                EXPECT_EQ(TextoEm(p, f->primeiroItem + linhas - 2, 145).trimmed(), QStringLiteral("%1,00").arg(linhas - 1));
                EXPECT_TRUE(TextoEm(p, f->primeiroItem + linhas - 1, 20).startsWith(QStringLiteral("Mercadoria de producao")));
                EXPECT_EQ(nota(6504, "situacao").toString(), "I");
            }
            banco().execute("ROLLBACK TO SAVEPOINT caso");
        }
    }
}

// Two notes of 15 rows in one run: the counter starts afresh, both print, one job each.
TEST_F(Silvadro, TwoNotesOfFifteenRowsBothPrint)
{
    for (const Lugares* f : kFormas) {
        SCOPED_TRACE(f->exporta);
        banco().execute("SAVEPOINT caso");
        usaLeiaute(f->exporta);
        itens(15, 6504);
        itens(15, 6503);
        const qsizetype jobs = trabalhos().size();
        auto b = navegador({6503, 6504});
        b->b_imprime_notaClick();
        EXPECT_TRUE(ui.texts().isEmpty());
        EXPECT_EQ(trabalhos().size(), jobs + 2);
        EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7002);
        EXPECT_EQ(TextoEm(pagina(*b), f->primeiroItem + 14, 145).trimmed(), QStringLiteral("15,00")) << "the 15th row of the second note";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The forms' cases on both forms' places.
TEST_F(Silvadro, TheFormsCases)
{
    // Five titles of note 6504 (three more after its two).
    const QStringList cincoTitulos = {
        "INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
        "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
        " SELECT 66100 + g, 1, '9004-' || g, 6514, '2026-03-16', DATE '2026-05-15' + 30 * (g - 2), 100 * g, 653, 0"
        "   FROM generate_series(3, 5) g",
        "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
        " SELECT 66100 + g, 6504, 6504 FROM generate_series(3, 5) g"};
    // Nine classifications: seven products more on note 6504.
    const QStringList noveNcm = {
        "INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
        " SELECT 6600 + g, '66' || g, '0202.30.0' || g FROM generate_series(1, 7) g",
        "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida,"
        " sequencial_classificacao_fiscal) SELECT 6600 + g, 6600 + g, 'P' || g, 'PRODUTO ' || g, 'KG', 6600 + g FROM generate_series(1, 7) g",
        "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida,"
        " quantidade, peso, valor_unitario, desconto, situacao_icms, aliquota_icms_nfe)"
        " SELECT 66000 + g, 6504, 6600 + g, 'P', 1, 1, 1, 0, '000', 0 FROM generate_series(1, 7) g"};
    // Thirteen products of note 6504 below their reference price: 6511 and eleven more, each at
    // 1,00 under a price of 10 + g.
    const QStringList trezePauta = {
        "UPDATE tulva.config_tulva SET tabela_pauta = 651",
        "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida)"
        " SELECT 6700 + g, 6700 + g, 'P' || g, 'PRODUTO ' || g, 'KG' FROM generate_series(1, 12) g",
        "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida,"
        " quantidade, peso, valor_unitario, desconto, situacao_icms, aliquota_icms_nfe)"
        " SELECT 67000 + g, 6504, 6700 + g, 'P', 1, 1, 1, 0, '000', 0 FROM generate_series(1, 12) g",
        "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
        " SELECT 651, 6700 + g, 10 + g FROM generate_series(1, 12) g UNION ALL SELECT 651, 6511, 45",
        // Rows past the capacity are not the case: the seal and the body observation away.
        "UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651",
        "UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 6504"};
    struct Caso {
        const char* nome;
        int nota;
        QStringList sql;
        // The texts expected at the form's places ("" for nothing placed there).
        std::function<std::vector<Posicao>(const Lugares&)> textos;
    };
    const Caso casos[] = {
        {"five titles: four across, the fifth not", 6504, cincoTitulos,
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.linhaTitulo, 113, "              7001-3"}, {f.linhaTitulo, 139, "              7001-4"},
                                         {f.linhaVencimento, 139, "          14/07/2026"}, {f.linhaValor, 139, "              400,00"},
                                         {f.linhaValor + 1, 59, ""}};
         }},
        {"SUFRAMA valid on its validity date: its line, no ICMS rate, summary or pauta", 6501,
         {"UPDATE tulva_fin.cliente SET data_validade_suframa = DATE '2026-03-16' WHERE codigo_cliente = 6511",
          "UPDATE tulva.config_tulva SET tabela_pauta = 651",
          "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela) VALUES (651, 6511, 45)"},
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.linhaSuframa, 12, "CADASTRO SUFRAMA Nº 123456789"}, {f.primeiroItem, 157, ""},
                                         {f.primeiroItem, 11, "   6511"}, {f.linhaResumo, 97, ""}, {f.linhaResumo, 12, ""},
                                         {f.linhaResumo + 2, 12, ""}};
         }},
        {"SUFRAMA a day past its validity: the ICMS rate, the summary, no SUFRAMA line", 6501,
         {"UPDATE tulva_fin.cliente SET data_validade_suframa = DATE '2026-03-15' WHERE codigo_cliente = 6511"},
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.linhaSuframa, 12, ""}, {f.primeiroItem, 157, "12,0"}};
         }},
        {"an empty state: neither summary nor pauta", 6504,
         {"UPDATE tulva_fin.cliente SET uf = NULL WHERE codigo_cliente = 6514", "UPDATE tulva.config_tulva SET tabela_pauta = 651",
          "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela) VALUES (651, 6511, 45)"},
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.linhaResumo, 97, ""}, {f.linhaResumo + 1, 98, ""}, {f.linhaResumo, 12, ""},
                                         {f.linhaSuframa, 12, ""}, {f.linhaNcm, 97, "651-0201.30.00"}};
         }},
        {"a base percentage of 5: the pauta without the summary", 6504,
         {"UPDATE tulva_ven.parametros SET percentual_base = 5 WHERE codigo_empresa = 1",
          "UPDATE tulva.config_tulva SET tabela_pauta = 651",
          "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela) VALUES (651, 6511, 45)"},
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.linhaResumo, 97, ""}, {f.linhaResumo + 1, 98, ""}, {f.linhaResumo, 12, "Pauta Fiscal:"},
                                         {f.linhaResumo + 2, 12, "   6511"}, {f.linhaResumo + 2, 21, "       45,00"}};
         }},
        {"a discount row: its text and its amount", 6504,
         {"UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651",
          "UPDATE tulva_ven.pedido SET desconto_promocional = 2 WHERE sequencial_pedido = 6504"},
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.primeiroItem + 2, 20, "DESCONTO PROMOCIONAL.....:  2.00%"},
                                         {f.primeiroItem + 2, 145, "     30,00"}};
         }},
        {"nine classifications: eight on two lines", 6504, noveNcm,
         [](const Lugares& f) {
             return std::vector<Posicao>{{f.linhaNcm, 97, "651-0201.30.00"}, {f.linhaNcm, 113, "652-0201.20.20"},
                                         {f.linhaNcm, 129, "661-0202.30.01"}, {f.linhaNcm, 145, "662-0202.30.02"},
                                         {f.linhaNcm + 1, 97, "663-0202.30.03"}, {f.linhaNcm + 1, 145, "666-0202.30.06"},
                                         {f.linhaNcm + 2, 97, ""}};
         }},
        {"thirteen pauta products: twelve on two columns of six, the thirteenth not", 6504, trezePauta,
         [](const Lugares& f) {
             const int r = f.linhaResumo;
             return std::vector<Posicao>{{r, 12, "Pauta Fiscal:"}, {r + 1, 12, "Produto   Valor Pauta"},
                                         {r + 1, 36, "Produto   Valor Pauta"},
                                         {r + 2, 12, "   6511"}, {r + 2, 21, "       45,00"},
                                         {r + 3, 12, "   6701"}, {r + 3, 21, "       11,00"},
                                         {r + 7, 12, "   6705"}, {r + 7, 21, "       15,00"},
                                         {r + 2, 36, "   6706"}, {r + 2, 45, "       16,00"},
                                         {r + 7, 36, "   6711"}, {r + 7, 45, "       21,00"},
                                         {r + 1, 60, ""}, {r + 2, 60, ""}, {r + 8, 12, ""}, {r + 8, 36, ""}};
         }},
    };
    for (const Lugares* f : kFormas) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(f->exporta);
            SCOPED_TRACE(c.nome);
            banco().execute("SAVEPOINT caso");
            usaLeiaute(f->exporta);
            for (const QString& s : c.sql) banco().execute(s);
            auto b = imprime({c.nota});
            EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u' ').toStdString();
            LeNaPagina(pagina(*b), c.textos(*f));
            banco().execute("ROLLBACK TO SAVEPOINT caso");
        }
    }
}

// A preview: the titles renumbered to the form number, nothing recorded, the number not taken;
// a note already printed ("I"): printed with the next number, not recorded, its titles kept.
TEST_F(Silvadro, APreviewAndAPrintedNoteAreNotRecorded)
{
    for (const Lugares* f : kFormas) {
        SCOPED_TRACE(f->exporta);
        banco().execute("SAVEPOINT forma");
        usaLeiaute(f->exporta);
        impressoras.dialogAnswer.preview = true;
        auto b = imprime({6504});
        LeNaPagina(pagina(*b), {{f->linhaNumero, f->colunaNumero, "007001"}, {f->linhaTitulo, 59, "              7001-1"}});
        EXPECT_EQ(nota(6504, "situacao").toString(), "G");
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
        EXPECT_EQ(titulos(6504), "7001-1 7001-2");
        EXPECT_EQ(sequencia(), 7000);
        impressoras.dialogAnswer.preview = false;

        banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 6504");
        banco().execute("UPDATE tulva_fin.titulo_receber SET numero_titulo = replace(numero_titulo, '7001', '9004')"
                        " WHERE sequencial_titulo_receber IN (65041, 65042)");
        auto c = imprime({6504});
        LeNaPagina(pagina(*c), {{f->linhaNumero, f->colunaNumero, "007001"}, {f->linhaTitulo, 59, "              9004-1"}});
        EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
        EXPECT_EQ(titulos(6504), "9004-1 9004-2");
        EXPECT_EQ(sequencia(), 7000);
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

} // namespace
