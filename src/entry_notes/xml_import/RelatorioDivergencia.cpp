// The divergence report of the XML imports: its bands as the layout's table of positions.
#include "entry_notes/xml_import/RelatorioDivergencia.h"

#include "frame/Rotinas.h"
#include "platform/Connection.h"
#include "platform/printing/PrintServices.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::xml_import {

using platform::BandKind;
using platform::ReportFont;
using platform::SystemValue;

const char* const RelatorioDivergencia::Q_Divergencia = R"(
    SELECT d.data_importacao, d.usuario_importacao, d.chave_nfe, d.codigo_empresa, d.codigo_retorno_sefaz,
           s.descricao_sefaz, e.razao_social
      FROM tulva_mat.divergencia_xml d
      JOIN tulva_mat.divergencias_sefaz s ON s.codigo_retorno_sefaz = d.codigo_retorno_sefaz
      LEFT JOIN tulva_fis.empresa e ON e.codigo_empresa = d.codigo_empresa
     WHERE d.codigo_empresa = :codigo_empresa
       AND d.data_importacao >= :data_importacao AND d.data_importacao < :dia_seguinte
       AND s.descricao_sefaz IS NOT NULL
     ORDER BY d.data_importacao, d.id_divergencia_xml)";

namespace {
constexpr double kMargem = 6.35;
const ReportFont k10{u"Arial"_s, 10};
const ReportFont k10b{u"Arial"_s, 10, true};
const ReportFont k8b{u"Arial"_s, 8, true};
} // namespace

RelatorioDivergencia::RelatorioDivergencia(platform::Connection& banco)
    : TF_Relatorio_Default(u"RELATÓRIO DE DIVERGENCIAS DA IMPORTAÇÃO DO XML DA NFe - ENTRADA"_s), banco_(banco)
{
    marginTop = marginBottom = marginLeft = marginRight = kMargem;
    setCarregaLogotipo([this] { return frame::LogotipoEmpresa(banco_); });
    const double largura = contentWidth();

    // Header (32.0 mm): left from the left margin, top from the band's top.
    QRBand2.height = 32.0;
    QRImage1.rect = {1.1, 1.6, 42.9, 14.8};
    QRImage1.keepAspect = false; // stretched into its box
    QRLabel1.rect = {63.3, 12.2, 133.3, 4.5};
    QRLabel1.font = k10b;
    QRLabel1.alignment = Qt::AlignRight | Qt::AlignVCenter;
    QRShape1.rect = {0, 16.9, largura, 0};
    QRBand2.label(0.8, 20.1, 16.0, 4.5, u"Empresa:"_s, k10b);
    QRBand2.label(17.5, 20.1, 176.2, 4.5, {}, k10b).compute = [this] { return empresa_; };
    QRBand2.line(0, 25.1, largura, 0);
    const struct {
        double x, w;
        const char* titulo;
    } colunas[] = {{0, 26.0, "Data Importação"}, {26.2, 23.0, "Usuário"}, {49.5, 26.0, "Cód. Divergencia"},
                   {75.7, 73.0, "Descrição Divergencia"}, {149.2, 48.0, "Chave NFe"}};
    for (const auto& c : colunas) QRBand2.label(c.x, 28.0, c.w, 3.6, QString::fromUtf8(c.titulo), k8b);
    QRBand2.line(0, 32.0, largura, 0);

    // Detail (4.2 mm).
    platform::ReportBand& detalhe = band(BandKind::Detail);
    detalhe.height = 4.2;
    const struct {
        double x, w;
        const char* campo;
    } campos[] = {{1.1, 23.0, "DATA_IMPORTACAO"}, {26.2, 22.2, "USUARIO_IMPORTACAO"}, {50.0, 24.1, "CODIGO_RETORNO_SEFAZ"},
                  {75.7, 71.7, "DESCRICAO_SEFAZ"}, {149.2, 47.1, "CHAVE_NFE"}};
    for (const auto& c : campos) detalhe.field(c.x, 0.3, c.w, 3.6, QString::fromLatin1(c.campo), k8b);
    detalhe.elements.front().format = [](const QVariant& v) { return v.toDateTime().toString(u"dd/MM/yyyy hh:mm"_s); };

    // Footer (5.3 mm): the base's elements give way to this report's.
    QRBand4.height = 5.3;
    QRBand4.elements.clear();
    QRBand4.label(0.3, 0.4, 49.2, 4.5, u"Sistemas Corporativos - TULVA"_s, k10, Qt::AlignRight | Qt::AlignVCenter);
    QRBand4.label(52.9, 0.4, 14.0, 4.5, u"Usuário:"_s, k10);
    QRBand4.label(66.9, 0.4, 66.0, 4.5, {}, k10).name = u"lblUsuario"_s;
    QRBand4.label(133.4, 0.4, 14.6, 4.5, u"Emissão:"_s, k10, Qt::AlignRight | Qt::AlignVCenter);
    QRBand4.system(149.0, 0.4, 32.0, 4.5, SystemValue::DataHora, k10, Qt::AlignRight | Qt::AlignVCenter);
    QRBand4.system(182.6, 0.4, largura - 182.6, 4.5, SystemValue::PaginaDeTotal, k10);
}

platform::RenderedReport RelatorioDivergencia::Monta(double empresa, const QDate& dia, const QDateTime& agora)
{
    const platform::Result r = banco_.exec(QString::fromUtf8(Q_Divergencia),
                                           {{u"codigo_empresa"_s, empresa},
                                            {u"data_importacao"_s, QDateTime(dia, QTime(0, 0))},
                                            {u"dia_seguinte"_s, QDateTime(dia.addDays(1), QTime(0, 0))}});
    linhas_ = std::make_unique<platform::TableRowSource>(r);
    data = linhas_.get();
    empresa_ = r.rowCount() > 0 ? r.value(0, u"razao_social"_s).toString() : QString();
    QRBand4.element(u"lblUsuario"_s).text = u"Usuário: "_s + frame::UsuarioBanco(banco_);
    return render(agora);
}

void RelatorioDivergencia::Imprime(double empresa)
{
    const platform::RenderedReport paginas = Monta(empresa, QDate::currentDate());
    if (const auto escolha = platform::showPreview(paginas, title, true)) platform::printPages(paginas, *escolha, title);
}

} // namespace tulva::entry_notes::xml_import
