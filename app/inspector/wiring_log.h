#pragma once

#include <array>
#include <string>

#include "platform/core/wiring_observer.h"

namespace rim {
class Runtime;
}

namespace app {

// The inspector's record of the last raises, replies, answers and ActionList calls, as
// one line of text each. Attached only while the inspector is open: the lines are made
// as they happen, which a running game without the inspector should not pay for.
class WiringLog : public rim::WiringObserver {
public:
    static constexpr size_t kCapacity = 400;
    enum class Kind { Call, Raise, Reply, NoReply, Answer, Refused };
    struct Entry {
        double time = 0;
        Kind kind = Kind::Call;
        std::string text;
    };

    explicit WiringLog(rim::Runtime& rt) : rt_(rt) {}
    ~WiringLog() override { detach(); }
    void attach();
    void detach();
    bool attached() const { return attached_; }

    size_t size() const { return count_; }
    // 0 is the oldest kept.
    const Entry& at(size_t i) const {
        return entries_[(next_ + kCapacity - count_ + i) % kCapacity];
    }
    void clear() { count_ = 0; }

    void onActionCall(const rim::CallFrame* caller, const rim::ActionCall& call) override;
    void onRaise(const rim::Object& event, const rim::CallFrame* caller, size_t listeners) override;
    void onListenerReply(const rim::Object* event, const rim::Object& listener,
                         rim::WiringReply reply, float delay, std::string_view detail) override;
    void onAnswer(const rim::Object* event, const rim::Object& listener) override;
    void onTriggerRefused(const rim::Object& component, std::string_view operation,
                          rim::WiringReply why) override;

private:
    void add(Kind kind, std::string text);

    rim::Runtime& rt_;
    std::array<Entry, kCapacity> entries_{};
    size_t next_ = 0, count_ = 0;
    bool attached_ = false;
    rim::WiringObserver* previous_ = nullptr;
};

}  // namespace app
