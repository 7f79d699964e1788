// The checks before a manual-note item is stored, as one table, without a database.
#include "manual_notes/ChecagemItemNotaAvulsa.h"

#include <gtest/gtest.h>

#include <functional>

namespace tulva::manual_notes {
namespace {

// A product item that passes every check: CST, IPI CST, a nature of the company's own state,
// PIS/COFINS 01 typed on the regular page.
ItemParaGravar ItemValido()
{
    ItemParaGravar i;
    i.metodoPisCofins = QStringLiteral("METODO_A");
    i.quantidade = 2;
    i.icms = 12;
    i.codigoProduto = QStringLiteral("1001");
    i.codigoNaturezaOperacao = 5101;
    i.codigoNaturezaOperacaoAnterior = 5101;
    i.situacaoPis = QStringLiteral("01");
    i.descricaoSituacaoIcms = QStringLiteral("Tributada integralmente");
    i.descricaoSituacaoIpi = QStringLiteral("Saída tributada");
    i.naturezaEncontrada = true;
    i.tipoNatureza = QStringLiteral("DE");
    i.nomeNatureza = QStringLiteral("VENDA");
    i.ufEmpresa = i.ufNota = QStringLiteral("MS");
    i.situacaoPisEncontrada = true;
    i.descricaoSituacaoPis = QStringLiteral("Operação tributável");
    return i;
}

TEST(ChecagemItemNotaAvulsa, RecusasEmUmaTabela)
{
    const struct {
        const char* nome;
        std::function<void(ItemParaGravar&)> prepara;
        const char* passo;
        const char* texto;
        const char* aba;
        const char* campo;
    } casos[] = {
        {"diferimento acima de 100", [](auto& i) { i.icmsDiferido = 100.01; }, "Diferimento",
         "Atenção! Porcentagem de ICMS Diferido não pode ser maior 100%. Por favor verifique!", "", ""},
        {"diferimento abaixo de 0", [](auto& i) { i.icmsDiferido = -0.01; }, "Diferimento",
         "Atenção! Porcentagem de ICMS Diferido não pode ser Menor que 0(zero)%. Por favor verifique!", "", ""},
        {"CST do ICMS na pagina de impostos", [](auto& i) { i.descricaoSituacaoIcms.clear(); }, "SituacaoIcms",
         "Situação tributária do ICMS não informada ou inválida!", "tsImpostos", "edtSituacaoTributaria"},
        {"rubro na pagina do IVA", [](auto& i) { i.descricaoSituacaoIcms.clear(); i.tsImpostosVisivel = false; i.tsIvaVisivel = true; },
         "SituacaoIcms", "Rubro não informado ou inválido!", "tsIVA", "edtRubro"},
        {"CST do ICMS na pagina do complemento", [](auto& i) { i.descricaoSituacaoIcms.clear(); i.tsImpostosVisivel = false; },
         "SituacaoIcms", "Situação tributária do ICMS não informada ou inválida!", "tsICMS", "edtSituacaoTributariaComplemento"},
        {"CST do IPI", [](auto& i) { i.descricaoSituacaoIpi.clear(); }, "SituacaoIpi",
         "Situação tributária do IPI não informada ou inválida!", "tsIPI", "edtSituacaoIpi"},
        {"natureza inexistente", [](auto& i) { i.naturezaEncontrada = false; }, "Natureza", "Natureza de Operação inexistente !",
         "tsImpostos", "edtCfop"},
        {"natureza de fora no proprio estado", [](auto& i) { i.tipoNatureza = QStringLiteral("FE"); }, "Natureza",
         "Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!", "tsImpostos", "edtCfop"},
        {"exportacao sem natureza EI", [](auto& i) { i.ufNota = QStringLiteral("EX"); i.tipoNatureza = QStringLiteral("FE"); }, "Natureza",
         "Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !", "tsImpostos", "edtCfop"},
        {"outro estado sem natureza FE, no complemento",
         [](auto& i) { i.ufNota = QStringLiteral("SP"); i.tsImpostosVisivel = false; }, "Natureza",
         "Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!", "TabSheetComplemento", "edtCfopComplemento"},
        {"objeto de custo inativo", [](auto& i) { i.controlePatrimonial = 1; i.codigoObjetoCustoBem = 12; }, "Patrimonio",
         "Objeto de Custo não está ativo! ", "", ""},
        {"baixa de transferencia", [](auto& i) { i.controlePatrimonial = 1; i.operacaoControlePatrimonial = QStringLiteral("T");
                                                  i.idTipoBaixaBem = 3; }, "Patrimonio",
         "É necessário informar um Tipo de Baixa de Transferência! ", "", ""},
        {"produto invalido, sem mensagem", [](auto& i) { i.produtoValido = [] { return false; }; }, "Produto", "", "", ""},
        {"PIS/COFINS nao cadastrada", [](auto& i) { i.situacaoPisEncontrada = false; }, "PisCofins",
         "Situação Tributária do PIS/COFINS não cadastrada!", "", "edtSituacaoPisCofins"},
        {"COFINS diferente do PIS no complemento",
         [](auto& i) { i.tsImpostosVisivel = false; i.situacaoCofins = QStringLiteral("06"); }, "PisCofins",
         "Situação Tributário da COFINS deve ser igual a Situação Tributária do PIS!", "", "edtSituacaoCofinsComplemento"},
        {"PIS/COFINS vazia fora do METODO_B", [](auto& i) { i.situacaoPis.clear(); }, "PisCofins",
         "É necessário informar a situação tributária de PIS/COFINS!", "", "edtSituacaoPisCofins"},
        {"combustivel sem ANP", [](auto& i) { i.cfopCombustivel = 1; i.codigoProdutoAnp = 0; }, "Combustivel",
         "A natureza de operação informada é de notas fiscais de combustível e o produto informado não possui um código ANP "
         "cadastrado. Por favor verifique!", "tsImpostos", "edtCfop"},
        {"almoxarifado sem estoque", [](auto& i) { i.codigoAlmoxarifado = 7; }, "Almoxarifado",
         "Almoxarifado não cadastrado para este material, verifique o cadastro de Materiais na Aba Estoque.", "", ""},
        {"mais bens que a quantidade", [](auto& i) { i.controlePatrimonial = 1; i.objetoCustoAtivo = true; i.bens = 3; },
         "QuantidadeBens", "A quantidade de bens não pode ser maior que a quantidade total de itens!", "tsPatrimonio", "edtQuantidade"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        auto item = ItemValido();
        c.prepara(item);
        const ChecagemItem r = ChecaItem(item);
        ASSERT_TRUE(r.recusa);
        EXPECT_EQ(r.passoRecusado, QString::fromLatin1(c.passo));
        EXPECT_EQ(r.recusa->texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(r.recusa->aba, QString::fromLatin1(c.aba));
        EXPECT_EQ(r.recusa->campo, QString::fromLatin1(c.campo));
    }
    // The deferral's box is an error titled "Atenção".
    auto item = ItemValido();
    item.icmsDiferido = 101;
    const auto r = ChecaItem(item);
    EXPECT_EQ(r.recusa->tipo, QMessageBox::Critical);
    EXPECT_EQ(r.recusa->titulo, QStringLiteral("Atenção"));
}

// The product's check shows its own message and moves the focus: it runs only when its step is
// reached, never after an earlier refusal nor on an electronic-service note.
TEST(ChecagemItemNotaAvulsa, ProdutoVerificadoSoEmSeuPasso)
{
    int chamadas = 0;
    const auto conta = [&chamadas] { ++chamadas; return false; };
    auto item = ItemValido();
    item.produtoValido = conta;
    item.icmsDiferido = 150;
    EXPECT_EQ(ChecaItem(item).passoRecusado, QStringLiteral("Diferimento"));
    item = ItemValido();
    item.produtoValido = conta;
    item.notaServicoEletronica = true;
    EXPECT_FALSE(ChecaItem(item).recusa);
    EXPECT_EQ(chamadas, 0);
    item = ItemValido();
    item.produtoValido = conta;
    EXPECT_EQ(ChecaItem(item).passoRecusado, QStringLiteral("Produto"));
    EXPECT_EQ(chamadas, 1);
}

TEST(ChecagemItemNotaAvulsa, ValoresCompletados)
{
    auto item = ItemValido();
    item.valorIcmsInterUfRem = -1;
    item.valorCombatePobreza = -0.5;
    item.valorIcmsInterUfDestino = 4;
    item.precoPauta = 12.5;
    auto r = ChecaItem(item);
    ASSERT_FALSE(r.recusa);
    EXPECT_EQ(*r.descricaoNatureza, QStringLiteral("VENDA"));
    EXPECT_EQ(*r.situacaoCofins, QStringLiteral("01")); // the regular page's one situation for both
    EXPECT_EQ(*r.descricaoSituacaoPis, QStringLiteral("Operação tributável"));
    EXPECT_EQ(*r.valorUnitarioPauta, QVariant(12.5)); // a Null guide price takes the table's
    EXPECT_EQ(*r.valorIcmsInterUfRem, 0);
    EXPECT_EQ(*r.valorCombatePobreza, 0);
    EXPECT_FALSE(r.valorIcmsInterUfDestino);
    EXPECT_EQ(*r.aliquotaIcmsNfe, 12);
    EXPECT_FALSE(r.recalculaOperacaoStDief);
    EXPECT_FALSE(r.tipo);

    // A typed guide price stays; none in the table gives 0.
    item.valorUnitarioPauta = 9.0;
    EXPECT_FALSE(ChecaItem(item).valorUnitarioPauta);
    item.precoPauta.reset();
    EXPECT_EQ(*ChecaItem(item).valorUnitarioPauta, QVariant(0.0));

    // METODO_B on the regular page fills an empty situation from its rules; an unknown one asks
    // them before the refusal.
    item.metodoPisCofins = QStringLiteral("METODO_B");
    item.situacaoPis.clear();
    r = ChecaItem(item);
    EXPECT_FALSE(r.recusa);
    EXPECT_TRUE(r.parametrosMetodoB);
    item.situacaoPis = QStringLiteral("99");
    item.situacaoPisEncontrada = false;
    r = ChecaItem(item);
    EXPECT_TRUE(r.recusa);
    EXPECT_TRUE(r.parametrosMetodoB);

    // Fuel with its ANP code: the product's code and the note's state as the consumption's.
    item = ItemValido();
    item.cfopCombustivel = 1;
    item.codigoProdutoAnp = 210203001;
    item.descricaoProdutoAnp = QStringLiteral("GLP");
    r = ChecaItem(item);
    EXPECT_EQ(*r.codigoProdutoAnp, QVariant(210203001));
    EXPECT_EQ(*r.ufConsumo, QStringLiteral("MS"));

    // A changed CFOP with the ST operation as it was asks for it again (Null counting as 0).
    item = ItemValido();
    item.codigoNaturezaOperacao = 5405;
    item.operacaoStDief = QVariant();
    item.operacaoStDiefAnterior = 0;
    EXPECT_TRUE(ChecaItem(item).recalculaOperacaoStDief);
    item.operacaoStDief = 3;
    EXPECT_FALSE(ChecaItem(item).recalculaOperacaoStDief);

    // An electronic service note is a service and skips the product checks; so does a post made
    // without the window, which only completes the values.
    item = ItemValido();
    item.notaServicoEletronica = true;
    item.descricaoSituacaoIcms.clear();
    item.icmsDiferido = 200;
    r = ChecaItem(item);
    EXPECT_FALSE(r.recusa);
    EXPECT_EQ(*r.tipo, QStringLiteral("S"));
    item = ItemValido();
    item.janelaVisivel = false;
    item.descricaoSituacaoIcms.clear();
    item.valorCombatePobreza = -3;
    r = ChecaItem(item);
    EXPECT_FALSE(r.recusa);
    EXPECT_EQ(*r.valorCombatePobreza, 0);
    // Assets up to the quantity pass.
    item = ItemValido();
    item.controlePatrimonial = 1;
    item.objetoCustoAtivo = true;
    item.bens = 2;
    EXPECT_FALSE(ChecaItem(item).recusa);
}

} // namespace
} // namespace tulva::manual_notes
