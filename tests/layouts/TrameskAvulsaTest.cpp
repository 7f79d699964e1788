// Tramesk's manual-note forms headless on real PostgreSQL over the seed notas_avulsas_leiaute:
// note 123 (11101) on two sheets of the main form, the company-6 form and TrameskCP, its golden
// pictures read back at the forms' positions against values worked out from its rows; the paging
// (the capacity, one line more, a last line filling a continued sheet), the item lines (text
// lines, long descriptions), the ICMS lines and additional observations, the classifications, the
// due dates and the Decree 49.113 regime, the hand-over by company, as tables over note 128 (11106).
#include "layouts/manual_notes/CorpoTramesk.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaTramesk.h"
#include "layouts/manual_notes/ImpressaoNotaAvulsaTrameskCP.h"

#include "NotasAvulsasServicos.h"

using namespace tulva;
using layouts::manual_notes::ImpressaoNotaAvulsaTramesk;
using layouts::manual_notes::ImpressaoNotaAvulsaTrameskCP;
using layouts::manual_notes::RotinaLeiaute;
using test::LeNaFigura;
using test::NaFigura;
using test::Posicao;
using test::Reais;
using test::TextoEm;

namespace {

// A form's places as its tables give them.
struct Forma {
    const char* nome;
    RotinaLeiaute rotina;
    bool empresa6;         // the main routine, note 128 of company 6
    int capacidade;
    int primeiraLinha;     // the first item line
    int linhaDeTransporte; // a continued sheet's carry-in line
    int colunaDescricao;
    int colunaValor;       // the item's total, blanks in front to 10
    int linhaNumero, colunaNumero; // the foot number (expandido)
    int linhaCanhoto, colunaCanhoto;
    int linhaTotais;       // BASE_ICMS at column 12
};

const Forma kTramesk = {"tramesk", &ImpressaoNotaAvulsaTramesk, false, 12, 20, 21, 12, 120, 62, 142, 61, 30, 39};
const Forma kTramesk6 = {"tramesk6", &ImpressaoNotaAvulsaTramesk, true, 13, 20, 20, 22, 112, 62, 142, 62, 31, 39};
const Forma kTrameskCP = {"trameskcp", &ImpressaoNotaAvulsaTrameskCP, false, 10, 24, 25, 12, 145, 63, 144, 64, 30, 42};
const Forma* const kFormas[] = {&kTramesk, &kTramesk6, &kTrameskCP};

QString ATransportar(double v) { return QStringLiteral("A TRANSPORTAR....    ") + Reais(v); }
QString DeTransporte(double v) { return QStringLiteral("DE TRANSPORTE .....  ") + Reais(v); }

struct Item {
    QString descricao;
    QString tipo = QStringLiteral("P");
    double quantidade = 1;
};

class TrameskAvulsa : public test::NotasAvulsasServicos {
protected:
    // Note 128's items replaced by n products 1112 "ITEM k" of 10,00 x k, or as given.
    void itensDe128(int n, const std::map<int, Item>& outros = {})
    {
        banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
        for (int k = 1; k <= n; ++k) {
            const Item i = outros.count(k) ? outros.at(k) : Item{QStringLiteral("ITEM %1").arg(k)};
            banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
                            " codigo_produto, descricao, codigo_unidade_medida, quantidade, peso, valor_unitario, valor_total,"
                            " aliquota_icms_nfe, situacao_icms)"
                            " VALUES (1119000 + :k, 11106, :t, '1112', :d, 'KG', :q, 1, 10 * :k, 10 * :k, 12, '000')",
                            {{"k", k}, {"t", i.tipo}, {"d", i.descricao}, {"q", i.quantidade}});
        }
    }
    // A form's job; the company-6 form's through the main routine, which then ends silently.
    std::optional<platform::MatrixDocument> imprimeForma(const Forma& f, const QVariantList& notas)
    {
        if (!f.empresa6) return imprime(notas, f.rotina);
        for (const QVariant& n : notas)
            banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = :n", {{"n", n}});
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, notas);
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        EXPECT_THROW(f.rotina(layouts::manual_notes::Chamada{nullptr, impressora}), platform::Abort);
        return impressora.lastDocument();
    }
    std::optional<platform::MatrixDocument> imprime128(const Forma& f) { return imprimeForma(f, {11106}); }
    void titulosDe128(const QStringList& vencimentos)
    {
        banco().execute("DELETE FROM tulva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = 11106");
        for (int k = 0; k < vencimentos.size(); ++k) {
            banco().execute("INSERT INTO tulva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo,"
                            " codigo_cliente, data_emissao, data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)"
                            " VALUES (1119100 + :k, 1, '128-' || :k, 1111, '2026-03-20', CAST(:v AS date), CAST(:v AS date), 10, 111)",
                            {{"k", k}, {"v", vencimentos[k]}});
            banco().execute("INSERT INTO tulva_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)"
                            " VALUES (1119100 + :k, 11106)", {{"k", k}});
        }
    }
};

// Note 123 (15 items, the first of 100 characters: three lines on the main and company-6 forms,
// which cut at 40, and on TrameskCP) on two sheets: the header and the number on both, the
// carried amount the sum of the first sheet's items, the lower blocks on the second.
TEST_F(TrameskAvulsa, GoldenTwoSheetNotesReadBackAtTheirPlaces)
{
    const QString descricao = QStringLiteral("PICANHA BOVINA RESFRIADA EMBALADA A VACUO EM PECAS INTEIRAS PARA FATIAMENTO NO PONTO DE VENDA ATE 30");
    banco().execute("UPDATE tulva_mat.item_nota_servico SET tipo = 'P' WHERE sequencial_nota_saida = 11101");
    for (const Forma* f : kFormas) {
        SCOPED_TRACE(f->nome);
        banco().execute("SAVEPOINT forma");
        const auto doc = imprimeForma(*f, {11101});
        ASSERT_TRUE(doc.has_value());
        const QString arquivo = QStringLiteral("%1_avulsa_123.txt").arg(QString::fromUtf8(f->nome));
        test::expectGolden(arquivo, doc->picture());
        const QString figura = QString::fromUtf8(test::readFile(QStringLiteral(TULVA_GOLDEN_DIR "/") + arquivo));
        ASSERT_EQ(doc->pages.size(), 2u);
        EXPECT_TRUE(figura.startsWith(QStringLiteral("page 1 of 2: 66 lines x 166 columns, S20cpp, 6 lines per inch")));
        const int itensPrimeira = f->capacidade - 2;
        const double transportado = banco().scalar("SELECT sum(valor_total) FROM (SELECT valor_total FROM tulva_mat.item_nota_servico"
                                                   " WHERE sequencial_nota_saida = 11101 ORDER BY sequencial_item_nota_servico LIMIT :n) s",
                                                   {{"n", itensPrimeira}}).toDouble();
        const int ultima = f->primeiraLinha + f->capacidade - 1;
        for (int pagina = 1; pagina <= 2; ++pagina)
            LeNaFigura(figura, pagina, {{4, 144, "000123"}, {f->linhaNumero, f->colunaNumero, "000123"}});
        LeNaFigura(figura, 1, {
            {f->primeiraLinha, f->colunaDescricao, descricao.left(40)},
            {f->primeiraLinha + 1, f->colunaDescricao, descricao.mid(40, 40)},
            {f->primeiraLinha + 2, f->colunaDescricao, descricao.mid(80)},
            {f->primeiraLinha, f->colunaValor, "    100,00"},
            {ultima, f->colunaDescricao, QStringLiteral("CORTE BOVINO %1").arg(itensPrimeira)},
            {ultima + 1, 28, ATransportar(transportado)},
            {f->linhaTotais, 12, "******"},
        });
        EXPECT_EQ(NaFigura(figura, 1, f->linhaCanhoto, f->colunaCanhoto, 8), QStringLiteral("        "));
        LeNaFigura(figura, 2, {
            {f->linhaDeTransporte, 10, DeTransporte(transportado)},
            {f->linhaDeTransporte + 1, f->colunaDescricao, QStringLiteral("CORTE BOVINO %1").arg(itensPrimeira + 1)},
            {f->linhaTotais, 12, "12.000,00"},
            {f->linhaTotais + 2, 138, "12.050,00"},
            {f->linhaCanhoto, f->colunaCanhoto, "Cliente: 1111 - Casa de Carnes Pantanal"},
        });
        EXPECT_EQ(situacao(11101), "I");
        if (f == &kTramesk) {
            const QString retratos = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
            if (!retratos.isEmpty()) platform::pageImage(*doc, 0, 110).save(QDir(retratos).filePath("tramesk-avulsa.png"));
        }
        banco().execute("ROLLBACK TO SAVEPOINT forma");
    }
}

// The capacity on one sheet; one line more on a second below "DE TRANSPORTE"; a continued sheet
// filled by the last line ends too, the lower blocks on a third below "DE TRANSPORTE".
TEST_F(TrameskAvulsa, PagingByTheFormsCapacity)
{
    struct Caso {
        const Forma* f;
        int itens, folhas;
    };
    for (const Caso& c : {Caso{&kTramesk, 12, 1}, Caso{&kTramesk, 13, 2}, Caso{&kTramesk, 23, 3}, Caso{&kTramesk6, 13, 1},
                          Caso{&kTramesk6, 14, 2}, Caso{&kTrameskCP, 10, 1}, Caso{&kTrameskCP, 11, 2}, Caso{&kTrameskCP, 19, 3}}) {
        SCOPED_TRACE(std::string(c.f->nome) + " " + std::to_string(c.itens));
        banco().execute("SAVEPOINT caso");
        itensDe128(c.itens);
        const auto doc = imprime128(*c.f);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(int(doc->pages.size()), c.folhas);
        const auto soma = [](int n) { return 10.0 * n * (n + 1) / 2; };
        const int cap = c.f->capacidade;
        EXPECT_EQ(TextoEm(doc->pages[0], c.f->primeiraLinha + std::min(c.itens, cap) - 1, c.f->colunaDescricao),
                  QStringLiteral("ITEM %1").arg(std::min(c.itens, cap)));
        if (c.folhas == 1) {
            EXPECT_EQ(TextoEm(doc->pages[0], c.f->primeiraLinha + cap, 28), QString());
        } else {
            EXPECT_EQ(TextoEm(doc->pages[0], c.f->primeiraLinha + cap, 28), ATransportar(soma(cap)));
            EXPECT_EQ(TextoEm(doc->pages[0], c.f->linhaNumero, c.f->colunaNumero), QStringLiteral("000128"));
            EXPECT_EQ(TextoEm(doc->pages[1], c.f->linhaDeTransporte, 10), DeTransporte(soma(cap)));
            EXPECT_EQ(TextoEm(doc->pages[1], c.f->linhaDeTransporte + 1, c.f->colunaDescricao), QStringLiteral("ITEM %1").arg(cap + 1));
        }
        if (c.folhas == 3) {
            // The second sheet holds cap - 1 lines, the third only the carry-in line and the lower blocks.
            const int segunda = c.itens;
            EXPECT_EQ(TextoEm(doc->pages[1], c.f->linhaDeTransporte + cap - 1, c.f->colunaDescricao), QStringLiteral("ITEM %1").arg(segunda));
            EXPECT_EQ(TextoEm(doc->pages[1], c.f->linhaDeTransporte + cap, 28), ATransportar(soma(segunda)));
            EXPECT_EQ(TextoEm(doc->pages[2], c.f->linhaDeTransporte, 10), DeTransporte(soma(segunda)));
            EXPECT_EQ(TextoEm(doc->pages[2], c.f->linhaDeTransporte + 1, c.f->colunaDescricao), QString());
            EXPECT_EQ(TextoEm(doc->pages[2], c.f->linhaCanhoto, c.f->colunaCanhoto), QStringLiteral("Cliente: 1111 - Casa de Carnes Pantanal"));
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Twelve items of 95 characters on the main form: 36 body lines in pieces of 40 over four sheets.
// Each sheet one carry line in (but the first) and one out (but the last), at the capacity's line;
// no description piece lost, repeated or placed below the carry-out line; the carried amount the
// items whose valued line went on the sheets before.
TEST_F(TrameskAvulsa, LongDescriptionsOverSeveralSheetsCarryOncePerSheet)
{
    std::map<int, Item> itens;
    QString todas;
    for (int k = 1; k <= 12; ++k) {
        itens[k] = Item{QStringLiteral("D%1").arg(k, 2, 10, QChar(u'0')) + QString(92, QChar(u'E' + k - 1))};
        todas += itens[k].descricao;
    }
    itensDe128(12, itens);
    const auto doc = imprime128(kTramesk);
    ASSERT_TRUE(doc.has_value());
    ASSERT_EQ(doc->pages.size(), 4u) << "12 + 11 + 11 + 2 body lines";
    const int cap = kTramesk.capacidade;
    QString lidas;
    double levado = 0;
    for (std::size_t p = 0; p < doc->pages.size(); ++p) {
        SCOPED_TRACE("sheet " + std::to_string(p + 1));
        const platform::MatrixPage& pg = doc->pages[p];
        const int saida = (p == 0 ? kTramesk.primeiraLinha : kTramesk.linhaDeTransporte) + cap;
        int entradas = 0, saidas = 0;
        for (const platform::MatrixText& t : pg.texts) {
            if (t.text.startsWith(u"DE TRANSPORTE")) {
                ++entradas;
                EXPECT_EQ(t.line, kTramesk.linhaDeTransporte);
                EXPECT_EQ(TextoEm(pg, t.line, 10), DeTransporte(levado));
            }
            if (t.text.startsWith(u"A TRANSPORTAR")) {
                ++saidas;
                EXPECT_EQ(t.line, saida);
            }
            if (t.column == kTramesk.colunaDescricao && t.line >= kTramesk.primeiraLinha && t.line < saida) {
                if (t.text.startsWith(u'D')) levado += 10 * t.text.mid(1, 2).toInt();
                lidas += t.text;
            }
        }
        EXPECT_EQ(entradas, p == 0 ? 0 : 1);
        EXPECT_EQ(saidas, p + 1 == doc->pages.size() ? 0 : 1);
        if (p + 1 < doc->pages.size()) { EXPECT_EQ(TextoEm(pg, saida, 28), ATransportar(levado)); }
    }
    EXPECT_EQ(lidas, todas) << "every piece once, in order";
    EXPECT_EQ(levado, 780);
}

// The item lines: a line of quantity 0 or not of TIPO "P" is a text of 140 on the main form, its
// value not carried; a product's long description stays a valued line (250: seven pieces of 40
// on the main form; 230: five on the company-6 form and TrameskCP); 95 characters on three lines.
TEST_F(TrameskAvulsa, ItemLinesValuedOrText)
{
    const QString d250 = QStringLiteral("ABCDEFGHIJ").repeated(25);
    const QString d95 = QStringLiteral("KLMNOPQRST").repeated(9) + QStringLiteral("UVWXY");
    const QString d230 = QStringLiteral("abcdefghij").repeated(23);
    {
        itensDe128(4, {{1, {d250}}, {2, {QStringLiteral("SERVICO DE CORTE"), QStringLiteral("S")}},
                       {3, {QStringLiteral("BRINDE"), QStringLiteral("P"), 0}}, {4, {d95}}});
        const auto doc = imprime128(kTramesk);
        ASSERT_TRUE(doc.has_value());
        const auto& pg = doc->pages[0];
        for (int k = 0; k < 7; ++k) EXPECT_EQ(TextoEm(pg, 20 + k, 12), d250.mid(40 * k, 40)) << k;
        EXPECT_EQ(TextoEm(pg, 20, 120), QStringLiteral("     10,00")) << "a 250-character product is valued";
        EXPECT_EQ(TextoEm(pg, 27, 12), QStringLiteral("SERVICO DE CORTE"));
        EXPECT_EQ(TextoEm(pg, 27, 120), QString()) << "a service line is a text";
        EXPECT_EQ(TextoEm(pg, 28, 12), QStringLiteral("BRINDE"));
        EXPECT_EQ(TextoEm(pg, 28, 87), QString()) << "quantity 0 is a text";
        EXPECT_EQ(TextoEm(pg, 29, 12), d95.left(40));
        EXPECT_EQ(TextoEm(pg, 30, 12), d95.mid(40, 40));
        EXPECT_EQ(TextoEm(pg, 31, 12), d95.mid(80));
        EXPECT_EQ(TextoEm(pg, 29, 120), QStringLiteral("     40,00"));
    }
    {
        // Twelve lines and a text line of 200: the page breaks, carrying only the valued lines.
        banco().execute("SAVEPOINT caso");
        itensDe128(12, {{12, {QStringLiteral("X").repeated(141), QStringLiteral("S")}}});
        const auto doc = imprime128(kTramesk);
        ASSERT_TRUE(doc.has_value());
        ASSERT_EQ(doc->pages.size(), 2u);
        EXPECT_EQ(TextoEm(doc->pages[0], 31, 12), QStringLiteral("X").repeated(140));
        EXPECT_EQ(TextoEm(doc->pages[0], 32, 28), ATransportar(10.0 * 11 * 12 / 2));
        EXPECT_EQ(TextoEm(doc->pages[1], 21, 10), DeTransporte(10.0 * 11 * 12 / 2));
        EXPECT_EQ(TextoEm(doc->pages[1], 22, 12), QStringLiteral("X"));
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    for (const Forma* f : {&kTramesk6, &kTrameskCP}) {
        SCOPED_TRACE(f->nome);
        banco().execute("SAVEPOINT caso");
        itensDe128(1, {{1, {d230, QStringLiteral("S"), 0}}});
        const auto doc = imprime128(*f);
        ASSERT_TRUE(doc.has_value());
        for (int k = 0; k < 5; ++k) EXPECT_EQ(TextoEm(doc->pages[0], f->primeiraLinha + k, f->colunaDescricao), d230.mid(40 * k, 40)) << k;
        EXPECT_EQ(TextoEm(doc->pages[0], f->primeiraLinha + 5, f->colunaDescricao), QString()) << "the last 30 lost";
        EXPECT_EQ(TextoEm(doc->pages[0], f->primeiraLinha, f->colunaValor), QStringLiteral("     10,00")) << "every line valued";
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The ICMS lines and the additional observations: four ICMS lines on 51-54 under the heading on
// 50, the observations then from 53; without ICMS lines from 50 (75 characters on two lines, 500
// on seven); TrameskCP after ICMS lines from 59, four pieces at most.
TEST_F(TrameskAvulsa, TaxLinesAndAdditionalObservations)
{
    const QString cabecalho = QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota");
    const QString t500 = QStringLiteral("0123456789").repeated(50);
    struct Caso {
        const char* nome;
        const Forma* f;
        int tributacoes;
        QString adicionais;
        std::vector<Posicao> textos;
    };
    const std::vector<Caso> casos = {
        {"four ICMS lines", &kTramesk, 4, QStringLiteral("OBS"),
         {{50, 2, cabecalho}, {51, 2, "   5101"}, {52, 2, "   5102"}, {54, 2, "   5104"}, {54, 11, "      400,00"},
          {54, 49, "       48,00"}, {54, 66, "12,00"}}},
        {"75 characters", &kTramesk, 0, QStringLiteral("A").repeated(70) + QStringLiteral("BCDEF"),
         {{50, 2, QStringLiteral("A").repeated(70)}, {51, 2, "BCDEF"}, {52, 2, ""}}},
        {"500 characters", &kTramesk, 0, t500,
         {{50, 2, t500.left(70)}, {53, 2, t500.mid(210, 70)}, {56, 2, t500.mid(420, 70)}}},
        {"500 after ICMS lines", &kTramesk, 1, t500,
         {{51, 2, "   5101"}, {53, 2, t500.left(70)}, {56, 2, t500.mid(210, 70)}, {57, 2, t500.mid(280, 70)}}},
        {"trameskcp after ICMS lines", &kTrameskCP, 1, t500,
         {{53, 2, cabecalho}, {54, 2, "   5101"}, {59, 2, t500.left(70)}, {62, 2, t500.mid(210, 70)}, {63, 2, ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco().execute("SAVEPOINT caso");
        banco().execute("DELETE FROM tulva_fis.tributacao_saida WHERE sequencial_nota_saida = 11106");
        for (int k = 1; k <= c.tributacoes; ++k)
            banco().execute("INSERT INTO tulva_fis.tributacao_saida (sequencial_nota_saida, codigo_tipo_imposto, codigo_tipo_tributacao,"
                            " codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
                            " VALUES (11106, 1, 1, 5100 + :k, 100 * :k, 12, 12 * :k, NULL)", {{"k", k}});
        banco().execute("UPDATE tulva_mat.nota_saida SET observacoes_adicionais = :o WHERE sequencial_nota_saida = 11106",
                        {{"o", c.adicionais}});
        const auto doc = imprime128(*c.f);
        ASSERT_TRUE(doc.has_value());
        for (const Posicao& p : c.textos)
            EXPECT_EQ(TextoEm(doc->pages[0], p.linha, p.coluna), p.texto) << p.linha << "," << p.coluna;
        if (c.tributacoes == 4) {
            // The observations on the line after the ICMS lines' counter, over their third row, as the form places them.
            bool sobre = false;
            for (const platform::MatrixText& t : doc->pages[0].texts) sobre = sobre || (t.line == 53 && t.column == 2 && t.text == u"OBS");
            EXPECT_TRUE(sobre);
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// Nine classifications: eight print, four on 57 and four on 58.
TEST_F(TrameskAvulsa, EightClassifications)
{
    banco().execute("DELETE FROM tulva_mat.item_nota_servico WHERE sequencial_nota_saida = 11106");
    for (int k = 1; k <= 9; ++k) {
        banco().execute("INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)"
                        " VALUES (11900 + :k, CAST(500 + :k AS varchar), '0201.0' || :k)", {{"k", k}});
        banco().execute("INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida,"
                        " sequencial_classificacao_fiscal) VALUES (11900 + :k, 11900 + :k, 'P', 'KG', 11900 + :k)", {{"k", k}});
        banco().execute("INSERT INTO tulva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo,"
                        " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
                        " VALUES (1119000 + :k, 11106, 'P', CAST(11900 + :k AS varchar), 'ITEM', 'KG', 1, 1, 1)", {{"k", k}});
    }
    const auto doc = imprime128(kTramesk);
    ASSERT_TRUE(doc.has_value());
    const auto& pg = doc->pages.back();
    EXPECT_EQ(TextoEm(pg, 57, 2), QStringLiteral("501-0201.01"));
    EXPECT_EQ(TextoEm(pg, 57, 50), QStringLiteral("504-0201.04"));
    EXPECT_EQ(TextoEm(pg, 58, 2), QStringLiteral("505-0201.05"));
    EXPECT_EQ(TextoEm(pg, 58, 50), QStringLiteral("508-0201.08"));
    for (const platform::MatrixText& t : pg.texts) EXPECT_NE(t.text, QStringLiteral("509-0201.09"));
}

// The company-6 form: the due dates on (56, 5); the ICMS groups' texts two lines below a short
// item list, else from 35, those of the Decree 49.113 regime only for a customer under it.
TEST_F(TrameskAvulsa, Company6DueDatesAndRegime)
{
    struct Datas {
        QStringList vencimentos;
        QString linha;
    };
    for (const Datas& d : {Datas{{}, QStringLiteral("Data Vencimento: ")},
                           Datas{{QStringLiteral("2026-04-15")}, QStringLiteral("Data Vencimento: 15/04/2026")},
                           Datas{{QStringLiteral("2026-05-15"), QStringLiteral("2026-04-15"), QStringLiteral("2026-06-15"),
                                  QStringLiteral("2026-07-15")},
                                 QStringLiteral("Data Vencimento:  / 15/04/2026 / 15/05/2026 / 15/06/2026 / 15/07/2026").left(60)}}) {
        SCOPED_TRACE(d.linha.toStdString());
        banco().execute("SAVEPOINT caso");
        titulosDe128(d.vencimentos);
        const auto doc = imprime128(kTramesk6);
        ASSERT_TRUE(doc.has_value());
        EXPECT_EQ(TextoEm(doc->pages[0], 56, 5), d.linha);
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    EXPECT_EQ(layouts::manual_notes::LinhaVencimentos({QStringLiteral("15/04/2026"), QStringLiteral("15/04/2026")}),
              QStringLiteral("Data Vencimento:  / 15/04/2026 / 15/04/2026"));

    const QString grupo = QStringLiteral("Produto inspecionado pelo servico oficial.");
    struct Regime {
        const char* nome;
        int itens;
        int regimeGrupo, regimeCliente;
        int linha; // 0: not printed
    };
    for (const Regime& r : {Regime{"outside the regime, one item", 1, 0, 0, 22}, Regime{"two items", 2, 0, 0, 23},
                            Regime{"three items", 3, 0, 0, 35}, Regime{"the regime's text, a customer outside it", 1, 1, 0, 0},
                            Regime{"the regime's text, a customer under it", 1, 1, 1, 22}}) {
        SCOPED_TRACE(r.nome);
        banco().execute("SAVEPOINT caso");
        itensDe128(r.itens);
        banco().execute("UPDATE tulva_mat.item_nota_servico SET codigo_produto = '1111' WHERE sequencial_nota_saida = 11106");
        banco().execute("UPDATE tulva_ven.item_grupo_icms SET regime_ricms_decreto_49113 = :r WHERE sequencial_grupo_icms = 111",
                        {{"r", r.regimeGrupo}});
        banco().execute("UPDATE tulva_fin.cliente SET regime_ricms_decreto_49113 = :r WHERE codigo_cliente = 1111",
                        {{"r", r.regimeCliente}});
        const auto doc = imprime128(kTramesk6);
        ASSERT_TRUE(doc.has_value());
        bool impresso = false;
        for (const platform::MatrixText& t : doc->pages[0].texts)
            if (t.text == grupo) {
                impresso = true;
                EXPECT_EQ(t.line, r.linha);
                EXPECT_EQ(t.column, 6);
            }
        EXPECT_EQ(impresso, r.linha != 0);
        // The main form prints the regime's texts whatever the customer.
        if (r.regimeGrupo == 1 && r.regimeCliente == 0) {
            banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 1 WHERE sequencial_nota_saida = 11106");
            const auto principal = imprime({11106}, &ImpressaoNotaAvulsaTramesk);
            ASSERT_TRUE(principal.has_value());
            EXPECT_EQ(TextoEm(principal->pages[0], 32, 6), grupo);
        }
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

// The hand-over: a company 6 among lower companies sends every note to the company-6 form (then
// the silent abort); 6 and 7 together stay on the main form; TrameskCP prints every company.
TEST_F(TrameskAvulsa, HandOverByTheHighestCompany)
{
    banco().execute("INSERT INTO tulva_fis.empresa (codigo_empresa, razao_social, cgc, tipo_pessoa) VALUES (7, 'Sete', '7', 'J')"
                    " ON CONFLICT (codigo_empresa) DO NOTHING");
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 6 WHERE sequencial_nota_saida = 11106");
    {
        banco().execute("SAVEPOINT caso");
        frame::LimpaClausulaIn(banco(), 0);
        frame::GravaClausulaInNumeros(banco(), 0, {11101, 11106});
        platform::MatrixPrinter impressora;
        impressora.outputFile = pasta.filePath(QStringLiteral("trabalho.prn"));
        EXPECT_THROW(ImpressaoNotaAvulsaTramesk(layouts::manual_notes::Chamada{nullptr, impressora}), platform::Abort);
        ASSERT_TRUE(impressora.lastDocument().has_value());
        for (const auto& pg : impressora.lastDocument()->pages) EXPECT_EQ(TextoEm(pg, 4, 108), QStringLiteral("XX"));
        EXPECT_EQ(situacao(11101), "I");
        EXPECT_EQ(situacao(11106), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
    banco().execute("UPDATE tulva_mat.nota_saida SET codigo_empresa = 7 WHERE sequencial_nota_saida = 11101");
    for (RotinaLeiaute rotina : {&ImpressaoNotaAvulsaTramesk, &ImpressaoNotaAvulsaTrameskCP}) {
        banco().execute("SAVEPOINT caso");
        const auto doc = imprime({11101, 11106}, rotina);
        ASSERT_TRUE(doc.has_value());
        const int xx = rotina == &ImpressaoNotaAvulsaTramesk ? 4 : 8, coluna = rotina == &ImpressaoNotaAvulsaTramesk ? 106 : 102;
        for (const auto& pg : doc->pages) EXPECT_EQ(TextoEm(pg, xx, coluna), QStringLiteral("XX"));
        EXPECT_EQ(situacao(11106), "I");
        banco().execute("ROLLBACK TO SAVEPOINT caso");
    }
}

} // namespace
