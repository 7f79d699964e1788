// The duvesca Jiparana plant's sanitary certificate: one geometry for every kind of product.
#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvescaJiparana.h"

#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvesca.h"

namespace tulva::layouts::certificates {

namespace {

// Prints the Jiparana certificate from one geometry used for both kinds of product, with rules for
// a zero seal time and a short year added to the shared firm setting. The table is built on the
// first call and reused, and both public names reach the same print.
const LeiauteArea& LeiauteJiparana()
{
    static const GeometriaArea geometria{
        .primeiraLinha = 20, .linhasPagina = 16, .desloca = 0, .largura = 120,
        .linha = {.descricao = 8, .peso = 77, .quantidade = 100, .volume = 130},
        .colunaRisco = 8, .colunaObservacao = 8,
        .totais = {.notas = {38, 30}, .serie = {38, 60}, .peso = {38, 77}, .quantidade = {38, 100}, .graus = {38, 130},
                   .pontoEmbarque = {40, 37}, .remetente = {40, 115},
                   .firma = {42, 37}, .consignatario = {42, 115},
                   .sif = {44, 40}, .embarcador = {44, 115},
                   .transporte = {46, 34}, .destino = {46, 115},
                   .horaLacre = {48, 49}, .lacre = {48, 115},
                   .vias = {50, 90},
                   .local = {53, 62}, .dia = {53, 101}, .mes = {53, 117}, .ano = {53, 150}},
    };
    // A seal time of 00:00 prints as "XXXXXX", and a year such as 2031 as "31".
    static const LeiauteArea leiaute{
        .comestivel = geometria,
        .outros = geometria,
        .regras = {.firma = kFirmaDuvesca, .horaZero = "XXXXXX", .anoDoisDigitos = true},
    };
    return leiaute;
}

} // namespace

void ImpressaoCertificadoSanitarioDuvescaJiparana(FormularioCertificado& f) { ImprimeLeiauteArea(f, LeiauteJiparana()); }

void impressao_certificado_sanitario_duvesca_jiparana(FormularioCertificado& f) { ImpressaoCertificadoSanitarioDuvescaJiparana(f); }

} // namespace tulva::layouts::certificates
