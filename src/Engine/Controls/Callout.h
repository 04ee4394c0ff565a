#pragma once

#include "Engine/Controls/Modal.h"

namespace dudedi {

/// Where a callout lies, seen from what it points at. `Any` is below if there is room, else above.
enum class CalloutSide { Any, Above, Below };

struct CalloutOptions {
    Rect origin; ///< what it points at, in stage points
    CalloutSide side = CalloutSide::Any;
    float scale = 1;
    bool closesOnTouchOutside = true; ///< that touch does nothing else
    AlertHandler onClose;             ///< hears the empty label after a touch outside
};

/// A modal alert that points at a part of the screen. It lies wholly on the stage: where its side has too
/// little room, it moves no further than it must.
class Callout : public Modal {
public:
    /// Shows a callout on top of everything, for no longer than `owner` lives. It closes itself before it
    /// reports; disposing the returned node closes it silently.
    static Node& show(Node& owner, AlertContent content, CalloutOptions options);

    Callout(const AlertContent& content, const CalloutOptions& options);
};

} // namespace dudedi
