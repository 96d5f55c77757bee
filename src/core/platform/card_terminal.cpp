#include "platform/card_terminal.h"

#include "base/error.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>

namespace kolt {

namespace {

/// Reads one line, and nothing when the time limit passes first. Windows keep painting meanwhile.
std::optional<QByteArray> readLine(QTcpSocket& socket, std::chrono::milliseconds timeLimit)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::readyRead, &loop, [&] {
        if (socket.canReadLine())
            loop.quit();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(timeLimit);
    if (!socket.canReadLine())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!socket.canReadLine())
        return std::nullopt;
    return socket.readLine(4096);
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
    const std::optional<QByteArray> line = readLine(socket, m_timeLimit);
    if (!line)
        return std::nullopt;
    const QJsonValue result = QJsonDocument::fromJson(*line)["result"];
    if (!result.isDouble())
        throw Error("Platební terminál " + where + " odpověděl nesrozumitelně.");
    return result.toInt();
}

} // namespace kolt
