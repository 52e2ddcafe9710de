#pragma once

namespace Engine {

// The passes under way over one list that is walked by index. While any pass runs, entries keep their
// places (removals are only marked) and the list is compacted once the last pass has ended. A pass holds a
// Pass for as long as it walks, so that the count comes back down even when a step throws.
class PassCount {
public:
    class Pass {
    public:
        explicit Pass(PassCount& count) : count_(count) { ++count_.running_; }
        ~Pass() { --count_.running_; }
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        PassCount& count_;
    };

    bool Running() const { return running_ > 0; }

private:
    int running_ = 0;
};

}  // namespace Engine
