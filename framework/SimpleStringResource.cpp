// More of SimpleString (framework/SimpleString.h): loading from string resources, which
// only the Win32 build has.
#include "framework/SimpleString.h"

#include "framework/AppContext.h"
#include "framework/Win32.h"

const char* SimpleString::LoadResource(unsigned id) {
    char buffer[261] = "";
    if (LoadStringA(AppContext::instance, id, buffer, sizeof buffer) <= 0) buffer[0] = '\0';
    Assign(buffer);
    return Text();
}
