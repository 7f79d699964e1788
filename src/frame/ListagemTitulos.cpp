#include "frame/ListagemTitulos.h"

#include "platform/Dataset.h"
#include "platform/Field.h"

namespace tulva::frame {

QString DinheiroListagem(const QVariant& v) { return platform::formatNumber(QStringLiteral("##,##0.00"), v.toDouble()); }

QString DataListagem(const QVariant& v) { return v.isNull() ? QString() : v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }

QString CodigoListagem(const QVariant& v)
{
    if (v.isNull()) return {};
    bool inteiro = false;
    const qlonglong n = v.toLongLong(&inteiro);
    return inteiro ? QString::number(n) : v.toString();
}

void ColunasListagem(platform::ReportBand& cabecalho, double yTitulos, platform::ReportBand& detalhe,
                     std::span<const ColunaListagem> colunas, const platform::ReportFont& normal,
                     const platform::ReportFont& negrito)
{
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    for (const ColunaListagem& c : colunas) {
        const bool aDireita = c.tipo == ColunaListagem::Dinheiro || c.tipo == ColunaListagem::Codigo;
        const Qt::Alignment a = aDireita ? direita : Qt::AlignLeft | Qt::AlignVCenter;
        cabecalho.label(c.x, yTitulos, c.largura, 5, QString::fromUtf8(c.titulo), negrito, a);
        auto& campo = detalhe.field(c.x, 0, c.largura, detalhe.height, QString::fromLatin1(c.campo), normal, a);
        switch (c.tipo) {
        case ColunaListagem::Dinheiro: campo.format = DinheiroListagem; break;
        case ColunaListagem::Data: campo.format = DataListagem; break;
        case ColunaListagem::Codigo: campo.format = CodigoListagem; break;
        case ColunaListagem::Texto: campo.format = [](const QVariant& v) { return v.toString(); }; break;
        }
    }
}

void TotaisListagem(platform::ReportBand& resumo, const platform::Dataset& titulos, std::span<const ColunaListagem> colunas,
                    const platform::ReportFont& negrito)
{
    for (const ColunaListagem& c : colunas) {
        if (c.tipo != ColunaListagem::Dinheiro) continue;
        const QString campo = QString::fromLatin1(c.campo);
        resumo.label(c.x, 1.5, c.largura, 5, {}, negrito, Qt::AlignRight | Qt::AlignVCenter).compute = [&titulos, campo] {
            const platform::Field& f = titulos.field(campo);
            double total = 0;
            for (int r = 0; r < titulos.recordCount(); ++r) total += titulos.valueAt(r, f).toDouble();
            return DinheiroListagem(total);
        };
    }
}

void CaixaListagem(platform::ReportBand& b, double x, double y, const QString& legenda, bool marcada,
                   const platform::ReportFont& f, double largura)
{
    b.rectangle(x, y + 0.75, 3.5, 3.5, 0.25);
    if (marcada) b.label(x, y, 3.5, 5, QStringLiteral("X"), f, Qt::AlignCenter);
    b.label(x + 4.5, y, largura, 5, legenda, f);
}

} // namespace tulva::frame
