#pragma once

namespace vt {

/// Holds a flag up for as long as it lives. A routine may be dropped at any wait, and must not leave the others that
/// take turns with it waiting for ever.
class [[nodiscard]] RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag(flag) { flag = true; }
    RaisedFlag(const RaisedFlag&) = delete;
    ~RaisedFlag() { flag = false; }

private:
    bool& flag;
};

}  // namespace vt
