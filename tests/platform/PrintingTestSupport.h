#pragma once

#include "platform/printing/PrintServices.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QString>

#include <vector>

namespace tulva::test {

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    f.write(bytes);
}

#ifdef TULVA_GOLDEN_DIR
// Compares `actual` with the golden file of that name; TULVA_UPDATE_GOLDEN=1 rewrites it (for the
// programs that have golden files: their TULVA_GOLDEN_DIR).
inline void expectGolden(const QString& name, const QString& actual)
{
    const QString path = QStringLiteral(TULVA_GOLDEN_DIR "/") + name;
    if (qEnvironmentVariableIntValue("TULVA_UPDATE_GOLDEN") == 1)
        writeFile(path, actual.toUtf8());
    EXPECT_EQ(QString::fromUtf8(readFile(path)).toStdString(), actual.toStdString()) << "golden file " << name.toStdString();
}
#endif

// Answers of the printer dialog and the preview window, as a person at the screen would give them.
class AnsweringPrintServices : public platform::PrintServices {
public:
    bool acceptDialog = true;
    platform::PrinterChoice dialogAnswer;
    std::optional<platform::PrinterChoice> previewAnswer;

    int dialogs = 0;
    std::vector<bool> dialogOfferedPages;   // per printer dialog: whether it asked the pages
    std::vector<QString> dialogOfferedPrinters; // per printer dialog: the queue it started from
    std::vector<bool> previewCanPrint;
    std::vector<int> previewPages;
    QString previewCaption;

    AnsweringPrintServices() { platform::setPrintServices(this); }
    ~AnsweringPrintServices() override { platform::setPrintServices(nullptr); }

    bool choosePrinter(platform::PrinterChoice& choice, bool, bool offerPages) override
    {
        ++dialogs;
        dialogOfferedPages.push_back(offerPages);
        dialogOfferedPrinters.push_back(choice.printer);
        if (acceptDialog) {
            // As the real dialog: pages are answered only where they were asked.
            choice = dialogAnswer;
            if (!offerPages)
                choice.fromPage = choice.toPage = 0;
        }
        return acceptDialog;
    }
    std::optional<platform::PrinterChoice> preview(const platform::PageSource& pages, const QString& caption,
                                                   bool canPrint) override
    {
        previewCanPrint.push_back(canPrint);
        previewPages.push_back(pages.pageCount());
        previewCaption = caption;
        return previewAnswer;
    }
};

} // namespace tulva::test
