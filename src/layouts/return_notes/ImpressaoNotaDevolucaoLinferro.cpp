// The Linferro and Urtanel return-note forms: their items query and a return on the kit's
// continuation pages.
#include "layouts/return_notes/ImpressaoNotaDevolucaoLinferro.h"

#include "frame/Rotinas.h"
#include "frame/Texto.h"
#include "layouts/base/Continuacao.h"
#include "layouts/base/Formatos.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Connection.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/printing/MatrixPrinter.h"

#include <algorithm>

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// The mask of most money cells in both forms, on items as on footers. The two c-string fillers
// below stand in the footer's cells on a page that continues.
const char* const kValor = "###,###,##0.00";
const char* const kDez = "**********";
const char* const kVinte = "********************";

// The discount and SUFRAMA rows of TextoItensLinferro select NULL as codigo_produto, so a NULL
// code is what tells them from a returned product.
bool TemProduto(const Contexto& x) { return !x.linha.field(u"CODIGO_PRODUTO"_s).isNull(); }
// The unit is the issued item's own, or the product's when that is empty. It is trimmed before the
// comparison, so a padded "KG " counts too.
bool Kg(const Contexto& x) { return x.linha.field(u"CODIGO_UNIDADE_MEDIDA"_s).asString().trimmed() == u"KG"; }
// Not the same test as TemProduto: a discount row has no product but carries its value in this
// column and must print it. The SUFRAMA row has NULL here and leaves the cell blank.
bool ComTotal(const Contexto& x) { return !x.linha.field(u"VALOR_TOTAL_PRODUTO"_s).isNull(); }
// Reads TIPO_PESSOA, which the items query does not select, so it belongs only in blocks printed
// with the note's row (header, footer, stub). There it turns the state registration into "ISENTO"
// and lets the gross weight print.
bool Estrangeiro(const Contexto& x) { return x.linha.field(u"TIPO_PESSOA"_s).asString() == u"E"; }

// A product row's description: 27 characters, in "KG" 20, " - " and the pieces; another row's 50.
Conteudo DescricaoLinferro()
{
    return [](const Contexto& x) {
        const QString d = x.linha.field(u"DESCRICAO_PRODUTO"_s).asString();
        if (!TemProduto(x)) return d.left(50);
        if (!Kg(x)) return d.left(27);
        return d.left(20) + u" - "_s + platform::formatFloat(u"00#.###"_s, x.linha.field(u"QUANTIDADE"_s).asFloat());
    };
}

// ---- Linferro

const Bloco kCabecalhoLinferro = {
    {6,  61, padrao,    literal("XX")},
    {6,  70, expandido, mascara("NOTA_ENTRADA", "000000")},
    {11, 2,  comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {11, 28, comp20,    cfop("CODIGO_NATUREZA_OPERACAO")},
    {14, 2,  comp17,    campo("RAZAO_SOCIAL_CLIENTE", corte(94))},
    {14, 53, padrao,    documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {14, 73, padrao,    campo("DATA_EMISSAO")},
    {16, 2,  comp17,    campo("ENDERECO_CLIENTE", corte(77))},
    {16, 49, comp17,    campo("BAIRRO_CLIENTE", corte(23))},
    {16, 62, padrao,    campo("CEP_CLIENTE")},
    {16, 73, padrao,    campo("DATA_ENTRADA")},
    {18, 2,  padrao,    campo("CIDADE_CLIENTE")},
    {18, 38, comp17,    campo("FONE_CLIENTE")},
    {18, 49, padrao,    campo("UF_CLIENTE")},
    {18, 53, padrao,    quando(Estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// Discount and SUFRAMA rows carry 0, not NULL, as quantity, unit price, weight and rate; the
// TemProduto guards keep those zeros off the paper. The cells without a guard are NULL in such
// rows. The rate needs both a product and semSuframa. DescricaoLinferro and the quantity cell use
// the same Kg test and must change together, or a "KG" row would show the weight twice or lose its
// pieces.
const Bloco kItemLinferro = {
    {item, 2,  comp12, quando(TemProduto, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 8,  comp12, DescricaoLinferro()},
    {item, 31, comp12, campo("CODIGO_NATUREZA_OPERACAO", corte(25))},
    {item, 36, comp12, campo("CLASSIFICACAO_FISCAL", corte(4))},
    {item, 40, comp12, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 44, comp12, campo("CODIGO_UNIDADE_MEDIDA", corte(2))},
    {item, 45, comp12, quando(TemProduto, quando(Kg, mascara("PESO", "##,###.000", retRec(12)),
                                                 mascara("QUANTIDADE", "##,###.000", retRec(12))))},
    {item, 55, comp12, quando(TemProduto, mascara("VALOR_UNITARIO", kValor, retRec(9)))},
    {item, 65, comp12, quando(ComTotal, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10)))},
    {item, 76, comp12, quando(TemProduto, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0")))},
};

// Printed once, by Corpo after the last row. It uses rows 47 to 56, the same that
// kFimPaginaLinferro fills with asterisks, so a sheet shows either the figures or the fillers.
// DOCUMENTO_TRANSPORTADORA is no column of the note: Corpo puts it into estado.textos before this
// block prints.
const Bloco kRodapeLinferro = {
    {47, 3,  padrao, mascara("BASE_ICMS", kValor, retRec(10))},
    {47, 20, padrao, mascara("IMPOSTO_ICMS", kValor, retRec(10))},
    {47, 70, padrao, mascara("TOTAL_PRODUTOS", kValor, retRec(10))},
    {49, 3,  padrao, mascara("FRETE", kValor, retRec(10))},
    {49, 36, padrao, mascara("DESPESAS_ACESSORIAS", kValor, retRec(10))},
    {49, 50, padrao, mascara("VALOR_TOTAL_IPI", kValor, retRec(10))},
    {49, 70, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {52, 2,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {52, 50, padrao, campo("TIPO_FRETE")},
    {52, 53, comp12, campo("PLACA_VEICULO")},
    {52, 65, padrao, texto("DOCUMENTO_TRANSPORTADORA")},
    {54, 2,  padrao, campo("ENDERECO_TRANSPORTADORA")},
    {54, 44, padrao, campo("CIDADE_TRANSPORTADORA")},
    {54, 63, padrao, campo("UF_TRANSPORTADORA")},
    {54, 66, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {56, 6,  padrao, campo("QUANTIDADE_VOLUMES")},
    {56, 19, padrao, campo("ESPECIE_VOLUMES")},
    {56, 56, padrao, quando(Estrangeiro, mascara("PESO_BRUTO", "###.00", retRec(10)))},
    {56, 70, padrao, mascara("PESO_LIQUIDO", "###.00", retRec(10))},
};

// Serves twice: as todaPagina of kPaginasLinferro for the pages that continue, and directly from
// Corpo for the last one. Corpo knows it by its address, so both uses must name this same object.
const Bloco kCanhotoLinferro = {
    {69, 24, comp17,    campo("RAZAO_SOCIAL_CLIENTE", corte(60))},
    {69, 57, padrao,    mascara("VALOR_TOTAL", "#0.00", retRec(10))},
    {69, 71, expandido, mascara("NOTA_ENTRADA", "000000")},
};

// A page end: the legal text and the asterisks; the folio and the stub the form adds. The legal
// text on 38: a continued page's carry-over takes 37 from column 8, and on paper two texts on the
// same columns strike over each other.
const Bloco kFimPaginaLinferro = {
    {38, 8,  padrao, literal("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32")},
    {47, 2,  padrao, literal(kDez)}, {47, 20, padrao, literal(kDez)}, {47, 36, padrao, literal(kDez)},
    {47, 50, padrao, literal(kDez)}, {47, 67, padrao, literal(kDez)},
    {49, 2,  padrao, literal(kDez)}, {49, 20, padrao, literal(kDez)}, {49, 36, padrao, literal(kDez)},
    {49, 50, padrao, literal(kDez)}, {49, 67, padrao, literal(kDez)},
    {52, 2,  padrao, literal(kVinte)}, {52, 53, padrao, literal(kDez)}, {52, 67, padrao, literal(kDez)},
    {52, 63, padrao, literal("**")},
    {54, 2,  padrao, literal(kVinte)}, {54, 44, padrao, literal(kVinte)}, {54, 63, padrao, literal("**")},
    {54, 67, padrao, literal(kDez)},
    {56, 2,  padrao, literal("**")}, {56, 15, padrao, literal(kDez)}, {56, 33, padrao, literal(kDez)},
    {56, 44, padrao, literal(kDez)}, {56, 57, padrao, literal(kDez)}, {56, 71, padrao, literal(kDez)},
};

// Each text is 13 letters and 43 dots, 56 characters: from column 8 it ends on 63, before the
// amount at 65 or 66. Both strings must stay above the two page descriptions, which take their
// c_str() while this file's globals are initialized in the order they are written.
const std::string kATransportarTexto = "A TRANSPORTAR" + std::string(43, '.');
const std::string kDeTransporteTexto = "DE TRANSPORTE" + std::string(43, '.');

// Rows from 25, 11 a page on every page (the brought-forward line on 25 of a continued page, its
// rows from 26); the carry-over below the last row.
const DescricaoContinuacao kPaginasLinferro = {
    .capacidade = 11,
    .linhaInicial = 24,
    .linhasATransportar = 1,
    .aTransportar = {kATransportarTexto.c_str(), "##,###,##0.00", 8, 66, 9},
    .deTransporte = {kDeTransporteTexto.c_str(), kValor, 8, 65, 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kFimPaginaLinferro,
    .todaPagina = &kCanhotoLinferro,
    .quebraAposUltima = true,
    .deTransporteTomaLinha = false,
    .aTransportarPorUltimo = true,
};

// ---- Urtanel

const Bloco kCabecalhoUrtanel = {
    {4,  125, padrao, literal("XX")},
    {4,  155, padrao, mascara("NOTA_ENTRADA", "000000")},
    {11, 2,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {11, 62,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {15, 2,   padrao, campo("RAZAO_SOCIAL_CLIENTE")},
    {15, 110, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {15, 151, padrao, campo("DATA_EMISSAO")},
    {17, 2,   padrao, campo("ENDERECO_CLIENTE")},
    {17, 90,  padrao, campo("BAIRRO_CLIENTE")},
    {17, 130, padrao, campo("CEP_CLIENTE")},
    {17, 151, padrao, campo("DATA_ENTRADA")},
    {20, 2,   padrao, campo("CIDADE_CLIENTE")},
    {20, 75,  padrao, campo("FONE_CLIENTE")},
    {20, 103, padrao, campo("UF_CLIENTE")},
    {20, 115, padrao, quando(Estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// This form has a weight column of its own, at 69, so a "KG" row needs no exchange: the quantity
// cell prints QUANTIDADE for every product and the description carries no pieces. The guards have
// the same reason as in kItemLinferro, the zeros of the rows without a product.
const Bloco kItemUrtanel = {
    {item, 1,   padrao, quando(TemProduto, mascara("CODIGO_PRODUTO", "#####", retRec(5)))},
    {item, 11,  padrao, quando(TemProduto, campo("DESCRICAO_PRODUTO", corte(27)), campo("DESCRICAO_PRODUTO", corte(50)))},
    {item, 69,  padrao, quando(TemProduto, mascara("PESO", "##,###.000", retRec(12)))},
    {item, 87,  padrao, campo("CLASSIFICACAO_FISCAL", corte(4))},
    {item, 93,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 100, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(2))},
    {item, 103, padrao, quando(TemProduto, mascara("QUANTIDADE", "##,###.000", retRec(12)))},
    {item, 122, padrao, quando(TemProduto, mascara("VALOR_UNITARIO", kValor, retRec(9)))},
    {item, 145, padrao, quando(ComTotal, mascara("VALOR_TOTAL_PRODUTO", kValor, retRec(10)))},
    {item, 160, padrao, quando(TemProduto, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0")))},
};

const Bloco kRodapeUrtanel = {
    {60, 3,   padrao, mascara("BASE_ICMS", kValor, retRec(10))},
    {60, 40,  padrao, mascara("IMPOSTO_ICMS", kValor, retRec(10))},
    {60, 145, padrao, mascara("TOTAL_PRODUTOS", kValor, retRec(10))},
    {63, 3,   padrao, mascara("FRETE", kValor, retRec(10))},
    {63, 40,  padrao, mascara("DESPESAS_ACESSORIAS", kValor, retRec(10))},
    {63, 110, padrao, mascara("VALOR_TOTAL_IPI", kValor, retRec(10))},
    {63, 145, padrao, mascara("VALOR_TOTAL", kValor, retRec(10))},
    {67, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {67, 89,  padrao, campo("TIPO_FRETE")},
    {67, 105, padrao, campo("PLACA_VEICULO")},
    {67, 135, padrao, texto("DOCUMENTO_TRANSPORTADORA")},
    {69, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {69, 75,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {69, 124, padrao, campo("UF_TRANSPORTADORA")},
    {69, 135, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
    {72, 6,   padrao, campo("QUANTIDADE_VOLUMES")},
    {72, 30,  padrao, campo("ESPECIE_VOLUMES")},
    {72, 90,  padrao, quando(Estrangeiro, mascara("PESO_BRUTO", "###.00", retRec(10)))},
    {72, 150, padrao, mascara("PESO_LIQUIDO", "###.00", retRec(10))},
};

// One row below the folio on 89. Like the Linferro stub it is both todaPagina and the block Corpo
// prints last, and its address is what brings the folio onto a continued page.
const Bloco kCanhotoUrtanel = {{90, 151, padrao, mascara("NOTA_ENTRADA", "000000")}};

// The fillers also cover form cells for which kRodapeUrtanel has no value, such as (60, 77) and
// (60, 115). There is no legal text here, unlike the Linferro page end.
const Bloco kFimPaginaUrtanel = {
    {60, 3,   padrao, literal(kDez)}, {60, 40, padrao, literal(kDez)}, {60, 77, padrao, literal(kDez)},
    {60, 115, padrao, literal(kDez)}, {60, 145, padrao, literal(kDez)},
    {63, 3,   padrao, literal(kDez)}, {63, 40, padrao, literal(kDez)}, {63, 77, padrao, literal(kDez)},
    {63, 115, padrao, literal(kDez)}, {63, 145, padrao, literal(kDez)},
    {67, 3,   padrao, literal(kVinte)}, {67, 89, padrao, literal("**")}, {67, 124, padrao, literal("**")},
    {67, 105, padrao, literal(kDez)}, {67, 135, padrao, literal(kDez)},
    {69, 3,   padrao, literal(kVinte)}, {69, 75, padrao, literal(kVinte)}, {69, 124, padrao, literal("**")},
    {69, 135, padrao, literal(kDez)},
    {72, 3,   padrao, literal("**")}, {72, 30, padrao, literal(kDez)}, {72, 45, padrao, literal(kDez)},
    {72, 75,  padrao, literal(kDez)}, {72, 105, padrao, literal(kDez)}, {72, 150, padrao, literal(kDez)},
};

// Rows from 32, 15 a page.
const DescricaoContinuacao kPaginasUrtanel = {
    .capacidade = 15,
    .linhaInicial = 31,
    .linhasATransportar = 1,
    .aTransportar = {kATransportarTexto.c_str(), "##,###,##0.00", 8, 66, 9},
    .deTransporte = {kDeTransporteTexto.c_str(), kValor, 8, 65, 10},
    .quandoDeTransporte = TotalTransporte::MaiorQueZero,
    .preenchimento = &kFimPaginaUrtanel,
    .todaPagina = &kCanhotoUrtanel,
    .quebraAposUltima = true,
    .deTransporteTomaLinha = false,
    .aTransportarPorUltimo = true,
};

// A form's tables and places beside the frame's.
struct FormaLinferro {
    // The tables are held by reference: the struct copies nothing, and the blocks it names must
    // live as long as it does, which the constants of this file do.
    const Bloco& cabecalho;
    const Bloco& item;
    const Bloco& rodape;
    // Must be the very object that paginas.todaPagina points to. Corpo compares addresses to
    // recognize the stub, and a copy with equal cells would print without the folio.
    const Bloco& canhoto;
    // Corpo also takes capacidade from here to count the sheets, so the total in the folio and the
    // page breaks rest on one number.
    const DescricaoContinuacao& paginas;
    // Where the sheet count goes, used only when a return needs more than one sheet.
    int linhaFolio, colunaFolio;
    bool folioComFolha;       // "Folha NN / NN - Continua..." or "NN / NN"
    // Whether Corpo prints the ICMS groups' observations below the references.
    bool observacoesIcms;
};

// The folio on 65 lies between the references, which end before 62, and the stub on 69.
const FormaLinferro kLinferro = {kCabecalhoLinferro, kItemLinferro, kRodapeLinferro, kCanhotoLinferro, kPaginasLinferro,
                                 65, 13, true, true};
// Folio without the word "Folha", directly above the stub, and no ICMS observations.
const FormaLinferro kUrtanel = {kCabecalhoUrtanel, kItemUrtanel, kRodapeUrtanel, kCanhotoUrtanel, kPaginasUrtanel,
                                89, 153, false, false};

// The items: the returned products once each with their order item, the discounts but "ES", the
// SUFRAMA line; by product code and the first column, the rows without a product last.
QString TextoItensLinferro(const LeiauteDevolucao&)
{
    // The three SELECTs match by position, 16 columns each, named by the first; a new column has
    // to go into all three at the same place. DISTINCT belongs to the first alone: it folds rows
    // doubled by the joins, while the item's id keeps two equal returned lines apart. All joins
    // but the classification's are inner, so an item without its order item or ICMS group row
    // yields no row. The total follows the invoicing unit: with weight 12.5, quantity 10 and price
    // 4, "KG" gives 50, another unit 40, and an empty one falls back to the product's unit.
    return uR"(
        SELECT DISTINCT i.id_devolucao_cliente_item, i.sequencial_devolucao_cliente_nota AS id_devolucao_cliente_nota,
               i.sequencial_produto, i.quantidade, i.valor_unitario, i.peso,
               CASE WHEN coalesce(ip.unidade_medida_faturamento, '') = ''
                    THEN CASE WHEN p.codigo_unidade_medida = 'KG' THEN i.peso ELSE i.quantidade END
                    WHEN ip.unidade_medida_faturamento = 'KG' THEN i.peso
                    ELSE i.quantidade END * i.valor_unitario AS valor_total_produto,
               p.codigo_produto,
               coalesce(nullif(ip.descricao_faturamento, ''), p.descricao_faturamento) AS descricao_produto,
               coalesce(nullif(isp.codigo_unidade_medida, ''), p.codigo_unidade_medida) AS codigo_unidade_medida,
               to_char(na.codigo_natureza_reversa,
                       CASE WHEN na.codigo_natureza_reversa = trunc(na.codigo_natureza_reversa) THEN '9999' ELSE '9999.9' END)
                   AS codigo_natureza_operacao,
               cf.codigo_classificacao AS classificacao_fiscal, ns.sequencial_nota_saida, g.codigo_situacao_tributaria,
               g.aliquota AS aliquota_icms, ns.nota_saida
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_ven.devolucao_cliente_item i ON i.sequencial_devolucao_cliente_nota = dn.sequencial_devolucao_cliente_nota
          JOIN tulva_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
          JOIN tulva_ven.item_saida_produto isp ON isp.sequencial_nota_saida = ns.sequencial_nota_saida
                                               AND isp.sequencial_produto = i.sequencial_produto
          JOIN tulva_ven.item_pedido ip ON ip.sequencial_pedido = ns.sequencial_pedido
                                       AND isp.sequencial_produto = coalesce(ip.sequencial_produto_faturamento, ip.sequencial_produto)
          JOIN tulva_fin.cliente c ON c.codigo_cliente = ns.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = c.uf
          JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                          AND g.codigo_regiao_uf = es.codigo_regiao_uf
                                          AND g.sequencial_categoria_pedido = ns.sequencial_categoria_pedido
          JOIN tulva_mat.natureza_operacao na ON na.codigo_natureza_operacao = g.codigo_natureza_operacao
          LEFT JOIN tulva_fis.classificacao_fiscal cf ON cf.sequencial_classificacao_fiscal = p.sequencial_classificacao_fiscal
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
        UNION ALL
        SELECT 0, 0, 0, 0, 0, 0, ds.valor, NULL,
               CASE ds.tipo_desconto WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  '
                                     WHEN 'CO' THEN 'DESCONTO CONCEDIDO.......:  '
                                     WHEN 'SF' THEN 'DESCONTO DE ' ELSE '' END
               || trim(trim(to_char(ds.percentual, '990.00')) || '% '
                       || CASE WHEN ds.tipo_desconto = 'SF' THEN '(Art. 84 do anexo I do RICMS)' ELSE '' END),
               NULL, NULL, NULL, 0, NULL, 0, 0
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida_desconto ds ON ds.sequencial_nota_saida = dn.sequencial_nota_saida
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
           AND ds.tipo_desconto <> 'ES'
        UNION ALL
        SELECT 0, 0, 0, 0, 0, 0, NULL, NULL, 'Cod. Suframa: ' || c.suframa, NULL, NULL, NULL, 0, NULL, 0, 0
          FROM tulva_ven.devolucao_cliente_nota dn
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = dn.sequencial_nota_saida
          JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
          JOIN tulva_fin.cliente c ON c.codigo_cliente = pe.codigo_cliente
          JOIN tulva_ven.categoria_pedido cp ON cp.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
         WHERE dn.sequencial_devolucao_cliente = CAST(:id_devolucao_cliente AS numeric)
           AND cp.valida_suframa = 1 AND trim(coalesce(c.suframa, '')) <> ''
           AND c.data_validade_suframa >= ns.data_emissao
         ORDER BY codigo_produto, id_devolucao_cliente_item)"_s;
}

// The ICMS groups' observations of the referred note's items, each once.
QString TextoObservacoesIcms()
{
    // The carriage returns go first, so a CR LF break is left as a single line feed for
    // JuntaLinhas. DISTINCT compares the text already cut to 450, so observations that differ only
    // beyond that count as one. Region and category come from the order's customer and the order,
    // where the items query takes them from the issued note.
    return uR"(
        SELECT DISTINCT substr(replace(g.observacao, chr(13), ''), 1, 450) AS observacao
          FROM tulva_ven.item_saida_produto isp
          JOIN tulva_ven.produto p ON p.sequencial_produto = isp.sequencial_produto
          JOIN tulva_mat.nota_saida ns ON ns.sequencial_nota_saida = isp.sequencial_nota_saida
          JOIN tulva_ven.pedido pe ON pe.sequencial_pedido = ns.sequencial_pedido
          JOIN tulva_fin.cliente c ON c.codigo_cliente = pe.codigo_cliente
          JOIN tulva_mat.estado es ON es.uf = c.uf
          JOIN tulva_ven.item_grupo_icms g ON g.sequencial_grupo_icms = p.sequencial_grupo_icms
                                          AND g.sequencial_categoria_pedido = pe.sequencial_categoria_pedido
                                          AND g.codigo_regiao_uf = es.codigo_regiao_uf
         WHERE isp.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)
           AND trim(coalesce(g.observacao, '')) <> ''
         ORDER BY 1)"_s;
}

// Two digits for the folio: 3 gives "03".
QString Dois(double v) { return platform::formatFloat(u"00"_s, v); }

// Prints one note and returns its entry number to the cycle. The order is header, rows with their
// page ends, footer, folio, references, observations, stub. Page ends inside the loop go through
// the callbacks given to PaginasNota; the last sheet's footer, folio and stub are printed directly
// from here. Both forms share this path and differ only in what FormaLinferro says.
double Corpo(const NotaDevolucao& n, const FormaLinferro& f)
{
    platform::MatrixPrinter& impressora = n.impressora;
    const double numero = n.nota.field(u"NOTA_ENTRADA"_s).asFloat();
    EstadoNota estado;
    estado.suframa = !n.nota.field(u"SUFRAMA"_s).asString().trimmed().isEmpty();
    const QString transportadora = n.nota.field(u"CGC_TRANSPORTADORA"_s).asString();
    // Has to be set before the footer prints, since its texto cell reads it from estado. Without a
    // carrier the text is left empty and DocumentoTransportadora is not called.
    estado.textos.insert(u"DOCUMENTO_TRANSPORTADORA"_s,
                         transportadora.isEmpty() ? QString() : DocumentoTransportadora(transportadora, u"J"_s));
    // Prints a block against the note's row. The item block is the exception and gets the items
    // row in the loop below.
    const auto imprime = [&](const Bloco& b) { ImprimeBloco(impressora, b, Contexto{n.nota, estado, numero}); };

    const QVariant devolucao = n.nota.field(u"ID_DEVOLUCAO_CLIENTE"_s).value();
    platform::Query& itens = n.itens;
    // The query belongs to the cycle and is reused: it is closed, bound to this note's return and
    // opened again, so the rows are those of this return.
    itens.close();
    itens.bind(u"id_devolucao_cliente"_s, devolucao);
    itens.open();
    const qint64 linhas = platform::rowCount(itens);
    const int porPagina = f.paginas.capacidade;
    // Rounded up: with 11 a page, 11 rows give 1 sheet, 12 give 2, 23 give 3, and no rows give 0.
    // The brought-forward line is not counted because deTransporteTomaLinha is false.
    const int folhas = int((linhas + porPagina - 1) / porPagina);
    itens.first();
    // Products sort before the discount and SUFRAMA rows, whose note id is a literal 0, so the
    // first row gives a real issued note whenever the return has a product row. Without any row it
    // is 0.
    const QVariant notaSaida = itens.eof() ? QVariant(0) : itens.field(u"SEQUENCIAL_NOTA_SAIDA"_s).value();

    // The callbacks are handed to the constructor of paginas and need its page number, so they
    // reach it through this pointer. It is null until the assignment after the construction; no
    // stub may be printed through them earlier.
    PaginasNota* corrente = nullptr;
    // For page 1 of 3 the Linferro form prints "Folha 01 / 03 - Continua..." and the Urtanel form
    // "01 / 03"; the last sheet is called with continua false and gets "Folha 03 / 03".
    const auto folio = [&](int pagina, bool continua) {
        const QString numeros = Dois(pagina) + u" / "_s + Dois(folhas);
        impressora.Imp(f.linhaFolio, f.colunaFolio,
                       f.folioComFolha ? u"Folha "_s + numeros + (continua ? u" - Continua..."_s : QString()) : numeros);
    };
    // The first page's header is printed here; the last callback repeats it on the following
    // pages.
    imprime(f.cabecalho);
    PaginasNota paginas(f.paginas, estado,
                        {&impressora,
                         [&](const Bloco& b) {
                             // The stub is the block that comes on every ended page, so its print
                             // is the moment to add the folio. The test is on the address, not the
                             // content.
                             if (&b == &f.canhoto) folio(corrente->pagina(), true);
                             imprime(b);
                         },
                         [&] { imprime(f.cabecalho); }});
    corrente = &paginas;
    for (itens.first(); !itens.eof(); itens.next()) {
        // The row is printed between the two calls, and Conta gets it only once it is on paper, so
        // that a page end it causes comes below the row. A discount's value is passed to the
        // running total just as it is stored.
        paginas.Linha();
        ImprimeBloco(impressora, f.item, Contexto{itens, estado, numero});
        paginas.Conta(1, itens.field(u"VALOR_TOTAL_PRODUTO"_s).asFloat());
    }
    // A page filled by the last row ends too, on a return of more rows than a page.
    if (linhas > porPagina) paginas.Fim();

    // Only now, with all rows out, do the totals print, in the cells that held asterisks on the
    // earlier pages.
    imprime(f.rodape);
    // A return that fits on one sheet carries no folio at all.
    if (folhas > 1) folio(folhas, false);
    ImprimeReferencias(n, devolucao);

    if (f.observacoesIcms) {
        // The line after the last reference line printed (the label's line without a note),
        // then one more.
        const int referidas = int(std::min<qint64>(platform::rowCount(n.referencias),
                                                   n.leiaute.ultimaReferencia - n.leiaute.primeiraReferencia));
        int linha = (referidas > 0 ? n.leiaute.primeiraReferencia + 1 + referidas : n.leiaute.primeiraReferencia) + 1;
        // An exact comparison, without tolerance: any difference between the products' total and
        // the ICMS base brings the observations.
        if (n.nota.field(u"TOTAL_PRODUTOS"_s).asFloat() != n.nota.field(u"BASE_ICMS"_s).asFloat()) {
            // Asked for the first item row's issued note only; a return that refers to several
            // notes shows the observations of that one.
            const auto consulta = frame::Data_Base().prepare(TextoObservacoesIcms());
            const platform::Result r = consulta->exec({{u"sequencial_nota_saida"_s, notaSaida}});
            for (int k = 0; k < r.rowCount(); ++k) {
                // ImprimeTresLinhas: the text's lines joined, then three pieces of 70 at most.
                const QString texto = frame::JuntaLinhas(r.value(k, 0).toString());
                // A text of 150 characters prints as 70, 70 and 10; what lies beyond 210 is
                // dropped.
                for (int p = 0; p < 3; ++p) {
                    const QString pedaco = texto.mid(p * 70, 70);
                    // mid() past the end gives an empty string; skipping it leaves linha where it
                    // is, so the next observation follows without a gap.
                    if (pedaco.isEmpty()) continue;
                    impressora.ImpF(linha, 2, pedaco, comp17);
                    ++linha;
                }
            }
        }
    }
    // Printed through imprime and not the page callback, so the last sheet's folio is not printed
    // a second time with "Continua...".
    imprime(f.canhoto);
    return numero;
}

// The layout's corpo takes the note alone, so each form has a small function that adds its own
// tables.
double CorpoLinferro(const NotaDevolucao& n) { return Corpo(n, kLinferro); }
double CorpoUrtanel(const NotaDevolucao& n) { return Corpo(n, kUrtanel); }

} // namespace

void ImpressaoNotaDevolucaoLinferro(const ChamadaDevolucao& chamada)
{
    // Built on the first call and shared by all later ones, so nothing in it may depend on
    // chamada. The four tables stay empty because CorpoLinferro prints from its own.
    // ultimaReferencia is one past the last: 59 and 62 leave three references.
    static const LeiauteDevolucao leiaute{
        .geometria = {72, 83, LinesPerInch::Seis, Pitch::S10cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Simples,
        .primeiraReferencia = 59,
        .ultimaReferencia = 62,
        .colunaReferencias = 2,
        .cabecalhoNota = {},
        .produto = {},
        .desconto = {},
        .rodape = {},
        .corpo = &CorpoLinferro,
        .dialogoDaTela = true,
        .marcaPelaNotaEntrada = true,
        .textoItens = &TextoItensLinferro,
    };
    ImprimeNotasDevolucao(chamada, leiaute);
}

void ImpressaoNotaDevolucaoUrtanel(const ChamadaDevolucao& chamada)
{
    static const LeiauteDevolucao leiaute{
        .geometria = {96, 175, LinesPerInch::Oito, Pitch::S20cpp, std::nullopt, true},
        .cabecalho = Cabecalho::Simples,
        .primeiraReferencia = 50,
        .ultimaReferencia = 56,
        .colunaReferencias = 2,
        .cabecalhoNota = {},
        .produto = {},
        .desconto = {},
        .rodape = {},
        .corpo = &CorpoUrtanel,
        .marcaPelaNotaEntrada = true,
        .textoItens = &TextoItensLinferro,
    };
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
