#pragma once

#include "Rules/Settings/Tokens.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace dudedi {

/// The choices of one setting: each a stored token and the number that it stands for.
/// An unknown token or number means the default choice.
template <class Number>
struct SettingChoices {
    struct Choice {
        std::string_view token;
        Number number;
    };

    std::array<Choice, 3> choices;
    std::string_view defaultToken;

    Number getNumber(std::string_view token) const {
        const auto found = std::ranges::find(choices, token, &Choice::token);
        return found != choices.end() ? found->number : getNumber(defaultToken);
    }

    std::string_view getToken(Number number) const {
        const auto found = std::ranges::find(choices, number, &Choice::number);
        return found != choices.end() ? found->token : defaultToken;
    }
};

namespace GameLogicZK {

inline constexpr SettingChoices<int> PLAYER_COUNTS{{{{MODE_2P, 2}, {MODE_3P, 3}, {MODE_4P, 4}}}, MODE_2P};

inline constexpr SettingChoices<int> PROPERTY_GOALS{{{{MODE_3_SETS, 3}, {MODE_4_SETS, 4}, {MODE_5_SETS, 5}}},
                                                    MODE_3_SETS};

inline constexpr SettingChoices<int> MONEY_GOALS{
    {{{MODE_GOAL_30M, 30}, {MODE_GOAL_40M, 40}, {MODE_GOAL_50M, 50}}}, MODE_GOAL_30M};

inline constexpr SettingChoices<double> CARD_FADE_SECONDS{
    {{{MODE_CARD_FADE_FASTER, 0.6}, {MODE_CARD_FADE_FAST, 1.3}, {MODE_CARD_FADE_SLOW, 2.3}}},
    MODE_CARD_FADE_FAST};

} // namespace GameLogicZK
} // namespace dudedi
