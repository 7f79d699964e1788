// The pelcora transit guide: its table on the short guides' cycle and its own closing block.
#include "layouts/certificates/ImpressaoGuiaTransitoPelCora.h"

#include "layouts/certificates/GuiaTransitoCurta.h"
#include "layouts/certificates/LeiautesAsteriscos.h"
#include "manual_notes/TF_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/Field.h"
#include "platform/Query.h"
#include "platform/Settings.h"

#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace tulva::layouts::certificates {

namespace {

// Checks the note's products, then prints the rows through ImprimeGuiaCurta and the closing block
// through kFecho. The closing function derives the texts that depend on the brand or the company's
// option and stores them under the names kFecho uses. This shift applies to rows and closing block
// alike: the description's 5 becomes column 4, and the closing mark's 140 becomes 139.
constexpr int C = -1;

const GuiaCurta kPelCora = {
    .R = 15, .C = C, .N = 10,
    .descricao = 5, .peso = 77, .quantidade = 97, .volume = 114,
    .observacoes = Observacoes::Preenchidas, .P = 133, .colunaObservacoes = 5,
    .marcador = 0, .colunaMarcador = 0,
    .marcaLinhas = 125, .marcaFecho = 140, .marcaSegmento1 = 0, .marcaSegmentos = 0,
};

// Below the product area (rows 15 to 24), the columns before the shift.
const Bloco kFecho = {
    {26, 20 + C, comp17, campo("NOTAS")},
    {26, 53 + C, comp17, texto("serie")},
    {26, 77 + C, comp17, texto("peso")},
    {26, 97 + C, comp17, texto("quantidade")},
    {26, 114 + C, comp17, texto("graus")},
    {28, 34 + C, comp17, campo("PONTO_EMBARQUE")},
    {28, 90 + C, comp17, campo("REMETENTE")},
    {29, 34 + C, comp17, texto("marca_ou_registro")},
    {29, 90 + C, comp17, texto("consignatario")},
    {30, 34 + C, comp17, texto("origem")},
    {30, 90 + C, comp17, campo("EMBARCADOR")},
    {31, 34 + C, comp17, texto("transporte_pelcora")},
    {31, 90 + C, comp17, campo("DESTINO")},
    {32, 34 + C, comp17, texto("hora_lacre_nao_zero")},
    {32, 90 + C, comp17, texto("lacre")},
    {34, 70 + C, comp17, texto("vias")},
    {36, 95 + C, normal, texto("dia")},
    {36, 108 + C, normal, texto("mes")},
    {36, 131 + C, normal, texto("ano")},
};

} // namespace

void ImpressaoGuiaTransitoPelCora(FormularioCertificado& f)
{
    // Must stay ahead of the print call, which follows without any condition of its own.
    f.VerificaProdutoComestivelNaoComestivel();
    ImprimeGuiaCurta(f, kPelCora, [](FormularioCertificado& fo, EstadoCertificado& e) {
        const platform::Query& q = *fo.Q_Relatorio;
        const bool dados = ImprimeDadosCertificado(fo);
        QHash<QString, QString>& t = e.nota.textos;
        const QString marca = q.field(u"MARCA"_s).asString();
        t[u"consignatario"_s] = e.consignatario;
        // A brand made only of spaces counts as missing and gives way to the setting; otherwise
        // the brand prints as read, untrimmed.
        t[u"marca_ou_registro"_s] = marca.trimmed().isEmpty() ? platform::setting(u"guia_transito_pelcora/registro_planta"_s) : marca;
        // With the option on, brand "ABC" and SIF 123 give "ABC - S.I.F 123", both from the row.
        // With it off, the establishment comes from the row and the number from the form's EdtSif
        // box.
        t[u"origem"_s] = dados ? marca + u" - S.I.F "_s + q.field(u"SIF"_s).asString()
                               : q.field(u"ESTABELECIMENTO_ORIGEM"_s).asString() + u"- S.I.F "_s + fo.EdtSif->text();
        t[u"transporte_pelcora"_s] = TransporteCertificado(dados, fo.edMeioTransporte->text(), fo.edPlaca->text());
        // Comes last because kFecho looks up the texts stored above.
        ImprimeTotais(fo, e, kFecho);
    });
}

} // namespace tulva::layouts::certificates
