// The quendal sanitary certificate: the cycle's values and the form's position tables.
#include "layouts/certificates/ImpressaoCertificadoSanitarioQuendal.h"

#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Settings.h"

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

// Describes the quendal form as position tables plus cycle values, which ImprimeCertificado
// receives as one CicloCertificado. The start function stores texts in the note's state under
// names such as "remetente", and the totals block prints them by those same names, so a name must
// change in both places. The campo entries take their value from the query instead and need no
// such step.
const Bloco kLinhaQuendal = {
    {item, 9, comp17, campo("DESCRICAO")},
    {item, 76, comp17, mascara("PESO", ",0.000", alinhaDireita(15))},
    {item, 97, comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
    {item, 110, comp17, campo("NATUREZA_VOLUME")},
};

const Bloco kTotaisQuendal = {
    {24, 22, comp17, campo("NOTAS")},
    {24, 52, comp17, texto("serie")},
    {24, 76, comp17, texto("peso")},
    {24, 97, comp17, texto("quantidade")},
    {24, 116, comp17, texto("graus")},
    {26, 86, comp17, texto("remetente")},
    {27, 86, comp17, texto("consignatario")},
    {28, 86, comp17, texto("embarcador")},
    {29, 29, comp17, texto("transporte")},
    {29, 86, comp17, campo("DESTINO")},
    {30, 30, comp17, texto("hora_lacre")},
    {30, 86, comp17, texto("lacre")},
    {31, 61, comp17, texto("vias")},
    {34, 76, normal, texto("dia")},
    {34, 86, normal, texto("mes")},
    {34, 126, normal, texto("ano")},
};

CicloCertificado CicloQuendal(const Bloco& totais, std::function<void(FormularioCertificado&, EstadoCertificado&)> inicio)
{
    CicloCertificado c;
    c.primeiraLinha = 11;
    c.linhasPagina = 12;
    c.linhaProduto = &kLinhaQuendal;
    c.marcaColuna = 124;
    c.fechoAsteriscos = 73;
    c.fechoColuna = 9;
    c.colunaObservacoes = 9;
    c.inicio = std::move(inicio);
    // The lambda keeps a reference to the caller's block, not a copy, so the block must outlive
    // the returned cycle. A namespace constant or function static does; a temporary would dangle
    // before printing.
    c.totais = [&totais](FormularioCertificado& f, EstadoCertificado& e) { ImprimeTotais(f, e, totais); };
    return c;
}

void RemetentePelaPalavraPlanta(FormularioCertificado& f, EstadoCertificado& e, const QString& secao)
{
    const platform::Query& q = *f.Q_Relatorio;
    const QString remetente = q.field(u"REMETENTE"_s).asString();
    const QString palavra = platform::setting(secao + u"/palavra_planta"_s);
    e.nota.textos[u"consignatario"_s] = q.field(u"CONSIGNATARIO"_s).asString();
    // The empty test comes first so that an unset plant word does not match a row with a blank
    // sender. The comparison is exact: case and surrounding spaces count.
    if (!palavra.isEmpty() && remetente == palavra) {
        e.nota.textos[u"remetente"_s] = RazaoSocialEmpresa(platform::setting(secao + u"/empresa_remetente"_s, u"3"_s).toInt());
        e.nota.textos[u"embarcador"_s] = platform::setting(secao + u"/embarcador"_s, u"FRIGORIFICO QUEN DAL LTDA"_s);
    } else {
        e.nota.textos[u"remetente"_s] = remetente;
        e.nota.textos[u"embarcador"_s] = q.field(u"EMBARCADOR"_s).asString();
    }
}

void ImpressaoCertificadoSanitarioQuendal(FormularioCertificado& f)
{
    ImprimeCertificado(f, CicloQuendal(kTotaisQuendal, [](FormularioCertificado& fo, EstadoCertificado& e) {
                           RemetentePelaPalavraPlanta(fo, e, u"certificado_sanitario_quendal"_s);
                       }));
}

void impressao_certificado_sanitario_quendal(FormularioCertificado& f) { ImpressaoCertificadoSanitarioQuendal(f); }

} // namespace tulva::layouts::certificates
