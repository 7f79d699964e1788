#pragma once

#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

// The smart-pointer transition of qpdf 11: its own std::shared_ptr interfaces only.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

namespace tulva::test {

// A small A4 PDF of the given number of pages, each naming its number; returns its name.
inline QString PdfDePaginas(const QString& caminho, int paginas)
{
    QPdfWriter escritor(caminho);
    escritor.setPageSize(QPageSize(QPageSize::A4));
    QPainter pintor(&escritor);
    for (int i = 0; i < paginas; ++i) {
        if (i) escritor.newPage();
        pintor.drawText(100, 100, QStringLiteral("página %1").arg(i + 1));
    }
    pintor.end();
    return caminho;
}

// The number of pages of a PDF file, as the merge reads it.
inline size_t PaginasDoPdf(const QString& caminho)
{
    QPDF pdf;
    pdf.processFile(QFile::encodeName(caminho).constData());
    return QPDFPageDocumentHelper(pdf).getAllPages().size();
}

} // namespace tulva::test
