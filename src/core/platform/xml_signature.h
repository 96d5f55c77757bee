#pragma once

#include "platform/certificate.h"

namespace kolt {

/// The document, in its own encoding, with an enveloped signature (RSA, SHA-256) as the last child of its root.
QByteArray signXml(const QByteArray& document, const Certificate& certificate);

/// The SOAP envelope with a WS-Security header that signs its body. The envelope has no header yet.
QByteArray signSoapBody(const QByteArray& envelope, const Certificate& certificate);

} // namespace kolt
