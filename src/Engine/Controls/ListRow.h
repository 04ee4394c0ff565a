#pragma once

#include "Engine/Controls/Pressable.h"
#include "Engine/Controls/Theme.h"
#include "Engine/Display/Image.h"

#include <functional>
#include <string>

namespace dudedi {

struct ListItem {
    std::string text; ///< may have several lines
    const Picture* icon = nullptr;
};

enum class IconSide { Left, Right };

/// The look of a list's rows, in points before the list's scale.
struct RowLook {
    TextStyle labelStyle = Theme::ROW_LABEL;
    IconSide iconSide = IconSide::Left;
    Size iconSize{26, 26}; ///< the box that an icon is fitted into; no row is lower
};

/// One row of a list, as high as its text and its icon need.
class ListRow : public Pressable {
public:
    static constexpr float SIDE_PADDING = 14;

    /// A row without `onTriggered` is only for reading.
    ListRow(float width, const ListItem& item, const RowLook& look, std::function<void()> onTriggered);

    void setSelected(bool isSelected);
    /// Replaces the icon that the row was made with.
    void setIcon(const Picture* picture);

    void draw(Painter& painter) override;

private:
    Rect iconBox;
    Ref<Image> icon;
    bool selected = false;
};

} // namespace dudedi
