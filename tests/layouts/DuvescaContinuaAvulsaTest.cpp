// Duvesca's continuous manual-note forms headless on real PostgreSQL over the seed
// notas_avulsas_leiaute: note 123 (11101) grown to two forms on each of the three forms, its
// golden picture read back at the form's positions against values worked out from its rows (the
// carried amount the sum of the first form's items); the body and carry-over cases (the capacity
// and one line more, a description going on over the break), titles, classifications down to the
// stub, the additional observations and the ICMS lines, the producer line, a foreign customer,
// the CIF clause, and the hand-over of the plants' companies, as tables over note 128 (11106).
#include "layouts/manual_notes/ImpressaoNotaAvulsaDuvescaContinua.h"

#include "NotasAvulsasServicos.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"

using namespace tulva;
using layouts::manual_notes::Chamada;
using layouts::manual_notes::ImpressaoNotaAvulsaDuvescaContinuo;
using layouts::manual_notes::ImpressaoNotaAvulsaDuvescaIguatemi;
using layouts::manual_notes::ImpressaoNotaAvulsaDuvescaJiparana;
using layouts::manual_notes::RotinaLeiaute;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;

namespace {

// A form's places as its tables give them, for reading the pictures back.
struct Forma {
    const char* nome;
    RotinaLeiaute rotina;
    int capacidade;        // body lines of a first form
    int primeiraLinha;     // the first body line
    int linhaATransportar; // the carry-over line
    int colunaDescricao;
    int colunaValor;       // the item's total, right-aligned in 10
    Posicao xx;
    int linhaNumero, colunaNumero, linhaRodape; // the number at the top and foot (comp12)
    int linhaTotais;       // BASE_ICMS's line, at colunaTotais
    int colunaTotais;
    int linhaCanhoto, colunaCanhoto;
    int linhaParcelas, colunaParcelas, parcelas;
    int linhaExtenso;      // 0: none
    int linhaClassificacoes, colunaClassificacoes;
    int linhaProdutor;
    int linhaAdicionais;
};

const Forma kContinuo = {"continuo", &ImpressaoNotaAvulsaDuvescaContinuo, 25, 28, 53, 14, 140, {3, 103, "XX"},
                         4, 149, 85, 57, 19, 85, 40, 21, 107, 4, 20, 76, 88, 71, 72};
const Forma kIguatemi = {"iguatemi", &ImpressaoNotaAvulsaDuvescaIguatemi, 24, 28, 52, 10, 110, {3, 104, "XX"},
                         1, 147, 81, 53, 18, 84, 2, 22, 22, 4, 0, 73, 3, 68, 70};
const Forma kJiparana = {"jiparana", &ImpressaoNotaAvulsaDuvescaJiparana, 25, 27, 52, 14, 140, {2, 102, "XX"},
                         3, 147, 83, 52, 19, 84, 40, 19, 107, 6, 19, 71, 3, 64, 66};
const Forma* const kFormas[] = {&kContinuo, &kIguatemi, &kJiparana};

QString ATransportar(double v) { return QStringLiteral("A TRANSPORTAR....           ") + Reais(v); }
QString DeTransporte(double v) { return QStringLiteral("DE TRANSPORTE....           ") + Reais(v); }

class DuvescaContinua : public test::NotasAvulsasServicos {
protected:
    void SetUp() override
    {
        NotasAvulsasServicos::SetUp();
        banco().execute("UPDATE tulva_fis.empresa SET sif = '1001' WHERE codigo_empresa = 1");
    }
    // Note 128's items replaced by n items of product 1112 (no ICMS group text), "ITEM k" of
    // 10,00 x k, or the description given.
    void itensDe128(int n, const std::map<int, QString>& descricoes = {})
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        for (int k = 1; k <= n; ++k)
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                            " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                            " aliquota_icms_nfe, situacao_icms)"
                            " VALUES (1119000 + :k, 11106, '1112', :d, 'KG', 1, 1, 10 * :k, 10 * :k, 12, '000')",
                            {{"k", k}, {"d", descricoes.count(k) ? descricoes.at(k) : QStringLiteral("ITEM %1").arg(k)}});
    }
    double soma(const char* sql) { return banco().scalar(QString::fromUtf8(sql)).toDouble(); }
    const test::ConfiguracaoDaVez nomes{{{QStringLiteral("nota_saida_duvesca/razao_social_empresa_2"), QStringLiteral("FRIGORIFICO MIRAVETO S/A")},
                                         {QStringLiteral("nota_saida_duvesca/razao_social_empresa_6"), QStringLiteral("IND. COM. ALIM. VELDORA LTDA")},
                                         {QStringLiteral("nota_saida_duvesca/razao_social_empresa_9"), QStringLiteral("MIRASCO. IND. COM. ALIM. LTDA.")}}};
};

// Note 123 with ten items more (16-25, 100,00 x k): 27 item lines (the first item's description
// of 100 on three), the body observation, the ICMS group's text and, on the forms that have it,
// the CIF clause: two forms on each form, the header and both numbers on each, the lower blocks
// on the second.
TEST_F(DuvescaContinua, GoldenTwoFormNotesReadBackAtTheirPlaces)
{
    banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,"
                    " descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total, aliquota_icms_nfe, situacao_icms)"
                    " SELECT 1110100 + k, 11101, '1112', 'CORTE BOVINO ' || k, 'KG', k, 10 * k, 10.00, 100.00 * k, 12, '000'"
                    " FROM generate_series(16, 25) k");
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    for (const Forma* f : kFormas) {
        SCOPED_TRACE(f->nome);
        banco().execute("SAVEPOINT forma");
        const auto doc = imprime({11101}, f->rotina);
        ASSERT_TRUE(doc.has_value());
        const QString arquivo = QStringLiteral("duvesca_%1_avulsa_123.txt").arg(QString::fromUtf8(f->nome));
        test::expectGolden(arquivo, doc->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + arquivo));
        ASSERT_EQ(doc->pages.size(), 2u);
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 88 lines x 165 columns, S20cpp, 8 lines per inch")));

        for (int pagina = 1; pagina <= 2; ++pagina)
            LeNaFigura(figura, pagina, {
                f->xx, {f->linhaNumero, f->colunaNumero, "000123"}, {f->linhaRodape, f->colunaNumero, "000123"},
            });
        // The first form: item 1's three pieces, then items 2 onwards one a line; the body lines
        // the form holds are capacity; the carried amount is the sum of the items on them.
        const int itensPrimeira = f->capacidade - 2;
        const double transportado = banco().scalar("SELECT sum(valor_total) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico"
                                                   " WHERE sequencial_nota_saida = 11101 ORDER BY sequencial_item_nota_servico LIMIT :n) s",
                                                   {{"n", itensPrimeira}}).toDouble();
        const int ultima = f->primeiraLinha + f->capacidade - 1;
        LeNaFigura(figura, 1, {
            {f->primeiraLinha, f->colunaDescricao, descricao.left(45)},
            {f->primeiraLinha + 1, f->colunaDescricao, descricao.mid(45, 45)},
            {f->primeiraLinha + 2, f->colunaDescricao, descricao.mid(90)},
            {f->primeiraLinha, f->colunaValor, "    100,00"},
            {ultima, f->colunaDescricao, QStringLiteral("CORTE BOVINO %1").arg(itensPrimeira)},
            {ultima, f->colunaValor, Reais(100.0 * itensPrimeira).rightJustified(10)},
            {f->linhaATransportar, 10, ATransportar(transportado)},
        });
        EXPECT_EQ(NaFigura(figura, 1, f->linhaTotais, 145, 8), QStringLiteral("********")) << "a continued form's totals crossed out";
        EXPECT_EQ(NaFigura(figura, 1, f->linhaCanhoto, f->colunaCanhoto, 8), QStringLiteral("        ")) << "no stub on the first form";
        // The second form: "DE TRANSPORTE" on its first body line, the rest below it.
        const int itensSegunda = 25 - itensPrimeira;
        LeNaFigura(figura, 2, {
            {f->primeiraLinha, 10, DeTransporte(transportado)},
            {f->primeiraLinha + 1, f->colunaDescricao, QStringLiteral("CORTE BOVINO %1").arg(itensPrimeira + 1)},
            {f->primeiraLinha + itensSegunda, f->colunaDescricao, QStringLiteral("CORTE BOVINO 25")},
            {f->primeiraLinha + itensSegunda + 1, 7, "Entregar na doca 3 Horario de recebimento 7h as 11h"},
            {f->primeiraLinha + itensSegunda + 2, f->colunaDescricao, "Produto inspecionado pelo servico oficial."},
            {f->linhaTotais, f->colunaTotais, "12.000,00"},
            {f->linhaCanhoto, f->colunaCanhoto, "Cliente: 1111 - Casa de Carnes Pantanal"},
            {f->linhaProdutor, 3, "MERCADORIA PRODUZIDA POR Frigorífico Teste Ltda SIF 1001"},
            {f->linhaAdicionais, 3, "Pedido de compra 4471 do cliente, entrega programada 1"},
            {f->linhaClassificacoes, f->colunaClassificacoes, "111-0201.30.00"},
        });
        // The titles and the amount in words on the first form only.
        LeNaFigura(figura, 1, {{f->linhaParcelas, f->colunaParcelas, "123-1"}, {f->linhaParcelas + 1, f->colunaParcelas, "123-2"}});
        EXPECT_EQ(NaFigura(figura, 2, f->linhaParcelas, f->colunaParcelas, 5), QStringLiteral("     "));
        if (f->linhaExtenso) {
            EXPECT_EQ(NaFigura(figura, 1, f->linhaExtenso, 17, 20),
                      frame::RemoveAcentos(frame::ValorPorExtenso(12050).toUpper()).left(20));
        }
        EXPECT_EQ(situacao(11101), "I");
        if (f == &kJiparana) {
            EXPECT_EQ(NaFigura(figura, 2, 69, 108, 6), QStringLiteral("000123"));
            const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
            if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("jiparana-avulsa.png"));
        }
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The capacity fits one form; one line more goes on over: "A TRANSPORTAR" below the last body
// line (on Jiparana on 52, the totals' first line, readable: its fill leaves the carry text's
// boxes), "DE TRANSPORTE" on the next form's first body line and the line after it.
TEST_F(DuvescaContinua, CapacityAndOneLineMore)
{
    for (const Forma* f : kFormas) {
        for (int n : {f->capacidade, f->capacidade + 1}) {
            SCOPED_TRACE(std::string(f->nome) + " " + std::to_string(n));
            banco().execute("SAVEPOINT caso");
            itensDe128(n);
            const auto doc = imprime({11106}, f->rotina);
            ASSERT_TRUE(doc.has_value());
            const double primeira = 10.0 * f->capacidade * (f->capacidade + 1) / 2;
            if (n == f->capacidade) {
                ASSERT_EQ(doc->pages.size(), 1u);
                EXPECT_EQ(TextoEm(doc->pages[0], f->primeiraLinha + n - 1, f->colunaDescricao), QStringLiteral("ITEM %1").arg(n));
                EXPECT_EQ(TextoEm(doc->pages[0], f->linhaATransportar, 10), QString());
            } else {
                ASSERT_EQ(doc->pages.size(), 2u);
                EXPECT_EQ(TextoEm(doc->pages[0], f->linhaATransportar, 10), ATransportar(primeira));
                EXPECT_EQ(TextoEm(doc->pages[1], f->primeiraLinha, 10), DeTransporte(primeira));
                EXPECT_EQ(TextoEm(doc->pages[1], f->primeiraLinha + 1, f->colunaDescricao), QStringLiteral("ITEM %1").arg(n));
                EXPECT_EQ(TextoEm(doc->pages[0], f->linhaRodape, f->colunaNumero), QStringLiteral("000128"));
                EXPECT_EQ(TextoEm(doc->pages[1], f->linhaRodape, f->colunaNumero), QStringLiteral("000128"));
                if (f == &kJiparana) {
                    EXPECT_EQ(TextoEm(doc->pages[0], 52, 19), QString()) << "the carry text not covered";
                    EXPECT_EQ(TextoEm(doc->pages[0], 52, 50), QString());
                    EXPECT_EQ(TextoEm(doc->pages[0], 52, 85), QStringLiteral("********"));
                    EXPECT_EQ(NaFigura(doc->picture(), 1, 52, 10, 41), ATransportar(primeira).leftJustified(41));
                }
            }
            banco().execute("ROLLBACK TO SAVEPOINT caso");
        }
    }
}

// An item whose description goes on over the break: its value is already in the carried amount.
TEST_F(DuvescaContinua, DescriptionAcrossTheBreakIsCarried)
{
    const QString longa = QStringLiteral("ABCDEFGHIJ").repeated(9); // two pieces of 45
    itensDe128(25, {{25, longa}});
    const auto doc = imprime({11106}, &ImpressaoNotaAvulsaDuvescaContinuo);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 2u);
    const double todos = soma("SELECT sum(valor_total) FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
    EXPECT_EQ(TextoEm(doc->pages[0], 52, 14), longa.left(45));
    EXPECT_EQ(TextoEm(doc->pages[0], 53, 10), ATransportar(todos));
    EXPECT_EQ(TextoEm(doc->pages[1], 28, 10), DeTransporte(todos));
    EXPECT_EQ(TextoEm(doc->pages[1], 29, 14), longa.mid(45));
}

// The first form's titles: five print the first four (six on Jiparana, whose seventh is left out).
TEST_F(DuvescaContinua, TitlesUpToTheFormsCount)
{
    for (const Forma* f : kFormas) {
        SCOPED_TRACE(f->nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 11106");
        const int titulos = f->parcelas + 1;
        for (int k = 1; k <= titulos; ++k) {
            banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                            " codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor,"
                            " sequencial_especie_titulo) VALUES (1119100 + :k, 1, '128-' || :k, 1111, '2026-03-20',"
                            " DATE '2026-04-01' + 30 * :k, DATE '2026-04-01' + 30 * :k, 10 * :k, 111)",
                            {{"k", k}});
            banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                            " VALUES (1119100 + :k, 11106)", {{"k", k}});
        }
        const auto doc = imprime({11106}, f->rotina);
        ASSERT_TRUE(doc.has_value());
        for (int k = 1; k <= f->parcelas; ++k)
            EXPECT_EQ(TextoEm(doc->pages[0], f->linhaParcelas + k - 1, f->colunaParcelas), QStringLiteral("128-%1").arg(k)) << k;
        EXPECT_EQ(TextoEm(doc->pages[0], f->linhaParcelas + f->parcelas, f->colunaParcelas), QString());
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Classifications: ten on the continuous form print four, four and two from 76; forty stop on the
// line above the stub's, whose texts stay whole; one a line on Iguatemi and Jiparana, down to 83.
TEST_F(DuvescaContinua, ClassificationsEndAboveTheStub)
{
    const auto classificacoes = [&](int n) {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        for (int k = 1; k <= n; ++k) {
            banco().execute("INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                            " VALUES (11900 + :k, lpad(CAST(500 + :k AS varchar), 3, '0'), '0201.' || lpad(CAST(:k AS varchar), 2, '0'))",
                            {{"k", k}});
            banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
                            " sequencial_classificacao_fiscal) VALUES (11900 + :k, 11900 + :k, 'P', 'KG', 11900 + :k)", {{"k", k}});
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
                            " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                            " VALUES (1119000 + :k, 11106, CAST(11900 + :k AS varchar), 'ITEM', 'KG', 1, 1, 1)", {{"k", k}});
        }
    };
    const auto entrada = [](int k) { return QStringLiteral("%1-0201.%2").arg(500 + k).arg(k, 2, 10, QLatin1Char('0')); };
    {
        banco().execute("SAVEPOINT caso");
        classificacoes(10);
        const auto doc = imprime({11106}, &ImpressaoNotaAvulsaDuvescaContinuo);
        ASSERT_TRUE(doc.has_value());
        const auto& pg = doc->pages[0];
        EXPECT_EQ(TextoEm(pg, 76, 88), entrada(1));
        EXPECT_EQ(TextoEm(pg, 76, 136), entrada(4));
        EXPECT_EQ(TextoEm(pg, 77, 88), entrada(5));
        EXPECT_EQ(TextoEm(pg, 78, 104), entrada(10));
        EXPECT_EQ(TextoEm(pg, 78, 120), QString());
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    struct Caso {
        const Forma* f;
        int ultimaLinha, ultimaColuna, ultima; // the last entry printed
    };
    for (const Caso& c : {Caso{&kContinuo, 84, 136, 36}, Caso{&kIguatemi, 83, 3, 11}, Caso{&kJiparana, 83, 3, 13}}) {
        SCOPED_TRACE(c.f->nome);
        banco().execute("SAVEPOINT caso");
        classificacoes(40);
        const auto doc = imprime({11106}, c.f->rotina);
        ASSERT_TRUE(doc.has_value());
        const auto& pg = doc->pages.back();
        EXPECT_EQ(TextoEm(pg, c.ultimaLinha, c.ultimaColuna), entrada(c.ultima));
        for (const platform::MatrixText& t : pg.texts)
            EXPECT_FALSE(t.line == c.f->linhaCanhoto && t.text == entrada(c.ultima + 1)) << "an entry on the stub's line";
        EXPECT_EQ(NaFigura(doc->picture(), int(doc->pages.size()), c.f->linhaCanhoto, c.f->colunaCanhoto, 24),
                  QStringLiteral("Cliente: 1111 - Casa de "));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The lower blocks by the note: the additional observations and, on Iguatemi, the ICMS lines from
// the line after their last; the producer line; a foreign customer; the CIF clause.
TEST_F(DuvescaContinua, LowerBlocksAndHeaderByTheNote)
{
    struct Caso {
        const char* nome;
        const Forma* f;
        std::vector<QString> sql;
        std::vector<Posicao> textos;
    };
    const QString a70 = QString(70, u'A');
    const std::vector<Caso> casos = {
        {"iguatemi: 70 characters on one line, the ICMS line on 71", &kIguatemi,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = repeat('A', 70) WHERE sequencial_nota_saida = 11106")},
         {{70, 3, a70}, {71, 3, "   5101"}, {71, 10, "      300,00"}, {71, 60, "12,00"}, {72, 3, ""}}},
        {"iguatemi: 71 characters take line 71, the ICMS line below them", &kIguatemi,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = repeat('A', 70) || 'B' WHERE sequencial_nota_saida = 11106")},
         {{70, 3, a70}, {71, 3, "B"}, {72, 3, "   5101"}, {72, 44, "       36,00"}}},
        {"iguatemi: company 15 prints no producer line", &kIguatemi,
         {QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, sif)"
                         " VALUES (15, 'Empresa Quinze', '15.151.515/0001-15', 'J', '1515')"),
          QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = 15 WHERE sequencial_nota_saida = 11106")},
         {{68, 3, ""}}},
        {"iguatemi: a company without SIF prints none", &kIguatemi,
         {QStringLiteral("UPDATE tulva_fis.empresa SET sif = NULL WHERE codigo_empresa = 1")}, {{68, 3, ""}}},
        {"iguatemi: company 2 by its setting", &kIguatemi,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = 2 WHERE sequencial_nota_saida = 11106")},
         {{68, 3, "MERCADORIA PRODUZIDA POR FRIGORIFICO MIRAVETO S/A SIF 2002"}}},
        {"iguatemi: a foreign customer", &kIguatemi,
         {QStringLiteral("UPDATE tulva_fin.cliente SET tipo_pessoa = 'E' WHERE codigo_cliente = 1111")},
         {{13, 104, "00.000.000/0000-00"}, {19, 103, "ISENTO"}}},
        {"jiparana: company 9 by its setting", &kJiparana,
         {QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, sif)"
                         " VALUES (9, 'Empresa Nove', '99.999.999/0001-99', 'J', '9009')"),
          QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = 9 WHERE sequencial_nota_saida = 11106")},
         {{64, 3, "MERCADORIA PRODUZIDA POR MIRASCO. IND. COM. ALIM. LTDA. SIF 9009"}}},
        {"continuo: company 9 has no setting of its own there", &kContinuo,
         {QStringLiteral("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa, sif)"
                         " VALUES (9, 'Empresa Nove', '99.999.999/0001-99', 'J', '9009')"),
          QStringLiteral("UPDATE tulva_mat.nota_saida SET codigo_empresa = 9 WHERE sequencial_nota_saida = 11106")},
         {{71, 3, "MERCADORIA PRODUZIDA POR Empresa Nove SIF 9009"}}},
        {"jiparana: CIF with FRETE 0, no clause", &kJiparana,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET tipo_frete = 'C', frete = 0 WHERE sequencial_nota_saida = 11106")},
         {{29, 11, ""}, {54, 19, "0,00"}}},
        {"jiparana: CIF with FRETE 150, the clause a body line, the freight box 0,00", &kJiparana,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET tipo_frete = 'C', frete = 150 WHERE sequencial_nota_saida = 11106")},
         {{29, 11, "VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ 150,00"}, {54, 19, "0,00"}}},
        {"jiparana: FOB, the freight in its box", &kJiparana,
         {QStringLiteral("UPDATE tulva_mat.nota_saida SET tipo_frete = 'F', frete = 150 WHERE sequencial_nota_saida = 11106")},
         {{29, 11, ""}, {54, 19, "150,00"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        for (const QString& sql : c.sql) banco().execute(sql);
        // Note 128: its item on the first body line, the ICMS group's text on the second.
        const auto doc = imprime({11106}, c.f->rotina);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(doc->pages.size(), 1u);
        for (const Posicao& p : c.textos)
            EXPECT_EQ(TextoEm(doc->pages[0], p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// A selection whose highest company is 5 (or 4) prints on the Itajai (or Ibiuna) form, the
// continuous forms print nothing of their own and end silently.
TEST_F(DuvescaContinua, PlantsCompaniesHandedOver)
{
    for (const Forma* f : kFormas) {
        for (const QVariantList& notas : {QVariantList{11106, 11105}, QVariantList{11101, 11104}}) {
            SCOPED_TRACE(f->nome);
            banco().execute("SAVEPOINT caso");
            frame::LimpaClausulaIn(banco(), 0);
            frame::GravaClausulaInNumeros(banco(), 0, notas);
            platform::MatrixPrinter impressora;
            impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
            EXPECT_THROW(f->rotina(Chamada{nullptr, impressora}), platform::Abort);
            ASSERT_TRUE(impressora.lastDocument().has_value());
            EXPECT_EQ(impressora.lastDocument()->setup.lines, 96) << "the plant's form, not 88 lines";
            EXPECT_EQ(impressora.lastDocument()->pages.size(), 2u);
            banco().execute("ROLLBACK TO SAVEPOINT caso");
        }
    }
}

} // namespace
