#pragma once
// The main window's progress group for the time of a long scan: shown on creation with its
// maximum, advanced step by step, hidden when the scope ends however it ends. Without a main
// window (tests) it does nothing.
#include <functional>
#include <string>

class PostepGlowny {
 public:
  explicit PostepGlowny(int maksimum = 0, bool zTekstem = false);
  ~PostepGlowny();
  PostepGlowny(const PostepGlowny&) = delete;
  PostepGlowny& operator=(const PostepGlowny&) = delete;
  void ustawMaksimum(int maksimum);
  void krok();
  void tekst(const std::string& t);
  // The two callbacks the routines take.
  std::function<void()> krokFn() {
    return [this] { krok(); };
  }
  std::function<void(const std::string&)> tekstFn() {
    return [this](const std::string& t) { tekst(t); };
  }
};
