/*
 * Writes a recorder's lifecycle moments into the shared journal and provides the filters that
 * tests use to compare parts of it.
 */
#include "tests/core/recorder.h"

#include <algorithm>

#include "platform/core/reflect/type_builder.h"

namespace rim::coretest {

RIM_REGISTER(Recorder, Component, "Tests.Core.Recorder") {
    t.field("label", &Recorder::label);
    t.field("target", &Recorder::target);
    t.hidden("calls", &Recorder::calls);
    t.op("Count", &Recorder::Count);
    t.op("TouchTarget", &Recorder::TouchTarget);
}

void Recorder::note(std::string_view moment) {
    // The entry is written before the hook runs, so a hook that reads the journal finds its own
    // moment already there. Either may be unset.
    if (journal)
        journal->push_back((label.empty() ? std::string(objectName()) : label) + "." +
                           std::string(moment));
    if (hook) hook(*this, moment);
}

std::vector<std::string> only(const std::vector<std::string>& journal,
                              std::initializer_list<std::string_view> moments) {
    std::vector<std::string> out;
    for (const std::string& e : journal) {
        // Cuts at the first dot, so "a.start" gives "start" and a label must not hold a dot
        // itself. Without a dot find returns npos, npos + 1 wraps to 0, and the whole entry is
        // compared.
        std::string_view m = std::string_view(e).substr(e.find('.') + 1);
        if (std::find(moments.begin(), moments.end(), m) != moments.end()) out.push_back(e);
    }
    return out;
}

std::vector<std::string> except(const std::vector<std::string>& journal,
                                std::initializer_list<std::string_view> moments) {
    std::vector<std::string> out;
    for (const std::string& e : journal) {
        std::string_view m = std::string_view(e).substr(e.find('.') + 1);
        if (std::find(moments.begin(), moments.end(), m) == moments.end()) out.push_back(e);
    }
    return out;
}

int countOf(const std::vector<std::string>& journal, std::string_view entry) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

}  // namespace rim::coretest
