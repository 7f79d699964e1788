#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace tulva::test {

// The text of a PDF as pdftotext reads it (with the page's layout kept, unless told not to);
// empty when it cannot be read.
inline QString TextoDoPdf(const QString& pdf, bool layout = true)
{
    QStringList argumentos;
    if (layout) argumentos << QStringLiteral("-layout");
    argumentos << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumentos);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A text without its blanks and line breaks: pdftotext spreads a report's columns and captions.
inline QString SemBrancos(QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); }

} // namespace tulva::test
