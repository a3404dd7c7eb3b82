// The fields of the record header, and the entries of the income tax form that enrichment adds.

#include "talv_2015/meta/feld_tabelle.h"

namespace dorv_77_2015 {

// The entries without pflicht() are StNr, ID, IDEhefrau and AbsPlz. AbsPlz has to stay optional
// because its format takes five digits and nothing else: a foreign code goes into AbsOrt instead,
// as the message of ABSENDER_PLZ asks. mit() ties an entry to the parameter set with that format
// number.
void felderVorsatzdat(FeldTabelle& tabelle) {
    // clang-format off
    tabelle.block("/Vorsatzdat/Vorsatzdaten", "", {
        feld("ordNrArt", 'C', 0).mit(Format::ORDNUNGSNUMMER_ART).pflicht().eingefuegt("E"),
        feld("unterfallart", 'O', 0).mit(Format::UNTERFALLART).pflicht().eingefuegt("E"),
        feld("vorgang", 'H', 0).mit(Format::VORGANG).pflicht().eingefuegt("E"),
        feld("Erstelldatum", 'O', 0).mit(Format::ERSTELLDATUM).pflicht().eingefuegt("E"),
        feld("Erstellzeit", 'O', 0).mit(Format::ERSTELLZEIT).pflicht().eingefuegt("E"),
        feld("StNr", 'A', 0).eingefuegt("E"),
        feld("ID", 'I', 0).eingefuegt("E"),
        feld("IDEhefrau", 'I', 0).eingefuegt("E"),
        feld("Zeitraum", 'O', 0).mit(Format::ZEITRAUM).pflicht().eingefuegt("E"),
        feld("AbsName", 'C', 0).mit(Format::TEXT_45).pflicht().eingefuegt("E"),
        feld("AbsStr", 'C', 0).mit(Format::TEXT_30).pflicht().eingefuegt("E"),
        feld("AbsPlz", 'O', 0).mit(Format::ABSENDER_PLZ).eingefuegt("E"),
        feld("AbsOrt", 'C', 0).mit(Format::TEXT_29).pflicht().eingefuegt("E"),
    });
    // clang-format on
}

// These entries have neither a format nor pflicht(). They carry the mark J where the record header
// carries E, and the last one has the type Y where the others have C, so the rows are not
// interchangeable.
void felderESt1A(FeldTabelle& tabelle) {
    // clang-format off
    tabelle.block("/ESt1A/Allgemeine_Angaben", "", {
        feld("0100070", 'C', 0).eingefuegt("J"),
        feld("0100071", 'C', 0).eingefuegt("J"),
        feld("0100072", 'C', 0).eingefuegt("J"),
        feld("0100073", 'C', 0).eingefuegt("J"),
        feld("0100074", 'C', 0).eingefuegt("J"),
        feld("0100075", 'C', 0).eingefuegt("J"),
        feld("0100076", 'Y', 0).eingefuegt("J"),
    });
    // clang-format on
}

}  // namespace dorv_77_2015
