/*
 * Recovers the names of an enumeration by cutting the compiler's spelling of the probed values at
 * its commas.
 */
#include "core/enum_names.h"

#include "core/strings.h"

namespace pellowin {

std::vector<EnumEntry> detail::ReadEnumEntries(std::string_view spelling) {
    spelling = spelling.substr(0, spelling.rfind('>'));
    std::vector<EnumEntry> entries;
    int index = 0;
    for (const std::string_view value : Split(spelling, ',')) {
        // `Team::Enemy` leaves `Enemy`, while `(Team)7` leaves `7`, which parses as a number and
        // is dropped.
        const std::string_view name = Trim(value.substr(value.find_last_of(":)<") + 1));
        if (!ParseNumber<int>(name)) entries.push_back({name, ProbedEnumValue(index)});
        // Nameless values count too, which keeps the index in step with ProbedEnumValue.
        ++index;
    }
    return entries;
}

}  // namespace pellowin
