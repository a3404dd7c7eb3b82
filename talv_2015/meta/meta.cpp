/*
 * Builds the model of the data type from constant tables and hands it out as shared objects.
 * getMetaInstanz() constructs the model from the container and field tables, the start date and
 * the format registry; getFeldData() builds that registry from the format and field tables. These
 * objects are function statics, so the first call builds them in the order in which they need each
 * other. getInfo() reads only the constant description and works without them.
 */
#include "talv_2015/meta/meta.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include <boost/date_time/gregorian/greg_date.hpp>

#include "rules/formats/validator_feld_data.h"
#include "rules/meta/datenart_eigenschaften.h"
#include "rules/meta/meta_lokale_pflicht_info.h"
#include "talv_2015/meta/containers.h"
#include "talv_2015/meta/feld_tabelle.h"
#include "talv_2015/meta/formats.h"
#include "util/latin9.h"

namespace dorv_77_2015 {

using namespace mirdakrules_25_0;

namespace {

constexpr DatenartBeschreibung BESCHREIBUNG{
    .datenart = "77",
    .langName = "77",
    .vz = 2015,
    .vzFuerDatumsErgaenzung = 2015,
    .anwendung = "dorv",
    .version = "1.8.6.8.9",
    .mrVersion = "25.0.1_r40796_20160202-1604",
    .vzZahl = true,
    .vzBasiert = true,
    .dezimaltrenner = ',',
    .maxAnzahlUSB = 500,
    .mrServletname = "CodegeneratorAktuelleVersion",
    .feldnamenEindeutig = true,
    .jahressteuer = true,
};

/// The model lists no rules: they exist only in the rules object.
DatenartTabellen getTabellen() {
    return {
        .beschreibung = BESCHREIBUNG,
        .container = getContainerTabelle(),
        .felder = getFeldTabelle(),
        .applikationsBedingungen = {"Bescheid_gewuenscht", "SteuerfallIstNeuaufnahme"},
        .vzBeginn = getStartDatum(),
    };
}

/// The line breaks and the printable characters of ISO-8859-15. Tab and no-break space are not among them.
std::vector<bool> getErlaubteZeichen() {
    // The index is the byte value. 0x80 to 0xA0 stay false, 0xA1 to 0xFF are allowed.
    std::vector<bool> erlaubt(256);
    for (unsigned zeichen = 0; zeichen < erlaubt.size(); ++zeichen) {
        erlaubt[zeichen] = zeichen == '\n' || zeichen == '\r' || (zeichen >= ' ' && zeichen <= '~') || zeichen >= 0xA1;
    }
    return erlaubt;
}

}  // namespace

Meta_dorv_77_2015::Meta_dorv_77_2015() : MetaDatenartVZApp(getTabellen(), *getFeldData()) {
    setLokalePflichtInfos({}, {}, {}, {});
    getMetaDataValidierung()->setErlaubteZeichen(getErlaubteZeichen());
}

const Meta_dorv_77_2015* getMetaInstanz() {
    static const Meta_dorv_77_2015 instanz;
    return &instanz;
}

const ValidatorFeldData* getFeldData() {
    static const ValidatorFeldData feldData(getFormatTabelle(), getFeldTabelle());
    return &feldData;
}

const boost::gregorian::date* getStartDatum() {
    // Derived from the year of the description: 1 January 2015.
    static const boost::gregorian::date beginn(BESCHREIBUNG.vz, 1, 1);
    return &beginn;
}

boost::any getInfo(std::string_view schluessel) {
    // Answered ahead of the general lookup, so that the caller gets the bool of the description.
    if (schluessel == KEY_VZZahl) {
        return BESCHREIBUNG.vzZahl;
    }
    std::optional<boost::any> wert = getEigenschaft(BESCHREIBUNG, schluessel);
    // This key is refused even if the lookup has a value for it.
    if (!wert || schluessel == KEY_VZFuerDatumsErgaenzung) {
        throw std::runtime_error("Der Schlüssel wird nicht unterstützt!"_l9);
    }
    return std::move(*wert);
}

}  // namespace dorv_77_2015
