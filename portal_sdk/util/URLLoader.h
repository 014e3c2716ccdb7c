#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "portal_sdk/events/EventListener.h"

namespace portal_sdk {

using Bytes = std::vector<std::uint8_t>;

// A plain retrieval: an address and the keys of its query, in the order given.
struct URLRequest {
    std::string url;
    std::vector<std::pair<std::string, std::string>> query;

    // The address with its query, values percent-encoded.
    std::string toString() const;
    // The value of a query key, or none.
    const std::string* param(const std::string& key) const;
};

// Percent-encodes a text for use as one query component (RFC 3986 unreserved characters stay).
std::string encodeURIComponent(const std::string& text);

// The SDK's network: local, scripted answers. No socket is ever opened. Tests (and a host) script
// the outcome for an address; an address without a script fails with an input/output error whose
// description names it. Every request is recorded.
class LocalFetcher {
  public:
    enum class Kind { Data, IOFailure, SecurityRefusal };
    struct Outcome {
        Kind kind = Kind::IOFailure;
        Bytes bytes;
        std::string description;
    };
    static Outcome data(Bytes bytes) { return {Kind::Data, std::move(bytes), ""}; }
    static Outcome ioFailure(std::string description) {
        return {Kind::IOFailure, {}, std::move(description)};
    }
    static Outcome securityRefusal(std::string description) {
        return {Kind::SecurityRefusal, {}, std::move(description)};
    }

    // Scripts the answer for every request to `url`, or to `url` followed by a query.
    static void script(const std::string& url, Outcome outcome);
    static void clear();
    static const std::vector<URLRequest>& requests();
    static Outcome answer(const URLRequest& request);
};

// Downloads raw bytes. The answer comes later, on the frame clock, as COMPLETE (with `data`), or as
// a TextEvent IO_ERROR or SECURITY_ERROR carrying the platform's description. Make it with
// make_shared: an answer for a loader that is gone by then is dropped.
class URLLoader : public SdkDispatcher, public std::enable_shared_from_this<URLLoader> {
  public:
    void load(const URLRequest& request);
    const std::shared_ptr<const Bytes>& data() const { return data_; }
    const URLRequest& request() const { return request_; }

  private:
    void deliver(const LocalFetcher::Outcome& outcome, std::uint64_t generation);
    URLRequest request_;
    std::shared_ptr<const Bytes> data_;
    std::uint64_t generation_ = 0;
};

}  // namespace portal_sdk
