// The morvelo sanitary certificate: the cycle's values by the billing method, the totals the
// form's footer method.
#include "layouts/certificates/ImpressaoCertificadoSanitarioMorvelo.h"

#include "frame/Biblioteca.h"
#include "frame/Rotinas.h"
#include "frame/TDataModule_Library.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// The row with the columns shifted by S (0, or -10 under METODO_C).
#define LINHA_MORVELO(S)                                                        \
    {                                                                           \
        {item, 15 + (S), comp17, campo("DESCRICAO")},                           \
        {item, 76 + (S), comp17, mascara("PESO", ",0.000", alinhaDireita(15))}, \
        {item, 97 + (S), comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))}, \
        {item, 113 + (S), comp17, campo("NATUREZA_VOLUME")},                    \
    }
// Prints the morvelo certificate with the shared cycle, choosing between two page settings by the
// configured billing method. One macro makes both row tables, so they can differ only by the
// shift. The closing totals are printed by the form itself, from what the cycle hands to it.
const Bloco kLinha = LINHA_MORVELO(0);
const Bloco kLinhaMetodoC = LINHA_MORVELO(-10);
#undef LINHA_MORVELO

} // namespace

void ImpressaoCertificadoSanitarioMorvelo(FormularioCertificado& f)
{
    // Only the exact text "METODO_C" selects the shifted page; any other value, or an empty one,
    // gives the normal one.
    const bool metodoC = frame::LeConfig(frame::DataModule_Library->Data_Base.connection(), u"calculo_faturamento"_s).toString()
                         == u"METODO_C"_s;
    // Every column set below must add S, as the row table does: under METODO_C the description
    // goes from 15 to 5 and "CONTINUA..." from 125 to 115.
    const int S = metodoC ? -10 : 0;
    CicloCertificado c;
    c.primeiraLinha = metodoC ? 13 : 12;
    c.linhasPagina = 10;
    c.linhaProduto = metodoC ? &kLinhaMetodoC : &kLinha;
    c.marcaColuna = 125 + S;
    c.fechoAsteriscos = 70;
    c.fechoColuna = 15 + S;
    c.colunaObservacoes = 15 + S;
    // Needed because the totals callback ignores the cycle's state and the form's method works
    // from the form's own values.
    c.entregaAoFormulario = true;
    c.totais = [](FormularioCertificado& fo, EstadoCertificado&) { fo.ImprimeTotaisCertificadoSanitario(); };
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_morvelo(FormularioCertificado& f) { ImpressaoCertificadoSanitarioMorvelo(f); }

} // namespace tulva::layouts::certificates
