// Windows that hold work the user has not saved, and the question asked before the program closes over them.
#pragma once

namespace shell {

// Implemented by the editors and the BASIC programmer.
class HoldsUserWork {
public:
    virtual ~HoldsUserWork() = default;
    // Asks the user, when there is unsaved work, whether it may go (saving it first if they choose); false keeps
    // the program open.
    virtual bool mayDiscardUserWork() = 0;
};

// Asks every loaded window that holds unsaved work; false when the user chose to keep the program open.
bool mayCloseProgram();

}  // namespace shell
