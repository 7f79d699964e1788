// The pelcora sanitary certificate: the row geometry by the note's products, the cycle's values
// with padded observations and the form's totals blocks.
#include "layouts/certificates/ImpressaoCertificadoSanitarioPelCora.h"

#include "frame/Texto.h"
#include "layouts/certificates/LeiautesAsteriscos.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// K: -4 for edible products, 0 otherwise; every column already one to the left.
#define LINHA_PELCORA(K)                                                        \
    {                                                                           \
        {item, 4, comp17, campo("DESCRICAO")},                                  \
        {item, 76 + (K), comp17, mascara("PESO", ",0.000", alinhaDireita(15))}, \
        {item, 96 + (K), comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))}, \
        {item, 113 + (K), comp17, campo("NATUREZA_VOLUME")},                    \
    }
// Prints the pelcora certificate in one of two page designs, chosen once by whether the note's
// products are edible. The choice sets the rows' place, the row table and the totals table, and
// the totals callback carries it along. That callback builds the texts special to this form, then
// shifts its table to the current line before printing. The first row's consignee is stored at the
// start for the totals to use.
const Bloco kLinhaComestivel = LINHA_PELCORA(-4);
const Bloco kLinhaOutros = LINHA_PELCORA(0);
#undef LINHA_PELCORA

// The totals from line B = 25.
const Bloco kTotaisComestivel = {
    {25, 22, comp17, campo("NOTAS")},
    {25, 55, comp17, texto("serie")},
    {25, 72, comp17, texto("peso")},
    {25, 92, comp17, texto("quantidade_pelcora")},
    {25, 109, comp17, texto("graus")},
    {27, 33, comp17, campo("PONTO_EMBARQUE")},
    {28, 33, comp17, texto("marca_ou_sif")},
    {29, 33, comp17, texto("origem")},
    {30, 33, comp17, texto("transporte_pelcora")},
    {31, 33, comp17, texto("hora_lacre_nao_zero")},
    {31, 89, comp17, texto("lacre")},
    {27, 89, comp17, campo("REMETENTE")},
    {28, 89, comp17, texto("consignatario")},
    {29, 89, comp17, campo("EMBARCADOR")},
    {30, 89, comp17, campo("DESTINO")},
    {33, 71, comp17, texto("vias")},
    {35, 62, comp17, texto("cidade")},
    {35, 94, normal, texto("dia")},
    {35, 107, normal, texto("mes")},
    {35, 130, normal, texto("ano")},
};
// The sums stand at 76, 96 and 113, the row's columns with K = 0, as the edible block has 72, 92
// and 109 for K = -4. This block has no place for the boarding point, brand, origin, transport,
// copies or city.
const Bloco kTotaisOutros = {
    {25, 22, comp17, campo("NOTAS")},
    {25, 55, comp17, texto("serie")},
    {25, 76, comp17, texto("peso")},
    {25, 96, comp17, texto("quantidade_pelcora")},
    {25, 113, comp17, texto("graus")},
    {31, 33, comp17, texto("hora_lacre_nao_zero")},
    {31, 89, comp17, texto("lacre")},
    {27, 89, comp17, campo("REMETENTE")},
    {28, 89, comp17, texto("consignatario")},
    {29, 89, comp17, campo("EMBARCADOR")},
    {30, 89, comp17, campo("DESTINO")},
    {35, 75, normal, texto("dia")},
    {35, 103, normal, texto("mes")},
    {35, 121, normal, texto("ano")},
};

} // namespace

void ImpressaoCertificadoSanitarioPelCora(FormularioCertificado& f)
{
    // Only a result of 1 counts as edible; every other result takes the other products' design.
    const bool comestivel = f.VerificaProdutoComestivelNaoComestivel() == 1;
    CicloCertificado c;
    c.primeiraLinha = comestivel ? 15 : 12;
    c.linhasPagina = comestivel ? 10 : 12;
    c.linhaProduto = comestivel ? &kLinhaComestivel : &kLinhaOutros;
    c.marcaColuna = 124;
    c.observacoes = Observacoes::Preenchidas;
    c.larguraObservacoes = 132;
    c.colunaObservacoes = 4;
    c.marcaNasObservacoes = 0;
    // The totals callback does not set this key again, so the consignee stays the first row's,
    // while sender, shipper and destination are read from the query.
    c.inicio = [](FormularioCertificado& fo, EstadoCertificado& e) {
        const platform::Query& q = *fo.Q_Relatorio;
        e.nota.textos[u"consignatario"_s] = q.field(u"CONSIGNATARIO"_s).asString();
    };
    // `comestivel` is captured by value, so the callback holds its own copy when the cycle calls
    // it.
    c.totais = [comestivel](FormularioCertificado& fo, EstadoCertificado& e) {
        // The block starts one line below the rows' area for other products: the current line
        // moves with it.
        if (!comestivel) ++e.nota.linha;
        const platform::Query& q = *fo.Q_Relatorio;
        // Asked once and used for both the origin and the transport, so the two lines follow the
        // same choice.
        const bool dados = ImprimeDadosCertificado(fo);
        QHash<QString, QString>& t = e.nota.textos;
        // Three decimals in 9 characters, unlike the rows' quantity with two decimals in 10.
        t[u"quantidade_pelcora"_s] = frame::AlinhaDireita(platform::formatFloat(u",0.000"_s, e.quantidade), 9);
        const QString marca = q.field(u"MARCA"_s).asString();
        // A brand made only of spaces counts as empty and gives way to the setting; otherwise it
        // prints as stored.
        t[u"marca_ou_sif"_s] = marca.trimmed().isEmpty() ? platform::setting(u"certificado_sanitario_pelcora/sif"_s) : marca;
        // With `dados` true, brand ABC and SIF 123 give "ABC - S.I.F 123"; otherwise the origin
        // establishment and the SIF typed in the form are used.
        t[u"origem"_s] = dados ? marca + u" - S.I.F "_s + q.field(u"SIF"_s).asString()
                               : q.field(u"ESTABELECIMENTO_ORIGEM"_s).asString() + u"- S.I.F "_s + fo.EdtSif->text();
        // Right-aligned with its comma, so a short city name still ends next to the date.
        t[u"cidade"_s] = frame::AlinhaDireita(q.field(u"CIDADE"_s).asString() + u',', 30);
        t[u"transporte_pelcora"_s] = TransporteCertificado(dados, fo.edMeioTransporte->text(), fo.edPlaca->text());
        const Bloco& bloco = comestivel ? kTotaisComestivel : kTotaisOutros;
        ImprimeTotais(fo, e, bloco.deslocando(e.linha() - 25));
    };
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_pelcora(FormularioCertificado& f) { ImpressaoCertificadoSanitarioPelCora(f); }

} // namespace tulva::layouts::certificates
