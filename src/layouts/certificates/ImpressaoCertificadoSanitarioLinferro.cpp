// The linferro sanitary certificate: its page, the cycle's values, the form's position tables and
// the DIVERSOS rule.
#include "layouts/certificates/ImpressaoCertificadoSanitarioLinferro.h"

#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Settings.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// Prints the linferro certificate by filling a CicloCertificado with the page's values, two
// position tables and two callbacks, then running ImprimeCertificado on it. The first callback
// stores the first row's consignee and destination in the form and the firm texts in the note's
// texts; the second chooses the consignee and destination to print and sends the totals table out.
// Tables and callbacks meet through the text keys, so a key must be spelled alike in both.
const Bloco kLinha = {
    {item, 4, comp17, campo("DESCRICAO", corte(50))},
    {item, 55, padrao, mascara("PESO", ",0.000", alinhaDireita(10))},
    {item, 66, padrao, mascara("QUANTIDADE", ",0.00", alinhaDireita(7))},
    {item, 78, padrao, campo("NATUREZA_VOLUME")},
};

// `campo` entries name columns of the report's query, `texto` entries name keys in the note's
// texts. The keys consignatario, destino, firma and firma_sif are written by the callbacks below.
const Bloco kTotais = {
    {24, 12, padrao, campo("NOTAS")},
    {24, 45, padrao, texto("serie")},
    {24, 75, padrao, texto("graus")},
    {26, 18, padrao, campo("REMETENTE")},
    {26, 56, padrao, texto("consignatario")},
    {27, 17, padrao, texto("firma_sif")},
    {28, 23, padrao, texto("firma")},
    {28, 56, padrao, campo("REMETENTE")},
    {29, 18, padrao, texto("placa")},
    {29, 53, padrao, texto("destino")},
    {30, 24, padrao, texto("hora_lacre_nao_zero")},
    {31, 13, padrao, texto("lacre")},
    {32, 55, padrao, texto("vias_texto")},
    {34, 47, comp17, campo("PONTO_EMBARQUE", corte(21))},
    {34, 66, padrao, texto("dia")},
    {34, 71, padrao, texto("mes")},
    {34, 89, padrao, texto("ano")},
};

} // namespace

void ImpressaoCertificadoSanitarioLinferro(FormularioCertificado& f)
{
    // The form's row for this name sets the same before the job opens, when it takes effect.
    f.RDprint1.TamanhoQteLinhas = 44;
    f.RDprint1.TamanhoQteColunas = 94;
    f.RDprint1.FonteTamanhoPadrao = platform::Pitch::S10cpp;
    CicloCertificado c;
    c.primeiraLinha = 12;
    c.linhasPagina = 10;
    c.linhaProduto = &kLinha;
    c.marcaDesloca = 1;
    c.marcaColuna = 4;
    c.marcaFonte = padrao;
    // 90 asterisks from column 3 end at 92, inside the 94 columns of the page; observation pieces
    // of 86 from column 4 end at 89.
    c.fechoAsteriscos = 90;
    c.fechoColuna = 3;
    c.fechoFonte = padrao;
    c.larguraObservacoes = 86;
    c.colunaObservacoes = 4;
    c.fonteObservacoes = padrao;
    // Keeps the first row's values so that later rows can be compared with them. With the default
    // text and a SIF of 123, firma_sif becomes "LIN FERRO - SIF 123".
    c.inicio = [](FormularioCertificado& fo, EstadoCertificado& e) {
        fo.Consignatario_Ini = fo.Q_Relatorio->field(u"CONSIGNATARIO"_s).asString();
        fo.Destino_Ini = fo.Q_Relatorio->field(u"DESTINO"_s).asString();
        const QString firma = platform::setting(u"certificado_sanitario_linferro/firma"_s, u"LIN FERRO"_s);
        e.nota.textos[u"firma"_s] = firma;
        e.nota.textos[u"firma_sif"_s] = platform::setting(u"certificado_sanitario_linferro/firma_sif"_s, u"LIN FERRO - SIF"_s)
                                        + u' ' + fo.Q_Relatorio->field(u"SIF"_s).asString();
    };
    // The texts must be set before ImprimeTotais, which prints them. Without "DIVERSOS" they come
    // from the query's current row.
    c.totais = [](FormularioCertificado& fo, EstadoCertificado& e) {
        const platform::Query& q = *fo.Q_Relatorio;
        e.nota.textos[u"consignatario"_s] = fo.ImprimeDiversos ? u"DIVERSOS"_s : q.field(u"CONSIGNATARIO"_s).asString();
        e.nota.textos[u"destino"_s] = fo.ImprimeDiversos ? u"DIVERSOS"_s : q.field(u"DESTINO"_s).asString();
        ImprimeTotais(fo, e, kTotais);
    };
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_linferro(FormularioCertificado& f) { ImpressaoCertificadoSanitarioLinferro(f); }

} // namespace tulva::layouts::certificates
