// Fulvaro's form on the invoiced-notes browser, headless on real PostgreSQL over the seed
// notas_layout: "&Nota Fiscal" dispatches to ex_impressao_nota_saida_fulvaro through the library's
// list. The golden picture of note 6504 is read back at the form's positions against values worked
// out from the seed; the form's cases (the numbering, a printed note, the 20-row capacity, the
// titles, SUFRAMA, the pauta grid, the preview and the load's driver) follow.
#include "NavegadorNotas.h"

#include "platform/Abort.h"

#include <QMessageBox>

using namespace tulva;
using test::Posicao;
using test::TextoEm;

namespace {

class Fulvaro : public test::NavegadorNotas {
protected:
    Fulvaro() : NavegadorNotas("ex_impressao_nota_saida_fulvaro") {}

    // The pauta's price table 651: 6511 at 45,00 (above its 40,00 on note 6504), 6512 at 70,00
    // (its invoiced price).
    void pauta()
    {
        banco().execute("UPDATE tulva.config_tulva SET tabela_pauta = 651");
        banco().execute("INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
                        " VALUES (651, 6511, 45.00), (651, 6512, 70.00)");
    }
    // Note 6504's items replaced by `n` products 6512, row k k boxes at 1,00, its text rows (the
    // seal, the body observation) taken away: n rows.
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

// Note 6504: every block at its place, four titles' places with its two, the pauta of 6511 (45,00
// above its 40,00; 6512 at its own price not listed), no driver on the load; the form number 7001
// reserved and the note recorded with AtualizaNotaC.
TEST_F(Fulvaro, TheNotePrintsEveryBlockAtItsPlaceAndIsRecorded)
{
    pauta();
    auto b = imprime({6504});
    EXPECT_EQ(impressoras.dialogs, 1) << "Setup";
    const QString figura = golden(b->RDprint, QStringLiteral("fulvaro_9004.txt"));
    ASSERT_TRUE(b->RDprint.lastDocument().has_value());
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 1: 100 lines x 165 columns, S20cpp, 8 lines per inch")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  7,106 [expandido] \"007001\"\n")));
    EXPECT_TRUE(figura.contains(QStringLiteral("  67,104 [comp12] \"MSA6510\"\n")));
    LeNaFigura(figura, 1, {
        {6, 108, "  "},
        {13, 12, "Venda de producao do estabelecimento"}, {13, 58, "5.101"},
        {17, 12, "6514 - Casa de Carnes Pantanal Ltda"}, {17, 110, "12.345.678/0001-95"}, {17, 149, "16/03/2026"},
        {19, 12, "Rua Marcelino Pires, 1200"}, {19, 86, "Centro"}, {19, 120, "79805-651"}, {19, 149, "17/03/2026"},
        {22, 12, "Dourados"}, {22, 66, "(67) 3421-5500"}, {22, 97, "MS"}, {22, 104, "283456789"},
        {25, 59, "              7001-1"}, {27, 59, "          15/04/2026"}, {28, 59, "              800,00"},
        {25, 85, "              7001-2"}, {27, 85, "          15/05/2026"}, {28, 85, "              800,00"},
        {25, 113, "     "},
        {34, 10, "   6511"}, {34, 20, "PICANHA BOVINA"}, {34, 79, "    002"}, {34, 91, "000"}, {34, 98, "KG"},
        {34, 109, "  20,00"}, {34, 116, "     40,00"}, {34, 143, "    800,00"}, {34, 156, "12,0"},
        {35, 10, "   6512"}, {35, 20, "COSTELA BOVINA"}, {35, 79, "    010"}, {35, 98, "CX"},
        {35, 109, " 100,00"}, {35, 116, "     70,00"}, {35, 143, "    700,00"}, {35, 156, "7,0"},
        {36, 20, "NUMERO DO LACRE..........:  L-6510"},
        {37, 20, "Carga conferida e lacrada pelo  Servico de Inspecao Federal 1234 "}, {38, 20, "Pedido 4471"},
        // The line after the items: the ICMS group's text for MS.
        {39, 20, "Mercadoria de producao propria do estabelecimento abatedor, inspecionada pelo servico oficial."},
        {60, 23, "1.500,00"}, {60, 52, "145,00"}, {60, 83, "0,00"}, {60, 111, "0,00"}, {60, 141, "1.500,00"},
        // The freight by the rule of the items' last row, a text row without a freight type: no
        // rule, and the company does not print it.
        {63, 23, "0,00"}, {63, 52, "0,00"}, {63, 83, "0,00"}, {63, 111, "0,00"}, {63, 141, "1.600,00"},
        // No driver on the load, no carrier's name or address.
        {67, 12, "            "}, {67, 99, "2"}, {67, 133, "      "}, {70, 12, "       "},
        {72, 15, "12"}, {72, 45, "CAIXA"}, {72, 125, "132,00"}, {72, 145, "120,00"},
        {76, 10, "Pedido No. - 65040"}, {77, 12, "        "},
        {78, 12, "Pauta Fiscal:"}, {79, 12, "Produto   Valor Pauta"}, {80, 12, "   6511"}, {80, 21, "       45,00"},
        {81, 12, "       "}, {80, 36, "       "},
    });
    EXPECT_EQ(nota(6504, "situacao").toString(), "I");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7001);
    EXPECT_EQ(titulos(6504), "7001-1 7001-2");
    EXPECT_EQ(sequencia(), 7001);
}

// With controla_formulario 0 consecutive notes take consecutive numbers, stored back, a job each.
TEST_F(Fulvaro, ConsecutiveNotesTakeConsecutiveNumbers)
{
    itens(5, 6504);
    itens(5, 6503);
    auto b = imprime({6503, 6504});
    EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u' ').toStdString();
    EXPECT_EQ(trabalhos().size(), 2);
    EXPECT_EQ(nota(6503, "nota_saida").toInt(), 7001);
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 7002);
    EXPECT_EQ(titulos(6504), "7002-1 7002-2");
    EXPECT_EQ(sequencia(), 7002);
    EXPECT_EQ(TextoEm(pagina(*b), 7, 106), QStringLiteral("007002"));
}

// A note already printed ("I") prints its stored number, reserves none and keeps its titles and
// record as they are.
TEST_F(Fulvaro, APrintedNoteShowsItsStoredNumberAndChangesNothing)
{
    banco().execute("UPDATE tulva_mat.nota_saida SET situacao = 'I', serie = 'U' WHERE sequencial_nota_saida = 6504");
    auto b = imprime({6504});
    LeNaPagina(pagina(*b), {{7, 106, "009004"}, {25, 59, "              9004-1"}, {25, 85, "              9004-2"}});
    EXPECT_EQ(trabalhos().size(), 1);
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
    EXPECT_EQ(nota(6504, "serie").toString(), "U");
    EXPECT_EQ(titulos(6504), "9004-1 9004-2");
    EXPECT_EQ(sequencia(), 7000);
}

// The items area holds 20 rows (items, body-observation lines and observation pieces): a body
// observation of three lines counts three. 20 print whole; 21 show the message once they printed,
// drop the job and leave the note unrecorded.
TEST_F(Fulvaro, TwentyRowsPrintAndTwentyOneAreRefused)
{
    for (int linhas : {20, 21}) {
        SCOPED_TRACE(linhas);
        banco().execute("SAVEPOINT caso");
        // linhas - 4 products, the body observation of three lines, the ICMS group's text (moved
        // to product 6512's group), one piece.
        itens(linhas - 4);
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_corpo = 'LINHA A' || chr(13) || chr(10) || 'LINHA B'"
                        " || chr(13) || chr(10) || 'LINHA C' WHERE sequencial_nota_saida = 6504");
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
            const int ultimo = 33 + linhas - 4;
            EXPECT_EQ(TextoEm(p, ultimo, 143).trimmed(), QStringLiteral("%1,00").arg(linhas - 4));
            LeNaPagina(p, {{ultimo + 1, 20, "LINHA A"}, {ultimo + 2, 20, "LINHA B"}, {ultimo + 3, 20, "LINHA C"}});
            EXPECT_TRUE(TextoEm(p, ultimo + 4, 20).startsWith(QStringLiteral("Mercadoria de producao")));
            EXPECT_EQ(nota(6504, "situacao").toString(), "I");
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The form's cases, each on one note.
TEST_F(Fulvaro, TheFormsCases)
{
    const QStringList cincoTitulos = {
        "INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
        "   data_emissao, data_vencimento, valor, id_especie_cobranca, titulo_adiantamento)"
        " SELECT 66100 + g, 1, '9004-' || g, 6514, '2026-03-16', DATE '2026-05-15' + 30 * (g - 2), 100 * g, 653, 0"
        "   FROM generate_series(3, 5) g",
        "INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)"
        " SELECT 66100 + g, 6504, 6504 FROM generate_series(3, 5) g"};
    // Thirteen products of note 6504 below their reference price (6511 and twelve more, each at
    // 1,00 under 10 + g), 6512 at its own price.
    const QStringList trezePauta = {
        "UPDATE tulva.config_tulva SET tabela_pauta = 651",
        "INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento, codigo_unidade_medida)"
        " SELECT 6700 + g, 6700 + g, 'P' || g, 'PRODUTO ' || g, 'KG' FROM generate_series(1, 12) g",
        "INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, tipo_unidade_medida,"
        " quantidade, peso, valor_unitario, desconto, situacao_icms, aliquota_icms_nfe)"
        " SELECT 67000 + g, 6504, 6700 + g, 'P', 1, 1, 1, 0, '000', 0 FROM generate_series(1, 12) g",
        "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)"
        " SELECT 651, 6700 + g, 10 + g FROM generate_series(1, 12) g UNION ALL SELECT 651, 6511, 45 UNION ALL SELECT 651, 6512, 70",
        // Rows past the capacity are not the case: the seal and the body observation away.
        "UPDATE tulva_ven.romaneio SET numero_lacre = NULL WHERE sequencial_romaneio = 651",
        "UPDATE tulva_mat.nota_saida SET observacoes_corpo = NULL WHERE sequencial_nota_saida = 6504"};
    // The load's driver: staff member 6591 of entity 6590 with this type and document.
    const auto motorista = [](const char* tipo, const char* documento) {
        return QStringList{
            QStringLiteral("INSERT INTO tulva_ven.entidade (id_entidade, nome, ativa, tipo_entidade, cpf_cnpj)"
                           " VALUES (6590, 'JOAO MOTORISTA', 1, '%1', '%2')").arg(QString::fromUtf8(tipo), QString::fromUtf8(documento)),
            "INSERT INTO tulva_rh.funcionario (codigo_funcionario, id_entidade, nome) VALUES (6591, 6590, 'JOAO MOTORISTA')",
            "UPDATE tulva_ven.romaneio SET codigo_motorista = 6591 WHERE sequencial_romaneio = 651"};
    };
    struct Caso {
        const char* nome;
        int nota;
        QStringList sql;
        std::vector<Posicao> textos; // "" or blanks: nothing placed there
    };
    const Caso casos[] = {
        {"five titles: four across, the fifth not", 6504, cincoTitulos,
         {{25, 113, "              7001-3"}, {25, 139, "              7001-4"}, {27, 139, "          14/07/2026"},
          {28, 139, "              400,00"}, {29, 59, ""}}},
        {"SUFRAMA valid on its validity date: its line on 77, no ICMS rate, no pauta", 6501,
         {"UPDATE tulva_fin.cliente SET data_validade_suframa = DATE '2026-03-16' WHERE codigo_cliente = 6511",
          "UPDATE tulva.config_tulva SET tabela_pauta = 651",
          "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela) VALUES (651, 6511, 45)"},
         {{76, 10, "Pedido No. - 65010"}, {77, 12, "CADASTRO SUFRAMA Nº 123456789"}, {34, 10, "   6511"}, {34, 156, ""},
          {78, 12, ""}, {80, 12, ""}}},
        {"SUFRAMA a day past its validity: the ICMS rate and the pauta, no SUFRAMA line", 6501,
         {"UPDATE tulva_fin.cliente SET data_validade_suframa = DATE '2026-03-15' WHERE codigo_cliente = 6511",
          "UPDATE tulva.config_tulva SET tabela_pauta = 651",
          "INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela) VALUES (651, 6511, 45)"},
         {{77, 12, ""}, {34, 156, "12,0"}, {78, 12, "Pauta Fiscal:"}}},
        {"thirteen pauta products: twelve on two columns of six, the thirteenth and the one at its price not", 6504, trezePauta,
         {{78, 12, "Pauta Fiscal:"}, {79, 12, "Produto   Valor Pauta"}, {79, 36, "Produto   Valor Pauta"},
          {80, 12, "   6511"}, {80, 21, "       45,00"}, {81, 12, "   6701"}, {81, 21, "       11,00"},
          {85, 12, "   6705"}, {85, 21, "       15,00"}, {80, 36, "   6706"}, {80, 45, "       16,00"},
          {85, 36, "   6711"}, {85, 45, "       21,00"}, {79, 60, ""}, {80, 60, ""}, {86, 12, ""},
          {86, 36, ""}}},
        {"a driver with a CNPJ", 6504, motorista("J", "11222333000181"),
         {{67, 12, "JOAO MOTORISTA"}, {67, 133, "11.222.333/0001-81"}, {67, 99, "2"}}},
        {"a driver with a CPF", 6504, motorista("F", "12345678909"),
         {{67, 12, "JOAO MOTORISTA"}, {67, 133, "123.456.789-09"}, {67, 99, "2"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& s : c.sql) banco().execute(s);
        auto b = imprime({c.nota});
        EXPECT_TRUE(ui.texts().isEmpty()) << ui.texts().join(u' ').toStdString();
        LeNaPagina(pagina(*b), c.textos);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A preview: the titles renumbered to the form number, nothing recorded, the number not taken,
// and the preview cannot print.
TEST_F(Fulvaro, APreviewRecordsNothing)
{
    impressoras.dialogAnswer.preview = true;
    auto b = imprime({6504});
    LeNaPagina(pagina(*b), {{7, 106, "007001"}, {25, 59, "              7001-1"}});
    EXPECT_EQ(impressoras.previewCanPrint, std::vector<bool>{false});
    EXPECT_EQ(nota(6504, "situacao").toString(), "G");
    EXPECT_EQ(nota(6504, "nota_saida").toInt(), 9004);
    EXPECT_EQ(titulos(6504), "7001-1 7001-2");
    EXPECT_EQ(sequencia(), 7000);
    EXPECT_TRUE(trabalhos().isEmpty());
}

} // namespace
