#pragma once

#include <QByteArray>
#include <QString>

namespace tulva::platform {

// Program that hands a raw job to the print system (CUPS `lp`); tests point it elsewhere.
void setRawPrintProgram(const QString& program);
QString rawPrintProgram();

// Sends `data` unchanged to the print queue `queue` (empty: the system's default queue),
// `copies` times, under `title`. The program is started with an argument vector, never a
// shell. A refusal of the print system is raised as platform::Error with its reason.
// When the deployed setting impressao/pasta_arquivos names a folder, the job is written there
// instead, once, as the next free file "tulva-NNNN.prn" (a workstation without a matrix printer,
// a test run through the host): nothing reaches the print system.
void sendRawToQueue(const QByteArray& data, const QString& queue, int copies, const QString& title);

// The queue a matrix printer's port names: the Windows ports (LPT1, COM1, PRN) and an empty
// port are the default queue; a shared printer "\\server\name" is the queue "name"; any other
// text is a queue name.
QString queueForPort(const QString& port);

} // namespace tulva::platform
