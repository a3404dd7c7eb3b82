#pragma once

// Where the fields of an asset register are. The business (AVTALV) and each participant (AVSE) have one.
//
//     MAIN_REGISTER.vehicles.depreciation.total    // 6007321

#include <array>

#include "talv_2015/rules/language/fields.h"

namespace dorv_77_2015 {

/// The field with a row for each asset, and the field for their total. Both are 0 where a group lacks the column.
struct AssetColumn {
    constexpr bool exists() const { return rows != 0; }

    int rows = 0;
    int total = 0;
};

struct AssetGroup {
    constexpr std::array<AssetColumn, 7> columns() const {
        return {cost, opening, additions, specialDepreciation, depreciation, disposals, closing};
    }
    /// Every field of the group, in all rows.
    Fields entries() const;

    int label = 0;
    AssetColumn cost;
    AssetColumn opening;
    AssetColumn additions;
    AssetColumn specialDepreciation;
    AssetColumn depreciation;
    AssetColumn disposals;
    AssetColumn closing;
};

/// A pool of low-value assets of an earlier year (§ 6 (2a) EStG). It has no rows.
struct Pool {
    int opening = 0;
    int release = 0;
    int closing = 0;
};

/// The numbers are those of AVTALV. A participant's fields lie `offset` above them.
struct AssetRegister {
    constexpr int field(int number) const { return number + offset; }
    constexpr AssetColumn fields(int rows, int total) const { return {field(rows), field(total)}; }

    /// The rows and the totals of all disposals of land and buildings, the home office included.
    Fields realEstateDisposals() const;

    // What the grand totals add up.
    Fields realEstateDepreciations() const;
    Fields movablesSpecialDepreciations() const;
    Fields movablesDepreciations() const;
    Fields poolReleases() const;

    int offset = 0;

    AssetGroup land{
        .label = field(6007011),
        .cost = fields(6007012, 6007013),
        .opening = fields(6007014, 6007015),
        .additions = fields(6007016, 6007017),
        .disposals = fields(6007020, 6007021),
        .closing = fields(6007022, 6007023),
    };
    AssetGroup buildings{
        .label = field(6007031),
        .cost = fields(6007032, 6007033),
        .opening = fields(6007034, 6007035),
        .additions = fields(6007036, 6007037),
        .depreciation = fields(6007038, 6007039),
        .disposals = fields(6007040, 6007041),
        .closing = fields(6007042, 6007043),
    };
    AssetGroup landRights{
        .label = field(6007051),
        .cost = fields(6007052, 6007053),
        .opening = fields(6007054, 6007055),
        .additions = fields(6007056, 6007057),
        .depreciation = fields(6007058, 6007059),
        .disposals = fields(6007060, 6007061),
        .closing = fields(6007062, 6007063),
    };
    AssetGroup homeOfficeLand{
        .label = field(6007111),
        .cost = fields(6007112, 6007113),
        .opening = fields(6007114, 6007115),
        .additions = fields(6007116, 6007117),
        .disposals = fields(6007120, 6007121),
        .closing = fields(6007122, 6007123),
    };
    AssetGroup homeOffice{
        .label = field(6007131),
        .cost = fields(6007132, 6007133),
        .opening = fields(6007134, 6007135),
        .additions = fields(6007136, 6007137),
        .depreciation = fields(6007138, 6007139),
        .disposals = fields(6007140, 6007141),
        .closing = fields(6007142, 6007143),
    };
    AssetGroup intangibles{
        .label = field(6007244),
        .cost = fields(6007245, 6007224),
        .opening = fields(6007246, 6007225),
        .additions = fields(6007247, 6007226),
        .depreciation = fields(6007248, 6007227),
        .disposals = fields(6007249, 6007228),
        .closing = fields(6007250, 6007229),
    };
    AssetGroup vehicles{
        .label = field(6007311),
        .cost = fields(6007312, 6007313),
        .opening = fields(6007314, 6007315),
        .additions = fields(6007316, 6007317),
        .specialDepreciation = fields(6007318, 6007319),
        .depreciation = fields(6007320, 6007321),
        .disposals = fields(6007322, 6007323),
        .closing = fields(6007324, 6007325),
    };
    AssetGroup officeEquipment{
        .label = field(6007331),
        .cost = fields(6007332, 6007333),
        .opening = fields(6007334, 6007335),
        .additions = fields(6007336, 6007337),
        .specialDepreciation = fields(6007338, 6007339),
        .depreciation = fields(6007340, 6007341),
        .disposals = fields(6007342, 6007343),
        .closing = fields(6007344, 6007345),
    };
    AssetGroup otherMovables{
        .label = field(6007351),
        .cost = fields(6007352, 6007353),
        .opening = fields(6007354, 6007355),
        .additions = fields(6007356, 6007357),
        .specialDepreciation = fields(6007358, 6007359),
        .depreciation = fields(6007360, 6007361),
        .disposals = fields(6007362, 6007363),
        .closing = fields(6007364, 6007365),
    };
    AssetGroup pool2015{
        .label = field(6007381),
        .additions = fields(6007384, 6007393),
        .depreciation = fields(6007385, 6007394),
        .closing = fields(6007386, 6007395),
    };
    AssetGroup shares{
        .label = field(6007411),
        .cost = fields(6007412, 6007413),
        .opening = fields(6007414, 6007415),
        .additions = fields(6007416, 6007417),
        .disposals = fields(6007420, 6007421),
        .closing = fields(6007422, 6007423),
    };
    AssetGroup otherFinancials{
        .label = field(6007431),
        .cost = fields(6007432, 6007433),
        .opening = fields(6007434, 6007435),
        .additions = fields(6007436, 6007437),
        .disposals = fields(6007440, 6007441),
        .closing = fields(6007442, 6007443),
    };
    AssetGroup currentAssets{
        .label = field(6007511),
        .cost = fields(6007512, 6007513),
        .additions = fields(6007514, 6007515),
        .disposals = fields(6007516, 6007517),
        .closing = fields(6007518, 6007519),
    };

    Pool pool2014{.opening = field(6017392), .release = field(6017393), .closing = field(6017394)};
    Pool pool2013{.opening = field(6017396), .release = field(6017397), .closing = field(6017398)};
    Pool pool2012{.opening = field(6017401), .release = field(6017402), .closing = field(6017403)};
    Pool pool2011{.opening = field(6017405), .release = field(6017406)};

    // The grand totals.
    int realEstateDepreciation = field(6007071);
    int movablesSpecialDepreciation = field(6007371);
    int movablesDepreciation = field(6007372);
    int poolsRelease = field(6017399);
};

inline constexpr AssetRegister MAIN_REGISTER{.offset = 0};
inline constexpr AssetRegister SPECIAL_REGISTER{.offset = 500000};

}  // namespace dorv_77_2015
