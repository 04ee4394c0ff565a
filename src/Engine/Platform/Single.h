#pragma once

namespace dudedi {

/// The base of a class of which one object exists at a time, within reach from anywhere.
template <class T>
class Single {
public:
    Single(const Single&) = delete;
    Single& operator=(const Single&) = delete;

    static T& current() { return static_cast<T&>(*instance); }

protected:
    Single() { instance = this; }
    ~Single() { instance = nullptr; }

private:
    static inline Single* instance = nullptr;
};

} // namespace dudedi
