/*
 * Sends one payment request to a card terminal over TCP and waits for its one-line answer. Each
 * call of pay opens a connection of its own, writes the JSON request and hands the socket to
 * readLine, which runs a local event loop until a line, a full buffer, a closed connection or the
 * time limit. The kind of failure tells the caller whether the terminal was asked: a plain Error
 * comes before the request is sent, UnknownPayment after it.
 */
#include "platform/card_terminal.h"

#include "base/error.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

namespace kolt {

namespace {

/// Reads one line of at most `longest` bytes, and nothing when the time limit passes first. Windows keep painting
/// meanwhile. A line too long, or a connection closed before the line ends, is UnknownPayment.
std::optional<QByteArray> readLine(QTcpSocket& socket, std::chrono::milliseconds timeLimit, qint64 longest,
                                   const QString& where)
{
    // The buffer does not grow past the limit, so an answer without a line end shows up as a full
    // buffer.
    socket.setReadBufferSize(longest);
    const auto isFull = [&] { return socket.bytesAvailable() >= longest; };
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        if (socket.canReadLine() || isFull())
            loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(timeLimit);
    // What has already arrived or closed gives no further signal, and the loop would wait out the
    // whole time limit.
    if (!socket.canReadLine() && !isFull() && socket.state() == QAbstractSocket::ConnectedState)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // A complete line counts even when the connection closed right after it.
    if (socket.canReadLine())
        return socket.readLine(longest);
    if (isFull())
        throw UnknownPayment("Platební terminál " + where + " poslal odpověď delší, než může být.");
    if (socket.state() != QAbstractSocket::ConnectedState)
        throw UnknownPayment("Platební terminál " + where + " ukončil spojení před koncem odpovědi.");
    return std::nullopt;
}

} // namespace

CardTerminal::CardTerminal(QString host, int port, QString password, std::chrono::milliseconds timeLimit)
    : m_host(std::move(host)), m_port(port), m_password(std::move(password)), m_timeLimit(timeLimit)
{}

std::optional<int> CardTerminal::pay(const QString& currency, const Decimal& amount, Operation operation) const
{
    KOLT_ASSERT(amount.sign() > 0);
    const QString where = QString("%1:%2").arg(m_host).arg(m_port);
    QTcpSocket socket;
    socket.connectToHost(m_host, quint16(m_port));
    if (!socket.waitForConnected(10'000))
        throw Error("Nepodařilo se spojit s platebním terminálem " + where + ": " + socket.errorString());

    const QJsonObject request{{"password", m_password},
                              {"operation", operation == Operation::Sale ? "S" : "R"},
                              {"amount", amount.toString(2)},
                              {"currency", currency}};
    socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
    const std::optional<QByteArray> line = readLine(socket, m_timeLimit, longestAnswer, where);
    if (!line)
        return std::nullopt;
    // Text that is not JSON gives an undefined result here and fails the same check as a result of
    // another type.
    const QJsonValue result = QJsonDocument::fromJson(*line)["result"];
    if (!result.isDouble())
        throw UnknownPayment("Platební terminál " + where + " odpověděl nesrozumitelně.");
    return result.toInt();
}

} // namespace kolt
