/*
 * Checks the HTTP exchange, the SMS number clean-up and the SMS sender, using local servers for
 * the exchanges that need an answer. Failures are told apart by exception type or by a piece of
 * the Czech message, so rewording such a message breaks a test here.
 */
#include "platform/http.h"
#include "platform/secrets.h"
#include "platform/sms.h"
#include "support/mail_server.h"
#include "support/memory_platform.h"
#include "support/replay_server.h"
#include "support/testing.h"

#include <QTimer>

using namespace kolt;
using namespace std::chrono_literals;

TEST(Http, GivesUpOnASilentServerWhileEventsKeepRunning)
{
    const ReplayServer silent;
    bool ran = false;
    // A zero timer fires only from a running event loop, so ran shows that httpExchange keeps
    // handling events while it waits out its 100 ms.
    QTimer::singleShot(0, [&] { ran = true; });
    EXPECT_EQ(errorOf([&] { httpExchange({.address = silent.address(), .timeLimit = 100ms}); }),
              "Server 127.0.0.1 neodpověděl včas.");
    EXPECT_TRUE(ran);

    // The temporary server is destroyed at the end of this statement, leaving an address where it
    // no longer listens.
    const QString closed = ReplayServer().address();
    EXPECT_THROW(httpExchange({closed}), NoConnection);
}

TEST(Http, RefusesWhatIsUnsafe)
{
    const MailServer selfSigned(SmtpSecurity::Tls);
    ReplayServer talkative;
    talkative.answer(QByteArray(megabyte, 'x'));
    const std::pair<HttpRequest, const char*> cases[] = {
        {{QString("https://127.0.0.1:%1").arg(selfSigned.account().port)}, "nelze ověřit"},
        {{"file:///etc/passwd"}, "nezačíná"},
        {{"http://brana.invalid", "{}", {{"Authorization", "Bearer key"}}}, "Přístupové údaje"},
        {{.address = talkative.address(), .sizeLimit = 1000}, "příliš velká"},
    };
    for (const auto& [request, reason] : cases) {
        const QString error = errorOf([&request = request] { httpExchange(request); });
        EXPECT_TRUE(error.contains(reason)) << error.toStdString();
    }
}

TEST(Sms, NormalizesNumbers)
{
    // An empty result means that the text is not one usable number: a digit short, two numbers at
    // once, or words. Nine digits gain +420, and a leading 00 turns into a plus.
    const std::pair<const char*, const char*> cases[] = {
        {"601 123 456", "+420601123456"}, {"420601123456", "+420601123456"}, {"00421 905-123-456", "+421905123456"},
        {"+420 601 123 45", ""},          {"601123456, 602123456", ""},      {"linka 12", ""},
    };
    for (const auto& [typed, number] : cases)
        EXPECT_EQ(cusSMSgw::Normalize_Recipient(typed), number) << typed;
}

TEST(Sms, PostsTheMessageAndForgetsARefusedKey)
{
    const auto keychain = std::make_shared<MemoryKeychain>();
    Secrets secrets(keychain);
    secrets.setPrompt([](const QString&) { return "key"; });
    EXPECT_THROW(cusSMSgw("", secrets), Error);

    ReplayServer server;
    server.answer("");
    server.answer("", 401);
    const cusSMSgw gateway(server.address(), secrets);
    gateway.Send_SMS("+420601123456", "Zboží je tu");
    EXPECT_EQ(server.requests.at(0).body, R"({"text":"Zboží je tu","to":"+420601123456"})");
    EXPECT_TRUE(server.requests.at(0).head.contains("Bearer key"));
    EXPECT_THROW(gateway.Send_SMS("+420601123456", "Znovu"), HttpError);
    // The 401 refused the key itself, so the keychain must not keep it.
    EXPECT_TRUE(keychain->kept.empty());
}
