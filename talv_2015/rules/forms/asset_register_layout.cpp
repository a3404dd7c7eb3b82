#include "talv_2015/rules/forms/asset_register_layout.h"

namespace dorv_77_2015 {
namespace {

Fields rowsAndTotal(const AssetColumn& amounts) {
    return amounts.exists() ? Fields{column(amounts.rows), amounts.total} : Fields{};
}

}  // namespace

Fields AssetGroup::entries() const {
    Fields entries = column(label);
    for (const AssetColumn& amounts : columns()) {
        entries += rowsAndTotal(amounts);
    }
    return entries;
}

Fields AssetRegister::realEstateDisposals() const {
    Fields disposals;
    for (const AssetGroup* group : {&land, &buildings, &landRights, &homeOfficeLand, &homeOffice}) {
        disposals += rowsAndTotal(group->disposals);
    }
    return disposals;
}

// The home office has a line of its own in the profit statement.
Fields AssetRegister::realEstateDepreciations() const {
    return {buildings.depreciation.total, landRights.depreciation.total};
}

Fields AssetRegister::movablesSpecialDepreciations() const {
    return {vehicles.specialDepreciation.total, officeEquipment.specialDepreciation.total,
            otherMovables.specialDepreciation.total};
}

Fields AssetRegister::movablesDepreciations() const {
    return {vehicles.depreciation.total, officeEquipment.depreciation.total, otherMovables.depreciation.total};
}

Fields AssetRegister::poolReleases() const {
    return {pool2015.depreciation.total, pool2014.release, pool2013.release, pool2012.release, pool2011.release};
}

}  // namespace dorv_77_2015
