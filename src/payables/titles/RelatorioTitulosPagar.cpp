// The payables listing: the list's rows in its order, the four amounts summed, the system's footer.
#include "payables/titles/RelatorioTitulosPagar.h"

#include "frame/Rotinas.h"
#include "frame/ListagemTitulos.h"
#include "platform/Dataset.h"
#include "platform/printing/RowSource.h"

namespace tulva::payables::titles {

using platform::ReportFont;
using frame::ColunaListagem;

RelatorioTitulosPagar::~RelatorioTitulosPagar() = default;

RelatorioTitulosPagar::RelatorioTitulosPagar(platform::Dataset& titulos, const FiltroListagemPagar& filtro,
                                             platform::Connection* banco)
    : TF_Relatorio_Default(QStringLiteral("Listagem de Títulos a Pagar")),
      linhas_(std::make_unique<platform::DatasetRowSource>(titulos))
{
    landscape = false;
    marginTop = marginBottom = marginLeft = marginRight = 6.35;
    data = linhas_.get();
    if (banco) setCarregaLogotipo([banco] { return frame::LogotipoEmpresa(*banco); });
    const double w = contentWidth();
    const ReportFont normal{QStringLiteral("Arial"), 7};
    const ReportFont negrito{QStringLiteral("Arial"), 7, true};
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    QRBand2.height = 36;
    QRBand2.label(0, 19, 14, 5, QStringLiteral("Empresa:"), negrito);
    QRBand2.label(14, 19, 90, 5, filtro.empresa, normal);
    frame::CaixaListagem(QRBand2, 106, 19, QStringLiteral("Abertos"), filtro.abertos, normal, 20);
    frame::CaixaListagem(QRBand2, 128, 19, QStringLiteral("Liquidados"), filtro.liquidados, normal, 20);
    frame::CaixaListagem(QRBand2, 152, 19, QStringLiteral("Vencidos"), filtro.vencidos, normal, 20);
    frame::CaixaListagem(QRBand2, 174, 19, QStringLiteral("PagFor"), filtro.pagfor, normal, 20);

    const ColunaListagem colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 7, ColunaListagem::Codigo},
        {"Chave", "SEQUENCIAL_TITULO_PAGAR", 8, 11, ColunaListagem::Codigo},
        {"Esp.", "CODIGO_ESPECIE", 20, 8, ColunaListagem::Texto},
        {"Número", "NUMERO_TITULO", 29, 18, ColunaListagem::Texto},
        {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 48, 46, ColunaListagem::Texto},
        {"Emissão", "DATA_EMISSAO", 95, 15, ColunaListagem::Data},
        {"Vencimento", "DATA_VENCIMENTO", 111, 15, ColunaListagem::Data},
        {"Vr. Original", "VALOR", 127, 18, ColunaListagem::Dinheiro},
        {"Vr. Aberto", "VALOR_ABERTO", 146, 17, ColunaListagem::Dinheiro},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 164, 18, ColunaListagem::Dinheiro},
        {"Vr.Pago", "VALOR_PAGO", 183, w - 183, ColunaListagem::Dinheiro},
    };
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 4;
    frame::ColunasListagem(QRBand2, 29, detalhe, colunas, normal, negrito);
    QRBand2.line(0, 34.5, w, 0);

    platform::ReportBand& resumo = band(platform::BandKind::Summary);
    resumo.height = 7;
    resumo.line(127, 1, w - 127, 0, 0.4);
    resumo.label(95, 1.5, 31, 5, QStringLiteral("Total"), negrito, direita);
    frame::TotaisListagem(resumo, titulos, colunas, negrito);

    QRBand4.elements.clear();
    QRBand4.height = 8;
    QRBand4.line(0, 1, w, 0, 0.25);
    QRBand4.label(0, 2, 60, 5, QStringLiteral("TULVA - Sistemas Corporativos"), normal);
    QRBand4.label(62, 2, 14, 5, QStringLiteral("Emissão:"), normal, direita);
    QRBand4.label(77, 2, 32, 5, {}, normal).compute = [this] {
        const QDateTime quando = emissao_.isValid() ? emissao_ : QDateTime::currentDateTime();
        return quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    };
    QRBand4.label(112, 2, 14, 5, QStringLiteral("Página:"), normal, direita);
    QRBand4.system(127, 2, 10, 5, platform::SystemValue::Pagina, normal);
    QRBand4.label(w - 60, 2, 60, 5, QStringLiteral("Usuário: ") + filtro.usuario, normal, direita);
}

} // namespace tulva::payables::titles
