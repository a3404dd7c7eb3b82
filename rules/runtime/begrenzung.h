#pragma once

// Narrows the box of a field reference to what the data of a run hold, and tells what a partial check covers.
// Each narrowing answers whether it cut anything off.

#include <cstddef>
#include <string>

#include "rules/ids/index_bereich.h"
#include "rules/run/validierungs_zustand.h"

namespace mirdakrules_25_0 {

bool begrenzeUsb(IndexBereich& bereich, const ValidierungsZustand& zustand);
bool begrenzeZeilen(IndexBereich& bereich, const ValidierungsZustand& zustand);
/// The positions from `von` up to, but not including, `bis` that the filter leaves open.
bool begrenzeEbenen(IndexBereich& bereich, const ValidierungsZustand& zustand, const IndexFilter& filter,
                    std::size_t von, std::size_t bis);
/// The rows and the positions from `ab` on, as far as the filter leaves them open.
bool begrenzeOffeneEbenen(IndexBereich& bereich, const ValidierungsZustand& zustand, const IndexFilter& filter,
                          std::size_t ab);
void setzeVerzeichnisWennZuGross(IndexBereich& bereich, const ValidierungsZustand& zustand);
void setzeVerzeichnisWennZuGross(IndexBereich& bereich, const IndexVerzeichnis* verzeichnis);

bool istTeilpruefungsFeld(const IIdentifier& id, const ValidierungsZustand& zustand);
bool istAuswertbarUndRelevant(const IIdentifier& id, const ValidierungsZustand& zustand);
/// Whether the partial check fails to cover the whole box of the field.
bool liegtAusserhalbTeilpruefung(const std::string& name, const IndexBereich& bereich,
                                 const ValidierungsZustand& zustand);

}  // namespace mirdakrules_25_0
