#pragma once
// A control array: element 0 is made at design time, further elements are copies of it made on demand
// (same look, tooltip and connections), hidden until shown, and removable. Asking for an element that does
// not exist gives nullptr; creating one that exists, or removing one that does not, does nothing.
#include <functional>
#include <vector>

namespace tintora {

template <class T> class Steuerfeld {
public:
    using Kopierer = std::function<T*(T* vorlage)>;
    using Verbinder = std::function<void(T* element, int index)>;
    using Entferner = std::function<void(T* element)>;

    Steuerfeld() = default;
    Steuerfeld(T* element0, Kopierer kopierer, Entferner entferner)
        : elemente_{element0}, kopierer_(std::move(kopierer)), entferner_(std::move(entferner)) {}

    T* operator()(int n) const {
        if (n < 0 || n >= static_cast<int>(elemente_.size()))
            return nullptr;
        return elemente_[static_cast<std::size_t>(n)];
    }

    // Creates element n as a copy of element 0 (hidden); an existing element is returned as it is.
    T* erzeuge(int n) {
        if (n < 0 || !kopierer_ || !elemente_.at(0))
            return nullptr;
        if (T* da = (*this)(n))
            return da;
        T* neu = kopierer_(elemente_[0]);
        if (static_cast<int>(elemente_.size()) <= n)
            elemente_.resize(static_cast<std::size_t>(n) + 1, nullptr);
        elemente_[static_cast<std::size_t>(n)] = neu;
        for (const auto& v : verbinder_)
            v(neu, n);
        return neu;
    }

    // Removes element n (n > 0); element 0 stays, as it was made at design time.
    void entferne(int n) {
        T* e = (*this)(n);
        if (n == 0 || !e)
            return;
        elemente_[static_cast<std::size_t>(n)] = nullptr;
        while (elemente_.size() > 1 && !elemente_.back())
            elemente_.pop_back();
        if (entferner_)
            entferner_(e);
    }

    // Runs `v` for every element now and for every element created later.
    void verbinde(Verbinder v) {
        for (int i = 0; i < static_cast<int>(elemente_.size()); ++i)
            if (elemente_[static_cast<std::size_t>(i)])
                v(elemente_[static_cast<std::size_t>(i)], i);
        verbinder_.push_back(std::move(v));
    }

    // Number of existing elements.
    int anzahl() const {
        int n = 0;
        for (T* e : elemente_)
            n += e ? 1 : 0;
        return n;
    }
    // Highest index in use (-1 when empty).
    int obergrenze() const { return static_cast<int>(elemente_.size()) - 1; }

    // The number of the element `e` (any pointer to it, also as a base class); -1 when it is none of them.
    template <class U> int nummerVon(const U* e) const {
        for (int i = 0; i < static_cast<int>(elemente_.size()); ++i)
            if (elemente_[static_cast<std::size_t>(i)] && elemente_[static_cast<std::size_t>(i)] == e)
                return i;
        return -1;
    }

    template <class F> void fuerAlle(F&& f) const {
        for (int i = 0; i < static_cast<int>(elemente_.size()); ++i)
            if (T* e = elemente_[static_cast<std::size_t>(i)])
                f(e, i);
    }

private:
    std::vector<T*> elemente_;
    Kopierer kopierer_;
    Entferner entferner_;
    std::vector<Verbinder> verbinder_;
};

} // namespace tintora
