/*
 * Keeps the wording of the message boxes as compile-time constants, each a caption with its text.
 * Those under kInputErrorCaption report refused entries; the others announce the next step, a
 * result or printing. StepOutcome carries one by value from a press to the form.
 */
#pragma once
// The message boxes shown between the steps and on refused entries: caption and text.

namespace uncertainty {

// Holds bare pointers and owns nothing, so both texts must outlive every copy, as the string
// literals below do.
struct StepMessage {
    const char* caption;
    const char* text;
};

inline constexpr const char* kInputErrorCaption = "Ошибка ввода данных";

inline constexpr StepMessage kBadSolutionCount = {kInputErrorCaption,
                                                  "Неверно введено число проектных решений"};
inline constexpr StepMessage kBadCombinationCount = {
    kInputErrorCaption, "Неверно введено число сочетаний неопределенных факторов"};
inline constexpr StepMessage kBadParameters = {kInputErrorCaption, "Неверно введены параметры"};
inline constexpr StepMessage kNoCriteria = {kInputErrorCaption, "Необходимо ввести критерии"};
inline constexpr StepMessage kBadExpertCount = {kInputErrorCaption,
                                                "Неверно введено число опрашиваемых экспертов"};

// The caption is written out here and again in kStudyInterrelation, so a new wording must go into
// both.
inline constexpr StepMessage kEnterCombinations = {
    "Ввод исходных данных", "Далее необходимо ввести сочетания неопределенных факторов"};
inline constexpr StepMessage kStudyInterrelation = {
    "Ввод исходных данных", "Теперь необходимо провести оценку взаимосвязи параметров модуля ЭВА"};
inline constexpr StepMessage kGoToDecision = {
    "Расчет базового конструктивного решения",
    "Далее необходимо провести расчет базового конструктивного решения"};
inline constexpr StepMessage kChooseCriteria = {
    "Принятие базового конструктивного решения",
    "Теперь необходимо выбрать критерии для расчета платежных матриц"};
// The two literals are joined into one text; the blank closing the first keeps the last words
// apart.
inline constexpr StepMessage kAskExperts = {
    "Принятие базового конструктивного решения",
    "Методом экспертных оценок необходимо определить конкретные значения подлежащие "
    "рассмотрению"};
inline constexpr StepMessage kDecisionTaken = {"Расчет базового конструктивного решения",
                                               "Базовое проектное решение принято"};
// The text asks a question, yet StepMessage carries no choice of buttons; the code showing it must
// supply them.
inline constexpr StepMessage kStartPrinting = {"Вывод результатов на печать", "Начать печать?"};
inline constexpr StepMessage kPrintingDone = {"Вывод результатов на печать",
                                              "Передача данных на печать успешно завершена."};

}  // namespace uncertainty
