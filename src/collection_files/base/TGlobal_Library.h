#pragma once

#include "platform/Database.h"

#include <QWidget>

namespace tulva::platform {
class DBGrid;
}

namespace tulva::cob {

// Connection module of tulvacob, a form that is never shown: it holds DBXConnection, on which
// every query of the library runs, made as frame::ConfiguraConexaoCobranca says: until the
// host's DBSyncXE it carries the deployed collection connection, and after every connect the
// session gets the application role, the language settings and the company of
// "DEFAULT COMPANY" (0 when absent or not a number).
class TGlobal_Library : public QWidget {
    Q_OBJECT
public:
    explicit TGlobal_Library(QWidget* parent = nullptr);

    platform::Database DBXConnection{QStringLiteral("DBXConnection")};

    // The grid style sheets the library's lists share ("Windows Standard"): white rows with the
    // even ones in a light grey, Verdana 8, the header, selection and footer colours of the
    // product. Default is for plain tables, Default2 for banded ones (its band titles in Tahoma).
    static void Default(platform::DBGrid& grade);
    static void Default2(platform::DBGrid& grade);
};

} // namespace tulva::cob
