#pragma once

namespace tulva::entry_notes::xml_import {

// A referenced entry note's item's share of a CT-e's freight: the item's part of the note's total
// (percentage) applied to the freight total, rounded to cents with halves to even; 0 when the
// note's total is 0.
double parteFrete(double valorItem, double totalNota, double totalFrete);

} // namespace tulva::entry_notes::xml_import
