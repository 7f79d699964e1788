// The Duvesca return-note form and its hand-over to the plants' forms.
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvesca.h"

#include "frame/Rotinas.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaIbiuna.h"
#include "layouts/return_notes/ImpressaoNotaDevolucaoDuvescaItajai.h"
#include "platform/Abort.h"

namespace tulva::layouts::return_notes {

namespace {

using platform::LinesPerInch;
using platform::Pitch;

// Prints customer returns on an 86-line form, or passes the whole call to one of two plant forms
// when the return belongs to company 4 or 5. The choice is made first, from the return current on
// the screen; a call that was handed over ends in a silent abort and does not come back to this
// form. Otherwise the table of positions goes to ImprimeNotasDevolucao, which reads the selection,
// prints one return a page and marks it.
LeiauteDevolucao Duvesca()
{
    return LeiauteDevolucao{
        .geometria = {86, 160, LinesPerInch::Oito, Pitch::S20cpp, std::nullopt, std::nullopt},
        .cabecalho = Cabecalho::Completo,
        .primeiraLinhaItem = 33,
        .limiteItens = 20,
        .colunaObservacao = 11,
        .larguraObservacao = 141,
        .colunaImprimeLinhas = 8,
        .primeiraReferencia = 72,
        .ultimaReferencia = 78,
        .colunaReferencias = 2,
        .cabecalhoNota = {
            {6,  116, padrao,    literal("XX")},
            {4,  117, expandido, mascara("NOTA_ENTRADA", "000000")},
            {12, 1,   comp17,    campo("DESCRICAO_NATUREZA_OPERACAO", corte(40))},
            {12, 51,  padrao,    campo("CODIGO_NATUREZA_OPERACAO")},
            {16, 1,   padrao,    campo("RAZAO_SOCIAL_CLIENTE")},
            {16, 96,  padrao,    documento("CGC_CLIENTE")},
            {16, 140, padrao,    campo("DATA_EMISSAO")},
            {19, 1,   padrao,    campo("ENDERECO_CLIENTE")},
            {19, 83,  padrao,    campo("BAIRRO_CLIENTE")},
            {19, 112, padrao,    campo("CEP_CLIENTE")},
            {19, 140, padrao,    campo("DATA_ENTRADA")},
            {21, 1,   padrao,    campo("CIDADE_CLIENTE")},
            {21, 61,  padrao,    campo("FONE_CLIENTE")},
            {21, 89,  padrao,    campo("UF_CLIENTE")},
            {21, 96,  padrao,    campo("INSCRICAO_ESTADUAL_CLIENTE")},
            {21, 140, padrao,    campo("HORA_ENTRADA")},
        },
        .produto = {
            {item, 1,   padrao, mascara("CODIGO_PRODUTO", "#######", retRec(7))},
            {item, 11,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 60,  padrao, mascara("QUANTIDADE", "00#.###", retRec(7))},
            {item, 69,  padrao, campo("CLASSIFICACAO_FISCAL", corte(5))},
            {item, 76,  padrao, campo("CODIGO_SITUACAO_TRIBUTARIA")},
            {item, 84,  padrao, campo("CODIGO_UNIDADE_MEDIDA", corte(3))},
            {item, 97,  padrao, mascara("PESO", "#,###,###.000", retRec(7))},
            {item, 113, padrao, mascara("VALOR_UNITARIO", "###,###,##0.00", retRec(10))},
            {item, 135, padrao, mascara("VALOR_TOTAL_PRODUTO", "###,###,##0.00", retRec(10))},
            {item, 148, padrao, mascara("ALIQUOTA_ICMS", "#0.0")},
        },
        .desconto = {
            {item, 11,  padrao, campo("DESCRICAO_PRODUTO", corte(40))},
            {item, 135, padrao, quando(maiorQueZero("VALOR_DESCONTO"), mascara("VALOR_DESCONTO", "#,0.00", retRec(10)))},
        },
        .rodape = {
            {56, 19,  padrao, mascara("BASE_ICMS", "###,###,##0.00")},
            {56, 50,  padrao, mascara("IMPOSTO_ICMS", "###,###,##0.00")},
            {56, 85,  padrao, mascara("BASE_ICMS_SUBSTITUICAO", "###,###,##0.00")},
            {56, 115, padrao, mascara("IMPOSTO_ICMS_SUBSTITUICAO", "###,###,##0.00")},
            {56, 145, padrao, mascara("TOTAL_PRODUTOS", "###,###,##0.00")},
            {59, 19,  padrao, mascara("FRETE", "###,###,##0.00")},
            {59, 54,  padrao, literal("0,00")}, // insurance
            {59, 85,  padrao, mascara("DESPESAS_ACESSORIAS", "###,###,##0.00")},
            {59, 115, padrao, mascara("VALOR_TOTAL_IPI", "###,###,##0.00")},
            {59, 145, padrao, mascara("VALOR_TOTAL", "###,###,##0.00")},
            {63, 2,   padrao, campo("RAZAO_SOCIAL_TRANSPORTADORA")},
            {63, 95,  padrao, campo("TIPO_FRETE")},
            {63, 100, comp12, campo("PLACA_VEICULO")},
            {63, 126, padrao, campo("CGC_TRANSPORTADORA")},
            {65, 2,   padrao, campo("ENDERECO_TRANSPORTADORA")},
            {65, 90,  padrao, campo("CIDADE_TRANSPORTADORA")},
            {65, 120, padrao, campo("UF_TRANSPORTADORA")},
            {65, 126, padrao, campo("INSCRICAO_ESTADUAL_TRANSP")},
            {68, 11,  padrao, campo("QUANTIDADE_VOLUMES")},
            {68, 20,  padrao, campo("ESPECIE_VOLUMES")},
            {68, 120, padrao, mascara("PESO_BRUTO", "#,##0.000", alinhaDireita(9))},
            {68, 146, padrao, mascara("PESO_LIQUIDO", "#,##0.000", alinhaDireita(9))},
        },
    };
}

} // namespace

void ImpressaoNotaDevolucaoDuvesca(const ChamadaDevolucao& chamada)
{
    // Without a screen the lookup runs with return number 0.
    const double devolucao = chamada.tela ? chamada.tela->devolucaoAtual() : 0;
    // One company decides for the whole call, even when several returns are selected. A return
    // that refers to no outgoing note answers 0 and so stays with this form.
    const double empresa = EmpresaDaDevolucao(frame::Data_Base(), devolucao);
    // The company comes as a double, but small whole numbers are exact in that type, so comparing
    // with == holds.
    if (empresa == 4 || empresa == 5) {
        if (empresa == 4) ImpressaoNotaDevolucaoDuvescaIbiuna(chamada);
        else ImpressaoNotaDevolucaoDuvescaItajai(chamada);
        // The plant's form has already run its own job by now. Without the abort, control would
        // fall through to the frame below and print the same selection a second time on this form.
        platform::abortSilently();
    }
    // Built the first time a call gets this far, so calls handed to a plant never create it;
    // afterwards it is shared unchanged.
    static const LeiauteDevolucao leiaute = Duvesca();
    ImprimeNotasDevolucao(chamada, leiaute);
}

} // namespace tulva::layouts::return_notes
