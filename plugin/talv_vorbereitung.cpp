#include "plugin/talv_vorbereitung.h"

#include <utility>

#include "comp/dorvqim2/print/fixations/erkl_vorbereitung.h"
#include "comp/dorvqim2/print/print_log.h"

namespace dorv::talv {
namespace {

constexpr std::pair<const char*, const char*> MITWIRKUNG[] = {
    {"6000028", "export.mitwirkung.nachname"}, {"6000029", "export.mitwirkung.vorname"},
    {"6000030", "export.mitwirkung.strasse"},  {"6000031", "export.mitwirkung.ort"},
    {"6000032", "export.mitwirkung.freitext"},
};

}  // namespace

void TALVVorbereitung::evaluate(print2::FormatState* state, const std::list<std::string>& texte,
                                const print2::SimplyTypedMap* parameter, print2::SimplyTypedMap* ausgabe) {
    const auto trace = print2::traceCall("dorv::talv::TALVVorbereitung::evaluate");
    print2::ErklVorbereitung().evaluate(state, texte, parameter, ausgabe);
    for (const auto& [feldNummer, variable] : MITWIRKUNG) {
        exportDataField(state, feldNummer, ausgabe, variable, true, "");
    }
}

}  // namespace dorv::talv
