// The Silvadro return-note form.
#include "layouts/return_notes/ImpressaoNotaDevolucaoSilvadro.h"

namespace tulva::layouts::return_notes {

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Builds the table by value. It sets no corpo, unlike the Quiravel form, so the page is described
// entirely by these blocks and numbers and this file has no drawing code of its own. A change to a
// cell here also reaches the Pexinda form, which starts from this table.
LeiauteDevolucao Silvadro()
{
    return LeiauteDevolucao{
        .geometria = {86, 160, LinesPerInch::Oito, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Simples,
        .primeiraLinhaItem = 29,
        .limiteItens = 20,
        .colunaObservacao = 22,
        .larguraObservacao = 133,
        .colunaImprimeLinhas = 8,
        .primeiraReferencia = 72,
        .ultimaReferencia = 78,
        .colunaReferencias = 12,
        .cabecalhoNota = {
            {6,  113, expandido, mascara("NOTA_ENTRADA", "000000")},
            {14, 12,  padrao,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
            {14, 56,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
            {18, 12,  padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
            {18, 101, padrao,    documento("CGC_CLIENTE")},
            {18, 140, padrao,    campo("DATA_EMISSAO")},
            {20, 12,  padrao,    campo("ENDERECO_CLIENTE")},
            {20, 83,  padrao,    campo("BAIRRO_CLIENTE")},
            {20, 112, padrao,    campo("CEP_CLIENTE")},
            {20, 140, padrao,    campo("DATA_ENTRADA")},
            {23, 12,  padrao,    campo("CIDADE_CLIENTE")},
            {23, 65,  padrao,    campo("FONE_CLIENTE")},
            {23, 91,  padrao,    campo("UF_CLIENTE")},
            {23, 98,  padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
        },
        .produto = {
            {item, 12,  padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
            {item, 22,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 73,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
            {item, 85,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
            {item, 91,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
            {item, 96,  padrao, mascara("PESO", "#,###,###.000", retRec(7))},
            {item, 109, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 133, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
            {item, 147, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
        },
        .desconto = {
            {item, 22,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 133, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
        },
        .rodape = {
            {57, 23,  padrao, mascara("BASE_ICMS", "###,###,##0.00")},
            {57, 52,  padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00")},
            {57, 83,  padrao, literal("0,00")}, // the ICMS substitution's base and value, not read
            {57, 111, padrao, literal("0,00")},
            {57, 141, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
            {59, 23,  padrao, mascara("FRETE", "###,###,##0.00")},
            {59, 52,  padrao, literal("0,00")}, // insurance
            {59, 83,  padrao, mascara("DESPESAS_ACESSORIAS", "###,###,##0.00")},
            {59, 111, padrao, mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
            {59, 141, padrao, mascara("VALOR_TOTAL", "###,###,##0.00")},
            {63, 12,  padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
            {63, 93,  padrao, campo("TIPO_FRETE")},
            {63, 100, comp12, campo("PLACA_VEICULO")},
            {63, 126, padrao, campo("CGC_TRANSPORTADORA")},
            {65, 12,  padrao, campo("ENDERECO_TRANSPORTADORA")},
            {65, 85,  padrao, campo("CIDADE_TRANSPORTADORA")},
            {65, 118, padrao, campo("UF_TRANSPORTADORA")},
            {65, 124, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
            {68, 15,  padrao, campo("QUANTIDADE_VOLUMES")},
            {68, 38,  padrao, campo("ESPECIE_VOLUMES")},
            {68, 120, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
            {68, 141, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
        },
    };
}

} // namespace

// Gives out one shared table, built at the first call and alive until the program ends, so the
// reference may be kept. Building it on demand also lets another form use it while its own static
// data is being set up, whatever the order in which the files are initialized. It is const: a form
// that needs other places works on a copy.
const LeiauteDevolucao& LeiauteSilvadro()
{
    static const LeiauteDevolucao leiaute = Silvadro();
    return leiaute;
}

// Dialog, numbering, drawing and marking are left to the shared cycle; the form contributes only
// its table and keeps nothing between calls.
void ImpressaoNotaDevolucaoSilvadro(const ChamadaDevolucao& chamada) { ImprimeNotasDevolucao(chamada, LeiauteSilvadro()); }

} // namespace tulva::layouts::return_notes
