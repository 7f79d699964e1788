// The ortembe transit guide: its table on the short guides' cycle, the form's closing block.
#include "layouts/certificates/ImpressaoGuiaTransitoOrtembe.h"

#include "layouts/certificates/GuiaTransitoCurta.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace tulva::layouts::certificates {

namespace {

const GuiaCurta kOrtembe = {
    .R = 15, .C = -5, .N = 22,
    .descricao = 12, .peso = 98, .quantidade = 118, .volume = 135,
    .observacoes = Observacoes::Preenchidas, .P = 150, .colunaObservacoes = 12,
    .marcador = 0, .colunaMarcador = 0,
    .marcaLinhas = 125, .marcaFecho = 125, .marcaSegmento1 = 0, .marcaSegmentos = 0,
};

} // namespace

void impressao_guia_transito_ortembe(FormularioCertificado& f)
{
    ImprimeGuiaCurta(f, kOrtembe, [](FormularioCertificado& fo, EstadoCertificado&) { fo.ImprimeTotaisGuiaTransitoOrtembe(); });
}

} // namespace tulva::layouts::certificates
