// Dolmira's manual-note form headless on real PostgreSQL over the seed notas_avulsas_leiaute
// (customer 1111's client row completed): note 123 (11101) on two pages as a golden picture read
// back at the form's positions against values worked out from its rows; the paging by body
// lines, the ICMS groups' observations, the carried amount of 0, the customer abroad, the rates,
// the instalments and the numbering under both settings, as tables over note 128 (11106).
#include "layouts/manual_notes/ImpressaoNotaAvulsaDolmira.h"

#include "NotasAvulsasServicos.h"

#include "platform/Error.h"

using namespace tulva;
using layouts::manual_notes::ImpressaoNotaAvulsaDolmira;
using test::LeNaFigura;
using test::NaFigura;
using test::NaFiguraAteOFim;
using test::Reais;

namespace {

QString ATransportar(double v) { return QStringLiteral("A TRANSPORTAR....    ") + Reais(v); }
QString DeTransporte(double v) { return QStringLiteral("DE TRANSPORTE .....  ") + Reais(v); }
// The description printed on a body line (column 10, 50 characters).
QString Descricao(const QString& figura, int pagina, int linha) { return NaFigura(figura, pagina, linha, 10, 50).trimmed(); }

struct Item {
    QString codigo = QStringLiteral("1112"); // 1112 has no ICMS group; 1111 brings the group's text
    double valor = 0;
    QVariant aliquota = 12.0;
    QString descricao;
};

class DolmiraAvulsa : public test::NotasAvulsasServicos {
protected:
    void SetUp() override
    {
        NotasAvulsasServicos::SetUp();
        banco().execute("UPDATE tulva_fin.cliente SET endereco = 'Rua Marcelino Pires', numero = '1200',"
                        " bairro = 'Centro', inscricao_estadual = '283456789', fone = '(67) 3421-5500', cep = '79805-111'"
                        " WHERE codigo_cliente = 1111");
    }
    // Note 128's items replaced by n lines "ITEM k" of 10,00 x k of product 1112, or as given.
    void itensDe128(int n, const std::map<int, Item>& outros = {})
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        for (int k = 1; k <= n; ++k) {
            Item i = outros.count(k) ? outros.at(k) : Item{};
            if (!outros.count(k)) i.valor = 10.0 * k;
            if (i.descricao.isEmpty()) i.descricao = QStringLiteral("ITEM %1").arg(k);
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
                            " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                            " aliquota_icms_nfe, situacao_icms)"
                            " VALUES (1119000 + :k, 11106, 'P', :c, :d, 'KG', 1, 1, :v, :v, CAST(:a AS numeric), '000')",
                            {{"k", k}, {"c", i.codigo}, {"d", i.descricao}, {"v", i.valor}, {"a", i.aliquota}});
        }
    }
    void titulosDe128(const QStringList& vencimentos)
    {
        banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 11106");
        banco().execute("DELETE FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 1169100 AND 1169199");
        for (int k = 0; k < vencimentos.size(); ++k) {
            banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                            " codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
                            " VALUES (1169100 + :k, 1, '128-' || :n, 1111, '2026-03-20', CAST(:v AS date), CAST(:v AS date), 10 + :k, 111)",
                            {{"k", k}, {"n", k + 1}, {"v", vencimentos[k]}});
            banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                            " VALUES (1169100 + :k, 11106)", {{"k", k}});
        }
    }
    void observacaoDoGrupo(const QString& texto)
    {
        banco().execute("UPDATE tulva_ven.item_grupo_icms SET observacao = :o WHERE sequencial_grupo_icms = 111", {{"o", texto}});
    }
    QString figura128()
    {
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaDolmira);
        EXPECT_TRUE(doc.has_value());
        paginas = doc ? int(doc->pages.size()) : 0;
        return doc ? doc->picture() : QString();
    }
    int paginas = 0;
};

// Note 123: 15 items (the first of 100 characters, two lines of 50) and the ICMS group's text of
// its product 1111, ordered by product code: items 1, 3 ... 15, then 2, 4 ...; fourteen body
// lines on the first page, the carried amount the sum of its items; the rest, the empty line
// and the group's text on the second below "DE TRANSPORTE", the totals there.
TEST_F(DolmiraAvulsa, GoldenTwoPageNoteReadBackAtItsPlaces)
{
    const auto doc = imprime({11101}, &ImpressaoNotaAvulsaDolmira);
    ASSERT_TRUE(doc.has_value());
    test::expectGolden(QStringLiteral("dolmira_avulsa_123.txt"), doc->picture());
    const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/dolmira_avulsa_123.txt")));
    ASSERT_EQ(doc->pages.size(), 2u);
    EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 140 columns, S17cpp, 6 lines per inch")));
    // The first page holds the first item's two lines and twelve more items.
    const double transportado = banco().scalar(
        "SELECT sum(valor_total) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101"
        " ORDER BY codigo_produto, sequencial_item_nota_servico LIMIT 13) s").toDouble();
    const QString ultimaDaPrimeira = banco().scalar(
        "SELECT descricao FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11101"
        " ORDER BY codigo_produto, sequencial_item_nota_servico OFFSET 12 LIMIT 1").toString();
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    for (int pagina = 1; pagina <= 2; ++pagina)
        LeNaFigura(figura, pagina, {
            {2, 90, "X"}, {3, 124, "123   "}, {10, 2, "Casa de Carnes Pantanal Ltda"}, {10, 90, "12.345.678/0001-95"},
            {10, 125, "16/03/2026"}, {12, 2, "Rua Marcelino Pires 1200"}, {12, 65, "Centro"}, {12, 104, "79805-111"},
            {12, 125, "17/03/2026"}, {14, 2, "Dourados"}, {14, 84, "MS"}, {14, 90, "283456789"}, {14, 126, "10:30:15"},
            {63, 124, "123"},
        });
    // The nature cut to 25 on the first page, to 30 on a continuation page.
    EXPECT_EQ(NaFigura(figura, 1, 7, 2, 26), QStringLiteral("Venda de producao do esta "));
    EXPECT_EQ(NaFigura(figura, 2, 7, 2, 31), QStringLiteral("Venda de producao do estabelec "));
    for (int pagina = 1; pagina <= 2; ++pagina) EXPECT_EQ(NaFiguraAteOFim(figura, pagina, 7, 47), QStringLiteral("5101"));
    LeNaFigura(figura, 1, {
        {17, 2, "123-1"}, {17, 24, "15/04/2026"}, {17, 44, QStringLiteral("%1").arg(Reais(6025), 21)},
        {17, 70, "123-2"}, {17, 89, "15/05/2026"}, {18, 2, "123-3"}, {18, 24, "15/06/2026"},
        {21, 1, "    1111"}, {21, 10, descricao.left(50)}, {22, 10, descricao.mid(50)},
        {21, 62, "111"}, {21, 67, "000"}, {21, 74, "KG"}, {21, 84, "  1,00"}, {21, 95, "       10,00"},
        {21, 115, "        100,00"}, {21, 132, "  12%"},
        {34, 10, ultimaDaPrimeira}, {36, 28, ATransportar(transportado)},
        {42, 14, "******"}, {47, 6, "****************"}, {51, 127, "*******"},
    });
    EXPECT_EQ(NaFiguraAteOFim(figura, 1, 35, 1), QString());
    LeNaFigura(figura, 2, {
        {20, 10, DeTransporte(transportado)},
        {21, 10, "CORTE BOVINO 12"}, {22, 10, "CORTE BOVINO 14"},
        {24, 7, "Produto inspecionado pelo servico oficial."},
        {36, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
        {42, 10, QStringLiteral("%1").arg(Reais(12000), 15)}, {42, 35, QStringLiteral("%1").arg(Reais(1440), 15)},
        {42, 114, QStringLiteral("%1").arg(Reais(12000), 21)}, {44, 10, QStringLiteral("%1").arg(Reais(50), 15)},
        {44, 114, QStringLiteral("%1").arg(Reais(12050), 21)},
        {47, 2, "Transportes Pantanal Ltda"}, {47, 81, "1"}, {47, 85, "MSA1111"}, {47, 107, "55666777000188"},
        {49, 2, "Rua das Cargas 90"}, {49, 101, "MS"}, {51, 4, "15"}, {51, 21, "CAIXA"},
        {51, 103, "1.250,500"}, {51, 126, "1.200,000"},
    });
    EXPECT_EQ(NaFiguraAteOFim(figura, 2, 23, 1), QString());
    EXPECT_EQ(situacao(11101), "I");
}

// The body lines by count: 14 on one page; 15 over two ("A TRANSPORTAR" on 36, "DE TRANSPORTE"
// on 20 of the next, the 15th on 21); 27 fill the second page, so the totals go on a third
// under "DE TRANSPORTE"; 28 reach the third page.
TEST_F(DolmiraAvulsa, PagingByBodyLines)
{
    struct Caso {
        int itens, paginas;
    };
    const auto soma = [](int n) { return 10.0 * n * (n + 1) / 2; };
    for (const Caso& c : {Caso{14, 1}, Caso{15, 2}, Caso{27, 3}, Caso{28, 3}}) {
        SCOPED_TRACE(c.itens);
        banco().execute("SAVEPOINT caso");
        itensDe128(c.itens);
        const QString f = figura128();
        ASSERT_EQ(paginas, c.paginas);
        EXPECT_EQ(Descricao(f, 1, 34), QStringLiteral("ITEM 14"));
        if (c.paginas == 1) {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 36, 28), QString());
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 42, 114).trimmed(), Reais(300)); // the note's own total
        } else {
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 36, 28), ATransportar(soma(14)));
            EXPECT_EQ(NaFigura(f, 1, 42, 14, 6), QStringLiteral("******"));
            EXPECT_EQ(NaFiguraAteOFim(f, 1, 63, 124), QStringLiteral("128"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 20, 10), DeTransporte(soma(14)));
            EXPECT_EQ(Descricao(f, 2, 21), QStringLiteral("ITEM 15"));
        }
        if (c.paginas == 3) {
            EXPECT_EQ(Descricao(f, 2, 33), QStringLiteral("ITEM 27"));
            EXPECT_EQ(NaFiguraAteOFim(f, 2, 35, 28), ATransportar(soma(27)));
            EXPECT_EQ(NaFiguraAteOFim(f, 3, 20, 10), DeTransporte(soma(27)));
            EXPECT_EQ(Descricao(f, 3, 21), c.itens == 28 ? QStringLiteral("ITEM 28") : QString());
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The ICMS group's text after the items, an empty line above it: 55 characters on one line, 60
// on two (1-55, 56-60); a text that would run below line 34 goes to the next page first.
TEST_F(DolmiraAvulsa, GroupObservationsTakeTheirLines)
{
    const QString t55 = QStringLiteral("ABCDEFGHIJK").repeated(5);
    const QString t60 = t55 + QStringLiteral("LMNOP");
    {
        observacaoDoGrupo(t60);
        itensDe128(1, {{1, {QStringLiteral("1111"), 100}}});
        const QString f = figura128();
        ASSERT_EQ(paginas, 1);
        EXPECT_EQ(Descricao(f, 1, 21), QStringLiteral("ITEM 1"));
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 22, 1), QString());
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 23, 7), t55);
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 24, 7), QStringLiteral("LMNOP"));
    }
    {
        observacaoDoGrupo(t55);
        itensDe128(1, {{1, {QStringLiteral("1111"), 100}}});
        const QString f = figura128();
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 23, 7), t55);
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 24, 7), QString());
    }
    {
        // Thirteen items on 21-33; the group's three lines do not fit on 34: the page breaks.
        observacaoDoGrupo(t60);
        itensDe128(13, {{1, {QStringLiteral("1111"), 100}}});
        const QString f = figura128();
        ASSERT_EQ(paginas, 2);
        EXPECT_EQ(Descricao(f, 1, 33), QStringLiteral("ITEM 13"));
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 34, 1), QString());
        const double soma = 100 + 10.0 * (13 * 14 / 2 - 1);
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 35, 28), ATransportar(soma));
        EXPECT_EQ(NaFiguraAteOFim(f, 2, 20, 10), DeTransporte(soma));
        EXPECT_EQ(NaFiguraAteOFim(f, 2, 22, 7), t55);
        EXPECT_EQ(NaFiguraAteOFim(f, 2, 23, 7), QStringLiteral("LMNOP"));
    }
}

// A carried amount of 0 prints "A TRANSPORTAR" with 0,00 but no "DE TRANSPORTE" until a
// positive amount is carried: before the first line after it.
TEST_F(DolmiraAvulsa, CarriedAmountOfZeroWaitsForAPositiveOne)
{
    std::map<int, Item> zeros;
    for (int k = 1; k <= 15; ++k) zeros[k] = Item{QStringLiteral("1112"), 0};
    zeros[16] = Item{QStringLiteral("1112"), 50};
    itensDe128(17, zeros);
    const QString f = figura128();
    ASSERT_EQ(paginas, 2);
    EXPECT_EQ(NaFiguraAteOFim(f, 1, 36, 28), ATransportar(0));
    EXPECT_FALSE(f.split(QStringLiteral("page 2 of")).value(1).contains(QStringLiteral("DE TRANSPORTE ..... ") + Reais(0)));
    EXPECT_TRUE(f.split(QStringLiteral("page 2 of")).value(1).contains(DeTransporte(50)));
}

// The header and item cases: a customer abroad (no document digits, no UF), the rates, a number
// of seven digits printed by its last six.
TEST_F(DolmiraAvulsa, HeaderAndItemCases)
{
    {
        banco().execute("UPDATE tulva_fin.cliente SET uf = 'EX' WHERE codigo_cliente = 1111");
        const QString f = figura128();
        EXPECT_EQ(NaFigura(f, 1, 10, 90, 5), QStringLiteral("../- "));
        EXPECT_EQ(NaFigura(f, 1, 14, 84, 2), QStringLiteral("  "));
        EXPECT_EQ(NaFigura(f, 1, 12, 104, 9), QStringLiteral("         "));
        banco().execute("UPDATE tulva_fin.cliente SET uf = 'MS' WHERE codigo_cliente = 1111");
    }
    {
        itensDe128(3, {{1, {QStringLiteral("1112"), 10, QVariant()}}, {2, {QStringLiteral("1112"), 20, 0.0}},
                       {3, {QStringLiteral("1112"), 30, 7.0}}});
        const QString f = figura128();
        EXPECT_EQ(NaFigura(f, 1, 21, 132, 5), QStringLiteral("    %"));
        EXPECT_EQ(NaFigura(f, 1, 22, 132, 5), QStringLiteral("   0%"));
        EXPECT_EQ(NaFigura(f, 1, 23, 132, 5), QStringLiteral("   7%"));
    }
    {
        banco().execute("UPDATE tulva_mat.nota_saida SET nota_saida = 1234567, situacao = 'G' WHERE sequencial_nota_saida = 11106");
        const QString f = figura128();
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 3, 124), QStringLiteral("234567"));
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 63, 124), QStringLiteral("234567"));
    }
}

// The instalments in date order (across a year end), two a line from 17; eight at most, so the
// first body line is the first item's.
TEST_F(DolmiraAvulsa, InstalmentsByDateTwoALine)
{
    {
        titulosDe128({QStringLiteral("2027-01-05"), QStringLiteral("2026-12-20")});
        const QString f = figura128();
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 17, 2).left(32), QStringLiteral("128-2                 20/12/2026"));
        EXPECT_EQ(NaFigura(f, 1, 17, 70, 5), QStringLiteral("128-1"));
        EXPECT_EQ(NaFigura(f, 1, 17, 89, 10), QStringLiteral("05/01/2027"));
        EXPECT_EQ(NaFigura(f, 1, 17, 108, 21), QStringLiteral("%1").arg(Reais(10), 21));
    }
    {
        QStringList nove;
        for (int k = 1; k <= 9; ++k) nove << QStringLiteral("2026-%1-10").arg(k + 3, 2, 10, QChar(u'0'));
        titulosDe128(nove);
        const QString f = figura128();
        EXPECT_EQ(NaFigura(f, 1, 20, 2, 5), QStringLiteral("128-7"));
        EXPECT_EQ(NaFigura(f, 1, 20, 70, 5), QStringLiteral("128-8"));
        EXPECT_EQ(NaFigura(f, 1, 21, 1, 8), QStringLiteral("    1111"));
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 21, 10).left(14), QStringLiteral("PICANHA BOVINA"));
        EXPECT_FALSE(f.contains(QStringLiteral("128-9")));
    }
}

// The numbering: under controla_formulario 0 the note's own number and the mark alone; under
// 1 (or Null) the company's next serial, stored with SERIE "U" and the sequence moved up, the
// titles kept; a serial ending in six zeros skipped; a note printed already keeps its number;
// a company without a sequence refused before anything prints.
TEST_F(DolmiraAvulsa, NumberingBySetting)
{
    struct Caso {
        QVariant controla;
        double sequencia, numero;
        const char* impresso;
        const char* serie;
    };
    for (const Caso& c : {Caso{0, 7000, 128, "128", "1"}, Caso{1, 7000, 7001, "7001", "U"}, Caso{QVariant(), 7000, 7001, "7001", "U"},
                          Caso{1, 999999, 1000001, "000001", "U"}}) {
        SCOPED_TRACE(c.impresso);
        banco().execute("SAVEPOINT caso");
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = CAST(:c AS numeric)", {{"c", c.controla}});
        banco().execute("UPDATE tulva_mat.nota_saida_sequencia SET sequencia_nota = :s WHERE codigo_empresa = 1", {{"s", c.sequencia}});
        const QString f = figura128();
        EXPECT_EQ(NaFiguraAteOFim(f, 1, 3, 124), QString::fromUtf8(c.impresso));
        EXPECT_EQ(situacao(11106), "I");
        EXPECT_EQ(banco().scalar("SELECT nota_saida FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11106").toDouble(), c.numero);
        EXPECT_EQ(banco().scalar("SELECT serie FROM tulva_mat.nota_saida WHERE sequencial_nota_saida = 11106").toString(),
                  QString::fromUtf8(c.serie));
        EXPECT_EQ(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble(),
                  c.controla == QVariant(0) ? c.sequencia : c.numero);
        EXPECT_EQ(banco().scalar("SELECT numero_titulo FROM tulva_fin.titulo_receber WHERE sequencial_titulo_receber = 111061").toString(),
                  QStringLiteral("128"));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    {
        // Printed already: its own number, nothing written.
        banco().execute("UPDATE tulva.config_tulva SET controla_formulario = 1");
        const auto doc = imprime({11102}, &ImpressaoNotaAvulsaDolmira);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(NaFiguraAteOFim(doc->picture(), 1, 3, 124), QStringLiteral("124"));
        EXPECT_EQ(banco().scalar("SELECT sequencia_nota FROM tulva_mat.nota_saida_sequencia WHERE codigo_empresa = 1").toDouble(), 7000);
    }
    {
        banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 11106");
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, {11106});
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        EXPECT_THROW(ImpressaoNotaAvulsaDolmira(layouts::manual_notes::Chamada{nullptr, impressora}), platform::Error);
        EXPECT_FALSE(impressora.lastDocument().has_value());
        EXPECT_EQ(situacao(11106), "G");
    }
}

} // namespace
