#pragma once

#include "company/setting.h"
#include "platform/smtp.h"

namespace kolt {

/// The REST service of the business register.
KOLT_SETTING(cAdresaAres, Code(250), Installation, "https://ares.gov.cz/ekonomicke-subjekty-v-be/rest", "Adresa služby ARES")
/// The SOAP service of the register of VAT payers.
KOLT_SETTING(cAdresaPlatciDph, Code(250), Installation, "https://adisrws.mfcr.cz/adistc/axis2/services/rozhraniCRPDPH.rozhraniCRPDPHSOAP", "Adresa registru plátců DPH")
/// The host of the EU's check of VAT numbers.
KOLT_SETTING(cAdresaVies, Code(250), Installation, "https://ec.europa.eu", "Adresa služby VIES")
/// The SOAP service of the insolvency register.
KOLT_SETTING(cAdresaIsir, Code(250), Installation, "https://isir.justice.cz:8443/isir_cuzk_ws/IsirWsCuzkService", "Adresa insolvenčního rejstříku")

/// The web site of the packaging-recovery scheme, which publishes its list of clients.
KOLT_SETTING(cAdresaEko, Code(250), Installation, "https://www.ekokom.cz", "Adresa webu EKOKOM")

/// The SOAP service that registers sales.
KOLT_SETTING(cAdresaEet, Code(250), Company, "https://prod.eet.cz/eet/services/EETServiceSOAP/v3", "EET: Adresa služby")
/// The PKCS#12 file that signs registered sales.
KOLT_SETTING(cCertifikatEet, Code(250), Company, "", "EET: Soubor s certifikátem")
/// Where text messages are posted; empty when the company has no gateway.
KOLT_SETTING(cAdresaSms, Code(250), Company, "", "Adresa SMS brány")
/// The company's B2B e-shop, which gives its new customers; empty when the company has none.
KOLT_SETTING(cAdresaEshop, Code(250), Company, "", "Adresa e-shopu")

/// The host name of the server for outgoing mail.
KOLT_SETTING(cSmtpServer, Code(100), User, "", "Server odchozí pošty (SMTP)")
/// Its port.
KOLT_SETTING(iSmtpPort, Integer(5), User, 587, "Port serveru odchozí pošty")
/// How the connection is encrypted.
KOLT_SETTING(iSmtpZabezpeceni, Choice<SmtpSecurity>, User, SmtpSecurity::StartTls, "Zabezpečení odchozí pošty (1 = STARTTLS, 2 = TLS, 3 = žádné)")
/// The login name; its password is one of the installation's secrets.
KOLT_SETTING(cSmtpUzivatel, Code(100), User, "", "Přihlašovací jméno k serveru odchozí pošty")
/// A PEM file that vouches for a server whose certificate the system does not know.
KOLT_SETTING(cSmtpAutorita, Code(250), User, "", "Certifikát vlastní autority serveru odchozí pošty")

/// How long a card terminal is waited for, while the customer pays.
KOLT_SETTING(nVrkPtermCekani, Integer(4), Installation, 120, "Čekání na platební terminál (sekund)")

} // namespace kolt
