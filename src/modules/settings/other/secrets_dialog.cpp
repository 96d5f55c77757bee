#include "settings/other/secrets_dialog.h"

#include "app/dialogs/file_choice.h"
#include "company/keys/services.h"
#include "company/mailing.h"
#include "platform/certificate.h"
#include "platform/eshop.h"
#include "platform/files.h"
#include "platform/sms.h"
#include "settings/settings_dialog.h"
#include "ui/grid.h"

#include <QFileInfo>

namespace kolt {

namespace {

// clang-format off
#define SECRET_LINE(F)                                                       \
    F(name,        Memo)                /* as the secrets know it */         \
    F(certificate, Memo)                /* the file that it has to open */   \
    F(caption,     Name(200), "Heslo")                                       \
    F(known,       Flag,      "Zadáno")
// clang-format on
KOLT_MEMORY_TABLE(SecretLine, secret_line, SECRET_LINE)

class SecretsDialog : public Dialog {
public:
    explicit SecretsDialog(Aplikace& oApp) : Dialog(oApp, "Hesla ke službám a certifikátům")
    {
        okCaption.clear();
        cancelCaption = "Zavřít";
        size = {720, 300};
        const auto isKnown = [this] { return !m_lines.isEmpty() && line()[SecretLine::known]; };
        moreButtons = {Button("Z&adat…", &SecretsDialog::enter).enabledIf([this] { return !m_lines.isEmpty(); }),
                       Button("Za&pomenout", &SecretsDialog::forget).enabledIf(isKnown),
                       Button("&Jiný certifikát…", &SecretsDialog::addChosenCertificate)};
        addSecretsOfSettings(oApp.company());
        m_lines.moveTo(0);
    }

    Item content()
    {
        const Fields columns{field(SecretLine::caption).width(80), field(SecretLine::known)};
        return Stack{label("Hesla se ukládají do klíčenky tohoto počítače. Služba se v seznamu objeví, jakmile ji "
                           "vyplníte v Dalších nastaveních.",
                           TextStyle::Paragraph),
                     Grid(m_lines, columns).readOnly().onActivate(&SecretsDialog::enter)};
    }

private:
    Record& line() { return *m_lines.current(); }

    void addSecretsOfSettings(const Company& company)
    {
        const SmtpAccount mail{.host = company[cSmtpServer].trimmed(), .user = company[cSmtpUzivatel].trimmed()};
        if (!mail.user.isEmpty())
            add(smtpSecretName(mail), "Heslo k poštovnímu účtu " + mail.user);
        if (!mayChangeSettings(company))
            return;
        if (!company[cAdresaSms].isEmpty())
            add(cusSMSgw::secretName(company[cAdresaSms]), "Přístupový klíč SMS brány");
        if (!company[cAdresaEshop].isEmpty())
            add(Expeshop::secretName(company[cAdresaEshop]), "Přístupový klíč e-shopu");
        if (!company[cCertifikatEet].isEmpty())
            addCertificate(company[cCertifikatEet]);
    }

    Record& add(const QString& name, const QString& text)
    {
        std::erase_if(m_lines.records, [&](const Record& listed) { return listed[SecretLine::name] == name; });
        return m_lines.append(Record(SecretLine::table())
                                  .set(SecretLine::name, name)
                                  .set(SecretLine::caption, text)
                                  .set(SecretLine::known, m_secrets.find(name).has_value()));
    }

    void addCertificate(const QString& file)
    {
        add(Certificate::secretName(file), "Heslo k certifikátu " + QFileInfo(file).fileName())
            .set(SecretLine::certificate, file);
    }

    void addChosenCertificate()
    {
        const QString file = chooseFile(oApp, "Výběr certifikátu", "Certifikáty (*.p12 *.pfx)");
        if (!file.isEmpty())
            addCertificate(file);
    }

    void enter()
    {
        QString secret;
        Dialog dialog(oApp, "Zadání hesla");
        dialog.onOk = [&] {
            checkAgainstCertificate(secret);
            return true;
        };
        if (!dialog.run(Stack{label(line()[SecretLine::caption]),
                              field("&Heslo", secret, types::Code(200)).password().width(30)}))
            return;
        line().set(SecretLine::known, true);
        if (!m_secrets.store(line()[SecretLine::name], secret))
            oApp.oMsg.Info("Klíčenka není dostupná. Heslo platí jen do ukončení programu.");
    }

    void checkAgainstCertificate(const QString& password)
    {
        const QString file = line()[SecretLine::certificate];
        try {
            if (!file.isEmpty())
                Certificate(readFile(file, megabyte), password);
        } catch (const Error& error) {
            throw Refusal(error.text());
        }
    }

    void forget()
    {
        m_secrets.forget(line()[SecretLine::name]);
        line().set(SecretLine::known, m_secrets.find(line()[SecretLine::name]).has_value());
    }

    Secrets& m_secrets = oApp.installation.secrets;
    Rows m_lines{SecretLine::table()};
};

} // namespace

void editSecrets(Aplikace& oApp)
{
    SecretsDialog dialog(oApp);
    dialog.run(dialog.content());
}

} // namespace kolt
