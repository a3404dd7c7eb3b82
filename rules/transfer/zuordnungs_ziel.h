#pragma once

// The targets of a fill-in mapping: the fields that receive a value, and how it is converted for them.
//
//     const ZuordnungsZiel ZIELE[] = {{parseIdentifierListe("Summe[1,1]"), TypisierterWert(RUNDEN), false, false}, {}};
//     const ZuordnungsZielListe liste(ZIELE, false);

#include <string>
#include <utility>
#include <vector>

#include "rules/api/typisierter_wert.h"
#include "rules/transfer/identifier_liste.h"

namespace mirdakrules_25_0 {

class IMetaDatenartVZApp;

class ZuordnungsZiel {
public:
    /// The record that ends a table.
    ZuordnungsZiel() = default;
    /// The first of `zielFelder` decides the notation. With `leerBeiFehler`, a value that cannot be transformed gives
    /// an empty text in place of the std::runtime_error.
    ZuordnungsZiel(IdentifierListe zielFelder, TypisierterWert konvertierung, bool negativeWerteAufNull,
                   bool leerBeiFehler)
        : zielFelder_(std::move(zielFelder)),
          konvertierung_(std::move(konvertierung)),
          gueltig_(true),
          negativeWerteAufNull_(negativeWerteAufNull),
          leerBeiFehler_(leerBeiFehler) {}

    const IdentifierListe& getZielFelder() const { return zielFelder_; }
    bool istGueltig() const { return gueltig_; }

    /// `wert` is in the notation of the first of `quellFelder`; an empty one and "null" stay as they are. With
    /// `nurKuerzen` it is cut to the target's length, and neither transformed nor checked. An unknown field always
    /// throws std::runtime_error.
    std::string konvertiereWert(const IdentifierListe& quellFelder, const IMetaDatenartVZApp& quellMeta,
                                const IMetaDatenartVZApp& zielMeta, const std::string& wert, bool nurKuerzen) const;

private:
    IdentifierListe zielFelder_;
    TypisierterWert konvertierung_{NONE};
    bool gueltig_ = false;
    bool negativeWerteAufNull_ = false;
    bool leerBeiFehler_ = false;
};

/// The targets of one source group in one variant of a mapping.
struct ZuordnungsZielListe {
    /// Copies the table up to its end record; null is the empty table.
    ZuordnungsZielListe(const ZuordnungsZiel* tabelle, bool benutzerEntscheidet);

    std::vector<ZuordnungsZiel> ziele;
    bool benutzerEntscheidet;
};

}  // namespace mirdakrules_25_0
