#include "talv_2015/rules/forms/asset_register_section.h"

#include <span>
#include <utility>

namespace dorv_77_2015 {
namespace {

/// Picks one field of a column.
using Cell = Field (*)(const AssetColumn&);

Field inTheRow(const AssetColumn& amounts) {
    return row(amounts.rows);
}

Field inTheTotals(const AssetColumn& amounts) {
    return amounts.total;
}

Fields cells(std::span<const AssetColumn> columns, Cell cell) {
    Fields fields;
    for (const AssetColumn& amounts : columns) {
        if (amounts.exists()) {
            fields += cell(amounts);
        }
    }
    return fields;
}

Requirement bookValue(const AssetGroup& group, Cell cell) {
    // Current assets have no opening value and start from their cost.
    const AssetColumn inflows[] = {group.opening.exists() ? group.opening : group.cost, group.additions};
    const AssetColumn outflows[] = {group.specialDepreciation, group.depreciation, group.disposals};
    return balance(cell(group.closing), sum(cells(inflows, cell)) - sum(cells(outflows, cell)));
}

}  // namespace

RegisterSection::RegisterSection(Rules& rules, std::string path, const AssetRegister& layout)
    : section_(rules, std::move(path)), isMain_(layout.offset == MAIN_REGISTER.offset) {}

RuleWriter RegisterSection::operator()(int mainId, int specialId) const {
    return section_(choose(mainId, specialId));
}

RuleWriter RegisterSection::rowsLabelled(int mainId, int specialId, const AssetGroup& group) const {
    return (*this)(mainId, specialId).on(group.label).checks(needs(cells(group.columns(), inTheRow), row(group.label)));
}

RuleWriter RegisterSection::totalGiven(int mainId, int specialId, const AssetColumn& amounts) const {
    return (*this)(mainId, specialId).on(amounts.total).checks(needs(column(amounts.rows), amounts.total));
}

RuleWriter RegisterSection::totalAddsUp(int mainId, int specialId, const AssetColumn& amounts) const {
    return (*this)(mainId, specialId).on(amounts.total).checks(total(amounts.total, sum(column(amounts.rows))));
}

RuleWriter RegisterSection::totalsBalance(int mainId, int specialId, const AssetGroup& group) const {
    return (*this)(mainId, specialId).on(group.closing.total).checks(bookValue(group, inTheTotals));
}

RuleWriter RegisterSection::rowsBalance(int mainId, int specialId, const AssetGroup& group) const {
    return (*this)(mainId, specialId).on(group.closing.rows).checks(bookValue(group, inTheRow));
}

}  // namespace dorv_77_2015
