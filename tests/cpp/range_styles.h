// The whole normalizer with the default options and one range style: the tables whose rows are
// read under both styles compare against it.
#pragma once

#include <string>
#include <string_view>

#include "kelpir/core_options.h"
#include "kelpir/pipeline.h"

namespace kelpir {

inline std::string normalize_with_style(std::string_view text, RangeStyle style) {
    CoreOptions options = preset_options(Preset::default_preset);
    options.range_style = style;
    return run_pipeline(text, options);
}

}  // namespace kelpir
