#pragma once

#include <QString>

namespace tulva::platform {

// The office suite run headless (LibreOffice's `soffice`) for conversions; tests may point it
// elsewhere.
void setOfficeProgram(const QString& program);
QString officeProgram();

// True when the office program can be found on this workstation.
bool officeAvailable();

// Converts `file` with the office suite into `format` ("pdf", "odt", "txt") in `outputFolder`,
// under the file's base name with the format's suffix, and returns that path. Each conversion
// runs on a profile of its own, so two conversions at once never share one. A failure (no suite,
// a refused or unreadable file, no result) is raised as platform::Error naming the file.
QString convertWithOffice(const QString& file, const QString& format, const QString& outputFolder);

} // namespace tulva::platform
