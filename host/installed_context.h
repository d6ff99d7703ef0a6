// One program-wide context reached through one accessor: its owner installs it for as
// long as the owner lives, and the accessor returns what is installed. Installing
// another while one is installed (a test's own) puts the first back on removal.
#pragma once

template <class Context>
class Installed {
public:
    explicit Installed(Context& context) : saved_(current_) { current_ = &context; }
    ~Installed() { current_ = saved_; }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

    static Context& get() { return *current_; }
    // Null when none is installed: for code that can run outside every owner's life,
    // as a handler the C library calls after main has returned.
    static Context* find() { return current_; }

private:
    static inline Context* current_ = nullptr;
    Context* saved_;
};

// A context of its own, installed for as long as this lives: for an owner that holds
// just one (the font tool's main, one of its commands, a test program).
template <class Context>
struct OwnedContext {
    Context context;
    Installed<Context> installed{context};
};
