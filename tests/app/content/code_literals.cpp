/*
 * Cuts each C++ source into tokens and collects its string literals together with the code before
 * them. It is no parser: a literal's meaning is left to the caller, who judges it by the lead and
 * the place. `ReadFile` carries the text so far, the last name and the line number through one
 * pass, so a constant is known only after its definition and only within its file.
 */
#include "app/content/code_literals.h"

#include <fmt/core.h>

#include <fstream>
#include <map>
#include <sstream>

namespace pellowin {
namespace {

constexpr std::size_t kLeadLength = 60;

bool IsOfAName(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

/// The length of the token that `code` starts with: a comment, a literal, a name or number, or one character.
std::size_t TokenLength(std::string_view code) {
    // Stops before the line break, which then becomes a token of its own and is counted. An
    // include is taken whole so that its quoted path does not become a literal.
    if (code.starts_with("//") || code.starts_with("#include")) return std::min(code.find('\n'), code.size());
    std::size_t end = 1;
    if (code[0] == '"' || code[0] == '\'') {
        while (end < code.size() && code[end] != code[0]) end += code[end] == '\\' ? 2 : 1;
        // A backslash skips two characters and may step past the end of the text, hence the limit.
        return std::min(end + 1, code.size());
    }
    // A number may hold apostrophes.
    while (IsOfAName(code[0]) && end < code.size() && (IsOfAName(code[end]) || code[end] == '\'')) ++end;
    return end;
}

void ReadFile(std::string_view code, const std::string& file, std::vector<CodeLiteral>& literals) {
    std::map<std::string_view, std::string_view> constants;
    std::string_view lastName;
    std::string before;
    int line = 1;
    const auto note = [&](std::string_view text) {
        const std::string lead = before.substr(before.size() - std::min(before.size(), kLeadLength));
        literals.push_back({std::string(text), lead, fmt::format("{}:{}", file, line)});
    };

    while (!code.empty()) {
        const std::string_view token = code.substr(0, TokenLength(code));
        code.remove_prefix(token.size());
        if (token == "\n") ++line;
        if (std::isspace(static_cast<unsigned char>(token[0])) || token.starts_with("//")) continue;

        if (token[0] == '"') {
            const std::string_view text = token.substr(1, token.size() - 2);
            // `before` does not yet hold this literal, so for `kPopup = "CheerPopup"` it ends with
            // the equals sign.
            if (lastName.starts_with('k') && before.ends_with('=')) constants[lastName] = text;
            note(text);
        } else if (IsOfAName(token[0])) {
            // Uses the lead and line of the place of use, so `ShowPopup(kPopup)` is found like
            // `ShowPopup("CheerPopup")`.
            if (const auto constant = constants.find(token); constant != constants.end()) note(constant->second);
            lastName = token;
        }
        before += token;
    }
}

}  // namespace

std::vector<CodeLiteral> ReadCodeLiterals(const std::filesystem::path& folder) {
    std::vector<CodeLiteral> literals;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        // `ReadFile` keeps views into this string, so it must outlive the call.
        const std::string code = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        ReadFile(code, entry.path().lexically_relative(folder).string(), literals);
    }
    return literals;
}

}  // namespace pellowin
