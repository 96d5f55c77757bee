#pragma once

#include "app/pickers/partners.h"
#include "app/register/frmhlav.h"
#include "schema/partners.h"
#include "ui/field.h"

namespace kolt {

class Objections;
struct RegisteredFirm;

/// The register of business partners, which also picks a partner or one of his contacts.
class frmCisIco : public frmhlav {
public:
    static inline const QString title = "Číselník organizací";

    explicit frmCisIco(Aplikace& oApp);

    /// What the caller of a picker knows of the partner.
    PartnerChoice choice() const;
    /// Null unless the window picks a contact.
    const ContactChoice* contactChoice() const { return pickerDetails<ContactChoice>(); }

    bool cmdOk1() override;
    /// In GDPR mode, choosing partners by their data needs the level for personal data.
    bool allows(Tool tool) const override;
    bool vymazv(Rows& rows) override;

    // What the settings and the user's rights allow.

    bool mayUseInternet() const;
    bool testsPayers() const;
    bool mayLoadFromAres() const;
    bool maySeeTrade() const;
    /// The address is a Czech one, whose postal codes read "999 99".
    bool isCzechAddress() const;

    // The card

    bool customerNumberLeft();
    bool icoLeft();
    void icoChanged();
    void dicEntered();
    bool dicLeft(const Value& before);
    bool postalCodeLeft();
    bool placeLeft();
    bool seatPostalCodeLeft();
    bool seatPlaceLeft();
    void pickPlace();
    void pickSeatPlace();
    bool countryLeft();
    bool countryCodeLeft();
    void pickCountry();
    /// The reliability as the card shows it: a face, or nothing.
    QString reliabilityFace() const;

    void showOnMap();
    void searchInAres();
    void loadFromAres();
    void checkDic();
    /// Opens the public page of the partner's VAT group, when his DIČ says that he is in one.
    void showVatGroup();
    void checkInsolvency();

    // The trade page

    bool groupLeft();
    void pickGroup();
    bool salespersonNumberLeft();
    bool salespersonNameLeft();
    void pickSalesperson();
    bool creditLimitLeft();
    bool discountChosen();
    bool hasDiscount() const { return header[Cisico::skontoano]; }
    QString reliabilityText() const;
    QString testAge() const;

    // Labels

    /// Lets the user tick the partner's labels; outside an edit they are saved at once.
    void chooseLabels();
    /// The colours of the partner's first label that has any.
    Colors labelColors(const Record& partner) const;

    // Contacts

    bool mainContactTicked(const Value& before);
    bool contactAddressChanged();
    bool contactPostalCodeLeft();
    bool contactPlaceLeft();
    bool contactCountryLeft();
    void pickContactPlace();
    void pickContactCountry();
    void mailPartner();
    void mailContact();
    void openWebsite();
    void openLogoAddress();
    void toggleContactDetail() { m_contactDetail = !m_contactDetail; }
    bool showsContactDetail() const { return m_contactDetail; }

    // Bank accounts

    bool accountLeft(const Value& before);
    bool mirroredAccountFieldChanged(const Column<QString>& column);
    bool currencyLeft();
    bool mainAccountTicked(const Value& before);
    void pickLogo();

    // Runs over the whole register

    void vypdluhu();
    /// The bulk deletion, which only a user of a high level has.
    bool mayDeleteMarked() const;
    /// Deletes the marked partners, each as the card deletes one, and tells which stayed and why.
    void deleteMarkedPartners();
    void webTests();
    void test_eko();
    void importFromFolder();
    void import_eshop_b2b();
    void emailHromadny();
    void sendSms();
    void emailsToClipboard();
    void printLabels();
    /// The phone list in the overview, the partner's detailed card on his pages.
    void printPhoneListOrCard();

    Rows& contacts;
    Rows& accounts;
    Rows& labels;

protected:
    void Init() override;
    void pridef() override;
    void editBegan() override;
    void defcopyrec() override;
    bool validace() override;
    /// Claims the IČO of a new card for its save, under which it is held unique again.
    void faze0_zamkni(Locks& locks) override;
    void keepOnlyTelephoneNumbers();
    void faze2_cisl() override;
    void tisk() override;
    void tiskr() override;
    void exdat() override;
    void suma() override;

private:
    bool isUnique(const Column<QString>& column, const QString& value) const;
    void drawCustomerNumber(const QString& druh);
    void takeFirm(const RegisteredFirm& firm, bool withDic);
    void dicChanged();
    void takeCountry(const Record& country);
    void putPrefix(const Column<QString>& telephone, const QString& prefix);
    /// A column of an address and its counterpart in the list of postal codes.
    struct AddressPart {
        const Column<QString>& own;
        const Column<QString>& listed;
    };
    /// Where the given part of an address is filled and the missing one is empty, fills it from the listed place.
    std::optional<Record> completeAddress(Record& address, AddressPart given, AddressPart missing);
    void giveSeatPrefix(const Record& place);
    void applyGroup(const Record& group);
    void recomputeUsableCredit();
    void mirrorMainContact();
    void mirrorAccount(const Record& account);
    /// Before a save: no account row holds an IBAN that is none; each is told, and the first leaves the user in its
    /// cell.
    void checkAccountIbans(Objections& objections);
    /// The main-account rule before a save. True where it leaves the partner without a main account among several
    /// numbered ones, which the save asks about.
    bool hlavniucet();
    /// Warns of contact names that occur twice; with a name, only of that one.
    bool BezDuplicityKontaktu(const QString& name = {});

    void readLabelColors();

    bool m_contactDetail = false;
    /// Of each label by its name, so that a list's lines need no query.
    std::map<QString, Colors> m_labelColors;
    /// The kind whose series gives the new partner his customer number in the save; empty for none.
    QString m_customerNumberKind;
};

} // namespace kolt
