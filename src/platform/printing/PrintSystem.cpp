// Print jobs sent through the print system's library (CUPS), one connection a run.
#include "platform/printing/PrintSystem.h"

#include "platform/Error.h"

#include <cups/cups.h>

#include <map>

#include <sys/socket.h>

namespace tulva::platform {

// A queue as the print system describes it, asked once a run.
struct Destination {
    // A one-element list from CUPS, hence freed with a count of 1. Destination frees nothing
    // itself; State does.
    cups_dest_t* dest = nullptr;
    cups_dinfo_t* info = nullptr;
};

// What the jobs of one run share: the connection, opened at the first job, and the queues already
// looked up. Its destructor frees them, also when a job throws.
struct PrintRun::State {
    http_t* http = nullptr;
    int opened = 0;
    std::map<QString, Destination> destinations;   // by the queue's name as the caller gave it
    ~State()
    {
        for (auto& [queue, d] : destinations) {
            cupsFreeDestInfo(d.info);
            cupsFreeDests(1, d.dest);
        }
        if (http) httpClose(http);
    }
};

namespace {

// Per thread, so a run gathers only the jobs sent from the thread that created it.
thread_local PrintRun::State* currentRun = nullptr;

QString where(const QString& queue) { return queue.isEmpty() ? QStringLiteral("impressora padrão") : queue; }

[[noreturn]] void refuse(const QString& queue, const QString& reason)
{
    throw Error(QStringLiteral("Não foi possível imprimir em %1: %2").arg(where(queue), reason));
}

// CUPS keeps only the last error, so callers that still have CUPS calls to make read the reason
// first.
QString printSystemReason()
{
    const char* reason = cupsLastErrorString();
    return reason && *reason ? QString::fromUtf8(reason) : QStringLiteral("o sistema de impressão recusou o trabalho.");
}

http_t* connectPrintSystem(const QString& queue)
{
    // The 1 asks for a blocking connection and 30000 is the connect timeout in milliseconds;
    // AF_UNSPEC allows IPv4 and IPv6.
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (!http) refuse(queue, QStringLiteral("o sistema de impressão não respondeu."));
    return http;
}

// The options as cups_option_t, freed with the job.
class Options {
public:
    explicit Options(const PrintJob& job)
    {
        for (const QString& option : job.options) count_ = cupsParseOptions(option.toUtf8().constData(), count_, &options_);
        // Added last because CUPS replaces an option of the same name: with "copies=3" among the
        // options and job.copies 2, two copies are asked for.
        count_ = cupsAddOption("copies", QByteArray::number(std::max(1, job.copies)).constData(), count_, &options_);
    }
    ~Options() { cupsFreeOptions(count_, options_); }
    Options(const Options&) = delete;
    Options& operator=(const Options&) = delete;
    int count() const { return count_; }
    cups_option_t* list() const { return options_; }

private:
    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// The queue (empty: the print system's default one) with its description, read at the run's
// first job to it.
const Destination& destination(PrintRun::State& run, const QString& queue)
{
    // The reference returned stays valid while later queues are added, since std::map does not
    // move its nodes. A failed lookup throws before the insert, so the next job asks again.
    if (auto it = run.destinations.find(queue); it != run.destinations.end()) return it->second;
    const QByteArray name = queue.toUtf8();
    cups_dest_t* dest = cupsGetNamedDest(run.http, queue.isEmpty() ? nullptr : name.constData(), nullptr);
    if (!dest)
        refuse(queue, queue.isEmpty() ? QStringLiteral("o sistema de impressão não tem impressora padrão.") : printSystemReason());
    cups_dinfo_t* info = cupsCopyDestInfo(run.http, dest);
    if (!info) {
        const QString reason = printSystemReason();
        // Not in the map yet, so State would not free it.
        cupsFreeDests(1, dest);
        refuse(queue, reason);
    }
    return run.destinations.emplace(queue, Destination{dest, info}).first->second;
}

void sendOn(PrintRun::State& run, QIODevice& data, const PrintJob& job)
{
    const Destination& d = destination(run, job.queue);
    const Options options(job);
    const QByteArray title = job.title.toUtf8();
    int id = 0;
    // IPP success codes run up to IPP_STATUS_OK_EVENTS_COMPLETE, so a job accepted with ignored or
    // substituted options passes; an id of 0 means no job was created.
    if (cupsCreateDestJob(run.http, d.dest, d.info, &id, title.constData(), options.count(), options.list())
            > IPP_STATUS_OK_EVENTS_COMPLETE
        || id == 0)
        refuse(job.queue, printSystemReason());
    const QByteArray document = (job.documentName.isEmpty() ? job.title : job.documentName).toUtf8();
    // Raw data reaches the printer unfiltered, as ESC/P bytes need; otherwise CUPS detects the
    // format. The final 1 marks the job's last document.
    if (cupsStartDestDocument(run.http, d.dest, d.info, id, document.constData(), job.raw ? CUPS_FORMAT_RAW : CUPS_FORMAT_AUTO, 0,
                              nullptr, 1)
        != HTTP_STATUS_CONTINUE) {
        const QString reason = printSystemReason();
        // The job already exists at this point and would be left in the queue without its
        // document.
        cupsCancelDestJob(run.http, d.dest, id);
        refuse(job.queue, reason);
    }
    // A block at a time: the job's bytes are never held whole.
    char block[65536];
    qint64 read = 0;
    while ((read = data.read(block, sizeof block)) > 0) {
        if (cupsWriteRequestData(run.http, block, size_t(read)) != HTTP_STATUS_CONTINUE) {
            const QString reason = printSystemReason();
            // The open request is ended first, because the cancel goes over the same connection.
            cupsFinishDestDocument(run.http, d.dest, d.info);
            cupsCancelDestJob(run.http, d.dest, id);
            refuse(job.queue, reason);
        }
    }
    // Zero is the end of the data, a negative count a read error. The request is finished in both
    // cases, then a job cut short is cancelled so that part of a document is not printed.
    const bool readFailed = read < 0;
    if (cupsFinishDestDocument(run.http, d.dest, d.info) > IPP_STATUS_OK_EVENTS_COMPLETE) refuse(job.queue, printSystemReason());
    if (readFailed) {
        cupsCancelDestJob(run.http, d.dest, id);
        refuse(job.queue, QStringLiteral("o documento não pôde ser lido (%1).").arg(data.errorString()));
    }
}

} // namespace

// The run in force is remembered and restored by the destructor, so runs may nest but must end in
// reverse order, on the thread that began them.
PrintRun::PrintRun() : state_(std::make_unique<State>()), previous_(currentRun) { currentRun = state_.get(); }

PrintRun::~PrintRun() { currentRun = previous_; }

int PrintRun::connectionsOpened() const { return state_->opened; }

void sendToPrintSystem(QIODevice& data, const PrintJob& job)
{
    if (PrintRun::State* run = currentRun) {
        // Connecting waits for the first job, so a run that prints nothing opens no connection;
        // later jobs reuse it.
        if (!run->http) {
            run->http = connectPrintSystem(job.queue);
            ++run->opened;
        }
        sendOn(*run, data, job);
        return;
    }
    // Outside a run, the job gets a connection of its own, closed on return or on a throw.
    PrintRun::State own;
    own.http = connectPrintSystem(job.queue);
    sendOn(own, data, job);
}

} // namespace tulva::platform
