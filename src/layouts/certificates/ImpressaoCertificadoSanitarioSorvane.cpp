// The sorvane sanitary certificate: the quendal form on the cycle with reserved observations and
// a page for each note.
#include "layouts/certificates/ImpressaoCertificadoSanitarioSorvane.h"

#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendal.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// The page's note in place of the row's: a page ended by the next note prints its own.
const Bloco& TotaisSorvane()
{
    static const Bloco bloco = kTotaisQuendal.trocando({{24, 22, comp17, texto("nota_pagina")}});
    return bloco;
}

} // namespace

void ImpressaoCertificadoSanitarioSorvane(FormularioCertificado& f)
{
    CicloCertificado c = CicloQuendal(TotaisSorvane(), [](FormularioCertificado& fo, EstadoCertificado& e) {
        fo.RDprint1.OpcoesPreview.Preview = true;
        RemetentePelaPalavraPlanta(fo, e, u"certificado_sanitario_sorvane"_s);
    });
    c.observacoes = Observacoes::Reservadas;
    c.marcaNaLinhaCorrente = true;
    c.paginaPorNota = true;
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_sorvane(FormularioCertificado& f) { ImpressaoCertificadoSanitarioSorvane(f); }

} // namespace tulva::layouts::certificates
