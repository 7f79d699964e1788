// The short transit guides on the certificate cycle: a guide's table made into the cycle's values.
#include "layouts/certificates/GuiaTransitoCurta.h"

namespace tulva::layouts::certificates {

// Turns a short guide's table into a CicloCertificado and runs it through ImprimeCertificado, with
// the caller's fecho as the totals callback; the shift C is added to the columns here, since the
// cycle applies none of its own.
void ImprimeGuiaCurta(FormularioCertificado& f, const GuiaCurta& g, std::function<void(FormularioCertificado&, EstadoCertificado&)> fecho)
{
    const int C = g.C;
    const Bloco linha = {
        {item, g.descricao + C, comp17, campo("DESCRICAO")},
        {item, g.peso + C, comp17, mascara("PESO", ",0.000", alinhaDireita(15))},
        {item, g.quantidade + C, comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
        {item, g.volume + C, comp17, campo("NATUREZA_VOLUME")},
    };
    CicloCertificado c;
    // g.R is the first row line and g.N the page length, whereas the cycle's own R is the page
    // length.
    c.primeiraLinha = g.R;
    c.linhasPagina = g.N;
    // The cycle holds only a pointer, so linha must live until ImprimeCertificado returns.
    c.linhaProduto = &linha;
    c.marcaColuna = g.marcaLinhas + C;
    c.marcaColunaFecho = g.marcaFecho + C;
    c.marcaColunaSegmento1 = g.marcaSegmento1 + C;
    c.marcaColunaSegmentos = g.marcaSegmentos + C;
    c.observacoes = g.observacoes;
    c.larguraObservacoes = g.P;
    c.colunaObservacoes = g.colunaObservacoes + C;
    c.fechoAsteriscos = g.marcador;
    c.fechoColuna = g.colunaMarcador + C;
    c.fechoFonte = normal;
    c.segmentosPorLargura = true;
    c.quebraComMemo = g.observacoes == Observacoes::Preenchidas;
    c.entregaAoFormulario = true;
    c.totais = std::move(fecho);
    ImprimeCertificado(f, c);
}

} // namespace tulva::layouts::certificates
