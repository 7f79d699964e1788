// The kit's lists of the meat packer's forms: a text in fixed pieces (the amount in words), the
// pauta fiscal grid over a note's real item rows and reference prices, the NCM grid of the note's
// classifications, the producer line by the settings and the driver of the load, on real
// PostgreSQL.
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PautaFiscal.h"
#include "layouts/base/PedacosTexto.h"
#include "layouts/base/ProdutorMotorista.h"
#include "layouts/base/RotinasNota.h"
#include "layouts/base/SerieNota.h"

#include "frame/FrameTestSupport.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"
#include "support/ConfiguracaoDaVez.h"
#include "support/TextoMatricial.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace tulva;
using namespace tulva::layouts;
using test::TextoEm;

namespace {

platform::MatrixPage Pagina(const std::function<void(platform::MatrixPrinter&)>& imprime)
{
    return test::PrimeiraPagina(86, 160, platform::Pitch::S20cpp, imprime);
}

// A text of n characters, each run of 80 starting with its own letter, so a piece shows where it
// was cut; an accented letter at the start of the second run.
QString Texto(int n)
{
    QString t;
    for (int i = 0; i < n; ++i) t += i == 80 ? QChar(u'Ã') : QChar(u'A' + i / 80);
    return t;
}

TEST(PedacosTexto, PiecesOfTheWidthOnConsecutiveLinesTheLineLeftOnTheLast)
{
    const struct {
        int tamanho;
        QStringList pedacos;
        int ultimaLinha;
    } casos[] = {
        {0, {}, 25},
        {80, {QString(80, u'A')}, 25},
        {150, {QString(80, u'A'), QStringLiteral("A") + QString(69, u'B')}, 26},
        {240, {QString(80, u'A'), QStringLiteral("A") + QString(79, u'B'), QString(80, u'C')}, 27},
        {300, {QString(80, u'A'), QStringLiteral("A") + QString(79, u'B'), QString(80, u'C')}, 27},
    };
    for (const auto& c : casos) {
        EstadoNota estado;
        estado.inicia(25);
        const QStringList pedacos = Pedacos(Texto(c.tamanho), 80, 3);
        EXPECT_EQ(pedacos, c.pedacos) << c.tamanho;
        const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) { ImprimePedacos(p, estado, pedacos, 14); });
        ASSERT_EQ(pagina.texts.size(), size_t(c.pedacos.size())) << c.tamanho;
        for (int i = 0; i < c.pedacos.size(); ++i) EXPECT_EQ(TextoEm(pagina, 25 + i, 14), c.pedacos.at(i)) << c.tamanho;
        EXPECT_EQ(estado.linha, c.ultimaLinha) << c.tamanho;
    }
    // The producer line's pieces of 48: 100 characters, three pieces.
    EXPECT_EQ(Pedacos(QString(100, u'X'), 48, 3), (QStringList{QString(48, u'X'), QString(48, u'X'), QString(4, u'X')}));
}

// The continuous forms' amount in words: as many pieces of 80 as the text takes, from the line
// after the one the form gives (line 20 after 19): 250 characters on lines 20 to 23; a blank rest
// makes no piece.
TEST(PedacosTexto, AsManyPiecesAsTheTextTakes)
{
    const struct {
        QString texto;
        QStringList pedacos;
    } casos[] = {
        {Texto(250), {QString(80, u'A'), QStringLiteral("A") + QString(79, u'B'), QString(80, u'C'), QString(10, u'D')}},
        {Texto(160) + QString(5, u' '), {QString(80, u'A'), QStringLiteral("A") + QString(79, u'B')}},
        {Texto(81) + QString(85, u' ') + QStringLiteral("Z"),
         {QString(80, u'A'), QStringLiteral("A") + QString(79, u' '), QString(6, u' ') + QStringLiteral("Z")}},
        {QString(3, u' '), {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto.size());
        EstadoNota estado;
        estado.inicia(20);
        const QStringList pedacos = PedacosAteOFim(c.texto, 80);
        EXPECT_EQ(pedacos, c.pedacos);
        const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) { ImprimePedacos(p, estado, pedacos, 17); });
        ASSERT_EQ(pagina.texts.size(), size_t(c.pedacos.size()));
        for (int i = 0; i < c.pedacos.size(); ++i) EXPECT_EQ(TextoEm(pagina, 20 + i, 17), c.pedacos.at(i));
        EXPECT_EQ(estado.linha, 20 + std::max(0, int(c.pedacos.size()) - 1));
    }
}

// Note 99001 sells 15 products and carries a text row: products 9101-9113 below their reference
// price (the price 10,00 + the product's number, the unit price 5,00), 9114 at its reference
// price, 9115 without one. Nine classifications for the products, 9110 to 9115 sharing the
// ninth; product 9116 (not on the note) has a tenth.
class ListasNotaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        banco().begin();
        banco().exec(QStringLiteral("UPDATE tulva.config_tulva SET tabela_pauta = 9100"));
        banco().exec(QStringLiteral(R"(
            INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)
            SELECT 9100 + c, CAST(c AS text), '0201.30.' || to_char(c, 'FM00') FROM generate_series(1, 10) c)"));
        banco().exec(QStringLiteral(R"(
            INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_classificacao_fiscal)
            SELECT 9100 + p, 9100 + p, 'PRODUTO ' || p, 9100 + least(p, 9) + CASE WHEN p = 16 THEN 1 ELSE 0 END
              FROM generate_series(1, 16) p)"));
        banco().exec(QStringLiteral(R"(
            INSERT INTO tulva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco_tabela)
            SELECT 9100, 9100 + p, CASE WHEN p = 14 THEN 5 ELSE 10 + p END FROM generate_series(1, 14) p
            UNION ALL SELECT 9200, 9115, 99)"));
        banco().exec(QStringLiteral(R"(
            INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                                      quantidade, peso, valor_unitario)
            SELECT 990000 + p, 99001, 9100 + p, 1, 1, 5 FROM generate_series(1, 15) p)"));
        itens.setSql(QStringLiteral(R"(
            SELECT pr.codigo_produto, i.sequencial_produto, i.valor_unitario, i.id_item_saida_produto AS ordem
              FROM tulva_ven.item_saida_produto i JOIN tulva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
             WHERE i.sequencial_nota_saida = 99001
            UNION ALL SELECT NULL, NULL, 1, 990008
             ORDER BY ordem)"));
        itens.open();
    }
    void TearDown() override
    {
        itens.close();
        banco().rollback();
    }
    platform::Connection& banco() { return biblioteca.banco(); }

    test::BibliotecaConectada biblioteca;
    platform::Query itens{frame::DataModule_Library->Data_Base};
};

TEST_F(ListasNotaTest, ThePautaListsTwelveInThreeColumnsOfFourAndCountsTheRest)
{
    const std::optional<double> tabela = TabelaPauta(banco(), EtiquetaPrograma::Prg7780);
    ASSERT_EQ(tabela, 9100.0);
    const QHash<double, double> precos = PrecosPauta(banco(), EtiquetaPrograma::Prg7780, 99001, *tabela);
    EXPECT_EQ(precos.size(), 14); // 9115's only price is in another table
    EXPECT_EQ(precos.value(9107), 17.0);

    int contados = 0;
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        contados = ImprimePautaFiscal(p, itens, precos, GradePauta{});
    });
    EXPECT_EQ(contados, 13);
    EXPECT_EQ(TextoEm(pagina, 72, 2), QStringLiteral("Pauta Fiscal:"));
    for (int coluna = 0; coluna < 3; ++coluna) {
        EXPECT_EQ(TextoEm(pagina, 73, 2 + 24 * coluna), QStringLiteral("Produto   Valor Pauta")) << coluna;
        for (int l = 0; l < 4; ++l) {
            const int produto = 9101 + 4 * coluna + l;
            EXPECT_EQ(TextoEm(pagina, 74 + l, 2 + 24 * coluna), QStringLiteral("   %1").arg(produto)) << produto;
            EXPECT_EQ(TextoEm(pagina, 74 + l, 11 + 24 * coluna),
                      QStringLiteral("       %1,00").arg(produto - 9100 + 10)) << produto;
        }
    }
    // The title once, three heads, twelve products of two fields: the 13th, the product at its
    // reference price, the one without a price and the text row print nothing.
    EXPECT_EQ(pagina.texts.size(), 1u + 3u + 24u);
}

TEST_F(ListasNotaTest, NoPriceAboveTheUnitPriceListsNothing)
{
    banco().exec(QStringLiteral("UPDATE tulva_ven.item_preco SET preco_tabela = 5 WHERE sequencial_tabela_preco = 9100"));
    const QHash<double, double> precos = PrecosPauta(banco(), EtiquetaPrograma::Prg7889, 99001, 9100);
    int contados = -1;
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        contados = ImprimePautaFiscal(p, itens, precos, GradePauta{});
    });
    EXPECT_EQ(contados, 0);
    EXPECT_TRUE(pagina.texts.empty());
    banco().exec(QStringLiteral("UPDATE tulva.config_tulva SET tabela_pauta = NULL"));
    EXPECT_EQ(TabelaPauta(banco(), EtiquetaPrograma::Prg7926), std::nullopt);
}

TEST_F(ListasNotaTest, NineClassificationsListEightOnTwoLines)
{
    const QStringList entradas = ClassificacoesNota(banco(), EtiquetaPrograma::Prg7780, 99001);
    QStringList esperadas;
    for (int c = 1; c <= 9; ++c) esperadas << QStringLiteral("%1-0201.30.%2").arg(c).arg(c, 2, 10, QChar(u'0'));
    EXPECT_EQ(entradas, esperadas); // distinct: products 9109-9115 share the ninth; the tenth is not on the note

    int impressas = 0;
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        impressas = ImprimeClassificacoes(p, entradas, GradeNcm{{77, 78}, {84, 100, 116, 132}});
    });
    EXPECT_EQ(impressas, 8);
    ASSERT_EQ(pagina.texts.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(TextoEm(pagina, 77 + i / 4, 84 + 16 * (i % 4)), esperadas.at(i)) << i;
}

// The entries in the order of code and NCM, however the rows come: note 99002's products, made in
// another order than their classifications' codes, two sharing a code with two NCMs.
TEST_F(ListasNotaTest, TheClassificationsComeInTheOrderOfCodeAndNcm)
{
    banco().exec(QStringLiteral(R"(
        INSERT INTO tulva_fis.classificacao_fiscal (sequencial_classificacao_fiscal, codigo_classificacao, codigo_ncm)
        VALUES (9121, 'Z7', '0203.29.00'), (9122, 'M4', '0207.14.00'), (9123, 'C2', '0206.10.00'),
               (9124, 'C2', '0202.30.00'), (9125, 'A9', '0210.11.00'))"));
    banco().exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_classificacao_fiscal)
        SELECT 9120 + p, 9120 + p, 'PRODUTO ' || p, 9120 + p FROM generate_series(1, 5) p)"));
    banco().exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                                  quantidade, peso, valor_unitario)
        SELECT 990100 + p, 99002, 9120 + p, 1, 1, 5 FROM generate_series(1, 5) p)"));
    // The planner kept from sorting for the distinct rows (it hashes them): only the statement's
    // own order gives the list its order.
    banco().exec(QStringLiteral("SET LOCAL enable_sort = off"));
    EXPECT_EQ(ClassificacoesNota(banco(), EtiquetaPrograma::Prg7889, 99002),
              (QStringList{QStringLiteral("A9-0210.11.00"), QStringLiteral("C2-0202.30.00"), QStringLiteral("C2-0206.10.00"),
                           QStringLiteral("M4-0207.14.00"), QStringLiteral("Z7-0203.29.00")}));
}

// The names of companies 2 and 6 from the settings, an empty one leaving the legal name.
TEST(LinhaProdutor, TheSettingsNameForItsCompanyElseTheLegalNameAndNothingWithoutASif)
{
    const test::ConfiguracaoDaVez configuracao({{QStringLiteral("nota_saida_duvesca/razao_social_empresa_2"), QStringLiteral("FRIGORIFICO DOIS LTDA")},
                                                {QStringLiteral("nota_saida_duvesca/razao_social_empresa_6"), QString()}});
    const NomesProdutor nomes = NomesProdutor::LeConfiguracao(QStringLiteral("nota_saida_duvesca"), {2, 6});
    const struct {
        QVariant empresa;
        const char* sif;
        const char* linha;
    } casos[] = {
        {2, "1234", "MERCADORIA PRODUZIDA POR FRIGORIFICO DOIS LTDA SIF 1234"},
        {6, "66", "MERCADORIA PRODUZIDA POR EMPRESA DA NOTA SA SIF 66"},
        {4, "4321", "MERCADORIA PRODUZIDA POR EMPRESA DA NOTA SA SIF 4321"},
        {2, "", ""},
        {2, "  ", ""},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LinhaProdutor(nomes, c.empresa, QStringLiteral("EMPRESA DA NOTA SA"), QString::fromUtf8(c.sif)),
                  QString::fromUtf8(c.linha)) << c.empresa.toInt() << " " << c.sif;
}

TEST_F(ListasNotaTest, TheDriverOfTheLoadOrNoneWhenTheLoadHasNoDriver)
{
    banco().exec(QStringLiteral("INSERT INTO tulva_rh.funcionario (codigo_funcionario, nome) VALUES (9901, 'JOSE DA SILVA'), (9902, NULL)"));
    banco().exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.romaneio (sequencial_romaneio, codigo_motorista)
        VALUES (99001, 9901), (99002, NULL), (99003, 9999), (99004, 9902))"));
    EXPECT_EQ(MotoristaCarga(banco(), EtiquetaPrograma::Prg7780, 99001), QStringLiteral("JOSE DA SILVA"));
    EXPECT_EQ(MotoristaCarga(banco(), EtiquetaPrograma::Prg7780, 99002), std::nullopt);
    EXPECT_EQ(MotoristaCarga(banco(), EtiquetaPrograma::Prg7780, 99003), std::nullopt);
    EXPECT_EQ(MotoristaCarga(banco(), EtiquetaPrograma::Prg7780, 99004), QString());
    EXPECT_EQ(MotoristaCarga(banco(), EtiquetaPrograma::Prg7780, 99005), std::nullopt);
    EXPECT_EQ(MotoristaCarga(banco(), EtiquetaPrograma::Prg7780, QVariant()), std::nullopt);
}

} // namespace

// The computed pauta: the reference base, the difference to the row's total, the reduced base and
// the ICMS; a missing reduction or rate makes both 0.
TEST(PautaCalculada, TheIcmsOnTheReducedDifferenceAndNoneWithoutAReductionOrRate)
{
    const struct {
        const char* nome;
        std::optional<double> reducao;
        std::optional<double> aliquota;
        CalculoPauta esperado;
    } casos[] = {
        {"reduction 20, rate 12", 20.0, 12.0, {1250, 250, 200, 24}},
        {"no group item", std::nullopt, std::nullopt, {1250, 250, 250, 0}},
        {"a Null rate", 20.0, std::nullopt, {1250, 250, 250, 0}},
        {"a Null reduction", std::nullopt, 12.0, {1250, 250, 250, 0}},
    };
    for (const auto& c : casos) {
        // 10,00 sold, the reference price 12,50, 100 kg, the row's total 1.000,00.
        const CalculoPauta r = CalculaPauta(100, 12.5, 1000, c.reducao, c.aliquota);
        EXPECT_DOUBLE_EQ(r.base, c.esperado.base) << c.nome;
        EXPECT_DOUBLE_EQ(r.diferenca, c.esperado.diferenca) << c.nome;
        EXPECT_DOUBLE_EQ(r.baseReduzida, c.esperado.baseReduzida) << c.nome;
        EXPECT_DOUBLE_EQ(r.icms, c.esperado.icms) << c.nome;
    }
}

// The rows priced below their reference price under the heading printed once, the reduced base
// and the ICMS each ending under its heading word, neither covering the other; rows past the last
// line are left out.
TEST(PautaCalculada, TheRowsUnderTheHeadingBothValuesReadableUpToTheLastLine)
{
    test::BibliotecaConectada biblioteca;
    platform::Query itens{frame::DataModule_Library->Data_Base};
    itens.setSql(QStringLiteral(R"(
        SELECT * FROM (VALUES (1, 7001, 7001, 10.00, 100, 1000.00), (2, NULL, NULL, 0, 0, 15.00),
                              (3, 7002, 7002, 10.00, 100, 1000.00), (4, 7003, 7003, 12.50, 10, 125.00),
                              (5, 7004, 7004, 1.00, 1000, 1000.00), (6, 7001, 7001, 10.00, 100, 1000.00))
               AS t(ordem, codigo_produto, sequencial_produto, valor_unitario, peso_liquido, total_item)
         ORDER BY ordem)"));
    itens.open();
    // 7003 sold at its reference price; 7004 with a base of 8.750,00 and no reduction.
    const QHash<double, double> precos{{7001, 12.5}, {7002, 12.5}, {7003, 12.5}, {7004, 9.75}};
    const QHash<double, ReducaoPauta> reducoes{{7001, {20.0, 12.0}}, {7002, {std::nullopt, 12.0}}, {7004, {0.0, 12.0}}};
    int ultima = 0;
    const platform::MatrixPage pagina = Pagina([&](platform::MatrixPrinter& p) {
        ultima = ImprimePautaCalculada(p, itens, precos, reducoes, GradePautaCalculada{.linhaCabecalho = 52, .ultimaLinha = 55});
    });
    EXPECT_EQ(ultima, 55);
    const QString cabecalho = QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS");
    EXPECT_EQ(TextoEm(pagina, 52, 2), cabecalho);
    const struct { int linha; const char* produto; const char* base; const char* icms; } linhas[] = {
        {53, "   7001", "200,00", "24,00"}, {54, "   7002", "250,00", "0,00"}, {55, "   7004", "8.750,00", "1.050,00"},
    };
    const int fimBase = 2 + int(cabecalho.indexOf(QStringLiteral("Calculo"))) + 6;
    const int fimIcms = 2 + int(cabecalho.indexOf(QStringLiteral("ICMS"))) + 3;
    EXPECT_EQ(fimBase, 39);
    EXPECT_EQ(fimIcms, 46);
    for (const auto& l : linhas) {
        EXPECT_EQ(TextoEm(pagina, l.linha, 16), QString::fromUtf8(l.produto)) << l.linha;
        EXPECT_EQ(TextoEm(pagina, l.linha, 28), QString::fromUtf8(l.base).rightJustified(12)) << l.linha;
        const QString icms = QString::fromUtf8(l.icms);
        EXPECT_EQ(TextoEm(pagina, l.linha, std::max(fimIcms + 1 - int(icms.size()), fimBase + 2)), icms) << l.linha;
    }
    // The heading, three rows of three fields: the text row, the row at its reference price and
    // the row past the last line print nothing.
    EXPECT_EQ(pagina.texts.size(), 1u + 9u);
    itens.close();
}

// The group items' reductions and rates of a note's products, its order's category and customer's
// region, in one statement; a product without a group item is not there, a Null stays none.
TEST(PautaCalculada, TheReductionsOfTheNotesProductsByTheOrdersCategoryAndRegion)
{
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    banco.begin();
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('ZZ', 'Teste', 97)
        ON CONFLICT (uf) DO UPDATE SET codigo_regiao_uf = 97)"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, uf) VALUES (97001, 'Cliente', 'J', 'ZZ'))"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (97001, 'Venda'))"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.produto (sequencial_produto, codigo_produto, descricao, sequencial_grupo_icms)
        VALUES (97001, 97001, 'A', 9701), (97002, 97002, 'B', 9702), (97003, 97003, 'C', 9703), (97004, 97004, 'D', 9701))"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.item_grupo_icms (sequencial_categoria_pedido, sequencial_grupo_icms, codigo_regiao_uf, reducao, aliquota)
        VALUES (97001, 9701, 97, 20, 12), (97001, 9702, 97, NULL, 12), (97001, 9703, 98, 10, 7), (97002, 9703, 97, 10, 7))"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_categoria_pedido)
        VALUES (97001, 97001, 1, 97001, 97001))"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, sequencial_pedido)
        VALUES (97001, 97001, 1, 97001, 97001))"));
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso, valor_unitario)
        VALUES (970011, 97001, 97001, 1, 1, 1), (970012, 97001, 97002, 1, 1, 1), (970013, 97001, 97003, 1, 1, 1),
               (970014, 97001, 97001, 1, 1, 1))"));
    const QHash<double, ReducaoPauta> reducoes = ReducoesPauta(banco, EtiquetaPrograma::Prg6197, 97001);
    EXPECT_EQ(reducoes.size(), 2); // 97003's group item is of another region and another category; 97004 is not on the note
    EXPECT_EQ(reducoes.value(97001).reducao, 20.0);
    EXPECT_EQ(reducoes.value(97001).aliquota, 12.0);
    EXPECT_EQ(reducoes.value(97002).reducao, std::nullopt);
    EXPECT_EQ(reducoes.value(97002).aliquota, 12.0);
    banco.rollback();
}

// The series as the company's parameters hold it, whatever controla_numeracao_nota says (where
// SerieParametros gives "1"); none without parameters or with a Null, and the message naming the
// company by its plain number.
TEST(SerieNota, TheParametersSeriesAsItIsAndNoneForANullOrNoParameters)
{
    test::BibliotecaConectada biblioteca;
    platform::Connection& banco = biblioteca.banco();
    banco.begin();
    banco.exec(QStringLiteral(R"(
        INSERT INTO tulva_ven.parametros (codigo_empresa, serie, controla_numeracao_nota)
        VALUES (97001, '2', 0), (97002, NULL, 1), (97003, '7', 1))"));
    const struct { double empresa; std::optional<QString> serie; const char* parametros; } casos[] = {
        {97001, QStringLiteral("2"), "1"},
        {97002, std::nullopt, ""},
        {97003, QStringLiteral("7"), "7"},
        {97004, std::nullopt, "1"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(SerieInformada(banco, c.empresa, EtiquetaPrograma::Prg6197), c.serie) << c.empresa;
        EXPECT_EQ(SerieParametros(banco, c.empresa), QString::fromUtf8(c.parametros)) << c.empresa;
    }
    banco.rollback();
    EXPECT_EQ(MensagemSemSerie(6.0), QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba "
                                                    "Faturamento, para a empresa 6."));
}
