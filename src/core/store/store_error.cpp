/*
 * Builds the exception that reports a store fault: a Czech sentence for the user and the enum
 * value as the error number. Both constructors take their sentence from the same switch and differ
 * in where further text goes, into the message itself or into a member beside it. The fault is not
 * stored separately, since fault() casts it back from the number.
 */
#include "store/store_error.h"

#include "base/text.h"

namespace kolt {

namespace {

QString explanation(StoreFault fault)
{
    // Without a default branch, a compiler that warns about unhandled enumerators points out a
    // fault added without its sentence.
    switch (fault) {
    case StoreFault::Missing:
        return "Databáze firmy nebyla nalezena.";
    case StoreFault::AlreadyExists:
        return "Na zvoleném místě už databáze je.";
    case StoreFault::Foreign:
        return "Toto není databáze programu Kolt.";
    case StoreFault::DiskFull:
        return "Na disku není místo. Nic nebylo změněno; uvolněte místo a zkuste to znovu.";
    case StoreFault::Busy:
        return "Jiná stanice na počítačové síti již blokuje tento záznam.";
    case StoreFault::ReadOnly:
        return "Do databáze firmy nelze zapisovat. Zkontrolujte přístupová práva.";
    case StoreFault::Damaged:
        return "Databáze firmy je poškozená. Obnovte ji ze zálohy.";
    case StoreFault::NetworkFolder:
        return "Databáze firmy nesmí ležet na síťovém disku, kde by se poškodila. "
               "Pro práci z více stanic použijte server PostgreSQL.";
    case StoreFault::NewerProgram:
        return "S firmou už pracovala novější verze programu. Aktualizujte Kolt i na tomto počítači.";
    case StoreFault::Unreachable:
        return "K databázovému serveru se nepodařilo připojit. Ověřte jeho adresu a port, a zda server běží.";
    case StoreFault::LoginRefused:
        return "Databázový server odmítl jméno nebo heslo.";
    case StoreFault::TooManyConnections:
        return "Databázový server už nepřijímá další spojení, má jich příliš mnoho. Zkuste to později, nebo požádejte "
               "správce serveru, aby jich povolil víc.";
    // This text promises that nothing was changed, so it suits only a break after which the write
    // surely did not take effect; a break while committing belongs to CommitUnknown.
    case StoreFault::ConnectionLost:
        return "Spojení s databázovým serverem se přerušilo. Nic nebylo změněno; zkuste to znovu.";
    case StoreFault::CommitUnknown:
        return "Spojení s databázovým serverem se přerušilo při dokončování zápisu. Ověřte, zda byl zápis uložen.";
    case StoreFault::RecordGone:
        return "Záznam mezitím někdo vymazal.";
    case StoreFault::InUse:
        return "S firmou právě pracuje jiná stanice a tato činnost vyžaduje výhradní přístup. Zkuste to později.";
    case StoreFault::Moved:
        return "Tento soubor už není databází firmy: firma se z něj přesunula jinam.";
    case StoreFault::LookBackOnly:
        return "Firma je otevřena jen ke čtení, ze souboru se stavem z doby, kdy se přesunula jinam. Nic se do něj "
               "nezapisuje; pracujte ve firmě tam, kam se přesunula.";
    case StoreFault::TooLarge:
        return "Číslo je příliš velké, do svého údaje se nevejde. Nic nebylo uloženo.";
    case StoreFault::AccessRefused:
        return "Databázový server nepovolil přístup k datům firmy. Zkontrolujte přístupová práva.";
    // Leaves the switch for the general sentence below, which also serves a number cast to
    // StoreFault that matches no enumerator.
    case StoreFault::Other:
        break;
    }
    return "Databáze ohlásila chybu.";
}

} // namespace

// The detail becomes part of the message, on a line after the explanation.
StoreError::StoreError(StoreFault fault, const QString& detail, SourceLocation where)
    : Error(joinFilled({explanation(fault), detail}, "\n"), static_cast<int>(fault), where)
{}

// The separate ServerSaid type selects this overload; the same words passed as a plain QString
// would land in the message.
StoreError::StoreError(StoreFault fault, const ServerSaid& said, SourceLocation where)
    : Error(explanation(fault), static_cast<int>(fault), where), m_serverSaid(said.text)
{}

} // namespace kolt
