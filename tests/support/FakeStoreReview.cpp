/*
 * Counts the calls of both steps and answers them as scripted; a held info request parks its two
 * callbacks until answer_info runs one of them.
 */
#include "support/FakeStoreReview.h"

namespace glimmaro::test {

void FakeStoreReview::request_review_info(std::function<void()> generated, Failed failed) {
    ++info_requests;
    if (info_answer == Answer::Now)
        generated();
    else if (info_answer == Answer::Fail)
        failed("no review info");
    else {
        held_generated_ = std::move(generated);
        held_failed_ = std::move(failed);
    }
}

void FakeStoreReview::answer_info(bool generated) {
    // Both are taken out and cleared before either runs, so a second answer does nothing and a
    // callback may ask again.
    auto ok = std::move(held_generated_);
    auto fail = std::move(held_failed_);
    held_generated_ = nullptr;
    held_failed_ = nullptr;
    if (generated && ok)
        ok();
    else if (!generated && fail)
        fail("no review info");
}

void FakeStoreReview::launch_review_flow(std::function<void()> launched, Failed failed) {
    ++launches;
    if (launch_answer == Answer::Fail)
        failed("launch failed");
    else
        launched();
}

}  // namespace glimmaro::test
