#pragma once

// A declaration that fills every form and every itemised list and gives no finding.
//
//     for (const DeclaredValue& value : completeDeclaration(20, 99)) { ... }
//
// Its tables are written apart from the rules' own, so that a slip in either shows as a finding.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <numeric>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dorv_77_2015::test {

inline constexpr int NO_PARTICIPANT = -2;

struct DeclaredValue {
    std::string field;
    std::string value;
    int participant = NO_PARTICIPANT;
    int row = 1;
    /// "Vorsatzdat" for the record header.
    std::string_view form = {};
};

using Declaration = std::vector<DeclaredValue>;

inline std::string euros(std::int64_t cents) {
    const std::int64_t size = std::abs(cents);
    return (cents < 0 ? "-" : "") + std::to_string(size / 100) + "," + std::to_string(100 + size % 100).substr(1);
}

/// A label and columns of amounts, each with its total. A column that the list lacks is 0.
template <std::size_t COLUMNS>
struct ItemisedList {
    int label;
    std::array<int, COLUMNS> rows;
    std::array<int, COLUMNS> totals;
};

// clang-format off
/// Of AVTALV: cost, opening value, additions, special depreciation, depreciation, disposals, closing value.
inline constexpr ItemisedList<7> ASSET_GROUPS[] = {
    {6007011, {6007012, 6007014, 6007016,       0,       0, 6007020, 6007022},
              {6007013, 6007015, 6007017,       0,       0, 6007021, 6007023}},
    {6007031, {6007032, 6007034, 6007036,       0, 6007038, 6007040, 6007042},
              {6007033, 6007035, 6007037,       0, 6007039, 6007041, 6007043}},
    {6007051, {6007052, 6007054, 6007056,       0, 6007058, 6007060, 6007062},
              {6007053, 6007055, 6007057,       0, 6007059, 6007061, 6007063}},
    {6007111, {6007112, 6007114, 6007116,       0,       0, 6007120, 6007122},
              {6007113, 6007115, 6007117,       0,       0, 6007121, 6007123}},
    {6007131, {6007132, 6007134, 6007136,       0, 6007138, 6007140, 6007142},
              {6007133, 6007135, 6007137,       0, 6007139, 6007141, 6007143}},
    {6007244, {6007245, 6007246, 6007247,       0, 6007248, 6007249, 6007250},
              {6007224, 6007225, 6007226,       0, 6007227, 6007228, 6007229}},
    {6007311, {6007312, 6007314, 6007316, 6007318, 6007320, 6007322, 6007324},
              {6007313, 6007315, 6007317, 6007319, 6007321, 6007323, 6007325}},
    {6007331, {6007332, 6007334, 6007336, 6007338, 6007340, 6007342, 6007344},
              {6007333, 6007335, 6007337, 6007339, 6007341, 6007343, 6007345}},
    {6007351, {6007352, 6007354, 6007356, 6007358, 6007360, 6007362, 6007364},
              {6007353, 6007355, 6007357, 6007359, 6007361, 6007363, 6007365}},
    {6007381, {      0,       0, 6007384,       0, 6007385,       0, 6007386},
              {      0,       0, 6007393,       0, 6007394,       0, 6007395}},
    {6007411, {6007412, 6007414, 6007416,       0,       0, 6007420, 6007422},
              {6007413, 6007415, 6007417,       0,       0, 6007421, 6007423}},
    {6007431, {6007432, 6007434, 6007436,       0,       0, 6007440, 6007442},
              {6007433, 6007435, 6007437,       0,       0, 6007441, 6007443}},
    {6007511, {6007512,       0, 6007514,       0,       0, 6007516, 6007518},
              {6007513,       0, 6007515,       0,       0, 6007517, 6007519}},
};

/// Of ER: opening amounts, neutral changes, effective changes.
inline constexpr ItemisedList<3> INCREASES[] = {
    {6607011, {6607012, 6607014, 6607016}, {6607013, 6607015, 6607017}},
    {6607031, {6607032, 6607034, 6607036}, {6607033, 6607035, 6607037}},
    {6607051, {6607052, 6607054, 6607056}, {6607053, 6607055, 6607057}},
    {6607244, {6607245, 6607246, 6607247}, {6607224, 6607225, 6607226}},
    {6607311, {6607312, 6607314, 6607316}, {6607313, 6607315, 6607317}},
    {6607331, {6607332, 6607334, 6607336}, {6607333, 6607335, 6607337}},
    {6607351, {6607352, 6607354, 6607356}, {6607353, 6607355, 6607357}},
    {6607381, {6607612, 6607614, 6607384}, {6607613, 6607615, 6607393}},
    {6607631, {      0, 6607634, 6607636}, {      0, 6607635, 6607637}},
    {6607411, {6607412, 6607414, 6607416}, {6607413, 6607415, 6607417}},
    {6607431, {6607432, 6607434, 6607436}, {6607433, 6607435, 6607437}},
    {6607511, {6607512, 6607534, 6607514}, {6607513, 6607535, 6607515}},
    {6607711, {6607712, 6607714, 6607716}, {6607713, 6607715, 6607717}},
    {6607731, {6607732, 6607734, 6607736}, {6607733, 6607735, 6607737}},
};
inline constexpr ItemisedList<3> DECREASES[] = {
    {6607010, {6607020, 6607022, 6607024}, {6607021, 6607023, 6607025}},
    {6607030, {6607040, 6607042, 6607044}, {6607041, 6607043, 6607045}},
    {6607050, {6607060, 6607062, 6607064}, {6607061, 6607063, 6607065}},
    {6607243, {6607249, 6607250, 6607254}, {6607228, 6607229, 6607255}},
    {6607310, {6607322, 6607324, 6607326}, {6607323, 6607325, 6607327}},
    {6607330, {6607342, 6607344, 6607346}, {6607343, 6607345, 6607347}},
    {6607350, {6607362, 6607364, 6607366}, {6607363, 6607365, 6607367}},
    {6607380, {6607622, 6607386, 6607626}, {6607623, 6607395, 6607627}},
    {6607410, {6607420, 6607422, 6607424}, {6607421, 6607423, 6607425}},
    {6607430, {6607440, 6607442, 6607444}, {6607441, 6607443, 6607445}},
    {6607510, {6607516, 6607518, 6607520}, {6607517, 6607519, 6607521}},
    {6607710, {6607720, 6607722, 6607724}, {6607721, 6607723, 6607725}},
    {6607730, {6607740, 6607742, 6607744}, {6607741, 6607743, 6607745}},
};
// clang-format on

/// Writes one form and remembers its amounts. Fields are named as on the business's own forms; `offset` gives the
/// participant's twin.
class FormFiller {
public:
    FormFiller(Declaration& declaration, std::string_view form, int participant = NO_PARTICIPANT, int offset = 0)
        : declaration_(declaration), form_(form), participant_(participant), offset_(offset) {}

    void text(std::string field, std::string value, int row = 1) {
        declaration_.push_back({std::move(field), std::move(value), participant_, row, form_});
    }
    void text(int field, std::string value, int row = 1) {
        text(std::to_string(field + offset_), std::move(value), row);
    }
    void amount(int field, std::int64_t cents) {
        text(field, euros(cents));
        amounts_[field] = cents;
    }

    std::int64_t operator[](int field) const { return amounts_.contains(field) ? amounts_.at(field) : 0; }
    std::int64_t sum(std::initializer_list<int> fields) const {
        return std::transform_reduce(fields.begin(), fields.end(), std::int64_t{0}, std::plus(),
                                     [this](int field) { return (*this)[field]; });
    }

    /// `amountsOf` turns a number that differs from row to row into the amounts of a row.
    template <std::size_t COLUMNS, typename AmountsOf>
    void list(const ItemisedList<COLUMNS>& fields, int rows, AmountsOf amountsOf) {
        std::array<std::int64_t, COLUMNS> totals{};
        for (int row = 1; row <= rows; ++row) {
            text(fields.label, "Posten " + std::to_string(row), row);
            const std::array<std::int64_t, COLUMNS> amounts =
                amountsOf(1 + (fields.label + 37 * row + 101 * std::abs(participant_)) % 997);
            for (std::size_t i = 0; i < COLUMNS; ++i) {
                if (fields.rows[i] != 0) {
                    text(fields.rows[i], euros(amounts[i]), row);
                    totals[i] += amounts[i];
                }
            }
        }
        for (std::size_t i = 0; i < COLUMNS; ++i) {
            if (fields.totals[i] != 0) {
                amount(fields.totals[i], totals[i]);
            }
        }
    }

private:
    Declaration& declaration_;
    std::string_view form_;
    int participant_;
    int offset_;
    std::map<int, std::int64_t> amounts_;
};

inline void fillRecordHeader(FormFiller header) {
    header.text("unterfallart", "77");
    header.text("vorgang", "01");
    header.text("ordNrArt", "O");
    header.text("Zeitraum", "2015");
    header.text("Erstelldatum", "20160301");
    header.text("Erstellzeit", "120000");
    header.text("AbsName", "Erika Muster");
    header.text("AbsStr", "Hauptstr. 1");
    header.text("AbsPlz", "12345");
    header.text("AbsOrt", "Musterstadt");
}

inline void fillAssetRegister(FormFiller& form, int rows) {
    for (const ItemisedList<7>& group : ASSET_GROUPS) {
        form.list(group, rows, [&group](std::int64_t n) {
            const auto ifPresent = [&group](std::size_t i, std::int64_t cents) {
                return group.rows[i] != 0 ? cents : 0;
            };
            const std::int64_t cost = ifPresent(0, 900'000 + 131 * n);
            const std::int64_t opening = ifPresent(1, 500'000 + 71 * n);
            const std::int64_t additions = 100'000 + 13 * n;
            const std::int64_t special = ifPresent(3, 3 * n);
            const std::int64_t depreciation = ifPresent(4, 20'000 + 7 * n);
            const std::int64_t disposals = ifPresent(5, 11 * n);
            const std::int64_t closing =
                (opening != 0 ? opening : cost) + additions - special - depreciation - disposals;
            return std::array{cost, opening, additions, special, depreciation, disposals, closing};
        });
    }
    for (const int opening : {6017392, 6017396, 6017401}) {
        form.amount(opening, 60'000);
        form.amount(opening + 1, 20'000);
        form.amount(opening + 2, 40'000);
    }
    form.amount(6017405, 15'000);
    form.amount(6017406, 15'000);
    form.amount(6017399, form.sum({6007394, 6017393, 6017397, 6017402, 6017406}));
    form.amount(6007071, form.sum({6007039, 6007059}));
    form.amount(6007371, form.sum({6007319, 6007339, 6007359}));
    form.amount(6007372, form.sum({6007321, 6007341, 6007361}));
}

/// What TALV and SE have in common, up to the profit before § 4 (4a) EStG. `revenue` is the form's main income field.
inline void fillProfit(FormFiller& form, int revenue, const FormFiller& assets) {
    form.amount(6005901, 300'000);
    form.amount(6005401, 100'000);
    form.amount(6005402, 20'000);
    form.amount(6006301, form.sum({6005901, 6005401}));
    form.amount(6006302, form[6005402]);

    form.amount(revenue, 10'000'000);
    form.amount(6000601, 1'900'000);
    form.amount(6000801, 500'000);
    form.amount(6000901, 120'000);
    form.amount(6001101, form[6006302]);
    form.amount(6001201, form.sum({revenue, 6000601, 6000801, 6000901, 6001101}));

    form.amount(6001901, assets[6007071]);
    form.amount(6002001, assets[6007227]);
    form.amount(6002101, assets[6007372]);
    form.amount(6002201, assets[6007371]);
    form.amount(6003302, assets[6017399]);
    form.amount(6002401, assets.sum({6007021, 6007041, 6007061, 6007121, 6007141, 6007228, 6007323, 6007343, 6007363,
                                     6007421, 6007441}));
    form.amount(6004303, 300'000);
    form.amount(6005201, form[6006301]);
    form.amount(6006003, 250'000);
    form.amount(6002701, 40'000);
    form.amount(6005301, form.sum({6001901, 6002001, 6002101, 6002201, 6003302, 6002401, 6004303, 6005201, 6006003}) -
                             form[6002701]);

    form.amount(6005501, form[6001201]);
    form.amount(6005601, form[6005301]);
    form.amount(6006801, form[6005501] - form[6005601]);
    form.amount(6006902, 50'000);
    form.amount(6006903, -20'000);
    form.amount(6007002, form.sum({6006801, 6006903}));
}

inline void fillTaxableProfit(FormFiller& form, std::int64_t nonDeductibleInterest) {
    form.amount(6007102, nonDeductibleInterest);
    form.amount(6007202, form.sum({6007002, 6007102}));
    form.amount(6008503, form.sum({6006801, 6007102}));
}

inline void fillInterest(FormFiller& form, const FormFiller& main) {
    const auto positive = [](std::int64_t cents) { return std::max<std::int64_t>(cents, 0); };
    form.amount(6012403, main[6007002]);
    form.amount(6012502, -main[6006903]);
    form.amount(6012802, form.sum({6012403, 6012502}));
    form.amount(6012501, main[6006601]);
    form.amount(6012201, positive(form[6012802]));
    form.amount(6012301, main[6006701]);
    form.amount(6012601, form[6012501] - form[6012201] - form[6012301]);
    form.amount(6012901, positive(form[6012601]));
    form.amount(6013001, 123'459);
    form.amount(6013502, positive(-form[6012601]));
    form.amount(6013702, positive(-form[6012802]));
    form.amount(6013201, form[6013502] - form[6013702]);
    form.amount(6013202, positive(form[6013201]));
    form.amount(6013301, form.sum({6012901, 6013001}) - form[6013202]);
    form.amount(6013401, positive(form[6013301]) * 6 / 100);
    form.amount(6012202, main[6004303]);
    form.amount(6013801, positive(form[6012202] - 205'000));
    form.amount(6013901, std::min(form[6013401], form[6013801]));
}

inline void fillBusiness(Declaration& declaration, int rows) {
    FormFiller assets(declaration, "AVTALV");
    fillAssetRegister(assets, rows);

    FormFiller main(declaration, "TALV");
    main.text(6000016, "Erika Muster");
    main.text(6000017, "Schreinerei");
    main.text(6000023, "Hauptstr. 1");
    main.text(6000024, "12345");
    main.text(6000025, "Musterstadt");
    main.text(6000019, "1");
    main.text(6000602, "11");
    main.text(6000603, "2");
    main.text(6000604, "1");
    main.amount(6006601, 15'000'000);
    main.amount(6006701, 200'000);
    fillProfit(main, 6000401, assets);

    FormFiller interest(declaration, "SZE");
    fillInterest(interest, main);
    fillTaxableProfit(main, interest[6013901]);
}

/// Fills the categories and gives the sum of their effective changes.
inline std::int64_t fillCategories(FormFiller& form, std::span<const ItemisedList<3>> categories, int rows) {
    std::int64_t effective = 0;
    for (const ItemisedList<3>& category : categories) {
        // Low-value assets demand that the two changes cancel out.
        form.list(category, rows, [](std::int64_t n) { return std::array{70'000 + 17 * n, 19 * n, -19 * n}; });
        effective += form[category.totals.back()];
    }
    return effective;
}

inline void fillParticipant(Declaration& declaration, int participant, int rows) {
    FormFiller assets(declaration, "AVSE", participant, 500000);
    FormFiller special(declaration, "SE", participant, 300000);
    FormFiller supplementary(declaration, "ER", participant);
    const auto identify = [participant](FormFiller& form, int nameField) {
        form.text(nameField, "Beteiligte " + std::to_string(participant));
        form.text(nameField + 2, "9901");
    };

    identify(assets, 6000001);
    fillAssetRegister(assets, rows);

    identify(special, 6000001);
    special.text(6000005, "1");
    fillProfit(special, 6000010, assets);
    fillTaxableProfit(special, 0);

    identify(supplementary, 6600001);
    supplementary.amount(6600810, fillCategories(supplementary, INCREASES, rows));
    supplementary.amount(6600820, fillCategories(supplementary, DECREASES, rows));
    supplementary.amount(6600830, supplementary[6600810] - supplementary[6600820]);
    supplementary.amount(6600861, 8'000);
    supplementary.amount(6600862, -5'000);
    supplementary.amount(6600889, supplementary.sum({6600830, 6600862}));
}

/// A new case (no tax number) with participants 1 to `participants`, each with the forms SE, AVSE and ER at the tax
/// office 9901, and `rows` rows (1 to 99) in every list. A participant has 192 values a row and 211 besides.
inline Declaration completeDeclaration(int participants, int rows) {
    Declaration declaration;
    fillRecordHeader({declaration, "Vorsatzdat"});
    fillBusiness(declaration, rows);
    for (int participant = 1; participant <= participants; ++participant) {
        fillParticipant(declaration, participant, rows);
    }
    return declaration;
}

}  // namespace dorv_77_2015::test
