// The asterisk-filled certificates and transit guides: their table of parameters and the one
// routine over it, on the certificate cycle.
#include "layouts/certificates/LeiautesAsteriscos.h"

#include "frame/Texto.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Numbers.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

// name, guide, check, default brand, consignee cut, R, N, description, weight, quantity, package, W,
// B from R + N, the observations' mark line; then the closing block's places (offset from B,
// column): notes, series, weight, quantity, temperature, shipping point, sender, brand, consignee,
// registration, shipper, transport, destination, seal time, seal number, copies, town (guides),
// day, month, year.
const ParametrosAsteriscos kCertificadoCasmeno = {
    "casmeno certificate", false, true, true, 0, 14, 16, 5, 76, 97, 110, 132, 1, 33,
    {0, 22}, {0, 53}, {0, 76}, {0, 97}, {0, 110}, {3, 34}, {3, 90}, {4, 34}, {4, 90}, {5, 34}, {5, 90},
    {7, 34}, {7, 90}, {8, 34}, {8, 90}, {9, 61}, {0, 0}, {13, 76}, {13, 100}, {13, 120}};
// B is 14 + 16 + 1 = 31: rows on 14 to 29, closing block from 31 to 44. It differs from the
// certificate in the town's place and the date's columns.
const ParametrosAsteriscos kGuiaCasmeno = {
    "casmeno guide", true, true, true, 0, 14, 16, 5, 76, 97, 110, 132, 1, 0,
    {0, 22}, {0, 53}, {0, 76}, {0, 97}, {0, 110}, {3, 34}, {3, 90}, {4, 34}, {4, 90}, {5, 34}, {5, 90},
    {7, 34}, {7, 90}, {8, 34}, {8, 90}, {9, 61}, {13, 39}, {13, 84}, {13, 105}, {13, 130}};
// B is 14 + 10 + 0 = 24, directly under the last row line, 23. The {0, 0} of the certificates is
// the town's place, which stays without text because the routine gives them an empty town.
const ParametrosAsteriscos kCertificadoLorquest = {
    "lorquest certificate", false, true, false, 0, 14, 10, 5, 78, 95, 111, 132, 0, 25,
    {0, 20}, {0, 54}, {0, 78}, {0, 95}, {0, 111}, {2, 25}, {2, 93}, {3, 24}, {3, 94}, {4, 28}, {4, 93},
    {5, 25}, {5, 92}, {6, 29}, {6, 93}, {7, 61}, {0, 0}, {9, 95}, {9, 105}, {9, 134}};
// B is 16 + 12 + 1 = 29, and the date line falls on 29 + 20 = 49.
const ParametrosAsteriscos kGuiaLorquestComestivel = {
    "lorquest guide, edible", true, false, false, 0, 16, 12, 8, 70, 90, 114, 128, 1, 0,
    {0, 32}, {0, 63}, {0, 70}, {0, 90}, {0, 114}, {2, 27}, {2, 98}, {4, 26}, {4, 103}, {6, 35}, {6, 102},
    {8, 28}, {8, 97}, {10, 36}, {10, 100}, {12, 75}, {20, 50}, {20, 92}, {20, 103}, {20, 134}};
// B is 15 + 9 + 1 = 25, and the date line falls on 25 + 11 = 36.
const ParametrosAsteriscos kGuiaLorquestOutros = {
    "lorquest guide, not edible", true, false, false, 0, 15, 9, 8, 70, 90, 110, 128, 1, 0,
    {0, 25}, {0, 57}, {0, 70}, {0, 90}, {0, 110}, {2, 32}, {2, 92}, {3, 30}, {3, 97}, {4, 37}, {4, 95},
    {6, 30}, {6, 90}, {7, 39}, {7, 92}, {9, 78}, {11, 50}, {11, 95}, {11, 108}, {11, 134}};
// B is 12 + 11 + 1 = 24, with rows on 12 to 22. The consignee is cut to 34 characters here and in
// the pirelsa guide.
const ParametrosAsteriscos kCertificadoPirelsa = {
    "pirelsa certificate", false, true, false, 34, 12, 11, 7, 75, 95, 120, 130, 1, 25,
    {0, 25}, {0, 55}, {0, 75}, {0, 95}, {0, 120}, {2, 25}, {2, 87}, {3, 23}, {3, 89}, {4, 32}, {4, 88},
    {5, 25}, {5, 84}, {6, 32}, {6, 87}, {7, 64}, {0, 0}, {10, 87}, {10, 95}, {10, 132}};
// B is 12 + 12 + 0 = 24, with rows on 12 to 23. The observations start at 13, so their 125
// characters reach column 137.
const ParametrosAsteriscos kGuiaPirelsa = {
    "pirelsa guide", true, false, false, 34, 12, 12, 13, 75, 95, 119, 125, 0, 0,
    {0, 33}, {0, 64}, {0, 75}, {0, 95}, {0, 119}, {1, 36}, {1, 100}, {2, 34}, {2, 104}, {3, 44}, {3, 102},
    {4, 36}, {4, 97}, {5, 45}, {5, 101}, {6, 87}, {9, 38}, {9, 84}, {9, 95}, {9, 132}};

QString TransporteCertificado(bool imprimeDados, const QString& meio, const QString& placa)
{
    // Trimming serves only the blank test; the boxes are printed with their spaces as typed.
    const bool comMeio = !meio.trimmed().isEmpty(), comPlaca = !placa.trimmed().isEmpty();
    QString t;
    // "AEREO" and "ABC1234" give "RODOVIARIO - AEREO - ABC1234"; two blank boxes still give
    // "RODOVIARIO".
    if (imprimeDados) {
        t = u"RODOVIARIO"_s;
        if (comMeio) t += u" - "_s + meio;
        if (comPlaca) t += u" - "_s + placa;
        return t;
    }
    // Here "AEREO" alone gives "AEREO", the plate alone "RODOVIARIO - ABC1234", and two blank
    // boxes an empty text.
    if (comMeio) t = meio;
    if (comPlaca) {
        if (t.isEmpty()) t = u"RODOVIARIO"_s;
        t += u" - "_s + placa;
    }
    return t;
}

void ImprimeLeiauteAsteriscos(FormularioCertificado& f, const ParametrosAsteriscos& a)
{
    // The result is not looked at, so only an exception from the check stops the print.
    if (a.verificaProdutos) f.VerificaProdutoComestivelNaoComestivel();
    // Built at each call because the columns come from the table. The cycle gets only its address,
    // so it has to live until ImprimeCertificado returns.
    const Bloco linha = {
        {item, a.descricao, comp17, campo("DESCRICAO")},
        {item, a.peso, comp17, mascara("PESO", ",0.000", alinhaDireita(15))},
        {item, a.quantidade, comp17, mascara("QUANTIDADE", ",0.00", alinhaDireita(10))},
        {item, a.volume, comp17, campo("NATUREZA_VOLUME")},
    };
    // The first line of the closing block. The rows end on R + N - 1, so deslocaB 0 puts B right
    // under them and 1 leaves one line between.
    const int B = a.R + a.N + a.deslocaB;
    const auto em = [B](const Lugar2& l) { return Linha(B + l.linha); };
    // The sender and the shipper come straight from the row, while the consignee comes from the
    // note's texts, because it may have been cut. The names quantidade_fecho, marca, registro,
    // transporte_fecho and cidade_guia are filled by the totals hook below and must match it.
    const Bloco fecho = {
        {em(a.notas), a.notas.coluna, comp17, campo("NOTAS")},
        {em(a.serie), a.serie.coluna, comp17, texto("serie")},
        {em(a.pesoTotal), a.pesoTotal.coluna, comp17, texto("peso")},
        {em(a.qtdeTotal), a.qtdeTotal.coluna, comp17, texto("quantidade_fecho")},
        {em(a.temperatura), a.temperatura.coluna, comp17, texto("graus")},
        {em(a.ponto), a.ponto.coluna, comp17, campo("PONTO_EMBARQUE")},
        {em(a.remetente), a.remetente.coluna, comp17, campo("REMETENTE")},
        {em(a.marca), a.marca.coluna, comp17, texto("marca")},
        {em(a.consignatario), a.consignatario.coluna, comp17, texto("consignatario")},
        {em(a.registro), a.registro.coluna, comp17, texto("registro")},
        {em(a.embarcador), a.embarcador.coluna, comp17, campo("EMBARCADOR")},
        {em(a.transporte), a.transporte.coluna, comp17, texto("transporte_fecho")},
        {em(a.destino), a.destino.coluna, comp17, campo("DESTINO")},
        {em(a.hora), a.hora.coluna, comp17, texto("hora_lacre_nao_zero")},
        {em(a.lacre), a.lacre.coluna, comp17, texto("lacre")},
        {em(a.vias), a.vias.coluna, comp17, texto("vias")},
        {em(a.cidade), a.cidade.coluna, normal, texto("cidade_guia")},
        {em(a.dia), a.dia.coluna, normal, texto("dia")},
        {em(a.mes), a.mes.coluna, normal, texto("mes")},
        {em(a.ano), a.ano.coluna, normal, texto("ano")},
    };
    CicloCertificado c;
    c.primeiraLinha = a.R;
    c.linhasPagina = a.N;
    c.linhaProduto = &linha;
    c.marcaColuna = 125;
    c.observacoes = Observacoes::Preenchidas;
    c.larguraObservacoes = a.W;
    // The observations share the description's left edge, so moving that column moves them too.
    c.colunaObservacoes = a.descricao;
    // A guide passes -1 whatever its table row holds; only the certificates use marcaObservacoes.
    c.marcaNasObservacoes = a.guia ? -1 : a.marcaObservacoes;
    c.quebraComMemo = a.guia;
    c.entregaAoFormulario = true;
    // The cut comes before the copy, so the state and the printed text agree. With a cut of 34, a
    // name of 40 characters loses its last 6; with 0 it is copied whole.
    c.inicio = [&a](FormularioCertificado&, EstadoCertificado& e) {
        if (a.corteConsignatario > 0) e.consignatario = e.consignatario.left(a.corteConsignatario);
        e.nota.textos[u"consignatario"_s] = e.consignatario;
    };
    // Holds references to the table row and to the local block, which is sound only because the
    // cycle runs inside this call. Keeping the hook for later would leave them dangling.
    c.totais = [&a, &fecho](FormularioCertificado& fo, EstadoCertificado& e) {
        const platform::Query& q = *fo.Q_Relatorio;
        // One answer decides both the registration and the transport line, so the two follow the
        // same setting.
        const bool dados = ImprimeDadosCertificado(fo);
        QHash<QString, QString>& t = e.nota.textos;
        // Guides print the sum with two decimals in 10 places, as in the rows; certificates with
        // three decimals in 9.
        t[u"quantidade_fecho"_s] = a.guia ? frame::AlinhaDireita(platform::formatFloat(u",0.00"_s, e.quantidade), 10)
                                          : frame::AlinhaDireita(platform::formatFloat(u",0.000"_s, e.quantidade), 9);
        const QString marca = q.field(u"MARCA"_s).asString();
        // The default replaces a MARCA that is empty or only spaces, and only in layouts with
        // marcaPadrao; the others print the column as it is.
        t[u"marca"_s] = a.marcaPadrao && marca.trimmed().isEmpty() ? platform::setting(u"certificado_guia_casmeno/marca_padrao"_s)
                                                                   : marca;
        // With the setting on, the brand and SIF come from the row; otherwise the row's origin
        // establishment is joined to the SIF typed on the form.
        t[u"registro"_s] = dados ? marca + u" - S.I.F "_s + q.field(u"SIF"_s).asString()
                                 : q.field(u"ESTABELECIMENTO_ORIGEM"_s).asString() + u"- S.I.F "_s + fo.EdtSif->text();
        t[u"transporte_fecho"_s] = TransporteCertificado(dados, fo.edMeioTransporte->text(), fo.edPlaca->text());
        // Padding to 24 before adding the comma keeps the comma in one column for any shorter
        // town: in the casmeno guide the town ends at 62 and the comma stands at 63.
        t[u"cidade_guia"_s] = a.guia ? frame::AlinhaDireita(q.field(u"CIDADE"_s).asString(), 24) + u',' : QString();
        // Every text the block names has to be set before this call.
        ImprimeTotais(fo, e, fecho);
    };
    ImprimeCertificado(f, c);
}

void impressao_certificado_sanitario_casmeno(FormularioCertificado& f) { ImprimeLeiauteAsteriscos(f, kCertificadoCasmeno); }
void impressao_certificado_sanitario_avulso_lorquest(FormularioCertificado& f) { ImprimeLeiauteAsteriscos(f, kCertificadoLorquest); }
void impressao_certificado_sanitario_pirelsa_alimentos(FormularioCertificado& f) { ImprimeLeiauteAsteriscos(f, kCertificadoPirelsa); }
void impressao_guia_transito_casmeno(FormularioCertificado& f) { ImprimeLeiauteAsteriscos(f, kGuiaCasmeno); }
void impressao_guia_transito_avulso_lorquest(FormularioCertificado& f)
{
    // Any value other than 1 takes the second table. Both have verificaProdutos off, so the
    // routine does not run the form's check and layout_comestivel must already hold its value on
    // entry.
    ImprimeLeiauteAsteriscos(f, f.layout_comestivel == 1 ? kGuiaLorquestComestivel : kGuiaLorquestOutros);
}
void impressao_guia_transito_pirelsa_alimentos(FormularioCertificado& f) { ImprimeLeiauteAsteriscos(f, kGuiaPirelsa); }

} // namespace tulva::layouts::certificates
