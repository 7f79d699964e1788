#pragma once

#include "layouts/base/Bloco.h"
#include "layouts/base/ListaNcm.h"
#include "layouts/base/PautaFiscal.h"
#include "layouts/outgoing_notes/CicloNotaSaida.h"

#include <optional>
#include <vector>

namespace tulva::invoicing {
class TF_Nota_Faturada;
} // namespace tulva::invoicing

namespace tulva::layouts::outgoing_notes {

// Duvesca's pre-printed outgoing notes: the generic form of the firm's plants and the forms of
// its Ibiuna (company 4) and Itajai (company 5) plants, a job per note on RDprint.
//
// ImpressaoNotaSaidaDuvesca (exported as ex_impressao_nota_saida_duvesca): every note of the
// selection prints on its own company's form: the notes of company 4 through the Ibiuna form, of
// company 5 through the Itajai form, the others on the generic form (86 x 160 at 20 cpi), each
// group in note order. A call whose selection held plant notes only ends with the silent abort,
// as the hand-over always did.
void ImpressaoNotaSaidaDuvesca(invoicing::TF_Nota_Faturada& notas);
// ImpressaoNotaSaidaDuvescaIbiuna, ImpressaoNotaSaidaDuvescaItajai (exported as
// ex_impressao_nota_saida_duvesca_ibiuna, ex_impressao_nota_saida_duvesca_itajai): the plants'
// forms (96 x 150 at 20 cpi) over the whole selection, as the setting may name them directly.
void ImpressaoNotaSaidaDuvescaIbiuna(invoicing::TF_Nota_Faturada& notas);
void ImpressaoNotaSaidaDuvescaItajai(invoicing::TF_Nota_Faturada& notas);

// The bodies of the exports (src/libraries/tulvafat/Exports.inc).
void impressao_nota_saida_duvesca(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_duvesca_ibiuna(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_duvesca_itajai(invoicing::TF_Nota_Faturada& notas);

// The places of one Duvesca form, which the generic and the plant forms fill in: the steps of a
// note are one body (CorpoDuvesca), the forms differ in their tables only.
struct PosicaoTitulo {
    int linha; // lines below the first title's line
    int numero, vencimento, valor;
};
struct FormaDuvesca {
    EtiquetaPrograma etiqueta{};
    Bloco numero{}, cabecalho{};
    // The amount in words: pieces of 80 from line 25 at column 14; the first title on the line of
    // the last piece. Without it the titles start on `linhaTitulos`.
    bool extenso = false;
    int linhaTitulos = 0;
    // The places of the titles printed (NUMERO_TITULO and DATA_VENCIMENTO as text, VALOR
    // "###,###,##0.00" AlinhaDireita 10); later titles are not printed.
    std::vector<PosicaoTitulo> titulos{};
    int linhaItens = 0;                 // the line before the first item row
    Bloco produto{}, textoItem{}, descontoSuframa{}, clausulaFrete{};
    int colunaTexto = 0;                // a text row's OBSERVACAO_CORPO
    int larguraObservacao = 0, colunaObservacao = 0;
    Bloco totais{}, transportador{}, volumes{}, pedido{};
    // The producer line at (linhaProdutor, colunaProdutor): whole, or in pieces of
    // `pedacosProdutor` characters on consecutive lines.
    int linhaProdutor = 0, colunaProdutor = 0;
    std::optional<int> pedacosProdutor{};
    // The SUFRAMA line: at its line, or (plants) on the line after the producer's last piece.
    std::optional<int> linhaSuframa{};
    int colunaSuframa = 0;
    int linhaResumo = 0; // the line before the ICMS summary's first row
    Bloco resumo{};
    GradePauta pauta{};
    GradeNcm ncm{};
    int linhaMotorista = 0, colunaMotorista = 0, corteMotorista = 0;
    Bloco canhoto{};
    // Ibiuna's stub item list: from the line after this one, a line a row of the items, product
    // rows printed, text rows left empty.
    std::optional<int> linhaItensCanhoto{};
    Bloco itemCanhoto{};
};

// The weight column of an item row: its weight, or the quantity of an item with a billing unit
// (CODIGO_UNIDADE_MEDIDA_FATURAM).
Conteudo PesoOuQuantidade();
// A content cut as a whole to n characters.
Conteudo Cortado(Conteudo conteudo, int n);

// The steps of one note on a Duvesca form.
void CorpoDuvesca(NotaImpressa& n, const FormaDuvesca& forma);

// The titles of Q_Fatura at their places from `primeiraLinha` (NUMERO_TITULO and DATA_VENCIMENTO
// as text, VALOR "###,###,##0.00" AlinhaDireita 10); titles past the places are not printed.
void ImprimeTitulos(NotaImpressa& n, platform::Query& fatura, int primeiraLinha, const std::vector<PosicaoTitulo>& posicoes);

// The hand-over of every Duvesca layout: each note of the selection prints on its own company's
// form, company 4's through the Ibiuna form, company 5's through the Itajai form, the others on
// the layout given (its description and body); a selection of plant notes only ends with the
// silent abort.
void ImprimeComPlantas(invoicing::TF_Nota_Faturada& notas, const DescricaoLeiaute& leiaute, const CorpoLeiaute& corpo);

// ImpressaoNotaSaidaDuvescaContinuo (exported as ex_impressao_nota_saida_duvesca_continuo): the
// continuous form (88 x 165 at 20 cpi) of the plants but 4 and 5, whose notes go on over as many
// pages as they need (ImpressaoNotaSaidaDuvescaContinuo.cpp).
void ImpressaoNotaSaidaDuvescaContinuo(invoicing::TF_Nota_Faturada& notas);
// ImpressaoNotaSaidaIguatemi, ImpressaoNotaSaidaDuvescaJiparana (exported as
// ex_impressao_nota_saida_iguatemi, ex_impressao_nota_saida_duvesca_jiparana): the Iguatemi and
// Jiparana plants' continuous forms, on the continuous form's geometry, rule and hand-over.
void ImpressaoNotaSaidaIguatemi(invoicing::TF_Nota_Faturada& notas);
void ImpressaoNotaSaidaDuvescaJiparana(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_duvesca_continuo(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_iguatemi(invoicing::TF_Nota_Faturada& notas);
void impressao_nota_saida_duvesca_jiparana(invoicing::TF_Nota_Faturada& notas);

// A plant's form with the cycle's description it prints on (ImpressaoNotaSaidaDuvescaPlantas.cpp).
struct LeiauteDuvesca {
    DescricaoLeiaute leiaute;
    FormaDuvesca forma;
};
const LeiauteDuvesca& FormaIbiuna();
const LeiauteDuvesca& FormaItajai();

} // namespace tulva::layouts::outgoing_notes
