#pragma once

#include "platform/injection/Command.h"

#include <QString>

namespace zelk {

class IQZModal;

/// Opens the table's popup of that name: "setting", "invite" or "kick". Other names open nothing.
class ShowSubMenuCommand : public Command {
public:
    void execute(const QString& name);

private:
    Inject<IQZModal> modal_;
};

} // namespace zelk
