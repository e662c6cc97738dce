#pragma once
// The kinds of map squares: a square's kind byte is an index into the rules
// database's list of square kind names, in this order.

enum eSquareType : int {
    kSquareEmpty = 0,
    kSquareCanvass = 1,
    kSquareHighObstacle = 2,
    kSquareLowObstacle = 3,
    kSquareRubble = 4,
    kSquareFog = 5,
    kSquareForest = 6,
    kSquareJungle = 7,
    kSquareWater = 8,
    kSquareCampfire = 9,
    kSquareFire = 10,
    kSquareElectricity = 11,
    kSquareCold = 12,
    kSquareAcid = 13,
    kSquareSonic = 14,
    kSquareSpikes = 15,
    kSquarePoison = 16,
    kSquareInstantDeath = 17,
    kSquarePassage = 18,
    kSquareSlope = 19,
    kSquareLowCeiling = 20,
    kSquareSoftEdge = 21,
    kSquareGrass = 22,
    kSquareTransparency = 23
};
