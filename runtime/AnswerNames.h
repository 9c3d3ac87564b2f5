#pragma once

class ScreenWindow;

// On a screen of numbered questions ("6. Тривалість якого процесу …"), every answer control is
// told its question, for a screen reader: a drop-down list or a text box is named by the
// question and described by its item ("Запитання 6", with the words beside it such as
// "шелестить листя" or a unit); a check box or an option button keeps its caption as its name
// and is described by its item and question.
void nameAnswersByTheirQuestions(ScreenWindow &screen);
