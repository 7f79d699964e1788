// A grid printed as it is shown: the default listing of the list windows and the grid's own pages.
#include "frame/ImpressaoGrade.h"

#include "frame/TF_Preview.h"
#include "frame/TF_Relatorio_Default.h"
#include "platform/DBGrid.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QAbstractItemModel>

#include <memory>

namespace tulva::frame {

namespace {

// Lays the grid out on `relatorio`: bands and titles in the column header, the rows as fields.
// The rows' texts go into `dados`, which the report walks.
void MontaGrade(const platform::DBGrid& grade, platform::Report& relatorio, std::unique_ptr<platform::TableRowSource>& dados)
{
    const QAbstractItemModel& modelo = *grade.model();
    QList<int> colunas;
    for (int c = 0; c < modelo.columnCount(); ++c)
        if (!grade.isColumnHidden(c)) colunas << c;
    QStringList nomes;
    for (int c : colunas) nomes << QStringLiteral("c%1").arg(c);
    std::vector<QVariantList> linhas;
    for (int r = 0; r < modelo.rowCount(); ++r) {
        QVariantList linha;
        for (int c : colunas) linha << modelo.index(r, c).data().toString();
        linhas.push_back(linha);
    }
    dados = std::make_unique<platform::TableRowSource>(nomes, std::move(linhas));
    relatorio.data = dados.get();

    double total = 0;
    for (int c : colunas) total += qMax(20, grade.columnWidth(c));
    const double largura = relatorio.contentWidth();
    auto larguraDe = [&](int c) { return largura * qMax(20, grade.columnWidth(c)) / total; };
    platform::ReportFont negrito;
    negrito.size = 8;
    negrito.bold = true;
    platform::ReportFont normal;
    normal.size = 8;
    auto& cabecalho = relatorio.band(platform::BandKind::ColumnHeader);
    auto& detalhe = relatorio.band(platform::BandKind::Detail);
    detalhe.height = 5;

    // The bands' captions, each centred over the columns of its own that the grid shows (a band's
    // columns follow one another).
    const QList<platform::GridBand> faixas = grade.bands();
    const double topo = faixas.isEmpty() ? 0 : 6;   // the titles' row, under the bands' one
    for (int f = 0; f < faixas.size(); ++f) {
        const QList<int> daFaixa = grade.bandColumns(f);
        double x = 0, w = 0;
        for (int c : colunas) {
            if (daFaixa.contains(c)) w += larguraDe(c);
            else if (w == 0) x += larguraDe(c);
        }
        if (w <= 0) continue;
        cabecalho.label(x, 0, w - 1, 5, faixas[f].caption, negrito, Qt::AlignCenter);
        cabecalho.line(x, 5.25, w - 1, 0);
    }
    cabecalho.height = topo + 6;
    double x = 0;
    for (int i = 0; i < colunas.size(); ++i) {
        const int c = colunas[i];
        const double w = larguraDe(c);
        const auto alinhamento = Qt::Alignment(modelo.index(0, c).data(Qt::TextAlignmentRole).toInt());
        cabecalho.label(x, topo, w - 1, 5, modelo.headerData(c, Qt::Horizontal).toString(), negrito);
        detalhe.field(x, 0, w - 1, 5, nomes[i], normal, alinhamento ? alinhamento : Qt::AlignLeft | Qt::AlignVCenter);
        x += w;
    }
    cabecalho.line(0, topo + 5.5, largura, 0);
}

} // namespace

platform::RenderedReport PaginasDaGrade(const platform::DBGrid& grade, const QString& titulo, const PapelGrade& papel)
{
    platform::Report relatorio;
    relatorio.title = titulo;
    relatorio.paperMm = papel.papelMm;
    relatorio.marginTop = relatorio.marginBottom = relatorio.marginLeft = relatorio.marginRight = papel.margemMm;
    std::unique_ptr<platform::TableRowSource> dados;
    MontaGrade(grade, relatorio, dados);
    return relatorio.render();
}

void ImprimeGrade(const platform::DBGrid& grade, const QString& titulo)
{
    if (grade.model()->columnCount() == 0) return;
    TF_Relatorio_Default relatorio(titulo);
    std::unique_ptr<platform::TableRowSource> dados;
    MontaGrade(grade, relatorio, dados);
    relatorio.preview();
}

void VisualizaGrade(const platform::DBGrid& grade, const QString& titulo, const PapelGrade& papel)
{
    TF_Preview::Mostra(std::make_unique<platform::RenderedReport>(PaginasDaGrade(grade, titulo, papel)), titulo);
}

} // namespace tulva::frame
