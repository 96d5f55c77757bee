#include "registers/partners/imports.h"

#include "app/dialogs/file_choice.h"
#include "app/public_registers/query.h"
#include "base/bank_account.h"
#include "base/reading.h"
#include "base/text.h"
#include "books/partners/partner_checks.h"
#include "books/partners/partners.h"
#include "company/company.h"
#include "company/keys/exchange.h"
#include "company/keys/services.h"
#include "company/mailing.h"
#include "platform/eshop.h"
#include "platform/files.h"
#include "platform/xml.h"
#include "registers/partners/editor.h"
#include "schema/code_lists.h"

#include <QDir>
#include <QTemporaryDir>

namespace kolt {

namespace {

constexpr auto xmlTitle = "XML Import";

/// The file's names compare in either case.
const XmlElement* childOf(const XmlElement& element, const QString& name)
{
    for (const XmlElement& child : element.children)
        if (child.name.compare(name, Qt::CaseInsensitive) == 0)
            return &child;
    return nullptr;
}

const XmlElement* findBelow(const XmlElement& element, const QString& name)
{
    if (const XmlElement* child = childOf(element, name))
        return child;
    for (const XmlElement& child : element.children)
        if (const XmlElement* found = findBelow(child, name))
            return found;
    return nullptr;
}

std::vector<const XmlElement*> childrenOf(const XmlElement& element, const QString& name)
{
    std::vector<const XmlElement*> found;
    for (const XmlElement& child : element.children)
        if (child.name.compare(name, Qt::CaseInsensitive) == 0)
            found.push_back(&child);
    return found;
}

/// The text of the value as the file gives it, without the blanks around it.
QString valueOf(const XmlElement& element, const QString& name)
{
    const XmlElement* value = childOf(element, name);
    return value ? value->text : QString();
}

/// The partners of a file of the right form; nothing when it is not one.
std::optional<std::vector<const XmlElement*>> partnersOf(const XmlElement& root)
{
    const QString agenda = root.attributes.value("agenda", root.attributes.value("AGENDA"));
    if (!root.name.toUpper().startsWith("KOLTDATA") || !agenda.toUpper().startsWith("ČÍSELNÍK ORGANIZACÍ"))
        return std::nullopt;
    const XmlElement* info = findBelow(root, "EXPORT_INFO");
    const XmlElement* items = findBelow(root, "Polozky");
    if (!info || !findBelow(root, "CisIco") || !items || !valueOf(*info, "Agenda").startsWith("Číselník organizací") ||
        !childOf(*info, "Typ_Exp"))
        return std::nullopt;
    const auto partners = childrenOf(*items, "Polozka");
    if (partners.empty() || !childOf(*partners[0], "ico") || !childOf(*partners[0], "nazev"))
        return std::nullopt;
    return partners;
}

const std::vector<std::pair<QString, Column<QString>>>& partnerValues()
{
    static const std::vector<std::pair<QString, Column<QString>>> values{
        {"zakcislo", Cisico::zakcislo}, {"nazev", Cisico::nazev},       {"dic", Cisico::dic},
        {"ulice", Cisico::ulice},       {"psc", Cisico::psc},           {"misto", Cisico::misto},
        {"stat", Cisico::stat},         {"kod2", Cisico::kod2},         {"druulice", Cisico::druulice},
        {"drumisto", Cisico::drumisto}, {"drupsc", Cisico::drupsc},     {"drutelefon", Cisico::drutelefon},
        {"telefon", Cisico::telefon},   {"telefon3", Cisico::telefon3}, {"telefax", Cisico::telefax},
        {"email", Cisico::email},       {"internet", Cisico::internet}, {"censkupina", Cisico::censkup}};
    return values;
}

/// What the file fills overwrites; what it leaves empty stays.
void overwrite(Record& record, const XmlElement& element,
               const std::vector<std::pair<QString, Column<QString>>>& values)
{
    for (const auto& [name, column] : values)
        if (const QString value = valueOf(element, name); !value.isEmpty())
            record.set(column, value);
}

const std::vector<std::pair<QString, Column<QString>>>& contactValues()
{
    static const std::vector<std::pair<QString, Column<QString>>> values{
        {"kontakt", Cisicok::kontakt}, {"ulice", Cisicok::ulice},       {"psc", Cisicok::psc},
        {"misto", Cisicok::misto},     {"stat", Cisicok::stat},         {"telefon", Cisicok::telefon},
        {"email", Cisicok::email},     {"poznamka", Cisicok::poznamka}, {"nazev", Cisicok::nazev}};
    return values;
}

const std::vector<std::pair<QString, Column<QString>>>& accountValues()
{
    static const std::vector<std::pair<QString, Column<QString>>> values{
        {"banka", Cisicobu::banka}, {"ucet", Cisicobu::ucet}, {"iban", Cisicobu::iban}, {"bic", Cisicobu::bic}};
    return values;
}

/// The file's recipients, matched by name; the first of them becomes the main contact.
void takeContacts(Record& partner, Records& contacts, const std::vector<const XmlElement*>& recipients)
{
    const auto& values = contactValues();
    QString main;
    for (const XmlElement* recipient : recipients) {
        const QString name = valueOf(*recipient, "kontakt");
        auto contact = std::ranges::find_if(contacts, [&](const Record& row) { return row[Cisicok::kontakt] == name; });
        if (contact == contacts.end())
            contact = contacts.insert(contacts.end(), Record(Cisicok::table()).set(Cisicok::id_hlava, partner.id()));
        overwrite(*contact, *recipient, values);
        if (main.isEmpty())
            main = (*contact)[Cisicok::kontakt];
    }
    for (Record& contact : contacts) {
        contact.set(Cisicok::hlavni, contact[Cisicok::kontakt] == main);
        if (contact[Cisicok::hlavni])
            partner.set(Cisico::prijemce, contact[Cisicok::kontakt])
                .set(Cisico::prijemce2, contact[Cisicok::ulice].trimmed() + ", " + contact[Cisicok::psc].trimmed() +
                                            ' ' + contact[Cisicok::misto].trimmed());
    }
}

/// The file's accounts, matched by IBAN or else by number; the last of them becomes the main one.
void takeAccounts(Record& partner, Records& accounts, const std::vector<const XmlElement*>& elements)
{
    const auto& values = accountValues();
    Id last = -1;
    for (const XmlElement* element : elements) {
        const QString iban = valueOf(*element, "iban");
        const QString number = valueOf(*element, "ucet");
        auto account = std::ranges::find_if(accounts, [&](const Record& row) {
            return iban.isEmpty() ? row[Cisicobu::ucet] == number : row[Cisicobu::iban] == iban;
        });
        if (account == accounts.end())
            account = accounts.insert(accounts.end(), Record(Cisicobu::table()).set(Cisicobu::id_hlava, partner.id()));
        const Record before = *account;
        overwrite(*account, *element, values);
        if ((*account)[Cisicobu::ucet] != before[Cisicobu::ucet] ||
            (*account)[Cisicobu::iban] != before[Cisicobu::iban])
            forgetPublication(*account);
        last = static_cast<Id>(account - accounts.begin());
    }
    for (Id i = 0; i < static_cast<Id>(accounts.size()); ++i)
        accounts[i].set(Cisicobu::hlavni, i == last);
    if (last >= 0)
        partner.copy(accounts[last], bankAccountFields());
}

/// Overwrites the stored partner, his contacts and his accounts with what the file says of him.
Record writePartner(Database& db, Id id, const XmlElement& element, bool fromEshop)
{
    const Record before = db.get(Cisico::table(), id);
    Record partner = before;
    const Records contactsBefore = db.rowsOf(Cisicok::table(), id);
    const Records accountsBefore = db.rowsOf(Cisicobu::table(), id);
    Records contacts = contactsBefore;
    Records accounts = accountsBefore;
    overwrite(partner, element, partnerValues());
    if (partner[Cisico::dic] != before[Cisico::dic])
        forgetVatPayerAnswer(partner, accounts);
    if (fromEshop)
        partner.set(Cisico::eshop, true);
    if (const auto recipients = childrenOf(element, "Prijemce"); !recipients.empty())
        takeContacts(partner, contacts, recipients);
    if (const auto bankAccounts = childrenOf(element, "Bucet"); !bankAccounts.empty())
        takeAccounts(partner, accounts, bankAccounts);
    db.writeRows(accountsBefore, accounts);
    db.writeRows(contactsBefore, contacts);
    db.update(before, partner);
    return partner;
}

/// Why a text of the file cannot be stored as it is given: one that its field would cut, or that holds a control
/// character or a mark turning the direction of writing, in the words of the reading functions.
std::optional<QString> unreadableText(const QString& text, int width, const ReadPlace& place)
{
    try {
        readText(text, width, place);
        refuseDirectionMarks(text, place);
    } catch (const Refusal& refusal) {
        return refusal.text();
    }
    return std::nullopt;
}

/// The first value of the element that cannot be stored as it is given.
std::optional<QString> unreadableValue(const XmlElement& element,
                                       const std::vector<std::pair<QString, Column<QString>>>& values,
                                       const QString& record)
{
    for (const auto& [name, column] : values)
        if (auto fault =
                unreadableText(valueOf(element, name), column.table()->info(column).shape.width, {record, name}))
            return fault;
    return std::nullopt;
}

/// Why the card would refuse the partner whom the file describes so; nothing when it would take him. An IČO too long
/// for its field would become another one when cut, and so would a price group, which the card only chooses from the
/// list, and any other text that does not fit its field. A text is stored as the file gives it, so one with a line
/// break, a tab or another control character is refused with its partner. A Czech postal code has five digits.
std::optional<QString> partnerFault(Database& db, const QString& ico, const XmlElement& element)
{
    const int width = Cisico::table().info(Cisico::ico).shape.width;
    if (ico.size() > width)
        return QString("IČO %1 je delší než %2 znaků.").arg(shortened(ico, 2 * width)).arg(width);
    const QString partner = "organizace " + withoutControls(ico);
    if (const auto fault =
            unreadableText(ico, width, {partner, valueOf(element, "ico").isEmpty() ? "zakcislo" : "ico"}))
        return fault;
    if (const auto fault = priceGroupFault(db, valueOf(element, "censkupina")))
        return fault;
    if (const auto fault = unreadableValue(element, partnerValues(), partner))
        return fault;
    for (const XmlElement* recipient : childrenOf(element, "Prijemce"))
        if (const auto fault = unreadableValue(*recipient, contactValues(), "příjemce " + partner))
            return fault;
    for (const XmlElement* account : childrenOf(element, "Bucet")) {
        if (const auto fault = unreadableValue(*account, accountValues(), "účet " + partner))
            return fault;
        // A payment order would pay the account as the file gives it.
        if (const QString number = valueOf(*account, "ucet"); !number.trimmed().isEmpty())
            if (const std::optional<QString> fault = bankAccountFault(number))
                return fault;
        if (const QString iban = valueOf(*account, "iban"); !iban.trimmed().isEmpty())
            if (const std::optional<QString> fault = ibanFault(iban))
                return fault;
    }
    const QString country = valueOf(element, "kod2").trimmed().toUpper();
    for (const char* field : {"psc", "drupsc"}) {
        const QString code = QString(valueOf(element, field)).remove(' ');
        if ((country.isEmpty() || country == "CZ") && !code.isEmpty() && (code.size() != 5 || onlyDigits(code) != code))
            return QString("PSČ %1 nemá pět číslic.").arg(shortened(valueOf(element, field)));
    }
    return icoFault(ico);
}

/// The partners that the file named and the import left out, with the reason of each.
void reportSkipped(Company& company, const QString& path, const QStringList& skipped)
{
    constexpr qsizetype mostShown = 20;
    if (skipped.isEmpty())
        return;
    QStringList lines = skipped.mid(0, mostShown);
    if (skipped.size() > mostShown)
        lines << QString("… a dalších %1.").arg(skipped.size() - mostShown);
    company.oMsg.Vystraha(
        "Ze souboru " + QFileInfo(path).fileName() + " nebyly načteny tyto záznamy:\n" + lines.join('\n'), xmlTitle);
}

} // namespace

PartnerFileResult import_xml(Company& company, const QString& path, bool fromEshop, const QString& name)
{
    const QString shown = name.isEmpty() ? path : name;
    const QString refused = "XML soubor " + shown + " nemá správný formát!";
    XmlElement root;
    try {
        const QByteArray bytes = readFile(path);
        try {
            root = readXml(bytes);
        } catch (const XmlTooLarge& error) {
            company.oMsg.Vystraha("XML soubor " + shown + " nelze načíst. " + error.text(), xmlTitle);
            return {};
        } catch (const Error&) {
            company.oMsg.Vystraha(refused, xmlTitle);
            return {};
        }
    } catch (const Error& error) {
        company.oMsg.Vystraha(name.isEmpty() ? error.text() : "XML soubor " + name + " nelze načíst.", xmlTitle);
        return {};
    }
    const auto elements = partnersOf(root);
    if (!elements) {
        company.oMsg.Vystraha(refused, xmlTitle);
        return {};
    }

    Database& db = company.db;
    Locks locks(db);
    PartnerFileResult result{.taken = true};
    Transaction transaction(db);
    int position = 0;
    int lastTaken = 0;
    QStringList skipped;
    for (const XmlElement* element : *elements) {
        ++position;
        QString ico = valueOf(*element, "ico").trimmed();
        const QString zakcislo = valueOf(*element, "zakcislo").trimmed();
        const QString nazev = valueOf(*element, "nazev");
        if ((ico.isEmpty() && zakcislo.isEmpty()) || nazev.isEmpty())
            continue;
        if (ico.isEmpty())
            ico = zakcislo;
        if (const auto fault = partnerFault(db, ico, *element)) {
            skipped << QString("%1. %2: %3").arg(position).arg(shortened(withoutControls(nazev).trimmed()), *fault);
            continue;
        }
        const auto [found, added] = AppKody::seek_zakaznik(company, ico, zakcislo, nazev);
        if (!added && !locks.tryRecord(Cisico::table(), found.id())) {
            company.oMsg.Vystraha("Záznam v číselníku organizací právě někdo mění.\nZkuste to znovu za chvíli.",
                                  "Číselník organizací");
            result.taken = false;
            continue;
        }
        const Record partner = writePartner(db, found.id(), *element, fromEshop);
        lastTaken = position;
        result.single = std::pair{partner[Cisico::nazev].trimmed(), added};
    }
    if (!result.taken) {
        company.oMsg.Info("Operace se nezdařila! Soubor " + QFileInfo(shown).fileName() + " není přijat.", xmlTitle);
        return {};
    }
    transaction.commit();
    reportSkipped(company, shown, skipped);
    if (lastTaken != 1)
        result.single.reset();
    result.lastTaken = lastTaken;
    return result;
}

/// Every file of the watched folder, or the one that the user chooses; a file taken moves to the archive folder.
void frmCisIco::importFromFolder()
{
    requireEditRight();
    const QString watched = company[cVrkIcoImp];
    QStringList files;
    if (!watched.isEmpty() && QDir(watched).exists() && !company[lVrkIcoImpJeden])
        for (const QString& name : QDir(watched).entryList(QDir::Files, QDir::Name))
            files << QDir(watched).filePath(name);
    if (files.isEmpty()) {
        const QString chosen = chooseFile(oApp, "Zadejte XML soubor", "Soubory XML (*.xml *.XML)", watched);
        if (chosen.isEmpty())
            return;
        if (QFileInfo(chosen).suffix().toUpper() != "XML")
            throw Refusal("Soubor " + chosen + " nemá správný formát!", xmlTitle);
        if (watched.isEmpty() || !QDir(watched).exists()) {
            company.oFConfig.set(cVrkIcoImp, QFileInfo(chosen).absolutePath());
            company.oFConfig.UlozHodnotu(cVrkIcoImp.info());
        }
        files << chosen;
    }

    const QString archive = company[cVrkIcoImpZ];
    int taken = 0;
    int lastTaken = 0;
    std::optional<std::pair<QString, bool>> single;
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName().toUpper();
        if (QFileInfo(file).suffix().toUpper() != "XML" || name.startsWith("MRVZAK") || name.startsWith("MRVBLK"))
            continue;
        const PartnerFileResult result = import_xml(company, file);
        if (!result.taken)
            continue;
        ++taken;
        lastTaken = result.lastTaken;
        single = result.single;
        if (single)
            oMsg.Info("Hotovo, firma " + single->first + (single->second ? " byla založena." : " byla zaktualizována."),
                      xmlTitle);
        if (archive.isEmpty() || !QDir(archive).exists())
            continue;
        const QString target = QDir(archive).filePath(QFileInfo(file).fileName());
        if (QFile::exists(target) &&
            (!oMsg.lAnoNe("Soubor \"" + target + "\" již existuje! Chcete jej přepsat?", false, xmlTitle) ||
             !QFile::remove(target)))
            continue;
        QFile::rename(file, target);
    }
    // The last file taken decides: one that took no partner, as where each was left out, imported nothing.
    if (taken == 0 || lastTaken == 0)
        oMsg.Info("Není nic k importu.", xmlTitle);
    else if (lastTaken > 1)
        oMsg.Info("Hotovo, import souborů byl dokončen.", xmlTitle);
    reload();
}

/// The e-shop's new customers, each in a file of its own. Only names inside the working folder are unpacked.
void frmCisIco::import_eshop_b2b()
{
    requireEditRight();
    const QString title = "Import dat z e-shopu";
    if (!oMsg.lAnoNe("Přejete si importovat nové záznamy z e-shopu?", true, "Číselník organizací"))
        return;
    requireInternet(company);
    const Expeshop eshop(company[cAdresaEshop], oApp.installation.secrets);
    QByteArray archive;
    if (!runQuery(oApp, "Probíhá stahování nových záznamů z e-shopu, prosím čekejte...",
                  [&] { archive = eshop.Api_Get_Documents("IC", "zakaznik"); }))
        return;
    const QTemporaryDir folder;
    if (!folder.isValid())
        throw Refusal("Nepodařilo se vytvořit pracovní adresář!", title);
    const std::vector<EshopPartnerFile> files = unpackEshopPartners(archive, folder.path());
    if (files.empty()) {
        oMsg.Vystraha("Nebyly nalezeny žádné nové záznamy.", title);
        return;
    }
    // Two files of one name are both read, in the archive's order, as the invoices' download reads them, and the
    // user learns of it: unpacked under one name, the first would have been lost without a word.
    QStringList twice;
    for (std::size_t at = 0; at < files.size(); ++at)
        for (std::size_t before = 0; before < at; ++before)
            if (files[before].name.compare(files[at].name, Qt::CaseInsensitive) == 0 && !twice.contains(files[at].name))
                twice << files[at].name;
    for (const QString& name : twice)
        oMsg.Vystraha("Archiv e-shopu obsahuje soubor " + name + " dvakrát. Načteny budou všechny, v pořadí archivu.",
                      title);
    // A file counts where it stored a customer: one whose customer was left out stored nothing.
    int taken = 0;
    for (const EshopPartnerFile& file : files) {
        const PartnerFileResult result = import_xml(company, file.path, true, file.name);
        taken += result.taken && result.lastTaken > 0 ? 1 : 0;
    }
    oMsg.Info(QString("Počet importovaných záznamů: %1 z %2").arg(taken).arg(files.size()), title);
    reload();
}

} // namespace kolt
