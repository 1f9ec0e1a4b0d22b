#include "sheet_kit/handler_guard.h"

#include "common/calc_error.h"
#include "common/message_box.h"

#include <exception>

bool RunHandler(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const CalcError &error) {
        ShowMessage(CalcFailureText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    } catch (const std::exception &error) {
        ShowMessage(ExceptionText(error), QString(), MessageButtons::Ok, MessageIcon::Warning);
    }
    return false;
}
