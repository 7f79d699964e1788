#pragma once

// The anchor of the boleto engine: a minimal program of the same toolkit drawing a page of the same
// content straight with QPdfWriter and QPainter. The boleto's text boxes and lines are taken once
// from its laid-out page (outside any timing) and its bars from the 44 digits; the page is then
// drawn with fonts made once per process, one drawText a box, one drawLine a line and one
// fillRect a bar of the interleaved 2 of 5. No report, no form, no fill: what the toolkit alone
// costs for this page.
#include "boleto/Titulo.h"
#include "platform/printing/Report.h"

#include <QFont>
#include <QHash>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>
#include <vector>

namespace tulva::bench {

struct PaginaMinima {
    QSizeF folhaMm;
    struct Texto {
        QRectF mm;
        int fonte;
        int flags;
        QString texto;
    };
    struct Linha {
        QPointF de, ate;   // millimetres
        double espessura;
    };
    std::vector<Texto> textos;
    std::vector<Linha> linhas;
    std::vector<QRectF> barras;   // millimetres
};

// The fonts of the anchor, made once per process at the writer's scale.
inline std::vector<QFont>& FontesMinimas()
{
    static std::vector<QFont> fontes;
    return fontes;
}

inline int FonteMinima(const platform::ReportFont& f, double unidadesPorMm)
{
    static QHash<QString, int> indices;
    const QString chave = QStringLiteral("%1|%2|%3%4%5").arg(f.family).arg(f.size).arg(f.bold).arg(f.italic).arg(f.underline);
    if (auto it = indices.constFind(chave); it != indices.constEnd()) return *it;
    QFont fonte(f.family);
    fonte.setPixelSize(std::max(1, qRound(f.size * 25.4 / 72.0 * unidadesPorMm)));
    fonte.setBold(f.bold);
    fonte.setItalic(f.italic);
    fonte.setUnderline(f.underline);
    FontesMinimas().push_back(fonte);
    indices.insert(chave, int(FontesMinimas().size()) - 1);
    return int(FontesMinimas().size()) - 1;
}

constexpr int kResolucaoMinima = 600;

// The first page's texts and lines as the engine lays them out, and the bars of the barcode placed
// where the engine places its bar box.
inline PaginaMinima DescrevePagina(const platform::RenderedReport& paginas, const boleto::TgbCobCodBar& codigo)
{
    PaginaMinima p;
    p.folhaMm = paginas.sheetMm;
    const double unidadesPorMm = kResolucaoMinima / 25.4;
    QRectF caixaBarras;
    for (const platform::PlacedElement& e : paginas.pages.at(0)) {
        const platform::ReportElement& el = e.element;
        switch (el.kind) {
        case platform::ElementKind::Text:
            if (!el.text.isEmpty())
                p.textos.push_back({e.rect, FonteMinima(el.font, unidadesPorMm),
                                    int(el.alignment) | (el.wordWrap ? Qt::TextWordWrap : 0), el.text});
            break;
        case platform::ElementKind::Line: p.linhas.push_back({e.rect.topLeft(), e.rect.bottomRight(), el.penWidth}); break;
        case platform::ElementKind::Image:
            if (el.name == u"imgCodigoBarras3") caixaBarras = e.rect;
            break;
        default: break;
        }
    }
    const QString padrao = codigo.PadraoBarras();
    if (caixaBarras.isNull() || padrao == u"Erro") throw std::runtime_error("the boleto has no bars on its first page");
    int modulos = 0;
    for (QChar c : padrao) modulos += c == u'1' ? 3 : 1;
    const double modulo = caixaBarras.width() / modulos;
    double x = caixaBarras.left();
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const double w = (padrao[i] == u'1' ? 3 : 1) * modulo;
        if (i % 2 == 0) p.barras.emplace_back(x, caixaBarras.top(), w, caixaBarras.height());
        x += w;
    }
    return p;
}

inline void GravaPaginaMinima(const PaginaMinima& p, const QString& arquivo)
{
    QPdfWriter writer(arquivo);
    writer.setResolution(kResolucaoMinima);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setPageSize(QPageSize(p.folhaMm, QPageSize::Millimeter));
    QPainter painter(&writer);
    const double s = kResolucaoMinima / 25.4;
    auto r = [s](const QRectF& mm) { return QRectF(mm.left() * s, mm.top() * s, mm.width() * s, mm.height() * s); };
    painter.setPen(Qt::black);
    const std::vector<QFont>& fontes = FontesMinimas();
    for (const PaginaMinima::Texto& t : p.textos) {
        painter.setFont(fontes[t.fonte]);
        painter.drawText(r(t.mm), t.flags, t.texto);
    }
    for (const PaginaMinima::Linha& l : p.linhas) {
        painter.setPen(QPen(Qt::black, l.espessura * s));
        painter.drawLine(l.de * s, l.ate * s);
    }
    for (const QRectF& b : p.barras) painter.fillRect(r(b), Qt::black);
    if (!painter.end()) throw std::runtime_error("the minimal page could not be written");
}

} // namespace tulva::bench
