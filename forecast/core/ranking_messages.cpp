/*
 * Builds the ranking's message boxes as pairs of text and caption. The result of an ordering has
 * three forms, for two or more, exactly one and no admitted solution, and the form with two or
 * more is the one that states the counts.
 */
#include "forecast/core/ranking_messages.h"

#include "forecast/core/value_texts.h"

namespace forecast {

namespace {

constexpr const char* kWrongInputCaption = "Неверный ввод";
constexpr const char* kOrderedCaption = "Массив упорядочен";
constexpr const char* kNotOrderedCaption = "Массив не упорядочен";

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
        return {"Отобрано " + count_field(admitted) + " из " + count_field(listed) +
                    " решений, удовлетворяющих заданным условиям. Просмотр упорядоченных "
                    "решений производится с помощью пункта \"Приемлемые решения\" подменю "
                    "\"Результаты\".",
                kOrderedCaption};
    }
    // A single solution leaves nothing to order, so it shares its caption with the empty result: 2
    // of 40 counts as ordered, 1 of 40 does not.
    if (admitted == 1) {
        return {
            " Только одно решение удовлетворяет заданным условиям. Его просмотр производится "
            "с помощью пункта \"Приемлемые решения\" подменю \"Результаты\".",
            kNotOrderedCaption};
    }
    return {" Нет ни одного решения, удовлетворяющего заданным условиям. ", kNotOrderedCaption};
}

}  // namespace forecast
