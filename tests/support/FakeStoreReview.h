#pragma once

// A scriptable in-app review facility: each step answers at once, fails, or
// is held until the test answers it.

#include <string>

#include "platform/StoreReview.h"

namespace glimmaro::test {

class FakeStoreReview final : public platform::StoreReview {
public:
    enum class Answer { Now, Hold, Fail };

    Answer info_answer = Answer::Now;
    Answer launch_answer = Answer::Now;

    int info_requests = 0;
    int launches = 0;

    void answer_info(bool generated);

    void request_review_info(std::function<void()> generated, Failed failed) override;
    void launch_review_flow(std::function<void()> launched, Failed failed) override;

private:
    std::function<void()> held_generated_;
    Failed held_failed_;
};

}  // namespace glimmaro::test
