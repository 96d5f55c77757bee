/*
 * Keeps the table of VAT document types, each a code, a title and a set of trait flags, and
 * answers two questions from it. findVatType finds the row of one code, which is where
 * VatDocumentType gets its traits and title. rozbaldantyp lists the types that a register offers,
 * after offeredIn has turned the register and the money direction into the one flag that a row
 * must carry. Changing a row's flags therefore changes both what is offered and how documents of
 * that type are treated.
 */
#include "books/vat/vat_types.h"

#include "books/money/money_direction.h"

namespace kolt {
namespace {

// The table is built at the first call and lives until the program ends, so the pointers that
// findVatType hands out stay valid. Nothing may modify it after that.
const std::vector<VatType>& vatTypes()
{
    using enum VatType::Trait;
    // Stands for two flags, so such a row is offered on either side, whichever of the two is
    // wanted.
    constexpr int Both = Sale | Purchase;
    // Most taxed types carry both flags, but they are independent: D4 and PO have Taxed without
    // RateBases, while D8 and ZZ have RateBases without Taxed.
    constexpr int Rated = Taxed | RateBases;
    // Codes are unique and in upper case, because the search is exact and VatDocumentType::parse
    // raises the text it reads. The order of the rows is the order in which the types are offered.
    // A row with neither Sale nor Purchase, such as IM or M4, is offered only where Customs or
    // SelfAssessment is wanted. The supply code flags are set one by one too: U6 has the one for
    // receipts but not the one for prefilling, and SH has neither.
    static const std::vector<VatType> types{
        {"D1", "Daňový doklad - tuzemské zdanitelné plnění",
         Both | Rated | Domestic | ReverseChargeRows | SupplyDeadline},
        {"D2", "Tuzemské plnění osvobozené od daně",
         Both | Rated | Domestic | ReverseChargeRows | ZeroExempt | SupplyDeadline},
        {"D3", "Přijaté plnění bez nároku na odpočet", Purchase},
        {"D4", "Oprava daně nebo odpočtu", Both | Taxed},
        {"D5", "Pořízení dlouhodobého majetku", Purchase},
        {"D7", "Tuzemské plnění nezapočítávané do koeficientu",
         Sale | Rated | Domestic | ReverseChargeRows | ZeroExempt | SupplyDeadline},
        {"D8", "Tuzemské plnění bez výpočtu daně", Sale | RateBases},
        {"D9", "Tuzemské plnění - prodej majetku",
         Sale | Rated | Domestic | ReverseChargeRows | ZeroExempt | SupplyDeadline},
        {"DS", "Zjednodušený daňový doklad", Both | Rated | Domestic | ReverseChargeRows},
        {"DZ", "Daňový doklad k záloze", Both | Rated | Domestic | ReverseChargeRows | SupplyDeadline},
        {"ZZ", "Přenesení daňové povinnosti - dodavatel", Sale | RateBases},
        {"ZM", "Přenesení daňové povinnosti - odběratel", Purchase | SelfAssessment},
        {"ZR", "Zvláštní režim - cestovní služba", Sale | Rated | Domestic},
        {"ZP", "Zvláštní režim - použité zboží", Sale | Rated},
        {"ZV", "Zvláštní oprava nebo vypořádání daně", Both | Rated},
        {"ZO", "Úprava odpočtu daně", Purchase},
        {"PO", "Ostatní oprava s kódem plnění", Both | Taxed | SupplyCode | ReceiptSupplyCode | PrefillSupplyCode},
        {"U1", "Dodání zboží do jiného členského státu",
         Sale | SupplyCode | ReceiptSupplyCode | PrefillSupplyCode | ExemptRows | ZeroExempt},
        {"U3", "Plnění do EU s tuzemskou daní", Sale | Rated | Domestic},
        {"U5", "Poskytnutí služby do jiného členského státu",
         Sale | SupplyCode | ReceiptSupplyCode | PrefillSupplyCode | ExemptRows | ZeroExempt},
        {"U6", "Třístranný obchod - dodání zboží", Sale | SupplyCode | ReceiptSupplyCode | ExemptRows | ZeroExempt},
        {"U7", "Ostatní osvobozené plnění do EU", Sale | ZeroExempt},
        {"U8", "Plnění do EU s kurzem ke dni plnění",
         Sale | SupplyCode | Domestic | ReceiptSupplyCode | PrefillSupplyCode | ExemptRows | ZeroExempt},
        {"C1", "Osvobozené plnění s kódem plnění",
         Sale | SupplyCode | ReceiptSupplyCode | PrefillSupplyCode | ExemptRows | ZeroExempt},
        {"C2", "Osvobozené plnění bez kódu plnění", Sale | ZeroExempt},
        {"SH", "Plnění jen do souhrnného hlášení", Sale | SupplyCode},
        {"EX", "Vývoz nebo dovoz zboží", Both | Customs | ExemptRows | ZeroExempt},
        {"E2", "Osvobozené plnění do zahraničí (E2)", Sale | ExemptRows | ZeroExempt},
        {"E3", "Osvobozené plnění do zahraničí (E3)", Sale | ExemptRows | ZeroExempt},
        {"E4", "Osvobozené plnění do zahraničí s kódem plnění",
         Sale | SupplyCode | ReceiptSupplyCode | PrefillSupplyCode | ExemptRows | ZeroExempt},
        {"E5", "Osvobozené plnění do zahraničí (E5)", Sale | ExemptRows | ZeroExempt},
        {"E6", "Osvobozené plnění do zahraničí (E6)", Sale | ExemptRows | ZeroExempt},
        {"E7", "Dovoz majetku", Purchase | Customs},
        {"E8", "Osvobozené plnění do zahraničí (E8)", Sale | ExemptRows | ZeroExempt},
        {"E9", "Oprava daně při dovozu", Purchase | Customs},
        {"MT", "Místo plnění mimo tuzemsko", Sale | ExemptRows | ZeroExempt},
        {"IM", "Dovoz zboží - daň přiznává plátce", Customs | SelfAssessment},
        {"I1", "Pořízení zboží z jiného členského státu", Both | SelfAssessment | RateBases},
        {"I2", "Přijetí služby z jiného členského státu", Both | SelfAssessment | RateBases},
        {"I3", "Přijetí plnění od osoby neusazené v tuzemsku", Purchase | SelfAssessment},
        {"M1", "Přijaté plnění - majetek", Purchase},
        {"M4", "Dovoz majetku - daň přiznává plátce", Customs | SelfAssessment},
        {"M7", "Přijaté plnění - majetek ze zahraničí", Purchase},
        {"EU", "Registrace k dani v jiném členském státě", Both | Rated | SupplyCode | EuRegistration},
        {"EQ", "Jedno správní místo (OSS) - zboží", Both | Rated | SupplyCode | EuRegistration},
        {"ES", "Jedno správní místo (OSS) - služby", Both | Rated | SupplyCode | EuRegistration},
        {"OS", "Ostatní doklad mimo DPH", Both | Customs | OutsideVat | ExemptRows},
        {"NE", "Doklad neplátce DPH", Both | Customs | OutsideVat},
    };
    return types;
}

// Expects the register code in upper case. The result is a single flag, never a combination, so
// that one bit test decides whether a row is offered.
VatType::Trait offeredIn(const QString& registerCode, const QString& pv)
{
    // Has to come before the test of the prefix, since this code starts with "ZAV" too and would
    // otherwise get the purchase types.
    if (registerCode == "ZAV_JCD")
        return VatType::Customs;
    if (registerCode == "ODNA")
        return VatType::SelfAssessment;
    // The direction matters only for registers outside the "ZAV" group: money going out means a
    // purchase, and whatever is left counts as a sale.
    return registerCode.startsWith("ZAV") || parseDirection(pv) == MoneyDirection::Out ? VatType::Purchase
                                                                                       : VatType::Sale;
}

} // namespace

const VatType* findVatType(const QString& code)
{
    const auto found = std::ranges::find(vatTypes(), code, &VatType::code);
    // Null for a blank or unknown code, which callers must check before they read the row.
    return found == vatTypes().end() ? nullptr : &*found;
}

bool isInLockedVatReturn(Date)
{
    return false;
}

std::vector<VatType> AppKody::rozbaldantyp(const QString& registerCode, const QString& pv)
{
    const VatType::Trait wanted = offeredIn(registerCode.toUpper(), pv);
    std::vector<VatType> offered;
    // Keeps the order of the table. For "ZAV_JCD" the wanted flag is Customs, which gives EX, E7,
    // E9, IM, M4, OS and NE.
    std::ranges::copy_if(vatTypes(), back_inserter(offered), [&](const VatType& type) { return type.traits & wanted; });
    return offered;
}

} // namespace kolt
