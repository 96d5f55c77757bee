/*
 * Downloads a JSON list of clients from a fixed path under the given address, re-encodes it and
 * turns its rows into records in the published order.
 */
#include "platform/registers/packaging.h"

#include "platform/answers.h"
#include "platform/code_pages.h"
#include "platform/http.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace kolt {

std::vector<PackagingClient> askPackagingClients(const QString& address)
{
    constexpr int icoWidth = 10;
    const HttpAnswer answer = httpExchange({withPath(address, {"uploads", "seznam-klientu", "ekseznam.json"})});
    // The list is published in Windows-1250, whatever the JSON standard says.
    const QByteArray text = fromCodePage(answer.successfulBody(), CodePage::Windows1250).toUtf8();
    const QJsonDocument document = QJsonDocument::fromJson(text);
    // Text that is not JSON and a missing or mistyped level both end in an undefined value, not an
    // exception, so the isArray test below covers them all.
    const QJsonValue rows = document.object()["DBExportData"].toObject()["rows"];
    if (!rows.isArray())
        unreadableAnswer();
    std::vector<PackagingClient> clients;
    for (const QJsonValue& row : rows.toArray()) {
        const QJsonObject client = row.toObject();
        // An ico that is absent or not a JSON string reads as empty, and its row is skipped.
        const QString ico = client["ico"].toString().trimmed();
        if (!ico.isEmpty() && ico.size() <= icoWidth)
            clients.push_back({ico, client["firma"].toString(), client["id"].toString()});
    }
    return clients;
}

} // namespace kolt
