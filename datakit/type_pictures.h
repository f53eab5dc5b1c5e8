// The pictures of the starter types. Every vehicle, gun, aircraft and team
// of the starter tables has an icon of the two type blocks
// (oobfiles/icon_pairs.h) and the photo numbered 100 + that icon; the table
// datakit/oobs/pictures.csv gives each such icon its family and a few
// measures, and the datakit draws from them:
// - the top view of the icon files, facing east: the hull picture (tracks or
//   wheels, the hull's length and width) and, for turreted types, the
//   turret picture (its place along the hull, its size and the gun);
// - the 160 by 80 side-view photo: the same measures seen from the side, the
//   running gear, the turret's height and the gun's length and elevation.
//
// Columns of pictures.csv (lengths in decimetres):
//   Icon, Name (what the picture shows, for a reader of the table),
//   Family (see kFamilyNames), Length, Width, Height (hull top above the
//   ground; men drawn for a team), Gear ("T" and the road wheels a side, "W"
//   and the axles, "H" a half-track, "-" none), Turret At (the turret's
//   centre in percent of the length from the rear; 0 none), Turret Len,
//   Gun (barrel length), Bore (1 to 3), Elev (barrel elevation in degrees),
//   Marks (words separated by blanks, kMarkNames), Paint (kPaintNames).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "datakit/canvas.h"
#include "datakit/data_file.h"
#include "datakit/shape_writer.h"

enum class Family {
  Tank, Casemate, Ifv, Apc, Car, Spaa, Sph, OpenGun, Atgm, Rocket, Engineer, HalfTrack, Truck, Jeep,
  FieldGun, Howitzer, AaGun, Mortar, Helicopter, AttackHelicopter, TandemHelicopter, Jet, PropPlane, Boat,
  Barge, Team,
  Bunker,  // a fortification: a concrete pillbox with its firing slit to the front
  Charge,  // a demolition charge: bound explosive, its detonator and wire
};

// Extra features a picture may show.
enum Mark : unsigned {
  kSkirt = 1u << 0,    // side skirts over the upper run of the tracks
  kEra = 1u << 1,      // explosive reactive armour blocks
  kCupola = 1u << 2,   // commander's cupola on the turret
  kSlope = 1u << 3,    // steep front glacis
  kTwin = 1u << 4,     // two barrels side by side
  kRadar = 1u << 5,    // a radar on the turret
  kLauncher = 1u << 6, // a missile launcher box
  kDozer = 1u << 7,    // a dozer blade at the front
  kShield = 1u << 8,   // a gun shield
  kBustle = 1u << 9,   // a long turret rear
  kSkids = 1u << 10,   // helicopter skids
  kStubs = 1u << 11,   // stub wings with pods
  kRifle = 1u << 12,   // the team's weapons
  kMg = 1u << 13,
  kAt = 1u << 14,
  kAtgm = 1u << 15,
  kSam = 1u << 16,
  kSniper = 1u << 17,
  kRadio = 1u << 18,
  kBinoculars = 1u << 19,
  kEngineer = 1u << 20,
  kRoof = 1u << 21,    // a covered cargo bed or a closed cab
  kDelta = 1u << 22,   // a delta wing
  kSwing = 1u << 23,   // a swing wing seen spread
};

struct TypePicture {
  int icon = 0;
  std::string name;
  Family family = Family::Tank;
  int length = 0, width = 0, height = 0;
  char gear = '-';
  int wheels = 0;
  int turretAt = 0, turretLength = 0;
  int gun = 0, bore = 1, elevation = 0;
  unsigned marks = 0;
  int paint = 0;     // body colour, a palette index
  int uniform = 0;   // colour of the men shown with it
  bool Has(Mark m) const { return (marks & m) != 0; }
};

// Reads "oobs/pictures.csv" of the source folder; false with the file, line
// and column of the first cell it cannot use, or of an icon outside the
// blocks (turreted families need the turreted block).
bool ReadTypePictures(const std::string& sourceFolder, std::vector<TypePicture>* pictures, std::string* error);

// The frames of one icon file of the type blocks, for the pictures given
// (entries without a picture are single clear pixels; entry 0 copies entry
// 1); empty when the file holds none of them.
std::vector<ShapeFrame> TypeIconFile(int file, const std::vector<TypePicture>& pictures);
// The numbers of the icon files that hold the pictures.
std::set<int> TypeIconFiles(const std::vector<TypePicture>& pictures);

// The side view of a type, 160 by 80, over a landscape (or water, or sky).
Canvas TypePhoto(const TypePicture& picture);

// The decorative photos every screen may show.
extern const int kDecorativePictures[9];

// The icon files of the pictures and the photos of the picture numbers the
// units use (100 + icon for the type blocks); the decorative photos too.
std::vector<DataFile> TypeArtFiles(const std::vector<TypePicture>& pictures, const std::set<int>& photoNumbers);
