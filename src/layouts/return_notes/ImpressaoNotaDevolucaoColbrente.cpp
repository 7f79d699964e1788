// The Colbrente return-note form.
#include "layouts/return_notes/ImpressaoNotaDevolucaoColbrente.h"

namespace tulva::layouts::return_notes {

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Prints customer returns on a 66-line form by describing the page as data: each block entry gives
// a line, a column, a font and a value, and the shared frame prints from them. The table is handed
// with the call to ImprimeNotasDevolucao, which opens the job, runs the queries, prints and marks.
// The header and footer blocks read the header query's row, the product and discount blocks the
// items query's row, with `item` standing for the line the frame has reached. A field named in a
// block must therefore exist in the query behind that block.
LeiauteDevolucao Colbrente()
{
    return LeiauteDevolucao{
        .geometria = {66, 160, LinesPerInch::Seis, Pitch::S20cpp, true, std::nullopt},
        .cabecalho = Cabecalho::Simples,
        .primeiraLinhaItem = 22,
        .limiteItens = 13,
        .colunaObservacao = 11,
        .larguraObservacao = 141,
        .colunaImprimeLinhas = 8,
        .cabecalhoNota = {
            {4,  96,  padrao,    literal("XX")},
            {4,  128, expandido, mascara("NOTA_ENTRADA", "000000")},
            {9,  1,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
            {9,  52,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
            {12, 1,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
            {12, 96,  padrao,    documento("CGC_CLIENTE")},
            {12, 138, padrao,    campo("DATA_EMISSAO")},
            {14, 1,   padrao,    campo("ENDERECO_CLIENTE")},
            {14, 83,  padrao,    campo("BAIRRO_CLIENTE")},
            {14, 111, padrao,    campo("CEP_CLIENTE")},
            {14, 138, padrao,    campo("DATA_ENTRADA")},
            {16, 1,   padrao,    campo("CIDADE_CLIENTE")},
            {16, 68,  padrao,    campo("FONE_CLIENTE")},
            {16, 89,  padrao,    campo("UF_CLIENTE")},
            {16, 96,  padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
        },
        .produto = {
            {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#####", retRec(5))},
            {item, 9,   padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 76,  padrao, campo("CLASSIFICACAO_FISCAL", corte(5))},
            {item, 84,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
            {item, 93,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
            {item, 97,  padrao, mascara("PESO", "#,###,###.000", retRec(7))},
            {item, 108, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 127, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
            {item, 145, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
        },
        .desconto = {
            {item, 11,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 135, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
        },
        .rodape = {
            {41, 19,  padrao, mascara("BASE_ICMS", "###,###,##0.00")},
            {41, 50,  padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00")},
            {41, 85,  padrao, literal("0,00")}, // the ICMS substitution's base and value, not read
            {41, 115, padrao, literal("0,00")},
            {41, 140, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
            {43, 19,  padrao, mascara("FRETE", "###,###,##0.00")},
            {43, 54,  padrao, literal("0,00")}, // insurance
            {43, 85,  padrao, mascara("DESPESAS_ACESSORIAS", "###,###,##0.00")},
            {43, 115, padrao, mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
            {43, 140, padrao, mascara("VALOR_TOTAL", "###,###,##0.00")},
            {46, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
            {46, 73,  padrao, campo("TIPO_FRETE")},
            {46, 79,  comp12, campo("PLACA_VEICULO")},
            {46, 105, padrao, campo("CGC_TRANSPORTADORA")},
            {48, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
            {48, 70,  padrao, campo("CIDADE_TRANSPORTADORA")},
            {48, 97,  padrao, campo("UF_TRANSPORTADORA")},
            {48, 105, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
            {50, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
            {50, 20,  padrao, campo("ESPECIE_VOLUMES")},
            {50, 105, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
            {50, 138, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
        },
    };
}

} // namespace

void ImpressaoNotaDevolucaoColbrente(const ChamadaDevolucao& chamada)
{
    // Built on the first call and kept for the life of the program; it holds nothing of a single
    // call, so later calls share it read-only.
    static const LeiauteDevolucao leiaute = Colbrente();
    // There is no cycle or error handling here: what the frame raises passes straight through to
    // the caller.
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
