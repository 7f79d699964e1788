// The titles listing: the list's rows in its order, the three amounts summed, the system's footer.
#include "receivables/RelatorioTitulosReceber.h"

#include "frame/ListagemTitulos.h"
#include "platform/Dataset.h"
#include "platform/printing/RowSource.h"

namespace tulva::receivables {

using platform::ReportFont;
using frame::ColunaListagem;

RelatorioTitulosReceber::~RelatorioTitulosReceber() = default;

RelatorioTitulosReceber::RelatorioTitulosReceber(platform::Dataset& titulos, const FiltroListagemTitulos& filtro)
    : TF_Relatorio_Default(QStringLiteral("Listagem de Títulos a Receber")),
      linhas_(std::make_unique<platform::DatasetRowSource>(titulos))
{
    landscape = true;
    data = linhas_.get();
    const double w = contentWidth();
    const ReportFont normal{QStringLiteral("Arial"), 8};
    const ReportFont negrito{QStringLiteral("Arial"), 8, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    // The header: the filter, then the column titles under a rule.
    QRBand2.height = 36;
    QRBand2.label(0, 19, 16, 5, QStringLiteral("Empresa:"), negrito);
    QRBand2.label(16, 19, 150, 5, filtro.empresa, normal);
    frame::CaixaListagem(QRBand2, 170, 19, QStringLiteral("Abertos"), filtro.abertos, normal, 25);
    frame::CaixaListagem(QRBand2, 200, 19, QStringLiteral("Liquidados"), filtro.liquidados, normal, 25);
    frame::CaixaListagem(QRBand2, 230, 19, QStringLiteral("Vencidos"), filtro.vencidos, normal, 25);

    const ColunaListagem colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 10, ColunaListagem::Codigo},
        {"Chave", "CHAVE", 11, 16, ColunaListagem::Codigo},
        {"Esp.", "CODIGO_ESPECIE", 28, 10, ColunaListagem::Texto},
        {"Número", "NUMERO_TITULO", 39, 30, ColunaListagem::Texto},
        {"Favorecido", "DESCRICAO_TITULO", 70, 74, ColunaListagem::Texto},
        {"Emissão", "DATA_EMISSAO", 145, 18, ColunaListagem::Data},
        {"Vencimento", "DATA_VENCIMENTO", 164, 18, ColunaListagem::Data},
        {"Vr. Original", "VALOR", 183, 30, ColunaListagem::Dinheiro},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 214, 31, ColunaListagem::Dinheiro},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 246, w - 246, ColunaListagem::Dinheiro},
    };
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 4.5;
    frame::ColunasListagem(QRBand2, 29, detalhe, colunas, normal, negrito);
    QRBand2.line(0, 34.5, w, 0);

    platform::ReportBand& resumo = band(platform::BandKind::Summary);
    resumo.height = 7;
    resumo.line(183, 1, w - 183, 0, 0.4);
    resumo.label(145, 1.5, 37, 5, QStringLiteral("Total"), negrito, direita);
    frame::TotaisListagem(resumo, titulos, colunas, negrito);

    // The listing's own footer: the system's name, the time of printing as the product prints it,
    // the page and the user.
    QRBand4.elements.clear();
    QRBand4.height = 8;
    QRBand4.line(0, 1, w, 0, 0.25);
    QRBand4.label(0, 2, 70, 5, QStringLiteral("TULVA - Sistemas Corporativos"), normal);
    QRBand4.label(110, 2, 15, 5, QStringLiteral("Emissão:"), normal, direita);
    QRBand4.label(126, 2, 40, 5, {}, normal).compute = [this] {
        const QDateTime quando = emissao_.isValid() ? emissao_ : QDateTime::currentDateTime();
        return quando.toString(QStringLiteral("MM/dd/yyyy h:mm:ss"));
    };
    QRBand4.label(170, 2, 15, 5, QStringLiteral("Página:"), normal, direita);
    QRBand4.system(186, 2, 12, 5, platform::SystemValue::Pagina, normal);
    QRBand4.label(w - 60, 2, 60, 5, filtro.usuario, normal, direita);
}

} // namespace tulva::receivables
