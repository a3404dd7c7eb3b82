/*
 * Builds a form or group from its descriptor and answers keyed queries about it. getWert checks
 * the key, then has a table of readers produce the value from the container's own getters.
 */
#include "rules/meta/meta_container.h"

#include "rules/ids/pfad.h"
#include "rules/meta/abfragen.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_regel.h"

namespace mirdakrules_25_0 {

namespace {

using boost::any;

// Entities are handed out as interface pointers, since an any can only be cast to the exact type
// it holds. A maximum index of 0 becomes an empty value and 5 becomes the long 5, but a missing
// sub-area index field is a null pointer inside a non-empty value.
constexpr Eigenschaft<MetaContainer> EIGENSCHAFTEN[] = {
    {KEY_Name, [](const auto& c) { return any(c.getName()); }},
    {KEY_PfadName, [](const auto& c) { return any(c.getPfadName()); }},
    {KEY_ContainerListe, [](const auto& c) { return alsListe<IMetaContainer>(c.getContainer()); }},
    {KEY_RegelListe, [](const auto& c) { return alsListe<IMetaRegel>(c.getRegeln()); }},
    {KEY_FelderListe, [](const auto& c) { return alsListe<IMetaFeld>(c.getFelder()); }},
    {KEY_MaxIndex, [](const auto& c) { return c.getMaxIndex() == 0 ? any() : any(long{c.getMaxIndex()}); }},
    {KEY_MaxUSB, [](const auto& c) { return c.hatUSB() ? any(long{c.getMaxUSB()}) : any(); }},
    {KEY_USBIndexFeld, [](const auto& c) { return any(static_cast<const IMetaFeld*>(c.getUsbIndexFeld())); }},
};

}  // namespace

// The child lists and the sub-area index field start empty and are filled through the adders and
// the setter. The path of that index field is kept for forms only; a group drops it.
MetaContainer::MetaContainer(const ContainerBeschreibung& beschreibung, const MetaContainer* eltern, int formularIndex)
    : name_(letzterPfadTeil(beschreibung.pfad)),
      pfadName_(beschreibung.pfad),
      eltern_(eltern),
      formularIndex_(formularIndex),
      maxIndex_(beschreibung.maxIndex),
      maxUSB_(beschreibung.maxUSB),
      gleicheKennzahlen_(beschreibung.gleicheKennzahlen),
      usbIndexFeldPfad_(eltern == nullptr ? beschreibung.usbIndexFeldPfad : "") {}

const std::set<std::string>* MetaContainer::getSchluessel() const {
    return &getContainerSchluessel();
}

boost::any MetaContainer::getWert(std::string_view schluessel) const {
    pruefeSchluessel(*this, schluessel);
    // A key that passes the check but has no reader gives an empty value.
    return liesEigenschaft(EIGENSCHAFTEN, *this, schluessel).value_or(any());
}

}  // namespace mirdakrules_25_0
