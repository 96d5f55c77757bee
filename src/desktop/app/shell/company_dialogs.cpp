#include "app/shell/company_dialogs.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "app/dialogs/frmteplo.h"
#include "app/shell/users_dialog.h"
#include "company/companies.h"

namespace kolt {

namespace {

Item serverForm(DatabaseServer& server)
{
    return Form{
        Row{field("Adresa serveru", server.host, types::Code(200)).width(24),
            field("Port", server.port, types::Integer(5)).range(1, 65535)},
        field("Název databáze", server.database, types::Code(63)).width(24),
        field("Uživatel serveru", server.user, types::Code(63)).width(24),
        field("Heslo k serveru", server.password, types::Code(200)).password().width(24),
    };
}

Item placeChoice(bool& onServer, QString& folder, DatabaseServer& server, const QString& folderHint)
{
    return Stack{
        field("", onServer, types::Flag)
            .options({{false, "na tomto počítači"}, {true, "na serveru PostgreSQL"}})
            .radio(Qt::Horizontal),
        Form{folderField(field("Složka", folder, types::Memo)).tooltip(folderHint)}.enabledIf(
            [&] { return !onServer; }),
        serverForm(server).enabledIf([&] { return onServer; }),
    };
}

} // namespace

std::optional<ListedCompany> askNewCompany(Aplikace& oApp)
{
    NewCompany wanted;
    DatabaseServer server;
    bool onServer = false;
    QString passwordAgain;
    std::optional<ListedCompany> created;

    Dialog dialog(oApp, "Nová firma");
    dialog.onOk = [&] {
        requireSamePassword(wanted.administrator.password, passwordAgain);
        wanted.server = onServer ? std::optional(server) : std::nullopt;
        const frmteplo progress(oApp, "Zakládám firmu…");
        created = createCompany(oApp.installation, wanted);
        return true;
    };
    // clang-format off
    dialog.run(Stack{
        Group{"Firma", Form{
            field("&Název firmy", wanted.name, types::Name(100)),
            Row{field("&IČO", wanted.ico, types::Code(10)), field("&Plátce DPH", wanted.vatPayer, types::Flag)},
            field("Vede", wanted.taxRecords, types::Flag)
                .options({{false, "účetnictví"}, {true, "daňovou evidenci"}})
                .radio(Qt::Horizontal),
        }},
        Group{"První uživatel (správce)", Form{
            field("&Jméno", wanted.administrator.name, types::Name(30)).width(24),
            field("&Heslo", wanted.administrator.password, types::Code(200)).password().width(24),
            field("Heslo znovu", passwordAgain, types::Code(200)).password().width(24),
        }},
        Group{"Data budou", placeChoice(onServer, wanted.folder, server, "Zůstane-li prázdná, zvolí ji program.")},
    });
    // clang-format on
    return created;
}

std::optional<ListedCompany> askCompanyToAttach(Aplikace& oApp)
{
    DatabaseServer server;
    bool onServer = true;
    QString folder;
    std::optional<ListedCompany> attached;

    Dialog dialog(oApp, "Připojení firmy");
    dialog.onOk = [&] {
        if (!onServer && folder.isEmpty())
            throw Refusal("Zadejte složku firmy.");
        attached = onServer ? attachCompany(oApp.installation, server) : attachCompany(oApp.installation, folder);
        return true;
    };
    dialog.run(Group{"Data jsou", placeChoice(onServer, folder, server, "Složka se souborem kolt.sqlite.")});
    return attached;
}

void askMoveToServer(Aplikace& oApp, const QString& folder)
{
    DatabaseServer server;
    Login administrator;

    Dialog dialog(oApp, "Přesun firmy na server");
    dialog.onOk = [&] {
        frmteplo progress(oApp, "Kopíruji a kontroluji tabulky…");
        moveToServer(oApp.installation, folder, administrator, server, progress.progress());
        return true;
    };
    // clang-format off
    const bool moved = dialog.run(Stack{
        Group{"Server PostgreSQL", serverForm(server)},
        Group{"Správce firmy", Form{
            field("&Jméno", administrator.name, types::Name(30)).width(24),
            field("&Heslo", administrator.password, types::Code(200)).password().width(24),
        }},
    });
    // clang-format on
    if (moved)
        oApp.oMsg.Info("Firma je na serveru a všechny tabulky souhlasí. Původní soubor zůstal ve složce firmy.",
                       dialog.caption);
}

} // namespace kolt
