#pragma once

#include "base/error.h"
#include "platform/files.h"

#include <chrono>
#include <map>

namespace kolt {

struct HttpRequest {
    QString address;
    QByteArray body; ///< a request with a body is a POST
    std::map<QByteArray, QByteArray> headers;
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
    qint64 sizeLimit = usualSizeLimit;
};

struct HttpAnswer {
    int status = 0;
    QString statusLine; ///< "404 Not Found"
    QByteArray body;

    /// Throws HttpError unless the status is 2xx.
    const QByteArray& successfulBody() const;
};

/// The server was not reached, or did not answer in time.
class NoConnection : public Error {
public:
    using Error::Error;
};

/// The server answered with a status that means a failure.
class HttpError : public Error {
public:
    explicit HttpError(const HttpAnswer& answer);

    int status;
    QString statusLine;
};

/// Sends the request and waits for an answer of any status, while windows keep painting. The server's certificate is
/// verified, and an Authorization header never leaves this machine unencrypted. Throws NoConnection or Error.
HttpAnswer httpExchange(const HttpRequest& request);

/// The address followed by path segments, which are encoded so that none can lead elsewhere.
QString withPath(const QString& address, const QStringList& segments);

} // namespace kolt
