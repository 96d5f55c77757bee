#pragma once

#include <QJsonArray>
#include <QProcess>
#include <QTemporaryDir>

namespace kolt {

class Company;

/// A card-payment terminal on the loopback address, listed in `cispterm` under its name. It pays when given its
/// password; a silent one never answers, a streaming one sends bytes without end, a cut one half an answer.
class LoopbackTerminal {
public:
    enum class Mode { Paying, Silent, Streaming, Cut };

    LoopbackTerminal(Company& company, const QString& name, Mode mode = Mode::Paying);
    ~LoopbackTerminal();

    static constexpr const char* password = "1234";
    /// What it was asked, one JSON object for each request.
    QJsonArray requests() const;

private:
    QTemporaryDir m_folder;
    QProcess m_process;
};

} // namespace kolt
