// The pre-printed outgoing notes of Duvesca's Ibiuna and Itajai plants: the steps of the generic
// Duvesca form (CorpoDuvesca) on a 96-line page of 150 columns, without the amount in words or the
// NCM code column, the ST base and value "0,00", the titles two a line, observations of 122, the
// producer line in pieces of 48; Ibiuna's stub repeats the recipient, the load, the form number
// and the product rows. Itajai is a delta over Ibiuna's tables.
#include "layouts/outgoing_notes/ImpressaoNotaSaidaDuvesca.h"

#include "invoicing/TF_Nota_Faturada.h"
#include "layouts/base/RotinasNota.h"
#include "platform/Field.h"

namespace tulva::layouts::outgoing_notes {

using namespace Qt::StringLiterals;

namespace {

// Builds two constant descriptions of a pre-printed sheet and hands them to the shared note cycle.
// Small tables of line, column, style and content are gathered into one form per plant, and the
// second plant's form is derived by copying the first and moving or removing entries. An accessor
// pairs a form with its printer settings, and the entry points pass both to ImprimeNotas, whose
// callback runs CorpoDuvesca on a note. The tables are namespace constants initialised from top to
// bottom, so a table has to stay above those derived from it.
const char* const kValor = "###,###,##0.00";
// This mask is 12 characters long, the width the summary's amounts are aligned to; kValor takes
// 14.
const char* const kResumo = "#,###,##0.00";

// --- Ibiuna -------------------------------------------------------------------------------------

const Bloco kNumeroIbiuna = {
    {3, 87,  padrao,    literal("XX")},
    {3, 120, expandido, numeroFormulario("000000")},
};

// The entries need not be in column order: the registration at 92 stands after the time at 123. A
// foreign customer gets the word ISENTO in place of the stored registration.
const Bloco kCabecalhoIbiuna = {
    {8,  5,   padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8,  48,  padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {11, 5,   padrao, campo("NOME_CLIENTE")},
    {11, 92,  padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {11, 123, padrao, campo("DATA_EMISSAO")},
    {13, 5,   padrao, campo("ENDERECO_CLIENTE")},
    {13, 81,  padrao, campo("BAIRRO_CLIENTE")},
    {13, 104, padrao, campo("CEP_CLIENTE")},
    {13, 123, padrao, campo("DATA_SAIDA")},
    {15, 5,   padrao, campo("CIDADE_CLIENTE")},
    {15, 61,  padrao, campo("FONE_CLIENTE")},
    {15, 83,  padrao, campo("UF_CLIENTE")},
    {15, 123, padrao, campo("HORA_SAIDA")},
    {15, 92,  padrao, quando(estrangeiro, literal("ISENTO"), campo("INSCRICAO_ESTADUAL_CLIENTE"))},
};

// The row's line is the placeholder item, so one table serves all product rows. Widths keep
// neighbours apart: the description cut to 40 fills 16 to 55, the quantity 68 to 74, the unit
// price 104 to 113 and the total 122 to 131. A zero quantity leaves its place blank, and so does
// the ICMS rate under a SUFRAMA exemption.
const Bloco kProdutoIbiuna = {
    {item, 6,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 16,  padrao, campo("DESCRICAO", corte(40))},
    {item, 68,  padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 78,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 82,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 91,  padrao, PesoOuQuantidade()},
    {item, 104, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 122, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 134, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
};

// A text row has no quantity or price columns to clear, so its description may run to 50
// characters, 16 to 65. An amount of zero or below stays blank.
const Bloco kTextoItemIbiuna = {
    {item, 16,  padrao, campo("DESCRICAO", corte(50))},
    {item, 122, padrao, quando(maiorQueZero("TOTAL_ITEM"), mascara("TOTAL_ITEM", kValor, retRec(10)))},
};

// Holds just the amount, in the same column as the row totals, because the text beside it is
// printed separately. A zero discount prints nothing.
const Bloco kDescontoSuframaIbiuna = {
    {item, 122, padrao, quando(naoZero("DESCONTO_SUFRAMA"), mascara("DESCONTO_SUFRAMA", kValor, retRec(10)))},
};

// The plus sign joins both parts into one content, so the amount follows directly after the dots
// and moves if the wording changes length.
const Bloco kClausulaFreteIbiuna = {
    {item, 16, padrao, literal("VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ ")
                           + mascara("FRETE", "#,###,##0.00")},
};

// The freight is read from the note's prepared texts, not from a field, so the text FRETE has to
// be stored before this table prints.
const Bloco kTotaisIbiuna = {
    {43, 21,  padrao, mascara("BASE_ICMS", kValor)},
    {43, 46,  padrao, mascara("IMPOSTO_ICMS", kValor)},
    {43, 75,  padrao, literal("0,00")},  // ST base
    {43, 101, padrao, literal("0,00")},  // ST value
    {43, 126, padrao, mascara("TOTAL_PRODUTOS", kValor)},
    {45, 21,  padrao, texto("FRETE")},   // FreteImpresso
    {45, 46,  padrao, literal("0,00")},  // insurance
    {45, 75,  padrao, mascara("DESPESAS_ACESSORIAS", kValor)},
    {45, 101, padrao, mascara("VALOR_TOTAL_IPI", kValor)},
    {45, 126, padrao, mascara("VALOR_TOTAL", kValor)},
};

const Bloco kTransportadorIbiuna = {
    {48, 5,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {48, 89,  padrao, campo("TIPO_FRETE")},
    {48, 92,  padrao, campo("PLACA_VEICULO")},
    {48, 120, padrao, campo("CGC_TRANSPORTADORA")},
    {50, 5,   padrao, campo("ENDERECO_TRANSPORTADORA")},
    {50, 74,  padrao, campo("CIDADE_TRANSPORTADORA")},
    {50, 102, padrao, campo("UF_TRANSPORTADORA")},
    {50, 120, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
};

// A volume count of zero is left blank, while the two weights go through their mask whatever their
// value.
const Bloco kVolumesIbiuna = {
    {52, 11,  padrao, quando(naoZero("QUANTIDADE_VOLUMES"), campo("QUANTIDADE_VOLUMES"))},
    {52, 32,  padrao, campo("ESPECIE_VOLUMES")},
    {52, 52,  padrao, campo("MARCA")},
    {52, 100, padrao, mascara("PESO_BRUTO", "###.00")},
    {52, 120, padrao, mascara("PESO_LIQUIDO", "###.00")},
};

const Bloco kPedidoIbiuna = {
    {54, 30, padrao, literal("Pedido No. - ") + campo("NUMERO_PEDIDO")},
};

// The fixed widths keep the columns clear of one another: the operation code fills 54 to 60, the
// base 63 to 74, the remark 76 to 93 and the tax 95 to 106, ahead of the rate at 111. Widening one
// means moving those to its right.
const Bloco kResumoIbiuna = {
    {item, 54,  padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
    {item, 63,  padrao, mascara("BASE_CALCULO", kResumo, alinhaDireita(12))},
    {item, 76,  padrao, campo("OBSERVACAO", alinhaEsquerda(18))},
    {item, 95,  padrao, mascara("IMPOSTO_DEBITADO", kResumo, alinhaDireita(12))},
    {item, 111, padrao, mascara("ALIQUOTA", "##0.00")},
};

// Cortado limits the joined text, label included: "Cliente: " takes 9 of the 52 characters,
// leaving 43 for the name, which ends by column 87, before the total at 90. That label takes 13
// more, so an amount of 14 characters ends on 116, just short of the form number at 118.
const Bloco kCanhotoIbiuna = {
    {66, 20,  padrao,    campo("DATA_EMISSAO")},
    {66, 36,  padrao,    Cortado(literal("Cliente: ") + campo("NOME_CLIENTE"), 52)},
    {66, 90,  padrao,    literal("Valor Total: ") + mascara("VALOR_TOTAL", kValor)},
    {66, 118, expandido, numeroFormulario("000000")},
    {70, 11,  padrao,    campo("NOME_CLIENTE", corte(52))},
    {70, 75,  padrao,    Cortado(campo("SEQUENCIAL_ROMANEIO") + literal("/") + numeroFormulario("000000"), 52)},
    {70, 114, padrao,    campo("DATA_EMISSAO")},
};

// The weight fills 101 to 107 and the unit price starts right after it on 108, so there is no
// spare column between them.
const Bloco kItemCanhotoIbiuna = {
    {item, 9,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
    {item, 17,  padrao, campo("DESCRICAO", corte(70))},
    {item, 101, padrao, mascara("PESO_LIQUIDO", "#####.00", retRec(7))},
    {item, 108, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 122, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
};

// Eight lines per inch make the 96 lines a 12-inch page. The printer is given as a pointer to a
// member, so it is looked up in the notes object of the call and not fixed here.
const DescricaoLeiaute kLeiautePlanta = {
    .impressora = &invoicing::TF_Nota_Faturada::RDprint,
    .geometria = {96, 150, platform::LinesPerInch::Oito, platform::Pitch::S20cpp, true},
    .numeroTitulos = NumeroTitulos::Formulario,
};

const FormaDuvesca kIbiuna = {
    .etiqueta = EtiquetaPrograma::Prg7889,
    .numero = kNumeroIbiuna,
    .cabecalho = kCabecalhoIbiuna,
    .extenso = false,
    .linhaTitulos = 17,
    .titulos = {{0, 12, 38, 57}, {0, 79, 104, 123}, {1, 12, 38, 57}, {1, 79, 104, 123}, {2, 79, 104, 123}},
    .linhaItens = 21,
    .produto = kProdutoIbiuna,
    .textoItem = kTextoItemIbiuna,
    .descontoSuframa = kDescontoSuframaIbiuna,
    .clausulaFrete = kClausulaFreteIbiuna,
    .colunaTexto = 16,
    .larguraObservacao = 122,
    .colunaObservacao = 16,
    .totais = kTotaisIbiuna,
    .transportador = kTransportadorIbiuna,
    .volumes = kVolumesIbiuna,
    .pedido = kPedidoIbiuna,
    .linhaProdutor = 55,
    .colunaProdutor = 5,
    .pedacosProdutor = 48,
    .linhaSuframa = std::nullopt, // the line after the producer's last piece
    .colunaSuframa = 5,
    .linhaResumo = 54,
    .resumo = kResumoIbiuna,
    .pauta = GradePauta{.linhaTitulo = 56, .colunaTitulo = 5, .linhaCabecalho = 57, .colunaProduto = 5,
                        .colunaPreco = 14, .primeiraLinha = 57, .ultimaLinha = 61, .linhaVolta = 57,
                        .passoColunas = 27, .maximo = 12},
    .ncm = GradeNcm{{62, 63}, {54, 70, 86, 102}},
    .linhaMotorista = 63,
    .colunaMotorista = 5,
    .corteMotorista = 100,
    .canhoto = kCanhotoIbiuna,
    .linhaItensCanhoto = 71,
    .itemCanhoto = kItemCanhotoIbiuna,
};

// --- Itajai: Ibiuna's tables with its places ----------------------------------------------------

const Bloco kNumeroItajai = {
    {2, 85,  padrao,    literal("XX")},
    {2, 120, expandido, numeroFormulario("000000")},
};

// An entry with empty content removes what stands at that exact line and column, and the entry
// after it adds the field at its new place. If a position changes in Ibiuna's table, the matching
// removal must change too, or the field prints twice. Entries not named here keep their places,
// such as the issue date at 11, 123.
const Bloco kCabecalhoItajai = kCabecalhoIbiuna.trocando({
    {8, 5, padrao, {}}, {7, 5, padrao, campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
    {8, 48, padrao, {}}, {7, 47, padrao, cfop("CODIGO_NATUREZA_OPERACAO")},
    {11, 5, padrao, {}}, {10, 5, padrao, campo("NOME_CLIENTE")},
    {11, 92, padrao, {}}, {11, 88, padrao, documento("CGC_CLIENTE", "00.000.000/0000-00")},
    {13, 5, padrao, {}}, {12, 5, padrao, campo("ENDERECO_CLIENTE")},
    {13, 104, padrao, {}}, {13, 103, padrao, campo("CEP_CLIENTE")},
    {15, 5, padrao, {}}, {14, 5, padrao, campo("CIDADE_CLIENTE")},
    {15, 83, padrao, {}}, {15, 81, padrao, campo("UF_CLIENTE")},
});

// Product code, description and weight stay where they are. The price moves to 100 to 109 and the
// total to 118 to 127.
const Bloco kProdutoItajai = kProdutoIbiuna.trocando({
    {item, 68, padrao, {}}, {item, 72, padrao, quando(naoZero("QUANTIDADE"), mascara("QUANTIDADE", "00#.###", retRec(7)))},
    {item, 78, padrao, {}}, {item, 83, padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
    {item, 82, padrao, {}}, {item, 87, padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
    {item, 104, padrao, {}}, {item, 100, padrao, mascara("VALOR_UNITARIO", kValor, retRec(10))},
    {item, 122, padrao, {}}, {item, 118, padrao, mascara("TOTAL_ITEM", kValor, retRec(10))},
    {item, 134, padrao, {}}, {item, 133, padrao, quando(semSuframa, mascara("ALIQUOTA_ICMS", "#0.0"))},
});

// The shift comes first, so the replacement uses shifted lines: the address goes from 50 to 47 and
// then alone to 46, while the city, state and registration stay on 47.
const Bloco kTransportadorItajai = kTransportadorIbiuna.deslocando(-3).trocando({
    {47, 5, padrao, {}}, {46, 5, padrao, campo("ENDERECO_TRANSPORTADORA")},
});

const Bloco kVolumesItajai = kVolumesIbiuna.deslocando(-4).trocando({
    {48, 100, padrao, {}}, {49, 100, padrao, mascara("PESO_BRUTO", "###.00")},
    {48, 120, padrao, {}}, {49, 120, padrao, mascara("PESO_LIQUIDO", "###.00")},
});

// The stub's first line two higher; the recipient's and the load's line is not on this form.
const Bloco kCanhotoItajai = kCanhotoIbiuna.deslocando(-2).trocando({
    {68, 11, padrao, {}}, {68, 75, padrao, {}}, {68, 114, padrao, {}},
});

// Itajai's pauta: "Pauta Fiscal:" on 57, the heads on 58, the products on 59 and 60 in two
// columns (5 and 32, prices at 14 and 41), so that nothing covers the NCM entries (59 and 60 from
// column 54) or the driver (61, 5): four products listed, later ones counted only. The form's own
// values (head 60, last line 61, back to 57) make no columns of equal height under a head.
const GradePauta kPautaItajai{.linhaTitulo = 57, .colunaTitulo = 5, .linhaCabecalho = 58, .colunaProduto = 5,
                              .colunaPreco = 14, .primeiraLinha = 58, .ultimaLinha = 60, .linhaVolta = 58,
                              .passoColunas = 27, .maximo = 4};

// The Itajai form reserves its number under its program tag too; Ibiuna's reservation has none.
DescricaoLeiaute LeiauteItajai()
{
    // Works on a copy, so the tag set next does not reach Ibiuna's settings.
    DescricaoLeiaute l = kLeiautePlanta;
    l.etiquetaReserva = EtiquetaPrograma::Prg7926;
    return l;
}

FormaDuvesca FormaItajaiDeIbiuna()
{
    // Starts from a full copy: whatever is not assigned below stays as in Ibiuna, including the
    // text rows, the freight clause, the summary's columns and the first title line. A change to
    // those parts of kIbiuna therefore changes both plants.
    FormaDuvesca f = kIbiuna;
    f.etiqueta = EtiquetaPrograma::Prg7926;
    f.numero = kNumeroItajai;
    f.cabecalho = kCabecalhoItajai;
    f.titulos.resize(4); // no fifth title
    f.linhaItens = 20;
    f.produto = kProdutoItajai;
    // Moves the two lines of totals from 43 and 45 to 39 and 41, with the columns unchanged.
    f.totais = kTotaisIbiuna.deslocando(-4);
    f.transportador = kTransportadorItajai;
    f.volumes = kVolumesItajai;
    f.pedido = kPedidoIbiuna.deslocando(-4);
    f.linhaProdutor = 51;
    f.linhaResumo = 50;
    f.pauta = kPautaItajai;
    // Two lines of four columns give eight places, on the lines the shorter price list leaves free
    // from column 54.
    f.ncm = GradeNcm{{59, 60}, {54, 70, 86, 102}};
    f.linhaMotorista = 61;
    f.canhoto = kCanhotoItajai;
    // No start line means no product rows on this stub; the row table copied from Ibiuna stays in
    // the form without a place to print.
    f.linhaItensCanhoto = std::nullopt;
    return f;
}

} // namespace

const LeiauteDuvesca& FormaIbiuna()
{
    // Built once, on the first call, and kept until the program ends, so callers may hold the
    // reference. Calling it from another file's static initialisation could come before the tables
    // above are built.
    static const LeiauteDuvesca l{kLeiautePlanta, kIbiuna};
    return l;
}

const LeiauteDuvesca& FormaItajai()
{
    // The derived form is computed on the first call and reused for later notes.
    static const LeiauteDuvesca l{LeiauteItajai(), FormaItajaiDeIbiuna()};
    return l;
}

void ImpressaoNotaSaidaDuvescaIbiuna(invoicing::TF_Nota_Faturada& notas)
{
    // The callback captures nothing: it asks the accessor again and gets the same static form, so
    // no local has to outlive the call.
    ImprimeNotas(notas, FormaIbiuna().leiaute, [](NotaImpressa& n) { CorpoDuvesca(n, FormaIbiuna().forma); });
}

void ImpressaoNotaSaidaDuvescaItajai(invoicing::TF_Nota_Faturada& notas)
{
    ImprimeNotas(notas, FormaItajai().leiaute, [](NotaImpressa& n) { CorpoDuvesca(n, FormaItajai().forma); });
}

// The lower-case names add no behaviour of their own; they forward to the functions above.
void impressao_nota_saida_duvesca_ibiuna(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaDuvescaIbiuna(notas); }
void impressao_nota_saida_duvesca_itajai(invoicing::TF_Nota_Faturada& notas) { ImpressaoNotaSaidaDuvescaItajai(notas); }

} // namespace tulva::layouts::outgoing_notes
