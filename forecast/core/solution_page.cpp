/*
 * Turns one ranked solution and the module settings into the texts that the viewers show, pairing
 * each text with its control id. The module kind, pin layout and placement codes become Russian
 * phrases, while the figures pass through the trimmed field formats in the order of the control
 * ids. That order ties the value array to the ids, so the two must change together. The header
 * functions stand apart and need only a page number and a count.
 */
#include "forecast/core/solution_page.h"

#include "forecast/core/value_texts.h"

namespace forecast {

namespace {

constexpr int kKindId = 1114;
constexpr int kPinsId = 1115;
constexpr int kPlacementId = 1116;
constexpr int kViasLabelId = 1117;
constexpr int kFirstValueId = 1006;  // B; the values run on to the probability at 1027
// Must stay kFirstValueId plus the position of Q in solution_value_texts: 1006 + 20 = 1026.
constexpr int kViasValueId = 1026;

}  // namespace

std::string module_kind_text(int module_kind) {
    return module_kind == 1 ? "интегральная микросхема" : "печатная плата";
}

std::string pin_layout_text(int pin_layout) {
    if (pin_layout == 1) {
        return "по одной стороне модуля";
    }
    if (pin_layout == 2) {
        return "по двум противоположным сторонам модуля";
    }
    // Any code other than 1 or 2 ends here, not just 3.
    return "равномерно по периметру коммутационного поля";
}

std::string placement_text(int placement_criterion) {
    return placement_criterion == 1
               ? "Элементы расположены по критерию минимальной суммарной длины сигнальных "
                 "соединений"
               : "Связанные между собой элементы расположены случайным образом";
}

std::array<std::string, 22> solution_value_texts(const RankedSolution& s) {
    return {
        integer_value_text(s.B),  integer_value_text(s.tx),
        integer_value_text(s.ty), integer_value_text(s.nx),
        integer_value_text(s.ny), integer_value_text(s.C),
        integer_value_text(s.Hx), integer_value_text(s.Hy),
        integer_value_text(s.Bz), integer_value_text(s.Bp),
        f4_2_value_text(s.t),     f4_2_value_text(s.n),
        f10_2_value_text(s.Lsrx), f10_2_value_text(s.Lsry),
        integer_value_text(s.V),  f10_2_value_text(s.Lsum),
        f10_0_value_text(s.Psum), f10_0_value_text(s.Ssum),
        f10_2_value_text(s.Qx),   f10_2_value_text(s.Qy),
        integer_value_text(s.Q),  f4_2_value_text(s.RoutingProbability),
    };
}

PageTexts solution_page_texts(const RankedSolution& solution, const ModuleSettings& module) {
    // Same test as in module_kind_text, so the kind text and the via line cannot disagree.
    const bool board = module.ModuleKind != 1;
    PageTexts page = {
        {kKindId, module_kind_text(module.ModuleKind)},
        {kPinsId, pin_layout_text(module.PinLayout)},
        {kPlacementId, placement_text(module.PlacementCriterion)},
        {kViasLabelId,
         board ? "Количество межслойных переходов, образующихся при трассировке сигнальных "
                 "соединений: Q = "
               : ""},
    };
    const auto values = solution_value_texts(solution);
    for (int k = 0; k < 22; ++k) {
        const int id = kFirstValueId + k;
        // Without a board the via count is blanked along with its label, but the pair stays, so a
        // page has 4 + 22 = 26 entries either way.
        page.emplace_back(id, id == kViasValueId && !board ? std::string() : values[k]);
    }
    return page;
}

std::string list_viewer_header(int page, int count) {
    // The two-place field keeps its blank: page 3 of 12 gives two blanks before the 3.
    return "Решение " + count_field(page) + " из " + count_field(count);
}

std::string ranked_viewer_header(int page, int count) {
    if (page == 1) {
        return "Базовое решение (первое из " + count_field(count) + ")";
    }
    return "Решение " + count_field(page) + " из " + count_field(count);
}

}  // namespace forecast
