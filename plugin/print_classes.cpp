#include "plugin/print_classes.h"

#include <utility>

#include "comp/dorvqim2/print/allocator.h"
#include "comp/dorvqim2/print/expressions/feld_bedingungen.h"
#include "comp/dorvqim2/print/expressions/versand_bedingungen.h"
#include "comp/dorvqim2/print/iterator_attendants.h"
#include "comp/dorvqim2/print/property_publisher_attendant.h"
#include "plugin/talv_vorbereitung.h"

namespace dorv::talv {
namespace {

using namespace print2;
using Registration = void (*)(plugin2::iface::IAllocatorRegistry&, const char*);

/// In the order in which the engine gets them.
constexpr std::pair<const char*, Registration> PRINT_CLASSES[] = {
    {"AllocatorPropertyPublisherAttendant", addAllocator<PropertyPublisherAttendant>},
    {"AllocatorErklIteratorAttendant", addAllocator<ErklIteratorAttendant>},
    {"AllocatorTALVVorbereitung", addAllocator<TALVVorbereitung>},
    {"AllocatorBedingung_fuerFABestimmt", addAllocator<Bedingung_fuerFABestimmt>},
    {"AllocatorBedingung_nichtFuerFABestimmt", addAllocator<Bedingung_nichtFuerFABestimmt>},
    {"AllocatorBedingung_hatKennzahl_istSachbereichswechsel",
     addAllocator<Bedingung_hatKennzahl_istSachbereichswechsel>},
    {"AllocatorBedingung_hatKennzahl_keinSachbereichswechsel",
     addAllocator<Bedingung_hatKennzahl_keinSachbereichswechsel>},
    {"AllocatorBedingung_hatMZI_1", addAllocator<Bedingung_hatMZI_1>},
    {"AllocatorBedingung_hatMZI_1_istSachbereichswechsel", addAllocator<Bedingung_hatMZI_1_istSachbereichswechsel>},
    {"AllocatorBedingung_hatUSB", addAllocator<Bedingung_hatUSB>},
    {"AllocatorBedingung_hatUSB_hatKennzahl", addAllocator<Bedingung_hatUSB_hatKennzahl>},
    {"AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel",
     addAllocator<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>},
    {"AllocatorBedingung_mitSendAuthVersendet", addAllocator<Bedingung_mitSendAuthVersendet>},
};

}  // namespace

void registerPrintClasses(plugin2::iface::IAllocatorRegistry& registry) {
    for (const auto& [name, registration] : PRINT_CLASSES) {
        registration(registry, name);
    }
}

}  // namespace dorv::talv
