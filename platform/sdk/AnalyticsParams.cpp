/*
 * Writes an event's parameters as one JSON object in their stored order, leaving the quoting of
 * keys and texts to Trace::AppendJsonString.
 */
#include "platform/sdk/AnalyticsParams.h"

#include "platform/trace/Trace.h"

namespace Engine::Quor {
namespace {

void AppendValue(std::string& out, const AnalyticsValue& value) {
    if (const int* i = std::get_if<int>(&value))
        out += std::to_string(*i);
    else if (const bool* b = std::get_if<bool>(&value))
        out += *b ? "true" : "false";
    else
        Trace::AppendJsonString(out, std::get<std::string>(value));
}

}  // namespace

std::string AnalyticsParams::ToJson() const {
    std::string out = "{";
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        // The comma goes before each entry but the first, so no parameters give {}.
        if (i)
            out += ",";
        Trace::AppendJsonString(out, _entries[i].first);
        out += ":";
        AppendValue(out, _entries[i].second);
    }
    return out + "}";
}

}  // namespace Engine::Quor
