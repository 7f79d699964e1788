// The Ibiuna plant's return-note form.
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"

namespace tulva::layouts::return_notes {

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Builds the tables by value; LeiauteIbiuna keeps the one lasting copy. No corpo or textoItens is
// set here, unlike in the branches' layouts, so these blocks, the item limit and the observation
// widths are what describes the form to ImprimeNotasDevolucao.
LeiauteDevolucao Ibiuna()
{
    // The numbers depend on one another. Twenty items of one line from row 22 end on row 41, above
    // the taxes at 43; twenty stub items from 72 end on 91, within the 96 rows; an observation
    // piece of 122 from column 16 ends on column 137, within the 150. Raising the limit or moving
    // a first row needs these sums redone. The row and column of a box also serve as its key in
    // the Itajai form, which moves {43, 21} to {39, 21}, for example: a box moved here must be
    // renamed there too.
    LeiauteDevolucao l{
        .geometria = {96, 150, LinesPerInch::Oito, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Completo,
        .primeiraLinhaItem = 22,
        .limiteItens = 20,
        .colunaObservacao = 16,
        .larguraObservacao = 122,
        .colunaImprimeLinhas = 16,
        .primeiraReferencia = 55,
        .ultimaReferencia = 60,
        .colunaReferencias = 5,
        .cabecalhoNota = {
            {3,  100, padrao,    literal("XX")},
            {3,  120, expandido, mascara("NOTA_ENTRADA", "000000")},
            {8,  5,   padrao,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
            {8,  48,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
            {11, 5,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
            {11, 92,  padrao,    documento("CGC_CLIENTE")},
            {11, 123, padrao,    campo("DATA_EMISSAO")},
            {13, 5,   padrao,    campo("ENDERECO_CLIENTE")},
            {13, 81,  padrao,    campo("BAIRRO_CLIENTE")},
            {13, 104, padrao,    campo("CEP_CLIENTE")},
            {13, 123, padrao,    campo("DATA_ENTRADA")},
            {15, 5,   padrao,    campo("CIDADE_CLIENTE")},
            {15, 61,  padrao,    campo("FONE_CLIENTE")},
            {15, 83,  padrao,    campo("UF_CLIENTE")},
            {15, 92,  padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
            {15, 123, padrao,    campo("HORA_ENTRADA")},
        },
        .produto = {
            {item, 6,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
            {item, 16,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 68,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
            {item, 78,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
            {item, 82,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
            {item, 91,  padrao, mascara("PESO", "#,###,###.000", retRec(7))},
            {item, 104, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 122, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
            {item, 134, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
        },
        // The discount's value: "#,0.00;0", whose second section never applies (only a value
        // above 0 prints), is "#,0.00".
        .desconto = {
            {item, 16,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 122, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
        },
        .rodape = {
            {43, 21,  padrao, mascara("BASE_ICMS", "###,###,##0.00")},
            {43, 46,  padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00")},
            {43, 75,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", "###,###,##0.00")},
            {43, 101, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", "###,###,##0.00")},
            {43, 126, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
            {45, 21,  padrao, mascara("FRETE", "###,###,##0.00")},
            {45, 46,  padrao, literal("0,00")}, // insurance
            {45, 75,  padrao, mascara("DESPESAS_ACESSORIAS", "###,###,##0.00")},
            {45, 101, padrao, mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
            {45, 126, padrao, mascara("VALOR_TOTAL", "###,###,##0.00")},
            {48, 5,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
            {48, 89,  padrao, campo("TIPO_FRETE")},
            {48, 92,  comp12, campo("PLACA_VEICULO")},
            {48, 120, padrao, campo("CGC_TRANSPORTADORA")},
            {50, 5,   padrao, campo("ENDERECO_TRANSPORTADORA")},
            {50, 74,  padrao, campo("CIDADE_TRANSPORTADORA")},
            {50, 102, padrao, campo("UF_TRANSPORTADORA")},
            {50, 120, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
            {52, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
            {52, 32,  padrao, campo("ESPECIE_VOLUMES")},
            {52, 100, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
            {52, 120, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
        },
        .canhoto = {
            {66, 118, expandido, mascara("NOTA_ENTRADA", "000000")},
        },
        .canhotoItens = Bloco{
            {item, 9,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
            {item, 17,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 101, padrao, mascara("PESO", "#,###,###.000", retRec(7))},
            {item, 108, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 122, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
        },
        .primeiraLinhaCanhoto = 72,
    };
    return l;
}

} // namespace

// Gives out a reference to the single shared layout, valid until the program ends. It is const, so
// a form that wants changes has to take a copy, as the Itajai one does.
const LeiauteDevolucao& LeiauteIbiuna()
{
    // A function-local static is built when first asked for, so a caller in another source file
    // finds it complete whatever the order in which the files' globals are initialised. The
    // language also makes that first build happen once, even with several threads.
    static const LeiauteDevolucao leiaute = Ibiuna();
    return leiaute;
}

// Does not look at the return's company: the choice belongs to the forms that hand over to it, and
// a direct call prints the Ibiuna form whatever the company is.
void ImpressaoNotaDevolucaoDuvescaIbiuna(const ChamadaDevolucao& chamada) { ImprimeNotasDevolucao(chamada, LeiauteIbiuna()); }

} // namespace tulva::layouts::return_notes
