#pragma once

#include "platform/Database.h"

#include <QObject>

namespace tulva::frame {

// Shared data module of tulvafat and tulvafin: the database "Data_Base" on the host's connection,
// on which every query of the library runs.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject* parent = nullptr);

    platform::Database Data_Base{QStringLiteral("Data_Base")};
};

// Company of "DEFAULT COMPANY" in the session parameters: 1 when absent; anything that is not a
// number is refused.
double EmpresaDosParametros(const platform::Database& database);

} // namespace tulva::frame
