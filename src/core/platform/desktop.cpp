/*
 * Hands files, addresses and mail drafts to the user's programs through the xdg tools. Mail takes
 * the same way as a file: it is written as a draft and then opened like any other document.
 */
#include "platform/desktop.h"

#include "base/error.h"
#include "platform/files.h"
#include "platform/mail.h"

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrl>

#include <list>

namespace kolt {

namespace {

bool isWebAddress(const QString& text)
{
    return text.startsWith("http://", Qt::CaseInsensitive) || text.startsWith("https://", Qt::CaseInsensitive);
}

/// An address or an absolute path: neither can be mistaken for an option.
QString openerArgument(const QString& fileOrAddress)
{
    if (isWebAddress(fileOrAddress) || fileOrAddress.startsWith("mailto:", Qt::CaseInsensitive)) {
        const QUrl url(fileOrAddress);
        if (!url.isValid())
            throw Error(QString("Adresa %1 nemá správný tvar.").arg(fileOrAddress));
        return url.toString(QUrl::FullyEncoded);
    }
    const QFileInfo file(fileOrAddress);
    if (!file.exists())
        throw Error(QString("Soubor %1 neexistuje.").arg(fileOrAddress));
    // The leading slash is what keeps a file named "-x.pdf" from being read as an option.
    return file.absoluteFilePath();
}

class XdgDesktop : public Desktop {
public:
    void sys_runexe(const QString& fileOrAddress) override
    {
        // Success means only that xdg-open was started; what it does afterwards is not known here.
        if (!QProcess::startDetached("xdg-open", {openerArgument(fileOrAddress)}))
            throw Error(QString("Nepodařilo se spustit program, který otevře %1.").arg(fileOrAddress));
    }

    bool sys_existmapi() override
    {
        constexpr int limitMs = 3000;
        QProcess query;
        query.start("xdg-mime", {"query", "default", "message/rfc822"});
        // A missing xdg-mime, a timeout and an empty answer all count as no mail client.
        return query.waitForFinished(limitMs) && !query.readAllStandardOutput().trimmed().isEmpty();
    }

    // A draft file, because a mailto: address carries neither HTML nor attachments.
    void sys_Sendmail_MAPI(const Mail& mail) override
    {
        if (!sys_existmapi())
            throw Error("V systému není nastaven žádný poštovní program.");
        const QString draft = m_drafts.emplace_back().filePath("zprava.eml");
        writeFile(draft, mimeDraft(mail));
        sys_runexe(draft);
    }

private:
    // Each draft has a folder of its own, so the fixed file name never clashes. The folders are
    // deleted with this object, which must therefore outlive the mail client's reading of them.
    std::list<QTemporaryDir> m_drafts;
};

} // namespace

std::shared_ptr<Desktop> systemDesktop()
{
    return std::make_shared<XdgDesktop>();
}

QString webAddress(const QString& typed)
{
    const QString address = typed.trimmed().replace('\\', '/');
    return address.isEmpty() || isWebAddress(address) ? address : "http://" + address;
}

} // namespace kolt
