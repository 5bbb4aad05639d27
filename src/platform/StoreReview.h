#pragma once

// The store's in-app review facility: review info is asked for first, then
// the review flow is launched with it. Each step answers once, on the main
// thread. Whether the store really showed its dialog is never told.

#include <functional>
#include <string>

namespace platform {

class StoreReview {
public:
    using Failed = std::function<void(const std::string& message)>;

    virtual ~StoreReview() = default;
    virtual void request_review_info(std::function<void()> generated, Failed failed) = 0;
    virtual void launch_review_flow(std::function<void()> launched, Failed failed) = 0;
};

}  // namespace platform
