// The representation of `NormalizeOptions`: only what a caller changed from the preset shows,
// so the usual object prints in one short line and no two different ones print alike.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "python/binding.h"
#include "python/options_fields.h"

namespace morvane_py {

using kelpir::NormalizeOptionsRecord;

std::string options_representation(kelpir::Preset preset, const NormalizeOptionsRecord& record) {
    const std::string_view preset_name = kelpir::option_name(preset);
    const NormalizeOptionsRecord base = std::get<NormalizeOptionsRecord>(kelpir::normalize_options_from_preset(preset_name));
    std::string out = "NormalizeOptions(preset=" + quoted_form(preset_name);
    const auto add = [&out](std::string_view name) {
        out += ", ";
        out += name;
        out += '=';
    };
    for (const FlagField& flag : kFlagFields) {
        if (record.*flag.field == base.*flag.field) continue;
        add(flag.name);
        out += record.*flag.field ? "True" : "False";
    }
    for (const TextField& text : kTextFields) {
        if (record.*text.field == base.*text.field) continue;
        add(text.name);
        out += quoted_form(record.*text.field);
    }
    if (record.asr_vocabulary != base.asr_vocabulary) {
        add("asr_vocabulary");
        out += '[';
        for (std::size_t i = 0; i < record.asr_vocabulary.size(); ++i) {
            if (i > 0) out += ", ";
            out += quoted_form(record.asr_vocabulary[i]);
        }
        out += ']';
    }
    if (record.vocabulary != base.vocabulary) {
        // The map keeps no order; sorted keys make equal vocabularies print alike.
        std::vector<std::pair<std::string_view, std::string_view>> pairs(record.vocabulary.begin(),
                                                                          record.vocabulary.end());
        std::sort(pairs.begin(), pairs.end());
        add("vocabulary");
        out += '{';
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (i > 0) out += ", ";
            out += quoted_form(pairs[i].first) + ": " + quoted_form(pairs[i].second);
        }
        out += '}';
    }
    out += ')';
    return out;
}

}  // namespace morvane_py
