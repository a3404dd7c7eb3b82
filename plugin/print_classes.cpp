#include "plugin/print_classes.h"

#include "comp/dorvqim2/print/allocator.h"
#include "comp/dorvqim2/print/expressions/feld_bedingungen.h"
#include "comp/dorvqim2/print/expressions/versand_bedingungen.h"
#include "comp/dorvqim2/print/iterator_attendants.h"
#include "comp/dorvqim2/print/property_publisher_attendant.h"
#include "plugin/talv_vorbereitung.h"

namespace dorv::talv {

using namespace print2;

void registerPrintClasses(plugin2::iface::IAllocatorRegistry& registry) {
    addAllocator<PropertyPublisherAttendant>(registry, "AllocatorPropertyPublisherAttendant");
    addAllocator<ErklIteratorAttendant>(registry, "AllocatorErklIteratorAttendant");
    addAllocator<TALVVorbereitung>(registry, "AllocatorTALVVorbereitung");
    addAllocator<Bedingung_fuerFABestimmt>(registry, "AllocatorBedingung_fuerFABestimmt");
    addAllocator<Bedingung_nichtFuerFABestimmt>(registry, "AllocatorBedingung_nichtFuerFABestimmt");
    addAllocator<Bedingung_hatKennzahl_istSachbereichswechsel>(registry,
                                                               "AllocatorBedingung_hatKennzahl_istSachbereichswechsel");
    addAllocator<Bedingung_hatKennzahl_keinSachbereichswechsel>(
        registry, "AllocatorBedingung_hatKennzahl_keinSachbereichswechsel");
    addAllocator<Bedingung_hatMZI_1>(registry, "AllocatorBedingung_hatMZI_1");
    addAllocator<Bedingung_hatMZI_1_istSachbereichswechsel>(registry,
                                                            "AllocatorBedingung_hatMZI_1_istSachbereichswechsel");
    addAllocator<Bedingung_hatUSB>(registry, "AllocatorBedingung_hatUSB");
    addAllocator<Bedingung_hatUSB_hatKennzahl>(registry, "AllocatorBedingung_hatUSB_hatKennzahl");
    addAllocator<Bedingung_hatUSB_hatMZI_1_istSachbereichswechsel>(
        registry, "AllocatorBedingung_hatUSB_hatMZI_1_istSachbereichswechsel");
    addAllocator<Bedingung_mitSendAuthVersendet>(registry, "AllocatorBedingung_mitSendAuthVersendet");
}

}  // namespace dorv::talv
