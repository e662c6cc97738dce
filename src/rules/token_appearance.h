#pragma once
// What a creature's map token shows: the pictures that compose a token from
// paper-doll sprites, chosen by the body, hair and gender codes.
#include <string>

struct cTokenComposition
{
    enum HairMode { kHairPicture, kNoHair, kHairUnchanged };

    std::string bodyPicture;
    std::string hairPicture;  // set for kHairPicture only
    HairMode hair = kHairUnchanged;
    // The name under which the cut rectangle is registered ("286_41") and the
    // rectangle (left, top, right, bottom).
    std::string cutName;
    int left = 0, top = 0, right = 0, bottom = 0;
    std::string glowPicture;
    std::string basePicture;

    bool operator==(const cTokenComposition& other) const
    {
        return bodyPicture == other.bodyPicture && hairPicture == other.hairPicture && hair == other.hair &&
               cutName == other.cutName && left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom && glowPicture == other.glowPicture && basePicture == other.basePicture;
    }
};

// The composition for a body code ("10", "Skeleton", "Goblin3" ...), a hair
// code ("24", "No Hair", "") and a gender ("Male", "Female", "None").
cTokenComposition planTokenComposition(const std::string& body, const std::string& hair, const std::string& gender);
