// The ortembe sanitary certificate: the cycle's values with padded observations, the totals the
// form's footer method.
#include "layouts/certificates/ImpressaoCertificadoSanitarioOrtembe.h"

#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace tulva::layouts::certificates {

namespace {

// Prints the ortembe certificate by setting the shared cycle's values and leaving the totals to
// the form's own method, which the cycle feeds after each row.
const Bloco kLinha = {
    {item, 7, comp17, campo("DESCRICAO")},
    {item, 93, comp17, mascara("PESO", ",0.000", alinhaDireita(15))},
    {item, 113, comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
    {item, 130, comp17, campo("NATUREZA_VOLUME")},
};

} // namespace

void ImpressaoCertificadoSanitarioOrtembe(FormularioCertificado& f)
{
    CicloCertificado c;
    c.primeiraLinha = 15;
    c.linhasPagina = 22;
    c.linhaProduto = &kLinha;
    c.marcaColuna = 120;
    c.observacoes = Observacoes::Preenchidas;
    // Lines of 150 from column 7 end at 156, inside the page's 160.
    c.larguraObservacoes = 150;
    c.colunaObservacoes = 7;
    // The totals callback passes no state, so the form must already hold the page's values.
    c.entregaAoFormulario = true;
    c.totais = [](FormularioCertificado& fo, EstadoCertificado&) { fo.ImprimeTotaisCertificadoSanitarioOrtembe(); };
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_ortembe(FormularioCertificado& f) { ImpressaoCertificadoSanitarioOrtembe(f); }

} // namespace tulva::layouts::certificates
