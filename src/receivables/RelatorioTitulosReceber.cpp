// The titles listing: the list's rows in its order, the three amounts summed, the system's footer.
#include "receivables/RelatorioTitulosReceber.h"

#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/printing/RowSource.h"

namespace tulva::receivables {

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

// The sum of a column over every row the list shows, read without moving it.
double Soma(const platform::Dataset& d, const QString& campo)
{
    const platform::Field& f = d.field(campo);
    double total = 0;
    for (int r = 0; r < d.recordCount(); ++r) total += d.valueAt(r, f).toDouble();
    return total;
}

// A situation box of the header: a square, ticked with an "X" when the box was checked.
void Caixa(platform::ReportBand& b, double x, double y, const QString& legenda, bool marcada, const ReportFont& f)
{
    b.rectangle(x, y + 0.75, 3.5, 3.5, 0.25);
    if (marcada) b.label(x, y, 3.5, 5, QStringLiteral("X"), f, Qt::AlignCenter);
    b.label(x + 4.5, y, 25, 5, legenda, f);
}

} // namespace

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
    Caixa(QRBand2, 170, 19, QStringLiteral("Abertos"), filtro.abertos, normal);
    Caixa(QRBand2, 200, 19, QStringLiteral("Liquidados"), filtro.liquidados, normal);
    Caixa(QRBand2, 230, 19, QStringLiteral("Vencidos"), filtro.vencidos, normal);

    struct Coluna {
        const char* titulo;
        const char* campo;
        double x, largura;
        enum { Texto, Codigo, Data, Dinheiro } tipo;
    };
    const Coluna colunas[] = {
        {"Emp.", "CODIGO_EMPRESA", 0, 10, Coluna::Codigo},
        {"Chave", "CHAVE", 11, 16, Coluna::Codigo},
        {"Esp.", "CODIGO_ESPECIE", 28, 10, Coluna::Texto},
        {"Número", "NUMERO_TITULO", 39, 30, Coluna::Texto},
        {"Favorecido", "DESCRICAO_TITULO", 70, 74, Coluna::Texto},
        {"Emissão", "DATA_EMISSAO", 145, 18, Coluna::Data},
        {"Vencimento", "DATA_VENCIMENTO", 164, 18, Coluna::Data},
        {"Vr. Original", "VALOR", 183, 30, Coluna::Dinheiro},
        {"Vr. Atualizado", "VALOR_ATUALIZADO", 214, 31, Coluna::Dinheiro},
        {"Vr. Recebido", "VALOR_RECEBIDO_GRID", 246, w - 246, Coluna::Dinheiro},
    };
    platform::ReportBand& detalhe = band(platform::BandKind::Detail);
    detalhe.height = 4.5;
    for (const Coluna& c : colunas) {
        const Qt::Alignment a = c.tipo == Coluna::Dinheiro || c.tipo == Coluna::Codigo ? direita : Qt::AlignLeft | Qt::AlignVCenter;
        QRBand2.label(c.x, 29, c.largura, 5, QString::fromUtf8(c.titulo), negrito, a);
        auto& campo = detalhe.field(c.x, 0, c.largura, 4.5, QString::fromLatin1(c.campo), normal, a);
        if (c.tipo == Coluna::Dinheiro) campo.format = Dinheiro;
        else if (c.tipo == Coluna::Data) campo.format = Data;
        else if (c.tipo == Coluna::Codigo) campo.format = Codigo;
        else campo.format = [](const QVariant& v) { return v.toString(); };
    }
    QRBand2.line(0, 34.5, w, 0);

    platform::ReportBand& resumo = band(platform::BandKind::Summary);
    resumo.height = 7;
    resumo.line(183, 1, w - 183, 0, 0.4);
    resumo.label(145, 1.5, 37, 5, QStringLiteral("Total"), negrito, direita);
    for (const Coluna& c : colunas) {
        if (c.tipo != Coluna::Dinheiro) continue;
        const QString campo = QString::fromLatin1(c.campo);
        resumo.label(c.x, 1.5, c.largura, 5, {}, negrito, direita).compute = [&titulos, campo] {
            return Dinheiro(Soma(titulos, campo));
        };
    }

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
