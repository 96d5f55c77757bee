#pragma once

#include "platform/owned.h"

#include <QByteArray>

#include <libxml/tree.h>

namespace kolt {

/// A document of libxml2, for this layer's own use.
using XmlDocument = Owned<xmlDoc, xmlFreeDoc>;

/// The only way in which XML is parsed; see readXml().
XmlDocument parseXml(const QByteArray& bytes);

} // namespace kolt
