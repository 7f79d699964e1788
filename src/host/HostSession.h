#pragma once

#include <QObject>
#include <QList>
#include <QString>
#include <QTextStream>

class QWidget;

namespace tulva::host {

struct HostOptions {
    QString library;     // file path, or a bare name such as "tulvacob"
    QString exportName;  // window export to open after connecting (optional)
    QString database;    // libpq connection string; empty: TULVA_DATABASE, else the private cluster
    QString user;        // login for DBSyncXE ("USER NAME"); empty: the one of the connection string
    QString password;    // password for DBSyncXE; empty: libpq's password file
    double company = 1;
    int language = 1;
    bool modal = false;
    QString screenshot;  // PNG of the window the export opened, saved once it shows (optional)
    QString roteiro;     // file of steps played in the export's windows (optional; see Roteiro.h)
    int stepLimitMs = 10000; // how long a roteiro step waits for its target
    // A manual-note layout export (ex_impressao_nota_avulsa_*): the notes (SEQUENCIAL_NOTA_SAIDA)
    // the host writes under key 0 of TULVA.CLAUSULA_IN in its session before it calls it with the
    // host's printer (layouts/base/ContratoImpressaoHost.h).
    QList<double> notas;
};

// Stands in for the ERP host: opens the database, writes the session rows, loads the library
// by file name, connects it, opens the named window export (played by the roteiro when one is
// given) and unloads. Reports each step on out. Returns the process exit code.
int RunHost(const HostOptions& options, QTextStream& out, QTextStream& err);

// The window an export has open: the modal one, else the active one, else the last visible
// top-level window; nullptr when none shows.
QWidget* OpenWindow();

// Saves a PNG of the window's contents once it is on screen (after pending paint events).
// Throws platform::Error when it cannot be written.
void SaveScreenshot(QWidget& window, const QString& file);

// For a modal export, which returns only when its window closes: saves the screenshot of the
// modal window as soon as one shows, then closes it. Polls until timeoutMs; the returned object
// stops polling when destroyed. The error of a failed save is kept in *error.
QObject* ScreenshotWhenModalShows(const QString& file, QString* error, int timeoutMs = 30000);

// The library file a bare name stands for: lib<name>.so in the build's library folder.
QString LibraryPath(const QString& nameOrPath);

// The connection string of the configured server (TULVA_DATABASE), else of the private cluster
// "main", which is started (and its schema loaded) when needed.
QString DefaultDatabase();

} // namespace tulva::host
