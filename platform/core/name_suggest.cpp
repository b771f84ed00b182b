/*
 * Builds the hint that follows an error about an unknown name. Each known name is scored by edit
 * distance, those beyond a limit set by the length of the typed name are dropped, and the rest are
 * sorted and worded as a question. A separate helper lists the whole set when it is small. An
 * empty string means there is no hint, so callers can append the result as it is.
 */
#include "platform/core/name_suggest.h"

#include <algorithm>
#include <cctype>

namespace rim {

namespace {

char fold(char c) {
    // tolower is undefined for negative values other than EOF, which a plain char may hold, hence
    // the cast.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

// Optimal string alignment distance, case-folded: a swap of two letters counts as one.
size_t distance(std::string_view a, std::string_view b) {
    // Three rows replace the full table; prev2 is kept because a swap looks two rows back.
    std::vector<size_t> prev2(b.size() + 1), prev(b.size() + 1), cur(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t cost = fold(a[i - 1]) == fold(b[j - 1]) ? 0 : 1;
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + cost});
            // The last two letters match crosswise, so "scnee" against "scene" costs 1 instead of
            // 2.
            if (i > 1 && j > 1 && fold(a[i - 1]) == fold(b[j - 2]) &&
                fold(a[i - 2]) == fold(b[j - 1]))
                cur[j] = std::min(cur[j], prev2[j - 2] + 1);
        }
        // Rotates the rows without copying. The newest row ends up in prev, which is why the
        // result is read there, even when a is empty.
        prev2.swap(prev);
        prev.swap(cur);
    }
    return prev[b.size()];
}

// How far a slip may go: a third of the name, at least one edit, at most four.
size_t reach(std::string_view name) {
    // A 2-letter name gives 0, raised to 1; 9 letters give 3; 20 give 6, cut to 4.
    return std::clamp<size_t>(name.size() / 3, 1, 4);
}

}  // namespace

std::vector<std::string> nearestNames(std::string_view name, const std::vector<std::string>& known,
                                      size_t most) {
    std::vector<std::pair<size_t, const std::string*>> near;
    const size_t limit = reach(name);
    for (const std::string& k : known) {
        // Skips only an exact match; a name differing just in case has distance 0 and comes first.
        if (k == name) continue;
        const size_t d = distance(name, k);
        if (d <= limit) near.emplace_back(d, &k);
    }
    // Stable, so equally near names keep their order in known.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<std::string> out;
    for (const auto& [d, k] : near) {
        if (out.size() == most) break;
        // Repeated names in known are dropped here, before they use up one of the places.
        if (std::find(out.begin(), out.end(), *k) == out.end()) out.push_back(*k);
    }
    return out;
}

std::string didYouMean(std::string_view name, const std::vector<std::string>& known) {
    std::vector<std::string> near = nearestNames(name, known);
    if (near.empty()) return {};
    std::string out = " (did you mean ";
    // Three names read "A", "B" or "C". Testing i == 0 first keeps " or " away from a lone name.
    for (size_t i = 0; i < near.size(); ++i)
        out += (i == 0 ? "" : i + 1 == near.size() ? " or " : ", ") + ("\"" + near[i] + "\"");
    return out + "?)";
}

std::string choicesOf(const std::vector<std::string>& known, size_t most) {
    // A set that is too large gives nothing rather than a cut-off list that would look complete.
    if (known.empty() || known.size() > most) return {};
    std::string out = "; the choices are ";
    for (size_t i = 0; i < known.size(); ++i) out += (i == 0 ? "" : ", ") + known[i];
    return out;
}

}  // namespace rim
