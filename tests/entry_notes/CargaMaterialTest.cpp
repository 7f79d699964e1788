// The material load's outcomes: missing, blocked, service, batch-controlled, the IVA layout with and
// without parameters, the bulletin's names, the stockroom proposed or missing, the automatic discount.
#include "entry_notes/items/CargaMaterial.h"

#include <gtest/gtest.h>

using namespace tulva::entry_notes::items;

namespace {

// A material the load accepts without refusal or warning. It is returned by value, so each test or
// table row can change its own copy freely. Many expected values elsewhere come straight from
// here, so changing a field means rechecking those expectations.
MaterialLido Estoque()
{
    MaterialLido m;
    m.existe = true;
    m.codigo = QStringLiteral("1001");
    m.situacao = QStringLiteral("D");
    m.nome = QStringLiteral("PARAFUSO SEXTAVADO");
    m.codigoUnidade = QStringLiteral("UN");
    m.descricaoUnidade = QStringLiteral("UNIDADE");
    m.destacaIpiBaseIcms = 0;
    m.idClassificacaoFiscal = 7;
    m.codigoNcm = 73181500;
    m.ncm = QStringLiteral("73181500");
    m.unidadeCompra = QStringLiteral("CX");
    // The material's own stockroom (3) and the lowest active one (2) differ, so the number written
    // to CODIGO_ALMOXARIFADO shows which of them the load chose.
    m.almoxarifadoMaterial = 3;
    m.almoxarifadoMaterialDaEmpresa = true;
    m.menorAlmoxarifadoAtivo = 2;
    m.utilizaLoteValidade = QStringLiteral("N");
    m.tipoMaterial = QStringLiteral("E");
    return m;
}

// Context for a new item in a company whose country code does not lead to the IVA layout. The
// fields left unset count too: the purchase unit is expected to be written, which needs
// unidadeItemNula to be true by default.
ContextoCarga Novo()
{
    ContextoCarga c;
    c.codigoPaisEmpresa = 1058;
    c.itemNovo = true;
    return c;
}

TEST(CargaMaterial, AStockMaterialWritesItsDataUnitAndStockroom)
{
    const ResultadoCarga r = CarregaMaterial(Estoque(), Novo());
    // The refusal is asserted first because a refused load carries no values worth checking, so
    // the test stops here.
    ASSERT_FALSE(r.recusa);
    EXPECT_FALSE(r.bloqueado);
    EXPECT_FALSE(r.erroIva);
    EXPECT_EQ(r.valor("NOME_MATERIAL").toString(), u"PARAFUSO SEXTAVADO");
    EXPECT_EQ(r.valor("UNIDADE_ENTRADA").toString(), u"UN");
    EXPECT_EQ(r.valor("DESC_UNIDADE_ENTRADA").toString(), u"UNIDADE");
    EXPECT_EQ(r.valor("NCM").toString(), u"73181500");
    EXPECT_EQ(r.valor("ID_CLASSIFICACAO_FISCAL").toInt(), 7);
    EXPECT_EQ(r.valor("POSSUI_COMPOSICAO").toInt(), 0);
    EXPECT_EQ(r.formatoCaixas, u",0");
    // Two units are in play: the entry unit comes from codigoUnidade (UN), while this field comes
    // from unidadeCompra (CX).
    EXPECT_EQ(r.valor("CODIGO_UNIDADE_MEDIDA").toString(), u"CX");
    EXPECT_EQ(r.valor("CODIGO_ALMOXARIFADO").toLongLong(), 3);
    EXPECT_TRUE(r.saidaAlmoxarifado);
    EXPECT_TRUE(r.reabreUnidades);
    // abaLote and tipoAplicacaoHabilitado are optional, and an empty optional does not equal
    // false. These checks therefore demand that the load took a decision, not merely that nothing
    // was switched on.
    EXPECT_EQ(r.abaLote, false);
    EXPECT_EQ(r.tipoAplicacaoHabilitado, true);
    EXPECT_FALSE(r.escreve("APLICACAO_DIRETA"));
    EXPECT_FALSE(r.ivaTravado);
    EXPECT_FALSE(r.escreve("CODIGO_NATUREZA_OPERACAO"));
}

TEST(CargaMaterial, OutcomesByKindOfMaterial)
{
    // Each row changes the baseline through prepara and lists what must follow. An empty lote or
    // aplicacaoHabilitada means the load must leave that state undecided; an empty almoxarifado or
    // aplicacao means the field must not be written.
    const struct {
        const char* caso;
        // A plain function pointer accepts only lambdas without captures, so a row can act only
        // through its two parameters.
        void (*prepara)(MaterialLido&, ContextoCarga&);
        bool recusa;
        bool bloqueado;
        std::optional<bool> lote;
        std::optional<bool> aplicacaoHabilitada;
        QVariant almoxarifado;
        QVariant aplicacao;
    } casos[] = {
        {"missing", [](MaterialLido& m, ContextoCarga&) { m.existe = false; }, true, false, {}, {}, {}, {}},
        {"blocked is accepted after its message", [](MaterialLido& m, ContextoCarga&) { m.situacao = "B"; }, false,
         true, false, true, 3, {}},
        {"service switches direct application on and locks it",
         [](MaterialLido& m, ContextoCarga&) { m.tipoMaterial = "S"; }, false, false, false, false, 3, 1},
        {"service on an existing item", [](MaterialLido& m, ContextoCarga& c) { m.tipoMaterial = "S"; c.itemNovo = false; },
         false, false, false, false, {}, 1},
        {"batch-controlled", [](MaterialLido& m, ContextoCarga&) { m.utilizaLoteValidade = "S"; }, false, false, true,
         true, 3, {}},
        {"batch flag untouched on a transfer",
         [](MaterialLido& m, ContextoCarga& c) { m.utilizaLoteValidade = "S"; c.transferencia = 1; }, false, false, {}, {},
         3, {}},
        {"direct application already on", [](MaterialLido&, ContextoCarga& c) { c.aplicacaoDiretaItem = 1; }, false,
         false, false, false, 3, {}},
        {"stockroom outside the company: lowest active",
         [](MaterialLido& m, ContextoCarga&) { m.almoxarifadoMaterialDaEmpresa = false; }, false, false, false, true, 2, {}},
        {"no active stockroom: the material's own",
         [](MaterialLido& m, ContextoCarga&) {
             // The last fallback in choosing a stockroom: the material's own if it belongs to the
             // company, else the lowest active, else the material's own after all. Here the first
             // two fail, so 3 is expected again.
             m.almoxarifadoMaterialDaEmpresa = false;
             m.menorAlmoxarifadoAtivo.reset();
         },
         false, false, false, true, 3, {}},
        {"no stockroom at all",
         [](MaterialLido& m, ContextoCarga&) {
             m.almoxarifadoMaterial.reset();
             m.menorAlmoxarifadoAtivo.reset();
         },
         true, false, {}, {}, {}, {}},
        {"no stockroom asked of an existing item",
         [](MaterialLido& m, ContextoCarga& c) {
             // Same missing stockrooms as the row before, but the item already exists, so the load
             // is accepted and no stockroom is written.
             m.almoxarifadoMaterial.reset();
             m.menorAlmoxarifadoAtivo.reset();
             c.itemNovo = false;
         },
         false, false, false, true, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Material and context are rebuilt for every row, so one row's changes cannot reach the
        // next.
        MaterialLido m = Estoque();
        ContextoCarga ctx = Novo();
        c.prepara(m, ctx);
        const ResultadoCarga r = CarregaMaterial(m, ctx);
        EXPECT_EQ(r.recusa.has_value(), c.recusa);
        // Either refusal message is accepted here; the one for a missing material is pinned down
        // after the loop. The remaining columns say nothing about a refused row, hence the
        // continue.
        if (c.recusa) {
            EXPECT_TRUE(*r.recusa == QString::fromUtf8(MsgMaterialNaoCadastrado) ||
                        *r.recusa == QString::fromUtf8(MsgSemAlmoxarifado));
            EXPECT_FALSE(r.escreve("CODIGO_ALMOXARIFADO"));
            EXPECT_FALSE(r.escreve("UTILIZA_LOTE_VALIDADE"));
            continue;
        }
        EXPECT_EQ(r.bloqueado, c.bloqueado);
        EXPECT_EQ(r.abaLote, c.lote);
        EXPECT_EQ(r.tipoAplicacaoHabilitado, c.aplicacaoHabilitada);
        // The table holds plain ints, so the expected value is widened to long long first. An
        // empty cell becomes an invalid QVariant, which valor must return for an unwritten field.
        EXPECT_EQ(r.valor("CODIGO_ALMOXARIFADO"), c.almoxarifado.isValid() ? QVariant(c.almoxarifado.toLongLong()) : QVariant());
        EXPECT_EQ(r.valor("APLICACAO_DIRETA"), c.aplicacao);
    }
    // A default-constructed material must count as not registered, so existe has to start out
    // false.
    MaterialLido semMaterial;
    EXPECT_EQ(*CarregaMaterial(semMaterial, Novo()).recusa, QString::fromUtf8(MsgMaterialNaoCadastrado));
}

TEST(CargaMaterial, IvaLayoutCopiesParametersOrWarnsAndContinues)
{
    ContextoCarga c = Novo();
    // The country code selects the IVA layout: 5860 takes it, while the 1058 set by Novo does not.
    c.codigoPaisEmpresa = 5860;
    MaterialLido m = Estoque();
    // Initialisation is by position: operation nature, tax situation, inciso, caixa, ICMS. The
    // middle three are all strings, so reordering them in the struct would still compile and only
    // the checks below would notice.
    m.iva = ParametrosIva{5102, QStringLiteral("12"), QStringLiteral("B"), QStringLiteral("3"), 10.0};
    ResultadoCarga r = CarregaMaterial(m, c);
    EXPECT_TRUE(r.ivaTravado);
    EXPECT_FALSE(r.erroIva);
    EXPECT_EQ(r.valor("CODIGO_NATUREZA_OPERACAO").toLongLong(), 5102);
    EXPECT_EQ(r.valor("CODIGO_SITUACAO_TRIBUTARIA").toString(), u"12");
    EXPECT_EQ(r.valor("IVA_INCISO").toString(), u"B");
    EXPECT_EQ(r.valor("IVA_CAIXA").toString(), u"3");
    EXPECT_EQ(r.valor("ICMS").toDouble(), 10.0);

    // Without parameters the result carries erroIva but no recusa: nothing is locked or copied,
    // and the stockroom is still written.
    m.iva.reset();
    r = CarregaMaterial(m, c);
    EXPECT_FALSE(r.ivaTravado);
    EXPECT_FALSE(r.recusa);
    ASSERT_TRUE(r.erroIva);
    EXPECT_EQ(*r.erroIva, QStringLiteral("ATENÇÃO! \rO Produto informado 1001 - PARAFUSO SEXTAVADO\r não possui "
                                         "Parametros IVA cadastrado para o mesmo! Por favor, verifique!"));
    EXPECT_EQ(r.valor("CODIGO_ALMOXARIFADO").toLongLong(), 3); // the load goes on
    EXPECT_FALSE(r.escreve("CODIGO_NATUREZA_OPERACAO"));
}

TEST(CargaMaterial, NameUnitCompositionAndDiscount)
{
    // The same material and context are changed step by step to the end of this test, so each
    // check depends on the changes above it and the order matters.
    MaterialLido m = Estoque();
    m.descricaoExportacao = QStringLiteral("BONE-IN BEEF");
    m.descricaoFaturamento = QStringLiteral("CARNE COM OSSO");
    ContextoCarga c = Novo();
    EXPECT_EQ(CarregaMaterial(m, c).valor("NOME_MATERIAL").toString(), u"PARAFUSO SEXTAVADO");
    c.possuiBoletim = true;
    EXPECT_EQ(CarregaMaterial(m, c).valor("NOME_MATERIAL").toString(), u"BONE-IN BEEF");
    // With the bulletin on, the export description wins and the invoicing one is used once that is
    // empty. Without the bulletin both were ignored.
    m.descricaoExportacao.clear();
    EXPECT_EQ(CarregaMaterial(m, c).valor("NOME_MATERIAL").toString(), u"CARNE COM OSSO");

    // A unit already on the item stays; a failed purchase-unit function writes nothing.
    c.unidadeItemNula = false;
    EXPECT_FALSE(CarregaMaterial(m, c).escreve("CODIGO_UNIDADE_MEDIDA"));
    // The item's unit is null again, so only the empty unidadeCompra can hold back the write.
    c.unidadeItemNula = true;
    m.unidadeCompra.reset();
    EXPECT_FALSE(CarregaMaterial(m, c).escreve("CODIGO_UNIDADE_MEDIDA"));

    m.possuiComposicao = true;
    EXPECT_EQ(CarregaMaterial(m, c).formatoCaixas, u",0.00");
    EXPECT_EQ(CarregaMaterial(m, c).valor("POSSUI_COMPOSICAO").toInt(), 1);

    m.possuiParametroDesconto = true;
    m.descontoAutomaticoCusto = 1;
    m.percentualDescontoCusto = 4.5;
    EXPECT_EQ(CarregaMaterial(m, c).valor("PERCENTUAL_DESCONTO").toDouble(), 4.5);
    m.substituicaoPisCofins = 1;
    EXPECT_EQ(CarregaMaterial(m, c).valor("PERCENTUAL_DESCONTO").toDouble(), 0.0);
    m.descontoAutomaticoCusto = 0;
    EXPECT_FALSE(CarregaMaterial(m, c).escreve("PERCENTUAL_DESCONTO"));
    // The automatic discount is switched back on, so the existing item is the only reason left for
    // not writing the percentage.
    m.descontoAutomaticoCusto = 1;
    c.itemNovo = false;
    EXPECT_FALSE(CarregaMaterial(m, c).escreve("PERCENTUAL_DESCONTO"));
}

TEST(CargaMaterial, SupplierCodeGivesTheMaterialAndRunsTheSameLoad)
{
    const MaterialFornecedorLido lido{QStringLiteral("1001"), QStringLiteral("PARAFUSO SEXTAVADO")};
    ResultadoCodigoFornecedor r = SaidaCodigoFornecedor(QStringLiteral("FX-77"), lido, false);
    EXPECT_FALSE(r.erro);
    EXPECT_TRUE(r.carregaMaterial);
    // The size is asserted before indexing. The pairs are checked by position: the material's code
    // second, the typed supplier code last.
    ASSERT_EQ(r.valores.size(), 3u);
    EXPECT_EQ(r.valores[1].first, u"CODIGO_MATERIAL");
    EXPECT_EQ(r.valores[1].second.toString(), u"1001");
    EXPECT_EQ(r.valores[2].second.toString(), u"FX-77");

    // An existing item keeps its material; only the supplier's code is stored.
    r = SaidaCodigoFornecedor(QStringLiteral("FX-77"), lido, true);
    EXPECT_FALSE(r.carregaMaterial);
    ASSERT_EQ(r.valores.size(), 1u);
    EXPECT_EQ(r.valores[0].first, u"CODIGO_MATERIAL_FORNECEDOR");

    // An unregistered code is stored as typed after its message.
    r = SaidaCodigoFornecedor(QStringLiteral("XX-1"), std::nullopt, false);
    ASSERT_TRUE(r.erro);
    EXPECT_EQ(*r.erro, QString::fromUtf8(MsgMaterialFornecedorNaoCadastrado));
    EXPECT_FALSE(r.carregaMaterial);
    ASSERT_EQ(r.valores.size(), 1u);
    EXPECT_EQ(r.valores[0].second.toString(), u"XX-1");

    // With no code typed nothing is written, even though a material is passed in.
    EXPECT_TRUE(SaidaCodigoFornecedor(QString(), lido, false).valores.empty());
}

} // namespace
