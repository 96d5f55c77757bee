#pragma once

namespace kolt {

class Catalogue;

/// The performed services and the issued orders, which the company keeps as its predecessor kept them: lists to look
/// at and pick from.
void addKeptJobLists(Catalogue& catalogue);

} // namespace kolt
