/*
 * Performs one HTTP exchange per call and turns its outcome into an answer or an exception. The
 * request is checked and built first, then sent through a network manager that lives only for the
 * call, with limits on time and size while it waits. Only when neither limit has cut it off is the
 * reply read, and there connection failures part from HTTP statuses, which are returned whatever
 * they are.
 */
#include "platform/http.h"

#include "base/text.h"
#include "platform/waiting.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

namespace kolt {

namespace {

// Plain HTTP passes only towards this machine, by name or by a loopback address such as 127.0.0.1.
bool isPrivateRoad(const QUrl& url)
{
    return url.scheme() == "https" || url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QNetworkRequest prepare(const HttpRequest& request)
{
    const QUrl url(request.address);
    // An address typed without its scheme parses as a bare path, so its host is empty and it is
    // refused here.
    if (url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        throw Error("Adresa služby není nastavena nebo nezačíná „https://“.");
    if (request.headers.contains("Authorization") && !isPrivateRoad(url))
        throw Error(QString("Přístupové údaje lze serveru %1 poslat jen přes „https://“.").arg(url.host()));

    QNetworkRequest prepared(url);
    for (const auto& [name, value] : request.headers)
        prepared.setRawHeader(name, value);
    // A redirection repeats the headers, which are meant for this server alone.
    if (!request.headers.empty())
        prepared.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    return prepared;
}

/// Qt's codes below this one are failures of the connection; the others stand for HTTP statuses.
constexpr auto firstStatusError = QNetworkReply::ContentAccessDenied;

HttpAnswer answerOf(QNetworkReply& reply)
{
    const QString host = reply.url().host();
    // This must come before the next test: the handshake code also lies below firstStatusError and
    // would be reported as NoConnection.
    if (reply.error() == QNetworkReply::SslHandshakeFailedError)
        throw Error(QString("Zabezpečené spojení se serverem %1 nelze ověřit: %2").arg(host, reply.errorString()));

    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A 404 sets an error too, but one from firstStatusError up, so it passes as an answer. A
    // connection lost in the middle of a body may already have status 200, and its low error code
    // refuses it.
    if (status == 0 || (reply.error() != QNetworkReply::NoError && reply.error() < firstStatusError))
        throw NoConnection(QString("Spojení se serverem %1 se nezdařilo: %2").arg(host, reply.errorString()));

    const QString reason = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    // Without a reason phrase, as in HTTP/2, trimming leaves just "404".
    return {status, QString("%1 %2").arg(status).arg(reason).trimmed(), reply.readAll()};
}

} // namespace

const QByteArray& HttpAnswer::successfulBody() const
{
    // Whole division keeps the hundreds: 204 gives 2 and passes, 304 gives 3 and throws.
    if (status / 100 != 2)
        throw HttpError(*this);
    return body;
}

HttpError::HttpError(const HttpAnswer& answer)
    : Error(QString("Server požadavek nevyřídil (HTTP %1).").arg(readableText(answer.statusLine, 1, 100))),
      status(answer.status), statusLine(answer.statusLine)
{}

HttpAnswer httpExchange(const HttpRequest& request)
{
    const QNetworkRequest prepared = prepare(request);
    // Owns the reply, which dies with it on return, so everything needed is copied into the answer
    // before.
    QNetworkAccessManager network;
    QNetworkReply& reply = request.body.isEmpty() ? *network.get(prepared) : *network.post(prepared, request.body);

    bool tooLarge = false;
    QObject::connect(&reply, &QNetworkReply::readyRead, [&] {
        // The signal repeats as data arrive; the exchange lets only the first excess post an
        // abort, which runs after this handler has returned. A body of exactly sizeLimit bytes is
        // accepted.
        if (reply.bytesAvailable() > request.sizeLimit && !std::exchange(tooLarge, true))
            QMetaObject::invokeMethod(&reply, &QNetworkReply::abort, Qt::QueuedConnection);
    });
    // Started once and not restarted by arriving data, so it bounds the whole exchange.
    QTimer limit;
    limit.setSingleShot(true);
    limit.callOnTimeout(&reply, &QNetworkReply::abort);
    waitForSignal(reply, &QNetworkReply::finished, [&] { limit.start(request.timeLimit); });

    // Both limits end in the same cancelled error, so the flag has to be tested first to tell them
    // apart.
    if (tooLarge)
        throw Error(QString("Odpověď serveru %1 je příliš velká.").arg(prepared.url().host()));
    if (reply.error() == QNetworkReply::OperationCanceledError)
        throw NoConnection(QString("Server %1 neodpověděl včas.").arg(prepared.url().host()));
    return answerOf(reply);
}

QString withPath(const QString& address, const QStringList& segments)
{
    QString whole = address.endsWith('/') ? address.chopped(1) : address;
    for (const QString& segment : segments) {
        // Percent encoding leaves dots as they are, so these two would still climb the path. A
        // slash is encoded: "a/b" becomes "a%2Fb" and remains one segment.
        if (segment == "." || segment == "..")
            throw Error(QString("Údaj „%1“ nemá správný tvar.").arg(segment));
        whole += '/' + QUrl::toPercentEncoding(segment);
    }
    return whole;
}

} // namespace kolt
