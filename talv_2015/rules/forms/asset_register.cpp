// The asset register. The form AVTALV of the business and the form AVSE of each participant are laid out alike and
// have the same rules, so each rule is written once, with both of its ids.

#include "talv_2015/rules/forms/asset_register_section.h"
#include "talv_2015/rules/forms/forms.h"
#include "talv_2015/rules/language/section.h"

namespace dorv_77_2015 {
namespace {

// Asks that the closing value be the opening value less the release, as for a pool of an earlier
// year: 300,00 at the start and 60,00 released must leave 240,00. The pools of 2012, 2013 and 2014
// use it. The pool of 2011 has its own rule because its release has to equal the whole opening
// value, and the pool of 2015 is balanced like a category because it has rows and additions.
Requirement poolBalance(const Pool& pool) {
    return balance(pool.closing, amount(pool.opening) - amount(pool.release));
}

// clang-format off
void addRowLabels(const RegisterSection& rule, const AssetRegister& a) {
    // One rule for each of the thirteen categories that are listed row by row. The messages ask
    // for the group or name of the asset on each row. The second id is the first plus 50000, here
    // and in the other functions that take a RegisterSection.
    rule.rowsLabelled(606500, 656500, a.land)
        .says("Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Grund und Boden\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    rule.rowsLabelled(606501, 656501, a.buildings)
        .says("Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Gebäude\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    rule.rowsLabelled(606502, 656502, a.landRights)
        .says("Bei der Einzelaufstellung bei \"Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte)\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    // The study at home is two categories, the share of the land and the part of the building.
    // They have to stay apart because only the building part has a depreciation column, and
    // addBookValues balances the two by different formulas.
    rule.rowsLabelled(606503, 656503, a.homeOfficeLand)
        .says("Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Anteil Grund und Boden\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    rule.rowsLabelled(606504, 656504, a.homeOffice)
        .says("Bei der Einzelaufstellung bei \"Häusliches Arbeitszimmer: Gebäudeteil\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    // The ids skip 606505, 606506 and 606511 in this list, so the position of a rule does not give
    // its id.
    rule.rowsLabelled(606507, 656507, a.vehicles)
        .says("Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Kraftfahrzeuge\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    rule.rowsLabelled(606508, 656508, a.officeEquipment)
        .says("Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Büroausstattung\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    rule.rowsLabelled(606509, 656509, a.otherMovables)
        .says("Bei der Einzelaufstellung bei \"Bewegliche Wirtschaftsgüter: Andere\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    // This text and the one for the other financial assets are plain ASCII and go without _l9; the
    // suffix is on the texts that hold umlauts or other characters beyond ASCII.
    rule.rowsLabelled(606510, 656510, a.shares)
        .says("Bei der Einzelaufstellung bei \"Finanzanlagen: Anteile an Unternehmen\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.");
    rule.rowsLabelled(606512, 656512, a.otherFinancials)
        .says("Bei der Einzelaufstellung bei \"Finanzanlagen: Andere\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben.");
    rule.rowsLabelled(606513, 656513, a.currentAssets)
        .says("Bei der Einzelaufstellung bei \"Umlaufvermögen\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
    // Of the pools, the one for the current year alone is labelled row by row. The older pools
    // appear further down as single amounts and get no label rule. The text asks for the name of
    // the pool, not for the group or name of an asset.
    rule.rowsLabelled(606514, 656514, a.pool2015)
        .says("Bei der Einzelaufstellung zu Sammelposten des lfd. Jahres ist jeweils die Bezeichnung für den einzelnen Sammelposten anzugeben."_l9);
    rule.rowsLabelled(606515, 656515, a.intangibles)
        .says("Bei der Einzelaufstellung bei \"Immaterielle Wirtschaftsgüter\" ist jeweils die Gruppe/Bezeichnung des Wirtschaftsguts anzugeben."_l9);
}

// Checks that a total is there where single values are declared, one rule for each category and
// column. Whether the total is right is another matter: rows of 100,00, 200,00 and 300,00 without
// a total belong here, while the same rows with a total of 500,00 are a case for addSums. The two
// functions cover the same 72 columns, so a column added to one has to be added to the other, with
// ids of its own.
void addTotalsGiven(const RegisterSection& rule, const AssetRegister& a) {
    // Land has five columns and none for depreciation, which agrees with its balance in
    // addBookValues: opening value plus additions less disposals. This first id lies outside the
    // run that starts with 606700 on the next rule.
    rule.totalGiven(607700, 657700, a.land.cost)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe wurde jedoch nicht angegeben."_l9);
    // From here to the home office the ids run on in steps: after an id that ends in 0 comes one
    // that ends in 7, so 606700 is followed by 606707 and 606710 by 606717. The numbers between,
    // such as 606701 to 606706, have no rule in this function.
    rule.totalGiven(606700, 656700, a.land.opening)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606707, 656707, a.land.additions)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606708, 656708, a.land.disposals)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606709, 656709, a.land.closing)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // Buildings have the five columns of land and a sixth for depreciation. The message of 608010
    // leaves the cost out of the balance, so the cost is checked for its presence and its sum but
    // not against the other columns.
    rule.totalGiven(606710, 656710, a.buildings.cost)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606717, 656717, a.buildings.opening)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606718, 656718, a.buildings.additions)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    // By the messages of 606951 and 606952 this total is one of the two parts of the depreciation
    // for real estate; the other is that of landRights. A total missing here is therefore missing
    // as a part of that grand total too.
    rule.totalGiven(606719, 656719, a.buildings.depreciation)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606720, 656720, a.buildings.disposals)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606727, 656727, a.buildings.closing)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // The same six columns as for buildings. Opening value, additions, depreciation and disposals
    // all enter the balance 608015, so their totals have to be declared before the closing total
    // can be worked out from them.
    rule.totalGiven(606728, 656728, a.landRights.cost)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606729, 656729, a.landRights.opening)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606730, 656730, a.landRights.additions)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606737, 656737, a.landRights.depreciation)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606738, 656738, a.landRights.disposals)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606739, 656739, a.landRights.closing)
        .says("Bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // The land share of the study follows the pattern of land, with five columns and no
    // depreciation. Its columns are its own, so a total declared for land does not answer for one
    // that is missing here.
    rule.totalGiven(606740, 656740, a.homeOfficeLand.cost)
        .says("Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606747, 656747, a.homeOfficeLand.opening)
        .says("Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606748, 656748, a.homeOfficeLand.additions)
        .says("Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606749, 656749, a.homeOfficeLand.disposals)
        .says("Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606750, 656750, a.homeOfficeLand.closing)
        .says("Bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    rule.totalGiven(606757, 656757, a.homeOffice.cost)
        .says("Bei häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606758, 656758, a.homeOffice.opening)
        .says("Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606759, 656759, a.homeOffice.additions)
        .says("Bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    // This depreciation is not named among the parts of the grand total for real estate: the
    // messages of 606951 and 606952 speak of buildings and other rights alone. It therefore has no
    // counterpart in addGrandTotalsAndPools.
    rule.totalGiven(606760, 656760, a.homeOffice.depreciation)
        .says("Bei häusliches Arbeitszimmer: Gebäudeteil: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606767, 656767, a.homeOffice.disposals)
        .says("Bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606768, 656768, a.homeOffice.closing)
        .says("Bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // The ids of the intangible assets interleave with those of their sums: the odd ones from
    // 607861 to 607871 ask here for the total, and the even ones from 607862 to 607872 check it in
    // addSums. The block stands before the vehicles here but comes last there, which matters
    // because the rules are added in the written order.
    rule.totalGiven(607861, 657861, a.intangibles.cost)
        .says("Bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewerte wurden Einzelwerte erklärt, die Summe der Anschaffungs-/Herstellungskosten/Einlagewerte wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(607863, 657863, a.intangibles.opening)
        .says("Bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(607865, 657865, a.intangibles.additions)
        .says("Bei Immaterielle Wirtschaftsgüter: Zugänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(607867, 657867, a.intangibles.depreciation)
        .says("Bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(607869, 657869, a.intangibles.disposals)
        .says("Bei Immaterielle Wirtschaftsgüter: Abgänge wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(607871, 657871, a.intangibles.closing)
        .says("Bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe der Einzelwerte wurde jedoch nicht angegeben."_l9);

    // Vehicles, office equipment and other movables have the widest layout, seven columns, with
    // special depreciation beside the ordinary one. The three blocks list the columns in the same
    // order, so each id is seven more than that of the same column in the block before: the cost
    // has 606871, 606878 and 606885.
    rule.totalGiven(606871, 656871, a.vehicles.cost)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606872, 656872, a.vehicles.opening)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606873, 656873, a.vehicles.additions)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    // Special depreciation under § 7g Abs. 5 and 6 has a total of its own, apart from the ordinary
    // depreciation in the next rule. Both are taken off the book value in addBookValues, and each
    // goes into a different grand total for the movables.
    rule.totalGiven(606874, 656874, a.vehicles.specialDepreciation)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Abs. 5 und 6) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606875, 656875, a.vehicles.depreciation)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606876, 656876, a.vehicles.disposals)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606877, 656877, a.vehicles.closing)
        .says("Bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // Office equipment is a part in both grand totals for the movables, together with vehicles and
    // other movables; see 606955 and 606957.
    rule.totalGiven(606878, 656878, a.officeEquipment.cost)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606879, 656879, a.officeEquipment.opening)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606880, 656880, a.officeEquipment.additions)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606881, 656881, a.officeEquipment.specialDepreciation)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Abs. 5 und 6) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606882, 656882, a.officeEquipment.depreciation)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: AfA/Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606883, 656883, a.officeEquipment.disposals)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606884, 656884, a.officeEquipment.closing)
        .says("Bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    rule.totalGiven(606885, 656885, a.otherMovables.cost)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606886, 656886, a.otherMovables.opening)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606887, 656887, a.otherMovables.additions)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606888, 656888, a.otherMovables.specialDepreciation)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung wurden Einzelwerte erklärt, die Summe (Sonderabschreibung nach § 7g Abs. 5 und 6) wurde jedoch nicht angegeben."_l9);
    // The texts differ in small ways from block to block: the slash has blanks around it here but
    // not in the rule for vehicles. A text put together from the category and the column would not
    // come out the same.
    rule.totalGiven(606889, 656889, a.otherMovables.depreciation)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606890, 656890, a.otherMovables.disposals)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606891, 656891, a.otherMovables.closing)
        .says("Bei bewegliche Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // The pool of the current year has neither an opening value nor disposals here, just
    // additions, depreciation and the closing value. These three totals are what 608067 works
    // with: 1000,00 added and 200,00 released leave 800,00.
    rule.totalGiven(606901, 656901, a.pool2015.additions)
        .says("Bei Sammelposten zum laufenden Jahr: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606902, 656902, a.pool2015.depreciation)
        .says("Bei Sammelposten zum laufenden Jahr: AfA / Auflösungsbetrag wurden Einzelwerte erklärt, die Summe (AfA/Auflösungsbetrag) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606903, 656903, a.pool2015.closing)
        .says("Bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    rule.totalGiven(606911, 656911, a.shares.cost)
        .says("Bei Finanzanlagen: Anteile an Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606912, 656912, a.shares.opening)
        .says("Bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606913, 656913, a.shares.additions)
        .says("Bei Finanzanlagen: Anteile an Unternehmen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    // On the main form the total for the disposals of shares counts once more: going by its
    // message, rule 600649 starts from it and asks for an entry that corrects the profit.
    rule.totalGiven(606914, 656914, a.shares.disposals)
        .says("Bei Finanzanlagen: Anteile an Unternehmen: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606915, 656915, a.shares.closing)
        .says("Bei Finanzanlagen: Anteile an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // Shares and the other financial assets have the same five columns in the same order, with ids
    // 20 apart: 606911 to 606915 and 606931 to 606935.
    rule.totalGiven(606931, 656931, a.otherFinancials.cost)
        .says("Bei Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606932, 656932, a.otherFinancials.opening)
        .says("Bei Finanzanlagen: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert zu Beginn des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606933, 656933, a.otherFinancials.additions)
        .says("Bei Finanzanlagen: Andere: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606934, 656934, a.otherFinancials.disposals)
        .says("Bei Finanzanlagen: Andere: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606935, 656935, a.otherFinancials.closing)
        .says("Bei Finanzanlagen: Andere: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);

    // Current assets have no opening value. Its place in the balance is taken by the cost, as the
    // message of 608080 shows, so the total for the cost is needed here for more than its own
    // check.
    rule.totalGiven(606941, 656941, a.currentAssets.cost)
        .says("Bei Umlaufvermögen: Anschaffungs-/Herstellungskosten/Einlagewert wurden Einzelwerte erklärt, die Summe (Anschaffungs-/Herstellungskosten/Einlagewert) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606942, 656942, a.currentAssets.additions)
        .says("Bei Umlaufvermögen: Zugänge wurden Einzelwerte erklärt, die Summe (Zugänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606943, 656943, a.currentAssets.disposals)
        .says("Bei Umlaufvermögen: Abgänge wurden Einzelwerte erklärt, die Summe (Abgänge) wurde jedoch nicht angegeben."_l9);
    rule.totalGiven(606944, 656944, a.currentAssets.closing)
        .says("Bei Umlaufvermögen: Buchwert am Ende des Gewinnermittlungszeitraums wurden Einzelwerte erklärt, die Summe (Buchwert am Ende des Gewinnermittlungszeitraums) wurde jedoch nicht angegeben."_l9);
}

// Covers two subjects that addRegister places under the path for missing totals. First come the
// grand totals over several categories, each with a pair of rules for both directions: parts
// without a total, and a total without parts. Then come pools of earlier years, where amounts of
// the pool are compared with each other and no rows are involved. Whether the grand totals are
// right in amount is left to 607834, 607837 and 607840 in addSums.
void addGrandTotalsAndPools(const RegisterSection& rule, const AssetRegister& a) {
    // Read needs() as: where the first is declared, the second must be declared too. Going by the
    // message, one part is enough to call for the total, so depreciation for buildings alone
    // already makes the grand total necessary.
    rule(606951, 656951).on(a.realEstateDepreciation)
        .checks(needs(a.realEstateDepreciations(), a.realEstateDepreciation))
        .says("Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe AfA/Auflösungsbetrag für Gebäude und/oder die Summe AfA/Auflösungsbetrag für Andere (z.B. grundstücksgleiche Rechte) angegeben, die Summe aller AfA Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte wurde jedoch nicht erklärt."_l9);
    // The other direction: a grand total with neither part is reported, and one part, buildings or
    // other rights, is enough to satisfy the rule. It reports on the same field as 606951, yet the
    // two cannot both apply, as one needs the total to be missing and the other needs it to be
    // there.
    rule(606952, 656952).on(a.realEstateDepreciation)
        .checks(needs(a.realEstateDepreciation, a.realEstateDepreciations()))
        .says("Bei Grundstücke und grundstücksgleiche Rechte wurde die Summe aller AfA Beträge/Auflösungsbeträge bei Grundstücke und grundstücksgleiche Rechte angegeben, es wurde jedoch weder die Summe AfA/Auflösungsbetrag für Gebäude noch die Summe AfA/Auflösungsbetrag für Andere erklärt."_l9);
    // Three parts here: vehicles, office equipment and other movables. Special depreciation of
    // 500,00 on office equipment alone still calls for the total, even though the two amounts are
    // then the same.
    rule(606955, 656955).on(a.movablesSpecialDepreciation)
        .checks(needs(a.movablesSpecialDepreciations(), a.movablesSpecialDepreciation))
        .says("Bei beweglichen Wirtschaftsgütern wurde die Sonderabschreibung für Kraftfahrzeuge und/oder die Sonderabschreibung für Büroausstattung und/oder die Sonderabschreibung für andere bewegliche Wirtschaftsgüter angegeben, die Summe Sonderabschreibung nach § 7g Abs. 5 und 6 EStG wurde jedoch nicht erklärt."_l9);
    // needs() takes a group of fields on either side. By the messages, a group in first place
    // counts as declared with one of its fields, and a group in second place is satisfied by one
    // of them.
    rule(606956, 656956).on(a.movablesSpecialDepreciation)
        .checks(needs(a.movablesSpecialDepreciation, a.movablesSpecialDepreciations()))
        .says("Bei beweglichen Wirtschaftsgütern wurde die Summe Sonderabschreibung nach § 7g Abs. 5 und 6 EStG angegeben, es wurde jedoch weder Sonderabschreibung für Kraftfahrzeuge noch Sonderabschreibung für Büroausstattung noch Sonderabschreibung für andere bewegliche Wirtschaftsgüter erklärt."_l9);
    // Ordinary depreciation gets the same pair of rules as special depreciation but has a grand
    // total of its own. A total declared for one kind does not answer for the other, since 606955
    // and 606957 look at different fields.
    rule(606957, 656957).on(a.movablesDepreciation).checks(needs(a.movablesDepreciations(), a.movablesDepreciation))
        .says("Bei beweglichen Wirtschaftsgütern wurde die AfA/der Auflösungsbetrag für Kraftfahrzeuge und/oder die AfA/der Auflösungsbetrag für Büroausstattung und/oder die AfA/der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben, die Summe AfA/Auflösungsbetrag wurde jedoch nicht erklärt."_l9);
    rule(606958, 656958).on(a.movablesDepreciation).checks(needs(a.movablesDepreciation, a.movablesDepreciations()))
        .says("Bei beweglichen Wirtschaftsgütern wurde die Summe AfA/Auflösungsbetrag angegeben, es wurde jedoch weder die AfA/der Auflösungsbetrag für Kraftfahrzeuge noch die AfA/der Auflösungsbetrag für Büroausstattung noch die AfA/der Auflösungsbetrag für andere bewegliche Wirtschaftsgüter angegeben."_l9);
    // For a pool of 1000,00 formed in 2013 and released by a fifth a year, 2015 starts with
    // 600,00, releases 200,00 and ends with 400,00. The rule checks the subtraction only and not
    // that the release is a fifth.
    rule(608071, 658071).on(a.pool2013.closing).checks(poolBalance(a.pool2013))
        .says("Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Absatz 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."_l9);
    // Reports on the opening value, unlike its sisters.
    rule(606836, 656836).on(a.pool2012.opening).checks(poolBalance(a.pool2012))
        .says("Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."_l9);
    // The pool of 2011 is in its fifth and last year in 2015, so all that is left of it must be
    // released: an opening value of 200,00 calls for a release of 200,00. That is why the release
    // is compared with the opening value directly and poolBalance() is not used.
    rule(606959, 656959).on(a.pool2011.opening).checks(balance(a.pool2011.release, amount(a.pool2011.opening)))
        .says("Der eingetragene Auflösungsbetrag für den Sammelposten nach § 6 Absatz 2a EStG weicht vom Buchwert zu Beginn des Gewinnermittlungszeitraums ab, obwohl der fünfjährige Auflösungszeitraum abgelaufen ist."_l9);
    // The sum of the releases is compared here and not in addSums. Releases of 200,00 and 150,00
    // call for 350,00 if no other is declared. poolReleases() takes the fields from the layout, so
    // one line serves both forms.
    rule(606960, 656960).on(a.poolsRelease).checks(balance(a.poolsRelease, sum(a.poolReleases())))
        .says("Die eingetragene Summe der Auflösungsbeträge nach § 6 Absatz 2a EStG weicht vom rechnerisch ermittelten Wert ab."_l9);
}

// Compares each declared total with the sum of its rows, for the columns that addTotalsGiven asks
// for. Rows of 100,00, 200,00 and 300,00 call for 600,00. The grand totals near the end go through
// total() and sum() instead, as they add up totals and not rows. Apart from the pool and the
// intangible assets, the blocks list the cost behind the closing value, so the two functions
// cannot be matched line by line.
void addSums(const RegisterSection& rule, const AssetRegister& a) {
    // In the blocks from land to the home office the last digit of the id goes with the column: 2
    // is the opening value, 3 the additions, 5 the disposals, 6 the closing value, 7 the cost and
    // 8 the depreciation. Land and the land share of the study have no 8.
    rule.totalAddsUp(607702, 657702, a.land.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607703, 657703, a.land.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607705, 657705, a.land.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607706, 657706, a.land.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607707, 657707, a.land.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // A right sum says nothing about the book value: each column for buildings may add up while
    // the closing value does not follow from the others. That second question is left to
    // addBookValues, which is called after this function.
    rule.totalAddsUp(607712, 657712, a.buildings.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607713, 657713, a.buildings.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607715, 657715, a.buildings.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607716, 657716, a.buildings.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607717, 657717, a.buildings.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);
    // The total that is compared with its rows here is in turn a part in 607840. A wrong total for
    // buildings can therefore show up twice, once against its rows and once in the grand total.
    rule.totalAddsUp(607718, 657718, a.buildings.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Gebäude: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // Each total is compared with the rows of its own category. A row that stands under buildings
    // but was counted in the total for other rights is therefore found in both blocks.
    rule.totalAddsUp(607722, 657722, a.landRights.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607723, 657723, a.landRights.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607725, 657725, a.landRights.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607726, 657726, a.landRights.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607727, 657727, a.landRights.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607728, 657728, a.landRights.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Grundstücke und grundstücksgleiche Rechte: Andere (z.B. grundstücksgleiche Rechte): AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // The study has its own totals for the land share, so its rows must not be counted in the
    // totals for land above.
    rule.totalAddsUp(607732, 657732, a.homeOfficeLand.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607733, 657733, a.homeOfficeLand.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607735, 657735, a.homeOfficeLand.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607736, 657736, a.homeOfficeLand.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607737, 657737, a.homeOfficeLand.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Anteil Grund und Boden: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);

    rule.totalAddsUp(607742, 657742, a.homeOffice.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607743, 657743, a.homeOffice.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607745, 657745, a.homeOffice.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607746, 657746, a.homeOffice.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei häusliches Arbeitszimmer: Gebäudeteil: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    // This text and the next begin the name of the category with a capital letter, the four before
    // them with a small one. They are separate literals and not built from a shared name, so each
    // keeps its own spelling.
    rule.totalAddsUp(607747, 657747, a.homeOffice.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: Gebäudeteil: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607748, 657748, a.homeOffice.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Häusliches Arbeitszimmer: Gebäudeteil: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // For the movables the endings shift to make room for special depreciation: 4 is special
    // depreciation, 6 the disposals, 7 the closing value, 8 the cost and 9 the depreciation. An id
    // carried over from the blocks above by its ending would hit another column.
    rule.totalAddsUp(607772, 657772, a.vehicles.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607773, 657773, a.vehicles.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    // A part of the grand total in 607834. Rows of 300,00 and 200,00 give 500,00 for the vehicles;
    // with 100,00 for office equipment and nothing for other movables the grand total must be
    // 600,00.
    rule.totalAddsUp(607774, 657774, a.vehicles.specialDepreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Sonderabschreibung nach § 7g Abs. 5 und 6 stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607776, 657776, a.vehicles.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607777, 657777, a.vehicles.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607778, 657778, a.vehicles.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607779, 657779, a.vehicles.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Kraftfahrzeuge: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // These ids are those of the vehicles plus 10, and other movables follow with another 10, so
    // within the three blocks a column can be found by counting. In addTotalsGiven the same blocks
    // are 7 apart.
    rule.totalAddsUp(607782, 657782, a.officeEquipment.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607783, 657783, a.officeEquipment.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607784, 657784, a.officeEquipment.specialDepreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Sonderabschreibung nach § 7g Abs. 5 und 6 stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607786, 657786, a.officeEquipment.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607787, 657787, a.officeEquipment.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607788, 657788, a.officeEquipment.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607789, 657789, a.officeEquipment.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Büroausstattung: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_l9);

    rule.totalAddsUp(607792, 657792, a.otherMovables.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607793, 657793, a.otherMovables.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607794, 657794, a.otherMovables.specialDepreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Sonderabschreibung nach § 7g Abs. 5 und 6 stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607796, 657796, a.otherMovables.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607797, 657797, a.otherMovables.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607798, 657798, a.otherMovables.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);
    // The last of the three parts of 607837. The totals of vehicles, office equipment and other
    // movables are compared with their rows first, so a difference reported by 607837 alone points
    // to the grand total itself.
    rule.totalAddsUp(607799, 657799, a.otherMovables.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei bewegliche Wirtschaftsgüter: Andere: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // The endings for shares are their own: 4 is the disposals and 5 the closing value, while
    // 607806 has no rule and 607807 is the cost.
    rule.totalAddsUp(607802, 657802, a.shares.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607803, 657803, a.shares.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607804, 657804, a.shares.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607805, 657805, a.shares.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607807, 657807, a.shares.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Anteile an Unternehmen: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // The pool of 2015 stands here in the order of the ids, between the shares and the other
    // financial assets. It is the one pool whose rows are added up; the earlier pools are compared
    // in addGrandTotalsAndPools and by 608068.
    rule.totalAddsUp(607808, 657808, a.pool2015.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."_l9);
    rule.totalAddsUp(607809, 657809, a.pool2015.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: AfA-/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA-/Auflösungsbetrag) überein."_l9);
    rule.totalAddsUp(607810, 657810, a.pool2015.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Sammelposten zum laufenden Jahr: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am Ende des Gewinnermittlungszeitraums) überein."_l9);

    // The five ids are consecutive here and the cost has 607816, whereas the shares leave a gap
    // before it.
    rule.totalAddsUp(607812, 657812, a.otherFinancials.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607813, 657813, a.otherFinancials.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607814, 657814, a.otherFinancials.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607815, 657815, a.otherFinancials.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607816, 657816, a.otherFinancials.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Finanzanlagen: Andere: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // Without an opening value the block starts with the additions. The total for the cost at its
    // end is where the balance 608080 begins, so an error in it carries over to the book value.
    rule.totalAddsUp(607822, 657822, a.currentAssets.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Zugänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607823, 657823, a.currentAssets.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Abgänge stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607824, 657824, a.currentAssets.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert überein."_l9);
    rule.totalAddsUp(607825, 657825, a.currentAssets.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Umlaufvermögen: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert überein."_l9);

    // Adds the totals of three categories, not their rows. The grand totals in this function use
    // total(), while the sum of the pool releases in 606960 uses balance(); these are two
    // different requirements, so exchanging one for the other is a change to the rule.
    rule(607834, 657834).on(a.movablesSpecialDepreciation)
        .checks(total(a.movablesSpecialDepreciation, sum(a.movablesSpecialDepreciations())))
        .says("Die eingetragene Summe der Sonderabschreibungen nach § 7g Abs. 5 und 6 EStG stimmt nicht mit der sich rechnerisch anhand der erklärten Sonderabschreibungen ergebenden Summe überein."_l9);
    // Only the ordinary depreciation enters here: a special depreciation of 1000,00 and a
    // depreciation of 4000,00 for vehicles go to 607834 and 607837 separately and are not added
    // together.
    rule(607837, 657837).on(a.movablesDepreciation)
        .checks(total(a.movablesDepreciation, sum(a.movablesDepreciations())))
        .says("Die eingetragene Summe der AfA-/Auflösungsbeträge für bewegliche Wirtschaftsgüter stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein."_l9);
    // Two parts, buildings and other rights: 3000,00 and 500,00 call for 3500,00. The message of
    // 606951 names the same two, so the depreciation of the home office stays outside.
    rule(607840, 657840).on(a.realEstateDepreciation)
        .checks(total(a.realEstateDepreciation, sum(a.realEstateDepreciations())))
        .says("Die eingetragene Summe der AfA-/Auflösungsbeträge für Grundstücke sowie Gebäude und grundstücksgleiche Rechte stimmt nicht mit der sich rechnerisch anhand der erklärten AfA-/Auflösungsbeträge ergebenden Summe überein."_l9);

    // The intangible assets come after the grand totals, in the order of their ids, and start with
    // the cost, unlike the blocks above. Their messages repeat the name of the total in brackets,
    // as those for the pool of 2015 do.
    rule.totalAddsUp(607862, 657862, a.intangibles.cost)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Anschaffungs-/Herstellungskosten/Einlagewert stimmt nicht mit dem erklärten Summenwert (Anschaffungs-/Herstellungskosten/Einlagewert für immaterielle Wirtschaftsgüter) überein."_l9);
    rule.totalAddsUp(607864, 657864, a.intangibles.opening)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Buchwert zu Beginn des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert zu Beginn des Gewinnermittlungszeitraums) überein."_l9);
    rule.totalAddsUp(607866, 657866, a.intangibles.additions)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Zugänge stimmt nicht mit dem erklärten Summenwert (Zugänge) überein."_l9);
    rule.totalAddsUp(607868, 657868, a.intangibles.depreciation)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: AfA/Auflösungsbetrag stimmt nicht mit dem erklärten Summenwert (AfA/Auflösungsbetrag) überein."_l9);
    rule.totalAddsUp(607870, 657870, a.intangibles.disposals)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Abgänge stimmt nicht mit dem erklärten Summenwert (Abgänge) überein."_l9);
    rule.totalAddsUp(607872, 657872, a.intangibles.closing)
        .says("Die sich rechnerisch ergebende Summe aus den erklärten Einzelwerten bei Immaterielle Wirtschaftsgüter: Buchwert am Ende des Gewinnermittlungszeitraums stimmt nicht mit dem erklärten Summenwert (Buchwert am Ende des Gewinnermittlungszeitraums) überein."_l9);
}

// Compares the closing value with what the other columns give, twice for each of the thirteen
// categories: totalsBalance() for the totals and rowsBalance() for the single rows. Both are
// needed, since one row that is 10,00 too high and another that is 10,00 too low cancel out in the
// totals. The id for the rows is that for the totals plus 100. Only the category is passed; the
// messages show which columns enter.
void addBookValues(const RegisterSection& rule, const AssetRegister& a) {
    // Opening value plus additions less disposals: 50000,00 + 10000,00 - 20000,00 must give
    // 40000,00. The cost is not part of it.
    rule.totalsBalance(608006, 658006, a.land)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608106, 658106, a.land)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_l9);
    // Depreciation is taken off as well: 100000,00 + 10000,00 - 3000,00 - 7000,00 must give
    // 100000,00.
    rule.totalsBalance(608010, 658010, a.buildings)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608110, 658110, a.buildings)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Gebäude entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."_l9);
    // The same formula as for buildings: 20000,00 + 0,00 - 500,00 - 1500,00 must give 18000,00.
    // The depreciation meant is that of the other rights, not the grand total for real estate.
    rule.totalsBalance(608015, 658015, a.landRights)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag - Abgänge (Summe))."_l9);
    rule.rowsBalance(608115, 658115, a.landRights)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für grundstücksgleiche Rechte entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."_l9);
    // No depreciation for the land share, as for land. If the study were declared in one lump, an
    // amount that is depreciated would be mixed with one that is not, and the formula of neither
    // category would fit.
    rule.totalsBalance(608021, 658021, a.homeOfficeLand)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge(Summe))."_l9);
    rule.rowsBalance(608121, 658121, a.homeOfficeLand)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Grund und Boden des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_l9);
    rule.totalsBalance(608030, 658030, a.homeOffice)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608130, 658130, a.homeOffice)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für den Gebäudeteil des häuslichen Arbeitszimmers entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."_l9);
    // Intangible assets balance like buildings, with depreciation taken off. They stand here
    // directly after the study, in the order of the ids, and not at the end as in addSums.
    rule.totalsBalance(608046, 658046, a.intangibles)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608146, 658146, a.intangibles)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für die immateriellen Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - AfA/Auflösungsbetrag - Abgänge)."_l9);
    // Special and ordinary depreciation are both taken off: 20000,00 + 5000,00 - 1000,00 - 4000,00
    // - 2000,00 must give 18000,00. Without the special depreciation the rule would expect
    // 19000,00 and report a declaration that is right.
    rule.totalsBalance(608055, 658055, a.vehicles)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Abs. 5 und 6 (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608155, 658155, a.vehicles)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Kraftfahrzeuge entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Abs. 5 und 6 - AfA/Auflösungsbetrag - Abgänge)."_l9);
    // Five amounts enter, as for the vehicles: 3000,00 + 1000,00 - 400,00 - 600,00 - 0,00 must
    // give 3000,00.
    rule.totalsBalance(608060, 658060, a.officeEquipment)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Abs. 5 und 6 (Summe) - AfA/Auflösungsbetrag - Abgänge (Summe))."_l9);
    // The row messages for office equipment and other movables name the EStG after § 7g Abs. 5 und
    // 6, the one for vehicles does not. The formula is the same in all three; the difference lies
    // in the wording alone.
    rule.rowsBalance(608160, 658160, a.officeEquipment)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Büroausstattung entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Abs. 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."_l9);
    rule.totalsBalance(608065, 658065, a.otherMovables)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Sonderabschreibung nach § 7g Abs. 5 und 6 (Summe) - AfA/Auflösungsbetrag (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608165, 658165, a.otherMovables)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere bewegliche Wirtschaftsgüter entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Sonderabschreibung nach § 7g Abs. 5 und 6 EStG - AfA/Auflösungsbetrag - Abgänge)."_l9);
    // Additions less depreciation, since the pool of the current year has no opening value:
    // 1000,00 - 200,00 must give 800,00. The text is the same for the totals and for the rows, so
    // only the id tells whether 608067 or 608167 has applied.
    rule.totalsBalance(608067, 658067, a.pool2015)
        .says("Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum lfd. Jahr nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."_l9);
    rule.rowsBalance(608167, 658167, a.pool2015)
        .says("Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten zum lfd. Jahr nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."_l9);
    // The message of 658068 names the additions, although both rules start from the opening value.
    rule(608068, 658068).on(a.pool2014.closing).checks(poolBalance(a.pool2014))
        .says(rule.choose<const char*>("Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums - AfA/Auflösungsbetrag) ab."_l9,
                                       "Der eingetragene Restwert am Ende des Gewinnermittlungszeitraums für den Sammelposten nach § 6 Abs. 2a EStG weicht vom rechnerischen Wert (Zugänge - AfA/Auflösungsbetrag) ab."_l9));
    // Shares have no depreciation: 10000,00 + 2000,00 - 5000,00 must give 7000,00. The rule for
    // the pool of 2014 just above has no partner for rows, so the step of 100 between the ids
    // holds for the pairs of balance calls and not for it.
    rule.totalsBalance(608070, 658070, a.shares)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums (Summe) + Zugänge (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608170, 658170, a.shares)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für Anteile an Unternehmen, deren Erträge dem Halbeinkünfteverfahren unterliegen, entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_l9);
    // As with the pool of 2015, the text does not mention a sum and equals the one for the rows,
    // so the id is what separates 608075 from 608175.
    rule.totalsBalance(608075, 658075, a.otherFinancials)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_l9);
    rule.rowsBalance(608175, 658175, a.otherFinancials)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für andere Finanzanlagen entspricht nicht dem sich rechnerisch ergebenden Wert (Buchwert zu Beginn des Gewinnermittlungszeitraums + Zugänge - Abgänge)."_l9);
    // The cost takes the place of the opening value: 8000,00 + 1000,00 - 3000,00 must give
    // 6000,00. The two categories without an opening value thus differ: the pool of 2015 starts
    // from its additions, current assets start from the cost.
    rule.totalsBalance(608080, 658080, a.currentAssets)
        .says("Die Summe der eingetragenen Buchwerte am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert (Summe) + Zugänge (Summe) - Abgänge (Summe))."_l9);
    rule.rowsBalance(608180, 658180, a.currentAssets)
        .says("Der eingetragene Buchwert am Ende des Gewinnermittlungszeitraums für das gesondert auszuweisende Umlaufvermögen entspricht nicht dem sich rechnerisch ergebenden Wert (Anschaffungs-/Herstellungskosten/Einlagewert + Zugänge - Abgänge)."_l9);
}
// clang-format on

void addRegister(Rules& rules, const std::string& path, const AssetRegister& layout) {
    // The order of these calls is the order in which the rules are added: labels, missing totals,
    // grand totals and pools, sums, book values. path is the common start, and each section
    // appends its own part. The layout goes both to the section and to the function, and it has to
    // be the same one in both places, or the rules of one form would name fields of the other.
    addRowLabels({rules, path + "/WirtschaftsgutEinzelaufstellung", layout}, layout);

    // One section serves two functions, so the rules of both lie under the same path.
    const RegisterSection totalsGiven(rules, path + "/Pruefung_Summe_angegeben", layout);
    addTotalsGiven(totalsGiven, layout);
    addGrandTotalsAndPools(totalsGiven, layout);

    // Sums and book values share a path too. The path therefore does not tell a wrong sum from a
    // wrong balance; the id does.
    const RegisterSection sums(rules, path + "/Summenpruefung", layout);
    addSums(sums, layout);
    addBookValues(sums, layout);
}

}  // namespace

// Pairs the path of the main form with the layout that holds its fields. The catalogue reaches
// this function through built(), which hands it an empty list and keeps the result for the whole
// run.
void addAssetRegisterRules(Rules& rules) {
    addRegister(rules, "/AVTALV/AnlTALVAnlV811", MAIN_REGISTER);
}

// The same rules with the path and the layout of the participants' form. A change in the functions
// above therefore reaches both forms at once; a difference between the two has to be made explicit
// with choose(), as for the message of 608068.
void addSpecialAssetRegisterRules(Rules& rules) {
    addRegister(rules, "/AVSE/AnlAVSE851", SPECIAL_REGISTER);
}

// clang-format off
void addShareDisposalRule(Rules& rules) {
    // A Section and not a RegisterSection, because the rule exists for one form only: it has a
    // single id and names its fields by number instead of through a layout.
    const Section rule(rules, "/AVTALV/AnlTALVAnlV811/Sonstige");
    // Reports when the disposals of shares are above zero and neither of the two fields for the
    // correction of the profit is declared: 5000,00 in 6007421 with nothing in 6006902 and 6006903
    // is reported, and an entry in one of the two is enough to prevent it. By the message, the
    // fields lie on two forms, AVTALV and TALV. global() puts the rule among those that a full
    // check runs first.
    rule(600649).global().on(6007421).when(amount(6007421) > 0 && none({6006902, 6006903}))
        .says("Es liegen Eintragungen zum Anlagenabgang bei Unternehmensanteilen vor, deren Erträge dem Teileinkünfteverfahren oder § 8b KStG unterliegen (Anlage AVTALV, Summe der Abgänge von Anteilen an Unternehmen etc.). Jedoch wurde in der Anlage TALV keine Eintragung zur Korrektur des Gewinns, für bereits berücksichtigte Beträge für die das Teileinkünfteverfahren oder § 8b KStG gilt, gemacht."_l9);
}
// clang-format on

}  // namespace dorv_77_2015
