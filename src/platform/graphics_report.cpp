/*
 * Turns the version texts of a graphics context into an interface kind, an instancing answer and a
 * shader level. Each question strips the OpenGL ES prefix, if there is one, and reads the leading
 * number in hundredths, so that versions compare as plain integers. The ES flag then picks the
 * thresholds, because the two families number their versions apart. A text without a readable
 * number ends as Unknown, false or 0.
 */
#include "platform/graphics_report.h"

#include <algorithm>
#include <optional>

#include "core/strings.h"

namespace pellowin {
namespace {

constexpr int kInstancedShaderLevel = 35;
constexpr int kEarlyShaderLevel = 20;

/// Versions in hundredths: 3.1 and 3.10 are both 310.
struct Thresholds {
    int compute;
    int instancing;
};
constexpr Thresholds kEsShading{.compute = 310, .instancing = 300};
constexpr Thresholds kDesktopShading{.compute = 430, .instancing = 140};
constexpr int kEsInstancing = 300;
constexpr int kDesktopInstancing = 310;

/// A version text, which names OpenGL ES by a prefix and desktop OpenGL by none.
struct VersionText {
    bool es = false;
    std::optional<int> hundredths;  ///< Empty when the text names no version.
};

/// Of the "major.minor" at the start of `text`: "3.2 Mesa" is 320, "1.00" is 100.
std::optional<int> HundredthsAtStart(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789";
    const std::size_t point = text.find('.');
    // At least one digit, and nothing but digits, must stand before the point, so "Mesa 22.3"
    // names no version.
    if (point == 0 || point == text.npos || text.substr(0, point).find_first_not_of(kDigits) != text.npos) return {};
    // At most two characters of the minor are looked at: "4.60" gives "60", and "3.2 Mesa" gives
    // "2 ", of which only the digit counts.
    const std::string_view minor = text.substr(point + 1, 2);
    const std::size_t minorDigits = std::min(minor.find_first_not_of(kDigits), minor.size());
    if (minorDigits == 0) return {};
    const std::optional<int> major = ParseNumber<int>(text.substr(0, point));
    // A lone digit counts tenths: the 2 of "3.2" becomes 20 and makes 320, while the 10 of "3.10"
    // stays as it is and makes 310.
    const int hundredths = *ParseNumber<int>(minor.substr(0, minorDigits)) * (minorDigits == 1 ? 10 : 1);
    return major ? std::optional(*major * 100 + hundredths) : std::nullopt;
}

VersionText Read(std::string_view text, std::string_view esPrefix) {
    const bool es = text.starts_with(esPrefix);
    if (es) text.remove_prefix(esPrefix.size());
    return {es, HundredthsAtStart(text)};
}

VersionText ReadContextVersion(std::string_view version) {
    return Read(version, "OpenGL ES ");
}

}  // namespace

GraphicsApi ApiOf(std::string_view version) {
    const VersionText text = ReadContextVersion(version);
    if (!text.hundredths) return GraphicsApi::Unknown;
    if (!text.es) return GraphicsApi::OpenGLCore;
    switch (*text.hundredths / 100) {
        case 2: return GraphicsApi::OpenGLES2;
        case 3: return GraphicsApi::OpenGLES3;
        default: return GraphicsApi::Unknown;
    }
}

bool DrawsInstanced(std::string_view version) {
    const VersionText text = ReadContextVersion(version);
    return text.hundredths && *text.hundredths >= (text.es ? kEsInstancing : kDesktopInstancing);
}

int ShaderLevelOf(std::string_view shadingLanguageVersion) {
    const VersionText text = Read(shadingLanguageVersion, "OpenGL ES GLSL ES ");
    if (!text.hundredths) return 0;
    const Thresholds& thresholds = text.es ? kEsShading : kDesktopShading;
    // The higher threshold has to be tested first. On the desktop 460 passes 430 and gets 45, 330
    // passes only 140 and gets 35, and 120 passes neither and gets 20.
    if (*text.hundredths >= thresholds.compute) return kComputeShaderLevel;
    return *text.hundredths >= thresholds.instancing ? kInstancedShaderLevel : kEarlyShaderLevel;
}

}  // namespace pellowin
