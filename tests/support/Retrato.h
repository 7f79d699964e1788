#pragma once

#include <QDir>
#include <QLayout>
#include <QString>
#include <QTest>
#include <QWidget>

namespace tulva::test {

// Saves what a window shows, as docs/ holds it, when TULVA_SCREENSHOT_DIR names a folder: the
// window's pending layout runs first (texts set a moment ago have their room), so the picture is
// what the user sees once the window has settled.
inline void SalvaRetrato(QWidget& janela, const QString& nome)
{
    const QString pasta = qEnvironmentVariable("TULVA_SCREENSHOT_DIR");
    if (pasta.isEmpty()) return;
    if (QLayout* l = janela.layout()) l->activate();
    QTest::qWait(50);
    janela.grab().save(QDir(pasta).filePath(nome));
}

} // namespace tulva::test
