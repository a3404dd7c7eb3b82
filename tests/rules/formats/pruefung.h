/*
 * Gives the format tests one object that owns what a check needs and remembers what it reported.
 * Display settings go in as key and value pairs and become the options used by both checks and
 * conversions. A test then passes a format and a value to key, text, intern or anzeige; key runs
 * the check and text builds on key. The public fields can be changed between calls, and the next
 * check picks them up.
 */
#pragma once

// Checks and converts values of the field "F" under one presentation.
//
//     EXPECT_EQ(Pruefung(Angaben{{"DezimalTrenner", "."}}).key(betrag, "1,00"), "zahlHatUngueltigeZeichen");

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "rules/api/daten_impl.h"
#include "rules/formats/darstellungs_optionen.h"
#include "rules/formats/format_definition.h"
#include "rules/log/validation_logger.h"
#include "rules/meta/meta_data_validierung.h"
#include "tests/support/recording_logger.h"
#include "tests/support/recording_sink.h"
#include "tests/support/test_datenart.h"

namespace mirdakrules_25_0::test {

using Angaben = std::vector<std::pair<std::string, std::string>>;

inline DarstellungsInformation information(const Angaben& angaben) {
    DarstellungsInformation info;
    for (const auto& [schluessel, wert] : angaben) {
        info.setWert(schluessel, wert);
    }
    return info;
}

/// Dates in this order with this separator, and "~" between the dates of a range.
inline Angaben datumsAngaben(const std::string& reihenfolge, const std::string& trenner, bool nullenOptional = false) {
    return {{"DatumReihenfolge", reihenfolge},
            {"DatumTrenner", trenner},
            {"DatumBereichTrenner", "~"},
            {"DatumNullenOptional", nullenOptional ? "j" : "n"}};
}

template <class T>
T parameter(const IFormatDefinition& format, std::string_view key) {
    // The cast throws when the stored type differs from T or the value is empty, so a call also
    // tests the type. Tests for an absent parameter therefore ask getWert(...).empty() instead.
    return boost::any_cast<T>(format.getWert(key));
}

struct Pruefung {
    explicit Pruefung(const Angaben& angaben = {}, TestTabellen tabellen = {})
        : datenart(std::move(tabellen)),
          optionen(',', information(angaben), datenart.meta().getJahrFuerDatumsergaenzung()) {}

    // The context points to members of this object and views the caller's text, so both must
    // outlive its use.
    PruefKontext kontext(std::string_view wert) {
        return {wert, &feld, &sink, nurHinweise, &optionen, defdaten, &logger, &daten, rondModus};
    }

    /// The key of the one error reported; empty for a valid value.
    std::string key(const IFormatDefinition& format, std::string_view wert) {
        sink.findings.clear();
        ergebnis = format.check(kontext(wert), &datenart.meta());
        // Each result other than FORMAL_GUELTIG must come with exactly one finding, including
        // FORMAL_TESTWERT. The findings stay until the next call, which lets text read them after
        // key.
        EXPECT_EQ(sink.findings.size(), ergebnis == FORMAL_GUELTIG ? 0U : 1U);
        return sink.findings.empty() ? "" : sink.findings.front().id;
    }

    /// The text of the one error reported; empty for a valid value.
    std::string text(const IFormatDefinition& format, std::string_view wert) {
        return key(format, wert).empty() ? "" : sink.findings.front().text;
    }

    std::string intern(const IFormatDefinition& format, std::string_view wert) const {
        // No tax office data is passed, so a conversion that needs it has to call konvertiere
        // directly.
        return format.konvertiere(wert, &optionen, NACH_INTERN, nullptr);
    }

    std::string anzeige(const IFormatDefinition& format, std::string_view wert) const {
        return format.konvertiere(wert, &optionen, ZUR_ANZEIGE, nullptr);
    }

    // Members are initialised in this order: optionen reads the year from datenart, and logger
    // receives the address of log.
    TestDatenart datenart;
    DarstellungsOptionen optionen;
    IdentifierImpl feld{"F", 1, 1, -2};
    DatenImpl daten;
    RecordingSink sink;
    RecordingLogger log{"error"};
    ValidationLogger logger{&log};
    const IDefdatenSteuernummer* defdaten = nullptr;
    bool nurHinweise = false;
    bool rondModus = false;
    int ergebnis = FORMAL_GUELTIG;
};

}  // namespace mirdakrules_25_0::test
