#pragma once

#include "platform/Error.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace tulva::platform {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

struct HttpRequest {
    QByteArray method = "GET";
    QString url;                 // http:// or https://
    HttpHeaders headers;
    QByteArray body;
    QString user;                // basic authentication when not empty
    QString password;
    int connectTimeoutMs = 15000;
    int timeoutMs = 120000;      // the whole exchange; a call never waits longer
    QString caFile;              // PEM file of the authorities a TLS peer is checked against;
                                 // empty: the system's
    qint64 maxBodyBytes = 0;     // the most the answer's body may hold; past it the call is
                                 // broken off and fails (0: no limit)
    bool followRedirects = false; // a 3xx answer's Location is followed (credentials never go to
                                  // another host); the last answer is returned
};

struct HttpResponse {
    int status = 0;
    QByteArray body;
    HttpHeaders headers;
    QByteArray header(const QByteArray& name) const; // first of that name, ignoring case
};

// The call did not complete (no answer, refused, timed out, bad certificate). The text names the
// failure and the host, never the credentials or the query string. kind() tells the failures a
// caller treats apart: the peer refused the connection (nothing listens there), the call outlived
// its time limit, or anything else (a bad address, an answer cut short, a refused certificate).
class HttpError : public Error {
public:
    enum class Kind { Refused, TimedOut, Other };
    explicit HttpError(const QString& message, Kind kind = Kind::Other) : Error(message), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// A blocking call on the caller's thread. TLS peers are verified. An HTTP error status is an
// answer, not a failure: the caller reads status. An answer longer than maxBodyBytes is an
// HttpError saying so, raised as soon as it is known (its announced length or the bytes read).
HttpResponse HttpCall(const HttpRequest& request);

// Where a call goes, for messages: scheme, host, port and path, never the credentials, the query
// or the fragment.
QString HttpDestination(const QString& url);

// Percent-encoding of a query or form value (unreserved characters kept, everything else,
// line breaks included, encoded from UTF-8).
QByteArray UrlEncode(const QString& text);

} // namespace tulva::platform
