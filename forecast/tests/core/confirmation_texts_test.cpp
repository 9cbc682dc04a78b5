/*
 * Pins the whole probability message for 0.84, where the blank after the equals sign belongs to
 * the four-character number field.
 */
#include "forecast/core/confirmation_texts.h"

#include <gtest/gtest.h>

namespace forecast {
namespace {

TEST(ProbabilityMessage, NumberFollowsTheEqualsSignAsAnF42Field) {
    EXPECT_EQ(probability_message(0.84f),
              "Вероятность успешной трассировки платы при данных значениях = .84"
              "   Далее следует произвести оценку взаимосвязи параметров модуля.");
}

}  // namespace
}  // namespace forecast
