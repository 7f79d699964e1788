#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>

namespace tulva::platform {

// The print system (CUPS) reached through its library, in the process: no spooler program is
// started for a job.

// One connection to the print system for a run of jobs. While a PrintRun lives, every job this
// thread sends through the library (sendRawToQueue, sendFileToQueue, frame::ImprimeArquivo) goes
// over its one connection, opened at the run's first job and closed when the run ends, and each
// queue's description is asked of the print system once a run (a job is then two requests:
// create it, send its document); a job sent outside any run opens a connection of its own and
// closes it after the job. Runs nest: the innermost one carries the jobs.
class PrintRun {
public:
    PrintRun();
    ~PrintRun();
    PrintRun(const PrintRun&) = delete;
    PrintRun& operator=(const PrintRun&) = delete;

    // The connections this run has opened so far (1 for a run whose jobs all went through one).
    int connectionsOpened() const;

    struct State;

private:
    std::unique_ptr<State> state_;
    State* previous_;   // the run this one is nested in, carrying the jobs again after it
};

// What a job is: its queue (empty: the print system's default queue), copies, title, the
// document's name, and the options as lp's "-o" takes them ("media=Custom.180x180mm",
// "raw"). A raw job goes to the printer unfiltered; any other is typed and filtered by the print
// system (a PDF of an office document, a boleto).
struct PrintJob {
    QString queue;
    int copies = 1;
    QString title;
    QString documentName;
    QStringList options;
    bool raw = false;
};

// Sends the document read from `data` (read to its end, a block at a time: a large file is never
// held whole) as one job over the run's connection (or one of its own). A refusal of the print
// system, or a print system that cannot be reached, is raised as platform::Error with its reason,
// naming the queue ("impressora padrão" for the default one).
void sendToPrintSystem(QIODevice& data, const PrintJob& job);

} // namespace tulva::platform
