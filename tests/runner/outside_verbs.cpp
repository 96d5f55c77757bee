#include "runner/verbs.h"

#include "books/payments/card_payment.h"
#include "platform/certificate.h"
#include "platform/zip.h"
#include "support/card_terminal.h"
#include "support/mail_server.h"
#include "support/replay_server.h"
#include "support/tools.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace kolt {

namespace {

/// By the setting that holds the address.
using Servers = std::map<const SettingInfo*, ReplayServer>;

ReplayServer& serverOf(World& world, const QString& service)
{
    return world.kept<Servers>()[&settingNamed(service)];
}

QByteArray recordedAnswer(World& world, const QString& path)
{
    const QString inSamples = QDir(world.variables["SAMPLES"]).relativeFilePath(path);
    return inSamples.startsWith("isir/") ? insolvencyAnswer(inSamples) : readFile(path);
}

/// An archive of the files; a name given twice is packed under a stand-in of its length, then written over with it,
/// as a damaged or hostile archive holds one name twice.
QByteArray archiveOf(const QStringList& files)
{
    std::vector<ZipEntry> entries;
    std::vector<std::pair<QByteArray, QByteArray>> twice;
    for (const QString& file : files) {
        QString name = file.contains('=') ? file.section('=', 0, 0) : QFileInfo(file).fileName();
        if (std::ranges::find(entries, name, &ZipEntry::name) != entries.end()) {
            const QByteArray real = name.toUtf8();
            const QByteArray standIn = QByteArray::number(qsizetype(twice.size())).rightJustified(real.size(), '~');
            twice.emplace_back(standIn, real);
            name = QString::fromUtf8(standIn);
        }
        entries.push_back({name, readFile(file.section('=', -1))});
    }
    QByteArray archive = packZip(entries);
    for (const auto& [standIn, real] : twice)
        archive.replace(standIn, real);
    return archive;
}

void serve(World& world, const Step& step)
{
    ReplayServer& server = serverOf(world, step.words.value(0));
    const QString kind = step.words.value(1);
    const int status = step.words.value(3, "200").toInt();
    if (kind == "file")
        server.answer(recordedAnswer(world, step.words.value(2)), status);
    else if (kind == "text")
        server.answer(step.words.value(2).replace('\'', '"').toUtf8(), status);
    else if (kind == "zip")
        server.answer(archiveOf(step.words.mid(2)));
    else if (kind == "confirmation")
        server.answerWith(saleConfirmation);
    else if (kind != "nothing")
        fail("there is no answer of the kind " + kind);

    const SettingInfo& key = settingNamed(step.words.value(0));
    const QString address = world.variables["SERVER"] = kind == "nothing" ? "http://127.0.0.1:1" : server.address();
    world.company().settingsOf(key.scope).setValue(key, address).UlozHodnotu(key);
}

void expectEqual(const QString& expected, const QString& found)
{
    if (expected != found)
        fail(expected, found);
}

void expectParts(const QStringList& parts, const QString& found, bool contained = true)
{
    for (const QString& part : parts)
        if (found.contains(part) != contained)
            fail(contained ? part : "no " + part, found);
}

void expectRequest(World& world, const Step& step)
{
    const auto& requests = serverOf(world, step.words.value(0)).requests;
    expectParts(step.words.mid(1), requests.empty() ? "no request" : requests.back().head + requests.back().body);
}

void expectRequests(World& world, const Step& step)
{
    expectEqual(step.words.value(1), QString::number(serverOf(world, step.words.value(0)).requests.size()));
}

std::optional<MailServer>& mailServer(World& world)
{
    return world.kept<std::optional<MailServer>>();
}

void startMailServer(World& world, const Step&)
{
    if (!mailServer(world))
        mailServer(world).emplace();
    mailServer(world)->serve(world.company());
    world.company().oUConfig.setValue(settingNamed("iVrkMailing"), 2).UlozKonfig();
}

std::vector<ReceivedMail> sentMails(World& world)
{
    return mailServer(world) ? mailServer(world)->received() : std::vector<ReceivedMail>();
}

std::vector<ReceivedMail> drafts(World& world)
{
    std::vector<ReceivedMail> mails;
    for (const Mail& mail : world.desktop->drafts)
        mails.push_back(
            {mail.from, mail.to + mail.cc + mail.bcc, {}, mail.subject, mail.text, mail.html, mail.attachments});
    return mails;
}

/// The card terminals by name.
using Terminals = std::map<QString, std::unique_ptr<LoopbackTerminal>>;

/// A terminal listed under its name, whose password waits in the keychain.
void startTerminal(World& world, const Step& step)
{
    const QString name = step.words.value(0);
    static const std::map<QString, LoopbackTerminal::Mode> modes{{"silent", LoopbackTerminal::Mode::Silent},
                                                                 {"streaming", LoopbackTerminal::Mode::Streaming},
                                                                 {"cut", LoopbackTerminal::Mode::Cut}};
    const auto mode =
        modes.contains(step.words.value(1)) ? modes.at(step.words.value(1)) : LoopbackTerminal::Mode::Paying;
    world.kept<Terminals>()[name] = std::make_unique<LoopbackTerminal>(world.company(), name, mode);
    world.program().installation.secrets.store(terminalSecretName(name), LoopbackTerminal::password);
}

/// The last request that the terminal got contains the texts.
void expectTerminal(World& world, const Step& step)
{
    const auto& terminal = world.kept<Terminals>()[step.words.value(0)];
    const QJsonArray requests = terminal ? terminal->requests() : QJsonArray();
    const QString last = requests.isEmpty() ? "no request" : QJsonDocument(requests.last().toObject()).toJson();
    expectParts(step.words.mid(1), last);
}

void expectMail(const std::vector<ReceivedMail>& mails, const Step& step)
{
    const int index = step.words.value(0, "1").toInt() - 1;
    if (index < 0 || index >= std::ssize(mails))
        fail(QString("there are %1 messages").arg(mails.size()));
    const ReceivedMail& mail = mails[index];
    QStringList attachments;
    for (const Attachment& attachment : mail.attachments)
        attachments << attachment.name;
    const std::map<QString, QStringList> parts{
        {"to", mail.recipients}, {"subject", {mail.subject}}, {"attachments", attachments}};

    for (const QStringList& line : step.table) {
        if (line[0] == "body" || line[0] == "lacks")
            expectParts(line.mid(1), mail.text + mail.html, line[0] == "body");
        else if (parts.contains(line[0]))
            expectEqual(line.mid(1).join(", "), parts.at(line[0]).join(", "));
        else
            fail("a message has no " + line[0]);
    }
}

void expectMails(World& world, const Step& step)
{
    expectEqual(step.words.value(0), QString::number(sentMails(world).size() + drafts(world).size()));
}

void secret(World& world, const Step& step)
{
    world.program().installation.secrets.store(step.words.value(0), step.words.value(1));
}

/// A signing certificate with its key, whose password waits in the keychain.
void certificate(World& world, const Step& step)
{
    const QString file = step.words.value(0);
    const QString password = "heslo";
    QDir().mkpath(QFileInfo(file).absolutePath());
    QFile::rename(makeTestCertificate(QFileInfo(file).absolutePath(), password), file);
    world.program().installation.secrets.store(Certificate::secretName(file), password);
}

void expectClipboard(World&, const Step& step)
{
    expectEqual(step.words.value(0), QGuiApplication::clipboard()->text());
}

} // namespace

void addOutsideVerbs(Verbs& verbs)
{
    verbs["serve"] = serve;
    verbs["expect request"] = expectRequest;
    verbs["expect requests"] = expectRequests;
    verbs["mail-server"] = startMailServer;
    verbs["card-terminal"] = startTerminal;
    verbs["expect terminal"] = expectTerminal;
    verbs["expect sent"] = [](World& world, const Step& step) { expectMail(sentMails(world), step); };
    verbs["expect draft"] = [](World& world, const Step& step) { expectMail(drafts(world), step); };
    verbs["expect mails"] = expectMails;
    verbs["secret"] = secret;
    verbs["certificate"] = certificate;
    verbs["expect clipboard"] = expectClipboard;
}

} // namespace kolt
