// The application entry: a placeholder until the driver exists.
#include "app/app.h"

namespace escape {
int RunApp(int, char**) { return 0; }
}  // namespace escape
