/*
 * Keeps an asset card and its two tables of rows consistent while the user edits them, and checks
 * and writes them on saving. The handlers of the fields refuse bad input or carry a change over to
 * dependent fields of the header. A changed price or limit sets llrecalc, which tells
 * recomputeRatio() to replace the stored ratio instead of keeping it. On saving, uloz() refreshes
 * the derived values and only then hands over to frmhlav, validace() collects the objections, and
 * writeAll() stores the header with both tables.
 */
#include "assets/cards/editor.h"

#include "app/dialogs/file_choice.h"
#include "app/register/objections.h"
#include "assets/lists/lists.h"
#include "assets/partners.h"
#include "books/assets/asset_card.h"
#include "books/assets/asset_checks.h"
#include "books/transfer/registers.h"
#include "company/business_year.h"
#include "company/codes.h"

#include <QFileInfo>

namespace kolt {

namespace {

const PartnerFields supplier{Maj1::icodod, Maj1::nazdod};
const PartnerFields producer{Maj1::icovyr, Maj1::nazvyr};

// Without revaluations the result stays an empty date, and uloz() then empties the card's
// revaluation date too. The comparison relies on an empty date ordering before a real one.
Date latestDate(const Records& revaluations)
{
    Date latest;
    for (const Record& revaluation : revaluations)
        latest = std::max(latest, revaluation[Maj1z::datum]);
    return latest;
}

} // namespace

frmMaj1::frmMaj1(Aplikace& oApp)
    : frmhlav(oApp, caption, Maj1::table(), "Maj"), revaluations(ownRows(Maj1z::table())),
      depreciation(ownRows(Maj1r::table()))
{
    shortCaption = "HaN MAJ.";
    sortBy(Maj1::invent);
    showTools({Tool::copydok, Tool::suma, Tool::tisk, Tool::tiskr, Tool::exdat});
    offerTransfer(transfers::fixedAssets());
    noun = nouns::karta;
}

void frmMaj1::Init()
{
    // The start is the number of the card with the highest id, the one added last, which need not
    // be the highest number.
    cPoslInvent = db.value(Maj1::invent, Query(Maj1::table()).orderBy(idColumn, Direction::Descending)).text();
}

void frmMaj1::pridef()
{
    header.set(Maj1::invent, DejNejbl(db, Maj1::table(), Maj1::invent, cPoslInvent));
}

void frmMaj1::editBegan()
{
    // The flag is cleared before the early return, so that one left from an earlier edit cannot
    // overwrite this card's ratio.
    llrecalc = false;
    if (!lpridanoh())
        return;
    view().showPage("Karta");
    focus(Maj1::invent);
}

/// A copy is a new asset of the same kind: it has not been acquired, revalued or depreciated yet.
void frmMaj1::defcopyrec()
{
    header.clear({Maj1::datpor, Maj1::datuved, Maj1::zhod_dat, Maj1::datvyr, Maj1::dokpor, Maj1::dokuved, Maj1::dokvyr,
                  Maj1::zhod_kcs, Maj1::opravky, Maj1::ucopravky, Maj1::zustatk, Maj1::uczustatk, Maj1::odpislet});
    revaluations.records.clear();
    depreciation.records.clear();
    // The new number follows that of the copied card, unlike in pridef(), which continues from
    // cPoslInvent.
    header.set(Maj1::invent, DejNejbl(db, Maj1::table(), Maj1::invent, header[Maj1::invent]));
    // This comes last because it computes from the price that was kept and from the depreciation
    // rows, which must be empty by now.
    vypzustatk();
}

bool frmMaj1::isExtraordinary() const
{
    return isExtraordinaryGroup(header[Maj1::skupina]);
}

bool frmMaj1::mayEqualTaxAndAccounting() const
{
    // The namespace is needed: the method hides the free function of the same name.
    return kolt::mayEqualTaxAndAccounting(header);
}

bool frmMaj1::mayDateReinvestment() const
{
    return header[Maj1::reinvest];
}

QString frmMaj1::pictureFile() const
{
    // A relative path is resolved against the working directory, the same base that pickPicture()
    // uses to shorten it. A missing file or a folder gives an empty text.
    const QString path = header[Maj1::foto];
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

// The card

bool frmMaj1::inventLeft()
{
    if (header[Maj1::invent].isEmpty())
        throw Refusal("Inventární číslo musí být vyplněno!", title);
    if (!Jedin(db, header, Maj1::invent))
        throw Refusal("Toto inventární číslo je již zavedeno!", title);
    return true;
}

bool frmMaj1::inUseDateLeft()
{
    // groupChosen() checks the same pair from the other side, since either the date or the group
    // may be filled in last.
    if (isExtraordinary() && !mayBeExtraordinary(header[Maj1::datuved]))
        throw Refusal(extraordinaryDateRefusal, title);
    return true;
}

bool frmMaj1::disposalDateLeft()
{
    // This only informs, and the date is accepted. With a reinvestment dated 15 March 2020 the
    // limit is 15 March 2023: a disposal on 14 March 2023 brings the notice, one on the 15th does
    // not.
    const Date disposal = header[Maj1::datvyr];
    if (!disposal.isEmpty() && header[Maj1::reinvest] && disposal < header[Maj1::reinvdne].addMonths(36))
        oMsg.Info("Na tento majetek byl uplatněn odpočet reinvestice, takže jej po dobu 3 let musíte užívat (nemůžete "
                  "jej prodat apod.).",
                  "Datum vyřazení");
    return true;
}

bool frmMaj1::groupChosen()
{
    if (isExtraordinary()) {
        if (!mayBeExtraordinary(header[Maj1::datuved]))
            throw Refusal(extraordinaryDateRefusal, title);
        // An extraordinary group and a revaluation exclude each other. Here the group is refused
        // when a revaluation date is present; pridejv() refuses a revaluation when the group is
        // present.
        if (!header[Maj1::zhod_dat].isEmpty())
            throw Refusal(extraordinaryRevaluedRefusal, title);
    }
    if (!mayEqualTaxAndAccounting() && header[Maj1::danjeuct])
        throw Refusal("Pozor! Pro odpisovou skupinu " + header[Maj1::skupina] +
                      " nemůže být zaškrtnuto daňové/účetní odpisy!");
    return true;
}

void frmMaj1::pickSupplier()
{
    pickPartnerOf(*this, supplier);
}

void frmMaj1::pickProducer()
{
    pickPartnerOf(*this, producer);
}

void frmMaj1::supplierNumberLeft()
{
    partnerNumberLeft(*this, supplier, true);
}

void frmMaj1::supplierNameLeft()
{
    partnerNameLeft(*this, supplier);
}

/// The producer's name is taken only where none has been written.
void frmMaj1::producerNumberLeft()
{
    partnerNumberLeft(*this, producer, false);
}

// Prices and the ratio

Decimal frmMaj1::dej_pomerlimpc(const Decimal& limit, const Decimal& price, const Decimal& ratio) const
{
    // A zero price gives a zero ratio and avoids dividing by it. Otherwise a stored ratio is kept
    // unless it is zero or llrecalc is set: a limit of 500 000 and a price of 2 000 000 give 0.25,
    // but a ratio of 0.3 typed by the user stays.
    if (price.isZero())
        return 0;
    if (ratio.isZero() || llrecalc)
        return limit / price;
    return ratio;
}

void frmMaj1::recomputeRatio()
{
    // The flag is left set here, so later calls in the same edit compute the ratio again until one
    // is typed, or the card is saved or the edit is cancelled.
    header.set(Maj1::pomerlimpc, dej_pomerlimpc(header[Maj1::limit], header[Maj1::porizov], header[Maj1::pomerlimpc]));
}

/// An empty accounting price takes the tax price before the residual prices are computed, so that both count it.
void frmMaj1::taxPriceLeft(const Value& before)
{
    // Only a real change sets the flag. Merely passing through the field must not discard a ratio
    // that the user has typed.
    if (header[Maj1::porizov] != before.number())
        llrecalc = true;
    if (header[Maj1::ucporizov].isZero())
        header.set(Maj1::ucporizov, header[Maj1::porizov]);
    recomputeRatio();
    vypzustatk();
}

void frmMaj1::limitLeft(const Value& before)
{
    if (header[Maj1::limit] != before.number())
        llrecalc = true;
    recomputeRatio();
    vypzustatk();
}

bool frmMaj1::ratioTyped()
{
    const Decimal ratio = header[Maj1::pomerlimpc];
    if (ratio < 0 || ratio > 1)
        throw Refusal("Chybná hodnota!");
    // A typed ratio cancels the pending computation, or uloz() would overwrite it. A typed zero
    // survives the save as well, but leaving the price or the limit field afterwards replaces it.
    llrecalc = false;
    return true;
}

void frmMaj1::residualValueLeft()
{
    if (header[Maj1::ucporizov].isZero())
        header.set(Maj1::ucporizov, header[Maj1::porizov]);
    vypzustatk();
}

void frmMaj1::salvagePercentLeft(const Value& before)
{
    if (header[Maj1::przbythodn] == before.number())
        return;
    // The base is the accounting price with the improvement: 100 000 and 20 000 at 10 percent give
    // 12 000.00. An empty salvage value is filled in at once, while a different one already
    // present is replaced only if the user agrees.
    const Decimal value =
        ((header[Maj1::ucporizov] + header[Maj1::zhod_kcs]) * header[Maj1::przbythodn] / 100).rounded(2);
    if (value == header[Maj1::zbythodn])
        return;
    if (header[Maj1::zbythodn].isZero() ||
        oMsg.lAnoNe("Chcete aktualizovat pole se zbytkovou hodnotou?", false, frmhlav::caption))
        header.set(Maj1::zbythodn, value);
}

void frmMaj1::pickPicture()
{
    const QString chosen =
        chooseFile(oApp, "Obrázek majetku", "Obrázky (*.bmp *.png *.jpg);;Všechny soubory (*)", header[Maj1::foto]);
    if (chosen.isEmpty())
        return;
    // A result beginning with two dots lies outside the working directory, so the chosen path is
    // kept whole. From /data, the file /data/foto/a.png is stored as foto/a.png, but /home/a.png
    // stays as it is.
    const QString relative = QDir::current().relativeFilePath(chosen);
    header.set(Maj1::foto, relative.startsWith("..") ? chosen : relative);
}

// The rows

void frmMaj1::revaluationDateLeft()
{
    // The card's date only moves forward here. If the latest row gets an earlier date, the card
    // follows when uloz() takes the latest date of the rows.
    const Record* row = revaluations.current();
    if (row && (*row)[Maj1z::datum] > header[Maj1::zhod_dat])
        header.set(Maj1::zhod_dat, (*row)[Maj1z::datum]);
}

void frmMaj1::addUpRows()
{
    sumAssetCard({company, header, revaluations.records, depreciation.records});
}

void frmMaj1::vypzustatk()
{
    setResidualValues(header, depreciation.records);
}

bool frmMaj1::pridejv(Rows& rows)
{
    if (&rows == &revaluations && isExtraordinary())
        throw Refusal("Je-li uplatněna mimořádná odpisová skupina, nelze zhodnocovat majetek!", title);
    return frmhlav::pridejv(rows);
}

bool frmMaj1::vymazv(Rows& rows)
{
    if (!frmhlav::vymazv(rows))
        return false;
    // With the last revaluation gone its date has to go too, otherwise groupChosen() would still
    // refuse an extraordinary group. The totals are added up only after a row has really been
    // removed.
    if (&rows == &revaluations && revaluations.isEmpty())
        header.clear({Maj1::zhod_dat});
    addUpRows();
    return true;
}

bool frmMaj1::vymazh()
{
    if (hasRecord())
        requireAssetCardDeletable(header);
    return frmhlav::vymazh();
}

void frmMaj1::deleteRecord()
{
    deleteAssetCard(company, header.id(), documentUser());
}

// The save

/// The derived values are made right before the checks, whatever the user did last.
bool frmMaj1::uloz()
{
    if (luloz()) {
        header.set(Maj1::zhod_dat, latestDate(revaluations.records));
        if (llrecalc)
            recomputeRatio();
        llrecalc = false;
        addUpRows();
    }
    return frmhlav::uloz();
}

void frmMaj1::vratit()
{
    llrecalc = false;
    frmhlav::vratit();
}

bool frmMaj1::validace()
{
    const Record& card = header;
    const Date inUse = card[Maj1::datuved];
    Objections objections(*this, title);
    // The import keeps or replaces a present card by its number, so only the window asks whether it is free.
    objections.warnIf(!card[Maj1::invent].isEmpty() && !Jedin(db, card, Maj1::invent), Maj1::invent,
                      "Toto inventární číslo je již zavedeno!");
    // The register's checks (assetCardRefusals()), with the window's own notice between the label and the
    // depreciation; the road asks them again.
    objections.warnAll(refusedAssetLabel(card));
    if (!inUse.isEmpty() && PredHR(company, inUse) && card[Maj1::odpislet] == 0)
        oMsg.Info("Upozornění: Přestože byl majetek již v minulých letech uveden do provozu, není vyplněn počet let "
                  "odpisování, což by mohlo zkreslit odpisování v následujících letech, resp. plán odpisů.",
                  title);
    objections.warnAll(refusedAssetDepreciation(card));
    // Only a warning: the card is saved with the ratio as it stands.
    if (card[Maj1::pomerlimpc] > 1 || card[Maj1::pomerlimpc] < 0)
        oMsg.Vystraha("Poměr mezi limitovanou cenou a pořizovací cenou má chybnou hodnotu!");
    // Only what was put into the objections stops the save; the notices through oMsg do not. A
    // computed ratio can get past ratioTyped(): a limit of 3 000 000 with a price of 2 000 000
    // gives 1.5.
    return objections.none();
}

void frmMaj1::writeAll()
{
    writeAssetCard({company, header, revaluations.records, depreciation.records}, documentUser());
}

void frmMaj1::faze6_inet(const Record& before)
{
    // An id of zero before the save marks a new card. Saving an older card must not move the start
    // of the numbering back to its number.
    if (before.id() == 0)
        cPoslInvent = header[Maj1::invent];
}

Date firstRevaluation(Database& db, Id card)
{
    // This asks the database, so revaluations not yet saved in the window do not count.
    const auto first = db.first(Query(Maj1z::id_hlava == card).orderBy(Maj1z::datum));
    return first ? (*first)[Maj1z::datum] : Date();
}

} // namespace kolt
