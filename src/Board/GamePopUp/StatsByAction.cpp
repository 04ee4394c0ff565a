/*
 * Turns a fixed table of records into list groups, one for each record, with three milestone rows
 * and a last row for the current value. The values become text while the page is being built, so a
 * record that changes later shows only on a new page.
 */
#include "Board/GamePopUp/StatsByAction.h"

#include "Board/GameAssets/AssetBoss.h"
#include "Rules/Settings/ActionRecords.h"

#include <array>

namespace dudedi {
namespace {

struct Milestone {
    std::string_view text;
    int threshold;
};

/// What a record counts: its milestones, and what is written around its value.
struct Measure {
    std::array<Milestone, 3> milestones;
    std::string_view prefix;
    std::string_view suffix;
};

constexpr Measure MILLIONS{{{{"$100M: ", 100}, {"$1,000M: ", 1000}, {"$10,000M: ", 10000}}}, "$", "M"};
constexpr Measure TIMES{{{{"10 times: ", 10}, {"100 times: ", 100}, {"1,000 times: ", 1000}}}};

struct ShownRecord {
    std::string_view header;
    // A function rather than a value, so that the table can be a compile-time constant and the
    // record is still read when the page is made.
    int (*read)();
    const Measure& measure;
};

constexpr ShownRecord SHOWN_RECORDS[] = {
    {"Total Rent Requested", DataCenter::getRentRecord, MILLIONS},
    {"#Zado Zezedar Requested", DataCenter::getDealRecord, TIMES},
    {"#Ver Aziz Requested", DataCenter::getSlyRecord, TIMES},
    {"#Birthday Requested", DataCenter::getBirthdayRecord, TIMES},
    {"#Debt Requested", DataCenter::getDebtRecord, TIMES},
    {"#Zovi Ved Or Consumed", DataCenter::getNoRecord, TIMES},
};

ListGroup groupOf(const ShownRecord& record) {
    const auto& [milestones, prefix, suffix] = record.measure;
    const int value = record.read();
    ListGroup group{std::string(record.header)};
    for (const auto& [text, threshold] : milestones) {
        // Reaching the threshold exactly earns the tick. A rent record of 250 ticks "$100M: "
        // alone, as 250 is below 1000, and its last row reads "Current: $250M".
        group.items.push_back({std::string(text), value >= threshold ? &AssetBoss::picture("ok") : nullptr});
    }
    group.items.push_back({"Current: " + std::string(prefix) + std::to_string(value) + std::string(suffix)});
    return group;
}

std::vector<ListGroup> recordGroups() {
    std::vector<ListGroup> groups;
    for (const ShownRecord& record : SHOWN_RECORDS) {
        groups.push_back(groupOf(record));
    }
    return groups;
}

} // namespace

StatsByAction::StatsByAction() : StatsPage(recordGroups()) {}

} // namespace dudedi
