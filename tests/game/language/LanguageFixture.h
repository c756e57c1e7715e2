#pragma once
// A game test that may change the language: every test starts and ends in Chinese with no table
// read and no warning given, as at start-up.

#include "game/language/Translation.h"
#include "game/options/GameOptions.h"
#include "game/support/GameTest.h"

namespace languagetest {

class LanguageFixture : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game::Options().language = game::GameLanguage::Chinese;
        game::Translation::Reset();
    }
    void TearDown() override {
        GameTest::TearDown();
        game::Options().language = game::GameLanguage::Chinese;
        game::Translation::Reset();
    }
    void Switch(game::GameLanguage language) {
        game::Options().language = language;
        game::OptionsChanged();
    }
};

} // namespace languagetest
