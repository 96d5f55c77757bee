/*
 * Signs XML with RSA and SHA-256 through xmlsec, on trees that libxml2 parses and writes back.
 * Both entry points parse the bytes, add one signature and serialize the same tree: one covers a
 * whole document from within, the other puts a security header before a SOAP body and covers that
 * body by its id. They share one signing step, which needs whatever the reference names to be in
 * the tree already.
 */
#include "platform/xml_signature.h"

#include "platform/xml_document.h"

#include <xmlsec/xmlsec.h>

#include <xmlsec/crypto.h>
#include <xmlsec/xmldsig.h>

namespace kolt {

namespace {

constexpr auto envelopedTransform = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";
// This form writes out only the namespaces that an element visibly uses, so the digest of a SOAP
// body does not depend on declarations of the envelope around it.
constexpr auto exclusiveCanonical = "http://www.w3.org/2001/10/xml-exc-c14n#";
constexpr auto wsSecurity = "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-";

/// %1 is what is signed, %2 its transform, %3 the canonical form of the signed information.
constexpr auto signatureTemplate = R"(<Signature xmlns="http://www.w3.org/2000/09/xmldsig#" Id="Signature-1">
<SignedInfo><CanonicalizationMethod Algorithm="%3"/>
<SignatureMethod Algorithm="http://www.w3.org/2001/04/xmldsig-more#rsa-sha256"/>
<Reference URI="%1"><Transforms><Transform Algorithm="%2"/></Transforms>
<DigestMethod Algorithm="http://www.w3.org/2001/04/xmlenc#sha256"/><DigestValue/></Reference></SignedInfo>
<SignatureValue/></Signature>)";

constexpr auto certificateKeyInfo = R"(<KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#">
<X509Data><X509Certificate>%1</X509Certificate></X509Data></KeyInfo>)";

/// In both, %1 is the start of the WS-Security names.
constexpr auto securityHeader = R"(<soap:Header xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/">
<wsse:Security xmlns:wsse="%1wssecurity-secext-1.0.xsd" soap:mustUnderstand="1">
<wsse:BinarySecurityToken xmlns:wsu="%1wssecurity-utility-1.0.xsd" wsu:Id="Token"
 EncodingType="%1soap-message-security-1.0#Base64Binary"
 ValueType="%1x509-token-profile-1.0#X509v3">%2</wsse:BinarySecurityToken></wsse:Security></soap:Header>)";
// "#Token" must stay equal to the wsu:Id in securityHeader; it leads a receiver from the signature
// to the certificate.
constexpr auto tokenKeyInfo = R"(<KeyInfo xmlns="http://www.w3.org/2000/09/xmldsig#">
<wsse:SecurityTokenReference xmlns:wsse="%1wssecurity-secext-1.0.xsd">
<wsse:Reference URI="#Token" ValueType="%1x509-token-profile-1.0#X509v3"/></wsse:SecurityTokenReference></KeyInfo>)";

void require(bool succeeded)
{
    if (!succeeded)
        throw Error("Dokument XML se nepodařilo elektronicky podepsat.");
}

const xmlChar* xmlText(const char* text)
{
    return reinterpret_cast<const xmlChar*>(text);
}

xmlNode* newElement(xmlDoc* document, const QString& markup)
{
    // The parsed markup is freed at the end of this statement, so the result is a deep copy made
    // for the target document. It has no parent yet, and the caller must link it into the tree.
    return xmlDocCopyNode(xmlDocGetRootElement(parseXml(markup.toUtf8()).get()), document, 1);
}

void addSignature(xmlNode* parent, const QString& target, const QString& transform, const QString& keyInfo,
                  const Certificate& certificate)
{
    // Runs once per process; a failed start is remembered, so each later call throws too.
    static const bool started = xmlSecInit() == 0 && xmlSecCryptoAppInit(nullptr) == 0 && xmlSecCryptoInit() == 0;
    require(started);

    const QString markup = QString(signatureTemplate).arg(target, transform, exclusiveCanonical);
    // Linked before signing, because the reference and the enveloped transform are resolved in the
    // tree that holds the signature.
    xmlNode* signature = xmlAddChild(parent, newElement(parent->doc, markup));
    const Owned<xmlSecDSigCtx, xmlSecDSigCtxDestroy> context(xmlSecDSigCtxCreate(nullptr));
    const QByteArray& key = certificate.privateKeyDer();
    // The context owns the key from here and destroys it with itself.
    context->signKey = xmlSecCryptoAppKeyLoadMemory(xmlText(key.constData()), key.size(), xmlSecKeyDataFormatDer,
                                                    nullptr, nullptr, nullptr);
    require(context->signKey && xmlSecDSigCtxSign(context.get(), signature) == 0);
    // Added after signing without spoiling the digest: the enveloped transform leaves out the
    // whole Signature, and in SOAP it lies outside the body.
    xmlAddChild(signature, newElement(parent->doc, keyInfo));
}

void giveSecurityId(xmlNode* element, const char* id)
{
    const QByteArray utility = QByteArray(wsSecurity) + "wssecurity-utility-1.0.xsd";
    xmlNs* space = xmlNewNs(element, xmlText(utility.constData()), xmlText("wsu"));
    // No document type declares the attribute as an id, so it is registered by hand; otherwise
    // "#Body" would find nothing.
    xmlAddID(nullptr, element->doc, xmlText(id), xmlSetNsProp(element, space, xmlText("Id"), xmlText(id)));
}

QByteArray serialize(const XmlDocument& document)
{
    xmlChar* text = nullptr;
    int size = 0;
    // Writes without reindenting, as new whitespace in the signed content would break its digest.
    xmlDocDumpMemory(document.get(), &text, &size);
    require(text);
    const QByteArray bytes(reinterpret_cast<const char*>(text), size);
    xmlFree(text);
    return bytes;
}

} // namespace

QByteArray signXml(const QByteArray& document, const Certificate& certificate)
{
    const XmlDocument parsed = parseXml(document);
    const QString keyInfo = QString(certificateKeyInfo).arg(certificate.der().toBase64());
    addSignature(xmlDocGetRootElement(parsed.get()), "", envelopedTransform, keyInfo, certificate);
    return serialize(parsed);
}

QByteArray signSoapBody(const QByteArray& envelope, const Certificate& certificate)
{
    const XmlDocument parsed = parseXml(envelope);
    // The first child is the body only while the envelope has no header.
    xmlNode* body = xmlFirstElementChild(xmlDocGetRootElement(parsed.get()));
    KOLT_ASSERT(body);
    giveSecurityId(body, "Body");
    const QString markup = QString(securityHeader).arg(wsSecurity, certificate.der().toBase64());
    xmlNode* header = xmlAddPrevSibling(body, newElement(parsed.get(), markup));
    // The header's first child is wsse:Security, so the signature follows the token in it.
    addSignature(xmlFirstElementChild(header), "#Body", exclusiveCanonical, QString(tokenKeyInfo).arg(wsSecurity),
                 certificate);
    return serialize(parsed);
}

} // namespace kolt
