#pragma once
// How the dialogs read a number from a field: blanks, an optional minus
// sign where negative numbers are allowed, decimal digits, and nothing
// after them counts. A field without such a number reads as 0, as does a
// number outside the range the dialog takes.

#include <QString>
#include <cstdint>

namespace stepwright {

uint32_t ReadUnsignedField(const QString& text);
int32_t ReadSignedField(const QString& text);

}  // namespace stepwright
