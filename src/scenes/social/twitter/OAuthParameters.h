#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Brevant::Social::SNS {

// The parameters of one signed request, by unique name, in the order they were first added: a query
// and a form body are written in that order, while the signature sorts them itself.
class OAuthParameters {
public:
    using Entry = std::pair<std::string, std::string>;

    // A name already present keeps its place and takes the new value.
    void Set(const std::string& name, std::string value) {
        auto it =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
        if (it != entries_.end()) {
            it->second = std::move(value);
        } else {
            entries_.emplace_back(name, std::move(value));
        }
    }

    std::optional<std::string> Find(std::string_view name) const {
        for (const auto& [key, value] : entries_) {
            if (key == name) {
                return value;
            }
        }
        return std::nullopt;
    }

    bool Contains(std::string_view name) const { return Find(name).has_value(); }
    const std::vector<Entry>& Entries() const { return entries_; }

private:
    std::vector<Entry> entries_;
};

}  // namespace Brevant::Social::SNS
