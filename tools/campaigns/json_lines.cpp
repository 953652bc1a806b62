/*
 * Splits text into named JSON lines and makes one random change to them. A change picks a line,
 * parses it, walks down from the root through random children, alters the node where it stops, and
 * prints all the lines again. Its choices come from one generator made from the seed.
 */
#include "campaigns/json_lines.h"

#include "core/json.h"
#include "core/rng.h"
#include "core/strings.h"

namespace pellowin {
namespace {

constexpr const char* kOddWholes[] = {"-2147483648", "-1000", "-2",  "-1",   "0",       "1",         "2",
                                      "3",           "4",     "5",   "6",    "8",       "9",         "24",
                                      "25",          "57",    "101", "1000", "1000000", "2147483647"};
constexpr const char* kOddTimes[] = {"-9223372036854775808", "-1", "0", "1", "253402300799999", "9223372036854775807"};
constexpr const char* kOddReals[] = {"-3.0e38", "-100.0", "-1.0", "0.0", "1.0e-30", "0.5", "1000000.0", "3.0e38"};
constexpr std::size_t kOddLengths[] = {0, 1, 2, 4, 7, 12, 1000};
/// A number with more digits than this is a time.
constexpr std::size_t kDigitsOfInt = 11;

template <class Choices>
auto& OneOf(Choices& choices, Rng& rng) {
    return choices[rng.Range(0, static_cast<int>(std::size(choices)))];
}

void MakeOdd(DataNode& node, Rng& rng) {
    constexpr float kResizeShare = 0.3f;
    if (node.IsList() && !node.children.empty() && rng.Value() < kResizeShare) {
        // Cuts the list, or pads it with copies of one of its own children. The temporary DataNode
        // is a copy, so it stays valid while the list reallocates.
        node.children.resize(OneOf(kOddLengths, rng), DataNode(OneOf(node.children, rng)));
    } else if (!node.children.empty()) {
        MakeOdd(OneOf(node.children, rng), rng);
    } else if (node.text == "true" || node.text == "false") {
        node.text = node.text == "true" ? "false" : "true";
    } else if (node.kind == DataNode::Kind::Text) {
        node.text.resize(OneOf(kOddLengths, rng), 'x');
    } else if (node.text.find_first_of(".e") != std::string::npos) {
        // The words true and false hold an 'e' too, so they must be dealt with before this test.
        node.text = OneOf(kOddReals, rng);
    } else {
        // The size counts a minus sign, so "-2147483648" with its 11 characters still passes for
        // an int.
        node.text = node.text.size() > kDigitsOfInt ? OneOf(kOddTimes, rng) : OneOf(kOddWholes, rng);
    }
}

}  // namespace

std::vector<JsonLine> SplitJsonLines(std::string_view input) {
    std::vector<JsonLine> lines;
    for (const std::string_view line : Split(input, '\n')) {
        const std::size_t space = line.find(' ');
        // Only the first space divides, so the JSON may hold more; a line without one is dropped.
        if (space != line.npos)
            lines.push_back({std::string(line.substr(0, space)), std::string(line.substr(space + 1))});
    }
    return lines;
}

std::optional<std::string> WithOddValue(std::string_view input, std::uint64_t seed) {
    std::vector<JsonLine> lines = SplitJsonLines(input);
    if (lines.empty()) return std::nullopt;
    Rng rng(seed);
    // A reference into lines, so that assigning to it changes what is printed below.
    std::string& picked = OneOf(lines, rng).json;
    try {
        DataNode root = ParseJson(picked);
        MakeOdd(root, rng);
        picked = PrintJson(root);
    } catch (const DataError&) {
        return std::nullopt;
    }
    std::string changed;
    for (const JsonLine& line : lines) changed += line.name + ' ' + line.json + '\n';
    return changed;
}

}  // namespace pellowin
