// The game's own key codes and mouse-button numbers. Key codes keep the
// classic numbering the whole game is written against: 0 means "no key",
// letters are their lower-case ASCII codes, digits their ASCII codes, and the
// special keys run from Escape (256) to Pause (320) in a fixed order.
#pragma once

#include <cstdint>

#include <SFML/Window/Keyboard.hpp>

enum Key : int32_t {
    KeyNone = 0,

    KeyNum0 = 48, KeyNum1, KeyNum2, KeyNum3, KeyNum4,
    KeyNum5, KeyNum6, KeyNum7, KeyNum8, KeyNum9,

    KeyA = 97, KeyB, KeyC, KeyD, KeyE, KeyF, KeyG, KeyH, KeyI, KeyJ, KeyK, KeyL, KeyM,
    KeyN, KeyO, KeyP, KeyQ, KeyR, KeyS, KeyT, KeyU, KeyV, KeyW, KeyX, KeyY, KeyZ,

    KeyEscape = 256,
    KeyLControl,    // 257
    KeyLShift,      // 258
    KeyLAlt,        // 259
    KeyLSystem,     // 260
    KeyRControl,    // 261
    KeyRShift,      // 262
    KeyRAlt,        // 263
    KeyRSystem,     // 264
    KeyMenu,        // 265
    KeyLBracket,    // 266
    KeyRBracket,    // 267
    KeySemiColon,   // 268
    KeyComma,       // 269
    KeyPeriod,      // 270
    KeyQuote,       // 271
    KeySlash,       // 272
    KeyBackSlash,   // 273
    KeyTilde,       // 274
    KeyEqual,       // 275
    KeyDash,        // 276
    KeySpace,       // 277
    KeyReturn,      // 278
    KeyBack,        // 279
    KeyTab,         // 280
    KeyPageUp,      // 281
    KeyPageDown,    // 282
    KeyEnd,         // 283
    KeyHome,        // 284
    KeyInsert,      // 285
    KeyDelete,      // 286
    KeyAdd,         // 287
    KeySubtract,    // 288
    KeyMultiply,    // 289
    KeyDivide,      // 290
    KeyLeft,        // 291
    KeyRight,       // 292
    KeyUp,          // 293
    KeyDown,        // 294
    KeyNumpad0,     // 295
    KeyNumpad1, KeyNumpad2, KeyNumpad3, KeyNumpad4,
    KeyNumpad5, KeyNumpad6, KeyNumpad7, KeyNumpad8, KeyNumpad9,   // 296..304
    KeyF1,          // 305
    KeyF2, KeyF3, KeyF4, KeyF5, KeyF6, KeyF7, KeyF8, KeyF9, KeyF10,
    KeyF11, KeyF12, KeyF13, KeyF14, KeyF15,                       // 306..319
    KeyPause,       // 320

    KeyCount        // 321: one past the highest code
};

// Mouse buttons, numbered as SFML numbers them.
enum MouseButton : int {
    MouseLeft = 0,
    MouseRight = 1,
    MouseMiddle = 2,
    MouseXButton1 = 3,
    MouseXButton2 = 4,
    MouseButtonCount = 5
};

// The game's code for an SFML key; KeyNone for Unknown or anything unmapped.
int32_t keyFromSf(sf::Keyboard::Key key);

// The SFML key for a game code; sf::Keyboard::Unknown when there is none.
sf::Keyboard::Key keyToSf(int32_t code);
