// The nuvari transit guide: its table (and its METODO_C variant) on the short guides' cycle, the
// form's closing block.
#include "layouts/certificates/ImpressaoGuiaTransitoNuvari.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "layouts/certificates/GuiaTransitoCurta.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

const GuiaCurta kNuvari = {
    .R = 12, .C = 0, .N = 12,
    .descricao = 15, .peso = 76, .quantidade = 97, .volume = 113,
    .observacoes = Observacoes::Segmentos, .P = 126, .colunaObservacoes = 15,
    .marcador = 70, .colunaMarcador = 15,
    .marcaLinhas = 125, .marcaFecho = 125, .marcaSegmento1 = 125, .marcaSegmentos = 125,
};

// Under METODO_C: one line higher, five columns left.
GuiaCurta MetodoC(GuiaCurta g)
{
    g.R = 11;
    g.C = -5;
    return g;
}

} // namespace

void impressaoGuiaTransitoNuvari(FormularioCertificado& f)
{
    const bool metodoC = frame::LeConfig(frame::DataModule_Library->Data_Base.connection(), u"calculo_faturamento"_s).toString()
                         == u"METODO_C"_s;
    ImprimeGuiaCurta(f, metodoC ? MetodoC(kNuvari) : kNuvari,
                     [](FormularioCertificado& fo, EstadoCertificado&) { fo.ImprimeTotaisGuiaTransitoNuvari(); });
}

} // namespace tulva::layouts::certificates
