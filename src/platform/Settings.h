#pragma once

#include <QString>

namespace tulva::platform {

// Deployment settings ("section/key" in an INI file): the file named by the environment variable
// TULVA_CONFIG, else tulva.ini beside the library or program that asks. Secrets such as the
// application role's password live here, never in the source.
QString setting(const QString& key, const QString& fallback = {});
QString settingsFile();

} // namespace tulva::platform
