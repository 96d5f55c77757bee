#pragma once

#include <QTcpServer>

#include <deque>
#include <functional>

namespace kolt {

/// An HTTP server on the loopback address that gives prepared answers in their order, and repeats the last one.
/// It serves from this thread's event loop, which runs while a client waits.
class ReplayServer {
public:
    struct Request {
        QByteArray head; ///< the request line and the headers
        QByteArray body;

        QString path() const { return head.split(' ').value(1); }
    };
    using Responder = std::function<QByteArray(const Request&)>;

    ReplayServer();

    /// "http://127.0.0.1:port". Without a prepared answer the server stays silent.
    QString address() const;

    void answer(const QByteArray& body, int status = 200);
    void answerWith(Responder responder, int status = 200);

    std::vector<Request> requests;

private:
    struct Prepared {
        Responder responder;
        int status;
        bool given = false;
    };

    void serve(QTcpSocket& client);

    std::deque<Prepared> m_answers;
    QTcpServer m_server;
};

/// A recorded answer of the insolvency register, put back into the envelope that the sample lacks.
QByteArray insolvencyAnswer(const QString& sample);
/// The recorded confirmation of a sale, made to confirm the message of this request.
QByteArray saleConfirmation(const ReplayServer::Request& request);

} // namespace kolt
