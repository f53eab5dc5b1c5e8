// The nations' flags, drawn by our own code after the real national flags
// (simplified: bands, crosses, discs, stars and crescents as shapes, coats of
// arms as small blots, every colour the game palette's nearest one), at the
// sizes the screens show them:
// - battle.shp: the five-frame flag buttons of the set-up and nation screens
//   (about 40 by 26), one per flag picture number;
// - icon0095.shp (and icon0096.shp for emblems 100..124): the emblems of the
//   battle screens, also the victory flags on the map, on a pole;
// - icon0097.shp and icon0098.shp: the small identification tags beside
//   each unit.
// Which flag a picture number shows follows the nation-picture rule of the
// game (forces/nation_tables.cpp): a few nations change their pictures at
// fixed dates, and each of those numbers shows the flag the country flew
// then. The datakit keeps its own copy of the rule's numbers here, because
// it is built below the game's folders; a test holds the two together.
#pragma once

#include "datakit/canvas.h"

// One flag design.
enum class Flag {
  Red, Green, Neutral, Plain, SecondSide,
  Egypt, Poland, Syria, Israel, Japan, France, UnitedKingdom, Palestine, Jordan, IranImperial, IranIslamic,
  Soviet, Russia, UnitedStates, China, Australia, Emirates, Iraq, India, NorthKorea, SouthKorea, Taiwan,
  Mujahideen, NorthVietnam, SouthVietnam, Pakistan, AfghanKingdom, AfghanRepublic, AfghanKhalq, AfghanDemocratic,
  AfghanDemocratic87, AfghanIslamic, AfghanIslamic95, AfghanTaliban, Belgium, Netherlands, Norway, CanadaRedEnsign,
  Canada, Greece, Turkey, SpainEagle, Spain, Italy, Denmark, EastGermany, Czechoslovakia, Hungary,
  RomaniaSocialist, Romania, LibyaKingdom, LibyaGreen, YugoslaviaStar, Yugoslavia, Germany, Argentina, Austria,
  Cyprus, Brazil, Cuba, Algeria, Slovakia, SouthAfricaOld, SouthAfrica, Switzerland, Thailand, Albania, Angola,
  BosniaLilies, Bosnia, Cambodia, Chile, Croatia, Nigeria, Chad, Ethiopia, SaudiArabia, Finland, Sweden,
  SudanOld, Sudan, Lebanon, KenyaColony, Kenya, Ichkeria, Indonesia, VietCong, Portugal, MalayanUnion, Malaya,
  Zimbabwe, SouthYemen, NorthYemen, Yemen, Eritrea, Ukraine, UnitedNations, Mozambique, Ecuador, ElSalvador,
  Nicaragua, Peru, SouthernRhodesia, RhodesiaFederation, RhodesiaEnsign, Rhodesia, ZimbabweRhodesia, Bulgaria,
  Somalia, Tanzania, Uganda, Uruguay, Paraguay,
};

// The flag button first frame and the emblem number of a nation code at a
// battle date (month 1..12, year since 1900), with the flag they show:
// the datakit's copy of the game's rule.
struct NationPictureRec {
  int flagFrame, emblem;
  Flag flag;
};
NationPictureRec NationPicturesAt(int nation, int month, int year);

// The flag behind a flag button (its first frame in battle.shp) or an emblem
// number (0..124); Flag::Plain for a number no nation shows, Flag::Neutral
// for emblem 26 (the neutral victory flag).
Flag FlagOfButton(int firstFrame);
Flag FlagOfEmblem(int emblem);

// Paints the flag over the rectangle, in the palette's nearest colours.
void PaintNationFlag(Canvas& c, int x, int y, int w, int h, Flag flag);
// Turns the rectangle's painted pixels into greys of the same lightness:
// the inert state of a flag button.
void GreyOut(Canvas& c, int x, int y, int w, int h);
