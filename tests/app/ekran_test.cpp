/*
 * Pins down the least usable screen width, the window scale factors and the widening of the bars.
 */
#include "app/ekran.h"

#include <gtest/gtest.h>

namespace {

TEST(Ekran, SzerokoscIDopasowanie) {
  EXPECT_FALSE(ekranWystarczajacy(1023));
  EXPECT_TRUE(ekranWystarczajacy(1024));
  const struct {
    int szer, wys, h, w;
  } przypadki[] = {{1280, 1024, 1, 1}, {2048, 768, 1, 2}, {1536, 1152, 2, 2}, {2560, 1920, 2, 2}};
  for (const auto& p : przypadki) {
    const DopasowanieOkna d = dopasowanieOkna(p.szer, p.wys);
    EXPECT_EQ(d.h, p.h) << p.szer << "x" << p.wys;
    EXPECT_EQ(d.w, p.w) << p.szer << "x" << p.wys;
    EXPECT_EQ(d.szerokoscPanelu0, 220 * p.w);
    EXPECT_EQ(d.szerokoscPanelu1, 640 * p.w);
  }
  // The result is a fifth of the difference between the arguments, rounded to nearest: (1280 -
  // 1030) / 5 = 50.
  EXPECT_EQ(poszerzeniePaskow(1280, 1030), 50);
  EXPECT_EQ(poszerzeniePaskow(1280, 1267), 3);      // 13 / 5 = 2.6
  EXPECT_EQ(poszerzeniePaskow(1280, 1267 + 1), 2);  // 12 / 5 = 2.4
}

}  // namespace
