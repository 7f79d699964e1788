#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tulva::platform {

// Program that hands a job to the print system. "lp", the default, stands for the print system
// itself: the job goes through its library in the process (PrintSystem.h, one connection a
// PrintRun), no program started. Any other program (the tests' stand-ins) is started per job with
// lp's argument vector.
void setRawPrintProgram(const QString& program);
QString rawPrintProgram();

// Sends `data` unchanged to the print queue `queue` (empty: the system's default queue),
// `copies` times, under `title`, unfiltered (as "lp -o raw"). A program is started with an
// argument vector, never a shell. A refusal of the print system is raised as platform::Error with
// its reason.
// When the deployed setting impressao/pasta_arquivos names a folder, the job is written there
// instead, once, as the next free file "tulva-NNNN.prn" (a workstation without a matrix printer,
// a test run through the host): nothing reaches the print system.
void sendRawToQueue(const QByteArray& data, const QString& queue, int copies, const QString& title);

// Sends the file `path` to the print queue `queue` (empty: the default queue), `copies` times,
// under `title`, filtered by the print system for its type (a PDF of an office document), read a
// block at a time: the same road as sendRawToQueue, without "raw". With impressao/pasta_arquivos
// set, the file is copied there once as the next free "tulva-NNNN" with the file's own suffix.
// `options` are lp's (a custom page: "-o", "media=Custom.WxHmm"): the job's options through the
// library, a program's arguments before the file.
void sendFileToQueue(const QString& path, const QString& queue, int copies, const QString& title,
                     const QStringList& options = {});

// Program that lists a queue's jobs (CUPS `lpstat`); tests point it elsewhere.
void setQueueStatusProgram(const QString& program);

// The number of jobs waiting in `queue` (empty: the default queue), as the print system lists
// them; a queue that cannot be asked, or any failure, counts 0.
int jobsInQueue(const QString& queue);

// Waits 500 ms, then every 500 ms while `queue` holds jobs, for at most `limitMs`: false when the
// queue still held jobs at the limit (the caller tells the user), true once it is empty. The
// event loop runs meanwhile, so the window is painted.
bool waitForQueue(const QString& queue, int limitMs);

// The queue a matrix printer's port names: the Windows ports (LPT1, COM1, PRN) and an empty
// port are the default queue; a shared printer "\\server\name" is the queue "name"; any other
// text is a queue name.
QString queueForPort(const QString& port);

} // namespace tulva::platform
