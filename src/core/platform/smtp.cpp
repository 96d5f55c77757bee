/*
 * Sends one mail through libcurl. The account and the mail are checked before anything connects,
 * then the message is built in memory and a curl handle is set up with the server, the time limits
 * and the recipients. The transfer itself blocks, so it runs on a worker thread while the calling
 * thread turns an event loop, and its result is then told as an exception.
 */
#include "platform/smtp.h"

#include "platform/owned.h"
#include "platform/secrets.h"
#include "platform/waiting.h"

#include <QBuffer>
#include <QThread>
#include <QUrl>

#include <curl/curl.h>

namespace kolt {

namespace {

constexpr long connectSeconds = 20;
constexpr long silenceSeconds = 60;

void checkReady(const SmtpAccount& account, const Mail& mail)
{
    if (account.host.isEmpty())
        throw Error("V konfiguraci není vyplněn server odchozí pošty (SMTP).");
    // Without encryption the password would cross the network readable.
    if (account.security == SmtpSecurity::None && !account.user.isEmpty())
        throw Error("K poštovnímu serveru se lze přihlásit jen šifrovaným spojením.");
    if (mail.from.isEmpty())
        throw Error("Není vyplněna e-mailová adresa odesílatele.");
    if (mail.to.isEmpty() && mail.cc.isEmpty() && mail.bcc.isEmpty())
        throw Error("Zpráva nemá žádného příjemce.");
}

void setServer(CURL* curl, const SmtpAccount& account)
{
    QUrl url;
    // With "smtps" the connection is encrypted from its first byte; with "smtp" it starts plain
    // and is upgraded by STARTTLS.
    url.setScheme(account.security == SmtpSecurity::Tls ? "smtps" : "smtp");
    url.setHost(account.host);
    url.setPort(account.port);
    curl_easy_setopt(curl, CURLOPT_URL, url.toEncoded().constData());
    // Demands encryption: a server that offers no STARTTLS ends the transfer instead of getting
    // the mail in plain text.
    if (account.security != SmtpSecurity::None)
        curl_easy_setopt(curl, CURLOPT_USE_SSL, long{CURLUSESSL_ALL});
    if (!account.authorityFile.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, qUtf8Printable(account.authorityFile));
    if (!account.user.isEmpty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, qUtf8Printable(account.user));
        curl_easy_setopt(curl, CURLOPT_PASSWORD, qUtf8Printable(account.password));
    }
}

void setTimeLimits(CURL* curl)
{
    // Keeps libcurl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, silenceSeconds);
    // Gives up when less than one byte a second passes for silenceSeconds. The whole transfer has
    // no limit, so a large mail on a slow line can still finish.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, silenceSeconds);
}

size_t readMessage(char* target, size_t size, size_t count, void* message)
{
    // Returning 0 at the end of the buffer tells libcurl that the message is complete.
    return static_cast<QBuffer*>(message)->read(target, static_cast<qint64>(size * count));
}

CURLcode performInBackground(CURL* curl)
{
    CURLcode result = CURLE_OK;
    const std::unique_ptr<QThread> worker(QThread::create([&] { result = curl_easy_perform(curl); }));
    // The worker starts only after waitForSignal() has connected to its end, so a transfer that
    // fails at once is not missed.
    waitForSignal(*worker, &QThread::finished, [&] { worker->start(); });
    // finished() comes shortly before the thread has really ended, and a QThread must not be
    // destroyed while it runs.
    worker->wait();
    return result;
}

} // namespace

void sys_sendmail_smtp(const SmtpAccount& account, const Mail& mail, const QDateTime& now)
{
    checkReady(account, mail);
    QBuffer message;
    message.setData(mimeToSend(mail, now));
    message.open(QIODevice::ReadOnly);

    Owned<curl_slist, curl_slist_free_all> recipients;
    // Appending returns the head of the list, so ownership is given up for the call and taken back
    // with its result.
    for (const QString& address : mail.to + mail.cc + mail.bcc)
        recipients.reset(curl_slist_append(recipients.release(), qUtf8Printable(address)));

    char reason[CURL_ERROR_SIZE] = "";
    // Declared after the buffer, the recipients and the reason, to which libcurl keeps bare
    // pointers, so the handle is destroyed before them.
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    setServer(curl.get(), account);
    setTimeLimits(curl.get());
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_FROM, qUtf8Printable(mail.from));
    curl_easy_setopt(curl.get(), CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl.get(), CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_READFUNCTION, readMessage);
    curl_easy_setopt(curl.get(), CURLOPT_READDATA, &message);
    curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, reason);

    const CURLcode result = performInBackground(curl.get());
    if (result == CURLE_LOGIN_DENIED)
        throw WrongPassword(QString("Poštovní server %1 nepřijal jméno a heslo.").arg(account.host));
    // The reason stays empty when libcurl has no detail to add; its general text for the code is
    // used then.
    if (result != CURLE_OK)
        throw Error(QString("Zprávu se nepodařilo odeslat přes server %1: %2")
                        .arg(account.host, *reason ? reason : curl_easy_strerror(result)));
}

} // namespace kolt
