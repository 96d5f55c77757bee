/*
 * Builds the dialogs that create a company, attach an existing one, or move one to a PostgreSQL
 * server. The fields write straight into local variables of the calling function, and the work
 * itself runs in onOk, while the dialog is still open. A result leaves through a captured
 * optional, which stays empty until that work has succeeded, so giving up returns nothing.
 * Creating and attaching share the choice between a folder and a server, and moving takes the
 * server fields alone.
 */
#include "app/shell/company_dialogs.h"

#include "app/dialogs/dialog.h"
#include "app/dialogs/file_choice.h"
#include "app/dialogs/frmteplo.h"
#include "app/shell/users_dialog.h"
#include "company/companies.h"
#include "store/store_error.h"

namespace kolt {

namespace {

/// A new database is given to a group of the server's roles, which the form then names.
Item serverForm(DatabaseServer& server, bool newDatabase)
{
    // The fields are bound to the caller's server, so it must outlive the dialog that shows them.
    Items items{
        Row{field("Adresa serveru", server.host, types::Code(200)).width(24),
            field("Port", server.port, types::Integer(5)).range(1, 65535)},
        field("Název databáze", server.database, types::Code(63)).width(24),
        field("Uživatel serveru", server.user, types::Code(63)).width(24),
        field("Heslo k serveru", server.password, types::Code(200)).password().width(24),
    };
    // Without this field, as when attaching, server.group keeps the value that the caller's server
    // came with.
    if (newDatabase) {
        items.push_back(field("Skupina na serveru", server.group, types::Code(63))
                            .width(24)
                            .tooltip("Role serveru, jejíž členové mohou s firmou pracovat. Zůstane-li prázdná, "
                                     "založí program roli se stejným názvem, jako má databáze."));
    }
    return Form(std::move(items));
}

// Offers both places at once and enables the one chosen. Folder and server are separate variables
// and neither is cleared by switching, so the caller has to read onServer to know which of them
// counts.
Item placeChoice(bool& onServer, QString& folder, DatabaseServer& server, const QString& folderHint, bool newDatabase)
{
    // The enabledIf conditions hold onServer by reference and look at it again later, so it has to
    // be a variable that lives as long as the dialog runs.
    return Stack{
        field("", onServer, types::Flag)
            .options({{false, "na tomto počítači"}, {true, "na serveru PostgreSQL"}})
            .radio(Qt::Horizontal),
        Form{folderField(field("Složka", folder, types::Memo)).tooltip(folderHint)}.enabledIf(
            [&] { return !onServer; }),
        serverForm(server, newDatabase).enabledIf([&] { return onServer; }),
    };
}

} // namespace

std::optional<ListedCompany> askNewCompany(Aplikace& oApp)
{
    NewCompany wanted;
    // A local copy to start the form from; what is typed goes into this copy.
    DatabaseServer server = lastServer(oApp.installation);
    bool onServer = false;
    QString passwordAgain;
    std::optional<ListedCompany> created;

    Dialog dialog(oApp, "Nová firma");
    dialog.onOk = [&] {
        // Comes first because it throws on a mismatch, before anything has been created.
        requireSamePassword(wanted.administrator.password, passwordAgain);
        // Set anew at each OK. If an attempt on the server fails and the user then switches to
        // this computer, the server left from the first attempt is replaced by nullopt.
        wanted.server = onServer ? std::optional(server) : std::nullopt;
        // Stays in scope until createCompany has returned or thrown.
        const frmteplo progress(oApp, "Zakládám firmu…");
        // When this throws, created stays empty, so cancelling after a failed attempt returns
        // nullopt.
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
        Group{"Data budou", placeChoice(onServer, wanted.folder, server, "Zůstane-li prázdná, zvolí ji program.",
                                        true)},
    });
    // clang-format on
    return created;
}

std::optional<AttachedCompany> askCompanyToAttach(Aplikace& oApp)
{
    DatabaseServer server = lastServer(oApp.installation);
    // Attaching starts with the server chosen, whereas a new company starts on this computer.
    bool onServer = true;
    QString folder;
    std::optional<AttachedCompany> attached;

    Dialog dialog(oApp, "Připojení firmy");
    dialog.onOk = [&] {
        // The folder field is shared with the new company form, where an empty folder is allowed,
        // so the check is made here and not in the field.
        if (!onServer && folder.isEmpty())
            throw Refusal("Zadejte složku firmy.");
        // One failure counts as a result: a folder whose file reports StoreFault::Moved. Other
        // store errors, and any from the server, are thrown on, so the dialog is not closed by
        // them.
        try {
            attached = {onServer ? attachCompany(oApp.installation, server) : attachCompany(oApp.installation, folder)};
        } catch (const StoreError& error) {
            // Its opening says where the company is now, and offers the look back.
            if (onServer || error.fault() != StoreFault::Moved)
                throw;
            // Just the folder is filled in, as nothing was attached. The caller must test hasMoved
            // before using the rest of listed.
            attached = {.listed = {.folder = folder}, .hasMoved = true};
        }
        return true;
    };
    dialog.run(Group{"Data jsou", placeChoice(onServer, folder, server, "Složka se souborem kolt.sqlite.", false)});
    return attached;
}

void askMoveToServer(Aplikace& oApp, const QString& folder)
{
    DatabaseServer server = lastServer(oApp.installation);
    Login administrator;

    Dialog dialog(oApp, "Přesun firmy na server");
    // The success message after the dialog depends on this returning true. If moveToServer throws,
    // that line is not reached.
    dialog.onOk = [&] {
        // Not const, unlike in askNewCompany, because its progress() is handed to moveToServer for
        // reporting the steps.
        frmteplo progress(oApp, "Kopíruji a kontroluji tabulky…");
        moveToServer(oApp.installation, folder, administrator, server, progress.progress());
        return true;
    };
    // clang-format off
    const bool moved = dialog.run(Stack{
        Group{"Server PostgreSQL", serverForm(server, true)},
        Group{"Správce firmy", Form{
            field("&Jméno", administrator.name, types::Name(30)).width(24),
            field("&Heslo", administrator.password, types::Code(200)).password().width(24),
        }},
    });
    // clang-format on
    if (moved)
        oApp.oMsg.Info("Firma je na serveru a všechny tabulky souhlasí. Původní soubor zůstal ve složce firmy "
                       "přejmenovaný na kolt.sqlite.presunuto-…, aby ho nikdo nepovažoval za firmu.",
                       dialog.caption);
}

} // namespace kolt
