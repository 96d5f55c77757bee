/*
 * Brings what the registers of VAT payers and of insolvency say into the partner cards, and checks
 * an IČO and a price group entered there. A VAT answer is stored by one path:
 * storeVatPayerAnswer() reads each partner of the DIČ with his accounts, takeVatPayerAnswer()
 * changes those copies, and the differences are written back. ws_dph() and checkVatPayers() share
 * this path and fetch all answers before they store the first; ws_dph() commits them together,
 * checkVatPayers() saves DIČ by DIČ. checkInsolvencies() instead asks and stores partner by
 * partner.
 */
#include "books/partners/partner_checks.h"

#include "base/bank_account.h"
#include "base/ico.h"
#include "base/text.h"
#include "company/company.h"
#include "company/keys/services.h"
#include "company/keys/vat.h"
#include "company/mailing.h"
#include "platform/http.h"
#include "platform/registers/insolvency.h"
#include "schema/code_lists.h"
#include "schema/partners.h"

#include <QSet>

namespace kolt {

namespace {

// The day of withdrawal no longer counts: an account published on 1 March and withdrawn on 10
// March is published on the 9th, but not on the 10th. No publication at all gives false.
bool isPublishedOn(const PublishedAccount* account, Date day)
{
    return account && account->published <= day && (account->withdrawn.isEmpty() || account->withdrawn > day);
}

// Looks up the domestic number first, and the IBAN only when that number is not found and does not
// parse as an account. Null means that neither is published. addPublishedAccounts() compares the
// results by address, so its lookups must all go through the same PublishedAccounts.
const PublishedAccount* publicationOf(const PublishedAccounts& published, const Record& account)
{
    const QString number = account[Cisicobu::ucet];
    const QString iban = account[Cisicobu::iban];
    const PublishedAccount* found = number.isEmpty() ? nullptr : published.find(number);
    // Payments go to the domestic number, so an IBAN of another account must not vouch for it.
    return found || iban.isEmpty() || BankAccount::parse(number) ? found : published.find(iban);
}

void addPublishedAccounts(Company& company, const VatPayer& payer, const PublishedAccounts& published,
                          const Record& partner, Records& accounts)
{
    // The publications that the partner's own accounts already stand for, whether he has them by
    // number or by IBAN.
    QSet<const PublishedAccount*> present;
    for (const Record& own : accounts)
        present.insert(publicationOf(published, own));
    // Counts only what is added here, so a partner with 30 accounts of his own may end with 130.
    int added = 0;
    for (const PublishedAccount& publication : payer.accounts) {
        if (added == mostAddedAccounts)
            break;
        // The register's one number goes into the field of its kind. For a domestic number the
        // IBAN is computed; for an IBAN the domestic number stays empty, which makes
        // publicationOf() search by the IBAN.
        const bool isIban = isValidIban(publication.number);
        Record account(Cisicobu::table());
        account.set(Cisicobu::id_hlava, partner.id())
            .set(Cisicobu::ucet, isIban ? QString() : publication.number)
            .set(Cisicobu::iban, isIban ? publication.number : ucet2iban(publication.number));
        const PublishedAccount* same = publicationOf(published, account);
        if (!isPublishedOn(&publication, company.now().date()) || present.contains(same))
            continue;
        // A second entry that resolves to the same publication is then skipped instead of added
        // again.
        present.insert(same);
        // The id is drawn only here, so skipped candidates use none up.
        accounts.push_back(account.set(Cisicobu::id, company.oUniq.Nove_ID(Cisicobu::table())));
        ++added;
    }
}

/// Every way in which a Czech DIČ may have been typed.
QStringList spellingsOf(QString dic)
{
    // The prefix is cut off in any case and put back in all four, so "123" and " cz123 " both give
    // CZ123, cz123, Cz123 and cZ123.
    dic = dic.trimmed();
    if (dic.startsWith("CZ", Qt::CaseInsensitive))
        dic.remove(0, 2);
    return {"CZ" + dic, "cz" + dic, "Cz" + dic, "cZ" + dic};
}

// Several partners may have the same DIČ, and each gets the answer. It opens no transaction of its
// own: that is left to the callers. The untouched copies are kept because both writes compare the
// state before with the state after.
void storeVatPayerAnswer(Company& company, const QString& dic, const VatPayer& payer)
{
    for (const Record& before : company.db.select(oneOfTexts(Cisico::dic, spellingsOf(dic)))) {
        const Records accountsBefore = company.db.rowsOf(Cisicobu::table(), before.id());
        Record partner = before;
        Records accounts = accountsBefore;
        takeVatPayerAnswer(company, payer, partner, accounts);
        company.db.update(before, partner);
        company.db.writeRows(accountsBefore, accounts);
    }
}

} // namespace

// Whatever fullIco() gives nothing for is not judged; only the rest has to pass check_ico().
std::optional<QString> icoFault(const QString& ico)
{
    if (fullIco(ico).isEmpty() || check_ico(ico))
        return std::nullopt;
    return "IČO " + ico + " je formálně chybné.";
}

std::optional<QString> priceGroupFault(Database& db, const QString& group)
{
    // No group at all is accepted, and spaces around the name do not count.
    if (group.trimmed().isEmpty() || db.exists(Ciscsk::censkup == group.trimmed()))
        return std::nullopt;
    return QString("Cenová skupina %1 není v číselníku cenových skupin.").arg(shortened(group.trimmed()));
}

VatPayer askVatPayer(Company& company, const QString& dic)
{
    requireInternet(company);
    return askVatPayers(company[cAdresaPlatciDph], {dic.trimmed()}).at(0);
}

void takeVatPayerAnswer(Company& company, const VatPayer& payer, Record& partner, Records& accounts)
{
    // The cast carries the reliability over by its number, so Reliability must keep the same
    // numbering as the register's answer.
    partner.set(Cisico::reliable, static_cast<Reliability>(payer.reliability))
        .set(Cisico::dat_test, company.now())
        .set(Cisico::dat_zvere, payer.unreliableSince)
        .set(Cisico::tester, company.cUzivatel())
        .set(Cisico::fu, payer.taxOffice);
    const PublishedAccounts publications(payer);
    // Added before the loop below, so that the new accounts get their publication dates there too.
    if (company[lVrkTestDPHU])
        addPublishedAccounts(company, payer, publications, partner, accounts);
    for (Record& account : accounts) {
        // Cleared first, so that an account which the register no longer lists loses its old flag
        // and dates. One listed but withdrawn keeps both dates, with the flag false.
        forgetPublication(account);
        if (const PublishedAccount* published = publicationOf(publications, account))
            account.set(Cisicobu::zverejnen, isPublishedOn(published, company.now().date()))
                .set(Cisicobu::datzareg, published->published)
                .set(Cisicobu::datodreg, published->withdrawn);
    }
}

// Only the register's statements go; the accounts themselves stay, including those that an earlier
// answer added.
void forgetVatPayerAnswer(Record& partner, Records& accounts)
{
    partner.clear({Cisico::reliable, Cisico::dat_zvere, Cisico::dat_test, Cisico::fu});
    std::ranges::for_each(accounts, forgetPublication);
}

void forgetPublication(Record& account)
{
    account.clear({Cisicobu::zverejnen, Cisicobu::datzareg, Cisicobu::datodreg});
}

void AppKody::ws_dph(Company& company, const QStringList& dics, const Progress& progress)
{
    requireInternet(company);
    const std::vector<VatPayer> payers = askVatPayers(company[cAdresaPlatciDph], dics, progress);
    // Opened only after the network has answered. There is one commit for all, so an exception
    // while storing any DIČ leaves none of the answers committed.
    Transaction transaction(company.db);
    for (int i = 0; i < dics.size(); ++i) {
        storeVatPayerAnswer(company, dics[i], payers[i]);
        progress(i + 1, dics.size());
    }
    transaction.commit();
}

bool AppKody::dej_stav_insolvence(Company& company, const QString& ico)
{
    requireInternet(company);
    return hasInsolvencyRecord(company[cAdresaIsir], ico.trimmed());
}

void storeInsolvency(Company& company, const QString& ico, bool insolvent)
{
    // Written without reading a card first, to every partner with the IČO.
    company.db.update(Cisico::ico == ico, {{Cisico::insol, insolvent}});
}

BatchSummary checkVatPayers(Company& company, const QStringList& dics, BatchWatch watch)
{
    requireInternet(company);
    const std::vector<VatPayer> payers = askVatPayers(company[cAdresaPlatciDph], dics, watch.progress);
    Batch batch(company.db, {Cisico::dic}, dics.size(), std::move(watch));
    for (int i = 0; i < dics.size(); ++i) {
        // Serves only to name the DIČ in the summary, since one DIČ may stand for several
        // partners.
        const Record named = Record(Cisico::table()).set(Cisico::dic, dics[i]);
        if (!batch.save(named, [&](const Notices&) { storeVatPayerAnswer(company, dics[i], payers[i]); }))
            break;
    }
    return batch.summary();
}

BatchSummary checkInsolvencies(Company& company, const Records& partners, BatchWatch watch)
{
    requireInternet(company);
    Batch batch(company.db, {Cisico::ico, Cisico::nazev}, std::ssize(partners), std::move(watch));
    // Set by the first answer of the run. Before it, a lost connection means that the register
    // cannot be reached, and the run ends; after it, the same failure concerns one partner only.
    // If two partners were answered and the third fails to connect, the third is listed and the
    // fourth is still asked.
    bool reached = false;
    for (const Record& partner : partners) {
        bool insolvent = false;
        // Carries the failure out of batch.save(), which deals with the exception itself, so that
        // it can be thrown again below.
        std::optional<NoConnection> unreached;
        const auto ask = [&] {
            try {
                insolvent = AppKody::dej_stav_insolvence(company, partner[Cisico::ico]);
            } catch (const NoConnection& failure) {
                if (!reached)
                    unreached = failure;
                throw;
            }
            reached = true;
            return true;
        };
        // Only the flag is written, so that nobody's edit of the partner is overwritten.
        const auto store = [&](const Notices&) {
            company.db.update(Cisico::id == partner.id(), {{Cisico::insol, insolvent}});
        };
        const bool goesOn = batch.save(partner, ask, store);
        if (unreached)
            throw *unreached;
        if (!goesOn)
            break;
    }
    return batch.summary();
}

BatchSummary writePackagingFlags(Company& company, const std::vector<PackagingFlag>& flags, BatchWatch watch)
{
    Batch batch(company.db, {Cisico::ico, Cisico::nazev}, std::ssize(flags), std::move(watch));
    for (const PackagingFlag& flag : flags) {
        // A partner deleted meanwhile is replaced by an empty record with id 0. The refusal is
        // thrown inside the store step, so that the batch lists it like any other failure and goes
        // on to the next flag.
        Record partner = company.db.find(Cisico::table(), flag.partner).value_or(Record(Cisico::table()));
        const auto store = [&](const Notices&) {
            if (partner.id() == 0)
                throw Refusal("Organizace byla mezitím smazána.");
            company.db.update(Cisico::id == flag.partner, {{Cisico::eko, flag.listed}});
        };
        if (!batch.save(partner, store))
            break;
    }
    return batch.summary();
}

} // namespace kolt
