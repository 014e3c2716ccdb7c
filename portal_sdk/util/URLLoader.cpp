/*
 * Answers requests from a process-wide table of scripted outcomes and hands each answer to its
 * loader through a delayed call. The fetcher records the request and picks the outcome while
 * load() runs; delivery then stores the data or signals the error. A generation number drops the
 * answers to requests that a later load has replaced.
 */
#include "portal_sdk/util/URLLoader.h"

#include <cctype>
#include <map>

#include "platform/events/Event.h"
#include "platform/time/Tween.h"

namespace portal_sdk {
namespace {
struct FetcherState {
    std::map<std::string, LocalFetcher::Outcome> scripts;
    std::vector<URLRequest> requests;
};
FetcherState& fetcher() {
    static FetcherState s;
    return s;
}
}  // namespace

std::string encodeURIComponent(const std::string& text) {
    static const char* HEX = "0123456789ABCDEF";
    std::string out;
    // Works byte by byte, so a UTF-8 character becomes several escapes: "é" is C3 A9 and gives
    // "%C3%A9". The unsigned type keeps such bytes from being negative in isalnum and in the table
    // index.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += HEX[c >> 4];
            out += HEX[c & 15];
        }
    }
    return out;
}

std::string URLRequest::toString() const {
    std::string s = url;
    for (size_t i = 0; i < query.size(); ++i)
        s += (i == 0 ? "?" : "&") + encodeURIComponent(query[i].first) + "=" +
             encodeURIComponent(query[i].second);
    return s;
}

const std::string* URLRequest::param(const std::string& key) const {
    // The first match wins when a key occurs twice. The pointer aims into this request's query and
    // ends with it.
    for (const auto& [k, v] : query)
        if (k == key) return &v;
    return nullptr;
}

void LocalFetcher::script(const std::string& url, Outcome outcome) {
    fetcher().scripts[url] = std::move(outcome);
}
void LocalFetcher::clear() {
    // Forgets the recorded requests as well as the scripts.
    fetcher() = FetcherState{};
}
const std::vector<URLRequest>& LocalFetcher::requests() {
    return fetcher().requests;
}

LocalFetcher::Outcome LocalFetcher::answer(const URLRequest& request) {
    fetcher().requests.push_back(request);
    auto it = fetcher().scripts.find(request.url);
    // An exact address wins; otherwise the part before "?" is tried, so "a/b?x=1" falls back to a
    // script for "a/b". Without a "?" this repeats the same search. The separate query list plays
    // no part in the match.
    if (it == fetcher().scripts.end())
        it = fetcher().scripts.find(request.url.substr(0, request.url.find('?')));
    if (it != fetcher().scripts.end()) return it->second;
    return ioFailure("Error: the address could not be loaded. URL: " + request.toString());
}

void URLLoader::load(const URLRequest& request) {
    request_ = request;
    // Data from an earlier load is dropped at once, so data() is null until COMPLETE and stays
    // null after a failure.
    data_.reset();
    std::uint64_t generation = ++generation_;
    // The outcome is fixed here, not at delivery: scripting the address afterwards does not change
    // this load.
    LocalFetcher::Outcome outcome = LocalFetcher::answer(request);
    std::weak_ptr<URLLoader> self = weak_from_this();
    platform::Tween::delayedCall(
        0,
        [self, outcome, generation] {
            if (auto loader = self.lock()) loader->deliver(outcome, generation);
        },
        self);
}

void URLLoader::deliver(const LocalFetcher::Outcome& outcome, std::uint64_t generation) {
    if (generation != generation_) return;  // a later request replaced this one
    switch (outcome.kind) {
        case LocalFetcher::Kind::Data: {
            // Stored before the event, so a COMPLETE listener can already read data().
            data_ = std::make_shared<const Bytes>(outcome.bytes);
            platform::Event e(platform::Event::COMPLETE);
            dispatchEvent(e);
            break;
        }
        case LocalFetcher::Kind::IOFailure: {
            platform::TextEvent e(platform::TextEvent::IO_ERROR, outcome.description);
            dispatchEvent(e);
            break;
        }
        case LocalFetcher::Kind::SecurityRefusal: {
            platform::TextEvent e(platform::TextEvent::SECURITY_ERROR, outcome.description);
            dispatchEvent(e);
            break;
        }
    }
}

}  // namespace portal_sdk
