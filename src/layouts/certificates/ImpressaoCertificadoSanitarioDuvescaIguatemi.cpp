// The duvesca Iguatemi plant's sanitary certificate: one geometry for every kind of product.
#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvescaIguatemi.h"

#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvesca.h"

namespace tulva::layouts::certificates {

namespace {

// Prints the Iguatemi certificate from one geometry used for both kinds of product. The table is
// built on the first call and then shared by later prints, and both public names lead to the same
// ImprimeLeiauteArea call. From the main plant it takes only the key of the firm setting, not its
// geometries.
const LeiauteArea& LeiauteIguatemi()
{
    static const GeometriaArea geometria{
        .primeiraLinha = 17, .linhasPagina = 12, .desloca = 0, .largura = 120,
        .linha = {.descricao = 8, .peso = 85, .quantidade = 106, .volume = 130},
        .colunaRisco = 8, .colunaObservacao = 8,
        .totais = {.notas = {29, 30}, .serie = {29, 60}, .peso = {29, 85}, .quantidade = {29, 106}, .graus = {29, 132},
                   .pontoEmbarque = {33, 37}, .remetente = {33, 106},
                   .firma = {35, 37}, .consignatario = {35, 106},
                   .sif = {37, 40}, .embarcador = {37, 106},
                   .transporte = {39, 34}, .destino = {39, 106},
                   .horaLacre = {41, 49}, .lacre = {41, 106},
                   .vias = {43, 85},
                   .local = {47, 62}, .dia = {47, 101}, .mes = {47, 117}, .ano = {47, 150}},
    };
    // Copies the geometry into both kinds; `geometria` must be declared first.
    static const LeiauteArea leiaute{.comestivel = geometria, .outros = geometria, .regras = {.firma = kFirmaDuvesca}};
    return leiaute;
}

} // namespace

void ImpressaoCertificadoSanitarioDuvescaIguatemi(FormularioCertificado& f) { ImprimeLeiauteArea(f, LeiauteIguatemi()); }

void impressao_certificado_sanitario_duvesca_iguatemi(FormularioCertificado& f) { ImpressaoCertificadoSanitarioDuvescaIguatemi(f); }

} // namespace tulva::layouts::certificates
