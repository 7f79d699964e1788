// The dastrelo transit guide: its table on the short guides' cycle, the form's closing block.
#include "layouts/certificates/ImpressaoGuiaTransitoDastrelo.h"

#include "layouts/certificates/GuiaTransitoCurta.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace tulva::layouts::certificates {

namespace {

const GuiaCurta kDastrelo = {
    .R = 14, .C = -3, .N = 10,
    .descricao = 8, .peso = 73, .quantidade = 89, .volume = 113,
    .observacoes = Observacoes::Segmentos, .P = 119, .colunaObservacoes = 15,
    .marcador = 74, .colunaMarcador = 8,
    .marcaLinhas = 125, .marcaFecho = 63, .marcaSegmento1 = 100, .marcaSegmentos = 90,
};

} // namespace

void impressao_guia_transito_dastrelo(FormularioCertificado& f)
{
    ImprimeGuiaCurta(f, kDastrelo, [](FormularioCertificado& fo, EstadoCertificado&) { fo.ImprimeTotaisGuiaTransitoDastrelo(); });
}

} // namespace tulva::layouts::certificates
