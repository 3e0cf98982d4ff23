#pragma once

namespace tarvo {

class Form1;

// Names and describes every part of the main window in Indonesian for screen readers, and puts
// the text areas in the order Tab visits them: the source, then the translation.
void describeForAssistiveTechnology(Form1& window);

}  // namespace tarvo
