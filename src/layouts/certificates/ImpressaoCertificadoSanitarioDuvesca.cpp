// The duvesca main plant's sanitary certificate: its two geometries over the observation-area
// cycle.
#include "layouts/certificates/ImpressaoCertificadoSanitarioDuvesca.h"

namespace tulva::layouts::certificates {

// Holds the main plant's two geometries and prints its certificate by handing them to
// ImprimeLeiauteArea; both public print functions end in that one call. The table is also a source
// for others: the Sinop certificate copies the edible geometry and the rules from it, so a change
// to either shows on that plant's form too. The other products' geometry is used by the main plant
// alone.
const LeiauteArea& LeiauteDuvesca()
{
    static const LeiauteArea leiaute{
        .comestivel = {.primeiraLinha = 16, .linhasPagina = 18, .desloca = 0, .largura = 120,
                       .linha = {.descricao = 8, .peso = 80, .quantidade = 103, .volume = 122},
                       .colunaRisco = 8, .colunaObservacao = 8,
                       .totais = {.notas = {35, 30}, .serie = {35, 60}, .peso = {35, 80}, .quantidade = {35, 103},
                                  .graus = {35, 122},
                                  .pontoEmbarque = {37, 37}, .remetente = {37, 106},
                                  .firma = {39, 37}, .consignatario = {39, 106},
                                  .sif = {41, 49}, .embarcador = {41, 106},
                                  .transporte = {43, 36}, .destino = {43, 106},
                                  .horaLacre = {45, 49}, .lacre = {45, 106},
                                  .vias = {47, 99},
                                  .local = {50, 64}, .dia = {50, 101}, .mes = {50, 115}, .ano = {50, 150}}},
        .outros = {.primeiraLinha = 19, .linhasPagina = 14, .desloca = 0, .largura = 120,
                   .linha = {.descricao = 8, .peso = 78, .quantidade = 100, .volume = 119},
                   .colunaRisco = 8, .colunaObservacao = 8,
                   .totais = {.notas = {34, 30}, .serie = {34, 60}, .peso = {34, 78}, .quantidade = {34, 100},
                              .graus = {34, 120},
                              .pontoEmbarque = {36, 37}, .remetente = {36, 106},
                              .firma = {38, 37}, .consignatario = {38, 106},
                              .sif = {40, 49}, .embarcador = {40, 106},
                              .transporte = {42, 36}, .destino = {42, 106},
                              .horaLacre = {45, 49}, .lacre = {45, 106},
                              .vias = {47, 95},
                              .local = {49, 62}, .dia = {49, 101}, .mes = {49, 115}, .ano = {49, 150}}},
        .regras = {.firma = kFirmaDuvesca},
    };
    return leiaute;
}

void ImpressaoCertificadoSanitarioDuvesca(FormularioCertificado& f) { ImprimeLeiauteArea(f, LeiauteDuvesca()); }

// Second name for the same print; it forwards, so both names give the same form.
void impressao_certificado_sanitario_duvesca(FormularioCertificado& f) { ImpressaoCertificadoSanitarioDuvesca(f); }

} // namespace tulva::layouts::certificates
