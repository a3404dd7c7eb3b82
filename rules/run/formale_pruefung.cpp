/*
 * Walks the data once and decides for each value whether the rules may read it. The field is
 * looked up first, then the place is tested, then the match with the requested fields, and only
 * then the text and the field's format. Outcomes go into the shared state as stored, invalid or
 * unknown, while the melder and the formats write to the sink. For a partial check
 * ermittleRelevanteIdentifier comes first and supplies the set for pruefeFormal. The two counters
 * are meaningful only after that pass.
 */
#include "rules/run/formale_pruefung.h"

#include <algorithm>
#include <stdexcept>

#include "rules/formats/format_definition.h"
#include "rules/meta/meta_funktionen.h"
#include "rules/run/feld_werte_iterator_wrapper.h"
#include "rules/run/struktur_pruefung.h"
#include "rules/values/string_functions.h"

namespace mirdakrules_25_0 {
namespace {

// A value of exactly this length still passes.
constexpr std::size_t MAX_WERTLAENGE = 99999;

// Done once before the walk, so that values are matched against patterns already sorted by field
// name.
MusterJeFeld gruppiereNachFeldname(const std::set<IdentifierImpl>& identifier) {
    MusterJeFeld gruppen;
    for (const IdentifierImpl& id : identifier) {
        gruppen[id.getName()].insert(id);
    }
    return gruppen;
}

}  // namespace

// The state must already hold its data, as a reference to them is bound here. Members are
// initialised in the order of their declaration, where melder_ follows daten_ and fehlerMelden_,
// both of which it uses.
FormalePruefung::FormalePruefung(ValidierungsZustand& zustand, IErgebnis& ergebnis, const ValidierungsModus& modus,
                                 const DarstellungsOptionen& optionen, ValidationLogger& logger)
    : zustand_(zustand),
      meta_(*zustand.getMeta()),
      daten_(*zustand.getDaten()),
      ergebnis_(ergebnis),
      defdatenSteuernummer_(modus.defdatenSteuernummer),
      optionen_(optionen),
      logger_(logger),
      fehlerMelden_(modus.regelart != regelart::HINWEIS),
      rondModus_(meta_.istRondModus()),
      mitDebug_(logger.isDebugEnabled()),
      melder_(daten_, ergebnis, *logger.getLogger(), fehlerMelden_) {
    const std::vector<bool>& erlaubt = meta_.getErlaubteZeichen();
    // Characters beyond the end of the metadata's list stay false and are thus refused: a list of
    // 128 entries forbids the codes 128 to 255. Surplus entries are ignored.
    std::copy_n(erlaubt.begin(), std::min(erlaubt.size(), zeichensatz_.size()), zeichensatz_.begin());
}

std::set<IdentifierImpl> FormalePruefung::ermittleRelevanteIdentifier(const IdentifierMenge& felder) {
    std::set<IdentifierImpl> relevante;
    for (const IIdentifier* id : felder) {
        if (id == nullptr) {
            throw std::invalid_argument("Die Felder einer Teilprüfung dürfen keinen Nullzeiger enthalten."_l9);
        }
        const MetaFeld* feld = findeFeld(id->getName());
        if (feld == nullptr) {
            // Only noted here; the message follows at the end of pruefeFormal.
            zustand_.markiereUnbekannt(*id);
        } else if (pruefeAnzahlIndizes(*id, *feld, melder_)) {
            // Identifiers that are equal after the conversion merge in the set.
            relevante.insert(erzeugeMetaIdentifier(*id, meta_));
        }
    }
    return relevante;
}

void FormalePruefung::pruefeFormal(const std::set<IdentifierImpl>& relevante) {
    if (mitDebug_) {
        logger_.debug("Starte die formale Pruefung");
    }
    const Zeitstempel start = logger_.getZeitstempel();
    const MusterJeFeld muster = gruppiereNachFeldname(relevante);

    FeldWerteIteratorWrapper werte(logger_.getLogger(), daten_.getIterator());
    for (; werte.hatNaechstes(); werte.weiter()) {
        const IIdentifier& id = werte.aktuellesElement();
        const MetaFeld* feld = findeFeld(id.getName());
        // In the condition below, pruefeStruktur has to stand before the match. It raises
        // groessteUsbObergrenze_ also for values that a partial check skips, and it makes sure of
        // the index count before the identifier is converted and compared.
        if (feld == nullptr) {
            zustand_.markiereUnbekannt(id);
        } else if (pruefeStruktur(id, *feld) &&
                   (muster.empty() || passtZuMenge(muster, erzeugeMetaIdentifier(id, meta_)))) {
            pruefeUndSpeichere(id, *feld, werte.aktuellerWert());
        }
    }
    zustand_.uebernehmeWerte();
    zustand_.uebernehmeUngueltige();
    // Waits for the end of the walk, when the names from the data have joined those from
    // ermittleRelevanteIdentifier.
    meldeUnbekannteFelder();
    logger_.logDauer("Die formale Prüfung benötigt "_l9, start);
}

// Remembers the last lookup, including a failed one, so a run of values under one unknown name
// asks the metadata once.
const MetaFeld* FormalePruefung::findeFeld(const std::string& name) {
    if (name != letzterName_) {
        letzterName_ = name;
        letztesFeld_ = meta_.findeFeld(name);
    }
    return letztesFeld_;
}

bool FormalePruefung::pruefeStruktur(const IIdentifier& id, const MetaFeld& feld) {
    // The count must be right first, because the limits are read per level by the positions of the
    // identifier's indices.
    if (!pruefeAnzahlIndizes(id, feld, melder_) || !pruefeIndexGrenzen(id, feld, melder_)) {
        return false;
    }
    // Raised before the sub-area is tested, so a field counts even if this value names a wrong
    // one.
    groessteUsbObergrenze_ = std::max(groessteUsbObergrenze_, feld.getMaxUSB());
    return pruefeUntersachbereich(id, feld, melder_);
}

void FormalePruefung::pruefeUndSpeichere(const IIdentifier& id, const MetaFeld& feld, std::string_view wert) {
    if (mitDebug_) {
        logger_.debug(" Formatpruefung fuer Feld " + daten_.getFeldname(id));
    }
    // Ends the check early: an overlong value is neither searched for line ends nor shown to its
    // format.
    if (wert.size() > MAX_WERTLAENGE) {
        melder_.meldeFormalenFehler(id, formaler_fehler::WERT_ZU_LANG);
        zustand_.markiereUngueltig(id);
        return;
    }

    // From here on the view may point into zeilenPuffer_ and not into the data, which decides
    // below how the value is stored.
    wert = vereinheitlicheZeilenenden(wert);
    const IFormatDefinition& format = *feld.getFormatDefinition();
    const int befund = pruefeWert(wert, id, format);
    if (befund == FORMAL_UNGUELTIG) {
        zustand_.markiereUngueltig(id);
        return;
    }
    // Such a value is stored like a valid one. The count lets CheckCommand tell its report apart
    // from errors that should stop the rules.
    if (befund == FORMAL_TESTWERT) {
        ++anzahlTolerierterBefunde_;
    }

    // Each value is kept as it was given and in its internal form. Where no conversion applies the two are one text:
    // either the data's own, which outlives the run and needs no copy, or the unified line ends in the buffer, which
    // the next value overwrites, so that it must be copied.
    if (!optionen_.istLeer() && format.brauchtKonvertierung(optionen_)) {
        zustand_.setzeWert(feld, id, wert, format.konvertiere(wert, &optionen_, NACH_INTERN, defdatenSteuernummer_));
    } else if (wert.data() == zeilenPuffer_.data()) {
        zustand_.setzeWert(feld, id, wert, wert);
    } else {
        zustand_.setzeWert(feld, id, wert);
    }
}

// Text without a carriage return comes back as the same view, with no copy. Otherwise "a\r\nb"
// shrinks from four characters to three; a lone "\r" stays and is left to the character set test.
std::string_view FormalePruefung::vereinheitlicheZeilenenden(std::string_view wert) {
    if (wert.find('\r') == std::string_view::npos) {
        return wert;
    }
    zeilenPuffer_ = replaceAll(std::string(wert), "\r\n", "\n");
    return zeilenPuffer_;
}

// Text errors come first, so a format is asked only about text that is not empty and passed those
// tests. With reporting switched off the result is the same, only without a message.
int FormalePruefung::pruefeWert(std::string_view wert, const IIdentifier& id, const IFormatDefinition& format) {
    if (const FormalerFehler* fehler = findeTextfehler(wert)) {
        melder_.meldeFormalenFehler(id, *fehler);
        return FORMAL_UNGUELTIG;
    }
    const PruefKontext kontext(wert, &id, &ergebnis_, !fehlerMelden_, &optionen_, defdatenSteuernummer_, &logger_,
                               &daten_, rondModus_);
    return format.check(kontext, &meta_);
}

// Null means no error. The pointers refer to constants and stay valid beyond the call.
const FormalerFehler* FormalePruefung::findeTextfehler(std::string_view wert) const {
    if (wert.empty()) {
        return &formaler_fehler::FELD_LEER;
    }
    if (!istImZeichensatz(wert)) {
        return &formaler_fehler::ZEICHEN_NICHT_IM_ZEICHENSATZ;
    }
    if (beginntMitLeerzeichen(wert)) {
        return &formaler_fehler::FUEHRENDES_BLANK;
    }
    return endetMitLeerzeichen(wert) ? &formaler_fehler::NACHFOLGENDES_BLANK : nullptr;
}

bool FormalePruefung::istImZeichensatz(std::string_view wert) const {
    // The parameter is unsigned because a plain char may be negative: the Latin-9 code 228 would
    // become -28 and index before the array.
    return std::all_of(wert.begin(), wert.end(), [this](unsigned char zeichen) { return zeichensatz_[zeichen]; });
}

void FormalePruefung::meldeUnbekannteFelder() const {
    // One report stands for all places of a name, hence the zeros.
    for (const auto& [name, erster] : zustand_.getUnbekannteFelder()) {
        // Keeps the number of levels, so that a place with the indices (3, 7) is reported as (0,
        // 0).
        const std::vector<int> nullen(erster.getIndizes().size(), 0);
        // A place without a sub-area must keep that mark, since 0 would claim that there is one.
        const int usb = erster.getInstanznummer() == OHNE_UNTERSACHBEREICH ? OHNE_UNTERSACHBEREICH : 0;
        melder_.meldeFormalenFehler(IdentifierImpl(name, nullen, usb), formaler_fehler::FELD_UNBEKANNT);
    }
}

}  // namespace mirdakrules_25_0
