// The payables listing: the list's rows in its order, the four amounts summed, the system's footer.
#include "payables/titles/RelatorioTitulosPagar.h"

#include "frame/Rotinas.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/printing/RowSource.h"

namespace tulva::payables::titles {

namespace {

using platform::ReportFont;

QString Dinheiro(const QVariant& v) { return platform::formatNumber(QStringLiteral("##,##0.00"), v.toDouble()); }
QString Data(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }
QString Codigo(const QVariant& v)
{
    if (v.isNull()) return {};
    bool inteiro = false;
    const qlonglong n = v.toLongLong(&inteiro);
    return inteiro ? QString::number(n) : v.toString();
}

double Soma(const platform::Dataset& d, const QString& campo)
{
    const platform::Field& f = d.field(campo);
    double total = 0;
    for (int r = 0; r < d.recordCount(); ++r) total += d.valueAt(r, f).toDouble();
    return total;
}

void Caixa(platform::ReportBand& b, double x, double y, const QString& legenda, bool marcada, const ReportFont& f)
{
    b.rectangle(x, y + 0.75, 3.5, 3.5, 0.25);
    if (marcada) b.label(x, y, 3.5, 5, QStringLiteral("X"), f, Qt::AlignCenter);
    b.label(x + 4.5, y, 20, 5, legenda, f);
}

} // namespace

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
    Caixa(QRBand2, 106, 19, QStringLiteral("Abertos"), filtro.abertos, normal);
    Caixa(QRBand2, 128, 19, QStringLiteral("Liquidados"), filtro.liquidados, normal);
    Caixa(QRBand2, 152, 19, QStringLiteral("Vencidos"), filtro.vencidos, normal);
    Caixa(QRBand2, 174, 19, QStringLiteral("PagFor"), filtro.pagfor, normal);

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
        enum { Texto, Codigo, Data, Dinheiro } tipo;
    };
    const Coluna colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 7, Coluna::Codigo},
        {"Chave", "SEQUENCIAL_TITULO_PAGAR", 8, 11, Coluna::Codigo},
        {"Esp.", "CODIGO_ESPECIE", 20, 8, Coluna::Texto},
        {"Número", "NUMERO_TITULO", 29, 18, Coluna::Texto},
        {"Favorecido", "RAZAO_SOCIAL_FORNECEDOR", 48, 46, Coluna::Texto},
        {"Emissão", "DATA_EMISSAO", 95, 15, Coluna::Data},
        {"Vencimento", "DATA_VENCIMENTO", 111, 15, Coluna::Data},
        {"Vr. Original", "VALOR", 127, 18, Coluna::Dinheiro},
        {"Vr. Aberto", "VALOR_ABERTO", 146, 17, Coluna::Dinheiro},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 164, 18, Coluna::Dinheiro},
        {"Vr.Pago", "VALOR_PAGO", 183, w - 183, Coluna::Dinheiro},
    };
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 4;
    for (const Coluna& c : colunas) {
        const Qt::Alignment a = c.tipo == Coluna::Dinheiro || c.tipo == Coluna::Codigo ? direita : Qt::AlignLeft | Qt::AlignVCenter;
        QRBand2.label(c.x, 29, c.largura, 5, QString::fromUtf8(c.titulo), negrito, a);
        auto& campo = detalhe.field(c.x, 0, c.largura, 4, QString::fromLatin1(c.campo), normal, a);
        if (c.tipo == Coluna::Dinheiro) campo.format = Dinheiro;
        else if (c.tipo == Coluna::Data) campo.format = Data;
        else if (c.tipo == Coluna::Codigo) campo.format = Codigo;
        else campo.format = [](const QVariant& v) { return v.toString(); };
    }
    QRBand2.line(0, 34.5, w, 0);

    platform::ReportBand& resumo = band(platform::BandKind::Summary);
    resumo.height = 7;
    resumo.line(127, 1, w - 127, 0, 0.4);
    resumo.label(95, 1.5, 31, 5, QStringLiteral("Total"), negrito, direita);
    for (const Coluna& c : colunas) {
        if (c.tipo != Coluna::Dinheiro) continue;
        const QString campo = QString::fromLatin1(c.campo);
        resumo.label(c.x, 1.5, c.largura, 5, {}, negrito, direita).compute = [&titulos, campo] {
            return Dinheiro(Soma(titulos, campo));
        };
    }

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
