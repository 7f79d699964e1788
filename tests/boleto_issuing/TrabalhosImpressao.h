#pragma once

// The print jobs of a test, read as texts.
#include "platform/PrintingTestSupport.h"
#include "platform/printing/Report.h"

#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <QStringList>

namespace tulva::test {

// Every page printed or previewed in the process: kept as its texts instead of reaching a printer.
class Trabalhos : public AnsweringPrintServices {
public:
    struct Trabalho {
        QString tipo;     // "impressão" or "visualização"
        QString titulo;
        QStringList textos;
    };
    QList<Trabalho> trabalhos;

    void print(const platform::PageSource& paginas, const platform::PrinterChoice&, const QString& titulo) override
    {
        trabalhos.append({QStringLiteral("impressão"), titulo, Textos(paginas)});
    }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& paginas, const QString& titulo,
                                                   bool podeImprimir) override
    {
        trabalhos.append({QStringLiteral("visualização"), titulo, Textos(paginas)});
        return AnsweringPrintServices::preview(paginas, titulo, podeImprimir);
    }

    // A job as the golden files hold it: the day of the print written as <hoje>.
    static QString Texto(const Trabalho& t)
    {
        QString s = QStringLiteral("== %1: %2\n").arg(t.tipo, t.titulo) + t.textos.join(u'\n') + u'\n';
        return s.replace(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("<hoje>"));
    }
    // The typeable line printed on a job.
    static QString LinhaDigitavel(const Trabalho& t)
    {
        static const QRegularExpression linha(QStringLiteral("\\d{5}\\.\\d{5} \\d{5}\\.\\d{6} \\d{5}\\.\\d{6} \\d \\d{14}"));
        for (const QString& texto : t.textos)
            if (const auto m = linha.match(texto); m.hasMatch()) return m.captured(0);
        return {};
    }

private:
    static QStringList Textos(const platform::PageSource& paginas)
    {
        QStringList textos;
        const auto* relatorio = dynamic_cast<const platform::RenderedReport*>(&paginas);
        if (!relatorio) return {QStringLiteral("(páginas que não são de relatório)")};
        for (int p = 0; p < relatorio->pageCount(); ++p) {
            textos << QStringLiteral("-- página %1").arg(p + 1);
            for (const QString& t : relatorio->pageTexts(p))
                if (!t.trimmed().isEmpty()) textos << t;
        }
        return textos;
    }
};

} // namespace tulva::test
