#include "forecast/core/ranking_messages.h"

#include <string>

namespace forecast {

namespace {

constexpr const char* kWrongInputCaption = "Неверный ввод";
constexpr const char* kOrderedCaption = "Массив упорядочен";
constexpr const char* kNotOrderedCaption = "Массив не упорядочен";

// Counts stand in two-character fields; counts here never exceed the list's 69 slots.
std::string int_field(int value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) > width) {
        return std::string(width, '*');
    }
    return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

RankingMessage wrong_ranking_input_message() {
    return {"Проверьте правильность ввода приоритетов, \rили максимальных и минимальных значений",
            kWrongInputCaption};
}

RankingMessage repeated_priority_message() {
    return {"Различные критерии не могут иметь \r одинаковых приоритетов", kWrongInputCaption};
}

RankingMessage ordering_result_message(int admitted, int listed) {
    if (admitted >= 2) {
        return {"Отобрано " + int_field(admitted, 2) + " из " + int_field(listed, 2) +
                    " решений, удовлетворяющих заданным условиям. Просмотр упорядоченных "
                    "решений производится с помощью пункта \"Приемлемые решения\" подменю "
                    "\"Результаты\".",
                kOrderedCaption};
    }
    if (admitted == 1) {
        return {
            " Только одно решение удовлетворяет заданным условиям. Его просмотр производится "
            "с помощью пункта \"Приемлемые решения\" подменю \"Результаты\".",
            kNotOrderedCaption};
    }
    return {" Нет ни одного решения, удовлетворяющего заданным условиям. ", kNotOrderedCaption};
}

}  // namespace forecast
