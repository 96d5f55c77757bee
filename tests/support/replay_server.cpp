/*
 * Answers HTTP requests for tests from a queue of prepared responders. A connection is looked at
 * whenever bytes arrive; once its request is whole, the request is recorded, the front of the
 * queue builds the reply and the connection is closed. Queue answers before the client calls,
 * because a request that finds none is recorded but gets no reply later. The two functions at the
 * end turn recorded samples into bodies for that queue.
 */
#include "support/replay_server.h"

#include "base/error.h"
#include "platform/xml.h"
#include "support/samples.h"

#include <QTcpSocket>

namespace kolt {

namespace {

/// Nothing until the whole request has arrived.
std::optional<ReplayServer::Request> takeRequest(QTcpSocket& client)
{
    static const QRegularExpression contentLength(R"((?i)content-length: *(\d+))");
    // Peeking leaves the bytes in the socket, so a request that comes in pieces is examined from
    // its start each time more arrives.
    const QByteArray received = client.peek(client.bytesAvailable());
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return std::nullopt;
    const ReplayServer::Request request{received.left(headEnd), received.mid(headEnd + 4)};
    // Without a Content-Length header the captured text is empty and counts as 0, so the request
    // is whole at the blank line.
    if (request.body.size() < contentLength.match(request.head).captured(1).toInt())
        return std::nullopt;
    client.readAll();
    return request;
}

} // namespace

ReplayServer::ReplayServer()
{
    KOLT_ASSERT(m_server.listen(QHostAddress::LocalHost));
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* client = m_server.nextPendingConnection())
            QObject::connect(client, &QTcpSocket::readyRead, [this, client] { serve(*client); });
    });
}

QString ReplayServer::address() const
{
    return QString("http://127.0.0.1:%1").arg(m_server.serverPort());
}

void ReplayServer::answer(const QByteArray& body, int status)
{
    answerWith([body](const Request&) { return body; }, status);
}

void ReplayServer::answerWith(Responder responder, int status)
{
    m_answers.push_back({std::move(responder), status});
}

void ReplayServer::serve(QTcpSocket& client)
{
    const std::optional<Request> request = takeRequest(client);
    if (!request)
        return;
    requests.push_back(*request);
    if (m_answers.empty())
        return;
    // A given answer leaves only when another waits behind it: with A and B queued, three requests
    // get A, B, B.
    if (m_answers.front().given && m_answers.size() > 1)
        m_answers.pop_front();

    Prepared& next = m_answers.front();
    next.given = true;
    const QByteArray body = next.responder(*request);
    const QString head = "HTTP/1.1 %1 Replayed\r\nContent-Length: %2\r\nConnection: close\r\n\r\n";
    client.write(head.arg(next.status).arg(body.size()).toUtf8() + body);
    client.disconnectFromHost();
}

QByteArray insolvencyAnswer(const QString& sample)
{
    return sampleBytes(sample)
        .replace("<root>", "<s:Envelope xmlns:s='http://schemas.xmlsoap.org/soap/envelope/'><s:Body>"
                           "<i:getIsirWsCuzkDataResponse xmlns:i='http://isirws.cca.cz/types/'>")
        .replace("</root>", "</i:getIsirWsCuzkDataResponse></s:Body></s:Envelope>");
}

QByteArray saleConfirmation(const ReplayServer::Request& request)
{
    QByteArray answer = sampleBytes("eet/response-confirmed.xml");
    const XmlElement recorded = readXml(answer).child("Body/Odpoved/Hlavicka");
    const XmlElement sale = readXml(request.body).child("Body/Trzba");
    // Both identifiers are replaced wherever they occur in the recording, not just in the
    // attributes they were read from.
    return answer
        .replace(recorded.attribute("uuid_zpravy").toUtf8(), sale.child("Hlavicka").attribute("uuid_zpravy").toUtf8())
        .replace(recorded.attribute("bkp").toUtf8(), sale.textOf("KontrolniKody/bkp").toUtf8());
}

} // namespace kolt
