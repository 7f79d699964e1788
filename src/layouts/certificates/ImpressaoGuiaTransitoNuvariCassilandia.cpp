// The nuvari transit guide of the cassilandia plant: its table on the short guides' cycle and its
// own closing block.
#include "layouts/certificates/ImpressaoGuiaTransitoNuvariCassilandia.h"

#include "frame/Texto.h"
#include "layouts/certificates/GuiaTransitoCurta.h"
#include "manual_notes/TF_Nota_Avulsa.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// Prints the guide through ImprimeGuiaCurta, with a closing function that first fills the note's
// texts and then prints kFecho from them. The row table and the closing block share this shift, so
// changing it moves both together: the description's 7 becomes column 2 and the notes' 25 becomes
// 20.
constexpr int C = -5;

const GuiaCurta kCassilandia = {
    .R = 11, .C = C, .N = 12,
    .descricao = 7, .peso = 73, .quantidade = 97, .volume = 113,
    .observacoes = Observacoes::Segmentos, .P = 126, .colunaObservacoes = 15,
    .marcador = 70, .colunaMarcador = 8,
    .marcaLinhas = 125, .marcaFecho = 125, .marcaSegmento1 = 125, .marcaSegmentos = 125,
};

// At fixed rows, the columns before the shift; line 28's texts in this order, the company's
// name last over what it meets.
const Bloco kFecho = {
    {24, 25 + C, comp17, campo("NOTAS")},
    {24, 55 + C, comp17, texto("serie")},
    {24, 73 + C, comp17, texto("peso")},
    {24, 96 + C, comp17, texto("quantidade")},
    {24, 112 + C, comp17, texto("graus")},
    {26, 26 + C, comp17, campo("PONTO_EMBARQUE")},
    {26, 89 + C, comp17, campo("REMETENTE")},
    {28, 89 + C, comp17, campo("EMBARCADOR", corte(35))},
    {28, 27 + C, comp17, texto("origem")},
    {28, 37 + C, comp17, texto("cidade_empresa")},
    {27, 25 + C, comp17, texto("firma")},
    {27, 90 + C, comp17, texto("consignatario")},
    {28, 27 + C, comp17, texto("nome_empresa")},
    {29, 26 + C, comp17, texto("transporte_cassilandia")},
    {29, 87 + C, comp17, texto("destino")},
    {30, 36 + C, comp17, texto("hora_lacre")},
    {30, 87 + C, comp17, texto("lacre")},
    {31, 60 + C, comp17, texto("vias")},
    {34, 25 + C, normal, texto("cidade")},
    {34, 75 + C, normal, texto("dia")},
    {34, 95 + C, normal, texto("mes")},
    {34, 120 + C, normal, texto("ano")},
};

} // namespace

void impressao_guia_transito_nuvari_cassilandia(FormularioCertificado& f)
{
    // Every text set here is read by name in kFecho, so all of them must be stored before
    // ImprimeTotais runs at the end.
    ImprimeGuiaCurta(f, kCassilandia, [](FormularioCertificado& fo, EstadoCertificado& e) {
        const platform::Query& q = *fo.Q_Relatorio;
        const bool dados = ImprimeDadosCertificado(fo);
        QHash<QString, QString>& t = e.nota.textos;
        t[u"origem"_s] = q.field(u"ESTABELECIMENTO_ORIGEM"_s).asString() + u"- S.I.F "_s + fo.EdtSif->text();
        // The company chosen on the manual-note list.
        QString cidadeEmpresa, nomeEmpresa;
        // The company's data is read only when the company's option is on, the list form exists
        // and its query is open with a row; otherwise both texts stay empty.
        if (dados && manual_notes::F_Nota_Avulsa) {
            const platform::Query& empresa = *manual_notes::F_Nota_Avulsa->Q_Empresa;
            if (empresa.active() && !empresa.isEmpty()) {
                cidadeEmpresa = empresa.field(u"CIDADE"_s).asString();
                // The cut keeps the name clear of the shipper on the same line: 35 characters from
                // column 22 end at 56, and the shipper starts at 84.
                nomeEmpresa = empresa.field(u"NOME_EMPRESA"_s).asString().left(35);
            }
        }
        // Both texts are stored even when empty, so a value from an earlier call cannot remain in
        // the hash.
        t[u"cidade_empresa"_s] = cidadeEmpresa;
        t[u"nome_empresa"_s] = nomeEmpresa;
        t[u"firma"_s] = platform::setting(u"guia_transito_nuvari_cassilandia/nome_firma"_s);
        // One flag decides both consignee and destination, so "DIVERSOS" appears in both or in
        // neither.
        t[u"consignatario"_s] = fo.ImprimeDiversos ? u"DIVERSOS"_s : fo.Consignatario_Ini;
        t[u"destino"_s] = fo.ImprimeDiversos ? u"DIVERSOS"_s : q.field(u"DESTINO"_s).asString();
        t[u"transporte_cassilandia"_s] = dados ? u"Rodoviário - "_s + fo.edPlaca->text() : fo.edMeioTransporte->text();
        // The comma is added after the alignment to 24, so it is not counted in that width.
        t[u"cidade"_s] = frame::AlinhaDireita(q.field(u"CIDADE"_s).asString(), 24) + u',';
        ImprimeTotais(fo, e, kFecho);
    });
}

} // namespace tulva::layouts::certificates
