#pragma once

#include "Engine/Controls/Theme.h"
#include "Engine/Display/TextField.h"

#include <string>

namespace dudedi {

/// A text field that is just as large as the text that it is made with.
class Label : public TextField {
public:
    explicit Label(const std::string& text, const TextStyle& style = Theme::HEADING_LABEL);

    /// What the text needs without wrapping, in whole points.
    static Size sizeFor(std::string_view text, const TextStyle& style);
};

} // namespace dudedi
