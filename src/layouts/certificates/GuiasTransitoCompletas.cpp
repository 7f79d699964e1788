// The full-form transit guides: one table each over the observation-area cycle.
#include "layouts/certificates/GuiasTransitoCompletas.h"

namespace tulva::layouts::certificates {

namespace {

// Prints five transit guides by handing ImprimeLeiauteArea a constant table for each: one geometry
// for edible products, one for other products, and the rules that vary the printed texts. A
// geometry holds the first row's line, the rows a page, the row's columns and the closing block's
// places as {line, column}; two guides add separate blocks for a page closed at a break. Some
// tables are copied from others or point to them, and they are built in the order they stand in,
// so a table must stay below the ones it uses.
const ColunasLinha kLinhaDuvesca{.descricao = 8, .peso = 80, .quantidade = 103, .volume = 122};

const LeiauteArea kGuiaDuvesca{
    .comestivel = {.primeiraLinha = 17, .linhasPagina = 18, .largura = 120, .linha = kLinhaDuvesca,
                   .colunaRisco = 8, .colunaObservacao = 8,
                   .totais = {.notas = {36, 30}, .serie = {36, 60}, .peso = {36, 80}, .quantidade = {36, 103},
                              .graus = {36, 122},
                              .pontoEmbarque = {38, 37}, .remetente = {38, 107},
                              .firma = {40, 37}, .consignatario = {40, 107},
                              .sif = {42, 49}, .embarcador = {42, 107},
                              .transporte = {44, 37}, .destino = {44, 107},
                              .horaLacre = {46, 49}, .lacre = {46, 107},
                              .vias = {49, 104},
                              .local = {51, 64}, .dia = {51, 101}, .mes = {51, 115}, .ano = {51, 150}}},
    .outros = {.primeiraLinha = 17, .linhasPagina = 17, .largura = 120, .linha = kLinhaDuvesca,
               .colunaRisco = 8, .colunaObservacao = 8,
               .totais = {.notas = {35, 30}, .serie = {35, 60}, .peso = {35, 80}, .quantidade = {35, 103},
                          .graus = {35, 122},
                          .pontoEmbarque = {37, 37}, .remetente = {37, 107},
                          .firma = {39, 37}, .consignatario = {39, 107},
                          .sif = {42, 49}, .embarcador = {42, 107},
                          .transporte = {44, 36}, .destino = {44, 107},
                          .horaLacre = {46, 49}, .lacre = {46, 107},
                          .vias = {48, 104},
                          .local = {50, 64}, .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150}}},
    .regras = {.firma = kEstabelecimentoGuiaDuvesca, .serieUmComoTres = true},
};

const GeometriaArea kGeometriaIguatemi{
    .primeiraLinha = 17, .linhasPagina = 12, .largura = 120,
    .linha = {.descricao = 8, .peso = 85, .quantidade = 106, .volume = 130},
    .colunaRisco = 8, .colunaObservacao = 8,
    .totais = {.notas = {29, 30}, .serie = {29, 60}, .peso = {29, 85}, .quantidade = {29, 106}, .graus = {29, 132},
               .pontoEmbarque = {33, 37}, .remetente = {33, 107},
               .firma = {35, 37}, .consignatario = {35, 107},
               .sif = {37, 40}, .embarcador = {37, 107},
               .transporte = {39, 34}, .destino = {39, 107},
               .horaLacre = {41, 49}, .lacre = {41, 107},
               .vias = {43, 85},
               .local = {47, 62}, .dia = {47, 101}, .mes = {47, 117}, .ano = {47, 150}}};
// Both kinds get their own copy of the one geometry, so the kind of product makes no difference to
// this guide.
const LeiauteArea kGuiaIguatemi{.comestivel = kGeometriaIguatemi, .outros = kGeometriaIguatemi,
                                .regras = {.firma = kEstabelecimentoGuiaDuvesca, .serieUmComoTres = true}};

// duvesca_sinop: one block for both kinds; at a break among the rows the consignee moves to 107,
// and for other products the sender too.
const PosicoesTotais kTotaisDuvescaSinop{
    .notas = {35, 30}, .serie = {35, 60}, .peso = {35, 80}, .quantidade = {35, 103}, .graus = {35, 122},
    .pontoEmbarque = {37, 37}, .remetente = {37, 106},
    .firma = {39, 37}, .consignatario = {39, 106},
    .sif = {41, 49}, .embarcador = {41, 106},
    .transporte = {43, 36}, .destino = {43, 106},
    .horaLacre = {45, 49}, .lacre = {45, 106},
    .vias = {47, 99},
    .local = {50, 64}, .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150}};
// Takes the block by value and returns the changed copy, so the base table keeps its consignee at
// 106. Only the column changes; the line stays 39.
PosicoesTotais ComConsignatario107(PosicoesTotais p)
{
    p.consignatario.coluna = 107;
    return p;
}
// Same by-value edit for the sender, whose line stays 37; the two functions can be chained because
// each touches one place.
PosicoesTotais ComRemetente107(PosicoesTotais p)
{
    p.remetente.coluna = 107;
    return p;
}
// The two break blocks are named constants, not temporaries, because the geometries below keep
// their addresses and read them at print time.
const PosicoesTotais kDuvescaSinopQuebraComestivel = ComConsignatario107(kTotaisDuvescaSinop);
// Both edits are applied here: sender and consignee stand at 107, while the shipper and the
// destination stay at 106 as in the base.
const PosicoesTotais kDuvescaSinopQuebraOutros = ComRemetente107(ComConsignatario107(kTotaisDuvescaSinop));
GeometriaArea GeometriaDuvescaSinop(const PosicoesTotais* quebraLinhas)
{
    return {.primeiraLinha = 16, .linhasPagina = 18, .largura = 120, .linha = kLinhaDuvesca,
            .colunaRisco = 8, .colunaObservacao = 8, .totais = kTotaisDuvescaSinop, .totaisQuebraLinhas = quebraLinhas};
}
// The two kinds differ only in the block used at a break among the rows. serieUmComoTres is not
// set here, unlike in the other two duvesca guides, so a typed series "1" is not turned into "3".
const LeiauteArea kGuiaDuvescaSinop{.comestivel = GeometriaDuvescaSinop(&kDuvescaSinopQuebraComestivel),
                                    .outros = GeometriaDuvescaSinop(&kDuvescaSinopQuebraOutros),
                                    .regras = {.firma = kEstabelecimentoGuiaDuvesca}};

// sinop: the block of the last page as the base; the copies' place, the replacement series'
// place and the date line's style differ where the block prints at a break.
const PosicoesTotais kTotaisSinop{
    .notas = {27, 26}, .serie = {27, 53}, .peso = {27, 80}, .quantidade = {27, 101}, .graus = {27, 116},
    .pontoEmbarque = {29, 40}, .remetente = {29, 104},
    .firma = {30, 40}, .consignatario = {30, 104},
    .sif = {31, 40}, .embarcador = {31, 104},
    .transporte = {32, 40}, .destino = {32, 104},
    .horaLacre = {33, 40}, .lacre = {33, 104},
    .vias = {34, 89},
    .local = {40, 49}, .dia = {40, 99}, .mes = {40, 113}, .ano = {40, 143}};
// Changes three things in a copy of the block: the copies' column, the series' column and the date
// line's style. Lines and all other columns stay as in the base, so moving a line in kTotaisSinop
// moves it in every variant.
PosicoesTotais Variante(PosicoesTotais p, int colunaVias, int colunaSerie, platform::FonteSet fonteData)
{
    p.vias.coluna = colunaVias;
    p.serie.coluna = colunaSerie;
    p.fonteData = fonteData;
    return p;
}
// Other products: copies at 89 in `normal` at a break among the rows, at 104 in `normal` at a
// break among the observation lines, at 104 in comp17 on the last page.
const PosicoesTotais kSinopOutrosFinal = Variante(kTotaisSinop, 104, 53, comp17);
// Against the last page's block this one differs twice: the copies at 89 in place of 104, and the
// date line's style.
const PosicoesTotais kSinopOutrosQuebraLinhas = Variante(kTotaisSinop, 89, 53, normal);
// Keeps the copies at 104 as on the last page, so only the date line's style tells the two blocks
// apart.
const PosicoesTotais kSinopOutrosQuebraObservacao = Variante(kTotaisSinop, 104, 53, normal);
// Edible products: the series at 60 and the date line in comp17 at a break among the rows, at 53
// in `normal` elsewhere.
const PosicoesTotais kSinopComestivel = Variante(kTotaisSinop, 89, 53, normal);
const PosicoesTotais kSinopComestivelQuebraLinhas = Variante(kTotaisSinop, 89, 60, comp17);
// The one row here with a code column: the code at 7 pushes the description to 20, where the other
// guides start it at 8.
const ColunasLinha kLinhaSinop{.codigo = 7, .descricao = 20, .peso = 80, .quantidade = 101, .volume = 122};
// Edible products name no block for a break among the observation lines, because their base block
// serves there too; other products need all three. `firma` is null since this guide has no
// establishment setting, and the SIF comes from the row. The strike-out column also differs by
// kind, 7 against 8.
const LeiauteArea kGuiaSinop{
    .comestivel = {.primeiraLinha = 15, .linhasPagina = 13, .largura = 120, .linha = kLinhaSinop,
                   .colunaRisco = 7, .colunaObservacao = 8, .totais = kSinopComestivel,
                   .totaisQuebraLinhas = &kSinopComestivelQuebraLinhas},
    .outros = {.primeiraLinha = 15, .linhasPagina = 12, .largura = 120, .linha = kLinhaSinop,
               .colunaRisco = 8, .colunaObservacao = 8, .totais = kSinopOutrosFinal,
               .totaisQuebraLinhas = &kSinopOutrosQuebraLinhas, .totaisQuebraObservacao = &kSinopOutrosQuebraObservacao},
    .regras = {.firma = nullptr, .serieUmComoTres = true, .sifDaLinha = true, .anoDoisDigitos = true},
};

const GeometriaArea kGeometriaSambira{
    .primeiraLinha = 17, .linhasPagina = 14, .desloca = -7, .largura = 131,
    .linha = {.descricao = 8, .peso = 75, .quantidade = 93, .volume = 115},
    .colunaRisco = 8, .colunaObservacao = 8,
    .totais = {.notas = {33, 25}, .serie = {33, 48}, .peso = {33, 75}, .quantidade = {33, 93}, .graus = {33, 122},
               .pontoEmbarque = {36, 29}, .remetente = {36, 90},
               .firma = {38, 29}, .consignatario = {38, 90},
               .sif = {40, 39}, .embarcador = {40, 90},
               .transporte = {42, 32}, .destino = {42, 90},
               .horaLacre = {44, 49}, .lacre = {44, 90},
               .vias = {46, 88},
               .local = {49, 40}, .dia = {49, 80}, .mes = {49, 90}, .ano = {49, 130}}};
// One geometry for both kinds, with the establishment read from sambira's own setting; a change to
// the duvesca setting does not reach this guide.
const LeiauteArea kGuiaSambira{.comestivel = kGeometriaSambira, .outros = kGeometriaSambira,
                               .regras = {.firma = kEstabelecimentoGuiaSambira}};

} // namespace

// Each entry point only chooses its table; the choice between the edible and the other geometry is
// left to the cycle.
void impressao_guia_transito_duvesca(FormularioCertificado& f) { ImprimeLeiauteArea(f, kGuiaDuvesca); }
void impressao_guia_transito_duvesca_iguatemi(FormularioCertificado& f) { ImprimeLeiauteArea(f, kGuiaIguatemi); }
void ImpressaoGuiaTransitoDuvescaSinop(FormularioCertificado& f) { ImprimeLeiauteArea(f, kGuiaDuvescaSinop); }
void impressao_guia_transito_sinop(FormularioCertificado& f) { ImprimeLeiauteArea(f, kGuiaSinop); }
void impressao_guia_transito_sambira(FormularioCertificado& f) { ImprimeLeiauteArea(f, kGuiaSambira); }

} // namespace tulva::layouts::certificates
