/*
 * Answers questions about a field by looking it up in the metadata anew on each call, and builds
 * and compares identifiers with the help of those answers. The functions keep no state; the caller
 * hands in the metadata every time. The number of index levels decides how long a new identifier's
 * index list is, and the largest index of a level decides how strictly two identifiers are
 * compared.
 */
#include "rules/meta/meta_funktionen.h"

#include <stdexcept>

#include "rules/formats/format_definition.h"
#include "rules/ids/identifier.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace mirdakrules_25_0 {

// Asks the model directly, where a missing field is a null pointer; `istZahlFormat` turns that
// into false.
const IFormatDefinition* getFormatDefinition(std::string_view name, const IMetaDataValidierung& meta) {
    const MetaFeld* feld = meta.getModell().getFeldNachUniqueName(name);
    return feld == nullptr ? nullptr : feld->getFormatDefinition();
}

bool istZahlFormat(std::string_view name, const IMetaDataValidierung& meta) {
    const IFormatDefinition* format = getFormatDefinition(name, meta);
    return format != nullptr && format->getArt() == FormatArt::Zahl;
}

int getMaxUntersachbereich(std::string_view nameOderPfad, const IMetaDataValidierung& meta) {
    // A leading slash marks a path. The two lookups treat an unknown field differently, so
    // `hatUntersachbereiche` is false for an unknown name but throws for an unknown path.
    return nameOderPfad.starts_with('/') ? meta.getFeld(nameOderPfad).getMaxUSB() : meta.getMaxUSB(nameOderPfad);
}

bool hatUntersachbereiche(std::string_view nameOderPfad, const IMetaDataValidierung& meta) {
    return getMaxUntersachbereich(nameOderPfad, meta) != OHNE_UNTERSACHBEREICH;
}

std::size_t anzahlIndexEbenen(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getFeld(name).getAnzahlEbenen();
}

PfadeUndMaxIndices getIndexEbenen(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getPfadeUndMaxIndices(name);
}

long getMaxIndexDerEbene(std::string_view name, std::size_t ebene, const IMetaDataValidierung& meta) {
    const std::vector<int>& maxIndizes = meta.getFeld(name).getMaxIndizes();
    // The subscript below does no check of its own. With two levels, 0 and 1 are valid and 2
    // throws.
    if (ebene >= maxIndizes.size()) {
        throw std::out_of_range(UNGUELTIGER_INDEX);
    }
    return maxIndizes[ebene];
}

long getMaxIndexDerLetztenEbene(std::string_view name, const IMetaDataValidierung& meta) {
    return meta.getFeld(name).getMaxZeile();
}

std::string getMetaName(std::string_view nameOderPfad, const IMetaDataValidierung& meta) {
    return meta.getUniqueName(nameOderPfad);
}

bool istMetaFeldBekannt(std::string_view nameOderPfad, const IMetaDataValidierung& meta) {
    return meta.istMetaFeld(nameOderPfad);
}

bool hatContainer(const IMetaDataValidierung& meta) {
    return !meta.getUsbIndexFelderNamen().empty();
}

IdentifierImpl erzeugeErstenIdentifier(const IMetaDataValidierung& meta, const std::string& name, int instanznummer,
                                       int erstesIndex) {
    std::vector<int> indizes(anzahlIndexEbenen(name, meta), 1);
    if (indizes.empty()) {
        throw std::out_of_range(UNGUELTIGER_INDEX);
    }
    // Three levels and an `erstesIndex` of 5 give (5, 1, 1).
    indizes.front() = erstesIndex;
    return {name, indizes, instanznummer};
}

IdentifierImpl erzeugeMetaIdentifier(const IIdentifier& feld, const IMetaDataValidierung& meta) {
    return {meta.getUniqueName(feld.getName()), feld.getIndizes(), feld.getInstanznummer()};
}

bool passtZu(const IIdentifier& muster, const IIdentifier& id, const IMetaDataValidierung& meta) {
    const std::vector<int>& soll = muster.getIndizes();
    const std::vector<int>& ist = id.getIndizes();
    // An instance number of 0 in the pattern accepts every instance; the names and the number of
    // levels must be equal.
    if (muster.getName() != id.getName() || soll.size() != ist.size() ||
        (muster.getInstanznummer() != 0 && muster.getInstanznummer() != id.getInstanznummer())) {
        return false;
    }
    for (std::size_t ebene = 0; ebene < soll.size(); ++ebene) {
        // On a level whose largest index is 1, the pattern (3, 1) accepts (3, 0); with a largest
        // index of 5 it does not. The metadata are consulted last, only for this pairing of 1 and
        // 0.
        const bool passt = soll[ebene] == 0 || soll[ebene] == ist[ebene] ||
                           (soll[ebene] == 1 && ist[ebene] == 0 && getMaxIndexDerEbene(id.getName(), ebene, meta) == 1);
        if (!passt) {
            return false;
        }
    }
    return true;
}

}  // namespace mirdakrules_25_0
