// What the data editor tells the user, as values: the core returns these and
// the forms show each in a message box.
#pragma once

#include <cstdint>
#include <string>

enum class MessageKind : uint8_t { Error, Warning, Information, Question };

struct EditorMessage {
  MessageKind kind = MessageKind::Information;
  std::string caption;
  std::string text;
};

// Modal results, as the form tools count them.
enum ModalResult : int32_t {
  kResultOk = 1,
  kResultCancel = 2,
  kResultYes = 6,
  kResultNo = 7,
  kResultAll = 8,
};
