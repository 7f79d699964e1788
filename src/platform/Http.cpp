// HTTP calls of the libraries.
#include "platform/Http.h"

#include <QFile>
#include <QUrl>

#include <curl/curl.h>

#include <cerrno>
#include <memory>

namespace tulva::platform {

namespace {

void ensureInit()
{
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    if (!done) throw HttpError(QStringLiteral("Não foi possível iniciar o cliente HTTP"));
}

struct Body {
    QByteArray* bytes;
    qint64 limit;       // 0: none
    bool tooLong = false;
};

size_t appendBody(char* data, size_t size, size_t count, void* out)
{
    auto* body = static_cast<Body*>(out);
    const qint64 n = static_cast<qint64>(size * count);
    // Refused while it arrives: an endless answer never fills the memory.
    if (body->limit > 0 && body->bytes->size() + n > body->limit) {
        body->tooLong = true;
        return 0; // libcurl breaks the transfer off
    }
    body->bytes->append(data, static_cast<qsizetype>(n));
    return size * count;
}

size_t appendHeader(char* data, size_t size, size_t count, void* out)
{
    const QByteArray line = QByteArray(data, static_cast<qsizetype>(size * count)).trimmed();
    const qsizetype colon = line.indexOf(':');
    auto* headers = static_cast<HttpHeaders*>(out);
    if (line.startsWith("HTTP/")) headers->clear(); // a new response after a redirect or 100
    else if (colon > 0) headers->append({line.left(colon).trimmed(), line.mid(colon + 1).trimmed()});
    return size * count;
}

} // namespace

QString HttpDestination(const QString& url)
{
    const QUrl u(url);
    return u.isValid() ? u.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment) : QStringLiteral("(endereço inválido)");
}

QByteArray HttpResponse::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0) return value;
    return {};
}

HttpResponse HttpCall(const HttpRequest& request)
{
    ensureInit();
    const QUrl url(request.url);
    if (!url.isValid() || (url.scheme() != u"http" && url.scheme() != u"https"))
        throw HttpError(QStringLiteral("Endereço inválido: %1").arg(HttpDestination(request.url)));
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) throw HttpError(QStringLiteral("Não foi possível iniciar o cliente HTTP"));
    CURL* c = curl.get();
    const QByteArray target = request.url.toUtf8();
    curl_easy_setopt(c, CURLOPT_URL, target.constData());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutMs));
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
    curl_easy_setopt(c, CURLOPT_CUSTOMREQUEST, request.method.constData());
    if (request.followRedirects) {
        curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(c, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (request.method == "HEAD") curl_easy_setopt(c, CURLOPT_NOBODY, 1L);
    if (!request.body.isEmpty() || request.method == "POST" || request.method == "PUT") {
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.constData());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const QByteArray caFile = QFile::encodeName(request.caFile);
    if (!request.caFile.isEmpty()) curl_easy_setopt(c, CURLOPT_CAINFO, caFile.constData());
    const QByteArray user = request.user.toUtf8();
    const QByteArray password = request.password.toUtf8();
    if (!request.user.isEmpty()) {
        curl_easy_setopt(c, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(c, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(c, CURLOPT_PASSWORD, password.constData());
    }
    curl_slist* headers = nullptr;
    std::vector<QByteArray> lines;
    for (const auto& [name, value] : request.headers) {
        lines.push_back(name + ": " + value);
        headers = curl_slist_append(headers, lines.back().constData());
    }
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerList(headers, curl_slist_free_all);
    if (headers) curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers);

    HttpResponse response;
    Body body{&response.body, request.maxBodyBytes};
    if (request.maxBodyBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, appendHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &response.headers);
    const CURLcode code = curl_easy_perform(c);
    if (body.tooLong || code == CURLE_FILESIZE_EXCEEDED)
        throw HttpError(QStringLiteral("A resposta de %1 passou do limite de %2 bytes e foi recusada.")
                            .arg(HttpDestination(request.url))
                            .arg(request.maxBodyBytes));
    if (code != CURLE_OK) {
        const QString why = code == CURLE_OPERATION_TIMEDOUT ? QStringLiteral("o servidor não respondeu a tempo")
                                                             : QString::fromUtf8(curl_easy_strerror(code));
        long osErrno = 0;
        curl_easy_getinfo(c, CURLINFO_OS_ERRNO, &osErrno);
        // Told by libcurl's code and the socket's errno, never by the text: only a peer that
        // answered the connection with a refusal is "refused" (an unreachable network is not).
        const HttpError::Kind kind = code == CURLE_OPERATION_TIMEDOUT                      ? HttpError::Kind::TimedOut
                                     : code == CURLE_COULDNT_CONNECT && osErrno == ECONNREFUSED ? HttpError::Kind::Refused
                                                                                            : HttpError::Kind::Other;
        throw HttpError(QStringLiteral("Falha na comunicação com %1: %2").arg(HttpDestination(request.url), why), kind);
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

QByteArray UrlEncode(const QString& text)
{
    return text.toUtf8().toPercentEncoding();
}

} // namespace tulva::platform
