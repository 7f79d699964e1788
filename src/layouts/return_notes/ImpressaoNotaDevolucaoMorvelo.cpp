// The Morvelo return-note form, on the QuendalNorte cycle.
#include "layouts/return_notes/ImpressaoNotaDevolucaoMorvelo.h"

#include "layouts/return_notes/ImpressaoNotaDevolucaoQuendalNorte.h"

namespace tulva::layouts::return_notes {

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Gives the QuendalNorte cycle everything that is particular to this form; there is no printing
// code here. The cells of .produto and .tributacao stand on the moving row "item", while those of
// .cabecalhoNota and .rodape have fixed rows, so moving a fixed cell means checking it against the
// item and tax areas by hand. The number is a texto cell, not a campo: it is taken from the texts
// the cycle supplies and not from a column of the note, and it prints twice, at the head and on
// the stub.
LeiauteQuendalNorte Morvelo()
{
    // The places depend on each other. Thirteen rows from 28 end on 40, so the observation on 41
    // is the first free line and the footer begins on 45; a larger limiteItens would run into
    // both. The tax area starts on 57, below the footer's last carrier row, 54, and has to end
    // before the stub on 68. Its padded cells, 7, 12, 22 and 12 wide from columns 10, 19, 32 and
    // 57, end on 16, 30, 53 and 68, each short of the next column. Designated initializers must
    // keep the order in which the struct declares its members.
    return LeiauteQuendalNorte{
        .geometria = {72, 170, LinesPerInch::Seis, Pitch::S20cpp, std::nullopt, true},
        .cabecalho = Cabecalho::Completo,
        .marcaCancelada = true,
        .primeiraLinhaItem = 28,
        .limiteItens = 13,
        .linhaObservacao = 41,
        .colunaObservacao = 9,
        .linhaTributacao = 57,
        .colunaTributacao = 10,
        .cabecalhoNota = {
            {8,  119, padrao,    literal("XX")},
            {7,  144, expandido, texto("NUMERO")},
            {14, 8,   padrao,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
            {14, 52,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
            {17, 9,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
            {17, 115, padrao,    documento("CGC_CLIENTE")},
            {17, 150, padrao,    campo("DATA_EMISSAO")},
            {19, 9,   padrao,    campo("ENDERECO_CLIENTE")},
            {19, 89,  padrao,    campo("BAIRRO_CLIENTE")},
            {19, 128, padrao,    campo("CEP_CLIENTE")},
            {19, 150, padrao,    campo("DATA_ENTRADA")},
            {21, 9,   padrao,    campo("CIDADE_CLIENTE")},
            {21, 70,  padrao,    campo("FONE_CLIENTE")},
            {21, 98,  padrao,    campo("UF_CLIENTE")},
            {21, 120, padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
        },
        .produto = {
            {item, 18,  padrao, campo("DESCRICAO_PRODUTO", corte(53))},
            {item, 70,  padrao, mascara("PESO", "#,###,###.000", retRec(12))},
            {item, 91,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
            {item, 97,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
            {item, 100, padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
            {item, 108, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 135, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
            {item, 156, padrao, mascara("ALIQUOTA_ICMS", "##0.00")},
        },
        .rodape = {
            {45, 26,  padrao,    mascara("BASE_ICMS", "###,###,##0.00")},
            {45, 60,  padrao,    mascara("IMPOSTO_ICMS", "###,###,##0.00")},
            {45, 90,  padrao,    mascara("BASE_ICMS_SUBSTITUICAO", "###,###,##0.00")},
            {45, 120, padrao,    mascara("IMPOSTO_ICMS_SUBSTITUICAO", "###,###,##0.00")},
            {45, 148, padrao,    mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
            {47, 26,  padrao,    mascara("FRETE", "###,###,##0.00")},
            {47, 60,  padrao,    literal("0,00")}, // insurance
            {47, 90,  padrao,    mascara("DESPESAS_ACESSORIAS", "###,###,##0.00")},
            {47, 120, padrao,    mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
            {47, 148, padrao,    mascara("VALOR_TOTAL", "###,###,##0.00")},
            {50, 9,   padrao,    campo("RAZAO_SOCIAL_TRANSPORTADORA")},
            {50, 92,  padrao,    campo("TIPO_FRETE")},
            {50, 103, comp12,    campo("PLACA_VEICULO")},
            {50, 138, padrao,    campo("CGC_TRANSPORTADORA")},
            {52, 9,   padrao,    campo("ENDERECO_TRANSPORTADORA")},
            {52, 79,  padrao,    campo("CIDADE_TRANSPORTADORA")},
            {52, 122, padrao,    campo("UF_TRANSPORTADORA")},
            {52, 138, padrao,    campo("INSCRICAO_ESTADUAL_TRANSP")},
            {54, 20,  padrao,    literal("0")}, // the volumes: this form prints none
            {54, 34,  padrao,    campo("ESPECIE_VOLUMES")},
            {54, 130, padrao,    mascara("PESO_BRUTO", "###.000")},
            {54, 152, padrao,    mascara("PESO_LIQUIDO", "###.000")},
            {68, 107, expandido, texto("NUMERO")},
        },
        .tributacao = {
            {item, 10, padrao, campo("CODIGO_NATUREZA_OPERACAO", alinhaDireita(7))},
            {item, 19, padrao, mascara("BASE_CALCULO", "#,###,##0.00", alinhaDireita(12))},
            {item, 32, padrao, campo("OBSERVACAO", alinhaEsquerda(22))},
            {item, 57, padrao, mascara("IMPOSTO_CREDITADO", "#,###,##0.00", alinhaDireita(12))},
            {item, 74, padrao, mascara("ALIQUOTA", "##0.00")},
        },
    };
}

} // namespace

void ImpressaoNotaDevolucaoMorvelo(const ChamadaDevolucao& chamada)
{
    // Built once, on the first call, and then shared by every later one; it must not depend on
    // chamada.
    static const LeiauteQuendalNorte leiaute = Morvelo();
    ImprimeNotasQuendalNorte(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
